// Services: backup and restore through the service manager (embedded and server),
// progress lines, options, and the outcome of failing runs.
#include <gtest/gtest.h>
#include <ibase.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "Db.h"
#include "ServicesOutput.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;

namespace {

// Drives backups and restores of small temporary databases and checks the outcome each run
// reports: success flag, error text, status codes and output lines. The first tests need no
// database: they feed hand-made bytes and lines to the parser and to the outcome collector. The
// others run real services, first embedded and then through a server, mostly backing up the
// fixture, restoring it to another file and reading the rows back over a separate connection.
// Databases and backup files sit in temporary folders, so tests share no state beyond the fixture
// text.
const char* kFixture =
    "CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(100));"
    "INSERT INTO SUBJEKT VALUES (1, 'Příliš žluťoučký kůň');"
    "INSERT INTO SUBJEKT VALUES (2, 'Úpěl ďábelské ódy')";

// The embedded service manager: no server, the user name only.
db::Services embedded() {
    // Built anew for each call, so a backup and the restore after it share only the files on disk,
    // not a service object.
    return db::Services(QString(), QStringLiteral("SYSDBA"), QString());
}

// Opens a database file and returns the first column of a select, row by row.
QStringList column(const QString& connection, const QString& password, const QString& sql) {
    // A connection of its own, opened and closed within the call, so the file is free again for a
    // service run that follows.
    db::Database d;
    d.setDatabaseName(connection);
    // The connection character set covers the Czech letters of the fixtures, so names compare as
    // Unicode text. For embedded use the password is empty and the parameter is just "password=".
    d.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + password,
                 QStringLiteral("lc_ctype=WIN1250")});
    d.open();
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setSql(sql);
    q.execQuery();
    QStringList out;
    while (!q.eof()) {
        // Numbers come back as text too, which lets a page size be compared as "16384". Trimming
        // means that blanks at either end of a value go unnoticed here.
        out << q.asString(0).trimmed();
        q.next();
    }
    q.close();
    t.commit();
    d.close();
    return out;
}

// Embedded read of a bare file path. Ordering by ID fixes the sequence, so results can be compared
// as whole lists.
QStringList names(const QString& file) {
    return column(file, QString(), QStringLiteral("SELECT NAZEV FROM SUBJEKT ORDER BY ID"));
}

// Builds one answer as the service manager lays it out: the line tag, a two-byte length with the
// low byte first, the text, the end tag. "gbak:writing tables " has 20 characters, so its length
// bytes are 0x14 0x00; an empty line gives 0x00 0x00.
QByteArray lineAnswer(const QByteArray& line) {
    QByteArray b;
    b.append(char(isc_info_svc_line));
    b.append(char(line.size() & 0xff));
    b.append(char((line.size() >> 8) & 0xff));
    b.append(line);
    b.append(char(isc_info_end));
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------
// Output of the service, without a database

TEST(ServiceOutput, ParsesLineAnswers) {
    // The trailing blank is deliberate: the parsed line is expected without it.
    const QByteArray one = lineAnswer("gbak:writing tables ");
    auto c = db::internal::parseServiceLines(reinterpret_cast<const unsigned char*>(one.constData()),
                                             size_t(one.size()));
    EXPECT_EQ(c.lines, QStringList{"gbak:writing tables"});
    EXPECT_TRUE(c.more);

    // An empty line is the end of the output.
    const QByteArray end = lineAnswer(QByteArray());
    c = db::internal::parseServiceLines(reinterpret_cast<const unsigned char*>(end.constData()),
                                        size_t(end.size()));
    EXPECT_TRUE(c.lines.isEmpty());
    EXPECT_FALSE(c.more);

    // Nothing yet, but the service still runs.
    const unsigned char notReady[] = {isc_info_data_not_ready, isc_info_end};
    c = db::internal::parseServiceLines(notReady, sizeof(notReady));
    EXPECT_TRUE(c.lines.isEmpty());
    EXPECT_TRUE(c.more);

    // A length past the end of the buffer is not read.
    const unsigned char broken[] = {isc_info_svc_line, 0x40, 0x00, 'g', 'b'};
    // The length says 0x40 = 64 bytes while only two follow, so no line may come out. The size
    // passed in is the only bound the parser has.
    c = db::internal::parseServiceLines(broken, sizeof(broken));
    EXPECT_TRUE(c.lines.isEmpty());
}

// The outcome is judged from the text of the lines alone, as fail() is never called here. Error
// lines lose the "gbak: ERROR:" prefix and the blanks after it, and are joined by line breaks. The
// closing "Exiting before completion" line becomes the error text only when no error line came
// before it, as the second and third cases show.
TEST(ServiceOutput, GbakErrorLinesFailTheRunWithoutAnErrorStatus) {
    struct Case {
        QStringList lines;
        bool ok;
        QString errorText;
    };
    const Case cases[] = {
        {{"gbak:readied database /x.fdb for backup",
          "gbak:closing file, committing, and finishing. 1024 bytes written"},
         true,
         ""},
        {{"gbak:readied database /x.fdb for backup",
          "gbak: ERROR:Unexpected I/O error while writing to backup file",
          "gbak: ERROR:    No space left on device", "gbak:Exiting before completion due to errors"},
         false,
         "Unexpected I/O error while writing to backup file\nNo space left on device"},
        {{"gbak:writing tables", "gbak:Exiting before completion due to errors"},
         false,
         "Exiting before completion due to errors"},
        // A table named like a gbak message is no error.
        {{"gbak:writing data for table ERROR"}, true, ""},
    };
    for (const Case& c : cases) {
        db::internal::ServiceOutcome o;
        // The outcome collects line by line, as in a real run; the result must hand the same lines
        // back unaltered, error lines included.
        for (const QString& l : c.lines) o.addLine(l);
        const db::ServiceResult r = o.result();
        EXPECT_EQ(r.ok, c.ok) << c.lines.join('|').toStdString();
        EXPECT_EQ(r.errorText, c.errorText) << c.lines.join('|').toStdString();
        EXPECT_EQ(r.lines, c.lines);
    }
}

TEST(ServiceOutput, StatusAndErrorLinesJoinWithoutRepeating) {
    db::internal::ServiceOutcome o;
    o.addLine("gbak: ERROR:cannot open backup file /nic/x.fbk");
    o.addLine("gbak: ERROR:Broken pipe");
    // The status text comes first in the result, then those error lines it does not already hold.
    // "cannot open backup file" is in both and appears once; "Broken pipe" came only as a line and
    // is put last. The codes pass through in their order.
    o.fail(db::FbError("cannot open backup file /nic/x.fbk\nExiting before completion due to errors",
                       {336330817, 336330835}, -901, "HY000", QString()));
    const db::ServiceResult r = o.result();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorText,
              "cannot open backup file /nic/x.fbk\nExiting before completion due to errors\nBroken pipe");
    EXPECT_EQ(r.codes, (std::vector<intptr_t>{336330817, 336330835}));
}

// ---------------------------------------------------------------------------
// Embedded service manager

TEST(ServicesEmbedded, BackupThenRestoreIntoNewFile) {
    TestDatabase t(kFixture);
    const QString bak = QDir(t.folder()).filePath("zaloha.fbk");

    // Lines arrive while the service runs: at the first one the backup file is not
    // written yet.
    QStringList seen;
    qint64 sizeAtFirstLine = -1;
    db::BackupOptions bo;
    const db::ServiceResult b = embedded().backup(t.filePath(), bak, bo, [&](const QString& line) {
        // Measured at the first line only; a file not yet created counts as 0. The size is
        // compared with the final one below, so lines handed over only after the run would show
        // equal sizes and fail.
        if (seen.isEmpty()) sizeAtFirstLine = QFileInfo(bak).exists() ? QFileInfo(bak).size() : 0;
        seen << line;
    });
    ASSERT_TRUE(b.ok) << b.errorText.toStdString();
    EXPECT_TRUE(b.errorText.isEmpty());
    EXPECT_EQ(seen, b.lines);
    // Must stop the test when it fails: first() below needs a list that is not empty. It also
    // proves that the callback ran and replaced the starting -1.
    ASSERT_GT(seen.size(), 5);
    EXPECT_TRUE(seen.first().startsWith("gbak:")) << seen.first().toStdString();
    EXPECT_TRUE(b.lines.join('\n').contains("SUBJEKT"));
    const qint64 finalSize = QFileInfo(bak).size();
    EXPECT_GT(finalSize, 0);
    EXPECT_LT(sizeAtFirstLine, finalSize);

    const QString restored = QDir(t.folder()).filePath("obnova.fdb");
    QStringList restoreLines;
    db::RestoreOptions ro;
    const db::ServiceResult r =
        embedded().restore(bak, restored, ro, [&](const QString& line) { restoreLines << line; });
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_EQ(restoreLines, r.lines);
    EXPECT_FALSE(restoreLines.isEmpty());
    EXPECT_EQ(names(restored), (QStringList{"Příliš žluťoučký kůň", "Úpěl ďábelské ódy"}));
}

TEST(ServicesEmbedded, ACallbackThatThrowsLetsTheServiceFinish) {
    TestDatabase t(kFixture);
    const QString bak = QDir(t.folder()).filePath("zaloha.fbk");
    int calls = 0;
    EXPECT_THROW(embedded().backup(t.filePath(), bak, db::BackupOptions{},
                                   [&](const QString&) {
                                       // Throws on each call, so a count of 1 shows that the
                                       // callback is left alone after its first exception, while
                                       // the exception still reaches the caller of backup().
                                       ++calls;
                                       throw std::runtime_error("přerušeno");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
    // The backup ran to its end: it restores.
    const QString restored = QDir(t.folder()).filePath("obnova.fdb");
    const db::ServiceResult r = embedded().restore(bak, restored, db::RestoreOptions{});
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_EQ(names(restored).size(), 2);
}

TEST(ServicesEmbedded, RestoreReplacesOnlyWhenAsked) {
    TestDatabase source(kFixture);
    const QString bak = QDir(source.folder()).filePath("zaloha.fbk");
    ASSERT_TRUE(embedded().backup(source.filePath(), bak, db::BackupOptions{}).ok);

    // Same table but another row, so the names read back tell whether the target still holds its
    // own data or that of the backup.
    TestDatabase target(
        "CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(100));"
        "INSERT INTO SUBJEKT VALUES (7, 'Jiná data')");
    target.db().close();  // a database in use cannot be replaced

    db::RestoreOptions create;
    const db::ServiceResult refused = embedded().restore(bak, target.filePath(), create);
    // A refused run must leave the target untouched, which the read below confirms with the old
    // row.
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.errorText.contains("already exists")) << refused.errorText.toStdString();
    EXPECT_FALSE(refused.codes.empty());
    EXPECT_EQ(names(target.filePath()), QStringList{"Jiná data"});

    db::RestoreOptions replace;
    // Replacing has to be asked for; the default options above create only. Progress lines are off
    // here, so success must not depend on having any output.
    replace.replace = true;
    replace.verbose = false;
    const db::ServiceResult r = embedded().restore(bak, target.filePath(), replace);
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_EQ(names(target.filePath()), (QStringList{"Příliš žluťoučký kůň", "Úpěl ďábelské ódy"}));
}

TEST(ServicesEmbedded, OptionsReachTheService) {
    TestDatabase t(kFixture);
    const QString bak = QDir(t.folder()).filePath("meta.fbk");
    db::BackupOptions bo;
    bo.verbose = false;
    bo.metadataOnly = true;
    int calls = 0;
    const db::ServiceResult b = embedded().backup(t.filePath(), bak, bo, [&](const QString&) { ++calls; });
    ASSERT_TRUE(b.ok) << b.errorText.toStdString();
    EXPECT_EQ(calls, 0);  // not verbose: gbak writes nothing
    EXPECT_TRUE(b.lines.isEmpty());

    const QString restored = QDir(t.folder()).filePath("meta.fdb");
    db::RestoreOptions ro;
    ro.verbose = false;
    // Read back below from the monitoring tables of the restored database, which shows that the
    // option took effect in the file.
    ro.pageSize = 16384;
    ASSERT_TRUE(embedded().restore(bak, restored, ro).ok);
    EXPECT_TRUE(names(restored).isEmpty());  // the table without its rows
    EXPECT_EQ(column(restored, QString(), "SELECT MON$PAGE_SIZE FROM MON$DATABASE"), QStringList{"16384"});
}

TEST(ServicesEmbedded, BackupIntoMissingFolderFails) {
    TestDatabase t(kFixture);
    // The folder "neni" is never created, so the backup file cannot be opened.
    const QString bak = QDir(t.folder()).filePath("neni/zaloha.fbk");
    // Run with and without progress lines: the reason, the file path and the status codes must be
    // reported either way.
    for (bool verbose : {true, false}) {
        db::BackupOptions bo;
        bo.verbose = verbose;
        QStringList seen;
        const db::ServiceResult b =
            embedded().backup(t.filePath(), bak, bo, [&](const QString& line) { seen << line; });
        EXPECT_FALSE(b.ok) << verbose;
        EXPECT_TRUE(b.errorText.contains("cannot open backup file")) << b.errorText.toStdString();
        EXPECT_TRUE(b.errorText.contains(bak)) << b.errorText.toStdString();
        EXPECT_FALSE(b.codes.empty());
        EXPECT_EQ(seen, b.lines);
        EXPECT_FALSE(QFile::exists(bak));
    }
}

TEST(ServicesEmbedded, RestoreOfNoBackupFails) {
    QTemporaryDir dir;
    const QString notBackup = dir.filePath("nezaloha.fbk");
    {
        // The inner scope closes the file, so all 4096 bytes are written out before the service
        // opens it.
        QFile f(notBackup);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString target = dir.filePath("obnova.fdb");
    const db::ServiceResult r = embedded().restore(notBackup, target, db::RestoreOptions{});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.errorText.isEmpty());
    EXPECT_FALSE(r.codes.empty());

    const db::ServiceResult missing =
        embedded().restore(dir.filePath("neni.fbk"), target, db::RestoreOptions{});
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.errorText.isEmpty());

    // A database file is not a backup either.
    TestDatabase t(kFixture);
    // Closed first, so the failure comes from the content of the file and not from its being in
    // use.
    t.db().close();
    const db::ServiceResult dbFile = embedded().restore(t.filePath(), target, db::RestoreOptions{});
    EXPECT_FALSE(dbFile.ok);
    EXPECT_FALSE(dbFile.errorText.isEmpty());
}

// ---------------------------------------------------------------------------
// Through the server

TEST(ServicesServer, BackupAndRestore) {
    DB_SKIP_WITHOUT_SERVER();
    TestDatabase t(kFixture, TestDatabase::Kind::Server);
    // One service object serves the three runs below: a backup, a restore and a failing backup.
    // The server process opens the paths, so they must be reachable for it as well.
    db::Services svc(db::testing::testServer(), QStringLiteral("SYSDBA"), db::testing::testPassword());

    const QString bak = QDir(t.folder()).filePath("zaloha.fbk");
    QStringList seen;
    const db::ServiceResult b =
        svc.backup(t.filePath(), bak, db::BackupOptions{}, [&](const QString& line) { seen << line; });
    ASSERT_TRUE(b.ok) << b.errorText.toStdString();
    EXPECT_EQ(seen, b.lines);
    EXPECT_FALSE(seen.isEmpty());

    const QString restored = QDir(t.folder()).filePath("obnova.fdb");
    const db::ServiceResult r = svc.restore(bak, restored, db::RestoreOptions{});
    ASSERT_TRUE(r.ok) << r.errorText.toStdString();
    // Read through the server under the "server:path" form of the name, with the password, unlike
    // the bare path of the embedded tests.
    EXPECT_EQ(column(db::testing::testServer() + ":" + restored, db::testing::testPassword(),
                     "SELECT NAZEV FROM SUBJEKT ORDER BY ID"),
              (QStringList{"Příliš žluťoučký kůň", "Úpěl ďábelské ódy"}));

    const db::ServiceResult failed =
        svc.backup(t.filePath(), QDir(t.folder()).filePath("neni/zaloha.fbk"), db::BackupOptions{});
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.errorText.contains("cannot open backup file")) << failed.errorText.toStdString();

    // A wrong password fails at the attachment.
    db::Services wrong(db::testing::testServer(), QStringLiteral("SYSDBA"),
                       QStringLiteral("nespravne-heslo"));
    // No service starts without an attachment, so there are no output lines and the error text is
    // the only account of the failure.
    const db::ServiceResult denied = wrong.backup(t.filePath(), QDir(t.folder()).filePath("x.fbk"), {});
    EXPECT_FALSE(denied.ok);
    EXPECT_FALSE(denied.errorText.isEmpty());
    EXPECT_TRUE(denied.lines.isEmpty());
}
