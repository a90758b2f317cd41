// The battery take-back print form: the kinds of fulfilment, the selected groups' pages
// and tables, the page counters, table 7 and the annexes; the template contract of every
// variant and each edition read back from the PDF of the reader.
#include <gtest/gtest.h>

#include "DAerror.h"
#include "OdberTestUtil.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseniOdpadyBAT2015.h"
#include "uHlaseni_F_ODPRZ_BAT_2016_1.h"
#include "uHlaseni_F_ODPRZ_BAT_2017_1.h"
#include "uHlaseni_F_ODPRZ_BAT_2018_1.h"
#include "uHlaseni_F_ODPRZ_BAT_2019_1.h"
#include "uHlaseni_F_ODPRZ_BAT_2020_1.h"
#include "uHlaseni_F_ODPRZ_BAT_2021_1.h"
#include "uOdberInstall.h"

using namespace odbertest;

namespace {

// A quantity as the edition prints it: 2016 has three decimals where the others have four.
QString q(int pRok, const char* pText) {
    QString s = QString::fromUtf8(pText);
    // The fifth character from the end is a comma just when four decimals follow, so for 2016 "1
    // 234,5000" loses its last digit and becomes "1 234,500". A whole number such as "7" stays as
    // it is, and the length test keeps the index from going below zero on short texts.
    if (pRok <= 2016 && s.size() > 5 && s[s.size() - 5] == QLatin1Char(',')) s.chop(1);
    return s;
}

// One row of table 5 with a domestic partner. The code fills the placeholder and the rest is
// fixed, so the amount 1234.5 and the partner text expected in the tests below come from here.
QString zaznam5(const char* pKod) {
    return QStringLiteral("<zaznam><zpusobNakladaniKod>%1</zpusobNakladaniKod><predaneMnozstvi>1234.5</predaneMnozstvi>"
                          "<partner><subjekt><ic>12345678</ic><icp><icp>1001</icp></icp><nazev>Recyklace a.s.</nazev>"
                          "<ulice>Dlouhá</ulice><cisloPopisne>1</cisloPopisne><psc>11000</psc><obecNazev>Praha"
                          "</obecNazev><iczuj>554782</iczuj></subjekt></partner></zaznam>")
        .arg(QLatin1String(pKod));
}

// Sections 4 to 6 have the same content in each group, so the tests tell the groups apart by the
// names of variables, tables and pages, not by the values.
QString skupina(int g) {
    QString s4 = QStringLiteral("<sekce4><mnozstviOdObci>10.5</mnozstviOdObci><mnozstviCelkem>20</mnozstviCelkem>"
                                "<mnozstviLiIonLiPol>3</mnozstviLiIonLiPol><dosazenaUrovenZpetOdberu>45.5"
                                "</dosazenaUrovenZpetOdberu></sekce4>");
    // The three rows stand for the three partner cases: a firm, a foreign subject, and a row with
    // neither partner nor amount. The tests index the cells by this order, so row 2 is the one
    // whose PARTNER must be null.
    QString s5 = QStringLiteral("<sekce5>%1<zaznam><zpusobNakladaniKod>R4</zpusobNakladaniKod><predaneMnozstvi>2"
                                "</predaneMnozstvi><partner><zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo"
                                "</statNazev></zahranicniSubjekt></partner></zaznam><zaznam><zpusobNakladaniKod>D10"
                                "</zpusobNakladaniKod></zaznam></sekce5>")
                     .arg(zaznam5("R3"));
    QString s6 = QStringLiteral("<sekce6><olovene><zpracovavaneMnozstvi>5</zpracovavaneMnozstvi><recyklace>4.5"
                                "</recyklace><ucinnost>90</ucinnost></olovene></sekce6>");
    // Table 3 exists for group 1 alone; for groups 2 and 3 the empty string leaves the sekce3
    // element out altogether.
    QString s3 = g == 1 ? QStringLiteral("<sekce3><obdobiX1>1</obdobiX1><obdobiX2>2</obdobiX2><obdobiX3>3.5</obdobiX3>"
                                         "<celkem>6.5</celkem></sekce3>")
                        : QString();
    // The first arg() puts the group number into both tags, as %1 is the lowest placeholder then;
    // the second call fills %2 to %5 in one pass.
    return QStringLiteral("<skupina%1>%2%3%4%5</skupina%1>").arg(g).arg(s3, s4, s5, s6);
}

// Groups 1 and 3 selected.
QString batXml(int pRok, const QString& pVersion = QString()) {
    // QString::replace leaves the text as it is when the pattern is not found, so these patterns
    // must match the text of sekce1Xml exactly. If that text changes, the kind of fulfilment and
    // the responsible person silently drop out of the fixture.
    const QString s1 =
        sekce1Xml(QString::number(pRok))
            .replace("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>",
                     "<ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>INDIVIDUALNI"
                     "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni>")
            .replace("<poznamky>", "<zaSpravnost><jmeno>Petr</jmeno><prijmeni>Dvořák</prijmeni></zaSpravnost><poznamky>");
    // Annex 5 is left out on purpose of the tests: Tab8_Priloha5_url must come out empty while its
    // neighbour, annex 6, gives "p6.pdf".
    QString s8;
    for (int n : {1, 2, 3, 4, 6, 7, 8})
        s8 += QStringLiteral("<priloha%1><url>https://example.cz/%1</url><soubor><fileName>p%1.pdf</fileName></soubor>"
                             "</priloha%1>")
                  .arg(n);
    // The selectors use both spellings of a true value, "true" and "1". Group 2 is switched off
    // but still written with full data, which lets the tests prove that the selector decides and
    // not the presence of the data. Table 7 holds a number too short (1234) and one too long
    // (123456789) for eight places. The two plain files at the end of section 8 check that the
    // first one is taken. The version attribute can differ from the year, as with version 2022 of
    // a 2021 report.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_BAT version=\"%1\" revision=\"1\">"
               "<meta-info><a>1</a></meta-info>%2<sekce2><vyber1>true</vyber1><vyber2>false</vyber2><vyber3>1</vyber3>"
               "<skupina1><primarni><alkalicke>1234.5</alkalicke></primarni><sekundarni><liIonLiPol>7</liIonLiPol>"
               "</sekundarni><celkem>1241.5</celkem></skupina1><skupina2><celkem>2</celkem></skupina2>"
               "<skupina3><olovene>3</olovene></skupina3></sekce2>%3%4%5"
               "<sekce7><zaznam><cislo>1</cislo><vyrobce>Baterie s.r.o.</vyrobce><ico>1234</ico></zaznam>"
               "<zaznam><cislo>2</cislo><vyrobce>Články a.s.</vyrobce><ico>123456789</ico></zaznam></sekce7>"
               "<sekce8>%6<poznamky>Poznámka k zprávě</poznamky><samostatnaPrilohaRocniZpravy><soubor><fileName>"
               "samostatna.zip</fileName></soubor></samostatnaPrilohaRocniZpravy><soubor><fileName>prvni.pdf"
               "</fileName></soubor><soubor><fileName>druhy.pdf</fileName></soubor></sekce8></F_ODPRZ_BAT>")
        .arg(pVersion.isEmpty() ? QString::number(pRok) : pVersion, s1, skupina(1), skupina(2), skupina(3), s8);
}

// The data module of one year with its report and its four table sets looked up by name. The raw
// pointers are obtained from dm, so the struct keeps dm for as long as they are used.
struct TModul {
    // The 2015 module has its own names.
    explicit TModul(int pRok) : dm(DS_VytvorDmReporty(pRok)) {
        const bool r2015 = pRok == 2015;
        rep = dm->Report(r2015 ? QStringLiteral("repOdpBat") : QStringLiteral("repODPRZ_BAT"));
        // The names are put together from the prefix, the table and the group: the set of table 5
        // of group 1 is "frxSetOdpBatTab5Sk1" in 2015 and "frxSetODPRZ_BAT_Tab5Sk1" in the later
        // years.
        const QString sada = r2015 ? QStringLiteral("frxSetOdpBatTab") : QStringLiteral("frxSetODPRZ_BAT_Tab");
        for (int g = 0; g < 3; ++g) t5[g] = dm->Dataset(sada + QStringLiteral("5Sk%1").arg(g + 1));
        t7 = dm->Dataset(sada + QStringLiteral("7"));
    }
    // The cast gives null when the set does not stand on a memory table, so a test asserts the
    // result before it reads cells.
    report::MemTable* m(TfrxDBDataset* l) const { return dynamic_cast<report::MemTable*>(l->DataSet()); }
    QString var(const QString& n) const { return rep->variableValue(n); }
    // Starts at 1 because page 0 is the data page. The template names page i "Page" and i, so the
    // numbers in the lists of the tests are the page names too.
    QList<int> shown() const {
        QList<int> out;
        for (int i = 1; i < rep->pageCount(); ++i)
            if (rep->page(i)->Visible) out << i;
        return out;
    }
    std::unique_ptr<TdmReporty> dm;
    report::Report* rep = nullptr;
    TfrxDBDataset* t5[3] = {};
    TfrxDBDataset* t7 = nullptr;
};

// The form gets its sets on creation, the three of table 5 in group order and then table 7. A year
// without a case of its own ends in the 2021 form; 2015 is not served here, as its form is made in
// another way.
std::unique_ptr<THlaseni> vytvor(int pRok, const QString& f, const TModul& m) {
    switch (pRok) {
        case 2016: return THlaseni_F_ODPRZ_BAT_2016::Vytvor(f, m.t5[0], m.t5[1], m.t5[2], m.t7);
        case 2017: return THlaseni_F_ODPRZ_BAT_2017::Vytvor(f, m.t5[0], m.t5[1], m.t5[2], m.t7);
        case 2018: return THlaseni_F_ODPRZ_BAT_2018::Vytvor(f, m.t5[0], m.t5[1], m.t5[2], m.t7);
        case 2019: return THlaseni_F_ODPRZ_BAT_2019::Vytvor(f, m.t5[0], m.t5[1], m.t5[2], m.t7);
        case 2020: return THlaseni_F_ODPRZ_BAT_2020::Vytvor(f, m.t5[0], m.t5[1], m.t5[2], m.t7);
        default: return THlaseni_F_ODPRZ_BAT_2021::Vytvor(f, m.t5[0], m.t5[1], m.t5[2], m.t7);
    }
}

// Common ground of the tests from 2016 on. The filled form can be reached through the member form
// afterwards, which the test of the second fill relies on.
class Bat : public TOdberTest {
  protected:
    void fill(int pRok, const TXmlFixture& x, TModul& m) {
        const QString f = x.write(dir, QStringLiteral("bat%1.xml").arg(pRok));
        vyplnFormular(vytvor(pRok, f, m), f, m.rep);
    }
};

// The year 2015 is missing here because its module, form and template differ; the Bat2015 fixture
// covers it.
const int kRoky[] = {2016, 2017, 2018, 2019, 2020, 2021};

}  // namespace

TEST_F(Bat, SelectedGroupsShowTheirPagesAndFillTheirTables) {
    for (int rok : kRoky) {
        SCOPED_TRACE(rok);
        TModul m(rok);
        fill(rok, TXmlFixture(batXml(rok)), m);
        // Pages 1, 2, 12 and 13 belong to no group. Group g has pages 3g to 3g + 2, so group 1
        // brings 3 to 5, group 3 brings 9 to 11, and 6 to 8 of the unselected group 2 stay hidden.
        EXPECT_EQ(m.shown(), (QList<int>{1, 2, 3, 4, 5, 9, 10, 11, 12, 13}));
        // Texts are kept in the report's variables with apostrophes around them, so an empty value
        // reads as two apostrophes. The years p1_RokPred and p1_RokPredPred below are bare
        // numbers.
        EXPECT_EQ(m.var("p1_TypHlaseni"), "'Individuální'");
        EXPECT_EQ(m.var("p1_ZaSpravnost"), "'Petr Dvořák'");
        // A value with a fraction is printed with the full count of decimals and a decimal comma,
        // here 1234.5 as "1 234,5000", while a whole one such as 7 or 3 below has no decimals.
        EXPECT_EQ(m.var("p1_Sk1PriAlkalicke"), "'" + q(rok, "1 234,5000") + "'");
        // The template's "p1_Sk1SekLiIOn" takes the value set as "p1_Sk1SekLiIon".
        EXPECT_EQ(m.var("p1_Sk1SekLiIOn"), "'7'");
        EXPECT_EQ(m.var("p1_Sk3Olovene"), "'3'");
        EXPECT_EQ(m.var("p1_RokPred"), QString::number(rok - 1));
        EXPECT_EQ(m.var("p1_RokPredPred"), QString::number(rok - 2));
        EXPECT_EQ(m.var("Sk1Tab3X3"), "'" + q(rok, "3,5000") + "'");
        EXPECT_EQ(m.var("Sk1Tab4Obce"), "'" + q(rok, "10,5000") + "'");
        EXPECT_EQ(m.var("Sk1Tab4ZtohoLiOn"), "'3'");
        EXPECT_EQ(m.var("Sk1Tab4DosazenaUroven"), "'" + q(rok, "45,5000") + "'");
        // 2016 prints the reached level of every group, the later editions of group 1 only.
        EXPECT_EQ(m.rep->hasVariable("Sk3Tab4DosazenaUroven"), rok <= 2016);
        // The value is read only where the variable exists. It shows the three decimals of 2016
        // written out, without the help of q().
        if (rok <= 2016) {
            EXPECT_EQ(m.var("Sk3Tab4DosazenaUroven"), "'45,500'");
        }
        EXPECT_EQ(m.var("Sk3Tab4Obce"), "'" + q(rok, "10,5000") + "'");
        // Group 2 is not selected: its variables stay empty, its table too.
        EXPECT_EQ(m.var("Sk2Tab4Obce"), "''");
        EXPECT_EQ(m.var("Sk2Tab6Typ1CelkoveMnozstvi"), "''");
        EXPECT_EQ(m.var("tab5sk2_totalpages"), "''");
        EXPECT_EQ(m.t5[1]->RecordCount(), 0);
        EXPECT_EQ(m.var("Sk1Tab6Typ1MaterialoveVyuziti"), "'" + q(rok, "4,5000") + "'");
        // The fixture fills just the first type of table 6 (olovene). For a type missing from the
        // file the editions up to 2018 print a zero and the later ones nothing.
        EXPECT_EQ(m.var("Sk1Tab6Typ2UcinnostRecyklace"), rok <= 2018 ? "'0'" : "''");
        EXPECT_EQ(m.var("tab5sk1_totalpages"), "'1'");
        EXPECT_EQ(m.var("tab7_totalpages"), "'1'");
        auto* t5 = m.m(m.t5[0]);
        // An ASSERT leaves the whole test, so after a failure here the remaining years do not run.
        // Without it a failed cast would be dereferenced on the next line.
        ASSERT_NE(t5, nullptr);
        ASSERT_EQ(t5->rowCount(), 3);
        EXPECT_EQ(t5->cell(0, "MNOZSTVI").toString(), q(rok, "1 234,5000"));
        // 2016: the establishment's own number in place of icp, both house numbers as
        // items, the empty places kept.
        EXPECT_EQ(t5->cell(0, "PARTNER").toString(),
                  rok <= 2016 ? "(Firma) 12345678, Recyklace a.s., , Dlouhá, 1, , 11000, Praha, 554782"
                              : "(Firma) 12345678, Recyklace a.s., 1001, Dlouhá, 1, 11000, Praha, 554782");
        EXPECT_EQ(t5->cell(1, "PARTNER").toString(), "(Zahraniční subjekt) DE Německo");
        // A row without a partner leaves the cell null, which is not the same as an empty text.
        EXPECT_TRUE(t5->cell(2, "PARTNER").isNull());
        auto* t7 = m.m(m.t7);
        ASSERT_EQ(t7->rowCount(), 2);
        // The number is filled up with zeros to eight places, 1234 becoming "00001234". One that
        // is longer, here nine digits, is replaced by eight blanks instead of being cut, so its
        // boxes on the form stay empty.
        EXPECT_EQ(t7->cell(0, "ICO").toString(), "00001234");
        EXPECT_EQ(t7->cell(1, "ICO").toString(), "        ");
        EXPECT_EQ(t7->cell(1, "CISLO").toInt(), 2);
        EXPECT_EQ(m.var("Tab8_Priloha5_url"), "''");
        EXPECT_EQ(m.var("Tab8_Priloha6_soubor"), "'p6.pdf'");
        // The file lists prvni.pdf and druhy.pdf; the form has room for one name and takes the
        // first.
        EXPECT_EQ(m.var("Tab8_Soubor"), "'prvni.pdf'");
        EXPECT_EQ(m.var("Tab8_SamostatnaPriloha"), "'samostatna.zip'");
    }
}

// Three things are checked: the text for the kind of fulfilment, a selection opposite to that of
// the common fixture, and input that must stop the fill with a conversion error.
TEST_F(Bat, KindsOfFulfilmentSelectorsAndStrictValues) {
    // The codes are matched with regard to case. Whatever is not exactly one of the two known
    // codes, the empty text included, counts as the collective system.
    for (const auto& [kod, text] : {std::pair{"INDIVIDUALNI", "Individuální"}, {"SOLIDARNI_SYSTEM", "Solidární systém"},
                                    {"individualni", "Kolektivní systém"}, {"", "Kolektivní systém"}})
        EXPECT_EQ(DS_TypHlaseniBAT(QString::fromLatin1(kod)), QString::fromUtf8(text));
    TModul m(2020);
    TXmlFixture x(batXml(2020));
    // Turns the selection round: groups 1 and 3 off, group 2 on, so pages 6 to 8 must appear in
    // place of 3 to 5 and 9 to 11.
    x.set("sekce2/vyber1", "false").set("sekce2/vyber2", "true").set("sekce2/vyber3", "0");
    x.remove("sekce1/zaSpravnost/prijmeni");
    fill(2020, x, m);
    EXPECT_EQ(m.shown(), (QList<int>{1, 2, 6, 7, 8, 12, 13}));
    // The blank between the first name and the surname is put in even when there is no surname,
    // hence the trailing blank.
    EXPECT_EQ(m.var("p1_ZaSpravnost"), "'Petr '");
    // Section 3 of group 1 is still in the file, but with the group switched off its variable
    // holds an empty text.
    EXPECT_EQ(m.var("Sk1Tab3X1"), "''");
    EXPECT_EQ(m.var("Sk2Tab4Obce"), "'10,5000'");
    EXPECT_FALSE(m.rep->hasVariable("Sk2Tab4DosazenaUroven"));

    // A missing selector is an error, not an unselected group. The failing cases have modules of
    // their own, so nothing filled earlier in the test gets into them.
    TModul m2(2021);
    TXmlFixture y(batXml(2021));
    y.remove("sekce2/vyber2");
    EXPECT_THROW(fill(2021, y, m2), DAerror::EConvertError);
    TModul m3(2021);
    TXmlFixture z(batXml(2021));
    // The post code is converted as a number, so the customary blank in "110 00" is enough to make
    // the fill fail.
    z.set("skupina1/sekce5/zaznam[0]/partner/subjekt/psc", "110 00");
    EXPECT_THROW(fill(2021, z, m3), DAerror::EConvertError);
}

// The partner cell is built differently by edition. In 2016 the two house numbers are separate
// items, "7, 2a", and the third item is cisloProvozu; in 2017 the numbers are joined as "7/2a" and
// the third item comes from icz, or from icp as in the common fixture.
TEST_F(Bat, HouseNumbersAndEstablishmentByEdition) {
    const QString partner = QStringLiteral("skupina1/sekce5/zaznam[0]/partner");
    const QString firma = QStringLiteral(
        "<subjekt><ic>11</ic><nazev>N</nazev>%1<ulice>U</ulice><cisloPopisne>7</cisloPopisne><cisloOrientacni>2a"
        "</cisloOrientacni><psc>11000</psc><obecNazev>O</obecNazev><iczuj>9</iczuj></subjekt>");
    // The year, the element put between the name and the street of the firm, and the partner cell
    // expected from it.
    struct TPripad {
        int rok;
        const char* navic;
        const char* text;
    };
    for (const TPripad& p : {TPripad{2016, "<cisloProvozu>P7</cisloProvozu>", "(Firma) 11, N, P7, U, 7, 2a, 11000, O, 9"},
                             TPripad{2016, "", "(Firma) 11, N, , U, 7, 2a, 11000, O, 9"},
                             TPripad{2017, "<icz><icz>Z1</icz></icz>", "(Firma) 11, N, Z1, U, 7/2a, 11000, O, 9"},
                             // The tidy step turns ", ," into ", ": one separator, the blank of
                             // the empty item kept.
                             TPripad{2017, "", "(Firma) 11, N,  U, 7/2a, 11000, O, 9"}}) {
        SCOPED_TRACE(p.rok);
        TModul m(p.rok);
        TXmlFixture x(batXml(p.rok));
        // Replaces everything inside the partner of the first row. With an empty navic the
        // placeholder vanishes and the firm has no establishment number, which is the case where
        // the editions differ in the empty item.
        x.inner(partner, firma.arg(QLatin1String(p.navic)));
        fill(p.rok, x, m);
        EXPECT_EQ(m.m(m.t5[0])->cell(0, "PARTNER").toString(), QString::fromUtf8(p.text));
    }
    // The post code stays strict in the older cell too.
    TModul m(2016);
    TXmlFixture x(batXml(2016));
    // An element that is present but empty fails the conversion just as the text with a blank does
    // in 2021.
    x.inner(partner, firma.arg(QString()).replace("<psc>11000</psc>", "<psc/>"));
    EXPECT_THROW(fill(2016, x, m), DAerror::EConvertError);
}

// The report and its sets are reused, so the second fill must replace what the first one left. If
// rows were appended, table 5 of group 1 would have 6 rows and table 7 would have 4.
TEST_F(Bat, FillingTwiceGivesTheSameForm) {
    for (int rok : {2016, 2020}) {
        SCOPED_TRACE(rok);
        TModul m(rok);
        fill(rok, TXmlFixture(batXml(rok)), m);
        form->p_VyplnReport(m.rep);
        EXPECT_EQ(m.shown(), (QList<int>{1, 2, 3, 4, 5, 9, 10, 11, 12, 13}));
        EXPECT_EQ(m.m(m.t5[0])->rowCount(), 3);
        EXPECT_EQ(m.t5[1]->RecordCount(), 0);
        EXPECT_EQ(m.m(m.t7)->rowCount(), 2);
        EXPECT_EQ(m.var("Sk3Tab4Obce"), "'" + q(rok, "10,5000") + "'");
    }
}

TEST_F(Bat, PageCountersFromTheRowCounts) {
    // Joins n copies of the row, with the index in place of %1. The rows carry no partner and no
    // amount, as just their count matters to the page counters.
    const auto rows = [](const char* pRow, int n) {
        QString s;
        for (int i = 0; i < n; ++i) s += QString::fromLatin1(pRow).arg(i);
        return s;
    };
    // The values sit at the page breaks. Table 5 fits on one page with 24 rows, needs a second
    // with the 25th and has three pages at 56; table 7 holds two rows more on its first page, so
    // its steps are tested at 26, 27 and 58.
    for (const auto& [n5, n7, strany] : {std::tuple{24, 26, "'1'"}, {25, 27, "'2'"}, {56, 58, "'3'"}}) {
        SCOPED_TRACE(n5);
        TModul m(2019);
        TXmlFixture x(batXml(2019));
        // The first list replaces the three rows of the fixture, the second the two of table 7.
        // Both pairs are chosen to give the same number of pages, so one expected value serves for
        // both counters.
        x.inner("skupina1/sekce5", rows("<zaznam><zpusobNakladaniKod>R%1</zpusobNakladaniKod></zaznam>", n5));
        x.inner("sekce7", rows("<zaznam><cislo>%1</cislo></zaznam>", n7));
        fill(2019, x, m);
        EXPECT_EQ(m.var("tab5sk1_totalpages"), strany);
        EXPECT_EQ(m.var("tab7_totalpages"), strany);
    }
}

// Checks the template before any fill, then fills it from a nearly empty file. The form's code
// finds variables, pages and sets by name, so a renamed object in a template would otherwise show
// up as a blank in print.
TEST_F(Bat, TemplateContractOfEveryVariant) {
    for (int rok : kRoky) {
        SCOPED_TRACE(rok);
        TModul m(rok);
        ASSERT_EQ(m.rep->pageCount(), 14);
        EXPECT_TRUE(m.rep->page(0)->DataPage);
        for (int i = 1; i < 14; ++i) {
            EXPECT_EQ(m.rep->page(i)->Name, QStringLiteral("Page%1").arg(i));
            // In the untouched template the nine group pages, 3 to 11, are hidden; the fill makes
            // those of the selected groups visible.
            EXPECT_EQ(m.rep->page(i)->Visible, i < 3 || i > 11) << i;
        }
        for (const char* c : {"Page 1", "Skupina 1", "Skupina 2", "Skupina 3", "Tabulka 8", "ostatni"})
            EXPECT_FALSE(m.rep->variablesOfCategory(QString::fromLatin1(c)).isEmpty()) << c;
        EXPECT_EQ(m.rep->findObject("memStatOhlasovatel") != nullptr, rok >= 2019);
        // Eight IČO boxes in 2016; the separate annex printed except in 2017; the reached
        // level of groups 2 and 3 printed in 2016 only.
        EXPECT_NE(m.rep->findObject("memIco8"), nullptr);
        EXPECT_EQ(m.rep->findObject("memIco10") != nullptr, rok > 2016);
        EXPECT_EQ(m.rep->findObject("memTab8Samostatna") != nullptr, rok != 2017);
        EXPECT_EQ(m.rep->findObject("memSk3Tab4DosazenaUroven") != nullptr, rok <= 2016);
        EXPECT_NE(m.rep->findObject("memSk1Tab4DosazenaUroven"), nullptr);
        for (int g = 1; g <= 3; ++g) {
            // The band's name is made of the group and the table number, MasterData15 for group 1
            // and MasterData35 for group 3.
            auto* b = dynamic_cast<report::Band*>(m.rep->findObject(QStringLiteral("MasterData") + QString::number(g) + QLatin1Char('5')));
            ASSERT_NE(b, nullptr);
            // The template refers to the sets by the 2015 style of name in these editions too,
            // while TModul asks the module for "frxSetODPRZ_BAT_Tab5Sk1". The two names must not
            // be unified on one side alone.
            EXPECT_EQ(b->DataSet, QStringLiteral("frxSetOdpBatTab5Sk%1").arg(g));
            // Table 5 is on the middle page of a group's three: 4, 7 and 10.
            EXPECT_EQ(pageOf(b)->Name, QStringLiteral("Page%1").arg(3 * g + 1));
        }
        // The smallest file that can be filled: the year and the three selectors, which must be
        // present even when they are zero. The other sections are missing, and the fill must bear
        // that.
        TXmlFixture x(QStringLiteral("<F_ODPRZ_BAT version=\"%1\"><sekce1><rok>%1</rok></sekce1><sekce2><vyber1>0"
                                     "</vyber1><vyber2>0</vyber2><vyber3>0</vyber3></sekce2></F_ODPRZ_BAT>")
                          .arg(rok));
        fill(rok, x, m);
        EXPECT_EQ(m.shown(), (QList<int>{1, 2, 12, 13}));
        QStringList f5{"ID", "ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}, f7{"ID", "CISLO", "VYROBCE", "ICO"};
        EXPECT_EQ(m.m(m.t7)->fieldNames(), f7);
        ocekavejMema(*m.rep, [&](report::MemoView*, const QString& set, const QString& field) {
            // A memo bound to a set other than that of table 7 is checked against the fields of
            // table 5, whose three group sets share one layout.
            EXPECT_TRUE((set == "frxSetOdpBatTab7" ? f7 : f5).contains(field)) << field.toStdString();
        });
        report::PreparedReport prepared;
        EXPECT_NO_THROW(report::prepare(*m.rep, prepared));
        // One page comes out for each of the four visible ones. The data page gives none, and the
        // page of table 7 is printed even without rows.
        EXPECT_EQ(prepared.pageCount(), 4);
    }
}

// Prints the file through the whole path of the reader and looks at the text of the PDF, so it
// catches what the variables alone do not show: fixed captions, the order of pages and names left
// unreplaced.
TEST_F(Bat, EveryEditionReadsBackFromThePdf) {
    for (const auto& [rok, verze] : {std::pair{2016, "2016"}, {2017, "2017"}, {2018, "2018"}, {2019, "2019"},
                                     {2020, "2020"}, {2021, "2021"}, {2021, "2022"}}) {
        SCOPED_TRACE(verze);
        // The wording of the captions changed with the 2018 edition; the tests with stara expect
        // the older text in 2016 and 2017 and its absence later.
        const bool stara = rok <= 2017;
        QTemporaryDir out;
        QString pdf;
        // The index counts printed pages, not template pages: 0 and 1 are Page1 and Page2, 2 to 4
        // are group 1, 5 to 7 are group 3 (Page9 to Page11), 8 is table 7 and 9 the annexes.
        const QStringList pages = tiskBezHlaseni(TXmlFixture(batXml(rok, QString::fromLatin1(verze)))
                                                     .write(dir, QStringLiteral("bat_%1.xml").arg(verze)),
                                                 out, &pdf);
        // Group 2's three pages are absent.
        EXPECT_EQ(pdfPageCount(pdf), 10);
        ASSERT_EQ(pages.size(), 10);
        EXPECT_TRUE(pages[0].simplified().contains(
            stara ? "Roční zpráva o plnění povinností zpětného odběru a odděleného sběru baterií a akumulátorů"
                  : "Roční zpráva o plnění povinnosti zpětného odběru a odděleného sběru baterií a akumulátorů"));
        EXPECT_TRUE(pages[0].contains("Individuální"));
        EXPECT_TRUE(pages[1].contains(q(rok, "1 234,5000")));
        EXPECT_TRUE(pages[1].contains(q(rok, "3,5000"))) << pages[1].toStdString();
        // Page2 is common to the groups, so the older editions name group 2 there even though it
        // is not selected. This does not clash with the check for "Skupina 2 – Tabulka" below,
        // which concerns the heading on the group's own pages.
        EXPECT_EQ(pages[1].contains("Skupina 2: Průmyslové baterie nebo akumulátory"), stara);
        EXPECT_EQ(pages[3].simplified().contains("Údaje o způsobech nakládání s odpadními bateriemi a akumulátory a "
                                                 "provozovatelích zařízení ke zpracování odpadních baterií a "
                                                 "akumulátorů"),
                  stara);
        EXPECT_EQ(pages[4].contains("Plnění povinností podle § 31 odst. 3 zákona"), stara);
        EXPECT_EQ(pages[8].contains("Seznam výrobců, za které je roční zpráva zasílána"), stara);
        EXPECT_EQ(pages[9].simplified().contains(
                      "Žádost o použití peněžních prostředků z účelově vázaného bankovního účtu"),
                  stara);
        // The caption and the file name go separate ways: 2016 prints both, 2017 neither, and the
        // later editions the name without this caption.
        EXPECT_EQ(pages[9].contains("Samostatná příloha ročních zpráv:"), rok == 2016);
        EXPECT_EQ(pages[9].contains("samostatna.zip"), rok != 2017);
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Rok %1").arg(rok - 2)));
        // A variable that the report does not resolve would leave its name or its bracket in the
        // print.
        EXPECT_FALSE(pages.join("\n").contains("totalpages"));
        EXPECT_FALSE(pages.join("\n").contains("[Sk"));
        EXPECT_TRUE(pages[2].contains("Skupina 1 – Tabulka č. 4"));
        EXPECT_TRUE(pages[3].contains("(Zahraniční subjekt) DE Německo"));
        EXPECT_TRUE(pages[5].contains("Skupina 3 – Tabulka č. 4"));
        EXPECT_FALSE(QStringList(pages).join("\n").contains("Skupina 2 – Tabulka"));
        // The number is printed one digit to a box, so the text read back has blanks between the
        // digits of "00001234".
        EXPECT_TRUE(pages[8].simplified().contains("0 0 0 0 1 2 3 4")) << pages[8].toStdString();
        EXPECT_TRUE(pages[8].contains("Články a.s."));
        EXPECT_TRUE(pages[9].contains("prvni.pdf"));
    }
}

namespace {

// The 2015 report: the 2015 elements of tables 4 and 6 and the older partner.
QString bat2015Xml() {
    // Starts from the common file and rewrites it by exact text, which changes the elements in
    // each of the three groups at once. The pattern for the reached level ends with the closing
    // bracket of the tag and so catches both the opening and the closing one.
    return batXml(2015)
        .replace("<mnozstviCelkem>20</mnozstviCelkem>",
                 "<mnozstvi>20</mnozstvi><mnozstviSkladoveZasoby>4</mnozstviSkladoveZasoby>")
        .replace("dosazenaUrovenZpetOdberu>", "DosazenaUrovenZpetOdberu>")
        .replace("<recyklace>4.5</recyklace>", "<materialoveVyuziti>4.5</materialoveVyuziti>")
        .replace("<icp><icp>1001</icp></icp>", "<cisloProvozu>P1</cisloProvozu>");
}

}  // namespace

// Each group's pages carry the group's caption.
TEST_F(Bat, TheGroupPagesCarryTheirCaptions) {
    // These captions are in small letters with a hyphen, apart from the headings "Skupina 1 –
    // Tabulka" checked above. A caption copied from one group's pages to another's would fail
    // here.
    for (const auto& [rok, verze] : {std::pair{2016, "2016"}, {2017, "2017"}, {2019, "2019"}}) {
        SCOPED_TRACE(verze);
        QTemporaryDir out;
        const QStringList pages = tiskBezHlaseni(TXmlFixture(batXml(rok, QString::fromLatin1(verze)))
                                                     .write(dir, QStringLiteral("batn_%1.xml").arg(verze)),
                                                 out);
        ASSERT_EQ(pages.size(), 10);
        // Groups 1 and 3 are reported: pages 3 to 5 and 6 to 8.
        for (int i = 2; i <= 4; ++i)
            EXPECT_TRUE(pages[i].contains("skupina 1 - přenosné baterie a akumulátory")) << i;
        for (int i = 5; i <= 7; ++i)
            EXPECT_TRUE(pages[i].contains("skupina 3 - automobilové baterie a akumulátory")) << i;
        EXPECT_FALSE(pages.join("\n").contains("skupina 2 - průmyslové baterie a akumulátory"));
    }
}

// The 2015 form receives its sets through SetSety after it is made, not on creation, and the tests
// drive its load, import and fill step by step. The module is held by the fixture because the
// tests read the report after fill2015 has returned.
class Bat2015 : public Bat {
  protected:
    void fill2015(const TXmlFixture& x) {
        // A second call within one test replaces the module, so the report and the sets must be
        // looked up again before they are used.
        dm = DS_VytvorDmReporty(2015);
        rep = dm->Report(QStringLiteral("repOdpBat"));
        for (int g = 0; g < 3; ++g) t5[g] = dm->Dataset(QStringLiteral("frxSetOdpBatTab5Sk%1").arg(g + 1));
        t7 = dm->Dataset(QStringLiteral("frxSetOdpBatTab7"));
        const QString f = x.write(dir, QStringLiteral("bat2015.xml"));
        auto p = THlaseniBasic::Vytvor<THlaseniOdpadyBAT2015>(f);
        // The sets must be in place before the fill writes the rows of tables 5 and 7.
        p->SetSety(t5[0], t5[1], t5[2], t7);
        p->p_LoadXmlObject(f);
        p->p_ImportDat();
        p->p_VyplnReport(rep);
        // The form is handed over last. When one of the steps throws, the new form is destroyed
        // and the member keeps what it had.
        form = std::move(p);
    }
    QString var(const char* n) const { return rep->variableValue(QString::fromLatin1(n)); }
    QList<int> shown() const {
        QList<int> out;
        for (int i = 1; i < rep->pageCount(); ++i)
            if (rep->page(i)->Visible) out << i;
        return out;
    }
    std::unique_ptr<TdmReporty> dm;
    report::Report* rep = nullptr;
    TfrxDBDataset* t5[3] = {};
    TfrxDBDataset* t7 = nullptr;
};

// In 2015 the values are printed as the file has them: 1234.5 keeps its decimal point, with no
// grouping and no added decimals.
TEST_F(Bat2015, ValuesAsWrittenOnTwelvePages) {
    // Must exist before the fill, as it collects the message boxes shown during it; a correct file
    // gives none.
    Boxes boxes;
    fill2015(TXmlFixture(bat2015Xml()));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('|').toStdString();
    EXPECT_TRUE(rep->UnknownNamesEmpty);
    // Groups 1 and 3 on pages 2 to 4 and 8 to 10.
    EXPECT_EQ(shown(), (QList<int>{1, 2, 3, 4, 8, 9, 10, 11, 12}));
    EXPECT_EQ(var("p1_Ico"), "'00025678'");
    // One variable takes the place of two separate ones, which must not exist in this report.
    EXPECT_TRUE(rep->hasVariable("p1_VyrobceIcZuj"));
    EXPECT_FALSE(rep->hasVariable("p1_VyrobceIco"));
    EXPECT_FALSE(rep->hasVariable("p1_VyrobceZuj"));
    EXPECT_EQ(var("p1_TypHlaseni"), "'Individuální'");
    EXPECT_EQ(var("p1_ZaSpravnost"), "'Petr Dvořák'");
    EXPECT_EQ(var("p1_DatumVyhotoveni"), "'05032021'");
    EXPECT_EQ(var("p1_Sk1PriAlkalicke"), "'1234.5'");
    // The file carries 1241.5 as the total of group 1, yet 2015 has no variable for it; for group
    // 2 the total is the value that is kept.
    EXPECT_FALSE(rep->hasVariable("p1_Sk1Celkem"));
    EXPECT_FALSE(rep->hasVariable("p1_Sk2LiIonLiPol"));
    EXPECT_EQ(var("p1_Sk2Celkem"), "'2'");
    EXPECT_EQ(var("p1_RokPred"), "2014");
    EXPECT_EQ(var("Sk1Tab3X3"), "'3.5'");
    EXPECT_EQ(var("Sk1Tab4Obce"), "'10.5'");
    EXPECT_EQ(var("Sk1Tab4Celkem"), "'20'");
    EXPECT_EQ(var("Sk1Tab4Sklad"), "'4'");
    // The file still holds this element with the value 3, but the 2015 form does not take it over.
    EXPECT_FALSE(rep->hasVariable("Sk1Tab4ZtohoLiOn"));
    EXPECT_EQ(var("Sk3Tab4DosazenaUroven"), "'45.5'");
    EXPECT_EQ(var("Sk1Tab6Typ1MaterialoveVyuziti"), "'4.5'");
    EXPECT_EQ(var("Sk1Tab6Typ2UcinnostRecyklace"), "'0'");
    // Group 2 is not reported: its variables are absent.
    EXPECT_FALSE(rep->hasVariable("Sk2Tab4Obce"));
    auto* t = dynamic_cast<report::MemTable*>(t5[0]->DataSet());
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->cell(0, "MNOZSTVI").toString(), "1234.5");
    // The establishment number P1 is the third item, as in 2016, but no empty place is kept for
    // the missing second house number.
    EXPECT_EQ(t->cell(0, "PARTNER").toString(), "(Firma) 12345678, Recyklace a.s., P1, Dlouhá, 1, 11000, Praha, 554782");
    EXPECT_EQ(t5[1]->RecordCount(), 0);
    EXPECT_EQ(var("tab5sk1_totalpages"), "'1'");
    EXPECT_EQ(var("tab7_totalpages"), "'1'");
    EXPECT_EQ(var("Tab8_Priloha6_soubor"), "'p6.pdf'");
    // 2015 has no separate annex, even when the file carries one.
    EXPECT_FALSE(rep->hasVariable("Tab8_SamostatnaPriloha"));
}

// Two degrees of strictness: a gap in section 1 is reported in one message box and the fill goes
// on, while a missing selector in section 2 breaks off the fill with an exception.
TEST_F(Bat2015, UnreadSectionAndStrictValues) {
    {
        TXmlFixture x(bat2015Xml());
        x.remove("sekce1/ohlasovatelOstatni/zpusobPlneniPovinnostiVyberVycet");
        Boxes boxes;
        fill2015(x);
        EXPECT_EQ(boxes.shown, QStringList{"Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"});
        // With the element unread the code is empty, so the kind falls to the collective system;
        // the next check shows that section 2 was filled all the same.
        EXPECT_EQ(var("p1_TypHlaseni"), "'Kolektivní systém'");
        EXPECT_EQ(var("p1_Sk1PriAlkalicke"), "'1234.5'");
    }
    TXmlFixture y(bat2015Xml());
    y.remove("sekce2/vyber3");
    EXPECT_THROW(fill2015(y), DAerror::EConvertError);
}

TEST_F(Bat2015, TemplateContractAndPdf) {
    auto d = DS_VytvorDmReporty(2015);
    report::Report* r = d->Report(QStringLiteral("repOdpBat"));
    ASSERT_EQ(r->pageCount(), 13);
    EXPECT_TRUE(r->page(0)->DataPage);
    for (int i = 1; i < 13; ++i) {
        EXPECT_EQ(r->page(i)->Name, QStringLiteral("Page%1").arg(i));
        // The group pages 2 to 10 start hidden, leaving page 1 and the last two.
        EXPECT_EQ(r->page(i)->Visible, i == 1 || i > 10) << i;
    }
    EXPECT_NE(r->findObject(QStringLiteral("memIco8")), nullptr);
    EXPECT_EQ(r->findObject(QStringLiteral("memIco9")), nullptr);
    EXPECT_EQ(r->findObject(QStringLiteral("memTab8Samostatna")), nullptr);
    EXPECT_EQ(r->findObject(QStringLiteral("memSk1Tab4ZtohoPb")), nullptr);
    EXPECT_NE(r->findObject(QStringLiteral("memSk3Tab4DosazenaUroven")), nullptr);
    auto* datum = dynamic_cast<report::MemoView*>(r->findObject(QStringLiteral("memDatum5")));
    ASSERT_NE(datum, nullptr);
    // The fifth date box takes the seventh character, so the box numbers and the character
    // positions part after the fourth: in "05032021" the "20" at places 5 and 6 is skipped.
    EXPECT_EQ(datum->CharIndex, 7);
    EXPECT_EQ(pageOf(r->findObject(QStringLiteral("memTab3Sk1Tab3X1")))->Name, "Page2");
    EXPECT_EQ(pageOf(r->findObject(QStringLiteral("memT2p1_Sk1PriAlkalicke")))->Name, "Page1");
    // The report is not filled here, so each variable named in a memo must be declared by the
    // template itself. Literal memos are skipped, as their text is not searched for names.
    for (report::Object* o : r->allObjects()) {
        if (auto* memo = dynamic_cast<report::MemoView*>(o); memo && !memo->Literal) {
            for (const QString& n : variableNames(memo->Text))
                EXPECT_TRUE(r->hasVariable(n)) << memo->Name.toStdString() << ": " << n.toStdString();
        }
    }

    QTemporaryDir out;
    const QStringList pages =
        tiskBezHlaseni(TXmlFixture(bat2015Xml()).write(dir, QStringLiteral("bat_2015.xml")), out);
    // Twelve pages less the three of group 2. Index 0 is Page1, 1 to 3 are group 1, 4 to 6 are
    // group 3, 7 is table 7 and 8 the annexes.
    ASSERT_EQ(pages.size(), 9);
    EXPECT_TRUE(pages[0].simplified().contains(
        "Roční zpráva o plnění povinností zpětného odběru a odděleného sběru baterií a akumulátorů"));
    EXPECT_TRUE(pages[0].contains("Tabulka č. 2"));
    EXPECT_TRUE(pages[0].contains("1234.5"));
    // The date boxes hold characters 1 to 4, 7 and 8 of "05032021".
    EXPECT_TRUE(pages[0].simplified().contains("0 5 0 3 2 1")) << pages[0].toStdString();
    EXPECT_LT(pages[1].indexOf("Tabulka č. 3"), pages[1].indexOf("Skupina 1 – Tabulka č. 4"));
    EXPECT_TRUE(pages[1].contains("3.5"));
    EXPECT_TRUE(pages[2].contains("(Firma) 12345678, Recyklace a.s., P1"));
    EXPECT_TRUE(pages[4].contains("Skupina 3 – Tabulka č. 4"));
    EXPECT_TRUE(pages[7].contains("Články a.s."));
    EXPECT_TRUE(pages[8].contains("p6.pdf"));
    // The name is in the file, so its absence from the print shows that the edition leaves it out.
    EXPECT_FALSE(pages[8].contains("samostatna.zip"));
    EXPECT_FALSE(pages.join("\n").contains("[Sk"));
}

namespace {

// The content of the pKolikaty-th (from 0) element pNazev of the text replaced by pObsah.
QString sObsahem(QString pXml, const QString& pNazev, int pKolikaty, const QString& pObsah) {
    // The shortest match ends at the first closing tag, so the element must not contain another of
    // the same name. It must also have no attributes and no line break inside, because the dot
    // does not match one by default.
    const QRegularExpression rx(QStringLiteral("<%1>.*?</%1>").arg(pNazev));
    auto it = rx.globalMatch(pXml);
    for (int i = 0; it.hasNext(); ++i) {
        const QRegularExpressionMatch m = it.next();
        if (i == pKolikaty)
            return pXml.replace(m.capturedStart(), m.capturedLength(),
                                QStringLiteral("<%1>%2</%1>").arg(pNazev, pObsah));
    }
    // Reached when the text has fewer such elements than asked for. The test is marked as failed,
    // but it runs on with the text unchanged.
    ADD_FAILURE() << pNazev.toStdString() << " " << pKolikaty;
    return pXml;
}

}  // namespace

// Table 5 of each group and table 7 filled from the rows the form's load left out of its
// document and walked in the file are cell for cell the tables filled from the whole
// document of the same file, in the editions of both partner layouts (2016, 2021) and in
// 2015: values of blanks, CDATA, an entity and a comment, a foreign partner and none, a row
// in capitals and a prefixed one (both kept in the head's document, read all the same), a
// table of no rows, the rows of one group never taken for another's; a partner's postcode
// that is no number fails the fill alike.
TEST_F(Bat, TheRowsWalkedInTheFileFillTables5And7AsTheWholeDocument) {
    // Makes a row of table 5 whose element name, namespace declaration and post code can be
    // varied. The declaration goes into the opening tag alone. The code is repeated in the firm's
    // name, so CDATA or an entity in it is tried in the partner cell as well.
    const auto z5 = [](const char* pKod, const char* pMnozstvi, const char* pNazev = "zaznam",
                       const char* pDeklarace = "", const char* pPsc = "11000") {
        return QStringLiteral("<%1%2><zpusobNakladaniKod>%3</zpusobNakladaniKod><predaneMnozstvi>%4</predaneMnozstvi>"
                              "<partner><subjekt><ic>12345678</ic><icp><icp>1001</icp></icp><nazev>Firma %3</nazev>"
                              "<ulice>Dlouhá</ulice><cisloPopisne>1</cisloPopisne><psc>%5</psc><obecNazev>Praha"
                              "</obecNazev><iczuj>554782</iczuj></subjekt></partner></%1>")
            .arg(QLatin1String(pNazev), QLatin1String(pDeklarace), QString::fromUtf8(pKod),
                 QString::fromUtf8(pMnozstvi), QLatin1String(pPsc));
    };
    const QString cizi = QStringLiteral(
        "<zaznam><zpusobNakladaniKod>R4</zpusobNakladaniKod><predaneMnozstvi>2</predaneMnozstvi><partner>"
        "<zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt></partner>"
        "</zaznam><zaznam><zpusobNakladaniKod>D10</zpusobNakladaniKod></zaznam>");
    const auto z7 = [](const char* pCislo, const char* pVyrobce, const char* pNazev = "zaznam") {
        return QStringLiteral("<%1><cislo>%2</cislo><vyrobce>%3</vyrobce><ico>1234</ico></%1>")
            .arg(QLatin1String(pNazev), QLatin1String(pCislo), QString::fromUtf8(pVyrobce));
    };
    // One content of the three lists with the row counts it must give. With chyba set the counts
    // stay at 0, as the tables are not compared then.
    struct Pripad {
        const char* popis;
        QString skupina1, skupina3, sekce7;  // the contents of table 5 of groups 1 and 3 and of table 7
        int radku1, radku3, radku7;           // rows of those tables
        bool chyba = false;                   // the fill fails
    };
    // In the first case group 1 has two rows from z5 and two from cizi, thus 4. In the second the
    // rows ZAZNAM and q:zaznam count like ordinary ones, thus 3.
    const Pripad pripady[] = {
        {"blanks, CDATA, an entity and a comment; a foreign partner and none",
         z5("R3", " ") + z5("<![CDATA[R5]]>", "1<!-- x -->2.5") + cizi, z5("Dvůr &amp; syn", "7"),
         z7("1", " ") + z7("2", "<![CDATA[Články]]>") + z7("3", "A &amp; B"), 4, 1, 3},
        {"a row in capitals and a prefixed one first",
         z5("R1", "1", "ZAZNAM") + z5("R2", "2", "q:zaznam", " xmlns:q=\"urn:q\"") + z5("R3", "3"),
         z5("R9", "9"), z7("1", "Velký", "ZAZNAM") + z7("2", "Malý"), 3, 1, 2},
        {"tables of no rows", QString(), QString(), QString(), 0, 0, 0},
        {"a partner's postcode that is no number",
         z5("R1", "1") + z5("R2", "2", "zaznam", "", "110 00"), z5("R9", "9"), z7("1", "V"), 0, 0, 0, true},
    };
    for (int rok : {2015, 2016, 2021}) {
        for (const Pripad& c : pripady) {
            SCOPED_TRACE(std::to_string(rok) + ": " + c.popis);
            const bool r2015 = rok == 2015;
            QString xml = r2015 ? bat2015Xml() : batXml(rok);
            // Group 2 is written in the file too, so occurrence 0 of sekce5 belongs to group 1 and
            // occurrence 2 to group 3. Occurrence 1 keeps its three rows, which must not turn up
            // in a table.
            xml = sObsahem(xml, QStringLiteral("sekce5"), 0, c.skupina1);
            xml = sObsahem(xml, QStringLiteral("sekce5"), 2, c.skupina3);
            xml = sObsahem(xml, QStringLiteral("sekce7"), 0, c.sekce7);
            const QString soubor = dir.filePath(QStringLiteral("radky%1.xml").arg(rok));
            zapisText(soubor, xml);
            // The form as the reader makes it: its head bound, its rows walked.
            TModul m(rok);
            // The outcome is kept as text instead of leaving the test, so the second fill runs as
            // well and both can be held against c.chyba.
            const QString chybaFormulare = odmitnuti([&] {
                if (r2015)
                    form = vyplnFormular2015<THlaseniOdpadyBAT2015>(soubor, m.rep, [&](THlaseniOdpadyBAT2015& h) {
                        h.SetSety(m.t5[0], m.t5[1], m.t5[2], m.t7);
                    });
                else
                    vyplnFormular(vytvor(rok, soubor, m), soubor, m.rep);
            });
            // The same tables from the whole document of the file.
            const QDomDocument cely = DA_LoadXmlDocument(soubor);
            const TXmlElement koren(cely.documentElement());
            // A module of its own keeps the tables of the second fill apart from those of the
            // form.
            TModul mc(rok);
            const QString chybaCeleho = odmitnuti([&] {
                // The 2 and 3 equal the number of the first page of group 1 in the two layouts.
                // Table 7 is not part of this call and is filled by the next one.
                DS_VyplnSkupinyBAT(mc.rep, koren, TVazbaHlavy(), mc.t5, mc.t7, rok, r2015 ? 2 : 3,
                                   DS_EdiceBAT(rok));
                DS_VyplnTabulku7BAT(koren.Child(QStringLiteral("sekce7")), mc.t7);
            });
            if (!obeVyplnena(chybaFormulare, chybaCeleho, c.chyba)) continue;
            // The form's document holds no row of the lists: the tables came from the walk.
            for (const char* cesta : {"skupina1/sekce5", "skupina3/sekce5", "sekce7"}) {
                TXmlElement e = form->XmlObjekt();
                for (const QString& n : QString::fromLatin1(cesta).split(QLatin1Char('/'))) e = e.FindChild(n);
                // The comparison is by the exact node name, so the rows ZAZNAM and q:zaznam, which
                // stay in the document, pass it.
                for (const TXmlElement& r : e.ChildElements()) EXPECT_NE(r.dom().nodeName().toStdString(), "zaznam");
            }
            // The expected counts matter beside the comparison of cells: two tables that were both
            // wrongly empty would be equal. The 0 is for the unselected group 2.
            ocekavejStejneTabulky({m.t5[0], m.t5[1], m.t5[2], m.t7}, {mc.t5[0], mc.t5[1], mc.t5[2], mc.t7},
                                  {c.radku1, 0, c.radku3, c.radku7});
        }
    }
}
