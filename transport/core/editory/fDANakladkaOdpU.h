// fDANakladkaOdpU: "Odpad na ohlašovacím listu pro přepravu nebezpečných odpadů" - one
// loading place of a transport and one waste loaded there (code, category, quantity,
// pieces, refinement, ADR data, car-wreck attributes, electrical group), in three modes:
// the waste with its loading place, the loading place alone, a waste of the current
// loading place. The waste goes into the register's waste data set; the loading place and
// its participant are written through the transport's record routines.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "uDANakladkaOdpUlozeni.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TAEdit;

class TfrmDANakladkaOdpU : public QDialog {
    Q_OBJECT
  public:
    static constexpr int mrOkANovy = 11;

    TfrmDANakladkaOdpU(const TfrmDANakladkaOdpUParams& pParams, bool pEdit, QWidget* pParent = nullptr);
    ~TfrmDANakladkaOdpU() override;

    static bool OpenFormInsert(const TfrmDANakladkaOdpUParams& pParams, TNewId& pNewId,
                               const std::function<void()>& pRefresh = {});
    static bool OpenFormEdit(const TfrmDANakladkaOdpUParams& pParams, TNewId& pNewId,
                             const std::function<void()>& pRefresh = {});

    // The identification-sheet list of the register (unset: the button does nothing):
    // the sheet chosen for the date and the current waste code gives its waste code, UN
    // number, packing group and class.
    static std::function<bool(db::Database* pDb, const QDate& pDatum, const QString& pKodOdp, QString& pListKodOdp,
                              QString& pUnCislo, QString& pObalSkup, QString& pTrida)>
        OnVyberIlno;
    // Tests place the next pass of "OK a nový" here (what showing it would do).
    static std::function<void(TfrmDANakladkaOdpU&)> OnPruchod;

    // What showing does: the controls filled, the rules applied, the change mark cleared.
    void Priprav();
    // OK and "OK a nový": the checks, then the save; true when saved.
    bool Potvrdit();
    bool Validace();
    bool Ulozeni();

    bool Modi() const { return FModi; }
    const TfrmDANakladkaOdpUParams& Params() const { return FParams; }
    const TNewId& NewId() const { return FNewId; }
    const TVyberNakladky& Vyber() const { return *FVyberNakladky; }
    QDate DatumKatalogu() const;
    // The loading place chosen by code-book id / an existing loading place of the transport.
    void VyberSubjekt(qint64 pIdSub);
    void VyberNakladku(qint64 pIdNakladky);
    // The waste-code step (on a change, on leaving, after a choice), with a preset category.
    void KodOdpaduZmena(bool pZmena, const QString& pPresetKtg = QString());

    // Controls.
    QGroupBox *grpNakladka, *grpOdpad, *grpADR;
    TAEdit *edtNakIco, *edtNakNaz, *edtNakIczIcp, *edtNakUlice, *edtNakObec, *edtNakPSC, *edtNakZuj;
    QPushButton *btnSubjekty, *btnSubjektyFiltr, *btnNakladkyVurev;
    TAEdit *edtKodOdp, *edtElek, *edtMn, *edtKusy, *edtUpres;
    QStackedWidget* stkKtg;
    QLineEdit* edtKtgText;
    QComboBox* cmbKtg;
    QPlainTextEdit* memOdpNazev;
    QLabel* lblElek;
    QPushButton *btnPovoleneOdpadyPartnera, *btnPovoleneOdpady, *btnKatalog, *btnUpresneni, *btnElek, *btnKusovy;
    QWidget *pnlVrak, *pnlZVraku;
    TAEdit* edtVrakZnacka;
    QComboBox* cmbVrakDruh;
    QPushButton* btnZnacky;
    QCheckBox* boxZVraku;
    TAEdit *edtUnCislo, *edtVasPopis, *edtTrida, *edtBezpZnac, *edtKlasifKod, *edtObalSkup, *edtKodTunel, *edtPrepKtg,
        *edtPopisBaleni, *edtPocetKusu, *edtPocetLt, *edtPocetLtCelkem, *memAdrUpres;
    QCheckBox *boxTiskADR, *chkJenTentoPopis, *chkOdp21355;
    QPlainTextEdit* memAdrNazev;
    QPushButton *btnAdr, *btnAdrSablony, *btnIlno, *btnAdrSmazat, *btnKusyZVurev;
    QPushButton *btnNapoveda, *btnOkNovy, *btnOk, *btnStorno;

  public slots:
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

  private:
    // A decimal as users type it (comma or point); false for an empty text or none.
    static bool p_Desetinne(const QString& pText, double& pHodnota);
    void p_Nacti();
    void p_Vychozi();
    void p_ZobrazNakladku();
    void p_PovoleniPrvku();
    void p_PravidloKtg();
    void p_Vraky();
    void p_LtCelkem();
    void p_Zmena() { FModi = true; }
    void p_LovSubjektu(bool pSFiltrem);
    void p_NakladkyVurev();
    void p_Katalog();
    void p_PovoleneOdpady(bool pPartnera);
    void p_Upresneni();
    void p_Elektroskupina();
    void p_ElekOdchod();
    void p_Znacka(bool pTlacitko);
    void p_AdrUn();
    void p_AdrSablony();
    void p_Ilno();
    void p_AdrSmazat();
    void p_AdrZRadku(const struct TAdr32A& pAdr);
    bool p_ElekViditelna() const;
    QString p_Ktg() const;
    TTypOdesilatele p_Typ() const { return FPreprava.TypOdesilatele(); }
    bool p_JenNakladka() const { return FParams.RezimZobrazeni == TRezimZObrazeni::rzNakl; }

    TfrmDANakladkaOdpUParams FParams;
    db::Database* FDb = nullptr;
    bool FEdit;
    bool FModi = false;
    bool FPripraveno = false;
    TNewId FNewId;
    std::unique_ptr<TVyberNakladky> FVyberNakladky;
    qint64 FIdPrepravy = -1;
    TPreprava FPreprava;
    TAdrInfo FIdADR;
    bool FSepnoNe = false;
    bool FEvidentJeOdesilatel = false;
    qint64 FPuvodniNakladka = -1;
    TUcastnik FOdesilatel, FPrijemce;
    bool fRunEvents = true;
    bool FNacitani = false;
    bool FVrakViditelny = false, FZVrakuViditelny = false;
};
