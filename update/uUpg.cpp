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
#include <memory>

#include "Cp1250.h"
#include "DAFormatSettings.h"
#include "DAdbParam.h"
#include "DAerror.h"
#include "DAnerta.h"
#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fLogged_s.h"

namespace uUpg {

namespace {

const QString cLine80 = QString(80, QLatin1Char('-'));
const QString cLine10 = QString(10, QLatin1Char('-'));
const QString cCrLf = QStringLiteral("\r\n");

struct TUpgState {
    TUpgHost defaultHost;
    TUpgHost* host = &defaultHost;
    QString scriptDir;
    QString logDir;
    QString phone = QStringLiteral("+420 000 000 000");

    bool updateError = false;  // lives for the program's lifetime
    bool scriptRan = false;
    db::Database* db = nullptr;
    QString current;
    int progressMax = 0;
};

TUpgState& st() {
    static TUpgState s;
    return s;
}

QString withSlash(const QString& pDir) {
    if (pDir.isEmpty() || pDir.endsWith(QLatin1Char('/'))) return pDir;
    return pDir + QLatin1Char('/');
}

QString timeStamp() {
    return DAFormatSettings::DateTimeToStr(QDateTime::currentDateTime());
}

void appendLog(const QString& pLogFile, const QString& pText) {
    DAerror::DA_AppendToLogFile(pLogFile, pText);
}

// Closes a connected database and opens it again.
void reconnect(db::Database* pDb) {
    if (pDb->connected()) pDb->close();
    pDb->open();
}

// Reads a script line by line without holding the file: "\n", "\r\n" and a lone "\r"
// end a line; the text is Windows-1250.
class TScriptReader {
  public:
    explicit TScriptReader(QFile& pFile) : m_file(pFile) {}

    bool next(QString& pLine) {
        QByteArray line;
        while (true) {
            if (m_pos >= m_buf.size()) {
                if (!fill()) {
                    if (line.isEmpty() && !m_pendingLine) return false;
                    m_pendingLine = false;
                    pLine = cp1250::decode(line);
                    return true;
                }
            }
            // A "\r" at the end of the previous chunk followed by "\n".
            if (m_skipLf) {
                m_skipLf = false;
                if (m_buf.at(m_pos) == '\n') {
                    ++m_pos;
                    continue;
                }
            }
            const char* data = m_buf.constData();
            qsizetype i = m_pos;
            while (i < m_buf.size() && data[i] != '\n' && data[i] != '\r') ++i;
            line.append(data + m_pos, i - m_pos);
            m_pendingLine = true;
            if (i < m_buf.size()) {
                const char c = data[i];
                m_pos = i + 1;
                if (c == '\r') {
                    if (m_pos < m_buf.size()) {
                        if (data[m_pos] == '\n') ++m_pos;
                    } else {
                        m_skipLf = true;
                    }
                }
                m_pendingLine = false;
                pLine = cp1250::decode(line);
                return true;
            }
            m_pos = i;
        }
    }

  private:
    bool fill() {
        m_buf = m_file.read(64 * 1024);
        m_pos = 0;
        return !m_buf.isEmpty();
    }

    QFile& m_file;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    bool m_skipLf = false;
    bool m_pendingLine = false;
};

}  // namespace

// --- Edition table -------------------------------------------------------------------

const QList<TUpgProgMinVer>& Upg_ProgMinVerTable() {
    static const QList<TUpgProgMinVer> table{{QStringLiteral("VARGO"), QStringLiteral("1.0.0.4")}};
    return table;
}

// --- Host ------------------------------------------------------------------------------

TUpgHost::~TUpgHost() = default;

void TUpgHost::p_SetStatus(const QString&) {}

int TUpgHost::p_StatusWidth() const {
    return 597;
}

int TUpgHost::p_TextWidth(const QString& pText) const {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QFontMetrics(QApplication::font()).horizontalAdvance(pText);
    return int(pText.size()) * 7;
}

void TUpgHost::p_SetProgressMax(int) {}

void TUpgHost::p_SetProgress(int) {}

void TUpgHost::p_Repaint() {}

void TUpgHost::p_ProcessMessages() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void TUpgHost::p_OpenLog(const QString& pLogFile) {
    // Without a display there is nobody to read it on screen; the warning names it.
    if (RIdiro::DA_IsHeadless()) return;
    RIdiro::TRIDiro::DA_ShellExec(0, QStringLiteral("open"), pLogFile, QString(), QString(),
                                  RIdiro::SW_SHOWNORMAL);
}

db::Query* TUpgHost::p_QryUpd() {
    return nullptr;
}

void Upg_SetHost(TUpgHost* pHost) {
    st().host = pHost ? pHost : &st().defaultHost;
}

TUpgHost& Upg_Host() {
    return *st().host;
}

// --- Folders and settings ----------------------------------------------------------

QString Upg_ScriptDir() {
    if (!st().scriptDir.isEmpty()) return st().scriptDir;
    return withSlash(QCoreApplication::applicationDirPath()) + QStringLiteral("sql/");
}

void Upg_SetScriptDir(const QString& pDir) {
    st().scriptDir = withSlash(pDir);
}

QString Upg_LogDir() {
    if (!st().logDir.isEmpty()) return st().logDir;
    return withSlash(QDir::tempPath()) + cUpgLogFolder + QLatin1Char('/');
}

void Upg_SetLogDir(const QString& pDir) {
    st().logDir = withSlash(pDir);
}

bool Upg_CreateLogDir() {
    const QString dir = Upg_LogDir();
    QDir d(dir);
    if (d.exists()) return true;
    const QString path = QDir::cleanPath(dir);
    QDir().mkpath(QFileInfo(path).path());
    // Created with the rights of its owner only: the logs hold the data of the scripts.
    ::mkdir(QFile::encodeName(path).constData(), S_IRWXU);
    return QDir(dir).exists();
}

QString Upg_LogFileName(const QString& pLogId) {
    return Upg_LogDir() + cUpgScriptPrefix + pLogId + ".log";
}

QString Upg_SupportPhone() {
    return st().phone;
}

void Upg_SetSupportPhone(const QString& pPhone) {
    st().phone = pPhone;
}

// --- Versions -----------------------------------------------------------------------

int Upg_VersionToInt(const QString& pVersion) {
    QString digits = pVersion;
    digits.remove(QLatin1Char('.'));
    static const QRegularExpression re(QStringLiteral("^ *[+-]?[0-9]+$"));
    bool ok = false;
    int value = 0;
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

db::Database* Upg_Database() {
    return st().db;
}

void Upg_SetDatabase(db::Database* pDb) {
    st().db = pDb;
}

QString Upg_BackupFileName(db::Database* pDb) {
    QString server, port, path;
    RIdiro::DA_SplitDbServer(pDb->databaseName(), server, port, path);
    return path.left(std::max<qsizetype>(0, path.size() - 4)) +
           QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_HHmm")) + QLatin1Char('.') +
           cUpgBackupExt;
}

// --- The version gate ----------------------------------------------------------------

bool Upg_Aktualizuj(db::Database* pDb, const QString& pVersion) {
    TUpgHost& h = Upg_Host();
    // A failure of an earlier run on another connection says nothing about this one.
    st().updateError = false;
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
    const bool ok = pVersion == cUpgTargetVersion ? true : Upg_UpgradeDatabase(pDb, pVersion);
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
    h.p_SetStatus(QStringLiteral("Aktualizace databáze byla úspěšně dokončena."));
    return true;
}

// --- The engine ------------------------------------------------------------------------

bool Upg_UpgradeDatabase(db::Database* pDb, const QString& pVersion) {
    TUpgHost& h = Upg_Host();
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
    std::sort(files.begin(), files.end());
    return files;
}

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
    s.updateError = false;
    s.scriptRan = false;

    if (!Upg_CheckSingleUser(db)) return false;

    h.p_SetStatus(QStringLiteral("Probíhá záloha databáze ..."));
    h.p_Repaint();
    // The update goes on whether or not the backup was made; a failed one has shown
    // its own warning.
    RUdurov::DA_DbZaloha(db, Upg_BackupFileName(db), 5, false, cUpgClientLibrary, db::BackupOptions());

    h.p_SetStatus(QString());
    h.p_SetProgress(0);

    bool stepThisPass = true;
    while (stepThisPass && !s.updateError) {
        stepThisPass = false;
        const QString pattern = (cUpgScriptPrefix + s.current + QStringLiteral("_1")).toLower();
        const QStringList files = scriptListing();
        bool stop = false;
        for (const QString& file : files) {
            if (!file.toLower().contains(pattern)) continue;
            const QString target = file.mid(file.size() - 9, 5);
            const QString stepId = s.current + QLatin1Char('_') + target;
            Upg_SetVersion(db, stepId);
            if (!Upg_RunScript(file, stepId)) {
                stop = true;  // the in-progress marker stays
                break;
            }
            Upg_SetVersion(db, target);
            Upg_WriteProgMinVer(db);
            s.current = target;
            stepThisPass = true;

            const QString dataFile =
                findIgnoringCase(files, cUpgScriptPrefix + s.current + QStringLiteral("_data.sql"));
            if (!dataFile.isEmpty()) {
                const QString dataId = s.current + QStringLiteral("_data");
                const QString oldLog = Upg_LogFileName(dataId);
                if (QFile::exists(oldLog)) QFile::remove(oldLog);
                if (!Upg_RunScript(dataFile, dataId)) stop = true;
            }
            break;
        }
        if (stop) break;
        h.p_SetStatus(QStringLiteral("Probíhá dokončování aktualizace na verzi %1 ...").arg(s.current));
        h.p_Repaint();
        h.p_ProcessMessages();
    }

    h.p_SetProgress(s.progressMax);
    if (!s.scriptRan) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Tato aktualizace databáze není určena pro verzi %1!").arg(s.current));
        h.p_SetStatus(QStringLiteral("Aktualizace databáze VAzivir nebyla provedena."));
        return false;
    }
    if (s.updateError) {
        h.p_SetStatus(QStringLiteral("Aktualizace databáze VAzivir byla přerušena chybou!"));
        return false;
    }
    h.p_SetStatus(QStringLiteral("Aktualizace databáze VAzivir byla úspěšně dokončena."));
    h.p_Repaint();
    return true;
}

bool Upg_CheckSingleUser(db::Database* pDb) {
    const QStringList users = pDb->attachedUsers();
    if (users.size() <= 1) {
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
        known = false;
    }
    if (!known || version <= 903) {
        RIdiro::DA_BoxInfo(text + QStringLiteral("\r\n\r\nSeznam uživatelů:  \r\n----------------------") +
                           list);
    } else {
        RIdiro::DA_BoxInfo(text);
        DAnerta::DA_ShowLoggedUsers(pDb);
    }
    return false;
}

void Upg_SetVersion(db::Database* pDb, const QString& pValue) {
    if (!pDb->connected()) pDb->open();
    db::Transaction* t = pDb->defaultTransaction();
    if (!t->active()) t->start();
    DAdbParam::WriteDbParam(pDb, QStringLiteral("DB$PARAM"), QStringLiteral("TLM"),
                            QStringLiteral("DATABASE"), QStringLiteral("VERSION"), pValue);
    if (t->active()) t->commitRetaining();
}

bool Upg_WriteProgMinVer(db::Database* pDb) {
    try {
        for (const TUpgProgMinVer& row : Upg_ProgMinVerTable())
            DAdbParam::WriteDbParam(pDb, QStringLiteral("DB$PARAM"), QStringLiteral("TLM"),
                                    QStringLiteral("PROGMINVER"), row.KodProgr, row.Verze);
    } catch (...) {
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

    reconnect(db);
    Upg_CreateLogDir();
    const QString log = Upg_LogFileName(pLogId);
    appendLog(log, cLine80 + cCrLf + cLine80 + cCrLf +
                       QStringLiteral("%1 ... START AKTUALIZACE VAZIVIR %2").arg(timeStamp(), pLogId) +
                       cCrLf + db->databaseName() + cCrLf + cLine80 + cCrLf + cLine80);

    Upg_RunFile(db, Upg_ScriptDir() + pFileName, pLogId);

    const QString frame = cLine80 + cCrLf + cLine80 + cCrLf;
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
    Upg_Host().p_OpenLog(log);
    RIdiro::DA_BoxWarn(
        QStringLiteral("Databáze VAzivir nebyla správně aktualizována!\r\nPři následném provozu může "
                       "dojít k poškození dat.\r\n\r\n") +
        QStringLiteral("Kontaktujte firmu %1 na tel. %2.").arg(cUpgFirma, Upg_SupportPhone()) +
        QStringLiteral("\r\n\r\n") + QStringLiteral("Průběh aktualizace je v souboru:") + cCrLf + log);
    return false;
}

void Upg_RunFile(db::Database* pDb, const QString& pFilePath, const QString& pLogId) {
    if (pFilePath.isEmpty()) return;
    TUpgState& s = st();
    TUpgHost& h = Upg_Host();
    QFile file(pFilePath);
    if (!file.open(QIODevice::ReadOnly))
        throw DAerror::EInOutError(
            QStringLiteral("Soubor %1 nelze otevřít.\r\n%2").arg(pFilePath, file.errorString()));

    int count = 0;
    {
        TScriptReader counter(file);
        QString line;
        while (counter.next(line)) ++count;
    }
    s.progressMax = count;
    h.p_SetProgressMax(count);
    h.p_SetProgress(1);

    file.seek(0);
    TScriptReader reader(file);
    TUpgScriptRun run(pDb, pLogId);
    QString line;
    int number = 0;
    while (reader.next(line)) {
        ++number;
        h.p_SetProgress(std::min(1 + number, count));
        h.p_Repaint();
        if (!line.trimmed().isEmpty()) run.Upg_ParseLine(line);
        if (s.updateError) break;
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
    if (!s.updateError) run.Upg_Finish();
    file.close();
}

TUpgScriptRun::TUpgScriptRun(db::Database* pDb, const QString& pLogId)
    : fvDb(pDb), fvLogFile(Upg_LogFileName(pLogId)) {}

TUpgScriptRun::~TUpgScriptRun() {
    delete fvOwnQry;
}

void TUpgScriptRun::Upg_ParseLine(const QString& pLine) {
    const QString u = pLine.toUpper();
    if (u.contains(QLatin1String("/*"))) return;  // a comment line
    if (u.contains(QLatin1String("SET NAMES")) || u.contains(QLatin1String("SET SQL DIALECT")) ||
        u.contains(QLatin1String("SET AUTODDL"))) {
        fvBuffer.clear();
        return;
    }
    if (u.contains(QLatin1String("SET TERM"))) {
        Upg_SetTerm(pLine);
        fvBuffer.clear();
        return;
    }
    if (u.contains(QLatin1String("COMMIT"))) {
        if (fvDb->connected()) {
            db::Transaction* t = fvDb->defaultTransaction();
            if (t->active()) t->commit();
            t->start();
        }
        fvBuffer.clear();
        return;
    }
    if (u.startsWith(QLatin1String("CONNECT")) || u.startsWith(QLatin1String("RECONNECT"))) {
        if (fvDb->connected()) fvDb->close();  // the next statement opens it again
        fvBuffer.clear();
        return;
    }
    if (pLine.trimmed() == fvTerm) {
        if (!fvBuffer.isEmpty()) Upg_ExecStatement();
        fvBuffer.clear();
        return;
    }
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
    for (const auto& sw : switches) {
        if (u.startsWith(QLatin1String(sw.word))) {
            this->*sw.flag = sw.on;
            fvBuffer.clear();
            return;
        }
    }
    fvBuffer = fvBuffer.isEmpty() ? pLine : fvBuffer + cCrLf + pLine;
    fvBuffer = fvBuffer.trimmed();
    if (!fvBuffer.isEmpty() && QString(fvBuffer.back()) == fvTerm) {
        fvBuffer.chop(1);
        fvBuffer = fvBuffer.trimmed();
        Upg_ExecStatement();
        fvBuffer.clear();
    }
}

void TUpgScriptRun::Upg_SetTerm(const QString& pLine) {
    QString s = pLine.toUpper().trimmed();
    s.replace(QLatin1String("SET TERM"), QString(), Qt::CaseInsensitive);
    if (!fvTerm.isEmpty()) s.replace(fvTerm, QString(), Qt::CaseInsensitive);
    fvTerm = s.trimmed();
}

bool TUpgScriptRun::Upg_ExecStatement() {
    TUpgHost& h = Upg_Host();
    QString statement = fvBuffer;
    statement.replace(QLatin1String(",,"), QLatin1String(";"));

    if (!fvDb->connected()) fvDb->open();
    db::Transaction* t = fvDb->defaultTransaction();
    if (t->active())
        t->commitRetaining();
    else
        t->start();
    h.p_Repaint();
    h.p_ProcessMessages();

    db::Query* q = h.p_QryUpd();
    if (!q) {
        if (!fvOwnQry) fvOwnQry = new db::Query();
        q = fvOwnQry;
    }
    struct TCloseAtEnd {
        db::Query* q;
        ~TCloseAtEnd() {
            try {
                q->close();
            } catch (...) {
            }
        }
    } closeAtEnd{q};
    q->close();
    q->setTransaction(t);
    q->setParamCheck(false);

    h.p_SetStatus(
        Upg_ShortenStatus(statement, h.p_StatusWidth(), [&h](const QString& s) { return h.p_TextWidth(s); }));
    h.p_Repaint();

    const QString okEntry = cLine10 + cCrLf + QStringLiteral("%1 ... OK") + cCrLf + cCrLf +
                            QStringLiteral("%2") + cCrLf + cLine10 + cCrLf;
    auto runOnce = [&] {
        q->close();
        q->setTransaction(fvDb->defaultTransaction());
        q->setParamCheck(false);
        q->setSql(statement);
        q->execQuery();
        fvDb->defaultTransaction()->commitRetaining();
        appendLog(fvLogFile, okEntry.arg(timeStamp(), statement));
    };
    try {
        runOnce();
        return true;
    } catch (...) {
        // One silent reconnect and retry: a lost connection or a passing failure.
    }
    try {
        q->close();
        if (fvDb->connected()) fvDb->close();
        fvDb->open();
        if (!fvDb->defaultTransaction()->active()) fvDb->defaultTransaction()->start();
        runOnce();
        return true;
    } catch (const std::exception& e) {
        const QString message = DAerror::DA_ExceptionMessage(e);
        appendLog(fvLogFile, cLine10 + cCrLf + QStringLiteral("%1 ... CHYBA!!!").arg(timeStamp()) + cCrLf +
                                 cCrLf + statement + cCrLf + cCrLf + message + cCrLf + cLine10 + cCrLf);
        if (Upg_ErrorTolerated(statement, message)) return true;
        RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(
            QStringLiteral("Chyba při aktualizaci databáze!\r\n\r\nProblematický SQL příkaz:\r\n") +
                statement,
            e));
        st().updateError = true;
        return false;
    }
}

void TUpgScriptRun::Upg_Finish() {
    const QString rest = fvBuffer.trimmed();
    if (rest.isEmpty()) return;
    // Not executed, as a statement without its terminator never is; but not dropped silently.
    appendLog(fvLogFile,
              cLine10 + cCrLf +
                  QStringLiteral("%1 ... NEPROVEDENO - příkaz na konci skriptu není ukončen znakem %2")
                      .arg(timeStamp(), fvTerm) +
                  cCrLf + cCrLf + rest + cCrLf + cLine10 + cCrLf);
    fvBuffer.clear();
}

QString Upg_ShortenStatus(const QString& pStatement, int pWidth,
                          const std::function<int(const QString&)>& pMeasure) {
    const qsizetype eol = pStatement.indexOf(cCrLf);
    const QString first = eol < 0 ? pStatement : pStatement.left(eol);
    const int limit = pWidth - 20;
    if (pMeasure(first) <= limit) return first;
    // The longest prefix that fits (the width grows with the prefix).
    qsizetype lo = 0, hi = first.size() - 1;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (pMeasure(first.left(mid)) <= limit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return first.left(lo) + QStringLiteral(" ...");
}

bool Upg_ErrorTolerated(const QString& pStatement, const QString& pErrorMessage) {
    const QString s = pStatement.toUpper();
    const QString m = pErrorMessage.toUpper();
    static const char* const pairs[][2] = {
        {"DROP CONSTRAINT", "DOES NOT EXIST"},
        {"CREATE TABLE SPIPASIV", "TABLE SPIPASIV ALREADY EXISTS"},
        {"ALTER TABLE SPIPASIV ADD CONSTRAINT FK_SPIPAS_SPIS", "ATTEMPT TO STORE DUPLICATE VALUE"},
        {"ALTER TABLE SPIPASIV ADD CONSTRAINT FK_SPIPASP_SPIS", "ATTEMPT TO STORE DUPLICATE VALUE"},
        {"CREATE ROLE", ""},
    };
    for (const auto& p : pairs)
        if (s.contains(QLatin1String(p[0])) && m.contains(QLatin1String(p[1]))) return true;
    return false;
}

}  // namespace uUpg
