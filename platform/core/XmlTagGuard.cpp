// xmlguard: the scan of tags in front of an XML parser.
#include "XmlTagGuard.h"

#include "Cp1250.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace xmlguard {

namespace {

// The encodings the scan follows, by their names with case and punctuation dropped
// ("windows-1250", "Windows_1250" and "WINDOWS1250" are one).
QString normalized(const QString& name) {
    QString out;
    for (const QChar c : name)
        if (c.isLetterOrNumber()) out += c.toUpper();
    return out;
}

// 1: single bytes with ASCII below 0x80, 2: UTF-16, 4: UTF-32, 0: none the scan follows.
int widthOfEncoding(const QString& name) {
    const QString n = normalized(name);
    if (n == u"UTF8" || n == u"USASCII" || n == u"ASCII" || n == u"LATIN1" || n == u"LATIN2") return 1;
    static const QRegularExpression singleByte(QStringLiteral("^(ISO8859(1[0-6]|[1-9])|(WINDOWS|CP)125[0-8])$"));
    if (singleByte.match(n).hasMatch()) return 1;
    if (n == u"UTF16" || n == u"UTF16LE" || n == u"UTF16BE") return 2;
    if (n == u"UTF32" || n == u"UTF32LE" || n == u"UTF32BE") return 4;
    return 0;
}

QString writtenName(int width) {
    return width == 2 ? QStringLiteral("UTF-16") : width == 4 ? QStringLiteral("UTF-32")
                                                             : QStringLiteral("jednobajtovém kódování");
}

}  // namespace

// The bytes of a tag that the scan must look at: all others ('a', '-', digits …) only
// move the column.
constexpr auto kTagByte = [] {
    std::array<unsigned char, 256> t{};
    for (const unsigned char c : {'>', '\n', '"', '\'', '=', ' ', '\t', '\r', '/'}) t[c] = 1;
    for (int c = 0x80; c < 0x100; ++c) t[c] = 1;
    return t;
}();

// The bytes of a text between tags that the scan must look at.
constexpr auto kTextByte = [] {
    std::array<unsigned char, 256> t{};
    t['<'] = t['\n'] = 1;
    for (int c = 0x80; c < 0x100; ++c) t[c] = 1;
    return t;
}();

// One reading of the text's code units (a UTF-16 or UTF-32 text has two, one for each
// byte order).
struct Lane {
    enum St { Text, Lt, Bang, Comment, CData, PI, Decl, EndTag, StartTag };
    bool big = false;
    bool primary = true;     // the reading the byte order mark or the first '<' chose
    unsigned char part[4]{};  // bytes of a code unit not yet complete
    int nPart = 0;
    St st = Text;
    int run = 0;             // '-', ']' or '?' just before (the ends of comments, CDATA, PIs)
    char32_t quote = 0;
    int brackets = 0;
    qint64 pos = 0;          // code units read
    qint64 tagStart = 0;     // the unit of the tag's '<'
    qint64 line = 1, col = 0, tagLine = 0, tagCol = 0;
    int attrs = 0;
    char32_t name[64];       // the element's name (its first 64 characters)
    int nameLen = 0;
    bool nameDone = false;
    char bang[16];           // what follows "<!" until it is known what it opens, then its keyword
    int bangLen = 0;
    QByteArray bangText() const { return QByteArray(bang, bangLen); }
    bool declaration = false;  // the PI at the very start: the XML declaration
    QByteArray declText;
    // The attribute whose name is being read: its first characters and its length; closed
    // once white space or '=' ended it (the next name starts a new one).
    char attrName[6];
    int attrLen = 0;
    bool attrClosed = true;
    bool slash = false;  // the last character of the start tag was a '/' outside quotes
    // The namespace declarations: of the start tag being read, in scope of the open
    // elements, and as (depth, count) for each open element that declares some.
    int depth = 0;  // open elements
    int nsTag = 0, nsScope = 0;
    std::vector<std::pair<int, int>> nsOpen;
};

struct TagScanner::State {
    int maxAttributes;
    qint64 maxTagBytes;
    int maxNamespaces;
    Finding finding;
    bool failed = false;
    bool decided = false;
    QByteArray head;  // the first bytes, until the width is known
    int width = 1;
    int bom = 0;  // bytes of the byte order mark
    bool utf8 = true;  // single bytes read as UTF-8 (for columns: continuation bytes are no characters)
    Lane lanes[2];
    int nLanes = 1;

    void fail(Fault f, const Lane& l, const QString& name, qint64 line = -1, qint64 col = -1) {
        if (failed) return;
        failed = true;
        finding.fault = f;
        finding.line = line >= 0 ? line : l.tagLine;
        finding.column = col >= 0 ? col : l.tagCol;
        finding.offset = bom + l.tagStart * width;
        finding.name = name;
        finding.maxAttributes = maxAttributes;
        finding.maxTagBytes = maxTagBytes;
        finding.maxNamespaces = maxNamespaces;
        if (f == Fault::EncodingMismatch) finding.written = writtenName(width);
    }

    bool tooLong(const Lane& l) const { return (l.pos - l.tagStart) * width > maxTagBytes; }

    // The element's name as the text reads it (single bytes in their encoding).
    QString nameText(const Lane& l) const {
        if (width == 1) {
            QByteArray b;
            for (int i = 0; i < l.nameLen; ++i) b += char(l.name[i]);
            return utf8 ? QString::fromUtf8(b) : cp1250::decode(b);
        }
        return QString::fromUcs4(l.name, l.nameLen);
    }

    void decide();
    void feedLane(Lane& l, const unsigned char* p, qsizetype n);
    void unit(Lane& l, char32_t c);
    void declChar(Lane& l, char32_t c);
    void startTagChar(Lane& l, char32_t c);
    void endOfDeclaration(Lane& l);

    // A character of an attribute's name (outside quotes, after the element's name).
    static void attrChar(Lane& l, char32_t c) {
        if (l.attrClosed) {
            l.attrClosed = false;
            l.attrLen = 0;
        }
        if (l.attrLen < int(sizeof l.attrName)) l.attrName[l.attrLen] = c < 0x80 ? char(c) : '?';
        ++l.attrLen;
    }
    // The '=' of an attribute: false when it declares a namespace over the bound in scope.
    bool attrEquals(Lane& l) {
        const bool xmlns = l.attrLen >= 5 && std::memcmp(l.attrName, "xmlns", 5) == 0 &&
                           (l.attrLen == 5 || l.attrName[5] == ':');
        l.attrLen = 0;
        l.attrClosed = true;
        if (!xmlns) return true;
        ++l.nsTag;
        return l.nsScope + l.nsTag <= maxNamespaces;
    }
    // The '>' of a start tag: its declarations stay in scope until its end tag.
    static void endOfStartTag(Lane& l) {
        if (!l.slash) {
            ++l.depth;
            if (l.nsTag > 0) {
                l.nsOpen.emplace_back(l.depth, l.nsTag);
                l.nsScope += l.nsTag;
            }
        }
        l.nsTag = 0;
    }
    static void endOfEndTag(Lane& l) {
        if (!l.nsOpen.empty() && l.nsOpen.back().first == l.depth) {
            l.nsScope -= l.nsOpen.back().second;
            l.nsOpen.pop_back();
        }
        if (l.depth > 0) --l.depth;
    }
};

void TagScanner::State::decide() {
    decided = true;
    const auto b = [&](int i) { return i < head.size() ? uchar(head[i]) : -1; };
    bool big = false;
    width = 1;
    bom = 0;
    // As the parser guesses it: a byte order mark or the first '<'.
    if (head.size() > 3 && b(0) == 0 && b(1) == 0 && b(2) == 0xFE && b(3) == 0xFF) width = 4, big = true, bom = 4;
    else if (head.size() > 3 && b(0) == 0xFF && b(1) == 0xFE && b(2) == 0 && b(3) == 0) width = 4, bom = 4;
    else if (head.size() > 3 && b(0) == '<' && b(1) == 0 && b(2) == 0 && b(3) == 0) width = 4;
    else if (head.size() > 3 && b(0) == 0 && b(1) == 0 && b(2) == 0 && b(3) == '<') width = 4, big = true;
    else if (head.size() > 2 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) bom = 3;
    else if (head.size() > 1 && b(0) == 0xFE && b(1) == 0xFF) width = 2, big = true, bom = 2;
    else if (head.size() > 1 && b(0) == 0xFF && b(1) == 0xFE) width = 2, bom = 2;
    else if (head.size() > 1 && b(0) == '<' && b(1) == 0) width = 2;
    else if (head.size() > 1 && b(0) == 0 && b(1) == '<') width = 2, big = true;
    lanes[0].big = big;
    if (width > 1) {
        nLanes = 2;
        lanes[1].big = !big;
        lanes[1].primary = false;
    }
    const QByteArray rest = head.mid(bom);
    head.clear();
    for (int i = 0; i < nLanes && !failed; ++i)
        feedLane(lanes[i], reinterpret_cast<const unsigned char*>(rest.constData()), rest.size());
}

void TagScanner::State::feedLane(Lane& l, const unsigned char* p, qsizetype n) {
    qsizetype i = 0;
    if (width == 1) {
        while (i < n && !failed) {
            if (l.st == Lane::Text) {
                // The fast way through text, where nearly all the bytes are.
                const bool u8 = utf8;
                qint64 line = l.line, col = l.col;
                qsizetype j = i;
                while (j < n) {
                    qsizetype r = j;
                    while (r < n && kTextByte[p[r]] == 0) ++r;
                    col += r - j;
                    j = r;
                    if (j >= n) break;
                    const unsigned char c = p[j];
                    if (c == '<') break;
                    ++j;
                    if (c == '\n') ++line, col = 0;
                    else if (!u8 || (c & 0xC0) != 0x80) ++col;
                }
                l.pos += j - i;
                l.line = line;
                l.col = col;
                i = j;
                if (i == n) break;
            }
            if (l.st == Lane::Text && n - i >= 9) {
                // A comment or a CDATA section whose opening is here whole: entered at once.
                const bool comment = std::memcmp(p + i, "<!--", 4) == 0;
                if (comment || std::memcmp(p + i, "<![CDATA[", 9) == 0) {
                    const int len = comment ? 4 : 9;
                    l.tagStart = l.pos;
                    l.tagLine = l.line;
                    l.tagCol = l.col + 1;
                    l.pos += len;
                    l.col += len;
                    l.st = comment ? Lane::Comment : Lane::CData;
                    l.run = 0;
                    i += len;
                }
            }
            if (l.st == Lane::Comment || l.st == Lane::CData || (l.st == Lane::PI && !l.declaration)) {
                // The inside of a comment, a CDATA section or an instruction: nothing but
                // its end matters ("-->", "]]>", "?>"), whatever its length.
                const unsigned char mark = l.st == Lane::Comment ? '-' : l.st == Lane::CData ? ']' : '?';
                const int marks = l.st == Lane::PI ? 1 : 2;
                const bool u8 = utf8;
                qint64 line = l.line, col = l.col;
                int run = l.run;
                qsizetype j = i;
                bool closed = false;
                while (j < n) {
                    const unsigned char c = p[j++];
                    if (c == '\n') {
                        ++line;
                        col = 0;
                    } else if (!u8 || (c & 0xC0) != 0x80) {
                        ++col;
                    }
                    if (c == '>' && run >= marks) {
                        closed = true;
                        break;
                    }
                    run = c == mark ? run + 1 : 0;
                }
                l.pos += j - i;
                l.line = line;
                l.col = col;
                l.run = closed ? 0 : run;
                if (closed) l.st = Lane::Text;
                i = j;
                continue;
            }
            if (l.st == Lane::StartTag || l.st == Lane::EndTag) {
                // The inside of a tag, the rest of the bytes: up to its '>' or its bound.
                const bool start = l.st == Lane::StartTag;
                const bool u8 = utf8;
                const qint64 room = maxTagBytes - (l.pos - l.tagStart);
                const qsizetype end = room < n - i ? i + qsizetype(qMax<qint64>(room, 0)) : n;
                qint64 line = l.line, col = l.col;
                qsizetype j = i;
                bool tooMany = false, tooManyNs = false;
                while (j < end) {
                    // A run of bytes that change nothing but the column, at once.
                    qsizetype r = j;
                    while (r < end && kTagByte[p[r]] == 0) ++r;
                    col += r - j;
                    if (start && !l.quote && r > j) {
                        if (!l.nameDone)
                            for (qsizetype q = j; q < r && l.nameLen < 64; ++q) l.name[l.nameLen++] = p[q];
                        else
                            for (qsizetype q = j; q < r && (l.attrClosed || l.attrLen <= 6); ++q) attrChar(l, p[q]);
                        l.slash = false;
                    }
                    j = r;
                    if (j >= end) break;
                    const unsigned char c = p[j];
                    if (c == '>' && (!start || !l.quote)) break;  // unit() below ends the tag
                    ++j;
                    if (c == '\n') ++line, col = 0;
                    else if (c < 0x80 || !u8 || (c & 0xC0) != 0x80) ++col;
                    if (!start) continue;
                    const bool quoted = l.quote != 0;
                    if (l.quote) {
                        if (c == l.quote) l.quote = 0;
                    } else if (c == '"' || c == '\'') {
                        l.quote = c;
                        l.nameDone = true;
                    } else if (c == '=') {
                        l.nameDone = true;
                        if (++l.attrs > maxAttributes) {
                            tooMany = true;
                            break;
                        }
                        if (!attrEquals(l)) {
                            tooManyNs = true;
                            break;
                        }
                    } else if (c >= 0x80) {
                        if (!l.nameDone && l.nameLen < 64) l.name[l.nameLen++] = c;
                        else if (l.nameDone) attrChar(l, c);
                    } else {
                        l.nameDone = true;  // white space, '/'
                        l.attrClosed = true;
                    }
                    l.slash = !quoted && c == '/';
                }
                l.pos += j - i;
                l.line = line;
                l.col = col;
                i = j;
                if (tooMany) return fail(Fault::TooManyAttributes, l, nameText(l));
                if (tooManyNs) return fail(Fault::TooManyNamespaces, l, nameText(l));
                // At the bound (or at the '>'), the next byte goes through unit(), which
                // decides with the exact rule.
                if (i == n) break;
            }
            unit(l, p[i++]);
        }
        return;
    }
    while (i < n && !failed) {
        l.part[l.nPart++] = p[i++];
        if (l.nPart < width) continue;
        char32_t c = 0;
        for (int k = 0; k < width; ++k) {
            const int byte = l.big ? k : width - 1 - k;
            c = (c << 8) | l.part[byte];
        }
        l.nPart = 0;
        unit(l, c);
    }
}

void TagScanner::State::unit(Lane& l, char32_t c) {
    const bool first = l.pos == 0;
    ++l.pos;
    if (c == '\n') {
        ++l.line;
        l.col = 0;
    } else if (width == 1 ? !(utf8 && (c & 0xC0) == 0x80) : !(width == 2 && c >= 0xDC00 && c <= 0xDFFF)) {
        ++l.col;
    }
    switch (l.st) {
        case Lane::Text:
            if (c == '<') {
                l.st = Lane::Lt;
                l.tagStart = l.pos - 1;
                l.tagLine = l.line;
                l.tagCol = l.col;
                l.declaration = first && l.primary;
            }
            return;
        case Lane::Lt:
            l.attrs = 0;
            l.nameLen = 0;
            l.nameDone = false;
            l.quote = 0;
            l.brackets = 0;
            l.run = 0;
            l.attrLen = 0;
            l.attrClosed = true;
            l.slash = false;
            l.nsTag = 0;
            if (c == '!') {
                l.st = Lane::Bang;
                l.bangLen = 0;
            } else if (c == '?') {
                l.st = Lane::PI;
                l.declText.clear();
            } else if (c == '/') {
                l.st = Lane::EndTag;
            } else {
                l.st = Lane::StartTag;
                startTagChar(l, c);
            }
            return;
        case Lane::Bang: {
            l.bang[l.bangLen++] = c < 0x80 ? char(c) : '?';
            // What "<!" opens, compared as it comes (no string made for each character).
            static constexpr char kComment[] = "--", kCData[] = "[CDATA[";
            const auto opens = [&](const char* pWhat, int pLen) {
                return l.bangLen <= pLen && std::memcmp(l.bang, pWhat, size_t(l.bangLen)) == 0;
            };
            if (l.bangLen == 2 && opens(kComment, 2)) {
                l.st = Lane::Comment;
                l.run = 0;
            } else if (l.bangLen == 7 && opens(kCData, 7)) {
                l.st = Lane::CData;
                l.run = 0;
            } else if (!opens(kComment, 2) && !opens(kCData, 7)) {
                // A markup declaration: what was held goes through its reading (which
                // keeps its keyword, "DOCTYPE", in bang).
                l.st = Lane::Decl;
                const QByteArray held = l.bangText();
                l.bangLen = 0;
                l.nameDone = false;
                for (const char h : held)
                    if (l.st == Lane::Decl) declChar(l, char32_t(uchar(h)));
            }
            return;
        }
        case Lane::Comment:
            if (c == '>' && l.run >= 2) l.st = Lane::Text;
            l.run = c == '-' ? l.run + 1 : 0;
            return;
        case Lane::CData:
            if (c == '>' && l.run >= 2) l.st = Lane::Text;
            l.run = c == ']' ? l.run + 1 : 0;
            return;
        case Lane::PI:
            if (l.declaration) {
                if (tooLong(l)) return fail(Fault::TagTooLong, l, QStringLiteral("?xml"));
                l.declText += c < 0x80 ? char(c) : '?';
            }
            if (c == '>' && l.run) {
                l.st = Lane::Text;
                if (l.declaration) endOfDeclaration(l);
            }
            l.run = c == '?';
            return;
        case Lane::Decl:
            declChar(l, c);
            return;
        case Lane::EndTag:
            if (c == '>') {
                l.st = Lane::Text;
                endOfEndTag(l);
            } else if (tooLong(l)) fail(Fault::TagTooLong, l, QStringLiteral("/"));
            return;
        case Lane::StartTag:
            startTagChar(l, c);
            return;
    }
}

void TagScanner::State::declChar(Lane& l, char32_t c) {
    if (!l.nameDone) {
        if (((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && l.bangLen < 16) l.bang[l.bangLen++] = char(c);
        else l.nameDone = true;
    }
    if (l.quote) {
        if (c == l.quote) l.quote = 0;
    } else if (c == '"' || c == '\'') {
        l.quote = c;
    } else if (c == '[') {
        ++l.brackets;
    } else if (c == ']') {
        --l.brackets;
    } else if (c == '>' && l.brackets <= 0) {
        l.st = Lane::Text;
        return;
    }
    if (tooLong(l)) fail(Fault::TagTooLong, l, QStringLiteral("!") + QString::fromLatin1(l.bangText()));
}

void TagScanner::State::startTagChar(Lane& l, char32_t c) {
    const bool quoted = l.quote != 0;
    if (l.quote) {
        if (c == l.quote) l.quote = 0;
    } else if (c == '"' || c == '\'') {
        l.quote = c;
        l.nameDone = true;
    } else if (c == '>') {
        l.st = Lane::Text;
        endOfStartTag(l);
        return;
    } else if (c == '=') {
        l.nameDone = true;
        if (++l.attrs > maxAttributes) return fail(Fault::TooManyAttributes, l, nameText(l));
        if (!attrEquals(l)) return fail(Fault::TooManyNamespaces, l, nameText(l));
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/') {
        l.nameDone = true;
        l.attrClosed = true;
    } else if (!l.nameDone) {
        if (l.nameLen < 64) l.name[l.nameLen++] = c;
    } else {
        attrChar(l, c);
    }
    l.slash = !quoted && c == '/';
    if (tooLong(l)) fail(Fault::TagTooLong, l, nameText(l));
}

void TagScanner::State::endOfDeclaration(Lane& l) {
    static const QRegularExpression xmlDecl(QStringLiteral("^xml\\s"));
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*=\\s*(['\"])([^'\"]*)\\1"));
    const QString text = QString::fromLatin1(l.declText);
    if (!xmlDecl.match(text).hasMatch()) return;
    const QRegularExpressionMatch m = encoding.match(text);
    if (!m.hasMatch()) return;
    const QString name = m.captured(2);
    const int w = widthOfEncoding(name);
    if (w == 0) return fail(Fault::UnknownEncoding, l, name);
    if (w != width) return fail(Fault::EncodingMismatch, l, name);
    if (width == 1) utf8 = normalized(name) == u"UTF8";
}

TagScanner::TagScanner(int maxAttributes, qint64 maxTagBytes, int maxNamespaces) : d(new State) {
    d->maxAttributes = maxAttributes;
    d->maxTagBytes = maxTagBytes;
    d->maxNamespaces = maxNamespaces;
}

TagScanner::~TagScanner() {
    delete d;
}

bool TagScanner::feed(const char* data, qsizetype size) {
    if (d->failed) return false;
    if (size <= 0) return true;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    if (!d->decided) {
        const qsizetype take = qMin<qsizetype>(size, 4 - d->head.size());
        d->head.append(data, take);
        p += take;
        size -= take;
        if (d->head.size() < 4) return true;
        d->decide();
    }
    for (int i = 0; i < d->nLanes && !d->failed; ++i) d->feedLane(d->lanes[i], p, size);
    return !d->failed;
}

bool TagScanner::finish() {
    if (!d->decided && !d->failed) d->decide();
    return !d->failed;
}

bool TagScanner::failed() const {
    return d->failed;
}

const Finding& TagScanner::finding() const {
    return d->finding;
}

Finding scan(QByteArrayView bytes, int maxAttributes, qint64 maxTagBytes, int maxNamespaces) {
    TagScanner s(maxAttributes, maxTagBytes, maxNamespaces);
    if (s.feed(bytes.data(), bytes.size())) s.finish();
    return s.finding();
}

QString describe(const Finding& f) {
    const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    const QString limit = f.maxTagBytes % 1024 == 0 ? cz.toString(f.maxTagBytes / 1024) + QStringLiteral(" kB")
                                                    : cz.toString(f.maxTagBytes) + QStringLiteral(" bajtů");
    switch (f.fault) {
        case Fault::None:
            return {};
        case Fault::TooManyAttributes:
            return QStringLiteral("značka prvku '%1' má více než %2 atributů").arg(f.name, cz.toString(f.maxAttributes));
        case Fault::TagTooLong:
            if (f.name == u"?xml") return QStringLiteral("deklarace XML je delší než %1").arg(limit);
            if (f.name.startsWith(QLatin1Char('!')))
                return QStringLiteral("deklarace <%1…> je delší než %2").arg(f.name, limit);
            if (f.name == u"/") return QStringLiteral("koncová značka prvku je delší než %1").arg(limit);
            return QStringLiteral("značka prvku '%1' je delší než %2").arg(f.name, limit);
        case Fault::UnknownEncoding:
            return QStringLiteral("deklarace uvádí kódování '%1', které nelze ověřit (přípustné je UTF-8, UTF-16, "
                                  "UTF-32, Windows-1250 až 1258 a ISO-8859-1 až 16)")
                .arg(f.name);
        case Fault::EncodingMismatch:
            return QStringLiteral("deklarace uvádí kódování '%1', text je však zapsán v %2").arg(f.name, f.written);
        case Fault::TooManyNamespaces:
            return QStringLiteral("u prvku '%1' platí více než %2 deklarací jmenných prostorů")
                .arg(f.name, cz.toString(f.maxNamespaces));
    }
    return {};
}

GuardedDevice::GuardedDevice(QIODevice* source, int maxAttributes, qint64 maxTagBytes, int maxNamespaces)
    : m_source(source), m_scanner(maxAttributes, maxTagBytes, maxNamespaces) {
    open(QIODevice::ReadOnly);
}

GuardedDevice::~GuardedDevice() = default;

bool GuardedDevice::atEnd() const {
    return m_scanner.failed() || !m_source || (m_source->atEnd() && QIODevice::bytesAvailable() == 0);
}

qint64 GuardedDevice::bytesAvailable() const {
    if (m_scanner.failed() || !m_source) return 0;
    return QIODevice::bytesAvailable() + m_source->bytesAvailable();
}

qint64 GuardedDevice::readData(char* data, qint64 maxSize) {
    if (m_scanner.failed() || !m_source) return -1;
    const qint64 n = m_source->read(data, maxSize);
    if (n < 0) {
        setErrorString(m_source->errorString());
        return -1;
    }
    if (n == 0) {
        if (m_source->atEnd() && !m_finished) {
            m_finished = true;
            if (!m_scanner.finish()) {
                setErrorString(describe(m_scanner.finding()));
                return -1;
            }
        }
        return 0;
    }
    if (!m_scanner.feed(data, n)) {
        setErrorString(describe(m_scanner.finding()));
        // What comes before the tag still goes to the parser, once.
        const qint64 before = m_scanner.finding().offset - m_handed;
        if (before > 0 && before <= n) {
            m_handed += before;
            return before;
        }
        return -1;
    }
    m_handed += n;
    return n;
}

}  // namespace xmlguard
