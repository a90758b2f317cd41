// QR code symbols: version choice, function patterns and the format and version
// information that readers rely on.
#include "QrCode.h"

#include <gtest/gtest.h>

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
    const int genBits = degree;
    int top = 0;
    for (int v = value; v != 0; v >>= 1) ++top;
    for (int shift = top - genBits - 1; shift >= 0; --shift)
        if (value & (1 << (shift + genBits))) value ^= generator << shift;
    return value;
}

void expectFinder(const QrCode& q, int x0, int y0) {
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = 0; dx < 7; ++dx) {
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            EXPECT_EQ(q.module(x0 + dx, y0 + dy), ring != 2) << "finder at " << x0 << "," << y0;
        }
}

}  // namespace

TEST(QrCode, SmallestVersionThatHoldsTheBytes) {
    struct Case {
        int bytes;
        Ecc ecc;
        int version;
    };
    const Case cases[] = {
        {17, Ecc::Low, 1},      {18, Ecc::Low, 2},     {14, Ecc::Medium, 1}, {15, Ecc::Medium, 2},
        {11, Ecc::Quartile, 1}, {7, Ecc::High, 1},     {8, Ecc::High, 2},    {230, Ecc::Low, 9},
        {231, Ecc::Low, 10},  // the character count takes 16 bits from version 10 on
        {2953, Ecc::Low, 40},   {1273, Ecc::High, 40},
    };
    for (const Case& c : cases) {
        const QrCode q = QrCode::encode(QByteArray(c.bytes, 'a'), c.ecc);
        EXPECT_EQ(q.version(), c.version) << c.bytes << " bytes, level " << static_cast<int>(c.ecc);
        EXPECT_EQ(q.size(), 17 + 4 * c.version);
    }
    EXPECT_THROW(QrCode::encode(QByteArray(2954, 'a'), Ecc::Low), std::length_error);
    EXPECT_THROW(QrCode::encode(QByteArray(1274, 'a'), Ecc::High), std::length_error);
}

TEST(QrCode, FunctionPatternsAndFormatInformation) {
    for (const Ecc ecc : {Ecc::Low, Ecc::Medium, Ecc::Quartile, Ecc::High}) {
        for (const int len : {5, 120, 600}) {
            const QrCode q = QrCode::encodeText(QString(len, QChar(0x17E)), ecc);  // "ž": two bytes each
            const int n = q.size();
            expectFinder(q, 0, 0);
            expectFinder(q, n - 7, 0);
            expectFinder(q, 0, n - 7);
            for (int i = 8; i < n - 8; ++i) {
                EXPECT_EQ(q.module(i, 6), i % 2 == 0);
                EXPECT_EQ(q.module(6, i), i % 2 == 0);
            }
            EXPECT_TRUE(q.module(8, n - 8));  // the dark module

            // Both copies of the 15 format bits, read as a reader does.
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
            EXPECT_EQ(format >> 13, formatBitsOf(ecc));
            EXPECT_EQ((format >> 10) & 7, q.mask());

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
