// fPrubehPripravyDat: the small window shown while an edition reader builds the print
// form of a report: a moving bar and a line of text.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

class TfrmPrubehPripravyDat : public QDialog {
  public:
    explicit TfrmPrubehPripravyDat(QWidget* pOwner = nullptr);

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* labInfo = nullptr;

    // Lets the application process its pending events once (the window is drawn).
    void AppProcessMessagess(QObject* Sender);
};
