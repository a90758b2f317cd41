// Starting programs and documents, waiting for them, error texts, file lists and the
// environment routines of RIdiro.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "DAerror.h"
#include "RIdiro.h"
#include "TestRoot.h"

using RIdiro::TRIDiro;

namespace {

struct Box {
    QString text;
    QString caption;
    int flags = 0;
};

// Answers every box with OK and keeps what it was shown.
class BoxHook {
  public:
    BoxHook() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            boxes.push_back({t, c, f});
            return RIdiro::IDOK;
        };
    }
    ~BoxHook() { RIdiro::DA_MessageBoxHook = nullptr; }
    std::vector<Box> boxes;
};

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    f.close();
    if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool waitForFile(const QString& path, int ms) {
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(path) && t.elapsed() < ms) QThread::msleep(10);
    return QFileInfo::exists(path);
}

// The desktop's opener of local files, as a test sees it.
class DocumentOpener : public QObject {
    Q_OBJECT
  public:
    QStringList opened;
  public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString path(const QString& name) const { return tmp.filePath(name); }
    QTemporaryDir tmp;
    BoxHook hook;
};

}  // namespace

TEST_F(ShellTest, WaitingForAProgramKeepsTheCallersEventLoopRunning) {
    // The program ends only when a timer of the caller's event loop has written its
    // file: it can fire only while the wait processes the events. Without them the
    // program gives up after a minute with exit code 1.
    writeFile(path(QStringLiteral("wait.sh")),
              "#!/bin/sh\ni=0\nwhile [ ! -f tick ]; do\n  i=$((i+1)); [ $i -gt 1200 ] && exit 1\n  sleep 0.05\ndone\n",
              true);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this] { writeFile(path(QStringLiteral("tick")), "x"); });
    timer.start(50);

    quint32 exitCode = 99;
    ASSERT_TRUE(TRIDiro::DA_ShellExecAndWait(QStringLiteral("wait.sh"), exitCode, QString(), QString(),
                                             RIdiro::SW_SHOWNORMAL, tmp.path()));
    EXPECT_EQ(exitCode, 0u) << "the caller's timer did not run during the wait";
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(hook.boxes.empty());
}

TEST_F(ShellTest, ExitCodeArgumentsAndWorkingFolderOfTheStartedProgram) {
    quint32 exitCode = 0;
    ASSERT_TRUE(
        TRIDiro::DA_ShellExecAndWait(QStringLiteral("/bin/sh"), exitCode, QStringLiteral("-c \"exit 7\"")));
    EXPECT_EQ(exitCode, 7u);
    ASSERT_TRUE(TRIDiro::DA_ShellExecAndWait(QStringLiteral("/bin/sh"), exitCode,
                                             QStringLiteral("-c \"kill -TERM $$\"")));
    EXPECT_EQ(exitCode, 128u + 15u);

    // A relative name is taken in the working folder; the parameters keep quoted blanks.
    writeFile(path(QStringLiteral("run.sh")), "#!/bin/sh\npwd > out.txt\necho \"$1|$2\" >> out.txt\nexit 3\n",
              true);
    ASSERT_TRUE(TRIDiro::DA_ShellExecAndWait(QStringLiteral("run.sh"), exitCode, QStringLiteral("\"a b\" c"),
                                             QString(), RIdiro::SW_SHOWNORMAL, tmp.path()));
    EXPECT_EQ(exitCode, 3u);
    EXPECT_EQ(readFile(path(QStringLiteral("out.txt"))), tmp.path().toUtf8() + "\na b|c\n");

    // The overload without exit code waits the same way.
    EXPECT_TRUE(TRIDiro::DA_ShellExecAndWait(QStringLiteral("/bin/sh"), QStringLiteral("-c \"touch waited\""),
                                             QString(), RIdiro::SW_SHOWNORMAL, tmp.path()));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("waited"))));
}

TEST_F(ShellTest, MissingProgramFailsWithoutMessage) {
    quint32 exitCode = 5;
    EXPECT_FALSE(TRIDiro::DA_ShellExecAndWait(path(QStringLiteral("no-such-program")), exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_FALSE(TRIDiro::DA_ShellExecAndWait(QStringLiteral("no-such-program-anywhere"), exitCode));
    // A program under a verb it does not have.
    EXPECT_FALSE(TRIDiro::DA_ShellExecAndWait(QStringLiteral("/bin/true"), exitCode, QString(),
                                              QStringLiteral("print")));
    EXPECT_TRUE(hook.boxes.empty());
}

TEST_F(ShellTest, FilesThatAreNotProgramsAreNeverRun) {
    // A script without the execute right, and an executable text without "#!" (files
    // on Windows discs are often all executable): documents, not programs. They go to
    // the desktop's opener, which answers at once here, and nothing else runs.
    writeFile(path(QStringLiteral("doc.sh")), "#!/bin/sh\ntouch ran1\n");
    writeFile(path(QStringLiteral("doc.txt")), "touch ran2\n", true);
    DocumentOpener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    quint32 exitCode = 0;
    TRIDiro::DA_ShellExecAndWait(QStringLiteral("doc.sh"), exitCode, QString(), QString(), 1, tmp.path());
    TRIDiro::DA_ShellExecAndWait(QStringLiteral("doc.txt"), exitCode, QString(), QString(), 1, tmp.path());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(opener.opened, QStringList({path(QStringLiteral("doc.sh")), path(QStringLiteral("doc.txt"))}));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ran1"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ran2"))));
}

TEST_F(ShellTest, ShellExecStartsAProgramWithoutWaiting) {
    // The program waits for the test's "go" (a minute at most) before it leaves its
    // flag: a start that waited for the program's end would return with the flag there.
    writeFile(path(QStringLiteral("bg.sh")),
              "#!/bin/sh\ni=0\nwhile [ ! -f go ] && [ $i -lt 1200 ]; do i=$((i+1)); sleep 0.05; done\ntouch \"$1\"\n",
              true);
    ASSERT_TRUE(TRIDiro::DA_ShellExec(0, QStringLiteral("open"), QStringLiteral("bg.sh"),
                                      QStringLiteral("done.flag"), tmp.path(), RIdiro::SW_SHOWNORMAL));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("done.flag"))));
    writeFile(path(QStringLiteral("go")), "x");
    EXPECT_TRUE(waitForFile(path(QStringLiteral("done.flag")), 60000));
    EXPECT_TRUE(hook.boxes.empty());
}

TEST_F(ShellTest, ShellExecFailureShowsTheTextOfTheShellAnswer) {
    struct Case {
        QString operation;
        QString file;
        QString expected;
    };
    writeFile(path(QStringLiteral("note.txt")), "x");
    const Case cases[] = {
        {QString(), QStringLiteral("missing.txt"), QStringLiteral("Soubor nebyl nalezen.")},
        {QString(), QStringLiteral("nofolder/missing.txt"), QStringLiteral("Cesta nebyla nalezena.")},
        {QStringLiteral("print"), QStringLiteral("note.txt"),
         QStringLiteral("S příponou tohoto souboru není asociovaný žádný program.")},
    };
    for (const Case& c : cases) {
        hook.boxes.clear();
        EXPECT_FALSE(
            TRIDiro::DA_ShellExec(0, c.operation, c.file, QString(), tmp.path(), RIdiro::SW_SHOWNORMAL));
        ASSERT_EQ(hook.boxes.size(), 1u) << c.file.toStdString();
        EXPECT_EQ(hook.boxes[0].text, c.expected);
        EXPECT_EQ(hook.boxes[0].caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(hook.boxes[0].flags, 0x30);
    }
}

TEST_F(ShellTest, SystemErrorTexts) {
    EXPECT_EQ(RIdiro::DA_GetSystemErrorText(2, QString(), QStringLiteral("Chyba.")),
              QStringLiteral("Chyba.\r\nSoubor nebyl nalezen."));
    EXPECT_EQ(RIdiro::DA_GetSystemErrorText(32, QString()),
              QStringLiteral("Zadaná knihovna DLL nebyla nalezena."));
    EXPECT_EQ(RIdiro::DA_GetSystemErrorText(5, QStringLiteral("/data/db/x.idb"), QString(), false),
              QStringLiteral("Není povolen zápis do složky '/data/db/'."));
    const QString withContact =
        RIdiro::DA_GetSystemErrorText(5, QStringLiteral("/data/db/x.idb"), QString(), true);
    EXPECT_TRUE(withContact.startsWith(QStringLiteral("Není povolen zápis do složky '/data/db/'.\r\n\r\n")));
    EXPECT_TRUE(withContact.endsWith(QStringLiteral("technické podpory společnosti TOLMARK.")));
    // Any other number: the system's own text; prefix and text trimmed as a whole.
    EXPECT_EQ(RIdiro::DA_GetSystemErrorText(EDQUOT, QString(), QStringLiteral("  Chyba. ")),
              QStringLiteral("Chyba. \r\n") + QString::fromLocal8Bit(strerror(EDQUOT)));
    EXPECT_TRUE(hook.boxes.empty());

    // Shown only when asked for.
    RIdiro::DA_GetSystemErrorText(3, QString(), QString(), false, true);
    ASSERT_EQ(hook.boxes.size(), 1u);
    EXPECT_EQ(hook.boxes[0].text, QStringLiteral("Cesta nebyla nalezena."));

    // errno values: the table where it means the same, otherwise the system's text
    // (ENOSPC is 28, which in the table is a DDE time-out).
    EXPECT_EQ(RIdiro::DA_GetErrnoText(ENOENT), QStringLiteral("Soubor nebyl nalezen."));
    EXPECT_EQ(RIdiro::DA_GetErrnoText(EACCES, QStringLiteral("/r/o/f")),
              QStringLiteral("Není povolen zápis do složky '/r/o/'."));
    EXPECT_EQ(RIdiro::DA_GetErrnoText(ENOSPC), QString::fromLocal8Bit(strerror(ENOSPC)));
}

TEST_F(ShellTest, TemporaryFolderHasATrailingSlashAndIsEmptyWhenMissing) {
    nerta::testing::EnvGuard env("TMPDIR", tmp.path().toUtf8());
    EXPECT_EQ(RIdiro::DA_GetTempDir(), tmp.path() + QLatin1Char('/'));
    env.set("TMPDIR", path(QStringLiteral("missing")).toUtf8());
    EXPECT_EQ(RIdiro::DA_GetTempDir(), QString());
}

TEST(Environment, NamesAreUpperCaseAndTheComputerNameShort) {
    const QString user = RIdiro::DA_GetWindowsUserName();
    EXPECT_FALSE(user.isEmpty());
    EXPECT_EQ(user, user.toUpper());
    const QString computer = RIdiro::DA_GetComputerName();
    EXPECT_FALSE(computer.isEmpty());
    EXPECT_LE(computer.size(), 15);
    EXPECT_EQ(computer, computer.toUpper());
    EXPECT_FALSE(computer.contains(QLatin1Char('.')));
    EXPECT_FALSE(RIdiro::DA_GetCommonAppDataDir().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(RIdiro::DA_GetCommonAppDataDir()).isDir());
}

// --- file lists ------------------------------------------------------------------

namespace {

class FileListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + QLatin1Char('/');
        for (const char* d : {"sub", "sub/deep", "other", "other/Sub"}) ASSERT_TRUE(QDir().mkpath(root + d));
        writeFile(root + "a.txt", "aaa");
        writeFile(root + "B.TXT", "");
        writeFile(root + "ro.txt", "r");
        QFile::setPermissions(root + "ro.txt", QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        writeFile(root + ".hid.txt", "h");
        writeFile(root + "c.log", "l");
        writeFile(root + "sub/c.txt", "c");
        writeFile(root + "sub/deep/d.txt", "d");
        writeFile(root + "other/Sub/e.txt", "e");
    }

    QStringList list(const QString& mask, int attr, RIdiro::TDAAttributeMatch match,
                     RIdiro::TDAFileListOptions options = {}, const QString& folderMask = QString(),
                     const RIdiro::TDAFileMatchFunc& func = {}) {
        QStringList files;
        EXPECT_TRUE(TRIDiro::DA_AdvBuildFileList(root + mask, attr, files, match, options, folderMask, func));
        files.sort();
        return files;
    }

    QTemporaryDir tmp;
    QString root;
};

}  // namespace

TEST_F(FileListTest, AttributeMatches) {
    using namespace RIdiro;
    // Exactly "archive": plain files only, not read-only or hidden ones, not folders;
    // the mask ignores letter case.
    EXPECT_EQ(list(QStringLiteral("*.txt"), faArchive, amExact), (QStringList{"B.TXT", "a.txt"}));
    // Every kind of entry.
    EXPECT_EQ(list(QStringLiteral("*.*"), 0, amAny),
              (QStringList{".hid.txt", "B.TXT", "a.txt", "c.log", "other", "ro.txt", "sub"}));
    EXPECT_EQ(list(QStringLiteral("*"), faDirectory, amSubSetOf), (QStringList{"other", "sub"}));
    EXPECT_EQ(list(QStringLiteral("*.txt"), faReadOnly, amSubSetOf), (QStringList{"ro.txt"}));
    // Entries whose attributes all lie in the given set; folders and hidden entries
    // are not searched for.
    EXPECT_EQ(list(QStringLiteral("*"), faArchive | faReadOnly, amSuperSetOf),
              (QStringList{"B.TXT", "a.txt", "c.log", "ro.txt"}));
    EXPECT_EQ(list(QStringLiteral("?.txt"), 0, amAny), (QStringList{"B.TXT", "a.txt"}));
    // Custom: the callback decides, with the attribute given by the caller.
    const auto nonEmpty = [](int attr, const TSearchRec& f) {
        return attr == 7 && f.Size > 0 && f.Attr == faArchive;
    };
    EXPECT_EQ(list(QStringLiteral("*"), 7, amCustom, {}, QString(), nonEmpty),
              (QStringList{"a.txt", "c.log"}));
    EXPECT_TRUE(list(QStringLiteral("*"), 7, amCustom).isEmpty());
}

TEST_F(FileListTest, RecursiveMaskedSubfoldersAndFullNames) {
    using namespace RIdiro;
    EXPECT_EQ(list(QStringLiteral("*.txt"), faArchive, amExact, flRecursive),
              (QStringList{"B.TXT", "a.txt", "c.txt", "d.txt", "e.txt"}));
    // Only folders whose whole path ends with "sub/" in that letter case.
    EXPECT_EQ(list(QStringLiteral("*.txt"), 0, amAny, flRecursive | flMaskedSubfolders | flFullNames,
                   QStringLiteral("*sub/")),
              (QStringList{root + "sub/c.txt"}));
    EXPECT_EQ(
        list(QStringLiteral("*.txt"), 0, amAny, flRecursive | flMaskedSubfolders, QStringLiteral("*/?ub/")),
        (QStringList{"c.txt", "e.txt"}));

    QStringList files{QStringLiteral("kept")};
    ASSERT_TRUE(TRIDiro::DA_AdvBuildFileList(root + "*.log", 0, files, amAny, flFullNames));
    EXPECT_EQ(files, (QStringList{"kept", root + "c.log"}));

    try {
        TRIDiro::DA_AdvBuildFileList(root + "*", 0, files, amAny, flMaskedSubfolders, QString());
        FAIL() << "an empty folder mask must raise";
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Hledaný text nesmí být prázdný!"));
    }
}

// A second copy of the same program for the same user ends at once with exit code 0.
TEST(SingleInstance, SecondCopyEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child is a second process of this test program while this one runs.
    EXPECT_EXIT(
        {
            TRIDiro::DA_CheckSingleInstance();
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

#include "shell_test.moc"
