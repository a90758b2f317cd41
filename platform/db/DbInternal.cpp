// Shared internals: text conversion, connection strings, date and time values.
#include "DbInternal.h"

#include <limits>

#include "Cp1250.h"
#include "DbTime.h"

namespace db::internal {

// ---------------------------------------------------------------------------
// Text

TextCodec codecFor(const QString& charset) {
    const QString cs = charset.trimmed().toUpper();
    if (cs == QLatin1String("WIN1250")) return TextCodec::Win1250;
    if (cs == QLatin1String("NONE") || cs == QLatin1String("OCTETS")) return TextCodec::Raw;
    return TextCodec::Utf8;  // UTF8, UNICODE_FSS and anything we do not convert ourselves
}

QByteArray encodeText(TextCodec c, const QString& text) {
    switch (c) {
        case TextCodec::Win1250:
            return cp1250::encode(text);
        case TextCodec::Raw:
            return text.toLatin1();
        case TextCodec::Utf8:
            break;
    }
    return text.toUtf8();
}

QString decodeText(TextCodec c, const char* data, size_t size) {
    switch (c) {
        case TextCodec::Win1250:
            return cp1250::decode(data, qsizetype(size));
        case TextCodec::Raw:
            return QString::fromLatin1(data, qsizetype(size));
        case TextCodec::Utf8:
            break;
    }
    return QString::fromUtf8(data, qsizetype(size));
}

QByteArray encodeText(const Database& db, const QString& text) {
    return encodeText(codec(db), text);
}

QString decodeText(const Database& db, const char* data, size_t size) {
    return decodeText(codec(db), data, size);
}

// ---------------------------------------------------------------------------
// Connection strings

ConnectionTarget splitConnectionString(const QString& name) {
    const QString s = name.trimmed();
    ConnectionTarget t;
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    // A drive path ("C:\data\db.fdb", "C:/data") is a local file; so is a path
    // without a colon. A colon inside the path part ("srv:C:\db") stays there.
    const bool drive = colon == 1 && s.at(0).isLetter() &&
                       (s.size() == 2 || s.at(2) == QLatin1Char('\\') || s.at(2) == QLatin1Char('/'));
    if (colon <= 0 || drive || s.startsWith(QLatin1Char('/')) || s.startsWith(QLatin1Char('\\'))) {
        t.path = s;
        return t;
    }
    t.server = s.left(colon);
    t.path = s.mid(colon + 1);
    return t;
}

QString joinConnectionString(const QString& server, const QString& path) {
    return server.isEmpty() ? path : server + QLatin1Char(':') + path;
}

// ---------------------------------------------------------------------------
// Dates and times: ISC_DATE counts days from 17 November 1858 (Julian day 2400001),
// ISC_TIME counts 1/10000 s from midnight.

namespace {
constexpr qint64 kJulianBase = 2400001;
constexpr int kTimeUnitsPerMs = ISC_TIME_SECONDS_PRECISION / 1000;
constexpr qint64 kJulianEpoch = 2440588;  // 1 January 1970
}  // namespace

QDate decodeDate(ISC_DATE d) {
    return QDate::fromJulianDay(qint64(d) + kJulianBase);
}

ISC_DATE encodeDate(const QDate& d) {
    return ISC_DATE(d.toJulianDay() - kJulianBase);
}

QTime decodeTime(ISC_TIME t) {
    return QTime::fromMSecsSinceStartOfDay(int(t / kTimeUnitsPerMs));
}

ISC_TIME encodeTime(const QTime& t) {
    return ISC_TIME(t.isValid() ? t.msecsSinceStartOfDay() : 0) * kTimeUnitsPerMs;
}

namespace {

// A Prague wall time that Prague does not have (the spring change).
bool inGap(const QDateTime& v, const QDate& d, const QTime& t) {
    return !v.isValid() || v.time() != t || v.date() != d;
}

// The offset from UTC, seconds, that the zone of stored times keeps through the whole day of
// Julian day jd (from before its first moment anywhere to after its last); false for a
// day with a change of time. Kept per thread for the last days asked: the rows of a
// select mostly fall on few days, and each day's look-ups are made once.
bool steadyOffset(qint64 jd, int* offset) {
    struct Day {
        qint64 jd = std::numeric_limits<qint64>::min();
        int offset = 0;
        bool steady = false;
    };
    thread_local Day days[64];
    Day& day = days[size_t(jd) & 63];
    if (day.jd != jd) {
        constexpr qint64 kDayMs = 86400000, kMargin = 14 * 3600000LL;
        const qint64 start = (jd - kJulianEpoch) * kDayMs - kMargin, end = start + kDayMs + 2 * kMargin;
        const QTimeZone& zone = storedTimeZone();
        const QDateTime from = QDateTime::fromMSecsSinceEpoch(start, Qt::UTC);
        const QTimeZone::OffsetData next = zone.nextTransition(from);
        day.jd = jd;
        day.offset = zone.offsetFromUtc(from);
        day.steady = (!next.atUtc.isValid() || next.atUtc.toMSecsSinceEpoch() > end) &&
                     zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(end, Qt::UTC)) == day.offset;
    }
    *offset = day.offset;
    return day.steady;
}

}  // namespace

QDateTime decodeTimestamp(const ISC_TIMESTAMP& ts) {
    const QDate d = decodeDate(ts.timestamp_date);
    const QTime t = decodeTime(ts.timestamp_time);
    const QTimeZone& zone = storedTimeZone();
    // On a day without a change of time the moment comes straight from the day's offset
    // (the zone is asked for the wall time's offset once a day, not for every value).
    int offset = 0;
    if (d.isValid() && t.isValid() && steadyOffset(d.toJulianDay(), &offset))
        return QDateTime::fromMSecsSinceEpoch(
            (d.toJulianDay() - kJulianEpoch) * 86400000 + t.msecsSinceStartOfDay() - qint64(offset) * 1000, zone);
    QDateTime v(d, t, zone);
    // Prague's changes of time fall between 2 and 3 o'clock.
    if (!v.isValid() || (t.hour() == 2 && inGap(v, d, t))) {
        // The wall time as it is, with the (standard) offset before the change.
        return QDateTime(d, t, Qt::OffsetFromUTC, zone.standardTimeOffset(QDateTime(d, QTime(0, 0), zone)));
    }
    // Of the repeated autumn hour the summer-time moment comes first and is taken.
    if (t.hour() == 2 && (d.month() == 9 || d.month() == 10) && v.offsetFromUtc() == zone.standardTimeOffset(v)) {
        const QDateTime summer = v.addSecs(-3600);
        if (summer.time() == t && summer.date() == d) return summer;
    }
    return v;
}

ISC_TIMESTAMP encodeTimestamp(const QDateTime& dt) {
    QDate d = dt.date();
    QTime t = dt.time();
    if (dt.isValid() && dt.timeSpec() != Qt::LocalTime) {
        const QTimeZone& zone = storedTimeZone();
        // A wall time of the spring gap, read with the standard offset, is written as it was.
        const bool gapAsRead = dt.timeSpec() == Qt::OffsetFromUTC &&
                               dt.offsetFromUtc() == zone.standardTimeOffset(QDateTime(d, QTime(0, 0), zone)) &&
                               inGap(QDateTime(d, t, zone), d, t);
        if (!gapAsRead) {
            const QDateTime p = dt.toTimeZone(zone);
            d = p.date();
            t = p.time();
        }
    }
    ISC_TIMESTAMP ts;
    ts.timestamp_date = encodeDate(d);
    ts.timestamp_time = encodeTime(t);
    return ts;
}

}  // namespace db::internal

namespace db {

const QTimeZone& storedTimeZone() {
    static const QTimeZone zone(QByteArrayLiteral("Europe/Prague"));
    return zone;
}

}  // namespace db
