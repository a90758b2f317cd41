// DAdunsel: the permitted wastes of a subject brought into line with the register.
#include "DAdbtlm.h"
#include "DAdunsel.h"
#include "DAlog.h"
#include "DAwait.h"
#include "Db.h"
#include "RIdiro.h"

namespace DAdunsel {

namespace {

// The count and the list both append this text, so they see the same rows. A permit applies to ROK
// when it starts in that year or earlier and has no end or ends in that year or later: for 2023,
// one running from 2021 to January 2023 counts, one that ended in December 2022 does not. The
// region is compared only for facilities whose ZRZ_MOBILNI is not 0.
const QString kPovolenoFromWhere = QStringLiteral(
    " FROM ZRZPOVOLODP"
    " INNER JOIN ZRZPROVOZOVATEL ON ZRZPROVOZOVATEL.ZRSP_ID = ZRZPOVOLODP.ZRPO_IDZRSP"
    " INNER JOIN ZARIZ ON ZARIZ.ZRZ_ID = ZRZPROVOZOVATEL.ZRSP_IDZARIZ"
    " WHERE EXTRACT(YEAR FROM ZRPO_PLATNOSTOD) <= :ROK"
    " AND (ZRPO_PLATNOSTDO IS NULL OR EXTRACT(YEAR FROM ZRPO_PLATNOSTDO) >= :ROK)"
    " AND ZRZ_IDENT = :ICZ AND ZRSP_PROVOZOVATELIC = :ICO"
    " AND (ZRZ_MOBILNI = 0 OR ZRSP_KRAJ = :KRAJ)");

// Sets the four parameters of kPovolenoFromWhere; a query built on that text needs them all before
// it runs. The subject number is compared as text of eight digits, so " 123456 " is sent as
// "00123456".
void setRegisterParams(db::Query& q, quint16 rok, const QString& icz, const QString& ico, const QString& kraj) {
    q.setParam(QStringLiteral("ROK"), int(rok));
    q.setParam(QStringLiteral("ICZ"), icz);
    q.setParam(QStringLiteral("ICO"), RIdiro::DA_PadLeft(QLatin1Char('0'), ico.trimmed(), 8));
    q.setParam(QStringLiteral("KRAJ"), kraj);
}

}  // namespace

void DunselAktualizujPovoleneOdpady(db::Database* pMainDb, db::Database* pDunselDb, const QString& pIczIcob,
                                    qint64 pIdSub, const QString& pIco, quint16 pRok) {
    if (!pMainDb || !pDunselDb || !pMainDb->connected() || !pDunselDb->connected()) return;
    const bool jeIcz = RIdiro::DA_IsIczFormat(pIczIcob);
    if (!jeIcz && !RIdiro::DA_IsIcobFormat(pIczIcob)) return;
    const QString dotaz =
        QStringLiteral("Aktualizovat číselník povolených odpadů pro vybrané %1 podle DUNSEL?\r\n\r\n"
                       "Aktualizace provede úpravu číselníku podle aktuálního stavu v DUNSEL.\r\n"
                       "Neaktuální položky, které nejsou v evidenci odpadů,\r\n"
                       "budou v číselníku povolených odpadů zrušeny.\r\n\r\n"
                       "Chcete pokračovat?")
            .arg(jeIcz ? QStringLiteral("IČZ") : QStringLiteral("IČOB"));
    if (RIdiro::DA_BoxQuestYesNo(dotaz) != RIdiro::IDYES) return;

    // Closes the wait window on every way out from here on, exceptions included. The normal path
    // also closes it by hand, so that it is gone before the closing message appears.
    struct WaitGuard {
        ~WaitGuard() { DAwait::DA_WaitClose(); }
    } waitGuard;

    DAdbtlm::TSubjekt subjekt;
    // The subject is loaded for its uNUTS3, which becomes the KRAJ parameter of both register
    // queries.
    DAdbtlm::DA_NactiSubjekt(pMainDb, subjekt, pIdSub);
    // This clean-up comes before the copy: a row it removes that the register still permits is
    // inserted again by the loop below.
    DAdbtlm::DA_SmazNepouzitePovoleneOdpady(pMainDb, true, 0, pIdSub, 0);

    db::Transaction trDunsel(pDunselDb);
    db::Transaction trMain(pMainDb);
    // If an exception leaves the function, this commits the rows written so far. It is declared
    // after trMain and so runs before that transaction is destroyed; after the normal commit there
    // is nothing left for it to do.
    struct MainGuard {
        db::Transaction& t;
        ~MainGuard() {
            try {
                if (t.active()) t.commit();
            } catch (const std::exception&) {
                // A destructor raises nothing.
            }
        }
    } mainGuard{trMain};
    trDunsel.start();
    trMain.start();

    db::Query qCount(&trDunsel);
    qCount.setSql(QStringLiteral("SELECT COUNT(*)") + kPovolenoFromWhere);
    setRegisterParams(qCount, pRok, pIczIcob, pIco, subjekt.uNUTS3);
    qCount.execQuery();
    const qint64 n = qCount.eof() ? 0 : qCount.asInt64(0);
    qCount.close();

    db::Query qList(&trDunsel);
    qList.setSql(QStringLiteral("SELECT ZRPO_ODPKOD, ZRPO_ODPKTG, ZRPO_PLATNOSTOD, ZRPO_PLATNOSTDO") +
                 kPovolenoFromWhere + QStringLiteral(" ORDER BY ZRPO_ODPKOD"));
    setRegisterParams(qList, pRok, pIczIcob, pIco, subjekt.uNUTS3);

    db::Query qInsert(&trMain);
    qInsert.setSql(QStringLiteral("INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG) VALUES (:pID_SUB, :pKOD_ODP, :pKTG)"));
    db::Query qUpsert(&trMain);
    // MATCHING names only the subject and the waste code, so a second register row with the same
    // code overwrites KTG and both dates of the first instead of adding a row.
    qUpsert.setSql(QStringLiteral(
        "UPDATE OR INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, PLATIOD, PLATIDO)"
        " VALUES (:pID_SUB, :pKOD_ODP, :pKTG, :pPLATIOD, :pPLATIDO) MATCHING (ID_SUB, KOD_ODP)"));

    qint64 i = 0;
    for (qList.execQuery(); !qList.eof(); qList.next()) {
        ++i;
        // With 8 rows the third shows 3 * 100 / 8 = 37 percent. The cap holds the value at 100 if
        // the list returns more rows than were counted, and the test of n avoids a division by
        // zero.
        DAwait::DA_WaitShow(QStringLiteral("Probíhá převod katalogu do povolených odpadů ..."), QString(),
                            quint8(n > 0 ? qMin<qint64>(100, i * 100 / n) : 100));
        const QString kod = qList.asString(0);
        const QVariant ktg = qList.value(1);
        // The insert runs first, so a row refused there does not reach the second statement; the
        // loop then goes on with the next row.
        try {
            qInsert.setParam(QStringLiteral("pID_SUB"), pIdSub);
            qInsert.setParam(QStringLiteral("pKOD_ODP"), kod);
            qInsert.setParam(QStringLiteral("pKTG"), ktg);
            qInsert.execQuery();
            qUpsert.setParam(QStringLiteral("pID_SUB"), pIdSub);
            qUpsert.setParam(QStringLiteral("pKOD_ODP"), kod);
            qUpsert.setParam(QStringLiteral("pKTG"), ktg);
            qUpsert.setParam(QStringLiteral("pPLATIOD"), qList.value(2));
            qUpsert.setParam(QStringLiteral("pPLATIDO"), qList.value(3));
            qUpsert.execQuery();
        } catch (const db::FbError&) {
            // a row the code-book refuses is passed over
            DAlog::DA_LogCaught(DAlog::lcStateClients(),
                                QStringLiteral("Povolený odpad z DUNSEL nelze zapsat"));
        }
    }
    qList.close();
    trMain.commit();
    trDunsel.commit();

    // Counted in a new transaction after the commit. It takes in all permitted wastes of the
    // subject, also those the register does not list, so m can differ from n.
    qint64 m = 0;
    {
        db::Transaction tr(pMainDb);
        tr.start();
        db::Query q(&tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = :ID_SUB"));
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.execQuery();
        m = q.asInt64(0);
        q.close();
        tr.commit();
    }
    DAwait::DA_WaitClose();
    RIdiro::DA_BoxInfo(QStringLiteral("Povolené odpady v OLM byly aktualizovány \r\n"
                                      "podle databáze DUNSEL. Aktuální počet povolených \r\n"
                                      "odpadů v OLM / počet v DUNSEL:  %1 / %2")
                           .arg(m)
                           .arg(n));
}

}  // namespace DAdunsel
