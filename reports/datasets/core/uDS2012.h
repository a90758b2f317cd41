// uDS2012: the data-standard core - recognition of a report file.
//
// TDS2012 is the base of the readers, importers and exporters of the state annual
// waste report. What is here: which form and year a report file holds.
#pragma once

#include <QDate>
#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "uCteckaTypy.h"
#include "TransactionGuard.h"
#include "uDAKodyNakl.h"
#include "uDS2012Odpady.h"
#include "uDS2012Typ.h"
#include "uDS2012Zaznamy.h"
#include "uDSXml.h"

class TfrmXmlHlavicka2012;
struct TProvozniCelek;
class TDbTlmZujCache;
class TOdlozeneBilance;
struct TDSSeznamySouboru;
class QDomNode;
namespace db {
class TransactionGuard;
}

// Callbacks of an import or an export.
using TSetProgressEvent = std::function<void(int pValue)>;
using TSetProgressCaption = std::function<void(const QString& pCaption)>;
using TLogProcedure = std::function<void(const QString& pUdalost)>;
// The waste is (or was made) a permitted waste of the subject; pIdUpres receives the
// identifier of its detail (upřesnění).
using TJePovolenyOdpad = std::function<bool(db::Database* pDb, qint64 pIdSub, const QString& pKodOdp,
                                            const QString& pKtg, const QString& pUpres, qint64& pIdUpres,
                                            bool pDopln)>;
// Prepares the wastes of an export into a table and names it.
using TPripravaOdpaduProExport = std::function<void(
    db::Database* pDb, qint16 pRok, const QString& pRozsahSubjektu, const QString& pUserLogin,
    bool pRozpocitatVraky, bool pVyrovantBilanci, bool pVyrovantBilanciAbc, qint64 pSlucovatDoSubjektuId,
    qint64 pIdOhlasovatel, bool pZaProvozniCelek, bool pSloucitPartneryPodPc, QString& pTableName,
    bool pExportProTisk, bool pZachovatDatum)>;

// Year of the data standard of the last recognised report (or of the running export).
extern qint16 gRokDS;
// The "version" attribute of the last recognised report.
extern QString gVerzeDS;
// How many elements of each list (pCesty: children of a section below the root, as
// "sekce2/odpadSeq", "sekce2/partnerSeq") the report file pSoubor has, into pPocty, as the
// last recognition (GetHlaseniType) counted them while it read the file: true only when
// that was this file, unchanged since (its size and time of change). An import of the
// file just recognised then needs no pass of its own to count them.
bool DS2012_SeznamyRozpoznaneho(const QString& pSoubor, const QStringList& pCesty, QList<int>& pPocty);

// Sets the flag for the scope, clears it when the scope ends (also on an error).
struct TPriznak {
    explicit TPriznak(bool& p) : b(p) { b = true; }
    ~TPriznak() { b = false; }
    TPriznak(const TPriznak&) = delete;
    TPriznak& operator=(const TPriznak&) = delete;
    bool& b;
};

class TDS2012 {
  public:
    // A nil database is allowed (readers create objects without one). Creates the
    // working tables anew; at most one object exists at a time.
    TDS2012(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
            TLogProcedure pLogProcedure);
    virtual ~TDS2012();
    TDS2012(const TDS2012&) = delete;
    TDS2012& operator=(const TDS2012&) = delete;

    // --- Virtual operations ---------------------------------------------------
    virtual void p_ExportujPartnera(const TDS2012XsdPartner& pPartner);
    virtual TfrmXmlHlavicka2012* NaplnXmlHlavicku() = 0;
    // Base: checks the file ("Není nastaven importní soubor!", "Soubor '%s'
    // nenalezen!"), true.
    virtual bool ImportData(db::Database* pDb, TJePovolenyOdpad pJePovolenyOdpad);
    // Base: stores scope, year (gRokDS) and callback; false.
    virtual bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                            TPripravaOdpaduProExport pOnPripravOdpady);
    virtual TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) = 0;
    virtual void GetVersionRevision(QString& pVersion, QString& pRevision);
    virtual int GetRokHlaseni() = 0;
    virtual bool Import2Object() = 0;
    // After Import2Object, before anything is stored: refuses a report whose quantities,
    // counts or year are no such values (DS_KontrolujCisla). Base: nothing to check.
    virtual void KontrolujCislaImportu() const {}
    // Base: reads the user setting "SidloDoProvozu" of section "IMPORT" for the main
    // program database; true.
    virtual bool Import2MemTable(TDS2012Subjekt& Ohlasovatel);

    // --- Properties -----------------------------------------------------------
    QString XmlFile() const { return FXmlFile; }
    void SetXmlFile(const QString& pXmlFile) { FXmlFile = pXmlFile; }
    db::Database* Db() const { return FDb; }
    // The kind becomes unknown; a connection is stored with its kind, nil keeps the
    // stored one.
    void SetDb(db::Database* pDb);
    int DbType() const { return FDbType; }
    db::Database* DbDunsel() const { return FDbDunsel; }
    void DbDunselSet(db::Database* pDb);
    bool DunselAvailable() const { return FDunselAvailable; }
    TDS2012DbSession dbSession() const { return FdbSession; }
    TSetProgressEvent OnNastavPoziciProgressBaru;
    TSetProgressEvent OnNastavMaximumProgressBaru;
    TSetProgressCaption OnNastavPopisProgressBaru;
    QString DoplneneHlaseniCislo;
    qint16 TypEvi = -1;
    bool HromadnyImport = false;
    TDAKodyNakl& KodyNakl() { return *FKodyNakl; }
    TDbTlmZujCache& ZujCache() { return *FZujCache; }
    bool SidloDoProvozu() const { return FSidloDoProvozu; }

    // --- Class operations -----------------------------------------------------
    // A new object of the class that handles the file, or nil; the caller owns it.
    // pProImport as GetHlaseniType's.
    static std::unique_ptr<TDS2012> GetStandard(const QString& pXmlFile, bool pProImport = true);
    // The name of the class for a form and its edition year ("TDS2015_do"); empty for
    // the forms no class reads.
    static QString GetStandardTrida(TDS2012HlaseniType pTyp, int pRok);
    // Identification of the reporter's establishment and the reported year; all empty
    // (year 0) when the file has no class or does not load.
    static void GetKodZujProvozRok(const QString& pXmlFile, QString& pKod, QString& pZuj, QString& pProvoz,
                                   int& pRok);
    static void GetKodZujProvoz(const QString& pXmlFile, QString& pKod, QString& pZuj, QString& pProvoz);
    // A report of the data-standard year may be imported into the period year (65535:
    // any; 1990 or less: the current year; facility reports one year back).
    static bool ImportPovolen(quint16 pRokDS, quint16 pObdobiRok, TDS2012HlaseniType pTypHlaseni);
    // Preview of a report before its import (read-only header dialog, "Import" /
    // "Storno"): true when confirmed and the report may be imported into the period
    // year; otherwise the reader is offered. Failures are shown as a warning: false.
    static bool ZobrazXmlHlavicku(const QString& pFileName, qint16 pObdobiRok);
    // Offers the report reader for a file that cannot be imported.
    static void StareHlaseniZobrazitCteckou(const QString& pFileName);

    // --- Object operations ----------------------------------------------------
    // Information about the report the object holds (after an export): true unless
    // closed through "Upravit údaje o hlášení"; pHlaseniVyplnil gets the values shown.
    bool ZobrazXmlHlavicku();
    bool ZobrazXmlHlavicku(THlaseniVyplnil& pHlaseniVyplnil);
    // The document head of an exported report of the form pFormular ("F_ODP_PROD"):
    // version and revision, the schema location and the meta information.
    void p_ZapisHlavickuDokumentu(const TDSXml& pKoren, const QString& pFormular);
    void p_NastavProgress(const QString& pText, int pPozice);
    void p_NastavProgressMaximum(int pMax);
    void p_NastavProgressPozici(int pPozice);
    void p_Log(const QString& pUdalost);
    // The session record into a main program database (P_SET_SESSION); other kinds:
    // nothing.
    void p_ZapisDbSession(db::Database* pDb);
    // Names the export file "<program folder>/f_odp_<form>_<yyyymmdd_hhnnss>.xml" when
    // none is set; raises for a type that is not exported.
    void p_GetExportniSoubor(TDS2012HlaseniType pTyp);
    QString p_GetUserAgent() const;
    // The product version of "olm8.exe" beside the program, else "8.x".
    QString p_GetAgentVersion() const;
    // The node exists, has children and one child element is named pNazev (any case).
    static bool p_ObsahujeElement(const QDomNode& pUzel, const QString& pNazev);

    // --- Value conversions (uDS2012Prevody.cpp) --------------------------------
    // Day 0 of the dates read from reports: 30 December 1899.
    static QDate NulovyDatum();
    // A database value as XML text: integers in digits, Booleans "1" for 1, floats
    // rounded to pDesetinna (> 0) then "%g" with ".", dates "yyyy-mm-dd" (empty before
    // 1900); NULL gives pDefault.
    static QString p_VariantToXmlText(const QVariant& pHodnota, db::FieldType pTyp, const QString& pDefault,
                                      int pDesetinna);
    static QString p_FloatFieldToXmlText(const QVariant& pHodnota, const QString& pDefault, int pDesetinna);
    static QString p_FloatToXmlText(double pHodnota);      // "%0.6f" with "."
    static QString p_DateToXmlText(const QDate& pDatum);   // empty before 1900-01-01
    static QString p_BoolToXmlText(bool pHodnota);
    // "yyyy-mm-dd" as a date; NulovyDatum() when a part is no number or the date does
    // not exist.
    static QDate XmlTextToDate(const QString& pText);
    static QString FormatXmlDate(const QString& pText);
    static QString p_KategorieZXml(const QString& pKategorie);
    static QString p_UpresneniZXml(const QString& pText);
    static QString p_DesetinnaTecka(const QString& pText);
    static QString p_DesetinnaCarka(const QString& pText);
    static QString p_NahraditText(const QString& pText, const QString& pStara, const QString& pNova);
    static QString p_HodnotaNeboVychozi(const QString& pHodnota, const QString& pNazev, const QString& pDefault);
    // The parameter takes the text only when it is not empty.
    static void SetValueIfNotEmpty(db::Query& pParam, const QString& pNazev, const QString& pHodnota);
    // The field of the current (editing) row takes the text converted to its type;
    // for float and currency fields "." counts as the decimal separator as well.
    static void SetValueIfNotEmpty(db::DataSet& pDataSet, const QString& pPole, const QString& pHodnota,
                                   db::FieldType pTyp);
    // "O", "N", or "O_N" / "N_O" when the catalogue says otherwise than the report.
    QString p_KategorieDoXml(const QString& pKodOdp, const QString& pKtg);
    QString p_GetUpresneni(const QString& pKodOdp, const QString& pNazevOdp, const QString& pUpresneni);

    // --- Code-book look-ups -----------------------------------------------------
    QString p_GetNazevStatu(const QString& pKodStatu);
    QString p_GetKatastrDleZuj(const QString& pZuj);
    QString p_ZnackaVrakuKod(const QString& pNazev);
    QString p_ZnackaVrakuNazev(const QString& pKod);
    QString p_ZujNazevDleKodu(db::Database* pDb, const QString& pZuj, const QString& pDefault);
    void p_GetZujKodANazev(const QString& pKod1, const QString& pNazev1, const QString& pKod2,
                           const QString& pNazev2, const QString& pDefault, QString& pKod, QString& pNazev);
    bool p_NactiSidloDleIco(qint32 pIco, TSubjekt& pSubjekt);
    QString p_GetPidHlaseni(bool pSkupina, qint64 pId);
    void p_UlozOsvedceniPovoleni(db::Database* pDb, const QString& pKodOdp, const QString& pOsvedceni,
                                 qint64 pIdUpres, const QString& pKtg, qint64 pIdSub);

    // --- Identification and kinds ---------------------------------------------
    static void p_GetIdentifikaceSubjektu(const TSubjekt& pSubjekt, QString& pKod, QString& pZuj,
                                          QString& pProvoz);
    static TDSFirTypDbtlm p_TypSubNaFirTyp(const QString& pTypSub);
    static int p_FirTypDleTypSub(const QString& pTypSub);
    static bool p_ShodneUdaje(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                              const QString& b1, const QString& b2, const QString& b3, const QString& b4);
    qint64 p_NovyIdSubjektu();

    // --- Subjects and addresses (uDS2012Subjekty.cpp) --------------------------
    // The destination reset, then the fields from uIdSub to uOznEvid copied (not the
    // document type, contacts, facility identifiers and later fields).
    static void CopySubjekt(const TSubjekt& SourceSubjekt, TSubjekt& DestinationSubjekt);
    static QString p_FiltrujZnaky(const QString& pText);  // the digits 0-9 only
    // "street popisné/domovní/orientační" of the non-empty numbers.
    static void p_PripojCislaKUlici(QString& pUlice, const QString& pCisloDomovni, const QString& pCisloPopisne,
                                    const QString& pCisloOrientacni);
    // Municipality name, ORP and region of a ZÚJ through the query (on the program
    // database); all empty for an unknown code.
    static void GetZujAndOrp(db::Query& pQry, const QString& pZujKod, TDS2012ZujOrpKraj& pZujOrpKraj);
    TDS2012ZujOrpKraj p_GetZujOrpKraj(const QString& pZujKod);
    static TDS2012Ulice ParserUlice(const QString& UliceCisloPopisneOrientacni, bool pSubjektMaIcz);
    // The condition on the waste records of an export scope, written as SQL text for
    // the caller's preparation (the identifier in decimal, the login as a literal).
    static QString GetRozsahSubjektuSql(TDS2012OmezeniSubjektu pRozsahSubjektu, qint64 pIdSub,
                                        const QString& pUserName, const QString& pPrefix);
    static void UrciIczIcpNaHlaseni(const TProvozniCelek& pPc, QString& pIcz, QString& pIcp, QString& pIcs,
                                    QString& pIcob);
    static void UrciIczIcpNaHlaseni(const TSubjekt& pSubjekt, QString& pIcz, QString& pIcp, QString& pIcs,
                                    QString& pIcob, bool pHlaseniVraky, bool pHlaseniElektro);
    bool p_UvestPartnera(const TOdpadyPracovniSubjekt& Partner, const TOdpadyPracovniSubjekt& Evident,
                         const QString& pKodNakl);
    // Completes a seat from the register by its IČO (placeholders "Sídlo firmy" when
    // the register lacks it); true when the register was asked.
    bool p_DoplnSubjektDleDunsel(TSubjekt& pSubjekt);
    static QString p_TypSubjektuDleFormy(const QString& pForma);
    static bool p_NactiDunselSubjektQry(const QString& pIco, db::Query& pQry, TDunselSubjekt& pDunsel);
    bool p_NactiDunselSubjekt(const QString& pIco, TDunselSubjekt& pDunsel);

    // --- Reporter and partner records (uDS2012Partneri.cpp) --------------------
    void p_VyplnXsdAdresaCr(TDS2012XsdAdresaCr& pAdresa, const QString& pZujKod, const QString& pZujNazev,
                            const QString& pUlice, const QString& pCisloDomovni, const QString& pCisloOrientacni,
                            const QString& pCisloPopisne, const QString& pObec, const QString& pPsc,
                            const QString& pKrajNazev, const QString& pKrajKod, const QString& pOkresNazev,
                            const QString& pOkresKod);
    void p_VyplnAdresuPartnera(TDS2012XsdAdresaCr& pAdresa, const QString& pZujKod, const QString& pUliceUplna,
                               const QString& pUlice, const QString& pCisloPopisne, const QString& pCisloOrientacni,
                               const QString& pObec, const QString& pPsc);
    static void p_ClearXsdSubjekt(TDS2012XsdSubjekt& pSubjekt);
    // The reporter's kind, identifiers and names from the "spolecnostVyber" element
    // of a report: a kind flagged when its identifier is given, or with pDruhDleVetve
    // when its element has child elements.
    static void p_NactiVyberSubjektu(const TDSXml& pVyber, TDS2012XsdSubjekt& pHodnoty, bool pDruhDleVetve = false);
    // The values as given, the four establishment identifiers trimmed.
    static void p_VyplnXsdSubjekt(TDS2012XsdSubjekt& pSubjekt, const TDS2012XsdSubjekt& pHodnoty);
    // The reporter from the values read from a report, filled as p_VyplnXsdSubjekt
    // fills it; as seat (subSidlo) without the establishment identifiers.
    TSubjekt p_SubjektOhlasovatele(const TDS2012XsdSubjekt& pHodnoty, TDS2012SubjektSidloProvoz pSidloProvoz);
    static void p_ClearXsdSubjektZarSkl(TDS2012XsdSubjektZarSkl& pSubjekt);
    static void p_VyplnXsdSubjektZarSkl(TDS2012XsdSubjektZarSkl& pSubjekt, const TDS2012XsdSubjektZarSkl& pHodnoty);
    // The groups of the flags set (a subject without IČO and country is Czech; a
    // foreign state named from the code-book when the database has it).
    void p_VyplnXsdPartner(TDS2012XsdPartner& pPartner, const TDS2012XsdPartner& pHodnoty);
    // One partner element of a report as a subject with that index.
    TDS2012Subjekt GetSubjektFromPartner(const TDSXml& pPartner, qint64 pPartnerIndex);
    // The reporter as a subject with the next working identifier.
    TSubjekt p_XsdSubjektDoSubjektu(const TDS2012XsdSubjekt& pXsd);
    TDS2012Subjekt p_XsdPartnerDoSubjektu(const TDS2012XsdPartner& pXsd);
    // Raises "Nelze importovat data ohlašovatele s nevyplněným IČO!" without an IČO.
    static TSubjekt p_XsdSubjektZarSklDoSubjektu(const TDS2012XsdSubjektZarSkl& pXsd);

    // --- Storing an import (uDS2012Ukladani.cpp) -------------------------------
    // Enters a subject into memSub (one row per distinct subject; merged partner
    // indexes into memPartIdxImp); false after its box for a forbidden duplicate.
    bool p_ImportSubjektu(TDS2012Subjekt& pSubjekt);
    // With pSparovat the line is entered paired with its partner as p_PriradPartneryOdpadu
    // pairs it (pPartner nil: the line's own reporter, its partner index 0), so that no
    // second step edits each line (and its place in the table's indexes) again.
    // pRadek (when given) receives the line's values as the table keeps them: its
    // "platny" is false when the table took the line otherwise than in one step (an order,
    // a filter or handlers of its own), so that only the table itself tells them.
    struct TRadekOdpadu;
    bool p_ImportOdpadu(TDS2012MemTable* pTabulka, const TDS2012Odpad& pOdpad, const TDS2012Subjekt& pOhlasovatel,
                        bool pSparovat = false, const TPartner* pPartner = nullptr, TRadekOdpadu* pRadek = nullptr);
    // The working subjects into SUBJEKT or FIRMA, seats first.
    bool p_UlozSidlaAProvozovny(db::Database* pImportDatabase);
    // One subject (with its seat first when it is an establishment).
    bool p_UlozSubjektDoDb(db::Database* pImportDatabase, TSubjekt pSubjekt);
    // The working wastes into ODPEVI or ODPAD.
    bool p_UlozOdpadyDoDb(db::Database* pImportDatabase, TJePovolenyOdpad pJePovolenyOdpad);
    // The same for the lines of an import that come in parts: memOdp holds one part at a
    // time, each stored by Uloz through the one prepared statement, in its order, and
    // emptied by the caller for the next one. The progress counts on over the parts (of
    // pRadku lines in all). Raises "Nepodporovaný typ databáze! Nelze přihrát odpady."
    // for a database of another layout; Uloz gives false after the box of a line the
    // database refused. Nothing is committed: the import that runs ends the transaction,
    // so that a part that fails rolls back the parts stored before it.
    //
    //     TDS2012::TUkladaniOdpadu ukladani(ds, db, povoleny, radku);
    //     while (/* memOdp holds the next part */)
    //         if (!ukladani.Uloz()) return false;
    class TUkladaniOdpadu {
      public:
        TUkladaniOdpadu(TDS2012& pDs, db::Database* pImportDatabase, TJePovolenyOdpad pJePovolenyOdpad, int pRadku);
        ~TUkladaniOdpadu();
        TUkladaniOdpadu(const TUkladaniOdpadu&) = delete;
        TUkladaniOdpadu& operator=(const TUkladaniOdpadu&) = delete;
        bool Uloz();
        // The same for the lines memOdp holds as p_ImportOdpadu entered them (pRadky in the
        // table's order, each "platny"): stored from these values, the table not read again.
        bool Uloz(const std::vector<TRadekOdpadu>& pRadky);
        // Refuses in Czech, before any part is stored, the working numbers pOd to pPo
        // (inclusive) that the lines of all parts take, when the database holds a waste
        // row under any of them (Uloz checks only the part it stores).
        void OdmitniObsazenaCisla(qint64 pOd, qint64 pPo);

      private:
        struct TStav;
        std::unique_ptr<TStav> d;
        // One line through the prepared insert; false after the box of a refused line.
        // pIdentifikace (when given) reads the line's identifications for that box.
        bool UlozRadek(const TRadekOdpadu& pRadek, void (*pIdentifikace)(TStav&, TRadekOdpadu&) = nullptr);
        static void nactiIdentifikace(TStav& s, TRadekOdpadu& r);
        // The lines pOd to pOd + kBlok - 1 of pRadky through one statement of the main layout;
        // when the database refuses it, one by one (false after the box of the refused line).
        bool UlozBlok(const std::vector<TRadekOdpadu>& pRadky, size_t pOd);
        static std::array<QVariant, 15> hodnotyOdpevi(const TStav& s, const TRadekOdpadu& r, qint64 pIdUpres);
        static QString upresneni(const TRadekOdpadu& r);

      public:
        // The lines of one statement (the main layout, no permission checked line by line).
        static constexpr size_t kBlok = 16;
        // How many lines went to the database by such statements in this process.
        static qint64 RadkuVBlocich();
    };

    // A waste line's values as memOdp keeps them (its texts cut to their fields' lengths),
    // for storing the line without reading the table back.
    struct TRadekOdpadu {
        bool platny = false;
        qint64 idOdp = 0, idSub = 0, idSubP = 0;
        double mnPlus = 0, mnMinus = 0;
        QString kodOdp, ktg, kodNakl, upres, znackaAuta, vrakPocet, vrakDruh, elSkupina, osvedceni;
        QString evidKod, evidZuj, evidPro, partKod, partZuj, partPro;
    };

    // --- Checks of the working tables (uDS2012Kontroly.cpp) --------------------
    // Seats the register knows take its data; false without a register.
    bool p_KontrolaSubjektuDleDunsel();
    // Every establishment gets its seat (from the table, the register, or a new one
    // named after it); false after the error box of an establishment without IČO.
    bool p_KontrolaSidelSubjektu();
    // Raises when a subject has no ZÚJ.
    bool p_KontrolaVyplneniZuj();
    // Every waste line gets its partner; raises "Nebyl nalezen partner s indexem %d!".
    bool p_KontrolaPartneruOdpadu(TDS2012MemTable* pSub, TDS2012MemTable* pOdp, TDS2012MemTable* pPartIdx);
    // Its two steps, for lines that come in parts: the partners of the working subjects
    // by their partner index (once for all parts), and the lines of pOdp paired with them
    // (pPrubeh: with the check's own progress). The partner of an index: the one of a
    // subject, else of the index it was merged into (pPartIdx); nil when there is none.
    static QHash<qint64, TPartner> p_PartneriPodleIndexu(TDS2012MemTable* pSub);
    static const TPartner* p_PartnerIndexu(const QHash<qint64, TPartner>& pPartneri, qint64 pIndex,
                                           TDS2012MemTable* pPartIdx);
    void p_PriradPartneryOdpadu(TDS2012MemTable* pOdp, const QHash<qint64, TPartner>& pPartneri,
                                TDS2012MemTable* pPartIdx, bool pPrubeh);

    // --- Report parameters (uDS2012Parametry.cpp) ------------------------------
    // Texts empty and the flags false; the hand-in date and the nil and facility
    // flags stay.
    static void SubParams_Init(TDS2012SubParams& pSubParams);
    static void SubParams_Copy(const TDS2012SubParams& SrcSubParams, TDS2012SubParams& DstSubParams);
    // The parameters of a subject (or of the operating unit of the export).
    void SubParams_GetFromDb(db::Database* pExportDatabase, const TSubjekt& pSubjekt, const TProvozniCelek& pPC,
                             TDS2012SubParams& ppSubPar, bool pForceSubjekt);
    // The parameters of an imported subject into SUB_PARAMS (main databases only);
    // raises "Nepodařilo se zjistit sídlo subjektu!" when the seat cannot be read.
    void SubParams_SaveToDb(db::Database* pImportDatabase, qint64 pIdSub, const TDS2012SubParams& pSubPar);

    // --- Wastes of an export and the district check (uDS2012Odpady.cpp) --------
    // The row's certificate goes into the report: an opening balance ("A00") of a
    // waste catalogued hazardous but reported other; pNovyFormat for "1234/2016/O".
    bool p_OsvedceniOdpadu(const TOdpadyPracovni& pOdpad, bool& pNovyFormat);
    // The municipal edition on a main database: a reporter of another ORP than the
    // user's asks whether to go on.
    bool p_KontrolaOrp(const TDS2012Subjekt& pOhlasovatel);

    // --- The partner list of an export (production/uDSPartneri.cpp) ------------
    // Hands the wastes of the export scope to the caller's preparation event
    // (FOnPripravOdpady), which names the table it filled (FTabulkaPripravyOdpadu);
    // without an event nothing is prepared and the name stays.
    void p_PripravOdpadyProExport(qint16 pRok, bool pRozpocitatVraky, qint64 pIdSub);
    // The export partner index of the partner (memPartIdxExp, one number per distinct
    // partner, from 1); false only when the table does not exist.
    bool p_IndexPartneraExportu(const TOdpadyPracovniSubjekt& pPartner, qint64& pIndex);
    // The "partnerIndex" of the balance line pBilance of an exported waste line, when
    // the line names its partner (p_UvestPartnera) and the partner has an index.
    void p_ZapisIndexPartnera(const TDSXml& pBilance, const TOdpadyPracovni& pOdpad);
    // The same index for a line written as text: true when the line has one.
    bool p_IndexPartneraRadku(const TOdpadyPracovni& pOdpad, qint64& pIndex);
    // One partner record per row of memPartIdxExp, in the order of the indexes, each
    // handed to p_ExportujPartnera.
    void p_ExportujPartnery();
    // The partner record of one export partner row (the stored subject, or the
    // operating unit it belongs to).
    TDS2012XsdPartner p_PartnerExportu(qint64 pPartnerIndex, const QString& pTypSub, const QString& pIco,
                                       const QString& pNuts5, const QString& pKodPro, const QString& pKodStat,
                                       const QString& pIdentBezIc, const QString& pIcz, const QString& pIcp,
                                       const QString& pIcs, const QString& pIcob, const QString& pInterniIcp);
    // Writes the partner record as the child of a report's partner element.
    void p_XsdPartnerDoXml(const TDS2012XsdPartner& pPartner, const TDSXml& pElement);
    // The same elements written as text into the open element of the list pSeznam.
    void p_XsdPartnerDoXml(const TDS2012XsdPartner& pPartner, TDSXmlSeznam& pSeznam);
    // The name of the prepared waste table, checked as an identifier (raises the data
    // layer's "Neplatný identifikátor ..." for any other text).
    QString p_TabulkaPripravyOdpaduSql() const;
    QString TabulkaPripravyOdpadu() const { return FTabulkaPripravyOdpadu; }

    // --- Section 1 of an export, shared by the forms (production/uDSOhlasovatel.cpp)
    // An "adresaCr" element: zujKod (0 when no number), zujNazev (the code-book name,
    // else the municipality), psc (only when not empty, unless pPscVzdy), then ulice,
    // cisloPopisne and cisloOrientacni of the split street line, each when not empty.
    void p_ZapisAdresuCr(const TDSXml& pAdresa, const QString& pZuj, const QString& pObec, const QString& pPsc,
                         const QString& pUlice, bool pMaIcz, bool pPscVzdy = false);
    // The "hlaseniVyplnil" element from the report parameters (names, contacts with
    // the prefix "00420" by default, today's date).
    void p_ZapisHlaseniVyplnil(const TDSXml& pVyplnil, const TDS2012SubParams& pParams);
    // The names and contacts of a "hlaseniVyplnil" element into the report parameters.
    static void p_CtiHlaseniVyplnil(const TDSXml& pVyplnil, TDS2012SubParams& pParams);

  protected:
    // The look-ups of one export run: while the guard lives, the catalogue rows that
    // p_GetUpresneni, p_KategorieDoXml and p_OsvedceniOdpadu read come from one
    // prepared statement, each code asked once. The exports hold it from their start
    // to their end, so that every run reads the catalogue afresh.
    class TBehExportu {
      public:
        explicit TBehExportu(TDS2012& pDs);
        ~TBehExportu();
        TBehExportu(const TBehExportu&) = delete;
        TBehExportu& operator=(const TBehExportu&) = delete;

      private:
        TDS2012& ds;
    };

    // Long loops call it with the number of rows done: every 1000th row lets the user
    // interface process its pending events.
    static void p_ZpracujUdalostiPoRadku(int pHotovo);

    // An import runs in one transaction (the target's default one): the commits that
    // steps make on their own wait for its end while FVImportu is set.
    bool FVImportu = false;
    // Loaded for what section 1 tells (the header dialog, the reporter's codes): a form
    // may leave its long lists out of the document (the production form does).
    bool FJenSekce1 = false;
    // Commits the default transaction keeping it open, unless an import runs.
    void commitUvnitrImportu(db::Database* pDb);
    // The same ending for a step's guard: outside an import it commits retaining.
    void commitUvnitrImportu(db::TransactionGuard& pGuard);
    // Writing the session commits the default transaction (keeping it open), so inside an
    // import it is written once, at the import's start (FRelaceVImportu set after that).
    bool FRelaceVImportu = false;
    // The frame of an import in one transaction of pImportDatabase (the default one):
    // false while an import runs; "Není nastaven XML soubor!" without a file; pKroky run
    // with FVImportu set, committed when they end, rolled back when they raise (the error
    // goes on). True.
    bool p_VJedneTransakci(db::Database* pImportDatabase, const std::function<void()>& pKroky);
    // An import in that frame: the session written first, while the transaction holds no
    // change (writing it commits), then Import2Object and pImport2Db, each raising its
    // error when it fails.
    bool p_ImportVJedneTransakci(db::Database* pImportDatabase, const std::function<bool()>& pImport2Db);
    // An import through the working tables in that frame: Import2Object, Import2MemTable
    // and pImport2Db with the reporter read, each raising its error when it fails.
    bool p_ImportPresPracovniTabulky(db::Database* pImportDatabase,
                                     const std::function<bool(TDS2012Subjekt&)>& pImport2Db);
    // --- An import that reads its lists from the file (uDS2012Odlozene.cpp) ---------
    // The forms that store balance lines read the lists of section 2 from the file one
    // element at a time while their ImportData runs (uDSSeznamySouboru): the document
    // holds the rest. The lines are kept apart (TOdlozeneBilance, a work file) until the
    // subjects are stored, and in memory only the partners they name; then they are stored
    // a part at a time, so that neither the document nor the working table ever holds the
    // whole report.
    //
    //     bool ImportData(...) { return p_ImportSeznamuZeSouboru(db, [&](auto& o) { return Import2Db(...); }); }
    //     // Import2MemTable: p_ZacniOdkladatBilance(2); … p_OdlozBilanci(seznam, radek) …;
    //     //                  after the checks of the subjects p_KontrolaOdkazuPartneru()
    //     // Import2Db: DS_UlozPracovniTabulky(…, [&] { return p_UlozOdlozeneBilance(…); })
    //
    // Set while such an import runs (FSeznamyZeSouboru), and when the file is read once
    // (its lists counted by the recognition just before: FJedenPruchod).
    bool FSeznamyZeSouboru = false;
    bool FJedenPruchod = false;
    // pImport with FSeznamyZeSouboru set; the kept lines go with the import, stored or not
    // (pUklid clears what the form kept of its own; a call refused while an import runs
    // leaves them to it).
    bool p_ZeSouboru(const std::function<bool()>& pImport, const std::function<void()>& pUklid = {});
    // p_ImportPresPracovniTabulky so.
    bool p_ImportSeznamuZeSouboru(db::Database* pImportDatabase,
                                  const std::function<bool(TDS2012Subjekt&)>& pImport2Db);
    // Before the walk of the lists: pSeznamu kept lists of lines (one per waste list of the
    // form, stored in their order), none noted partner.
    void p_ZacniOdkladatBilance(int pSeznamu);
    // A line of the waste list pSeznam kept apart, its partner noted.
    void p_OdlozBilanci(int pSeznam, const TDS2012Odpad& pRadek);
    // The partner index of a line kept apart (p_OdkazyPartneru).
    void p_PoznamenejPartnera(qint64 pIndex);
    // The partner indexes the kept lines name, in the order they were first named.
    const std::vector<qint64>& p_OdkazyPartneru() const { return FOdkazyPartneru; }
    // Every partner the kept lines name is among the working subjects, as the check of
    // the lines in the table requires (p_KontrolaPartneruOdpadu): raises "Nebyl nalezen
    // partner s indexem …!" for the first line's partner that is not, with the path of
    // the element that names it in the file of pSeznamy's lists.
    void p_KontrolaOdkazuPartneru(const TDSSeznamySouboru& pSeznamy);
    // The path of the first line's element that names the partner pIndex, for the refusal
    // of an index no partner carries: while the lists are read from the file (and pSeznamy
    // names them) from a walk of the file's lists, else from the document; empty when it
    // cannot be found.
    QString p_MistoOdkazuNaPartnera(qint64 pIndex, const TDSSeznamySouboru* pSeznamy) const;
    // The root of the loaded report for the paths of the refusals; base: none (a form
    // that holds its document gives it).
    virtual QDomElement p_KorenImportu() const { return {}; }
    // The kept lines into the database (after the subjects), in parts of RadkuVCasti: each
    // part taken into the working table, paired with its partners and stored through the
    // one prepared statement before the next is taken. False after the box of a line the
    // database refused.
    bool p_UlozOdlozeneBilance(db::Database* pImportDatabase, const TDS2012Subjekt& pOhlasovatel,
                               TJePovolenyOdpad pJePovolenyOdpad);
    std::vector<std::unique_ptr<TOdlozeneBilance>> FOdlozeneBilance;
    std::vector<qint64> FOdkazyPartneru;
    QSet<qint64> FOdkazy;

  public:
    // The most balance lines an import from the file holds before it stores them (tests
    // lower it).
    static inline int RadkuVCasti = 4096;

  protected:
    // One row of SUB_PARAMS (nothing for an empty value).
    static void p_UlozSubParam(db::Transaction* pTr, const QString& pNazev, bool pMemo, const QString& pHodnota,
                               const QString& pSekce, qint64 pId);

    int FPartnerIcoPostfixCounter = 0;
    // The field indexes p_ImportOdpadu and p_ImportSubjektu write, for the table they belong to.
    const TDS2012MemTable* FPoleOdpaduTabulka = nullptr;
    std::vector<int> FPoleOdpadu;
    const TDS2012MemTable* FPoleSubjektuTabulka = nullptr;
    std::vector<int> FPoleSubjektu;
    // The reporter's identification p_ImportOdpadu gave the last line, with the values of
    // the subject it was made of (the lines of a report share their reporter).
    struct TIdentifikaceOdpadu {
        bool platna = false;
        QString typ, nuts5, obcanka, kodStat, identifikator, kodPro;
        qint32 ico = 0;
        QString kod, zuj, pro;
    } FIdentifikaceOdpadu;
    std::unique_ptr<TDAKodyNakl> FKodyNakl;
    QString FXmlFile;
    TDS2012DbSession FdbSession;
    db::Database* FDb = nullptr;
    int FDbType = 0;
    db::Database* FDbDunsel = nullptr;
    bool FDunselAvailable = false;
    qint64 FSubjektIdGenerator = 0;
    qint64 FOdpadIdGenerator = 0;
    qint64 FPartnerIdxGenerator = 0;
    bool StillWorking = false;
    TDS2012OmezeniSubjektu FRozsahSubjektu = osVsechnySubjekty;
    TPripravaOdpaduProExport FOnPripravOdpady;
    QString FTabulkaPripravyOdpadu;
    // The partner indexes the waste lines name (a set: the look-up is per partner).
    std::unique_ptr<QSet<qint64>> FPartnerIndexList;
    bool FExportProTisk = false;
    TLogProcedure FLogProcedure;
    bool FSidloDoProvozu = false;
    std::unique_ptr<TDbTlmZujCache> FZujCache;
    bool FNuloveHlaseni = false;
    // Look-up of the export partner rows by the partner's identity (kept beside
    // memPartIdxExp, which it mirrors).
    std::unique_ptr<QHash<QString, qint64>> FPartnerIdxExpKlice;
    // The prepared reads of the partner records while p_ExportujPartnery runs.
    struct TCteniPartneru;
    std::shared_ptr<TCteniPartneru> FCteniPartneru;
    // The catalogue rows of the export that runs (TBehExportu).
    struct TKatalogExportu;
    std::shared_ptr<TKatalogExportu> FKatalogExportu;
    // The catalogue row of the code (KOD_ODP equal to pKod as the statement compares
    // it): through FKatalogExportu while an export runs, else read from FDb ("Není
    // nastavena databáze!" without one). False when there is none; pKodOdp and pNazev
    // are the row's KOD_ODP and NAZEV, pKtg its KTG, as the one-row helpers give texts.
    bool p_RadekKatalogu(const QString& pKod, QString& pKodOdp, QString& pNazev, QString& pKtg);

  public:
    // Form of a report file; sets gRokDS and gVerzeDS. Raises "Zadejte XML soubor!" for
    // an empty name, "Soubor %s nenalezen!" for a missing file and the parser's message
    // for a document that does not load. pProImport (the file's choice for an import): the
    // import's walk of a production report's lists begins reading the file on a thread of
    // its own while the recognition checks it (DS_PredctiSeznamySouboru), kept only when the
    // file is recognised as one; the report reader and the head's preview read no lists.
    static TDS2012HlaseniType GetHlaseniType(const QString& XmlFile, bool pProImport = true);
    // The Czech name of a type ("produkce odpadů" ...); empty for the types without one.
    static QString GetHlaseniDesc(TDS2012HlaseniType pTyp);
    // The newest edition that the recognition accepts.
    static QString GetHlaseniVersion();
};

// Hands the recognition to the report reader (DS2012_GetHlaseniTypeHandler).
void DS2012_InstallRozpoznani();
