/*
 * Fills the page 1 variables of a report from three parts of a statement's XML: the regular or
 * supplementary mark, the reporter, and the person who filled it in. The three public functions
 * keep no state between them and can be called in any order. Each walks down by child name and
 * hands over values already quoted, through the small helpers at the top.
 */
#include "uObalySekce1_2021.h"

#include "DAFastReportTisk.h"
#include "uHlaseni.h"

namespace {

TXmlElement c(const TXmlElement& e, const char* n) { return e.Child(QString::fromLatin1(n)); }

QString q(const QString& s) { return THlaseni::QuotedStr(s); }

void set(report::Report* r, const char* name, const QString& quoted) {
    r->setVariable(QString::fromLatin1(name), quoted);
}

// The text goes through an integer and back, so the report gets the parsed number, not the source
// spelling.
QString cislo(const TXmlElement& e) { return q(QString::number(e.IntValue())); }

// A present "doplnene" element is not enough: without a registration number in it the statement
// counts as regular.
bool doplnene(const TXmlElement& pRadneDoplnene) {
    return pRadneDoplnene && !c(c(pRadneDoplnene, "doplnene"), "evidencniCislo").Text().isEmpty();
}

// The reporter's kind: the first filled of the four, with its type text.
struct Druh {
    const char* prvek;
    const char* typ;
    bool ico;
};
// The order matters: when several kinds are filled, the earliest row wins.
const Druh kDruhy[] = {{"pravnickaOsoba", "Právnická osoba", true},
                       {"fyzickaOsobaPodnikajici", "Fyzická podnikající osoba", true},
                       {"zahranicniOsoba", "Zahraniční osoba", false},
                       {"pravnickaOsobaBezIc", "Právnická osoba bez IČ", false}};

void vyplnOhlasovatele(report::Report* r, const TXmlElement& vyber) {
    QString typ, nazev, ico;
    for (const Druh& d : kDruhy) {
        const TXmlElement e = c(vyber, d.prvek);
        // An element that is present but has no children counts as unfilled, and the next kind is
        // tried.
        if (!e.HasChildNodes()) continue;
        typ = QString::fromUtf8(d.typ);
        nazev = c(e, "nazev").Text();
        // For kinds without the number ico stays empty, yet p1_ICO is still set, to a quoted empty
        // text.
        if (d.ico) ico = c(e, "ic").Text();
        break;
    }
    set(r, "p1_TypOhlasovatele", q(typ));
    set(r, "p1_Nazev", q(nazev));
    set(r, "p1_ICO", q(ico));
}

// Takes one address form only: "adresaIszr" first, then "adresaCr", then "addressNonCr".
void vyplnAdresu(report::Report* r, const TXmlElement& adresa) {
    const TXmlElement vyber = c(adresa, "adresaVyber");
    if (const TXmlElement iszr = c(vyber, "adresaIszr"); iszr.HasChildNodes()) {
        const TXmlElement a = c(iszr, "adresaPolozkova");
        set(r, "p1_Ulice", q(c(a, "uliceNazev").Text()));
        set(r, "p1_CisloPopisne", cislo(c(a, "cisloDomovni")));
        set(r, "p1_Obec", q(c(a, "obecNazev").Text()));
        set(r, "p1_PSC", cislo(c(a, "postaKod")));
        set(r, "p1_ICZUJ", cislo(c(a, "adresniMistoKod")));
        return;
    }
    // With no filled form the address variables are not touched here.
    const TXmlElement non = c(vyber, "adresaNonIszr");
    if (!non.HasChildNodes()) return;
    if (const TXmlElement a = c(non, "adresaCr"); a.HasChildNodes()) {
        set(r, "p1_Ulice", q(c(a, "ulice").Text()));
        set(r, "p1_CisloPopisne", q(c(a, "cisloPopisne").Text()));
        set(r, "p1_Obec", q(c(a, "iczujNazev").Text()));
        set(r, "p1_PSC", cislo(c(a, "psc")));
        set(r, "p1_ICZUJ", cislo(c(a, "iczujKod")));
    } else if (const TXmlElement a = c(non, "addressNonCr"); a.HasChildNodes()) {
        set(r, "p1_Ulice", q(c(a, "addressLine1").Text()));
        set(r, "p1_CisloPopisne", q(QStringLiteral(" ")));
        set(r, "p1_Obec", q(c(a, "addressLine2").Text()));
        set(r, "p1_PSC", q(c(a, "zipCode").Text()));
        set(r, "p1_ICZUJ", q(QStringLiteral(" ")));
    }
}

}  // namespace

// Both memos are set on every call, so exactly one of the two marks is shown.
void DS_VyplnRadneDoplnene2021(report::Report* pReport, const TXmlElement& pRadneDoplneneHlaseni) {
    const bool dopl = doplnene(pRadneDoplneneHlaseni);
    TFastReportTisk::SetMemoVisibility(pReport, QStringLiteral("p1_RadneHlaseni"), !dopl);
    TFastReportTisk::SetMemoVisibility(pReport, QStringLiteral("p1_DoplneneHlaseni"), dopl);
    set(pReport, "p1_EvidCisloRadnehoHlaseni",
        q(dopl ? c(c(pRadneDoplneneHlaseni, "doplnene"), "evidencniCislo").Text() : QString()));
}

// The reporter goes first, so a conversion error in the address leaves the type, name and number
// already set.
void DS_VyplnOhlasovatele2021(report::Report* pReport, const TXmlElement& pOhlasovatel) {
    vyplnOhlasovatele(pReport, c(pOhlasovatel, "spolecnostVyber"));
    vyplnAdresu(pReport, c(pOhlasovatel, "adresa"));
}

// The dialling code and number are joined without a separator: "+420" and "123456789" give
// "+420123456789".
void DS_VyplnHlaseniVyplnil2021(report::Report* pReport, const TXmlElement& pHlaseniVyplnil) {
    const TXmlElement& v = pHlaseniVyplnil;
    const TXmlElement kontakt = c(v, "kontakt");
    set(pReport, "p1_JmenoAPrijmeni", q(c(v, "jmeno").Text() + QLatin1Char(' ') + c(v, "prijmeni").Text()));
    set(pReport, "p1_EMail", q(c(kontakt, "email").Text()));
    set(pReport, "p1_Telefon",
        q(c(c(kontakt, "telefon"), "predvolba").Text() + c(c(kontakt, "telefon"), "cislo").Text()));
    set(pReport, "p1_DatumVyhotoveni", THlaseni::p_PrevratDatum(c(v, "datumVyplneni").Text(), true));
}
