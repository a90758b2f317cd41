#include "uPartneriHlaseni.h"

#include "DACisla.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uHlaseni.h"

namespace {

bool celeCislo(const QString& pText, int& pCislo) {
    bool ok = false;
    pCislo = pText.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

TTextyPartneruHlaseni::TTextyPartneruHlaseni(TPopis pPopis) : m_popis(std::move(pPopis)) {}

bool TTextyPartneruHlaseni::IndexZaznamu(const TXmlElement& pPartnerSeq, int& pIndex, QString& pText) {
    try {
        pText = THlaseni::p_VratHodnotuProReport(pPartnerSeq, QStringLiteral("partnerIndex"), false, QString());
    } catch (const DAerror::Exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Index partnera hlášení nelze přečíst"));
        return false;
    }
    return celeCislo(pText, pIndex);
}

bool TTextyPartneruHlaseni::Index(const TXmlElement& pPartnerSeq, int& pIndex) {
    ++m_zaznamu;
    QString text;
    if (IndexZaznamu(pPartnerSeq, pIndex, text)) return true;
    // Passed over, and told once the rows are filled (Upozorni).
    m_necitelne.append({m_zaznamu, text});
    return false;
}

bool TTextyPartneruHlaseni::Pridej(const TXmlElement& pPartnerSeq) {
    int index = 0;
    if (!Index(pPartnerSeq, index) || m_texty.contains(index)) return true;
    m_texty.insert(index, m_popis ? m_popis(pPartnerSeq, index) : QString());
    return true;
}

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

QString TTextyPartneruHlaseni::Upozorneni() const {
    if (m_necitelne.isEmpty()) return {};
    QStringList polozky;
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
    if (m_bezPartnera.isEmpty()) return r + QStringLiteral(" Každý řádek se tiskne se svým partnerem.");
    constexpr qsizetype kVypsat = 20;
    QString radky = m_bezPartnera.mid(0, kVypsat).join(QStringLiteral(", "));
    if (m_bezPartnera.size() > kVypsat) radky += QStringLiteral(" a další (celkem %1)").arg(DAFormatSettings::FormatCount(m_bezPartnera.size()));
    return r + QStringLiteral(" Bez partnera se tisknou řádky: %1.").arg(radky);
}

void TTextyPartneruHlaseni::Upozorni() {
    if (m_upozorneno) return;
    const QString text = Upozorneni();
    if (text.isEmpty()) return;
    m_upozorneno = true;
    RIdiro::DA_BoxWarn(text);
}
