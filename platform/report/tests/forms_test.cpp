// What the print forms need of the layer, each read back from the PDF (pdftotext,
// pdfinfo, pdffonts) or from the prepared pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportExpr.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "ReportTestUtil.h"

using namespace report;
using reporttest::pdfPages;
using reporttest::pdfText;

namespace {

// Builds a whole template around ready-made page XML; nothing is escaped here, so callers pass
// valid markup. rootAttrs lands right behind the closing quote of Title and therefore has to start
// with a space, as in " UnknownNamesEmpty=\"1\"". The Variables element is left out when there are
// none. The title is looked up again in the PDF's properties by the compression test.
QString xmlReport(const QString& pages, const QString& variables = QString(), const QString& rootAttrs = QString()) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Zkouška\"") + rootAttrs +
           QStringLiteral(">") +
           (variables.isEmpty() ? QString() : QStringLiteral("<Variables>") + variables + QStringLiteral("</Variables>")) +
           pages + QStringLiteral("</Report>");
}

// A table "t" with the fields N (1..n) and the given others.
struct Table {
    // Sets only the name, the one that DataSet="t" and [t.Field] refer to; each test adds its own
    // fields and rows. The report is given the address of the inner table, so a Table has to live
    // until the last prepare that reads it.
    explicit Table(const QString& name = QStringLiteral("t")) : table(name) {}
    MemTable table;
};

// Hands the file name back so that calls can be nested, as in pdfText(pdf(p)).
QString exportPdf(const PreparedReport& p, const QString& file, bool compressed = true) {
    PdfExport pdf;
    pdf.FileName = file;
    pdf.Compressed = compressed;
    pdf.exportReport(p);
    return file;
}

// Normalises the blanks pdftotext puts between words.
QString squeeze(const QString& s) {
    // Line ends are left out of the class on purpose: several tests look for a whole line or split
    // the result at its line ends. Being static, the expression is compiled once.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return QString(s).replace(blanks, QStringLiteral(" "));
}

// Each test gets a fresh report and its own temporary directory, which is deleted with the PDFs
// and pictures in it when the test ends.
class ReportForms : public ::testing::Test {
  protected:
    // Loads into the fixture's r, so a test can afterwards change or save that same report. Tables
    // are registered before this call, and loading leaves them registered. A second call replaces
    // the pages of the first, which the stretching test relies on. An Error from loading or
    // preparing passes through to the test.
    PreparedReport prepareXml(const QString& xml) {
        loadTemplate(r, xml.toUtf8());
        PreparedReport p;
        prepare(r, p);
        return p;
    }
    // A second export under the same name overwrites the first, so a test that wants both files
    // names them.
    QString pdf(const PreparedReport& p, const QString& name = QStringLiteral("r.pdf")) {
        return exportPdf(p, dir.filePath(name));
    }
    QTemporaryDir dir;
    Report r;
};

// %1 makes the object names unique for each report page and %2 is the data set. arg() fills the
// lowest marker first, hence the order .arg(1).arg("a") below. The &lt;Page&gt; arrives as
// [<Page>] after XML decoding and has to print the same number as [Page]. The names with # count
// through the whole report, those without it only through one run.
const QString kListBands = QStringLiteral(
    "<Band Name=\"PH%1\" Kind=\"PageHeader\" Height=\"30\"><Memo Name=\"mH%1\" Width=\"500\" Height=\"30\">"
    "List [Page]/[TotalPages] ([&lt;Page&gt;])</Memo></Band>"
    "<Band Name=\"MD%1\" Kind=\"MasterData\" Top=\"40\" Height=\"20\" DataSet=\"%2\">"
    "<Memo Name=\"mR%1\" Width=\"300\" Height=\"20\">Řádek [Line]</Memo></Band>"
    "<Band Name=\"PF%1\" Kind=\"PageFooter\" Top=\"80\" Height=\"20\"><Memo Name=\"mF%1\" Width=\"400\" Height=\"20\">"
    "Strana č.[Page#] ze [TotalPages#]</Memo></Band>");

// Two report pages with lists of 70 and 120 rows give runs of two and three sheets.
// ResetPageNumbers on the second page starts its run at 1 again, while the footer counts on to 5.
TEST_F(ReportForms, PageNumbersOfEachRunBesideThoseOfTheWholeReport) {
    Table a(QStringLiteral("a")), b(QStringLiteral("b"));
    a.table.addField(QStringLiteral("N"));
    b.table.addField(QStringLiteral("N"));
    for (int i = 0; i < 70; ++i) a.table.appendRow({i});
    for (int i = 0; i < 120; ++i) b.table.appendRow({i});
    r.registerDataSource(&a.table);
    r.registerDataSource(&b.table);
    const PreparedReport p = prepareXml(xmlReport(
        QStringLiteral("<Page Name=\"Page1\">") + kListBands.arg(1).arg(QStringLiteral("a")) +
        QStringLiteral("</Page><Page Name=\"Page2\" ResetPageNumbers=\"1\">") + kListBands.arg(2).arg(QStringLiteral("b")) +
        QStringLiteral("</Page>")));
    const QString file = pdf(p);
    ASSERT_EQ(pdfPages(file), 5);
    // Sheet 4, for example, is the second of the three sheets of the second run: its header reads
    // "List 2/3 (2)" and its footer "Strana č.4 ze 5".
    const struct {
        int page, run, runTotal;
    } expected[] = {{1, 1, 2}, {2, 2, 2}, {3, 1, 3}, {4, 2, 3}, {5, 3, 3}};
    for (const auto& e : expected) {
        const QString text = squeeze(pdfText(file, e.page));
        EXPECT_TRUE(text.contains(QStringLiteral("List %1/%2 (%1)").arg(e.run).arg(e.runTotal))) << e.page << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Strana č.%1 ze 5").arg(e.page))) << text.toStdString();
    }
    // [Line] counts the rows of its band: the second page's band starts at 1 again.
    EXPECT_TRUE(pdfText(file, 2).contains(QStringLiteral("Řádek 70")));
    // The number has to be followed by the end of its line. A plain search for "Řádek 1" would
    // also find "Řádek 10" or "Řádek 100", and would pass even if the count had gone on from 71.
    EXPECT_TRUE(pdfText(file, 3).contains(QRegularExpression(QStringLiteral("Řádek 1\\s*\\n"))));
    EXPECT_TRUE(pdfText(file, 5).contains(QStringLiteral("Řádek 120")));
    reporttest::pdfPicture(file, 3, dir.filePath(QStringLiteral("cislovani")));
}

// Sixty rows of group A take two sheets and the ten of B a third. StartNewPage on the group header
// must not leave an empty sheet before the first group, or the count of 3 would fail. [TotalPages]
// is the length of the group's own run, so it is 2 on the sheets of A and 1 on that of B.
TEST_F(ReportForms, GroupStartingANewPageRestartsThePageNumbers) {
    Table t;
    t.table.addField(QStringLiteral("G"));
    for (int i = 0; i < 60; ++i) t.table.appendRow({QStringLiteral("A")});
    for (int i = 0; i < 10; ++i) t.table.appendRow({QStringLiteral("B")});
    r.registerDataSource(&t.table);
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\">"
        "<Band Name=\"PH\" Kind=\"PageHeader\" Height=\"30\"><Memo Name=\"mH\" Width=\"500\" Height=\"30\">"
        "Skupina strana [Page] z [TotalPages]</Memo></Band>"
        "<Band Name=\"GH\" Kind=\"GroupHeader\" Top=\"35\" Height=\"20\" Condition=\"t.G\" StartNewPage=\"1\" ResetPageNumbers=\"1\">"
        "<Memo Name=\"mG\" Width=\"300\" Height=\"20\">Skupina [t.G]</Memo></Band>"
        "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"60\" Height=\"20\" DataSet=\"t\">"
        "<Memo Name=\"mR\" Width=\"300\" Height=\"20\">[t.G] [Line#]</Memo></Band>"
        "</Page>")));
    const QString file = pdf(p);
    ASSERT_EQ(pdfPages(file), 3);
    EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("Skupina strana 1 z 2")));
    EXPECT_TRUE(pdfText(file, 2).contains(QStringLiteral("Skupina strana 2 z 2")));
    EXPECT_TRUE(pdfText(file, 3).contains(QStringLiteral("Skupina strana 1 z 1")));
    EXPECT_TRUE(pdfText(file, 3).contains(QStringLiteral("Skupina B")));
}

TEST_F(ReportForms, UnknownNamesFailOrPrintEmptyByTheReportsSwitch) {
    // The bars around [Rok] make an empty value visible in the printed text. p1_Nazev is defined
    // nowhere, while Rok comes from the variable list.
    const QString page = QStringLiteral(
        "<Page Name=\"Page1\"><Band Name=\"T\" Kind=\"ReportTitle\" Height=\"20\">"
        "<Memo Name=\"mT\" Width=\"500\" Height=\"20\">Firma: [p1_Nazev]|[Rok]|</Memo></Band></Page>");
    // A variable's value is itself an expression, so a text needs the inner apostrophes; they do
    // not print.
    const QString vars = QStringLiteral("<Variable Name=\"Rok\" Value=\"'2015'\"/>");
    // The error has to name the unknown name in its detail. If nothing is thrown, FAIL ends the
    // test here and the cases with the switch do not run.
    try {
        prepareXml(xmlReport(page, vars));
        FAIL() << "an unknown name is an error by default";
    } catch (const Error& e) {
        EXPECT_TRUE(e.detail().contains(QStringLiteral("p1_Nazev"))) << e.fullText().toStdString();
    }
    PreparedReport p = prepareXml(xmlReport(page, vars, QStringLiteral(" UnknownNamesEmpty=\"1\"")));
    EXPECT_EQ(p.pageTexts(0), QStringList{QStringLiteral("Firma: |2015|")});
    // The forms of that year empty the variable list before they print.
    r.variables().clear();
    // With the list cleared Rok is as unknown as p1_Nazev, so nothing stands between the bars.
    // Preparing into the same p replaces its earlier pages.
    prepare(r, p);
    EXPECT_EQ(p.pageTexts(0), QStringList{QStringLiteral("Firma: ||")});
    // The switch survives saving.
    Report again;
    loadTemplate(again, saveTemplate(r));
    EXPECT_TRUE(again.UnknownNamesEmpty);
}

// Brackets are evaluated once, in the template's own text; what an expression or a field yields is
// printed as it is. The five memos cover the ways a bracketed text gets onto paper: a literal
// memo, a variable, a field in an expression, a memo bound by DataField, and a quoted string
// inside an expression. In the last one the bracket within the apostrophes must not end the
// expression early.
TEST_F(ReportForms, TextsFromDataAndTheProgramPrintAsWritten) {
    Table t;
    t.table.addField(QStringLiteral("Nazev"));
    t.table.appendRow({QStringLiteral("Beta [SK] a.s.")});
    r.registerDataSource(&t.table);
    const QString xml = xmlReport(
        QStringLiteral("<Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"100\" DataSet=\"t\">"
                       "<Memo Name=\"mLit\" Width=\"500\" Height=\"20\" Literal=\"1\">Alfa [CZ] s.r.o.</Memo>"
                       "<Memo Name=\"mVar\" Top=\"20\" Width=\"500\" Height=\"20\">Odběratel: [Firma]</Memo>"
                       "<Memo Name=\"mFld\" Top=\"40\" Width=\"500\" Height=\"20\">Dodavatel: [t.\"Nazev\"]</Memo>"
                       "<Memo Name=\"mBnd\" Top=\"60\" Width=\"500\" Height=\"20\" DataSet=\"t\" DataField=\"Nazev\"/>"
                       "<Memo Name=\"mQ\" Top=\"80\" Width=\"500\" Height=\"20\">['Gama [AT] GmbH']</Memo>"
                       "</Band></Page>"),
        QStringLiteral("<Variable Name=\"Firma\" Value=\"'Delta [PL] sp. z o.o.'\"/>"));
    const PreparedReport p = prepareXml(xml);
    const QString text = squeeze(pdfText(pdf(p)));
    for (const char* s : {"Alfa [CZ] s.r.o.", "Odběratel: Delta [PL] sp. z o.o.", "Dodavatel: Beta [SK] a.s.",
                          "Beta [SK] a.s.\n", "Gama [AT] GmbH"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    // A literal memo's text stays literal through saving and loading.
    Report again;
    loadTemplate(again, saveTemplate(r));
    EXPECT_TRUE(static_cast<MemoView*>(again.findObject(QStringLiteral("mLit")))->Literal);
    // The same text as an expression is a fault of the template.
    static_cast<MemoView*>(r.findObject(QStringLiteral("mLit")))->Literal = false;
    // With Literal off, [CZ] is taken for a name that nothing defines. This report lacks
    // UnknownNamesEmpty, so the preparation throws instead of printing a gap.
    PreparedReport q;
    EXPECT_THROW(prepare(r, q), Error);
}

// The same band is prepared with StretchRow off and on. Only mB may stretch by itself; the switch
// pulls the other cells and the separator line down to the same bottom edge.
TEST_F(ReportForms, CellsThatStretchAsOneRowShareTheTallestHeight) {
    const QString longText = QStringLiteral("Dlouhý název odpadu, který se do jednoho řádku buňky nevejde a zalomí se "
                                            "do několika řádků pod sebou");
    for (bool row : {false, true}) {
        const PreparedReport p = prepareXml(xmlReport(
            QStringLiteral("<Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" RowCount=\"2\" StretchRow=\"%1\">"
                           "<Memo Name=\"mA\" Width=\"80\" Height=\"20\" Frame=\"All\">170101</Memo>"
                           "<Memo Name=\"mB\" Left=\"80\" Width=\"150\" Height=\"20\" Frame=\"All\" Stretch=\"1\">%2</Memo>"
                           "<Memo Name=\"mC\" Left=\"230\" Width=\"80\" Height=\"20\" Frame=\"All\" HAlign=\"Right\">12,5</Memo>"
                           "<Line Name=\"lSep\" Left=\"320\" Width=\"0\" Height=\"20\"/>"
                           "</Band></Page>")
                .arg(row ? 1 : 0)
                .arg(longText)));
        // Items come in printing order, four objects for each of the two rows: 0 to 3 are the
        // first row, 1 is the long cell, 3 the line without width, and 4 opens the second row.
        const auto& items = p.pages[0].items;
        ASSERT_EQ(items.size(), 8u);
        const double tall = items[1].rect.bottom();
        EXPECT_GT(items[1].rect.height(), 40) << "the long text grows";
        // Without the switch these three keep their 20 units and end well above the long cell,
        // which is more than 40 high. With it all four end at the same place, so their frames
        // close in one line.
        for (int k : {0, 2, 3}) {
            if (row)
                EXPECT_NEAR(items[size_t(k)].rect.bottom(), tall, 0.01) << k;
            else
                EXPECT_LT(items[size_t(k)].rect.bottom(), tall - 10) << k;
        }
        // The second row starts below the tallest cell of the first.
        EXPECT_NEAR(items[4].rect.top(), tall, 0.01);
        if (row) {
            const QString file = pdf(p, QStringLiteral("radek.pdf"));
            reporttest::pdfPicture(file, 1, dir.filePath(QStringLiteral("radek")));
            EXPECT_TRUE(pdfText(file).contains(QStringLiteral("170101")));
        }
    }
}

// The second row holds a memo of 120 lines, more than one sheet can take, so the band has to be
// cut between lines and carried on. The short first row makes the long one start partway down the
// page.
TEST_F(ReportForms, BandTallerThanThePageContinuesBelowTheNextPageHeader) {
    QStringList lines;
    for (int i = 1; i <= 120; ++i) lines << QStringLiteral("Partner %1, Dlouhá ulice %1, Obec").arg(i);
    Table t;
    t.table.addField(QStringLiteral("Partner"));
    t.table.appendRow({QStringLiteral("krátký")});
    t.table.appendRow({lines.join(QLatin1Char('\n'))});
    r.registerDataSource(&t.table);
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\">"
        "<Band Name=\"PH\" Kind=\"PageHeader\" Height=\"40\"><Memo Name=\"mH\" Width=\"500\" Height=\"40\">Hlavička listu</Memo></Band>"
        "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"50\" Height=\"20\" DataSet=\"t\">"
        "<Memo Name=\"mP\" Width=\"400\" Height=\"20\" Stretch=\"1\" Frame=\"All\">[t.Partner]</Memo></Band>"
        "<Band Name=\"PF\" Kind=\"PageFooter\" Top=\"90\" Height=\"30\"><Memo Name=\"mF\" Width=\"500\" Height=\"30\">"
        "Patička [Page#]</Memo></Band></Page>")));
    ASSERT_GE(p.pageCount(), 2);
    // The space for data ends where the footer begins: the page height less the bottom margin of
    // 10 mm and the footer's 30 units. At the top it begins below the margin and the header's 40
    // units.
    const double footerTop = p.pages[0].height - 10 * kUnitsPerMm - 30;
    const double headerBottom = 10 * kUnitsPerMm + 40;
    for (int i = 0; i < p.pageCount(); ++i) {
        for (const DrawItem& it : p.pages[size_t(i)].items) {
            // The footer's memo lies below footerTop by design and is left out. The header is held
            // to the lower limit only; the data memo has to keep both, on each sheet it continues
            // on.
            if (it.name == QLatin1String("mF")) continue;
            EXPECT_LE(it.rect.bottom(), footerTop + 0.01) << "page " << i + 1 << " " << it.name.toStdString();
            if (it.name == QLatin1String("mP")) {
                EXPECT_GE(it.rect.top(), headerBottom - 0.01) << "below the header";
            }
        }
    }
    const QString file = pdf(p);
    // Searched over all sheets together, so a line lost at a cut shows up wherever the cut falls.
    // The comma after the number keeps "Partner 1" from matching "Partner 10", and the line end
    // proves that the line was printed whole.
    const QString all = pdfText(file);
    for (int i = 1; i <= 120; ++i)
        EXPECT_TRUE(all.contains(QStringLiteral("Partner %1, Dlouhá ulice %1, Obec\n").arg(i))) << i;
    for (int i = 1; i <= pdfPages(file); ++i) {
        EXPECT_TRUE(pdfText(file, i).contains(QStringLiteral("Hlavička listu"))) << i;
        EXPECT_TRUE(pdfText(file, i).contains(QStringLiteral("Patička %1").arg(i))) << i;
    }
    reporttest::pdfPicture(file, 2, dir.filePath(QStringLiteral("deleny")));
}

// CharIndex prints one character of a memo's text, counted from 1, as forms with a box for each
// digit need it.
TEST_F(ReportForms, CharacterBoxesOfVariablesAndFields) {
    Table t;
    t.table.addField(QStringLiteral("Ico"));
    t.table.appendRow({QStringLiteral("00123456")});
    r.registerDataSource(&t.table);
    QString memos;
    // From '07.03.2024' position 2 gives "7" and position 9 gives "2"; the dots count too.
    // Position 6 of '12345' is past the end and prints nothing. Ico is stored as text, so its
    // leading zeros hold their places and position 3 is "1". In "Č[Psc]" the first character is
    // the Č: the position applies to the whole expanded text, and to characters rather than UTF-8
    // bytes.
    const struct {
        const char* name;
        const char* attrs;
        const char* text;
        const char* prints;
    } cases[] = {
        {"mPsc1", "CharIndex=\"1\"", "[Psc]", "1"},       {"mPsc5", "CharIndex=\"5\"", "[Psc]", "5"},
        {"mPsc6", "CharIndex=\"6\"", "[Psc]", ""},        {"mDen2", "CharIndex=\"2\"", "[Datum]", "7"},
        {"mRok9", "CharIndex=\"9\"", "[Datum]", "2"},     {"mIco3", "CharIndex=\"3\" DataSet=\"t\" DataField=\"Ico\"", "", "1"},
        {"mIco8", "CharIndex=\"8\"", "[t.\"Ico\"]", "6"}, {"mZuj", "CharIndex=\"1\"", "Č[Psc]", "Č"},
    };
    int left = 0;
    for (const auto& c : cases) {
        memos += QStringLiteral("<Memo Name=\"%1\" Left=\"%2\" Width=\"20\" Height=\"20\" %3>%4</Memo>")
                     .arg(QLatin1String(c.name))
                     .arg(left)
                     .arg(QLatin1String(c.attrs), QString::fromUtf8(c.text).toHtmlEscaped());
        // Boxes 20 wide at steps of 30 leave a gap of 10, so the text read back from the PDF has a
        // blank between neighbours.
        left += 30;
    }
    const PreparedReport p = prepareXml(xmlReport(
        QStringLiteral("<Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" DataSet=\"t\">") + memos +
            QStringLiteral("</Band></Page>"),
        QStringLiteral("<Variable Name=\"Psc\" Value=\"'12345'\"/><Variable Name=\"Datum\" Value=\"'07.03.2024'\"/>")));
    const auto& items = p.pages[0].items;
    // The box with nothing to print still yields an item, with an empty text, so items and cases
    // can be compared by index.
    ASSERT_EQ(items.size(), std::size(cases));
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].text, QString::fromUtf8(cases[i].prints)) << cases[i].name;
    const QString file = pdf(p);
    // Seven characters for eight boxes: the empty one between 5 and 7 leaves only blanks, which
    // squeeze joins into one.
    EXPECT_TRUE(squeeze(pdfText(file)).contains(QStringLiteral("1 5 7 2 1 6 Č")));
    reporttest::pdfPicture(file, 1, dir.filePath(QStringLiteral("policka")), 100);
}

// Neither table is sorted by the key. For each master row the details are gathered from the whole
// detail table and keep their own order among themselves.
TEST_F(ReportForms, DetailRowsFollowTheirMasterInAnyOrder) {
    Table m(QStringLiteral("m")), d(QStringLiteral("d"));
    m.table.addField(QStringLiteral("ID"));
    for (int id : {3, 1, 2}) m.table.appendRow({id});
    d.table.addField(QStringLiteral("MID"));
    d.table.addField(QStringLiteral("T"));
    // The text "3" has to match the number 3. The row with a null key belongs to no master and
    // must not print.
    const std::pair<QVariant, const char*> rows[] = {{1, "a"}, {3, "b"}, {1, "c"}, {QStringLiteral("3"), "d"}, {QVariant(), "e"}};
    for (const auto& r2 : rows) d.table.appendRow({r2.first, QString::fromLatin1(r2.second)});
    // Ties d to m: a detail row belongs to the master row whose ID equals its MID.
    d.table.setMaster(&m.table, QStringLiteral("ID"), QStringLiteral("MID"));
    r.registerDataSource(&m.table);
    r.registerDataSource(&d.table);
    // Puts the cursor off the first row, so that the check after the preparation can tell a
    // restored cursor from one merely rewound.
    m.table.setRow(1);
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" DataSet=\"m\">"
        "<Memo Name=\"mM\" Width=\"100\" Height=\"20\">M[m.ID]</Memo></Band>"
        "<Band Name=\"DD\" Kind=\"DetailData\" Top=\"30\" Height=\"20\" DataSet=\"d\">"
        "<Memo Name=\"mDet\" Left=\"20\" Width=\"100\" Height=\"20\">[d.T][Line]</Memo></Band>"
        "<Band Name=\"F\" Kind=\"Footer\" Top=\"60\" Height=\"20\">"
        "<Memo Name=\"mS\" Width=\"100\" Height=\"20\">[SUM(d.MID)]</Memo></Band></Page>")));
    // For master 3 the details are b and d, numbered 1 and 2, and the footer sums their keys to 6,
    // the text "3" included. Master 1 starts the numbering and the sum again: a, c and 2. Master 2
    // has no details, so neither a detail row nor a footer follows it.
    EXPECT_EQ(p.pageTexts(0), QStringList({QStringLiteral("M3"), QStringLiteral("b1"), QStringLiteral("d2"), QStringLiteral("6"),
                                           QStringLiteral("M1"), QStringLiteral("a1"), QStringLiteral("c2"), QStringLiteral("2"),
                                           QStringLiteral("M2")}))
        << p.pageTexts(0).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(m.table.row(), 1) << "the cursor is back where it was";
    // Outside the preparation the detail follows its master row by row as before.
    m.table.setRow(0);
    d.table.first();
    EXPECT_EQ(d.table.value(QStringLiteral("T")).toString(), QStringLiteral("b"));
    d.table.next();
    EXPECT_EQ(d.table.value(QStringLiteral("T")).toString(), QStringLiteral("d"));
    d.table.next();
    EXPECT_TRUE(d.table.eof());
}

TEST(ReportFormats, DisplayFormatsInTheProgramsFormat) {
    // Rounding comes before the other rules. 999.9996 becomes 1000 and only then gets its
    // thousands apart, -0.001 loses its sign along with its digits, and 0.0004 counts as a zero to
    // hide under "0.000". A # after the point prints a digit only where one is needed, so 2.0
    // gives "2". Texts that read as a number, with a comma or a point, or as a date are formatted;
    // other texts pass unchanged. In dates mm is the month and nn the minutes.
    const struct {
        QVariant value;
        const char* format;
        bool hideZeros;
        const char* prints;
    } cases[] = {
        {1234.5, "0.00", false, "1234,50"},
        {1234.5, "# ##0.000000", false, "1 234,500000"},
        {1234567.891, "# ##0.00", false, "1 234 567,89"},
        {999.9996, "# ##0.000", false, "1 000,000"},
        {0.1, "0.######", false, "0,1"},
        {2.0, "0.######", false, "2"},
        {0.0000004, "0.######", false, "0"},
        {1.23456789, "0.000000", false, "1,234568"},
        {-0.001, "0.00", false, "0,00"},
        {-12.345, "0.00", false, "-12,35"},
        {qlonglong(42), "0.00", false, "42,00"},
        {QStringLiteral("12,5"), "0.000", false, "12,500"},
        {QStringLiteral("12.5"), "0.000", false, "12,500"},
        {QStringLiteral("neuvedeno"), "0.000", false, "neuvedeno"},
        {0.0, "0.000", true, ""},
        {0.0004, "0.000", true, ""},
        {QStringLiteral("0"), "", true, ""},
        {1.5, "", true, "1,5"},
        {QDate(2024, 3, 7), "dd.mm.yyyy", false, "07.03.2024"},
        {QDate(2024, 3, 7), "d.m.yy", false, "7.3.24"},
        {QStringLiteral("7.3.2024"), "dd.mm.yyyy", false, "07.03.2024"},
        {QTime(9, 5), "hh:nn", false, "09:05"},
        {QDateTime(QDate(2024, 3, 7), QTime(9, 5)), "dd.mm.yyyy hh:nn", false, "07.03.2024 09:05"},
        {QVariant(), "0.00", false, ""},
    };
    for (const auto& c : cases) {
        DisplayOptions o{QString::fromLatin1(c.format), c.hideZeros};
        EXPECT_EQ(expr::formatDisplay(c.value, o), QString::fromUtf8(c.prints)) << c.format << " " << c.value.toString().toStdString();
    }
    // The date comes from the context, so the expected text does not depend on the day the test
    // runs. Without a format of its own a date prints as dd.mm.yyyy.
    ExprContext ctx;
    ctx.date = QDate(2024, 3, 7);
    EXPECT_EQ(expr::expand(QStringLiteral("Dne [Date]"), ctx), QStringLiteral("Dne 07.03.2024"));
}

// The same field is summed at two levels: the group footer starts again with each group, and the
// footer of the data runs over all rows. DisplayFormat applies to the value of the expression and
// leaves the words around it alone.
TEST_F(ReportForms, SumsOfDataAndGroupFootersInTheirFormat) {
    Table t;
    t.table.addField(QStringLiteral("G"));
    t.table.addField(QStringLiteral("Q"));
    t.table.appendRow({QStringLiteral("A"), 1.5});
    // A number stored as text with a decimal comma has to count in the sums: 1.5 + 2.25 gives
    // 3,750 for group A.
    t.table.appendRow({QStringLiteral("A"), QStringLiteral("2,25")});
    t.table.appendRow({QStringLiteral("B"), 3});
    // A null adds nothing, so group C sums to 0,000 and the total stays 3.75 + 3 = 6,750.
    t.table.appendRow({QStringLiteral("C"), QVariant()});
    r.registerDataSource(&t.table);
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\">"
        "<Band Name=\"GH\" Kind=\"GroupHeader\" Height=\"20\" Condition=\"t.G\"><Memo Name=\"mG\" Width=\"200\" Height=\"20\">Skupina [t.G]</Memo></Band>"
        "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"25\" Height=\"20\" DataSet=\"t\">"
        "<Memo Name=\"mQ\" Width=\"200\" Height=\"20\" DisplayFormat=\"# ##0.000000\">[t.Q]</Memo>"
        "<Memo Name=\"mZ\" Left=\"200\" Width=\"100\" Height=\"20\" DataSet=\"t\" DataField=\"Q\" DisplayFormat=\"0.00\" HideZeros=\"1\"/></Band>"
        "<Band Name=\"GF\" Kind=\"GroupFooter\" Top=\"50\" Height=\"20\"><Memo Name=\"mGS\" Width=\"300\" Height=\"20\" "
        "DisplayFormat=\"0.000\">Za skupinu [SUM(t.\"Q\")]</Memo></Band>"
        "<Band Name=\"F\" Kind=\"Footer\" Top=\"75\" Height=\"20\"><Memo Name=\"mS\" Width=\"300\" Height=\"20\" "
        "DisplayFormat=\"0.000\">CELKEM (t): [SUM(t.Q)]</Memo></Band>"
        "</Page>")));
    // pageTexts skips memos that print nothing: the two memos of the null row in group C do not
    // appear between its header and its footer.
    const QStringList texts = p.pageTexts(0);
    const QStringList expected = {QStringLiteral("Skupina A"),  QStringLiteral("1,500000"),       QStringLiteral("1,50"),
                                  QStringLiteral("2,250000"),   QStringLiteral("2,25"),           QStringLiteral("Za skupinu 3,750"),
                                  QStringLiteral("Skupina B"),  QStringLiteral("3,000000"),       QStringLiteral("3,00"),
                                  QStringLiteral("Za skupinu 3,000"), QStringLiteral("Skupina C"), QStringLiteral("Za skupinu 0,000"),
                                  QStringLiteral("CELKEM (t): 6,750")};
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(pdfText(pdf(p)).contains(QStringLiteral("CELKEM (t): 6,750")));
    // SUM sums fields only.
    Report bad;
    // The template loads, since its XML and attributes are in order; the expression is examined
    // only when the report is prepared. Rok names no field of a table, which is what SUM asks for.
    EXPECT_NO_THROW(loadTemplate(bad, reporttest::templateXml(QStringLiteral(
                                          "<Band Name=\"T\" Kind=\"ReportTitle\" Height=\"20\"><Memo Name=\"m\" Width=\"100\" "
                                          "Height=\"20\">[SUM(Rok)]</Memo></Band>"))));
    PreparedReport q;
    EXPECT_THROW(prepare(bad, q), Error);
}

// Two behaviours on one report: a sub-report printed inside the title band, and a footer that does
// not stand alone on a new sheet but takes the last data row with it.
TEST_F(ReportForms, SubReportHeaderOnANewPageAndTheFooterWithItsLastRow) {
    Table obce(QStringLiteral("obce")), rows(QStringLiteral("rows"));
    obce.table.addField(QStringLiteral("Nazev"));
    for (const char* o : {"Lhota", "Ves", "Městys"}) obce.table.appendRow({QString::fromUtf8(o)});
    rows.table.addField(QStringLiteral("N"));
    for (int i = 1; i <= 51; ++i) rows.table.appendRow({i});
    r.registerDataSource(&obce.table);
    r.registerDataSource(&rows.table);
    // The sub-report refers to Page3 by name. A page used in this way is printed where the
    // SubReport object stands and not again in its turn, which the count of three sheets confirms.
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\"><Band Name=\"T\" Kind=\"ReportTitle\" Height=\"40\">"
        "<Memo Name=\"mT\" Width=\"300\" Height=\"20\">Kompostárna pro obce:</Memo>"
        "<SubReport Name=\"sub\" Left=\"40\" Top=\"20\" Width=\"300\" Height=\"20\" Page=\"Page3\"/></Band>"
        "<Band Name=\"H2\" Kind=\"Header\" Top=\"50\" Height=\"10\" StartNewPage=\"1\">"
        "<Memo Name=\"mH2\" Width=\"300\" Height=\"10\">Seznam řádků</Memo></Band>"
        "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"80\" Height=\"20\" DataSet=\"rows\">"
        "<Memo Name=\"mR\" Width=\"300\" Height=\"20\">Řádek [rows.N]</Memo></Band>"
        "<Band Name=\"F\" Kind=\"Footer\" Top=\"110\" Height=\"30\"><Memo Name=\"mF\" Width=\"300\" Height=\"30\">Konec seznamu</Memo></Band>"
        "</Page>"
        "<Page Name=\"Page3\"><Band Name=\"MD3\" Kind=\"MasterData\" Height=\"20\" DataSet=\"obce\">"
        "<Memo Name=\"mO\" Width=\"200\" Height=\"20\">[obce.Nazev]</Memo></Band></Page>")));
    // The first page: the title and the sub-report's rows below it, indented; nothing else.
    EXPECT_EQ(p.pageTexts(0), QStringList({QStringLiteral("Kompostárna pro obce:"), QStringLiteral("Lhota"), QStringLiteral("Ves"),
                                           QStringLiteral("Městys")}));
    // Stays 0 if no item reads "Lhota", and the check after the loop then fails, as the row has to
    // lie below the top margin.
    double lhotaTop = 0;
    for (const DrawItem& it : p.pages[0].items)
        if (it.text == QLatin1String("Lhota")) {
            // The sub-report's rows are placed from its object's corner: its Left of 40 is added
            // to the left margin, and its Top of 20 to the upper one.
            EXPECT_NEAR(it.rect.left(), 10 * kUnitsPerMm + 40, 0.01);
            lhotaTop = it.rect.top();
        }
    EXPECT_NEAR(lhotaTop, 10 * kUnitsPerMm + 20, 0.01);
    // The header started a new page; 51 rows fill it, but the last goes with the footer.
    ASSERT_EQ(p.pageCount(), 3);
    EXPECT_EQ(p.pageTexts(1).first(), QStringLiteral("Seznam řádků"));
    EXPECT_EQ(p.pageTexts(1).last(), QStringLiteral("Řádek 50"));
    // The header and 51 rows need 10 + 51 * 20 = 1030 units and the footer 30 more. The rows alone
    // would fit on the second sheet, but with the footer they do not, so row 51 moves over with
    // it.
    EXPECT_EQ(p.pageTexts(2), QStringList({QStringLiteral("Řádek 51"), QStringLiteral("Konec seznamu")}));
    const QString file = pdf(p);
    EXPECT_EQ(pdfPages(file), 3) << "the sub-report's page does not print on its own";
    EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("Městys")));
    reporttest::pdfPicture(file, 1, dir.filePath(QStringLiteral("podsestava")));
    Report again;
    loadTemplate(again, saveTemplate(r));
    auto* sub = again.findObject(QStringLiteral("sub"));
    // findObject returns the base type, so the kind is checked before the cast below relies on it.
    ASSERT_TRUE(sub && sub->type() == ObjectType::SubReport);
    EXPECT_EQ(static_cast<SubReportView*>(sub)->Page, QStringLiteral("Page3"));
}

// After XML decoding the first memo holds real <b> tags. With BoldTags on, only these are markup;
// <i> and a bare "<" are printed as ordinary text. The second memo lacks the switch, so its tags
// print too.
TEST_F(ReportForms, BoldRunsDrawnAndDroppedFromTheTextExport) {
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\"><Band Name=\"T\" Kind=\"ReportTitle\" Height=\"60\">"
        "<Memo Name=\"mB\" Width=\"500\" Height=\"20\" BoldTags=\"1\">Obal: &lt;b&gt;UN 1203&lt;/b&gt; a &lt;i&gt;x&lt;/i&gt; 3 &lt; 5</Memo>"
        "<Memo Name=\"mP\" Top=\"30\" Width=\"500\" Height=\"20\">Bez značek &lt;b&gt;tučně&lt;/b&gt;</Memo>"
        "</Band></Page>")));
    const QString file = pdf(p);
    const QString text = squeeze(pdfText(file));
    EXPECT_TRUE(text.contains(QStringLiteral("Obal: UN 1203 a <i>x</i> 3 < 5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bez značek <b>tučně</b>"))) << "only memos with the switch have runs";
    // Extracted text says nothing about weight, so the list of fonts in the PDF has to show that a
    // bold face was used.
    EXPECT_TRUE(reporttest::pdfFonts(file).contains(QStringLiteral("Bold"))) << reporttest::pdfFonts(file).toStdString();
    TextExport txt;
    const QString plain = txt.toText(p);
    EXPECT_TRUE(plain.contains(QStringLiteral("Obal: UN 1203 a <i>x</i> 3 < 5")));
    // The search is for "<b>UN" and not just "<b>", because the second memo rightly keeps its tags
    // in the plain text.
    EXPECT_FALSE(plain.contains(QStringLiteral("<b>UN")));
    // HTML can carry the bold run, so there the tag stays a tag while the other angle brackets are
    // escaped.
    HtmlExport html;
    EXPECT_TRUE(QString::fromUtf8(html.toHtml(p)).contains(QStringLiteral("<b>UN 1203</b> a &lt;i&gt;x&lt;/i&gt; 3 &lt; 5")));
    reporttest::pdfPicture(file, 1, dir.filePath(QStringLiteral("tucne")), 100);
}

// A line break in a memo with bold runs starts a new line, as in a memo without them,
// and a bold run may begin right after it.
TEST_F(ReportForms, BoldRunsKeepTheLineBreaksOfTheirText) {
    // &#10; puts a line feed into the memo's text. The bold memo has breaks both before plain text
    // and right before a bold run; the memo without the switch serves as the comparison.
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\"><Band Name=\"T\" Kind=\"ReportTitle\" Height=\"90\">"
        "<Memo Name=\"mB\" Width=\"600\" Height=\"45\" BoldTags=\"1\">&lt;b&gt;Původce:&lt;/b&gt; Lakovna&#10;Adresa: Dlouhá 5&#10;&lt;b&gt;Osoba:&lt;/b&gt; Petr</Memo>"
        "<Memo Name=\"mP\" Top=\"50\" Width=\"600\" Height=\"30\">Bez tagů&#10;druhý řádek</Memo>"
        "</Band></Page>")));
    QStringList lines;
    // contains() on a list compares whole entries, so two lines run together, or one broken
    // between its bold and plain part, would not match.
    for (const QString& l : squeeze(pdfText(pdf(p))).split(QLatin1Char('\n'))) lines << l.trimmed();
    for (const char* line : {"Původce: Lakovna", "Adresa: Dlouhá 5", "Osoba: Petr", "Bez tagů", "druhý řádek"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << lines.join(QLatin1Char('|')).toStdString();
}

// The Czech letters in each memo make the substituted family supply glyphs beyond plain Latin.
TEST_F(ReportForms, TemplateFontsMapOntoEmbeddedMetricCompatibleFamilies) {
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\"><Band Name=\"T\" Kind=\"ReportTitle\" Height=\"80\">"
        "<Memo Name=\"mA\" Width=\"500\" Height=\"20\" FontName=\"Arial\">Arial: Příliš žluťoučký kůň</Memo>"
        "<Memo Name=\"mT\" Top=\"20\" Width=\"500\" Height=\"20\" FontName=\"Times New Roman\">Times: úpěl ďábelské ódy</Memo>"
        "<Memo Name=\"mC\" Top=\"40\" Width=\"500\" Height=\"20\" FontName=\"Courier New\">Courier: ěščřžýáíé</Memo>"
        "</Band></Page>")));
    const QString file = pdf(p);
    const QString fonts = reporttest::pdfFonts(file);
    for (const char* family : {"LiberationSans", "LiberationSerif", "LiberationMono"})
        EXPECT_TRUE(fonts.contains(QLatin1String(family))) << family << "\n" << fonts.toStdString();
    // Every font is embedded: the column "emb" reads "yes" on every font line.
    const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& l : lines) EXPECT_TRUE(l.contains(QStringLiteral(" yes "))) << l.toStdString();
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Courier: ěščřžýáíé")));
    reporttest::pdfPicture(file, 1, dir.filePath(QStringLiteral("pisma")), 100);
}

TEST_F(ReportForms, PdfWithoutCompressionHoldsReadableStreams) {
    const PreparedReport p = prepareXml(xmlReport(QStringLiteral(
        "<Page Name=\"Page1\"><Band Name=\"T\" Kind=\"ReportTitle\" Height=\"20\">"
        "<Memo Name=\"m\" Width=\"500\" Height=\"20\">Nekomprimováno</Memo></Band></Page>")));
    // The same prepared pages are written twice and differ only in compression, so a difference in
    // the streams comes from that switch.
    const QString packed = exportPdf(p, dir.filePath(QStringLiteral("z.pdf")), true);
    const QString plain = exportPdf(p, dir.filePath(QStringLiteral("u.pdf")), false);
    QFile a(packed), b(plain);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray zipped = a.readAll(), open = b.readAll();
    // /FlateDecode is the filter name PDF puts on a deflated stream. The plain file must not hold
    // it anywhere, in the font streams either. BT, which opens a text object, and Tf, which
    // selects a font, are drawing operators that can be read only in an unpacked stream.
    EXPECT_TRUE(zipped.contains("/FlateDecode"));
    EXPECT_FALSE(open.contains("/FlateDecode"));
    EXPECT_TRUE(open.contains(" Tf") && open.contains("BT")) << "the page's drawing reads as text";
    EXPECT_TRUE(pdfText(plain).contains(QStringLiteral("Nekomprimováno")));
    EXPECT_EQ(pdfPages(plain), 1);
    EXPECT_TRUE(reporttest::pdfInfo(plain).contains(QStringLiteral("Zkouška"))) << "the document's properties stay";
}

TEST(ReportBounds, TemplatesBeyondTheBoundsAreRefusedWithTheLoadError) {
    // Forty thousand nested categories are well-formed XML, but a loader that calls itself for
    // each level could run out of stack on them. They have to end in an ordinary Error.
    QString deep = QStringLiteral("<?xml version=\"1.0\"?><Report><Variables>");
    for (int i = 0; i < 40000; ++i) deep += QStringLiteral("<Category Name=\"k%1\">").arg(i);
    for (int i = 0; i < 40000; ++i) deep += QStringLiteral("</Category>");
    deep += QStringLiteral("</Variables></Report>");
    QString sixty;  // a sensible depth loads
    for (int i = 0; i < 30; ++i) sixty += QStringLiteral("<Category Name=\"k%1\">").arg(i);
    sixty += QStringLiteral("<Variable Name=\"V\" Value=\"1\"/>");
    for (int i = 0; i < 30; ++i) sixty += QStringLiteral("</Category>");
    const QString page = QStringLiteral("<?xml version=\"1.0\"?><Report><Page Name=\"P\" %1/></Report>");
    const QString view = QStringLiteral(
        "<?xml version=\"1.0\"?><Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"ReportTitle\" Height=\"20\">"
        "<Memo Name=\"m\" %1/></Band></Page></Report>");
    // NaN compares false with any number, so a check that asks only "too small or too large" would
    // let it through; hence it is tried on paper size, margin and position. Infinite and huge
    // values, a negative margin, a font size of 0 and a negative CharIndex are refused as well.
    // The cases that load keep the limits from being drawn too tight: a sheet of 5000 by 5000 or a
    // fractional position is still valid.
    const struct {
        QString xml;
        bool loads;
    } cases[] = {
        {deep, false},
        {QStringLiteral("<?xml version=\"1.0\"?><Report><Variables>") + sixty + QStringLiteral("</Variables></Report>"), true},
        {page.arg(QStringLiteral("PaperWidth=\"nan\"")), false},
        {page.arg(QStringLiteral("PaperHeight=\"inf\"")), false},
        {page.arg(QStringLiteral("PaperHeight=\"-inf\"")), false},
        {page.arg(QStringLiteral("PaperWidth=\"1e9\"")), false},
        {page.arg(QStringLiteral("PaperWidth=\"5000\" PaperHeight=\"5000\"")), true},
        {page.arg(QStringLiteral("LeftMargin=\"nan\"")), false},
        {page.arg(QStringLiteral("TopMargin=\"-5\"")), false},
        {view.arg(QStringLiteral("Left=\"nan\"")), false},
        {view.arg(QStringLiteral("Width=\"1e300\"")), false},
        {view.arg(QStringLiteral("FontSize=\"0\"")), false},
        {view.arg(QStringLiteral("FontSize=\"inf\"")), false},
        {view.arg(QStringLiteral("CharIndex=\"-1\"")), false},
        {view.arg(QStringLiteral("Left=\"12.5\" Width=\"100\" FontSize=\"8\"")), true},
    };
    for (const auto& c : cases) {
        Report r;
        r.Title = QStringLiteral("předtím");
        try {
            loadTemplate(r, c.xml.toUtf8());
            // Reached only when loading did not throw, so the pair of expectations covers both
            // outcomes of each case.
            EXPECT_TRUE(c.loads) << c.xml.left(120).toStdString();
        } catch (const Error& e) {
            EXPECT_FALSE(c.loads) << c.xml.left(120).toStdString() << " " << e.fullText().toStdString();
            // Whatever the cause, the user sees one message, and the report is left without pages
            // and variables rather than half loaded.
            EXPECT_EQ(e.message(), QStringLiteral("Chybná tisková šablona."));
            EXPECT_EQ(r.pageCount(), 0);
            EXPECT_TRUE(r.variables().isEmpty());
        }
    }
}

// Ten million rows could not be prepared in the time of a test, so both the page limit and a
// cancel have to act during the work, not after it.
TEST(ReportBounds, PreparationStopsAtItsPageLimitAndWhenCancelled) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" RowCount=\"10000000\">"
                        "<Memo Name=\"m\" Width=\"100\" Height=\"20\">[Line#]</Memo></Band>"
                        "<Band Name=\"PF\" Kind=\"PageFooter\" Top=\"30\" Height=\"20\">"
                        "<Memo Name=\"f\" Width=\"100\" Height=\"20\">[Page#]/[TotalPages#]</Memo></Band>")));
    PreparedReport kept;
    // One empty page stands for an earlier result. A failed preparation must not touch it, so the
    // new pages may replace it only after success.
    kept.pages.resize(1);
    PrepareOptions o;
    o.maxPages = 300;
    try {
        prepare(r, kept, o);
        FAIL() << "ten million rows are more than the limit";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sestava má příliš mnoho stran."));
        EXPECT_TRUE(e.detail().contains(QStringLiteral("300")));
    }
    EXPECT_EQ(kept.pageCount(), 1) << "what the caller had stays";
    // A limit of thousands is told as a Czech number, its thousands apart.
    o.maxPages = 1200;
    try {
        prepare(r, kept, o);
        FAIL() << "ten million rows are more than the limit";
    } catch (const Error& e) {
        // The blank between the thousands is a no-break space, so the number cannot be split at a
        // line end; an ordinary blank would not compare equal.
        EXPECT_EQ(e.detail(), QStringLiteral("více než 1\u00a0200"));
    }
    // The default limit holds too (without anyone setting it).
    EXPECT_EQ(PrepareOptions().maxPages, kMaxPreparedPages);

    int calls = 0, finished = 0;
    o.maxPages = kMaxPreparedPages;
    // Pass 0 marks the closing report and is counted apart from the work. In the others, returning
    // false asks for a stop, here from the fifth page on. As the template prints [TotalPages#],
    // the pages are first counted, and the cancel falls into that first pass.
    o.progress = [&](int pages, int pass) {
        if (pass == 0) {
            ++finished;
            return true;
        }
        ++calls;
        EXPECT_EQ(pass, 1) << "the counting pass comes first";
        return pages < 5;
    };
    try {
        prepare(r, kept, o);
        FAIL() << "cancelled";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Příprava sestavy byla přerušena."));
    }
    // The bounds leave room for how often progress is called per page, yet show that the work
    // stopped near the fifth page rather than running on towards the limit.
    EXPECT_GE(calls, 5);
    EXPECT_LT(calls, 20) << "stops at once";
    EXPECT_EQ(finished, 1) << "the end is reported once, also after a cancel";
}

TEST(ReportBounds, PicturesWrittenPageByPageAndNothingLeftWhenCancelled) {
    QTemporaryDir dir;
    Report r;
    // StartNewPage on the data band gives each of the twelve rows its own sheet, with no empty one
    // in front.
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" RowCount=\"12\" StartNewPage=\"1\">"
                        "<Memo Name=\"m\" Width=\"100\" Height=\"20\">Strana [Page#]</Memo></Band>")));
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 12);
    ImageExport bmp(ExportFilter::Kind::Bmp);
    // A low resolution keeps the twelve bitmaps small.
    bmp.Resolution = 30;
    bmp.FileName = dir.filePath(QStringLiteral("s.bmp"));
    QList<int> seen;
    QStringList presentBefore;
    // The first argument is the number of pages already done: 0 before the first, then up to 11,
    // and 12 once at the end, which makes 13 calls. When it says 3, the file s_3.bmp has to exist;
    // the first page has the plain name s.bmp.
    bmp.Progress = [&](int page, int pages) {
        EXPECT_EQ(pages, 12);
        seen << page;
        // Each page is on the disk before the next is drawn.
        if (page > 0 && page < pages)
            presentBefore << (QFile::exists(page == 1 ? bmp.FileName : dir.filePath(QStringLiteral("s_%1.bmp").arg(page)))
                                  ? QStringLiteral("ano")
                                  : QStringLiteral("ne"));
        return true;
    };
    const QStringList files = bmp.exportReport(p);
    EXPECT_EQ(files.size(), 12);
    EXPECT_EQ(seen.size(), 13) << "every page and the end";
    EXPECT_EQ(seen.last(), 12);
    EXPECT_FALSE(presentBefore.contains(QStringLiteral("ne")));
    // The directory has to be empty before the second export, so that whatever is found there
    // afterwards was left by the cancelled run.
    for (const QString& f : files) ASSERT_TRUE(QFile::remove(f));

    // Refuses from page 5 on but agrees to the closing call, where page equals pages. By then five
    // pictures have been written, and the export has to delete them itself.
    bmp.Progress = [](int page, int pages) { return page < 5 || page >= pages; };
    try {
        bmp.exportReport(p);
        FAIL() << "cancelled";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Export sestavy byl přerušen."));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << QDir(dir.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
}

}  // namespace

TEST_F(ReportForms, RowsInColumnsFillTheWidthRowByRow) {
    // Five labels in two columns on a page of 190 mm: three rows, the last one half full;
    // a given column width wins over the divided page. The row after them starts below.
    struct Pripad {
        // A ready attribute with its leading space, put straight into the band's tag. When it is
        // empty, the column width is the printable width divided by the number of columns.
        const char* sirka;
        double ocekavana;
    };
    // 190 mm between the margins at 37.7953 units per centimetre is about 718.1 units, so one of
    // two columns is about 359.1 wide.
    const double strana = (210 - 20) * 37.7953 / 10;
    for (const Pripad& c : {Pripad{"", strana / 2}, Pripad{" ColumnWidth=\"300\"", 300}}) {
        SCOPED_TRACE(c.sirka);
        const PreparedReport p = prepareXml(xmlReport(
            QStringLiteral("<Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"50\" RowCount=\"5\" Columns=\"2\"%1>"
                           "<Memo Name=\"m\" Width=\"200\" Height=\"50\">Štítek [Line#]</Memo></Band>"
                           "<Band Name=\"MS\" Kind=\"ReportSummary\" Top=\"60\" Height=\"20\">"
                           "<Memo Name=\"mKonec\" Width=\"200\" Height=\"20\">Konec</Memo></Band></Page>")
                .arg(QLatin1String(c.sirka))));
        const auto& items = p.pages[0].items;
        ASSERT_EQ(items.size(), 6u);
        // Positions are taken relative to the first label, so the margins do not enter into them.
        // Label 3, for example, is expected one column to the right and 50 units down, since 3 % 2
        // = 1 and 3 / 2 = 1.
        const double x0 = items[0].rect.left(), y0 = items[0].rect.top();
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(items[size_t(i)].rect.left() - x0, (i % 2) * c.ocekavana, 0.01) << i;
            EXPECT_NEAR(items[size_t(i)].rect.top() - y0, (i / 2) * 50.0, 0.01) << i;
        }
        EXPECT_NEAR(items[5].rect.left(), x0, 0.01) << "back in the first column";
        // Five labels in two columns take three rows of 50, so the summary starts 150 below the
        // first label although the third row holds only one.
        EXPECT_NEAR(items[5].rect.top() - y0, 150.0, 0.01) << "below the half-full row";
    }
    // A template keeps its columns.
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" Columns=\"3\" ColumnWidth=\"120.5\"/>")));
    const QByteArray xml = saveTemplate(r);
    EXPECT_TRUE(xml.contains("Columns=\"3\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("ColumnWidth=\"120.5\"")) << xml.toStdString();
    Report zly;
    // A band has at least one column; zero is refused on loading, before a width could be divided
    // by it.
    EXPECT_THROW(loadTemplate(zly, reporttest::templateXml(QStringLiteral(
                                      "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" Columns=\"0\"/>"))),
                 Error);
}
