// The electrical-equipment take-back print form: section 1 and table 1 by group with
// the check boxes, tables 2 and 3 as group blocks with their waste rows and page counts,
// the partner texts by kind, table 4 and the annexes; the template contract of every
// variant and each edition read back from the PDF of the reader.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "DAerror.h"
#include "OdberSablonaTest.h"
#include "OdberTestUtil.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseniOdpadyEL2015.h"
#include "uHlaseni_F_ODPRZ_EL_2016_1.h"
#include "uHlaseni_F_ODPRZ_EL_2017_1.h"
#include "uHlaseni_F_ODPRZ_EL_2018_1.h"
#include "uHlaseni_F_ODPRZ_EL_2019_1.h"
#include "uHlaseni_F_ODPRZ_EL_2020_1.h"
#include "uHlaseni_F_ODPRZ_EL_2021_1.h"
#include "uOdberInstall.h"

using namespace odbertest;

namespace {

// The order matters as much as the content: SectionOneTableOneAndTheGroupBoxes compares row i of
// table 4 with element i of this list. Up to 2018, and so also for 2015, there are twelve groups;
// from 2019 there are seven, without 5a and 7 to 10.
QStringList skupiny(int pRok) {
    return pRok <= 2018 ? QStringList{"1", "2", "3", "4a", "4b", "5", "5a", "6", "7", "8", "9", "10"}
                        : QStringList{"1", "2", "3", "4a", "4b", "5", "6"};
}

// An element name of table 2 as the edition writes it.
QString nm(int pRok, const QString& pName) {
    // These names begin with a capital letter in files up to 2018 and with a small one later, so
    // nm(2016, "jinyZpusob") gives "JinyZpusob" and nm(2019, "jinyZpusob") leaves it alone. A name
    // outside the list passes through unchanged for every year.
    static const QStringList velka{"naSbernychDvorech", "uPoslednichProdejcu", "jinyZpusob", "uKonecnychUzivatelu",
                                   "opetovnePouziti", "zpusobNakladaniSElektroodpadyCelkem", "materialoveVyuziti",
                                   "odstraneni"};
    if (pRok <= 2018 && velka.contains(pName)) return pName.left(1).toUpper() + pName.mid(1);
    return pName;
}

// A quantity as the edition prints it: 2016 has three decimals where the others have four.
QString q(int pRok, const char* pText) {
    // Expected texts are written once with four decimals and shortened here for 2016. A comma in
    // the fifth place from the end marks such a number: "1,5000" becomes "1,500" and "1 234,5000"
    // becomes "1 234,500". Text without four decimals is returned as it is, and the size test
    // keeps the index from going below zero.
    QString s = QString::fromUtf8(pText);
    if (pRok <= 2016 && s.size() > 5 && s[s.size() - 5] == QLatin1Char(',')) s.chop(1);
    return s;
}

// An empty argument still writes its element, only without text. That is a different input from
// leaving the whole quantity out, and the tests rely on both: compare "vyvoz" in table 1 with the
// collection total that tabulka2 does not write.
QString castka(const QString& pName, const char* pTuny, const char* pKusy) {
    return QStringLiteral("<%1><tuny>%2</tuny><kusy>%3</kusy></%1>")
        .arg(pName, QLatin1String(pTuny), QLatin1String(pKusy));
}

// One handling row, which becomes one row of table 3. The default purpose has five characters on
// purpose of the check in GroupBlocksWithTheirWasteRows, which expects only "R4ab" in the cell.
// The partner is named by index alone, so an index that no partnerSeq carries gives a row with an
// empty partner text.
QString bilance(int pPartner, const char* pUcel = "R4abc") {
    return QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>1.5</celkoveMnozstviOdpadu><kodZpusobuNakladani><kod>R4"
                          "</kod></kodZpusobuNakladani><partnerIndex>%1</partnerIndex><ucelVyuziti>%2</ucelVyuziti>"
                          "</bilanceSeq>")
        .arg(pPartner)
        .arg(QLatin1String(pUcel));
}

// The handling rows are nested inside the waste, so one waste gives as many table-3 rows as there
// are bilanceSeq elements in pBilance. An empty pBilance makes a waste with no rows, which is an
// edge case of its own in the tests below.
QString odpad(const QString& pBilance) {
    return QStringLiteral("<odpadList3Seq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazené elektrické "
                          "zařízení</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N_O"
                          "</kategorieOdpaduVyberVycet>%1</odpadList3Seq>")
        .arg(pBilance);
}

// Table 2 is deliberately incomplete. The collection total is not written at all, so that the
// default for an absent value can be checked, and the pieces of "materialoveVyuziti" are present
// but empty.
QString tabulka2(int pRok, const QString& pSkupina) {
    const QString odber = QStringLiteral("<mnozstviZpetneOdebranychElektrozarizeni>") +
                          castka("celkem", "10.5", "100") + castka(nm(pRok, "naSbernychDvorech"), "4", "40") +
                          castka(nm(pRok, "jinyZpusob"), "1", "1") + "</mnozstviZpetneOdebranychElektrozarizeni>";
    // The export element has another name, not just another first letter, from 2019 on, so nm
    // cannot produce it. The cell it fills is renamed as well: NAKLADANI_VYVOZEU_T up to 2018 and
    // NAKLADANI_VYVOZEU_MAT_T afterwards.
    const QString nakl = QStringLiteral("<zpusobNakladaniSElektroodpady>") +
                         castka(nm(pRok, "zpusobNakladaniSElektroodpadyCelkem"), "9", "90") +
                         castka(nm(pRok, "materialoveVyuziti"), "8", "") +
                         castka(pRok <= 2018 ? "VyvozDoZemiEvropskeUnie" : "vyvozDoEuMaterialoveVyuziti", "2.25", "3") +
                         "</zpusobNakladaniSElektroodpady>";
    return QStringLiteral("<tabulka2><skupinaElektrozarizeniVyberVycet>%1</skupinaElektrozarizeniVyberVycet>")
               .arg(pSkupina) +
           castka("mnozstviElektrozarizeniProSkupinu", "1234.5", "1500") + odber + nakl +
           "<poznamka>Pozn. skupiny</poznamka></tabulka2>";
}

// One partner for each wording of the PARTNER cell: a company with an establishment number and
// both house numbers, a municipality, a foreign subject, a citizen of a municipality, and a
// company lacking the optional items. Tests address them by position from 0, so partnerSeq[4] is
// the one with index 5. Keep the order, and leave index 9 free, because elXml uses it for a row
// without a partner.
const QString kPartneri = QStringLiteral(
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>12345678</ic><icp/><icz><icz>CZA1</icz></icz>"
    "<nazev>Recyklace s.r.o.</nazev><ulice>Dlouhá</ulice><cisloPopisne>1</cisloPopisne><cisloOrientacni>2"
    "</cisloOrientacni><iczuj>554782</iczuj><obecNazev>Praha</obecNazev><psc>11000</psc></subjekt></partner>"
    "</partnerSeq>"
    "<partnerSeq><partnerIndex>2</partnerIndex><partner><obec><ic>00012345</ic><icp><icp>1001</icp></icp>"
    "<nazev>Obec Lhota</nazev><ulice>Náves</ulice><cisloPopisne>5</cisloPopisne><iczuj>500011</iczuj>"
    "<obecNazev>Lhota</obecNazev><psc>50001</psc></obec></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>3</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod>"
    "<statNazev>Německo</statNazev></zahranicniSubjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>4</partnerIndex><partner><obcanObce><iczuj>500011</iczuj><obecNazev>Lhota"
    "</obecNazev></obcanObce></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>5</partnerIndex><partner><subjekt><ic>87654321</ic><nazev>Bez provozovny</nazev>"
    "<ulice>Krátká</ulice><iczuj>1</iczuj><obecNazev>Brno</obecNazev><psc>60200</psc></subjekt></partner>"
    "</partnerSeq>");

// A full report: groups 1 and 4a selected; a first block (group 1) with an empty
// table 3, a second (group 4a) with two wastes of two and three handling rows.
QString elXml(int pRok, const QString& pVersion = QString()) {
    // The strings are assembled section by section: s2 holds table 1, s4 holds table 4 and s5 the
    // annexes. Sections 2 and 4 repeat the same values for every group of the year, so a test can
    // check any group against the same numbers.
    QString s2, s4;
    for (const QString& k : skupiny(pRok)) {
        // Section 2 calls the pieces "ks" where table 2 calls them "kusy". Replacing "kusy>"
        // catches the opening and the closing tag together, since both end in that text. Only
        // groups 1 and 4a are flagged as selected, but every group carries quantities.
        s2 += QStringLiteral("<skupina%1><jeSkupinaVybrana>%2</jeSkupinaVybrana>%3%4%5%6</skupina%1>")
                  .arg(k, k == "1" || k == "4a" ? "true" : "false", castka("vlastniVyroba", "1.5", "10"),
                       castka("dovoz", "2", "20"), castka("vyvoz", "", ""), castka("uvedenoNaTrhVCr", "3.5", "30"))
                  .replace("<tuny>", "<tuny>")
                  .replace("kusy>", "ks>");
        s4 += QStringLiteral("<skupina%1><celkoveMnozstviZpracovanychElektroodpadu>100.5"
                             "</celkoveMnozstviZpracovanychElektroodpadu><vyuzitiProcenta>85</vyuzitiProcenta>"
                             "<vyuzitiTuny>85.4</vyuzitiTuny></skupina%1>")
                  .arg(k);
    }
    // Group 5a does not belong to the 2021 layout. It is added as selected to show that a group
    // the edition does not know is passed over: the test expects no variable Tab1Sk5aDovozT for
    // it.
    if (pRok == 2021) s2 += QStringLiteral("<skupina5a><jeSkupinaVybrana>true</jeSkupinaVybrana></skupina5a>");
    QString s5;
    // The position in this list decides the number in the file name, from soubor1.pdf to
    // soubor8.pdf, and the tests expect that number again in the variable Tab8_Priloha1_soubor to
    // Tab8_Priloha8_soubor. Reordering the names would break that pairing.
    const char* const prilohy[] = {"prilohaCestneProhlaseni", "prilohaSPopisemZmen", "prilohaSUvedenimHospodareni",
                                   "prilohaDokladOZarukach", "prilohaSPopisemZpusobu", "prilohaSeznamVyrobcu",
                                   "prilohaSeznamProvozovatelu", "prilohaJinePrilohy"};
    int n = 1;
    for (const char* p : prilohy)
        s5 += QStringLiteral("<%1><formFileKey>k</formFileKey><fileName>soubor%2.pdf</fileName></%1>")
                  .arg(QLatin1String(p))
                  .arg(n++);
    // The shared section 1 is adapted by replacing exact text, so a change of wording in sekce1Xml
    // would make a replacement do nothing without any error. The order counts too: the CZ-NACE
    // code is attached to the "orp" element that the first replacement has just written. Years up
    // to 2016 also get the code and the responsible person.
    const QString s1 = sekce1Xml(QString::number(pRok))
                           .replace("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>",
                                    "<ohlasovatelOstatni><orp>1234</orp></ohlasovatelOstatni>")
                           .replace("<evidencniCisloPovinneOsoby>OS-123</evidencniCisloPovinneOsoby>",
                                    "<evidencniCisloVyrobce>EV-12345678X</evidencniCisloVyrobce>")
                           .replace("<orp>1234</orp>", pRok <= 2016 ? "<orp>1234</orp><cznace>38.21</cznace>"
                                                                    : "<orp>1234</orp>")
                           .replace("</sekce1>", pRok <= 2016 ? "<zaSpravnost><jmeno>Jan</jmeno><prijmeni>Dvořák"
                                                                "</prijmeni></zaSpravnost></sekce1>"
                                                              : "</sekce1>");
    // The empty tabulka3 of the first block gives one blank row; the second block gives 2 + 3
    // rows, so table 3 has six rows in all. Row 0 belongs to group 1 and rows 1 to 5 to group 4a,
    // naming partners 1, 2, 3, 4 and 9 in that order. Cell checks throughout the tests count on
    // this layout.
    const QString sekce3 =
        QStringLiteral("<sekce3><tabulka2a3Seq>%1<tabulka3/></tabulka2a3Seq><tabulka2a3Seq>%2<tabulka3>%3%4</tabulka3>"
                       "</tabulka2a3Seq>%5</sekce3>")
            .arg(tabulka2(pRok, "SKUPINA_1"), tabulka2(pRok, "SKUPINA_4A"), odpad(bilance(1) + bilance(2)),
                 odpad(bilance(3) + bilance(4) + bilance(9)), kPartneri);
    // The version attribute can differ from the year that shapes the content. With pRok 2021 and
    // pVersion "2022" the file has the 2021 structure and announces itself as 2022, which the PDF
    // test uses.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_EL version=\"%1\" revision=\"1\">"
                          "<meta-info><a>1</a></meta-info>%2<sekce2>%3</sekce2>%4<sekce4>%5</sekce4><sekce5>%6</sekce5>"
                          "</F_ODPRZ_EL>")
        .arg(pVersion.isEmpty() ? QString::number(pRok) : pVersion, s1, s2, sekce3, s4, s5);
}

// One report module with its form and three data sets, fetched by name. The raw pointers come from
// dm and are used only as long as it lives. Tests make a new TModul for every fill whose result
// must not be mixed with values left by an earlier one.
struct TModul {
    explicit TModul(int pRok) : dm(DS_VytvorDmReporty(pRok)) {
        rep = dm->Report(QStringLiteral("repODPRZ_EL"));
        t2 = dm->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab2"));
        t3 = dm->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab3"));
        t4 = dm->Dataset(QStringLiteral("frxSetODPRZ_EL_Tab4"));
    }
    // Gives access to the rows by number, without moving the data set's cursor. The result is null
    // when the data set is not backed by a MemTable.
    report::MemTable* m(TfrxDBDataset* l) const { return dynamic_cast<report::MemTable*>(l->DataSet()); }
    // The object must exist, since the result of findObject is used without a test. For a name
    // that an edition may lack, such as chkBox5a, call findObject and compare with null instead.
    bool visible(const QString& n) const { return rep->findObject(n)->Visible; }
    // A text variable is stored as a quoted expression, which is why the expected values carry
    // single quotes: "'1234'" for a text and "''" for an empty one.
    QString var(const char* n) const { return rep->variableValue(QString::fromLatin1(n)); }
    std::unique_ptr<TdmReporty> dm;
    report::Report* rep = nullptr;
    TfrxDBDataset *t2 = nullptr, *t3 = nullptr, *t4 = nullptr;
};

// The forms of the editions.
const QList<TFormularRoku> kFormulare = {
    {2016, &vytvorFormular<THlaseni_F_ODPRZ_EL_2016, 3>}, {2017, &vytvorFormular<THlaseni_F_ODPRZ_EL_2017, 3>},
    {2018, &vytvorFormular<THlaseni_F_ODPRZ_EL_2018, 3>}, {2019, &vytvorFormular<THlaseni_F_ODPRZ_EL_2019, 3>},
    {2020, &vytvorFormular<THlaseni_F_ODPRZ_EL_2020, 3>}, {2021, &vytvorFormular<THlaseni_F_ODPRZ_EL_2021, 3>}};

// The table-3 rows that the link presents at each table-2 row: "TAB3_ID/TAB2_ID".
QList<QStringList> blocks(const TModul& m) {
    // Moving t2 changes which rows t3 offers, so t3 has to be rewound after each step of t2. Every
    // inner list starts with the group code and continues with its rows. For the standard file the
    // second block reads {"4a", "2/1", "3/1", "4/1", "5/1", "6/1"}: TAB3_ID runs on across the
    // groups from 1, and TAB2_ID counts them from 0.
    QList<QStringList> out;
    for (m.t2->first(); !m.t2->eof(); m.t2->next()) {
        QStringList b{m.t2->value("SKUPINA").toString()};
        for (m.t3->first(); !m.t3->eof(); m.t3->next())
            b << m.t3->value("TAB3_ID").toString() + "/" + m.t3->value("TAB2_ID").toString();
        out << b;
    }
    return out;
}

class El : public TOdberTest {
  protected:
    // Writes the fixture to a file, makes the form of the year over the module's three sets and
    // fills the report. The filled form stays in the fixture's "form", which
    // FillingTwiceGivesTheSameForm uses for its second run. The year must be in kFormulare; 2015
    // is not and has fill2015 instead. The file name depends on the year alone, so a second fill
    // of the same year writes the same file.
    void fill(int pRok, const TXmlFixture& x, TModul& m) {
        const QString f = x.write(dir, QStringLiteral("el%1.xml").arg(pRok));
        vyplnFormular(formularRoku(kFormulare, pRok)(f, {m.t2, m.t3, m.t4}), f, m.rep);
    }
};

// The template of the edition: the groups' boxes on page 1, ten boxes of the IČO after 2016.
TOdberSablona sablona(int pRok) {
    // The document is the smallest one the form accepts. Every group needs a readable flag and
    // section 1 needs an ORP, because both are read strictly and a missing or unreadable one
    // raises EConvertError, as RegistrationNumberOfTheOperator shows.
    QString skupinyNevybrane;
    QStringList boxy;
    for (const QString& k : skupiny(pRok)) {
        skupinyNevybrane += "<skupina" + k + "><jeSkupinaVybrana>false</jeSkupinaVybrana></skupina" + k + ">";
        boxy << "chkBox" + k;
    }
    return {"El", pRok, "repODPRZ_EL", {"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"},
            formularRoku(kFormulare, pRok),
            QStringLiteral("<F_ODPRZ_EL version=\"%1\"><sekce1><rok>%1</rok><ohlasovatelOstatni><orp>1</orp>"
                           "</ohlasovatelOstatni></sekce1><sekce2>%2</sekce2></F_ODPRZ_EL>")
                .arg(pRok)
                .arg(skupinyNevybrane),
            {"Data", "Page1", "Page2", "Page3", "Page4"}, boxy, pRok > 2016 ? 10 : 8, {}, nullptr, 0};
}

// The tests that run once for each edition of kFormulare.
class ElEdice : public El, public ::testing::WithParamInterface<int> {};

}  // namespace

// Covers what is written as report variables and object visibility, plus table 4, which has one
// row for each group of the year.
TEST_P(ElEdice, SectionOneTableOneAndTheGroupBoxes) {
    const int rok = GetParam();
    TModul m(rok);
    fill(rok, TXmlFixture(elXml(rok)), m);
    EXPECT_EQ(m.var("p1_TypVyrobce"), "'Evidenční číslo výrobce - Seznam:'");
    EXPECT_EQ(m.var("p1_VyrobceEvidCislo"), "'EV-12345678X'");
    EXPECT_EQ(m.var("p1_VyrobceOrp"), "'1234'");
    for (const QString& k : skupiny(rok)) {
        // Only the groups flagged in the file may show their box. The box starts hidden in the
        // template, so a box that is visible here was switched on by the fill.
        EXPECT_EQ(m.visible("chkBox" + k), k == "1" || k == "4a") << k.toStdString();
        // The group's label as the form prints it: "1.", "4a.", "5a.".
        auto* label = dynamic_cast<report::MemoView*>(m.rep->findObject("memTab1Sk" + k));
        ASSERT_NE(label, nullptr) << k.toStdString();
        EXPECT_EQ(label->Text, k + ".");
        // Unselected groups have their variables written all the same.
        EXPECT_EQ(m.rep->variableValue("Tab1Sk" + k + "VlastniVyrobaT"), "'" + q(rok, "1,5000") + "'");
        EXPECT_EQ(m.rep->variableValue("Tab1Sk" + k + "DovozKs"), "'20'");
        EXPECT_EQ(m.rep->variableValue("Tab1Sk" + k + "VyvozT"), "''");
    }
    // The template follows the group list: group 5a has a box up to 2018 and none from 2019.
    EXPECT_EQ(m.rep->findObject("chkBox5a") != nullptr, rok <= 2018);
    if (rok == 2021) {
        EXPECT_FALSE(m.rep->hasVariable("Tab1Sk5aDovozT"));
    }
    auto* t4 = m.m(m.t4);
    // The row count is asserted first because the loop uses the row number as an index into the
    // group list.
    ASSERT_EQ(t4->rowCount(), skupiny(rok).size());
    for (int i = 0; i < t4->rowCount(); ++i) EXPECT_EQ(t4->cell(i, "SKUPINA").toString(), skupiny(rok)[i]);
    EXPECT_EQ(t4->cell(0, "ODBER").toString(), q(rok, "100,5000"));
    // Only 2016 prints who answers for the report and the CZ-NACE code.
    EXPECT_EQ(m.rep->hasVariable("p1_ZaSpravnost"), rok <= 2016);
    if (rok <= 2016) {
        EXPECT_EQ(m.var("p1_ZaSpravnost"), "'Jan Dvořák'");
        EXPECT_EQ(m.var("p1_VyrobceCzNace"), "'38.21'");
    }
    EXPECT_EQ(m.var("tab4_totalpages"), "'1'");
    EXPECT_EQ(m.var("Tab8_Priloha1_soubor"), "'soubor1.pdf'");
    EXPECT_EQ(m.var("Tab8_Priloha8_soubor"), "'soubor8.pdf'");
}

// The form looks for the manufacturer's number first and falls back to the operator's. The fixture
// x loses one number after the other, so the second fill has neither: the operator's heading stays
// and the number is empty.
TEST_F(El, RegistrationNumberOfTheOperator) {
    const QString ec = QStringLiteral("sekce1/provozovna/evidencniCislo/");
    TModul m(2020);
    TXmlFixture x(elXml(2020));
    x.remove(ec + "evidencniCisloVyrobce");
    fill(2020, x, m);
    EXPECT_EQ(m.var("p1_TypVyrobce"), "'Evidenční číslo provozovatele kolektivního systému - Seznam:'");
    EXPECT_EQ(m.var("p1_VyrobceEvidCislo"), "'KS-456'");
    TModul m2(2020);
    x.remove(ec + "evidencniCisloProvozovatele");
    fill(2020, x, m2);
    EXPECT_EQ(m2.var("p1_TypVyrobce"), "'Evidenční číslo provozovatele kolektivního systému - Seznam:'");
    EXPECT_EQ(m2.var("p1_VyrobceEvidCislo"), "''");
    // The group flag and the ORP are read strictly.
    TModul m3(2020);
    TXmlFixture y(elXml(2020));
    // The flag accepts no free wording: "ano" is not taken as true or as false but stops the fill
    // with a conversion error. A change that read unknown text as "not selected" would silently
    // drop a group from the form.
    y.set(QStringLiteral("sekce2/skupina2/jeSkupinaVybrana"), QStringLiteral("ano"));
    EXPECT_THROW(fill(2020, y, m3), DAerror::EConvertError);
    TModul m4(2020);
    TXmlFixture z(elXml(2020));
    z.remove(QStringLiteral("sekce1/ohlasovatelOstatni/orp"));
    EXPECT_THROW(fill(2020, z, m4), DAerror::EConvertError);
}

// Checks the two linked tables cell by cell for each edition. Row 0 of table 3 is the blank row of
// group 1; rows 1 to 5 are the handling rows of group 4a.
TEST_P(ElEdice, GroupBlocksWithTheirWasteRows) {
    const int rok = GetParam();
    TModul m(rok);
    fill(rok, TXmlFixture(elXml(rok)), m);
    auto* t2 = m.m(m.t2);
    auto* t3 = m.m(m.t3);
    ASSERT_TRUE(t2 && t3);
    // A group with an empty table 3 still gets one row, "1/0", so that its block has something to
    // print. Losing it would shift the numbers of all later rows.
    EXPECT_EQ(blocks(m), (QList<QStringList>{{"1", "1/0"}, {"4a", "2/1", "3/1", "4/1", "5/1", "6/1"}}));
    // One row and five rows both fit on one page. The limit itself is tested in
    // PageCountsGroupCodesAndPartnerEdges.
    EXPECT_EQ(t2->cell(0, "POCET_STRANEK_TAB3").toInt(), 1);
    EXPECT_EQ(t2->cell(1, "POCET_STRANEK_TAB3").toInt(), 1);
    // Not every quantity is formatted. The obligation quantity gets a thousands gap and decimals,
    // 1234.5 becoming "1 234,5000", whereas the collection-yard and material-recovery tonnages
    // below are printed as the file has them, "4" and "8".
    EXPECT_EQ(t2->cell(0, "MNOZSTVI_POVINNOST_T").toString(), q(rok, "1 234,5000"));
    EXPECT_EQ(t2->cell(0, "MNOZSTVI_POVINNOST_KS").toString(), "1 500");
    EXPECT_EQ(t2->cell(0, "ODBER_DVORY_T").toString(), "4");
    EXPECT_EQ(t2->cell(0, "NAKLADANI_MVYUZITI_T").toString(), "8");
    // An absent tonnage is a formatted zero; absent pieces are empty.
    EXPECT_EQ(t2->cell(0, "SBER_CELKEM_T").toString(), q(rok, "0,0000"));
    EXPECT_EQ(t2->cell(0, "SBER_CELKEM_KS").toString(), "");
    EXPECT_EQ(t2->cell(0, rok <= 2018 ? "NAKLADANI_VYVOZEU_T" : "NAKLADANI_VYVOZEU_MAT_T").toString(),
              q(rok, "2,2500"));
    // From 2019 the exports are split more finely, so these fields exist only in the later table
    // layout. Checking the field names catches a layout built for the wrong edition even when the
    // values happen to agree.
    EXPECT_EQ(t2->fieldNames().contains("NAKLADANI_VYVOZNEEU_OPET_T"), rok > 2018);
    EXPECT_EQ(t2->cell(0, "POZNAMKA").toString(), "Pozn. skupiny");
    // The blank row of a group without wastes holds null in the catalogue number, not an empty
    // text.
    EXPECT_TRUE(t3->cell(0, "ODP_KATALOG").isNull());
    // The file's code N_O is turned into the printed form "N/O".
    EXPECT_EQ(t3->cell(1, "ODP_KATEGORIE").toString(), "N/O");
    EXPECT_EQ(t3->cell(1, "ODP_NAZEV").toString(), "Vyřazené elektrické zařízení");
    EXPECT_EQ(t3->cell(1, "MNOZSTVI").toString(), q(rok, "1,5000"));
    EXPECT_EQ(t3->cell(1, "ZPUSOBNAKL").toString(), "R4");
    EXPECT_EQ(t3->fieldNames().contains("UCEL_VYUZITI"), rok > 2018);
    if (rok > 2018) {
        // The file says "R4abc"; only the first four characters reach the cell.
        EXPECT_EQ(t3->cell(1, "UCEL_VYUZITI").toString(), "R4ab");
    }
    // The partners by kind; 2016 has the older line with the establishment's own
    // number, no house number and the empty places kept.
    if (rok <= 2016) {
        EXPECT_EQ(t3->cell(1, "PARTNER").toString(), "(Firma) 12345678, Recyklace s.r.o., , Dlouhá, 11000, Praha, 554782");
        EXPECT_EQ(t3->cell(2, "PARTNER").toString(), "(Obec) 00012345, , Obec Lhota, Náves, 50001, Lhota, 500011");
    } else {
        EXPECT_EQ(t3->cell(1, "PARTNER").toString(),
                  "(Firma) 12345678, Recyklace s.r.o., CZA1, Dlouhá, 1/2, 11000, Praha, 554782");
        EXPECT_EQ(t3->cell(2, "PARTNER").toString(),
                  "(Obec) 00012345, 1001, Obec Lhota, Náves, 5, 50001, Lhota, 500011");
    }
    EXPECT_EQ(t3->cell(3, "PARTNER").toString(), "(Zahraniční subjekt) DE Německo");
    EXPECT_EQ(t3->cell(4, "PARTNER").toString(), "(Občan obce) Lhota, 500011");
    // This row names partner 9, which is not in the list. An unknown index leaves the text empty
    // and does not fail the fill.
    EXPECT_EQ(t3->cell(5, "PARTNER").toString(), "");
}

TEST_F(El, PageCountsGroupCodesAndPartnerEdges) {
    // A group code is the second of exactly two parts, in lower case.
    for (const auto& [hodnota, kod] : {std::pair{"A_4B", "4b"}, {"SKUPINA_10", "10"}, {"SK4", "XXX"},
                                       {"A_4_B", "XXX"}, {"", "XXX"}})
        EXPECT_EQ(DS_KodSkupinyEL(QString::fromLatin1(hodnota)), QString::fromLatin1(kod)) << hodnota;
    // Puts all n handling rows into a single waste, which shows that the page count depends on
    // rows and not on wastes.
    const auto radky = [](int n) {
        QString b;
        for (int i = 0; i < n; ++i) b += bilance(5);
        return odpad(b);
    };
    TModul m(2021);
    TXmlFixture x(elXml(2021));
    // Sixteen rows still fit on one page and the seventeenth opens a second, so the two groups
    // stand on either side of the limit and must give 2 and 1.
    x.inner(QStringLiteral("sekce3/tabulka2a3Seq[0]/tabulka3"), radky(17));
    x.inner(QStringLiteral("sekce3/tabulka2a3Seq[1]/tabulka3"), radky(16));
    x.set(QStringLiteral("sekce3/tabulka2a3Seq[1]/tabulka2/skupinaElektrozarizeniVyberVycet"), QStringLiteral("SK4"));
    fill(2021, x, m);
    auto* t2 = m.m(m.t2);
    auto* t3 = m.m(m.t3);
    EXPECT_EQ(t2->cell(0, "POCET_STRANEK_TAB3").toInt(), 2);
    EXPECT_EQ(t2->cell(1, "POCET_STRANEK_TAB3").toInt(), 1);
    EXPECT_EQ(t2->cell(1, "SKUPINA").toString(), "XXX");
    // Rows 0 to 16 belong to the first group and 17 to 32 to the second, so row 20 shows that the
    // group's code, here the placeholder, is copied to its table-3 rows.
    EXPECT_EQ(t3->cell(20, "SKUPINA").toString(), "XXX");
    EXPECT_EQ(t3->rowCount(), 33);
    // A company without establishment number leaves no empty item.
    EXPECT_EQ(t3->cell(0, "PARTNER").toString(), "(Firma) 87654321, Bez provozovny, Krátká, 60200, Brno, 1");

    // Wastes without handling rows give no table-3 row at all.
    TModul m2(2019);
    TXmlFixture y(elXml(2019));
    // Different from an empty table 3: here a waste is present but has no handling row, and the
    // group then gets no blank row either. The block consists of its code alone.
    y.inner(QStringLiteral("sekce3/tabulka2a3Seq[0]/tabulka3"), odpad(QString()));
    fill(2019, y, m2);
    EXPECT_EQ(blocks(m2).first(), QStringList{"1"});
    // A handling row's partner index is read strictly.
    TModul m3(2019);
    TXmlFixture z(elXml(2019));
    // An unreadable index on a handling row is an error, while a readable one without a partner,
    // such as 9 above, is accepted and prints empty.
    z.set(QStringLiteral("sekce3/tabulka2a3Seq[1]/tabulka3/odpadList3Seq[0]/bilanceSeq[0]/partnerIndex"), "x");
    EXPECT_THROW(fill(2019, z, m3), DAerror::EConvertError);
}

// The second run uses the same form and the same report, so rows must be replaced and not added.
// If the tables were not cleared first, blocks would return each group twice and table 4 would
// have double the rows.
TEST_F(El, FillingTwiceGivesTheSameForm) {
    for (int rok : {2016, 2021}) {
        SCOPED_TRACE(rok);
        TModul m(rok);
        fill(rok, TXmlFixture(elXml(rok)), m);
        const QList<QStringList> prvni = blocks(m);
        const QString tab1 = m.var("Tab1Sk1DovozT");
        form->p_VyplnReport(m.rep);
        EXPECT_EQ(blocks(m), prvni);
        EXPECT_EQ(m.m(m.t4)->rowCount(), skupiny(rok).size());
        EXPECT_EQ(m.var("Tab1Sk1DovozT"), tab1);
        EXPECT_TRUE(m.visible("chkBox4a"));
        EXPECT_FALSE(m.visible("chkBox2"));
    }
}

TEST_F(El, OlderPartnerLineKeepsItsEmptyPlaces) {
    // Row 5 of table 3 is the handling row that names partner 5, a company with the
    // values I, N, U, P, Z, O, J and neither establishment nor orientation number.
    const QString radek = QStringLiteral("sekce3/tabulka2a3Seq[1]/tabulka3/odpadList3Seq[1]/bilanceSeq[2]/partnerIndex");
    // pNavic goes between the name and the street, which lets each case add just the element it
    // tests.
    const auto firma = [](const QString& pNavic) {
        return QStringLiteral("<subjekt><ic>11</ic><nazev>N</nazev>%1<ulice>U</ulice><cisloPopisne>7</cisloPopisne>"
                              "<psc>Z</psc><obecNazev>O</obecNazev><iczuj>9</iczuj></subjekt>")
            .arg(pNavic);
    };
    struct TPripad {
        int rok;
        QString navic, text;
    };
    // From 2017 a missing establishment is left out and the house numbers join as "7" or "7/R". In
    // 2016 the place after the name stays, empty or not, and the house number is not printed. The
    // last case has both an establishment number "P7" and an "icp" of 1, and the older line takes
    // "P7".
    const TPripad pripady[] = {
        {2017, QString(), QStringLiteral("(Firma) 11, N, U, 7, Z, O, 9")},
        {2017, QStringLiteral("<cisloOrientacni>R</cisloOrientacni>"), QStringLiteral("(Firma) 11, N, U, 7/R, Z, O, 9")},
        {2016, QString(), QStringLiteral("(Firma) 11, N, , U, Z, O, 9")},
        {2016, QStringLiteral("<cisloProvozu>P7</cisloProvozu><icp><icp>1</icp></icp>"),
         QStringLiteral("(Firma) 11, N, P7, U, Z, O, 9")},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.rok);
        TModul m(p.rok);
        TXmlFixture x(elXml(p.rok));
        x.set(radek, QStringLiteral("5"));
        x.inner(QStringLiteral("sekce3/partnerSeq[4]/partner"), firma(p.navic));
        fill(p.rok, x, m);
        EXPECT_EQ(m.m(m.t3)->cell(5, "PARTNER").toString(), p.text);
    }
    // The older line of a foreign subject without a name keeps its blank too.
    TModul m(2016);
    TXmlFixture x(elXml(2016));
    x.remove(QStringLiteral("sekce3/partnerSeq[2]/partner/zahranicniSubjekt/statNazev"));
    fill(2016, x, m);
    // The blank after the country code is part of the expected text; trimming the line would fail
    // this check.
    EXPECT_EQ(m.m(m.t3)->cell(3, "PARTNER").toString(), "(Zahraniční subjekt) DE ");
}

// Besides the contract of every template: the groups' boxes hidden with their variables,
// the boxes of page 1 by edition and the page of each group block.
TEST_P(ElEdice, TheGroupsAndBoxesOfEveryTemplate) {
    // Nothing is filled here: the checks look at the template as it is loaded, so a hidden box is
    // its initial state and not the result of a fill.
    const int rok = GetParam();
    TModul m(rok);
    ASSERT_EQ(m.rep->pageCount(), 5);
    for (const QString& k : skupiny(rok)) {
        report::Object* c = m.rep->findObject("chkBox" + k);
        ASSERT_NE(c, nullptr) << k.toStdString();
        EXPECT_FALSE(c->Visible);
        // Each group needs its own category of variables, named for example "Sk4a Tab 2". An empty
        // category means the template has lost the variables of that group.
        EXPECT_FALSE(m.rep->variablesOfCategory("Sk" + k + " Tab 2").isEmpty());
    }
    EXPECT_NE(m.rep->findObject("memEvid12"), nullptr);
    // The IČO has eight boxes in 2016 and ten later.
    EXPECT_NE(m.rep->findObject("memIco8"), nullptr);
    EXPECT_EQ(m.rep->findObject("memIco10") != nullptr, rok > 2016);
    EXPECT_EQ(m.rep->findObject("memZaSpravnost") != nullptr, rok <= 2016);
    EXPECT_NE(m.rep->findObject("memOrp4"), nullptr);
    auto* master = dynamic_cast<report::Band*>(m.rep->findObject(QStringLiteral("MasterData2")));
    ASSERT_NE(master, nullptr);
    // Starting a new page for each row of table 2 is what puts every group on a page of its own.
    // The PDF test depends on it when it looks for group 1 on pages[1] and group 4a on pages[2].
    EXPECT_TRUE(master->StartNewPage);
    EXPECT_EQ(master->DataSet, "frxSetOdpElTab2");
}

TEST_F(El, EveryEditionReadsBackFromThePdf) {
    // The last pair prints the 2021 content under version 2022 and must meet the same expectations
    // as 2021.
    for (const auto& [rok, verze] : {std::pair{2016, "2016"}, {2017, "2017"}, {2018, "2018"}, {2019, "2019"}, {2020, "2020"}, {2021, "2021"},
                                     {2021, "2022"}}) {
        SCOPED_TRACE(verze);
        const QStringList pages = tiskStran(TXmlFixture(elXml(rok, QString::fromLatin1(verze))), dir,
                                            QStringLiteral("el_%1.xml").arg(QLatin1String(verze)), 5);
        // Five pages come from page 1, one page for each of the two groups, table 4 and the
        // annexes. The count is asserted because the checks below index the list directly.
        ASSERT_EQ(pages.size(), 5);
        EXPECT_TRUE(pages[0].simplified().contains(
            "Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení a odděleného sběru elektroodpadů"));
        EXPECT_TRUE(pages[0].contains("Evidenční číslo výrobce - Seznam:"));
        // Each character sits in a box of its own, so the reader returns them with blanks between;
        // simplified() reduces the varying gaps to one blank before the comparison.
        EXPECT_TRUE(pages[0].simplified().contains("E V - 1 2 3 4 5 6 7 8 X")) << pages[0].toStdString();
        EXPECT_TRUE(pages[0].simplified().contains("1 2 3 4"));
        EXPECT_EQ(pages[0].contains("Za správnost:"), rok <= 2016);
        EXPECT_EQ(pages[0].contains("Jan Dvořák"), rok <= 2016);
        EXPECT_EQ(pages[0].contains("CZ-NACE:"), rok <= 2016);
        // One group block per page, each followed by its own table-3 rows.
        EXPECT_TRUE(pages[1].contains("Počet listů tabulky č. 3"));
        EXPECT_TRUE(pages[1].contains("Pořadové"));
        // Group 1 has an empty table 3, so its page must not show any partner. Finding the company
        // here would mean that the rows of group 4a were printed under the wrong block.
        EXPECT_FALSE(pages[1].contains("Recyklace s.r.o."));
        EXPECT_TRUE(pages[2].contains("Recyklace s.r.o."));
        EXPECT_TRUE(pages[2].contains("(Zahraniční subjekt) DE Německo"));
        EXPECT_LT(pages[2].indexOf("Tabulka č. 2"), pages[2].indexOf("Tabulka č. 3"));
        EXPECT_TRUE(pages[2].contains(q(rok, "1 234,5000")));
        EXPECT_TRUE(pages[3].contains("Tabulka č. 4"));
        EXPECT_TRUE(pages[3].contains(q(rok, "100,5000")));
        // A placeholder that was not replaced would appear in the printed text by its name, so
        // neither the page-count variable nor an opening "[Tab" may be left on any page.
        EXPECT_FALSE(pages.join("\n").contains("totalpages"));
        EXPECT_FALSE(pages.join("\n").contains("[Tab"));
        EXPECT_TRUE(pages[4].contains("soubor8.pdf"));
    }
}

// The headings of the tables as the form gives them, in every edition (2015 included).
TEST_F(El, TheTableHeadingsOfEveryEdition) {
    const char* const nadpisy[] = {"Tabulka č. 1 Výrobky uvedné na trh v ČR za vykazovaný rok",
                                   "Tabulka č. 2 Způsoby nakládání s elektrozařízeními a elektroodpady",
                                   "Tabulka č. 3 - Údaje o způsobech nakládání s elektroodpady",
                                   "Tabulka č. 4 Plnění povinností podle § 37m odst. 3 zákona",
                                   "Tabulka č. 5 Přehled samostatných příloh roční zprávy"};
    for (const auto& [rok, verze] : {std::pair{2015, "2015"}, {2016, "2016"}, {2017, "2017"}, {2018, "2018"},
                                     {2019, "2019"}, {2021, "2021"}}) {
        SCOPED_TRACE(verze);
        QTemporaryDir out;
        const QStringList pages = tiskBezHlaseni(
            TXmlFixture(elXml(rok, QString::fromLatin1(verze))).write(dir, QStringLiteral("elh_%1.xml").arg(verze)),
            out);
        // The pages are joined and their blanks reduced, so a heading is found wherever it stands
        // and even when it wraps over two lines.
        const QString text = pages.join(QLatin1Char('\n')).simplified();
        for (const char* n : nadpisy) EXPECT_TRUE(text.contains(QString::fromUtf8(n))) << n << "\n" << text.toStdString();
    }
}

class El2015 : public El {
  protected:
    // The 2015 form as the reader drives it: the data sets assigned after construction,
    // section 1 read on import.
    void fill2015(const TXmlFixture& x) {
        // Every call replaces the module, so the report and the sets are fetched again from the
        // new one. The sets are handed over through the callback because the 2015 form does not
        // take them in its constructor as the later forms do.
        dm = DS_VytvorDmReporty(2015);
        rep = dm->Report(QStringLiteral("repOdpEl"));
        t2 = dm->Dataset(QStringLiteral("frxSetOdpElTab2"));
        t3 = dm->Dataset(QStringLiteral("frxSetOdpElTab3"));
        t4 = dm->Dataset(QStringLiteral("frxSetOdpElTab4"));
        form = vyplnFormular2015<THlaseniOdpadyEL2015>(
            x.write(dir, QStringLiteral("el2015.xml")), rep, [this](THlaseniOdpadyEL2015& p) { p.SetSety(t2, t3, t4); });
    }
    report::MemTable* m(TfrxDBDataset* l) const { return dynamic_cast<report::MemTable*>(l->DataSet()); }
    std::unique_ptr<TdmReporty> dm;
    report::Report* rep = nullptr;
    TfrxDBDataset *t2 = nullptr, *t3 = nullptr, *t4 = nullptr;
};

// The 2015 form copies values instead of formatting them: 1234.5 stays "1234.5" where later
// editions print "1 234,5000", and the absent collection tonnage is empty rather than a formatted
// zero. The catcher for message boxes is created before the fill so that it sees any warning
// raised during it.
TEST_F(El2015, ValuesAsWrittenAndTheOlderSectionOne) {
    Boxes boxes;
    fill2015(TXmlFixture(elXml(2015)));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('|').toStdString();
    EXPECT_TRUE(rep->UnknownNamesEmpty);
    // Section 1 of the older design; the quantities print as written: no formatting, no
    // default for an absent value.
    const std::pair<const char*, const char*> promenne[] = {
        {"p1_TypVyrobce", "'Evidenční číslo výrobce - Seznam:'"}, {"p1_VyrobceEvidCislo", "'EV-12345678X'"},
        {"p1_VyrobceOrp", "'1234'"}, {"p1_VyrobceCzNace", "'38.21'"}, {"p1_ZaSpravnost", "'Jan Dvořák'"},
        {"p1_DatumVyhotoveni", "'05032021'"}, {"Tab1Sk1VlastniVyrobaT", "'1.5'"}, {"Tab1Sk10DovozKs", "'20'"},
        {"Tab1Sk1VyvozT", "''"}, {"tab4_totalpages", "'1'"}, {"Tab8_Priloha8_soubor", "'soubor8.pdf'"}};
    for (const auto& [promenna, hodnota] : promenne)
        EXPECT_EQ(rep->variableValue(QString::fromLatin1(promenna)), QString::fromUtf8(hodnota)) << promenna;
    EXPECT_TRUE(rep->findObject("chkBox4a")->Visible);
    EXPECT_FALSE(rep->findObject("chkBox2")->Visible);
    EXPECT_EQ(m(t2)->cell(0, "MNOZSTVI_POVINNOST_T").toString(), "1234.5");
    EXPECT_EQ(m(t2)->cell(0, "NAKLADANI_VYVOZEU_T").toString(), "2.25");
    EXPECT_EQ(m(t2)->cell(0, "SBER_CELKEM_T").toString(), "");
    EXPECT_EQ(m(t2)->cell(0, "SBER_CELKEM_KS").toString(), "");
    EXPECT_EQ(m(t3)->cell(1, "MNOZSTVI").toString(), "1.5");
    EXPECT_EQ(m(t3)->cell(1, "PARTNER").toString(), "(Firma) 12345678, Recyklace s.r.o., , Dlouhá, 11000, Praha, 554782");
    EXPECT_EQ(m(t4)->cell(0, "ODBER").toString(), "100.5");
    EXPECT_EQ(m(t4)->rowCount(), 12);
    EXPECT_TRUE(rep->variablesOfCategory(QStringLiteral("Page 1")).isEmpty());
}

// A missing registration number is tolerated step by step: without the manufacturer's number the
// operator's is used quietly, and without both the user gets one warning.
TEST_F(El2015, OperatorNumberAndAnUnreadSection) {
    const QString ec = QStringLiteral("sekce1/provozovna/evidencniCislo/");
    TXmlFixture x(elXml(2015));
    x.remove(ec + "evidencniCisloVyrobce");
    {
        // The inner scope ends this catcher before the next one is created, so the second fill is
        // judged only by its own warnings.
        Boxes boxes;
        fill2015(x);
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_EQ(rep->variableValue("p1_TypVyrobce"), "'Evidenční číslo provozovatele kolektivního systému - Seznam:'");
        EXPECT_EQ(rep->variableValue("p1_VyrobceEvidCislo"), "'KS-456'");
    }
    // No registration number at all: the warning, and the report prints on.
    x.remove(ec + "evidencniCisloProvozovatele");
    Boxes boxes;
    fill2015(x);
    EXPECT_EQ(boxes.shown, QStringList{"Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"});
    EXPECT_EQ(rep->variableValue("p1_VyrobceEvidCislo"), "''");
    // The warning concerns section 1 only; both groups of table 2 must still be filled.
    EXPECT_EQ(m(t2)->rowCount(), 2);
    // Without a table-4 component the page count is 0.
    dm = DS_VytvorDmReporty(2015);
    rep = dm->Report(QStringLiteral("repOdpEl"));
    const QString f = TXmlFixture(elXml(2015)).write(dir, QStringLiteral("el2015b.xml"));
    auto p = THlaseniBasic::Vytvor<THlaseniOdpadyEL2015>(f);
    p->SetSety(dm->Dataset(QStringLiteral("frxSetOdpElTab2")), dm->Dataset(QStringLiteral("frxSetOdpElTab3")), nullptr);
    p->p_ImportDat();
    p->p_VyplnReport(rep);
    EXPECT_EQ(rep->variableValue("tab4_totalpages"), "'0'");
    EXPECT_EQ(rep->variableValue("Tab1Sk1DovozT"), "'2'");
}

// The date boxes of 2015 hold characters 1 to 4, 7 and 8 of the date: the fifth box its seventh.
TEST_F(El2015, TheDateBoxesSkipTheCentury) {
    // The template alone is read, without any fill. CharIndex counts from 1: of "05032021" the
    // first four boxes show 0 5 0 3, and the fifth skips "20" and shows the 2 in seventh place.
    auto d = DS_VytvorDmReporty(2015);
    report::Report* r = d->Report(QStringLiteral("repOdpEl"));
    auto* datum = dynamic_cast<report::MemoView*>(r->findObject(QStringLiteral("memDatum5")));
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->CharIndex, 7);
}

// Tables 2 and 3 filled from the partners and groups the form's load left out of its
// document and walked in the file (the partners once, then the groups one at a time) are
// cell for cell the tables filled from the whole document of the same file, in every layout
// of the fill (2015, 2016, 2021): partners after or before the groups, a repeated index (the
// first counts), an index that is no number (the partners after it print empty), values of
// blanks and CDATA, a group named in capitals and a prefixed partner (both kept in the head's
// document, read all the same), no groups; a line whose partner index is no number fails the
// fill alike. The wastes of a group are walked one at a time before the rest of it: a group
// with no wastes, its table 2 after its wastes (their lines take its code all the same), a
// waste without lines, wastes named otherwise (kept in the group, read after the walked
// ones), a group of more wastes than the walk hands over at once, followed by another.
TEST_F(El, TheGroupsAndPartnersWalkedInTheFileFillTheTablesAsTheWholeDocument) {
    // Writes a group with table 2 before its wastes. The element name can be changed to make a
    // group that the walk does not recognise.
    const auto s = [](int pRok, const char* pSkupina, const QString& pTabulka3,
                      const char* pNazev = "tabulka2a3Seq") {
        return QStringLiteral("<%1>%2<tabulka3>%3</tabulka3></%1>")
            .arg(QLatin1String(pNazev), tabulka2(pRok, QString::fromLatin1(pSkupina)), pTabulka3);
    };
    // The namespace declaration goes only into the opening tag, which is why it is a separate
    // argument: the element name is used twice, the declaration once.
    const auto p = [](const char* pIndex, const char* pNazev, const char* pPrvek = "partnerSeq",
                      const char* pDeklarace = "") {
        return QStringLiteral(
                   "<%1%2><partnerIndex>%3</partnerIndex><partner><subjekt><ic>12345678</ic><icp><icp>1001"
                   "</icp></icp><nazev>%4</nazev><ulice>Dlouhá</ulice><cisloPopisne>1</cisloPopisne>"
                   "<iczuj>554782</iczuj><obecNazev>Praha</obecNazev><psc>11000</psc></subjekt></partner>"
                   "</%1>")
            .arg(QLatin1String(pPrvek), QLatin1String(pDeklarace), QLatin1String(pIndex),
                 QString::fromUtf8(pNazev));
    };
    // A group whose table 3 comes before its table 2.
    const auto t3prvni = [](int pRok, const char* pSkupina, const QString& pTabulka3) {
        return QStringLiteral("<tabulka2a3Seq><tabulka3>%1</tabulka3>%2</tabulka2a3Seq>")
            .arg(pTabulka3, tabulka2(pRok, QString::fromLatin1(pSkupina)));
    };
    QString mnohoOdpadu;
    // The partner index alternates between 1 and 2, so row 0 names partner 1 and row 299 partner
    // 2. A lost or repeated waste at a hand-over would change the row count or this alternation.
    for (int j = 0; j < 300; ++j) mnohoOdpadu += odpad(bilance(j % 2 + 1));
    // A row whose quantity and purpose are a single blank and whose code is in CDATA. Both ways of
    // reading have to keep or drop such text alike, which the cell-by-cell comparison detects.
    const QString blanky = QStringLiteral(
        "<bilanceSeq><celkoveMnozstviOdpadu> "
        "</celkoveMnozstviOdpadu><kodZpusobuNakladani><kod><![CDATA[R5]]></kod>"
        "</kodZpusobuNakladani><partnerIndex>2</partnerIndex><ucelVyuziti> </ucelVyuziti></bilanceSeq>");
    struct Pripad {
        const char* popis;
        std::function<QString(int pRok)> sekce3;  // the content of "sekce3" as written in the file
        // Exact counts of the expected rows. Where "chyba" is true they are not used, since the
        // tables are not compared.
        int skupin, radku;                        // rows of tables 2 and 3
        bool chyba;                               // the fill fails
        // Table 3's rows and the partner each names (the start of its text; "" none).
        QList<std::pair<int, const char*>> partneri = {};
        // The warning of each fill (the form's and the whole document's), once each.
        const char* varovani = nullptr;
    };
    const Pripad pripady[] = {
        {"partners after the groups, a repeated index, blanks and CDATA",
         [&](int r) {
             // Row 0 is the blank row of group 1, and rows 1 to 3 name partners 1, 2 and 3. Index
             // 1 occurs twice, and the first entry wins with a warning that gives both positions,
             // counted from 1. Index 3 has no entry, so row 3 is empty.
             return s(r, "SKUPINA_1", QString()) +
                    s(r, "SKUPINA_4A", odpad(bilance(1) + blanky + bilance(3))) + p("1", "První") +
                    p("2", "Druhý &amp; syn") + p("1", "Opakovaný");
         },
         2,
         4,
         false,
         {{1, "(Firma) 12345678, První,"}, {2, "(Firma) 12345678, Druhý & syn,"}, {3, ""}},
         "Seznam partnerů hlášení má více položek s indexem partnera 1: položky 1, 3. Řádky s tímto indexem se "
         "tisknou s partnerem první z nich."},
        {"partners before the groups, an index that is no number: passed over, the partners after it print",
         [&](int r) {
             // Only the entry with index "x" is lost: "Za koncem" stands after it and still prints
             // in row 0. Index 7 has no partner, and the warning names that row as 3 because it
             // counts rows from 1, while the expected list counts from 0.
             return p("2", "Druhý") + p("x", "Bez čísla") + p("1", "Za koncem") +
                    s(r, "SKUPINA_4A", odpad(bilance(1) + bilance(2)) + odpad(bilance(7)));
         },
         1,
         3,
         false,
         {{0, "(Firma) 12345678, Za koncem,"}, {1, "(Firma) 12345678, Druhý,"}, {2, ""}},
         "Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 2 („x“). Tato položka "
         "nepatří žádnému řádku; partneři ostatních položek se tisknou. Bez partnera se tisknou řádky: 3."},
        {"a group in capitals first, a prefixed partner",
         [&](int r) {
             // The group in capitals comes first in the file and must stay first in the tables,
             // although it is not read by the walk like the one after it. Row 0 therefore belongs
             // to group 2 and names the prefixed partner.
             return s(r, "SKUPINA_2", odpad(bilance(4)), "TABULKA2A3SEQ") +
                    s(r, "SKUPINA_1", odpad(bilance(1))) +
                    p("4", "Předpona", "q:partnerSeq", " xmlns:q=\"urn:q\"") + p("1", "První");
         },
         2,
         2,
         false,
         {{0, "(Firma) 12345678, Předpona,"}, {1, "(Firma) 12345678, První,"}}},
        {"no groups", [&](int) { return p("1", "Sám"); }, 0, 0, false},
        {"table 2 after the wastes of its group, a waste without lines, a group with no wastes",
         [&](int r) {
             // Rows 0 and 1 come from the first waste of group 3; its second waste has no lines
             // and adds nothing. Group 5 has no wastes and gets the blank row 2, and group 1
             // supplies row 3: three groups, four rows.
             return t3prvni(r, "SKUPINA_3", odpad(bilance(1) + bilance(2)) + odpad(QString())) +
                    s(r, "SKUPINA_5", QString()) + s(r, "SKUPINA_1", odpad(bilance(3))) + p("1", "První") +
                    p("2", "Druhý") + p("3", "Třetí");
         },
         3,
         4,
         false,
         {{0, "(Firma) 12345678, První,"},
          {1, "(Firma) 12345678, Druhý,"},
          {2, ""},
          {3, "(Firma) 12345678, Třetí,"}}},
        {"wastes named otherwise: in capitals and prefixed after the walked ones, a prefixed line",
         [&](int r) {
             // Puts the prefix and its declaration on the opening tag and the prefix on the
             // closing one. The text is passed by value, so the caller's string is not changed.
             const auto predpona = [](QString pXml, const QString& pPrvek) {
                 return pXml.replace("<" + pPrvek + ">", "<q:" + pPrvek + " xmlns:q=\"urn:q\">")
                     .replace("</" + pPrvek + ">", "</q:" + pPrvek + ">");
             };
             // The first waste gives rows 0 and 1, the second of them from a prefixed line. The
             // waste in capitals gives row 2 and the prefixed waste row 3, both still inside group
             // 1, and group 2 follows with row 4.
             return s(r, "SKUPINA_1",
                      odpad(bilance(1) + predpona(bilance(2), "bilanceSeq")) +
                          QString(odpad(bilance(2))).replace("odpadList3Seq", "ODPADLIST3SEQ") +
                          predpona(odpad(bilance(1)), "odpadList3Seq")) +
                    s(r, "SKUPINA_2", odpad(bilance(2))) + p("1", "První") + p("2", "Druhý");
         },
         2,
         5,
         false,
         {{0, "(Firma) 12345678, První,"},
          {1, "(Firma) 12345678, Druhý,"},
          {2, "(Firma) 12345678, Druhý,"},
          {3, "(Firma) 12345678, První,"},
          {4, "(Firma) 12345678, Druhý,"}}},
        {"a group of many wastes, then another",
         [&](int r) {
             // The 300 wastes fill rows 0 to 299, and row 300 must belong to the next group, which
             // shows that the walk stops at the end of the first one.
             return s(r, "SKUPINA_2", mnohoOdpadu) + s(r, "SKUPINA_6", odpad(bilance(1))) + p("1", "První") +
                    p("2", "Druhý");
         },
         2,
         301,
         false,
         {{0, "(Firma) 12345678, První,"},
          {299, "(Firma) 12345678, Druhý,"},
          {300, "(Firma) 12345678, První,"}}},
        {"a line whose partner index is no number",
         [&](int r) {
             // The first line is valid and the second has the index "y", so the fill fails after
             // it has already begun reading the group.
             return p("1", "První") +
                    s(r, "SKUPINA_1",
                      odpad(bilance(1) +
                            QString(bilance(1)).replace("<partnerIndex>1<", "<partnerIndex>y<")));
         },
         0, 0, true},
    };
    // The dot does not match a line break here, so this works only as long as elXml writes section
    // 3 without one. With a break inside, nothing would be replaced and each case would run on the
    // standard section.
    static const QRegularExpression sekce3(QStringLiteral("<sekce3>.*</sekce3>"));
    for (int rok : {2015, 2016, 2021}) {
        for (const Pripad& c : pripady) {
            SCOPED_TRACE(std::to_string(rok) + ": " + c.popis);
            const QString soubor = dir.filePath(QStringLiteral("skupiny%1.xml").arg(rok));
            // The replacement text belongs to a regular expression, in which a backslash followed
            // by a digit means a captured group. The cases contain no backslash, and new ones
            // should avoid it. Cases of one year overwrite the same file.
            zapisText(soubor,
                      elXml(rok).replace(sekce3, QStringLiteral("<sekce3>%1</sekce3>").arg(c.sekce3(rok))));
            const bool r2015 = rok == 2015;
            const QString sablona = r2015 ? QStringLiteral("repOdpEl") : QStringLiteral("repODPRZ_EL");
            const QStringList sady =
                r2015 ? QStringList{"frxSetOdpElTab2", "frxSetOdpElTab3", "frxSetOdpElTab4"}
                      : QStringList{"frxSetODPRZ_EL_Tab2", "frxSetODPRZ_EL_Tab3", "frxSetODPRZ_EL_Tab4"};
            // The form as the reader makes it: its head bound, its lists walked.
            std::unique_ptr<TdmReporty> dm = DS_VytvorDmReporty(rok);
            TfrxDBDataset *t2 = dm->Dataset(sady[0]), *t3 = dm->Dataset(sady[1]), *t4 = dm->Dataset(sady[2]);
            // Lives across both fills below, so a case with a warning expects it exactly twice.
            Boxes boxy;
            const QString chybaFormulare = odmitnuti([&] {
                if (r2015)
                    form = vyplnFormular2015<THlaseniOdpadyEL2015>(
                        soubor, dm->Report(sablona), [&](THlaseniOdpadyEL2015& h) { h.SetSety(t2, t3, t4); });
                else
                    vyplnFormular(formularRoku(kFormulare, rok)(soubor, {t2, t3, t4}), soubor,
                                  dm->Report(sablona));
            });
            // The same tables from the whole document of the file.
            const QDomDocument cely = DA_LoadXmlDocument(soubor);
            // A second module keeps the two results apart; with shared sets the later fill would
            // overwrite the earlier one and the comparison would always agree.
            std::unique_ptr<TdmReporty> dmCely = DS_VytvorDmReporty(rok);
            TfrxDBDataset *c2 = dmCely->Dataset(sady[0]), *c3 = dmCely->Dataset(sady[1]);
            const QString chybaCeleho = odmitnuti([&] {
                // Calls the table fill directly on section 3 of the complete document. This is the
                // reference result, in which nothing was walked in the file.
                DS_VyplnTabulky2a3EL(TXmlElement(cely.documentElement()).Child(QStringLiteral("sekce3")), c2,
                                     c3, DS_EdiceEL(rok));
            });
            // Failures are compared before any table is looked at, and cases that are meant to
            // fail end here.
            if (!obeVyplnena(chybaFormulare, chybaCeleho, c.chyba)) continue;
            EXPECT_EQ(boxy.shown, c.varovani ? QStringList(2, QString::fromUtf8(c.varovani)) : QStringList());
            // The form's document holds no element of the lists: the tables came from the walk.
            for (const TXmlElement& e :
                 form->XmlObjekt().FindChild(QStringLiteral("sekce3")).ChildElements()) {
                // The names are compared exactly, with case and prefix. "TABULKA2A3SEQ" and
                // "q:partnerSeq" may therefore remain in the form's document, as they are expected
                // to.
                EXPECT_NE(e.dom().nodeName().toStdString(), "tabulka2a3Seq");
                EXPECT_NE(e.dom().nodeName().toStdString(), "partnerSeq");
            }
            ocekavejStejneTabulky({t2, t3}, {c2, c3}, {c.skupin, c.radku});
            auto* radky = dynamic_cast<report::MemTable*>(t3->DataSet());
            ASSERT_NE(radky, nullptr);
            for (const auto& [radek, text] : c.partneri) {
                const QString v = radky->cell(radek, QStringLiteral("PARTNER")).toString();
                // An empty expectation needs its own test, because every text starts with an empty
                // one and a wrongly printed partner would go unnoticed.
                EXPECT_TRUE(*text ? v.startsWith(QString::fromUtf8(text)) : v.isEmpty())
                    << radek << ": " << v.toStdString() << " / " << text;
            }
        }
    }
}

// The 2015 edition is not in kFormulare, so its template and printout are described here for a
// suite of their own. Page numbers count from 1: page 3 holds the second group with its partners,
// and the quantities are expected as written, "1234.5" and not "1 234,5000".
const TOdber2015 k2015[] = {
    {"El",
     "repOdpEl",
     5,
     {"memIco8", "memDatum6", "memZaSpravnost", "memCzNace", "chkBox5a", "chkBox10"},
     {"memIco9"},
     [] { return elXml(2015); },
     5,
     {{1, "Za správnost:"},
      {1, "Jan Dvořák"},
      {1, "38.21"},
      {1, "1.5"},
      {3, "1234.5"},
      {3, "(Firma) 12345678, Recyklace s.r.o., , Dlouhá"},
      {4, "100.5"},
      {5, "soubor8.pdf"}},
     // The date boxes hold characters 1 to 4, 7 and 8 of "05032021".
     {{1, "0 5 0 3 2 1"}},
     {}},
};

// The years are taken from kFormulare, so an edition added there runs through every ElEdice test
// and, by the next line, through the common template checks. The functions skupiny, nm and q must
// then give the right answer for the new year too.
INSTANTIATE_TEST_SUITE_P(Roky, ElEdice, ::testing::ValuesIn(roky(kFormulare)), rokem);
INSTANTIATE_TEST_SUITE_P(El, OdberSablona, ::testing::ValuesIn(poRocich(kFormulare, &sablona)), jmenoSablony);
INSTANTIATE_TEST_SUITE_P(El, Odber2015, ::testing::ValuesIn(k2015), jmeno2015);
