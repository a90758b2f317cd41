// fDASubU: the parameter record of the subject card.
//
// The card itself lives with the subject forms; the record is here because the
// framework's environment object and subject look-ups hand it on.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace db {
class Database;
class Query;
}  // namespace db

class IniFile;      // the program's INI file (platform/core/IniFile.h)
class TIszrVolani;  // call context of the base-registers client

// Parameters of the seat look-up the card calls.
struct TSubCis {
    QString pFiltr;    // filter text
    QString pZastrel;  // additional SQL condition
    bool pLov = false;
    bool pShowInterKod = false;
    bool pZakazAkce = false;
    db::Database* pDb = nullptr;
    db::Database* pDunsel = nullptr;
};

// Seat look-up: (parameters, out id, out ok).
using TCisSubFitrEvent = std::function<void(const TSubCis& pParam, qint64& pId, bool& pOk)>;

// Subject picker: (IČO, always show the list, out id, out ok, query).
using TCisSubEvent = std::function<void(int pIco, bool pLov, qint64& pId, bool& pOk, db::Query* pQry)>;

// Person data pre-filled into a new subject.
struct TPredvyplnDaty {
    bool pPrevypln = false;
    QString pJmeno;
    QString pPrijmeni;
    QString pPsc;
    QString pZuj;
    QString pUlice;
    QString pObec;
    QString pTyp;
    bool pTryClose = false;
};

// How the subject card behaves. Fill it with Create and adjust what the caller needs.
// The caller owns the record and everything it references.
struct TSubParam {
    qint32 pRegIco = 0;
    qint32 pOsobniUdaje = 0;
    qint32 pRegAppTyp = 0;
    QString pKodProg;
    QString pUserLogin;
    QString pProg;
    QString pSubSidPro;
    QString pPathPrn;
    QString pPathHelp;
    QString pInsertTyp;
    bool pDICNotNull = false;
    bool pSubDuplNaz = false;
    bool pDunselVisible = false;
    db::Database* pDbMain = nullptr;
    db::Database* pDbDunsel = nullptr;
    db::Database* pDbTlm = nullptr;
    db::Database* pDbFile = nullptr;
    IniFile* pIniFile = nullptr;
    TCisSubFitrEvent pCisSubFiltr;
    bool pKopieSubjektu = false;
    bool pDoplnovatObecDleZuj = false;
    bool pNemenitProvozNaSidlo = false;
    QString pPredvyplnitObec;
    QString pFocusNaKomponentu;
    bool pModiMaZuzu = false;
    bool pKontrolaDuplicitnichProvozu = false;
    bool pKontrolaDuplicitnichObcanu = false;
    qint32 pKontrolaDuplicitnichProvozuPocetZnakuUlice = 0;
    qint32 pKontrolaDuplicitnichProvozuPocetZnakuObce = 0;
    qint32 pKontrolaDuplicitnichObcanuPocetZnaku = 0;
    bool pIszrEnabled = false;
    TIszrVolani* pIszrVolani = nullptr;
    QString pIszrCertPath;
    QString pIszrCertPwd;
    QString pIszrCertSha1;
    TCisSubEvent pSlucCisSubEvent;
    quint16 pObdobiRok = 0;
    bool pModulBrasaEF = false;
    qint64 pIdUcastnik = 0;
    QString pPredvyplneniPrukaz;
    bool pPrednastavSidlo = false;
    bool pPrednastavitICZ = false;
    TPredvyplnDaty pPredvyplnDaty;

    // A record with the defaults of the card for that main database (may be none):
    // seat/establishment list "SUB", register part visible, every check, copy and
    // pre-fill mode off, duplicate-check character counts -1 (not limited).
    static TSubParam Create(db::Database* pMain = nullptr);
};

// --- Opening the card --------------------------------------------------------

// The card's window (TfrmDASubU of the subject forms) installs it here; it opens the
// card for pId (<= 0: a new subject) with the parameters and returns true when the
// card was closed with OK (pId then holds the subject's identifier).
using TDAOtevriSubjektHandler = std::function<bool(qint64& pId, TSubParam& pParam)>;
extern TDAOtevriSubjektHandler DA_OtevriSubjektHandler;

// Opens the subject card modally. The open-card counter is raised for the whole
// call. Without a database: "Není připojena databáze!" and false; without an
// installed card the user is told so and the result is false.
bool DA_OtevriSubjekt(qint64& pId, TSubParam& pParam);
// Number of cards being opened or open at this moment (above 1: a card within a card).
int DA_PocetOtevrenychSubjektu();

// The next establishment code of an IČO: the highest numeric KOD_PRO of its rows plus
// one (a code that is not a number counts as 0; no rows give 0). False with -1 when
// the query fails.
bool DA_DalsiKodProvozu(qint32 pIco, db::Database* pDb, qint32& pKodPro);

