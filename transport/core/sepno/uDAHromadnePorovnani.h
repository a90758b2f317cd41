// uDAHromadnePorovnani: the parameters of one comparison of local records with SEPNO,
// from which the list download builds its request.
#pragma once

#include <QDate>
#include <QString>

#include "uDAVudadStav.h"

namespace db {
class Database;
}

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
