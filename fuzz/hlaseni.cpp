// Fuzz target: the one loader of report files (DAXmlSoubor) on the three roads a report
// takes: the type recognition of the file choice (TDS2012::GetHlaseniType), the reader's
// load of a form that walks no list (the whole file as its head in the loader's one pass,
// DA_LoadXmlHead with no list) and the import's load of the head with
// the lists left out (Nacti with Vynechat) followed by its walk of the lists one element
// at a time (Projdi). What the head load counted as left out, the walk must give (the walk
// alone may read a file whose head is too large to build: it builds no head). The
// reader's print takes the same two steps read as its whole document is read (prefixes
// checked, values of blanks kept: DA_LoadXmlHead, DA_WalkXmlLists), with the same rule.
// Its walk of elements nested in the walked ones (each waste's balance lines handed over on
// their own, before the waste without them) bounds each part alone, so it reads every file
// the plain walk reads, with the same wastes and partners, and every nested element before
// the element that held it. The import's load of a whole document (DS_NactiXmlDokument)
// gives nothing that the product database (Windows-1250) would store otherwise: a value
// of a character it cannot hold that loads there is a finding (it would be stored as "?").
#include <QDomDocument>
#include <cstdlib>

#include "Cp1250.h"
#include "DAXmlSoubor.h"
#include "FuzzBoxes.h"
#include "FuzzSupport.h"
#include "uDS2012.h"
#include "uDS2012ProdXml.h"
#include "uDSXml.h"
#include "uXmlElement.h"

namespace {

// The first text or attribute value of the tree that Windows-1250 cannot hold, empty when none.
QString mimo1250(const QDomNode& pUzel) {
    for (QDomNode n = pUzel.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if ((n.isText() || n.isCDATASection()) && !cp1250::canEncode(n.nodeValue())) return n.nodeValue();
        if (n.isElement()) {
            const QDomNamedNodeMap a = n.attributes();
            for (int i = 0; i < a.count(); ++i)
                if (!cp1250::canEncode(a.item(i).nodeValue())) return a.item(i).nodeValue();
            const QString v = mimo1250(n);
            if (!v.isEmpty()) return v;
        }
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    // Every road refuses a file whose document would take more than the loader's budget.
    nerta_fuzz::DeclareBudget(DAXmlSoubor::kNasobekRozpoctu + nerta_fuzz::kInputCopies,
                              DAXmlSoubor::kVychoziRezervaRozpoctu);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".xml");
    try {
        (void)TDS2012::GetHlaseniType(in.Path());
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text (a file of no known form is hlasUnknown).
    }
    try {
        const QDomDocument doc = DA_LoadXmlHead(in.Path(), {});
        (void)doc.documentElement().tagName();
    } catch (const DAerror::Exception&) {
    }
    try {
        const QDomDocument doc = DS_NactiXmlDokument(in.Path());
        const QString v = mimo1250(doc);
        if (!v.isEmpty())
            nerta_fuzz::ReportFinding(QStringLiteral("import by uložil hodnotu „%1“ s „?“ místo znaku, který databáze "
                                                     "neuloží")
                                          .arg(v.left(40)));
    } catch (const DAerror::Exception&) {
    }
    const QStringList cesty = {prodxml::kOdpad, prodxml::kPartner};
    QList<int> vynechano;
    bool hlava = false;
    try {
        DAXmlSoubor::TVolby v;
        v.Vynechat = cesty;
        v.Vynechano = &vynechano;
        const QDomDocument doc = DAXmlSoubor::Nacti(in.Path(), v);
        (void)doc.documentElement().tagName();
        hlava = true;
    } catch (const DAerror::Exception&) {
    }
    QList<int> videno(cesty.size(), 0);
    bool pruchod = false;
    try {
        DAXmlSoubor::Projdi(in.Path(), cesty, [&](int pCesta, const QDomElement& e) {
            if (pCesta < 0 || pCesta >= cesty.size()) std::abort();
            ++videno[pCesta];
            (void)e.tagName();
            return true;
        });
        pruchod = true;
    } catch (const DAerror::Exception&) {
    }
    // A head that was read is walked: the same elements on both roads. The walk alone builds
    // nothing outside its lists, so it may read a file whose head the load refuses as too
    // large to build (more than kMaxPrvkuHlavy elements outside the lists): every road that
    // reads a report loads its head first (or builds it in the walk, under the same bound).
    if (hlava && !pruchod) std::abort();
    if (hlava && vynechano != videno) std::abort();
    QList<int> vynechanoCtecky;
    bool hlavaCtecky = false;
    try {
        const QDomDocument doc = DA_LoadXmlHead(in.Path(), cesty, &vynechanoCtecky);
        (void)doc.documentElement().tagName();
        hlavaCtecky = true;
    } catch (const DAerror::Exception&) {
    }
    QList<int> videnoCteckou(cesty.size(), 0);
    bool pruchodCtecky = false;
    try {
        DA_WalkXmlLists(in.Path(), cesty, [&](int pSeznam, const TXmlElement& e) {
            if (pSeznam < 0 || pSeznam >= cesty.size()) std::abort();
            ++videnoCteckou[pSeznam];
            (void)e.NodeName();
            return true;
        });
        pruchodCtecky = true;
    } catch (const DAerror::Exception&) {
    }
    if (hlavaCtecky && !pruchodCtecky) std::abort();
    if (hlavaCtecky && vynechanoCtecky != videnoCteckou) std::abort();
    const QStringList vnorene = {prodxml::kOdpad + QLatin1Char('/') + prodxml::kBilance};
    QList<int> videnoVnorene(cesty.size(), 0);
    int cekajicich = 0;  // nested elements handed over whose waste has not come yet
    bool pruchodVnorene = false;
    try {
        DA_WalkXmlLists(
            in.Path(), cesty,
            [&](int pSeznam, const TXmlElement& e) {
                if (pSeznam < 0 || pSeznam >= cesty.size() + vnorene.size()) std::abort();
                (void)e.NodeName();
                if (pSeznam >= cesty.size()) {
                    ++cekajicich;
                    return true;
                }
                // A waste comes after its balance lines and without them; nothing else comes
                // between them.
                if (pSeznam == 0 && !e.dom().firstChildElement(prodxml::kBilance).isNull()) std::abort();
                if (pSeznam != 0 && cekajicich != 0) std::abort();
                cekajicich = 0;
                ++videnoVnorene[pSeznam];
                return true;
            },
            vnorene);
        if (cekajicich != 0) std::abort();
        pruchodVnorene = true;
    } catch (const DAerror::Exception&) {
    }
    if (pruchodCtecky && !pruchodVnorene) std::abort();
    if (pruchodCtecky && videnoVnorene != videnoCteckou) std::abort();
    return 0;
}
