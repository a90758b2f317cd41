/*
 * Every change runs on the caller's query and leaves its transaction open. The three simple
 * operations each hand one statement with named values to p_ProvedSql, which binds, runs and
 * closes it. Marking a whole data set has its own loop instead, because each row needs two calls:
 * one asks whether the subject is marked, the other switches the mark if it is not. No state is
 * kept between calls.
 */
#include "uOznacovaniSubjektu.h"

#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "Db.h"
#include "RIdiro.h"

namespace {

// Shared by the single switch and the bulk marking. As it switches the mark, the bulk loop may run
// it only for subjects that are not marked yet; otherwise it would take their marks away.
const QString cVyber = QStringLiteral("execute procedure SUBJEKT_VYBER(:ID_SUB, :UZIV)");

}  // namespace

bool TOznacovaniSubjektu::p_ProvedSql(db::Query& pQry, const QString& pSql, const QVariantMap& pParams,
                                      const QString& pKontext) {
    try {
        // The query may still be open from earlier use, so it is closed before it gets a new
        // statement. The keys of pParams must match the parameter names in the SQL.
        pQry.close();
        pQry.setSql(pSql);
        for (auto it = pParams.constBegin(); it != pParams.constEnd(); ++it) pQry.setParam(it.key(), it.value());
        // Left open: the caller ends it.
        if (pQry.transaction() && !pQry.transaction()->active()) pQry.transaction()->start();
        pQry.execQuery();
        pQry.close();
        return true;
    } catch (const std::exception& e) {
        // Nothing is rolled back on an error, so a transaction started above stays active and the
        // caller has to end it.
        RIdiro::DA_BoxError(pKontext + QStringLiteral("\r\n\r\n") + DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

bool TOznacovaniSubjektu::p_OznacOdznacSubjekt(qint64 pIdSub, const QString& pUserLogin, db::Query& pQry) {
    return p_ProvedSql(pQry, cVyber, {{QStringLiteral("ID_SUB"), pIdSub}, {QStringLiteral("UZIV"), pUserLogin}},
                       QStringLiteral("Chyba při označování subjektu!"));
}

bool TOznacovaniSubjektu::p_OdznacSubjekt(qint64 pIdSub, const QString& pUserLogin, db::Query& pQry) {
    return p_ProvedSql(pQry, QStringLiteral("delete from SUB_VYBER where ID_SUB = :ID_SUB and UZIV = :UZIV"),
                       {{QStringLiteral("ID_SUB"), pIdSub}, {QStringLiteral("UZIV"), pUserLogin}},
                       QStringLiteral("Chyba při odznačování subjektu!"));
}

bool TOznacovaniSubjektu::p_OdznacVsechnySubjekty(const QString& pUserLogin, db::Query& pQry) {
    return p_ProvedSql(pQry, QStringLiteral("delete from SUB_VYBER where UZIV = :UZIV"),
                       {{QStringLiteral("UZIV"), pUserLogin}}, QStringLiteral("Chyba při odznačování subjektů!"));
}

bool TOznacovaniSubjektu::p_OznacZobrazeneSubjekty(const QString& pUserLogin, db::DataSet& pSet, db::Query& pQry) {
    bool vysledek = false;
    qint64 idPuvodni = 0;
    try {
        // Stays 0 for an empty set or a failed read, and then the return to the row below is
        // skipped.
        if (!pSet.isEmpty()) idPuvodni = pSet.asInt64(QStringLiteral("ID_SUB"));
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Aktuální subjekt nelze zjistit"));
    }
    pSet.disableControls();
    try {
        const int pocet = pSet.recordCount();
        pSet.first();
        int i = 0;
        // Left open: the caller ends it.
        if (pQry.transaction() && !pQry.transaction()->active()) pQry.transaction()->start();
        while (!pSet.eof() && pocet > 0) {
            ++i;
            // The fifth of 40 rows gives 5 * 100 / 40 = 12 percent. The test pocet > 0 in the loop
            // condition keeps the divisor from being zero.
            DAwait::DA_WaitShow(QStringLiteral("Označování subjektů"), QString(), quint8(i * 100 / pocet));
            const qint64 id = pSet.asInt64(QStringLiteral("ID_SUB"));
            pQry.close();
            pQry.setSql(QStringLiteral("execute procedure SUBJEKT_VYBRAN(:ID_SUB, :UZIV)"));
            pQry.setParam(QStringLiteral("ID_SUB"), id);
            pQry.setParam(QStringLiteral("UZIV"), pUserLogin);
            pQry.execQuery();
            // The answer has to be read before the query is closed and reused for the switch.
            const bool oznaceny = pQry.asInt64(QStringLiteral("P_KOD")) != 0;
            pQry.close();
            if (!oznaceny) {
                pQry.setSql(cVyber);
                pQry.setParam(QStringLiteral("ID_SUB"), id);
                pQry.setParam(QStringLiteral("UZIV"), pUserLogin);
                pQry.execQuery();
                pQry.close();
            }
            pSet.next();
        }
        vysledek = true;
    } catch (const std::exception& e) {
        // An error ends the loop at its row; marks set for earlier rows stay in the open
        // transaction.
        DAwait::DA_WaitClose(true);
        RIdiro::DA_BoxError(QStringLiteral("Chyba při označování zobrazených subjektů!\r\n\r\n") +
                            DAerror::DA_ExceptionMessage(e));
        vysledek = false;
    }
    try {
        pSet.first();
        if (idPuvodni > 0) pSet.locate(QStringLiteral("ID_SUB"), idPuvodni);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Na původní subjekt se nelze vrátit"));
    }
    // Both try blocks above swallow standard exceptions, so the controls are enabled again after a
    // failure too.
    pSet.enableControls();
    DAwait::DA_WaitClose(true);
    return vysledek;
}
