// Named parameters of a statement's text (Db.h: parseParams): each ":NAME" outside
// literals, quoted identifiers and comments made a "?".
#include <algorithm>

#include "Db.h"

namespace db {

ParsedSql parseParams(const QString& sql) {
    // The text is kept as it is but for the parameters' names, each made a "?": the runs
    // between them are copied whole (a text without parameters is shared, not copied).
    ParsedSql out;
    // No colon, no parameter (whatever quotes and comments hold).
    if (!sql.contains(QLatin1Char(':'))) {
        out.sql = sql;
        return out;
    }
    const qsizetype n = sql.size();
    qsizetype copied = 0;  // the text before this is in out.sql
    auto isNameStart = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    auto isNamePart = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // Alternate string literal q'<...>' (any delimiter; brackets close with their pair).
        if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n &&
            sql.at(i + 1) == QLatin1Char('\'') && (i == 0 || !isNamePart(sql.at(i - 1)))) {
            const QChar open = sql.at(i + 2);
            QChar close = open;
            if (open == QLatin1Char('('))
                close = QLatin1Char(')');
            else if (open == QLatin1Char('['))
                close = QLatin1Char(']');
            else if (open == QLatin1Char('{'))
                close = QLatin1Char('}');
            else if (open == QLatin1Char('<'))
                close = QLatin1Char('>');
            qsizetype j = i + 3;
            while (j + 1 < n && !(sql.at(j) == close && sql.at(j + 1) == QLatin1Char('\''))) ++j;
            j = std::min(n, j + 2);
            i = j;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Literal or quoted identifier; a doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            i = j;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            j = j < 0 ? n : j + 1;
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            i = j;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql.at(i + 1))) {
            qsizetype j = i + 1;
            while (j < n && isNamePart(sql.at(j))) ++j;
            out.names.append(sql.mid(i + 1, j - i - 1).toUpper());
            if (copied == 0) out.sql.reserve(n);
            out.sql += QStringView(sql).mid(copied, i - copied);
            out.sql += QLatin1Char('?');
            copied = i = j;
            continue;
        }
        ++i;
    }
    if (copied == 0)
        out.sql = sql;
    else
        out.sql += QStringView(sql).mid(copied);
    return out;
}

}  // namespace db
