// fDAEmailRepair: "Zadejte platnou e-mailovou adresu" - the correction of an e-mail
// address, with the choice to store it with the subject.
#pragma once

#include <QDialog>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class TfrmDAEmailRepair : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAEmailRepair(QWidget* pParent = nullptr);

    // pEmail in and out (the field's text, also after cancel); pUlozit the check box.
    // True when closed with OK.
    static bool OpenForm(QString& pEmail, bool& pUlozit);

    QLineEdit* edtEmail;
    QCheckBox* chkUlozit;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
