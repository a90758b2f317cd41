// AColumnStream: the stored form of a grid's column layout.
//
// A layout is the column collection of a TAColumnsWrapper written as a component in
// the binary component-stream format of the class library, the format that the
// layouts already stored in shared databases have:
//
//   "TPF0", the class name "TAColumnsWrapper" and the (empty) component name as short
//   strings (a length byte and UTF-8 bytes), the property "Columns" with the value
//   type 14 (collection), per column the byte 1, its properties (name as a short
//   string, then a value) and the byte 0, a byte 0 after the last column, a byte 0
//   ending the property list and a byte 0 ending the (empty) list of children.
//
//   Value types: 2, 3, 4 integers of 1, 2, 4 bytes (little-endian, the smallest
//   that holds the value); 6 an ASCII string under 256 bytes with a length byte;
//   12 an ASCII string of 256 bytes or more with a four-byte length; 20 a string
//   with other characters as UTF-8 with a four-byte byte length; 18 a string whose
//   UTF-8 form would be at least twice as long as its character count, as UTF-16 LE
//   with a four-byte character count; 7 an identifier as a short string; 8 False,
//   9 True; 11 a set (identifiers ended by an empty one); 1 a list of values ended
//   by a byte 0 (the strings of a pick list). A surrogate of a text without its
//   partner is read and written as the replacement character U+FFFD, so that a text
//   reads back as written in every one of these forms.
//
// The layout text kept in TLM$PARAMS is those bytes taken as characters of the
// system's ANSI code page (Windows-1250, one character per byte) and turned back
// into the same bytes when read.
//
// Any database user may write a layout row of another user, so a stored layout is
// read as hostile data: its size, the number of its columns, the length of each text
// and the items of a set or a list are bounded, and a list holds texts only (nothing
// nests), so that no layout can exhaust the stack, the memory or the time of the form
// that opens it. A layout past a bound does not decode.
//
// The properties of a column that the grid does not use itself (colours, fonts,
// pick list, button style ...) are kept with the column as read and written back.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <Qt>
#include <memory>

#include "DAerror.h"

class TADBGrid20;
class TAColumn;
struct TAColumnKeptProps;

namespace AColumnStream {

// A stream that does not decode (wrong header, cut stream, unknown value type,
// unknown property, a value of the wrong kind).
class EColumnStreamError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
    const QString& Message() const { return message(); }
};

// The bounds of a stored layout.
constexpr qsizetype MaxLayoutBytes = 4 * 1024 * 1024;  // the whole stream (and the layout text)
constexpr int MaxLayoutColumns = 5000;                 // columns of one layout
constexpr qsizetype MaxTextBytes = 64 * 1024;          // one text or identifier value
constexpr int MaxValueItems = 10000;                   // identifiers of a set, texts of a list

// Raises EColumnStreamError for a layout text (or stream) longer than MaxLayoutBytes.
void CheckLayoutSize(qsizetype pSize);

// One property value of the stream.
struct TStreamValue {
    enum TKind { vkInteger, vkString, vkIdent, vkBoolean, vkSet, vkList };
    TKind Kind = vkInteger;
    qint64 Integer = 0;
    QString Text;        // string or identifier
    bool Boolean = false;
    QStringList Items;   // identifiers of a set, strings of a list

    static TStreamValue Int(qint64 pValue);
    static TStreamValue Str(const QString& pValue);
    static TStreamValue Ident(const QString& pValue);
    static TStreamValue Bool(bool pValue);
    bool operator==(const TStreamValue& o) const;
};

// The written properties of one column, in stream order ("Title.Caption" ...).
using TColumnProps = QList<QPair<QString, TStreamValue>>;

// The property names a column may carry, in the order they are written.
const QStringList& ColumnPropertyNames();

// The streamed wrapper classes: the newer grid's columns and the class library's
// plain columns (the older grid).
extern const char* const NewerGridWrapper;  // "TAColumnsWrapper"
extern const char* const OlderGridWrapper;  // "TColumnsWrapper"

// The whole stream of the columns / the columns of a stream.
QByteArray EncodeColumns(const QList<TColumnProps>& pColumns, const char* pWrapperClass = NewerGridWrapper);
QList<TColumnProps> DecodeColumns(const QByteArray& pBytes,
                                  const char* pWrapperClass = NewerGridWrapper);  // EColumnStreamError

// Horizontal alignment as the stream names it ("taLeftJustify" ...) and back.
QString AlignmentIdent(Qt::Alignment pAlignment);
Qt::Alignment IdentAlignment(const QString& pIdent);

// One value in its stored form (type byte included); strings by the rule above.
void WriteValue(QByteArray& pOut, const TStreamValue& pValue);

// The layout bytes as text of the ANSI code page and back (one character per byte).
QString BytesToAnsiText(const QByteArray& pBytes);
QByteArray AnsiTextToBytes(const QString& pText);

// The written properties of a grid column / a column made from them. Apply sets the
// column's own settings and keeps the rest with it.
TColumnProps ColumnToProps(const TAColumn& pColumn);
void PropsToColumn(const TColumnProps& pProps, TAColumn& pColumn);
QString PropsFieldName(const TColumnProps& pProps);
// The kept properties of a column reduced to its title alignment (none without one).
std::shared_ptr<const TAColumnKeptProps> TitleAlignmentOnly(const TAColumn& pColumn);

}  // namespace AColumnStream
