// Compact rows of the memory mode: a row whose values are all of a few plain kinds
// (integers, float numbers, Boolean values, valid dates, texts, NULL) is written into
// the arena in one block instead of a list of QVariants:
//
//   uint16 n | n kind bytes | padding to 8 | n slots of 8 bytes | the texts' UTF-16
//
// A slot holds the number, the Julian day of a date, or the place (from the row's
// start) and length of a text. The block is one allocation from the arena (none of its
// own), its values are decoded when read, and reading field i goes straight to its
// slot. Any other value (Decimal, time, timestamp, bytes ...) keeps the row as values.
#include <cstring>
#include <new>

#include "DataSetImpl.h"
#include "DataSetValues.h"

namespace db {

namespace {

enum MemKind : unsigned char {
    kNull = 0,  // QVariant()
    kLongLong,
    kInt,
    kDouble,
    kBool,
    kDate,
    kText,
    kNullText,  // QString(): kept apart from an empty text
};

size_t roundUp8(size_t n) {
    return (n + 7) & ~size_t(7);
}

size_t headerSize(size_t n) {
    return roundUp8(2 + n);
}

// The kind a value is kept as; -1 when it cannot be kept in a compact row.
int kindOf(const QVariant& v) {
    switch (internal::typeOf(v)) {
        case QMetaType::UnknownType:
            return kNull;
        case QMetaType::LongLong:
            return kLongLong;
        case QMetaType::Int:
            return kInt;
        case QMetaType::Double:
            return kDouble;
        case QMetaType::Bool:
            return kBool;
        case QMetaType::QDate:
            return internal::heldValue<QDate>(v).isValid() ? kDate : -1;
        case QMetaType::QString:
            return internal::heldValue<QString>(v).isNull() ? kNullText : kText;
        default:
            return -1;
    }
}

template <typename T>
void putSlot(unsigned char* slot, T value) {
    static_assert(sizeof(T) <= 8);
    std::memcpy(slot, &value, sizeof(T));
}

template <typename T>
T slotValue(const unsigned char* slot) {
    T value;
    std::memcpy(&value, slot, sizeof(T));
    return value;
}

// A block for a row of n fields and texts of this many bytes, its field count written.
inline unsigned char* newRow(std::unique_ptr<internal::RowArena>& arena, size_t n, size_t textBytes) {
    if (!arena) [[unlikely]]
        arena = std::make_unique<internal::RowArena>();
    unsigned char* row = arena->allocate(roundUp8(headerSize(n) + 8 * n + textBytes));
    const quint16 count = quint16(n);
    std::memcpy(row, &count, 2);
    return row;
}

// Copies n bytes, n from sizeof(T) to twice that, by two copies of T that overlap.
template <typename T>
inline void copyOverlapping(unsigned char* to, const unsigned char* from, size_t n) {
    T head, tail;
    std::memcpy(&head, from, sizeof(T));
    std::memcpy(&tail, from + n - sizeof(T), sizeof(T));
    std::memcpy(to, &head, sizeof(T));
    std::memcpy(to + n - sizeof(T), &tail, sizeof(T));
}

// Copies n bytes; the short texts of codes and names (up to 32 bytes) by fixed-size
// copies, without a call of memcpy.
inline void copyBytes(unsigned char* to, const void* from0, size_t n) {
    struct Bytes16 {
        unsigned char b[16];
    };
    const auto* from = static_cast<const unsigned char*>(from0);
    if (n > 32)
        std::memcpy(to, from, n);
    else if (n >= 16)
        copyOverlapping<Bytes16>(to, from, n);
    else if (n >= 8)
        copyOverlapping<quint64>(to, from, n);
    else if (n >= 4)
        copyOverlapping<quint32>(to, from, n);
    else if (n >= 2)
        copyOverlapping<quint16>(to, from, n);
}

// Writes the text into the row at `at` and its slot; returns the place after it.
[[gnu::always_inline]] inline size_t putText(unsigned char* row, unsigned char* slot, size_t at, const QString& s) {
    const auto len = quint32(s.size());
    putSlot(slot, quint64(at) | (quint64(len) << 32));
    copyBytes(row + at, s.constData(), size_t(len) * 2);
    return at + size_t(len) * 2;
}

// The bytes of a compact row's block (as newRow sized it).
size_t blockBytes(const unsigned char* row) {
    quint16 count = 0;
    std::memcpy(&count, row, 2);
    const size_t n = count;
    const unsigned char* kinds = row + 2;
    const unsigned char* cells = row + headerSize(n);
    size_t textBytes = 0;
    for (size_t i = 0; i < n; ++i)
        if (kinds[i] == kText) textBytes += size_t(slotValue<quint64>(cells + 8 * i) >> 32) * 2;
    return roundUp8(headerSize(n) + 8 * n + textBytes);
}

}  // namespace

bool DataSet::Impl::memEncode(DsRecord& r, const QVector<QVariant>& values, unsigned char* pReuse) {
    const size_t n = fields.size();
    if (fields.size() != size_t(serverFields) || n > 0xffff || size_t(values.size()) > n) return false;
    size_t textBytes = 0;
    // The kinds of the first fields, read once.
    constexpr size_t kKnown = 64;
    unsigned char known[kKnown];
    size_t k = 0;
    for (const QVariant& v : values) {
        const int kind = kindOf(v);
        if (kind < 0) return false;
        if (k < kKnown) known[k] = (unsigned char)kind;
        ++k;
        if (kind == kText) {
            const QString& t = internal::heldValue<QString>(v);
            __builtin_prefetch(t.constData());  // read when the row is written, as below
            textBytes += size_t(t.size()) * 2;
        }
    }
    unsigned char* row = nullptr;
    if (pReuse) {
        const size_t have = blockBytes(pReuse), need = roundUp8(headerSize(n) + 8 * n + textBytes);
        if (have >= need || (arena && arena->growLast(pReuse, have, need))) row = pReuse;
    }
    if (!row) row = newRow(arena, n, textBytes);
    unsigned char* kinds = row + 2;
    unsigned char* cells = row + headerSize(n);
    size_t at = headerSize(n) + 8 * n;
    for (size_t i = 0; i < n; ++i) {
        unsigned char* slot = cells + 8 * i;
        if (i >= size_t(values.size())) {
            kinds[i] = kNull;
            continue;
        }
        const QVariant& v = values[qsizetype(i)];
        kinds[i] = i < kKnown ? known[i] : (unsigned char)kindOf(v);
        switch (kinds[i]) {
            case kLongLong:
                putSlot(slot, qint64(internal::heldValue<qlonglong>(v)));
                break;
            case kInt:
                putSlot(slot, qint64(internal::heldValue<int>(v)));
                break;
            case kDouble:
                putSlot(slot, internal::heldValue<double>(v));
                break;
            case kBool:
                putSlot(slot, qint64(internal::heldValue<bool>(v) ? 1 : 0));
                break;
            case kDate:
                putSlot(slot, qint64(internal::heldValue<QDate>(v).toJulianDay()));
                break;
            case kText:
                at = putText(row, slot, at, internal::heldValue<QString>(v));
                break;
            default:
                break;
        }
    }
    r.raw = row;
    r.held = false;
    return true;
}

// Whether field f keeps the value v as it is given (no converting, no cutting, no NULL
// where one is required); the values of the kinds a compact row does not take, no.
static bool keptAsGiven(const DataSetField& f, const DataSet::RowValue& v) {
    using RV = DataSet::RowValue;
    switch (v.kind()) {
        case RV::Null:
            return !f.required;
        case RV::Int:
            switch (f.type) {
                case FieldType::BigInt:
                    return true;
                case FieldType::Integer:
                    return v.integer() >= std::numeric_limits<qint32>::min() &&
                           v.integer() <= std::numeric_limits<qint32>::max();
                case FieldType::SmallInt:
                    return v.integer() >= -32768 && v.integer() <= 32767;
                default:
                    return false;
            }
        case RV::Real:
            return f.type == FieldType::Double || f.type == FieldType::Float;
        case RV::Bool:
            return f.type == FieldType::Boolean;
        case RV::Date:
            return f.type == FieldType::Date && v.date().isValid();
        case RV::Text:
            return f.type == FieldType::BlobText || ((f.type == FieldType::Char || f.type == FieldType::VarChar) &&
                                                     (f.size <= 0 || v.text().size() <= f.size));
        default:
            return false;
    }
}

const unsigned char* DataSet::Impl::memEncode(const RowValue* values, int count) {
    // Each value must already be as its field keeps it (what appendRecord would convert
    // or cut goes its way), and a NULL in a required field is for appendRecord to refuse.
    const size_t n = fields.size();
    if (count != serverFields || n != size_t(serverFields) || n > 0xffff) return nullptr;
    // The values are checked and the texts measured first, so that the block is taken
    // only for a row it keeps; QVariants and string literals are for the caller to read.
    size_t textBytes = 0;
    for (int i = 0; i < count; ++i) {
        const RowValue& v = values[i];
        if (!keptAsGiven(fields[size_t(i)], v)) return nullptr;
        if (v.kind() == RowValue::Text) {
            // The characters are read only when the row is written: asked for now, they
            // come from memory while the other values are checked.
            __builtin_prefetch(v.text().constData());
            textBytes += size_t(v.text().size()) * 2;
        }
    }
    unsigned char* row = newRow(arena, n, textBytes);
    unsigned char* kinds = row + 2;
    unsigned char* cells = row + headerSize(n);
    size_t at = headerSize(n) + 8 * n;
    // A number, a Boolean value and a date are their eight bytes as given (the integer,
    // the float number, 0 or 1, the Julian day); a NULL's slot is not read.
    static constexpr unsigned char kKindOfValue[] = {kNull, kLongLong, kDouble, kBool, kText, kDate};
    static_assert(RowValue::Null == 0 && RowValue::Int == 1 && RowValue::Real == 2 && RowValue::Bool == 3 &&
                  RowValue::Text == 4 && RowValue::Date == 5);
    for (int i = 0; i < count; ++i) {
        const RowValue& v = values[i];
        unsigned char* slot = cells + 8 * size_t(i);
        if (v.kind() == RowValue::Text) {
            const QString& t = v.text();
            if (t.isNull()) {
                kinds[i] = kNullText;
            } else {
                kinds[i] = kText;
                at = putText(row, slot, at, t);
            }
        } else {
            kinds[i] = kKindOfValue[v.kind()];
            putSlot(slot, v.bits());
        }
    }
    return row;
}

QVariant DataSet::Impl::memValue(const unsigned char* row, int index) {
    quint16 n;
    std::memcpy(&n, row, 2);
    if (index < 0 || index >= int(n)) return {};
    const unsigned char* slot = row + headerSize(n) + 8 * size_t(index);
    switch (row[2 + index]) {
        case kLongLong:
            return QVariant(qlonglong(slotValue<qint64>(slot)));
        case kInt:
            return QVariant(int(slotValue<qint64>(slot)));
        case kDouble:
            return QVariant(slotValue<double>(slot));
        case kBool:
            return QVariant(slotValue<qint64>(slot) != 0);
        case kDate:
            return QVariant(QDate::fromJulianDay(slotValue<qint64>(slot)));
        case kText: {
            const quint64 place = slotValue<quint64>(slot);
            const auto* chars = reinterpret_cast<const QChar*>(row + (place & 0xffffffffu));
            return QVariant(QString(chars, qsizetype(place >> 32)));
        }
        case kNullText:
            return QVariant(QString());
        default:
            return {};
    }
}

void DataSet::Impl::memPrefetch(const unsigned char* row, int fields) {
    __builtin_prefetch(row);
    __builtin_prefetch(row + headerSize(size_t(fields)) + 8 * size_t(fields) - 1);
}

int DataSet::Impl::memInteger(const unsigned char* row, int index, qint64* out) {
    quint16 n;
    std::memcpy(&n, row, 2);
    if (index < 0 || index >= int(n) || row[2 + index] == kNull) return 0;
    if (row[2 + index] != kLongLong) return -1;
    *out = slotValue<qint64>(row + headerSize(n) + 8 * size_t(index));
    return 1;
}

QVariant DataSet::RowValue::toVariant() const {
    switch (m_kind) {
        case Int:
            return QVariant(qlonglong(m_int));
        case Real:
            return QVariant(m_real);
        case Bool:
            return QVariant(m_int != 0);
        case Text:
            return QVariant(*m_text);
        case Date:
            return QVariant(*m_date);
        case Other:
            return *m_other;
        case Utf8:
            return QVariant(QString::fromUtf8(m_chars));
        default:
            return {};
    }
}

// A QVariant as the plain value it holds (as itself when it holds none of the plain
// kinds). The result points into the QVariant.
[[gnu::always_inline]] static inline DataSet::RowValue variantValue(const QVariant& q) {
    switch (internal::typeOf(q)) {
        case QMetaType::UnknownType:
            return nullptr;
        case QMetaType::LongLong:
            return qint64(internal::heldValue<qlonglong>(q));
        case QMetaType::Int:
            return internal::heldValue<int>(q);
        case QMetaType::Double:
            return internal::heldValue<double>(q);
        case QMetaType::Bool:
            return internal::heldValue<bool>(q);
        case QMetaType::QString:
            return internal::heldValue<QString>(q);
        case QMetaType::QDate:
            return internal::heldValue<QDate>(q);
        default:
            return q;
    }
}

// A value given as a QVariant, as the plain value it holds.
static DataSet::RowValue plainValue(const DataSet::RowValue& v) {
    return v.kind() == DataSet::RowValue::Other ? variantValue(v.other()) : v;
}

// A row with QVariants or string literals in it, given to memEncode as the plain values
// they hold; null when a value is of no kind a compact row keeps.
const unsigned char* DataSet::Impl::memEncodeRead(const RowValue* values, int count) {
    constexpr int kInPlace = 32;
    if (count > kInPlace) return nullptr;
    bool others = false;
    for (int i = 0; i < count && !others; ++i)
        others = values[i].kind() == RowValue::Other || values[i].kind() == RowValue::Utf8;
    if (!others) return nullptr;
    // QVariants read as the plain values they hold, string literals as texts.
    RowValue plain[kInPlace];
    QString texts[kInPlace];
    for (int i = 0; i < count; ++i) {
        if (values[i].kind() == RowValue::Utf8) {
            texts[i] = QString::fromUtf8(values[i].utf8());
            plain[i] = RowValue(texts[i]);
        } else {
            plain[i] = plainValue(values[i]);
        }
    }
    return memEncode(plain, count);
}

const unsigned char* DataSet::Impl::memEncodeList(const QVariantList& values) {
    constexpr qsizetype kInPlace = 32;
    const qsizetype count = values.size();
    if (count > kInPlace || count != serverFields) return nullptr;
    // Each QVariant read as the plain value it holds; left unset beyond the row (a
    // RowValue needs no clean-up).
    union Plain {
        Plain() {}
        RowValue v[kInPlace];
    } plain;
    const QVariant* given = values.constData();
    for (qsizetype i = 0; i < count; ++i) new (&plain.v[i]) RowValue(variantValue(given[i]));
    return memEncode(plain.v, int(count));
}

// The row as a list of QVariants, the way of every value that needs converting.
[[gnu::noinline]] static void appendRecordOfValues(DataSet& ds, const DataSet::RowValue* values, int count) {
    QVariantList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) list.push_back(values[i].toVariant());
    ds.appendRecord(list);
}

void DataSet::appendRow(const RowValue* values, int count) {
    d->requireActive();
    if (d->memory && d->indexes.empty()) {
        // No key to check or order to keep: straight into a compact row.
        d->checkBrowseMode();
        const unsigned char* row = d->memEncode(values, count);
        if (!row) row = d->memEncodeRead(values, count);
        if (row) {
            d->memAppendCompact(row);
            return;
        }
    }
    appendRecordOfValues(*this, values, count);
}

}  // namespace db
