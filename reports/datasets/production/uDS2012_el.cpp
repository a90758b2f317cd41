// uDS2012_el: the electrical-equipment report data set - its import (the export is in
// uDS2012ElExport.cpp).
#include "uDS2012_el.h"

#include "uDS2012ProdXml.h"
#include "uDSKontrolaCisel.h"

// Imports the electrical-equipment report, which has a single waste list whose wastes carry an
// equipment group. The base class drives the work: p_SeznamyOdpadu describes the list and the
// numbers to check in it, and p_BilanceOdpadu turns each balance line into a record through
// GetOdpadFromOdpadSeq. Paths in p_SeznamyOdpadu start below one waste, those in
// KontrolujCislaImportu at the document root, so a renamed quantity has to be changed in both and
// in GetOdpadFromOdpadSeq.
TDS2012_el::TDS2012_el(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                       TLogProcedure pLogProcedure)
    : TDS2012ProdVarianta(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDS2012_el::~TDS2012_el() = default;

void TDS2012_el::p_IdentifikatoryProvozovny(const TDSXml& p, int pRok, QString& pIcz, QString& pIcp) {
    pIcp.clear();
    pIcz = p.Text(QStringLiteral("icz/icz")).trimmed();
    // A nested "icz/icz" wins in any year; the fallback below is for years before 2017 only.
    if (!pIcz.isEmpty() || pRok >= 2017) return;
    // Older files carry the IČZ as the text of "icz" itself.
    const QDomElement icz = p.dom().firstChildElement(QStringLiteral("icz"));
    // Only the first child counts: a text node gives its value, an element its whole text. An
    // empty "icz" has no child and leaves pIcz empty.
    if (!icz.isNull() && icz.hasChildNodes()) {
        const QDomNode n = icz.firstChild();
        pIcz = n.isElement() ? n.toElement().text() : n.nodeValue();
    }
}

TDS2012Odpad TDS2012_el::GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                              const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                              const QString& elektroSkupina, const TDSXml& Bilance) {
    // "celkem" becomes the plus quantity and "zTohoPodleSloupce8" the minus one, in the places
    // where the vehicle form passes "plus" and "minus".
    TDS2012Odpad r = DS_OdpadZBilance(OhlasovatelIdSub, KodOdpadu, NazevOdpadu, KategorieOdpadu, Bilance,
                                      QStringLiteral("celkem"), QStringLiteral("zTohoPodleSloupce8"));
    r.elSkupina = elektroSkupina;
    return r;
}

void TDS2012_el::KontrolujCislaImportu() const {
    if (p_DokumentPrijde()) return;
    const QString bilance = prodxml::kOdpad + QLatin1Char('/') + prodxml::kBilance + QLatin1Char('/');
    DS_KontrolujCisla(FDokument.documentElement(),
                      {{prodxml::kRok, TDSDruhCisla::Rok},
                       {bilance + QStringLiteral("mnozstviOdpadu/celkem"), TDSDruhCisla::Mnozstvi},
                       {bilance + QStringLiteral("mnozstviOdpadu/zTohoPodleSloupce8"), TDSDruhCisla::Mnozstvi},
                       {bilance + QStringLiteral("partnerIndex"), TDSDruhCisla::Index}});
}

bool TDS2012_el::Import2MemTable(TDS2012Subjekt& Ohlasovatel) {
    return p_NaplnPracovniTabulky(Ohlasovatel, {QStringLiteral("Kontrola sídel"),
                                                QStringLiteral("Kontrola vyplnění klíčových údajů")});
}

std::vector<TDS2012ProdVarianta::TSeznamOdpadu> TDS2012_el::p_SeznamyOdpadu() const {
    const QString b = prodxml::kBilance + QLatin1Char('/');
    return {{prodxml::kOdpad,
             QStringLiteral("Import Odpadů"),
             {{b + QStringLiteral("mnozstviOdpadu/celkem"), TDSDruhCisla::Mnozstvi},
              {b + QStringLiteral("mnozstviOdpadu/zTohoPodleSloupce8"), TDSDruhCisla::Mnozstvi},
              {b + QStringLiteral("partnerIndex"), TDSDruhCisla::Index}}}};
}

void TDS2012_el::p_BilanceOdpadu(int, const TDSXml& o, qint64 pIdSub,
                                 const std::function<void(const TDS2012Odpad&)>& pBilance) {
    const QString kod = o.Text(QStringLiteral("katalogoveCisloOdpadu/kod"));
    const QString nazev = o.Text(QStringLiteral("katalogoveCisloOdpadu/nazev"));
    const QString ktg = o.Text(QStringLiteral("kategorieOdpaduVyberVycet"));
    // The group belongs to the waste, not to the balance line, so it is read once and copied into
    // every record of that waste. The list position is ignored, as there is one list.
    const QString skupina = o.Text(QStringLiteral("oznaceniSkupiny"));
    for (TDSXml b = o.Prvni(prodxml::kBilance); !b.isNull(); b = b.Dalsi())
        pBilance(GetOdpadFromOdpadSeq(pIdSub, kod, nazev, ktg, skupina, b));
}
