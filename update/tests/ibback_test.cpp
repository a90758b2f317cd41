// The backup and restore window: backup with its check, restore (safe and fast), the
// questions of the main button, the layout of the two modes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>

#include "DAdpi.h"
#include "UiTestSupport.h"
#include "fIBback.h"

using namespace uitest;

namespace {

// A database with the framework's version row, and the window set up to back it up.
class IBback : public ::testing::Test {
  protected:
    // The window w is built with its defaults as a fixture member; here it only gets the local
    // database, the user and the backup file. The mode, the restore kind and the check box are
    // left to the tests.
    void SetUp() override {
        // The version 2.0.0 is what a later restore compares with the version in the live
        // database. The accented text goes through backup and restore and is compared at the end,
        // so a mix-up of character sets would show.
        t = std::make_unique<db::testing::TestDatabase>(QStringLiteral(
            "CREATE TABLE TLM$PARAMS (UZIV VARCHAR(31), KOD_PROG VARCHAR(10), SEKCE VARCHAR(31),"
            " NAZEV VARCHAR(31), VALUE_S VARCHAR(200));"
            "INSERT INTO TLM$PARAMS VALUES ('TLM$PARAMS', 'TLM', 'DATABASE', 'VERSION', '2.0.0');"
            "CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(100));"
            "INSERT INTO SUBJEKT VALUES (1, 'Žlutý kůň')"));
        w.fvLocal = true;
        w.fvDatabase = t->filePath();
        w.fvUserName = QStringLiteral("SYSDBA");
        w.edtDatabaseFile->setText(t->filePath());
        // The backup name must contain the base name of the database: in restore mode a file
        // without it brings an extra question, and the box counts of the restore tests would no
        // longer fit. A database x.fdb gives zaloha_x.fbk.
        backup = t->folder() + QStringLiteral("/zaloha_") + QFileInfo(t->filePath()).completeBaseName() +
                 QStringLiteral(".fbk");
        w.edtBackupFile->setText(backup);
    }
    // The hook is static and would outlive the test; left set, it would answer exec() in the next
    // one.
    void TearDown() override { TfrmIBback::OnExecModal = nullptr; }

    // Splitting an empty memo still gives one empty string, so first() can be called on the
    // result. For "nothing was written" the tests look at the plain text instead.
    QStringList memo() const { return w.memBackup->toPlainText().split(QLatin1Char('\n')); }
    // Opens the connection when it is closed and leaves it open, so a test that restores
    // afterwards has to close it first. The table holds a single row, so the query needs no
    // condition.
    QString tlmVersion() {
        if (!t->db().connected()) t->db().open();
        return t->scalar(QStringLiteral("SELECT VALUE_S FROM TLM$PARAMS"));
    }

    // Members are destroyed in reverse order: the window goes before the database it points to.
    std::unique_ptr<db::testing::TestDatabase> t;
    TfrmIBback w;
    QString backup;
    TBoxRecorder boxes;
};

}  // namespace

TEST_F(IBback, BackupWithCheckWritesAFileThatRestores) {
    // With smShowGo a success ends with one box and mrOk; smShowGoNoSuccessInfo, used further
    // down, gives neither.
    w.fvSilentMode = smShowGo;
    w.btnZalohaClick();
    EXPECT_TRUE(w.fvSuccess) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w.result(), RIdiro::mrOk);
    // ASSERT, because the next line indexes the list; with no box recorded that access would be
    // out of range.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Záloha databáze byla úspěšně dokončena."));
    EXPECT_TRUE(QFileInfo(backup).size() > 0);
    const QStringList lines = memo();
    EXPECT_EQ(lines.first(), QStringLiteral("Záloha databáze"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Kontrola zálohy databáze")));
    EXPECT_GT(lines.size(), 10);
    // The check's lines come translated and without "gbak:".
    const QString text = w.memBackup->toPlainText();
    // The text is cut at the heading of the check, so the lines of the backup step before it do
    // not count in the two expectations that follow.
    const qsizetype check = text.indexOf(QStringLiteral("Kontrola zálohy databáze"));
    EXPECT_FALSE(text.mid(check).contains(QStringLiteral("gbak:"), Qt::CaseInsensitive));
    EXPECT_TRUE(text.mid(check).contains(QStringLiteral("obnova tabulky")));
    // The check database lies beside the database.
    EXPECT_TRUE(QFile::exists(w.p_ScratchDatabase(true)));
    // The check leaves its scratch database on disk. Its presence therefore shows that the check
    // ran, and the test without the check expects no file at the same path.
    EXPECT_EQ(QFileInfo(w.p_ScratchDatabase(true)).path(), QFileInfo(t->filePath()).path());
    // The window must be usable again once the run is over, hence the look at both buttons and the
    // window itself.
    EXPECT_TRUE(w.btnZaloha->isEnabled());
    EXPECT_TRUE(w.btnStorno->isEnabled());
    EXPECT_TRUE(w.isEnabled());

    // The tool of the server restores it as well.
    const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    // The skip stands after the expectations on the window, so a machine without gbak still checks
    // those.
    if (gbak.isEmpty()) GTEST_SKIP() << "gbak není nainstalován";
    const QString restored = t->folder() + QStringLiteral("/gbak_obnova.fdb");
    QProcess p;
    p.start(gbak,
            {QStringLiteral("-c"), backup, restored, QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    // Gives up after 60 seconds; the exit code means something only for a process that has
    // finished.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    db::Database r;
    r.setDatabaseName(restored);
    r.setParams(t->params());
    r.open();
    r.defaultTransaction()->start();
    db::Query q(r.defaultTransaction());
    q.setSql(QStringLiteral("SELECT NAZEV FROM SUBJEKT"));
    q.execQuery();
    EXPECT_EQ(q.asString(0), QStringLiteral("Žlutý kůň"));
    // Closed first, so that no open query is left on the copy. dropDatabase then removes the
    // restored file through its own connection.
    q.close();
    r.dropDatabase();
}

TEST_F(IBback, SilentModeShowsOnlyTheStepLines) {
    w.boxSilent->setChecked(true);
    // Calling the step directly goes round btnZalohaClick, so neither its questions nor its
    // success box take part.
    EXPECT_TRUE(w.p_DbZaloha());
    // The whole memo is compared, so a single line of tool output would fail the test. With the
    // box unticked the same run writes more than ten lines.
    EXPECT_EQ(memo(), (QStringList{"Záloha databáze", "Kontrola zálohy databáze"}));
}

TEST_F(IBback, WithoutTheCheckNoScratchDatabase) {
    w.chkKontrolaZalohy->setChecked(false);
    w.fvSilentMode = smShowGoNoSuccessInfo;
    w.btnZalohaClick();
    EXPECT_TRUE(w.fvSuccess);
    // No success box in this mode, and the result Abort.
    EXPECT_TRUE(boxes.boxes.empty());
    // mrAbort comes here together with fvSuccess true, so a caller using this mode has to read
    // fvSuccess to learn the outcome.
    EXPECT_EQ(w.result(), RIdiro::mrAbort);
    EXPECT_FALSE(memo().contains(QStringLiteral("Kontrola zálohy databáze")));
    EXPECT_FALSE(QFile::exists(w.p_ScratchDatabase(true)));
}

TEST_F(IBback, FailingBackupAndFailingCheck) {
    // The database does not exist: the backup fails, the check does not run.
    w.fvDatabase = t->folder() + QStringLiteral("/neni.fdb");
    // The error text follows the fixed first line of the box, so only the beginning is compared.
    // The memo must not contain the heading of the check, as there is nothing to check.
    EXPECT_FALSE(w.p_DbZaloha());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("Chyba při záloze databáze!\r\n\r\n")));
    EXPECT_EQ(boxes.boxes[0].caption, RIdiro::rsUpozorneni());
    EXPECT_FALSE(memo().contains(QStringLiteral("Kontrola zálohy databáze")));
    EXPECT_TRUE(w.isEnabled());

    // A good backup whose check cannot create the scratch database.
    w.fvDatabase = t->filePath();
    // A folder under the name of the scratch database stands in the way, so the file cannot be
    // created there while the backup itself still works.
    ASSERT_TRUE(QDir().mkpath(w.p_ScratchDatabase(true)));
    boxes.boxes.clear();
    w.btnZalohaClick();
    EXPECT_FALSE(w.fvSuccess);
    EXPECT_EQ(w.result(), RIdiro::mrAbort);
    // One box means that the error of the check came alone, with neither the overwrite question
    // nor a success message.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(
        boxes.boxes[0].text.startsWith(QStringLiteral("Chyba při kontrole zálohy databáze!\r\n\r\n")));
    // The failed check does not delete the backup it was reading.
    EXPECT_TRUE(QFileInfo(backup).size() > 0);
}

// The checks run before any work: a refused file gives exactly one box, leaves the memo empty and
// keeps the button enabled for another try.
TEST_F(IBback, MainButtonChecksTheBackupFileFirst) {
    struct TCase {
        QString file;
        QString box;
    };
    // Both floppy letters are tried, one in lower and one in upper case, as the comparison must
    // ignore case. The message for the empty field belongs to backup mode; restore mode has its
    // own.
    const TCase cases[] = {
        {"", "Zadejte cestu k databázi."},
        {"a:\\zaloha.gbk", "Zálohu databáze není možné provést na disketu."},
        {"B:\\zaloha.gbk", "Zálohu databáze není možné provést na disketu."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // One window and one recorder serve the whole table, so the boxes of the previous case
        // have to go.
        boxes.boxes.clear();
        w.edtBackupFile->setText(c.file);
        w.btnZalohaClick();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.box);
        EXPECT_EQ(boxes.boxes[0].caption, RIdiro::rsInformace());
        EXPECT_TRUE(w.memBackup->toPlainText().isEmpty());  // nothing attached
        EXPECT_TRUE(w.btnZaloha->isEnabled());
    }
}

TEST_F(IBback, ExistingFileIsOverwrittenOnlyAfterTheQuestion) {
    QFile f(backup);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Twelve bytes, the size expected below; after the answer No the old file must still have that
    // length.
    f.write("stara zaloha");
    f.close();
    boxes.answers = {RIdiro::IDNO};
    w.btnZalohaClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Soubor se zálohou databáze již existuje.\r\nPřejete si jej přepsat?"));
    // The mask separates the default button from the other flags. The second button is No, so a
    // careless Enter keeps the old backup.
    EXPECT_EQ(boxes.boxes[0].flags & RIdiro::MB_DEFMASK, RIdiro::MB_DEFBUTTON2);
    EXPECT_EQ(QFileInfo(backup).size(), 12);
    EXPECT_TRUE(w.memBackup->toPlainText().isEmpty());

    // A remote database's file lies on the server: never asked.
    boxes.boxes.clear();
    w.fvServer = QStringLiteral("srv");
    // The floppy refusal holds with a server name too, and it ends the click before a backup
    // starts.
    w.edtBackupFile->setText(QStringLiteral("A:\\x.gbk"));
    w.btnZalohaClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Zálohu databáze není možné provést na disketu."));
}

TEST_F(IBback, ScratchDatabaseBesideTheDatabase) {
    // The folder is kept and the name replaced by dbreidx. True gives the extension as lower-case
    // idb, false keeps the one of the database, so DBVARGO.IDB becomes dbreidx.idb or dbreidx.IDB.
    w.fvDatabase = QStringLiteral("/Data/Vargo/DBVARGO.IDB");
    EXPECT_EQ(w.p_ScratchDatabase(true), QStringLiteral("/Data/Vargo/dbreidx.idb"));
    EXPECT_EQ(w.p_ScratchDatabase(false), QStringLiteral("/Data/Vargo/dbreidx.IDB"));
    // Backslash paths have to be split as well, even where the system's own separator is a slash.
    w.fvDatabase = QStringLiteral("C:\\Data\\DBVARGO.IDB");
    EXPECT_EQ(w.p_ScratchDatabase(true), QStringLiteral("C:\\Data\\dbreidx.idb"));
}

TEST_F(IBback, SafeRestoreOfAnOlderBackupAsksFirst) {
    ASSERT_TRUE(w.p_DbZaloha());
    // The backup holds 2.0.0 and the live database now says 3.0.0, which makes the backup the
    // older one. The changed name shows later whether the data came back as well.
    t->exec(QStringLiteral("UPDATE TLM$PARAMS SET VALUE_S = '3.0.0'; UPDATE SUBJEKT SET NAZEV = 'změněno'"));
    // The test's own connection must not hold the database while the window restores over it.
    t->db().close();
    w.fvBackup = false;
    // fvBackup alone changes only the field; p_Design carries the mode over to titles and visible
    // groups.
    w.p_Design();

    // Declined: the database stays as it is.
    boxes.boxes.clear();
    boxes.answers = {RIdiro::IDNO};
    EXPECT_FALSE(w.p_DbObnova());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral(
                  "Pokoušíte se obnovit ze zálohy databázi verze 2.0.0, která je starší než současná verze "
                  "3.0.0. Bez aktualizace databáze nemusí program správně fungovat!\r\n\r\nPřejete si "
                  "přesto nyní pokračovat v obnově databáze?"));
    // The heading is already there after a refusal, so this question comes from within the restore
    // step. The questions of the main button come earlier and leave the memo empty.
    EXPECT_EQ(memo().first(), QStringLiteral("Bezpečná obnova databáze"));
    EXPECT_EQ(tlmVersion(), QStringLiteral("3.0.0"));
    t->db().close();

    // Agreed: the backup's state is back.
    boxes.boxes.clear();
    boxes.answers = {RIdiro::IDYES};
    EXPECT_TRUE(w.p_DbObnova()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(tlmVersion(), QStringLiteral("2.0.0"));
    EXPECT_EQ(t->scalar(QStringLiteral("SELECT NAZEV FROM SUBJEKT")), QStringLiteral("Žlutý kůň"));
}

TEST_F(IBback, FastRestoreNeverAsksAndTheButtonConfirms) {
    ASSERT_TRUE(w.p_DbZaloha());
    t->exec(QStringLiteral("UPDATE TLM$PARAMS SET VALUE_S = '3.0.0'"));
    t->db().close();
    w.fvBackup = false;
    w.p_Design();
    // Chosen after p_Design, which leaves rbObnova checked. The versions differ just as in the
    // previous test, yet the fast kind must not ask about them.
    w.rbRychlaObnova->setChecked(true);
    boxes.boxes.clear();
    w.btnZalohaClick();  // the restore question (Yes by default), then the restore
    EXPECT_TRUE(w.fvSuccess) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w.result(), RIdiro::mrOk);
    // The two boxes are the confirmation and the success message; a version question would make a
    // third.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(
        boxes.boxes[0].text.startsWith(QStringLiteral("Obnovou databáze ze zálohy vracíte databázi")));
    // Yes is the default here, unlike in the overwrite question, where it is No.
    EXPECT_EQ(boxes.boxes[0].flags & RIdiro::MB_DEFMASK, RIdiro::MB_DEFBUTTON1);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Obnova databáze ze zálohy byla úspěšně dokončena."));
    EXPECT_EQ(memo().first(), QStringLiteral("Obnova databáze"));
    EXPECT_EQ(tlmVersion(), QStringLiteral("2.0.0"));
}

TEST_F(IBback, RestoreFromAFileOfAnotherNameAsks) {
    w.fvBackup = false;
    w.p_Design();
    w.edtBackupFile->setText(t->folder() + QStringLiteral("/jina_databaze.fbk"));
    // The answers are used in order: Yes to the restore itself, No to the name that lacks the
    // database's base name. The empty memo shows that the restore never began.
    boxes.answers = {RIdiro::IDYES, RIdiro::IDNO};
    w.btnZalohaClick();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.boxes[1].text.startsWith(
        QStringLiteral("Název zálohovacího souboru neodpovídá názvu hlavní databáze!")));
    EXPECT_TRUE(w.memBackup->toPlainText().isEmpty());
    // Empty file field.
    boxes.boxes.clear();
    w.edtBackupFile->clear();
    w.btnZalohaClick();
    // A single box: the empty field is caught before the restore question is put.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Zadejte cestu k souboru se zálohou databáze."));
}

TEST_F(IBback, LayoutOfTheTwoModes) {
    w.p_Design();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Záloha dat"));
    EXPECT_EQ(w.btnZaloha->text(), QStringLiteral("Zálohovat"));
    EXPECT_EQ(w.edtServerName->text(), QStringLiteral("Lokální počítač"));
    // The window is not shown in this test, so isVisible would be false for any child. isHidden
    // reads the state that p_Design has set.
    EXPECT_TRUE(w.pnlTip->isHidden());
    EXPECT_TRUE(w.grbJakaObnova->isHidden());
    EXPECT_TRUE(w.grpBack->isHidden());
    EXPECT_FALSE(w.chkKontrolaZalohy->isHidden());
    // Stacked under the first group, 10 pixels apart, the buttons below the last.
    const int gap = DAdpi::TDpi::PrepoctiDpi(10);
    // bottom() of a QRect is its last row, hence the + 1. A group at y 10 with height 50 has
    // bottom 59, so the next one starts at 60 plus the gap.
    EXPECT_EQ(w.boxFile->y(), w.GroupBox1->geometry().bottom() + 1 + gap);
    EXPECT_EQ(w.boxPrubeh->y(), w.boxFile->geometry().bottom() + 1 + gap);
    EXPECT_EQ(w.chkKontrolaZalohy->y(), w.boxPrubeh->geometry().bottom() + 1 + gap);
    EXPECT_GT(w.btnZaloha->y(), w.chkKontrolaZalohy->geometry().bottom());
    const int backupHeight = w.height();

    // Restore of a remote database: the tip, the restore kind, no check box.
    w.fvLocal = false;
    w.fvServer = QStringLiteral("srv/3051");
    w.fvBackup = false;
    // The same window is laid out a second time, so p_Design has to undo the backup layout, not
    // just add to it.
    w.p_Design();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Obnova dat ze zálohy"));
    EXPECT_EQ(w.boxFile->title(), QStringLiteral("Soubor pro obnovu databáze"));
    EXPECT_EQ(w.edtServerName->text(), QStringLiteral("srv/3051"));
    EXPECT_FALSE(w.pnlTip->isHidden());
    EXPECT_FALSE(w.grbJakaObnova->isHidden());
    EXPECT_TRUE(w.chkKontrolaZalohy->isHidden());
    EXPECT_TRUE(w.rbObnova->isChecked());
    // The group with the restore kind takes the place that the check box had under boxPrubeh.
    EXPECT_EQ(w.grbJakaObnova->y(), w.boxPrubeh->geometry().bottom() + 1 + gap);
    EXPECT_GT(w.height(), backupHeight);
    EXPECT_FALSE(w.btnDlg->isEnabled());  // browsing is for a local database only

    // Shown disabled for the caller.
    w.fvSilentMode = smShowDisabled;
    w.p_Design();
    EXPECT_FALSE(w.edtBackupFile->isEnabled());
    EXPECT_FALSE(w.btnDlg->isEnabled());
    w.fvSilentMode = smNormalNoProgress;
    // Leaving smShowDisabled must enable the file field again. The mode without progress shows
    // itself as a ticked boxSilent.
    w.p_Design();
    EXPECT_TRUE(w.boxSilent->isChecked());
    EXPECT_TRUE(w.edtBackupFile->isEnabled());
}

TEST_F(IBback, BrowseProposesTheCurrentFile) {
    QString dir, name;
    // The hook stands in for the file dialog: it receives the proposed folder and name and returns
    // the chosen path.
    w.OnSelectFile = [&](const QString& pDir, const QString& pName) {
        dir = pDir;
        name = pName;
        return QStringLiteral("/zalohy/nova.gbk");
    };
    w.btnDlgClick();
    EXPECT_EQ(dir, QFileInfo(backup).path());
    EXPECT_EQ(name, QFileInfo(backup).fileName());
    EXPECT_EQ(w.edtBackupFile->text(), QStringLiteral("/zalohy/nova.gbk"));
    // Empty field: the caller's start folder, else the database's folder.
    w.edtBackupFile->clear();
    w.fvInitialDir = QStringLiteral("/zalohy");
    w.btnDlgClick();
    EXPECT_EQ(dir, QStringLiteral("/zalohy"));
    w.edtBackupFile->clear();
    w.fvInitialDir.clear();
    // An empty result means that the dialog was cancelled; the field must then stay as it is.
    w.OnSelectFile = [&](const QString& pDir, const QString&) {
        dir = pDir;
        return QString();
    };
    w.btnDlgClick();
    EXPECT_EQ(dir, QFileInfo(t->filePath()).path());
    EXPECT_TRUE(w.edtBackupFile->text().isEmpty());  // nothing chosen
}

TEST_F(IBback, StornoAndModalShowWithoutADisplay) {
    w.btnStornoClick();
    EXPECT_EQ(w.result(), RIdiro::mrCancel);
    EXPECT_EQ(w.exec(), RIdiro::mrCancel);  // no display: not shown
    // The hook runs in place of the modal loop, and exec() returns what it returns. Here it
    // presses the main button as a user would, so a successful backup gives mrOk.
    TfrmIBback::OnExecModal = [](TfrmIBback& pWindow) {
        pWindow.btnZalohaClick();
        return pWindow.result();
    };
    EXPECT_EQ(w.exec(), RIdiro::mrOk);
}

// Through the Firebird server: the files lie where the server writes them.
TEST(IBbackServer, BackupWithCheckOnTheServer) {
    DB_SKIP_WITHOUT_SERVER();
    TBoxRecorder boxes;
    db::testing::TestDatabase t(QStringLiteral("CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY);"
                                               "INSERT INTO SUBJEKT VALUES (1)"),
                                db::testing::TestDatabase::Kind::Server);
    TfrmIBback w;
    // With fvLocal off and a server name set, the work goes through the server, and both file
    // paths are meant as the server sees them.
    w.fvLocal = false;
    w.fvServer = db::testing::testServer();
    w.fvDatabase = t.filePath();
    w.fvUserName = QStringLiteral("SYSDBA");
    w.fvPassword = db::testing::testPassword();
    const QString backup = t.folder() + QStringLiteral("/zaloha_test.fbk");
    w.edtBackupFile->setText(backup);
    w.fvSilentMode = smShowGoNoSuccessInfo;
    w.btnZalohaClick();
    EXPECT_TRUE(w.fvSuccess) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    // The server writes this file, so the look at it works only where test and server share the
    // file system.
    EXPECT_TRUE(QFileInfo(backup).size() > 0);
    EXPECT_TRUE(QFile::exists(w.p_ScratchDatabase(true)));
    EXPECT_TRUE(w.memBackup->toPlainText().contains(QStringLiteral("obnova tabulky")));
    EXPECT_TRUE(boxes.boxes.empty());

    // A wrong password fails with the backup's message.
    w.fvPassword = QStringLiteral("spatne-heslo");
    // The call skips the button, so the only box that can come is the error of the backup step.
    EXPECT_FALSE(w.p_DbZaloha());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("Chyba při záloze databáze!\r\n\r\n")));
}
