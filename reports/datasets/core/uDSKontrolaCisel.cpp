#include "uDSKontrolaCisel.h"

#include <QRegularExpression>
#include <QStringList>

#include "DAerror.h"

namespace {

bool platne(const QString& pText, TDSDruhCisla pDruh) {
    static const QRegularExpression mnozstvi(QStringLiteral("^\\+?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    static const QRegularExpression pocet(QStringLiteral("^\\+?[0-9]+$"));
    static const QRegularExpression rok(QStringLiteral("^[0-9]{4}$"));
    switch (pDruh) {
        case TDSDruhCisla::Mnozstvi:
            return mnozstvi.match(pText).hasMatch();
        case TDSDruhCisla::Pocet:
        case TDSDruhCisla::Index:
            return pocet.match(pText).hasMatch();
        case TDSDruhCisla::Rok:
            return rok.match(pText).hasMatch();
    }
    return false;
}

// The element's path from the document's root; a step among siblings of the same name
// gets its position ("odpadSeq[2]").
QString cestaPrvku(const QDomElement& pPrvek, const QDomElement& pKoren, const QString& pCestaKorene) {
    QStringList kroky;
    for (QDomElement e = pPrvek; !e.isNull(); e = e.parentNode().toElement()) {
        if (!pCestaKorene.isEmpty() && e == pKoren) {
            kroky.prepend(pCestaKorene);
            return kroky.join(QLatin1Char('/'));
        }
        const QString jmeno = e.tagName();
        QString krok = jmeno;
        const QDomElement rodic = e.parentNode().toElement();
        if (!rodic.isNull()) {
            int poradi = 0, pocet = 0;
            for (QDomElement s = rodic.firstChildElement(jmeno); !s.isNull();
                 s = s.nextSiblingElement(jmeno)) {
                ++pocet;
                if (s == e) poradi = pocet;
            }
            if (pocet > 1) krok += QStringLiteral("[%1]").arg(poradi);
        }
        kroky.prepend(krok);
    }
    return QLatin1Char('/') + kroky.join(QLatin1Char('/'));
}

void sberPotomku(const QDomElement& pRodic, const QString& pJmeno, std::vector<QDomElement>& pVysledek) {
    for (QDomElement e = pRodic.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == pJmeno) pVysledek.push_back(e);
        sberPotomku(e, pJmeno, pVysledek);
    }
}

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
    }
    return {};
}

}  // namespace

void DS_KontrolujCisla(const QDomElement& pKoren, const std::vector<TDSCiselnyPrvek>& pPrvky,
                       const QString& pCestaKorene) {
    if (pKoren.isNull()) return;
    for (const TDSCiselnyPrvek& p : pPrvky)
        for (const QDomElement& e : prvky(pKoren, p.cesta)) {
            const QString text = e.text().trimmed();
            if ((text.isEmpty() && p.druh != TDSDruhCisla::Index) || platne(text, p.druh)) continue;
            const QString ukazka = text.size() > 60 ? text.left(60) + QStringLiteral("…") : text;
            throw DAerror::Exception(
                QStringLiteral("Hlášení nelze importovat: prvek „%1“ (%2) má hodnotu „%3“, která není %4.")
                    .arg(e.tagName(), cestaPrvku(e, pKoren, pCestaKorene), ukazka, popisDruhu(p.druh)));
        }
}
