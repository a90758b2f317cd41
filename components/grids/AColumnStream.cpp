/*
 * Turns the column layout of a grid into a compact binary stream and back, and moves it between
 * that stream and live columns. Saving goes from ColumnToProps to EncodeColumns; loading goes from
 * DecodeColumns, which checks names, kinds and lengths, to PropsToColumn. Between them stands a
 * TColumnProps, an ordered list of names with typed values. Properties the grid has no use for
 * travel in the column's FKeptProps, so that loading a layout and saving it again does not lose
 * them. Malformed input, and a name too long to write, end in an EColumnStreamError.
 */
#include "AColumnStream.h"

#include <QHash>
#include <utility>

#include "ADBGridAddons20.h"
#include "Cp1250.h"

// The properties of a column that the grid does not interpret, kept as read.
struct TAColumnKeptProps {
    // PropsToColumn and TitleAlignmentOnly build a new object and hand it over whole; nothing here
    // changes the list once a column holds it.
    AColumnStream::TColumnProps Props;
};

namespace AColumnStream {

namespace {

// Value type bytes of the stream.
enum : quint8 {
    // Zero is also the length byte of an empty short string, so the same single byte ends a list
    // of values, a list of names and a collection. These numbers are part of stored layouts and
    // must not be renumbered.
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaSet = 11,
    vaLString = 12,
    vaCollection = 14,
    vaWString = 18,
    vaUTF8String = 20,
};

const char kSignature[] = "TPF0";

// A text as whole UTF-16: a surrogate without its partner becomes the replacement
// character, as broken bytes of a UTF-8 string do when read. No UTF-8 holds a lone
// surrogate (Qt writes it as '?'), so a text with one would be written otherwise than
// it was read.
QString wellFormed(QString s) {
    // Each lone surrogate is replaced by one unit, so the length stays the same: 'A', D83D, 'B'
    // becomes 'A', FFFD, 'B'. The extra step of k over a complete pair keeps its low half from
    // being taken for a lone one.
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (s.at(k).isHighSurrogate() && k + 1 < s.size() && s.at(k + 1).isLowSurrogate()) ++k;
        else if (s.at(k).isSurrogate()) s[k] = QChar::ReplacementCharacter;  // the only copy
    }
    return s;
}

// --- writing ---------------------------------------------------------------------------

void putInt32(QByteArray& out, qint32 v) {
    // Low byte first, whatever the byte order of the machine: 300 goes out as 2C 01 00 00.
    // Reader::int32 is the counterpart.
    const quint32 u = quint32(v);
    for (int i = 0; i < 4; ++i) out.append(char((u >> (8 * i)) & 0xFF));
}

// One length byte, then UTF-8. The bound of 255 counts bytes, not characters, so accented letters
// use it up faster. An empty text gives a single zero byte, which the reader takes as the end of a
// list of names.
void putShortString(QByteArray& out, const QString& s) {
    const QByteArray u8 = s.toUtf8();
    if (u8.size() > 255) throw EColumnStreamError(QStringLiteral("Název '%1' je příliš dlouhý.").arg(s));
    out.append(char(u8.size()));
    out.append(u8);
}

// Picks the narrowest type that holds the value: 100 is written as 02 64, while 200 no longer fits
// a signed byte and becomes 03 C8 00.
void putInteger(QByteArray& out, qint64 v) {
    if (v >= -128 && v <= 127) {
        out.append(char(vaInt8));
        out.append(char(qint8(v)));
    } else if (v >= -32768 && v <= 32767) {
        out.append(char(vaInt16));
        const quint16 u = quint16(qint16(v));
        out.append(char(u & 0xFF));
        out.append(char(u >> 8));
    } else {
        out.append(char(vaInt32));
        putInt32(out, qint32(v));
    }
}

// The kind is chosen by comparing the UTF-8 size with the number of UTF-16 units. "Kód" has 3
// units and 4 bytes and goes out as UTF-8; "ěš" has 2 units and 4 bytes and goes out as UTF-16;
// plain ASCII takes one of the single-byte kinds.
void putString(QByteArray& out, const QString& text) {
    const QString s = wellFormed(text);
    const QByteArray u8 = s.toUtf8();
    // Has to be tested before the ASCII case: an empty text meets both conditions (0 bytes, 0
    // units), and this order settles that it is a wide string of length 0.
    if (u8.size() >= 2 * s.size()) {  // also the empty string
        out.append(char(vaWString));
        // The count is in UTF-16 units, not bytes; the reader doubles it before it checks the
        // remaining data.
        putInt32(out, qint32(s.size()));
        for (QChar c : s) {
            out.append(char(c.unicode() & 0xFF));
            out.append(char(c.unicode() >> 8));
        }
    } else if (u8.size() == s.size()) {  // ASCII only
        // The single-byte kinds are read back through the ANSI code page, so only ASCII may be
        // written with them; any other text would come back changed.
        if (u8.size() <= 255) {
            out.append(char(vaString));
            out.append(char(u8.size()));
        } else {
            out.append(char(vaLString));
            putInt32(out, qint32(u8.size()));
        }
        out.append(u8);
    } else {
        out.append(char(vaUTF8String));
        putInt32(out, qint32(u8.size()));
        out.append(u8);
    }
}

// --- reading ---------------------------------------------------------------------------

class Reader {
  public:
    // Only a reference is kept, so the byte array must outlive the reader; a temporary must not be
    // passed.
    explicit Reader(const QByteArray& b) : m_b(b) {}

    // The position told is that of the next unread byte, thus usually just behind the value that
    // was refused.
    [[noreturn]] void fail(const QString& what) const {
        throw EColumnStreamError(QStringLiteral("Neplatný formát uložených sloupců (%1, pozice %2).").arg(what).arg(m_pos));
    }
    // The bounds check behind byte, peek and bytes. It also refuses a negative count, which a
    // damaged length field can give.
    void need(qsizetype n) const {
        if (n < 0 || m_pos + n > m_b.size()) fail(QStringLiteral("neočekávaný konec dat"));
    }
    quint8 byte() {
        need(1);
        return quint8(m_b[m_pos++]);
    }
    // Looks at the next byte without consuming it, so that a loop can recognise the closing zero
    // and still leave it to be read by its owner.
    quint8 peek() const {
        need(1);
        return quint8(m_b[m_pos]);
    }
    QByteArray bytes(qsizetype n) {
        need(n);
        QByteArray r = m_b.mid(m_pos, n);
        m_pos += n;
        return r;
    }
    qint32 int32() {
        const QByteArray r = bytes(4);
        quint32 u = 0;
        for (int i = 0; i < 4; ++i) u |= quint32(quint8(r[i])) << (8 * i);
        return qint32(u);
    }
    // A name or an identifier: UTF-8 as the writer writes it (the class library's names
    // are ASCII). Bytes that are no UTF-8 would be read as replacement characters whose
    // UTF-8 is longer, so that a layout that loads could not be written back.
    QString shortString() {
        const int n = byte();
        const QByteArray raw = bytes(n);
        QString s = QString::fromUtf8(raw);
        // Converting back and comparing the bytes finds any sequence that was not valid UTF-8.
        // Text values are treated more leniently: broken bytes in them are replaced and the layout
        // still loads.
        if (s.toUtf8() != raw) fail(QStringLiteral("název není v kódování UTF-8"));
        return s;
    }
    // A string of the single-byte kinds: ASCII as it is, other bytes in the ANSI code page.
    static QString ansiString(const QByteArray& raw) { return cp1250::decode(raw); }

    // The caller has already consumed the type byte and passes it in; only the number itself is
    // read here. Any other type is an error.
    qint64 integerAfter(quint8 type) {
        switch (type) {
            case vaInt8:
                return qint8(byte());
            case vaInt16: {
                const quint8 lo = byte();
                const quint8 hi = byte();
                // The bytes are joined unsigned and then taken as signed, so FF FF gives -1 and C8
                // 00 gives 200.
                return qint16(quint16(lo | (hi << 8)));
            }
            case vaInt32:
                return int32();
            default:
                fail(QStringLiteral("očekáváno celé číslo"));
        }
    }

    // The byte count of a text value, checked against the bound.
    qsizetype textLength(qint64 n) const {
        if (n < 0) fail(QStringLiteral("záporná délka textu"));
        if (n > MaxTextBytes) fail(QStringLiteral("příliš dlouhý text"));
        // Makes sure the data is really there before the caller allocates anything by the stored
        // length.
        need(n);
        return qsizetype(n);
    }

    static bool isStringType(quint8 type) {
        return type == vaString || type == vaLString || type == vaUTF8String || type == vaWString;
    }

    // Reads one type byte and the value that belongs to it. A type not listed, including a bare
    // vaNull or a nested collection, fails, because its length is unknown and the reading could
    // not go on behind it.
    TStreamValue value() {
        const quint8 type = byte();
        switch (type) {
            case vaInt8:
            case vaInt16:
            case vaInt32:
                return TStreamValue::Int(integerAfter(type));
            case vaString:
                // The length is a single byte, at most 255, so the check by textLength is not
                // needed; bytes still checks that the data is there.
                return TStreamValue::Str(ansiString(bytes(byte())));
            case vaLString: {
                const qsizetype n = textLength(int32());
                return TStreamValue::Str(ansiString(bytes(n)));
            }
            case vaUTF8String: {
                const qsizetype n = textLength(int32());
                return TStreamValue::Str(QString::fromUtf8(bytes(n)));
            }
            case vaWString: {
                // UTF-16 LE as the class library writes it; its wide strings may hold a
                // lone surrogate (a text cut inside a pair), read as the replacement
                // character so that the caption is damaged in one place and the layout
                // still loads and writes back the same.
                const qint32 n = int32();
                // Widened to 64 bits before doubling: a count of 1500000000 would overflow 32 bits
                // and could slip past the bound. It stands before the string is allocated; the
                // result is not needed, only the checks.
                textLength(qint64(n) * 2);
                const QByteArray raw = bytes(qsizetype(n) * 2);
                QString s(n, Qt::Uninitialized);
                for (qint32 i = 0; i < n; ++i)
                    s[i] = QChar(char16_t(quint8(raw[2 * i]) | (quint8(raw[2 * i + 1]) << 8)));
                return TStreamValue::Str(wellFormed(std::move(s)));
            }
            case vaIdent:
                return TStreamValue::Ident(shortString());
            case vaFalse:
                return TStreamValue::Bool(false);
            case vaTrue:
                return TStreamValue::Bool(true);
            case vaSet: {
                TStreamValue v;
                v.Kind = TStreamValue::vkSet;
                // A set has no count; its names run until an empty one, whose zero length byte is
                // the end mark.
                for (QString s = shortString(); !s.isEmpty(); s = shortString()) {
                    if (v.Items.size() >= MaxValueItems) fail(QStringLiteral("příliš mnoho položek množiny"));
                    v.Items << s;
                }
                return v;
            }
            case vaList: {
                // Texts only: the type is checked before the item is read, so that
                // nothing nests.
                TStreamValue v;
                v.Kind = TStreamValue::vkList;
                while (peek() != vaNull) {
                    if (!isStringType(peek())) fail(QStringLiteral("seznam smí obsahovat jen texty"));
                    if (v.Items.size() >= MaxValueItems) fail(QStringLiteral("příliš mnoho položek seznamu"));
                    // The call goes one level deep at most, since the type just peeked is a text
                    // kind and those branches never call value again.
                    v.Items << value().Text;
                }
                // Consumes the end mark that the loop only peeked at; otherwise the next property
                // name would be read as empty and the column would seem to end.
                byte();
                return v;
            }
            default:
                fail(QStringLiteral("neznámý typ hodnoty %1").arg(type));
        }
    }

    bool atEnd() const { return m_pos >= m_b.size(); }

  private:
    const QByteArray& m_b;
    qsizetype m_pos = 0;
};

// The kind each property must have; any kind for the kept ones whose value the
// class library writes in more than one way (colours and charsets as identifiers or
// numbers).
enum class Need { Any, Integer, String, Ident, Boolean, Set, List };

// Also the list of names a layout may contain: DecodeColumns refuses a name missing here. It has
// to hold the same names as ColumnPropertyNames; a name added only there could be written but not
// loaded, one added only here would be loaded but left out on saving.
const QHash<QString, Need>& propertyKinds() {
    static const QHash<QString, Need> kinds = {
        {"Alignment", Need::Ident},        {"ButtonStyle", Need::Ident},    {"Color", Need::Any},
        {"DropDownRows", Need::Integer},   {"Expanded", Need::Boolean},     {"FieldName", Need::String},
        {"Font.Charset", Need::Any},       {"Font.Color", Need::Any},       {"Font.Height", Need::Integer},
        {"Font.Name", Need::String},       {"Font.Style", Need::Set},       {"ImeMode", Need::Ident},
        {"ImeName", Need::String},         {"PickList.Strings", Need::List}, {"PopupMenu", Need::Ident},
        {"ReadOnly", Need::Boolean},       {"Title.Alignment", Need::Ident}, {"Title.Caption", Need::String},
        {"Title.Color", Need::Any},        {"Title.Font.Charset", Need::Any}, {"Title.Font.Color", Need::Any},
        {"Title.Font.Height", Need::Integer}, {"Title.Font.Name", Need::String}, {"Title.Font.Style", Need::Set},
        {"Width", Need::Integer},          {"Visible", Need::Boolean},      {"AllowResize", Need::Boolean},
        {"WordWrap", Need::Boolean},       {"UserVisible", Need::Boolean},  {"MinWidth", Need::Integer},
    };
    return kinds;
}

bool kindFits(Need need, const TStreamValue& v) {
    switch (need) {
        case Need::Any:
            // Not literally any kind: a number or an identifier passes, while a text, a boolean, a
            // set or a list is refused.
            return v.Kind == TStreamValue::vkInteger || v.Kind == TStreamValue::vkIdent;
        case Need::Integer:
            return v.Kind == TStreamValue::vkInteger;
        case Need::String:
            return v.Kind == TStreamValue::vkString;
        case Need::Ident:
            return v.Kind == TStreamValue::vkIdent;
        case Need::Boolean:
            return v.Kind == TStreamValue::vkBoolean;
        case Need::Set:
            return v.Kind == TStreamValue::vkSet;
        case Need::List:
            return v.Kind == TStreamValue::vkList;
    }
    return false;
}

// The first match wins. The pointer leads into the list passed in, so it is valid only while that
// list lives unchanged.
const TStreamValue* findProp(const TColumnProps& props, const QString& name) {
    for (const auto& p : props)
        if (p.first == name) return &p.second;
    return nullptr;
}

// The properties the grid interprets itself.
const QStringList& ownProperties() {
    // ColumnToProps takes these from the column's present state and the others from the kept ones.
    // A name added here also needs its branch in PropsToColumn and its line in ColumnToProps, or
    // its value would be lost on the next save.
    static const QStringList names = {"Alignment",   "FieldName", "Title.Caption", "Width",   "Visible",
                                      "AllowResize", "WordWrap",  "UserVisible",   "MinWidth"};
    return names;
}

}  // namespace

const char* const NewerGridWrapper = "TAColumnsWrapper";
const char* const OlderGridWrapper = "TColumnsWrapper";

QString AlignmentIdent(Qt::Alignment a) {
    // Only the horizontal flags count; whatever is neither right nor centred is written as left.
    if (a & Qt::AlignRight) return QStringLiteral("taRightJustify");
    if (a & Qt::AlignHCenter) return QStringLiteral("taCenter");
    return QStringLiteral("taLeftJustify");
}

Qt::Alignment IdentAlignment(const QString& pIdent) {
    if (pIdent == QLatin1String("taRightJustify")) return Qt::AlignRight;
    if (pIdent == QLatin1String("taCenter")) return Qt::AlignHCenter;
    // An unknown identifier does not fail the load, it gives left alignment.
    return Qt::AlignLeft;
}

TStreamValue TStreamValue::Int(qint64 pValue) {
    TStreamValue v;
    v.Kind = vkInteger;
    v.Integer = pValue;
    return v;
}

TStreamValue TStreamValue::Str(const QString& pValue) {
    TStreamValue v;
    v.Kind = vkString;
    v.Text = pValue;
    return v;
}

TStreamValue TStreamValue::Ident(const QString& pValue) {
    TStreamValue v;
    v.Kind = vkIdent;
    v.Text = pValue;
    return v;
}

TStreamValue TStreamValue::Bool(bool pValue) {
    TStreamValue v;
    v.Kind = vkBoolean;
    v.Boolean = pValue;
    return v;
}

bool TStreamValue::operator==(const TStreamValue& o) const {
    // Only the field that belongs to the kind is compared. A string and an identifier with the
    // same text differ, and so do two sets with the same names in another order.
    if (Kind != o.Kind) return false;
    switch (Kind) {
        case vkInteger:
            return Integer == o.Integer;
        case vkString:
        case vkIdent:
            return Text == o.Text;
        case vkBoolean:
            return Boolean == o.Boolean;
        case vkSet:
        case vkList:
            return Items == o.Items;
    }
    return false;
}

const QStringList& ColumnPropertyNames() {
    // The order here is the order in which ColumnToProps writes the properties.
    static const QStringList names = {
        "Alignment",          "ButtonStyle",      "Color",           "DropDownRows",      "Expanded",
        "FieldName",          "Font.Charset",     "Font.Color",      "Font.Height",       "Font.Name",
        "Font.Style",         "ImeMode",          "ImeName",         "PickList.Strings",  "PopupMenu",
        "ReadOnly",           "Title.Alignment",  "Title.Caption",   "Title.Color",       "Title.Font.Charset",
        "Title.Font.Color",   "Title.Font.Height", "Title.Font.Name", "Title.Font.Style", "Width",
        "Visible",            "AllowResize",      "WordWrap",        "UserVisible",       "MinWidth"};
    return names;
}

void WriteValue(QByteArray& pOut, const TStreamValue& pValue) {
    switch (pValue.Kind) {
        case TStreamValue::vkInteger:
            putInteger(pOut, pValue.Integer);
            break;
        case TStreamValue::vkString:
            putString(pOut, pValue.Text);
            break;
        case TStreamValue::vkIdent:
            pOut.append(char(vaIdent));
            putShortString(pOut, pValue.Text);
            break;
        case TStreamValue::vkBoolean:
            pOut.append(char(pValue.Boolean ? vaTrue : vaFalse));
            break;
        case TStreamValue::vkSet:
            pOut.append(char(vaSet));
            for (const QString& s : pValue.Items) putShortString(pOut, s);
            // The same byte as an empty name. For this reason a set must not contain an empty
            // item, which would end it early.
            pOut.append(char(0));
            break;
        case TStreamValue::vkList:
            pOut.append(char(vaList));
            // An empty text is harmless in a list: it starts with its type byte, not with zero, so
            // it cannot be taken for the end mark.
            for (const QString& s : pValue.Items) putString(pOut, s);
            pOut.append(char(vaNull));
            break;
    }
}

QByteArray EncodeColumns(const QList<TColumnProps>& pColumns, const char* pWrapperClass) {
    // The length is given so that the terminating zero of the array stays out of the stream.
    QByteArray out(kSignature, 4);
    putShortString(out, QString::fromLatin1(pWrapperClass));
    // The component has no name; the empty text still takes its one byte, which DecodeColumns
    // reads and drops.
    putShortString(out, QString());
    putShortString(out, QStringLiteral("Columns"));
    out.append(char(vaCollection));
    for (const TColumnProps& col : pColumns) {
        // A column with only Width 100 becomes 01, then 05 and "Width", then 02 64, then 00. There
        // is no column count; the zero behind the last column closes the collection.
        out.append(char(vaList));
        for (const auto& p : col) {
            putShortString(out, p.first);
            WriteValue(out, p.second);
        }
        out.append(char(vaNull));
    }
    out.append(char(vaNull));  // end of the collection
    out.append(char(vaNull));  // end of the properties
    out.append(char(vaNull));  // end of the children
    return out;
}

void CheckLayoutSize(qsizetype pSize) {
    // A size equal to the limit still passes. DecodeColumns calls this before it reads the first
    // byte.
    if (pSize > MaxLayoutBytes)
        throw EColumnStreamError(QStringLiteral("Uložené rozvržení sloupců je příliš velké (%1 bajtů, nejvýše %2).")
                                     .arg(pSize)
                                     .arg(MaxLayoutBytes));
}

// Gives the whole layout or throws, so a caller never gets part of the columns. A stream without
// the Columns property gives an empty list. The wrapper class must match exactly, hence a layout
// of the other grid has to be asked for by its own class name.
QList<TColumnProps> DecodeColumns(const QByteArray& pBytes, const char* pWrapperClass) {
    CheckLayoutSize(pBytes.size());
    Reader r(pBytes);
    if (r.bytes(4) != QByteArray(kSignature, 4)) r.fail(QStringLiteral("chybí záhlaví"));
    // Filer flags of an inherited or inline component, with the child position.
    if ((r.peek() & 0xF0) == 0xF0) {
        // The byte cannot be mistaken for the length of an expected class name: those are 16 and
        // 15 characters long, far below F0. Flag 02 announces an integer, so F2 02 03 is skipped
        // as a whole and the class name follows.
        const quint8 flags = r.byte() & 0x0F;
        if (flags & 0x02) r.integerAfter(r.byte());
    }
    if (r.shortString() != QLatin1String(pWrapperClass)) r.fail(QStringLiteral("neznámá třída"));
    r.shortString();  // component name
    QList<TColumnProps> columns;
    bool seen = false;
    // The properties end with an empty name. Columns is the only one accepted, and only once; a
    // second one would otherwise add its columns to those of the first.
    for (QString prop = r.shortString(); !prop.isEmpty(); prop = r.shortString()) {
        if (prop != QLatin1String("Columns") || seen) r.fail(QStringLiteral("neznámá vlastnost %1").arg(prop));
        seen = true;
        if (r.byte() != vaCollection) r.fail(QStringLiteral("očekávána kolekce"));
        while (r.peek() != vaNull) {
            quint8 b = r.byte();
            // An optional number before the column is read only to get past it; the columns keep
            // the order of the stream. EncodeColumns writes no such number.
            if (b == vaInt8 || b == vaInt16 || b == vaInt32) {  // item order
                r.integerAfter(b);
                b = r.byte();
            }
            if (b != vaList) r.fail(QStringLiteral("očekáván začátek sloupce"));
            // Checked before the column is read, so the column that exceeds the limit costs no
            // further work.
            if (columns.size() >= MaxLayoutColumns)
                throw EColumnStreamError(
                    QStringLiteral("Uložené rozvržení má příliš mnoho sloupců (nejvýše %1).").arg(MaxLayoutColumns));
            TColumnProps col;
            for (QString name = r.shortString(); !name.isEmpty(); name = r.shortString()) {
                const auto kind = propertyKinds().constFind(name);
                if (kind == propertyKinds().constEnd()) r.fail(QStringLiteral("neznámá vlastnost %1").arg(name));
                const TStreamValue v = r.value();
                // PropsToColumn reads the field of the expected kind without looking at Kind, so a
                // wrong kind has to be stopped here.
                if (!kindFits(kind.value(), v)) r.fail(QStringLiteral("nesprávný typ vlastnosti %1").arg(name));
                col.append({name, v});
            }
            columns.append(col);
        }
        r.byte();  // end of the collection
    }
    // This is the end of the child components; a layout with children is refused.
    if (r.byte() != vaNull) r.fail(QStringLiteral("chybí konec komponenty"));
    return columns;
}

QString BytesToAnsiText(const QByteArray& pBytes) {
    // Text made here has to go back through AnsiTextToBytes. Another conversion gives other bytes:
    // 'ě' is the single byte EC in this code page but C4 9B in UTF-8.
    return cp1250::decode(pBytes);
}

QByteArray AnsiTextToBytes(const QString& pText) {
    return cp1250::encode(pText);
}

TColumnProps ColumnToProps(const TAColumn& pColumn) {
    // First collects what the column itself knows, then puts it in the common order together with
    // the kept properties. Width and Visible are written always, the others only when set or
    // different from the value assumed when they are absent, such as AllowResize true or MinWidth
    // 0.
    TColumnProps own;
    if (pColumn.AlignmentSet()) own.append({"Alignment", TStreamValue::Ident(AlignmentIdent(pColumn.Alignment()))});
    if (!pColumn.FieldName().isEmpty()) own.append({"FieldName", TStreamValue::Str(pColumn.FieldName())});
    if (!pColumn.Title().isEmpty()) own.append({"Title.Caption", TStreamValue::Str(pColumn.Title())});
    own.append({"Width", TStreamValue::Int(pColumn.Width())});
    own.append({"Visible", TStreamValue::Bool(pColumn.Visible())});
    if (!pColumn.AllowResize) own.append({"AllowResize", TStreamValue::Bool(false)});
    if (pColumn.WordWrap) own.append({"WordWrap", TStreamValue::Bool(true)});
    if (pColumn.UserVisible) own.append({"UserVisible", TStreamValue::Bool(true)});
    if (pColumn.MinWidth != 0) own.append({"MinWidth", TStreamValue::Int(pColumn.MinWidth)});

    TColumnProps out;
    for (const QString& name : ColumnPropertyNames()) {
        // An own property missing from the collected list is left out, never looked up among the
        // kept ones, so an old value cannot return.
        const TStreamValue* v = ownProperties().contains(name)
                                    ? findProp(own, name)
                                    : (pColumn.FKeptProps ? findProp(pColumn.FKeptProps->Props, name) : nullptr);
        if (v) out.append({name, *v});
    }
    return out;
}

QString PropsFieldName(const TColumnProps& pProps) {
    // PropsToColumn does not set the field name, so a caller can use this to find the column that
    // the properties belong to.
    const TStreamValue* v = findProp(pProps, QStringLiteral("FieldName"));
    return v ? v->Text : QString();
}

std::shared_ptr<const TAColumnKeptProps> TitleAlignmentOnly(const TAColumn& pColumn) {
    // Copies the one property into a new object, since the column's own is not to be altered.
    // Without kept properties, or without a title alignment among them, the result is null, the
    // same as for a column that keeps nothing.
    if (!pColumn.FKeptProps) return nullptr;
    const TStreamValue* v = findProp(pColumn.FKeptProps->Props, QStringLiteral("Title.Alignment"));
    if (!v) return nullptr;
    auto kept = std::make_shared<TAColumnKeptProps>();
    kept->Props.append({QStringLiteral("Title.Alignment"), *v});
    return kept;
}

void PropsToColumn(const TColumnProps& pProps, TAColumn& pColumn) {
    // A property absent from pProps leaves the column's value as it was. As ColumnToProps omits
    // AllowResize when it is true, a column that had it false stays so unless the caller resets it
    // first. The kept properties, by contrast, are replaced as a whole.
    auto kept = std::make_shared<TAColumnKeptProps>();
    for (const auto& p : pProps) {
        const QString& name = p.first;
        const TStreamValue& v = p.second;
        if (name == QLatin1String("Alignment")) {
            pColumn.SetAlignment(IdentAlignment(v.Text));
        } else if (name == QLatin1String("Title.Caption")) {
            pColumn.SetTitle(v.Text);
        } else if (name == QLatin1String("Width")) {
            pColumn.SetWidth(int(v.Integer));
        } else if (name == QLatin1String("Visible")) {
            pColumn.SetVisible(v.Boolean);
        } else if (name == QLatin1String("AllowResize")) {
            pColumn.AllowResize = v.Boolean;
        } else if (name == QLatin1String("WordWrap")) {
            pColumn.WordWrap = v.Boolean;
        } else if (name == QLatin1String("UserVisible")) {
            pColumn.UserVisible = v.Boolean;
        } else if (name == QLatin1String("MinWidth")) {
            // The narrowing loses nothing for values from DecodeColumns, as the stream holds
            // integers of at most 32 bits.
            pColumn.MinWidth = int(v.Integer);
        } else if (name != QLatin1String("FieldName")) {
            // The field name falls through without being set or kept; everything else unknown to
            // the grid ends here for the next save.
            kept->Props.append(p);
        }
    }
    // Null stands for no kept properties, which ColumnToProps and TitleAlignmentOnly test before
    // they look inside.
    pColumn.FKeptProps = kept->Props.isEmpty() ? nullptr : kept;
}

}  // namespace AColumnStream
