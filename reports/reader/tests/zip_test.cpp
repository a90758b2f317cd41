// ZIP archive operations: masks, overwrite question, members, passwords and archives
// that try to write outside the target folder.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <limits>
#include <malloc.h>
#include <sys/stat.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the bytes allocated now (its runtime has it; gcc ships no header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "DAzip.h"
#include "DAzipArchive.h"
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
        savedCount = TDAZip::MaxPocetClenu;
        savedSize = TDAZip::MaxVelikostRozbaleni;
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TDAZip::MaxPocetClenu = savedCount;
        TDAZip::MaxVelikostRozbaleni = savedSize;
    }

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

    // Sets a 32-bit field of the named member in its local header (at localAt) and in
    // its central-directory entry (at centralAt), as a forged archive would carry it.
    void patchMember(const QString& rel, const QByteArray& name, int localAt, int centralAt, quint32 value,
                     int width = 4, bool orBits = false) {
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray data = f.readAll();
        int patched = 0;
        auto put = [&](qsizetype at) {
            for (int i = 0; i < width; ++i)
                data[at + i] = char((orBits ? uchar(data[at + i]) : 0) | ((value >> (8 * i)) & 0xFF));
            ++patched;
        };
        for (qsizetype i = 0; i + 46 <= data.size(); ++i) {
            if (data.mid(i, 4) == QByteArray("PK\x03\x04", 4) && data.mid(i + 30, name.size()) == name) put(i + localAt);
            if (data.mid(i, 4) == QByteArray("PK\x01\x02", 4) && data.mid(i + 46, name.size()) == name) put(i + centralAt);
        }
        ASSERT_EQ(patched, 2) << name.constData();
        f.seek(0);
        f.write(data);
    }
    // The uncompressed size a member declares.
    void declareSize(const QString& rel, const QByteArray& name, quint32 size) { patchMember(rel, name, 22, 24, size); }
    void forgeCrc(const QString& rel, const QByteArray& name) { patchMember(rel, name, 14, 16, 0x12345678u); }
    // Marks the member's name as UTF-8 (general purpose bit 11), so that it is read as it is.
    void markUtf8(const QString& rel, const QByteArray& name) { patchMember(rel, name, 6, 8, 0x0800u, 2, true); }

    // A ZIP64 archive of one member that declares pSize bytes (it holds two).
    void hugeDeclared(const QString& rel, quint64 pSize) {
        QByteArray out;
        auto le = [&out](quint64 v, int bytes) {
            for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
        };
        const QByteArray name("obri.bin"), body("\x03\x00", 2);
        auto extra = [&] {
            le(0x0001, 2);
            le(16, 2);
            le(pSize, 8);
            le(quint64(body.size()), 8);
        };
        out.append("PK\x03\x04", 4);
        le(45, 2), le(0, 2), le(8, 2), le(0, 2), le(0x21, 2), le(0, 4), le(0xFFFFFFFFu, 4), le(0xFFFFFFFFu, 4);
        le(quint64(name.size()), 2), le(20, 2);
        out.append(name);
        extra();
        out.append(body);
        const qsizetype cd = out.size();
        out.append("PK\x01\x02", 4);
        le(45, 2), le(45, 2), le(0, 2), le(8, 2), le(0, 2), le(0x21, 2), le(0, 4), le(0xFFFFFFFFu, 4);
        le(0xFFFFFFFFu, 4), le(quint64(name.size()), 2), le(20, 2), le(0, 2), le(0, 2), le(0, 2), le(0, 4), le(0, 4);
        out.append(name);
        extra();
        const qsizetype cdSize = out.size() - cd;
        out.append("PK\x05\x06", 4);
        le(0, 2), le(0, 2), le(1, 2), le(1, 2), le(quint64(cdSize), 4), le(quint64(cd), 4), le(0, 2);
        write(rel, out);
    }

    QTemporaryDir tmp;
    int savedCount = 0;
    qint64 savedSize = 0;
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

// A failure half-way leaves nothing of the unpacking behind: no member written before
// it, no folder it made, and files it was to replace keep their contents.
TEST_F(Zip, FailedUnpackingLeavesNothing) {
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    const QByteArray kilo700(700 * 1024, '\0');
    struct Case {
        const char* what;
        std::function<void()> make;
        QString message;
    };
    const std::vector<Case> cases = {
        // Members that declare 1000 bytes and hold far more (the limit lowered to 1 MB).
        {"lying sizes",
         [&] {
             rawZip(QStringLiteral("f.zip"),
                    {{"stary.txt", "novy"}, {"d/b.bin", kilo700}, {"d/e/c.bin", kilo700}, {"d/x.bin", kilo700}});
             for (const char* m : {"d/b.bin", "d/e/c.bin", "d/x.bin"}) declareSize(QStringLiteral("f.zip"), m, 1000);
         },
         QStringLiteral("Rozbalená data by přesáhla povolenou velikost 1 048 576 bajtů.")},
        // A damaged member after good ones.
        {"crc",
         [&] {
             rawZip(QStringLiteral("f.zip"), {{"stary.txt", "novy"}, {"d/b.txt", "b"}, {"d/z.txt", "poskozeny obsah"}});
             forgeCrc(QStringLiteral("f.zip"), "d/z.txt");
         },
         QStringLiteral("Soubor d/z.txt v archivu %1 je poškozený (nesouhlasí kontrolní součet rozbalených dat).")
             .arg(path(QStringLiteral("f.zip")))},
    };
    for (const Case& c : cases) {
        write(QStringLiteral("cil/stary.txt"), "puvodni");
        c.make();
        boxes.clear();
        TDAZip::MaxVelikostRozbaleni = 1024 * 1024;
        EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("f.zip")), target)) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Chyba při rozbalování souborů!\r\n\r\n") + c.message))
            << c.what << ": " << boxes[0].text.toStdString();
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("stary.txt")})
            << c.what;
        EXPECT_EQ(read(path(QStringLiteral("cil/stary.txt"))), QByteArray("puvodni")) << c.what;
    }
    // A member whose place cannot be taken (a folder stands there) after a file that was
    // already put in place: the replaced file comes back.
    write(QStringLiteral("cil/kus/uvnitr.txt"), "obsah");
    rawZip(QStringLiteral("f.zip"), {{"stary.txt", "novy"}, {"kus", "x"}});
    boxes.clear();
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("f.zip")), target));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nSoubor %1 nelze rozbalit: v cílovém "
                                        "adresáři je na jeho místě složka.")
                             .arg(QFileInfo(target).canonicalFilePath() + QStringLiteral("/kus")));
    EXPECT_EQ(read(path(QStringLiteral("cil/stary.txt"))), QByteArray("puvodni"));
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("kus"), QStringLiteral("stary.txt")}));
    ASSERT_TRUE(QDir(path(QStringLiteral("cil/kus"))).removeRecursively());

    // A sound archive replaces the file and writes its folders; a name as long as the
    // file system allows still fits.
    const QByteArray longName = "d/" + QByteArray(251, 'n') + ".txt";
    rawZip(QStringLiteral("f.zip"), {{"stary.txt", "novy"}, {"d/b.txt", "b"}, {longName, "dlouhy"}});
    EXPECT_TRUE(TDAZip::p_UnZip(path(QStringLiteral("f.zip")), target)) << lastBox().toStdString();
    EXPECT_EQ(read(path(QStringLiteral("cil/stary.txt"))), QByteArray("novy"));
    EXPECT_EQ(read(path(QStringLiteral("cil/d/b.txt"))), QByteArray("b"));
    EXPECT_EQ(read(target + u'/' + QString::fromLatin1(longName)), QByteArray("dlouhy"));
    EXPECT_EQ(QDir(target + QStringLiteral("/d")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("d"), QStringLiteral("stary.txt")}));
}

// The declared size is checked against the limit (a setting, 256 MB unless set) and the
// free space of the target's disc before anything is written.
TEST_F(Zip, DeclaredSizeAgainstLimitAndFreeSpace) {
    EXPECT_EQ(TDAZip::MaxPocetClenu, 65535);
    EXPECT_EQ(TDAZip::MaxVelikostRozbaleni, qint64(256) * 1024 * 1024);
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    hugeDeclared(QStringLiteral("h.zip"), quint64(1) << 52);
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("h.zip")), target));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nRozbalená data by přesáhla povolenou "
                                        "velikost 268 435 456 bajtů."));
    TDAZip::MaxVelikostRozbaleni = std::numeric_limits<qint64>::max();
    boxes.clear();
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("h.zip")), target));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(
        QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nNa disku není dost místa pro rozbalení archivu %1 do "
                       "adresáře %2: rozbalená data zaberou 4 503 599 627 370 496 bajtů, volných je ")
            .arg(path(QStringLiteral("h.zip")), QFileInfo(target).canonicalFilePath())))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(QDir(target).isEmpty());
}

// A member that holds far more than it declares, on a small disc: the unpacking stops
// while free space remains, says so in Czech and leaves nothing. The disc is the
// target folder with a capacity of its own: its free space is the capacity less what
// lies in the folder (the half-written member among it).
TEST_F(Zip, LyingMemberStopsBeforeTheDiscIsFull) {
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    const qint64 capacity = 4 * 1024 * 1024;
    qint64 peak = 0;
    int asked = 0;
    auto used = [target] {
        qint64 sum = 0;
        QDirIterator it(target, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) sum += QFileInfo(it.next()).size();
        return sum;
    };
    const auto saved = TZipArchive::FreeSpace;
    const qint64 savedFree = TDAZip::MinVolneMisto;
    struct Restore {
        std::function<void()> f;
        ~Restore() { f(); }
    } restore{[&] {
        TZipArchive::FreeSpace = saved;
        TDAZip::MinVolneMisto = savedFree;
    }};
    TZipArchive::FreeSpace = [&](const QString& folder) {
        EXPECT_EQ(folder, QFileInfo(target).canonicalFilePath());
        ++asked;
        const qint64 u = used();
        peak = std::max(peak, u);
        return capacity - u;
    };
    TDAZip::MinVolneMisto = 1024 * 1024;
    TDAZip::MaxVelikostRozbaleni = std::numeric_limits<qint64>::max();
    rawZip(QStringLiteral("b.zip"), {{"a.txt", "maly"}, {"bomba.bin", QByteArray(20 * 1024 * 1024, '\0')}});
    declareSize(QStringLiteral("b.zip"), "bomba.bin", 1000);
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("b.zip")), target));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(
        QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nRozbalování archivu %1 bylo zastaveno: na disku s "
                       "adresářem %2 dochází místo (volných zbývá ")
            .arg(path(QStringLiteral("b.zip")), QFileInfo(target).canonicalFilePath())))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Soubor bomba.bin v archivu je větší")));
    EXPECT_GT(asked, 1) << "asked again while writing";
    // Stopped with the reserve still free (the last piece is 64 KB at most).
    EXPECT_LE(peak, capacity - TDAZip::MinVolneMisto);
    EXPECT_GT(peak, 0);
    EXPECT_TRUE(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    // An honest archive of that size on a disc with room for it is unpacked whole.
    rawZip(QStringLiteral("b.zip"), {{"a.txt", "maly"}, {"bomba.bin", QByteArray(20 * 1024 * 1024, '\0')}});
    TZipArchive::FreeSpace = [&](const QString&) { return capacity * 16 - used(); };
    boxes.clear();
    EXPECT_TRUE(TDAZip::p_UnZip(path(QStringLiteral("b.zip")), target)) << lastBox().toStdString();
    EXPECT_EQ(QFileInfo(target + QStringLiteral("/bomba.bin")).size(), 20 * 1024 * 1024);
}

// Names that stand twice, and a name that is a file and a folder at once: refused
// before anything is written, saying what is wrong.
TEST_F(Zip, RepeatedNamesAndFileFolderClashesAreRefused) {
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    const QString zip = path(QStringLiteral("d.zip"));
    // One name twice in the archive's records (libzip does not add such, so it is made
    // from two names by rewriting the second).
    auto twice = [&] {
        rawZip(QStringLiteral("d.zip"), {{"dobry.txt", "1"}, {"jmeno.txt", "a"}, {"jmenO.txt", "b"}});
        QFile f(zip);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray data = f.readAll();
        data.replace("jmenO.txt", "jmeno.txt");
        f.seek(0);
        f.write(data);
    };
    const struct {
        const char* what;
        std::function<void()> make;
        QString message;
    } cases[] = {
        {"one name twice", twice, QStringLiteral("Archiv %1 obsahuje dva soubory stejného jména. (File already exists)").arg(zip)},
        {"one path twice", [&] { rawZip(QStringLiteral("d.zip"), {{"a/b.txt", "1"}, {"a/./b.txt", "2"}}); },
         QStringLiteral("Archiv %1 obsahuje soubor a/b.txt dvakrát.").arg(zip)},
        {"one path twice, Windows separators",
         [&] { rawZip(QStringLiteral("d.zip"), {{"a/b.txt", "1"}, {"a\\b.txt", "2"}}); },
         QStringLiteral("Archiv %1 obsahuje soubor a/b.txt dvakrát.").arg(zip)},
        {"a file, then a folder of its name",
         [&] { rawZip(QStringLiteral("d.zip"), {{"kus", "x"}, {"kus/b.txt", "y"}}); },
         QStringLiteral("Archiv %1 obsahuje kus jako soubor i jako složku.").arg(zip)},
        {"a folder member, then a file of its name",
         [&] { rawZip(QStringLiteral("d.zip"), {{"kus/", ""}, {"kus", "x"}}); },
         QStringLiteral("Archiv %1 obsahuje kus jako soubor i jako složku.").arg(zip)},
        {"a file deeper, then a folder",
         [&] { rawZip(QStringLiteral("d.zip"), {{"a/kus", "x"}, {"a/kus/c/d.txt", "y"}}); },
         QStringLiteral("Archiv %1 obsahuje a/kus jako soubor i jako složku.").arg(zip)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        boxes.clear();
        EXPECT_FALSE(TDAZip::p_UnZip(zip, target));
        EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\n") + c.message)
            << lastBox().toStdString();
        EXPECT_TRUE(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
    // A file in the target folder where the archive has a folder.
    write(QStringLiteral("cil/kus"), "soubor");
    rawZip(QStringLiteral("d.zip"), {{"kus/b.txt", "y"}});
    boxes.clear();
    EXPECT_FALSE(TDAZip::p_UnZip(zip, target));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nNelze vytvořit adresář %1: v cílovém "
                                        "adresáři je na jeho místě soubor.")
                             .arg(QFileInfo(target).canonicalFilePath() + QStringLiteral("/kus")));
    EXPECT_EQ(read(target + QStringLiteral("/kus")), QByteArray("soubor"));
}

// Names with control characters (terminal escapes) or direction overrides are refused;
// the message shows them with "?" in their place.
TEST_F(Zip, ControlCharactersInNamesAreRefused) {
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    struct Case {
        QByteArray name;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"radek\n.txt", QStringLiteral("radek?.txt")},
        {"tab\tcr\r.txt", QStringLiteral("tab?cr?.txt")},
        {"dir/b\x7f.txt", QStringLiteral("dir/b?.txt")},
        {"c\xc2\x9b" "31m.txt", QStringLiteral("c?31m.txt")},                  // C1 control sequence introducer
        {"faktura\xe2\x80\xaetxt.exe", QStringLiteral("faktura?txt.exe")},      // right-to-left override
        {"radek\xe2\x80\xa8" "dva.txt", QStringLiteral("radek?dva.txt")},          // line separator
        {"odstavec\xe2\x80\xa9.txt", QStringLiteral("odstavec?.txt")},          // paragraph separator
        {"nula\xe2\x80\x8bsirka.txt", QStringLiteral("nula?sirka.txt")},        // zero-width space
        {"spoj\xe2\x80\x8dka.txt", QStringLiteral("spoj?ka.txt")},              // zero-width joiner
        {"ne\xe2\x80\x8cspoj.txt", QStringLiteral("ne?spoj.txt")},              // zero-width non-joiner
        {"slovo\xe2\x81\xa0.txt", QStringLiteral("slovo?.txt")},                // word joiner
        {"a\xef\xbb\xbf" "bom.txt", QStringLiteral("a?bom.txt")},                 // byte-order mark inside
    };
    for (const Case& c : cases) {
        rawZip(QStringLiteral("n.zip"), {{"dobry.txt", "x"}, {c.name, "zly"}});
        markUtf8(QStringLiteral("n.zip"), c.name);
        boxes.clear();
        EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("n.zip")), target)) << c.shown.toStdString();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nArchiv obsahuje soubor s "
                                                "nepřípustnými znaky v názvu: ") +
                                     c.shown)
            << boxes[0].text.toStdString();
        EXPECT_TRUE(QDir(target).isEmpty()) << c.shown.toStdString();
    }
    // Other C0 controls (ESC among them) make a name that is not UTF-8: marked as
    // UTF-8 the archive is refused as damaged; unmarked, the name is read as code page
    // 437, whose pictures take the controls' places.
    const QByteArray escape("a\x01\x1b[31m.txt");
    rawZip(QStringLiteral("n.zip"), {{escape, "zly"}});
    EXPECT_TRUE(TDAZip::p_UnZip(path(QStringLiteral("n.zip")), target));
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{QStringLiteral("a\u263A\u2190[31m.txt")});
    QFile::remove(target + QStringLiteral("/a\u263A\u2190[31m.txt"));
    markUtf8(QStringLiteral("n.zip"), escape);
    boxes.clear();
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("n.zip")), target));
    EXPECT_EQ(lastBox(), QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nArchiv %1 je poškozený (jeho záznamy "
                                        "si neodpovídají). (Zip archive inconsistent)")
                             .arg(path(QStringLiteral("n.zip"))));
    EXPECT_TRUE(QDir(target).isEmpty());
    // Letters of any script stay.
    rawZip(QStringLiteral("n.zip"), {{"Příliš žluťoučký kůň.txt", "x"}});
    EXPECT_TRUE(TDAZip::p_UnZip(path(QStringLiteral("n.zip")), target));
    EXPECT_EQ(read(target + QStringLiteral("/Příliš žluťoučký kůň.txt")), QByteArray("x"));
}

// libzip's English texts become Czech sentences naming the archive and the member;
// libzip's own text follows in brackets.
TEST_F(Zip, LibraryErrorsInCzech) {
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    const QString head = QStringLiteral("Chyba při rozbalování souborů!\r\n\r\n");
    write(QStringLiteral("neni.zip"), QByteArray(100, 'x'));
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("neni.zip")), target));
    EXPECT_EQ(lastBox(), head + QStringLiteral("Soubor %1 není archiv ZIP. (Not a zip archive)")
                                    .arg(path(QStringLiteral("neni.zip"))));

    write(QStringLiteral("tajne.txt"), "tajny obsah");
    ASSERT_TRUE(TDAZip::p_ZipFileWithPassword(path(QStringLiteral("tajne.txt")), path(QStringLiteral("p.zip")),
                                              QStringLiteral("Heslo1")));
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("p.zip")), target));
    EXPECT_EQ(lastBox(), head + QStringLiteral("Soubor tajne.txt v archivu %1 je chráněn heslem a heslo nebylo "
                                               "zadáno. (No password provided)")
                                    .arg(path(QStringLiteral("p.zip"))));

    rawZip(QStringLiteral("c.zip"), {{"a.txt", "obsah"}});
    forgeCrc(QStringLiteral("c.zip"), "a.txt");
    EXPECT_FALSE(TDAZip::p_UnZip(path(QStringLiteral("c.zip")), target));
    EXPECT_EQ(lastBox(), head + QStringLiteral("Soubor a.txt v archivu %1 je poškozený (nesouhlasí kontrolní součet "
                                               "rozbalených dat). (CRC error)")
                                    .arg(path(QStringLiteral("c.zip"))));
    EXPECT_TRUE(QDir(target).isEmpty());
}

// The bytes the heap holds now (the sanitizer's own count under AddressSanitizer).
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A member under an encryption libzip cannot decode (the strong encryption: general
// purpose bits 0 and 6) is refused in Czech before it is opened, with a password or
// without, and nothing is written; refusing it costs no memory (opened with a password
// set, libzip 1.7 lost what it had made for the member, some 500 bytes each time).
TEST_F(Zip, AnEncryptionLibzipCannotDecodeIsRefusedBeforeTheMemberIsOpened) {
    rawZip(QStringLiteral("s.zip"), {{"a.txt", "obsah"}, {"b.txt", "silne sifrovano"}});
    patchMember(QStringLiteral("s.zip"), "b.txt", 6, 8, 0x41u, 2, true);
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    const QString refusal = QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nSoubor b.txt v archivu %1 je zašifrován "
                                           "nepodporovaným způsobem.")
                                .arg(path(QStringLiteral("s.zip")));
    struct Case {
        const char* what;
        std::function<bool()> unpack;
    };
    const std::vector<Case> cases = {
        {"with a password",
         [&] { return TDAZip::p_UnZipFileWithPassword(path(QStringLiteral("s.zip")), target, QStringLiteral("heslo")); }},
        {"without one", [&] { return TDAZip::p_UnZip(path(QStringLiteral("s.zip")), target); }},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(c.unpack()) << c.what;
        EXPECT_EQ(lastBox(), refusal) << c.what << ": " << lastBox().toStdString();
        EXPECT_TRUE(QDir(target).isEmpty()) << c.what;
    }
    // The heap after many refusals holds what it held after the first few.
    for (int i = 0; i < 5; ++i) cases[0].unpack();
    boxes.clear();
    const size_t before = heapInUse();
    constexpr int kTimes = 200;
    for (int i = 0; i < kTimes; ++i) {
        cases[0].unpack();
        boxes.clear();
    }
    const size_t after = heapInUse();
    EXPECT_LT(after, before + kTimes * 100) << "the heap grew by " << (after - before) << " bytes over " << kTimes
                                            << " refusals";
}

// The traditional encryption checks a password by one byte: one wrong password in 256
// passes it. Such a password is still told as wrong, and nothing is left behind.
TEST_F(Zip, WrongTraditionalPasswordPastTheCheckByte) {
    QByteArray body;
    for (int i = 0; i < 200; ++i) body += "Radek " + QByteArray::number(i) + " stareho hlaseni\r\n";
    {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(path(QStringLiteral("trad.zip"))).constData(), ZIP_CREATE, &err);
        ASSERT_NE(za, nullptr);
        for (const char* name : {"a.txt", "b.txt"}) {
            const zip_int64_t idx =
                zip_file_add(za, name, zip_source_buffer(za, body.constData(), zip_uint64_t(body.size()), 0), 0);
            ASSERT_EQ(zip_file_set_encryption(za, zip_uint64_t(idx), ZIP_EM_TRAD_PKWARE, "tajne"), 0);
        }
        ASSERT_EQ(zip_close(za), 0);
    }
    // A wrong password that both members' check bytes let through.
    QByteArray wrong;
    {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(path(QStringLiteral("trad.zip"))).constData(), ZIP_RDONLY, &err);
        ASSERT_NE(za, nullptr);
        for (int i = 0; i < 1000000 && wrong.isEmpty(); ++i) {
            const QByteArray candidate = "zle" + QByteArray::number(i);
            zip_file_t* a = zip_fopen_index_encrypted(za, 0, 0, candidate.constData());
            if (!a) continue;
            zip_fclose(a);
            zip_file_t* b = zip_fopen_index_encrypted(za, 1, 0, candidate.constData());
            if (!b) continue;
            zip_fclose(b);
            wrong = candidate;
        }
        zip_discard(za);
    }
    ASSERT_FALSE(wrong.isEmpty());
    const QString target = path(QStringLiteral("cil"));
    QDir().mkpath(target);
    EXPECT_FALSE(TDAZip::p_UnZipFileWithPassword(path(QStringLiteral("trad.zip")), target, QString::fromLatin1(wrong)));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Nesprávné heslo pro dekomprimaci ZIP souboru."));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Chyba při rozbalování souborů!\r\n\r\nSoubor a.txt v archivu %1 "
                                                        "nelze rozbalit: heslo není správné.")
                                             .arg(path(QStringLiteral("trad.zip")))))
        << boxes[1].text.toStdString();
    EXPECT_TRUE(QDir(target).isEmpty());

    boxes.clear();
    EXPECT_TRUE(TDAZip::p_UnZipFileWithPassword(path(QStringLiteral("trad.zip")), target, QStringLiteral("tajne")));
    EXPECT_EQ(read(target + QStringLiteral("/b.txt")), body);
    EXPECT_TRUE(boxes.empty());
}

// The lines of a member read through the archive, nothing unpacked: as a text file's
// lines are read (the end "\n" with the "\r" before it dropped, the last line without one),
// each cut to its first bytes; no box whatever the fault, which is given back in Czech.
TEST_F(Zip, LinesOfAMemberAreReadWithoutUnpacking) {
    const QByteArray dlouhy = QByteArray(70000, 'x');  // across the 64 KB pieces of the reading
    rawZip(QStringLiteral("r.zip"), {{"a.txt", "jedna\r\ndva\n\r\n  \r\nkonec"},
                                     {"cr.txt", "a\rb\r\r\nc\r\n\r"},
                                     {"dlouhe.txt", dlouhy + "\r\nab\r\r\r\r\r\r\nabcdefgh"},
                                     {"prazdny.txt", ""},
                                     {"slozka/b.txt", "v\r\n"}});
    struct Pripad {
        const char* clen;
        int maxDelka;
        QList<QByteArray> radky;
    };
    const Pripad pripady[] = {
        {"a.txt", 100, {"jedna", "dva", "", "  ", "konec"}},
        // A "\r" within a line stays; a last "\r" alone is an empty line.
        {"cr.txt", 100, {"a\rb", "c", ""}},
        {"dlouhe.txt", 100000, {dlouhy, "ab", "abcdefgh"}},
        {"dlouhe.txt", 4, {"xxxx", "ab", "abcd"}},
        {"prazdny.txt", 100, {}},
        {"slozka\\b.txt", 100, {"v"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.clen);
        QList<QByteArray> radky;
        QString chyba = QStringLiteral("x");
        EXPECT_TRUE(TDAZip::p_ProjdiRadky(
            path(QStringLiteral("r.zip")), QLatin1String(p.clen), p.maxDelka,
            [&](QByteArrayView r) {
                radky << r.toByteArray();
                return true;
            },
            &chyba));
        EXPECT_EQ(radky, p.radky);
        EXPECT_TRUE(chyba.isEmpty());
    }
    // The caller ends the reading.
    QList<QByteArray> prvni;
    EXPECT_TRUE(TDAZip::p_ProjdiRadky(path(QStringLiteral("r.zip")), QStringLiteral("a.txt"), 100,
                                      [&](QByteArrayView r) {
                                          prvni << r.toByteArray();
                                          return prvni.size() < 2;
                                      }));
    EXPECT_EQ(prvni, (QList<QByteArray>{"jedna", "dva"}));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("r.zip")});

    // Faults: no member of the name, a damaged archive, a password, and the byte bound of an
    // unpacking for what a member declares and for what it holds.
    write(QStringLiteral("rozbity.zip"), "PK\x03\x04rozbity");
    ASSERT_TRUE(TDAZip::p_ZipFileWithPassword(path(QStringLiteral("r.zip")),
                                              path(QStringLiteral("heslo.zip")), QStringLiteral("tajne")));
    hugeDeclared(QStringLiteral("obri.zip"), quint64(1) << 40);
    rawZip(QStringLiteral("lze.zip"), {{"bomba.txt", QByteArray(3 * 1024 * 1024, '\n')}});
    declareSize(QStringLiteral("lze.zip"), "bomba.txt", 1000);
    const QString mez = QStringLiteral("Rozbalená data by přesáhla povolenou velikost 1 048 576 bajtů.");
    TDAZip::MaxVelikostRozbaleni = 1024 * 1024;
    struct Vada {
        const char* zip;
        const char* clen;
        QString chyba;  // its beginning
    };
    const Vada vady[] = {
        {"r.zip", "chybi.txt", QString()},
        {"r.zip", "A.TXT", QString()},
        {"rozbity.zip", "a.txt",
         QStringLiteral("Soubor %1 není archiv ZIP.").arg(path(QStringLiteral("rozbity.zip")))},
        {"heslo.zip", "r.zip",
         QStringLiteral("Soubor r.zip v archivu %1 je chráněn heslem a heslo nebylo zadáno.")
             .arg(path(QStringLiteral("heslo.zip")))},
        {"obri.zip", "obri.bin", mez},
        {"lze.zip", "bomba.txt", mez},
    };
    for (const Vada& v : vady) {
        SCOPED_TRACE(v.clen);
        qint64 radku = 0;
        QString chyba;
        EXPECT_FALSE(TDAZip::p_ProjdiRadky(
            path(QLatin1String(v.zip)), QLatin1String(v.clen), 100,
            [&](QByteArrayView) {
                ++radku;
                return true;
            },
            &chyba));
        EXPECT_TRUE(v.chyba.isEmpty() ? chyba.isEmpty() : chyba.startsWith(v.chyba)) << chyba.toStdString();
        // Of the lying member no more than the bound is read.
        EXPECT_LE(radku, TDAZip::MaxVelikostRozbaleni);
    }
    EXPECT_TRUE(boxes.empty()) << lastBox().toStdString();
}

}  // namespace
