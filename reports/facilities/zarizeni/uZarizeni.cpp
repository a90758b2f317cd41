/*
 * Turns the sections of a facility report into report variables, visible pages and boxes, and the
 * rows of two in-memory tables. Sections 3 and 3b share one fill, the same p3_ variables and the
 * same two datasets, so a later call overwrites what an earlier one left there. Two further
 * functions serve the loading: one names the lists that may be left out of the bound head, the
 * other tells whether a head bound that way is enough. The table fills also work on their own, for
 * a caller that fills its variables itself.
 */
#include "uZarizeni.h"

#include "DAFastReportTisk.h"
#include "DAerror.h"
#include "ReportData.h"
#include "uHlaseni.h"

namespace {

QString text(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), false, QString());
}

QString quoted(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), true, QString());
}

bool has(const TXmlElement& n, const char* name) {
    return THlaseni::p_ChildElementExists(n, QString::fromLatin1(name));
}

void set(report::Report* r, const QString& name, const QString& v) {
    r->setVariable(name, v);
}

// A page the template does not have is passed over in silence; viditelnost does the same for
// objects, so a box may be absent from a template.
void ukaz(report::Report* r, int page, bool visible = true) {
    if (report::Page* p = r->page(page)) p->Visible = visible;
}

void viditelnost(report::Report* r, const char* name, bool visible) {
    if (report::Object* o = r->findObject(QString::fromLatin1(name))) o->Visible = visible;
}

QString datum(const TXmlElement& datumVyber, const char* el) {
    return THlaseni::p_PrevratDatum(text(datumVyber.Child(QString::fromLatin1(el)), "datum"), true);
}

void data(const TXmlElement& sekce, const QString& prefix, report::Report* r) {
    const TXmlElement dv = sekce.Child(QStringLiteral("datumVyber"));
    set(r, prefix + QStringLiteral("datumzahajeni"), datum(dv, "datumZahajeniProvozu"));
    set(r, prefix + QStringLiteral("datumpreruseni"), datum(dv, "datumPreruseniProvozu"));
    set(r, prefix + QStringLiteral("datumobnoveni"), datum(dv, "datumObnoveniProvozu"));
    set(r, prefix + QStringLiteral("datumukonceni"), datum(dv, "datumUkonceniProvozu"));
}

// Attaches the table; the data set the link held is freed when the other link does not
// hold it too.
void pripoj(TfrxDBDataset* pSet, report::MemTable* pTabulka, TfrxDBDataset* pJinySet) {
    // The old table must be fetched before SetDataSet replaces the link. Say both datasets hold X:
    // attaching to the first keeps X, as the second still points to it; attaching to the second
    // then frees X, as the first has moved on. Freeing it at the first step would leave the second
    // with a dangling pointer.
    report::DataSource* old = pSet->DataSet();
    pSet->SetDataSet(pTabulka);
    if (old && old != pTabulka && !(pJinySet && pJinySet->DataSet() == old)) delete old;
}

// Sections 3 and 3b write the same four variables and differ only in how the house number is put
// together.
void adresa(const TXmlElement& sekce, bool list3b, report::Report* r) {
    const TXmlElement av = sekce.Child(QStringLiteral("adresaUmisteni")).Child(QStringLiteral("adresaVyber"));
    const QString prazdne = QStringLiteral("''");
    // Both levels must exist. Otherwise all four variables are set blank, which also wipes an
    // address left by an earlier call for the other section.
    if (!has(av, "adresaNonIszr") || !has(THlaseni::p_ChildElement(av, QStringLiteral("adresaNonIszr")), "adresaCr")) {
        for (const char* n : {"p3_provozovnaUlice", "p3_provozovnaObec", "p3_provozovnaPsc", "p3_provozovnaIczuj"})
            set(r, QString::fromLatin1(n), prazdne);
        return;
    }
    const TXmlElement cr =
        THlaseni::p_ChildElement(THlaseni::p_ChildElement(av, QStringLiteral("adresaNonIszr")), QStringLiteral("adresaCr"));
    const QString ulice = text(cr, "ulice");
    const bool maPopisne = has(cr, "cisloPopisne"), maOrientacni = has(cr, "cisloOrientacni");
    const QString popisne = maPopisne ? text(cr, "cisloPopisne") : QString();
    const QString orientacni = maOrientacni ? text(cr, "cisloOrientacni") : QString();
    // Section 3 leaves the joining to SlozCisloPopisne. Section 3b joins here: 12 and 3 give "12,
    // 3", only 3 gives "3", only 12 gives "12".
    QString cislo;
    if (!list3b)
        cislo = THlaseni::SlozCisloPopisne(popisne, orientacni);
    else if (maOrientacni)
        cislo = popisne.isEmpty() ? orientacni : popisne + QStringLiteral(", ") + orientacni;
    else
        cislo = popisne;
    set(r, QStringLiteral("p3_provozovnaUlice"), THlaseni::QuotedStr(ulice + QLatin1Char(' ') + cislo));
    set(r, QStringLiteral("p3_provozovnaObec"), quoted(cr, "zujNazev"));
    set(r, QStringLiteral("p3_provozovnaPsc"), quoted(cr, "psc"));
    set(r, QStringLiteral("p3_provozovnaIczuj"), quoted(cr, "zujKod"));
}

}  // namespace

// Accepts true and false in any case and with blanks around them, or a whole number, where nonzero
// is true: " TRUE " and "2" are true, "0" is false. Callers must be ready for EConvertError on
// anything else, empty text included.
bool DS_StrToBool(const QString& pText) {
    const QString t = pText.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    // A fraction such as "1.5" or a number too large for 64 bits also clears ok and so throws.
    const qlonglong n = t.toLongLong(&ok);
    if (!ok) throw DAerror::EConvertError(QStringLiteral("'%1' není platná logická hodnota.").arg(pText));
    return n != 0;
}

// The report must not be null here, unlike in DS_VyplnZarizeniSekci2.
void DS_VyplnZarizeniSekci1(const TXmlElement& pOverovatel, const TXmlElement& pZarizeni, report::Report* pReport) {
    set(pReport, QStringLiteral("p1_koduradu"), quoted(pOverovatel, "kod"));
    // The order is the priority: the first element present shows its box and ends the search, so
    // at most one box is switched on. The others are not touched and keep the state the template
    // gave them.
    static const std::pair<const char*, const char*> druhy[] = {{"par14Odst1", "chkPar14_1"},
                                                                {"par14Odst2", "chkPar14_2"},
                                                                {"par33bOdst1", "chkPar33_1"},
                                                                {"par14Odst2PUK", "chkPar14_2_kaly"}};
    for (const auto& [element, box] : druhy)
        if (has(pZarizeni, element)) {
            viditelnost(pReport, box, true);
            return;
        }
}

// Page 2 is shown by the call itself, so the caller calls it only for a report that has the
// section.
void DS_VyplnZarizeniSekci2(const TXmlElement& pSekce2, report::Report* pReport) {
    if (!pReport) return;
    ukaz(pReport, 2);
    set(pReport, QStringLiteral("p2_icz"), THlaseni::p_VratCisloProvozovny(pSekce2, QStringLiteral("icz"), true));
    data(pSekce2, QStringLiteral("p2_"), pReport);
}

// Gives four paths, from sekce3/katalogOdpadu/odpadSeq to sekce3b/kodyZpusobuNakladani/kodySeq.
// They must stay in step with the paths built in DS_VyplnZarizeniSekci3 and the row names passed
// to Kazdy, or the rows left out of the head would not be found again.
QStringList DS_SeznamyZarizeni() {
    QStringList out;
    for (const char* sekce : {"sekce3", "sekce3b"})
        out << QStringLiteral("%1/katalogOdpadu/odpadSeq").arg(QLatin1String(sekce))
            << QStringLiteral("%1/kodyZpusobuNakladani/kodySeq").arg(QLatin1String(sekce));
    return out;
}

// The head is enough when each section, and each list within it, occurs at most once, since the
// fills take a single child by name. Two katalogOdpadu in sekce3 give false; a section that is
// absent altogether is no obstacle.
bool DS_HlavaZarizeniStaci(const TXmlElement& pKoren) {
    const auto jmenem = [](const TXmlElement& pRodic, const char* pNazev) {
        int n = 0;
        // A child counts once when its local name or its full node name matches, so a namespace
        // prefix does not hide a repeat.
        for (const TXmlElement& e : pRodic.ChildElements())
            if (TXmlElement::SameName(e.LocalName(), QLatin1String(pNazev)) ||
                TXmlElement::SameName(e.NodeName(), QLatin1String(pNazev)))
                ++n;
        return n;
    };
    for (const char* sekce : {"sekce3", "sekce3b"}) {
        if (jmenem(pKoren, sekce) > 1) return false;
        const TXmlElement s = THlaseni::p_ChildElement(pKoren, QString::fromLatin1(sekce));
        if (s && (jmenem(s, "katalogOdpadu") > 1 || jmenem(s, "kodyZpusobuNakladani") > 1)) return false;
    }
    return true;
}

// The report must not be null, while either dataset may be. An empty pSeznamy is allowed and means
// the lists are read from the bound element itself. The text of jePrvniOhlaseni has to be
// convertible: DS_StrToBool throws out of this call, after the page has been shown and before the
// remaining variables are set.
void DS_VyplnZarizeniSekci3(const TXmlElement& pSekce, bool pList3b, report::Report* pReport,
                            TfrxDBDataset* pSetOdpady, TfrxDBDataset* pSetNakladani,
                            const TSeznamyZarizeni& pSeznamy) {
    report::Report* r = pReport;
    ukaz(r, pList3b ? 4 : 3);
    set(r, QStringLiteral("p3_prvniohlaseni"),
        THlaseni::QuotedStr(DS_StrToBool(text(pSekce, "jePrvniOhlaseni")) ? QStringLiteral("ANO") : QStringLiteral("NE")));
    set(r, QStringLiteral("p3_icz"), THlaseni::p_VratCisloProvozovny(pSekce, QStringLiteral("icz"), true));
    // Section 3b does not write these two variables, so they keep whatever value they had.
    if (!pList3b) {
        const bool ip = has(pSekce, "integrovanePovoleni");
        set(r, QStringLiteral("p3_integrovanepovoleni"), THlaseni::QuotedStr(ip ? QStringLiteral("ANO") : QString()));
        set(r, QStringLiteral("p3_pid"),
            ip ? quoted(THlaseni::p_ChildElement(pSekce, QStringLiteral("integrovanePovoleni")), "pid")
               : QStringLiteral("''"));
    }
    data(pSekce, QStringLiteral("p3_"), r);
    set(r, QStringLiteral("p3_provozovnaNazev"), quoted(pSekce, "nazev"));
    adresa(pSekce, pList3b, r);
    // The formatted coordinates are stored without further quoting; the blanks are written as
    // ready literals to match.
    if (has(pSekce, "souradnice")) {
        const TXmlElement s = THlaseni::p_ChildElement(pSekce, QStringLiteral("souradnice"));
        set(r, QStringLiteral("p3_provozovnaGPSn"), DS_NaformatujGps(s.Child(QStringLiteral("souradniceN"))));
        set(r, QStringLiteral("p3_provozovnaGPSe"), DS_NaformatujGps(s.Child(QStringLiteral("souradniceE"))));
    } else {
        set(r, QStringLiteral("p3_provozovnaGPSn"), QStringLiteral("''"));
        set(r, QStringLiteral("p3_provozovnaGPSe"), QStringLiteral("''"));
    }
    // Mobility, technology and capacity belong to section 3 only. Section 3b has two boxes
    // instead, and each is set both ways by the presence of its element, so the template's own
    // state does not matter.
    if (!pList3b) {
        set(r, QStringLiteral("p3_provozovnaMobilni"),
            THlaseni::QuotedStr(text(pSekce, "mobilniZarizeni") == QLatin1String("1") ? QStringLiteral("ANO")
                                                                                     : QStringLiteral("NE")));
        const TXmlElement t = pSekce.Child(QStringLiteral("technologie"));
        set(r, QStringLiteral("p3_technologieNazev"), quoted(t, "nazev"));
        set(r, QStringLiteral("p3_technologieVyrobce"), quoted(t, "vyrobce"));
        set(r, QStringLiteral("p3_technologiePopis"), quoted(t, "popis"));
        const TXmlElement k = pSekce.Child(QStringLiteral("kapacita"));
        set(r, QStringLiteral("p3_kapacita1"), quoted(k, "rocniProjektovanaKapacita"));
        set(r, QStringLiteral("p3_kapacita2"), quoted(k, "rocniProjektovanaZpracovatelskaKapacita"));
        set(r, QStringLiteral("p3_kapacita3"), quoted(k, "projektovanaDenniZpracovatelskaKapacita"));
        set(r, QStringLiteral("p3_kapacita4"), quoted(k, "maximalniOkamzitaKapacita"));
    } else {
        const TXmlElement k = pSekce.Child(QStringLiteral("pouzivaniUpravenychKalu"));
        viditelnost(r, "chkKalyBezUlozeni", has(k, "bezJejichDocasnehoUlozeni"));
        viditelnost(r, "chkKalySUlozenim", has(k, "sJejichDocasnymUlozenim"));
    }
    const auto seznam = [&](const char* pNazev) {
        // A missing list becomes an empty element, which skips the callback and still reaches the
        // fills, so that they replace the old tables.
        const TXmlElement e = has(pSekce, pNazev) ? THlaseni::p_ChildElement(pSekce, QString::fromLatin1(pNazev))
                                                  : TXmlElement();
        const QString cesta = QLatin1String(pList3b ? "sekce3b/" : "sekce3/") + QLatin1String(pNazev);
        return pSeznamy && e ? pSeznamy(e, cesta) : TSeznamyHlaseni(e);
    };
    DS_NaplnKatalogOdpadu(seznam("katalogOdpadu"), pSetOdpady, pSetNakladani);
    DS_NaplnKodyNakladani(seznam("kodyZpusobuNakladani"), pSetNakladani, pSetOdpady);
    // Must follow both fills, as it counts their rows. Three wastes and no codes hide page 5, and
    // so does a missing dataset. After calls for both sections the last one decides.
    const bool tabulky = pSetOdpady && pSetNakladani && pSetOdpady->RecordCount() > 0 &&
                         pSetNakladani->RecordCount() > 0;
    ukaz(r, 5, tabulky);
}

void DS_NaplnKatalogOdpadu(const TSeznamyHlaseni& pKatalog, TfrxDBDataset* pSet, TfrxDBDataset* pJinySet) {
    // Tested before the table is created, since without a dataset nothing would take it over.
    if (!pSet) return;
    auto* t = new report::MemTable();
    t->addField(QStringLiteral("KATALOG_CISLO"), 6);
    t->addField(QStringLiteral("KATEGORIE"), 5);
    t->addField(QStringLiteral("NAZEV"), 200);
    // The table is attached before any row is known, so an empty catalogue leaves a table with
    // columns and no rows instead of the rows of an earlier fill. From here the dataset's link
    // holds it, and the next pripoj frees it.
    pripoj(pSet, t, pJinySet);
    if (pKatalog.Prazdna()) return;
    // Every child of the catalogue, the walked ones by their name.
    pKatalog.Kazdy(QStringLiteral("odpadSeq"), [](const TXmlElement&) { return true; }, [&](const TXmlElement& e) {
        const TXmlElement k = e.Child(QStringLiteral("katalogoveCisloOdpadu"));
        // The values follow the order of the addField calls. Underscores in the category become
        // slashes, so O_N prints as O/N.
        t->appendRow({text(k, "kod"), text(e, "kategorieOdpaduVyberVycet").replace(QLatin1Char('_'), QLatin1Char('/')),
                      text(k, "nazev")});
        return true;
    });
}

// Works as DS_NaplnKatalogOdpadu does, with the roles of the two datasets swapped. The width of
// the name column is left to the caller; the 2015 report asks for 200.
void DS_NaplnKodyNakladani(const TSeznamyHlaseni& pKody, TfrxDBDataset* pSet, TfrxDBDataset* pJinySet,
                           int pDelkaNazvu) {
    if (!pSet) return;
    auto* t = new report::MemTable();
    t->addField(QStringLiteral("KOD"), 4);
    t->addField(QStringLiteral("NAZEV"), pDelkaNazvu);
    pripoj(pSet, t, pJinySet);
    if (pKody.Prazdna()) return;
    // The filter accepts every element, so no row is dropped for its content; a code without a
    // name still makes a row and counts towards showing the page of the tables.
    pKody.Kazdy(QStringLiteral("kodySeq"), [](const TXmlElement&) { return true; }, [&](const TXmlElement& e) {
        t->appendRow({text(e, "kod"), text(e, "nazev")});
        return true;
    });
}
