/*
 * Fills the 2021 statement straight from the XML in two steps, page 1 and then the annexes. The
 * annex step has to come second, because the notification copies the name, the identifier and the
 * year from variables that page 1 has set. Both steps look for the annex set in the same order, so
 * the mark on page 1 belongs to the set whose pages are shown. The section object is loaded
 * separately and serves the fill with nothing but its reporter element.
 */
#include "uHlaseni_OBL_RV_2021.h"

#include "uObalySekce1_2021.h"

#include "DAFastReportTisk.h"
#include "RIdiro.h"
#include "uHlaseni.h"

namespace {

// The pages of the template by their position (the data page is 0).
enum Strana { Page2 = 2, Page2_1 = 3, Page2_3 = 4, Page3 = 5, Page4 = 6, Page5 = 7, Page6 = 8, Page7 = 9, Page8 = 10 };

// Takes a position from Strana, not the number in the page's name: Page8 stands at position 10. A
// position without a page is passed over.
void ukaz(report::Report* r, int page) {
    if (report::Page* p = r->page(page)) p->Visible = true;
}

TXmlElement c(const TXmlElement& e, const char* n) { return e.Child(QString::fromLatin1(n)); }

QString q(const QString& s) { return THlaseni::QuotedStr(s); }

// Expects a value that is already quoted. Raw text goes through q first, while values read back
// from the report or returned quoted by p_VratHodnotuProReport are passed as they are.
void set(report::Report* r, const char* name, const QString& quoted) {
    r->setVariable(QString::fromLatin1(name), quoted);
}

QString text(const TXmlElement& n, const QString& name) {
    return THlaseni::p_VratHodnotuProReport(n, name, false, QString());
}

void vyplnVyplnil(report::Report* r, const TXmlElement& sekce1) {
    DS_VyplnHlaseniVyplnil2021(r, c(sekce1, "hlaseniVyplnil"));
    set(r, "p1_RegistracniCisloDleSeznamuOsob", q(c(sekce1, "identifikacniCisloDleSeznamuOsob").Text()));
}

// The mark of the annex set on page 1.
void vyplnVyberPriloh(report::Report* r, const TXmlElement& vyber) {
    // Stays null when no set has content, and page 1 then carries no mark. A combined set without
    // priloha2 gets the same mark as jednocestneObaly.
    const char* memo = nullptr;
    if (c(vyber, "jednocestneObaly").HasChildNodes())
        memo = "p1_OpakovanePouzitelneNesplnujiKriteria";
    else if (const TXmlElement d = c(vyber, "opakovanePouzitelneAJednocestneObaly"); d.HasChildNodes())
        memo = d.FindChild(QStringLiteral("priloha2")) ? "p1_OpakovanePouzitelne"
                                                       : "p1_OpakovanePouzitelneNesplnujiKriteria";
    else if (c(vyber, "opakovanePouzitelneObaly").HasChildNodes())
        memo = "p1_OpakovanePouzitelneKtereNevyhovuji";
    else if (c(vyber, "zjednodusenaEvidence").HasChildNodes())
        memo = "p1_RocniVykazProOsoby";
    else if (c(vyber, "oznameniOSplneniPodminek").HasChildNodes())
        memo = "p1_OznameniOSplneni";
    if (memo) TFastReportTisk::SetMemoVisibility(r, QString::fromLatin1(memo), true);
}

void vyplnList(report::Report* r, const TXmlElement& priloha, TPrilohaRV p, const char* list,
               const QStringList& znacky, QList<bool>* nalez = nullptr) {
    const TObalyRVMrizka& m = DS_MrizkaRV2021();
    // The year is fixed at 2021 for the choice of columns, whatever year the statement names, and
    // amounts are formatted to 4 decimal places.
    const QList<bool> z = DS_VyplnListRV(m, 2021, 4, r, priloha, p, m.List(QString::fromLatin1(list)), znacky);
    if (nalez) *nalez = z;
}

void vyplnPrilohu2(report::Report* r, const TXmlElement& p2) {
    if (!p2.HasChildNodes()) return;
    vyplnList(r, p2, TPrilohaRV::P2, "priloha2", {});
}

// The variable is set on both paths, so a list that is not printed leaves a quoted empty text
// rather than an undefined name.
void vyplnSeznam(report::Report* r, bool povinnost, const TXmlElement& soubor, const char* promenna) {
    const QString jmeno = c(soubor, "fileName").Text();
    if (povinnost && !jmeno.isEmpty()) {
        ukaz(r, Page5);
        set(r, promenna, q(jmeno));
    } else {
        set(r, promenna, q(QString()));
    }
}

// An annex without content returns before the flags are filled; povinnost has its two entries only
// after vyplnList has run. Entry 0 belongs to the suppliers, entry 1 to the customers.
void vyplnPrilohu3(report::Report* r, const TXmlElement& p3) {
    if (!p3.HasChildNodes()) return;
    QList<bool> povinnost;
    vyplnList(r, p3, TPrilohaRV::P3, "priloha3",
              {QStringLiteral("povinnostZajistenaDodavatelem"), QStringLiteral("povinnostPrenesenaNaOdberatele")},
              &povinnost);
    vyplnSeznam(r, povinnost[0], c(p3, "prilohaSeznamDodavatelu"), "Page7_SeznamDodavatelu");
    vyplnSeznam(r, povinnost[1], c(p3, "prilohaSeznamOdberatelu"), "Page7_SeznamOdberatelu");
}

// A note: read plain to see whether there is one, then trimmed and quoted for print.
void vyplnPoznamku(report::Report* r, const TXmlElement& druh, const char* prvek, int strana, const char* promenna) {
    const QString name = QString::fromLatin1(prvek);
    if (text(druh, name).isEmpty()) return;
    ukaz(r, strana);
    set(r, promenna, THlaseni::p_VratHodnotuProReport(druh, name, true, QString()));
}

}  // namespace

bool TSekce1_OBL_RV_2021::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    if (!pXmlSekce1Node) return false;
    FRadneDoplneneHlaseni = c(pXmlSekce1Node, "radneDoplneneHlaseni");
    // When this strict read raises, the field above has already changed, while the reporter, the
    // person who filled the statement in and the number below keep their former values.
    FRok = std::uint32_t(c(pXmlSekce1Node, "rok").IntValue());
    FOhlasovatel = c(pXmlSekce1Node, "ohlasovatel");
    FHlaseniVyplnil = c(pXmlSekce1Node, "hlaseniVyplnil");
    FIdentifikacniCisloDleSeznamuOsob = c(pXmlSekce1Node, "identifikacniCisloDleSeznamuOsob").Text();
    return true;
}

// Reads the year from the XML again, not from the loaded section object, so an invalid year raises
// here too.
void DS_VyplnOblRv2021Sekci1(const TXmlElement& pKoren, report::Report* pReport) {
    report::Report* r = pReport;
    const TXmlElement sekce1 = c(pKoren, "sekce1");
    const TXmlElement rd = c(sekce1, "radneDoplneneHlaseni");
    DS_VyplnRadneDoplnene2021(r, rd);
    set(r, "p1_ZaRok", q(QString::number(c(sekce1, "rok").IntValue())));
    vyplnVyberPriloh(r, c(c(pKoren, "sekce2"), "prilohyVyber"));
    DS_VyplnOhlasovatele2021(r, c(sekce1, "ohlasovatel"));
    vyplnVyplnil(r, sekce1);
}

void DS_VyplnOblRv2021Prilohy(const TXmlElement& pKoren, const TXmlElement& pOhlasovatel, report::Report* pReport) {
    report::Report* r = pReport;
    // The first set with child nodes wins and the later ones are not looked at, even when they
    // have content.
    const TXmlElement vyber = c(c(pKoren, "sekce2"), "prilohyVyber");
    if (const TXmlElement d = c(vyber, "jednocestneObaly"); d.HasChildNodes()) {
        ukaz(r, Page3);
        ukaz(r, Page4);
        vyplnPrilohu3(r, c(d, "priloha3"));
        vyplnPoznamku(r, d, "poznamkaP3", Page8, "Page8_Poznamka");
    } else if (const TXmlElement d = c(vyber, "opakovanePouzitelneAJednocestneObaly"); d.HasChildNodes()) {
        // In the combined set the two annexes are tested separately. With priloha2 filled and
        // priloha3 empty, Page2 and Page2_1 are shown but Page3 and Page4 are not.
        if (const TXmlElement p2 = c(d, "priloha2"); p2.HasChildNodes()) {
            ukaz(r, Page2);
            ukaz(r, Page2_1);
            vyplnPrilohu2(r, p2);
        }
        // The note of annex 2 has a page and a variable of its own, so it can print beside the
        // note of annex 3 in the same statement.
        vyplnPoznamku(r, d, "poznamkaP2", Page2_3, "Page2_Poznamka");
        if (const TXmlElement p3 = c(d, "priloha3"); p3.HasChildNodes()) {
            ukaz(r, Page3);
            ukaz(r, Page4);
            vyplnPrilohu3(r, p3);
        }
        vyplnPoznamku(r, d, "poznamkaP3", Page8, "Page8_Poznamka");
    } else if (const TXmlElement d = c(vyber, "opakovanePouzitelneObaly"); d.HasChildNodes()) {
        // Both pages are shown here even when priloha2 is empty, because the set itself has
        // content.
        ukaz(r, Page2);
        ukaz(r, Page2_1);
        vyplnPoznamku(r, d, "poznamkaP2", Page2_3, "Page2_Poznamka");
        vyplnPrilohu2(r, c(d, "priloha2"));
    } else if (const TXmlElement d = c(vyber, "zjednodusenaEvidence"); d.HasChildNodes()) {
        ukaz(r, Page6);
        vyplnList(r, c(d, "priloha4"), TPrilohaRV::P4, "priloha4", {});
        vyplnPoznamku(r, d, "poznamkaP4", Page8, "Page8_Poznamka");
    } else if (const TXmlElement d = c(vyber, "oznameniOSplneniPodminek"); d.HasChildNodes()) {
        ukaz(r, Page7);
        set(r, "p7_Osoba", r->variableValue(QStringLiteral("p1_Nazev")));
        // The label is "IČO" when the reporter is a pravnickaOsoba or a fyzickaOsobaPodnikajici
        // with content, and "ISPOP ID" otherwise.
        const TXmlElement sv = c(pOhlasovatel, "spolecnostVyber");
        const bool ico = c(sv, "pravnickaOsoba").HasChildNodes() || c(sv, "fyzickaOsobaPodnikajici").HasChildNodes();
        set(r, "p7_IdentifikatorTyp", q(ico ? QStringLiteral("IČO") : QStringLiteral("ISPOP ID")));
        set(r, "p7_IdentifikatorHodnota", r->variableValue(QStringLiteral("p1_ICO")));
        set(r, "p7_Rok", r->variableValue(QStringLiteral("p1_ZaRok")));
        const bool ano = c(c(d, "priloha5"), "uvedeniVSeznamuOsob").BoolValue();
        // Makes one of the two check boxes visible and does not touch the other.
        if (report::Object* o = r->findObject(ano ? QStringLiteral("chkBoxAno") : QStringLiteral("chkBoxNe")))
            o->Visible = true;
    } else {
        RIdiro::DA_BoxWarn(QStringLiteral("Nelze určit typ přílohy hlášení !"), false);
    }
}
