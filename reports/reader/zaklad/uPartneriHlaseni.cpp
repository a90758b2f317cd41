/*
 * Gathers a text for each partner index of the report, hands it to the rows that refer to that
 * index, and collects what went wrong for a single warning. The entries have to be read first,
 * through Pridej or Index, then the rows looked up through Radku, and Upozorni called last,
 * because the warning also names rows that found no partner. Entries are numbered from 1 in
 * reading order, unreadable ones included, so the numbers in the warning match their places in the
 * list.
 */
#include "uPartneriHlaseni.h"

#include "DACisla.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uHlaseni.h"

namespace {

// Blanks around the number are tolerated. On failure pCislo is 0, which is also a possible index,
// so only the result tells them apart.
bool celeCislo(const QString& pText, int& pCislo) {
    bool ok = false;
    pCislo = pText.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

TTextyPartneruHlaseni::TTextyPartneruHlaseni(TPopis pPopis) : m_popis(std::move(pPopis)) {}

// pText returns the raw text even when it is no number, for the warning to quote. An exception
// while reading is logged and counts as an unreadable index.
bool TTextyPartneruHlaseni::IndexZaznamu(const TXmlElement& pPartnerSeq, int& pIndex, QString& pText) {
    try {
        pText = THlaseni::p_VratHodnotuProReport(pPartnerSeq, QStringLiteral("partnerIndex"), false, QString());
    } catch (const DAerror::Exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Index partnera hlášení nelze přečíst"));
        return false;
    }
    return celeCislo(pText, pIndex);
}

// Must run once per entry, since each call advances the numbering. With the indexes 5, 7, 5, 5 the
// first 5 is remembered as entry 1, the third entry opens the record (5: 1, 3) and the fourth is
// appended to it. m_opakovanyIndex holds positions in m_opakovane, so that list may only grow at
// its end.
bool TTextyPartneruHlaseni::Index(const TXmlElement& pPartnerSeq, int& pIndex) {
    ++m_zaznamu;
    QString text;
    if (IndexZaznamu(pPartnerSeq, pIndex, text)) {
        const auto prvni = m_prvni.constFind(pIndex);
        if (prvni == m_prvni.cend()) {
            m_prvni.insert(pIndex, m_zaznamu);
        } else if (const auto it = m_opakovanyIndex.constFind(pIndex); it != m_opakovanyIndex.cend()) {
            m_opakovane[*it].second.append(m_zaznamu);
        } else {
            // Told once the rows are filled (Upozorni), with the places of all its entries.
            m_opakovanyIndex.insert(pIndex, m_opakovane.size());
            m_opakovane.append({pIndex, {*prvni, m_zaznamu}});
        }
        return true;
    }
    // Passed over, and told once the rows are filled (Upozorni).
    m_necitelne.append({m_zaznamu, text});
    return false;
}

// The first entry with an index wins; m_popis is not called for later ones. The result is true
// even for an unreadable or repeated entry, so it does not tell whether a text was stored.
bool TTextyPartneruHlaseni::Pridej(const TXmlElement& pPartnerSeq) {
    int index = 0;
    if (!Index(pPartnerSeq, index) || m_texty.contains(index)) return true;
    m_texty.insert(index, m_popis ? m_popis(pPartnerSeq, index) : QString());
    return true;
}

// A row without an index gets an empty text and is not reported; one whose index is unreadable or
// unknown is remembered for the warning. Both sides are compared as numbers, so "07" finds partner
// 7.
QString TTextyPartneruHlaseni::Radku(const QString& pPartnerIndex, const QString& pRadek) {
    if (pPartnerIndex.isEmpty()) return {};
    int index = 0;
    if (celeCislo(pPartnerIndex, index)) {
        const auto it = m_texty.constFind(index);
        if (it != m_texty.cend()) return *it;
    }
    BezPartnera(pRadek);
    return {};
}

void TTextyPartneruHlaseni::BezPartnera(const QString& pRadek) {
    if (!pRadek.isEmpty()) m_bezPartnera.append(pRadek);
}

namespace {

constexpr qsizetype kVypsat = 20;  // the most rows, entries or indexes a warning names

// "1, 2, 3", the first kVypsat of them, "a další (celkem N)" after them.
QString vycet(const QStringList& pPolozky) {
    QString r = pPolozky.mid(0, kVypsat).join(QStringLiteral(", "));
    if (pPolozky.size() > kVypsat) r += QStringLiteral(" a další (celkem %1)").arg(DAFormatSettings::FormatCount(pPolozky.size()));
    return r;
}

}  // namespace

// Builds the warning, empty when there is nothing to tell. Rows without a partner are named only
// beside unreadable entries; alone they produce no text.
QString TTextyPartneruHlaseni::Upozorneni() const {
    QStringList vety;
    if (!m_necitelne.isEmpty()) {
        QStringList polozky;
        // The number is filled in before the quoted text, so a "%1" inside the text is not taken
        // for a placeholder. Texts over 40 characters are shortened.
        for (const auto& [poradi, text] : m_necitelne)
            polozky << QStringLiteral("%1 („%2“)").arg(poradi).arg(text.size() > 40 ? text.left(40) + QStringLiteral("…") : text);
        const bool jedna = m_necitelne.size() == 1;
        QString r = jedna ? QStringLiteral("Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: "
                                           "položka %1. Tato položka nepatří žádnému řádku; partneři ostatních položek se "
                                           "tisknou.")
                          : QStringLiteral("Seznam partnerů hlášení má položky, jejichž index partnera nelze přečíst: "
                                           "položky %1. Tyto položky nepatří žádnému řádku; partneři ostatních položek se "
                                           "tisknou.");
        r = r.arg(polozky.join(QStringLiteral(", ")));
        if (m_bezPartnera.isEmpty())
            r += QStringLiteral(" Každý řádek se tiskne se svým partnerem.");
        else
            r += QStringLiteral(" Bez partnera se tisknou řádky: %1.").arg(vycet(m_bezPartnera));
        vety << r;
    }
    if (!m_opakovane.isEmpty()) {
        const auto mista = [](const QList<int>& pPoradi) {
            QStringList p;
            for (const int i : pPoradi) p << QString::number(i);
            return vycet(p);
        };
        if (m_opakovane.size() == 1) {
            vety << QStringLiteral("Seznam partnerů hlášení má více položek s indexem partnera %1: položky %2. Řádky s "
                                   "tímto indexem se tisknou s partnerem první z nich.")
                        .arg(m_opakovane.first().first)
                        .arg(mista(m_opakovane.first().second));
        } else {
            // The limit of vycet applies twice: to the places of each index and to the list of
            // indexes.
            QStringList indexy;
            for (const auto& [index, poradi] : m_opakovane)
                indexy << QStringLiteral("%1 (položky %2)").arg(index).arg(mista(poradi));
            vety << QStringLiteral("Seznam partnerů hlášení má více položek s týmž indexem partnera: indexy %1. Řádky "
                                   "s takovým indexem se tisknou s partnerem první z jeho položek.")
                        .arg(vycet(indexy));
        }
    }
    return vety.join(QLatin1Char(' '));
}

// Shows the warning at most once. A call that finds nothing to tell leaves the flag unset, so a
// later call can still warn.
void TTextyPartneruHlaseni::Upozorni() {
    if (m_upozorneno) return;
    const QString text = Upozorneni();
    if (text.isEmpty()) return;
    m_upozorneno = true;
    RIdiro::DA_BoxWarn(text);
}
