#include "Registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include "SizeText.h"
#include "TestRoot.h"

using namespace registry;

namespace {

class RegistryStore : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        env.set("TOLMARK_REGISTRY", dir.path().toUtf8());
    }

    QByteArray fileBytes(Root root) const {
        QFile f(branchFilePath(root));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void putFile(Root root, const QByteArray& data) const {
        QFile f(branchFilePath(root));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir dir;
    nerta::testing::EnvGuard env;
};

int fileMode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return st.st_mode & 07777;
}

const QString kKey = QStringLiteral("\\Software\\TOLMARK\\DBvargo\\");

}  // namespace

namespace registry {
// A value as a failing check shows it.
void PrintTo(const Value& v, std::ostream* os) {
    *os << "{type " << int(v.type) << ", text \"" << v.text.toStdString() << "\", dword " << v.dword << ", raw \""
        << v.raw.toStdString() << "\"}";
}
}  // namespace registry

TEST_F(RegistryStore, BranchFilesLieInTheFolderOfTheEnvironmentVariable) {
    EXPECT_EQ(branchFilePath(HKEY_CURRENT_USER), dir.filePath("HKEY_CURRENT_USER.reg"));
    EXPECT_EQ(branchFilePath(HKEY_LOCAL_MACHINE), dir.filePath("HKEY_LOCAL_MACHINE.reg"));

    env.unset("TOLMARK_REGISTRY");
    env.set("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(branchFilePath(HKEY_CURRENT_USER), dir.filePath("TOLMARK/HKEY_CURRENT_USER.reg"));
    EXPECT_EQ(branchFilePath(HKEY_LOCAL_MACHINE), QStringLiteral("/etc/TOLMARK/HKEY_LOCAL_MACHINE.reg"));
    env.unset("XDG_CONFIG_HOME");
    EXPECT_EQ(branchFilePath(HKEY_CURRENT_USER), QDir::homePath() + "/.config/TOLMARK/HKEY_CURRENT_USER.reg");
}

TEST_F(RegistryStore, WritesTheExportFormatWithEscapes) {
    writeValues(HKEY_CURRENT_USER, kKey,
                {{"DatabaseName", Value::fromString(R"(server:C:\data\"dbvargo".idb)")},
                 {"LoginPrompt", Value::fromDWord(1)},
                 {"Počet \"x\"", Value::fromDWord(0xABCDEF12)}});

    const QString text = QString::fromUtf8(fileBytes(HKEY_CURRENT_USER));
    const QStringList lines = text.split("\r\n");
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "Windows Registry Editor Version 5.00");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(lines.contains(R"([HKEY_CURRENT_USER\Software\TOLMARK\DBvargo])"));
    EXPECT_TRUE(lines.contains(R"("DatabaseName"="server:C:\\data\\\"dbvargo\".idb")"));
    EXPECT_TRUE(lines.contains(R"("LoginPrompt"=dword:00000001)"));
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Počet \\\"x\\\"\"=dword:abcdef12")));
    // Parent keys are sections of their own, as in an export.
    EXPECT_TRUE(lines.contains(R"([HKEY_CURRENT_USER\Software\TOLMARK])"));
}

TEST_F(RegistryStore, TextsRoundTripThroughTheFile) {
    const QList<QString> texts = {R"(C:\Program Files\TOLMARK\)",
                                  R"("quoted")",
                                  R"(\\server\share\"x\"\\)",
                                  "dva\r\nřádky\nŽluťoučký kůň",
                                  "",
                                  "[not a section]",
                                  "\"Name\"=\"fake\""};
    for (int i = 0; i < texts.size(); ++i)
        writeValue(HKEY_CURRENT_USER, kKey, QStringLiteral("V%1").arg(i), Value::fromString(texts[i]));
    writeValue(HKEY_CURRENT_USER, kKey + "Další", "", Value::fromString("výchozí"));

    for (int i = 0; i < texts.size(); ++i) {
        const auto v = readValue(HKEY_CURRENT_USER, kKey, QStringLiteral("V%1").arg(i));
        ASSERT_TRUE(v) << i;
        EXPECT_EQ(v->type, ValueType::String);
        EXPECT_EQ(v->text, texts[i]) << i;
    }
    EXPECT_EQ(valueNames(HKEY_CURRENT_USER, kKey).size(), texts.size());
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, kKey + "Další", "")->text, "výchozí");
    EXPECT_TRUE(QString::fromUtf8(fileBytes(HKEY_CURRENT_USER)).contains("@=\"výchozí\""));
}

TEST_F(RegistryStore, NamesCompareIgnoringCaseAndKeepTheirFirstSpelling) {
    writeValue(HKEY_CURRENT_USER, "Software\\TOLMARK\\DBvargo", "DatabaseName", Value::fromString("a"));
    writeValue(HKEY_CURRENT_USER, "\\SOFTWARE\\tolmark\\dbVARGO\\\\", "DATABASENAME", Value::fromString("b"));

    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, "software\\Tolmark\\DBVARGO"));
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, "software\\tolmark\\dbvargo", "databasename")->text, "b");
    EXPECT_EQ(valueNames(HKEY_CURRENT_USER, kKey), QStringList{"DatabaseName"});
    EXPECT_EQ(subKeyNames(HKEY_CURRENT_USER, "SOFTWARE\\TOLMARK"), QStringList{"DBvargo"});
    const QString text = QString::fromUtf8(fileBytes(HKEY_CURRENT_USER));
    EXPECT_TRUE(text.contains(R"([HKEY_CURRENT_USER\Software\TOLMARK\DBvargo])"));
    EXPECT_TRUE(text.contains(R"("DatabaseName"="b")"));
    EXPECT_FALSE(text.contains("DATABASENAME"));
}

TEST_F(RegistryStore, SubKeysAreListedAlphabeticallyAndMissingThingsAreNotFound) {
    for (const char* name : {"beta", "Alfa", "gama", "Delta"}) createKey(HKEY_CURRENT_USER, kKey + name);
    EXPECT_EQ(subKeyNames(HKEY_CURRENT_USER, kKey), (QStringList{"Alfa", "beta", "Delta", "gama"}));

    EXPECT_TRUE(subKeyNames(HKEY_CURRENT_USER, "Software\\Nic").isEmpty());
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, "Software\\Nic"));
    EXPECT_FALSE(readValue(HKEY_CURRENT_USER, kKey, "Chybí"));
    EXPECT_FALSE(readValue(HKEY_LOCAL_MACHINE, kKey, "Chybí"));  // no machine file at all
    EXPECT_FALSE(QFile::exists(branchFilePath(HKEY_LOCAL_MACHINE)));
}

TEST_F(RegistryStore, DeletesValuesAndKeysWithTheirSubKeys) {
    writeValue(HKEY_CURRENT_USER, kKey + "A\\B", "x", Value::fromDWord(1));
    writeValue(HKEY_CURRENT_USER, kKey, "y", Value::fromDWord(2));

    EXPECT_TRUE(deleteValue(HKEY_CURRENT_USER, kKey, "Y"));
    EXPECT_FALSE(deleteValue(HKEY_CURRENT_USER, kKey, "y"));
    EXPECT_TRUE(deleteKey(HKEY_CURRENT_USER, kKey + "a"));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, kKey + "A\\B"));
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, kKey));
    EXPECT_FALSE(deleteKey(HKEY_CURRENT_USER, kKey + "a"));
}

TEST_F(RegistryStore, ReadsARegeditExportAndKeepsWhatItDoesNotInterpret) {
    // As regedit writes it: UTF-16 LE with BOM, CR LF, binary values over several lines.
    const QString exported = QStringLiteral(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]\r\n"
        "\"RootDirectory\"=\"C:\\\\Program Files\\\\TOLMARK\\\\VARGO\\\\\"\r\n"
        "\"Version\"=\"1.0.6\"\r\n"
        "\"Okno\"=hex:2c,00,00,00,00,00,00,00,01,00,00,00,ff,ff,ff,ff,ff,ff,ff,ff,\\\r\n"
        "  00,00,00,00\r\n"
        "\"Počet\"=dword:0000000a\r\n"
        "; comment\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Cizí]\r\n"
        "\"Nepatří\"=\"sem\"\r\n"
        "\r\n"
        "[-HKEY_CURRENT_USER\\Software\\Smazat]\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\TOLMARK\\Prázdný]\r\n"
        "\r\n");
    QStringEncoder enc(QStringEncoder::Utf16LE);
    putFile(HKEY_CURRENT_USER, QByteArray("\xFF\xFE") + QByteArray(enc.encode(exported)));

    const QString key = "Software\\TOLMARK\\VARGO";
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "RootDirectory")->text, R"(C:\Program Files\TOLMARK\VARGO\)");
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "počet")->dword, 10u);
    const auto bin = readValue(HKEY_CURRENT_USER, key, "Okno");
    ASSERT_TRUE(bin);
    EXPECT_EQ(bin->type, ValueType::Other);
    EXPECT_EQ(bin->raw, "hex:2c,00,00,00,00,00,00,00,01,00,00,00,ff,ff,ff,ff,ff,ff,ff,ff,00,00,00,00");
    EXPECT_EQ(subKeyNames(HKEY_CURRENT_USER, "Software\\TOLMARK"), (QStringList{"Prázdný", "VARGO"}));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, "Software\\Cizí"));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, "Software\\Smazat"));

    // Rewritten as UTF-8; the binary value survives unchanged.
    writeValue(HKEY_CURRENT_USER, key, "Version", Value::fromString("1.0.7"));
    const QByteArray rewritten = fileBytes(HKEY_CURRENT_USER);
    EXPECT_TRUE(rewritten.startsWith("Windows Registry Editor Version 5.00\r\n\r\n"));
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "Okno")->raw, bin->raw);
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "Version")->text, "1.0.7");
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, key, "Počet")->dword, 10u);
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, "Software\\TOLMARK\\Prázdný"));
}

TEST_F(RegistryStore, ParsesLfFilesAndSkipsBrokenLines) {
    putFile(HKEY_CURRENT_USER,
            "Windows Registry Editor Version 5.00\n\n"
            "\"Mimo\"=\"sekci\"\n"
            "[HKEY_CURRENT_USER\\Software\\A]\n"
            "nesmysl\n"
            "\"Bez\" rovnítka\n"
            "\"Zlé\"=dword:xyz\n"
            "  \"Dobré\" = \"ano\"\n");
    EXPECT_EQ(valueNames(HKEY_CURRENT_USER, "Software\\A"), QStringList{"Dobré"});
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, "Software\\A", "Dobré")->text, "ano");
}

// A trailing backslash continues a binary value only onto a line of hex digits: before a
// blank line, a section, another value or the end of the file it continues nothing, and a
// write must not make the next key part of the value.
TEST_F(RegistryStore, ABackslashBeforeNoHexLineContinuesNothing) {
    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n";
    const struct {
        const char* why;
        QByteArray rest;
        QStringList keys, valuesOfA;
        QString rawOfX;
    } cases[] = {
        {"at the end of the file", "\"X\"=\\", {"A", "C"}, {"X"}, "\\"},
        {"before a section", "\"X\"=hex:01,\\\r\n[HKEY_CURRENT_USER\\B]\r\n\"Y\"=\"b\"\r\n", {"A", "B", "C"}, {"X"},
         "hex:01,\\"},
        {"before a value", "\"X\"=hex:01,\\\r\n\"Z\"=\"z\"\r\n", {"A", "C"}, {"X", "Z"}, "hex:01,\\"},
        // The blank line is what keeps the backslash from the line of hex digits; the saved
        // file keeps them apart as well.
        {"before a blank line and hex digits", "\"X\"=\\\r\n\r\na\r\n", {"A", "C"}, {"X"}, "\\"},
        {"onto hex digits", "\"X\"=hex:01,\\\r\n  02,03\r\n", {"A", "C"}, {"X"}, "hex:01,02,03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        putFile(HKEY_CURRENT_USER, head + c.rest);
        writeValue(HKEY_CURRENT_USER, "C", "W", Value::fromString("w"));  // saves the file
        EXPECT_EQ(subKeyNames(HKEY_CURRENT_USER, QString()), c.keys);
        EXPECT_EQ(valueNames(HKEY_CURRENT_USER, "A"), c.valuesOfA);
        EXPECT_EQ(readValue(HKEY_CURRENT_USER, "C", "W")->text, "w");
        // The saved file read anew holds the value as it was read.
        const RegistryFile saved = RegistryFile::parse(fileBytes(HKEY_CURRENT_USER), QStringLiteral("HKEY_CURRENT_USER"));
        const auto x = saved.value(QStringLiteral("A"), QStringLiteral("X"));
        ASSERT_TRUE(x);
        EXPECT_EQ(x->raw, c.rawOfX);
    }
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, "A", "X")->raw, "hex:01,02,03");
}

TEST_F(RegistryStore, TheUsersFileIsReadableByItsOwnerOnly) {
    writeValue(HKEY_CURRENT_USER, kKey, "Password", Value::fromString("123"));
    writeValue(HKEY_LOCAL_MACHINE, kKey, "Version", Value::fromString("1"));
    EXPECT_EQ(fileMode(branchFilePath(HKEY_CURRENT_USER)), 0600);
    EXPECT_EQ(fileMode(branchFilePath(HKEY_LOCAL_MACHINE)), 0644);
    // Another write keeps the mode.
    writeValue(HKEY_CURRENT_USER, kKey, "Role", Value::fromString(""));
    EXPECT_EQ(fileMode(branchFilePath(HKEY_CURRENT_USER)), 0600);
}

TEST_F(RegistryStore, AWriteThatCannotBeSavedRaisesAndChangesNothing) {
    writeValue(HKEY_CURRENT_USER, kKey, "Stav", Value::fromString("před"));
    // The branch file's place taken by a folder: nothing can be saved there.
    ASSERT_TRUE(QDir(dir.path()).mkdir("HKEY_LOCAL_MACHINE.reg"));
    EXPECT_THROW(writeValue(HKEY_LOCAL_MACHINE, kKey, "Stav", Value::fromString("po")), RegistryError);
    EXPECT_FALSE(readValue(HKEY_LOCAL_MACHINE, kKey, "Stav"));
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, kKey, "Stav")->text, "před");
}

TEST_F(RegistryStore, ClassesRootMergesTheClassesOfBothBranches) {
    createKey(HKEY_LOCAL_MACHINE, "Software\\Classes\\.pdf");
    writeValue(HKEY_LOCAL_MACHINE, "Software\\Classes\\.txt", "", Value::fromString("txtfile"));
    writeValue(HKEY_CURRENT_USER, "Software\\Classes\\.TXT", "", Value::fromString("moje"));
    createKey(HKEY_CLASSES_ROOT, ".idb");  // goes to the user's branch

    EXPECT_EQ(subKeyNames(HKEY_CLASSES_ROOT, ""), (QStringList{".idb", ".pdf", ".TXT"}));
    EXPECT_TRUE(keyExists(HKEY_CLASSES_ROOT, ".PDF"));
    EXPECT_EQ(readValue(HKEY_CLASSES_ROOT, ".txt", "")->text, "moje");
    EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, "Software\\Classes\\.idb"));
}

// Whatever the reader does not understand survives a write of another value: a value
// with a stray quote, comments, unknown lines, sections of other roots.
TEST_F(RegistryStore, AWriteKeepsEveryLineItDoesNotUnderstandWhereItStands) {
    struct Case {
        const char* what;
        QByteArray file;
        QStringList keptLines;                  // still in the file after the write, in this order
        QList<QPair<QString, QString>> values;  // still readable after the write
    };
    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n";
    const QString vargo = QStringLiteral("Software\\TOLMARK\\VARGO");
    const Case cases[] = {
        {"a stray quote ends at its line",
         head + "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]\r\n"
                "\"Cesta\"=\"C:\\\"\r\n"
                "\"RootDirectory\"=\"/opt/TOLMARK/VARGO/\"\r\n"
                "\"Version\"=\"1.0.6\"\r\n",
         {"\"Cesta\"=\"C:\\\"", "\"RootDirectory\"=\"/opt/TOLMARK/VARGO/\""},
         {{"RootDirectory", "/opt/TOLMARK/VARGO/"}, {"Version", "1.0.6"}}},
        {"an unterminated value at the end of a section",
         head + "[HKEY_CURRENT_USER\\Software\\TOLMARK\\A]\r\n"
                "\"Zlá\"=\"bez konce\r\n"
                "\r\n"
                "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]\r\n"
                "\"RootDirectory\"=\"/opt/x/\"\r\n",
         {"[HKEY_CURRENT_USER\\Software\\TOLMARK\\A]", "\"Zlá\"=\"bez konce",
          "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]", "\"RootDirectory\"=\"/opt/x/\""},
         {{"RootDirectory", "/opt/x/"}}},
        {"comments and unknown lines stay in their section",
         head + "; nastavení produktu\r\n"
                "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]\r\n"
                "; cesta k programu\r\n"
                "\"RootDirectory\"=\"/opt/y/\"\r\n"
                "nesmysl bez uvozovek\r\n"
                "\"Počet\"=dword:xyz\r\n"
                "\"Zbytek\"=\"a\" b\r\n",
         {"; nastavení produktu", "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]", "; cesta k programu",
          "\"RootDirectory\"=\"/opt/y/\"", "nesmysl bez uvozovek", "\"Počet\"=dword:xyz", "\"Zbytek\"=\"a\" b"},
         {{"RootDirectory", "/opt/y/"}}},
        {"sections of other roots",
         head + "[HKEY_LOCAL_MACHINE\\Software\\Cizí]\r\n"
                "\"Nepatří\"=\"sem\"\r\n"
                "\r\n"
                "[-HKEY_CURRENT_USER\\Software\\Smazat]\r\n"
                "\r\n"
                "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]\r\n"
                "\"RootDirectory\"=\"/opt/z/\"\r\n",
         {"[HKEY_LOCAL_MACHINE\\Software\\Cizí]", "\"Nepatří\"=\"sem\"", "[-HKEY_CURRENT_USER\\Software\\Smazat]"},
         {{"RootDirectory", "/opt/z/"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(HKEY_CURRENT_USER, c.file);
        writeValue(HKEY_CURRENT_USER, vargo, "Nový", Value::fromString("ano"));
        const QString text = QString::fromUtf8(fileBytes(HKEY_CURRENT_USER));
        qsizetype at = 0;
        for (const QString& line : c.keptLines) {
            const qsizetype found = text.indexOf(line + "\r\n", at);
            EXPECT_GE(found, at) << line.toStdString() << "\n" << text.toStdString();
            if (found >= 0) at = found + line.size();
        }
        for (const auto& [name, expected] : c.values) {
            const auto v = readValue(HKEY_CURRENT_USER, vargo, name);
            ASSERT_TRUE(v) << name.toStdString();
            EXPECT_EQ(v->text, expected);
        }
        EXPECT_EQ(readValue(HKEY_CURRENT_USER, vargo, "Nový")->text, "ano");
        // A second write changes nothing of it either.
        writeValue(HKEY_CURRENT_USER, vargo, "Nový", Value::fromString("znovu"));
        const QString again = QString::fromUtf8(fileBytes(HKEY_CURRENT_USER));
        EXPECT_EQ(again, QString(text).replace("\"Nový\"=\"ano\"", "\"Nový\"=\"znovu\""));
    }
}

TEST_F(RegistryStore, AFileThatIsNoRegistryExportIsNeverSavedOver) {
    const QByteArray cases[] = {
        "to není soubor registrů\r\n\"RootDirectory\"=\"/opt/\"\r\n",
        QByteArray("\x00\x01\x02[HKEY_CURRENT_USER\\X]\n", 22),
        "[HKEY_CURRENT_USER\\Software\\TOLMARK\\VARGO]\r\n\"RootDirectory\"=\"/opt/\"\r\n",
    };
    for (const QByteArray& garbage : cases) {
        SCOPED_TRACE(garbage.toStdString());
        putFile(HKEY_CURRENT_USER, garbage);
        EXPECT_THROW(writeValue(HKEY_CURRENT_USER, kKey, "X", Value::fromString("1")), RegistryError);
        EXPECT_EQ(fileBytes(HKEY_CURRENT_USER), garbage);
    }
    // An empty file is an empty branch.
    putFile(HKEY_CURRENT_USER, "");
    writeValue(HKEY_CURRENT_USER, kKey, "X", Value::fromString("1"));
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, kKey, "X")->text, "1");
}

// A file changed by another program is read again, also when its size stays the same.
TEST_F(RegistryStore, AChangedFileIsReadAgain) {
    const QByteArray a = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"a\"\r\n";
    const QByteArray b = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"b\"\r\n";
    for (int round = 0; round < 20; ++round) {
        putFile(HKEY_CURRENT_USER, round % 2 ? b : a);
        EXPECT_EQ(readValue(HKEY_CURRENT_USER, "K", "V")->text, round % 2 ? "b" : "a");
    }
}

// A key thousands of levels deep (a hostile or broken file) overflowed the stack when the
// tree was written or freed: a key deeper than the registry's 512 levels is kept as it
// was written and never built; one within them is read as any other.
// A value line whose quote follows a no-break space (Windows-1250 0xA0, or UTF-8) is no
// value: it is kept as written, and the saved file reads back the same.
TEST(RegistryFileParse, AQuoteAfterANoBreakSpaceIsNoValueAndTheSavedFileReadsTheSame) {
    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n";
    const struct {
        const char* why;
        QByteArray line;
    } cases[] = {
        {"a quote that does not close", "\"X\"=\xa0\""},
        {"a whole quoted text", "\"X\"=\xa0\"abc\""},
        {"the default value, UTF-8", "@=\xc2\xa0\"abc\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const RegistryFile f = RegistryFile::parse(head + c.line + "\r\n\"Y\"=\"y\"\r\n", QStringLiteral("HKEY_CURRENT_USER"));
        EXPECT_EQ(f.valueNames(QStringLiteral("A")), QStringList{QStringLiteral("Y")});
        const RegistryFile again = RegistryFile::parse(f.serialize(), QStringLiteral("HKEY_CURRENT_USER"));
        EXPECT_EQ(again.valueNames(QStringLiteral("A")), QStringList{QStringLiteral("Y")});
        EXPECT_EQ(again.serialize(), f.serialize());
    }
}

// A text in its UTF-16 form is read as a text only when its bytes are whole UTF-16;
// otherwise the value is kept as written, and the saved file reads back the same.
TEST(RegistryFileParse, AUtf16TextIsReadOnlyWhenItsBytesAreWholeUtf16) {
    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n";
    const struct {
        const char* why;
        QByteArray data;
        const char* text;  // nullptr: kept as written
    } cases[] = {
        {"a text with a line break", "hex(1):61,00,0a,00,62,00,00,00", "a\nb"},
        {"a pair of surrogates", "hex(1):3d,d8,00,de,00,00", "\xf0\x9f\x98\x80"},
        {"an odd number of digits", "hex(1):Ede", nullptr},
        {"a lone low surrogate", "hex(1):0e,de", nullptr},
        {"a high surrogate at the end", "hex(1):61,00,3d,d8", nullptr},
        {"a byte without its pair", "hex(1):61,00,62", nullptr},
        {"no hex digit", "hex(1):zz,00", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const RegistryFile f = RegistryFile::parse(head + "\"X\"=" + c.data + "\r\n", QStringLiteral("HKEY_CURRENT_USER"));
        const auto x = f.value(QStringLiteral("A"), QStringLiteral("X"));
        ASSERT_TRUE(x);
        if (c.text) {
            EXPECT_EQ(x->type, ValueType::String);
            EXPECT_EQ(x->text, QString::fromUtf8(c.text));
        } else {
            EXPECT_EQ(x->type, ValueType::Other);
            EXPECT_EQ(x->raw, QString::fromLatin1(c.data));
        }
        const RegistryFile again = RegistryFile::parse(f.serialize(), QStringLiteral("HKEY_CURRENT_USER"));
        const auto y = again.value(QStringLiteral("A"), QStringLiteral("X"));
        ASSERT_TRUE(y);
        EXPECT_EQ(y->type, x->type);
        EXPECT_EQ(y->text, x->text);
        EXPECT_EQ(y->raw, x->raw);
    }
}

// A trailing backslash continues only a value of a binary form ("hex:", "hex(n):") whose
// form stands whole on its line: a line cut elsewhere (in the form's name, in a value's
// name, in a quoted text) is no continued value, and the saved file, which writes every
// value on one line, reads back the same values.
TEST(RegistryFileParse, ALineContinuesOnlyTheDataOfABinaryValue) {
    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n";
    const auto other = [](const char* raw) {
        Value v;
        v.type = ValueType::Other;
        v.raw = QString::fromUtf8(raw);
        return v;
    };
    const Value z = Value::fromDWord(1);
    const struct {
        const char* why;
        QByteArray lines;
        QList<QPair<QString, Value>> values;
    } cases[] = {
        {"in the dword form's name", "\"N\"=dwor\\\r\nd:0000000a\r\n\"Z\"=dword:00000001\r\n",
         {{"N", other("dwor\\")}, {"Z", z}}},
        {"in the hex form's name", "\"N\"=h\\\r\nex:01\r\n\"Z\"=dword:00000001\r\n", {{"N", other("h\\")}, {"Z", z}}},
        {"in the hex form's kind", "\"N\"=hex(\\\r\n2):41,00\r\n\"Z\"=dword:00000001\r\n",
         {{"N", other("hex(\\")}, {"Z", z}}},
        {"in a dword's digits", "\"N\"=dword:0000\\\r\n000a\r\n\"Z\"=dword:00000001\r\n", {{"Z", z}}},
        {"in a value's name", "\"Po\\\r\nčet\"=dword:0000000a\r\n\"Z\"=dword:00000001\r\n", {{"Z", z}}},
        {"in a quoted text", "\"N\"=\"te\\\r\nxt\"\r\n\"Z\"=dword:00000001\r\n", {{"Z", z}}},
        {"in a binary value's data", "\"N\"=hex:01,\\\r\n  02,03\r\n\"Z\"=dword:00000001\r\n",
         {{"N", other("hex:01,02,03")}, {"Z", z}}},
        {"in a binary value of a kind, over three lines", "\"N\"=HEX(2):41,00,\\\r\n42,00,\\\r\n00,00\r\n",
         {{"N", other("HEX(2):41,00,42,00,00,00")}}},
        {"in a text's UTF-16 form", "\"N\"=hex(1):61,00,\\\r\n62,00,00,00\r\n", {{"N", Value::fromString("ab")}}},
        {"after the last line", "\"N\"=hex:01,\\", {{"N", other("hex:01,\\")}}},
        {"continued after the last line", "\"N\"=hex:01,\\\r\n02,\\", {{"N", other("hex:01,02,\\")}}},
    };
    const auto valuesOf = [](const RegistryFile& f) {
        QList<QPair<QString, Value>> out;
        for (const QString& n : f.valueNames(QStringLiteral("A"))) out.append({n, f.value(QStringLiteral("A"), n).value()});
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const RegistryFile f = RegistryFile::parse(head + c.lines, QStringLiteral("HKEY_CURRENT_USER"));
        EXPECT_EQ(valuesOf(f), c.values);
        EXPECT_EQ(f.subKeyNames(QString()), QStringList{QStringLiteral("A")});
        const RegistryFile again = RegistryFile::parse(f.serialize(), QStringLiteral("HKEY_CURRENT_USER"));
        EXPECT_EQ(valuesOf(again), c.values);
        EXPECT_EQ(again.subKeyNames(QString()), QStringList{QStringLiteral("A")});
        EXPECT_EQ(again.serialize(), f.serialize());
    }
}

TEST(RegistryFileParse, AKeyDeeperThanTheRegistryAllowsIsKeptAsWrittenNotBuilt) {
    const auto deep = [](int levels) {
        QByteArray path = "HKEY_CURRENT_USER";
        for (int i = 0; i < levels; ++i) path += "\\k";
        return path;
    };
    const QByteArray text = "Windows Registry Editor Version 5.00\r\n\r\n[" + deep(100000) + "]\r\n\"x\"=\"1\"\r\n\r\n[" +
                            deep(512) + "]\r\n\"y\"=\"2\"\r\n";
    const RegistryFile f = RegistryFile::parse(text, QStringLiteral("HKEY_CURRENT_USER"));
    QString within = QStringLiteral("k");
    for (int i = 1; i < 512; ++i) within += QStringLiteral("\\k");
    ASSERT_TRUE(f.value(within, QStringLiteral("y")).has_value());
    EXPECT_EQ(f.value(within, QStringLiteral("y"))->text, QStringLiteral("2"));
    EXPECT_FALSE(f.value(within + QStringLiteral("\\k"), QStringLiteral("x")).has_value());
    const QByteArray again = f.serialize();
    EXPECT_TRUE(again.contains("[" + deep(100000) + "]\r\n\"x\"=\"1\"")) << "kept where the file had it";
}

// A branch file over the bound is not read (a value of 100 MB took 1.4 GB): it reads as
// empty and the store says why, naming the file; a write raises that text and leaves the
// file as it is.
TEST_F(RegistryStore, ABranchOverTheBoundIsNotReadAndNeverSavedOver) {
    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"a\"\r\n\"W\"=\"";
    const QByteArray over = head + QByteArray(RegistryFile::MaxFileBytes - head.size() - 1, 'x') + "\"\n";
    ASSERT_EQ(over.size(), RegistryFile::MaxFileBytes + 1);
    putFile(HKEY_CURRENT_USER, over);
    const QString text = QStringLiteral("Soubor registrů %1 je příliš velký (16,0 MB), smí mít nejvýše 16 MB. "
                                        "Nebyl načten ani přepsán; opravte jej nebo jej nahraďte zálohou.")
                             .arg(branchFilePath(HKEY_CURRENT_USER));
    EXPECT_FALSE(readValue(HKEY_CURRENT_USER, "K", "V"));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, "K"));
    EXPECT_EQ(branchProblem(HKEY_CURRENT_USER), text);
    EXPECT_EQ(branchProblem(HKEY_CLASSES_ROOT), text);
    EXPECT_EQ(branchProblem(HKEY_LOCAL_MACHINE), QString());
    try {
        writeValue(HKEY_CURRENT_USER, "K", "V", Value::fromString("b"));
        ADD_FAILURE() << "written";
    } catch (const RegistryError& e) {
        EXPECT_EQ(e.message(), text);
    }
    EXPECT_EQ(fileBytes(HKEY_CURRENT_USER), over);
    EXPECT_THROW(RegistryFile::parse(over, "HKEY_CURRENT_USER"), RegistryError);

    // At the bound: read, and the reason gone.
    putFile(HKEY_CURRENT_USER, over.left(over.size() - 2) + "\"");
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, "K", "V")->text, "a");
    EXPECT_EQ(readValue(HKEY_CURRENT_USER, "K", "W")->text.size(), RegistryFile::MaxFileBytes - head.size() - 1);
    EXPECT_EQ(branchProblem(HKEY_CURRENT_USER), QString());
}

// A key's children and values are found by a scan while few and by an index once many:
// either way every name is found ignoring case, the first spelling kept, and a removed
// one is gone while the others stay.
TEST(RegistryFileParse, KeysAndValuesAreFoundWhetherFewOrMany) {
    for (const int n : {3, 15, 16, 17, 200}) {
        SCOPED_TRACE(n);
        RegistryFile f("HKEY_CURRENT_USER");
        for (int i = 0; i < n; ++i) {
            f.setValue(QStringLiteral("Software\\Klíč%1").arg(i), QStringLiteral("Hodnota%1").arg(i),
                       Value::fromDWord(quint32(i)));
            f.setValue("Software", QStringLiteral("Název%1").arg(i), Value::fromString(QString::number(i)));
        }
        f.setValue("software", QStringLiteral("NÁZEV%1").arg(n - 1), Value::fromString("znovu"));
        EXPECT_EQ(f.subKeyNames("Software").size(), n);
        EXPECT_EQ(f.valueNames("SOFTWARE").size(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(f.value(QStringLiteral("SOFTWARE\\KLÍČ%1").arg(i), QStringLiteral("hodnota%1").arg(i))->dword,
                      quint32(i));
            EXPECT_EQ(f.value("Software", QStringLiteral("název%1").arg(i))->text,
                      i == n - 1 ? QStringLiteral("znovu") : QString::number(i));
        }
        EXPECT_EQ(f.valueNames("Software").last(), QStringLiteral("Název%1").arg(n - 1));
        EXPECT_TRUE(f.deleteValue("Software", "NÁZEV0"));
        EXPECT_TRUE(f.deleteKey("Software\\klíč1"));
        EXPECT_FALSE(f.value("Software", "Název0"));
        EXPECT_FALSE(f.keyExists("Software\\Klíč1"));
        EXPECT_EQ(f.subKeyNames("Software").size(), n - 1);
        EXPECT_EQ(f.valueNames("Software").size(), n - 1);
        EXPECT_EQ(f.value("Software", QStringLiteral("Název%1").arg(n - 1))->text, "znovu");
        EXPECT_EQ(f.value(QStringLiteral("Software\\Klíč%1").arg(n - 1), QStringLiteral("Hodnota%1").arg(n - 1))->dword,
                  quint32(n - 1));
        // Saved and read again: the same.
        const RegistryFile g = RegistryFile::parse(f.serialize(), "HKEY_CURRENT_USER");
        EXPECT_EQ(g.subKeyNames("Software"), f.subKeyNames("Software"));
        EXPECT_EQ(g.valueNames("Software"), f.valueNames("Software"));
    }
}

// Everything a parse builds is charged to its budget (16 bytes a character and 1 MB): a
// file whose keys cost more than its text allows (lines of 500 one-letter levels, each
// 500 keys and a header of each key's whole path when saved) is refused in Czech, naming
// the line where the budget ran out; the same shape one line short of it is read whole.
TEST(RegistryFileParse, AFilePastItsParseBudgetIsRefusedNamingTheLine) {
    const auto deepKeys = [](int lines) {
        QByteArray text = "Windows Registry Editor Version 5.00\r\n\r\n";
        for (int i = 0; i < lines; ++i) {
            QByteArray line = "[HKEY_CURRENT_USER\\K" + QByteArray::number(i);
            for (int d = 0; d < 500; ++d) line += "\\a";
            text += line + "]\r\n\"v\"=\"" + QByteArray::number(i) + "\"\r\n\r\n";
        }
        return text;
    };
    // The cost of one such line: 500 keys of one letter, each with its node and the header
    // of its path (the root's name and two characters a level).
    qint64 perLine = 0;
    for (int d = 1; d <= 500; ++d)
        perLine += RegistryFile::KeyCost + 2 + 2 * (QStringLiteral("HKEY_CURRENT_USER\\K0").size() + 2 * d);
    const int within = int(RegistryFile::ParseBudgetBase / perLine);
    ASSERT_GE(within, 1);
    const RegistryFile f = RegistryFile::parse(deepKeys(within), "HKEY_CURRENT_USER");
    const QString deep = QStringLiteral("\\a").repeated(500);
    EXPECT_EQ(f.subKeyNames("").size(), within);
    EXPECT_EQ(f.value(QStringLiteral("K%1").arg(within - 1) + deep, "v")->text, QString::number(within - 1));
    // Saved and read again: the same keys (the saved text, with its headers, within its budget).
    const RegistryFile again = RegistryFile::parse(f.serialize(), "HKEY_CURRENT_USER");
    EXPECT_EQ(again.value(QStringLiteral("K0") + deep, "v")->text, "0");

    const QByteArray over = deepKeys(within + 2);
    try {
        (void)RegistryFile::parse(over, "HKEY_CURRENT_USER", "/tmp/x.reg");
        ADD_FAILURE() << "read past its budget";
    } catch (const RegistryError& e) {
        // The budget runs out on the section line of the key past it: line 3 + 3 a section.
        const qint64 budget = RegistryFile::parseBudget(QString::fromUtf8(over).size());
        EXPECT_EQ(e.message(), QStringLiteral("Soubor registrů /tmp/x.reg je příliš složitý: jeho klíče a hodnoty by v "
                                              "paměti zabraly více než %1 (řádek %2). Nebyl načten ani přepsán; "
                                              "opravte jej nebo jej nahraďte zálohou.")
                                   .arg(fileio::sizeText(budget))
                                   .arg(3 + 3 * within));
    }
}

// The store refuses such a file as it refuses one too large: it reads as empty, the store
// says why, and a write raises that text and leaves the file as it is.
TEST_F(RegistryStore, ABranchPastItsParseBudgetIsNotReadAndNeverSavedOver) {
    QByteArray text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"a\"\r\n";
    for (int i = 0; i < 40; ++i) text += "[HKEY_CURRENT_USER\\D" + QByteArray::number(i) + QByteArray("\\a").repeated(500) + "]\r\n";
    putFile(HKEY_CURRENT_USER, text);
    EXPECT_FALSE(readValue(HKEY_CURRENT_USER, "K", "V"));
    const QString problem = branchProblem(HKEY_CURRENT_USER);
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Soubor registrů %1 je příliš složitý: ").arg(branchFilePath(HKEY_CURRENT_USER))))
        << problem.toStdString();
    try {
        writeValue(HKEY_CURRENT_USER, "K", "V", Value::fromString("b"));
        ADD_FAILURE() << "written";
    } catch (const RegistryError& e) {
        EXPECT_EQ(e.message(), problem);
    }
    EXPECT_EQ(fileBytes(HKEY_CURRENT_USER), text);
}
