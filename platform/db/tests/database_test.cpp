// Database: connection strings, parameters, connecting (embedded and through the
// server), information about the connection, creating and dropping databases.
#include <gtest/gtest.h>
#include <ibase.h>

#include <QDir>
#include <QFile>

#include "Db.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;

namespace {

// Uses a transaction of its own, so the caller's default transaction is neither started nor
// needed. The value is read before the commit, and trimmed because CHAR columns come back padded
// with blanks. No row gives an empty string.
QString selectText(db::Database& d, const QString& sql) {
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setSql(sql);
    q.execQuery();
    QString v = q.eof() ? QString() : q.asString(0).trimmed();
    t.commit();
    return v;
}

}  // namespace

TEST(DatabaseName, SplitsServerAndPath) {
    struct Case {
        const char* name;
        const char* server;
        const char* file;
    };
    // Only a colon after more than one character ends a server name: "srv:C:\Data\dbvargo.idb"
    // gives "srv" and keeps the second colon in the path, while the single letter of
    // "C:\Data\dbvargo.idb" is a drive. A port written after a slash stays in the server part.
    const Case cases[] = {
        {"/data/dbvargo.idb", "", "/data/dbvargo.idb"},
        {"localhost:/data/dbvargo.idb", "localhost", "/data/dbvargo.idb"},
        {"srv/3051:/data/db.fdb", "srv/3051", "/data/db.fdb"},
        {"srv:C:\\Data\\dbvargo.idb", "srv", "C:\\Data\\dbvargo.idb"},
        {"C:\\Data\\dbvargo.idb", "", "C:\\Data\\dbvargo.idb"},
        {"relative.fdb", "", "relative.fdb"},
    };
    for (const Case& c : cases) {
        db::Database d;
        d.setDatabaseName(QString::fromUtf8(c.name));
        EXPECT_EQ(d.serverName(), QString::fromUtf8(c.server)) << c.name;
        EXPECT_EQ(d.databaseFile(), QString::fromUtf8(c.file)) << c.name;
        // An empty expected server has the terminating zero as its first character, so the row
        // stands for a local database.
        EXPECT_EQ(d.isRemote(), *c.server != 0) << c.name;
    }
}

TEST(DatabaseParams, NamesIgnoreCaseAndSetReplaces) {
    db::Database d;
    // The mixed case is deliberate: params() must return the value as it was given, while
    // charset() gives it in capitals.
    d.setParams({"user_name=SYSDBA", "password=x", "lc_ctype=Win1250"});
    EXPECT_EQ(d.param("USER_NAME"), "SYSDBA");
    EXPECT_EQ(d.param("sql_role_name"), "");
    EXPECT_EQ(d.charset(), "WIN1250");
    d.setParam("Password", "y=z");  // the value may hold "="
    // The replaced entry keeps its place in the list but takes the new spelling of the name.
    // Reading it back must split at the first "=" only, so "Password=y=z" yields "y=z".
    EXPECT_EQ(d.params(), QStringList({"user_name=SYSDBA", "Password=y=z", "lc_ctype=Win1250"}));
    EXPECT_EQ(d.param("password"), "y=z");
    d.setParam("sql_role_name", "R");
    EXPECT_EQ(d.params().last(), "sql_role_name=R");
    d.removeParam("LC_CTYPE");
    EXPECT_EQ(d.param("lc_ctype"), "");
    EXPECT_EQ(d.charset(), "UTF8");  // no lc_ctype: UTF8
    EXPECT_EQ(d.sqlDialect(), 3);
}

TEST(DatabaseConnect, EmbeddedInfoAndHandlers) {
    // The fixture holds an attachment of its own; the counters below see only what happens to d.
    TestDatabase t;
    db::Database d;
    d.setDatabaseName(t.connectionString());
    d.setParams(t.params());
    int connects = 0, disconnects = 0;
    // Both handlers run once the state has changed: connected() is already true in this one and
    // already false in the other.
    d.afterConnect = [&](db::Database& x) {
        EXPECT_TRUE(x.connected());
        ++connects;
    };
    d.afterDisconnect = [&](db::Database& x) {
        EXPECT_FALSE(x.connected());
        ++disconnects;
    };
    d.setConnected(true);
    EXPECT_TRUE(d.connected());
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(d.connectedUser(), "SYSDBA");
    EXPECT_TRUE(d.serverVersion().contains("Firebird 3")) << d.serverVersion().toStdString();
    // On-disk structure 12 is that of Firebird 3, so this goes together with the version check
    // above.
    EXPECT_EQ(d.odsMajorVersion(), 12);
    EXPECT_GE(d.odsMinorVersion(), 0);
    EXPECT_EQ(selectText(d, "SELECT MON$SQL_DIALECT FROM MON$DATABASE"), "3");
    d.open();  // already open: nothing happens
    EXPECT_EQ(connects, 1);
    d.setConnected(false);
    EXPECT_FALSE(d.connected());
    EXPECT_EQ(disconnects, 1);
    // Closing a closed database does nothing, so the handler must not run a second time.
    d.close();
    EXPECT_EQ(disconnects, 1);
}

TEST(DatabaseConnect, CharsetAndRoleReachTheServer) {
    TestDatabase t("CREATE ROLE UCETNI; GRANT UCETNI TO SYSDBA");
    // MON$ATTACHMENTS has a row for each attachment, and t stays connected while d asks. The
    // filter on CURRENT_CONNECTION picks the one running the query.
    const QString sql =
        "SELECT TRIM(c.RDB$CHARACTER_SET_NAME) FROM MON$ATTACHMENTS a "
        "JOIN RDB$CHARACTER_SETS c ON c.RDB$CHARACTER_SET_ID = a.MON$CHARACTER_SET_ID "
        "WHERE a.MON$ATTACHMENT_ID = CURRENT_CONNECTION";
    EXPECT_EQ(selectText(t.db(), sql), "WIN1250");

    db::Database d;
    d.setDatabaseName(t.connectionString());
    // The role is given in small letters and must still match UCETNI, the name the unquoted CREATE
    // ROLE stored.
    d.setParams({"user_name=SYSDBA", "password=", "sql_role_name=ucetni"});  // no lc_ctype
    d.open();
    EXPECT_EQ(d.charset(), "UTF8");
    EXPECT_EQ(selectText(d, sql), "UTF8");
    EXPECT_EQ(selectText(d, "SELECT CURRENT_ROLE FROM RDB$DATABASE"), "UCETNI");
}

TEST(DatabaseConnect, MissingFileFailsWithFbError) {
    TestDatabase t;
    db::Database d;
    // The folder exists and only the file is missing, so the error comes from opening the file.
    d.setDatabaseName(QDir(t.folder()).filePath("neni.fdb"));
    d.setParams(t.params());
    try {
        d.open();
        // FAIL() returns from the test instead of throwing, so the handler below does not catch
        // it.
        FAIL() << "open() of a missing file succeeded";
    } catch (const db::FbError& e) {
        EXPECT_TRUE(e.hasCode(isc_io_error)) << e.message().toStdString();
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(d.connected());
}

TEST(DatabaseCreate, CreatesWithPageSizeAndCharsetThenDrops) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("nova.fdb");
    db::Database d;
    d.setDatabaseName(path);
    d.setParams({"user_name=SYSDBA", "password=", "lc_ctype=WIN1250"});
    bool connectedHandler = false;
    d.afterConnect = [&](db::Database&) { connectedHandler = true; };
    // 4096 differs from the 8192 of the fixtures, so the query below proves that the argument was
    // used. No character set is passed; the new database is expected to have WIN1250.
    d.createDatabase(4096);
    EXPECT_TRUE(d.connected());
    EXPECT_TRUE(connectedHandler);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(selectText(d, "SELECT MON$PAGE_SIZE FROM MON$DATABASE"), "4096");
    EXPECT_EQ(selectText(d, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"), "WIN1250");
    // The refused call must leave the attachment intact, as dropDatabase() still needs it.
    EXPECT_THROW(d.createDatabase(), db::FbError);  // connected already
    d.dropDatabase();
    EXPECT_FALSE(d.connected());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_THROW(d.dropDatabase(), db::FbError);
}

TEST(DatabaseClose, RollsBackActiveTransactions) {
    TestDatabase t("CREATE TABLE T (ID INTEGER)");
    // A second attachment does the insert, so t.scalar() counts from outside and sees only what
    // was committed.
    auto d = t.connect();
    db::Transaction* tr = d->defaultTransaction();
    tr->start();
    db::Query q(tr);
    q.setSql("INSERT INTO T VALUES (1)");
    q.execQuery();
    d->close();
    EXPECT_FALSE(tr->active());
    EXPECT_FALSE(q.prepared());
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "0");
    // The query is prepared again after reconnecting.
    d->open();
    // The transaction and the query are the same objects as before close(), and the SQL is not set
    // again. A count of 1, not 2, shows that the first insert was rolled back.
    tr->start();
    q.execQuery();
    tr->commit();
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "1");
}

TEST(DatabaseClose, ObjectsOutliveTheirDatabase) {
    TestDatabase t("CREATE TABLE T (ID INTEGER)");
    // Declared outside the block so that both outlive d, which is destroyed while the transaction
    // is active and the query open.
    db::Transaction own;
    db::Query q(&own);
    {
        auto d = t.connect();
        own.setDefaultDatabase(d.get());
        own.start();
        q.setSql("SELECT ID FROM T");
        q.execQuery();
        EXPECT_TRUE(q.prepared());
    }
    // The destroyed database must have detached itself from the transaction; a pointer left behind
    // would dangle, and execQuery() below would use it instead of raising FbError.
    EXPECT_EQ(own.defaultDatabase(), nullptr);
    EXPECT_FALSE(own.active());
    EXPECT_FALSE(q.prepared());
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.execQuery(), db::FbError);
}

// Needs no connection: d is never opened, and the checks compare only which object is returned.
TEST(DatabaseDefaultTransaction, OwnUnlessAnotherIsSet) {
    db::Database d;
    db::Transaction* own = d.defaultTransaction();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->defaultDatabase(), &d);
    {
        db::Transaction other(&d);
        d.setDefaultTransaction(&other);
        EXPECT_EQ(d.defaultTransaction(), &other);
    }
    EXPECT_EQ(d.defaultTransaction(), own);  // the set one is gone
}

TEST(DatabaseAttachments, ListsRealUsersOnly) {
    TestDatabase t;
    EXPECT_EQ(t.db().attachedUsers(), QStringList({"SYSDBA"}));
    auto second = t.connect();
    // The list has one entry per attachment, so the same user appears twice. An internal
    // attachment of the engine would break these exact comparisons.
    EXPECT_EQ(t.db().attachedUsers(), QStringList({"SYSDBA", "SYSDBA"}));
    EXPECT_EQ(second->attachedUsers().size(), 2);
    second->close();
    EXPECT_EQ(t.db().attachedUsers(), QStringList({"SYSDBA"}));
}

TEST(DatabaseServer, ConnectsWithPasswordAndRefusesAWrongOne) {
    // Must come before the fixture, whose constructor throws when the server settings are missing.
    DB_SKIP_WITHOUT_SERVER();
    TestDatabase t("CREATE TABLE T (ID INTEGER)", TestDatabase::Kind::Server);
    EXPECT_TRUE(t.db().isRemote());
    EXPECT_EQ(t.db().connectedUser(), "SYSDBA");
    EXPECT_EQ(t.db().odsMajorVersion(), 12);
    EXPECT_EQ(t.db().attachedUsers(), QStringList({"SYSDBA"}));

    db::Database bad;
    bad.setDatabaseName(t.connectionString());
    bad.setParams({"user_name=SYSDBA", "password=" + db::testing::testPassword() + "x", "lc_ctype=WIN1250"});
    try {
        bad.open();
        FAIL() << "a wrong password was accepted";
    } catch (const db::FbError& e) {
        // Here the error's main code itself must be the login failure, a stricter check than
        // hasCode().
        EXPECT_EQ(e.gdsCode(), isc_login) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("user name and password")) << e.message().toStdString();
    }
    EXPECT_FALSE(bad.connected());
}

TEST(DatabaseServer, NoServerOnThePortFails) {
    TestDatabase t;  // only for a path; nothing listens on port 3059
    db::Database d;
    // The path names an existing database, so the missing listener is what makes open() fail.
    d.setDatabaseName("localhost/3059:" + t.filePath());
    d.setParams({"user_name=SYSDBA", "password=x", "lc_ctype=WIN1250"});
    EXPECT_EQ(d.serverName(), "localhost/3059");
    try {
        d.open();
        FAIL() << "connected to a port without a server";
    } catch (const db::FbError& e) {
        EXPECT_TRUE(e.hasCode(isc_network_error)) << e.message().toStdString();
    }
    EXPECT_FALSE(d.connected());
}
