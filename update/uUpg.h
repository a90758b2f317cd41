// uUpg: the update engine of the product database DBvargo.
//
// The engine decides whether the connected database may be updated (the version
// gate), checks its structure, makes sure nobody else uses it, backs it up and then
// brings it one version step at a time to the target version by running the step
// scripts of the folder "sql" beside the program; every statement goes into the
// update log of its script ("dbvargo_upd_<id>.log" in the folder "dbvargo_upg" under
// the temporary folder).
//
// The engine knows the main window only through TUpgHost (status label, progress
// bar, repaint); the window registers itself with Upg_SetHost. Everything runs on the
// user-interface thread; one run at a time.
//
// Stored version of a database: VERSION of section "DATABASE" in DB$PARAM (user
// "DB$PARAM", program code "TLM"). While a step runs it holds the in-progress marker
// "<from>_<to>"; a failed step leaves the marker, which stops every later update until
// someone repairs the row.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "DAScriptText.h"

namespace db {
class Database;
class Query;
class Transaction;
}  // namespace db

namespace uUpg {

// --- Edition constants -----------------------------------------------------------

inline const QString cUpgAppTitle = QStringLiteral("Aktualizace databáze DBvargo");
inline const QString cUpgDbFileName = QStringLiteral("dbvargo.idb");  // shown in the caption
inline const QString cUpgMinVersion = QStringLiteral("1.0.0");
inline const QString cUpgTargetVersion = QStringLiteral("1.0.6");
inline const QString cUpgScriptPrefix = QStringLiteral("dbvargo_upd_");
inline const QString cUpgBackupExt = QStringLiteral("ibk");
inline const QString cUpgClientLibrary = QStringLiteral("gds32.dll");
inline const QString cUpgLogFolder = QStringLiteral("dbvargo_upg");  // under the temporary folder
inline const QString cUpgRegKey = QStringLiteral("DBvargo");         // registry key name
inline const QString cUpgIniSection = QStringLiteral("IBServer");
inline const QString cUpgFirma = QStringLiteral("TOLMARK s.r.o.");

// Minimum program versions written after every step (section "PROGMINVER").
struct TUpgProgMinVer {
    QString KodProgr;
    QString Verze;
};
const QList<TUpgProgMinVer>& Upg_ProgMinVerTable();  // {"VARGO", "1.0.0.4"}

// --- The main window as the engine sees it ---------------------------------------

// Every member has a default that shows nothing, so a host overrides only what it
// has. The main window (TfrmMain) maps them onto labStav, pbMain and itself.
class TUpgHost {
  public:
    virtual ~TUpgHost();
    // labStav := pText, repainted.
    virtual void p_SetStatus(const QString& pText);
    // Whether labStav can be seen (false for a hidden window: its status need not be
    // measured and shortened). True by default.
    virtual bool p_StatusShown() const;
    // Width of labStav in pixels (597 by default).
    virtual int p_StatusWidth() const;
    // Width of pText in the main window's font (the application font by default).
    virtual int p_TextWidth(const QString& pText) const;
    // pbMain: maximum and position.
    virtual void p_SetProgressMax(int pMax);
    virtual void p_SetProgress(int pPosition);
    // Repaints the main window.
    virtual void p_Repaint();
    // Lets the user interface process pending events.
    virtual void p_ProcessMessages();
    // Opens a log file for the user (the desktop's opener; nothing without a display).
    virtual void p_OpenLog(const QString& pLogFile);
    // The statement object the script runner uses (qryUpd of the main window); null:
    // the engine's own.
    virtual db::Query* p_QryUpd();
};

// The host of the engine; null restores the default host (which shows nothing). The
// host must outlive its registration.
void Upg_SetHost(TUpgHost* pHost);
TUpgHost& Upg_Host();

// --- Folders and settings ----------------------------------------------------------

// Folder of the step scripts, with a trailing "/": "sql" beside the executable unless
// set (tests, the demo).
QString Upg_ScriptDir();
void Upg_SetScriptDir(const QString& pDir);  // empty: back to the default
// Update log folder, with a trailing "/": "dbvargo_upg" in the user's private
// temporary folder (RIdiro::DA_GetTempDir) unless set; empty when there is no private
// temporary folder.
QString Upg_LogDir();
void Upg_SetLogDir(const QString& pDir);  // empty: back to the default
// Makes sure the log folder is there and private (RIdiro::DA_EnsurePrivateDir); false
// with the reason in Upg_LogDirError otherwise.
bool Upg_CreateLogDir();
QString Upg_LogDirError();
// Full path of the log of a log identifier: Upg_LogDir() + "dbvargo_upd_<id>.log";
// empty without a log folder.
QString Upg_LogFileName(const QString& pLogId);
// The support telephone number of the contact sentence (a setting of the edition,
// none by default: the sentence then names only the firm).
QString Upg_SupportPhone();
void Upg_SetSupportPhone(const QString& pPhone);
// An unattended run ("-vs"): a failed backup stops the update, and what the engine
// reports beyond the boxes goes to standard error.
void Upg_SetUnattended(bool pUnattended);
bool Upg_Unattended();
// Tells the user pText: a warning box, or in an unattended run with a display a line
// on standard error (without a display the box goes there itself).
void Upg_Report(const QString& pText);

// --- Versions -----------------------------------------------------------------------

// The version number: every "." removed, the rest read as a decimal integer ("1.0.5"
// -> 105). Anything else raises DAerror::EConvertError.
int Upg_VersionToInt(const QString& pVersion);

// --- The version gate and the engine ---------------------------------------------

// The version gate of the main window (TfrmMain::p_Aktualizuj runs it): pVersion is
// the version read at connection time. Checks it (empty, not a number, below the
// minimum, each with its warning), runs Upg_UpgradeDatabase unless the version is the
// target already, reconnects the database, and sets the final status text. True when
// the database is at the target version without error.
bool Upg_Aktualizuj(db::Database* pDb, const QString& pVersion);

// The engine on the main window's database: structure check (silent reindex on a
// foreign ODS), then Upg_RunSteps from pVersion. True when at least one script ran
// and the run ended without error.
bool Upg_UpgradeDatabase(db::Database* pDb, const QString& pVersion);

// The single-user guard, the backup and the step loop on the database and current
// version set by Upg_UpgradeDatabase.
bool Upg_RunSteps();

// Only one attachment, and that of SYSDBA; otherwise the box that says why (with the
// list of attached users, or the window of logged users) and false.
bool Upg_CheckSingleUser(db::Database* pDb);

// Writes VERSION (connecting and starting the default transaction when needed) and
// commits retaining.
void Upg_SetVersion(db::Database* pDb, const QString& pValue);
// Writes the PROGMINVER rows; false when a write raises (the rest are not written).
bool Upg_WriteProgMinVer(db::Database* pDb);

// Engine state of the run.
bool Upg_UpdateError();        // a statement failed without being tolerated
bool Upg_ScriptRan();          // a script run was started in this run
QString Upg_CurrentVersion();  // the version the run has reached
// Why the last run of the gate stopped short of the target version, one Czech sentence
// naming the version reached and what stopped it ("Databáze zůstala na verzi 1.0.4:
// chybí skript aktualizace z verze 1.0.4."); empty when it reached the target or was
// refused before the engine started. A missing step is said even when the run, as the
// gate has it, ended "successfully" after the steps before it.
QString Upg_Shortfall();
// What a run that did not fail tells its user: empty when the database's stored version
// is the target version, else one Czech sentence of why it is not: the run's shortfall
// (Upg_Shortfall), or the stored version against the target when the run named none,
// or that the stored version cannot be read. Read from the database, so that no window,
// box or status line says "úspěšně dokončena" of a database short of the target.
QString Upg_ShortOfTarget(db::Database* pDb);
// The text of a finished run: "Aktualizace databáze byla úspěšně dokončena." when
// Upg_ShortOfTarget is empty, else that sentence.
QString Upg_OutcomeText(db::Database* pDb);
db::Database* Upg_Database();  // the database being updated
void Upg_SetDatabase(db::Database* pDb);

// The backup file of the update: the database path (without the server) without its
// extension (a path without one is kept whole), "_yyyymmdd_hhnn" of the current time,
// ".ibk". An existing file is never reused: "_2", "_3" ... before ".ibk".
QString Upg_BackupFileName(db::Database* pDb);
// The backup file the next run writes instead of Upg_BackupFileName (empty: back to
// it); for a backup folder of the installation's choice and for tests.
void Upg_SetBackupFile(const QString& pFile);
// The newest backup of the update beside the database; empty when there is none.
QString Upg_LatestBackup(db::Database* pDb);
// For an in-progress marker ("1.0.5_1.0.6"): the sentence that the update from the
// one version to the other did not finish and which backup to restore; empty for
// any other version text.
QString Upg_MarkerText(db::Database* pDb, const QString& pVersion);

// --- The script runner ----------------------------------------------------------

// Runs one script of the script folder on the database being updated, inside the log
// frame of pLogId. True when it ran to its end without an untolerated error; after an
// error the log is opened and the warning shown. A file that cannot be read raises.
bool Upg_RunScript(const QString& pFileName, const QString& pLogId);

// Reads and runs one file line by line (nothing for an empty path); stops at the
// first untolerated error. The file is UTF-8 when it starts with a byte order mark or
// is valid UTF-8 holding non-ASCII bytes, else Windows-1250. A statement left without
// its terminator at the end (or an open literal or comment) fails the script.
void Upg_RunFile(db::Database* pDb, const QString& pFilePath, const QString& pLogId);

// The state of one file run and its inner steps (Upg_RunFile drives them; exposed for
// tests).
class TUpgScriptRun {
  public:
    TUpgScriptRun(db::Database* pDb, const QString& pLogId);
    ~TUpgScriptRun();

    // One line of the script: comments ("--", "/* */") are skipped; control
    // statements (COMMIT, SET TERM, SET NAMES / SQL DIALECT / AUTODDL, CONNECT,
    // RECONNECT, the section switches) count only as a whole statement or line
    // outside literals; every terminator outside literals ends a statement.
    void Upg_ParseLine(const QString& pLine);
    // The new terminator of a "SET TERM" line.
    void Upg_SetTerm(const QString& pLine);
    // Executes the statement buffer (with one reconnect and retry, the tolerated
    // errors, the log entry); false after an untolerated error.
    bool Upg_ExecStatement();
    // End of the file: a statement still in the buffer, an open literal or an open
    // comment fails the script (logged, the warning shown, the error flag set).
    void Upg_Finish();
    // Fails the script with pReason (and the text concerned).
    void Upg_Fail(const QString& pReason, const QString& pText);

    QString fvTerm = QStringLiteral(";");
    QString fvBuffer;
    bool fvDbArchiv = false;
    bool fvDbAll = false;
    bool fvDbPomocna = false;
    bool fvErrorMessage = false;

  private:
    enum class TControl { None, Commit, SetTerm, ClientSet, Connect, Switch };
    TControl Upg_Control(const QString& pBare) const;
    void Upg_DoControl(TControl pKind, const QString& pCode);
    void Upg_Append(const QString& pCode, const QString& pBare);
    void Upg_EndStatement();

    DAScriptText::TDASqlScanner fvScanner;
    QString fvBare;  // the buffer with its literals blanked out
    db::Database* fvDb;
    QString fvLogFile;
    db::Query* fvOwnQry = nullptr;
    bool fvNeedCommitBefore = true;           // something may be uncommitted
    db::Transaction* fvLastCommitted = nullptr;  // committed by the last statement
};

// The first line of a statement shortened for the status label: while wider than
// pWidth - 20 (measured by pMeasure) the last character is dropped; " ..." is
// appended when anything was dropped.
QString Upg_ShortenStatus(const QString& pStatement, int pWidth,
                          const std::function<int(const QString&)>& pMeasure);

// Whether a statement error is one the update expects and tolerates (statement and
// server message compared in upper case).
bool Upg_ErrorTolerated(const QString& pStatement, const QString& pErrorMessage);
// The same for the errors that are the server's definite answer ("... does not exist",
// "... already exists", a duplicate value): the statement is not tried again.
bool Upg_ErrorIsToleratedAnswer(const QString& pStatement, const QString& pErrorMessage);

// --- Stopping a run from outside ---------------------------------------------------

// Asks the running update to stop after the statement that runs now (the program got
// SIGTERM or SIGINT). The script runner then ends its step as failed: the rest of the
// script is not run, the log gets a line saying so and the failure frame, the
// in-progress marker stays. Safe from any thread; the request stays until cleared.
void Upg_RequestStop();
bool Upg_StopRequested();
void Upg_ClearStop();

}  // namespace uUpg
