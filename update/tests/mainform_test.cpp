// The main window of Halvern: captions, the version shown, the Start button and its
// guards, the connection at start-up (command line, stored settings, the dialog).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include "ABitBtn.h"
#include "ASpeedButton.h"
#include "DAdpi.h"
#include "DAregistry.h"
#include "Db.h"
#include "UiTestSupport.h"
#include "fDADbLogin.h"
#include "fIBServer.h"
#include "fMain.h"
#include "uUpg.h"

using namespace uitest;

namespace {

// The key the window reads at start-up and writes after a connection. Tests put DatabaseName and
// UserName here before they build the window, or read DatabaseName back afterwards.
const QString cRegKey = QStringLiteral("\\Software\\TOLMARK\\DBvargo");

// The fixture shared by nearly all the tests. Its members are destroyed in reverse order of
// declaration, so the database goes first and the registry last. A test's own window is a local,
// so it is gone before any of them.
class MainForm : public ::testing::Test {
  protected:
    // Both hooks are static and outlive a test, while the lambdas put there often capture the
    // test's locals by reference. Clearing them keeps the next test from calling into variables
    // that no longer exist.
    void TearDown() override {
        TfrmIBServer::OnExecModal = nullptr;
        TfrmDADbLogin::OnExecModal = nullptr;
    }

    // The database at a version, its own connection closed (the update wants to be
    // the only attachment).
    void makeDb(const QString& pVersion) {
        // A second call replaces the earlier database. A window still connected to the old one
        // should be destroyed first.
        db = vargoDb(pVersion);
        db->db().close();
    }
    // The window started as "halvern x <path> SYSDBA".
    std::unique_ptr<TfrmMain> startWithPath() {
        // No password is given, so the window has to supply one itself. The connection happens in
        // the constructor, so registry values and dialog hooks must be in place before this call.
        return std::make_unique<TfrmMain>(
            THalvernCommandLine::Parse({QStringLiteral("x"), db->filePath(), QStringLiteral("SYSDBA")}));
    }
    // Reads what the window has stored, not what the test passed in. The test of the cancelled
    // dialog relies on getting an empty string when nothing was stored.
    QString storedDbName() {
        QString name;
        TDARegistry::p_Read(cRegKey, QStringLiteral("DatabaseName"), name);
        return name;
    }

    TTempRegistry registry;
    TUpgFolders folders;
    // Collects the message boxes shown during the test. It keeps adding up over several windows,
    // so a test that judges one step clears it before that step.
    TBoxRecorder boxes;
    std::unique_ptr<db::testing::TestDatabase> db;
};

}  // namespace

TEST_F(MainForm, ShowsCaptionVersionAndUserAndStoresTheSettings) {
    // The database is already at the target version, so the window has nothing to warn about and
    // Start is nevertheless enabled.
    makeDb(QStringLiteral("1.0.6"));
    auto frm = startWithPath();
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Aktualizace databáze DBVARGO.IDB na verzi 1.0.6"));
    EXPECT_TRUE(frm->dbVargo->connected());
    EXPECT_TRUE(frm->trVargo->active());
    EXPECT_EQ(frm->edtDbVer->text(), QStringLiteral("1.0.6"));
    EXPECT_EQ(frm->edtDb->text(), db->filePath());
    EXPECT_EQ(frm->sbPanel0->text(), QStringLiteral(" %1 (verze 1.0.6)").arg(db->filePath()));
    EXPECT_EQ(frm->sbPanel1->text(), QStringLiteral("uživatel: SYSDBA"));
    EXPECT_TRUE(frm->btnStart->isEnabled());
    EXPECT_TRUE(frm->labStav->text().isEmpty());
    EXPECT_TRUE(frm->labTest->isHidden());
    EXPECT_TRUE(frm->aniMain->isHidden());
    EXPECT_TRUE(frm->labVer->text().startsWith(QStringLiteral("verze ")));
    // The recorded texts are streamed into the failure message, so an unexpected box can be read
    // straight from the test's output.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    // The command-line user with the built-in password; stored under "DBvargo".
    EXPECT_EQ(frm->dbVargo->param(QStringLiteral("password")), TDARegistry::DefaultAdminPassword());
    EXPECT_EQ(storedDbName(), db->filePath());
    frm.reset();
}

// "halvern x <path>": the login dialog, the built-in user preset, the password empty;
// the answer is the connection's login. A cancel (or no display) is a failed
// connection: the connection dialog follows, and without it the program ends.
TEST_F(MainForm, PathAloneAsksForTheLogin) {
    makeDb(QStringLiteral("1.0.6"));
    // One row for each way the login can end. The expected values differ in whether the window
    // connects and in how often the login dialog is met.
    struct TCase {
        const char* what;
        bool handler;  // false: nobody answers (no display)
        bool accept;
        bool connected;
        int logins;  // each attempt to connect asks
    };
    // A cancelled login is counted twice: the first attempt asks, the connection dialog follows
    // and is rejected, and a second attempt asks again. Without a handler nothing increments the
    // counter, so that row expects 0.
    const TCase cases[] = {
        {"answered", true, true, true, 1},
        {"cancelled", true, false, false, 2},
        {"no display", false, false, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that each case starts from zero and from empty strings. The
        // hooks set below capture these by reference and are replaced or cleared before the next
        // window is built.
        int logins = 0, settingsDialogs = 0;
        QString presetUser, presetPassword, storno;
        if (c.handler)
            TfrmDADbLogin::OnExecModal = [&](TfrmDADbLogin& d) {
                // The preset user and password are copied before the password field is overwritten
                // further down. In the other order the check for an empty preset password would
                // see the typed one.
                ++logins;
                presetUser = d.edtUser->text();
                presetPassword = d.edtPassword->text();
                storno = d.btnStorno->text();
                // A password different from the built-in one, so that finding it in the
                // connection's parameters proves that the dialog's answer was used.
                d.edtPassword->setText(QStringLiteral("zadane-heslo"));
                return int(c.accept ? QDialog::Accepted : QDialog::Rejected);
            };
        // The connection dialog is always rejected here, so a failed login cannot be repaired and
        // the window must end up terminated.
        TfrmIBServer::OnExecModal = [&](TfrmIBServer&) {
            ++settingsDialogs;
            return int(QDialog::Rejected);
        };
        {
            // The window lives in a block of its own: it is built and destroyed while both hooks
            // are still set, and the counters are compared after it has gone.
            TfrmMain frm(THalvernCommandLine::Parse({QStringLiteral("x"), db->filePath()}));
            EXPECT_EQ(frm.dbVargo->connected(), c.connected);
            EXPECT_EQ(frm.fvTerminated, !c.connected);
            if (c.connected) {
                EXPECT_EQ(frm.dbVargo->param(QStringLiteral("user_name")), QStringLiteral("SYSDBA"));
                EXPECT_EQ(frm.dbVargo->param(QStringLiteral("password")), QStringLiteral("zadane-heslo"));
                EXPECT_EQ(settingsDialogs, 0);
            } else {
                EXPECT_GE(settingsDialogs, 1);
            }
        }
        TfrmDADbLogin::OnExecModal = nullptr;
        EXPECT_EQ(logins, c.logins);
        // Without a handler the preset strings were never filled, so the checks below would
        // compare empty strings with the expected texts.
        if (!c.handler) continue;
        EXPECT_EQ(presetUser, QStringLiteral("SYSDBA"));
        EXPECT_TRUE(presetPassword.isEmpty());
        EXPECT_EQ(storno, QStringLiteral("Storno"));
    }
}

TEST_F(MainForm, StoredSettingsAreUsedWithoutACommandLine) {
    makeDb(QStringLiteral("1.0.5"));
    // Both values must be stored before the window is built, since its constructor connects. No
    // password is stored, and the connection is still expected to succeed.
    ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("DatabaseName"), db->filePath()));
    ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
    TfrmMain frm(THalvernCommandLine::Parse({}));
    EXPECT_TRUE(frm.dbVargo->connected());
    EXPECT_EQ(frm.edtDbVer->text(), QStringLiteral("1.0.5"));
    EXPECT_FALSE(frm.fvTerminated);
}

TEST_F(MainForm, MarkerVersionWarnsAtConnectionAndAtStart) {
    // Two versions joined by an underscore mark an update that began and did not finish, here the
    // one from 1.0.5 to 1.0.6. Such a database can be opened but must not be updated again.
    makeDb(QStringLiteral("1.0.5_1.0.6"));
    auto frm = startWithPath();
    // Only the beginning of the message is compared. The blank line at its end tells it from the
    // refusal at Start, where a single line break follows the same first sentence.
    ASSERT_TRUE(boxes.contains(QStringLiteral("Chyba při kontrole verze databáze!\r\n\r\n")))
        << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(frm->edtDbVer->text(), QStringLiteral("1.0.5_1.0.6"));
    // Start is enabled since the window was created; the gate refuses.
    EXPECT_TRUE(frm->btnStart->isEnabled());
    // Emptied so that the next check sees the boxes of the Start click and not the warning already
    // given at the connection.
    boxes.boxes.clear();
    frm->btnStartClick();
    EXPECT_TRUE(
        boxes.contains(QStringLiteral("Chyba při kontrole verze databáze!\r\nNelze provést aktualizaci.")));
    // After the refusal the window is idle: nothing runs, Start is off, and the button for leaving
    // is usable so that the user is not locked in.
    EXPECT_FALSE(frm->fvLastUpgradeOk);
    EXPECT_FALSE(frm->btnStart->isEnabled());
    EXPECT_TRUE(frm->btnKonec->isEnabled());
    EXPECT_FALSE(frm->fvRunning);
}

TEST_F(MainForm, MissingOrNullVersionIsReported) {
    // The first pass has no version in the database and the second has a null one. Both must give
    // the same message and an empty version.
    for (bool nullValue : {false, true}) {
        SCOPED_TRACE(nullValue);
        db = std::make_unique<db::testing::TestDatabase>(vargoDdl(QString(), nullValue));
        db->db().close();
        // The recorder belongs to the fixture and spans both passes. Without this the second pass
        // could be satisfied by the box of the first.
        boxes.boxes.clear();
        auto frm = startWithPath();
        EXPECT_TRUE(boxes.contains(QStringLiteral("Nepodařilo se zjistit verzi databáze!")));
        EXPECT_TRUE(frm->fvVersion.isEmpty());
        EXPECT_TRUE(frm->sbPanel1->text().isEmpty());
        // The window goes before the database it is connected to, and both go before the next pass
        // creates new ones.
        frm.reset();
        db.reset();
    }
}

TEST_F(MainForm, VersionAboveTheTargetEndsAtTheEngine) {
    makeDb(QStringLiteral("1.0.7"));
    // The folder holds a script, but none that starts from 1.0.7. The refusal therefore has to
    // come from the comparison of versions and not from an empty folder.
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
                   QStringLiteral("UPDATE SUBJEKT SET NAZEV = 'x';\n"));
    auto frm = startWithPath();
    // A version above the target is a well-formed one, so connecting raises no warning. The
    // refusal comes later, when Start reaches the engine.
    EXPECT_TRUE(boxes.boxes.empty());
    frm->btnStartClick();
    EXPECT_TRUE(boxes.contains(QStringLiteral("Tato aktualizace databáze není určena pro verzi 1.0.7!")))
        << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(frm->fvLastUpgradeOk);
    EXPECT_EQ(frm->pbMain->value(), 0) << "an update that did not run leaves the bar empty";
    // It was backed up before the search.
    const QStringList backups =
        QDir(db->folder()).entryList({QStringLiteral("*.ibk"), QStringLiteral("*.fbk")});
    // Exactly one file with either backup extension shows that the backup was made although the
    // update was then refused.
    EXPECT_EQ(backups.size(), 1) << backups.join(QLatin1Char(' ')).toStdString();
    frm.reset();
}

TEST_F(MainForm, SuccessfulRunLeavesStartDisabledUntilAReconnect) {
    makeDb(QStringLiteral("1.0.5"));
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
                   QStringLiteral("INSERT INTO SUBJEKT VALUES (1, 'Žlutý kůň');\n"));
    auto frm = startWithPath();
    frm->show();
    frm->btnStartClick();
    EXPECT_TRUE(frm->fvLastUpgradeOk) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(frm->labStav->text(), QStringLiteral("Aktualizace databáze byla úspěšně dokončena."));
    EXPECT_EQ(frm->edtDbVer->text(), QStringLiteral("1.0.6"));
    EXPECT_FALSE(frm->btnStart->isEnabled());
    EXPECT_TRUE(frm->btnKonec->isEnabled());
    EXPECT_TRUE(frm->btnDbSet->isEnabled());
    EXPECT_TRUE(frm->aniMain->isHidden());
    EXPECT_FALSE(frm->aniMain->Active());
    EXPECT_EQ(frm->pbMain->value(), frm->pbMain->maximum()) << "the finished update leaves the bar full";
    // Needed beside the check above: a bar that was never set up, with value and maximum both 0,
    // would also count as full.
    EXPECT_GT(frm->pbMain->maximum(), 0);
    // No "-i": no confirmation box.
    EXPECT_FALSE(boxes.contains(QStringLiteral("Aktualizace databáze byla úspěšně dokončena.")));

    // The settings button reconnects; a database at the target enables Start again.
    TfrmIBServer::OnExecModal = [](TfrmIBServer&) { return int(QDialog::Accepted); };
    // The handler accepts the dialog without changing a field, so this reconnects to the same
    // database, now at 1.0.6. That is the reconnect which enables Start again.
    frm->btnDbNastavClick();
    EXPECT_TRUE(frm->dbVargo->connected());
    EXPECT_TRUE(frm->btnStart->isEnabled());
    frm.reset();
}

// A run that found no step past 1.0.4 (the target is 1.0.6): the window's status line
// says where the database stayed and why, never a success; the version shown is the one
// reached.
TEST_F(MainForm, ARunShortOfTheTargetSaysWhereItStopped) {
    makeDb(QStringLiteral("1.0.3"));
    // The two scripts leave a gap. The run goes from 1.0.3 to 1.0.4, then needs a script starting
    // from 1.0.4, and the other one starts from 1.0.5. So it stops at 1.0.4 and the last script is
    // not used.
    folders.script(QStringLiteral("dbvargo_upd_1.0.3_1.0.4.sql"), QStringLiteral("CREATE TABLE KROK_104 (ID INTEGER);\n"));
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"), QStringLiteral("CREATE TABLE KROK_106 (ID INTEGER);\n"));
    auto frm = startWithPath();
    frm->show();
    frm->btnStartClick();
    EXPECT_EQ(frm->labStav->text(),
              QStringLiteral("Databáze zůstala na verzi 1.0.4: chybí skript aktualizace z verze 1.0.4."));
    EXPECT_EQ(frm->edtDbVer->text(), QStringLiteral("1.0.4"));
    // Looks for the words of success in all the boxes joined together, so a success reported under
    // any wording that contains them is caught.
    EXPECT_FALSE(boxes.texts().join(QStringLiteral(" | ")).contains(QStringLiteral("úspěšně dokončena")))
        << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    frm.reset();
}

TEST_F(MainForm, ReconnectToAMarkerDoesNotEnableStart) {
    makeDb(QStringLiteral("1.0.6"));
    // A second database beside the fixture's own. It is declared before the window, so it outlives
    // the connection that the window makes to it.
    auto other = std::make_unique<db::testing::TestDatabase>(vargoDdl(QStringLiteral("1.0.5_1.0.6")));
    other->db().close();
    auto frm = startWithPath();
    // Start is enabled from the creation of the window, so it is switched off by hand. Otherwise
    // the test could not tell a reconnect that enabled it from one that left it alone.
    frm->btnStart->setEnabled(false);
    // The path is copied into a string which the lambda captures by value, so the hook does not
    // depend on the database object.
    const QString otherPath = other->filePath();
    TfrmIBServer::OnExecModal = [otherPath](TfrmIBServer& d) {
        d.edtDatabase->setText(otherPath);
        d.edtPassword->setText(QStringLiteral("x"));
        return int(QDialog::Accepted);
    };
    frm->btnDbNastavClick();
    EXPECT_EQ(frm->edtDbVer->text(), QStringLiteral("1.0.5_1.0.6"));
    EXPECT_FALSE(frm->btnStart->isEnabled());
    EXPECT_TRUE(boxes.contains(QStringLiteral("Chyba při kontrole verze databáze!")));
    frm.reset();
}

TEST_F(MainForm, SettingsButtonReportsAFailedConnection) {
    makeDb(QStringLiteral("1.0.6"));
    auto frm = startWithPath();
    // The folder exists and the file does not, so the failure concerns the path itself.
    const QString missing = db->folder() + QStringLiteral("/neni.fdb");
    TfrmIBServer::OnExecModal = [missing](TfrmIBServer& d) {
        d.edtDatabase->setText(missing);
        return int(QDialog::Accepted);
    };
    // Cleared so that the message found below belongs to the settings button and not to the
    // start-up.
    boxes.boxes.clear();
    frm->btnDbNastavClick();
    EXPECT_FALSE(frm->dbVargo->connected());
    // The dialog's own message for the path.
    EXPECT_TRUE(
        boxes.contains(QStringLiteral("Připojení k databázi se nepodařilo.\r\nZadaná cesta k databázi není "
                                      "platná.\r\nNázev serveru: localhost\r\nCesta k databázi: ") +
                       missing))
        << boxes.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(MainForm, ClosingIsRefusedWhileAnUpdateRuns) {
    makeDb(QStringLiteral("1.0.5"));
    folders.script(
        QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
        QStringLiteral("INSERT INTO SUBJEKT VALUES (1, 'a');\nINSERT INTO SUBJEKT VALUES (2, 'b');\n"
                       "INSERT INTO SUBJEKT VALUES (3, 'c');\n"));
    auto frm = startWithPath();
    frm->show();
    TfrmMain* w = frm.get();
    bool triedDuringRun = false;
    bool buttonsDisabled = false;
    bool settingsInert = false;
    // Pressed once the run is under way, while the engine lets the window process events.
    QTimer poll;
    // Clicking Start does not return until the run is over, so the test can act during it only
    // from an event. A zero interval makes the timer fire whenever the engine lets events through.
    poll.setInterval(0);
    bool done = false;
    QObject::connect(&poll, &QTimer::timeout, w, [&] {
        // The running animation is the sign that the update is under way. Earlier ticks are
        // ignored, and later ones are stopped by the flag.
        if (done || !w->aniMain->Active()) return;
        // Set before anything else: the actions below can let events through themselves, and
        // another tick would then repeat them and spoil the count of refusals.
        done = true;
        triedDuringRun = w->fvRunning;
        buttonsDisabled = !w->btnKonec->isEnabled() && !w->btnStart->isEnabled() &&
                          !w->btnDbSet->isEnabled() && w->aniMain->isVisible();
        int dialogs = 0;
        TfrmIBServer::OnExecModal = [&dialogs](TfrmIBServer&) {
            ++dialogs;
            return int(QDialog::Rejected);
        };
        // The handler is called directly, past the disabled button. This tests the guard inside
        // the method, which must not open the dialog during a run.
        w->btnDbNastavClick();
        settingsInert = dialogs == 0;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to an edit field, not to the window, because that is where the focus would
        // be. The window has to react to it all the same.
        QApplication::sendEvent(w->edtDb, &esc);
        w->close();
    });
    poll.start();
    frm->btnStartClick();
    EXPECT_TRUE(triedDuringRun);
    EXPECT_TRUE(buttonsDisabled);
    EXPECT_TRUE(settingsInert);
    int refused = 0;
    // Counts the refusals rather than looking for one, so that neither way of closing can pass
    // unnoticed behind the other.
    for (const TBox& b : boxes.boxes)
        if (b.text == QStringLiteral("V průběhu aktualizace nelze ukončit program!")) {
            ++refused;
            EXPECT_EQ(b.caption, RIdiro::rsInformace());
        }
    EXPECT_EQ(refused, 2);  // Escape and the close request
    EXPECT_TRUE(frm->isVisible());
    // The refused attempts must not disturb the run: it finishes successfully and the connection
    // stays open.
    EXPECT_TRUE(frm->fvLastUpgradeOk);
    EXPECT_TRUE(frm->dbVargo->connected());
    frm.reset();
}

TEST_F(MainForm, EscapeClosesWhenIdleAndTheDatabaseIsReleased) {
    makeDb(QStringLiteral("1.0.6"));
    auto frm = startWithPath();
    frm->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The same key as in the test of a running update, but with the window idle, so it closes
    // without a box.
    QApplication::sendEvent(frm->edtDbVer, &esc);
    EXPECT_FALSE(frm->isVisible());
    // Checked while the window object still exists, so it is closing the window that releases the
    // database, not its destructor.
    EXPECT_FALSE(frm->dbVargo->connected());
    EXPECT_EQ(frm->labStav->text(), QStringLiteral("Probíhá ukončování programu ..."));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainForm, DialogRepairsAFailedStartupConnectionAndStoresIt) {
    makeDb(QStringLiteral("1.0.6"));
    const QString missing = db->folder() + QStringLiteral("/presunuto.fdb");
    ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("DatabaseName"), missing));
    ASSERT_TRUE(TDARegistry::p_Write(cRegKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
    int shown = 0;
    const QString path = db->filePath();
    // The checks inside run while the window's constructor is waiting for the dialog. They confirm
    // that the dialog opens as local and filled with the stored path that failed, before the
    // answer replaces it.
    TfrmIBServer::OnExecModal = [&shown, path, missing](TfrmIBServer& d) {
        ++shown;
        EXPECT_TRUE(d.btnLocal->isChecked());
        EXPECT_EQ(d.edtDatabase->text(), missing);
        d.edtDatabase->setText(path);
        d.edtPassword->setText(QStringLiteral("heslo"));
        return int(QDialog::Accepted);
    };
    TfrmMain frm(THalvernCommandLine::Parse({}));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(frm.dbVargo->connected());
    EXPECT_FALSE(frm.fvTerminated);
    EXPECT_EQ(frm.edtDbVer->text(), QStringLiteral("1.0.6"));
    // The repaired path has replaced the missing one in the registry, so the next start would
    // connect without the dialog.
    EXPECT_EQ(storedDbName(), path);
    QString user;
    TDARegistry::p_Read(cRegKey, QStringLiteral("UserName"), user);
    EXPECT_EQ(user, QStringLiteral("SYSDBA"));
    // The first failure is not reported in a box, since the dialog opened for it and the second
    // attempt succeeded.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(MainForm, NoSettingsAndACancelledDialogEndTheProgram) {
    int shown = 0;
    TfrmIBServer::OnExecModal = [&shown](TfrmIBServer&) {
        ++shown;
        return int(QDialog::Rejected);
    };
    TfrmMain frm(THalvernCommandLine::Parse({}));
    // The end of the program is a flag on the window, not an exit from the constructor, which is
    // why the window can still be examined here.
    EXPECT_TRUE(frm.fvTerminated);
    EXPECT_FALSE(frm.dbVargo->connected());
    EXPECT_EQ(shown, 2);  // first attempt, then after the missing-connection warning
    EXPECT_TRUE(
        boxes.contains(QStringLiteral("Není nastavené připojení k hlavní databázi (soubor Dbvargo.idb)!")));
    // A cancelled dialog must leave nothing behind in the registry.
    EXPECT_TRUE(storedDbName().isEmpty());
}

TEST_F(MainForm, ConnectionFailingAfterTheDialogEndsTheProgram) {
    makeDb(QStringLiteral("1.0.6"));
    const QString missing = db->folder() + QStringLiteral("/neni.fdb");
    // The dialog confirms a path that does not open: its own message, then the end.
    TfrmIBServer::OnExecModal = [](TfrmIBServer&) { return int(QDialog::Accepted); };
    // The dialog is accepted with its fields untouched, so the second attempt fails on the same
    // missing path and the window gives up.
    TfrmMain frm(THalvernCommandLine::Parse({QStringLiteral("x"), missing, QStringLiteral("SYSDBA")}));
    EXPECT_TRUE(frm.fvTerminated);
    EXPECT_TRUE(
        boxes.contains(QStringLiteral("Připojení k databázi se nepodařilo.\r\nZadaná cesta k databázi")));
    EXPECT_FALSE(frm.dbVargo->connected());
}

// What the window shows while the engine runs: every status text painted in the
// status label, the statement's first line shortened to fit it in the window's font,
// and the progress bar over the script's lines.
TEST_F(MainForm, StatusLabelAndProgressFollowARun) {
    makeDb(QStringLiteral("1.0.5"));
    // 44 characters before the filler, 90 of filler and 2 after it make 136, meant to be too wide
    // for the status label so that the text has to be cut.
    const QString longLine =
        QStringLiteral("INSERT INTO SUBJEKT (ID, NAZEV) VALUES (2, '%1')").arg(QString(90, QLatin1Char('x')));
    // Four lines: the long statement, an empty line, the short statement and a comment. The
    // maximum of the bar checked below is 4, so empty and comment lines count as well.
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
                   longLine + QStringLiteral(";\n\nINSERT INTO SUBJEKT VALUES (3, 'b');\n-- konec\n"));
    auto frm = startWithPath();
    frm->show();
    // Records the label's text at the moment of painting, not when it is set. A status that is set
    // and replaced before the window repaints is not recorded, so a recorded text is one that was
    // really drawn.
    struct TPainted : QObject {
        QStringList texts;
        QLabel* label = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override {
            // Repeated paints of the same text are kept once, so the list shows the sequence of
            // different statuses.
            if (o == label && e->type() == QEvent::Paint &&
                (texts.isEmpty() || texts.back() != label->text()))
                texts << label->text();
            // Returning false passes the event on. Returning true would swallow the paint and the
            // label would stay undrawn.
            return false;
        }
    } painted;
    painted.label = frm->labStav;
    frm->labStav->installEventFilter(&painted);
    frm->btnStartClick();
    frm->labStav->removeEventFilter(&painted);
    ASSERT_TRUE(frm->fvLastUpgradeOk) << boxes.texts().join(QStringLiteral(" | ")).toStdString();

    QString shortened;
    for (const QString& t : painted.texts)
        if (t.startsWith(QStringLiteral("INSERT INTO SUBJEKT (ID, NAZEV)"))) shortened = t;
    ASSERT_TRUE(shortened.endsWith(QStringLiteral(" ..."))) << painted.texts.join(QStringLiteral("|")).toStdString();
    const QFontMetrics fm(frm->font());
    // Takes off the four characters of " ..." so that just the part kept from the statement is
    // measured.
    const QString kept = shortened.chopped(4);
    // These two checks fix the cut from both sides: the kept part fits into the label's width less
    // 20 pixels, and the same part with one more character of the statement does not. The " ..."
    // is not included in the measured width.
    EXPECT_LE(fm.horizontalAdvance(kept), frm->labStav->width() - 20);
    EXPECT_GT(fm.horizontalAdvance(longLine.left(kept.size() + 1)), frm->labStav->width() - 20);
    EXPECT_TRUE(longLine.startsWith(kept));
    EXPECT_TRUE(painted.texts.contains(QStringLiteral("Probíhá záloha databáze ...")));
    EXPECT_EQ(frm->labStav->text(), QStringLiteral("Aktualizace databáze byla úspěšně dokončena."));
    // Four lines; after the run the bar stays full over the same maximum.
    EXPECT_EQ(frm->pbMain->maximum(), 4);
    EXPECT_EQ(frm->pbMain->value(), 4);
    // While it lives, the window is the host the engine reports to. The cast is needed because the
    // base part of an object may have an address different from that of the whole.
    EXPECT_EQ(&uUpg::Upg_Host(), static_cast<uUpg::TUpgHost*>(frm.get()));
    frm.reset();
    EXPECT_NE(&uUpg::Upg_Host(), nullptr);
}

// Without a display (nobody to answer the dialog) a failed connection tells the
// server's reason once, translated, and the program ends.
TEST_F(MainForm, FailedConnectionWithoutADisplayTellsTheReasonOnce) {
    TfrmIBServer::OnExecModal = nullptr;
    const QString missing = folders.logDir() + QStringLiteral("neni.idb");
    TfrmMain frm(THalvernCommandLine::Parse({QStringLiteral("x"), missing, QStringLiteral("SYSDBA")}));
    EXPECT_TRUE(frm.fvTerminated);
    // Asserted, not just expected, because the lines below read the first element. A size of 1
    // also proves that the reason is not told twice.
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(
        QStringLiteral("Připojení k databázi %1 se nepodařilo.\r\n\r\nSystém nemůže nalézt uvedený soubor.")
            .arg(missing)))
        << boxes.boxes[0].text.toStdString();
    // The same box carries the server's original English text besides the translation, so the
    // cause can still be looked up.
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("No such file")));
}

// The missing-connection warning proposes the Linux place of the database, or the
// product folder of the installation when the registry names it.
TEST_F(MainForm, MissingConnectionProposesTheLinuxPlace) {
    TfrmIBServer::OnExecModal = [](TfrmIBServer&) { return int(QDialog::Rejected); };
    struct TCase {
        QString root;
        QString proposed;
    };
    // The order matters: the registry is shared by both passes and the second writes RootDirectory
    // into it, so the case without a root has to come first. In the second case "/srv/vargo/" is
    // followed by "DBvargo/Dbvargo.idb".
    const TCase cases[] = {
        {QString(), QStringLiteral("/opt/TOLMARK/VARGO/DBvargo/Dbvargo.idb")},
        {QStringLiteral("/srv/vargo/"), QStringLiteral("/srv/vargo/DBvargo/Dbvargo.idb")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.root.toStdString());
        // Without this the search below could find the box of the previous case, with the other
        // path.
        boxes.boxes.clear();
        if (!c.root.isEmpty()) {
            ASSERT_TRUE(TDARegistry::p_Write(QStringLiteral("\\Software\\TOLMARK\\VARGO"),
                                             QStringLiteral("RootDirectory"), c.root));
        }
        TfrmMain frm(THalvernCommandLine::Parse({}));
        const auto* box = boxes.find(QStringLiteral("Není nastavené připojení k hlavní databázi"));
        ASSERT_NE(box, nullptr);
        // The proposed path must close the message, so nothing may follow it.
        EXPECT_TRUE(box->text.endsWith(QStringLiteral("Obvyklé umístění u nesíťové instalace je:\r\n") + c.proposed))
            << box->text.toStdString();
        EXPECT_FALSE(box->text.contains(QStringLiteral("C:\\")));
    }
}

// An interrupted update is named at the connection, with the backup to restore.
TEST_F(MainForm, InterruptedUpdateIsNamedAtTheConnection) {
    makeDb(QStringLiteral("1.0.5_1.0.6"));
    // The name is built from the database's base name plus a date and time, in the same folder.
    // That is the pattern by which the window is expected to find the backup.
    const QString backup = QFileInfo(db->filePath()).path() + QLatin1Char('/') +
                           QFileInfo(db->filePath()).completeBaseName() + QStringLiteral("_20260101_1200.ibk");
    // Opening for writing creates the file, and the temporary object closes it at once. It stays
    // empty, so the backup is recognised without its content.
    QFile(backup).open(QIODevice::WriteOnly);
    auto frm = startWithPath();
    const auto* box = boxes.find(QStringLiteral("Chyba při kontrole verze databáze!"));
    ASSERT_NE(box, nullptr);
    // The whole text is compared. The marker 1.0.5_1.0.6 is split at the underscore into the two
    // versions named in the sentence, and the path of the backup ends it.
    EXPECT_EQ(box->text, QStringLiteral("Chyba při kontrole verze databáze!\r\n\r\nAktualizace databáze z verze 1.0.5 "
                                        "na verzi 1.0.6 nebyla dokončena.\r\nObnovte databázi ze zálohy pořízené "
                                        "před aktualizací:\r\n") +
                             backup);
    QFile::remove(backup);
}

// Not built on the fixture, so it makes its own registry, folders and recorder. The skip comes
// first, before anything is created for a server that may not be there.
TEST(MainFormServer, UpdateThroughTheServer) {
    DB_SKIP_WITHOUT_SERVER();
    TTempRegistry registry;
    TUpgFolders folders;
    TBoxRecorder boxes;
    db::testing::TestDatabase t(vargoDdl(QStringLiteral("1.0.5")), db::testing::TestDatabase::Kind::Server);
    // Closed for the same reason as in the fixture: the update wants to be the only attachment.
    t.db().close();
    folders.script(QStringLiteral("dbvargo_upd_1.0.5_1.0.6.sql"),
                   QStringLiteral("INSERT INTO SUBJEKT VALUES (1, 'Žlutý kůň');\n"));
    {
        // The connection string replaces the plain path, and the password is given as a fourth
        // argument, since a real server checks it.
        TfrmMain frm(THalvernCommandLine::Parse({QStringLiteral("x"), t.connectionString(),
                                                 QStringLiteral("SYSDBA"), db::testing::testPassword()}));
        // Asserted because an update started without a connection would only produce misleading
        // failures further on.
        ASSERT_TRUE(frm.dbVargo->connected()) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(frm.sbPanel1->text(), QStringLiteral("uživatel: SYSDBA"));
        frm.show();
        frm.btnStartClick();
        EXPECT_TRUE(frm.fvLastUpgradeOk) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(frm.edtDbVer->text(), QStringLiteral("1.0.6"));
    }
    // The backup lies beside the database, written by the server.
    EXPECT_EQ(QDir(t.folder()).entryList({QStringLiteral("test_*.ibk")}).size(), 1)
        << QDir(t.folder()).entryList().join(QLatin1Char(' ')).toStdString();
}
