// fSpeOficJmLU1: "Přeprava nebezpečných odpadů": the edit form of one ADR name
// template on the list's data set. The waste code suggests UN numbers from the waste
// records' identification sheets; the chosen UN number fills the ADR values and the
// hazard labels.
#pragma once

#include <QString>

#include "fCisLovBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TADBEdit;

class TfrmSpeOficJmLU1 : public TfrmCisEditBase {
    Q_OBJECT
  public:
    TfrmSpeOficJmLU1(db::Database* pDb, db::DataSet* pDataSet, QWidget* pParent = nullptr);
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

  protected:
    bool Ulozit() override;
    void Zobrazeni() override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    bool vkladani() const;
    void pridejUn(const QString& pUn);
    db::Database* m_db;
    bool m_aktivni = false;  // the code change acts once the form is being shown
};
