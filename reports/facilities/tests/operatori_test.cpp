// The trader, broker and transporter report and the transporter report: the templates,
// the fill of every edition and the reports printed through the reader.
#include <gtest/gtest.h>

#include <QDir>

#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseniDopravci2015.h"
#include "uHlaseni_F_ODP_DO_2019_1.h"
#include "uHlaseni_F_ODP_DO_2020_1.h"
#include "uHlaseni_F_ODP_OZD_2020_1.h"
#include "uHlaseni_F_ODP_OZD_2021_1.h"
#include "uHlaseni_F_ODP_OZD_2023_1.h"
#include "uHlaseni_F_ODP_OZD_2024_1.h"

using namespace factest;

namespace {

// Feeds hand-built XML of the F_ODP_OZD and F_ODP_DO forms to the form classes and checks what
// reaches the report's variables, its memos and the printed page. A test takes a complete fixture
// from zprava, bends one or more elements of it, and hands it to a fill function from kOzd or kDo.
// That function ends in vypln, which loads, imports and fills, and gives back the report for
// inspection. The PDF tests skip vypln: they hand the same fixtures to the reader's print path and
// compare lines of text read back from the page. The template test needs no fixture and looks at
// the report definitions alone.
QString sekce1(const QString& rok, const QString& kod = QStringLiteral("CZ010")) {
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<overovatel><kod>%2</kod></overovatel>"
               "<identifikaceOhlasovatele><obchodnik><icob>OB123</icob></obchodnik>"
               "<zprostredkovatel/><dopravce/></identifikaceOhlasovatele>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Žluťoučký kůň s.r.o.</nazev>"
               "<ic>12345678</ic></pravnickaOsoba></spolecnostVyber>"
               "<adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Hlavní</ulice><cisloPopisne>12</cisloPopisne>"
               "<cisloOrientacni>3a</cisloOrientacni><psc>19000</psc><zujNazev>Praha</zujNazev>"
               "<iczujKod>554782</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
               "<datumVyplneni>2024-03-05</datumVyplneni></hlaseniVyplnil></sekce1>")
        .arg(rok, kod);
}

// The path ends at adresaNonIszr itself, so a replacement given for it has to bring its own outer
// element. Single fields of the Czech address are reached by appending /adresaCr/ and the field's
// name.
const QString kAdresa = QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr");
// Carries its own adresaNonIszr wrapper because it replaces the whole element at kAdresa. It has a
// country name and code but no territorial unit code, which is what separates the expected values
// of the foreign cases from the Czech ones.
const QString kCizi = QStringLiteral(
    "<adresaNonIszr><addressNonCr><addressLine1>Main Street 5</addressLine1><addressLine2>Wien</addressLine2>"
    "<zipCode>A-1010</zipCode><countryName>Rakousko</countryName><countryCode>AT</countryCode></addressNonCr>"
    "</adresaNonIszr>");

// The version goes in twice: as the root's version attribute and, through sekce1, as the text of
// rok. A test that needs the two to differ changes sekce1/rok afterwards. The default section 2
// holds the end date alone, so the other three dates of the report are expected empty; passing a
// null string leaves section 2 out.
Fixture zprava(const QString& root, const QString& version, const QString& sekce2 = QStringLiteral(
                                                                  "<sekce2><datumVyber><datumUkonceniProvozu>"
                                                                  "<datum>2024-06-30</datum></datumUkonceniProvozu>"
                                                                  "</datumVyber></sekce2>")) {
    // The multi-argument arg() replaces all the places in one pass, so a percent sign inside the
    // inserted sections would not be taken for a placeholder.
    return Fixture(QStringLiteral("<%1 version=\"%2\" revision=\"1\">%3%4</%1>")
                       .arg(root, version, sekce1(version), sekce2));
}

// One form run as the reader runs it: made, loaded again, imported, filled.
struct Beh {
    // Owns the filled report. The form object that filled it is local to vypln and already
    // destroyed when a test reads the report.
    std::unique_ptr<report::Report> rep;
    bool importOk = false;
};

// The template year is given apart from the fixture's version, so one template can serve several
// editions. Exceptions of loading, import or fill are not caught here; the conversion tests rely
// on them reaching EXPECT_THROW.
template <class T>
Beh vypln(const Fixture& f, int rokSablony, const QString& sablonaName) {
    // The directory and the file in it are deleted on return, so nothing may read the XML after
    // the fill.
    QTemporaryDir dir;
    const QString p = f.write(dir, QStringLiteral("h.xml"));
    Beh b;
    b.rep = sablona(rokSablony, sablonaName);
    auto h = THlaseniBasic::Vytvor<T>(p);
    // An EXPECT and not an ASSERT: the fatal form returns without a value and does not compile in
    // a function that returns Beh.
    EXPECT_TRUE(h->p_LoadXmlObject(p));
    b.importOk = h->p_ImportDat();
    // The fill runs whatever the import returned; the result is kept in importOk for the tests
    // that check it.
    h->p_VyplnReport(b.rep.get());
    return b;
}

using TOzdFill = Beh (*)(const Fixture&);
// One edition of the form: its version, the fill instantiated for its class, and whether the Czech
// postcode has to convert to an integer (true) or is taken as text (false).
struct OzdEdice {
    const char* version;
    TOzdFill fill;
    bool pscCislo;
};
template <class T>
Beh ozd(const Fixture& f) {
    // Every edition in kOzd is filled into the 2020 template, so a difference between their
    // results comes from the form class and not from the layout.
    return vypln<T>(f, 2020, QStringLiteral("repODP_OZD"));
}
// Tests also pick entries by position: kOzd[0] stands for the integer postcode and kOzd[3] for the
// 2024 edition. An edition inserted in the middle or at the front shifts those picks.
const OzdEdice kOzd[] = {
    {"2020", &ozd<THlaseni_F_ODP_OZD_2020_1>, true},
    {"2021", &ozd<THlaseni_F_ODP_OZD_2021_1>, true},
    {"2023", &ozd<THlaseni_F_ODP_OZD_2023_1>, false},
    {"2024", &ozd<THlaseni_F_ODP_OZD_2024_1>, false},
};

template <class T>
Beh dop(const Fixture& f) {
    // Both editions of kDo share the 2019 template; the 2015 form has its own and is run by a
    // lambda in its test.
    return vypln<T>(f, 2019, QStringLiteral("repDopravci"));
}
// kDo[0] is used by position as the 2019 edition in the test of the year, so the order matters.
const std::pair<const char*, TOzdFill> kDo[] = {
    {"2019", &dop<THlaseni_F_ODP_DO_2019_1>},
    {"2020", &dop<THlaseni_F_ODP_DO_2020_1>},
};

}  // namespace

// --- Templates -----------------------------------------------------------------

struct Varianta {
    // The year the template is asked for, which also decides below how strict the checks are:
    // after 2015 the set of variables must match exactly.
    int rok;
    const char* name;
    // Names must be written in lower case, because the declared names are lowered before the
    // comparison.
    QStringList variables;
    QStringList memos;  // the named memos the forms switch
};

// Guards the names that tie the templates to the fills: a variable or memo renamed in a template
// shows up here, before the tests that look at values.
TEST(OperatoriSablony, EveryVariantKeepsItsContract) {
    const QStringList spolecne{"p1_koduradu",       "p1_ico",           "p1_nazev",          "p1_ulice",
                               "p1_obec",           "p1_psc",           "p1_iczuj",          "p1_vyplnil",
                               "p1_vyplnildatum",   "p1_vyplnilmail",   "p1_vyplniltelefon", "p1_datumzahajeni",
                               "p1_datumpreruseni", "p1_datumobnoveni", "p1_datumukonceni"};
    const QStringList ozd = spolecne + QStringList{"p1_obchodnik", "p1_icob", "p1_zprostredkovatel", "p1_dopravce",
                                                   "p1_stat", "p1_statkod"};
    const QStringList labely{"memTypOhlasovatele", "memLabelIco", "memLabelIcZuj"};
    const Varianta varianty[] = {
        {2020, "repODP_OZD", ozd, labely},         {2024, "repODP_OZD", ozd, labely},
        {2019, "repDopravci", spolecne, labely},  {2024, "repDopravci", spolecne, labely},
        {2015, "repDopravci", spolecne, {}},
    };
    for (const Varianta& v : varianty) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(v.rok).arg(v.name).toStdString());
        auto r = sablona(v.rok, QString::fromLatin1(v.name));
        // Fatal, because page(0) and page(1) are used right after it. It ends the whole test, so
        // the variants after a failing one are not checked.
        ASSERT_EQ(r->pageCount(), 2);
        EXPECT_TRUE(r->page(0)->DataPage);
        EXPECT_EQ(r->page(1)->Name, QStringLiteral("Page1"));
        EXPECT_TRUE(r->page(1)->Visible);
        QStringList cats;
        // Categories stand in the same list as the variables. The one category has to bear the
        // name of the printed page, and the variables are then looked up under it.
        for (const report::Variable& var : r->variables())
            if (var.isCategory()) cats << var.Name.trimmed();
        EXPECT_EQ(cats, QStringList{QStringLiteral("Page1")});
        QStringList declared = r->variablesOfCategory(QStringLiteral("Page1"));
        for (QString& d : declared) d = d.toLower();
        for (const QString& n : v.variables) EXPECT_TRUE(declared.contains(n)) << n.toStdString();
        // With every expected name found above, an equal count proves there is no extra one: 21
        // names for repODP_OZD (15 common and 6 of its own) and 15 for repDopravci. The 2015
        // template is checked just for holding the common names.
        if (v.rok > 2015) {
            EXPECT_EQ(declared.size(), v.variables.size());
        }
        for (const QString& m : v.memos) EXPECT_NE(TFastReportTisk::MemoByName(r.get(), m), nullptr) << m.toStdString();
        // The 2015 layout has no switched label, which is why its row has an empty memo list and
        // why the print test asks for the type of the reporter in later years only.
        if (v.rok == 2015) {
            EXPECT_EQ(TFastReportTisk::MemoByName(r.get(), QStringLiteral("memTypOhlasovatele")), nullptr);
        }
        // Every name a memo prints is declared (or a built-in of the report).
        for (const QString& n : jmenaVTextech(*r))
            EXPECT_TRUE(declared.contains(n) || n.endsWith(QLatin1Char('#'))) << n.toStdString();
        // An empty fill prepares.
        THlaseni::p_VymazPromenneReportu(r.get());
        report::PreparedReport prepared;
        EXPECT_NO_THROW(report::prepare(*r, prepared));
        // The template has two pages, but the first is the data page, so a single printed page is
        // expected.
        EXPECT_EQ(prepared.pageCount(), 1);
    }
}

// --- Trader, broker and transporter report --------------------------------------

TEST(OperatoriOzd, AFullReportFillsEveryVariableOfEveryEdition) {
    for (const OzdEdice& e : kOzd) {
        SCOPED_TRACE(e.version);
        Beh b = e.fill(zprava(QStringLiteral("F_ODP_OZD"), QString::fromLatin1(e.version)));
        report::Report& r = *b.rep;
        EXPECT_TRUE(b.importOk);
        EXPECT_EQ(hodnota(r, "p1_koduradu"), QStringLiteral("CZ010"));
        // The role is read from the presence of its element: zprostredkovatel and dopravce are
        // empty elements in the fixture and still give ANO.
        EXPECT_EQ(hodnota(r, "p1_obchodnik"), QStringLiteral("ANO"));
        EXPECT_EQ(hodnota(r, "p1_zprostredkovatel"), QStringLiteral("ANO"));
        EXPECT_EQ(hodnota(r, "p1_dopravce"), QStringLiteral("ANO"));
        EXPECT_EQ(hodnota(r, "p1_icob"), QStringLiteral("OB123"));
        EXPECT_EQ(memo(r, "memTypOhlasovatele"), QStringLiteral("Právnická osoba"));
        EXPECT_EQ(memo(r, "memLabelIco"), QStringLiteral("IČO / Identifikační číslo:"));
        EXPECT_EQ(hodnota(r, "p1_ico"), QStringLiteral("12345678"));
        EXPECT_EQ(hodnota(r, "p1_nazev"), QStringLiteral("Žluťoučký kůň s.r.o."));
        // House number 12 and orientation number 3a are joined by a slash after the street.
        EXPECT_EQ(hodnota(r, "p1_ulice"), QStringLiteral("Hlavní 12/3a"));
        EXPECT_EQ(hodnota(r, "p1_obec"), QStringLiteral("Praha"));
        EXPECT_EQ(hodnota(r, "p1_psc"), QStringLiteral("19000"));
        EXPECT_EQ(hodnota(r, "p1_iczuj"), QStringLiteral("554782"));
        // A Czech address names no country, so both country fields stay empty; the foreign case
        // below fills them.
        EXPECT_EQ(hodnota(r, "p1_stat"), QString());
        EXPECT_EQ(hodnota(r, "p1_statkod"), QString());
        EXPECT_EQ(hodnota(r, "p1_vyplnil"), QStringLiteral("Jan Novák"));
        EXPECT_EQ(hodnota(r, "p1_vyplnildatum"), QStringLiteral("05.03.2024"));
        EXPECT_EQ(hodnota(r, "p1_vyplnilmail"), QStringLiteral("jan@example.cz"));
        EXPECT_EQ(hodnota(r, "p1_vyplniltelefon"), QStringLiteral("+420 123456789"));
        EXPECT_EQ(hodnota(r, "p1_datumukonceni"), QStringLiteral("30.06.2024"));
        // Compared raw, without hodnota: a variable holds an expression, and a missing date has to
        // be an empty quoted literal.
        EXPECT_EQ(r.variableValue(QStringLiteral("p1_datumzahajeni")), QStringLiteral("''"));
        EXPECT_EQ(r.variableValue(QStringLiteral("p1_datumpreruseni")), QStringLiteral("''"));
        EXPECT_EQ(r.variableValue(QStringLiteral("p1_datumobnoveni")), QStringLiteral("''"));
    }
}

// Each case pairs a change of the fixture with the checks of the resulting report. A case has to
// hold for both editions run below, so an expectation that differs between them does not belong in
// this table.
TEST(OperatoriOzd, RolesKindsAndAddresses) {
    const QString sv = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber");
    struct Pripad {
        const char* nazev;
        std::function<void(Fixture&)> zmena;
        std::function<void(report::Report&)> over;
    };
    const Pripad pripady[] = {
        {"no role declared",
         [](Fixture& f) { f.set(QStringLiteral("sekce1/identifikaceOhlasovatele"), QString()); },
         [](report::Report& r) {
             // The number p1_icob is nested in the trader's element, so it disappears together
             // with the roles.
             for (const char* n : {"p1_obchodnik", "p1_icob", "p1_zprostredkovatel", "p1_dopravce"})
                 EXPECT_EQ(r.variableValue(QString::fromLatin1(n)), QStringLiteral("''")) << n;
         }},
        {"no kind in spolecnostVyber", [&](Fixture& f) { f.set(sv, QString()); },
         [](report::Report& r) {
             // A reporter without a kind is no error: the type memo reads this plain word and the
             // identification stays empty.
             EXPECT_EQ(memo(r, "memTypOhlasovatele"), QStringLiteral("ohlasovatel"));
             EXPECT_EQ(hodnota(r, "p1_ico"), QString());
             EXPECT_EQ(hodnota(r, "p1_nazev"), QString());
         }},
        {"natural person in business",
         [&](Fixture& f) {
             f.replace(sv + QStringLiteral("/pravnickaOsoba"),
                       QStringLiteral("<fyzickaOsobaPodnikajici><ic>87654321</ic><nazev>Petr Malý</nazev>"
                                      "</fyzickaOsobaPodnikajici>"));
         },
         [](report::Report& r) {
             EXPECT_EQ(memo(r, "memTypOhlasovatele"), QStringLiteral("Fyzická osoba podnikající"));
             EXPECT_EQ(hodnota(r, "p1_ico"), QStringLiteral("87654321"));
         }},
        {"legal person without IČO",
         [&](Fixture& f) {
             // This kind keeps its number in identifikacniCislo and not in ic, yet it has to
             // arrive in the same variable p1_ico.
             f.replace(sv + QStringLiteral("/pravnickaOsoba"),
                       QStringLiteral("<pravnickaOsobaBezIc><identifikacniCislo>X-1</identifikacniCislo>"
                                      "<nazev>Spolek</nazev></pravnickaOsobaBezIc>"));
         },
         [](report::Report& r) {
             EXPECT_EQ(memo(r, "memTypOhlasovatele"), QStringLiteral("Právnická osoba bez IČO"));
             EXPECT_EQ(hodnota(r, "p1_ico"), QStringLiteral("X-1"));
             EXPECT_EQ(hodnota(r, "p1_nazev"), QStringLiteral("Spolek"));
         }},
        {"foreign person and foreign address",
         [&](Fixture& f) {
             // The name contains an apostrophe, a variable name in brackets and a piece that looks
             // like string concatenation. As values are stored as quoted literals, it comes back
             // unchanged only if the fill quotes it properly.
             f.replace(sv + QStringLiteral("/pravnickaOsoba"),
                       QStringLiteral("<zahranicniOsoba><identifikacniCislo>ATU1</identifikacniCislo>"
                                      "<nazev>O'Neil [p1_Rok] ' + 'x</nazev></zahranicniOsoba>"));
             f.replace(kAdresa, kCizi);
         },
         [](report::Report& r) {
             EXPECT_EQ(memo(r, "memTypOhlasovatele"), QStringLiteral("Zahraniční osoba"));
             EXPECT_EQ(hodnota(r, "p1_nazev"), QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
             EXPECT_EQ(hodnota(r, "p1_ulice"), QStringLiteral("Main Street 5"));
             EXPECT_EQ(hodnota(r, "p1_obec"), QStringLiteral("Wien"));
             // A foreign postcode is text in both editions run here, including 2020, where a Czech
             // one has to be an integer.
             EXPECT_EQ(hodnota(r, "p1_psc"), QStringLiteral("A-1010"));
             EXPECT_EQ(hodnota(r, "p1_stat"), QStringLiteral("Rakousko"));
             EXPECT_EQ(hodnota(r, "p1_statkod"), QStringLiteral("AT"));
             // The missing territorial unit code gives an empty value for a foreign address, while
             // an empty one in a Czech address throws.
             EXPECT_EQ(hodnota(r, "p1_iczuj"), QString());
         }},
        {"house number alone",
         [](Fixture& f) { f.remove(kAdresa + QStringLiteral("/adresaCr/cisloOrientacni")); },
         [](report::Report& r) { EXPECT_EQ(hodnota(r, "p1_ulice"), QStringLiteral("Hlavní 12")); }},
        {"orientation number alone",
         [](Fixture& f) { f.set(kAdresa + QStringLiteral("/adresaCr/cisloPopisne"), QString()); },
         [](report::Report& r) { EXPECT_EQ(hodnota(r, "p1_ulice"), QStringLiteral("Hlavní 3a")); }},
        {"no numbers",
         [](Fixture& f) {
             // The raw value expected below keeps the blank after the street: the separator is
             // added even when no number follows it.
             f.remove(kAdresa + QStringLiteral("/adresaCr/cisloPopisne"));
             f.remove(kAdresa + QStringLiteral("/adresaCr/cisloOrientacni"));
         },
         [](report::Report& r) { EXPECT_EQ(r.variableValue(QStringLiteral("p1_ulice")), QStringLiteral("'Hlavní '")); }},
        {"address by register reference",
         [](Fixture& f) {
             // An address given by reference has no fields to print. All four variables are
             // blanked, and the absent postcode and unit code are not converted, so nothing
             // throws.
             f.replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr"),
                       QStringLiteral("<adresaIszr><kodAdresnihoMista>1</kodAdresnihoMista></adresaIszr>"));
         },
         [](report::Report& r) {
             for (const char* n : {"p1_ulice", "p1_obec", "p1_psc", "p1_iczuj"})
                 EXPECT_EQ(r.variableValue(QString::fromLatin1(n)), QStringLiteral("''")) << n;
         }},
        {"contact without telephone, date of nine characters",
         [](Fixture& f) {
             f.remove(QStringLiteral("sekce1/hlaseniVyplnil/kontakt/telefon"));
             // 2024-6-30 has nine characters where a full date such as 2024-06-30 has ten; it is
             // expected to print empty and not as a guessed day.
             f.set(QStringLiteral("sekce2/datumVyber/datumUkonceniProvozu/datum"), QStringLiteral("2024-6-30"));
         },
         [](report::Report& r) {
             EXPECT_EQ(hodnota(r, "p1_vyplnilmail"), QStringLiteral("jan@example.cz"));
             EXPECT_EQ(r.variableValue(QStringLiteral("p1_vyplniltelefon")), QStringLiteral("''"));
             EXPECT_EQ(r.variableValue(QStringLiteral("p1_datumukonceni")), QStringLiteral("''"));
         }},
        {"no dates block",
         [](Fixture& f) { f.remove(QStringLiteral("sekce2/datumVyber")); },
         [](report::Report& r) { EXPECT_EQ(r.variableValue(QStringLiteral("p1_datumukonceni")), QStringLiteral("''")); }},
    };
    // The first and the last edition, one from each side of the change of the postcode from
    // integer to text.
    for (const OzdEdice& e : {kOzd[0], kOzd[3]}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::string(e.version) + ": " + p.nazev);
            // Built anew for every case, because zmena alters the fixture in place.
            Fixture f = zprava(QStringLiteral("F_ODP_OZD"), QString::fromLatin1(e.version));
            p.zmena(f);
            // Has to exist before the fill, so that a message raised during it is recorded; no
            // case may show one.
            Boxes boxes;
            Beh b = e.fill(f);
            p.over(*b.rep);
            EXPECT_TRUE(boxes.shown.isEmpty());
        }
    }
}

TEST(OperatoriOzd, ThePostcodeIsAnIntegerIn2020And2021AndATextLater) {
    for (const OzdEdice& e : kOzd) {
        SCOPED_TRACE(e.version);
        Fixture f = zprava(QStringLiteral("F_ODP_OZD"), QString::fromLatin1(e.version));
        // The blank inside makes it unfit for an integer, while an edition that takes text passes
        // it on unchanged, blank included.
        f.set(kAdresa + QStringLiteral("/adresaCr/psc"), QStringLiteral("190 00"));
        if (e.pscCislo) {
            EXPECT_THROW(e.fill(f), DAerror::EConvertError);
        } else {
            EXPECT_EQ(hodnota(*e.fill(f).rep, "p1_psc"), QStringLiteral("190 00"));
        }
    }
    // The code of the territorial unit is an integer in every edition.
    Fixture f = zprava(QStringLiteral("F_ODP_OZD"), QStringLiteral("2024"));
    // Emptied and not removed: an empty code does not fall back to zero or to an empty print, it
    // throws even in 2024, where the postcode is free text.
    f.set(kAdresa + QStringLiteral("/adresaCr/iczujKod"), QString());
    EXPECT_THROW(kOzd[3].fill(f), DAerror::EConvertError);
}

TEST(OperatoriOzd, AYearThatIsNoIntegerFailsTheReport) {
    for (const char* rok : {"x", ""}) {
        SCOPED_TRACE(rok);
        Fixture f = zprava(QStringLiteral("F_ODP_OZD"), QStringLiteral("2024"));
        f.set(QStringLiteral("sekce1/rok"), QString::fromLatin1(rok));
        EXPECT_THROW(kOzd[3].fill(f), DAerror::EConvertError);
    }
    Fixture f = zprava(QStringLiteral("F_ODP_DO"), QStringLiteral("2019"));
    // A missing year fails like an unreadable one, here on the transporter form.
    f.remove(QStringLiteral("sekce1/rok"));
    EXPECT_THROW(kDo[0].second(f), DAerror::EConvertError);
}

TEST(OperatoriOzd, AFormWithoutABoundRootFillsNothing) {
    auto rep = sablona(2020, QStringLiteral("repODP_OZD"));
    // Seeded in quotes because variables hold expressions. The value has to survive the fill,
    // which shows that a form without a document neither fills nor clears the report.
    rep->setVariable(QStringLiteral("p1_nazev"), QStringLiteral("'zůstane'"));
    auto h = THlaseniBasic::Vytvor<THlaseni_F_ODP_OZD_2024_1>(QString());
    EXPECT_FALSE(h->XmlObjektNacten());
    EXPECT_FALSE(h->p_ImportDat());
    h->p_VyplnReport(rep.get());
    EXPECT_EQ(hodnota(*rep, "p1_nazev"), QStringLiteral("zůstane"));
}

// --- Transporter report -----------------------------------------------------------

TEST(OperatoriDo, LabelsFollowTheKindOfTheReporter) {
    const QString sv = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba");
    for (const auto& [version, fill] : kDo) {
        SCOPED_TRACE(version);
        {
            Beh b = fill(zprava(QStringLiteral("F_ODP_DO"), QString::fromLatin1(version)));
            report::Report& r = *b.rep;
            // For a legal person this report prints the kind of the number here, where the
            // trader's report prints the kind of the person.
            EXPECT_EQ(memo(r, "memTypOhlasovatele"), QStringLiteral("IČO"));
            EXPECT_EQ(memo(r, "memLabelIco"), QStringLiteral("IČO:"));
            EXPECT_EQ(memo(r, "memLabelIcZuj"), QStringLiteral("IČZÚJ:"));
            EXPECT_EQ(hodnota(r, "p1_ico"), QStringLiteral("12345678"));
            EXPECT_EQ(hodnota(r, "p1_ulice"), QStringLiteral("Hlavní 12/3a"));
            EXPECT_EQ(hodnota(r, "p1_psc"), QStringLiteral("19000"));
            EXPECT_EQ(hodnota(r, "p1_iczuj"), QStringLiteral("554782"));
            EXPECT_EQ(hodnota(r, "p1_vyplniltelefon"), QStringLiteral("+420 123456789"));
            // The roles belong to the trader's report; the fill must not add them to this one.
            EXPECT_FALSE(r.hasVariable(QStringLiteral("p1_obchodnik")));
        }
        {
            Fixture f = zprava(QStringLiteral("F_ODP_DO"), QString::fromLatin1(version));
            f.replace(sv, QStringLiteral("<pravnickaOsobaBezIc><identifikacniCislo>X-1</identifikacniCislo>"
                                         "<nazev>Spolek</nazev></pravnickaOsobaBezIc>"));
            f.replace(kAdresa, kCizi);
            Beh b = fill(f);
            report::Report& r = *b.rep;
            EXPECT_EQ(memo(r, "memTypOhlasovatele"), QStringLiteral("Zahraniční osoba/Práv. os. bez IČO"));
            EXPECT_EQ(memo(r, "memLabelIco"), QStringLiteral("Identifikační číslo:"));
            // This template has no separate country field, so the cell of the territorial unit is
            // reused: the label turns into the state and p1_iczuj carries the country's name.
            EXPECT_EQ(memo(r, "memLabelIcZuj"), QStringLiteral("Stát:"));
            EXPECT_EQ(hodnota(r, "p1_ico"), QStringLiteral("X-1"));
            EXPECT_EQ(hodnota(r, "p1_iczuj"), QStringLiteral("Rakousko"));
            EXPECT_EQ(hodnota(r, "p1_psc"), QStringLiteral("A-1010"));
        }
        {
            // A legal person with a foreign address keeps the label of the territorial unit.
            Fixture f = zprava(QStringLiteral("F_ODP_DO"), QString::fromLatin1(version));
            f.replace(kAdresa, kCizi);
            Beh b = fill(f);
            EXPECT_EQ(memo(*b.rep, "memLabelIcZuj"), QStringLiteral("IČZÚJ:"));
            // The label follows the kind of the reporter but the value follows the address, so the
            // two can disagree: the country is printed beside IČZÚJ.
            EXPECT_EQ(hodnota(*b.rep, "p1_iczuj"), QStringLiteral("Rakousko"));
        }
        {
            Fixture f = zprava(QStringLiteral("F_ODP_DO"), QString::fromLatin1(version));
            f.set(kAdresa + QStringLiteral("/adresaCr/psc"), QStringLiteral("abc"));
            // Unlike the trader's form, both transporter editions in kDo convert the Czech
            // postcode to an integer.
            EXPECT_THROW(fill(f), DAerror::EConvertError);
        }
    }
}

TEST(OperatoriDo, The2015FormDefinesOnlyWhatTheReportHolds) {
    // The 2015 class and template are run together here, also for the fixture of 2017, the year
    // the print test expects in this layout too.
    const auto run2015 = [](const Fixture& f) {
        return vypln<THlaseniDopravci2015>(f, 2015, QStringLiteral("repDopravci"));
    };
    {
        Beh b = run2015(zprava(QStringLiteral("F_ODP_DO"), QStringLiteral("2017")));
        report::Report& r = *b.rep;
        EXPECT_TRUE(b.importOk);
        // Matters for the second case below, which leaves address variables undefined and still
        // has to prepare without an exception.
        EXPECT_TRUE(r.UnknownNamesEmpty);
        EXPECT_FALSE(r.hasVariable(QStringLiteral("p1_vyplniljmeno")));
        EXPECT_EQ(hodnota(r, "p1_koduradu"), QStringLiteral("CZ010"));
        EXPECT_EQ(hodnota(r, "p1_ico"), QStringLiteral("12345678"));
        EXPECT_EQ(hodnota(r, "p1_ulice"), QStringLiteral("Hlavní"));
        // This form splits the address: the street stands alone in p1_ulice and both numbers go to
        // p1_cpco, joined by a comma.
        EXPECT_EQ(hodnota(r, "p1_cpco"), QStringLiteral("12, 3a"));
        EXPECT_EQ(hodnota(r, "p1_psc"), QStringLiteral("19000"));
        // Prefix and number are joined without a blank, unlike in the later forms.
        EXPECT_EQ(hodnota(r, "p1_vyplniltelefon"), QStringLiteral("+420123456789"));
        EXPECT_EQ(hodnota(r, "p1_vyplnildatum"), QStringLiteral("05.03.2024"));
        EXPECT_EQ(hodnota(r, "p1_datumukonceni"), QStringLiteral("30.06.2024"));
        EXPECT_EQ(hodnota(r, "p1_datumzahajeni"), QString());
        report::PreparedReport prepared;
        EXPECT_NO_THROW(report::prepare(r, prepared));
    }
    {
        // A foreign reporter: the Czech address fields are not defined; no filler date
        // prints empty; without dates block the dates are empty.
        Fixture f = zprava(QStringLiteral("F_ODP_DO"), QStringLiteral("2015"), QString());
        f.replace(kAdresa, kCizi);
        f.remove(QStringLiteral("sekce1/hlaseniVyplnil"));
        Boxes boxes;
        Beh b = run2015(f);
        report::Report& r = *b.rep;
        // Checks that the names do not exist at all, which is stricter than being empty; the
        // trader's form defines them and fills them from the foreign address.
        for (const char* n : {"p1_ulice", "p1_cpco", "p1_obec", "p1_psc", "p1_iczuj"})
            EXPECT_FALSE(r.hasVariable(QString::fromLatin1(n))) << n;
        EXPECT_EQ(hodnota(r, "p1_vyplnildatum"), QString());
        EXPECT_EQ(hodnota(r, "p1_datumukonceni"), QString());
        report::PreparedReport prepared;
        EXPECT_NO_THROW(report::prepare(r, prepared));
    }
}

// --- Printed through the reader -----------------------------------------------------

class OperatoriPdf : public TiskPdfTest {};

TEST_F(OperatoriPdf, TheTraderBrokerAndTransporterReportReadsBack) {
    // 2022 has no entry in kOzd: here the reader itself has to find a form for that year.
    for (const char* version : {"2020", "2022", "2024"}) {
        SCOPED_TRACE(version);
        Fixture f = zprava(QStringLiteral("F_ODP_OZD"), QString::fromLatin1(version));
        // The same awkward name as in the fill test, now followed through to the page, where it
        // must print as written and not be evaluated.
        f.set(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba/nazev"),
              QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
        const QString pdf = tisk(f, QStringLiteral("ozd") + QString::fromLatin1(version));
        EXPECT_EQ(pdfStran(pdf), 1);
        const QString t = pdfStrana(pdf, 1);
        EXPECT_TRUE(t.contains(QStringLiteral(
            "Hlášení údajů o činnosti obchodníka s odpady, zprostředkovatele nakládání s odpady,")))
            << t.toStdString();
        EXPECT_TRUE(t.contains(
            QStringLiteral("dopravce odpadů a údajů o zahájení, ukončení, přerušení nebo obnovení činnosti")));
        EXPECT_TRUE(t.contains(QStringLiteral("List 1: Identifikace")));
        EXPECT_TRUE(t.contains(QStringLiteral("List 2: Ohlášení údajů o činnosti a údajů o zahájení, ukončení, "
                                              "přerušení nebo obnovení činnosti")));
        EXPECT_TRUE(t.contains(QStringLiteral("Identifikace ohlašovatele")));
        EXPECT_TRUE(t.contains(QStringLiteral("Obchodníka / Zprostředkovatele / Dopravce odpadů")));
        // The line is found by a part of its label and compared whole, so a wrong value, a stray
        // text or a value printed on another line fails it.
        EXPECT_EQ(radek(t, QStringLiteral("krajský úřad")), QStringLiteral("Hlášení určeno pro krajský úřad: CZ010"));
        EXPECT_EQ(radek(t, QStringLiteral("IČOB:")), QStringLiteral("IČOB: OB123"));
        EXPECT_EQ(radek(t, QStringLiteral("Zprostředkovatel nakládání")),
                  QStringLiteral("Zprostředkovatel nakládání s odpady ANO"));
        EXPECT_EQ(radek(t, QStringLiteral("Typ ohlašovatele:")), QStringLiteral("Typ ohlašovatele: Právnická osoba"));
        EXPECT_EQ(radek(t, QStringLiteral("IČO / Identifikační")),
                  QStringLiteral("IČO / Identifikační číslo: 12345678"));
        EXPECT_EQ(radek(t, QStringLiteral("Obchodní firma")),
                  QStringLiteral("Obchodní firma/název/jméno a příjmení: O'Neil [p1_Rok] ' + 'x"));
        EXPECT_EQ(radek(t, QStringLiteral("Ulice, č.p. :")), QStringLiteral("Ulice, č.p. : Hlavní 12/3a"));
        EXPECT_EQ(radek(t, QStringLiteral("PSČ / ZIP:")), QStringLiteral("PSČ / ZIP: 19000"));
        EXPECT_EQ(radek(t, QStringLiteral("IČZÚJ:")), QStringLiteral("IČZÚJ: 554782"));
        EXPECT_EQ(radek(t, QStringLiteral("Hlášení vyplnil:")), QStringLiteral("Hlášení vyplnil: Jan Novák"));
        EXPECT_EQ(radek(t, QStringLiteral("Telefon:")), QStringLiteral("Telefon: +420 123456789"));
        EXPECT_EQ(radek(t, QStringLiteral("Datum ukončení")), QStringLiteral("Datum ukončení činnosti 30.06.2024"));
        // The label without a value proves that a date which was not given prints as nothing.
        EXPECT_EQ(radek(t, QStringLiteral("Datum zahájení")), QStringLiteral("Datum zahájení činnosti"));
    }
}

TEST_F(OperatoriPdf, TheTransporterReportReadsBack) {
    struct Pripad {
        const char* version;
        // True where the 2015 layout is expected; it selects the expected street and telephone and
        // skips the line with the type of the reporter.
        bool v2015;
    };
    for (const Pripad& p : {Pripad{"2017", true}, Pripad{"2019", false}, Pripad{"2020", false}}) {
        SCOPED_TRACE(p.version);
        Fixture f = zprava(QStringLiteral("F_ODP_DO"), QString::fromLatin1(p.version));
        const QString pdf = tisk(f, QStringLiteral("do") + QString::fromLatin1(p.version));
        EXPECT_EQ(pdfStran(pdf), 1);
        const QString t = pdfStrana(pdf, 1);
        EXPECT_TRUE(t.contains(QStringLiteral("Dopravce odpadů"))) << t.toStdString();
        EXPECT_EQ(radek(t, QStringLiteral("krajský úřad")), QStringLiteral("Hlášení určeno pro krajský úřad: CZ010"));
        EXPECT_EQ(radek(t, QStringLiteral("IČO:")), QStringLiteral("IČO: 12345678"));
        EXPECT_EQ(radek(t, QStringLiteral("Obchodní firma")),
                  QStringLiteral("Obchodní firma/název/jméno a příjmení: Žluťoučký kůň s.r.o."));
        // The 2015 layout keeps the numbers out of the street's line, in line with p1_cpco in the
        // fill test.
        EXPECT_EQ(radek(t, QStringLiteral("Ulice, č.p. :")),
                  p.v2015 ? QStringLiteral("Ulice, č.p. : Hlavní") : QStringLiteral("Ulice, č.p. : Hlavní 12/3a"));
        EXPECT_EQ(radek(t, QStringLiteral("PSČ:")), QStringLiteral("PSČ: 19000"));
        EXPECT_EQ(radek(t, QStringLiteral("Telefon:")),
                  p.v2015 ? QStringLiteral("Telefon: +420123456789") : QStringLiteral("Telefon: +420 123456789"));
        EXPECT_EQ(radek(t, QStringLiteral("Datum vyhotovení")),
                  p.v2015 ? QStringLiteral("Datum vyhotovení hlášení: 05.03.2024")
                          : QStringLiteral("Datum vyhotovení hlášení: 05.03.2024"));
        EXPECT_EQ(radek(t, QStringLiteral("Datum ukončení")), QStringLiteral("Datum ukončení činnosti 30.06.2024"));
        if (!p.v2015) {
            EXPECT_EQ(radek(t, QStringLiteral("Typ ohlašovatele:")), QStringLiteral("Typ ohlašovatele: IČO"));
        }
    }
    // Later readers have no transporter form.
    Fixture f = zprava(QStringLiteral("F_ODP_DO"), QStringLiteral("2021"));
    QList<Box> shown;
    // The path comes back even when nothing was printed, so the missing file can be checked at the
    // end.
    const QString pdf = tiskSHlasenimi(f, QStringLiteral("do2021"), shown);
    bool named = false;
    // One matching message among those shown is enough; others beside it do not fail the test.
    for (const Box& b : shown)
        named |= b.text.contains(QStringLiteral("Tento typ hlášení za rok 2021 nelze zobrazit."));
    EXPECT_TRUE(named);
    EXPECT_FALSE(QFile::exists(pdf));
}
