// The annual packaging statement, 2016 to 2020: the templates, the choice of the annex and
// its grids in every edition, the notice of annex P5 and the statement printed through
// the reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "uObalyInstall.h"
// The macro stands ahead of the test headers, so that wherever they use FACTEST_INSTALACE it
// already means DS_InstalujFormulareObalu; defined below them it would come too late for their
// preprocessor conditions.
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "DAerror.h"
#include "clJsonSerializerBase.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_OBL_RV_2016.h"
#include "uHlaseni_OBL_RV_2017.h"
#include "uHlaseni_OBL_RV_2018.h"
#include "uHlaseni_OBL_RV_2019.h"
#include "uHlaseni_OBL_RV_2020.h"
#include "ObalyRVTestUtil.h"
#include "ObalySablonaTest.h"
#include "../../reader/tests/OdhadStranTestUtil.h"

using namespace factest;
using rvtest::P;

namespace {

// The names depend on the edition as well as on the list: for list 1 of P3 they are 16 rows by 9
// columns, 144 names, in 2016 and 16 by 10, 160 names, in 2017 and 2019.
QStringList mrizkovePromenne(P p, const QList<TObalyRVMrizka::Sloupec>& sloupce, int rok) {
    return rvtest::promenne(DS_MrizkaRV(), p, sloupce, rok);
}

// Builds one list element with the same hodnota in its cells, so a test can compare a whole grid
// with one expected text. navic is further XML placed inside the list; rvXml uses it to put the
// two attached files into list 1 of P3.
QString seznam(const QString& name, P p, const QList<TObalyRVMrizka::Sloupec>& sloupce, const QString& hodnota,
             const QString& navic = QString()) {
    return rvtest::list(DS_MrizkaRV(), name, p, sloupce, hodnota, navic);
}

QString soubor(const char* name, const char* file) {
    // The name %1 stands in both the opening and the closing tag, and one arg call fills both, so
    // the element stays well formed.
    return QStringLiteral("<%1><formFileKey>k</formFileKey><fileName>%2</fileName><contentTyp>application/pdf"
                          "</contentTyp><data>JVBERg==</data></%1>")
        .arg(QString::fromLatin1(name), QString::fromLatin1(file));
}

// A statement with every annex kind filled (the first, one-way packaging, prints): list 1
// of P3 1234.5, list 2 "12,3", P2 7, P4 0.25.
QString rvXml(const QString& version) {
    // The lists are built from the same grid description that the tests later take their variable
    // names from, so the input and the expectations follow the grid together.
    const TObalyRVMrizka& m = DS_MrizkaRV();
    const QString p3 =
        seznam(QStringLiteral("priloha3list1"), P::P3, m.List(QStringLiteral("priloha3list1")), QStringLiteral("1234.5"),
             soubor("prilohaSeznamDodavatelu", "dodavatele.pdf") + soubor("prilohaSeznamOdberatelu", "odberatele.xls")) +
        seznam(QStringLiteral("priloha3list2"), P::P3, m.List(QStringLiteral("priloha3list2")), QStringLiteral("12,3"));
    // P2 is built once and goes into two kinds, the mixed one and the reusable one, as P3 goes
    // into the one-way and the mixed one. The notes differ by kind, so the printed note shows
    // which kind was chosen.
    const QString p2 = seznam(QStringLiteral("priloha2"), P::P2, m.List(QStringLiteral("priloha2")), QStringLiteral("7"));
    // The version varies, but the year in section 1 is 2020 in every fixture, so each edition is
    // expected to print 2020. Some values are awkward on purpose of the checks: a name with
    // apostrophes, brackets and a plus, repeated spaces in the responsible person, and a
    // three-digit company number. The four arguments go in by one arg call, which does not search
    // the inserted text for further place markers.
    return QStringLiteral(
               "<F_OBL_RV version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><rok>2020</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>O'Neil [p1_Rok] ' + 'x</nazev><ic>123</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Na Pankráci"
               "</ulice><cisloPopisne>1</cisloPopisne><psc>14000</psc><zujNazev>Praha</zujNazev><zujKod>554782"
               "</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@example.cz</email>"
               "</kontakt><datumVyplneni>2021-02-15</datumVyplneni></hlaseniVyplnil>"
               "<identifikacniCisloDleSeznamuOsob>SO-0042</identifikacniCisloDleSeznamuOsob>"
               "<zaSpravnostOdpovida>Ing.  Karel   Veselý</zaSpravnostOdpovida></sekce1>"
               "<sekce2><prilohyVyber>"
               "<jednocestneObaly>%2<poznamkaP3>Žádné zvláštnosti.</poznamkaP3></jednocestneObaly>"
               "<opakovanePouzitelneAJednocestneObaly>%3<poznamkaP2>Jen P2.</poznamkaP2>%2"
               "<poznamkaP3>Obojí.</poznamkaP3></opakovanePouzitelneAJednocestneObaly>"
               "<opakovanePouzitelneObaly>%3<poznamkaP2>Vratné lahve.</poznamkaP2></opakovanePouzitelneObaly>"
               "<zjednodusenaEvidence>%4<poznamkaP4>Malý podnik.</poznamkaP4></zjednodusenaEvidence>"
               "<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>true</uvedeniVSeznamuOsob></priloha5>"
               "</oznameniOSplneniPodminek>"
               "</prilohyVyber></sekce2></F_OBL_RV>")
        .arg(version, p3, p2, seznam(QStringLiteral("priloha4"), P::P4, m.List(QStringLiteral("priloha4")), QStringLiteral("0.25")));
}

using rvtest::kVyber;

// The fixture with the annex kinds before the given one removed.
Fixture druh(const QString& version, int pDruh) { return rvtest::bezVolebPred(rvXml(version), pDruh); }

// One edition under test. The year writes the version of the fixture and picks the expected names
// and formats; fill is a plain function pointer, so that instances of the template below fit into
// a constant table. The caller owns the report it returns.
struct Edice {
    int rok;
    std::unique_ptr<report::Report> (*fill)(const Fixture&);
};
// T is the reader class and S the year handed on for the template. In a row of kEdice the class, S
// and rok have to name the same year, or the expectations would belong to another edition.
template <class T, int S>
std::unique_ptr<report::Report> vypln(const Fixture& f) {
    return rvtest::vypln<T>(f, S, QStringLiteral("repOBL_RV"));
}
// The edition names its parameterised tests.
void PrintTo(const Edice& e, std::ostream* os) { *os << e.rok; }
// The order matters: other tests take editions by position, with index 0 for 2016, 1 for 2017, 2
// for 2018 and 4 for 2020. A new edition belongs at the end.
const Edice kEdice[] = {
    {2016, &vypln<THlaseni_F_OBL_RV_2016, 2016>}, {2017, &vypln<THlaseni_F_OBL_RV_2017, 2017>},
    {2018, &vypln<THlaseni_F_OBL_RV_2018, 2018>}, {2019, &vypln<THlaseni_F_OBL_RV_2019, 2019>},
    {2020, &vypln<THlaseni_F_OBL_RV_2020, 2020>},
};

// Gives pages 1 to 8 in order, so entry 0 is page 1; page 0 of the report is left out. For example
// {true, false, true, true, true, false, false, true} means that pages 1, 3, 4, 5 and 8 print.
QList<bool> viditelne(const report::Report& r) {
    QList<bool> v;
    for (int i = 1; i <= 8; ++i) v << r.page(i)->Visible;
    return v;
}

using rvtest::vidim;


// The grid variables up to 2020, the lists of suppliers and customers and the note.
QList<std::pair<QString, QStringList>> tiskRV(int rok) {
    // Starts from the shared list of grids and adds what no grid covers. Each pair is a page and
    // the variables expected on it.
    QList<std::pair<QString, QStringList>> out = rvtest::mrizkyRV(rok);
    // The names begin with Page7, but the two lists stand on Page4; the prefix must not be taken
    // for the page.
    out.append({QStringLiteral("Page4"),
                {QStringLiteral("Page7_SeznamDodavatelu"), QStringLiteral("Page7_SeznamOdberatelu")}});
    out.append({QStringLiteral("Page8"), {QStringLiteral("Page8_Poznamka")}});
    return out;
}

// The variants of 2016, 2017 and 2019: the categories of page 1 and of the plastics total, no PET.
rvtest::TObalySablona varianta(int rok) {
    // tiskRV is handed over as a function, so the shared template test can ask for the variables
    // of the edition it is checking.
    return {"Rv", rok, "repOBL_RV", rvtest::jmenaStran(8), &tiskRV, 7, {"Page 1", "Page 5 PlastyCELKEM"},
            {"Page 6 PlastyPET"}};
}
// One entry for each distinct template variant, not for each year; the tests over kEdice cover the
// years 2016 to 2020 one by one.
const rvtest::TObalySablona kSablony[] = {varianta(2016), varianta(2017), varianta(2019)};

// The tests that run once for each edition of kEdice.
class RvEdice : public ::testing::TestWithParam<Edice> {};
}  // namespace

// The tests of the suite ObalySablona come from the shared header; this line runs them over the
// three entries above and lets jmenoSablony name each run.
INSTANTIATE_TEST_SUITE_P(Rv, ObalySablona, ::testing::ValuesIn(kSablony), rvtest::jmenoSablony);

// What each variant's template says besides the contract of every template: the columns
// of the edition, the notice's names and the address boxes.
// A grid file goes through the one check of the JSON readers before it is parsed: one
// nested deeper than 64 levels, or one of more non-empty arrays than its size allows, is
// refused in Czech naming the file, the place and the reason; so is one that is no object
// or no JSON, and one with a row that is no array of its texts; a missing file is told as
// such.
TEST(RvMrizka, AHostileGridFileIsRefusedInCzechNamingTheFile) {
    namespace js = clJsonSerializerBase;
    // The directory and the files in it are removed when the test ends, whichever way it leaves.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int n = 40000;  // "[0]," each 4 bytes: past the 8192 free ones and one a 7 bytes
    // The text is 1 + 4 * 40000 + 2 = 160003 bytes long, with 40000 inner arrays that each hold a
    // number and so count as non-empty.
    const QByteArray many = "[" + QByteArray("[0],").repeated(n) + "0]";
    // With the numbers above this is 8192 + 160003 / 7 = 8192 + 22857 = 31049. The outer array
    // counts as one, so the limit is passed at inner array 31049, whose 0 is at position 4 * 31049
    // - 1 = 124195, counted from 1.
    const qsizetype allowed = js::MaxJsonFreeContainers + many.size() / js::JsonBytesPerContainer;
    // If the limits are raised so far that the text fits within them, the test stops here and asks
    // for a larger n, instead of failing later with a puzzling message.
    ASSERT_LT(allowed, n);
    // reason is the text expected after the common head that names the file. An empty reason marks
    // the case where just the start of the message is compared.
    struct Case {
        const char* name;
        QByteArray text;
        QString reason;
    } cases[] = {
        {"deep", QByteArray(100, '[') + QByteArray(100, ']'),
         QStringLiteral("Data JSON jsou vnořena hlouběji než do %1 úrovní (pozice %2); nebyla načtena.")
             .arg(js::MaxJsonDepth)
             .arg(js::MaxJsonDepth + 1)},
        // The outer array holds something, then each inner one: the one past the allowed
        // count is refused at its content, the 0 of "[0]".
        {"many arrays", many,
         QStringLiteral("Data JSON obsahují příliš mnoho neprázdných polí a objektů (více než %1 na %2 bajtů, "
                        "pozice %3); nebyla načtena.")
             .arg(allowed)
             .arg(many.size())
             .arg(4 * allowed - 1)},
        {"no object", "[1]", QStringLiteral("Data JSON neobsahují objekt.")},
        // a grid is built of the rows it knows only: a row that is no array of its texts
        // (an empty one would cost a column for three bytes)
        {"short material", "{\"materialy\": [[\"a\", \"b\", \"c\", \"d\", \"e\"], [\"a\", \"b\"]]}",
         QStringLiteral("řádek 2 seznamu „materialy“ není pole 5 textů.")},
        {"empty column", "{\"priloha2\": [" + QByteArray("[],").repeated(1000) + "[]]}",
         QStringLiteral("řádek 1 seznamu „priloha2“ není pole 4 až 5 textů.")},
        {"column of no texts", "{\"priloha2\": [[\"a\", \"b\", \"c\", 4]]}",
         QStringLiteral("řádek 1 seznamu „priloha2“ není pole 4 až 5 textů.")},
        {"no JSON", "{\"materialy\": [", QString()},
    };
    // Each case becomes a file of its own, named after the case, so the path in the message tells
    // the cases apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".json"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        // Closing flushes the buffered bytes; the reader opens the file by its path and must find
        // the whole text there.
        f.close();
        try {
            (void)DS_NactiMrizkuObalu(path);
            // Reached when the bad file was accepted, since a refusal leaves the try block by the
            // exception.
            ADD_FAILURE() << "read";
        } catch (const DAerror::Exception& e) {
            const QString head = QStringLiteral("Popis tabulek výkazu %1 nelze načíst: ").arg(path);
            // For broken JSON the position and the parser's own words are left open; the other
            // cases must match to the last character.
            if (c.reason.isEmpty())
                EXPECT_TRUE(e.message().startsWith(head + QStringLiteral("Chybný formát JSON na pozici ")))
                    << e.message().toStdString();
            else
                EXPECT_EQ(e.message(), head + c.reason);
        }
    }
    // No case wrote chybi.json, so the path is absent from a directory that does exist. The
    // expected message carries neither the path nor the common head.
    try {
        (void)DS_NactiMrizkuObalu(dir.filePath(QStringLiteral("chybi.json")));
        ADD_FAILURE() << "read";
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Chybí popis tabulek výkazu o obalech."));
    }
}

TEST(RvSablony, EveryVariantKeepsItsColumnsAndNotice) {
    const TObalyRVMrizka& m = DS_MrizkaRV();
    for (int rok : {2016, 2017, 2019}) {
        SCOPED_TRACE(rok);
        auto r = sablona(rok, QStringLiteral("repOBL_RV"));
        // Nine pages are numbered 0 to 8; the tests look at 1 to 8.
        ASSERT_EQ(r->pageCount(), 9);
        // The keys are in lower case, so every lookup below uses a lower-case name. A variable
        // that is not printed gives 0, the default of value().
        const QMap<QString, int> tisknuto = rvtest::tisknuto(*r);  // variable -> page
        // A count guards the grid description itself: the other tests take their names from it, so
        // a lost row or column would go unnoticed there.
        EXPECT_EQ(mrizkovePromenne(P::P3, m.List(QStringLiteral("priloha3list1")), rok).size(), 16 * (rok == 2016 ? 9 : 10));
        // The two columns exclude each other: 2016 has the AOS one, the later variants have the
        // unused stock.
        EXPECT_EQ(r->hasVariable(QStringLiteral("p3_SkloZajistenoAOS")), rok == 2016);
        EXPECT_EQ(r->hasVariable(QStringLiteral("p3_SkloNevyuziteZasoby")), rok != 2016);
        // The notice: its names by edition, the year of section 1 in 2016.
        const QString p5 = rok == 2016 ? QStringLiteral("p6_IdentifikatorHodnota") : QStringLiteral("p7_IdentifikatorHodnota");
        EXPECT_EQ(tisknuto.value(p5.toLower()), 7);
        EXPECT_EQ(tisknuto.value(rok == 2016 ? QStringLiteral("p1_osoba") : QStringLiteral("p7_osoba")), 7);
        // The 0 for 2016 means that no page prints p7_rok.
        EXPECT_EQ(tisknuto.value(QStringLiteral("p7_rok")), rok == 2016 ? 0 : 7);
        // These memos belong to the address boxes and the foreign address, which the templates
        // have from 2019 on; in the earlier ones the lookup has to give null.
        for (const char* mm : {"memPscOhlasovatel", "memStatOhlasovatel", "memZipOhlasovatel", "memPsc5", "memZuj6"})
            EXPECT_EQ(TFastReportTisk::MemoByName(r.get(), QString::fromLatin1(mm)) != nullptr, rok >= 2019) << mm;
    }
}

TEST_P(RvEdice, TheFirstAnnexKindPrintsInEveryEdition) {
    const Edice& e = GetParam();
    Boxes b;
    // Kind 1 removes nothing before it, so all five kinds are present and the choice has to fall
    // on the first.
    auto rep = e.fill(druh(QString::number(e.rok), 1));
    report::Report& r = *rep;
    // The collector of message boxes is made before the fill, so a warning raised during it would
    // be found here.
    EXPECT_TRUE(b.shown.isEmpty());
    // One-way packaging only, though every other kind is filled too.
    EXPECT_EQ(viditelne(r), (QList<bool>{true, false, true, true, true, false, false, true}));
    EXPECT_EQ(hodnota(r, "p1_Rok"), QStringLiteral("2020"));
    // The name has to come back as typed. Variable values are quoted expressions, so an apostrophe
    // put in unescaped would end the text after O, and the rest would be read as an expression.
    EXPECT_EQ(hodnota(r, "p1_VyrobceNazev"), QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
    EXPECT_EQ(hodnota(r, "p1_RegistracniCislo"), QStringLiteral("SO-0042"));
    // The repeated spaces of the input shrink to one each.
    EXPECT_EQ(hodnota(r, "p1_ZaSpravnostOdpovida"), QStringLiteral("Ing. Karel Veselý"));
    const bool r16 = e.rok == 2016;
    const TObalyRVMrizka& m = DS_MrizkaRV();
    // The input 1234.5 prints with three decimals in 2016 and with four from 2017, with a space
    // between thousands and a decimal comma.
    for (const QString& v : mrizkovePromenne(P::P3, m.List(QStringLiteral("priloha3list1")), e.rok))
        EXPECT_EQ(hodnota(r, v), r16 ? QStringLiteral("1 234,500") : QStringLiteral("1 234,5000")) << v.toStdString();
    // The input here is written with a comma, 12,3, and is read as the same kind of number as one
    // with a point.
    for (const QString& v : mrizkovePromenne(P::P3, m.List(QStringLiteral("priloha3list2")), e.rok))
        EXPECT_EQ(hodnota(r, v), r16 ? QStringLiteral("12,300") : QStringLiteral("12,3000")) << v.toStdString();
    // The other kinds' variables stay empty.
    EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloVyroba")), QStringLiteral("''"));
    // The variables of annex P4 begin with p5, so this checks that the simplified records stayed
    // out.
    EXPECT_EQ(r.variableValue(QStringLiteral("p5_SkloTrhObeh")), QStringLiteral("''"));
    EXPECT_EQ(hodnota(r, "Page7_SeznamDodavatelu"), QStringLiteral("dodavatele.pdf"));
    EXPECT_EQ(hodnota(r, "Page7_SeznamOdberatelu"), QStringLiteral("odberatele.xls"));
    EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Žádné zvláštnosti."));
}

// Each case takes the 2020 fixture, changes it and checks one rule of the choice, the pages, the
// lists, the address or the note.
TEST(Rv, AnnexKindsPagesAndNotes) {
    const Edice& e = kEdice[4];
    // druh is the first annex kind left in the fixture, zmena an optional change made before the
    // fill, and over the checks of the filled report and of the boxes shown.
    struct Pripad {
        const char* nazev;
        int druh;
        std::function<void(Fixture&)> zmena;
        std::function<void(report::Report&, const QList<Box>&)> over;
    };
    // These paths lead into one kind each: p31 into the one-way kind, for cases with druh 1, and
    // p2 into the reusable kind, for cases with druh 3. A change made in a kind that is not chosen
    // would not show in the report.
    const QString p31 = kVyber + QStringLiteral("jednocestneObaly/priloha3list1");
    const QString p2 = kVyber + QStringLiteral("opakovanePouzitelneObaly/priloha2");
    const Pripad pripady[] = {
        {"both kinds: P2 and P3, the P3 note", 2, nullptr,
         [](report::Report& r, const QList<Box>&) {
             // The mixed kind joins the pages of both annexes: page 2 for P2, and pages 3 to 5 for
             // P3 with its attached lists.
             EXPECT_EQ(viditelne(r), (QList<bool>{true, true, true, true, true, false, false, true}));
             // P2 prints the 7 without decimals, unlike the four decimals of P3.
             EXPECT_EQ(hodnota(r, "p2_KovyCELKEMOdstraneno"), QStringLiteral("7"));
             EXPECT_EQ(hodnota(r, "p3_CelkemTrh"), QStringLiteral("1 234,5000"));
             // Both notes are filled in this kind; the one of P3 prints and "Jen P2." does not.
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Obojí."));
         }},
        {"reusable packaging only: Page2 of the annex pages", 3, nullptr,
         [](report::Report& r, const QList<Box>&) {
             EXPECT_EQ(viditelne(r), (QList<bool>{true, true, false, false, false, false, false, true}));
             EXPECT_EQ(hodnota(r, "p2_PlastyCELKEMRecyklaceOrganicka"), QStringLiteral("7"));
             EXPECT_EQ(r.variableValue(QStringLiteral("p3_SkloVyroba")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Vratné lahve."));
         }},
        {"simplified records: ten materials of annex P4", 4, nullptr,
         [](report::Report& r, const QList<Box>&) {
             // Annex P4 has page 6 to itself, beside page 1 and the note.
             EXPECT_EQ(viditelne(r), (QList<bool>{true, false, false, false, false, true, false, true}));
             EXPECT_EQ(hodnota(r, "p5_PlastyCELKEMVyuzitiProcent"), QStringLiteral("0,2500"));
             EXPECT_EQ(hodnota(r, "p5_JineTrhObeh"), QStringLiteral("0,2500"));
             EXPECT_FALSE(r.hasVariable(QStringLiteral("p5_PlastyPETTrhObeh")));
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Malý podnik."));
         }},
        {"every kind empty: the warning, page 1 only", 1,
         [](Fixture& f) {
             // The elements are emptied, not removed: a kind without content must not be chosen.
             for (const char* d : {"jednocestneObaly", "opakovanePouzitelneAJednocestneObaly", "opakovanePouzitelneObaly",
                                   "zjednodusenaEvidence", "oznameniOSplneniPodminek"})
                 f.set(kVyber + QString::fromLatin1(d), QString());
         },
         [](report::Report& r, const QList<Box>& b) {
             EXPECT_EQ(viditelne(r), (QList<bool>{true, false, false, false, false, false, false, false}));
             // An assert, because the next lines read the first box and must not run without one.
             ASSERT_EQ(b.size(), 1);
             EXPECT_EQ(b[0].text, QStringLiteral("Nelze určit typ přílohy hlášení !"));
             EXPECT_EQ(b[0].caption, QStringLiteral("Upozornění"));
             // Section 1 is filled even though no annex could be chosen.
             EXPECT_EQ(hodnota(r, "p1_RegistracniCislo"), QStringLiteral("SO-0042"));
         }},
        {"a missing material prints empty, the others print", 3,
         [&](Fixture& f) {
             // Three kinds of bad input in one annex: an absent material, a value that is no
             // number and an empty value.
             f.remove(p2 + QStringLiteral("/drevo"));
             f.set(p2 + QStringLiteral("/sklo/vyroba"), QStringLiteral("abc"));
             f.set(p2 + QStringLiteral("/sklo/vyvoz"), QString());
         },
         [](report::Report& r, const QList<Box>&) {
             EXPECT_EQ(r.variableValue(QStringLiteral("p2_DrevoVyroba")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(r, "p2_JineVyroba"), QStringLiteral("7"));
             // An unreadable number marks its own cell and the fill goes on; an unreadable year,
             // by contrast, throws, as StrictReadsReachTheReader shows.
             EXPECT_EQ(hodnota(r, "p2_SkloVyroba"), QStringLiteral("#CHYBA"));
             EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloVyvoz")), QStringLiteral("''"));
         }},
        {"the plastics total of P3 is its row, in P2 the element itself", 1,
         [&](Fixture& f) {
             f.replace(p31 + QStringLiteral("/plasty/celkem"),
                       QStringLiteral("<celkem><vyroba>5</vyroba><celkemVypocet><vyroba>6</vyroba></celkemVypocet>"
                                      "</celkem>"));
         },
         [](report::Report& r, const QList<Box>&) {
             // Neither the 5 directly under celkem nor the 6 under celkemVypocet may reach this
             // variable.
             EXPECT_EQ(r.variableValue(QStringLiteral("p3_PlastyCELKEMVyroba")), QStringLiteral("''"));
             // Variables beginning with p4 belong to list 2 of P3, which the change did not touch.
             EXPECT_EQ(hodnota(r, "p4_PlastyCELKEMOdebrano"), QStringLiteral("12,3000"));
         }},
        {"no supplier obligation: no supplier list; empty customer file name", 1,
         [&](Fixture& f) {
             // Clears one obligation column, that of the supplier; the customers' list is switched
             // off by its empty file name instead.
             rvtest::bezPovinnosti(f, DS_MrizkaRV(), p31, {QStringLiteral("povinnostZajistenaDodavatelem")});
             f.set(p31 + QStringLiteral("/prilohaSeznamOdberatelu/fileName"), QString());
         },
         [](report::Report& r, const QList<Box>&) {
             // With neither list to print, page 4 disappears.
             EXPECT_FALSE(r.page(4)->Visible);
             // The file name of the suppliers is still in the statement, but it is not printed
             // without a supplier obligation.
             EXPECT_EQ(r.variableValue(QStringLiteral("Page7_SeznamDodavatelu")), QStringLiteral("''"));
             EXPECT_EQ(r.variableValue(QStringLiteral("Page7_SeznamOdberatelu")), QStringLiteral("''"));
         }},
        {"one customer obligation shows the customers' list alone", 1,
         [&](Fixture& f) {
             // All obligations are cleared first and one is then set on wood; in the other order
             // the clearing would take the new one away too.
             rvtest::bezPovinnosti(f, DS_MrizkaRV(), p31);
             f.set(p31 + QStringLiteral("/drevo/povinnostPrenesenaNaOdberatele"), QStringLiteral("1"));
         },
         [](report::Report& r, const QList<Box>&) {
             // A single obligation in a single material is enough for the page.
             EXPECT_TRUE(r.page(4)->Visible);
             EXPECT_EQ(r.variableValue(QStringLiteral("Page7_SeznamDodavatelu")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(r, "Page7_SeznamOdberatelu"), QStringLiteral("odberatele.xls"));
         }},
        {"a foreign address of 2020 prints whole in place of the boxes", 3,
         [](Fixture& f) {
             f.replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr"),
                       QStringLiteral("<addressNonCr><countryName>Rakousko</countryName><addressLine1>Hauptstr. 1"
                                      "</addressLine1><addressLine2>Wien</addressLine2><zipCode>A-1010</zipCode>"
                                      "</addressNonCr>"));
         },
         [](report::Report& r, const QList<Box>&) {
             // The foreign ZIP code and the country take over the variables of the Czech postcode
             // and territorial code; only the memos around them change.
             EXPECT_EQ(hodnota(r, "p1_VyrobcePsc"), QStringLiteral("A-1010"));
             EXPECT_EQ(hodnota(r, "p1_VyrobceZuj"), QStringLiteral("Rakousko"));
             EXPECT_TRUE(vidim(r, "memZipOhlasovatel"));
             EXPECT_TRUE(vidim(r, "memStatOhlasovatel"));
             EXPECT_FALSE(vidim(r, "memPsc1"));
             EXPECT_FALSE(vidim(r, "memZuj6"));
             // The label memo is reused too, with its text changed for a foreign address.
             EXPECT_EQ(memo(r, QStringLiteral("memPscOhlasovatel")), QStringLiteral("ZIP kód:"));
         }},
        {"an empty note leaves Page8 hidden", 3,
         [](Fixture& f) { f.set(kVyber + QStringLiteral("opakovanePouzitelneObaly/poznamkaP2"), QString()); },
         [](report::Report& r, const QList<Box>&) {
             EXPECT_FALSE(r.page(8)->Visible);
             EXPECT_EQ(r.variableValue(QStringLiteral("Page8_Poznamka")), QStringLiteral("''"));
         }},
        {"a note of lines prints on one", 4,
         [](Fixture& f) {
             // The outer spaces are trimmed, and the carriage return and the line feed become a
             // space each, hence the two spaces in the expected text.
             f.set(kVyber + QStringLiteral("zjednodusenaEvidence/poznamkaP4"), QStringLiteral("  první\r\ndruhá  "));
         },
         [](report::Report& r, const QList<Box>&) {
             EXPECT_TRUE(r.page(8)->Visible);
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("první  druhá"));
         }},
    };
    // Every case builds a fresh fixture, so its changes do not reach the next one.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Fixture f = druh(QStringLiteral("2020"), p.druh);
        // A case without a change has an empty function, and calling that would throw.
        if (p.zmena) p.zmena(f);
        // Made anew for each case and before the fill, so the boxes counted belong to this fill.
        Boxes b;
        auto rep = e.fill(f);
        p.over(*rep, b.shown);
    }
}

TEST(Rv, TheNoticeNamesTheReporterAndTheChoice) {
    struct Pripad {
        const char* osoba;  // the kind of reporter
        const char* uvedeni;
        const char* typ;
        const char* chk;
    };
    // Two kinds of reporter have a company number and two an ISPOP ID; the choice is given in both
    // spellings of an XML boolean, as a word and as a digit.
    const Pripad pripady[] = {
        {"pravnickaOsoba", "true", "IČO", "chkBoxAno"},
        {"fyzickaOsobaPodnikajici", "1", "IČO", "chkBoxAno"},
        {"zahranicniOsoba", "false", "ISPOP ID", "chkBoxNe"},
        {"pravnickaOsobaBezIc", "0", "ISPOP ID", "chkBoxNe"},
    };
    // These two editions stand for the two sets of variable names of the notice, that of 2016 and
    // that with the p7 prefix.
    for (const Edice& e : {kEdice[0], kEdice[1]}) {
        const bool r16 = e.rok == 2016;
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::to_string(e.rok) + p.osoba);
            // Kind 5 removes the four kinds before it, so the notice is the one left to choose.
            Fixture f = druh(QString::number(e.rok), 5);
            const QString osoba = QString::fromLatin1(p.osoba);
            // These two kinds carry their number in identifikacniCislo instead of ic, and the
            // notice has to label it ISPOP ID.
            const bool cizi = osoba == QLatin1String("zahranicniOsoba") || osoba == QLatin1String("pravnickaOsobaBezIc");
            // The replacement keeps the same name and number for all four kinds, so the label is
            // what differs. The sole trader also has a personal name, yet the notice must print
            // the business name.
            f.replace(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba"),
                      QStringLiteral("<%1><nazev>Obal s.r.o.</nazev><%2>CZ-77</%2>%3</%1>")
                          .arg(osoba, cizi ? QStringLiteral("identifikacniCislo") : QStringLiteral("ic"),
                               osoba == QLatin1String("fyzickaOsobaPodnikajici")
                                   ? QStringLiteral("<osoba><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></osoba>")
                                   : QString()));
            f.set(kVyber + QStringLiteral("oznameniOSplneniPodminek/priloha5/uvedeniVSeznamuOsob"),
                  QString::fromLatin1(p.uvedeni));
            Boxes b;
            auto rep = e.fill(f);
            report::Report& r = *rep;
            // The notice has no note, so page 8 stays hidden beside page 7.
            EXPECT_EQ(viditelne(r), (QList<bool>{true, false, false, false, false, false, true, false}));
            EXPECT_EQ(hodnota(r, r16 ? "p1_Osoba" : "p7_Osoba"), QStringLiteral("Obal s.r.o."));
            EXPECT_EQ(hodnota(r, r16 ? "p6_IdentifikatorTyp" : "p7_IdentifikatorTyp"), QString::fromUtf8(p.typ));
            EXPECT_EQ(hodnota(r, r16 ? "p6_IdentifikatorHodnota" : "p7_IdentifikatorHodnota"),
                      hodnota(r, "p1_VyrobceIco"));
            // Without this the comparison above would also pass with both values empty.
            EXPECT_FALSE(hodnota(r, "p1_VyrobceIco").isEmpty());
            EXPECT_EQ(r.hasVariable(QStringLiteral("p7_Rok")), !r16);
            if (!r16) { EXPECT_EQ(hodnota(r, "p7_Rok"), QStringLiteral("2020")); }
            const QString chk = QString::fromLatin1(p.chk);
            EXPECT_TRUE(vidim(r, p.chk));
            // Exactly one of the two boxes may show, so the other one is checked as well.
            EXPECT_FALSE(vidim(r, chk == QLatin1String("chkBoxAno") ? "chkBoxNe" : "chkBoxAno"));
        }
    }
}

TEST(Rv, StrictReadsReachTheReader) {
    const Edice& e = kEdice[2];
    {
        Fixture f = druh(QStringLiteral("2018"), 1);
        // A word in place of the year must stop the fill with an exception and not end up on the
        // form as a default.
        f.set(QStringLiteral("sekce1/rok"), QStringLiteral("dvacet"));
        EXPECT_THROW(e.fill(f), DAerror::EConvertError);
    }
    // An empty answer is refused like a senseless one: it must not count as a no.
    for (const QString& v : {QString(), QStringLiteral("snad")}) {
        Fixture f = druh(QStringLiteral("2018"), 5);
        f.set(kVyber + QStringLiteral("oznameniOSplneniPodminek/priloha5/uvedeniVSeznamuOsob"), v);
        EXPECT_THROW(e.fill(f), DAerror::EConvertError);
    }
    // A report that did not load fills nothing.
    auto rep = sablona(2018, QStringLiteral("repOBL_RV"));
    // A mark that the fill would overwrite; finding it unchanged at the end proves that nothing
    // was written.
    rep->setVariable(QStringLiteral("p1_Rok"), QStringLiteral("'x'"));
    // The braces make this an object; with round brackets the line would declare a function. The
    // empty text leaves the reader with no statement loaded.
    THlaseni_F_OBL_RV_2018 h{QString()};
    h.p_VyplnReport(rep.get());
    EXPECT_EQ(rep->variableValue(QStringLiteral("p1_Rok")), QStringLiteral("'x'"));
}

// The statement printed into a PDF through the reader.
class RvPdf : public TiskPdfTest {};

TEST_F(RvPdf, TheStatementReadsBack) {
    // 2016 covers three decimals and the AOS column, 2018 the later grid with a plain postcode,
    // and 2020 the address boxes.
    for (const char* version : {"2016", "2018", "2020"}) {
        SCOPED_TRACE(version);
        const bool r16 = QString::fromLatin1(version) == QLatin1String("2016");
        // Both annexes: P2, P3 with its lists of suppliers and customers, the note.
        const QString pdf = tisk(druh(QString::fromLatin1(version), 2), QStringLiteral("rv") + QString::fromLatin1(version));
        // Hidden pages are not printed, so PDF pages 1 to 5 are the report's pages 1 to 5 and PDF
        // page 6 is its page 8.
        ASSERT_EQ(pdfStran(pdf), 6);
        const QString t1 = pdfStrana(pdf, 1);
        EXPECT_TRUE(t1.contains(QStringLiteral("Roční výkaz o obalech"))) << t1.toStdString();
        EXPECT_EQ(radek(t1, QStringLiteral("Ohlašovací rok:")), QStringLiteral("Ohlašovací rok: 2020"));
        EXPECT_EQ(radek(t1, QStringLiteral("Seznamu osob:")),
                  QStringLiteral("Identifikační číslo dle Seznamu osob: SO-0042"));
        EXPECT_EQ(radek(t1, QStringLiteral("Obchodní firma")), QStringLiteral("Obchodní firma/název: O'Neil [p1_Rok] ' + 'x"));
        EXPECT_EQ(radek(t1, QStringLiteral("Za správnost")), QStringLiteral("Za správnost odpovídá: Ing. Karel Veselý"));
        // The comparison with std::string compares the characters; two plain character pointers
        // would be compared by address. In 2020 each digit has its own box, so the text reads back
        // with spaces.
        EXPECT_EQ(radek(t1, QStringLiteral("PSČ:")),
                  version == std::string("2020") ? QStringLiteral("PSČ: 1 4 0 0 0") : QStringLiteral("PSČ: 14000"));
        const QString t2 = pdfStrana(pdf, 2);
        EXPECT_TRUE(t2.contains(QStringLiteral("Příloha P2:"))) << t2.toStdString();
        // The row has 13 columns, each with the 7 of the fixture; the count would show a lost or
        // doubled column.
        EXPECT_EQ(radek(t2, QStringLiteral("Kovy - hliník")), QStringLiteral("Kovy - hliník") + QStringLiteral(" 7").repeated(13));
        const QString t3 = pdfStrana(pdf, 3);
        const QString q = r16 ? QStringLiteral(" 1 234,500") : QStringLiteral(" 1 234,5000");
        // 2016 has 9 columns and the later editions 10, as in the template test.
        EXPECT_EQ(radek(t3, QStringLiteral("Dřevo")), QStringLiteral("Dřevo") + q.repeated(r16 ? 9 : 10)) << t3.toStdString();
        EXPECT_EQ(t3.contains(QStringLiteral("AOS")), r16);
        const QString t4 = pdfStrana(pdf, 4);
        EXPECT_EQ(radek(t4, QStringLiteral("Seznam dodavatelů")),
                  QStringLiteral("Seznam dodavatelů (přiložený soubor): dodavatele.pdf"));
        EXPECT_EQ(radek(t4, QStringLiteral("Seznam odběratelů")),
                  QStringLiteral("Seznam odběratelů (přiložený soubor): odberatele.xls"));
        const QString t5 = pdfStrana(pdf, 5);
        // List 2 of P3 has 12 columns in all three editions; only the number of decimals differs.
        EXPECT_EQ(radek(t5, QStringLiteral("Plasty celkem")),
                  QStringLiteral("Plasty celkem") + (r16 ? QStringLiteral(" 12,300") : QStringLiteral(" 12,3000")).repeated(12));
        EXPECT_TRUE(pdfStrana(pdf, 6).contains(QStringLiteral("Obojí."))) << pdfStrana(pdf, 6).toStdString();
    }
    // The notice alone: one page beside page 1, the year and the choice.
    Fixture f = druh(QStringLiteral("2016"), 5);
    const QString pdf = tisk(f, QStringLiteral("rvOznameni"));
    ASSERT_EQ(pdfStran(pdf), 2);
    // The second PDF page is the report's page 7, since the pages between are hidden.
    const QString t2 = pdfStrana(pdf, 2);
    EXPECT_EQ(radek(t2, QStringLiteral("Osoba:")), QStringLiteral("Osoba: O'Neil [p1_Rok] ' + 'x"));
    // The company number 123 is padded with zeros to eight digits.
    EXPECT_EQ(radek(t2, QStringLiteral("IČO:")), QStringLiteral("IČO: 00000123"));
    EXPECT_EQ(radek(t2, QStringLiteral("Ohlašovací rok:")), QStringLiteral("Ohlašovací rok: 2020"));
}

// The year becomes the last part of the test name. The names in a suite must be unique, so kEdice
// may hold a year once.
INSTANTIATE_TEST_SUITE_P(Edice, RvEdice, ::testing::ValuesIn(kEdice),
                         [](const ::testing::TestParamInfo<Edice>& i) { return std::to_string(i.param.rok); });

// The reader's estimate of the pages before anything is built, against the pages it prints:
// of each edition and each annex kind (the kinds before it removed), at most the pages and
// within a fifth of them (the form prints no list of rows: one file of each).
TEST(RvOdhadStran, EachEditionAndAnnexKindWithinAFifthOfThePrintedPages) {
    // The forms have to be installed before the first estimate, as this test uses no fixture class
    // to do it.
    DS_InstalujFormulareObalu();
    for (const int rok : {2015, 2016, 2017, 2018, 2019, 2020})
        for (int druh = 1; druh <= 5; ++druh) {
            // The text has to outlive the case below, which is given just a pointer to its
            // characters.
            const std::string nazev = "RV " + std::to_string(rok) + ", " + rvtest::kVolby[druh - 1];
            // The year and the kind are captured by value. The loop variable druh hides the
            // function of the same name, which is why the lambda calls bezVolebPred itself.
            const odhadtest::TPripad p{nazev.c_str(), TDSMzpKod::F_OBL_RV, rok, [rok, druh](int) {
                                           // The file lives in a directory that is deleted when
                                           // the lambda returns, so its whole text is read first.
                                           // The file is declared after the directory and is
                                           // therefore closed before the deletion.
                                           QTemporaryDir dir;
                                           QFile f(rvtest::bezVolebPred(rvXml(QString::number(rok)), druh)
                                                       .write(dir, QStringLiteral("rv.xml")));
                                           EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                                           return QString::fromUtf8(f.readAll());
                                       }};
            // The single size 1 is enough, because the statement has no list whose length could
            // vary.
            odhadtest::ocekavejOdhad(p, {1});
        }
}
