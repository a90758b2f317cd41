// The facility report of the 2015 design: the template, the fill and the report printed
// through the reader.
#include <gtest/gtest.h>

#include <QDir>

#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ZarizeniEdiceTest.h"
#include "ZarizeniTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseniZarizeni2015.h"

using namespace factest;

namespace {

// One complete report whose odd values each feed an expected value in kEdice. The coordinate has
// degrees and seconds but no minutes, so it reads as 49° 0' 5''. The closing date is 2015-3-1,
// without leading zeros, and gives an empty p3_datumukonceni, while 2015-03-01 gives 01.03.2015.
// There is no katalogOdpadu, so the handling codes are the only rows for the last page. A change
// to a value here has to be matched in kEdice and in the texts that the PDF test looks for.
QString xml2015() {
    return QStringLiteral(
        "<F_ODP_ZARIZENI version=\"2015\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
        "</radneDoplneneHlaseni><rok>2015</rok><overovatel><kod>CZ064</kod></overovatel>"
        "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Kovošrot Brno s.r.o.</nazev><ic>25512345</ic>"
        "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Hlavní</ulice>"
        "<cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni><psc>60200</psc>"
        "<zujNazev>Brno</zujNazev><zujKod>582786</zujKod><iczujKod>582786</iczujKod></adresaCr></adresaNonIszr>"
        "</adresaVyber></adresa></ohlasovatel>"
        "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Dvořák</prijmeni><kontakt><email>jan@example.cz</email>"
        "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
        "<datumVyplneni>2016-02-10</datumVyplneni></hlaseniVyplnil>"
        "<zarizeni><par14Odst1/><par33bOdst1/></zarizeni></sekce1>"
        "<sekce2><icz>CZB00007</icz><datumVyber><datumZahajeniProvozu><datum>2015-03-01</datum>"
        "</datumZahajeniProvozu></datumVyber></sekce2>"
        "<sekce3><jePrvniOhlaseni>true</jePrvniOhlaseni><icz>CZB00008</icz><nazev>Výkupna</nazev>"
        "<integrovanePovoleni><pid>IPPC1</pid></integrovanePovoleni>"
        "<datumVyber><datumUkonceniProvozu><datum>2015-3-1</datum></datumUkonceniProvozu></datumVyber>"
        "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
        "<cisloOrientacni>2</cisloOrientacni><zujNazev>Brno</zujNazev><psc>60300</psc><zujKod>582786</zujKod>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
        "<souradnice><souradniceN><degrees>49</degrees><seconds>5</seconds></souradniceN></souradnice>"
        "<mobilniZarizeni>true</mobilniZarizeni><technologie><nazev>Lis</nazev><vyrobce>Stroje</vyrobce>"
        "<popis>Lisování</popis></technologie><kapacita><rocniProjektovanaKapacita>5000.25"
        "</rocniProjektovanaKapacita></kapacita>"
        "<kodyZpusobuNakladani><kodySeq><kod>R4</kod><nazev>Recyklace kovů</nazev></kodySeq>"
        "</kodyZpusobuNakladani></sekce3></F_ODP_ZARIZENI>");
}

// The 2015 reader takes the data sets after it is made.
bool vypln(TBehZarizeni& b, const Fixture& f) {
    // The directory and the file in it go away when the function returns, so loading and import
    // have to finish here. Both data sets belong to b, which outlives the reader: the report
    // registers them and the reader gets plain pointers to them before it loads. The result is
    // that of p_ImportDat alone, and the report is filled even when the import fails, which lets a
    // caller check both the false and what was still filled.
    QTemporaryDir dir;
    const QString p = f.write(dir, QStringLiteral("z.xml"));
    b.rep = sablona(2015, QStringLiteral("repZarizeni"));
    b.rep->registerDataSource(&b.odpady);
    b.rep->registerDataSource(&b.nakladani);
    auto h = THlaseniBasic::Vytvor<THlaseniZarizeni2015>(p);
    h->FSetZarizeniOdpady = &b.odpady;
    h->FSetZarizeniNakladani = &b.nakladani;
    EXPECT_TRUE(h->p_LoadXmlObject(p));
    const bool ok = h->p_ImportDat();
    h->p_VyplnReport(b.rep.get());
    return ok;
}

const TZarizeniSablona kSablony[] = {{2015, "repZarizeni", 4, true}};

// The row pairs the document with the variables it must produce. House numbers 12 and 3a are
// joined as "12, 3a", the dialling code runs straight into the number as +420123456789, and
// 2016-02-10 turns into 10.02.2016. par14Odst1 is in the document and gives ANO, while par14Odst2
// is not and gives an empty text. The closing 0 and 1 agree with a document that has no odpadSeq
// and one kodySeq.
const TZarizeniEdice kEdice[] = {
    {"2015", &vypln, xml2015(), {true, true, true, true},
     {{"p1_koduradu", "CZ064"},
      {"p1_ico", "25512345"},
      {"p1_ulice", "Hlavní"},
      {"p1_cpco", "12, 3a"},
      {"p1_iczuj", "582786"},
      {"p1_vyplniltelefon", "+420123456789"},
      {"p1_vyplnildatum", "10.02.2016"},
      {"p1_par14_1", "ANO"},
      {"p1_par14_2", ""},
      {"p1_par33b_1", "ANO"},
      {"p2_icz", "CZB00007"},
      {"p2_datumzahajeni", "01.03.2015"},
      {"p3_prvniohlaseni", "true"},
      {"p3_integrovanepovoleni", "ANO"},
      {"p3_pid", "IPPC1"},
      {"p3_datumukonceni", ""},
      {"p3_provozovnaUlice", "Polní 7, 2"},
      {"p3_provozovnaGPSn", "49° 0' 5''"},
      {"p3_provozovnaMobilni", "NE"},
      {"p3_kapacita1", "5000.25"}},
     0, 1,
     [](TBehZarizeni& b) {
         // The form writes only what the report holds: no name of who filled it in.
         EXPECT_TRUE(b.rep->UnknownNamesEmpty);
         // The document does carry a jmeno, so the variable is missing because the fill does not
         // write it, not for lack of input.
         EXPECT_FALSE(b.rep->hasVariable(QStringLiteral("p1_vyplniljmeno")));
     }},
};

}  // namespace

// ZarizeniSablona and ZarizeniEdice are also instantiated for act 541, so the prefix has to stay
// different from the one used there. The name function must give each row its own name made of
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Zarizeni2015, ZarizeniSablona, ::testing::ValuesIn(kSablony), jmenoSablony);
INSTANTIATE_TEST_SUITE_P(Zarizeni2015, ZarizeniEdice, ::testing::ValuesIn(kEdice), jmenoEdice);

// Damages the document in several places and checks that the rest is still filled and can be
// prepared: the import reports false, one warning names section 1, and lists 1 and 3 remain.
TEST(Zarizeni2015, AForeignReporterAndAnUnreadableSection1) {
    Fixture f(xml2015());
    // The adresaNonIszr wrapper stays and only its content changes from adresaCr to addressNonCr,
    // so the address is present but has no Czech part.
    f.replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr"),
              QStringLiteral("<adresaNonIszr><addressNonCr><addressLine1>Ring 1</addressLine1><countryCode>AT"
                             "</countryCode><countryName>Rakousko</countryName></addressNonCr></adresaNonIszr>"));
    // In the document datumVyplneni comes after kontakt. It still holds 2016-02-10, yet
    // p1_vyplnildatum is expected empty below.
    f.set(QStringLiteral("sekce1/hlaseniVyplnil/kontakt/email"), QStringLiteral("není e-mail"));
    f.remove(QStringLiteral("sekce2"));
    // With no katalogOdpadu in this document, removing the handling codes leaves the fourth page
    // without any rows, so it is hidden.
    f.remove(QStringLiteral("sekce3/kodyZpusobuNakladani"));
    f.replace(QStringLiteral("sekce3/adresaUmisteni/adresaVyber/adresaNonIszr/adresaCr"),
              QStringLiteral("<adresaCr><ulice>Polní</ulice></adresaCr>"));
    // Has to exist before the fill, because the warning is shown during it.
    Boxes boxes;
    TBehZarizeni b;
    EXPECT_FALSE(vypln(b, f));
    report::Report& r = *b.rep;
    // Stops the test here if the count is wrong, since the next lines index the first box.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Upozornění"));
    // A foreign address leaves these variables unset instead of setting them to an empty text, so
    // the check is for their absence. The prepare call further down must cope with that.
    for (const char* n : {"p1_ulice", "p1_cpco", "p1_obec", "p1_psc", "p1_iczuj"})
        EXPECT_FALSE(r.hasVariable(QString::fromLatin1(n))) << n;
    EXPECT_EQ(hodnota(r, "p1_vyplnildatum"), QString());
    EXPECT_EQ(b.strany(), (QList<bool>{true, false, true, false}));
    // variableValue returns the stored expression with its quotes, which makes the trailing blank
    // visible: the street is followed by a separator even when no house number comes after it.
    EXPECT_EQ(r.variableValue(QStringLiteral("p3_provozovnaUlice")), QStringLiteral("'Polní '"));
    report::PreparedReport prepared;
    EXPECT_NO_THROW(report::prepare(r, prepared));
    // Two of the four lists are visible, and each of them makes one page.
    EXPECT_EQ(prepared.pageCount(), 2);
}

// Adds nothing to the base and only gives the tests a suite name of their own.
class Zarizeni2015Pdf : public TiskPdfTest {};

TEST_F(Zarizeni2015Pdf, TheReportReadsBackThroughThe2015Reader) {
    // Unlike vypln, this goes the whole way from the document to a printed file, whose text is
    // then compared page by page.
    const QString pdf = tisk(Fixture(xml2015()), QStringLiteral("z2015"));
    ASSERT_EQ(pdfStran(pdf), 4);
    const QString t1 = pdfStrana(pdf, 1);
    // The long title can break over several lines in the extracted text. simplified() turns line
    // breaks and runs of blanks into single blanks, so the sentence can be found in one piece.
    EXPECT_TRUE(t1.simplified().contains(QStringLiteral(
        "Hlášení údajů o zařízení ke sběru a výkupu, využívání a odstraňování odpadů, zařízení podle § 14 odst. 2 "
        "zákona a malých zařízení podle § 33b odst. 1 zákona")))
        << t1.toStdString();
    EXPECT_EQ(radek(t1, QStringLiteral("Obchodní firma")),
              QStringLiteral("Obchodní firma/název/jméno a příjmení: Kovošrot Brno s.r.o."));
    // The mark is printed in front of its label, so a ticked box reads as ANO followed by the
    // label.
    EXPECT_EQ(radek(t1, QStringLiteral("§ 14 odst. 1")), QStringLiteral("ANO § 14 odst. 1 zákona nebo integrovaného povolení"));
    // An empty box: the label alone on its line.
    EXPECT_TRUE(radky(t1).contains(QStringLiteral("§ 14 odst. 2 zákona")));
    EXPECT_EQ(radek(t1, QStringLiteral("Datum vyhotovení")), QStringLiteral("Datum vyhotovení hlášení: 10.02.2016"));
    EXPECT_EQ(radek(pdfStrana(pdf, 2), QStringLiteral("IČZ")), QStringLiteral("Identifikační číslo zařízení (IČZ) CZB00007"));
    const QString t3 = pdfStrana(pdf, 3);
    EXPECT_TRUE(t3.simplified().contains(QStringLiteral(
        "List č.3: Ohlášení údajů o provozu zařízení podle § 14 odst. 2 zákona a malých zařízení podle § 33b odst. 1 "
        "zákona")))
        << t3.toStdString();
    EXPECT_EQ(radek(t3, QStringLiteral("Ulice, č.p. :")), QStringLiteral("Ulice, č.p. : Polní 7, 2"));
    EXPECT_EQ(radek(pdfStrana(pdf, 4), QStringLiteral("R4")), QStringLiteral("R4 Recyklace kovů"));
    TCteckaHlaseniRok::p_OdinstalujFormulare();
}
