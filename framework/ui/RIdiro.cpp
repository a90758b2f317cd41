/*
 * Collects general helpers: text and number conversion, version data of program files, database
 * connection names and message boxes. Version numbers come from the fixed block of a file, while
 * DA_GetEXEVersionData walks the tree of version nodes for the texts. Archive, backup and sibling
 * file names are derived from the parts that DA_SplitDbName returns. Boxes meet in DA_MessageBox
 * or DA_MessageDlgButtons, which ask the hook first, then write to standard error when headless,
 * and otherwise run a QMessageBox whose buttons carry their answers. The hook and the two handlers
 * are global and are consulted at each call.
 */
#include "RIdiro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
// text, number, version and connection-name routines
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "DACisla.h"
#include "DAFormatSettings.h"
#include "VersionBlock.h"
#include "DAerror.h"

namespace RIdiro {

// === Text, number and version routines ======================================

namespace textnum_detail {

// Accepts ASCII digits only, unlike QChar::isDigit, because DA_ExtractNumber computes a digit's
// value by subtracting '0'.
bool isAsciiDigit(QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// Decimal integer with optional leading blanks and sign; false on anything else or
// when it does not fit 32 bits.
bool toInt32(const QString& text, int& value) {
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?[0-9]+$"));
    if (!re.match(text).hasMatch()) return false;
    bool ok = false;
    // Parsed in 64 bits and then checked against the int range: 2147483648 parses but is refused,
    // and a number too long for 64 bits fails through ok. On failure value keeps what it had.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(v);
    return true;
}

QString joinChunk(const QStringList& items, qsizetype from, qsizetype count) {
    return items.mid(from, count).join(QStringLiteral(", "));
}

std::optional<QStringList> chunks(const QStringList& items, int n) {
    if (items.isEmpty()) return std::nullopt;
    QStringList out;
    // Five items with n = 2 give "a, b", "c, d" and "e"; n of zero or less puts everything in one
    // chunk. The list is not empty here, so size is at least 1 and the loop advances.
    const qsizetype size = n <= 0 ? items.size() : n;
    for (qsizetype i = 0; i < items.size(); i += size) out.append(joinChunk(items, i, size));
    return out;
}

QStringList int64Texts(const QList<qint64>& list) {
    QStringList out;
    out.reserve(list.size());
    for (qint64 v : list) out.append(QString::number(v));
    return out;
}

QByteArray readWholeFile(const QString& fileName, bool& ok) {
    QFile file(fileName);
    // The flag tells an unreadable file from an empty one, as both return an empty array.
    ok = file.open(QIODevice::ReadOnly);
    return ok ? file.readAll() : QByteArray();
}

// --- Windows version resource (VS_VERSIONINFO) -----------------------------------
// Every node: WORD wLength, WORD wValueLength, WORD wType (1 = text, 0 = binary),
// a zero-terminated UTF-16 key, padding to 4 bytes, the value, padding to 4 bytes,
// the child nodes. Offsets are aligned relative to the start of the root node.

struct VersionNode {
    QString key;
    // valueAt, childrenAt and end are byte offsets into the whole file data, not into the node;
    // end is the first byte after the node.
    qsizetype valueAt = 0;
    qsizetype valueBytes = 0;
    int type = 0;
    qsizetype childrenAt = 0;
    qsizetype end = 0;
};

// Keeps a reference to the bytes, so the array passed in must outlive the object.
class VersionResource {
  public:
    VersionResource(const QByteArray& data, qsizetype root) : m_data(data), m_root(root) {}

    quint16 read16(qsizetype at) const {
        // Little-endian: the bytes 34 12 read as 0x1234. Both bytes must lie inside the data,
        // which callers establish before they call.
        return quint16(quint8(m_data[at])) | quint16(quint16(quint8(m_data[at + 1])) << 8);
    }
    // Rounds up to a multiple of 4 counted from the root: with root 10, offset 15 is 5 bytes in,
    // becomes 8, and the result is 18. Aligning the absolute offset would go wrong for a root that
    // is not itself a multiple of 4.
    qsizetype align(qsizetype at) const { return m_root + ((at - m_root + 3) & ~qsizetype(3)); }

    // Reads one node that must fit between at and limit. On false, out may be partly filled and
    // must not be used.
    bool node(qsizetype at, qsizetype limit, VersionNode& out) const {
        if (at < 0 || at + 6 > limit) return false;
        const quint16 length = read16(at);
        // Six bytes is the size of the three header words. Refusing less also ends a walk that
        // runs into zero padding and guarantees that children() moves forward.
        if (length < 6 || at + length > limit) return false;
        out.end = at + length;
        const quint16 valueLength = read16(at + 2);
        out.type = read16(at + 4);
        out.key.clear();
        qsizetype p = at + 6;
        for (; p + 1 < out.end; p += 2) {
            const quint16 ch = read16(p);
            if (ch == 0) break;
            out.key.append(QChar(ch));
        }
        if (p + 1 >= out.end) return false;  // key without its terminating zero
        out.valueAt = align(p + 2);
        // The length of a text value counts 16-bit characters, that of a binary value counts
        // bytes: 5 means 10 bytes for text and 5 for binary.
        out.valueBytes = out.type == 1 ? qsizetype(valueLength) * 2 : qsizetype(valueLength);
        // A value length that reaches past the node is cut to the node's end. When alignment
        // already put valueAt beyond the end, the value becomes empty.
        if (out.valueAt + out.valueBytes > out.end)
            out.valueBytes = qMax<qsizetype>(0, out.end - out.valueAt);
        out.childrenAt = align(out.valueAt + out.valueBytes);
        return true;
    }

    QList<VersionNode> children(const VersionNode& parent) const {
        QList<VersionNode> out;
        qsizetype at = parent.childrenAt;
        VersionNode child;
        // The parent's end is the limit for each child, so no child can reach outside its parent.
        // The first node that does not parse ends the list, and those before it are kept.
        while (at < parent.end && node(at, parent.end, child)) {
            out.append(child);
            at = align(child.end);
        }
        return out;
    }

    QString text(const VersionNode& n) const {
        QString out;
        // Stops at a zero character or at the end of the value, whichever comes first, so a value
        // without its terminator is still read whole.
        for (qsizetype p = n.valueAt; p + 1 < n.valueAt + n.valueBytes; p += 2) {
            const quint16 ch = read16(p);
            if (ch == 0) break;
            out.append(QChar(ch));
        }
        return out;
    }

  private:
    const QByteArray& m_data;
    qsizetype m_root;
};

// Finds the root node "VS_VERSION_INFO" of a version resource in the file's bytes.
bool findVersionRoot(const QByteArray& data, qsizetype& root, VersionNode& rootNode) {
    // The key as it lies in the file: each letter followed by a zero byte, then a zero character.
    // Built once, at the first call.
    static const QByteArray key = [] {
        QByteArray k;
        for (char c : QByteArrayLiteral("VS_VERSION_INFO")) {
            k.append(c);
            k.append('\0');
        }
        k.append(2, '\0');  // the terminating zero character
        return k;
    }();
    for (qsizetype at = data.indexOf(key); at >= 0; at = data.indexOf(key, at + 2)) {
        // The key follows the six header bytes, so a match at 406 means a root at 400. A match too
        // near the start, or at an odd offset, cannot be a node's key.
        if (at < 6 || (at % 2) != 0) continue;
        root = at - 6;
        VersionResource res(data, root);
        // The same bytes can occur in ordinary data, so a match counts only if a well-formed node
        // with exactly this key starts there; otherwise the search goes on.
        if (res.node(root, data.size(), rootNode) && rootNode.key == QLatin1String("VS_VERSION_INFO"))
            return true;
    }
    return false;
}

}  // namespace textnum_detail

// Pads but never cuts: '0', "7" and 3 give "007", while "1234" with length 3 comes back unchanged.
QString DA_PadLeft(QChar ch, const QString& text, int len) {
    return text.size() >= len ? text : QString(len - text.size(), ch) + text;
}

QString DA_PadRight(QChar ch, const QString& text, int len) {
    return text.size() >= len ? text : text + QString(len - text.size(), ch);
}

QString DA_DoubleApostrophes(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\''), QStringLiteral("''"));
}

void DA_ReplaceAll(QString& text, const QString& oldText, const QString& newText) {
    // An empty search text would match at every position, so it leaves the text as it is.
    if (oldText.isEmpty()) return;
    text.replace(oldText, newText, Qt::CaseInsensitive);
}

int DA_CountSubText(const QString& sub, const QString& text) {
    if (sub.isEmpty()) return 0;
    int count = 0;
    // The search resumes after the whole match, so overlaps are not counted: "aa" occurs twice in
    // "aaaa". Letter case matters here, unlike in DA_ReplaceAll.
    for (qsizetype at = text.indexOf(sub); at >= 0; at = text.indexOf(sub, at + sub.size())) ++count;
    return count;
}

QString DA_TextAfterLastDot(const QString& text) {
    const qsizetype at = text.lastIndexOf(QLatin1Char('.'));
    return at < 0 ? QString() : text.mid(at + 1).trimmed();
}

QString DA_RemoveDiacritics(const QString& text) {
    // The two strings are paired by position, so a letter added to one needs its replacement at
    // the same index in the other. Letters not listed pass through unchanged.
    static const QString from = QStringLiteral("ŠŤŽŹšťžźńňďĽĹľĺÁÄČĆÉĚËÍĎŇŃÓÔÖŘŮÚÜÝáäčćéěëíďňóôöőřŕůúüűý");
    static const QString to = QStringLiteral("STZZstzznndLLllAACCEEEIDNNOOORUUUYaacceeeidnoooorruuuuy");
    QString out = text;
    for (QChar& ch : out) {
        const qsizetype at = from.indexOf(ch);
        if (at >= 0) ch = to.at(at);
    }
    return out;
}

QString DA_TextToFileName(const QString& text) {
    // Trimmed first, so that outer blanks do not become underscores: " Roční výkaz " gives
    // "Rocni_vykaz". Slashes and other separators stay in the text, and a caller that needs a bare
    // name must remove them.
    QString out = text.trimmed();
    out.replace(QLatin1Char(' '), QLatin1Char('_'));
    return DA_RemoveDiacritics(out);
}

QString DA_BoolToAnoNe(bool value) {
    return value ? QStringLiteral("Ano") : QStringLiteral("Ne");
}

bool DA_IsFloat(const QString& text) {
    double v = 0;
    return !text.isEmpty() && DAFormatSettings::TryStrToFloat(text, v);
}

bool DA_IsInteger(const QString& text) {
    int v = 0;
    return textnum_detail::toInt32(text, v);
}

bool DA_IsDigitsOnly(const QString& text) {
    // An empty text counts as digits only, because there is no character to refuse.
    return std::all_of(text.begin(), text.end(), textnum_detail::isAsciiDigit);
}

// Returns the first run of digits as a number, or -1 when there is none or it exceeds the int
// range. "faktura 0123/45" gives 123. A minus sign is skipped like any other character, so "-5"
// gives 5.
qint64 DA_ExtractNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    while (i < t.size() && !textnum_detail::isAsciiDigit(t.at(i))) ++i;
    if (i == t.size()) return -1;
    qint64 value = 0;
    for (; i < t.size() && textnum_detail::isAsciiDigit(t.at(i)); ++i) {
        value = value * 10 + (t.at(i).unicode() - u'0');
        // Tested after each digit, so a very long run stops here well before the 64-bit value
        // could overflow.
        if (value > std::numeric_limits<int>::max()) return -1;
    }
    return value;
}

// Gathers digits, the first comma and one minus from anywhere in the text, and drops the rest: "1
// 234,50 Kč" becomes "1234,50". A dot is dropped too, so "1.234" becomes "1234". Anything that
// still does not parse gives 0.
double DA_TextToFloatLoose(const QString& text) {
    QString number;
    bool haveComma = false;
    bool haveMinus = false;
    bool haveDigit = false;
    for (QChar ch : text) {
        if (textnum_detail::isAsciiDigit(ch)) {
            number.append(ch);
            haveDigit = true;
        } else if (ch == QLatin1Char(',') && !haveComma) {
            haveComma = true;
            // A comma ahead of any digit gets a leading zero: ",5" becomes "0,5".
            number.append(haveDigit ? QStringLiteral(",") : QStringLiteral("0,"));
        } else if (ch == QLatin1Char('-') && !haveMinus) {
            haveMinus = true;
            // The minus goes to the front wherever it stood, so "12-" reads as -12.
            number.prepend(QLatin1Char('-'));
        }
    }
    double value = 0;
    return DAFormatSettings::TryStrToFloat(number, value) ? value : 0.0;
}

int DA_TextToIntLoose(const QString& text) {
    const double rounded = std::nearbyint(DA_TextToFloatLoose(text));  // ties to even
    // 2.5 rounds to 2 and 3.5 to 4. The limits are applied before the cast because converting a
    // double outside the int range is undefined.
    if (rounded >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// Increments the number at the end of the text and keeps its width: "FA-0099" gives "FA-0100". The
// width grows when it must, so "A9" gives "A10". A text that does not end in a digit gives an
// empty result.
QString DA_IncTextNumber(const QString& text) {
    if (text.isEmpty()) return QString();
    qsizetype start = text.size();
    while (start > 0 && textnum_detail::isAsciiDigit(text.at(start - 1))) --start;
    const QString run = text.mid(start);
    if (run.isEmpty()) return QString();
    const double next = run.toDouble() + 1;
    return text.left(start) + DA_PadLeft(QLatin1Char('0'), QString::number(next, 'f', 0), int(run.size()));
}

double DA_RoundTo(double value, quint8 decimals) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    if (!std::isfinite(scaled)) return value;  // too large to carry that many places
    // Halves go away from zero: 0.125 to two places is 12.5, then 13, so 0.13, and -0.125 gives
    // -0.13. Adding 0.5 to a negative value before truncating would round it the wrong way.
    return std::trunc(value >= 0 ? scaled + 0.5 : scaled - 0.5) / factor;
}

QString DA_FormatCount(int count, const QString& form1, const QString& form2to4, const QString& form5,
                       bool withNumber) {
    // Widened to 64 bits first, since the absolute value of the smallest int does not fit an int.
    const QString digits = QString::number(qAbs(qint64(count)));
    const int lastTwo = digits.right(2).toInt();
    const int last = lastTwo % 10;
    const QString* form = &form5;
    // The last two digits 11 to 14 take form5 whatever the last digit is: 12 and 112 use form5,
    // while 22 uses form2to4 and 21 uses form1.
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            form = &form1;
        else if (last >= 2 && last <= 4)
            form = &form2to4;
    }
    // A form with "%d" gets the count in that place, and withNumber then has no effect. Otherwise
    // withNumber decides whether the count is put in front.
    const qsizetype at = form->indexOf(QStringLiteral("%d"));
    if (at >= 0) return QString(*form).replace(at, 2, DAFormatSettings::FormatCount(count));
    return withNumber ? DAFormatSettings::FormatCount(count) + QLatin1Char(' ') + *form : *form;
}

QString DA_JoinTextList(const QStringList& list, bool quote, const QString& separator) {
    QString out;
    for (const QString& item : list) {
        if (!out.isEmpty()) out += separator;
        out += quote ? QLatin1Char('\'') + item + QLatin1Char('\'') : item;
    }
    return out;
}

QString DA_Int64ListToText(const QList<qint64>& list) {
    return textnum_detail::int64Texts(list).join(QStringLiteral(", "));
}

std::optional<QStringList> DA_JoinTextListChunks(const QStringList& list, int n) {
    return textnum_detail::chunks(list, n);
}

std::optional<QStringList> DA_Int64ListToTextChunks(const QList<qint64>& list, int n) {
    return textnum_detail::chunks(textnum_detail::int64Texts(list), n);
}

// Splits at the delimiter, with double quotes protecting delimiters inside an item. The text a,
// "b, ""c""", d split at commas gives the three items a, then b, "c", then d. An empty text gives
// no list at all, while "a," gives "a" and an empty item.
std::optional<QStringList> DA_SplitToList(const QString& text, QChar delimiter) {
    if (text.isEmpty()) return std::nullopt;
    const QChar quote = QLatin1Char('"');
    QStringList out;
    QString item;
    bool quoted = false;
    bool itemStarted = false;  // a character other than a blank has been seen in the item
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == quote) {
                // Two marks in a row inside quotes stand for one literal mark; the second is
                // skipped so that it does not close the quotes.
                if (i + 1 < text.size() && text.at(i + 1) == quote) {
                    item.append(quote);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                item.append(ch);
            }
        } else if (ch == delimiter) {
            out.append(item.trimmed());
            item.clear();
            // A mark opens quotes only as the first non-blank character of an item; later in the
            // item it is kept as plain text, as in 5".
            itemStarted = false;
        } else if (ch == quote && !itemStarted) {
            quoted = true;
            itemStarted = true;
            item.clear();  // blanks before the opening mark
        } else {
            item.append(ch);
            if (!ch.isSpace()) itemStarted = true;
        }
    }
    // The last item has no delimiter after it. Quotes that were never closed simply run to here.
    out.append(item.trimmed());
    return out;
}

bool DA_GetFileVersion(const QString& fileName, quint16& major, quint16& minor, quint16& release,
                       quint16& build) {
    // Cleared first, so a caller that ignores the result sees zeros after a failure.
    major = minor = release = build = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
    QByteArray copy;
    // The mapping belongs to the local QFile and lasts only while that lives, so the search must
    // finish within this function. If mapping fails, the bytes are read into copy, which must stay
    // in scope as well.
    const uchar* data = file.map(0, file.size());
    if (!data) {
        copy = file.readAll();
        data = reinterpret_cast<const uchar*>(copy.constData());
    }
    versionblock::FixedFileInfo info{};
    const bool found = versionblock::findFixedFileInfo(data, std::size_t(file.size()), info);
    if (!found) return false;
    // Each 32-bit word packs two numbers, the upper half first: 0x00020005 gives major 2 and minor
    // 5.
    major = quint16(info.dwFileVersionMS >> 16);
    minor = quint16(info.dwFileVersionMS & 0xFFFF);
    release = quint16(info.dwFileVersionLS >> 16);
    build = quint16(info.dwFileVersionLS & 0xFFFF);
    return major != 0 || minor != 0 || release != 0 || build != 0;
}

// A path that is not a file gives an empty text, but a file without version data gives zeros, for
// example "0.0" for two parts. A parts value outside 1 to 4 is brought to the nearer limit.
QString DA_GetFileVersionText(const QString& fileName, int parts) {
    if (!QFileInfo(fileName).isFile()) return QString();
    quint16 v[4] = {0, 0, 0, 0};
    DA_GetFileVersion(fileName, v[0], v[1], v[2], v[3]);
    parts = std::clamp(parts, 1, 4);
    QStringList numbers;
    for (int i = 0; i < parts; ++i) numbers.append(QString::number(v[i]));
    return numbers.join(QLatin1Char('.'));
}

void DA_ParseVersion(const QString& text, quint16& v1, quint16& v2, quint16& v3, quint16& v4) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    quint16* out[4] = {&v1, &v2, &v3, &v4};
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        // A missing, non-numeric or out-of-range part becomes 0 without affecting the others:
        // "1.x.3" gives 1, 0, 3, 0, and 70000 gives 0. Parts after the fourth are ignored.
        if (i < parts.size() && textnum_detail::toInt32(parts.at(i), value) && value >= 0 && value <= 0xFFFF)
            *out[i] = quint16(value);
        else
            *out[i] = 0;
    }
}

int DA_CompareVersions(const QString& a, const QString& b) {
    quint16 va[4], vb[4];
    DA_ParseVersion(a, va[0], va[1], va[2], va[3]);
    DA_ParseVersion(b, vb[0], vb[1], vb[2], vb[3]);
    for (int i = 0; i < 4; ++i) {
        if (va[i] > vb[i]) return 1;
        if (va[i] < vb[i]) return 2;
    }
    return 0;
}

// Fills data with the texts of the file's first listed language. Throws when the file cannot be
// read, holds no version resource or names no language. A field with no entry in the table keeps
// the caller's value, except Revision, which is always set.
void DA_GetEXEVersionData(const QString& fileName, TEXEVersionData& data) {
    using namespace textnum_detail;
    bool ok = false;
    const QByteArray bytes = readWholeFile(fileName, ok);
    if (!ok)
        throw DAerror::Exception(QStringLiteral("Soubor \"%1\" nelze přečíst.").arg(fileName));

    qsizetype root = 0;
    VersionNode rootNode;
    if (!findVersionRoot(bytes, root, rootNode))
        throw DAerror::Exception(
            QStringLiteral("Soubor \"%1\" neobsahuje informace o verzi.").arg(fileName));
    const VersionResource res(bytes, root);

    // First translation entry: language and code page of the string table to read.
    QString tableKey;
    // Tables are collected first and read after the loop, because the block that names the
    // language may come after the one that holds the texts.
    QList<VersionNode> stringTables;
    for (const VersionNode& block : res.children(rootNode)) {
        if (block.key.compare(QLatin1String("VarFileInfo"), Qt::CaseInsensitive) == 0) {
            for (const VersionNode& var : res.children(block)) {
                if (tableKey.isEmpty() &&
                    var.key.compare(QLatin1String("Translation"), Qt::CaseInsensitive) == 0 &&
                    var.valueBytes >= 4) {
                    // Two words form the table's key: 0x0405 and 0x04E2 give "040504e2". The
                    // hexadecimal letters come out in lower case, so the comparison with the
                    // table's key below ignores case.
                    tableKey = QStringLiteral("%1%2")
                                   .arg(res.read16(var.valueAt), 4, 16, QLatin1Char('0'))
                                   .arg(res.read16(var.valueAt + 2), 4, 16, QLatin1Char('0'));
                }
            }
        } else if (block.key.compare(QLatin1String("StringFileInfo"), Qt::CaseInsensitive) == 0) {
            stringTables += res.children(block);
        }
    }
    if (tableKey.isEmpty())
        throw DAerror::Exception(QStringLiteral("Informace o verzi souboru \"%1\" nemají žádný jazyk.")
                                     .arg(fileName));

    const std::pair<const char*, QString*> fields[] = {
        {"CompanyName", &data.CompanyName},           {"FileDescription", &data.FileDescription},
        {"FileVersion", &data.FileVersion},           {"InternalName", &data.InternalName},
        {"LegalCopyright", &data.LegalCopyright},     {"LegalTrademarks", &data.LegalTrademarks},
        {"OriginalFileName", &data.OriginalFileName}, {"ProductName", &data.ProductName},
        {"ProductVersion", &data.ProductVersion},     {"Comments", &data.Comments},
        {"PrivateBuild", &data.PrivateBuild},         {"SpecialBuild", &data.SpecialBuild},
    };
    for (const VersionNode& table : stringTables) {
        if (table.key.compare(tableKey, Qt::CaseInsensitive) != 0) continue;
        for (const VersionNode& entry : res.children(table)) {
            for (const auto& [name, field] : fields) {
                if (entry.key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    *field = res.text(entry);
            }
        }
        // Only the first table with the matching key is read.
        break;
    }
    data.Revision = DA_TextAfterLastDot(data.ProductVersion);
}

// (end of text, number and version routines)

// === Database connection names and yearly archive databases =================

namespace dbnames_detail {

bool isLocalHostName(const QString& server) {
    return server == QLatin1String("localhost") || server == QLatin1String("127.0.0.1");
}

void removeAll(QString& folder, const QString& fileName) {
    if (!fileName.isEmpty()) folder.remove(fileName, Qt::CaseInsensitive);
}

// True for an ASCII letter, a colon and a forward slash, as in "C:/", where the colon belongs to
// the path and must stay.
bool startsWithDriveSlash(const QString& text) {
    return text.size() >= 3 && text.at(0).isLetter() && text.at(0).unicode() < 0x80 &&
           text.at(1) == QLatin1Char(':') && text.at(2) == QLatin1Char('/');
}

// "server/port" -> server, port; without "/" the port stays as it is.
void splitPort(QString& server, QString& port) {
    const qsizetype slash = server.indexOf(QLatin1Char('/'));
    if (slash < 0) return;
    port = server.mid(slash + 1).trimmed();
    server = server.left(slash).trimmed();
}

int currentYear() {
    return QDate::currentDate().year();
}

}  // namespace dbnames_detail

// Splits a connection name into server, folder, file name and extension. "srv:/data/main.fdb"
// gives "srv", "/data/", "main" and "fdb". The folder keeps its last separator, so callers append
// a file name directly. An empty name returns false and leaves the outputs alone; ext is also left
// alone when the name has no dot, so pass fresh strings.
bool DA_SplitDbName(const QString& dbName, QString& server, QString& folder, QString& fileName,
                    QString& ext) {
    using namespace dbnames_detail;
    const QString n = dbName.trimmed();
    if (n.isEmpty()) return false;

    const QChar colon = QLatin1Char(':');
    if (!n.contains(QLatin1Char('\\'))) {
        // A server path with forward slashes, or a bare name.
        const qsizetype c = n.indexOf(colon);
        server = c < 0 ? QString() : n.left(c).trimmed();
        folder = c < 0 ? n : n.mid(c + 1).trimmed();
        fileName = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
        removeAll(folder, fileName);
        // Colons left in the folder are dropped unless it starts with a drive: the folder "C:/db/"
        // of "srv:C:/db/x.fdb" keeps its colon.
        if (!startsWithDriveSlash(folder)) folder.remove(colon);
    } else if (n.count(colon) == 2) {
        // A server name followed by a Windows path with a drive letter.
        const qsizetype c = n.indexOf(colon);
        server = n.left(c).trimmed();
        folder = n.mid(c + 1).trimmed();
        if (isLocalHostName(server)) server.clear();
        fileName = folder.mid(folder.lastIndexOf(QLatin1Char('\\')) + 1);
        removeAll(folder, fileName);
    } else {
        // A local path or a network-share path.
        server.clear();
        folder = n;
        fileName = n.mid(n.lastIndexOf(QLatin1Char('\\')) + 1);
        removeAll(folder, fileName);
    }

    // The first dot separates the extension, so "main.old.fdb" gives the name "main" and the
    // extension "old.fdb".
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        ext = fileName.mid(dot + 1);
        fileName.truncate(dot);
    }
    return true;
}

// Separates server, port and path, and returns true when the path is on this machine.
// "db1/3051:C:\data\x.idb" gives "db1", "3051" and the drive path, with false. The outputs are
// cleared first, so a part that is absent comes back empty.
bool DA_SplitDbServer(const QString& dbName, QString& server, QString& port, QString& path) {
    using namespace dbnames_detail;
    const QString& n = dbName;
    server.clear();
    port.clear();
    path.clear();
    const qsizetype c = n.indexOf(QLatin1Char(':'));

    if (!n.contains(QStringLiteral(":\\"))) {
        if (c < 0) {
            path = n;
            return true;
        }
        server = n.left(c).trimmed();
        path = n.mid(c + 1).trimmed();
        splitPort(server, port);
        return false;  // a server path, "localhost" included
    }
    // The first colon at index 1 follows a single drive letter. A server name in front of the path
    // would push it further right.
    if (c <= 1) {  // "C:\..." (or ":\..."): a drive path
        path = n;
        return true;
    }
    server = n.left(c).trimmed();
    // Judged before the port is split off, so "localhost/3051" is treated as a server with a port
    // and the result is false.
    const bool local = isLocalHostName(server);
    if (local) server.clear();
    splitPort(server, port);
    path = n.mid(c + 1).trimmed();
    return local;
}

QString DA_GetBackupExt(const QString& dbName) {
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    // Lower case lets "FDB" match as well. A name that cannot be split leaves ext empty and ends
    // at the general "bk".
    ext = ext.toLower();
    if (ext == QLatin1String("idb")) return QStringLiteral("ibk");
    if (ext == QLatin1String("fdb")) return QStringLiteral("fbk");
    if (ext == QLatin1String("gdb")) return QStringLiteral("gbk");
    return QStringLiteral("bk");
}

// Looks for a year in the file name: "main2019.fdb" gives 2019 and true. When the result is false,
// year can still be non-zero, as "data12.fdb" sets it to 12, so test the result and not the year.
bool DA_IsArchiveDb(const QString& dbName, quint16& year) {
    year = 0;
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    qsizetype first = 0;
    while (first < fileName.size() && !textnum_detail::isAsciiDigit(fileName.at(first))) ++first;
    if (first == fileName.size()) return false;
    // Takes up to four characters from the first digit on; the name may end sooner, and the range
    // check below then refuses the short number.
    const QString digits = fileName.mid(first, 4);
    if (!DA_IsDigitsOnly(digits)) return false;  // letters within the four characters
    year = quint16(digits.toUInt());
    return year >= 1998 && year <= dbnames_detail::currentYear();
}

QString DA_ArchiveDbToMainDb(const QString& dbName) {
    quint16 year = 0;
    if (!DA_IsArchiveDb(dbName, year)) return dbName;
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    QString out = dbName;
    // The year is removed only where it stands directly before the extension: "main2019.fdb"
    // becomes "main.fdb". Working on the whole name keeps server and folder as they were written.
    return out.replace(QString::number(year) + QLatin1Char('.') + ext, QLatin1Char('.') + ext,
                       Qt::CaseInsensitive);
}

// Builds the name of the archive database for a year. An empty name, or a year before 1990 or
// after the current one, returns the name unchanged.
QString DA_GetArchiveDbName(const QString& dbName, quint16 year, bool nertaLayout) {
    if (dbName.isEmpty() || year < 1990 || year > dbnames_detail::currentYear()) return dbName;
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    fileName = fileName.toLower();
    ext = ext.toLower();
    const QString y = QString::number(year);

    if (nertaLayout) {
        // This layout keeps only the server, folder and extension of the given name:
        // "srv:/data/main.fdb" for 2019 gives "srv:/data/dbnertaoh2019_2019.fdb".
        QString out =
            folder + QStringLiteral("dbnertaoh") + y + QLatin1Char('_') + y + QLatin1Char('.') + ext;
        return server.isEmpty() ? out : server + QLatin1Char(':') + out;
    }
    QString out = dbName;
    quint16 oldYear = 0;
    // An archive name has its year exchanged, so "main2019.fdb" for 2021 gives "main2021.fdb" and
    // not two years in a row.
    if (DA_IsArchiveDb(dbName, oldYear))
        return out.replace(QString::number(oldYear) + QLatin1Char('.') + ext, y + QLatin1Char('.') + ext,
                           Qt::CaseInsensitive);
    // The parts were lowered above, so the match must ignore case, and the file name comes out in
    // lower case: "MAIN.FDB" for 2021 gives "main2021.fdb".
    return out.replace(fileName + QLatin1Char('.') + ext, fileName + y + QLatin1Char('.') + ext,
                       Qt::CaseInsensitive);
}

QString DA_GetDbFileName(const QString& dbName) {
    return DA_GetDbFolderFile(dbName, QStringLiteral("dbfile.idb"));
}

QString DA_GetDbFolderFile(const QString& dbName, const QString& fileName) {
    QString server, folder, name, ext;
    if (!DA_SplitDbName(dbName, server, folder, name, ext)) return QString();
    // The folder already ends with its separator, or is empty for a bare name:
    // "srv:/data/main.fdb" with "a.txt" gives "srv:/data/a.txt".
    const QString out = folder + fileName;
    return server.trimmed().isEmpty() ? out : server + QLatin1Char(':') + out;
}

// Cuts after the rightmost of the three separators: "srv:alias" gives "alias". A text that ends
// with a separator gives an empty result.
QString DA_ExtractNameAfterSeparator(const QString& text) {
    if (text.trimmed().isEmpty()) return QString();
    qsizetype last = -1;
    for (QChar sep : {QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('\\')})
        last = qMax(last, text.lastIndexOf(sep));
    return last < 0 ? text.trimmed() : text.mid(last + 1);
}

// (end of connection names)

// === Message boxes and small dialogs =========================================

QString rsInformace() {
    return QStringLiteral("Informace");
}
QString rsDotaz() {
    return QStringLiteral("Dotaz");
}
QString rsUpozorneni() {
    return QStringLiteral("Upozornění");
}
QString rsChyba() {
    return QStringLiteral("Chyba!");
}

// The hook takes over both kinds of box, even without a display. The link handler is asked before
// it when a box is called with Link, whereas the memo handler gives way to it.
TDAMessageBoxHook DA_MessageBoxHook;
TDALinkBoxHandler DA_LinkBoxHandler;
TDABoxMemoHandler DA_BoxMemoHandler;

void DA_BoxMemo(const QString& Text, const QString& Caption) {
    // With a hook set or no display, the memo goes on as an ordinary box, so the hook or standard
    // error still receives it.
    if (DA_BoxMemoHandler && !DA_MessageBoxHook && !DA_IsHeadless()) {
        DA_BoxMemoHandler(Text, Caption);
        return;
    }
    DA_MessageBox(Text, Caption.isEmpty() ? QStringLiteral("Informace") : Caption, MB_OK | MB_ICONINFORMATION);
}

namespace {

// The dynamic property that holds a button's answer: an ID code in message boxes and an mr result
// in dialogs. It lets one function read the answer of both.
const char* const kAnswerProperty = "daAnswer";

struct TBoxButton {
    int answer;
    QString text;
    QMessageBox::ButtonRole role;
};

// Buttons of a message box by its button flags, in their Windows order.
QList<TBoxButton> boxButtons(int flags) {
    const TBoxButton ok{IDOK, QStringLiteral("OK"), QMessageBox::AcceptRole};
    const TBoxButton cancel{IDCANCEL, QStringLiteral("Storno"), QMessageBox::RejectRole};
    const TBoxButton yes{IDYES, QStringLiteral("&Ano"), QMessageBox::YesRole};
    const TBoxButton no{IDNO, QStringLiteral("&Ne"), QMessageBox::NoRole};
    const TBoxButton retry{IDRETRY, QStringLiteral("&Opakovat"), QMessageBox::AcceptRole};
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {ok, cancel};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, QStringLiteral("&Přerušit"), QMessageBox::RejectRole},
                    retry,
                    {IDIGNORE, QStringLiteral("&Ignorovat"), QMessageBox::AcceptRole}};
        case MB_YESNOCANCEL:
            return {yes, no, cancel};
        case MB_YESNO:
            return {yes, no};
        case MB_RETRYCANCEL:
            return {retry, cancel};
        case MB_CANCELTRYCONTINUE:
            return {cancel,
                    {IDTRYAGAIN, QStringLiteral("&Zkusit znovu"), QMessageBox::AcceptRole},
                    {IDCONTINUE, QStringLiteral("&Pokračovat"), QMessageBox::AcceptRole}};
        default:
            // An unknown set falls back to OK alone, so the list is never empty. Callers index
            // into it without checking and rely on this.
            return {ok};
    }
}

// Index of the default button; a default beyond the buttons falls to the first.
int defaultIndex(int flags, qsizetype count) {
    // The default's number sits in the bits above the lowest eight: 0x100 gives index 1, the
    // second button. Index 3 in a box of two buttons gives 0.
    const int index = (flags & MB_DEFMASK) >> 8;
    return index < count ? index : 0;
}

QMessageBox::Icon boxIcon(int flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Without a display: the box goes to standard error and is answered at once.
void writeHeadless(const QString& caption, const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray line =
        (QStringLiteral("[") + caption + QStringLiteral("] ") + t + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

QAbstractButton* addBoxButton(QMessageBox* box, const QString& text, QMessageBox::ButtonRole role,
                              int answer) {
    QPushButton* b = box->addButton(text, role);
    b->setProperty(kAnswerProperty, answer);
    return b;
}

QMessageBox* newBox(const QString& caption, const QString& text, QMessageBox::Icon icon, QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(caption);
    // Without this, Qt would guess the format, and a message that looks like markup would be shown
    // as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(icon);
    // A box without a parent has no window of its own to block, so it blocks the whole
    // application.
    if (!parent) box->setWindowModality(Qt::ApplicationModal);
    return box;
}

int answerOf(const QAbstractButton* b) {
    return b ? b->property(kAnswerProperty).toInt() : 0;
}

struct TDlgButtonKind {
    TMsgDlgBtn kind;
    QString text;
    QMessageBox::ButtonRole role;
    int result;
};

// The dialog's button kinds in the order it creates them, with their standard
// captions.
const QList<TDlgButtonKind>& dlgButtonKinds() {
    // The order of these rows decides the order of the buttons, and with it which caption from a
    // caller's list goes to which button. Moving a row changes the captions of existing dialogs.
    static const QList<TDlgButtonKind> kinds = {
        {mbYes, QStringLiteral("&Ano"), QMessageBox::YesRole, mrYes},
        {mbNo, QStringLiteral("&Ne"), QMessageBox::NoRole, mrNo},
        {mbOK, QStringLiteral("OK"), QMessageBox::AcceptRole, mrOk},
        {mbCancel, QStringLiteral("Storno"), QMessageBox::RejectRole, mrCancel},
        {mbAbort, QStringLiteral("&Přerušit"), QMessageBox::RejectRole, mrAbort},
        {mbRetry, QStringLiteral("&Opakovat"), QMessageBox::AcceptRole, mrRetry},
        {mbIgnore, QStringLiteral("&Ignorovat"), QMessageBox::AcceptRole, mrIgnore},
        {mbAll, QStringLiteral("&Vše"), QMessageBox::AcceptRole, mrAll},
        {mbNoToAll, QStringLiteral("N&e všem"), QMessageBox::NoRole, mrNoToAll},
        {mbYesToAll, QStringLiteral("Ano &všem"), QMessageBox::YesRole, mrYesToAll},
        {mbHelp, QStringLiteral("&Nápověda"), QMessageBox::HelpRole, mrHelp},
        {mbClose, QStringLiteral("&Zavřít"), QMessageBox::RejectRole, mrClose},
    };
    return kinds;
}

// The dialog's buttons in creation order.
QList<TDlgButtonKind> dlgButtons(const TMsgDlgButtons& buttons) {
    QList<TDlgButtonKind> list;
    for (const TDlgButtonKind& k : dlgButtonKinds())
        if (buttons.contains(k.kind)) list << k;
    return list;
}

// The default button of the dialog: OK, else Yes, else the first; -1 for none.
int dlgDefaultIndex(const QList<TDlgButtonKind>& list) {
    // The outer loop goes over the preference, so OK wins over Yes even where Yes stands earlier
    // in the list.
    for (TMsgDlgBtn preferred : {mbOK, mbYes})
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list.at(i).kind == preferred) return int(i);
    return list.isEmpty() ? -1 : 0;
}

int dlgIconFlags(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return MB_ICONWARNING;
        case mtError:
            return MB_ICONERROR;
        case mtInformation:
            return MB_ICONINFORMATION;
        case mtConfirmation:
            return MB_ICONQUESTION;
        default:
            return 0;
    }
}

// Flags telling the hook what the dialog offers: the icon and, when the buttons
// form one of the message box's sets, that set and its default button.
int dlgHookFlags(TMsgDlgType type, const QList<TDlgButtonKind>& list) {
    QList<TMsgDlgBtn> kinds;
    for (const TDlgButtonKind& k : list) kinds << k.kind;
    int set = -1;
    if (kinds == QList<TMsgDlgBtn>{mbOK})
        set = MB_OK;
    else if (kinds == QList<TMsgDlgBtn>{mbOK, mbCancel})
        set = MB_OKCANCEL;
    else if (kinds == QList<TMsgDlgBtn>{mbAbort, mbRetry, mbIgnore})
        set = MB_ABORTRETRYIGNORE;
    else if (kinds == QList<TMsgDlgBtn>{mbYes, mbNo, mbCancel})
        set = MB_YESNOCANCEL;
    else if (kinds == QList<TMsgDlgBtn>{mbYes, mbNo})
        set = MB_YESNO;
    else if (kinds == QList<TMsgDlgBtn>{mbRetry, mbCancel})
        set = MB_RETRYCANCEL;
    int flags = dlgIconFlags(type);
    // Puts the default's index into the same bits that defaultIndex reads back with its shift by
    // 8.
    if (set >= 0) flags |= set | (std::max(0, dlgDefaultIndex(list)) << 8);
    return flags;
}

}  // namespace

bool DA_IsHeadless() {
    // Without a QApplication no widget may be created, so a console program, or a call before the
    // application object exists, counts as headless.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

int DA_DefaultAnswer(int Flags) {
    const QList<TBoxButton> buttons = boxButtons(Flags);
    // The answer given when nobody can be asked: Yes and No with the second as default gives IDNO.
    // What callers choose as default therefore also decides unattended runs.
    return buttons.at(defaultIndex(Flags, buttons.size())).answer;
}

// Builds the box without showing it. The caller owns it, and a given Parent deletes it too if it
// is still there when the parent ends.
QMessageBox* DA_CreateMessageBox(const QString& Text, const QString& Caption, int Flags, QWidget* Parent) {
    QMessageBox* box = newBox(Caption, Text, boxIcon(Flags), Parent);
    const QList<TBoxButton> buttons = boxButtons(Flags);
    QList<QAbstractButton*> created;
    // Created in list order, so that the index from defaultIndex picks the same button here as in
    // DA_DefaultAnswer.
    for (const TBoxButton& b : buttons) created << addBoxButton(box, b.text, b.role, b.answer);
    box->setDefaultButton(qobject_cast<QPushButton*>(created.at(defaultIndex(Flags, created.size()))));
    // Escape: Cancel where there is one, OK in a box with OK alone.
    for (QAbstractButton* b : created)
        if (answerOf(b) == IDCANCEL) box->setEscapeButton(b);
    if (created.size() == 1) box->setEscapeButton(created.first());
    return box;
}

// A box closed without a click counts as its escape button, and failing that as its default. With
// no button at all the answer is 0.
int DA_MessageBoxAnswer(const QMessageBox& Box) {
    if (const QAbstractButton* clicked = Box.clickedButton()) return answerOf(clicked);
    if (const QAbstractButton* escape = Box.escapeButton()) return answerOf(escape);
    return answerOf(Box.defaultButton());
}

int DA_MessageBox(const QString& Text, const QString& Caption, int Flags) {
    // The hook comes before the headless test, so it can answer boxes in runs without a display.
    if (DA_MessageBoxHook) return DA_MessageBoxHook(Text, Caption, Flags);
    if (DA_IsHeadless()) {
        writeHeadless(Caption, Text);
        return DA_DefaultAnswer(Flags);
    }
    // Owned here, so the box is deleted on return even though it has a parent; its answer must be
    // read before that.
    std::unique_ptr<QMessageBox> box(DA_CreateMessageBox(Text, Caption, Flags, QApplication::activeWindow()));
    box->exec();
    return DA_MessageBoxAnswer(*box);
}

int DA_MessageBoxStr(const QString& Text, const QString& Caption, int Flags) {
    return DA_MessageBox(Text, Caption, Flags);
}

int DA_BoxInfo(const QString& Text, bool Link) {
    if (Link && DA_LinkBoxHandler) {
        // The number tells the handler the kind of box: 0 information, 1 warning, 2 error and 3
        // question. Its answer is used for the question only.
        DA_LinkBoxHandler(Text, 0);
        return IDOK;
    }
    return DA_MessageBox(Text, rsInformace(), MB_ICONINFORMATION);
}

int DA_BoxWarn(const QString& Text, bool Link) {
    if (Link && DA_LinkBoxHandler) {
        DA_LinkBoxHandler(Text, 1);
        return IDOK;
    }
    return DA_MessageBox(Text, rsUpozorneni(), MB_ICONWARNING);
}

int DA_BoxError(const QString& Text, bool Link) {
    if (Link && DA_LinkBoxHandler) {
        DA_LinkBoxHandler(Text, 2);
        return IDOK;
    }
    return DA_MessageBox(Text, rsChyba(), MB_ICONERROR);
}

int DA_BoxQuestYesNo(const QString& Text, bool Link) {
    if (Link && DA_LinkBoxHandler) return DA_LinkBoxHandler(Text, 3);
    // No is the default, so Enter pressed by habit, or a run without a display, does not confirm.
    return DA_MessageBox(Text, rsDotaz(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

int DA_BoxQuestYesNoWarn(const QString& Text) {
    return DA_MessageBox(Text, rsDotaz(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
}

int DA_BoxQuestOkCancelWarn(const QString& Text) {
    // Storno is the default here, so a headless run gets IDCANCEL.
    return DA_MessageBox(Text, rsDotaz(), MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
}

int DA_BoxQuestYesNoFlags(const QString& Text, int Extra) {
    // Extra is merged bit by bit, so it should bring only flags outside the button set and the
    // icon, such as MB_DEFBUTTON2. Without one, Yes is the default.
    return DA_MessageBox(Text, rsDotaz(), Extra | MB_YESNO | MB_ICONQUESTION);
}

int DA_BoxQuestYesNoCancel(const QString& Text) {
    return DA_MessageBox(Text, rsDotaz(), MB_YESNOCANCEL | MB_ICONQUESTION);
}

int DA_BoxQuestYesNoCancelFlags(const QString& Text, int Extra) {
    return DA_MessageBox(Text, rsDotaz(), Extra | MB_YESNOCANCEL | MB_ICONQUESTION);
}

QMessageBox* DA_CreateMessageDlgButtons(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                                        const TMsgDlgButtons& Buttons, const QStringList& Captions,
                                        QWidget* Parent) {
    QMessageBox* box = newBox(Caption, Msg, boxIcon(dlgIconFlags(DlgType)), Parent);
    box->setLayoutDirection(Qt::LeftToRight);
    const QList<TDlgButtonKind> list = dlgButtons(Buttons);
    QList<QAbstractButton*> created;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Captions go by position in the created order, not in the order the caller named the
        // buttons: for Yes and No the first caption is always that of Yes. Buttons beyond the end
        // of the list keep their standard text.
        const QString text = i < Captions.size() ? Captions.at(i) : list.at(i).text;
        created << addBoxButton(box, text, list.at(i).role, list.at(i).result);
    }
    const int def = dlgDefaultIndex(list);
    if (def >= 0) box->setDefaultButton(qobject_cast<QPushButton*>(created.at(def)));
    // Escape: Cancel, else No, else OK.
    for (TMsgDlgBtn kind : {mbCancel, mbNo, mbOK}) {
        // list and created run in parallel, so a position found in one is valid in the other.
        // Escape can differ from the default: a Yes and No dialog has Yes as default and No for
        // Escape.
        const auto it = std::find_if(list.cbegin(), list.cend(),
                                     [kind](const TDlgButtonKind& k) { return k.kind == kind; });
        if (it != list.cend()) {
            box->setEscapeButton(created.at(it - list.cbegin()));
            break;
        }
    }
    return box;
}

int DA_MessageDlgButtons(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                         const TMsgDlgButtons& Buttons, const QStringList& Captions) {
    const QList<TDlgButtonKind> list = dlgButtons(Buttons);
    // The hook's answer is returned as it is, so for these dialogs it has to be the result value
    // that the caller compares with.
    if (DA_MessageBoxHook) return DA_MessageBoxHook(Msg, Caption, dlgHookFlags(DlgType, list));
    if (DA_IsHeadless()) {
        writeHeadless(Caption, Msg);
        const int def = dlgDefaultIndex(list);
        // Follows the same default as the shown dialog; a dialog without buttons answers mrNone.
        return def >= 0 ? list.at(def).result : mrNone;
    }
    std::unique_ptr<QMessageBox> box(
        DA_CreateMessageDlgButtons(Caption, Msg, DlgType, Buttons, Captions, QApplication::activeWindow()));
    box->exec();
    return DA_MessageBoxAnswer(*box);
}

// (end of message boxes)

}  // namespace RIdiro
