// DIdedi: the framework's SQL script runner.
#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

#include "DAScriptText.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "RIdiro.h"

namespace DIdedi {

namespace {

// Cuts an SQL script into statements line by line and runs them on a database. DA_RunSqlScript and
// DA_RunSqlScriptText read the lines, pass the non-blank ones to HandleLine and stop once
// ErrorMark() is set. HandleLine acts on control lines at once and gathers the rest in fvBuffer
// until the terminator appears, then hands the statement to Exec. fvOneTr chooses the mode: null
// means a commit after each statement with one reconnect and retry, a transaction means that the
// statements run in it and the caller ends it.
class TScriptRun {
  public:
    TScriptRun(db::Database* pDb, bool pStopOnError, const TDAScriptErrorHandler& pOnError)
        : fvDb(pDb), fvStopOnError(pStopOnError), fvOnError(pOnError) {
        fvQry = std::make_unique<db::Query>(fvDb->defaultTransaction());
    }
    // Every statement in pTr, nothing committed, no reconnect; the first failure stops
    // the run and is kept in ErrorText().
    TScriptRun(db::Database* pDb, db::Transaction* pTr) : fvDb(pDb), fvStopOnError(true), fvOneTr(pTr) {
        fvQry = std::make_unique<db::Query>(pTr);
    }
    ~TScriptRun() {
        try {
            fvQry->close();
        } catch (...) {
            // A destructor raises nothing.
        }
    }

    bool ErrorMark() const { return fvErrorMark; }
    QString ErrorText() const { return fvErrorText; }

    // What remains in the buffer when the text ends without a terminator.
    void Finish() {
        // Only the one-transaction form runs a rest without terminator, and only while no
        // statement has failed.
        if (fvOneTr && !fvErrorMark && !fvBuffer.trimmed().isEmpty()) {
            QString statement = fvBuffer;
            if (fvTerm == QLatin1String("^")) statement = removeCaretsOutsideLiterals(statement);
            Exec(statement.trimmed());
        }
        clear();
    }

    void HandleLine(const QString& pLine) {
        // Keywords are sought in an upper-case copy; the buffer receives pLine itself, so literals
        // and quoted names keep their case.
        const QString u = pLine.toUpper();
        if (u.contains(QLatin1String("/*"))) return;  // a comment line
        if (u.contains(QLatin1String("SET NAMES")) || u.contains(QLatin1String("SET SQL DIALECT")) ||
            u.contains(QLatin1String("SET AUTODDL"))) {
            clear();
            return;
        }
        if (u.contains(QLatin1String("SET TERM"))) {
            // What is left after removing the command and the current terminator is the new one:
            // with ";" in force "SET TERM ^ ;" leaves "^", and later "SET TERM ; ^" leaves ";".
            QString t = u;
            t.replace(QLatin1String("SET TERM"), QString(), Qt::CaseInsensitive);
            if (!fvTerm.isEmpty()) t.replace(fvTerm, QString(), Qt::CaseInsensitive);
            fvTerm = t.trimmed();
            clear();
            return;
        }
        if (u.contains(QLatin1String("COMMIT"))) {
            if (fvOneTr) {
                clear();  // the caller commits the whole text
                return;
            }
            if (fvDb->connected()) {
                db::Transaction* tr = fvDb->defaultTransaction();
                if (tr->active()) tr->commit();
                // Started again at once, so the statements that follow find an active transaction.
                tr->start();
            }
            clear();
            return;
        }
        // Tested at the start of the line only, so that a trigger header such as "ACTIVE ON
        // CONNECT" stays part of its statement. Exec opens the closed database again before the
        // next statement.
        if (u.left(7) == QLatin1String("CONNECT") || u.left(9) == QLatin1String("RECONNECT")) {
            if (!fvOneTr && fvDb->connected()) fvDb->close();
            clear();
            return;
        }
        // A terminator alone on its line is not added to the buffer: the statement runs as
        // collected, and an empty one is passed over.
        if (pLine.trimmed() == fvTerm) {
            if (!fvBuffer.isEmpty()) Exec(fvBuffer);
            clear();
            return;
        }
        // Joined by a line break, not a blank: a "--" comment would otherwise swallow the line
        // after it.
        fvBuffer = fvBuffer.isEmpty() ? pLine : fvBuffer + QStringLiteral("\r\n") + pLine;
        fvBuffer = fvBuffer.trimmed();
        // The terminator counts outside string literals and comments only.
        DAScriptText::TDAScannedLine scanned;
        fvScanner.Scan(pLine, scanned);
        if (DAScriptText::TDASqlScanner::Find(scanned.Bare, fvTerm) < 0) return;
        QString statement = fvBuffer;
        if (fvTerm == QLatin1String("^")) statement = removeCaretsOutsideLiterals(statement);
        Exec(statement.trimmed());
        clear();
    }

  private:
    // Every "^" of the statement but those inside string literals and comments.
    static QString removeCaretsOutsideLiterals(const QString& pStatement) {
        // Copies the text while tracking whether the position is in a literal, a block comment or
        // a line comment; only a "^" outside all three is left out. "x = 'a^b'; END ^" becomes "x
        // = 'a^b'; END ".
        QString out;
        out.reserve(pStatement.size());
        char16_t quote = 0;
        bool blockComment = false, lineComment = false;
        const qsizetype n = pStatement.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = pStatement.at(i).unicode();
            const char16_t next = i + 1 < n ? pStatement.at(i + 1).unicode() : 0;
            if (quote) {
                if (c == quote) {
                    if (next == quote) {
                        out += pStatement.at(i);  // a doubled quote inside the literal
                        ++i;
                    } else {
                        quote = 0;
                    }
                }
            } else if (blockComment) {
                if (c == u'*' && next == u'/') blockComment = false;
            } else if (lineComment) {
                if (c == u'\n') lineComment = false;
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else if (c == u'/' && next == u'*') {
                blockComment = true;
            } else if (c == u'-' && next == u'-') {
                lineComment = true;
            } else if (c == u'^') {
                continue;
            }
            out += pStatement.at(i);
        }
        return out;
    }

    // Buffer and scanner are reset together: an open literal or comment of a finished or dropped
    // statement must not hide the terminator of the next one.
    void clear() {
        fvBuffer.clear();
        fvScanner.Reset();
    }

    void runOnce(const QString& pStatement) {
        fvQry->close();
        fvQry->setTransaction(fvDb->defaultTransaction());
        // Bodies of procedures and triggers hold ":NAME" variables, which must not be taken for
        // query parameters.
        fvQry->setParamCheck(false);
        fvQry->setSql(pStatement);
        fvQry->execQuery();
        fvDb->defaultTransaction()->commitRetaining();
    }

    void Exec(const QString& pStatement) {
        if (fvOneTr) {
            ExecInOne(pStatement);
            return;
        }
        // Closes the query on each way out of Exec, also when fvOnError raises.
        struct TCloseAtEnd {
            db::Query* q;
            ~TCloseAtEnd() {
                try {
                    q->close();
                } catch (...) {
                    // A destructor raises nothing.
                }
            }
        } closeAtEnd{fvQry.get()};
        try {
            if (!fvDb->connected()) fvDb->open();
            db::Transaction* tr = fvDb->defaultTransaction();
            if (tr->active())
                tr->commitRetaining();
            else
                tr->start();
            QCoreApplication::processEvents();
            runOnce(pStatement);
            return;
        } catch (...) {
            // One reconnect and retry.
            DAlog::DA_LogCaught(DAlog::lcFramework(),
                                QStringLiteral("Příkaz skriptu selhal, následuje nové připojení a opakování"));
        }
        // The second attempt starts from a fresh connection. Only its failure is reported to
        // fvOnError; the first one is just logged.
        try {
            fvQry->close();
            if (fvDb->connected()) fvDb->close();
            fvDb->open();
            // Left open, as before the reconnect: the statement run again commits retaining itself.
            if (!fvDb->defaultTransaction()->active()) fvDb->defaultTransaction()->start();
            runOnce(pStatement);
        } catch (const std::exception& e) {
            if (fvOnError) fvOnError(QCoreApplication::instance(), e);
            // Without fvStopOnError the mark stays unset and the callers' loops go on with the
            // next line.
            if (fvStopOnError) fvErrorMark = true;
        }
    }

    void ExecInOne(const QString& pStatement) {
        try {
            fvQry->close();
            fvQry->setParamCheck(false);
            fvQry->setSql(pStatement);
            fvQry->execQuery();
            fvQry->close();
        } catch (const std::exception& e) {
            try {
                fvQry->close();
            } catch (...) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
            fvErrorMark = true;
            fvErrorText = QString::fromUtf8(e.what());
        }
    }

    db::Database* fvDb;
    bool fvStopOnError;
    // Null in the mode that commits each statement; otherwise the caller's transaction, neither
    // committed nor rolled back here.
    db::Transaction* fvOneTr = nullptr;
    QString fvErrorText;
    TDAScriptErrorHandler fvOnError;
    std::unique_ptr<db::Query> fvQry;
    QString fvTerm = QStringLiteral(";");
    QString fvBuffer;
    DAScriptText::TDASqlScanner fvScanner;
    bool fvErrorMark = false;
};

}  // namespace

bool DA_RunSqlScriptText(db::Database* pDb, db::Transaction* pTr, const QString& pText, QString* pError) {
    if (pError) pError->clear();
    if (!pDb || !pTr) {
        if (pError) *pError = QStringLiteral("Chybí databáze nebo transakce skriptu.");
        return false;
    }
    // Left open: the caller commits the whole text.
    if (!pTr->active()) pTr->start();
    TScriptRun run(pDb, pTr);
    QString text = pText;
    // CRLF is replaced before the lone CR, so that one line end does not become two: "a\r\nb\rc"
    // gives the lines a, b and c.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) run.HandleLine(line);
        if (run.ErrorMark()) break;
    }
    run.Finish();
    if (run.ErrorMark()) {
        if (pError) *pError = run.ErrorText();
        return false;
    }
    return true;
}

void DA_RunSqlScript(db::Database* pDb, const QString& pFileName, bool pStopOnError,
                     const TDAScriptErrorHandler& pOnError) {
    if (pFileName.isEmpty() || !pDb) return;
    if (!QFileInfo::exists(pFileName)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Soubor %1 neexistuje!").arg(pFileName));
        return;
    }
    // Closes the wait window on each return and also when an error is raised below.
    struct TWaitAtEnd {
        ~TWaitAtEnd() { DAwait::DA_WaitClose(); }
    } waitAtEnd;
    const QString text = QStringLiteral("Probíhá zpracování skriptu ...");
    DAwait::DA_WaitShow(text, QString(), 0);

    DAScriptText::TDAScriptFile file(pFileName);
    if (!file.Open())
        throw DAerror::EInOutError(QStringLiteral("Soubor %1 nelze přečíst.\r\n%2").arg(pFileName, file.ErrorString()));
    const int count = std::max(1, file.LineCount());

    TScriptRun run(pDb, pStopOnError, pOnError);
    QString line;
    int read = 0;
    while (file.NextLine(line)) {
        ++read;
        DAwait::DA_WaitShow(text, QString(), quint8(std::min(100, read * 100 / count)));
        if (!line.trimmed().isEmpty()) run.HandleLine(line);
        if (run.ErrorMark()) break;
        if (read % 20 == 0) QCoreApplication::processEvents();
    }
    // NextLine ends the loop at the end of the file and on a read error alike; this tells them
    // apart. Statements run before the error stay committed.
    if (file.Failed())
        throw DAerror::EInOutError(QStringLiteral("Soubor %1 nelze dočíst.\r\n%2").arg(pFileName, file.ErrorString()));
}

}  // namespace DIdedi
