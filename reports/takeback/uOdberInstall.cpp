#include "uOdberInstall.h"

#include <QtCore/QtGlobal>

#include "uCteckaHlaseniRoky.h"
#include "uCteckaOdhadStran.h"
#include "uHlaseni_F_ODPRZ_BAT.h"
#include "uHlaseni_F_ODPRZ_EL.h"
#include "uHlaseni_F_ODPRZ_PNEU.h"
#include "uHlaseni_F_ODPRZ_VOZ.h"
#include "uHlaseniOdpadyBAT2015.h"
#include "uHlaseniOdpadyEL2015.h"
#include "uHlaseniOdpadyPNEU2015.h"
#include "uHlaseniOdpadyVOZ2015.h"
#include "uPartneriHlaseni.h"

namespace {

// The partners' texts of the electrical equipment's lines of table 3 as the fill makes them
// (the partner list's one rule, the edition's description): what the reader's estimate of
// the pages measures a line's partner memo by before it builds anything.
class TTextyPartneruEL : public TTextyRadku {
  public:
    explicit TTextyPartneruEL(const TEdiceEL& pEdice)
        : m_texty([&pEdice](const TXmlElement& p, int pIndex) { return DS_TextPartneraEL(p, pIndex, pEdice); }) {}
    bool Pridej(const TXmlElement& pPrvek) override { return m_texty.Pridej(pPrvek); }
    // No longer than the table's field holds it.
    QString Text(const QString& pKlic) const override { return m_texty.Radku(pKlic).left(kDelkaPartneraEL); }

  private:
    // Radku notes the rows it gave no partner (for the fill's one warning): a note the
    // estimate never reads.
    mutable TTextyPartneruHlaseni m_texty;
};

template <int Y>
void instalujPneu() {
    TCteckaHlaseniRok::p_InstalujFormular(
        Y, TDSMzpKod::F_ODPRZ_PNEU,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            return THlaseni_F_ODPRZ_PNEUEdice<Y>::Vytvor(pCesta, pSety.value(0));
        });
}

template <int Y>
void instalujVoz() {
    TCteckaHlaseniRok::p_InstalujFormular(
        Y, TDSMzpKod::F_ODPRZ_VOZ,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            return THlaseni_F_ODPRZ_VOZEdice<Y>::Vytvor(pCesta, pSety.value(0), pSety.value(1));
        });
}

template <int Y>
void instalujEl() {
    TCteckaHlaseniRok::p_InstalujFormular(
        Y, TDSMzpKod::F_ODPRZ_EL,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            return THlaseni_F_ODPRZ_ELEdice<Y>::Vytvor(pCesta, pSety.value(0), pSety.value(1), pSety.value(2));
        });
}

template <int Y>
void instalujBat() {
    TCteckaHlaseniRok::p_InstalujFormular(
        Y, TDSMzpKod::F_ODPRZ_BAT,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            return THlaseni_F_ODPRZ_BATEdice<Y>::Vytvor(pCesta, pSety.value(0), pSety.value(1), pSety.value(2),
                                                        pSety.value(3));
        });
}

// The rows of the tables the forms print, on the bands that print them (the reader's
// estimate of the pages before anything is built).
void instalujSeznamy(int pRok) {
    const auto seznam = [&](TDSMzpKod pKod, const char* pCesta, const char* pSada, const char* pSkupina = nullptr) {
        DS_InstalujTiskSeznamu(pRok, pKod,
                               {QString::fromLatin1(pCesta), QString::fromLatin1(pSada), {}, {}, {}, {}, {}, {}, {},
                                QString::fromLatin1(pSkupina)});
    };
    // The pages every form prints once, the tables' pages with no row too.
    const auto strany = [&](TDSMzpKod pKod, int pOd, int pDo, const QString& pKdyz = {}) {
        for (int i = pOd; i <= pDo; ++i) {
            TTiskStrany s{QStringLiteral("Page%1").arg(i)};
            s.Kdyz = pKdyz;
            DS_InstalujTiskStrany(pRok, pKod, s);
        }
    };
    strany(TDSMzpKod::F_ODPRZ_PNEU, 1, 3);
    strany(TDSMzpKod::F_ODPRZ_EL, 1, 4);
    seznam(TDSMzpKod::F_ODPRZ_PNEU, "sekce2/tabulka1a2/tabulka2/tabulka2Seq", "frxSetOdpPneuTab2");
    if (pRok <= 2020) {
        // A make: its line of table 1 and its total line of table 2 (of its table 1's element,
        // which the check pass counts by its path), then its rows of table 2; of each make the
        // first table 1 and table 2 (the fill's Child). Each make begins a page.
        const char* znacka = "sekce2/tabulka1a2Seq";
        strany(TDSMzpKod::F_ODPRZ_VOZ, 1, 2);
        seznam(TDSMzpKod::F_ODPRZ_VOZ, "sekce2/tabulka1a2Seq/tabulka1[1]", "frxSetOdpVozTab1", znacka);
        seznam(TDSMzpKod::F_ODPRZ_VOZ, "sekce2/tabulka1a2Seq/tabulka1[1]", "frxSetOdpVozTab2", znacka);
        seznam(TDSMzpKod::F_ODPRZ_VOZ, "sekce2/tabulka1a2Seq/tabulka2[1]/tabulka2Seq", "frxSetOdpVozTab2", znacka);
    }
    // A group: its block of table 2, then a line of table 3 under it for each balance line
    // of its wastes, its partner's memo as tall as the partner's text (of section 3's list)
    // and its waste's name memo as tall as the name. Each group begins a page.
    const char* skupina = "sekce3/tabulka2a3Seq";
    seznam(TDSMzpKod::F_ODPRZ_EL, "sekce3/tabulka2a3Seq/tabulka2[1]", "frxSetOdpElTab2", skupina);
    DS_InstalujTiskSeznamu(pRok, TDSMzpKod::F_ODPRZ_EL,
                           {QStringLiteral("sekce3/tabulka2a3Seq/tabulka3[1]/odpadList3Seq/bilanceSeq"),
                            QStringLiteral("frxSetOdpElTab3"), QStringLiteral("PARTNER"),
                            QStringLiteral("sekce3/partnerSeq"), {}, {}, {}, QStringLiteral("ODP_NAZEV"),
                            QStringLiteral("katalogoveCisloOdpadu/nazev"), QString::fromLatin1(skupina)});
    // Batteries: the head's pages, then three pages of each group section 2 chooses (its
    // tables 3 and 4, its table 5, its table 6), table 7 and the closing page; the groups'
    // pages from the second page on (the 2015 form: its first page alone before them).
    const int prvni = pRok == 2015 ? 2 : 3;
    strany(TDSMzpKod::F_ODPRZ_BAT, 1, prvni - 1);
    for (int g = 0; g < 3; ++g)
        strany(TDSMzpKod::F_ODPRZ_BAT, prvni + 3 * g, prvni + 3 * g + 2, QStringLiteral("sekce2/vyber%1").arg(g + 1));
    strany(TDSMzpKod::F_ODPRZ_BAT, prvni + 9, prvni + 10);
    DS_InstalujTextyRadku(pRok, TDSMzpKod::F_ODPRZ_EL, QStringLiteral("PARTNER"),
                          [pRok] { return std::make_unique<TTextyPartneruEL>(DS_EdiceEL(pRok)); });
    seznam(TDSMzpKod::F_ODPRZ_BAT, "sekce7/zaznam", "frxSetOdpBatTab7");
    // A group's table 5, printed only when section 2 chooses the group.
    for (int g = 1; g <= 3; ++g)
        DS_InstalujTiskSeznamu(pRok, TDSMzpKod::F_ODPRZ_BAT,
                               {QStringLiteral("skupina%1/sekce5/zaznam").arg(g),
                                QStringLiteral("frxSetOdpBatTab5Sk%1").arg(g), {}, {}, {}, {},
                                QStringLiteral("sekce2/vyber%1").arg(g)});
}

}  // namespace

static void initResources() {
    Q_INIT_RESOURCE(takeback);
}

void DS_InstalujOdberFormulare() {
    initResources();
    for (int rok = 2015; rok <= 2021; ++rok) instalujSeznamy(rok);
    TCteckaHlaseniRok::p_InstalujFormular(
        2015, TDSMzpKod::F_ODPRZ_PNEU,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            auto p = THlaseniBasic::Vytvor<THlaseniOdpadyPNEU2015>(pCesta);
            p->SetSetTab2(pSety.value(0));
            return p;
        });
    TCteckaHlaseniRok::p_InstalujFormular(
        2015, TDSMzpKod::F_ODPRZ_VOZ,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            auto p = THlaseniBasic::Vytvor<THlaseniOdpadyVOZ2015>(pCesta);
            p->SetSetTab1(pSety.value(0));
            p->SetSetTab2(pSety.value(1));
            return p;
        });
    TCteckaHlaseniRok::p_InstalujFormular(
        2015, TDSMzpKod::F_ODPRZ_BAT,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            auto p = THlaseniBasic::Vytvor<THlaseniOdpadyBAT2015>(pCesta);
            p->SetSety(pSety.value(0), pSety.value(1), pSety.value(2), pSety.value(3));
            return p;
        });
    TCteckaHlaseniRok::p_InstalujFormular(
        2015, TDSMzpKod::F_ODPRZ_EL,
        [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
            auto p = THlaseniBasic::Vytvor<THlaseniOdpadyEL2015>(pCesta);
            p->SetSety(pSety.value(0), pSety.value(1), pSety.value(2));
            return p;
        });
    instalujPneu<2016>();
    instalujPneu<2017>();
    instalujPneu<2018>();
    instalujPneu<2019>();
    instalujPneu<2020>();
    instalujPneu<2021>();
    instalujBat<2016>();
    instalujBat<2017>();
    instalujBat<2018>();
    instalujBat<2019>();
    instalujBat<2020>();
    instalujBat<2021>();
    instalujEl<2016>();
    instalujEl<2017>();
    instalujEl<2018>();
    instalujEl<2019>();
    instalujEl<2020>();
    instalujEl<2021>();
    instalujVoz<2016>();
    instalujVoz<2017>();
    instalujVoz<2018>();
    instalujVoz<2019>();
    instalujVoz<2020>();
}
