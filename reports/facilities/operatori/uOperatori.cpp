/*
 * Turns the section 1 nodes and the activity dates of an operator report into the variables and
 * labels of its print page. DS_OperatorEdice first settles what the form and year do differently,
 * and DS_VyplnOperatora then passes that descriptor down to the helpers for the reporter's kind
 * and address. The fill clears the variables before it sets any, and an absent optional block is
 * passed over, so its variables stay cleared.
 */
#include "uOperatori.h"

#include "DAFastReportTisk.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "uHlaseni.h"

namespace {

QString q(const QString& s) {
    return THlaseni::QuotedStr(s);
}

// The result goes to set as it is, whereas a value from raw has to pass through q first.
QString text(const TXmlElement& pNode, const char* pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, QString::fromLatin1(pName), true, QString());
}

// Unquoted, so that callers can join several parts and quote the whole once.
QString raw(const TXmlElement& pNode, const char* pName) {
    return pNode.Child(QString::fromLatin1(pName)).Text();
}

bool has(const TXmlElement& pNode, const char* pName) {
    return THlaseni::p_ChildElementExists(pNode, QString::fromLatin1(pName));
}

TXmlElement child(const TXmlElement& pNode, const char* pName) {
    return THlaseni::p_ChildElement(pNode, QString::fromLatin1(pName));
}

QString datum(const TXmlElement& pNode, const char* pName) {
    return THlaseni::p_PrevratDatum(THlaseni::p_VratHodnotuProReport(pNode, QString::fromLatin1(pName), false,
                                                                     QString()),
                                    true);
}

void label(report::Report* r, const char* memo, const QString& t) {
    TFastReportTisk::SetMemoLabel(r, QString::fromLatin1(memo), t);
}

void set(report::Report* r, const char* name, const QString& value) {
    r->setVariable(QString::fromLatin1(name), value);
}

// The reporter's kind: the first kind present decides.
void vyplnDruh(const TOperatorEdice& e, const TXmlElement& ohl, report::Report* r) {
    // Without this element p1_ico, p1_nazev and the labels are left alone.
    if (!has(ohl, "spolecnostVyber")) return;
    const TXmlElement sv = child(ohl, "spolecnostVyber");
    struct Druh {
        const char* element;
        const char* nazevOzd;
        const char* cislo;
        bool sIco;
    };
    // The order is the priority when several kinds are present. The third column names the element
    // the number is read from, and sIco matters only to the transporter form.
    static const Druh druhy[] = {
        {"pravnickaOsoba", "Právnická osoba", "ic", true},
        {"fyzickaOsobaPodnikajici", "Fyzická osoba podnikající", "ic", true},
        {"pravnickaOsobaBezIc", "Právnická osoba bez IČO", "identifikacniCislo", false},
        {"zahranicniOsoba", "Zahraniční osoba", "identifikacniCislo", false},
    };
    for (const Druh& d : druhy) {
        if (!has(sv, d.element)) continue;
        const TXmlElement o = child(sv, d.element);
        // The trader form prints the name of the kind itself; the transporter form knows just two
        // cases, with and without IČO, and relabels its fields to match.
        if (e.Formular == TOperatorFormular::OZD) {
            label(r, "memTypOhlasovatele", QString::fromUtf8(d.nazevOzd));
        } else if (d.sIco) {
            label(r, "memTypOhlasovatele", QStringLiteral("IČO"));
            label(r, "memLabelIco", QStringLiteral("IČO:"));
        } else {
            label(r, "memTypOhlasovatele", QStringLiteral("Zahraniční osoba/Práv. os. bez IČO"));
            label(r, "memLabelIco", QStringLiteral("Identifikační číslo:"));
            // Goes with vyplnAdresu, which on this form puts the country name into p1_iczuj for an
            // address outside the country.
            label(r, "memLabelIcZuj", QStringLiteral("Stát:"));
        }
        set(r, "p1_ico", text(o, d.cislo));
        set(r, "p1_nazev", text(o, "nazev"));
        return;
    }
}

// Walks adresa/adresaVyber/adresaNonIszr and stops at the first level that is missing, leaving the
// address variables cleared. A Czech address wins over a foreign one if both are present.
void vyplnAdresu(const TOperatorEdice& e, const TXmlElement& ohl, report::Report* r) {
    if (!has(ohl, "adresa")) return;
    const TXmlElement a = child(ohl, "adresa");
    if (!has(a, "adresaVyber")) return;
    const TXmlElement av = child(a, "adresaVyber");
    if (!has(av, "adresaNonIszr")) return;
    const TXmlElement n = child(av, "adresaNonIszr");
    if (has(n, "adresaCr")) {
        // iczujKod is read as an integer in every edition, psc only where PscCeleCislo is set. A
        // conversion error here leaves the whole fill, so the variables set after the address are
        // then not reached.
        const TXmlElement cr = child(n, "adresaCr");
        set(r, "p1_ulice", DS_OperatorUlice(cr));
        set(r, "p1_obec", q(raw(cr, "zujNazev")));
        set(r, "p1_psc", q(e.PscCeleCislo ? QString::number(cr.Child(QStringLiteral("psc")).IntValue())
                                          : raw(cr, "psc")));
        set(r, "p1_iczuj", q(QString::number(cr.Child(QStringLiteral("iczujKod")).IntValue())));
    } else if (has(n, "addressNonCr")) {
        // The two free address lines take the places of street and municipality.
        const TXmlElement nc = child(n, "addressNonCr");
        set(r, "p1_ulice", q(raw(nc, "addressLine1")));
        set(r, "p1_obec", q(raw(nc, "addressLine2")));
        set(r, "p1_psc", q(raw(nc, "zipCode")));
        if (e.Formular == TOperatorFormular::OZD) {
            set(r, "p1_stat", q(raw(nc, "countryName")));
            set(r, "p1_statkod", q(raw(nc, "countryCode")));
        } else {
            // The transporter form prints the country in the field of the territorial unit.
            set(r, "p1_iczuj", q(raw(nc, "countryName")));
        }
    }
}

}  // namespace

// THlaseniOperatorEdice calls this in its constructor, so a template made for an unsupported pair
// compiles and throws when the object is created. For OZD, 2021 gives PscCeleCislo true and 2023
// gives false; 2022 has no edition and throws.
TOperatorEdice DS_OperatorEdice(TOperatorFormular pFormular, int pRok) {
    if (pFormular == TOperatorFormular::OZD && (pRok == 2020 || pRok == 2021 || pRok == 2023 || pRok == 2024))
        return {pFormular, pRok, pRok <= 2021};
    if (pFormular == TOperatorFormular::DO && (pRok == 2019 || pRok == 2020)) return {pFormular, pRok, true};
    throw DAerror::Exception(QStringLiteral("Tento typ hlášení za rok %1 nelze zobrazit.").arg(pRok));
}

QString DS_OperatorUlice(const TXmlElement& pAdresaCr) {
    const QString ulice = raw(pAdresaCr, "ulice");
    const QString popisne = raw(pAdresaCr, "cisloPopisne");
    const QString orientacni = raw(pAdresaCr, "cisloOrientacni");
    // The slash is written only between two numbers: popisne 12 and orientacni 3 give "12/3" after
    // the street.
    if (!popisne.isEmpty() && !orientacni.isEmpty())
        return q(ulice + QLatin1Char(' ') + popisne + QLatin1Char('/') + orientacni);
    // At most one of the numbers is non-empty here, so joining them yields whichever exists.
    return q(ulice + QLatin1Char(' ') + popisne + orientacni);
}

// Only informs the user; the p_ImportDat methods that call it return false themselves.
void DS_VarovaniSekce1() {
    RIdiro::DA_BoxWarn(QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
}

void DS_VyplnOperatora(const TOperatorEdice& pEdice, const TXmlElement& pKoren, const TOperatorSekce1& pSekce1,
                       report::Report* pReport) {
    if (!pReport) return;
    report::Report* r = pReport;
    // Has to come first: the blocks below set their variables only when their nodes exist, so
    // values of an earlier fill would otherwise remain.
    THlaseni::p_VymazPromenneReportu(r);
    const TXmlElement sekce1 = pKoren.Child(QStringLiteral("sekce1"));
    set(r, "p1_koduradu", text(sekce1.Child(QStringLiteral("overovatel")), "kod"));

    // The roles are independent of each other, so several can print ANO at once, and an undeclared
    // one stays cleared. Only the trader role also carries a site number.
    if (pEdice.Formular == TOperatorFormular::OZD && pSekce1.IdentifikaceOhlasovatele) {
        const TXmlElement& id = pSekce1.IdentifikaceOhlasovatele;
        if (has(id, "obchodnik")) {
            set(r, "p1_icob", THlaseni::p_VratCisloProvozovny(child(id, "obchodnik"), QStringLiteral("icob"), true));
            set(r, "p1_obchodnik", q(QStringLiteral("ANO")));
        }
        if (has(id, "zprostredkovatel")) set(r, "p1_zprostredkovatel", q(QStringLiteral("ANO")));
        if (has(id, "dopravce")) set(r, "p1_dopravce", q(QStringLiteral("ANO")));
    }

    // The kind and the address are filled separately, so a reporter without one of them still
    // prints the other.
    if (pSekce1.Ohlasovatel) {
        vyplnDruh(pEdice, pSekce1.Ohlasovatel, r);
        vyplnAdresu(pEdice, pSekce1.Ohlasovatel, r);
    }

    if (const TXmlElement& v = pSekce1.HlaseniVyplnil) {
        set(r, "p1_vyplnil", q(raw(v, "jmeno") + QLatin1Char(' ') + raw(v, "prijmeni")));
        set(r, "p1_vyplnildatum", datum(v, "datumVyplneni"));
        if (has(v, "kontakt")) {
            const TXmlElement k = child(v, "kontakt");
            set(r, "p1_vyplnilmail", text(k, "email"));
            if (has(k, "telefon")) {
                // Prefix and number are joined before quoting: 420 and 123456789 print as "420
                // 123456789".
                const TXmlElement t = child(k, "telefon");
                set(r, "p1_vyplniltelefon", q(raw(t, "predvolba") + QLatin1Char(' ') + raw(t, "cislo")));
            }
        }
    }

    const TXmlElement sekce2 = pKoren.Child(QStringLiteral("sekce2"));
    // Only datumVyber is checked; a single missing date reaches datum as the empty result of
    // Child.
    if (has(sekce2, "datumVyber")) {
        const TXmlElement dv = child(sekce2, "datumVyber");
        set(r, "p1_datumzahajeni", datum(dv.Child(QStringLiteral("datumZahajeniProvozu")), "datum"));
        set(r, "p1_datumpreruseni", datum(dv.Child(QStringLiteral("datumPreruseniProvozu")), "datum"));
        set(r, "p1_datumobnoveni", datum(dv.Child(QStringLiteral("datumObnoveniProvozu")), "datum"));
        set(r, "p1_datumukonceni", datum(dv.Child(QStringLiteral("datumUkonceniProvozu")), "datum"));
    }
}
