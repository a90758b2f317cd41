// The version gate and the step loop: version bookkeeping with the in-progress
// marker, the data scripts, the single-user guard, the backup, runs through a server.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "DADBGrid.h"
#include "DAdbParam.h"
#include "DAerror.h"
#include "DAnerta.h"
#include "DIdedi.h"
#include "UpgFixture.h"
#include "fLogged_s.h"
#include "uUpg.h"

using namespace upgtest;
using namespace uUpg;
using db::testing::TestDatabase;

namespace {

// Two statements, each with its own terminator, so a run of this script leaves two OK entries in
// the log; the tests rely on that number. The tag replaces both places marked %1.
const char* const kStep = "CREATE TABLE TAB_%1 (ID INTEGER);\nINSERT INTO TAB_%1 VALUES (1);\n";

QString stepScript(const QString& tag) {
    return QString::fromLatin1(kStep).arg(tag);
}

QStringList backups(const TestDatabase& t) {
    return QDir(QFileInfo(t.filePath()).path()).entryList({"*.ibk"}, QDir::Files);
}

QString progMinVer(TestDatabase& t) {
    return t.scalar(
        "SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$SEKCE = 'PROGMINVER' AND PAR$NAZEV = 'VARGO'");
}

// Firebird stores unquoted names in capitals, so the name has to be passed in capitals to match.
bool tableExists(TestDatabase& t, const QString& name) {
    return t.scalar(QString("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'").arg(name)) ==
           "1";
}

}  // namespace

// The dots are dropped and the rest is read as one number: 0.9.9 becomes 099, which is 99 and so
// sorts below 1.0.0, which is 100.
TEST(UpgVersion, ToInt) {
    EXPECT_EQ(Upg_VersionToInt("1.0.5"), 105);
    EXPECT_EQ(Upg_VersionToInt("1.0.0"), 100);
    EXPECT_EQ(Upg_VersionToInt("0.9.9"), 99);
    EXPECT_EQ(Upg_VersionToInt("9.0.4"), 904);
    // An in-progress marker such as 1.0.5_1.0.6 has to throw, because the gate recognises an
    // unfinished step by that exception. The last entry shows that a trailing blank is refused,
    // although leading blanks would pass.
    for (const char* bad : {"1.0.5_1.0.6", "", "1.0.x", "verze", "1.0.5 "})
        EXPECT_THROW(Upg_VersionToInt(bad), DAerror::EConvertError) << bad;
}

// Takes three passes of the step loop. Each pass looks for a name holding the version just
// reached, so the first one asks for dbvargo_upd_1.0.3_1 and the script from 1.0.2 is never
// picked.
TEST(UpgSteps, ThreeStepsFromOneZeroThreeWithOneBackup) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.3"));
    e.script("dbvargo_upd_1.0.3_1.0.4.sql", stepScript("A"));
    e.script("DBVARGO_UPD_1.0.4_1.0.5.SQL", stepScript("B"));  // letter case of the name does not matter
    e.script("dbvargo_upd_1.0.5_1.0.6.sql", stepScript("C"));
    e.script("dbvargo_upd_1.0.2_1.0.3.sql", stepScript("OLD"));  // a step already behind
    e.script("poznamky.txt", "INSERT INTO NIC VALUES (1);");

    ASSERT_TRUE(Upg_Aktualizuj(&t->db(), "1.0.3")) << e.boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(e.boxes.list.isEmpty()) << e.boxes.texts().join("\n").toStdString();
    EXPECT_EQ(version(*t), "1.0.6");
    // Two writes per step: the marker before the script and the plain version after it. Without
    // the marker, a crash inside a script could not be told from a step that was not started.
    EXPECT_EQ(versionHistory(*t), "1.0.3_1.0.4 1.0.4 1.0.4_1.0.5 1.0.5 1.0.5_1.0.6 1.0.6");
    EXPECT_EQ(progMinVer(*t), "1.0.0.4");
    EXPECT_TRUE(tableExists(*t, "TAB_A") && tableExists(*t, "TAB_B") && tableExists(*t, "TAB_C"));
    EXPECT_FALSE(tableExists(*t, "TAB_OLD"));
    EXPECT_EQ(Upg_CurrentVersion(), "1.0.6");

    // One backup before the first step, beside the database, named by the time.
    const QStringList b = backups(*t);
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(QRegularExpression(QFileInfo(t->filePath()).completeBaseName() + "_\\d{8}_\\d{4}\\.ibk")
                    .match(b[0])
                    .hasMatch())
        << b[0].toStdString();
    EXPECT_EQ(e.host.statuses.count("Probíhá záloha databáze ..."), 1);

    for (const char* id : {"1.0.3_1.0.4", "1.0.4_1.0.5", "1.0.5_1.0.6"}) {
        const QString log = e.log(id);
        EXPECT_EQ(count(log, " ... OK\r\n"), 2) << id;
        EXPECT_TRUE(log.contains(QString(" ... KONEC AKTUALIZACE VAZIVIR %1").arg(id))) << id;
    }
    // A log appears when a script runs, so its absence shows that the old step was not even
    // started.
    EXPECT_FALSE(e.logExists("1.0.2_1.0.3"));
    const QStringList expectedOrder = {"Probíhá kontrola databáze ...",
                                       "Probíhá aktualizace databáze VAzivir ...",
                                       "Probíhá záloha databáze ...",
                                       "Probíhá dokončování aktualizace na verzi 1.0.4 ...",
                                       "Probíhá dokončování aktualizace na verzi 1.0.5 ...",
                                       "Probíhá dokončování aktualizace na verzi 1.0.6 ...",
                                       "Aktualizace databáze VAzivir byla úspěšně dokončena.",
                                       "Aktualizace databáze byla úspěšně dokončena."};
    // Searches onwards from the entry after the last hit, so other statuses, such as the SQL text
    // being run, may lie between the expected ones. A missing text gives -1, fails the comparison
    // and leaves the start where it was, so the remaining texts are still checked.
    qsizetype from = 0;
    for (const QString& s : expectedOrder) {
        const qsizetype at = e.host.statuses.indexOf(s, from);
        EXPECT_GE(at, from) << s.toStdString() << "\n" << e.host.statuses.join("|").toStdString();
        from = at < 0 ? from : at + 1;
    }
    // The connection is open again, ready for the version to be shown.
    EXPECT_TRUE(t->db().connected());
    EXPECT_EQ(DAnerta::DA_GetDbVersion(&t->db()), "1.0.6");
}

// The order under test is step script, new version, data script. The data script reads the version
// itself and writes it into a row, which makes the order visible afterwards.
TEST(UpgSteps, DataScriptRunsAfterItsVersionWithAFreshLog) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"));
    e.script("dbvargo_upd_1.0.5_1.0.6.sql", stepScript("C"));
    // The doubled comma stands for a semicolon: Upg_ExecStatement replaces it in the whole
    // statement, literals included. The second statement spans two lines, which the parser joins
    // before it runs.
    e.script("dbvargo_upd_1.0.6_data.sql",
             "INSERT INTO SUBJEKT VALUES (2, 'Nová data,, druhá');\n"
             "UPDATE SUBJEKT SET NAZEV = NAZEV || ' (verze ' ||\n"
             "  (SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$NAZEV = 'VERSION') || ')' WHERE ID = 2;\n");
    // The log of an earlier run of the data script.
    QDir().mkpath(e.logs.path());
    // The folder is made by hand first because nothing has run yet that would create it. This text
    // must be gone later, since the log of a data script is deleted before its run.
    DAerror::DA_AppendToLogFile(Upg_LogFileName("1.0.6_data"), "STARY BEH");

    ASSERT_TRUE(Upg_Aktualizuj(&t->db(), "1.0.5")) << e.boxes.texts().join("\n").toStdString();
    EXPECT_EQ(version(*t), "1.0.6");
    EXPECT_EQ(versionHistory(*t), "1.0.5_1.0.6 1.0.6");
    EXPECT_EQ(progMinVer(*t), "1.0.0.4");
    // The data script saw the new version already.
    EXPECT_EQ(t->scalar("SELECT NAZEV FROM SUBJEKT WHERE ID = 2"), "Nová data; druhá (verze 1.0.6)");
    const QString log = e.log("1.0.6_data");
    EXPECT_FALSE(log.contains("STARY BEH"));
    EXPECT_EQ(count(log, " ... OK\r\n"), 2);
    EXPECT_TRUE(log.contains("START AKTUALIZACE VAZIVIR 1.0.6_data"));
}

// Statements commit one by one, so TAB_OK survives the failure of the insert that follows it.
// Three boxes come up on the way out: from the statement, from Upg_RunScript and from the gate.
TEST(UpgSteps, FailingStepLeavesTheMarkerAndStopsLaterRuns) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"));
    e.script("dbvargo_upd_1.0.5_1.0.6.sql",
             "CREATE TABLE TAB_OK (ID INTEGER);\nINSERT INTO NEEXISTUJE VALUES (1);\n");
    e.script("dbvargo_upd_1.0.6_data.sql", stepScript("DATA"));

    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), "1.0.5"));
    EXPECT_TRUE(Upg_UpdateError());
    EXPECT_EQ(version(*t), "1.0.5_1.0.6");
    EXPECT_EQ(progMinVer(*t), "");
    EXPECT_TRUE(tableExists(*t, "TAB_OK"));
    EXPECT_FALSE(tableExists(*t, "TAB_DATA"));
    const QStringList texts = e.boxes.texts();
    ASSERT_EQ(texts.size(), 3) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts[0].startsWith("Chyba při aktualizaci databáze!"));
    EXPECT_TRUE(texts[1].startsWith("Databáze VAzivir nebyla správně aktualizována!"));
    EXPECT_EQ(texts[2],
              "Během aktualizace databáze DBvargo nastala chyba!\r\n\r\nAktualizaci nelze dokončit.");
    EXPECT_TRUE(e.host.statuses.contains("Aktualizace databáze VAzivir byla přerušena chybou!"));

    // The next start reads the marker: the gate refuses it.
    e.boxes.list.clear();
    // The marker is not a number even without its dots, so the gate stops with one box before the
    // engine, the backup or a script is reached.
    const QString stored = DAnerta::DA_GetDbVersion(&t->db());
    EXPECT_EQ(stored, "1.0.5_1.0.6");
    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), stored));
    ASSERT_EQ(e.boxes.list.size(), 1);
    EXPECT_TRUE(e.boxes.list[0].text.startsWith(
        "Chyba při kontrole verze databáze!\r\nNelze provést aktualizaci.\r\n\r\n"))
        << e.boxes.list[0].text.toStdString();
    EXPECT_EQ(version(*t), "1.0.5_1.0.6");
}

// The new version is stored before the data script starts, so a failure there returns false but
// leaves 1.0.6 and no marker.
TEST(UpgSteps, FailingDataScriptKeepsTheNewVersion) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"));
    e.script("dbvargo_upd_1.0.5_1.0.6.sql", stepScript("C"));
    e.script("dbvargo_upd_1.0.6_data.sql", "INSERT INTO NEEXISTUJE VALUES (1);\n");
    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), "1.0.5"));
    EXPECT_EQ(version(*t), "1.0.6");
    EXPECT_TRUE(e.logExists("1.0.6_data"));
}

// Four versions the gate refuses: two that read as empty, one below the minimum (0.9.9 gives 99,
// the minimum is 100) and one marker. Every case must end in a single box, with no backup and no
// change.
TEST(UpgSteps, GateTable) {
    struct {
        std::optional<QString> stored;
        bool null;
        const char* box;  // the start of the one warning
    } cases[] = {
        {std::nullopt, false,
         "Chyba při zjišťování verze databáze!\r\nPravděpodobně není správně nastavena "
         "databáze.\r\n\r\nNelze provést aktualizaci."},
        {std::nullopt, true, "Chyba při zjišťování verze databáze!"},
        {QString("0.9.9"), false,
         "Minimální verze databáze DBvargo pro aktualizaci na verzi 1.0.6 je verze "
         "1.0.0!\r\n\r\nNelze provést aktualizaci."},
        {QString("1.0.4_1.0.5"), false, "Chyba při kontrole verze databáze!\r\nNelze provést aktualizaci."},
    };
    for (const auto& c : cases) {
        TEngine e;
        // This script would fit a database at 0.9.9, so the missing TAB_X shows that the gate
        // refused the version and not that no step was found.
        e.script("dbvargo_upd_0.9.9_1.0.0.sql", stepScript("X"));
        auto t = makeDb(c.stored, c.null);
        const QString read = DAnerta::DA_GetDbVersion(&t->db());
        EXPECT_FALSE(Upg_Aktualizuj(&t->db(), read));
        ASSERT_EQ(e.boxes.list.size(), 1) << c.box;
        EXPECT_TRUE(e.boxes.list[0].text.startsWith(QString::fromUtf8(c.box)))
            << e.boxes.list[0].text.toStdString();
        EXPECT_EQ(e.boxes.list[0].caption, RIdiro::rsUpozorneni());
        EXPECT_TRUE(backups(*t).isEmpty());
        EXPECT_FALSE(tableExists(*t, "TAB_X"));
    }
}

// The failed run sets updateError, which outlives its database. The second call must clear it at
// the start, or it would report failure for a database that needs no work.
TEST(UpgSteps, TargetVersionDoesNothing) {
    TEngine e;
    {
        // An earlier failed run on another database of the same program.
        auto failed = makeDb(QStringLiteral("1.0.5"));
        e.script("dbvargo_upd_1.0.5_1.0.6.sql", "INSERT INTO NEEXISTUJE VALUES (1);\n");
        EXPECT_FALSE(Upg_Aktualizuj(&failed->db(), "1.0.5"));
        e.boxes.list.clear();
    }
    auto t = makeDb(QStringLiteral("1.0.6"));
    // Its name matches the search for a next step from 1.0.6; it stays unused because the gate
    // does not enter the engine when the stored version equals the target.
    e.script("dbvargo_upd_1.0.6_1.0.7.sql", stepScript("X"));
    EXPECT_TRUE(Upg_Aktualizuj(&t->db(), "1.0.6"));
    EXPECT_TRUE(e.boxes.list.isEmpty());
    EXPECT_TRUE(backups(*t).isEmpty());
    EXPECT_FALSE(tableExists(*t, "TAB_X"));
    EXPECT_EQ(e.host.statuses.value(e.host.statuses.size() - 1),
              "Aktualizace databáze byla úspěšně dokončena.");
}

// Version 107 passes the minimum of 100 and differs from the target, so the engine starts and
// makes its backup. Then no script name holds dbvargo_upd_1.0.7_1, scriptRan stays false and the
// run is refused.
TEST(UpgSteps, VersionAboveTheTargetIsBackedUpAndRefused) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.7"));
    e.script("dbvargo_upd_1.0.6_data.sql", stepScript("X"));
    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), "1.0.7"));
    ASSERT_EQ(e.boxes.list.size(), 2) << e.boxes.texts().join("\n").toStdString();
    EXPECT_EQ(e.boxes.list[0].text, "Tato aktualizace databáze není určena pro verzi 1.0.7!");
    EXPECT_TRUE(e.boxes.list[1].text.startsWith("Během aktualizace databáze DBvargo nastala chyba!"));
    EXPECT_EQ(backups(*t).size(), 1);
    EXPECT_TRUE(e.host.statuses.contains("Aktualizace databáze VAzivir nebyla provedena."));
    EXPECT_EQ(version(*t), "1.0.7");
}

TEST(UpgSteps, TwoAttachmentsAreRefusedWithTheList) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"));
    e.script("dbvargo_upd_1.0.5_1.0.6.sql", stepScript("C"));
    // Must stay alive through the call: it is the second attachment that the guard counts.
    auto second = t->connect();
    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), "1.0.5"));
    ASSERT_EQ(e.boxes.list.size(), 2);
    EXPECT_EQ(e.boxes.list[0].caption, RIdiro::rsInformace());
    // The names are inside the box because the version, 105, is not above 903; for a higher one
    // Upg_CheckSingleUser calls DA_ShowLoggedUsers instead.
    EXPECT_EQ(
        e.boxes.list[0].text,
        "Během aktualizace nesmí databázi používat žádný jiný uživatel!\r\nPřípadně stejný uživatel nesmí "
        "být "
        "přihlášen vícekrát!\r\n\r\nZkontrolujte zda databázi nepoužívá jiný uživatel, \r\npřípadně zda není "
        "spuštěn program OLM nebo jiný program, \r\nkterý používá stejnou databázi.\r\n\r\nSeznam uživatelů: "
        " "
        "\r\n----------------------\r\nSYSDBA\r\nSYSDBA");
    EXPECT_TRUE(e.boxes.list[1].text.startsWith("Během aktualizace databáze DBvargo nastala chyba!"));
    EXPECT_TRUE(backups(*t).isEmpty());
    EXPECT_EQ(version(*t), "1.0.5");
    EXPECT_FALSE(Upg_ScriptRan());
}

// Covers the branch for a single attachment under another name; with more than one attachment the
// box with the user list would appear instead.
TEST(UpgSteps, SingleUserGuardWantsSysdba) {
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"));
    // The embedded engine takes the user name as given.
    db::Database other;
    other.setDatabaseName(t->connectionString());
    other.setParams({"user_name=NOVAK", "lc_ctype=WIN1250"});
    other.open();
    EXPECT_FALSE(Upg_CheckSingleUser(&other));
    ASSERT_EQ(e.boxes.list.size(), 1);
    EXPECT_EQ(e.boxes.list[0].text,
              "Aktualizaci databáze může provádět pouze administrátor databáze s přihlášením SYSDBA!");
    // Closed first, since the next check passes only when at most one user is listed.
    other.close();
    EXPECT_TRUE(Upg_CheckSingleUser(&t->db()));
}

// Restores the backup into a new database and reads it there, which shows that the file can be
// restored and dates from before the marker was written. Without gbak the test is skipped, not
// failed.
TEST(UpgSteps, BackupRestoresWithGbak) {
    if (!QFileInfo::exists("/usr/bin/gbak")) GTEST_SKIP() << "gbak chybí";
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"));
    e.script("dbvargo_upd_1.0.5_1.0.6.sql", stepScript("C"));
    ASSERT_TRUE(Upg_Aktualizuj(&t->db(), "1.0.5"));
    const QStringList b = backups(*t);
    ASSERT_EQ(b.size(), 1);
    const QString dir = QFileInfo(t->filePath()).path();
    const QString restored = dir + "/restored.fdb";
    QProcess gbak;
    gbak.start("/usr/bin/gbak", {"-c", dir + "/" + b[0], restored, "-user", "SYSDBA"});
    ASSERT_TRUE(gbak.waitForFinished(60000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().toStdString();
    db::Database r;
    r.setDatabaseName(restored);
    r.setParams({"user_name=SYSDBA", "lc_ctype=WIN1250"});
    r.open();
    // The backup was taken before the step.
    EXPECT_EQ(DAnerta::DA_GetDbVersion(&r), "1.0.5");
    EXPECT_EQ(DIdedi::DA_SqlGetString("SELECT NAZEV FROM SUBJEKT WHERE ID = 1", &r), "Žluťoučký kůň s.r.o.");
    r.dropDatabase();
}

// --- Through the Firebird server -----------------------------------------------------

TEST(UpgServer, RunWithBackupOnTheServer) {
    DB_SKIP_WITHOUT_SERVER();
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.4"), false, TestDatabase::Kind::Server);
    // Makes sure that the path carries the server prefix; without it the run would say nothing
    // about work through the server.
    ASSERT_TRUE(t->connectionString().startsWith(db::testing::testServer() + ":"));
    e.script("dbvargo_upd_1.0.4_1.0.5.sql", stepScript("B"));
    e.script("dbvargo_upd_1.0.5_1.0.6.sql", stepScript("C"));
    ASSERT_TRUE(Upg_Aktualizuj(&t->db(), "1.0.4")) << e.boxes.texts().join("\n").toStdString();
    EXPECT_EQ(version(*t), "1.0.6");
    EXPECT_EQ(versionHistory(*t), "1.0.4_1.0.5 1.0.5 1.0.5_1.0.6 1.0.6");
    // Written by the server beside the database.
    EXPECT_EQ(backups(*t).size(), 1);
    EXPECT_TRUE(e.log("1.0.4_1.0.5").contains(t->connectionString()));
}

TEST(UpgServer, FailingStepThroughTheServer) {
    DB_SKIP_WITHOUT_SERVER();
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"), false, TestDatabase::Kind::Server);
    // When the server answers that the constraint does not exist, the error is tolerated and the
    // script goes on; the insert into a missing table is not tolerated and leaves the marker.
    e.script("dbvargo_upd_1.0.5_1.0.6.sql",
             "ALTER TABLE T DROP CONSTRAINT X;\nINSERT INTO NEEXISTUJE VALUES (1);\n");
    EXPECT_FALSE(Upg_Aktualizuj(&t->db(), "1.0.5"));
    EXPECT_EQ(version(*t), "1.0.5_1.0.6");
}

TEST(UpgServer, NonSysdbaUserIsRefused) {
    DB_SKIP_WITHOUT_SERVER();
    TEngine e;
    auto t = makeDb(QStringLiteral("1.0.5"), false, TestDatabase::Kind::Server);
    // The process id keeps test runs on the same server from sharing a user name.
    const QString user = QString("UPGTEST%1").arg(QCoreApplication::applicationPid());
    const QString password = "Heslo1x";
    t->exec(QString("CREATE OR ALTER USER %1 PASSWORD '%2'").arg(user, password));
    // Drops the user even when an ASSERT leaves the test early. It is declared after t and so
    // destroyed before it, while the raw pointer is still valid; errors are swallowed because a
    // destructor must not throw.
    struct TDropUser {
        TestDatabase* t;
        QString user;
        ~TDropUser() {
            try {
                t->exec(QString("DROP USER %1").arg(user));
            } catch (...) {
            }
        }
    } drop{t.get(), user};
    {
        // Lives in an inner block so that its connection is gone before the user is dropped.
        db::Database other;
        other.setDatabaseName(t->connectionString());
        other.setParams({"user_name=" + user, "password=" + password, "lc_ctype=WIN1250"});
        other.open();
        EXPECT_FALSE(Upg_CheckSingleUser(&other));
        ASSERT_EQ(e.boxes.list.size(), 1);
        EXPECT_EQ(e.boxes.list[0].text,
                  "Aktualizaci databáze může provádět pouze administrátor databáze s přihlášením SYSDBA!");
        other.close();
    }
}
