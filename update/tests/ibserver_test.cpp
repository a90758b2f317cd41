// The Firebird connection dialog and the connect helpers of DAserver.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include "AImage.h"
#include "ASpeedButton.h"
#include "DAServices.h"
#include "DAdpi.h"
#include "DAserver.h"
#include "IniFile.h"
#include "UiTestSupport.h"
#include "fIBServer.h"

using namespace uitest;

namespace {

// Sets name and parameters without connecting; the caller decides whether the database is ever
// opened.
void setDb(db::Database& pDb, const QString& pName, const QStringList& pParams) {
    pDb.setDatabaseName(pName);
    pDb.setParams(pParams);
}

// hasFocus is true only in an active window, so tests that look at the focus come through here.
// The wait is needed because activation arrives later from the window system.
void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The dialog closes with OK through its button; whether it closed.
bool pressOk(TfrmIBServer& d) {
    showActive(d);
    d.btnOK->click();
    return !d.isVisible() && d.result() == QDialog::Accepted;
}

}  // namespace

TEST(IBServerDialog, FillsAndWritesBackConnectionStrings) {
    struct TCase {
        QString name;
        bool remote;
        QString server, database, back;
    };
    // The string is split at the colon after the server, not at the drive's:
    // "srv/3051:C:\Data\dbvargo.idb" gives "srv/3051" and "C:\Data\dbvargo.idb". The prefix
    // localhost counts as local and is dropped when written back.
    const TCase cases[] = {
        {"srv/3051:C:\\Data\\dbvargo.idb", true, "srv/3051", "C:\\Data\\dbvargo.idb",
         "srv/3051:C:\\Data\\dbvargo.idb"},
        {"srv:/var/lib/firebird/dbvargo.idb", true, "srv", "/var/lib/firebird/dbvargo.idb",
         "srv:/var/lib/firebird/dbvargo.idb"},
        {"localhost:C:\\Data\\dbvargo.idb", false, "", "C:\\Data\\dbvargo.idb", "C:\\Data\\dbvargo.idb"},
        {"/home/data/dbvargo.idb", false, "", "/home/data/dbvargo.idb", "/home/data/dbvargo.idb"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        TfrmIBServer d;
        db::Database in;
        setDb(in, c.name, {"user_name=SYSDBA", "password=abc"});
        d.p_FixFormSetting(&in);
        EXPECT_EQ(d.btnRemote->isChecked(), c.remote);
        EXPECT_EQ(d.btnLocal->isChecked(), !c.remote);
        EXPECT_EQ(d.edtServer->text(), c.server);
        EXPECT_EQ(d.edtDatabase->text(), c.database);
        EXPECT_EQ(d.edtServer->isEnabled(), c.remote);
        // Browsing and the server field exclude each other, as the file dialog sees only the files
        // of this computer.
        EXPECT_EQ(d.btnOpenDlg->isEnabled(), !c.remote);
        // The dialog is not shown, so isVisible would be false in any case; isVisibleTo tells
        // whether the image would appear together with it.
        EXPECT_EQ(d.imgZarovka->isVisibleTo(&d), c.remote);
        db::Database out;
        d.p_FixDatabaseSetting(&out);
        EXPECT_EQ(out.databaseName(), c.back);
        // The order of the list is part of the comparison. lc_ctype is added although the input
        // had none, and the login prompt is off because user and password travel in the
        // parameters.
        EXPECT_EQ(out.params(), (QStringList{"user_name=SYSDBA", "password=abc", "lc_ctype=Win1250"}));
        EXPECT_EQ(out.sqlDialect(), 3);
        EXPECT_FALSE(out.loginPrompt());
    }
}

TEST(IBServerDialog, UserPasswordAndRoleFromTheParameters) {
    struct TCase {
        QStringList params;
        QString user, password, role;
    };
    // User names come out in upper case; tolmark and a missing name both become SYSDBA. The role
    // is taken over in the tolmark row but not for NOVAK, and a password of blanks counts as
    // empty.
    const TCase cases[] = {
        {{"user_name=tolmark", "password=x", "sql_role_name=SPRAVCE"}, "SYSDBA", "x", "SPRAVCE"},
        {{"user_name=NOVAK", "password=y", "sql_role_name=SPRAVCE"}, "NOVAK", "y", ""},
        {{"user_name=sysdba", "password=  "}, "SYSDBA", "", ""},
        {{"lc_ctype=Win1250"}, "SYSDBA", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.params.join(QLatin1Char(',')).toStdString());
        TfrmIBServer d;
        db::Database in;
        setDb(in, "/data/x.idb", c.params);
        d.p_FixFormSetting(&in);
        EXPECT_EQ(d.edtUserName->text(), c.user);
        EXPECT_EQ(d.edtPassword->text(), c.password);
        EXPECT_EQ(d.edtSqlRole->currentText(), c.role);
        // Outside the administrator mode only the password can be edited of these three: the user
        // is locked and the role hidden, with the dialog at its lower height.
        EXPECT_FALSE(d.edtUserName->isEnabled());
        EXPECT_TRUE(d.edtPassword->isEnabled());
        EXPECT_TRUE(d.edtSqlRole->isHidden());
        EXPECT_EQ(d.height(), DAdpi::TDpi::PrepoctiDpi(TfrmIBServer::cHeight));
    }
    // A role of more than blanks is written, untrimmed.
    TfrmIBServer d;
    // The leading blank is kept in the output, so trimming serves only to decide whether there is
    // a role at all.
    d.edtSqlRole->setEditText(" R1");
    db::Database out;
    d.p_FixDatabaseSetting(&out);
    EXPECT_EQ(out.params(),
              (QStringList{"user_name=SYSDBA", "password=", "sql_role_name= R1", "lc_ctype=Win1250"}));
    d.edtSqlRole->setEditText("   ");
    // Written into the same object again: the earlier sql_role_name disappears, so the parameter
    // list is replaced and not added to.
    d.p_FixDatabaseSetting(&out);
    EXPECT_EQ(out.params(), (QStringList{"user_name=SYSDBA", "password=", "lc_ctype=Win1250"}));
}

TEST(IBServerDialog, LocationSwitchEmptiesTheServer) {
    TfrmIBServer d;
    // click() sends the clicked signal just as the mouse does, so the handler of the switch runs
    // too.
    d.btnRemote->click();
    d.edtServer->setText("srv");
    EXPECT_TRUE(d.edtServer->isEnabled());
    EXPECT_EQ(d.edtServer->palette().color(QPalette::Base), QColor(Qt::white));
    // Going back to local clears the name typed before, so that no server stays behind in a field
    // the user can no longer edit.
    d.btnLocal->click();
    EXPECT_TRUE(d.edtServer->text().isEmpty());
    EXPECT_FALSE(d.edtServer->isEnabled());
    // The background follows the enabled state: white while the server can be typed, another
    // colour once it is locked.
    EXPECT_NE(d.edtServer->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(d.btnOpenDlg->isEnabled());
}

TEST(IBServerDialog, KeyChordSwitchesTheAdministratorModeOn) {
    TfrmIBServer d;
    d.show();
    // The same key without Shift must not be enough. The events go to the password field, so the
    // chord has to work while a child has the focus.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(d.edtPassword, &other);
    EXPECT_FALSE(d.AdminMode());
    QKeyEvent chord(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // sendEvent delivers at once, so the new mode can be read on the next line without waiting.
    QApplication::sendEvent(d.edtPassword, &chord);
    EXPECT_TRUE(d.AdminMode());
    EXPECT_TRUE(d.edtUserName->isEnabled());
    // isVisible can be used here because the dialog was shown at the start of the test.
    EXPECT_TRUE(d.edtSqlRole->isVisible());
    EXPECT_TRUE(d.lblRole->isVisible());
    EXPECT_EQ(d.height(), DAdpi::TDpi::PrepoctiDpi(TfrmIBServer::cHeightAdmin));
    // The buttons must move below the role that has just appeared. mapTo turns the position of the
    // field into dialog coordinates, whatever parents lie between.
    EXPECT_GT(d.btnOK->geometry().top(), d.edtSqlRole->mapTo(&d, QPoint(0, 0)).y());
}

TEST(IBServerDialog, OkChecksTheRoleAndTheDatabase) {
    TBoxRecorder boxes;
    {
        TfrmIBServer d;
        // Needed first: outside this mode the user field is locked and the role hidden, so a user
        // without a role could not be entered.
        d.p_SetAdminMode();
        d.edtDatabase->setText("/data/x.idb");
        d.edtUserName->setText("novak");
        boxes.answers = {RIdiro::IDNO};
        // The answer No keeps the dialog open with its entries, so the same one can be confirmed
        // with Yes further down.
        EXPECT_FALSE(pressOk(d));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text,
                  QStringLiteral(
                      "Role uživatele by měla být vyplněna!\r\nPřejete si pokračovat bez vyplněné role?"));
        EXPECT_EQ(boxes.boxes[0].flags & RIdiro::MB_DEFMASK, RIdiro::MB_DEFBUTTON2);
        boxes.answers = {RIdiro::IDYES};
        EXPECT_TRUE(pressOk(d));
    }
    boxes.boxes.clear();
    {
        TfrmIBServer d;  // SYSDBA needs no role, but a database
        EXPECT_FALSE(pressOk(d));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Zadejte cestu k databázi."));
        EXPECT_EQ(boxes.boxes[0].caption, RIdiro::rsInformace());
        // The focus goes to the field that has to be filled in. Once it holds a path, the same
        // dialog closes with OK.
        EXPECT_TRUE(d.edtDatabase->hasFocus());
        d.edtDatabase->setText("/data/x.idb");
        EXPECT_TRUE(pressOk(d));
    }
    // Storno closes without checks.
    boxes.boxes.clear();
    TfrmIBServer d;
    d.show();
    // The database field is empty here, which OK would refuse; the cancel button must let it pass.
    d.btnStorno->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(IBServerDialog, TestConnectsAndShowsTheVersions) {
    TBoxRecorder boxes;
    auto t = vargoDb(QStringLiteral("1.0.5"));
    TfrmIBServer d;
    d.edtDatabase->setText(t->filePath());
    // The handler is called directly, so the dialog need not be shown. It connects through its own
    // dbMain with what the fields hold.
    d.btnTestClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString text = boxes.boxes[0].text;
    // The box is put together in a fixed order: the success line, the server's version text, the
    // ODS version in brackets, the database version at the end. The middle parts are taken from
    // the test's own connection, so the expectation follows the installed engine.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Připojení se podařilo.\r\n") +
                                DAserver::DA_GetFBVersionText(&t->db())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" (ODS version: %1.%2)")
                                  .arg(t->db().odsMajorVersion())
                                  .arg(t->db().odsMinorVersion())));
    EXPECT_TRUE(text.endsWith(QStringLiteral(")\r\nVerze databáze: 1.0.5"))) << text.toStdString();
    // The connection serves only the test and must be closed again after it.
    EXPECT_FALSE(d.dbMain->connected());

    // A database of the framework: its own version row wins; an empty one is unknown.
    t->exec(
        QStringLiteral("CREATE TABLE TLM$PARAMS (UZIV VARCHAR(31), KOD_PROG VARCHAR(10), SEKCE VARCHAR(31),"
                       " NAZEV VARCHAR(31), VALUE_S VARCHAR(200))"));
    boxes.boxes.clear();
    d.btnTestClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral(")Verze databáze DBTLM: <neznámá>")));
    t->exec(QStringLiteral(
        "INSERT INTO TLM$PARAMS VALUES ('TLM$PARAMS', 'TLM', 'DATABASE', 'VERSION', '2.4.1')"));
    boxes.boxes.clear();
    d.btnTestClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral(")\r\nVerze databáze DBTLM: 2.4.1")));
}

TEST(IBServerDialog, FailedTestShowsTheConnectMessage) {
    TBoxRecorder boxes;
    // A fresh folder, so the path is well formed and only the file is absent.
    QTemporaryDir dir;
    TfrmIBServer d;
    const QString missing = dir.path() + QStringLiteral("/neni.fdb");
    d.edtDatabase->setText(missing);
    d.btnTestClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The server field is empty, and the message names localhost in its place.
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Připojení k databázi se nepodařilo.\r\nZadaná cesta k databázi není "
                             "platná.\r\nNázev serveru: localhost\r\nCesta k databázi: ") +
                  missing);
    EXPECT_EQ(boxes.boxes[0].caption, RIdiro::rsUpozorneni());
    // Not a database at all.
    QFile junk(dir.path() + QStringLiteral("/junk.fdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The file can be found and read, but its content is no database, so the failure is of another
    // kind than the missing path above.
    junk.write(QByteArray(20000, 'x'));
    // Closed before the test, so that the bytes are on disk when the engine reads them.
    junk.close();
    boxes.boxes.clear();
    d.edtDatabase->setText(junk.fileName());
    d.btnTestClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("Připojení k databázi se nepodařilo.\r\n")))
        << boxes.boxes[0].text.toStdString();
}

TEST(IBServerDialog, BrowseFillsTheDatabaseAndMovesTheFocus) {
    TfrmIBServer d;
    showActive(d);
    d.edtDatabase->setText("/data/old/x.idb");
    QString startDir;
    // The hook replaces the file dialog. It gets the folder of the path now in the field and
    // returns the chosen file.
    d.OnOpenDatabaseFile = [&startDir](const QString& pDir) {
        startDir = pDir;
        return QStringLiteral("/data/new/dbvargo.idb");
    };
    // F9 in the database field is the browse button.
    d.edtDatabase->setFocus();
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(d.edtDatabase, &f9);
    EXPECT_EQ(startDir, QStringLiteral("/data/old"));
    EXPECT_EQ(d.edtDatabase->text(), QStringLiteral("/data/new/dbvargo.idb"));
    // The user field is disabled: the empty password gets the focus.
    EXPECT_TRUE(d.edtPassword->hasFocus());
    // With the password filled in and the user locked, nothing is left to type, so the focus goes
    // on to the test button.
    d.edtPassword->setText("x");
    d.btnOpenDlgClick();
    EXPECT_TRUE(d.btnTest->hasFocus());
}

TEST(IBServerDialog, ConfigurationFileLoadAndSave) {
    TBoxRecorder boxes;
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/server.cfg");
    TfrmIBServer d;
    // The flag passed to the hook is ignored: the same file is given for saving and loading.
    d.OnSelectCfgFile = [&file](bool) { return file; };
    d.btnCfgSaveClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);  // nothing to save
    EXPECT_TRUE(
        boxes.boxes[0].text.startsWith(QStringLiteral("Informace o nastavení IB serveru není úplná.")));
    // The refused save must not leave a file behind.
    EXPECT_FALSE(QFile::exists(file));

    d.btnRemote->click();
    d.edtServer->setText("srv/3051");
    d.edtDatabase->setText("C:\\Data\\dbvargo.idb");
    d.btnCfgSaveClick();
    IniFile ini(file);
    // The defaults passed here, true and an empty text, differ from the expected values, so a key
    // that was not written fails the test.
    EXPECT_FALSE(ini.readBool("IBServer", "Local", true));
    EXPECT_EQ(ini.readString("IBServer", "Server", ""), QStringLiteral("srv/3051"));

    // A second dialog with fresh fields: what it shows after loading can have come only from the
    // file.
    TfrmIBServer e;
    e.OnSelectCfgFile = [&file](bool) { return file; };
    e.btnCfgLoadClick();
    EXPECT_TRUE(e.btnRemote->isChecked());
    EXPECT_EQ(e.edtServer->text(), QStringLiteral("srv/3051"));
    EXPECT_EQ(e.edtDatabase->text(), QStringLiteral("C:\\Data\\dbvargo.idb"));

    IniFile empty(dir.path() + QStringLiteral("/empty.cfg"));
    // Gives the file some content but not the section the dialog looks for.
    empty.writeString("Jine", "X", "1");
    boxes.boxes.clear();
    e.p_ServerLoadAdminSetting(&empty);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Zadaný soubor neobsahuje informaci o nastavení IB serveru."));
    // The failed load must not clear the fields; they keep what came from the good file.
    EXPECT_EQ(e.edtServer->text(), QStringLiteral("srv/3051"));
}

TEST(IBServerDialog, RoleListOfTheUser) {
    auto t = vargoDb(QStringLiteral("1.0.6"));
    // Two roles belong to NOVAK and one to another user, so a list without a filter by user would
    // show three.
    t->exec(QStringLiteral(
        "CREATE ROLE SPRAVCE; CREATE ROLE CTENAR; GRANT CTENAR TO NOVAK; GRANT SPRAVCE TO NOVAK;"
        " CREATE ROLE JINA; GRANT JINA TO DVORAK"));
    TfrmIBServer d;
    d.p_SetAdminMode();
    d.edtDatabase->setText(t->filePath());
    // Typed in lower case, while the grants name NOVAK; the search must find them all the same.
    d.edtUserName->setText("novak");
    d.edtSqlRoleEnter();
    QStringList items;
    for (int i = 0; i < d.edtSqlRole->count(); ++i) items << d.edtSqlRole->itemText(i);
    // Sorted because the order of the list is not what is being tested.
    items.sort();
    EXPECT_EQ(items, (QStringList{"CTENAR", "SPRAVCE"}));
    // One of the found roles is put into the field at once, without the user choosing it.
    EXPECT_FALSE(d.edtSqlRole->currentText().isEmpty());
    EXPECT_FALSE(d.dbMain->connected());
    // A failed connection leaves the role empty, silently.
    TBoxRecorder boxes;
    // The field still holds a role from the successful call, so the expectation below shows that a
    // failure clears it.
    d.edtDatabase->setText(t->folder() + QStringLiteral("/neni.fdb"));
    d.edtSqlRoleEnter();
    EXPECT_TRUE(d.edtSqlRole->currentText().isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(IBServerDialog, WithoutADisplayTheDialogIsCancelled) {
    // With a display, exec() would open the dialog and wait for a user; the ASSERT stops the test
    // before that.
    ASSERT_TRUE(RIdiro::DA_IsHeadless());
    TfrmIBServer d;
    EXPECT_EQ(d.exec(), int(QDialog::Rejected));
}

// --- DAserver ---------------------------------------------------------------------------

namespace {

class ShowServerSettings : public ::testing::Test {
  protected:
    // The hook is static, so one left set would also run in later tests that open the dialog.
    void TearDown() override { TfrmIBServer::OnExecModal = nullptr; }
    TBoxRecorder boxes;
};

}  // namespace

TEST_F(ShowServerSettings, CancelLeavesTheDatabaseAlone) {
    db::Database d;
    setDb(d, "/data/x.idb", {"user_name=NOVAK", "password=p"});
    // The hook changes a field and then cancels. The change may live only in the dialog; the
    // caller's database keeps its name and its parameter list, without an added lc_ctype.
    TfrmIBServer::OnExecModal = [](TfrmIBServer& f) {
        f.edtDatabase->setText("/jinde/y.idb");
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(DAserver::DA_ShowServerSettings(&d, true));
    EXPECT_EQ(d.databaseName(), QStringLiteral("/data/x.idb"));
    EXPECT_EQ(d.params(), (QStringList{"user_name=NOVAK", "password=p"}));
}

TEST_F(ShowServerSettings, OkWithAndWithoutConnecting) {
    auto t = vargoDb(QStringLiteral("1.0.6"));
    const QString path = t->filePath();
    db::Database d;
    setDb(d, "/data/x.idb", {"user_name=SYSDBA"});
    // The path is captured by value, and the hook serves both calls below. Returning Accepted
    // stands for the OK button.
    TfrmIBServer::OnExecModal = [path](TfrmIBServer& f) {
        f.edtDatabase->setText(path);
        f.edtPassword->setText("p");
        return int(QDialog::Accepted);
    };
    // With false the settings are written to the database but no connection is tried.
    EXPECT_TRUE(DAserver::DA_ShowServerSettings(&d, false));
    EXPECT_EQ(d.databaseName(), path);
    EXPECT_FALSE(d.connected());
    EXPECT_TRUE(DAserver::DA_ShowServerSettings(&d, true));
    EXPECT_TRUE(d.connected());
    // A connection made this way comes with its default transaction already started, which the
    // question for the user below depends on.
    EXPECT_TRUE(d.defaultTransaction()->active());
    EXPECT_EQ(DAserver::DA_GetConnectedUser(&d), QStringLiteral("SYSDBA"));
    // The database stays connected after the commit; without an active transaction the helper
    // gives an empty name and does not start one itself.
    d.defaultTransaction()->commit();
    EXPECT_TRUE(DAserver::DA_GetConnectedUser(&d).isEmpty());  // no active transaction
    d.close();
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ShowServerSettings, FailedConnectionIsReported) {
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/neni.fdb");
    db::Database d;
    TfrmIBServer::OnExecModal = [missing](TfrmIBServer& f) {
        f.edtDatabase->setText(missing);
        return int(QDialog::Accepted);
    };
    // OK in the dialog is not enough for true: with connecting requested, the result follows the
    // connection.
    EXPECT_FALSE(DAserver::DA_ShowServerSettings(&d, true));
    EXPECT_FALSE(d.connected());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("Cesta k databázi: ") + missing));
}

TEST(ConnectError, MessagesByTheServersText) {
    // A local database: no test for a running server comes first.
    struct TCase {
        const char* message;
        QString box;
        QString caption;
    };
    const QString notInstalled = QStringLiteral(
        "Připojení k databázi se nepodařilo.\r\nNa počítači, na kterém je umístěna databáze, pravděpodobně "
        "není "
        "nainstalován FireBird server.");
    // The helper recognises a piece of the server's text and answers with its own message. Text it
    // does not know is shown as it came, under the error caption instead of the warning one. Three
    // rows share the message about the server that is not installed.
    const TCase cases[] = {
        {"I/O error during \"open\" operation -Error while trying to open file",
         "Připojení k databázi se nepodařilo.\r\nZadaná cesta k databázi není platná.\r\nNázev serveru: "
         "localhost\r\nCesta k databázi: /data/x.idb",
         RIdiro::rsUpozorneni()},
        {"Your user name and password are not defined. Ask your database administrator",
         "Přihlašovací jméno nebo heslo nejsou správné.", RIdiro::rsUpozorneni()},
        {"failed to load library fbclient", notInstalled, RIdiro::rsUpozorneni()},
        {"Error Code 126 returned", notInstalled, RIdiro::rsUpozorneni()},
        {"file /data/x.idb is not a valid database",
         "Připojení k databázi se nepodařilo.\r\nZvolený soubor není platný databázový soubor pro FireBird "
         "server!",
         RIdiro::rsUpozorneni()},
        {"unsupported on-disk structure for file /data/x.idb; found 13.0, support 12.0",
         "Připojení k databázi se nepodařilo.\r\n\r\nDatabáze /data/x.idb byla vytvořena nebo reindexována s "
         "novější "
         "verzí FireBird.\r\nPřeinstalujte server FireBird.",
         RIdiro::rsUpozorneni()},
        {"connection lost: operation aborted",
         "Snažíte se připojit k databázi, která je umístěna na jiném počítači (není lokální). Pro správné "
         "fungování "
         "zvolte ve Firebird server nastavení připojení ke Vzdálenému počítači se správnou cestou k "
         "databázi. V "
         "případě problému kontaktujte svého správce sítě.",
         RIdiro::rsUpozorneni()},
        {"module not found", notInstalled, RIdiro::rsUpozorneni()},
        {"Neznámá chyba serveru", "Neznámá chyba serveru", RIdiro::rsChyba()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.message);
        TBoxRecorder boxes;
        db::Database d;
        d.setDatabaseName("/data/x.idb");
        // The server field stays empty, and the first row therefore names localhost in its box.
        QLineEdit server, database;
        database.setText("/data/x.idb");
        // Starts as true so that the expectation below proves that the helper sets it to false.
        bool tried = true;
        // fromUtf8 matters for the last row, whose accented text must arrive in the box unchanged.
        // The result is false throughout, as none of these errors leads to a new connection.
        EXPECT_FALSE(DAserver::DA_ShowConnectError(db::FbError(QString::fromUtf8(c.message)), &d, &server,
                                                   tried, &database));
        EXPECT_FALSE(tried);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.box);
        EXPECT_EQ(boxes.boxes[0].caption, c.caption);
    }
}

namespace {

// A service manager of our own: the Firebird unit with a state kept in a file; a
// start call is recorded and makes it run.
class FakeServiceManager : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state = dir.path() + "/state";
        calls = dir.path() + "/calls";
        const QString script = dir.path() + "/systemctl";
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // %1 is the state file, %2 the list of calls. Without the state file the unit is not
        // listed, which means not installed. A start writes, for example, "start firebird3.0" to
        // the calls and sets an existing state to active. The exit code is 0 in any case, so the
        // caller has to judge by the output.
        f.write(
            QStringLiteral("#!/bin/sh\n"
                           "case \"$1\" in\n"
                           "list-units) [ -f '%1' ] && echo \"firebird3.0.service loaded $(cat '%1') running "
                           "Firebird Database Server\";;\n"
                           "list-unit-files) [ -f '%1' ] && echo 'firebird3.0.service enabled enabled';;\n"
                           "--no-ask-password) echo \"$2 $3\" >> '%2'; [ -f '%1' ] && echo active > '%1';;\n"
                           "esac\nexit 0\n")
                .arg(state, calls)
                .toUtf8());
        f.close();
        // The script needs the right to execute, and it is closed before, as Linux refuses to run
        // a file that is still open for writing.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DAServices::TServices::SetSystemctlProgram(script);
    }
    // The program is a static setting; without this it would go on pointing into a temporary
    // folder that disappears with the fixture.
    void TearDown() override { DAServices::TServices::SetSystemctlProgram(QString()); }
    // The file's existence makes the unit installed, its content is the active state. Opening for
    // writing empties the file, so a second call replaces the state.
    void installed(const char* pActiveState) {
        QFile f(state);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(pActiveState) + "\n");
    }
    QStringList startCalls() {
        QFile f(calls);
        // No file means that no start was called yet, which is a valid answer here and not an
        // error.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Removes the script, the state and the calls when the fixture ends.
    QTemporaryDir dir;
    QString state, calls;
};

}  // namespace

TEST_F(FakeServiceManager, StartServiceStartsTheFirebirdUnit) {
    EXPECT_FALSE(DAserver::DA_StartService("", DAserver::cFirebirdServerService));  // not installed
    EXPECT_TRUE(startCalls().isEmpty());
    installed("inactive");
    // The guardian's name leads to the same unit as the server's: the call recorded below is for
    // firebird3.0.
    EXPECT_TRUE(DAserver::DA_StartService("", DAserver::cFirebirdGuardianService));
    EXPECT_EQ(startCalls(), (QStringList{"start firebird3.0"}));
    // Running already: nothing to start.
    EXPECT_TRUE(DAserver::DA_StartService("", DAserver::cFirebirdServerService));
    // Still one call, the one from before; a running unit gives true without a second start.
    EXPECT_EQ(startCalls().size(), 1);
    // Another computer's service manager cannot be addressed.
    EXPECT_FALSE(DAserver::DA_StartService("SERVER2", DAserver::cFirebirdServerService));
}

TEST_F(FakeServiceManager, UnavailableResourceStartsTheLocalServerOnlyWithoutAServerName) {
    // A server name: the server of this computer runs, the remote one is not asked.
    installed("active");
    auto t = vargoDb(QStringLiteral("1.0.6"));
    const db::FbError unavailable(QStringLiteral(
        "Unable to complete network request to host \"localhost\". Unsuccessful execution caused by "
        "an unavailable resource."));
    {
        // With a server name the helper must only report: no start call, tried stays false and the
        // box says that the server is probably not running.
        TBoxRecorder boxes;
        db::Database d;
        d.setDatabaseName("localhost:" + t->filePath());
        QLineEdit server, database;
        server.setText("localhost");
        database.setText(t->filePath());
        bool tried = false;
        EXPECT_FALSE(DAserver::DA_ShowConnectError(unavailable, &d, &server, tried, &database));
        EXPECT_FALSE(tried);
        EXPECT_TRUE(startCalls().isEmpty());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(
            boxes.boxes[0].text.endsWith(QStringLiteral("pravděpodobně není spuštěn FireBird server.")));
    }
    installed("inactive");
    {
        TBoxRecorder boxes;
        db::Database d;
        d.setDatabaseName(t->filePath());
        // The real parameters are needed this time, because the helper goes on to open the
        // database itself.
        d.setParams(t->params());
        bool tried = false;
        // Both edit fields may be null. The helper starts the unit, connects, starts the
        // transaction and returns true, so the caller can go on as if the first attempt had
        // worked; tried tells it that a start was made.
        EXPECT_TRUE(DAserver::DA_ShowConnectError(unavailable, &d, nullptr, tried, nullptr));
        EXPECT_TRUE(tried);
        // The script starts no real server, it only records the call; the connection below opens
        // the local file.
        EXPECT_EQ(startCalls(), (QStringList{"start firebird3.0"}));
        EXPECT_TRUE(d.connected());
        EXPECT_TRUE(d.defaultTransaction()->active());
        EXPECT_TRUE(boxes.boxes.empty());
        // Connected already: starting helps nothing.
        EXPECT_FALSE(DAserver::DA_StartServerAndConnect(&d));
        d.close();
    }
}

TEST(ServerVersion, TextVersionAndMajorMinor) {
    auto t = vargoDb(QStringLiteral("1.0.6"));
    t->db().close();
    QString text, version, majorMinor;
    EXPECT_TRUE(DAserver::DA_GetFBVersion(&t->db(), text, version, majorMinor));
    EXPECT_FALSE(t->db().connected());  // opened for the question and closed again
    // The text begins with two characters for the platform, then "-V" and the number: from
    // "LI-V3.0.7" the version is "3.0.7", five characters from position 4. The last expectation
    // ties the test to a 3.0 engine.
    EXPECT_EQ(text.mid(2, 2), QStringLiteral("-V"));
    EXPECT_EQ(version, text.mid(4, 5));
    EXPECT_EQ(majorMinor, QStringLiteral("3.0"));
    // No database: the text of an unknown server.
    EXPECT_EQ(DAserver::DA_GetFBVersionText(nullptr), QStringLiteral("FB  0.9  -  FireBird 0.9"));
    // A null database is not an error: the call succeeds and gives the numbers of the unknown
    // server.
    EXPECT_TRUE(DAserver::DA_GetFBVersion(nullptr, text, version, majorMinor));
    EXPECT_EQ(majorMinor, QStringLiteral("0.9"));
    // A Firebird 3.0 connection gets no compatibility statements and no box.
    TBoxRecorder boxes;
    t->db().open();
    DAserver::DA_Db_AfterConnect(&t->db());
    // The work after connecting must not leave a transaction open behind the caller's back.
    EXPECT_FALSE(t->db().defaultTransaction()->active());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(CheckConnected, AsksBeforeConnecting) {
    auto t = vargoDb(QStringLiteral("1.0.6"));
    t->db().close();
    TBoxRecorder boxes;
    // No for the first call, Yes for the second; the third needs no answer.
    boxes.answers = {RIdiro::IDNO, RIdiro::IDYES};
    // The result reads the other way round from the name: true means that the database is not
    // connected and the caller should stop, false that it can go on.
    EXPECT_TRUE(DAserver::DA_CheckConnected(&t->db()));
    EXPECT_FALSE(t->db().connected());
    EXPECT_FALSE(DAserver::DA_CheckConnected(&t->db()));
    EXPECT_TRUE(t->db().connected());
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Databáze \"%1\" není oproti očekávání připojena. Připojit a "
                             "pokračovat?")
                  .arg(t->filePath()));
    // Connected: no question.
    EXPECT_FALSE(DAserver::DA_CheckConnected(&t->db()));
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST(IniSettings, FrameworkWideSectionIsReadInstead) {
    QTemporaryDir dir;
    IniFile ini(dir.path() + "/nastaveni.ini");
    db::Database d;
    d.setDatabaseName("/data/own.idb");
    d.setParams({"user_name=NOVAK", "password=p1"});
    DAserver::DA_WriteDbParamsIni(&ini, "VARGO", &d);
    EXPECT_EQ(ini.readString("VARGO", "DatabaseName", ""), QStringLiteral("/data/own.idb"));
    // The password is not stored as plain text. Reading it back as p1 below shows that the key
    // exists and the change can be undone.
    EXPECT_NE(ini.readString("VARGO", "Password", ""), QStringLiteral("p1"));

    db::Database r;
    DAserver::DA_ReadDbParamsIni(&ini, "VARGO", &r);
    EXPECT_EQ(r.databaseName(), QStringLiteral("/data/own.idb"));
    EXPECT_EQ(r.param("password"), QStringLiteral("p1"));

    d.setDatabaseName("/data/global.idb");
    DAserver::DA_WriteDbParamsIni(&ini, "DBTLM_GLOBAL", &d);
    // The VARGO section still holds own.idb, but once DBTLM_GLOBAL exists its values are the ones
    // returned.
    DAserver::DA_ReadDbParamsIni(&ini, "VARGO", &r);
    EXPECT_EQ(r.databaseName(), QStringLiteral("/data/global.idb"));
    // The register database keeps its own section.
    d.setDatabaseName("/data/dunsel.idb");
    DAserver::DA_WriteDbParamsIni(&ini, "DUNSEL", &d);
    // The shared section is still in the file, so this shows that DUNSEL is exempt from it.
    DAserver::DA_ReadDbParamsIni(&ini, "DUNSEL", &r);
    EXPECT_EQ(r.databaseName(), QStringLiteral("/data/dunsel.idb"));
    // No file or no section: nothing changes.
    DAserver::DA_ReadDbParamsIni(nullptr, "VARGO", &r);
    DAserver::DA_ReadDbParamsIni(&ini, "", &r);
    EXPECT_EQ(r.databaseName(), QStringLiteral("/data/dunsel.idb"));
}

TEST(IBServerDialogServer, TestThroughTheServer) {
    DB_SKIP_WITHOUT_SERVER();
    db::testing::TestDatabase t(vargoDdl(QStringLiteral("1.0.6")), db::testing::TestDatabase::Kind::Server);
    TBoxRecorder boxes;
    TfrmIBServer d;
    db::Database in;
    // The connection string carries server and path together; p_FixFormSetting has to take it
    // apart into the two fields checked below.
    in.setDatabaseName(t.connectionString());
    in.setParams(t.params());
    d.p_FixFormSetting(&in);
    EXPECT_TRUE(d.btnRemote->isChecked());
    EXPECT_EQ(d.edtServer->text(), db::testing::testServer());
    EXPECT_EQ(d.edtDatabase->text(), t.filePath());
    d.btnTestClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("Připojení se podařilo.\r\n")));
    EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("\r\nVerze databáze: 1.0.6")));

    boxes.boxes.clear();
    // Only the password changes between the two attempts, so the second box can come from nothing
    // else.
    d.edtPassword->setText(QStringLiteral("spatne-heslo"));
    d.btnTestClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Přihlašovací jméno nebo heslo nejsou správné."));
    EXPECT_FALSE(d.dbMain->connected());
}

// The database file filter names each kind of file once; the file dialog takes the
// patterns from its parentheses.
TEST(IBServerDialog, TheDatabaseFileFilterListsEachPatternOnce) {
    const QString filter = TfrmIBServer::cDbFileFilter;
    // The order counts, as the list read from the parentheses is compared with this one as a
    // whole.
    const QStringList patterns = {"*.gdb", "*.idb", "*.ib", "*.fb", "*.fdb"};
    // Counting the pattern with its closing blank or bracket matches whole patterns only, so a
    // longer extension with the same beginning would not be counted.
    for (const QString& p : patterns) EXPECT_EQ(filter.count(p + QLatin1Char(' ')) + filter.count(p + QLatin1Char(')')), 1) << p.toStdString();
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    // The position is used for cutting below, so a filter without a bracket must stop the test
    // here.
    ASSERT_GT(open, 0);
    ASSERT_TRUE(filter.endsWith(QLatin1Char(')')));
    // Minus 2 leaves out both brackets: in "x (*.a)" the size is 7 and open is 2, so three
    // characters from position 3 give "*.a".
    EXPECT_EQ(filter.mid(open + 1, filter.size() - open - 2).split(QLatin1Char(' ')), patterns);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("databázové soubory FIREBIRD (")));
}
