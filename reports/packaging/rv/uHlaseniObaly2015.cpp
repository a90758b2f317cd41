/*
 * Fills the report of the 2015 packaging statement in two stages. The import copies section 1 into
 * the records of the section object, and the fill later prints page 1 from those records, so the
 * import has to come first. Section 2 has no records: the fill walks the XML itself, takes the
 * first annex set that has content, shows its pages and hands its lists to the shared grid filler.
 * The variables are cleared at the start of the fill, and the note is printed last, from the set
 * chosen on the way.
 */
#include "uHlaseniObaly2015.h"

#include "RIdiro.h"
#include "uHlaseniEdice.h"
#include "uObalyRV.h"

namespace {

// The grid filler drops the columns that do not hold for this year; the year written in the
// statement plays no part in that choice.
constexpr int kRok = 2015;

QString text(const TXmlElement& n, const QString& name) {
    return THlaseni::p_VratHodnotuProReport(n, name, false, QString());
}

TXmlElement c(const TXmlElement& e, const char* n) { return e.Child(QString::fromLatin1(n)); }

void ukaz(report::Report* r, int page) {
    if (report::Page* p = r->page(page)) p->Visible = true;
}

// The flags put into nalez stand in the order of znacky, one for each name. JakNapsano takes the
// place of a number of decimals, so the amounts are not reformatted.
void vyplnList(report::Report* r, const TXmlElement& list, TPrilohaRV p, const char* nazev,
               const QStringList& znacky = {}, QList<bool>* nalez = nullptr) {
    const TObalyRVMrizka& m = DS_MrizkaRV();
    const QList<bool> z =
        DS_VyplnListRV(m, kRok, TObalyRVMrizka::JakNapsano, r, list, p, m.List(QString::fromLatin1(nazev)), znacky);
    if (nalez) *nalez = z;
}

// The variable is set in both cases, to an empty quoted text when there is no obligation or no
// file name. Page 4 is shown by whichever list is printed first, and a second call leaves it
// shown.
void vyplnSeznam(report::Report* r, bool povinnost, const TXmlElement& soubor, const char* promenna) {
    const QString jmeno = c(soubor, "fileName").Text();
    const bool tisk = povinnost && !text(soubor, QStringLiteral("fileName")).isEmpty();
    if (tisk) ukaz(r, 4);
    r->setVariable(QString::fromLatin1(promenna), THlaseni::QuotedStr(tisk ? jmeno : QString()));
}

void vyplnPrilohu3(report::Report* r, const TXmlElement& list1, const TXmlElement& list2) {
    QList<bool> povinnost;
    vyplnList(r, list1, TPrilohaRV::P3, "priloha3list1",
              {QStringLiteral("povinnostZajistenaDodavatelem"), QStringLiteral("povinnostPrenesenaNaOdberatele")},
              &povinnost);
    // Index 0 is the supplier mark and index 1 the customer mark, as in the list of names above.
    // Reordering those names would swap the two attached lists.
    vyplnSeznam(r, povinnost[0], c(list1, "prilohaSeznamDodavatelu"), "Page7_SeznamDodavatelu");
    vyplnSeznam(r, povinnost[1], c(list1, "prilohaSeznamOdberatelu"), "Page7_SeznamOdberatelu");
    vyplnList(r, list2, TPrilohaRV::P3, "priloha3list2");
}

}  // namespace

bool TSekce1Obaly::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    const bool ok = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    FZaSpravnostOdpovida = THlaseni::p_NormalizovatRetezec(text(pXmlSekce1Node, QStringLiteral("zaSpravnostOdpovida")));
    FRegistracniCisloDleSeznamuOsob = text(pXmlSekce1Node, QStringLiteral("identifikacniCisloDleSeznamuOsob"));
    return ok;
}

// The section object has to be of this type, because the import and the fill both reach it through
// GetSekce1Obaly.
THlaseniObaly2015::THlaseniObaly2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    FSekce1 = std::make_unique<TSekce1Obaly>();
}

TSekce1Obaly* THlaseniObaly2015::GetSekce1Obaly() const {
    return DS_SekceTypu<TSekce1Obaly>(GetSekce1());
}

bool THlaseniObaly2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    if (pXmlSouborCesta.isEmpty()) return false;
    return THlaseni2015::p_LoadXmlObject(pXmlSouborCesta);
}

// A failure of the inherited import returns without the warning of this method. The warning covers
// a section object that is not there and a section that did not load.
bool THlaseniObaly2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    TSekce1Obaly* s = GetSekce1Obaly();
    if (s && s->p_LoadSekce1(FXmlObjekt.Child(QStringLiteral("sekce1")))) return true;
    RIdiro::DA_BoxWarn(QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"), false);
    return false;
}

void THlaseniObaly2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || !FXmlObjekt) return;
    report::Report* r = pReport;
    const TSekce1Obaly* s = GetSekce1Obaly();
    r->variables().clear();
    // Some variables are left undefined on purpose and print empty through this setting. An
    // address outside the Czech Republic, for example, sets neither p1_Psc nor p1_IcZuj.
    r->UnknownNamesEmpty = true;
    const auto setQ = [r](const char* n, const QString& v) { r->setVariable(QString::fromLatin1(n), QuotedStr(v)); };

    const TOhlasovatel2015& o = s->Ohlasovatel();
    setQ("p1_Rok", QString::number(s->Rok()));
    setQ("p1_Osoba", !o.Nazev.isEmpty() ? o.Nazev : o.Jmeno + QLatin1Char(' ') + o.Prijmeni);
    setQ("p1_Ico", p_NormalizujIco(o.Ico));
    if (o.AdresaJeTypCR) {
        setQ("p1_Ulice", o.AdresaCR.Ulice + QStringLiteral(", ") + o.AdresaCR.CisloPopisne);
        setQ("p1_Obec", o.AdresaCR.ZujNazev);
        setQ("p1_Psc", o.AdresaCR.Psc);
        setQ("p1_IcZuj", o.AdresaCR.IczujKod);
    } else {
        setQ("p1_Ulice", o.AdresaNonCr.Adresa1);
        setQ("p1_Obec", o.AdresaNonCr.Adresa2);
    }
    const TZpracovatel2015& z = s->Zpracovatel();
    setQ("p1_Vyplnil", z.Jmeno + QLatin1Char(' ') + z.Prijmeni);
    setQ("p1_Telefon", z.Kontakt.TelCislo);
    setQ("p1_Fax", z.Kontakt.FaxCislo);
    setQ("p1_Email", z.Kontakt.Email);
    setQ("p1_RegistracniCislo", s->RegistracniCisloDleSeznamuOsob());
    // A date that section 1 did not read prints empty.
    const bool datum = z.DatumVyplneni.isValid() && z.DatumVyplneni.date() > QDate(1899, 12, 30);
    // The date has to be later than 30 December 1899; that day itself counts as no date.
    setQ("p1_DatumVyhotoveni", datum ? p_NormalizujDatum(z.DatumVyplneni, true) : QString());
    setQ("p1_ZaSpravnostOdpovida", s->ZaSpravnostOdpovida());

    const TXmlElement vyber = c(c(FXmlObjekt, "sekce2"), "prilohyVyber");
    TXmlElement druh;
    // Stays null for the notification and for an unknown set, and the note at the end is then
    // skipped.
    const char* pismeno = nullptr;
    if (const TXmlElement d = c(vyber, "jednocestneObaly"); d.HasChildNodes()) {
        druh = d;
        pismeno = "P3";
        ukaz(r, 3);
        ukaz(r, 5);
        vyplnPrilohu3(r, c(d, "priloha3list1"), c(d, "priloha3list2"));
    } else if (const TXmlElement d = c(vyber, "opakovanePouzitelneAJednocestneObaly"); d.HasChildNodes()) {
        druh = d;
        pismeno = "P3";
        ukaz(r, 2);
        ukaz(r, 3);
        ukaz(r, 5);
        vyplnList(r, c(d, "priloha2"), TPrilohaRV::P2, "priloha2");
        vyplnPrilohu3(r, c(d, "priloha3list1"), c(d, "priloha3list2"));
    } else if (const TXmlElement d = c(vyber, "opakovanePouzitelneObaly"); d.HasChildNodes()) {
        druh = d;
        pismeno = "P2";
        ukaz(r, 2);
        vyplnList(r, c(d, "priloha2"), TPrilohaRV::P2, "priloha2");
    } else if (const TXmlElement d = c(vyber, "zjednodusenaEvidence"); d.HasChildNodes()) {
        druh = d;
        pismeno = "P4";
        ukaz(r, 6);
        vyplnList(r, c(d, "priloha4"), TPrilohaRV::P4, "priloha4");
    } else if (const TXmlElement d = c(vyber, "oznameniOSplneniPodminek"); d.HasChildNodes()) {
        ukaz(r, 7);
        // Type and value follow the same test, so an empty number prints the label "ISPOP ID"
        // together with IdISPOP.
        const bool ico = !o.Ico.isEmpty();
        setQ("p6_IdentifikatorTyp", ico ? QStringLiteral("IČO") : QStringLiteral("ISPOP ID"));
        setQ("p6_IdentifikatorHodnota", ico ? p_NormalizujIco(o.Ico) : o.IdISPOP);
        const bool ano = c(c(d, "priloha5"), "uvedeniVSeznamuOsob").BoolValue();
        if (report::Object* x = r->findObject(ano ? QStringLiteral("chkBoxAno") : QStringLiteral("chkBoxNe")))
            x->Visible = true;
    } else {
        RIdiro::DA_BoxWarn(QStringLiteral("Nelze určit typ přílohy hlášení !"), false);
    }
    if (pismeno) {
        // The letter completes the element name: "P3" gives poznamkaP3, looked up in the chosen
        // set.
        const QString name = QStringLiteral("poznamka") + QString::fromLatin1(pismeno);
        if (!text(druh, name).isEmpty()) {
            ukaz(r, 8);
            // The value comes back already quoted, so it goes to setVariable directly; setQ would
            // quote it a second time.
            r->setVariable(QStringLiteral("Page8_Poznamka"), p_VratHodnotuProReport(druh, name, true, QString()));
        }
    }
}
