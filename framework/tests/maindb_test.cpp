// Database kind by file name, the switch from a yearly archive database to its main
// database, and the readiness test.
#include <gtest/gtest.h>

#include <QDir>

#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;
using namespace RUdurov;

// Each name is reduced to the part after its last path separator, whether slash or backslash, with
// a server and port in front or not. A year at the end does no harm: dbisoh2015 is still kind 3.
TEST(DbTyp, KindFromFileName) {
    struct Case {
        const char* name;
        int kind;
    };
    const Case cases[] = {
        {"C:\\Data\\dbtlm.gdb", 1},
        {"C:\\Data\\dbtlmsk.idb", 1},  // "dbtlmsk." never matches on the name cut at its dot
        {"server/3050:C:\\Data\\Vazivir.idb", 2},
        {"/data/dbisoh2015.fdb", 3},
        {"/data/pdisoh.fdb", 6},
        {"localhost:/data/inform.idb", 5},
        {"C:\\Data\\Dbvargo.idb", 0},
        {"/data/inform/x.fdb", 0},  // only the file name counts
    };
    RIdiro::DA_MessageBoxHook = [](const QString&, const QString&, int) { return RIdiro::IDOK; };
    for (const Case& c : cases) {
        db::Database d;
        d.setDatabaseName(QString::fromUtf8(c.name));
        EXPECT_EQ(DA_GetDbTyp(&d, false), c.kind) << c.name;
    }
    RIdiro::DA_MessageBoxHook = nullptr;
    // A null database gives 0 as well, even with the warning asked for.
    EXPECT_EQ(DA_GetDbTyp(nullptr, true), 0);
}

TEST(DbTyp, UnknownKindWarnsWhenAsked) {
    QStringList texts;
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString& c, int) {
        texts << c + "|" + t;
        return RIdiro::IDOK;
    };
    db::Database d;
    d.setDatabaseName("C:\\Data\\Dbvargo.idb");
    EXPECT_EQ(DA_GetDbTyp(&d, true), 0);
    db::Database blank;
    // A name of blanks also gives kind 0 but adds no second text, although warnings are on.
    blank.setDatabaseName("  ");
    EXPECT_EQ(DA_GetDbTyp(&blank, true), 0);
    RIdiro::DA_MessageBoxHook = nullptr;
    EXPECT_EQ(
        texts,
        QStringList({QString::fromUtf8("Upozornění|Neznámý typ databáze!\r\nU databáze C:\\Data\\Dbvargo.idb "
                                       "nebyl rozpoznán typ databáze.")}));
}

TEST(MainDb, OrdinaryDatabaseIsItsOwnMainDatabase) {
    TestDatabase t;
    // Starts as true, so the false expected below must have been written by the call.
    bool created = true;
    db::Database* main = DA_GetMainDb(created, &t.db(), false);
    EXPECT_EQ(main, &t.db());
    EXPECT_FALSE(created);
    EXPECT_TRUE(DA_DbReady(main));  // connected and the default transaction started
    t.transaction().commit();
    // After the commit the connection is still open, so readiness evidently needs an active
    // default transaction too.
    EXPECT_FALSE(DA_DbReady(&t.db()));
    EXPECT_FALSE(DA_DbReady(nullptr));

    // A closed database is opened.
    auto other = t.connect();
    other->close();
    EXPECT_EQ(DA_GetMainDb(created, other.get(), true), other.get());
    EXPECT_TRUE(DA_DbReady(other.get()));
    other->close();
}

TEST(MainDb, ArchiveGetsAConnectionToItsMainDatabase) {
    TestDatabase t("CREATE TABLE KDE (JMENO VARCHAR(10));INSERT INTO KDE VALUES ('hlavní')");
    db::Database archive;
    // Only the year differs: test2019.fdb leads to test.fdb in the same folder, which is the file
    // of t.
    archive.setDatabaseName(QDir(t.folder()).filePath("test2019.fdb"));
    archive.setParams(t.params());
    archive.createDatabase();

    bool created = false;
    db::Database* main = DA_GetMainDb(created, &archive, false);
    ASSERT_TRUE(created);
    ASSERT_NE(main, &archive);
    EXPECT_TRUE(DA_DbReady(main));
    EXPECT_EQ(main->databaseName(), t.filePath());
    EXPECT_EQ(main->param("user_name"), archive.param("user_name"));
    EXPECT_EQ(main->sqlDialect(), 3);
    EXPECT_EQ(main->charset(), "WIN1250");
    {
        // The inner block destroys the query before the database it reads from is freed.
        db::Query q(main->defaultTransaction());
        q.setSql("SELECT JMENO FROM KDE");
        q.execQuery();
        EXPECT_EQ(q.asString(0), QString::fromUtf8("hlavní"));
    }
    // created was true, so the connection belongs to the caller and has to be released here. The
    // pointer is passed by reference and comes back null.
    DA_FreeMainDb(main);
    EXPECT_EQ(main, nullptr);
    archive.dropDatabase();
}

TEST(MainDb, MissingMainDatabaseIsSwallowed) {
    TestDatabase t;
    db::Database archive;
    archive.setDatabaseName(QDir(t.folder()).filePath("jinde2018.fdb"));  // no jinde.fdb
    archive.setParams(t.params());
    archive.createDatabase();
    bool created = false;
    db::Database* main = nullptr;
    EXPECT_NO_THROW(main = DA_GetMainDb(created, &archive, false));
    // The connection object was made even though opening it failed, so it must still be freed.
    // Only DA_DbReady tells whether it can be used; created does not.
    EXPECT_TRUE(created);
    EXPECT_FALSE(DA_DbReady(main));
    DA_FreeMainDb(main);
    EXPECT_EQ(main, nullptr);
    db::Database* none = nullptr;
    DA_FreeMainDb(none);  // nothing to free
    archive.dropDatabase();
}
