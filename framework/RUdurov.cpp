/*
 * Recognises a database by its file name and gives callers a connection to the main database
 * behind a yearly archive. DA_GetMainDb hands back either the caller's own connection or a new
 * one, DA_DbReady tells whether that result can be used, and DA_FreeMainDb disposes of it. Because
 * DA_FreeMainDb deletes the object, it may be called only when pCreated came back true.
 */
#include "RUdurov.h"

#include "Db.h"
#include "RIdiro.h"

#include <memory>

namespace RUdurov {

int DA_GetDbTyp(db::Database* pDb, bool pWarn) {
    if (!pDb) return dbtNeznamy;
    const QString name = pDb->databaseName();
    if (name.trimmed().isEmpty()) return dbtNeznamy;
    QString server, folder, fileName, ext;
    if (!RIdiro::DA_SplitDbName(name, server, folder, fileName, ext)) return dbtNeznamy;
    const QString lower = fileName.toLower();
    struct TFragment {
        const char* text;
        int kind;
    };
    // Tried in order and matched anywhere in the name, so the first hit wins: a file name holding
    // both "dbtlm" and "inform" gives 1.
    static const TFragment fragments[] = {
        {"dbtlm", dbtTlm}, {"vazivir", dbtVazivir}, {"dbisoh", dbtIsoh}, {"pdisoh", dbtPdIsoh}, {"inform", dbtInform},
    };
    for (const TFragment& f : fragments)
        if (lower.contains(QLatin1String(f.text))) return f.kind;
    // The earlier returns show no box, even with pWarn.
    if (pWarn)
        RIdiro::DA_BoxWarn(QStringLiteral("Neznámý typ databáze!\r\nU databáze ") + name +
                           QStringLiteral(" nebyl rozpoznán typ databáze."));
    return dbtNeznamy;
}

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
            // Ownership leaves the unique_ptr only once the settings are in place. If the open
            // below fails, this object is still returned with pCreated true, so the caller has to
            // free it.
            result = main.release();
            pCreated = true;
        }
        if (!result->connected()) result->open();
        if (db::Transaction* t = result->defaultTransaction(); t && !t->active()) t->start();
    } catch (...) {
        // The caller checks the result with DA_DbReady.
    }
    return result;
}

void DA_FreeMainDb(db::Database*& pDb) {
    if (!pDb) return;
    try {
        db::Transaction* t = pDb->defaultTransaction();
        if (pDb->connected() && t && t->active()) t->commitRetaining();
    } catch (...) {
    }
    // A separate try, so that a failed commit still lets the connection close.
    try {
        if (pDb->connected()) pDb->close();
    } catch (...) {
    }
    delete pDb;
    pDb = nullptr;
}

bool DA_DbReady(db::Database* pDb) {
    return pDb && pDb->defaultTransaction() && pDb->connected() && pDb->defaultTransaction()->active();
}

}  // namespace RUdurov
