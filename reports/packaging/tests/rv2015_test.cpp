// The annual packaging statement of the 2015 design: the template, section 1 from the
// records of the 2015 section, the annexes with their amounts as written, the notice and
// the statement printed through the reader.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <tuple>

#include "uObalyInstall.h"
// Stands above the test utility includes because a macro reaches only the headers read after it.
// It names the function that installs the packaging forms, and uObalyInstall.h is included just
// before it.
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ObalyRVTestUtil.h"
#include "ObalySablonaTest.h"
#include "RvVolbyTest.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseniObaly2015.h"

using namespace factest;
using rvtest::P;

namespace {

const TObalyRVMrizka& G() { return DS_MrizkaRV(); }

// The name serves twice, as the element to write and as the key of its cells in G().List(), so
// both must be spelt the same. One amount v is given for the whole list, so a check far down the
// list expects the same value as one at its top. navic passes further XML along, such as the
// attached files.
QString seznam(const char* name, P p, const QString& v, const QString& navic = QString()) {
    return rvtest::list(G(), QString::fromLatin1(name), p, G().List(QString::fromLatin1(name)), v, navic);
}

// Both strings go into one arg call, which fills the placeholders in a single pass: %1 gives the
// opening and the closing tag, and a percent sign inside a file name would not be taken for a
// placeholder.
QString soubor(const char* name, const char* file) {
    return QStringLiteral("<%1><fileName>%2</fileName><data>JVBERg==</data></%1>")
        .arg(QString::fromLatin1(name), QString::fromLatin1(file));
}

// Every annex kind filled (the first prints): list 1 " 12.3456 ", list 2 "7", P2 "1,5", P4 "0.25".
QString rvXml() {
    // Each list has an amount of its own, so a value in the report shows which list it was read
    // from: priloha3list1 fills the p3_ variables with 12.3456 and priloha3list2 the p4_ ones with
    // 7. The number in a prefix is therefore not the number of the annex. The blanks around
    // 12.3456 are there to be trimmed.
    const QString p3 = seznam("priloha3list1", P::P3, QStringLiteral(" 12.3456 "),
                              soubor("prilohaSeznamDodavatelu", "dodavatele.pdf") +
                                  soubor("prilohaSeznamOdberatelu", "odberatele.xls")) +
                       seznam("priloha3list2", P::P3, QStringLiteral("7"));
    // This design takes amounts over as text, so the decimal comma stays a comma: 1,5 comes out as
    // 1,5 in the p2_ variables, and 0.25 of priloha4 as 0.25 in the p5_ ones.
    const QString p2 = seznam("priloha2", P::P2, QStringLiteral("1,5"));
    // The order of the choices matters, since the first filled one prints. %1 and %2 each occur
    // twice because choice 2 carries both annexes; its P3 note differs from that of choice 1, so
    // the note tells which choice was read. The reporter's name holds quotes, a bracketed variable
    // name and a plus, which must come out as plain text and not be evaluated.
    return QStringLiteral(
               "<F_OBL_RV version=\"2015\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><rok>2015</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>O'Neil [p1_Rok] ' + 'x</nazev><ic>123</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Na Pankráci"
               "</ulice><cisloPopisne>1</cisloPopisne><psc>14000</psc><zujNazev>Praha</zujNazev><zujKod>554782"
               "</zujKod><iczujKod>500054</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon>"
               "<fax><predvolba>+420</predvolba><cislo>987654321</cislo></fax></kontakt>"
               "<datumVyplneni>2016-02-15</datumVyplneni></hlaseniVyplnil>"
               "<identifikacniCisloDleSeznamuOsob>SO-0042</identifikacniCisloDleSeznamuOsob>"
               "<zaSpravnostOdpovida>Ing.  Karel   Veselý</zaSpravnostOdpovida></sekce1>"
               "<sekce2><prilohyVyber>"
               "<jednocestneObaly>%1<poznamkaP3>Žádné zvláštnosti.</poznamkaP3></jednocestneObaly>"
               "<opakovanePouzitelneAJednocestneObaly>%2<poznamkaP2>Jen P2.</poznamkaP2>%1"
               "<poznamkaP3>Obojí.</poznamkaP3></opakovanePouzitelneAJednocestneObaly>"
               "<opakovanePouzitelneObaly>%2<poznamkaP2>Vratné lahve.</poznamkaP2></opakovanePouzitelneObaly>"
               "<zjednodusenaEvidence>%3<poznamkaP4>Malý podnik.</poznamkaP4></zjednodusenaEvidence>"
               "<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>true</uvedeniVSeznamuOsob></priloha5>"
               "</oznameniOSplneniPodminek>"
               "</prilohyVyber></sekce2></F_OBL_RV>")
        .arg(p3, p2, seznam("priloha4", P::P4, QStringLiteral("0.25")));
}

using rvtest::kVyber;
const QString kOsoba = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba");
// The numbers follow the order of the XML: 1 one-way, 2 both, 3 reusable, 4 simplified records, 5
// the notice. druh(3) takes out choices 1 and 2 but leaves 4 and 5 filled, so a test also sees
// that later choices do not print.
Fixture druh(int pDruh) { return rvtest::bezVolebPred(rvXml(), pDruh); }

// The caller owns the report. The tests keep the pointer in a named variable before they take a
// reference from it, since the reference is valid only while that pointer lives.
std::unique_ptr<report::Report> vypln(const Fixture& f) {
    return rvtest::vypln<THlaseniObaly2015>(f, 2015, QStringLiteral("repOblRv"));
}

// One character for each of the 8 pages, 1 where the page prints: 10111001 stands for pages 1, 3,
// 4, 5 and 8.
QString strany(const report::Report& r) { return rvtest::strany(r, 8); }

// Categories are left out, so the result counts variables only. The prefix is matched with its
// case and includes the underscore.
int sPredponou(const report::Report& r, const char* predpona) {
    int n = 0;
    for (const report::Variable& v : r.variables())
        if (!v.isCategory() && v.Name.startsWith(QString::fromLatin1(predpona))) ++n;
    return n;
}

using rvtest::vidim;

const rvtest::TObalySablona kSablony[] = {
    {"Rv", 2015, "repOblRv", rvtest::jmenaStran(8), &rvtest::mrizkyRV, 7}};

// Leads into choice 1 only. The same list also sits in choice 2, so a change made through this
// path shows only in a case that prints choice 1.
const QString kL1 = kVyber + QStringLiteral("jednocestneObaly/priloha3list1");

// A row gives a title, the choice to start from, a change to the fixture, the expected pages, the
// expected marks and a check of the filled report. A null pointer stands for no change or no
// check. The marks stay empty because this design passes no function that reads them.
QList<rvtest::TRvPripad> pripady() {
    return {
        {"reusable packaging only", 3, nullptr, "11000001", {},
         [](report::Report& r) {
             // Choice 3 creates the variables of its own grid and no others. Counts cannot be
             // negative, so the sum of 0 below proves that each of the other four prefixes is
             // missing.
             EXPECT_EQ(sPredponou(r, "p2_"), 208);
             EXPECT_EQ(sPredponou(r, "p3_") + sPredponou(r, "p4_") + sPredponou(r, "p5_") + sPredponou(r, "p6_"), 0);
             EXPECT_EQ(hodnota(r, "p2_PlastyCELKEMSpalovani"), QStringLiteral("1,5"));
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Vratné lahve."));
         }},
        {"one-way packaging: amounts as written, trimmed", 1, nullptr, "10111001", {},
         [](report::Report& r) {
             EXPECT_EQ(hodnota(r, "p3_SkloVyroba"), QStringLiteral("12.3456"));
             EXPECT_EQ(hodnota(r, "p3_JineZajistenoAOS"), QStringLiteral("12.3456"));
             // A cell the 2015 grid does not have: the variable is absent, not empty, and the
             // template test below finds it printed 0 times.
             EXPECT_FALSE(r.hasVariable(QStringLiteral("p3_SkloNevyuziteZasoby")));
             EXPECT_EQ(hodnota(r, "p4_KovyALVyuzitoProcent"), QStringLiteral("7"));
             EXPECT_EQ(hodnota(r, "Page7_SeznamDodavatelu"), QStringLiteral("dodavatele.pdf"));
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Žádné zvláštnosti."));
         }},
        {"both: the P3 note", 2, nullptr, "11111001", {},
         [](report::Report& r) { EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Obojí.")); }},
        {"simplified records", 4, nullptr, "10000101", {},
         [](report::Report& r) {
             EXPECT_EQ(sPredponou(r, "p5_"), 60);
             EXPECT_EQ(hodnota(r, "p5_PlastyCELKEMTrhObeh"), QStringLiteral("0.25"));
         }},
        {"nothing to print", 1,
         [](Fixture& f) {
             // Empties the choices but keeps their elements, which shows that a bare element does
             // not count as filled: page 1 alone is left.
             for (const char* d : rvtest::kVolby) f.set(kVyber + QString::fromLatin1(d), QString());
         },
         "10000000", {}, nullptr},
        {"plastics total only computed; one customer obligation", 1,
         [](Fixture& f) {
             // The whole list is cleared first and one obligation is then set on glass. Both files
             // stay attached in the XML, yet the supplier list comes out empty because no row has
             // that obligation, while the single customer obligation is enough to print
             // odberatele.xls.
             rvtest::bezPovinnosti(f, G(), kL1);
             f.set(kL1 + QStringLiteral("/sklo/povinnostPrenesenaNaOdberatele"), QStringLiteral("1"));
             // The total now holds just its computed branch. The 5 in it is not taken over, so
             // p3_PlastyCELKEMVyroba stays empty.
             f.replace(kL1 + QStringLiteral("/plasty/celkem"),
                       QStringLiteral("<celkem><celkemVypocet><vyroba>5</vyroba></celkemVypocet></celkem>"));
         },
         "10111001", {},
         [](report::Report& r) {
             // variableValue gives the stored text with its quotes. Two quotes alone mean a
             // variable that exists and is empty, which is not the same as one that hasVariable
             // does not find.
             EXPECT_EQ(r.variableValue(QStringLiteral("p3_PlastyCELKEMVyroba")), QStringLiteral("''"));
             EXPECT_EQ(r.variableValue(QStringLiteral("Page7_SeznamDodavatelu")), QStringLiteral("''"));
             EXPECT_EQ(r.variableValue(QStringLiteral("Page7_SeznamOdberatelu")), QStringLiteral("'odberatele.xls'"));
         }},
    };
}

// The null pointer stands where the 2021 table passes its reader of the page 1 marks. The rows are
// reached through a pointer to pripady, so they are built when that function is called and not
// with this table.
const rvtest::TRvVolby kEdice[] = {{"2015", &druh, &vypln, nullptr, &pripady}};

}  // namespace

// What the 2015 design prints on page 1 and with the notice besides its grids.
TEST(Rv2015Sablona, SectionOneTheNoticeAndTheDateBoxes) {
    auto r = sablona(2015, QStringLiteral("repOblRv"));
    ASSERT_EQ(r->pageCount(), 9);
    // Maps each variable to the number of times the template prints it. The keys are in lower
    // case, hence the toLower calls below, and QMap::value gives 0 for a name that is not there.
    const QMap<QString, int> tisknuto = rvtest::tisknuto(*r);
    EXPECT_EQ(tisknuto.value(QStringLiteral("p3_sklozajistenoaos")), 3);
    EXPECT_EQ(tisknuto.value(QStringLiteral("p3_sklonevyuzitezasoby")), 0);
    for (const char* v : {"p1_Psc", "p1_IcZuj", "p1_Fax", "p1_RegistracniCislo", "p1_ZaSpravnostOdpovida"})
        EXPECT_EQ(tisknuto.value(QString::fromLatin1(v).toLower()), 1) << v;
    for (const char* v : {"p6_IdentifikatorTyp", "p6_IdentifikatorHodnota", "p1_Osoba", "p1_Rok"})
        EXPECT_TRUE(tisknuto.contains(QString::fromLatin1(v).toLower())) << v;
    // The date in boxes: characters 1 to 4 and 7 to 8.
    QList<int> znaky;
    // p1_DatumVyhotoveni holds eight digits, as 15022016. The six boxes take 1, 5, 0, 2 and then
    // 1, 6; characters 5 and 6 get no box because the form prints that 20 itself, and the PDF line
    // reads 1 5 . 0 2 .20 1 6.
    for (int i = 1; i <= 6; ++i)
        znaky << TFastReportTisk::MemoByName(r.get(), QStringLiteral("memDatum%1").arg(i))->CharIndex;
    EXPECT_EQ(znaky, (QList<int>{1, 2, 3, 4, 7, 8}));
}

TEST(Rv2015, SectionOneAndTheNotice) {
    {
        // Collects the message boxes, so it has to exist before vypln runs. The empty list below
        // then proves that section 1 was read without a warning.
        Boxes b;
        auto rep = vypln(druh(5));
        report::Report& r = *rep;
        EXPECT_TRUE(b.shown.isEmpty());
        EXPECT_EQ(strany(r), QStringLiteral("10000010"));
        EXPECT_EQ(hodnota(r, "p1_Rok"), QStringLiteral("2015"));
        EXPECT_EQ(hodnota(r, "p1_Osoba"), QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
        // The number is filled up with zeros to eight digits, 123 becoming 00000123, here and in
        // the notice. The 2021 design prints it as written.
        EXPECT_EQ(hodnota(r, "p1_Ico"), QStringLiteral("00000123"));
        EXPECT_EQ(hodnota(r, "p1_Ulice"), QStringLiteral("Na Pankráci, 1"));
        EXPECT_EQ(hodnota(r, "p1_Obec"), QStringLiteral("Praha"));
        EXPECT_EQ(hodnota(r, "p1_Psc"), QStringLiteral("14000"));
        // Read from iczujKod. The fixture gives zujKod another value, 554782, so a mix-up of the
        // two would fail here.
        EXPECT_EQ(hodnota(r, "p1_IcZuj"), QStringLiteral("500054"));
        EXPECT_EQ(hodnota(r, "p1_Vyplnil"), QStringLiteral("Eva Malá"));
        // The prefix +420 of the fixture is left out, for the fax as well.
        EXPECT_EQ(hodnota(r, "p1_Telefon"), QStringLiteral("123456789"));
        EXPECT_EQ(hodnota(r, "p1_Fax"), QStringLiteral("987654321"));
        EXPECT_EQ(hodnota(r, "p1_Email"), QStringLiteral("eva@example.cz"));
        EXPECT_EQ(hodnota(r, "p1_RegistracniCislo"), QStringLiteral("SO-0042"));
        EXPECT_EQ(hodnota(r, "p1_DatumVyhotoveni"), QStringLiteral("15022016"));
        EXPECT_EQ(hodnota(r, "p1_ZaSpravnostOdpovida"), QStringLiteral("Ing. Karel Veselý"));
        EXPECT_EQ(hodnota(r, "p6_IdentifikatorTyp"), QStringLiteral("IČO"));
        EXPECT_EQ(hodnota(r, "p6_IdentifikatorHodnota"), QStringLiteral("00000123"));
        EXPECT_TRUE(vidim(r, "chkBoxAno"));
        EXPECT_FALSE(vidim(r, "chkBoxNe"));
    }
    {
        // Without IČO: the ISPOP ID; a foreign address; the answer No.
        Fixture f = druh(5);
        // With no ic to read, the notice takes identifikacniCislo and changes the label together
        // with the value.
        f.replace(kOsoba, QStringLiteral("<zahranicniOsoba><nazev>Pack GmbH</nazev><identifikacniCislo>ISP-77"
                                         "</identifikacniCislo><nazevZeme>Rakousko</nazevZeme><kodZeme>AT</kodZeme>"
                                         "</zahranicniOsoba>"));
        f.replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr"),
                  QStringLiteral("<addressNonCr><countryCode>AT</countryCode><addressLine1>Hauptstr. 1</addressLine1>"
                                 "<addressLine2>Wien</addressLine2><zipCode>1010</zipCode></addressNonCr>"));
        f.set(kVyber + QStringLiteral("oznameniOSplneniPodminek/priloha5/uvedeniVSeznamuOsob"), QStringLiteral("false"));
        Boxes b;
        auto rep = vypln(f);
        report::Report& r = *rep;
        EXPECT_EQ(hodnota(r, "p6_IdentifikatorTyp"), QStringLiteral("ISPOP ID"));
        EXPECT_EQ(hodnota(r, "p6_IdentifikatorHodnota"), QStringLiteral("ISP-77"));
        EXPECT_EQ(hodnota(r, "p1_Ulice"), QStringLiteral("Hauptstr. 1"));
        EXPECT_EQ(hodnota(r, "p1_Obec"), QStringLiteral("Wien"));
        // A foreign address creates no postcode variable, even though zipCode is filled here. The
        // PDF test below shows that the form then prints the bare label.
        EXPECT_FALSE(r.hasVariable(QStringLiteral("p1_Psc")));
        EXPECT_FALSE(r.hasVariable(QStringLiteral("p1_IcZuj")));
        EXPECT_TRUE(vidim(r, "chkBoxNe"));
        EXPECT_FALSE(vidim(r, "chkBoxAno"));
    }
    {
        // A self-employed person with a name and a business name; no house number.
        Fixture f = druh(3);
        // Both a business name and a personal name are given, and the business name wins. The
        // number has four digits.
        f.replace(kOsoba, QStringLiteral("<fyzickaOsobaPodnikajici><nazev>Obaly Novák</nazev><ic>4567</ic><osoba>"
                                         "<jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></osoba>"
                                         "</fyzickaOsobaPodnikajici>"));
        // The comma and the blank between street and number are written even when there is no
        // number, so the value ends with them.
        f.remove(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr/cisloPopisne"));
        auto rep = vypln(f);
        EXPECT_EQ(hodnota(*rep, "p1_Osoba"), QStringLiteral("Obaly Novák"));
        EXPECT_EQ(hodnota(*rep, "p1_Ulice"), QStringLiteral("Na Pankráci, "));
    }
    {
        // Section 1 that does not read whole: the warning, the report prints, no date.
        Fixture f = druh(3);
        // The missing @ spoils one field, yet the reporter's name is still filled and the pages of
        // choice 3 still print. What is lost is the date, which stays an empty variable.
        f.set(QStringLiteral("sekce1/hlaseniVyplnil/kontakt/email"), QStringLiteral("bez zavináče"));
        Boxes b;
        auto rep = vypln(f);
        ASSERT_EQ(b.shown.size(), 1);
        EXPECT_EQ(b.shown[0].text, QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
        EXPECT_EQ(b.shown[0].caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(strany(*rep), QStringLiteral("11000001"));
        EXPECT_EQ(rep->variableValue(QStringLiteral("p1_DatumVyhotoveni")), QStringLiteral("''"));
        EXPECT_EQ(hodnota(*rep, "p1_Osoba"), QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
    }
    {
        Fixture f = druh(5);
        // Unlike the broken e-mail above, an answer that is neither true nor false does not end in
        // a warning: the exception leaves vypln and no report comes back.
        f.set(kVyber + QStringLiteral("oznameniOSplneniPodminek/priloha5/uvedeniVSeznamuOsob"), QStringLiteral("snad"));
        Boxes b;
        EXPECT_THROW(vypln(f), DAerror::EConvertError);
    }
}

// The statement printed into a PDF through the reader.
class Rv2015Pdf : public TiskPdfTest {};

TEST_F(Rv2015Pdf, TheStatementReadsBack) {
    // Both annexes with the lists and the note: pages 1, 2, 3, 4, 5 and 8.
    const QString pdf = tisk(druh(2), QStringLiteral("rv2015"));
    ASSERT_EQ(pdfStran(pdf), 6);
    QStringList t;  // the text of each page
    // pdfStrana counts from 1 and the list from 0. The sheets are numbered as printed, so t[5] is
    // the sixth sheet but page 8 of the design, pages 6 and 7 being skipped.
    for (int i = 1; i <= 6; ++i) t << pdfStrana(pdf, i);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Tabulka 1: Identifikační údaje"))) << t[0].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("odberatele.xls")));
    EXPECT_TRUE(t[5].contains(QStringLiteral("Obojí.")));
    // The lines by their page and label.
    const std::tuple<int, const char*, QString> radky[] = {
        {1, "Osoba:", QStringLiteral("Osoba: O'Neil [p1_Rok] ' + 'x")},
        {1, "IČO:", QStringLiteral("IČO: 00000123")},
        {1, "Datum vyhotovení:", QStringLiteral("Datum vyhotovení: 1 5 . 0 2 .20 1 6")},
        {1, "Za správnost", QStringLiteral("Za správnost odpovídá: Ing. Karel Veselý")},
        {2, "Kovy - hliník", QStringLiteral("Kovy - hliník") + QStringLiteral(" 1,5").repeated(13)},
        {3, "Dřevo", QStringLiteral("Dřevo") + QStringLiteral(" 12.3456").repeated(9)},
        {5, "Celkem", QStringLiteral("Celkem") + QStringLiteral(" 7").repeated(12)},
    };
    // Whole lines are compared, the label followed by one amount for each printed column, such as
    // 13 times 1,5 for aluminium, so a column missing or printed twice would show.
    for (const auto& [strana, popisek, cekam] : radky)
        EXPECT_EQ(radek(t[strana - 1], QString::fromUtf8(popisek)), cekam) << strana << ' ' << popisek;
    // A foreign reporter's notice: the postcode and ZÚJ that are no variable print empty.
    Fixture f = druh(5);
    f.replace(kOsoba, QStringLiteral("<pravnickaOsobaBezIc><nazev>Bez IČ s.r.o.</nazev><identifikacniCislo>ISP-9"
                                     "</identifikacniCislo></pravnickaOsobaBezIc>"));
    f.replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr"),
              QStringLiteral("<addressNonCr><addressLine1>Hauptstr. 1</addressLine1><addressLine2>Wien"
                             "</addressLine2></addressNonCr>"));
    const QString pdf2 = tisk(f, QStringLiteral("rv2015oznameni"));
    // Page 1 and the notice, which is page 7 of the design but the second sheet here.
    ASSERT_EQ(pdfStran(pdf2), 2);
    EXPECT_EQ(radek(pdfStrana(pdf2, 1), QStringLiteral("PSČ:")), QStringLiteral("PSČ:"));
    const QString t2 = pdfStrana(pdf2, 2);
    EXPECT_EQ(radek(t2, QStringLiteral("ISPOP ID:")), QStringLiteral("ISPOP ID: ISP-9")) << t2.toStdString();
    EXPECT_EQ(radek(t2, QStringLiteral("Ohlašovací rok:")), QStringLiteral("Ohlašovací rok: 2015"));
}

// The suite itself is shared with the 2021 statement; the prefix keeps the test names of the two
// designs apart.
INSTANTIATE_TEST_SUITE_P(Rv2015, ObalySablona, ::testing::ValuesIn(kSablony), rvtest::jmenoSablony);
INSTANTIATE_TEST_SUITE_P(Rv2015, RvVolby, ::testing::ValuesIn(kEdice), rvtest::jmenoVoleb);
