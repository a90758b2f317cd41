// fDAVudadGenWarn: "Upozornění" - batches were already generated from the transport.
#pragma once

#include <QDialog>

class QPushButton;

class TfrmDAVudadGenWarn : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAVudadGenWarn(QWidget* pParent = nullptr);

    // True when the user asked to see the batches.
    static bool OpenForm();

    bool FUkazDavky = false;
    QPushButton* btnOK;
    QPushButton* btnUkazDavky;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
