// The transport tests' database: the product fixture with a few helpers to insert rows.
#pragma once

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "TestDatabase.h"

struct TransportDb {
    db::testing::TestDatabase t{fixtures::productDbScript()};
    db::Database* db() { return &t.db(); }
    qint64 scalarInt(const QString& sql) { return t.scalar(sql).toLongLong(); }
    // Commits what the records wrote in the default transaction.
    void commit() {
        if (t.transaction().active()) t.transaction().commit();
    }
};
