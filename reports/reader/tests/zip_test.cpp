// ZIP archive operations: masks, overwrite question, members, passwords and archives
// that try to write outside the target folder.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "DAzip.h"
#include "RIdiro.h"

namespace {

struct Box {
    QString text, caption;
};

class Zip : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int flags) {
            boxes.push_back({t, c});
            if (!answers.isEmpty()) return answers.takeFirst();
            return RIdiro::DA_DefaultAnswer(flags);
        };
        TDAZip::MaxPocetClenu = 65535;
        TDAZip::MaxVelikostRozbaleni = qint64(4) * 1024 * 1024 * 1024;
    }
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }

    QString path(const QString& rel) const { return tmp.filePath(rel); }
    void write(const QString& rel, const QByteArray& data) {
        const QString p = path(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    static QByteArray read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Member names of an archive in index order; "(chyba)" when it does not open.
    static QStringList members(const QString& zipPath) {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &err);
        if (!za) return {QStringLiteral("(chyba)")};
        QStringList out;
        for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) out << QString::fromUtf8(zip_get_name(za, i, 0));
        zip_discard(za);
        return out;
    }
    // An archive built straight through libzip: names as given, optional links.
    struct Entry {
        QByteArray name, data;
        bool link = false;
    };
    void rawZip(const QString& rel, const std::vector<Entry>& entries) {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(path(rel)).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(za, nullptr);
        for (const Entry& e : entries) {
            char* copy = static_cast<char*>(malloc(std::max<qsizetype>(1, e.data.size())));
            memcpy(copy, e.data.constData(), e.data.size());
            zip_source_t* src = zip_source_buffer(za, copy, e.data.size(), 1);
            const zip_int64_t idx = zip_file_add(za, e.name.constData(), src, ZIP_FL_ENC_RAW);
            ASSERT_GE(idx, 0) << e.name.constData();
            if (e.link)
                zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFLNK | 0777) << 16);
        }
        ASSERT_EQ(zip_close(za), 0);
    }
    QString lastBox() const { return boxes.empty() ? QString() : boxes.back().text; }

    QTemporaryDir tmp;
    std::vector<Box> boxes;
    QList<int> answers;
};

TEST_F(Zip, OverwriteQuestion) {
    write(QStringLiteral("a.txt"), "obsah");
    write(QStringLiteral("arch.zip"), "puvodni");
    answers << RIdiro::IDNO;
    EXPECT_FALSE(TDAZip::p_ZipFile(path(QStringLiteral("arch.zip")), path(QStringLiteral("a.txt"))));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Soubor archivu již existuje:\r\n%1\r\n\r\nChcete soubor přepsat?")
                                 .arg(path(QStringLiteral("arch.zip"))));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(read(path(QStringLiteral("arch.zip"))), QByteArray("puvodni"));

    answers << RIdiro::IDYES;
    EXPECT_TRUE(TDAZip::p_ZipFile(path(QStringLiteral("arch.zip")), path(QStringLiteral("a.txt"))));
    EXPECT_EQ(members(path(QStringLiteral("arch.zip"))), QStringList{QStringLiteral("a.txt")});
}

TEST_F(Zip, MasksPackEachFileOnce) {
    write(QStringLiteral("src/a.txt"), "a");
    write(QStringLiteral("src/b.XML"), "b");
    write(QStringLiteral("src/c.doc"), "c");
    write(QStringLiteral("src/sub.txt/d.txt"), "d");  // a folder that matches is no file
    EXPECT_TRUE(TDAZip::p_ZipFileMask(path(QStringLiteral("m.zip")), QStringLiteral("*.txt||*.xml||a.*"),
                                      path(QStringLiteral("src"))));
    EXPECT_EQ(members(path(QStringLiteral("m.zip"))), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.XML")}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Zip, UnmatchedMaskLeavesEmptyArchive) {
    write(QStringLiteral("src/a.txt"), "a");
    EXPECT_FALSE(TDAZip::p_ZipFileMask(path(QStringLiteral("m.zip")), QStringLiteral("*.pdf||*.csv"),
                                       path(QStringLiteral("src"))));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při komprimování souborů!\r\n\r\nNenalezeny žádné soubory s maskou *.pdf||*.csv"));
    EXPECT_EQ(boxes.back().caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("m.zip"))));
    EXPECT_EQ(members(path(QStringLiteral("m.zip"))), QStringList{});

    EXPECT_FALSE(TDAZip::p_ZipFileMask(path(QStringLiteral("n.zip")), QString(), path(QStringLiteral("src"))));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při komprimování souborů!\r\n\r\nNení definována maska pro výběr souborů"));
}

TEST_F(Zip, FolderRoundTripAndMembers) {
    write(QStringLiteral("src/a.txt"), "a");
    write(QStringLiteral("src/sub/b.txt"), "bb");
    ASSERT_TRUE(TDAZip::p_ZipDirectory(path(QStringLiteral("d.zip")), path(QStringLiteral("src"))));
    EXPECT_EQ(members(path(QStringLiteral("d.zip"))), (QStringList{QStringLiteral("a.txt"), QStringLiteral("sub/b.txt")}));

    QDir().mkpath(path(QStringLiteral("out")));
    // A member given with backslashes is the member stored with slashes.
    EXPECT_TRUE(TDAZip::p_UnZipFile(path(QStringLiteral("d.zip")), path(QStringLiteral("out")), QStringLiteral("sub\\b.txt")));
    EXPECT_EQ(read(path(QStringLiteral("out/sub/b.txt"))), QByteArray("bb"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/a.txt"))));

    EXPECT_FALSE(TDAZip::p_UnZipFile(path(QStringLiteral("d.zip")), path(QStringLiteral("out")), QStringLiteral("sub\\c.txt")));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nSoubor sub/c.txt v archivu neexistuje"));

    // Masks: nothing matching is no failure; the match ignores case.
    EXPECT_TRUE(TDAZip::p_UnZipFileMask(path(QStringLiteral("d.zip")), path(QStringLiteral("out")), QStringLiteral("*.pdf")));
    EXPECT_TRUE(TDAZip::p_UnZipFileMask(path(QStringLiteral("d.zip")), path(QStringLiteral("out")), QStringLiteral("A.TXT")));
    EXPECT_EQ(read(path(QStringLiteral("out/a.txt"))), QByteArray("a"));

    QDir().mkpath(path(QStringLiteral("all")));
    EXPECT_TRUE(TDAZip::p_UnZip(path(QStringLiteral("d.zip")), path(QStringLiteral("all"))));
    EXPECT_EQ(read(path(QStringLiteral("all/sub/b.txt"))), QByteArray("bb"));
}

TEST_F(Zip, MissingArchiveFolderAndDamagedArchive) {
    QDir().mkpath(path(QStringLiteral("out")));
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("chybi.zip")), path(QStringLiteral("out"))));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nNenalezen soubor archivu %1")
                             .arg(path(QStringLiteral("chybi.zip"))));
    write(QStringLiteral("bad.zip"), QByteArray("PK\x03\x04 to neni archiv", 20));
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("bad.zip")), path(QStringLiteral("nic"))));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nNenalezen cílový adresář %1")
                             .arg(path(QStringLiteral("nic"))));
    boxes.clear();
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("bad.zip")), path(QStringLiteral("out"))));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Chyba při rozbalování souborů!\r\n\r\n")));
    EXPECT_GT(boxes[0].text.size(), QStringLiteral("Chyba při rozbalování souborů!").size());
    EXPECT_TRUE(QDir(path(QStringLiteral("out"))).isEmpty());
}

TEST_F(Zip, Password) {
    write(QStringLiteral("tajne.txt"), "tajny obsah");
    ASSERT_TRUE(TDAZip::p_ZipFileWithPassword(path(QStringLiteral("tajne.txt")), path(QStringLiteral("p.zip")),
                                              QStringLiteral("Heslo1")));
    {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(path(QStringLiteral("p.zip"))).constData(), ZIP_RDONLY, &err);
        ASSERT_NE(za, nullptr);
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(za, 0, 0, &st), 0);
        EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256);
        zip_discard(za);
    }
    QDir().mkpath(path(QStringLiteral("out")));
    EXPECT_FALSE(TDAZip::p_UnZipFileWithPassword(path(QStringLiteral("p.zip")), path(QStringLiteral("out")),
                                                 QStringLiteral("spatne")));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Nesprávné heslo pro dekomprimaci ZIP souboru."));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Chyba při rozbalování souborů!\r\n\r\n")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/tajne.txt"))));

    boxes.clear();
    EXPECT_TRUE(TDAZip::p_UnZipFileWithPassword(path(QStringLiteral("p.zip")), path(QStringLiteral("out")),
                                                QStringLiteral("Heslo1")));
    EXPECT_EQ(read(path(QStringLiteral("out/tajne.txt"))), QByteArray("tajny obsah"));
    EXPECT_TRUE(boxes.empty());

    EXPECT_FALSE(TDAZip::p_UnZipFileWithPassword(path(QStringLiteral("chybi.zip")), path(QStringLiteral("out")),
                                                 QStringLiteral("x")));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nSoubor nenalezen."));

    // The traditional ZIP encryption unpacks as well.
    {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(path(QStringLiteral("trad.zip"))).constData(), ZIP_CREATE, &err);
        ASSERT_NE(za, nullptr);
        static const char body[] = "stare heslo";
        const zip_int64_t idx = zip_file_add(za, "stary.txt", zip_source_buffer(za, body, sizeof body - 1, 0), 0);
        ASSERT_EQ(zip_file_set_encryption(za, zip_uint64_t(idx), ZIP_EM_TRAD_PKWARE, "tajne"), 0);
        ASSERT_EQ(zip_close(za), 0);
    }
    boxes.clear();
    EXPECT_TRUE(TDAZip::p_UnZipFileWithPassword(path(QStringLiteral("trad.zip")), path(QStringLiteral("out")),
                                                QStringLiteral("tajne")));
    EXPECT_EQ(read(path(QStringLiteral("out/stary.txt"))), QByteArray("stare heslo"));
    EXPECT_TRUE(boxes.empty());

    // A folder's files with a password: each file once, all encrypted.
    write(QStringLiteral("dir/a.txt"), "a");
    write(QStringLiteral("dir/b.txt"), "b");
    ASSERT_TRUE(TDAZip::p_ZipDirWithPassword(path(QStringLiteral("dir")), path(QStringLiteral("pd.zip")),
                                             QStringLiteral("h")));
    EXPECT_EQ(members(path(QStringLiteral("pd.zip"))), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("pd.zip")), path(QStringLiteral("out"))));
}

// Archives that try to write outside the target folder, or too much, are refused
// before anything is written.
TEST_F(Zip, AttackArchivesAreRefused) {
    QDir().mkpath(path(QStringLiteral("out/in")));
    write(QStringLiteral("outside.txt"), "puvodni");
    const QString target = path(QStringLiteral("out/in"));
    struct Attack {
        const char* name;
        std::vector<Entry> entries;
    };
    const std::vector<Attack> attacks = {
        {"parent", {{"ok.txt", "x"}, {"../x", "zly"}}},
        {"nested parent", {{"a/../../outside.txt", "zly"}}},
        {"absolute", {{"ok.txt", "x"}, {"/etc/x", "zly"}}},
        {"backslash parent", {{"..\\..\\outside.txt", "zly"}}},
        {"drive", {{"C:/x.txt", "zly"}}},
        {"link", {{"ok.txt", "x"}, {"lnk", "../../outside.txt", true}}},
    };
    for (const Attack& a : attacks) {
        rawZip(QStringLiteral("attack.zip"), a.entries);
        boxes.clear();
        EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("attack.zip")), target)) << a.name;
        ASSERT_EQ(boxes.size(), 1u) << a.name;
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Chyba při rozbalování souborů!"))) << a.name;
        EXPECT_TRUE(QDir(target).isEmpty()) << a.name;
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/x")))) << a.name;
        EXPECT_EQ(read(path(QStringLiteral("outside.txt"))), QByteArray("puvodni")) << a.name;
    }

    // A link already in the target folder is not written through.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside.txt")), path(QStringLiteral("out/in/a.txt"))));
    rawZip(QStringLiteral("attack.zip"), {{"a.txt", "zly"}});
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("attack.zip")), target));
    EXPECT_EQ(read(path(QStringLiteral("outside.txt"))), QByteArray("puvodni"));
    QFile::remove(path(QStringLiteral("out/in/a.txt")));

    // Limits of members and unpacked size.
    TDAZip::MaxPocetClenu = 2;
    rawZip(QStringLiteral("many.zip"), {{"1", "1"}, {"2", "2"}, {"3", "3"}});
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("many.zip")), target));
    EXPECT_TRUE(QDir(target).isEmpty());
    TDAZip::MaxPocetClenu = 65535;

    TDAZip::MaxVelikostRozbaleni = 1024 * 1024;
    rawZip(QStringLiteral("bomb.zip"), {{"small.txt", "x"}, {"zeros.bin", QByteArray(4 * 1024 * 1024, '\0')}});
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("bomb.zip")), target));
    EXPECT_TRUE(lastBox().contains(QStringLiteral("povolenou velikost")));
    EXPECT_TRUE(QDir(target).isEmpty());
}

}  // namespace
