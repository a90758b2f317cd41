// Held work folders: one of its own for each run, kept while a program holds it, the
// others cleared (also those of before the locks), links removed as links.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
