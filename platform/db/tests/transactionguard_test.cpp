// The transaction guard: it starts only an idle transaction, ends it as the scope says,
// and on an exception rolls back only what it started.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Db.h"
#include "TestDatabase.h"
#include "TransactionGuard.h"

using db::testing::TestDatabase;

namespace {

const char* kFixture =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY);"
    "INSERT INTO T VALUES (1)";

void exec(db::Transaction& tr, const QString& sql) {
    db::Query q(&tr);
    q.setSql(sql);
    q.execQuery();
}

qint64 countIn(db::Transaction& tr, const QString& where) {
    db::Query q(&tr);
    q.setSql("SELECT COUNT(*) FROM T WHERE " + where);
    q.execQuery();
    return q.asInt64(0);
}

// Committed rows as another transaction sees them.
int committed(TestDatabase& t, const QString& where) {
    return t.scalar("SELECT COUNT(*) FROM T WHERE " + where).toInt();
}

enum class Ending { None, Commit, CommitRetaining, CommitStarted, CommitRetainingStarted, Exception };

const char* endingName(Ending e) {
    switch (e) {
        case Ending::None:
            return "no ending";
        case Ending::Commit:
            return "commit";
        case Ending::CommitRetaining:
            return "commit retaining";
        case Ending::CommitStarted:
            return "commit of what it started";
        case Ending::CommitRetainingStarted:
            return "commit retaining of what it started";
        case Ending::Exception:
            return "exception";
    }
    return "";
}

// The scope's work is row 3; a transaction running before holds row 2.
void guardedScope(db::Transaction& tr, Ending ending) {
    db::TransactionGuard guard(tr);
    exec(tr, "INSERT INTO T VALUES (3)");
    switch (ending) {
        case Ending::None:
            return;
        case Ending::Commit:
            guard.commit();
            return;
        case Ending::CommitRetaining:
            guard.commitRetaining();
            return;
        case Ending::CommitStarted:
            guard.commitStarted();
            return;
        case Ending::CommitRetainingStarted:
            guard.commitRetainingStarted();
            return;
        case Ending::Exception:
            throw std::runtime_error("the scope's failure");
    }
}

}  // namespace

TEST(TransactionGuard, EndsWhatTheScopeSaysAndRollsBackOnlyWhatItStarted) {
    struct Case {
        bool runningBefore;
        Ending ending;
        bool activeAfter;
        bool scopeCommitted;  // row 3 seen by another transaction
        bool scopeKept;       // row 3 still in the running transaction (when active)
        bool outerCommitted;  // row 2, when a transaction ran before
    };
    const Case cases[] = {
        // Started by the guard.
        {false, Ending::Commit, false, true, false, false},
        {false, Ending::CommitRetaining, true, true, true, false},
        {false, Ending::CommitStarted, false, true, false, false},
        {false, Ending::CommitRetainingStarted, true, true, true, false},
        {false, Ending::None, true, false, true, false},
        {false, Ending::Exception, false, false, false, false},
        // Running before: told to commit, the guard commits it; the "started" endings and an
        // exception leave it running with its work and the scope's.
        {true, Ending::Commit, false, true, false, true},
        {true, Ending::CommitRetaining, true, true, true, true},
        {true, Ending::CommitStarted, true, false, true, false},
        {true, Ending::CommitRetainingStarted, true, false, true, false},
        {true, Ending::None, true, false, true, false},
        {true, Ending::Exception, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.runningBefore ? "running before, " : "idle before, ") +
                     endingName(c.ending));
        TestDatabase t(kFixture);
        db::Transaction tr(&t.db());
        if (c.runningBefore) {
            tr.start();
            exec(tr, "INSERT INTO T VALUES (2)");
        }
        if (c.ending == Ending::Exception) {
            EXPECT_THROW(guardedScope(tr, c.ending), std::runtime_error);
        } else {
            guardedScope(tr, c.ending);
        }
        ASSERT_EQ(tr.active(), c.activeAfter);
        EXPECT_EQ(committed(t, "ID = 3"), c.scopeCommitted ? 1 : 0);
        if (c.runningBefore) {
            EXPECT_EQ(committed(t, "ID = 2"), c.outerCommitted ? 1 : 0);
        }
        if (tr.active()) {
            EXPECT_EQ(countIn(tr, "ID = 3"), c.scopeKept ? 1 : 0);
            if (c.runningBefore) {
                EXPECT_EQ(countIn(tr, "ID = 2"), 1);  // the owner's work is never lost
            }
            tr.rollback();
        }
        EXPECT_EQ(committed(t, "ID = 1"), 1);
    }
}

TEST(TransactionGuard, NestedGuardsLeaveTheEndingToTheOuterOne) {
    TestDatabase t(kFixture);
    db::Transaction tr(&t.db());
    {
        db::TransactionGuard outer(tr);
        EXPECT_TRUE(outer.startedHere());
        exec(tr, "INSERT INTO T VALUES (2)");
        // An inner scope that fails: its guard started nothing and rolls nothing back.
        try {
            db::TransactionGuard inner(tr);
            EXPECT_FALSE(inner.startedHere());
            exec(tr, "INSERT INTO T VALUES (3)");
            throw std::runtime_error("inner failure");
        } catch (const std::runtime_error&) {
        }
        ASSERT_TRUE(tr.active());
        EXPECT_EQ(countIn(tr, "ID IN (2, 3)"), 2);
        // An inner scope that succeeds commits only what it started: nothing.
        {
            db::TransactionGuard inner(tr);
            exec(tr, "INSERT INTO T VALUES (4)");
            inner.commitStarted();
        }
        ASSERT_TRUE(tr.active());
        EXPECT_EQ(committed(t, "ID > 1"), 0);
        outer.commitStarted();
    }
    EXPECT_FALSE(tr.active());
    EXPECT_EQ(committed(t, "ID > 1"), 3);

    // A failure that leaves both scopes: the outer guard, which started the transaction,
    // rolls all of it back.
    EXPECT_THROW(
        {
            db::TransactionGuard outer(tr);
            exec(tr, "INSERT INTO T VALUES (5)");
            db::TransactionGuard inner(tr);
            exec(tr, "INSERT INTO T VALUES (6)");
            throw std::runtime_error("failure through both");
        },
        std::runtime_error);
    EXPECT_FALSE(tr.active());
    EXPECT_EQ(committed(t, "ID > 4"), 0);
}

TEST(TransactionGuard, AFailedCommitRollsBackWhatItStarted) {
    // The commit trigger refuses a transaction that wrote row 99.
    TestDatabase t(QStringList{"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)", "INSERT INTO T VALUES (1)",
                               "CREATE EXCEPTION E_REFUSED 'refused'",
                               "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                               "IF (EXISTS (SELECT 1 FROM T WHERE ID = 99)) THEN EXCEPTION E_REFUSED; END"});
    db::Transaction tr(&t.db());
    EXPECT_THROW(
        {
            db::TransactionGuard guard(tr);
            exec(tr, "INSERT INTO T VALUES (99)");
            guard.commit();
        },
        db::FbError);
    EXPECT_FALSE(tr.active());
    EXPECT_EQ(committed(t, "ID = 99"), 0);

    // Running before, the refused commit leaves the transaction to its owner.
    tr.start();
    exec(tr, "INSERT INTO T VALUES (99)");
    EXPECT_THROW(
        {
            db::TransactionGuard guard(tr);
            guard.commit();
        },
        db::FbError);
    ASSERT_TRUE(tr.active());
    EXPECT_EQ(countIn(tr, "ID = 99"), 1);
    tr.rollback();
}

TEST(TransactionGuard, StartsAndEndsNothingWithoutATransaction) {
    db::TransactionGuard none(static_cast<db::Transaction*>(nullptr));
    EXPECT_FALSE(none.startedHere());
    none.commit();
    none.commitRetainingStarted();

    // A transaction that cannot start raises from the guard, which then owns nothing.
    db::Database closed;
    db::Transaction tr(&closed);
    EXPECT_THROW(db::TransactionGuard g(tr), db::FbError);
    EXPECT_FALSE(tr.active());
}
