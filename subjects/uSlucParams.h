// uSlucParams: the parameters of the merge of two subjects, and the launcher through
// which the subject card offers the merge (the merge form installs it).
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "fDASubU.h"

namespace db {
class Database;
}

struct TSlucParams {
    qint32 uRegIco = 0;
    quint8 uRegAppTyp = 0;
    QString uKodProg;
    QString uUserLogin;
    bool uSid2Pro = false;
    bool uVysledekB = false;
};

// (subject A, subject B, parameters, subject picker, database, overview allowed,
// attachment database); the result of the merge form.
using TDAOtevriSlouceniSubjektu =
    std::function<bool(qint64 pIdA, qint64 pIdB, TSlucParams& pParams, const TCisSubEvent& pCisSubEvent,
                       db::Database* pDb, bool pPrehled, db::Database* pDbFile)>;
extern TDAOtevriSlouceniSubjektu DA_OtevriSlouceniSubjektuHandler;

// Opens the merge form through the installed launcher; false when none is installed.
bool DA_OtevriSlouceniSubjektu(qint64 pIdA, qint64 pIdB, TSlucParams& pParams, const TCisSubEvent& pCisSubEvent,
                               db::Database* pDb, bool pPrehled, db::Database* pDbFile);
