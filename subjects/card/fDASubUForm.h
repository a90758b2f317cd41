// fDASubUForm: the subject card TfrmDASubU ("Subjekt").
//
// Every module enters, changes and copies a subject through this card, opened by
// DA_OtevriSubjekt of the framework (Install puts the card behind it). The card edits
// one row of SUBJEKT through its data set pSet, lays itself out for the subject's
// kind (firm, municipality, citizen, foreign subject, citizens of a municipality, firm
// without IČO; seat or establishment), fills fields from the code-books, checks the
// row and writes it with its satellites in one transaction of the card's database.
//
// The source is split by concern: fDASubUForm.cpp (controls, showing, display),
// fDASubUOtevreni.cpp (opening), fDASubUVzhled.cpp (layout and field handlers),
// fDASubUCiselniky.cpp (code-book look-ups), fDASubUKontroly.cpp (checks of the
// save), fDASubUUlozeni.cpp (writing and closing), fDASubUDoklady.cpp (identity
// documents; their windows are fDASubUSezDokladu and fDASubUSezDoklEdit),
// fDASubURegistry.cpp (take-over from DUNSEL, ARES and ISZR), fDASubUAkce.cpp (help,
// web, e-mail, map, certificate and propagation actions, the ORP activity, the account
// list, the keys of the edits).
#pragma once

#include <QDate>
#include <QDialog>
#include <QVariant>
#include <QVariantList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "fDASubU.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QWidget;
class TADBEdit;
class TIszrVolani;

namespace db {
class DataSet;
class Database;
class Query;
}  // namespace db

// One entry of the duplicate walk over the identity documents.
struct TDoklad {
    int IdSort = 0;
    QString PrukazCislo;
    QString PrukazTyp;
};

// One row of the card's memory table of identity documents.
struct TDokladRadek {
    int ID_SORT = 0;
    qint64 ID = 0;
    QString PRUKAZCISLO;
    QString PRUKAZTYP;
    bool AKTIVNI = false;
    bool VYCHOZI = false;
    QDate PLATNOSTOD;
    QDate PLATNOSTDO;
    QString INFO_ZMEN;
    bool ZMENA = false;
    bool EDITUJI = false;
    bool SMAZAT = false;
    bool DUPLICITA = false;
};

// The status line of a data set's row: "Poslední změna: ..." while editing,
// "Nový záznam: LOGIN (...)" while inserting, otherwise "Nelze vkládat ani editovat
// záznam".
QString DA_TextStavuZaznamu(const QString& pUserLogin, const db::DataSet& pSet);

class TfrmDASubU : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDASubU(QWidget* pParent = nullptr);
    ~TfrmDASubU() override;

    // Makes DA_OtevriSubjekt of the framework open this card; programs call it once.
    static void Install();
    // The opening routine behind DA_OtevriSubjekt (the framework has counted the card
    // and checked the database).
    static bool Otevri(qint64& pId, TSubParam& pParam);
    // Called when a card opened by Otevri has been shown (the modal loop runs); the
    // tests work the card through it. Empty in the programs.
    static std::function<void(TfrmDASubU&)> OnShown;
    // Opens a compiled help file at a topic (the desktop's help viewer); tests take the
    // call. Without it the file is handed to the desktop.
    static std::function<bool(const QString& pSoubor, const QString& pTema)> HtmlHelpHandler;
    // The file-open dialog of the certificate (title, filter); empty: cancelled. Tests
    // answer it; without it the desktop's dialog is shown.
    static std::function<QString(const QString& pTitulek, const QString& pFiltr)> OtevritSouborHandler;

    // Prepares the card for pId as the opening routine does (data set opened, copy,
    // edit or new row with the pre-fills); false after the message when a copy cannot
    // draw its identifier or facility code.
    bool p_Priprav(qint64& pId, const TSubParam& pParam);

    // --- Form events
    void FormShow();
    // The close rule: true when the card may close with pResult (Accepted: OK).
    bool FormCloseQuery(int pResult);
    void FormClose();

    // --- Controls
    QGroupBox* boxTyp;
    QRadioButton *btnFirma, *btnObec, *btnZahranicni, *btnObcan, *btnObcaneObce, *btnFirmaBezIc;
    QGroupBox* boxBasic;
    QWidget *pnlFirma, *pnlPro, *pnlOsoba, *pnlObcanObce, *pnlTypPro, *pnlUcet, *pnlUcetSingle;
    QRadioButton *btnSid, *btnPro;
    QLabel *labIco, *labDIC, *labKodPro, *lblIdentifikator, *lblIdentifikatorCaption, *lblTypIdentifikatoru;
    QLabel *labKodOkec, *lblZUJ, *lblRC, *labDatNaroz, *labZnak, *lblInterKod, *lblSapId, *lblNadoby;
    QLabel *lblPredavajici, *lblRCLomitko;
    TADBEdit *edtIco, *edtNazev1, *edtNazev2, *edtDIC, *edtIdentifikator, *edtKodOkec, *edtKodPro;
    TADBEdit *edtICZ, *edtICP, *edtIntICP, *edtICS, *edtICOB;
    TADBEdit *edtJmeno, *edtPrijmeni, *edtTitulP, *edtTitulZ, *edtRC1, *edtRC2, *edtDatNaroz, *edtObcanka;
    TADBEdit *edtUlice, *edtObec, *edtPsc, *edtZujKod, *edtStatKod, *edtTel, *edtFax, *edtMail, *edtWeb;
    TADBEdit *edtNazev1F, *edtNazev2F, *edtZUlice, *edtZObec, *edtZPsc;
    TADBEdit *edtZnak, *edtInterKod, *edtPozn, *edtSapID, *edtKodBan, *edtUcet, *edtOznEvid, *edtExtIdent;
    QLineEdit *edtNazevOO, *edtZujNaz, *edtStatNaz, *edtVarSym, *edtNadoby, *edtPoNazev;
    QLineEdit *edtElFakturaceAdresa, *edtElDokumentyAdresa, *edtID, *edtHeslo, *edtCertifikat, *edtVec;
    QComboBox *cmbTypOznaceniProvozu, *boxTypPrukazu, *boxUcet;
    QCheckBox *cbPodleIczIcp, *chkPredavajici;
    QGroupBox *grpElFakturace, *grpElDokumenty;
    QCheckBox *chkElFakturacePDF, *chkElFakturaceISDOC, *chkElDokumentyPDF;
    QPushButton *btnSidlo, *btnDic, *btnDicAres, *btnOkec, *btnIszrObcan, *btnIszrFirma, *btnDunsel, *btnAres;
    QPushButton *btnIczIcpDunsel, *btnOrpSop, *btnIczRZ, *btnCinnostORP, *btnSeznamPrukazu;
    QPushButton *btnObec1, *btnUlice, *btnPsc, *btnZuj, *btnStat, *btnStatDel, *btnMail, *btnWeb, *btnShowMap;
    QPushButton *btnObecF, *btnUliceF, *btnPscF, *btnShowMapF, *btnBan, *btnBanka, *btnDelSap;
    QPushButton *btnPoLov, *btnPoDel, *btnElFakturacePropis, *btnElDokumentyPropis, *btnDatSchrankyOpen;
    QTabWidget* pcSub;
    QWidget *tsAdr, *tsZas, *tsEf, *tsDatSchr, *tsDalsi, *tsSklad;
    QPushButton *btnOK, *btnStorno, *btnHelp;
    QStatusBar* StatusBar1;

    // --- Data
    // The row of SUBJEKT; the card owns it and frees it with itself.
    std::unique_ptr<db::DataSet> pSet;
    db::Database* pDb = nullptr;
    TSubParam fvParam;

    // --- State (read by the save and by the tests)
    bool FIsOlm = false, FIsBrasa = false, FIsImport = false, FDUNSELPristupny = false;
    bool FIsZakazkaMhmp = false, FKodInter = false, FFixDesignPovolen = false, FFormShowOk = false;
    bool fvOtevriSlouceniSubjektu = false, fvModi = false, fvModiMaZuzu = false, fvTryClose = false;
    bool fvUcetEdit = false;
    QRadioButton* fvBtnTypLast = nullptr;
    QString fvOldIc, fvOldProv, fvOldTypSub, fvOldNazev, FIntProKod;
    qint32 fvMemIdNad = 0;
    qint64 fvIdPredavajici = 0;  // the tag of edtPoNazev: the default hand-over person
    QString fvDSId, fvDSHeslo, fvDSCertifikat, fvDSVec;
    // The identity-document memory table (absent until the list is first opened).
    std::unique_ptr<std::vector<TDokladRadek>> fvDoklady;
    int fvDokladySort = 0;
    bool fvDokladyFiltr = false;  // the list shows the rows not marked SMAZAT

    // --- Kind and layout
    void p_NaplnTypIdentifikatoru();
    bool p_JeIcz() const;
    bool p_JeIcp() const;
    bool p_JeIcs() const;
    bool p_JeIcob() const;
    bool p_JeInterniIcp() const;
    bool p_JeCinnostNaUzemi() const;
    QString p_TypSub() const;
    bool p_JeSidloTypu() const;
    void p_NastavTyp();
    void p_KodProDleIdentifikatoru(bool pHodnotyPoli);
    void p_NastavCinnostORP();
    QString p_NazevSubjektu() const;
    db::Database* p_DbCiselniky() const;

    // --- Handlers
    void btnClick();
    void btnSidClick();
    void cbPodleIczIcpClick();
    void cmbTypOznaceniProvozuChange();
    void edtChange(QObject* pSender);
    void edtIdentChange(bool pCinnost);
    void edtIdentExit();
    void edtKodProExit();
    void edtZujNazChange();
    void edtZujKodChange();
    void btnDicClick();
    void btnDelSapClick();

    // --- Register look-ups
    void btnDunselClick();
    void btnIczIcpDunselClick();
    void btnIczRZClick();
    void btnAresClick();
    void btnDicAresClick();
    void btnIszrFirmaClick();
    void btnIszrObcanClick();
    bool p_JeMobilniZarizeni(const QString& pIcz) const;
    // The ISZR code of a document type text ("Cestovní pas": "P ").
    static QString p_IszrKodDokladu(const QString& pTyp);

    // --- Remaining actions and keys
    void btnHelpClick();
    void btnWebClick();
    void btnMailClick();
    void btnShowMapClick(bool pZasilaci);
    void btnDatSchrankyOpenClick();
    void btnElFakturacePropisClick(bool pDokumenty);
    void btnCinnostORPClick();
    void btnBankaClick();
    // Keys of the edits: F9 (and Enter in an empty edit) opens the edit's look-up.
    bool p_KlavesaEditu(QObject* pEdit, int pKey);

    // --- Code-book look-ups
    void btnObec1Click(bool pZasilaci, bool pUlice);
    void btnPscClick(bool pZasilaci);
    void btnZujClick();
    void btnStatClick();
    void btnStatDelClick();
    void btnBanClick();
    void edtKodBanExit();
    void btnOkecClick();
    void btnSidloClick();
    void btnOrpSopClick();
    void btnPoLovClick();
    void btnPoDelClick();
    void p_DoplnObecDleZuj(const QString& pZuj);
    QString p_ObecDleZuj(const QString& pZuj) const;
    void p_NaplnUcty(const QString& pUcet);
    QString p_UcetCislo() const;
    QString p_UcetKodBanky() const;
    void p_NactiPredavajiciOsobu(bool pVarovani);
    void p_CisSubFiltrDefault(const TSubCis& pParam, qint64& pId, bool& pOk);

    // --- Display of the loaded row
    void p_SetDataSource(db::DataSet* pSource);
    void p_NastavRC();
    void p_NastavPrava();
    void p_ZobrazData();
    int p_ElFormat(bool pFakturace) const;
    bool p_FocusNaKomponentu();

    // --- Save
    // Checks and writes the row; true when the card may close.
    bool p_Uloz();
    bool p_KontrolaDuplicityProvozu(int pPocetZnakuUlice, int pPocetZnakuObce);
    bool p_KontrolaDuplicityObcana(int pPocetZnaku);
    void p_PrepisProvozVParam();
    void pSetBeforePost();

    // --- Identity documents
    // Creates the memory table (first opening of the list) and loads the subject's
    // documents into it.
    bool p_InicializujDoklady();
    void p_NactiDoklady(db::Query& pQry);
    void p_SynchronizujDoklady();
    void p_SetVychozi();
    void p_FiltrDoklady();
    void btnSeznamPrukazuClick();
    void p_PrepocitejDuplicity();
    void p_ZapisDoklady();
    // The database-wide check of one document; the number of rows found (0 also when
    // the user chose to save anyway or the number or type is empty).
    static int p_CheckDuplicitaDokladu(db::Query& pQry, const QString& pDoklad, const QString& pTypDokladu,
                                       bool pPovolitDuplicitu, qint64 pIdVynechat, bool pShowInfo,
                                       bool pSaveToFile, const QString& pFullFileName,
                                       const QString& pDotazTypText);

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  public slots:
    void done(int pResult) override;

  private:
    // What the checks remember for the writing half.
    struct TSubUlozeni {
        bool vkladani = false;
        bool sidloZmeneno = false;
        qint64 opustitSkupinu = 0;
        bool ucetZadan = false;
        qint64 noveSidlo = 0;
    };
    // The checks of the save, one group per concern, in their order (fDASubUKontroly.cpp);
    // false stops the save with the reason shown and the focus on its control.
    bool p_Kontroly(TSubUlozeni& pU);
    bool p_KontrolaDruhu(TSubUlozeni& pU);
    bool p_KontrolaPovinnych();
    bool p_KontrolaIcoANazvu();
    bool p_KontrolaIdentifikatoru();
    bool p_KontrolaNaceAPrukazu(TSubUlozeni& pU);
    bool p_KontrolaDuplicit(TSubUlozeni& pU);
    bool p_KontrolaUctuAElektronickychDokladu(TSubUlozeni& pU);
    bool p_KontrolaNavazujicich(TSubUlozeni& pU);
    bool p_FirmaNeboObec() const;
    // A check that stops the save: the address page first where asked, the warning,
    // the focus on the control; always false.
    bool p_KontrolaStop(const QString& pText, QWidget* pWidget, bool pAdresa = false);
    void p_VytvorOvladace();
    void p_SpojOvladace();
    TADBEdit* p_Edit(QWidget* pParent, const QString& pPole, int pMaxDelka = 0);
    bool p_Vid(const QWidget* pWidget) const;
    void p_NaStranuAdresa();
    void p_Fokus(QWidget* pWidget);
    // Values of the row kept before the writes, to give the user the input back when
    // a write fails after the row was posted.
    void p_ObnovPoChybe(const QVariantList& pHodnoty, bool pVkladani, qint64 pIdPred);
    void p_Zapis(const TSubUlozeni& pU);
    bool p_ChybaZapisu(const std::exception& pE, const TSubUlozeni& pU);
    bool p_IszrKontrola();
    void p_IczIcpDunsel();
    void p_AdresaOrp(const QString& pKodOrp);
    void p_NastavPoradiATipy();
    // Every change of a field marks the card modified, whether typed, taken from a
    // look-up or filled by a register: the row is compared with the one shown.
    void p_SledujZmeny();
    void p_PrestanSledovatZmeny();
    int m_zmenyListener = 0;
    QScrollArea* m_oblast = nullptr;
    QVariantList m_zobrazenyRadek;
    std::shared_ptr<TIszrVolani> m_iszrVolani;
    bool m_ukladani = false;
    bool m_zobrazovani = false;
    QString m_ucetPredtim;
};
