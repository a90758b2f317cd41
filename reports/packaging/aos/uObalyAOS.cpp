/*
 * Reads the reporting period and fills pages 1 to 4 of the packaging statement. The amounts are
 * driven by a grid loaded once from a JSON resource: a material selects the row element, a
 * quantity selects the value in it, and together they form the name of the report variable. A page
 * is shown once its part of the file has content, and nothing here hides a page again.
 */
#include "uObalyAOS.h"

#include <QJsonArray>
#include <QJsonObject>

#include "DAerror.h"
#include "uHlaseni.h"
#include "uObalyRV.h"

namespace {

QString text(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), false, QString());
}

// A child of exactly this name (letter case included).
TXmlElement dite(const TXmlElement& n, const QString& name) {
    // The first child with the name wins; if there is none, the empty element returned tests
    // false.
    for (const TXmlElement& e : n.ChildElements())
        if (e.NodeName() == name) return e;
    return TXmlElement();
}

TXmlElement cesta(const TXmlElement& n, const QString& path) {
    TXmlElement e = n;
    // Descends one level per part: "a/b" takes Child("a") and then Child("b") of it.
    for (const QString& p : path.split(QLatin1Char('/'))) e = e.Child(p);
    return e;
}

void ukaz(report::Report* r, int page) {
    if (report::Page* p = r->page(page)) p->Visible = true;
}

void vyplnList(report::Report* r, const TXmlElement& list, const QList<TObalyMrizka::Mnozstvi>& mnozstvi) {
    // The callers test the list for children as well, because they must decide whether to show the
    // page before filling it.
    if (!r || !list || !list.HasChildNodes()) return;
    for (const TObalyMrizka::Material& m : DS_MrizkaAOS().Materialy) {
        // The row is looked up once per material and serves all its quantities.
        const TXmlElement radek = cesta(list, m.Cesta);
        // The pattern is copied before the replacement, since the grid is shared and must keep its
        // "%s". A pattern "x_%s_y" with the key "K" names the variable x_K_y.
        for (const TObalyMrizka::Mnozstvi& q : mnozstvi)
            r->setVariable(QString(q.Vzor).replace(QStringLiteral("%s"), m.Klic),
                           THlaseni::p_NaformatujCislo(radek.Child(q.Prvek).Text(), true, 1, true));
    }
}

TObalyMrizka nactiMrizku() {
    const QString soubor = QStringLiteral(":/obaly/obaly_aos.json");
    const QJsonObject o =
        DS_NactiPopisTabulek(soubor, QStringLiteral("Chybí popis tabulek výkazu autorizované obalové společnosti."));
    // Each row: the key or element, the path or pattern, a description.
    const auto radky = [&](const char* seznam, auto pridej) {
        const QString nazev = QString::fromLatin1(seznam);
        // A list name the description lacks gives an empty array, so that table sets no variables.
        const QJsonArray a = o.value(nazev).toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QJsonArray x = DS_RadekPopisu(a.at(i), soubor, nazev, i, 3, 3);
            // Only the first two items are used; the third is the description for readers of the
            // resource.
            pridej(x.at(0).toString(), x.at(1).toString());
        }
    };
    TObalyMrizka m;
    // The order of the two values follows the resource: key and path for a material, element and
    // pattern for a quantity.
    radky("materialy", [&](const QString& a, const QString& b) { m.Materialy.append({a, b}); });
    radky("list1", [&](const QString& a, const QString& b) { m.List1.append({a, b}); });
    radky("list2", [&](const QString& a, const QString& b) { m.List2.append({a, b}); });
    return m;
}

}  // namespace

const TObalyMrizka& DS_MrizkaAOS() {
    // The resource is read on first use and the result shared by all later calls. An exception
    // while loading leaves it unset, and the next call loads again.
    static const TObalyMrizka m = nactiMrizku();
    return m;
}

QString DS_TextObdobi(TTypHlaseni pObdobi) {
    switch (pObdobi) {
        case TTypHlaseni::thQ1:
            return QStringLiteral("Q1 (1.1. – 31.3.)");
        case TTypHlaseni::thQ2:
            return QStringLiteral("Q2 (1.4. – 30.6.)");
        case TTypHlaseni::thQ3:
            return QStringLiteral("Q3 (1.7. – 30.9.)");
        case TTypHlaseni::thQ4:
            return QStringLiteral("Q4 (1.10. – 31.12.)");
        // Covers thCelorocni and any other value, so a statement whose period was never read
        // prints as annual.
        default:
            return QStringLiteral("Roční");
    }
}

void DS_NactiObdobiAOS(const TXmlElement& pObdobi, TTypHlaseni& pTyp, std::uint32_t& pRok) {
    // An absent or empty period leaves both outputs as they were, so the caller must set defaults
    // beforehand.
    if (!pObdobi || !pObdobi.HasChildNodes()) return;
    static const std::pair<const char*, TTypHlaseni> typy[] = {{"rocni", TTypHlaseni::thCelorocni},
                                                              {"q1", TTypHlaseni::thQ1},
                                                              {"q2", TTypHlaseni::thQ2},
                                                              {"q3", TTypHlaseni::thQ3},
                                                              {"q4", TTypHlaseni::thQ4}};
    for (const auto& [name, typ] : typy) {
        // The name must match in letter case too. An empty element does not count, and the first
        // filled one in table order decides.
        const TXmlElement e = dite(pObdobi, QString::fromLatin1(name));
        if (e && e.HasChildNodes()) {
            pTyp = typ;
            break;
        }
    }
    // For a period holding just q2, whose first child reads 2019, the result is thQ2 and 2019. The
    // kind is already stored if this conversion raises an error.
    pRok = std::uint32_t(pObdobi.FirstChildElement().FirstChildElement().IntValue());
}

void DS_VyplnAOSSekci1(TTypHlaseni pObdobi, const QString& pIdentifikator, const QString& pZaSpravnost,
                       report::Report* pReport) {
    pReport->setVariable(QStringLiteral("p1_Obdobi"), THlaseni::QuotedStr(DS_TextObdobi(pObdobi)));
    pReport->setVariable(QStringLiteral("p1_AOS_ID"), THlaseni::QuotedStr(pIdentifikator));
    pReport->setVariable(QStringLiteral("p1_ZaSpravnostOdpovida"), THlaseni::QuotedStr(pZaSpravnost));
}

void DS_VyplnAOSSekci2(const TXmlElement& pSekce2, report::Report* pReport) {
    report::Report* r = pReport;
    // If obalyAOS is missing, the parts below it are empty too, and no page is shown.
    const TXmlElement aos = pSekce2.Child(QStringLiteral("obalyAOS"));
    const TXmlElement list1 = aos.Child(QStringLiteral("obalyAOSList1"));
    // Page 2 is shared by the amounts and the attached list of persons; either of them is enough
    // to show it.
    if (list1.HasChildNodes()) {
        ukaz(r, 2);
        vyplnList(r, list1, DS_MrizkaAOS().List1);
    }
    const TXmlElement priloha = aos.Child(QStringLiteral("prilohaSeznamOsob"));
    const TXmlElement soubor = priloha.Child(QStringLiteral("soubor"));
    // Read unquoted for the test and for the offer to save; the variable gets the quoted form.
    const QString fileName = text(soubor, "fileName");
    if (!fileName.isEmpty()) {
        ukaz(r, 2);
        r->setVariable(QStringLiteral("p2_SeznamOsob"),
                       THlaseni::p_VratHodnotuProReport(soubor, QStringLiteral("fileName"), true, QString()));
        r->setVariable(QStringLiteral("p2_Datum"), THlaseni::p_PrevratDatum(text(priloha, "datum"), true));
        const QString data = soubor.Child(QStringLiteral("data")).Text();
        // The content is offered for saving only when it has both a name and data. This happens
        // during the fill, so filling again repeats the offer.
        if (!data.isEmpty()) THlaseni::p_NabidniUlozeniVlozenehoSouboru(fileName, data);
    }
    const TXmlElement list2 = aos.Child(QStringLiteral("obalyAOSList2"));
    if (list2.HasChildNodes()) {
        ukaz(r, 3);
        vyplnList(r, list2, DS_MrizkaAOS().List2);
    }
    // Page 4 depends on the note alone and is not shown for an empty one.
    if (!aos.Child(QStringLiteral("poznamka")).Text().isEmpty()) {
        ukaz(r, 4);
        r->setVariable(QStringLiteral("p4_Poznamka"),
                       THlaseni::p_VratHodnotuProReport(aos, QStringLiteral("poznamka"), true, QString()));
    }
}
