// The command line of Halvern and the silent modes: what the arguments mean, the
// exit codes an installer tests, and the command-line password staying out of sight.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QGuiApplication>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <signal.h>
#include <string>
#include <vector>

#include "DAregistry.h"
#include "Halvern.h"
#include "UiTestSupport.h"
#include "ZIRiraz.h"
#include "fIBServer.h"
#include "fMain.h"

using namespace uitest;

namespace {

const QString cRegKey = QStringLiteral("\\Software\\TOLMARK\\DBvargo");
const QString cSuccess = QStringLiteral("Aktualizace databáze byla úspěšně dokončena.");

}  // namespace

TEST(CommandLine, ArgumentsAreReadExactly) {
    struct TCase {
        QStringList args;
        bool silent, verySilent, confirm;
        QString db, user, password;
    };
    const TCase cases[] = {
        {{}, false, false, false, {}, {}, {}},
        {{"-s"}, true, false, false, {}, {}, {}},
        {{"-s", "-i"}, true, false, true, {}, {}, {}},
        {{"-vs", "-i"}, false, true, true, {}, {}, {}},
        {{"-vs", "/data/dbvargo.idb", "SYSDBA"}, false, true, false, {}, {}, {}},  // no database in silent
                                                                                   // modes
        {{"-S"}, false, false, false, {}, {}, {}},                                 // compared with case
        {{"x", "/data/dbvargo.idb"}, false, false, false, "/data/dbvargo.idb", {}, {}},
        {{"x", "/data/dbvargo.idb", "SYSDBA", "tajne"},
         false,
         false,
         false,
         "/data/dbvargo.idb",
         "SYSDBA",
         "tajne"},
        {{"x", "-i", "SYSDBA"}, false, false, true, {}, {}, {}},  // "-i" is no database
        {{"x", "", "SYSDBA"}, false, false, false, {}, {}, {}},
        {{"/data/dbvargo.idb"}, false, false, false, {}, {}, {}},  // the path is the second argument
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const THalvernCommandLine l = THalvernCommandLine::Parse(c.args);
        EXPECT_EQ(l.Silent(), c.silent);
        EXPECT_EQ(l.VerySilent(), c.verySilent);
        EXPECT_EQ(l.Confirm, c.confirm);
        EXPECT_EQ(l.DbPath, c.db);
        EXPECT_EQ(l.UserName, c.user);
        EXPECT_EQ(l.Password, c.password);
    }
}

namespace {

class SilentRun : public ::testing::Test {
  protected:
    void TearDown() override { TfrmIBServer::OnExecModal = nullptr; }

    // The stored settings point to a database at the version.
    void makeDb(const QString& pVersion) {
        db = vargoDb(pVersion);
        db->db().close();
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("DatabaseName"), db->filePath()));
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
    }
    QString version() {
        db->db().open();
        const QString v = versionOf(*db);
        db->db().close();
        return v;
    }

    TTempRegistry registry;
    TUpgFolders folders;
    TBoxRecorder boxes;
    std::unique_ptr<db::testing::TestDatabase> db;
};

}  // namespace

TEST_F(SilentRun, VerySilentUpdatesAndConfirms) {
    makeDb(QStringLiteral("1.0.5"));
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
                   QStringLiteral("INSERT INTO SUBJEKT VALUES (1, 'Žlutý kůň');\n"));
    EXPECT_EQ(Halvern::Halvern_Run({QStringLiteral("-vs"), QStringLiteral("-i")}), Halvern::cExitOk)
        << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.contains(cSuccess));
    EXPECT_EQ(version(), QStringLiteral("1.0.6"));
}

TEST_F(SilentRun, VerySilentFailureGivesAnExitCodeAndNoConfirmation) {
    makeDb(QStringLiteral("1.0.5"));
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
                   QStringLiteral("INSERT INTO NEEXISTUJE VALUES (1);\n"));
    EXPECT_EQ(Halvern::Halvern_Run({QStringLiteral("-vs"), QStringLiteral("-i")}),
              Halvern::cExitUpdateFailed);
    EXPECT_FALSE(boxes.contains(cSuccess));
    EXPECT_TRUE(boxes.contains(QStringLiteral("Během aktualizace databáze DBvargo nastala chyba!")));
    EXPECT_EQ(version(), QStringLiteral("1.0.5_1.0.6"));
}

TEST_F(SilentRun, VerySilentAtTheTargetVersionSucceedsWithoutScripts) {
    makeDb(QStringLiteral("1.0.6"));
    EXPECT_EQ(Halvern::Halvern_Run({QStringLiteral("-vs")}), Halvern::cExitOk);
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    // Nothing was backed up.
    EXPECT_TRUE(QDir(db->folder()).entryList({QStringLiteral("*.fbk"), QStringLiteral("*.ibk")}).isEmpty());
}

TEST_F(SilentRun, VerySilentWithoutAConnectionEndsWithoutWaiting) {
    // No settings at all; the dialog is answered as without a display.
    TfrmIBServer::OnExecModal = [](TfrmIBServer&) { return int(QDialog::Rejected); };
    EXPECT_EQ(Halvern::Halvern_Run({QStringLiteral("-vs")}), Halvern::cExitNoConnection);
    EXPECT_TRUE(boxes.contains(QStringLiteral("Chyba při zjišťování verze databáze!")));
}

TEST_F(SilentRun, VerySilentRefusedByTheVersionGate) {
    makeDb(QStringLiteral("1.0.5_1.0.6"));
    EXPECT_EQ(Halvern::Halvern_Run({QStringLiteral("-vs")}), Halvern::cExitUpdateFailed);
    EXPECT_TRUE(
        boxes.contains(QStringLiteral("Chyba při kontrole verze databáze!\r\nNelze provést aktualizaci.")));
}

TEST_F(SilentRun, SilentWithWindowRunsStartAndEnds) {
    makeDb(QStringLiteral("1.0.6"));
    EXPECT_EQ(Halvern::Halvern_Run({QStringLiteral("-s"), QStringLiteral("-i")}), Halvern::cExitOk);
    EXPECT_TRUE(boxes.contains(cSuccess));
    // The window was closed and freed: the database can be dropped at the end.
    EXPECT_EQ(version(), QStringLiteral("1.0.6"));
}

TEST_F(SilentRun, SilentWithWindowAboveTheTargetFails) {
    makeDb(QStringLiteral("1.0.7"));
    EXPECT_EQ(Halvern::Halvern_Run({QStringLiteral("-s")}), Halvern::cExitUpdateFailed);
    EXPECT_TRUE(boxes.contains(QStringLiteral("Tato aktualizace databáze není určena pro verzi 1.0.7!")));
}

TEST_F(SilentRun, CommandLinePasswordIsNeitherShownNorLogged) {
    makeDb(QStringLiteral("1.0.5"));
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
                   QStringLiteral("INSERT INTO SUBJEKT VALUES (1, 'a');\n"));
    const QString secret = QStringLiteral("Tajne-Heslo-77");
    {
        TfrmMain frm(THalvernCommandLine::Parse(
            {QStringLiteral("x"), db->filePath(), QStringLiteral("SYSDBA"), secret}));
        ASSERT_TRUE(frm.dbVargo->connected());
        EXPECT_EQ(frm.dbVargo->param(QStringLiteral("password")), secret);
        frm.show();
        frm.btnStartClick();
        ASSERT_TRUE(frm.fvLastUpgradeOk) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
        for (QLabel* l : frm.findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains(secret));
        for (QLineEdit* e : frm.findChildren<QLineEdit*>()) EXPECT_FALSE(e->text().contains(secret));
        EXPECT_FALSE(frm.windowTitle().contains(secret));
    }
    for (const TBox& b : boxes.boxes) EXPECT_FALSE(b.text.contains(secret));
    QDirIterator it(folders.logDir(), QDir::Files);
    int logs = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(secret.toLatin1()));
        ++logs;
    }
    EXPECT_EQ(logs, 1);
    // The stored settings hold it scrambled only.
    QString stored;
    ASSERT_TRUE(TDARegistry::p_Read(cRegKey, QStringLiteral("Password"), stored));
    EXPECT_FALSE(stored.contains(secret));
    EXPECT_EQ(ZIRiraz::DA_Decrypt(stored, ZIRiraz::KEY_CONNECTION_PASSWORD), secret);
}

TEST(AdminPassword, IsASettingWithItsDefault) {
    TTempRegistry registry;
    EXPECT_EQ(Halvern::Halvern_AdminPassword(), QStringLiteral("quiltbarn"));
    ASSERT_TRUE(
        TDARegistry::p_Write(Halvern::cSettingsKey, QStringLiteral("AdminPassword"),
                             ZIRiraz::DA_Encrypt(QStringLiteral("jine"), ZIRiraz::KEY_CONNECTION_PASSWORD)));
    EXPECT_EQ(Halvern::Halvern_AdminPassword(), QStringLiteral("jine"));
}

// The program itself, as an installer starts it.
TEST(Program, VerySilentExitCodes) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/halvern");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "program halvern není sestaven: " << program.toStdString();
    TTempRegistry registry;
    auto db = vargoDb(QStringLiteral("1.0.6"));
    db->db().close();
    QTemporaryDir tmp;
    const auto run = [&] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        p.setProcessEnvironment(env);
        p.start(program, {QStringLiteral("-vs")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.exitCode();
    };
    EXPECT_EQ(run(), Halvern::cExitNoConnection);
    ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("DatabaseName"), db->filePath()));
    ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
    EXPECT_EQ(run(), Halvern::cExitOk);
}

// The password argument is cleared in the process's own argument memory (what
// /proc/<pid>/cmdline shows), before the application object exists; the program still
// gets it.
TEST(CommandLine, ThePasswordLeavesTheArgumentMemoryAtOnce) {
    struct TCase {
        std::vector<std::string> argv;
        int cleared;  // index of the cleared argument, -1: none
    };
    const TCase cases[] = {
        {{"halvern", "x", "/data/db.idb", "SYSDBA", "Tajne-77"}, 4},
        {{"halvern", "x", "/data/db.idb", "SYSDBA"}, -1},
        {{"halvern", "-vs", "-i", "SYSDBA", "nic"}, -1},  // silent: no password argument
    };
    for (const TCase& c : cases) {
        std::vector<std::string> memory = c.argv;
        std::vector<char*> argv;
        for (std::string& a : memory) argv.push_back(a.data());
        argv.push_back(nullptr);
        const QStringList args = Halvern::Halvern_TakeArguments(int(c.argv.size()), argv.data());
        ASSERT_EQ(args.size(), qsizetype(c.argv.size()) - 1);
        for (size_t i = 1; i < c.argv.size(); ++i) {
            EXPECT_EQ(args.at(qsizetype(i) - 1).toStdString(), c.argv[i]);
            if (int(i) == c.cleared) {
                EXPECT_EQ(std::string(argv[i], c.argv[i].size()), std::string(c.argv[i].size(), '\0'));
            } else {
                EXPECT_EQ(std::string(argv[i]), c.argv[i]);
            }
        }
    }
}

namespace {

// The program halvern copied into a folder of its own, with its step scripts in "sql"
// beside it, started with its own temporary folder and registry store.
class TProgram {
  public:
    TProgram() {
        const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/halvern");
        if (!QFileInfo(built).isExecutable()) return;
        program = dir.filePath(QStringLiteral("halvern"));
        QDir(dir.path()).mkpath(QStringLiteral("sql"));
        makePrivateTmp();
        QFile::copy(built, program);
    }
    bool ok() const { return !program.isEmpty() && QFileInfo(program).isExecutable(); }
    void script(const QString& pName, const QByteArray& pText) {
        QFile f(dir.filePath(QStringLiteral("sql/") + pName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pText);
    }
    // Started without a display (no DISPLAY, no QT_QPA_PLATFORM).
    void start(QProcess& p, const QStringList& pArgs) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("TOLMARK_REGISTRY"), qEnvironmentVariable("TOLMARK_REGISTRY"));
        p.setProcessEnvironment(env);
        p.start(program, pArgs);
        ASSERT_TRUE(p.waitForStarted());
    }
    // Every update log the program wrote, one text.
    // The program's temporary folder: its own, mode 0700, or the logs go elsewhere.
    void makePrivateTmp() const {
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        QFile::setPermissions(dir.filePath(QStringLiteral("tmp")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString logs() const {
        QString all;
        QDirIterator it(dir.filePath(QStringLiteral("tmp")), {QStringLiteral("*.log")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) all += cp1250::decode(f.readAll());
        }
        return all;
    }

    QTemporaryDir dir;
    QString program;
};

}  // namespace

// Without a display the silent forms run on their own; the interactive form says why it
// cannot and ends with its exit code.
TEST(Program, WithoutADisplay) {
    TProgram program;
    ASSERT_TRUE(program.ok()) << "program halvern není sestaven";
    TTempRegistry registry;
    struct TCase {
        QStringList args;
        QString version;  // of the database before
        int exitCode;
        QString after;
        QString stderrPart;
    };
    const TCase cases[] = {
        {{"-vs"}, "1.0.5", Halvern::cExitOk, "1.0.6", {}},
        {{"-s"}, "1.0.5", Halvern::cExitOk, "1.0.6", {}},
        {{}, "1.0.5", Halvern::cExitNoDisplay, "1.0.5", "není k dispozici žádný displej"},
    };
    program.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"), "INSERT INTO SUBJEKT VALUES (1, 'a');\r\n");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        auto db = vargoDb(c.version);
        db->db().close();
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("DatabaseName"), db->filePath()));
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
        QProcess p;
        program.start(p, c.args);
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(p.exitCode(), c.exitCode) << err.toStdString();
        if (!c.stderrPart.isEmpty()) {
            EXPECT_TRUE(err.contains(c.stderrPart)) << err.toStdString();
        }
        db->db().open();
        EXPECT_EQ(versionOf(*db), c.after);
        db->db().close();
    }
}

// A silent run ends with 0 only when the database is at the target version afterwards.
// One that stopped short (a step script missing from "sql", a data script that failed)
// ends with 1 and says once on standard error and once in the program's log which
// version the database stayed at and why. With "-i" the box says the same of a run that
// found no further step (a warning, never the confirmation of success), with or without
// the window, and is then that one line of standard error; only a run that reached the
// target is confirmed.
TEST(Program, ARunThatStopsShortOfTheTargetVersionIsNoSuccess) {
    TProgram program;
    ASSERT_TRUE(program.ok()) << "program halvern není sestaven";
    TTempRegistry registry;
    const QByteArray step = "CREATE TABLE KROK_%1 (ID INTEGER);\r\n";
    struct TCase {
        const char* name;
        QStringList args;
        QStringList scripts;  // "<name>" a step that runs, "!<name>" one that fails
        int exitCode;
        QString after;
        QString line;  // on standard error and in the log; empty: none
    };
    const QString missing = QStringLiteral("Databáze zůstala na verzi 1.0.4: chybí skript aktualizace z verze 1.0.4.");
    const TCase cases[] = {
        {"middle step missing", {"-vs"}, {"dbvargo_upd_1.0.3_1.0.4.sql", "dbvargo_upd_1.0.5_1.0.6.sql"}, 1, "1.0.4",
         missing},
        {"middle step missing, confirmed", {"-vs", "-i"}, {"dbvargo_upd_1.0.3_1.0.4.sql", "dbvargo_upd_1.0.5_1.0.6.sql"},
         1, "1.0.4", missing},
        {"middle step missing, the window, confirmed",
         {"-s", "-i"},
         {"dbvargo_upd_1.0.3_1.0.4.sql", "dbvargo_upd_1.0.5_1.0.6.sql"},
         1,
         "1.0.4",
         missing},
        {"data script fails",
         {"-vs"},
         {"dbvargo_upd_1.0.3_1.0.4.sql", "!dbvargo_upd_1.0.4_data.sql", "dbvargo_upd_1.0.4_1.0.5.sql",
          "dbvargo_upd_1.0.5_1.0.6.sql"},
         1,
         "1.0.4",
         QStringLiteral("Databáze zůstala na verzi 1.0.4: datový skript verze 1.0.4 skončil chybou.")},
        {"step fails",
         {"-vs"},
         {"dbvargo_upd_1.0.3_1.0.4.sql", "!dbvargo_upd_1.0.4_1.0.5.sql", "dbvargo_upd_1.0.5_1.0.6.sql"},
         1,
         "1.0.4_1.0.5",
         QStringLiteral("Databáze zůstala na verzi 1.0.4: skript aktualizace z verze 1.0.4 na verzi 1.0.5 skončil "
                        "chybou.")},
        {"every step there",
         {"-vs"},
         {"dbvargo_upd_1.0.3_1.0.4.sql", "dbvargo_upd_1.0.4_1.0.5.sql", "dbvargo_upd_1.0.5_1.0.6.sql"},
         0,
         "1.0.6",
         {}},
        {"every step there, the window, confirmed",
         {"-s", "-i"},
         {"dbvargo_upd_1.0.3_1.0.4.sql", "dbvargo_upd_1.0.4_1.0.5.sql", "dbvargo_upd_1.0.5_1.0.6.sql"},
         0,
         "1.0.6",
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(program.dir.filePath(QStringLiteral("sql"))).removeRecursively();
        QDir(program.dir.path()).mkpath(QStringLiteral("sql"));
        QDir(program.dir.filePath(QStringLiteral("state"))).removeRecursively();
        for (const QString& f : c.scripts) {
            const bool fails = f.startsWith(QLatin1Char('!'));
            const QString name = fails ? f.mid(1) : f;
            program.script(name, fails ? QByteArray("INSERT INTO NEEXISTUJE VALUES (1);\r\n")
                                       : QString::fromLatin1(step).arg(name.mid(12, 5).remove(u'.')).toLatin1());
        }
        auto db = vargoDb(QStringLiteral("1.0.3"));
        db->db().close();
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("DatabaseName"), db->filePath()));
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
        QProcess p;
        program.start(p, c.args);
        ASSERT_TRUE(p.waitForFinished(180000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(p.exitCode(), c.exitCode) << err.toStdString();
        QFile logFile(program.dir.filePath(QStringLiteral("state/Tolmark/log/halvern.log")));
        const QString log = logFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(logFile.readAll()) : QString();
        if (c.line.isEmpty()) {
            EXPECT_FALSE(err.contains(QStringLiteral("Databáze zůstala"))) << err.toStdString();
            EXPECT_FALSE(log.contains(QStringLiteral("Databáze zůstala"))) << log.toStdString();
        } else {
            // Once on standard error: without a display the "-i" box is written there, and
            // then the log's entry goes to the file alone.
            const bool boxed = c.args.contains(QStringLiteral("-i"));
            EXPECT_EQ(err.count(c.line), 1) << err.toStdString();
            EXPECT_EQ(err.count(QStringLiteral("Databáze zůstala")), 1) << err.toStdString();
            EXPECT_EQ(err.contains(QStringLiteral("[Upozornění] ") + c.line + QLatin1Char('\n')), boxed)
                << err.toStdString();
            EXPECT_EQ(log.count(c.line), 1) << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral(" nerta.update chyba: ") + c.line)) << log.toStdString();
        }
        // The confirmation of "-i" only of a run that reached the target version.
        if (c.args.contains(QStringLiteral("-i"))) {
            EXPECT_EQ(err.contains(cSuccess), c.exitCode == 0) << err.toStdString();
        }
        EXPECT_FALSE(err.contains(QStringLiteral("úspěšně dokončena")) && c.exitCode != 0) << err.toStdString();
        db->db().open();
        EXPECT_EQ(versionOf(*db), c.after);
        db->db().close();
        QDir(program.dir.filePath(QStringLiteral("tmp"))).removeRecursively();
        program.makePrivateTmp();
    }
}

// SIGTERM or SIGINT during "-vs": the update stops after its current statement, as
// interrupted (the log says so and ends with the failure frame), exit code 1.
TEST(Program, ATerminationSignalStopsTheUpdateAfterItsStatement) {
    TProgram program;
    ASSERT_TRUE(program.ok()) << "program halvern není sestaven";
    TTempRegistry registry;
    QByteArray script;
    for (int i = 1; i <= 20000; ++i) script += "INSERT INTO SUBJEKT VALUES (" + QByteArray::number(i) + ", 'a');\r\n";
    program.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"), script);
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        auto db = vargoDb(QStringLiteral("1.0.5"));
        db->db().close();
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("DatabaseName"), db->filePath()));
        ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
        QProcess p;
        program.start(p, {QStringLiteral("-vs")});
        // Once the first statements are in the log, the Firebird client is loaded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.logs().count(QStringLiteral("... OK")) >= 3; }, 60000));
        ::kill(pid_t(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), Halvern::cExitUpdateFailed);
        const QString log = program.logs();
        EXPECT_TRUE(log.contains(QStringLiteral("PŘERUŠENO"))) << log.right(2000).toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("AKTUALIZACE VAZIVIR 1.0.5_1.0.6 - CHYBA !!!")));
        db->db().open();
        EXPECT_EQ(versionOf(*db), QStringLiteral("1.0.5_1.0.6"));
        db->db().close();
        QDir(program.dir.filePath(QStringLiteral("tmp"))).removeRecursively();
        program.makePrivateTmp();
    }
}

// The interactive window ends on SIGTERM as by its close button.
TEST_F(SilentRun, ATerminationSignalClosesTheWindow) {
    makeDb(QStringLiteral("1.0.6"));
    bool closedByGuard = false;
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QTimer guard;  // only against a hang of a broken build
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        closedByGuard = true;
        QApplication::closeAllWindows();
    });
    guard.start(120000);
    const int code = Halvern::Halvern_Run({QStringLiteral("x"), db->filePath(), QStringLiteral("SYSDBA")});
    guard.stop();
    EXPECT_FALSE(closedByGuard);
    EXPECT_EQ(code, Halvern::cExitOk);
    EXPECT_EQ(version(), QStringLiteral("1.0.6"));
}

// Window captions are the windows' own: nothing is appended to them by the desktop
// (Qt appends an application display name to every caption).
TEST(Program, CaptionsAreTheWindowsOwn) {
    TTempRegistry registry;
    TBoxRecorder boxes;
    TfrmIBServer::OnExecModal = [](TfrmIBServer&) { return int(QDialog::Rejected); };
    Halvern::Halvern_Run({QStringLiteral("-vs")});
    TfrmIBServer::OnExecModal = nullptr;
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Aktualizace databáze DBvargo"));
}
