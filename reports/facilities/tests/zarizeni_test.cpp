// The facility report of 2016 on: the template, the fill of every edition and the report
// printed through the reader.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ZarizeniEdiceTest.h"
#include "ZarizeniTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_F_ODP_ZARIZENI_2016.h"
#include "uHlaseni_F_ODP_ZARIZENI_2017_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2018_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2019_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2020_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2021_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2023_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2024_1.h"

using namespace factest;

namespace {

// The same place data serves list 3a (sekce3) and list 3b (sekce3b); only the name differs, so the
// name shows which list supplied a printed value. House number 12 and orientation number 3a are
// both present because the lists join them differently: "12/3a" for list 3a and "12, 3a" for list
// 3b.
QString misto(const QString& nazev) {
    return QStringLiteral(
               "<jePrvniOhlaseni>true</jePrvniOhlaseni><icz>CZA00001</icz>"
               "<datumVyber><datumZahajeniProvozu><datum>2024-03-05</datum></datumZahajeniProvozu></datumVyber>"
               "<nazev>%1</nazev><adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Hlavní</ulice>"
               "<cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni><zujNazev>Kolín</zujNazev>"
               "<psc>28002</psc><zujKod>533165</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
               "<souradnice><souradniceN><degrees>50</degrees><minutes>1</minutes><seconds>2.5</seconds>"
               "</souradniceN><souradniceE><degrees>15</degrees><minutes>12</minutes><seconds>30</seconds>"
               "</souradniceE></souradnice>")
        .arg(nazev);
}

// Two catalogue rows and one handling code. Only the code of the first row is a parameter; row
// 170504 and code R3 stay the same in both lists, so a test that has to tell the lists apart must
// look at the first row.
QString tabulky(const QString& kod) {
    return QStringLiteral(
               "<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Papírové a lepenkové obaly"
               "</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
               "</odpadSeq><odpadSeq><katalogoveCisloOdpadu><kod>170504</kod><nazev>Zemina a kamení</nazev>"
               "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet></odpadSeq>"
               "</katalogOdpadu><kodyZpusobuNakladani><kodySeq><kod>R3</kod><nazev>Recyklace organických látek"
               "</nazev></kodySeq></kodyZpusobuNakladani>")
        .arg(kod);
}

// A facility report with lists 2 and 3a filled and an empty list 3b.
QString zarizeniXml(const QString& version, const QString& sekce3b = QStringLiteral("<sekce3b/>")) {
    // The four-argument arg() replaces all markers in one pass, so marker-like text inside an
    // inserted part is not replaced again. Marker 1 occurs twice: the version attribute and the
    // reported year always agree unless a test edits one. The technology name carries an
    // apostrophe, a bracketed variable name and a plus sign on purpose: values are held as quoted
    // expressions, and this text must come through unchanged. The capacities mix a decimal point
    // and a decimal comma for the same reason.
    return QStringLiteral(
               "<F_ODP_ZARIZENI version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><rok>%1</rok><overovatel><kod>CZ020</kod></overovatel>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Sběrna Kolín s.r.o.</nazev><ic>4567</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Nádražní"
               "</ulice><cisloPopisne>8</cisloPopisne><psc>28001</psc><zujNazev>Kolín</zujNazev><zujKod>533165"
               "</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>321000111</cislo></telefon></kontakt>"
               "<datumVyplneni>2024-02-10</datumVyplneni></hlaseniVyplnil>"
               "<zarizeni><par14Odst2/></zarizeni></sekce1>"
               "<sekce2><icz>CZB00002</icz><datumVyber><datumUkonceniProvozu><datum>2024-12-31</datum>"
               "</datumUkonceniProvozu></datumVyber></sekce2>"
               "<sekce3>%2<integrovanePovoleni><pid>MZPR123</pid></integrovanePovoleni>"
               "<mobilniZarizeni>1</mobilniZarizeni><technologie><nazev>O'Neil [p1_Rok] ' + 'x</nazev>"
               "<vyrobce>Stroje a.s.</vyrobce><popis>Drtič</popis></technologie><kapacita>"
               "<rocniProjektovanaKapacita>12000.5</rocniProjektovanaKapacita>"
               "<rocniProjektovanaZpracovatelskaKapacita>10000</rocniProjektovanaZpracovatelskaKapacita>"
               "<projektovanaDenniZpracovatelskaKapacita>40,25</projektovanaDenniZpracovatelskaKapacita>"
               "<maximalniOkamzitaKapacita>300</maximalniOkamzitaKapacita></kapacita>%3</sekce3>%4"
               "</F_ODP_ZARIZENI>")
        .arg(version, misto(QStringLiteral("Sběrný dvůr")), tabulky(QStringLiteral("150101")), sekce3b);
}

// List 3b with its own place name and first waste code, so values taken from it are
// distinguishable from those of list 3a. It has no permit, technology or capacities, which lets a
// test see that those values of list 3a survive.
const QString kSekce3b = QStringLiteral("<sekce3b>") + misto(QStringLiteral("Pole u Kolína")) +
                         QStringLiteral("<pouzivaniUpravenychKalu><sJejichDocasnymUlozenim/>"
                                        "</pouzivaniUpravenychKalu>") +
                         tabulky(QStringLiteral("190805")) + QStringLiteral("</sekce3b>");

using Beh = TBehZarizeni;

// Turns each edition class into a plain function of one signature, so that a table row can hold
// the fill as a pointer. The last two arguments are the same for every edition.
template <class T>
bool vypln(Beh& b, const Fixture& f) {
    return vyplnZarizeni<T>(b, f, 2016, QStringLiteral("repZarizeni"));
}

using TFill = bool (*)(Beh&, const Fixture&);
// The edge cases below run through this one fill, so their fixtures are built with version 2024 as
// well.
const TFill k2024 = &vypln<THlaseniF_ODP_ZARIZENI_2024_1>;
// Path of the domestic address in list 3a, relative to the root element. List 3b has the same
// structure under sekce3b and is not touched by edits through this path.
const QString kAdresa3 = QStringLiteral("sekce3/adresaUmisteni/adresaVyber/adresaNonIszr/adresaCr");

// The same three template years are repeated in the loop of the ZarizeniSablony test below; a new
// template year has to be added in both places.
const TZarizeniSablona kSablony[] = {
    {2016, "repZarizeni", 5, false}, {2020, "repZarizeni", 5, false}, {2024, "repZarizeni", 5, false}};

// What every edition's full report fills besides the plain values: the boxes of page 1
// and the lines of both tables.
void boxyARadky(Beh& b) {
    // The fixture names par14Odst2 as the kind of facility, so of these two boxes only the second
    // may show.
    EXPECT_FALSE(b.viditelny("chkPar14_1"));
    EXPECT_TRUE(b.viditelny("chkPar14_2"));
    // Rows keep the order of the XML: 150101 is row 0 and 170504 is row 1. The category is
    // translated on the way, from O_N in the XML to O/N in the table.
    EXPECT_EQ(Beh::bunka(b.odpady, 0, "KATALOG_CISLO"), QStringLiteral("150101"));
    EXPECT_EQ(Beh::bunka(b.odpady, 0, "KATEGORIE"), QStringLiteral("O/N"));
    EXPECT_EQ(Beh::bunka(b.odpady, 1, "NAZEV"), QStringLiteral("Zemina a kamení"));
    EXPECT_EQ(Beh::bunka(b.nakladani, 0, "KOD"), QStringLiteral("R3"));
}

// Page 1, list 2 and list 3a filled; list 3b empty.
TZarizeniEdice edice(const char* pVersion, TFill pFill) {
    // The five flags are the visibility of pages 1 to 5; page 4 is list 3b and stays hidden
    // because sekce3b is empty. The expected values show the conversions: company number 4567 is
    // padded to eight digits as 00004567, date 2024-02-10 becomes 10.02.2024, and a street with
    // only house number 8 becomes "Nádražní 8". Capacities are copied as written, 12000.5 with its
    // point and 40,25 with its comma. The closing 2 and 1 match the two catalogue rows and the one
    // handling code of the fixture.
    return {pVersion, pFill, zarizeniXml(QString::fromLatin1(pVersion)), {true, true, true, false, true},
            {{"p1_koduradu", "CZ020"},
             {"p1_VyrobceIco", "00004567"},
             {"p1_VyrobceNazev", "Sběrna Kolín s.r.o."},
             {"p1_VyrobceUlice", "Nádražní 8"},
             {"p1_DatumVyhotoveni", "10.02.2024"},
             {"p2_icz", "CZB00002"},
             {"p2_datumukonceni", "31.12.2024"},
             {"p3_prvniohlaseni", "ANO"},
             {"p3_icz", "CZA00001"},
             {"p3_integrovanepovoleni", "ANO"},
             {"p3_pid", "MZPR123"},
             {"p3_datumzahajeni", "05.03.2024"},
             {"p3_provozovnaNazev", "Sběrný dvůr"},
             {"p3_provozovnaUlice", "Hlavní 12/3a"},
             {"p3_provozovnaObec", "Kolín"},
             {"p3_provozovnaPsc", "28002"},
             {"p3_provozovnaIczuj", "533165"},
             {"p3_provozovnaGPSn", "50° 1' 2.5''"},
             {"p3_provozovnaGPSe", "15° 12' 30''"},
             {"p3_provozovnaMobilni", "ANO"},
             {"p3_technologieNazev", "O'Neil [p1_Rok] ' + 'x"},
             {"p3_kapacita1", "12000.5"},
             {"p3_kapacita3", "40,25"}},
            2, 1, &boxyARadky};
}
// Nine editions share eight fill classes: 2022 is filled by the class of 2021, while its XML still
// carries version 2022.
const TZarizeniEdice kEdice[] = {
    edice("2016", &vypln<THlaseniF_ODP_ZARIZENI_2016_1>),
    edice("2017", &vypln<THlaseniF_ODP_ZARIZENI_2017_1>),
    edice("2018", &vypln<THlaseniF_ODP_ZARIZENI_2018_1>),
    edice("2019", &vypln<THlaseniF_ODP_ZARIZENI_2019_1>),
    edice("2020", &vypln<THlaseniF_ODP_ZARIZENI_2020_1>),
    edice("2021", &vypln<THlaseniF_ODP_ZARIZENI_2021_1>),
    edice("2022", &vypln<THlaseniF_ODP_ZARIZENI_2021_1>),
    edice("2023", &vypln<THlaseniF_ODP_ZARIZENI_2023_1>),
    edice("2024", &vypln<THlaseniF_ODP_ZARIZENI_2024_1>),
};

}  // namespace

// The bodies of both parameterised suites come from the included headers; here they only receive
// their rows. The last argument builds the test name from the row, and GoogleTest requires these
// names to be unique within a suite.
INSTANTIATE_TEST_SUITE_P(Zarizeni, ZarizeniSablona, ::testing::ValuesIn(kSablony), jmenoSablony);
INSTANTIATE_TEST_SUITE_P(Zarizeni, ZarizeniEdice, ::testing::ValuesIn(kEdice), jmenoEdice);

// The variables of list 3, the check boxes with their pages and the table fields the memos name.
TEST(ZarizeniSablony, TheBoxesAndTheTableFieldsOfEveryTemplate) {
    for (int rok : {2016, 2020, 2024}) {
        SCOPED_TRACE(rok);
        auto r = sablona(rok, QStringLiteral("repZarizeni"));
        // An exact count, so a variable added to or dropped from list 3 in one template only is
        // noticed here.
        EXPECT_EQ(r->variablesOfCategory(QStringLiteral("Page3")).size(), 23);
        // Pages count from 1. The four boxes for the kind of facility belong to page 1, the two on
        // sludge storage to page 4, which is list 3b.
        const std::pair<const char*, int> boxy[] = {{"chkPar14_1", 1},        {"chkPar14_2", 1},
                                                    {"chkPar33_1", 1},        {"chkPar14_2_kaly", 1},
                                                    {"chkKalyBezUlozeni", 4}, {"chkKalySUlozenim", 4}};
        for (const auto& [name, page] : boxy) {
            report::Object* o = r->findObject(QString::fromLatin1(name));
            // A fatal check, because the next lines dereference the pointer. A missing box
            // therefore ends the whole test, including the years still to come.
            ASSERT_NE(o, nullptr) << name;
            EXPECT_EQ(o->type(), report::ObjectType::CheckBox);
            // Every box is hidden in the template itself. The fill has to show the one that
            // applies, and a box it never touches stays unticked on the print.
            EXPECT_FALSE(o->Visible) << name;
            // Two steps up, because a box does not sit on the page directly but in a container
            // that does.
            EXPECT_EQ(o->parent()->parent(), r->page(page)) << name;
        }
        // The fields each table offers, keyed by the data set name in lower case, since the name
        // found in a memo is lowered before the lookup. An unknown data set yields an empty list,
        // so the check fails for it too.
        const QMap<QString, QStringList> tabulky{{"frxsetzarizeniodpady", {"KATALOG_CISLO", "KATEGORIE", "NAZEV"}},
                                                 {"frxsetzarizeninakladani", {"KOD", "NAZEV"}}};
        // Matches a reference such as [frxsetzarizeninakladani."KOD"], with the data set in group
        // 1 and the field in group 2. Being static, it is compiled once for all three years.
        static const QRegularExpression pole(QStringLiteral("\\[(\\w+)\\.\"(\\w+)\"\\]"));
        int poli = 0;
        for (report::Object* o : r->allObjects())
            if (o->type() == report::ObjectType::Memo)
                for (auto it = pole.globalMatch(static_cast<report::MemoView*>(o)->Text); it.hasNext(); ++poli) {
                    // This call advances the iterator. The loop header only counts matches, so
                    // without it the loop would not end.
                    const auto m = it.next();
                    EXPECT_TRUE(tabulky.value(m.captured(1).toLower()).contains(m.captured(2))) << m.captured(0).toStdString();
                }
        // Three fields of the waste table plus two of the handling table. The count also catches
        // the case in which the pattern finds nothing and the check inside the loop never runs.
        EXPECT_EQ(poli, 5);
    }
}

// Each case starts from the complete 2024 report, changes a detail of the XML, fills the report
// and then checks only what that detail affects.
TEST(Zarizeni, EdgeCasesOfPage1AndTheLists) {
    struct Pripad {
        const char* nazev;
        // Runs before the fill, as it edits the XML the fill reads; the check in the next field
        // runs after it and sees the filled report and both tables.
        std::function<void(Fixture&)> zmena;
        std::function<void(Beh&)> over;
    };
    const Pripad pripady[] = {
        {"par14Odst1 and par14Odst2",
         [](Fixture& f) { f.replace(QStringLiteral("sekce1/zarizeni"), QStringLiteral("<zarizeni><par14Odst1/><par14Odst2/></zarizeni>")); },
         [](Beh& b) {
             // With both kinds present the first one wins; the boxes are never shown together.
             EXPECT_TRUE(b.viditelny("chkPar14_1"));
             EXPECT_FALSE(b.viditelny("chkPar14_2"));
         }},
        {"par14Odst2PUK alone",
         [](Fixture& f) { f.replace(QStringLiteral("sekce1/zarizeni"), QStringLiteral("<zarizeni><par14Odst2PUK/></zarizeni>")); },
         [](Beh& b) {
             // This kind has a box of its own, the one for sludge, and must not tick the general
             // par. 14 boxes as well.
             for (const char* n : {"chkPar14_1", "chkPar14_2", "chkPar33_1"}) EXPECT_FALSE(b.viditelny(n)) << n;
             EXPECT_TRUE(b.viditelny("chkPar14_2_kaly"));
         }},
        {"no kind, no authority",
         [](Fixture& f) {
             f.set(QStringLiteral("sekce1/zarizeni"), QString());
             f.remove(QStringLiteral("sekce1/overovatel"));
         },
         [](Beh& b) {
             for (const char* n : {"chkPar14_1", "chkPar14_2", "chkPar33_1", "chkPar14_2_kaly"})
                 EXPECT_FALSE(b.viditelny(n)) << n;
             // The raw variable value is a quoted expression, so a missing text is a pair of
             // apostrophes and not an empty string. hodnota, used in other cases, returns the text
             // without the quotes.
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p1_koduradu")), QStringLiteral("''"));
         }},
        {"empty list 2",
         [](Fixture& f) { f.set(QStringLiteral("sekce2"), QString()); },
         [](Beh& b) {
             // An empty list hides its page and also leaves its variables as quoted empty texts.
             EXPECT_FALSE(b.rep->page(2)->Visible);
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p2_icz")), QStringLiteral("''"));
         }},
        {"catalogue rows without handling codes",
         [](Fixture& f) { f.remove(QStringLiteral("sekce3/kodyZpusobuNakladani")); },
         [](Beh& b) {
             // Page 5 prints both tables, and its visibility does not follow the catalogue rows
             // alone: here both rows are loaded, yet the page stays hidden because there are no
             // handling codes. Page 3 is not affected.
             EXPECT_TRUE(b.rep->page(3)->Visible);
             EXPECT_FALSE(b.rep->page(5)->Visible);
             EXPECT_EQ(b.odpady.RecordCount(), 2);
             EXPECT_EQ(b.nakladani.RecordCount(), 0);
         }},
        {"neither list",
         [](Fixture& f) {
             f.remove(QStringLiteral("sekce3/kodyZpusobuNakladani"));
             f.remove(QStringLiteral("sekce3/katalogOdpadu"));
         },
         [](Beh& b) { EXPECT_FALSE(b.rep->page(5)->Visible); }},
        {"orientation number alone",
         [](Fixture& f) {
             // The slash appears only between two numbers. Without a house number the orientation
             // number follows the street directly, so "Hlavní 12/3a" turns into "Hlavní 5".
             f.remove(kAdresa3 + QStringLiteral("/cisloPopisne"));
             f.set(kAdresa3 + QStringLiteral("/cisloOrientacni"), QStringLiteral("5"));
         },
         [](Beh& b) { EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaUlice"), QStringLiteral("Hlavní 5")); }},
        {"no street, house number 7",
         [](Fixture& f) {
             f.remove(kAdresa3 + QStringLiteral("/ulice"));
             f.remove(kAdresa3 + QStringLiteral("/cisloOrientacni"));
             // The space between street and number stays even when the street is missing, hence
             // the expected text with a leading space.
             f.set(kAdresa3 + QStringLiteral("/cisloPopisne"), QStringLiteral("7"));
         },
         [](Beh& b) { EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaUlice"), QStringLiteral(" 7")); }},
        {"foreign address",
         [](Fixture& f) {
             f.replace(kAdresa3, QStringLiteral("<addressNonCr><addressLine1>Main 1</addressLine1></addressNonCr>"));
         },
         [](Beh& b) {
             // The address variables are read from the domestic form only; a foreign address
             // leaves all four as quoted empty texts.
             for (const char* n : {"p3_provozovnaUlice", "p3_provozovnaObec", "p3_provozovnaPsc", "p3_provozovnaIczuj"})
                 EXPECT_EQ(b.rep->variableValue(QString::fromLatin1(n)), QStringLiteral("''")) << n;
         }},
        {"first report 0, mobility true, no permit, date with zone, no east",
         [](Fixture& f) {
             f.set(QStringLiteral("sekce3/jePrvniOhlaseni"), QStringLiteral("0"));
             f.set(QStringLiteral("sekce3/mobilniZarizeni"), QStringLiteral("true"));
             f.remove(QStringLiteral("sekce3/integrovanePovoleni"));
             // A date followed by a zone offset is not converted: the variable stays empty instead
             // of showing 05.03.2024.
             f.set(QStringLiteral("sekce3/datumVyber/datumZahajeniProvozu/datum"), QStringLiteral("2024-03-05+01:00"));
             f.remove(QStringLiteral("sekce3/souradnice/souradniceE"));
         },
         [](Beh& b) {
             EXPECT_EQ(hodnota(*b.rep, "p3_prvniohlaseni"), QStringLiteral("NE"));
             EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaMobilni"), QStringLiteral("NE"));
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p3_integrovanepovoleni")), QStringLiteral("''"));
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p3_pid")), QStringLiteral("''"));
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p3_datumzahajeni")), QStringLiteral("''"));
             // The coordinates element is still there and only its eastern half is gone, so the
             // missing numbers print as zeros. The next case removes the whole element and gets
             // empty texts instead.
             EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaGPSe"), QStringLiteral("0° 0' 0''"));
         }},
        {"first report TRUE, mobility 0, no coordinates",
         [](Fixture& f) {
             f.set(QStringLiteral("sekce3/jePrvniOhlaseni"), QStringLiteral("TRUE"));
             f.set(QStringLiteral("sekce3/mobilniZarizeni"), QStringLiteral("0"));
             f.remove(QStringLiteral("sekce3/souradnice"));
         },
         [](Beh& b) {
             // The first-report flag ignores letter case: TRUE gives ANO just as the lower-case
             // true of the fixture does.
             EXPECT_EQ(hodnota(*b.rep, "p3_prvniohlaseni"), QStringLiteral("ANO"));
             EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaMobilni"), QStringLiteral("NE"));
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p3_provozovnaGPSn")), QStringLiteral("''"));
             EXPECT_EQ(b.rep->variableValue(QStringLiteral("p3_provozovnaGPSe")), QStringLiteral("''"));
         }},
        {"lists 3a and 3b",
         [](Fixture& f) { f.replace(QStringLiteral("sekce3b"), kSekce3b); },
         [](Beh& b) {
             // With list 3b filled no page is hidden any more.
             EXPECT_EQ(b.strany(), (QList<bool>{true, true, true, true, true}));
             // Both lists write the same variables and list 3b is filled second, so its name and
             // its comma between the numbers replace the values of list 3a.
             EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaNazev"), QStringLiteral("Pole u Kolína"));
             EXPECT_EQ(hodnota(*b.rep, "p3_provozovnaUlice"), QStringLiteral("Hlavní 12, 3a"));
             // List 3b carries neither a permit nor capacities, so the values set by list 3a
             // remain.
             EXPECT_EQ(hodnota(*b.rep, "p3_pid"), QStringLiteral("MZPR123"));
             EXPECT_EQ(hodnota(*b.rep, "p3_kapacita4"), QStringLiteral("300"));
             // Row 0 now belongs to list 3b; with list 3a alone it would be 150101.
             EXPECT_EQ(Beh::bunka(b.odpady, 0, "KATALOG_CISLO"), QStringLiteral("190805"));
             EXPECT_FALSE(b.viditelny("chkKalyBezUlozeni"));
             EXPECT_TRUE(b.viditelny("chkKalySUlozenim"));
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new fixture and a new report for each case, so an edit or a filled variable cannot
        // leak into the next one.
        Fixture f(zarizeniXml(QStringLiteral("2024")));
        p.zmena(f);
        Beh b;
        k2024(b, f);
        p.over(b);
    }
}

TEST(Zarizeni, AFirstReportFlagThatIsNoTruthValueStopsTheFill) {
    // Neither an empty text nor a Czech yes counts as a truth value, unlike 0, true and TRUE in
    // the cases above.
    for (const char* t : {"", "ano"}) {
        SCOPED_TRACE(t);
        Fixture f(zarizeniXml(QStringLiteral("2024")));
        f.set(QStringLiteral("sekce3/jePrvniOhlaseni"), QString::fromLatin1(t));
        Beh b;
        EXPECT_THROW(k2024(b, f), DAerror::EConvertError);
        // The exception does not roll anything back: list 2 was filled before the flag was read
        // and keeps its number. The number of list 3a comes after the flag, so it is still empty.
        EXPECT_EQ(hodnota(*b.rep, "p2_icz"), QStringLiteral("CZB00002"));
        EXPECT_EQ(b.rep->variableValue(QStringLiteral("p3_icz")), QStringLiteral("''"));
    }
}

TEST(Zarizeni, AFormWithoutABoundRootFillsNothing) {
    Beh b;
    // The template and the form are put together by hand here, because the usual helper works from
    // a fixture and this form must have no XML behind it.
    b.rep = sablona(2024, QStringLiteral("repZarizeni"));
    auto h = THlaseniBasic::Vytvor<THlaseniF_ODP_ZARIZENI_2024_1>(QString(), &b.odpady, &b.nakladani);
    EXPECT_EQ(h->SetZarizeniOdpady(), nullptr);
    // Without a root the fill must return quietly: page 1 keeps its visibility and the waste table
    // is not attached to any data set.
    h->p_VyplnReport(b.rep.get());
    EXPECT_TRUE(b.rep->page(1)->Visible);
    EXPECT_EQ(b.odpady.DataSet(), nullptr);
}

// Adds nothing to the base fixture; it gives the printed tests a suite name of their own.
class ZarizeniPdf : public TiskPdfTest {};

TEST_F(ZarizeniPdf, TheFacilityReportReadsBack) {
    for (const char* version : {"2016", "2022", "2024"}) {
        SCOPED_TRACE(version);
        const QString pdf =
            tisk(Fixture(zarizeniXml(QString::fromLatin1(version), kSekce3b)), QStringLiteral("zarizeni") + QString::fromLatin1(version));
        // Fatal, as the checks below address pages by number. List 3b is filled here, so all five
        // pages are printed.
        ASSERT_EQ(pdfStran(pdf), 5);
        // Collapses line breaks and runs of spaces, so a sentence that wraps on the page still
        // matches. Expected texts must therefore use single spaces.
        const QString t1 = pdfStrana(pdf, 1).simplified();
        EXPECT_TRUE(t1.contains(QStringLiteral("Hlášení údajů o zařízení ke sběru a výkupu, využívání a odstraňování "
                                               "odpadů, zařízení podle § 14 odst. 2 zákona a malých zařízení podle § 33b "
                                               "odst. 1 zákona")))
            << t1.toStdString();
        EXPECT_TRUE(t1.contains(QStringLiteral("Hlášení určeno pro krajský úřad: CZ020")));
        EXPECT_TRUE(t1.contains(QStringLiteral("List č. 1: Identifikační údaje ohlašovatele")));
        EXPECT_TRUE(t1.contains(QStringLiteral("Obchodní firma/název/jméno a příjmení: Sběrna Kolín s.r.o.")));
        // The labels of the boxes follow one another in the extracted text. Which box is ticked is
        // checked on the report objects in boxyARadky, not here.
        EXPECT_TRUE(t1.contains(QStringLiteral("Hlášení o zařízení provozovaném podle: § 14 odst. 1 zákona nebo "
                                               "integrovaného povolení § 14 odst. 2 zákona § 33b odst. 1 zákona")));
        EXPECT_TRUE(t1.contains(QStringLiteral("(použití upravených kalů na zemědělské půdě)")));
        const QString t2 = pdfStrana(pdf, 2).simplified();
        EXPECT_TRUE(t2.contains(QStringLiteral("List č.2: Ohlášení údajů o provozu zařízení ke sběru a výkupu, využívání "
                                               "a odstraňování odpadů")))
            << t2.toStdString();
        EXPECT_TRUE(t2.contains(QStringLiteral("Hlášení o zařízení provozovaném podle § 14 odst. 1 zákona nebo "
                                               "integrovaného povolení:")));
        EXPECT_TRUE(t2.contains(QStringLiteral("Identifikační číslo zařízení (IČZ) CZB00002")));
        EXPECT_TRUE(t2.contains(QStringLiteral("Datum ukončení provozu zařízení 31.12.2024")));
        const QString t3 = pdfStrana(pdf, 3).simplified();
        EXPECT_TRUE(t3.contains(QStringLiteral("List č.3a: Ohlášení údajů o provozu zařízení podle § 14 odst. 2 zákona a "
                                               "malých zařízení podle § 33b odst. 1 zákona")))
            << t3.toStdString();
        EXPECT_TRUE(t3.contains(QStringLiteral("Hlášení o zařízení podle § 14 odst. 2 zákona a malých zařízení podle § 33b "
                                               "odst. 1 zákona")));
        EXPECT_TRUE(t3.contains(QStringLiteral("První ohlášení za účelem získání IČZ ANO")));
        EXPECT_TRUE(t3.contains(QStringLiteral("Integerované povolení ANO PID (IPPC kód zařízení) MZPR123")));
        EXPECT_TRUE(t3.contains(QStringLiteral("Datum zahájení provozu zařízení 05.03.2024")));
        // List 3b came last: the values both lists print are those of list 3b.
        EXPECT_TRUE(t3.contains(QStringLiteral("Místní název (název provozovny): Pole u Kolína")));
        EXPECT_TRUE(t3.contains(QStringLiteral("Ulice, č.p. : Hlavní 12, 3a Obec: Kolín PSČ: 28002 IČZÚJ: 533165")));
        EXPECT_TRUE(t3.contains(QStringLiteral("Zeměpisná šířka - N: 50° 1' 2.5''")));
        EXPECT_TRUE(t3.contains(QStringLiteral("Technologie: O'Neil [p1_Rok] ' + 'x")));
        EXPECT_TRUE(t3.contains(QStringLiteral("Roční projektovaná kapacita zařízení (t/rok): 12000.5")));
        const QString t4 = pdfStrana(pdf, 4).simplified();
        EXPECT_TRUE(t4.contains(QStringLiteral("List č. 3b: Ohlášení údajů o provozu zařízení podle § 14 odst. 2 zákona a "
                                               "malých zařízení podle § 33b zákona (použití upravených kalů na "
                                               "zemědělské půdě)")))
            << t4.toStdString();
        // Page 4 prints the same address variable as page 3, so the comma form appears on both.
        EXPECT_TRUE(t4.contains(QStringLiteral("Ulice, č.p. : Hlavní 12, 3a")));
        EXPECT_TRUE(t4.contains(QStringLiteral("Používání upravených kalů s jejich dočasným uložením")));
        EXPECT_FALSE(t4.contains(QStringLiteral("Mobilní zařízení")));
        // Left with its line breaks, because radek picks out single table lines below.
        const QString t5 = pdfStrana(pdf, 5);
        for (const char* h : {"Odpady příjmané do zařízení", "Katalogové číslo", "Kategorie", "Název odpadu",
                              "Kódy způsobu nakládání s odpadem", "Kód způsobu", "Název způsobu nakládání"})
            EXPECT_TRUE(t5.contains(QString::fromUtf8(h))) << h << t5.toStdString();
        // The whole line is compared, so a missing or additional column fails the test. The name
        // belongs to the first fixture row whatever code that row is given.
        EXPECT_EQ(radek(t5, QStringLiteral("190805")), QStringLiteral("190805 O/N Papírové a lepenkové obaly"));
        EXPECT_EQ(radek(t5, QStringLiteral("170504")), QStringLiteral("170504 O Zemina a kamení"));
        EXPECT_EQ(radek(t5, QStringLiteral("R3")), QStringLiteral("R3 Recyklace organických látek"));
        // The last waste row has to come before the heading of the handling codes, which fixes the
        // order of the two tables on the page.
        EXPECT_LT(t5.indexOf(QStringLiteral("170504")), t5.indexOf(QStringLiteral("Kódy způsobu nakládání s odpadem")));
    }
    // Hidden pages: without lists 2 and 3b two pages fewer.
    Fixture f(zarizeniXml(QStringLiteral("2024")));
    // List 3b is already empty in this fixture by default, so emptying list 2 hides the second
    // page: 5 - 2 = 3 printed pages.
    f.set(QStringLiteral("sekce2"), QString());
    const QString pdf = tisk(f, QStringLiteral("zarizeniBez2a3b"));
    EXPECT_EQ(pdfStran(pdf), 3);
    // Hidden pages leave no gap in the print: list 3a, page 3 of the template, is now the second
    // printed page, and the tables move from 5 to 3.
    const QString t = pdfStrana(pdf, 2);
    EXPECT_TRUE(t.contains(QStringLiteral("List č.3a")));
    // Nothing overwrites list 3a this time, so its slash form and its own place name reach the
    // paper.
    EXPECT_EQ(radek(t, QStringLiteral("Ulice, č.p. :")), QStringLiteral("Ulice, č.p. : Hlavní 12/3a"));
    EXPECT_EQ(radek(t, QStringLiteral("Místní název")), QStringLiteral("Místní název (název provozovny): Sběrný dvůr"));
    EXPECT_EQ(radek(pdfStrana(pdf, 3), QStringLiteral("150101")), QStringLiteral("150101 O/N Papírové a lepenkové obaly"));
}

TEST(Zarizeni, AYearThatIsNoIntegerFailsTheReport) {
    Fixture f(zarizeniXml(QStringLiteral("2024")));
    // The whole text has to be a number. The leading 2024 is not accepted on its own, and the
    // error reaches the caller instead of a report with a wrong year.
    f.set(QStringLiteral("sekce1/rok"), QStringLiteral("2024x"));
    Beh b;
    EXPECT_THROW(k2024(b, f), DAerror::EConvertError);
}

// The facility's number also in the layout of the other forms (an inner "icz").
TEST(Zarizeni, TheFacilityNumberInsideAnInnerElement) {
    Fixture f(zarizeniXml(QStringLiteral("2024")));
    // The standard fixture has the number directly in icz; here it sits one level deeper. Lists 2
    // and 3a get different numbers, so a mix-up between them would show.
    f.replace(QStringLiteral("sekce2/icz"), QStringLiteral("<icz><icz>CZB00077</icz></icz>"));
    f.replace(QStringLiteral("sekce3/icz"), QStringLiteral("<icz><icz>CZA00078</icz></icz>"));
    Beh b;
    k2024(b, f);
    EXPECT_EQ(hodnota(*b.rep, "p2_icz"), QStringLiteral("CZB00077"));
    EXPECT_EQ(hodnota(*b.rep, "p3_icz"), QStringLiteral("CZA00078"));
}
