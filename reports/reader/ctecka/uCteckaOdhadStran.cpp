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

struct TInstalovanaStrana {
    int Rok;
    TDSMzpKod Kod;
    TTiskStrany Strana;
};
std::vector<TInstalovanaStrana>& tiskyStran() {
    static std::vector<TInstalovanaStrana> v;
    return v;
}
// The installed lists' paths (as installed) that belong to a group, with its path.
QHash<QString, QString>& skupinySeznamu() {
    static QHash<QString, QString> h;
    return h;
}
QSet<QString>& cestySkupin() {
    static QSet<QString> s;
    return s;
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

namespace {

// The check pass counts the elements at the path (marks read as TTiskSeznamu::Cesta says).
void sledujCestu(const QString& pCesta) {
    QList<bool> prvni;
    const QString cesta = bezZnacek(pCesta, &prvni);
    if (!cesta.section(QLatin1Char('/'), -1).endsWith(QLatin1String("Seq"))) cestySeznamu().insert(cesta);
    if (prvni.contains(true)) {
        QList<TOznacenaCesta>& v = oznaceneCesty()[cesta];
        bool je = false;
        for (const TOznacenaCesta& o : v) je = je || o.Cesta == pCesta;
        if (!je) v.append({pCesta, prvni});
        hloubkaPrvnich() = std::max(hloubkaPrvnich(), int(prvni.lastIndexOf(true)) + 1);
    }
}

void sledujVolbu(const QString& pKdyz) {
    if (!pKdyz.isEmpty() && !cestyVoleb().contains(pKdyz)) cestyVoleb().append(pKdyz);
}

}  // namespace

void DS_InstalujTiskStrany(int pRok, TDSMzpKod pKod, const TTiskStrany& pStrana) {
    for (const TInstalovanaStrana& i : tiskyStran())
        if (i.Rok == pRok && i.Kod == pKod && i.Strana == pStrana) return;
    tiskyStran().push_back({pRok, pKod, pStrana});
    if (!pStrana.Cesta.isEmpty()) sledujCestu(pStrana.Cesta);
    if (!pStrana.SObsahem.isEmpty()) {
        sledujCestu(pStrana.SObsahem);
        cestyObsahu().insert(pStrana.SObsahem);
    }
    for (const QString& b : pStrana.Bez) cestyObsahu().insert(b);
    sledujVolbu(pStrana.Kdyz);
}

QString DS_SkupinaSeznamu(const QString& pCesta) {
    return skupinySeznamu().value(pCesta);
}

bool DS_JeCestaSkupiny(const QString& pCesta) {
    return cestySkupin().contains(pCesta);
}

namespace {
constexpr QChar kMeziCastmi(0x1f);
constexpr QChar kMeziRadky(0x1e);
}  // namespace

QString TSkupina::KlicRadku(const QString& pCesta, const QString& pTextRodice, const QString& pKlic) {
    return pCesta + kMeziCastmi + pTextRodice + kMeziCastmi + pKlic;
}

QString TSkupina::Podpis(const QMap<QString, qint64>& pRadky) {
    QString out;
    for (auto it = pRadky.cbegin(); it != pRadky.cend(); ++it) {
        if (!out.isEmpty()) out += kMeziRadky;
        out += it.key() + kMeziCastmi + QString::number(it.value());
    }
    return out;
}

QList<TSkupina::TRadky> TSkupina::Radky(const QString& pPodpis) {
    QList<TRadky> out;
    for (const QString& r : pPodpis.split(kMeziRadky, Qt::SkipEmptyParts)) {
        const QStringList casti = r.split(kMeziCastmi);
        if (casti.size() != 4) continue;
        out.append({casti[0], casti[1], casti[2], casti[3].toLongLong()});
    }
    return out;
}

void DS_InstalujTiskSeznamu(int pRok, TDSMzpKod pKod, const TTiskSeznamu& pTisk) {
    // Installed again (a family's install run twice): in place of itself.
    for (TInstalovany& i : tiskySeznamu())
        if (i.Rok == pRok && i.Kod == pKod && i.Tisk.Cesta == pTisk.Cesta && i.Tisk.DataSet == pTisk.DataSet) {
            i.Tisk = pTisk;
            return;
        }
    tiskySeznamu().push_back({pRok, pKod, pTisk});
    const QString cesta = bezZnacek(pTisk.Cesta, nullptr);
    sledujCestu(pTisk.Cesta);
    if (!pTisk.Skupina.isEmpty()) {
        skupinySeznamu().insert(pTisk.Cesta, pTisk.Skupina);
        cestySkupin().insert(pTisk.Skupina);
    }
    if (!pTisk.Bez.isEmpty()) cestyObsahu().insert(pTisk.Bez);
    if (!pTisk.PoleRodice.isEmpty() && !pTisk.TextRodice.isEmpty()) {
        const QString rodic = cesta.section(QLatin1Char('/'), 0, -2);
        cestyTextuRodice().insert(rodic + QLatin1Char('/') + pTisk.TextRodice,
                                  int(pTisk.TextRodice.count(QLatin1Char('/'))) + 1);
    }
    sledujVolbu(pTisk.Kdyz);
}

void DS_OdinstalujTiskySeznamu() {
    tiskySeznamu().clear();
    tiskyStran().clear();
    skupinySeznamu().clear();
    cestySkupin().clear();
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

namespace {

// A data band's header and footer as the engine binds them: named by their DataBand, or
// the header before it and the footer after it on the page by their place.
std::pair<const report::Band*, const report::Band*> hlavickaAPaticka(const report::Page& pPage,
                                                                     const report::Band& pPas) {
    QList<report::Band*> pasy = pPage.bands();
    std::stable_sort(pasy.begin(), pasy.end(), [](const report::Band* a, const report::Band* b) { return a->Top < b->Top; });
    const report::Band* hlavicka = nullptr;
    const report::Band* paticka = nullptr;
    const report::Band* cekajici = nullptr;
    bool za = false;
    for (const report::Band* b : pasy) {
        if (!b->DataBand.isEmpty() && !report::isDataBand(b->Kind)) {
            if (b->DataBand.compare(pPas.Name, Qt::CaseInsensitive) != 0) continue;
            if (b->Kind == report::BandKind::Header) hlavicka = b;
            if (b->Kind == report::BandKind::Footer) paticka = b;
            continue;
        }
        if (b->Kind == report::BandKind::Header) cekajici = b;
        if (report::isDataBand(b->Kind)) {
            if (b == &pPas && !hlavicka) hlavicka = cekajici;
            cekajici = nullptr;
            za = b == &pPas;
            continue;
        }
        if (b->Kind == report::BandKind::Footer && za && !paticka) {
            paticka = b;
            za = false;
        }
    }
    const auto viditelny = [](const report::Band* b) { return b && b->Visible && b->Height > 0 ? b : nullptr; };
    return {viditelny(hlavicka), viditelny(paticka)};
}

// The whole pages of pVyska units of bands on pages of pStrana units: a band never prints
// across the foot of a page it fits, so that they take at least as many.
double celychStran(double pVyska, double pStrana) {
    if (pVyska <= 0 || pStrana <= 0) return 0;
    return std::ceil(pVyska / pStrana - 1e-6);
}

// The height of the bands of the page's run that print once: its title and summary.
double vyskaJednou(const report::Page& pPage) {
    double v = 0;
    for (const report::Band* b : pPage.bands())
        if ((b->Kind == report::BandKind::ReportTitle || b->Kind == report::BandKind::ReportSummary) && b->Visible)
            v += std::max(0.0, double(b->Height));
    return v;
}

// What the first page of a run has more for bands: the page header or footer it leaves off.
double navicPrvni(const report::Page& pPage) {
    double v = 0;
    for (const report::Band* b : pPage.bands())
        if ((b->Kind == report::BandKind::PageHeader || b->Kind == report::BandKind::PageFooter) && !b->PrintOnFirstPage)
            v += std::max(0.0, double(b->Height));
    return v;
}

struct TSeznamTisku {
    const TTiskSeznamu* tisk;
    const report::Band* pas;
    const report::Page* strana;
    qint64 radku;
    const TTextyRadku* texty = nullptr;  // the look-up texts read, nil when not
};

// The height of a row of the list with its parent's text and key's text, each text's memo
// measured once (cached by text).
class TVyskyRadku {
  public:
    // pTexty false: every row at its band's height.
    explicit TVyskyRadku(bool pTexty) : m_texty(pTexty) {}
    double Vyska(const TSeznamTisku& pS, const QString& pTextRodice, const QString& pKlic) {
        double v = pS.pas->Height;
        if (!m_texty) return v;
        const report::MemoView* memoRodice =
            pS.tisk->PoleRodice.isEmpty() ? nullptr : memoPole(*pS.pas, pS.tisk->DataSet, pS.tisk->PoleRodice);
        if (memoRodice && !pTextRodice.isEmpty()) v = std::max(v, vyska(m_rodice[pS.tisk], *memoRodice, pTextRodice));
        const report::MemoView* memo = pS.texty ? memoPole(*pS.pas, pS.tisk->DataSet, pS.tisk->Pole) : nullptr;
        if (memo && !pKlic.isEmpty()) v = std::max(v, vyska(m_klice[pS.tisk], *memo, pS.texty->Text(pKlic)));
        return v;
    }

  private:
    static double vyska(QHash<QString, double>& pVysky, const report::MemoView& pMemo, const QString& pText) {
        auto it = pVysky.find(pText);
        if (it == pVysky.end())
            it = pVysky.insert(pText, pText.isEmpty() ? 0.0
                                                      : pMemo.Top + report::measureTextHeight(pText, pMemo.font,
                                                                                              pMemo.Width, pMemo.WordWrap));
        return *it;
    }
    bool m_texty;
    QHash<const TTiskSeznamu*, QHash<QString, double>> m_rodice, m_klice;
};

// The height of all rows of a list (in one column of its band) with their texts where read.
double vyskaSeznamu(const TSeznamTisku& pS, const TRadkySouboru& pRadky, TVyskyRadku& pVysky, bool pTexty) {
    double v = double(pS.radku) * pS.pas->Height;
    if (!pTexty) return v / std::max(1, pS.pas->Columns);
    const auto dvojice = pRadky.podleTextuRodice.constFind(pS.tisk->Cesta);
    const bool sRodici = !pS.tisk->PoleRodice.isEmpty() && dvojice != pRadky.podleTextuRodice.constEnd() &&
                         !dvojice->isEmpty() && memoPole(*pS.pas, pS.tisk->DataSet, pS.tisk->PoleRodice);
    if (sRodici) {
        for (auto it = dvojice->cbegin(); it != dvojice->cend(); ++it) {
            const double h = pVysky.Vyska(pS, it.key().first, pS.texty ? it.key().second : QString());
            if (h > pS.pas->Height) v += double(it.value()) * (h - pS.pas->Height);
        }
    } else if (pS.texty) {
        const QHash<QString, qint64> klice = pRadky.podleKlice.value(pS.tisk->Cesta);
        for (auto it = klice.cbegin(); it != klice.cend(); ++it) {
            const double h = pVysky.Vyska(pS, QString(), it.key());
            if (h > pS.pas->Height) v += double(it.value()) * (h - pS.pas->Height);
        }
    }
    return v / std::max(1, pS.pas->Columns);
}

bool stranaPlati(const TTiskStrany& pS, const TRadkySouboru& pRadky) {
    if (!pS.Cesta.isEmpty() && pRadky.podleCesty.value(pS.Cesta) <= 0) return false;
    if (!pS.SObsahem.isEmpty() && pRadky.sObsahem.value(pS.SObsahem) <= 0) return false;
    for (const QString& b : pS.Bez)
        if (pRadky.sObsahem.value(b) > 0) return false;
    if (!pS.Kdyz.isEmpty()) {
        const TRadkySouboru::TVolba v = pRadky.volby.value(pS.Kdyz);
        if (v.ano <= 0 || v.ano != v.prvku) return false;
    }
    return true;
}

// The pages of the report's pages that print: of each, its bands that print once and its
// lists' rows with their headers and footers, or its groups each from a page of its own.
double stranTisku(const report::Report& pReport, const QList<TSeznamTisku>& pSeznamy, const TRadkySouboru& pRadky,
                  const QSet<const report::Page*>& pJednou, bool pTexty) {
    TVyskyRadku vysky(pTexty);
    double stran = 0;
    for (int i = 0; i < pReport.pageCount(); ++i) {
        const report::Page* page = pReport.page(i);
        if (!page || page->DataPage || !page->DataSet.isEmpty()) continue;
        const bool jednou = pJednou.contains(page);
        const double vyska = DS_VyskaProRadky(*page);
        if (vyska <= 0) continue;
        // The groups: of the master band that starts a new page, by its group's path.
        QString skupina;
        for (const TSeznamTisku& s : pSeznamy)
            if (s.strana == page && !s.tisk->Skupina.isEmpty() && s.pas->StartNewPage &&
                report::dataLevel(s.pas->Kind) == 1 &&
                (pRadky.skupiny.contains(s.tisk->Skupina) || pRadky.skupinMimo.value(s.tisk->Skupina) > 0))
                skupina = s.tisk->Skupina;
        double obsah = 0, zalomenim = 0, skupinStran = 0;
        bool radky = false;
        for (const TSeznamTisku& s : pSeznamy) {
            if (s.strana != page) continue;
            if (!skupina.isEmpty() && s.tisk->Skupina == skupina) continue;
            radky = true;
            const auto [hlavicka, paticka] = hlavickaAPaticka(*page, *s.pas);
            double v = vyskaSeznamu(s, pRadky, vysky, pTexty);
            // A header printed again on every page leaves the rows the rest of each.
            if (hlavicka && hlavicka->ReprintOnNewPage && vyska > hlavicka->Height)
                v *= vyska / (vyska - hlavicka->Height);
            obsah += v + (hlavicka ? hlavicka->Height : 0) + (paticka ? paticka->Height : 0);
            if (s.pas->StartNewPage && report::dataLevel(s.pas->Kind) == 1 && s.pas->Columns <= 1)
                zalomenim += double(s.radku);
        }
        if (!skupina.isEmpty()) {
            // Each group as high as its rows, its details' headers and footers once.
            const QHash<QString, qint64> druhy = pRadky.skupiny.value(skupina);
            for (auto it = druhy.cbegin(); it != druhy.cend(); ++it) {
                double v = 0;
                QSet<const TTiskSeznamu*> sRadky;
                for (const TSkupina::TRadky& r : TSkupina::Radky(it.key()))
                    for (const TSeznamTisku& s : pSeznamy)
                        if (s.strana == page && s.tisk->Skupina == skupina && s.tisk->Cesta == r.Cesta) {
                            v += double(r.Pocet) * vysky.Vyska(s, r.TextRodice, r.Klic) / std::max(1, s.pas->Columns);
                            sRadky.insert(s.tisk);
                        }
                for (const TSeznamTisku& s : pSeznamy)
                    if (sRadky.contains(s.tisk) && report::dataLevel(s.pas->Kind) > 1) {
                        const auto [hlavicka, paticka] = hlavickaAPaticka(*page, *s.pas);
                        v += (hlavicka ? hlavicka->Height : 0) + (paticka ? paticka->Height : 0);
                    }
                skupinStran += double(it.value()) * std::max(1.0, celychStran(v, vyska));
            }
            skupinStran += double(pRadky.skupinMimo.value(skupina));
        }
        if (!jednou && !radky && skupinStran <= 0) continue;
        if (skupinStran > 0) {
            // The rows of the page's other lists after the groups: their whole pages alone.
            stran += skupinStran + std::floor(obsah / vyska);
            continue;
        }
        const double celkem = vyskaJednou(*page) + obsah - navicPrvni(*page);
        stran += std::max({jednou ? 1.0 : 0.0, celychStran(celkem, vyska), zalomenim});
    }
    return stran;
}

// The report's pages that print bands, named in pStrany (in any letter case).
QSet<const report::Page*> stranyJmenem(const report::Report& pReport, const QStringList& pStrany) {
    QSet<const report::Page*> out;
    for (int i = 0; i < pReport.pageCount(); ++i) {
        const report::Page* page = pReport.page(i);
        if (page && !page->DataPage && page->DataSet.isEmpty() && pStrany.contains(page->Name, Qt::CaseInsensitive))
            out.insert(page);
    }
    return out;
}

// The pages the form pKod of the edition pRok prints once for the file (DS_InstalujTiskStrany).
QSet<const report::Page*> stranyJednou(const report::Report& pReport, const TRadkySouboru& pRadky, TDSMzpKod pKod,
                                       int pRok) {
    QStringList strany;
    for (const TInstalovanaStrana& s : tiskyStran())
        if (s.Rok == pRok && s.Kod == pKod && stranaPlati(s.Strana, pRadky)) strany << s.Strana.Strana;
    return stranyJmenem(pReport, strany);
}

}  // namespace

int DS_NejmeneStranSeznamu(const report::Report& pReport, const TRadkySouboru& pRadky, TDSMzpKod pKod, int pRok,
                           const QString& pSoubor, int pMaxStran, bool pTexty) {
    const auto radkuSeznamu = [&](const QString& pCesta) { return pRadky.podleCesty.value(pCesta); };
    QList<TSeznamTisku> seznamy;
    double strankyZaznamu = 0;  // of the pages printed once for each record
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
        const report::Page* page = nullptr;
        const report::Band* pas = pasSady(pReport, s.DataSet, &page);
        if (!pas) {
            // A page printed once for each record of the data set: a page of each row at least.
            for (int p = 0; p < pReport.pageCount() && !page; ++p)
                if (pReport.page(p) && !pReport.page(p)->DataPage &&
                    pReport.page(p)->DataSet.compare(s.DataSet, Qt::CaseInsensitive) == 0)
                    page = pReport.page(p);
            if (page) strankyZaznamu += double(radku);
            continue;
        }
        if (DS_VyskaProRadky(*page) <= 0) continue;
        seznamy.append({&s, pas, page, radku});
    }
    const QSet<const report::Page*> jednou = stranyJednou(pReport, pRadky, pKod, pRok);
    const double stran = strankyZaznamu + stranTisku(pReport, seznamy, pRadky, jednou, false);
    // The pages of the rows alone at their bands' heights.
    double radkami = 0;
    for (const TSeznamTisku& s : seznamy)
        radkami += double(s.radku) * s.pas->Height / std::max(1, s.pas->Columns) / DS_VyskaProRadky(*s.strana);
    // Refused at the bands' heights already, or rows too short to come near the most pages:
    // the texts are not read.
    if (!pTexty || (pMaxStran > 0 && (naCelaCisla(stran) > pMaxStran || radkami * 10 <= pMaxStran)))
        return naCelaCisla(stran);

    // The look-up texts of the rows, each look-up list walked once for all its columns.
    std::map<QString, std::vector<std::pair<TSeznamTisku*, std::unique_ptr<TTextyRadku>>>> podleVyhledani;
    for (TSeznamTisku& s : seznamy) {
        if (s.tisk->Pole.isEmpty() || s.tisk->Vyhledani.isEmpty()) continue;
        const auto f = textyRadku().constFind({pRok, int(pKod), s.tisk->Pole});
        if (f == textyRadku().constEnd() || !*f) continue;
        if (!memoPole(*s.pas, s.tisk->DataSet, s.tisk->Pole)) continue;
        if (pRadky.podleKlice.value(s.tisk->Cesta).isEmpty() && pRadky.podleTextuRodice.value(s.tisk->Cesta).isEmpty() &&
            s.tisk->Skupina.isEmpty())
            continue;
        std::unique_ptr<TTextyRadku> texty = (*f)();
        if (texty) podleVyhledani[s.tisk->Vyhledani].emplace_back(&s, std::move(texty));
    }
    if (podleVyhledani.empty()) return naCelaCisla(stran);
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
        for (const auto& [s, texty] : sloupce) s->texty = texty.get();
    }
    return naCelaCisla(strankyZaznamu + stranTisku(pReport, seznamy, pRadky, jednou, true));
}

int DS_NejmeneStranRadku(const report::Report& pReport, const QHash<QString, qint64>& pRadkySad,
                         const QStringList& pStranyJednou) {
    // Each data set's rows as a list of its own, counted page by page as an installed list's.
    std::vector<TTiskSeznamu> tisky;
    tisky.reserve(size_t(pRadkySad.size()));
    for (auto it = pRadkySad.cbegin(); it != pRadkySad.cend(); ++it)
        if (it.value() > 0) tisky.push_back({it.key(), it.key()});
    QList<TSeznamTisku> seznamy;
    for (const TTiskSeznamu& t : tisky) {
        const report::Page* page = nullptr;
        const report::Band* pas = pasSady(pReport, t.DataSet, &page);
        if (pas && DS_VyskaProRadky(*page) > 0) seznamy.append({&t, pas, page, pRadkySad.value(t.DataSet)});
    }
    return naCelaCisla(stranTisku(pReport, seznamy, TRadkySouboru{}, stranyJmenem(pReport, pStranyJednou), false));
}
