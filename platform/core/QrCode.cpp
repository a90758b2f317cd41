#include "QrCode.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace qrcode {

namespace {

// Error-correction codewords per block and number of blocks, by level and version
// (index 0 unused).
const int kEccPerBlock[4][41] = {
    {-1, 7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {-1, 13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};
const int kBlocks[4][41] = {
    {-1, 1, 1, 1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7, 8,
     8,  9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {-1, 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {-1, 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {-1, 1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

// Format-information bits of the levels.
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
    return 0;
}

// Modules left for data and error correction after the function patterns.
int rawDataModules(int ver) {
    int result = (16 * ver + 128) * ver + 64;
    if (ver >= 2) {
        const int numAlign = ver / 7 + 2;
        result -= (25 * numAlign - 10) * numAlign - 55;
        if (ver >= 7) result -= 36;
    }
    return result;
}

int dataCodewords(int ver, Ecc ecc) {
    const int e = static_cast<int>(ecc);
    return rawDataModules(ver) / 8 - kEccPerBlock[e][ver] * kBlocks[e][ver];
}

std::vector<int> alignmentPositions(int ver) {
    if (ver == 1) return {};
    const int numAlign = ver / 7 + 2;
    const int step = (ver == 32) ? 26 : (ver * 4 + numAlign * 2 + 1) / (numAlign * 2 - 2) * 2;
    std::vector<int> result;
    for (int i = 0, pos = ver * 4 + 10; i < numAlign - 1; ++i, pos -= step)
        result.insert(result.begin(), pos);
    result.insert(result.begin(), 6);
    return result;
}

// GF(256) with the polynomial x^8 + x^4 + x^3 + x^2 + 1.
uint8_t gfMul(uint8_t x, uint8_t y) {
    int z = 0;
    for (int i = 7; i >= 0; --i) {
        z = (z << 1) ^ ((z >> 7) * 0x11D);
        z ^= ((y >> i) & 1) * x;
    }
    return static_cast<uint8_t>(z);
}

std::vector<uint8_t> rsDivisor(int degree) {
    std::vector<uint8_t> result(static_cast<size_t>(degree), 0);
    result.back() = 1;
    uint8_t root = 1;
    for (int i = 0; i < degree; ++i) {
        for (size_t j = 0; j < result.size(); ++j) {
            result[j] = gfMul(result[j], root);
            if (j + 1 < result.size()) result[j] ^= result[j + 1];
        }
        root = gfMul(root, 0x02);
    }
    return result;
}

std::vector<uint8_t> rsRemainder(const std::vector<uint8_t>& data, const std::vector<uint8_t>& divisor) {
    std::vector<uint8_t> result(divisor.size(), 0);
    for (const uint8_t b : data) {
        const uint8_t factor = b ^ result.front();
        result.erase(result.begin());
        result.push_back(0);
        for (size_t i = 0; i < result.size(); ++i) result[i] ^= gfMul(divisor[i], factor);
    }
    return result;
}

struct BitBuffer {
    std::vector<bool> bits;
    void append(unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i) bits.push_back(((value >> i) & 1) != 0);
    }
};

bool maskBit(int mask, int x, int y) {
    switch (mask) {
        case 0:
            return (x + y) % 2 == 0;
        case 1:
            return y % 2 == 0;
        case 2:
            return x % 3 == 0;
        case 3:
            return (x + y) % 3 == 0;
        case 4:
            return (x / 3 + y / 2) % 2 == 0;
        case 5:
            return x * y % 2 + x * y % 3 == 0;
        case 6:
            return (x * y % 2 + x * y % 3) % 2 == 0;
        case 7:
            return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
    return false;
}

}  // namespace

QrCode QrCode::encodeText(const QString& text, Ecc ecc) {
    return encode(text.toUtf8(), ecc);
}

QrCode QrCode::encode(const QByteArray& data, Ecc ecc) {
    const int len = static_cast<int>(data.size());
    int version = 0;
    for (int v = 1; v <= 40; ++v) {
        const int countBits = v <= 9 ? 8 : 16;
        if (len < (1 << countBits) && 4 + countBits + 8 * len <= dataCodewords(v, ecc) * 8) {
            version = v;
            break;
        }
    }
    if (version == 0) throw std::length_error("QR code: data too long");

    // Byte mode segment, terminator, padding to whole codewords and pad codewords.
    BitBuffer bb;
    bb.append(0x4, 4);
    bb.append(static_cast<unsigned>(len), version <= 9 ? 8 : 16);
    for (const char c : data) bb.append(static_cast<uint8_t>(c), 8);
    const size_t capacity = static_cast<size_t>(dataCodewords(version, ecc)) * 8;
    bb.append(0, static_cast<int>(std::min<size_t>(4, capacity - bb.bits.size())));
    bb.append(0, static_cast<int>((8 - bb.bits.size() % 8) % 8));
    for (uint8_t pad = 0xEC; bb.bits.size() < capacity; pad ^= 0xEC ^ 0x11) bb.append(pad, 8);

    std::vector<uint8_t> dataBytes(bb.bits.size() / 8, 0);
    for (size_t i = 0; i < bb.bits.size(); ++i)
        if (bb.bits[i]) dataBytes[i >> 3] |= static_cast<uint8_t>(1 << (7 - (i & 7)));

    // Blocks with their error correction, interleaved.
    const int e = static_cast<int>(ecc);
    const int numBlocks = kBlocks[e][version];
    const int eccLen = kEccPerBlock[e][version];
    const int rawCodewords = rawDataModules(version) / 8;
    const int numShort = numBlocks - rawCodewords % numBlocks;
    const int shortLen = rawCodewords / numBlocks;
    const std::vector<uint8_t> divisor = rsDivisor(eccLen);
    std::vector<std::vector<uint8_t>> blocks;
    for (int i = 0, k = 0; i < numBlocks; ++i) {
        const int datLen = shortLen - eccLen + (i < numShort ? 0 : 1);
        std::vector<uint8_t> block(dataBytes.begin() + k, dataBytes.begin() + k + datLen);
        k += datLen;
        const std::vector<uint8_t> ecBytes = rsRemainder(block, divisor);
        if (i < numShort) block.push_back(0);  // placeholder, skipped when interleaving
        block.insert(block.end(), ecBytes.begin(), ecBytes.end());
        blocks.push_back(block);
    }
    std::vector<uint8_t> codewords;
    for (size_t i = 0; i < blocks.front().size(); ++i) {
        for (size_t j = 0; j < blocks.size(); ++j) {
            if (i != static_cast<size_t>(shortLen - eccLen) || j >= static_cast<size_t>(numShort))
                codewords.push_back(blocks[j][i]);
        }
    }

    // The mask with the lowest penalty.
    int bestMask = 0;
    long bestPenalty = -1;
    for (int m = 0; m < 8; ++m) {
        const QrCode trial(version, ecc, codewords, m);
        const long p = trial.penalty();
        if (bestPenalty < 0 || p < bestPenalty) {
            bestPenalty = p;
            bestMask = m;
        }
    }
    return QrCode(version, ecc, codewords, bestMask);
}

QrCode::QrCode(int version, Ecc ecc, const std::vector<uint8_t>& codewords, int mask)
    : m_version(version), m_size(17 + 4 * version), m_ecc(ecc), m_mask(mask) {
    m_modules.assign(static_cast<size_t>(m_size * m_size), false);
    m_function.assign(static_cast<size_t>(m_size * m_size), false);
    drawFunctionPatterns();
    drawCodewords(codewords);
    applyMask(mask);
    drawFormatBits(mask);
}

void QrCode::set(int x, int y, bool dark, bool function) {
    const size_t i = static_cast<size_t>(y * m_size + x);
    m_modules[i] = dark;
    if (function) m_function[i] = true;
}

void QrCode::drawFunctionPatterns() {
    for (int i = 0; i < m_size; ++i) {
        set(6, i, i % 2 == 0, true);
        set(i, 6, i % 2 == 0, true);
    }
    drawFinder(3, 3);
    drawFinder(m_size - 4, 3);
    drawFinder(3, m_size - 4);
    const std::vector<int> pos = alignmentPositions(m_version);
    const size_t n = pos.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            // Not over the three finder patterns.
            if ((i == 0 && j == 0) || (i == 0 && j == n - 1) || (i == n - 1 && j == 0)) continue;
            drawAlignment(pos[i], pos[j]);
        }
    }
    drawFormatBits(0);  // reserves the area; drawn again with the chosen mask
    drawVersion();
}

void QrCode::drawFinder(int cx, int cy) {
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int dist = std::max(std::abs(dx), std::abs(dy));
            const int x = cx + dx;
            const int y = cy + dy;
            if (x >= 0 && x < m_size && y >= 0 && y < m_size) set(x, y, dist != 2 && dist != 4, true);
        }
    }
}

void QrCode::drawAlignment(int cx, int cy) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            set(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1, true);
}

void QrCode::drawFormatBits(int mask) {
    const int data = formatBitsOf(m_ecc) << 3 | mask;
    int rem = data;
    for (int i = 0; i < 10; ++i) rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    const int bits = (data << 10 | rem) ^ 0x5412;
    auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };

    for (int i = 0; i <= 5; ++i) set(8, i, bit(i), true);
    set(8, 7, bit(6), true);
    set(8, 8, bit(7), true);
    set(7, 8, bit(8), true);
    for (int i = 9; i < 15; ++i) set(14 - i, 8, bit(i), true);

    for (int i = 0; i < 8; ++i) set(m_size - 1 - i, 8, bit(i), true);
    for (int i = 8; i < 15; ++i) set(8, m_size - 15 + i, bit(i), true);
    set(8, m_size - 8, true, true);  // the dark module
}

void QrCode::drawVersion() {
    if (m_version < 7) return;
    int rem = m_version;
    for (int i = 0; i < 12; ++i) rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
    const long bits = static_cast<long>(m_version) << 12 | rem;
    for (int i = 0; i < 18; ++i) {
        const bool dark = ((bits >> i) & 1) != 0;
        const int a = m_size - 11 + i % 3;
        const int b = i / 3;
        set(a, b, dark, true);
        set(b, a, dark, true);
    }
}

void QrCode::drawCodewords(const std::vector<uint8_t>& codewords) {
    size_t i = 0;
    const size_t total = codewords.size() * 8;
    for (int right = m_size - 1; right >= 1; right -= 2) {
        if (right == 6) right = 5;  // the vertical timing pattern
        for (int vert = 0; vert < m_size; ++vert) {
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                const bool upward = ((right + 1) & 2) == 0;
                const int y = upward ? m_size - 1 - vert : vert;
                if (m_function[static_cast<size_t>(y * m_size + x)] || i >= total) continue;
                set(x, y, ((codewords[i >> 3] >> (7 - (i & 7))) & 1) != 0, false);
                ++i;
            }
        }
    }
}

void QrCode::applyMask(int mask) {
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            const size_t i = static_cast<size_t>(y * m_size + x);
            if (!m_function[i] && maskBit(mask, x, y)) m_modules[i] = !m_modules[i];
        }
    }
}

long QrCode::penalty() const {
    long result = 0;
    const int n = m_size;
    auto at = [this](int x, int y) { return module(x, y); };

    // Runs of five or more modules of one colour in rows and columns.
    for (int pass = 0; pass < 2; ++pass) {
        for (int a = 0; a < n; ++a) {
            int run = 1;
            for (int b = 1; b <= n; ++b) {
                const bool same = b < n && (pass == 0 ? at(b, a) == at(b - 1, a) : at(a, b) == at(a, b - 1));
                if (same) {
                    ++run;
                } else {
                    if (run >= 5) result += 3 + (run - 5);
                    run = 1;
                }
            }
        }
    }
    // 2 x 2 blocks of one colour.
    for (int y = 0; y + 1 < n; ++y)
        for (int x = 0; x + 1 < n; ++x)
            if (at(x, y) == at(x + 1, y) && at(x, y) == at(x, y + 1) && at(x, y) == at(x + 1, y + 1))
                result += 3;
    // Finder-like patterns 1:1:3:1:1 with four light modules on one side.
    static const bool patA[11] = {true, false, true, true, true, false, true, false, false, false, false};
    static const bool patB[11] = {false, false, false, false, true, false, true, true, true, false, true};
    for (int pass = 0; pass < 2; ++pass) {
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b + 11 <= n; ++b) {
                bool matchA = true;
                bool matchB = true;
                for (int k = 0; k < 11; ++k) {
                    const bool m = pass == 0 ? at(b + k, a) : at(a, b + k);
                    matchA = matchA && m == patA[k];
                    matchB = matchB && m == patB[k];
                }
                if (matchA) result += 40;
                if (matchB) result += 40;
            }
        }
    }
    // Balance of dark and light modules.
    long dark = 0;
    for (const bool m : m_modules) dark += m ? 1 : 0;
    const long total = static_cast<long>(n) * n;
    const long percent = dark * 100 / total;
    result += 10 * (std::labs(percent - 50) / 5);
    return result;
}

}  // namespace qrcode
