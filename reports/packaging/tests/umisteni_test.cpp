// Every printed value of list 1 and of one material row of both consumer-packaging lists
// of the authorised packaging company's statement (F_OBL_AOS, edition 2021) found where
// its form puts it: a report file in which each printed field holds a value of its own,
// printed through the reader into a PDF, each value looked up beside its label, the
// material row's amounts in the order of their column headings (the words and their boxes
// as pdftotext gives them). Amounts in four decimals after a decimal comma.
#include <gtest/gtest.h>

#include "uObalyInstall.h"
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "FacilitiesPdfTest.h"
#include "PdfText.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
QT_END_NAMESPACE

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

QString aos() {
    QString sklo;
    for (int i = 0; i < 24; ++i)
        sklo += QStringLiteral("<%1>%2.%3</%1>").arg(QString::fromLatin1(kPrvky[i])).arg(11 + i).arg(i % 9 + 1);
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
               "<sekce2><mnozstviSpotrebiteli><sklo>%1</sklo></mnozstviSpotrebiteli></sekce2></F_OBL_AOS>")
        .arg(sklo);
}

class UmisteniAos : public TiskPdfTest {};

}  // namespace

TEST_F(UmisteniAos, EveryValueOfList1AndOfAMaterialRowStandsWhereTheFormPutsIt) {
    const QString pdf = tisk(Fixture(aos()), QStringLiteral("umisteniAos"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 3);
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
    // The glass row: the first ten amounts on list 2, the other fourteen on list 3, each
    // under the heading of its element.
    QStringList dva, tri;
    for (int i = 0; i < 24; ++i) (i < 10 ? dva : tri) << QString::number(11 + i) + QLatin1Char(',') + QString::number(i % 9 + 1) + QStringLiteral("000");
    EXPECT_EQ(PdfPage(pdf, 2).row(QStringLiteral("Sklo")), dva);
    EXPECT_EQ(PdfPage(pdf, 3).row(QStringLiteral("Sklo")), tri);
}
