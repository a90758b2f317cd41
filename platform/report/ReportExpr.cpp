/*
 * Turns report texts and expressions into values and printed text. CompiledText::compile() cuts a
 * text at its square brackets into literal parts and expr::parse() nodes; evaluate() resolves each
 * node against an ExprContext holding the report, page numbers and totals, and format() or
 * formatDisplay() prints the result. A variable's value is itself an expression, so evaluate()
 * calls itself, with a nesting limit and a cache of parsed nodes kept per thread. The number
 * format is one setting for the process. Broken syntax and unknown names raise an Error, though a
 * report may let unknown variables read as empty.
 */
#include "ReportExpr.h"

#include <QDateTime>
#include <QHash>
#include <cmath>

#include "Db.h"
#include "ReportData.h"
#include "ReportModel.h"

namespace report {

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Reads a quoted text starting at s[i] (the quote); i ends after the closing quote.
bool readQuoted(const QString& s, int& i, QString& out) {
    const QChar q = s[i];
    ++i;
    out.clear();
    while (i < s.size()) {
        if (s[i] == q) {
            // A doubled quote stands for one quote inside the text: 'it''s' reads as it's.
            if (i + 1 < s.size() && s[i + 1] == q) {
                out += q;
                i += 2;
                continue;
            }
            ++i;
            return true;
        }
        out += s[i++];
    }
    return false;
}

[[noreturn]] void syntaxError(const QString& expression) {
    throw Error(QStringLiteral("Chybný výraz v sestavě."), expression);
}

}  // namespace

namespace {
NumberFormat& currentFormat() {
    static NumberFormat f;
    return f;
}

// Delphi-style date pattern -> Qt pattern; letters that are no field stay literal.
QString qtDatePattern(const QString& f) {
    QString out;
    bool afterHour = false;
    for (int i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        int n = 1;
        while (i + n < f.size() && f[i + n].toLower() == c) ++n;
        const int take = n;
        switch (c.unicode()) {
            case 'd': out += QString(qMin(n, 4), QLatin1Char('d')); afterHour = false; break;
            case 'y': out += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"); afterHour = false; break;
            case 'm':
                // m means minutes after an hour and months elsewhere; separators leave afterHour
                // alone. So dd.mm.yyyy hh:mm becomes dd.MM.yyyy HH:mm. An n means minutes in
                // either place.
                out += QString(qMin(n, 2), afterHour ? QLatin1Char('m') : QLatin1Char('M'));
                afterHour = false;
                break;
            case 'n': out += QString(qMin(n, 2), QLatin1Char('m')); afterHour = false; break;
            case 'h': out += QString(qMin(n, 2), QLatin1Char('H')); afterHour = true; break;
            case 's': out += QString(qMin(n, 2), QLatin1Char('s')); afterHour = false; break;
            case 'z': out += QString(qMin(n, 3), QLatin1Char('z')); break;
            default:
                if (c.isLetter()) {
                    out += QLatin1Char('\'') + f.mid(i, n) + QLatin1Char('\'');
                } else {
                    out += f.mid(i, n);
                }
                break;
        }
        i += take;
    }
    return out;
}

// A pattern with a letter in it is left to the date branch of formatDisplay(): #,##0.00 is a
// number pattern, d.m.yyyy is not, and a lone dash is not either for want of a 0 or #.
bool isNumberPattern(const QString& f) {
    bool digits = false;
    for (QChar c : f) {
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) digits = true;
        else if (c.isLetter()) return false;
    }
    return digits;
}

// The pattern's dot parts whole digits from decimals; the printed marks come from the number
// format. 1234.5 with # ##0.0# gives minDec 1 and optDec 1, prints as 1234.50, loses its last zero
// and gets the thousands mark after the 1.
QString formatNumber(double v, const QString& pattern) {
    const NumberFormat& nf = currentFormat();
    const int dot = int(pattern.indexOf(QLatin1Char('.')));
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const QString decPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    int minDec = 0, optDec = 0;
    for (QChar c : decPart) {
        if (c == QLatin1Char('0')) {
            minDec += optDec + 1;  // a "0" after "#" makes them all digits that always print
            optDec = 0;
        } else if (c == QLatin1Char('#')) {
            ++optDec;
        }
    }
    const bool grouped = intPart.contains(QLatin1Char(' ')) || intPart.contains(QLatin1Char(','));
    const bool leadingZero = intPart.contains(QLatin1Char('0'));
    const int decimals = minDec + optDec;
    // Rounded without its sign, so the grouping below counts digits only; the sign comes back at
    // the end.
    QString s = QString::number(std::fabs(v), 'f', decimals);
    QString ip = s, dp;
    const int p = int(s.indexOf(QLatin1Char('.')));
    if (p >= 0) {
        ip = s.left(p);
        dp = s.mid(p + 1);
    }
    while (dp.size() > minDec && dp.endsWith(QLatin1Char('0'))) dp.chop(1);
    // A pattern with no 0 before the dot prints no whole zero: 0.5 with #.00 gives the decimal
    // mark and 50, and 0 with # gives an empty text.
    if (ip == QLatin1String("0") && !leadingZero) ip.clear();
    if (grouped && ip.size() > 3) {
        QString g;
        for (int i = 0; i < ip.size(); ++i) {
            // A mark goes in where the digits left are a multiple of three: 1234567 gets one
            // before the 2 and one before the 5.
            if (i > 0 && (ip.size() - i) % 3 == 0) g += nf.thousands;
            g += ip[i];
        }
        ip = g;
    }
    QString out = ip;
    if (!dp.isEmpty()) out += nf.decimal + dp;
    bool zero = true;
    for (QChar c : out)
        if (c.isDigit() && c != QLatin1Char('0')) zero = false;
    // No minus before a value rounded to nothing: -0.004 with 0.00 prints as a plain zero.
    if (v < 0 && !zero) out.prepend(QLatin1Char('-'));
    return out;
}

// Reads a date, a time or a text in one of the listed forms; on false, out and hasDate stay as
// they were. A time alone is put on a filler day, which hasDate = false tells apart from a real
// one.
bool toDateTime(const QVariant& v, QDateTime& out, bool& hasDate) {
    switch (v.metaType().id()) {
        case QMetaType::QDate: out = QDateTime(v.toDate(), QTime(0, 0)); hasDate = true; return true;
        case QMetaType::QDateTime: out = v.toDateTime(); hasDate = true; return true;
        case QMetaType::QTime: out = QDateTime(QDate(2000, 1, 1), v.toTime()); hasDate = false; return true;
        case QMetaType::QString: {
            const QString t = v.toString().trimmed();
            for (const char* f : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
                const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
                if (dt.isValid()) {
                    out = dt;
                    hasDate = true;
                    return true;
                }
            }
            for (const char* f : {"H:mm:ss", "H:mm"}) {
                const QTime tm = QTime::fromString(t, QLatin1String(f));
                if (tm.isValid()) {
                    out = QDateTime(QDate(2000, 1, 1), tm);
                    hasDate = false;
                    return true;
                }
            }
            return false;
        }
        default: return false;
    }
}
}  // namespace

const NumberFormat& numberFormat() { return currentFormat(); }
void setNumberFormat(const NumberFormat& f) { currentFormat() = f; }

// Lower case on both sides makes names match regardless of case. The totals in ExprContext::sums
// have to be stored under this same key, or evaluate() reads them as 0.
QString sumKey(const QString& dataSource, const QString& field) {
    return dataSource.toLower() + QLatin1Char('.') + field.toLower();
}

namespace expr {

// Reads numbers and number-like texts; out is written only on success. Bool, date and time values
// are refused, so formatDisplay() does not push them through a number pattern.
bool toNumber(const QVariant& v, double& out) {
    if (!v.isValid() || v.isNull()) return false;
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Double:
        case QMetaType::Float: out = v.toDouble(); return true;
        case QMetaType::Bool:
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime: return false;
        default: break;
    }
    QString t = v.metaType() == QMetaType::fromType<db::Decimal>() ? v.value<db::Decimal>().toString() : v.toString();
    t = t.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    // Spaces, no-break spaces and a decimal comma are accepted: 1 234,50 becomes 1234.50. A text
    // with both a dot and a comma, as 1.234,5, ends up with two dots and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    out = d;
    return true;
}

// The pattern decides the branch: an empty or numeric one goes by the number, other patterns are
// taken as dates. A value that does not fit falls back to format() and prints in its plain form.
QString formatDisplay(const QVariant& v, const DisplayOptions& o) {
    if (!v.isValid() || v.isNull()) return QString();
    const QString& f = o.format;
    if (f.isEmpty() || isNumberPattern(f)) {
        double d = 0;
        if (toNumber(v, d)) {
            if (o.hideZeros && d == 0) return QString();
            if (f.isEmpty()) return format(v);
            const QString s = formatNumber(d, f);
            // The pattern may round a small value to nothing: 0.004 with 0.00 shows no digit but
            // 0, so hideZeros drops it as well.
            if (o.hideZeros) {
                bool zero = true;
                for (QChar c : s)
                    if (c.isDigit() && c != QLatin1Char('0')) zero = false;
                if (zero) return QString();
            }
            return s;
        }
        return format(v);
    }
    QDateTime dt;
    bool hasDate = false;
    if (toDateTime(v, dt, hasDate)) return dt.toString(qtDatePattern(f));
    return format(v);
}

// Parses one expression without its square brackets: quoted text, number, SUM(set.field),
// set.field, a built-in name or a variable. The whole text has to be used up. Variables, data sets
// and fields are not looked up here, so unknown ones show only in evaluate().
ExprNode parse(const QString& expression) {
    QString e = expression.trimmed();
    // "<Page>", "<TotalPages#>": a name written in angle brackets.
    if (e.size() > 2 && e.startsWith(QLatin1Char('<')) && e.endsWith(QLatin1Char('>'))) e = e.mid(1, e.size() - 2).trimmed();
    ExprNode n;
    if (e.isEmpty()) {
        n.kind = ExprNode::String;
        n.value = QString();
        return n;
    }
    int i = 0;
    const QChar c = e[0];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        QString s;
        if (!readQuoted(e, i, s) || i != e.size()) syntaxError(expression);
        n.kind = ExprNode::String;
        n.value = s;
        return n;
    }
    if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && e.size() > 1)) {
        bool ok = false;
        // Whole numbers are tried first to stay exact; 1.5, or digits too long for 64 bits, go on
        // to double.
        const qlonglong l = e.toLongLong(&ok);
        if (ok) {
            n.kind = ExprNode::Number;
            n.value = l;
            return n;
        }
        const double d = e.toDouble(&ok);
        if (ok) {
            n.kind = ExprNode::Number;
            n.value = d;
            return n;
        }
        syntaxError(expression);
    }
    if (!isIdentStart(c)) syntaxError(expression);
    while (i < e.size() && isIdentChar(e[i])) ++i;
    const QString ident = e.left(i);
    if (i < e.size() && e[i] == QLatin1Char('(')) {
        if (ident.compare(QLatin1String("SUM"), Qt::CaseInsensitive) != 0 || !e.endsWith(QLatin1Char(')')))
            throw Error(QStringLiteral("Neznámá funkce ve výrazu sestavy."), expression.trimmed());
        // The argument is what lies between the parentheses: in SUM(a.b), i is 3 and the length 8,
        // so mid(4, 3) gives a.b. It is parsed by this same function and then has to be a plain
        // field.
        const ExprNode arg = parse(e.mid(i + 1, e.size() - i - 2));
        if (arg.kind != ExprNode::Field)
            throw Error(QStringLiteral("Funkce SUM sčítá jen pole datové sady."), expression.trimmed());
        n.kind = ExprNode::Sum;
        n.name = arg.name;
        n.field = arg.field;
        return n;
    }
    if (i < e.size() && e[i] == QLatin1Char('#')) {
        ++i;
        if (i != e.size()) syntaxError(expression);
        // With # the name means ctx.page or ctx.totalPages; without it, further down, ctx.runPage
        // or ctx.runTotalPages. Line means the same both ways.
        if (ident.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0)
            n.kind = ExprNode::Page;
        else if (ident.compare(QLatin1String("TotalPages"), Qt::CaseInsensitive) == 0)
            n.kind = ExprNode::TotalPages;
        else if (ident.compare(QLatin1String("Line"), Qt::CaseInsensitive) == 0)
            n.kind = ExprNode::Line;
        else
            throw Error(QStringLiteral("Neznámý název ve výrazu sestavy."), ident + QLatin1Char('#'));
        return n;
    }
    if (i < e.size() && e[i] == QLatin1Char('.')) {
        ++i;
        QString field;
        if (i < e.size() && e[i] == QLatin1Char('"')) {
            if (!readQuoted(e, i, field)) syntaxError(expression);
        } else {
            const int start = i;
            while (i < e.size() && isIdentChar(e[i])) ++i;
            field = e.mid(start, i - start);
        }
        if (i != e.size() || field.isEmpty()) syntaxError(expression);
        n.kind = ExprNode::Field;
        n.name = ident;
        n.field = field;
        return n;
    }
    if (i != e.size()) syntaxError(expression);
    // Built-in names come first, so a variable called Date or Line cannot be reached by its bare
    // name.
    if (ident.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0) {
        n.kind = ExprNode::RunPage;
    } else if (ident.compare(QLatin1String("TotalPages"), Qt::CaseInsensitive) == 0) {
        n.kind = ExprNode::RunTotalPages;
    } else if (ident.compare(QLatin1String("Line"), Qt::CaseInsensitive) == 0) {
        n.kind = ExprNode::Line;
    } else if (ident.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0) {
        n.kind = ExprNode::Date;
    } else if (ident.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0) {
        n.kind = ExprNode::Time;
    } else {
        n.kind = ExprNode::Variable;
        n.name = ident;
    }
    return n;
}

namespace {
thread_local int g_depth = 0;

// Counts through its lifetime, so the depth goes back down when evaluation throws.
struct DepthGuard {
    DepthGuard() { ++g_depth; }
    ~DepthGuard() { --g_depth; }
};

// Parsed variable values, by their text.
const ExprNode& parsedCached(const QString& text) {
    // Per thread, so no lock is needed. The returned reference holds until the next insertion or
    // clear, so evaluate() must not touch its node after resolving a nested variable.
    static thread_local QHash<QString, ExprNode> cache;
    auto it = cache.constFind(text);
    if (it != cache.cend()) return it.value();
    if (cache.size() > 4096) cache.clear();
    // parse() runs before the insertion, so a text that fails to parse is not stored and throws
    // again next time.
    return cache.insert(text, parse(text)).value();
}

QString stripBrackets(const QString& text) {
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) return t.mid(1, t.size() - 2);
    return t;
}
}  // namespace

QVariant evaluate(const ExprNode& node, const ExprContext& ctx) {
    switch (node.kind) {
        case ExprNode::String:
        case ExprNode::Number: return node.value;
        case ExprNode::Page: return ctx.page;
        case ExprNode::TotalPages: return ctx.totalPages;
        case ExprNode::RunPage: return ctx.runPage;
        case ExprNode::RunTotalPages: return ctx.runTotalPages;
        case ExprNode::Sum: {
            DataSource* ds = ctx.report ? ctx.report->dataSource(node.name) : nullptr;
            if (!ds) throw Error(QStringLiteral("Neznámá datová sada ve výrazu sestavy."), node.name);
            // Names are checked before the totals, so a misspelt field fails even where the
            // context has no totals; a missing total counts as 0.
            if (ds->fieldIndex(node.field) < 0)
                throw Error(QStringLiteral("Neznámé pole datové sady ve výrazu sestavy."),
                            node.name + QStringLiteral(".\"") + node.field + QLatin1Char('"'));
            if (!ctx.sums) return 0.0;
            return ctx.sums->value(sumKey(node.name, node.field), 0.0);
        }
        case ExprNode::Line: return ctx.line;
        // A date set in the context keeps the day the same throughout; without one the clock is
        // read at each call.
        case ExprNode::Date: return ctx.date.isValid() ? ctx.date : QDate::currentDate();
        case ExprNode::Time: return ctx.time.isValid() ? ctx.time : QTime::currentTime();
        case ExprNode::Variable: {
            const int idx = ctx.report ? ctx.report->variableIndex(node.name) : -1;
            if (idx < 0) {
                if (ctx.report && ctx.report->UnknownNamesEmpty) return QString();
                throw Error(QStringLiteral("Neznámý název ve výrazu sestavy."), node.name);
            }
            // The guard below counts this level, so 17 nested variables resolve and the 18th
            // throws. This stops variables that name themselves or each other before the stack
            // runs out.
            if (g_depth > 16)
                throw Error(QStringLiteral("Proměnná sestavy odkazuje sama na sebe."), node.name);
            DepthGuard guard;
            const QString value = ctx.report->variables()[idx].Value;
            if (value.trimmed().isEmpty()) return QString();
            // The value is parsed as one expression, so plain text has to be quoted, as quote()
            // does, or it is read as a name.
            return evaluate(parsedCached(stripBrackets(value)), ctx);
        }
        case ExprNode::Field: {
            DataSource* ds = ctx.report ? ctx.report->dataSource(node.name) : nullptr;
            if (!ds) throw Error(QStringLiteral("Neznámá datová sada ve výrazu sestavy."), node.name);
            const int fi = ds->fieldIndex(node.field);
            if (fi < 0)
                throw Error(QStringLiteral("Neznámé pole datové sady ve výrazu sestavy."),
                            node.name + QStringLiteral(".\"") + node.field + QLatin1Char('"'));
            // Past the last row there is no value, and format() turns the invalid QVariant into an
            // empty text. The field check runs first, so wrong names show up with an empty data
            // set too.
            if (ds->eof()) return QVariant();
            return ds->valueAt(fi);
        }
    }
    return QVariant();
}

QVariant evaluateText(const QString& expression, const ExprContext& ctx) {
    const QString t = stripBrackets(expression);
    if (t.isEmpty()) return QString();
    return evaluate(parsedCached(t), ctx);
}

QString expand(const QString& text, const ExprContext& ctx) {
    // Text with no bracket is returned as it is. Other text is compiled at each call, so a text
    // printed many times is better kept as a CompiledText.
    if (!text.contains(QLatin1Char('['))) return text;
    return CompiledText::compile(text).evaluate(ctx);
}

QString format(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.metaType().id()) {
        case QMetaType::QString: return v.toString();
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short: return QString::number(v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float: {
            // Ten decimals, then the zeros are cut: 1.5 prints as 1.5000000000 and ends as 1.5.
            // The mark is replaced after that, since the trimming looks for a dot. A tiny negative
            // value leaves -0, which becomes 0.
            QString s = QString::number(v.toDouble(), 'f', 10);
            if (s.contains(QLatin1Char('.'))) {
                while (s.endsWith(QLatin1Char('0'))) s.chop(1);
                if (s.endsWith(QLatin1Char('.'))) s.chop(1);
            }
            s.replace(QLatin1Char('.'), numberFormat().decimal);
            if (s == QLatin1String("-0")) s = QStringLiteral("0");
            return s;
        }
        case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::QDate: return v.toDate().toString(QStringLiteral("d.M.yyyy"));
        case QMetaType::QTime: return v.toTime().toString(QStringLiteral("H:mm:ss"));
        case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"));
        default: break;
    }
    if (v.metaType() == QMetaType::fromType<db::Decimal>()) return v.value<db::Decimal>().toString(QLatin1Char(','));
    return v.toString();
}

// The reverse of readQuoted(): it's becomes 'it''s', which parses back to the same text.
QString quote(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// A plain search that parses nothing: it also finds the word in literal text or inside a longer
// name, and does not look into the values of variables.
bool mentionsTotalPages(const QString& text) { return text.contains(QLatin1String("TotalPages"), Qt::CaseInsensitive); }

bool truth(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    switch (v.metaType().id()) {
        case QMetaType::Bool: return v.toBool();
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double: return v.toDouble() != 0;
        default: break;
    }
    // What is left goes by its text: 1, true or the Czech ano, in upper or lower case. So the text
    // 2 is false while the integer 2 is true.
    const QString s = format(v).trimmed().toLower();
    return s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("ano");
}

}  // namespace expr

// Cuts a text into parts: A[Page]B gives the literal A, a RunPage node and the literal B. A ]
// outside an expression is ordinary text; a literal [ has to be written as a quoted expression,
// ['['].
CompiledText CompiledText::compile(const QString& text) {
    CompiledText c;
    QString literal;
    int i = 0;
    while (i < text.size()) {
        const QChar ch = text[i];
        if (ch != QLatin1Char('[')) {
            literal += ch;
            ++i;
            continue;
        }
        // Find the closing bracket outside quotes.
        int j = i + 1;
        QChar inQuote;
        while (j < text.size()) {
            const QChar cj = text[j];
            if (!inQuote.isNull()) {
                // A doubled quote closes and opens again at once, so a ] after it still counts as
                // quoted.
                if (cj == inQuote) inQuote = QChar();
            } else if (cj == QLatin1Char('\'') || cj == QLatin1Char('"')) {
                inQuote = cj;
            } else if (cj == QLatin1Char(']')) {
                break;
            }
            ++j;
        }
        if (j >= text.size()) throw Error(QStringLiteral("Výraz v textu sestavy není ukončen znakem ']'."), text);
        if (!literal.isEmpty()) {
            c.m_parts.push_back(Part{false, literal, {}});
            literal.clear();
        }
        Part p;
        p.isExpr = true;
        p.node = expr::parse(text.mid(i + 1, j - i - 1));
        // The flags tell what a text depends on without evaluating it. They are set before p is
        // moved into the list, after which its node may no longer be read.
        c.m_constant = false;
        if (p.node.kind == ExprNode::TotalPages || p.node.kind == ExprNode::RunTotalPages) c.m_totalPages = true;
        if (p.node.kind == ExprNode::Variable) {
            // A variable's value may name TotalPages#; decided when evaluated.
            c.m_totalPages = c.m_totalPages || false;
        }
        if (p.node.kind == ExprNode::Field) c.m_fields = true;
        if (p.node.kind == ExprNode::Page || p.node.kind == ExprNode::TotalPages || p.node.kind == ExprNode::RunPage ||
            p.node.kind == ExprNode::RunTotalPages)
            c.m_pages = true;
        c.m_parts.push_back(std::move(p));
        i = j + 1;
    }
    if (!literal.isEmpty()) c.m_parts.push_back(Part{false, literal, {}});
    return c;
}

QString CompiledText::evaluate(const ExprContext& ctx, const DisplayOptions* display) const {
    if (m_parts.size() == 1 && !m_parts[0].isExpr) return m_parts[0].literal;
    QString out;
    for (const Part& p : m_parts) {
        if (!p.isExpr) {
            out += p.literal;
            continue;
        }
        const QVariant v = expr::evaluate(p.node, ctx);
        // Display options touch expressions and leave literals alone; a null or empty one means
        // the default forms. The Date name then prints day and month with two digits, where
        // format() does not pad them.
        if (display && (!display->format.isEmpty() || display->hideZeros))
            out += expr::formatDisplay(v, *display);
        else if (p.node.kind == ExprNode::Date)
            out += v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        else
            out += expr::format(v);
    }
    return out;
}

// Names come as written and may repeat; sumKey() brings them to the form the totals are looked up
// by.
std::vector<std::pair<QString, QString>> CompiledText::sums() const {
    std::vector<std::pair<QString, QString>> out;
    for (const Part& p : m_parts)
        if (p.isExpr && p.node.kind == ExprNode::Sum) out.emplace_back(p.node.name, p.node.field);
    return out;
}

}  // namespace report
