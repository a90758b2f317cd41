#include "uCteckaOdhadStran.h"

#include <QMap>
#include <QSet>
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

struct TInstalovany {
    int Rok;
    TDSMzpKod Kod;
    TTiskSeznamu Tisk;
};

std::vector<TInstalovany>& tiskySeznamu() {
    static std::vector<TInstalovany> v;
    return v;
}

// The paths the check pass looks for beyond the "…Seq" lists.
QSet<QString>& cestySeznamu() {
    static QSet<QString> s;
    return s;
}
QSet<QString>& cestyObsahu() {
    static QSet<QString> s;
    return s;
}
QStringList& cestyVoleb() {
    static QStringList s;
    return s;
}
// The paths of the parents' texts (the rows' parent path and TextRodice), by their depth.
QHash<QString, int>& cestyTextuRodice() {
    static QHash<QString, int> h;
    return h;
}
QHash<QString, QList<TOznacenaCesta>>& oznaceneCesty() {
    static QHash<QString, QList<TOznacenaCesta>> h;
    return h;
}
int& hloubkaPrvnich() {
    static int n = 0;
    return n;
}

// The path without its marks, the marks by segment.
QString bezZnacek(const QString& pCesta, QList<bool>* pPrvni) {
    QStringList casti = pCesta.split(QLatin1Char('/'));
    for (QString& c : casti) {
        const bool prvni = c.endsWith(QLatin1String("[1]"));
        if (prvni) c.chop(3);
        if (pPrvni) pPrvni->append(prvni);
    }
    return casti.join(QLatin1Char('/'));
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
            if (report::dataLevel(b->Kind) >= 1 && b->DataSet == pSada && b->Height > 0 && b->Visible) {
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

// The pages of pRadku rows of the data set on the band that prints them, added to
// pVyskou (the rows at the band's height) and pZalomenim (the pages the rows of a master
// band that starts a new page begin); false, nothing added, without such a band. pPas and
// pVyska given: the band, and its page's height for rows in units of all its columns.
bool pridejRadky(const report::Report& pReport, const QString& pSada, qint64 pRadku, double& pVyskou,
                 double& pZalomenim, const report::Band** pPas = nullptr, double* pVyska = nullptr) {
    const report::Page* page = nullptr;
    const report::Band* pas = pasSady(pReport, pSada, &page);
    if (!pas) return false;
    const double vyska = DS_VyskaProRadky(*page) * std::max(1, pas->Columns);
    if (vyska <= 0) return false;
    pVyskou += double(pRadku) * pas->Height / vyska;
    // A master band that starts a new page: each of its rows on a page of its own.
    if (pas->StartNewPage && report::dataLevel(pas->Kind) == 1 && pas->Columns <= 1)
        pZalomenim += double(pRadku);
    if (pPas) *pPas = pas;
    if (pVyska) *pVyska = vyska;
    return true;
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

void DS_InstalujTiskSeznamu(int pRok, TDSMzpKod pKod, const TTiskSeznamu& pTisk) {
    // Installed again (a family's install run twice): in place of itself.
    for (TInstalovany& i : tiskySeznamu())
        if (i.Rok == pRok && i.Kod == pKod && i.Tisk.Cesta == pTisk.Cesta && i.Tisk.DataSet == pTisk.DataSet) {
            i.Tisk = pTisk;
            return;
        }
    tiskySeznamu().push_back({pRok, pKod, pTisk});
    QList<bool> prvni;
    const QString cesta = bezZnacek(pTisk.Cesta, &prvni);
    if (!cesta.section(QLatin1Char('/'), -1).endsWith(QLatin1String("Seq"))) cestySeznamu().insert(cesta);
    if (prvni.contains(true)) {
        QList<TOznacenaCesta>& v = oznaceneCesty()[cesta];
        bool je = false;
        for (const TOznacenaCesta& o : v) je = je || o.Cesta == pTisk.Cesta;
        if (!je) v.append({pTisk.Cesta, prvni});
        hloubkaPrvnich() = std::max(hloubkaPrvnich(), int(prvni.lastIndexOf(true)) + 1);
    }
    if (!pTisk.Bez.isEmpty()) cestyObsahu().insert(pTisk.Bez);
    if (!pTisk.PoleRodice.isEmpty() && !pTisk.TextRodice.isEmpty()) {
        const QString rodic = cesta.section(QLatin1Char('/'), 0, -2);
        cestyTextuRodice().insert(rodic + QLatin1Char('/') + pTisk.TextRodice,
                                  int(pTisk.TextRodice.count(QLatin1Char('/'))) + 1);
    }
    if (!pTisk.Kdyz.isEmpty() && !cestyVoleb().contains(pTisk.Kdyz)) cestyVoleb().append(pTisk.Kdyz);
}

void DS_OdinstalujTiskySeznamu() {
    tiskySeznamu().clear();
    cestySeznamu().clear();
    cestyObsahu().clear();
    cestyVoleb().clear();
    oznaceneCesty().clear();
    cestyTextuRodice().clear();
    hloubkaPrvnich() = 0;
}

const QList<TOznacenaCesta>* DS_OznaceneCesty(const QString& pCesta) {
    const auto it = oznaceneCesty().constFind(pCesta);
    return it == oznaceneCesty().constEnd() ? nullptr : &*it;
}

int DS_HloubkaPrvnich() {
    return hloubkaPrvnich();
}

int DS_HloubkaTextuRodice(const QString& pCesta) {
    return cestyTextuRodice().value(pCesta);
}

bool DS_JeCestaSeznamu(const QString& pCesta) {
    return cestySeznamu().contains(pCesta);
}

bool DS_JeCestaObsahu(const QString& pCesta) {
    return cestyObsahu().contains(pCesta);
}

QString DS_CestaVolby(const QString& pCesta) {
    for (const QString& c : cestyVoleb())
        if (c.size() == pCesta.size() && c.compare(pCesta, Qt::CaseInsensitive) == 0) return c;
    return {};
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
    // The lists at their bands' heights.
    struct TSeznam {
        const TTiskSeznamu* tisk;
        const report::Band* pas;
        double vyska;  // of its page for rows, in units of all its columns
    };
    const auto radkuSeznamu = [&](const QString& pCesta) { return pRadky.podleCesty.value(pCesta); };
    QList<TSeznam> seznamy;
    double vyskou = 0;     // the pages of the rows at their heights
    double zalomenim = 0;  // the pages the rows of the bands that start a new page begin
    for (const TInstalovany& i : tiskySeznamu()) {
        if (i.Rok != pRok || i.Kod != pKod) continue;
        const TTiskSeznamu& s = i.Tisk;
        const qint64 radku = radkuSeznamu(s.Cesta);
        if (radku <= 0) continue;
        // Printed only with the other list, or only without the section that takes its place.
        if (!s.Spolu.isEmpty() && radkuSeznamu(s.Spolu) <= 0) continue;
        if (!s.Bez.isEmpty() && pRadky.sObsahem.value(s.Bez) > 0) continue;
        if (!s.Kdyz.isEmpty()) {
            const TRadkySouboru::TVolba v = pRadky.volby.value(s.Kdyz);
            if (v.ano <= 0 || v.ano != v.prvku) continue;
        }
        const report::Band* pas = nullptr;
        double vyska = 0;
        if (!pridejRadky(pReport, s.DataSet, radku, vyskou, zalomenim, &pas, &vyska)) continue;
        seznamy.append({&s, pas, vyska});
    }
    const double stran = std::max(vyskou, zalomenim);
    // Refused at the bands' heights already, or too short to come near the most pages: the
    // texts are not read.
    if (!pTexty || (pMaxStran > 0 && (naCelaCisla(stran) > pMaxStran || stran * 10 <= pMaxStran)))
        return naCelaCisla(stran);

    // The look-up texts of the rows, each look-up list walked once for all its columns.
    std::map<QString, std::vector<std::pair<TSeznam, std::unique_ptr<TTextyRadku>>>> podleVyhledani;
    for (const TSeznam& s : seznamy) {
        if (s.tisk->Pole.isEmpty() || s.tisk->Vyhledani.isEmpty()) continue;
        const auto f = textyRadku().constFind({pRok, int(pKod), s.tisk->Pole});
        if (f == textyRadku().constEnd() || !*f) continue;
        if (!memoPole(*s.pas, s.tisk->DataSet, s.tisk->Pole)) continue;
        if (pRadky.podleKlice.value(s.tisk->Cesta).isEmpty() && pRadky.podleTextuRodice.value(s.tisk->Cesta).isEmpty())
            continue;
        std::unique_ptr<TTextyRadku> texty = (*f)();
        if (texty) podleVyhledani[s.tisk->Vyhledani].emplace_back(s, std::move(texty));
    }
    // The texts of each list's look-up column once walked.
    QHash<const TTiskSeznamu*, const TTextyRadku*> textySeznamu;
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
        for (const auto& [s, texty] : sloupce) textySeznamu.insert(s.tisk, texty.get());
    }
    for (const TSeznam& s : seznamy) {
        const TTextyRadku* texty = textySeznamu.value(s.tisk);
        const report::MemoView* memo = texty ? memoPole(*s.pas, s.tisk->DataSet, s.tisk->Pole) : nullptr;
        const report::MemoView* memoRodice =
            s.tisk->PoleRodice.isEmpty() ? nullptr : memoPole(*s.pas, s.tisk->DataSet, s.tisk->PoleRodice);
        const auto dvojice = pRadky.podleTextuRodice.constFind(s.tisk->Cesta);
        if (memoRodice && dvojice != pRadky.podleTextuRodice.constEnd() && !dvojice->isEmpty()) {
            // Each row as high as the higher of its two memos: each text measured once.
            QHash<QString, double> vyskyRodice, vyskyKlice;
            const auto vyskaTextu = [](QHash<QString, double>& pVysky, const report::MemoView& pMemo,
                                       const QString& pText) {
                auto it = pVysky.find(pText);
                if (it == pVysky.end())
                    it = pVysky.insert(pText, pText.isEmpty() ? 0.0
                                                              : pMemo.Top + report::measureTextHeight(
                                                                                pText, pMemo.font, pMemo.Width,
                                                                                pMemo.WordWrap));
                return *it;
            };
            double navic = 0;
            for (auto it = dvojice->cbegin(); it != dvojice->cend(); ++it) {
                double vyska = vyskaTextu(vyskyRodice, *memoRodice, it.key().first);
                if (memo && !it.key().second.isEmpty())
                    vyska = std::max(vyska, vyskaTextu(vyskyKlice, *memo, texty->Text(it.key().second)));
                if (vyska > s.pas->Height) navic += double(it.value()) * (vyska - s.pas->Height);
            }
            vyskou += navic / s.vyska;
        } else if (memo) {
            vyskou += natazeniRadku(*s.pas, *memo, pRadky.podleKlice.value(s.tisk->Cesta), *texty) / s.vyska;
        }
    }
    return naCelaCisla(std::max(vyskou, zalomenim));
}

int DS_NejmeneStranRadku(const report::Report& pReport, const QHash<QString, qint64>& pRadkySad) {
    double vyskou = 0, zalomenim = 0;
    for (auto it = pRadkySad.cbegin(); it != pRadkySad.cend(); ++it)
        if (it.value() > 0) pridejRadky(pReport, it.key(), it.value(), vyskou, zalomenim);
    return naCelaCisla(std::max(vyskou, zalomenim));
}
