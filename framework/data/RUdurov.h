// RUdurov: database maintenance routines: the kind of a database, the switch from
// a yearly archive database to its main database, and the readiness test.
#pragma once

#include <QString>

#include "Db.h"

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

// The same rule for a database's connection string (a path, or "server:path") before
// any database exists: the kind 0 to 6 as above, 0 for a blank name or one that cannot
// be split. A tool that creates a database for the programs asks it, so that it makes
// no database the programs would not recognise.
int DA_GetDbTypDleNazvu(const QString& pNazev);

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

// === Names, backup, structure check and reindexing ===========================

// The short network name of this computer (at most 15 characters).
QString DA_GetComputerName();
// The name of the account this program runs under (at most 256 characters).
QString DA_GetUserName();

// The backup folder chosen by the user: the text setting "CESTA" of section
// "ZALOHOVANI" in TLM$PARAMS (current user and program code of TGeh), read on the
// main database; empty when it cannot be read.
QString DA_GetBackupDir(db::Database* pDb);

// The backup file DA_DbZaloha writes when the caller names none: the backup folder
// setting (local databases only) + the file name, or the database path without its
// last four characters, then pStamp ("_yyyymmdd_hhnn" of the current time when
// empty), "." and the backup extension (idb: ibk, fdb: fbk, gdb: gbk, else bk). The
// path is the one of the connection string (without the server): the server writes it.
QString DA_GetBackupFileName(db::Database* pDb, const QString& pStamp = QString());

// Backs the database up with the backup window (fIBback). pFile empty: the name of
// DA_GetBackupFileName. pSilentMode: a TSilentMode value; 0-2 show the window
// modally, 3 and 4 show it disabled and press its backup button, 5 runs the backup
// without the window. pTrial: check the backup by a trial restore. pLibrary: the
// client library name (kept for callers). Result: 1 done, 0 cancelled, -1 failed.
// Modes 3 to 5 answer 1 only when the backup (and the check, when asked) succeeded.
int DA_DbZaloha(db::Database* pDb, const QString& pFile, int pSilentMode, bool pTrial,
                const QString& pLibrary, const db::BackupOptions& pOptions);

// The server's restore progress text in Czech ("restoring table" -> "obnova
// tabulky" ...), letter case ignored.
QString DA_TranslateGbakText(const QString& pText);

// The number of attachments to the database (real users, the own one included) and
// their user names as comma text. Opens a closed database for the count and closes
// it again; a connection failure gives 0 (with the warning box unless pSilent).
int DA_GetAttachmentCount(db::Database* pDb, QString& pUserNames, bool pSilent);

// Drops the temporary tables and/or views ("TMP$..."), repeating passes while
// dependencies resolve. Needs at most one attachment; reconnects the database first.
// True when it ran (objects that cannot be dropped stay).
bool DA_DropTmpObjects(db::Database* pDb, bool pTables, bool pViews);

// Runs the procedure P_GENERATORS_REPAIR when the database has it (after removing the
// rows of TLM$GENERATORS of vanished tables when it fails with "table unknown").
void DA_GeneratorsRepair(db::Database* pDb);

// Rebuilds the database by a backup ("<path>.gbk" beside it) and two restores (a trial
// into "dbreidx.<ext>", then over the database), with the wait window. Refused with
// more than one attachment. True when it succeeded.
bool DA_Reindex(db::Database* pDb, bool pSilent, int pPageSize, const QString& pWaitText,
                const QString& pLibrary);

// The Firebird version the running server is (pServerVer, e.g. "3.0") and the one
// that created the database structure (pOdsVer by the ODS, empty when unknown).
bool DA_GetOdsVersions(db::Database* pDb, QString& pServerVer, QString& pOdsVer);
// The Firebird version of an on-disk structure "major.minor" ("12.0" -> "3.0"); empty
// for an unknown one.
QString DA_OdsToFirebirdVersion(const QString& pOds);
// The Firebird version in the server's version text: the three characters from the
// fifth ("WI-V3.0..." -> "3.0"), "0.9" when there are none.
QString DA_ServerVersionFromText(const QString& pVersionText);

// True when the database structure belongs to the running server; otherwise offers
// (or, with pSilent, does) the reindex and answers its result.
bool DA_CheckOds(db::Database* pDb, bool pSilent);

// The Firebird server of this computer: its service unit runs, its process runs,
// either of them.
bool DA_FirebirdServiceRunning();
bool DA_FirebirdProcessRunning();
bool DA_FirebirdRunning();
// True (after the error box) when no Firebird server runs on this computer. A local
// database (pDbName without a server part) opens through the embedded engine and needs
// no server: then false without any test.
bool DA_CheckFirebirdRunning(const QString& pDbName = QString());

}  // namespace RUdurov
