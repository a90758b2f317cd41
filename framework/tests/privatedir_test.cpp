// The one routine of private folders (RIdiro::DA_EnsurePrivateDir): the path checked from
// the root, a link anywhere in the user's part refused, no folder above it that somebody
// else can write into, missing components made 0700, only the private folder narrowed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "RIdiro.h"

namespace {

// Another user: the rows that need one make it with chown, which only root may do.
constexpr uid_t kOther = 65534;

// Returns the permission bits with the sticky bit, so 01777 and 0777 compare as different. lstat
// reports a link itself and not its target. A missing path gives -1, which equals no expected
// mode.
int modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// mkpath may make several folders, but only the last one gets the mode. The separate chmod is
// needed because the umask cuts the rights at creation: with umask 022 a wished 0777 would end as
// 0755. A failed ASSERT leaves only this helper, the calling test goes on.
void makeDir(const QString& path, int mode) {
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

// Changes owner and group of one path, not of what lies below it. It succeeds only for root, so a
// row that calls it has to set needsOtherUser.
void giveAway(const QString& path) {
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOther, kOther), 0) << path.toStdString();
}

// Runs a table of cases in one temporary folder. The folders of earlier rows stay until the end,
// so each row needs names of its own, and the checks after the loop rely on what the rows left
// behind.
TEST(PrivateDir, OneRuleForEveryPath) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString b = QDir::cleanPath(tmp.path());
    // The effective user decides both whether chown works and who owns newly made folders.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        // Runs only when the loop reaches the row. Building the table therefore touches nothing on
        // the disk, and a skipped row leaves nothing there.
        std::function<void()> plant;
        QString dir;        // asked for
        // For a refused path this is a piece of the expected message, not the whole of it.
        const char* error;  // empty: accepted
        bool needsOtherUser = false;
        // Folders whose rights the call must leave as they are, with those rights.
        QList<QPair<QString, int>> kept = {};
        // Folders it must have made private (0700).
        QStringList made = {};
    };
    // An accepted row without a made list still has its own folder checked for 0700 in the loop.
    const Case cases[] = {
        {"missing components are made 0700, each of them", [] {}, b + "/nove/a/b", "", false, {},
         {b + "/nove", b + "/nove/a", b + "/nove/a/b"}},
        {"the user's own 0755 folder is narrowed", [&] { makeDir(b + "/siroka", 0755); }, b + "/siroka", ""},
        {"the user's own 0777 folder is narrowed", [&] { makeDir(b + "/otevrena", 0777); }, b + "/otevrena", ""},
        {"an own 0755 folder above keeps its rights",
         [&] { makeDir(b + "/nad", 0755); }, b + "/nad/soukroma", "", false, {{b + "/nad", 0755}},
         {b + "/nad/soukroma"}},
        {"an own sticky 1777 folder above (as /tmp) keeps its rights",
         [&] { makeDir(b + "/sdilena", 01777); }, b + "/sdilena/moje", "", false, {{b + "/sdilena", 01777}},
         {b + "/sdilena/moje"}},
        {"an own runtime folder open to all (0777) is refused and keeps its rights",
         [&] { makeDir(b + "/run", 0777); }, b + "/run/TOLMARK", "mohou zapisovat i jiní uživatelé", false,
         {{b + "/run", 0777}}},
        {"the same two levels up",
         [&] { makeDir(b + "/run2", 0777); makeDir(b + "/run2/x", 0700); }, b + "/run2/x/y",
         "mohou zapisovat i jiní uživatelé", false, {{b + "/run2", 0777}}},
        {"the folder is a symbolic link",
         [&] { makeDir(b + "/cil1", 0700); QFile::link(b + "/cil1", b + "/odkaz1"); }, b + "/odkaz1",
         "symbolický odkaz"},
        {"a symbolic link in the middle (<link>/x)",
         [&] { makeDir(b + "/cil2", 0700); QFile::link(b + "/cil2", b + "/odkaz2"); }, b + "/odkaz2/x",
         "symbolický odkaz"},
        {"a symbolic link two levels up",
         [&] { makeDir(b + "/cil3/y", 0700); QFile::link(b + "/cil3", b + "/odkaz3"); }, b + "/odkaz3/y/z",
         "symbolický odkaz"},
        {"a file in its place", [&] { QFile f(b + "/soubor"); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); },
         b + "/soubor", "není složka"},
        {"a file on the way", [&] { QFile f(b + "/soubor2"); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); },
         b + "/soubor2/x", "není složka"},
        {"the folder of another user", [&] { makeDir(b + "/cizi", 0700); giveAway(b + "/cizi"); }, b + "/cizi",
         "patří jinému uživateli", true},
        {"a folder in another user's 0777 folder",
         [&] { makeDir(b + "/cizi0777", 0777); giveAway(b + "/cizi0777"); }, b + "/cizi0777/moje",
         "patří jinému uživateli", true, {{b + "/cizi0777", 0777}}},
        {"a folder of the user's own in another user's 0777 folder",
         [&] {
             // mkpath creates both levels, but 0700 goes only to the inner folder. The outer one
             // gets its 0777 by the explicit chmod.
             makeDir(b + "/cizi2/moje", 0700);
             ::chmod(QFile::encodeName(b + "/cizi2").constData(), 0777);
             // Only the outer folder changes hands. The inner one still belongs to the caller with
             // 0700, so the refusal can come only from the folder above.
             giveAway(b + "/cizi2");
         },
         b + "/cizi2/moje", "patří jinému uživateli", true, {{b + "/cizi2", 0777}}},
        {"a folder in another user's sticky folder",
         [&] { makeDir(b + "/cizi1777", 01777); giveAway(b + "/cizi1777"); }, b + "/cizi1777/moje",
         "patří jinému uživateli", true, {{b + "/cizi1777", 01777}}},
        {"a link of another user on the way",
         [&] {
             // The target stays the caller's own folder and lchown changes just the link. The
             // expected text names the owner and not the link, so this row also fixes which of the
             // two reasons is reported.
             makeDir(b + "/cil4", 0700);
             QFile::link(b + "/cil4", b + "/odkaz4");
             ::lchown(QFile::encodeName(b + "/odkaz4").constData(), kOther, kOther);
         },
         b + "/odkaz4/x", "patří jinému uživateli", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsOtherUser && !root) continue;  // chown to another user needs root
        c.plant();
        // Has to be taken after planting and before the call. exists() follows links and is false
        // for one without a target, hence the second test.
        const bool there = QFileInfo::exists(c.dir) || QFileInfo(c.dir).isSymLink();
        // The text is filled beforehand so that the check for an empty one on success proves that
        // the routine cleared it.
        QString why = QStringLiteral("před voláním");
        const bool ok = RIdiro::DA_EnsurePrivateDir(c.dir, &why);
        if (QByteArray(c.error).isEmpty()) {
            EXPECT_TRUE(ok) << why.toStdString();
            EXPECT_TRUE(why.isEmpty());
            const QFileInfo fi(c.dir);
            // isDir() follows links, so a link to a folder would pass without the second
            // condition.
            EXPECT_TRUE(fi.isDir() && !fi.isSymLink());
            EXPECT_EQ(modeOf(c.dir), 0700);
            EXPECT_EQ(fi.ownerId(), ::geteuid());
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.error))) << why.toStdString();
            // A path such as run/TOLMARK did not exist before and must not exist after the
            // refusal. For cizi2/moje, which was planted, the check would make no sense.
            if (!there) {
                EXPECT_FALSE(QFileInfo::exists(c.dir)) << "nothing made behind a refused path";
            }
        }
        // Checked after refusals as well as after successes: a refused call must not have repaired
        // the rights of a folder on the way.
        for (const auto& [path, mode] : c.kept) EXPECT_EQ(modeOf(path), mode) << path.toStdString();
        for (const QString& path : c.made) EXPECT_EQ(modeOf(path), 0700) << path.toStdString();
    }
    // Nothing was made through the links.
    EXPECT_FALSE(QFileInfo::exists(b + "/cil2/x"));
    // Here y was planted in the target and z was not, so z could appear only if the routine had
    // followed odkaz3.
    EXPECT_FALSE(QFileInfo::exists(b + "/cil3/y/z"));
    EXPECT_EQ(modeOf(b + "/cil1"), 0700);
}

TEST(PrivateDir, EmptyAndRootAreRefused) {
    QString why;
    EXPECT_FALSE(RIdiro::DA_EnsurePrivateDir(QString(), &why));
    EXPECT_EQ(why, QStringLiteral("Není zadána složka."));
    // The rights of the root folder differ between systems, so they are compared with their
    // earlier value and not with a constant.
    const int before = modeOf(QStringLiteral("/"));
    EXPECT_FALSE(RIdiro::DA_EnsurePrivateDir(QStringLiteral("/"), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(modeOf(QStringLiteral("/")), before);
}

// A relative path is the path below the current folder, checked from the root as well.
TEST(PrivateDir, RelativePathIsCheckedWhole) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    makeDir(tmp.path() + "/cil", 0700);
    ASSERT_TRUE(QFile::link(tmp.path() + "/cil", tmp.path() + "/odkaz"));
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so the relative paths below resolve against
    // the temporary folder from here on.
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    QString why;
    EXPECT_FALSE(RIdiro::DA_EnsurePrivateDir(QStringLiteral("odkaz/x"), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("symbolický odkaz"))) << why.toStdString();
    // Neither component exists yet, so both are made; the upper one is checked for 0700 below.
    EXPECT_TRUE(RIdiro::DA_EnsurePrivateDir(QStringLiteral("vlastni/x"), &why)) << why.toStdString();
    EXPECT_EQ(modeOf(tmp.path() + "/vlastni"), 0700);
    // Put back for the tests that follow and before the temporary folder is deleted. The checks
    // above are EXPECTs, which do not leave the test, so a failure there still reaches this line.
    QDir::setCurrent(before);
}

}  // namespace
