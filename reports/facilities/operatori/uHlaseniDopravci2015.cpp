#include "uHlaseniDopravci2015.h"

#include "DAFormatSettings.h"
#include "uOperatori.h"

THlaseniDopravci2015::THlaseniDopravci2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    FSekce1 = std::make_unique<TSekce1>();
}

bool THlaseniDopravci2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    if (pXmlSouborCesta.isEmpty()) return false;
    return THlaseni2015::p_LoadXmlObject(pXmlSouborCesta);
}

bool THlaseniDopravci2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    if (FSekce1 && FSekce1->p_LoadSekce1(FXmlObjekt.Child(QStringLiteral("sekce1")))) return true;
    DS_VarovaniSekce1();
    return false;
}

void THlaseniDopravci2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || !FXmlObjekt || !FSekce1) return;
    report::Report* r = pReport;
    r->variables().clear();
    r->UnknownNamesEmpty = true;
    const auto set = [r](const char* n, const QString& v) { r->setVariable(QString::fromLatin1(n), QuotedStr(v)); };

    set("p1_koduradu",
        p_VratHodnotuProReport(FXmlObjekt.Child(QStringLiteral("sekce1")).Child(QStringLiteral("overovatel")),
                               QStringLiteral("kod"), false, QString())
            .trimmed());
    const TOhlasovatel2015& o = FSekce1->Ohlasovatel();
    set("p1_ico", o.Ico);
    set("p1_nazev", o.Nazev);
    if (o.AdresaJeTypCR) {
        const TAdresaCR2015& a = o.AdresaCR;
        set("p1_ulice", a.Ulice);
        set("p1_cpco", !a.CisloPopisne.isEmpty() && !a.CisloOrientacni.isEmpty()
                           ? a.CisloPopisne + QStringLiteral(", ") + a.CisloOrientacni
                           : a.CisloPopisne + a.CisloOrientacni);
        set("p1_obec", a.ZujNazev);
        set("p1_psc", a.Psc);
        set("p1_iczuj", a.IczujKod);
    }
    const TZpracovatel2015& z = FSekce1->Zpracovatel();
    set("p1_vyplnil", z.Jmeno + QLatin1Char(' ') + z.Prijmeni);
    set("p1_vyplnilmail", z.Kontakt.Email);
    set("p1_vyplniltelefon", z.Kontakt.TelPredvolba + z.Kontakt.TelCislo);
    // A date that section 1 did not read prints empty.
    const QDate d = z.DatumVyplneni.date();
    set("p1_vyplnildatum", z.DatumVyplneni.isValid() && d > QDate(1899, 12, 30)
                               ? DAFormatSettings::DateToStr(d, DS_ReportFormatSettings())
                               : QString());

    const TXmlElement dv = FXmlObjekt.Child(QStringLiteral("sekce2")).Child(QStringLiteral("datumVyber"));
    const auto datum = [&](const char* el) {
        return p_PrevratDatum(
            p_VratHodnotuProReport(dv.Child(QString::fromLatin1(el)), QStringLiteral("datum"), false, QString()),
            true);
    };
    r->setVariable(QStringLiteral("p1_datumzahajeni"), datum("datumZahajeniProvozu"));
    r->setVariable(QStringLiteral("p1_datumpreruseni"), datum("datumPreruseniProvozu"));
    r->setVariable(QStringLiteral("p1_datumobnoveni"), datum("datumObnoveniProvozu"));
    r->setVariable(QStringLiteral("p1_datumukonceni"), datum("datumUkonceniProvozu"));
}
