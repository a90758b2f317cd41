/*
 * Cuts a SQL script into statements in one forward scan, then executes them one after another in a
 * caller's transaction. splitScript() copies quoted text and comments into the current statement
 * as whole pieces, so a terminator inside them does not end it. Script::run() works on the
 * finished list, so the whole text is split before the first statement runs. It handles the client
 * commands itself, sends the rest through one Query and, when it returns, leaves the transaction
 * active for the caller to end.
 */
#include "Script.h"

#include <QRegularExpression>

#include "Db.h"

namespace db {

QList<ScriptStatement> splitScript(const QString& script) {
    QList<ScriptStatement> out;
    QString term = QStringLiteral(";");
    QString current;
    int line = 1;
    int startLine = -1;
    const qsizetype n = script.size();
    // Ends the current statement. A SET TERM command changes the terminator instead of being
    // stored: "SET TERM ^ ;" arrives here as "SET TERM ^" and makes term "^".
    auto flush = [&] {
        const QString s = current.trimmed();
        current.clear();
        const int at = startLine < 0 ? line : startLine;
        startLine = -1;
        if (s.isEmpty()) return;
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(s);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out.append({s, at});
    };
    auto append = [&](QStringView part) {
        for (QChar c : part) {
            if (startLine < 0 && !c.isSpace()) startLine = line;
            if (c == QLatin1Char('\n')) ++line;
        }
        current += part;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = script.at(i);
        qsizetype j = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            while (j < n) {
                if (script.at(j) == c) {
                    // A doubled quote stays inside the literal: in 'a''b' the scan jumps from
                    // index 2 to 4 and ends with j at 6, past the last quote.
                    if (j + 1 < n && script.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
        } else if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            j = script.indexOf(QLatin1Char('\n'), i);
            j = j < 0 ? n : j;
        } else if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            j = script.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
        } else if (QStringView(script).mid(i).startsWith(term)) {
            flush();
            // The terminator is stepped over, not stored. It is never empty, since SET TERM needs
            // a non-blank word, so the scan moves forward.
            i += term.size();
            continue;
        }
        append(QStringView(script).mid(i, j - i));
        i = j;
    }
    flush();
    return out;
}

void Script::run(Transaction& transaction, const QString& script) {
    static const QRegularExpression skipped(QStringLiteral("^SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commit(QStringLiteral("^(COMMIT|ROLLBACK)(\\s+WORK)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Left open: the caller ends the script's transaction.
    if (!transaction.active()) transaction.start();
    Query q(&transaction);
    q.setParamCheck(false);
    for (const ScriptStatement& st : splitScript(script)) {
        // Runs ahead of the checks below, so the callback also sees SET NAMES, COMMIT and the
        // like.
        if (beforeStatement) beforeStatement(st);
        // Comments in front of a statement do not count for the client commands.
        QString head = st.sql;
        static const QRegularExpression leadingComments(QStringLiteral("^(\\s*(--[^\\n]*\\n|/\\*.*?\\*/))*\\s*"),
                                                        QRegularExpression::DotMatchesEverythingOption);
        head.remove(leadingComments);
        if (skipped.match(head).hasMatch()) continue;
        const auto m = commit.match(head);
        if (m.hasMatch()) {
            if (m.captured(1).compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0)
                transaction.commit();
            else
                transaction.rollback();
            // Statements after a COMMIT or ROLLBACK need an active transaction again, and so does
            // the caller at the end.
            transaction.start();
            continue;
        }
        try {
            q.close();
            q.setSql(st.sql);
            q.execQuery();
            q.close();
        } catch (const std::exception& e) {
            if (stopOnError) throw;
            if (onError) onError(st, e);
            // Left open: the caller ends the script's transaction.
            if (!transaction.active()) transaction.start();
        }
    }
}

}  // namespace db
