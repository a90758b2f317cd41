// fSpeOficJmLU1: "Přeprava nebezpečných odpadů": the edit form of one ADR name
// template on the list's data set. The waste code suggests UN numbers from the waste
// records' identification sheets; the chosen UN number fills the ADR values and the
// hazard labels.
#pragma once

#include <QString>

#include "fCisL.h"

class QCheckBox;
class QLineEdit;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TADBEdit;

class TfrmSpeOficJmLU1 : public TfrmCisLU {
    Q_OBJECT
  public:
    explicit TfrmSpeOficJmLU1(db::Database* pDb, QWidget* pParent = nullptr);
    ~TfrmSpeOficJmLU1() override;

    bool FFormShowing = false;  // false while the form is prepared

    TADBEdit* edtKodOdp;
    QPushButton* btnKtl;
    TADBEdit* edtKtg;
    QLineEdit* edtOdp;
    TADBEdit* edtPopis;
    QCheckBox* chkTiskVlastniPopis;
    QComboBox* boxUNcislo;
    QPushButton* btnUNCislo;
    QPlainTextEdit* memOficNazev;
    TADBEdit* edtTrida;
    TADBEdit* edtCislice;
    TADBEdit* edtKlasifikace;
    QLabel* pnlKemlKod;
    QComboBox* boxZnacka;
    QLabel* imgBezpZnNahled;
    TADBEdit* edtCisBezpHl;
    TADBEdit* edtCisBezpV;
    TADBEdit* edtUpres;
    QCheckBox* chk21355;
    QWidget* pnlNapoveda;

    void p_SmazAdrUdaje();
    void p_NaplnUnCisla();
    void p_NactiAdrUdaje();
    void p_SetFocus(const QString& pEditName, bool pHledejPrazdny);
    void ZmenaKodu();
    void ZmenaUnCisla();
    void ZmenaZnacky();
    void TlacitkoUnCislo();
    void TlacitkoKatalog();
    void ZmenaKategorie();

    // Binds the form to the list's data set (in insert or edit state) and prepares it
    // for showing: the stored values, the suggested UN numbers, the ADR values.
    void NastavDataSet(db::DataSet* pSet) override;

  protected:
    bool KontrolaUlozeni() override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    bool vkladani() const;
    void pridejUn(const QString& pUn);
    db::Database* m_db;
    bool m_aktivni = false;  // the code change acts once the form is being shown
};
