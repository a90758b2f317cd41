// The report printing service: template choice, versions, refusals, errors, designer, mail PDF.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DAFastReportTisk.h"
#include "DALocalization.h"
#include "DAwait.h"
#include "IniFile.h"
#include "PrintTestUtil.h"
#include "../../../platform/report/tests/ReportTestUtil.h"
#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportPaint.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"

using namespace report;
using printtest::fr3;

namespace {

// Runs the printing service from templates on disk to its preview window and checks what the user
// would see: page texts, message boxes, export names and saved files. The fixture puts its own
// handler into PreviewWindow::OnExec, so a successful print ends in recorded members instead of a
// window that waits for a user. A test writes the shipped and the user's template, adjusts params,
// calls print() and then reads those members and the boxes caught by a Boxes object. Both keep
// their content from one print to the next, so a test that prints repeatedly must clear what it is
// going to check.
const QString kOutdated = QStringLiteral("Tisknete uživatelsky upravenou tiskovou sestavu, která již není aktuální.");

// Adds the recording of previews to ServiceTest, which supplies the folders, params and report. A
// refused print leaves texts and exports as the previous preview filled them; previews is the
// member that tells whether a window opened at all.
class FastReport : public printtest::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The handler captures this fixture, so it must not outlive the test; the base TearDown
        // sets the hook back to null. The base SetUp has to run first because it creates the
        // folders and params that print() relies on.
        PreviewWindow::OnExec = [this](PreviewWindow& w) {
            ++previews;
            // Just the first page is kept. A test that needs other pages installs its own OnExec,
            // which then has to count previews itself.
            texts = w.prepared().pageTexts(0);
            exports = w.exportCaptions();
            // True when all three actions are visible. A false value therefore says that at least
            // one of them is hidden, not that all are.
            loadSaveEdit = w.loadAction()->isVisible() && w.saveAction()->isVisible() && w.editAction()->isVisible();
        };
    }
    void TearDown() override {
        // The base TearDown resets the preview and designer OnExec hooks but not this one. The
        // designer test stores a lambda here that refers to its local variables, so leaving it set
        // would carry dangling references into later tests.
        DesignerWindow::SaveAsDialog = nullptr;
        ServiceTest::TearDown();
    }
    QString shipped() const { return shippedDir + QStringLiteral("/repTest.fr3"); }
    QString user() const { return userDir + QStringLiteral("/repTest.fr3"); }
    // Without an argument each call builds fresh print parameters, so nothing set for one print
    // leaks into the next. Pass an object to set such things as Silent or PrintRecords, or to read
    // results back from it after the print.
    bool print(TFRPrintParams* pp = nullptr) {
        TFRPrintParams own(&report, QStringLiteral("repTest"), userDir);
        return TFastReportTisk::Tiskni(pp ? pp : &own, params);
    }

    int previews = 0;
    QStringList texts, exports;
    bool loadSaveEdit = false;
};

// The shipped template has version 3 and the user's copy has no version element, which counts as
// older: the copy is still the one printed, and the warning comes in addition to the print, not
// instead of it.
TEST_F(FastReport, UserCopyWinsAndAnOutdatedOneIsWarnedAbout) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce"), QStringLiteral("3")));
    printtest::writeFile(user(), fr3(QStringLiteral("uživatel")));
    printtest::Boxes boxes;
    EXPECT_TRUE(print());
    EXPECT_EQ(texts, QStringList{QStringLiteral("uživatel")});
    ASSERT_EQ(boxes.shown.size(), 1);
    // Comparing just the beginning leaves the rest of the box's text free to change.
    EXPECT_TRUE(boxes.shown[0].text.startsWith(kOutdated));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Upozornění"));

    // The same version: no warning.
    printtest::writeFile(user(), fr3(QStringLiteral("uživatel"), QStringLiteral("3")));
    // Boxes appends for as long as it lives, so the warning of the first print must go before the
    // next count.
    boxes.shown.clear();
    EXPECT_TRUE(print());
    EXPECT_TRUE(boxes.shown.isEmpty());
    // A shipped template without a version never warns.
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce")));
    // The shipped file now has no version and the copy has 7. With nothing to compare against,
    // even a differing number gives no warning.
    printtest::writeFile(user(), fr3(QStringLiteral("uživatel"), QStringLiteral("7")));
    EXPECT_TRUE(print());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(FastReport, VersionIsADirectChildOfTheRoot) {
    printtest::writeFile(shipped(), "<Report><Verze>3,9 verze</Verze></Report>");
    // The result is 3: the fraction is dropped rather than rounded up to 4, and the word after the
    // number does no harm.
    EXPECT_EQ(TFastReportTisk::TemplateVersion(shipped()), 3);
    printtest::writeFile(shipped(), "<Report><Page Name=\"P\"><Verze>5</Verze></Page></Report>");
    EXPECT_EQ(TFastReportTisk::TemplateVersion(shipped()), 0);
    // Text that is no XML gives 0, the same value as a template without a version. A caller that
    // must tell the two apart has to ask for the refusal text through the second parameter.
    printtest::writeFile(shipped(), "ne xml");
    EXPECT_EQ(TFastReportTisk::TemplateVersion(shipped()), 0);
    // A number no whole number holds is no version (its conversion was undefined).
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        // The first two values lie one beyond either end of a 32-bit int, the third is too large
        // even for 64 bits. The check after the loop takes the largest int itself, so the limit is
        // tested from both sides.
        SCOPED_TRACE(text);
        EXPECT_EQ(TFastReportTisk::VersionNumber(QString::fromLatin1(text)), 0);
    }
    EXPECT_EQ(TFastReportTisk::VersionNumber(QStringLiteral("2147483647")), 2147483647);
}

// Hostile texts where the service reads a template's version or the translations: each
// is refused by the one loader of XML files with its Czech sentence, nothing is taken
// from it, and the print goes on with what it would have without that file.
struct HostileXml {
    // Label for SCOPED_TRACE, so a failed check inside a loop says which text was being tried.
    const char* name;
    QByteArray text;
    const char* refusal;  // a part of the loader's sentence
};

// All three texts carry the version 9, directly or through an entity. A reader that got past the
// excess would therefore return 9, and a result of 0 shows that nothing was taken from the file.
std::vector<HostileXml> hostileXml() {
    // The version stands before the nested elements, so code that picked it up while still reading
    // would have it before the depth limit of 64 is reached.
    QByteArray deep = "<Report><Verze>9</Verze>";
    for (int i = 0; i < 1000; ++i) deep += "<a>";
    for (int i = 0; i < 1000; ++i) deep += "</a>";
    deep += "</Report>";
    QByteArray wide = "<Report";
    // The names a0 to a299 differ because a repeated attribute name is malformed XML, and the text
    // would then be refused for that reason instead of for the number of attributes.
    for (int i = 0; i < 300; ++i) wide += " a" + QByteArray::number(i) + "=\"1\"";
    wide += "><Verze>9</Verze></Report>";
    QByteArray doctype = "<!DOCTYPE Report [<!ENTITY v \"9\">]><Report><Verze>&v;</Verze></Report>";
    return {{"nested 1,000 levels deep", deep, "hlouběji než 64 úrovní"},
            {"300 attributes on the root", wide, "více než 256 atributů"},
            {"a document type with an entity", doctype, "definici typu dokumentu"}};
}

TEST_F(FastReport, HostileShippedTemplateGivesNoVersion) {
    // Each round overwrites both templates, so the texts are tested independently of their order.
    for (const HostileXml& h : hostileXml()) {
        SCOPED_TRACE(h.name);
        printtest::writeFile(shipped(), h.text);
        QString refusal;
        EXPECT_EQ(TFastReportTisk::TemplateVersion(shipped(), &refusal), 0);
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(h.refusal))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(shipped())) << "the sentence names the file";
        // The user's copy (version 1) prints; the shipped one's version is unknown: no warning.
        printtest::writeFile(user(), fr3(QStringLiteral("uživatel"), QStringLiteral("1")));
        printtest::Boxes boxes;
        // Without this, the text recorded in the previous round would satisfy the check below even
        // if this print opened no preview. The copy's version 1 matters as well: had 9 been taken
        // from the shipped file, the copy would count as outdated and a box would appear.
        texts.clear();
        EXPECT_TRUE(print());
        EXPECT_EQ(texts, QStringList{QStringLiteral("uživatel")});
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
    // A template of 17 MB (one value): larger than any template loads, the file is not read.
    printtest::writeFile(shipped(), "<Report><Verze>9</Verze><Memo>" + QByteArray(17 << 20, 'x') + "</Memo></Report>");
    QString tooLarge;
    EXPECT_EQ(TFastReportTisk::TemplateVersion(shipped(), &tooLarge), 0);
    EXPECT_EQ(tooLarge, QStringLiteral("Soubor '%1' nelze načíst: šablona má 17 MB, načíst lze šablonu nejvýše o "
                                       "velikosti 16 MB.")
                            .arg(shipped()));
    // An ordinary shipped template still gives its version, and the user's copy (read
    // once, by the report loader) is compared by its own.
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce"), QStringLiteral("2")));
    // Starts non-empty on purpose: the check that it ends up empty then proves that a successful
    // call clears an old refusal, which an initially empty string could not show.
    QString refusal = QStringLiteral("x");
    EXPECT_EQ(TFastReportTisk::TemplateVersion(shipped(), &refusal), 2);
    EXPECT_TRUE(refusal.isEmpty());
    // The user's copy is still the one with version 1 from the last round of the loop. Against the
    // shipped 2 it is outdated, so the warning must be back.
    printtest::Boxes boxes;
    EXPECT_TRUE(print());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(kOutdated));
}

// An unreadable user's copy ends the print; the service does not fall back to the shipped
// template, although that one is in order. The shipped version 9 would give a warning if the
// version were compared before the copy had loaded.
TEST_F(FastReport, HostileUserCopyIsRefusedByTheReportLoader) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce"), QStringLiteral("9")));
    for (const HostileXml& h : hostileXml()) {
        SCOPED_TRACE(h.name);
        printtest::writeFile(user(), h.text);
        printtest::Boxes boxes;
        previews = 0;
        EXPECT_FALSE(print());
        EXPECT_EQ(previews, 0);
        // ASSERT rather than EXPECT, because the next line indexes shown[0] and must not run on an
        // empty list.
        ASSERT_EQ(boxes.shown.size(), 1) << "one box: the refusal, no warning of the version";
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Nepodařilo se načíst tiskovou šablonu!")))
            << boxes.shown[0].text.toStdString();
    }
}

TEST_F(FastReport, HostileTranslationsLeaveTheTextsCzech) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("Rok")));
    params.LocalizationFile = dir.filePath(QStringLiteral("preklad.xml"));
    params.Localization = lpStandard;
    params.LocalizationLanguage = laENG;
    // The elements are called S and E here but Sekce and Polozka in operations_test.cpp, and both
    // translate: the Name and Text attributes identify a section and an entry, and the element
    // named after the language holds the translation.
    const QByteArray entry = "<S Name=\"repTest\"><E Text=\"Rok\"><ENG Text=\"Year\"/></E></S>";
    // Taken by value because the loop rewrites h.text.
    for (HostileXml h : hostileXml()) {
        SCOPED_TRACE(h.name);
        // The hostile part beside a translation that would apply.
        h.text.replace("<Report>", "<Localization>" + entry).replace("</Report>", "</Localization>");
        h.text.replace("<Report", "<Localization").replace("DOCTYPE Report", "DOCTYPE Localization");
        printtest::writeFile(params.LocalizationFile, h.text);
        // The translation class is first tried directly, to see the refusal text, and then through
        // a whole print. The print succeeds without a box: a translation file that can't be used
        // is not a print error, and the memo keeps its Czech text.
        TLocalization l(params.LocalizationFile);
        EXPECT_FALSE(l.Loaded());
        EXPECT_TRUE(l.Refusal().contains(QString::fromUtf8(h.refusal))) << l.Refusal().toStdString();
        EXPECT_FALSE(l.p_PrepareLocalization(QStringLiteral("repTest"), laENG, lpStandard));
        printtest::Boxes boxes;
        EXPECT_TRUE(print());
        EXPECT_EQ(texts, QStringList{QStringLiteral("Rok")});
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
    // The same file without the hostile part translates.
    printtest::writeFile(params.LocalizationFile, "<Localization>" + entry + "</Localization>");
    EXPECT_TRUE(print());
    EXPECT_EQ(texts, QStringList{QStringLiteral("Year")});
}

// With no shipped template there is no version to compare the copy with, so version 1 passes
// silently and the print needs no shipped file at all.
TEST_F(FastReport, OnlyAUserCopyPrintsWithoutWarning) {
    printtest::writeFile(user(), fr3(QStringLiteral("jen uživatel"), QStringLiteral("1")));
    printtest::Boxes boxes;
    EXPECT_TRUE(print());
    EXPECT_EQ(texts, QStringList{QStringLiteral("jen uživatel")});
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(FastReport, MissingTemplateAndSilent) {
    printtest::Boxes boxes;
    EXPECT_FALSE(print());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Chyba při tisku!\r\n\r\nNebyla nalezena tisková šablona!"));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(previews, 0);
    TFRPrintParams silent(&report, QStringLiteral("repTest"), userDir);
    // Silent suppresses the box but not the failure: Tiskni still returns false and the reason
    // stays readable in LastErrors, there without the heading "Chyba při tisku!" that the box puts
    // in front.
    silent.Silent = true;
    boxes.shown.clear();
    EXPECT_FALSE(print(&silent));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(TFastReportTisk::LastErrors(), QStringList{QStringLiteral("Nebyla nalezena tisková šablona!")});
}

TEST_F(FastReport, DevelopmentRunUsesTheShippedTemplate) {
    // This is static state of the service, so it would last beyond this test; ServiceTest::SetUp
    // switches it off again before the next one.
    TFastReportTisk::SetDevelopmentRun(true);
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce"), QStringLiteral("3")));
    printtest::writeFile(user(), fr3(QStringLiteral("uživatel")));
    printtest::Boxes boxes;
    EXPECT_TRUE(print());
    EXPECT_EQ(texts, QStringList{QStringLiteral("výrobce")});
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("POZOR: Existuje uživatelská sestava!\r\nJako vývojář však budeš editovat šablonu."));
    // A development run never falls back to the user's copy: with the shipped file gone the print
    // fails although the copy still exists. Only the last box is examined, as the notice about the
    // user's copy may come before it.
    QFile::remove(shipped());
    boxes.shown.clear();
    EXPECT_FALSE(print());
    EXPECT_TRUE(boxes.texts().last().endsWith(QStringLiteral("Nebyla nalezena tisková šablona!")));
}

TEST_F(FastReport, Refusals) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce")));
    printtest::Boxes boxes;
    // The right to print is refused with its own sentence, without the heading used for print
    // errors, and no preview opens although the template is fine.
    params.PrintEnabled = false;
    EXPECT_FALSE(print());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nemáte právo na tisk!")});
    EXPECT_EQ(previews, 0);
    params.PrintEnabled = true;
    boxes.shown.clear();
    // The missing report and the empty name are each refused with a box of their own; the final
    // check compares both sentences in the order of the two calls.
    TFRPrintParams noReport(nullptr, QStringLiteral("repTest"), userDir);
    EXPECT_FALSE(TFastReportTisk::Tiskni(&noReport, params));
    TFRPrintParams noName(&report, QString(), userDir);
    EXPECT_FALSE(TFastReportTisk::Tiskni(&noName, params));
    EXPECT_EQ(boxes.texts(), QStringList({QStringLiteral("Není inicializována komponenta sestavy."),
                                          QStringLiteral("Není definován název soubor sestavy.")}));
}

TEST_F(FastReport, BadTemplatesGiveTheirCause) {
    printtest::Boxes boxes;
    const struct {
        // The three cases are XML that ends too early, an element the loader doesn't know, and two
        // pages whose names differ just in case: "P" and "p" count as the same name, hence
        // "dvakrát". Each box must carry the general sentence and a word of the particular cause.
        const char* xml;
        const char* cause;
    } cases[] = {
        {"<Report><Page Name=\"P\">", "řádek"},
        {"<Report><Page Name=\"P\"><Obrazovka/></Page></Report>", "Obrazovka"},
        {"<Report><Page Name=\"P\"/><Page Name=\"p\"/></Report>", "dvakrát"},
    };
    for (const auto& c : cases) {
        printtest::writeFile(shipped(), QByteArray(c.xml));
        boxes.shown.clear();
        EXPECT_FALSE(print());
        ASSERT_EQ(boxes.shown.size(), 1);
        const QString t = boxes.shown[0].text;
        EXPECT_TRUE(t.startsWith(QStringLiteral("Chyba při tisku!\r\n\r\nNepodařilo se načíst tiskovou šablonu!"))) << c.xml;
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.cause))) << t.toStdString();
    }
    // A view the form asks for but the template lacks: the operations do nothing.
    printtest::writeFile(shipped(), fr3(QStringLiteral("[Neznama]")));
    // This template loads, but its memo refers to a name that no variable declares. The failure
    // comes in a later step, so the box has a different sentence than the loading errors above,
    // together with the unknown name.
    boxes.shown.clear();
    EXPECT_FALSE(print());
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Nepodařilo se inicializovat sestavu.")));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Neznama")));
}

// The service's preview shows page 1 as soon as it is prepared and prepares the rest while
// the user reads it (as showPreview does), with no wait window over it; every page is there
// once the modal loop runs, with the editing the buttons ask for.
TEST_F(FastReport, PreviewShowsPageOneBeforeTheLastPageIsPrepared) {
    constexpr int kRows = 120;  // 40 pages
    const QByteArray xml = reporttest::numberedRows(kRows);
    // The same template is prepared completely and outside the service, which gives the reference
    // for the number of pages, the texts of the last page and the image of page one.
    Report model;
    loadTemplate(model, xml);
    PreparedReport whole;
    prepare(model, whole);
    const int pages = whole.pageCount();
    ASSERT_EQ(pages, kRows / 3);
    printtest::writeFile(shipped(), xml);
    reporttest::PreviewWhilePreparing seen;
    seen.lastRow = kRows;
    const auto watch = seen.watch();
    bool waitShown = false;
    // The report has one handler for this event, so the wait-window check and the watcher share
    // it. Once waitShown is true it stays true, so even a brief appearance during preparation is
    // noticed.
    report.OnBeforePrint = [&](Object* o) {
        waitShown = waitShown || DAwait::DA_WaitIsShowing();
        watch(o);
    };
    int pagesAtExec = 0;
    QStringList lastTexts;
    // Replaces the fixture's handler, so texts and exports are not recorded in this test. Pages
    // count from zero, so the last of 40 is index 39. Here loadSaveEdit stands for the edit action
    // alone, visible and also enabled.
    PreviewWindow::OnExec = [&](PreviewWindow& w) {
        ++previews;
        EXPECT_FALSE(w.isPreparing());
        pagesAtExec = w.pageCount();
        lastTexts = w.prepared().pageTexts(pages - 1);
        loadSaveEdit = w.editAction()->isVisible() && w.editAction()->isEnabled();
    };
    params.Buttons = {18};
    printtest::Boxes boxes;
    EXPECT_TRUE(print());
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(pagesAtExec, pages);
    EXPECT_EQ(lastTexts, whole.pageTexts(pages - 1));
    EXPECT_TRUE(loadSaveEdit) << "editing offered once every page is prepared";
    seen.expectPageOneBeforeTheLast(renderPage(whole.pages[0], kUnitsPerInch), pages);
    EXPECT_FALSE(waitShown) << "no wait window over the preview (40 pages: it would show from the tenth)";
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // The handler refers to local variables of this test while the report belongs to the fixture
    // and outlives them.
    report.OnBeforePrint = nullptr;
}

TEST_F(FastReport, ButtonsDecideExportsAndPreviewButtons) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce")));
    // Number 18 by itself switches on all eight exports and the editing buttons; an empty set
    // gives none of them. The set {1, 5, 17} yields two exports and the editing buttons, so the
    // numbers can be combined freely with gaps between them.
    params.Buttons = {18};
    EXPECT_TRUE(print());
    EXPECT_EQ(exports.size(), 8);
    EXPECT_TRUE(loadSaveEdit);
    params.Buttons = {};
    EXPECT_TRUE(print());
    EXPECT_TRUE(exports.isEmpty());
    EXPECT_FALSE(loadSaveEdit);
    params.Buttons = {1, 5, 17};
    EXPECT_TRUE(print());
    EXPECT_EQ(exports, QStringList({QStringLiteral("PDF soubor"), QStringLiteral("RTF soubor")}));
    EXPECT_TRUE(loadSaveEdit);
    // The captions were recorded while the window was open. By now the filters must be off the
    // report, otherwise the next print would offer those of this one too.
    EXPECT_TRUE(report.exportFilters().isEmpty()) << "the filters go with the print";
}

TEST_F(FastReport, DefaultParametersAndVariables) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("[Rok] [Obec]"), QString(), QString(),
                                        QStringLiteral("<Variable Name=\"Rok\" Value=\"''\"/><Variable Name=\"Obec\" Value=\"''\"/>")));
    TFRParams before;
    before.SetDefaultDir(QStringLiteral("/jinde"));
    TFastReportTisk::SetDefaultParams(&before);
    // Values are expressions, not plain text: 2024 is a number, while 'Lhota' needs its inner
    // quotes to be a string. "Neni" is not declared in the template, so setting it is ignored and
    // creates no variable.
    params.OnSetGloalVariable = [](const TFRSetVariable& set) {
        set(QStringLiteral("Rok"), 2024);
        set(QStringLiteral("Obec"), QStringLiteral("'Lhota'"));
        set(QStringLiteral("Neni"), QStringLiteral("'x'"));
    };
    EXPECT_TRUE(print());
    EXPECT_EQ(texts, QStringList{QStringLiteral("2024 Lhota")});
    EXPECT_FALSE(report.hasVariable(QStringLiteral("Neni")));
    // A print with explicit params leaves the stored default alone; it changes only after a print
    // with SavePrintParamsAsDefault, as checked next.
    EXPECT_EQ(TFastReportTisk::GetDefaultParamsCopy()->DefaultDir(), QStringLiteral("/jinde/"));  // a folder closes with "/", not "\\"
    TFRPrintParams keep(&report, QStringLiteral("repTest"), userDir);
    keep.SavePrintParamsAsDefault = true;
    EXPECT_TRUE(print(&keep));
    EXPECT_EQ(TFastReportTisk::GetDefaultParamsCopy()->DefaultDir(), shippedDir + QLatin1Char('/'));
    // The one-argument form prints with the default.
    previews = 0;
    // The one-argument call gets no folder from the test. It finds the template because the print
    // before it stored params as the default; the earlier default pointed to "/jinde".
    TFRPrintParams again(&report, QStringLiteral("repTest"), userDir);
    EXPECT_TRUE(TFastReportTisk::Tiskni(&again));
    EXPECT_EQ(previews, 1);
}

TEST_F(FastReport, TranslatesFixedTextsButNotFields) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("Rok")));
    printtest::writeFile(dir.filePath(QStringLiteral("preklad.xml")),
                         "<Localization><S Name=\"repTest\"><E Text=\"Rok\"><ENG Text=\"Year\"/></E></S></Localization>");
    params.LocalizationFile = dir.filePath(QStringLiteral("preklad.xml"));
    params.Localization = lpStandard;
    params.LocalizationLanguage = laENG;
    int own = 0;
    // The service must translate without displacing the report's own handler. The counter shows
    // that the handler ran during the print, and the direct call at the end that it is still
    // callable; it ignores its argument, so null will do.
    report.OnBeforePrint = [&](Object*) { ++own; };
    EXPECT_TRUE(print());
    EXPECT_EQ(texts, QStringList{QStringLiteral("Year")});
    EXPECT_GT(own, 0) << "the report's own event still runs";
    EXPECT_TRUE(bool(report.OnBeforePrint)) << "and is the report's again";
    report.OnBeforePrint(nullptr);
}

TEST_F(FastReport, DesignerOutsideADevelopmentRunWritesTheUserCopy) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce")));
    const QByteArray original = printtest::readFile(shipped());
    params.PrintType = ptDesign;
    printtest::Boxes boxes;
    int asked = 0;
    // Stands in for the file dialog and counts its calls. While a user folder is set, save-as must
    // not ask, so the counter is still 0 after the first print.
    DesignerWindow::SaveAsDialog = [&](QWidget*, const QString&) {
        ++asked;
        return dir.filePath(QStringLiteral("jinam/novaSestava.fr3"));
    };
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        EXPECT_EQ(d.OpenSaveDir, userDir + QLatin1Char('/'));
        d.select(d.report().findObject(QStringLiteral("memText")));
        d.setProperty(QStringLiteral("Text"), QStringLiteral("upraveno"));
        // A plain save and a save-as follow each other, yet the test expects a single notice about
        // the user folder and the result in the same user's copy, with the shipped file unchanged
        // byte for byte.
        EXPECT_TRUE(d.save(false));
        EXPECT_TRUE(d.save(true));
    };
    QDir().mkpath(dir.filePath(QStringLiteral("jinam")));
    EXPECT_TRUE(print());
    EXPECT_EQ(printtest::readFile(shipped()), original);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Soubor bude uložen do adresáře uživatelských sestav.")});
    Report back;
    loadTemplateFile(back, user());
    EXPECT_EQ(static_cast<MemoView*>(back.findObject(QStringLiteral("memText")))->Text, QStringLiteral("upraveno"));

    // Without a user folder, save-as is the designer's own; later saves use the new name.
    params.SetUserDir(QString());
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        // Save-as comes first and gives the template its new name; the text is changed afterwards.
        // Finding "uloženo podruhé" in novaSestava.fr3 thus proves that the second, plain save
        // went there.
        EXPECT_TRUE(d.save(true));
        d.select(d.report().findObject(QStringLiteral("memText")));
        d.setProperty(QStringLiteral("Text"), QStringLiteral("uloženo podruhé"));
        EXPECT_TRUE(d.save(false));
    };
    // The later plain save goes to the file saved as, not to the working folder.
    QDir().mkpath(dir.filePath(QStringLiteral("pracovni")));
    const QString cwd = QDir::currentPath();
    // An empty working folder reveals a save under a bare file name, which would land in it. The
    // result of print() is kept in a variable so that the old folder is restored before anything
    // is checked.
    QDir::setCurrent(dir.filePath(QStringLiteral("pracovni")));
    const bool printed = print();
    QDir::setCurrent(cwd);
    EXPECT_TRUE(printed);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("pracovni"))).isEmpty());
    Report saved;
    loadTemplateFile(saved, dir.filePath(QStringLiteral("jinam/novaSestava.fr3")));
    EXPECT_EQ(static_cast<MemoView*>(saved.findObject(QStringLiteral("memText")))->Text, QStringLiteral("uloženo podruhé"));
    EXPECT_EQ(printtest::readFile(shipped()), original);

    // In a development run the designer saves the shipped template.
    TFastReportTisk::SetDevelopmentRun(true);
    DesignerWindow::OnExec = [&](DesignerWindow& d) {
        EXPECT_EQ(d.OpenSaveDir, shippedDir + QLatin1Char('/'));
        d.select(d.report().findObject(QStringLiteral("memText")));
        d.setProperty(QStringLiteral("Text"), QStringLiteral("vývojář"));
        EXPECT_TRUE(d.save(false));
    };
    EXPECT_TRUE(print());
    EXPECT_NE(printtest::readFile(shipped()), original);
}

TEST_F(FastReport, MailPdfOnlyPreparesTheExport) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("výrobce")));
    IniFile ini(userDir + QStringLiteral("/UserFastReport.ini"));
    QDir().mkpath(userDir);
    ini.writeString(QStringLiteral("EMAIL.PROPERTY_DEFAULT"), QStringLiteral("PdfExport.Author"), QStringLiteral("Výchozí autor"));
    ini.writeString(QStringLiteral("EMAIL.PROPERTY_DEFAULT"), QStringLiteral("PdfExport.Creator"), QStringLiteral("Výchozí"));
    // Settings are looked up first in the section of the template, whose name is in capitals
    // there, and then in the default section. Creator is in both, so the template's value wins;
    // Author comes from the default; Subject is in neither and stays empty.
    ini.writeString(QStringLiteral("EMAIL.PROPERTY_REPTEST"), QStringLiteral("PdfExport.Creator"), QStringLiteral("Halvern"));
    printtest::Boxes boxes;
    params.PrintType = ptEmailPdf;
    TFRPrintParams pp(&report, QStringLiteral("repTest"), userDir);
    pp.EmailParams->NamePdf = QStringLiteral("Faktura: 5");
    EXPECT_FALSE(print(&pp));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Chyba při tisku!\r\n\r\nNení uvedena e-mailová adresa příjemce.")});
    boxes.shown.clear();
    pp.EmailParams->ToSubjekts = QStringLiteral("obec@example.org");
    // False is also the normal result of a mail print, since nothing is printed. The absence of a
    // box is what separates success from the refusal above, where the recipient was missing.
    EXPECT_FALSE(print(&pp));
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The colon becomes a dash and ".pdf" is appended. The later name "hotovo.PDF" keeps its form,
    // as its extension is recognised in capitals too.
    EXPECT_EQ(pp.EmailParams->PdfExport.FileName, QStringLiteral("Faktura- 5.pdf"));
    EXPECT_EQ(pp.EmailParams->PdfExport.Author, QStringLiteral("Výchozí autor"));
    EXPECT_EQ(pp.EmailParams->PdfExport.Creator, QStringLiteral("Halvern"));
    EXPECT_TRUE(pp.EmailParams->PdfExport.Subject.isEmpty());
    pp.EmailParams->NamePdf = QStringLiteral("hotovo.PDF");
    params.PrintType = ptEmailPdfParams;
    EXPECT_FALSE(print(&pp));
    EXPECT_EQ(pp.EmailParams->PdfExport.FileName, QStringLiteral("hotovo.PDF"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("hotovo.PDF")));
    // Saving the e-mail parameters: as default or for the template.
    pp.EmailParams->PdfExport.Subject = QStringLiteral("Hlášení");
    // Without SaveEmailParamsAsDefault the values go to the template's own section; with the flag
    // set, the second call writes them to the default section.
    pp.p_SaveEmailParams();
    EXPECT_EQ(ini.readString(QStringLiteral("EMAIL.PROPERTY_REPTEST"), QStringLiteral("PdfExport.Subject"), QString()),
              QStringLiteral("Hlášení"));
    pp.EmailParams->SaveEmailParamsAsDefault = true;
    pp.p_SaveEmailParams();
    EXPECT_EQ(ini.readString(QStringLiteral("EMAIL.PROPERTY_DEFAULT"), QStringLiteral("PdfExport.Subject"), QString()),
              QStringLiteral("Hlášení"));
}

TEST_F(FastReport, PrintRecordsSetsTheRange) {
    printtest::writeFile(shipped(), fr3(QStringLiteral("t"), QString(),
                                        QStringLiteral("<Band Name=\"MD\" Kind=\"MasterData\" Top=\"30\" Height=\"20\" DataSet=\"d\">"
                                                       "<Memo Name=\"m\" Width=\"100\" Height=\"20\">[d.\"N\"]</Memo></Band>"
                                                       "<Band Name=\"MD2\" Kind=\"MasterData\" Top=\"60\" Height=\"20\" RowCount=\"3\">"
                                                       "<Memo Name=\"m2\" Width=\"100\" Height=\"20\">x</Memo></Band>")));
    MemTable d(QStringLiteral("d"), {{QStringLiteral("N"), 0}});
    for (int i = 1; i <= 4; ++i) d.appendRow({i});
    report.registerDataSource(&d);
    // Rows count from zero, so row 2 holds the value 3. With PrintRecords = 1 the data band starts
    // at the current row and gives 3 and 4; with 0 it starts from the first row, wherever the
    // previous print left the current one.
    d.setRow(2);
    TFRPrintParams pp(&report, QStringLiteral("repTest"), userDir);
    pp.PrintRecords = 1;
    EXPECT_TRUE(print(&pp));
    // The second band asks for three rows in the template, but the setting overrides that: "x"
    // appears once for 1 and, in the next print, not at all for 0.
    EXPECT_EQ(texts, QStringList({QStringLiteral("t"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("x")}));
    pp.PrintRecords = 0;
    EXPECT_TRUE(print(&pp));
    EXPECT_EQ(texts, QStringList({QStringLiteral("t"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4")}));
}

}  // namespace
