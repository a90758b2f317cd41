// DAdunsel: connection, version and look-ups of the register database DUNSEL.
#include <QDateTime>

#include "DATypZarizeni.h"
#include "DAdbtlm.h"
#include "DAdunsel.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "DunselVerze.h"
#include "RIdiro.h"

namespace DAdunsel {

namespace {

const QString kNeocekavana = QStringLiteral("Nastala neočekávaná chyba provázená chybovým hlášením: ");

// A Firebird error brings its own message as a QString; any other exception offers only what(),
// which is read as UTF-8.
QString errorText(const std::exception& e) {
    if (const auto* fb = dynamic_cast<const db::FbError*>(&e)) return fb->message();
    return QString::fromUtf8(e.what());
}

void showUnexpected(const std::exception& e) {
    RIdiro::DA_MessageBox(kNeocekavana + QStringLiteral("\n\r") + errorText(e), RIdiro::rsChyba(),
                          RIdiro::MB_OK | RIdiro::MB_ICONERROR);
}

// The register is searched by IČO as eight characters of text, so a number that lost its leading
// zeros needs them back: 12345 becomes 00012345.
QString ico8(const QString& pIco) { return RIdiro::DA_PadLeft(QLatin1Char('0'), pIco.trimmed(), 8); }

const QString kVerzeSql =
    QStringLiteral("SELECT PAR$HODNOTA FROM DUNSEL$PARAM WHERE PAR$SEKCE = 'DATABASE' AND PAR$NAZEV = 'VERSION'");

// Empty until SetDunselInfoHandler is called, which is why DunselInfoOpen tests it before the
// call.
TDunselInfoHandler& infoHandler() {
    static TDunselInfoHandler h;
    return h;
}

}  // namespace

// Opens the database only when it is closed, so it can be called before each use. A null database
// gives false without any message; a failed opening is logged when pQuiet is set and shown
// otherwise. No transaction is started here.
bool DunselPripojit(db::Database* pDb, bool pQuiet) {
    if (!pDb) return false;
    try {
        if (!pDb->connected()) pDb->open();
        return pDb->connected();
    } catch (const std::exception& e) {
        if (pQuiet)
            DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Databázi registru nelze připojit"));
        else
            showUnexpected(e);
        return false;
    }
}

// Goes a step further than DunselPripojit: the default transaction is running on success, and the
// error text is handed back instead of shown. A null database returns false with pError empty, so
// callers must judge by the return value and not by the text.
bool DunselOtevrit(db::Database* pDb, QString& pError) {
    pError.clear();
    if (!pDb) return false;
    try {
        if (!pDb->connected()) pDb->open();
        // Left open: connected with its transaction running.
        if (!pDb->defaultTransaction()->active()) pDb->defaultTransaction()->start();
        return true;
    } catch (const std::exception& e) {
        pError = errorText(e);
        return false;
    }
}

// The default is written first, so every early exit, a blank stored value and a failed query all
// leave 9/2004 in pVerze. A closed database is not opened for this.
void DunselVerze(db::Database* pDb, QString& pVerze) {
    pVerze = QStringLiteral("9/2004");
    try {
        if (!pDb || !pDb->connected()) return;
        db::Transaction* t = pDb->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
        db::Query q(t);
        q.setSql(kVerzeSql);
        q.execQuery();
        if (!q.eof()) {
            const QString v = q.asString(0).trimmed();
            if (!v.isEmpty()) pVerze = v;
        }
    } catch (const std::exception&) {
        // the default stays
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Verzi databáze DUNSEL nelze přečíst"));
    }
}

int DunselPorovnejVerze(const QString& pVerze1, const QString& pVerze2) {
    return ::DunselVerze::TDunselVerze::KteraVerzeJeVetsi(pVerze1, pVerze2);
}

bool DunselObsahujeIczIcp(db::Database* pDb, bool pShowMessage) {
    QString error;
    if (!DunselOtevrit(pDb, error)) return false;
    // The content is judged by the presence of both tables, not by the stored version. When the
    // database cannot be opened the function has already returned false, without the advice to
    // update.
    if (DIdedi::DA_TableExists(pDb, QStringLiteral("RZP_SUBJEKT")) && DIdedi::DA_TableExists(pDb, QStringLiteral("ZARIZ")))
        return true;
    if (pShowMessage)
        RIdiro::DA_BoxInfo(QStringLiteral("Databáze DUNSEL obsahuje informace o IČZ/IČP až od verze 5/2016. Pokud máte "
                                          "DUNSEL zakoupený, proveďte aktualizaci na nejnovější verzi."));
    return false;
}

// Has three outcomes: true, false, and an exception when the version query fails with a Firebird
// error. Callers need to be ready for the last one, which DunselVerze swallows for the same query.
bool DunselMaObchodnikySklady(db::Database* pDb, bool pShowMessage) {
    QString error;
    if (!DunselOtevrit(pDb, error)) return false;
    QString verze;
    try {
        db::Query q(pDb->defaultTransaction());
        q.setSql(kVerzeSql);
        q.execQuery();
        if (!q.eof()) verze = q.asString(0).trimmed();
    } catch (const db::FbError&) {
        throw DAerror::Exception(QStringLiteral("Databáze DUNSEL nemá požadovanou strukturu!"));
    }
    // A register that keeps no version is of 9/2004.
    if (verze.isEmpty()) verze = QStringLiteral("9/2004");
    const QString minimum = QStringLiteral("08/2021");
    // A result of 2 names the second argument as the newer one. A register of 9/2004 measured
    // against 08/2021 is therefore refused, and any other result lets it pass.
    if (DunselPorovnejVerze(verze, minimum) == 2) {
        if (pShowMessage)
            RIdiro::DA_BoxInfo(
                QStringLiteral("Údaje o Obchodnících a Skladech jsou v databázi DUNSEL dostupné od verze DUNSEL %1.")
                    .arg(minimum));
        return false;
    }
    return true;
}

// Returns true only if the date lies before today. The date itself is also delivered when it is
// today or later, with false as the result, so a valid pDatum beside false means the end is known
// but has not passed yet.
bool DunselDatumZaniku(db::Database* pDb, const QString& pIco, QDate& pDatum) {
    pDatum = QDate();
    // A register with no database name set up is left alone. Going on would try to open it and
    // show an error to users who do not have it.
    if (!pDb || pDb->databaseName().trimmed().isEmpty()) return false;
    if (!DunselPripojit(pDb, false) || !pDb->connected()) return false;
    db::Transaction* t = pDb->defaultTransaction();
    try {
        // Left open: a reader (an error rolls back).
        if (!t->active()) t->start();
        db::Query q(t);
        q.setSql(QStringLiteral("SELECT DATZAN FROM DUNSEL WHERE ICO = :ICO"));
        q.setParam(QStringLiteral("ICO"), ico8(pIco));
        q.execQuery();
        if (!q.eof() && !q.isNull(0)) {
            pDatum = q.asDate(0);
            // Strictly earlier: a subject that ends today still counts as existing today.
            return pDatum < QDate::currentDate();
        }
        return false;
    } catch (const std::exception& e) {
        showUnexpected(e);
        try {
            if (t->active()) t->rollback();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        return false;
    }
}

bool DunselAdresaSubjektu(db::Database* pDb, DAdbtlm::TSubjekt& pSubjekt) {
    QString error;
    if (pSubjekt.uICO <= 0 || !DunselOtevrit(pDb, error)) return false;
    try {
        const QString ico = pSubjekt.IcoAsString();
        // The sources are tried in this order and the second is asked only when the first has no
        // row. Both queries must list their columns in the same order, because the values are read
        // by position.
        struct Zdroj {
            const char* sql;
        } zdroje[] = {
            {"SELECT NAZEV, ULICE, OBEC, PSC, ZUJ FROM DUNSEL WHERE ICO = :ICO"},
            {"SELECT NAZEV, SIDLO_ULICE, SIDLO_OBEC, SIDLO_PSC, SIDLO_ZUJ FROM RZP_SUBJEKT WHERE ICO = :ICO"},
        };
        for (const Zdroj& z : zdroje) {
            db::Query q(pDb->defaultTransaction());
            q.setSql(QString::fromLatin1(z.sql));
            q.setParam(QStringLiteral("ICO"), ico);
            q.execQuery();
            if (q.eof()) continue;
            // Built as a new object so that nothing from the previous subject survives; only the
            // IČO is carried over. pSubjekt is replaced after all columns have been read, so a
            // failure half way leaves it untouched.
            DAdbtlm::TSubjekt novy;
            novy.uICO = pSubjekt.uICO;
            novy.uNazev1 = q.asString(0);
            novy.uUlice = q.asString(1);
            novy.uObec = q.asString(2);
            novy.uPSC = q.asString(3);
            novy.uNUTS5 = q.asString(4);
            pSubjekt = novy;
            return true;
        }
        return false;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(errorText(e));
        return false;
    }
}

bool DunselMobilniZarizeni(db::Database* pDb, qint32 pIco, const QString& pIcz, int& pDruh, bool& pMobilni) {
    // Preset before the checks, so every false result comes with -1 and not mobile.
    pDruh = -1;
    pMobilni = false;
    const QString icz = pIcz.trimmed().toUpper();
    // Refuses unusable input before the database is touched. The IČZ is trimmed and upper-cased
    // first, because the query compares it as exact text.
    if (pIco <= 0 || icz.isEmpty() || !RIdiro::DA_IsIczFormat(icz) || !pDb) return false;
    // Only a failed opening is reported here. The query further down runs outside any try block,
    // so its exceptions reach the caller.
    if (!pDb->connected()) {
        try {
            pDb->open();
            pDb->defaultTransaction()->start();
        } catch (const std::exception& e) {
            RIdiro::DA_BoxError(QStringLiteral("Chyba připojení k databázi DUNSEL.\r\n") + errorText(e));
            return false;
        }
    }
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    // The condition on the operator's IČO also drops facilities without an operator row, so the
    // left join acts as an inner one. At most one row is read.
    q.setSql(QStringLiteral("SELECT FIRST 1 ZRZ_MOBILNI, ZRZ_MOBILNITYP FROM ZARIZ"
                            " LEFT JOIN ZRZPROVOZOVATEL ON ZRSP_IDZARIZ = ZRZ_ID"
                            " WHERE ZRZ_IDENT = :ICZ AND ZRSP_PROVOZOVATELIC = :ICO"));
    q.setParam(QStringLiteral("ICZ"), icz);
    q.setParam(QStringLiteral("ICO"), ico8(QString::number(pIco)));
    q.execQuery();
    if (q.eof()) return false;
    // A null and any value other than 1 count as not mobile.
    pMobilni = !q.isNull(0) && q.asInt64(0) == 1;
    bool ok = false;
    // The type is stored as text and must be a whole number: "3" gives 3, while "3A" or an empty
    // value gives -1. The function still returns true then, because the facility was found.
    const int druh = q.asString(1).trimmed().toInt(&ok);
    pDruh = ok ? druh : -1;
    return true;
}

// Folds "not found" and "not mobile" into one false; call DunselMobilniZarizeni where the
// difference matters.
bool DunselJeMobilniZarizeni(db::Database* pDb, qint32 pIco, const QString& pIcz) {
    int druh = -1;
    bool mobilni = false;
    return DunselMobilniZarizeni(pDb, pIco, pIcz, druh, mobilni) && mobilni;
}

TStavPovoleno DunselStavPovoleni(db::Database* pDb, const QString& pKodOdp, const QString& pKtg,
                                 const QString& pIco, const QString& pIcz, const QString& pKraj,
                                 const QString& pKrajSberu, const QDateTime& pDatumOd,
                                 const QDateTime& pDatumDo, bool pPorovnatRok) {
    const QString kraj = pKraj.trimmed();
    const QString krajSberu = pKrajSberu.trimmed();
    // The two regions are given together or not at all, since which one is compared is known only
    // after the query. One without the other is an error of the call and yields spNezjisteno.
    if (kraj.isEmpty() != krajSberu.isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Parametry kraje musí být shodně zadány nebo nezadány."));
        return TStavPovoleno::spNezjisteno;
    }
    if (!pDb || !pDb->connected()) return TStavPovoleno::spNezjisteno;
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    QString sql = QStringLiteral(
        "SELECT ZRPO_ODPKOD, ZRPO_ODPKTG, ZRZ_MOBILNI, ZRZ_MOBILNITYP, ZRSP_KRAJ FROM ZARIZ"
        " LEFT JOIN ZRZPROVOZOVATEL ON ZRSP_IDZARIZ = ZRZ_ID"
        " LEFT JOIN ZRZPOVOLODP ON ZRPO_IDZRSP = ZRSP_ID"
        " WHERE ZRZ_IDENT = :ICZ AND ZRSP_PROVOZOVATELIC = :ICO AND ZRPO_ODPKOD = :KOD_ODP AND ZRPO_ODPKTG = :KTG");
    // Comparing years is looser than comparing dates. A permit valid until 31 March 2023 covers a
    // DATUM_DO of 15 November 2023 in year mode, as 2023 >= 2023, but not in date mode. A null
    // bound is open in both modes.
    if (pPorovnatRok)
        sql += QStringLiteral(
            " AND (ZRPO_PLATNOSTOD IS NULL OR EXTRACT(YEAR FROM ZRPO_PLATNOSTOD) <= EXTRACT(YEAR FROM CAST(:DATUM_OD AS DATE)))"
            " AND (ZRPO_PLATNOSTDO IS NULL OR EXTRACT(YEAR FROM ZRPO_PLATNOSTDO) >= EXTRACT(YEAR FROM CAST(:DATUM_DO AS DATE)))");
    else
        sql += QStringLiteral(" AND (ZRPO_PLATNOSTOD IS NULL OR ZRPO_PLATNOSTOD <= :DATUM_OD)"
                              " AND (ZRPO_PLATNOSTDO IS NULL OR ZRPO_PLATNOSTDO >= :DATUM_DO)");
    // Leaves out permits whose start lies after their end; year mode could otherwise accept such a
    // row when both dates fall in one year.
    sql += QStringLiteral(
        " AND (ZRPO_PLATNOSTOD IS NULL OR ZRPO_PLATNOSTDO IS NULL OR ZRPO_PLATNOSTOD <= ZRPO_PLATNOSTDO)");
    db::Query q(t);
    q.setSql(sql);
    // The identifiers are bound as received, with no trimming or padding, so the caller supplies
    // them in the form the register stores.
    q.setParam(QStringLiteral("ICZ"), pIcz);
    q.setParam(QStringLiteral("ICO"), pIco);
    q.setParam(QStringLiteral("KOD_ODP"), pKodOdp);
    q.setParam(QStringLiteral("KTG"), pKtg);
    q.setParam(QStringLiteral("DATUM_OD"), pDatumOd);
    q.setParam(QStringLiteral("DATUM_DO"), pDatumDo);
    q.execQuery();
    if (q.eof()) return TStavPovoleno::spNepovoleno;
    // Without a region, or when the first row says the facility is not mobile, the permit alone
    // decides and regions are not compared.
    if (kraj.isEmpty() || q.asInt64(2) == 0) return TStavPovoleno::spPovoleno;
    // The type in the first row selects the region for the whole comparison: the collection region
    // for the types Je_SberAVykup accepts, the other one for the rest.
    const QString porovnat =
        ::DATypZarizeni::TDATypZarizeni::Je_SberAVykup(q.asString(3).trimmed()) ? krajSberu : kraj;
    // The first row is already loaded, so the loop tests it before moving on. One matching row is
    // enough, and CZ matches whatever region was asked for: rows CZ010 and CZ compared with CZ020
    // succeed on the second.
    for (; !q.eof(); q.next()) {
        const QString k = q.asString(4).trimmed();
        if (k.compare(porovnat, Qt::CaseInsensitive) == 0 || k.compare(QStringLiteral("CZ"), Qt::CaseInsensitive) == 0)
            return TStavPovoleno::spPovolenoVDanemKraji;
    }
    return TStavPovoleno::spPovolenoVJinemKraji;
}

// One date serves as both bounds, so a permit has to begin no later than that day and end no
// earlier, or the same by years.
TStavPovoleno DunselStavPovoleniKDatu(db::Database* pDb, const QString& pKodOdp, const QString& pKtg,
                                      const QString& pIco, const QString& pIcz, const QString& pKraj,
                                      const QString& pKrajSberu, const QDateTime& pDatum, bool pPorovnatRok) {
    return DunselStavPovoleni(pDb, pKodOdp, pKtg, pIco, pIcz, pKraj, pKrajSberu, pDatum, pDatum, pPorovnatRok);
}

void SetDunselInfoHandler(TDunselInfoHandler pHandler) { infoHandler() = std::move(pHandler); }

void DunselInfoOpen() {
    if (infoHandler()) infoHandler()(false);
}

}  // namespace DAdunsel
