/*
 * Checks reading and writing of settings kept in file-backed registry branches, and of database
 * connection settings kept there or in an INI section. Each test gets a temporary folder, named to
 * the store through an environment variable, so values planted with the low-level functions and
 * values handled by TDARegistry meet in the same branch files. Message boxes go to a hook that
 * records them, which lets a test assert both that an error was shown and that nothing was. The
 * connection tests write from one database object and read into another, then compare names,
 * stored text, file modes and the resulting parameter list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <functional>
#include <QFile>
#include <QTemporaryDir>

#include "DAregistry.h"
#include "Db.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "Registry.h"
#include "SizeText.h"
#include "ZIRiraz.h"
#include "TestRoot.h"

using namespace registry;

namespace {

// Writing and reading must use the same cipher key, otherwise the password read back would not
// match the one stored. The tests also use it to compute the expected stored text.
constexpr int kKey = ZIRiraz::KEY_CONNECTION_PASSWORD;
const QString kDbKey = QStringLiteral("\\Software\\TOLMARK\\DBvargo");

struct Box {
    QString text;
    QString caption;
};

// googletest builds a new fixture for each test, so folder, environment setting and box list start
// fresh and the tests do not depend on their order.
class RegistrySettings : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so no test goes on without a
        // folder of its own.
        ASSERT_TRUE(dir.isValid());
        env.set("TOLMARK_REGISTRY", dir.path().toUtf8());
        // The hook answers IDOK at once, so no test waits for a user. It captures this and appends
        // to the fixture's own list, so it must not outlive the fixture.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int) {
            boxes.append({text, caption});
            return RIdiro::IDOK;
        };
    }
    void TearDown() override {
        // The hook is a global that still points at this fixture. Clearing it here keeps a later
        // message box from calling into a destroyed object.
        RIdiro::DA_MessageBoxHook = nullptr;
    }

    // The place of a branch file taken by a folder: writes to that branch fail.
    void blockBranch(Root root) {
        // mkpath cannot create a folder where a file stands, so a branch file written earlier in
        // the test has to go first. The ASSERT below leaves only this helper; the calling test
        // would continue with the failure recorded.
        QFile::remove(branchFilePath(root));
        ASSERT_TRUE(QDir().mkpath(branchFilePath(root)));
    }

    // A file that cannot be opened gives an empty array, the same as an empty file. A check that
    // some text is absent therefore needs another one beside it that shows the file exists, such
    // as the mode check.
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The mask drops the file type and keeps the permission bits: a regular file with st_mode
    // 0100600 gives 0600. A failed stat gives -1, which no masked mode can equal.
    static int mode(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    // Members are destroyed in reverse order, so the environment guard goes before the folder it
    // refers to is deleted.
    QTemporaryDir dir;
    nerta::testing::EnvGuard env;
    QList<Box> boxes;
};

// The values are picked to show what a round trip changes: the lower-case user name comes back in
// capitals and the UTF8 character set comes back as Win1250. The password mixes a non-ASCII
// letter, a space and quotes, so that escaping and encoding are exercised too.
void fillDb(db::Database& d) {
    d.setDatabaseName("localhost:/srv/firebird/dbvargo.idb");
    d.setParams({"user_name=sysdba", "password=tajné \"heslo\"", "sql_role_name=RDB$ADMIN", "lc_ctype=UTF8"});
    d.setLoginPrompt(true);
}

}  // namespace

// --- Typed values ---------------------------------------------------------------------

TEST_F(RegistrySettings, ReadFallsBackFromTheUserToTheMachine) {
    // RootDirectory exists only in the machine's branch, Version in both with different texts, and
    // x only in the user's. Each result below therefore tells which branch answered.
    writeValue(HKEY_LOCAL_MACHINE, "Software\\TOLMARK\\VARGO", "RootDirectory",
               Value::fromString("/opt/vargo"));
    writeValue(HKEY_LOCAL_MACHINE, "Software\\TOLMARK\\VARGO", "Version", Value::fromString("stroj"));
    writeValue(HKEY_CURRENT_USER, "Software\\TOLMARK\\VARGO", "Version", Value::fromString("uživatel"));
    writeValue(HKEY_CURRENT_USER, "Software\\TOLMARK\\Jen", "x", Value::fromString("u"));

    QString v = "předem";
    EXPECT_TRUE(TDARegistry::p_Read("\\Software\\TOLMARK\\VARGO", "RootDirectory", v));
    EXPECT_EQ(v, "/opt/vargo");
    // Lower-case key, trailing backslash and upper-case value name still find the entry: neither
    // letter case nor the closing separator matters. The user's text wins over the machine's when
    // both exist.
    EXPECT_TRUE(TDARegistry::p_Read("\\software\\tolmark\\vargo\\", "VERSION", v, HKEY_CURRENT_USER));
    EXPECT_EQ(v, "uživatel");
    EXPECT_TRUE(TDARegistry::p_Read("\\Software\\TOLMARK\\VARGO", "Version", v, HKEY_LOCAL_MACHINE));
    EXPECT_EQ(v, "stroj");
    // Only the user's branch falls back; the machine's is searched alone.
    EXPECT_FALSE(TDARegistry::p_Read("\\Software\\TOLMARK\\Jen", "x", v, HKEY_LOCAL_MACHINE));
    EXPECT_EQ(v, "");
    // The variable is filled again so that the empty result proves the failed read cleared it, and
    // is not just left over from the read before.
    v = "předem";
    EXPECT_FALSE(TDARegistry::p_Read("\\Software\\TOLMARK\\VARGO", "Chybí", v));
    EXPECT_EQ(v, "");
}

// The return value says whether the entry was found, not whether it could be converted. Text that
// is no number is found and gives 0, while a missing entry returns false and also gives 0, so a
// caller has to look at both.
TEST_F(RegistrySettings, TypedReadsConvertOrGiveTheirEmptyValue) {
    const QString key = "\\Software\\TOLMARK\\Typy\\";
    ASSERT_TRUE(TDARegistry::p_Write(key, "Číslo", 42));
    ASSERT_TRUE(TDARegistry::p_Write(key, "Záporné", -7));
    ASSERT_TRUE(TDARegistry::p_Write(key, "Ano", true));
    ASSERT_TRUE(TDARegistry::p_Write(key, "Ne", false));
    // In C++ a string literal converts to bool more readily than to QString. Without an overload
    // taking the literal this call would pick the bool one, which is why the stored type is
    // checked below.
    ASSERT_TRUE(TDARegistry::p_Write(key, "Text", "abc"));
    ASSERT_TRUE(TDARegistry::p_Write(key, "TextČíslo", QString(" 15 ")));
    writeValue(HKEY_CURRENT_USER, key, "Dvě", Value::fromDWord(2));
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "Text")->type, ValueType::String);  // not the bool overload

    QString s;
    // The variables are set to something other than the expected empty value before the failing
    // reads, so a read that left its output untouched would be noticed.
    int n = -1;
    bool b = true;
    EXPECT_TRUE(TDARegistry::p_Read(key, "Číslo", s));
    EXPECT_EQ(s, "42");
    EXPECT_TRUE(TDARegistry::p_Read(key, "Záporné", n));
    EXPECT_EQ(n, -7);
    // The stored text is " 15 " with a space on each side; the conversion ignores them and gives
    // 15.
    EXPECT_TRUE(TDARegistry::p_Read(key, "TextČíslo", n));
    EXPECT_EQ(n, 15);
    n = -1;
    EXPECT_TRUE(TDARegistry::p_Read(key, "Text", n));  // found, but not a number
    EXPECT_EQ(n, 0);
    n = -1;
    EXPECT_FALSE(TDARegistry::p_Read(key, "Chybí", n));
    EXPECT_EQ(n, 0);

    EXPECT_TRUE(TDARegistry::p_Read(key, "Ano", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(TDARegistry::p_Read(key, "Ne", b));
    EXPECT_FALSE(b);
    // A DWORD of 2 reads as true, so the test is for non-zero and not for exactly 1. The variable
    // was false after the previous read, so the change is visible.
    EXPECT_TRUE(TDARegistry::p_Read(key, "Dvě", b));
    EXPECT_TRUE(b);
    b = true;
    EXPECT_TRUE(TDARegistry::p_Read(key, "Text", b));  // unreadable as a Boolean
    EXPECT_FALSE(b);
    b = true;
    EXPECT_FALSE(TDARegistry::p_Read(key, "Chybí", b));
    EXPECT_FALSE(b);
}

// Depth counts levels below the given key: 0 reads the key itself, 1 its direct subkeys, and 2 is
// needed to reach A\Hluboko. The same value name stands in the key, in B and in C with different
// texts, so the result shows where the search stopped.
TEST_F(RegistrySettings, SearchDepthLooksOnlyIntoSubKeys) {
    const QString key = "\\Software\\TOLMARK\\Hledání";
    writeValue(HKEY_CURRENT_USER, key, "Cíl", Value::fromString("vlastní"));
    createKey(HKEY_CURRENT_USER, key + "\\A");
    writeValue(HKEY_CURRENT_USER, key + "\\B", "Cíl", Value::fromString("B"));
    writeValue(HKEY_CURRENT_USER, key + "\\C", "Cíl", Value::fromString("C"));
    writeValue(HKEY_CURRENT_USER, key + "\\A\\Hluboko", "Hloubka", Value::fromString("2"));

    QString v;
    EXPECT_TRUE(TDARegistry::p_Read(key, "Cíl", v, HKEY_CURRENT_USER, 0));
    EXPECT_EQ(v, "vlastní");
    EXPECT_TRUE(TDARegistry::p_Read(key, "Cíl", v, HKEY_CURRENT_USER, 1));
    EXPECT_EQ(v, "B");  // A holds nothing, B is the first that does
    EXPECT_FALSE(TDARegistry::p_Read(key, "Hloubka", v, HKEY_CURRENT_USER, 1));
    EXPECT_TRUE(TDARegistry::p_Read(key, "Hloubka", v, HKEY_CURRENT_USER, 2));
    EXPECT_EQ(v, "2");
    // Depth 1 never reads the key's own value.
    writeValue(HKEY_CURRENT_USER, "Software\\Jen", "Vlastní", Value::fromString("x"));
    // The empty subkey gives the search at depth 1 something to visit. The false result then comes
    // from the key's own value being passed over, not from a lack of subkeys.
    createKey(HKEY_CURRENT_USER, "Software\\Jen\\Pod");
    EXPECT_FALSE(TDARegistry::p_Read("\\Software\\Jen", "Vlastní", v, HKEY_CURRENT_USER, 1));
    // The machine's branch is searched the same way.
    writeValue(HKEY_LOCAL_MACHINE, "Software\\Jen\\Stroj", "Vlastní", Value::fromString("stroj"));
    // The user's branch has only the empty Pod here, so the search falls back to the machine's
    // branch and finds the value in its subkey Stroj.
    EXPECT_TRUE(TDARegistry::p_Read("\\Software\\Jen", "Vlastní", v, HKEY_CURRENT_USER, 1));
    EXPECT_EQ(v, "stroj");
}

TEST_F(RegistrySettings, AFailedWriteShowsTheErrorBoxUnlessSilent) {
    blockBranch(HKEY_LOCAL_MACHINE);
    // The last argument asks for silence: the write still returns false, but no box appears. The
    // next call leaves it out and gets one.
    EXPECT_FALSE(TDARegistry::p_Write("\\Software\\X", "Hodnota1", "a", HKEY_LOCAL_MACHINE, true));
    EXPECT_TRUE(boxes.isEmpty());

    EXPECT_FALSE(TDARegistry::p_Write("\\Software\\X", "Hodnota1", 5, HKEY_LOCAL_MACHINE));
    // This has to be an ASSERT, because the lines after it index the first box and an empty list
    // has none.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].caption, "Chyba!");
    // The box names the branch, the key and the value. The key was passed as \Software\X and is
    // shown with a closing backslash added.
    EXPECT_TRUE(boxes[0].text.startsWith(
        "Nepodařilo se zapsat hodnotu do registrů!Sekce: HKEY_LOCAL_MACHINE\r\nKlíč: \\Software\\X\\\r\n"
        "Hodnota: Hodnota1\r\n\r\n"))
        << boxes[0].text.toStdString();
    EXPECT_GT(boxes[0].text.size(), boxes[0].text.indexOf("\r\n\r\n") + 4);  // the failure message follows

    // Without a branch argument the write goes to the user's branch, which is not blocked. It
    // succeeds and the box count stays at 1.
    EXPECT_TRUE(TDARegistry::p_Write("\\Software\\X", "Hodnota1", 5));
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(RegistrySettings, KeyTestsAndSubKeyLists) {
    createKey(HKEY_CURRENT_USER, "Software\\TOLMARK\\DBvargo");
    createKey(HKEY_CURRENT_USER, "Software\\TOLMARK\\VARGO");
    createKey(HKEY_LOCAL_MACHINE, "Software\\Classes\\.IDB");

    EXPECT_TRUE(TDARegistry::KeyExists("\\software\\tolmark\\dbvargo"));
    EXPECT_FALSE(TDARegistry::KeyExists("\\Software\\TOLMARK\\DBvargo", HKEY_LOCAL_MACHINE));

    // The list starts with an entry of its own to show that names are appended, not put in place
    // of what is there. A missing key also returns true and leaves the list as it was, so true
    // does not mean that the key exists.
    QStringList list{"původní"};
    EXPECT_TRUE(TDARegistry::p_RegGetKeyNames(HKEY_CURRENT_USER, "\\Software\\Nic", list));
    EXPECT_EQ(list, QStringList{"původní"});
    EXPECT_TRUE(TDARegistry::p_RegGetKeyNames(HKEY_CURRENT_USER, "\\Software\\TOLMARK", list));
    EXPECT_EQ(list, (QStringList{"původní", "DBvargo", "VARGO"}));

    // The key is stored as .IDB in the machine's branch. The extension may be given with or
    // without the dot and in any letter case.
    EXPECT_TRUE(TDARegistry::IsExtensionRegistered("idb"));
    EXPECT_TRUE(TDARegistry::IsExtensionRegistered(".Idb"));
    EXPECT_FALSE(TDARegistry::IsExtensionRegistered("gbk"));

    const QString uac = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
    // A missing value counts as off, the same as a stored 0; only the machine's 1 turns the answer
    // to true.
    EXPECT_FALSE(TDARegistry::ActiveUAC());
    writeValue(HKEY_CURRENT_USER, uac, "EnableLUA", Value::fromDWord(1));
    EXPECT_FALSE(TDARegistry::ActiveUAC());  // the machine's branch only
    writeValue(HKEY_LOCAL_MACHINE, uac, "EnableLUA", Value::fromDWord(0));
    EXPECT_FALSE(TDARegistry::ActiveUAC());
    writeValue(HKEY_LOCAL_MACHINE, uac, "EnableLUA", Value::fromDWord(1));
    EXPECT_TRUE(TDARegistry::ActiveUAC());
}

// --- Connection settings ----------------------------------------------------------------

TEST_F(RegistrySettings, ConnectionSettingsRoundTripThroughTheRegistry) {
    db::Database source;
    fillDb(source);
    // A null INI pointer leaves the registry as the only target. One call writes both branches.
    ASSERT_TRUE(TDARegistry::p_WriteDbParams(&source, nullptr, "", kDbKey, kKey));

    const QString key = kDbKey;
    EXPECT_EQ(
        valueNames(HKEY_CURRENT_USER, key),
        (QStringList{"DatabaseDirectory", "DatabaseName", "LoginPrompt", "UserName", "Password", "Role"}));
    // The directory is the database name up to and including its last slash, with the host prefix
    // kept.
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "DatabaseDirectory")->text, "localhost:/srv/firebird/");
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "UserName")->text, "SYSDBA");
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "LoginPrompt")->dword, 1u);
    const QString stored = readValue(HKEY_CURRENT_USER, key, "Password")->text;
    EXPECT_EQ(stored, ZIRiraz::DA_Encrypt("tajné \"heslo\"", kKey));
    // The password has 13 characters, quotes and space included, and each takes three in the
    // stored text, which makes 39. The accented letter counts once, although it is two bytes in
    // UTF-8.
    EXPECT_EQ(stored.size(), 3 * 13);
    EXPECT_FALSE(QString::fromUtf8(bytes(branchFilePath(HKEY_CURRENT_USER))).contains("heslo"));
    EXPECT_EQ(mode(branchFilePath(HKEY_CURRENT_USER)), 0600);
    // The machine's copy, readable by everyone, has no password.
    EXPECT_EQ(valueNames(HKEY_LOCAL_MACHINE, key),
              (QStringList{"DatabaseDirectory", "DatabaseName", "LoginPrompt", "UserName", "Role"}));

    db::Database target;
    // An old user name is planted to show that reading replaces the parameters instead of adding a
    // second user_name. The character set is not among the stored names, so the read supplies
    // Win1250 itself.
    target.setParams({"user_name=jiný"});
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&target, nullptr, "", kDbKey, kKey));
    EXPECT_EQ(target.databaseName(), "localhost:/srv/firebird/dbvargo.idb");
    EXPECT_TRUE(target.loginPrompt());
    EXPECT_EQ(target.sqlDialect(), 3);
    EXPECT_EQ(target.params(), (QStringList{"user_name=SYSDBA", "password=tajné \"heslo\"",
                                            "sql_role_name=RDB$ADMIN", "lc_ctype=Win1250"}));
}

TEST_F(RegistrySettings, RegistryReadingLeavesOutWhatIsNotStored) {
    writeValue(HKEY_CURRENT_USER, kDbKey, "DatabaseName", Value::fromString("/data/dbvargo.idb"));
    db::Database d;
    // Login prompt, dialect and parameters start with values that differ from the expected ones.
    // The read must reset them even though the registry holds only the database name.
    d.setLoginPrompt(true);
    d.setSqlDialect(1);
    d.setParams({"user_name=X", "password=Y"});
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&d, nullptr, "", kDbKey, kKey));
    EXPECT_EQ(d.databaseName(), "/data/dbvargo.idb");
    EXPECT_FALSE(d.loginPrompt());
    EXPECT_EQ(d.sqlDialect(), 3);
    EXPECT_EQ(d.params(), QStringList{"lc_ctype=Win1250"});  // never the default password

    // A value of another kind ends the reading: what follows it stays out.
    writeValue(HKEY_CURRENT_USER, kDbKey, "LoginPrompt", Value::fromDWord(1));
    // A number stands where text is expected. LoginPrompt is read before it and still takes
    // effect, but the valid Password after it is not used, so the order in which the values are
    // read matters.
    writeValue(HKEY_CURRENT_USER, kDbKey, "UserName", Value::fromDWord(5));
    writeValue(HKEY_CURRENT_USER, kDbKey, "Password", Value::fromString(ZIRiraz::DA_Encrypt("x", kKey)));
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&d, nullptr, "", kDbKey, kKey));
    EXPECT_TRUE(d.loginPrompt());
    EXPECT_EQ(d.params(), QStringList{"lc_ctype=Win1250"});

    // A missing key: true, the database keeps its own name.
    db::Database other;
    other.setDatabaseName("/vlastní.idb");
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&other, nullptr, "", "\\Software\\TOLMARK\\Nic", kKey));
    EXPECT_EQ(other.databaseName(), "/vlastní.idb");
    EXPECT_EQ(other.params(), QStringList{"lc_ctype=Win1250"});

    EXPECT_FALSE(TDARegistry::p_ReadDbParams(&other, nullptr, "", "", kKey));
    EXPECT_FALSE(TDARegistry::p_ReadDbParams(nullptr, nullptr, "", kDbKey, kKey));
    EXPECT_FALSE(TDARegistry::p_WriteDbParams(nullptr, nullptr, "", kDbKey, kKey));
    // Reading creates no branch file, and the refused write with a null database left none behind
    // either.
    EXPECT_FALSE(QFile::exists(branchFilePath(HKEY_LOCAL_MACHINE)));
}

// A settings file that is there but is no registry export (or cannot be opened) reads
// as empty, and the user is told which file and why: one box and one log line, named
// by its path, the first time a setting is missing; the reads go on as before.
TEST_F(RegistrySettings, AnUnusableSettingsFileIsNamedOnce) {
    // Each case fills just one of the two texts: a reason to be put into the general message, or a
    // complete sentence from the store. An empty reason selects the second form when the expected
    // text is built.
    struct TCase {
        const char* name;
        std::function<void(const QString&)> plant;
        QString why;
        QString storeSays;  // the store's own sentence, when it refused the file
    };
    // A file whose keys cost more than the parse's budget (three lines of 500 one-letter
    // levels): it runs out on the second of them, line 6.
    QByteArray deep = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\TOLMARK\\DBvargo]\r\n"
                      "\"DatabaseName\"=\"/data/dbvargo.idb\"\r\n";
    for (int i = 0; i < 3; ++i) deep += "[HKEY_CURRENT_USER\\K" + QByteArray::number(i) + QByteArray("\\a").repeated(500) + "]\r\n";
    const TCase cases[] = {
        {"not a registry export",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[IBServer]\r\nDatabaseName=/data/dbvargo.idb\r\nUserName=SYSDBA\r\n");
         },
         QStringLiteral("nemá formát exportu registrů (nezačíná záhlavím „Windows Registry Editor Version 5.00“)"),
         QString()},
        {"not a file", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
         QStringLiteral("soubor nelze otevřít pro čtení"), QString()},
        // Over the store's bound: the store's own sentence names the file and both sizes.
        {"too large",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // One byte over the bound is enough to be refused. Rounded to one decimal the size
             // still shows as 16,0 MB, which is why the message seems to name the limit twice.
             ASSERT_TRUE(f.resize(registry::RegistryFile::MaxFileBytes + 1));
         },
         QString(), QStringLiteral("Soubor registrů %1 je příliš velký (16,0 MB), smí mít nejvýše 16 MB. Nebyl načten ani "
                                   "přepsán; opravte jej nebo jej nahraďte zálohou.")},
        // Past the budget of its parse: refused as one too large, the line named.
        {"past its parse budget",
         [&deep](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(deep);
         },
         QString(), QStringLiteral("Soubor registrů %1 je příliš složitý: jeho klíče a hodnoty by v paměti zabraly více "
                                   "než %2 (řádek 6). Nebyl načten ani přepsán; opravte jej nebo jej nahraďte zálohou.")
                        .arg(QStringLiteral("%1"), fileio::sizeText(registry::RegistryFile::parseBudget(deep.size())))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case gives a new branch path. The report is made once per path, so
        // reusing one would silence the later cases.
        QTemporaryDir own;
        env.set("TOLMARK_REGISTRY", own.path().toUtf8());
        const QString path = branchFilePath(Root::CurrentUser);
        c.plant(path);
        boxes.clear();
        QStringList lines;
        // A Qt message handler is a plain function pointer, so the lambda cannot capture the local
        // list. It reaches the list through this static pointer instead.
        static QStringList* s_lines;
        s_lines = &lines;
        const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& ctx, const QString& m) {
            if (s_lines && ctx.category && QByteArray(ctx.category).startsWith("nerta.")) *s_lines << m;
        });
        QString value;
        // This first read finds the setting missing and causes the report. The two reads after it
        // meet the same file and must add neither a box nor a log line.
        EXPECT_FALSE(TDARegistry::p_Read(kDbKey, QStringLiteral("DatabaseName"), value));
        db::Database d;
        TDARegistry::p_ReadDbParams(&d, nullptr, "", kDbKey, kKey);
        EXPECT_FALSE(TDARegistry::p_Read(kDbKey, QStringLiteral("UserName"), value));
        // The former handler is put back before the pointer is cleared, and both happen before the
        // list goes out of scope, so no message can reach a dead list.
        qInstallMessageHandler(before);
        s_lines = nullptr;
        // The store's sentence still holds %1 for the path; in the budget case the size was filled
        // in earlier and %1 was put back as itself. The replacement works on a copy, since the
        // case is const. In the other form path and reason go in together, so a percent sign in
        // the path is not expanded again.
        const QString text =
            c.why.isEmpty()
                ? QString(c.storeSays).replace(QStringLiteral("%1"), path) +
                      QStringLiteral("\r\nNastavení v něm uložená nejsou použita.")
                : QStringLiteral("Soubor nastavení %1 nelze přečíst: %2.\r\nNastavení v něm uložená nejsou použita.")
                      .arg(path, c.why);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, text);
        ASSERT_EQ(lines.size(), 1) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0], text);
        // Two of the planted files do contain a database name, one of them in a valid entry ahead
        // of the line where the budget runs out. Nothing from a refused file may be used, not even
        // the part already parsed.
        EXPECT_TRUE(d.databaseName().isEmpty());
    }
    // A readable file with the setting missing says nothing.
    QTemporaryDir own;
    env.set("TOLMARK_REGISTRY", own.path().toUtf8());
    boxes.clear();
    ASSERT_TRUE(TDARegistry::p_Write(kDbKey, QStringLiteral("UserName"), QStringLiteral("SYSDBA")));
    QString value;
    EXPECT_FALSE(TDARegistry::p_Read(kDbKey, QStringLiteral("DatabaseName"), value));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(RegistrySettings, ConnectionSettingsRoundTripThroughAnIniSection) {
    const QString path = dir.filePath("halvern.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; nastavení\r\n[Jiné]\r\nA=1\r\n");
    }
    IniFile ini(path);
    db::Database source;
    fillDb(source);
    // An empty registry key limits the write to the INI section, so no branch file for the user
    // may appear.
    ASSERT_TRUE(TDARegistry::p_WriteDbParams(&source, &ini, "IBServer", "", kKey));
    EXPECT_FALSE(QFile::exists(branchFilePath(HKEY_CURRENT_USER)));
    // The INI section has its own names for the user and the role, and no separate directory entry
    // as the registry has.
    EXPECT_EQ(ini.keys("IBServer"),
              (QStringList{"DatabaseName", "LoginPrompt", "User_name", "Password", "SQLrole"}));
    EXPECT_EQ(ini.readString("IBServer", "LoginPrompt", ""), "1");
    EXPECT_EQ(ini.readString("IBServer", "User_name", ""), "SYSDBA");
    EXPECT_EQ(ini.readString("IBServer", "Password", ""), ZIRiraz::DA_Encrypt("tajné \"heslo\"", kKey));
    // The comment and the foreign section must stay byte for byte in front of the new section. The
    // file was made with default permissions, and once a password is in it the mode has to be
    // 0600.
    EXPECT_TRUE(bytes(path).startsWith("; nastavení\r\n[Jiné]\r\nA=1\r\n"));
    EXPECT_FALSE(bytes(path).contains("heslo"));
    EXPECT_EQ(mode(path), 0600);

    db::Database target;
    target.setParams({"user_name=jiný", "charset=X"});
    // The section name is found in another letter case. The planted charset entry is gone
    // afterwards, because the parameter list is replaced as a whole.
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&target, &ini, "ibserver", "", kKey));
    EXPECT_EQ(target.databaseName(), "localhost:/srv/firebird/dbvargo.idb");
    EXPECT_TRUE(target.loginPrompt());
    EXPECT_EQ(target.sqlDialect(), 3);
    EXPECT_EQ(target.params(), (QStringList{"user_name=SYSDBA", "password=tajné \"heslo\"",
                                            "sql_role_name=RDB$ADMIN", "lc_ctype=Win1250"}));
}

TEST_F(RegistrySettings, AnIniSectionWithoutPasswordGivesTheDefaultAdministratorPassword) {
    const QString path = dir.filePath("halvern.ini");
    IniFile ini(path);
    ini.writeString("IBServer", "DatabaseName", "/data/dbvargo.idb");
    ini.writeString("IBServer", "User_name", "SYSDBA");

    db::Database d;
    // A registry key is given too, but the INI section has a database name and so is used alone.
    // Unlike the registry, it turns a missing role into an empty sql_role_name entry and a missing
    // password into the default one.
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&d, &ini, "IBServer", kDbKey, kKey));
    EXPECT_EQ(d.params(),
              (QStringList{"user_name=SYSDBA", "password=quiltbarn", "sql_role_name=", "lc_ctype=Win1250"}));

    TDARegistry::SetDefaultAdminPassword("nastavené");
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&d, &ini, "IBServer", "", kKey));
    EXPECT_EQ(d.param("password"), "nastavené");
    // The default password is static state shared by the whole process, so it is set back for the
    // tests that run later.
    TDARegistry::SetDefaultAdminPassword("quiltbarn");
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(RegistrySettings, WithoutADatabaseNameInTheIniTheRegistryIsRead) {
    IniFile ini(dir.filePath("halvern.ini"));
    // The INI section has a user name but no database name, so it is passed over as a whole. The
    // result carries the registry's user, and no password entry, since none is stored there.
    ini.writeString("IBServer", "User_name", "ini");
    writeValue(HKEY_CURRENT_USER, kDbKey, "DatabaseName", Value::fromString("/reg/dbvargo.idb"));
    writeValue(HKEY_CURRENT_USER, kDbKey, "LoginPrompt", Value::fromDWord(0));
    writeValue(HKEY_CURRENT_USER, kDbKey, "UserName", Value::fromString("REG"));

    db::Database d;
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&d, &ini, "IBServer", kDbKey, kKey));
    EXPECT_EQ(d.databaseName(), "/reg/dbvargo.idb");
    EXPECT_EQ(d.params(), (QStringList{"user_name=REG", "lc_ctype=Win1250"}));
    // No registry key to go on with: false.
    EXPECT_FALSE(TDARegistry::p_ReadDbParams(&d, &ini, "IBServer", "", kKey));
}

TEST_F(RegistrySettings, AnUnreadableIniShowsTheErrorAndGoesOnWithTheRegistry) {
    const QString path = dir.filePath("složka.ini");
    ASSERT_TRUE(QDir().mkpath(path));  // exists, but cannot be read as a file
    writeValue(HKEY_CURRENT_USER, kDbKey, "DatabaseName", Value::fromString("/reg/dbvargo.idb"));

    IniFile ini(path);
    db::Database d;
    // The INI failure is shown but does not decide the result: the registry key can still be read,
    // so the call returns true.
    EXPECT_TRUE(TDARegistry::p_ReadDbParams(&d, &ini, "IBServer", kDbKey, kKey));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].caption, "Chyba!");
    EXPECT_TRUE(boxes[0].text.startsWith("Chyba při čtení z INI souboru!\r\n\r\n"));
    EXPECT_EQ(d.databaseName(), "/reg/dbvargo.idb");

    // Writing into it fails silently; the registry part is still written.
    db::Database source;
    fillDb(source);
    EXPECT_TRUE(TDARegistry::p_WriteDbParams(&source, &ini, "IBServer", kDbKey, kKey));
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, kDbKey, "UserName")->text, "SYSDBA");
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(RegistrySettings, AFailureOfTheUsersBranchReachesTheCallerTheMachinesDoesNot) {
    db::Database source;
    fillDb(source);
    blockBranch(HKEY_LOCAL_MACHINE);
    // The machine's copy cannot be written, yet the call returns true and the user's values are in
    // place.
    EXPECT_TRUE(TDARegistry::p_WriteDbParams(&source, nullptr, "", kDbKey, kKey));
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, kDbKey, "DatabaseName")->text,
              "localhost:/srv/firebird/dbvargo.idb");

    blockBranch(HKEY_CURRENT_USER);
    // Here the failure arrives as an exception, without a box, so showing it is left to the
    // caller. A failed p_Write, in contrast, returns false and shows the box itself unless told to
    // be silent.
    EXPECT_THROW(TDARegistry::p_WriteDbParams(&source, nullptr, "", kDbKey, kKey), RegistryError);
    EXPECT_TRUE(boxes.isEmpty());
}
