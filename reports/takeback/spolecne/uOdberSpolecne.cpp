/*
 * Builds the partner texts of the take-back tables and hands finished tables to their datasets.
 * DS_BunkaPartnera chooses between a domestic and a foreign subject and leaves the domestic one to
 * DS_TextPartnera, while DS_TextPartneraDruhu works from a caller's list of partner kinds. All of
 * them send their result through DS_UklidText. The number fitting and the table exchange are
 * independent helpers.
 */
#include "uOdberSpolecne.h"

#include <QSet>

#include "uHlaseni.h"

namespace {

QString text(const TXmlElement& pNode, const QString& pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, false, QString());
}

// The text of an existing child, the style's text for an absent one (nothing is created).
QString existujici(const TXmlElement& pNode, const QString& pName, const QString& pChybi) {
    return pNode.FindChild(pName) ? text(pNode, pName) : pChybi;
}

}  // namespace

QString DS_UklidText(QString pText, const QList<TUklidKrok>& pKroky) {
    for (const TUklidKrok& k : pKroky) {
        // An empty search text is found everywhere, and a replacement that contains its own search
        // text would bring it back each time. Either would keep the loop below running for ever,
        // so such steps are skipped.
        if (k.Hledat.isEmpty() || k.Nahradit.contains(k.Hledat)) continue;
        // Repeated because a replacement can form a new match: ",,,," becomes ",," in the first
        // pass and "," in the second. Vsechny decides whether a pass replaces all matches or the
        // first one.
        while (pText.contains(k.Hledat)) {
            if (k.Vsechny)
                pText.replace(k.Hledat, k.Nahradit);
            else
                pText.replace(pText.indexOf(k.Hledat), k.Hledat.size(), k.Nahradit);
        }
    }
    return pText;
}

QString DS_TextPartnera(const TXmlElement& pSubjekt, const TStylPartnera& pStyl) {
    QString t;
    const QString ic = text(pSubjekt, QStringLiteral("ic"));
    const QString nazev = text(pSubjekt, QStringLiteral("nazev"));
    if (pStyl.Identifikace == TStylPartnera::TIdentifikace::CisloProvozu) {
        // One arg call with three values fills the places in a single pass, so a "%2" inside a
        // value is not taken for a place.
        t = QStringLiteral("%1, %2, %3").arg(ic, text(pSubjekt, QStringLiteral("cisloProvozu")), nazev);
    } else {
        for (const QString& n : {QStringLiteral("icp"), QStringLiteral("icz")}) {
            const TXmlElement e = pSubjekt.FindChild(n);
            if (e.HasChildNodes()) {
                t = QStringLiteral("%1, %2, %3").arg(ic, THlaseni::p_VratCisloProvozovny(pSubjekt, n, false), nazev);
                break;
            }
        }
    }
    const QString u = existujici(pSubjekt, QStringLiteral("ulice"), pStyl.Chybi);
    const QString p = existujici(pSubjekt, QStringLiteral("cisloPopisne"), pStyl.Chybi);
    const QString psc = existujici(pSubjekt, QStringLiteral("psc"), pStyl.Chybi);
    const QString cislo = pStyl.SCislemOrientacnim
                              ? THlaseni::SlozCisloPopisne(p, existujici(pSubjekt, QStringLiteral("cisloOrientacni"),
                                                                         pStyl.Chybi))
                              : p;
    t += pStyl.OddelovacRadku + u + QStringLiteral(", ") + cislo;
    const int iczuj = pSubjekt.Child(QStringLiteral("iczuj")).IntValue();
    t += pStyl.OddelovacRadku + QString::number(iczuj) + QStringLiteral(", ") +
         text(pSubjekt, QStringLiteral("obecNazev")) + QStringLiteral(", ") + psc;
    return DS_UklidText(t, pStyl.Uklid);
}

QString DS_TextPartneraDruhu(const TXmlElement& pPartner, const QList<TDruhPartnera>& pDruhy,
                             const QList<TUklidKrok>& pUklid, bool* pNalezen) {
    if (pNalezen) *pNalezen = false;
    for (const TDruhPartnera& d : pDruhy) {
        const TXmlElement e = pPartner.Child(d.Prvek);
        // The first kind with child nodes decides, so the order of pDruhy is the order of
        // precedence. When none has any, the text is empty and pNalezen stays false.
        if (!e.HasChildNodes()) continue;
        QStringList hodnoty;
        // An entry is a child's name or a mark beginning with "#" for a computed value: "#cislo"
        // joins the two house numbers, and "#int:iczuj" prints the child iczuj as a whole number.
        for (const QString& h : d.Hodnoty) {
            if (h == QLatin1String("#cislo")) {
                hodnoty << THlaseni::SlozCisloPopisne(text(e, QStringLiteral("cisloPopisne")),
                                                      text(e, QStringLiteral("cisloOrientacni")));
            } else if (h == QLatin1String("#provozovna") || h == QLatin1String("#icp")) {
                QString v;
                for (const QString& n : {QStringLiteral("icp"), QStringLiteral("icz")}) {
                    const TXmlElement c = e.Child(n);
                    if (c.HasChildNodes()) {
                        v = THlaseni::p_VratCisloProvozovny(e, n, false);
                        break;
                    }
                    // "#icp" stops after the first name, so only "#provozovna" falls back on icz.
                    // An empty result is still added below, which keeps the number of separators
                    // constant.
                    if (h == QLatin1String("#icp")) break;
                }
                hodnoty << v;
            } else if (h.startsWith(QLatin1String("#int:"))) {
                hodnoty << QString::number(e.Child(h.mid(5)).IntValue());
            } else {
                hodnoty << text(e, h);
            }
        }
        if (pNalezen) *pNalezen = true;
        return DS_UklidText(d.Predpona + hodnoty.join(d.Oddelovac), pUklid);
    }
    return DS_UklidText(QString(), pUklid);
}

bool DS_BunkaPartnera(const TXmlElement& pPartner, const TStylPartnera& pStyl, QString& pText) {
    const TXmlElement s = pPartner.Child(QStringLiteral("subjekt"));
    const TXmlElement z = pPartner.Child(QStringLiteral("zahranicniSubjekt"));
    // The domestic subject wins when both have content. With neither, the result is false and
    // pText keeps what the caller had in it.
    if (s.HasChildNodes())
        pText = DS_TextPartnera(s, pStyl);
    else if (z.HasChildNodes())
        pText = text(z, QStringLiteral("statKod")) + QLatin1Char(' ') + text(z, QStringLiteral("statNazev"));
    else
        return false;
    pText = DS_UklidText(pText, pStyl.UklidBunky);
    return true;
}

QString DS_CisloDoPole(const QString& pCislo, int pDelka) {
    // Decimals may be cut, without rounding, but digits of the whole part may not. For a length of
    // 8, "1234,56789" gives "1234,567" and "123456789,1" gives "#CHYBA". A length of zero or less
    // means no limit.
    if (pDelka <= 0 || pCislo.size() <= pDelka) return pCislo;
    qsizetype carka = pCislo.indexOf(QLatin1Char(','));
    if (carka < 0) carka = pCislo.indexOf(QLatin1Char('.'));
    const qsizetype cela = carka < 0 ? pCislo.size() : carka;
    if (cela > pDelka) return QStringLiteral("#CHYBA");
    return pCislo.left(pDelka);
}

void DS_PripojTabulky(const QList<TfrxDBDataset*>& pOdkazy,
                      std::vector<std::unique_ptr<report::MemTable>> pTabulky) {
    // The old tables are noted before the exchange, as the datasets no longer lead to them
    // afterwards. A set holds a table shared by two datasets once, so it is deleted once.
    QSet<report::DataSource*> predtim;
    for (TfrxDBDataset* o : pOdkazy)
        if (o && o->DataSet()) predtim.insert(o->DataSet());
    // A pair with a null on either side is skipped, as is anything beyond the shorter list. Tables
    // not released here are freed with the vector.
    for (qsizetype i = 0; i < pOdkazy.size() && i < qsizetype(pTabulky.size()); ++i)
        if (pOdkazy[i] && pTabulky[size_t(i)]) pOdkazy[i]->SetDataSet(pTabulky[size_t(i)].release());
    // A table that some dataset in the list still uses is taken off the list for deletion. This
    // has to wait until all exchanges are done.
    for (TfrxDBDataset* o : pOdkazy)
        if (o) predtim.remove(o->DataSet());
    qDeleteAll(predtim);
}
