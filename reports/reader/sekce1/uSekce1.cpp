/*
 * Loads the fields of section 1 from its XML node and answers questions about supplementary
 * reports. p_Vytvor clears the common fields and runs the form's own p_LoadSekce1, which can call
 * the p_Nacti helpers. Elements are kept as views, so the document must outlive the section.
 */
#include "uSekce1.h"

#include "uHlaseni.h"

TSekce1Zaklad::~TSekce1Zaklad() = default;

void TSekce1Zaklad::p_Vytvor(const TXmlElement& pXmlSekce1Node) {
    // Clearing comes first so that a failed load leaves nothing from an earlier node.
    FRadneDoplneneHlaseni = TXmlElement();
    FRok = 0;
    FOhlasovatel = TXmlElement();
    FHlaseniVyplnil = TXmlElement();
    FSekce1Nactena = p_LoadSekce1(pXmlSekce1Node);
}

bool TSekce1Zaklad::p_NactiZaklad(const TXmlElement& pXmlSekce1Node) {
    if (!pXmlSekce1Node) return false;
    // The views are stored before the year is checked: with "rok" of "2021a" the result is false
    // and FRok is untouched, yet the three elements are set.
    FRadneDoplneneHlaseni = pXmlSekce1Node.Child(QStringLiteral("radneDoplneneHlaseni"));
    FOhlasovatel = pXmlSekce1Node.Child(QStringLiteral("ohlasovatel"));
    FHlaseniVyplnil = pXmlSekce1Node.Child(QStringLiteral("hlaseniVyplnil"));
    bool ok = false;
    const uint rok = pXmlSekce1Node.Child(QStringLiteral("rok")).Text().trimmed().toUInt(&ok);
    if (!ok) return false;
    FRok = rok;
    return true;
}

void TSekce1ODPData::p_VymazODP() {
    FOverovatel = TXmlElement();
    FOhlasovatelOstatni = TXmlElement();
    FProvozovna = TXmlElement();
    FPoznamka.clear();
}

void TSekce1ODPData::p_NactiODP(const TXmlElement& pXmlSekce1Node) {
    if (!pXmlSekce1Node) return;
    FOverovatel = pXmlSekce1Node.Child(QStringLiteral("overovatel"));
    FOhlasovatelOstatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
    FProvozovna = pXmlSekce1Node.Child(QStringLiteral("provozovna"));
    FPoznamka = pXmlSekce1Node.Child(QStringLiteral("poznamka")).Text();
}

bool DS_DoplneneHlaseni(const TXmlElement& pRadneDoplneneHlaseni) {
    // An empty "doplnene" element still means a regular report.
    return pRadneDoplneneHlaseni && pRadneDoplneneHlaseni.HasChildNodes() &&
           pRadneDoplneneHlaseni.Child(QStringLiteral("doplnene")).HasChildNodes();
}

QString DS_EvidCisloRadnehoHlaseni(const TXmlElement& pRadneDoplneneHlaseni) {
    if (!pRadneDoplneneHlaseni || !pRadneDoplneneHlaseni.HasChildNodes()) return {};
    return pRadneDoplneneHlaseni.Child(QStringLiteral("doplnene"))
        .Child(QStringLiteral("evidencniCislo"))
        .Text();
}
