// fDAVudadParams: "Parametry modulu VUREV" - the module parameters of the transport
// register for one user and one storage place (evident), with the evident's own SEPNO
// login kept in the subject parameters. A tree of topics on the left, three tabs on
// the right ("Globální", "Skladové místo" / "Evident", "Uživatel"); the form edits a
// clone of gVudadParams and saves the clone.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ADialog.h"
#include "fDAVudadParamsCopy.h"
#include "uDAVudadParams.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace db {
class Database;
}

class TfrmDAVudadParams : public TADialog {
    Q_OBJECT
  public:
    // One topic of the tree: its panels on the three tabs (each may be absent).
    struct TViewPanel {
        QWidget* fvPnlGlobal = nullptr;
        QWidget* fvPnlSklM = nullptr;
        QWidget* fvPnlUser = nullptr;
        QString fvName;
    };

    // pParams: the clone being edited (the form owns it).
    explicit TfrmDAVudadParams(std::unique_ptr<TVudadParams> pParams, QWidget* pParent = nullptr);
    ~TfrmDAVudadParams() override;

    // True when the dialog was closed with OK. pGSU: 0 "Globální", 1 "Skladové místo",
    // 2 "Uživatel", any other value the tab the topic chose.
    static bool OpenForm(const QString& pSelectNode, bool pIPresZakaz = false, int pGSU = -1);
    // The logged-in user may not enter the parameters.
    static bool ZakazVstupu();
    // Tests answer the shown dialog here instead of the modal loop.
    static std::function<void(TfrmDAVudadParams& pForm)> OnExecModal;
    // Fills the sender's handling-code list of waste-record generation (database, the
    // partner subject, the paired batch); set by the generation options window.
    static std::function<void(db::Database*, qint64, QComboBox*, bool)> OnNaplnKomboNaklOdes;
    // The maker's help site behind the SEPNO information link, set by the program; when
    // empty, the installation's guide host serves (NavodHost).
    static QString HelpHost;
    // The installation's guide host: the setting "NavodHost" (section "IDLIST", for every
    // user of the program), empty by default: then no help page opens.
    static QString NavodHost();
    // The contrast ratio of two colours (1 to 21) and the text colour, black or white,
    // that reads better on a background.
    static double Kontrast(const QColor& pA, const QColor& pB);
    static QColor KontrastniText(const QColor& pPozadi);

    int exec() override;
    // Closes only when the closing steps allow it.
    void done(int pResult) override;

    // Selects the topic of that text (case-insensitive; the first when none matches).
    void p_SelectTopic(const QString& pText);
    // The closing steps: true when the dialog may close (or the switch go on).
    bool p_CloseQuery(bool pOk);
    TVudadParams& Params() { return *fvParams; }
    const std::vector<TViewPanel>& Panels() const { return fvPanels; }

    // --- controls -------------------------------------------------------------------
    QTreeWidget* treeParams;
    QTabWidget* pgcParams;
    QWidget *tsGlobal, *tsSklM, *tsUser;
    QWidget *pnlS, *pnlU, *pnlOlmInfoEvid;
    QComboBox *boxIdSub, *boxUziv;
    QPushButton *btnCopy, *btnOk, *btnStorno;
    // panels
    QWidget *pnlGObecne, *pnlGPrihlaseniSepno, *pnlUZobrazeni, *pnlSZadavani, *pnlUZadavani, *pnlUTisk,
        *pnlULhuty, *pnlGEvidenceOdpadu, *pnlUEvidenceOdpadu, *pnlGKontroly, *pnlUKontroly, *pnlGNotifikace,
        *pnlUNotifikace;
    // Obecné
    QCheckBox *boxStaraPreprava, *boxStaraPrepravaParametry;
    // Přihlášení do SEPNO
    QLineEdit *edtWebSluzba, *edtSepnoLogin, *edtSepnoHeslo, *edtUzivatel, *edtSepnoLoginSubParams,
        *edtSepnoHesloSubParams;
    QRadioButton *rbProstrediTestovaci, *rbProstrediOstre, *rbSepnoLoginGlobal, *rbSepnoLoginUser,
        *rbSepnoLoginEvident, *rbSepnoLoginIdentita;
    QPushButton *btnWebSepno, *btnWebSepnoOtestovat, *btnVyberUzivatele, *btnSepnoSpravaUctu, *btnPridatUcet,
        *btnTestPrihlasovacichUdaju, *btnVychoziPrihlaseni, *btnZobrazHeslo;
    QLabel *lblSepnoInfo, *lblSepnoEvident, *lblSepnoLoginEvident;
    // Zobrazení
    QCheckBox *cbInterniCisloVGridu, *cbBrasaPodporovatOdpVrak;
    QPushButton* btnVrakInfo;
    // Zadávání / U
    QGroupBox *grbPredvyplnitDatum, *grbPripojeneDoklady;
    QRadioButton *rbDatumAktualni, *rbDatumPosledni;
    QCheckBox *cbZadavaniDopravceAutomaticky, *cbZadavaniOdpadAutomaticky, *cbAdrPoznamka, *cbEvidPoznamka,
        *chkSpec;
    QPlainTextEdit *memAdrPoznamka, *memEvidPoznamka;
    QListWidget* listDoklady;
    QPushButton *btnDins, *btnDUpd, *btnDdel;
    // Zadávání / S
    QRadioButton *rbDosazOhlasOdes, *rbDosazOhlasPrij, *rbDosazTypStac, *rbDosazTypMobSber, *rbDosazTypMobZprac,
        *rbDosazTypCinnostORP, *rbDosazEvidentOdes, *rbDosazEvidentPrij;
    QPushButton *btnSubDop, *btnSubDopDelete, *btnTazSpz, *btnDelTaz;
    QLineEdit *edtDoprIco, *edtDoprNaz, *edtDoprZuj, *edtTazSpz, *edtDosazIntCisloPrefix;
    QComboBox* boxKodDopr;
    QGroupBox *grbDosazIntCislo, *grbDosazovaniEvidenta;
    QCheckBox *cbDosazIntCisNaStahovanych, *cbObcanBezIcJakoObcanObce;
    // Tisk
    QCheckBox *cbTiskRazZeSidla, *cbTiskRazEvid, *cbTiskRazPart, *cbTiskRazDopr, *cbTiskZvlUst,
        *cbTiskVlastniSloupec, *cbTiskADRSouctovatShodne, *chkADRPrazdnyPouzit, *cbPocitatPodlimitni,
        *cbTiskPodlePorCisla, *cbTiskSoucty, *cbTiskUpres, *cbNetiskHmOdp, *cbNetiskDatumCas, *chkDodTiskDopravce,
        *chkDodTiskPrijemce, *chkDodGroupovat, *chkDodTiskSlKorekce, *cbTiskSlKorekce, *cbTiskNaklNaStranku;
    QLineEdit *edtZvlUst, *edtTiskVlastniSloupec, *edtTiskPrazdnychRadku;
    QComboBox* cmbADRPrazdny;
    // Lhůty
    QCheckBox *cbLhutyPriStartu, *cbLhutyOhlaseni, *cbLhutyOprava, *cbLhutyPotvrzeni, *cbLhutyBliziciSe,
        *cbLhutyVyprseny;
    QRadioButton *rbEvident, *rbEvidentPartner;
    // Generování
    QGroupBox *grbGenerovaniTyp34, *grpOdesilatel, *grpPrijemce;
    QRadioButton *rbGenNakl, *rbGenOdes;
    QCheckBox *cbPrenestIntCis, *cbPrenestPoznamku, *boxGenEvidUse, *boxOdesGenEvid, *boxOdesParova,
        *boxPrijGenEvid, *boxPrijParova;
    QComboBox *cmbNaklOdes, *cmbPrijNakl;
    QPushButton *btnPartner, *btnPrijNakl;
    QLineEdit *edtPartner, *edtPrijNakl;
    // Kontroly
    QCheckBox *cbKontrolyPreprava, *cbKontrolyPrepravaVedlejsi, *cbKontrolyEvidence, *cbKontrolyEvidenceVedlejsi,
        *cbKontrolyDunsel, *cbKontrolyDunselVedlejsi, *cbKontrolyZmeneneSubjekty,
        *cbKontrolyZmeneneSubjektyKlicove, *cbKonUcDUNSEL, *cbKontrolaPlatnostiNakladkyDUNSEL;
    // Notifikace
    QLineEdit *edtNotifSMTP, *edtNotifPort, *edtNotifLogin, *edtNotifHeslo, *edtNotifAdrOdes;
    QPlainTextEdit* edtNotifKopie;
    QComboBox* cmbNotifSifrovani;
    QRadioButton *rbNotifGZdrojSubPar, *rbNotifGZdrojCisSub;
    QCheckBox* chkNotifGZeSidla;
    QPushButton *btnNotifTest, *btnNotifUTest;
    QGroupBox *grpNotifyUZasilat, *grpNotifyVlastniSmtp;
    QCheckBox *chkNotifUOhlaseni, *chkNotifUOprava, *chkNotifUPotvrzeni, *chkNotifUZruseni, *chkNotifUStorno,
        *chkNotifUVlastniSMTP;
    QRadioButton *rbNotifUSDotazem, *rbNotifUAuto, *rbNotifUVcetnePDF, *rbNotifUJenNotif;
    QLabel* pnlNotifUPrevzate;
    QLineEdit *edtNotifUSmtp, *edtNotifUPort, *edtNotifULogin, *edtNotifUHeslo, *edtNotifUAdrOdes;
    QPlainTextEdit* edtNotifUKopie;
    QComboBox* cmbNotifUSifrovani;

    // --- actions (the buttons run these) ---------------------------------------------
    void p_NotifTest(bool pUzivatel);
    void p_TestPrihlasovacichUdaju();
    void p_VychoziPrihlaseni();
    void p_Kopirovani();
    void p_Povoleni();  // the enabling rules

  protected:
    void Zobrazeni() override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    struct TVazba {
        std::function<void()> DoOvladacu;
        std::function<void()> ZOvladacu;
    };

    std::unique_ptr<TVudadParams> fvParams;
    QList<qint64> fvBoxIdSubArray;
    std::vector<TViewPanel> fvPanels;
    bool fvIsAdmin = false;
    bool fvSubParamChanged = false;
    bool fvProbihaPrepinaniUsera = false;
    bool fvFixCheckBox = false;
    // The logged-in user's prohibitions of the three SEPNO login ways, read once.
    bool fvZakazGlobal = false, fvZakazUziv = false, fvZakazEvid = false;

    std::vector<TVazba> fvVazby;
    bool fvZobrazen = false;   // the form is shown (the click actions run)
    bool fvPlneni = false;     // the form fills its controls itself
    int fvUzivIndex = -1, fvIdSubIndex = -1;
    QTreeWidgetItem* fvVybranyUzel = nullptr;

    void VytvorStranky();
    QWidget* StrankaObecne();
    QWidget* StrankaPrihlaseni();
    QWidget* StrankaZobrazeni();
    QWidget* StrankaZadavaniS();
    QWidget* StrankaZadavaniU();
    QWidget* StrankaTisk();
    QWidget* StrankaLhuty();
    QWidget* StrankaGenerovaniG();
    QWidget* StrankaGenerovaniU();
    QWidget* StrankaKontrolyG();
    QWidget* StrankaKontrolyU();
    QWidget* StrankaNotifikaceG();
    QWidget* StrankaNotifikaceU();
    void Vazby();
    void Inicializace();
    void DoOvladacu();
    void ZOvladacu();
    void PravidlaKontrol();
    void ZobrazSmtpUzivatele();
    void ZobrazSubjekt(QPushButton* pTlacitko, qint64 pIdSub);
    void NaplnNaklOdes();
    void NactiSubParams();
    void BarvaSklM();
    void UlozSubParams();
    void Ulozit();
    bool KontrolaNotifikaci();
    void ApplyTopic();
    void PrepniUzivatele(int pIndex);
    void PrepniSklMisto(int pIndex);
    qint64 VybraneIdSub() const;
    void VyplnAdresu(bool pOstre);
    void ProstrediTestovaci();
};
