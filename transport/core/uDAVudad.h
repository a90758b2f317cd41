// uDAVudad: the toolbox of the transport module (class routines, no instances).
//
// Rights of the logged-in user, fixed texts, the next internal number, small look-ups
// and SQL builders, the SEPNO accounts of program users, the writers of values into
// statement parameters, and the identifiers of a subject as a transport participant.
// The services of one record kind each are its descendants (uDAVudadTridy.h).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class QToolBar;
class TACalcEdit;
class TAEdit;

namespace db {
class Database;
class DataSet;
class DbObject;
class Query;
class Transaction;
}  // namespace db
namespace DAdbtlm {
struct TSubjekt;
}
struct TPrepravaStruct;
struct TUcastnik;
enum class TTypOdesilatele;

enum class TVudadZakazy {
    zcOhlaseni,
    zcOprava,
    zcPotvrzeni,
    zcStorno,
    zcStazeni,
    zcHromPorovnani,
    zcEditace,
    zcMazani,
    zcPorizeni,
    zcGenEvidenceOdpadu,
    zcGenSklPohybu
};

// The outcome of one operation of the state transport system.
enum class TResultRun { rrTrue, rrFalse, rrAbort };

// Role of a participant; stored as the ordinal where a column lists roles.
enum class TUcastnikPrepravy { upNil, upOdesilatel, upPrijemce, upDopravce, upNakladka };

class TDAVudad {
  public:
    TDAVudad() = delete;

    // --- Rights (a failing rights query refuses, as the framework's check does)
    static QString KodPrava(TVudadZakazy pCo);
    static bool Zakaz(TVudadZakazy pCo);
    static bool ZakazPrihlaseniDoSepna(db::Database* pDb);
    static bool OlmZakaz_OdpVstup(bool pShlaskou);
    static bool OlmZakaz_OdpIns(bool pShlaskou);
    static bool OlmZakaz_OdpDel();
    static bool OlmZakaz_CopyPart();
    static bool OlmZakaz_PovOdpVstup();

    // --- Module switches, fixed texts and dates
    // Whether spreadsheet exports write values as text (setting "XlsExportTyp").
    static bool DataAsString();
    static QString InfoGenerovaniEvidence();
    static QDate DatumSpusteniSepno();
    static QString PrePoznAdr();
    static QString PopisUcastnika(TUcastnikPrepravy pTyp);
    // The roles whose ordinal digit occurs in the text, in the order 1, 2, 4, 3.
    static QString PopisUcastnika(const QString& pColumnTyp);
    static bool KontrolaIcaUcastnika(const QString& pNazev, const QString& pIco);
    static bool KontrolaIcaUcastnika(const QString& pNazev, qint32 pIco);
    // "JE NASTAVENO PŘIPOJENÍ K TESTOVACÍMU EVIDENČNÍMU SYSTÉMU SEPNO!" when the module
    // is set to the test environment of SEPNO.
    static void InfoTestovaciRezim();
    // Wastes from end-of-life vehicles: always in the municipal waste program, in the
    // warehouse program when the user's module setting asks for them.
    static bool PodporovanyVraky();
    // Tests the SEPNO service at pUrl by its information method; true (and a box)
    // when it answered. The operation reports its own errors.
    static bool WebTest(const QString& pUrl);
    // The SEPNO information method (database, address): installed by the exchange
    // with SEPNO; without it WebTest answers false.
    static std::function<TResultRun(db::Database* pDb, const QString& pUrl)> OnInfoPrepravy;

    // --- Database structure and look-ups
    static bool DBSktrukturaOk(db::Database* pDB);
    static QString InterniCiloNext(const QString& pPrefix, db::Database* pDb);
    static bool PraveJednoIcolVDb(db::Database* pDB, const QString& pIcol, qint64& pIdPre);
    static bool VudadMaSklPohyby(db::Database* pDB, qint64 pIdPre, bool& pHlavni, bool& pNakl);
    static bool VudadMaDavkyODPEVI(db::Database* pDB, qint64 pIdPre);
    static QString OrpNazev(db::Database* pDB, const QString& pKod);
    static bool StringJeKodOrp(db::Database* pDB, const QString& pS);
    // Switches the trigger that carries subject changes into transport participants.
    static bool SetSubjektTriggerActivity(db::Database* pDb, bool pActive);
    // Deletes every participant row that nothing references, committing after each;
    // the number deleted. Runs on the environment's database.
    static int SmazatNevyuziteUcastniky();
    static int SmazatNevyuziteUcastniky(db::Database* pDb);

    // --- SQL builders
    static QString GetSqlPrepravaVyber(bool pSablony);
    // Union of the four roles over ELP_UCASTNIK U with ELP_PREPRAVA P (and ELP_NAKLADKA
    // N, ELP_DOPRAVA D); the select lists and conditions are the caller's program text.
    static QString GetSqlUcastniku(const QString& pSelectOdes, const QString& pSelectPrij,
                                   const QString& pSelectNakl, const QString& pSelectDopr,
                                   const QString& pWhereOdes, const QString& pWherePrij, const QString& pWhereNakl,
                                   const QString& pWhereDopr);
    static QString GetSqlUcastniku(const QString& pSelect, const QString& pWhere);
    // The list (text, subject key) of the storage places (warehouse program) or of the
    // evidents that hold transports.
    static QString NaplnSkladovaMistaNeboEvidenty();
    // ELP_ID of a transport in which the participant has any role; -1 when none.
    static qint64 GetIdPrepravyZUcastnika(qint64 pIdUcastnik, db::DbObject* pSqlObject);

    // --- The attachment database beside the main database ("dbfile.idb" in its folder)
    // A new connection in pDBFile, connected, its default transaction active; the
    // database is created when missing. False without a main database. Raises
    // "Nepodařilo se vytvořit databázi příloh!" or "Chyba připojení k databázi příloh!"
    // with the cause (pDBFile then holds the unconnected connection).
    static bool GetPripojenouDBFile(db::Database* pDbTlm, std::unique_ptr<db::Database>& pDBFile);
    // The two steps of it for a connection of the caller's: name, user and password
    // (creating the database when missing), then connecting and starting pTran.
    static void PripravDbFile(db::Database* pDbTlm, db::Database* pDBFile);
    static void PripojDbFile(db::Database* pDBFile, db::Transaction* pTran);

    // --- SEPNO accounts of program users
    static bool ExistujeUcetUzivatele(db::Database* pDB, const QString& pUzivatel, bool& pViceUctu);
    // The first SEPNO account of the user (database order), the password unscrambled;
    // all empty when there is none.
    static void NactiPrvniUcetUzivatele(db::Database* pDB, const QString& pUzivatel, QString& pLogin,
                                        QString& pHeslo, QString& pPopis);
    // The key with which the SEPNO account passwords are scrambled in ELP_SEPNO_LOGIN;
    // a setting of the program, shared with the account editor.
    static std::uint16_t KlicUctuSepno;

    // --- Writers of statement parameters: a name the statement lacks is skipped.
    static void WriteParam(db::Query& pQry, const QString& pParam, const QString& pHodnota, int pMaxLength);
    static void WriteParam(db::Query& pQry, const QString& pParam, quint16 pHodnota);
    static void WriteParam(db::Query& pQry, const QString& pParam, qint64 pHodnota);
    static void WriteParam(db::Query& pQry, const QString& pParam, qint32 pHodnota);
    static void WriteParam(db::Query& pQry, const QString& pParam, double pHodnota);
    static void WriteParam(db::Query& pQry, const QString& pParam, const QDateTime& pHodnota);
    static void WriteParam(db::Query& pQry, const QString& pParam, const QDate& pHodnota);
    // Midnight counts as no time and is written as NULL.
    static void WriteParam(db::Query& pQry, const QString& pParam, const QTime& pHodnota);
    static void WriteParam(db::Query& pQry, const QString& pParam, bool pHodnota);

    // --- Writers of data-set fields (pField names a field of pSet in Edit or Insert)
    // Cleared for a value of 0 or less (an invalid date and time).
    static void WriteField(const QDateTime& ppUdaj, db::DataSet& pSet, const QString& pField);
    // The trimmed value cut to pMaxLength (> 0); cleared when empty.
    static void WriteField(const QString& ppUdaj, db::DataSet& pSet, const QString& pField, int pMaxLength);
    static void WriteField(qint64 ppUdaj, db::DataSet& pSet, const QString& pField);
    // The number of the calculator edit; cleared when the edit is empty.
    static void WriteField(const TACalcEdit& ppUdaj, db::DataSet& pSet, const QString& pField);
    static void WriteField(bool ppUdaj, db::DataSet& pSet, const QString& pField);
    // The text as an integer (0 when it is none); cleared when the trimmed text is empty.
    static void WriteFieldAsInt(const QString& ppUdaj, db::DataSet& pSet, const QString& pField);
    // The text as a number in the user's notation; cleared when it is none or 0.
    static void WriteFieldAsFloat(const QString& ppUdaj, db::DataSet& pSet, const QString& pField);

    // --- User interface
    // Repaints the drop-down arrows of the tool bars' buttons after a layout change.
    static void FixToolBarButtons(const QList<QToolBar*>& pToolBars);
    // Subject look-ups through the subject filter form with a fixed filter on SUBJEKT:
    // true and the chosen subject in pIdSub. pFiltr: the optional filter (trimmed);
    // pSFiltrem: the filter form shown modally (else the search runs at once);
    // pNezobrazovatSidla: seats hidden.
    static bool LovSubjektFM(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla);
    static bool LovSubjektFMO(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla);
    static bool LovSubjektFMOX(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla);
    static bool LovSubjektFMX(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla);
    static bool LovSubjektAll(qint64& pIdSub, const QString& pFiltr, bool pSFiltrem, bool pNezobrazovatSidla);
    // No filter, not modal, seats shown.
    static bool LovSubjekt(qint64& pIdSub);
    // The subject filter form (chosen subject, fixed filter, optional filter, table
    // prefix, modal, seats hidden): installed by the program; without it the look-ups
    // answer false.
    using TSubFiltr = std::function<bool(qint64& pIdSub, const QString& pFiltrPevny, const QString& pFiltrVolitelny,
                                         const QString& pPrefixTab, bool pSFiltrem, bool pNezobrazovatSidla)>;
    static TSubFiltr OnSubFiltr;

    // --- A subject as a transport participant
    static bool SubjektMaICZ(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcz);
    static bool SubjektMaICS(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcs);
    static bool SubjektMaICP(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcp);
    // IČZ, else IČS, in pIcz; only when neither exists the IČP in pIcp.
    static void GetIczIcp(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcz, QString& pIcp);
    static QString UrciIczNeboIcp(const DAdbtlm::TSubjekt& pSubjekt);
    static QString ShowIczNeboIcp(const QString& pIcz, const QString& pIcp);
    // Marks the edits of a participant form whose value no longer agrees with the
    // linked subject (light red, with a hint); the others get the normal look. Any
    // edit may be nullptr.
    static void ZvyrazneniRozdiluSubjektu(db::Database* pDB, const TUcastnik& pU, TAEdit* pEIco, TAEdit* pEIczIcp,
                                          TAEdit* pETel, TAEdit* pENazev, TAEdit* pEUlice, TAEdit* pEObec,
                                          TAEdit* pEPsc, TAEdit* pEZuj);
    // The subject shortcut of a participant form (Olm only): Ctrl + digit 1..9 (main
    // row or keypad) fills the given edits from the subject the user stored under the
    // digit. pSub is cleared on every call and holds the subject when true.
    static bool SubShortCutGetValues(db::Database* pDB, int pKey, Qt::KeyboardModifiers pShift,
                                     DAdbtlm::TSubjekt& pSub, TAEdit* pIcoEdt, TAEdit* pIczIcpEdt, TAEdit* pZujEdt,
                                     TAEdit* pNazEdt, TAEdit* pUliceEdt, TAEdit* pObecEdt, TAEdit* pPscEdt,
                                     TAEdit* pTelEdt);
    // The internal IČP of a stored subject: INTERNI_ICP, else a KOD_PRO that is neither an
    // IČZ nor an IČP while ICZ and ICP are empty.
    static bool VyplneneInterniICP(db::Database* pDB, qint64 pIdSub, QString& pInterniIcp);
    // Whether the evident of a downloaded transport is its sender or its recipient (asks
    // when both match); false with an error box when it is neither, or when cancelled.
    static bool UrceniRoleEvidenta(db::Database* pDB, qint64 pIdEvid, const QString& pIcol,
                                   const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce,
                                   TUcastnikPrepravy& pRole);
    static QString p_HlaskaEvidencePodJinySubjekt(const QString& pIcol, const TUcastnik& pOdesilatel,
                                                  const TUcastnik& pPrijemce);
    // The establishment number of a citizen without IČO at a loading place: the one the
    // same subject already has on the transport, else the first free "TLM_OBC_#n".
    static QString ObcanBezIco_GetICP(db::Database* pDB, qint64 pIdPre, qint64 pIdNakl, const TUcastnik& pNakladka);

    // --- Checks against the register database Dunsel (only while it is available and
    // the user's parameters ask for them)
    // The participants of a transport being saved; false only when the user decides not
    // to save after the problems found.
    static bool DUNSELValidace(const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce, const TUcastnik& pNakladka,
                               const QDate& pDatum, bool pSablona, TTypOdesilatele pTypOdesilatele);
    static bool DUNSELZanikleIcoNakladky(const QString& pIcoNakladky);
    static bool DUNSELZanikleIcoNakladky(qint64 pIdPre);
    // The same under the names and argument order the editors use.
    static bool DunselValidace(const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce, const TUcastnik& pNakladka,
                               TTypOdesilatele pTypOdesilatele, bool pSablona, const QDate& pDatum) {
        return DUNSELValidace(pOdesilatel, pPrijemce, pNakladka, pDatum, pSablona, pTypOdesilatele);
    }
    static bool DunselZanikleIcoNakladky(qint64 pIdPre) { return DUNSELZanikleIcoNakladky(pIdPre); }

    // --- Versions of one transport
    // Whether the two versions differ in anything that SEPNO holds (header state,
    // shuttle and dates, sender and recipient, loading places with their wastes,
    // carriers, attached documents); keys, order numbers, notes and ADR data do not count.
    static bool ZmenaSepnoUdaju(const TPrepravaStruct& pPre1, const TPrepravaStruct& pPre2);

    // --- Dates of a transport against the waste batches and stock movements made from it
    // The same year always; another day only after the user agrees. pQry (of the caller's
    // transaction) is closed and given each statement.
    static bool KontrolaDatumuUkladaniSklPohybu(qint64 pIdSklPohyb, const QDate& pDatumSklPohyb, db::Query& pQry);
    static bool KontrolaDatumuGenerovaniSklPohybu(qint64 pIdVurev, const QDate& pDatumSklPohyb, db::Query& pQry);
    static bool KontrolaDatumuUkladaniVurev(qint64 pIdVurev, const QDate& pDatumVurevUkonceni,
                                            const QDate& pDatumVurevZahajeni, db::Query& pQry);
    // A batch dated pDatum linked to the transport: pVRozsahu whether it lies within the
    // transport's dates; the result whether saving may go on. pDotaz: the question text
    // in place of the standard one.
    static bool DatumDavkyVRozsahuOlpna(db::Database* pDB, qint64 pIdPre, const QDate& pDatum, bool& pVRozsahu,
                                        const QString& pDotaz = QString());
    // The batches and movements already made from the transport against its new dates.
    static bool DatumOlpnaVRozsahuDavek(db::Database* pDB, qint64 pIdPre, const QDate& pZahajeni,
                                        const QDate& pUkonceni, bool pPriSynchronizaci);
};

// The marked transports of the register's list (column VYBRANO "1"; the marks are the
// user's rows of ELP_PREPRAVA_VYBER): the input of every bulk command.
class TDAVudadVyber {
  public:
    int VybranoNeohlasenych = 0;
    int VybranoOhlasenych = 0;
    int VybranoCelkem = 0;
    // The keys in data-set order; null until the first one is added.
    std::unique_ptr<QList<qint64>> IdPreprav;

    void Add(qint64 pIdPre);
    // Rebuilds the selection from the list (columns ELP_ID, ELP_STAV, VYBRANO); the data
    // set stays on its row and fires no scroll events for the scan.
    void NactiZDatasetu(db::DataSet& pSetHlavicka);
    bool JeNecoOznaceno(db::DataSet& pSetHlavicka);
    // Deletes the logged-in user's marks of the selected transports, committed retaining.
    void ZrusOznaceni(db::Database* pDb);
};

// Reason of a cancelled transport (ELP_DUVOD_Z: 0 and 1).
enum class TDuvodZruseniPrepravy { PrepravaNerealizovana, Jiny };

class TDAZruseniPrepravy {
  public:
    TDAZruseniPrepravy() = delete;
    static qint16 DuvodToSmallInt(TDuvodZruseniPrepravy pDuvod);
    static TDuvodZruseniPrepravy DuvodFromSmallInt(qint16 pDuvod);
    // Empty for a null value.
    static QString DuvodAsString(const QVariant& pDuvod);
};
