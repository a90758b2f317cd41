/*
 * Checks IniFile against real files in a temporary folder: how it picks an encoding, what a write
 * leaves untouched, how typed reads fall back to a default, and when a file is parsed again. The
 * tests mostly put raw bytes on disk, act through an IniFile, then compare its answers or the
 * exact bytes left behind. The later tests also depend on the file's age, so they set its time
 * back before reading, and they count parses through a static hook that must be cleared
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Cp1250.h"
#include "IniFile.h"

namespace {

class Ini : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Checks the open with EXPECT because ASSERT needs a function returning void. The QFile closes
    // when the function returns, so the data is on disk before a test uses the path.
    QString put(const QByteArray& data, const QString& name = "test.ini") {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    // A file that cannot be opened gives the same empty array as an empty file, so compare with
    // non-empty content to prove that a file exists.
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600. A failed stat
    // gives -1, which no real mode equals.
    static int mode(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    // gtest builds a new fixture for each test, so tests share no files; the folder is removed
    // with the fixture.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(Ini, WritingKeepsCommentsOrderAndSpelling) {
    const QString path =
        put("; nastavení připojení\r\n"
            "[IBServer]\r\n"
            "; databáze\r\n"
            "DatabaseName = localhost:/data/old.idb\r\n"
            "User_name=SYSDBA\r\n"
            "\r\n"
            "; další sekce\r\n"
            "[Jiná]\r\n"
            "Klíč=1\r\n");
    IniFile ini(path);
    ini.writeString("ibserver", "DATABASENAME", "localhost:/data/dbvargo.idb");
    // A key the section lacks goes after its last key, User_name, and before the blank line and
    // the comment that lead to the next section. An empty value is still written, as "SQLrole=".
    ini.writeString("IBSERVER", "SQLrole", "");
    ini.writeInteger("Nová", "Počet", 5);
    ini.writeString("jiná", "klíč", "2");

    // Only the rewritten lines change: DatabaseName keeps its spelling but loses the spaces around
    // its equals sign, and the new section is set off by a blank line.
    EXPECT_EQ(QString::fromUtf8(bytes(path)),
              "; nastavení připojení\r\n"
              "[IBServer]\r\n"
              "; databáze\r\n"
              "DatabaseName=localhost:/data/dbvargo.idb\r\n"
              "User_name=SYSDBA\r\n"
              "SQLrole=\r\n"
              "\r\n"
              "; další sekce\r\n"
              "[Jiná]\r\n"
              "Klíč=2\r\n"
              "\r\n"
              "[Nová]\r\n"
              "Počet=5\r\n");
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Utf8);
}

TEST_F(Ini, ReadsWindows1250AndWritesItBack) {
    // These bytes cannot be UTF-8: "é" is the single byte E9 here, and the "]" after it is no
    // continuation byte. That is what lets the two encodings be told apart.
    const QByteArray original = cp1250::encode(
        "[Obecné]\r\n"
        "Název=Žluťoučký kůň\r\n"
        "; poznámka\r\n");
    const QString path = put(original);
    IniFile ini(path);
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Cp1250);
    EXPECT_EQ(ini.readString("OBECNÉ", "název", ""), "Žluťoučký kůň");

    ini.writeString("Obecné", "Město", "Ústí nad Labem");
    // The new key follows the last key, not the last line, so the closing comment stays at the end
    // of the section.
    EXPECT_EQ(bytes(path), cp1250::encode("[Obecné]\r\n"
                                          "Název=Žluťoučký kůň\r\n"
                                          "Město=Ústí nad Labem\r\n"
                                          "; poznámka\r\n"));
}

TEST_F(Ini, NewAndAsciiFilesAreWindows1250WithCrLf) {
    // The folder "sub" does not exist yet; the first write has to create it along with the file.
    const QString fresh = dir.filePath("sub/nový.ini");
    IniFile ini(fresh);
    EXPECT_EQ(ini.readString("A", "b", "výchozí"), "výchozí");
    ini.writeString("Sekce", "Text", "čeština");
    ini.writeBool("Sekce", "Ano", true);
    EXPECT_EQ(bytes(fresh), cp1250::encode("[Sekce]\r\nText=čeština\r\nAno=1\r\n"));

    // An ASCII file with LF line ends keeps them and takes Windows-1250.
    const QString ascii = put("[A]\nx=1\n", "ascii.ini");
    IniFile a(ascii);
    a.writeString("A", "y", "ř");
    EXPECT_EQ(bytes(ascii), QByteArray("[A]\nx=1\ny=") + cp1250::encode("ř") + "\n");
}

// The mark must be skipped when reading, or the first line would not be seen as section [A], and
// must be written back exactly once.
TEST_F(Ini, Utf8FilesStayUtf8WithTheirBom) {
    const QString path = put("\xEF\xBB\xBF[A]\nJméno=Jiří\n");
    IniFile ini(path);
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Utf8);
    EXPECT_EQ(ini.readString("a", "JMÉNO", ""), "Jiří");
    ini.writeString("A", "Příjmení", "Čech");
    EXPECT_EQ(bytes(path), QByteArray("\xEF\xBB\xBF[A]\nJméno=Jiří\nPříjmení=Čech\n"));
}

TEST_F(Ini, TypedReadsFollowTheWindowsRules) {
    const QString path =
        put("[T]\n"
            "dec=12\n"
            "neg= -5 \n"
            "hex=0x1F\n"
            "dollar=$10\n"
            "text=abc\n"
            "mixed=12abc\n"
            "empty=\n"
            "big=99999999999\n"
            "one=1\n"
            "zero=0\n"
            "two=2\n"
            "true=true\n"
            "quoted=\"  s mezerami  \"\n"
            "single='x'\n"
            "half=\"x\n"
            "comment=a ; b\n");
    IniFile ini(path);
    struct Case {
        const char* key;
        int expected;
    };
    // The default -1 marks a refused text. "0x1F" gives 31 and "$10" gives 16, but "12abc" is
    // refused whole rather than read as 12, and 99999999999 is past the int limit of 2147483647.
    for (const Case& c :
         {Case{"dec", 12}, Case{"neg", -5}, Case{"hex", 31}, Case{"dollar", 16}, Case{"text", -1},
          Case{"mixed", -1}, Case{"empty", -1}, Case{"big", -1}, Case{"missing", -1}})
        EXPECT_EQ(ini.readInteger("T", c.key, -1), c.expected) << c.key;

    EXPECT_TRUE(ini.readBool("T", "one", false));
    EXPECT_FALSE(ini.readBool("T", "zero", true));
    EXPECT_TRUE(ini.readBool("T", "two", false));
    EXPECT_TRUE(ini.readBool("T", "true", true));  // not a number: the default
    EXPECT_FALSE(ini.readBool("T", "true", false));
    EXPECT_FALSE(ini.readBool("T", "missing", false));

    // Quotes come off only as a matching pair, and the spaces inside them stay; the lone quote of
    // "half" remains part of the value.
    EXPECT_EQ(ini.readString("T", "quoted", ""), "  s mezerami  ");
    EXPECT_EQ(ini.readString("T", "single", ""), "x");
    EXPECT_EQ(ini.readString("T", "half", ""), "\"x");
    EXPECT_EQ(ini.readString("T", "comment", ""), "a ; b");
    // A key with an empty value exists, so the text read returns "" and not the default, while the
    // integer read of the same key above falls back to it.
    EXPECT_EQ(ini.readString("T", "empty", "d"), "");
    EXPECT_EQ(ini.readString("X", "dec", "d"), "d");
}

TEST_F(Ini, ListsAndErasesSectionsAndKeys) {
    const QString path =
        put("x=mimo sekci\n"
            "[A]\n"
            "k1=1\n"
            "; k2=komentář\n"
            "bez rovnítka\n"
            "K1=druhý\n"
            "k3 = 3\n"
            "[B]\n"
            "b=1\n"
            "[a]\n"
            "k4=4\n");
    IniFile ini(path);
    EXPECT_EQ(ini.sections(), (QStringList{"A", "B"}));
    // K1 repeats k1 and is dropped; k4 stands under the second [a], which lookups by name do not
    // reach.
    EXPECT_EQ(ini.keys("a"), (QStringList{"k1", "k3"}));
    EXPECT_EQ(ini.sectionValues("A"), (QStringList{"k1=1", "k3=3"}));
    EXPECT_EQ(ini.readString("A", "k1", ""), "1");
    EXPECT_FALSE(ini.valueExists("A", "k2"));
    EXPECT_FALSE(ini.valueExists("A", "x"));
    EXPECT_TRUE(ini.sectionExists("b"));

    ini.deleteKey("A", "K3");
    EXPECT_EQ(ini.keys("A"), QStringList{"k1"});
    // Erasing takes both blocks of that name, [A] and the later [a], with their comments and stray
    // lines. Removing just the first would bring k4 into view.
    ini.eraseSection("A");
    EXPECT_FALSE(ini.sectionExists("A"));
    EXPECT_EQ(QString::fromUtf8(bytes(path)), "x=mimo sekci\n[B]\nb=1\n");
}

TEST_F(Ini, SeveralObjectsSeeEachOthersWrites) {
    const QString path = dir.filePath("sdílený.ini");
    IniFile first(path), second(path);
    first.writeString("S", "a", "1");
    EXPECT_EQ(second.readString("S", "a", ""), "1");
    second.writeString("S", "b", "2");
    // The first object has not read since the second added b. Its write must start from the file
    // as it is now, or b would be lost.
    first.writeString("S", "c", "3");
    EXPECT_EQ(second.keys("S"), (QStringList{"a", "b", "c"}));
}

TEST_F(Ini, OwnerOnlyFilesGetMode0600AndOthersKeepTheirMode) {
    const QString secret = dir.filePath("heslo.ini");
    IniFile s(secret);
    s.setOwnerOnly(true);
    s.writeString("IBServer", "Password", "123");
    EXPECT_EQ(mode(secret), 0600);

    const QString shared = put("[A]\n", "sdílený.ini");
    // The mode is set explicitly because a new file's mode depends on the umask of the process.
    ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    IniFile(shared).writeString("A", "b", "c");
    EXPECT_EQ(mode(shared), 0660);
}

TEST_F(Ini, AFileThatCannotBeSavedRaises) {
    // A folder in the file's place makes the save fail even for root, which plain permissions
    // would not.
    ASSERT_TRUE(QDir(dir.path()).mkdir("složka.ini"));
    IniFile ini(dir.filePath("složka.ini"));
    EXPECT_THROW(ini.writeString("A", "b", "c"), IniError);
}

namespace {

// The file as one written long ago (a settings file is): its parse may be kept.
void settle(const QString& path) {
    // ReadWrite keeps the content, where WriteOnly would truncate it. A failed ASSERT leaves only
    // this function; the calling test runs on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
}

// How often the file was parsed while it lives.
struct Parses {
    Parses() {
        // The hook is static and holds this object's address, so keep one Parses alive at a time
        // and do not copy it.
        IniFile::parsedHook = [this](const QString& f) { names << f; };
    }
    ~Parses() { IniFile::parsedHook = nullptr; }
    QStringList names;
};

}  // namespace

// A file over the bound is not read (a line of 100 MB took 20 s and 700 MB): every call
// raises, saying in Czech which file and how large, and nothing is written over it. One at
// the bound is read.
TEST_F(Ini, AFileOverTheBoundIsRefusedAndNeverSavedOver) {
    const QByteArray head = "[Main]\r\nk=";
    // The sizes add up as head + (bound - head - 1) + 2 for the line end, which is one byte over
    // the bound.
    const QByteArray over = head + QByteArray(IniFile::MaxFileBytes - head.size() - 1, 'x') + "\r\n";
    ASSERT_EQ(over.size(), IniFile::MaxFileBytes + 1);
    const QString path = put(over, "velký.ini");
    IniFile ini(path);
    try {
        ini.readString("Main", "k", "");
        ADD_FAILURE() << "read";
    } catch (const IniTooLarge& e) {
        EXPECT_EQ(e.size(), IniFile::MaxFileBytes + 1);
        EXPECT_EQ(e.message(), QStringLiteral("Soubor nastavení %1 je příliš velký (4,0 MB), smí mít nejvýše 4 MB. "
                                              "Nebyl načten; opravte jej nebo jej nahraďte původním.")
                                   .arg(path));
    }
    EXPECT_THROW(ini.sections(), IniTooLarge);
    EXPECT_THROW(ini.valueExists("Main", "k"), IniTooLarge);
    EXPECT_THROW(ini.writeString("Main", "k", "1"), IniTooLarge);
    EXPECT_THROW(ini.deleteKey("Main", "k"), IniTooLarge);
    EXPECT_EQ(bytes(path), over);

    // Cutting three bytes removes the line end and one x; adding the line end again gives exactly
    // the bound. The value is then the bound less the head and those two bytes.
    const QByteArray at = over.left(over.size() - 3) + "\r\n";
    IniFile atBound(put(at, "hranice.ini"));
    EXPECT_EQ(atBound.readString("Main", "k", "").size(), IniFile::MaxFileBytes - head.size() - 2);
}

// Ten keys read through one object parse the file once; a change of the file (by another
// object or program) is seen at the next read, and is parsed once again.
TEST_F(Ini, AFileIsParsedOnceWhileItStaysTheSame) {
    const QString path = put("[Main]\r\nk0=0\r\nk1=1\r\nk2=2\r\nk3=3\r\nk4=4\r\n[Dalsi]\r\nx=y\r\n");
    settle(path);
    // Must exist before the first read, or that parse would go uncounted.
    Parses parses;
    IniFile ini(path);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ini.readInteger("Main", QStringLiteral("k%1").arg(i), -1), i);
    EXPECT_EQ(ini.sections(), (QStringList{"Main", "Dalsi"}));
    EXPECT_EQ(ini.readString("Dalsi", "x", ""), "y");
    // Twelve reads, ten of integers, one of the sections and one of a text, leave a single entry.
    EXPECT_EQ(parses.names, QStringList{path});

    // The same size, another text, written by another object.
    IniFile(path).writeString("Dalsi", "x", "z");
    settle(path);
    // Clears what the write through the other object may have recorded, so that only the parse by
    // ini is counted below.
    parses.names.clear();
    EXPECT_EQ(ini.readString("Dalsi", "x", ""), "z");
    EXPECT_EQ(ini.readInteger("Main", "k4", -1), 4);
    EXPECT_EQ(parses.names, QStringList{path});

    // Replaced by another file.
    const QString other = put("[Dalsi]\r\nx=w\r\n", "jiný.ini");
    // QFile::rename does not replace an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    EXPECT_EQ(ini.readString("Dalsi", "x", ""), "w");
    EXPECT_EQ(ini.readInteger("Main", "k4", -1), -1);
}

// A kept parse finds keys through its index: the same answers as a walk of the file gives
// (the first section and the first key of a name count, case ignored), for a file just
// written (walked) and for one written long ago (indexed).
TEST_F(Ini, AKeptParseAnswersAsTheFileSays) {
    const QByteArray text =
        "; úvod\r\nvolny=0\r\n[Prvni]\r\nA=1\r\na=2\r\n; B=3\r\n  B = \"mezery\" \r\n[DRUHY]\r\nC=4\r\n"
        "[prvni]\r\nA=5\r\nD=6\r\n[Druhy]\r\nE=7\r\n[Prázdný]\r\n";
    // D and E stand only in the repeated sections, so they count as missing, as does volny, which
    // precedes the first section.
    const struct {
        const char* section;
        const char* key;
        const char* value;  // nullptr: none
    } queries[] = {
        {"prvni", "a", "1"},  {"PRVNI", "b", "mezery"}, {"Prvni", "D", nullptr}, {"druhy", "C", "4"},
        {"Druhy", "E", nullptr}, {"", "volny", nullptr},  {"Prázdný", "x", nullptr}, {"Chybí", "A", nullptr},
    };
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "indexed" : "walked");
        const QString path = put(text, settled ? "stary.ini" : "novy.ini");
        if (settled) settle(path);
        IniFile ini(path);
        for (const auto& q : queries) {
            SCOPED_TRACE(std::string(q.section) + "/" + q.key);
            // No value in the text is "-", so getting it back proves that the default was used.
            EXPECT_EQ(ini.readString(QString::fromUtf8(q.section), QString::fromUtf8(q.key), "-"),
                      q.value ? QString::fromUtf8(q.value) : QStringLiteral("-"));
            EXPECT_EQ(ini.valueExists(QString::fromUtf8(q.section), QString::fromUtf8(q.key)), q.value != nullptr);
        }
        EXPECT_TRUE(ini.sectionExists("PRÁZDNÝ"));
        EXPECT_FALSE(ini.sectionExists("Chybí"));
        EXPECT_EQ(ini.sections(), (QStringList{"Prvni", "DRUHY", "Prázdný"}));
        EXPECT_EQ(ini.keys("prvni"), (QStringList{"A", "B"}));
        EXPECT_EQ(ini.sectionValues("druhy"), QStringList{"C=4"});
        EXPECT_TRUE(ini.keys("Prázdný").isEmpty());
    }
}
