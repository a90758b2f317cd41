/*
 * Carries one contact of SUB_KON as plain values and reads it by key. GetKontakt queries the
 * default transaction and copies the columns by name, while Fill takes only the four name parts
 * from texts or a data set. On both ways a missing or NULL text column becomes an empty text, and
 * a NULL key becomes 0.
 */
#include "uKontakty.h"

#include "Db.h"
#include "uGlobalEventHandler.h"

namespace {

// The index is tested first, so isNull and asString are asked only for a field the data set has.
QString pole(const db::DataSet& pDs, const char* pName) {
    const QString jmeno = QString::fromLatin1(pName);
    return pDs.fieldIndex(jmeno) < 0 || pDs.isNull(jmeno) ? QString() : pDs.asString(jmeno);
}

// Compares names without regard to case, as the query may report them in either.
QString sloupec(const db::Query& pQ, const char* pName) {
    const QString jmeno = QString::fromLatin1(pName);
    for (int i = 0; i < pQ.fieldCount(); ++i)
        if (pQ.fieldInfo(i).name.compare(jmeno, Qt::CaseInsensitive) == 0)
            return pQ.isNull(i) ? QString() : pQ.asString(i);
    return QString();
}

}  // namespace

void TKontaktniOsoba::Init() {
    Prijmeni.clear();
    Jmeno.clear();
    TitPred.clear();
    TitZa.clear();
    Tel1.clear();
    Fax.clear();
    Mail1.clear();
}

void TKontaktniOsoba::Fill(const QString& pJmeno, const QString& pPrijmeni, const QString& pTitulPred,
                           const QString& pTitulZa) {
    Jmeno = pJmeno;
    Prijmeni = pPrijmeni;
    TitPred = pTitulPred;
    TitZa = pTitulZa;
}

void TKontaktniOsoba::Fill(const db::DataSet& pDataSet) {
    Fill(pole(pDataSet, "JMENO"), pole(pDataSet, "PRIJMENI"), pole(pDataSet, "TITULP"), pole(pDataSet, "TITULZ"));
}

QString TKontaktniOsoba::CeleJmenoSTituly() const {
    // The four-argument arg replaces all places at once, so a percent sign inside a name is not
    // taken for a place. Empty parts at the ends vanish with the trim.
    return QStringLiteral("%1 %2 %3 %4").arg(TitPred, Jmeno, Prijmeni, TitZa).trimmed();
}

bool TKontakty::GetKontakt(qint64 pIdKon, TKontaktniOsoba& pKontakt) {
    pKontakt = TKontaktniOsoba();
    db::Database* d = TGeh::Database(true);
    db::Transaction* t = d->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("select * from SUB_KON where ID_KON = :ID_KON"));
    q.setParam(QStringLiteral("ID_KON"), pIdKon);
    q.execQuery();
    // No row: pKontakt stays as cleared above, with both keys 0.
    if (q.eof()) return false;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString n = q.fieldInfo(i).name.toUpper();
        if (n == QLatin1String("ID_SUB")) pKontakt.IdSub = q.isNull(i) ? 0 : q.asInt64(i);
        if (n == QLatin1String("ID_KON")) pKontakt.IdKon = q.isNull(i) ? 0 : q.asInt64(i);
    }
    pKontakt.Prijmeni = sloupec(q, "PRIJMENI");
    pKontakt.Jmeno = sloupec(q, "JMENO");
    pKontakt.TitPred = sloupec(q, "TITULP");
    pKontakt.TitZa = sloupec(q, "TITULZ");
    pKontakt.Tel1 = sloupec(q, "TEL1");
    pKontakt.Fax = sloupec(q, "FAX");
    pKontakt.Mail1 = sloupec(q, "MAIL1");
    return true;
}
