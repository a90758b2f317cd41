// Transaction: start, commit, rollback and their retaining forms; no-wait lock
// conflicts between two attachments; cursors ending with their transaction.
#include <gtest/gtest.h>
#include <ibase.h>

#include <QElapsedTimer>

#include "Db.h"
#include "Savepoint.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;

namespace {

const char* kFixture =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, X INTEGER);"
    "INSERT INTO T VALUES (1, 0)";

void exec(db::Transaction& tr, const QString& sql) {
    db::Query q(&tr);
    q.setSql(sql);
    q.execQuery();
}

}  // namespace

TEST(Transaction, StartCommitRollback) {
    TestDatabase t(kFixture);
    db::Transaction tr(&t.db());
    EXPECT_FALSE(tr.active());
    EXPECT_THROW(tr.commit(), db::FbError);
    EXPECT_THROW(tr.rollback(), db::FbError);
    tr.startTransaction();
    EXPECT_TRUE(tr.inTransaction());
    EXPECT_THROW(tr.start(), db::FbError);  // already active
    exec(tr, "INSERT INTO T VALUES (2, 0)");
    tr.rollback();
    EXPECT_FALSE(tr.active());
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "1");

    tr.start();
    exec(tr, "INSERT INTO T VALUES (3, 0)");
    tr.commit();
    EXPECT_FALSE(tr.active());
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "2");
}

TEST(Transaction, NeedsAConnectedDatabase) {
    db::Transaction none;
    EXPECT_THROW(none.start(), db::FbError);
    db::Database d;
    db::Transaction tr(&d);
    EXPECT_THROW(tr.start(), db::FbError);
    EXPECT_FALSE(tr.active());
}

TEST(Transaction, RetainingKeepsTheTransactionAndTheCursor) {
    TestDatabase t(kFixture);
    auto other = t.connect();
    db::Transaction tr(&t.db());
    tr.start();
    db::Query sel(&tr);
    sel.setSql("SELECT ID FROM T ORDER BY ID");
    exec(tr, "INSERT INTO T VALUES (2, 0)");
    exec(tr, "INSERT INTO T VALUES (3, 0)");
    sel.execQuery();
    tr.commitRetaining();
    EXPECT_TRUE(tr.active());
    EXPECT_TRUE(sel.open());
    sel.next();  // the cursor survives the retaining commit
    EXPECT_EQ(sel.asInt64(0), 2);

    // Committed rows are visible to another attachment at once.
    db::Transaction otr(other.get());
    otr.start();
    db::Query count(&otr);
    count.setSql("SELECT COUNT(*) FROM T");
    count.execQuery();
    EXPECT_EQ(count.asInt64(0), 3);

    exec(tr, "DELETE FROM T");
    tr.rollbackRetaining();
    EXPECT_TRUE(tr.active());
    db::Query own(&tr);
    own.setSql("SELECT COUNT(*) FROM T");
    own.execQuery();
    EXPECT_EQ(own.asInt64(0), 3);
    tr.commit();
}

TEST(Transaction, CommitEndsOpenCursors) {
    TestDatabase t(kFixture + QString(";INSERT INTO T VALUES (2, 0)"));
    db::Transaction tr(&t.db());
    tr.start();
    db::Query q(&tr);
    q.setSql("SELECT ID FROM T ORDER BY ID");
    q.execQuery();
    EXPECT_TRUE(q.open());
    tr.commit();
    EXPECT_FALSE(q.open());
    EXPECT_EQ(q.asInt64(0), 1);  // the fetched row is kept
    q.next();
    EXPECT_TRUE(q.eof());
    tr.start();
    q.execQuery();  // prepared statements survive the transaction
    EXPECT_EQ(q.asInt64(0), 1);
}

TEST(Transaction, LockConflictRaisesAtOnce) {
    TestDatabase t(kFixture);
    auto other = t.connect();
    db::Transaction a(&t.db());
    db::Transaction b(other.get());
    a.start();
    b.start();
    exec(a, "UPDATE T SET X = 1 WHERE ID = 1");
    QElapsedTimer timer;
    timer.start();
    try {
        exec(b, "UPDATE T SET X = 2 WHERE ID = 1");
        FAIL() << "the second update did not conflict";
    } catch (const db::FbError& e) {
        // Firebird 3 reports a no-wait update conflict as "deadlock" followed by
        // "update conflicts with concurrent update" (not isc_lock_conflict).
        EXPECT_EQ(e.gdsCode(), isc_deadlock) << e.message().toStdString();
        EXPECT_TRUE(e.hasCode(isc_update_conflict));
        EXPECT_TRUE(e.message().contains("update conflicts with concurrent update"))
            << e.message().toStdString();
        EXPECT_EQ(e.sqlCode(), -913);
        EXPECT_EQ(e.sqlState(), "40001");
    }
    // No wait: a waiting update would block until the first transaction ends, which it
    // does only below. The bound only tells "at once" from "never" on a loaded machine.
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_TRUE(b.active());  // the statement failed, the transaction goes on
    a.commit();
    b.rollback();
    // Read committed: a committed change is seen by a transaction that was already open.
    b.start();
    db::Query q(&b);
    q.setSql("SELECT X FROM T WHERE ID = 1");
    q.execQuery();
    EXPECT_EQ(q.asInt64(0), 1);
    a.start();
    exec(a, "UPDATE T SET X = 5 WHERE ID = 1");
    a.commit();
    q.execQuery();
    EXPECT_EQ(q.asInt64(0), 5);
}

TEST(Transaction, RowsAffectedReadableAfterCommit) {
    TestDatabase t(kFixture);
    db::Transaction tr(&t.db());
    tr.start();
    db::Query q(&tr);
    q.setSql("UPDATE T SET X = 3");
    q.execQuery();
    tr.commit();
    EXPECT_EQ(q.rowsAffected(), 1);
}

TEST(Transaction, DestroyedTransactionLeavesQueriesWithout) {
    TestDatabase t(kFixture);
    db::Query q;
    {
        db::Transaction tr(&t.db());
        tr.start();
        q.setTransaction(&tr);
        exec(tr, "INSERT INTO T VALUES (2, 0)");
        q.setSql("SELECT ID FROM T");
        q.execQuery();
    }  // rolled back
    EXPECT_EQ(q.transaction(), nullptr);
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "1");
    EXPECT_THROW(q.execQuery(), db::FbError);
}

namespace {

QString ids(db::Transaction& tr) {
    db::Query q(&tr);
    q.setSql("SELECT LIST(ID, ',') FROM (SELECT ID FROM T ORDER BY ID)");
    q.execQuery();
    return q.asString(0);
}

}  // namespace

TEST(Transaction, SavepointUndoesOnlyTheWorkAfterIt) {
    TestDatabase t(kFixture);
    db::Transaction tr(&t.db());
    tr.start();
    exec(tr, "INSERT INTO T VALUES (2, 0)");
    db::savepoint(tr, "KROK");
    exec(tr, "INSERT INTO T VALUES (3, 0)");
    exec(tr, "DELETE FROM T WHERE ID = 1");
    db::rollbackToSavepoint(tr, "KROK");
    EXPECT_TRUE(tr.active());
    EXPECT_EQ(ids(tr), "1,2");
    // The savepoint stays after a rollback to it: it can be used again.
    exec(tr, "INSERT INTO T VALUES (4, 0)");
    db::rollbackToSavepoint(tr, "KROK");
    EXPECT_EQ(ids(tr), "1,2");
    // Released: the work stays and the name is gone.
    exec(tr, "INSERT INTO T VALUES (5, 0)");
    db::releaseSavepoint(tr, "KROK");
    EXPECT_EQ(ids(tr), "1,2,5");
    EXPECT_THROW(db::rollbackToSavepoint(tr, "KROK"), db::FbError);
    tr.commit();
    EXPECT_EQ(t.scalar("SELECT LIST(ID, ',') FROM (SELECT ID FROM T ORDER BY ID)"), "1,2,5");
}

TEST(Transaction, RollbackToAnOuterSavepointDropsTheInnerOnes) {
    TestDatabase t(kFixture);
    db::Transaction tr(&t.db());
    tr.start();
    db::savepoint(tr, "VNEJSI");
    exec(tr, "INSERT INTO T VALUES (2, 0)");
    db::savepoint(tr, "VNITRNI");
    exec(tr, "INSERT INTO T VALUES (3, 0)");
    db::rollbackToSavepoint(tr, "VNEJSI");
    EXPECT_EQ(ids(tr), "1");
    EXPECT_THROW(db::rollbackToSavepoint(tr, "VNITRNI"), db::FbError);
    // A savepoint set again under the same name marks the new state.
    exec(tr, "INSERT INTO T VALUES (4, 0)");
    db::savepoint(tr, "VNEJSI");
    exec(tr, "INSERT INTO T VALUES (5, 0)");
    db::rollbackToSavepoint(tr, "VNEJSI");
    EXPECT_EQ(ids(tr), "1,4");
    // A retaining commit ends the savepoints of the transaction.
    tr.commitRetaining();
    EXPECT_THROW(db::rollbackToSavepoint(tr, "VNEJSI"), db::FbError);
    tr.rollback();
}

TEST(Transaction, SavepointUndoesTheStepAroundAFailedStatementOfALockedRow) {
    TestDatabase t(kFixture + QString(";INSERT INTO T VALUES (2, 0)"));
    auto other = t.connect();
    db::Transaction drzi(other.get());
    drzi.start();
    exec(drzi, "UPDATE T SET X = 9 WHERE ID = 2");  // held, not committed
    db::Transaction tr(&t.db());
    tr.start();
    exec(tr, "INSERT INTO T VALUES (3, 0)");
    db::savepoint(tr, "KROK");
    exec(tr, "UPDATE T SET X = 1 WHERE ID = 1");
    EXPECT_THROW(exec(tr, "UPDATE T SET X = 1 WHERE ID = 2"), db::FbError);
    db::rollbackToSavepoint(tr, "KROK");
    db::releaseSavepoint(tr, "KROK");
    tr.commit();
    drzi.rollback();
    EXPECT_EQ(t.scalar("SELECT LIST(ID || '=' || X, ',') FROM (SELECT ID, X FROM T ORDER BY ID)"), "1=0,2=0,3=0");
}

TEST(Transaction, SavepointNeedsAnActiveTransactionAndAPlainName) {
    TestDatabase t(kFixture);
    db::Transaction tr(&t.db());
    EXPECT_THROW(db::savepoint(tr, "KROK"), db::FbError);
    tr.start();
    for (const char* jmeno : {"", "KROK; DELETE FROM T", "1KROK", "KROK X"})
        EXPECT_THROW(db::savepoint(tr, jmeno), db::FbError) << jmeno;
    tr.commit();
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "1");
}
