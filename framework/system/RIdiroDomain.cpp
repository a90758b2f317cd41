// RIdiro: identifiers, waste codes and calendar rules of the domain.
#include <QTimeZone>

#include "DIdedi.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"

namespace RIdiro {

namespace {

// Both lookups uppercase the character first, so this list has to stay in capitals.
const QString cRegionLetters = QStringLiteral("ASULKHEPCJBMTZ");

// A whole text as a signed integer the way the program's number reading takes it:
// leading blanks allowed, an optional sign, decimal digits to the end.
bool strictInteger(const QString& text, qint64 min, qint64 max, qint64* out = nullptr) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    // The sign is kept apart and the digits gather as an unsigned magnitude, because the lowest
    // qint64 has a magnitude one larger than the highest.
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Refuses an empty text, one of blanks alone and a lone sign; without this they would be read
    // as 0.
    if (i >= text.size()) return false;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        value = value * 10 + (c.unicode() - '0');
        if (value > quint64(1) << 63) return false;
    }
    if (!negative && value > quint64(max)) return false;
    // Subtracting one before the conversion lets the magnitude 9223372036854775808 through: it
    // becomes -9223372036854775807 and then one less, the lowest qint64. "-0" comes out as 0.
    const qint64 v = negative ? -qint64(value - 1) - 1 : qint64(value);
    if (v < min) return false;
    if (out) *out = v;
    return true;
}

bool isInt64(const QString& text) {
    return strictInteger(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

// Takes eight characters once outer blanks are gone: the two-letter start, a region letter and a
// five-character number, in either letter case. "cza12345" passes for "CZ". "CZA-1234" reads as
// -1234 and falls at the n >= 0 test.
bool facilityFormat(const QString& text, const char* start) {
    const QString t = text.trimmed();
    if (t.size() != 8) return false;
    if (!t.startsWith(QLatin1String(start), Qt::CaseInsensitive)) return false;
    if (!cRegionLetters.contains(t[2].toUpper())) return false;
    qint64 n = 0;
    return strictInteger(t.right(5), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(),
                         &n) &&
           n >= 0;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// Capitals of plain ASCII only, so callers uppercase first; accented letters do not count.
bool isLetter(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// Strips all but letters and digits, then regroups by length; a text that fits no pattern comes
// back merely uppercased and trimmed. "ab-1234" gives "AB 12-34", "abc1234" gives "ABC 12-34" and
// "1a23456" gives "1A2 3456".
QString normalisePlate(const QString& text) {
    const QString t = text.toUpper().trimmed();
    QString c;
    for (QChar ch : t)
        if (isDigit(ch) || isLetter(ch)) c += ch;
    const int l = c.size();
    // Guards the loop below, which starts at l - 4 and would index before the text.
    if (l < 4) return t;
    for (int i = l - 4; i < l; ++i)
        if (!isDigit(c[i])) return t;
    if (l == 6 && isLetter(c[1]))
        return c.left(2) + QLatin1Char(' ') + c.mid(2, 2) + QLatin1Char('-') + c.right(2);
    // Has to come before the general seven-character case, which would leave out the dash.
    if (l == 7 && isLetter(c[0]) && isLetter(c[1]) && isLetter(c[2]))
        return c.left(3) + QLatin1Char(' ') + c.mid(3, 2) + QLatin1Char('-') + c.right(2);
    if (l == 7) return c.left(3) + QLatin1Char(' ') + c.mid(3);
    return t;
}

// Reads the whole code list on each call, which is why DA_KodyOdpNove2025 runs the query itself
// once for many codes.
bool inCatalogue(const QString& sql, const QString& code, db::Database* db) {
    QStringList codes;
    DIdedi::DA_SqlFillStrings(sql, db, codes);
    return codes.contains(code, Qt::CaseInsensitive);
}

// Picks the codes that have a name in the 2025 column and none in the older one.
const QString cNoveKody =
    QStringLiteral("select KOD_ODP from KATALOG where NAZEV is null and NAZEV2025 is not null");

}  // namespace

// --- Identifiers

bool DA_IcoIsValid(const QString& Ico) {
    const QString ico = DA_PadLeft(QLatin1Char('0'), Ico, 8);
    for (int i = 0; i < 8; ++i)
        if (!isDigit(ico[i])) return false;
    // The first seven digits are weighted 8 down to 2 and the last must match the remainder by 11.
    // For 1234567 the sum is 112, the remainder 2 and the check digit 9, so 12345679 passes. Eight
    // zeros fail, since remainder 0 expects 1.
    int s = 0;
    for (int i = 0; i < 7; ++i) s += (8 - i) * (ico[i].unicode() - '0');
    const int r = s % 11;
    const int expected = r == 0 ? 1 : r == 1 ? 0 : r == 10 ? 1 : 11 - r;
    return ico[7].unicode() - '0' == expected;
}

bool DA_SameIco(const QString& A, const QString& B) {
    // A blank number stays blank instead of turning into zeros, so it equals another blank one but
    // not "00000000".
    auto norm = [](const QString& t) {
        const QString s = t.trimmed();
        return s.isEmpty() ? s : DA_PadLeft(QLatin1Char('0'), s, 8);
    };
    return norm(A) == norm(B);
}

// Amounts to exactly ten digits beginning with 1: the untrimmed start test shuts out leading
// blanks and signs, and the number reading shuts out trailing blanks.
bool DA_IsIcpFormat(const QString& Text) {
    return isInt64(Text) && Text.trimmed().size() == 10 && Text.startsWith(QLatin1Char('1'));
}

bool DA_IsIczFormat(const QString& Text) { return facilityFormat(Text, "CZ"); }
bool DA_IsIcsFormat(const QString& Text) { return facilityFormat(Text, "CS"); }
bool DA_IsIcobFormat(const QString& Text) { return facilityFormat(Text, "CO"); }

bool DA_IsJineOznaceniValid(const QString& Text) {
    // Empty is accepted, and is settled first because Text[0] is read below.
    if (Text.isEmpty()) return true;
    QString compact = Text;
    compact.remove(QLatin1Char(' '));
    compact = compact.toUpper();
    // Compared without blanks, so "bez ičp" is caught as well as "BEZICP".
    if (compact.compare(QStringLiteral("BEZICP"), Qt::CaseInsensitive) == 0 ||
        compact.compare(QStringLiteral("BEZIČP"), Qt::CaseInsensitive) == 0)
        return false;
    if (Text[0] == QLatin1Char(' ')) return false;
    for (const char* start : {"CZ", "CO", "CS"})
        if (Text.startsWith(QLatin1String(start), Qt::CaseInsensitive)) return false;
    qint64 n = -1;
    // Turns away "0", "000" and "-0"; a text that is no number leaves n at -1 and passes on.
    if (strictInteger(Text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &n) &&
        n == 0)
        return false;
    // A leading blank was refused above, so this finds inner ones; blanks at the end are
    // tolerated.
    if (Text.trimmed().contains(QLatin1Char(' '))) return false;
    return true;
}

QString DA_JineOznaceniRule() {
    return QStringLiteral(
        "Nesmí obsahovat mezeru, nesmí se podobat \"BEZ IČP\", nesmí začínat písmeny CZ nebo CS nebo CO a "
        "nesmí být rovno 0 nebo sérii nul.");
}

// --- Plates and keys

QString DA_FormatSpz(const QString& Text, QChar Separator) {
    // Text from the separator on is kept as typed: with '/' as Separator, "ab1234/x1" gives "AB
    // 12-34/x1".
    const int at = Text.indexOf(Separator);
    if (at < 0) return normalisePlate(Text);
    return normalisePlate(Text.left(at)) + Text.mid(at);
}

// Edits the key in place: small letters become capitals, and whatever is not a letter, digit,
// blank, dash or backspace (8) becomes 0.
void DA_KeyUpperAlnum(QChar& Key) {
    if (Key >= QLatin1Char('a') && Key <= QLatin1Char('z')) Key = Key.toUpper();
    if (isLetter(Key) || isDigit(Key) || Key == QLatin1Char(' ') || Key == QLatin1Char('-') ||
        Key == QChar(8))
        return;
    Key = QChar(0);
}

// --- Waste codes

bool DA_OdpadJeVrak(const QString& Code) {
    const QString c = Code.trimmed();
    return c == QLatin1String("160104") || c == QLatin1String("160106");
}

bool DA_OdpadZVraku(const QString& Code) {
    // Must precede the prefix tests, because 160104 and 160106 would also match "1601".
    if (DA_OdpadJeVrak(Code)) return false;
    const QString c = Code.trimmed();
    if (c.startsWith(QLatin1String("13")) || c.startsWith(QLatin1String("1601")) ||
        c.startsWith(QLatin1String("1606")))
        return true;
    static const QStringList others = {
        QStringLiteral("160801"), QStringLiteral("160802"), QStringLiteral("160803"), QStringLiteral("191001"),
        QStringLiteral("191002"), QStringLiteral("191003"), QStringLiteral("191004"), QStringLiteral("191005"),
        QStringLiteral("191006"), QStringLiteral("191204"), QStringLiteral("191207"), QStringLiteral("191208"),
        QStringLiteral("191210"), QStringLiteral("191212")};
    return others.contains(c);
}

bool DA_IsKodOdpLength(const QString& Text) {
    const int n = Text.trimmed().size();
    return n == 6 || n == 8;
}

bool DA_IsFrom2025(const QDate& Date) { return Date.isValid() && Date >= QDate(2025, 1, 1); }

// Leaves Suffix untouched for an earlier or invalid date, so the caller sets its starting value.
void DA_KatalogVerze(QString& Suffix, const QDate& Date) {
    if (DA_IsFrom2025(Date)) Suffix = QStringLiteral("2025");
}

bool DA_KodOdpNovy2025(const QString& Code, db::Database* Db) {
    if (Code.isEmpty()) return false;
    return inCatalogue(cNoveKody, Code, Db);
}

bool DA_KodyOdpNove2025(const QStringList* Codes, db::Database* Db) {
    if (!Codes) return false;
    QStringList codes;
    if (!DIdedi::DA_SqlFillStrings(cNoveKody, Db, codes)) return false;
    for (const QString& c : *Codes)
        if (codes.contains(c, Qt::CaseInsensitive)) return true;
    return false;
}

bool DA_KodOdpZmenaNazvu2025(const QString& Code, db::Database* Db) {
    if (Code.isEmpty()) return false;
    // In SQL a comparison with null is not true, so codes lacking either name, such as those of
    // cNoveKody, are not found here.
    return inCatalogue(QStringLiteral("select KOD_ODP from KATALOG where NAZEV <> NAZEV2025"), Code, Db);
}

// --- Calendar

quint16 DA_YearOf(const QDate& Date) { return quint16(Date.year()); }

// Gauss's Easter rule with the constants for 1900 to 2099, moved on one day. For 2025, d is 23 and
// e is 6, so day is 51; that becomes 20 April, and the result is Monday 21 April.
QDate DA_EasterMonday(int Year) {
    const int a = Year % 19, b = Year % 4, c = Year % 7;
    const int d = (19 * a + 24) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 5) % 7;
    int month = 3, day = 22 + d + e;
    if (day > 31) {
        month = 4;
        day = d + e - 9;
        // The rule's two exceptions: 1981 works out as 26 April and is moved to the 19th, 1954 as
        // 25 April and is moved to the 18th.
        if (day == 26) day = 19;
        else if (day == 25 && d == 28 && e == 6) day = 18;
    }
    return QDate(Year, month, day).addDays(1);
}

QDate DA_GoodFriday(int Year) { return DA_EasterMonday(Year).addDays(-3); }

bool DA_IsWorkDay(const QDate& Date) {
    if (!Date.isValid()) return false;
    if (Date.dayOfWeek() >= 6) return false;
    // Pairs are day, then month: {5, 7} is 5 July.
    static const int fixed[][2] = {{1, 1},  {1, 5},   {8, 5},   {5, 7},   {6, 7},  {28, 9},
                                   {28, 10}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};
    for (const auto& h : fixed)
        if (Date.day() == h[0] && Date.month() == h[1]) return false;
    return Date != DA_GoodFriday(Date.year()) && Date != DA_EasterMonday(Date.year());
}

QDateTime DA_AddWorkDays(quint16 Count, const QDateTime& Date) {
    QDateTime d = Date;
    // Count 0 returns Date as it is, even on a holiday. One work day after Thursday 17 April 2025
    // is Tuesday 22 April, past Good Friday, the weekend and Easter Monday. The time of day is
    // kept.
    for (int i = 0; i < Count; ++i) {
        do {
            d = d.addDays(1);
        } while (!DA_IsWorkDay(d.date()));
    }
    return d;
}

void DA_SetXSDateTimeOffset(QDateTime* Value, const QDateTime& Date) {
    if (!Value || !Value->isValid()) return;
    // The wall time of Prague, whatever the zone of the machine: of the offsets the
    // zone had around that moment, the one under which the wall time occurs (the
    // larger one for the repeated autumn hour).
    static const QTimeZone praha(QByteArrayLiteral("Europe/Prague"));
    // The wall time is labelled UTC so the arithmetic below does not depend on the machine's zone.
    // Date supplies the moment for choosing the offset, while the result keeps the date and time
    // of Value.
    const QDateTime naive(Date.date(), Date.time(), Qt::UTC);
    int offset = -1;
    for (const qint64 posun : {-86400LL, 0LL, 86400LL}) {
        const int o = praha.offsetFromUtc(naive.addSecs(posun));
        // An offset counts only if subtracting it lands where the zone really uses it. For 02:30
        // on 26 October 2025 both 7200 and 3600 qualify, and 7200 wins.
        if (praha.offsetFromUtc(naive.addSecs(-o)) == o && o > offset) offset = o;
    }
    // For 02:30 on 30 March 2025 neither offset qualifies; one hour earlier read as UTC is already
    // summer time, which gives 7200.
    if (offset < 0) offset = praha.offsetFromUtc(naive.addSecs(-3600));  // the spring gap
    *Value = QDateTime(Value->date(), Value->time(), Qt::OffsetFromUTC, offset);
}

// --- New waste law

int DA_RokNovehoZakona() { return 2023; }

// One shared instance, handed out by reference; DA_NovyZakonText reads it anew on each call, so a
// changed value shows in the next message.
TDANovyZakonInfo& DA_NovyZakonInfo() {
    static TDANovyZakonInfo info;
    return info;
}

QString DA_NovyZakonText() {
    const TDANovyZakonInfo& info = DA_NovyZakonInfo();
    return QStringLiteral(
               "Evidence odpadů od 1.1.2023 musí být vedena dle nového\r\nzákona č. 541/2020 Sb. a zákona "
               "č. 542/2020 Sb. o výrobcích\r\ns ukončenou životností.\r\nPočínaje rokem 2023 není možné v "
               "OLM 8 importovat data ani\r\nvést evidenci odpadů, protože program OLM 8 je vytvořen na "
               "základě\r\nzákona č. 185/2001 Sb.\r\n\r\nPro vedení evidence odpadů v souladu s platnou "
               "legislativou\r\npoužijte ") +
           info.Odkaz + QLatin1Char('|') + info.OdkazNazev + QLatin1Char('|') + QStringLiteral(".\r\n\r\n") +
           info.Kontakt;
}

void DA_ShowNovyZakonInfo() { DA_BoxInfo(DA_NovyZakonText(), true); }

// True means the date falls under the new law and the message has been shown, so the caller should
// not go on; an invalid date gives false without a message.
bool DA_CheckNovyZakon(const QDate& Date) {
    if (!TGeh::ProgIsOlm8() || !Date.isValid() || Date.year() < DA_RokNovehoZakona()) return false;
    DA_ShowNovyZakonInfo();
    return true;
}

}  // namespace RIdiro
