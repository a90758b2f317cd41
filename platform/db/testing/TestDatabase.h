// Test support: fresh Firebird databases from small DDL fixtures.
//
//     #include "TestDatabase.h"
//
//     TEST(Subjekt, Insert) {
//         db::testing::TestDatabase t("CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY,"
//                                     " NAZEV VARCHAR(100));"
//                                     "INSERT INTO SUBJEKT VALUES (1, 'Příliš žluťoučký kůň')");
//         db::Database& db = t.db();            // connected, default transaction not started
//         ...
//     }
//
//     TEST(Server, Login) {
//         DB_SKIP_WITHOUT_SERVER();
//         db::testing::TestDatabase t("", db::testing::TestDatabase::Kind::Server);
//         ...
//     }
//
// Every TestDatabase is a new database file in its own temporary folder: SYSDBA,
// "lc_ctype=WIN1250", default character set WIN1250, dialect 3, page size 8192, forced
// writes off. The
// fixture runs statement by statement, each committed; "SET TERM" changes the
// terminator for procedure and trigger bodies. At the end the database is dropped and
// the folder removed (attachments opened with connect() must be gone by then).
//
// Kind::Embedded (default): a plain file path, the engine in process, no password. The
// file is a copy of the fixture built once for every test process of the run
// (FixtureCache.h); each test has its own copy, so what one test changes no other sees.
// Kind::Server: "localhost:<path>" (server FB_TEST_SERVER) in a folder the server
// process may write (mode 0777), password FB_TEST_PASSWORD; use DB_SKIP_WITHOUT_SERVER()
// first, as the environment may not have a server.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "Db.h"
#include "QtPrinters.h"

namespace db::testing {

// FB_TEST_SERVER and FB_TEST_PASSWORD are set (./run test exports them).
bool serverAvailable();
QString testServer();    // FB_TEST_SERVER, e.g. "localhost"
QString testPassword();  // FB_TEST_PASSWORD

// Splits a fixture into statements at the terminator (";" unless "SET TERM" changes it),
// outside literals, quoted identifiers and comments. Empty statements are dropped.
QStringList splitStatements(const QString& script);

// Creates the embedded database file `path` (which must not exist) as TestDatabase
// creates its own and leaves it closed: for tests that need a database under a name of
// their own. From the cache of built fixtures where the statements allow it.
void createFixtureDatabase(const QString& path, const QStringList& statements);

class TestDatabase {
  public:
    enum class Kind { Embedded, Server };

    explicit TestDatabase(const QString& fixture = QString(), Kind kind = Kind::Embedded);
    explicit TestDatabase(const QStringList& statements, Kind kind = Kind::Embedded);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The connected database; its default transaction is not started.
    db::Database& db() { return *m_db; }
    db::Transaction& transaction() { return *m_db->defaultTransaction(); }

    Kind kind() const { return m_kind; }
    QString connectionString() const;  // file path, or "server:path"
    QString filePath() const;          // path of the database file
    QString folder() const;            // the temporary folder (for further files)
    QStringList params() const;        // connection parameters ("user_name=SYSDBA", ...)

    // A further attachment to the same database (same parameters), connected.
    std::unique_ptr<db::Database> connect() const;

    // Runs statements (a script as for the fixture) in a transaction of their own and
    // commits it.
    void exec(const QString& script);
    void exec(const QStringList& statements);

    // Runs a select and returns the first column of the first row as text ("" when no row).
    QString scalar(const QString& sql);

  private:
    void create(const QStringList& statements);

    Kind m_kind;
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<db::Database> m_db;
};

}  // namespace db::testing

// Skips the current test when no Firebird server is configured for tests.
#define DB_SKIP_WITHOUT_SERVER()                                                  \
    do {                                                                          \
        if (!::db::testing::serverAvailable())                                    \
            GTEST_SKIP() << "FB_TEST_SERVER / FB_TEST_PASSWORD nejsou nastaveny"; \
    } while (0)
