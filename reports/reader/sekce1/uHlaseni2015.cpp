/*
 * Turns the XML of section 1 into plain records and reports whether the section is complete.
 * p_LoadSekce1 checks the report kind and the year, has the two p_Get methods fill local records,
 * and then copies everything into the fields behind the getters. A false result therefore does not
 * mean that the fields are empty. Each of the three methods catches framework exceptions itself,
 * logs them and gives false, so an unreadable reporting subject does not stop the reading of the
 * person who filled the report in.
 */
#include "uHlaseni2015.h"

#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAlog.h"

namespace {

// Shorthand for report values with an empty string as the last argument; p_GetZpracovatelData
// relies on empty results to detect names that are not filled in.
QString text(const TXmlElement& pNode, const char* pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, QString::fromLatin1(pName), false, QString());
}

}  // namespace

THlaseni2015::~THlaseni2015() = default;

// Returning early, for a missing report kind or a bad year, leaves the fields as they were before
// the call. Once both are read, all fields are overwritten, even when one of the two records turns
// out incomplete.
bool TSekce1::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    try {
        const TXmlElement radne =
            THlaseni::p_ChildElement(pXmlSekce1Node, QStringLiteral("radneDoplneneHlaseni"));
        if (!radne) return false;
        bool doplnene = false;
        QString evid;
        // The presence of "doplnene" alone makes the report a supplementary one, and then the
        // number of the original report is mandatory. Without it the report counts as regular and
        // the number stays empty.
        if (const TXmlElement d = THlaseni::p_ChildElement(radne, QStringLiteral("doplnene"))) {
            const TXmlElement c = THlaseni::p_ChildElement(d, QStringLiteral("evidencniCislo"));
            if (!c || !c.Value(evid)) return false;
            doplnene = true;
        }
        const TXmlElement rokNode = THlaseni::p_ChildElement(pXmlSekce1Node, QStringLiteral("rok"));
        if (!rokNode) return false;
        bool ok = false;
        const int rok = rokNode.Text().trimmed().toInt(&ok);
        // Text such as "2015x" or an empty element fails here, while blanks around the number are
        // accepted. The range of the year is not checked.
        if (!ok) return false;

        TOhlasovatel2015 o;
        TZpracovatel2015 z;
        // Both helpers run before their results are combined. Calling them directly inside the &&
        // at the end would skip the second one whenever the first fails, and its data would be
        // lost.
        const bool okO =
            p_GetOhlasovatelData(THlaseni::p_ChildElement(pXmlSekce1Node, QStringLiteral("ohlasovatel")), o);
        const bool okZ = p_GetZpracovatelData(
            THlaseni::p_ChildElement(pXmlSekce1Node, QStringLiteral("hlaseniVyplnil")), z);
        FDoplneneHlaseni = doplnene;
        FEvidCisloRadnehoHlaseni = evid;
        FRok = rok;
        FOhlasovatel = o;
        FZpracovatel = z;
        return okO && okZ;
    } catch (const DAerror::Exception&) {
        // A section the framework cannot read counts as not filled in; anything else
        // (no memory, a fault of the program) is not "no data" and goes to the caller.
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Oddíl 1 hlášení nelze načíst"));
        return false;
    }
}

// Fills the record in place and needs two things for true: a known kind of subject and a filled
// address. When only the address is missing, the result is false but the name and identifiers
// already read stay in pOhlasovatel.
bool TSekce1::p_GetOhlasovatelData(const TXmlElement& pXmlOhlasovatelNode, TOhlasovatel2015& pOhlasovatel) {
    try {
        if (!pXmlOhlasovatelNode) return false;
        const TXmlElement v = pXmlOhlasovatelNode.Child(QStringLiteral("spolecnostVyber"));
        const TXmlElement a =
            pXmlOhlasovatelNode.Child(QStringLiteral("adresa")).Child(QStringLiteral("adresaVyber"));
        bool found = false;
        for (const TXmlElement& c : v.ChildElements()) {
            // An empty choice element does not count as chosen, so the search goes on to the next
            // one. The first filled element with a known name ends the loop; unknown names are
            // skipped.
            if (!c.HasChildNodes()) continue;
            const QString n = c.NodeName();
            if (TXmlElement::SameName(n, QStringLiteral("pravnickaOsoba"))) {
                pOhlasovatel.Nazev = text(c, "nazev");
                pOhlasovatel.Ico = text(c, "ic");
            } else if (TXmlElement::SameName(n, QStringLiteral("fyzickaOsobaPodnikajici"))) {
                pOhlasovatel.Nazev = text(c, "nazev");
                pOhlasovatel.Ico = text(c, "ic");
                pOhlasovatel.Jmeno = text(c.Child(QStringLiteral("osoba")), "jmeno");
                pOhlasovatel.Prijmeni = text(c.Child(QStringLiteral("osoba")), "prijmeni");
            } else if (TXmlElement::SameName(n, QStringLiteral("zahranicniOsoba"))) {
                pOhlasovatel.Nazev = text(c, "nazev");
                // This kind of subject and the one without an IČ put their identification number
                // into IdISPOP and leave Ico alone, so a reader of the record has to look at both.
                pOhlasovatel.IdISPOP = text(c, "identifikacniCislo");
                pOhlasovatel.NazevZeme = text(c, "nazevZeme");
                pOhlasovatel.KodZeme = text(c, "kodZeme");
            } else if (TXmlElement::SameName(n, QStringLiteral("pravnickaOsobaBezIc"))) {
                pOhlasovatel.Nazev = text(c, "nazev");
                pOhlasovatel.IdISPOP = text(c, "identifikacniCislo");
            } else {
                continue;
            }
            found = true;
            break;
        }
        if (!found) return false;
        // The three address forms are tried in a fixed order and the first filled one decides.
        // This one only confirms that an address exists: neither address record nor AdresaJeTypCR
        // is changed.
        if (a.Child(QStringLiteral("adresaIszr")).HasChildNodes()) return true;
        const TXmlElement non = a.Child(QStringLiteral("adresaNonIszr"));
        if (non.HasChildNodes() && non.Child(QStringLiteral("adresaCr")).HasChildNodes()) {
            const TXmlElement cr = non.Child(QStringLiteral("adresaCr"));
            // The flag tells readers which of the two address records holds the data, so it has to
            // be set together with the record.
            pOhlasovatel.AdresaJeTypCR = true;
            TAdresaCR2015& r = pOhlasovatel.AdresaCR;
            r.ZujKod = text(cr, "zujKod");
            r.IczujKod = text(cr, "iczujKod");
            r.Psc = text(cr, "psc");
            r.ZujNazev = text(cr, "zujNazev");
            r.IczujNazev = text(cr, "iczujNazev");
            r.KrajNazev = text(cr, "krajNazev");
            r.OkresNazev = text(cr, "okresNazev");
            r.Ulice = text(cr, "ulice");
            r.CisloOrientacni = text(cr, "cisloOrientacni");
            r.CisloPopisne = text(cr, "cisloPopisne");
            return true;
        }
        if (non.HasChildNodes() && non.Child(QStringLiteral("addressNonCr")).HasChildNodes()) {
            const TXmlElement z = non.Child(QStringLiteral("addressNonCr"));
            pOhlasovatel.AdresaJeTypCR = false;
            TAdresaNonCR2015& r = pOhlasovatel.AdresaNonCr;
            r.KodZeme = text(z, "countryCode");
            r.NazevZeme = text(z, "countryName");
            r.Adresa1 = text(z, "addressLine1");
            r.Adresa2 = text(z, "addressLine2");
            r.Zip = text(z, "zipCode");
            return true;
        }
        // The subject was recognised, but none of the address forms has any content.
        return false;
    } catch (const DAerror::Exception&) {
        // A section the framework cannot read counts as not filled in; anything else
        // (no memory, a fault of the program) is not "no data" and goes to the caller.
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Údaje ohlašovatele nelze načíst"));
        return false;
    }
}

// First name, surname, a valid e-mail and a readable date are required; the phone numbers are
// optional.
bool TSekce1::p_GetZpracovatelData(const TXmlElement& pXmlZpracovatelNode, TZpracovatel2015& pZpracovatel) {
    try {
        if (!pXmlZpracovatelNode) return false;
        const TXmlElement k = pXmlZpracovatelNode.Child(QStringLiteral("kontakt"));
        pZpracovatel.Jmeno = text(pXmlZpracovatelNode, "jmeno");
        pZpracovatel.Prijmeni = text(pXmlZpracovatelNode, "prijmeni");
        pZpracovatel.Kontakt.Email = text(k, "email");
        // Tested before the date and the phones are read, so after a failure here those fields are
        // still unset, while the names and the e-mail are kept.
        if (pZpracovatel.Jmeno.isEmpty() || pZpracovatel.Prijmeni.isEmpty() ||
            !DAinet::DA_IsValidEmail(pZpracovatel.Kontakt.Email))
            return false;
        QDate d;
        if (!DAFormatSettings::TryStrToDate(
                THlaseni::p_PrevratDatum(text(pXmlZpracovatelNode, "datumVyplneni"), false), d))
            return false;
        // The report gives only a day, so the time part is set to midnight.
        pZpracovatel.DatumVyplneni = QDateTime(d, QTime(0, 0));
        // Reads one prefix and number pair. An absent or empty element leaves both strings
        // unchanged and has no influence on the result.
        const auto cislo = [&](const char* pCo, QString& pPredvolba, QString& pCislo) {
            const TXmlElement t = k.Child(QString::fromLatin1(pCo));
            if (!t.HasChildNodes()) return;
            pPredvolba = text(t, "predvolba");
            pCislo = text(t, "cislo");
        };
        cislo("telefon", pZpracovatel.Kontakt.TelPredvolba, pZpracovatel.Kontakt.TelCislo);
        cislo("mobil", pZpracovatel.Kontakt.MobPredvolba, pZpracovatel.Kontakt.MobCislo);
        cislo("fax", pZpracovatel.Kontakt.FaxPredvolba, pZpracovatel.Kontakt.FaxCislo);
        return true;
    } catch (const DAerror::Exception&) {
        // A section the framework cannot read counts as not filled in; anything else
        // (no memory, a fault of the program) is not "no data" and goes to the caller.
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Údaje osoby, která hlášení vyplnila, nelze načíst"));
        return false;
    }
}
