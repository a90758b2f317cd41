// uDAHromadnePorovnani: the parameters of one comparison of local records with SEPNO,
// from which the list download builds its request, and the bulk comparison of the
// announced records of one evident for a period with the SEPNO list.
#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include "uDAVudadStav.h"

namespace db {
class Database;
}

class TSepnoZprava;
struct TPreprava;
struct TUcastnik;

struct THromadnePorovnaniParams {
    qint64 IdEvid = -1;           // the evident whose records are compared
    db::Database* DB = nullptr;   // the product database
    QDate DatumOd;                // first day of the period; invalid = open
    QDate DatumDo;                // last day of the period; invalid = open
    QString DatumTyp;             // "Z" start of the transport, "U" its end
    TStavVUREVTyp Stav = TStavVUREVTyp::szNil;  // szNil = all
    qint64 Odesilatel = -1;       // subject the sender must have; -1 or 0 = any
    qint64 Prijemce = -1;         // subject the recipient must have; -1 or 0 = any
    qint64 TestovaciIdPre = -1;   // a local record SEPNO must be able to return
    void Clear() { *this = THromadnePorovnaniParams(); }
};

// The comparison state of one row of the bulk comparison.
enum class TStavHromPor {
    shpNil = 0,                // not yet decided
    shpSynchronizovany = 1,    // equals the SEPNO entry
    shpNesynchronizovany = 2,  // differs from SEPNO, or is marked for synchronisation
    shpNenalezene = 3,         // a local record SEPNO did not return, not even by its detail
    shpNestazene = 4,          // a SEPNO entry without a local record
    shpJinyEvident = 5         // a SEPNO entry whose local record belongs to another evident
};
using TStavyHromPor = QSet<TStavHromPor>;

class TDAHromadnePorovnani {
  public:
    explicit TDAHromadnePorovnani(const THromadnePorovnaniParams& pParams) : FParams(pParams) {}

    // One bulk comparison: the settings checked, the selection window, the main window.
    static void HromadnePorovnani(const THromadnePorovnaniParams& pParams);
    // False when the settings are refused or the selection cancelled.
    bool Porovnani();
    // The icon of a state in the shared 16-pixel images; -1 for shpNil.
    static int ImgIndexStavuPorovnani(TStavHromPor pStav);
    // The local record with its sender and recipient against one SEPNO list entry
    // (PrepravaSeznam2): announcement and last correction in date and time, handover and
    // takeover in date, both participants (the IČO in eight digits) and the state.
    static bool VseShodne(const TPreprava& pPreDB, const TUcastnik& pOdes, const TUcastnik& pPrij,
                          const TSepnoZprava* pPreWS);

    THromadnePorovnaniParams FParams;
};
