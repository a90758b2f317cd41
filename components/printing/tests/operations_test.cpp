// The fill operations of the print forms and the translations.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DAFastReportTisk.h"
#include "DALocalization.h"
#include "PrintTestUtil.h"
#include "ReportModel.h"
#include "ReportTemplate.h"

using namespace report;

namespace {

// Checks the static operations with which print forms fill a loaded template, and the lookup of
// translated texts. The Operations tests load this template into a report model, change it by
// name, tag or common part of a name, and read the objects back; nothing is prepared or printed.
// The template is built to catch wrong matches: names in mixed case, one tag shared by objects of
// several kinds, and a line whose name begins like those of the memos. The Translations tests
// write a small dictionary to a temporary file and query TLocalization directly, where each lookup
// depends on the preceding p_PrepareLocalization.
const char* kTemplate = R"(<Report><Variables><Category Name="Hlavicka"><Variable Name="Rok" Value="''"/></Category></Variables>
<Page Name="Page1">
 <Band Name="ReportTitle1" Kind="ReportTitle" Height="40" Width="700"/>
 <Band Name="Header1" Kind="Header" Top="50" Height="20"/>
 <Band Name="PageHeader1" Kind="PageHeader" Top="0" Height="20"/>
 <Band Name="GroupHeader1" Kind="GroupHeader" Top="60" Height="20" Condition="[Rok]"/>
 <Band Name="MasterData1" Kind="MasterData" Top="70" Height="20">
  <Memo Name="memMonth" Tag="7" Left="10" Top="2" Width="50" Height="20">leden</Memo>
  <Memo Name="MEMYEAR" Tag="7" Left="70" Width="50" Height="20">2024</Memo>
  <Memo Name="memOther" Tag="8" Width="50" Height="20">x</Memo>
  <Shape Name="shpRamecek" Tag="7" Width="50" Height="20"/>
  <Picture Name="imgRazitko" Tag="7" Width="50" Height="20"/>
  <Line Name="memLine" Tag="7" Width="50"/>
 </Band>
</Page></Report>)";

class Operations : public ::testing::Test {
  protected:
    // Loading replaces the whole content of the model, so a test can call SetUp() again to undo
    // its own changes.
    void SetUp() override { loadTemplate(r, QByteArray(kTemplate)); }
    // The result is used without a null check, so n must be a name from kTemplate.
    Object* o(const char* n) { return r.findObject(QString::fromLatin1(n)); }
    Report r;
};

TEST_F(Operations, TextsVisibilityAndVariables) {
    // Names are matched without regard to case: "memmonth" reaches memMonth.
    TFastReportTisk::SetMemoLabel(&r, QStringLiteral("memmonth"), QStringLiteral("únor"));
    EXPECT_EQ(TFastReportTisk::MemoByName(&r, QStringLiteral("memMonth"))->Text, QStringLiteral("únor"));
    // A shape of that name is no memo: nothing changes.
    TFastReportTisk::SetMemoLabel(&r, QStringLiteral("shpRamecek"), QStringLiteral("text"));
    EXPECT_EQ(TFastReportTisk::MemoByName(&r, QStringLiteral("shpRamecek")), nullptr);
    EXPECT_EQ(o("shpRamecek")->type(), ObjectType::Shape);
    EXPECT_DOUBLE_EQ(TFastReportTisk::MemoWidth(&r, QStringLiteral("MEMYEAR")), 50);
    // A missing memo gives width 0, which a caller can't tell from a memo that really is 0 wide.
    EXPECT_DOUBLE_EQ(TFastReportTisk::MemoWidth(&r, QStringLiteral("neni")), 0);
    EXPECT_NE(TFastReportTisk::GroupHeaderByName(&r, QStringLiteral("GroupHeader1")), nullptr);
    EXPECT_EQ(TFastReportTisk::GroupHeaderByName(&r, QStringLiteral("Header1")), nullptr);

    // This operation clears Visible alone, whereas ComponentVisibility clears Printable as well
    // for a view such as a memo. For a band it too leaves Printable set.
    TFastReportTisk::SetMemoVisibility(&r, QStringLiteral("memOther"), false);
    EXPECT_FALSE(o("memOther")->Visible);
    EXPECT_TRUE(o("memOther")->Printable);

    TFastReportTisk::ComponentVisibility(&r, QStringLiteral("memMonth"), false);
    EXPECT_FALSE(o("memMonth")->Visible);
    EXPECT_FALSE(o("memMonth")->Printable);
    TFastReportTisk::ComponentVisibility(&r, QStringLiteral("MasterData1"), false);
    EXPECT_FALSE(o("MasterData1")->Visible);
    EXPECT_TRUE(o("MasterData1")->Printable) << "a band only becomes invisible";
    TFastReportTisk::ComponentVisibility(&r, QStringLiteral("PageHeader1"), false);
    EXPECT_TRUE(o("PageHeader1")->Visible) << "page headers are not among the kinds";
    TFastReportTisk::ComponentVisibility(&r, QStringLiteral("memLine"), false);
    EXPECT_TRUE(o("memLine")->Visible) << "lines are not among the kinds";

    // By tag: memo, shape and picture views of that tag.
    TFastReportTisk::ComponentVisibility(&r, 7, false);
    // memMonth has the tag 7 as well but was hidden by name above, so it would prove nothing here.
    // Each of the three must have lost both flags; the line shares the tag and stays visible
    // because of its kind.
    for (const char* n : {"MEMYEAR", "shpRamecek", "imgRazitko"}) EXPECT_FALSE(o(n)->Visible || o(n)->Printable) << n;
    EXPECT_TRUE(o("memLine")->Visible);
    EXPECT_TRUE(o("memOther")->Printable);

    // Starts again from a fresh template, since most of the objects checked next are already
    // hidden.
    SetUp();
    // Selects by a part of the name, again regardless of case, so MEMYEAR is included. The name
    // memLine fits too, but a line is not among the kinds affected.
    TFastReportTisk::ComponentsVisibility(&r, QStringLiteral("mem"), false);
    EXPECT_FALSE(o("memMonth")->Visible);
    EXPECT_FALSE(o("MEMYEAR")->Visible);
    EXPECT_FALSE(o("memOther")->Visible);
    EXPECT_TRUE(o("memLine")->Visible);
    EXPECT_TRUE(o("shpRamecek")->Visible);

    // The value is stored as an expression: the text gets quotes around it, and a quote inside is
    // doubled so that it doesn't end the string early. A name the template doesn't declare is
    // ignored.
    TFastReportTisk::SetParameterFrx(&r, QStringLiteral("rok"), QStringLiteral("2024"));
    EXPECT_EQ(r.variableValue(QStringLiteral("Rok")), QStringLiteral("'2024'"));
    TFastReportTisk::SetParameterFrx(&r, QStringLiteral("Rok"), QStringLiteral("O'Neil"));
    EXPECT_EQ(r.variableValue(QStringLiteral("Rok")), QStringLiteral("'O''Neil'")) << "a quote inside stays a quote";
    TFastReportTisk::SetParameterFrx(&r, QStringLiteral("Neni"), QStringLiteral("x"));
    EXPECT_FALSE(r.hasVariable(QStringLiteral("Neni")));
}

TEST_F(Operations, PositionsAndSizes) {
    // The argument is multiplied by 37.7953: 2.5 gives 94.48825 and 1.0 gives 37.7953. The
    // tolerance of 1e-9 ties the code to exactly this rounded factor; a change in its fifth
    // decimal place would fail.
    TFastReportTisk::ComponentChangeWidth(&r, QStringLiteral("memMonth"), 2.5L);
    EXPECT_NEAR(o("memMonth")->Width, 94.48825, 1e-9);
    TFastReportTisk::ComponentChangeLeft(&r, QStringLiteral("imgRazitko"), 1.0L);
    EXPECT_NEAR(o("imgRazitko")->Left, 37.7953, 1e-9);
    TFastReportTisk::ComponentChangeWidth(&r, QStringLiteral("MasterData1"), 2.5L);
    EXPECT_DOUBLE_EQ(o("MasterData1")->Width, 0) << "only views";
    // The arguments are differences, height first and then width: 40 + 10 = 50 and 700 - 100 =
    // 600. The header band below gets the same call and keeps its height, so the operation depends
    // on the kind of band.
    TFastReportTisk::ComponentChangeSize(&r, QStringLiteral("ReportTitle1"), 10, -100);
    EXPECT_DOUBLE_EQ(o("ReportTitle1")->Height, 50);
    EXPECT_DOUBLE_EQ(o("ReportTitle1")->Width, 600);
    TFastReportTisk::ComponentChangeSize(&r, QStringLiteral("Header1"), 10, 10);
    EXPECT_DOUBLE_EQ(o("Header1")->Height, 20);
    // Moves by a difference, horizontal first: from 10 and 2 to 15 and 5, in the same units as the
    // template and without the factor used above.
    TFastReportTisk::ComponentMoveBy(&r, 7, 5.0, 3.0);
    EXPECT_DOUBLE_EQ(o("memMonth")->Left, 15);
    EXPECT_DOUBLE_EQ(o("memMonth")->Top, 5);
    EXPECT_DOUBLE_EQ(o("shpRamecek")->Left, 0) << "only memos move by tag";
    // By name a header band can be moved, 50 + 2 = 52, whereas the master data band stays at 70.
    TFastReportTisk::ComponentMoveBy(&r, QStringLiteral("Header1"), 1.0, 2.0);
    EXPECT_DOUBLE_EQ(o("Header1")->Top, 52);
    TFastReportTisk::ComponentMoveBy(&r, QStringLiteral("MasterData1"), 1.0, 2.0);
    EXPECT_DOUBLE_EQ(o("MasterData1")->Top, 70);
    // The flag is set for the master data band, found here by a lower-case name, and left alone
    // for the header.
    TFastReportTisk::ComponentStartNewPage(&r, QStringLiteral("masterdata1"), true);
    EXPECT_TRUE(static_cast<Band*>(o("MasterData1"))->StartNewPage);
    TFastReportTisk::ComponentStartNewPage(&r, QStringLiteral("Header1"), true);
    EXPECT_FALSE(static_cast<Band*>(o("Header1"))->StartNewPage);
}

// Forms may call any of these operations without a report. Those with a result give null or 0; for
// the others, getting to the end without a crash is the whole test.
TEST(OperationsWithoutReport, DoNothing) {
    EXPECT_EQ(TFastReportTisk::MemoByName(nullptr, QStringLiteral("a")), nullptr);
    EXPECT_EQ(TFastReportTisk::MemoWidth(nullptr, QStringLiteral("a")), 0);
    EXPECT_EQ(TFastReportTisk::GroupHeaderByName(nullptr, QStringLiteral("a")), nullptr);
    TFastReportTisk::SetMemoLabel(nullptr, QStringLiteral("a"), QStringLiteral("b"));
    TFastReportTisk::SetMemoVisibility(nullptr, QStringLiteral("a"), false);
    TFastReportTisk::SetParameterFrx(nullptr, QStringLiteral("a"), QStringLiteral("b"));
    TFastReportTisk::ComponentVisibility(nullptr, QStringLiteral("a"), false);
    TFastReportTisk::ComponentVisibility(nullptr, 1, false);
    TFastReportTisk::ComponentsVisibility(nullptr, QStringLiteral("a"), false);
    TFastReportTisk::ComponentStartNewPage(nullptr, QStringLiteral("a"), false);
    TFastReportTisk::ComponentChangeWidth(nullptr, QStringLiteral("a"), 1);
    TFastReportTisk::ComponentChangeLeft(nullptr, QStringLiteral("a"), 1);
    TFastReportTisk::ComponentChangeSize(nullptr, QStringLiteral("a"), 1, 1);
    TFastReportTisk::ComponentMoveBy(nullptr, 1, 1, 1);
    TFastReportTisk::ComponentMoveBy(nullptr, QStringLiteral("a"), 1, 1);
    SUCCEED();
}

// --- Translations -------------------------------------------------------------------

const char* kTranslations = R"xml(<Localization>
 <Sekce Name="repOdpProd">
  <Polozka Text="Rok"><ENG Text="Year (report)"/></Polozka>
  <Polozka Text="Strana"><GER Text="Seite"/></Polozka>
  <Polozka Text="Strana"><ENG Text="Page"/></Polozka>
 </Sekce>
 <Sekce Name="Default">
  <Polozka Text="Rok"><ENG Text="Year"/><GER Text="Jahr"/></Polozka>
  <Polozka Text="Obec"><ENG Text="Municipality"/></Polozka>
 </Sekce>
</Localization>)xml";

// Writes the dictionary anew for each test; the tests create their own TLocalization on it, so no
// cached texts pass between them.
class Translations : public ::testing::Test {
  protected:
    void SetUp() override {
        file = dir.filePath(QStringLiteral("preklady.xml"));
        printtest::writeFile(file, kTranslations);
    }
    QTemporaryDir dir;
    QString file;
};

TEST_F(Translations, SectionsInOrderOfTheType) {
    TLocalization l(file);
    ASSERT_TRUE(l.Loaded());
    // The standard order asks the report's section first and then "Default": "Rok" is in both and
    // gives the report's text, "Obec" only in the second. Spaces around the text are ignored, and
    // an unknown text comes back unchanged.
    EXPECT_TRUE(l.p_PrepareLocalization(QStringLiteral("repOdpProd"), laENG, lpStandard));
    EXPECT_EQ(l.p_Localization(QStringLiteral("  Rok ")), QStringLiteral("Year (report)"));
    EXPECT_EQ(l.p_Localization(QStringLiteral("Obec")), QStringLiteral("Municipality"));
    EXPECT_EQ(l.p_Localization(QStringLiteral("Strana")), QStringLiteral("Page")) << "the entry without ENG is skipped";
    EXPECT_EQ(l.p_Localization(QStringLiteral("Nic")), QStringLiteral("Nic"));
    // Preparing again on the same object must also discard earlier answers: "Rok" was already
    // looked up and now has to come from "Default".
    EXPECT_TRUE(l.p_PrepareLocalization(QStringLiteral("repOdpProd"), laENG, ltFirstDefault));
    EXPECT_EQ(l.p_Localization(QStringLiteral("Rok")), QStringLiteral("Year"));
    EXPECT_TRUE(l.p_PrepareLocalization(QStringLiteral("repOdpProd"), laENG, ltOnlyName));
    EXPECT_EQ(l.p_Localization(QStringLiteral("Obec")), QStringLiteral("Obec"));
    EXPECT_TRUE(l.p_PrepareLocalization(QStringLiteral("jinaSestava"), laGER, ltOnlyDefault));
    EXPECT_EQ(l.p_Localization(QStringLiteral("Rok")), QStringLiteral("Jahr"));
    EXPECT_FALSE(l.p_PrepareLocalization(QStringLiteral("jinaSestava"), laENG, ltOnlyName)) << "no such section";
    // Each pair has one reason to stay off, the type ltNone or the Czech language. A lookup then
    // returns the source text, still without its outer spaces.
    for (TLocalizationType t : {ltNone, lpStandard}) {
        const TLocalizationLanguage lang = t == ltNone ? laENG : laCZ;
        EXPECT_FALSE(l.p_PrepareLocalization(QStringLiteral("repOdpProd"), lang, t));
        EXPECT_EQ(l.p_Localization(QStringLiteral(" Rok ")), QStringLiteral("Rok"));
    }
}

TEST_F(Translations, CacheAndFileRules) {
    TLocalization l(file);
    l.p_PrepareLocalization(QStringLiteral("repOdpProd"), laENG, lpStandard);
    // Three requests, one of them in lower case, cost a single search of the document: the cache
    // ignores case as well.
    l.p_Localization(QStringLiteral("Obec"));
    l.p_Localization(QStringLiteral("obec"));
    l.p_Localization(QStringLiteral("Obec"));
    EXPECT_EQ(l.DocumentLookups(), 1);
    // The extension ".xml" is added to a name without one.
    TLocalization noExt(dir.filePath(QStringLiteral("preklady")));
    EXPECT_TRUE(noExt.Loaded());
    EXPECT_EQ(noExt.BaseName(), QStringLiteral("preklady"));
    // A folder alone names the default file.
    TLocalization folder(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(folder.FullPath(), dir.path() + QStringLiteral("/FastReportTranslation.xml"));
    EXPECT_FALSE(folder.Loaded());
    // A missing file: translation off, no message.
    printtest::Boxes boxes;
    TLocalization missing(dir.filePath(QStringLiteral("neni.xml")));
    EXPECT_FALSE(missing.p_PrepareLocalization(QStringLiteral("repOdpProd"), laENG, lpStandard));
    EXPECT_TRUE(boxes.shown.isEmpty());
    // Braces are needed: with parentheses this line would declare a function instead of an object.
    TLocalization none{QString()};
    EXPECT_FALSE(none.Loaded());
}

}  // namespace
