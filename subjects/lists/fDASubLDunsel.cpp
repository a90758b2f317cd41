// fDASubL: the register-database actions of the subject list: a firm found in the
// register database DUNSEL inserted as a new seat, and the register's facility detail
// of the current subject.
#include <QDate>
#include <QDateTime>

#include "DAdunsel.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubL.h"
#include "fDUNSELIcz.h"
#include "TransactionGuard.h"

// Returns the id of the inserted seat, or 0 when the register is not available, nothing is chosen,
// the right is lacking or the insert fails. The steps run from search to insert, so no id is drawn
// for a search that was given up.
qint64 TfrmDASubL::p_DunselFind() {
    // 1.
    QString nazev = fvNazev;
    QString ico = fvIco;
    // 2.
    if (!fvDbDunsel) {
        DAdunsel::DunselInfoOpen();
        return 0;
    }
    if (!DAdunsel::DunselPripojitSNastavenim(fvDbDunsel, fvParamInsSub.pIniFile, QStringLiteral("DUNSEL"))) return 0;
    // 3.
    QString obec, ulice, psc, zuj, okec, forma;
    if (!DAdunsel::DunselVyhledatSubjekty(fvDbDunsel, ico, nazev, obec, ulice, psc, zuj, okec, forma, false, false))
        return 0;
    // 4.
    // The list's insert action, and the right itself for a list not shown yet (the
    // look-up searches the register before it shows the list).
    db::Database* d = setLov->database();
    if (!aIns->isEnabled() ||
        DAdbtlm::DA_MaZakaz(d, fvUserLogin, QStringLiteral("OLM_SUBINS"))) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na vložení subjektu."));
        return 0;
    }
    // 5.
    const qint64 id = DAdbtlm::DA_GetNewId(d, QStringLiteral("SUBJEKT"));
    if (id <= 0) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při zadávání nového subjektu!"));
        return 0;
    }
    // 6.
    qint64 vysledek = 0;
    db::Transaction* t = d->defaultTransaction();
    auto q = std::make_unique<db::Query>(t);
    try {
        db::TransactionGuard guard(t);
        q->setSql(QStringLiteral(
            "insert into SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, NAZEV1, OBEC, ULICE, PSC, NUTS5, "
            "KOD_OKEC, SBERKOMUN, DAT_ZMEN, ZMENIL) values (:ID_SUB, :ID_SUBSID, :ID_SUBNAD, :KOD_PRO, :TYPSUB, :ICO, "
            ":NAZEV1, :OBEC, :ULICE, :PSC, :NUTS5, :KOD_OKEC, :SBERKOMUN, :DAT_ZMEN, :ZMENIL)"));
        q->setParam(QStringLiteral("ID_SUB"), id);
        // A seat is its own seat and its own superior: with id 1500 all three columns hold 1500,
        // and KOD_PRO is "0".
        q->setParam(QStringLiteral("ID_SUBSID"), id);
        q->setParam(QStringLiteral("ID_SUBNAD"), id);
        q->setParam(QStringLiteral("KOD_PRO"), QStringLiteral("0"));
        // Only the legal form "801" gives type M; any other value, an empty one included, gives F.
        q->setParam(QStringLiteral("TYPSUB"), forma == QLatin1String("801") ? QStringLiteral("M") : QStringLiteral("F"));
        // The number is stored as an integer, so leading zeros are lost: "00012345" becomes 12345.
        q->setParam(QStringLiteral("ICO"), ico.toLongLong());
        q->setParam(QStringLiteral("NAZEV1"), nazev);
        q->setParam(QStringLiteral("OBEC"), obec);
        q->setParam(QStringLiteral("ULICE"), ulice);
        q->setParam(QStringLiteral("PSC"), psc);
        q->setParam(QStringLiteral("NUTS5"), zuj);
        q->setParam(QStringLiteral("KOD_OKEC"), okec);
        q->setParam(QStringLiteral("SBERKOMUN"), 0);
        // The change date is today at midnight, without the time of day that the billing address
        // update stores.
        q->setParam(QStringLiteral("DAT_ZMEN"), QDateTime(QDate::currentDate(), QTime(0, 0)));
        q->setParam(QStringLiteral("ZMENIL"), fvUserLogin);
        q->execQuery();
        // The commit comes before the refresh, because aRefrExecute closes and reopens the list.
        guard.commitRetaining();
        vysledek = id;
        aRefrExecute();
    } catch (const std::exception& e) {
        // 7.
        if (DAerror::DA_ExceptionMessage(e).contains(QLatin1String("E_SUB_DUPL_ICO"), Qt::CaseInsensitive)) {
            RIdiro::DA_BoxWarn(QStringLiteral("Subjekt se zvoleným IČO již v databázi existuje!"));
            // Shows the user the subject that already holds the number. The list may still be
            // closed when the look-up calls this, hence the check; the key is converted just as
            // for the insert.
            if (setLov->active()) setLov->locate(QStringLiteral("ICO"), ico.toLongLong());
        } else {
            RIdiro::DA_BoxError(DAerror::DA_ErrorMessage(QStringLiteral("Chyba při zadávání subjektu podle DUNSEL!"), e));
        }
        try {
            // The rollback is tried only on a transaction that is still active, and retaining
            // keeps it usable for the list.
            if (t->active()) t->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        vysledek = 0;
    }
    // 8.
    q->close();
    return vysledek;
}

// Opens the register window for the current subject. The missing register is reported first, even
// when the list has no row.
void TfrmDASubL::aShowZarizVargExecute() {
    // 1.
    if (!fvDbDunsel) {
        DAdunsel::DunselInfoOpen();
        return;
    }
    if (!maRadek()) return;
    // 2.
    TDUNSELAdresa vyber;
    vyber.Clear();
    vyber.ID_SUB = aktualniId();
    // A filled ICZ takes precedence; KOD_PRO stands in only when it has the format of an ICZ. A
    // seat with KOD_PRO "0" and no ICZ can thus leave the field empty.
    if (!setLov->isNull(QStringLiteral("ICZ")))
        vyber.ICZ_ICOB_ICS = setLov->asString(QStringLiteral("ICZ")).trimmed();
    else if (RIdiro::DA_IsIczFormat(setLov->asString(QStringLiteral("KOD_PRO")).trimmed()))
        vyber.ICZ_ICOB_ICS = setLov->asString(QStringLiteral("KOD_PRO")).trimmed();
    // 3.
    const QString ico = setLov->isNull(QStringLiteral("ICO")) ? QString()
                                                              : QString::number(setLov->asInt64(QStringLiteral("ICO")));
    // With an identifier the window opens straight on the facility detail, without one in its
    // default mode.
    TfrmDUNSELIcz::OpenForm(ico, fvRok, fvDbDunsel, setLov->database(), vyber,
                            vyber.ICZ_ICOB_ICS.isEmpty() ? oDefault : oDetailZarizeni, QString(), QString());
}
