/*
 * Recognises, backs up, checks and rebuilds Firebird databases through connections handed in by
 * the caller. Database names are split into server, port and path, and the parts decide the kind
 * of database, whether it is local and what the backup is called. DA_CheckOds compares the file
 * structure with the server version and can lead into DA_Reindex, which drops temporary objects,
 * makes a backup, restores it twice and then repairs the generators. No state is kept between
 * calls. Several functions note whether the connection was open on entry and close again what they
 * opened themselves.
 */
#include "RUdurov.h"

#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <algorithm>
#include <memory>

#include "DAProcessList.h"
#include "DAServices.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fIBback.h"
#include "TransactionGuard.h"
#include "uGlobalEventHandler.h"
#include "StringExtended.h"

namespace RUdurov {

// Looks only at the file name part, so a folder called dbtlm does not decide the kind. A blank
// name, one that cannot be split and one without a known fragment all give dbtNeznamy.
int DA_GetDbTypDleNazvu(const QString& name) {
    if (name.trimmed().isEmpty()) return dbtNeznamy;
    QString server, folder, fileName, ext;
    if (!RIdiro::DA_SplitDbName(name, server, folder, fileName, ext)) return dbtNeznamy;
    const QString lower = fileName.toLower();
    struct TFragment {
        const char* text;
        int kind;
    };
    // Fragments must be lower case, because they are compared with the lowered file name. The
    // first hit in table order wins, so a name such as DBTLM_INFORM counts as dbtTlm.
    static const TFragment fragments[] = {
        {"dbtlm", dbtTlm},     {"vazivir", dbtVazivir}, {"dbisoh", dbtIsoh},
        {"pdisoh", dbtPdIsoh}, {"inform", dbtInform},
    };
    for (const TFragment& f : fragments)
        if (lower.contains(QLatin1String(f.text))) return f.kind;
    return dbtNeznamy;
}

// Adds an optional warning to the name test. The box appears only for a name that can be split but
// matches no fragment; a null database or a blank name gives dbtNeznamy without a message.
int DA_GetDbTyp(db::Database* pDb, bool pWarn) {
    if (!pDb) return dbtNeznamy;
    const QString name = pDb->databaseName();
    const int kind = DA_GetDbTypDleNazvu(name);
    if (kind != dbtNeznamy) return kind;
    QString server, folder, fileName, ext;
    if (pWarn && !name.trimmed().isEmpty() && RIdiro::DA_SplitDbName(name, server, folder, fileName, ext))
        RIdiro::DA_BoxWarn(QStringLiteral("Neznámý typ databáze!\r\nU databáze ") + name +
                           QStringLiteral(" nebyl rozpoznán typ databáze."));
    return dbtNeznamy;
}

// Returns pDb itself unless its name is that of an archive; then a second connection to the
// matching main database is built with the same login. pCreated tells who owns the result: when
// true, the caller must release it with DA_FreeMainDb. A failure to connect is logged, not thrown,
// and the object comes back all the same.
db::Database* DA_GetMainDb(bool& pCreated, db::Database* pDb, [[maybe_unused]] bool pAsPObject) {
    pCreated = false;
    db::Database* result = pDb;
    try {
        if (!pDb) return nullptr;
        const QString name = pDb->databaseName();
        quint16 year = 0;
        if (RIdiro::DA_IsArchiveDb(name, year)) {
            auto main = std::make_unique<db::Database>();
            main->setParam(QStringLiteral("user_name"), pDb->param(QStringLiteral("user_name")));
            main->setParam(QStringLiteral("password"), pDb->param(QStringLiteral("password")));
            // The texts of the main database are read in the archive's character set.
            const QString charset = pDb->param(QStringLiteral("lc_ctype"));
            if (!charset.isEmpty()) main->setParam(QStringLiteral("lc_ctype"), charset);
            main->setSqlDialect(3);
            main->setDatabaseName(RIdiro::DA_ArchiveDbToMainDb(name));
            // Ownership moves to result before the connection is opened. If open() below throws,
            // the caller still receives the new object with pCreated set and can free it; an
            // exception before this point lets the unique_ptr delete it.
            result = main.release();
            pCreated = true;
        }
        if (!result->connected()) result->open();
        // Left open: the main database is handed over with its transaction running.
        if (db::Transaction* t = result->defaultTransaction(); t && !t->active()) t->start();
    } catch (...) {
        // The caller checks the result with DA_DbReady.
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Hlavní databázi nelze připojit"));
    }
    return result;
}

// Meant only for a database that DA_GetMainDb reported as created, since the object is deleted and
// the caller's pointer set to null. Commit and close have separate try blocks, so a failed commit
// stops neither the close nor the delete.
void DA_FreeMainDb(db::Database*& pDb) {
    if (!pDb) return;
    try {
        db::Transaction* t = pDb->defaultTransaction();
        if (pDb->connected() && t && t->active()) t->commitRetaining();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Transakci hlavní databáze nelze potvrdit"));
    }
    try {
        if (pDb->connected()) pDb->close();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Hlavní databázi nelze zavřít"));
    }
    delete pDb;
    pDb = nullptr;
}

// Ready means connected with a running default transaction. The null tests come first because the
// later terms dereference both pointers.
bool DA_DbReady(db::Database* pDb) {
    return pDb && pDb->defaultTransaction() && pDb->connected() && pDb->defaultTransaction()->active();
}

}  // namespace RUdurov

// === Names, backup, structure check and reindexing ===========================

namespace RUdurov {

namespace {

// The path with its last extension (after the last dot of the file name) replaced.
QString changeFileExt(const QString& pPath, const QString& pExt) {
    const qsizetype sep = std::max(pPath.lastIndexOf(QLatin1Char('/')), pPath.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = pPath.lastIndexOf(QLatin1Char('.'));
    // The dot counts only when it lies after the last separator. "/data/main.fdb" with ".gbk"
    // becomes "/data/main.gbk", while in "/data.v1/main" the dot belongs to the folder and the
    // result is "/data.v1/main.gbk". With neither dot nor separator both positions are -1 and the
    // extension is appended.
    if (dot > sep) return pPath.left(dot) + pExt;
    return pPath + pExt;
}

// The folder part of a path with its trailing separator.
QString folderOf(const QString& pPath) {
    const qsizetype sep = std::max(pPath.lastIndexOf(QLatin1Char('/')), pPath.lastIndexOf(QLatin1Char('\\')));
    // Cutting after the separator keeps it, so a file name can be appended directly. A bare file
    // name gives an empty folder.
    return sep < 0 ? QString() : pPath.left(sep + 1);
}

// Server for the services: empty for a local database, "server/port" when a port is
// given.
QString serviceServer(const QString& pDbName, QString& pPath, bool& pLocal) {
    QString server, port;
    pLocal = RIdiro::DA_SplitDbServer(pDbName, server, port, pPath);
    if (pLocal) return QString();
    // Server "srv" with port "3051" becomes "srv/3051". pPath receives the rest of the name
    // without the server, which is the form the backup and restore services are given.
    if (!port.isEmpty()) server += QLatin1Char('/') + port;
    return server;
}

}  // namespace

QString DA_GetComputerName() {
    return RIdiro::DA_GetComputerName();
}

QString DA_GetUserName() {
    QString name;
    // The effective user is looked up, not the one who logged in. getpwuid returns storage that a
    // later call may overwrite, so the name is copied at once; USER is consulted only when the
    // lookup gives nothing.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) name = QString::fromLocal8Bit(pw->pw_name);
    if (name.isEmpty()) name = qEnvironmentVariable("USER");
    return name.left(256);
}

// Reads the folder from the parameters in the main database, so an archive uses the setting of its
// main database. Any failure ends in an empty string, which DA_GetBackupFileName takes as "no
// folder set". For a database that is not an archive, the call can leave pDb connected with its
// transaction started.
QString DA_GetBackupDir(db::Database* pDb) {
    bool created = false;
    db::Database* main = DA_GetMainDb(created, pDb, false);
    QString result;
    try {
        if (DA_DbReady(main))
            result = DAdbtlm::DA_ReadDbParamString(main, TGeh::UserLogin(false), TGeh::KodProg(false),
                                                   QStringLiteral("ZALOHOVANI"), QStringLiteral("CESTA"),
                                                   QString(), false, true);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Cestu záloh nelze načíst"));
        result.clear();
    }
    // Without pCreated, main is pDb itself and still belongs to the caller, so freeing it here
    // would destroy the caller's connection.
    if (created) DA_FreeMainDb(main);
    return result;
}

// A local database goes to the configured backup folder if there is one; otherwise, and for a
// remote database, the backup is placed beside the database file. An empty pStamp is replaced by
// the current time to the minute, so two calls within one minute give the same name.
QString DA_GetBackupFileName(db::Database* pDb, const QString& pStamp) {
    if (!pDb) return QString();
    const QString name = pDb->databaseName();
    const QString stamp =
        pStamp.isEmpty() ? QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_HHmm")) : pStamp;
    const QString ext = RIdiro::DA_GetBackupExt(name);
    QString path;
    bool local = false;
    serviceServer(name, path, local);
    if (local) {
        QString dir = DA_GetBackupDir(pDb);
        if (!dir.trimmed().isEmpty()) {
            QDir().mkpath(dir);  // errors ignored: the backup itself reports them
            dir = StringExtended::WithTrailingSlash(dir, StringExtended::PathEnd::SlashOrBackslash);
            QString server, folder, fileName, fext;
            RIdiro::DA_SplitDbName(name, server, folder, fileName, fext);
            return dir + fileName + stamp + QLatin1Char('.') + ext;
        }
    }
    // Removes four characters, which fits a dot and a three-letter extension: "/data/dbtlm.fdb"
    // with the stamp "_A" gives "/data/dbtlm_A." plus the backup extension. The lower bound of
    // zero keeps a very short path from producing a negative length, which left() would take as
    // the whole string.
    return path.left(std::max<qsizetype>(0, path.length() - 4)) + stamp + QLatin1Char('.') + ext;
}

// Fills the backup form and runs it in the wanted mode. The answer is 1 for success, 0 when the
// user cancels the dialog and -1 for failure or a missing database; 0 can come only from the
// interactive mode.
int DA_DbZaloha(db::Database* pDb, const QString& pFile, int pSilentMode, bool pTrial,
                const QString& pLibrary, const db::BackupOptions& pOptions) {
    if (!pDb) {
        RIdiro::DA_BoxWarn(QStringLiteral("Není nastavena databáze."));
        return -1;
    }
    TfrmIBback frm(QApplication::activeWindow());
    frm.chkKontrolaZalohy->setChecked(pTrial);
    QString server, port, path;
    frm.fvLocal = RIdiro::DA_SplitDbServer(pDb->databaseName(), server, port, path);
    frm.fvServer = port.isEmpty() ? server : server + QLatin1Char('/') + port;
    frm.fvPort = port;
    frm.fvDatabase = path;
    frm.fvLibrary = pLibrary;
    frm.edtDatabaseFile->setText(path);

    const QString file = pFile.isEmpty() ? DA_GetBackupFileName(pDb) : pFile;
    frm.fvBackupFile = file;
    frm.edtBackupFile->setText(file);

    frm.fvUserName = pDb->param(QStringLiteral("user_name"));
    frm.fvPassword = pDb->param(QStringLiteral("password"));
    frm.fvBackup = true;
    // Values outside the range are pulled to its nearer end before the cast, so the switch below
    // never sees a number beyond smNormal and smSilent.
    frm.fvSilentMode = TSilentMode(std::clamp(pSilentMode, int(smNormal), int(smSilent)));
    frm.fvBackOptions = pOptions;
    frm.fvRestOptions = db::RestoreOptions();
    frm.fvRestOptions.replace = true;

    switch (frm.fvSilentMode) {
        case smShowGo:
        case smShowGoNoSuccessInfo:
            // Shown disabled and driven by the program; the answer is what the backup did.
            frm.setEnabled(false);
            frm.show();
            // The handler is called directly because a disabled form takes no clicks, not even
            // simulated ones. fvSuccess is read after close(), which is fine as the form lives on
            // the stack until the return.
            frm.btnZalohaClick();
            frm.close();
            return frm.fvSuccess ? 1 : -1;
        case smSilent:
            return frm.p_DbZaloha() ? 1 : -1;
        default:
            switch (frm.exec()) {
                case RIdiro::mrOk:
                    return 1;
                case RIdiro::mrCancel:
                    return 0;
                default:
                    return -1;
            }
    }
}

// Replaces known phrases one after another and leaves everything else, object names included,
// between them. One line can use several pairs: "restoring parameter X for stored procedure" turns
// into "obnova parametru X pro uloženou proceduru". Each pair works on the result of the pairs
// before it, so a new entry must not match Czech text already inserted.
QString DA_TranslateGbakText(const QString& pText) {
    static const char* const pairs[][2] = {
        {"restoring domain", "obnova domény"},
        {"restoring table", "obnova tabulky"},
        {"restoring column", "obnova sloupce"},
        {"restoring generator", "obnova generátoru"},
        {"value", "hodnota"},
        {"restoring stored procedure", "obnova uložené procedury"},
        {"restoring parameter", "obnova parametru"},
        {"for stored procedure", "pro uloženou proceduru"},
        {"restoring exception", "obnova chybového hlášení"},
        {"committing metadata", "ukládání dat"},
        {"restoring index", "obnova indexu"},
        {"restoring data for table", "obnova dat pro tabulku"},
        {"records restored", "záznamů obnoveno"},
        {"restoring trigger", "obnova spouště"},
        {"restoring privilege for user", "obnova práv pro uživatele"},
        {"creating indexes", "vytváření indexů"},
        {"activating and creating deferred index", "vytváření indexů"},
        {"finishing, closing, and going home", "dokončování obnovy databáze"},
    };
    QString text = pText;
    for (const auto& p : pairs) RIdiro::DA_ReplaceAll(text, QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
    return text;
}

// Returns the number of attached users and their names joined by commas. Zero also stands for a
// missing database, a blank name or a failed open, so it does not prove that nobody is connected.
// A failure after the connection is open is thrown to the caller, even with pSilent.
int DA_GetAttachmentCount(db::Database* pDb, QString& pUserNames, bool pSilent) {
    pUserNames.clear();
    if (!pDb || pDb->databaseName().trimmed().isEmpty()) return 0;
    const bool wasConnected = pDb->connected();
    if (!wasConnected) {
        try {
            pDb->open();
        } catch (const std::exception& e) {
            if (!pSilent)
                RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(
                    QStringLiteral("Chyba připojení k databázi!\r\nDatabáze: %1").arg(pDb->databaseName()),
                    e));
            return 0;
        }
    }
    int count = 0;
    try {
        // Left open: a reader leaves the transaction to its owner.
        if (db::Transaction* t = pDb->defaultTransaction(); t && !t->active()) t->start();
        const QStringList users = pDb->attachedUsers();
        pUserNames = users.join(QLatin1Char(','));
        count = int(users.size());
    } catch (...) {
        if (!wasConnected) {
            try {
                pDb->close();
            } catch (...) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
        }
        throw;
    }
    // Puts the connection back as it was found. DA_DropTmpObjects and DA_Reindex rely on this when
    // they test the connection state afterwards.
    if (!wasConnected) pDb->close();
    return count;
}

// Removes tables and views whose names start with TMP$. False means nothing was tried: no kind
// chosen, no database, more than one attachment or a failed reconnect. True means only that the
// attempt ran; objects that resisted are logged, not reported to the caller.
bool DA_DropTmpObjects(db::Database* pDb, bool pTables, bool pViews) {
    if (!(pTables || pViews) || !pDb || pDb->databaseName().isEmpty()) return false;
    QString names;
    if (DA_GetAttachmentCount(pDb, names, false) > 1) return false;
    const bool wasConnected = pDb->connected();
    try {
        if (wasConnected) {
            // Work in progress is committed before the close so that the reconnect does not lose
            // it. The drops then run on a fresh connection that holds nothing over from earlier
            // statements.
            if (db::Transaction* t = pDb->defaultTransaction(); t && t->active()) t->commit();
            pDb->close();
        }
        pDb->open();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi nelze znovu připojit"));
        return false;
    }

    // Lists one kind of object and drops it in repeated passes, because an object can be blocked
    // by another that goes later. With A and B listed and A depending on B, the first pass fails
    // on B and drops A, and the second drops B. Every pass either shortens the list or ends the
    // loop, so it cannot run forever.
    auto dropKind = [pDb](const QString& pFilter, const QString& pDrop) {
        QStringList list;
        DIdedi::DA_SqlFillStrings(QStringLiteral("select RDB$RELATION_NAME TAB from RDB$RELATIONS where "
                                                 "RDB$RELATION_NAME like 'TMP$%'") +
                                      pFilter,
                                  pDb, list);
        QString lastFailure;
        while (!list.isEmpty()) {
            bool dropped = false, failed = false;
            // Walking from the end lets removeAt() take out an entry without shifting those still
            // to be visited.
            for (qsizetype i = list.size() - 1; i >= 0; --i) {
                try {
                    DIdedi::DA_SqlExec(pDrop + db::checkIdentifier(list.at(i)), pDb);
                    if (db::Transaction* t = pDb->defaultTransaction(); t && t->active())
                        t->commitRetaining();
                    // The name leaves the list only after the commit, since a drop may be refused
                    // there and must then be tried again.
                    list.removeAt(i);
                    dropped = true;
                } catch (...) {
                    // Dependencies are checked when the drop is committed: undo it so
                    // that the drops that follow can be committed (a later pass tries
                    // again; what stays is logged below).
                    lastFailure = DAerror::DA_GetExceptionText(std::current_exception());
                    try {
                        if (db::Transaction* t = pDb->defaultTransaction(); t && t->active()) t->rollback();
                    } catch (...) {
                        // Clean-up while a failure is handled: that failure is the one reported.
                    }
                    failed = true;
                }
            }
            // A pass that dropped nothing has changed nothing for the next one, so trying again
            // would fail in the same way.
            if (failed && !dropped) break;
        }
        if (!list.isEmpty())
            DAlog::DA_LogWarning(DAlog::lcFramework(),
                                 QStringLiteral("Dočasné objekty nelze odstranit (%1): %2")
                                     .arg(list.join(QStringLiteral(", ")), lastFailure));
    };
    try {
        // Tables and views share RDB$RELATIONS; only views carry a definition in RDB$VIEW_BLR, so
        // that column separates the two lists.
        if (pTables) dropKind(QStringLiteral(" AND RDB$VIEW_BLR IS NULL"), QStringLiteral("DROP TABLE "));
        if (pViews) dropKind(QStringLiteral(" AND RDB$VIEW_BLR IS NOT NULL"), QStringLiteral("DROP VIEW "));
    } catch (...) {
        // The listing failed: the objects stay where they are.
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Seznam tabulek a pohledů nelze načíst"));
    }
    if (!wasConnected) {
        try {
            pDb->close();
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi nelze zavřít"));
        }
    }
    return true;
}

// Runs the stored procedure P_GENERATORS_REPAIR, and does nothing in a database that lacks it. A
// connection opened here is closed on both the normal and the failing path, and errors reach the
// caller.
void DA_GeneratorsRepair(db::Database* pDb) {
    if (!pDb) return;
    const bool wasConnected = pDb->connected();
    if (!wasConnected) pDb->open();
    auto closeOpened = [&] {
        if (!wasConnected && pDb->connected()) pDb->close();
    };
    try {
        if (DIdedi::DA_SqlGetInt64(
                QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = "
                               "'P_GENERATORS_REPAIR'"),
                pDb) > 0) {
            const QString exec = QStringLiteral("EXECUTE PROCEDURE P_GENERATORS_REPAIR");
            try {
                DIdedi::DA_SqlExec(exec, pDb);
            } catch (const std::exception& e) {
                // Only an unknown table is handled here, by deleting the entries of tlm$generators
                // that name tables no longer present. The procedure is then run once more; any
                // other error, or a second failure, is passed on.
                if (!DAerror::DA_ExceptionMessage(e).contains(QLatin1String("table unknown"),
                                                              Qt::CaseInsensitive))
                    throw;
                DIdedi::DA_SqlExec(QStringLiteral("delete from tlm$generators where gen_table not in (select "
                                                  "rdb$relation_name from rdb$relations)"),
                                   pDb);
                DIdedi::DA_SqlExec(exec, pDb);
            }
        }
    } catch (...) {
        closeOpened();
        throw;
    }
    closeOpened();
}

// Rebuilds the database by backup and restore in three passes and returns whether all of them
// succeeded. Two or more attachments refuse the run at once. pSilent suppresses only the closing
// message; a refusal or an error still shows a box. Failures in the passes give false, whereas one
// in the generator repair is thrown.
bool DA_Reindex(db::Database* pDb, bool pSilent, int pPageSize, const QString& pWaitText, const QString&) {
    if (!pDb) return false;
    QString names;
    if (DA_GetAttachmentCount(pDb, names, false) >= 2) {
        RIdiro::DA_BoxWarn(QStringLiteral("Při reindexaci databáze musí být připojen pouze jeden uživatel."));
        return false;
    }
    const QString name = pDb->databaseName();
    const bool plain = name.contains(QLatin1String("dbupdate.fdb"), Qt::CaseInsensitive);
    const QString waitText = pWaitText.isEmpty() ? QStringLiteral("Probíhá reindexace databáze") : pWaitText;

    // The result is ignored on purpose of the flow: leftover temporary objects are simply carried
    // through the backup and do not stop the reindexing.
    DA_DropTmpObjects(pDb, true, true);

    QString path;
    bool local = false;
    const QString server = serviceServer(name, path, local);
    db::Services services(server, pDb->param(QStringLiteral("user_name")),
                          pDb->param(QStringLiteral("password")));
    const QString backupFile = changeFileExt(path, QStringLiteral(".gbk"));
    QString ext;
    {
        QString s, folder, fileName;
        RIdiro::DA_SplitDbName(path, s, folder, fileName, ext);
    }
    const QString trialFile = folderOf(path) + QStringLiteral("dbreidx.") + ext;

    int lines = 0;
    int pass = 1;
    // Called for each line of service output. Progress is estimated against 4500 lines: 900 lines
    // show 20 %, 2250 show 50 %, and anything beyond 4500 stays at 100. For dbupdate.fdb the
    // percentage stays at 0.
    auto onLine = [&](const QString&) {
        ++lines;
        const int pct = plain ? 0 : std::min(100, lines * 100 / 4500);
        DAwait::DA_WaitShow(waitText + QStringLiteral(" %1/3 ...").arg(pass), QString(), quint8(pct));
    };
    auto passDone = [&] {
        DAwait::DA_WaitShow(waitText + QStringLiteral(" %1/3 ...").arg(pass), QString(), plain ? 0 : 100);
    };

    bool ok = false;
    try {
        db::BackupOptions bo;
        bo.verbose = true;
        db::ServiceResult r = services.backup(path, backupFile, bo, onLine);
        // Service failures come back as a result, not as an exception. Throwing here sends them to
        // the common handler and skips the remaining passes.
        if (!r.ok) throw DAerror::Exception(r.errorText);
        passDone();
        db::RestoreOptions ro;
        ro.verbose = true;
        // Needed for the last pass, whose target is the existing database, and for a trial file
        // left by an earlier run, as this function does not delete it.
        ro.replace = true;
        ro.pageSize = pPageSize;
        // The order protects the data: the backup is first restored to the trial file, and the
        // original is overwritten only after that has succeeded. If the trial restore fails, the
        // original file has not been touched by a restore.
        const QString targets[2] = {trialFile, path};
        for (const QString& target : targets) {
            ++pass;
            lines = 0;
            r = services.restore(backupFile, target, ro, onLine);
            if (!r.ok) throw DAerror::Exception(r.errorText);
            passDone();
        }
        ok = true;
    } catch (const std::exception& e) {
        // The wait window is closed before the message box opens; the second close further down
        // then runs again on the same path.
        DAwait::DA_WaitClose();
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při reindexaci databáze!\r\n") +
                           DAerror::DA_GetExceptionText(e));
    }
    if (ok) {
        try {
            // Runs after the restore because it must work on the rebuilt file. It opens the
            // connection itself if needed.
            DA_GeneratorsRepair(pDb);
        } catch (...) {
            DAwait::DA_WaitClose();
            throw;
        }
    }
    DAwait::DA_WaitClose();
    if (!pSilent) {
        if (ok)
            RIdiro::DA_BoxInfo(QStringLiteral("Reindexace byla úspěšně provedena."));
        else
            RIdiro::DA_BoxInfo(
                QStringLiteral("Reindexace se nezdařila.\r\nDatabáze je pravděpodobně poškozena, kontaktujte "
                               "firmu TOLMARK s.r.o."));
    }
    return ok;
}

// Maps the structure version to the server version that introduced it, for example "12.0" to
// "3.0". An unlisted version gives an empty string, which DA_CheckOds can never find equal to a
// server version that was read.
QString DA_OdsToFirebirdVersion(const QString& pOds) {
    static const char* const table[][2] = {
        {"10.0", "1.0"}, {"10.1", "1.5"}, {"11.0", "2.0"}, {"11.1", "2.1"},
        {"11.2", "2.5"}, {"12.0", "3.0"}, {"13.0", "4.0"}, {"13.1", "5.0"},
    };
    for (const auto& row : table)
        if (pOds.compare(QLatin1String(row[0]), Qt::CaseInsensitive) == 0) return QString::fromLatin1(row[1]);
    return QString();
}

QString DA_ServerVersionFromText(const QString& pVersionText) {
    // Takes three characters from the fifth on: "LI-V3.0.7" gives "3.0", the same form as in the
    // table above, so the two can be compared as text. A text of four characters or fewer falls
    // back to "0.9".
    const QString v = pVersionText.mid(4, 3);
    return v.isEmpty() ? QStringLiteral("0.9") : v;
}

// Fills both versions and returns false when they cannot be read; the outputs are cleared first,
// so nothing old remains in them. A connection opened here stays open, and DA_CheckOds closes it
// if it was closed on entry.
bool DA_GetOdsVersions(db::Database* pDb, QString& pServerVer, QString& pOdsVer) {
    pServerVer.clear();
    pOdsVer.clear();
    if (!pDb) return false;
    try {
        if (!pDb->connected()) pDb->open();
        db::TransactionGuard guard(pDb->defaultTransaction());
        if (!pDb->connected()) return false;
        pOdsVer = DA_OdsToFirebirdVersion(
            QStringLiteral("%1.%2").arg(pDb->odsMajorVersion()).arg(pDb->odsMinorVersion()));
        pServerVer = DA_ServerVersionFromText(pDb->serverVersion());
        guard.commitRetaining();
        return true;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Verzi ODS a serveru nelze zjistit"));
        return false;
    }
}

// True means that the versions agree or that the reindexing succeeded; false means that there is
// no database, the user declined or the reindexing failed. With pSilent the question is skipped
// and a mismatch goes straight to the reindexing.
bool DA_CheckOds(db::Database* pDb, bool pSilent) {
    if (!pDb) return false;
    const bool wasConnected = pDb->connected();
    // Errors in closing are logged, not thrown, so they cannot replace the result that is about to
    // be returned.
    auto closeIfOpened = [&] {
        if (!wasConnected && pDb->connected()) {
            try {
                pDb->close();
            } catch (...) {
                DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Databázi nelze zavřít"));
            }
        }
    };
    QString serverVer, odsVer;
    DA_GetOdsVersions(pDb, serverVer, odsVer);
    if (serverVer == odsVer) {
        closeIfOpened();
        return true;
    }
    if (!pSilent) {
        const QString q =
            QStringLiteral("Struktura připojené databáze se neshoduje s verzí SQL serveru.\r\n") +
            QStringLiteral("Struktura databáze byla vytvořena pro Firebird verze %1.").arg(odsVer) +
            QStringLiteral("\r\n") + QStringLiteral("Nyní používáte Firebird verze %1.").arg(serverVer) +
            QStringLiteral("\r\n") + QStringLiteral("Doporučujeme provést reindexaci databáze.") +
            QStringLiteral("\r\n\r\n") + QStringLiteral("Přejete si nyní provést reindexaci?");
        if (RIdiro::DA_MessageBox(q, RIdiro::rsDotaz(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) !=
            RIdiro::IDYES) {
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Program možná nebude korektně fungovat s databází určenou pro jinou verzi SQL serveru."));
            closeIfOpened();
            return false;
        }
    }
    // Closed before the call so that DA_Reindex starts without this connection. Its helpers then
    // see a closed database and close it again after themselves, which leaves the file free when
    // the restore replaces it.
    if (pDb->connected()) {
        if (db::Transaction* t = pDb->defaultTransaction(); t && t->active()) t->commit();
        pDb->close();
    }
    const bool result = DA_Reindex(pDb, pSilent, 8192, QString(), QStringLiteral("gds32.dll"));
    try {
        if (!pDb->connected()) pDb->open();
        // Left open, as the database was before the reindex.
        if (db::Transaction* t = pDb->defaultTransaction(); t && !t->active()) t->start();
    } catch (...) {
        // The caller finds the database closed.
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Databázi po přeindexování nelze znovu otevřít"));
    }
    // The reopening above serves a caller that came with an open connection; one that came with a
    // closed database gets it back closed.
    closeIfOpened();
    return result;
}

// A service list that cannot be read counts as not running, and so does a service that is
// installed but in another state than ser_RUNNING.
bool DA_FirebirdServiceRunning() {
    DAServices::TServices services;
    if (!services.ReadServices()) return false;
    DAServices::TService s;
    return services.ServiceInstalled(DAServices::cFirebirdServiceName, s) &&
           s.ServiceState == DAServices::ser_RUNNING;
}

// Finds a server started outside the service manager; either the server process or its guardian is
// enough.
bool DA_FirebirdProcessRunning() {
    return DAProcessList::TProcesses::CountRunningExeName(QStringLiteral("firebird")) > 0 ||
           DAProcessList::TProcesses::CountRunningExeName(QStringLiteral("fbguard")) > 0;
}

bool DA_FirebirdRunning() {
    // The process list is searched only when the service test fails.
    return DA_FirebirdServiceRunning() || DA_FirebirdProcessRunning();
}

// Here true reports the problem: neither the service nor a process was found and the error box has
// been shown. A caller should therefore not read it as "running". A blank name goes straight to
// that test.
bool DA_CheckFirebirdRunning(const QString& pDbName) {
    if (!pDbName.trimmed().isEmpty()) {
        QString server, port, path;
        if (RIdiro::DA_SplitDbServer(pDbName.trimmed(), server, port, path)) return false;
    }
    if (DA_FirebirdRunning()) return false;
    RIdiro::DA_BoxError(
        QStringLiteral("Nelze se připojit k databázi dbtlm.gdb. Na Vašem počítači pravděpodobně není "
                       "spuštěna služba Firebird "
                       "Server.\r\nZkontrolujte nastavení \"Služby\", nebo kontaktujte svého správce IT."));
    return true;
}

}  // namespace RUdurov
