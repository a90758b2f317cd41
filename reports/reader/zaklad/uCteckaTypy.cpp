/*
 * Turns report form codes into names and back, and copies the reporter's data out of the report
 * XML into plain string fields. Both code lookups share one name table in which the position is
 * the code. The two record constructors do all their reading at once, and TOhlasovatel builds a
 * TNonIszrAdresa for its address. A DAerror::Exception met while reading is logged and goes no
 * further, so a damaged report can give a partly filled record.
 */
#include "uCteckaTypy.h"

#include "DAerror.h"
#include "DAlog.h"
#include "uHlaseni.h"

namespace {

// The index is the numeric value of TDSMzpKod, since both lookups cast between the two: F_OBL_RV
// at index 1 is TDSMzpKod(1). A new form needs its name at the position of its enum value. A
// missing entry would still compile and leave a null pointer at the end.
const char* const kKodNazvy[kDSMzpKodPocet] = {
    "mkUnknown",
    "F_OBL_RV",
    "F_OBL_AOS",
    "F_ODPRZ_BAT",
    "F_ODPRZ_EL",
    "F_ODPRZ_PNEU",
    "F_ODPRZ_VOZ",
    "F_ODP_PROD",
    "F_ODP_PROD_EL",
    "F_ODP_PROD_AV",
    "F_ODP_ZAR",
    "F_ODP_ZARIZENI",
    "F_ODP_SKL",
    "ODP_24_383_2001",
    "F_ODP_DO",
    "F_ODP_OZD",
    "F_ODP_ZARIZENI_541_2020",
    "DS2012Prod",
    "DS2012ProdAv",
    "DS2012ProdEl",
    "DS2012Skl",
    "DS2012Zar",
    "F_ODP_KOMPOST",
};

// A value of a section-1 child as the reporter records keep it: quoted, empty default.
QString hodnota(const TXmlElement& pNode, const QString& pNazev) {
    return THlaseni::p_VratHodnotuProReport(pNode, pNazev, true, QString());
}

}  // namespace

// The first entry has letters outside ASCII, so QString::fromLatin1, which suits kKodNazvy, would
// garble it when the literal is UTF-8.
const char* const DS_MzpVerzeNazvy[9] = {
    "neznámý",
    "MZP_ODPADY_2008_A",
    "MZP_ODPADY_2009_A_S",
    "MZP_ODPADY_2010_A_S",
    "MZP_ODPADY_2010_B_S",
    "MZP_ODPADY_2011_A_S",
    "DS2012",
    "DS2013",
    "DS2014",
};

// A value outside the table, possible after a cast from an integer, gives a null string.
QString DS_MzpKodNazev(TDSMzpKod pKod) {
    const int i = int(pKod);
    return i >= 0 && i < kDSMzpKodPocet ? QString::fromLatin1(kKodNazvy[i]) : QString();
}

// The match is exact and case-sensitive. On false pKod keeps the caller's value; the text
// "mkUnknown" is itself in the table and so returns true.
bool DS_MzpKodZNazvu(const QString& pNazev, TDSMzpKod& pKod) {
    for (int i = 0; i < kDSMzpKodPocet; ++i)
        if (pNazev == QLatin1String(kKodNazvy[i])) {
            pKod = TDSMzpKod(i);
            return true;
        }
    return false;
}

// Every format other than frmtHtml gets ".pdf".
QString DS_FormatPripona(TDSFormat pFormat) {
    return pFormat == TDSFormat::frmtHtml ? QStringLiteral(".html") : QStringLiteral(".pdf");
}

TNonIszrAdresa::TNonIszrAdresa(const TXmlElement& pOhlasovatelAdresaNode) {
    try {
        const TXmlElement n = pOhlasovatelAdresaNode.Child(QStringLiteral("adresaVyber"))
                                  .Child(QStringLiteral("adresaNonIszr"));
        // The Czech form wins if both are present; with neither, no field is assigned here.
        if (const TXmlElement cr = n.FindChild(QStringLiteral("adresaCr"))) {
            // Set before the reads, so the kind of address survives a read that fails.
            FZahranicniAdresa = false;
            FZujKod = hodnota(cr, QStringLiteral("zujKod"));
            FIczujKod = hodnota(cr, QStringLiteral("iczujKod"));
            FPsc = hodnota(cr, QStringLiteral("psc"));
            FZujNazev = hodnota(cr, QStringLiteral("zujNazev"));
            FIczujNazev = hodnota(cr, QStringLiteral("iczujNazev"));
            FKrajNazev = hodnota(cr, QStringLiteral("krajNazev"));
            FOkresNazev = hodnota(cr, QStringLiteral("okresNazev"));
            FUlice = hodnota(cr, QStringLiteral("ulice"));
            FCisloOrientacni = hodnota(cr, QStringLiteral("cisloOrientacni"));
            FCisloPopisne = hodnota(cr, QStringLiteral("cisloPopisne"));
        } else if (const TXmlElement z = n.FindChild(QStringLiteral("addressNonCr"))) {
            FZahranicniAdresa = true;
            FCountryCode = hodnota(z, QStringLiteral("countryCode"));
            FCountryName = hodnota(z, QStringLiteral("countryName"));
            FAddressLine1 = hodnota(z, QStringLiteral("addressLine1"));
            FAddressLine2 = hodnota(z, QStringLiteral("addressLine2"));
            FZipCode = hodnota(z, QStringLiteral("zipCode"));
        }
    } catch (const DAerror::Exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Údaje ohlašovatele hlášení nelze přečíst celé"));
        // What was read so far stays.
    }
}

TOhlasovatel::TOhlasovatel(const TXmlElement& pOhlasovatelNode, const TXmlElement& pHlaseniVyplnilNode) {
    try {
        if (pOhlasovatelNode) {
            // The address constructor handles its own read errors, so a failure inside it does not
            // stop the reads below. An error from Child here does, and skips the person who filled
            // in the report too, as one try covers both nodes.
            FAdresa = std::make_unique<TNonIszrAdresa>(pOhlasovatelNode.Child(QStringLiteral("adresa")));
            const TXmlElement v = pOhlasovatelNode.Child(QStringLiteral("spolecnostVyber"));
            if (const TXmlElement p = v.FindChild(QStringLiteral("pravnickaOsoba"))) {
                FTypOhlasovatele = TOhlasovatelTyp::otPravnickaOsoba;
                FNazev = hodnota(p, QStringLiteral("nazev"));
                FIco = hodnota(p, QStringLiteral("ic"));
            } else if (const TXmlElement f = v.FindChild(QStringLiteral("fyzickaOsobaPodnikajici"))) {
                FTypOhlasovatele = TOhlasovatelTyp::otFyzickaOsoba;
                FNazev = hodnota(f, QStringLiteral("nazev"));
                FIco = hodnota(f, QStringLiteral("ic"));
                const TXmlElement o = f.Child(QStringLiteral("osoba"));
                FJmeno = hodnota(o, QStringLiteral("jmeno"));
                FPrijmeni = hodnota(o, QStringLiteral("prijmeni"));
            } else if (const TXmlElement z = v.FindChild(QStringLiteral("zahranicniOsoba"))) {
                FTypOhlasovatele = TOhlasovatelTyp::otZahranicniOsoba;
                // A foreign person has no ic read, so the country code fills both fields.
                FIco = FKodZeme = hodnota(z, QStringLiteral("kodZeme"));
                FNazevZeme = hodnota(z, QStringLiteral("nazevZeme"));
                FNazev = hodnota(z, QStringLiteral("nazev"));
                FIdentifikacniCislo = hodnota(z, QStringLiteral("identifikacniCislo"));
            } else if (const TXmlElement b = v.FindChild(QStringLiteral("pravnickaOsobaBezIc"))) {
                FTypOhlasovatele = TOhlasovatelTyp::otPravnickaOsobaBezIc;
                FNazev = hodnota(b, QStringLiteral("nazev"));
                FIdentifikacniCislo = hodnota(b, QStringLiteral("identifikacniCislo"));
                // A fixed value, not read from the node and not passed through hodnota.
                FKodZeme = QStringLiteral("CZ");
            }
        }
        if (pHlaseniVyplnilNode) {
            // Both places are filled in one pass, so a "%2" inside the first name stays as text.
            // Two empty parts give a single space, not an empty string.
            FVyplnil = QStringLiteral("%1 %2").arg(hodnota(pHlaseniVyplnilNode, QStringLiteral("jmeno")),
                                                   hodnota(pHlaseniVyplnilNode, QStringLiteral("prijmeni")));
            if (const TXmlElement k = pHlaseniVyplnilNode.FindChild(QStringLiteral("kontakt"))) {
                const TXmlElement t = k.Child(QStringLiteral("telefon"));
                FTelefon = QStringLiteral("%1 %2").arg(hodnota(t, QStringLiteral("predvolba")),
                                                       hodnota(t, QStringLiteral("cislo")));
                FEmail = hodnota(k, QStringLiteral("email"));
            }
        }
    } catch (const DAerror::Exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Údaje osoby, která hlášení vyplnila, nelze přečíst celé"));
        // What was read so far stays.
    }
}
