// uDAVudad: the toolbox of the transport module (class routines, no instances).
//
// Rights of the logged-in user, fixed texts, the next internal number, small look-ups
// and SQL builders, the SEPNO accounts of program users, the writers of values into
// statement parameters, and the identifiers of a subject as a transport participant.
// The services of one record kind each are its descendants (uDAVudadTridy.h).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace db {
class Database;
class DbObject;
class Query;
}  // namespace db
namespace DAdbtlm {
struct TSubjekt;
}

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

    // --- SEPNO accounts of program users
    static bool ExistujeUcetUzivatele(db::Database* pDB, const QString& pUzivatel, bool& pViceUctu);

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

    // --- A subject as a transport participant
    static bool SubjektMaICZ(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcz);
    static bool SubjektMaICS(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcs);
    static bool SubjektMaICP(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcp);
    // IČZ, else IČS, in pIcz; only when neither exists the IČP in pIcp.
    static void GetIczIcp(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcz, QString& pIcp);
    static QString UrciIczNeboIcp(const DAdbtlm::TSubjekt& pSubjekt);
    static QString ShowIczNeboIcp(const QString& pIcz, const QString& pIcp);
};
