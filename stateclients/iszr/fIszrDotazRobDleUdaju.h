// fIszrDotazRobDleUdaju: asks for a person's names and either the birth date or an
// identity document before a query to the register of inhabitants ROB.
#pragma once

#include <QDialog>

#include "uServiceEgon.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class TADateEdit;

class TfrmIszrDotazRobDleUdaju : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIszrDotazRobDleUdaju(QWidget* pParent = nullptr);

    QLineEdit* edtJmeno;
    QLineEdit* edtPrijmeni;
    QRadioButton* rbDatum;
    TADateEdit* edtDatum;
    QRadioButton* rbDoklad;
    QComboBox* cmbDokladDruh;
    QLineEdit* edtDokladCislo;

    // Fills the window from the query and reads it back.
    void p_Nastav(const TOsobaDotaz& pDotaz);
    TOsobaDotaz p_Dotaz() const;
    // The close check of OK.
    bool p_Kontrola();
    void done(int pResult) override;

    static bool Zeptej(TOsobaDotaz& pDotaz);

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void p_RadioClick();
};
