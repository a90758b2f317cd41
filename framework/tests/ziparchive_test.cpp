// The one ZIP archive handle: members written and read back, nothing written unless
// closed, the empty archive, every library failure one exception with a Czech text.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "DAzipArchive.h"

namespace {

// One member as it came back from the file. A method of -1 stands for not read yet; the tests
// compare it with ZIP_CM_STORE and ZIP_CM_DEFLATE.
struct Stored {
    QString name;
    QByteArray data;
    int method = -1;
};

// The members of an archive as libzip reads them, in index order.
std::vector<Stored> readBack(const QString& file) {
    // An archive that cannot be opened gives an empty vector, so callers must assert the size
    // before they index into it.
    std::vector<Stored> out;
    int err = 0;
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose headers
    // disagree also counts as unreadable here.
    zip_t* za = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        // The buffer takes the uncompressed size and starts as zeros; if the open or the read
        // below fails, the zeros stay and the comparison of the data shows it.
        Stored s{QString::fromUtf8(st.name), QByteArray(qsizetype(st.size), '\0'), st.comp_method};
        if (zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0)) {
            zip_fread(f, s.data.data(), st.size);
            zip_fclose(f);
        }
        out.push_back(s);
    }
    zip_discard(za);
    return out;
}

// The placeholder keeps a file that cannot be opened apart from an empty one in the comparisons.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybi)");
}

// ASSERT_TRUE needs a function returning void and leaves only this helper: the calling test
// records the failure but runs on. The destructor of f flushes and closes the file.
void writeFile(const QString& file, const QByteArray& data) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(ZipArchive, MembersOfEveryKind) {
    QTemporaryDir tmp;
    writeFile(tmp.filePath("a.txt"), QByteArray(5000, 'a'));
    const QString file = tmp.filePath("v.zip");
    {
        TZipArchive za(file, TZipArchive::Mode::Create);
        // The order of adding matters: the checks below find the members by index, 0 to 3.
        za.addData(QStringLiteral("mimetype"), "application/x-test", TZipArchive::Stored);
        // The member name is independent of the source path, and its ä checks that a name outside
        // ASCII survives the round trip.
        za.addFile(tmp.filePath("a.txt"), QStringLiteral("slozka/ä.txt"));
        za.addData(QStringLiteral("prazdny"), QByteArray());
        za.addDir(QStringLiteral("prazdna/"));
        za.close();
    }
    const std::vector<Stored> m = readBack(file);
    // A fatal assertion, because m[3] would read past the end of a shorter vector.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].name, QStringLiteral("mimetype"));
    EXPECT_EQ(m[0].data, QByteArray("application/x-test"));
    EXPECT_EQ(m[0].method, ZIP_CM_STORE);
    EXPECT_EQ(m[1].name, QStringLiteral("slozka/ä.txt"));
    EXPECT_EQ(m[1].data, QByteArray(5000, 'a'));
    // addFile was given no method, so this fixes the default: 5000 equal bytes come out deflated.
    EXPECT_EQ(m[1].method, ZIP_CM_DEFLATE);
    EXPECT_EQ(m[2].data, QByteArray());
    EXPECT_EQ(m[3].name, QStringLiteral("prazdna/"));

    // Update keeps the members; a member of the same name is replaced.
    {
        TZipArchive za(file, TZipArchive::Mode::Update);
        za.addData(QStringLiteral("prazdny"), "uz ne");
        za.close();
    }
    const std::vector<Stored> u = readBack(file);
    // Still four members, and the new data sits at index 2: the replacement keeps its place
    // instead of being appended.
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[2].data, QByteArray("uz ne"));
}

TEST(ZipArchive, NothingWrittenUnlessClosed) {
    QTemporaryDir tmp;
    const QString file = tmp.filePath("v.zip");
    writeFile(file, "puvodni");
    {
        // Create on an existing file must not truncate it on opening. The object dies here without
        // close(), so the old bytes have to remain.
        TZipArchive za(file, TZipArchive::Mode::Create);
        za.addData(QStringLiteral("a.txt"), "novy");
    }  // an exception on the way leaves this scope the same way
    EXPECT_EQ(contents(file), QByteArray("puvodni"));
    {
        // The same with no file beforehand: not even an empty one may be left behind.
        TZipArchive za(tmp.filePath("novy.zip"), TZipArchive::Mode::Create);
        za.addData(QStringLiteral("a.txt"), "novy");
    }
    EXPECT_FALSE(QFile::exists(tmp.filePath("novy.zip")));
}

TEST(ZipArchive, EmptyArchiveIsWritten) {
    QTemporaryDir tmp;
    const QString file = tmp.filePath("prazdny.zip");
    TZipArchive za(file, TZipArchive::Mode::CreateNew);
    // By default libzip's own zip_close leaves no file for an archive without members, so this
    // case needs a test of its own.
    za.close();
    ASSERT_TRUE(QFile::exists(file));
    TZipArchive back(file, TZipArchive::Mode::Read);
    EXPECT_EQ(zip_get_num_entries(back.handle(), 0), 0);
}

// Every failure is EZipError with a Czech sentence naming the archive (and the
// member), libzip's code and text kept for support.
TEST(ZipArchive, FailuresAreOneExceptionInCzech) {
    QTemporaryDir tmp;
    const QString existing = tmp.filePath("je.zip");
    writeFile(existing, "puvodni");
    const QString missingSource = tmp.filePath("chybi.txt");
    // A negative code means that the libzip code is not compared, an empty text that only the
    // opening word of the message is checked.
    struct Case {
        const char* what;
        std::function<void()> run;
        int code;
        QString text;
    };
    // The lambdas capture by reference and run in the loop below, while the temporary folder and
    // the paths still exist.
    const std::vector<Case> cases = {
        {"exists", [&] { TZipArchive za(existing, TZipArchive::Mode::CreateNew); }, ZIP_ER_EXISTS,
         QStringLiteral("Archiv %1 již existuje. (File already exists)").arg(existing)},
        {"not a zip", [&] { TZipArchive za(existing, TZipArchive::Mode::Read); }, ZIP_ER_NOZIP,
         QStringLiteral("Soubor %1 není archiv ZIP. (Not a zip archive)").arg(existing)},
        {"no archive", [&] { TZipArchive za(tmp.filePath("nic.zip"), TZipArchive::Mode::Read); }, ZIP_ER_NOENT,
         QStringLiteral("Archiv %1 neexistuje. (No such file)").arg(tmp.filePath("nic.zip"))},
        {"no folder", [&] { TZipArchive za(tmp.filePath("nic/a.zip"), TZipArchive::Mode::Create); za.close(); },
         ZIP_ER_WRITE, QString()},
        {"missing source",
         [&] {
             // Either addFile or close may report the missing source, as both run inside the case;
             // s.zip must not appear in either event.
             TZipArchive za(tmp.filePath("s.zip"), TZipArchive::Mode::Create);
             za.addFile(missingSource, QStringLiteral("a.txt"));
             za.close();
         },
         -1, QString()},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            // Recorded without leaving the loop, so the remaining cases still run. An exception of
            // a type other than EZipError would end the test.
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const EZipError& e) {
            if (c.code >= 0) {
                EXPECT_EQ(e.zipCode(), c.code) << c.what;
            }
            if (!c.text.isEmpty()) {
                EXPECT_EQ(e.message(), c.text) << c.what << ": " << e.message().toStdString();
            }
            EXPECT_FALSE(e.original().isEmpty()) << c.what;
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Archiv ")) || e.message().startsWith(QStringLiteral("Soubor ")))
                << c.what << ": " << e.message().toStdString();
        }
    }
    // Two cases opened this file, as CreateNew and as Read; neither may have changed it.
    EXPECT_EQ(contents(existing), QByteArray("puvodni"));
    EXPECT_FALSE(QFile::exists(tmp.filePath("s.zip")));
}

TEST(ZipArchive, ErrorTextsNameArchiveAndMember) {
    const QString a = QStringLiteral("/data/hlaseni.zip");
    // The form of a full text: the sentence naming member and archive, then the library's text in
    // parentheses.
    EXPECT_EQ(ZipErrorText(ZIP_ER_CRC, a, QStringLiteral("firma.txt"), QStringLiteral("CRC error")),
              QStringLiteral("Soubor firma.txt v archivu /data/hlaseni.zip je poškozený (nesouhlasí kontrolní součet "
                             "rozbalených dat). (CRC error)"));
    // Without a library text the parentheses are left out altogether.
    EXPECT_EQ(ZipErrorText(ZIP_ER_NOPASSWD, a, QStringLiteral("odpad.txt")),
              QStringLiteral("Soubor odpad.txt v archivu /data/hlaseni.zip je chráněn heslem a heslo nebylo zadáno."));
    // With no member name the sentence speaks of a file in the archive instead.
    EXPECT_EQ(ZipErrorText(ZIP_ER_ZLIB, a), QStringLiteral("Soubor v archivu /data/hlaseni.zip je poškozený "
                                                           "(komprimovaná data nelze rozbalit)."));
    EXPECT_EQ(ZipErrorText(ZIP_ER_INTERNAL, a, QString(), QStringLiteral("Internal error")),
              QStringLiteral("Při práci s archivem /data/hlaseni.zip nastala chyba. (Internal error)"));
    // A member name never carries its escapes into the message.
    EXPECT_EQ(ZipErrorText(ZIP_ER_CRC, a, QStringLiteral("a\x1b[31m\u202E.txt")),
              QStringLiteral("Soubor a?[31m?.txt v archivu /data/hlaseni.zip je poškozený (nesouhlasí kontrolní součet "
                             "rozbalených dat)."));
    // Only the escape character and the direction override above became question marks, "[31m"
    // staying as plain text; accented letters pass unchanged.
    EXPECT_EQ(ZipPrintableName(QStringLiteral("Žluťoučký kůň.txt")), QStringLiteral("Žluťoučký kůň.txt"));
}

// A member read piece by piece, nothing written: the pieces are its data, the reader
// ends the reading when it will, and the bound of the bytes holds as for an unpacking.
TEST(ZipArchive, AMemberIsReadInPiecesWithinTheBound) {
    QTemporaryDir tmp;
    QByteArray data;
    // The lines add up to 108890 bytes, more than the 65536 a single piece may hold, so at least
    // two pieces must come.
    for (int i = 0; i < 20000; ++i) data += QByteArray::number(i) + '\n';  // more than one piece
    const QString file = tmp.filePath("c.zip");
    {
        TZipArchive za(file, TZipArchive::Mode::Create);
        za.addData(QStringLiteral("a.txt"), data);
        za.addData(QStringLiteral("b.txt"), "druhy");
        za.close();
    }
    TZipArchive za(file, TZipArchive::Mode::Read);
    QByteArray back;
    int pieces = 0;
    za.read(za.locate(QStringLiteral("a.txt")), TZipBounds{}, [&](const char* p, qint64 n) {
        EXPECT_LE(n, 64 * 1024);
        back.append(p, n);
        ++pieces;
        return true;
    });
    EXPECT_EQ(back, data);
    EXPECT_GT(pieces, 1);
    QByteArray first;
    // Returning false stops after the first piece without an exception. The reading starts again
    // at the beginning of the member, so the piece is a prefix of the data.
    za.read(za.locate(QStringLiteral("a.txt")), TZipBounds{}, [&](const char* p, qint64 n) {
        first.append(p, n);
        return false;
    });
    EXPECT_EQ(first, data.left(first.size()));
    EXPECT_LT(first.size(), data.size());
    TZipBounds mez;
    // One byte less than the member holds, 108889 against 108890, so the reading must fail.
    mez.maxBytes = data.size() - 1;
    EXPECT_THROW(za.read(za.locate(QStringLiteral("a.txt")), mez, [](const char*, qint64) { return true; }),
                 DAerror::Exception);
    // The bound is the member's own: the other member is not counted.
    mez.maxBytes = 5;
    QByteArray b;
    // "druhy" has exactly 5 bytes: a member that just reaches the bound is still read whole.
    za.read(za.locate(QStringLiteral("b.txt")), mez, [&](const char* p, qint64 n) {
        b.append(p, n);
        return true;
    });
    EXPECT_EQ(b, QByteArray("druhy"));
    EXPECT_THROW(za.read(-1, TZipBounds{}, [](const char*, qint64) { return true; }), EZipError);
    // The archive is still the only file in the folder, so no reading left an unpacked copy beside
    // it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("c.zip")});
}

}  // namespace
