// uDADatasetyDb: the database the data-set units work on and its default
// transaction.
#pragma once

#include <memory>

#include "Db.h"
#include "uGlobalEventHandler.h"

namespace DADatasety {

// pDb, or the main database of the environment object (raising when none is
// registered).
inline db::Database* Db(db::Database* pDb) { return pDb ? pDb : TGeh::Database(true); }

// The database's default transaction, started when it is not active.
inline db::Transaction* Transakce(db::Database* pDb) {
    db::Transaction* t = pDb->defaultTransaction();
    // Left open for the caller's statements.
    if (!t->active()) t->start();
    return t;
}

// A query with pSql on the default transaction of pDb, parameters still to be set.
inline std::unique_ptr<db::Query> Dotaz(db::Database* pDb, const QString& pSql) {
    auto q = std::make_unique<db::Query>(Transakce(pDb));
    q->setSql(pSql);
    return q;
}

}  // namespace DADatasety
