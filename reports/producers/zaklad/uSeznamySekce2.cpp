/*
 * Serves a section's lists from the document first, then from the file for elements the load left
 * out.
 */
#include "uSeznamySekce2.h"

#include "uPartnerText.h"

bool TSeznamySekce2::Prazdna() const {
    if (m_sekce2.HasChildNodes()) return false;
    for (int n : m_vynechano)
        if (n > 0) return false;
    return true;
}

void TSeznamySekce2::Kazdy(const QString& pNazev, const std::function<bool(const TXmlElement&)>& pKazdy) const {
    for (const TXmlElement& e : DS_Prvky(m_sekce2, pNazev))
        if (!pKazdy(e)) return;
    for (int i = 0; i < m_cesty.size(); ++i) {
        // The path's last part is compared: "sekce2/odpadSeq" answers to "odpadSeq". A missing
        // count reads as 0, so no file walk.
        if (m_vynechano.value(i) <= 0 || m_cesty[i].section(QLatin1Char('/'), -1) != pNazev) continue;
        DA_WalkXmlLists(m_soubor, {m_cesty[i]}, [&](int, const TXmlElement& e) { return pKazdy(e); });
        return;
    }
}
