// Saving files, creating folders, copying, write tests, deleting by mask and file
// names taken from data.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "Cp1250.h"
#include "RIdiro.h"

using RIdiro::TDiscAccess;

namespace {

// One message the library wanted to show, recorded in place of a real box.
struct Box {
    QString text;
    QString caption;
};

// Gives each test its own temporary folder and collects the messages in order. Tests that expect a
// message clear the list first if an earlier step may have filled it.
class DiscTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Ends with a slash, so tests build paths by plain joining, as in root + "a.log".
        root = tmp.path() + QLatin1Char('/');
        // The hook captures this fixture object, so TearDown() has to remove it before the object
        // goes away. Answering IDOK lets the calling code go on without a user.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            boxes.push_back({t, c});
            return RIdiro::IDOK;
        };
    }
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }

    // An unreadable file and an empty one both give an empty array, so an expected empty content
    // needs a check of existence and size instead.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces any earlier content. A failed assertion here leaves only this helper, not the test
    // that called it; the test is still marked as failed.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir tmp;
    QString root;
    std::vector<Box> boxes;
};

// Tail of the folder-refused text when the advice is asked for. It begins with two line breaks,
// which leave one blank line after the first sentence.
const QString kContact = QStringLiteral(
    "\r\n\r\nProgram nebude fungovat korektně. Pro nápravu kontaktuje svého správce sítě, případně se "
    "obraťte na "
    "oddělení technické podpory společnosti TOLMARK.");

class FakeFilter : public RIdiro::IDAReportExportFilter {
  public:
    QString FileName() const override { return name; }
    void SetFileName(const QString& n) override { name = n; }
    QString name;
};

// Stands in for a report: writes fixed bytes to the file named by the filter, which shows that the
// name was set before the export began.
class FakeReport : public RIdiro::IDAReport {
  public:
    void Export(RIdiro::IDAReportExportFilter& filter) override {
        existedBefore = QFileInfo::exists(filter.FileName());
        QFile f(filter.FileName());
        if (f.open(QIODevice::WriteOnly)) f.write("%PDF-report");
    }
    // Starts as true so that the check for false also fails when Export() was not called.
    bool existedBefore = true;
};

// Writes the file itself and remembers the path it was given.
class FakeDocument : public RIdiro::IDASaveAs {
  public:
    void SaveAs(const QString& file) override {
        savedAs = file;
        QFile f(file);
        if (f.open(QIODevice::WriteOnly)) f.write("sheet");
    }
    QString savedAs;
};

}  // namespace

TEST_F(DiscTest, FolderRefusedTexts) {
    EXPECT_EQ(TDiscAccess::p_GetFolderAccessDeniedMsg(QStringLiteral("/data/x/file.txt"), false),
              QStringLiteral("Není povolen zápis do složky '/data/x/'."));
    EXPECT_EQ(TDiscAccess::p_GetFolderAccessDeniedMsg(QStringLiteral("/data/x/file.txt"), true),
              QStringLiteral("Není povolen zápis do složky '/data/x/'.") + kContact);
    // The folder is the part up to and including the last slash, so a bare file name gives an
    // empty folder, not the current one.
    EXPECT_EQ(TDiscAccess::p_GetFolderAccessDeniedMsg(QStringLiteral("file.txt"), false),
              QStringLiteral("Není povolen zápis do složky ''."));
}

TEST_F(DiscTest, TextListIsWrittenInWindows1250WithCrLf) {
    const QString file = root + "seznam.txt";
    // The old content is longer than the new, so a save that did not truncate the file would leave
    // a tail behind.
    write(file, "older and longer content than the new one");
    ASSERT_TRUE(RIdiro::DA_SaveStringsToFile(
        file, {QStringLiteral("Žluťoučký kůň"), QString(), QStringLiteral("é")}));
    // Each item ends with CR LF, the last one too, and the empty item becomes an empty line.
    EXPECT_EQ(read(file), cp1250::encode(QStringLiteral("Žluťoučký kůň\r\n\r\né\r\n")));
    EXPECT_TRUE(boxes.empty());

    ASSERT_TRUE(RIdiro::DA_SaveStringsToFile(root + "empty.txt", {}));
    EXPECT_TRUE(QFileInfo::exists(root + "empty.txt"));
    // No items give an existing file of zero bytes, without a lone line break, and that counts as
    // success.
    EXPECT_EQ(QFileInfo(root + "empty.txt").size(), 0);
}

TEST_F(DiscTest, BlankFileNameIsReportedWithTheNameInTheFirstLine) {
    EXPECT_FALSE(RIdiro::DA_SaveStringsToFile(QStringLiteral("   "), {QStringLiteral("x")}));
    ASSERT_EQ(boxes.size(), 1u);
    // The name is quoted untrimmed: five blanks stand before the verb, one from the text, three
    // from the name and one more from the text.
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Při zápisu do souboru     došlo k chybě!\r\nNázev souboru není zadán."));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Upozornění"));

    boxes.clear();
    // The caller's own text replaces the whole first line, and the reason still follows on the
    // second.
    EXPECT_FALSE(RIdiro::DA_SaveStringsToFile(QString(), {}, QStringLiteral("Log se nepodařilo uložit.")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Log se nepodařilo uložit.\r\nNázev souboru není zadán."));
}

TEST_F(DiscTest, FileThatCannotBeCreatedShowsTheFolderRefusedText) {
    // Two folder levels are missing. Saving does not create them, and here the folder-refused text
    // wins over the text given by the caller.
    const QString file = root + "missing/sub/file.txt";
    EXPECT_FALSE(RIdiro::DA_SaveStringsToFile(file, {QStringLiteral("x")}, QStringLiteral("ignored here")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Není povolen zápis do složky '%1'.").arg(root + "missing/sub/") + kContact);
}

TEST_F(DiscTest, UnsupportedObjectWritesNothing) {
    const QString file = root + "obj.bin";
    QObject other;
    // The cast picks the constructor for a plain QObject, a kind that cannot be saved. Nothing is
    // written, and the error is noticed because no file exists afterwards. The message has the
    // file name without its folder.
    EXPECT_FALSE(TDiscAccess::p_SaveToFile(file, RIdiro::TDASaveObject(static_cast<const QObject*>(&other))));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].text,
        QStringLiteral("Při zápisu do souboru obj.bin došlo k chybě!\r\nVýsledný soubor nebyl nalezen."));

    // An existing file counts as the result and stays as it was.
    boxes.clear();
    write(file, "kept");
    EXPECT_TRUE(TDiscAccess::p_SaveToFile(file, RIdiro::TDASaveObject(static_cast<const QObject*>(&other))));
    EXPECT_EQ(read(file), QByteArray("kept"));
    EXPECT_TRUE(boxes.empty());

    // Nothing given at all.
    EXPECT_FALSE(TDiscAccess::p_SaveToFile(root + "none.bin"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].text,
        QStringLiteral("Při zápisu do souboru none.bin došlo k chybě!\r\nNení zadán objekt k uložení."));
}

// Saves the same document in two ways for each encoding and expects identical bytes, then reads
// them back through the parser.
TEST_F(DiscTest, XmlDocumentKeepsTheEncodingOfItsDeclaration) {
    for (const char* encoding : {"windows-1250", "UTF-8"}) {
        QDomDocument doc;
        ASSERT_TRUE(
            doc.setContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><a>Příliš žluťoučký</a>")
                               .arg(QLatin1String(encoding))));
        const QString file = root + encoding + ".xml";
        // Once as the object, once as the DOM document interface.
        ASSERT_TRUE(
            TDiscAccess::p_SaveToFile(file, RIdiro::TDASaveObject(static_cast<const QDomDocument*>(&doc))));
        const QByteArray viaObject = read(file);
        // Removed so that the second save has to produce the file itself; a file left from the
        // first would count as its result.
        QFile::remove(file);
        ASSERT_TRUE(TDiscAccess::p_SaveToFile(file, {}, &doc));
        EXPECT_EQ(read(file), viaObject);
        // The accented letters take one byte each in windows-1250 and two in UTF-8, so finding
        // these exact bytes tells which encoding was written, whatever the declaration says.
        const QByteArray expected = QByteArray(encoding) == "UTF-8"
                                        ? QStringLiteral("Příliš žluťoučký").toUtf8()
                                        : cp1250::encode(QStringLiteral("Příliš žluťoučký"));
        EXPECT_TRUE(viaObject.contains(expected)) << encoding;
        QDomDocument back;
        // Parsing from raw bytes works only if the declaration matches the bytes that follow it.
        EXPECT_TRUE(back.setContent(viaObject));
        EXPECT_EQ(back.documentElement().text(), QStringLiteral("Příliš žluťoučký"));
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DiscTest, ReportIsExportedThroughItsFilterAfterTheOldFileIsDeleted) {
    const QString file = root + "sestava.pdf";
    write(file, "old");
    FakeReport report;
    FakeFilter filter;
    ASSERT_TRUE(RIdiro::DA_SaveReportToFile(file, &report, &filter));
    EXPECT_EQ(filter.name, file);
    // The old file was gone when the export ran, so its content cannot be taken for a new report.
    EXPECT_FALSE(report.existedBefore);
    EXPECT_EQ(read(file), QByteArray("%PDF-report"));

    // A report without a filter is refused with a message. Only the first line is compared, which
    // leaves the wording of the reason free.
    EXPECT_FALSE(RIdiro::DA_SaveReportToFile(root + "x.pdf", &report, nullptr));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Při zápisu do souboru x.pdf došlo k chybě!\r\n")));
}

TEST_F(DiscTest, DocumentObjectSavesItself) {
    FakeDocument doc;
    const QString file = root + "tabulka.xls";
    ASSERT_TRUE(TDiscAccess::p_SaveToFile(file, {}, nullptr, &doc));
    // The document gets the full path unchanged, and the saving code writes nothing of its own
    // over the result.
    EXPECT_EQ(doc.savedAs, file);
    EXPECT_EQ(read(file), QByteArray("sheet"));
}

TEST_F(DiscTest, QrCodePicture) {
    const QString file = root + "qr.png";
    // "Hello" fits into the smallest symbol (21 modules) at every level.
    ASSERT_TRUE(TDiscAccess::p_SaveToFile(file, {}, nullptr, nullptr, QString(), true,
                                          QStringLiteral("Hello"), 2, 3, RIdiro::QualityHigh));
    QImage image(file, "PNG");
    ASSERT_FALSE(image.isNull());
    // 21 modules plus a margin of 2 on both sides make 25, and at 3 pixels per module that is 75
    // pixels.
    EXPECT_EQ(image.width(), (21 + 2 * 2) * 3);
    EXPECT_EQ(image.height(), image.width());
    // Light margin, then the dark corner of the upper-left finder pattern.
    EXPECT_EQ(qGray(image.pixel(0, 0)), 255);
    // The margin covers pixels 0 to 5, so (5, 5) is its last light pixel on the diagonal and (6,
    // 6) the first dark one of the symbol.
    EXPECT_EQ(qGray(image.pixel(2 * 3 - 1, 2 * 3 - 1)), 255);
    EXPECT_EQ(qGray(image.pixel(2 * 3, 2 * 3)), 0);
    // Longer text: a larger symbol.
    ASSERT_TRUE(TDiscAccess::p_SaveToFile(file, {}, nullptr, nullptr, QString(), true,
                                          QString(100, QLatin1Char('x')), 0, 1, RIdiro::QualityLow));
    // With no margin and one pixel per module the width equals the module count: 17 + 4 * 5 = 37.
    EXPECT_EQ(QImage(file, "PNG").width(), 37);  // version 5 (version 4 holds 78 bytes at L)
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DiscTest, DirCreate) {
    // Surrounding blanks and the slash at the end are dropped, and missing parent folders are
    // created along the way.
    EXPECT_TRUE(RIdiro::DA_DirCreate(QStringLiteral("  ") + root + "a/b/c/  ", QString(), true));
    EXPECT_TRUE(QFileInfo(root + "a/b/c").isDir());
    EXPECT_TRUE(RIdiro::DA_DirCreate(root + "a/b/c", QString(), true));  // already there
    // A blank path fails without a box, even though showing was asked for and a text was given.
    EXPECT_FALSE(RIdiro::DA_DirCreate(QStringLiteral("   "), QStringLiteral("x"), true));
    EXPECT_TRUE(boxes.empty());

    // Through a file: fails, shown only when asked for.
    write(root + "file", "x");
    EXPECT_FALSE(RIdiro::DA_DirCreate(root + "file/sub", QStringLiteral("Složku nelze vytvořit."), false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(RIdiro::DA_DirCreate(root + "file/sub", QStringLiteral("Složku nelze vytvořit."), true));
    ASSERT_EQ(boxes.size(), 1u);
    // The caller's text comes first, then the reason on its own line.
    EXPECT_EQ(boxes[0].text, QStringLiteral("Složku nelze vytvořit.\r\nCesta nebyla nalezena."));

    // A network path counts as present and creates nothing here.
    boxes.clear();
    const QString before = QDir::currentPath();
    // Makes the test folder current, so that a folder created by mistake from the network name
    // would turn up in the count below. The old folder is put back afterwards, because the current
    // folder belongs to the whole process.
    QDir::setCurrent(root);
    EXPECT_TRUE(RIdiro::DA_DirCreate(QStringLiteral("\\\\server\\share\\x"), QString(), true));
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);  // a, file
    QDir::setCurrent(before);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DiscTest, CopyFile) {
    const QString src = root + "src.dat";
    write(src, "payload");
    // The execute right is one that a newly created file would not normally have, so finding it on
    // the copy shows that the rights were carried over.
    QFile::setPermissions(src, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile srcFile(src);
    // The file has to be open for its time to be set.
    ASSERT_TRUE(srcFile.open(QIODevice::ReadWrite));
    // Three days back, so a copy stamped with the present time could not pass the comparison,
    // which allows a difference of one second.
    const QDateTime stamp = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(srcFile.setFileTime(stamp, QFileDevice::FileModificationTime));
    srcFile.close();

    const QString dst = root + "dst.dat";
    ASSERT_TRUE(TDiscAccess::p_CopyFile(src, dst, true));
    EXPECT_EQ(read(dst), QByteArray("payload"));
    // The mask 0x0700 keeps the read, write and execute bits of the current user and leaves the
    // other groups of bits out.
    EXPECT_EQ(QFileInfo(dst).permissions() & 0x0700, QFileInfo(src).permissions() & 0x0700);
    EXPECT_LE(std::abs(QFileInfo(dst).lastModified().secsTo(stamp)), 1);

    // Refused over an existing file: the default text, then the system's text.
    write(dst, "other");
    // The third argument true refuses to replace an existing target, which has to keep its
    // content.
    EXPECT_FALSE(TDiscAccess::p_CopyFile(src, dst, true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Chyba při kopírování souboru. Cílový soubor nemohl být vytvořen.\r\n(") + dst +
                  QStringLiteral(")\r\n") + QString::fromLocal8Bit(strerror(EEXIST)));
    EXPECT_EQ(read(dst), QByteArray("other"));
    // Overwriting allowed.
    ASSERT_TRUE(TDiscAccess::p_CopyFile(src, dst, false));
    EXPECT_EQ(read(dst), QByteArray("payload"));

    // Silent failure, own text, missing source, and the file onto itself.
    boxes.clear();
    // The last argument true suppresses the box; the return value still tells of the failure.
    EXPECT_FALSE(TDiscAccess::p_CopyFile(root + "none", dst, false, QString(), true));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(TDiscAccess::p_CopyFile(root + "none", dst, false, QStringLiteral("Kopie selhala.")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Kopie selhala.\r\nSoubor nebyl nalezen."));
    // Allowed overwriting must not let a file be copied onto itself, since opening the target
    // would empty the source before it was read.
    EXPECT_FALSE(TDiscAccess::p_CopyFile(src, src, false, QString(), true));
    EXPECT_EQ(read(src), QByteArray("payload"));
    // Into a folder that cannot be written: the folder-refused text.
    boxes.clear();
    EXPECT_FALSE(TDiscAccess::p_CopyFile(src, QStringLiteral("/proc/nerta-test.dat"), false));
    ASSERT_EQ(boxes.size(), 1u);
    // Which error the system gives for a new file in /proc can differ, so either text is accepted.
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Soubor nebyl nalezen.")) ||
                boxes[0].text.contains(QStringLiteral("Není povolen zápis do složky '/proc/'.")))
        << boxes[0].text.toStdString();
}

TEST_F(DiscTest, WriteTestUsesTheFolderPartAndLeavesNothingBehind) {
    ASSERT_TRUE(QDir().mkpath(root + "sub"));
    // Without a trailing slash the parent folder is tested.
    EXPECT_TRUE(TDiscAccess::p_TestPristupu(root + "sub"));
    // The test file is written to the folder and removed again, so neither the parent nor the
    // subfolder may contain it.
    EXPECT_FALSE(QFileInfo::exists(root + "test.txt"));
    EXPECT_FALSE(QFileInfo::exists(root + "sub/test.txt"));
    EXPECT_TRUE(TDiscAccess::p_TestPristupu(root + "sub/"));
    EXPECT_TRUE(boxes.empty());

    // The folder part is missing/, which does not exist; the test reports it and does not create
    // it.
    EXPECT_FALSE(TDiscAccess::p_TestPristupu(root + "missing/x"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Není povolen zápis do složky '%1'.").arg(root + "missing/") + kContact);
}

// The function changes its argument: it adds a missing slash at the end even when the folder does
// not exist, but leaves an empty path empty. A network path with a server and share counts as
// present without being there, while two backslashes alone do not.
TEST_F(DiscTest, DirCheckSlash) {
    struct Case {
        QString path;
        bool result;
        QString after;
    };
    const QString folder = tmp.path();
    const Case cases[] = {
        {QString(), false, QString()},
        {folder, true, folder + "/"},
        {folder + "/", true, folder + "/"},
        {folder + "/missing", false, folder + "/missing/"},
        {QStringLiteral("\\\\srv\\share"), true, QStringLiteral("\\\\srv\\share/")},
        {QStringLiteral("\\\\"), false, QStringLiteral("\\\\/")},
    };
    for (const Case& c : cases) {
        // Works on a copy because the call changes it, while the original is still needed for the
        // failure text.
        QString p = c.path;
        EXPECT_EQ(RIdiro::DA_DirCheckSlash(p), c.result) << c.path.toStdString();
        EXPECT_EQ(p, c.after);
    }
}

TEST_F(DiscTest, DeleteFilesByMask) {
    ASSERT_TRUE(QDir().mkpath(root + "keep.log"));  // a folder matching the mask stays
    for (const char* name : {"a.log", "B.LOG", "c.txt", "ro.log"}) write(root + name, "x");
    QFile::setPermissions(root + "ro.log", QFileDevice::ReadOwner);
    // The mask ignores letter case, so B.LOG goes as well, and so does the read-only ro.log. The
    // folder keep.log matches but is passed over and does not turn the result into a failure.
    EXPECT_TRUE(RIdiro::DA_DeleteFiles(tmp.path(), QStringLiteral("*.log"), true));
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"c.txt", "keep.log"}));

    EXPECT_FALSE(RIdiro::DA_DeleteFiles(root + "missing", QStringLiteral("*"), false));
    EXPECT_TRUE(QFileInfo::exists(root + "c.txt"));
    // An empty folder name fails, as a missing folder does, and neither shows a box.
    EXPECT_FALSE(RIdiro::DA_DeleteFiles(QString(), QStringLiteral("*"), false));
    EXPECT_TRUE(boxes.empty());
}

TEST(FileNames, InvalidCharactersAreReplaced) {
    // Each refused character, the tab included, is replaced by one underscore, so the length stays
    // the same. Blanks, dots and accented letters are kept.
    EXPECT_EQ(RIdiro::DA_ReplaceInvalidFileChars(QStringLiteral("Hlášení 2024: co? a/b\\c|d<e>f*g\"h\ti.xml"),
                                                 QLatin1Char('_')),
              QStringLiteral("Hlášení 2024_ co_ a_b_c_d_e_f_g_h_i.xml"));
    EXPECT_EQ(RIdiro::DA_ReplaceInvalidFileChars(QStringLiteral("abc 123.txt"), QLatin1Char('_')),
              QStringLiteral("abc 123.txt"));
    EXPECT_EQ(RIdiro::DA_ReplaceInvalidFileChars(QString(), QLatin1Char('_')), QString());
}

// Slash and backslash both separate components here, whatever the platform, and the part after the
// last one is kept. If that part is empty, "." or "..", the result is empty, while "..file" is an
// ordinary name.
TEST(FileNames, NameFromDataIsReducedToItsLastComponent) {
    struct Case {
        QString name;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("priloha.pdf"), QStringLiteral("priloha.pdf")},
        {QStringLiteral("a/b/c.txt"), QStringLiteral("c.txt")},
        {QStringLiteral("..\\..\\etc\\passwd"), QStringLiteral("passwd")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral("x\\y/z.xml"), QStringLiteral("z.xml")},
        {QStringLiteral("/abs/name"), QStringLiteral("name")},
        {QStringLiteral("..file"), QStringLiteral("..file")},
        {QStringLiteral("."), QString()},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("dir/.."), QString()},
        {QStringLiteral("dir\\."), QString()},
        {QStringLiteral("dir/"), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RIdiro::DA_DataFileName(c.name), c.expected) << c.name.toStdString();

    // The folder gets a slash only if it lacks one, and the name is reduced first, so the result
    // stays directly inside the folder.
    EXPECT_EQ(RIdiro::DA_DataFilePath(QStringLiteral("/tmp/x"), QStringLiteral("../../evil.sh")),
              QStringLiteral("/tmp/x/evil.sh"));
    EXPECT_EQ(RIdiro::DA_DataFilePath(QStringLiteral("/tmp/x/"), QStringLiteral("a.txt")),
              QStringLiteral("/tmp/x/a.txt"));
    // A name that reduces to nothing gives an empty path, not the folder itself, so callers can
    // tell that there is no file to write.
    EXPECT_EQ(RIdiro::DA_DataFilePath(QStringLiteral("/tmp/x/"), QStringLiteral("..")), QString());
}
