// The print form "Tisk" and the older kit's printing service.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "DARodivReport.h"
#include "DARodivReportTisk.h"
#include "Db.h"
#include "PrintTestUtil.h"
#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "ReportPrint.h"
#include "ReportTemplate.h"
#include "TestDatabase.h"
#include "fFastTisk.h"
#include "uGlobalEventHandler.h"

using namespace report;

namespace {

// The height goes in before the text, so a percent sign in the text is not taken for a
// placeholder. The text lands in the XML unescaped, so it must hold no markup characters such as &
// or <.
QByteArray shortReport(const QString& text = QStringLiteral("kopie"), int height = 200) {
    return QStringLiteral("<Report><Page Name=\"Page1\"><Band Name=\"MD\" Kind=\"MasterData\" Height=\"%1\">"
                          "<Memo Name=\"m\" Width=\"200\" Height=\"20\">%2</Memo></Band></Page></Report>")
        .arg(height)
        .arg(text)
        .toUtf8();
}

// A PDF file stands in for the printer.
class Printers : public printtest::Printers {
  public:
    explicit Printers(const QString& out) : printtest::Printers(out, QStringLiteral("Testovací tiskárna")) {}
};

// Runs the form without a user: the static preview hook copies what the window holds into the
// fields, and the tests compare those fields after Tiskni returns.
class PrintForm : public ::testing::Test {
  protected:
    void SetUp() override {
        loadTemplate(report, shortReport());
        out = dir.filePath(QStringLiteral("tisk.pdf"));
        // The hook is static and captures this fixture, so it must be cleared before the fixture
        // is destroyed; TearDown does that.
        PreviewWindow::OnExec = [this](PreviewWindow& w) {
            ++previews;
            pages = w.pageCount();
            firstPage = w.prepared().pageTexts(0);
            exports = w.exportCaptions();
            loadSave = w.loadAction()->isVisible();
        };
    }
    // Both resets undo process-wide state. The rights test hands TGeh callbacks that refer to its
    // local variables, which no longer exist once the test body has returned, so they must not
    // reach the next test.
    void TearDown() override {
        PreviewWindow::OnExec = nullptr;
        TGeh::p_Clear();
    }
    QTemporaryDir dir;
    QString out;
    Report report;
    int previews = 0, pages = 0;
    QStringList firstPage, exports;
    // Starts as true so that the check for false can pass only when the hook has really run.
    bool loadSave = true;
};

// The button numbers passed to Tiskni select the exports: {1} leaves PDF alone, {18} gives HTML,
// RTF and PDF. The same form and report serve both calls, so the first choice must not carry over
// into the second.
TEST_F(PrintForm, PreviewWithTheChosenExports) {
    TfrmFastTisk f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tisk"));
    // The other tests set just the flags that differ from these defaults, so a changed default
    // would alter what they exercise.
    EXPECT_TRUE(f.FPreview && f.FVyberTiskarny && !f.FDvakratNaJednuStranu);
    EXPECT_TRUE(f.Tiskni(&report, {1}, 100));
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(exports, QStringList{QStringLiteral("PDF soubor")});
    EXPECT_FALSE(loadSave);
    EXPECT_TRUE(f.Tiskni(&report, {18}, 100));
    EXPECT_EQ(exports, QStringList({QStringLiteral("HTML soubor"), QStringLiteral("RTF soubor"), QStringLiteral("PDF soubor")}));
    // The export choice belongs to one print; the caller's report must come back without filters.
    EXPECT_TRUE(report.exportFilters().isEmpty());
}

// The page is printed twice onto one sheet, so the preview counts one page whose texts hold the
// memo twice.
TEST_F(PrintForm, TwoCopiesOnOneSheet) {
    TfrmFastTisk f;
    f.FDvakratNaJednuStranu = true;
    EXPECT_TRUE(f.Tiskni(&report, {18}, 100));
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(firstPage, QStringList({QStringLiteral("kopie"), QStringLiteral("kopie")}));
    // The report belongs to the caller and outlives the print. Left set, this flag would make a
    // later print of the same report start on a preceding sheet.
    EXPECT_FALSE(report.page(0)->PrintOnPreviousPage);
}

// Goes through three ways to the printer: dialog cancelled, dialog confirmed, no dialog. Each uses
// a new form, while the report and the caller's event counter run through all of them.
TEST_F(PrintForm, PrinterDialogCancelledOrSkipped) {
    Printers printers(out);
    int own = 0;
    report.OnBeforePrint = [&](Object*) { ++own; };
    TfrmFastTisk f;
    f.FPreview = false;
    printers.accept = false;
    EXPECT_FALSE(f.Tiskni(&report, {18}, 100));
    EXPECT_TRUE(f.Stornovano());
    EXPECT_FALSE(QFile::exists(out));
    // Calling the event by hand shows two things at once: it is still the caller's handler, and
    // the cancelled print never ran it, since the count goes from 0 to exactly 1.
    report.OnBeforePrint(nullptr);
    EXPECT_EQ(own, 1) << "the caller's event is back";

    // Confirmed with two copies.
    TfrmFastTisk g;
    g.FPreview = false;
    printers.accept = true;
    printers.copies = 2;
    EXPECT_TRUE(g.Tiskni(&report, {18}, 100));
    EXPECT_FALSE(g.Stornovano());
    EXPECT_EQ(printtest::pdfPages(out), 2) << "two copies of the one page";
    // The count stood at 1 after the cancelled print, so anything higher means the caller's
    // handler also runs during a real print.
    EXPECT_GT(own, 1);

    // No preview and no printer choice: straight to the current printer.
    QFile::remove(out);
    // The dialogs of the earlier prints are already counted, so the check compares with this value
    // and not with zero.
    const int dialogs = printers.dialogs;
    TfrmFastTisk h;
    h.FPreview = false;
    h.FVyberTiskarny = false;
    EXPECT_TRUE(h.Tiskni(&report, {18}, 100));
    EXPECT_EQ(printers.dialogs, dialogs);
    EXPECT_TRUE(QFile::exists(out));
}

// A row in ZAKAZ takes a right away from a group. Here novak, through SKLAD, loses OLM_TISK, while
// svoboda's group VEDENI has no row and so may print.
const QStringList kRightsDb{
    QStringLiteral("CREATE TABLE SKUPUZIV (LOGIN VARCHAR(30), KOD_SKUP VARCHAR(30))"),
    QStringLiteral("CREATE TABLE ZAKAZ (KOD_SKUP VARCHAR(30), KOD_PRAVO VARCHAR(30))"),
    QStringLiteral("INSERT INTO SKUPUZIV VALUES ('novak', 'SKLAD')"),
    QStringLiteral("INSERT INTO SKUPUZIV VALUES ('svoboda', 'VEDENI')"),
    QStringLiteral("INSERT INTO ZAKAZ VALUES ('SKLAD', 'OLM_TISK')")};

// The same user and database are tried under two programs: VARG prints despite the ZAKAZ row, OLM
// refuses. The form is left in preview mode, so the refusal covers the preview as well as the
// printer.
TEST_F(PrintForm, RightToPrintInTheWasteRecordsProgram) {
    db::testing::TestDatabase tdb(kRightsDb);
    QString login = QStringLiteral("novak");
    db::Database* database = &tdb.db();
    printtest::Boxes boxes;
    for (const char* prog : {"VARG", "OLM"}) {
        // Both callbacks read the local variables by reference, so later assignments to login and
        // database take effect without initialising again.
        TGeh::p_InicializationMini(QString::fromLatin1(prog), [&](db::Database*& d) { d = database; },
                                   [&](QString& u) { u = login; });
        boxes.shown.clear();
        previews = 0;
        TfrmFastTisk f;
        const bool olm = QLatin1String(prog) == QLatin1String("OLM");
        EXPECT_EQ(f.Tiskni(&report, {18}, 100), !olm) << prog;
        EXPECT_EQ(previews, olm ? 0 : 1);
        if (olm) {
            // Stops the test here when no box was shown, because the next lines index the first
            // one.
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Nemáte právo na tisk!"));
            EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Upozornění"));
        }
    }
    // The loop ended with OLM, so the right is still being tested in the checks that follow.
    login = QStringLiteral("svoboda");
    EXPECT_TRUE(TfrmFastTisk::MuzeTisknout());
    // With no login there is no group to look up, and printing is allowed.
    login.clear();
    EXPECT_TRUE(TfrmFastTisk::MuzeTisknout());

    // A database without the rights tables: the right test cannot be made, so the
    // waste records program refuses (the other programs still print).
    db::testing::TestDatabase bare(QStringList{QStringLiteral("CREATE TABLE X (A INTEGER)")});
    database = &bare.db();
    login = QStringLiteral("svoboda");
    EXPECT_FALSE(TfrmFastTisk::MuzeTisknout());
    TGeh::p_InicializationMini(QStringLiteral("VARG"), [&](db::Database*& d) { d = database; },
                               [&](QString& u) { u = login; });
    EXPECT_TRUE(TfrmFastTisk::MuzeTisknout());
}

// --- The older kit ---------------------------------------------------------------------

class Rodiv : public ::testing::Test {
  protected:
    // Only the shipped directory is created, so an edit without a user copy also shows that the
    // print makes the user directory itself. The shipped path ends with a slash because file names
    // are appended to it directly; the user path has none.
    void SetUp() override {
        shippedDir = dir.filePath(QStringLiteral("prn")) + QLatin1Char('/');
        userDir = dir.filePath(QStringLiteral("uziv"));
        QDir().mkpath(shippedDir);
        PreviewWindow::OnExec = [this](PreviewWindow& w) {
            ++previews;
            pages = w.pageCount();
            firstPage = w.prepared().pageTexts(0);
        };
        DesignerWindow::OnExec = [this](DesignerWindow& d) {
            ++designs;
            designed = d.report().FileName;
        };
    }
    void TearDown() override {
        PreviewWindow::OnExec = nullptr;
        DesignerWindow::OnExec = nullptr;
    }
    // Puts the version line in front of the XML, as in "Sestava verze 3;", which is what
    // TemplateVersion reads. The low band leaves room for two copies on a sheet.
    static QByteArray pts(int version, const QString& text) {
        return QStringLiteral("Sestava verze %1;\n").arg(version).toUtf8() + shortReport(text, 20);
    }
    QString userCopy() const { return userDir + QStringLiteral("/faktura.pts"); }
    // With both edit and doPrint off the job goes to the preview; edit opens the designer, doPrint
    // goes to the printer.
    bool print(bool edit, bool doPrint = false, bool twice = false) {
        return TRodivReportTisk::Print(&job, userDir, shippedDir, QStringLiteral("faktura.pts"), 100, edit, doPrint, twice);
    }
    QTemporaryDir dir;
    QString shippedDir, userDir;
    TRodivReport job;
    int previews = 0, pages = 0, designs = 0;
    QStringList firstPage;
    QString designed;
};

// The answers run in this order on purpose: Cancel must leave every file as it was, No then
// replaces the user copy with the shipped one, and Yes keeps the user's.
TEST_F(Rodiv, EditAsksWhichTemplateAndCleansBackups) {
    printtest::writeFile(shippedDir + QStringLiteral("faktura.pts"), pts(3, QStringLiteral("výrobce")));
    printtest::writeFile(userCopy(), pts(3, QStringLiteral("uživatel")));
    printtest::writeFile(userDir + QStringLiteral("/faktura.bak"), "záloha");
    // Belongs to another template, so it must survive when the backup of faktura is removed.
    printtest::writeFile(userDir + QStringLiteral("/jina.bak"), "jiná");
    printtest::Boxes boxes(RIdiro::IDCANCEL);
    EXPECT_FALSE(print(true));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral(
        "Přejete si změnit již vámi upravovanou tiskovou sestavu nebo editovat sestavu dodanou od výrobce programu?")));
    EXPECT_TRUE(QFile::exists(userDir + QStringLiteral("/faktura.bak")));
    EXPECT_TRUE(printtest::readFile(userCopy()).contains("uživatel"));
    EXPECT_EQ(designs, 0);

    boxes.setAnswer(RIdiro::IDNO);
    EXPECT_TRUE(print(true));
    EXPECT_TRUE(printtest::readFile(userCopy()).contains("výrobce"));
    EXPECT_FALSE(QFile::exists(userDir + QStringLiteral("/faktura.bak")));
    EXPECT_TRUE(QFile::exists(userDir + QStringLiteral("/jina.bak")));
    EXPECT_EQ(designs, 1);
    EXPECT_EQ(QFileInfo(designed).absoluteFilePath(), QFileInfo(userCopy()).absoluteFilePath()) << "editing works on the user copy";

    boxes.setAnswer(RIdiro::IDYES);
    // The No answer above overwrote the user copy, so it needs a text of its own again before Yes
    // can be shown to keep it.
    printtest::writeFile(userCopy(), pts(3, QStringLiteral("moje")));
    EXPECT_TRUE(print(true));
    EXPECT_TRUE(printtest::readFile(userCopy()).contains("moje"));
}

// With a single template there is nothing to choose between, so no question appears. The copy is
// compared byte for byte, version line included.
TEST_F(Rodiv, EditWithoutUserCopyCopiesTheShippedOne) {
    printtest::writeFile(shippedDir + QStringLiteral("faktura.pts"), pts(3, QStringLiteral("výrobce")));
    printtest::Boxes boxes;
    EXPECT_TRUE(print(true));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(printtest::readFile(userCopy()), printtest::readFile(shippedDir + QStringLiteral("faktura.pts")));
    EXPECT_EQ(designs, 1);
}

// The background file is there from the start, yet it is used only once a user copy is the
// template printed. Equal versions keep the outdated-copy warning out of the way.
TEST_F(Rodiv, BackgroundOnlyForUserCopies) {
    printtest::writeFile(shippedDir + QStringLiteral("faktura.pts"), pts(3, QStringLiteral("výrobce")));
    printtest::writeFile(shippedDir + QStringLiteral("uziv.wmf"), "obrázek");
    printtest::Boxes boxes;
    EXPECT_TRUE(print(false));
    EXPECT_EQ(firstPage, QStringList{QStringLiteral("výrobce")});
    EXPECT_TRUE(job.Background.isEmpty());
    EXPECT_FALSE(job.PrintBackground);
    printtest::writeFile(userCopy(), pts(3, QStringLiteral("uživatel")));
    EXPECT_TRUE(print(false));
    EXPECT_EQ(firstPage, QStringList{QStringLiteral("uživatel")});
    EXPECT_EQ(job.Background, shippedDir + QStringLiteral("uziv.wmf"));
    EXPECT_TRUE(job.PrintBackground);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// User version 2 against shipped version 3 brings up a warning, not a refusal: the user's template
// is still the one printed.
TEST_F(Rodiv, OutdatedUserCopyIsWarnedAbout) {
    printtest::writeFile(shippedDir + QStringLiteral("faktura.pts"), pts(3, QStringLiteral("výrobce")));
    printtest::writeFile(userCopy(), pts(2, QStringLiteral("uživatel")));
    EXPECT_EQ(TRodivReportTisk::TemplateVersion(userCopy()), 2);
    printtest::Boxes boxes;
    EXPECT_TRUE(print(false));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Tisknete uživatelsky upravenou tiskovou sestavu")));
    EXPECT_EQ(firstPage, QStringList{QStringLiteral("uživatel")});
}

// The result tells refusal from failure: a missing name or template returns false, while a missing
// printer or a broken template shows an error box and still returns true.
TEST_F(Rodiv, RefusalsAndPrinterErrors) {
    printtest::Boxes boxes;
    EXPECT_FALSE(TRodivReportTisk::Print(&job, userDir, shippedDir, QString(), 100, false, false, false));
    EXPECT_FALSE(print(false));
    EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("Není zadán název tiskové sestavy."),
                                          QStringLiteral("Tisková sestava %1faktura.pts nebyla nalezena.").arg(shippedDir)}));
    boxes.shown.clear();
    printtest::writeFile(shippedDir + QStringLiteral("faktura.pts"), pts(1, QStringLiteral("výrobce")));
    Printers printers(dir.filePath(QStringLiteral("tisk.pdf")));
    EXPECT_TRUE(print(false, true));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tisk.pdf"))));
    printers.noPrinter();
    EXPECT_FALSE(TRodivReportTisk::DefaultPrinterSelected());
    // True here does not mean that anything was printed; the box is the only sign of the error.
    EXPECT_TRUE(print(false, true));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Chyba: Není vybraná výchozí tiskárna.")});
    // A template that does not load: its error, and still true.
    boxes.shown.clear();
    printtest::writeFile(shippedDir + QStringLiteral("faktura.pts"), "Sestava verze 1;\n<Report><Neco/></Report>");
    // Brings a printer back after noPrinter, so the one box expected below comes from the
    // template.
    Printers again(dir.filePath(QStringLiteral("tisk2.pdf")));
    EXPECT_TRUE(print(false));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Chyba: Chybná tisková šablona.")));
}

// The older kit's counterpart of the form's test: the job's last argument puts both copies on one
// sheet, here in the preview.
TEST_F(Rodiv, TwoCopiesOnOneSheet) {
    printtest::writeFile(shippedDir + QStringLiteral("faktura.pts"), pts(1, QStringLiteral("list")));
    printtest::Boxes boxes;
    EXPECT_TRUE(print(false, false, true));
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(firstPage, QStringList({QStringLiteral("list"), QStringLiteral("list")}));
}

}  // namespace
