// fIszrParseAddress: lets the user split an address received as one line of text into
// street, municipality, postcode and ZÚJ; the register's address can be taken over.
#pragma once

#include <QDialog>
#include <functional>

#include "DAiszr.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

using TEditZujEvent = std::function<bool(QString& pZujKod, QString& pZujNazev)>;
using TEditPscEvent = std::function<bool(QString& pPscKod)>;

class TfrmIszrParseAddress : public QDialog {
    Q_OBJECT
  public:
    TfrmIszrParseAddress(TEditZujEvent pEditZujHandler, TEditPscEvent pEditPscHandler, db::Database* pDbZuzu);

    QLineEdit* edtText;
    QGroupBox* pnlRes;
    QLabel* lblNenalezen;
    QLineEdit *edtResUlice, *edtResObec, *edtResPsc, *edtResZuj;
    QPushButton* btnPrevzit;
    QLineEdit *edtUlice, *edtObec, *edtPsc, *edtZuj;
    QPushButton *btnZuj, *btnPsc, *btnOK;

    void FillResAdresa(const QString& vObec, const QString& vUlice, const QString& vZuj, const QString& vPsc);
    // The note panel instead of the register address.
    void p_Nenalezen(const QString& pIco);
    bool p_Kontrola();
    void done(int pResult) override;

    static bool Zeptej(const QString& pText, const DAiszr::TIszrAdresaCasti* pRegistr, const QString& pIco,
                       DAiszr::TIszrAdresaCasti& pVysledek);

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    TEditZujEvent m_zuj;
    TEditPscEvent m_psc;
    db::Database* m_db;
};
