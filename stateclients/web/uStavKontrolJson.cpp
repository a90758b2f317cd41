/*
 * Turns date-time texts into UTC, trying the ISO format with milliseconds first and the looser
 * forms after it.
 */
#include "uStavKontrolJson.h"

#include <QTimeZone>

#include "DAerror.h"

namespace uStavKontrolJson {

QDateTime TJsonClass::p_ToDateTime(const QString& pValue) {
    const QString t = pValue.trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid()) {
        // A date only.
        const QDate day = QDate::fromString(t, Qt::ISODate);
        if (day.isValid()) d = QDateTime(day, QTime(0, 0), QTimeZone::utc());
    }
    if (!d.isValid())
        throw DAerror::EConvertError(QStringLiteral("'%1' není platné datum a čas.").arg(pValue));
    // A text without a zone is parsed as local time. Relabelling keeps its clock reading, so
    // "09:05:00" stays 09:05 UTC, while "09:05:00+01:00" skips this line and becomes 08:05 UTC.
    if (d.timeSpec() == Qt::LocalTime) d.setTimeZone(QTimeZone::utc());
    return d.toUTC();
}

}  // namespace uStavKontrolJson
