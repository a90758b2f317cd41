// The cache of built fixture databases: one build per distinct fixture, an own copy for
// every test, fixtures that could hold values of the moment built anew, a folder that is
// not private refused, failed builds leaving nothing behind, old entries pruned.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "FixtureCache.h"
#include "TestDatabase.h"

using db::testing::FixtureCache;
using db::testing::TestDatabase;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A missing file reads as a marker and not as empty data, so a comparison tells the two apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE returns from this helper only; the calling test runs on with the failure recorded.
// The file is flushed and closed when f goes out of scope, so its content is complete once the
// call returns.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// A stand-in for the database build: writes the statements into the file and counts.
struct CountingBuild {
    // Atomic because ConcurrentCallersShareOneBuild hands one build function to several threads.
    std::atomic<int> builds{0};
    FixtureCache::Build fn(const QStringList& statements) {
        // The function keeps a pointer to this object, which must therefore outlive it, but its
        // own copy of the statements.
        return [this, statements](const QString& path) {
            // Counted before the file is opened, so a build that then throws counts too.
            ++builds;
            QFile f(path);
            // An existing file is refused, so every successful build also shows that the cache
            // passed a path where nothing stood, with no remains of an earlier attempt.
            if (f.exists() || !f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot create");
            f.write(statements.join(QLatin1Char('\n')).toUtf8());
        };
    }
};

QStringList filesIn(const QString& folder) {
    // Subfolders and names starting with a dot are not listed, and a folder that does not exist
    // gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
}

class FixtureCacheTest : public ::testing::Test {
  protected:
    // Only a path: the folder does not exist until a FixtureCache is made on it, so the tests also
    // cover its creation. Each test has its own root, removed with everything in it at the end.
    QString cacheFolder() const { return QDir(root.path()).filePath(QStringLiteral("cache")); }
    QString target(const QString& name) const { return QDir(root.path()).filePath(name); }
    QTemporaryDir root;
};

}  // namespace

TEST_F(FixtureCacheTest, BuildsOnceAndGivesEveryCallerItsOwnCopy) {
    FixtureCache cache(cacheFolder());
    ASSERT_TRUE(cache.usable());
    struct stat st {};
    // lstat looks at the path itself and would not follow a link, so the mode checked is that of
    // the folder.
    ASSERT_EQ(::lstat(QFile::encodeName(cacheFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // closed to group and others
    CountingBuild b;
    const QStringList script{"CREATE TABLE T (ID INTEGER)", "INSERT INTO T VALUES (1)"};

    // True means that the file came by way of the cache, also for the first caller, whose call did
    // the build. Fixtures or folders that cannot be cached give false, though the file is made all
    // the same.
    EXPECT_TRUE(cache.place(target("a.fdb"), script, b.fn(script)));
    EXPECT_TRUE(cache.place(target("b.fdb"), script, b.fn(script)));
    EXPECT_EQ(b.builds, 1);
    const QByteArray built = script.join(QLatin1Char('\n')).toUtf8();
    EXPECT_EQ(readAll(target("a.fdb")), built);
    EXPECT_EQ(readAll(target("b.fdb")), built);
    EXPECT_EQ(readAll(cache.entryPath(script)), built);

    // What one test does to its copy, neither the other copy nor the next one sees.
    writeFile(target("a.fdb"), "changed");
    EXPECT_EQ(readAll(target("b.fdb")), built);
    // The write above changed a.fdb in place. Had it been a link to the entry instead of a copy,
    // the changed bytes would turn up here in c.fdb.
    EXPECT_TRUE(cache.place(target("c.fdb"), script, b.fn(script)));
    EXPECT_EQ(readAll(target("c.fdb")), built);
    EXPECT_EQ(b.builds, 1);

    // A cache object of another process finds the same entry.
    FixtureCache again(cacheFolder());
    // The second object shares no memory with the first: the entry is found from the statements
    // and the folder alone.
    EXPECT_TRUE(again.place(target("d.fdb"), script, b.fn(script)));
    EXPECT_EQ(b.builds, 1);
}

TEST_F(FixtureCacheTest, DistinctStatementsHaveDistinctEntries) {
    struct Case {
        QStringList a, b;
        bool same;
    };
    // The last pair is an empty list against one empty statement. Joined, both give the same text,
    // so the key has to take in the number of statements as well as their content.
    const Case cases[] = {
        {{"CREATE TABLE T (ID INTEGER)"}, {"CREATE TABLE T (ID INTEGER)"}, true},
        {{"CREATE TABLE T (ID INTEGER)"}, {"CREATE TABLE T (ID BIGINT)"}, false},
        {{"CREATE TABLE A (X INTEGER)", "CREATE TABLE B (X INTEGER)"},
         {"CREATE TABLE A (X INTEGER)CREATE TABLE B (X INTEGER)"}, false},  // statement bounds count
        {{"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)"},
         {"INSERT INTO T VALUES (2)", "INSERT INTO T VALUES (1)"}, false},  // order counts
        {{"INSERT INTO T VALUES ('a')"}, {"INSERT INTO T VALUES ('A')"}, false},
        {{"INSERT INTO T VALUES ('ž')"}, {"INSERT INTO T VALUES ('z')"}, false},
        {{}, {""}, false},
    };
    for (const Case& c : cases) {
        // Both directions are checked: equal lists must meet in one key, as a key differing from
        // call to call would make every lookup a new build.
        EXPECT_EQ(FixtureCache::key(c.a) == FixtureCache::key(c.b), c.same)
            << c.a.join('|').toStdString() << " / " << c.b.join('|').toStdString();
    }

    FixtureCache cache(cacheFolder());
    CountingBuild b;
    const QStringList one{"CREATE TABLE T (ID INTEGER)"};
    const QStringList two{"CREATE TABLE T (ID BIGINT)"};
    cache.place(target("1.fdb"), one, b.fn(one));
    cache.place(target("2.fdb"), two, b.fn(two));
    EXPECT_EQ(b.builds, 2);
    EXPECT_EQ(readAll(target("1.fdb")), one.first().toUtf8());
    EXPECT_EQ(readAll(target("2.fdb")), two.first().toUtf8());
}

TEST(FixtureCacheRules, DataOfTheMomentIsNotCached) {
    struct Case {
        const char* script;
        bool cacheable;
    };
    // What decides is whether a statement run during the build takes a passing value. Words are
    // found in any case, and 'NOW' also with blanks inside its quotes. RDB$GET_CONTEXT depends on
    // its namespace: 'SYSTEM' rules the fixture out, 'USER_SESSION' does not. A default or trigger
    // body counts for nothing until a row of the fixture sets it off, as the two T_BI cases show.
    const Case cases[] = {
        {"CREATE TABLE T (ID INTEGER); INSERT INTO T VALUES (1)", true},
        // Evaluated when the test's own statements run.
        {"CREATE TABLE T (D TIMESTAMP DEFAULT CURRENT_TIMESTAMP)", true},
        {"CREATE TABLE T (D DATE); SET TERM ^ ;"
         "CREATE TRIGGER T_BI FOR T BEFORE INSERT AS BEGIN NEW.D = 'TODAY'; END^",
         true},
        // The value of the build's moment would stay in every copy.
        {"CREATE TABLE T (D DATE); INSERT INTO T VALUES (CURRENT_DATE)", false},
        {"CREATE TABLE T (D TIMESTAMP); INSERT INTO T VALUES ('NOW')", false},
        {"CREATE TABLE T (D TIMESTAMP); INSERT INTO T VALUES (' now ')", false},
        {"CREATE TABLE T (D TIMESTAMP); UPDATE T SET D = LOCALTIMESTAMP", false},
        {"CREATE TABLE T (D TIME); INSERT INTO T VALUES (current_time)", false},
        {"CREATE TABLE T (U CHAR(16) CHARACTER SET OCTETS);\n-- rows\nINSERT INTO T VALUES (GEN_UUID())", false},
        {"CREATE TABLE T (X DOUBLE PRECISION); SET TERM ^ ;"
         "EXECUTE BLOCK AS BEGIN INSERT INTO T VALUES (RAND()); END^",
         false},
        {"CREATE TABLE T (X BIGINT); INSERT INTO T SELECT MON$ATTACHMENT_ID FROM MON$ATTACHMENTS", false},
        {"CREATE TABLE T (X VARCHAR(255)); INSERT INTO T VALUES (RDB$GET_CONTEXT('SYSTEM', 'DB_NAME'))", false},
        {"CREATE TABLE T (X VARCHAR(255)); INSERT INTO T VALUES (rdb$get_context ( 'SYSTEM', 'SESSION_ID'))", false},
        // Session variables hold what the fixture's own statements set.
        {"CREATE TABLE T (X VARCHAR(255)); SET TERM ^ ;"
         "CREATE PROCEDURE P RETURNS (O VARCHAR(31)) AS BEGIN O = RDB$GET_CONTEXT('USER_SESSION', 'S_LOGIN'); END^"
         "SET TERM ; ^ INSERT INTO T VALUES (1);",
         true},
        // A trigger that takes the moment, fired by a row of the fixture.
        {"CREATE TABLE T (ID INTEGER, D DATE); SET TERM ^ ;"
         "CREATE TRIGGER T_BI FOR T BEFORE INSERT AS BEGIN NEW.D = CURRENT_DATE; END^"
         "SET TERM ; ^ INSERT INTO T (ID) VALUES (1);",
         false},
        // Words that merely look alike.
        {"CREATE TABLE T (NOWAK VARCHAR(10), CURRENT_DATEX DATE); INSERT INTO T VALUES ('NOWAK', NULL)", true},
        {"CREATE TABLE RANDOM (X INTEGER); INSERT INTO RANDOM VALUES (1)", true},
    };
    for (const Case& c : cases) {
        // cacheable judges separate statements, not the raw script, so the script is split first;
        // SET TERM keeps the semicolons inside a trigger or block from ending it.
        EXPECT_EQ(FixtureCache::cacheable(db::testing::splitStatements(QString::fromUtf8(c.script))), c.cacheable)
            << c.script;
    }
    // The shared fixtures of the product and register databases, which take the longest.
    EXPECT_TRUE(FixtureCache::cacheable(db::testing::splitStatements(fixtures::productDbScript())));
    // If a change to one of these scripts brought in a value of the moment, the databases would
    // still be right, only built anew for each test; this check makes that visible.
    EXPECT_TRUE(FixtureCache::cacheable(db::testing::splitStatements(fixtures::dunselDbScript())));
    EXPECT_TRUE(FixtureCache::cacheable(db::testing::splitStatements(fixtures::vazivirDbScript())));

    // Not cached: built at the target each time, nothing in the cache.
    QTemporaryDir root;
    FixtureCache cache(QDir(root.path()).filePath("cache"));
    CountingBuild b;
    const QStringList moment{"CREATE TABLE T (D DATE)", "INSERT INTO T VALUES (CURRENT_DATE)"};
    // False, yet the file is there: the build ran straight on the target.
    EXPECT_FALSE(cache.place(QDir(root.path()).filePath("a.fdb"), moment, b.fn(moment)));
    EXPECT_FALSE(cache.place(QDir(root.path()).filePath("b.fdb"), moment, b.fn(moment)));
    EXPECT_EQ(b.builds, 2);
    EXPECT_EQ(readAll(QDir(root.path()).filePath("b.fdb")), moment.join('\n').toUtf8());
    // Not even a lock file is left, unlike after a failed build of a cacheable fixture, where
    // files ending in .lock may remain.
    EXPECT_EQ(filesIn(cache.folder()), QStringList());
}

TEST_F(FixtureCacheTest, RefusesAFolderThatIsNotPrivate) {
    const QString open = QDir(root.path()).filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    // The mode is set explicitly because the one mkdir gives depends on the umask. 0755 lets
    // others read but not write, and that is already enough for a refusal.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    const QString privateOne = QDir(root.path()).filePath("private");
    ASSERT_TRUE(QDir().mkdir(privateOne));
    ASSERT_EQ(::chmod(QFile::encodeName(privateOne).constData(), 0700), 0);
    const QString link = QDir(root.path()).filePath("link");
    // The link leads to a folder that would pass by itself with its 0700, so the refusal can only
    // come from the link.
    ASSERT_TRUE(QFile::link(privateOne, link));
    const QString file = QDir(root.path()).filePath("file");
    writeFile(file, "x");

    // The empty string stands for having no folder at all.
    for (const QString& folder : {open, link, file, QString()}) {
        FixtureCache cache(folder);
        EXPECT_FALSE(cache.usable()) << folder.toStdString();
        CountingBuild b;
        const QStringList script{"CREATE TABLE T (ID INTEGER)"};
        const QString t1 = target("t1.fdb"), t2 = target("t2.fdb");
        // The four rounds use the same two targets, and CountingBuild throws on a file that
        // exists, so the files of the round before must go. In the first round there is nothing to
        // remove, and the result is not looked at.
        QFile::remove(t1);
        QFile::remove(t2);
        EXPECT_FALSE(cache.place(t1, script, b.fn(script)));
        EXPECT_FALSE(cache.place(t2, script, b.fn(script)));
        EXPECT_EQ(b.builds, 2) << folder.toStdString();  // each test still gets its database
        EXPECT_EQ(readAll(t2), script.first().toUtf8());
    }
    // The databases went to the targets only; the refused folders stay empty, without a lock or a
    // half-built file.
    EXPECT_EQ(filesIn(open), QStringList());
    EXPECT_EQ(filesIn(privateOne), QStringList());  // nothing written through the link
}

TEST_F(FixtureCacheTest, AFailedBuildLeavesNothingAndIsTriedAgain) {
    FixtureCache cache(cacheFolder());
    const QStringList script{"CREATE TABLE T (ID INTEGER)"};
    int attempts = 0;
    auto failing = [&](const QString& path) {
        ++attempts;
        writeFile(path, "half");
        QFile::remove(path);  // as a build that drops its database on failure
        throw std::runtime_error("fixture failed");
    };
    // The build's own exception reaches the caller with its type unchanged, so a test sees why its
    // fixture failed.
    EXPECT_THROW(cache.place(target("a.fdb"), script, failing), std::runtime_error);
    EXPECT_THROW(cache.place(target("a.fdb"), script, failing), std::runtime_error);
    EXPECT_EQ(attempts, 2);  // a failure is not remembered
    EXPECT_FALSE(QFile::exists(target("a.fdb")));
    // Lock files may stay behind; any other name would be an entry or the rest of a build.
    for (const QString& f : filesIn(cacheFolder())) EXPECT_TRUE(f.endsWith(".lock")) << f.toStdString();

    // A build that fails without cleaning up after itself still leaves no entry.
    auto leaving = [&](const QString& path) {
        // This build leaves its half-written file in place, so here the cache itself has to remove
        // it, or at least not leave it in its folder under any name.
        writeFile(path, "half");
        throw std::runtime_error("fixture failed");
    };
    EXPECT_THROW(cache.place(target("a.fdb"), script, leaving), std::runtime_error);
    for (const QString& f : filesIn(cacheFolder())) EXPECT_TRUE(f.endsWith(".lock")) << f.toStdString();

    CountingBuild b;
    // After three failures the same statements build normally: the count is 1, and the content is
    // the full script, not "half".
    EXPECT_TRUE(cache.place(target("a.fdb"), script, b.fn(script)));
    EXPECT_EQ(b.builds, 1);
    EXPECT_EQ(readAll(target("a.fdb")), script.first().toUtf8());
}

TEST_F(FixtureCacheTest, ConcurrentCallersShareOneBuild) {
    const QStringList script{"CREATE TABLE T (ID INTEGER)", "INSERT INTO T VALUES (7)"};
    CountingBuild b;
    // All threads call this one function. It only reads its copy of the statements, and the
    // counter it changes is atomic.
    const FixtureCache::Build build = b.fn(script);
    constexpr int kCallers = 8;
    std::vector<std::thread> threads;
    for (int i = 0; i < kCallers; ++i) {
        // i is captured by value because the loop goes on changing it while the threads run. The
        // rest may be captured by reference, since the threads are joined before those variables
        // go out of scope. Each thread has a target of its own, so only the cache entry is
        // contended for.
        threads.emplace_back([&, i] {
            // A cache object each, as in separate test processes; the lock is the file's.
            FixtureCache cache(cacheFolder());
            cache.place(target(QStringLiteral("t%1.fdb").arg(i)), script, build);
        });
    }
    // The counter and the files are looked at only after every thread has ended.
    for (std::thread& t : threads) t.join();
    // Eight callers and one build mean that the other seven waited for the finished entry; the
    // loop below shows that none of them copied a half-written one.
    EXPECT_EQ(b.builds, 1);
    for (int i = 0; i < kCallers; ++i)
        EXPECT_EQ(readAll(target(QStringLiteral("t%1.fdb").arg(i))), script.join('\n').toUtf8()) << i;
}

TEST_F(FixtureCacheTest, ABuildPrunesEntriesLongUnused) {
    FixtureCache cache(cacheFolder());
    CountingBuild b;
    const QStringList recent{"CREATE TABLE RECENT (ID INTEGER)"};
    const QStringList old{"CREATE TABLE OLD (ID INTEGER)"};
    cache.place(target("r.fdb"), recent, b.fn(recent));
    cache.place(target("o.fdb"), old, b.fn(old));
    // Two half-built files as an interrupted build would leave them, told apart from entries by
    // the .build- part of the name. Only the first is made old below.
    const QString leftover = QDir(cacheFolder()).filePath("0123.build-99999.fdb");
    const QString freshLeftover = QDir(cacheFolder()).filePath("4567.build-99998.fdb");
    writeFile(leftover, "half");
    writeFile(freshLeftover, "half");

    auto age = [](const QString& path, qint64 days) {
        // ReadWrite keeps the content, whereas WriteOnly would empty the file; setFileTime needs
        // the file open.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-days), QFileDevice::FileModificationTime));
    };
    // The ages are set after the fixtures were placed, because using an entry counts as a fresh
    // use and would undo them. The result is 30 days for old, 20 for recent, 2 for leftover and
    // none for freshLeftover.
    age(cache.entryPath(old), 30);
    age(cache.entryPath(recent), 20);
    age(leftover, 2);

    // Using an entry keeps it.
    cache.place(target("r2.fdb"), recent, b.fn(recent));
    // Still 2: the entry of 20 days was served as it stood, not built again.
    EXPECT_EQ(b.builds, 2);

    const QStringList next{"CREATE TABLE NEXT (ID INTEGER)"};
    // This is the third build, and it does the pruning. The use just before has made recent young
    // again, so it stays, while old, not touched for 30 days, goes.
    cache.place(target("n.fdb"), next, b.fn(next));
    EXPECT_FALSE(QFile::exists(cache.entryPath(old)));
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(cache.entryPath(recent)));
    EXPECT_TRUE(QFile::exists(cache.entryPath(next)));
    EXPECT_TRUE(QFile::exists(freshLeftover));  // may be a build still running

    // A pruned fixture is simply built again.
    cache.place(target("o2.fdb"), old, b.fn(old));
    // Four in all: recent, old, next, and old a second time.
    EXPECT_EQ(b.builds, 4);
    EXPECT_EQ(readAll(target("o2.fdb")), old.first().toUtf8());
}

// The real databases: every TestDatabase of one fixture is a database of its own.
TEST(FixtureCacheDatabase, EveryTestDatabaseIsItsOwn) {
    // The row is inserted without an ID, so the trigger draws 1 from the generator. The finished
    // file thus holds a row with ID 1 and a generator standing at 1, and a copy has to carry over
    // both.
    const QString fixture = QStringLiteral(
        "CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(100));"
        "CREATE GENERATOR GEN_SUBJEKT;"
        "SET TERM ^ ;"
        "CREATE TRIGGER SUBJEKT_BI FOR SUBJEKT BEFORE INSERT AS BEGIN"
        "  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_SUBJEKT, 1); END^"
        "SET TERM ; ^"
        "INSERT INTO SUBJEKT (NAZEV) VALUES ('Příliš žluťoučký kůň');");
    TestDatabase a(fixture);
    TestDatabase b(fixture);
    ASSERT_TRUE(a.db().connected());
    ASSERT_TRUE(b.db().connected());
    EXPECT_FALSE(a.db().defaultTransaction()->active());
    EXPECT_NE(a.filePath(), b.filePath());
    // On a machine where the shared folder cannot be used the databases are built one by one, and
    // the rest of the test must hold just the same.
    if (FixtureCache::shared().usable()) {
        EXPECT_TRUE(QFile::exists(FixtureCache::shared().entryPath(db::testing::splitStatements(fixture))));
    }

    EXPECT_EQ(b.scalar("SELECT NAZEV FROM SUBJEKT WHERE ID = 1"), QStringLiteral("Příliš žluťoučký kůň"));
    // One change to the data and one to the structure, both in a only. The generator of a moves
    // from 1 to 2.
    a.exec("INSERT INTO SUBJEKT (NAZEV) VALUES ('A');"
           "ALTER TABLE SUBJEKT ADD POZN VARCHAR(10)");
    EXPECT_EQ(a.scalar("SELECT MAX(ID) FROM SUBJEKT"), "2");
    EXPECT_EQ(b.scalar("SELECT COUNT(*) FROM SUBJEKT"), "1");
    EXPECT_EQ(b.scalar("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'POZN'"), "0");
    // The generator of each copy goes on from the fixture's value.
    b.exec("INSERT INTO SUBJEKT (NAZEV) VALUES ('B')");
    // 2 and not 3: the number drawn in a did not move the generator of b.
    EXPECT_EQ(b.scalar("SELECT MAX(ID) FROM SUBJEKT"), "2");

    // The copy keeps the creation settings.
    EXPECT_EQ(b.scalar("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"), "WIN1250");
    EXPECT_EQ(b.scalar("SELECT MON$PAGE_SIZE FROM MON$DATABASE"), "8192");
    EXPECT_EQ(b.scalar("SELECT MON$SQL_DIALECT FROM MON$DATABASE"), "3");
    EXPECT_EQ(b.scalar("SELECT MON$FORCED_WRITES FROM MON$DATABASE"), "0");

    // A further attachment works on the copy as on a created database.
    auto other = b.connect();
    // The first attachment of b is still open at this point, so the copy has to take two at once.
    EXPECT_TRUE(other->connected());
}

TEST(FixtureCacheDatabase, FixtureErrorsStillRaise) {
    // The first statement is valid and the second names a table that does not exist, so the error
    // comes from the middle of a build and has to get out of the constructor as an FbError.
    EXPECT_THROW(TestDatabase("CREATE TABLE T (ID INTEGER); INSERT INTO NOSUCH VALUES (1)"), db::FbError);
    // A later database of a sound fixture is not affected.
    TestDatabase t("CREATE TABLE T (ID INTEGER); INSERT INTO T VALUES (1)");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "1");
}

TEST(FixtureCacheDatabase, NamedFileIsAClosedDatabase) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("dbtlm.fdb");
    // The statements are passed as a list, already split, and the file gets exactly the name
    // given, not one chosen by TestDatabase.
    db::testing::createFixtureDatabase(path, {"CREATE TABLE T (ID INTEGER)", "INSERT INTO T VALUES (5)"});
    db::Database d;
    d.setDatabaseName(path);
    d.setParams({"user_name=SYSDBA", "password=", "lc_ctype=WIN1250"});
    d.open();  // no other attachment holds it
    db::Transaction tr(&d);
    tr.start();
    db::Query q(&tr);
    q.setSql("SELECT ID FROM T");
    q.execQuery();
    EXPECT_EQ(q.asInt64(0), 5);
    // Query, transaction and database are ended in this order, each before the one it runs in. The
    // drop then removes the file before the temporary folder is cleared.
    q.close();
    tr.commit();
    d.dropDatabase();
}
