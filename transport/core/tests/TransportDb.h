// The transport tests' database: the product fixture with a few helpers to insert rows.
#pragma once

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "TestDatabase.h"
#include "uGlobalEventHandler.h"

struct TransportDb {
    db::testing::TestDatabase t{fixtures::productDbScript()};
    db::Database* db() { return &t.db(); }
    qint64 scalarInt(const QString& sql) { return t.scalar(sql).toLongLong(); }
    // Commits what the records wrote in the default transaction.
    void commit() {
        if (t.transaction().active()) t.transaction().commit();
    }
};

// The framework started afresh for program pKodProg over pDb with the user pLogin.
inline void spustProgram(const QString& pKodProg, db::Database* pDb, const QString& pLogin = QStringLiteral("NOVAK")) {
    TGeh::p_Clear();
    TGeh::p_InicializationMini(
        pKodProg, [pDb](db::Database*& pDatabaze) { pDatabaze = pDb; }, [pLogin](QString& s) { s = pLogin; });
}
