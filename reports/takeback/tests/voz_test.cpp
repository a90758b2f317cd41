// The vehicle take-back print form: the producer or representative box, the make
// blocks with their countries and total row, the numbers of each edition, the template
// contract of every variant and each edition read back from the PDF of the reader.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "DAerror.h"
#include "OdberSablonaTest.h"
#include "OdberTestUtil.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_F_ODPRZ_VOZ_2016_1.h"
#include "uHlaseni_F_ODPRZ_VOZ_2017_1.h"
#include "uHlaseni_F_ODPRZ_VOZ_2018_1.h"
#include "uHlaseni_F_ODPRZ_VOZ_2019_1.h"
#include "uHlaseni_F_ODPRZ_VOZ_2020_1.h"
#include "uHlaseniOdpadyVOZ2015.h"
#include "uOdberInstall.h"

using namespace odbertest;

namespace {

// The name fills both the opening and the closing tag. Pieces and tonnes are passed as text, so a
// test decides exactly how a number is written in the XML, such as "1234.5" with a decimal point.
QString mnozstvi(const char* pName, const char* pKs, const char* pT) {
    return QStringLiteral("<%1><ks>%2</ks><t>%3</t></%1>").arg(QLatin1String(pName), QLatin1String(pKs),
                                                               QLatin1String(pT));
}

// Everything but the name and the mass is fixed. The handling numbers 12.5, 1 and 0.25 are
// deliberately of different precision, which shows whether an edition reformats them or prints
// them as written. The name is decoded as UTF-8 because it carries Czech letters.
QString zeme(const char* pNazev, const char* pHmotnost) {
    return QStringLiteral("<tabulka2Seq><zemeVyvozuNazev>%1</zemeVyvozuNazev><zemeVyvozuKod>XX</zemeVyvozuKod>"
                          "<celkovaHmotnost>%2</celkovaHmotnost><materialoveVyuziti>12.5</materialoveVyuziti>"
                          "<energetickeVyuziti>1</energetickeVyuziti><odstraneni>0.25</odstraneni></tabulka2Seq>")
        .arg(QString::fromUtf8(pNazev), QLatin1String(pHmotnost));
}

// One complete make: its table 1 row, then its table 2 with the country rows of pZeme ahead of the
// total element. An empty pZeme gives a make that has only a total. The eight arguments go into
// one arg call, which substitutes them in a single pass, so a percent sign followed by a digit
// inside a value is not taken for another placeholder.
QString znacka(int pCislo, const char* pZnacka, const QString& pZeme) {
    return QStringLiteral(
               "<tabulka1a2Seq><tabulka1><poradoveCislo>%1</poradoveCislo><vyrobniZnackaAuta>%2</vyrobniZnackaAuta>"
               "%3%4%5%6%7<prevodZeSkladu>1</prevodZeSkladu><opetovnePouziti>2</opetovnePouziti>"
               "<materialoveVyuziti>3</materialoveVyuziti><energetickeVyuziti>4</energetickeVyuziti>"
               "<odstraneni>5</odstraneni><zustatekNaSkladuK31ProsinciVykazovanehoRoku>6.5"
               "</zustatekNaSkladuK31ProsinciVykazovanehoRoku><dalsiSdeleni>Sdělení %2</dalsiSdeleni></tabulka1>"
               "<tabulka2>%8<tabulka2Celkem><celkovaHmotnost>99.5</celkovaHmotnost>"
               "<celkovaHmotnostCheckBox>true</celkovaHmotnostCheckBox><materialoveVyuziti>50</materialoveVyuziti>"
               "<energetickeVyuziti>20</energetickeVyuziti><odstraneni>29.5</odstraneni></tabulka2Celkem>"
               "</tabulka2></tabulka1a2Seq>")
        .arg(QString::number(pCislo), QString::fromUtf8(pZnacka),
             mnozstvi("mnozstviVybranychVozidelUvedenychNaTrh", "1500", "1234.5"),
             mnozstvi("zTohoZpracovanoVCR", "10", "1.5"), mnozstvi("zTohoPrepravenoDoClenskehoStatuEUzCR", "2", "0.5"),
             mnozstvi("zTohoVyvezenoDoStatuKteryNeniClenskymStatemEU", "1", "0.25"),
             mnozstvi("zTohoCelkem", "13", "2.25"), pZeme);
}

// Three makes in the order 3, 1, 2: the first with two export countries, the second
// with none, the third with one.
QString vozXml(int pRok, const QString& pVersion = QString()) {
    // The replacement works only while the searched text matches the output of sekce1Xml exactly.
    // If that text changed, nothing would be replaced, the producer's kind would be absent from
    // the document, and the tests that expect the producer's box would see the representative's.
    const QString s1 = sekce1Xml(QString::number(pRok))
                           .replace(QStringLiteral("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>"),
                                    QStringLiteral("<ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                                   "VYROBCE</vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                                   "</ohlasovatelOstatni>"));
    // The version attribute follows the year unless the caller gives one. The makes yield three
    // rows of table 1 and six of table 2: two countries and a total for 3, a lone total for 1, one
    // country and a total for 2.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_VOZ version=\"%1\" revision=\"1\">"
                          "<meta-info><a>1</a></meta-info>%2<sekce2>%3%4%5</sekce2></F_ODPRZ_VOZ>")
        .arg(pVersion.isEmpty() ? QString::number(pRok) : pVersion, s1,
             znacka(3, "Škoda", zeme("Německo", "1234.5") + zeme("Rakousko", "7")), znacka(1, "Tatra", QString()),
             znacka(2, "Avia", zeme("Polsko", "3")));
}

// A fresh set of templates for one edition, with the report and its two datasets looked up by
// name. The raw pointers come from dm, so they are meant to be used only as long as this object
// lives. Tests create a new one for each case so that no visibility or row carries over.
struct TModul {
    explicit TModul(int pRok) : dm(DS_VytvorDmReporty(pRok)) {
        rep = dm->Report(QStringLiteral("repODPRZ_VOZ"));
        tab1 = dm->Dataset(QStringLiteral("frxSetODPRZ_VOZ_Tab1"));
        tab2 = dm->Dataset(QStringLiteral("frxSetODPRZ_VOZ_Tab2"));
    }
    // The rows sit in a MemTable behind the dataset. The cast gives null when the dataset has no
    // such table, so it is meant to be called after a fill.
    report::MemTable* t1() const { return dynamic_cast<report::MemTable*>(tab1->DataSet()); }
    report::MemTable* t2() const { return dynamic_cast<report::MemTable*>(tab2->DataSet()); }
    // The name must exist in the template, because the found object is dereferenced directly.
    bool visible(const char* pName) const { return rep->findObject(QString::fromLatin1(pName))->Visible; }
    std::unique_ptr<TdmReporty> dm;
    report::Report* rep = nullptr;
    TfrxDBDataset* tab1 = nullptr;
    TfrxDBDataset* tab2 = nullptr;
};

// The forms of the editions.
const QList<TFormularRoku> kFormulare = {
    {2016, &vytvorFormular<THlaseni_F_ODPRZ_VOZ_2016, 2>}, {2017, &vytvorFormular<THlaseni_F_ODPRZ_VOZ_2017, 2>},
    {2018, &vytvorFormular<THlaseni_F_ODPRZ_VOZ_2018, 2>}, {2019, &vytvorFormular<THlaseni_F_ODPRZ_VOZ_2019, 2>},
    {2020, &vytvorFormular<THlaseni_F_ODPRZ_VOZ_2020, 2>}};

// The detail rows that the table-2 link presents at each table-1 row: (TAB2_ID, ZEME).
QList<QStringList> blocks(const TModul& m) {
    // Walks the datasets the way a master and detail print does. Table 2 is restarted for each row
    // of table 1 and presents just the rows linked to it, so the result shows the link as well as
    // the rows. The first make gives {"3", "0 Německo", "1 Rakousko", "2 Celkem"}. Both cursors
    // stand at the end afterwards.
    QList<QStringList> out;
    for (m.tab1->first(); !m.tab1->eof(); m.tab1->next()) {
        QStringList b{m.tab1->value(QStringLiteral("TAB1_ID")).toString()};
        for (m.tab2->first(); !m.tab2->eof(); m.tab2->next())
            b << m.tab2->value(QStringLiteral("TAB2_ID")).toString() + QLatin1Char(' ') +
                     m.tab2->value(QStringLiteral("ZEME")).toString();
        out << b;
    }
    return out;
}

// The shared way from XML to filled tables: the document is written to a file, the form of the
// edition is created over both datasets, and the report is filled from it. The form remains in the
// fixture's form member, which later steps of a test can use again.
class Voz : public TOdberTest {
  protected:
    // A failed ASSERT leaves just this function, not the test that called it. Errors of the fill
    // itself pass through as exceptions, which the tests of bad input rely on.
    void fill(int pRok, const QByteArray& pXml, TModul& m) {
        QString f;
        ASSERT_TRUE(zapisDokument(QStringLiteral("voz%1.xml").arg(pRok), pXml, f));
        vyplnFormular(formularRoku(kFormulare, pRok)(f, {m.tab1, m.tab2}), f, m.rep);
    }
    void fill(int pRok, const TXmlFixture& x, TModul& m) { fill(pRok, x.bytes(), m); }
};

// The template of the edition: the producer's and the representative's boxes and the
// address and date boxes on page 1, ten boxes of the IČO after 2016.
TOdberSablona sablona(int pRok) {
    // The document for this check has only a year and no second section, so the template contract
    // is tested without any make. The form comes from kFormulare, the same list that the other
    // edition tests use.
    return {"Voz", pRok, "repODPRZ_VOZ", {"frxSetODPRZ_VOZ_Tab1", "frxSetODPRZ_VOZ_Tab2"},
            formularRoku(kFormulare, pRok),
            QStringLiteral("<F_ODPRZ_VOZ version=\"%1\"><sekce1><rok>%1</rok></sekce1></F_ODPRZ_VOZ>").arg(pRok),
            {"Data", "Page1", "Page2"}, {"chkBoxVyrobce", "chkBoxZastupce", "memPsc5", "memZuj6", "memDatum6"},
            pRok == 2016 ? 8 : 10, {}, nullptr, 2};
}

// The tests that run once for each edition of kFormulare.
class VozEdice : public Voz, public ::testing::WithParamInterface<int> {};

}  // namespace

// The serial numbers 3, 1, 2 are out of order on purpose: the rows must follow the document and
// not be sorted by the key. TAB2_ID runs on across the makes instead of restarting, hence "3
// Celkem" for the make without countries.
TEST_P(VozEdice, MakesPrintInDocumentOrderWithTheirCountriesAndTotal) {
    const int rok = GetParam();
    TModul m(rok);
    fill(rok, vozXml(rok).toUtf8(), m);
    // The cells below are read through these pointers, so the test stops here if the fill has not
    // put memory tables behind the datasets.
    ASSERT_NE(m.t1(), nullptr);
    ASSERT_NE(m.t2(), nullptr);
    EXPECT_EQ(m.t1()->rowCount(), 3);
    EXPECT_EQ(m.t2()->rowCount(), 6);
    EXPECT_EQ(blocks(m), (QList<QStringList>{{"3", "0 Německo", "1 Rakousko", "2 Celkem"},
                                             {"1", "3 Celkem"},
                                             {"2", "4 Polsko", "5 Celkem"}}));
    report::MemTable* t1 = m.t1();
    report::MemTable* t2 = m.t2();
    // Table 1 tonnes have three decimals in 2016 and four in the later editions, so 2.25 becomes
    // "2,250" or "2,2500". The mass in table 2 has three decimals in every edition tested here.
    const bool r2016 = rok == 2016;
    EXPECT_EQ(t1->cell(0, "ZNACKA").toString(), "Škoda");
    EXPECT_EQ(t1->cell(0, "MNOZSTVITRH_KS").toString(), "1 500");
    EXPECT_EQ(t1->cell(0, "MNOZSTVITRH_T").toString(), r2016 ? "1 234,500" : "1 234,5000");
    EXPECT_EQ(t1->cell(0, "SBERCELKEM_T").toString(), r2016 ? "2,250" : "2,2500");
    EXPECT_EQ(t1->cell(0, "SBERNEEU_KS").toString(), "1");
    EXPECT_EQ(t1->cell(0, "NAKLADANIZUSTATEK_T").toString(), r2016 ? "6,500" : "6,5000");
    EXPECT_EQ(t1->cell(0, "DALSISDELENI").toString(), "Sdělení Škoda");
    EXPECT_EQ(t2->cell(0, "HMOTNOST").toString(), "1 234,500");
    EXPECT_EQ(t2->cell(2, "HMOTNOST").toString(), "99,500");
    // 2016 prints the three handling numbers of table 2 as written.
    EXPECT_EQ(t2->cell(0, "MVYUZITI").toString(), r2016 ? "12.5" : "12,500");
    EXPECT_EQ(t2->cell(2, "ODSTRANENI").toString(), r2016 ? "29.5" : "29,500");
    // The link holds the serial number of the make, not its position: the row of Rakousko belongs
    // to the first make and carries 3.
    EXPECT_EQ(t2->cell(1, "TAB1_ID").toInt(), 3);
}

// Only the exact text VYROBCE, in capitals, selects the producer. Lower case, another value, an
// empty element and a missing one all end at the representative, so one of the two boxes is shown
// in each case.
TEST_F(Voz, ExactlyOneBoxTellsProducerOrRepresentative) {
    struct Case {
        const char* value;  // nullptr: the element is absent
        bool vyrobce;
    } cases[] = {{"VYROBCE", true}, {"vyrobce", false}, {"AKREDITOVANY_ZASTUPCE", false}, {"", false},
                 {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        TModul m(2019);
        // Both boxes start hidden in the template, so what is visible after the fill was made
        // visible by the fill. This needs a new module for each case.
        EXPECT_FALSE(m.visible("chkBoxVyrobce"));
        EXPECT_FALSE(m.visible("chkBoxZastupce"));
        TXmlFixture x(vozXml(2019));
        const QString p = QStringLiteral("sekce1/ohlasovatelOstatni/vyrobceNeboAkreditovanyZastupceVyberVycet");
        if (c.value)
            x.set(p, QString::fromLatin1(c.value));
        else
            x.remove(p);
        fill(2019, x, m);
        EXPECT_EQ(m.visible("chkBoxVyrobce"), c.vyrobce);
        EXPECT_EQ(m.visible("chkBoxZastupce"), !c.vyrobce);
    }
}

TEST_F(Voz, EdgesOfTheTables) {
    {
        // No makes: both tables empty.
        TModul m(2020);
        TXmlFixture x(vozXml(2020));
        // The section itself stays in the document but has no content. The fill must then leave
        // tables with zero rows rather than fail.
        x.empty(QStringLiteral("sekce2"));
        fill(2020, x, m);
        EXPECT_EQ(m.t1()->rowCount(), 0);
        EXPECT_EQ(m.t2()->rowCount(), 0);
    }
    {
        // A long note is cut to its field; a mass that loses integer digits is an error.
        TModul m(2018);
        TXmlFixture x(vozXml(2018));
        // One character more than the field holds: 301 go in and 300 come out, without an error.
        x.set(QStringLiteral("sekce2/tabulka1a2Seq[0]/tabulka1/dalsiSdeleni"), QString(301, QLatin1Char('a')));
        // Ten integer digits do not fit the field once grouped, and a shortened mass would be a
        // wrong number, so the cell shows "#CHYBA". The eight digits of 12345678.25 do fit, with
        // room for one decimal, and give "12 345 678,2": losing decimals is tolerated, losing
        // integer digits is not.
        x.set(QStringLiteral("sekce2/tabulka1a2Seq[0]/tabulka2/tabulka2Seq[0]/celkovaHmotnost"),
              QStringLiteral("1234567890.5"));
        x.set(QStringLiteral("sekce2/tabulka1a2Seq[0]/tabulka2/tabulka2Seq[1]/celkovaHmotnost"),
              QStringLiteral("12345678.25"));
        // The second make has no countries and now no total element either. Its total row is still
        // added, as row 3 after the three rows of the first make, with the label and an empty
        // mass.
        x.remove(QStringLiteral("sekce2/tabulka1a2Seq[1]/tabulka2/tabulka2Celkem"));
        fill(2018, x, m);
        EXPECT_EQ(m.t1()->cell(0, "DALSISDELENI").toString().size(), 300);
        EXPECT_EQ(m.t2()->cell(0, "HMOTNOST").toString(), "#CHYBA");
        EXPECT_EQ(m.t2()->cell(1, "HMOTNOST").toString(), "12 345 678,2");
        EXPECT_EQ(m.t2()->cell(3, "ZEME").toString(), "Celkem");
        EXPECT_EQ(m.t2()->cell(3, "HMOTNOST").toString(), "");
    }
    {
        // The serial number is read strictly and must be unique.
        TModul m(2017);
        TXmlFixture x(vozXml(2017));
        // The third make now repeats the serial number of the first. As table 2 is linked by this
        // number, a repeated key would make the countries of two makes indistinguishable. The
        // error text must name the key as well as the problem.
        x.set(QStringLiteral("sekce2/tabulka1a2Seq[2]/tabulka1/poradoveCislo"), QStringLiteral("3"));
        try {
            fill(2017, x, m);
            // Reached only when the fill did not throw. Without it the test would pass silently on
            // a duplicate that was accepted.
            ADD_FAILURE() << "no error";
        } catch (const report::Error& e) {
            EXPECT_TRUE(e.fullText().contains("Hodnota klíče tabulky sestavy není jedinečná.")) << e.fullText().toStdString();
            EXPECT_TRUE(e.fullText().contains("3")) << e.fullText().toStdString();
        }
        // A new module, because the fill of the first one was broken off by the exception. A
        // missing serial number is a conversion error and is not replaced by zero or by the
        // position.
        TModul m2(2017);
        TXmlFixture y(vozXml(2017));
        y.remove(QStringLiteral("sekce2/tabulka1a2Seq[1]/tabulka1/poradoveCislo"));
        EXPECT_THROW(fill(2017, y, m2), DAerror::EConvertError);
    }
}

// A second fill of the same report must replace the rows and not append to them, which would give
// six makes or a duplicate key. It also starts with both cursors at the end, where blocks left
// them.
TEST_F(Voz, FillingTwiceGivesTheSameTables) {
    TModul m(2020);
    fill(2020, vozXml(2020).toUtf8(), m);
    const QList<QStringList> first = blocks(m);
    form->p_VyplnReport(m.rep);
    EXPECT_EQ(blocks(m), first);
    EXPECT_TRUE(m.visible("chkBoxVyrobce"));
    EXPECT_FALSE(m.visible("chkBoxZastupce"));
    // A form created without a file name reports no dataset for table 1 although one was passed
    // in. Filling the report through it therefore leaves the three rows of the earlier fill
    // untouched.
    auto prazdny = THlaseni_F_ODPRZ_VOZ_2020::Vytvor(QString(), m.tab1, m.tab2);
    EXPECT_EQ(prazdny->Tab1DataSet(), nullptr);
    prazdny->p_VyplnReport(m.rep);
    EXPECT_EQ(m.t1()->rowCount(), 3);
}

// Besides the contract of every template: page 1's categories, the foreign address from
// 2019 on, a page for each make and the fields of both tables.
TEST_P(VozEdice, TheMakesPagesAndTableFieldsOfEveryTemplate) {
    const int rok = GetParam();
    TModul m(rok);
    // The count includes the page named Data besides the two printed ones, as listed in sablona.
    ASSERT_EQ(m.rep->pageCount(), 3);
    EXPECT_FALSE(m.rep->variablesOfCategory(QStringLiteral("Page 1")).isEmpty());
    EXPECT_EQ(m.rep->findObject(QStringLiteral("memStatOhlasovatel")) != nullptr, rok >= 2019);
    // The new page before each row of this band is what gives one make per page. The PDF test
    // below depends on it when it expects a first page plus three more.
    auto* master = dynamic_cast<report::Band*>(m.rep->findObject(QStringLiteral("MasterData2")));
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->StartNewPage);
    // A document without makes is enough here, since the fill defines the fields of both tables
    // even when there is no row to add. The counts guard against a field being dropped or added in
    // one edition only.
    fill(rok, TXmlFixture(QStringLiteral("<F_ODPRZ_VOZ version=\"%1\"><sekce1><rok>%1</rok></sekce1></F_ODPRZ_VOZ>")
                              .arg(rok)),
         m);
    EXPECT_EQ(m.t1()->fieldNames().size(), 19);
    EXPECT_EQ(m.t2()->fieldNames().size(), 7);
}

TEST_P(VozEdice, EveryEditionReadsBackFromThePdf) {
    const int rok = GetParam();
    TXmlFixture x(vozXml(rok));
    // The make's name contains apostrophes, a plus sign and a variable name in brackets, which
    // mean something in a report expression. It has to come out letter for letter, neither
    // evaluated nor replaced by the year.
    x.set(QStringLiteral("sekce2/tabulka1a2Seq[0]/tabulka1/vyrobniZnackaAuta"),
          QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
    const QStringList pages = tiskStran(x, dir, QStringLiteral("voz_%1.xml").arg(rok), 4);
    ASSERT_EQ(pages.size(), 4);
    // Line breaks and repeated spaces from the page layout are collapsed first, so the long title
    // matches however it was wrapped.
    EXPECT_TRUE(pages[0].simplified().contains(
        "Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel o dosažení cílů stanovených v § 37 "
        "odst. 7 písm. b) zákona o odpadech"))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Akreditovaný zástupce"));
    EXPECT_TRUE(pages[0].contains("Pneuservis Žluťoučký a.s."));
    EXPECT_TRUE(pages[0].simplified().contains(rok == 2016 ? "0 0 0 2 5 6 7 8" : "0 0 0 2 5 6 7 8"));
    // One make per page, in the order 3, 1, 2, each followed by its countries and the total.
    const char* const makes[] = {"O'Neil [p1_Rok] ' + 'x", "Tatra", "Avia"};
    const QList<QStringList> countries{{"Německo", "Rakousko", "Celkem"}, {"Celkem"}, {"Polsko", "Celkem"}};
    // Page 0 is the page of the reporting company, so make i is on page i + 1.
    for (int i = 0; i < 3; ++i) {
        const QString& p = pages[i + 1];
        EXPECT_TRUE(p.contains(QString::fromUtf8(makes[i]))) << p.toStdString();
        EXPECT_TRUE(p.contains("Země vývozu"));
        EXPECT_TRUE(p.contains("Pořadové číslo:"));
        // The search begins at the heading of table 2 and moves on with each name found, which
        // checks the order and not just the presence. A missing name gives -1 and fails the
        // comparison.
        qsizetype at = p.indexOf("Země vývozu");
        for (const QString& c : countries[i]) {
            const qsizetype next = p.indexOf(c, at);
            EXPECT_GT(next, at) << c.toStdString();
            at = next;
        }
        // The heading in table 1 also contains the word, so its occurrences are counted off. What
        // remains must be exactly one total row: for a page with one such heading, two matches in
        // all.
        EXPECT_EQ(p.count("Celkem"), 1 + p.count("Celkem sebraných"));
    }
    EXPECT_TRUE(pages[1].contains(rok == 2016 ? "1 234,500" : "1 234,5000"));
    EXPECT_TRUE(pages[1].contains("Sdělení"));
}

// The year label and the title of table 1 as the form gives them.
TEST_F(Voz, TheHeadingsOfEveryEdition) {
    // 2015 is listed by hand because it is not in kFormulare, whose forms start with 2016. Going
    // through the printed pages lets one loop cover both kinds of form.
    for (int rok : {2015, 2016, 2017, 2018, 2019, 2020}) {
        SCOPED_TRACE(rok);
        QTemporaryDir out;
        const QStringList pages =
            tiskBezHlaseni(TXmlFixture(vozXml(rok)).write(dir, QStringLiteral("vozh_%1.xml").arg(rok)), out);
        ASSERT_GE(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains("Vykazovaný rok:")) << pages[0].toStdString();
        EXPECT_TRUE(pages[1].simplified().contains("Tabulka č. 1 Způsoby nakládání s vybranými autovraky v ČR"))
            << pages[1].toStdString();
    }
}

TEST_F(Voz, DuplicateSerialNumberReachesTheReaderWithTheKey) {
    // The second make takes the key of the first. EdgesOfTheTables sees this error as an exception
    // from the fill; here the same message has to arrive through printing.
    TXmlFixture x(vozXml(2019));
    x.set(QStringLiteral("sekce2/tabulka1a2Seq[1]/tabulka1/poradoveCislo"), QStringLiteral("3"));
    ocekavejChybuTisku(x, QStringLiteral("dvakrat.xml"),
                       QStringLiteral("Hodnota klíče tabulky sestavy není jedinečná."));
}

// The 2015 report with the producer's kind in lower case.
QString voz2015() {
    // Only the producer's kind differs from the common document. The function takes no argument
    // since k2015 refers to it by pointer.
    TXmlFixture x(vozXml(2015));
    x.set(QStringLiteral("sekce1/ohlasovatelOstatni/vyrobceNeboAkreditovanyZastupceVyberVycet"),
          QStringLiteral("vyrobce"));
    return QString::fromUtf8(x.bytes());
}

TEST_F(Voz, Edition2015PrintsTheTextsAsWritten) {
    auto dm = DS_VytvorDmReporty(2015);
    report::Report* rep = dm->Report(QStringLiteral("repOdpVoz"));
    TfrxDBDataset* t1 = dm->Dataset(QStringLiteral("frxSetOdpVozTab1"));
    TfrxDBDataset* t2 = dm->Dataset(QStringLiteral("frxSetOdpVozTab2"));
    ASSERT_EQ(rep->pageCount(), 3);
    const QString f = TXmlFixture(vozXml(2015)).write(dir, QStringLiteral("voz2015.xml"));
    // The order matters: the datasets are attached first, then the document is loaded and
    // imported, and the report is filled last. Unlike the later editions, this form gets its
    // datasets through setters and not on creation.
    auto p = THlaseniBasic::Vytvor<THlaseniOdpadyVOZ2015>(f);
    p->SetSetTab1(t1);
    p->SetSetTab2(t2);
    p->p_LoadXmlObject(f);
    EXPECT_TRUE(p->p_ImportDat());
    p->p_VyplnReport(rep);
    EXPECT_TRUE(rep->findObject(QStringLiteral("chkBoxVyrobce"))->Visible);
    EXPECT_FALSE(rep->findObject(QStringLiteral("chkBoxZastupce"))->Visible);
    // The variable holds a quoted text literal, so the apostrophes belong to the expected value.
    EXPECT_EQ(rep->variableValue("p1_VyrobceUlice"), "'Dlouhá, 12'");
    auto* m1 = dynamic_cast<report::MemTable*>(t1->DataSet());
    auto* m2 = dynamic_cast<report::MemTable*>(t2->DataSet());
    ASSERT_TRUE(m1 && m2);
    // The 2015 edition copies the text of the XML: "1234.5" stays as it is, where the 2016 edition
    // gives "1 234,500". The number of rows is the same as in the later editions.
    EXPECT_EQ(m1->cell(0, "MNOZSTVITRH_T").toString(), "1234.5");
    EXPECT_EQ(m1->cell(0, "MNOZSTVITRH_KS").toString(), "1500");
    EXPECT_EQ(m2->cell(0, "HMOTNOST").toString(), "1234.5");
    EXPECT_EQ(m2->rowCount(), 6);

    // The first make's countries print before its total.
    QTemporaryDir out;
    const QStringList pages =
        tiskBezHlaseni(TXmlFixture(voz2015()).write(dir, QStringLiteral("voz_2015b.xml")), out);
    ASSERT_EQ(pages.size(), 4);
    // The last occurrence is taken because the word can also stand in table 1, above the
    // countries.
    EXPECT_LT(pages[1].indexOf("Rakousko"), pages[1].lastIndexOf("Celkem"));
}

// Tables 1 and 2 filled from the blocks of the makes the form's load left out of its
// document and walked in the file one block at a time are cell for cell the tables filled
// from the whole document of the same file, in every layout of the fill (2015, 2016, 2020):
// values of blanks, CDATA, an entity, a comment inside a value, a block named in capitals
// and a prefixed one (both kept in the head's document, blocks all the same), a make
// without countries, no makes; a block that cannot be read fails the fill alike.
TEST_F(Voz, TheBlocksWalkedInTheFileFillTheTablesAsTheWholeDocument) {
    // Renames the outer element of a block and leaves its content alone. The block is taken by
    // value since replace changes it in place. The third argument is added to the opening tag
    // only, where a namespace declaration has to stand.
    const auto jinak = [](QString pBlok, const char* pNazev, const char* pPredpona = "") {
        return pBlok
            .replace(QStringLiteral("<tabulka1a2Seq>"),
                     QStringLiteral("<%1%2>").arg(QLatin1String(pNazev), QLatin1String(pPredpona)))
            .replace(QStringLiteral("</tabulka1a2Seq>"), QStringLiteral("</%1>").arg(QLatin1String(pNazev)));
    };
    struct Pripad {
        const char* popis;
        QString sekce2;  // the content of "sekce2" as written in the file
        int bloku;       // rows of table 1
        int radku;       // rows of table 2
        bool chyba;      // the fill fails
    };
    // The expected rows of table 2 are the countries plus one total for each make: the first case
    // has 2 + 1 countries and 2 totals, so 5; the third has 1 country and 3 totals, so 4. In the
    // failing case the tables are not compared, so its zeros carry no meaning.
    const Pripad pripady[] = {
        {"blanks, CDATA, an entity",
         znacka(3, "<![CDATA[Škoda]]>", zeme("Ně&amp;mecko", " ") + zeme(" ", "<![CDATA[ 7 ]]>")) +
             znacka(1, "Tatra", zeme("Polsko", "\n  ")),
         2, 5, false},
        {"a comment inside a value, a make without countries",
         znacka(2, "Ta<!-- c -->tra", QString()) +
             znacka(4, "Avia", zeme("Pol<!-- x -->sko", "1<!-- y -->2")),
         2, 3, false},
        {"a block in capitals first, a prefixed one next",
         jinak(znacka(5, "Velká", QString()), "TABULKA1A2SEQ") +
             jinak(znacka(6, "Předpona", zeme("Polsko", "3")), "p:tabulka1a2Seq", " xmlns:p=\"urn:p\"") +
             znacka(7, "Avia", QString()),
         3, 4, false},
        {"no makes", QStringLiteral(" \n "), 0, 0, false},
        {"a block that cannot be read",
         znacka(1, "Tatra", QString()) +
             QString(znacka(2, "Avia", QString())).replace("<poradoveCislo>2<", "<poradoveCislo>x<"),
         0, 0, true},
    };
    // The dot does not match a line break, which is enough because vozXml writes the section on
    // one line. The line breaks in some of the cases come in only with the replacement.
    static const QRegularExpression sekce2(QStringLiteral("<sekce2>.*</sekce2>"));
    for (int rok : {2015, 2016, 2020}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::to_string(rok) + ": " + p.popis);
            const QString soubor = dir.filePath(QStringLiteral("bloky%1.xml").arg(rok));
            zapisText(soubor,
                      vozXml(rok).replace(sekce2, QStringLiteral("<sekce2>%1</sekce2>").arg(p.sekce2)));
            const bool r2015 = rok == 2015;
            const QString sablona = r2015 ? QStringLiteral("repOdpVoz") : QStringLiteral("repODPRZ_VOZ");
            const QString sada1 =
                r2015 ? QStringLiteral("frxSetOdpVozTab1") : QStringLiteral("frxSetODPRZ_VOZ_Tab1");
            const QString sada2 =
                r2015 ? QStringLiteral("frxSetOdpVozTab2") : QStringLiteral("frxSetODPRZ_VOZ_Tab2");
            // The form as the reader makes it: its head bound, its blocks walked.
            std::unique_ptr<TdmReporty> dm = DS_VytvorDmReporty(rok);
            TfrxDBDataset* t1 = dm->Dataset(sada1);
            TfrxDBDataset* t2 = dm->Dataset(sada2);
            // The error of the fill is collected instead of ending the test, so that it can be set
            // against the outcome of the other way.
            const QString chybaFormulare = odmitnuti([&] {
                if (r2015) {
                    auto h = THlaseniBasic::Vytvor<THlaseniOdpadyVOZ2015>(soubor);
                    h->SetSetTab1(t1);
                    h->SetSetTab2(t2);
                    // The form is moved into the fixture before loading, because its document is
                    // inspected after this lambda has ended.
                    form = std::move(h);
                    form->p_LoadXmlObject(soubor);
                    form->p_ImportDat();
                    form->p_VyplnReport(dm->Report(sablona));
                } else {
                    vyplnFormular(formularRoku(kFormulare, rok)(soubor, {t1, t2}), soubor,
                                  dm->Report(sablona));
                }
            });
            // The same tables from the whole document of the file.
            const QDomDocument cely = DA_LoadXmlDocument(soubor);
            // A second set of templates keeps the two results apart; with shared datasets the
            // tables would be compared with themselves.
            std::unique_ptr<TdmReporty> dmCely = DS_VytvorDmReporty(rok);
            TfrxDBDataset* c1 = dmCely->Dataset(sada1);
            TfrxDBDataset* c2 = dmCely->Dataset(sada2);
            // The form is bypassed: the fill function receives the section of the fully loaded
            // document directly, with the layout chosen by the year.
            const QString chybaCeleho = odmitnuti([&] {
                DS_VyplnTabulkyVOZ(TXmlElement(cely.documentElement()).Child(QStringLiteral("sekce2")), c1,
                                   c2, DS_EdiceVOZ(rok));
            });
            // Ends the case when there are no two filled tables to compare, as when the unreadable
            // serial number "x" makes both ways fail.
            if (!obeVyplnena(chybaFormulare, chybaCeleho, p.chyba)) continue;
            // The form's document holds no block of the list by its qualified name (a prefixed
            // one is not walked): the tables came from the walk.
            for (const TXmlElement& b : form->XmlObjekt().FindChild(QStringLiteral("sekce2")).ChildElements())
                EXPECT_NE(b.dom().nodeName().toStdString(), "tabulka1a2Seq");
            // Besides comparing the two results it checks the expected row counts, so two equally
            // incomplete tables do not pass.
            ocekavejStejneTabulky({t1, t2}, {c1, c2}, {p.bloku, p.radku});
        }
    }
}

// The 2015 edition has its own report name and form, so it is described here for the shared 2015
// tests instead of in kFormulare. Pages are counted from 1 in the expected texts: Škoda is on page
// 2, the first page of a make.
const TOdber2015 k2015[] = {
    {"Voz",
     "repOdpVoz",
     3,
     {},
     {"memIco9"},
     &voz2015,
     4,
     {{2, "Škoda"}, {2, "1234.5"}, {3, "Tatra"}},
     // The date boxes hold characters 1 to 4, 7 and 8 of "05032021".
     {{1, "0 5 0 3 2 1"}},
     {}},
};

// The years come from kFormulare, so an edition added to that list is run by all tests of VozEdice
// without further changes.
INSTANTIATE_TEST_SUITE_P(Roky, VozEdice, ::testing::ValuesIn(roky(kFormulare)), rokem);
// The shared template tests get one description for each edition in the same list, built by
// sablona.
INSTANTIATE_TEST_SUITE_P(Voz, OdberSablona, ::testing::ValuesIn(poRocich(kFormulare, &sablona)),
                         jmenoSablony);
INSTANTIATE_TEST_SUITE_P(Voz, Odber2015, ::testing::ValuesIn(k2015), jmeno2015);
