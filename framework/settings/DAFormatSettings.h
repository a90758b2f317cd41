// DAFormatSettings: the one number and date format of our programs.
//
// The programs show and read numbers and dates the way a Czech Windows installation
// does, whatever locale the process runs under: short date "dd.MM.yyyy" (the one date
// form of the programs: grids, edits, texts and messages alike), long time
// "HH:mm:ss" (the one time form, as the data sets show theirs), decimal separator "," and a blank as thousands separator. Everything that
// speaks of "the system's format" goes through SystemFormat() and the conversions here,
// never through QLocale::system(), so results do not change from machine to machine.
#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace DAFormatSettings {

struct TFormatSettings {
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");  // Qt date format pattern
    QString LongTimeFormat = QStringLiteral("HH:mm:ss");   // Qt time format pattern
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char(' ');
    QChar DateSeparator = QLatin1Char('.');
    QChar TimeSeparator = QLatin1Char(':');
};

// The format of the system (Czech defaults); one shared, unchangeable object.
const TFormatSettings& SystemFormat();

// --- Numbers -------------------------------------------------------------------

// General form with up to 15 significant digits and the decimal separator: 1234.5 ->
// "1234,5", 0.1 -> "0,1", 1e20 -> "1E20", 1e-7 -> "1E-7"; no thousands separator.
QString FloatToStr(double value, const TFormatSettings& fs = SystemFormat());

// Fixed number of decimals (0..18), halves away from zero, optionally with the
// thousands separator: (1234.5, 2, true) -> "1 234,50".
QString FormatFloat(double value, int decimals, bool thousands = false,
                    const TFormatSettings& fs = SystemFormat());

// At most maxDecimals decimals, without the trailing zeros (and without the separator
// when nothing follows it), optionally with the thousands separator: (1.5, 6) -> "1,5",
// (2.0, 2) -> "2", (0.125, 2) -> "0,13", (3000, 2, true) -> "3 000".
QString FormatFloatTrimmed(double value, int maxDecimals, bool thousands = false,
                           const TFormatSettings& fs = SystemFormat());

// Reads a floating number written with the decimal separator: optional blanks around,
// an optional sign, digits with at most one decimal separator (",5" and "5," are
// accepted), an optional exponent "E12" / "e-3". No thousands separators, no ".".
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs = SystemFormat());
double StrToFloatDef(const QString& text, double defaultValue, const TFormatSettings& fs = SystemFormat());

// --- Dates and times -------------------------------------------------------------

QString DateToStr(const QDate& date, const TFormatSettings& fs = SystemFormat());  // "07.03.2024"
QString TimeToStr(const QTime& time, const TFormatSettings& fs = SystemFormat());  // "9:05:00"
// Short date, a blank and the long time; the time is left out when it is midnight
// exactly ("07.03.2024" / "07.03.2024 9:05:00"). An invalid value gives an empty text.
QString DateTimeToStr(const QDateTime& dateTime, const TFormatSettings& fs = SystemFormat());

// Reads "d.M.yyyy" (one or two digits for day and month, four for the year, blanks
// around allowed). False for anything else or an impossible date.
bool TryStrToDate(const QString& text, QDate& date, const TFormatSettings& fs = SystemFormat());
// A date as above, optionally followed by blanks and a time "H:mm" or "H:mm:ss".
bool TryStrToDateTime(const QString& text, QDateTime& dateTime, const TFormatSettings& fs = SystemFormat());

}  // namespace DAFormatSettings
