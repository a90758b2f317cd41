// DAdbtlm: new record identifiers, column captions and the code-book look-ups.
#include <QHeaderView>

#include "DADBGrid.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAserver.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAADR.h"

namespace DAdbtlm {

namespace {

// One pairing of a table name with the stored procedure that yields its next identifier. Both
// pointers refer to string literals, so rows need no clean-up and can be built at compile time.
struct ProcRow {
    const char* table;
    const char* procedure;
};
// The names can't be derived from the table: ZME_ODP maps to GET_ID_ZMEODP without the second
// underscore, SPIS_ODPAD is shortened to GET_ID_SPISODP, and the last three follow the SP_GEN
// pattern. A new table therefore needs its own row here. Table names must be written in upper
// case, because the search compares them with upper-cased input.
const ProcRow cProcedures[] = {
    {"SUBJEKT", "GET_ID_SUBJEKT"},
    {"PROVOZ", "GET_ID_PROVOZ"},
    {"SUB_KON", "GET_ID_SUB_KON"},
    {"ODPEVI", "GET_ID_ODPEVI"},
    {"ODBER", "GET_ID_ODBER"},
    {"UPRES", "GET_ID_UPRES"},
    {"IDLIST", "GET_ID_IDLIST"},
    {"ODPSKL", "GET_ID_ODPSKL"},
    {"SMLOUVA", "GET_ID_SMLOUVA"},
    {"SKLAD", "GET_ID_SKLAD"},
    {"VUZTYP", "GET_ID_VUZTYP"},
    {"ZMENA", "GET_ID_ZMENA"},
    {"ZME_ODP", "GET_ID_ZMEODP"},
    {"ZME_SLU", "GET_ID_ZMESLU"},
    {"SPIS", "GET_ID_SPIS"},
    {"PLAZAL", "GET_ID_PLAZAL"},
    {"SLUZBA", "GET_ID_SLUZBA"},
    {"ZME_SVO", "GET_ID_ZMESVO"},
    {"SVO_SLU", "GET_ID_SVOSLU"},
    {"SVO_NAD", "GET_ID_SVONAD"},
    {"NAHR_DIL", "GET_ID_NAHRDIL"},
    {"PSC", "GET_ID_PSC"},
    {"VRAKCAST", "GET_ID_VRAKCAST"},
    {"ADR32A", "GET_ID_ADR32A"},
    {"POKYNY", "GET_ID_POKYNY"},
    {"AKCE", "GET_ID_AKCE"},
    {"SPIS_ODPAD", "GET_ID_SPISODP"},
    {"SVOZPLUS_SMLOUVA", "GET_ID_SVOZPLUS_SMLOUVA"},
    {"LIMITOBCANA", "GET_ID_LIMITOBCANA"},
    {"DENIK_PRAVIDLA", "GET_ID_DENIK_PRAVIDLA"},
    {"IRZ_PROVOZ", "GET_ID_IRZ_PROVOZ"},
    {"IRZ_ODPADY", "GET_ID_IRZ_ODPADY"},
    {"IRZ_CINNOST_EPRTR", "GET_ID_IRZ_CINNOST_EPRTR"},
    {"IRZ_CINNOST_OSTATNI", "GET_ID_IRZ_CINNOST_OSTATNI"},
    {"IRZ_CINNOST_PRILOHA", "SP_GEN_IRZ_CINNOST_PRILOHA_ID"},
    {"SUB_SKUPINA", "SP_GEN_SUB_SKUPINA_ID"},
    {"ELP_PREPRAVA", "SP_GEN_ELP_PREPRAVA_ID"},
};

QString text(const QVariantMap& row, const char* field) { return db::valueText(row.value(QString::fromLatin1(field))); }
// NULL, a missing column and text that is not a number all come back as 0, so a caller can't tell
// them from a stored 0. DA_GetLovSpeOficJm relies on this when it turns 0 into -1.
qint64 number(const QVariantMap& row, const char* field) {
    const QVariant v = row.value(QString::fromLatin1(field));
    return v.isNull() ? 0 : v.toLongLong();
}

// Runs inside catch blocks, so it must not throw: an exception from the roll-back is logged and
// swallowed, and the error first caught stays the one reported. A null database, a missing default
// transaction or an inactive one makes it do nothing.
void rollbackRetaining(db::Database* pDb) {
    try {
        if (pDb && pDb->defaultTransaction() && pDb->defaultTransaction()->active())
            pDb->defaultTransaction()->rollbackRetaining();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Transakci výběru nelze vrátit"));
    }
}

// What runLookup does with an exception from the form, after the roll-back: pass it on, turn it
// into a plain false, or show it in a box and then return false.
enum class OnError { Rethrow, False, Box };

// The common course of a look-up: the connection question, the installed form, the
// roll-back of the default transaction when the form fails.
bool runLookup(const TDALovRequest& pRequest, TDALovResult& pResult, bool pAskConnection = true,
               OnError pOnError = OnError::Rethrow) {
    db::Database* d = pRequest.Db;
    if (!d) return false;
    if (pAskConnection) {
        // A true result from DA_CheckConnected ends the look-up. Without the question, a closed
        // connection ends it silently in the branch below.
        if (DAserver::DA_CheckConnected(d)) return false;
    } else if (!d->connected()) {
        return false;
    }
    // constFind only reads the shared map; operator[] would insert an empty handler under an
    // unknown form name. The second half of the test below covers a name registered with an empty
    // handler.
    const auto it = DA_LovForms().constFind(pRequest.Form);
    if (it == DA_LovForms().constEnd() || !*it) {
        RIdiro::DA_BoxWarn(QStringLiteral("Výběr \"%1\" není v tomto programu k dispozici.").arg(pRequest.Caption));
        return false;
    }
    try {
        // A false from the handler goes back as it is, with no roll-back; only an exception
        // triggers one here. A caller that wants the work dropped on a plain false too must do it
        // itself, as DA_GetLovNuts does.
        return (*it)(pRequest, pResult);
    } catch (const std::exception& e) {
        // The roll-back comes before the message box, so the failed transaction's work isn't held
        // while the user reads the text.
        rollbackRetaining(d);
        // A bare throw passes on the original exception object with its real type; throwing e
        // would cut it down to std::exception.
        if (pOnError == OnError::Rethrow) throw;
        if (pOnError == OnError::Box) RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

// Builds a one-field position request with the last flag false. DA_GetLovPsc sets that flag to
// true by hand when it has only one value to go by.
TDALovLocate exact(const char* field, const QVariant& value) {
    return TDALovLocate{{QString::fromLatin1(field)}, {value}, false};
}

}  // namespace

// Trims and upper-cases the name before a linear search, so " psc " finds GET_ID_PSC. An unknown
// table gives an empty string, which DA_GetNewId takes as the sign that no procedure exists.
QString DA_NewIdProcedure(const QString& pTable) {
    const QString t = pTable.trimmed().toUpper();
    for (const ProcRow& r : cProcedures)
        if (t == QLatin1String(r.table)) return QString::fromLatin1(r.procedure);
    return QString();
}

// Returns -1 after a warning when the table has no row in cProcedures; callers must test for it
// before using the value as a key. Database errors leave as exceptions. For a known table pDb is
// dereferenced at once, so it must not be null.
qint64 DA_GetNewId(db::Database* pDb, const QString& pTable) {
    const QString procedure = DA_NewIdProcedure(pTable);
    if (procedure.isEmpty()) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Pro získání nového ID v tabulce \"%1\" není napsána procedura.").arg(pTable));
        return -1;
    }
    // Declared before the query on purpose: locals are destroyed in reverse order, so the query
    // goes first, while the transaction it points to still exists.
    std::unique_ptr<db::Transaction> own;
    db::Transaction* t = pDb->defaultTransaction();
    if (!t) {
        own = std::make_unique<db::Transaction>(pDb);
        t = own.get();
    }
    db::Query q(t);
    // Left open: the new identifier is the caller's to commit.
    if (!t->active()) t->start();
    // A procedure name can't be bound as a parameter, so it is put into the text. It comes from
    // cProcedures and not from pTable, so a caller's string never reaches the statement.
    q.setSql(QStringLiteral("EXECUTE PROCEDURE %1").arg(procedure));
    q.prepare();
    q.execQuery();
    return q.asInt64(0);
}

// The rules are tried in order and the first match wins. Prefix rules cover whole families:
// "id_subjekt" gives "Kód" although SUBJEKT has a caption of its own, and "NAZEV1" gives "Název".
// The tables need the full name, so OBEC and OBEC1 can have different captions.
QString DA_GetFieldCaption(const QString& pFieldName) {
    const QString f = pFieldName.toUpper();
    if (f.startsWith(QLatin1String("ID_"))) return QStringLiteral("Kód");
    static const std::pair<const char*, const char*> before[] = {
        {"JMENO", "Jméno"}, {"PRIJMENI", "Příjmení"}, {"TITUL", "Titul"},      {"POPIS", "Popis"},
        {"UZIV", "Uživatel"}, {"SUBJEKT", "Firma/Občan"}, {"FIRMA", "Firma"}};
    // The captions hold accented letters, hence fromUtf8; fromLatin1 would break them. The column
    // names are plain ASCII, so QLatin1String is enough for the comparison.
    for (const auto& [name, caption] : before)
        if (f == QLatin1String(name)) return QString::fromUtf8(caption);
    if (f.startsWith(QLatin1String("NAZEV"))) return QStringLiteral("Název");
    static const std::pair<const char*, const char*> after[] = {
        {"ULICE", "Ulice"},       {"OBEC", "Obec"},         {"OBEC1", "Okres"},          {"OBEC2", "Čtvrť"},
        {"PSC", "PSČ"},           {"ICO", "IČO"},           {"RC", "RČ"},                {"RC1", "RČ 1"},
        {"RC2", "RČ 2"},          {"ICORC", "IČO/RČ"},      {"KOD_SPZ", "SPZ"},          {"TARA", "Tára"},
        {"NOSNOST", "Nosnost"},   {"HMOT_PRI", "Hmot.Příjezd"}, {"HMOT_ODJ", "Hmot.Odjezd"}, {"POZN", "Poznámka"},
        {"DATUMCAS", "Datum a čas"}, {"DAT_VYTV", "Vytvořeno"}, {"DAT_PRIH", "Přihráno"}, {"KOD_SUB", "f/o"},
        {"KOD_PRO", "č.provozu"}, {"KOD_ODP", "Kat.č."},    {"KTG", "Ktg."},             {"REZIM", "ZR"},
        {"BASEL", "Bas."}};
    for (const auto& [name, caption] : after)
        if (f == QLatin1String(name)) return QString::fromUtf8(caption);
    // An unknown name comes back as it was passed in, not in the upper-cased form used for
    // matching.
    return pFieldName;
}

// Replaces only captions that nobody has set. It returns false just for a missing grid or data
// set; true doesn't mean that a title was changed. A closed data set is opened as a side effect
// and stays open.
bool DA_SetGridCaptions(TDBGrid* pGrid) {
    if (!pGrid || !pGrid->DataSet()) return false;
    db::DataSet* ds = pGrid->DataSet();
    if (!ds->active()) ds->open();
    for (int i = 0; i < pGrid->ColumnCount(); ++i) {
        TDBGridColumn* c = pGrid->Column(i);
        if (!c) continue;
        const int f = ds->fieldIndex(c->FieldName());
        // A column whose field is not in the data set keeps its title; a negative index must not
        // reach ds->field().
        if (f < 0) continue;
        const db::DataSetField& field = ds->field(f);
        // A display name equal to the field name counts as "no caption given". Captions set
        // earlier by other code therefore survive, and a repeated call leaves the ones set here
        // alone.
        if (field.displayName == field.name) {
            const QString caption = DA_GetFieldCaption(c->FieldName());
            // The caption is stored in both places: in the field, where the test above will see it
            // next time, and in the column title, which the user sees.
            ds->field(f).displayName = caption;
            c->SetTitle(caption);
        }
    }
    pGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return true;
}

bool CisPovolenoVlozit = true;
bool CisPovolenoZmenit = true;
bool CisPovolenoSmazat = true;
bool CisPovolenoTisk = true;

// Base list for DA_GetLovOrp, which cuts this text at ORDER BY to insert a condition. Keep exactly
// one ORDER BY, at the end, and no quoted literals before it, since that part gets upper-cased.
// The LEFT JOIN keeps ORP rows that have no contact; their KON columns are then NULL.
QString DA_OrpSeznamSql() {
    return QStringLiteral(
        "SELECT ORP.*, KON.KOD_ORP AS KOD_ORP1, KON.NAZEV AS NAZEV1, KON.JMENO, KON.TEL, KON.FAX, KON.MAIL,\r\n"
        "  KON.WEB, KON.ULICE, KON.OBEC, KON.PSC\r\n"
        "FROM OBECRP ORP\r\n"
        "LEFT JOIN ORP_KON KON ON KON.KOD_ORP = ORP.KOD_ORP\r\n"
        "ORDER BY ORP.NAZEV");
}

// The one registry of form handlers, keyed by form name. A function-local static is created on
// first use, so handlers may be registered from static initialisers in other units whatever their
// order. Access to the map has no lock.
QMap<QString, TDALovFormHandler>& DA_LovForms() {
    static QMap<QString, TDALovFormHandler> forms;
    return forms;
}

// --- Look-ups

bool DA_GetLovNuts(db::Database* pDb, QString& pNuts2, QString& pNazev2, const QString& pFiltr, bool pStrom,
                   int pMaxLevel, int pLevel, QString& pNazev5, QString& pNuts5, QString& pNazev4, QString& pNuts4,
                   QString& pNazev3, QString& pNuts3) {
    // The code and name parameters are all QString references and don't stand in level order, so
    // swapped arguments would still compile. Check the order at each call.
    TDALovRequest r{QStringLiteral("TfrmNutsL"), QStringLiteral("Území"), pDb};
    // The level to open at: pLevel when given, otherwise pMaxLevel. With pLevel 0 and pMaxLevel 4
    // the form starts at 4, pStrom is ignored, and the name to search for is taken from pNazev4.
    const int first = pLevel != 0 ? pLevel : pMaxLevel;
    // Indexed directly by level; the two null entries fill the places of levels 0 and 1. The range
    // test below must stay ahead of the access, as it keeps out both those nulls and indexes past
    // 5.
    const QString* names[] = {nullptr, nullptr, &pNazev2, &pNazev3, &pNazev4, &pNazev5};
    r.Inputs = {{QStringLiteral("fvNuts2"), pNuts2},
                {QStringLiteral("fvNuts3"), pNuts3},
                {QStringLiteral("fvNuts4"), pNuts4},
                {QStringLiteral("fvNuts5"), pNuts5},
                {QStringLiteral("fvMaxMode"), pMaxLevel},
                {QStringLiteral("fvMode"), first},
                {QStringLiteral("fvStrom"), pLevel != 0 && pStrom},
                {QStringLiteral("FFiltr"), pFiltr}};
    if (first >= 2 && first <= 5 && !names[first]->trimmed().isEmpty())
        r.Inputs.insert(QStringLiteral("fvNazev"), names[first]->trimmed());
    r.GridCaptions = false;
    TDALovResult res;
    if (!runLookup(r, res)) {
        rollbackRetaining(pDb);  // a closing without OK drops the uncommitted work too
        return false;
    }
    const QString nazev = text(res.Row, "NAZEV");
    // The user may have moved to another level in the form, so the level it reports decides which
    // pair is filled; the starting level serves when it reports none. The other pairs keep their
    // old values, and a level outside 2 to 5 returns true with nothing written.
    switch (res.Outputs.value(QStringLiteral("fvMode"), first).toInt()) {
        case 2: pNuts2 = text(res.Row, "NUTS2"), pNazev2 = nazev; break;
        case 3: pNuts3 = text(res.Row, "NUTS3"), pNazev3 = nazev; break;
        case 4: pNuts4 = text(res.Row, "NUTS4"), pNazev4 = nazev; break;
        case 5: pNuts5 = text(res.Row, "NUTS5"), pNazev5 = nazev; break;
        default: break;
    }
    return true;
}

bool DA_GetLovOrp(db::Database* pDb, QString& pKodOrp, QString& pNazev, bool pHideKontakt,
                  const QString& pPodminka, const QString& pPathPrn) {
    TDALovRequest r{QStringLiteral("TfrmOrpL"), QStringLiteral("Obce s rozšířenou působností a SOP"), pDb};
    r.Inputs = {{QStringLiteral("fvPathPrn"), pPathPrn}};
    if (pHideKontakt) {
        r.Inputs.insert(QStringLiteral("boxKontakt"), false);
        r.Inputs.insert(QStringLiteral("boxKontaktVisible"), false);
        r.Inputs.insert(QStringLiteral("pnlBottomVisible"), false);
    }
    if (!pPodminka.isEmpty()) {
        // The condition is program text of the caller, never data of the user.
        const QString base = DA_OrpSeznamSql();
        // The condition must stand between the joins and the ordering, so the text is cut at ORDER
        // BY and a new ordering is added. "ORP.KOD_ORP > 5" thus ends as "... WHERE ORP.KOD_ORP >
        // 5 ORDER BY ORP.NAZEV". Upper-casing touches only the base part; literals in pPodminka
        // keep their case.
        const int at = base.toUpper().indexOf(QLatin1String("ORDER BY"));
        r.Sql = base.left(at).toUpper().trimmed() + QStringLiteral("\r\nWHERE ") + pPodminka +
                QStringLiteral("\r\nORDER BY ORP.NAZEV");
    }
    r.SortColumn = 1;
    if (!pKodOrp.isEmpty()) r.Locate = exact("KOD_ORP", pKodOrp);
    TDALovResult res;
    if (!runLookup(r, res)) return false;
    pKodOrp = text(res.Row, "KOD_ORP");
    pNazev = text(res.Row, "NAZEV");
    return true;
}

namespace {

// Appends and never clears, so the caller decides what out holds beforehand.
void fillOdpady(const TDALovResult& res, TOdpady& out) {
    // When no row was marked, the current row counts as the choice, so confirming a multiple
    // selection without marks still gives one entry.
    const QList<QVariantMap> rows = res.Marked.isEmpty() ? QList<QVariantMap>{res.Row} : res.Marked;
    for (const QVariantMap& row : rows) {
        const QString ktg = text(row, "KTG");
        // Only the first character of KTG is kept: "AB" gives 'A'. An empty text gives the null
        // character, because indexing an empty string is not allowed.
        out.append({text(row, "KOD_ODP"), ktg.isEmpty() ? QChar(0) : ktg[0]});
    }
}

}  // namespace

// pMulti decides which outputs are written. In single mode these are the code, the name and pKtg;
// in multiple mode the four flags and pOdpady. The other group keeps what the caller had, and a
// false return changes nothing.
bool DA_GetLovKatalogMulti(db::Database* pDb, QString& pKodOdp, QString& pNazev, bool pNoveOdpady,
                           const QDate& pDatum, bool pShow50, bool& pOnlyO, bool& pOnlyN, bool& pWith99,
                           bool& pAllOasON, bool pMulti, TOdpady& pOdpady, QString& pKtg) {
    TDALovRequest r{QStringLiteral("TfrmKtlL"), QStringLiteral("Katalog odpadů včetně elektroodpadů"), pDb};
    // The edition is known before the list is built, so the first display is right.
    r.Inputs = {{QStringLiteral("fvShow50"), pShow50},
                {QStringLiteral("fvMulti"), pMulti},
                {QStringLiteral("fvNoveOdpady"), pNoveOdpady},
                {QStringLiteral("fvDateFrom"), pDatum},
                {QStringLiteral("FTyp"), int(lkNone)}};
    r.Multi = pMulti;
    if (!pKodOdp.isEmpty()) r.Locate = exact("KOD_ODP", pKodOdp);
    TDALovResult res;
    if (!runLookup(r, res)) return false;
    if (!pMulti) {
        pKodOdp = text(res.Row, "KOD_ODP");
        pNazev = text(res.Row, "NAZEV");
        pKtg = text(res.Row, "KTG");
    } else {
        pOnlyO = res.Outputs.value(QStringLiteral("boxVlozOnlyO")).toBool();
        pOnlyN = res.Outputs.value(QStringLiteral("boxVlozOnlyN")).toBool();
        pWith99 = res.Outputs.value(QStringLiteral("boxVloz99")).toBool();
        pAllOasON = res.Outputs.value(QStringLiteral("boxVlozON")).toBool();
        // Cleared only after the user has confirmed, so a cancelled form leaves the earlier list
        // as it was.
        pOdpady.clear();
        fillOdpady(res, pOdpady);
    }
    return true;
}

bool DA_GetLovKatalogKod(db::Database* pDb, QString& pKodOdp, QString& pNazev, bool pNoveOdpady,
                         const QDate& pDatum, bool pShow50, QString& pKtg) {
    // Placeholders for the outputs of multiple mode. With pMulti false the called function writes
    // none of them, so they can be dropped.
    bool o = false, n = false, w = false, on = false;
    TOdpady odpady;
    return DA_GetLovKatalogMulti(pDb, pKodOdp, pNazev, pNoveOdpady, pDatum, pShow50, o, n, w, on, false, odpady,
                                 pKtg);
}

bool DA_GetLovKatalogKtl(TLovKatalog pTyp, db::Database* pDb, QString& pKodOdp, const QDate& pDatum, bool pMulti,
                         TOdpady& pOdpady, QString& pNazev) {
    // Cleared before the look-up, unlike in DA_GetLovKatalogMulti: after a cancelled form, or in
    // single mode, the caller has an empty list and not the previous one.
    pOdpady.clear();
    TDALovRequest r{QStringLiteral("TfrmKtlL"), QStringLiteral("Katalog odpadů včetně elektroodpadů"), pDb};
    r.Inputs = {{QStringLiteral("btnZobrVse"), true},   {QStringLiteral("fvShow50"), false},
                {QStringLiteral("fvMulti"), pMulti},    {QStringLiteral("FTyp"), int(pTyp)},
                {QStringLiteral("fvDateFrom"), pDatum}, {QStringLiteral("ViewMode"), 0}};
    r.Multi = pMulti;
    if (!pKodOdp.isEmpty()) r.Locate = exact("KOD_ODP", pKodOdp);
    TDALovResult res;
    if (!runLookup(r, res)) return false;
    if (!pMulti) {
        pKodOdp = text(res.Row, "KOD_ODP");
        pNazev = text(res.Row, "NAZEV");
    } else {
        fillOdpady(res, pOdpady);
    }
    return true;
}

bool DA_GetLovNaklMulti(db::Database* pDb, QString& pKod, QString& pPopis, bool pMeziStat, bool pPartNe,
                        bool pPartAno, bool pPlusNe, bool pPlusAno, bool pMulti, TNakladani& pKody, bool& pPartner,
                        bool& pPlus) {
    TDALovRequest r{QStringLiteral("TfrmNakL"), QStringLiteral("Kódy nakládání"), pDb};
    const QString first = pKod.toUpper().left(1);
    // The group to open comes from the first letter of the current code: "b3" gives "B", while an
    // empty code or one that starts with another letter gives a single space.
    const QString skup = (first == QLatin1String("A") || first == QLatin1String("B") || first == QLatin1String("C"))
                             ? first
                             : QStringLiteral(" ");
    r.Inputs = {{QStringLiteral("fvSkup"), skup},       {QStringLiteral("fvPlusAno"), pPlusAno},
                {QStringLiteral("fvPlusNe"), pPlusNe},  {QStringLiteral("fvPartAno"), pPartAno},
                {QStringLiteral("fvPartNe"), pPartNe},  {QStringLiteral("fvMeziStat"), pMeziStat},
                {QStringLiteral("fvMulti"), pMulti}};
    r.Multi = pMulti;
    if (!pKod.isEmpty()) r.Locate = exact("KOD_NAKL", pKod);
    TDALovResult res;
    // The false argument skips the connection question: without a connection this look-up returns
    // false at once.
    if (!runLookup(r, res, false)) return false;
    if (!pMulti) {
        pKod = text(res.Row, "KOD_NAKL");
        pPopis = text(res.Row, "POPIS80");
        // number() makes NULL a 0, so an unfilled flag reads as false, as does anything other than
        // 1.
        pPlus = number(res.Row, "PLUS") == 1;
        pPartner = number(res.Row, "PARTNER") == 1;
    } else {
        const QList<QVariantMap> rows = res.Marked.isEmpty() ? QList<QVariantMap>{res.Row} : res.Marked;
        // The codes are added to whatever pKody already holds; pass an empty list to get just this
        // selection.
        for (const QVariantMap& row : rows) pKody.append({text(row, "KOD_NAKL")});
    }
    return true;
}

bool DA_GetLovNakl(db::Database* pDb, QString& pKod, QString& pPopis, bool pMeziStat, bool pPartNe, bool pPartAno,
                   bool pPlusNe, bool pPlusAno, bool& pPartner, bool& pPlus) {
    // Satisfies the parameter list only; single mode never fills it.
    TNakladani kody;
    return DA_GetLovNaklMulti(pDb, pKod, pPopis, pMeziStat, pPartNe, pPartAno, pPlusNe, pPlusAno, false, kody,
                              pPartner, pPlus);
}

bool DA_GetLovUirAdr(db::Database* pDb, QString& pPsc, QString& pObec, int pSortBy, bool pUseSimilar,
                     const QStringList* pFiltry, QString& pNuts5, QString& pUlice) {
    TDALovRequest r{QStringLiteral("TfrmUiAdrL"), QStringLiteral("Číselník UIR-ADR"), pDb};
    // pFiltry is positional: item 0 is the street, item 1 the town. The pointer may be null and
    // the list shorter, and each absent item becomes an empty text. Each filter button is switched
    // on only if its text is not empty after trimming, so a filter of blanks counts as none.
    const QString ulice = pFiltry && pFiltry->size() > 0 ? pFiltry->at(0).trimmed() : QString();
    const QString obec = pFiltry && pFiltry->size() > 1 ? pFiltry->at(1).trimmed() : QString();
    r.Inputs = {{QStringLiteral("fvFiltrUlice"), ulice},
                {QStringLiteral("fvFiltrObec"), obec},
                {QStringLiteral("btnFiltrUlice"), !ulice.isEmpty()},
                {QStringLiteral("btnFiltrObec"), !obec.isEmpty()},
                {QStringLiteral("fvUseSimilar"), pUseSimilar}};
    r.SortColumn = pSortBy == 2 ? 1 : 0;
    // Street and town together give the exact row, the town alone the first fitting one. A street
    // without a town sets no position at all.
    if (!pUlice.isEmpty() && !pObec.isEmpty())
        r.Locate = TDALovLocate{{QStringLiteral("ULICE"), QStringLiteral("OBEC")}, {pUlice, pObec}, false};
    else if (!pObec.isEmpty())
        r.Locate = exact("OBEC", pObec);
    TDALovResult res;
    // Errors from the form are shown here and end as false, so callers get no exception from the
    // form and should not report the failure again.
    if (!runLookup(r, res, true, OnError::Box)) return false;
    pPsc = text(res.Row, "PSC");
    pObec = text(res.Row, "OBEC");
    pUlice = text(res.Row, "ULICE");
    pNuts5 = text(res.Row, "NUTS5");
    return true;
}

bool DA_GetLovPsc(db::Database* pDb, QString& pPsc, QString& pObec, const QString& pPathPrn, QString& pObec2,
                  QString& pObec1) {
    TDALovRequest r{QStringLiteral("TfrmPscL"), QStringLiteral("Obce a PSČ"), pDb};
    r.Inputs = {{QStringLiteral("fvPathPrn"), pPathPrn}};
    r.SortColumn = 0;
    // Both values known: look for that exact pair. With only one known, the last flag becomes
    // true, which is not the exact search used elsewhere. A search by town also sorts by column 1
    // in place of column 0.
    if (!pPsc.isEmpty() && !pObec.isEmpty()) {
        r.Locate = TDALovLocate{{QStringLiteral("PSC"), QStringLiteral("OBEC")}, {pPsc, pObec}, false};
    } else if (!pPsc.isEmpty()) {
        r.Locate = TDALovLocate{{QStringLiteral("PSC")}, {pPsc}, true};
    } else if (!pObec.isEmpty()) {
        r.Locate = TDALovLocate{{QStringLiteral("OBEC")}, {pObec}, true};
        r.SortColumn = 1;
    }
    TDALovResult res;
    // With OnError::False an exception from the form looks the same to the caller as a cancelled
    // choice.
    if (!runLookup(r, res, true, OnError::False)) return false;
    pPsc = text(res.Row, "PSC");
    pObec = text(res.Row, "OBEC");
    pObec1 = text(res.Row, "OBEC1");
    pObec2 = text(res.Row, "OBEC2");
    return true;
}

bool DA_GetLovStat(db::Database* pDb, QString& pKodStat, QString& pNazev) {
    TDALovRequest r{QStringLiteral("TfrmStatL"), QStringLiteral("Státy"), pDb};
    if (!pKodStat.isEmpty()) r.Locate = exact("KOD_STAT", pKodStat);
    TDALovResult res;
    if (!runLookup(r, res)) return false;
    pKodStat = text(res.Row, "KOD_STAT");
    pNazev = text(res.Row, "NAZEV");
    return true;
}

bool DA_GetLovBank(db::Database* pDb, QString& pKodBan, QString& pNazev, bool pShow, const QString& pPathPrn,
                   QString& pZkratka) {
    // Without display this is a plain check of a known code: no form opens, and false means that
    // the code wasn't found or there is no connection. pNazev and pZkratka change only when a row
    // exists.
    if (!pShow) {
        if (!pDb || DAserver::DA_CheckConnected(pDb)) return false;
        QString nazev, zkratka;
        // The code is bound as :KOD and not pasted into the text, so quotes in it do no harm.
        // asString(0) and asString(1) below follow the order of the selected columns; change them
        // together.
        DIdedi::TDASqlQry q(pDb, QStringLiteral("select NAZEV, ZKRATKA from BANKA where KOD_BAN = :KOD"), nullptr,
                            {{QStringLiteral("KOD"), pKodBan}});
        // Kept in a local because the query is released before the return and must not be asked
        // afterwards.
        const bool found = !q.fvQry->eof();
        if (found) {
            pNazev = q.fvQry->asString(0);
            pZkratka = q.fvQry->asString(1);
        }
        q.Free();
        return found;
    }
    TDALovRequest r{QStringLiteral("TfrmBankL"), QStringLiteral("Bankovní ústavy"), pDb};
    r.Inputs = {{QStringLiteral("fvPathPrn"), pPathPrn}};
    r.SortColumn = 1;
    if (!pKodBan.isEmpty()) r.Locate = exact("KOD_BAN", pKodBan);
    TDALovResult res;
    if (!runLookup(r, res)) return false;
    pKodBan = text(res.Row, "KOD_BAN");
    pNazev = text(res.Row, "NAZEV");
    pZkratka = text(res.Row, "ZKRATKA");
    return true;
}

bool DA_GetLovOkec(db::Database* pDb, QString& pKodOkec, QString& pNazev, bool pJenSkupiny,
                   const QString& pPathPrn) {
    TDALovRequest r{QStringLiteral("TfrmOkecL"), QStringLiteral("CZ-NACE (dříve OKEČ)"), pDb};
    r.Inputs = {{QStringLiteral("FJenSkupiny"), pJenSkupiny}, {QStringLiteral("fvPathPrn"), pPathPrn}};
    r.SortColumn = 1;
    r.Locate = exact("KOD_OKEC", pKodOkec);
    TDALovResult res;
    if (!runLookup(r, res)) return false;
    pKodOkec = text(res.Row, "KOD_OKEC");
    pNazev = text(res.Row, "NAZEV");
    return true;
}

bool DA_GetLovSpeOficJm(db::Database* pDb, qint64& pIdSpe, qint64& pIdAdr32A, const QString& pPathPrn,
                        QString& pKodOdp) {
    TDALovRequest r{QStringLiteral("TfrmSpeOficJmL"), QStringLiteral("Oficiální pojmenování dle ADR"), pDb};
    r.Inputs = {{QStringLiteral("fvPathPrn"), pPathPrn},
                {QStringLiteral("fvkodOdpVstup"), pKodOdp},
                {QStringLiteral("boxFiltr"), !pKodOdp.isEmpty()},
                {QStringLiteral("boxFiltrVisible"), !pKodOdp.isEmpty()}};
    r.SortColumn = 0;
    TDALovResult res;
    const bool ok = runLookup(r, res);
    // Runs before the result is tested, so work done in the form is committed even when the user
    // closes it without a choice. An exception skips it, since runLookup has by then rolled back
    // and thrown.
    if (pDb && pDb->connected() && pDb->defaultTransaction() && pDb->defaultTransaction()->active())
        pDb->defaultTransaction()->commitRetaining();
    if (!ok) return false;
    // The identifier is read through double and rounded, so a value such as 41.9999999 still gives
    // 42 where a cut would give 41.
    pIdSpe = qRound64(res.Row.value(QStringLiteral("ID_SPE")).toDouble());
    pKodOdp = text(res.Row, "KOD_ODP");
    const qint64 adr = number(res.Row, "ID_ADR32A");
    // No linked ADR row, stored as NULL or 0, is reported as -1. DA_GetLovAdrUdaje passes that
    // value straight on to LoadFromDB.
    pIdAdr32A = adr == 0 ? -1 : adr;
    return true;
}

bool DA_GetLovUnCis(db::Database* pDb, qint64& pId, QString& pUnCislo, QString& pPrepKtg, QString& pBezpZnacka,
                    QString& pTunelKod, QString& pLq, QString& pObalSkup, QString& pKlasifikace, QString& pTrida,
                    QString& pNazev) {
    TDALovRequest r{QStringLiteral("TfrmUnCisL"), QStringLiteral("UN kódy dle ADR"), pDb};
    r.Sql = QStringLiteral("select * from ADR32A where DATUM is null order by UNCISLO");
    r.Inputs = {{QStringLiteral("FindField"), QStringLiteral("UNCISLO")}};
    r.GridCaptions = false;
    // The row identifier takes precedence; the UN number is used only when pId is zero or
    // negative.
    if (pId > 0) r.Locate = exact("ID_TAB32A", pId);
    else if (!pUnCislo.isEmpty()) r.Locate = exact("UNCISLO", pUnCislo);
    TDALovResult res;
    // This look-up doesn't go through runLookup: there is no connection question and no roll-back,
    // and exceptions from the form reach the caller untouched.
    if (!pDb || !pDb->connected()) return false;
    const auto it = DA_LovForms().constFind(r.Form);
    if (it == DA_LovForms().constEnd() || !*it) {
        RIdiro::DA_BoxWarn(QStringLiteral("Výběr \"%1\" není v tomto programu k dispozici.").arg(r.Caption));
        return false;
    }
    if (!(*it)(r, res)) return false;
    pId = number(res.Row, "ID_TAB32A");
    pUnCislo = text(res.Row, "UNCISLO");
    pNazev = text(res.Row, "NAZEV");
    pTrida = text(res.Row, "TRIDA");
    pKlasifikace = text(res.Row, "KLASIFIKACE");
    pObalSkup = text(res.Row, "OBAL_SKUP");
    pLq = text(res.Row, "LQ");
    pTunelKod = text(res.Row, "TUNEL_KOD");
    pBezpZnacka = text(res.Row, "BEZP_ZNACKA");
    pPrepKtg = text(res.Row, "PREP_KTG");
    return true;
}

bool DA_GetLovUnKod(db::Database* pDb, qint64& pId, QString& pUnCislo, QString& pLq, QString& pObalSkup,
                    QString& pKlasifikace, QString& pTrida, QString& pNazev) {
    QString prepKtg, bezp, tunel;
    // Mind the argument order, which differs from this function's own. The three local strings
    // take the values this shorter form doesn't return.
    return DA_GetLovUnCis(pDb, pId, pUnCislo, prepKtg, bezp, tunel, pLq, pObalSkup, pKlasifikace, pTrida, pNazev);
}

bool DA_GetLovAdr32A(db::Database* pDb, TAdr32A& pAdr, const QString& pPodminka, const QString& pTitulek,
                     const QVariantMap& pParams) {
    // The try covers the loading of the chosen row as well as the form, so database errors in
    // either end as a message box and false.
    try {
        TDALovRequest r{QStringLiteral("TfrmUnCisL"), QStringLiteral("UN kódy dle ADR"), pDb};
        if (!pTitulek.isEmpty()) {
            r.Caption = pTitulek;
            r.Inputs.insert(QStringLiteral("pnlTop"), pTitulek);
        }
        QString sql = QStringLiteral("select * from ADR32A where DATUM is null");
        // The brackets matter: AND binds tighter than OR, so with "A = 1 or B = 2" the second half
        // would otherwise escape the DATUM filter. Names such as :P_TRIDA in the condition need
        // matching entries in pParams.
        if (!pPodminka.trimmed().isEmpty()) sql += QStringLiteral(" and (") + pPodminka + QLatin1Char(')');
        r.Sql = sql + QStringLiteral(" order by UNCISLO");
        r.SqlParams = pParams;
        r.Inputs.insert(QStringLiteral("FindField"), QStringLiteral("UNCISLO"));
        r.GridCaptions = false;
        if (!pAdr.UNCISLO.isEmpty()) r.Locate = exact("UNCISLO", pAdr.UNCISLO);
        if (!pDb || !pDb->connected()) return false;
        const auto it = DA_LovForms().constFind(r.Form);
        if (it == DA_LovForms().constEnd() || !*it) {
            RIdiro::DA_BoxWarn(QStringLiteral("Výběr \"%1\" není v tomto programu k dispozici.").arg(r.Caption));
            return false;
        }
        TDALovResult res;
        if (!(*it)(r, res)) return false;
        // Only the identifier is taken from the form's row; the whole record is then read again
        // from the database. Until this point pAdr serves as input, its UNCISLO giving the
        // starting position.
        pAdr.LoadFromDB(pDb, number(res.Row, "ID_TAB32A"));
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při otevírání přehledu!\r\n") + DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

bool DA_GetLovAdrUdaje(db::Database* pDb, qint64& pIdSpe, qint64& pIdAdr32A, TSpePopis& pSablona,
                       QString& pKodOdp) {
    // Emptied first, so a cancelled selection never leaves an old template in pSablona. The
    // identifiers and pKodOdp don't share this: once the first form is confirmed they keep the new
    // values, even if a later step returns false.
    pSablona.Clear();
    if (!DA_GetLovSpeOficJm(pDb, pIdSpe, pIdAdr32A, QString(), pKodOdp)) return false;
    if (pIdSpe < 0 || pKodOdp.isEmpty()) return false;
    TSpePopis sablona;
    sablona.LoadFromDB(pDb, pIdSpe);
    TAdr32A adr;
    adr.LoadFromDB(pDb, pIdAdr32A);
    // When class, packing group, classification and hazard marks all agree with the linked ADR
    // row, the template is consistent and is returned with no further question.
    if (sablona.OBAL_SKUP == adr.OBAL_SKUP && sablona.TRIDA == adr.TRIDA && sablona.KLASIFIKACE == adr.KLASIFIKACE &&
        sablona.BezpZnackaAdr() == adr.BEZP_ZNACKA) {
        pSablona = sablona;
        return true;
    }
    QString podminka;
    QVariantMap params;
    // On a mismatch the template's own three values are used to search for ADR rows. No list leads
    // to a choice by UN number, one row settles the matter, and any other size lets the user
    // choose among rows with those values.
    const auto seznam = TDaADR::LoadAdrData(pDb, sablona.OBAL_SKUP, sablona.TRIDA, sablona.KLASIFIKACE);
    if (!seznam) {
        // If the linked row has no UN number either, the condition stays empty and the user
        // chooses from the full list.
        if (!adr.UNCISLO.isEmpty()) {
            podminka = QStringLiteral("UNCISLO = :P_UNCISLO");
            params.insert(QStringLiteral("P_UNCISLO"), adr.UNCISLO);
        }
    } else if (seznam->size() == 1) {
        pSablona = sablona;
        // With a single matching row only the hazard marks need correcting; they are split into
        // the main and the secondary field. The other three values were the search key, so they
        // stay.
        TDaADR::BezpZnacADR32ToHlavniVedlejsi(seznam->first().BEZP_ZNACKA, pSablona.CIS_BEZP, pSablona.CIS_BEZP2);
        return true;
    } else {
        podminka = QStringLiteral("OBAL_SKUP = :P_OBAL_SKUP and TRIDA = :P_TRIDA and KLASIFIKACE = :P_KLASIFIKACE");
        params.insert(QStringLiteral("P_OBAL_SKUP"), sablona.OBAL_SKUP);
        params.insert(QStringLiteral("P_TRIDA"), sablona.TRIDA);
        params.insert(QStringLiteral("P_KLASIFIKACE"), sablona.KLASIFIKACE);
    }
    TAdr32A vybrany;
    if (!DA_GetLovAdr32A(pDb, vybrany, podminka, QStringLiteral("UN kód není jednoznačně definován - vyberte správný"),
                         params))
        return false;
    pSablona = sablona;
    // From here the chosen ADR row overrides the template's copied values, while fields not listed
    // keep what the template had. The order against the line above matters: assigning the template
    // later would wipe these changes out.
    TDaADR::BezpZnacADR32ToHlavniVedlejsi(vybrany.BEZP_ZNACKA, pSablona.CIS_BEZP, pSablona.CIS_BEZP2);
    pSablona.ID_ADR32A = vybrany.ID_TAB32A;
    pSablona.NAZEV = vybrany.NAZEV;
    pSablona.KLASIFIKACE = vybrany.KLASIFIKACE;
    pSablona.OBAL_SKUP = vybrany.OBAL_SKUP;
    pSablona.LQ = vybrany.LQ;
    pSablona.TRIDA = vybrany.TRIDA;
    // The answer decides only whether the stored template is rewritten. The caller gets the
    // corrected values and true in both cases.
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Přejete si vybrané hodnoty uložit do zvolené šablony?")) ==
        RIdiro::IDYES)
        pSablona.UpdateInDb(pDb);
    return true;
}

}  // namespace DAdbtlm
