/*
 * Reads section 1 of a report from its XML elements and writes it into a print form as report
 * variables, then makes the edition templates of every supported year. A form's p_VyplnSekci1
 * hands its year and section object to one of two fillers, which share the helpers at the top for
 * quoting, addresses, phone numbers and the kind of subject. The section object must be loaded
 * before a filler runs, as a missing one raises an exception. The fillers keep no state:
 * everything goes straight into the report, and a block whose element is absent sets none of its
 * variables.
 */
#include "uHlaseniEdice.h"

#include "DAFastReportTisk.h"
#include "DAerror.h"

namespace {

// The unquoted value, for callers that test it for emptiness or join it with others. Joined texts
// are quoted once at the end, so quotes must not come in with the parts.
QString text(const TXmlElement& pNode, const QString& pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, false, QString());
}

// The value as a quoted literal, ready for setVariable. pMax is handed on as the length argument,
// and 0 is what callers without a limit of their own pass.
QString quotedText(const TXmlElement& pNode, const QString& pName, int pMax = 0) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, true, QString(), pMax, true);
}

// An element that is present but has no children counts as no content, just as a missing one is
// meant to.
bool maObsah(const TXmlElement& pNode, const QString& pName) {
    return pNode.FindChild(pName).HasChildNodes();
}

// Street and numbers: "ulice P/O", "ulice P", "ulice O", or the street alone.
QString ulice(const TXmlElement& pAdresa) {
    // For street Dlouhá with cisloPopisne 12 and cisloOrientacni 3 this gives the literal of
    // "Dlouhá 12/3", with 12 alone "Dlouhá 12", with 3 alone "Dlouhá 3". The parts are read
    // unquoted because QuotedStr wraps the finished text.
    const QString p = text(pAdresa, QStringLiteral("cisloPopisne"));
    const QString o = text(pAdresa, QStringLiteral("cisloOrientacni"));
    const QString u = text(pAdresa, QStringLiteral("ulice"));
    if (!p.isEmpty() && !o.isEmpty())
        return THlaseni::QuotedStr(u + QLatin1Char(' ') + p + QLatin1Char('/') + o);
    if (!p.isEmpty()) return THlaseni::QuotedStr(u + QLatin1Char(' ') + p);
    if (!o.isEmpty()) return THlaseni::QuotedStr(u + QLatin1Char(' ') + o);
    return quotedText(pAdresa, QStringLiteral("ulice"));
}

// pCo names the child of the contact to read, "telefon" or "fax". The blank between prefix and
// number is put in whatever the two parts hold.
QString cislo(const TXmlElement& pKontakt, const QString& pCo) {
    const TXmlElement t = pKontakt.Child(pCo);
    return THlaseni::QuotedStr(text(t, QStringLiteral("predvolba")) + QLatin1Char(' ') +
                               text(t, QStringLiteral("cislo")));
}

// Always throws. The fillers dereference the section right after calling it, so it must never be
// changed to return.
void chybiSekce1() {
    throw DAerror::Exception(QStringLiteral("Sekce 1 hlášení není načtena, nelze ji vyplnit do sestavy."));
}

// The reporting subject: the first of the four kinds with content decides.
enum class Druh { Zadny, Pravnicka, Fyzicka, Zahranicni, BezIc };
// pOsoba is written only when a kind is found; with Zadny it stays as the caller passed it. An
// element without children is passed over, so an empty "pravnickaOsoba" beside a filled
// "zahranicniOsoba" gives Zahranicni. The order of the table settles which one wins if several
// have content.
Druh druh(const TXmlElement& pVyber, TXmlElement& pOsoba) {
    static const std::pair<const char*, Druh> kinds[] = {{"pravnickaOsoba", Druh::Pravnicka},
                                                         {"fyzickaOsobaPodnikajici", Druh::Fyzicka},
                                                         {"zahranicniOsoba", Druh::Zahranicni},
                                                         {"pravnickaOsobaBezIc", Druh::BezIc}};
    for (const auto& [name, d] : kinds) {
        const TXmlElement e = pVyber.FindChild(QString::fromLatin1(name));
        if (e.HasChildNodes()) {
            pOsoba = e;
            return d;
        }
    }
    return Druh::Zadny;
}

}  // namespace

// DS_SekceTypu calls this when its dynamic_cast fails. The header declares it noreturn, so it has
// to end in a throw.
void DS_ChybaTypuSekce1() {
    throw DAerror::Exception(QStringLiteral("Neplatné přetypování objektu sekce 1 hlášení."));
}

QString DS_NaformatujGps(const TXmlElement& pNode) {
    // An empty part becomes 0 so that the text keeps its shape: degrees 50, minutes 5 and no
    // seconds give 50° 5' 0''.
    auto part = [&](const char* n) {
        const QString t = text(pNode, QString::fromLatin1(n));
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    return THlaseni::QuotedStr(
        QStringLiteral("%1° %2' %3''").arg(part("degrees"), part("minutes"), part("seconds")));
}

void DS_VyplnSekci1ODPRZ(int pRok, const TSekce1Zaklad* pSekce1, report::Report* pReport) {
    // The report is tested before the section, so a call without a report does nothing and raises
    // nothing even when the section is missing too.
    if (!pReport) return;
    if (!pSekce1) chybiSekce1();
    report::Report* r = pReport;
    // The printed year is the one read from the file, while pRok is the edition and only chooses
    // between the variants below. The two need not be equal.
    r->setVariable(QStringLiteral("p1_Rok"), THlaseni::QuotedStr(QString::number(pSekce1->Rok())));

    const TXmlElement oh = pSekce1->Ohlasovatel();
    TXmlElement osoba;
    switch (druh(oh.Child(QStringLiteral("spolecnostVyber")), osoba)) {
        case Druh::Pravnicka:
            // Only a legal person's number goes through p_NormalizujIco, which gets the unquoted
            // text; quoting comes after it.
            r->setVariable(QStringLiteral("p1_VyrobceIco"),
                           THlaseni::QuotedStr(THlaseni::p_NormalizujIco(text(osoba, QStringLiteral("ic")))));
            // Editions up to 2017 pass the length 93 for the name. The producer filler does so up
            // to 2018, so the two limits must not be merged.
            r->setVariable(QStringLiteral("p1_VyrobceNazev"),
                           quotedText(osoba, QStringLiteral("nazev"), pRok <= 2017 ? 93 : 0));
            break;
        case Druh::Fyzicka:
            r->setVariable(QStringLiteral("p1_VyrobceIco"), quotedText(osoba, QStringLiteral("ic")));
            r->setVariable(QStringLiteral("p1_VyrobceNazev"), quotedText(osoba, QStringLiteral("nazev")));
            break;
        // Both kinds carry their number in "identifikacniCislo" instead of "ic", and it is shown
        // under the same variable.
        case Druh::Zahranicni:
        case Druh::BezIc:
            r->setVariable(QStringLiteral("p1_VyrobceIco"),
                           quotedText(osoba, QStringLiteral("identifikacniCislo")));
            r->setVariable(QStringLiteral("p1_VyrobceNazev"), quotedText(osoba, QStringLiteral("nazev")));
            break;
        // With no subject filled in, the number and name variables are not set, and the address
        // below is still processed.
        case Druh::Zadny:
            break;
    }

    const TXmlElement n = oh.Child(QStringLiteral("adresa"))
                              .Child(QStringLiteral("adresaVyber"))
                              .Child(QStringLiteral("adresaNonIszr"));
    // The memos for the state and the ZIP code are touched from the 2019 edition on. For earlier
    // editions an "addressNonCr" element is ignored and only a Czech address is printed.
    const bool od2019 = pRok >= 2019;
    const TXmlElement cr = n.FindChild(QStringLiteral("adresaCr"));
    if (cr.HasChildNodes()) {
        if (od2019) {
            // The state and ZIP memos belong to the foreign layout, so a Czech address hides them.
            TFastReportTisk::SetMemoVisibility(r, QStringLiteral("memStatOhlasovatel"), false);
            TFastReportTisk::SetMemoVisibility(r, QStringLiteral("memZipOhlasovatel"), false);
        }
        r->setVariable(QStringLiteral("p1_VyrobceUlice"), ulice(cr));
        r->setVariable(QStringLiteral("p1_VyrobceObec"), quotedText(cr, QStringLiteral("zujNazev")));
        r->setVariable(QStringLiteral("p1_VyrobcePsc"), quotedText(cr, QStringLiteral("psc")));
        r->setVariable(QStringLiteral("p1_VyrobceZuj"), quotedText(cr, QStringLiteral("zujKod")));
    }
    const TXmlElement nonCr = n.FindChild(QStringLiteral("addressNonCr"));
    // This is no else branch: should both addresses have content, the foreign one runs second and
    // overwrites the four address variables and the visibility set above.
    if (od2019 && nonCr.HasChildNodes()) {
        TFastReportTisk::SetMemoVisibility(r, QStringLiteral("memStatOhlasovatel"), true);
        // Memos are numbered from 1, so this hides memZuj1 to memZuj6; the loop below does the
        // same for memPsc1 to memPsc5. Both bounds must match the names in the templates.
        for (int i = 1; i <= 6; ++i)
            TFastReportTisk::SetMemoVisibility(r, QStringLiteral("memZuj%1").arg(i), false);
        TFastReportTisk::SetMemoVisibility(r, QStringLiteral("memZipOhlasovatel"), true);
        for (int i = 1; i <= 5; ++i)
            TFastReportTisk::SetMemoVisibility(r, QStringLiteral("memPsc%1").arg(i), false);
        // The foreign address reuses the Czech variables, so the labels change with the content:
        // p1_VyrobcePsc now holds the ZIP code and p1_VyrobceZuj the name of the state.
        TFastReportTisk::SetMemoLabel(r, QStringLiteral("memPscOhlasovatel"), QStringLiteral("ZIP kód:"));
        TFastReportTisk::SetMemoLabel(r, QStringLiteral("memIcZujOhlasovatel"),
                                      QStringLiteral("Název státu:"));
        r->setVariable(QStringLiteral("p1_VyrobceUlice"), quotedText(nonCr, QStringLiteral("addressLine1")));
        r->setVariable(QStringLiteral("p1_VyrobceObec"), quotedText(nonCr, QStringLiteral("addressLine2")));
        r->setVariable(QStringLiteral("p1_VyrobcePsc"), quotedText(nonCr, QStringLiteral("zipCode")));
        r->setVariable(QStringLiteral("p1_VyrobceZuj"), quotedText(nonCr, QStringLiteral("countryName")));
    }

    // Without the "hlaseniVyplnil" element none of the variables of the person who filled in the
    // report, nor the date, is set.
    if (const TXmlElement h = pSekce1->HlaseniVyplnil()) {
        const TXmlElement k = h.Child(QStringLiteral("kontakt"));
        r->setVariable(QStringLiteral("p1_ZpracovatelVyplnil"),
                       THlaseni::QuotedStr(text(h, QStringLiteral("jmeno")) + QLatin1Char(' ') +
                                           text(h, QStringLiteral("prijmeni"))));
        r->setVariable(QStringLiteral("p1_ZpracovatelTel"), cislo(k, QStringLiteral("telefon")));
        r->setVariable(QStringLiteral("p1_ZpracovatelFax"), cislo(k, QStringLiteral("fax")));
        r->setVariable(QStringLiteral("p1_ZpracovatelMail"), quotedText(k, QStringLiteral("email")));
        // The date is passed on as unquoted text and, unlike the joined name above, is not wrapped
        // in QuotedStr here.
        r->setVariable(QStringLiteral("p1_DatumVyhotoveni"),
                       THlaseni::p_PrevratDatum(text(h, QStringLiteral("datumVyplneni")), true));
    }
}

void DS_VyplnSekci1OdpProd(int pRok, const TSekce1Zaklad* pSekce1, const TSekce1ODPData* pOdp,
                           report::Report* pReport) {
    if (!pReport) return;
    // p_VyplnSekci1 passes one object as both pointers, once as TSekce1Zaklad and once as
    // TSekce1ODPData, so a form without a section arrives here with both null.
    if (!pSekce1 || !pOdp) chybiSekce1();
    report::Report* r = pReport;
    r->setVariable(QStringLiteral("Rok"), QString::number(pSekce1->Rok()));

    const TXmlElement oh = pSekce1->Ohlasovatel();
    TXmlElement osoba;
    switch (druh(oh.Child(QStringLiteral("spolecnostVyber")), osoba)) {
        case Druh::Pravnicka:
            r->setVariable(QStringLiteral("puvIc"),
                           THlaseni::QuotedStr(THlaseni::p_NormalizujIco(text(osoba, QStringLiteral("ic")))));
            // The length 93 applies up to edition 2018, one year longer than in the other filler:
            // for 2018 the name is passed with 93 here and with 0 there.
            r->setVariable(QStringLiteral("puvNazev"),
                           quotedText(osoba, QStringLiteral("nazev"), pRok <= 2018 ? 93 : 0));
            break;
        case Druh::Fyzicka:
            r->setVariable(QStringLiteral("puvIc"), quotedText(osoba, QStringLiteral("ic")));
            r->setVariable(QStringLiteral("puvNazev"), quotedText(osoba, QStringLiteral("nazev")));
            break;
        case Druh::Zahranicni:
            // The 2016 edition leaves puvIc unset for a foreign person but still prints the name.
            // BezIc has no such exception, which is why the two kinds are separate cases here.
            if (pRok != 2016)
                r->setVariable(QStringLiteral("puvIc"),
                               quotedText(osoba, QStringLiteral("identifikacniCislo")));
            r->setVariable(QStringLiteral("puvNazev"), quotedText(osoba, QStringLiteral("nazev")));
            break;
        case Druh::BezIc:
            r->setVariable(QStringLiteral("puvIc"), quotedText(osoba, QStringLiteral("identifikacniCislo")));
            r->setVariable(QStringLiteral("puvNazev"), quotedText(osoba, QStringLiteral("nazev")));
            break;
        case Druh::Zadny:
            break;
    }
    // The reporting subject and the establishment keep their address under the same path, so both
    // are read through this lambda.
    const auto adresaCr = [](const TXmlElement& pKoho) {
        return pKoho.Child(QStringLiteral("adresa"))
            .Child(QStringLiteral("adresaVyber"))
            .Child(QStringLiteral("adresaNonIszr"))
            .Child(QStringLiteral("adresaCr"));
    };
    // Only the Czech address is read in this filler; a subject without one leaves the puv address
    // variables unset in every edition.
    if (const TXmlElement cr = adresaCr(oh); cr.HasChildNodes()) {
        r->setVariable(QStringLiteral("puvUlice"), ulice(cr));
        r->setVariable(QStringLiteral("puvObec"), quotedText(cr, QStringLiteral("zujNazev")));
        r->setVariable(QStringLiteral("puvPsc"), quotedText(cr, QStringLiteral("psc")));
        r->setVariable(QStringLiteral("puvZuj"), quotedText(cr, QStringLiteral("zujKod")));
    }
    // The orp of the subject lies in "ohlasovatelOstatni", which is a field of the producer data
    // and not part of "ohlasovatel".
    if (const TXmlElement o = pOdp->OhlasovatelOstatni())
        r->setVariable(QStringLiteral("puvOrp"), quotedText(o, QStringLiteral("orp")));
    if (const TXmlElement h = pSekce1->HlaseniVyplnil()) {
        const TXmlElement k = h.Child(QStringLiteral("kontakt"));
        r->setVariable(QStringLiteral("proVyplnil"),
                       THlaseni::QuotedStr(text(h, QStringLiteral("jmeno")) + QLatin1Char(' ') +
                                           text(h, QStringLiteral("prijmeni"))));
        r->setVariable(QStringLiteral("proTel"), cislo(k, QStringLiteral("telefon")));
        r->setVariable(QStringLiteral("proFax"), cislo(k, QStringLiteral("fax")));
        r->setVariable(QStringLiteral("proMail"), quotedText(k, QStringLiteral("email")));
        // The date comes from "hlaseniVyplnil" like the pro variables around it, although its name
        // has the prefix of the subject's variables.
        r->setVariable(QStringLiteral("puvDatum"),
                       THlaseni::p_PrevratDatum(text(h, QStringLiteral("datumVyplneni")), true));
    }
    if (const TXmlElement ov = pOdp->Overovatel()) {
        const TXmlElement sop = ov.Child(QStringLiteral("orpSop"));
        r->setVariable(QStringLiteral("OrpKod"), quotedText(sop, QStringLiteral("orpSopKod")));
        r->setVariable(QStringLiteral("OrpNazev"), quotedText(sop, QStringLiteral("orpSopText")));
    }
    // Provozovna() is not virtual: through pOdp it returns the field of TSekce1ODPData, not the
    // one TSekce1_ODP_AV_ELEdice declares over it. When that field is empty the whole block is
    // skipped.
    if (const TXmlElement p = pOdp->Provozovna()) {
        const bool od2021 = pRok >= 2021;
        if (od2021)
            r->setVariable(QStringLiteral("proNuloveHlaseni"),
                           THlaseni::QuotedStr(p.Child(QStringLiteral("nuloveHlaseni")).BoolValue()
                                                   ? QStringLiteral("ANO")
                                                   : QStringLiteral("NE")));
        struct Id {
            const char* name;
            const char* popis;
        };
        // The order is the priority, as the loop below stops at the first identifier with content.
        // The descriptions hold Czech letters and are therefore decoded with fromUtf8.
        static const Id ids2021[] = {{"icob", "Identifikační číslo obchodníka (IČOB)"},
                                     {"icp", "Identifikační číslo provozovny (IČP)"},
                                     {"icz", "Identifikační číslo zařízení (IČZ)"},
                                     {"ics", "Identifikační číslo skladu u původce (IČS)"}};
        // Editions to 2020 have no description, so popis is null here and may be read only under
        // od2021.
        static const Id idsDo2020[] = {{"icp", nullptr}, {"icz", nullptr}};
        const Id* ids = od2021 ? ids2021 : idsDo2020;
        // The counts are the sizes of the two tables and have to change with them.
        const int count = od2021 ? 4 : 2;
        // For 2021 with an empty "icob" and a filled "icz", "icob" and a missing "icp" are passed
        // over, proCislo gets the icz number and proCisloPopis its description. With no identifier
        // filled in, neither variable is set.
        for (int i = 0; i < count; ++i) {
            const QString name = QString::fromLatin1(ids[i].name);
            if (!maObsah(p, name)) continue;
            r->setVariable(QStringLiteral("proCislo"), THlaseni::p_VratCisloProvozovny(p, name, true));
            if (od2021)
                r->setVariable(QStringLiteral("proCisloPopis"),
                               THlaseni::QuotedStr(QString::fromUtf8(ids[i].popis)));
            break;
        }
        r->setVariable(QStringLiteral("proNazev"), quotedText(p, QStringLiteral("nazev")));
        if (const TXmlElement cr = adresaCr(p); cr.HasChildNodes()) {
            r->setVariable(QStringLiteral("proUlice"), ulice(cr));
            r->setVariable(QStringLiteral("proMisto"), quotedText(cr, QStringLiteral("zujNazev")));
            r->setVariable(QStringLiteral("proPsc"), quotedText(cr, QStringLiteral("psc")));
            r->setVariable(QStringLiteral("proZuj"), quotedText(cr, QStringLiteral("zujKod")));
        }
        r->setVariable(QStringLiteral("proOrp"), quotedText(p, QStringLiteral("orp")));
    }
    // Set on every call, outside the establishment's block, so a note prints even for a report
    // without an establishment.
    r->setVariable(QStringLiteral("proPozn"), THlaseni::StripString(pOdp->Poznamka(), true));
}

// Every edition's classes, made here once.
#define DS_EDICE(Y)                                  \
    template class TSekce1Edice<Y>;                  \
    template class TSekce1_ODPEdice<Y>;              \
    template class THlaseniEdice<Y>;                 \
    template class THlaseniEdice_ODPRZ<Y>;           \
    template class THlaseniEdice_ODP_PROD<Y>;
// An explicit instantiation compiles the members of each class for that year, except those whose
// requires clause excludes it, such as p_VratMnozstviText for 2023. A new edition needs a line
// here as well as its aliases in both headers. The list has no 2022.
DS_EDICE(2016)
DS_EDICE(2017)
DS_EDICE(2018)
DS_EDICE(2019)
DS_EDICE(2020)
DS_EDICE(2021)
DS_EDICE(2023)
DS_EDICE(2024)
#undef DS_EDICE
template class TSekce1_ODPRZEdice<2016>;
// These sections end with 2021, while THlaseniEdice_ODPRZ is also made for 2023 and 2024. That
// works because its filler takes a plain TSekce1Zaklad.
template class TSekce1_ODPRZEdice<2017>;
template class TSekce1_ODPRZEdice<2018>;
template class TSekce1_ODPRZEdice<2019>;
template class TSekce1_ODPRZEdice<2020>;
template class TSekce1_ODPRZEdice<2021>;
// These sections begin with 2017, so there is no 2016 line.
template class TSekce1_ODP_AV_ELEdice<2017>;
template class TSekce1_ODP_AV_ELEdice<2018>;
template class TSekce1_ODP_AV_ELEdice<2019>;
template class TSekce1_ODP_AV_ELEdice<2020>;
template class TSekce1_ODP_AV_ELEdice<2021>;
template class TSekce1_ODP_AV_ELEdice<2023>;
template class TSekce1_ODP_AV_ELEdice<2024>;
