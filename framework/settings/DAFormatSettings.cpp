/*
 * Turns numbers and dates into text and back, with separators and patterns taken from a
 * TFormatSettings. The readers build a regular expression from the separators, match the whole
 * text against it and only then convert the captured pieces. They write to the output parameter on
 * success alone, so a caller's value survives a failed read. Compiled expressions are kept per
 * thread and need no lock.
 */
#include "DAFormatSettings.h"
#include "DACisla.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace DAFormatSettings {

const TFormatSettings& SystemFormat() {
    // Built on the first call, which C++ makes thread-safe, so it is ready even for code that runs
    // during static initialisation.
    static const TFormatSettings settings;
    return settings;
}

namespace {

// The pattern compiled once a thread and kept (a print reads thousands of numbers, and
// compiling the pattern anew for each took most of its time); a few separators are in use,
// so the kept patterns are few.
const QRegularExpression& compiled(const QString& pattern) {
    // The returned reference holds only until the next call on the same thread, because an insert
    // or the clearing below can move or drop entries. The readers therefore finish with one
    // pattern before asking for another.
    thread_local QHash<QString, QRegularExpression> kept;
    auto it = kept.constFind(pattern);
    if (it != kept.constEnd()) return *it;
    // Bounds the memory if many separators come by; dropped patterns are simply compiled again
    // when needed.
    if (kept.size() >= 16) kept.clear();
    return *kept.insert(pattern, QRegularExpression(pattern));
}

// Groups the digits of a whole-number text by three from the right.
QString groupThousands(const QString& digits, QChar separator) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes in where the digits still to come are a multiple of three: in "1234"
        // before the "2". The test i > 0 keeps "123" from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out.append(separator);
        out.append(digits.at(i));
    }
    return out;
}

}  // namespace

QString FloatToStr(double value, const TFormatSettings& fs) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0.0) return QStringLiteral("0");

    QString text = QString::number(value, 'g', 15);  // "1234.5", "1e+20", "1.5e-07"
    QString exponent;
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // Qt writes the exponent with a sign and at least two digits; "+20" becomes "E20" and
        // "-07" becomes "E-7".
        QString exp = text.mid(e + 1);
        text.truncate(e);
        bool negative = exp.startsWith(QLatin1Char('-'));
        if (exp.startsWith(QLatin1Char('-')) || exp.startsWith(QLatin1Char('+'))) exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0'))) exp.remove(0, 1);
        exponent = QStringLiteral("E") + (negative ? QStringLiteral("-") : QString()) + exp;
    }
    text.replace(QLatin1Char('.'), fs.DecimalSeparator);
    return text + exponent;
}

QString FormatFloatTrimmed(double value, int maxDecimals, bool thousands, const TFormatSettings& fs) {
    QString s = FormatFloat(value, maxDecimals, thousands, fs);
    // Without a separator the zeros belong to the whole number: trimming "100" would leave "1".
    if (s.contains(fs.DecimalSeparator)) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(fs.DecimalSeparator)) s.chop(1);
    }
    return s;
}

QString FormatFloat(double value, int decimals, bool thousands, const TFormatSettings& fs) {
    if (std::isnan(value) || std::isinf(value)) return FloatToStr(value, fs);
    decimals = std::clamp(decimals, 0, 18);

    // Scale, take away the noise of the binary representation (1.005 * 100 is
    // 100.4999...), then round halves away from zero.
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    double whole = scaled;
    // With two decimals 1.005 scales to 100.49999999999999; 15 significant digits make it 100.5,
    // which rounds to 101 and prints as "1,01". From 1e15 on, 15 digits no longer hold the whole
    // part, so the value stays as it is.
    if (scaled < 1e15) whole = std::round(QString::number(scaled, 'g', 15).toDouble());

    QString digits = QString::number(whole, 'f', 0);
    // Leading zeros leave at least one digit before the separator: 0.05 with two decimals has the
    // digits "5", padded to "005" and split into "0" and "05".
    if (digits.size() <= decimals) digits = QString(decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
    QString intPart = digits.left(digits.size() - decimals);
    const QString fracPart = digits.right(decimals);
    if (thousands) intPart = groupThousands(intPart, fs.ThousandSeparator);

    QString out;
    // The sign depends on the rounded value, so -0.004 with two decimals gives "0,00" without a
    // minus.
    if (value < 0 && whole != 0) out.append(QLatin1Char('-'));
    out.append(intPart);
    if (decimals > 0) out.append(fs.DecimalSeparator).append(fracPart);
    return out;
}

QString FormatCount(qint64 value) {
    // The magnitude as unsigned, so that the smallest value keeps its digits.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    const QString digits = groupThousands(QString::number(magnitude), kCountSeparator);
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& fs) {
    // Escaped because a separator such as "." would otherwise match any character.
    const QString sep = QRegularExpression::escape(QString(fs.DecimalSeparator));
    const QRegularExpression& re = compiled(
        QStringLiteral("^\\s*([+-]?)(?:([0-9]+)(?:%1([0-9]*))?|%1([0-9]+))(?:[eE]([+-]?[0-9]+))?\\s*$")
            .arg(sep));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return false;

    QString intDigits = m.captured(2);
    QString fracDigits = m.captured(3);
    // The pattern has two branches: digits with an optional fraction (groups 2 and 3), or a
    // fraction alone (group 4). Empty pieces become "0", so "5," reads as 5.0 and ",5" as 0.5.
    if (intDigits.isEmpty()) fracDigits = m.captured(4);
    if (intDigits.isEmpty()) intDigits = QStringLiteral("0");
    if (fracDigits.isEmpty()) fracDigits = QStringLiteral("0");
    QString canonical = m.captured(1) + intDigits + QLatin1Char('.') + fracDigits;
    if (m.hasCaptured(5)) canonical += QLatin1Char('e') + m.captured(5);

    bool ok = false;
    const double v = canonical.toDouble(&ok);
    // A number too large for a double, such as "1E999", is refused instead of being returned as
    // infinity.
    if (!ok || std::isinf(v)) return false;
    value = v;
    return true;
}

double StrToFloatDef(const QString& text, double defaultValue, const TFormatSettings& fs) {
    double v = 0;
    return TryStrToFloat(text, v, fs) ? v : defaultValue;
}

QString DateToStr(const QDate& date, const TFormatSettings& fs) {
    return date.isValid() ? date.toString(fs.ShortDateFormat) : QString();
}

QString TimeToStr(const QTime& time, const TFormatSettings& fs) {
    return time.isValid() ? time.toString(fs.LongTimeFormat) : QString();
}

QString DateTimeToStr(const QDateTime& dateTime, const TFormatSettings& fs) {
    if (!dateTime.isValid()) return QString();
    const QString date = DateToStr(dateTime.date(), fs);
    if (dateTime.time() == QTime(0, 0)) return date;
    return date + QLatin1Char(' ') + TimeToStr(dateTime.time(), fs);
}

namespace {

QString datePattern(const TFormatSettings& fs) {
    // The pattern holds exactly three groups (day, month, year); TryStrToDateTime counts on this
    // when it reads the time from group 4 on.
    const QString ds = QRegularExpression::escape(QString(fs.DateSeparator));
    return QStringLiteral("([0-9]{1,2})%1([0-9]{1,2})%1([0-9]{4})").arg(ds);
}

}  // namespace

bool TryStrToDate(const QString& text, QDate& date, const TFormatSettings& fs) {
    const QRegularExpression& re = compiled(QStringLiteral("^\\s*%1\\s*$").arg(datePattern(fs)));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return false;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern checks digits only; "31.02.2024" matches it and is refused here.
    if (!d.isValid()) return false;
    date = d;
    return true;
}

bool TryStrToDateTime(const QString& text, QDateTime& dateTime, const TFormatSettings& fs) {
    const QString ts = QRegularExpression::escape(QString(fs.TimeSeparator));
    const QRegularExpression& re = compiled(
        QStringLiteral("^\\s*%1(?:\\s+([0-9]{1,2})%2([0-9]{2})(?:%2([0-9]{2}))?)?\\s*$")
            .arg(datePattern(fs), ts));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return false;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    QTime t(0, 0);
    // Missing seconds leave group 6 empty, which toInt turns into 0: "9:05" is read as 9:05:00.
    // Without a time the value stays at midnight, the case in which DateTimeToStr writes the date
    // alone.
    if (m.hasCaptured(4)) t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // An impossible time such as "25:00" matches the pattern but makes an invalid QTime, so the
    // whole text is refused.
    if (!d.isValid() || !t.isValid()) return false;
    dateTime = QDateTime(d, t);
    return true;
}

}  // namespace DAFormatSettings
