// Attachment services without the window: the attachment database, TDAPriloha and
// the class functions that add and delete attachments of a record.
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "DAlog.h"
#include "DAserver.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAPrilohy.h"
#include "TransactionGuard.h"
#include "uDAVudad.h"
#include "uGlobalEventHandler.h"
#include "DAerror.h"
#include "StringExtended.h"

namespace {

const QString kNepripojena = QStringLiteral("Databáze dbfile.gdb není připojena!");

// Shared by the delete condition and the adding of an attachment, so both refuse mismatched lists
// with the same words.
QString rozdilnyRozmer() { return QStringLiteral("Rozdílný rozměr pole s názvy sloupců a s hodnotami!"); }

// The key condition "(A = :K0) and (B = :K1)" with its values; column names checked.
QString podminka(const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues, DIdedi::TDASqlParams& pParams) {
    // Must come before the loop, which indexes pValues by the positions of pColumns.
    if (pColumns.size() != pValues.size()) throw DAerror::Exception(rozdilnyRozmer());
    QStringList casti;
    for (qsizetype i = 0; i < pColumns.size(); ++i) {
        const QString par = QStringLiteral("K%1").arg(i);
        // A column name cannot be bound as a parameter, so it goes into the text through
        // checkIdentifier, while its value travels only as a parameter.
        casti << QStringLiteral("(%1 = :%2)").arg(db::checkIdentifier(pColumns[i]), par);
        pParams.insert(par, pValues[i]);
    }
    return casti.join(QStringLiteral(" and "));
}

}  // namespace

void TDASouborovaPriloha::Init() { *this = TDASouborovaPriloha(); }

// The result of pripoj is ignored here. A failed connection shows in DBConnected, and each
// operation tries again before it works.
TDAPriloha::TDAPriloha(db::Database* pDbFile, db::Database* pDbTlm) : FDbFile(pDbFile), FDbTlm(pDbTlm) { pripoj(); }

// Closes the connection even when it was already open at creation, but does not delete the
// database object, which belongs to the creator.
TDAPriloha::~TDAPriloha() {
    try {
        if (FDbFile && FDbFile->connected()) FDbFile->close();
    } catch (const std::exception&) {
        // A destructor raises nothing.
    }
}

// Does nothing on an open connection, so every operation can call it first. The transaction is
// started only when the connection is opened here; a caller meeting an already open connection has
// to check the transaction itself, as NactiPrilohu does.
bool TDAPriloha::pripoj() {
    if (!FDbFile) return false;
    try {
        if (!FDbFile->connected()) {
            FDbFile->open();
            DAserver::DA_Db_AfterConnect(FDbFile);
            // Left open: the caller ends it.
            if (!FDbFile->defaultTransaction()->active()) FDbFile->defaultTransaction()->start();
        }
        return FDbFile->connected();
    } catch (const std::exception&) {
        // Logged without a message box, because the constructor connects silently; the public
        // operations show the box when they get false.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Databázi příloh nelze připojit"));
        return false;
    }
}

bool TDAPriloha::DBConnected() const { return FDbFile && FDbFile->connected(); }

TDASouborovaPriloha TDAPriloha::NactiPrilohu(qint32 pID) {
    TDASouborovaPriloha p;
    if (!pripoj()) {
        RIdiro::DA_BoxError(kNepripojena);
        return p;
    }
    db::Transaction* t = FDbFile->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("select SOU_ID, SOU_FILEPATH, SOU_FILENAME, SOU_FILEEXT from SOUBOR where SOU_ID = :SOU_ID"));
    q.setParam(QStringLiteral("SOU_ID"), pID);
    q.execQuery();
    // No such row: the untouched record goes back with Id -1 and Existuje false.
    if (q.eof()) return p;
    p.Existuje = true;
    p.Id = static_cast<qint32>(q.asInt64(0));
    const QString cesta = StringExtended::WithTrailingSlash(q.asString(1), StringExtended::PathEnd::SlashOrBackslash);
    // An empty stored folder becomes a single separator, so Cesta ends with a delimiter in either
    // case.
    p.Cesta = cesta.isEmpty() ? QString(QDir::separator()) : cesta;
    p.Jmeno = q.asString(2);
    p.Pripona = q.asString(3);
    return p;
}

// With an empty pFile the choice of the file is left to DA_SaveFileToDb. The file is stored under
// the login of the running session, not one passed in.
qint32 TDAPriloha::NovaPriloha(const QString& pFile) {
    if (!pripoj()) {
        RIdiro::DA_BoxError(kNepripojena);
        return -1;
    }
    const qint64 id = DIdedi::DA_SaveFileToDb(FDbFile, FDbTlm, TGeh::UserLogin(true), pFile, QString(), QString(), true);
    // The key is narrowed to its low 32 bits and anything not positive becomes -1. A result of -1
    // is masked to 4294967295, cast back to -1 and returned as -1; 0 also gives -1, and 25 stays
    // 25.
    const qint32 nizsi = static_cast<qint32>(id & 0xFFFFFFFF);
    return nizsi > 0 ? nizsi : -1;
}

bool TDAPriloha::SmazPrilohu(qint32 pID) {
    if (!pripoj()) {
        RIdiro::DA_BoxError(kNepripojena);
        return false;
    }
    return DIdedi::DA_DeleteFileFromDb(FDbFile, TGeh::UserLogin(true), pID);
}

void TDAPriloha::UkazPrilohu(qint32 pID) {
    if (!pripoj()) {
        RIdiro::DA_BoxError(kNepripojena);
        return;
    }
    DIdedi::DA_ViewFileFromDb(FDbFile, pID);
}

// The order matters: the database is first prepared from the main one, then the transaction is
// tied to it, and only then is the connection made with that transaction.
void TfrmDAPrilohy::p_GetFileControl(db::Database* pDb, db::Transaction* pTran) {
    db::Database* main = TGeh::Database(true);
    TDAVudad::PripravDbFile(main, pDb);
    if (pTran->defaultDatabase() != pDb) pTran->setDefaultDatabase(pDb);
    TDAVudad::PripojDbFile(pDb, pTran);
}

bool TfrmDAPrilohy::p_AddPrilohy(db::Database* pDbMain, const QString& pUserLogin, const QString& pFile,
                                 const QString& pTab, const TArrayColumnsValues& pColumns,
                                 const TArrayColumnsValues& pValues, qint64& pId) {
    // Both argument checks run before the attachment database is touched, so a wrong call neither
    // creates nor opens it.
    if (!QFileInfo::exists(pFile))
        throw DAerror::Exception(QStringLiteral("Soubor %1 neexistuje!").arg(pFile));
    if (pColumns.size() != pValues.size()) throw DAerror::Exception(rozdilnyRozmer());
    // Local to this call, so the connection ends with it on each way out, including an exception.
    db::Database dbFile;
    try {
        TDAVudad::PripravDbFile(pDbMain, &dbFile);
        TDAVudad::PripojDbFile(&dbFile, dbFile.defaultTransaction());
        pId = DIdedi::DA_SaveFileToDb(&dbFile, pDbMain, pUserLogin, pFile, QString(), QString(), true);
        // Nothing was stored, so no link row is written; the caller learns it from false, not from
        // an exception.
        if (pId <= 0) return false;
        QStringList sloupce, hodnoty;
        DIdedi::TDASqlParams params;
        // Builds three matching parts: for the key columns A and B the names are A, B, ID_SOUBOR,
        // the placeholders :K0, :K1, :ID_SOUBOR, and params holds a value for each of them.
        for (qsizetype i = 0; i < pColumns.size(); ++i) {
            sloupce << db::checkIdentifier(pColumns[i]);
            hodnoty << QStringLiteral(":K%1").arg(i);
            params.insert(QStringLiteral("K%1").arg(i), pValues[i]);
        }
        sloupce << QStringLiteral("ID_SOUBOR");
        hodnoty << QStringLiteral(":ID_SOUBOR");
        params.insert(QStringLiteral("ID_SOUBOR"), pId);
        db::Transaction* t = pDbMain->defaultTransaction();
        // Taken before the insert so that the link row is written under the guard, and released by
        // the commit below.
        db::TransactionGuard guard(t);
        DIdedi::DA_SqlExec(QStringLiteral("insert into %1 (%2) values (%3)")
                               .arg(db::checkIdentifier(pTab), sloupce.join(QStringLiteral(", ")),
                                    hodnoty.join(QStringLiteral(", "))),
                           pDbMain, params);
        guard.commitRetaining();
        return true;
    } catch (...) {
        try {
            if (dbFile.connected() && dbFile.defaultTransaction()->active()) dbFile.defaultTransaction()->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        // The first failure goes on to the caller. Deleting behaves differently: p_DeletePrilohy
        // shows a box and returns false.
        throw;
    }
}

// For callers that do not need the key of the stored file.
bool TfrmDAPrilohy::p_AddPrilohy(db::Database* pDbMain, const QString& pUserLogin, const QString& pFile,
                                 const QString& pTab, const TArrayColumnsValues& pColumns,
                                 const TArrayColumnsValues& pValues) {
    qint64 id = 0;
    return p_AddPrilohy(pDbMain, pUserLogin, pFile, pTab, pColumns, pValues, id);
}

bool TfrmDAPrilohy::p_DeletePrilohy(db::Database* pDbMain, db::Database* pDBFile, const QString& pTab,
                                    const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues) {
    db::Transaction* tMain = pDbMain->defaultTransaction();
    db::Transaction* tFile = pDBFile->defaultTransaction();
    try {
        if (!pDBFile->connected()) {
            pDBFile->open();
            DAserver::DA_Db_AfterConnect(pDBFile);
        }
        // Left open: the caller commits the deletes; a failure rolls both back retaining.
        if (!tFile->active()) tFile->start();
        if (!tMain->active()) tMain->start();
        DIdedi::TDASqlParams params;
        // Built inside the try block, so lists of different lengths end in the error box and false
        // here rather than in an exception.
        const QString kde = podminka(pColumns, pValues, params);
        const QString tabulka = db::checkIdentifier(pTab);
        // The keys are collected before anything is deleted, since the link rows are what tells
        // which stored files belong to the record. Rows with a null ID_SOUBOR name no file and are
        // passed over.
        QList<qint64> soubory;
        {
            db::Query q(tMain);
            q.setSql(QStringLiteral("select ID_SOUBOR from %1 where %2").arg(tabulka, kde));
            for (auto it = params.cbegin(); it != params.cend(); ++it) q.setParam(it.key(), it.value());
            q.execQuery();
            for (; !q.eof(); q.next())
                if (!q.isNull(0)) soubory << q.asInt64(0);
        }
        // One statement serves all the files; only its parameter changes between the runs.
        db::Query smaz(tFile);
        smaz.setSql(QStringLiteral("delete from SOUBOR where SOU_ID = :SOU_ID"));
        for (qint64 id : soubory) {
            smaz.setParam(QStringLiteral("SOU_ID"), id);
            smaz.execQuery();
        }
        // Uses the same condition and values as the select above, so the rows removed are chosen
        // just as the files were.
        DIdedi::DA_SqlExec(QStringLiteral("delete from %1 where %2").arg(tabulka, kde), pDbMain, params);
        return true;
    } catch (const std::exception& e) {
        // Each rollback has its own try block, so a failure in the main database does not keep the
        // attachment database from being rolled back.
        for (db::Transaction* t : {tMain, tFile}) {
            try {
                if (t->active()) t->rollbackRetaining();
            } catch (const std::exception&) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
        }
        RIdiro::DA_BoxError(QStringLiteral("Při mazání příloh došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}
