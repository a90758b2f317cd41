// Every printed value of the authorised packaging company's statement of the editions 2017
// to 2020 (F_OBL_AOS) found where its form puts it: a report file in which each printed
// field holds a value of its own, printed through the reader into a PDF, each value looked
// up beside its label, every material row of both lists under the number and heading of
// its column (the words and their boxes as pdftotext gives them). Amounts in one decimal
// after a decimal comma; section 1 through the take-back forms' filler of each edition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "uObalyInstall.h"
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "FacilitiesPdfTest.h"
#include "ObalyPdfStrana.h"
#include "PdfText.h"

using namespace factest;
using nerta::testing::PdfPage;

namespace {

// The quantities of list 1 and of list 2 in the order of the Part's tables.
const char* const kList1[] = {"vyrobaCRJednoc", "vyrobaCROpPouz", "dovozCRJednoc", "dovozCROpPouz", "vyvozCRJednoc",
                              "vyvozCROpPouz",  "odpadCRJednoc",  "odpadCROpPouz", "odpadCRCelkem"};
const char* const kList2[] = {"vyuziteMatRecyklJednoc", "vyuziteMatRecyklOpPouz", "vyuziteJineRecyklJednoc",
                              "vyuziteJineRecyklOpPouz", "vyuziteRecyklCelkem",   "vyuziteEnergJednoc",
                              "vyuziteEnergOpPouz",     "vyuziteJineJednoc",      "vyuziteJineOpPouz",
                              "spaleneEnergJednoc",     "spaleneEnergOpPouz",     "vyuziteSpaleneCelkem"};
// The seventeen materials: the row element (below its group element, if any) and the text
// of the row's first column.
const struct {
    const char* skupina;
    const char* prvek;
    const char* radek;
} kMaterialy[] = {
    {"", "sklo", "Sklo"},
    {"plasty", "pet", "Plasty - PET"},
    {"plasty", "pe", "Plasty - PE"},
    {"plasty", "pvc", "Plasty - PVC"},
    {"plasty", "pp", "Plasty - PP"},
    {"plasty", "ps", "Plasty - PS"},
    {"plasty", "jine", "Plasty - jiné"},
    {"plasty", "celkem", "Plasty celkem"},
    {"", "papirALepenka", "Papír a lepenka"},
    {"kovy", "al", "Kovy - hliník"},
    {"kovy", "fe", "Kovy - železné"},
    {"kovy", "celkem", "Kovy celkem"},
    {"", "kompozitniMaterialy", "Kompozitní materiály"},
    {"", "drevo", "Dřevo"},
    {"", "ostatni", "Ostatní"},
    {"", "prodejniObaly", "Prodejní obaly určené spotřebiteli"},
    {"", "celkem", "Celkem"},
};
constexpr int kPocetMaterialu = int(std::size(kMaterialy));

// The amount of quantity i of material m in list l (0 or 1): a number of its own below
// 1000, with one decimal digit.
int cele(int l, int m, int i) { return 1 + l * 300 + m * 12 + i; }
int desetinne(int m, int i) { return (m + i) % 9 + 1; }
QString mnozstvi(int l, int m, int i) { return QStringLiteral("%1.%2").arg(cele(l, m, i)).arg(desetinne(m, i)); }

// A list with every material, each element of its path nested.
template <size_t N>
QString list(int l, const char* const (&prvky)[N]) {
    QString out, otevrena;
    for (int m = 0; m < kPocetMaterialu; ++m) {
        const QString skupina = QString::fromLatin1(kMaterialy[m].skupina);
        if (skupina != otevrena) {
            if (!otevrena.isEmpty()) out += QStringLiteral("</%1>").arg(otevrena);
            if (!skupina.isEmpty()) out += QStringLiteral("<%1>").arg(skupina);
            otevrena = skupina;
        }
        QString radek;
        for (int i = 0; i < int(N); ++i)
            radek += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(prvky[i]), mnozstvi(l, m, i));
        out += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(kMaterialy[m].prvek), radek);
    }
    if (!otevrena.isEmpty()) out += QStringLiteral("</%1>").arg(otevrena);
    return out;
}

QString aos(const QString& pVerze) {
    return QStringLiteral(
               "<F_OBL_AOS version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><identifikatorAOS>AOS-17</identifikatorAOS>"
               "<zaSpravnostOdpovida>Ing. Karel Veselý</zaSpravnostOdpovida>"
               "<ohlasovaneObdobi><q3><rok>%1</rok></q3></ohlasovaneObdobi>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>EKO-OBAL a.s.</nazev><ic>12345678</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Na Pankráci"
               "</ulice><cisloPopisne>17</cisloPopisne><cisloOrientacni>4b</cisloOrientacni><psc>14000</psc>"
               "<zujNazev>Praha</zujNazev><zujKod>554782</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>"
               "</ohlasovatel><hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt>"
               "<email>eva@example.cz</email><telefon><predvolba>+420</predvolba><cislo>222333444</cislo></telefon>"
               "<fax><predvolba>+421</predvolba><cislo>555666777</cislo></fax></kontakt>"
               "<datumVyplneni>2020-10-15</datumVyplneni></hlaseniVyplnil></sekce1>"
               "<sekce2><obalyAOS><obalyAOSList1>%2</obalyAOSList1><obalyAOSList2>%3</obalyAOSList2>"
               "<prilohaSeznamOsob><soubor><fileName>seznam-osob.pdf</fileName></soubor>"
               "<datum>2020-10-01</datum></prilohaSeznamOsob><poznamka>Žádné zvláštnosti.</poznamka></obalyAOS>"
               "</sekce2></F_OBL_AOS>")
        .arg(pVerze, list(0, kList1), list(1, kList2));
}

// The column headings of the lists, in the order of the Part's tables of quantities, each
// under the number the tables give its column.
const char* const kHlavicky1[] = {"2 Výroba v ČR - jednocestné",
                                  "3 Výroba v ČR - opakovaně použitelné",
                                  "4 Dovoz - jednocestné",
                                  "5 Dovoz - opakovaně použitelné",
                                  "6 Vývoz - jednocestné",
                                  "7 Vývoz - opakovaně použitelné",
                                  "8 Obalový odpad z jednocestných obalů",
                                  "9 Obalový odpad z opakovaně použitelných obalů",
                                  "10 Obalový odpad celkem"};
const char* const kHlavicky2[] = {"11 Materiálová recyklace - jednocestné",
                                  "12 Materiálová recyklace - opakovaně použitelné",
                                  "13 Jiná recyklace - jednocestné",
                                  "14 Jiná recyklace - opakovaně použitelné",
                                  "15 Recyklace celkem",
                                  "16 Energetické využití - jednocestné",
                                  "17 Energetické využití - opakovaně použitelné",
                                  "18 Jiné využití - jednocestné",
                                  "19 Jiné využití - opakovaně použitelné",
                                  "20 Spalování s energetickým využitím - jednocestné",
                                  "21 Spalování s energetickým využitím - opakovaně použitelné",
                                  "22 Využití a spalování celkem"};

// As the form prints an amount: one decimal after a comma.
QString tisknuto(int l, int m, int i) {
    return QString::number(cele(l, m, i)) + QLatin1Char(',') + QString::number(desetinne(m, i));
}

// The cells of a label's line joined without blanks: a value printed one character a box
// reads as the same text as one printed in a single field.
QString bezMezer(const PdfPage& p, const char* pLabel) {
    return p.row(QString::fromUtf8(pLabel)).join(QString()).remove(QLatin1Char(' '));
}

class UmisteniAos2017 : public TiskPdfTest {};

const char* const kEdice[] = {"2017", "2018", "2019", "2020"};

}  // namespace

TEST_F(UmisteniAos2017, EveryValueOfEveryEditionStandsBesideItsLabelOrInItsColumn) {
    for (const char* v : kEdice) {
        SCOPED_TRACE(v);
        const QString rok = QString::fromLatin1(v);
        const QString pdf = tisk(Fixture(aos(rok)), QStringLiteral("umisteniAos%1").arg(rok));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);
        const PdfPage p1(pdf, 1);
        const struct {
            const char* label;
            QString value;
        } vedle[] = {
            {"Ohlašovací rok:", rok},
            {"Ohlašované období:", QStringLiteral("Q3 (1.7. – 30.9.)")},
            {"Identifikátor AOS:", QStringLiteral("AOS-17")},
            {"IČO:", QStringLiteral("12345678")},
            {"Obchodní firma/název:", QStringLiteral("EKO-OBAL a.s.")},
            {"Ulice, č.p.:", QStringLiteral("Na Pankráci 17/4b")},
            {"Obec:", QStringLiteral("Praha")},
            {"Hlášení vyplnil:", QStringLiteral("Eva Malá")},
            {"Telefon:", QStringLiteral("+420 222333444")},
            {"Fax:", QStringLiteral("+421 555666777")},
            {"E-mail:", QStringLiteral("eva@example.cz")},
            {"Datum vyhotovení:", QStringLiteral("15.10.2020")},
            {"Za správnost odpovídá:", QStringLiteral("Ing. Karel Veselý")},
        };
        for (const auto& b : vedle)
            EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), b.value) << "page 1, beside " << b.label;
        // 2019 on: the postcode and the ZÚJ one character a box.
        EXPECT_EQ(bezMezer(p1, "PSČ:"), QStringLiteral("14000"));
        EXPECT_EQ(bezMezer(p1, "IČZÚJ:"), QStringLiteral("554782"));

        // List 1 on page 2, list 2 on page 3: every material row, each amount under the
        // number and heading of its element's column.
        const struct {
            int strana, list;
            QStringList hlavicky;
            int sloupcu;
        } listy[] = {
            {2, 0, QStringList(std::begin(kHlavicky1), std::end(kHlavicky1)), 9},
            {3, 1, QStringList(std::begin(kHlavicky2), std::end(kHlavicky2)), 12},
        };
        for (const auto& l : listy) {
            SCOPED_TRACE(l.strana);
            const obalytest::ListStrana s(PdfPage(pdf, l.strana));
            EXPECT_EQ(s.hlavicky(), l.hlavicky);
            for (int m = 0; m < kPocetMaterialu; ++m) {
                QStringList hodnoty;
                for (int i = 0; i < l.sloupcu; ++i) hodnoty << tisknuto(l.list, m, i);
                EXPECT_EQ(s.radek(QString::fromUtf8(kMaterialy[m].radek)), hodnoty) << kMaterialy[m].radek;
            }
        }
        const PdfPage p2(pdf, 2);
        EXPECT_EQ(p2.beside(QStringLiteral("Seznam osob (přiložený soubor):")), QStringLiteral("seznam-osob.pdf"));
        EXPECT_EQ(p2.beside(QStringLiteral("Datum seznamu osob:")), QStringLiteral("01.10.2020"));
        EXPECT_EQ(PdfPage(pdf, 4).below(QStringLiteral("Poznámka")), QStringLiteral("Žádné zvláštnosti."));
    }
}

// A foreign reporter (2019 on), a whole year, list 1 alone with a missing row and a
// missing amount, no list of persons: pages 1, 2 and 4; the address in the foreign
// fields, the empty cells empty and every other where it was.
TEST_F(UmisteniAos2017, AForeignReporterAndMissingAmountsPrintWhereTheyBelong) {
    for (const char* v : {"2019", "2020"}) {
        SCOPED_TRACE(v);
        const QString rok = QString::fromLatin1(v);
        Fixture f(aos(rok));
        f.remove(QStringLiteral("sekce2/obalyAOS/obalyAOSList2"))
            .remove(QStringLiteral("sekce2/obalyAOS/prilohaSeznamOsob"))
            .remove(QStringLiteral("sekce2/obalyAOS/obalyAOSList1/drevo"))
            .remove(QStringLiteral("sekce2/obalyAOS/obalyAOSList1/kovy/fe/dovozCROpPouz"))
            .replace(QStringLiteral("sekce1/ohlasovaneObdobi"),
                     QStringLiteral("<ohlasovaneObdobi><rocni><rok>%1</rok></rocni></ohlasovaneObdobi>").arg(rok))
            .replace(QStringLiteral("sekce1/ohlasovatel/adresa"),
                     QStringLiteral("<adresa><adresaVyber><adresaNonIszr><addressNonCr><addressLine1>Hauptstraße 5"
                                    "</addressLine1><addressLine2>Wien</addressLine2><zipCode>A-1010</zipCode>"
                                    "<countryName>Rakousko</countryName></addressNonCr></adresaNonIszr></adresaVyber>"
                                    "</adresa>"));
        const QString pdf = tisk(f, QStringLiteral("umisteniAosCizi%1").arg(rok));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 3);
        const PdfPage p1(pdf, 1);
        EXPECT_EQ(p1.beside(QStringLiteral("Ohlašované období:")), QStringLiteral("Roční"));
        EXPECT_EQ(p1.beside(QStringLiteral("Ulice, č.p.:")), QStringLiteral("Hauptstraße 5"));
        EXPECT_EQ(p1.beside(QStringLiteral("Obec:")), QStringLiteral("Wien"));
        EXPECT_EQ(p1.beside(QStringLiteral("ZIP kód:")), QStringLiteral("A-1010"));
        EXPECT_EQ(p1.beside(QStringLiteral("Název státu:")), QStringLiteral("Rakousko"));
        EXPECT_EQ(p1.label(QStringLiteral("PSČ:")), QList<int>());
        EXPECT_EQ(p1.label(QStringLiteral("IČZÚJ:")), QList<int>());
        const obalytest::ListStrana s(PdfPage(pdf, 2));
        EXPECT_EQ(s.radek(QStringLiteral("Dřevo")), QStringList(9));
        QStringList fe;
        for (int i = 0; i < 9; ++i) fe << (i == 3 ? QString() : tisknuto(0, 10, i));
        EXPECT_EQ(s.radek(QStringLiteral("Kovy - železné")), fe);
        const PdfPage p2(pdf, 2);
        EXPECT_EQ(p2.beside(QStringLiteral("Seznam osob (přiložený soubor):")), QString());
        EXPECT_EQ(PdfPage(pdf, 3).below(QStringLiteral("Poznámka")), QStringLiteral("Žádné zvláštnosti."));
    }
}
