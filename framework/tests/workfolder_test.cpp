// Temporary work folders: generated names, clearing and keeping, private rights,
// adding, listing order, packing and copying items.
#include <gtest/gtest.h>
#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "RIdiro.h"
#include "ZOZore.h"
#include "QtPrinters.h"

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
