// The annual packaging statement of 2021: the template, page 1 with its marks, the annex
// sets with their pages, grids and notes, the notification and the statement printed
// through the reader.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "../../reader/tests/OdhadStranTestUtil.h"
#include "uObalyInstall.h"
// Has to precede the headers below it, as a macro is seen only by what is read after its
// definition.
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
#include "uHlaseni_OBL_RV_2021.h"

using namespace factest;
using rvtest::P;

namespace {

// The cells of the 2021 design. The fixture, the expected variables and the clearing of
// obligations all go through this one grid, so they agree on which cells exist.
const TObalyRVMrizka& G() { return DS_MrizkaRV2021(); }

QString soubor(const char* name, const char* file) {
    return QStringLiteral("<%1><fileName>%2</fileName><data>JVBERg==</data></%1>")
        .arg(QString::fromLatin1(name), QString::fromLatin1(file));
}

// The list name is written both as the element and as the key into the grid, and v goes to the
// cells of the whole list.
QString priloha2(const QString& v) { return rvtest::list(G(), QStringLiteral("priloha2"), P::P2, G().List(QStringLiteral("priloha2")), v); }
// A single list here feeds both the p3_ and the p4_ variables, where the 2015 design has two
// lists. The two files are attached each time; whether their names print depends on the
// obligations in the rows.
QString priloha3(const QString& v) {
    return rvtest::list(G(), QStringLiteral("priloha3"), P::P3, G().List(QStringLiteral("priloha3")), v,
                        soubor("prilohaSeznamDodavatelu", "dodavatele.pdf") +
                            soubor("prilohaSeznamOdberatelu", "odberatele.xls"));
}

// Every choice filled (the first prints): annex 2 "7", annex 3 1234.5, annex 4 "0,25".
QString rvXml(const QString& version = QStringLiteral("2021")) {
    // The version changes the attribute of the root alone, rok stays 2021, which lets the PDF test
    // print a statement marked 2022 with the same content. One arg call fills all four
    // placeholders; %2 and %3 occur twice because choice 2 carries both annexes. The reporter's
    // name is made of quotes, brackets and a plus to show that it is printed and not evaluated.
    return QStringLiteral(
               "<F_OBL_RV version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><rok>2021</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>O'Neil [p1_Rok] ' + 'x</nazev><ic>123</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Na Pankráci"
               "</ulice><cisloPopisne>1/3a</cisloPopisne><psc>14000</psc><iczujNazev>Praha</iczujNazev><iczujKod>554782"
               "</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@example.cz</email>"
               "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
               "<datumVyplneni>2022-02-15</datumVyplneni></hlaseniVyplnil>"
               "<identifikacniCisloDleSeznamuOsob>SO-0042</identifikacniCisloDleSeznamuOsob></sekce1>"
               "<sekce2><prilohyVyber>"
               "<jednocestneObaly>%3<poznamkaP3>Žádné zvláštnosti.</poznamkaP3></jednocestneObaly>"
               "<opakovanePouzitelneAJednocestneObaly>%2<poznamkaP2>K příloze 2.</poznamkaP2>%3"
               "<poznamkaP3>Obojí.</poznamkaP3></opakovanePouzitelneAJednocestneObaly>"
               "<opakovanePouzitelneObaly>%2<poznamkaP2>Vratné lahve.</poznamkaP2></opakovanePouzitelneObaly>"
               "<zjednodusenaEvidence>%4<poznamkaP4>Malý podnik.</poznamkaP4></zjednodusenaEvidence>"
               "<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>true</uvedeniVSeznamuOsob></priloha5>"
               "</oznameniOSplneniPodminek>"
               "</prilohyVyber></sekce2></F_OBL_RV>")
        .arg(version, priloha2(QStringLiteral("7")), priloha3(QStringLiteral("1234.5")),
             rvtest::list(G(), QStringLiteral("priloha4"), P::P4, G().List(QStringLiteral("priloha4")),
                          QStringLiteral("0,25")));
}

using rvtest::kVyber;
// The fixture with the choices before the given one (1 to 5) removed.
Fixture volba(int pVolba) { return rvtest::bezVolebPred(rvXml(), pVolba); }

// Filling goes through the class of this design, and the caller owns the result. An exception
// thrown while reading passes through to the caller, which the strict reads below rely on.
std::unique_ptr<report::Report> vypln(const Fixture& f) {
    return rvtest::vypln<THlaseni_F_OBL_RV_2021>(f, 2021, QStringLiteral("repOBL_RV"));
}

// Pages 1 to 10 (Page1, Page2, Page2_1, Page2_3, Page3, Page4, Page5, Page6, Page7, Page8).
QString strany(const report::Report& r) { return rvtest::strany(r, 10); }

// The marks of page 1 that show.
QStringList znacky(report::Report& r) {
    // The result follows the order of the names in the loop, not their place on the page. Expected
    // lists are compared as lists, so they must keep this order. A name that finds no memo is
    // skipped like a hidden one.
    QStringList out;
    for (const char* m : {"p1_RadneHlaseni", "p1_DoplneneHlaseni", "p1_OpakovanePouzitelneNesplnujiKriteria",
                          "p1_OpakovanePouzitelne", "p1_OpakovanePouzitelneKtereNevyhovuji", "p1_RocniVykazProOsoby",
                          "p1_OznameniOSplneni"}) {
        report::MemoView* v = TFastReportTisk::MemoByName(&r, QString::fromLatin1(m));
        if (v && v->Visible) out << QString::fromLatin1(m);
    }
    return out;
}

using rvtest::vidim;

// The grid variables of 2021: each column on the page it names.
QList<std::pair<QString, QStringList>> mrizky(int rok) {
    // Pairs of a page and the variables printed on it, collected from the three lists of the grid.
    // The template test adds them up to 1000.
    return rvtest::promennePoSloupcich(G(), {{"priloha2", P::P2}, {"priloha3", P::P3}, {"priloha4", P::P4}},
                                       rok);
}

// The page names are spelt out because Page2_1 and Page2_3 break the plain numbering that the 2015
// design gets from jmenaStran(8).
const rvtest::TObalySablona kSablony[] = {
    {"Rv",
     2021,
     "repOBL_RV",
     {"Page1", "Page2", "Page2_1", "Page2_3", "Page3", "Page4", "Page5", "Page6", "Page7", "Page8"},
     &mrizky,
     9}};

// This path leads into choice 1 and the next one into choice 3. Choice 2 has copies of both
// annexes, which the cases reach by their full path.
const QString kP3 = kVyber + QStringLiteral("jednocestneObaly/priloha3");
const QString kP2 = kVyber + QStringLiteral("opakovanePouzitelneObaly/priloha2");

// Pages are written as ten characters in the order of kSablony: 1000111001 stands for Page1,
// Page3, Page4, Page5 and Page8. In choice 2 an empty priloha2 and a missing one print the same
// pages, 1001111001, but the marks differ: the empty one keeps p1_OpakovanePouzitelne, the missing
// one gives p1_OpakovanePouzitelneNesplnujiKriteria.
QList<rvtest::TRvPripad> pripady() {
    return {
        {"one-way packaging, though every choice is filled", 1, nullptr, "1000111001",
         {"p1_RadneHlaseni", "p1_OpakovanePouzitelneNesplnujiKriteria"},
         [](report::Report& r) {
             // Amounts are formatted here, not copied as in 2015: 1234.5 gets a space between the
             // thousands, a decimal comma and four decimals.
             EXPECT_EQ(hodnota(r, "p3_SkloVyroba"), QStringLiteral("1 234,5000"));
             EXPECT_EQ(hodnota(r, "p3_KovyALSkvaraOdpovednaOsoba"), QStringLiteral("1 234,5000"));
             // The p4_ variables come from the same priloha3 element as the p3_ ones.
             EXPECT_EQ(hodnota(r, "p4_ProdObalOdpovednaOsoba"), QStringLiteral("1 234,5000"));
             EXPECT_EQ(hodnota(r, "p4_CelkemVyuzitoProcent"), QStringLiteral("1 234,5000"));
             // The variables of a grid that does not print exist and are empty. Annex 2 is filled
             // with 7 in choices 2 and 3, so the empty value also shows that nothing was read from
             // them.
             EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloVyroba")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(r, "Page7_SeznamDodavatelu"), QStringLiteral("dodavatele.pdf"));
             EXPECT_EQ(hodnota(r, "Page7_SeznamOdberatelu"), QStringLiteral("odberatele.xls"));
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Žádné zvláštnosti."));
         }},
        {"both annexes with both notes", 2, nullptr, "1111111001",
         {"p1_RadneHlaseni", "p1_OpakovanePouzitelne"},
         [](report::Report& r) {
             EXPECT_EQ(hodnota(r, "p2_KovyFESkvaraRecCr"), QStringLiteral("7"));
             EXPECT_EQ(hodnota(r, "p2_CelkemRecCelkem"), QStringLiteral("7"));
             // Each annex keeps its own note: poznamkaP2 goes to Page2_Poznamka and poznamkaP3 to
             // Page8_Poznamka.
             EXPECT_EQ(hodnota(r, "Page2_Poznamka"), QStringLiteral("K příloze 2."));
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("Obojí."));
         }},
        {"choice 2 with an empty priloha2", 2,
         [](Fixture& f) { f.set(kVyber + QStringLiteral("opakovanePouzitelneAJednocestneObaly/priloha2"), QString()); },
         "1001111001", {"p1_RadneHlaseni", "p1_OpakovanePouzitelne"},
         [](report::Report& r) { EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloVyroba")), QStringLiteral("''")); }},
        {"choice 2 without priloha2", 2,
         [](Fixture& f) { f.remove(kVyber + QStringLiteral("opakovanePouzitelneAJednocestneObaly/priloha2")); },
         "1001111001", {"p1_RadneHlaseni", "p1_OpakovanePouzitelneNesplnujiKriteria"}, nullptr},
        {"reusable packaging: never Page8", 3, nullptr, "1111000000",
         {"p1_RadneHlaseni", "p1_OpakovanePouzitelneKtereNevyhovuji"},
         [](report::Report& r) {
             EXPECT_EQ(hodnota(r, "p2_PlastyCELKEMRecEnerProc"), QStringLiteral("7"));
             EXPECT_EQ(hodnota(r, "Page2_Poznamka"), QStringLiteral("Vratné lahve."));
             // The note of annex 2 has its own variable, so Page8_Poznamka stays empty and Page8
             // does not print.
             EXPECT_EQ(r.variableValue(QStringLiteral("Page8_Poznamka")), QStringLiteral("''"));
         }},
        {"choice 3 with an empty priloha2 and a note of blanks", 3,
         [](Fixture& f) {
             // In choice 3 an empty annex does not take pages away: Page2 and Page2_1 still print
             // with empty cells, while in choice 2 the same change drops them.
             f.set(kP2, QString());
             // A note made of blanks alone counts as empty, as the check below shows.
             f.set(kVyber + QStringLiteral("opakovanePouzitelneObaly/poznamkaP2"), QStringLiteral("   "));
         },
         "1111000000", {"p1_RadneHlaseni", "p1_OpakovanePouzitelneKtereNevyhovuji"},
         [](report::Report& r) {
             EXPECT_EQ(r.variableValue(QStringLiteral("p2_SkloVyroba")), QStringLiteral("''"));
             EXPECT_EQ(r.variableValue(QStringLiteral("Page2_Poznamka")), QStringLiteral("''"));
         }},
        {"simplified records, a note of lines on one line", 4,
         [](Fixture& f) { f.set(kVyber + QStringLiteral("zjednodusenaEvidence/poznamkaP4"), QStringLiteral("a\r\nb")); },
         "1000000101", {"p1_RadneHlaseni", "p1_RocniVykazProOsoby"},
         [](report::Report& r) {
             // Written as 0,25 in the fixture: a decimal comma is read as well as a point, and the
             // result is filled up to four decimals.
             EXPECT_EQ(hodnota(r, "p6_KovyALCelkemRecEnerProc"), QStringLiteral("0,2500"));
             EXPECT_FALSE(r.hasVariable(QStringLiteral("p6_PlastyPETNaTrh")));
             // The carriage return and the line feed each turn into one blank, which is why two
             // stand between a and b.
             EXPECT_EQ(hodnota(r, "Page8_Poznamka"), QStringLiteral("a  b"));
         }},
        {"no filled choice: page 1 only", 1,
         [](Fixture& f) {
             for (const char* v : rvtest::kVolby) f.set(kVyber + QString::fromLatin1(v), QString());
         },
         "1000000000", {"p1_RadneHlaseni"}, nullptr},
        {"amounts of every form", 1,
         [](Fixture& f) {
             // Four cells of the glass row take four forms: 12,3 becomes 12,3000, the whole number
             // 1234 becomes 1 234 with no decimals, abc becomes #CHYBA, and the removed cell gives
             // an empty variable. The cells left alone keep 1234.5 and serve as the comparison.
             f.set(kP3 + QStringLiteral("/sklo/vyrobaOpakovanePouzitelne"), QStringLiteral("12,3"));
             f.set(kP3 + QStringLiteral("/sklo/dovozAPreshranicniPrepravaJednocestne"),
                   QStringLiteral("1234"));
             f.set(kP3 + QStringLiteral("/sklo/vyvozJednocestne"), QStringLiteral("abc"));
             f.remove(kP3 + QStringLiteral("/sklo/uvedenoNaTrh"));
         },
         "1000111001", {"p1_RadneHlaseni", "p1_OpakovanePouzitelneNesplnujiKriteria"},
         [](report::Report& r) {
             EXPECT_EQ(hodnota(r, "p3_SkloVyroba"), QStringLiteral("1 234,5000"));
             EXPECT_EQ(hodnota(r, "p3_SkloVyrobaOpakPouzi"), QStringLiteral("12,3000"));
             EXPECT_EQ(hodnota(r, "p3_SkloDovoz"), QStringLiteral("1 234"));
             // An amount that is no number marks its own cell and the report goes on, whereas a
             // bad year or postcode throws, as TheNotificationAndStrictReads checks.
             EXPECT_EQ(hodnota(r, "p3_SkloVyvoz"), QStringLiteral("#CHYBA"));
             EXPECT_EQ(r.variableValue(QStringLiteral("p3_SkloNaTrh")), QStringLiteral("''"));
         }},
        {"no supplier obligation, one customer obligation", 1,
         [](Fixture& f) {
             // Clearing covers the whole list, so it comes before the single obligation is set.
             // That one, in the row for aluminium in total, is enough for Page5 to print, with the
             // customers' file named and the suppliers' left empty.
             rvtest::bezPovinnosti(f, G(), kP3);
             f.set(kP3 + QStringLiteral("/kovy/alCelkem/povinnostPrenesenaNaOdberatele"),
                   QStringLiteral("1"));
         },
         "1000111001", {"p1_RadneHlaseni", "p1_OpakovanePouzitelneNesplnujiKriteria"},
         [](report::Report& r) {
             EXPECT_EQ(r.variableValue(QStringLiteral("Page7_SeznamDodavatelu")), QStringLiteral("''"));
             EXPECT_EQ(hodnota(r, "Page7_SeznamOdberatelu"), QStringLiteral("odberatele.xls"));
         }},
        {"no obligation at all: no list page", 1,
         [](Fixture& f) {
             // Both files are still attached, but with no obligation in the list Page5 falls out:
             // 1000111001 turns into 1000110001.
             rvtest::bezPovinnosti(f, G(), kP3);
         },
         "1000110001", {"p1_RadneHlaseni", "p1_OpakovanePouzitelneNesplnujiKriteria"}, nullptr},
    };
}

// Unlike the 2015 row this one passes znacky, so the marks listed in the cases are compared too.
const rvtest::TRvVolby kEdice[] = {{"2021", &volba, &vypln, &znacky, &pripady}};

}  // namespace

TEST(Rv2021, PageOneReporterAndAddress) {
    struct Pripad {
        const char* nazev;
        std::function<void(Fixture&)> zmena;
        // Holds just the variables a case is about; the others are not looked at.
        QMap<QString, QString> cekam;  // variable -> unquoted value
        bool doplnene;
    };
    const QString sv = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba");
    // Stops one level above adresaCr so that a case can replace the Czech address with a foreign
    // one by adding the last step.
    const QString adr = QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr");
    const Pripad pripady[] = {
        {"regular statement of a company with a Czech address", nullptr,
         {{"p1_ZaRok", "2021"}, {"p1_TypOhlasovatele", "Právnická osoba"}, {"p1_Nazev", "O'Neil [p1_Rok] ' + 'x"},
          {"p1_ICO", "123"}, {"p1_Ulice", "Na Pankráci"}, {"p1_CisloPopisne", "1/3a"}, {"p1_Obec", "Praha"},
          {"p1_PSC", "14000"}, {"p1_ICZUJ", "554782"}, {"p1_JmenoAPrijmeni", "Eva Malá"},
          {"p1_EMail", "eva@example.cz"}, {"p1_Telefon", "+420123456789"}, {"p1_DatumVyhotoveni", "15.02.2022"},
          {"p1_RegistracniCisloDleSeznamuOsob", "SO-0042"}, {"p1_EvidCisloRadnehoHlaseni", ""}},
         false},
        {"supplementary statement",
         [](Fixture& f) {
             // The number of the earlier statement is what makes a statement supplementary; the
             // next case leaves it empty and gets the mark of a regular one.
             f.replace(QStringLiteral("sekce1/radneDoplneneHlaseni"),
                       QStringLiteral("<radneDoplneneHlaseni><doplnene><evidencniCislo>EV-7</evidencniCislo>"
                                      "</doplnene></radneDoplneneHlaseni>"));
         },
         {{"p1_EvidCisloRadnehoHlaseni", "EV-7"}}, true},
        {"supplementary without a number is regular",
         [](Fixture& f) {
             f.replace(QStringLiteral("sekce1/radneDoplneneHlaseni"),
                       QStringLiteral("<radneDoplneneHlaseni><doplnene><evidencniCislo/></doplnene>"
                                      "</radneDoplneneHlaseni>"));
         },
         {{"p1_EvidCisloRadnehoHlaseni", ""}}, false},
        {"foreign reporter and address",
         [&](Fixture& f) {
             f.replace(sv, QStringLiteral("<zahranicniOsoba><nazev>Pack GmbH</nazev></zahranicniOsoba>"));
             // The blank at the end of the postcode is kept, so this value is not trimmed. House
             // number and ZÚJ, which a foreign address lacks, are expected as one blank and not as
             // empty text, while the missing ic gives an empty p1_ICO.
             f.replace(adr + QStringLiteral("/adresaCr"),
                       QStringLiteral("<addressNonCr><addressLine1>Hauptstr. 1</addressLine1><addressLine2>Wien"
                                      "</addressLine2><zipCode>A-1010 </zipCode></addressNonCr>"));
         },
         {{"p1_TypOhlasovatele", "Zahraniční osoba"}, {"p1_Nazev", "Pack GmbH"}, {"p1_ICO", ""},
          {"p1_Ulice", "Hauptstr. 1"}, {"p1_CisloPopisne", " "}, {"p1_Obec", "Wien"}, {"p1_PSC", "A-1010 "},
          {"p1_ICZUJ", " "}},
         false},
        {"address of the base registers",
         [](Fixture& f) {
             // Here the whole adresaVyber is replaced, since the branch below it changes too. Of
             // the two house numbers, 12 is the one printed.
             f.replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber"),
                       QStringLiteral("<adresaVyber><adresaIszr><adresaPolozkova><uliceNazev>Hlavní</uliceNazev>"
                                      "<cisloDomovni>12</cisloDomovni><cisloOrientacni>3</cisloOrientacni>"
                                      "<obecNazev>Brno</obecNazev><postaKod>60200</postaKod><obecKod>582786</obecKod>"
                                      "<adresniMistoKod>19093211</adresniMistoKod></adresaPolozkova></adresaIszr>"
                                      "</adresaVyber>"));
         },
         {{"p1_Ulice", "Hlavní"}, {"p1_CisloPopisne", "12"}, {"p1_Obec", "Brno"}, {"p1_PSC", "60200"},
          {"p1_ICZUJ", "19093211"}},
         false},
        {"a name without surname, a short date",
         [](Fixture& f) {
             // The blank between the names is written even without a surname, so the value is "Eva
             // " with the blank at its end.
             f.remove(QStringLiteral("sekce1/hlaseniVyplnil/prijmeni"));
             // A month of one digit is not accepted: the date comes out empty, without an
             // exception.
             f.set(QStringLiteral("sekce1/hlaseniVyplnil/datumVyplneni"), QStringLiteral("2022-2-15"));
         },
         {{"p1_JmenoAPrijmeni", "Eva "}, {"p1_DatumVyhotoveni", ""}}, false},
        {"no reporter kind",
         [&](Fixture& f) { f.remove(sv); },
         {{"p1_TypOhlasovatele", ""}, {"p1_Nazev", ""}, {"p1_ICO", ""}}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Fixture f = volba(1);
        // A case without a change holds an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (p.zmena) p.zmena(f);
        Boxes b;
        auto rep = vypln(f);
        for (auto it = p.cekam.begin(); it != p.cekam.end(); ++it)
            EXPECT_EQ(hodnota(*rep, it.key()), it.value()) << it.key().toStdString();
        // The two marks exclude each other, so both are checked against the same flag, once as it
        // is and once negated.
        EXPECT_EQ(vidim(*rep, "p1_DoplneneHlaseni"), p.doplnene);
        EXPECT_EQ(vidim(*rep, "p1_RadneHlaseni"), !p.doplnene);
    }
}

TEST(Rv2021, TheNotificationAndStrictReads) {
    for (const auto& [osoba, uvedeni, typ, chk] :
         {std::tuple{"pravnickaOsoba", "true", "IČO", "chkBoxAno"},
          std::tuple{"pravnickaOsobaBezIc", "false", "ISPOP ID", "chkBoxNe"}}) {
        SCOPED_TRACE(osoba);
        Fixture f = volba(5);
        // Both kinds get an ic of 42, but only pravnickaOsoba prints it. The kind without IČO
        // switches the label to ISPOP ID and, with no identifikacniCislo given, leaves the value
        // empty.
        f.replace(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba"),
                  QStringLiteral("<%1><nazev>Obal s.r.o.</nazev><ic>42</ic></%1>").arg(QString::fromLatin1(osoba)));
        f.set(kVyber + QStringLiteral("oznameniOSplneniPodminek/priloha5/uvedeniVSeznamuOsob"), QString::fromLatin1(uvedeni));
        Boxes b;
        auto rep = vypln(f);
        report::Report& r = *rep;
        EXPECT_EQ(strany(r), QStringLiteral("1000000010"));
        EXPECT_EQ(znacky(r), (QStringList{"p1_RadneHlaseni", "p1_OznameniOSplneni"}));
        EXPECT_EQ(hodnota(r, "p7_Osoba"), QStringLiteral("Obal s.r.o."));
        EXPECT_EQ(hodnota(r, "p7_IdentifikatorTyp"), QString::fromUtf8(typ));
        // The box that should show also tells the two cases apart: chkBoxAno belongs to the
        // company with the number.
        EXPECT_EQ(hodnota(r, "p7_IdentifikatorHodnota"), QString::fromLatin1(chk) == QLatin1String("chkBoxAno") ? "42" : "");
        EXPECT_EQ(hodnota(r, "p7_Rok"), QStringLiteral("2021"));
        EXPECT_TRUE(vidim(r, chk));
        EXPECT_FALSE(vidim(r, QString::fromLatin1(chk) == QLatin1String("chkBoxAno") ? "chkBoxNe" : "chkBoxAno"));
    }
    struct Chyba {
        int volba;
        const char* cesta;
        const char* text;
    };
    // A row spoils one field: a word for the year, a blank inside the postcode, an empty ZÚJ code,
    // an answer that is neither true nor false. The last one needs choice 5, where the answer is
    // read.
    const Chyba chyby[] = {
        {1, "sekce1/rok", "dvacet"},
        {1, "sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr/psc", "140 00"},
        {1, "sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr/iczujKod", ""},
        {5, "sekce2/prilohyVyber/oznameniOSplneniPodminek/priloha5/uvedeniVSeznamuOsob", "snad"},
    };
    for (const Chyba& c : chyby) {
        SCOPED_TRACE(c.cesta);
        Fixture f = volba(c.volba);
        f.set(QString::fromLatin1(c.cesta), QString::fromUtf8(c.text));
        EXPECT_THROW(vypln(f), DAerror::EConvertError);
    }
}

// What the template of 2021 prints besides its grids: page 1, the notes, the lists, the
// notification and the marks.
TEST(Rv2021Sablona, PageOneTheNotesAndTheMarks) {
    auto r = sablona(2021, QStringLiteral("repOBL_RV"));
    ASSERT_EQ(r->pageCount(), 11);
    // Keys are in lower case. A variable the template does not print reads as an empty page name.
    const QMap<QString, QString> tisknuto = rvtest::tisknutoJmenem(*r);  // variable -> page
    qsizetype mrizka = 0;
    for (const auto& [strana, promenne] : mrizky(2021)) mrizka += promenne.size();
    // The three lists have 340, 520 and 140 cells, 1000 in all; a cell added to the grid or taken
    // from it changes this sum.
    EXPECT_EQ(mrizka, 340 + 520 + 140);
    EXPECT_TRUE(tisknuto.value(QStringLiteral("p2_sklorecCelkem").toLower()).isEmpty());
    for (const char* v :
         {"p1_EvidCisloRadnehoHlaseni", "p1_ZaRok", "p1_TypOhlasovatele", "p1_Nazev", "p1_ICO", "p1_Ulice",
          "p1_CisloPopisne", "p1_Obec", "p1_PSC", "p1_ICZUJ", "p1_JmenoAPrijmeni", "p1_EMail", "p1_Telefon",
          "p1_DatumVyhotoveni", "p1_RegistracniCisloDleSeznamuOsob"})
        EXPECT_EQ(tisknuto.value(QString::fromLatin1(v).toLower()), QStringLiteral("Page1")) << v;
    // The number in a name need not be that of its page: Page2_Poznamka prints on Page2_3 and the
    // Page7_ lists on Page5, while p7_Rok is on Page7.
    EXPECT_EQ(tisknuto.value(QStringLiteral("page2_poznamka")), QStringLiteral("Page2_3"));
    EXPECT_EQ(tisknuto.value(QStringLiteral("page7_seznamodberatelu")), QStringLiteral("Page5"));
    EXPECT_EQ(tisknuto.value(QStringLiteral("p7_rok")), QStringLiteral("Page7"));
    EXPECT_EQ(tisknuto.value(QStringLiteral("page8_poznamka")), QStringLiteral("Page8"));
    // Before filling, the template shows both marks, regular and supplementary, so filling has to
    // hide one of them.
    EXPECT_EQ(znacky(*r), (QStringList{"p1_RadneHlaseni", "p1_DoplneneHlaseni"}));
    for (const char* m : {"p1_OpakovanePouzitelne", "p1_OznameniOSplneni"}) {
        report::MemoView* v = TFastReportTisk::MemoByName(r.get(), QString::fromLatin1(m));
        // The memo is used right below, so a missing one must end the test here.
        ASSERT_NE(v, nullptr) << m;
        EXPECT_EQ(v->Text, QStringLiteral("X"));
        // Two steps up from the memo lead to its page. Page1 is page(1), so index 0 belongs to the
        // one page that is not among the ten named ones.
        EXPECT_EQ(v->parent()->parent(), r->page(1));
    }
}

// The statement printed into a PDF through the reader.
class Rv2021Pdf : public TiskPdfTest {};

TEST_F(Rv2021Pdf, TheStatementReadsBack) {
    for (const char* version : {"2021", "2022"}) {
        SCOPED_TRACE(version);
        // Both versions must give the same print from the 2021 form.
        Fixture f(rvXml(QString::fromLatin1(version)));
        // With choice 1 gone, choice 2 is the first filled one and prints both annexes.
        f.remove(kVyber + QStringLiteral("jednocestneObaly"));
        f.replace(QStringLiteral("sekce1/radneDoplneneHlaseni"),
                  QStringLiteral("<radneDoplneneHlaseni><doplnene><evidencniCislo>EV-7</evidencniCislo>"
                                 "</doplnene></radneDoplneneHlaseni>"));
        // Pages 1, 2, 2_1, 2_3, 3, 4, 5 and 8.
        const QString pdf = tisk(f, QStringLiteral("rv") + QString::fromLatin1(version));
        ASSERT_EQ(pdfStran(pdf), 8);
        const QString t1 = pdfStrana(pdf, 1);
        EXPECT_TRUE(t1.contains(QStringLiteral("Roční výkazy o obalech a odpadech z obalů"))) << t1.toStdString();
        EXPECT_EQ(radek(t1, QStringLiteral("Doplněné hlášení")), QStringLiteral("X Doplněné hlášení"));
        EXPECT_EQ(radek(t1, QStringLiteral("Řádné hlášení")), QStringLiteral("Řádné hlášení"));
        EXPECT_EQ(radek(t1, QStringLiteral("Evidenční číslo")), QStringLiteral("Evidenční číslo řádného hlášení: EV-7"));
        // The line starts with the X of its mark. The next check finds "Je", the start of the
        // label itself, so that mark is hidden.
        EXPECT_EQ(radek(t1, QStringLiteral("(přílohy č. 2 a 3)")).left(2), QStringLiteral("X "));
        EXPECT_EQ(radek(t1, QStringLiteral("(příloha č. 3)")).left(2), QStringLiteral("Je"));
        EXPECT_EQ(radek(t1, QStringLiteral("Název:")), QStringLiteral("Název: O'Neil [p1_Rok] ' + 'x"));
        EXPECT_EQ(radek(t1, QStringLiteral("Telefon:")), QStringLiteral("Telefon: +420123456789"));
        const QString t2 = pdfStrana(pdf, 2);
        EXPECT_EQ(radek(t2, QStringLiteral("Ocel celkem")), QStringLiteral("Ocel celkem") + QStringLiteral(" 7").repeated(7))
            << t2.toStdString();
        const QString t3 = pdfStrana(pdf, 3);
        EXPECT_TRUE(t3.contains(QStringLiteral("TATO TABULKA JE POKRAČOVÁNÍM TABULKY PŘEDCHOZÍ")));
        EXPECT_EQ(radek(t3, QStringLiteral("Prodejní obaly")), QStringLiteral("Prodejní obaly") + QStringLiteral(" 7").repeated(9));
        EXPECT_TRUE(pdfStrana(pdf, 4).contains(QStringLiteral("K příloze 2.")));
        // Begins with a blank, so repeating it gives the amounts of a line with one blank before
        // each, 14 for wood on the fifth sheet and 12 on the sixth.
        const QString q = QStringLiteral(" 1 234,5000");
        EXPECT_EQ(radek(pdfStrana(pdf, 5), QStringLiteral("Dřevo")), QStringLiteral("Dřevo") + q.repeated(14));
        EXPECT_EQ(radek(pdfStrana(pdf, 6), QStringLiteral("Hliník ze strusky")),
                  QStringLiteral("Hliník ze strusky a spalování") + q.repeated(12));
        // The seventh sheet is Page5 of the design, because Page2_1 and Page2_3 take sheets 3 and
        // 4.
        const QString t7 = pdfStrana(pdf, 7);
        EXPECT_TRUE(t7.contains(QStringLiteral("Přílohy k tabulce č. 3")));
        EXPECT_EQ(radek(t7, QStringLiteral("Seznam dodavatelů")),
                  QStringLiteral("Seznam dodavatelů (přiložený soubor): dodavatele.pdf"));
        EXPECT_TRUE(pdfStrana(pdf, 8).contains(QStringLiteral("Obojí.")));
    }
    // The notification: page 1 and Page7.
    const QString pdf = tisk(volba(5), QStringLiteral("rvOznameni2021"));
    ASSERT_EQ(pdfStran(pdf), 2);
    // Printed as written, without the leading zeros of the 2015 notice.
    EXPECT_EQ(radek(pdfStrana(pdf, 2), QStringLiteral("IČO:")), QStringLiteral("IČO: 123"));
}

INSTANTIATE_TEST_SUITE_P(Rv2021, ObalySablona, ::testing::ValuesIn(kSablony), rvtest::jmenoSablony);
// The instances run the rows of pripady() in this file through the checks shared with 2015.
INSTANTIATE_TEST_SUITE_P(Rv2021, RvVolby, ::testing::ValuesIn(kEdice), rvtest::jmenoVoleb);

// The reader's estimate of the pages before anything is built, against the pages it prints:
// of each annex kind (the kinds before it removed), at most the pages and within a fifth of
// them (the form prints no list of rows: one file of each).
TEST(Rv2021OdhadStran, EachAnnexKindWithinAFifthOfThePrintedPages) {
    // Called directly because this is a plain TEST with no fixture class to install the forms.
    DS_InstalujFormulareObalu();
    for (int druh = 1; druh <= 5; ++druh) {
        // Kept in a variable of its own because the case stores the pointer from c_str(); a
        // temporary string would be gone before ocekavejOdhad uses it.
        const std::string nazev = std::string("RV 2021, ") + rvtest::kVolby[druh - 1];
        // The int passed in is ignored, since the form has no rows to multiply; this is why the
        // single size 1 is enough below.
        const odhadtest::TPripad p{nazev.c_str(), TDSMzpKod::F_OBL_RV, 2021, [druh](int) {
                                       QTemporaryDir dir;
                                       // The file is read back into a string before the lambda
                                       // ends, because the temporary folder is deleted with dir. f
                                       // is declared after dir and so is closed before that.
                                       QFile f(rvtest::bezVolebPred(rvXml(), druh).write(dir, QStringLiteral("rv.xml")));
                                       // EXPECT and not ASSERT, as a fatal assertion returns
                                       // without a value and would not compile in a function that
                                       // returns a string.
                                       EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                                       return QString::fromUtf8(f.readAll());
                                   }};
        odhadtest::ocekavejOdhad(p, {1});
    }
}
