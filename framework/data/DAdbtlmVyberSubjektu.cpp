// DAdbtlm: the subject pickers (the simple list and the record picker).
#include <cmath>

#include "DAdbtlm.h"
#include "DAlog.h"
#include "DAserver.h"
#include "Db.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"

namespace DAdbtlm {

// Creates the list dialog for DA_GetLovSubjekt. While no handler is assigned, the picker shows a
// warning and returns false, so a program without the dialog still runs.
TDASubjektListHandler DA_SubjektListHandler;

namespace {

// The list statement; "%1" takes the condition ("where ..." or nothing).
const char* const cSqlSubjekty =
    "select SUBJEKT.*, ZUJ.NUTS5, ZUJ.NAZEV, STAT.KOD_STAT, STAT.NAZEV from SUBJEKT\r\n"
    "left join ZUJ on SUBJEKT.NUTS5=ZUJ.NUTS5\r\n"
    "left join STAT on SUBJEKT.KOD_STAT=STAT.KOD_STAT\r\n"
    "%1\r\n"
    "order by NAZEV1";

// The grid columns the filters make the find column (0-based).
constexpr int cColKodInter = 0;
constexpr int cColIcoRc = 1;
constexpr int cColNazev1 = 4;

// Called from a catch block that rethrows afterwards, so a failing rollback is logged and
// swallowed here; otherwise it would replace the error that caused it. The retaining form undoes
// the changes but keeps the transaction active for the caller.
void rollbackRetaining(db::Database* pDb) {
    try {
        if (pDb && pDb->defaultTransaction() && pDb->defaultTransaction()->active())
            pDb->defaultTransaction()->rollbackRetaining();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Transakci výběru subjektů nelze vrátit"));
    }
}

// An empty condition leaves a blank line in the statement, which then lists the whole table.
QString fillSql(const QString& pWhere) { return QString::fromLatin1(cSqlSubjekty).arg(pWhere); }

// Integer columns read as numbers and rounded; NULL and a missing column give 0.
qint64 number(const db::DataSet& ds, const char* pName) {
    const QVariant v = ds.value(QString::fromLatin1(pName));
    if (v.isNull() || !v.isValid()) return 0;
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    // An integral value returns directly, so a large identifier does not pass through a double,
    // which loses digits above 2^53. A double such as 12.6, or the text "12.6", goes on to the
    // rounding and gives 13; text that is not a number gives 0.
    if (ok && v.typeId() != QMetaType::Double) return i;
    return qRound64(v.toDouble());
}

// The index is tested first, so a statement without the column yields an empty string and asString
// is not called for it.
QString text(const db::DataSet& ds, const char* pName) {
    const QString name = QString::fromLatin1(pName);
    return ds.fieldIndex(name) < 0 ? QString() : ds.asString(name);
}

// Copies the current row, so the data set must be open and positioned on the chosen record.
void readRow(const db::DataSet& ds, TLovSubjektVysledek& r) {
    r.IdSub = number(ds, "ID_SUB");
    r.IdSubSid = number(ds, "ID_SUBSID");
    r.IdSubNad = number(ds, "ID_SUBNAD");
    r.KodInter = text(ds, "KOD_INTER");
    r.KodPro = text(ds, "KOD_PRO");
    r.TypSub = text(ds, "TYPSUB");
    r.Pozn = text(ds, "POZN");
    r.Nazev1 = text(ds, "NAZEV1");
    r.Nazev2 = text(ds, "NAZEV2");
    r.Prijmeni = text(ds, "PRIJMENI");
    r.Jmeno = text(ds, "JMENO");
    r.TitulP = text(ds, "TITULP");
    r.TitulZ = text(ds, "TITULZ");
    r.Dic = text(ds, "DIC");
    r.Obcanka = text(ds, "OBCANKA");
    r.Ulice = text(ds, "ULICE");
    r.Obec = text(ds, "OBEC");
    r.Psc = text(ds, "PSC");
    r.Nuts2 = text(ds, "NUTS2");
    r.Nuts3 = text(ds, "NUTS3");
    r.Nuts4 = text(ds, "NUTS4");
    r.Nuts5 = text(ds, "NUTS5");
    r.KodStat = text(ds, "KOD_STAT");
    // Narrowed to the 32 bits the result carries. NULL becomes 0, which DA_GetLovSubjekt takes as
    // "not given" when the value is passed back in, because it filters on pIco > 0.
    r.Ico = static_cast<qint32>(number(ds, "ICO"));
    r.KodOkec = text(ds, "KOD_OKEC");
    r.Rc1 = text(ds, "RC1");
    r.Rc2 = text(ds, "RC2");
    r.Zmenil = text(ds, "ZMENIL");
    const QVariant d = ds.value(QStringLiteral("DAT_ZMEN"));
    // NULL gives an invalid QDateTime, so test isValid() before using the value.
    r.DatZmen = d.isNull() ? QDateTime() : d.toDateTime();
}

// The parameters are set after the statement that names them. Fetching everything matters to the
// caller, whose recordCount() > 1 test needs the full number of rows and not just those read so
// far.
void openAll(db::DataSet& ds, const QString& pSql, const QVariantMap& pParams) {
    ds.close();
    ds.setSelectSql(pSql);
    for (auto it = pParams.cbegin(); it != pParams.cend(); ++it) ds.setParam(it.key(), it.value());
    ds.open();
    ds.fetchAll();
}

}  // namespace

// pKodInter, pNazev1 and pIco are filter values on the way in and the chosen record on the way
// out, while pIdSub is output only. A false return leaves these arguments and pVysledek as they
// came. Database errors are thrown on to the caller after a rollback.
bool DA_GetLovSubjekt(db::Database* pDb, bool pShowInterKod, qint64& pIdSub, bool pReadOnly, bool pAlwaysShow,
                      QString& pKodInter, QString& pNazev1, qint32& pIco, TLovSubjektVysledek& pVysledek) {
    if (!pDb || DAserver::DA_CheckConnected(pDb)) return false;
    if (!DA_SubjektListHandler) {
        RIdiro::DA_BoxWarn(QStringLiteral("Výběr \"Subjekty\" není v tomto programu k dispozici."));
        return false;
    }
    // The form owns the data set used below, so the row has to be read before this pointer goes
    // out of scope.
    std::unique_ptr<TDASubjektList> form = DA_SubjektListHandler();
    if (!form) return false;
    form->Nastav(pDb, pReadOnly, pShowInterKod);

    // The filter: each value the caller knows adds a condition; the last one decides
    // where the list is positioned and which column is searched.
    QStringList podminky;
    QVariantMap params;
    QString locateField, locateValue;
    int findColumn = cColNazev1;
    if (!pKodInter.isEmpty()) {
        podminky << QStringLiteral("(upper(SUBJEKT.KOD_INTER) starting with :P_KOD_INTER)");
        // Both sides are in upper case, which makes the prefix match independent of case: "ab"
        // finds "ABC1". The value is bound as a parameter, so quotes in it cannot break the
        // statement.
        params.insert(QStringLiteral("P_KOD_INTER"), pKodInter.toUpper());
        locateField = QStringLiteral("KOD_INTER");
        locateValue = pKodInter;
        findColumn = cColKodInter;
    }
    if (!pNazev1.isEmpty()) {
        podminky << QStringLiteral("(upper(SUBJEKT.NAZEV1) starting with :P_NAZEV1)");
        params.insert(QStringLiteral("P_NAZEV1"), pNazev1.toUpper());
        locateField = QStringLiteral("NAZEV1");
        locateValue = pNazev1;
        findColumn = cColNazev1;
    }
    // With pKodInter "ab" and pIco 123 both conditions apply, bound as "AB" and 123, but the list
    // is positioned by c_ICORC "123" and searched in column 1.
    if (pIco > 0) {
        podminky << QStringLiteral("(SUBJEKT.ICO = :P_ICO)");
        params.insert(QStringLiteral("P_ICO"), pIco);
        locateField = QStringLiteral("c_ICORC");
        locateValue = QString::number(pIco);
        findColumn = cColIcoRc;
    }
    const QString where =
        podminky.isEmpty() ? QString() : QStringLiteral("where ") + podminky.join(QStringLiteral(" and "));
    form->SetFiltrovano(!podminky.isEmpty(), !podminky.isEmpty());

    try {
        db::DataSet& ds = form->Subjekty();
        form->SetCaption(QStringLiteral("Přehled subjektů"));
        openAll(ds, fillSql(where), params);
        // When nothing matches, the list is reopened without the condition, so the user can choose
        // from the whole table instead of facing an empty grid.
        if (ds.isEmpty() && !where.isEmpty()) {
            openAll(ds, fillSql(QString()), {});
            form->SetFiltrovano(false, false);
        }
        // A single matching row is taken without showing the dialog unless pAlwaysShow is set.
        if (pAlwaysShow || ds.recordCount() > 1) {
            form->SetFindColumn(findColumn);
            if (!locateField.isEmpty() && !locateValue.isEmpty())
                ds.locate(locateField, locateValue, db::LocateCaseInsensitive | db::LocatePartialKey);
            form->SetFiltr(QString::fromLatin1(cSqlSubjekty), where, params);
            if (!form->ShowModal()) return false;
        }
        // The current row is the choice, so an empty list means nothing was chosen, even when the
        // dialog was confirmed.
        if (!ds.active() || ds.isEmpty()) return false;
        readRow(ds, pVysledek);
        pIdSub = pVysledek.IdSub;
        pKodInter = pVysledek.KodInter;
        pNazev1 = pVysledek.Nazev1;
        pIco = pVysledek.Ico;
        return true;
    } catch (...) {
        rollbackRetaining(pDb);
        throw;
    }
}

// Only the name narrows the list: kodInter and ico start empty, and the incoming pIdSub does not
// preselect a row.
bool DA_GetLovSubjektId(db::Database* pDb, bool pShowInterKod, qint64& pIdSub, bool pReadOnly, bool pAlwaysShow,
                        QString& pNazev1) {
    QString kodInter;
    qint32 ico = 0;
    TLovSubjektVysledek v;
    return DA_GetLovSubjekt(pDb, pShowInterKod, pIdSub, pReadOnly, pAlwaysShow, kodInter, pNazev1, ico, v);
}

// pKodInter, pNazev1 and pIco also act as the filter; the address, pNazev2 and pKodPro are pure
// outputs, written only after a successful choice.
bool DA_GetLovSubjektUdaje(db::Database* pDb, bool pShowInterKod, qint64& pIdSub, bool pReadOnly,
                           bool pAlwaysShow, QString& pNuts5, QString& pPsc, QString& pObec, QString& pUlice,
                           QString& pNazev2, QString& pNazev1, QString& pKodPro, QString& pKodInter,
                           qint32& pIco) {
    TLovSubjektVysledek v;
    if (!DA_GetLovSubjekt(pDb, pShowInterKod, pIdSub, pReadOnly, pAlwaysShow, pKodInter, pNazev1, pIco, v))
        return false;
    pNuts5 = v.Nuts5;
    pPsc = v.Psc;
    pObec = v.Obec;
    pUlice = v.Ulice;
    pNazev2 = v.Nazev2;
    pKodPro = v.KodPro;
    return true;
}

bool DA_GetLovSubjektRec(db::Database* pDb, TSubjekt& pSubjekt) {
    const qint64 aktualni = pSubjekt.uIdSub;

    TSubParam par = TSubParam::Create(pDb);
    par.pOsobniUdaje = 0;
    par.pKodProg = TGeh::KodProg(true);
    par.pProg = par.pKodProg;
    par.pSubSidPro = QStringLiteral("SUBL");
    par.pUserLogin = TGeh::UserLogin(true);
    par.pDbMain = pDb;
    par.pDbDunsel = TGeh::DatabaseDunsel(false);
    // The flag follows the pointer, so the two cannot disagree when no such database is available.
    par.pDunselVisible = par.pDbDunsel != nullptr;
    par.pIniFile = nullptr;
    par.pSubDuplNaz = false;
    par.pPathHelp.clear();
    par.pCisSubFiltr = nullptr;
    par.pKopieSubjektu = false;
    par.pDoplnovatObecDleZuj = false;
    par.pObdobiRok = TGeh::ObdobiRok();

    bool ok = false;
    qint64 vybrany = 0;
    // The comparison ignores case. This program code gets its own picker; the others use the
    // simple list.
    if (par.pKodProg.compare(QLatin1String("OLM"), Qt::CaseInsensitive) == 0) {
        TLovSubPar lov;
        lov.Init();
        lov.LovSubFilter = false;
        lov.DunselFind = false;
        lov.UserLogin = par.pUserLogin;
        lov.AktIdSub = 0;
        lov.HideColumnProvoz = false;
        lov.ParamInsSub = par;
        TSubjekt filtr;
        filtr.uIdSub = aktualni;
        TSubArray vybrane;
        ok = DA_GetLovSubOlm(pDb, TGeh::DatabaseDunsel(false), filtr, vybrane, true, lov, false, false, QString(),
                             false, false, false, false, false);
        // The choice comes back in lov.AktIdSub, preset to 0 above, and not through the vybrane
        // array.
        if (ok) vybrany = lov.AktIdSub;
    } else {
        qint64 id = aktualni;
        QString nazev;
        // The empty name means no filter, and pAlwaysShow opens the dialog even for a table with
        // one row. On success id is overwritten with the chosen identifier.
        ok = DA_GetLovSubjektId(pDb, false, id, true, true, nazev);
        if (ok) vybrany = id;
    }
    if (ok) {
        // The identifier must be set first because the record is loaded into the same structure.
        // When the dialog is cancelled, pSubjekt stays unchanged.
        pSubjekt.uIdSub = vybrany;
        DA_NactiSubjektRec(pDb, pSubjekt);
    }
    return ok;
}

}  // namespace DAdbtlm
