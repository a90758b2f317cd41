// Program versions: parsing and comparing version texts, the fixed version record of a
// file and the texts of a Windows version resource (RIdiro).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <stdexcept>

#include "RIdiro.h"
#include "VersionBlock.h"

// This test program carries its own version record, as Halvern and Pelvant do.
NERTA_VERSION_BLOCK(3, 14, 15, 92)

using namespace RIdiro;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void appendLe16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void appendLe32(QByteArray& b, quint32 v) {
    appendLe16(b, quint16(v & 0xFFFF));
    appendLe16(b, quint16(v >> 16));
}

void pad4(QByteArray& b) {
    while (b.size() % 4) b.append('\0');
}

// A fixed file-info block written field by field.
QByteArray fixedInfo(quint32 signature, quint32 strucVersion, quint16 a, quint16 b, quint16 c, quint16 d) {
    QByteArray out;
    appendLe32(out, signature);
    appendLe32(out, strucVersion);
    appendLe32(out, quint32(a) << 16 | b);
    appendLe32(out, quint32(c) << 16 | d);
    appendLe32(out, quint32(a) << 16 | b);
    appendLe32(out, quint32(c) << 16 | d);
    for (int i = 0; i < 7; ++i) appendLe32(out, 0);
    return out;
}

// The signature as the compiler cannot see it (see VersionBlock.h).
quint32 signature() {
    volatile quint32 inverted = ~0xFEEF04BDu;
    return ~inverted;
}

// One node of a version resource: length, value length, type, key, value, children.
QByteArray node(const QString& key, int type, const QByteArray& value, int valueLength,
                const QList<QByteArray>& children = {}) {
    QByteArray out;
    appendLe16(out, 0);  // length, set below
    appendLe16(out, quint16(valueLength));
    appendLe16(out, quint16(type));
    for (QChar ch : key) appendLe16(out, ch.unicode());
    appendLe16(out, 0);
    pad4(out);
    out.append(value);
    for (const QByteArray& child : children) {
        pad4(out);
        out.append(child);
    }
    out[0] = char(out.size() & 0xFF);
    out[1] = char(out.size() >> 8);
    return out;
}

QByteArray stringEntry(const QString& name, const QString& value) {
    QByteArray v;
    for (QChar ch : value) appendLe16(v, ch.unicode());
    appendLe16(v, 0);
    return node(name, 1, v, int(value.size() + 1));
}

QByteArray translation(quint16 language, quint16 codePage) {
    QByteArray v;
    appendLe16(v, language);
    appendLe16(v, codePage);
    return node(QStringLiteral("VarFileInfo"), 1, {}, 0, {node(QStringLiteral("Translation"), 0, v, 4)});
}

QByteArray versionResource(const QList<QByteArray>& blocks) {
    return node(QStringLiteral("VS_VERSION_INFO"), 0, fixedInfo(signature(), 0x00010000, 2, 5, 0, 17), 52,
                blocks);
}

// A file of some other bytes with the resource 2 bytes past a multiple of 4: its nodes
// are aligned from the start of the resource, not of the file.
QByteArray programFile(const QByteArray& resource) {
    QByteArray out("MZ\x90\0 program code ", 18);
    out.append(QByteArray(64, '\x55'));
    out.append(resource);
    out.append(QByteArray(33, '\0'));
    return out;
}

}  // namespace

TEST(Versions, ParseAndCompare) {
    quint16 a = 9, b = 9, c = 9, d = 9;
    DA_ParseVersion(QStringLiteral(" 1.0.6 "), a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array<quint16, 4>{1, 0, 6, 0}));
    DA_ParseVersion(QStringLiteral("2.x.3.4.5"), a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array<quint16, 4>{2, 0, 3, 4}));
    // The marker of an unfinished step: "6_1" is no number, the fourth part is "0".
    DA_ParseVersion(QStringLiteral("1.0.6_1.0.7"), a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array<quint16, 4>{1, 0, 0, 0}));
    DA_ParseVersion(QStringLiteral("1.70000.-1.65535"), a, b, c, d);  // only 0..65535 are numbers here
    EXPECT_EQ((std::array{a, b, c, d}), (std::array<quint16, 4>{1, 0, 0, 65535}));
    DA_ParseVersion(QString(), a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array<quint16, 4>{0, 0, 0, 0}));

    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    for (const Case& k :
         {Case{"1.0.10.0", "1.0.9.5", 1}, Case{"1.2", "1.2.0.0", 0}, Case{"1.0.5", "1.0.6", 2},
          Case{"2", "1.99.99.99", 1}, Case{"", "0.0.0.0", 0}, Case{"1.0.0.1", "1.0.0", 1}}) {
        EXPECT_EQ(DA_CompareVersions(QString::fromLatin1(k.a), QString::fromLatin1(k.b)), k.result)
            << k.a << " vs " << k.b;
    }
}

TEST(Versions, FixedRecordOfAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray junk(40, '\x11');
    struct Case {
        const char* name;
        QByteArray bytes;
        bool found;
        std::array<quint16, 4> version;
    };
    const Case cases[] = {
        {"with.bin", junk + fixedInfo(signature(), 0x00010000, 1, 2, 3, 4) + junk, true, {1, 2, 3, 4}},
        {"without.bin", junk + junk, false, {0, 0, 0, 0}},
        {"badstruc.bin", junk + fixedInfo(signature(), 0x00020000, 1, 2, 3, 4), false, {0, 0, 0, 0}},
        {"unaligned.bin",
         QByteArray(2, 'x') + fixedInfo(signature(), 0x00010000, 1, 2, 3, 4),
         false,
         {0, 0, 0, 0}},
        {"zero.bin", fixedInfo(signature(), 0x00010000, 0, 0, 0, 0), false, {0, 0, 0, 0}},
        {"cut.bin", junk + fixedInfo(signature(), 0x00010000, 1, 2, 3, 4).left(30), false, {0, 0, 0, 0}},
        {"empty.bin", QByteArray(), false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, c.bytes);
        std::array<quint16, 4> v{9, 9, 9, 9};
        EXPECT_EQ(DA_GetFileVersion(path, v[0], v[1], v[2], v[3]), c.found);
        EXPECT_EQ(v, c.version);
    }

    const QString with = dir.filePath(QStringLiteral("with.bin"));
    EXPECT_EQ(DA_GetFileVersionText(with, 4), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(DA_GetFileVersionText(with, 2), QStringLiteral("1.2"));
    EXPECT_EQ(DA_GetFileVersionText(with, 0), QStringLiteral("1"));
    EXPECT_EQ(DA_GetFileVersionText(with, 7), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(DA_GetFileVersionText(dir.filePath(QStringLiteral("without.bin")), 4),
              QStringLiteral("0.0.0.0"));

    const QString missing = dir.filePath(QStringLiteral("missing.exe"));
    std::array<quint16, 4> v{9, 9, 9, 9};
    EXPECT_FALSE(DA_GetFileVersion(missing, v[0], v[1], v[2], v[3]));
    EXPECT_EQ(v, (std::array<quint16, 4>{0, 0, 0, 0}));
    EXPECT_EQ(DA_GetFileVersionText(missing, 4), QString());
}

TEST(Versions, OwnProgramCarriesItsRecord) {
    // The record of NERTA_VERSION_BLOCK is found, and it is the only one: the reader's
    // own code holds no copy of the signature.
    EXPECT_EQ(DA_GetFileVersionText(QCoreApplication::applicationFilePath(), 4),
              QStringLiteral("3.14.15.92"));
}

TEST(Versions, WindowsVersionResource) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray czech =
        node(QStringLiteral("040504e2"), 1, {}, 0,
             {stringEntry(QStringLiteral("CompanyName"), QStringLiteral("Výrobce s.r.o.")),
              stringEntry(QStringLiteral("FileDescription"), QStringLiteral("Aktualizace")),
              stringEntry(QStringLiteral("FileVersion"), QStringLiteral("2.5.0.17")),
              stringEntry(QStringLiteral("ProductVersion"), QStringLiteral("2.5.0. 17b ")),
              stringEntry(QStringLiteral("Comments"), QString())});
    const QByteArray english = node(QStringLiteral("040904b0"), 1, {}, 0,
                                    {stringEntry(QStringLiteral("CompanyName"), QStringLiteral("Maker Ltd")),
                                     stringEntry(QStringLiteral("ProductName"), QStringLiteral("Product"))});
    const QByteArray stringInfo = node(QStringLiteral("StringFileInfo"), 1, {}, 0, {english, czech});

    const QString path = dir.filePath(QStringLiteral("program.exe"));
    writeFile(path, programFile(versionResource({stringInfo, translation(0x0405, 0x04e2)})));

    TEXEVersionData data;
    data.ProductName = QStringLiteral("před");
    data.Comments = QStringLiteral("před");
    DA_GetEXEVersionData(path, data);
    EXPECT_EQ(data.CompanyName, QStringLiteral("Výrobce s.r.o."));  // the table of the first translation
    EXPECT_EQ(data.FileDescription, QStringLiteral("Aktualizace"));
    EXPECT_EQ(data.FileVersion, QStringLiteral("2.5.0.17"));
    EXPECT_EQ(data.ProductVersion, QStringLiteral("2.5.0. 17b "));
    EXPECT_EQ(data.Revision, QStringLiteral("17b"));
    EXPECT_EQ(data.ProductName, QStringLiteral("před"));  // missing in that table: unchanged
    EXPECT_EQ(data.Comments, QString());                  // present and empty
    EXPECT_EQ(data.InternalName, QString());

    // At a file offset that is a multiple of 4, the fixed record of the same resource
    // gives the four numbers.
    std::array<quint16, 4> v{};
    writeFile(path, QByteArray(64, '\0') + versionResource({stringInfo, translation(0x0405, 0x04e2)}));
    EXPECT_TRUE(DA_GetFileVersion(path, v[0], v[1], v[2], v[3]));
    EXPECT_EQ(v, (std::array<quint16, 4>{2, 5, 0, 17}));
}

TEST(Versions, WindowsVersionResourceErrors) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TEXEVersionData data;
    EXPECT_THROW(DA_GetEXEVersionData(dir.filePath(QStringLiteral("missing.exe")), data), std::runtime_error);

    const QString plain = dir.filePath(QStringLiteral("plain.exe"));
    writeFile(plain, programFile(QByteArray()));
    EXPECT_THROW(DA_GetEXEVersionData(plain, data), std::runtime_error);

    const QByteArray stringInfo =
        node(QStringLiteral("StringFileInfo"), 1, {}, 0,
             {node(QStringLiteral("040504e2"), 1, {}, 0,
                   {stringEntry(QStringLiteral("CompanyName"), QStringLiteral("Výrobce"))})});
    const QString noTranslation = dir.filePath(QStringLiteral("notranslation.exe"));
    writeFile(noTranslation, programFile(versionResource({stringInfo})));
    EXPECT_THROW(DA_GetEXEVersionData(noTranslation, data), std::runtime_error);
}
