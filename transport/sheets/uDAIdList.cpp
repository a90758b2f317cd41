/*
 * Reads identification sheets and their ADR data from the database into plain records and builds
 * the base select that sheet lists share. The small column helpers turn a missing or null column
 * into an empty value, so one record reader serves selects with different columns. A sheet is
 * filled from its query row and then fetches its ADR part with a second query. Queries run in the
 * environment's default transaction, which is started when needed and left open for the caller to
 * end.
 */
#include "uDAIdList.h"

#include <QPixmap>
#include <memory>

#include "Db.h"
#include "RIdiro.h"
#include "uDAAdrZnacky.h"
#include "uGlobalEventHandler.h"
#include "uKontakty.h"

namespace {

// Ignores case and returns the first match, which matters for joined selects with repeated names.
// In the base select IDL.* comes first, so UNCISLO is the sheet's own value and not that of the
// ADR row.
int sloupec(const db::Query& q, const char* pName) {
    const QString jmeno = QString::fromLatin1(pName);
    for (int i = 0; i < q.fieldCount(); ++i)
        if (q.fieldInfo(i).name.compare(jmeno, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Null and a missing column both give an empty string, so the caller cannot tell them apart.
QString text(const db::Query& q, const char* pName) {
    const int i = sloupec(q, pName);
    return i < 0 || q.isNull(i) ? QString() : q.asString(i);
}

// Zero stands for null as well, so a key of 0 in a record means that nothing is assigned.
qint64 cislo(const db::Query& q, const char* pName) {
    const int i = sloupec(q, pName);
    return i < 0 || q.isNull(i) ? 0 : q.asInt64(i);
}

// Any non-zero number counts as true.
bool priznak(const db::Query& q, const char* pName) { return cislo(q, pName) != 0; }

// A query on the environment's database in its default transaction.
std::unique_ptr<db::Query> dotaz(const QString& pSql) {
    // The query comes back prepared but not run: the caller binds the parameters and then calls
    // execQuery.
    db::Database* d = TGeh::Database(true);
    db::Transaction* t = d->defaultTransaction();
    // Left open: the caller ends it.
    if (!t->active()) t->start();
    auto q = std::make_unique<db::Query>(t);
    q->setSql(pSql);
    return q;
}

}  // namespace

// --- TAdr32 ---------------------------------------------------------------------------

void TAdr32::Init() { *this = TAdr32(); }

// Empties the record before the check, so a failed read leaves no data of an earlier entry. The
// sheet's method of the same name instead keeps its old content on failure.
bool TAdr32::GetFromQuery(const db::Query* pQry) {
    Init();
    if (!pQry || pQry->eof()) return false;
    NAZEV = text(*pQry, "NAZEV");
    IDC_NEBEZP = text(*pQry, "IDC_NEBEZP");
    LQ = text(*pQry, "LQ");
    UNCISLO = text(*pQry, "UNCISLO");
    TRIDA = text(*pQry, "TRIDA");
    KLASIFIKACE = text(*pQry, "KLASIFIKACE");
    TUNEL_KOD = text(*pQry, "TUNEL_KOD");
    OBAL_SKUP = text(*pQry, "OBAL_SKUP");
    return true;
}

bool TAdr32::ById(qint64 pId) {
    Init();
    // ID_TAB32A is the key: at most one row.
    auto q = dotaz(QStringLiteral("select * from ADR32A where ID_TAB32A = :ID"));
    q->setParam(QStringLiteral("ID"), pId);
    q->execQuery();
    return GetFromQuery(q.get());
}

// --- TIdentifikacniList ------------------------------------------------------------

void TIdentifikacniList::Init() { *this = TIdentifikacniList(); }

// Reads the current row and does not move the query, so a caller can use it while looping over
// rows.
bool TIdentifikacniList::GetFromQuery(const db::Query* pQry) {
    if (!pQry || pQry->eof()) return false;
    const db::Query& q = *pQry;
    ID_IDL = cislo(q, "ID_IDL");
    KOD_ODP = text(q, "KOD_ODP");
    KTG = text(q, "KTG");
    UPRES = text(q, "UPRES");
    POPIS = text(q, "POPIS");
    ID_SUBO = cislo(q, "ID_SUBO");
    ID_KONO = cislo(q, "ID_KONO");
    ID_SUBP = cislo(q, "ID_SUBP");
    ID_KONP = cislo(q, "ID_KONP");
    ID_KONJ = cislo(q, "ID_KONJ");
    ID_SUBV = cislo(q, "ID_SUBV");
    UNCISLO = text(q, "UNCISLO");
    CISLICE = text(q, "CISLICE");
    TRIDA = text(q, "TRIDA");
    POZNADR = text(q, "POZNADR");
    QString* texty[] = {&TEXT1, &TEXT2, &TEXT3, &TEXT4, &TEXT5, &TEXT6, &TEXT7, &TEXT8, &TEXT9, &TEXT10, &TEXT11};
    // Builds the column name from the index: i = 0 reads TEXT1 and i = 10 reads TEXT11. The
    // temporary byte array lives until the end of the full expression, so the pointer is valid
    // during the call. The bound must match the length of the array above.
    for (int i = 0; i < 11; ++i) *texty[i] = text(q, QStringLiteral("TEXT%1").arg(i + 1).toLatin1().constData());
    QString* ochrany[] = {&OCHR1, &OCHR2, &OCHR3, &OCHR4};
    for (int i = 0; i < 4; ++i) *ochrany[i] = text(q, QStringLiteral("OCHR%1").arg(i + 1).toLatin1().constData());
    MUZEOBSAH = text(q, "MUZEOBSAH");
    NESMIOBSAH = text(q, "NESMIOBSAH");
    VYMAZ = priznak(q, "VYMAZ");
    SYMBOL = text(q, "SYMBOL");
    SABLONA = priznak(q, "SABLONA");
    ID_ADR32A = cislo(q, "ID_ADR32A");
    // A date has no helper of its own, so column and null are checked here; either case gives an
    // invalid QDateTime.
    const int import = sloupec(q, "IMPORT");
    IMPORT = import < 0 || q.isNull(import) ? QDateTime() : q.value(import).toDateTime();
    UMISTENI = text(q, "UMISTENI");
    // The result is ignored on purpose of the return value: a sheet without an ADR entry is still
    // read successfully, with an empty ADR32.
    ADR32.ById(ID_ADR32A);
    return true;
}

// Empties the record first, so an unknown key leaves an empty sheet and not the previous one.
bool TIdentifikacniList::ByIdL(qint64 pIdL) {
    Init();
    auto q = dotaz(QStringLiteral("select * from IDLIST where ID_IDL = :ID_IDL"));
    q->setParam(QStringLiteral("ID_IDL"), pIdL);
    q->execQuery();
    // ID_IDL is the key: at most one row.
    if (q->eof()) return false;
    return GetFromQuery(q.get());
}

// --- TIdList ---------------------------------------------------------------------------

QString TIdList::GetZakladniSql(const QDate& pDate) {
    QString verze;
    RIdiro::DA_KatalogVerze(verze, pDate);
    // Gives each joined subject its own column names, as several joins read the same table: SUBP
    // with SP yields SUBP.NAZEV1 as SP_NAZEV.
    auto subjekt = [](const char* pAlias, const char* pPrefix) {
        return QStringLiteral("%1.NAZEV1 as %2_NAZEV, %1.ULICE as %2_ULICE, %1.OBEC as %2_OBEC, %1.PSC as %2_PSC, "
                              "%1.ICO as %2_ICO, %1.TEL as %2_TEL, %1.FAX as %2_FAX")
            .arg(QLatin1String(pAlias), QLatin1String(pPrefix));
    };
    // The prefixes made here are those KontaktCeleJmeno expects: KONO with KO yields KO_JMENO,
    // KO_PRIJMENI and the titles.
    auto kontakt = [](const char* pAlias, const char* pPrefix) {
        return QStringLiteral("%1.PRIJMENI as %2_PRIJMENI, %1.JMENO as %2_JMENO, %1.TEL1 as %2_TEL1, %1.FAX as "
                              "%2_FAX, %1.TITULP as %2_TITULP, %1.TITULZ as %2_TITULZ, %1.MAIL1 as %2_MAIL1")
            .arg(QLatin1String(pAlias), QLatin1String(pPrefix));
    };
    // Only the first piece carries the placeholder for the edition. The user is compared inside
    // the join and not in a WHERE, so unmarked sheets stay in the list with a null VYBER_LISTU.
    // Whoever runs the select must bind :pUziv, and may append conditions directly, as GetILNO
    // does.
    return QStringLiteral("select IDL.*, coalesce(KTL.NAZEV%1, KTL.NAZEV2025) as NAZEV, KTL.*,\r\n").arg(verze) +
           subjekt("SUBP", "SP") + QStringLiteral(",\r\n") + subjekt("SUBO", "SO") +
           QStringLiteral(",\r\nSUBV.NAZEV1 as SV_NAZEV, SUBV.ICZ as SV_ICZ, SUBV.ICP as SV_ICP, SUBV.INTERNI_ICP as "
                          "SV_INTICP, SUBV.KOD_PRO as SV_KODPRO,\r\n") +
           kontakt("KONP", "KP") + QStringLiteral(",\r\n") + kontakt("KONO", "KO") + QStringLiteral(",\r\n") +
           kontakt("KONJ", "KJ") +
           QStringLiteral(",\r\nV.ID_IDL as VYBER_LISTU, ADR.*, ADR.NAZEV as ADR_NAZEV\r\n"
                          "from IDLIST IDL\r\n"
                          "left join KATALOG KTL on KTL.KOD_ODP = IDL.KOD_ODP\r\n"
                          "left join ADR32A ADR on ADR.ID_TAB32A = IDL.ID_ADR32A\r\n"
                          "left join IDLIST_VYBER V on V.ID_IDL = IDL.ID_IDL and V.UZIV = :pUziv\r\n"
                          "left join SUBJEKT SUBP on SUBP.ID_SUB = IDL.ID_SUBP\r\n"
                          "left join SUBJEKT SUBO on SUBO.ID_SUB = IDL.ID_SUBO\r\n"
                          "left join SUBJEKT SUBV on SUBV.ID_SUB = IDL.ID_SUBV\r\n"
                          "left join SUB_KON KONP on KONP.ID_KON = IDL.ID_KONP\r\n"
                          "left join SUB_KON KONO on KONO.ID_KON = IDL.ID_KONO\r\n"
                          "left join SUB_KON KONJ on KONJ.ID_KON = IDL.ID_KONJ");
}

bool TIdList::GetILNO(const QString& pKodOdp, const QString& pUnCislo, qint64 pIdSub, TIdentifikacniList& pIdList,
                      int& pPocet) {
    // Both outputs are reset first, so they hold no old values when nothing is found.
    pIdList.Init();
    pPocet = 0;
    const QString kde = QStringLiteral(
        "\r\nwhere IDL.KOD_ODP = :KOD_ODP and IDL.UNCISLO = :UNCISLO and (IDL.ID_SUBV = :ID_SUB or IDL.ID_SUBV is "
        "null) and IDL.SABLONA = 0");
    // No date is needed: the edition affects only the waste name, which the sheet record does not
    // hold.
    auto q = dotaz(GetZakladniSql(QDate()) + kde);
    q->setParam(QStringLiteral("KOD_ODP"), pKodOdp);
    q->setParam(QStringLiteral("UNCISLO"), pUnCislo);
    q->setParam(QStringLiteral("ID_SUB"), pIdSub);
    q->setParam(QStringLiteral("pUziv"), TGeh::UserLogin(false));
    TIdentifikacniList nalezeny;
    // Only the first row is copied, but the loop runs to the end so that pPocet is the full count.
    // With three matches the caller gets false, pPocet = 3 and an empty pIdList.
    for (q->execQuery(); !q->eof(); q->next())
        if (++pPocet == 1) nalezeny.GetFromQuery(q.get());
    if (pPocet != 1) return false;
    pIdList = nalezeny;
    return true;
}

void TIdList::PocetOznacenych(int& pVytvorene, int& pSablony) {
    // The left join keeps marks whose sheet is gone; their null SABLONA becomes 0. Marks on 3
    // sheets, 1 template and 1 deleted sheet thus give 4 and 1. The outer coalesce turns the null
    // sum of a user without marks into 0.
    auto q = dotaz(QStringLiteral(
        "select coalesce(sum(case when coalesce(I.SABLONA, 0) = 0 then 1 else 0 end), 0), "
        "coalesce(sum(case when coalesce(I.SABLONA, 0) = 1 then 1 else 0 end), 0) "
        "from IDLIST_VYBER V left join IDLIST I on I.ID_IDL = V.ID_IDL where V.UZIV = :UZIV"));
    q->setParam(QStringLiteral("UZIV"), TGeh::UserLogin(true));
    q->execQuery();
    // An aggregate without GROUP BY returns exactly one row, so no check for the end is needed.
    pVytvorene = int(q->asInt64(0));
    pSablony = int(q->asInt64(1));
}

bool TIdList::GetLovSub(qint64& pIdSub) {
    // The look-up works on a copy, so the caller's subject is unchanged when nothing is chosen.
    qint64 id = pIdSub;
    if (!TGeh::LovSubjekt(id, QString(), false, false)) return false;
    pIdSub = id;
    return true;
}

bool TIdList::NacitObrazekVozidla(const QString& pNazev, QPixmap& pPicture) {
    return TAdrZnacky::NactiObrazekVozidla(pNazev, pPicture);
}

QString TIdList::KontaktCeleJmeno(const db::DataSet& pData, const QString& pPrefix) {
    // Checks that the column exists before reading it, so selects without some of the title
    // columns can be used too. The prefix KO reads KO_JMENO, KO_PRIJMENI, KO_TITULP and KO_TITULZ.
    auto pole = [&](const char* pPripona) {
        const QString n = pPrefix + QLatin1String(pPripona);
        return pData.fieldIndex(n) >= 0 ? pData.asString(n) : QString();
    };
    TKontaktniOsoba k;
    k.Fill(pole("_JMENO"), pole("_PRIJMENI"), pole("_TITULP"), pole("_TITULZ"));
    return k.CeleJmenoSTituly();
}
