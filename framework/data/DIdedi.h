// DIdedi: one-call SQL helpers on any database object, the owned query they rest
// on, the save and delete steps of editing forms, tests on the system tables and
// the generator of a table's standard statements.
//
// Values always go into statements as parameters (":NAME" in the text, the value
// in the parameter map); only identifiers are written into statement texts.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <type_traits>

class QObject;

#include "Db.h"

class QComboBox;

namespace DIdedi {

// Parameter values of a statement by parameter name (without ":").
using TDASqlParams = QVariantMap;

// Identifiers of the items of a combo box filled by DA_SqlFillComboBoxAndIds.
using TDynamicArrayInt64 = QList<qint64>;

// One statement run on whatever database object the caller holds (a database, a
// query or a data set). The statement runs in the constructor; its transaction is
// started when it is inactive and committed by Free() (or the destructor) only
// when this object started it.
class TDASqlQry {
  public:
    // The statement object for a database object: with a transaction given, a new
    // query on it; a database: a new query on its default transaction; a query:
    // that very query; a data set: a new query on its transaction. Anything else
    // raises "Neočekávaný databázový objekt". A new query belongs to the caller.
    static db::Query* GetQuery(db::DbObject* pDbObject, db::Transaction* pTransaction);

    // Runs pSql at once. A caller's own query is closed first and loses its SQL
    // text. When the statement fails, the object cleans up (close, commit of a
    // transaction it started, release of its query) and the error reaches the
    // caller unchanged.
    TDASqlQry(db::DbObject* pDbObject, const QString& pSql, db::Transaction* pTransaction = nullptr,
              const TDASqlParams& pParams = {});
    ~TDASqlQry();  // Free() when not done yet; errors of that late commit are lost
    TDASqlQry(const TDASqlQry&) = delete;
    TDASqlQry& operator=(const TDASqlQry&) = delete;

    // Closes the statement, commits its transaction (hard commit) when this object
    // started it, and releases a query it created. A failing commit rolls that
    // transaction back, then raises.
    void Free();

    bool fvActiveTransaction = false;  // the transaction was already active at the start
    bool fvObjectIsQuery = false;      // fvQry is the caller's own query
    db::Query* fvQry = nullptr;        // the statement in use

  private:
    void cleanUp();
    bool m_freed = false;
};

// The text of a column of the current row as the framework shows values: dates,
// times and numbers in the system's format, NULL and no row as an empty text.
QString DA_FieldText(const db::Query& pQry, int pIndex);

// --- The helper family: one statement, one call ------------------------------

// Affected rows (SELECT: rows fetched, i.e. 1 or 0); 1 when the count can't be read.
qint64 DA_SqlExec(const QString& pSql, db::DbObject* pDbObject, const TDASqlParams& pParams = {});
// True when the statement affected or returned at least one row.
bool DA_SqlExists(const QString& pSql, db::DbObject* pDbObject, const TDASqlParams& pParams = {});
// First column of the first row; the default for NULL or no row.
QString DA_SqlGetString(const QString& pSql, db::DbObject* pDbObject, const QString& pDefault = QString(),
                        db::Transaction* pTransaction = nullptr, const TDASqlParams& pParams = {});
// First column as a 64-bit integer; the default for NULL or no row; a text that is
// not an integer raises DAerror::EConvertError.
qint64 DA_SqlGetInt64(const QString& pSql, db::DbObject* pDbObject, db::Transaction* pTransaction = nullptr,
                      qint64 pDefault = 0, const TDASqlParams& pParams = {});
// First column as date and time; the default for NULL or no row.
QDateTime DA_SqlGetDateTime(const QString& pSql, db::DbObject* pDbObject,
                            db::Transaction* pTransaction = nullptr, const QDateTime& pDefault = QDateTime(),
                            const TDASqlParams& pParams = {});

// Up to eight columns of the first row: every output is emptied first, output i
// gets the text of column i when the statement has that many columns.
void DA_SqlGetValuesN(const QString& pSql, db::DbObject* pDbObject, const TDASqlParams& pParams,
                      QList<QString*> pOutputs);
// DA_SqlGetValues(sql, object, v1, v2 [, ... v8]) and, with parameters,
// DA_SqlGetValues(sql, object, params, v1, v2 [, ... v8]).
template <class... S>
requires(sizeof...(S) >= 2 && sizeof...(S) <= 8 &&
         (std::is_same_v<S, QString> && ...)) void DA_SqlGetValues(const QString& pSql,
                                                                   db::DbObject* pDbObject, S&... pValues) {
    DA_SqlGetValuesN(pSql, pDbObject, TDASqlParams(), QList<QString*>{&pValues...});
}
template <class... S>
requires(sizeof...(S) >= 2 && sizeof...(S) <= 8 && (std::is_same_v<S, QString> && ...)) void DA_SqlGetValues(
    const QString& pSql, db::DbObject* pDbObject, const TDASqlParams& pParams, S&... pValues) {
    DA_SqlGetValuesN(pSql, pDbObject, pParams, QList<QString*>{&pValues...});
}

// The trimmed first column of every row into the list (cleared first unless
// appending); true when at least one row came. No list: false, nothing runs.
bool DA_SqlFillStrings(const QString& pSql, db::DbObject* pDbObject, QStringList& pList, bool pAppend = false,
                       const TDASqlParams& pParams = {});
bool DA_SqlFillStrings(const QString& pSql, db::DbObject* pDbObject, QStringList* pList, bool pAppend = false,
                       const TDASqlParams& pParams = {});
// The combo's items become the first column of the rows; item 0 is selected; true
// when the combo has items.
bool DA_SqlFillComboBox(const QString& pSql, db::DbObject* pDbObject, QComboBox* pCombo,
                        const TDASqlParams& pParams = {});
// Items from the first column, the list from the second; the number of rows.
int DA_SqlFillComboBoxAndStrings(const QString& pSql, db::DbObject* pDbObject, QComboBox* pCombo,
                                 QStringList& pList, const TDASqlParams& pParams = {});
// Items from the first column, identifiers (64-bit) from the second, one per item.
void DA_SqlFillComboBoxAndIds(const QString& pSql, db::DbObject* pDbObject, QComboBox* pCombo,
                              TDynamicArrayInt64& pIds, const TDASqlParams& pParams = {});

// --- Save and delete steps of editing forms ---------------------------------

// Moves the focus to the control of a data set's field. The component set
// installs it; without it the required-field check only raises.
using TDAFocusFieldHandler = std::function<void(db::DataSet& pDataSet, int pFieldIndex)>;
extern TDAFocusFieldHandler DA_FocusFieldHandler;

// The first required, writable, non-calculated field that is NULL gets the focus
// and DAerror::EDatabaseError "Údaj '%s' musí být vyplněn!" (its display name) is
// raised.
void DA_CheckRequiredFields(db::DataSet& pDataSet);
// Required-field check, post, commit retaining; true. Any error is shown in the
// warning box and the action ends with DAerror::EAbort.
bool DA_PostDataSet(db::DataSet& pDataSet);
// Deletes the current record after the question (empty: "Opravdu si přejete smazat
// vybraný záznam?", "-": no question); false for a closed or empty data set or an
// answer other than Yes. With pCommit the transaction is committed retaining. An
// error is shown in the warning box and the action ends with DAerror::EAbort.
bool DA_DeleteRecord(db::DataSet& pDataSet, const QString& pQuestion, bool pCommit);

// --- Tests on the system tables ---------------------------------------------

bool DA_TableExists(db::Database* pDb, const QString& pTable);
bool DA_FieldExists(db::Database* pDb, const QString& pTable, const QString& pField);
int DA_GetFieldLength(db::Database* pDb, const QString& pTable, const QString& pField);
bool DA_DbMaGeneratory(db::Database* pDb, bool pSubjekt, bool pGenOdpevi, bool pGenSpis, bool pGenZmena);
bool DA_DbMaIdSubTlm(db::Database* pDb);

// --- Names and statement generation -----------------------------------------

// At most 31 characters, then made safe as a file name (blanks to "_", no
// diacritics).
QString DA_TextToDbObjectName(const QString& pText);
// Key columns "A,B" and key condition "(A=:A) AND (B=:B)" of the table's primary
// key; false without one.
bool DA_GetPrimaryKey(db::Database* pDb, const QString& pTable, QString& pKeyFields, QString& pKeyWhere);
// The five standard statements of a table (select, key select, insert, update,
// delete); false for an empty name or an unusable database. Table and column
// names must be plain identifiers; another name raises db::FbError.
bool DA_BuildTableSql(db::Database* pDb, const QString& pTable, QString& pSelect, QString& pKeySelect,
                      QString& pInsert, QString& pUpdate, QString& pDelete, bool pOrderByKey = false);

// --- SQL script runner ---------------------------------------------------------------

// The handler of a statement that failed twice: the sender is the application object.
using TDAScriptErrorHandler = std::function<void(QObject* pSender, const std::exception& pError)>;

// Runs a Firebird SQL script file of the kind isql runs, statement by statement, on
// pDb, with the shared wait window showing the progress. Lines are collected into a
// statement until one holds the terminator (outside literals and comments); SET TERM
// changes the terminator ("^" is removed from the statement, ";" stays at its end);
// lines containing COMMIT commit, CONNECT / RECONNECT lines close the database, the
// client-only SET commands and lines with "/*" are dropped. Every statement is
// committed on its own, with one reconnect and retry; a statement that fails twice
// goes to pOnError (when given) and stops the run only with pStopOnError. The file is
// read as UTF-8 when it carries a byte order mark or is valid UTF-8 with non-ASCII
// text, else as Windows-1250. An empty name does nothing; a missing file is a
// warning box; a file that cannot be read raises DAerror::EInOutError.
void DA_RunSqlScript(db::Database* pDb, const QString& pFileName, bool pStopOnError,
                     const TDAScriptErrorHandler& pOnError = nullptr);
// The text form: the script pText under the same line rules, every statement in pTr
// (started when it is not), nothing committed and no reconnect, COMMIT and CONNECT
// lines dropped, no wait window. The first failing statement stops the run: false, its
// cause in pError. The caller commits or rolls back pTr.
bool DA_RunSqlScriptText(db::Database* pDb, db::Transaction* pTr, const QString& pText,
                         QString* pError = nullptr);

}  // namespace DIdedi

// === File database and stored files ==========================================
// Stored files (attachments) live in table SOUBOR of the file database beside the
// product database, one row per file, with an edit lock in the row. The file
// database is created from the built-in script (resource STRUKTURA/DBFILE).
// Connections always take user and password as connection parameters.

#include <QVariantList>

namespace DIdedi {

// True when the file database exists (a connection opens) or was created.
bool DA_CreateDbFile(const QString& pDbName, const QString& pUser, const QString& pPassword, int pPageSize = 8192);
bool DA_DbCanConnect(const QString& pDbName, const QString& pUser, const QString& pPassword);
// Writes the program's resource ":/<type>/<name>" into the temporary folder under
// pFileName; the path, or empty when it was not written.
QString DA_ResourceToTempFile(const QString& pFileName, const QString& pResName, const QString& pResType);

// Progress of a database creation, in percent.
using TVytvorDbOnProgress = std::function<void(quint16 pPercentDone)>;

// Creates a database from a script file, reporting progress by the script's lines.
class TVytvorDbClass {
  public:
    explicit TVytvorDbClass(TVytvorDbOnProgress pOnProgress = nullptr);
    // pDb gives user name, password and the further connection parameters. True
    // when the database exists or was created; an error is shown (raised when
    // pSilent) and gives false.
    bool VytvorDB(const QString& pDbName, db::Database* pDb, const QString& pSqlFile, int pPageSize,
                  bool pSilent);

  private:
    void progressStep(int pLine, int pLineCount);
    TVytvorDbOnProgress FOnProgress;
    quint16 FLastPercent = 0;
};

bool DA_CreateDbFromScript(const QString& pDbName, db::Database* pDb, const QString& pSqlFile, int pPageSize,
                           bool pSilent, TVytvorDbOnProgress pOnProgress = nullptr);

// Stores a disc file (empty name: asked for in an open dialog); the new row's
// identifier, 0 when nothing was stored.
qint64 DA_SaveFileToDb(db::Database* pDbFile, db::Database* pDbMain, const QString& pUser,
                       const QString& pFileName = QString(), const QString& pInitialDir = QString(),
                       const QString& pFilter = QString(), bool pCommit = true);
// A new identifier of a stored file, above every ID_SOUBOR the product database
// still refers to.
qint64 DA_GetNewSouId(db::Database* pDbFile, db::Database* pDbMain);

// Shows a stored file with the desktop's program; its copy lies in a private work
// folder removed when the program ends.
bool DA_ViewFileFromDb(db::Database* pDbFile, qint64 pId);
// Edits a stored file under its lock: the copy is opened with the desktop's
// program, the user tells when the editing is finished, a changed copy is written
// back; the lock is released and the copy removed afterwards.
bool DA_EditFileFromDb(db::Database* pDbFile, const QString& pUser, qint64 pId);
bool DA_OpenFileFromDb(db::Database* pDbFile, bool pEdit, const QString& pUser, qint64 pId);
bool DA_UpdateFileInDb(db::Database* pDbFile, const QString& pUser, const QString& pFileName, qint64 pId);
bool DA_LockFileInDb(db::Database* pDbFile, const QString& pUser, bool pLock, qint64 pId);
bool DA_DeleteFileFromDb(db::Database* pDbFile, const QString& pUser, qint64 pId);
// Writes a stored file into pDir; an empty pFileName becomes the stored name (a
// plain file name, never a path) and is given back.
bool DA_ExportFileFromDb(db::Database* pDbFile, const QString& pDir, QString& pFileName, qint64 pId,
                         bool pOverwrite, bool pSilent);
// Waits (10 ms steps) until the file can be opened for writing and locked
// exclusively, at most pSeconds whole seconds.
void DA_WaitForFileRelease(const QString& pFileName, int pSeconds);

// Runs the UPDATE with the values as its parameters in order, and the INSERT with
// them when no row was affected.
void DA_ExecUpdateOrInsert(db::Query* pQry, const QString& pInsert, const QString& pUpdate,
                           const QVariantList& pValues);
// ALTER TRIGGER ... ACTIVE / INACTIVE; false for a closed connection.
bool DA_SetTriggerActive(db::Database* pDb, const QString& pTrigger, bool pActive);

// The question shown while a stored file is edited: OK writes the changes back.
QString DA_EditFinishedQuestion(const QString& pFileName);

}  // namespace DIdedi
