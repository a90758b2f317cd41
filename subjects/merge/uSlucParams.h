// uSlucParams: the parameters of the merge of two subjects, and the launcher through
// which the subject card offers the merge (the merge form installs it).
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "fDASubU.h"

namespace db {
class Database;
}

// The parameters of one merge: filled by the caller, kept by the merge form and
// handed to the merge engine (which works on its own copy).
struct TSlucParams {
    qint64 uRegIco = 0;         // IČO of the registered organisation running the program
    quint8 uRegAppTyp = 0;      // application type of the registration (not read by the merge)
    QString uKodProg;           // program code of the running program
    QString uUserLogin;         // login written into the audit columns
    bool uSid2Pro = false;      // a seat is transferred to an establishment instead of merged
    bool uSpisZrusVazbuNewPro = false;  // with uSid2Pro: drop the copies of files the establishment does not operate
    QString uNewKodPro;         // establishment code of copied file participations in a transfer
    // Agendas (table names) chosen for the merge; no list: the engine takes all.
    std::optional<QStringList> uSlucTabulky;
    bool uCopySubParams = false;  // set by callers; not read by the merge
    bool uVysledekB = false;      // initial result: false = A, true = B
    bool uPrenestIczIcp = false;  // carry the merged subject's identifiers over to the result subject
    bool uInformovatONesloucenychVPc = false;  // set by callers; not read by the merge
    bool uSpustenoPoPrevoduSidlaNaProvoz = false;   // the run is a transfer of a seat to an establishment
    bool uPoHromadnemPrevoduSidlaNaProvoz = false;  // the run follows a bulk transfer of seats

    // Clears every field (numbers 0, texts empty, flags false, no list).
    void Init() { *this = TSlucParams(); }
};

// (subject A in/out, subject B in/out, parameters, subject picker, database, overview
// allowed, attachment database); the result of the merge form.
using TDAOtevriSlouceniSubjektu =
    std::function<bool(qint64& pIdA, qint64& pIdB, const TSlucParams& pParams, const TCisSubEvent& pCisSubEvent,
                       db::Database* pDb, bool pPrehled, db::Database* pDbFile)>;
extern TDAOtevriSlouceniSubjektu DA_OtevriSlouceniSubjektuHandler;

// Opens the merge form through the installed launcher; false when none is installed.
// Afterwards pIdA holds the subject chosen as the result and pIdB the other one.
bool DA_OtevriSlouceniSubjektu(qint64& pIdA, qint64& pIdB, const TSlucParams& pParams,
                               const TCisSubEvent& pCisSubEvent, db::Database* pDb, bool pPrehled,
                               db::Database* pDbFile);
