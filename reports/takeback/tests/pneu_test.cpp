// The tyre take-back print form: the fill on the model over the editions, the partner
// texts of each style, the template contract of every variant and the look of each
// edition read back from the PDF that the reader writes.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "DAerror.h"
#include "OdberSablonaTest.h"
#include "OdberTestUtil.h"
#include "ReportTemplate.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_F_ODPRZ_PNEU_2016_1.h"
#include "uHlaseni_F_ODPRZ_PNEU_2017_1.h"
#include "uHlaseni_F_ODPRZ_PNEU_2018_1.h"
#include "uHlaseni_F_ODPRZ_PNEU_2019_1.h"
#include "uHlaseni_F_ODPRZ_PNEU_2020_1.h"
#include "uHlaseni_F_ODPRZ_PNEU_2021_1.h"
#include "uHlaseniOdpadyPNEU2015.h"
#include "uOdberInstall.h"

using namespace odbertest;

namespace {

// Builds tyre reports as XML strings, lets the form of the matching edition fill a print template
// from them, and compares the variables, table rows and PDF text with fixed expectations. A test
// usually takes the document of pneuXml, changes single elements through TXmlFixture and passes it
// to fill, which writes the file, makes the form for that year and returns a snapshot of what was
// written. TModul owns the report and the dataset link, so it has to live as long as either is
// read. The edition of 2015 has its own fixture because its form class, report name and dataset
// name differ from the later ones.
const QString CRLF = QStringLiteral("\r\n");

// pId goes in right after the IČO and pExtra at the end of the subject, so a test can swap the
// establishment's elements without rewriting the rest. Both are put in by one arg call, which
// substitutes in a single pass: a percent sign inside pId is not taken for a placeholder.
QString partnerCz(const QString& pId, const QString& pExtra = QString()) {
    return QStringLiteral("<partner><subjekt><ic>12345678</ic>%1<nazev>Recyklace Ústí s.r.o.</nazev>"
                          "<ulice>Průmyslová</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>"
                          "<iczuj>554782</iczuj><obecNazev>Ústí nad Labem</obecNazev><psc>40001</psc>%2</subjekt>"
                          "</partner>")
        .arg(pId, pExtra);
}

// A full tyre report of the edition (element names of 2017 on; 2016 partners name
// their establishment in "cisloProvozu").
QString pneuXml(int pRok, const QString& pVersion = QString()) {
    // The comparison also covers 2015, so pneu2015 gets the establishment in "cisloProvozu" just
    // as 2016 does.
    const bool r2016 = pRok <= 2016;
    const QString id = r2016 ? QStringLiteral("<cisloProvozu>P-7</cisloProvozu>")
                             : QStringLiteral("<icp><icp>1001</icp></icp>");
    // Six annexes numbered from 1. The one arg(n) replaces each %1 of the pattern, so for n = 5
    // the element, label, address, key and file name all carry 5, and a mixed-up annex shows in
    // the printed value.
    QString prilohy;
    for (int n = 1; n <= 6; ++n)
        prilohy += QStringLiteral("<priloha%1><oznaceni>P%1</oznaceni><url>https://example.cz/p%1</url>"
                                  "<soubor><formFileKey>k%1</formFileKey><fileName>priloha%1.pdf</fileName></soubor>"
                                  "</priloha%1>")
                       .arg(n);
    // The quantities are picked for their formatting: 1234.5 needs a thousands separator, 12345 is
    // whole, and 12345.5 becomes too long for the table's field at four decimals. The three rows
    // of table 2 have a Czech partner, a foreign partner and none at all, in this order; tests
    // address them by index.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_PNEU version=\"%1\" revision=\"1\">"
               "<meta-info><a>1</a></meta-info>%2"
               "<sekce2><tabulka1a2><tabulka1>"
               "<mnozstviPneumatikUvedenychNaTrhVTunach>1234.5</mnozstviPneumatikUvedenychNaTrhVTunach>"
               "<celkoveMnozstviZpetneOdebranychPneumatik><obec>10.25</obec><prumysl>20</prumysl>"
               "<obchod>30.5</obchod><celkem>60.75</celkem><urovenZpetnehoOdberu>85.1</urovenZpetnehoOdberu>"
               "</celkoveMnozstviZpetneOdebranychPneumatik>"
               "<prevodZeSkladuK31ProsinciPredchozihoRoku>5.5</prevodZeSkladuK31ProsinciPredchozihoRoku>"
               "<zpusobNakladaniSeZpetneOdebranymiPneumatikami><opetovnePouziti>1</opetovnePouziti>"
               "<materialoveVyuziti>2</materialoveVyuziti><energetickeVyuziti>3</energetickeVyuziti>"
               "<odstraneniSpalovanim>4</odstraneniSpalovanim><jinyZpusobNakladani>5</jinyZpusobNakladani>"
               "<zustatekNaSkladuK31ProsinciVykazovanehoRoku>6.125</zustatekNaSkladuK31ProsinciVykazovanehoRoku>"
               "</zpusobNakladaniSeZpetneOdebranymiPneumatikami></tabulka1>"
               "<tabulka2>"
               "<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>1234.5</predaneMnozstvi>%3"
               "</tabulka2Seq>"
               "<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>12345</predaneMnozstvi>"
               "<partner><zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt>"
               "</partner></tabulka2Seq>"
               "<tabulka2Seq><kodZpusobNakladani>N1</kodZpusobNakladani><predaneMnozstvi>12345.5</predaneMnozstvi>"
               "</tabulka2Seq>"
               "</tabulka2></tabulka1a2></sekce2>"
               "<sekce3>%4<komentar>Komentář k příloze</komentar><samostatnaPrilohaRocniZpravy><soubor>"
               "<fileName>samostatna.zip</fileName></soubor></samostatnaPrilohaRocniZpravy></sekce3>"
               "</F_ODPRZ_PNEU>")
        .arg(pVersion.isEmpty() ? QString::number(pRok) : pVersion, sekce1Xml(QString::number(pRok)),
             partnerCz(id), prilohy);
}

// A data module of the edition with its tyre print form and table-2 link.
struct TModul {
    // The report and the link are looked up by name in the module just created. Both are plain
    // pointers into it, so they are valid only while dm lives, and a test that needs two
    // independent fills makes two of these.
    explicit TModul(int pRok) : dm(DS_VytvorDmReporty(pRok)) {
        rep = dm->Report(QStringLiteral("repODPRZ_PNEU"));
        link = dm->Dataset(QStringLiteral("frxSetODPRZ_PNEU_Tab2"));
    }
    std::unique_ptr<TdmReporty> dm;
    report::Report* rep = nullptr;
    TfrxDBDataset* link = nullptr;
};

// What a fill wrote: the variables (unquoted by evaluation left to the tests) and the
// table rows.
struct TVysledek {
    // Keys are names in lower case, so tests must look them up that way. Values are the
    // expressions as stored, with their quotes: an empty text is '' (two quotes), which differs
    // from the null string that a missing key returns.
    QMap<QString, QString> vars;
    QList<QVariantMap> rows;
    QStringList fields;
};

// Copies the values out, so a later fill of the same module does not change an earlier result.
// Comparing two fills depends on this.
TVysledek snapshot(const TModul& m) {
    TVysledek v;
    for (const report::Variable& x : m.rep->variables())
        if (!x.isCategory()) v.vars.insert(x.Name.toLower(), x.Value);
    // The cast gives null when the link has no table or one of another type. Rows and field names
    // then stay empty, which is why a test of an empty table also checks the number of fields.
    if (auto* t = dynamic_cast<report::MemTable*>(m.link->DataSet())) {
        v.fields = t->fieldNames();
        for (int r = 0; r < t->rowCount(); ++r) {
            // Cells are stored under their field names, so a row is compared by name and a change
            // in the order of columns shows only in the list of fields.
            QVariantMap row;
            for (const QString& f : v.fields) row.insert(f, t->cell(r, f));
            v.rows << row;
        }
    }
    return v;
}

// The forms of the editions.
const QList<TFormularRoku> kFormulare = {
    {2016, &vytvorFormular<THlaseni_F_ODPRZ_PNEU_2016, 1>}, {2017, &vytvorFormular<THlaseni_F_ODPRZ_PNEU_2017, 1>},
    {2018, &vytvorFormular<THlaseni_F_ODPRZ_PNEU_2018, 1>}, {2019, &vytvorFormular<THlaseni_F_ODPRZ_PNEU_2019, 1>},
    {2020, &vytvorFormular<THlaseni_F_ODPRZ_PNEU_2020, 1>}, {2021, &vytvorFormular<THlaseni_F_ODPRZ_PNEU_2021, 1>}};

// Adds the tyre form to the common fixture. The form made by the last fill stays reachable through
// the inherited form member, which tests use to fill again or to look at the document it loaded.
class Pneu : public TOdberTest {
  protected:
    // Fills the edition's print form from the document through the installed factory.
    TVysledek fill(int pRok, const QByteArray& pXml, TModul& m) {
        // The file is named by the year alone, so a second fill of the same edition within a test
        // uses the same name. An exception thrown while filling passes through to the caller,
        // which the conversion tests depend on.
        QString f;
        EXPECT_TRUE(zapisDokument(QStringLiteral("pneu%1.xml").arg(pRok), pXml, f));
        vyplnFormular(formularRoku(kFormulare, pRok)(f, {m.link}), f, m.rep);
        return snapshot(m);
    }
    // Serialises the fixture first, so changes made to it after the call have no effect on the
    // result.
    TVysledek fill(int pRok, const TXmlFixture& x, TModul& m) { return fill(pRok, x.bytes(), m); }
};

// The template of the edition: the boxes of page 1, ten of the IČO after 2016; the fields
// of table 2 printed on page 2.
TOdberSablona sablona(int pRok) {
    // The document given to the template checks has just a version and a year; the rest of the
    // report is absent. The number of boxes for the IČO is the one value here that depends on the
    // edition.
    return {"Pneu", pRok, "repODPRZ_PNEU", {"frxSetODPRZ_PNEU_Tab2"}, formularRoku(kFormulare, pRok),
            QStringLiteral("<F_ODPRZ_PNEU version=\"%1\"><sekce1><rok>%1</rok></sekce1></F_ODPRZ_PNEU>").arg(pRok),
            {"Data", "Page1", "Page2", "Page3"},
            {"memPsc5", "memZuj6", "memDatum6", "memPscOhlasovatel", "memIcZujOhlasovatel"},
            pRok == 2016 ? 8 : 10, {}, "Page2", 3};
}

// The tests that run once for each edition of kFormulare.
class PneuEdice : public Pneu, public ::testing::WithParamInterface<int> {};

}  // namespace

// One document is run through each edition, and the expectations differ just in the number of
// decimals: three in 2016, four from 2017 on. For 1234.5 that gives "1 234,500" and "1 234,5000".
TEST_P(PneuEdice, FullReportFillsVariablesOfEveryEdition) {
    const int rok = GetParam();
    TModul m(rok);
    const TVysledek v = fill(rok, pneuXml(rok).toUtf8(), m);
    const bool tri = rok == 2016;
    EXPECT_EQ(v.vars["tab1uvedenotrh"], tri ? "'1 234,500'" : "'1 234,5000'");
    // A whole number is printed without decimals in all editions, so 20 stays "20" and is not
    // padded to "20,0000".
    EXPECT_EQ(v.vars["tab1odberprumysl"], "'20'");
    EXPECT_EQ(v.vars["tab1odberuroven"], tri ? "'85,100'" : "'85,1000'");
    EXPECT_EQ(v.vars["tab1nakladanisklad"], tri ? "'5,500'" : "'5,5000'");
    EXPECT_EQ(v.vars["tab1nakladanizustatek"], tri ? "'6,125'" : "'6,1250'");
    EXPECT_EQ(v.vars["p1_poznamky"], "'Řádek jedna dva'");
    EXPECT_EQ(v.vars["p1_evidcisloosoby"], "'OS-123'");
    EXPECT_EQ(v.vars["p1_evidcisloprovozovatele"], "'KS-456'");
    EXPECT_EQ(v.vars["p1_vyrobceico"], "'00025678'");
    EXPECT_EQ(v.vars["p1_rok"], QStringLiteral("'%1'").arg(rok));
    EXPECT_EQ(v.vars["tab3_priloha5_url"], "'https://example.cz/p5'");
    EXPECT_EQ(v.vars["tab3_priloha6_soubor"], "'priloha6.pdf'");
    EXPECT_EQ(v.vars["tab3_komentar"], "'Komentář k příloze'");
    EXPECT_EQ(v.vars["tab3_samostatnapriloha"], "'samostatna.zip'");
    // Only the variables of the template: the comment fills the template's own name.
    EXPECT_FALSE(m.rep->variables().isEmpty());
    // The fill and the template spell this name with a different case. The snapshot lowers its
    // keys and would hide a second variable that differs only in case; equal indices prove there
    // is just one. Two missing names would be equal as well, but the value checked above rules
    // that out.
    EXPECT_EQ(m.rep->variableIndex(QStringLiteral("Tab3_komentar")),
              m.rep->variableIndex(QStringLiteral("Tab3_Komentar")));
    // Has to stop the test on failure, since the lines below index the rows directly.
    ASSERT_EQ(v.rows.size(), 3);
    EXPECT_EQ(v.fields, (QStringList{"ID", "ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}));
    // Row numbers start at 0 and follow the order of the rows in the file.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v.rows[i]["ID"].toInt(), i);
    EXPECT_EQ(v.rows[0]["ZPUSOBNAKL"].toString(), "R3");
    // With four decimals "1 234,5000" has exactly ten characters, the most the field holds, so
    // nothing is cut.
    EXPECT_EQ(v.rows[0]["MNOZSTVI"].toString(), tri ? "1 234,500" : "1 234,5000");
    EXPECT_EQ(v.rows[1]["MNOZSTVI"].toString(), "12 345");
    // Eleven characters cut to the field's ten: only a decimal is lost.
    EXPECT_EQ(v.rows[2]["MNOZSTVI"].toString(), tri ? "12 345,500" : "12 345,500");
    EXPECT_EQ(v.rows[1]["PARTNER"].toString(), "DE Německo");
    // A row without a partner element leaves the cell null, which is not the same as an empty
    // text.
    EXPECT_TRUE(v.rows[2]["PARTNER"].isNull());
}

// The formatted text is cut to ten characters only while the cut falls behind the decimal comma.
// 123456789 becomes "123 456 789", eleven characters, and a cut would print a wrong number, so the
// error mark is written. 1234567.25 loses its decimals but keeps the comma in the tenth place.
// 99999999 fits exactly, text that is no number gives the mark too, and an empty value stays
// empty.
TEST_F(Pneu, QuantityThatLosesIntegerDigitsIsAnError) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"123456789", "#CHYBA"}, {"1234567.25", "1 234 567,"}, {"99999999", "99 999 999"},
                 {"abc", "#CHYBA"},       {"", ""},                  {"0.5", "0,5000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // A new module and a new document for each case, so no value can be left over from the
        // case before.
        TModul m(2021);
        TXmlFixture x(pneuXml(2021));
        x.set(QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/predaneMnozstvi"), QString::fromUtf8(c.in));
        EXPECT_EQ(fill(2021, x, m).rows[0]["MNOZSTVI"].toString(), QString::fromUtf8(c.out));
    }
}

// The text has three lines joined by CRLF: identification, street with numbers, municipality. The
// establishment comes from "icp", or from "icz" when "icp" is empty. When both are empty the whole
// first line is blank, the IČO and the name included.
TEST_F(Pneu, PartnerTextsOfTheLaterEditions) {
    const QString ulice = QStringLiteral("Průmyslová, 12/3a");
    const QString obec = QStringLiteral("554782, Ústí nad Labem, 40001");
    struct Case {
        QString id, extra, expected;
    } cases[] = {
        {"<icp><icp>1001</icp></icp>", "", "12345678, 1001, Recyklace Ústí s.r.o." + CRLF + ulice + CRLF + obec},
        {"<icp/><icz><icz>CZA00123</icz></icz>", "",
         "12345678, CZA00123, Recyklace Ústí s.r.o." + CRLF + ulice + CRLF + obec},
        {"<icp/><icz/>", "", CRLF + ulice + CRLF + obec},
        // An empty establishment number between the commas collapses.
        {"<icp><icp/></icp>", "", "12345678,  Recyklace Ústí s.r.o." + CRLF + ulice + CRLF + obec},
    };
    // The first and the last of the editions that share this style.
    for (int rok : {2017, 2021}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id.toStdString());
            TModul m(rok);
            TXmlFixture x(pneuXml(rok));
            // inner replaces the content of the existing partner element, so the wrapping tags
            // must go: "<partner>" is 9 characters at the front and "</partner>" 10 at the end.
            x.inner(QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/partner"),
                    partnerCz(c.id, c.extra).mid(9).chopped(10));
            EXPECT_EQ(fill(rok, x, m).rows[0]["PARTNER"].toString(), c.expected);
        }
    }
    // Without street and numbers the street line is ", "; an empty IČO leaves ", " first.
    TModul m(2020);
    TXmlFixture x(pneuXml(2020));
    const QString s = QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/partner/subjekt/");
    // The clean-up of commas joins only two that follow each other. A single comma left at the
    // start of a line, as here after the empty IČO, stays in the text.
    x.remove(s + "ulice").remove(s + "cisloPopisne").remove(s + "cisloOrientacni").set(s + "ic", QString());
    EXPECT_EQ(fill(2020, x, m).rows[0]["PARTNER"].toString(),
              ", 1001, Recyklace Ústí s.r.o." + CRLF + ", " + CRLF + obec);
    // Only one of the numbers.
    TModul m2(2019);
    TXmlFixture y(pneuXml(2019));
    // With the house number gone, the orientation number follows the comma alone, without the
    // slash of "12/3a".
    y.remove(s + "cisloPopisne");
    EXPECT_TRUE(fill(2019, y, m2).rows[0]["PARTNER"].toString().contains(CRLF + "Průmyslová, 3a" + CRLF));
    // A subject with content wins over a foreign subject.
    TModul m3(2018);
    TXmlFixture z(pneuXml(2018));
    // The first row's partner has a Czech subject from the start, so after this call it holds both
    // kinds, and the text has to begin with the Czech IČO.
    z.inner(QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/partner/zahranicniSubjekt"),
            QStringLiteral("<statKod>AT</statKod><statNazev>Rakousko</statNazev>"));
    EXPECT_TRUE(fill(2018, z, m3).rows[0]["PARTNER"].toString().startsWith("12345678, 1001"));
}

// This edition prints the house number but not the orientation number: "12", where the later ones
// print "12/3a". A missing street, number or postcode is shown as " - ", so a line without both
// parts of the street reads " - ,  - ". A missing establishment gets no such mark and leaves two
// commas with a blank between them.
TEST_F(Pneu, PartnerTextOf2016NamesTheEstablishmentAndMarksWhatIsMissing) {
    TModul m(2016);
    EXPECT_EQ(fill(2016, pneuXml(2016).toUtf8(), m).rows[0]["PARTNER"].toString(),
              "12345678, P-7, Recyklace Ústí s.r.o." + CRLF + "Průmyslová, 12" + CRLF +
                  "554782, Ústí nad Labem, 40001");
    TModul m2(2016);
    TXmlFixture x(pneuXml(2016));
    const QString s = QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/partner/subjekt/");
    x.remove(s + "ulice").remove(s + "cisloPopisne").remove(s + "psc").remove(s + "cisloProvozu");
    // No comma clean-up in this edition.
    EXPECT_EQ(fill(2016, x, m2).rows[0]["PARTNER"].toString(),
              "12345678, , Recyklace Ústí s.r.o." + CRLF + " - ,  - " + CRLF + "554782, Ústí nad Labem,  - ");
}

// A code that is not a whole number stops the fill with an exception instead of printing blank or
// partly read. The empty text fails as well, so an "iczuj" that is present but empty is an error,
// not a missing value.
TEST_F(Pneu, MunicipalityCodeIsReadStrictly) {
    for (const QString& iczuj : {QStringLiteral("55A"), QString()}) {
        TModul m(2021);
        TXmlFixture x(pneuXml(2021));
        x.set(QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/partner/subjekt/iczuj"), iczuj);
        EXPECT_THROW(fill(2021, x, m), DAerror::EConvertError);
    }
}

// Parts are left out in two ways: table 2 stays as an element without content, the others are
// removed altogether. Neither may fail the fill.
TEST_F(Pneu, MissingPartsPrintEmpty) {
    TModul m(2021);
    TXmlFixture x(pneuXml(2021));
    x.remove(QStringLiteral("sekce3/priloha2"))
        .remove(QStringLiteral("sekce3/samostatnaPrilohaRocniZpravy"))
        .empty(QStringLiteral("sekce2/tabulka1a2/tabulka2"))
        .remove(QStringLiteral("sekce2/tabulka1a2/tabulka1/celkoveMnozstviZpetneOdebranychPneumatik"))
        .remove(QStringLiteral("sekce1/provozovna"));
    const TVysledek v = fill(2021, x, m);
    // The variable is still written, as an empty text, so nothing of the template's own content
    // shows in its place. The third annex keeps its number: annexes are found by name and do not
    // move up when one is missing.
    EXPECT_EQ(v.vars["tab3_priloha2_url"], "''");
    EXPECT_EQ(v.vars["tab3_priloha2_soubor"], "''");
    EXPECT_EQ(v.vars["tab3_priloha3_soubor"], "'priloha3.pdf'");
    EXPECT_EQ(v.vars["tab3_samostatnapriloha"], "''");
    EXPECT_EQ(v.vars["tab1odberobec"], "''");
    EXPECT_EQ(v.vars["p1_evidcisloosoby"], "''");
    EXPECT_TRUE(v.rows.isEmpty());
    // The table is created with its four fields even when it gets no row, so the template's names
    // of fields still resolve.
    EXPECT_EQ(v.fields.size(), 4);
}

TEST_F(Pneu, FillingTwiceGivesTheSameFormAndFreesTheFormerTable) {
    TModul m(2019);
    fill(2019, pneuXml(2019).toUtf8(), m);
    // Taken before the second fill, because both fills write to the same report and the same link.
    const TVysledek first = snapshot(m);
    // The second fill has to replace the table. If it added to the former one there would be six
    // rows instead of three and the comparison of rows would fail.
    form->p_VyplnReport(m.rep);
    const TVysledek second = snapshot(m);
    EXPECT_EQ(first.vars, second.vars);
    EXPECT_EQ(first.rows, second.rows);
    // A form object without a loaded file leaves the report as it is.
    auto prazdny = THlaseni_F_ODPRZ_PNEU_2019::Vytvor(QString(), m.link);
    EXPECT_FALSE(prazdny->XmlObjektNacten());
    EXPECT_EQ(prazdny->Tab2DataSet(), nullptr);
    EXPECT_EQ(prazdny->Verze(), QString());
    // A marker value: if the form without a file wrote anything to this variable, the marker would
    // be gone.
    m.rep->setVariable(QStringLiteral("p1_Rok"), QStringLiteral("'x'"));
    prazdny->p_VyplnReport(m.rep);
    EXPECT_EQ(m.rep->variableValue(QStringLiteral("p1_Rok")), "'x'");
    // The link was passed to the empty form too, so this shows that it did not detach or empty the
    // table of the earlier fill.
    EXPECT_EQ(m.link->RecordCount(), 3);
}

// Besides the contract of every template: the categories and the boxes of a foreign
// address from 2019 on.
TEST_P(PneuEdice, TheCategoriesAndAddressBoxesOfEveryTemplate) {
    const int rok = GetParam();
    TModul m(rok);
    // Stops here if the report was not found by its name; the calls below would go through a null
    // pointer.
    ASSERT_NE(m.rep, nullptr);
    EXPECT_EQ(m.rep->variablesOfCategory(QStringLiteral("Page 1")).size(), 17);
    EXPECT_EQ(m.rep->variablesOfCategory(QStringLiteral("Tab 1")).size(), 13);
    EXPECT_EQ(m.rep->variablesOfCategory(QStringLiteral("Tab3")).size(), 14);
    // Checked in both directions: the boxes must be there from 2019 on and must not be there
    // before, so a template assigned to the wrong year fails either way.
    const bool prepinane = rok >= 2019;
    EXPECT_EQ(m.rep->findObject(QStringLiteral("memStatOhlasovatel")) != nullptr, prepinane);
    EXPECT_EQ(m.rep->findObject(QStringLiteral("memZipOhlasovatel")) != nullptr, prepinane);
}

// Prints through the reader and reads the text of the PDF, so the template, the fill and the
// choice of the edition are tested together. The last pair is a document of version 2022 whose
// content is built for 2021; it has to print the same three pages.
TEST_F(Pneu, EveryEditionReadsBackFromThePdf) {
    const QString ico = QStringLiteral("0 0 0 2 5 6 7 8");
    for (const auto& [rok, verze] : {std::pair{2016, "2016"}, {2017, "2017"}, {2018, "2018"}, {2019, "2019"},
                                     {2020, "2020"}, {2021, "2021"}, {2021, "2022"}}) {
        SCOPED_TRACE(verze);
        TXmlFixture x(pneuXml(rok, QString::fromLatin1(verze)));
        // A name with apostrophes, a variable in brackets and a piece of an expression. Variables
        // hold quoted expressions, so a name that is not escaped would end the quotes early or
        // print the year instead of the brackets. The partner's name below tests the same for a
        // field of the table.
        x.set(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba/nazev"),
              QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
        x.set(QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/partner/subjekt/nazev"),
              QStringLiteral("O'Neil [p1_Rok] ' + 'x"));
        const QStringList pages = tiskStran(x, dir, QStringLiteral("pneu_%1.xml").arg(QLatin1String(verze)), 3);
        // The pages are taken by index below, so the test must not go on with fewer.
        ASSERT_EQ(pages.size(), 3);
        const QString p1 = pages[0];
        EXPECT_TRUE(p1.contains("Roční zpráva o plnění povinnosti zpětného odběru pneumatik"));
        EXPECT_TRUE(p1.contains("O'Neil [p1_Rok] ' + 'x"));
        EXPECT_TRUE(p1.contains("Evidenční číslo provozovatele kolektivního systému - Seznam:"));
        EXPECT_TRUE(p1.contains("KS-456"));
        EXPECT_TRUE(p1.contains("- zůstatek na skladu k 31. prosinci vykazovaného roku (R13, D15, N5)"));
        EXPECT_TRUE(p1.contains(rok == 2016 ? "6,125" : "6,1250"));
        EXPECT_TRUE(p1.contains("Řádek jedna dva"));
        // Boxes hold one character each: the IČO, the postcode and the date 05.03.21.
        const QString boxed = rok == 2016 ? ico : QStringLiteral("0 0 0 2 5 6 7 8");
        // Characters in boxes come out of the PDF with varying white space between them;
        // simplified reduces it to single blanks so that the digits can be found as one sequence.
        EXPECT_TRUE(QString(p1).simplified().contains(boxed)) << p1.toStdString();
        EXPECT_TRUE(p1.simplified().contains("1 1 0 0 0"));
        EXPECT_TRUE(p1.simplified().contains("0 5 0 3 2 1"));
        const QString p2 = pages[1];
        EXPECT_TRUE(p2.contains("Tabulka č. 2"));
        EXPECT_TRUE(p2.contains("Předané množství [t]:"));
        EXPECT_TRUE(p2.contains("O'Neil [p1_Rok] ' + 'x"));
        EXPECT_TRUE(p2.contains("DE Německo"));
        EXPECT_TRUE(p2.contains("Ústí nad Labem"));
        // Rows are printed in the order of the file. Sorting by code would put R1 before R3.
        EXPECT_LT(p2.indexOf("R3"), p2.indexOf("R1"));
        const QString p3 = pages[2];
        EXPECT_TRUE(p3.contains("Přehled samostatných příloh roční zprávy"));
        EXPECT_TRUE(p3.contains("priloha6.pdf"));
        EXPECT_TRUE(p3.contains("Samostatná příloha ročních zpráv:"));
        EXPECT_TRUE(p3.contains("samostatna.zip"));
        EXPECT_TRUE(p3.contains("Komentář k příloze"));
    }
}

// The same failure as in the strict reading of the municipality code, seen from the reader's side:
// the message has to name both the refused value and its element.
TEST_F(Pneu, ConversionErrorReachesTheReaderAndWritesNoPdf) {
    TXmlFixture x(pneuXml(2021));
    x.set(QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[0]/partner/subjekt/iczuj"), QStringLiteral("x"));
    ocekavejChybuTisku(x, QStringLiteral("chyba.xml"),
                       QStringLiteral("'x' není platná celočíselná hodnota prvku 'iczuj'."));
}


// Table 2 filled from the rows the form's load left out of its document and walked in the
// file one row at a time is cell for cell the table filled from the whole document of the
// same file, in every layout of the fill (2015, 2016, 2021): values of blanks, CDATA, an
// entity, a comment inside a value, a row named in capitals and a prefixed one (both kept
// in the head's document, rows all the same), foreign and missing partners, no rows; a row
// that cannot be read fails the fill alike.
TEST_F(Pneu, TheRowsWalkedInTheFileFillTable2AsTheWholeDocument) {
    // Used for all three years, although 2015 and 2016 take the establishment from another
    // element. That does no harm here, because one fill is compared with another and not with a
    // fixed text.
    const QString cz = partnerCz(QStringLiteral("<icp><icp>1001</icp></icp>"));
    // The name of the row element is a parameter so that the same row can be written in capitals.
    // The values go in unescaped, which lets a case pass CDATA, comments and entities as markup.
    const auto radek = [](const QString& pKod, const QString& pMnozstvi, const QString& pPartner,
                          const QString& pNazev = QStringLiteral("tabulka2Seq")) {
        return QStringLiteral(
                   "<%1><kodZpusobNakladani>%2</kodZpusobNakladani><predaneMnozstvi>%3</predaneMnozstvi>%4"
                   "</%1>")
            .arg(pNazev, pKod, pMnozstvi, pPartner);
    };
    // The country's name has a numeric character reference in it, so both ways of reading have to
    // resolve it to the same letter.
    const QString zahranicni = QStringLiteral(
        "<partner><zahranicniSubjekt><statKod>DE</statKod><statNazev>N&#283;mecko</statNazev></"
        "zahranicniSubjekt>"
        "</partner>");
    struct Pripad {
        const char* popis;
        QString tabulka2;  // the content of "tabulka2" as written in the file
        int radku;         // rows of the table
        bool chyba;        // the fill fails
    };
    const Pripad pripady[] = {
        {"blanks, CDATA, an entity",
         radek(QStringLiteral("<![CDATA[R5]]>"), QStringLiteral(" "), cz) +
             radek(QStringLiteral("R1"), QStringLiteral("\n  "),
                   QString(cz).replace("Recyklace", "Recyklace &amp; syn")) +
             radek(QStringLiteral("  "), QStringLiteral("<![CDATA[ 7.5 ]]>"), zahranicni),
         3, false},
        {"a comment inside a value",
         radek(QStringLiteral("R<!-- kód -->3"), QStringLiteral("12<!-- c -->.5"), cz), 1, false},
        {"a row in capitals first, a prefixed one next",
         radek(QStringLiteral("R9"), QStringLiteral("9"), cz, QStringLiteral("TABULKA2SEQ")) +
             QStringLiteral("<p:tabulka2Seq xmlns:p=\"urn:p\"><kodZpusobNakladani>X</kodZpusobNakladani>"
                            "</p:tabulka2Seq>") +
             radek(QStringLiteral("R2"), QStringLiteral("2"), cz),
         3, false},
        {"foreign and missing partners",
         radek(QStringLiteral("R1"), QStringLiteral("1"), zahranicni) +
             radek(QStringLiteral("R2"), QStringLiteral("2"), QString()) +
             radek(QStringLiteral("R3"), QStringLiteral("3"),
                   QStringLiteral("<partner><subjekt/></partner>")),
         3, false},
        {"no rows", QStringLiteral(" \n "), 0, false},
        {"a row that cannot be read",
         radek(QStringLiteral("R1"), QStringLiteral("1"), cz) +
             radek(QStringLiteral("R2"), QStringLiteral("2"), QString(cz).replace("554782", "55A")),
         0, true},
    };
    // The closing bracket in the pattern keeps it from matching "tabulka2Seq". The dot does not
    // match a line break, which is enough because pneuXml writes this table on one line; cases
    // with line breaks are put in as the replacement and are not matched again.
    static const QRegularExpression tabulka2(QStringLiteral("<tabulka2>.*</tabulka2>"));
    for (int rok : {2015, 2016, 2021}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::to_string(rok) + ": " + p.popis);
            const QString xml =
                pneuXml(rok).replace(tabulka2, QStringLiteral("<tabulka2>%1</tabulka2>").arg(p.tabulka2));
            // One file name a year: each case overwrites the file of the case before, so both
            // fills have to be finished before the loop goes on.
            const QString soubor = dir.filePath(QStringLiteral("radky%1.xml").arg(rok));
            zapisText(soubor, xml);
            const QString sablona =
                rok == 2015 ? QStringLiteral("repOdpPneu") : QStringLiteral("repODPRZ_PNEU");
            const QString sada =
                rok == 2015 ? QStringLiteral("frxSetOdpPneuTab2") : QStringLiteral("frxSetODPRZ_PNEU_Tab2");
            // The form as the reader makes it: its head bound, its rows walked.
            std::unique_ptr<TdmReporty> dm = DS_VytvorDmReporty(rok);
            TfrxDBDataset* link = dm->Dataset(sada);
            // The error is kept as a text instead of failing the test at once, so that a refusal
            // by the walked fill can be set against a refusal by the fill from the whole document.
            const QString chybaFormulare = odmitnuti([&] {
                if (rok == 2015)
                    form = vyplnFormular2015<THlaseniOdpadyPNEU2015>(
                        soubor, dm->Report(sablona),
                        [link](THlaseniOdpadyPNEU2015& h) { h.SetSetTab2(link); });
                else
                    vyplnFormular(formularRoku(kFormulare, rok)(soubor, {link}), soubor, dm->Report(sablona));
            });
            // The same table from the whole document of the file.
            const QDomDocument cely = DA_LoadXmlDocument(soubor);
            // A second module gives the comparison a table of its own. Filling the same link again
            // would replace the table that is to be compared.
            std::unique_ptr<TdmReporty> dmCely = DS_VytvorDmReporty(rok);
            TfrxDBDataset* linkCely = dmCely->Dataset(sada);
            // Goes past the form and calls the fill of the table directly on the element of the
            // fully loaded document, with the layout chosen by the year.
            const QString chybaCeleho = odmitnuti([&] {
                DS_VyplnTabulku2PNEU(TXmlElement(cely.documentElement())
                                         .Child(QStringLiteral("sekce2"))
                                         .Child(QStringLiteral("tabulka1a2"))
                                         .Child(QStringLiteral("tabulka2")),
                                     linkCely, DS_EdicePNEU(rok));
            });
            if (!obeVyplnena(chybaFormulare, chybaCeleho, p.chyba)) continue;
            // The form's document holds no row of the list: the table came from the walk.
            const TXmlElement t2 = form->XmlObjekt()
                                       .FindChild(QStringLiteral("sekce2"))
                                       .FindChild(QStringLiteral("tabulka1a2"))
                                       .FindChild(QStringLiteral("tabulka2"));
            // The comparison minds the case and the prefix on purpose: the rows "TABULKA2SEQ" and
            // "p:tabulka2Seq" do stay in the head's document, and only the plain name must not be
            // found there.
            for (const TXmlElement& r : t2.ChildElements())
                EXPECT_NE(r.dom().nodeName().toStdString(), "tabulka2Seq");
            // The expected count is given as well, because two tables that are both empty by
            // mistake would also be equal.
            ocekavejStejneTabulky({link}, {linkCely}, {p.radku});
        }
    }
}

namespace {

// The 2015 report: the stock element lies in the handling node under its 2015 name.
TXmlFixture pneu2015() {
    TXmlFixture x(pneuXml(2015));
    const QString t1 = QStringLiteral("sekce2/tabulka1a2/tabulka1/");
    // The element of the later editions is taken away, so the value 5.5 can reach the report only
    // from its place of 2015.
    x.remove(t1 + "prevodZeSkladuK31ProsinciPredchozihoRoku");
    x.set(t1 + "zpusobNakladaniSeZpetneOdebranymiPneumatikami/prevodZeSkladuK31ProsinciPredchozihoObdobi",
          QStringLiteral("5.5"));
    // Four decimals in the source: a fill that formatted to three would change the value, and 2015
    // has to print it as written.
    x.set(QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq[1]/predaneMnozstvi"),
          QStringLiteral("12.3456"));
    return x;
}

}  // namespace

// Keeps the data module in the fixture, since the tests hold just the pointers to the report and
// the link. Each call of fill2015 makes a new module, so the pointers of the call before must not
// be used after it. The dataset is given to the form by a setter, whereas the later forms take it
// when they are made.
class Pneu2015 : public Pneu {
  protected:
    void fill2015(const TXmlFixture& x, report::Report*& rep, TfrxDBDataset*& link) {
        dm = DS_VytvorDmReporty(2015);
        rep = dm->Report(QStringLiteral("repOdpPneu"));
        link = dm->Dataset(QStringLiteral("frxSetOdpPneuTab2"));
        TfrxDBDataset* tab2 = link;
        form = vyplnFormular2015<THlaseniOdpadyPNEU2015>(
            x.write(dir, QStringLiteral("pneu2015.xml")), rep,
            [tab2](THlaseniOdpadyPNEU2015& p) { p.SetSetTab2(tab2); });
    }
    std::unique_ptr<TdmReporty> dm;
};

TEST_F(Pneu2015, ValuesAsWrittenAndVariablesOnlyOfTheFill) {
    report::Report* rep = nullptr;
    TfrxDBDataset* link = nullptr;
    // Has to exist before the fill, because it collects the message boxes shown while it lives.
    Boxes boxes;
    fill2015(pneu2015(), rep, link);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(rep->UnknownNamesEmpty);
    // This edition neither groups thousands nor pads decimals: 1234.5 is written as it stands in
    // the file, where 2016 gives "1 234,500".
    EXPECT_EQ(rep->variableValue("Tab1UvedenoTrh"), "'1234.5'");
    EXPECT_EQ(rep->variableValue("Tab1NakladaniSklad"), "'5.5'");
    EXPECT_EQ(rep->variableValue("p1_VyrobceUlice"), "'Dlouhá, 12'");
    EXPECT_EQ(rep->variableValue("p1_VyrobceIco"), "'00025678'");
    // Day, month and year as eight digits without separators; the boxes of the template pick
    // single characters out of this text.
    EXPECT_EQ(rep->variableValue("p1_DatumVyhotoveni"), "'05032021'");
    EXPECT_EQ(rep->variableValue("p1_ZpracovatelTel"), "'123456789'");
    EXPECT_EQ(rep->variableValue("p1_Poznamky"), "'Řádek jedna dva'");
    EXPECT_EQ(rep->variableValue("Tab3_Priloha4_Soubor"), "'priloha4.pdf'");
    // Only what the fill writes: no categories, no fifth annex, no registration numbers.
    EXPECT_FALSE(rep->hasVariable("Tab3_Priloha5_URL"));
    EXPECT_FALSE(rep->hasVariable("Tab3_SamostatnaPriloha"));
    EXPECT_FALSE(rep->hasVariable("p1_EvidCisloOsoby"));
    EXPECT_TRUE(rep->variablesOfCategory(QStringLiteral("Page 1")).isEmpty());
    auto* t = dynamic_cast<report::MemTable*>(link->DataSet());
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->cell(0, "ID").toInt(), 0);
    EXPECT_EQ(t->cell(1, "ID").toInt(), 1);
    EXPECT_EQ(t->cell(0, "MNOZSTVI").toString(), "1234.5");
    EXPECT_EQ(t->cell(1, "MNOZSTVI").toString(), "12.3456");
    // The same form of text as in 2016: the establishment from "cisloProvozu" and the house number
    // without the orientation number.
    EXPECT_EQ(t->cell(0, "PARTNER").toString(),
              "12345678, P-7, Recyklace Ústí s.r.o." + CRLF + "Průmyslová, 12" + CRLF + "554782, Ústí nad Labem, 40001");
}

TEST_F(Pneu2015, ReporterVariantsAndAnUnreadSection) {
    report::Report* rep = nullptr;
    TfrxDBDataset* link = nullptr;
    {
        // A Czech street without a number; a trader without a firm name.
        TXmlFixture x = pneu2015();
        const QString o = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber/");
        // The legal person has to be removed first, so that the trader is the one subject left to
        // take the name from.
        x.remove(o + "pravnickaOsoba");
        x.inner(o + "fyzickaOsobaPodnikajici",
                QStringLiteral("<ic>1234</ic><osoba><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni></osoba>"));
        x.remove(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr/cisloPopisne"));
        fill2015(x, rep, link);
        EXPECT_EQ(rep->variableValue("p1_VyrobceNazev"), "'Eva Malá'");
        // A short IČO is filled with zeros from the left to eight digits, so 1234 gives 00001234
        // and fits the eight boxes.
        EXPECT_EQ(rep->variableValue("p1_VyrobceIco"), "'00001234'");
        // The comma after the street is written even when no number follows it.
        EXPECT_EQ(rep->variableValue("p1_VyrobceUlice"), "'Dlouhá, '");
    }
    {
        // A foreign address: street and municipality from its lines, no post code and ZÚJ.
        TXmlFixture x = pneu2015();
        x.inner(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr"),
                QStringLiteral("<addressNonCr><countryCode>DE</countryCode><addressLine1>Hauptstraße 1</addressLine1>"
                               "<addressLine2>Berlin</addressLine2><zipCode>10115</zipCode></addressNonCr>"));
        fill2015(x, rep, link);
        EXPECT_EQ(rep->variableValue("p1_VyrobceUlice"), "'Hauptstraße 1'");
        EXPECT_EQ(rep->variableValue("p1_VyrobceObec"), "'Berlin'");
        // The foreign zip code is not carried over to the boxes of the Czech postcode: the
        // variable does not exist at all, which is more than being empty.
        EXPECT_FALSE(rep->hasVariable("p1_VyrobcePsc"));
        EXPECT_FALSE(rep->hasVariable("p1_VyrobceZuj"));
        report::PreparedReport prepared;
        // Building the pages has to succeed even though the two variables were not created.
        EXPECT_NO_THROW(report::prepare(*rep, prepared));
    }
    {
        // A section without the date: the warning, and the date prints empty.
        TXmlFixture x = pneu2015();
        x.remove(QStringLiteral("sekce1/hlaseniVyplnil/datumVyplneni"));
        // Made new inside this block so that it holds the messages of this one fill.
        Boxes boxes;
        fill2015(x, rep, link);
        EXPECT_EQ(boxes.shown, QStringList{"Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"});
        EXPECT_EQ(rep->variableValue("p1_DatumVyhotoveni"), "''");
        // The warning does not stop the fill: the year is still written although the date of the
        // same section could not be read.
        EXPECT_EQ(rep->variableValue("p1_Rok"), "'2015'");
    }
}

// Every name in brackets of a memo that is no label is a variable of the 2015 template.
TEST_F(Pneu2015, TheTemplateDeclaresWhatItsMemosName) {
    auto dm = DS_VytvorDmReporty(2015);
    report::Report* rep = dm->Report(QStringLiteral("repOdpPneu"));
    ASSERT_NE(rep, nullptr);
    for (report::Object* o : rep->allObjects()) {
        // Labels with the unit "[t]" are left out because the unit would be read as the name of a
        // variable. Literal memos are not evaluated, so brackets in them name nothing.
        if (auto* memo = dynamic_cast<report::MemoView*>(o); memo && !memo->Literal && !memo->Text.contains("[t]")) {
            for (const QString& n : variableNames(memo->Text))
                EXPECT_TRUE(rep->hasVariable(n)) << memo->Name.toStdString() << ": " << n.toStdString();
        }
    }
}

// The texts are expected as 2015 writes them, "1234.5" and "12.3456", without grouping or padding.
// The name of the fifth annex is in the document but must not appear on page 3, in line with the
// variables that this fill does not write.
const TOdber2015 k2015[] = {
    {"Pneu", "repOdpPneu", 4, {"memIco8", "memDatum6", "memPsc5", "memZuj6"}, {"memIco9", "memEvidOsoby"},
     [] { return QString::fromUtf8(pneu2015().bytes()); }, 3,
     {{1, "Roční zpráva o plnění povinnosti zpětného odběru pneumatik"},
      {1, "Povinná osoba:"},
      {1, "Ulice, č.p. :"},
      {1, "- převod ze skladu k 31. prosinci předchozího roku (C00)"},
      {1, "1234.5"},
      {2, "- způsob nakládání s odpadními pneumatikami"},
      {2, "12.3456"},
      {3, "Přehled požadovaných příloh"},
      {3, "Seznam sdružených povinných osob"}},
     // The date boxes hold characters 1 to 4, 7 and 8 of "05032021".
     {{1, "0 5 0 3 2 1"}}, {{3, "priloha5.pdf"}}},
};

// One instance of each PneuEdice test for each year in kFormulare, so an edition added to that
// list is tested here and in the template checks below without further changes, as long as the
// expectations above hold for it.
INSTANTIATE_TEST_SUITE_P(Roky, PneuEdice, ::testing::ValuesIn(roky(kFormulare)), rokem);
INSTANTIATE_TEST_SUITE_P(Pneu, OdberSablona, ::testing::ValuesIn(poRocich(kFormulare, &sablona)), jmenoSablony);
// The year 2015 is not in kFormulare, so it runs through a suite of its own with the table above.
INSTANTIATE_TEST_SUITE_P(Pneu, Odber2015, ::testing::ValuesIn(k2015), jmeno2015);
