// The preview window and the designer window, run offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "ActionGuard.h"
#include "KeptFiles.h"
#include "DARodivReport.h"
#include "Db.h"
#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportPaint.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"
#include "ReportTestUtil.h"

using namespace report;

namespace {

QByteArray longList() {
    return reporttest::templateXml(QStringLiteral(
        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"300\" RowCount=\"9\"><Memo Name=\"mA\" Width=\"200\" "
        "Height=\"20\">Řádek [Line#]</Memo></Band>"));
}

TEST(ReportWindows, PreviewNavigatesZoomsAndOffersTheReportsExports) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, longList());
    PdfExport pdf;
    HtmlExport html;
    r.addExportFilter(&pdf);
    r.addExportFilter(&html);
    r.PreviewAllowLoadSave = false;
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 3);
    bool ran = false;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ran = true;
        EXPECT_EQ(w.pageCount(), 3);
        EXPECT_EQ(w.exportCaptions(), QStringList({QStringLiteral("PDF soubor"), QStringLiteral("HTML soubor")}));
        EXPECT_FALSE(w.loadAction()->isVisible());
        EXPECT_FALSE(w.saveAction()->isVisible());
        EXPECT_FALSE(w.editAction()->isVisible());
        w.setCurrentPage(5);
        EXPECT_EQ(w.currentPage(), 2);
        w.setZoom(1.0);  // it opens fitted to the page's width
        const QSize normal = w.pageImage().size();
        w.setZoom(2.0);
        EXPECT_NEAR(w.pageImage().width(), normal.width() * 2, 2);
        EXPECT_TRUE(w.exportTo(&pdf, dir.filePath(QStringLiteral("n.pdf"))));
        EXPECT_EQ(reporttest::pdfPages(dir.filePath(QStringLiteral("n.pdf"))), 3);
    };
    PreviewWindow w(&r, p);
    w.exec();
    EXPECT_TRUE(ran);

    // With load and save: a prepared report saved and loaded again; edit calls the designer.
    r.PreviewAllowLoadSave = true;
    int edits = 0;
    PreviewWindow::OnExec = [&](PreviewWindow& w2) {
        EXPECT_TRUE(w2.loadAction()->isVisible() && w2.saveAction()->isVisible() && w2.editAction()->isVisible());
        EXPECT_TRUE(bool(w2.OnEdit)) << "the edit button shows only with an editor";
        const QString f = dir.filePath(QStringLiteral("p.nrp"));
        EXPECT_TRUE(w2.savePrepared(f));
        EXPECT_TRUE(w2.loadPrepared(f));
        EXPECT_EQ(w2.pageCount(), 3);
        EXPECT_FALSE(w2.loadPrepared(dir.filePath(QStringLiteral("neni.nrp"))));
        w2.editAction()->trigger();
        EXPECT_EQ(w2.pageCount(), 1) << "prepared again after editing";
    };
    PreviewWindow w2(&r, p);
    w2.OnEdit = [&] {
        ++edits;
        static_cast<Band*>(r.findObject(QStringLiteral("MD")))->RowCount = 1;
    };
    w2.exec();
    EXPECT_EQ(edits, 1);
    PreviewWindow::OnExec = nullptr;
}

// The preview holds its pages packed and a few unpacked: a page shown again after it was
// dropped is unpacked again and drawn as it was, found text and exports included.
TEST(ReportWindows, PreviewHoldsAFewPagesUnpackedAndDrawsADroppedOneAsBefore) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"300\" RowCount=\"36\"><Memo Name=\"mA\" "
                        "Width=\"200\" Height=\"20\">Řádek [Line#]</Memo><Shape Name=\"s\" Top=\"30\" Width=\"50\" "
                        "Height=\"40\" Fill=\"#ff0000\"/></Band>")));
    PreparedReport whole;
    prepare(r, whole);
    const int pages = whole.pageCount();
    ASSERT_GT(pages, PreparedReport::kUnpackedPages + 2);
    ASSERT_FALSE(whole.pages[0].isPacked());
    bool ran = false;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ran = true;
        const PreparedReport& held = w.prepared();
        for (int i = 0; i < pages; ++i) EXPECT_TRUE(held.pages[size_t(i)].isPacked()) << i;
        w.setZoom(1.0);
        const QImage first = w.pageImage();
        EXPECT_EQ(first, renderPage(whole.pages[0], kUnitsPerInch)) << "drawn from the packed page as from the whole";
        for (int i = 1; i < pages; ++i) {
            w.setCurrentPage(i);
            EXPECT_LE(held.unpackedCount(), PreparedReport::kUnpackedPages);
        }
        EXPECT_FALSE(held.isHeldUnpacked(0)) << "the first page was dropped";
        w.setCurrentPage(0);
        EXPECT_TRUE(held.isHeldUnpacked(0));
        EXPECT_EQ(w.pageImage(), first);
        EXPECT_EQ(held.pageTexts(0), whole.pageTexts(0));
        // Found on a dropped page, and every page of the exports as the whole report's.
        w.setCurrentPage(pages - 1);
        ASSERT_TRUE(w.find(QStringLiteral("Řádek 2")));
        EXPECT_EQ(w.currentPage(), 0);
        TextExport text;
        EXPECT_TRUE(w.exportTo(&text, dir.filePath(QStringLiteral("n.txt"))));
        EXPECT_EQ(text.toText(held), text.toText(whole));
        EXPECT_TRUE(w.savePrepared(dir.filePath(QStringLiteral("n.nrp"))));
        QByteArray saved;
        {
            QBuffer b(&saved);
            b.open(QIODevice::WriteOnly);
            whole.save(b);
        }
        QFile f(dir.filePath(QStringLiteral("n.nrp")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), saved) << "a packed report saves the file of the whole";
    };
    PreviewWindow w(&r, whole);
    w.exec();
    PreviewWindow::OnExec = nullptr;
    EXPECT_TRUE(ran);
    // Prepared packed (as the preview and the printing service prepare), the pages are
    // those of the whole report.
    PrepareOptions o;
    o.packPages = true;
    PreparedReport packed;
    prepare(r, packed, o);
    ASSERT_EQ(packed.pageCount(), pages);
    for (int i = 0; i < pages; ++i) {
        EXPECT_TRUE(packed.pages[size_t(i)].isPacked());
        EXPECT_EQ(packed.pageTexts(i), whole.pageTexts(i)) << i;
        EXPECT_EQ(packed.page(i).items.size(), whole.pages[size_t(i)].items.size()) << i;
    }
}

// A page's pictures are decoded once while the page is shown: painted again (zoomed,
// fitted, drawn for the view) nothing is decoded; another page shown and this one again,
// only the other page's picture; a search or an export reading every page of a report
// longer than the pages held leaves the shown page as it is, and a page dropped and shown
// again is decoded once more.
TEST(ReportWindows, PreviewDecodesThePicturesOfThePageShownOnce) {
    const int pages = PreparedReport::kUnpackedPages + 4;
    PreparedReport whole;
    for (int i = 0; i < pages; ++i) {
        PreparedPage page;
        page.width = 794;
        page.height = 1123;
        DrawItem it;
        it.kind = DrawItem::Picture;
        it.rect = QRectF(100, 100, 200, 200);
        it.image = QImage(40, 40, QImage::Format_RGB32);
        it.image.fill(QColor(20 * i, 200 - 10 * i, 90));
        page.items.push_back(it);
        DrawItem text;
        text.kind = DrawItem::Text;
        text.rect = QRectF(100, 400, 300, 20);
        text.text = QStringLiteral("Strana obrázku %1").arg(i + 1);
        page.items.push_back(text);
        whole.pages.push_back(page);
    }
    Report r;
    bool ran = false;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ran = true;
        const PreparedReport& held = w.prepared();
        const auto decodedSince = [start = preparedPictureDecodes()] { return preparedPictureDecodes() - start; };
        const auto pictureAt = [&](const QImage& img) {
            return img.pixelColor(qRound(200 * w.zoom()), qRound(200 * w.zoom()));
        };
        w.setZoom(1.0);
        const QImage first = w.pageImage();
        EXPECT_EQ(pictureAt(first), whole.pages[0].items[0].image.pixelColor(0, 0)) << "the picture is drawn";
        w.setZoom(2.0);
        w.fitWidth();
        w.fitPage();
        for (int k = 0; k < 3; ++k) (void)w.pageImage();
        w.setZoom(1.0);
        EXPECT_EQ(w.pageImage(), first);
        EXPECT_LE(decodedSince(), 1) << "one picture, decoded once however often its page is painted";
        const qint64 shown = decodedSince();

        w.setCurrentPage(1);
        EXPECT_EQ(pictureAt(w.pageImage()), whole.pages[1].items[0].image.pixelColor(0, 0));
        w.setCurrentPage(0);
        (void)w.pageImage();
        EXPECT_EQ(decodedSince() - shown, 1) << "the other page's picture only";

        // Every page read by a search and by an export; the page shown is not decoded again.
        EXPECT_FALSE(w.find(QStringLiteral("nikde")));
        QTemporaryDir dir;
        TextExport text;
        EXPECT_TRUE(w.exportTo(&text, dir.filePath(QStringLiteral("obrazky.txt"))));
        const qint64 walked = decodedSince();
        EXPECT_TRUE(held.isHeldUnpacked(0));
        w.setZoom(1.5);
        w.setZoom(1.0);
        EXPECT_EQ(w.pageImage(), first);
        EXPECT_EQ(decodedSince(), walked) << "the page shown is kept while other pages are read";

        // Shown elsewhere, the first page is dropped like any other and decoded once again.
        w.setCurrentPage(pages - 1);
        for (int i = 1; i < pages; ++i) (void)held.page(i);
        EXPECT_FALSE(held.isHeldUnpacked(0));
        const qint64 before = decodedSince();
        w.setCurrentPage(0);
        (void)w.pageImage();
        EXPECT_EQ(decodedSince() - before, 1);
        EXPECT_EQ(w.pageImage(), first);
    };
    PreviewWindow w(&r, whole);
    w.exec();
    PreviewWindow::OnExec = nullptr;
    EXPECT_TRUE(ran);
}

TEST(ReportWindows, PreviewFitsThePageListsPagesAndFindsText) {
    Report r;
    loadTemplate(r, longList());
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 3);
    PreviewWindow w(&r, p);
    w.resize(900, 700);
    w.show();
    QApplication::processEvents();
    // The page's width fills the view; the whole page fits into it; both follow the window.
    w.fitWidth();
    const double widthZoom = w.zoom();
    EXPECT_EQ(w.zoomMode(), PreviewWindow::ZoomMode::Width);
    EXPECT_GT(w.pageImage().width(), 500);
    w.fitPage();
    const double pageZoom = w.zoom();
    EXPECT_LT(pageZoom, widthZoom) << "a portrait page is taller than wide";
    EXPECT_LE(w.pageImage().height(), 700);
    w.resize(700, 500);
    QApplication::processEvents();
    EXPECT_LT(w.zoom(), pageZoom);
    w.setZoom(1.0);
    EXPECT_EQ(w.zoomMode(), PreviewWindow::ZoomMode::Fixed);
    // The page list: one entry a page; choosing one shows it.
    ASSERT_EQ(w.pageList()->count(), 3);
    EXPECT_EQ(w.pageList()->item(2)->text(), QStringLiteral("Strana 3"));
    w.pageList()->setCurrentRow(1);
    EXPECT_EQ(w.currentPage(), 1);
    // Find: from the current page on, then round; the found text is marked.
    EXPECT_TRUE(w.find(QStringLiteral("řádek 9")));
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(w.foundPage(), 2);
    EXPECT_TRUE(w.foundRect().isValid());
    const QImage marked = w.pageImage();
    const QPoint inside = (w.foundRect().center() * w.zoom()).toPoint();
    EXPECT_NE(marked.pixelColor(inside), QColor(Qt::white)) << "the found text is marked";
    EXPECT_TRUE(w.find(QStringLiteral("Řádek 1")));
    EXPECT_EQ(w.currentPage(), 0) << "wraps round to the first page";
    EXPECT_FALSE(w.find(QStringLiteral("nikde není")));
    EXPECT_EQ(w.foundPage(), -1);
    // Without an editor the edit button stays hidden, with one it shows.
    r.PreviewAllowLoadSave = true;
    bool editShown = true;
    PreviewWindow::OnExec = [&](PreviewWindow& x) { editShown = x.editAction()->isVisible(); };
    PreviewWindow none(&r, p);
    none.exec();
    EXPECT_FALSE(editShown);
    PreviewWindow with(&r, p);
    with.OnEdit = [] {};
    with.exec();
    EXPECT_TRUE(editShown);
    PreviewWindow::OnExec = nullptr;
    EXPECT_LE(w.frameGeometry().width(), 1366);
}

// "Upravit", then a new preparation whose data filler fails with a database error:
// the failure goes to the program's guard (it shows the box), the preview keeps the
// pages it had and its event loop runs on: the next "Upravit" prepares again.
TEST(ReportWindows, PreviewEditWhoseNewPreparationFailsKeepsThePreviewRunning) {
    Report r;
    loadTemplate(r, longList());
    r.PreviewAllowLoadSave = true;
    PreparedReport p;
    prepare(r, p);
    ASSERT_EQ(p.pageCount(), 3);
    struct Failure {
        QObject* where;
        QString category, text;
    };
    QList<Failure> failures;
    guard::setFailureHandler([&failures](QObject* where, const QLoggingCategory& c, const std::exception_ptr& e) {
        QString text;
        try {
            std::rethrow_exception(e);
        } catch (const db::FbError& fb) {
            text = fb.message();
        } catch (...) {
            text = QStringLiteral("(jiná výjimka)");
        }
        failures.append({where, QString::fromLatin1(c.categoryName()), text});
    });
    bool fillerFails = true;
    r.OnBeginDoc = [&fillerFails](Report&) {
        if (fillerFails) throw db::FbError(QStringLiteral("connection lost to database"));
    };
    int edits = 0, pagesAfterFailure = -1, pagesAtEnd = -1;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        QEventLoop loop;
        QTimer::singleShot(0, w.editAction(), &QAction::trigger);
        QTimer::singleShot(0, &w, [&] {
            pagesAfterFailure = w.pageCount();
            fillerFails = false;
            static_cast<Band*>(r.findObject(QStringLiteral("MD")))->RowCount = 1;
            w.editAction()->trigger();
            pagesAtEnd = w.pageCount();
            loop.quit();
        });
        QTimer::singleShot(120000, &loop, [&loop] { loop.exit(1); });  // a deadline only
        EXPECT_EQ(loop.exec(), 0);
    };
    PreviewWindow w(&r, p);
    w.OnEdit = [&edits] { ++edits; };
    w.exec();
    PreviewWindow::OnExec = nullptr;
    guard::setFailureHandler(nullptr);
    EXPECT_EQ(edits, 2);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].where, w.editAction()) << "caught by the window's own guard";
    EXPECT_EQ(failures[0].category, QStringLiteral("nerta.report"));
    EXPECT_EQ(failures[0].text, QStringLiteral("connection lost to database"));
    EXPECT_EQ(pagesAfterFailure, 3) << "the pages it had";
    EXPECT_EQ(pagesAtEnd, 1) << "prepared again";
}

// The preview opens as large as the screen (within 1366 × 740) with the page's width
// filling the view, right beside the page list; the zoom box says what it shows.
TEST(ReportWindows, PreviewOpensWithThePagesWidthFillingTheScreen) {
    Report r;
    loadTemplate(r, longList());
    PreparedReport p;
    prepare(r, p);
    PreviewWindow w(&r, p);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(w.size(), screen.boundedTo(QSize(1366, 740)));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.zoomMode(), PreviewWindow::ZoomMode::Width);
    auto* view = w.findChild<QScrollArea*>(QStringLiteral("sbStrana"));
    ASSERT_NE(view, nullptr);
    auto* picture = qobject_cast<QLabel*>(view->widget());
    ASSERT_NE(picture, nullptr);
    const int bar = view->verticalScrollBar()->sizeHint().width();
    EXPECT_NEAR(picture->width(), view->maximumViewportSize().width() - bar, 6) << "the page's width fills the view";
    EXPECT_NEAR(w.zoom() * p.pages[0].width, picture->width(), 1);
    // Nothing between the page list and the page but the page's narrow edge.
    const int listRight = w.pageList()->mapTo(&w, QPoint(w.pageList()->width(), 0)).x();
    const int pageLeft = picture->mapTo(&w, QPoint(0, 0)).x();
    EXPECT_GE(pageLeft, listRight);
    EXPECT_LE(pageLeft - listRight, 4);
    // The zoom box: the fitted mode with the zoom it came to, a fixed zoom by itself.
    EXPECT_EQ(w.zoomBoxText(), QStringLiteral("Na šířku (%1 %)").arg(qRound(w.zoom() * 100)));
    w.fitPage();
    EXPECT_EQ(w.zoomBoxText(), QStringLiteral("Celá stránka (%1 %)").arg(qRound(w.zoom() * 100)));
    w.setZoom(1.25);
    EXPECT_EQ(w.zoomBoxText(), QStringLiteral("125 %"));
    w.setZoom(1.37);
    EXPECT_EQ(w.zoomBoxText(), QStringLiteral("137 %"));
    w.setZoom(0.5);
    EXPECT_EQ(w.zoomBoxText(), QStringLiteral("50 %"));
    auto* box = w.findChild<QComboBox*>(QStringLiteral("cbZoom"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->findText(QStringLiteral("137 %")), -1) << "an own zoom's entry goes with it";
    // Choosing in the box: the page's width again.
    box->activated(box->findData(-1.0));
    EXPECT_EQ(w.zoomMode(), PreviewWindow::ZoomMode::Width);
    if (const QString p = nerta::testing::keptPath(QStringLiteral("nahled.png")); !p.isEmpty()) w.grab().save(p);
}

// The preview a report opens (showPreview) shows page 1 as soon as it is prepared and
// prepares the rest while the user reads it: at the last row's printing the window is on
// the screen with page 1 drawn as the whole report's page 1, the page list and the count
// filling in, and printing, the exports, saving and the search waiting; once every page
// is prepared they are offered. Closing the window meanwhile cancels the preparation.
TEST(ReportWindows, PreviewShowsPageOneBeforeTheLastPageIsPrepared) {
    constexpr int kRows = 120;  // three to a page: 40 pages
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"300\" RowCount=\"%1\"><Memo Name=\"mA\" "
                        "Width=\"200\" Height=\"20\">Řádek [Line#]</Memo></Band>")
                                                .arg(kRows)));
    PdfExport pdf;
    r.addExportFilter(&pdf);
    PreparedReport whole;
    prepare(r, whole);
    const int pages = whole.pageCount();
    ASSERT_EQ(pages, kRows / 3);
    const QImage firstPage = renderPage(whole.pages[0], kUnitsPerInch);

    const auto preview = []() -> PreviewWindow* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(w)) return p;
        return nullptr;
    };
    // What the window shows when the last row is printed, and what it shows at the end.
    struct Seen {
        bool window = false, visible = false, preparing = false, print = true, find = true, save = true,
             exports = true;
        int pages = 0, listed = 0;
        QString count;
        QImage image;
    } atLastRow;
    int rows = 0, closeAtRow = 0;
    r.OnBeforePrint = [&](Object* o) {
        if (o->Name != QLatin1String("mA")) return;
        ++rows;
        PreviewWindow* w = preview();
        if (rows == closeAtRow && w) w->close();
        if (rows != kRows || !w) return;
        Seen& s = atLastRow;
        s.window = true;
        s.visible = w->isVisible();
        s.preparing = w->isPreparing();
        s.pages = w->pageCount();
        s.listed = w->pageList()->count();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().startsWith(QLatin1String(" z "))) s.count = l->text();
        s.print = w->printAction()->isEnabled();
        s.save = w->saveAction()->isEnabled();
        s.exports = w->exportActions().value(0) && w->exportActions().value(0)->isEnabled();
        s.find = false;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QLatin1String("Najít")) s.find = a->isEnabled();
        w->setZoom(1.0);
        s.image = w->pageImage();
        w->fitWidth();
    };
    int execs = 0;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ++execs;
        EXPECT_FALSE(w.isPreparing());
        EXPECT_EQ(w.pageCount(), pages);
        EXPECT_EQ(w.pageList()->count(), pages);
        EXPECT_EQ(w.pageList()->item(pages - 1)->text(), QStringLiteral("Strana %1").arg(pages));
        EXPECT_TRUE(w.printAction()->isEnabled());
        EXPECT_TRUE(w.saveAction()->isEnabled());
        EXPECT_TRUE(w.exportActions().value(0)->isEnabled());
        EXPECT_EQ(w.prepared().pageTexts(pages - 1), whole.pageTexts(pages - 1));
        EXPECT_TRUE(w.find(QStringLiteral("Řádek %1").arg(kRows)));
        EXPECT_EQ(w.currentPage(), pages - 1);
        for (QLabel* l : w.findChildren<QLabel*>()) {
            if (l->text().startsWith(QLatin1String(" z "))) {
                EXPECT_EQ(l->text(), QStringLiteral(" z %1 ").arg(pages));
            }
        }
    };
    showPreview(r);
    EXPECT_EQ(execs, 1);
    EXPECT_EQ(rows, kRows);
    ASSERT_TRUE(atLastRow.window) << "no preview window while the last page was prepared";
    EXPECT_TRUE(atLastRow.visible);
    EXPECT_TRUE(atLastRow.preparing);
    EXPECT_GE(atLastRow.pages, 1);
    EXPECT_LT(atLastRow.pages, pages) << "the last page was not prepared yet";
    EXPECT_GE(atLastRow.listed, 1);
    EXPECT_LE(atLastRow.listed, atLastRow.pages);
    EXPECT_TRUE(atLastRow.count.startsWith(QLatin1String(" z ")) && atLastRow.count.contains(QStringLiteral("připravuje se")))
        << atLastRow.count.toStdString();
    EXPECT_EQ(atLastRow.image, firstPage) << "page 1 is shown as the whole report's page 1";
    EXPECT_FALSE(atLastRow.print);
    EXPECT_FALSE(atLastRow.save);
    EXPECT_FALSE(atLastRow.exports);
    EXPECT_FALSE(atLastRow.find);

    // Closed by the user at the 30th row (page 10): the preparation stops within a page,
    // no window stays, and the modal loop does not run.
    rows = 0;
    closeAtRow = 30;
    execs = 0;
    showPreview(r);
    EXPECT_EQ(execs, 0);
    EXPECT_GE(rows, closeAtRow);
    EXPECT_LE(rows, closeAtRow + 3) << "the preparation went on after the window was closed";
    EXPECT_EQ(preview(), nullptr);
    PreviewWindow::OnExec = nullptr;
}

// The older kit's preview (TRodivReport::Preview) opens as showPreview does: page 1 on
// the screen before the last page is prepared, at the zoom the caller asked for, every
// page there once the modal loop runs.
TEST(ReportWindows, OlderKitPreviewShowsPageOneBeforeTheLastPageIsPrepared) {
    constexpr int kRows = 120;  // 40 pages
    Report model;
    loadTemplate(model, reporttest::numberedRows(kRows));
    PreparedReport whole;
    prepare(model, whole);
    const int pages = whole.pageCount();
    ASSERT_EQ(pages, kRows / 3);
    TRodivReport job;
    job.LoadTemplate(saveOlderTemplate(model));
    job.Stored = true;
    reporttest::PreviewWhilePreparing seen;
    seen.lastRow = kRows;
    job.OnPrintElement = seen.watch();
    int execs = 0;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ++execs;
        EXPECT_FALSE(w.isPreparing());
        EXPECT_EQ(w.pageCount(), pages);
        EXPECT_EQ(w.prepared().pageTexts(pages - 1), whole.pageTexts(pages - 1));
        EXPECT_DOUBLE_EQ(w.zoom(), 1.5) << "the zoom asked for";
    };
    job.Preview(QRect(), 150);
    PreviewWindow::OnExec = nullptr;
    EXPECT_EQ(execs, 1);
    EXPECT_DOUBLE_EQ(seen.zoom, 1.5) << "page 1 shown at the zoom asked for";
    seen.expectPageOneBeforeTheLast(renderPage(whole.pages[0], kUnitsPerInch), pages);
}

// The older kit's composite preview (two copies on one sheet: its items one after the
// other, each starting on the sheet where the one before ended) opens as the single one
// does: page 1 on the screen at the zoom asked for before the last item's last page is
// prepared. Three lines to a page: the first item's 122 lines leave two on its last
// sheet, the second's first one joins them. Closing the window while the first item is
// prepared stops it (also at its last line, after which no page is begun) and the second is never loaded; closing it
// during the second stops that one.
TEST(ReportWindows, OlderKitCompositeShowsPageOneBeforeTheLastPageIsPrepared) {
    constexpr int kFirst = 122, kSecond = 118;
    const QString first = QStringLiteral("Faktura"), second = QStringLiteral("Dodací list");
    Report model;
    loadTemplate(model, reporttest::numberedRows(kFirst, first));
    PreparedReport alone;
    prepare(model, alone);
    TRodivReport a, b;
    a.LoadTemplate(saveOlderTemplate(model));
    a.Stored = true;
    loadTemplate(model, reporttest::numberedRows(kSecond, second));
    b.LoadTemplate(saveOlderTemplate(model));
    b.Stored = true;
    const QList<QStringList> expected =
        reporttest::threeToAPage(reporttest::numberedLines(kFirst, first) + reporttest::numberedLines(kSecond, second));
    ASSERT_EQ(expected.size(), 80);

    reporttest::PreviewWhilePreparing seen;
    seen.lastRow = kFirst + kSecond;
    const auto watch = seen.watch();
    int rows = 0, closeAtRow = 0, secondLoaded = 0, printed = 0;
    const auto events = [&](Object* o) {
        // For looking at: the window while the second item is prepared (the count it
        // shows is brought up to date at most every 30 ms: some time is let pass first).
        if (o->Name == QLatin1String("mA") && ++printed >= kFirst + 54 && printed <= kFirst + 60)
            if (const QString path = nerta::testing::keptPath(QStringLiteral("nahled-slozeny.png")); !path.isEmpty()) {
                QTest::qWait(10);
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (printed == kFirst + 60 && qobject_cast<PreviewWindow*>(w)) w->grab().save(path);
            }
        if (closeAtRow == 0) return watch(o);
        if (o->Name != QLatin1String("mA") || ++rows != closeAtRow) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(w)) p->close();
    };
    a.OnPrintElement = b.OnPrintElement = events;
    b.OnSetTemplate = [&](Report&) { ++secondLoaded; };
    int execs = 0;
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ++execs;
        if (!reporttest::expectAllPagesShown(w, expected)) return;
        EXPECT_DOUBLE_EQ(w.zoom(), 1.5) << "the zoom asked for";
        EXPECT_TRUE(w.printAction()->isEnabled());
        EXPECT_TRUE(w.find(QStringLiteral("%1 %2").arg(second).arg(kSecond)));
        EXPECT_EQ(w.currentPage(), expected.size() - 1);
    };
    RodivPreviewComposite({&a, &b}, QRect(), 150);
    EXPECT_EQ(execs, 1);
    EXPECT_EQ(secondLoaded, 1);
    EXPECT_DOUBLE_EQ(seen.zoom, 1.5) << "page 1 shown at the zoom asked for";
    seen.expectPageOneBeforeTheLast(renderPage(alone.pages[0], kUnitsPerInch), int(expected.size()));
    EXPECT_GT(seen.pages, kFirst / 3) << "the first item's pages shown while the second is prepared";

    const struct {
        int closeAt;
        int loaded;  // loads of the second item
    } closings[] = {{30, 0}, {kFirst, 0}, {kFirst + 30, 1}};
    for (const auto& c : closings) {
        SCOPED_TRACE(c.closeAt);
        rows = execs = secondLoaded = 0;
        closeAtRow = c.closeAt;
        RodivPreviewComposite({&a, &b}, QRect(), 150);
        EXPECT_EQ(execs, 0);
        EXPECT_GE(rows, c.closeAt);
        EXPECT_LE(rows, c.closeAt + 3) << "the preparation went on after the window was closed";
        EXPECT_EQ(secondLoaded, c.loaded);
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<PreviewWindow*>(w), nullptr);
    }

    // The second item's template missing: found out once the first item's pages show;
    // the window closes and the error goes to the caller as the single preview's does.
    closeAtRow = 0;
    execs = 0;
    b.Stored = false;
    b.RepName = QStringLiteral("chybi.pts");
    b.IgnoreFolder = true;
    try {
        RodivPreviewComposite({&a, &b}, QRect(), 150);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.fullText().contains(QStringLiteral("Tisková sestava nebyla nalezena.")) &&
                    e.fullText().contains(QStringLiteral("chybi.pts")))
            << e.fullText().toStdString();
    }
    EXPECT_EQ(execs, 0);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<PreviewWindow*>(w), nullptr);
    PreviewWindow::OnExec = nullptr;
}

TEST(ReportWindows, DesignerZoomsAndEditsTheModelsProperties) {
    Report r;
    loadTemplate(r, longList());
    bool ran = false;
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        ran = true;
        EXPECT_LE(d.width(), 1366);
        EXPECT_LE(d.height(), 740);
        // Zoom: the canvas grows and shrinks with it, within its bounds (from 100 %: the
        // page opens fitted to the canvas of this small screen).
        d.setZoom(1.0);
        const int w100 = d.canvas()->sizeHint().width();
        d.setZoom(2.0);
        EXPECT_NEAR(d.canvas()->sizeHint().width(), w100 * 2, 3);
        d.setZoom(100);
        EXPECT_DOUBLE_EQ(d.zoom(), 4.0);
        d.setZoom(1.0);
        // Memo, band and page properties of the model, each through the table.
        const struct {
            const char* object;
            const char* property;
            const char* value;
            bool taken;
        } edits[] = {
            {"mA", "Frame", "Left Bottom", true},   {"mA", "Frame", "Kolem", false},     {"mA", "HAlign", "Right", true},
            {"mA", "HAlign", "Doprostřed", false},  {"mA", "VAlign", "Center", true},    {"mA", "Stretch", "1", true},
            {"mA", "DataSet", "frsetOdp", true},    {"mA", "DataField", "KodOdp", true}, {"mA", "Italic", "1", true},
            {"mA", "FontColor", "#ff0000", true},   {"mA", "FontColor", "duhová", false}, {"mA", "Fill", "#eeeeee", true},
            {"mA", "DisplayFormat", "0.000", true}, {"mA", "CharIndex", "2", true},      {"mA", "CharIndex", "x", false},
            {"mA", "Literal", "1", true},           {"mA", "BoldTags", "ano", true},     {"mA", "Visible", "0", true},
            {"mA", "PaperWidth", "100", false},     {"MD", "DataSet", "frsetOdp", true}, {"MD", "StartNewPage", "1", true},
            {"MD", "RowCount", "5", true},          {"MD", "StretchRow", "1", true},     {"MD", "ResetPageNumbers", "1", true},
            {"MD", "Visible", "0", true},           {"Page1", "PaperWidth", "148", true}, {"Page1", "Orientation", "Landscape", true},
            {"Page1", "Orientation", "Bokem", false}, {"Page1", "LeftMargin", "15,5", true}, {"Page1", "ResetPageNumbers", "1", true},
            {"Page1", "DataSet", "frsetOdp", true},
        };
        for (const auto& e : edits) {
            d.select(r.findObject(QString::fromLatin1(e.object)));
            if (e.taken) {
                EXPECT_TRUE(d.propertyNames().contains(QString::fromLatin1(e.property))) << e.object << " " << e.property;
            }
            EXPECT_EQ(d.setProperty(QString::fromLatin1(e.property), QString::fromUtf8(e.value)), e.taken)
                << e.object << " " << e.property << " " << e.value;
        }
        auto* m = static_cast<MemoView*>(r.findObject(QStringLiteral("mA")));
        EXPECT_TRUE(m->frame.Left && m->frame.Bottom && !m->frame.Top && !m->frame.Right);
        EXPECT_EQ(m->hAlign, HAlign::Right);
        EXPECT_EQ(m->vAlign, VAlign::Center);
        EXPECT_TRUE(m->Stretch && m->Literal && m->BoldTags && m->font.Italic && !m->Visible);
        EXPECT_EQ(m->font.Color, QColor(255, 0, 0));
        EXPECT_EQ(m->DisplayFormat, QStringLiteral("0.000"));
        EXPECT_EQ(m->CharIndex, 2);
        EXPECT_EQ(m->DataSet + m->DataField, QStringLiteral("frsetOdpKodOdp"));
        auto* b = static_cast<Band*>(r.findObject(QStringLiteral("MD")));
        EXPECT_TRUE(b->StartNewPage && b->StretchRow && b->ResetPageNumbers && !b->Visible);
        EXPECT_EQ(b->RowCount, 5);
        Page* pg = r.page(0);
        EXPECT_DOUBLE_EQ(pg->PaperWidth, 148);
        EXPECT_DOUBLE_EQ(pg->LeftMargin, 15.5);
        d.select(pg);
        EXPECT_EQ(d.propertyValue(QStringLiteral("LeftMargin")), QStringLiteral("15,5"));  // the decimal comma
        EXPECT_EQ(d.propertyValue(QStringLiteral("Orientation")), QStringLiteral("Na šířku"));
        EXPECT_EQ(pg->orientation, Orientation::Landscape);
        EXPECT_TRUE(pg->ResetPageNumbers);
        d.select(r.findObject(QStringLiteral("mA")));
        // Choices show their Czech names; the English names of the file are taken too.
        EXPECT_EQ(d.propertyValue(QStringLiteral("Frame")), QStringLiteral("Vlevo Dole"));
        EXPECT_EQ(d.propertyValue(QStringLiteral("HAlign")), QStringLiteral("Vpravo"));
        EXPECT_EQ(d.propertyValue(QStringLiteral("VAlign")), QStringLiteral("Na střed"));
        // The table speaks Czech: each row's caption, the attribute's name kept beside it.
        {
            QTableWidget* t = d.propertyTable();
            const std::pair<const char*, const char*> radky[] = {
                {"Name", "Název"},       {"Left", "Vlevo"},     {"Width", "Šířka"},
                {"Visible", "Viditelný"}, {"Printable", "Tisknout"}, {"FontName", "Písmo"},
                {"Bold", "Tučné"},       {"FrameColor", "Barva rámečku"}, {"HAlign", "Vodorovné zarovnání"},
            };
            for (const auto& [atribut, popisek] : radky) {
                int radek = -1;
                for (int i = 0; i < t->rowCount(); ++i)
                    if (t->item(i, 0)->data(Qt::UserRole).toString() == QLatin1String(atribut)) radek = i;
                ASSERT_GE(radek, 0) << atribut;
                EXPECT_EQ(t->item(radek, 0)->text(), QString::fromUtf8(popisek)) << atribut;
            }
            // Booleans are check boxes, not "0"/"1": ticking one changes the model (one undo step).
            const auto radekAtributu = [t](const char* pAtribut) -> QTableWidgetItem* {
                for (int i = 0; i < t->rowCount(); ++i)
                    if (t->item(i, 0)->data(Qt::UserRole).toString() == QLatin1String(pAtribut)) return t->item(i, 1);
                return nullptr;
            };
            for (const char* logicka : {"Visible", "Printable", "Bold", "Italic", "Underline", "WordWrap", "Stretch",
                                        "Literal", "HideZeros", "BoldTags"}) {
                const QTableWidgetItem* h = radekAtributu(logicka);
                ASSERT_NE(h, nullptr) << logicka;
                EXPECT_TRUE(h->flags() & Qt::ItemIsUserCheckable) << logicka;
                EXPECT_EQ(h->text(), QString()) << logicka;
            }
            QTableWidgetItem* tucne = radekAtributu("Bold");
            ASSERT_NE(tucne, nullptr);
            EXPECT_TRUE(tucne->flags() & Qt::ItemIsUserCheckable);
            EXPECT_EQ(tucne->checkState(), m->font.Bold ? Qt::Checked : Qt::Unchecked);
            const bool bylo = m->font.Bold;
            tucne->setCheckState(bylo ? Qt::Unchecked : Qt::Checked);
            EXPECT_EQ(m->font.Bold, !bylo);
            EXPECT_EQ(d.propertyValue(QStringLiteral("Bold")), bylo ? QStringLiteral("0") : QStringLiteral("1"));
            QTableWidgetItem* kurziva = radekAtributu("Italic");
            ASSERT_NE(kurziva, nullptr);
            EXPECT_EQ(kurziva->checkState(), Qt::Checked);  // set to "1" above
            EXPECT_TRUE(d.undo());
            m = static_cast<MemoView*>(r.findObject(QStringLiteral("mA")));  // the undo made the objects anew
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->font.Bold, bylo);
            d.select(m);
        }
        // Every edit is one undo step.
        EXPECT_TRUE(d.undo());
        EXPECT_EQ(r.page(0)->DataSet, QString());
        // Views of every kind, added to the selected band, named, in the tree.
        d.select(r.findObject(QStringLiteral("MD")));
        const std::pair<ObjectType, const char*> kinds[] = {
            {ObjectType::Memo, "Text"},       {ObjectType::Shape, "Tvar"},
            {ObjectType::Line, "Čára"},       {ObjectType::Picture, "Obrázek"},
            {ObjectType::CheckBox, "Zaškrtávací pole"}, {ObjectType::SubReport, "Podsestava"}};
        for (const auto& [k, druh] : kinds) {
            d.select(r.findObject(QStringLiteral("MD")));
            View* v = d.addView(k);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->type(), k);
            EXPECT_EQ(v->parent(), r.findObject(QStringLiteral("MD")));
            const auto items = d.objectTree()->findItems(v->Name, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(items.size(), 1) << v->Name.toStdString();
            EXPECT_EQ(items.first()->text(1), QString::fromUtf8(druh)) << "the kind in Czech";
            EXPECT_EQ(d.selected(), v);
        }
        // The tree's name column is as wide as its longest name.
        const int nameWidth = d.objectTree()->fontMetrics().horizontalAdvance(QStringLiteral("Subreport1"));
        EXPECT_GE(d.objectTree()->columnWidth(0), nameWidth);
    };
    DesignerWindow d(r);
    d.exec();
    DesignerWindow::OnExec = nullptr;
    EXPECT_TRUE(ran);
}

// The designer opens where the report prints: past the data page, which holds no
// views; its title names the report; the tree and the table name the kinds in Czech.
TEST(ReportWindows, DesignerOpensOnThePrintedPageUnderTheReportsName) {
    const QByteArray xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Evidenční list\">"
        "<Page Name=\"Data\" DataPage=\"1\"/>"
        "<Page Name=\"Prazdna\"><Band Name=\"PH\" Kind=\"PageHeader\" Height=\"20\"/></Page>"
        "<Page Name=\"Page2\"><Band Name=\"RT\" Kind=\"ReportTitle\" Height=\"30\"><Memo Name=\"mNadpis\" "
        "Width=\"200\" Height=\"20\">Nadpis</Memo></Band><Band Name=\"MD\" Kind=\"MasterData\" Top=\"40\" "
        "Height=\"20\"><Line Name=\"ln\" Width=\"100\" Height=\"0\"/></Band></Page></Report>").toUtf8();
    Report r;
    loadTemplate(r, xml);
    ASSERT_EQ(r.pageCount(), 3);
    bool ran = false;
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        ran = true;
        EXPECT_EQ(d.currentPage(), 2) << "the first page whose bands hold views";
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Návrh sestavy - Evidenční list"));
        const struct {
            const char* object;
            const char* kind;
        } kinds[] = {{"Data", "Stránka"},       {"PH", "Záhlaví stránky"}, {"RT", "Záhlaví sestavy"},
                     {"MD", "Data (hlavní)"},   {"mNadpis", "Text"},       {"ln", "Čára"}};
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.object);
            const auto items = d.objectTree()->findItems(QString::fromLatin1(k.object), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(items.size(), 1);
            EXPECT_EQ(items.first()->text(1), QString::fromUtf8(k.kind));
            d.select(r.findObject(QString::fromLatin1(k.object)));
            EXPECT_EQ(d.propertyValue(QStringLiteral("Druh")), QString::fromUtf8(k.kind));
        }
        if (const QString p = nerta::testing::keptPath(QStringLiteral("navrh.png")); !p.isEmpty()) d.grab().save(p);
        // Added bands keep the names of the template files.
        EXPECT_EQ(d.addBand(BandKind::GroupFooter)->Name, QStringLiteral("GroupFooter1"));
    };
    DesignerWindow d(r);
    d.exec();
    EXPECT_TRUE(ran);

    // A file name joins the title; without title and file the report is a new one. A
    // report of data pages only opens on its first page.
    r.FileName = QStringLiteral("/sablony/Tisk/evlist.nrt");
    EXPECT_EQ(DesignerWindow::titleFor(r), QStringLiteral("Návrh sestavy - Evidenční list (evlist.nrt)"));
    r.Title.clear();
    EXPECT_EQ(DesignerWindow::titleFor(r), QStringLiteral("Návrh sestavy - evlist.nrt"));
    r.FileName.clear();
    EXPECT_EQ(DesignerWindow::titleFor(r), QStringLiteral("Návrh sestavy - nová sestava"));
    Report data;
    loadTemplate(data, QByteArrayLiteral("<?xml version=\"1.0\"?><Report><Page Name=\"Data\" DataPage=\"1\"/></Report>"));
    EXPECT_EQ(DesignerWindow::firstVisualPage(data), 0);
    EXPECT_EQ(DesignerWindow::firstVisualPage(r), 2);
    DesignerWindow::OnExec = nullptr;
}

TEST(ReportWindows, DesignerEditsAndSavesThroughItsRule) {
    QTemporaryDir dir;
    Report r;
    loadTemplate(r, longList());
    r.FileName = dir.filePath(QStringLiteral("vzor.fr3"));
    bool ran = false;
    QString savedTo;
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        d.setZoom(1.0);  // the positions below are at 100 %
        ran = true;
        // The tree holds the page, its band and the memo.
        EXPECT_EQ(d.objectTree()->findItems(QStringLiteral("mA"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
        d.select(r.findObject(QStringLiteral("mA")));
        d.moveSelected(10, 5);
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Left, 10);
        // Arrow keys move, Shift with arrows sizes.
        QTest::keyClick(d.canvas(), Qt::Key_Right);
        QTest::keyClick(d.canvas(), Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Left, 11);
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Height, 21);
        EXPECT_TRUE(d.setProperty(QStringLiteral("Text"), QStringLiteral("Nový text")));
        EXPECT_FALSE(d.setProperty(QStringLiteral("Width"), QStringLiteral("široký")));
        // The property table shows the selection (its rows in Czech).
        QStringList rows;
        for (int i = 0; i < d.propertyTable()->rowCount(); ++i) rows << d.propertyTable()->item(i, 0)->text();
        EXPECT_TRUE(rows.contains(QStringLiteral("Text")) && rows.contains(QStringLiteral("Velikost písma")));
        MemoView* m = d.addMemo();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->parent()->Name, QStringLiteral("MD"));
        EXPECT_EQ(m->Name, QStringLiteral("Memo1"));
        EXPECT_TRUE(d.deleteSelected());
        EXPECT_EQ(r.findObject(QStringLiteral("Memo1")), nullptr);
        d.select(r.findObject(QStringLiteral("mA")));
        // Mouse: dragging the memo moves it.
        const QPoint at = d.canvas()->rect().topLeft() +
                          QPoint(int(r.page(0)->LeftMargin * kUnitsPerMm + 20), int(r.page(0)->TopMargin * kUnitsPerMm + 16 + 10));
        QTest::mousePress(d.canvas(), Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(7, 0)), QPointF(d.canvas()->mapToGlobal(at + QPoint(7, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.canvas(), &move);
        QTest::mouseRelease(d.canvas(), Qt::LeftButton, {}, at + QPoint(7, 0));
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Left, 18);
        int previews = 0;
        DesignerWindow::OnPreview = [&](DesignerWindow&) { ++previews; };
        d.preview();
        EXPECT_EQ(previews, 1);
        d.OnSave = [&](DesignerWindow& w, bool) {
            savedTo = dir.filePath(QStringLiteral("uzivatel.fr3"));
            return w.saveTo(savedTo);
        };
        EXPECT_TRUE(d.save(false));
        EXPECT_FALSE(d.modified());
    };
    DesignerWindow d(r);
    d.exec();
    DesignerWindow::OnExec = nullptr;
    DesignerWindow::OnPreview = nullptr;
    EXPECT_TRUE(ran);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("vzor.fr3"))));
    Report back;
    loadTemplateFile(back, savedTo);
    EXPECT_EQ(static_cast<MemoView*>(back.findObject(QStringLiteral("mA")))->Text, QStringLiteral("Nový text"));
}

TEST(ReportWindows, DesignerAddsAndDeletesBandsAndUndoesEachEdit) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"40\" ChildBand=\"CH\"><Memo Name=\"mA\" Left=\"5\" "
                        "Width=\"200\" Height=\"20\">Řádek</Memo></Band>"
                        "<Band Name=\"CH\" Kind=\"Child\" Top=\"40\" Height=\"20\"><Memo Name=\"mB\" Width=\"100\" "
                        "Height=\"20\">Dítě</Memo></Band>")));
    const QByteArray original = saveTemplate(r);
    const auto ownFontDialog = DesignerWindow::FontDialog;
    bool ran = false;
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        d.setZoom(1.0);  // the positions below are at 100 %
        ran = true;
        EXPECT_FALSE(d.canUndo());
        EXPECT_FALSE(d.undo());
        // A band of each kind the menu offers lands at the end of the page, selected.
        Band* ph = d.addBand(BandKind::PageHeader);
        ASSERT_NE(ph, nullptr);
        EXPECT_EQ(ph->Name, QStringLiteral("PageHeader1"));
        EXPECT_EQ(ph->parent(), r.page(0));
        EXPECT_DOUBLE_EQ(ph->Top, 60);
        EXPECT_EQ(d.selected(), ph);
        EXPECT_EQ(d.objectTree()->findItems(QStringLiteral("PageHeader1"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
        Band* gh = d.addBand(BandKind::GroupHeader);
        EXPECT_EQ(gh->Name, QStringLiteral("GroupHeader1"));
        // A memo goes into the selected band.
        MemoView* m = d.addMemo();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->parent(), gh);
        // Deleting a band takes its views; the band pointing at it lets go.
        d.select(r.findObject(QStringLiteral("CH")));
        EXPECT_TRUE(d.deleteSelected());
        EXPECT_EQ(r.findObject(QStringLiteral("CH")), nullptr);
        EXPECT_EQ(r.findObject(QStringLiteral("mB")), nullptr);
        EXPECT_TRUE(static_cast<Band*>(r.findObject(QStringLiteral("MD")))->ChildBand.isEmpty());
        EXPECT_TRUE(d.objectTree()->findItems(QStringLiteral("CH"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        // Undo brings the band, its memo and the reference back.
        EXPECT_TRUE(d.undo());
        ASSERT_NE(r.findObject(QStringLiteral("mB")), nullptr);
        EXPECT_EQ(r.findObject(QStringLiteral("mB"))->parent()->Name, QStringLiteral("CH"));
        EXPECT_EQ(static_cast<Band*>(r.findObject(QStringLiteral("MD")))->ChildBand, QStringLiteral("CH"));
        EXPECT_EQ(d.selected(), r.findObject(QStringLiteral("CH"))) << "the selection is found again";

        // Property edits: a rejected value leaves no step behind.
        d.select(r.findObject(QStringLiteral("mA")));
        EXPECT_TRUE(d.setProperty(QStringLiteral("Text"), QStringLiteral("Jiný")));
        EXPECT_FALSE(d.setProperty(QStringLiteral("Left"), QStringLiteral("vlevo")));
        EXPECT_TRUE(d.undo());
        EXPECT_EQ(static_cast<MemoView*>(r.findObject(QStringLiteral("mA")))->Text, QStringLiteral("Řádek"));

        // The font dialog: a chosen font is the view's; a cancel changes nothing.
        int asked = 0;
        DesignerWindow::FontDialog = [&](QWidget*, Font& f) {
            ++asked;
            f.Name = QStringLiteral("DejaVu Serif");
            f.Size = 14;
            f.Italic = true;
            return true;
        };
        EXPECT_TRUE(d.chooseFont());
        const View* mA = static_cast<View*>(r.findObject(QStringLiteral("mA")));
        EXPECT_EQ(mA->font.Name, QStringLiteral("DejaVu Serif"));
        EXPECT_DOUBLE_EQ(mA->font.Size, 14);
        EXPECT_TRUE(mA->font.Italic);
        QString shownSize;
        for (int i = 0; i < d.propertyTable()->rowCount(); ++i)
            if (d.propertyTable()->item(i, 0)->text() == QStringLiteral("Velikost písma")) shownSize = d.propertyTable()->item(i, 1)->text();
        EXPECT_EQ(shownSize, QStringLiteral("14"));
        DesignerWindow::FontDialog = [&](QWidget*, Font& f) {
            ++asked;
            f.Size = 40;
            return false;
        };
        EXPECT_FALSE(d.chooseFont());
        EXPECT_DOUBLE_EQ(static_cast<View*>(r.findObject(QStringLiteral("mA")))->font.Size, 14);
        d.select(r.findObject(QStringLiteral("MD")));
        EXPECT_FALSE(d.chooseFont()) << "a band has no font";
        EXPECT_EQ(asked, 2);
        d.select(r.findObject(QStringLiteral("mA")));
        QTest::keyClick(d.canvas(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(static_cast<View*>(r.findObject(QStringLiteral("mA")))->font.Name, QStringLiteral("DejaVu Sans"));

        // A drag of several moves is one step; arrow keys are one step each.
        const QPoint at(int(r.page(0)->LeftMargin * kUnitsPerMm + 5 + 20), int(r.page(0)->TopMargin * kUnitsPerMm + 16 + 10));
        QTest::mousePress(d.canvas(), Qt::LeftButton, {}, at);
        for (int step = 1; step <= 3; ++step) {
            const QPoint to = at + QPoint(4 * step, 0);
            QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(d.canvas()->mapToGlobal(to)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(d.canvas(), &move);
        }
        QTest::mouseRelease(d.canvas(), Qt::LeftButton, {}, at + QPoint(12, 0));
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Left, 17);
        QTest::keyClick(d.canvas(), Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Height, 21);
        EXPECT_TRUE(d.undo());
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Height, 20);
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Left, 17);
        EXPECT_TRUE(d.undo());
        EXPECT_DOUBLE_EQ(r.findObject(QStringLiteral("mA"))->Left, 5) << "the whole drag undone at once";

        // Back through every step to the template as it came.
        int steps = 0;
        while (d.undo()) ++steps;
        EXPECT_EQ(steps, 3) << "the memo and the two bands";
        EXPECT_EQ(saveTemplate(r), original);
    };
    DesignerWindow d(r);
    d.exec();
    DesignerWindow::OnExec = nullptr;
    DesignerWindow::FontDialog = ownFontDialog;
    EXPECT_TRUE(ran);
}

TEST(ReportWindows, OlderKitJobFromTheProgramOrAFile) {
    QTemporaryDir dir;
    Report model;
    loadTemplate(model, longList());
    model.Version = QStringLiteral("2");
    TRodivReport job;
    job.LoadTemplate(saveOlderTemplate(model));
    job.Stored = true;
    PreparedReport p;
    job.PrepareInto(p, false);
    EXPECT_EQ(p.pageCount(), 3);
    EXPECT_EQ(job.Report().Version, QStringLiteral("2"));

    // From a file, with a background, and the composite of two on one sheet.
    saveTemplateFile(model, dir.filePath(QStringLiteral("sestava.pts")));
    QImage bg(10, 10, QImage::Format_RGB32);
    bg.fill(Qt::blue);
    bg.save(dir.filePath(QStringLiteral("pozadi.png")));
    TRodivReport fileJob;
    fileJob.Folder = dir.path();
    fileJob.RepName = QStringLiteral("sestava.pts");
    fileJob.Background = dir.filePath(QStringLiteral("pozadi.png"));
    fileJob.PrintBackground = true;
    PreparedReport q;
    fileJob.PrepareInto(q, false);
    ASSERT_EQ(q.pageCount(), 3);
    EXPECT_FALSE(q.pages[0].background.isNull());
    TRodivReport missing;
    missing.Folder = dir.path();
    missing.RepName = QStringLiteral("neni.pts");
    EXPECT_THROW(missing.PrepareInto(q, false), Error);
}

TEST(ReportWindows, OlderKitJobPrintsTheRowsOfItsCurrentSourceOnly) {
    // A caller attaches a source of its own for one print and detaches it afterwards;
    // the next print attaches another of the same name: it prints that one's rows, and
    // the model keeps no pointer to the first (which may be gone by then).
    Report model;
    loadTemplate(model, reporttest::templateXml(QStringLiteral(
                            "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" DataSet=\"Data\">"
                            "<Memo Name=\"mK\" Width=\"200\" Height=\"20\">[Data.KOD]</Memo></Band>")));
    TRodivReport job;
    job.LoadTemplate(saveOlderTemplate(model));
    job.Stored = true;
    MemTable first(QStringLiteral("Data"), {{QStringLiteral("KOD"), 10}});
    MemTable second(QStringLiteral("Data"), {{QStringLiteral("KOD"), 10}});
    first.appendRow({QStringLiteral("PRVNI")});
    second.appendRow({QStringLiteral("DRUHY")});
    const auto print = [&job](MemTable& pSource) {
        job.DataSource = &pSource;
        PreparedReport p;
        job.PrepareInto(p, false);
        job.DataSource = nullptr;
        QStringList texts;
        for (int i = 0; i < p.pageCount(); ++i) texts << p.pageTexts(i);
        return texts;
    };
    EXPECT_TRUE(print(first).contains(QStringLiteral("PRVNI")));
    const QStringList texts = print(second);
    EXPECT_TRUE(texts.contains(QStringLiteral("DRUHY"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("PRVNI")));
    ASSERT_EQ(job.Report().dataSources().size(), 1);
    EXPECT_EQ(job.Report().dataSources().front(), &second);
}

}  // namespace
