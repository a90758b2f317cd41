// The launcher's window over a medium fixture: the versions it shows, the rows it
// disables, what a click starts and how it waits, the start-up failure, and the
// helper routines of the version probe.
#include <fcntl.h>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFontMetrics>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ABitBtn.h"
#include "DAServices.h"
#include "DASignals.h"
#include "DAregistry.h"
#include "Db.h"
#include "IniFile.h"
#include "LauncherFixture.h"
#include "TestDatabase.h"
#include "ZIRiraz.h"
#include "fDADbLogin.h"
#include "fLauncherMain.h"

using namespace launchertest;
using db::testing::TestDatabase;
using pelvant::TfrmMain;

namespace {

const QByteArray kConfig = "[DBVARGO]\r\nVerze=1.0.6\r\n[VARGO]\r\nVerze=1.0.0.5\r\n";
const QString kNotInstalled = QStringLiteral("není nainstalováno");

// The text of a label with a known version, blank and tab included, as the tests compare whole
// strings. An unknown version shows kNotInstalled instead, without this prefix.
QString oldText(const QString& pVersion) {
    return QStringLiteral("stará verze: \t %1").arg(pVersion);
}
QString newText(const QString& pVersion) {
    return QStringLiteral("nová verze: \t %1").arg(pVersion);
}

// The mouse event is delivered directly, and the window's handler comes back only when the started
// program has ended. A test can therefore read the log right after this call.
void click(QWidget* pWidget) {
    QTest::mouseClick(pWidget, Qt::LeftButton, Qt::NoModifier, pWidget->rect().center());
}

// Every test gets a medium, a registry store and a message box record of its own. The members are
// built before the test body runs and outlive the windows created in it, so a window can rely on
// them to its end.
class Launcher : public ::testing::Test {
  protected:
    TMedium medium;
    TInstalled installed;
    TBoxes boxes;

    // Starts from a complete medium; a test then takes away or replaces what its case needs, and
    // does so before it creates the window.
    void SetUp() override {
        medium.AddAllPrograms();
        medium.WriteConfig(kConfig);
        // No Firebird of the system's packages unless a test says so.
        DAServices::TServices::SetSystemctlProgram(QStringLiteral("/bin/false"));
    }
    // The path of systemctl is static and outlives the fixture, so it has to be reset or the next
    // tests would go on using it.
    void TearDown() override { DAServices::TServices::SetSystemctlProgram(QString()); }
};

}  // namespace

TEST_F(Launcher, NothingInstalled) {
    TfrmMain frm(nullptr, medium.ProgramFile());
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Nerta"));
    EXPECT_EQ(frm.labVerze->text(), QStringLiteral("verze 1.0.0.0"));
    EXPECT_EQ(frm.LauncherDir(), medium.Dir());
    EXPECT_EQ(frm.labVerFbOld->text(), kNotInstalled) << "the server's state shows before any click";
    EXPECT_EQ(frm.labVerDbOld->text(), kNotInstalled);
    EXPECT_EQ(frm.labVerVargoOld->text(), kNotInstalled);
    EXPECT_EQ(frm.labVerDbNew->text(), newText(QStringLiteral("1.0.6")));
    EXPECT_EQ(frm.labVerVargoNew->text(), newText(QStringLiteral("1.0.0.5")));
    // The casts give the widgets of different classes one common pointer type, which the braced
    // list needs.
    for (QWidget* w : {(QWidget*)frm.imgFb, (QWidget*)frm.labFb, (QWidget*)frm.imgDb, (QWidget*)frm.labDb,
                       (QWidget*)frm.labVerDbOld, (QWidget*)frm.imgVargo, (QWidget*)frm.labVargO})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(boxes.Shown.isEmpty());

    // Each row starts its installer, without arguments, and waits for its end.
    click(frm.labDb);
    click(frm.imgVargo);
    click(frm.labFb);
    // Start and end alternate because each click returned only after its program had ended;
    // overlapping runs would put two starts in a row. The final 0 is the number of arguments.
    EXPECT_EQ(medium.Log(), QStringList({"start dbvargo/setup.exe 0", "end dbvargo/setup.exe",
                                         "start vargo/setup.exe 0", "end vargo/setup.exe",
                                         "start firebird/FireBird.exe 0", "end firebird/FireBird.exe"}));
}

TEST_F(Launcher, ProductWithoutItsConnectionSettings) {
    installed.WriteVargoExe(1, 0, 0, 4);
    installed.RegisterRoot(installed.ProductDir());
    TfrmMain frm(nullptr, medium.ProgramFile());
    // The program's version comes from its file alone, so it is shown even though there is no INI
    // file to lead to the database.
    EXPECT_EQ(frm.labVerVargoOld->text(), oldText(QStringLiteral("1.0.0.4")));
    EXPECT_EQ(frm.labVerDbOld->text(), kNotInstalled);
    click(frm.imgDb);
    // With no known database version the row starts the installer, not the update program.
    // value(0) gives an empty string for an empty log, so the check fails cleanly.
    EXPECT_EQ(medium.Log().value(0), QStringLiteral("start dbvargo/setup.exe 0"));
}

TEST_F(Launcher, ProductFolderAsRegistered) {
    struct TCase {
        const char* name;
        bool machine;      // registered in the machine's branch only
        bool missingRoot;  // the registered folder is gone
        bool versioned;    // VARGO.exe carries a version record
        QString expected;
    };
    // The last two cases mark the border between absent and unversioned: a folder that is gone
    // means not installed, while a program without a version record is installed and reads as
    // 0.0.0.0.
    const TCase cases[] = {
        {"user's branch", false, false, true, oldText(QStringLiteral("1.2.3.4"))},
        {"machine's branch only", true, false, true, oldText(QStringLiteral("1.2.3.4"))},
        {"folder no longer there", false, true, true, kNotInstalled},
        {"program without version record", false, false, false, oldText(QStringLiteral("0.0.0.0"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store and folder for each case; otherwise an entry left in the user's branch could
        // answer for the case that fills only the machine's branch.
        TInstalled product;
        if (c.versioned)
            product.WriteVargoExe(1, 2, 3, 4);
        else
            WriteTextFile(product.ProductDir() + QStringLiteral("VARGO.exe"), "MZ not a versioned program");
        // The folder "gone" is never created. The program file does exist one level up, so the
        // result depends on the registered folder alone.
        product.RegisterRoot(
            c.missingRoot ? product.ProductDir() + QStringLiteral("gone") : product.ProductDir(), c.machine);
        TfrmMain frm(nullptr, medium.ProgramFile());
        EXPECT_EQ(frm.labVerVargoOld->text(), c.expected);
    }
}

TEST_F(Launcher, DatabaseVersionFromTheProductDatabase) {
    struct TCase {
        const char* name;
        const char* stored;  // nullptr: no version row
        QString expected;
    };
    // The blanks are cut off, so " 1.0.5 " shows as 1.0.5. An empty value, SQL NULL and a missing
    // row all count as no database installed.
    const TCase cases[] = {
        {"blanks around the version", " 1.0.5 ", oldText(QStringLiteral("1.0.5"))},
        {"empty version", "", kNotInstalled},
        {"NULL version", "NULL", kNotInstalled},
        {"no version row", nullptr, kNotInstalled},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t(DbParamFixture(c.stored));
        TInstalled product;
        product.RegisterRoot(product.ProductDir());
        product.WriteVargoIni(t.filePath());
        TfrmMain frm(nullptr, medium.ProgramFile());
        EXPECT_EQ(frm.labVerDbOld->text(), c.expected);
        // The product program is missing: its version stays unknown, the database is
        // read all the same.
        EXPECT_EQ(frm.labVerVargoOld->text(), kNotInstalled);
        // A version that cannot be found is a normal state and not an error, so no box appears.
        EXPECT_TRUE(boxes.Shown.isEmpty());
        // The connection is gone again.
        EXPECT_EQ(t.db().attachedUsers().size(), 1);
    }
}

TEST_F(Launcher, DatabaseRowStartsTheUpdateProgramForAnInstalledDatabase) {
    TestDatabase t(DbParamFixture("1.0.5"));
    installed.RegisterRoot(installed.ProductDir());
    installed.WriteVargoIni(t.filePath());
    TfrmMain frm(nullptr, medium.ProgramFile());
    // The row chooses its program by this value, so without it the click below would test the
    // other branch.
    ASSERT_EQ(frm.dbVargoVersion.verOld, QStringLiteral("1.0.5"));
    click(frm.labDb);
    // The same click that starts the database installer on an empty computer starts the update
    // program here.
    EXPECT_EQ(medium.Log(), QStringList({"start halvern/halvern.exe 0", "end halvern/halvern.exe"}));

    // A medium without the update program: the start fails without a message.
    QFile::remove(medium.Dir() + QStringLiteral("halvern/halvern.exe"));
    click(frm.imgDb);
    // Still the two lines of the first run: the second click added nothing.
    EXPECT_EQ(medium.Log().size(), 2);
    EXPECT_TRUE(boxes.Shown.isEmpty());
}

TEST_F(Launcher, DatabaseRowRunsTheRealUpdateProgram) {
    // The update program of this build, placed on the medium under its medium name.
    const QString halvern = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/halvern");
    ASSERT_TRUE(QFileInfo(halvern).isExecutable()) << halvern.toStdString();
    const QString target = medium.Dir() + QStringLiteral("halvern/halvern.exe");
    // QFile::copy does not overwrite, so the script that stands there by default has to go first.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(halvern, target));

    TestDatabase t(DbParamFixture("1.0.5"));
    installed.RegisterRoot(installed.ProductDir());
    installed.WriteVargoIni(t.filePath());
    TfrmMain frm(nullptr, medium.ProgramFile());
    // An empty version would send the click to the installer script, and the real program would
    // never run.
    ASSERT_FALSE(frm.dbVargoVersion.verOld.isEmpty());

    // Started without arguments, Halvern looks for its own connection settings in the
    // registry; this store has none, so it says so (on standard error, as it has no
    // display) and ends. The click returns after that.
    const QString errFile = medium.Dir() + QStringLiteral("halvern.err");
    fflush(stderr);
    // Keeps the real standard error for the way back. The redirection is made on the descriptor
    // because the started program inherits descriptor 2 and knows nothing of this process's
    // streams.
    const int saved = dup(STDERR_FILENO);
    const int err = ::open(errFile.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(err, 0);
    dup2(err, STDERR_FILENO);
    ::close(err);
    click(frm.labDb);
    // What this process still has buffered must go to the file before the descriptor is switched
    // back.
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    ::close(saved);

    QFile f(errFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString output = QString::fromUtf8(f.readAll());
    // Only a part is looked for, as other lines may stand in the same output.
    EXPECT_TRUE(output.contains(QStringLiteral("Není nastavené připojení k hlavní databázi")))
        << output.toStdString();
}

TEST_F(Launcher, ConfigMissingOffersNothing) {
    QFile::remove(medium.Dir() + QStringLiteral("Config.ini"));
    TfrmMain frm(nullptr, medium.ProgramFile());
    // The offered version is empty but its prefix stays: a missing offer does not read as "není
    // nainstalováno", which is kept for the installed side.
    EXPECT_EQ(frm.labVerDbNew->text(), QStringLiteral("nová verze: \t "));
    EXPECT_EQ(frm.labVerVargoNew->text(), QStringLiteral("nová verze: \t "));
}

// The start reads the offered versions from Config.ini, every one from one parse of it.
TEST_F(Launcher, TheStartParsesConfigIniOnce) {
    const QString config = medium.Dir() + QStringLiteral("Config.ini");
    {
        QFile f(config);  // a medium written long ago: its parse may be kept
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QStringList parsed;
    // The hook holds a reference to the local list, so it has to be taken off again before the
    // list goes out of scope.
    IniFile::parsedHook = [&parsed](const QString& pFile) { parsed << pFile; };
    TfrmMain frm(nullptr, medium.ProgramFile());
    IniFile::parsedHook = nullptr;
    EXPECT_EQ(frm.labVerDbNew->text(), newText(QStringLiteral("1.0.6")));
    EXPECT_EQ(frm.labVerVargoNew->text(), newText(QStringLiteral("1.0.0.5")));
    // Counts Config.ini alone, since parsing some other INI file would not break the rule. The
    // list of all parsed files is printed on failure.
    EXPECT_EQ(parsed.count(config), 1) << parsed.join(u',').toStdString();
}

TEST_F(Launcher, RowsWithoutTheirInstallerAreDisabled) {
    struct TCase {
        const char* folder;
        const char* file;
        // A function and not a ready list, because the widgets exist only once the window of the
        // case has been created.
        QList<QWidget*> (*disabled)(TfrmMain&);
    };
    const TCase cases[] = {
        {"firebird", "FireBird.exe",
         [](TfrmMain& f) {
             return QList<QWidget*>{f.imgFb, f.labFb, f.labVerFbOld};
         }},
        {"dbvargo", "setup.exe",
         [](TfrmMain& f) {
             return QList<QWidget*>{f.imgDb, f.labDb, f.labVerDbOld, f.labVerDbNew};
         }},
        {"vargo", "setup.exe",
         [](TfrmMain& f) {
             return QList<QWidget*>{f.imgVargo, f.labVargO, f.labVerVargoOld, f.labVerVargoNew};
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.folder);
        // A medium of its own, so the installer removed in one case is back in the next.
        TMedium m;
        m.AddAllPrograms();
        QFile::remove(m.Dir() + QString::fromLatin1(c.folder) + QLatin1Char('/') +
                      QString::fromLatin1(c.file));
        TfrmMain frm(nullptr, m.ProgramFile());
        const QList<QWidget*> off = c.disabled(frm);
        const QList<QWidget*> rows = {frm.imgFb,          frm.labFb,         frm.labVerFbOld, frm.imgDb,    frm.labDb,
                                      frm.labVerDbOld,    frm.labVerDbNew,   frm.imgVargo, frm.labVargO,
                                      frm.labVerVargoOld, frm.labVerVargoNew};
        // Checks both directions: the rows listed for the case are off and all the others are
        // still on. Removing dbvargo/setup.exe, for example, must leave the two other rows alone.
        for (QWidget* w : rows) EXPECT_EQ(w->isEnabled(), !off.contains(w)) << w->objectName().toStdString();
        // A disabled row takes no clicks.
        click(off.first());
        EXPECT_TRUE(m.Log().isEmpty());
    }
}

TEST_F(Launcher, RegisteredFirebirdServer) {
    // An existing folder: only the information, nothing started.
    QTemporaryDir server;
    installed.RegisterFirebird(server.path());
    {
        TfrmMain frm(nullptr, medium.ProgramFile());
        // The server's folder shows before any click, shortened to its line, whole as the hint.
        const QString text = frm.labVerFbOld->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("nainstalováno: \t "))) << text.toStdString();
        // Measured in the label's own font, because the length that fits depends on the font and
        // not on a number of characters.
        EXPECT_LE(QFontMetrics(frm.labVerFbOld->font()).horizontalAdvance(text), frm.labVerFbOld->width());
        EXPECT_TRUE(text.endsWith(QStringLiteral("/"))) << text.toStdString();
        // The folder is registered without a closing slash and shown with one.
        EXPECT_EQ(frm.labVerFbOld->toolTip(), server.path() + QStringLiteral("/"));
        click(frm.imgFb);
        ASSERT_EQ(boxes.Shown.size(), 1);
        EXPECT_EQ(boxes.Shown.at(0).Caption, QStringLiteral("Informace"));
        EXPECT_EQ(
            boxes.Shown.at(0).Text,
            QStringLiteral("Na tomto počítači je Firebird server již nainstalován v adresáři\r\n\"%1/\".\r\n"
                           "Tato fáze instalace bude přeskočena.")
                .arg(server.path()));
        EXPECT_TRUE(medium.Log().isEmpty());
    }
    // A folder that is gone: the installer starts.
    installed.RegisterFirebird(server.path() + QStringLiteral("/gone"));
    // A new window is needed because the state on the label is read when the window is created.
    TfrmMain frm(nullptr, medium.ProgramFile());
    EXPECT_EQ(frm.labVerFbOld->text(), kNotInstalled);
    click(frm.labFb);
    // Still the one box of the first part, so no notice came this time.
    EXPECT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(medium.Log().value(0), QStringLiteral("start firebird/FireBird.exe 0"));

    QString dir;
    // The escapes stand for \\server\firebird, a path that does not exist here. It is accepted all
    // the same, while a missing local folder is not.
    installed.RegisterFirebird(QStringLiteral("\\\\server\\firebird"));
    EXPECT_TRUE(pelvant::GetFirebirdInstanceDir(dir));  // a network path is not checked
}

TEST_F(Launcher, ConnectionSettingsFromTheIniFile) {
    QTemporaryDir dir;
    const QString iniName = dir.filePath(QStringLiteral("vargo.ini"));
    // Writes the section, parses it and applies it to a new connection. The two parameters set
    // beforehand show whether the list is replaced or added to: neither "extra=1" nor the old user
    // may be left afterwards.
    auto settings = [&](const QByteArray& pSection) {
        WriteTextFile(iniName, "[IBServer]\r\n" + pSection);
        IniFile ini(iniName);
        auto d = std::make_unique<db::Database>();
        d->setParams({QStringLiteral("user_name=OLD"), QStringLiteral("extra=1")});
        pelvant::SetDbParamsFromIni(&ini, d.get());
        return d;
    };

    // Every key given; the password unscrambled with the connection-settings key.
    const QByteArray full =
        "DatabaseName=srv:/data/dbvargo.idb\r\nLoginPrompt=1\r\nSQLDialect=1\r\n"
        "User_name=VARGO\r\nPassword=" +
        ZIRiraz::DA_Encrypt(QStringLiteral("tajné"), ZIRiraz::KEY_CONNECTION_PASSWORD).toLatin1() +
        "\r\nSQLrole=SPRAVCE\r\nCharacters=UTF8\r\n";
    auto d = settings(full);
    EXPECT_EQ(d->databaseName(), QStringLiteral("srv:/data/dbvargo.idb"));
    EXPECT_TRUE(d->loginPrompt());
    EXPECT_EQ(d->sqlDialect(), 1);
    // Whole lists are compared, so the order of the four parameters counts as well as their
    // values.
    EXPECT_EQ(d->params(),
              QStringList({"user_name=VARGO", "password=tajné", "sql_role_name=SPRAVCE", "lc_ctype=UTF8"}));

    // Nothing given: the defaults, the launcher's administrator password for the empty one.
    d = settings("");
    EXPECT_EQ(d->databaseName(), QString());
    EXPECT_FALSE(d->loginPrompt());
    // The default dialect is 3; the case above asks for 1 so that a value really read from the
    // file can be told from the default.
    EXPECT_EQ(d->sqlDialect(), 3);
    EXPECT_EQ(d->params(), QStringList({"user_name=sysdba", "password=" + TDARegistry::DefaultAdminPassword(),
                                        "sql_role_name=", "lc_ctype=Win1250"}));
    // The password set here applies to settings read from now on. A key that is present but empty
    // is treated like a missing one.
    pelvant::SetDefaultAdminPassword(QStringLiteral("jine-heslo"));
    d = settings("Password=\r\n");
    EXPECT_EQ(d->param(QStringLiteral("password")), QStringLiteral("jine-heslo"));

    // Without an INI file nothing changes.
    db::Database untouched;
    untouched.setDatabaseName(QStringLiteral("keep.idb"));
    // A null INI file is allowed and leaves the connection as it is.
    pelvant::SetDbParamsFromIni(nullptr, &untouched);
    EXPECT_EQ(untouched.databaseName(), QStringLiteral("keep.idb"));
    EXPECT_TRUE(boxes.Shown.isEmpty());

    // An INI file that cannot be read (a folder of that name): the error box, and what
    // was set before stays.
    const QString folderIni = dir.filePath(QStringLiteral("folder.ini"));
    // A folder exists under that name but cannot be read as a file, which forces the error without
    // touching permissions.
    ASSERT_TRUE(QDir().mkpath(folderIni));
    IniFile unreadable(folderIni);
    pelvant::SetDbParamsFromIni(&unreadable, &untouched);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown.at(0).Caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(untouched.databaseName(), QStringLiteral("keep.idb"));
}

// The product's settings ask for the login: the one login dialog of the product, the
// user preset, the password empty; a cancel, or no display, is a failed reading.
TEST_F(Launcher, LoginPromptAsksForTheLogin) {
    TestDatabase t(DbParamFixture("1.0.5"));
    installed.RegisterRoot(installed.ProductDir());
    installed.WriteVargoIni(t.filePath(), QStringLiteral("masterkey"), true);

    struct TCase {
        const char* what;
        bool handler;  // false: nobody answers (no display)
        bool accept;
        QString oldVersion;
        QStringList boxes;
    };
    // A failed login leaves the design caption "stará verze" and not "není nainstalováno": the
    // reading broke off before the labels were filled. Cancelling and having no display lead to
    // the same message.
    const TCase cases[] = {
        {"answered", true, true, oldText(QStringLiteral("1.0.5")), {}},
        {"cancelled", true, false, QStringLiteral("stará verze"), {"Přihlášení k databázi bylo zrušeno."}},
        {"no display", false, false, QStringLiteral("stará verze"), {"Přihlášení k databázi bylo zrušeno."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's record is shared by the three cases, so the boxes of the previous one have
        // to go.
        boxes.Shown.clear();
        int shown = 0;
        QString presetUser, presetPassword, storno;
        if (c.handler)
            TfrmDADbLogin::OnExecModal = [&](TfrmDADbLogin& d) {
                ++shown;
                presetUser = d.edtUser->text();
                presetPassword = d.edtPassword->text();
                storno = d.btnStorno->text();
                d.edtPassword->setText(QStringLiteral("masterkey"));
                return int(c.accept ? QDialog::Accepted : QDialog::Rejected);
            };
        {
            // The dialog comes up while the window is being created, so the handler must be in
            // place before this line.
            TfrmMain frm(nullptr, medium.ProgramFile());
            EXPECT_EQ(frm.labVerDbOld->text(), c.oldVersion);
        }
        // The handler refers to variables of this pass of the loop and must not outlive them.
        TfrmDADbLogin::OnExecModal = nullptr;
        QStringList texts;
        for (const auto& b : boxes.Shown) texts << b.Text;
        EXPECT_EQ(texts, c.boxes);
        if (!c.handler) continue;
        // Asked once only: a cancel does not bring the dialog up again.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(presetUser, QStringLiteral("SYSDBA"));
        EXPECT_TRUE(presetPassword.isEmpty());
        EXPECT_EQ(storno, QStringLiteral("Storno"));
    }
}

TEST_F(Launcher, DatabaseErrorEndsTheStartUpReading) {
    // Taken away as a probe: had the display step run, it would have disabled the server's row.
    // That row being enabled further down shows that the step was skipped.
    QFile::remove(medium.Dir() + QStringLiteral("firebird/FireBird.exe"));
    installed.WriteVargoExe(1, 0, 0, 4);
    installed.RegisterRoot(installed.ProductDir());
    // The INI file is fine but names a database file that does not exist, so the failure comes
    // from the connection.
    installed.WriteVargoIni(installed.ProductDir() + QStringLiteral("missing.idb"));

    TfrmMain frm(nullptr, medium.ProgramFile());
    // The application's error box with the error's message.
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown.at(0).Caption, pelvant::cAppTitle);
    EXPECT_EQ(boxes.Shown.at(0).Flags, RIdiro::MB_OK | RIdiro::MB_ICONERROR);
    EXPECT_TRUE(boxes.Shown.at(0).Text.contains(QStringLiteral("missing.idb")))
        << boxes.Shown.at(0).Text.toStdString();
    // Neither the offered versions nor the display: design captions, no row disabled.
    EXPECT_EQ(frm.labVerze->text(), QStringLiteral("verze 1.0.0.0"));
    EXPECT_EQ(frm.labVerDbOld->text(), QStringLiteral("stará verze"));
    EXPECT_EQ(frm.labVerDbNew->text(), QStringLiteral("nová verze"));
    EXPECT_EQ(frm.labVerVargoOld->text(), QStringLiteral("stará verze"));
    EXPECT_EQ(frm.labVerVargoNew->text(), QStringLiteral("nová verze"));
    // Config.ini is on the medium, yet its versions were not taken over.
    EXPECT_TRUE(frm.dbVargoVersion.verNew.isEmpty());
    EXPECT_TRUE(frm.labFb->isEnabled());
    // The window works: the database row starts the database installer.
    click(frm.labDb);
    EXPECT_EQ(medium.Log().value(0), QStringLiteral("start dbvargo/setup.exe 0"));
}

TEST_F(Launcher, ClickWaitsWhileTheWindowKeepsWorking) {
    // Replaces the quick script of the fixture, so that there is time for a second click while
    // this one runs.
    medium.AddProgram(QStringLiteral("dbvargo"), QStringLiteral("setup.exe"), 1.0);
    medium.AddProgram(QStringLiteral("vargo"), QStringLiteral("setup.exe"), 0.3);
    TfrmMain frm(nullptr, medium.ProgramFile());
    frm.show();

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // At 20 ms about 50 ticks fit into the second of waiting. Asking for 20 leaves room for a slow
    // machine, while a blocked event loop would give next to none.
    timer.start(20);
    // A second click while the first program runs starts the other one at once.
    QTimer::singleShot(200, &frm, [&frm] { click(frm.labVargO); });

    QElapsedTimer elapsed;
    elapsed.start();
    click(frm.imgDb);
    // A little below the full second, to allow for timer inaccuracy; a click that did not wait
    // would return far earlier.
    EXPECT_GE(elapsed.elapsed(), 900);
    EXPECT_GE(ticks, 20);
    EXPECT_TRUE(frm.isEnabled());
    // The first program runs from 0 to 1.0 s, the second from about 0.2 to 0.5 s, so the second
    // start and end lie inside the first run. The inner click waits within the outer one.
    EXPECT_EQ(medium.Log(), QStringList({"start dbvargo/setup.exe 0", "start vargo/setup.exe 0",
                                         "end vargo/setup.exe", "end dbvargo/setup.exe"}));
}

TEST_F(Launcher, WindowClosesOnlyThroughKonec) {
    TfrmMain frm(nullptr, medium.ProgramFile());
    EXPECT_EQ(frm.size(), QSize(574, 318));
    const Qt::WindowFlags flags = frm.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(frm.btnKonec->text(), QStringLiteral("Konec"));

    // The application is shared by all tests, and Qt would otherwise ask it to quit when the last
    // window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    frm.show();
    // The return value tells that the window refused the request; the next check shows that it was
    // not hidden either.
    EXPECT_FALSE(frm.close());
    EXPECT_TRUE(frm.isVisible());
    click(frm.btnKonec);
    EXPECT_FALSE(frm.isVisible());
}

// A termination signal (an installer, a shutdown) ends the window as "Konec" does,
// though the window refuses every other close.
TEST_F(Launcher, ATerminationSignalEndsTheWindowAsKonecDoes) {
    QApplication::setQuitOnLastWindowClosed(false);
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TfrmMain frm(nullptr, medium.ProgramFile());
        // Must come before the signal is raised, since the default action of both signals would
        // end the test program.
        frm.InstallTerminationHandler();
        frm.show();
        EXPECT_FALSE(frm.close());
        ::raise(signal);
        // The window need not be gone when raise returns, so the event loop is run until it is,
        // for five seconds at most.
        EXPECT_TRUE(QTest::qWaitFor([&frm] { return !frm.isVisible(); }, 5000));
        // A later close from elsewhere is refused again.
        frm.show();
        EXPECT_FALSE(frm.close());
        EXPECT_TRUE(frm.isVisible());
        // Removed in every pass, because the window it was installed for is about to be destroyed.
        DASignals::DA_RemoveTerminationHandler();
    }
    // Clears what the signals left behind, so that the following tests start without a pending
    // termination.
    DASignals::DA_ClearTermination();
}

// Debian's Firebird server (the service "firebird3.0") is an installed server as a
// registered instance is, with or without a running service manager.
TEST_F(Launcher, TheServerOfTheSystemsPackagesCountsAsInstalled) {
    QTemporaryDir fake;
    const QString script = fake.filePath(QStringLiteral("systemctl"));
    struct TCase {
        const char* what;
        QByteArray body;
        bool installed;
    };
    // The script answers by its first argument. In the second case list-units fails as it does
    // without a service manager, and only a query for exactly firebird3.0.service finds the unit
    // file. In the third neither query finds anything.
    const TCase cases[] = {
        {"running service manager",
         "case \"$1\" in list-units) echo 'firebird3.0.service loaded active running Firebird Database Server';;"
         " list-unit-files) echo 'firebird3.0.service enabled enabled';; esac; exit 0",
         true},
        {"no service manager, the unit file is there",
         "case \"$1\" in list-units) echo 'Failed to connect to bus' >&2; exit 1;;"
         " list-unit-files) [ \"$2\" = firebird3.0.service ] && echo 'firebird3.0.service enabled enabled';;"
         " esac; exit 0",
         true},
        {"not installed", "case \"$1\" in list-units) exit 0;; list-unit-files) exit 1;; esac; exit 0", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTextFile(script, "#!/bin/sh\n" + c.body + "\n");
        // The script is started as a program, so it needs the execute permission.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DAServices::TServices::SetSystemctlProgram(script);
        boxes.Shown.clear();
        // This is the file behind Log(); without removing it a line from one case would count in
        // the next.
        QFile::remove(medium.Dir() + QStringLiteral("started.log"));
        TfrmMain frm(nullptr, medium.ProgramFile());
        click(frm.labFb);
        if (c.installed) {
            ASSERT_EQ(boxes.Shown.size(), 1);
            // The folder depends on the computer, so the expected text is built from the same
            // function and only checked for not being empty. The message adds no slash to it,
            // unlike the one for a registered instance.
            const QString dir = pelvant::FirebirdServiceDir();
            EXPECT_FALSE(dir.isEmpty());
            EXPECT_EQ(boxes.Shown.at(0).Text,
                      QStringLiteral("Na tomto počítači je Firebird server již nainstalován v adresáři\r\n\"%1\".\r\n"
                                     "Tato fáze instalace bude přeskočena.")
                          .arg(dir));
            EXPECT_TRUE(medium.Log().isEmpty());
        } else {
            EXPECT_TRUE(boxes.Shown.isEmpty());
            EXPECT_EQ(medium.Log().value(0), QStringLiteral("start firebird/FireBird.exe 0"));
        }
    }
}

// A medium without its Config.ini, with a Config.ini of no versions, or without
// installers says so in the window (and on the disabled rows).
TEST_F(Launcher, TheWindowSaysWhyRowsAreEmptyOrDisabled) {
    struct TCase {
        const char* what;
        std::optional<QByteArray> config;  // none: no Config.ini
        QStringList removed;               // installers taken from the medium
        QStringList info;                  // parts of the window's note
    };
    // The garbage file can be read but offers nothing, while the oversized one is refused. The
    // latter exceeds the limit by just the 48 bytes of kConfig, which is why its size is still
    // shown as 4,0 MB. The last case expects both notes at once.
    const TCase cases[] = {
        {"complete medium", kConfig, {}, {}},
        {"no Config.ini", std::nullopt, {}, {"chybí soubor Config.ini"}},
        {"garbage Config.ini", QByteArray("\x01\x02nesmysl bez oddílů\r\n=\r\n[\r\n"), {}, {"Config.ini", "neuvádí nabízené verze"}},
        {"Config.ini over the bound", kConfig + QByteArray(IniFile::MaxFileBytes, ';'), {},
         {"Soubor Config.ini na instalačním médiu nelze přečíst", "Config.ini je příliš velký (4,0 MB), smí mít nejvýše 4 MB"}},
        {"no server installer", kConfig, {"firebird/FireBird.exe"}, {"chybí firebird/FireBird.exe"}},
        {"no installers",
         std::nullopt,
         {"firebird/FireBird.exe", "dbvargo/setup.exe", "vargo/setup.exe"},
         {"nejsou žádné instalační programy", "chybí soubor Config.ini"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TMedium m;
        m.AddAllPrograms();
        if (c.config)
            m.WriteConfig(*c.config);
        else
            QFile::remove(m.Dir() + QStringLiteral("Config.ini"));
        for (const QString& f : c.removed) QFile::remove(m.Dir() + f);
        TfrmMain frm(nullptr, m.ProgramFile());
        // The window is never shown, so isVisible would be false in every case. isVisibleTo tells
        // whether the note would appear together with the window.
        EXPECT_EQ(frm.labInfo->isVisibleTo(&frm), !c.info.isEmpty()) << frm.labInfo->text().toStdString();
        for (const QString& part : c.info) EXPECT_TRUE(frm.labInfo->text().contains(part)) << frm.labInfo->text().toStdString();
        if (c.removed.contains(QStringLiteral("firebird/FireBird.exe"))) {
            EXPECT_FALSE(frm.labFb->isEnabled());
            // The tooltip of the disabled row names the missing file, so the reason can be found
            // on the row itself.
            EXPECT_TRUE(frm.labFb->toolTip().contains(QStringLiteral("firebird/FireBird.exe")));
        }
    }
}
