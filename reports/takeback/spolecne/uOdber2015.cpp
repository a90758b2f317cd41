/*
 * Reads section 1 of a 2015 report into its section object and later prints that object as page-1
 * variables. The object is all the two functions share, so the reading has to come first. Printing
 * starts by emptying the form's variable list, which means a form must set its own variables
 * afterwards.
 */
#include "uOdber2015.h"

#include "RIdiro.h"

bool DS_NactiSekci1_2015(TSekce1* pSekce1, const TXmlElement& pRoot) {
    // A missing section object gives false silently; the warning is kept for a section that was
    // tried and failed.
    if (!pSekce1) return false;
    if (!pSekce1->p_LoadSekce1(pRoot.Child(QStringLiteral("sekce1")))) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
        return false;
    }
    return true;
}

void DS_VyplnSekci1_2015(const TSekce1& pSekce1, report::Report* pReport, const char* pIco, const char* pZuj,
                         TZujOhlasovatele2015 pKod) {
    if (!pReport) return;
    pReport->variables().clear();
    pReport->UnknownNamesEmpty = true;
    // Quoting is done here for every value, so the calls below pass plain text.
    const auto set = [&](const char* pName, const QString& pValue) {
        pReport->setVariable(QString::fromLatin1(pName), THlaseni::QuotedStr(pValue));
    };
    // A reporter's Nazev takes precedence; when it is empty, Jmeno and Prijmeni are printed
    // instead, joined by a space.
    const TOhlasovatel2015& o = pSekce1.Ohlasovatel();
    set("p1_Rok", QString::number(pSekce1.Rok()));
    set("p1_VyrobceNazev", !o.Nazev.isEmpty() ? o.Nazev : o.Jmeno + QLatin1Char(' ') + o.Prijmeni);
    set(pIco, THlaseni::p_NormalizujIco(o.Ico));
    if (o.AdresaJeTypCR) {
        set("p1_VyrobceUlice", o.AdresaCR.Ulice + QStringLiteral(", ") + o.AdresaCR.CisloPopisne);
        set("p1_VyrobceObec", o.AdresaCR.ZujNazev);
        set("p1_VyrobcePsc", o.AdresaCR.Psc);
        set(pZuj, pKod == TZujOhlasovatele2015::Iczuj ? o.AdresaCR.IczujKod : o.AdresaCR.ZujKod);
    } else {
        set("p1_VyrobceUlice", o.AdresaNonCr.Adresa1);
        set("p1_VyrobceObec", o.AdresaNonCr.Adresa2);
    }
    const TZpracovatel2015& z = pSekce1.Zpracovatel();
    set("p1_ZpracovatelVyplnil", z.Jmeno + QLatin1Char(' ') + z.Prijmeni);
    set("p1_ZpracovatelTel", z.Kontakt.TelCislo);
    set("p1_ZpracovatelFax", z.Kontakt.FaxCislo);
    set("p1_ZpracovatelMail", z.Kontakt.Email);
    // A date that section 1 did not read (none, or the zero date) prints empty.
    const bool nulove = !z.DatumVyplneni.isValid() || z.DatumVyplneni.date() == QDate(1899, 12, 30);
    set("p1_DatumVyhotoveni", nulove ? QString() : THlaseni::p_NormalizujDatum(z.DatumVyplneni, true));
}
