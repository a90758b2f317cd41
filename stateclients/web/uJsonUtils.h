// uJsonUtils: value routines over Qt's JSON objects, time-zone conversion and the
// field routines over a query's current row that the REST clients use.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

namespace uJsonUtils {

// The integer value of the member; 0 when missing; raises EJsonError when it is not a number.
qint64 JsonGetInt(const QJsonObject& pObject, const QString& pKey);
// The text value; empty when missing; raises EJsonError when it is not a string.
QString JsonGetString(const QJsonObject& pObject, const QString& pKey);
// The member's integer as seconds since 1.1.1970 00:00 (no time-zone conversion); the
// zero date-time (invalid QDateTime) when missing.
QDateTime JsonGetEpochDate(const QJsonObject& pObject, const QString& pKey);
// An array member: its string elements in order (at most 10,000); any other member: a
// list of its value; a missing member: an empty list.
QStringList JsonGetStringArray(const QJsonObject& pObject, const QString& pKey);
// A UTC date-time as local time.
QDateTime UtcToLocalTime(const QDateTime& pUtc);

// The field's text; empty when the query's result has no such field.
QString QryFieldAsString(const db::Query& pQry, const QString& pFieldName);
// The field's integer; 0 when missing or NULL.
qint64 QryFieldAsInteger(const db::Query& pQry, const QString& pFieldName);
// The field's date-time; an invalid (zero) date-time when missing or NULL.
QDateTime QryFieldAsDateTime(const db::Query& pQry, const QString& pFieldName);

}  // namespace uJsonUtils
