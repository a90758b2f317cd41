// The stored-password scrambler, SHA-1 and Base64 routines (ZIRiraz).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "Cp1250.h"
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

TEST(Scrambler, StoredValuesOfManyKeysReadBackExactly) {
    // Values stored by the programs before the key stream was computed in unsigned
    // arithmetic (the product of the running key and the multiplier overflows int for
    // most keys; the stored format is its value modulo 2^16). Each row's key stream
    // passes through such products several times; the last row through every byte.
    const QString p = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    const QString r = QStringLiteral("ŘEŘICHA Šťovík ŽĎÁR ňůťě");
    const QString h = QStringLiteral("Heslo123");
    // Every byte 1..255 as the character it stands for in Windows-1250 (the five bytes
    // the code page leaves unassigned stand for themselves).
    QString everyByte;
    for (int b = 1; b <= 255; ++b) {
        const char c = char(b);
        const QString ch = cp1250::decode(&c, 1);
        everyByte += ch.at(0) == QChar(0xFFFD) ? QChar(b) : ch.at(0);
    }
    struct Row {
        std::uint16_t key;
        QString text;
        const char* stored;
    };
    const Row rows[] = {
        {0x0000, h, "072208049108240139211091"},
        {0x0000, p, "080095006220242074208179017072041184050241062051091165136226158183189215030178239198200112222094160049192078101096"},
        {0x0000, r, "216241085018214255152116095134250139120019133094207017087148064104030232"},
        {0x0001, h, "072054118137209128172085"},
        {0x0001, p, "080189030116065186115100113197050147074159223246207024032037041176168245232119088152220044157152180111181126159113"},
        {0x0001, r, "216023026120172097215074236182089179122046013057218120078081013032211052"},
        {KEY_CONNECTION_PASSWORD, p, "010055163034203057116235103181194016107138040213174046033152063066097174177173197163033189104003182089252127056082"},
        {KEY_CONNECTION_PASSWORD, r, "130189081180096026040213055117188205118103086098227115231151125167105083"},
        {0x8000, h, "200052050130248228110234"},
        {0x8000, p, "208186124061252206070235127183084254245226200231072220117037134099102055043251198104150014187160132198080102051086"},
        {0x8000, r, "088092215226016180073178060246165040220217222166187004171190125210109021"},
        {0xFFFF, h, "183212180014043044139055"},
        {0xFFFF, p, "175071201068013140029216139198090252070122158141019042137097230141193075205140103050003089095023003041057053143106"},
        {0xFFFF, r, "039247091176114151115095001064079140171248162134023057069123151182095234"},
        {KEY_CONNECTION_PASSWORD, everyByte,
        "091220042208117026226042066004066016157129250108196224124150082024134178222052181204136174"
        "068173179131052089156090086015047183142208116245082086245238048251033224194060085107253076"
        "138208223008121113044078102240114007086007009209214160220195056069070099165236027183011206"
        "074165059173041138068082090024209217079243174229073048039026232051061038236186183071155181"
        "119100225143123120006240164222032204084119086004093169148238216039170108239088133080158083"
        "240194198248230103115234232076188181182203132208215143117022091201172247132017050043219237"
        "168233109130129138211190021224163072222235182151201034039122066153173020110254033049011051"
        "237204125020015240208088187192035088201151240134035171130173100129095156243065010058215050"
        "034095043076148138141170243224020041219059016"},
    };
    for (const Row& row : rows) {
        const QString stored = QString::fromLatin1(row.stored);
        EXPECT_EQ(DA_Decrypt(stored, row.key), row.text) << "key " << row.key;
        EXPECT_EQ(DA_Encrypt(row.text, row.key), stored) << "key " << row.key << ", " << qPrintable(row.text);
    }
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
