// The statement of an authorised packaging company of 2021: the template, page 1, the
// parts of section 2 with their pages, the material blocks, the bags and the statement
// printed through the reader.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "../../reader/tests/OdhadStranTestUtil.h"
#include "uObalyInstall.h"
// Defined ahead of the test headers because a macro reaches only the headers included after it.
// Moved below them, they would not see which function installs this program's forms.
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ObalyRVTestUtil.h"
#include "ObalySablonaTest.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_OBL_AOS_2021_1.h"

using namespace factest;
using rvtest::P;

namespace {

// One grid table serves both sides of the tests: it builds the blocks of the statement and names
// the variables expected in the report. A row lost from the table would vanish from both, so the
// tests also check a fixed count and some names written out by hand.
const TObalyRVMrizka& G() { return DS_MrizkaAOS2021(); }

// Gives every quantity of the block the same text v, so a single expected value fits all the
// variables of the block. Two blocks with different texts can then be told apart on the pages.
QString blok(const char* name, const QString& v) {
    return rvtest::list(G(), QString::fromLatin1(name), P::P2, G().List(QString::fromLatin1(name)), v);
}

// The three strings go in through one arg call, which replaces all the places in a single pass. A
// percent sign in a file name would therefore not be taken for another place. The element's name
// fills both the opening and the closing place.
QString priloha(const char* name, const char* file, const char* datum) {
    return QStringLiteral("<%1><soubor><fileName>%2</fileName><data>JVBERg==</data></soubor><datum>%3</datum></%1>")
        .arg(QString::fromLatin1(name), QString::fromLatin1(file), QString::fromLatin1(datum));
}

// A statement for the third quarter with every part of section 2: all packaging 1234.5,
// consumers' packaging "12,3".
QString aosXml(const QString& version = QStringLiteral("2021")) {
    // The period is the third quarter, yet both the quarterly and the annual part are present, so
    // each test cuts the statement down or prints all seven pages. The identifier carries an
    // apostrophe, square brackets and a plus sign on purpose: they would change the result if the
    // text were evaluated as an expression instead of printed. The third list of persons has
    // neither data nor a date, which covers an attachment that is only named.
    return QStringLiteral(
               "<F_OBL_AOS version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni>"
               "<ohlasovatel><spolecnostVyber><fyzickaOsobaPodnikajici><nazev>Obaly Novák</nazev><ic>4567</ic>"
               "<osoba><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></osoba></fyzickaOsobaPodnikajici>"
               "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Na Pankráci</ulice>"
               "<cisloPopisne>1</cisloPopisne><psc>14000</psc><iczujNazev>Praha</iczujNazev><iczujKod>554782"
               "</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
               "<datumVyplneni>2021-10-15</datumVyplneni></hlaseniVyplnil>"
               "<identifikatorAOS>O'Neil [p1_Rok] ' + 'x</identifikatorAOS>"
               "<zaSpravnostOdpovida>Ing.  Karel Veselý</zaSpravnostOdpovida>"
               "<ohlasovaneObdobi><q3><rok>2021</rok></q3></ohlasovaneObdobi></sekce1>"
               "<sekce2>%2<mnozstviObaluKvartalni>%3</mnozstviObaluKvartalni>"
               "<mnozstviObaluRocni>%4<lehkePlastoveTasky><pocetTasekCelkem>1500</pocetTasekCelkem>"
               "<pocetTasekDo15Mikronu>1000</pocetTasekDo15Mikronu><pocetTasekOd15Do50Mikronu>500"
               "</pocetTasekOd15Do50Mikronu><hmotnostTasekCelkem>0.125</hmotnostTasekCelkem>"
               "<hmotnostTasekDo15Mikronu>0,1</hmotnostTasekDo15Mikronu><hmotnostTasekOd15Do50Mikronu>"
               "</hmotnostTasekOd15Do50Mikronu></lehkePlastoveTasky>%5"
               "<poradenskaCinnostAVyzkumneProjekty><nazevProjektu>Třídění v obcích</nazevProjektu>"
               "<celkoveNakladyProjektu>1500000.5</celkoveNakladyProjektu></poradenskaCinnostAVyzkumneProjekty>"
               "</mnozstviObaluRocni>%6<poznamka>Žádné zvláštnosti.</poznamka></sekce2></F_OBL_AOS>")
        .arg(version, blok("mnozstviObalu", QStringLiteral("1234.5")),
             priloha("prilohaSeznamOsobPismA", "osobyA.pdf", "2021-10-01"),
             priloha("prilohaSeznamOsobPismC", "osobyC.pdf", "2021-09-30"),
             QStringLiteral("<prilohaSeznamOsobPismD><soubor><fileName>mista.xls</fileName></soubor>"
                            "</prilohaSeznamOsobPismD>"),
             blok("mnozstviSpotrebiteli", QStringLiteral("12,3")));
}

// The fixture with the parts of section 2 other than the given ones removed.
Fixture casti(const QStringList& pCasti) {
    // Works by removal from the full statement: the argument lists what stays. The note of section
    // 2 is not among the four names, so it survives even casti({}), and the tests rely on that
    // when they check where the note prints.
    Fixture f(aosXml());
    for (const char* c : {"mnozstviObalu", "mnozstviObaluKvartalni", "mnozstviObaluRocni", "mnozstviSpotrebiteli"})
        if (!pCasti.contains(QString::fromLatin1(c))) f.remove(QStringLiteral("sekce2/") + QString::fromLatin1(c));
    return f;
}

// The report comes back as the result, while the period and the year belong to the statement
// object, which the caller does not get. The callback copies them out; a null pointer means the
// caller does not need that value.
std::unique_ptr<report::Report> vypln(const Fixture& f, TTypHlaseni* pObdobi = nullptr, std::uint32_t* pRok = nullptr) {
    return rvtest::vypln<THlaseni_F_OBL_AOS_2021>(f, 2021, QStringLiteral("repOBL_AOS"), [&](THlaseni_F_OBL_AOS_2021& h) {
        if (pObdobi) *pObdobi = h.GetSekce1AOS()->OhlasovaneObdobi();
        if (pRok) *pRok = h.GetSekce1AOS()->Rok();
    });
}

// One character for each of pages 1 to 7, the data page left out: "1001101" says that pages 1, 4,
// 5 and 7 show.
QString strany(const report::Report& r) { return rvtest::strany(r, 7); }

// The names come from the same columns that blok() writes, so each variable returned here has a
// quantity in a block built by blok().
QStringList blokPromenne(const char* name) {
    return rvtest::promenne(G(), P::P2, G().List(QString::fromLatin1(name)), 2021);
}

// The grid variables of 2021: each column on the page it names.
QList<std::pair<QString, QStringList>> mrizky(int rok) {
    // The signature is that of TObalySablona::tisk, so the table below can hold a pointer to this
    // function. The test of the template also calls it directly to count the variables.
    return rvtest::promennePoSloupcich(G(), {{"mnozstviSpotrebiteli", P::P2}, {"mnozstviObalu", P::P2}}, rok);
}

// Seven named pages mean a template of eight, as page 0 holds the data. The last 0 skips the check
// of the notice's boxes, and the categories left at their empty defaults skip the checks of
// categories.
const rvtest::TObalySablona kSablony[] = {{"Aos", 2021, "repOBL_AOS", rvtest::jmenaStran(7), &mrizky, 0}};

}  // namespace

// The year from jmenoSablony ends the test's name: Aos2021/ObalySablona.KeepsItsContract/2021. A
// second row with the same year would give two tests one name, which the test library refuses.
INSTANTIATE_TEST_SUITE_P(Aos2021, ObalySablona, ::testing::ValuesIn(kSablony), rvtest::jmenoSablony);

// What the template of 2021 prints besides its grids: the number of grid variables, page
// 1, the plastic bags and the lists, the marks.
TEST(Aos2021Sablona, PageOneTheBagsAndTheMarks) {
    auto r = sablona(2021, QStringLiteral("repOBL_AOS"));
    // The data page and seven printed ones. The assertion stops the test here, before anything is
    // looked up by page.
    ASSERT_EQ(r->pageCount(), 8);
    const QMap<QString, QString> tisknuto = rvtest::tisknutoJmenem(*r);
    // The contract test loops over whatever the grid holds and would pass with a shorter one. The
    // fixed total of both blocks catches a column or a material that went missing.
    qsizetype n = 0;
    for (const auto& [strana, promenne] : mrizky(2021)) n += promenne.size();
    EXPECT_EQ(n, 912);
    // The map is keyed by names in lower case, hence toLower(). A variable that no memo prints
    // gives an empty page name and fails the comparison instead of stopping the test.
    for (const char* v : {"p1_OhlasovaneObdobi", "p1_IdentifikatorAOS", "p1_ZaSpravnostOdpovida", "p1_ICZUJ"})
        EXPECT_EQ(tisknuto.value(QString::fromLatin1(v).toLower()), QStringLiteral("Page1")) << v;
    for (const char* v : {"p6_ZTohoTaskyMezi15A20Mikronu", "p6_HmotnostLehkyPlastovychTasek", "p6_SeznamOsobCVykaz",
                          "p6_Poznamka"})
        EXPECT_EQ(tisknuto.value(QString::fromLatin1(v).toLower()), QStringLiteral("Page6")) << v;
    EXPECT_EQ(tisknuto.value(QStringLiteral("p7_seznamosobadatum")), QStringLiteral("Page7"));
    EXPECT_EQ(tisknuto.value(QStringLiteral("p7_poznamka")), QStringLiteral("Page7"));
    // Both marks are visible in the template as it is loaded. The fill leaves showing the one that
    // fits the statement, which PageOneRowsAndPeriods checks for a supplementary one.
    for (const char* m : {"p1_RadneHlaseni", "p1_DoplneneHlaseni"}) {
        report::MemoView* v = TFastReportTisk::MemoByName(r.get(), QString::fromLatin1(m));
        ASSERT_NE(v, nullptr) << m;
        EXPECT_EQ(v->Text, QStringLiteral("X"));
        EXPECT_TRUE(v->Visible);
    }
}

TEST(Aos2021, PartsOfSectionTwoAndTheirPages) {
    {
        // A third quarter with all packaging and the quarterly part.
        TTypHlaseni obdobi = TTypHlaseni::thCelorocni;
        // The variable starts at the whole year, so reading the third quarter below proves that
        // the fill set it and not that the initial value was kept.
        auto rep = vypln(casti({"mnozstviObalu", "mnozstviObaluKvartalni"}), &obdobi);
        report::Report& r = *rep;
        // Without the consumers' block pages 2 and 3 are hidden, without the annual part page 6.
        // All packaging opens pages 4 and 5, the quarterly part page 7.
        EXPECT_EQ(strany(r), QStringLiteral("1001101"));
        EXPECT_EQ(obdobi, TTypHlaseni::thQ3);
        EXPECT_EQ(hodnota(r, "p1_OhlasovaneObdobi"), QStringLiteral("Q3"));
        EXPECT_EQ(hodnota(r, "p1_ZaRok"), QStringLiteral("2021"));
        // The text 1234.5 prints with a blank between thousands, a decimal comma and four
        // decimals.
        for (const QString& v : blokPromenne("mnozstviObalu"))
            EXPECT_EQ(hodnota(r, v), QStringLiteral("1 234,5000")) << v.toStdString();
        // variableValue gives the raw expression, so an empty text appears as two apostrophes.
        // hodnota gives the plain text, which is why the other checks carry no quotes.
        EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloVyrobaJednocestne")), QStringLiteral("''"));
        EXPECT_EQ(hodnota(r, "p7_SeznamOsobA"), QStringLiteral("osobyA.pdf"));
        EXPECT_EQ(hodnota(r, "p7_SeznamOsobADatum"), QStringLiteral("01.10.2021"));
        EXPECT_EQ(hodnota(r, "p7_Poznamka"), QStringLiteral("Žádné zvláštnosti."));
        // The note goes to the page of the part that is present: page 7 for the quarterly one. The
        // variable of the hidden page 6 must still be set to an empty text.
        EXPECT_EQ(r.variableValue(QStringLiteral("p6_Poznamka")), QStringLiteral("''"));
    }
    {
        // A year with both blocks and the annual part: 912 list variables, the note on page 6.
        Fixture f = casti({"mnozstviObalu", "mnozstviSpotrebiteli", "mnozstviObaluRocni"});
        // The full statement is for the third quarter, and casti() does not touch section 1, so
        // the period has to be exchanged here.
        f.replace(QStringLiteral("sekce1/ohlasovaneObdobi"),
                  QStringLiteral("<ohlasovaneObdobi><rocni><rok>2021</rok></rocni></ohlasovaneObdobi>"));
        auto rep = vypln(f);
        report::Report& r = *rep;
        EXPECT_EQ(strany(r), QStringLiteral("1111110"));
        EXPECT_EQ(hodnota(r, "p1_OhlasovaneObdobi"), QStringLiteral("Roční"));
        // Counting the variables actually visited keeps the loop from passing on an empty grid.
        int n = 0;
        for (const char* b : {"mnozstviSpotrebiteli", "mnozstviObalu"})
            for (const QString& v : blokPromenne(b)) {
                EXPECT_FALSE(hodnota(r, v).isEmpty()) << v.toStdString();
                ++n;
            }
        EXPECT_EQ(n, 912);
        EXPECT_EQ(hodnota(r, "p3_CelkemRecyklaceEnerProc"), QStringLiteral("12,3000"));
        EXPECT_EQ(hodnota(r, "p6_Poznamka"), QStringLiteral("Žádné zvláštnosti."));
        EXPECT_EQ(r.variableValue(QStringLiteral("p7_Poznamka")), QStringLiteral("''"));
        // Counts are numbers, a weight that is a number goes in bare, another text quoted.
        EXPECT_EQ(r.variableValue(QStringLiteral("p6_PocetLehkychPlastovychTasek")), QStringLiteral("1500"));
        EXPECT_EQ(r.variableValue(QStringLiteral("p6_ZTohoTaskyMezi15A20Mikronu")), QStringLiteral("500"));
        EXPECT_EQ(r.variableValue(QStringLiteral("p6_HmotnostLehkyPlastovychTasek")), QStringLiteral("0.125"));
        // The decimal comma keeps this weight from being read as a number, so it is stored as
        // quoted text, unlike 0.125 above. The weight left empty becomes an empty text and not a
        // zero.
        EXPECT_EQ(r.variableValue(QStringLiteral("p6_HmotnostZTohoTaskyMensi15Mikronu")), QStringLiteral("'0,1'"));
        EXPECT_EQ(r.variableValue(QStringLiteral("p6_HmotnostZTohoTaskyMezi15A20Mikronu")), QStringLiteral("''"));
        EXPECT_EQ(hodnota(r, "p6_CelkoveNakladyProjektu"), QStringLiteral("1500000.5"));
        EXPECT_EQ(hodnota(r, "p6_SeznamOsobC"), QStringLiteral("osobyC.pdf"));
        EXPECT_EQ(hodnota(r, "p6_SeznamOsobCDatum"), QStringLiteral("30.09.2021"));
        // This attachment has no data and no date in the statement; its name prints all the same.
        EXPECT_EQ(hodnota(r, "p6_SeznamOsobCVykaz"), QStringLiteral("mista.xls"));
    }
    {
        // Section 1 alone.
        auto rep = vypln(casti({}));
        // The note is still in section 2 here, yet by itself it opens neither page 6 nor page 7.
        EXPECT_EQ(strany(*rep), QStringLiteral("1000000"));
        EXPECT_EQ(rep->variableValue(QStringLiteral("p4_SkloVyrobaJednocestne")), QStringLiteral("''"));
    }
}

TEST(Aos2021, PageOneRowsAndPeriods) {
    {
        Fixture f = casti({"mnozstviObalu"});
        const QString b = QStringLiteral("sekce2/mnozstviObalu/");
        f.remove(b + QStringLiteral("drevo"));
        // Two elements bear the name jine, one directly in the block and one inside plasty. The
        // different values 5 and 6 show that each reaches its own variable; whole numbers print
        // without decimals.
        f.set(b + QStringLiteral("jine/vyrobaCRJednoc"), QStringLiteral("5"));
        f.set(b + QStringLiteral("plasty/jine/vyrobaCRJednoc"), QStringLiteral("6"));
        // A quantity that is no number does not stop the fill: it prints as #CHYBA. The strict
        // integers at the end of this test throw instead.
        f.set(b + QStringLiteral("sklo/dovozCRJednoc"), QStringLiteral("abc"));
        f.replace(QStringLiteral("sekce1/radneDoplneneHlaseni"),
                  QStringLiteral("<radneDoplneneHlaseni><doplnene><evidencniCislo>EV-9</evidencniCislo></doplnene>"
                                 "</radneDoplneneHlaseni>"));
        auto rep = vypln(f);
        report::Report& r = *rep;
        // The column's pattern is copied before the replacement, because replace() changes the
        // string in place. With the whole material missing, each of its columns must be an empty
        // text.
        for (const TObalyRVMrizka::Sloupec& s : G().List(QStringLiteral("mnozstviObalu")))
            EXPECT_EQ(r.variableValue(QString(s.Vzor).replace(QStringLiteral("%s"), QStringLiteral("Drevo"))),
                      QStringLiteral("''"));
        EXPECT_EQ(hodnota(r, "p4_OstatniVyrobaJednocestne"), QStringLiteral("5"));
        EXPECT_EQ(hodnota(r, "p4_PlastyJINEVyrobaJednocestne"), QStringLiteral("6"));
        EXPECT_EQ(hodnota(r, "p4_SkloDovozJednocestne"), QStringLiteral("#CHYBA"));
        EXPECT_EQ(hodnota(r, "p1_TypOhlasovatele"), QStringLiteral("Fyzická podnikající osoba"));
        EXPECT_EQ(hodnota(r, "p1_Nazev"), QStringLiteral("Obaly Novák"));
        EXPECT_EQ(hodnota(r, "p1_ICO"), QStringLiteral("4567"));
        EXPECT_EQ(hodnota(r, "p1_PSC"), QStringLiteral("14000"));
        EXPECT_EQ(hodnota(r, "p1_Telefon"), QStringLiteral("+420123456789"));
        EXPECT_EQ(hodnota(r, "p1_DatumVyhotoveni"), QStringLiteral("15.10.2021"));
        EXPECT_EQ(hodnota(r, "p1_IdentifikatorAOS"), QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
        // The two blanks inside the name are kept in this edition.
        EXPECT_EQ(hodnota(r, "p1_ZaSpravnostOdpovida"), QStringLiteral("Ing.  Karel Veselý"));
        EXPECT_EQ(hodnota(r, "p1_EvidCisloRadnehoHlaseni"), QStringLiteral("EV-9"));
        EXPECT_TRUE(TFastReportTisk::MemoByName(&r, QStringLiteral("p1_DoplneneHlaseni"))->Visible);
        EXPECT_FALSE(TFastReportTisk::MemoByName(&r, QStringLiteral("p1_RadneHlaseni"))->Visible);
    }
    {
        // Two periods: the text and the kind by the fixed order, the section's year the first in the file.
        Fixture f = casti({});
        // The quarter stands first in the file and the years differ, so the results show which
        // rule was used: the printed text and year come from the annual period, 2021, while the
        // section's own Rok() gives 2020.
        f.replace(QStringLiteral("sekce1/ohlasovaneObdobi"),
                  QStringLiteral("<ohlasovaneObdobi><q2><rok>2020</rok></q2><rocni><rok>2021</rok></rocni>"
                                 "</ohlasovaneObdobi>"));
        TTypHlaseni obdobi = TTypHlaseni::thQ4;
        std::uint32_t rok = 0;
        auto rep = vypln(f, &obdobi, &rok);
        EXPECT_EQ(obdobi, TTypHlaseni::thCelorocni);
        EXPECT_EQ(rok, 2020u);
        EXPECT_EQ(hodnota(*rep, "p1_OhlasovaneObdobi"), QStringLiteral("Roční"));
        EXPECT_EQ(hodnota(*rep, "p1_ZaRok"), QStringLiteral("2021"));
    }
    // Strict integers: a bag count, the year of the period, the postcode.
    for (const char* cesta : {"sekce2/mnozstviObaluRocni/lehkePlastoveTasky/pocetTasekCelkem",
                              "sekce1/ohlasovaneObdobi/q3/rok",
                              "sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr/psc"}) {
        SCOPED_TRACE(cesta);
        // The full statement is needed, since the paths lead into the annual part and into section
        // 1. Only the one element is spoilt, so the exception can be put down to it.
        Fixture f(aosXml());
        f.set(QString::fromLatin1(cesta), QStringLiteral("x1"));
        EXPECT_THROW(vypln(f), DAerror::EConvertError);
    }
}

// The statement printed into a PDF through the reader.
class Aos2021Pdf : public TiskPdfTest {};

TEST_F(Aos2021Pdf, TheStatementReadsBack) {
    // Every part: all pages.
    const QString pdf = tisk(Fixture(aosXml()), QStringLiteral("aos2021"));
    // With both the quarterly and the annual part present, no page is hidden.
    ASSERT_EQ(pdfStran(pdf), 7);
    const QString t1 = pdfStrana(pdf, 1);
    EXPECT_TRUE(t1.contains(QStringLiteral("Výkaz o obalech a odpadech z obalů - autorizovaná obalová společnost")))
        << t1.toStdString();
    EXPECT_EQ(radek(t1, QStringLiteral("Řádné hlášení")), QStringLiteral("X Řádné hlášení"));
    EXPECT_EQ(radek(t1, QStringLiteral("Identifikátor AOS:")), QStringLiteral("Identifikátor AOS: O'Neil [p1_Rok] ' + 'x"));
    EXPECT_EQ(radek(t1, QStringLiteral("Ohlašované období:")), QStringLiteral("Ohlašované období: Q3"));
    EXPECT_EQ(radek(t1, QStringLiteral("Typ ohlašovatele:")), QStringLiteral("Typ ohlašovatele: Fyzická podnikající osoba"));
    // The consumers' columns are split between two pages, ten on page 2 and fourteen on page 3.
    // All packaging is split the same way between pages 4 and 5; the different quantities show
    // that the two blocks are not exchanged.
    EXPECT_EQ(radek(pdfStrana(pdf, 2), QStringLiteral("Hliník ze strusky")),
              QStringLiteral("Hliník ze strusky a spalování") + QStringLiteral(" 12,3000").repeated(10));
    EXPECT_EQ(radek(pdfStrana(pdf, 3), QStringLiteral("Ostatní")), QStringLiteral("Ostatní") + QStringLiteral(" 12,3000").repeated(14));
    EXPECT_EQ(radek(pdfStrana(pdf, 4), QStringLiteral("Dřevo")), QStringLiteral("Dřevo") + QStringLiteral(" 1 234,5000").repeated(10));
    EXPECT_EQ(radek(pdfStrana(pdf, 5), QStringLiteral("Celkem")), QStringLiteral("Celkem") + QStringLiteral(" 1 234,5000").repeated(14));
    const QString t6 = pdfStrana(pdf, 6);
    EXPECT_EQ(radek(t6, QStringLiteral("tašek celkem:")), QStringLiteral("Počet lehkých plastových tašek celkem: 1500"))
        << t6.toStdString();
    // A weight stored as the number 0.125 prints with a decimal comma. The one stored as the text
    // 0,1 prints as it was written.
    EXPECT_EQ(radek(t6, QStringLiteral("Hmotnost lehkých")),
              QStringLiteral("Hmotnost lehkých plastových tašek celkem (t): 0,125"));
    EXPECT_EQ(radek(t6, QStringLiteral("do 15 mikronů (t)")), QStringLiteral("z toho tašky o tloušťce do 15 mikronů (t): 0,1"));
    EXPECT_EQ(radek(t6, QStringLiteral("Název projektu")), QStringLiteral("Název projektu: Třídění v obcích"));
    EXPECT_TRUE(t6.contains(QStringLiteral("Žádné zvláštnosti.")));
    const QString t7 = pdfStrana(pdf, 7);
    EXPECT_EQ(radek(t7, QStringLiteral("písm. a) (přiložený")),
              QStringLiteral("Seznam osob podle písm. a) (přiložený soubor): osobyA.pdf"));
    // With both parts in the statement the note prints twice, here and on page 6.
    EXPECT_TRUE(t7.contains(QStringLiteral("Žádné zvláštnosti.")));
    // The third quarter with all packaging and the quarterly part: pages 1, 4, 5 and 7.
    EXPECT_EQ(pdfStran(tisk(casti({"mnozstviObalu", "mnozstviObaluKvartalni"}), QStringLiteral("aos2021q3"))), 4);
}

// The reader's estimate of the pages before anything is built, against the pages it prints:
// the full statement and each without one block of section 2, at most the pages and within
// a fifth of them (the form prints no list of rows: one file of each).
TEST(Aos2021OdhadStran, EachShapeWithinAFifthOfThePrintedPages) {
    // A plain TEST has no fixture to install the forms, so the test does it before it asks for an
    // estimate.
    DS_InstalujFormulareObalu();
    // The cast gives the list one element type. A bare nullptr beside string literals would leave
    // the type of the list undeduced, and the loop would not compile.
    for (const char* bez : {static_cast<const char*>(nullptr), "sekce2/mnozstviSpotrebiteli", "sekce2/mnozstviObalu",
                            "sekce2/mnozstviObaluRocni", "sekce2/mnozstviObaluKvartalni"}) {
        const std::string nazev = std::string("AOS 2021, without ") + (bez ? bez : "nothing");
        // The case is handed a pointer into nazev, so the string must live as long as the case
        // does. The number passed to the function is ignored, as the statement has no rows to
        // multiply.
        const odhadtest::TPripad p{nazev.c_str(), TDSMzpKod::F_OBL_AOS, 2021, [bez](int) {
                                       Fixture fx(aosXml());
                                       if (bez) fx.remove(QString::fromLatin1(bez));
                                       QTemporaryDir dir;
                                       QFile f(fx.write(dir, QStringLiteral("aos.xml")));
                                       // EXPECT and not ASSERT: a fatal assertion returns without
                                       // a value, which a function that returns a string does not
                                       // allow. The text is read before the temporary folder is
                                       // removed at the end of the function.
                                       EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                                       return QString::fromUtf8(f.readAll());
                                   }};
        odhadtest::ocekavejOdhad(p, {1});
    }
}
