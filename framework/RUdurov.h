// RUdurov: database maintenance routines: the kind of a database, the switch from
// a yearly archive database to its main database, and the readiness test.
#pragma once

#include <QString>

namespace db {
class Database;
}

namespace RUdurov {

// Kinds of the maker's databases, recognised from the file name.
enum TDbTyp {
    dbtNeznamy = 0,  // unknown
    dbtTlm = 1,      // "dbtlm": the framework's main database
    dbtVazivir = 2,  // "vazivir": the shared user database
    dbtIsoh = 3,     // "dbisoh"
    dbtTlmSk = 4,    // no file name gives it
    dbtInform = 5,   // "inform"
    dbtPdIsoh = 6,   // "pdisoh"
};

// The kind of the database (0 to 6) by its file name (up to the first dot, lower
// case): "dbtlm" 1, "vazivir" 2, "dbisoh" 3, "pdisoh" 6, "inform" 5, else 0. No
// database, a blank connection string or one that cannot be split: 0. Kind 0 with
// pWarn: the warning box "Neznámý typ databáze! ...".
int DA_GetDbTyp(db::Database* pDb, bool pWarn);

// The database to read parameters from: for a yearly archive database a new
// connection to its main database (same user and password, dialect 3, the
// archive's character set), with pCreated true; otherwise pDb itself. The result
// is opened and its default transaction started; errors are swallowed (check with
// DA_DbReady). A created connection is released with DA_FreeMainDb.
// pAsPObject is kept for callers; the data layer has one kind of database object.
db::Database* DA_GetMainDb(bool& pCreated, db::Database* pDb, bool pAsPObject);

// Commits retaining an active default transaction, closes the connection (errors
// ignored), frees the database object and clears the reference.
void DA_FreeMainDb(db::Database*& pDb);

// The database exists, has a default transaction, is connected and that
// transaction is active.
bool DA_DbReady(db::Database* pDb);

}  // namespace RUdurov
