// fDAEmptyKont: "Přepravní doklad" - the wording of an empty uncleaned container or tank.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class TfrmDAEmptyKont : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAEmptyKont(const QString& pText, QWidget* pParent = nullptr);

    // True for OK; pText and pAuto come back on OK and on cancel alike.
    static bool OpenForm(QString& pText, bool& pAuto);

    QComboBox* cmbADRPrazdny;
    QCheckBox* chkADRPrazdnyPouzit;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
