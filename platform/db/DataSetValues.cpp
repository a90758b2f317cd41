// Conversion and comparison of data-set field values.
#include "DataSetValues.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace db::internal {

namespace {

// n must be at most 18, since 10^18 is the largest power of ten that qint64 holds. A zero or
// negative n gives 1.
qint64 power10(int n) {
    qint64 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Bool is not among the cases, so toInt64 tests for it separately, and convertValue refuses a bool
// for Float, Double and Numeric fields.
bool isIntegral(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool isFloating(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool isDecimal(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Decimal>();
}

bool isString(const QVariant& v) {
    return v.metaType().id() == QMetaType::QString;
}

// Text typed by a program or a user: blanks (thousands separators) removed.
QString numberText(const QString& s) {
    QString t = s.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    return t;
}

// Brings a value to a whole number; returns false when it is no number or does not fit, and writes
// *out only on success. Fractions round half away from zero whatever the source: 2.5, Decimal{25,
// -1} and "2,5" all give 3.
bool toInt64(const QVariant& v, qint64* out) {
    if (isIntegral(v)) {
        // toLongLong would turn an unsigned value above 2^63 - 1 into a negative number.
        if (v.metaType().id() == QMetaType::ULongLong &&
            v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return false;
        *out = v.toLongLong();
        return true;
    }
    if (isFloating(v)) {
        const double x = v.toDouble();
        // NaN and the infinities have no integer value, and llround gives no defined result beyond
        // the qint64 range. The limit lies just under 2^63, about 9.223e18.
        if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return false;
        *out = qint64(std::llround(x));
        return true;
    }
    if (isDecimal(v)) {
        *out = rescale(v.value<Decimal>(), 0).value;
        return true;
    }
    if (v.metaType().id() == QMetaType::Bool) {
        *out = v.toBool() ? 1 : 0;
        return true;
    }
    if (isString(v)) {
        Decimal d;
        if (!parseDecimal(v.toString(), 0, &d)) return false;
        *out = d.value;
        return true;
    }
    return false;
}

// Tries the ISO form, then the day-first form, then an ISO date with a time, of which the date
// part is kept. "2024-05-03" and "3.5.2024" give the same day. A text that fits none gives an
// invalid QDate, which convertValue treats as a failure.
QDate parseDate(const QString& s) {
    const QString t = s.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) {
        const QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
        if (dt.isValid()) d = dt.date();
    }
    return d;
}

QTime parseTime(const QString& s) {
    const QString t = s.trimmed();
    QTime tm = QTime::fromString(t, Qt::ISODateWithMs);
    // The ISO form wants two-digit hours; these patterns also take "7:05:09" and "7:05".
    if (!tm.isValid()) tm = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (!tm.isValid()) tm = QTime::fromString(t, QStringLiteral("H:mm"));
    return tm;
}

QDateTime parseDateTime(const QString& s) {
    const QString t = s.trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("d.M.yyyy H:mm:ss"));
    if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("d.M.yyyy H:mm"));
    if (!dt.isValid()) {
        // A date alone means midnight of that day, as with "3.5.2024".
        const QDate d = parseDate(t);
        if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

QString chopBlanks(QString s) {
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

}  // namespace

bool isNullValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// A Decimal stands for value times 10 to the power of scale, so a smaller scale means more decimal
// places. Adding places is exact: {125, -1} at scale -3 becomes {12500, -3}, and the product must
// fit qint64.
Decimal rescale(const Decimal& d, int scale) {
    if (scale == d.scale) return d;
    if (scale < d.scale) return Decimal{d.value * power10(d.scale - scale), scale};
    const qint64 p = power10(scale - d.scale);
    // Division truncates toward zero and r takes the sign of d.value. {-12345, -3} at scale -2
    // gives q = -1234 and r = -5; since 5 * 2 >= 10, q becomes -1235. The correction takes its
    // sign from d.value because q may be 0: {-6, -1} at scale 0 yields -1.
    qint64 q = d.value / p;
    const qint64 r = d.value % p;
    // Half away from zero.
    if (r != 0 && (r < 0 ? -r : r) * 2 >= p) q += d.value < 0 ? -1 : 1;
    return Decimal{q, scale};
}

// Collects the digits in one integer, counts those after the separator and lets rescale round to
// the wanted scale. "-12,345" at scale -2 is read as {-12345, -3} and stored as {-1235, -2}. *out
// is left alone on failure.
bool parseDecimal(const QString& text, int scale, Decimal* out) {
    const QString t = numberText(text);
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    bool negative = false;
    if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) {
        negative = t.at(0) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    int digits = 0, fraction = 0;
    bool separator = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            // Point and comma both count as the decimal separator, so "1.234,5" is refused rather
            // than read with a thousands mark.
            if (separator) return false;
            separator = true;
            continue;
        }
        // isDigit also accepts digits of other scripts; the second test leaves only 0 to 9, which
        // the subtraction below relies on.
        if (!c.isDigit() || c.unicode() > '9') return false;
        // The limit of 18 digits keeps value below 10^18. Fraction digits count too, so the
        // divisor in rescale stays within the range of power10. "007" has one digit, "0.05" has
        // two.
        if (value == 0 && c == QLatin1Char('0') && !separator) {
            // leading zeros do not count as digits
        } else if (++digits > 18) {
            return false;
        }
        value = value * 10 + (c.unicode() - '0');
        if (separator) ++fraction;
    }
    // A lone zero leaves digits at 0 but is a number, while "-" or "," is not.
    if (digits == 0 && !t.contains(QLatin1Char('0'))) return false;
    const Decimal d = rescale(Decimal{negative ? -value : value, -fraction}, scale);
    *out = d;
    return true;
}

// The field's type picks the target and the type of v picks the way there. compareValues reads its
// arguments without converting them, so it depends on the storage types produced here.
QVariant convertValue(const DataSetField& f, const QVariant& v, bool* ok) {
    if (ok) *ok = true;
    if (isNullValue(v)) return {};
    auto fail = [&]() -> QVariant {
        if (ok) {
            *ok = false;
            return {};
        }
        throw FbError(QStringLiteral("Hodnota \"%1\" není platná pro pole %2.").arg(valueText(v), f.name));
    };
    // A text of blanks counts as empty too. The text types ignore this flag and keep "" as a text,
    // while the number, date and Boolean types turn it into NULL.
    const bool emptyText = isString(v) && v.toString().trimmed().isEmpty();

    switch (f.type) {
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::BlobText:
            if (isString(v)) return v;
            if (v.metaType().id() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
            if (isDecimal(v) || isFloating(v) || isIntegral(v) || v.metaType().id() == QMetaType::QDate ||
                v.metaType().id() == QMetaType::QTime || v.metaType().id() == QMetaType::QDateTime)
                return valueText(v);
            if (v.canConvert<QString>()) return v.toString();
            return fail();

        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt: {
            if (emptyText) return {};
            qint64 n = 0;
            if (!toInt64(v, &n)) return fail();
            // toInt64 checks only the 64-bit range, so the narrower columns are checked here,
            // after rounding: "32767.5" becomes 32768 and fails for a SmallInt.
            if (f.type == FieldType::SmallInt && (n < -32768 || n > 32767)) return fail();
            if (f.type == FieldType::Integer &&
                (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()))
                return fail();
            return QVariant::fromValue(qlonglong(n));
        }

        case FieldType::Float:
        case FieldType::Double: {
            if (emptyText) return {};
            if (isFloating(v) || isIntegral(v)) return QVariant(v.toDouble());
            if (isDecimal(v)) return QVariant(v.value<Decimal>().toDouble());
            if (isString(v)) {
                bool good = false;
                const double x =
                    numberText(v.toString()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&good);
                if (good) return QVariant(x);
            }
            return fail();
        }

        case FieldType::Numeric: {
            if (emptyText) return {};
            const int scale = std::min(f.scale, 0);
            if (isDecimal(v)) return QVariant::fromValue(rescale(v.value<Decimal>(), scale));
            if (isIntegral(v)) {
                qint64 n = 0;
                if (!toInt64(v, &n)) return fail();
                return QVariant::fromValue(Decimal{n * power10(-scale), scale});
            }
            if (isFloating(v)) {
                // The number is shifted to units of the last place before rounding: 12.5 at scale
                // -2 gives 1250. The range is checked after the shift, because a number that fits
                // by itself may not fit with its decimal places added.
                const double x = v.toDouble() * double(power10(-scale));
                if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return fail();
                return QVariant::fromValue(Decimal{qint64(std::llround(x)), scale});
            }
            if (isString(v)) {
                Decimal d;
                if (parseDecimal(v.toString(), scale, &d)) return QVariant::fromValue(d);
            }
            return fail();
        }

        case FieldType::Date: {
            if (emptyText) return {};
            QDate d;
            if (v.metaType().id() == QMetaType::QDate)
                d = v.toDate();
            else if (v.metaType().id() == QMetaType::QDateTime)
                d = v.toDateTime().date();
            else if (isString(v))
                d = parseDate(v.toString());
            // d is still invalid when v has an unsuitable type or its text matched no form, so one
            // test covers both.
            if (!d.isValid()) return fail();
            return QVariant(d);
        }

        case FieldType::Time: {
            if (emptyText) return {};
            QTime t;
            if (v.metaType().id() == QMetaType::QTime)
                t = v.toTime();
            else if (v.metaType().id() == QMetaType::QDateTime)
                t = v.toDateTime().time();
            else if (isString(v))
                t = parseTime(v.toString());
            if (!t.isValid()) return fail();
            return QVariant(t);
        }

        case FieldType::Timestamp: {
            if (emptyText) return {};
            QDateTime dt;
            if (v.metaType().id() == QMetaType::QDateTime)
                dt = v.toDateTime();
            else if (v.metaType().id() == QMetaType::QDate)
                dt = QDateTime(v.toDate(), QTime(0, 0));
            else if (isString(v))
                dt = parseDateTime(v.toString());
            if (!dt.isValid()) return fail();
            return QVariant(dt);
        }

        // emptyText is not consulted here: an empty text becomes an empty byte array, not NULL.
        case FieldType::BlobBinary:
            if (v.metaType().id() == QMetaType::QByteArray) return v;
            if (isString(v)) return QVariant(v.toString().toUtf8());
            return fail();

        case FieldType::Boolean: {
            if (emptyText) return {};
            if (v.metaType().id() == QMetaType::Bool) return v;
            // A nonzero integer is true, but texts are matched by word, so 2 converts and "2"
            // fails.
            if (isIntegral(v)) return QVariant(v.toLongLong() != 0);
            if (isString(v)) {
                const QString t = v.toString().trimmed().toLower();
                if (t == QLatin1String("true") || t == QLatin1String("1")) return QVariant(true);
                if (t == QLatin1String("false") || t == QLatin1String("0")) return QVariant(false);
            }
            return fail();
        }

        case FieldType::Unknown:
            break;
    }
    return v;
}

bool sameValue(const DataSetField& f, const QVariant& a, const QVariant& b, bool caseInsensitive) {
    // The common case of two integers as the integer fields keep them.
    if (typeOf(a) == QMetaType::LongLong && typeOf(b) == QMetaType::LongLong &&
        (f.type == FieldType::SmallInt || f.type == FieldType::Integer || f.type == FieldType::BigInt))
        return heldValue<qlonglong>(a) == heldValue<qlonglong>(b);
    const bool na = isNullValue(a), nb = isNullValue(b);
    // Two NULLs are equal here, unlike in SQL.
    if (na || nb) return na && nb;
    switch (f.type) {
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::BlobText: {
            QString sa = a.toString(), sb = b.toString();
            if (f.type == FieldType::Char) {
                sa = chopBlanks(sa);
                sb = chopBlanks(sb);
            }
            return sa.compare(sb, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
        }
        case FieldType::Numeric: {
            bool oka = true, okb = true;
            // Passing the flags makes a value that cannot be converted give false instead of an
            // exception.
            const QVariant ca = isDecimal(a) ? a : convertValue(f, a, &oka);
            const QVariant cb = isDecimal(b) ? b : convertValue(f, b, &okb);
            if (!oka || !okb) return false;
            const Decimal da = ca.value<Decimal>(), db = cb.value<Decimal>();
            // The smaller scale has more places, so neither side gets rounded: {15, -1} and {150,
            // -2} meet at scale -2 as 150 and 150.
            const int scale = std::min(da.scale, db.scale);
            return rescale(da, scale).value == rescale(db, scale).value;
        }
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt: {
            qint64 x = 0, y = 0;
            return toInt64(a, &x) && toInt64(b, &y) && x == y;
        }
        case FieldType::Float:
        case FieldType::Double:
            return a.toDouble() == b.toDouble();
        case FieldType::Unknown:
            // Values kept as given compare by their text (1 and "1" are one key).
            return valueText(a).compare(valueText(b), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
        default:
            return a == b;
    }
}

// A QCollator must not be used by several threads at once, so each thread builds its own pair on
// its first call. The returned reference belongs to the calling thread and must not be kept past
// its end.
const QCollator& czechCollator(bool caseInsensitive) {
    auto make = [](bool ci) {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c;
    };
    thread_local const QCollator exact = make(false), folded = make(true);
    return caseInsensitive ? folded : exact;
}

namespace {

template <typename T>
int order(const T& x, const T& y) {
    return x < y ? -1 : (y < x ? 1 : 0);
}

bool isNumber(const QVariant& v) {
    return isIntegral(v) || isFloating(v) || isDecimal(v);
}

double numberOf(const QVariant& v) {
    return isDecimal(v) ? v.value<Decimal>().toDouble() : v.toDouble();
}

}  // namespace

// Both values must already have the storage type that convertValue gives for f. Unlike sameValue,
// text order goes through the collator and trailing blanks of CHAR are not removed first.
int compareValues(const DataSetField& f, const QVariant& a, const QVariant& b, bool fold) {
    const bool na = isNullValue(a), nb = isNullValue(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    switch (f.type) {
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::BlobText:
            return czechCollator(fold).compare(a.toString(), b.toString());
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            return order(a.toLongLong(), b.toLongLong());
        case FieldType::Numeric: {
            const Decimal x = a.value<Decimal>(), y = b.value<Decimal>();
            const int s = std::min(x.scale, y.scale);
            return order(rescale(x, s).value, rescale(y, s).value);
        }
        case FieldType::Float:
        case FieldType::Double:
            return order(a.toDouble(), b.toDouble());
        case FieldType::Date:
            return order(a.toDate(), b.toDate());
        case FieldType::Time:
            return order(a.toTime(), b.toTime());
        case FieldType::Timestamp:
            return order(a.toDateTime(), b.toDateTime());
        case FieldType::Boolean:
            return int(a.toBool()) - int(b.toBool());
        case FieldType::BlobBinary:
            return order(a.toByteArray(), b.toByteArray());
        case FieldType::Unknown:
            if (isNumber(a) && isNumber(b)) {
                // Integers are compared exactly, since a double cannot tell 9007199254740993 from
                // 9007199254740992. Other pairs of numbers go through double.
                if (isIntegral(a) && isIntegral(b)) return order(a.toLongLong(), b.toLongLong());
                return order(numberOf(a), numberOf(b));
            }
            if (a.metaType().id() == QMetaType::QDate && b.metaType().id() == QMetaType::QDate)
                return order(a.toDate(), b.toDate());
            if (a.metaType().id() == QMetaType::QDateTime && b.metaType().id() == QMetaType::QDateTime)
                return order(a.toDateTime(), b.toDateTime());
            return czechCollator(fold).compare(valueText(a), valueText(b));
    }
    return 0;
}

// NULL and a value that is no number both give 0, so a caller who must tell them from a real zero
// has to test first. "12,5" gives 13.
qint64 valueInt64(const QVariant& v) {
    qint64 n = 0;
    if (isNullValue(v) || !toInt64(v, &n)) return 0;
    return n;
}

}  // namespace db::internal

namespace db {

QString valueText(const QVariant& v) {
    if (internal::isNullValue(v)) return {};
    switch (v.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // The shortest form that reads back as the same double: 0.1 gives "0.1". A float is
            // widened first, so 0.1f gives "0.10000000149011612".
            return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate);
        case QMetaType::QTime:
            return v.toTime().toString(Qt::ISODate);
        case QMetaType::QDateTime:
            return v.toDateTime().toString(Qt::ISODate);
        case QMetaType::QByteArray:
            return QString::fromUtf8(v.toByteArray());
        default:
            break;
    }
    if (internal::isDecimal(v)) return v.value<Decimal>().toString();
    return v.toString();
}

}  // namespace db
