#include "Cp1250.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <QList>

#include <array>
#include <memory>
#include <unordered_map>

namespace cp1250 {
namespace {

// Unicode code points of the bytes 0x80..0xFF. The five bytes the code page leaves
// unassigned (0x81, 0x83, 0x88, 0x90, 0x98) stand for the control characters of the
// same number, as the system's own conversion has it, so that every byte survives a
// round trip (binary data kept as text, such as stored grid layouts).
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,};

const std::unordered_map<char16_t, char>& reverseTable() {
    static const std::unordered_map<char16_t, char> table = [] {
        std::unordered_map<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            if (kHigh[i]) t.emplace(kHigh[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

}  // namespace

// Direct table of the characters below U+2200 (every Windows-1250 character lies
// there); 0 where there is none.
const std::array<char, 0x2200>& directTable() {
    static const std::array<char, 0x2200> table = [] {
        std::array<char, 0x2200> t{};
        for (const auto& [u, b] : reverseTable())
            if (u < 0x2200) t[u] = b;
        return t;
    }();
    return table;
}

QByteArray encode(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    char* dst = out.data();
    const auto& direct = directTable();
    const QChar* src = text.constData();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t u = src[i].unicode();
        if (u < 0x80) {
            dst[i] = static_cast<char>(u);
        } else {
            const char b = u < 0x2200 ? direct[u] : 0;
            dst[i] = b ? b : '?';
        }
    }
    return out;
}

QString decode(const char* data, qsizetype size) {
    QString out;
    out.resize(size);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        if (b < 0x80) {
            dst[i] = QChar(b);
        } else {
            const char16_t u = kHigh[b - 0x80];
            dst[i] = QChar(u ? u : 0xFFFD);
        }
    }
    return out;
}

QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

bool canEncode(const QString& text) {
    const auto& rev = reverseTable();
    for (QChar ch : text)
        if (ch.unicode() >= 0x80 && !rev.count(ch.unicode())) return false;
    return true;
}

namespace {

bool encodable(char32_t u) {
    if (u < 0x80) return true;
    if (u > 0xFFFF) return false;
    return reverseTable().count(char16_t(u)) > 0;
}

// The ICU transliterator of the ID (per thread; ICU's are not shared between threads);
// null when ICU has no such one.
icu::Transliterator* transliterator(int which) {
    static const char* const ids[] = {"Any-Latin", "Latin-ASCII", "NFD; [:Nonspacing Mark:] Remove; NFC"};
    thread_local std::unique_ptr<icu::Transliterator> made[3];
    thread_local bool tried[3] = {false, false, false};
    if (!tried[which]) {
        tried[which] = true;
        UErrorCode status = U_ZERO_ERROR;
        made[which].reset(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(ids[which]), UTRANS_FORWARD,
                                                              status));
        if (U_FAILURE(status)) made[which].reset();
    }
    return made[which].get();
}

QString apply(int which, const QString& text) {
    icu::Transliterator* t = transliterator(which);
    if (!t) return text;
    icu::UnicodeString u(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    t->transliterate(u);
    return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length());
}

// Every character of the text that the code page cannot hold: without its accent,
// else its ASCII form, else "_".
QString fitEach(const QString& text) {
    QString out;
    const QList<uint> points = text.toUcs4();
    for (const uint u : points) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
        if (encodable(u)) {
            out += one;
            continue;
        }
        QString fitted = apply(2, one);
        if (fitted.isEmpty() || !canEncode(fitted)) fitted = apply(1, one);
        if (fitted.isEmpty() || !canEncode(fitted)) fitted = QStringLiteral("_");
        out += fitted;
    }
    return out;
}

}  // namespace

QString transliterate(const QString& text) {
    if (canEncode(text)) return text;
    // Runs of characters outside the code page go to Latin together (the scripts
    // read by syllables need their neighbours); the rest stays.
    QString out;
    QString run;
    const auto flush = [&] {
        if (run.isEmpty()) return;
        out += fitEach(apply(0, run));
        run.clear();
    };
    const QList<uint> points = text.toUcs4();
    for (const uint u : points) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
        if (encodable(u)) {
            flush();
            out += one;
        } else {
            run += one;
        }
    }
    flush();
    return out;
}

}  // namespace cp1250
