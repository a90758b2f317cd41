// DAdbtlm: the framework's shared database functions.
//
// Several people work on this unit: keep to your own section.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <QMap>

#include "fDASubU.h"

class QLabel;
class TDBGrid;
class QLineEdit;

namespace db {
class Database;
class DataSet;
class Query;
class Transaction;
}  // namespace db

namespace DAdbtlm {

// === Settings table TLM$PARAMS ================================================
//
// A setting is addressed by user, program code, section and name (stored upper-
// cased; program code "TLM" when none is given) and kept in the value column of its
// type letter. Writers update the row and insert it when it is missing; readers give
// the caller's default for anything missing. The user "EVERYBODY" is the callers'
// convention for values shared by all users; it gets no special treatment here.
//
// The two flags choose the database: pMainDb -> the main database (for a yearly
// archive database a temporary connection to its main database); else pKeepDb ->
// the given database; else the main database when the running program is Olm;
// else the given database.

// Longest text of VALUE_S.
inline constexpr int TlmParamsMaxString = 200;

void DA_WriteDbParamString(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                           const QString& pSekce, const QString& pNazev, const QString& pValue,
                           bool pMainDb = false, bool pKeepDb = false);
void DA_WriteDbParamMemo(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, const QString& pValue,
                         bool pMainDb = false, bool pKeepDb = false);
void DA_WriteDbParamInt(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                        const QString& pSekce, const QString& pNazev, qint64 pValue, bool pMainDb = false,
                        bool pKeepDb = false);
// Main database exactly when the running program is Olm.
void DA_WriteDbParamBool(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, bool pValue);
void DA_WriteDbParamDateTime(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                             const QString& pSekce, const QString& pNazev, const QDateTime& pValue,
                             bool pMainDb = false, bool pKeepDb = false);

// The value of the row as text (integers as digits, Booleans 0/1, date-times and
// floating numbers in the system's format); pDefault when there is none.
QString DA_ReadDbParam(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                       const QString& pSekce, const QString& pNazev, const QString& pDefault,
                       bool pMainDb = false, bool pKeepDb = false);
QString DA_ReadDbParamString(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                             const QString& pSekce, const QString& pNazev, const QString& pDefault,
                             bool pMainDb = false, bool pKeepDb = false);
QString DA_ReadDbParamString2(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                              const QString& pSekce, const QString& pNazev, const QString& pDefault,
                              bool pMainDb = false, bool pKeepDb = false);
// Read as a 64-bit integer and returned as its low 32 bits.
qint32 DA_ReadDbParamInt(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, qint64 pDefault, bool pMainDb = false,
                         bool pKeepDb = false);
bool DA_ReadDbParamBool(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                        const QString& pSekce, const QString& pNazev, bool pDefault, bool pMainDb = false,
                        bool pKeepDb = false);
QDateTime DA_ReadDbParamDateTime(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                                 const QString& pSekce, const QString& pNazev, const QDateTime& pDefault,
                                 bool pMainDb = false, bool pKeepDb = false);

// The database's own version row (UZIV "TLM$PARAMS", section "DATABASE", name
// "VERSION"); "???" when it is missing, NULL, or anything fails.
QString DA_GetDbVersionTlm(db::Database* pDb);
// The same on a connection of its own: server (optionally "/" port) ":" path, or
// the path alone without a server.
QString DA_GetDbVersionConnect(const QString& pPath, const QString& pServer, const QString& pPort,
                               const QString& pUser, const QString& pPassword);

// (end of settings table)

// === Subject record and subject storage ======================================
//
// TSubjekt is one row of SUBJEKT in memory: how modules hand a subject to each
// other and how a subject another module filled is stored as a new row. Texts are
// empty for no value, identifiers 0 for none, date-times invalid (null) for no date.

struct TSubjekt {
    QString _IcoPart;  // the text last given to IcoPartialStringSet
    qint64 uIdSub = 0;
    qint64 uIdSubSid = 0;
    qint64 uIdSubNad = 0;
    QString uKodPro;
    QString uTypSub;
    QString uPozn;
    QString uNazev1;
    QString uNazev2;
    QString uPrijmeni;
    QString uJmeno;
    QString uTitulP;
    QString uTitulZ;
    QString uDIC;
    QString uObcanka;
    QString uTypPrukazu;
    QString uUlice;
    QString uObec;
    QString uPSC;
    QString uNUTS2;
    QString uNUTS3;
    QString uNUTS4;
    QString uNUTS5;
    QString uKodStat;
    qint32 uICO = 0;
    QString uKodOkec;
    QString uRC1;
    QString uRC2;
    QString uZmenil;
    QDateTime uDatum;
    QString uInterKod;
    QString uIdentifikator;
    QDateTime uDatumNarozeni;
    QString uTypZar;
    QString uZnak;
    QString uOznEvid;
    QString uWeb;
    QString uMail;
    QString uTel;
    QString uFax;
    QString uIcz;
    QString uIcp;
    QString uInterniIcp;
    QString uIcs;
    QString uIcob;
    QString uSipo;
    QString uKodBan;
    QString uUcet;
    QString uIban;
    QString uNazban;
    QString uNazev1F;
    QString uNazev2F;
    QString uUliceF;
    QString uObecF;
    QString uPSCF;
    qint32 uPocetProv = 0;
    bool uSberkomun = false;
    QString uKodInter;
    QString uUcetOsnoDB;
    bool uZarMimo = false;
    QDateTime uImport;
    qint32 uZanik = 0;
    double uSourX = 0;
    double uSourY = 0;
    QString uIdSapSubjekt;
    bool uSparovan = false;
    QString uAifo;
    QDateTime uAktIszr;
    qint64 uIdSubPo = 0;
    QString uVarSym;
    qint64 uSymSpec = 0;
    QString uInfoZmen;
    QString uProgZMen;

    // Empty for an IČO <= 0, else eight digits with leading zeros.
    QString IcoAsString() const;
    // The establishment code is exactly "0".
    bool JeSidlo() const;
    QString IczZDostupnychUdaju() const;
    QString IcpZDostupnychUdaju() const;
    QString IczNeboIcp() const;
    QString IczIcpIcsIcob() const;
    // First name and surname for the type "O", else the first name line.
    QString NazevNeboJmenoPrijmeni() const;
    // Resets the fields the readers fill (and the internal code and partial IČO);
    // the bank, second-address and later fields keep their values.
    void Clear();
    // Inserts the record as a new row (the database assigns ID_SUB, RETURNING gives
    // it back); no commit. False with the database's message on a database error.
    bool UlozJakoNovy(db::Database* pDB, QString& pError, qint64& pId) const;
    QString GetZujNazev(db::Database* pDB) const;
    QString GetKrajNazev(db::Database* pDB) const;
    QString GetOkresNazev(db::Database* pDB) const;
    QString GetStatNazev(db::Database* pDB) const;
    bool GetIsStatEU(db::Database* pDB) const;
    QString GetOrpKod(db::Database* pDB) const;
    // The seat (the row ID_SUBSID points to); a cleared record when there is none.
    TSubjekt GetSidlo(db::Database* pDB) const;
    QString OznaceniProvozovny() const;
    QString IcoPartialStringGet() const;
    void IcoPartialStringSet(const QString& pIco);
};

// Every field of the record reset: identifiers and IČO 0, texts empty, dates null,
// flags false (TSubjekt::Clear keeps the bank and later fields).
void DA_SubjektClear(TSubjekt& pSubjekt);

// Reads the row of the record's uIdSub into the record; false (record unchanged)
// when not connected or there is no row.
bool DA_NactiSubjektRec(db::Database* pDb, TSubjekt& pSubjekt);
// Clears pSubjekt, then reads the row of pIdSub into a new record.
bool DA_NactiSubjekt(db::Database* pDb, TSubjekt& pSubjekt, qint64 pIdSub);

// Selected columns of one subject row; false when not connected or no row.
struct TSubjektUdaje {
    qint64 IdSubSid = 0, IdSubNad = 0;
    QString KodPro, TypSub, Pozn, Nazev1, Nazev2, Prijmeni, Jmeno, TitulP, TitulZ, Dic, Obcanka, Ulice, Obec,
        Psc, Nuts2, Nuts3, Nuts4, Nuts5, KodStat;
    qint32 Ico = 0;
    QString KodOkec, Rc1, Rc2, Zmenil;
    QDateTime DatZmen;
};
bool DA_GetSubjektUdaje(db::Database* pDb, qint64 pIdSub, TSubjektUdaje& pUdaje);
bool DA_GetSubjektNazev1(db::Database* pDb, QString& pNazev1, qint64 pIdSub);
bool DA_GetSubjektIcoNazevObec(db::Database* pDb, qint32& pIco, QString& pKodPro, QString& pObec,
                               QString& pNazev1, qint64 pIdSub);
bool DA_GetSubjektAdresa(db::Database* pDb, qint32& pIco, QString& pKodPro, QString& pNuts5, QString& pPsc,
                         QString& pObec, QString& pUlice, QString& pNazev1, qint64 pIdSub);
bool DA_GetSubjektVse(db::Database* pDb, TSubjektUdaje& pUdaje, qint64 pIdSub);

// (end of subject record)

// === Establishment designation ==================================================
//
// Which identifier designates an establishment (IČZ, IČP, internal IČP, IČS, IČOB in
// this order; the establishment code, "0" shown as "sídlo", when none is filled),
// and to which kind a typed identifier belongs.

class TDAOznaceniProvozovny {
  public:
    TDAOznaceniProvozovny() = delete;

    static QString GetOznaceni(const QString& pIcz, const QString& pIcp, const QString& pIntIcp,
                               const QString& pIcs, const QString& pIcob, const QString& pProvoz,
                               bool pVypsatSidlo);
    // The current record's columns ICZ, ICP, INTERNI_ICP, ICS, ICOB, KOD_PRO (a
    // missing column counts as empty); empty for no data set.
    static QString GetOznaceni(const db::DataSet* pDataset, bool pVypsatSidlo);
    static QString GetOznaceni(const db::Query* pQry, bool pVypsatSidlo);
    static QString GetOznaceni(const TSubjekt& pSubjekt, bool pVypsatSidlo);

    // The first non-empty identifier, or empty.
    static QString GetIdentifikator(const QString& pIcz, const QString& pIcp, const QString& pIntIcp,
                                    const QString& pIcs, const QString& pIcob);
    static QString GetIdentifikator(const TSubjekt& pSubjekt);
    static QString GetIdentifikator(const db::DataSet* pDataset);
    static QString GetIdentifikator(const db::Query* pQry);

    // Puts pUdaj into the one output its format names (anything else: internal IČP).
    static void UdajPodleFormatu(const QString& pUdaj, QString& pIcz, QString& pIcp, QString& pIntIcp,
                                 QString& pIcs, QString& pIcob);
    // The label names the kind of identifier typed in the edit, followed by pPostfix.
    static void CaptionLabeluPodleIdentifikatoru(const QLineEdit* pEdit, QLabel* pLabel,
                                                 const QString& pPostfix);
};

// (end of establishment designation)

// === Code-book readers and clean-up of unused permitted wastes ================
//
// The readers return false (or 0) when the database is not connected, run in a
// transaction of their own and leave their outputs unchanged when they return false.

// From the lowest filled level (NUTS5, NUTS4, NUTS3, NUTS2) upwards: codes and names
// of that level and those above it; the levels below are emptied. True without a
// query when all four codes are blank.
bool DA_GetNutsNazvy(db::Database* pDb, QString& pNuts2, QString& pNazev2, QString& pNuts3, QString& pNazev3,
                     QString& pNuts4, QString& pNazev4, QString& pNuts5, QString& pNazev5);
bool DA_GetNazevOrp(db::Database* pDb, const QString& pKodOrp, QString& pNazev);
// The name of the catalogue edition valid on pDatum (NAZEV2025 from 2025, else NAZEV).
bool DA_GetNazevOdpadu(db::Database* pDb, const QString& pKodOdp, QString& pNazev, const QDate& pDatum,
                       QString& pKtg);
// Catalogue codes beginning with pPrefix: 6 characters, from 2025 also 8.
int DA_PocetKoduKatalogu(db::Database* pDb, const QString& pPrefix, const QDate& pDatum);
bool DA_GetNaklodp(db::Database* pDb, const QString& pKodNakl, QString& pPopis, bool& pPartner, bool& pPlus);

// Deletes the permitted wastes (POVOLODP) no waste record (ODPEVI) uses: pMode 0 of
// the subject pIdSub, 1 of every subject with the IČO pIco, else all. Returns the
// number of rows really deleted.
int DA_SmazNepouzitePovoleneOdpady(db::Database* pDb, bool pSilent, int pMode, qint64 pIdSub, qint64 pIco);

// (end of code-book readers)

// === Territorial and personal-data helpers =====================================

bool DA_GetNazevStatu(db::Database* pDb, const QString& pKodStat, QString& pNazev);
// True when the municipality name fits the ZUJ (its municipality or its own name).
bool DA_NajdiZujPodleObce(db::Database* pDb, const QString& pZujKod, const QString& pObec, QString& pNazevZuj,
                          QString& pNazevObce, bool pIgnoreCase);
QString DA_GetKodOrpZuj(const QString& pZujKod, db::Database* pDb);
bool DA_KodOrpExistuje(db::Database* pDb, const QString& pKodOrp);
// The years holding records up to the limit year (pRok, or the last finished
// reporting year when 0); none when there is no year.
std::unique_ptr<QList<int>> DA_GetRokyZaznamu(db::Database* pDb, quint16 pRok);
bool DA_RokMaZaznamy(db::Database* pDb, quint16 pRok);
// "day.month.year" of a Czech birth number, empty when it holds no valid date.
QString DA_DatumNarozeniZRc(const QString& pRc);
// The limit year of DA_GetRokyZaznamu for pRok 0 on the day pDnes.
int DA_RokyZaznamuLimit(quint16 pRok, const QDate& pDnes);

// The address dialog (TfrmAdresaU of the code-book forms), installed by the program.
struct TDAAdresa {
    QString Nazev1, Nazev2, Ulice, Obec, Psc;
};
using TDAEditAdresaHandler = std::function<bool(db::Database* pDb, TDAAdresa& pAdresa)>;
extern TDAEditAdresaHandler DA_EditAdresaHandler;
// Not connected: false. Otherwise the dialog edits the five values (taken back only
// on OK) and the result is true. Without an installed dialog the user is told so and
// the result is false.
bool DA_EditAdresa(db::Database* pDb, QString& pNazev1, QString& pNazev2, QString& pUlice, QString& pObec,
                   QString& pPsc);

// (end of territorial helpers)

// === New record identifiers and code-book look-ups ===========================
//
// New primary keys come from each table's stored procedure. The look-ups open the
// modal list form of a code-book, positioned on the caller's value, and give back the
// chosen row. The list forms belong to the code-book forms above the framework: the
// program installs them (DA_LovForms) under their class names ("TfrmNutsL", ...);
// a look-up whose form is not installed tells the user so and gives false.

// The table's key procedure (table name in any letter case); empty when it has none.
QString DA_NewIdProcedure(const QString& pTable);
// A new key for the table, or -1 after the warning for a table without a procedure.
qint64 DA_GetNewId(db::Database* pDb, const QString& pTable);

QString DA_GetFieldCaption(const QString& pFieldName);
// Czech titles for the columns whose field has no caption of its own; false without a
// grid or data set.
bool DA_SetGridCaptions(TDBGrid* pGrid);

struct TOdpad {
    QString uKodOdp;
    QChar uKtg;  // 'O', 'N', or the zero character
};
using TOdpady = QList<TOdpad>;
struct TNakl {
    QString uKod;
};
using TNakladani = QList<TNakl>;
enum TLovKatalog { lkNone = 0, lkAllN = 1, lkSepnoNe = 2 };

// Where the list is positioned before it is shown: the first row whose fields equal
// the values (several fields: all of them); Partial compares one field's beginning
// without regard to letter case.
struct TDALovLocate {
    QStringList Fields;
    QVariantList Values;
    bool Partial = false;
};

// What a look-up asks of its list form.
struct TDALovRequest {
    QString Form;            // class name of the list form
    QString Caption;         // the form's caption
    db::Database* Db = nullptr;
    QString Sql{};             // the list statement when the look-up sets it
    QVariantMap SqlParams{};   // its parameter values
    QVariantMap Inputs{};      // the form's inputs by field name ("fvMode", "boxFiltr", ...)
    bool GridCaptions = true;  // DA_SetGridCaptions on the form's grid
    int SortColumn = -1;       // the column marked sorted ascending; -1 none
    bool Multi = false;        // multi-select
    std::optional<TDALovLocate> Locate{};
};

// What the form gives back at OK.
struct TDALovResult {
    QVariantMap Row;          // the fields of the current row
    QList<QVariantMap> Marked;  // multi-select: the marked rows in marking order
    QVariantMap Outputs;      // the form's fields read at OK ("fvMode", "boxVlozOnlyO", ...)
};

// Shows the form for the request modally; true when the user confirmed a row.
using TDALovFormHandler = std::function<bool(const TDALovRequest& pRequest, TDALovResult& pResult)>;
QMap<QString, TDALovFormHandler>& DA_LovForms();

// The code-book forms offer insert, change, delete and print by these switches (all
// on; a host program may clear them).
extern bool CisPovolenoVlozit;
extern bool CisPovolenoZmenit;
extern bool CisPovolenoSmazat;
extern bool CisPovolenoTisk;

// The list of the ORP authorities with the contact the user keeps for each
// (contact columns KOD_ORP1, NAZEV1, JMENO, TEL, FAX, MAIL, WEB, ULICE, OBEC, PSC),
// ordered by name; the ORP look-up builds its filtered list from it.
QString DA_OrpSeznamSql();

bool DA_GetLovNuts(db::Database* pDb, QString& pNuts2, QString& pNazev2, const QString& pFiltr, bool pStrom,
                   int pMaxLevel, int pLevel, QString& pNazev5, QString& pNuts5, QString& pNazev4, QString& pNuts4,
                   QString& pNazev3, QString& pNuts3);
bool DA_GetLovOrp(db::Database* pDb, QString& pKodOrp, QString& pNazev, bool pHideKontakt,
                  const QString& pPodminka, const QString& pPathPrn);
bool DA_GetLovKatalogMulti(db::Database* pDb, QString& pKodOdp, QString& pNazev, bool pNoveOdpady,
                           const QDate& pDatum, bool pShow50, bool& pOnlyO, bool& pOnlyN, bool& pWith99,
                           bool& pAllOasON, bool pMulti, TOdpady& pOdpady, QString& pKtg);
bool DA_GetLovKatalogKod(db::Database* pDb, QString& pKodOdp, QString& pNazev, bool pNoveOdpady,
                         const QDate& pDatum, bool pShow50, QString& pKtg);
bool DA_GetLovKatalogKtl(TLovKatalog pTyp, db::Database* pDb, QString& pKodOdp, const QDate& pDatum, bool pMulti,
                         TOdpady& pOdpady, QString& pNazev);
bool DA_GetLovNakl(db::Database* pDb, QString& pKod, QString& pPopis, bool pMeziStat, bool pPartNe, bool pPartAno,
                   bool pPlusNe, bool pPlusAno, bool& pPartner, bool& pPlus);
bool DA_GetLovNaklMulti(db::Database* pDb, QString& pKod, QString& pPopis, bool pMeziStat, bool pPartNe,
                        bool pPartAno, bool pPlusNe, bool pPlusAno, bool pMulti, TNakladani& pKody, bool& pPartner,
                        bool& pPlus);
bool DA_GetLovUirAdr(db::Database* pDb, QString& pPsc, QString& pObec, int pSortBy, bool pUseSimilar,
                     const QStringList* pFiltry, QString& pNuts5, QString& pUlice);
bool DA_GetLovPsc(db::Database* pDb, QString& pPsc, QString& pObec, const QString& pPathPrn, QString& pObec2,
                  QString& pObec1);
bool DA_GetLovStat(db::Database* pDb, QString& pKodStat, QString& pNazev);
bool DA_GetLovBank(db::Database* pDb, QString& pKodBan, QString& pNazev, bool pShow, const QString& pPathPrn,
                   QString& pZkratka);
bool DA_GetLovOkec(db::Database* pDb, QString& pKodOkec, QString& pNazev, bool pJenSkupiny,
                   const QString& pPathPrn);
bool DA_GetLovSpeOficJm(db::Database* pDb, qint64& pIdSpe, qint64& pIdAdr32A, const QString& pPathPrn,
                        QString& pKodOdp);
bool DA_GetLovUnCis(db::Database* pDb, qint64& pId, QString& pUnCislo, QString& pPrepKtg, QString& pBezpZnacka,
                    QString& pTunelKod, QString& pLq, QString& pObalSkup, QString& pKlasifikace, QString& pTrida,
                    QString& pNazev);
bool DA_GetLovUnKod(db::Database* pDb, qint64& pId, QString& pUnCislo, QString& pLq, QString& pObalSkup,
                    QString& pKlasifikace, QString& pTrida, QString& pNazev);

// (end of identifiers and look-ups)

// === Subject pickers ===========================================================
//
// A module lets the user pick one subject. The simple picker opens the plain subject
// list (TfrmSubL of the subject forms, installed by the program in
// DA_SubjektListHandler) filtered by what the caller knows (internal code, beginning
// of the name, IČO); when the filter leaves exactly one subject that subject is
// returned without showing the list. The record picker returns a TSubjekt; in the Olm
// program it uses the full subject look-up DA_GetLovSubOlm (with its parameter record
// TLovSubPar, below) instead.

// The plain subject list as the simple picker drives it. The form's data set is
// the list of SUBJEKT rows; the picker sets its statement, opens it and reads the
// chosen row from it.
class TDASubjektList {
  public:
    virtual ~TDASubjektList() = default;
    // The list's data set (setSubjekt), on the database given to Nastav.
    virtual db::DataSet& Subjekty() = 0;
    // Database of the data set; read-only (insert, edit and delete off); the internal-
    // code column (the first one) shown; the columns stretched to the window.
    virtual void Nastav(db::Database* pDb, bool pReadOnly, bool pInterKod) = 0;
    virtual void SetCaption(const QString& pCaption) = 0;
    // The check box "Filtrováno".
    virtual void SetFiltrovano(bool pTicked, bool pEnabled) = 0;
    // The statement with one "%1" for the condition, the condition ("where ...") and
    // its parameter values, so that "Filtrováno" switches between the two lists.
    virtual void SetFiltr(const QString& pQry, const QString& pWhere, const QVariantMap& pParams) = 0;
    // Colours the title of the column (0-based) and makes its field the find field
    // and its origin the find origin.
    virtual void SetFindColumn(int pColumn) = 0;
    // Shows the list modally; true when it closed with OK (the chosen row current).
    virtual bool ShowModal() = 0;
};
using TDASubjektListHandler = std::function<std::unique_ptr<TDASubjektList>()>;
// Installed by the program (TfrmSubL::Install); none: the pickers tell the user so.
extern TDASubjektListHandler DA_SubjektListHandler;

// The values of the chosen row that the simple picker returns.
struct TLovSubjektVysledek {
    qint64 IdSub = 0, IdSubSid = 0, IdSubNad = 0;
    QString KodInter, KodPro, TypSub, Pozn, Nazev1, Nazev2, Prijmeni, Jmeno, TitulP, TitulZ, Dic, Obcanka, Ulice,
        Obec, Psc, Nuts2, Nuts3, Nuts4, Nuts5, KodStat;
    qint32 Ico = 0;
    QString KodOkec, Rc1, Rc2, Zmenil;
    QDateTime DatZmen;
};

// The simple picker. pKodInter, pNazev1 and pIco filter on the way in (empty, empty
// and 0 or less: no filter) and are the chosen values on the way out; pVysledek gets
// every column of the chosen row. False when the database stays unconnected, the user
// cancels or the list is empty. Exceptions of the list are passed on after the
// default transaction is rolled back retaining its context.
bool DA_GetLovSubjekt(db::Database* pDb, bool pShowInterKod, qint64& pIdSub, bool pReadOnly, bool pAlwaysShow,
                      QString& pKodInter, QString& pNazev1, qint32& pIco, TLovSubjektVysledek& pVysledek);
bool DA_GetLovSubjektId(db::Database* pDb, bool pShowInterKod, qint64& pIdSub, bool pReadOnly, bool pAlwaysShow,
                        QString& pNazev1);
bool DA_GetLovSubjektUdaje(db::Database* pDb, bool pShowInterKod, qint64& pIdSub, bool pReadOnly,
                           bool pAlwaysShow, QString& pNuts5, QString& pPsc, QString& pObec, QString& pUlice,
                           QString& pNazev2, QString& pNazev1, QString& pKodPro, QString& pKodInter,
                           qint32& pIco);
// The record picker: on success the record holds the chosen subject. Raises the
// environment's error when no program code or user is set.
bool DA_GetLovSubjektRec(db::Database* pDb, TSubjekt& pSubjekt);

// (end of subject pickers)

// === Sessions, rights and subject parameters ===================================
//
// Rights fail closed: a prohibition test that cannot be made counts as a prohibition
// (the cause is logged).

void DA_SetSession(db::Database* pDb, const QString& pLogin, const QString& pKodProg, const QString& pPcNazev,
                   const QString& pWinUziv);
void DA_GetLogStav(db::Database* pDb, bool& pLog1, bool& pLog2, bool& pLog3, bool& pLog4);
void DA_GetSession(db::Database* pDb, QString& pLogin, QString& pKodProg, QString& pPcNazev, QString& pWinUziv,
                   bool& pLogStav);
QString DA_GetSessionLogin(db::Database* pDb);

using TStrArray = QStringList;
bool DA_MaZakaz(db::Database* pDb, const QString& pLogin, const QString& pKodPravo);
bool DA_MaZakazHodnota(db::Database* pDb, const QString& pLogin, const QString& pKodPravo, QString& pHodnota);
bool DA_MaZakazHodnoty(db::Database* pDb, const QString& pLogin, const QString& pKodPravo, TStrArray& pHodnoty);

QString DA_ReadSubParam(db::Database* pDb, qint64 pIdSub, const QString& pKodProg, const QString& pSekce,
                        const QString& pNazev, const QString& pDefault);
bool DA_WriteSubParam(db::Database* pDb, qint64 pIdSub, const QString& pKodProg, const QString& pSekce,
                      const QString& pNazev, const QString& pValue, bool pCommit, bool pLongText);

// (end of sessions and rights)

// === Subject look-up launcher =================================================
//
// DA_GetLovSubOlm finds the subject a form already knows something about (identifier,
// IČO, establishment code, name, address) in SUBJEKT without bothering the user, or
// opens the subject list (TfrmDASubL of the subject forms, behind the interface
// TDASubLForm; the program installs it in DA_SubLFormHandler) filtered and positioned
// accordingly, and returns the chosen subject or, in multi-select mode, subjects. A
// subject missing in the database can be searched for in the register database and
// inserted from there. Values of the filters reach the statements as parameters; the
// extra list condition is a text the calling program builds, never one the user typed.

// The chosen subjects of a multi-select look-up.
using TSubArray = QList<qint64>;

// Parameters of the full subject look-up.
struct TLovSubPar {
    bool LovSubFilter = false;      // the look-up opens with its filter switched on
    bool DunselFind = false;        // a missing subject may be searched for in the register
    QString UserLogin;              // the current user (marks and settings of the list)
    qint64 AktIdSub = 0;            // in: the subject to position on; out: the current one at OK
    bool HideColumnProvoz = false;  // hide the establishment column of the list
    TSubParam ParamInsSub;          // subject-card parameters for insert and change in the list

    // Booleans false, numbers 0, no login, the card's defaults without a database.
    void Init();
};

class TDASubLForm;

// Positions the list when it is shown: called with the form and its FLocateSubjekt;
// sets the form's FBylProvedenLocate when it positioned the list.
using TLocateProcedure = std::function<void(TDASubLForm& pForm, const TSubjekt& pSubjekt)>;

// What the look-ups use of the subject list form (TfrmDASubL of the subject forms,
// shown modally). The fields are set before the form is shown; the operations are the
// form's own.
class TDASubLForm {
  public:
    virtual ~TDASubLForm();

    QString fvUserLogin;             // parameter UZIV, owner of the marks, ZMENIL
    TSubParam fvParamInsSub;         // parameters the list hands to the subject card
    qint64 fvAktIdSub = 0;           // the caller's current subject (0 once the list deleted it)
    bool fvZakazAkce = false;        // insert, change, delete, copy and register search disabled
    bool fvReadOnly = false;         // insert, change and delete disabled
    bool fvHideColumnProvoz = false;
    bool fvHideColumnZarizeni = false;  // hide TYPZAR and POCZAR
    db::Database* fvDbDunsel = nullptr;  // the register database, may be none
    quint16 fvRok = 0;               // report year for the register's facility window
    QString fvIco;                   // what the register search looks for (8 digits or empty)
    QString fvNazev;
    TLocateProcedure FLocateProcedure;
    TSubjekt FLocateSubjekt;
    bool FBylProvedenLocate = false;

    // The listed subjects (statement replaced by the caller, parameter UZIV).
    virtual db::DataSet* LovDataSet() = 0;
    // Copies the whole record (texts and references included).
    void p_CopyParamsInsSub(const TSubParam& pZdroj, TSubParam& pCil) const { pCil = pZdroj; }
    // true: the box "Zobrazit skryté subjekty" from the stored setting; false: the box
    // stored. Errors are swallowed.
    virtual void p_LoadSave(bool pLoad) = 0;
    // Adjust the statement of the closed data set to the boxes of hand-over subjects
    // and of seats without an identifier.
    virtual void p_UpravSqlPodlePredavajici() = 0;
    virtual void p_UpravSqlPodleFiltruNaSidla() = 0;
    // Finds fvIco / fvNazev in the register and inserts it as a new seat; its ID, 0
    // when nothing was inserted (each reason reported by the form).
    virtual qint64 p_DunselFind() = 0;
    // Opens the subject card for ppIdSub (-1: new) with fvParamInsSub; true when saved
    // (ppIdSub then holds the saved subject).
    virtual bool p_OtevriSubjekty(qint64& ppIdSub, const QString& ppSubSidPro, bool vKopie,
                                  bool pPrednastavitIcz) = 0;
    // The box "Filtrováno": ticked and enabled.
    virtual void SetFiltr(bool pChecked, bool pEnabled) = 0;
    virtual void SetFiltrEnabled(bool pEnabled) = 0;
    // The box "Nezobrazovat sídla bez Identifikátoru".
    virtual void SetNeSidla(bool pChecked) = 0;
    // The invoice-address action shown and enabled.
    virtual void SetFaktAdr(bool pOn) = 0;
    virtual void SetMultiSelect(bool pMulti) = 0;
    // ID_SUB of the rows selected in the grid, in the order of the grid's selection.
    virtual TSubArray SelectedIds() const = 0;
    // Shows the form modally; true when it closed with OK.
    virtual bool ShowModal() = 0;
};

using TDASubLFormHandler = std::function<std::unique_ptr<TDASubLForm>()>;
// The program installs the subject list here (TfrmDASubL::Install).
extern TDASubLFormHandler DA_SubLFormHandler;

// The column list of the subject list with its joins (no WHERE): the subject, its
// record counts (SUB_POCZAZ), the mark of the user :UZIV (OZNAC) and its operating
// unit (ID_SKUP).
QString DA_SubLSelect();

// The full subject look-up; see the section head. Arguments: product database,
// register database (may be none), the known values in and the chosen subject out,
// the chosen identifiers (multi-select), list only (no direct search), parameters,
// multi-select, read-only, extra list condition (a text beginning without AND, built
// by the program), invoice-address action, no actions, filter locked, hide seats
// without IČZ/IČP, list every subject when the filter finds no value to filter by.
bool DA_GetLovSubOlm(db::Database* pDb, db::Database* pDbDunsel, TSubjekt& pSubjekt, TSubArray& pIds,
                     bool pOnlyLov, TLovSubPar& pPar, bool pMulti, bool pReadOnly, const QString& pWhere,
                     bool pFaktAdr, bool pZakazAkce, bool pFiltrZakazan, bool pSkrytSidla, bool pVsechny);
// The subject look-up of the subject forms: DA_GetLovSubOlm with the direct search,
// the extra condition empty and the actions, filter and seats left as they are.
bool DA_GetLovSubEvi(db::Database* pDb, db::Database* pDbDunsel, TSubjekt& pSubjekt, TSubArray& pIds,
                     TLovSubPar& pPar, bool pMulti, bool pFaktAdr);

// (end of subject look-up launcher)

}  // namespace DAdbtlm
