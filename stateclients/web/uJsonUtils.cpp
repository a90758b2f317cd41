/*
 * Reads single values from JSON objects and from the current row of a query, giving a neutral
 * value when the member or field is missing. A JSON member of the wrong type raises EJsonError in
 * the integer and text readers, and the epoch reader inherits this from the integer one. The query
 * readers test the field index and the end of the data before they touch the row.
 */
#include "uJsonUtils.h"

#include <QJsonArray>
#include <QTimeZone>

#include "Db.h"
#include "clJsonSerializerBase.h"

namespace uJsonUtils {

using clJsonSerializerBase::EJsonError;

qint64 JsonGetInt(const QJsonObject& pObject, const QString& pKey) {
    const auto it = pObject.constFind(pKey);
    if (it == pObject.constEnd()) return 0;
    const QJsonValue v = it.value();
    // A member that is present but null is not a number either, so it raises the error instead of
    // giving 0.
    if (!v.isDouble()) throw EJsonError(QStringLiteral("Hodnota '%1' není číslo.").arg(pKey));
    // toInteger gives its default of 0 for a number that is not whole, so 2.5 becomes 0 and not 2.
    return v.toInteger();
}

QString JsonGetString(const QJsonObject& pObject, const QString& pKey) {
    const auto it = pObject.constFind(pKey);
    if (it == pObject.constEnd()) return QString();
    if (!it.value().isString()) throw EJsonError(QStringLiteral("Hodnota '%1' není text.").arg(pKey));
    return it.value().toString();
}

QDateTime JsonGetEpochDate(const QJsonObject& pObject, const QString& pKey) {
    // This test has to come first: JsonGetInt gives 0 for a missing key, which would turn into
    // 1.1.1970 instead of an invalid date.
    if (!pObject.contains(pKey)) return QDateTime();
    const qint64 secs = JsonGetInt(pObject, pKey);
    // Seconds counted from 1.1.1970 00:00 as a plain date-time, no zone conversion.
    return QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime).addSecs(secs);
}

QStringList JsonGetStringArray(const QJsonObject& pObject, const QString& pKey) {
    QStringList out;
    const auto it = pObject.constFind(pKey);
    if (it == pObject.constEnd()) return out;
    const QJsonValue v = it.value();
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size() && i < 10000; ++i) out << clJsonSerializerBase::ValueText(a[i]);
        return out;
    }
    // A single value becomes a list of one; a null member also comes here and still adds one
    // entry.
    out << clJsonSerializerBase::ValueText(v);
    return out;
}

QDateTime UtcToLocalTime(const QDateTime& pUtc) {
    QDateTime u = pUtc;
    // Only relabels the value: the clock reading stays and is declared to be UTC. The next step
    // does the shifting, so 10:00 becomes 12:00 where local time is two hours ahead.
    u.setTimeZone(QTimeZone::utc());
    return u.toLocalTime();
}

QString QryFieldAsString(const db::Query& pQry, const QString& pFieldName) {
    const int i = pQry.fieldIndex(pFieldName);
    return i < 0 || pQry.eof() ? QString() : pQry.asString(i);
}

qint64 QryFieldAsInteger(const db::Query& pQry, const QString& pFieldName) {
    const int i = pQry.fieldIndex(pFieldName);
    return i < 0 || pQry.eof() || pQry.isNull(i) ? 0 : pQry.asInt64(i);
}

QDateTime QryFieldAsDateTime(const db::Query& pQry, const QString& pFieldName) {
    const int i = pQry.fieldIndex(pFieldName);
    return i < 0 || pQry.eof() || pQry.isNull(i) ? QDateTime() : pQry.asDateTime(i);
}

}  // namespace uJsonUtils
