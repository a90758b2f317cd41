/*
 * Fills pages 1 to 4 of the printed form from the section elements of the XML. Most values go from
 * an element through THlaseni's formatting into a report variable named after its page, while the
 * identification and the kind of facility are written straight into memo objects. Sections 2 and 3
 * show their page first and then fill it; page 4 is decided last, once both tables have their
 * rows. Optional groups are looked up by exact name, and an absent group leaves its variables as
 * they were.
 */
#include "uZarizeni541.h"

#include "DAFastReportTisk.h"
#include "DAerror.h"
#include "uHlaseni.h"

namespace {

// The bare form, for values that are compared, joined or converted before they reach a variable.
// quoted() differs only in the flag and serves direct assignment.
QString text(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), false, QString());
}

QString quoted(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), true, QString());
}

// A child of exactly this name (letter case included).
TXmlElement dite(const TXmlElement& n, const char* name) {
    const QString jmeno = QString::fromLatin1(name);
    // With a repeated name the first child wins.
    for (const TXmlElement& e : n.ChildElements())
        if (e.NodeName() == jmeno) return e;
    // The empty element tests false, so callers can look up and test within one if.
    return TXmlElement();
}

// The value goes in as it stands; text has to be quoted by the caller.
void set(report::Report* r, const char* name, const QString& v) {
    r->setVariable(QString::fromLatin1(name), v);
}

// Each date sits one level deeper than its name says, for example
// datumVyber/datumZahajeniProvozu/datum.
QString datum(const TXmlElement& datumVyber, const char* el) {
    return THlaseni::p_PrevratDatum(text(datumVyber.Child(QString::fromLatin1(el)), "datum"), true);
}

// A truth value as the flags read it: anything that is none is false.
bool priznak(const TXmlElement& n, const char* name) {
    try {
        // A word such as "ano" is no truth value for DS_StrToBool and ends as false here, while
        // DS_Zarizeni541Opzp lets the same error out.
        return DS_StrToBool(text(n, name));
    } catch (const DAerror::EConvertError&) {
        return false;  // a conversion fallback: no truth value is false
    }
}

// A false flag assigns nothing; it does not write an empty text.
void priznakX(report::Report* r, const char* var, const TXmlElement& n, const char* name, const QString& x) {
    if (priznak(n, name)) set(r, var, THlaseni::QuotedStr(x));
}

// Presence alone counts, so an element without any text also gives ANO. priznakX reads the value
// instead.
void pritomnoX(report::Report* r, const char* var, const TXmlElement& n, const char* name) {
    if (dite(n, name)) set(r, var, THlaseni::QuotedStr(QStringLiteral("ANO")));
}

// Writes in both cases: false empties the memo, so a mark from the template or an earlier fill
// does not stay.
void memoAno(report::Report* r, const char* memo, bool ano) {
    if (report::MemoView* m = TFastReportTisk::MemoByName(r, QString::fromLatin1(memo)))
        m->Text = ano ? QStringLiteral("ANO") : QString();
}

// Pages 2 and 3 name these variables alike except for the prefix: "p2_" gives p2_datumzahajeni,
// "p3_" gives p3_datumzahajeni.
void data4(report::Report* r, const TXmlElement& sekce, const char* prefix) {
    const TXmlElement dv = sekce.Child(QStringLiteral("datumVyber"));
    const QString p = QString::fromLatin1(prefix);
    r->setVariable(p + QStringLiteral("datumzahajeni"), datum(dv, "datumZahajeniProvozu"));
    r->setVariable(p + QStringLiteral("datumpreruseni"), datum(dv, "datumPreruseniProvozu"));
    r->setVariable(p + QStringLiteral("datumobnoveni"), datum(dv, "datumObnoveniProvozu"));
    r->setVariable(p + QStringLiteral("datumukonceni"), datum(dv, "datumUkonceniProvozu"));
}

}  // namespace

TZarizeni541Edice DS_Zarizeni541Edice(int pRok) {
    // The values follow the order of the struct's fields: 2021 gives {2021, true}, 2023 gives
    // {2023, false}.
    return {pRok, pRok == 2021};
}

bool DS_Zarizeni541Opzp(const TZarizeni541Edice& pEdice, const TXmlElement& pSekce1) {
    const TXmlElement e = pSekce1.Child(QStringLiteral("zarizeniPodporeneOpzp"));
    // As a whole number, 1 gives true and both 0 and 2 give false; the text "true" raises the
    // conversion error in this edition.
    if (pEdice.OpzpCeleCislo) return qint16(e.IntValue()) == 1;
    return DS_StrToBool(e.Text());
}

// Needs a report that is not null, which p_VyplnSekci1 tests before the call. Empty elements are
// accepted: that caller passes them when section 1 was not loaded.
void DS_VyplnZarizeni541Sekci1(const TXmlElement& pOverovatel, const TXmlElement& pZarizeni, bool pOpzp,
                               report::Report* pReport) {
    report::Report* r = pReport;
    set(r, "p1_koduradu", THlaseni::QuotedStr(text(pOverovatel, "kod")));
    memoAno(r, "memZarIdent1", bool(dite(pZarizeni, "par21Odst2ZOIP")));
    memoAno(r, "memZarIdent2", bool(dite(pZarizeni, "par64Odst2")));
    // Kept in a variable because it both marks the third identification and carries the code of
    // the kind read below.
    const TXmlElement par21 = dite(pZarizeni, "par21Odst3");
    memoAno(r, "memZarIdent3", bool(par21));
    // The search runs over the objects of the whole report, so the grandparent test limits it to
    // objects two levels below page 1. A memo of the same name elsewhere keeps its visibility.
    if (report::Page* p1 = r->page(1))
        for (report::Object* o : r->allObjects())
            if (o->Name.compare(QStringLiteral("memZarOPZP"), Qt::CaseInsensitive) == 0 && o->parent() &&
                o->parent()->parent() == p1)
                o->Visible = pOpzp;
    // The kind is read only from par21Odst3; without that element the code is empty and all twelve
    // kind memos are cleared.
    const QString kod = par21 ? text(par21, "podidentifikace") : QString();
    // Pairs a code of the file with the memo that shows it. A new kind needs a row here and a memo
    // of that name in the template.
    static const std::pair<const char*, const char*> druhy[] = {
        {"VYROBA_PAPIRU_LEPENKY", "memVyrobaPapiruLepenky"},
        {"VYROBA_SKLA", "memVyrobaSkla"},
        {"VYROBA_KOVU", "memVyrobaKovu"},
        {"BIOPLYNOVA_STANICE", "memBioplynovaStanice"},
        {"UPRAV_KALY_ZEMEDELSKA_PUDA", "memUpravKalyZemedelskaPuda"},
        {"ZASYPAVANI_ZEMINOU_KAMENIM", "memZasypavaniZeminouKamenim"},
        {"VYUZITI_SEDIMENTU", "memVyuzitiSedimentu"},
        {"VYROBA_CHEMICKYCH_LATEK", "memVyrobaChemickychLatek"},
        {"VYROBA_PLASTU_KAUCUKU_VLAKEN", "memVyrobaPlastuKaucukuVlaken"},
        {"ZPRACOVANI_ODP_ELEKTROZARIZENI", "memZpracovaniOdpElektrozarizeni"},
        {"ZPRACOVANI_ODP_PNEUMATIK", "memZpracovaniOdpPneumatik"},
        {"SKLAD_ODPADU", "memSkladOdpadu"},
    };
    // Every row is written, not just the match: VYROBA_SKLA puts ANO into memVyrobaSkla and
    // empties the other eleven. A code outside the table empties all twelve.
    for (const auto& [k, memo] : druhy)
        memoAno(r, memo, !kod.isEmpty() && TXmlElement::SameName(kod, QString::fromLatin1(k)));
}

void DS_VyplnZarizeni541Sekci2(const TXmlElement& pSekce2, report::Report* pReport) {
    if (!pReport) return;
    report::Report* r = pReport;
    // The caller comes here only when sekce2 has children, so otherwise the page keeps the
    // visibility it had.
    if (report::Page* p = r->page(2)) p->Visible = true;
    set(r, "p2_icz", THlaseni::p_VratCisloProvozovny(pSekce2, QStringLiteral("icz"), true));
    set(r, "p2_mobilnizarizeni",
        THlaseni::p_VratBooleanText(pSekce2, QStringLiteral("mobilniZarizeni"), QStringLiteral("ANO"),
                                    QStringLiteral("NE"), true));
    if (const TXmlElement ip = dite(pSekce2, "integrovanePovoleni")) {
        set(r, "p2_integrovanepovoleni", THlaseni::QuotedStr(QStringLiteral("ANO")));
        set(r, "p2_PID", quoted(ip, "pid"));
    }
    data4(r, pSekce2, "p2_");
}

void DS_VyplnZarizeni541Sekci3(const TXmlElement& pSekce3, report::Report* pReport, TfrxDBDataset* pSetOdpady,
                               TfrxDBDataset* pSetNakladani, const TSeznamyZarizeni& pSeznamy) {
    report::Report* r = pReport;
    const TXmlElement& s = pSekce3;
    if (report::Page* p = r->page(3)) p->Visible = true;
    // A text that is no truth value just leaves the mark out, whereas DS_VyplnZarizeniSekci3
    // raises an error for the same element.
    priznakX(r, "p3_prvniohlaseni", s, "jePrvniOhlaseni", QStringLiteral("ANO"));
    set(r, "p3_icz", THlaseni::p_VratCisloProvozovny(s, QStringLiteral("icz"), true));
    if (const TXmlElement ip = dite(s, "integrovanePovoleni")) {
        set(r, "p3_integrovanepovoleni", THlaseni::QuotedStr(QStringLiteral("ANO")));
        set(r, "p3_pid", quoted(ip, "pid"));
    }
    data4(r, s, "p3_");
    priznakX(r, "p3_zmena", s, "ohlaseniZmeny", QStringLiteral("Změna"));
    // Only the adresaNonIszr/adresaCr branch is printed; an address given in another form leaves
    // the address variables unassigned.
    const TXmlElement av = s.Child(QStringLiteral("adresaUmisteni")).Child(QStringLiteral("adresaVyber"));
    if (const TXmlElement n = dite(av, "adresaNonIszr"))
        if (const TXmlElement cr = dite(n, "adresaCr")) {
            // Both numbers are taken bare, because street, space and combined number are quoted
            // once as a whole.
            const QString popisne = dite(cr, "cisloPopisne") ? text(cr, "cisloPopisne") : QString();
            const QString orientacni = dite(cr, "cisloOrientacni") ? text(cr, "cisloOrientacni") : QString();
            set(r, "p3_provozovnaUlice",
                THlaseni::QuotedStr(text(cr, "ulice") + QLatin1Char(' ') +
                                    THlaseni::SlozCisloPopisne(popisne, orientacni)));
            set(r, "p3_provozovnaObec", quoted(cr, "zujNazev"));
            set(r, "p3_provozovnaPsc", quoted(cr, "psc"));
            set(r, "p3_provozovnaIczuj", quoted(cr, "zujKod"));
        }
    set(r, "p3_SOP", quoted(s, "orpSouhlas"));
    if (const TXmlElement g = dite(s, "souradnice")) {
        set(r, "p3_provozovnaGPSn", DS_NaformatujGps(g.Child(QStringLiteral("souradniceN"))));
        set(r, "p3_provozovnaGPSe", DS_NaformatujGps(g.Child(QStringLiteral("souradniceE"))));
    }
    const TXmlElement t = s.Child(QStringLiteral("technologie"));
    priznakX(r, "p3_BAT", t, "bat", QStringLiteral("ANO"));
    set(r, "p3_technologieNazev", quoted(t, "nazev"));
    // The two children are markers without a value to read, tested independently of each other.
    const TXmlElement kaly = s.Child(QStringLiteral("pouzivaniUpravenychKalu"));
    pritomnoX(r, "p3_kalyBezUlozeni", kaly, "bezJejichDocasnehoUlozeni");
    pritomnoX(r, "p3_kalySUlozenim", kaly, "sJejichDocasnymUlozenim");
    set(r, "p3_technologieVyrobce", quoted(t, "vyrobce"));
    set(r, "p3_technologiePopis", quoted(t, "popis"));
    set(r, "p3_cjSouhlasu", quoted(s, "cisloJednaci"));
    if (const TXmlElement su = dite(s, "rozhodnutiStavebnihoUradu")) {
        set(r, "p3_suOznaceni", quoted(su, "oznaceni"));
        set(r, "p3_suCjRozhodnuti", quoted(su, "cisloJednaci"));
        set(r, "p3_suDatumVydani", quoted(su, "datumVydani"));
        set(r, "p3_suDobaPlatnosti", quoted(su, "dobaPlatnosti"));
    }
    if (const TXmlElement z = dite(s, "zaverZjistovacihoRizeni")) {
        set(r, "p3_oznaceniPrislusnehoUradu", quoted(z, "oznaceni"));
        set(r, "p3_CjPrislusnehoUradu", quoted(z, "cisloJednaci"));
        set(r, "p3_puDatumVydani", quoted(z, "datumVydani"));
    }
    // The numbers 1 to 6 are the link to the template, so an element must keep its number even if
    // these lines are reordered.
    if (const TXmlElement k = dite(s, "kapacita")) {
        set(r, "p3_kapacita1", quoted(k, "rocniProjektovanaKapacita"));
        set(r, "p3_kapacita2", quoted(k, "rocniProjektovanaZpracovatelskaKapacita"));
        set(r, "p3_kapacita3", quoted(k, "rocniProjektovanaZpracovatelskaKapacitaPovoleneCinnosti"));
        set(r, "p3_kapacita4", quoted(k, "projektovanaDenniZpracovatelskaKapacita"));
        set(r, "p3_kapacita5", quoted(k, "maximalniOkamzitaKapacita"));
        set(r, "p3_kapacita6", quoted(k, "maximalniOkamzitaKapacitaVcetneVyrobku"));
    }
    // Uses the walked lists only when a provider was given and the element exists; otherwise the
    // lists come from the element itself. The path starts at the root, for example
    // "sekce3/katalogOdpadu".
    const auto seznam = [&](const char* pNazev) {
        const TXmlElement e = THlaseni::p_ChildElement(s, QString::fromLatin1(pNazev));
        return pSeznamy && e ? pSeznamy(e, QStringLiteral("sekce3/") + QLatin1String(pNazev)) : TSeznamyHlaseni(e);
    };
    // Each filler also gets the other link, because a data set is freed once no link holds it. The
    // two links therefore swap places in the second call.
    DS_NaplnKatalogOdpadu(seznam("katalogOdpadu"), pSetOdpady, pSetNakladani);
    DS_NaplnKodyNakladani(seznam("kodyZpusobuNakladani"), pSetNakladani, pSetOdpady);
    // Counted only now, since the row counts are those left by the two fillers above.
    const bool radky = (pSetOdpady && pSetOdpady->RecordCount() > 0) ||
                       (pSetNakladani && pSetNakladani->RecordCount() > 0);
    // An assignment, not just a showing: one row in either table shows page 4, and two empty
    // tables hide it.
    if (report::Page* p = r->page(4)) p->Visible = radky;
}
