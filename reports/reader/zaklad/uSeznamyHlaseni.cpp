/*
 * Hands a print form's fill the elements of a report's long lists one at a time, whether the bound
 * document holds them or they were left out of it. TVazbaHlavy::Nacti binds the head and records
 * how many elements of each path were left out; Seznamy joins those counts to a parent element,
 * and Kazdy visits the document's elements first, then walks the file. Paths and counts are
 * parallel lists matched by index, so their order must stay the same.
 */
#include "uSeznamyHlaseni.h"

bool TSeznamyHlaseni::Prazdna() const {
    if (m_rodic.HasChildNodes()) return false;
    for (int n : m_vynechano)
        if (n > 0) return false;
    return true;
}

void TSeznamyHlaseni::Kazdy(const QString& pNazev, const TKazdy& pKazdy) const {
    Kazdy(
        pNazev, [&](const TXmlElement& e) { return e.LocalName() == pNazev || e.NodeName() == pNazev; },
        pKazdy);
}

void TSeznamyHlaseni::Kazdy(const QString& pNazev, const std::function<bool(const TXmlElement&)>& pVybrat,
                            const TKazdy& pKazdy) const {
    Kazdy(pNazev, {}, pVybrat, [&](int, const TXmlElement& e) { return pKazdy(e); });
}

void TSeznamyHlaseni::Kazdy(const QString& pNazev, const QStringList& pVnorene,
                            const std::function<bool(const TXmlElement&)>& pVybrat,
                            const TKazdyVnorene& pKazdy) const {
    // A false from pKazdy here ends the whole visit: the file is not walked either.
    if (m_rodic)
        for (const TXmlElement& e : m_rodic.ChildElements())
            if (pVybrat(e) && !pKazdy(0, e)) return;
    for (int i = 0; i < m_cesty.size(); ++i) {
        // value(i) gives 0 for a path without a count, so nothing is walked before a load. Only
        // the last step of the path is compared: "sekce2/odpadSeq" answers to "odpadSeq".
        if (m_vynechano.value(i) <= 0 || m_cesty[i].section(QLatin1Char('/'), -1) != pNazev) continue;
        QStringList vnorene;
        for (const QString& v : pVnorene) vnorene << m_cesty[i] + QLatin1Char('/') + v;
        DA_WalkXmlLists(
            m_soubor, {m_cesty[i]}, [&](int s, const TXmlElement& e) { return pKazdy(s, e); }, vnorene);
        // One path at most is walked. Lists of one name under several parents therefore need the
        // Seznamy that selects by the parent's path.
        return;
    }
}

std::function<bool(const TXmlElement&)> TSeznamyHlaseni::JmenemVKazdePodobe(const QString& pNazev) {
    return [pNazev](const TXmlElement& e) {
        return TXmlElement::SameName(e.NodeName(), pNazev) || TXmlElement::SameName(e.LocalName(), pNazev);
    };
}

TSeznamyHlaseni TVazbaHlavy::Seznamy(const TXmlElement& pRodic, const QString& pCestaRodice) const {
    QStringList cesty;
    QList<int> vynechano;
    // Dropping the last step leaves the parent's path: "skupina2/sekce5/odpadSeq" gives
    // "skupina2/sekce5".
    for (qsizetype i = 0; i < m_seznamy.size(); ++i)
        if (m_seznamy[i].section(QLatin1Char('/'), 0, -2) == pCestaRodice) {
            cesty << m_seznamy[i];
            vynechano << m_vynechano.value(i);
        }
    return TSeznamyHlaseni(pRodic, m_soubor, cesty, vynechano);
}

TXmlElement TVazbaHlavy::Nacti(const QString& pSoubor) {
    m_vynechano.clear();
    m_soubor.clear();
    TXmlElement koren(DA_LoadXmlHead(pSoubor, m_seznamy, &m_vynechano).documentElement());
    // Set only after the load returned, so a load that raises leaves no file name behind.
    m_soubor = pSoubor;
    return koren;
}
