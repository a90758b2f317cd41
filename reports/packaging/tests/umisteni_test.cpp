// Every printed value of the authorised packaging company's statement (F_OBL_AOS, edition
// 2021) found where its form puts it: a report file in which each printed field holds a
// value of its own, printed through the reader into a PDF, each value looked up beside its
// label, each material row's amounts in the order of their column headings (the words and
// their boxes as pdftotext gives them). Both material blocks (sales packaging for
// consumers on pages 2 and 3, all packaging on pages 4 and 5) with all nineteen rows, the
// annual part (page 6) and the quarterly part (page 7); page 1 for every kind of reporter
// and address. Amounts in four decimals after a decimal comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "uObalyInstall.h"
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "FacilitiesPdfTest.h"
#include "ObalyPdfStrana.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

using namespace factest;
using nerta::testing::PdfPage;

namespace {

// The 24 amounts of a material row in the order of the row's elements, each its own.
const char* const kPrvky[] = {"vyrobaCRJednoc",         "vyrobaCROpPouz",          "dovozCRJednoc",
                              "dovozCROpPouz",          "vyvozCRJednoc",           "vyvozCROpPouz",
                              "uvedenoCRJednoc",        "uvedenoCROpPouz",         "vyrazeneOpakPouzitelne",
                              "celkemVzniklyObalovyOdpad", "recyklaceCRJednoc",    "recyklaceEUJednoc",
                              "recyklaceMimoEUJednoc",  "recyklaceCROpPouz",       "recyklaceEUOpPouz",
                              "recyklaceMimoEUOpPouz",  "recyklaceCelkem",         "opravyDrevenychObalu",
                              "energetickeVyuzitiJednoc", "energetickeVyuzitiOpPouz", "energetickeVyuzitiCelkem",
                              "jineVyuziti",            "recyklaceProcent",        "recyklaceEnergetickeVyuzitiProcent"};

// The nineteen rows of a material block: the row element (below its group element, if
// any) and the text of the row's first column on the printed lists.
const struct {
    const char* skupina;
    const char* prvek;
    const char* radek;
} kMaterialy[] = {
    {"", "sklo", "Sklo"},
    {"plasty", "pet", "Plasty - PET"},
    {"plasty", "pvc", "Plasty - PVC"},
    {"plasty", "pe", "Plasty - PE"},
    {"plasty", "pp", "Plasty - PP"},
    {"plasty", "ps", "Plasty - PS"},
    {"plasty", "jine", "Plasty - jiné"},
    {"plasty", "celkem", "Plasty celkem"},
    {"", "papirALepenka", "Papír a lepenka"},
    {"kovy", "fe", "Kovy - ocel"},
    {"kovy", "feZeSkvaryASpalovani", "Ocel ze strusky a spalování"},
    {"kovy", "feCelkem", "Ocel celkem"},
    {"kovy", "al", "Kovy - hliník"},
    {"kovy", "alZeSkvaryASpalovani", "Hliník ze strusky a spalování"},
    {"kovy", "alCelkem", "Hliník celkem"},
    {"kovy", "celkem", "Kovy celkem"},
    {"", "drevo", "Dřevo"},
    {"", "jine", "Ostatní"},
    {"", "celkem", "Celkem"},
};
constexpr int kPocetMaterialu = int(std::size(kMaterialy));

// The amount of element i of material m in block b (0 consumers, 1 all packaging): a
// number of its own below 1000, with one decimal digit.
int cele(int b, int m, int i) { return 1 + b * 500 + m * 24 + i; }
int desetinne(int m, int i) { return (m + i) % 9 + 1; }
QString mnozstvi(int b, int m, int i) { return QStringLiteral("%1.%2").arg(cele(b, m, i)).arg(desetinne(m, i)); }
// As the form prints it: four decimals after a comma.
QString tisknuto(int b, int m, int i) {
    return QString::number(cele(b, m, i)) + QLatin1Char(',') + QString::number(desetinne(m, i)) + QStringLiteral("000");
}

QString blok(int b) {
    QString out, otevrena;
    for (int m = 0; m < kPocetMaterialu; ++m) {
        const QString skupina = QString::fromLatin1(kMaterialy[m].skupina);
        if (skupina != otevrena) {
            if (!otevrena.isEmpty()) out += QStringLiteral("</%1>").arg(otevrena);
            if (!skupina.isEmpty()) out += QStringLiteral("<%1>").arg(skupina);
            otevrena = skupina;
        }
        QString radek;
        for (int i = 0; i < 24; ++i)
            radek += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(kPrvky[i]), mnozstvi(b, m, i));
        out += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(kMaterialy[m].prvek), radek);
    }
    if (!otevrena.isEmpty()) out += QStringLiteral("</%1>").arg(otevrena);
    return out;
}

QString aos() {
    return QStringLiteral(
               "<F_OBL_AOS version=\"2021\" revision=\"1\"><sekce1><radneDoplneneHlaseni><doplnene><evidencniCislo>"
               "EV-77</evidencniCislo></doplnene></radneDoplneneHlaseni>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Eko Obaly a.s.</nazev><ic>4711</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Obalová"
               "</ulice><cisloPopisne>45</cisloPopisne><iczujNazev>Plzeň</iczujNazev><psc>30100</psc><iczujKod>"
               "554791</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>777888999</cislo></telefon></kontakt>"
               "<datumVyplneni>2022-01-31</datumVyplneni></hlaseniVyplnil><identifikatorAOS>AOS-9"
               "</identifikatorAOS><zaSpravnostOdpovida>Ing. Petr Dlouhý</zaSpravnostOdpovida>"
               "<ohlasovaneObdobi><rocni><rok>2021</rok></rocni></ohlasovaneObdobi></sekce1>"
               "<sekce2><mnozstviObalu>%2</mnozstviObalu>"
               "<mnozstviObaluKvartalni><prilohaSeznamOsobPismA><soubor><fileName>osoby-a.xlsx</fileName></soubor>"
               "<datum>2021-04-15</datum></prilohaSeznamOsobPismA></mnozstviObaluKvartalni>"
               "<mnozstviObaluRocni><prilohaSeznamOsobPismC><soubor><fileName>osoby-c.xlsx</fileName></soubor>"
               "<datum>2022-02-20</datum></prilohaSeznamOsobPismC>"
               "<lehkePlastoveTasky><pocetTasekCelkem>9100</pocetTasekCelkem><pocetTasekDo15Mikronu>420"
               "</pocetTasekDo15Mikronu><pocetTasekOd15Do50Mikronu>3170</pocetTasekOd15Do50Mikronu>"
               "<hmotnostTasekCelkem>12.5</hmotnostTasekCelkem><hmotnostTasekDo15Mikronu>0.75"
               "</hmotnostTasekDo15Mikronu><hmotnostTasekOd15Do50Mikronu>4.25</hmotnostTasekOd15Do50Mikronu>"
               "</lehkePlastoveTasky><prilohaSeznamOsobPismD><soubor><fileName>mista-d.pdf</fileName></soubor>"
               "</prilohaSeznamOsobPismD><poradenskaCinnostAVyzkumneProjekty><nazevProjektu>Třídění v obcích"
               "</nazevProjektu><celkoveNakladyProjektu>250000 Kč</celkoveNakladyProjektu>"
               "</poradenskaCinnostAVyzkumneProjekty></mnozstviObaluRocni>"
               "<mnozstviSpotrebiteli>%1</mnozstviSpotrebiteli><poznamka>Poznámka k výkazu</poznamka></sekce2>"
               "</F_OBL_AOS>")
        .arg(blok(0), blok(1));
}

// The column headings of the two lists, in the order of the row's elements (the Part's
// table of row elements): ten on the list of amounts placed on the market and of waste,
// fourteen on the list of recovery.
const char* const kHlavicky[] = {"Výroba v ČR - jednocestné",
                                 "Výroba v ČR - opakovaně použitelné",
                                 "Dovoz - jednocestné",
                                 "Dovoz - opakovaně použitelné",
                                 "Vývoz - jednocestné",
                                 "Vývoz - opakovaně použitelné",
                                 "Uvedeno na trh v ČR - jednocestné",
                                 "Uvedeno na trh v ČR - opakovaně použitelné",
                                 "Vyřazené opakovaně použitelné",
                                 "Celkem vzniklý obalový odpad",
                                 "Recyklace v ČR - jednocestné",
                                 "Recyklace v jiných státech EU - jednocestné",
                                 "Recyklace mimo EU - jednocestné",
                                 "Recyklace v ČR - opakovaně použitelné",
                                 "Recyklace v jiných státech EU - opakovaně použitelné",
                                 "Recyklace mimo EU - opakovaně použitelné",
                                 "Recyklace celkem",
                                 "Opravy dřevěných obalů",
                                 "Energetické využití - jednocestné",
                                 "Energetické využití - opakovaně použitelné",
                                 "Energetické využití celkem",
                                 "Jiné využití",
                                 "Recyklace (%)",
                                 "Recyklace a energetické využití (%)"};

class UmisteniAos : public TiskPdfTest {};

}  // namespace

TEST_F(UmisteniAos, EveryValueOfEveryPageStandsWhereTheFormPutsIt) {
    const QString pdf = tisk(Fixture(aos()), QStringLiteral("umisteniAos"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 7);
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {
        {"Evidenční číslo řádného hlášení:", "EV-77"},
        {"Za rok:", "2021"},
        {"Ohlašované období:", "Roční"},
        {"Identifikátor AOS:", "AOS-9"},
        {"Typ ohlašovatele:", "Právnická osoba"},
        {"Název:", "Eko Obaly a.s."},
        {"IČO:", "4711"},
        {"Ulice:", "Obalová"},
        {"Číslo popisné:", "45"},
        {"Obec:", "Plzeň"},
        {"PSČ:", "30100"},
        {"IČZÚJ:", "554791"},
        {"Jméno a příjmení:", "Eva Malá"},
        {"E-mail:", "eva@example.cz"},
        {"Telefon:", "+420777888999"},
        {"Datum vyhotovení:", "31.01.2022"},
        {"Za správnost odpovídá:", "Ing. Petr Dlouhý"},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "beside " << b.label;

    // The material lists: sales packaging for consumers on pages 2 and 3, all packaging on
    // pages 4 and 5; the first ten amounts of each row on the even page, the other
    // fourteen on the odd one, each under its heading.
    for (int strana = 2; strana <= 5; ++strana) {
        SCOPED_TRACE(strana);
        const int b = strana <= 3 ? 0 : 1;
        const int od = strana % 2 == 0 ? 0 : 10, po = strana % 2 == 0 ? 10 : 24;
        const PdfPage p(pdf, strana);
        const obalytest::ListStrana l(p);
        QStringList hlavicky;
        for (int i = od; i < po; ++i) hlavicky << QString::fromUtf8(kHlavicky[i]);
        EXPECT_EQ(l.hlavicky(), hlavicky);
        for (int m = 0; m < kPocetMaterialu; ++m) {
            QStringList hodnoty;
            for (int i = od; i < po; ++i) hodnoty << tisknuto(b, m, i);
            EXPECT_EQ(l.radek(QString::fromUtf8(kMaterialy[m].radek)), hodnoty) << kMaterialy[m].radek;
        }
    }
    // The first line of each list page names the block.
    EXPECT_EQ(PdfPage(pdf, 2).row(QStringLiteral("Prodejní")).join(QLatin1Char(' ')),
              QStringLiteral("obaly určené spotřebiteli: obaly uvedené na trh a obalový odpad (t)"));
    EXPECT_EQ(PdfPage(pdf, 5).row(QStringLiteral("Obaly")).join(QLatin1Char(' ')),
              QStringLiteral("celkem: recyklace a využití (t, %)"));

    // Page 6: the annual part; the counts as whole numbers, the weights as numbers, the
    // costs of the projects as written.
    const PdfPage p6(pdf, 6);
    const struct {
        const char* label;
        int nth;
        const char* value;
    } rocni[] = {
        {"Počet lehkých plastových tašek celkem:", 0, "9100"},
        {"z toho tašky o tloušťce do 15 mikronů:", 0, "420"},
        {"z toho tašky o tloušťce 15 až 50 mikronů:", 0, "3170"},
        {"Hmotnost lehkých plastových tašek celkem (t):", 0, "12,5"},
        {"z toho tašky o tloušťce do 15 mikronů (t):", 0, "0,75"},
        {"z toho tašky o tloušťce 15 až 50 mikronů (t):", 0, "4,25"},
        {"Název projektu:", 0, "Třídění v obcích"},
        {"Celkové náklady projektu:", 0, "250000 Kč"},
        {"Seznam osob podle písm. c) (přiložený soubor):", 0, "osoby-c.xlsx"},
        {"Datum seznamu osob:", 0, "20.02.2022"},
        {"Výkaz podle písm. d) (přiložený soubor):", 0, "mista-d.pdf"},
    };
    for (const auto& b : rocni)
        EXPECT_EQ(p6.beside(QString::fromUtf8(b.label), b.nth), QString::fromUtf8(b.value)) << "page 6, beside "
                                                                                               << b.label;
    EXPECT_EQ(p6.below(QStringLiteral("Poznámka")), QStringLiteral("Poznámka k výkazu"));

    // Page 7: the quarterly part and the same note.
    const PdfPage p7(pdf, 7);
    EXPECT_EQ(p7.beside(QStringLiteral("Seznam osob podle písm. a) (přiložený soubor):")),
              QStringLiteral("osoby-a.xlsx"));
    EXPECT_EQ(p7.beside(QStringLiteral("Datum seznamu osob:")), QStringLiteral("15.04.2021"));
    EXPECT_EQ(p7.below(QStringLiteral("Poznámka")), QStringLiteral("Poznámka k výkazu"));
}

// A quarterly statement of all packaging: pages 1, 4, 5 and 7 print; a missing row prints
// empty, a missing amount leaves its cell empty and the other cells where they were; the
// period and its year come from the quarter.
TEST_F(UmisteniAos, AQuarterlyStatementPrintsItsPagesAndLeavesMissingCellsEmpty) {
    Fixture f(aos());
    f.remove(QStringLiteral("sekce2/mnozstviSpotrebiteli"))
        .remove(QStringLiteral("sekce2/mnozstviObaluRocni"))
        .remove(QStringLiteral("sekce2/mnozstviObalu/drevo"))
        .remove(QStringLiteral("sekce2/mnozstviObalu/kovy/al/dovozCROpPouz"))
        .remove(QStringLiteral("sekce2/mnozstviObalu/plasty/ps/recyklaceCelkem"))
        .replace(QStringLiteral("sekce1/ohlasovaneObdobi"),
                 QStringLiteral("<ohlasovaneObdobi><q3><rok>2022</rok></q3></ohlasovaneObdobi>"));
    const QString pdf = tisk(f, QStringLiteral("umisteniAosQ3"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);
    const PdfPage p1(pdf, 1);
    EXPECT_EQ(p1.beside(QStringLiteral("Ohlašované období:")), QStringLiteral("Q3"));
    EXPECT_EQ(p1.beside(QStringLiteral("Za rok:")), QStringLiteral("2022"));
    // Form pages 4 and 5 as the second and third pages of the PDF.
    const PdfPage p4(pdf, 2), p5(pdf, 3);
    const obalytest::ListStrana l4(p4), l5(p5);
    EXPECT_EQ(l4.hlavicky().value(0), QString::fromUtf8(kHlavicky[0]));
    EXPECT_EQ(l5.hlavicky().value(0), QString::fromUtf8(kHlavicky[10]));
    EXPECT_EQ(l4.radek(QStringLiteral("Dřevo")), QStringList(10));
    EXPECT_EQ(l5.radek(QStringLiteral("Dřevo")), QStringList(14));
    QStringList al4, ps5;
    for (int i = 0; i < 10; ++i) al4 << (i == 3 ? QString() : tisknuto(1, 12, i));
    for (int i = 10; i < 24; ++i) ps5 << (i == 16 ? QString() : tisknuto(1, 5, i));
    EXPECT_EQ(l4.radek(QStringLiteral("Kovy - hliník")), al4);
    EXPECT_EQ(l5.radek(QStringLiteral("Plasty - PS")), ps5);
    const PdfPage p7(pdf, 4);
    EXPECT_EQ(p7.beside(QStringLiteral("Seznam osob podle písm. a) (přiložený soubor):")),
              QStringLiteral("osoby-a.xlsx"));
    EXPECT_EQ(p7.below(QStringLiteral("Poznámka")), QStringLiteral("Poznámka k výkazu"));
}

// Page 1 of the 2021 statement for each kind of reporter and each kind of address: the
// kind's text, its name and IČO (none for a foreign person or a legal person without
// one), the address from the base registers (the address point's code as the ZÚJ), a
// Czech one or a foreign one (no house number and no ZÚJ), and the period of a quarter.
TEST_F(UmisteniAos, EveryKindOfReporterAndAddressStandsBesideItsLabels) {
    const struct {
        const char* nazev;
        const char* osoba;
        const char* adresa;
        const char* obdobi;
        QStringList vedle;  // type, name, IČO, street, house number, municipality, postcode, ZÚJ, period, year
    } pripady[] = {
        {"self-employed, base registers, Q2",
         "<fyzickaOsobaPodnikajici><nazev>Jan Kovář - Obaly</nazev><ic>87654</ic><osoba><jmeno>Jan</jmeno>"
         "</osoba></fyzickaOsobaPodnikajici>",
         "<adresaIszr><adresaPolozkova><uliceNazev>Nádražní</uliceNazev><cisloDomovni>318</cisloDomovni>"
         "<cisloOrientacni>4</cisloOrientacni><obecNazev>Kolín</obecNazev><obecKod>533165</obecKod>"
         "<postaKod>28002</postaKod><adresniMistoKod>21706328</adresniMistoKod></adresaPolozkova></adresaIszr>",
         "<q2><rok>2022</rok></q2>",
         {"Fyzická podnikající osoba", "Jan Kovář - Obaly", "87654", "Nádražní", "318", "Kolín", "28002", "21706328",
          "Q2", "2022"}},
        {"foreign person, foreign address, Q4",
         "<zahranicniOsoba><nazev>Verpackung GmbH</nazev></zahranicniOsoba>",
         "<adresaNonIszr><addressNonCr><addressLine1>Hauptstraße 5</addressLine1><addressLine2>Wien</addressLine2>"
         "<zipCode>A-1010</zipCode></addressNonCr></adresaNonIszr>",
         "<q4><rok>2021</rok></q4>",
         {"Zahraniční osoba", "Verpackung GmbH", "", "Hauptstraße 5", "", "Wien", "A-1010", "", "Q4", "2021"}},
        {"legal person without IČO, Czech address, Q1",
         "<pravnickaOsobaBezIc><nazev>Spolek Obalů</nazev></pravnickaOsobaBezIc>",
         "<adresaNonIszr><adresaCr><ulice>Lesní</ulice><cisloPopisne>77</cisloPopisne><iczujNazev>Tábor"
         "</iczujNazev><psc>39002</psc><iczujKod>552046</iczujKod></adresaCr></adresaNonIszr>",
         "<q1><rok>2021</rok></q1>",
         {"Právnická osoba bez IČ", "Spolek Obalů", "", "Lesní", "77", "Tábor", "39002", "552046", "Q1", "2021"}},
    };
    const char* const labels[] = {"Typ ohlašovatele:", "Název:", "IČO:", "Ulice:",           "Číslo popisné:",
                                  "Obec:",             "PSČ:",   "IČZÚJ:", "Ohlašované období:", "Za rok:"};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Fixture f(aos());
        f.remove(QStringLiteral("sekce2"))
            .replace(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber"),
                     QStringLiteral("<spolecnostVyber>%1</spolecnostVyber>").arg(QString::fromUtf8(c.osoba)))
            .replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber"),
                     QStringLiteral("<adresaVyber>%1</adresaVyber>").arg(QString::fromUtf8(c.adresa)))
            .replace(QStringLiteral("sekce1/ohlasovaneObdobi"),
                     QStringLiteral("<ohlasovaneObdobi>%1</ohlasovaneObdobi>").arg(QString::fromUtf8(c.obdobi)));
        const QString pdf = tisk(f, QStringLiteral("umisteniAosOhlasovatel"));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 1);
        const PdfPage p1(pdf, 1);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(p1.beside(QString::fromUtf8(labels[i])), c.vedle[i]) << labels[i];
    }
}
