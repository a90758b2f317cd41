// Values of data-set fields (internal to platform/db): conversion of what the caller
// sets into the field's own type, and comparison for locate.
//
// Types by field: SmallInt/Integer/BigInt qlonglong, Float/Double double, Numeric
// db::Decimal with the field's scale, Char/VarChar/BlobText QString, Date QDate, Time
// QTime, Timestamp QDateTime, BlobBinary QByteArray, Boolean bool; NULL is QVariant().
#pragma once

#include <QCollator>
#include <new>
#include <type_traits>

#include "Db.h"

namespace db::internal {

bool isNullValue(const QVariant& v);

// The type id of a value, read in place (QVariant::typeId goes through a library call).
inline int typeOf(const QVariant& v) {
    return v.data_ptr().typeId();
}
// The value of type T that v holds; only when typeOf(v) is T's id.
template <typename T>
const T& heldValue(const QVariant& v) {
    return *static_cast<const T*>(v.data_ptr().storage());
}

// A QVariant of value, made in place for a type the variant keeps in its own storage:
// what the library's constructors do through the type's interface (a Decimal) or with a
// copy of a shared value (a text, a date-time, taken here from a temporary) done inline,
// for the values read in bulk.
template <typename T>
QVariant variantOf(T&& value) {
    using V = std::remove_cvref_t<T>;
    static_assert(QVariant::Private::CanUseInternalSpace<V>, "only a value the variant keeps in itself");
    QVariant v;
    // What QVariant::Private(QMetaType) sets, without a cleared copy of the storage first.
    QVariant::Private& d = v.data_ptr();
    d.is_null = false;
    d.packedType = quintptr(QMetaType::fromType<V>().iface()) >> 2;
    ::new (static_cast<void*>(&d.data)) V(std::forward<T>(value));
    return v;
}

// v as a value of field f. Texts are read as written by a program ("12.5", "12,5",
// ISO dates, "d.M.yyyy"); an empty text is NULL for every type but the texts. A value
// that does not fit: *ok = false and QVariant(), or FbError when ok is null.
QVariant convertValue(const DataSetField& f, const QVariant& v, bool* ok = nullptr);

// a and b, both values of field f, are equal; texts ignoring case when asked and
// trailing blanks of CHAR columns.
bool sameValue(const DataSetField& f, const QVariant& a, const QVariant& b, bool caseInsensitive);

// <0, 0, >0 as a sorts before, with or after b, both values of field f: NULL first,
// texts in Czech order (case-blind when fold), FieldType::Unknown values as numbers
// when both are numbers, as dates when both are dates, else as texts.
int compareValues(const DataSetField& f, const QVariant& a, const QVariant& b, bool fold);
// The collator of Czech text order (cs_CZ), one per thread.
const QCollator& czechCollator(bool caseInsensitive);

// Decimal with another scale (scale <= 0), rounding half away from zero.
Decimal rescale(const Decimal& d, int scale);
// "-12.345", "12,5", "1 234,5" -> Decimal of the given scale; false when not a number.
bool parseDecimal(const QString& text, int scale, Decimal* out);

// asString / asInt64 of a data-set value: NULL empty / 0, numbers in the C locale,
// dates and times ISO.
using db::valueText;
qint64 valueInt64(const QVariant& v);

}  // namespace db::internal
