/*
 * Asks for consent before a merge of subjects deletes their comments on checks, and builds the web
 * addresses of check descriptions. One query over the given IDs decides whether the user is asked;
 * without a hit the answer is true at once. The two address methods differ just in page number and
 * prefix, and meet in adresa, which reads the host that SetHostCI may have replaced.
 */
#include "uDAMzpKontrola.h"

#include <QStringList>

#include "DAconst.h"
#include "Db.h"
#include "RIdiro.h"

namespace {

QString& hostCI() {
    static QString h = QStringLiteral("ci.tolmark.cz");
    return h;
}

QString adresa(const char* pPageId, const char* pPrefix, const QString& pIdKontroly) {
    const QString stamp = DAconst::DA_GetUrlTimeStamp();
    QString dotaz = QStringLiteral("pageId=%1&wh=%2").arg(QString::fromLatin1(pPageId), stamp);
    // With the ID 15 and the prefix kontrola- the query ends in &waitFor=0&redirTo=kontrola-15.
    if (!pIdKontroly.isEmpty())
        dotaz += QStringLiteral("&waitFor=0&redirTo=%1").arg(QString::fromLatin1(pPrefix) + pIdKontroly);
    return QStringLiteral("https://%1/pages/viewpage.action?%2").arg(hostCI(), dotaz);
}

}  // namespace

QString TDAMzpKontrola::HostCI() { return hostCI(); }

void TDAMzpKontrola::SetHostCI(const QString& pHost) { hostCI() = pHost.trimmed(); }

bool TDAMzpKontrola::KontrolaKomentaruUSubjektu(db::Database* pDBTLM, const QList<qint64>& pIdSubs) {
    if (pIdSubs.isEmpty()) return true;
    // The identifiers go into the statement as parameters.
    QStringList mista;
    // The names must match the setParam loop, which omits the colon: three IDs give :I0, :I1, :I2.
    for (qsizetype i = 0; i < pIdSubs.size(); ++i) mista << QStringLiteral(":I%1").arg(i);
    const QString seznam = mista.join(QStringLiteral(", "));
    db::Transaction* t = pDBTLM->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    // The first non-null column identifies the subject. Thanks to the subselect, a subject with
    // several comments still gives one row.
    q.setSql(QStringLiteral("select distinct coalesce(S.ICZ, S.ICP, S.ICS, S.ICOB, S.INTERNI_ICP, S.KOD_PRO) as ICZICP, "
                            "S.NAZEV1 from SUBJEKT S where S.ID_SUB in (select K.ID_SUB from KOMENTAR_KONTROL K where "
                            "K.ID_SUB in (%1) and K.KOMENTAR is not null)")
                 .arg(seznam));
    for (qsizetype i = 0; i < pIdSubs.size(); ++i) q.setParam(QStringLiteral("I%1").arg(i), pIdSubs[i]);
    q.execQuery();
    QStringList radky;
    for (; !q.eof(); q.next()) radky << q.asString(0) + QStringLiteral(", ") + q.asString(1);
    if (radky.isEmpty()) return true;
    const QString text = QStringLiteral("Pro tyto subjekty existuje \"Komentář ke kontrolám MŽP\": \r\n\r\n") +
                         radky.join(QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n\r\nPokud subjekty sloučíte, komentáře ke kontrolám MŽP u výše uvedených "
                                        "subjektů budou vymazány.\r\nPřejete si pokračovat?");
    return RIdiro::DA_BoxQuestYesNo(text) == RIdiro::IDYES;
}

QString TDAMzpKontrola::GetUrlPopisKontrolyCI_Obec(const QString& pIdKontroly) {
    return adresa("21440011", "kontrola-", pIdKontroly);
}

QString TDAMzpKontrola::GetUrlPopisDoporuceneKontrolyCI_Obec(const QString& pIdKontroly) {
    return adresa("28409869", "doporuceni-", pIdKontroly);
}
