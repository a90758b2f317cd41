// Script: runs a Firebird SQL script of the kind isql reads, statement by statement.
//
// Statements end at the terminator (";" unless "SET TERM" changes it) outside
// literals, quoted identifiers and comments. "SET SQL DIALECT", "SET NAMES" and
// "SET AUTODDL" are client commands and skipped; "COMMIT [WORK]" and "ROLLBACK
// [WORK]" end the script's transaction and start a new one. The first failing
// statement ends the run with its error unless stopOnError is off.
#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace db {

class Transaction;

struct ScriptStatement {
    QString sql;  // without its terminator
    int line = 1;  // the line (from 1) where it starts
};

// The statements of a script (SET TERM lines consumed, empty statements dropped).
QList<ScriptStatement> splitScript(const QString& script);

class Script {
  public:
    // Called before each statement runs.
    std::function<void(const ScriptStatement&)> beforeStatement;
    // With stopOnError false a failing statement goes to onError (when set) and the
    // run goes on with the next one.
    bool stopOnError = true;
    std::function<void(const ScriptStatement&, const std::exception&)> onError;

    // Runs the script in the transaction (started when inactive); the transaction is
    // left active after the last statement.
    void run(Transaction& transaction, const QString& script);
};

}  // namespace db
