/*
 * Builds and evaluates the in-memory list of a transport's participants, each line holding its
 * difference from the linked subject in ROZDIL. NovySeznamUcastniku creates the list,
 * NactiUcastniky fills it from the database, and the remaining functions filter it, recompute one
 * line or reduce it to one result. The comparison itself is done by TDAVudadPorovnaniSubjektu.
 * Database reads run in the connection's default transaction, which is started when needed and not
 * ended here.
 */
#include "uVudadPorovnaniUcastniku.h"

#include <QStringList>
#include <algorithm>

#include "Db.h"
#include "uDAVudad.h"

using Porovnani = TDAVudadPorovnaniSubjektu;

namespace TVudadPorovnaniUcastniku {

namespace {

// The role numbers of a comma list, in ascending order, each once.
QString role(const QString& pSeznam) {
    // Makes the text comparable whatever order the database joined the roles in: "3,1,3" becomes
    // "1,3". The sort is by text, which equals numeric order for the one-digit roles 1 to 4 used
    // here.
    QStringList r;
    for (const QString& s : pSeznam.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!r.contains(s.trimmed())) r << s.trimmed();
    std::sort(r.begin(), r.end());
    return r.join(QLatin1Char(','));
}

db::Transaction* transakce(db::Database* pDb) {
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: the caller ends it.
    if (!t->active()) t->start();
    return t;
}

}  // namespace

QString InfoText() {
    return QStringLiteral(
        "Kontrola na vyhledání a zobrazení rozdílů o subjektech - účastnících VUREV, kde se aktuální údaje subjektu "
        "neshodují s údaji účastníka přepravy reprezentovaného shodným subjektem.\n"
        "- Tj. v době pořízení / opravy VUREV byly údaje subjektu - účastníka VUREV odlišné od aktuálního stavu.\n"
        "- Kontrola obsahuje sadu nástrojů na provedení adekvátních oprav dle potřeb uživatele.");
}

QString PopisEvidenta(qint64 pIdSub, db::Database* pDb) {
    if (!pDb || pIdSub <= 0) return QString();
    db::Query q(transakce(pDb));
    // The identifier is the first non-null of four columns, so ICZ wins over ICP, INTERNI_ICP and
    // KOD_PRO. A "0" found first still hides the later ones and is then left out of the text
    // below.
    q.setSql(QStringLiteral("select NAZEV1, ICO, coalesce(ICZ, ICP, INTERNI_ICP, KOD_PRO) from SUBJEKT "
                            "where ID_SUB = :ID"));
    q.setParam(QStringLiteral("ID"), pIdSub);
    q.execQuery();
    if (q.eof()) return QString();
    QString popis = q.asString(0);
    // A value that is not a number converts to 0 and is left out like a null one. The number is
    // padded to eight digits, so 12345 is shown as 00012345.
    const qint64 ico = q.isNull(1) ? 0 : q.asString(1).trimmed().toLongLong();
    if (ico > 0) popis += QStringLiteral(", IČO %1").arg(QString::number(ico).rightJustified(8, QLatin1Char('0')));
    const QString ident = q.isNull(2) ? QString() : q.asString(2).trimmed();
    if (!ident.isEmpty() && ident != QLatin1String("0")) popis += QStringLiteral(", Identifikátor %1").arg(ident);
    return popis;
}

// "15,22" gives 15; an empty list gives 0, since the conversion of an empty text fails.
qint64 PrvniUcastnik(const QString& pIdUcastnici) {
    return pIdUcastnici.section(QLatin1Char(','), 0, 0).trimmed().toLongLong();
}

std::unique_ptr<db::DataSet> NovySeznamUcastniku() {
    // Created without a transaction, as the lines are only appended in memory. The field order
    // matters: NactiUcastniky appends its values by position.
    auto ds = std::make_unique<db::DataSet>(nullptr);
    ds->setName(QStringLiteral("setUcastnici"));
    ds->addField(QStringLiteral("ROZDIL"), db::FieldType::SmallInt);
    ds->addField(QStringLiteral("NAZEV"), db::FieldType::VarChar, 255).displayName = QStringLiteral("Název");
    ds->addField(QStringLiteral("ROLE"), db::FieldType::VarChar, 60);
    ds->addField(QStringLiteral("ROLE_TEXT"), db::FieldType::VarChar, 60).displayName = QStringLiteral("Role");
    ds->addField(QStringLiteral("ID_SUB"), db::FieldType::BigInt).displayName = QStringLiteral("ID subj.");
    ds->addField(QStringLiteral("ID_UCASTNIK"), db::FieldType::VarChar, 255);
    ds->createDataSet();
    return ds;
}

void NactiUcastniky(qint64 pIdPreprava, db::Database* pDb, db::DataSet& pSeznam) {
    // The filter goes off first, so that a list narrowed by FiltrujRozdily is emptied and refilled
    // as a whole.
    pSeznam.setFiltered(false);
    pSeznam.emptyDataSet();
    const QString data =
        QStringLiteral("ELU_IDSUB, ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ");
    // Tags each row with its role number, which the outer query joins per group. The numbers are
    // passed to GetSqlUcastniku in the order 1, 2, 4, 3, so the arguments must not be re-sorted.
    auto vyber = [&data](int pTyp) { return QStringLiteral("%1 as TYP, ELU_ID, %2").arg(pTyp).arg(data); };
    const QString kde = QStringLiteral("(U.ELU_IDSUB is not null) and P.ELP_ID = :ELP_ID");
    // One row per distinct participant data and subject, whatever the roles.
    const QString sql =
        QStringLiteral("select cast(list(TYP) as varchar(60)) as TYP, cast(list(ELU_ID) as varchar(255)) as "
                       "ID_UCASTNIK, ELU_IDSUB, ELU_NAZEV\r\nfrom (\r\n") +
        TDAVudad::GetSqlUcastniku(vyber(1), vyber(2), vyber(4), vyber(3), kde, kde, kde, kde) +
        QStringLiteral("\r\n)\r\ngroup by ") + data + QStringLiteral("\r\norder by ELU_NAZEV");
    db::Query q(transakce(pDb));
    q.setSql(sql);
    q.setParam(QStringLiteral("ELP_ID"), pIdPreprava);
    q.execQuery();
    for (; !q.eof(); q.next()) {
        const QString r = role(q.asString(0));
        const QString ucastnici = q.asString(1);
        const qint64 sub = q.asInt64(2);
        // One comparison is enough for the line, because the grouping guarantees that its
        // participants share the same data; the first key stands for them all. The last argument
        // is true only when 3 is the sole role: "3,3" is reduced to "3" and qualifies, "1,3" does
        // not.
        const Stav rozdil = Porovnani::p_PorovnejUcastnikSubjekt(PrvniUcastnik(ucastnici), sub, pDb,
                                                                 r == QLatin1String("3"));
        pSeznam.appendRecord({int(rozdil), q.asString(3), r, TDAVudad::PopisUcastnika(r), sub, ucastnici});
    }
    pSeznam.first();
}

void FiltrujRozdily(db::DataSet& pSeznam) {
    if (!pSeznam.active()) return;
    // The index is looked up once and captured, as the filter receives the bare values of a row.
    // Null counts as no difference.
    const int fi = pSeznam.fieldIndex(QStringLiteral("ROZDIL"));
    pSeznam.setFilter([fi](const db::DataSet&, const QVector<QVariant>& pHodnoty) {
        const QVariant v = pHodnoty.value(fi);
        return !v.isNull() && v.toInt() > 0;
    });
    pSeznam.setFiltered(true);
}

void PrepocitejRadek(db::Database* pDb, db::DataSet& pSeznam) {
    if (pSeznam.isEmpty()) return;
    // A line without a subject has nothing to be compared with and is stored as tsShoda, which
    // clears an earlier difference.
    const qint64 sub = pSeznam.isNull(QStringLiteral("ID_SUB")) ? 0 : pSeznam.asInt64(QStringLiteral("ID_SUB"));
    const Stav rozdil =
        sub <= 0 ? Stav::tsShoda
                 : Porovnani::p_PorovnejUcastnikSubjekt(PrvniUcastnik(pSeznam.asString(QStringLiteral("ID_UCASTNIK"))),
                                                        sub, pDb,
                                                        pSeznam.asString(QStringLiteral("ROLE")) == QLatin1String("3"));
    pSeznam.edit();
    pSeznam.setValue(QStringLiteral("ROZDIL"), int(rozdil));
    pSeznam.post();
}

Stav VysledekPrepravy(db::DataSet& pSeznam) {
    pSeznam.setFiltered(false);
    bool vedlejsi = false;
    for (pSeznam.first(); !pSeznam.eof(); pSeznam.next()) {
        const int r = int(pSeznam.asInt64(QStringLiteral("ROZDIL")));
        // Returns at once, leaving the list positioned on the deciding line. A secondary
        // difference is only remembered, because a key one may still follow.
        if (r == int(Stav::tsKlicoveIcoIczIcp) || r == int(Stav::tsKlicoveZuj)) return Stav(r);
        if (r == int(Stav::tsVedleji)) vedlejsi = true;
    }
    return vedlejsi ? Stav::tsVedleji : Stav::tsShoda;
}

}  // namespace TVudadPorovnaniUcastniku
