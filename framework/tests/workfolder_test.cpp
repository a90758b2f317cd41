// Temporary work folders: generated names, clearing and keeping, private rights,
// adding, listing order, packing and copying items, and the folders a crashed program
// left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "RIdiro.h"
#include "ZOZore.h"
#include "QtPrinters.h"
#include "TestRoot.h"

namespace {

void write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QStringList zipNames(const QString& archive) {
    QStringList names;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!z) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) names << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    zip_close(z);
    names.sort();
    return names;
}

QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

}  // namespace

TEST(WorkFolder, GeneratedNamesArePrivateAndRemoved) {
    const QString temp = RIdiro::DA_GetTempDir();
    // Free the first numbers left by other runs is not our business: find the first free one.
    int first = 0;
    while (QFileInfo::exists(temp + QString("TOLMARK_TEMP_%1").arg(first))) ++first;
    QString path0;
    {
        TZOZore a;
        TZOZore b;
        EXPECT_EQ(a.MainDirName(), QString("TOLMARK_TEMP_%1").arg(first));
        EXPECT_TRUE(b.MainDirName().startsWith("TOLMARK_TEMP_"));
        EXPECT_NE(a.MainDirName(), b.MainDirName());
        EXPECT_TRUE(a.TempMainDir().endsWith('/'));
        const QFile::Permissions p = QFileInfo(a.TempMainDir()).permissions();
        EXPECT_TRUE(p & QFile::WriteOwner);
        EXPECT_FALSE(p & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        path0 = a.TempMainDir();
        write(path0 + "x.txt", "x");
    }
    EXPECT_FALSE(QFileInfo::exists(path0));
}

TEST(WorkFolder, NamedFolderClearedOrKept) {
    const QString name = "NertaTest_" + QString::number(QCoreApplication::applicationPid()) + "\\ucel";
    QString dir;
    {
        TZOZore z(name);
        dir = z.TempMainDir();
        EXPECT_TRUE(dir.endsWith("/ucel/"));
        write(dir + "a.txt", "a");
        z.SetDontDeleteFilesAfterDestroy(true);
    }
    EXPECT_TRUE(QFileInfo::exists(dir + "a.txt"));
    {
        TZOZore z(name, true);  // reused with its files
        EXPECT_TRUE(QFileInfo::exists(dir + "a.txt"));
        z.SetDontDeleteFilesAfterDestroy(true);
    }
    {
        TZOZore z(name);  // emptied on creation
        EXPECT_FALSE(QFileInfo::exists(dir + "a.txt"));
    }
    EXPECT_FALSE(QFileInfo::exists(dir));
    QDir(RIdiro::DA_GetTempDir() + name.section('\\', 0, 0)).removeRecursively();
    EXPECT_FALSE(errorOf([] { TZOZore z("../ven"); }).isEmpty());
}

TEST(WorkFolder, AddListZipAndCopy) {
    QTemporaryDir src;
    write(src.filePath("a.txt"), "aaa");
    write(src.filePath("slozka/b.txt"), "bbb");
    write(src.filePath("slozka/vnoreno/c.txt"), "ccc");
    write(src.filePath("jiny/a.txt"), "jiny obsah");

    TZOZore z;
    const QString m = z.TempMainDir();
    EXPECT_TRUE(z.AddItem(src.filePath("a.txt")));
    // A file of the same name is refused and the first one kept.
    EXPECT_FALSE(z.AddItem(src.filePath("jiny/a.txt")));
    QFile a(m + "a.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "aaa");
    EXPECT_TRUE(z.AddItem(src.filePath("slozka")));
    EXPECT_TRUE(z.AddItem(src.filePath("a.txt"), "\\pod"));
    EXPECT_FALSE(z.AddItem(src.filePath("neni.txt"), "prazdna"));
    EXPECT_FALSE(QFileInfo::exists(m + "prazdna"));  // a subfolder made for a failed copy goes again
    EXPECT_FALSE(z.AddItem(src.filePath("a.txt"), "../ven"));

    // A folder is listed after its own contents.
    const QStringList items = z.ItemsPaths();
    const int b = int(items.indexOf(m + "slozka/b.txt"));
    const int c = int(items.indexOf(m + "slozka/vnoreno/c.txt"));
    const int vnoreno = int(items.indexOf(m + "slozka/vnoreno/"));
    const int slozka = int(items.indexOf(m + "slozka/"));
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    EXPECT_LT(c, vnoreno);
    EXPECT_LT(b, slozka);
    EXPECT_LT(vnoreno, slozka);
    EXPECT_EQ(items.indexOf(m + "a.txt"), 0);  // files of a folder before its subfolders
    EXPECT_EQ(z.IndexOf(m + "slozka"), slozka);  // an existing folder gets its separator
    EXPECT_EQ(z.IndexOf(m + "A.TXT"), 0);        // letter case ignored
    EXPECT_EQ(z.IndexOf(m + "neni"), -1);
    TTempItems* list = z.Items();
    EXPECT_EQ(list->Count(), int(items.size()));

    // The whole folder packed: the archive is in it and does not hold itself.
    const int index = z.Zip("a.zip");
    ASSERT_GE(index, 0);
    EXPECT_EQ(z.ItemsPaths().at(index), m + "a.zip");
    EXPECT_EQ(zipNames(m + "a.zip"),
              (QStringList{"a.txt", "pod/a.txt", "slozka/b.txt", "slozka/vnoreno/c.txt"}));
    EXPECT_FALSE(QFileInfo::exists(z.TempDir() + z.MainDirName() + "_ZIP"));
    EXPECT_EQ(errorOf([&] { z.Zip("a.zip"); }), QString::fromUtf8("V pracovní složce již takový soubor existuje."));

    // One item packed; a folder item: its contents.
    TTempItem* folder = nullptr;
    for (TTempItem* i : z.Items()->Item())
        if (i->Path() == m + "slozka/") folder = i;
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->IsDir());
    EXPECT_GE(folder->Zip("s.zip"), 0);
    EXPECT_EQ(zipNames(m + "s.zip"), (QStringList{"b.txt", "vnoreno/c.txt"}));

    // Copying out and deleting.
    QTemporaryDir out;
    EXPECT_TRUE(folder->Copy(out.path()));
    EXPECT_TRUE(QFileInfo::exists(out.filePath("slozka/vnoreno/c.txt")));
    EXPECT_FALSE(folder->Copy(out.filePath("neni")));
    EXPECT_FALSE(folder->Delete(true));
    EXPECT_TRUE(QFileInfo::exists(m + "slozka"));
    EXPECT_FALSE(folder->Delete(false));  // not empty: deleted, but reported false
    EXPECT_FALSE(QFileInfo::exists(m + "slozka"));
    TTempItem file(m + "a.txt", &z);
    EXPECT_TRUE(file.Delete(true));
    EXPECT_FALSE(QFileInfo::exists(m + "a.txt"));
}

// A generated folder is held while its object lives; at the next start the folders of
// programs that ended without clearing them are deleted, and nothing that a running
// program holds or that is not ours to clear.
TEST(WorkFolder, FoldersLeftByACrashAreClearedAtTheNextStart) {
    QTemporaryDir temp;
    nerta::testing::EnvGuard env("TMPDIR", QFile::encodeName(temp.path()));
    const QString dir = temp.path() + "/";

    // A program that crashes with its folder: it ends without running any destructor.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto* left = new TZOZore();
        QFile f(left->TempMainDir() + "prohlizeny.pdf");
        if (f.open(QIODevice::WriteOnly)) f.write("%PDF");
        f.close();
        const QByteArray name = left->MainDirName().toUtf8();
        if (::write(pipeFds[1], name.constData(), size_t(name.size())) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char buffer[64] = {};
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_GT(got, 0);
    const QString crashed = QString::fromUtf8(buffer, int(got));
    ASSERT_TRUE(QFileInfo::exists(dir + crashed + "/prohlizeny.pdf"));
    EXPECT_TRUE(QFileInfo::exists(dir + "." + crashed + ".lock"));

    // The folder of a live object here, and one that another running program holds.
    TZOZore live;
    write(live.TempMainDir() + "otevreny.txt", "x");
    const QString held = "TOLMARK_TEMP_900";
    QDir().mkpath(dir + held);
    const int heldFd = ::open(QFile::encodeName(dir + "." + held + ".lock").constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(heldFd, 0);
    ASSERT_EQ(::flock(heldFd, LOCK_EX | LOCK_NB), 0);
    // A kept folder (no lock file) and a folder of another name are not ours to clear.
    QString kept;
    {
        TZOZore k;
        k.SetDontDeleteFilesAfterDestroy(true);
        kept = k.MainDirName();
    }
    QDir().mkpath(dir + "TOLMARK_TEMP_jine");
    // A lock file whose folder is a symbolic link: the link's target is left alone.
    QTemporaryDir elsewhere;
    write(elsewhere.path() + "/cizi.txt", "x");
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir + "TOLMARK_TEMP_901"));
    write(dir + ".TOLMARK_TEMP_901.lock", "");

    EXPECT_EQ(TZOZore::ClearAbandonedFolders(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir + crashed));
    EXPECT_FALSE(QFileInfo::exists(dir + "." + crashed + ".lock"));
    EXPECT_TRUE(QFileInfo::exists(live.TempMainDir() + "otevreny.txt"));
    EXPECT_TRUE(QFileInfo::exists(dir + "." + live.MainDirName() + ".lock"));
    EXPECT_TRUE(QFileInfo::exists(dir + held));
    EXPECT_TRUE(QFileInfo::exists(dir + kept));
    EXPECT_FALSE(QFileInfo::exists(dir + "." + kept + ".lock"));
    EXPECT_TRUE(QFileInfo::exists(dir + "TOLMARK_TEMP_jine"));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/cizi.txt"));

    // Once the other program ends, its folder goes at the next start too.
    ::close(heldFd);
    EXPECT_EQ(TZOZore::ClearAbandonedFolders(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir + held));
    EXPECT_TRUE(QFileInfo::exists(live.TempMainDir()));
    // The folder number of the crashed program is free again.
    TZOZore next;
    EXPECT_EQ(next.MainDirName(), crashed);
}

// The programs' runtime folder before QApplication: a missing one, or one that is not a
// real folder of the user, becomes the private "runtime-<uid>" of the temporary folder;
// the user's own folder stays.
TEST(WorkFolder, RuntimeFolderOfTheProgramsOwnWhereTheSessionGivesNone) {
    struct Restore {
        const char* name;
        QByteArray saved;
        ~Restore() {
            if (saved.isNull())
                qunsetenv(name);
            else
                qputenv(name, saved);
        }
    } tmpdir{"TMPDIR", qgetenv("TMPDIR")}, runtime{"XDG_RUNTIME_DIR", qgetenv("XDG_RUNTIME_DIR")};
    QTemporaryDir temp, elsewhere;
    ASSERT_TRUE(temp.isValid() && elsewhere.isValid());
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString own = QDir::cleanPath(temp.path()) + QStringLiteral("/runtime-%1").arg(::geteuid());
    const QString file = elsewhere.filePath(QStringLiteral("soubor"));
    write(file, "x");
    const QString link = elsewhere.filePath(QStringLiteral("odkaz"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    // The user's own folder that others may write into: not a private runtime folder, and
    // its rights are not the program's to change.
    const QString open = elsewhere.filePath(QStringLiteral("otevrena"));
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    const struct {
        const char* what;
        std::optional<QString> set;
        QString expected;
    } cases[] = {
        {"not set", std::nullopt, own},
        {"empty", QString(), own},
        {"a folder that is not there", elsewhere.filePath(QStringLiteral("neni")), own},
        {"a file", file, own},
        {"a symbolic link to a folder", link, own},
        {"the user's own folder", elsewhere.path(), elsewhere.path()},
        {"the user's own folder open to all", open, own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.set)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*c.set));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_TRUE(RIdiro::DA_EnsureRuntimeDir());
        EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), c.expected);
        const QFileInfo fi(c.expected);
        EXPECT_TRUE(fi.isDir() && !fi.isSymLink());
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(c.expected).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        if (c.expected == own) {
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        }
        struct stat left {};
        ASSERT_EQ(::lstat(QFile::encodeName(open).constData(), &left), 0);
        EXPECT_EQ(left.st_mode & 07777, 0777u);
    }
    // No private temporary folder: the variable stays as it was.
    qputenv("TMPDIR", QFile::encodeName(temp.filePath(QStringLiteral("neni"))));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(RIdiro::DA_EnsureRuntimeDir());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
}
