// AFrame: a frame, a reusable part of forms that a form places on itself. Stored
// grid layouts of the grids on a frame go by the frame's name (ADBGridAddons20.h).
#pragma once

#include <QWidget>

class TFrame : public QWidget {
    Q_OBJECT
  public:
    explicit TFrame(QWidget* pParent = nullptr);
};
