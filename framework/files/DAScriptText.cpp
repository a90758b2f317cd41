/*
 * Reads SQL scripts as decoded lines and splits each line into statement text and a blanked twin
 * for searching. Open goes through the whole file once to count lines and settle the encoding,
 * then rewinds; NextLine reads it again in chunks of 64 KB and decodes line by line. The scanner
 * is independent of the file: it keeps only the open quote and the comment flag between calls, so
 * lines must reach it in script order.
 */
#include "DAScriptText.h"

#include "Cp1250.h"

namespace DAScriptText {

namespace {

constexpr qint64 cChunk = 64 * 1024;

bool hasBom(const QByteArray& b) {
    // The casts matter where char is signed: 0xEF would otherwise compare as a negative number.
    return b.size() >= 3 && uchar(b[0]) == 0xEF && uchar(b[1]) == 0xBB && uchar(b[2]) == 0xBF;
}

// A UTF-8 check that takes its bytes in pieces.
class TUtf8Check {
  public:
    // State lives in the members, so a character cut by a chunk border is finished by the next
    // call. Example: C3 A1 passes as one two-byte character, while E1 followed by an ASCII letter
    // fails, as an accented letter in Windows-1250 usually does.
    void Feed(const char* pData, qsizetype pSize) {
        for (qsizetype i = 0; i < pSize && fvValid; ++i) {
            const uchar c = uchar(pData[i]);
            if (fvNeed == 0) {
                if (c < 0x80) continue;
                fvNonAscii = true;
                // C0 and C1 are left out because they could only start overlong forms of ASCII.
                if (c >= 0xC2 && c <= 0xDF) {
                    start(1, 0x80, 0xBF);
                } else if (c >= 0xE0 && c <= 0xEF) {
                    // The second byte is narrowed after two lead bytes: E0 needs at least A0 (no
                    // overlong forms), ED at most 9F (no surrogates).
                    start(2, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF);
                } else if (c >= 0xF0 && c <= 0xF4) {
                    // F0 needs at least 90 (no overlong forms), F4 at most 8F, which ends the
                    // range at U+10FFFF.
                    start(3, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF);
                } else {
                    fvValid = false;
                }
            } else {
                if (c < fvLow || c > fvHigh) {
                    fvValid = false;
                    break;
                }
                // Only the first continuation byte has a special range; the rest take 80 to BF.
                fvLow = 0x80;
                fvHigh = 0xBF;
                --fvNeed;
            }
        }
    }
    // A sequence still open at the end counts as invalid. Pure ASCII gives false, which costs
    // nothing, since both encodings decode it alike.
    bool Utf8() const { return fvValid && fvNeed == 0 && fvNonAscii; }

  private:
    void start(int pNeed, uchar pLow, uchar pHigh) {
        fvNeed = pNeed;
        fvLow = pLow;
        fvHigh = pHigh;
    }
    int fvNeed = 0;
    uchar fvLow = 0x80, fvHigh = 0xBF;
    bool fvValid = true;
    bool fvNonAscii = false;
};

QString decodeLine(const QByteArray& pBytes, TDAScriptEncoding pEncoding) {
    if (pEncoding == TDAScriptEncoding::Utf8) return QString::fromUtf8(pBytes);
    return cp1250::decode(pBytes);
}

}  // namespace

TDAScriptEncoding DA_ScriptEncoding(const QByteArray& pBytes) {
    if (hasBom(pBytes)) return TDAScriptEncoding::Utf8;
    TUtf8Check check;
    check.Feed(pBytes.constData(), pBytes.size());
    return check.Utf8() ? TDAScriptEncoding::Utf8 : TDAScriptEncoding::Cp1250;
}

// --- TDAScriptFile ---------------------------------------------------------------------

TDAScriptFile::TDAScriptFile(const QString& pPath) : fvFile(pPath) {}

TDAScriptFile::~TDAScriptFile() {
    Close();
}

bool TDAScriptFile::Open() {
    if (!fvFile.open(QIODevice::ReadOnly)) {
        fvError = fvFile.errorString();
        return false;
    }
    // First pass: lines and encoding.
    const QByteArray head = fvFile.peek(3);
    const bool bom = hasBom(head);
    fvStart = bom ? 3 : 0;
    TUtf8Check check;
    // Moves past the byte order mark, so its bytes reach neither the check nor the line count.
    rewind();
    int lines = 0;
    bool pending = false;  // text after the last line end
    bool lastCr = false;
    while (true) {
        const QByteArray chunk = fvFile.read(cChunk);
        if (chunk.isEmpty()) {
            // An empty chunk means the end of the file or a read error; only the error state tells
            // which.
            if (fvFile.error() != QFileDevice::NoError) {
                fvError = fvFile.errorString();
                fvFile.close();
                return false;
            }
            break;
        }
        check.Feed(chunk.constData(), chunk.size());
        const char* d = chunk.constData();
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            const char c = d[i];
            if (c == '\n') {
                // The LF of a CR LF pair was counted at its CR, and lastCr survives a chunk
                // border. Example: "a\r\nb" counts 1 at the CR, nothing at the LF, and 1 more for
                // the pending "b", 2 in all.
                if (!lastCr) ++lines;
                lastCr = false;
                pending = false;
            } else if (c == '\r') {
                ++lines;
                lastCr = true;
                pending = false;
            } else {
                lastCr = false;
                pending = true;
            }
        }
    }
    if (pending) ++lines;
    fvLineCount = lines;
    fvEncoding = (bom || check.Utf8()) ? TDAScriptEncoding::Utf8 : TDAScriptEncoding::Cp1250;
    // The first pass ended at the end of the file; without this NextLine would find nothing.
    rewind();
    return true;
}

void TDAScriptFile::rewind() {
    fvFile.seek(fvStart);
    fvBuf.clear();
    fvPos = 0;
    fvSkipLf = false;
    fvEof = false;
}

bool TDAScriptFile::fill() {
    fvBuf = fvFile.read(cChunk);
    fvPos = 0;
    if (fvBuf.isEmpty()) {
        if (fvFile.error() != QFileDevice::NoError) fvFailed = true;
        fvEof = true;
        return false;
    }
    return true;
}

// Collects the bytes up to the next line end, across as many chunks as the line needs. False means
// that nothing was left to read; a last line without a line end still gives true.
bool TDAScriptFile::readLineBytes(QByteArray& pLine) {
    pLine.clear();
    bool any = false;
    while (true) {
        if (fvPos >= fvBuf.size()) {
            if (fvEof || !fill()) return any;
        }
        // The previous line ended with a CR as the last byte of its chunk. A LF here belongs to
        // that line end and is dropped before "any" is set, so a file ending in such a pair yields
        // no extra empty line.
        if (fvSkipLf) {
            fvSkipLf = false;
            if (fvBuf.at(fvPos) == '\n') {
                ++fvPos;
                continue;
            }
        }
        const char* data = fvBuf.constData();
        qsizetype i = fvPos;
        const qsizetype n = fvBuf.size();
        while (i < n && data[i] != '\n' && data[i] != '\r') ++i;
        pLine.append(data + fvPos, i - fvPos);
        any = true;
        if (i < n) {
            const char c = data[i];
            fvPos = i + 1;
            if (c == '\r') {
                if (fvPos < n) {
                    if (data[fvPos] == '\n') ++fvPos;
                } else {
                    fvSkipLf = true;
                }
            }
            return true;
        }
        // The chunk ran out before a line end: the position at its end makes the next round refill
        // the buffer and go on appending.
        fvPos = i;
    }
}

bool TDAScriptFile::NextLine(QString& pLine) {
    if (!fvFile.isOpen()) return false;
    QByteArray bytes;
    if (!readLineBytes(bytes)) return false;
    // Decoding waits for the whole line, so a multi-byte character split between chunks is joined
    // first.
    pLine = decodeLine(bytes, fvEncoding);
    return true;
}

void TDAScriptFile::Close() {
    if (fvFile.isOpen()) fvFile.close();
}

// --- TDASqlScanner ----------------------------------------------------------------------

void TDASqlScanner::Scan(const QString& pLine, TDAScannedLine& pOut) {
    // Taken before the scan, which changes both states as it goes.
    pOut.StartsInLiteral = fvQuote != 0;
    pOut.StartsInComment = fvInComment;
    QString& code = pOut.Code;
    QString& bare = pOut.Bare;
    code.clear();
    bare.clear();
    code.reserve(pLine.size());
    bare.reserve(pLine.size());
    const QChar* s = pLine.constData();
    const qsizetype n = pLine.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s[i].unicode();
        if (fvInComment) {
            if (c == u'*' && i + 1 < n && s[i + 1] == u'/') {
                fvInComment = false;
                i += 2;
                // A comment between two pieces of text keeps them apart.
                if (!code.isEmpty() && !code.back().isSpace()) {
                    code += QLatin1Char(' ');
                    bare += QLatin1Char(' ');
                }
            } else {
                ++i;
            }
            continue;
        }
        if (fvQuote) {
            code += s[i];
            if (c == fvQuote) {
                if (i + 1 < n && s[i + 1].unicode() == fvQuote) {
                    // A doubled quote stays inside the literal.
                    code += s[i + 1];
                    // Two blanks for two quotes keep the positions equal: 'it''s' becomes a quote,
                    // five blanks and a quote, seven characters in both texts.
                    bare += QStringLiteral("  ");
                    i += 2;
                    continue;
                }
                fvQuote = 0;
                bare += s[i];
            } else {
                bare += QLatin1Char(' ');
            }
            ++i;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            // Remembers which quote opened the literal, so the other kind inside it is plain
            // content.
            fvQuote = c;
            code += s[i];
            bare += s[i];
            ++i;
            continue;
        }
        // Reached only outside literals and block comments, so "--" inside either does not cut the
        // line.
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') break;  // to the end of the line
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            fvInComment = true;
            i += 2;
            continue;
        }
        code += s[i];
        bare += s[i];
        ++i;
    }
}

qsizetype TDASqlScanner::Find(const QString& pBare, const QString& pWhat, qsizetype pFrom) {
    // indexOf would report an empty text as found at pFrom; here it counts as absent.
    if (pWhat.isEmpty()) return -1;
    return pBare.indexOf(pWhat, pFrom, Qt::CaseInsensitive);
}

}  // namespace DAScriptText
