/*
 * Checks the text of report elements against the kind of value the import expects, and words the
 * refusal with the element's path. DS_KontrolujCisla resolves each listed path to its elements,
 * trims their text and has platne judge it; partner indexes also pass through DS_CtiIndexPartnera
 * for their range. Text that is no value of its kind is refused through chybaPrvku, a whole number
 * that no partner can carry through DS_ChybaNenalezenyPartner. The first refused element ends the
 * check with an exception.
 */
#include "uDSKontrolaCisel.h"

#include <QRegularExpression>
#include <QStringList>

#include "DAerror.h"

namespace {

// QChar::isDigit would also accept the decimal digits of other scripts.
bool cislice(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits from pOd on: how many (ASCII only, as a report writes them).
qsizetype cislic(QStringView t, qsizetype pOd) {
    qsizetype i = pOd;
    while (i < t.size() && cislice(t[i])) ++i;
    return i - pOd;
}

// Read by hand (a regular expression's match per value cost the import's walk a tenth of
// its time): a quantity "+"? (digits ([.,] digits*)? | [.,] digits+), a count "+"? digits,
// a year four digits; a logical value as the expression takes it (its words in any case,
// as Unicode folds them).
bool platne(const QString& pText, TDSDruhCisla pDruh) {
    const QStringView t(pText);
    switch (pDruh) {
        case TDSDruhCisla::Mnozstvi: {
            const qsizetype od = t.startsWith(u'+') ? 1 : 0;
            const qsizetype cele = cislic(t, od);
            qsizetype i = od + cele;
            // The text ended after the whole part: "12" passes, while an empty text and a lone "+"
            // have no digit and fail.
            if (i == t.size()) return cele > 0;
            if (t[i] != u'.' && t[i] != u',') return false;
            const qsizetype desetinne = cislic(t, i + 1);
            // The decimals must reach the end of the text, and one side of the separator must have
            // a digit. "+1,5" has one whole digit and the separator at 2, so 2 + 1 + 1 = 4, its
            // length. "5." and ".5" pass, "." fails, and "1.2.3" stops at 3 of 5.
            return i + 1 + desetinne == t.size() && (cele > 0 || desetinne > 0);
        }
        case TDSDruhCisla::Pocet:
        case TDSDruhCisla::Index: {
            const qsizetype od = t.startsWith(u'+') ? 1 : 0;
            // The size test refuses an empty text and a lone "+", for which zero digits would
            // otherwise equal zero remaining characters.
            return t.size() > od && cislic(t, od) == t.size() - od;
        }
        case TDSDruhCisla::Rok:
            return t.size() == 4 && cislic(t, 0) == 4;
        case TDSDruhCisla::Logicka: {
            // The group makes both anchors hold for each word; without it "trueX" would match by
            // its beginning alone.
            static const QRegularExpression logicka(QStringLiteral("^(true|false|1|0)$"),
                                                    QRegularExpression::CaseInsensitiveOption);
            return logicka.match(pText).hasMatch();
        }
    }
    return false;
}

// The element's path from the document's root; a step among siblings of the same name
// gets its position ("odpadSeq[2]").
QString cestaPrvku(const QDomElement& pPrvek, const QDomElement& pKoren, const QString& pCestaKorene) {
    QStringList kroky;
    for (QDomElement e = pPrvek; !e.isNull(); e = e.parentNode().toElement()) {
        // With a path given, pKoren is the root of its own small document and cannot know its
        // position in the file, so the caller's path stands in for it and the climb ends here.
        if (!pCestaKorene.isEmpty() && e == pKoren) {
            kroky.prepend(pCestaKorene);
            return kroky.join(QLatin1Char('/'));
        }
        const QString jmeno = e.tagName();
        QString krok = jmeno;
        const QDomElement rodic = e.parentNode().toElement();
        // The root's parent is the document, which converts to a null element, so the root gets no
        // position.
        if (!rodic.isNull()) {
            int poradi = 0, pocet = 0;
            for (QDomElement s = rodic.firstChildElement(jmeno); !s.isNull();
                 s = s.nextSiblingElement(jmeno)) {
                ++pocet;
                if (s == e) poradi = pocet;
            }
            // Positions count from 1 and appear only where the name repeats: the second of three
            // odpadSeq becomes "odpadSeq[2]", a single one stays "odpadSeq".
            if (pocet > 1) krok += QStringLiteral("[%1]").arg(poradi);
        }
        kroky.prepend(krok);
    }
    return QLatin1Char('/') + kroky.join(QLatin1Char('/'));
}

// Each element is tested before its descendants, which gives document order;
// DS_CestaOdkazuNaPartnera relies on it to find the first reference.
void sberPotomku(const QDomElement& pRodic, const QString& pJmeno, std::vector<QDomElement>& pVysledek) {
    for (QDomElement e = pRodic.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == pJmeno) pVysledek.push_back(e);
        sberPotomku(e, pJmeno, pVysledek);
    }
}

// Goes down one step at a time, keeping all elements that match so far. For
// "sekce4//volnaKapacitaM3" the layer becomes the sekce4 children, then their descendants of that
// name are collected. A step that is absent empties the layer, so a missing section gives no
// elements and no refusal.
std::vector<QDomElement> prvky(const QDomElement& pKoren, const QString& pCesta) {
    const qsizetype dole = pCesta.indexOf(QLatin1String("//"));
    const QString primo = dole < 0 ? pCesta : pCesta.left(dole);
    std::vector<QDomElement> vrstva{pKoren};
    for (const QString& krok : primo.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        std::vector<QDomElement> dalsi;
        for (const QDomElement& r : vrstva)
            for (QDomElement e = r.firstChildElement(krok); !e.isNull(); e = e.nextSiblingElement(krok))
                dalsi.push_back(e);
        vrstva.swap(dalsi);
    }
    if (dole < 0) return vrstva;
    std::vector<QDomElement> vysledek;
    const QString jmeno = pCesta.mid(dole + 2);
    for (const QDomElement& r : vrstva) sberPotomku(r, jmeno, vysledek);
    return vysledek;
}

// The phrases are in the instrumental case, because chybaPrvku puts them after "která není".
QString popisDruhu(TDSDruhCisla pDruh) {
    switch (pDruh) {
        case TDSDruhCisla::Mnozstvi:
            return QStringLiteral("množstvím (nezáporným číslem)");
        case TDSDruhCisla::Pocet:
            return QStringLiteral("počtem (nezáporným celým číslem)");
        case TDSDruhCisla::Rok:
            return QStringLiteral("rokem (čtyřmi číslicemi)");
        case TDSDruhCisla::Index:
            return QStringLiteral("indexem partnera (nezáporným celým číslem)");
        case TDSDruhCisla::Logicka:
            return QStringLiteral("logickou hodnotou (true, false, 1 nebo 0)");
    }
    return {};
}

// The refusal of an element's text that is no value of its kind.
DAerror::Exception chybaPrvku(const QString& pJmeno, const QString& pCesta, const QString& pText,
                              TDSDruhCisla pDruh) {
    const QString ukazka = pText.size() > 60 ? pText.left(60) + QStringLiteral("…") : pText;
    // One arg call with all four strings fills the places in a single pass, so a "%1" inside the
    // report's own text stays as it is.
    return DAerror::Exception(QStringLiteral("Hlášení nelze importovat: prvek „%1“ (%2) má hodnotu „%3“, která není %4.")
                                  .arg(pJmeno, pCesta, ukazka, popisDruhu(pDruh)));
}

}  // namespace

bool DS_CtiIndexPartnera(const QString& pText, qint64& pIndex) {
    QStringView t = QStringView(pText).trimmed();
    if (t.startsWith(u'+')) t = t.mid(1);
    if (t.isEmpty()) return false;
    // The digits are checked first because toLongLong would accept a minus sign. A blank between
    // "+" and the number is refused here too.
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return false;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // pIndex is written only on success; 9223372036854775808, one past the largest qint64, leaves
    // it unchanged.
    if (ok) pIndex = v;
    return ok;
}

DAerror::Exception DS_ChybaNenalezenyPartner(const QString& pIndex, const QString& pCesta) {
    QString zprava = QStringLiteral("Nebyl nalezen partner s indexem %1!").arg(pIndex);
    if (!pCesta.isEmpty()) zprava += QStringLiteral(" Uvádí ho prvek „partnerIndex“ (%1).").arg(pCesta);
    return DAerror::Exception(zprava);
}

QString DS_CestaOdkazuNaPartnera(const QDomElement& pKoren, qint64 pIndex, const QString& pCestaKorene) {
    if (pKoren.isNull()) return {};
    std::vector<QDomElement> indexy;
    sberPotomku(pKoren, QStringLiteral("partnerIndex"), indexy);
    for (const QDomElement& e : indexy) {
        if (e.parentNode().toElement().tagName() == QLatin1String("partnerSeq")) continue;
        qint64 index = 0;
        // The comparison is between numbers, so a line written as "+07" is found for index 7.
        if (DS_CtiIndexPartnera(e.text(), index) && index == pIndex) return cestaPrvku(e, pKoren, pCestaKorene);
    }
    return {};
}

qint64 DS_IndexZeSeznamuPartneru(const QDomElement& pPartnerSeq, const QString& pCestaKorene) {
    const QString jmeno = QStringLiteral("partnerIndex");
    const QDomElement e = pPartnerSeq.firstChildElement(jmeno);
    const QString text = e.isNull() ? QString() : e.text().trimmed();
    qint64 index = 0;
    // Zero is accepted here, unlike for an Index element in DS_KontrolujCisla.
    if (DS_CtiIndexPartnera(text, index)) return index;
    // The path of a missing element is the one it would have.
    const QString cesta = e.isNull() ? cestaPrvku(pPartnerSeq, pPartnerSeq, pCestaKorene) + QLatin1Char('/') + jmeno
                                     : cestaPrvku(e, pPartnerSeq, pCestaKorene);
    throw chybaPrvku(jmeno, cesta, text, TDSDruhCisla::Index);
}

void DS_KontrolujCisla(const QDomElement& pKoren, const std::vector<TDSCiselnyPrvek>& pPrvky,
                       const QString& pCestaKorene) {
    if (pKoren.isNull()) return;
    for (const TDSCiselnyPrvek& p : pPrvky)
        for (const QDomElement& e : prvky(pKoren, p.cesta)) {
            const QString text = e.text().trimmed();
            if (p.druh == TDSDruhCisla::Index && platne(text, p.druh)) {
                // A whole number: it must be one a partner can carry. 0 names no partner
                // (a line without the element is the reporter's own), and a number beyond
                // the range of an index is no partner's either.
                qint64 index = 0;
                if (DS_CtiIndexPartnera(text, index) && index > 0) continue;
                // The message shows the number without its sign and leading zeros: "+007" would
                // read "7", and "000" keeps its last digit and reads "0".
                QStringView cislice = QStringView(text);
                if (cislice.startsWith(u'+')) cislice = cislice.mid(1);
                while (cislice.size() > 1 && cislice.startsWith(u'0')) cislice = cislice.mid(1);
                throw DS_ChybaNenalezenyPartner(cislice.toString(), cestaPrvku(e, pKoren, pCestaKorene));
            }
            // An empty index is not let through by the first test and fails platne, so it is
            // refused as unreadable. A whole-number index never gets this far.
            if ((text.isEmpty() && p.druh != TDSDruhCisla::Index) || platne(text, p.druh)) continue;
            throw chybaPrvku(e.tagName(), cestaPrvku(e, pKoren, pCestaKorene), text, p.druh);
        }
}
