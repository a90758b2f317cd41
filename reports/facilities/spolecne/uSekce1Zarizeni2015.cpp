/*
 * Copies the reporter and the person who filled the report in from the section 1 records into the
 * page variables, reading nothing from the document itself, so section 1 must be loaded
 * beforehand.
 */
#include "uSekce1Zarizeni2015.h"

#include <QDate>

#include "DAFormatSettings.h"

void DS_VyplnOhlasovatele2015(const TSekce1& pSekce1, report::Report* pReport) {
    const auto set = [pReport](const char* n, const QString& v) {
        pReport->setVariable(QString::fromLatin1(n), THlaseni::QuotedStr(v));
    };
    const TOhlasovatel2015& o = pSekce1.Ohlasovatel();
    set("p1_ico", o.Ico);
    set("p1_nazev", o.Nazev);
    // For any other address the five variables are not touched and keep what the caller left in
    // them.
    if (o.AdresaJeTypCR) {
        // Numbers 12 and 3 print as "12, 3"; a single one prints without the comma.
        const TAdresaCR2015& a = o.AdresaCR;
        set("p1_ulice", a.Ulice);
        set("p1_cpco", !a.CisloPopisne.isEmpty() && !a.CisloOrientacni.isEmpty()
                           ? a.CisloPopisne + QStringLiteral(", ") + a.CisloOrientacni
                           : a.CisloPopisne + a.CisloOrientacni);
        set("p1_obec", a.ZujNazev);
        set("p1_psc", a.Psc);
        set("p1_iczuj", a.IczujKod);
    }
    const TZpracovatel2015& z = pSekce1.Zpracovatel();
    set("p1_vyplnil", z.Jmeno + QLatin1Char(' ') + z.Prijmeni);
    set("p1_vyplnilmail", z.Kontakt.Email);
    set("p1_vyplniltelefon", z.Kontakt.TelPredvolba + z.Kontakt.TelCislo);
    // A date up to and including 30 December 1899 prints empty; 31 December 1899 is the first one
    // printed.
    const QDate d = z.DatumVyplneni.date();
    set("p1_vyplnildatum", z.DatumVyplneni.isValid() && d > QDate(1899, 12, 30)
                               ? DAFormatSettings::DateToStr(d, DS_ReportFormatSettings())
                               : QString());
}
