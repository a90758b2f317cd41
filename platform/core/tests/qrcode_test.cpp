// QR code symbols: version choice, the patterns and format information readers rely on,
// Czech text in 8-bit mode and a round trip through a real reader.
#include "QrCode.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

using qrcode::Ecc;
using qrcode::QrCode;

namespace {

int formatBitsOf(Ecc ecc) {
    switch (ecc) {
        case Ecc::Low:
            return 1;
        case Ecc::Medium:
            return 0;
        case Ecc::Quartile:
            return 3;
        case Ecc::High:
            return 2;
    }
    return -1;
}

// Remainder of the BCH code of the format (generator 0x537) or version (0x1F25) bits.
int bchRemainder(int value, int generator, int degree) {
    int top = 0;
    for (int v = value; v != 0; v >>= 1) ++top;
    for (int shift = top - degree - 1; shift >= 0; --shift)
        if (value & (1 << (shift + degree))) value ^= generator << shift;
    return value;
}

void expectFinder(const QrCode& q, int x0, int y0) {
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = 0; dx < 7; ++dx) {
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            EXPECT_EQ(q.module(x0 + dx, y0 + dy), ring != 2) << "finder at " << x0 << "," << y0;
        }
}

// The symbol as a picture with the quiet zone of four modules a reader expects.
QImage picture(const QrCode& q, int scale = 4) {
    const int side = (q.size() + 8) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < q.size(); ++y)
        for (int x = 0; x < q.size(); ++x)
            if (q.module(x, y))
                for (int d = 0; d < scale * scale; ++d)
                    image.setPixel((x + 4) * scale + d % scale, (y + 4) * scale + d / scale, qRgb(0, 0, 0));
    return image;
}

const QString kCzech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");  // 38 characters, 53 bytes

}  // namespace

TEST(QrCode, SmallestVersionThatHoldsTheBytes) {
    struct Case {
        int bytes;
        Ecc ecc;
        int version;
    };
    const Case cases[] = {
        {0, Ecc::Medium, 1},  {17, Ecc::Low, 1},      {18, Ecc::Low, 2},      {14, Ecc::Medium, 1},
        {15, Ecc::Medium, 2}, {11, Ecc::Quartile, 1}, {12, Ecc::Quartile, 2}, {7, Ecc::High, 1},
        {8, Ecc::High, 2},    {230, Ecc::Low, 9},     {231, Ecc::Low, 10},  // the character count takes 16
                                                                            // bits from version 10 on
        {2953, Ecc::Low, 40}, {1273, Ecc::High, 40},
    };
    for (const Case& c : cases) {
        const QrCode q = QrCode::encode(QByteArray(c.bytes, 'a'), c.ecc);
        EXPECT_EQ(q.version(), c.version) << c.bytes << " bytes, level " << static_cast<int>(c.ecc);
        EXPECT_EQ(q.size(), 17 + 4 * c.version);
        EXPECT_EQ(q.ecc(), c.ecc);
    }
    EXPECT_THROW(QrCode::encode(QByteArray(2954, 'a'), Ecc::Low), std::length_error);
    EXPECT_THROW(QrCode::encode(QByteArray(1274, 'a'), Ecc::High), std::length_error);
    EXPECT_THROW(QrCode::encode(QByteArray(70000, 'a'), Ecc::Low), std::length_error);
}

TEST(QrCode, CzechTextGoesInAsUtf8Bytes) {
    // Counted in characters the text would fit one version lower at M; as UTF-8 it takes
    // 53 bytes, exactly what version 3 holds at L.
    struct Case {
        QString text;
        Ecc ecc;
        int version;
    };
    const Case cases[] = {
        {kCzech, Ecc::Low, 3},
        {kCzech + QLatin1Char('!'), Ecc::Low, 4},
        {kCzech, Ecc::Medium, 4},
        {QStringLiteral("Žluťoučký kůň"), Ecc::Medium, 2},  // 13 characters, 19 bytes
    };
    for (const Case& c : cases) {
        const QrCode q = QrCode::encodeText(c.text, c.ecc);
        EXPECT_EQ(q.version(), c.version) << c.text.toStdString();
        EXPECT_EQ(q.size(), 17 + 4 * c.version);
    }
}

TEST(QrCode, FunctionPatternsAndFormatInformation) {
    for (const Ecc ecc : {Ecc::Low, Ecc::Medium, Ecc::Quartile, Ecc::High}) {
        for (const int len : {5, 120, 600}) {
            const QrCode q = QrCode::encodeText(QString(len, QChar(0x17E)), ecc);  // "ž": two bytes each
            const int n = q.size();
            ASSERT_EQ(n, 17 + 4 * q.version());
            expectFinder(q, 0, 0);
            expectFinder(q, n - 7, 0);
            expectFinder(q, 0, n - 7);
            for (int i = 8; i < n - 8; ++i) {
                EXPECT_EQ(q.module(i, 6), i % 2 == 0);
                EXPECT_EQ(q.module(6, i), i % 2 == 0);
            }
            EXPECT_TRUE(q.module(8, n - 8));  // the dark module

            // Both copies of the 15 format bits, read as a reader does: x is the column.
            int first = 0;
            int second = 0;
            for (int i = 0; i <= 5; ++i) first |= q.module(8, i) << i;
            first |= q.module(8, 7) << 6 | q.module(8, 8) << 7 | q.module(7, 8) << 8;
            for (int i = 9; i < 15; ++i) first |= q.module(14 - i, 8) << i;
            for (int i = 0; i < 8; ++i) second |= q.module(n - 1 - i, 8) << i;
            for (int i = 8; i < 15; ++i) second |= q.module(8, n - 15 + i) << i;
            EXPECT_EQ(first, second);
            const int format = first ^ 0x5412;
            EXPECT_EQ(bchRemainder(format, 0x537, 10), 0);
            EXPECT_EQ(format >> 13, formatBitsOf(ecc)) << "level " << static_cast<int>(ecc);

            if (q.version() >= 7) {
                int version = 0;
                for (int i = 0; i < 18; ++i) {
                    EXPECT_EQ(q.module(n - 11 + i % 3, i / 3), q.module(i / 3, n - 11 + i % 3));
                    version |= q.module(n - 11 + i % 3, i / 3) << i;
                }
                EXPECT_EQ(version >> 12, q.version());
                EXPECT_EQ(bchRemainder(version, 0x1F25, 12), 0);
            }
        }
    }
}

TEST(QrCode, ReaderDecodesWhatWasEncoded) {
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // The reader's raw output: the symbol's bytes followed by a line feed.
    const auto decode = [&](const QrCode& q, bool binary) {
        const QString file = dir.filePath(QStringLiteral("qr.png"));
        EXPECT_TRUE(picture(q).save(file, "PNG"));
        QStringList args{QStringLiteral("--raw"), QStringLiteral("-q")};
        if (binary) args << QStringLiteral("-Sbinary");
        args << file;
        QProcess p;
        p.start(zbarimg, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QByteArray out = p.readAllStandardOutput();
        if (out.endsWith('\n')) out.chop(1);
        return out;
    };

    struct Case {
        QString text;
        Ecc ecc;
    };
    const Case cases[] = {
        {kCzech, Ecc::Low},
        {QStringLiteral("ŽLUŤOUČKÝ KŮŇ\r\nčíslo 42"), Ecc::High},
        {kCzech.repeated(5), Ecc::Quartile},  // version 7 and up carries the version information
    };
    for (const Case& c : cases) {
        const QrCode q = QrCode::encodeText(c.text, c.ecc);
        EXPECT_EQ(QString::fromUtf8(decode(q, false)), c.text) << "version " << q.version();
    }

    // Arbitrary bytes, zero bytes included, come back unchanged.
    QByteArray bytes;
    for (int i = 0; i < 256; ++i) bytes.append(static_cast<char>(i));
    EXPECT_EQ(decode(QrCode::encode(bytes, Ecc::Medium), true), bytes);
}
