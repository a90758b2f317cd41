// Preparation and the outputs, read back (PDF through pdftotext).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "Db.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportModel.h"
#include "ReportPaint.h"
#include "ReportPrint.h"
#include "ReportTemplate.h"
#include "ReportTestUtil.h"
#include "TestDatabase.h"
#include "../../../cmake/testmain/ChildRun.h"

using namespace report;
using reporttest::pdfPages;
using reporttest::pdfText;

namespace {

const QString kCzech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");

// A list over `rows` rows with a page header, a footer with the page count and a summary.
QByteArray listTemplate() {
    return reporttest::templateXml(QStringLiteral(
        "<Band Name=\"PH\" Kind=\"PageHeader\" Top=\"0\" Height=\"30\"><Memo Name=\"mH\" Width=\"600\" Height=\"30\">"
        "Hlavička seznamu</Memo></Band>"
        "<Band Name=\"T\" Kind=\"ReportTitle\" Top=\"10\" Height=\"30\"><Memo Name=\"mT\" Width=\"600\" Height=\"30\">"
        "[Nadpis]</Memo></Band>"
        "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"50\" Height=\"20\" DataSet=\"rows\">"
        "<Memo Name=\"mC\" Width=\"200\" Height=\"20\">Řádek [rows.\"N\"]</Memo></Band>"
        "<Band Name=\"S\" Kind=\"ReportSummary\" Top=\"80\" Height=\"20\"><Memo Name=\"mS\" Width=\"300\" Height=\"20\">"
        "Konec seznamu</Memo></Band>"
        "<Band Name=\"PF\" Kind=\"PageFooter\" Top=\"100\" Height=\"20\"><Memo Name=\"mF\" Width=\"300\" Height=\"20\">"
        "Strana č.[Page#] ze [TotalPages#]</Memo></Band>"),
        QStringLiteral("<Variable Name=\"Nadpis\" Value=\"'") + kCzech + QStringLiteral("'\"/>"));
}

struct Rows {
    explicit Rows(int n) : table(QStringLiteral("rows"), {{QStringLiteral("N"), 0}}) {
        for (int i = 1; i <= n; ++i) table.appendRow({i});
    }
    MemTable table;
};

TEST(ReportRender, PagesHeadersAndPageCountInThePdf) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, listTemplate());
    Rows rows(120);
    r.registerDataSource(&rows.table);
    PreparedReport p;
    prepare(r, p);
    ASSERT_GE(p.pageCount(), 3);
    PdfExport pdf;
    pdf.Author = QStringLiteral("Jiří Novák");
    pdf.Subject = QStringLiteral("Hlášení");
    pdf.Creator = QStringLiteral("Halvern");
    pdf.FileName = dir.filePath(QStringLiteral("seznam.pdf"));
    pdf.exportReport(p);
    const int pages = pdfPages(pdf.FileName);
    EXPECT_EQ(pages, p.pageCount());
    for (int i = 1; i <= pages; ++i) {
        const QString text = pdfText(pdf.FileName, i);
        EXPECT_TRUE(text.contains(QStringLiteral("Hlavička seznamu"))) << "page " << i;
        EXPECT_TRUE(text.contains(QStringLiteral("Strana č.%1 ze %2").arg(i).arg(pages))) << text.toStdString();
    }
    EXPECT_TRUE(pdfText(pdf.FileName, 1).contains(kCzech));
    EXPECT_TRUE(pdfText(pdf.FileName, 1).contains(QStringLiteral("Řádek 1\n")) || pdfText(pdf.FileName, 1).contains(QStringLiteral("Řádek 1 ")));
    EXPECT_FALSE(pdfText(pdf.FileName, 2).contains(kCzech)) << "the title prints once";
    EXPECT_TRUE(pdfText(pdf.FileName, pages).contains(QStringLiteral("Řádek 120")));
    EXPECT_TRUE(pdfText(pdf.FileName, pages).contains(QStringLiteral("Konec seznamu")));
    const QString info = reporttest::pdfInfo(pdf.FileName);
    EXPECT_TRUE(info.contains(QStringLiteral("Jiří Novák"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Hlášení")));
    EXPECT_TRUE(info.contains(QStringLiteral("Halvern")));

    // Every row is there exactly once, across the pages.
    int found = 0;
    for (int i = 0; i < p.pageCount(); ++i)
        for (const QString& t : p.pageTexts(i))
            if (t.startsWith(QStringLiteral("Řádek "))) ++found;
    EXPECT_EQ(found, 120);
}

// The export while preparing writes what the export of the prepared report writes,
// page by page (two passes here: the footer names the page count); the pages handed
// on are in order and not kept.
TEST(ReportRender, PdfWhilePreparingWritesWhatThePreparedExportWrites) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, listTemplate());
    Rows rows(120);
    r.registerDataSource(&rows.table);
    PreparedReport p;
    prepare(r, p);
    ASSERT_GE(p.pageCount(), 3);
    PdfExport whole;
    whole.Author = QStringLiteral("Jiří Novák");
    whole.FileName = dir.filePath(QStringLiteral("cele.pdf"));
    whole.exportReport(p);
    PdfExport streamed;
    streamed.Author = QStringLiteral("Jiří Novák");
    streamed.FileName = dir.filePath(QStringLiteral("prubezne.pdf"));
    const int position = rows.table.position();
    QList<int> progress;
    streamed.Progress = [&](int page, int) {
        progress << page;
        return true;
    };
    EXPECT_EQ(streamed.exportWhilePreparing(r), QStringList{streamed.FileName});
    ASSERT_EQ(pdfPages(streamed.FileName), p.pageCount());
    for (int i = 1; i <= p.pageCount(); ++i)
        EXPECT_EQ(pdfText(streamed.FileName, i), pdfText(whole.FileName, i)) << "page " << i;
    EXPECT_TRUE(reporttest::pdfInfo(streamed.FileName).contains(QStringLiteral("Jiří Novák")));
    QList<int> expected;
    for (int i = 0; i < p.pageCount(); ++i) expected << i;
    expected << p.pageCount();  // the end
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(rows.table.position(), position) << "the data source is back where it was";

    // The pages as prepare hands them on: in order, whole, then dropped.
    PrepareOptions o;
    QList<int> handed;
    QList<QStringList> texts;
    o.pageDone = reporttest::notePagesHanded(handed, texts);
    PreparedReport sizes;
    prepare(r, sizes, o);
    ASSERT_EQ(sizes.pageCount(), p.pageCount());
    EXPECT_EQ(handed, expected.mid(0, p.pageCount()));
    for (int i = 0; i < p.pageCount(); ++i) {
        EXPECT_EQ(texts[i], p.pageTexts(i)) << "page " << i;
        EXPECT_TRUE(sizes.pages[size_t(i)].items.empty());
        EXPECT_DOUBLE_EQ(sizes.pages[size_t(i)].width, p.pages[size_t(i)].width);
    }
}

// A cancelled or failed export while preparing leaves no file and the older file at
// the name as it was.
TEST(ReportRender, PdfWhilePreparingCancelledLeavesTheOlderFile) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, listTemplate());
    Rows rows(120);
    r.registerDataSource(&rows.table);
    PdfExport pdf;
    pdf.FileName = dir.filePath(QStringLiteral("seznam.pdf"));
    pdf.Progress = [](int page, int) { return page < 1; };
    EXPECT_THROW(pdf.exportWhilePreparing(r), Error);
    EXPECT_FALSE(QFileInfo::exists(pdf.FileName));
    {
        QFile f(pdf.FileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("starší");
    }
    EXPECT_THROW(pdf.exportWhilePreparing(r), Error);
    QFile f(pdf.FileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("starší"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("seznam.pdf")});
    // A report of no pages is refused.
    pdf.Progress = nullptr;
    Report empty;
    loadTemplate(empty, reporttest::templateXml(QString()));
    empty.page(0)->Visible = false;
    EXPECT_THROW(pdf.exportWhilePreparing(empty), Error);
}

// A file that cannot be written is told in Czech (the folder missing, the disc full), by
// every export, streamed or not: never the system's English text.
TEST(ReportRender, AFailedWriteIsToldInCzech) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, listTemplate());
    Rows rows(3);
    r.registerDataSource(&rows.table);
    const QString missing = dir.filePath(QStringLiteral("chybi/seznam"));
    const auto told = [](const std::function<void()>& pExport) {
        try {
            pExport();
        } catch (const Error& e) {
            return e.fullText();
        }
        return QString();
    };
    PdfExport pdf;
    pdf.FileName = missing + QStringLiteral(".pdf");
    EXPECT_EQ(told([&] { pdf.exportWhilePreparing(r); }),
              QStringLiteral("Soubor nelze zapsat.\r\n%1: Složka souboru neexistuje.").arg(pdf.FileName));
    TextExport txt;
    txt.FileName = missing + QStringLiteral(".txt");
    PreparedReport prepared;
    prepare(r, prepared);
    EXPECT_EQ(told([&] { txt.exportReport(prepared); }),
              QStringLiteral("Soubor nelze zapsat.\r\n%1: Složka souboru neexistuje.").arg(txt.FileName));
}

TEST(ReportRender, HiddenPageLowersThePageCount) {
    Report r;
    loadTemplate(r, reporttest::templateXml(
                        QStringLiteral("<Band Name=\"T1\" Kind=\"ReportTitle\" Height=\"20\"><Memo Name=\"m1\" Width=\"300\" "
                                       "Height=\"20\">Celkový počet stran hlášení [TotalPages#]</Memo></Band>")));
    auto p2 = std::make_unique<Page>();
    p2->Name = QStringLiteral("Page2");
    r.addPage(std::move(p2));
    auto p3 = std::make_unique<Page>();
    p3->Name = QStringLiteral("Page3");
    r.addPage(std::move(p3));
    PreparedReport p;
    prepare(r, p);
    EXPECT_EQ(p.pageTexts(0), QStringList{QStringLiteral("Celkový počet stran hlášení 3")});
    r.page(2)->Visible = false;
    prepare(r, p);
    EXPECT_EQ(p.pageTexts(0), QStringList{QStringLiteral("Celkový počet stran hlášení 2")});
}

// The begin-document handler runs before each pass and sees the rows where they stand:
// what it writes prints, the pages it hides are not counted.
TEST(ReportRender, BeginDocFillsVariablesAndHidesPagesEveryPass) {
    Report r;
    loadTemplate(r, reporttest::templateXml(
                        QStringLiteral("<Band Name=\"T1\" Kind=\"ReportTitle\" Height=\"20\"><Memo Name=\"m1\" Width=\"400\" "
                                       "Height=\"20\">Řádek [Radek], stran [TotalPages#]</Memo></Band>"),
                        QStringLiteral("<Variable Name=\"Radek\" Value=\"''\"/>")));
    auto p2 = std::make_unique<Page>();
    p2->Name = QStringLiteral("Page2");
    r.addPage(std::move(p2));
    Rows rows(3);
    rows.table.first();
    rows.table.next();
    int calls = 0;
    r.OnBeginDoc = [&](Report& rep) {
        ++calls;
        rep.setVariable(QStringLiteral("Radek"), QStringLiteral("'%1'").arg(rows.table.value(QStringLiteral("N")).toInt()));
        rep.page(1)->Visible = false;
    };
    PreparedReport p;
    prepare(r, p);
    EXPECT_EQ(calls, 2);  // the counting pass and the kept one
    EXPECT_EQ(p.pageTexts(0), QStringList{QStringLiteral("Řádek 2, stran 1")});
    EXPECT_EQ(p.pageCount(), 1);

    r.OnBeginDoc = [](Report&) { throw Error(QStringLiteral("chyba hlavičky")); };
    EXPECT_THROW(prepare(r, p), Error);
    EXPECT_EQ(p.pageCount(), 1);  // left as it was
}

// Master-detail with a group per master value, each group on its own page.
TEST(ReportRender, MasterDetailWithPagePerGroup) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"GH\" Kind=\"GroupHeader\" Top=\"10\" Height=\"20\" Condition=\"[firmy.&quot;KRAJ&quot;]\" "
                        "StartNewPage=\"1\"><Memo Name=\"mG\" Width=\"300\" Height=\"20\">Kraj [firmy.\"KRAJ\"]</Memo></Band>"
                        "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"40\" Height=\"20\" DataSet=\"firmy\">"
                        "<Memo Name=\"mM\" Width=\"300\" Height=\"20\">Firma [firmy.\"NAZEV\"]</Memo></Band>"
                        "<Band Name=\"DD\" Kind=\"DetailData\" Top=\"70\" Height=\"20\" DataSet=\"odpady\">"
                        "<Memo Name=\"mDet\" Left=\"20\" Width=\"300\" Height=\"20\">Odpad [odpady.\"KOD\"]</Memo></Band>"
                        "<Band Name=\"DF\" Kind=\"Footer\" Top=\"90\" Height=\"20\"><Memo Name=\"mDF\" Width=\"300\" "
                        "Height=\"20\">Konec odpadů</Memo></Band>"
                        "<Band Name=\"GF\" Kind=\"GroupFooter\" Top=\"110\" Height=\"20\"><Memo Name=\"mGF\" Width=\"300\" "
                        "Height=\"20\">Konec kraje</Memo></Band>")));
    MemTable firmy(QStringLiteral("firmy"), {{QStringLiteral("ID"), 0}, {QStringLiteral("KRAJ"), 0}, {QStringLiteral("NAZEV"), 0}});
    firmy.appendRow({1, QStringLiteral("Jihočeský"), QStringLiteral("Alfa")});
    firmy.appendRow({2, QStringLiteral("Jihočeský"), QStringLiteral("Beta")});
    firmy.appendRow({3, QStringLiteral("Plzeňský"), QStringLiteral("Gama")});
    MemTable odpady(QStringLiteral("odpady"), {{QStringLiteral("ID_FIRMY"), 0}, {QStringLiteral("KOD"), 0}});
    odpady.appendRow({1, QStringLiteral("200301")});
    odpady.appendRow({3, QStringLiteral("150101")});
    odpady.appendRow({1, QStringLiteral("170405")});
    odpady.setMaster(&firmy, QStringLiteral("ID"), QStringLiteral("ID_FIRMY"));
    r.registerDataSource(&firmy);
    r.registerDataSource(&odpady);
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_EQ(p.pageTexts(0),
              QStringList({QStringLiteral("Kraj Jihočeský"), QStringLiteral("Firma Alfa"), QStringLiteral("Odpad 200301"),
                           QStringLiteral("Odpad 170405"), QStringLiteral("Konec odpadů"), QStringLiteral("Firma Beta"),
                           QStringLiteral("Konec kraje")}));
    EXPECT_EQ(p.pageTexts(1), QStringList({QStringLiteral("Kraj Plzeňský"), QStringLiteral("Firma Gama"),
                                           QStringLiteral("Odpad 150101"), QStringLiteral("Konec odpadů"),
                                           QStringLiteral("Konec kraje")}));
    PdfExport pdf;
    pdf.FileName = dir.filePath(QStringLiteral("kraje.pdf"));
    pdf.exportReport(p);
    EXPECT_TRUE(pdfText(pdf.FileName, 1).contains(QStringLiteral("Odpad 170405")));
    EXPECT_FALSE(pdfText(pdf.FileName, 1).contains(QStringLiteral("Gama")));
    EXPECT_TRUE(pdfText(pdf.FileName, 2).contains(QStringLiteral("Kraj Plzeňský")));
    // The data sources are back where they were.
    EXPECT_EQ(firmy.position(), 2);
}

// A source that passes on the rows of the table attached to it, as a data module's link does.
class Link : public DataSource {
  public:
    Link(const QString& name, DataSource* of) : m_of(of) { UserName = name; }
    DataSource* forwardsTo() const override { return m_of; }
    QStringList fieldNames() const override { return m_of->fieldNames(); }
    int fieldIndex(const QString& field) const override { return m_of->fieldIndex(field); }
    QVariant valueAt(int fieldIndex) const override { return m_of->valueAt(fieldIndex); }
    int rowCount() const override { return m_of->rowCount(); }
    int position() const override { return m_of->position(); }
    void setPosition(int pos) override { m_of->setPosition(pos); }

  protected:
    void rawFirst() override { m_of->first(); }
    void rawNext() override { m_of->next(); }
    bool rawEof() const override { return m_of->eof(); }

  private:
    DataSource* m_of;
};

TEST(ReportRender, DetailRowsAreNotSearchedFromTheFirstForEachMasterRow) {
    using Links = std::vector<std::unique_ptr<Link>>;
    const auto link = [](Links& keep, const QString& name, DataSource* of) {
        keep.push_back(std::make_unique<Link>(name, of));
        return keep.back().get();
    };
    const auto detailOfTable = [](MemTable& m, MemTable& d) {
        d.setMaster(&m, QStringLiteral("ID"), QStringLiteral("ID_M"));
    };
    struct Case {
        const char* name;
        std::function<QList<DataSource*>(Links&, MemTable&, MemTable&)> sources;
    };
    const Case cases[] = {
        {"the tables registered",
         [&](Links&, MemTable& m, MemTable& d) {
             detailOfTable(m, d);
             return QList<DataSource*>{&m, &d};
         }},
        {"the detail table behind a link",
         [&](Links& k, MemTable& m, MemTable& d) {
             detailOfTable(m, d);
             return QList<DataSource*>{&m, link(k, QStringLiteral("d"), &d)};
         }},
        {"both tables behind links",
         [&](Links& k, MemTable& m, MemTable& d) {
             detailOfTable(m, d);
             return QList<DataSource*>{link(k, QStringLiteral("m"), &m), link(k, QStringLiteral("d"), &d)};
         }},
        {"the detail table behind a link over a link",
         [&](Links& k, MemTable& m, MemTable& d) {
             detailOfTable(m, d);
             return QList<DataSource*>{link(k, QStringLiteral("m"), &m),
                                       link(k, QStringLiteral("d"), link(k, QStringLiteral("d0"), &d))};
         }},
        {"the detail's link following the master's link",
         [&](Links& k, MemTable& m, MemTable& d) {
             Link* lm = link(k, QStringLiteral("m"), &m);
             Link* ld = link(k, QStringLiteral("d"), &d);
             ld->setMaster(lm, QStringLiteral("ID"), QStringLiteral("ID_M"));
             return QList<DataSource*>{lm, ld};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Links keep;
        const reporttest::StepsPerMake s = reporttest::detailStepsPerMake(
            40, [&](MemTable& m, MemTable& d) { return c.sources(keep, m, d); });
        EXPECT_LT(s.steps[1], 1.5 * s.steps[0]) << "steps of the detail per make: " << s.steps[0] << " at "
                                                 << s.makes[0] << " makes, " << s.steps[1] << " at " << s.makes[1];
    }
}

TEST(ReportRender, DataBandLeftOutWithItsHeaderGroupsAndFooter) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"M\" Kind=\"MasterData\" Top=\"0\" Height=\"10\"/>"
                        "<Band Name=\"HA\" Kind=\"Header\" Top=\"10\" Height=\"20\"><Memo Name=\"mHA\" Width=\"300\" "
                        "Height=\"20\">Nadpis A</Memo></Band>"
                        "<Band Name=\"GA\" Kind=\"GroupHeader\" Top=\"20\" Height=\"20\" Condition=\"[rows.&quot;N&quot;]\">"
                        "<Memo Name=\"mGA\" Width=\"300\" Height=\"20\">Skupina [rows.\"N\"]</Memo></Band>"
                        "<Band Name=\"A\" Kind=\"DetailData\" Top=\"30\" Height=\"20\" DataSet=\"rows\">"
                        "<Memo Name=\"mA\" Width=\"300\" Height=\"20\">A [rows.\"N\"]</Memo></Band>"
                        "<Band Name=\"FA\" Kind=\"Footer\" Top=\"40\" Height=\"20\"><Memo Name=\"mFA\" Width=\"300\" "
                        "Height=\"20\">Konec A</Memo></Band>"
                        "<Band Name=\"B\" Kind=\"DetailData\" Top=\"50\" Height=\"20\" DataSet=\"rows\">"
                        "<Memo Name=\"mB\" Width=\"300\" Height=\"20\">B [rows.\"N\"]</Memo></Band>")));
    Rows rows(2);
    r.registerDataSource(&rows.table);
    QStringList asked;
    r.OnBeforeDataBand = [&](Band* b) {
        asked << b->Name;
        return b->Name != QLatin1String("A");
    };
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_EQ(p.pageTexts(0), QStringList({QStringLiteral("B 1"), QStringLiteral("B 2")}));
    EXPECT_EQ(asked, QStringList({QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("B")}));
    // The model is untouched: without the handler the band prints with its header, group and footer.
    r.OnBeforeDataBand = nullptr;
    prepare(r, p);
    EXPECT_EQ(p.pageTexts(0),
              QStringList({QStringLiteral("Nadpis A"), QStringLiteral("Skupina 1"), QStringLiteral("A 1"),
                           QStringLiteral("Skupina 2"), QStringLiteral("A 2"), QStringLiteral("Konec A"),
                           QStringLiteral("B 1"), QStringLiteral("B 2")}));
    // A master band left out takes its detail bands with it.
    r.OnBeforeDataBand = [](Band* b) { return b->Name != QLatin1String("M"); };
    prepare(r, p);
    EXPECT_TRUE(p.pageTexts(0).isEmpty());
}

TEST(ReportRender, StretchingMemoMovesWhatLiesBelow) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"40\">"
                        "<Memo Name=\"mLong\" Width=\"80\" Height=\"20\" Stretch=\"1\">[Dlouhy]</Memo>"
                        "<Memo Name=\"mBelow\" Top=\"20\" Width=\"80\" Height=\"20\">pod</Memo>"
                        "<Memo Name=\"mBeside\" Left=\"100\" Width=\"80\" Height=\"20\">vedle</Memo></Band>"
                        "<Band Name=\"MD2\" Kind=\"MasterData\" Top=\"50\" Height=\"20\"><Memo Name=\"mNext\" Width=\"80\" "
                        "Height=\"20\">další</Memo></Band>"),
                    QStringLiteral("<Variable Name=\"Dlouhy\" Value=\"'jedna dvě tři čtyři pět šest sedm osm devět deset'\"/>")));
    PreparedReport p;
    prepare(r, p);
    const auto& items = p.pages[0].items;
    auto find = [&](const char* n) {
        for (const DrawItem& it : items)
            if (it.name == QLatin1String(n)) return it.rect;
        return QRectF();
    };
    const QRectF longR = find("mLong"), below = find("mBelow"), beside = find("mBeside"), next = find("mNext");
    EXPECT_GT(longR.height(), 40);
    EXPECT_NEAR(below.top(), longR.bottom(), 0.01);
    EXPECT_NEAR(beside.top(), longR.top(), 0.01) << "views beside the memo stay";
    EXPECT_NEAR(next.top(), below.bottom(), 0.01) << "the next band starts below the grown band";
}

// Memos side by side whose fonts take turns: each text is measured in its own font, the
// same text in the same font at the same width as high as the first time.
TEST(ReportRender, StretchingMemosOfTurningFontsEachMeasuredInTheirOwn) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\">"
                        "<Memo Name=\"mSmall\" Width=\"80\" Height=\"20\" FontSize=\"8\" Stretch=\"1\">[Dlouhy]</Memo>"
                        "<Memo Name=\"mLarge\" Left=\"100\" Width=\"80\" Height=\"20\" FontSize=\"16\" Stretch=\"1\">[Dlouhy]</Memo>"
                        "<Memo Name=\"mSmallAgain\" Left=\"200\" Width=\"80\" Height=\"20\" FontSize=\"8\" Stretch=\"1\">[Dlouhy]</Memo>"
                        "</Band>"),
                    QStringLiteral("<Variable Name=\"Dlouhy\" Value=\"'jedna dvě tři čtyři pět šest sedm osm devět deset'\"/>")));
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 1);
    auto height = [&](const char* n) {
        for (const DrawItem& it : p.pages[0].items)
            if (it.name == QLatin1String(n)) return it.rect.height();
        return 0.0;
    };
    const double small = height("mSmall"), large = height("mLarge"), again = height("mSmallAgain");
    EXPECT_GT(small, 20) << "the text wraps into more lines than the memo holds";
    EXPECT_GT(large, 1.5 * small) << "twice the size: taller lines and more of them";
    EXPECT_NEAR(again, small, 0.01);
}

TEST(ReportRender, UnknownNamesAreErrorsOfTheTemplate) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\"><Memo Name=\"mX\" Width=\"80\" Height=\"20\">"
                        "[Chybi]</Memo></Band>")));
    PreparedReport p;
    p.pages.resize(1);
    try {
        prepare(r, p);
        FAIL();
    } catch (const Error& e) {
        EXPECT_TRUE(e.detail().contains(QStringLiteral("mX"))) << e.detail().toStdString();
        EXPECT_TRUE(e.detail().contains(QStringLiteral("Chybi")));
    }
    EXPECT_EQ(p.pageCount(), 1) << "a failed preparation leaves the result as it was";
    Report r2;
    loadTemplate(r2, reporttest::templateXml(QStringLiteral("<Band Name=\"MD\" Kind=\"MasterData\" DataSet=\"nic\"/>")));
    EXPECT_THROW(prepare(r2, p), Error);
}

TEST(ReportRender, RowsOfADataSetOfTheDataLayer) {
    db::testing::TestDatabase tdb(QStringList{
        QStringLiteral("CREATE TABLE ODPAD (KOD VARCHAR(6), NAZEV VARCHAR(60), MNOZSTVI NUMERIC(12,3))"),
        QStringLiteral("INSERT INTO ODPAD VALUES ('200301', 'Směsný komunální odpad', 12.5)"),
        QStringLiteral("INSERT INTO ODPAD VALUES ('150101', 'Papírové a lepenkové obaly', 0.25)")});
    tdb.transaction().start();
    db::DataSet ds(&tdb.transaction());
    ds.setSelectSql(QStringLiteral("SELECT KOD, NAZEV, MNOZSTVI FROM ODPAD ORDER BY KOD DESC"));
    ds.open();
    DataSetSource src(&ds, QStringLiteral("frsetOdp"));
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" DataSet=\"frsetOdp\">"
                        "<Memo Name=\"m\" Width=\"500\" Height=\"20\">[frsetOdp.\"KOD\"] [frsetOdp.\"nazev\"] "
                        "[frsetOdp.\"MNOZSTVI\"]</Memo></Band>")));
    r.registerDataSource(&src);
    PreparedReport p;
    prepare(r, p);
    EXPECT_EQ(p.pageTexts(0), QStringList({QStringLiteral("200301 Směsný komunální odpad 12,500"),
                                           QStringLiteral("150101 Papírové a lepenkové obaly 0,250")}));
    // The print range "from the current record".
    ds.first();
    ds.next();
    src.rangeBegin = DataSource::RangeBegin::Current;
    prepare(r, p);
    EXPECT_EQ(p.pageTexts(0), QStringList({QStringLiteral("150101 Papírové a lepenkové obaly 0,250")}));
    EXPECT_EQ(ds.recNo(), 2);
}

// A report with every band kind and every view kind.
QByteArray sampleTemplate() {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    return reporttest::templateXml(
        QStringLiteral(
            "<Band Name=\"RT\" Kind=\"ReportTitle\" Top=\"0\" Height=\"30\" ChildBand=\"CH\"><Memo Name=\"m1\" Width=\"500\" Height=\"30\" "
            "FontSize=\"14\" FontStyle=\"Bold\">%1</Memo></Band>"
            "<Band Name=\"CH\" Kind=\"Child\" Top=\"5\" Height=\"20\"><Memo Name=\"m2\" Width=\"300\" Height=\"20\">Podtitul</Memo></Band>"
            "<Band Name=\"PH\" Kind=\"PageHeader\" Top=\"10\" Height=\"20\"><Memo Name=\"m3\" Width=\"300\" Height=\"20\">Záhlaví</Memo></Band>"
            "<Band Name=\"OV\" Kind=\"Overlay\" Top=\"500\" Height=\"20\"><Memo Name=\"m4\" Width=\"300\" Height=\"20\" FontColor=\"#c0c0c0\">Překryv</Memo></Band>"
            "<Band Name=\"H\" Kind=\"Header\" Top=\"20\" Height=\"20\"><Memo Name=\"m5\" Width=\"300\" Height=\"20\" Frame=\"Bottom\">Kód</Memo></Band>"
            "<Band Name=\"GH\" Kind=\"GroupHeader\" Top=\"30\" Height=\"20\" Condition=\"[m.&quot;G&quot;]\"><Memo Name=\"m6\" Width=\"300\" Height=\"20\">Skupina [m.\"G\"]</Memo></Band>"
            "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"40\" Height=\"24\" DataSet=\"m\">"
            "<Memo Name=\"m7\" Width=\"200\" Height=\"20\" Fill=\"#eeeeff\" Frame=\"All\">Položka [m.\"N\"]</Memo>"
            "<Shape Name=\"s1\" Left=\"210\" Width=\"20\" Height=\"20\" Kind=\"Ellipse\" Fill=\"#00ff00\"/>"
            "<Line Name=\"l1\" Left=\"240\" Top=\"10\" Width=\"40\"/>"
            "<Picture Name=\"p1\" Left=\"290\" Width=\"20\" Height=\"20\">%2</Picture>"
            "<CheckBox Name=\"c1\" Left=\"320\" Width=\"16\" Height=\"16\" Expression=\"[m.&quot;OK&quot;]\"/></Band>"
            "<Band Name=\"DD\" Kind=\"DetailData\" Top=\"50\" Height=\"20\" DataSet=\"d\"><Memo Name=\"m8\" Left=\"20\" Width=\"200\" Height=\"20\">Detail [d.\"T\"]</Memo></Band>"
            "<Band Name=\"SD\" Kind=\"SubdetailData\" Top=\"55\" Height=\"20\" RowCount=\"1\"><Memo Name=\"m9\" Left=\"40\" Width=\"200\" Height=\"20\">Pod-detail</Memo></Band>"
            "<Band Name=\"GF\" Kind=\"GroupFooter\" Top=\"60\" Height=\"20\"><Memo Name=\"m10\" Width=\"300\" Height=\"20\">Konec skupiny</Memo></Band>"
            "<Band Name=\"F\" Kind=\"Footer\" Top=\"70\" Height=\"20\"><Memo Name=\"m11\" Width=\"300\" Height=\"20\">Konec dat</Memo></Band>"
            "<Band Name=\"RS\" Kind=\"ReportSummary\" Top=\"80\" Height=\"20\"><Memo Name=\"m12\" Width=\"300\" Height=\"20\">Souhrn</Memo></Band>"
            "<Band Name=\"PF\" Kind=\"PageFooter\" Top=\"90\" Height=\"20\"><Memo Name=\"m13\" Width=\"300\" Height=\"20\">Strana [Page#] z [TotalPages#]</Memo></Band>")
            .arg(kCzech, QString::fromLatin1(png.toBase64())));
}

struct Sample {
    Sample() : m(QStringLiteral("m"), {{QStringLiteral("N"), 0}, {QStringLiteral("G"), 0}, {QStringLiteral("OK"), 0}}),
               d(QStringLiteral("d"), {{QStringLiteral("N"), 0}, {QStringLiteral("T"), 0}}) {
        m.appendRow({1, QStringLiteral("A"), true});
        m.appendRow({2, QStringLiteral("A"), false});
        m.appendRow({3, QStringLiteral("B"), true});
        d.appendRow({1, QStringLiteral("jedna")});
        d.appendRow({3, QStringLiteral("tři")});
        d.setMaster(&m, QStringLiteral("N"), QStringLiteral("N"));
        loadTemplate(r, sampleTemplate());
        r.registerDataSource(&m);
        r.registerDataSource(&d);
        r.Author = QStringLiteral("Tester");
        prepare(r, p);
    }
    MemTable m, d;
    Report r;
    PreparedReport p;
};

TEST(ReportRender, EveryBandAndViewKindToEveryOutput) {
    QTemporaryDir dir;
    Sample s;
    ASSERT_EQ(s.p.pageCount(), 1);
    const QStringList expected{kCzech, QStringLiteral("Podtitul"), QStringLiteral("Kód"), QStringLiteral("Skupina A"),
                               QStringLiteral("Položka 1"), QStringLiteral("Detail jedna"), QStringLiteral("Pod-detail"),
                               QStringLiteral("Položka 2"), QStringLiteral("Konec skupiny"),
                               QStringLiteral("Skupina B"), QStringLiteral("Položka 3"), QStringLiteral("Detail tři"),
                               QStringLiteral("Pod-detail"), QStringLiteral("Konec skupiny"), QStringLiteral("Konec dat"),
                               QStringLiteral("Souhrn")};
    QStringList texts = s.p.pageTexts(0);
    texts.removeAll(QStringLiteral("Záhlaví"));
    texts.removeAll(QStringLiteral("Překryv"));
    texts.removeAll(QStringLiteral("Strana 1 z 1"));
    // Master 2 has no detail rows, so neither its detail nor the sub-detail prints.
    EXPECT_EQ(texts, expected);
    int checked = 0, boxes = 0;
    for (const DrawItem& it : s.p.pages[0].items)
        if (it.kind == DrawItem::CheckBox) {
            ++boxes;
            checked += it.checked;
        }
    EXPECT_EQ(boxes, 3);
    EXPECT_EQ(checked, 2);

    PdfExport pdf;
    pdf.FileName = dir.filePath(QStringLiteral("v.pdf"));
    pdf.exportReport(s.p);
    const QString pdfT = pdfText(pdf.FileName);
    for (const QString& t : expected) EXPECT_TRUE(pdfT.contains(t)) << t.toStdString();
    EXPECT_TRUE(pdfT.contains(QStringLiteral("Překryv")));

    HtmlExport html;
    html.FileName = dir.filePath(QStringLiteral("v.html"));
    html.exportReport(s.p);
    QFile hf(html.FileName);
    ASSERT_TRUE(hf.open(QIODevice::ReadOnly));
    const QString h = QString::fromUtf8(hf.readAll());
    EXPECT_TRUE(h.contains(kCzech));
    EXPECT_TRUE(h.contains(QStringLiteral("data:image/png;base64,")));
    EXPECT_TRUE(h.contains(QStringLiteral("Detail tři")));

    RtfExport rtf;
    rtf.FileName = dir.filePath(QStringLiteral("v.rtf"));
    rtf.exportReport(s.p);
    QFile rf(rtf.FileName);
    ASSERT_TRUE(rf.open(QIODevice::ReadOnly));
    const QByteArray rb = rf.readAll();
    EXPECT_TRUE(rb.startsWith("{\\rtf1"));
    EXPECT_TRUE(rb.contains("P\\u345?\\u237?li\\u353?")) << "Czech letters as Unicode escapes";
    EXPECT_EQ(rb.count('{'), rb.count('}'));
    // One positioned frame per text, check box and picture; one drawing object per line and shape.
    qsizetype frames = 0, drawings = 0, pictures = 0;
    for (const DrawItem& it : s.p.pages[0].items) {
        frames += (it.kind == DrawItem::Text && !it.text.isEmpty()) || it.kind == DrawItem::CheckBox ||
                  it.kind == DrawItem::Picture;
        drawings += it.kind == DrawItem::Shape || it.kind == DrawItem::Line;
        pictures += it.kind == DrawItem::Picture;
    }
    EXPECT_EQ(rb.count("\\pvpg"), frames);
    EXPECT_EQ(rb.count("{\\*\\do"), drawings);
    EXPECT_GT(pictures, 0);
    EXPECT_EQ(rb.count("{\\pict\\pngblip"), pictures);

    TextExport txt;
    txt.FileName = dir.filePath(QStringLiteral("v.txt"));
    txt.exportReport(s.p);
    QFile tf(txt.FileName);
    ASSERT_TRUE(tf.open(QIODevice::ReadOnly));
    const QString tt = QString::fromUtf8(tf.readAll());
    for (const QString& t : expected) EXPECT_TRUE(tt.contains(t)) << t.toStdString();
    EXPECT_TRUE(tt.contains(QStringLiteral("[x]")));

    const std::pair<ExportFilter::Kind, const char*> images[] = {{ExportFilter::Kind::Bmp, "bmp"},
                                                                 {ExportFilter::Kind::Jpeg, "jpeg"},
                                                                 {ExportFilter::Kind::Tiff, "tiff"},
                                                                 {ExportFilter::Kind::Gif, "gif"}};
    for (const auto& k : images) {
        ImageExport e(k.first);
        e.FileName = dir.filePath(QStringLiteral("v") + e.extension());
        e.exportReport(s.p);
        QImageReader reader(e.FileName);
        EXPECT_EQ(reader.format(), QByteArray(k.second)) << e.FileName.toStdString();
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << e.FileName.toStdString();
        EXPECT_EQ(back.width(), qRound(s.p.pages[0].width));
        // The ellipse's green and the title's black are there.
        bool green = false;
        for (int y = 0; y < back.height() && !green; y += 2)
            for (int x = 0; x < back.width() && !green; x += 2) {
                const QColor c = back.pixelColor(x, y);
                green = c.green() > 180 && c.red() < 80 && c.blue() < 80;
            }
        EXPECT_TRUE(green) << e.FileName.toStdString();
    }
}

TEST(ReportRender, FailedExportLeavesNoFile) {
    QTemporaryDir dir;
    Sample s;
    PdfExport pdf;
    pdf.FileName = dir.filePath(QStringLiteral("neni/slozka/v.pdf"));
    EXPECT_THROW(pdf.exportReport(s.p), Error);
    EXPECT_FALSE(QFile::exists(pdf.FileName));
    // An existing file stays whole when the export fails: nothing to export.
    const QString existing = dir.filePath(QStringLiteral("stary.pdf"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary obsah");
    f.close();
    PreparedReport empty;
    pdf.FileName = existing;
    EXPECT_THROW(pdf.exportReport(empty), Error);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary obsah"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("stary.pdf")});
}

TEST(ReportRender, PreparedReportSavedAndLoaded) {
    QTemporaryDir dir;
    Sample s;
    const QString file = dir.filePath(QStringLiteral("p.nrp"));
    s.p.saveToFile(file);
    PreparedReport back;
    back.loadFromFile(file);
    ASSERT_EQ(back.pageCount(), s.p.pageCount());
    EXPECT_EQ(back.pageTexts(0), s.p.pageTexts(0));
    EXPECT_EQ(back.pages[0].items.size(), s.p.pages[0].items.size());
    EXPECT_EQ(back.author, QStringLiteral("Tester"));
    QFile bad(dir.filePath(QStringLiteral("bad.nrp")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("NRP1garbage");
    bad.close();
    EXPECT_THROW(back.loadFromFile(bad.fileName()), Error);
    EXPECT_EQ(back.pageCount(), s.p.pageCount()) << "a bad file changes nothing";
}

// The budget's constant of prepared reports lowered for a test, restored at its end.
struct PreparedBudgetConstant {
    explicit PreparedBudgetConstant(qint64 bytes) { setPreparedBudgetConstant(bytes); }
    ~PreparedBudgetConstant() { setPreparedBudgetConstant(0); }
};

// Pictures of a few kB in the file that decode to 5,600 × 5,600 (125 MB
// charged each): refused by the size their headers give, before they are decoded.
TEST(ReportRender, PreparedReportWhosePicturesPassTheBudgetIsRefused) {
    QImage big(5600, 5600, QImage::Format_Mono);
    big.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    big.fill(0);
    auto bytesOf = [](const PreparedReport& p) {
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        p.save(b);
        return bytes;
    };
    PreparedReport backgrounds, pictures;
    for (int i = 0; i < 3; ++i) {
        PreparedPage page;
        page.width = 794;
        page.height = 1123;
        page.background = big;
        backgrounds.pages.push_back(page);
    }
    PreparedPage page;
    page.width = 794;
    page.height = 1123;
    for (int i = 0; i < 3; ++i) {
        DrawItem it;
        it.kind = DrawItem::Picture;
        it.rect = QRectF(0, 0, 100, 100);
        it.image = big;
        page.items.push_back(it);
    }
    pictures.pages.push_back(page);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* cause;
    } cases[] = {
        {"three backgrounds", bytesOf(backgrounds), "na straně 3 by v paměti zabrala více než"},
        {"three pictures on one page", bytesOf(pictures), "na straně 1 by v paměti zabrala více než"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), 40000) << "the file is small";
        PreparedReport r;
        r.title = QStringLiteral("předtím");
        try {
            r.loadFromBytes(c.bytes);
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Připravenou sestavu nelze otevřít: ")));
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.cause))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("nejvýše 64násobek velikosti souboru a 256,0 MB navíc")))
                << e.message().toStdString();
        }
        EXPECT_EQ(r.pageCount(), 0) << "nothing built past the refusal";
        EXPECT_EQ(r.title, QStringLiteral("předtím"));
    }
    // Two of the pictures fit the budget; with its constant lowered, one does not.
    backgrounds.pages.pop_back();
    PreparedReport two;
    two.loadFromBytes(bytesOf(backgrounds));
    ASSERT_EQ(two.pageCount(), 2);
    EXPECT_EQ(two.pages[1].background.size(), QSize(5600, 5600));
    PreparedBudgetConstant lowered(1024 * 1024);
    EXPECT_THROW(two.loadFromBytes(bytesOf(backgrounds)), Error);
    EXPECT_EQ(two.pageCount(), 2) << "a refused file changes nothing";
}

// Loaded as the preview loads it (packed), a prepared report builds its packed pages only:
// the pictures of all its pages are not charged together, but each page's must fit a
// page's budget (a kUnpackedPages-th of the constant), the one it is unpacked within.
TEST(ReportRender, PreparedReportLoadedPackedHoldsItsPagesPackedEachWithinAPagesBudget) {
    PreparedBudgetConstant lowered(8 * 1024 * 1024);  // 1 MB a page
    QImage picture(480, 480, QImage::Format_Mono);     // 0.9 MB decoded, a few hundred bytes in the file
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    picture.fill(0);
    PreparedReport tenPages, crowded;
    tenPages.title = crowded.title = QStringLiteral("obrázky");
    for (int i = 0; i < 10; ++i) {
        PreparedPage page;
        page.width = 794;
        page.height = 1123;
        page.background = picture;
        tenPages.pages.push_back(page);
    }
    PreparedPage page;
    page.width = 794;
    page.height = 1123;
    for (int i = 0; i < 2; ++i) {
        DrawItem it;
        it.kind = DrawItem::Picture;
        it.rect = QRectF(0, 0, 100, 100);
        it.image = picture;
        page.items.push_back(it);
    }
    crowded.pages.push_back(page);
    QTemporaryDir dir;
    const QString tenFile = dir.filePath(QStringLiteral("deset.nrp")), crowdedFile = dir.filePath(QStringLiteral("plna.nrp"));
    tenPages.saveToFile(tenFile);
    crowded.saveToFile(crowdedFile);
    QFile f(tenFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tenBytes = f.readAll();
    ASSERT_LT(tenBytes.size(), 20000);

    // Built whole, ten pictures of 0.9 MB pass 8 MB; packed, each page fits its own budget.
    PreparedReport whole;
    EXPECT_THROW(whole.loadFromFile(tenFile), Error);
    PreparedReport packed;
    packed.loadFromFile(tenFile, true);
    ASSERT_EQ(packed.pageCount(), 10);
    EXPECT_EQ(packed.title, QStringLiteral("obrázky"));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(packed.pages[size_t(i)].isPacked());
        EXPECT_TRUE(packed.pages[size_t(i)].background.isNull()) << "nothing of a page is held but its packed bytes";
        EXPECT_EQ(packed.page(i).background.convertToFormat(QImage::Format_ARGB32),
                  picture.convertToFormat(QImage::Format_ARGB32));
        EXPECT_LE(packed.unpackedCount(), PreparedReport::kUnpackedPages);
    }
    QByteArray saved;
    {
        QBuffer b(&saved);
        b.open(QIODevice::WriteOnly);
        packed.save(b);
    }
    EXPECT_EQ(saved, tenBytes) << "packed as the file's own bytes";

    // Two such pictures on one page pass the page's budget: refused, the report as it was;
    // built whole they fit the file's.
    PreparedReport r;
    r.title = QStringLiteral("předtím");
    try {
        r.loadFromFile(crowdedFile, true);
        ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Připravenou sestavu nelze otevřít: na straně 1 by v paměti zabrala více než 1,0 MB")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("nejvýše 64násobek velikosti strany v souboru a 1,0 MB navíc")))
            << e.message().toStdString();
    }
    EXPECT_EQ(r.pageCount(), 0);
    EXPECT_EQ(r.title, QStringLiteral("předtím"));
    whole.loadFromFile(crowdedFile);
    ASSERT_EQ(whole.pageCount(), 1);
    ASSERT_EQ(whole.pages[0].items.size(), 2u);
    EXPECT_EQ(whole.pages[0].items[1].image.convertToFormat(QImage::Format_ARGB32),
              picture.convertToFormat(QImage::Format_ARGB32));

    // The same page drawn here (a sheet of labels) and packed as the preview packs what it
    // prepares was in memory whole already: shown again from its packed form, not refused.
    crowded.pack(0);
    ASSERT_TRUE(crowded.pages[0].isPacked());
    ASSERT_EQ(crowded.page(0).items.size(), 2u);
    EXPECT_EQ(crowded.page(0).items[1].image.convertToFormat(QImage::Format_ARGB32),
              picture.convertToFormat(QImage::Format_ARGB32));
}

// The pages held unpacked are bounded by their decoded bytes, not only by their count:
// pictures of 0.9 MB each within a 4 MB bound leave at most four pages held, the page
// shown among them whatever else is read, and every page drawn as it was.
TEST(ReportRender, PagesHeldUnpackedStayWithinTheirBytes) {
    PreparedBudgetConstant lowered(4 * 1024 * 1024);
    PreparedReport r;
    std::vector<QImage> pictures;
    for (int i = 0; i < 10; ++i) {
        PreparedPage page;
        page.width = 794;
        page.height = 1123;
        DrawItem it;
        it.kind = DrawItem::Picture;
        it.rect = QRectF(0, 0, 100, 100);
        it.image = QImage(480, 480, QImage::Format_RGB32);  // 0.9 MB decoded
        it.image.fill(QColor(20 * i, 90, 200 - 15 * i));
        pictures.push_back(it.image);
        page.items.push_back(it);
        r.pages.push_back(page);
    }
    r.packAll();
    r.setShownPage(0);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r.page(i).items.at(0).image, pictures[size_t(i)]);
            EXPECT_LE(r.unpackedCount(), 4);
            EXPECT_TRUE(r.isHeldUnpacked(i));
            EXPECT_TRUE(r.isHeldUnpacked(0)) << "the page shown stays";
        }
    // One page past the bound alone is still held: the page shown is drawn.
    PreparedBudgetConstant tiny(1024);
    r.setShownPage(3);
    EXPECT_EQ(r.page(3).items.at(0).image, pictures[3]);
    EXPECT_TRUE(r.isHeldUnpacked(3));
    EXPECT_EQ(r.page(4).items.at(0).image, pictures[4]);
    EXPECT_TRUE(r.isHeldUnpacked(3));
    EXPECT_LE(r.unpackedCount(), 2);
}

TEST(ReportRender, PrintingGoesToThePrinterWithCopies) {
    QTemporaryDir dir;
    Sample s;
    const QString out = dir.filePath(QStringLiteral("tisk.pdf"));
    auto savedFactory = printing::PrinterFactory;
    auto savedDialog = printing::PrintDialog;
    printing::PrinterFactory = [&](const QString&) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out);
        return p;
    };
    int dialogs = 0;
    printing::PrintDialog = [&](QPrinter& p) {
        ++dialogs;
        p.setCopyCount(2);
        return true;
    };
    PrintSettings settings;
    settings.showDialog = true;
    EXPECT_TRUE(printReport(s.p, settings));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(settings.copies, 2);
    EXPECT_EQ(pdfPages(out), 2);
    EXPECT_TRUE(pdfText(out, 2).contains(QStringLiteral("Položka 3"))) << "the second copy is whole";
    printing::PrintDialog = [&](QPrinter&) { return false; };
    QFile::remove(out);
    EXPECT_FALSE(printReport(s.p, settings));
    EXPECT_FALSE(QFile::exists(out));
    printing::PrinterFactory = savedFactory;
    printing::PrintDialog = savedDialog;
}

TEST(ReportRender, NotPrintableViewsStayOffPaper) {
    QTemporaryDir dir;
    Sample s;
    for (DrawItem& it : s.p.pages[0].items)
        if (it.text == QStringLiteral("Souhrn")) it.printable = false;
    const QString out = dir.filePath(QStringLiteral("tisk.pdf"));
    auto savedFactory = printing::PrinterFactory;
    printing::PrinterFactory = [&](const QString&) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out);
        return p;
    };
    PrintSettings settings;
    EXPECT_TRUE(printReport(s.p, settings));
    printing::PrinterFactory = savedFactory;
    EXPECT_FALSE(pdfText(out).contains(QStringLiteral("Souhrn")));
    EXPECT_TRUE(pdfText(out).contains(QStringLiteral("Konec dat")));
}

TEST(ReportRender, SecondCopyContinuesOnTheSheetOfTheFirst) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"200\"><Memo Name=\"m\" Width=\"80\" Height=\"20\">kopie</Memo></Band>")));
    PreparedReport p;
    prepare(r, p);
    r.page(0)->PrintOnPreviousPage = true;
    PrepareOptions o;
    o.append = true;
    prepare(r, p, o);
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_EQ(p.pageTexts(0), QStringList({QStringLiteral("kopie"), QStringLiteral("kopie")}));
}

// Preparations appended one to another, each handing its pages on as it goes (as the
// preview of several reports takes them): the last page of one is held for the next,
// which continues on it (its first page printing on the previous page) or starts a
// sheet of its own; every page reaches the output once, whole, in order. Three lines to
// a page: 121 lines of "A" leave one on their last sheet, the first two of "B" join it;
// "C" starts on a new sheet.
TEST(ReportRender, AppendedPreparationsHandEveryPageOnOnceInOrder) {
    const struct {
        const char* word;
        int rows;
        bool onPrevious;
    } parts[] = {{"A", 121, false}, {"B", 119, true}, {"C", 4, false}};
    std::vector<std::unique_ptr<Report>> reports;
    QStringList continued, fresh;
    QList<QStringList> expected;
    for (const auto& part : parts) {
        auto r = std::make_unique<Report>();
        loadTemplate(*r, reporttest::numberedRows(part.rows, QString::fromLatin1(part.word)));
        r->page(0)->PrintOnPreviousPage = part.onPrevious;
        if (!part.onPrevious && !continued.isEmpty()) {
            expected += reporttest::threeToAPage(continued);
            continued.clear();
        }
        continued += reporttest::numberedLines(part.rows, QString::fromLatin1(part.word));
        reports.push_back(std::move(r));
    }
    expected += reporttest::threeToAPage(continued);
    ASSERT_EQ(expected.size(), 82);

    QList<int> handed;
    QList<QStringList> texts;
    PrepareOptions o;
    o.packPages = true;
    o.pageDone = reporttest::notePagesHanded(handed, texts);
    PreparedReport sizes;
    QList<int> handedAfterPart;
    for (size_t i = 0; i < reports.size(); ++i) {
        o.append = o.takeHeldPage = i > 0;
        o.holdLastPage = i + 1 < reports.size();
        prepare(*reports[i], sizes, o);
        handedAfterPart << int(handed.size());
    }
    ASSERT_EQ(sizes.pageCount(), expected.size());
    QList<int> order;
    for (int i = 0; i < sizes.pageCount(); ++i) order << i;
    EXPECT_EQ(handed, order) << "each page once, in order";
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(handedAfterPart, QList<int>({40, 79, 82})) << "a part's last page waits for the next part";
    for (int i = 0; i < sizes.pageCount(); ++i) EXPECT_TRUE(sizes.pages[size_t(i)].items.empty()) << "page " << i + 1;
}

}  // namespace

namespace {

// The lowest row of `img` within `area` that holds a dark pixel (ink); -1 when none.
int lowestInk(const QImage& img, const QRect& area) {
    const QRect r = area.intersected(img.rect());
    for (int y = r.bottom(); y >= r.top(); --y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 192) return y;
    return -1;
}

}  // namespace

// A bold heading whose memo is as high as its line: the letters below the line ("p",
// "j", "y") show in the preview at every zoom as the PDF prints them, in both ways of
// writing bold (the font's style and bold runs).
TEST(ReportRender, PreviewDrawsTheLettersBelowTheLineAsThePdfPrintsThem) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
        "<Band Name=\"T\" Kind=\"ReportTitle\" Height=\"60\">"
        "<Memo Name=\"mStyl\" Width=\"300\" Height=\"16\" FontName=\"Arial\" FontSize=\"10\" FontStyle=\"Bold\">"
        "Typ připojení gjpqy</Memo>"
        "<Memo Name=\"mBeh\" Top=\"30\" Width=\"300\" Height=\"16\" FontName=\"Arial\" FontSize=\"10\" BoldTags=\"1\">"
        "&lt;b&gt;Typ připojení gjpqy&lt;/b&gt;</Memo></Band>")));
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 1);
    PdfExport pdf;
    pdf.FileName = dir.filePath(QStringLiteral("nadpis.pdf"));
    pdf.exportReport(p);
    for (const int dpi : {72, 96, 120, 144}) {
        SCOPED_TRACE(dpi);
        const double zoom = dpi / kUnitsPerInch;
        const QImage preview = renderPage(p.pages[0], dpi);
        const QImage printed(reporttest::pdfPicture(pdf.FileName, 1, dir.filePath(QStringLiteral("tisk%1").arg(dpi)), dpi));
        ASSERT_FALSE(printed.isNull());
        for (const DrawItem& it : p.pages[0].items) {
            if (it.kind != DrawItem::Text) continue;
            SCOPED_TRACE(it.name.toStdString());
            // The memo and a few pixels below it.
            const QRectF inUnits = it.rect.adjusted(0, 0, 0, 6);
            const QRect area(QPointF(inUnits.topLeft() * zoom).toPoint(), QPointF(inUnits.bottomRight() * zoom).toPoint());
            const int shown = lowestInk(preview, area), onPaper = lowestInk(printed, area);
            ASSERT_GE(onPaper, 0);
            EXPECT_NEAR(shown, onPaper, 1);
            // The line is higher than the memo's inner rectangle: the letters reach into
            // the memo's inset below it.
            EXPECT_GT(shown, int((it.rect.bottom() - kTextPadding) * zoom));
        }
    }
}

// A memo's text of millions of characters (a value from outside: a 16 MB name) is laid
// out only as far as its memo can show: preparing, painting and writing the PDF of a
// memo of two lines grows the process by less than four times the text's bytes plus
// 64 MB, the first words on the page, the text of the prepared item whole. A stretched
// memo of the same text is measured a part at a time: its pages are counted, within the
// same bound. The same holds for a memo with markup (bold runs), whose runs are cut to
// each part measured.
TEST(ReportRender, AMemoOfAHugeTextLaysOutWhatItShows) {
    struct Pripad {
        const char* nazev;
        bool boldTags;
        QString kus;  // repeated into the text; each prints "Alfa Beta "
        int kusu;
    };
    const Pripad pripady[] = {
        {"plain", false, QStringLiteral("Alfa Beta "), 1600 * 1024},
        {"markup", true, QStringLiteral("<b>Alfa</b> Beta "), 960 * 1024},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const auto run = [&](bool stretch) {
            return nerta::testing::runInChild(
                [&](QString& said) {
                    MemTable t(QStringLiteral("firma"), {{QStringLiteral("NAZEV"), 0}});
                    t.appendRow({c.kus.repeated(c.kusu)});
                    Report r;
                    loadTemplate(r, reporttest::templateXml(
                                        QStringLiteral("<Band Name=\"MD\" Kind=\"MasterData\" Height=\"30\" DataSet=\"firma\">"
                                                       "<Memo Name=\"mN\" Width=\"300\" Height=\"30\" Stretch=\"%1\" "
                                                       "BoldTags=\"%2\">[firma.\"NAZEV\"]</Memo></Band>")
                                            .arg(stretch ? 1 : 0)
                                            .arg(c.boldTags ? 1 : 0)));
                    r.registerDataSource(&t);
                    PreparedReport p;
                    PrepareOptions o;
                    o.maxPages = 50;
                    try {
                        prepare(r, p, o);
                    } catch (const Error& e) {
                        said = e.message();
                        return stretch ? 0 : 1;
                    }
                    if (stretch) return 2;
                    QImage img(800, 1100, QImage::Format_RGB32);
                    QPainter painter(&img);
                    paintPage(painter, p.pages[0], 1.0, 96, false);
                    painter.end();
                    QTemporaryDir dir;
                    PdfExport e;
                    e.FileName = dir.filePath(QStringLiteral("memo.pdf"));
                    e.exportReport(p);
                    const QString pdf = e.FileName;
                    said = QString::number(p.pages[0].items.front().text.size()) + QLatin1Char('|') +
                           reporttest::pdfText(pdf).simplified().left(19);
                    return 0;
                },
                600000);
        };
        const qint64 textBytes = qint64(c.kus.size()) * c.kusu * 2;  // the QString's characters
        const long budgetKb = long(4 * nerta::testing::kSanitizerAllowance * double(textBytes) / 1024) + 64 * 1024;
        const nerta::testing::ChildResult shown = run(false);
        ASSERT_TRUE(shown.exited && shown.code == 0) << shown.describe().toStdString();
        EXPECT_EQ(shown.said, QStringLiteral("%1|Alfa Beta Alfa Beta").arg(c.kus.size() * c.kusu))
            << shown.said.toStdString();
        printf("a %s memo of %lld characters: %ld kB, %lld ms\n", c.nazev, qlonglong(textBytes / 2), shown.grownKb,
               qlonglong(shown.cpuMs));
        EXPECT_LT(shown.grownKb, budgetKb) << shown.describe().toStdString();
        const nerta::testing::ChildResult stretched = run(true);
        ASSERT_TRUE(stretched.exited && stretched.code == 0) << stretched.describe().toStdString();
        EXPECT_TRUE(stretched.said.startsWith(QStringLiteral("Sestava má příliš mnoho stran.")))
            << stretched.said.toStdString();
        printf("a stretched %s memo of %lld characters: %ld kB, %lld ms\n", c.nazev, qlonglong(textBytes / 2),
               stretched.grownKb, qlonglong(stretched.cpuMs));
        EXPECT_LT(stretched.grownKb, budgetKb) << stretched.describe().toStdString();
        // Bounded time: the whole text is never laid out at once (a layout of all of it takes
        // minutes and gigabytes).
        EXPECT_LT(stretched.cpuMs, 60000) << stretched.describe().toStdString();
    }
}

// A picture charged by what it inflates: a picture of 1 × 1 pixels from 1 MB of compressed
// data in a prepared report is refused in Czech before it is decoded (it cost seconds at
// open and at every view of its page), in the file and loaded packed; the same picture of
// its own few bytes, and a picture of noise whose data is as large as its pixels, load.
TEST(ReportRender, APicturesCompressedDataIsChargedBeforeItIsDecoded) {
    const auto withPicture = [](const QImage& img) {
        PreparedReport p;
        PreparedPage page;
        page.width = 794;
        page.height = 1123;
        DrawItem it;
        it.kind = DrawItem::Picture;
        it.rect = QRectF(0, 0, 100, 100);
        it.image = img;
        page.items.push_back(it);
        p.pages.push_back(page);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        p.save(b);
        return bytes;
    };
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::blue);
    const QByteArray small = withPicture(one);
    // The PNG the file holds, its end after the IEND chunk.
    const qsizetype from = small.indexOf("\x89PNG"), to = small.indexOf("IEND", from) + 8;
    ASSERT_GT(from, 0);
    QByteArray padded = small;
    padded.replace(from, to - from, reporttest::paddedPng(1 << 20));
    ASSERT_GT(padded.size(), 1 << 20);
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "whole");
        PreparedReport r;
        QElapsedTimer t;
        t.start();
        try {
            QBuffer b(&padded);
            b.open(QIODevice::ReadOnly);
            r.load(b, packed);
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Soubor připravené sestavy je poškozen."));
            EXPECT_EQ(e.detail(), QStringLiteral("strana 1: obrázek má více než 0,1 MB dat, jeho 1 × 1 bodů jich "
                                                 "potřebuje nejvýše 0,1 MB"));
        }
        EXPECT_LT(t.elapsed(), 2000) << "refused before anything was inflated";
        EXPECT_EQ(r.pageCount(), 0);
    }
    PreparedReport r;
    r.loadFromBytes(small);
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.pages[0].items.front().image.pixel(0, 0), QColor(Qt::blue).rgb());
    QImage noise(300, 300, QImage::Format_RGB32);
    quint32 x = 88172645u;
    for (int y = 0; y < 300; ++y)
        for (int i = 0; i < 300; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            noise.setPixel(i, y, x | 0xFF000000u);
        }
    const QByteArray noisy = withPicture(noise);
    ASSERT_GT(noisy.size(), 300 * 300 * 3) << "the data is as large as the pixels";
    r.loadFromBytes(noisy);
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.pages[0].items.front().image.pixel(7, 5), noise.pixel(7, 5));
}

// A prepared report opened as the preview opens it (packed) decodes each picture once from
// its opening to its page's first view: page 1's pictures at the opening (page 1 is shown
// first and kept for it), every other page's only when it is shown (at the opening they are
// checked: header, chunks and their checksums, data against pixels). Opened whole, each is
// decoded once too; a picture damaged on a later page is refused at the opening as before.
// A first page of many large pictures of few bytes (each 1024 × 1024 from a PNG of a few
// kilobytes) is not decoded at the opening, where it would take twenty megabytes for a file
// of kilobytes: only at its showing, within its page's budget.
TEST(ReportRender, AFirstPageOfManyLargePicturesIsDecodedOnlyWhenShown) {
    PreparedReport whole;
    PreparedPage page;
    page.width = 794;
    page.height = 1123;
    QImage img(1024, 1024, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    for (int k = 0; k < 5; ++k) {
        DrawItem it;
        it.kind = DrawItem::Picture;
        it.rect = QRectF(10 + k * 100, 10, 90, 90);
        it.image = img;
        page.items.push_back(it);
    }
    whole.pages.push_back(page);
    whole.pages.push_back(page);
    QByteArray bytes;
    {
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        whole.save(b);
    }
    ASSERT_LT(bytes.size(), 1 << 20) << "pictures of few bytes";
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    const qint64 start = preparedPictureDecodes();
    PreparedReport r;
    r.load(b, true);
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_EQ(preparedPictureDecodes() - start, 0) << "nothing decoded at the opening";
    r.setShownPage(0);
    const PreparedPage& p = r.page(0);
    ASSERT_EQ(p.items.size(), 5u);
    EXPECT_EQ(p.items.back().image.pixel(500, 500), img.pixel(500, 500));
    EXPECT_EQ(preparedPictureDecodes() - start, 5) << "its pictures decoded at its showing";
}

TEST(ReportRender, APreparedReportsPicturesAreDecodedOnceFromItsOpeningToTheirFirstView) {
    constexpr int kPages = 5, kBackgroundPage = 2;
    const auto colour = [](int page, int k) { return QColor::fromHsv((page * 67 + k * 150) % 360, 200, 220).rgb(); };
    const auto picture = [](QRgb c) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(c);
        return img;
    };
    PreparedReport whole;
    for (int i = 0; i < kPages; ++i) {
        PreparedPage page;
        page.width = 794;
        page.height = 1123;
        if (i == kBackgroundPage) page.background = picture(colour(i, 1));
        DrawItem it;
        it.kind = DrawItem::Picture;
        it.rect = QRectF(100, 100, 200, 150);
        it.image = picture(colour(i, 0));
        page.items.push_back(it);
        DrawItem text;
        text.kind = DrawItem::Text;
        text.rect = QRectF(100, 400, 300, 20);
        text.text = QStringLiteral("Strana %1").arg(i + 1);
        page.items.push_back(text);
        whole.pages.push_back(page);
    }
    QByteArray bytes;
    {
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        whole.save(b);
    }
    const auto pictures = [](const PreparedPage& p) { return qint64(p.items.front().image.isNull() ? 0 : 1) + (p.background.isNull() ? 0 : 1); };
    const auto load = [&bytes](PreparedReport& r, bool packed) {
        QByteArray data = bytes;
        QBuffer b(&data);
        b.open(QIODevice::ReadOnly);
        r.load(b, packed);
    };
    for (const bool packed : {true, false}) {
        SCOPED_TRACE(packed ? "packed, as the preview opens it" : "whole");
        const qint64 start = preparedPictureDecodes();
        const auto decoded = [start] { return preparedPictureDecodes() - start; };
        PreparedReport r;
        load(r, packed);
        ASSERT_EQ(r.pageCount(), kPages);
        EXPECT_EQ(decoded(), packed ? 1 : kPages + 1) << (packed ? "page 1's picture only" : "every picture once");
        qint64 expected = decoded();
        for (int i = 0; i < kPages; ++i) {
            SCOPED_TRACE(i + 1);
            r.setShownPage(i);
            const PreparedPage& p = r.page(i);
            if (packed && i > 0) expected += pictures(whole.pages[size_t(i)]);
            EXPECT_EQ(decoded(), expected) << (i == 0 ? "page 1 decoded at the opening is not decoded again"
                                                      : "a page's pictures decoded at its first view");
            ASSERT_EQ(p.items.size(), 2u);
            EXPECT_EQ(p.items.front().image.pixel(7, 5), colour(i, 0));
            EXPECT_EQ(p.items.back().text, QStringLiteral("Strana %1").arg(i + 1));
            EXPECT_EQ(p.background.isNull(), i != kBackgroundPage);
            if (i == kBackgroundPage) {
                EXPECT_EQ(p.background.pixel(3, 2), colour(i, 1));
            }
            EXPECT_EQ(renderPage(p, 96), renderPage(whole.pages[size_t(i)], 96));
        }
        EXPECT_EQ(decoded(), kPages + 1) << "each picture decoded once from the opening to its first view";
    }

    // A picture of page 4 damaged (a byte of its data changed: its chunk's checksum no
    // longer holds) or the file cut short in it: refused at the opening, packed or whole.
    qsizetype at = -1;
    for (int k = 0; k < 5; ++k) at = bytes.indexOf("IDAT", at + 1);  // page 3 holds two
    ASSERT_GT(at, 0);
    QByteArray flipped = bytes;
    flipped[at + 6] = char(flipped[at + 6] ^ 0x5A);
    const QByteArray cut = bytes.left(at + 6);
    for (const QByteArray* damaged : std::initializer_list<const QByteArray*>{&flipped, &cut})
        for (const bool packed : {true, false}) {
            SCOPED_TRACE(std::string(damaged == &cut ? "cut short" : "a byte changed") + (packed ? ", packed" : ", whole"));
            QByteArray data = *damaged;
            QBuffer b(&data);
            b.open(QIODevice::ReadOnly);
            PreparedReport r;
            try {
                r.load(b, packed);
                ADD_FAILURE() << "loaded";
            } catch (const Error& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Soubor připravené sestavy je poškozen."));
            }
            EXPECT_EQ(r.pageCount(), 0);
        }
}

namespace {

// The width a text takes on one line of a memo in the report's usual font.
double oneLineWidth(const QString& pText) {
    const auto l = layoutMemoText(pText, false, {}, Font{}, 1e6, true, HAlign::Left);
    return l->lineAt(0).naturalTextWidth();
}

}  // namespace

// A number keeps its digits on one line in any memo of any report, not only where its
// template says so: a narrow field of a list (not one of the producers' forms) that
// wraps "Celkem 123 456 789,123000 t" puts the whole number on the second line, its
// blanks ordinary blanks in the PDF; a number wider than the field on its own breaks at
// its groups rather than being cut; words and other blanks wrap as before.
TEST(ReportRender, ANumberNeverBreaksInsideANarrowField) {
    struct Pripad {
        const char* co;
        QString text;
        QString sirkaPodle;  // the field is as wide as this text on one line
        QStringList radky;   // the lines the PDF shows, in order
    };
    const Pripad pripady[] = {
        {"a quantity after its label", QStringLiteral("Celkem 123 456 789,123000 t"),
         QStringLiteral("123 456 789,123000 t"), {QStringLiteral("Celkem"), QStringLiteral("123 456 789,123000 t")}},
        {"counts in a sentence", QStringLiteral("Počet 1 234 567 z 9 876 543"), QStringLiteral("1 234 567 z"),
         {QStringLiteral("Počet"), QStringLiteral("1 234 567 z"), QStringLiteral("9 876 543")}},
        {"a number wider than its field", QStringLiteral("123 456 789 012"), QStringLiteral("123 456 789"),
         {QStringLiteral("123 456 789"), QStringLiteral("012")}},
        {"no grouped number", QStringLiteral("Odpad 12 kusů z 345 beden"), QStringLiteral("Odpad 12 kusů"),
         {QStringLiteral("Odpad 12 kusů"), QStringLiteral("z 345 beden")}},
    };
    QTemporaryDir dir;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        const double sirka = oneLineWidth(c.sirkaPodle) + 2 * kTextPadding + 1;
        ASSERT_LT(sirka, oneLineWidth(c.text)) << "the field must be too narrow for the whole text";
        Report r;
        loadTemplate(r, reporttest::templateXml(
                            QStringLiteral("<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\">"
                                           "<Memo Name=\"mCislo\" Width=\"%1\" Height=\"20\" Stretch=\"1\">[Text]</Memo>"
                                           "</Band>")
                                .arg(sirka),
                            QStringLiteral("<Variable Name=\"Text\" Value=\"'%1'\"/>").arg(c.text)));
        PreparedReport p;
        prepare(r, p);
        PdfExport pdf;
        pdf.FileName = dir.filePath(QStringLiteral("cislo.pdf"));
        pdf.exportReport(p);
        QStringList radky;
        for (const QString& l : pdfText(pdf.FileName, 1).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) radky << l.trimmed();
        EXPECT_EQ(radky, c.radky) << radky.join(QLatin1Char('|')).toStdString();
    }
}

// What the engine measures a memo's text at is what the drawn layout takes, at every
// width: texts with grouped numbers that wrap at ordinary blanks, at a number's groups
// and with a number wider than the line, over several paragraphs, with bold runs and
// without wrapping; drawn again after it was measured, it takes the same lines. And no
// drawn line ends inside a number where every number of the text fits on a line.
TEST(ReportRender, AMemosMeasuredHeightIsTheHeightOfItsDrawnLines) {
    struct Pripad {
        const char* co;
        QString text;
        bool tucne;  // the text's first number bold (the text as marked up, without its tags)
        bool zalamovat;
        QString nejsirsi;  // the widest number (none: no line is checked for a broken number)
    };
    const Pripad pripady[] = {
        {"numbers among words", QStringLiteral("Celkem 123 456 789,123000 t za rok a 1 234 567 kg v 12 345 sudech"),
         false, true, QStringLiteral("123 456 789,123000")},
        {"short numbers", QStringLiteral("Odpad 12 kusů z 345 beden a 6 789 sáčků, 10 000 lahví"), false, true, QStringLiteral("10 000")},
        {"paragraphs", QStringLiteral("Řádek 1 234 567\nDalší 12 345 678 t a 99 999 kg\n9 876 543"), false, true, QStringLiteral("12 345 678")},
        {"a bold number", QStringLiteral("Množství 123 456,5 t převzaté od 1 234 dodavatelů"), true, true, QStringLiteral("123 456,5")},
        {"a number wider than the line", QStringLiteral("Součet 123 456 789 012 345 678 901 234 t"), false, true, QString()},
        {"no wrapping", QStringLiteral("Celkem 123 456 789 t\n1 234 kg"), false, false, QStringLiteral("123 456 789")},
    };
    const Font font;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        TextRuns runs;
        runs.plain = c.text;
        if (c.tucne) {
            const qsizetype od = c.text.indexOf(QLatin1Char('1'));
            runs.bold.emplace_back(int(od), 9);
        }
        for (double sirka = 70; sirka <= 320; sirka += 9) {
            SCOPED_TRACE(sirka);
            double nakreslene = 0;
            const auto l = layoutMemoText(c.text, c.tucne, runs.bold, font, sirka - 2 * kTextPadding, c.zalamovat,
                                          HAlign::Left, &nakreslene);
            EXPECT_DOUBLE_EQ(measureTextHeight(c.text, font, sirka, c.zalamovat, c.tucne ? &runs : nullptr),
                             nakreslene + 2 * kTextPadding);
            // Drawn right after it was measured (as a page is), the text takes the same lines.
            double znovu = 0;
            const auto po = layoutMemoText(c.text, c.tucne, runs.bold, font, sirka - 2 * kTextPadding, c.zalamovat,
                                           HAlign::Left, &znovu);
            EXPECT_DOUBLE_EQ(znovu, nakreslene);
            ASSERT_EQ(po->lineCount(), l->lineCount());
            for (int i = 0; i < l->lineCount(); ++i) {
                EXPECT_EQ(po->lineAt(i).textStart(), l->lineAt(i).textStart()) << "line " << i;
                EXPECT_EQ(po->lineAt(i).textLength(), l->lineAt(i).textLength()) << "line " << i;
            }
            if (c.nejsirsi.isEmpty() || oneLineWidth(c.nejsirsi) + 2 * kTextPadding > sirka) continue;
            const QString t = layoutText(c.text);
            for (int i = 0; i + 1 < l->lineCount(); ++i) {
                const int konec = l->lineAt(i).textStart() + l->lineAt(i).textLength();
                ASSERT_GT(konec, 1);
                ASSERT_LT(konec, t.size());
                EXPECT_FALSE(t[konec - 1] == QLatin1Char(' ') && t[konec - 2].isDigit() && t[konec].isDigit())
                    << "line " << i << " ends inside a number: " << t.left(konec).toStdString();
            }
        }
    }
}
