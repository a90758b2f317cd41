// What the print forms rely on in the printing service: literal labels, translations
// that leave the template alone, the printer of a bulk print, the program's number
// format, progress of long work.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "DAFastReportTisk.h"
#include "DAwait.h"
#include "PrintTestUtil.h"
#include "../../../platform/report/tests/ReportTestUtil.h"
#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportPaint.h"
#include "ReportPreview.h"
#include "ReportPrint.h"
#include "ReportTemplate.h"
#include "fDAWait.h"
#include "fFastTisk.h"
#include <QLabel>
#include <QListWidget>

using namespace report;
using printtest::fr3;

namespace {

TEST(PrintServiceLabels, SetMemoLabelPrintsTheTextAsWritten) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, fr3(QStringLiteral("ohlasovatel"), QString(),
                        QStringLiteral("<Band Name=\"MD\" Kind=\"MasterData\" Top=\"30\" Height=\"20\">"
                                       "<Memo Name=\"memFirma\" Width=\"400\" Height=\"20\">[p1_Nazev]</Memo></Band>"),
                        QStringLiteral("<Variable Name=\"p1_Nazev\" Value=\"''\"/>")));
    const struct {
        const char* memo;
        const char* value;
    } labels[] = {{"memText", "Alfa [CZ] s.r.o."}, {"memFirma", "Zpracovatel [Page#] & <spol.>"}};
    for (const auto& l : labels) TFastReportTisk::SetMemoLabel(&r, QString::fromLatin1(l.memo), QString::fromUtf8(l.value));
    PreparedReport p;
    ASSERT_NO_THROW(prepare(r, p));
    EXPECT_EQ(p.pageTexts(0), QStringList({QStringLiteral("Alfa [CZ] s.r.o."), QStringLiteral("Zpracovatel [Page#] & <spol.>")}));
    PdfExport pdf;
    pdf.FileName = dir.filePath(QStringLiteral("list.pdf"));
    pdf.exportReport(p);
    QProcess t;
    t.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf.FileName, QStringLiteral("-")});
    t.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(t.readAllStandardOutput()).contains(QStringLiteral("Alfa [CZ] s.r.o.")));
    // A quoted parameter keeps its brackets too.
    TFastReportTisk::SetParameterFrx(&r, QStringLiteral("p1_Nazev"), QStringLiteral("Beta [SK] a.s. 'Jih'"));
    static_cast<MemoView*>(r.findObject(QStringLiteral("memFirma")))->Literal = false;
    static_cast<MemoView*>(r.findObject(QStringLiteral("memFirma")))->Text = QStringLiteral("[p1_Nazev]");
    prepare(r, p);
    EXPECT_EQ(p.pageTexts(0).last(), QStringLiteral("Beta [SK] a.s. 'Jih'"));
}

class TranslatedPrint : public printtest::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        printtest::writeFile(shippedDir + QStringLiteral("/repTest.fr3"),
                             fr3(QStringLiteral("Rok"), QString(),
                                 QStringLiteral("<Band Name=\"MD\" Kind=\"MasterData\" Top=\"30\" Height=\"20\">"
                                                "<Memo Name=\"memStrana\" Width=\"400\" Height=\"20\">Strana [Page#]</Memo></Band>")));
        printtest::writeFile(dir.filePath(QStringLiteral("preklad.xml")),
                             "<Localization><S Name=\"repTest\"><E Text=\"Rok\"><ENG Text=\"Year\"/></E>"
                             "<E Text=\"Strana [Page#]\"><ENG Text=\"Page [Page#]\"/></E></S></Localization>");
        params.LocalizationFile = dir.filePath(QStringLiteral("preklad.xml"));
        params.Localization = lpStandard;
        params.LocalizationLanguage = laENG;
        params.Buttons = {18};  // the preview's edit button
    }
};

TEST_F(TranslatedPrint, EditingAfterATranslatedPreviewKeepsTheOriginalTexts) {
    printtest::Boxes boxes;
    QStringList shown, designed;
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        designed << static_cast<MemoView*>(d.report().findObject(QStringLiteral("memText")))->Text;
        EXPECT_TRUE(d.save(false));
    };
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        shown = w.prepared().pageTexts(0);
        ASSERT_TRUE(w.editAction()->isVisible());
        w.editAction()->trigger();
        EXPECT_EQ(w.prepared().pageTexts(0), shown) << "prepared again, translated again";
    };
    TFRPrintParams pp(&report, QStringLiteral("repTest"), userDir);
    EXPECT_TRUE(TFastReportTisk::Tiskni(&pp, params)) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown, QStringList({QStringLiteral("Year"), QStringLiteral("Page 1")}));
    EXPECT_EQ(designed, QStringList{QStringLiteral("Rok")}) << "the designer shows the template's own text";
    Report saved;
    loadTemplateFile(saved, userDir + QStringLiteral("/repTest.fr3"));
    EXPECT_EQ(static_cast<MemoView*>(saved.findObject(QStringLiteral("memText")))->Text, QStringLiteral("Rok"));
    EXPECT_EQ(static_cast<MemoView*>(saved.findObject(QStringLiteral("memStrana")))->Text, QStringLiteral("Strana [Page#]"));
    EXPECT_FALSE(bool(report.TranslateText)) << "the translation ends with the print";
}

// A PDF file stands in for the printer, which takes the name asked for; the dialog
// chooses two copies and answers as told.
class Printers : public printtest::Printers {
  public:
    explicit Printers(const QString& out) : printtest::Printers(out, QStringLiteral("Výchozí"), true) { copies = 2; }
};

TEST(PrintFormPrinter, BulkPrintAsksOnceAndPrintsTheRestToTheChosenPrinter) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("tisk.pdf"));
    Printers printers(out);
    TfrmFastTisk::ZrusZvolenouTiskarnu();
    Report r;
    loadTemplate(r, fr3(QStringLiteral("dodací list")));
    // Three records of a bulk print: the printer is chosen for the first only.
    for (int record = 0; record < 3; ++record) {
        TfrmFastTisk f;
        f.FPreview = false;
        f.FVyberTiskarny = record == 0;
        QFile::remove(out);
        EXPECT_TRUE(f.Tiskni(&r, {18}, 100)) << record;
        EXPECT_EQ(printtest::pdfPages(out), 2) << "the copies chosen for the first record, " << record;
    }
    EXPECT_EQ(printers.dialogs, 1);
    // The last two prints asked for the printer that the first chose.
    const QString chosen = TfrmFastTisk::ZvolenaTiskarna();
    ASSERT_GE(printers.names.size(), 3);
    EXPECT_EQ(printers.names.mid(printers.names.size() - 2), QStringList({chosen, chosen}));

    // A cancelled dialog keeps what was chosen before.
    printers.accept = false;
    TfrmFastTisk g;
    g.FPreview = false;
    EXPECT_FALSE(g.Tiskni(&r, {18}, 100));
    TfrmFastTisk h;
    h.FPreview = false;
    h.FVyberTiskarny = false;
    QFile::remove(out);
    EXPECT_TRUE(h.Tiskni(&r, {18}, 100));
    EXPECT_EQ(printtest::pdfPages(out), 2);
    // Back to the default printer and one copy.
    TfrmFastTisk::ZrusZvolenouTiskarnu();
    QFile::remove(out);
    EXPECT_TRUE(h.Tiskni(&r, {18}, 100));
    EXPECT_EQ(printtest::pdfPages(out), 1);
}

// A report that counts its pages before it prints them ([TotalPages#]) has no page 1 to
// show until every page is counted: the wait window shows meanwhile.
TEST(PrintFormProgress, LongPreparationShowsTheWaitWindowAndItsCancelStops) {
    Report r;
    loadTemplate(r, QStringLiteral("<Report><Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" "
                                   "RowCount=\"3000\" StartNewPage=\"1\"><Memo Name=\"m\" Width=\"200\" Height=\"20\">"
                                   "Řádek [Line#] z [TotalPages#]</Memo></Band></Page></Report>")
                        .toUtf8());
    printtest::Boxes boxes;
    int previews = 0, bands = 0, bandsAtCancel = 0;
    QString shownText;
    PreviewWindow::OnExec = [&](PreviewWindow&) { ++previews; };
    // The user presses the wait window's cancel button once it shows (the report's own
    // event runs for every band while the preparation goes on).
    r.OnBeforePrint = [&](Object* o) {
        if (o->type() != ObjectType::Band) return;
        ++bands;
        if (!bandsAtCancel && DAwait::DA_WaitIsShowing()) {
            bandsAtCancel = bands;
            shownText = DAwait::DA_WaitWindow()->labStav1->text();
            DAwait::DA_WaitWindow()->btnStornoClick();
        }
    };
    TfrmFastTisk f;
    EXPECT_FALSE(f.Tiskni(&r, {18}, 100));
    EXPECT_GE(bandsAtCancel, 10) << "the window shows from the tenth page on";
    EXPECT_LT(bands, bandsAtCancel + 3) << "the cancel stops at the next page";
    EXPECT_EQ(shownText, QStringLiteral("Příprava sestavy"));
    EXPECT_EQ(previews, 0) << "no preview of a cancelled preparation";
    EXPECT_TRUE(boxes.texts().join(QLatin1Char('|')).contains(QStringLiteral("Příprava sestavy byla přerušena.")))
        << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(DAwait::DA_WaitIsShowing()) << "the window closes at the end";
    PreviewWindow::OnExec = nullptr;
}

// The form's preview shows page 1 as soon as it is prepared and prepares the rest while
// the user reads it (as showPreview does), with no wait window over it; every page is
// there once the modal loop runs.
TEST(PrintFormProgress, PreviewShowsPageOneBeforeTheLastPageIsPrepared) {
    constexpr int kRows = 120;  // 40 pages
    Report r;
    loadTemplate(r, reporttest::numberedRows(kRows));
    PreparedReport whole;
    prepare(r, whole);
    const int pages = whole.pageCount();
    ASSERT_EQ(pages, kRows / 3);
    reporttest::PreviewWhilePreparing seen;
    seen.lastRow = kRows;
    const auto watch = seen.watch();
    bool waitShown = false;
    r.OnBeforePrint = [&](Object* o) {
        waitShown = waitShown || DAwait::DA_WaitIsShowing();
        watch(o);
    };
    printtest::Boxes boxes;
    int execs = 0;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ++execs;
        EXPECT_FALSE(w.isPreparing());
        EXPECT_EQ(w.pageCount(), pages);
        EXPECT_EQ(w.prepared().pageTexts(pages - 1), whole.pageTexts(pages - 1));
        EXPECT_EQ(w.exportCaptions().size(), 3) << "the form's exports offered";
    };
    TfrmFastTisk f;
    EXPECT_TRUE(f.Tiskni(&r, {18}, 100));
    PreviewWindow::OnExec = nullptr;
    EXPECT_EQ(execs, 1);
    seen.expectPageOneBeforeTheLast(renderPage(whole.pages[0], kUnitsPerInch), pages);
    EXPECT_FALSE(waitShown) << "no wait window over the preview (40 pages: it would show from the tenth)";
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

// Two copies on one sheet: the preview opens at page 1 while the copies are prepared, the
// second copy starting on the sheet where the first ended (three lines to a page: the
// first copy's 121 lines leave one on its last sheet, the second's first two join it).
// Closing the window while the second copy is prepared stops it, with no box and the
// report's first page printing on its own sheet again.
TEST(PrintFormProgress, TwoCopiesOnOneSheetShowPageOneBeforeTheLastPageIsPrepared) {
    constexpr int kRows = 121;
    Report r;
    loadTemplate(r, reporttest::numberedRows(kRows));
    const QList<QStringList> expected =
        reporttest::threeToAPage(reporttest::numberedLines(kRows) + reporttest::numberedLines(kRows));
    ASSERT_EQ(expected.size(), 81);
    PreparedReport alone;
    prepare(r, alone);
    reporttest::PreviewWhilePreparing seen;
    seen.lastRow = 2 * kRows;
    const auto watch = seen.watch();
    bool waitShown = false;
    int rows = 0, closeAtRow = 0;
    r.OnBeforePrint = [&](Object* o) {
        waitShown = waitShown || DAwait::DA_WaitIsShowing();
        if (closeAtRow == 0) return watch(o);
        if (o->Name != QLatin1String("mA") || ++rows != closeAtRow) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(w)) p->close();
    };
    printtest::Boxes boxes;
    int execs = 0;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ++execs;
        if (!reporttest::expectAllPagesShown(w, expected)) return;
        EXPECT_TRUE(w.printAction()->isEnabled());
        EXPECT_EQ(w.exportCaptions().size(), 3) << "the form's exports offered";
    };
    TfrmFastTisk f;
    f.FDvakratNaJednuStranu = true;
    EXPECT_TRUE(f.Tiskni(&r, {18}, 100));
    EXPECT_EQ(execs, 1);
    seen.expectPageOneBeforeTheLast(renderPage(alone.pages[0], kUnitsPerInch), int(expected.size()));
    EXPECT_GT(seen.pages, 1) << "the first copy's pages shown while the second is prepared";
    EXPECT_FALSE(waitShown) << "no wait window over the preview";
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(r.page(0)->PrintOnPreviousPage);

    // Closed by the user at the second copy's 30th line.
    execs = 0;
    closeAtRow = kRows + 30;
    TfrmFastTisk g;
    g.FDvakratNaJednuStranu = true;
    EXPECT_TRUE(g.Tiskni(&r, {18}, 100));
    EXPECT_EQ(execs, 0);
    EXPECT_GE(rows, closeAtRow);
    EXPECT_LE(rows, closeAtRow + 3) << "the preparation went on after the window was closed";
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(r.page(0)->PrintOnPreviousPage);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<PreviewWindow*>(w), nullptr);
    PreviewWindow::OnExec = nullptr;
}

TEST(PrintFormProgress, ValuesPrintInTheProgramsNumberFormat) {
    Report r;
    loadTemplate(r, fr3(QStringLiteral("[Mnozstvi]"), QString(), QString(), QStringLiteral("<Variable Name=\"Mnozstvi\" Value=\"1234.5\"/>")));
    static_cast<MemoView*>(r.findObject(QStringLiteral("memText")))->DisplayFormat = QStringLiteral("# ##0.000");
    QStringList texts;
    PreviewWindow::OnExec = [&](PreviewWindow& w) { texts = w.prepared().pageTexts(0); };
    TfrmFastTisk f;
    EXPECT_TRUE(f.Tiskni(&r, {18}, 100));
    EXPECT_EQ(texts, QStringList{QStringLiteral("1 234,500")});
    PreviewWindow::OnExec = nullptr;
}

}  // namespace
