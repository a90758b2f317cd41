// The command line of Halvern and the silent modes: what the arguments mean, the
// exit codes an installer tests, and the command-line password staying out of sight.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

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
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "program halvern není sestaven";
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
