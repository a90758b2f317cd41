/*
 * Brings a Firebird database from its stored version to the target by running SQL scripts found by
 * name. Upg_Aktualizuj checks the version; Upg_UpgradeDatabase and Upg_RunSteps then demand a sole
 * user, make a backup and loop over the steps. A script passes through Upg_RunScript and
 * Upg_RunFile to TUpgScriptRun, which cuts lines into statements and executes them. They share one
 * static TUpgState, whose updateError stops the line and step loops alike. Around a step the
 * stored version is first a marker such as 1.0.5_1.0.6, then the new version, so an interrupted
 * step stays recognisable.
 */
#include "uUpg.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <memory>

#include "Cp1250.h"
#include "DAScriptText.h"
#include "DAFormatSettings.h"
#include "DAdbParam.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAnerta.h"
#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fLogged_s.h"
#include "StringExtended.h"
#include "TransactionGuard.h"

namespace uUpg {

namespace {

const QString cLine80 = QString(80, QLatin1Char('-'));
const QString cLine10 = QString(10, QLatin1Char('-'));
// Also joins the lines of a statement in fvBuffer, which is why the status code can find a
// statement's first line by searching for this pair.
const QString cCrLf = QStringLiteral("\r\n");

// One instance serves the whole process, without locking, so one upgrade runs at a time. The host
// and db pointers are borrowed and must outlive their use; holder is owned here.
struct TUpgState {
    TUpgHost defaultHost;
    TUpgHost* host = &defaultHost;
    QString scriptDir;
    QString logDir;
    QString phone;  // the edition's support number; none by default
    bool unattended = false;
    QString backupFile;      // set: the backup goes there instead
    // A second attachment of the run to an embedded database: it keeps the database
    // open in the engine while the run closes and opens its own connection.
    std::unique_ptr<db::Database> holder;
    DAerror::TDALogFile log;  // the log being written, open during a script
    // While this is not empty, Upg_LogFileName returns an empty name and so no log is written.
    QString logDirError;     // why the log folder cannot be used
    bool logWarned = false;  // the unwritable log was reported in this run
    bool logFailed = false;  // a log write failed in this run

    bool updateError = false;  // lives for the program's lifetime
    // Tells a run that found no step apart from one that failed. Some early stops set it too, so
    // that they end as interrupted.
    bool scriptRan = false;
    db::Database* db = nullptr;
    // The version reached so far. Upg_RunSteps moves it on after a step and builds the next search
    // pattern from it.
    QString current;
    int progressMax = 0;
    // Why the last run stopped short of the target version (empty: it did not, or it
    // never started).
    QString shortfall;
};

// Built on first use, so it is ready even when another static object calls in during start-up.
TUpgState& st() {
    static TUpgState s;
    return s;
}

// The log's time stamp; formatted once per second (a script runs many statements in
// one).
QString timeStamp() {
    // No current time equals -1, so the first call formats. Later calls within the same second
    // return the stored text.
    static qint64 second = -1;
    static QString text;
    const qint64 s = QDateTime::currentSecsSinceEpoch();
    if (s != second) {
        second = s;
        text = DAFormatSettings::DateTimeToStr(QDateTime::currentDateTime());
    }
    return text;
}

// Log writes never fail the update; the first failure of a run is reported once.
void appendLog(const QString& pLogFile, const QString& pText) {
    TUpgState& s = st();
    QString why;
    if (s.log.Append(pLogFile, pText, &why)) return;
    s.logFailed = true;
    if (s.logWarned) return;
    // Set before the report goes out, so further failed writes in this run stay silent and the
    // user sees one message instead of one per statement.
    s.logWarned = true;
    // An empty name means that Upg_LogFileName gave none because of the folder, so the useful
    // reason is the stored folder error and not the one from the write.
    if (pLogFile.isEmpty()) why = s.logDirError;
    Upg_Report(QStringLiteral("Protokol aktualizace nelze zapisovat, aktualizace pokračuje bez něj.\r\n") +
               (pLogFile.isEmpty() ? why : QStringLiteral("Soubor %1: %2").arg(pLogFile, why)));
}

// Closes a connected database and opens it again.
void reconnect(db::Database* pDb) {
    // A closed database is simply opened, so the caller ends up connected or gets the exception
    // from open.
    if (pDb->connected()) pDb->close();
    pDb->open();
}

}  // namespace

// --- Edition table -------------------------------------------------------------------

const QList<TUpgProgMinVer>& Upg_ProgMinVerTable() {
    // Upg_WriteProgMinVer writes one PROGMINVER parameter per row after a finished step, so a row
    // added here reaches the database with the next step that runs.
    static const QList<TUpgProgMinVer> table{{QStringLiteral("VARGO"), QStringLiteral("1.0.0.4")}};
    return table;
}

// --- Host ------------------------------------------------------------------------------

TUpgHost::~TUpgHost() = default;

void TUpgHost::p_SetStatus(const QString&) {}

bool TUpgHost::p_StatusShown() const {
    return true;
}

// Upg_ShortenStatus takes 20 off this width, which leaves 577 for the text.
int TUpgHost::p_StatusWidth() const {
    return 597;
}

// Font metrics need a GUI application. Under a plain core application the width is estimated at 7
// per character: 82 characters give 574 and fit into 577, while 83 give 581 and do not.
int TUpgHost::p_TextWidth(const QString& pText) const {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QFontMetrics(QApplication::font()).horizontalAdvance(pText);
    return int(pText.size()) * 7;
}

void TUpgHost::p_SetProgressMax(int) {}

void TUpgHost::p_SetProgress(int) {}

void TUpgHost::p_Repaint() {}

// Called between statements, so event handlers can run in the middle of a script; they must not
// start another run on the shared state.
void TUpgHost::p_ProcessMessages() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void TUpgHost::p_OpenLog(const QString& pLogFile) {
    // Without a display there is nobody to read it on screen; the warning names it.
    if (RIdiro::DA_IsHeadless()) return;
    RIdiro::TRIDiro::DA_ShellExec(0, QStringLiteral("open"), pLogFile, QString(), QString(),
                                  RIdiro::SW_SHOWNORMAL);
}

// Null makes the statement runner create and own a query. A query returned by a host is borrowed
// and is not deleted by the runner.
db::Query* TUpgHost::p_QryUpd() {
    return nullptr;
}

// Null puts the built-in host back, so Upg_Host has an object to return in either case. The host
// is not owned: it has to be reset before it is destroyed.
void Upg_SetHost(TUpgHost* pHost) {
    st().host = pHost ? pHost : &st().defaultHost;
}

TUpgHost& Upg_Host() {
    return *st().host;
}

// --- Folders and settings ----------------------------------------------------------

QString Upg_ScriptDir() {
    if (!st().scriptDir.isEmpty()) return st().scriptDir;
    return StringExtended::WithTrailingSlash(QCoreApplication::applicationDirPath()) + QStringLiteral("sql/");
}

void Upg_SetScriptDir(const QString& pDir) {
    // The slash matters because callers form a path by plain joining of folder and file name.
    st().scriptDir = StringExtended::WithTrailingSlash(pDir);
}

QString Upg_LogDir() {
    if (!st().logDir.isEmpty()) return st().logDir;
    const QString temp = RIdiro::DA_GetTempDir();
    if (temp.isEmpty()) return QString();
    return temp + cUpgLogFolder + QLatin1Char('/');
}

void Upg_SetLogDir(const QString& pDir) {
    st().logDir = StringExtended::WithTrailingSlash(pDir);
    // The old error belonged to the previous folder; if it stayed, Upg_LogFileName would go on
    // refusing names in the new one.
    st().logDirError.clear();
}

bool Upg_CreateLogDir() {
    TUpgState& s = st();
    const QString dir = Upg_LogDir();
    if (dir.isEmpty()) {
        s.logDirError = RIdiro::DA_GetTempDirError();
        return false;
    }
    // The logs hold the data of the scripts: a folder of their owner only.
    QString why;
    if (!RIdiro::DA_EnsurePrivateDir(dir, &why)) {
        s.logDirError = why;
        return false;
    }
    s.logDirError.clear();
    return true;
}

QString Upg_LogDirError() {
    return st().logDirError;
}

// An id such as 1.0.5_1.0.6 goes between the script prefix and the .log ending. The empty result
// is a valid answer that means no log, and callers have to expect it.
QString Upg_LogFileName(const QString& pLogId) {
    const QString dir = Upg_LogDir();
    // No log in a folder that was found unsafe.
    if (dir.isEmpty() || !st().logDirError.isEmpty()) return QString();
    return dir + cUpgScriptPrefix + pLogId + ".log";
}

void Upg_SetBackupFile(const QString& pFile) {
    st().backupFile = pFile;
}

void Upg_SetUnattended(bool pUnattended) {
    st().unattended = pUnattended;
}

bool Upg_Unattended() {
    return st().unattended;
}

// Standard error is used when the run is unattended, a display exists and no message box hook is
// set. In the other cases the box is used, so a hook sees the text even in an unattended run.
void Upg_Report(const QString& pText) {
    // Without a display the box itself goes to standard error; once is enough.
    if (st().unattended && !RIdiro::DA_IsHeadless() && !RIdiro::DA_MessageBoxHook) {
        QString t = pText;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QByteArray line = (t + QLatin1Char('\n')).toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        return;
    }
    RIdiro::DA_BoxWarn(pText);
}

QString Upg_SupportPhone() {
    return st().phone;
}

void Upg_SetSupportPhone(const QString& pPhone) {
    st().phone = pPhone;
}

// --- Versions -----------------------------------------------------------------------

int Upg_VersionToInt(const QString& pVersion) {
    // Works on the digits alone: 1.0.5 becomes 105. The numbers compare in version order only
    // while each part has one digit, since 1.0.10 would give 1010 and sort above 1.1.0, which
    // gives 110.
    QString digits = pVersion;
    digits.remove(QLatin1Char('.'));
    static const QRegularExpression re(QStringLiteral("^ *[+-]?[0-9]+$"));
    bool ok = false;
    int value = 0;
    // A number too large for int leaves ok false and ends in the same exception as text that is no
    // number.
    if (re.match(digits).hasMatch()) value = digits.trimmed().toInt(&ok, 10);
    if (!ok)
        throw DAerror::EConvertError(QStringLiteral("'%1' není platná celočíselná hodnota").arg(pVersion));
    return value;
}

// --- Engine state --------------------------------------------------------------------

bool Upg_UpdateError() {
    return st().updateError;
}

bool Upg_ScriptRan() {
    return st().scriptRan;
}

QString Upg_CurrentVersion() {
    return st().current;
}

QString Upg_Shortfall() {
    return st().shortfall;
}

// An empty result means that the target was reached. Null or a version that cannot be read leaves
// stored empty and gives the text that the version could not be verified, unless the run already
// noted a reason.
QString Upg_ShortOfTarget(db::Database* pDb) {
    QString stored;
    try {
        if (pDb) stored = DAnerta::DA_GetDbVersion(pDb);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Verzi databáze po aktualizaci nelze přečíst"));
    }
    // The version alone is not enough: after a failed data script the database already says 1.0.6,
    // while shortfall still holds the reason.
    if (stored == cUpgTargetVersion && st().shortfall.isEmpty()) return QString();
    if (!st().shortfall.isEmpty()) return st().shortfall;
    if (stored.isEmpty())
        return QStringLiteral("Verzi databáze po aktualizaci nelze zjistit: dosažení verze %1 není ověřeno.")
            .arg(cUpgTargetVersion);
    return QStringLiteral("Databáze zůstala na verzi %1, cílová verze je %2.").arg(stored, cUpgTargetVersion);
}

QString Upg_OutcomeText(db::Database* pDb) {
    const QString shortOf = Upg_ShortOfTarget(pDb);
    return shortOf.isEmpty() ? QStringLiteral("Aktualizace databáze byla úspěšně dokončena.") : shortOf;
}

db::Database* Upg_Database() {
    return st().db;
}

void Upg_SetDatabase(db::Database* pDb) {
    // The second attachment would keep the embedded database open after the run has let go of it.
    if (!pDb) st().holder.reset();
    st().db = pDb;
}

QString Upg_BackupFileName(db::Database* pDb) {
    QString server, port, path;
    RIdiro::DA_SplitDbServer(pDb->databaseName(), server, port, path);
    // Only a real extension is cut: the dot of the file name, not of a folder.
    const qsizetype slashAt = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // In /data.d/vargo the last dot is at 5 and the last slash at 7, so the whole path is kept.
    // The extra 1 also keeps a name such as .vargo, whose only dot directly follows the slash.
    const QString base = (dot > slashAt + 1) ? path.left(dot) : path;
    const QString stem = base + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_HHmm"));
    // An existing backup is never overwritten: a rerun within the same minute gets a
    // counter. (A database on a server names a file of the server; it is kept as is.)
    QString name = stem + QLatin1Char('.') + cUpgBackupExt;
    // The count starts at 2, so the second backup of a minute ends in _2. The link test is needed
    // because exists() says no for a link whose target is missing.
    if (server.isEmpty())
        for (int i = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++i)
            name = stem + QStringLiteral("_%1.").arg(i) + cUpgBackupExt;
    return name;
}

QString Upg_LatestBackup(db::Database* pDb) {
    QString server, port, path;
    RIdiro::DA_SplitDbServer(pDb->databaseName(), server, port, path);
    const QFileInfo db(path);
    // Follows the naming of Upg_BackupFileName: a name without an extension is used whole,
    // otherwise the last extension is cut.
    const QString base = db.suffix().isEmpty() || db.fileName().startsWith(QLatin1Char('.'))
                             ? db.fileName()
                             : db.completeBaseName();
    QDir dir = db.absoluteDir();
    // The eight and four question marks stand for the date and time, and the star also lets in a
    // counter such as _2. QDir::Time puts the newest first. A backup stored elsewhere through
    // Upg_SetBackupFile is not searched for.
    const QFileInfoList found =
        dir.entryInfoList({base + QStringLiteral("_????????_????*.") + cUpgBackupExt}, QDir::Files, QDir::Time);
    if (found.isEmpty()) return QString();
    return found.first().absoluteFilePath();
}

QString Upg_MarkerText(db::Database* pDb, const QString& pVersion) {
    // Splits 1.0.5_1.0.6 into the version left and the version aimed at. Other text gives an empty
    // result, which tells the gate to show the conversion error instead.
    static const QRegularExpression marker(QStringLiteral("^([0-9]\\.[0-9]\\.[0-9])_([0-9]\\.[0-9]\\.[0-9])$"));
    const QRegularExpressionMatch m = marker.match(pVersion);
    if (!m.hasMatch()) return QString();
    QString text = QStringLiteral("Aktualizace databáze z verze %1 na verzi %2 nebyla dokončena.")
                       .arg(m.captured(1), m.captured(2));
    const QString backup = pDb ? Upg_LatestBackup(pDb) : QString();
    if (!backup.isEmpty())
        text += QStringLiteral("\r\nObnovte databázi ze zálohy pořízené před aktualizací:\r\n") + backup;
    else
        text += QStringLiteral("\r\nObnovte databázi ze zálohy pořízené před aktualizací.");
    return text;
}

// --- The version gate ----------------------------------------------------------------

bool Upg_Aktualizuj(db::Database* pDb, const QString& pVersion) {
    TUpgHost& h = Upg_Host();
    // A failure of an earlier run on another connection says nothing about this one.
    st().updateError = false;
    st().shortfall.clear();
    // Handled before the conversion so that a database without a version gets advice about its
    // settings and not a message about a number.
    if (pVersion.isEmpty()) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Chyba při zjišťování verze databáze!\r\nPravděpodobně není správně nastavena "
                           "databáze.\r\n\r\nNelze provést aktualizaci."));
        return false;
    }
    int version = 0;
    try {
        version = Upg_VersionToInt(pVersion);
    } catch (const std::exception& e) {
        const QString marker = Upg_MarkerText(pDb, pVersion);
        if (!marker.isEmpty())
            RIdiro::DA_BoxWarn(QStringLiteral("Chyba při kontrole verze databáze!\r\nNelze provést aktualizaci.") +
                               QStringLiteral("\r\n\r\n") + marker);
        else
            RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(
                QStringLiteral("Chyba při kontrole verze databáze!\r\nNelze provést aktualizaci."), e));
        return false;
    }
    if (version < Upg_VersionToInt(cUpgMinVersion)) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Minimální verze databáze DBvargo pro aktualizaci na verzi %1 je verze "
                           "%2!\r\n\r\nNelze provést aktualizaci.")
                .arg(cUpgTargetVersion, cUpgMinVersion));
        return false;
    }
    // Lets the second attachment go on each way out from here, exceptions included; otherwise it
    // would count as another user in the next run.
    struct THolderRelease {
        ~THolderRelease() { st().holder.reset(); }
    } holderRelease;
    // Compares the text, not the number. A database at the target skips the engine, so there is no
    // user check and no backup for it.
    const bool ok = pVersion == cUpgTargetVersion ? true : Upg_UpgradeDatabase(pDb, pVersion);
    // Done after failures too, because a failed script can leave the connection closed or its
    // transaction half used, and the caller goes on working with this database.
    reconnect(pDb);
    if (!ok) {
        RIdiro::DA_BoxWarn(QStringLiteral(
            "Během aktualizace databáze DBvargo nastala chyba!\r\n\r\nAktualizaci nelze dokončit."));
        return false;
    }
    if (st().updateError) {
        h.p_SetStatus(QStringLiteral("Aktualizace databáze byla přerušena chybou!"));
        return false;
    }
    // A run that found no further step short of the target is no failure of the gate,
    // but it is not told as a success either.
    h.p_SetStatus(Upg_OutcomeText(pDb));
    return true;
}

// --- The engine ------------------------------------------------------------------------

bool Upg_UpgradeDatabase(db::Database* pDb, const QString& pVersion) {
    TUpgHost& h = Upg_Host();
    // Upg_RunSteps takes no arguments: it reads db and current from the state, so both have to be
    // set before it is called.
    st().db = pDb;
    h.p_SetStatus(QStringLiteral("Probíhá kontrola databáze ..."));
    h.p_Repaint();
    if (!pDb->connected()) pDb->open();
    // A structure of another Firebird version is rebuilt without asking.
    RUdurov::DA_CheckOds(pDb, true);
    st().current = pVersion;
    h.p_SetStatus(QStringLiteral("Probíhá aktualizace databáze VAzivir ..."));
    h.p_Repaint();
    h.p_ProcessMessages();
    return Upg_RunSteps();
}

namespace {

// The scripts of the script folder ("*.sql", letter case ignored), sorted by name.
QStringList scriptListing() {
    QDir dir(Upg_ScriptDir());
    QStringList files;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        if (name.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive)) files.append(name);
    // Sorted by character code, independent of the locale and of the order on disk, so the same
    // folder gives the same choice of step on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Returns the name as it stands on disk, because that spelling is needed to open the file where
// letter case counts. Empty means not found.
QString findIgnoringCase(const QStringList& pFiles, const QString& pName) {
    for (const QString& f : pFiles)
        if (f.compare(pName, Qt::CaseInsensitive) == 0) return f;
    return QString();
}

}  // namespace

bool Upg_RunSteps() {
    TUpgState& s = st();
    TUpgHost& h = Upg_Host();
    db::Database* db = s.db;
    // A run starts from a clean state. Without this, flags of an earlier run would end the loop at
    // once or suppress its log warning.
    s.updateError = false;
    s.scriptRan = false;
    s.logWarned = false;
    s.logFailed = false;
    s.shortfall.clear();
    // Reads the current version at the time of the call, so the text names the version reached by
    // then and not the one at the start.
    const auto stopsAt = [&s](const QString& pWhy) {
        s.shortfall = QStringLiteral("Databáze zůstala na verzi %1: %2").arg(s.current, pWhy);
    };

    // Must come before the second attachment is made, which the check would otherwise count as
    // another user.
    if (!Upg_CheckSingleUser(db)) {
        stopsAt(QStringLiteral("databázi v době aktualizace nepoužíval pouze administrátor databáze sám."));
        return false;
    }

    // Every reconnect of the run would shut the embedded engine's database down and
    // start it again (its page cache freed and filled anew): a second attachment,
    // made only once nobody else may attach, keeps it open.
    s.holder.reset();
    if (!db->isRemote()) {
        try {
            auto holder = std::make_unique<db::Database>();
            holder->setDatabaseName(db->databaseName());
            holder->setParams(db->params());
            holder->setSqlDialect(db->sqlDialect());
            holder->open();
            s.holder = std::move(holder);
        } catch (...) {
            // Only slower without it.
            DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Druhé spojení k databázi nelze otevřít"));
        }
    }

    h.p_SetStatus(QStringLiteral("Probíhá záloha databáze ..."));
    h.p_Repaint();
    // Without a backup a failure half-way leaves no way back: an unattended run stops,
    // a person is asked (No by default). The backup has shown its own warning.
    const QString backup = s.backupFile.isEmpty() ? Upg_BackupFileName(db) : s.backupFile;
    // A result of 1 counts as success. This stands before the first marker is written, so the
    // backup holds the plain starting version and can be upgraded again after a restore.
    if (RUdurov::DA_DbZaloha(db, backup, 5, false, cUpgClientLibrary, db::BackupOptions()) != 1) {
        bool goOn = false;
        if (s.unattended)
            Upg_Report(QStringLiteral("Zálohu databáze se nepodařilo vytvořit (%1).\r\nAktualizace databáze "
                                      "nebyla bez zálohy provedena.")
                           .arg(backup));
        else
            goOn = RIdiro::DA_BoxQuestYesNo(
                       QStringLiteral("Zálohu databáze se nepodařilo vytvořit.\r\n\r\nPřejete si pokračovat "
                                      "v aktualizaci databáze bez zálohy?")) == RIdiro::IDYES;
        if (!goOn) {
            stopsAt(QStringLiteral("aktualizace nebyla bez zálohy provedena."));
            s.scriptRan = true;  // the run ends as interrupted, not as "no script"
            s.updateError = true;
            h.p_SetStatus(QStringLiteral("Aktualizace databáze VAzivir byla přerušena chybou!"));
            return false;
        }
    }

    h.p_SetStatus(QString());
    h.p_SetProgress(0);

    // A pass applies at most one step and then leaves the file loop, because the new version
    // changes the search pattern. A pass without a step ends the search.
    bool stepThisPass = true;
    while (stepThisPass && !s.updateError) {
        stepThisPass = false;
        // For 1.0.5 this asks for dbvargo_upd_1.0.5_1 in the name. The closing 1 lets in next
        // versions that begin with 1 and keeps out data scripts such as
        // dbvargo_upd_1.0.5_data.sql.
        const QString pattern = (cUpgScriptPrefix + s.current + QStringLiteral("_1")).toLower();
        const QStringList files = scriptListing();
        bool stop = false;
        for (const QString& file : files) {
            if (!file.toLower().contains(pattern)) continue;
            // The last nine characters of a step name are version and extension: from 1.0.6.sql
            // the first five give 1.0.6. A name ending in "- kopie.sql" gives "kopie" and fails
            // the test below.
            const QString target = file.mid(file.size() - 9, 5);
            // A copy ("... - kopie.sql") or any other name whose next version is not a
            // version is no step: the stored version must always be a version.
            static const QRegularExpression versionRe(QStringLiteral("^[0-9]\\.[0-9]\\.[0-9]$"));
            if (!versionRe.match(target).hasMatch()) {
                // No script may have run yet, so the folder is prepared here before a log name is
                // asked for. The search then goes on with the next file.
                Upg_CreateLogDir();
                appendLog(Upg_LogFileName(s.current),
                          cLine10 + cCrLf + QStringLiteral("%1 ... PŘESKOČENO").arg(timeStamp()) + cCrLf + cCrLf +
                              QStringLiteral("Soubor \"%1\" není krokem aktualizace: \"%2\" není verze.")
                                  .arg(file, target) +
                              cCrLf + cLine10 + cCrLf);
                continue;
            }
            const QString stepId = s.current + QLatin1Char('_') + target;
            // A script that cannot be read leaves no marker behind.
            {
                DAScriptText::TDAScriptFile check(Upg_ScriptDir() + file);
                if (!check.Open()) {
                    stopsAt(QStringLiteral("skript aktualizace z verze %1 nelze přečíst.").arg(s.current));
                    s.scriptRan = true;
                    s.updateError = true;
                    Upg_Report(QStringLiteral("Skript aktualizace %1 nelze přečíst: %2\r\nAktualizace nebyla "
                                              "provedena.")
                                   .arg(Upg_ScriptDir() + file, check.ErrorString()));
                    stop = true;
                    break;
                }
            }
            // Stored and committed before the script's first statement. If the program dies during
            // the script, the next start reads the marker and the gate refuses it.
            Upg_SetVersion(db, stepId);
            if (!Upg_RunScript(file, stepId)) {
                stopsAt((Upg_StopRequested()
                             ? QStringLiteral("aktualizace z verze %1 na verzi %2 byla přerušena.")
                             : QStringLiteral("skript aktualizace z verze %1 na verzi %2 skončil chybou."))
                            .arg(s.current, target));
                stop = true;  // the in-progress marker stays
                break;
            }
            // Reached only after the script ran to its end. The plain version replaces the marker
            // before current moves on, so the data script and the next pass see the new version in
            // the database too.
            Upg_SetVersion(db, target);
            // The result is not used: a failure here is logged and the step still counts as done.
            Upg_WriteProgMinVer(db);
            s.current = target;
            stepThisPass = true;

            // current is already the new version here, so a step to 1.0.6 looks for the data
            // script of 1.0.6. The listing from the start of this pass is used again.
            const QString dataFile =
                findIgnoringCase(files, cUpgScriptPrefix + s.current + QStringLiteral("_data.sql"));
            if (!dataFile.isEmpty()) {
                const QString dataId = s.current + QStringLiteral("_data");
                const QString oldLog = Upg_LogFileName(dataId);
                // The log object may still hold a file open from an earlier write, so it lets go
                // before the old log is removed.
                s.log.Close();
                if (QFile::exists(oldLog)) QFile::remove(oldLog);
                if (!Upg_RunScript(dataFile, dataId)) {
                    stopsAt(QStringLiteral("datový skript verze %1 skončil chybou.").arg(s.current));
                    stop = true;
                }
            }
            break;
        }
        if (stop) break;
        h.p_SetStatus(QStringLiteral("Probíhá dokončování aktualizace na verzi %1 ...").arg(s.current));
        h.p_Repaint();
        h.p_ProcessMessages();
    }

    // Fills the bar to the line count of the last script, also when the run stopped early.
    h.p_SetProgress(s.progressMax);
    // The search found no step from the version reached: a step script is missing (the
    // run may have applied the steps before it and still reports success, as before).
    if (s.shortfall.isEmpty() && Upg_VersionToInt(s.current) < Upg_VersionToInt(cUpgTargetVersion))
        stopsAt(QStringLiteral("chybí skript aktualizace z verze %1.").arg(s.current));
    // False here means that no usable step was found, since Upg_RunScript and the stop for an
    // unreadable script both set the flag. The text adds the folder when it is missing altogether.
    if (!s.scriptRan) {
        QString text = QStringLiteral("Tato aktualizace databáze není určena pro verzi %1!").arg(s.current);
        const QString dir = QDir::cleanPath(Upg_ScriptDir());
        if (!QFileInfo(dir).isDir())
            text += QStringLiteral("\r\n\r\nChybí složka \"sql\" se skripty aktualizace vedle programu (%1).")
                        .arg(dir);
        RIdiro::DA_BoxWarn(text);
        h.p_SetStatus(QStringLiteral("Aktualizace databáze VAzivir nebyla provedena."));
        return false;
    }
    if (s.updateError) {
        h.p_SetStatus(QStringLiteral("Aktualizace databáze VAzivir byla přerušena chybou!"));
        return false;
    }
    // True is returned even when a later step was missing; the status then carries the reason from
    // shortfall in place of the success text.
    h.p_SetStatus(s.shortfall.isEmpty() ? QStringLiteral("Aktualizace databáze VAzivir byla úspěšně dokončena.")
                                        : s.shortfall);
    h.p_Repaint();
    return true;
}

bool Upg_CheckSingleUser(db::Database* pDb) {
    const QStringList users = pDb->attachedUsers();
    if (users.size() <= 1) {
        // An empty list gives empty text from value(0) and is refused as well, so the check passes
        // for one attachment of SYSDBA and nothing else.
        if (users.value(0).toUpper() != QLatin1String("SYSDBA")) {
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Aktualizaci databáze může provádět pouze administrátor databáze s přihlášením SYSDBA!"));
            return false;
        }
        return true;
    }
    QString list;
    for (const QString& u : users) list += cCrLf + u;

    const QString text = QStringLiteral(
        "Během aktualizace nesmí databázi používat žádný jiný uživatel!\r\nPřípadně stejný uživatel nesmí "
        "být "
        "přihlášen vícekrát!\r\n\r\nZkontrolujte zda databázi nepoužívá jiný uživatel, \r\npřípadně zda není "
        "spuštěn program OLM nebo jiný program, \r\nkterý používá stejnou databázi.");
    int version = 0;
    bool known = false;
    try {
        version = Upg_VersionToInt(DAnerta::DA_GetDbVersion(pDb));
        known = true;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Verzi databáze nelze přečíst"));
        known = false;
    }
    // The names are put into the box when the version is unknown or at most 903; 1.0.5 counts as
    // 105 and takes this way, while 9.0.4 counts as 904 and calls DA_ShowLoggedUsers.
    if (!known || version <= 903) {
        RIdiro::DA_BoxInfo(text + QStringLiteral("\r\n\r\nSeznam uživatelů:  \r\n----------------------") +
                           list);
    } else {
        RIdiro::DA_BoxInfo(text);
        DAnerta::DA_ShowLoggedUsers(pDb);
    }
    return false;
}

// The commit makes the value durable before the caller goes on, which the marker depends on.
// Errors are passed on, so a step does not start when its marker could not be written.
void Upg_SetVersion(db::Database* pDb, const QString& pValue) {
    if (!pDb->connected()) pDb->open();
    db::Transaction* t = pDb->defaultTransaction();
    db::TransactionGuard guard(t);
    DAdbParam::WriteDbParam(pDb, QStringLiteral("DB$PARAM"), QStringLiteral("TLM"),
                            QStringLiteral("DATABASE"), QStringLiteral("VERSION"), pValue);
    guard.commitRetaining();
}

bool Upg_WriteProgMinVer(db::Database* pDb) {
    // Errors end here as a log entry and false, unlike in Upg_SetVersion, so this write cannot
    // break off a step that has already succeeded.
    try {
        for (const TUpgProgMinVer& row : Upg_ProgMinVerTable())
            DAdbParam::WriteDbParam(pDb, QStringLiteral("DB$PARAM"), QStringLiteral("TLM"),
                                    QStringLiteral("PROGMINVER"), row.KodProgr, row.Verze);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Minimální verze programů nelze zapsat"));
        return false;
    }
    return true;
}

// --- The script runner -----------------------------------------------------------

bool Upg_RunScript(const QString& pFileName, const QString& pLogId) {
    TUpgState& s = st();
    s.scriptRan = true;
    s.updateError = false;
    db::Database* db = s.db;
    if (!db) throw DAerror::Exception(QStringLiteral("Není nastavena databáze."));

    // The script starts on a new connection, without an open transaction or other session state
    // left by the step before.
    reconnect(db);
    // The folder is tried for each script, but the warning comes once per run. The script goes
    // ahead without a log.
    if (!Upg_CreateLogDir() && !s.logWarned) {
        s.logWarned = true;
        s.logFailed = true;
        Upg_Report(QStringLiteral("Protokol aktualizace nelze zapisovat, aktualizace pokračuje bez něj.\r\n") +
                   s.logDirError);
    }
    // Asked for after the folder was prepared, because the name comes out empty while a folder
    // error is stored.
    const QString log = Upg_LogFileName(pLogId);
    appendLog(log, cLine80 + cCrLf + cLine80 + cCrLf +
                       QStringLiteral("%1 ... START AKTUALIZACE VAZIVIR %2").arg(timeStamp(), pLogId) +
                       cCrLf + db->databaseName() + cCrLf + cLine80 + cCrLf + cLine80);

    // Statement failures come back through updateError, not as a result. A file that cannot be
    // opened throws instead, past the closing entries below, and leaves the marker in place.
    Upg_RunFile(db, Upg_ScriptDir() + pFileName, pLogId);

    const QString frame = cLine80 + cCrLf + cLine80 + cCrLf;
    // Closes the log on both ways out, after the final entry has been written and the error box
    // has been shown.
    struct TLogClose {
        ~TLogClose() { st().log.Close(); }
    } logClose;
    if (!s.updateError) {
        appendLog(log, frame +
                           QStringLiteral("%1 ... KONEC AKTUALIZACE VAZIVIR %2").arg(timeStamp(), pLogId) +
                           cCrLf + frame);
        reconnect(db);
        return true;
    }
    appendLog(log, frame +
                       QStringLiteral("%1 ... AKTUALIZACE VAZIVIR %2 - CHYBA !!!").arg(timeStamp(), pLogId) +
                       cCrLf + frame);
    // Only a log that exists is opened and named.
    const bool haveLog = !log.isEmpty() && QFileInfo(log).isFile();
    if (haveLog) Upg_Host().p_OpenLog(log);
    const QString phone = Upg_SupportPhone().trimmed();
    RIdiro::DA_BoxWarn(
        QStringLiteral("Databáze VAzivir nebyla správně aktualizována!\r\nPři následném provozu může "
                       "dojít k poškození dat.\r\n\r\n") +
        (phone.isEmpty() ? QStringLiteral("Kontaktujte firmu %1").arg(cUpgFirma) +
                               (cUpgFirma.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."))
                         : QStringLiteral("Kontaktujte firmu %1 na tel. %2.").arg(cUpgFirma, phone)) +
        QStringLiteral("\r\n\r\n") +
        (haveLog ? QStringLiteral("Průběh aktualizace je v souboru:") + cCrLf + log
                 : QStringLiteral("Protokol o průběhu aktualizace se nepodařilo zapsat.")));
    return false;
}

void Upg_RunFile(db::Database* pDb, const QString& pFilePath, const QString& pLogId) {
    if (pFilePath.isEmpty()) return;
    TUpgState& s = st();
    TUpgHost& h = Upg_Host();
    DAScriptText::TDAScriptFile file(pFilePath);
    if (!file.Open())
        throw DAerror::EInOutError(
            QStringLiteral("Soubor %1 nelze otevřít.\r\n%2").arg(pFilePath, file.ErrorString()));

    const int count = file.LineCount();
    s.progressMax = count;
    h.p_SetProgressMax(count);
    h.p_SetProgress(1);

    TUpgScriptRun run(pDb, pLogId);
    QString line;
    int number = 0;
    while (file.NextLine(line)) {
        ++number;
        // Lines count from 1 and the bar already stands at 1, so a script of three lines shows 2,
        // 3, 3; the minimum stops it from passing the end.
        h.p_SetProgress(std::min(1 + number, count));
        h.p_Repaint();
        run.Upg_ParseLine(line);
        if (s.updateError) break;
        // Checked between lines, so a running statement is finished first. It counts as an error,
        // which keeps the in-progress marker because the rest of the script was not run.
        if (Upg_StopRequested()) {
            appendLog(Upg_LogFileName(pLogId),
                      cLine10 + cCrLf +
                          QStringLiteral("%1 ... PŘERUŠENO - program byl ukončen, zbytek skriptu nebyl proveden")
                              .arg(timeStamp()) +
                          cCrLf + cLine10 + cCrLf);
            s.updateError = true;
            break;
        }
    }
    // NextLine returns false at the end of the file and on a read error alike. Without this test a
    // script cut short by a read error would count as complete.
    if (!s.updateError && file.Failed())
        run.Upg_Fail(QStringLiteral("Skript nelze dočíst: ") + file.ErrorString(), QString());
    // Skipped after an error, since text left in the buffer would then be reported as a second
    // one.
    if (!s.updateError) run.Upg_Finish();
    file.Close();
}

// The log name is fixed here, so the folder has to be prepared before the object is made.
TUpgScriptRun::TUpgScriptRun(db::Database* pDb, const QString& pLogId)
    : fvDb(pDb), fvLogFile(Upg_LogFileName(pLogId)) {}

TUpgScriptRun::~TUpgScriptRun() {
    // Deletes the query made by the runner, if there is one; a query lent by the host stays out of
    // this pointer.
    delete fvOwnQry;
}

TUpgScriptRun::TControl TUpgScriptRun::Upg_Control(const QString& pBare) const {
    // Runs of blanks shrink to one and letters become capitals, so the fixed phrases below match
    // however the script is laid out.
    QString u = pBare.simplified().toUpper();
    if (u.isEmpty()) return TControl::None;
    // The statement's own terminator (or a ";") after a control word.
    if (!fvTerm.isEmpty() && u.endsWith(fvTerm.toUpper())) u = u.chopped(fvTerm.size()).trimmed();
    else if (u.endsWith(QLatin1Char(';'))) u = u.chopped(1).trimmed();
    if (u == QLatin1String("COMMIT") || u == QLatin1String("COMMIT WORK")) return TControl::Commit;
    if (u.startsWith(QLatin1String("SET TERM "))) return TControl::SetTerm;
    // These are commands for a client tool and not SQL for the server, so they are recognised here
    // and later dropped without being sent.
    if (u.startsWith(QLatin1String("SET NAMES ")) || u.startsWith(QLatin1String("SET SQL DIALECT ")) ||
        u == QLatin1String("SET AUTODDL") || u.startsWith(QLatin1String("SET AUTODDL ")))
        return TControl::ClientSet;
    const QString first = u.section(QLatin1Char(' '), 0, 0);
    if (first == QLatin1String("CONNECT") || first == QLatin1String("RECONNECT")) return TControl::Connect;
    // A switch word must be the whole text, apart from a terminator; DBALL_ON followed by other
    // words is treated as a statement.
    static const char* const switches[] = {"DBARCHIV_ON",  "DBARCHIV_OFF",  "DBALL_ON",        "DBALL_OFF",
                                           "DBPOMOCNA_ON", "DBPOMOCNA_OFF", "ERRORMESSAGE_ON", "ERRORMESSAGE_OFF"};
    for (const char* sw : switches)
        if (u == QLatin1String(sw)) return TControl::Switch;
    return TControl::None;
}

void TUpgScriptRun::Upg_DoControl(TControl pKind, const QString& pCode) {
    switch (pKind) {
        case TControl::Commit:
            if (fvDb->connected()) {
                db::Transaction* t = fvDb->defaultTransaction();
                // A full commit, not a retaining one: what follows in the script sees a new
                // transaction, which is started at once.
                if (t->active()) t->commit();
                t->start();
            }
            fvNeedCommitBefore = true;
            break;
        case TControl::SetTerm:
            Upg_SetTerm(pCode);
            break;
        case TControl::Connect:
            // The database named in the script is not used. The connection is merely closed, and
            // the run stays on its own database.
            if (fvDb->connected()) fvDb->close();  // the next statement opens it again
            break;
        case TControl::Switch: {
            const QString u = pCode.simplified().toUpper();
            static const struct {
                const char* word;
                bool TUpgScriptRun::*flag;
                bool on;
            } switches[] = {
                {"DBARCHIV_ON", &TUpgScriptRun::fvDbArchiv, true},
                {"DBARCHIV_OFF", &TUpgScriptRun::fvDbArchiv, false},
                {"DBALL_ON", &TUpgScriptRun::fvDbAll, true},
                {"DBALL_OFF", &TUpgScriptRun::fvDbAll, false},
                {"DBPOMOCNA_ON", &TUpgScriptRun::fvDbPomocna, true},
                {"DBPOMOCNA_OFF", &TUpgScriptRun::fvDbPomocna, false},
                {"ERRORMESSAGE_ON", &TUpgScriptRun::fvErrorMessage, true},
                {"ERRORMESSAGE_OFF", &TUpgScriptRun::fvErrorMessage, false},
            };
            // The character after the word decides: DBALL_ON; matches, while DBALL_ONE does not
            // because a letter follows.
            for (const auto& sw : switches) {
                const qsizetype n = qsizetype(std::strlen(sw.word));
                if (u.startsWith(QLatin1String(sw.word)) &&
                    (u.size() == n || (!u.at(n).isLetterOrNumber() && u.at(n) != u'_'))) {
                    this->*sw.flag = sw.on;
                    break;
                }
            }
            break;
        }
        case TControl::ClientSet:
        case TControl::None:
            break;
    }
    // The control word is used up here; left in the buffer it would become the beginning of the
    // next statement.
    fvBuffer.clear();
    fvBare.clear();
}

void TUpgScriptRun::Upg_Append(const QString& pCode, const QString& pBare) {
    // fvBuffer and fvBare grow and shrink together, so that a position in one is the same position
    // in the other. Upg_EndStatement judges the bare text and executes the full one.
    if (fvBuffer.isEmpty()) {
        fvBuffer = pCode;
        fvBare = pBare;
    } else {
        fvBuffer += cCrLf + pCode;
        fvBare += cCrLf + pBare;
    }
    // Blanks at the ends do not belong to the statement, except inside an open literal.
    const bool open = fvScanner.InLiteral();
    qsizetype start = 0;
    while (start < fvBuffer.size() && fvBuffer.at(start).isSpace()) ++start;
    qsizetype end = fvBuffer.size();
    if (!open)
        while (end > start && fvBuffer.at(end - 1).isSpace()) --end;
    // Both texts are cut at the same offsets. Trimming them separately could shift them against
    // each other, since their contents differ.
    if (start > 0 || end < fvBuffer.size()) {
        fvBuffer = fvBuffer.mid(start, end - start);
        fvBare = fvBare.mid(start, end - start);
    }
}

void TUpgScriptRun::Upg_EndStatement() {
    const TControl kind = Upg_Control(fvBare);
    if (kind != TControl::None) {
        Upg_DoControl(kind, fvBuffer);
        return;
    }
    // Two terminators in a row leave nothing between them, and such an empty statement is not sent
    // to the server.
    if (!fvBuffer.trimmed().isEmpty()) {
        fvBuffer = fvBuffer.trimmed();
        Upg_ExecStatement();
    }
    fvBuffer.clear();
    fvBare.clear();
}

void TUpgScriptRun::Upg_ParseLine(const QString& pLine) {
    DAScriptText::TDAScannedLine l;
    // The scanner carries an open literal or comment from line to line, so each line must go
    // through it once and in order, before the checks below.
    fvScanner.Scan(pLine, l);
    if (l.Code.trimmed().isEmpty()) {
        // A blank or comment line; inside an open literal its line break is text.
        if (l.StartsInLiteral && !fvBuffer.isEmpty()) {
            fvBuffer += cCrLf + l.Code;
            fvBare += cCrLf + l.Bare;
        }
        return;
    }
    // A control line as a whole (a switch, a COMMIT without terminator ...).
    if (fvBuffer.isEmpty() && !l.StartsInLiteral && !fvScanner.InLiteral()) {
        // Tried only at the start of a statement and outside literals, so a line reading COMMIT
        // inside an unfinished statement remains part of its text.
        const TControl kind = Upg_Control(l.Bare);
        if (kind != TControl::None) {
            Upg_DoControl(kind, l.Code);
            return;
        }
    }
    // Statement text: every terminator outside literals and comments ends one.
    qsizetype from = 0;
    // Finds terminators in the bare text and cuts both texts there. With ";" the line "A; B" gives
    // A at position 1, executes it, continues from 2 and leaves B for the lines that follow.
    while (true) {
        const qsizetype at = DAScriptText::TDASqlScanner::Find(l.Bare, fvTerm, from);
        if (at < 0) break;
        Upg_Append(l.Code.mid(from, at - from), l.Bare.mid(from, at - from));
        Upg_EndStatement();
        // After an error the remaining statements of the same line are not run either.
        if (st().updateError) return;
        from = at + fvTerm.size();
    }
    const QString rest = l.Code.mid(from);
    // Blanks after the last terminator are dropped, unless a literal is open, where they belong to
    // its text.
    if (!rest.trimmed().isEmpty() || (fvScanner.InLiteral() && !fvBuffer.isEmpty()))
        Upg_Append(rest, l.Bare.mid(from));
}

void TUpgScriptRun::Upg_SetTerm(const QString& pLine) {
    // What remains after removing the words and the old terminator is the new one. With ";" in
    // force, "SET TERM ^ ;" leaves "^"; the way back, "SET TERM ; ^", then leaves ";".
    QString s = pLine.toUpper().trimmed();
    s.replace(QLatin1String("SET TERM"), QString(), Qt::CaseInsensitive);
    if (!fvTerm.isEmpty()) s.replace(fvTerm, QString(), Qt::CaseInsensitive);
    fvTerm = s.trimmed();
}

bool TUpgScriptRun::Upg_ExecStatement() {
    TUpgHost& h = Upg_Host();
    QString statement = fvBuffer;
    // Scripts write a semicolon inside a statement as two commas. This applies to literals as
    // well, and the log and error box show the text after the change.
    statement.replace(QLatin1String(",,"), QLatin1String(";"));

    if (!fvDb->connected()) {
        fvDb->open();
        fvNeedCommitBefore = true;
    }
    db::Transaction* t = fvDb->defaultTransaction();
    // The transaction is committed before the statement; right after the previous
    // statement's own commit there is nothing to commit.
    if (t->active()) {
        // The default transaction differs from the last committed one, or something ran since, in
        // either of which cases there may be work to commit.
        if (fvNeedCommitBefore || t != fvLastCommitted) t->commitRetaining();
    } else {
        t->start();
    }
    // Set in advance so that it holds if this statement fails; runOnce clears it after its own
    // commit, which spares the next statement one commit.
    fvNeedCommitBefore = true;
    h.p_Repaint();
    h.p_ProcessMessages();

    // A host may lend its own query. Otherwise one is made at the first statement and reused for
    // the rest of the script.
    db::Query* q = h.p_QryUpd();
    if (!q) {
        if (!fvOwnQry) fvOwnQry = new db::Query();
        q = fvOwnQry;
    }
    // Closes the query on each way out, including the early returns for tolerated errors.
    struct TCloseAtEnd {
        db::Query* q;
        ~TCloseAtEnd() {
            try {
                q->close();
            } catch (...) {
                // A destructor raises nothing.
            }
        }
    } closeAtEnd{q};
    q->close();
    q->setTransaction(t);
    // A colon in the body of a procedure or trigger belongs to the SQL text here and must not be
    // taken for a parameter to fill in.
    q->setParamCheck(false);

    if (h.p_StatusShown()) {
        h.p_SetStatus(Upg_ShortenStatus(statement, h.p_StatusWidth(),
                                        [&h](const QString& s) { return h.p_TextWidth(s); }));
        h.p_Repaint();
    } else {
        // Nobody sees it: the first line unmeasured.
        const qsizetype eol = statement.indexOf(cCrLf);
        h.p_SetStatus(eol < 0 ? statement : statement.left(eol));
    }

    const QString okEntry = cLine10 + cCrLf + QStringLiteral("%1 ... OK") + cCrLf + cCrLf +
                            QStringLiteral("%2") + cCrLf + cLine10 + cCrLf;
    // The OK entry is written after the commit, so the log does not claim a statement whose commit
    // failed. Time and statement go into one arg call, so a %1 inside the SQL is not replaced.
    auto runOnce = [&] {
        q->close();
        q->setTransaction(fvDb->defaultTransaction());
        q->setParamCheck(false);
        q->setSql(statement);
        q->execQuery();
        fvDb->defaultTransaction()->commitRetaining();
        fvLastCommitted = fvDb->defaultTransaction();
        fvNeedCommitBefore = false;
        appendLog(fvLogFile, okEntry.arg(timeStamp(), statement));
    };
    // Used for tolerated errors too, so a log can contain such an entry although its step ended
    // well.
    const auto logError = [&](const QString& pMessage) {
        appendLog(fvLogFile, cLine10 + cCrLf + QStringLiteral("%1 ... CHYBA!!!").arg(timeStamp()) + cCrLf +
                                 cCrLf + statement + cCrLf + cCrLf + pMessage + cCrLf + cLine10 + cCrLf);
    };
    try {
        runOnce();
        return true;
    } catch (const std::exception& e) {
        // The server's own answer that the object is gone already (or there already): a
        // retry gets the same answer, so the tolerated error is logged and the script
        // goes on at once, with no reconnect and no trace of a failed attempt.
        const QString message = DAerror::DA_ExceptionMessage(e);
        // Uses the narrow test: here the error text itself must match a known answer. Other
        // failures go on to the second attempt.
        if (Upg_ErrorIsToleratedAnswer(statement, message)) {
            logError(message);
            return true;
        }
        // One silent reconnect and retry: a lost connection or a passing failure.
        DAlog::DA_LogCaught(DAlog::lcUpdate(),
                            QStringLiteral("Příkaz selhal, následuje nové připojení a opakování"));
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcUpdate(),
                            QStringLiteral("Příkaz selhal, následuje nové připojení a opakování"));
    }
    try {
        // The query is closed before its connection, and the statement then runs on a new one. A
        // second failure is final.
        q->close();
        if (fvDb->connected()) fvDb->close();
        fvDb->open();
        // Left open: the statement run again commits retaining itself.
        if (!fvDb->defaultTransaction()->active()) fvDb->defaultTransaction()->start();
        runOnce();
        return true;
    } catch (const std::exception& e) {
        const QString message = DAerror::DA_ExceptionMessage(e);
        logError(message);
        // The wide test: after two attempts a failed CREATE ROLE is accepted whatever the message
        // says. The error has been logged by then.
        if (Upg_ErrorTolerated(statement, message)) return true;
        RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(
            QStringLiteral("Chyba při aktualizaci databáze!\r\n\r\nProblematický SQL příkaz:\r\n") +
                statement,
            e));
        // The return value is not used by Upg_EndStatement; this flag is what stops the parser,
        // the file and the step loop.
        st().updateError = true;
        return false;
    }
}

// For failures outside the execution of a statement, such as a read error or leftover text. It
// sets the same flag as a failed statement, and it clears the buffers so that the text is not used
// again.
void TUpgScriptRun::Upg_Fail(const QString& pReason, const QString& pText) {
    appendLog(fvLogFile, cLine10 + cCrLf + QStringLiteral("%1 ... CHYBA!!!").arg(timeStamp()) + cCrLf + cCrLf +
                             (pText.isEmpty() ? QString() : pText + cCrLf + cCrLf) + pReason + cCrLf + cLine10 +
                             cCrLf);
    Upg_Report(QStringLiteral("Chyba při aktualizaci databáze!\r\n\r\n") + pReason +
               (pText.isEmpty() ? QString() : QStringLiteral("\r\n") + pText));
    st().updateError = true;
    fvBuffer.clear();
    fvBare.clear();
}

void TUpgScriptRun::Upg_Finish() {
    // Text that would be dropped fails the step: a statement without its terminator,
    // an open literal or an open comment at the end of the script.
    const QString rest = fvBuffer.trimmed();
    // An open literal also leaves text in the buffer, so it is tested first to give the more exact
    // message. An open comment is reported only when no statement text is waiting.
    if (fvScanner.InLiteral())
        Upg_Fail(QStringLiteral("Textový řetězec na konci skriptu není ukončen."), rest);
    else if (!rest.isEmpty())
        Upg_Fail(QStringLiteral("Příkaz na konci skriptu není ukončen znakem %1 a nebyl proveden:").arg(fvTerm),
                 rest);
    else if (fvScanner.InComment())
        Upg_Fail(QStringLiteral("Komentář na konci skriptu není ukončen znaky */."), QString());
}

// Shows the first line of the statement, cut to the width given by pMeasure. Measuring is left to
// the caller, so the same search works with real fonts and with an estimate.
QString Upg_ShortenStatus(const QString& pStatement, int pWidth,
                          const std::function<int(const QString&)>& pMeasure) {
    const qsizetype eol = pStatement.indexOf(cCrLf);
    const QString first = eol < 0 ? pStatement : pStatement.left(eol);
    // The 20 taken off leave room for the added " ...".
    const int limit = pWidth - 20;
    if (pMeasure(first) <= limit) return first;
    // The longest prefix that fits (the width grows with the prefix).
    qsizetype lo = 0, hi = first.size() - 1;
    // lo is 0 or a length that fits, and hi drops below each length that does not. Rounding mid up
    // makes lo advance when the two are neighbours. At 7 per character and a limit of 577, a line
    // of 100 characters ends at 82.
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (pMeasure(first.left(mid)) <= limit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return first.left(lo) + QStringLiteral(" ...");
}

namespace {

// pAnswersOnly: only the pairs that name the server's answer (a failure of any kind of
// "CREATE ROLE" is tolerated too, a lost connection among them).
bool tolerated(const QString& pStatement, const QString& pErrorMessage, bool pAnswersOnly) {
    const QString s = pStatement.toUpper();
    const QString m = pErrorMessage.toUpper();
    // Both halves of a pair must occur, the first in the statement and the second in the message.
    // The messages are matched by their English wording, and both texts are put into capitals
    // first.
    static const char* const pairs[][2] = {
        {"DROP CONSTRAINT", "DOES NOT EXIST"},
        {"CREATE TABLE SPIPASIV", "TABLE SPIPASIV ALREADY EXISTS"},
        {"ALTER TABLE SPIPASIV ADD CONSTRAINT FK_SPIPAS_SPIS", "ATTEMPT TO STORE DUPLICATE VALUE"},
        {"ALTER TABLE SPIPASIV ADD CONSTRAINT FK_SPIPASP_SPIS", "ATTEMPT TO STORE DUPLICATE VALUE"},
        {"CREATE ROLE", ""},
    };
    for (const auto& p : pairs) {
        // An empty second half is contained in any message, so such a pair has to be left out when
        // the answer itself must be known.
        if (pAnswersOnly && !*p[1]) continue;
        if (s.contains(QLatin1String(p[0])) && m.contains(QLatin1String(p[1]))) return true;
    }
    return false;
}

}  // namespace

// Asked after the retry has failed as well, so it also accepts errors that say nothing about the
// object.
bool Upg_ErrorTolerated(const QString& pStatement, const QString& pErrorMessage) {
    return tolerated(pStatement, pErrorMessage, false);
}

// Asked before the retry, so a lost connection during CREATE ROLE still gets its second attempt.
bool Upg_ErrorIsToleratedAnswer(const QString& pStatement, const QString& pErrorMessage) {
    return tolerated(pStatement, pErrorMessage, true);
}

}  // namespace uUpg
