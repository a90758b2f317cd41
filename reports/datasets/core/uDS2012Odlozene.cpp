// uDS2012Odlozene: the balance lines of an import that reads its lists from the file,
// kept apart while the file is walked and stored once the subjects are. The file lists its
// wastes before the partners their lines name, and a line is stored with its partner's
// subject: the walk keeps the lines in work files (TOdlozeneBilance) and in memory only the
// partners they name; here they go into the working table a part at a time, each part
// paired with its partners and stored before the next is taken, so that the working table
// never holds the whole report.
#include <algorithm>

#include "DAXmlSoubor.h"
#include "DAlog.h"
#include "uDS2012.h"
#include "uDSKontrolaCisel.h"
#include "uDSOdlozeneBilance.h"
#include "uDSSeznamySouboru.h"

bool TDS2012::p_ImportSeznamuZeSouboru(db::Database* pImportDatabase,
                                       const std::function<bool(TDS2012Subjekt&)>& pImport2Db) {
    return p_ZeSouboru([&] { return p_ImportPresPracovniTabulky(pImportDatabase, pImport2Db); });
}

bool TDS2012::p_ZeSouboru(const std::function<bool()>& pImport, const std::function<void()>& pUklid) {
    // (A call made while an import runs, which is refused, leaves the running one as it was.)
    struct TZeSouboru {
        bool& f;
        const bool pred;
        explicit TZeSouboru(bool& p) : f(p), pred(p) { f = true; }
        ~TZeSouboru() { f = pred; }
    } zeSouboru(FSeznamyZeSouboru);
    struct TBezBilanci {
        TDS2012& ds;
        const std::function<void()>& uklid;
        const bool moje;
        ~TBezBilanci() {
            if (!moje) return;
            ds.FOdlozeneBilance.clear();
            ds.FOdkazyPartneru.clear();
            ds.FOdkazy.clear();
            if (uklid) uklid();
        }
    } bezBilanci{*this, pUklid, !StillWorking};
    return pImport();
}

void TDS2012::p_ZacniOdkladatBilance(int pSeznamu) {
    FOdlozeneBilance.clear();
    FOdkazyPartneru.clear();
    FOdkazy.clear();
    for (int i = 0; i < pSeznamu; ++i) FOdlozeneBilance.push_back(std::make_unique<TOdlozeneBilance>());
}

void TDS2012::p_OdlozBilanci(int pSeznam, const TDS2012Odpad& pRadek) {
    FOdlozeneBilance.at(size_t(pSeznam))->Pridej(pRadek);
    p_PoznamenejPartnera(pRadek.partnerIndex);
}

void TDS2012::p_PoznamenejPartnera(qint64 pIndex) {
    if (FOdkazy.contains(pIndex)) return;
    FOdkazy.insert(pIndex);
    FOdkazyPartneru.push_back(pIndex);
}

void TDS2012::p_KontrolaOdkazuPartneru(const TDSSeznamySouboru& pSeznamy) {
    const QHash<qint64, TPartner> partneri = p_PartneriPodleIndexu(memSub);
    for (const qint64 idx : FOdkazyPartneru)
        if (idx != 0 && !p_PartnerIndexu(partneri, idx, memPartIdxImp))
            throw DS_ChybaNenalezenyPartner(QString::number(idx), p_MistoOdkazuNaPartnera(idx, &pSeznamy));
}

QString TDS2012::p_MistoOdkazuNaPartnera(qint64 pIndex, const TDSSeznamySouboru* pSeznamy) const {
    try {
        if (!FSeznamyZeSouboru || !pSeznamy) return DS_CestaOdkazuNaPartnera(p_KorenImportu(), pIndex);
        // The lines are not in the document: the file's lists walked once more (only for
        // the refusal), each element named by its place as the walk of the import names it.
        const int seznamu = int(pSeznamy->Odpady.size());
        const QString koren = QLatin1Char('/') + pSeznamy->Koren + QLatin1Char('/');
        std::vector<int> videnych(size_t(seznamu), 0);
        QString cesta;
        DAXmlSoubor::TVolby volby;
        volby.Zname = pSeznamy->Zname;
        QStringList cesty;
        for (const TDSSeznamySouboru::TSeznam& s : pSeznamy->Odpady) cesty << s.Cesta;
        DAXmlSoubor::Projdi(FXmlFile, cesty, [&](int pCesta, const QDomElement& e) {
            if (pCesta < 0 || pCesta >= seznamu) return true;
            const int n = ++videnych[size_t(pCesta)];
            const QString misto = koren + pSeznamy->Odpady[size_t(pCesta)].Cesta +
                                  (pSeznamy->Pocty.value(pCesta) > 1 ? QStringLiteral("[%1]").arg(n) : QString());
            cesta = DS_CestaOdkazuNaPartnera(e, pIndex, misto);
            return cesta.isEmpty();
        }, volby);
        return cesta;
    } catch (const std::exception&) {
        // The refusal stands without the path.
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Prvek s indexem partnera nelze v hlášení najít"));
        return {};
    }
}

bool TDS2012::p_UlozOdlozeneBilance(db::Database* pImportDatabase, const TDS2012Subjekt& pOhlasovatel,
                                    TJePovolenyOdpad pJePovolenyOdpad) {
    if (!memOdp) return false;
    memOdp->setFiltered(false);
    memOdp->setFilter(nullptr);
    memOdp->emptyDataSet();
    qint64 radku = 0;
    for (const auto& b : FOdlozeneBilance) radku += b->Pocet();
    TUkladaniOdpadu ukladani(*this, pImportDatabase, std::move(pJePovolenyOdpad), int(radku));
    // The lines take the working numbers that follow, one each, in their order: all of
    // them are checked before the first part is written, so that the refusal names every
    // number the import gives.
    ukladani.OdmitniObsazenaCisla(FOdpadIdGenerator + 1, FOdpadIdGenerator + radku);
    // The partners of the subjects, found once for all parts.
    const QHash<qint64, TPartner> partneri = p_PartneriPodleIndexu(memSub);
    // The part's lines as they were entered, stored from these values (the table is not
    // read back); a line the table took otherwise has the part read from the table.
    std::vector<TRadekOdpadu> radky;
    bool zRadku = true;
    const auto ulozCast = [&] {
        if (memOdp->recordCount() == 0) return true;
        if (!(zRadku ? ukladani.Uloz(radky) : ukladani.Uloz())) return false;
        memOdp->emptyDataSet();
        radky.clear();
        zRadku = true;
        return true;
    };
    const int vCasti = std::max(1, RadkuVCasti);
    radky.reserve(size_t(std::min<qint64>(vCasti, radku)));
    // The lists one after another; a part may hold the end of one and the start of the next.
    // Each line is entered paired with its partner (as p_PriradPartneryOdpadu pairs the
    // lines of a table): the partners are stored and known before the first line.
    for (const auto& b : FOdlozeneBilance)
        if (!b->Projdi([&](const TDS2012Odpad& r) {
                const qint64 idx = r.partnerIndex;
                const TPartner* partner = idx == 0 ? nullptr : p_PartnerIndexu(partneri, idx, memPartIdxImp);
                if (idx != 0 && !partner)
                    throw DS_ChybaNenalezenyPartner(QString::number(idx), p_MistoOdkazuNaPartnera(idx, nullptr));
                TRadekOdpadu* radek = zRadku ? &radky.emplace_back() : nullptr;
                const bool zadan = p_ImportOdpadu(memOdp, r, pOhlasovatel, true, partner, radek);
                if (radek && !(zadan && radek->platny)) {
                    radky.pop_back();
                    // A line the table took otherwise: the part is read from the table.
                    if (zadan) zRadku = false;
                }
                return memOdp->recordCount() < vCasti || ulozCast();
            }))
            return false;
    if (!ulozCast()) return false;
    FOdlozeneBilance.clear();
    commitUvnitrImportu(pImportDatabase);
    return true;
}
