#include "uTiskyPuvodcuInstall.h"

#include "uCteckaHlaseniRoky.h"
#include "uCteckaOdhadStran.h"
#include "uEdiceOdpProd.h"
#include "uPartnerText.h"
#include "uHlaseni_ODP_PROD_2016.h"
#include "uHlaseni_ODP_PROD_2017.h"
#include "uHlaseni_ODP_PROD_2018.h"
#include "uHlaseni_ODP_PROD_2019.h"
#include "uHlaseni_ODP_PROD_2020.h"
#include "uHlaseni_ODP_PROD_2021.h"
#include "uHlaseni_ODP_PROD_2023.h"
#include "uHlaseni_ODP_PROD_2024.h"
#include "uHlaseni_ODP_PROD_AV_2016.h"
#include "uHlaseni_ODP_PROD_AV_2017.h"
#include "uHlaseni_ODP_PROD_AV_2018.h"
#include "uHlaseni_ODP_PROD_AV_2019.h"
#include "uHlaseni_ODP_PROD_AV_2020.h"
#include "uHlaseni_ODP_PROD_AV_2021.h"
#include "uHlaseni_ODP_PROD_AV_2023.h"
#include "uHlaseni_ODP_PROD_AV_2024.h"
#include "uHlaseni_ODP_PROD_EL_2016.h"
#include "uHlaseni_ODP_PROD_EL_2017.h"
#include "uHlaseni_ODP_PROD_EL_2018.h"
#include "uHlaseni_ODP_PROD_EL_2019.h"
#include "uHlaseni_ODP_PROD_EL_2020.h"
#include "uHlaseni_ODP_PROD_EL_2021.h"
#include "uHlaseni_ODP_PROD_EL_2023.h"
#include "uHlaseni_ODP_PROD_EL_2024.h"

static void initProducersResources() {
    Q_INIT_RESOURCE(producers);
}

namespace {

// The module's components in the order of the reader's form table.
TfrxDBDataset* komponenta(const QList<TfrxDBDataset*>& pSets, int i) {
    return i < pSets.size() ? pSets[i] : nullptr;
}

// The partners' texts of the balance lines as the fills make them: what the reader's
// estimate of the pages measures before it builds anything.
class TTextyPartneruRadku : public TTextyRadku {
  public:
    TTextyPartneruRadku(TPartnerVarianta pVarianta, int pDelka) : m_texty(pVarianta), m_delka(pDelka) {}
    bool Pridej(const TXmlElement& pPrvek) override { return m_texty.Pridej(pPrvek); }
    // No longer than the table's field holds it.
    QString Text(const QString& pKlic) const override { return m_texty.Radku(pKlic).left(m_delka); }

  private:
    // Radku notes the rows it gave no partner (for the print's one warning): a note the
    // estimate never reads.
    mutable TTextyPartneru m_texty;
    int m_delka;
};

void instalujTexty(int pRok, TDSMzpKod pKod, TPartnerVarianta pVarianta, int pDelka) {
    DS_InstalujTextyRadku(pRok, pKod, QStringLiteral("PARTNER"), [pVarianta, pDelka] {
        return std::make_unique<TTextyPartneruRadku>(pVarianta, pDelka);
    });
}

// The balance lines of the forms, each with its partner's text (the partner list itself
// prints no row) and its waste's name, the line as high as the higher of the two: what the
// reader's estimate of the pages counts.
void instalujSeznamy(int pRok) {
    const QString partneri = QStringLiteral("sekce2/partnerSeq");
    const auto bilance = [&](TDSMzpKod pKod, const char* pSeznam, const char* pSada) {
        DS_InstalujTiskSeznamu(pRok, pKod,
                               {QStringLiteral("sekce2/%1/bilanceSeq").arg(QLatin1String(pSeznam)),
                                QString::fromLatin1(pSada), QStringLiteral("PARTNER"), partneri, {}, {}, {},
                                QStringLiteral("ODP_NAZEV"), QStringLiteral("katalogoveCisloOdpadu/nazev")});
    };
    bilance(TDSMzpKod::F_ODP_PROD, "odpadSeq", "frsetOdpProd");
    bilance(TDSMzpKod::F_ODP_PROD_EL, "odpadSeq", "frsetOdpProd");
    bilance(TDSMzpKod::F_ODP_PROD_AV, "odpadList2Seq", "frsetOdpProdAv");
    bilance(TDSMzpKod::F_ODP_PROD_AV, "odpadList3Seq", "frsetOdpProd");
    // The pages printed once: the head's always, a later list's when the first section of
    // its name holds anything (list 3 of 2016; later editions print it once for each sludge
    // of the first section 3's first table, a page each), the balance lines' pages by their
    // lines.
    const auto strana = [&](TDSMzpKod pKod, int pStrana, const char* pSekce = nullptr) {
        TTiskStrany s{QStringLiteral("Page%1").arg(pStrana)};
        if (pSekce) s.SObsahem = QLatin1String(pSekce) + QStringLiteral("[1]");
        DS_InstalujTiskStrany(pRok, pKod, s);
    };
    for (const TDSMzpKod kod : {TDSMzpKod::F_ODP_PROD, TDSMzpKod::F_ODP_PROD_AV, TDSMzpKod::F_ODP_PROD_EL})
        strana(kod, 1);
    if (!DS_EdiceOdpProd(pRok).TabulkaKalu)
        strana(TDSMzpKod::F_ODP_PROD, 3, "sekce3");
    else
        DS_InstalujTiskSeznamu(pRok, TDSMzpKod::F_ODP_PROD,
                               {QStringLiteral("sekce3[1]/tabulkySekce3[1]/tabulkaSekce3Seq"),
                                QStringLiteral("frsetOdpProdKaly")});
    for (const TDSMzpKod kod : {TDSMzpKod::F_ODP_PROD, TDSMzpKod::F_ODP_PROD_AV}) {
        strana(kod, 4, "sekce4");
        strana(kod, 5, "sekce5");
    }
}

template <int Y>
void instaluj() {
    instalujSeznamy(Y);
    instalujTexty(Y, TDSMzpKod::F_ODP_PROD, DS_EdiceOdpProd(Y).Partner, DS_EdiceOdpProd(Y).PartnerDelka);
    instalujTexty(Y, TDSMzpKod::F_ODP_PROD_AV, DS_EdiceOdpProdAv(Y).Partner, DS_EdiceOdpProdAv(Y).PartnerDelka);
    instalujTexty(Y, TDSMzpKod::F_ODP_PROD_EL, DS_EdiceOdpProdEl(Y).Partner, DS_EdiceOdpProdEl(Y).PartnerDelka);
    TCteckaHlaseniRok::p_InstalujFormular(
        Y, TDSMzpKod::F_ODP_PROD,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSets) -> std::unique_ptr<THlaseni> {
            return THlaseniF_ODP_PRODEdice<Y>::Create(pCesta, komponenta(pSets, 0), komponenta(pSets, 1));
        });
    TCteckaHlaseniRok::p_InstalujFormular(
        Y, TDSMzpKod::F_ODP_PROD_AV,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSets) -> std::unique_ptr<THlaseni> {
            return THlaseniF_ODP_PROD_AVEdice<Y>::Create(pCesta, komponenta(pSets, 0), komponenta(pSets, 1));
        });
    TCteckaHlaseniRok::p_InstalujFormular(
        Y, TDSMzpKod::F_ODP_PROD_EL,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSets) -> std::unique_ptr<THlaseni> {
            return THlaseniF_ODP_PROD_ELEdice<Y>::Create(pCesta, komponenta(pSets, 0));
        });
}

}  // namespace

void DS_InstalujTiskyPuvodcu() {
    initProducersResources();
    instaluj<2016>();
    instaluj<2017>();
    instaluj<2018>();
    instaluj<2019>();
    instaluj<2020>();
    instaluj<2021>();
    instaluj<2023>();
    instaluj<2024>();
}
