// Held work folders: one of its own for each run, kept while a program holds it, the
// others cleared (also those of before the locks), links removed as links.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "ZOZore.h"

namespace {

void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

int mode(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

TEST(HeldFolders, EveryRunGetsAFolderOfItsOwnThatStaysWhileItIsHeld) {
    QTemporaryDir root;
    const QString parent = root.path() + QStringLiteral("/DSview/");
    ASSERT_TRUE(QDir().mkpath(parent));
    const QString stamp = QStringLiteral("2026_12_18_101010");
    const QString first = TZOZore::NewHeldFolder(parent, stamp);
    const QString second = TZOZore::NewHeldFolder(parent, stamp);
    EXPECT_EQ(first, parent + stamp + QStringLiteral("_1/"));
    EXPECT_EQ(second, parent + stamp + QStringLiteral("_2/")) << "two runs in one second";
    EXPECT_EQ(mode(first), 0700);
    EXPECT_EQ(mode(parent + QStringLiteral(".") + stamp + QStringLiteral("_1.lock")), 0600);
    write(first + QStringLiteral("prvni.pdf"), "1");

    // Another program's folder, held by its lock.
    const QString cizi = parent + QStringLiteral("cizi_1");
    ASSERT_TRUE(QDir().mkpath(cizi));
    const int fd = ::open(QFile::encodeName(parent + QStringLiteral(".cizi_1.lock")).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    // Left by programs that ended: a folder of before the locks, one with a lock file no
    // one holds, a lock file alone, a link (its target stays), a plain file.
    ASSERT_TRUE(QDir().mkpath(parent + QStringLiteral("2025_01_01_120000")));
    write(parent + QStringLiteral("2025_01_01_120000/stary.pdf"), "x");
    ASSERT_TRUE(QDir().mkpath(parent + QStringLiteral("konec_1")));
    write(parent + QStringLiteral(".konec_1.lock"), "");
    write(parent + QStringLiteral(".sirotek_1.lock"), "");
    QTemporaryDir elsewhere;
    write(elsewhere.path() + QStringLiteral("/cenny.txt"), "data");
    ASSERT_TRUE(QFile::link(elsewhere.path(), parent + QStringLiteral("odkaz")));
    write(parent + QStringLiteral("soubor.txt"), "x");

    EXPECT_EQ(TZOZore::ClearUnheldFolders(parent), 4);
    EXPECT_TRUE(QFileInfo::exists(first + QStringLiteral("prvni.pdf")));
    EXPECT_TRUE(QFileInfo(second).isDir());
    EXPECT_TRUE(QFileInfo(cizi).isDir());
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral(".") + stamp + QStringLiteral("_1.lock"),
                           QStringLiteral(".") + stamp + QStringLiteral("_2.lock"), QStringLiteral(".cizi_1.lock"),
                           stamp + QStringLiteral("_1"), stamp + QStringLiteral("_2"), QStringLiteral("cizi_1")}));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + QStringLiteral("/cenny.txt")));

    // Once the other program ends, its folder goes too.
    ::close(fd);
    EXPECT_EQ(TZOZore::ClearUnheldFolders(parent), 1);
    EXPECT_FALSE(QFileInfo::exists(cizi));
    EXPECT_TRUE(QFileInfo::exists(first + QStringLiteral("prvni.pdf")));
}

TEST(HeldFolders, AParentThatIsNoFolderOfOursIsLeftAlone) {
    QTemporaryDir root, elsewhere;
    write(elsewhere.path() + QStringLiteral("/cenny.txt"), "data");
    const QString link = root.path() + QStringLiteral("/DSview");
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    EXPECT_EQ(TZOZore::ClearUnheldFolders(link), 0);
    EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + QStringLiteral("/cenny.txt")));
    QString why;
    EXPECT_EQ(TZOZore::NewHeldFolder(root.path() + QStringLiteral("/neni"), QStringLiteral("x"), &why), QString());
    EXPECT_FALSE(why.isEmpty());
}

}  // namespace

// --- releasing a held folder -------------------------------------------------------

namespace {

int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size());
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Runs the event loop until pDone or a generous deadline.
bool waitFor(const std::function<bool()>& pDone) {
    QElapsedTimer t;
    t.start();
    while (!pDone()) {
        if (t.elapsed() > 60000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The settings of the release, restored after a test.
struct ReleaseSettings {
    int check = TZOZore::HeldCheckMs, start = TZOZore::HeldViewerStartMs;
    bool (*inUse)(const QString&) = TZOZore::FolderInUse;
    ~ReleaseSettings() {
        TZOZore::HeldCheckMs = check;
        TZOZore::HeldViewerStartMs = start;
        TZOZore::FolderInUse = inUse;
    }
};

int g_looks = 0;
bool countedLook(const QString& pFolder) {
    ++g_looks;
    return TZOZore::FolderInUseByOthers(pFolder);
}

}  // namespace

// A shown report's folder and its lock go when it is released: many shows leave no
// descriptor open and no folder behind (before, each kept its lock open until the
// program ended, and "Too many open files" came after about a thousand).
TEST(HeldFolders, ManyShowsAndClosesLeaveNoDescriptorsAndNoFolders) {
    QTemporaryDir root;
    const QString parent = root.path() + QStringLiteral("/DSview/");
    ASSERT_TRUE(QDir().mkpath(parent));
    const int before = openDescriptors();
    const int heldBefore = TZOZore::HeldFolderCount();
    for (int i = 0; i < 1100; ++i) {
        const QString folder = TZOZore::NewHeldFolder(parent, QStringLiteral("2026_12_19_101010"));
        ASSERT_FALSE(folder.isEmpty()) << "show " << i;
        write(folder + QStringLiteral("hlaseni.pdf"), QByteArray(1024, 'x'));
        TZOZore::ReleaseHeldFolder(folder);
    }
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(TZOZore::HeldFolderCount(), heldBefore);
    EXPECT_EQ(entriesOf(parent), QStringList());
    // A folder that is not held is left alone.
    ASSERT_TRUE(QDir().mkpath(parent + QStringLiteral("cizi_1")));
    TZOZore::ReleaseHeldFolder(parent + QStringLiteral("cizi_1"));
    EXPECT_TRUE(QFileInfo::exists(parent + QStringLiteral("cizi_1")));
}

// Released when its viewer has closed it: a real process that holds a file of it open
// keeps it; when that process ends, the folder, its lock file and its descriptor go.
TEST(HeldFolders, TheFolderGoesWhenItsViewerClosesIt) {
    ReleaseSettings settings;
    TZOZore::HeldCheckMs = 10;
    TZOZore::HeldViewerStartMs = 3600 * 1000;  // only the viewer's end releases it here
    TZOZore::FolderInUse = &countedLook;
    QTemporaryDir root;
    const QString parent = root.path() + QStringLiteral("/DSview/");
    ASSERT_TRUE(QDir().mkpath(parent));
    const int before = openDescriptors();
    const QString folder = TZOZore::NewHeldFolder(parent, QStringLiteral("r"));
    ASSERT_FALSE(folder.isEmpty());
    write(folder + QStringLiteral("hlaseni.pdf"), "%PDF");
    QProcess viewer;
    viewer.setStandardInputFile(folder + QStringLiteral("hlaseni.pdf"));
    viewer.start(QStringLiteral("/bin/sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(viewer.waitForStarted());
    TZOZore::ReleaseWhenUnused(folder);
    g_looks = 0;
    ASSERT_TRUE(waitFor([] { return g_looks >= 5; }));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("hlaseni.pdf"))) << "the viewer still has it open";
    EXPECT_TRUE(TZOZore::FolderInUseByOthers(folder));
    viewer.kill();
    ASSERT_TRUE(viewer.waitForFinished());
    ASSERT_TRUE(waitFor([&] { return !QFileInfo::exists(folder); }));
    EXPECT_EQ(entriesOf(parent), QStringList()) << "the lock file went with it";
    EXPECT_EQ(openDescriptors(), before);
}

// A viewer that never opens the file (or reads it and closes it at once): the folder
// goes when the viewer's time to start has passed.
TEST(HeldFolders, AFolderNoViewerOpensGoesAfterTheViewersStart) {
    ReleaseSettings settings;
    TZOZore::HeldCheckMs = 10;
    TZOZore::HeldViewerStartMs = 0;
    QTemporaryDir root;
    const QString parent = root.path() + QStringLiteral("/DSview/");
    ASSERT_TRUE(QDir().mkpath(parent));
    const QString folder = TZOZore::NewHeldFolder(parent, QStringLiteral("r"));
    ASSERT_FALSE(folder.isEmpty());
    write(folder + QStringLiteral("hlaseni.pdf"), "%PDF");
    TZOZore::ReleaseWhenUnused(folder);
    EXPECT_TRUE(QFileInfo::exists(folder)) << "not at once: the event loop decides";
    ASSERT_TRUE(waitFor([&] { return !QFileInfo::exists(folder); }));
    EXPECT_EQ(entriesOf(parent), QStringList());
}
