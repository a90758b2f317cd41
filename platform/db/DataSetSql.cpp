// Select texts taken apart at their top level: the final ORDER BY clause and the
// WHERE of the last part, found outside literals, quoted names, comments and
// parentheses.
#include <vector>

#include "Db.h"

namespace db {

namespace {

// The positions count in the original text, not in the upper-case copy, so callers can cut the
// statement by them and leave the rest as it was typed.
struct Word {
    QString upper;  // the word in upper case
    qsizetype start = 0;
    qsizetype end = 0;  // one past the last character
};

// With "_" and "$" counted in, a name such as MY$ROWS or ORDER_BY stays one word and is not taken
// for a keyword.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The words that stand at the top level of the text (depth 0, outside literals,
// quoted names and comments).
std::vector<Word> topLevelWords(const QString& sql) {
    std::vector<Word> out;
    const qsizetype n = sql.size();
    // Depth is counted even where no word is kept, so the words of a subselect or of OVER (ORDER
    // BY x) are passed over.
    int depth = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    // A doubled quote is a quote inside the text: in 'it''s' the scan steps over
                    // both and ends at the last one.
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With no closing quote j is n here, so i passes the end and the loop stops; the rest
            // counts as literal.
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j + 1;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            // A stray ")" must not take the depth below zero, or the words after it would no
            // longer be at depth 0.
            if (depth > 0) --depth;
            ++i;
            continue;
        }
        if (isWordChar(c) && (i == 0 || !isWordChar(sql.at(i - 1)))) {
            qsizetype j = i;
            while (j < n && isWordChar(sql.at(j))) ++j;
            // A ":NAME" parameter is no keyword.
            const bool param = i > 0 && sql.at(i - 1) == QLatin1Char(':');
            // For "select a from t" the third entry is FROM with start 9 and end 13. Words in
            // parentheses are still read to their end, only not stored.
            if (depth == 0 && !param) out.push_back({sql.mid(i, j - i).toUpper(), i, j});
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

// Index of the "ORDER" of the last top-level ORDER BY, -1 when none.
int lastOrderBy(const std::vector<Word>& w) {
    // The size is cast to int before the subtraction; with fewer than two words k starts negative
    // and the loop does not run, where an unsigned size would wrap round.
    for (int k = int(w.size()) - 2; k >= 0; --k)
        if (w[size_t(k)].upper == QLatin1String("ORDER") && w[size_t(k + 1)].upper == QLatin1String("BY"))
            return k;
    return -1;
}

// A word that ends the clauses a condition or an ORDER BY may stand in.
bool isTailWord(const std::vector<Word>& w, size_t k) {
    const QString& u = w[k].upper;
    if (u == QLatin1String("ROWS") || u == QLatin1String("OFFSET") || u == QLatin1String("FETCH")) return true;
    // FOR and WITH count only together with their second word, so the WITH that opens a common
    // table expression does not end a clause.
    if (u == QLatin1String("FOR") && k + 1 < w.size() && w[k + 1].upper == QLatin1String("UPDATE")) return true;
    if (u == QLatin1String("WITH") && k + 1 < w.size() && w[k + 1].upper == QLatin1String("LOCK")) return true;
    return false;
}

// The end of the text without trailing blanks and a final ";".
qsizetype contentEnd(const QString& sql) {
    qsizetype e = sql.size();
    while (e > 0 && (sql.at(e - 1).isSpace() || sql.at(e - 1) == QLatin1Char(';'))) --e;
    return e;
}

}  // namespace

QString orderByClause(const QString& sql) {
    const std::vector<Word> w = topLevelWords(sql);
    const int k = lastOrderBy(w);
    if (k < 0) return {};
    // The clause starts after BY and runs to the first tail word, or to the end of the content:
    // "order by a, b rows 5" gives "a, b".
    const qsizetype from = w[size_t(k + 1)].end;
    qsizetype to = contentEnd(sql);
    for (size_t j = size_t(k + 2); j < w.size(); ++j)
        if (isTailWord(w, j)) {
            to = w[j].start;
            break;
        }
    return sql.mid(from, std::max<qsizetype>(0, to - from)).trimmed();
}

QString replaceOrderByClause(const QString& sql, const QString& clause) {
    const std::vector<Word> w = topLevelWords(sql);
    const QString c = clause.trimmed();
    const int k = lastOrderBy(w);
    if (k >= 0) {
        const qsizetype from = w[size_t(k)].start;
        qsizetype to = contentEnd(sql);
        bool tail = false;
        for (size_t j = size_t(k + 2); j < w.size(); ++j)
            if (isTailWord(w, j)) {
                to = w[j].start;
                tail = true;
                break;
            }
        if (c.isEmpty()) {
            qsizetype s = from;
            while (s > 0 && sql.at(s - 1).isSpace()) --s;
            // Without a tail word, to stands before the final blanks and ";", so these survive:
            // "select a from t order by a;" becomes "select a from t;".
            return sql.left(s) + (tail ? QStringLiteral("\r\n") : QString()) + sql.mid(to);
        }
        // The blanks before the tail word went with the old clause, so a line break parts the two
        // again: "order by a rows 5" with "b" gives "ORDER BY b", then "rows 5" on its own line.
        return sql.left(from) + QStringLiteral("ORDER BY ") + c + (tail ? QStringLiteral("\r\n") : QString()) +
               sql.mid(to);
    }
    if (c.isEmpty()) return sql;
    // No ORDER BY yet: before ROWS / FOR UPDATE / WITH LOCK, else at the end.
    qsizetype at = contentEnd(sql);
    bool tail = false;
    for (size_t j = 0; j < w.size(); ++j)
        if (isTailWord(w, j)) {
            at = w[j].start;
            tail = true;
            break;
        }
    qsizetype s = at;
    while (s > 0 && sql.at(s - 1).isSpace()) --s;
    // The line break before ORDER BY also ends a "--" comment that closes the text; on the same
    // line the clause would become part of that comment.
    return sql.left(s) + QStringLiteral("\r\nORDER BY ") + c + (tail ? QStringLiteral("\r\n") : QString()) +
           sql.mid(at);
}

QString addWhereCondition(const QString& sql, const QString& condition) {
    const QString cond = condition.trimmed();
    if (cond.isEmpty()) return sql;
    const std::vector<Word> w = topLevelWords(sql);
    // The last part of a UNION.
    size_t partStart = 0;
    // Each UNION moves the start on, so the last one wins; the parts before it do not get the
    // condition.
    for (size_t k = 0; k < w.size(); ++k)
        if (w[k].upper == QLatin1String("UNION")) partStart = k + 1;
    // An index equal to w.size() means "not found", for from as for where and stop below.
    size_t from = w.size();
    for (size_t k = partStart; k < w.size(); ++k)
        if (w[k].upper == QLatin1String("FROM")) {
            from = k;
            break;
        }
    auto endsClause = [&](size_t k) {
        const QString& u = w[k].upper;
        if (u == QLatin1String("GROUP") || u == QLatin1String("HAVING") || u == QLatin1String("PLAN") ||
            u == QLatin1String("WINDOW") || u == QLatin1String("UNION"))
            return true;
        // ORDER alone ends nothing; it needs BY right after it, as in lastOrderBy.
        if (u == QLatin1String("ORDER") && k + 1 < w.size() && w[k + 1].upper == QLatin1String("BY")) return true;
        return isTailWord(w, k);
    };
    size_t where = w.size(), stop = w.size();
    for (size_t k = from == w.size() ? partStart : from + 1; k < w.size(); ++k) {
        // Only the first WHERE after FROM is taken, and the search goes on from it to find where
        // its condition ends.
        if (w[k].upper == QLatin1String("WHERE") && where == w.size()) {
            where = k;
            continue;
        }
        if (endsClause(k)) {
            stop = k;
            break;
        }
    }
    const qsizetype stopPos = stop < w.size() ? w[stop].start : contentEnd(sql);
    if (where < w.size()) {
        const qsizetype condStart = w[where].end;
        const QString existing = sql.mid(condStart, stopPos - condStart).trimmed();
        // Both sides get parentheses because AND binds tighter than OR: "a = 1 or b = 2" with "c =
        // 3" becomes "(a = 1 or b = 2) AND (c = 3)". The line break before the first ")" keeps it
        // out of a "--" comment that may end the old condition.
        return sql.left(condStart) + QStringLiteral(" (") + existing + QStringLiteral("\r\n) AND (") + cond +
               QStringLiteral(")") + (stop < w.size() ? QStringLiteral("\r\n") : QString()) + sql.mid(stopPos);
    }
    qsizetype s = stopPos;
    while (s > 0 && sql.at(s - 1).isSpace()) --s;
    // "select a from t order by a" with "c = 3" gets the WHERE on a line of its own between "t"
    // and "order by a".
    return sql.left(s) + QStringLiteral("\r\nWHERE (") + cond + QStringLiteral(")") +
           (stop < w.size() ? QStringLiteral("\r\n") : QString()) + sql.mid(stopPos);
}

}  // namespace db
