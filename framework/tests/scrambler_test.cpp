// The stored-password scrambler, SHA-1 and Base64 routines (ZIRiraz).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "ZIRiraz.h"

using namespace ZIRiraz;

namespace {

const QStringList& czechTexts() {
    static const QStringList texts{
        QStringLiteral("Heslo123"),
        QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"),
        QStringLiteral("ŘEŘICHA Šťovík ŽĎÁR ňůťě"),
        QStringLiteral("€ „uvozovky“ – pomlčka"),
        QStringLiteral("a"),
        QStringLiteral("  mezery  "),
    };
    return texts;
}

bool onlyDigitGroups(const QString& s) {
    if (s.size() % 3 != 0) return false;
    for (qsizetype i = 0; i < s.size(); i += 3) {
        bool ok = false;
        const int v = s.mid(i, 3).toInt(&ok);
        if (!ok || v < 0 || v > 255) return false;
    }
    return true;
}

}  // namespace

TEST(Scrambler, CzechTextComesBackWithTheSameKey) {
    for (std::uint16_t key : {std::uint16_t(0), std::uint16_t(1), std::uint16_t(0xFFFF),
                              KEY_CONNECTION_PASSWORD, std::uint16_t(12345)}) {
        for (const QString& text : czechTexts()) {
            const QString stored = DA_Encrypt(text, key);
            EXPECT_EQ(stored.size(), text.size() * 3) << qPrintable(text);
            EXPECT_TRUE(onlyDigitGroups(stored)) << qPrintable(stored);
            EXPECT_EQ(DA_Decrypt(stored, key), text) << "key " << key;
            EXPECT_EQ(DA_UnscrambleText(DA_ScrambleText(text, key), key), text);
        }
    }
    EXPECT_EQ(DA_Encrypt(QString(), KEY_CONNECTION_PASSWORD), QString());
    EXPECT_EQ(DA_Decrypt(QString(), KEY_CONNECTION_PASSWORD), QString());
    EXPECT_EQ(DA_ScrambleText(QString(), 7), QString());
}

TEST(Scrambler, StoredValuesStayReadable) {
    // Values written by our programs: the constants of the key stream and the shared
    // connection key must never change.
    EXPECT_EQ(DA_Encrypt(QStringLiteral("Heslo123"), KEY_CONNECTION_PASSWORD),
              QStringLiteral("018165187035193077187146"));
    EXPECT_EQ(DA_Decrypt(QStringLiteral("010055163034203057116235103181194016107138040213174046033152"),
                         KEY_CONNECTION_PASSWORD),
              QStringLiteral("Příliš žluťoučký kůň"));
}

TEST(Scrambler, KeysMatter) {
    const QString password = QStringLiteral("tajné heslo");
    const QString a = DA_Encrypt(password, 1000);
    const QString b = DA_Encrypt(password, 1001);
    EXPECT_NE(a, b);
    // The wrong key gives other characters, not an error.
    const QString wrong = DA_Decrypt(a, 1001);
    EXPECT_EQ(wrong.size(), password.size());
    EXPECT_NE(wrong, password);
    // The scrambled text holds one character 0..255 per input character.
    const QString scrambled = DA_ScrambleText(password, 1000);
    ASSERT_EQ(scrambled.size(), password.size());
    for (QChar ch : scrambled) EXPECT_LE(ch.unicode(), 255);
}

TEST(Scrambler, DecryptOfDamagedTexts) {
    const QString password = QStringLiteral("abcdef");
    const QString stored = DA_Encrypt(password, 4242);
    // One or two digits too many are ignored.
    EXPECT_EQ(DA_Decrypt(stored + QStringLiteral("1"), 4242), password);
    EXPECT_EQ(DA_Decrypt(stored + QStringLiteral("12"), 4242), password);
    // A group that is not a number ends the reading; what was read stays.
    EXPECT_EQ(DA_Decrypt(stored.left(9) + QStringLiteral("x12") + stored.mid(12), 4242),
              QStringLiteral("abc"));
    EXPECT_EQ(DA_Decrypt(QStringLiteral("abc"), 4242), QString());
}

TEST(Scrambler, CharactersOutsideTheCodePage) {
    // Windows-1250 has no Greek: such a character is taken by the low byte of its code
    // (U+03A9 -> 0xA9, which reads back as the copyright sign).
    EXPECT_EQ(DA_Decrypt(DA_Encrypt(QStringLiteral("xΩ"), 99), 99), QStringLiteral("x©"));
}

TEST(Digests, Sha1TestVectors) {
    EXPECT_EQ(DA_Sha1Hex(QStringLiteral("abc")), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(DA_Sha1Hex(QString()), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    EXPECT_EQ(DA_Sha1Hex(QStringLiteral("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              QStringLiteral("84983e441c3bd26ebaae4aa1f95129e5e54670f1"));
    // The text's bytes in Windows-1250, not UTF-8.
    EXPECT_EQ(DA_Sha1Hex(QStringLiteral("Příliš žluťoučký kůň")),
              QStringLiteral("7fb6517a59db734a62bd7ebbf2f8a90932a5a46a"));
    EXPECT_EQ(DA_Sha1HexOfBytes(QByteArray("abc")),
              QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(DA_EncodeMime(QString::fromLatin1(plain)), QString::fromLatin1(encoded)) << plain;
        EXPECT_EQ(DA_DecodeMime(QString::fromLatin1(encoded)), QString::fromLatin1(plain)) << encoded;
        EXPECT_EQ(DA_DecodeBase64(QByteArray(encoded)), QByteArray(plain)) << encoded;
    }
}

TEST(Base64, MimeUsesTheAnsiCodePage) {
    const QString text = QStringLiteral("Žluťoučký kůň");
    const QString encoded = DA_EncodeMime(text);
    EXPECT_EQ(QByteArray::fromBase64(encoded.toLatin1()).size(), text.size());  // one byte per character
    EXPECT_FALSE(encoded.contains(QLatin1Char('\n')));
    EXPECT_EQ(DA_DecodeMime(encoded), text);
    // The separators of the token store survive.
    const QString fields = QStringLiteral("12345678") + QChar(20) + QStringLiteral("token") + QChar(21);
    EXPECT_EQ(DA_DecodeMime(DA_EncodeMime(fields)), fields);
}

TEST(Base64, Files) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes;
    for (int i = 0; i < 300; ++i) bytes.append(char(i * 7 % 256));
    const QString source = dir.filePath(QStringLiteral("příloha.bin"));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    const QString encoded = DA_FileToBase64(source);
    const QStringList lines = encoded.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);  // 400 characters: five lines of 76 and one of 20
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i].size(), 76);
    EXPECT_EQ(lines[5].size(), 20);
    EXPECT_EQ(QByteArray::fromBase64(encoded.toLatin1()), bytes);
    EXPECT_EQ(DA_DecodeBase64(encoded.toLatin1()), bytes);  // line breaks are skipped

    // Back into a file that exists already: it is replaced; characters outside the
    // alphabet are skipped.
    const QString target = dir.filePath(QStringLiteral("zpět.bin"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
    }
    EXPECT_TRUE(DA_Base64ToFile(encoded + QStringLiteral(" *"), target));
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), bytes);

    const QString empty = dir.filePath(QStringLiteral("prázdný"));
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(DA_FileToBase64(empty), QString());
}

TEST(Base64, FileErrorsRaise) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_THROW(DA_FileToBase64(dir.filePath(QStringLiteral("není.bin"))), std::runtime_error);
    EXPECT_THROW(DA_Base64ToFile(QStringLiteral("Zm9v"), dir.filePath(QStringLiteral("chybí/soubor.bin"))),
                 std::runtime_error);
}
