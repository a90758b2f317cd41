/*
 * Loads one report file, copies its first section into a typed record and turns the rest into
 * report variables, page visibility and rows of two datasets. The steps run in that order: the
 * load binds the root element, the import reads section 1 from it, and the fill uses both. The
 * binding made by the load is kept as a member, because the fill goes back through it to reach the
 * two lists of section 3. The record must be the derived section type put in place by the
 * constructor, as the fill uses it without a check.
 */
#include "uHlaseniZarizeni2015.h"

#include "DAFormatSettings.h"
#include "uHlaseniEdice.h"
#include "uOperatori.h"
#include "uSekce1Zarizeni2015.h"
#include "uZarizeni.h"

namespace {

QString text(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), false, QString());
}

// Gives the value as a quoted literal, ready to be a report variable; text() above gives it bare,
// for comparing or joining before QuotedStr.
QString quoted(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), true, QString());
}

bool has(const TXmlElement& n, const char* name) {
    return THlaseni::p_ChildElementExists(n, QString::fromLatin1(name));
}

TXmlElement child(const TXmlElement& n, const char* name) {
    return THlaseni::p_ChildElement(n, QString::fromLatin1(name));
}

QString datum(const TXmlElement& datumVyber, const char* el) {
    return THlaseni::p_PrevratDatum(text(datumVyber.Child(QString::fromLatin1(el)), "datum"), true);
}

// Both sections carry the same four dates, so the prefix alone keeps them apart: "p2_" gives
// p2_datumzahajeni, "p3_" gives p3_datumzahajeni.
void data4(report::Report* r, const TXmlElement& sekce, const QString& prefix) {
    const TXmlElement dv = sekce.Child(QStringLiteral("datumVyber"));
    r->setVariable(prefix + QStringLiteral("datumzahajeni"), datum(dv, "datumZahajeniProvozu"));
    r->setVariable(prefix + QStringLiteral("datumpreruseni"), datum(dv, "datumPreruseniProvozu"));
    r->setVariable(prefix + QStringLiteral("datumobnoveni"), datum(dv, "datumObnoveniProvozu"));
    r->setVariable(prefix + QStringLiteral("datumukonceni"), datum(dv, "datumUkonceniProvozu"));
}

}  // namespace

// The result is that of the base class alone; the fields below are read even when it is false.
bool TSekce1Zarizeni::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    const bool ok = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    FKodUradu = text(pXmlSekce1Node.Child(QStringLiteral("overovatel")), "kod");
    const TXmlElement z = pXmlSekce1Node.Child(QStringLiteral("zarizeni"));
    // The paragraphs are flags by presence: an element without any text counts as set.
    FParagraf_14_1 = has(z, "par14Odst1");
    FParagraf_14_2 = has(z, "par14Odst2");
    FParagraf_33b_1 = has(z, "par33bOdst1");
    return ok;
}

// Replaces the section object with the derived one, so that GetSekce1Zarizeni finds its type.
THlaseniZarizeni2015::THlaseniZarizeni2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    FSekce1 = std::make_unique<TSekce1Zarizeni>();
}

TSekce1Zarizeni* THlaseniZarizeni2015::GetSekce1Zarizeni() const {
    return DS_SekceTypu<TSekce1Zarizeni>(GetSekce1());
}

// Only an empty path gives false here; whether a root was bound is tested by the fill.
bool THlaseniZarizeni2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    if (pXmlSouborCesta.isEmpty()) return false;
    m_vazba = TVazbaHlavy(DS_SeznamyZarizeni());
    FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
    // With repeated sections or lists the short head will not do: a fresh binding with no lists
    // left out reads the file a second time. The member must be the binding that gave FXmlObjekt,
    // since the fill asks it for the lists.
    if (!DS_HlavaZarizeniStaci(FXmlObjekt)) {
        m_vazba = TVazbaHlavy();
        FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
    }
    return true;
}

// Calls THlaseni directly, so an override in THlaseni2015 would not run. A section object of
// another type and a section that fails to load end alike, with the warning and false.
bool THlaseniZarizeni2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    TSekce1Zarizeni* s = GetSekce1Zarizeni();
    if (s && s->p_LoadSekce1(FXmlObjekt.Child(QStringLiteral("sekce1")))) return true;
    DS_VarovaniSekce1();
    return false;
}

void THlaseniZarizeni2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || !FXmlObjekt) return;
    report::Report* r = pReport;
    const TSekce1Zarizeni* s = GetSekce1Zarizeni();
    r->variables().clear();
    r->UnknownNamesEmpty = true;
    // Pages 2 to 4 start hidden and are shown again only as their sections turn up; a template
    // without one of them is tolerated.
    for (int i = 2; i <= 4; ++i)
        if (report::Page* p = r->page(i)) p->Visible = false;
    // Has to come before the return for a missing section 3, so that the datasets are handled on
    // that path too.
    p_InicializujDatasety({FSetZarizeniOdpady, FSetZarizeniNakladani});
    const auto set = [r](const char* n, const QString& v) { r->setVariable(QString::fromLatin1(n), v); };
    // For bare text; values that are already literals go through set, as quoting them again would
    // print the quotes.
    const auto setQ = [&](const char* n, const QString& v) { set(n, QuotedStr(v)); };

    set("p1_koduradu", quoted(FXmlObjekt.Child(QStringLiteral("sekce1")).Child(QStringLiteral("overovatel")), "kod"));
    DS_VyplnOhlasovatele2015(*s, r);
    const QString ano = QStringLiteral("ANO");
    setQ("p1_par14_1", s->Paragraf_14_1() ? ano : QString());
    setQ("p1_par14_2", s->Paragraf_14_2() ? ano : QString());
    setQ("p1_par33b_1", s->Paragraf_33b_1() ? ano : QString());

    if (has(FXmlObjekt, "sekce2")) {
        const TXmlElement s2 = child(FXmlObjekt, "sekce2");
        if (report::Page* p = r->page(2)) p->Visible = true;
        set("p2_icz", THlaseni::p_VratCisloProvozovny(s2, QStringLiteral("icz"), true));
        data4(r, s2, QStringLiteral("p2_"));
    }
    // Without section 3 its pages stay hidden and no p3_ variable is defined.
    if (!has(FXmlObjekt, "sekce3")) return;
    const TXmlElement s3 = child(FXmlObjekt, "sekce3");
    // Page 4 is shown provisionally; the end of the method hides it again when neither table has
    // rows.
    for (int i = 3; i <= 4; ++i)
        if (report::Page* p = r->page(i)) p->Visible = true;
    set("p3_prvniohlaseni", quoted(s3, "jePrvniOhlaseni"));
    set("p3_icz", THlaseni::p_VratCisloProvozovny(s3, QStringLiteral("icz"), true));
    const bool ip = has(s3, "integrovanePovoleni");
    setQ("p3_integrovanepovoleni", ip ? ano : QString());
    set("p3_pid", ip ? quoted(child(s3, "integrovanePovoleni"), "pid") : QStringLiteral("''"));
    data4(r, s3, QStringLiteral("p3_"));
    set("p3_provozovnaNazev", quoted(s3, "nazev"));
    const TXmlElement av = s3.Child(QStringLiteral("adresaUmisteni")).Child(QStringLiteral("adresaVyber"));
    // Only the adresaNonIszr/adresaCr branch is read; any other form of address leaves cr empty
    // and the four variables blank.
    const TXmlElement cr = has(av, "adresaNonIszr") ? child(child(av, "adresaNonIszr"), "adresaCr") : TXmlElement();
    if (cr) {
        // Numbers 12 and 3 give "12, 3"; with only the second present the result is "3", without a
        // leading comma.
        QString cislo = has(cr, "cisloPopisne") ? text(cr, "cisloPopisne") : QString();
        if (has(cr, "cisloOrientacni"))
            cislo = cislo.isEmpty() ? text(cr, "cisloOrientacni") : cislo + QStringLiteral(", ") + text(cr, "cisloOrientacni");
        setQ("p3_provozovnaUlice", text(cr, "ulice") + QLatin1Char(' ') + cislo);
        set("p3_provozovnaObec", quoted(cr, "zujNazev"));
        set("p3_provozovnaPsc", quoted(cr, "psc"));
        set("p3_provozovnaIczuj", quoted(cr, "zujKod"));
    } else {
        for (const char* n : {"p3_provozovnaUlice", "p3_provozovnaObec", "p3_provozovnaPsc", "p3_provozovnaIczuj"})
            setQ(n, QString());
    }
    // DS_NaformatujGps goes in through set, so its result is taken as a finished literal, while
    // the blanks need setQ.
    if (has(s3, "souradnice")) {
        const TXmlElement g = child(s3, "souradnice");
        set("p3_provozovnaGPSn", DS_NaformatujGps(g.Child(QStringLiteral("souradniceN"))));
        set("p3_provozovnaGPSe", DS_NaformatujGps(g.Child(QStringLiteral("souradniceE"))));
    } else {
        setQ("p3_provozovnaGPSn", QString());
        setQ("p3_provozovnaGPSe", QString());
    }
    // Only the exact text "1" gives ANO; everything else, empty text included, gives NE.
    setQ("p3_provozovnaMobilni", text(s3, "mobilniZarizeni") == QLatin1String("1") ? ano : QStringLiteral("NE"));
    const TXmlElement t = s3.Child(QStringLiteral("technologie"));
    set("p3_technologieNazev", quoted(t, "nazev"));
    set("p3_technologieVyrobce", quoted(t, "vyrobce"));
    set("p3_technologiePopis", quoted(t, "popis"));
    const TXmlElement k = s3.Child(QStringLiteral("kapacita"));
    set("p3_kapacita1", quoted(k, "rocniProjektovanaKapacita"));
    set("p3_kapacita2", quoted(k, "rocniProjektovanaZpracovatelskaKapacita"));
    set("p3_kapacita3", quoted(k, "projektovanaDenniZpracovatelskaKapacita"));
    set("p3_kapacita4", quoted(k, "maximalniOkamzitaKapacita"));
    // The lists walked in the file where the head was bound without them.
    const auto seznam = [&](const char* pNazev) {
        const TXmlElement e = THlaseni::p_ChildElement(s3, QString::fromLatin1(pNazev));
        // The path must agree with the start of those in DS_SeznamyZarizeni, for example
        // sekce3/katalogOdpadu. A missing list still yields an object, so the fills below attach
        // an empty table.
        return e ? m_vazba.Seznamy(e, QStringLiteral("sekce3/") + QLatin1String(pNazev)) : TSeznamyHlaseni(e);
    };
    // Each fill is told of the other dataset, so that a table held by both is not freed while
    // still in use.
    DS_NaplnKatalogOdpadu(seznam("katalogOdpadu"), FSetZarizeniOdpady, FSetZarizeniNakladani);
    DS_NaplnKodyNakladani(seznam("kodyZpusobuNakladani"), FSetZarizeniNakladani, FSetZarizeniOdpady, 200);
    // Counted after both fills. Rows in either table keep page 4, unlike DS_VyplnZarizeniSekci3,
    // which wants rows in both.
    const bool radky = (FSetZarizeniOdpady && FSetZarizeniOdpady->RecordCount() > 0) ||
                       (FSetZarizeniNakladani && FSetZarizeniNakladani->RecordCount() > 0);
    if (!radky)
        if (report::Page* p = r->page(4)) p->Visible = false;
}
