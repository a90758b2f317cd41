// Faults of the update met by installers, administrators and hostile users: the log
// folder and the logs, the backup (permissions, names, failures), the step scripts
// (copies, unreadable files), interrupted updates and the failure texts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>

#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "UpgFixture.h"
#include "uUpg.h"
#include "TestRoot.h"

using namespace upgtest;
using namespace uUpg;

namespace {

const char* const kStep = "CREATE TABLE TAB_%1 (ID INTEGER);\nINSERT INTO TAB_%1 VALUES (1);\n";

// Environment variables set for one test and put back afterwards.
using TEnv = nerta::testing::EnvGuard;

mode_t modeOf(const QString& path) {
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0) return 0;
    return s.st_mode & 07777;
}

uid_t ownerOf(const QString& path) {
    struct stat s {};
    ::lstat(QFile::encodeName(path).constData(), &s);
    return s.st_uid;
}

QString readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll());
}

}  // namespace

// The private temporary folder: TMPDIR when it is the user's own and no one else may
// write into it (used as it is), else the per-user folder; a per-user folder of
// another user, a symbolic link or a missing TMPDIR gives none, with the reason.
TEST(UpgLogFolder, OnlyAPrivateFolderOfTheUserIsUsed) {
    QTemporaryDir root;
    const QString shared = root.path() + "/shared";
    const QString own = root.path() + "/own";
    const QString ownReadable = root.path() + "/own-readable";
    const QString groupWritable = root.path() + "/group-writable";
    const QString othersWritable = root.path() + "/others-writable";
    const QString foreign = root.path() + "/foreign";
    const QString cache = root.path() + "/cache";
    const std::pair<QString, int> folders[] = {{shared, 01777},       {own, 0700},           {ownReadable, 0755},
                                               {groupWritable, 0770}, {othersWritable, 0703}, {foreign, 0755}};
    for (const auto& [folder, mode] : folders) {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), mode_t(mode));
    }
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    const QString perUser = cache + "/TOLMARK/Temp";

    struct TCase {
        const char* name;
        QString tmpdir;
        std::function<void()> plant;  // what is there before
        QString expected;             // empty: no folder
        const char* reason;           // part of the reason when there is none
    };
    const TCase cases[] = {
        {"TMPDIR of the user", own, [] {}, own + "/", ""},
        {"TMPDIR of the user readable by others", ownReadable, [] {}, ownReadable + "/", ""},
        {"TMPDIR of the user writable by its group", groupWritable, [] {}, perUser + "/", ""},
        {"TMPDIR of the user writable by others", othersWritable, [] {}, perUser + "/", ""},
        {"TMPDIR of another user", foreign, [] {}, perUser + "/", ""},
        {"shared TMPDIR", shared, [] {}, perUser + "/", ""},
        {"TMPDIR unset", QString(), [] {}, perUser + "/", ""},
        {"wide per-user folder narrowed", shared,
         [&] {
             QDir().mkpath(perUser);
             ::chmod(QFile::encodeName(perUser).constData(), 0755);
         },
         perUser + "/", ""},
        {"per-user folder of another user", shared,
         [&] {
             QDir().mkpath(perUser);
             ASSERT_EQ(::chown(QFile::encodeName(perUser).constData(), 65534, 65534), 0);
         },
         QString(), "patří jinému uživateli"},
        {"per-user folder is a symbolic link", shared,
         [&] {
             QDir().mkpath(cache + "/TOLMARK");
             QFile::link(own, perUser);
         },
         QString(), "symbolický odkaz"},
        {"missing TMPDIR", root.path() + "/chybi", [] {}, QString(), "neexistuje"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(cache).removeRecursively();
        TEnv env;
        env.set("XDG_CACHE_HOME", cache);
        if (c.tmpdir.isNull())
            env.unset("TMPDIR");
        else
            env.set("TMPDIR", c.tmpdir);
        c.plant();
        const unsigned tmpdirMode = c.tmpdir.isEmpty() ? 0u : modeOf(c.tmpdir);
        const QString dir = RIdiro::DA_GetTempDir();
        EXPECT_EQ(dir, c.expected);
        Upg_SetLogDir(QString());
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(RIdiro::DA_GetTempDirError().contains(QString::fromUtf8(c.reason)))
                << RIdiro::DA_GetTempDirError().toStdString();
            EXPECT_TRUE(Upg_LogDir().isEmpty());
            EXPECT_FALSE(Upg_CreateLogDir());
            EXPECT_TRUE(Upg_LogFileName("1.0.5_1.0.6").isEmpty());
            EXPECT_FALSE(Upg_LogDirError().isEmpty());
        } else {
            // The per-user folder is narrowed to its owner; TMPDIR is left as it is.
            EXPECT_EQ(modeOf(dir), dir == perUser + "/" ? 0700u : tmpdirMode);
            EXPECT_EQ(ownerOf(dir), ::geteuid());
            EXPECT_EQ(Upg_LogDir(), dir + "dbvargo_upg/");
            ASSERT_TRUE(Upg_CreateLogDir());
            EXPECT_EQ(modeOf(dir + "dbvargo_upg"), 0700u);
        }
    }
    // A log folder planted by another user inside the private folder is refused too.
    TEnv env;
    env.set("TMPDIR", own);
    QDir().mkpath(own + "/dbvargo_upg");
    ASSERT_EQ(::chown(QFile::encodeName(own + "/dbvargo_upg").constData(), 65534, 65534), 0);
    Upg_SetLogDir(QString());
    EXPECT_FALSE(Upg_CreateLogDir());
    EXPECT_TRUE(Upg_LogDirError().contains(QString::fromUtf8("patří jinému uživateli")));
    Upg_SetLogDir(QString());
    EXPECT_EQ(Upg_ScriptDir(), QCoreApplication::applicationDirPath() + "/sql/");
}

// Logs are created for their owner only and never written through a planted symbolic
// link, a hard link or into a file of another user.
TEST(UpgLogFolder, LogsAreNeverWrittenThroughPlantedFiles) {
    QTemporaryDir dir;
    const QString victim = dir.path() + "/obet";
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("puvodni");
    }
    ::chmod(QFile::encodeName(victim).constData(), 0600);
    const QString symlink = dir.path() + "/symlink.log";
    const QString hardlink = dir.path() + "/hardlink.log";
    const QString foreign = dir.path() + "/cizi.log";
    ASSERT_TRUE(QFile::link(victim, symlink));
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(hardlink).constData()), 0);
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    for (const QString& planted : {symlink, hardlink, foreign}) {
        QString why;
        EXPECT_FALSE(DAerror::DA_AppendToLogFile(planted, "UTOK", &why)) << planted.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readAll(victim), "puvodni");
    EXPECT_EQ(readAll(foreign), "");

    const QString fresh = dir.path() + "/novy.log";
    EXPECT_TRUE(DAerror::DA_AppendToLogFile(fresh, "radek"));
    EXPECT_EQ(modeOf(fresh), 0600u);
    EXPECT_EQ(readAll(fresh), "radek\r\n");
}

// A log that cannot be written: the update goes on, the user is told once, and the
// failure box names no log file that does not exist.
TEST(UpgLogFolder, UnwritableLogIsReportedOnceAndNeverNamed) {
    TEngine e;
    QTemporaryDir root;
    const QString logDir = root.path() + "/cizi_upg";
    QDir().mkpath(logDir);
    ASSERT_EQ(::chown(QFile::encodeName(logDir).constData(), 65534, 65534), 0);
    Upg_SetLogDir(logDir);
    auto t = makeDb(QStringLiteral("1.0.5"));
    Upg_SetDatabase(&t->db());
    e.script("a.sql", "CREATE TABLE TAB_A (ID INTEGER);\nINSERT INTO TAB_A VALUES (1);\n");
    EXPECT_TRUE(Upg_RunScript("a.sql", "1.0.5_1.0.6"));
    EXPECT_EQ(t->scalar("SELECT COUNT(*) FROM TAB_A"), "1");
    ASSERT_EQ(e.boxes.list.size(), 1) << e.boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(e.boxes.list[0].text.startsWith("Protokol aktualizace nelze zapisovat"));
    EXPECT_FALSE(QFileInfo::exists(Upg_LogFileName("1.0.5_1.0.6")));

    e.boxes.list.clear();
    e.script("b.sql", "INSERT INTO NEEXISTUJE VALUES (1);\n");
    EXPECT_FALSE(Upg_RunScript("b.sql", "1.0.5_1.0.6"));
    const QString last = e.boxes.list.last().text;
    EXPECT_TRUE(last.contains("Protokol o průběhu aktualizace se nepodařilo zapsat.")) << last.toStdString();
    EXPECT_FALSE(last.contains(logDir));
    EXPECT_TRUE(e.host.openedLogs.isEmpty());
}

// The backup name: only a real extension is cut, and an existing file is never
// reused.
TEST(UpgBackup, NameCutsOnlyARealExtensionAndNeverReusesAFile) {
    QTemporaryDir dir;
    const QString stamp = QDateTime::currentDateTime().toString("_yyyyMMdd_HHmm");
    struct TCase {
        QString database;
        QString base;  // the expected name without stamp and ".ibk"
    };
    const QString d = dir.path();
    const TCase cases[] = {
        {d + "/Dbvargo.idb", d + "/Dbvargo"},
        {d + "/dbvargo", d + "/dbvargo"},
        {d + "/db", d + "/db"},
        {d + "/slozka.v2/dbvargo", d + "/slozka.v2/dbvargo"},
        {d + "/x.fdb", d + "/x"},
        {"localhost:" + d + "/Dbvargo.idb", d + "/Dbvargo"},
    };
    for (const TCase& c : cases) {
        db::Database database;
        database.setDatabaseName(c.database);
        const QString name = Upg_BackupFileName(&database);
        // The minute may turn between the two readings.
        EXPECT_TRUE(name == c.base + stamp + ".ibk" || QRegularExpression("^" + QRegularExpression::escape(c.base) +
                                                                          "_\\d{8}_\\d{4}\\.ibk$")
                                                           .match(name)
                                                           .hasMatch())
            << c.database.toStdString() << " -> " << name.toStdString();
    }
    db::Database database;
    database.setDatabaseName(d + "/Dbvargo.idb");
    const QString first = Upg_BackupFileName(&database);
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = Upg_BackupFileName(&database);
    EXPECT_NE(second, first);
    EXPECT_FALSE(QFileInfo::exists(second));
    if (second.left(second.size() - 6) == first.left(first.size() - 4)) { EXPECT_TRUE(second.endsWith("_2.ibk")); }
}

// A backup gets no permission bit its database lacks; a failed backup stops an
// unattended run and is a question (No by default) for a person.
TEST(UpgBackup, PermissionsAndFailures) {
    {
        TEngine e;
        auto t = makeDb(QStringLiteral("1.0.5"));
        e.script("dbvargo_upd_1.0.5_1.0.6.sql", QString::fromLatin1(kStep).arg("C"));
        ASSERT_EQ(::chmod(QFile::encodeName(t->filePath()).constData(), 0640), 0);
        ::umask(022);
        ASSERT_TRUE(Upg_Aktualizuj(&t->db(), "1.0.5")) << e.boxes.texts().join("\n").toStdString();
        const QFileInfoList b =
            QDir(QFileInfo(t->filePath()).path()).entryInfoList({"*.ibk"}, QDir::Files, QDir::Time);
        ASSERT_EQ(b.size(), 1);
        EXPECT_EQ(modeOf(b[0].absoluteFilePath()) & ~0640u, 0u) << std::oct << modeOf(b[0].absoluteFilePath());
        EXPECT_GT(b[0].size(), 0);
    }
    struct TCase {
        const char* name;
        bool unattended;
        int answer;  // 0: the default button
        bool updated;
    };
    const TCase cases[] = {
        {"unattended run stops", true, 0, false},
        {"a person keeps the default No", false, 0, false},
        {"a person goes on without a backup", false, RIdiro::IDYES, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEngine e;
        auto t = makeDb(QStringLiteral("1.0.5"));
        e.script("dbvargo_upd_1.0.5_1.0.6.sql", QString::fromLatin1(kStep).arg("C"));
        Upg_SetUnattended(c.unattended);
        Upg_SetBackupFile(e.scripts.path() + "/chybi/zaloha.ibk");
        e.boxes.answer = c.answer;
        EXPECT_EQ(Upg_Aktualizuj(&t->db(), "1.0.5"), c.updated) << e.boxes.texts().join("\n").toStdString();
        Upg_SetUnattended(false);
        Upg_SetBackupFile(QString());
        EXPECT_EQ(version(*t), c.updated ? "1.0.6" : "1.0.5");
        EXPECT_EQ(versionHistory(*t), c.updated ? "1.0.5_1.0.6 1.0.6" : "");
        EXPECT_TRUE(e.boxes.any("Chyba při záloze databáze!"));
        const bool asked = e.boxes.any("Zálohu databáze se nepodařilo vytvořit.\r\n\r\nPřejete si");
        EXPECT_EQ(asked, !c.unattended);
        if (c.unattended) { EXPECT_TRUE(e.boxes.any("Zálohu databáze se nepodařilo vytvořit (")); }
        for (const auto& b : e.boxes.list)
            if (b.text.contains("Přejete si pokračovat")) { EXPECT_EQ(b.flags & 0x100, 0x100); }  // No by default
    }
}

// Step scripts: a copy whose next version is not a version is skipped and logged; an
// unreadable step leaves no marker.
TEST(UpgSteps, CopiesAndUnreadableScriptsLeaveTheVersionAlone) {
    struct TCase {
        const char* name;
        QStringList files;  // step scripts; "->" makes a dangling symbolic link
        QString version;
        QString history;
        bool ok;
    };
    const TCase cases[] = {
        {"copy beside the step", {"dbvargo_upd_1.0.5_1.0.6 - kopie.sql", "dbvargo_upd_1.0.5_1.0.6.sql"}, "1.0.6",
         "1.0.5_1.0.6 1.0.6", true},
        {"copy alone", {"dbvargo_upd_1.0.5_1.0.6 - kopie.sql"}, "1.0.5", "", false},
        {"unreadable step", {"->dbvargo_upd_1.0.5_1.0.6.sql"}, "1.0.5", "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEngine e;
        auto t = makeDb(QStringLiteral("1.0.5"));
        for (const QString& f : c.files) {
            if (f.startsWith("->"))
                QFile::link(e.scripts.path() + "/chybi.sql", e.scripts.path() + "/" + f.mid(2));
            else
                e.script(f, QString::fromLatin1(kStep).arg(f.contains("kopie") ? "KOPIE" : "C"));
        }
        EXPECT_EQ(Upg_Aktualizuj(&t->db(), "1.0.5"), c.ok) << e.boxes.texts().join("\n").toStdString();
        EXPECT_EQ(version(*t), c.version);
        EXPECT_EQ(versionHistory(*t), c.history);
        EXPECT_EQ(t->scalar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TAB_KOPIE'"), "0");
        if (QString(c.name).startsWith("copy")) {
            EXPECT_TRUE(e.log("1.0.5").contains("\"dbvargo_upd_1.0.5_1.0.6 - kopie.sql\" není krokem aktualizace"))
                << e.log("1.0.5").toStdString();
        }
        if (QString(c.name).startsWith("unreadable")) { EXPECT_TRUE(e.boxes.any("Skript aktualizace ")); }
    }
}

// An interrupted update names the versions and the backup to restore, after the
// version check's own first line.
TEST(UpgSteps, InterruptedUpdateNamesTheBackup) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"));
    e.script("dbvargo_upd_1.0.5_1.0.6.sql", "INSERT INTO NEEXISTUJE VALUES (1);\n");
    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), "1.0.5"));
    ASSERT_EQ(version(*t), "1.0.5_1.0.6");
    const QString backup = Upg_LatestBackup(&t->db());
    ASSERT_FALSE(backup.isEmpty());
    e.boxes.list.clear();
    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), "1.0.5_1.0.6"));
    ASSERT_EQ(e.boxes.list.size(), 1);
    EXPECT_EQ(e.boxes.list[0].text,
              "Chyba při kontrole verze databáze!\r\nNelze provést aktualizaci.\r\n\r\nAktualizace databáze z "
              "verze 1.0.5 na verzi 1.0.6 nebyla dokončena.\r\nObnovte databázi ze zálohy pořízené před "
              "aktualizací:\r\n" +
                  backup);
    EXPECT_FALSE(e.boxes.list[0].text.contains("celočíselná"));
    EXPECT_EQ(Upg_MarkerText(&t->db(), "1.0.5"), QString());
}
