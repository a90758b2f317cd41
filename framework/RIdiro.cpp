/*
 * Collects helper routines for a Qt desktop program: text, number and version handling, database
 * connection names, message boxes, starting programs, saving and copying files, and small services
 * for controls, grids and data sets. Failures of file and process calls become Windows-style error
 * codes or exceptions, are turned into Czech text and mostly end in DA_BoxWarn. That leads to
 * DA_MessageBox, which asks the hook first, then tests for a missing display and builds a real box
 * last; DA_MessageDlgButtons keeps the same order. The state shared between calls is the three
 * handler variables of the message section, which have to be set before the calls they are to
 * catch.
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

#include "DAFormatSettings.h"
#include "VersionBlock.h"

namespace RIdiro {

// === Text, number and version routines ======================================

namespace textnum_detail {

// Tests for 0 to 9 alone, where QChar::isDigit would also take digits of other scripts.
// DA_ExtractNumber subtracts u'0' from accepted characters, so a wider test would give it wrong
// values.
bool isAsciiDigit(QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// Decimal integer with optional leading blanks and sign; false on anything else or
// when it does not fit 32 bits.
bool toInt32(const QString& text, int& value) {
    // Leading blanks pass and trailing blanks do not: " 12" is taken, "12 " is refused. The
    // pattern is checked first because trimmed() below would otherwise let both through.
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?[0-9]+$"));
    if (!re.match(text).hasMatch()) return false;
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    // The number is read in 64 bits and then held against the int range, so "3000000000" is
    // refused instead of wrapping. On failure value keeps what the caller put in it.
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(v);
    return true;
}

// mid() stops at the end of the list, so the last chunk may hold fewer than count items.
QString joinChunk(const QStringList& items, qsizetype from, qsizetype count) {
    return items.mid(from, count).join(QStringLiteral(", "));
}

// Splits the items into joined texts of at most n items: five items with n = 2 give "a, b", "c, d"
// and "e". An empty list gives nullopt instead of an empty list, so a caller has to test the
// result before using it.
std::optional<QStringList> chunks(const QStringList& items, int n) {
    if (items.isEmpty()) return std::nullopt;
    QStringList out;
    // An n of zero or less means one chunk with the whole list. It also keeps the step of the loop
    // below above zero, without which the loop would not end.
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

// The ok flag tells a file that could not be opened from an empty one, as both give an empty
// array.
QByteArray readWholeFile(const QString& fileName, bool& ok) {
    QFile file(fileName);
    ok = file.open(QIODevice::ReadOnly);
    return ok ? file.readAll() : QByteArray();
}

// --- Windows version resource (VS_VERSIONINFO) -----------------------------------
// Every node: WORD wLength, WORD wValueLength, WORD wType (1 = text, 0 = binary),
// a zero-terminated UTF-16 key, padding to 4 bytes, the value, padding to 4 bytes,
// the child nodes. Offsets are aligned relative to the start of the root node.

struct VersionNode {
    QString key;
    // Offsets in this struct count from the start of the whole file's bytes, not from the node or
    // the root.
    qsizetype valueAt = 0;
    // Length in bytes, already converted from characters for text values and cut at the node's
    // end.
    qsizetype valueBytes = 0;
    int type = 0;
    // Aligned start of the first child. It may lie at or past end when the node has no children,
    // and children() then returns an empty list.
    qsizetype childrenAt = 0;
    // One past the node's last byte, before the padding that precedes the next sibling.
    qsizetype end = 0;
};

// Reads nodes in place from the bytes of a whole file. findVersionRoot supplies the root offset,
// node() decodes one node, children() walks the nodes below it and text() reads a string value. It
// holds a reference to the bytes, so the array must outlive the object.
class VersionResource {
  public:
    VersionResource(const QByteArray& data, qsizetype root) : m_data(data), m_root(root) {}

    // Puts two bytes together with the low one first: 0x34 0x12 gives 0x1234. The casts to quint8
    // stop a signed char from spreading its sign into the high byte. There is no range check here,
    // so the caller makes sure that at + 1 lies within the data.
    quint16 read16(qsizetype at) const {
        return quint16(quint8(m_data[at])) | quint16(quint16(quint8(m_data[at + 1])) << 8);
    }
    // Rounds up to the next multiple of 4 counted from the root, not from the file start. With the
    // root at 102, offset 109 becomes 102 + 8 = 110, while rounding the plain file offset would
    // give 112.
    qsizetype align(qsizetype at) const { return m_root + ((at - m_root + 3) & ~qsizetype(3)); }

    // Decodes the node at the given offset, where limit is the end of the enclosing node or of the
    // file. On false, out may be partly filled and must not be used.
    bool node(qsizetype at, qsizetype limit, VersionNode& out) const {
        if (at < 0 || at + 6 > limit) return false;
        const quint16 length = read16(at);
        // A length below the 6-byte header is refused, a zero length included. This guarantees
        // that an accepted node ends beyond its start, which the walk in children() needs to move
        // forward.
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
        // The loop also ends when the node runs out, so this tells a key that was closed by a zero
        // from one that was cut off.
        if (p + 1 >= out.end) return false;  // key without its terminating zero
        out.valueAt = align(p + 2);
        // The stored length counts characters for text and bytes for binary data: a text node with
        // length 10 takes 20 bytes.
        out.valueBytes = out.type == 1 ? qsizetype(valueLength) * 2 : qsizetype(valueLength);
        // A stated length that reaches past the node is cut to what the node holds, and to zero
        // when the value would start behind the end. Later reads of the value therefore stay
        // within the node.
        if (out.valueAt + out.valueBytes > out.end)
            out.valueBytes = qMax<qsizetype>(0, out.end - out.valueAt);
        out.childrenAt = align(out.valueAt + out.valueBytes);
        return true;
    }

    // Siblings follow each other at aligned offsets. The walk stops at the first node that does
    // not decode and returns those read up to then.
    QList<VersionNode> children(const VersionNode& parent) const {
        QList<VersionNode> out;
        qsizetype at = parent.childrenAt;
        VersionNode child;
        while (at < parent.end && node(at, parent.end, child)) {
            out.append(child);
            at = align(child.end);
        }
        return out;
    }

    // Ends at the first zero character or at the end of the value, so a value without a
    // terminating zero is read too.
    QString text(const VersionNode& n) const {
        QString out;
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
    // Builds the key as it lies in the file, two bytes per character with the low byte first. 15
    // characters and the terminating zero make 32 bytes. It is built once and reused by later
    // calls.
    static const QByteArray key = [] {
        QByteArray k;
        for (char c : QByteArrayLiteral("VS_VERSION_INFO")) {
            k.append(c);
            k.append('\0');
        }
        k.append(2, '\0');  // the terminating zero character
        return k;
    }();
    // The same bytes may also occur in a file as plain data, so a hit that does not decode as a
    // node is passed over and the search goes on behind it.
    for (qsizetype at = data.indexOf(key); at >= 0; at = data.indexOf(key, at + 2)) {
        // The key stands 6 bytes after the start of its node, so an earlier hit has no room for
        // the header. Hits at odd offsets are passed over as well.
        if (at < 6 || (at % 2) != 0) continue;
        root = at - 6;
        VersionResource res(data, root);
        if (res.node(root, data.size(), rootNode) && rootNode.key == QLatin1String("VS_VERSION_INFO"))
            return true;
    }
    return false;
}

}  // namespace textnum_detail

// Text that already has len characters or more is returned whole and is not cut: "7" padded with
// "0" to 3 gives "007", "1234" stays "1234".
QString DA_PadLeft(QChar ch, const QString& text, int len) {
    return text.size() >= len ? text : QString(len - text.size(), ch) + text;
}

QString DA_PadRight(QChar ch, const QString& text, int len) {
    return text.size() >= len ? text : text + QString(len - text.size(), ch);
}

// Turns "it's" into "it''s", for text that is to stand between apostrophes. The outer marks are
// not added here.
QString DA_DoubleApostrophes(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// Letter case is ignored. The text is gone through once, so an oldText that appears inside newText
// is not replaced again. An empty oldText is turned away because replace() would insert newText
// between the characters.
void DA_ReplaceAll(QString& text, const QString& oldText, const QString& newText) {
    if (oldText.isEmpty()) return;
    text.replace(oldText, newText, Qt::CaseInsensitive);
}

// Counts matches that do not overlap, with letter case respected: "aa" occurs twice in "aaaa".
// Without the test for an empty sub the search would find it again at the same place and not end.
int DA_CountSubText(const QString& sub, const QString& text) {
    if (sub.isEmpty()) return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(sub); at >= 0; at = text.indexOf(sub, at + sub.size())) ++count;
    return count;
}

QString DA_TextAfterLastDot(const QString& text) {
    const qsizetype at = text.lastIndexOf(QLatin1Char('.'));
    return at < 0 ? QString() : text.mid(at + 1).trimmed();
}

QString DA_RemoveDiacritics(const QString& text) {
    // The two tables belong together by position: the letter found at index i here is replaced by
    // the one at index i in the next table. A letter added to one must be added to the other at
    // the same place, or later pairs shift.
    static const QString from = QStringLiteral("ŠŤŽŹšťžźńňďĽĹľĺÁÄČĆÉĚËÍĎŇŃÓÔÖŘŮÚÜÝáäčćéěëíďňóôöőřŕůúüűý");
    static const QString to = QStringLiteral("STZZstzznndLLllAACCEEEIDNNOOORUUUYaacceeeidnoooorruuuuy");
    QString out = text;
    for (QChar& ch : out) {
        const qsizetype at = from.indexOf(ch);
        if (at >= 0) ch = to.at(at);
    }
    return out;
}

// Trimming comes first so that outer blanks do not turn into underscores: " Účet č 1 " becomes
// "Ucet_c_1". Characters such as "/" or ":" stay; DA_ReplaceInvalidFileChars handles those.
QString DA_TextToFileName(const QString& text) {
    QString out = text.trimmed();
    out.replace(QLatin1Char(' '), QLatin1Char('_'));
    return DA_RemoveDiacritics(out);
}

QString DA_BoolToAnoNe(bool value) {
    return value ? QStringLiteral("Ano") : QStringLiteral("Ne");
}

// What counts as a decimal number is decided by DAFormatSettings; an empty text is refused before
// it is asked.
bool DA_IsFloat(const QString& text) {
    double v = 0;
    return !text.isEmpty() && DAFormatSettings::TryStrToFloat(text, v);
}

bool DA_IsInteger(const QString& text) {
    int v = 0;
    return textnum_detail::toInt32(text, v);
}

// True for an empty text as well, since there is no character that fails. A caller that needs at
// least one digit has to test for that itself.
bool DA_IsDigitsOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), textnum_detail::isAsciiDigit);
}

// Reads the first run of digits and ignores what stands around it, a minus sign included: "Faktura
// 0012/2020" gives 12 and "-5" gives 5. The answer -1 means no digit, or a number above the int
// range.
qint64 DA_ExtractNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    while (i < t.size() && !textnum_detail::isAsciiDigit(t.at(i))) ++i;
    if (i == t.size()) return -1;
    qint64 value = 0;
    for (; i < t.size() && textnum_detail::isAsciiDigit(t.at(i)); ++i) {
        value = value * 10 + (t.at(i).unicode() - u'0');
        // Tested after each digit, so value stays far below the 64-bit limit however long the run
        // of digits is.
        if (value > std::numeric_limits<int>::max()) return -1;
    }
    return value;
}

// Picks the usable characters out of free text and skips the rest: "cena -1 234,50 Kč" is
// collected as "-1234,50". A dot is skipped, so "1.234" is read as "1234", and a second comma is
// skipped too. A text with nothing usable gives 0.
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
            // A comma before the first digit gets a zero in front, so ",5" is collected as "0,5".
            number.append(haveDigit ? QStringLiteral(",") : QStringLiteral("0,"));
        } else if (ch == QLatin1Char('-') && !haveMinus) {
            haveMinus = true;
            // A minus counts wherever it stands and goes to the front: "12-3" is collected as
            // "-123".
            number.prepend(QLatin1Char('-'));
        }
    }
    double value = 0;
    return DAFormatSettings::TryStrToFloat(number, value) ? value : 0.0;
}

// Rounds the loosely read number, so 2,5 gives 2 and 3,5 gives 4. The limits are tested before the
// cast because converting a double outside the int range is undefined in C++; such values become
// the nearest limit.
int DA_TextToIntLoose(const QString& text) {
    const double rounded = std::nearbyint(DA_TextToFloatLoose(text));  // ties to even
    if (rounded >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// Raises the digits at the end of the text and keeps their width: "FV0099" becomes "FV0100". When
// the number needs another place it grows, "A99" becoming "A100". A text that does not end in a
// digit gives an empty result.
QString DA_IncTextNumber(const QString& text) {
    if (text.isEmpty()) return QString();
    qsizetype start = text.size();
    while (start > 0 && textnum_detail::isAsciiDigit(text.at(start - 1))) --start;
    const QString run = text.mid(start);
    if (run.isEmpty()) return QString();
    // Counting in double avoids an integer overflow on long runs; whole numbers of up to 15 digits
    // are exact in it.
    const double next = run.toDouble() + 1;
    return text.left(start) + DA_PadLeft(QLatin1Char('0'), QString::number(next, 'f', 0), int(run.size()));
}

double DA_RoundTo(double value, quint8 decimals) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    if (!std::isfinite(scaled)) return value;  // too large to carry that many places
    return std::trunc(value >= 0 ? scaled + 0.5 : scaled - 0.5) / factor;
}

// Picks the word form that Czech uses with a number: form1 for 1, form2to4 for 2 to 4, form5 for
// the rest. The last two digits decide, so 21 takes form1 and 22 takes form2to4, while 12 and 112
// take form5 through the exception for 11 to 14.
QString DA_FormatCount(int count, const QString& form1, const QString& form2to4, const QString& form5,
                       bool withNumber) {
    // Widened to 64 bits first, because the absolute value of the smallest int does not fit an
    // int.
    const QString digits = QString::number(qAbs(qint64(count)));
    const int lastTwo = digits.right(2).toInt();
    const int last = lastTwo % 10;
    const QString* form = &form5;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            form = &form1;
        else if (last >= 2 && last <= 4)
            form = &form2to4;
    }
    // A form with "%d" places the number itself, and withNumber then has no effect. The first "%d"
    // is replaced, by the count with its sign.
    const qsizetype at = form->indexOf(QStringLiteral("%d"));
    if (at >= 0) return QString(*form).replace(at, 2, QString::number(count));
    return withNumber ? QString::number(count) + QLatin1Char(' ') + *form : *form;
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

// One text per n items; DA_JoinTextList is the variant that joins the whole list. See chunks() for
// an empty list and for n of zero or less.
std::optional<QStringList> DA_JoinTextListChunks(const QStringList& list, int n) {
    return textnum_detail::chunks(list, n);
}

std::optional<QStringList> DA_Int64ListToTextChunks(const QList<qint64>& list, int n) {
    return textnum_detail::chunks(textnum_detail::int64Texts(list), n);
}

// Splits one line of delimited text in which an item may stand in double quotes. With ";" the text
// a; "b;c" ;"d""e" gives the items a, b;c and d"e. Each item is trimmed at the end, which also
// takes blanks at the ends of a quoted item. An empty text gives nullopt.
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
                // Two quotes in a row inside a quoted item stand for one quote. The second is
                // skipped here so that it does not close the item.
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
            // The next item may open with a quote again. The flag stays set for the rest of an
            // item, so a quote in its middle is taken as an ordinary character.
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
    // The last item has no delimiter behind it and is added here. A text that ends in a delimiter
    // therefore yields an empty last item, and a quote left open runs to the end of the text.
    out.append(item.trimmed());
    return out;
}

// Reads the four numbers of the fixed version block. The outputs are zeroed first, so they are
// defined on failure too. A block that holds four zeros counts as no version.
bool DA_GetFileVersion(const QString& fileName, quint16& major, quint16& minor, quint16& release,
                       quint16& build) {
    major = minor = release = build = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
    QByteArray copy;
    // Mapping spares reading a large program file whole. Where the file cannot be mapped it is
    // read into copy, which is declared outside the branch so that its bytes live through the
    // search.
    const uchar* data = file.map(0, file.size());
    if (!data) {
        copy = file.readAll();
        data = reinterpret_cast<const uchar*>(copy.constData());
    }
    versionblock::FixedFileInfo info{};
    const bool found = versionblock::findFixedFileInfo(data, std::size_t(file.size()), info);
    if (!found) return false;
    // Each 32-bit half carries two numbers, the higher one in the upper 16 bits: 0x00010002 gives
    // major 1 and minor 2.
    major = quint16(info.dwFileVersionMS >> 16);
    minor = quint16(info.dwFileVersionMS & 0xFFFF);
    release = quint16(info.dwFileVersionLS >> 16);
    build = quint16(info.dwFileVersionLS & 0xFFFF);
    return major != 0 || minor != 0 || release != 0 || build != 0;
}

QString DA_GetFileVersionText(const QString& fileName, int parts) {
    if (!QFileInfo(fileName).isFile()) return QString();
    quint16 v[4] = {0, 0, 0, 0};
    // The answer is not tested because the numbers are zero on failure, and those zeros are what
    // is shown then.
    DA_GetFileVersion(fileName, v[0], v[1], v[2], v[3]);
    parts = std::clamp(parts, 1, 4);
    QStringList numbers;
    for (int i = 0; i < parts; ++i) numbers.append(QString::number(v[i]));
    return numbers.join(QLatin1Char('.'));
}

// A part that is missing, not a number, negative or above 65535 becomes 0, and parts behind the
// fourth are ignored: "1.70000.x" gives 1, 0, 0, 0.
void DA_ParseVersion(const QString& text, quint16& v1, quint16& v2, quint16& v3, quint16& v4) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    quint16* out[4] = {&v1, &v2, &v3, &v4};
    for (int i = 0; i < 4; ++i) {
        int value = 0;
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

// Reads the text fields of the version resource: find the root, take the language from the
// translation entry, then read the string table of that language. An unreadable file, a missing
// resource or a missing language throws std::runtime_error. Fields that the table does not contain
// keep the caller's values.
void DA_GetEXEVersionData(const QString& fileName, TEXEVersionData& data) {
    using namespace textnum_detail;
    bool ok = false;
    const QByteArray bytes = readWholeFile(fileName, ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("Soubor \"%1\" nelze přečíst.").arg(fileName).toStdString());

    qsizetype root = 0;
    VersionNode rootNode;
    if (!findVersionRoot(bytes, root, rootNode))
        throw std::runtime_error(
            QStringLiteral("Soubor \"%1\" neobsahuje informace o verzi.").arg(fileName).toStdString());
    const VersionResource res(bytes, root);

    // First translation entry: language and code page of the string table to read.
    QString tableKey;
    // Tables are collected first and chosen after the loop, because the block with the language
    // may come after the block with the tables.
    QList<VersionNode> stringTables;
    for (const VersionNode& block : res.children(rootNode)) {
        if (block.key.compare(QLatin1String("VarFileInfo"), Qt::CaseInsensitive) == 0) {
            for (const VersionNode& var : res.children(block)) {
                if (tableKey.isEmpty() &&
                    var.key.compare(QLatin1String("Translation"), Qt::CaseInsensitive) == 0 &&
                    var.valueBytes >= 4) {
                    // The table's key is the language and the code page as four hex digits each:
                    // 0x0405 and 0x04E2 give "040504e2". The digits come out in lower case, so the
                    // comparison below ignores case. The first translation entry with 4 bytes or
                    // more decides.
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
        throw std::runtime_error(QStringLiteral("Informace o verzi souboru \"%1\" nemají žádný jazyk.")
                                     .arg(fileName)
                                     .toStdString());

    const std::pair<const char*, QString*> fields[] = {
        {"CompanyName", &data.CompanyName},           {"FileDescription", &data.FileDescription},
        {"FileVersion", &data.FileVersion},           {"InternalName", &data.InternalName},
        {"LegalCopyright", &data.LegalCopyright},     {"LegalTrademarks", &data.LegalTrademarks},
        {"OriginalFileName", &data.OriginalFileName}, {"ProductName", &data.ProductName},
        {"ProductVersion", &data.ProductVersion},     {"Comments", &data.Comments},
        {"PrivateBuild", &data.PrivateBuild},         {"SpecialBuild", &data.SpecialBuild},
    };
    for (const VersionNode& table : stringTables) {
        // The first table with the right key is read and the loop ends there; tables of other
        // languages are skipped.
        if (table.key.compare(tableKey, Qt::CaseInsensitive) != 0) continue;
        for (const VersionNode& entry : res.children(table)) {
            for (const auto& [name, field] : fields) {
                if (entry.key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    *field = res.text(entry);
            }
        }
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

// True for a start such as "C:/", with an ASCII letter. Three characters are needed, and the size
// is tested first so that the reads by index stay in range.
bool startsWithDriveSlash(const QString& text) {
    return text.size() >= 3 && text.at(0).isLetter() && text.at(0).unicode() < 0x80 &&
           text.at(1) == QLatin1Char(':') && text.at(2) == QLatin1Char('/');
}

// "server/port" -> server, port; without "/" the port stays as it is.
void splitPort(QString& server, QString& port) {
    const qsizetype slash = server.indexOf(QLatin1Char('/'));
    if (slash < 0) return;
    // The port is cut out before server is shortened, because both are taken from the same text:
    // "srv/3051" gives "srv" and "3051".
    port = server.mid(slash + 1).trimmed();
    server = server.left(slash).trimmed();
}

int currentYear() {
    return QDate::currentDate().year();
}

}  // namespace dbnames_detail

// Takes a connection name apart: "srv:/data/main.fdb" gives server "srv", folder "/data/", file
// "main" and extension "fdb". The folder keeps its last separator, so callers can append a file
// name directly. A blank name returns false and leaves the outputs untouched; without a dot in the
// file name, ext keeps what the caller put in it.
bool DA_SplitDbName(const QString& dbName, QString& server, QString& folder, QString& fileName,
                    QString& ext) {
    using namespace dbnames_detail;
    const QString n = dbName.trimmed();
    if (n.isEmpty()) return false;

    const QChar colon = QLatin1Char(':');
    if (!n.contains(QLatin1Char('\\'))) {
        // A server path with forward slashes, or a bare name.
        const qsizetype c = n.indexOf(colon);
        // Without a colon there is no server, and the whole text is folder and file.
        server = c < 0 ? QString() : n.left(c).trimmed();
        folder = c < 0 ? n : n.mid(c + 1).trimmed();
        fileName = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
        removeAll(folder, fileName);
        // The colon of a drive is kept, as in "srv:C:/data/m.fdb" with the folder "C:/data/"; in
        // other folders colons are dropped.
        if (!startsWithDriveSlash(folder)) folder.remove(colon);
    } else if (n.count(colon) == 2) {
        // A server name followed by a Windows path with a drive letter.
        const qsizetype c = n.indexOf(colon);
        server = n.left(c).trimmed();
        folder = n.mid(c + 1).trimmed();
        // In this form a server on the same machine is treated as none, so the result looks like
        // that of a plain local path.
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

    // The first dot divides name and extension, so "main.2020.fdb" gives "main" and "2020.fdb".
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        ext = fileName.mid(dot + 1);
        fileName.truncate(dot);
    }
    return true;
}

// Separates server and port from the path and returns true when the database is opened as a local
// file. The path keeps the file name, unlike in DA_SplitDbName: "srv/3051:C:\db\m.fdb" gives
// "srv", "3051" and "C:\db\m.fdb", and returns false.
bool DA_SplitDbServer(const QString& dbName, QString& server, QString& port, QString& path) {
    using namespace dbnames_detail;
    const QString& n = dbName;
    server.clear();
    port.clear();
    path.clear();
    const qsizetype c = n.indexOf(QLatin1Char(':'));

    // Looks for a drive path. Without one, a first colon can only end a server name, and a text
    // with no colon is a local path.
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
    if (c <= 1) {  // "C:\..." (or ":\..."): a drive path
        path = n;
        return true;
    }
    // The first colon stands behind at least two characters here, so it ends a server name and not
    // a drive letter.
    server = n.left(c).trimmed();
    const bool local = isLocalHostName(server);
    if (local) server.clear();
    splitPort(server, port);
    path = n.mid(c + 1).trimmed();
    return local;
}

// The extension is put in lower case first, so "MAIN.FDB" gives "fbk" as well. An unknown or
// missing extension, or a blank name, gives "bk".
QString DA_GetBackupExt(const QString& dbName) {
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    ext = ext.toLower();
    if (ext == QLatin1String("idb")) return QStringLiteral("ibk");
    if (ext == QLatin1String("fdb")) return QStringLiteral("fbk");
    if (ext == QLatin1String("gdb")) return QStringLiteral("gbk");
    return QStringLiteral("bk");
}

// Looks for a year in the file name: the first digit and the three characters after it.
// "main2019.fdb" gives 2019, while "main20.fdb" gives 20, which lies below 1998 and is refused.
// The upper limit is the current year. After false, year may still hold the refused number, so it
// counts only when the answer is true.
bool DA_IsArchiveDb(const QString& dbName, quint16& year) {
    year = 0;
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    qsizetype first = 0;
    while (first < fileName.size() && !textnum_detail::isAsciiDigit(fileName.at(first))) ++first;
    if (first == fileName.size()) return false;
    const QString digits = fileName.mid(first, 4);
    if (!DA_IsDigitsOnly(digits)) return false;  // letters within the four characters
    year = quint16(digits.toUInt());
    return year >= 1998 && year <= dbnames_detail::currentYear();
}

// Takes the year out where it stands directly before the extension: "srv:/data/main2019.fdb"
// becomes "srv:/data/main.fdb". A name that is not an archive comes back unchanged.
QString DA_ArchiveDbToMainDb(const QString& dbName) {
    quint16 year = 0;
    if (!DA_IsArchiveDb(dbName, year)) return dbName;
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    QString out = dbName;
    return out.replace(QString::number(year) + QLatin1Char('.') + ext, QLatin1Char('.') + ext,
                       Qt::CaseInsensitive);
}

// Builds the archive name for a year. "main.fdb" with 2019 gives "main2019.fdb", and a name that
// already carries a year has it exchanged, "main2018.fdb" giving "main2019.fdb". An empty name, or
// a year before 1990 or after the current one, returns dbName unchanged.
QString DA_GetArchiveDbName(const QString& dbName, quint16 year, bool nertaLayout) {
    if (dbName.isEmpty() || year < 1990 || year > dbnames_detail::currentYear()) return dbName;
    QString server, folder, fileName, ext;
    DA_SplitDbName(dbName, server, folder, fileName, ext);
    // Name and extension go on in lower case, so the replacements below must ignore case to find
    // them in dbName. The replaced part of the result is in lower case too: "Main.FDB" gives
    // "main2019.fdb".
    fileName = fileName.toLower();
    ext = ext.toLower();
    const QString y = QString::number(year);

    // In this layout the file name is fixed and holds the year twice, as in
    // "dbnertaoh2019_2019.fdb"; folder, server and extension come from dbName.
    if (nertaLayout) {
        QString out =
            folder + QStringLiteral("dbnertaoh") + y + QLatin1Char('_') + y + QLatin1Char('.') + ext;
        return server.isEmpty() ? out : server + QLatin1Char(':') + out;
    }
    QString out = dbName;
    quint16 oldYear = 0;
    if (DA_IsArchiveDb(dbName, oldYear))
        return out.replace(QString::number(oldYear) + QLatin1Char('.') + ext, y + QLatin1Char('.') + ext,
                           Qt::CaseInsensitive);
    return out.replace(fileName + QLatin1Char('.') + ext, fileName + y + QLatin1Char('.') + ext,
                       Qt::CaseInsensitive);
}

QString DA_GetDbFileName(const QString& dbName) {
    return DA_GetDbFolderFile(dbName, QStringLiteral("dbfile.idb"));
}

// Names another file in the database's folder and puts the server back in front when there is one.
// The folder ends in its separator, so the name is simply appended. A blank dbName gives an empty
// text.
QString DA_GetDbFolderFile(const QString& dbName, const QString& fileName) {
    QString server, folder, name, ext;
    if (!DA_SplitDbName(dbName, server, folder, name, ext)) return QString();
    const QString out = folder + fileName;
    return server.trimmed().isEmpty() ? out : server + QLatin1Char(':') + out;
}

// The last of the three separators decides, whichever it is: "srv:C:\db\m.fdb" gives "m.fdb". A
// text that ends in a separator gives an empty result.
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

// When set, it answers in place of the screen for both DA_MessageBox and DA_MessageDlgButtons, and
// its return value is passed to the caller as the chosen button.
TDAMessageBoxHook DA_MessageBoxHook;
// Shows boxes whose text carries links. The second argument is the kind: 0 information, 1 warning,
// 2 error, 3 question. The answer is passed on for kind 3 alone.
TDALinkBoxHandler DA_LinkBoxHandler;
TDABoxMemoHandler DA_BoxMemoHandler;

void DA_BoxMemo(const QString& Text, const QString& Caption) {
    // The memo handler gives way to the hook and to a run without a display. In those cases the
    // text takes the ordinary path below, so that the hook or standard error still receives it.
    if (DA_BoxMemoHandler && !DA_MessageBoxHook && !DA_IsHeadless()) {
        DA_BoxMemoHandler(Text, Caption);
        return;
    }
    DA_MessageBox(Text, Caption.isEmpty() ? QStringLiteral("Informace") : Caption, MB_OK | MB_ICONINFORMATION);
}

namespace {

// Name of the property under which a button carries its answer. addBoxButton writes it and
// answerOf reads it, so a box may relabel its buttons without changing what they return.
const char* const kAnswerProperty = "daAnswer";

// The answer is the ID returned to the caller. The role tells Qt what the button is for, and Qt
// places buttons by it according to the platform.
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
    // The mask leaves out the icon and default-button bits. An unknown set falls to OK, so the
    // list has at least one entry, which defaultIndex and DA_DefaultAnswer rely on.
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
            return {ok};
    }
}

// Index of the default button; a default beyond the buttons falls to the first.
int defaultIndex(int flags, qsizetype count) {
    // The default button is stored as a number from bit 8 on, so MB_DEFBUTTON2 gives index 1.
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
    // Box texts use Windows line ends; the carriage returns are of no use on standard error.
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
    // Plain text keeps Qt from reading markup into messages that contain characters such as "<".
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(icon);
    // With no parent window to block, the box blocks the whole application instead.
    if (!parent) box->setWindowModality(Qt::ApplicationModal);
    return box;
}

// Without a button, or for a button without the property, the answer is 0.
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
    // The order matters beyond the looks: DA_CreateMessageDlgButtons assigns the caller's captions
    // by position in it, and the first chosen entry is the default when there is neither OK nor
    // Yes. Moving an entry changes which caption belongs to which button.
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
    // Filters the table instead of walking the caller's set, so the result has the table's order
    // whatever the set looks like.
    QList<TDlgButtonKind> list;
    for (const TDlgButtonKind& k : dlgButtonKinds())
        if (buttons.contains(k.kind)) list << k;
    return list;
}

// The default button of the dialog: OK, else Yes, else the first; -1 for none.
int dlgDefaultIndex(const QList<TDlgButtonKind>& list) {
    // OK is looked for in the whole list before Yes, so a dialog with both has OK as its default
    // although Yes is created first.
    for (TMsgDlgBtn preferred : {mbOK, mbYes})
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list.at(i).kind == preferred) return int(i);
    return list.isEmpty() ? -1 : 0;
}

// Translates to the message box flags, so that the hook and boxIcon work from the same value.
// Other types have no icon and give 0.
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
    // Starts at -1 because MB_OK is itself 0 and would look like no match.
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
    // Puts the default index into the bits from which defaultIndex reads it.
    if (set >= 0) flags |= set | (std::max(0, dlgDefaultIndex(list)) << 8);
    return flags;
}

}  // namespace

bool DA_IsHeadless() {
    // No QApplication means a console program or a call before the application object exists; the
    // cast also gives null for a missing instance. The platform "offscreen" has widgets but nobody
    // to click them, so it counts as no display too.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The answer given when nobody can click: MB_YESNO with MB_DEFBUTTON2 gives the buttons Yes and
// No, index 1, and so IDNO. The default button of a question therefore decides what an unattended
// run does.
int DA_DefaultAnswer(int Flags) {
    const QList<TBoxButton> buttons = boxButtons(Flags);
    return buttons.at(defaultIndex(Flags, buttons.size())).answer;
}

// Builds the box without showing it. Without a Parent the caller has to delete it. The created
// buttons stand in the same order as boxButtons, so one index serves both lists.
QMessageBox* DA_CreateMessageBox(const QString& Text, const QString& Caption, int Flags, QWidget* Parent) {
    QMessageBox* box = newBox(Caption, Text, boxIcon(Flags), Parent);
    const QList<TBoxButton> buttons = boxButtons(Flags);
    QList<QAbstractButton*> created;
    for (const TBoxButton& b : buttons) created << addBoxButton(box, b.text, b.role, b.answer);
    box->setDefaultButton(qobject_cast<QPushButton*>(created.at(defaultIndex(Flags, created.size()))));
    // Escape: Cancel where there is one, OK in a box with OK alone.
    for (QAbstractButton* b : created)
        if (answerOf(b) == IDCANCEL) box->setEscapeButton(b);
    // Other sets without Cancel, such as Yes and No, get no escape button here.
    if (created.size() == 1) box->setEscapeButton(created.first());
    return box;
}

// Reads the result after the box has closed: the clicked button, else the escape button, else the
// default one. It gives 0 when there is none of them.
int DA_MessageBoxAnswer(const QMessageBox& Box) {
    if (const QAbstractButton* clicked = Box.clickedButton()) return answerOf(clicked);
    if (const QAbstractButton* escape = Box.escapeButton()) return answerOf(escape);
    return answerOf(Box.defaultButton());
}

int DA_MessageBox(const QString& Text, const QString& Caption, int Flags) {
    // The hook comes before the display test, so it answers in a run without a display too.
    if (DA_MessageBoxHook) return DA_MessageBoxHook(Text, Caption, Flags);
    if (DA_IsHeadless()) {
        writeHeadless(Caption, Text);
        return DA_DefaultAnswer(Flags);
    }
    // The unique_ptr deletes the box on return although the active window may be its parent;
    // otherwise closed boxes would pile up until that window ends. The answer has to be read
    // before that.
    std::unique_ptr<QMessageBox> box(DA_CreateMessageBox(Text, Caption, Flags, QApplication::activeWindow()));
    box->exec();
    return DA_MessageBoxAnswer(*box);
}

int DA_MessageBoxStr(const QString& Text, const QString& Caption, int Flags) {
    return DA_MessageBox(Text, Caption, Flags);
}

// With Link and a handler set, the box is left to the handler and the answer is IDOK whatever it
// returns. Without a handler the text goes to the ordinary box.
int DA_BoxInfo(const QString& Text, bool Link) {
    if (Link && DA_LinkBoxHandler) {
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

// Unlike in the information, warning and error boxes, the handler's answer is returned here. The
// ordinary box has No as its default, so a run without a display answers IDNO.
int DA_BoxQuestYesNo(const QString& Text, bool Link) {
    if (Link && DA_LinkBoxHandler) return DA_LinkBoxHandler(Text, 3);
    return DA_MessageBox(Text, rsDotaz(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

int DA_BoxQuestYesNoWarn(const QString& Text) {
    return DA_MessageBox(Text, rsDotaz(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
}

// Cancel is the default, and so the answer without a display.
int DA_BoxQuestOkCancelWarn(const QString& Text) {
    return DA_MessageBox(Text, rsDotaz(), MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);
}

// Extra is joined by OR with the button set and the icon, so it suits bits outside those two, such
// as MB_DEFBUTTON2. Without it Yes is the default.
int DA_BoxQuestYesNoFlags(const QString& Text, int Extra) {
    return DA_MessageBox(Text, rsDotaz(), Extra | MB_YESNO | MB_ICONQUESTION);
}

// No default bits are set, so Yes is the default here and the answer without a display.
int DA_BoxQuestYesNoCancel(const QString& Text) {
    return DA_MessageBox(Text, rsDotaz(), MB_YESNOCANCEL | MB_ICONQUESTION);
}

int DA_BoxQuestYesNoCancelFlags(const QString& Text, int Extra) {
    return DA_MessageBox(Text, rsDotaz(), Extra | MB_YESNOCANCEL | MB_ICONQUESTION);
}

// Builds the dialog without showing it. Captions follow the creation order, not the order in which
// the caller named the buttons: for Cancel and Yes with the captions "Smazat" and "Zpět", Yes
// reads "Smazat" and Cancel reads "Zpět". Buttons beyond the list keep their standard captions.
// Without a Parent the caller has to delete the result.
QMessageBox* DA_CreateMessageDlgButtons(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                                        const TMsgDlgButtons& Buttons, const QStringList& Captions,
                                        QWidget* Parent) {
    QMessageBox* box = newBox(Caption, Msg, boxIcon(dlgIconFlags(DlgType)), Parent);
    box->setLayoutDirection(Qt::LeftToRight);
    const QList<TDlgButtonKind> list = dlgButtons(Buttons);
    QList<QAbstractButton*> created;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString text = i < Captions.size() ? Captions.at(i) : list.at(i).text;
        created << addBoxButton(box, text, list.at(i).role, list.at(i).result);
    }
    const int def = dlgDefaultIndex(list);
    // The index is -1 for a dialog without buttons, which then gets no default.
    if (def >= 0) box->setDefaultButton(qobject_cast<QPushButton*>(created.at(def)));
    // Escape: Cancel, else No, else OK.
    for (TMsgDlgBtn kind : {mbCancel, mbNo, mbOK}) {
        const auto it = std::find_if(list.cbegin(), list.cend(),
                                     [kind](const TDlgButtonKind& k) { return k.kind == kind; });
        if (it != list.cend()) {
            // The entries of list and created correspond by position, so the place found in one
            // picks the button in the other.
            box->setEscapeButton(created.at(it - list.cbegin()));
            break;
        }
    }
    return box;
}

// Takes the same steps as DA_MessageBox, but returns the mr values of the button table instead of
// the ID values. The hook does not receive the Captions. Without a display the default button
// answers, and a dialog without buttons gives mrNone.
int DA_MessageDlgButtons(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                         const TMsgDlgButtons& Buttons, const QStringList& Captions) {
    const QList<TDlgButtonKind> list = dlgButtons(Buttons);
    if (DA_MessageBoxHook) return DA_MessageBoxHook(Msg, Caption, dlgHookFlags(DlgType, list));
    if (DA_IsHeadless()) {
        writeHeadless(Caption, Msg);
        const int def = dlgDefaultIndex(list);
        return def >= 0 ? list.at(def).result : mrNone;
    }
    std::unique_ptr<QMessageBox> box(
        DA_CreateMessageDlgButtons(Caption, Msg, DlgType, Buttons, Captions, QApplication::activeWindow()));
    box->exec();
    return DA_MessageBoxAnswer(*box);
}

// (end of message boxes)

// === Processes, shell execution and environment =============================
}  // namespace RIdiro

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Cp1250.h"
#include "DAProcessList.h"
#include "DAerror.h"

namespace RIdiro {

namespace {

// Shell answers of the start routines.
constexpr int kShellOk = 33;
// Answers up to 32 mean failure, and DA_GetSystemErrorText has the texts for them. This one also
// serves for an operation that does not fit the file and for a desktop opener that refuses.
constexpr int kNoAssociation = 31;
// Answer for a program file that is there but could not be started.
constexpr int kBadExe = 11;

// Wildcard match: "*" any run of characters, "?" exactly one; the whole text.
template <typename Str, typename Eq>
bool wildMatch(const Str& text, const Str& mask, Eq eq) {
    // Here star is the place of the last "*" in the mask and mark the place in the text where its
    // run ends for now. On a mismatch the run grows by one character and the mask resumes behind
    // the star. For "abcbd" and "a*bd" the first "b" fails at "c", the run grows to "bc", and "bd"
    // then matches. Going back to the last star is enough, so the matching needs no recursion.
    qsizetype t = 0, m = 0, star = -1, mark = 0;
    while (t < text.size()) {
        // The star is tested before a plain comparison, so a "*" in the text cannot use up the one
        // in the mask.
        if (m < mask.size() && mask[m] == '*') {
            star = m++;
            mark = t;
        } else if (m < mask.size() && (mask[m] == '?' || eq(mask[m], text[t]))) {
            ++m;
            ++t;
        } else if (star >= 0) {
            m = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // Stars at the end have been skipped, as they may stand for nothing; whatever is left of the
    // mask has found no text.
    return m == mask.size();
}

// File masks match as on Windows: letter case ignored, "*.*" is every name.
bool fileMaskMatch(const QString& name, const QString& mask) {
    // Taken as a plain mask, "*.*" would ask for a dot and miss a name such as "README".
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*")) return true;
    return wildMatch(name, mask, [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); });
}

// Folder masks compare exactly, on the texts in Windows-1250.
bool folderMaskMatch(const QString& folder, const QString& mask) {
    // An empty mask throws instead of matching nothing. DA_AdvBuildFileList passes this on to its
    // caller when flMaskedSubfolders is set with no mask.
    if (mask.isEmpty()) throw DAerror::Exception(QStringLiteral("Hledaný text nesmí být prázdný!"));
    return wildMatch(cp1250::encode(folder), cp1250::encode(mask), [](char a, char b) { return a == b; });
}

// Derives Windows attributes from what the file system offers. A link whose target is missing
// counts as a file, and things such as devices or sockets count as system files. A leading dot
// means hidden. Read-only follows the owner's write permission, not whether this process may
// write.
int entryAttributes(const QFileInfo& fi) {
    int attr = 0;
    if (fi.isDir()) {
        attr = faDirectory;
    } else if (fi.isFile() || (fi.isSymLink() && !fi.exists())) {
        attr = faArchive;
    } else {
        attr = faSysFile;
    }
    if (fi.fileName().startsWith(QLatin1Char('.'))) attr |= faHidden;
    if (!fi.permission(QFileDevice::WriteOwner)) attr |= faReadOnly;
    return attr;
}

TSearchRec searchRecOf(const QFileInfo& fi) {
    TSearchRec rec;
    rec.Name = fi.fileName();
    rec.Size = fi.isDir() ? 0 : fi.size();
    rec.Time = fi.lastModified();
    rec.Attr = entryAttributes(fi);
    return rec;
}

// The entries of a folder as FindFirst gives them for the search attributes: normal
// files always, folders, hidden and system entries only when asked for.
std::vector<TSearchRec> findEntries(const QString& folder, const QString& mask, int searchAttr) {
    std::vector<TSearchRec> result;
    // QDir needs a name for the current folder, while callers pass an empty text so that the names
    // they build stay relative.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The attributes that were not asked for; an entry with one of them is dropped. Searching for
    // faDirectory alone thus leaves out ".git", which is a folder and hidden. The read-only and
    // archive bits do not exclude an entry.
    const int excluded = ~searchAttr & (faHidden | faSysFile | faVolumeID | faDirectory);
    for (const QFileInfo& fi : infos) {
        if (!fileMaskMatch(fi.fileName(), mask)) continue;
        TSearchRec rec = searchRecOf(fi);
        if ((rec.Attr & excluded) != 0) continue;
        result.push_back(rec);
    }
    return result;
}

QString withSlash(const QString& folder) {
    // An empty folder stays empty, because a "/" would turn a relative name into one at the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

bool isNetworkPath(const QString& path) {
    return path.size() > 2 && path.startsWith(QLatin1String("\\\\"));
}

// A web or mail address rather than a file ("http://...", "mailto:...").
bool isUrl(const QString& text) {
    // The scheme needs two characters or more, so the drive in "C:\data" is not taken for one.
    // Addresses with "file:" do not count as web addresses here.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return re.match(text).hasMatch() && !text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

// A file the system runs as a program: executable for us and a binary or a script.
bool isProgramFile(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.isFile() || !fi.isExecutable()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The permission to execute is not enough, because a document may carry it too. The file must
    // also begin with the ELF mark or with "#!".
    const QByteArray head = f.read(4);
    // The mark is written as two literals because in one the "E" would be read as a further hex
    // digit of "\x7F".
    return head.startsWith(
               "\x7F"
               "ELF") ||
           head.startsWith("#!");
}

// The file meant by FileName: a relative name is taken in Directory (or the current
// folder); a bare name that is not there is looked up on the search path.
QString resolveFile(const QString& fileName, const QString& directory) {
    if (QDir::isAbsolutePath(fileName)) return fileName;
    const QString base = directory.isEmpty() ? QDir::currentPath() : directory;
    const QString local = QDir(base).filePath(fileName);
    // A name with a "/" states its folder, so it is not looked for on the search path.
    if (QFileInfo::exists(local) || fileName.contains(QLatin1Char('/'))) return local;
    const QString found = QStandardPaths::findExecutable(fileName);
    // When nothing is found the local path is returned, so the caller's existence test fails on it
    // and reports that place.
    return found.isEmpty() ? local : found;
}

// An empty verb means the default action, which is to open.
bool isOpenVerb(const QString& verb) {
    return verb.isEmpty() || verb.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
}

// These verbs all lead to the same desktop opener. Others, such as "print", are answered with a
// failure by the callers.
bool isDocumentVerb(const QString& verb) {
    return isOpenVerb(verb) || verb.compare(QLatin1String("edit"), Qt::CaseInsensitive) == 0 ||
           verb.compare(QLatin1String("explore"), Qt::CaseInsensitive) == 0;
}

// The missing-file answer: 2 when the folder is there, 3 when the folder is missing.
int missingFileAnswer(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? 2 : 3;
}

// Hands a document, a folder or an address to the desktop's opener.
bool openWithDesktop(const QString& target, bool url) {
    // A file is made absolute first, since the opener does not know this process's current folder.
    return QDesktopServices::openUrl(url ? QUrl(target)
                                         : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

// The shell's start of FileName, not waiting: the answer (> 32 success).
int shellExecute(const QString& operation, const QString& fileName, const QString& parameters,
                 const QString& directory) {
    // Addresses are handled first, as they have no file to look for. After that a file must exist,
    // and only then does its content decide between starting it and handing it to the desktop.
    if (isUrl(fileName)) {
        if (!isDocumentVerb(operation)) return kNoAssociation;
        return openWithDesktop(fileName, true) ? kShellOk : kNoAssociation;
    }
    const QString path = resolveFile(fileName, directory);
    if (!QFileInfo::exists(path)) return missingFileAnswer(path);
    if (isProgramFile(path)) {
        if (!isOpenVerb(operation)) return kNoAssociation;
        // The program runs on its own and may outlive this process. The parameters are split like
        // a command line, with quoted parts kept together.
        return QProcess::startDetached(path, QProcess::splitCommand(parameters), directory) ? kShellOk
                                                                                            : kBadExe;
    }
    if (!isDocumentVerb(operation)) return kNoAssociation;
    return openWithDesktop(path, false) ? kShellOk : kNoAssociation;
}

}  // namespace

// An effective user ID of 0, the superuser, stands for the administrator.
bool TRIDiro::DA_IsWindowsAdmin() {
    return ::geteuid() == 0;
}

bool TRIDiro::RunningAsAdmin() {
    return ::geteuid() == 0;
}

bool TRIDiro::DA_AdvBuildFileList(const QString& Path, int Attr, QStringList& Files,
                                  TDAAttributeMatch AttributeMatch, TDAFileListOptions Options,
                                  const QString& SubfoldersMask, const TDAFileMatchFunc& FileMatchFunc) {
    const qsizetype slash = Path.lastIndexOf(QLatin1Char('/'));
    // The folder keeps its "/" and the rest is the mask. Without a "/" the folder is empty, which
    // means the current one.
    const QString folder = Path.left(slash + 1);
    const QString mask = Path.mid(slash + 1);
    // For these two modes an entry with an unlisted attribute cannot pass anyway, so it is left
    // out early. The other modes have to see all entries, because they judge attributes beyond
    // Attr or none at all.
    const int searchAttr = (AttributeMatch == amExact || AttributeMatch == amSuperSetOf) ? Attr : faAnyFile;

    QStringList folders{folder};
    if (Options.testFlag(flRecursive)) {
        // Breadth first; folders reached through links are not entered (no loops).
        for (qsizetype i = 0; i < folders.size(); ++i) {
            // The list grows while it is walked, which is how deeper levels get their turn. Access
            // goes by index, because appending may move the list's storage and make iterators
            // invalid.
            const QDir dir(folders.at(i).isEmpty() ? QStringLiteral(".") : folders.at(i));
            const QFileInfoList subs = dir.entryInfoList(
                QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo& fi : subs)
                if (!fi.isSymLink()) folders.append(folders.at(i) + fi.fileName() + QLatin1Char('/'));
        }
    }

    for (const QString& f : folders) {
        if (Options.testFlag(flMaskedSubfolders) && !folderMaskMatch(f, SubfoldersMask)) continue;
        for (const TSearchRec& rec : findEntries(f, mask, searchAttr)) {
            bool pass = false;
            switch (AttributeMatch) {
                case amAny:
                    pass = true;
                    break;
                case amExact:
                    pass = rec.Attr == Attr;
                    break;
                case amSubSetOf:
                    // The entry must have all bits of Attr and may have more: with faDirectory a
                    // hidden folder passes.
                    pass = (rec.Attr & Attr) == Attr;
                    break;
                case amSuperSetOf:
                    // The opposite test: the entry may have no bit outside Attr. With faDirectory
                    // and faHidden both a plain and a hidden folder pass, but a read-only one does
                    // not.
                    pass = (rec.Attr & Attr) == rec.Attr;
                    break;
                case amCustom:
                    // Without a function nothing passes in this mode.
                    pass = FileMatchFunc && FileMatchFunc(Attr, rec);
                    break;
            }
            // Without flFullNames the folder is lost, so a recursive search can give the same name
            // several times.
            if (pass) Files.append(Options.testFlag(flFullNames) ? f + rec.Name : rec.Name);
        }
    }
    return true;
}

// Compares in upper case with the process name as listed and with its last path part. A plain file
// name therefore also finds a process listed with its path.
bool TRIDiro::ProcessExists(const QString& exeFileName) {
    const QString wanted = exeFileName.toUpper();
    for (const DAProcessList::TProcessEntry& e : DAProcessList::ProcessSnapshot()) {
        const QString name = e.Name.toUpper();
        if (name == wanted || QFileInfo(name).fileName() == wanted) return true;
    }
    return false;
}

void TRIDiro::DA_CheckSingleInstance() {
    // The link leads to the program file of this very process, whatever name it was started under.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // This process is running as well, so the limit is more than one. _Exit ends at once, without
    // destructors or exit handlers, and with the code 0.
    if (DAProcessList::TProcesses::CountRunningExe(self, true) > 1) std::_Exit(0);
}

// Starts without waiting. On failure the user sees a warning with the reason before false is
// returned, so callers need not report it again.
bool TRIDiro::DA_ShellExec(quintptr Wnd, const QString& Operation, const QString& FileName,
                           const QString& Parameters, const QString& Directory, int ShowCommand) {
    Q_UNUSED(Wnd);
    Q_UNUSED(ShowCommand);
    const int answer = shellExecute(Operation, FileName, Parameters, Directory);
    if (answer > 32) return true;
    DA_GetSystemErrorText(answer, withSlash(Directory) + FileName, QString(), true, true);
    return false;
}

// For callers that do not need the exit code.
bool TRIDiro::DA_ShellExecAndWait(const QString& FileName, const QString& Parameters, const QString& Verb,
                                  int CmdShow, const QString& Directory) {
    quint32 exitCode = 0;
    return DA_ShellExecAndWait(FileName, exitCode, Parameters, Verb, CmdShow, Directory);
}

// Starts a program and returns after it has ended, with its exit code. For a document or an
// address it returns once the desktop has taken it over, with ExitCode left at 0. Unlike
// DA_ShellExec it shows no message on failure.
bool TRIDiro::DA_ShellExecAndWait(const QString& FileName, quint32& ExitCode, const QString& Parameters,
                                  const QString& Verb, int CmdShow, const QString& Directory) {
    Q_UNUSED(CmdShow);
    ExitCode = 0;
    const bool url = isUrl(FileName);
    const QString path = url ? FileName : resolveFile(FileName, Directory);
    if (!url && !QFileInfo::exists(path)) return false;
    if (url || !isProgramFile(path)) {
        // The opener hands the document to a program of the desktop and ends; that
        // program's end cannot be seen from here, so there is nothing to wait for.
        if (!isDocumentVerb(Verb)) return false;
        return openWithDesktop(path, url);
    }
    if (!isOpenVerb(Verb)) return false;

    QProcess process;
    process.setProgram(path);
    process.setArguments(QProcess::splitCommand(Parameters));
    if (!Directory.isEmpty()) process.setWorkingDirectory(Directory);
    // The program shares this process's output, error output and input, so its text appears where
    // this process writes its own.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1)) return false;

    // Waits of 10 ms; after each the caller's pending events are processed, so its
    // windows stay responsive while the caller's code waits for the end.
    const bool pump = QCoreApplication::instance() != nullptr;
    // The state is tested as well as the wait, because the end of the program may be noticed while
    // events are processed.
    while (process.state() != QProcess::NotRunning) {
        if (process.waitForFinished(10)) break;
        // Event handlers of the caller can run here, before this function has returned, so they
        // may meet the caller's state in the middle of its work.
        if (pump) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // A program that did not end normally is given as 128 plus the reported number, as shells do
    // it: signal 9 becomes 137.
    ExitCode = process.exitStatus() == QProcess::NormalExit ? static_cast<quint32>(process.exitCode())
                                                            : 128u + static_cast<quint32>(process.exitCode());
    return true;
}

// Gives the Czech text for a Windows-style code, as it comes from shellExecute or
// DA_ErrnoToErrorCode. Show also brings it up as a warning; the text is returned in both cases.
// Path and ShowContact matter for code 5 alone.
QString DA_GetSystemErrorText(int ErrorCode, const QString& Path, const QString& Prefix, bool ShowContact,
                              bool Show) {
    QString text;
    switch (ErrorCode) {
        case 0:
            text = QStringLiteral("Operační systém má nedostatek paměti nebo zdrojů.");
            break;
        case 2:
            text = QStringLiteral("Soubor nebyl nalezen.");
            break;
        case 3:
            text = QStringLiteral("Cesta nebyla nalezena.");
            break;
        case 5:
            text = TDiscAccess::p_GetFolderAccessDeniedMsg(Path, ShowContact);
            break;
        case 8:
            text = QStringLiteral("Pro dokončení operace není dostatek paměti.");
            break;
        case 11:
            text = QStringLiteral(
                "Soubor .exe je vadný (není Microsoft Win32 .exe soubor nebo chyba v obsahu .exe souboru).");
            break;
        case 26:
            text = QStringLiteral("Došlo k chybě ve sdílení.");
            break;
        case 27:
            text = QStringLiteral("Asociace souboru není v pořádku.");
            break;
        case 28:
            text = QStringLiteral("DDE transakce nemohla být dokončena (time-out).");
            break;
        case 29:
            text = QStringLiteral("DDE transakce selhala.");
            break;
        case 30:
            text = QStringLiteral(
                "Dynamic Data Exchange (DDE) transakce nemohla být dokončena, protože jiná DDE transakce "
                "právě "
                "probíhá.");
            break;
        case 31:
            text = QStringLiteral("S příponou tohoto souboru není asociovaný žádný program.");
            break;
        case 32:
            text = QStringLiteral("Zadaná knihovna DLL nebyla nalezena.");
            break;
        default:
            // Other numbers are looked up in the system's own errno texts.
            text = QString::fromLocal8Bit(std::strerror(ErrorCode));
            break;
    }
    // The prefix becomes the first line and the reason the second.
    if (!Prefix.isEmpty()) text = (Prefix + QStringLiteral("\r\n") + text).trimmed();
    if (Show && !text.isEmpty()) DA_BoxWarn(text);
    return text;
}

// Maps errno values to the Windows codes so that both share the texts of DA_GetSystemErrorText;
// EACCES, EPERM and EROFS all become 5, access denied. The answer -1 says that no code fits.
int DA_ErrnoToErrorCode(int Errno) {
    switch (Errno) {
        case ENOENT:
            return 2;
        case ENOTDIR:
            return 3;
        case EACCES:
        case EPERM:
        case EROFS:
            return 5;
        case ENOMEM:
            return 8;
        case ENOEXEC:
            return 11;
        // copyFile returns this value on purpose when source and target are the same file, so that
        // case is reported as a sharing violation.
        case ETXTBSY:
            return 26;
        default:
            return -1;
    }
}

// Takes the route through the Windows codes when there is one. Otherwise the system's text for the
// errno value is used, with the same prefix and box.
QString DA_GetErrnoText(int Errno, const QString& Path, const QString& Prefix, bool ShowContact, bool Show) {
    const int code = DA_ErrnoToErrorCode(Errno);
    if (code >= 0) return DA_GetSystemErrorText(code, Path, Prefix, ShowContact, Show);
    QString text = QString::fromLocal8Bit(std::strerror(Errno));
    if (!Prefix.isEmpty()) text = (Prefix + QStringLiteral("\r\n") + text).trimmed();
    if (Show && !text.isEmpty()) DA_BoxWarn(text);
    return text;
}

QString DA_GetCommonAppDataDir() {
    return QStringLiteral("/var/tmp");
}

QString DA_GetWindowsUserName() {
    QString name;
    // The system may state no size, which comes back as -1, so a fixed size is used then.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0) size = 16384;
    QByteArray buf(static_cast<int>(size), '\0');
    passwd pwd{};
    passwd* result = nullptr;
    // The call also returns 0 when the user has no entry, and result is then null, so both are
    // tested. The name points into buf and is copied while buf still exists.
    if (::getpwuid_r(::geteuid(), &pwd, buf.data(), static_cast<size_t>(buf.size()), &result) == 0 &&
        result != nullptr)
        name = QString::fromLocal8Bit(result->pw_name);
    // Without an entry in the user database the environment has to do.
    if (name.isEmpty()) name = qEnvironmentVariable("USER");
    return name.left(256).toUpper();
}

QString DA_GetComputerName() {
    const QString host = QSysInfo::machineHostName();
    // Keeps the part before the first dot, at most 15 characters, in upper case:
    // "server01.example.org" gives "SERVER01".
    return host.section(QLatin1Char('.'), 0, 0).left(15).toUpper();
}

QString DA_GetWindowsVersionName() {
    // The names stand for Windows versions; no other system has one.
    return QString();
}

// (end of processes)

// === Disc access, file saving and write tests =================================
}  // namespace RIdiro

#include <fcntl.h>
#include <sys/time.h>

#include <QDomDocument>
#include <QImage>
#include <QObject>
#include <QStringConverter>

#include "Db.h"
#include "QrCode.h"

namespace RIdiro {

namespace {

// A file that cannot be created: reported as the folder refusing to be written.
class EFCreateError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

// The two exception types separate a file that could not be opened from one that could not be
// written to the end; p_SaveToFile shows a different message for each.
void writeFileBytes(const QString& fileName, const QByteArray& bytes) {
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Nelze vytvořit soubor %1.").arg(fileName));
    // Flushing here brings out errors that buffering would hide until the file is closed, such as
    // a full disk.
    if (f.write(bytes) != bytes.size() || !f.flush())
        throw DAerror::EInOutError(QStringLiteral("Chyba při zápisu do souboru %1.").arg(fileName));
    f.close();
}

// Each line gets a Windows line end, the last one too. An empty list gives no bytes, which
// p_TestPristupu uses to create an empty file.
QByteArray textListBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return cp1250::encode(text);
}

// The document in the encoding its declaration names (UTF-8 when none or unknown).
QByteArray xmlBytes(const QDomDocument& doc) {
    const QString text = doc.toString(1);
    static const QRegularExpression enc(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // Without a declaration the capture is empty, and the text falls through to UTF-8 at the end.
    const QString encoding = enc.match(text).captured(1).toLower();
    if (encoding == QLatin1String("windows-1250") || encoding == QLatin1String("cp1250"))
        return cp1250::encode(text);
    if (!encoding.isEmpty()) {
        if (auto e = QStringConverter::encodingForName(encoding.toLatin1().constData())) {
            QStringEncoder encoder(*e);
            return encoder.encode(text);
        }
    }
    return text.toUtf8();
}

// A query goes before a data set when both are given. Binary values are taken as they are, other
// values as text in Windows-1250. Without either source it throws.
QByteArray fieldBytes(const TDAFieldValue& field) {
    if (field.Query != nullptr) return field.Query->asBytes(field.FieldName);
    if (field.DataSet != nullptr) {
        const QVariant v = field.DataSet->value(field.FieldName);
        if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
        return cp1250::encode(v.toString());
    }
    throw DAerror::Exception(QStringLiteral("Není zadán zdroj dat pole %1.").arg(field.FieldName));
}

qrcode::Ecc eccOf(TErrorCorretion level) {
    switch (level) {
        case QualityLow:
            return qrcode::Ecc::Low;
        case QualityMedium:
            return qrcode::Ecc::Medium;
        case QualityStandard:
            return qrcode::Ecc::Quartile;
        case QualityHigh:
            return qrcode::Ecc::High;
    }
    // Reached for a value that is none of the four levels.
    return qrcode::Ecc::Medium;
}

QImage qrImage(const qrcode::QrCode& code, int moduleSize, int margin) {
    moduleSize = std::max(1, moduleSize);
    margin = std::max(0, margin);
    // The margin counts in modules, like the code: 21 modules with a margin of 4 and 4 pixels per
    // module make (21 + 8) * 4 = 116 pixels.
    const int side = (code.size() + 2 * margin) * moduleSize;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    // A new QImage has undefined pixels, so it is filled with color 0, white; after that just the
    // dark modules need to be drawn.
    image.fill(0);
    for (int y = 0; y < code.size(); ++y)
        for (int x = 0; x < code.size(); ++x)
            if (code.module(x, y))
                for (int dy = 0; dy < moduleSize; ++dy)
                    for (int dx = 0; dx < moduleSize; ++dx)
                        image.setPixel((x + margin) * moduleSize + dx, (y + margin) * moduleSize + dy, 1);
    return image;
}

// Keeps the final "/". A path without one gives an empty text, and one that ends in "/" comes back
// whole.
QString folderPart(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Creates the folder and its missing parents; errno of the first failure, 0 when done.
int makePath(const QString& path) {
    // Goes through the path from the left and stops at each "/" and at the end: "/a/b" is handled
    // as "/a" and then "/a/b". Starting at 1 skips the root.
    const QByteArray native = QFile::encodeName(path);
    for (qsizetype i = 1; i <= native.size(); ++i) {
        if (i < native.size() && native.at(i) != '/') continue;
        const QByteArray part = native.left(i);
        struct stat st {};
        if (::stat(part.constData(), &st) == 0) {
            // stat follows links, so a link to a folder is accepted. Something else in the way
            // ends the walk with ENOTDIR.
            if (!S_ISDIR(st.st_mode)) return ENOTDIR;
            continue;
        }
        // EEXIST is no failure: another process may have created the folder since the test above.
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

// Copies the file; errno of the failure, 0 when done.
int copyFile(const QString& from, const QString& to, bool failIfExists) {
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    // Zeroed so that after a failed fstat the folder test below is false and the real errno is
    // returned.
    struct stat sst {};
    if (::fstat(in, &sst) != 0 || S_ISDIR(sst.st_mode)) {
        const int err = S_ISDIR(sst.st_mode) ? EISDIR : errno;
        ::close(in);
        return err;
    }
    struct stat dstSt {};
    // The same device and inode mean the same file, even under another name or through a link.
    // Opening the target with O_TRUNC would empty the source before a byte had been read.
    if (::stat(dst.constData(), &dstSt) == 0 && dstSt.st_dev == sst.st_dev && dstSt.st_ino == sst.st_ino) {
        ::close(in);
        return ETXTBSY;  // the file onto itself: held by the copy (sharing violation)
    }
    // With O_EXCL an existing target makes the open fail with EEXIST, in one step and without a
    // gap between test and creation.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
    const int out = ::open(dst.constData(), flags, sst.st_mode & 07777);
    if (out < 0) {
        // Kept before the source is closed, since close may change errno.
        const int err = errno;
        ::close(in);
        return err;
    }
    int err = 0;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        // write may take fewer bytes than offered, so the rest is offered again until the block is
        // done.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                err = errno;
                break;
            }
            done += w;
        }
        // The break inside the inner loop leaves that loop alone; err carries the failure out
        // here.
        if (err != 0) break;
    }
    // Permissions and times are set after the last write, because writing would change the
    // modification time again. The permissions given to open are reduced by the umask, so they are
    // set once more.
    if (err == 0) {
        ::fchmod(out, sst.st_mode & 07777);
        const struct timespec times[2] = {sst.st_atim, sst.st_mtim};
        ::futimens(out, times);
    }
    // Some file systems report a failed write no earlier than at close. An error from before is
    // kept, as it is the cause.
    if (::close(out) != 0 && err == 0) err = errno;
    ::close(in);
    return err;
}

}  // namespace

QString TDiscAccess::p_GetFolderAccessDeniedMsg(const QString& pPath, bool pUkazKamSeObratit) {
    // Names the folder part alone. For a path without a final "/", as p_DirCreate passes it, that
    // is the parent in which the folder could not be created: "/data/out" gives "/data/".
    const QString folder = folderPart(pPath);
    if (pUkazKamSeObratit)
        return QStringLiteral(
                   "Není povolen zápis do složky '%1'.\r\n\r\nProgram nebude fungovat korektně. Pro nápravu "
                   "kontaktuje svého správce sítě, případně se obraťte na oddělení technické podpory "
                   "společnosti "
                   "TOLMARK.")
            .arg(folder);
    return QStringLiteral("Není povolen zápis do složky '%1'.").arg(folder);
}

// Writes one source into a file. The sources are tried in a fixed order: pCoObject, pCoInterface,
// the QR code, and pCoVariant last. Exceptions derived from std::exception do not leave the
// function; they become a warning for the user and the answer false.
bool TDiscAccess::p_SaveToFile(const QString& pFile, const TDASaveObject& pCoObject,
                               const QDomDocument* pCoInterface, IDASaveAs* pCoVariant, const QString& pMsg,
                               bool pQR, const QString& pText, int pMargin, int pPixelSize,
                               TErrorCorretion pLevel, IDAReportExportFilter* pExportFilter) {
    try {
        if (pFile.trimmed().isEmpty()) throw DAerror::Exception(QStringLiteral("Název souboru není zadán."));

        // std::monostate stands for no object, and the other sources are looked at only then.
        if (!std::holds_alternative<std::monostate>(pCoObject)) {
            if (const auto* lines = std::get_if<const QStringList*>(&pCoObject)) {
                // A null pointer writes nothing and is no error by itself; the test for the file
                // at the end then decides the answer.
                if (*lines != nullptr) writeFileBytes(pFile, textListBytes(**lines));
            } else if (const auto* field = std::get_if<TDAFieldValue>(&pCoObject)) {
                writeFileBytes(pFile, fieldBytes(*field));
            } else if (const auto* doc = std::get_if<const QDomDocument*>(&pCoObject)) {
                if (*doc != nullptr) writeFileBytes(pFile, xmlBytes(**doc));
            } else if (const auto* report = std::get_if<IDAReport*>(&pCoObject)) {
                if (*report != nullptr) {
                    if (pExportFilter == nullptr)
                        throw DAerror::Exception(QStringLiteral("Není zadán exportní filtr sestavy."));
                    // An old file is removed so that the test at the end proves that the export
                    // has made a new one.
                    if (QFileInfo::exists(pFile)) QFile::remove(pFile);
                    pExportFilter->SetFileName(pFile);
                    (*report)->Export(*pExportFilter);
                }
            }
            // Any other object writes nothing.
        } else if (pCoInterface != nullptr) {
            writeFileBytes(pFile, xmlBytes(*pCoInterface));
        } else if (pQR) {
            // The code is made before the file is opened, so a text that cannot be encoded does
            // not empty an existing file.
            const qrcode::QrCode code = qrcode::QrCode::encodeText(pText, eccOf(pLevel));
            QFile f(pFile);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EFCreateError(QStringLiteral("Nelze vytvořit soubor %1.").arg(pFile));
            // The format is stated, so the image is PNG whatever the extension of the file.
            if (!qrImage(code, pPixelSize, pMargin).save(&f, "PNG"))
                throw DAerror::EInOutError(QStringLiteral("Chyba při zápisu do souboru %1.").arg(pFile));
        } else {
            if (pCoVariant == nullptr)
                throw DAerror::Exception(QStringLiteral("Není zadán objekt k uložení."));
            pCoVariant->SaveAs(pFile);
        }

        // Reports and pCoVariant write the file themselves and return nothing that is looked at
        // here, so its presence is the sign of success.
        if (!QFileInfo::exists(pFile))
            throw DAerror::Exception(QStringLiteral("Výsledný soubor nebyl nalezen."));
        return true;
    } catch (const EFCreateError&) {
        // This handler has to stand before the general one, which would take the exception
        // otherwise. The caller's pMsg is not used here.
        DA_BoxWarn(p_GetFolderAccessDeniedMsg(pFile, true));
    } catch (const std::exception& e) {
        // The caller's message replaces the standard first line; the reason follows on the next
        // line in both cases.
        const QString first = !pMsg.trimmed().isEmpty()
                                  ? pMsg
                                  : QStringLiteral("Při zápisu do souboru %1 došlo k chybě!")
                                        .arg(pFile.mid(pFile.lastIndexOf(QLatin1Char('/')) + 1));
        DA_BoxWarn(first + QStringLiteral("\r\n") + DAerror::DA_ExceptionMessage(e));
    }
    return false;
}

// Creates the folder with its parents and returns true when it is there at the end, also when it
// was there before. An empty path gives false without a message.
bool TDiscAccess::p_DirCreate(const QString& pPath, const QString& pMsgIfFail, bool pShowError) {
    try {
        QString path = pPath.trimmed();
        if (path.isEmpty()) return false;
        // A network path of Windows settings cannot be created on this system.
        if (isNetworkPath(path)) return true;
        while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
        const int err = makePath(path);
        if (err == 0 && QFileInfo(path).isDir()) return true;
        // When makePath reports nothing but the folder is still not there, ENOTDIR stands in, so
        // that the message has a reason.
        DA_GetErrnoText(err != 0 ? err : ENOTDIR, path, pMsgIfFail, true, pShowError);
        return false;
    } catch (...) {
        return false;
    }
}

// Reports a failure through DA_GetErrnoText unless pSilent is set. With pFailIfExists an existing
// target is left as it is and counts as a failure.
bool TDiscAccess::p_CopyFile(const QString& pExistingFileName, const QString& pNewFileName,
                             bool pFailIfExists, const QString& pDefMsg, bool pSilent) {
    const int err = copyFile(pExistingFileName, pNewFileName, pFailIfExists);
    if (err == 0) return true;
    if (!pSilent) {
        const QString first =
            !pDefMsg.isEmpty()
                ? pDefMsg
                : QStringLiteral("Chyba při kopírování souboru. Cílový soubor nemohl být vytvořen.\r\n(") +
                      pNewFileName + QStringLiteral(")");
        DA_GetErrnoText(err, pNewFileName, first, true, true);
    }
    return false;
}

bool TDiscAccess::p_TestPristupu(const QString& ppPath) {
    // The test works on the folder part, so a folder to be tested has to end in "/". The name is
    // reserved for the test: a file called so in that folder is overwritten and then removed.
    const QString testFile = folderPart(ppPath) + QStringLiteral("test.txt");
    bool ok = false;
    try {
        // An empty list writes an empty file. When the write is refused, the user also sees the
        // warning of p_SaveToFile.
        ok = DA_SaveStringsToFile(testFile, QStringList());
    } catch (...) {
        ok = false;
    }
    if (QFileInfo::exists(testFile)) QFile::remove(testFile);
    return ok;
}

// The list is passed by pointer and read before the call returns, so it needs to live no longer
// than that.
bool DA_SaveStringsToFile(const QString& FileName, const QStringList& Lines, const QString& Msg) {
    return TDiscAccess::p_SaveToFile(FileName, TDASaveObject(&Lines), nullptr, nullptr, Msg);
}

bool DA_SaveReportToFile(const QString& FileName, IDAReport* Report, IDAReportExportFilter* ExportFilter,
                         const QString& Msg) {
    return TDiscAccess::p_SaveToFile(FileName, TDASaveObject(Report), nullptr, nullptr, Msg, false, QString(),
                                     4, 4, QualityMedium, ExportFilter);
}

bool DA_DirCreate(const QString& Path, const QString& Msg, bool ShowError) {
    return TDiscAccess::p_DirCreate(Path, Msg, ShowError);
}

// Adds a final "/" to the caller's Path and tells whether the folder exists. Path keeps the "/"
// when the answer is false too; it is put back only after an exception. An empty path stays empty.
bool DA_DirCheckSlash(QString& Path) {
    if (Path.isEmpty()) return false;
    const QString before = Path;
    try {
        // A network path of Windows settings ends in a backslash there; it is judged
        // without the "/" appended here.
        const bool network = isNetworkPath(before);
        if (!Path.endsWith(QLatin1Char('/'))) Path += QLatin1Char('/');
        // A Windows network path cannot be tested here and counts as present.
        return network || QFileInfo(Path).isDir();
    } catch (...) {
        Path = before;
        throw;
    }
}

// Deletes the matching files of one folder and does not go into subfolders. The answer true says
// that the folder was there, not that each file could be removed.
bool DA_DeleteFiles(const QString& Folder, const QString& Mask, bool ClearReadOnly) {
    QString folder = Folder;
    if (!DA_DirCheckSlash(folder)) return false;
    for (const TSearchRec& rec : findEntries(folder, Mask, faAnyFile)) {
        const QString path = folder + rec.Name;
        // The owner gets the write permission back first, in keeping with entryAttributes, which
        // derives read-only from that permission.
        if (ClearReadOnly && (rec.Attr & faReadOnly) != 0)
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        // Subfolders match the mask as well, since the search asks for all attributes, so they
        // have to be left out here.
        if ((rec.Attr & faDirectory) == 0) QFile::remove(path);
    }
    return true;
}

// Exchanges characters one for one, so the length stays the same: "a/b:c" with "_" gives "a_b_c".
// Control characters below 32 are exchanged too.
QString DA_ReplaceInvalidFileChars(const QString& Text, QChar Ch) {
    static const QString invalid = QStringLiteral("\"*/:<>?\\|");
    QString result = Text;
    for (QChar& c : result)
        if (c.unicode() < 32 || invalid.contains(c)) c = Ch;
    return result;
}

// Keeps the part behind the last separator of either kind, as names may come from Windows:
// "C:\data\x.txt" gives "x.txt". The names "." and ".." are refused because they mean folders, so
// a result names something directly in the folder it is joined to.
QString DA_DataFileName(const QString& Name) {
    const qsizetype cut = std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\')));
    const QString last = Name.mid(cut + 1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..")) return QString();
    return last;
}

QString DA_DataFilePath(const QString& Folder, const QString& Name) {
    const QString name = DA_DataFileName(Name);
    // A refused name must not be joined, or the result would be the folder itself.
    if (name.isEmpty()) return QString();
    return withSlash(Folder) + name;
}

// (end of disc access)

}  // namespace RIdiro

// === Control, grid and data-set routines =====================================
#include <Db.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <QWidget>

#include "DADBGrid.h"
#include "DARodivReport.h"
#include "DAerror.h"
#include "RIdiro.h"

namespace RIdiro {

// === Control, grid and data-set routines =======================================

namespace {

// Setting the focus on a control that fails one of these tests would have no visible effect, so
// the callers ask first.
bool canTakeFocus(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}


QString fieldText(const db::DataSet& ds, int row, int fieldIndex) {
    // Reads the value of a given row without moving the data set. The blanks come off for Char
    // fields alone; in other types they may belong to the value.
    QString t = db::valueText(ds.valueAt(row, fieldIndex));
    // CHAR columns come padded with blanks.
    if (ds.field(fieldIndex).type == db::FieldType::Char) {
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    }
    return t;
}

}  // namespace

// Returns true when the field is empty, after showing Msg and moving the focus there, so a caller
// stops on true. A null control, or one whose class is not in the list, counts as empty.
bool DA_CheckEmptyEdit(QWidget* Control, const QString& Msg) {
    QString text;
    bool hasText = false;
    if (Control) {
        static const QStringList textClasses = {
            QStringLiteral("QLineEdit"),  QStringLiteral("TAEdit"),       QStringLiteral("QComboBox"),
            QStringLiteral("TAComboBox"), QStringLiteral("TLabeledEdit"), QStringLiteral("TALabeledEdit")};
        // This is the name of the control's actual class, so a class derived from a listed one has
        // to be added under its own name.
        const QString cls = QString::fromLatin1(Control->metaObject()->className());
        if (textClasses.contains(cls)) {
            hasText = true;
            if (auto* e = qobject_cast<QLineEdit*>(Control)) {
                text = e->text();
            } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
                text = c->currentText();
            } else {
                // A listed class that is neither kind of Qt control is read through its "text"
                // property.
                text = Control->property("text").toString();
            }
            text = text.trimmed();
        }
    }
    if (hasText && !text.isEmpty()) return false;
    DA_BoxError(Msg);
    // The focus is set after the box has been closed, so that the user returns straight to the
    // field.
    if (canTakeFocus(Control)) Control->setFocus();
    return true;
}

// The answer says whether the focus was set. The window is tested as well as the control, because
// a control cannot be used in a hidden or disabled one.
bool DA_SafeSetFocus(QWidget* Control) {
    if (!Control) return false;
    try {
        QWidget* form = Control->window();
        if (!form || !form->isVisible() || !form->isEnabled()) return false;
        if (!canTakeFocus(Control)) return false;
        Control->setFocus();
        return true;
    } catch (...) {
        return false;
    }
}

bool DA_SafeSetFocusControl(QWidget* Control) {
    return Control ? DA_SafeSetFocus(Control) : false;
}

bool DA_SafeSetFocusObject(QObject* Obj) {
    // The cast gives null for objects that are not widgets, and for a null pointer.
    auto* w = qobject_cast<QWidget*>(Obj);
    return w ? DA_SafeSetFocus(w) : false;
}

// Selects the text and adds it to the end when it is missing, so the list can grow through this
// call. An empty text leaves the selection alone and returns -1.
int DA_ComboSelectItem(QComboBox* Combo, const QString& Text) {
    if (!Combo || Text.isEmpty()) return -1;
    int i = Combo->findText(Text, Qt::MatchFixedString);  // letter case ignored
    if (i < 0) {
        Combo->addItem(Text);
        i = Combo->count() - 1;
    }
    Combo->setCurrentIndex(i);
    return Combo->currentIndex();
}

TDBGridColumn* DA_GridColumnByFieldName(TDBGrid* Grid, const QString& FieldName) {
    if (!Grid) return nullptr;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        TDBGridColumn* c = Grid->Column(i);
        if (c->FieldName().compare(FieldName, Qt::CaseInsensitive) == 0) return c;
    }
    return nullptr;
}

// A missing column gives 0, the same as the first one. DA_GridColumnIndexOfField returns -1 in
// that case.
int DA_GridColumnIndex(TDBGrid* Grid, const QString& FieldName) {
    TDBGridColumn* c = DA_GridColumnByFieldName(Grid, FieldName);
    return c ? c->Index() : 0;
}

int DA_GridColumnIndexOfField(TDBGrid* Grid, const db::DataSetField* Field) {
    if (!Grid || !Field) return -1;
    TDBGridColumn* c = DA_GridColumnByFieldName(Grid, Field->name);
    return c ? c->Index() : -1;
}

void DA_GridColumnSetVisible(TDBGrid* Grid, const QString& FieldName, bool Visible) {
    try {
        TDBGridColumn* c = DA_GridColumnByFieldName(Grid, FieldName);
        // Sets the value only when it differs, so an unchanged column causes no work in the grid.
        if (c && c->Visible() != Visible) c->SetVisible(Visible);
    } catch (...) {
    }
}

void DA_GridColumnSetWidth(TDBGrid* Grid, const QString& FieldName, quint16 Width) {
    TDBGridColumn* c = DA_GridColumnByFieldName(Grid, FieldName);
    if (c && c->Width() != Width) c->SetWidth(Width);
}

int DA_GridFirstVisibleColumn(TDBGrid* Grid) {
    if (!Grid) return -1;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        if (Grid->Column(i)->Visible()) return i;
    }
    return -1;
}

QString DA_GridValueAtMouse(TDBGrid* Grid, int Y, const QString& FieldName) {
    try {
        if (!Grid || !Grid->DataSet()) return QString();
        const db::DataSet& ds = *Grid->DataSet();
        const int row = Grid->DataRowAt(Y);
        // A position outside the rows, or a grid without an active data link, gives an empty text.
        if (!Grid->DataLinkActive() || row < 0) return QString();
        // The row is read where it lies; the data set's cursor does not move.
        for (int i = 0; i < ds.fieldCount(); ++i) {
            if (ds.field(i).name.compare(FieldName, Qt::CaseInsensitive) == 0) return fieldText(ds, row, i);
        }
        return QString();
    } catch (...) {
        return QString();
    }
}

// Moves the data set to the first record in which the named fields have the given values, and to
// its first record when there is none. One value goes to the data set's own locate, several are
// compared here. Fields are named as "A;B" with the values in the same order.
bool DA_LocateValues(db::DataSet* DataSet, const QString& Fields, const QVariantList& Values) {
    if (!DataSet || !DataSet->active() || Fields.isEmpty()) return false;
    if (Values.size() == 1) {
        bool found = false;
        try {
            found = DataSet->locate(Fields, Values.first(), false);
        } catch (...) {
            found = false;
        }
        if (!found) DataSet->first();
        return found;
    }

    const QStringList names = Fields.split(QLatin1Char(';'));
    QList<int> indexes;
    bool fieldsKnown = true;
    for (const QString& n : names) {
        const int i = DataSet->fieldIndex(n.trimmed());
        // An unknown field rules out a match, but the move to the first record still takes place.
        if (i < 0) fieldsKnown = false;
        indexes.append(i);
    }
    QStringList wanted;
    for (const QVariant& v : Values) wanted.append(db::valueText(v));

    // The records are compared where they lie; the data set moves once, to the
    // match or to its first record, with its controls and scroll events off; then
    // the after-scroll handler is called once (also when the record stayed).
    DataSet->disableControls();
    DataSet->disableScrollEvents();
    // The destructor switches events and controls on again on each way out, an exception included;
    // otherwise the controls would stay frozen.
    struct Resume {
        db::DataSet* ds;
        ~Resume() {
            ds->enableScrollEvents();
            ds->enableControls();
        }
    } resume{DataSet};
    int match = -1;
    // There must be a value for each field. Further values are ignored.
    if (fieldsKnown && wanted.size() >= indexes.size()) {
        for (int row = 0; row < DataSet->recordCount() && match < 0; ++row) {
            bool all = true;
            for (int k = 0; k < indexes.size() && all; ++k) {
                // Values are compared as text with letter case respected. fieldText has removed
                // the padding of Char columns, so "AB" is found in a longer column too.
                all = fieldText(*DataSet, row, indexes[k]) == wanted[k];
            }
            if (all) match = row;
        }
    }
    if (match >= 0) {
        // Record numbers start at 1 and rows at 0.
        DataSet->setRecNo(match + 1);
    } else {
        DataSet->first();
    }
    DataSet->enableScrollEvents();
    DataSet->doAfterScroll();
    DataSet->disableScrollEvents();  // the resume above enables them again
    return match >= 0;
}

bool DA_Locate1(db::DataSet* DataSet, const QString& Fields, const QString& V1) {
    return DA_LocateValues(DataSet, Fields, QVariantList{V1});
}

bool DA_Locate2(db::DataSet* DataSet, const QString& Fields, const QString& V1, const QString& V2) {
    return DA_LocateValues(DataSet, Fields, QVariantList{V1, V2});
}

bool DA_Locate3(db::DataSet* DataSet, const QString& Fields, const QString& V1, const QString& V2,
                const QString& V3) {
    return DA_LocateValues(DataSet, Fields, QVariantList{V1, V2, V3});
}

// Joins two fields with the second in front: "10" and "A" give "A/10". Equal values are given
// once, and missing fields give an empty text.
QString DA_TwoFieldsText(db::DataSet* DataSet, const QString& Field1, const QString& Field2) {
    if (!DataSet || Field1.isEmpty() || Field2.isEmpty()) return QString();
    if (DataSet->fieldIndex(Field1) < 0 || DataSet->fieldIndex(Field2) < 0) return QString();
    const QString t1 = DataSet->asString(Field1);
    const db::DataSetState st = DataSet->state();
    // While a record is being edited or inserted, the first field is shown alone.
    if (st == db::DataSetState::Edit || st == db::DataSetState::Insert) return t1;
    const QString t2 = DataSet->asString(Field2);
    if (t1 != t2) return QStringLiteral("%1/%2").arg(t2, t1);
    return t1;
}

void DA_ToolBarHideDoubleSeparators(QToolBar* ToolBar) {
    try {
        if (!ToolBar) return;
        bool previousIsSeparator = false;
        for (QAction* a : ToolBar->actions()) {
            // Hidden actions are skipped and do not reset the flag. Two separators with nothing
            // but hidden actions between them therefore count as neighbors, and the second is
            // hidden. A separator hidden here is not shown again by a later call.
            if (!a->isVisible()) continue;
            if (a->isSeparator() && previousIsSeparator) {
                a->setVisible(false);
                continue;
            }
            previousIsSeparator = a->isSeparator();
        }
    } catch (...) {
    }
}

// Shrinks a panel that would leave less than the splitter's minimum beside it. It acts only when
// there is too little room and does not enlarge the panel. Without a MinSize property the minimum
// is 30.
void DA_FitPanelToSplitter(QWidget* Panel, QWidget* Splitter, bool Vertical) {
    if (!Panel || !Splitter) return;
    const QVariant minProp = Splitter->property("MinSize");
    const int minSize = minProp.isValid() ? minProp.toInt() : 30;
    const int panelSize = Vertical ? Panel->height() : Panel->width();

    auto* qs = qobject_cast<QSplitter*>(Splitter);
    if (qs && qs->indexOf(Panel) >= 0) {
        const int total = Vertical ? qs->height() : qs->width();
        const int handle = qs->handleWidth();
        // With a total of 400, a handle of 5, a panel of 380 and a minimum of 30, 395 is less than
        // 410. The panel gets 400 - 5 - 30 = 365 and the other part 400 - 5 - 365 = 30.
        if (total - handle < panelSize + minSize) {
            const int size = std::max(0, total - handle - minSize);
            QList<int> sizes = qs->sizes();
            const int idx = qs->indexOf(Panel);
            const int others = int(sizes.size()) - 1;
            // There is one handle fewer than there are parts, which is the number of others. What
            // is left is shared equally among them.
            const int rest = std::max(0, total - handle * std::max(1, others) - size);
            for (int i = 0; i < sizes.size(); ++i)
                sizes[i] = i == idx ? size : (others > 0 ? rest / others : 0);
            qs->setSizes(sizes);
        }
        return;
    }

    // The splitter is a separate control beside the panel here, so the room is measured on their
    // common parent and the panel is resized directly.
    QWidget* parent = Panel->parentWidget();
    if (!parent) return;
    const int total = Vertical ? parent->height() : parent->width();
    const int bar = Vertical ? Splitter->height() : Splitter->width();
    if (total - bar < panelSize + minSize) {
        const int size = std::max(0, total - bar - minSize);
        if (Vertical) {
            Panel->resize(Panel->width(), size);
        } else {
            Panel->resize(size, Panel->height());
        }
    }
}

// Looks in the resource folder named after the type for a file with the given name, with or
// without its extension: "logo" finds "logo.gif". Resource paths respect letter case, so the
// folders are listed and compared instead of building the path. No match gives an empty text.
QString DA_ResourcePath(const QString& ResName, const QString& ResType) {
    if (ResName.isEmpty()) return QString();
    const QDir root(QStringLiteral(":/"));
    for (const QString& dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (dir.compare(ResType, Qt::CaseInsensitive) != 0) continue;
        const QDir d(QStringLiteral(":/") + dir);
        for (const QFileInfo& f : d.entryInfoList(QDir::Files)) {
            if (f.fileName().compare(ResName, Qt::CaseInsensitive) == 0 ||
                f.completeBaseName().compare(ResName, Qt::CaseInsensitive) == 0) {
                return f.filePath();
            }
        }
    }
    return QString();
}

// True says that the resource was found and read. When none of the formats fits the data, Picture
// stays as it was.
bool DA_LoadPictureFromResource(QPixmap& Picture, const QString& ResName, const QString& ResType) {
    const QString path = DA_ResourcePath(ResName, ResType);
    if (path.isEmpty()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = f.readAll();
    // The formats are tried in turn, and the first that loads supplies the picture.
    for (const char* format : {"GIF", "PNG", "BMP"}) {
        QImage img;
        if (img.loadFromData(data, format)) {
            Picture = QPixmap::fromImage(img);
            break;
        }
    }
    return true;
}

// Throws when the resource or the report is missing, unlike the picture loader, which returns
// false for a missing resource.
bool DA_LoadSestavaFromResource(const QString& ResName, const QString& ResType, TRodivReport* Report) {
    const QString path = DA_ResourcePath(ResName, ResType);
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        throw DAerror::Exception(QStringLiteral("Zdroj '%1' typu '%2' nebyl nalezen.").arg(ResName, ResType));
    }
    if (!Report) throw DAerror::Exception(QStringLiteral("Není zadána sestava."));
    // The template is loaded first, so the report is marked as stored and renamed only when
    // loading has not thrown.
    Report->LoadTemplate(f.readAll());
    Report->Stored = true;
    Report->FileName = ResName + QStringLiteral(".pts");
    return true;
}

// (end of control routines)

}  // namespace RIdiro
