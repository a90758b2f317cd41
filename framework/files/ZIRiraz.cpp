/*
 * Scrambles and unscrambles text with a running 16-bit key, and converts text, bytes and files to
 * and from SHA-1 and Base64 forms. Text is turned into Windows-1250 bytes before it is scrambled
 * or hashed, so results depend on that code page and not on Unicode values. Both scrambling
 * directions feed the scrambled byte into the next key, which keeps writer and reader in step. The
 * functions share no changing state; file and password failures leave as exceptions.
 */
#include "ZIRiraz.h"

#include <QCryptographicHash>
#include <QFile>
#include <cstdint>

#include "Cp1250.h"
#include "DAerror.h"
#include "RIdiro.h"

namespace ZIRiraz {

namespace {

// The character's byte in Windows-1250, or the low byte of its code when the code page
// does not have it.
quint8 ansiByte(QChar ch) {
    if (ch.unicode() < 0x80) return quint8(ch.unicode());
    const QString one(ch);
    if (cp1250::canEncode(one)) return quint8(cp1250::encode(one).at(0));
    return quint8(ch.unicode() & 0xFF);
}

// The Windows-1250 character of a byte; the five bytes the code page leaves unassigned
// stand for themselves.
QChar ansiChar(quint8 byte) {
    const char c = char(byte);
    const QString s = cp1250::decode(&c, 1);
    return s.at(0) == QChar(0xFFFD) ? QChar(byte) : s.at(0);
}

// k := (k + byte) * MULTIPLIER + ADDEND modulo 2^16, in unsigned arithmetic: both
// factors are promoted to int, and their product overflows it for most keys.
quint16 nextKey(quint16 key, quint8 cipherByte) {
    // The sum wraps at 2^16 before it is multiplied. The largest result, 65535 * 40503 + 13849, is
    // about 2.65 * 10^9 and still fits 32 unsigned bits.
    const std::uint32_t sum = quint16(key + cipherByte);
    return quint16((sum * std::uint32_t(SCRAMBLE_MULTIPLIER) + std::uint32_t(SCRAMBLE_ADDEND)) & 0xFFFFu);
}

QByteArray readFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DAerror::Exception(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(fileName));
    return file.readAll();
}

}  // namespace

QString DA_ScrambleText(const QString& text, std::uint16_t key) {
    QString out;
    out.reserve(text.size());
    quint16 k = key;
    for (QChar ch : text) {
        // With key 0x0100, "A" (0x41) XOR 0x01 gives 64; the next key is then 0xFAD9, so a second
        // "A" gives 0x41 XOR 0xFA = 187. DA_Encrypt writes "AA" as "064187".
        const quint8 b = quint8(ansiByte(ch) ^ quint8(k >> 8));
        out.append(QChar(b));
        k = nextKey(k, b);
    }
    return out;
}

QString DA_UnscrambleText(const QString& text, std::uint16_t key) {
    QString out;
    out.reserve(text.size());
    quint16 k = key;
    for (QChar ch : text) {
        const quint8 in = quint8(ch.unicode() & 0xFF);
        out.append(ansiChar(quint8(in ^ quint8(k >> 8))));
        // The key advances by the byte as read, not by the decoded one, because that is the value
        // DA_ScrambleText used.
        k = nextKey(k, in);
    }
    return out;
}

QString DA_Encrypt(const QString& text, std::uint16_t key) {
    QString out;
    out.reserve(text.size() * 3);
    for (QChar ch : DA_ScrambleText(text, key))
        out += RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(ch.unicode()), 3);
    return out;
}

QString DA_EncryptPassword(const QString& text, std::uint16_t key) {
    const QString stored = DA_Encrypt(text, key);
    // The test reads the value back the way a later reader will. "à" (U+00E0) is scrambled as byte
    // 0xE0 and comes back as "ŕ", so the comparison fails.
    if (DA_Decrypt(stored, key) == text) return stored;
    QString bad;
    for (QChar ch : text)
        if (!cp1250::canEncode(QString(ch)) && !bad.contains(ch)) bad += ch;
    throw DAerror::Exception(
        QStringLiteral("Heslo nelze uložit: obsahuje znaky, které nelze uchovat (%1). Zvolte heslo bez nich.")
            .arg(bad.isEmpty() ? QStringLiteral("?") : bad));
}

QString DA_Decrypt(const QString& text, std::uint16_t key) {
    QString codes;
    codes.reserve(text.size() / 3);
    for (qsizetype at = 0; at + 3 <= text.size(); at += 3) {
        const QString group = text.mid(at, 3);
        if (!RIdiro::DA_IsDigitsOnly(group)) break;  // the characters read so far stay
        // Three digits reach 999, which fits; DA_UnscrambleText then uses only the low byte, so
        // "300" counts as 44.
        codes.append(QChar(char16_t(group.toUShort())));
    }
    return DA_UnscrambleText(codes, key);
}

QString DA_Sha1Hex(const QString& text) {
    return DA_Sha1HexOfBytes(cp1250::encode(text));
}

QString DA_Sha1HexOfBytes(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString DA_FileToBase64(const QString& fileName) {
    const QByteArray encoded = readFile(fileName).toBase64();
    QByteArray out;
    // Room for the line breaks as well: 200 encoded bytes make lines of 76, 76 and 48, with two
    // breaks and none at the end.
    out.reserve(encoded.size() + encoded.size() / 76 * 2);
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        if (at > 0) out.append("\r\n");
        out.append(encoded.mid(at, 76));
    }
    return QString::fromLatin1(out);
}

bool DA_Base64ToFile(const QString& text, const QString& fileName) {
    const QByteArray bytes = QByteArray::fromBase64(cp1250::encode(text));
    QFile file(fileName);
    // A short write raises just like a failed open, but by then the file's earlier content has
    // already been truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw DAerror::Exception(QStringLiteral("Do souboru \"%1\" nelze zapisovat: %2")
                                     .arg(fileName, file.errorString()));
    file.close();
    return QFile::exists(fileName);
}

QByteArray DA_DecodeBase64(const QByteArray& text) {
    return QByteArray::fromBase64(text);
}

QString DA_EncodeMime(const QString& text) {
    return QString::fromLatin1(cp1250::encode(text).toBase64());
}

QString DA_DecodeMime(const QString& text) {
    return cp1250::decode(QByteArray::fromBase64(cp1250::encode(text)));
}

}  // namespace ZIRiraz
