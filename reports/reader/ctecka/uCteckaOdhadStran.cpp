#include "uCteckaOdhadStran.h"

#include <QMap>
#include <map>
#include <vector>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "DAlog.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"

namespace {

// One list a form prints: from edition Od to Po, the rows at Cesta are printed by the
// band of DataSet; Pole, when given, is a column whose text the form takes by the row's
// key from the look-up list at Vyhledani.
struct TTiskSeznamu {
    TDSMzpKod Kod;
    int Od, Po;
    const char* Cesta;
    const char* DataSet;
    const char* Pole;
    const char* Vyhledani;
};

using K = TDSMzpKod;

// The balance lines of the producers' forms, each with its partner's text (the partner
// list itself prints no row).
constexpr TTiskSeznamu kSeznamy[] = {
    {K::F_ODP_PROD, 2016, 2024, "sekce2/odpadSeq/bilanceSeq", "frsetOdpProd", "PARTNER", "sekce2/partnerSeq"},
    {K::F_ODP_PROD_EL, 2016, 2024, "sekce2/odpadSeq/bilanceSeq", "frsetOdpProd", "PARTNER", "sekce2/partnerSeq"},
    {K::F_ODP_PROD_AV, 2016, 2024, "sekce2/odpadList2Seq/bilanceSeq", "frsetOdpProdAv", "PARTNER",
     "sekce2/partnerSeq"},
    {K::F_ODP_PROD_AV, 2016, 2024, "sekce2/odpadList3Seq/bilanceSeq", "frsetOdpProd", "PARTNER",
     "sekce2/partnerSeq"},
    // The tyres' take-back: a row of table 2 a line.
    {K::F_ODPRZ_PNEU, 2015, 2021, "sekce2/tabulka1a2/tabulka2/tabulka2Seq", "frxSetOdpPneuTab2", nullptr, nullptr},
    // The composting facility: a row of the quantities a line.
    {K::F_ODP_KOMPOST, 2021, 2024, "sekceHlaseniMnozstvi/mnozstviSeq", "frsetKompost", nullptr, nullptr},
    // The reader of 2012 to 2014 (and of the producers' forms of 2015): its work tables'
    // rows, the partner's text made by the conversion (not measured here).
    {K::F_ODP_PROD, 2012, 2015, "sekce2/odpadSeq/bilanceSeq", "frsetOdpProd", nullptr, nullptr},
    {K::F_ODP_PROD_EL, 2012, 2015, "sekce2/odpadSeq/bilanceSeq", "frsetOdpProd", nullptr, nullptr},
    {K::F_ODP_PROD_AV, 2012, 2015, "sekce2/odpadList2Seq/bilanceSeq", "frsetOdpProdAv", nullptr, nullptr},
    {K::F_ODP_PROD_AV, 2012, 2015, "sekce2/odpadList3Seq/bilanceSeq", "frsetOdpProd", nullptr, nullptr},
    {K::F_ODP_ZAR, 2012, 2014, "sekce4/katalogOdpadu/odpadSeq", "frsetPovOdp", nullptr, nullptr},
};

// The edition readers' years: 2022 is read by the 2021 reader.
bool vEdici(const TTiskSeznamu& pS, TDSMzpKod pKod, int pRok) {
    return pS.Kod == pKod && pRok >= pS.Od && pRok <= pS.Po;
}

using TKlicTextu = std::tuple<int, int, QString>;
QMap<TKlicTextu, TTextyRadkuFactory>& textyRadku() {
    static QMap<TKlicTextu, TTextyRadkuFactory> m;
    return m;
}

// The data band that prints the data set's rows, on a page that prints bands (not one
// page per record), with that page.
const report::Band* pasSady(const report::Report& pReport, const QString& pSada, const report::Page** pStrana) {
    for (int i = 0; i < pReport.pageCount(); ++i) {
        const report::Page* page = pReport.page(i);
        if (!page || page->DataPage || !page->DataSet.isEmpty()) continue;
        for (const report::Band* b : page->bands())
            if (report::dataLevel(b->Kind) >= 1 && b->DataSet == pSada && b->Height > 0) {
                *pStrana = page;
                return b;
            }
    }
    return nullptr;
}

// The band's memo that shows the field and grows with its text.
const report::MemoView* memoPole(const report::Band& pPas, const QString& pSada, const QString& pPole) {
    const QString vyraz = QStringLiteral("[%1.\"%2\"]").arg(pSada, pPole);
    for (const auto& c : pPas.children()) {
        if (c->type() != report::ObjectType::Memo) continue;
        const auto* m = static_cast<const report::MemoView*>(c.get());
        if (!m->Stretch || !m->Visible) continue;
        if ((m->DataSet == pSada && m->DataField == pPole) || m->Text.trimmed() == vyraz) return m;
    }
    return nullptr;
}

// What the rows of a keyed list add above their band's height with the texts of their
// keys: each key's text measured once, as the engine measures the memo.
double natazeniRadku(const report::Band& pPas, const report::MemoView& pMemo, const QHash<QString, qint64>& pPodleKlice,
                     const TTextyRadku& pTexty) {
    double navic = 0;
    for (auto it = pPodleKlice.cbegin(); it != pPodleKlice.cend(); ++it) {
        const QString text = pTexty.Text(it.key());
        if (text.isEmpty()) continue;
        const double vyska =
            pMemo.Top + report::measureTextHeight(text, pMemo.font, pMemo.Width, pMemo.WordWrap);
        if (vyska > pPas.Height) navic += double(it.value()) * (vyska - pPas.Height);
    }
    return navic;
}

int naCelaCisla(double pStran) {
    return pStran >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                              : int(std::floor(pStran));
}

}  // namespace

qint64 TRadkySouboru::celkem() const {
    qint64 n = 0;
    for (qint64 v : podleCesty) n += v;
    return n;
}

qint64 TRadkySouboru::celkemKrome(const QString& pNazev) const {
    qint64 n = 0;
    for (auto it = podleCesty.cbegin(); it != podleCesty.cend(); ++it)
        if (it.key().section(QLatin1Char('/'), -1) != pNazev) n += it.value();
    return n;
}

void DS_InstalujTextyRadku(int pRok, TDSMzpKod pKod, const QString& pPole, TTextyRadkuFactory pFactory) {
    textyRadku().insert({pRok, int(pKod), pPole}, std::move(pFactory));
}

void DS_OdinstalujTextyRadku() {
    textyRadku().clear();
}

bool DS_JeKlicRadku(QStringView pNazev) {
    return pNazev.compare(QLatin1String("partnerIndex"), Qt::CaseInsensitive) == 0;
}

double DS_VyskaProRadky(const report::Page& pPage) {
    double vyska = pPage.heightUnits() - (pPage.TopMargin + pPage.BottomMargin) * report::kUnitsPerMm;
    for (const report::Band* b : pPage.bands())
        if (b->Kind == report::BandKind::PageHeader || b->Kind == report::BandKind::PageFooter)
            vyska -= std::max(0.0, double(b->Height));
    return vyska;
}

int DS_NejmeneStranSeznamu(const report::Report& pReport, const TRadkySouboru& pRadky, TDSMzpKod pKod, int pRok,
                           const QString& pSoubor, int pMaxStran, bool pTexty) {
    bool znamy = false;
    for (const TTiskSeznamu& s : kSeznamy) znamy = znamy || vEdici(s, pKod, pRok);
    if (!znamy) return TCteckaHlaseni::p_NejmeneStranSouboru(pReport, pRadky.celkemKrome(QStringLiteral("partnerSeq")));

    // The lists at their bands' heights.
    struct TSeznam {
        const TTiskSeznamu* tisk;
        const report::Band* pas;
        double vyska;  // of its page for rows, in units of all its columns
    };
    QList<TSeznam> seznamy;
    double stran = 0;
    for (const TTiskSeznamu& s : kSeznamy) {
        if (!vEdici(s, pKod, pRok)) continue;
        const qint64 radku = pRadky.podleCesty.value(QString::fromLatin1(s.Cesta));
        const report::Page* page = nullptr;
        const report::Band* pas = radku > 0 ? pasSady(pReport, QString::fromLatin1(s.DataSet), &page) : nullptr;
        if (!pas) continue;
        const double vyska = DS_VyskaProRadky(*page) * std::max(1, pas->Columns);
        if (vyska <= 0) continue;
        stran += double(radku) * pas->Height / vyska;
        seznamy.append({&s, pas, vyska});
    }
    // Refused at the bands' heights already, or too short to come near the most pages: the
    // texts are not read.
    if (!pTexty || (pMaxStran > 0 && (naCelaCisla(stran) > pMaxStran || stran * 10 <= pMaxStran)))
        return naCelaCisla(stran);

    // The look-up texts of the rows, each look-up list walked once for all its columns.
    std::map<QString, std::vector<std::pair<TSeznam, std::unique_ptr<TTextyRadku>>>> podleVyhledani;
    for (const TSeznam& s : seznamy) {
        if (!s.tisk->Pole) continue;
        const auto f = textyRadku().constFind({pRok, int(pKod), QString::fromLatin1(s.tisk->Pole)});
        if (f == textyRadku().constEnd() || !*f) continue;
        if (!memoPole(*s.pas, QString::fromLatin1(s.tisk->DataSet), QString::fromLatin1(s.tisk->Pole))) continue;
        if (pRadky.podleKlice.value(QString::fromLatin1(s.tisk->Cesta)).isEmpty()) continue;
        std::unique_ptr<TTextyRadku> texty = (*f)();
        if (texty) podleVyhledani[QString::fromLatin1(s.tisk->Vyhledani)].emplace_back(s, std::move(texty));
    }
    for (auto& polozka : podleVyhledani) {
        // Named, not bound: clang 14 lets no lambda capture a structured binding.
        const QString& vyhledani = polozka.first;
        auto& sloupce = polozka.second;
        std::vector<bool> hotovo(sloupce.size(), false);
        DA_WalkXmlLists(pSoubor, {vyhledani}, [&](int, const TXmlElement& e) {
            bool dal = false;
            for (size_t i = 0; i < sloupce.size(); ++i) {
                if (hotovo[i]) continue;
                if (sloupce[i].second->Pridej(e))
                    dal = true;
                else
                    hotovo[i] = true;
            }
            return dal;
        });
        for (const auto& [s, texty] : sloupce) {
            const report::MemoView* memo =
                memoPole(*s.pas, QString::fromLatin1(s.tisk->DataSet), QString::fromLatin1(s.tisk->Pole));
            stran += natazeniRadku(*s.pas, *memo, pRadky.podleKlice.value(QString::fromLatin1(s.tisk->Cesta)),
                                   *texty) /
                     s.vyska;
        }
    }
    return naCelaCisla(stran);
}
