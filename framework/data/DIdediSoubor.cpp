// The file database: its creation from the built-in script, stored files with their
// edit lock, and the small database routines of the unit.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QThread>
#include <vector>

#include "Cp1250.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "Script.h"
#include "TransactionGuard.h"
#include "ZOZore.h"
#include "StringExtended.h"

// Creates databases from scripts and keeps whole files as rows of SOUBOR, where an edit lock in
// the row lets one user at a time change a file. Opening a file takes the lock when editing,
// copies the row into a work folder, starts the desktop's program and writes a changed copy back
// before the lock is released. The routines share the default transaction of the connection they
// are given, so a commit in one of them also covers what its caller has pending there. Most
// failures end in a message box and a false or 0 result.
static void initFrameworkResources() { Q_INIT_RESOURCE(framework); }

namespace DIdedi {

namespace {

void warnBox(const QString& text) {
    RIdiro::DA_MessageBoxStr(text, RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
}
void infoBox(const QString& text) {
    RIdiro::DA_MessageBoxStr(text, RIdiro::rsInformace(), RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
}
// No is the default button, so a hasty Enter neither overwrites a file nor opens one.
int questionBox(const QString& text) {
    return RIdiro::DA_MessageBoxStr(text, RIdiro::rsDotaz(),
                                    RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2);
}

QString errorText(const std::exception& e) { return DAerror::DA_GetExceptionText(e); }

// The default transaction of the file database, connected when it was not.
db::Transaction* opened(db::Database* pDb) {
    // Connects only; the transaction is returned as it is. Callers pass it to a TransactionGuard,
    // or use prepare() to have it started.
    if (!pDb->connected()) pDb->open();
    return pDb->defaultTransaction();
}

void prepare(db::Database* pDb) {
    db::Transaction* t = opened(pDb);
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
}

void commitRetaining(db::Database* pDb) {
    db::Transaction* t = pDb->defaultTransaction();
    if (t && t->active()) t->commitRetaining();
}

// Name and extension of a file as stored: the extension without dots, the name
// without any occurrence of ".ext".
// The columns hold Windows-1250: a name with other characters is stored in their
// Latin letters (a separator a transliteration brings into a name becomes "_").
void splitName(const QString& pFileName, QString& pPath, QString& pName, QString& pExt) {
    const QFileInfo fi(pFileName);
    pPath = StringExtended::WithTrailingSlash(fi.absolutePath());
    // Only the last suffix counts as the extension: "archive.tar.gz" is split into "archive.tar"
    // and "gz", which StoredFile::fileName() joins again with a dot.
    pExt = fi.suffix().remove(QLatin1Char('.'));
    pName = fi.fileName();
    if (!pExt.isEmpty()) RIdiro::DA_ReplaceAll(pName, QLatin1Char('.') + pExt, QString());
    const auto plain = [](const QString& pPart) {
        QString t = cp1250::transliterate(pPart);
        // Separators are replaced only in a part the transliteration changed. The folder path
        // below does not go through this step, since its separators must stay.
        if (t != pPart) t.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
        return t;
    };
    pPath = cp1250::transliterate(pPath);
    pName = plain(pName);
    pExt = plain(pExt);
}

// One row of SOUBOR held in memory, content included. found is false for a missing row and also
// for a row whose content is NULL, so callers must test it before they use the rest.
struct StoredFile {
    bool found = false;
    QByteArray data;
    QString name;
    QString ext;
    // The name it is written under: a plain file name, never a path.
    QString fileName() const {
        // The stored name is data from the database and passes DA_DataFileName before it is used
        // on disc. When nothing usable remains, "soubor" stands in, so the result is never empty.
        QString n = RIdiro::DA_DataFileName(name + QLatin1Char('.') + ext);
        return n.isEmpty() ? QStringLiteral("soubor") : n;
    }
};

StoredFile readStored(db::Database* pDbFile, qint64 pId) {
    // The transaction started here stays open after the read; ending it is left to the caller or
    // to a later commit.
    prepare(pDbFile);
    db::Query q(pDbFile->defaultTransaction());
    q.setSql(QStringLiteral("SELECT SOU_BLOB, SOU_FILENAME, SOU_FILEEXT FROM SOUBOR WHERE SOU_ID = :SOU_ID"));
    q.setParam(QStringLiteral("SOU_ID"), pId);
    q.execQuery();
    StoredFile f;
    if (!q.eof() && !q.isNull(0)) {
        f.found = true;
        f.data = q.asBytes(0);
        f.name = q.asString(1);
        f.ext = q.asString(2);
    }
    q.close();
    return f;
}

bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A write that stores fewer bytes than given counts as a failure; the incomplete file is left
    // where it is.
    const bool ok = f.write(data) == data.size();
    f.close();
    return ok && QFileInfo::exists(path);
}

// SHA-256 of the content, read from the file in pieces. An unreadable file gives an empty array,
// which differs from any real hash: a copy that cannot be read after editing therefore goes on to
// DA_UpdateFileInDb, which reports the error.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// Work folders of files handed to viewers: removed when the program ends.
std::vector<std::unique_ptr<TZOZore>>& viewerFolders() {
    static std::vector<std::unique_ptr<TZOZore>> folders;
    return folders;
}

// Runs the file database's script on the connection; failed statements are passed
// over, as the script creates what is missing.
void runStructureScript(db::Database& pDb, const QString& pFile) {
    QFile f(pFile);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QString script = cp1250::decode(f.readAll());
    db::Script runner;
    // One failing statement must not keep the later ones from running. The commit at the end then
    // keeps whatever succeeded.
    runner.stopOnError = false;
    runner.run(*pDb.defaultTransaction(), script);
    if (pDb.defaultTransaction()->active()) pDb.defaultTransaction()->commit();
}

}  // namespace

// ---------------------------------------------------------------------------
// Creating databases

bool DA_DbCanConnect(const QString& pDbName, const QString& pUser, const QString& pPassword) {
    // Tries a connection of its own and closes it again. False means only that the database could
    // not be opened with this user and password; a wrong password gives the same answer as a
    // missing file.
    try {
        db::Database d;
        d.setDatabaseName(pDbName);
        d.setParams({QStringLiteral("user_name=") + pUser, QStringLiteral("password=") + pPassword});
        d.open();
        const bool ok = d.connected();
        if (d.defaultTransaction()->active()) d.defaultTransaction()->rollback();
        d.close();
        return ok;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi souborů nelze připojit"));
        return false;
    }
}

QString DA_ResourceToTempFile(const QString& pFileName, const QString& pResName, const QString& pResType) {
    // Q_INIT_RESOURCE must not be used inside a namespace, hence the call of a global function. It
    // has to come before the resource is opened, or resources linked from a static library may not
    // be found.
    initFrameworkResources();
    const QString res = RIdiro::DA_ResourcePath(pResName, pResType);
    const QString dir = RIdiro::DA_GetTempDir();
    const QString target = RIdiro::DA_DataFilePath(dir, pFileName);
    if (res.isEmpty() || dir.isEmpty() || target.isEmpty()) return QString();
    QFile in(res);
    if (!in.open(QIODevice::ReadOnly)) return QString();
    // An older copy is removed first. The new file belongs to the caller and is not deleted here.
    QFile::remove(target);
    if (!writeFile(target, in.readAll())) return QString();
    return target;
}

bool DA_CreateDbFile(const QString& pDbName, const QString& pUser, const QString& pPassword, int pPageSize) {
    if (DA_DbCanConnect(pDbName, pUser, pPassword)) return true;
    QString server, folder, file, ext;
    RIdiro::DA_SplitDbName(pDbName, server, folder, file, ext);
    // Messages show the bare file name without server and folder: "server:/data/soubory.fdb" gives
    // "soubory.fdb".
    const QString shownName = QFileInfo(pDbName.section(QLatin1Char(':'), -1)).fileName();
    auto failBox = [&](const QString& error) {
        warnBox(QStringLiteral("Chyba při vytváření databáze '%1'!\r\n\r\n\r\n%2").arg(shownName, error));
    };
    db::Database d;
    bool result = false;
    try {
        d.setDatabaseName(pDbName);
        d.setParams({QStringLiteral("user_name=") + pUser, QStringLiteral("password=") + pPassword,
                     QStringLiteral("lc_ctype=WIN1250")});
        // The dialect has to be set before createDatabase, as it becomes a property of the new
        // database. A page size of zero or less falls back to 8192.
        d.setSqlDialect(3);
        d.createDatabase(pPageSize > 0 ? pPageSize : 8192, QStringLiteral("WIN1250"));
        d.close();
    } catch (const std::exception& e) {
        failBox(errorText(e));
        return false;
    }
    try {
        d.open();
        const QString script = DA_ResourceToTempFile(QStringLiteral("dbfile.sql"), QStringLiteral("DBFILE"),
                                                     QStringLiteral("STRUKTURA"));
        // The script file stays in the temporary folder, as DA_ResourceToTempFile leaves it.
        if (!script.isEmpty()) {
            // The script's changes are committed in runStructureScript, then the connection is
            // closed and opened again. Success is set only after this, so a database that does not
            // open a second time is reported as failed.
            runStructureScript(d, script);
            d.close();
            d.open();
        }
        result = true;
    } catch (const std::exception& e) {
        failBox(errorText(e));
        result = false;
    }
    // Runs after success and failure alike. An error here is only logged and leaves the result as
    // it was decided above.
    try {
        if (d.connected() && d.defaultTransaction()->active()) d.defaultTransaction()->commit();
        d.close();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi souborů nelze potvrdit a zavřít"));
    }
    return result;
}

TVytvorDbClass::TVytvorDbClass(TVytvorDbOnProgress pOnProgress) : FOnProgress(std::move(pOnProgress)) {}

void TVytvorDbClass::progressStep(int pLine, int pLineCount) {
    if (!FOnProgress || pLineCount <= 0) return;
    const quint16 percent = quint16(qMin(100, pLine * 100 / pLineCount));
    if (percent > FLastPercent) {
        FLastPercent = percent;
        // The callback belongs to the caller; an error in it is logged so that a failed display
        // does not abort the creation.
        try {
            FOnProgress(percent);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcFramework(),
                                QStringLiteral("Průběh vytváření databáze nelze zobrazit"));
        }
    }
}

bool TVytvorDbClass::VytvorDB(const QString& pDbName, db::Database* pDb, const QString& pSqlFile, int pPageSize,
                              bool pSilent) {
    // Reset for each run, so that one object can create several databases and report from the
    // start each time.
    FLastPercent = 0;
    // Without pDb both values are empty and the connection is tried with an empty user and
    // password.
    const QString user = pDb ? pDb->param(QStringLiteral("user_name")) : QString();
    const QString password = pDb ? pDb->param(QStringLiteral("password")) : QString();
    if (DA_DbCanConnect(pDbName, user, password)) return true;
    db::Database d;
    try {
        // Checked before createDatabase, so that a missing script does not leave an empty database
        // behind.
        if (!QFileInfo::exists(pSqlFile))
            throw DAerror::Exception(QStringLiteral("Nelze nalézt sql skript ") + pSqlFile);
        d.setDatabaseName(pDbName);
        d.setParams({QStringLiteral("user_name=") + user, QStringLiteral("password=") + password});
        d.setSqlDialect(3);
        d.createDatabase(pPageSize > 0 ? pPageSize : 8192, QStringLiteral("WIN1250"));
        d.close();
        // The database is created with user and password alone; the script then runs on a
        // connection with the full parameters of pDb, for instance its character set.
        d.setParams(pDb ? pDb->params() : QStringList());
        d.open();
        QFile f(pSqlFile);
        if (!f.open(QIODevice::ReadOnly)) throw DAerror::EInOutError(QStringLiteral("Nelze číst soubor ") + pSqlFile);
        const QString script = cp1250::decode(f.readAll());
        // A last line without a line break counts too: "a\nb" and "a\nb\n" both give 2.
        const int lineCount = int(script.count(QLatin1Char('\n'))) + (script.endsWith(QLatin1Char('\n')) ? 0 : 1);
        db::Script runner;
        runner.beforeStatement = [&](const db::ScriptStatement& st) { progressStep(st.line, lineCount); };
        db::TransactionGuard guard(d.defaultTransaction());
        runner.run(guard.transaction(), script);
        guard.commit();
    } catch (const std::exception& e) {
        // The open transaction has to end before the connection closes. An error in this step is
        // swallowed, so that the message below names the real cause.
        try {
            if (d.connected() && d.defaultTransaction()->active()) d.defaultTransaction()->rollback();
            d.close();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        const QString text = QStringLiteral("Chyba při pokusu o vytvoření databáze: ") + errorText(e);
        // A silent caller gets the same text as an exception, so for it false is never the sign of
        // a failure.
        if (pSilent) throw DAerror::Exception(text);
        RIdiro::DA_BoxError(text);
        return false;
    }
    d.close();
    if (!pSilent) RIdiro::DA_BoxInfo(QStringLiteral("Databáze byla úspěšně vytvořena."));
    return true;
}

bool DA_CreateDbFromScript(const QString& pDbName, db::Database* pDb, const QString& pSqlFile, int pPageSize,
                           bool pSilent, TVytvorDbOnProgress pOnProgress) {
    TVytvorDbClass c(std::move(pOnProgress));
    return c.VytvorDB(pDbName, pDb, pSqlFile, pPageSize, pSilent);
}

// ---------------------------------------------------------------------------
// Identifiers

qint64 DA_GetNewSouId(db::Database* pDbFile, db::Database* pDbMain) {
    db::TransactionGuard guard(opened(pDbFile));
    // Without a product database there are no references to compare with, and the database
    // procedure supplies the next identifier by itself.
    if (!pDbMain) {
        db::Query q(pDbFile->defaultTransaction());
        q.setSql(QStringLiteral("EXECUTE PROCEDURE GET_ID_SOU"));
        q.execQuery();
        const qint64 id = q.asInt64(0);
        q.close();
        return id;
    }
    const qint64 maxSou = DA_SqlGetInt64(QStringLiteral("select max(SOU_ID) from SOUBOR"), pDbFile, nullptr, 0);
    // An empty table gives the default 0, so the first identifier is 1; negative maxima are
    // treated as 0 as well.
    const qint64 first = qMax<qint64>(maxSou, 0) + 1;

    prepare(pDbMain);
    db::Query q(pDbMain->defaultTransaction());
    // The block uses ":REL" and ":M" as its own variables; with parameter checking on they would
    // be taken for query parameters.
    q.setParamCheck(false);
    // Visits each relation with a column ID_SOUBOR and keeps the highest value found. M is set to
    // NULL before each one, and a comparison with NULL is not true, so an empty relation leaves ID
    // unchanged. A quote in a relation name is doubled, because the name becomes part of a
    // statement text.
    q.setSql(QStringLiteral(
        "EXECUTE BLOCK RETURNS (ID NUMERIC(18,0))\r\n"
        "AS\r\n"
        "DECLARE VARIABLE REL VARCHAR(63);\r\n"
        "DECLARE VARIABLE M NUMERIC(18,0);\r\n"
        "BEGIN\r\n"
        "  ID = 0;\r\n"
        "  FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS\r\n"
        "      WHERE TRIM(RDB$FIELD_NAME) = 'ID_SOUBOR' INTO :REL DO\r\n"
        "  BEGIN\r\n"
        "    M = NULL;\r\n"
        "    EXECUTE STATEMENT 'select max(ID_SOUBOR) from \"' || REPLACE(:REL, '\"', '\"\"') || '\"' INTO :M;\r\n"
        "    IF (M > ID) THEN ID = M;\r\n"
        "  END\r\n"
        "  SUSPEND;\r\n"
        "END"));
    q.execQuery();
    const qint64 maxMain = q.eof() ? 0 : q.asInt64(0);
    q.close();
    const qint64 second = qMax<qint64>(maxMain, 0) + 1;

    // The larger candidate wins, as the product database may still refer to files deleted here,
    // and a reused identifier would attach the new file to an old record. With maxima 40 and 45
    // the candidates are 41 and 46: the result is 46 and the generator is set to 47. With 50 and
    // 45 the result is 51 and the generator is not touched.
    const qint64 result = first > second ? first : second;
    if (result != first) {
        db::Query g(pDbFile->defaultTransaction());
        g.setSql(QStringLiteral("SET GENERATOR GEN_SOU TO %1").arg(result + 1));
        g.execQuery();
        g.close();
        guard.commitRetaining();
    }
    return result;
}

// ---------------------------------------------------------------------------
// Storing, locking, deleting

qint64 DA_SaveFileToDb(db::Database* pDbFile, db::Database* pDbMain, const QString& pUser, const QString& pFileName,
                       const QString& pInitialDir, const QString& pFilter, bool pCommit) {
    QString fileName = pFileName;
    if (fileName.isEmpty()) {
        // Without a display there is nobody to choose a file, so nothing is stored.
        if (RIdiro::DA_IsHeadless()) return 0;
        // Qt separates filters by ";;", the callers by "|": "Texty (*.txt)|Vše (*)" becomes "Texty
        // (*.txt);;Vše (*)".
        fileName = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), pInitialDir,
                                                QString(pFilter).replace(QLatin1Char('|'), QStringLiteral(";;")));
        if (fileName.isEmpty()) return 0;
    }
    if (!QFileInfo(fileName).isFile()) {
        warnBox(QStringLiteral("Soubor %1 neexistuje!").arg(fileName));
        return 0;
    }
    // Gives a program still writing the file up to ten seconds. The wait reports no result; a file
    // that stays unreadable shows up when it is opened below.
    DA_WaitForFileRelease(fileName, 10);
    QString path, name, ext;
    splitName(fileName, path, name, ext);

    db::TransactionGuard guard(opened(pDbFile));
    const qint64 id = DA_GetNewSouId(pDbFile, pDbMain);
    if (id == 0) {
        warnBox(QStringLiteral("Chyba při ukládání souboru %1!").arg(fileName));
        return 0;
    }
    QString select, keySelect, insert, update, remove;
    DA_BuildTableSql(pDbFile, QStringLiteral("SOUBOR"), select, keySelect, insert, update, remove);
    db::DataSet ds(pDbFile->defaultTransaction());
    // The key select opens no rows (the identifier is new), so no stored file is read.
    ds.setSelectSql(keySelect);
    ds.setRefreshSql(keySelect);
    ds.setInsertSql(insert);
    ds.setUpdateSql(update);
    ds.setDeleteSql(remove);
    ds.setParam(QStringLiteral("SOU_ID"), id);
    try {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly)) throw DAerror::EInOutError(QStringLiteral("Soubor nelze číst."));
        // The file is read in full before the data set opens, so a read error leaves no
        // half-filled record to cancel.
        const QByteArray data = f.readAll();
        ds.open();
        ds.append();
        ds.setValue(QStringLiteral("SOU_ID"), id);
        ds.setValue(QStringLiteral("SOU_BLOB"), data);
        ds.setValue(QStringLiteral("SOU_FILENAME"), name);
        // A missing extension is stored as NULL, not as an empty text. When the database refuses
        // that, its error names SOU_FILEEXT, and the handler below uses this name to tell the user
        // about the extension.
        ds.setValue(QStringLiteral("SOU_FILEEXT"), ext.isEmpty() ? QVariant() : QVariant(ext));
        // The folder the file came from is only noted: a longer one than its column
        // (80 characters) is cut, never a reason to refuse the file.
        ds.setValue(QStringLiteral("SOU_FILEPATH"), path.left(80));
        ds.setValue(QStringLiteral("SOU_ZMENIL"), pUser);
        // The insert names every column, so the column's default does not apply.
        ds.setValue(QStringLiteral("SOU_DATINS"), QDateTime::currentDateTime());
        ds.post();
        if (pCommit) guard.commitRetaining();
    } catch (const std::exception& e) {
        try {
            if (ds.active()) ds.cancel();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        const QString text = errorText(e);
        if (DAerror::DA_ExceptionMessage(e).toUpper().contains(QLatin1String("SOU_FILEEXT")) ||
            text.toUpper().contains(QLatin1String("SOU_FILEEXT")))
            infoBox(QStringLiteral("Soubor bez přípony nelze uložit!"));
        else
            infoBox(QStringLiteral("Chyba při ukládání souboru %1!\r\n\r\n%2").arg(fileName, text));
        return 0;
    }
    return id;
}

bool DA_LockFileInDb(db::Database* pDbFile, const QString& pUser, bool pLock, qint64 pId) {
    try {
        db::TransactionGuard guard(opened(pDbFile));
        db::Query q(pDbFile->defaultTransaction());
        q.setSql(QStringLiteral("EXECUTE PROCEDURE P_LOCK(:P_ID, :P_UZIV, :P_SETAKTIV)"));
        q.setParam(QStringLiteral("P_ID"), pId);
        q.setParam(QStringLiteral("P_UZIV"), pUser);
        q.setParam(QStringLiteral("P_SETAKTIV"), pLock ? 1 : 0);
        q.execQuery();
        // P_LOCK gives back the lock state and the name of the holder; both must be read before
        // the query closes.
        const qint64 locked = q.asInt64(0);
        const QString holder = q.asString(1);
        q.close();
        // Committed at once, since other connections see the lock only after a commit. Other
        // pending work on this transaction is committed with it.
        guard.commitRetaining();
        if (pLock) {
            if (locked == 1) return true;
            warnBox(QStringLiteral("Soubor nelze uzamknout, protože je již editován uživatelem %1!").arg(holder));
            return false;
        }
        // The state is read the opposite way when unlocking: anything but 1 means that the lock is
        // gone.
        if (locked != 1) return true;
        warnBox(QStringLiteral("Soubor nelze odemknout!"));
        return false;
    } catch (const std::exception& e) {
        try {
            // Undoes the failed call but keeps the transaction usable for the caller. Uncommitted
            // changes made on it earlier are lost too.
            pDbFile->defaultTransaction()->rollbackRetaining();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        const QString message = DAerror::DA_ExceptionMessage(e) + QLatin1Char('\n') + errorText(e);
        // The row can also be held by another connection's open transaction. No holder name comes
        // back then, so the case is recognised by the error text, sought in both the raw message
        // and the translated one.
        if (message.toLower().contains(QStringLiteral("záznam je zamčený")))
            warnBox(QStringLiteral("Soubor nelze uzamknout, protože je již editován jiným uživatelem!"));
        else
            warnBox(QStringLiteral("Chyba při zamykání/odemykání souboru!\r\n\r\n%1").arg(errorText(e)));
        return false;
    }
}

bool DA_DeleteFileFromDb(db::Database* pDbFile, const QString& pUser, qint64 pId) {
    // Taking the lock first keeps a file that someone else is editing from being deleted. After a
    // successful delete there is nothing to release, as the lock disappears with the row.
    if (!DA_LockFileInDb(pDbFile, pUser, true, pId)) {
        warnBox(QStringLiteral("Soubor nelze smazat!\r\nPravděpodobně jej právě používá jiný uživatel!"));
        return false;
    }
    try {
        DA_SqlExec(QStringLiteral("DELETE FROM SOUBOR\r\nWHERE SOU_ID = :pID"), pDbFile, {{QStringLiteral("pID"), pId}});
        // DA_SqlExec commits only a transaction it started itself. Here it may find one already
        // active, so the deletion is committed explicitly.
        commitRetaining(pDbFile);
        return true;
    } catch (const std::exception& e) {
        warnBox(QStringLiteral("Chyba při mazání souboru!\r\n\r\n") + errorText(e));
        return false;
    }
}

bool DA_UpdateFileInDb(db::Database* pDbFile, const QString& pUser, const QString& pFileName, qint64 pId) {
    if (!QFileInfo(pFileName).isFile()) {
        warnBox(QStringLiteral("Soubor %1 neexistuje!").arg(pFileName));
        return false;
    }
    QString path, name, ext;
    splitName(pFileName, path, name, ext);
    db::TransactionGuard guard(opened(pDbFile));
    QString select, keySelect, insert, update, remove;
    DA_BuildTableSql(pDbFile, QStringLiteral("SOUBOR"), select, keySelect, insert, update, remove);
    db::DataSet ds(pDbFile->defaultTransaction());
    // The key select limits the data set to the one row with this identifier. The edit lock is not
    // tested here: DA_OpenFileFromDb holds it around its call, and another caller has to see to
    // that itself.
    ds.setSelectSql(keySelect);
    ds.setRefreshSql(keySelect);
    ds.setInsertSql(insert);
    ds.setUpdateSql(update);
    ds.setDeleteSql(remove);
    ds.setParam(QStringLiteral("SOU_ID"), pId);
    ds.open();
    // A row that no longer exists gives false without a message.
    if (ds.isEmpty()) return false;
    try {
        QFile f(pFileName);
        if (!f.open(QIODevice::ReadOnly)) throw DAerror::EInOutError(QStringLiteral("Soubor nelze číst."));
        ds.edit();
        // Content, user, name and extension are replaced. The stored folder is left alone, because
        // an edited copy comes from a work folder and not from the place the file was first taken
        // from.
        ds.setValue(QStringLiteral("SOU_BLOB"), f.readAll());
        ds.setValue(QStringLiteral("SOU_ZMENIL"), pUser);
        ds.setValue(QStringLiteral("SOU_FILENAME"), name);
        ds.setValue(QStringLiteral("SOU_FILEEXT"), ext.isEmpty() ? QVariant() : QVariant(ext));
        ds.post();
        guard.commitRetaining();
        return true;
    } catch (const std::exception& e) {
        try {
            ds.cancel();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        infoBox(QStringLiteral("Chyba při ukládání souboru %1!\r\n\r\n%2").arg(pFileName, errorText(e)));
        return false;
    }
}

// ---------------------------------------------------------------------------
// Showing, editing, exporting

QString DA_EditFinishedQuestion(const QString& pFileName) {
    return QStringLiteral(
               "Soubor %1 je otevřen pro úpravy.\r\n\r\nAž úpravy dokončíte a soubor uložíte a zavřete, stiskněte "
               "OK: změny se uloží do databáze.\r\nStorno ukončí úpravy bez uložení změn do databáze.")
        .arg(pFileName);
}

bool DA_OpenFileFromDb(db::Database* pDbFile, bool pEdit, const QString& pUser, qint64 pId) {
    // Settles earlier work on this transaction, so that the rollback after a failed lock attempt
    // cannot undo it.
    db::TransactionGuard(opened(pDbFile)).commitRetaining();
    bool locked = false;
    if (pEdit) {
        locked = DA_LockFileInDb(pDbFile, pUser, true, pId);
        // When the lock is refused the user may still look at the file. The call then goes on with
        // locked false, and no change is written back.
        if (!locked &&
            questionBox(QStringLiteral("Soubor nelze editovat!\r\nPřípadné změny nebude možné uložit do databáze.\r\n\r\n"
                                       "Přejete si otevřít soubor pouze pro prohlížení?")) != RIdiro::IDYES)
            return false;
    }
    // Releases the lock on each return below, after any write-back has finished. It is declared
    // before the work folder and so destroyed after it: the copy goes first, then the lock. With
    // active false it does nothing, which protects a lock held by somebody else.
    struct Unlock {
        db::Database* db;
        QString user;
        qint64 id;
        bool active;
        ~Unlock() {
            if (active) DA_LockFileInDb(db, user, false, id);
        }
    } unlock{pDbFile, pUser, pId, locked};

    // Read after the lock attempt, so an editor starts from content that others can no longer
    // change through these routines.
    const StoredFile stored = readStored(pDbFile, pId);
    if (!stored.found) {
        infoBox(QStringLiteral("Nebyl nalezen požadovaný soubor!"));
        return false;
    }
    auto folder = std::make_unique<TZOZore>();
    const QString target = folder->TempMainDir() + stored.fileName();
    if (!writeFile(target, stored.data)) {
        infoBox(QStringLiteral("Chyba při otevírání souboru %1!\r\nPravděpodobně je již otevřený.\r\n\r\nNelze otevřít "
                               "soubor z databáze!")
                    .arg(target));
        return false;
    }
    QCoreApplication::processEvents();

    if (!locked) {
        DAinet::DA_ShellOpen(target);
        // The viewer reads the copy after this call returns: it stays until the
        // program ends.
        folder->SetDontDeleteFilesAfterDestroy(false);
        viewerFolders().push_back(std::move(folder));
        return true;
    }

    // The desktop's program returns at once: the user tells when the editing is
    // finished, and a changed copy is written back.
    const QByteArray before = fileHash(target);
    DAinet::DA_ShellOpen(target);
    const int answer = RIdiro::DA_MessageBoxStr(DA_EditFinishedQuestion(stored.fileName()), RIdiro::rsDotaz(),
                                                RIdiro::MB_OKCANCEL | RIdiro::MB_ICONQUESTION);
    DAwait::DA_WaitClose();
    if (pUser.isEmpty()) {
        warnBox(QStringLiteral("Soubor %1 nelze uložit!\r\nNení vyplněné jméno uživatele.").arg(stored.fileName()));
        return false;
    }
    if (answer != RIdiro::IDOK) return false;
    // Skipping the write leaves the name of the last changer in the row as it was.
    if (fileHash(target) == before) return true;  // nothing changed, nothing to write
    return DA_UpdateFileInDb(pDbFile, pUser, target, pId);
}

// Without pEdit no lock is taken and the empty user name is never used.
bool DA_ViewFileFromDb(db::Database* pDbFile, qint64 pId) { return DA_OpenFileFromDb(pDbFile, false, QString(), pId); }

bool DA_EditFileFromDb(db::Database* pDbFile, const QString& pUser, qint64 pId) {
    return DA_OpenFileFromDb(pDbFile, true, pUser, pId);
}

bool DA_ExportFileFromDb(db::Database* pDbFile, const QString& pDir, QString& pFileName, qint64 pId, bool pOverwrite,
                         bool pSilent) {
    const StoredFile stored = readStored(pDbFile, pId);
    if (!stored.found) {
        if (!pSilent) infoBox(QStringLiteral("Nebyl nalezen požadovaný soubor!"));
        return false;
    }
    const QString dir = StringExtended::WithTrailingSlash(pDir);
    // Given back through the reference, so the caller learns the name the file was stored under.
    if (pFileName.isEmpty()) pFileName = stored.fileName();
    const QString target = RIdiro::DA_DataFilePath(dir, pFileName);
    if (target.isEmpty()) return false;
    // pOverwrite replaces without asking. Otherwise a silent call gives up, as it must not show a
    // question, and only an interactive one lets the user decide.
    if (QFileInfo::exists(target)) {
        if (pOverwrite) {
            QFile::remove(target);
        } else if (pSilent) {
            return false;
        } else if (questionBox(QStringLiteral("Soubor %1 již existuje!\r\nPřejete si soubor přepsat?").arg(target)) ==
                   RIdiro::IDYES) {
            QFile::remove(target);
        } else {
            return false;
        }
    }
    // Still there after the branch above means that the removal failed; the old file is then left
    // as it is.
    if (QFileInfo::exists(target)) {
        if (!pSilent)
            infoBox(QStringLiteral("Chyba při otevírání souboru %1!\r\nPravděpodobně je již otevřený.\r\n\r\nNelze "
                                   "uložit soubor z databáze!")
                        .arg(target));
        return false;
    }
    writeFile(target, stored.data);
    return QFileInfo::exists(target);
}

void DA_WaitForFileRelease(const QString& pFileName, int pSeconds) {
    if (!QFileInfo::exists(pFileName)) return;
    QElapsedTimer t;
    t.start();
    // The wait cursor needs a QApplication; a program with only a QCoreApplication waits without
    // it.
    const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui) QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray path = QFile::encodeName(pFileName);
    for (;;) {
        // The pause comes before the first attempt, so even a free file costs about 10 ms.
        QThread::msleep(10);
        const int fd = ::open(path.constData(), O_RDWR);
        if (fd >= 0) {
            // LOCK_NB makes flock return at once, which leaves the time limit to this loop. These
            // locks are advisory: a program that writes without taking one is not noticed.
            const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (free) ::flock(fd, LOCK_UN);
            ::close(fd);
            if (free) break;
        }
        // Whole seconds are compared: with 10 the wait goes on at 9999 ms and ends at 10000 ms.
        // With 0 exactly one attempt is made.
        if (t.elapsed() / 1000 >= pSeconds) break;
    }
    if (gui) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Small database routines

void DA_ExecUpdateOrInsert(db::Query* pQry, const QString& pInsert, const QString& pUpdate,
                           const QVariantList& pValues) {
    auto run = [&](const QString& sql) {
        pQry->close();
        pQry->setSql(sql);
        // Names are taken from each statement in turn and values assigned by position, so both
        // texts must list their parameters in the same order: for the values 5 and 7, "SET A = :A
        // WHERE ID = :ID" needs an INSERT with :A before :ID. Surplus names or values are ignored.
        const QStringList names = pQry->paramNames();
        for (int i = 0; i < names.size() && i < pValues.size(); ++i) pQry->setParam(names.at(i), pValues.at(i));
        pQry->execQuery();
        return pQry->rowsAffected();
    };
    // Relies on the affected row count: an UPDATE that finds its row counts even when the values
    // stay the same, so no duplicate is inserted.
    if (run(pUpdate) == 0) run(pInsert);
}

bool DA_SetTriggerActive(db::Database* pDb, const QString& pTrigger, bool pActive) {
    if (!pDb || !pDb->connected()) return false;
    db::Transaction* t = pDb->defaultTransaction();
    db::TransactionGuard guard(t);
    // Earlier changes on the shared transaction are committed first, so the ALTER TRIGGER stands
    // alone in what follows.
    t->commitRetaining();
    db::Query q(t);
    // A trigger name cannot be a statement parameter, so it is written into the text after passing
    // checkIdentifier.
    q.setSql(QStringLiteral("ALTER TRIGGER %1 %2")
                 .arg(db::checkIdentifier(pTrigger), pActive ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
    q.execQuery();
    q.close();
    // Firebird puts a changed trigger state into effect at the commit, so without this step the
    // call would change nothing for other connections.
    guard.commitRetaining();
    return true;
}

}  // namespace DIdedi
