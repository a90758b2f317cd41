// The check of permitted wastes at authorised persons: the result statement over the
// waste records, the decision of a record against the register, the caches, the
// filters, the bulk mode and the opening from the facility window.
#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolBar>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <gtest/gtest.h>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "../../../framework/tests/fixtures/XlsxSheet.h"
#include "ADBGrid20.h"
#include "DAFormatSettings.h"
#include "DAinet.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportPreview.h"
#include "TestDatabase.h"
#include "fKontrolaPovOdpUOpravnenychNalvo8.h"
#include "uGlobalEventHandler.h"

namespace {

// Like a user who gives one fixed answer to questions. A box that offers only OK gets IDOK
// whatever the answer is, since no other button exists there; the mask strips icon and
// default-button flags before the comparison.
struct Boxes {
    QStringList texts;
    int answer;
    explicit Boxes(int pAnswer = RIdiro::IDYES) : answer(pAnswer) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            texts << t;
            return (f & RIdiro::MB_TYPEMASK) == RIdiro::MB_OK ? RIdiro::IDOK : answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// The product database with the waste records and the register with the permits, filled so that
// each state of the check occurs. The windows work on both, so this object has to be declared
// before them and outlive them.
struct Databases {
    db::testing::TestDatabase main{fixtures::productDbScript()};
    db::testing::TestDatabase reg{fixtures::dunselDbScript()};
    Databases() {
        // Subject 1 carries most cases. Records 3 and 4 differ only in quantity, so they add up to
        // 1.5 + 0.5 = 2. Record 5 lies one day before the period and record 6 has a code that is
        // not a takeover. Subjects 2, 5 and 6 occur as partners only.
        main.exec(
            // 1: a mobile collection facility (the operator of CZA00001 in the register).
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ, NUTS3) VALUES (1, 1, 1234, '0', 'F', 'Drtírna', 'CZA00001', 'CZ010');"
            // 2: a partner that is itself a mobile collection facility.
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ, NUTS3) VALUES (2, 2, 5555, '0', 'F', 'Sběrna', 'CZA00004', 'CZ010');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1) VALUES (3, 3, NULL, '0', 'O', 'Občan');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1) VALUES (4, 4, 4444, '0', 'F', 'Firma bez IČZ');"
            // 5: no IČZ, its establishment code has the IČZ form of the register's landfill.
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1) VALUES (5, 5, 777, 'czb00002', 'F', 'Skládka');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, NUTS3) VALUES (6, 6, 6666, '0', 'F', 'Dodavatel', 'CZ010');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('170101', 'Beton', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150101', 'Papír', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200301', 'Směsný', 'O');"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (1, 1, 2, '170101', 'O', '2024-05-01', 'B00', 2);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (2, 1, 2, '150101', 'O', '2024-05-02', 'B00', 1);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (3, 1, 6, '170101', 'O', '2024-05-01', 'BN6', 1.5);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (4, 1, 6, '170101', 'O', '2024-05-01', 'BN6', 0.5);"
            // Outside the period, not a takeover code.
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (5, 1, 2, '170101', 'O', '2023-12-31', 'B00', 1);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (6, 1, 2, '170101', 'O', '2024-06-01', 'AN3', 1);"
            // Takeovers by subjects without IČZ/IČOB.
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (7, 3, 2, '170101', 'O', '2024-05-01', 'B00', 1);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (8, 4, 2, '170101', 'O', '2024-05-01', 'B00', 1);"
            // A handover to the landfill.
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_MINUS) VALUES (9, 4, 5, '200301', 'O', '2020-05-01', 'AN3', 3);");
        // A permit is reached in steps: facility, its operator, the wastes of that operator.
        // CZA00001 may take 170101 from 2019 with no end date, while CZB00002 may take 200301 from
        // June 2019 to the end of 2020. Operators carry the IČO as eight-character text, the
        // product database as a number.
        reg.exec(
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (1, 'CZA00001', 'Mobilní drtič', 1, '9');"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (2, 'CZB00002', 'Skládka', 0, NULL);"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (4, 'CZA00004', 'Mobilní sběrna', 1, '5');"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (10, 1, '00001234', 'CZ010');"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (20, 2, '00000777', NULL);"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (40, 4, '00005555', 'CZ010');"
            "INSERT INTO ZRZPOVOLODP VALUES (100, 10, '170101', 'O', '2019-01-01', NULL);"
            "INSERT INTO ZRZPOVOLODP VALUES (200, 20, '200301', 'O', '2019-06-01', '2020-12-31');");
    }
};

// The visible rows of the result grid as it shows them: waste code, partner's IČO and
// the state text.
QStringList radky(TfrmKontrolaPovOdpUOpravnenychBase& f) {
    QStringList out;
    // The record count follows the filter of the window, so rows filtered out do not appear. A row
    // reads for example "170101 00005555 Nepovoleno".
    for (int r = 0; r < f.setGrid->recordCount(); ++r)
        out << f.grdGrid->CellText(r, f.grdKodOdp) + " " + f.grdGrid->CellText(r, f.grdPartIco) + " " +
                   f.grdGrid->CellText(r, f.grdPovoleno);
    return out;
}

// The colour the grid paints a data cell of a row with (away from its text).
QColor barvaRadku(TADBGrid20& g, int pRow, int pCol) {
    QImage img(400, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is read. White is filled in first,
        // so a cell painted without a background would come back white.
        QPainter p(&img);
        g.DrawDataCell(p, QRect(0, 0, 400, 20), pRow, pCol);
    }
    return img.pixelColor(390, 10);
}

// Both ends belong to the calendar year 2024, so the record of 2023-12-31 falls just outside.
const QDate cOd(2024, 1, 1), cDo(2024, 12, 31);

// The files the exports hand to the desktop (pOtevrit: whether the desktop opens them).
struct Soubory {
    QStringList files;
    explicit Soubory(bool pOtevrit = true) {
        // The path is noted before the answer is given, so an export that the desktop refuses is
        // listed too.
        DAinet::DA_ShellOpenHook = [this, pOtevrit](const QUrl& u) {
            files << u.toLocalFile();
            return pOtevrit;
        };
    }
    ~Soubory() { DAinet::DA_ShellOpenHook = nullptr; }
};

// The texts of every previewed report, page after page; none is shown.
struct Nahledy {
    // One entry per preview, with the texts of its pages joined in order. The object must exist
    // before the print action is triggered, as the hook then runs instead of the window.
    QList<QStringList> texts;
    Nahledy() {
        report::PreviewWindow::OnExec = [this](report::PreviewWindow& w) {
            QStringList t;
            for (int p = 0; p < w.pageCount(); ++p) t << w.prepared().pageTexts(p);
            texts << t;
        };
    }
    ~Nahledy() { report::PreviewWindow::OnExec = nullptr; }
};

// The texts of a list that are among pAmong, in their order.
QStringList jen(const QStringList& pTexts, const QStringList& pAmong) {
    // Compares whole texts and keeps repetitions; the order comes from pTexts, that of pAmong has
    // no effect. This checks a sequence in a report without listing its headings and labels.
    QStringList out;
    for (const QString& t : pTexts)
        if (pAmong.contains(t)) out << t;
    return out;
}

// Built from the two dates above and therefore must stay below them: objects at namespace level in
// one file are initialised in the order of their definition.
const QString cObdobi = QStringLiteral("od %1 do %2").arg(DAFormatSettings::DateToStr(cOd), DAFormatSettings::DateToStr(cDo));

}  // namespace

// Follows one subject through the filters. Three rows result: 170101 from the mobile facility
// 5555, 170101 from supplier 6666 and 150101 from 5555. Only the second is plainly permitted.
TEST(KontrolaPovOdp, TakeoverOfOneSubject) {
    Databases d;
    Boxes b;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, false);
    // Records 3 and 4 make one row; 5 and 6 are not relevant.
    EXPECT_EQ(f->PocetVysledku(), 3);
    // Sets the default filter, which shows the problems. A movement between two mobile facilities
    // counts among them, even though 170101 itself is permitted for CZA00001.
    f->PripravFiltry();
    EXPECT_EQ(f->cmbTypy->currentText(), "jen problémové");
    EXPECT_EQ(radky(*f), (QStringList{"170101 00005555 Mezi mobil. zař.", "150101 00005555 Nepovoleno"}));
    // The filter index picks the rows by state: 0 shows all, 1 the permitted ones, 6 those between
    // mobile facilities.
    f->NastavFiltr(0);
    EXPECT_EQ(radky(*f), (QStringList{"170101 00005555 Mezi mobil. zař.", "170101 00006666 Povoleno",
                                      "150101 00005555 Nepovoleno"}));
    f->NastavFiltr(1);
    EXPECT_EQ(radky(*f), QStringList{"170101 00006666 Povoleno"});
    f->NastavFiltr(6);
    EXPECT_EQ(radky(*f), QStringList{"170101 00005555 Mezi mobil. zař."});
    // The two takeovers of 170101 on one day in one region ask the register once.
    EXPECT_EQ(f->PocetDotazuRegistru(), 2);
    // The summed quantity in the Czech format and the colour of a row (not the current one).
    f->NastavFiltr(1);
    // The sum of records 3 and 4, shown with a decimal comma and six places.
    EXPECT_EQ(f->grdGrid->CellText(0, f->grdMnoz), "2,000000");
    f->NastavFiltr(0);
    // With all rows shown, index 1 is the permitted row, painted light green, and index 2 the one
    // not permitted, painted light red.
    EXPECT_EQ(barvaRadku(*f->grdGrid, 1, f->grdMnoz), QColor(0xB8, 0xF1, 0xD0));
    EXPECT_EQ(barvaRadku(*f->grdGrid, 2, f->grdMnoz), QColor(0xFF, 0xCA, 0xCA));
    f->NastavFiltr(1);
    // Evaluating the rows again uses the row cache.
    const int vyhodnoceni = f->PocetVyhodnoceni();
    // Fills the rows a second time. The counter of evaluations must stay where it was, so the
    // comparison is with its earlier value and not with a fixed number.
    f->NaplnRadkySubjektu();
    EXPECT_EQ(f->PocetVyhodnoceni(), vyhodnoceni);
    f->NastavPopisy();
    EXPECT_EQ(f->windowTitle(), "Převzetí odpadů (B00 aj.) - kontrola povolených odpadů u oprávněných osob (IČZ, IČOB)");
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

// Three subjects for whom the register cannot be asked under an IČZ of their own or of the
// partner. The result depends on the kind of subject and on the direction of the movement.
TEST(KontrolaPovOdp, SubjectsWithoutIdentifier) {
    Databases d;
    Boxes b;
    // A person without IČZ/IČOB: not permitted; a firm without them: not found out.
    auto o = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 3, cOd, cDo, false);
    // Shows all rows, so that the state is visible whichever filter it would belong to.
    o->NastavFiltr(0);
    EXPECT_EQ(radky(*o), QStringList{"170101 00005555 Nepovoleno"});
    auto fi = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 4, cOd, cDo, false);
    fi->NastavFiltr(0);
    EXPECT_EQ(radky(*fi), QStringList{"170101 00005555 Nezjištěno"});
    // A handover to a partner without IČZ is checked under its establishment code.
    auto h = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPredani, &d.main.db(), &d.reg.db(), 4, QDate(2020, 1, 1),
                                                         QDate(2020, 12, 31), false);
    // The period is 2020 here because the handover took place on 2020-05-01, inside the permit
    // that ends on 2020-12-31.
    h->NastavFiltr(0);
    // The partner's establishment code is stored as czb00002 and still finds facility CZB00002, so
    // letter case makes no difference.
    EXPECT_EQ(radky(*h), QStringList{"200301 00000777 Povoleno"});
    EXPECT_EQ(h->PocetDotazuRegistru(), 1);
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

// Subject number 0 asks for the check of all subjects. It first warns about the time it takes,
// then keeps only the subjects with at least one problematic row.
TEST(KontrolaPovOdp, BulkListsOnlySubjectsWithProblems) {
    Databases d;
    // A subject with a single takeover of 170101 by a permitted facility from an ordinary
    // supplier. It has records but no problem, so it must be missing from the list.
    d.main.exec(
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ, NUTS3) VALUES (7, 7, 1234, '1', 'F', 'Bez problému', 'CZA00001', 'CZ010');"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (10, 7, 6, '170101', 'O', '2024-03-01', 'B00', 1);");
    Boxes b(RIdiro::IDYES);
    QStringList subjekty;
    QStringList prvni;
    // Called when the window is filled but not yet shown, the point where its lists can be read.
    // The lambda refers to local variables, so the hook is cleared right after the call.
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = [&](TfrmKontrolaPovOdpUOpravnenychNalvo8& f) {
        for (int r = 0; r < f.setSub->recordCount(); ++r) subjekty << f.setSub->displayTextAt(r, f.subEvidNazev);
        prvni = radky(f);
    };
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OpenForm(konPrevzeti, &d.main.db(), &d.reg.db(), 0, cOd, cDo, false);
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = nullptr;
    EXPECT_EQ(b.texts, QStringList{"Tato operace je časově náročná a může trvat delší dobu.\r\nPřejete si pokračovat?"});
    // In the order of their IČO (none first); "Bez problému" has only a permitted row.
    EXPECT_EQ(subjekty, (QStringList{"Občan", "Drtírna", "Firma bez IČZ"}));
    // The window opens on the first subject, Občan, and shows the rows belonging to it.
    EXPECT_EQ(prvni, QStringList{"170101 00005555 Nepovoleno"});

    // Answered No: nothing is checked.
    Boxes no(RIdiro::IDNO);
    // The second message recorder has replaced the first one's hook, so the question is now
    // answered No and counted separately.
    bool shown = false;
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = [&](TfrmKontrolaPovOdpUOpravnenychNalvo8&) { shown = true; };
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OpenForm(konPrevzeti, &d.main.db(), &d.reg.db(), 0, cOd, cDo, false);
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = nullptr;
    // Refusing the question ends the run before the window stage, after exactly one message.
    EXPECT_FALSE(shown);
    EXPECT_EQ(no.texts.size(), 1);
}

// The facility window knows the check only through a handler, which lets it open the check without
// depending on its class. Three calls follow: nothing to check, rows to show, and a register
// lacking the needed tables.
TEST(KontrolaPovOdp, FacilityWindowOpensTheCheck) {
    Databases d;
    Boxes b;
    bool shown = false;
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = [&](TfrmKontrolaPovOdpUOpravnenychNalvo8&) { shown = true; };
    // The test installs no handler itself, so this proves that one is already registered, and
    // stops before an empty one could be called.
    ASSERT_TRUE(TfrmDUNSELIcz::KontrolaHandler);
    // Subject 6 hands nothing over in 2024.
    TfrmDUNSELIcz::KontrolaHandler(konPredani, &d.main.db(), &d.reg.db(), 6, cOd, cDo, true);
    // No record has subject 6 as its owner, it is only a supplier; the user gets a message instead
    // of an empty window.
    EXPECT_FALSE(shown);
    EXPECT_EQ(b.texts, QStringList{"V evidenci vybraného subjektu není v zadaném období evidováno žádné relevantní "
                                   "předání odpadu.\r\nNení co kontrolovat."});
    // Emptied so that the later expectations count only messages of the calls that follow.
    b.texts.clear();
    TfrmDUNSELIcz::KontrolaHandler(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, true);
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = nullptr;
    EXPECT_TRUE(shown);
    EXPECT_TRUE(b.texts.isEmpty());

    // A register without the facility tables: its message and no window.
    db::testing::TestDatabase old{fixtures::dunselDbScript(false)};
    TfrmDUNSELIcz::KontrolaHandler(konPrevzeti, &d.main.db(), &old.db(), 1, cOd, cDo, true);
    EXPECT_EQ(b.texts.size(), 1);
}

// The window has two sets of toolbar buttons: plain ones for a single subject, and ones with menus
// for the bulk mode, where either the current subject or the whole list can be printed or
// exported.
TEST(KontrolaPovOdp, ButtonsOfOneSubjectAndOfTheBulkMode) {
    Databases d;
    Boxes b;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, false);
    f->NastavPopisy();
    // The window is never shown, so isVisible would be false for all its buttons. isHidden reports
    // just what the window has switched off itself.
    EXPECT_FALSE(f->tbTisk->isHidden());
    EXPECT_FALSE(f->tbExcel->isHidden());
    EXPECT_FALSE(f->tbOO->isHidden());
    EXPECT_TRUE(f->tbTiskHrom->isHidden());
    EXPECT_TRUE(f->tbExcelHrom->isHidden());
    EXPECT_TRUE(f->tbOOHrom->isHidden());
    EXPECT_EQ(f->aTisk->text(), "Tisk");
    EXPECT_EQ(f->aExportExcel->text(), "Export do programu MS Excel");
    EXPECT_EQ(f->aExportExcel->toolTip(), "Export do programu MS Excel");
    EXPECT_EQ(f->aExportCalc->text(), "Export do formátu OpenDocument");
    // An action keeps its visibility apart from any window, so here isVisible can be asked
    // directly.
    EXPECT_FALSE(f->aTiskZobrazenych->isVisible());
    EXPECT_FALSE(f->aTiskVse->isVisible());
    // The button takes text, tool tip and state from its action, so changing the action is enough
    // to change the button.
    EXPECT_EQ(f->tbTisk->defaultAction(), f->aTisk);
    EXPECT_EQ(f->tbOO->defaultAction(), f->aExportCalc);

    // Subject 0 again means all subjects, which swaps the two sets of buttons.
    auto h = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 0, cOd, cDo, false);
    h->NastavPopisy();
    EXPECT_TRUE(h->tbTisk->isHidden());
    EXPECT_TRUE(h->tbExcel->isHidden());
    EXPECT_TRUE(h->tbOO->isHidden());
    EXPECT_FALSE(h->tbTiskHrom->isHidden());
    EXPECT_FALSE(h->tbExcelHrom->isHidden());
    EXPECT_FALSE(h->tbOOHrom->isHidden());
    // The same action as in the other mode with a longer text, because "print" alone would not say
    // which of the subjects is meant.
    EXPECT_EQ(h->aTisk->text(), "Tisk aktuálního subjektu");
    EXPECT_EQ(h->aTiskVse->toolTip(), "Tisk zobrazených subjektů včetně kódů odpadů");
    EXPECT_EQ(h->aExportOOSub->text(), "Export zobrazených subjektů do formátu OpenDocument");
    EXPECT_TRUE(h->aTiskZobrazenych->isVisible());
    // Compares the complete lists, so the order of the items in the menus matters as well.
    EXPECT_EQ(h->tbTiskHrom->menu()->actions(), (QList<QAction*>{h->aTisk, h->aTiskZobrazenych, h->aTiskVse}));
    EXPECT_EQ(h->tbExcelHrom->menu()->actions(), (QList<QAction*>{h->aExportExcel, h->aExportExcelSub}));
    EXPECT_EQ(h->tbOOHrom->menu()->actions(), (QList<QAction*>{h->aExportCalc, h->aExportOOSub}));
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

// The sheet has seven lines about the subject, then the titles in row 8 and the data from row 9.
// Both formats hold the same cells and differ in bold type and in how a date is stored.
TEST(KontrolaPovOdp, ExportsOfTheCurrentSubject) {
    Databases d;
    Boxes b;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, false);
    // Sets the filter to the problematic rows. Exports take what the grid shows, so two of the
    // three rows are written.
    f->PripravFiltry();
    // Has to exist before the actions are triggered; the order of the triggers makes index 0 the
    // Excel file and index 1 the OpenDocument one.
    Soubory s;
    f->aExportExcel->trigger();
    f->aExportCalc->trigger();
    ASSERT_EQ(s.files.size(), 2) << b.texts.join("|").toStdString();
    const QStringList popisky{"IČO", "IČZ/IČOB", "Provoz", "Název", "Ulice", "Obec", "Období"};
    // Street and town are empty because the subject was stored without them; their labels are
    // written all the same.
    const QStringList hodnoty{"00001234", "CZA00001", "0", "Drtírna", "", "", cObdobi};
    for (int k = 0; k < 2; ++k) {
        const fixtures::Sheet x(s.files[k]);
        EXPECT_EQ(x.openDocument, k == 1);
        EXPECT_FALSE(x.hasFormula);
        for (int i = 0; i < 7; ++i) {
            const QString r = QString::number(i + 1);
            EXPECT_EQ(x.text("A" + r), popisky[i]) << k;
            EXPECT_EQ(x.text("B" + r), hodnoty[i]) << k << " " << i;
            // Excel: every label bold; OpenDocument: only the period's.
            EXPECT_EQ(x.cells.value("A" + r).bold, k == 0 || i == 6) << k << " " << i;
        }
        // The grid's titles below them, then its shown rows (the problematic ones).
        EXPECT_EQ(x.text("A8"), "Datum");
        EXPECT_EQ(x.text("B8"), "Kód odpadu");
        EXPECT_EQ(x.text("I8"), "Povoleno?");
        EXPECT_TRUE(x.cells.value("I8").bold);
        EXPECT_EQ(x.text("B9"), "170101");
        EXPECT_EQ(x.text("F9"), "00005555");
        // Stored as text, since a number would lose the leading zeros of 00005555.
        EXPECT_TRUE(x.cells.value("F9").isString);
        EXPECT_EQ(x.text("I9"), "Mezi mobil. zař.");
        EXPECT_EQ(x.text("B10"), "150101");
        EXPECT_EQ(x.text("I10"), "Nepovoleno");
        EXPECT_FALSE(x.cells.contains("B11")) << "the permitted row is not shown";
        // The date and the quantity as such.
        EXPECT_EQ(x.cells.value("A9").format, "d.m.yyyy");
        // Excel holds a date as the number of days since 1899-12-30, which gives 45413 for
        // 2024-05-01. OpenDocument keeps the ISO form.
        EXPECT_EQ(x.text("A9"), k == 0 ? QString::number(QDate(1899, 12, 30).daysTo(QDate(2024, 5, 1)))
                                       : QStringLiteral("2024-05-01"));
        // The raw value of the sum, a number to calculate with, although the grid shows it as
        // 2,000000.
        EXPECT_EQ(x.text("E9"), "2");
        EXPECT_FALSE(x.cells.value("E9").isString);
    }
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();

    // The window's export flag writes texts into the Excel workbook.
    auto t = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, true);
    t->PripravFiltry();
    t->aExportExcel->trigger();
    // The file recorder is still active, so this export becomes the third entry.
    ASSERT_EQ(s.files.size(), 3);
    const fixtures::Sheet x(s.files[2]);
    EXPECT_EQ(x.text("E9"), "2,000000");
    // "@" is the Excel format for text: quantity and date are then written as the grid shows them
    // and no longer as values.
    EXPECT_EQ(x.cells.value("E9").format, "@");
    EXPECT_EQ(x.text("A9"), "01.05.2024");
}

// Two different failures. In the first the file is made but no program opens it; in the second
// there are no rows, so no file is made at all.
TEST(KontrolaPovOdp, ExportFailures) {
    Databases d;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, false);
    f->PripravFiltry();
    {
        // A desktop without a program for the workbook.
        Boxes b;
        // Answers false for the desktop. The file has been handed over nevertheless, which is why
        // one path is recorded next to the message.
        Soubory s(false);
        f->aExportExcel->trigger();
        EXPECT_EQ(s.files.size(), 1);
        EXPECT_EQ(b.texts, QStringList{"Nelze exportovat data do programu MS Excel!\r\nProgram MS Excel pravdepodobne "
                                       "není nainstalován."});
    }
    // "jen povolené mimo kraj": nothing shown, nothing to export.
    f->NastavFiltr(2);
    // Filter 2 keeps no row, as the only permitted takeover stays within region CZ010. The
    // recorders of the inner block have cleared their hooks on leaving it, so new ones are needed.
    Boxes b;
    Soubory s;
    f->aExportExcel->trigger();
    f->aExportCalc->trigger();
    EXPECT_TRUE(s.files.isEmpty());
    // Each format reports the missing data in its own words, in the order of the two triggers.
    EXPECT_EQ(b.texts, (QStringList{"Při exportu došlo k chybě!\r\n\r\nNejsou zadána žádná data pro přenos do programu "
                                    "MS Excel.",
                                    "Chyba při exportu dat do formátu OpenDocument!\r\nNejsou zadána žádná data pro "
                                    "přenos."}));
}

// Exports the list of subjects instead of the waste rows, which makes sense only in the bulk mode,
// hence subject 0.
TEST(KontrolaPovOdp, ExportsOfTheSubjectList) {
    Databases d;
    Boxes b;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 0, cOd, cDo, false);
    f->PripravFiltry();
    Soubory s;
    f->aExportExcelSub->trigger();
    f->aExportOOSub->trigger();
    ASSERT_EQ(s.files.size(), 2) << b.texts.join("|").toStdString();
    // Excel: as the grid export, titles in row 2; OpenDocument: in row 1.
    for (int k = 0; k < 2; ++k) {
        const fixtures::Sheet x(s.files[k]);
        EXPECT_EQ(x.openDocument, k == 1);
        const int t = k == 0 ? 2 : 1;
        // Addresses a cell relative to the title row: c("C", 1) is C3 in the Excel file, where the
        // titles are in row 2, and C2 in the OpenDocument file.
        const auto c = [&](const char* pCol, int pRow) { return x.text(QLatin1String(pCol) + QString::number(t + pRow)); };
        EXPECT_EQ((QStringList{c("A", 0), c("B", 0), c("C", 0), c("D", 0), c("E", 0), c("F", 0)}),
                  (QStringList{"IČO", "Identifikátor", "Název", "Ulice", "Obec", "PSČ"}));
        EXPECT_FALSE(x.cells.contains("G" + QString::number(t))) << "the hidden columns stay out";
        EXPECT_EQ((QStringList{c("C", 1), c("C", 2), c("C", 3)}), (QStringList{"Občan", "Drtírna", "Firma bez IČZ"}));
        EXPECT_EQ(c("A", 2), "00001234");
        EXPECT_EQ(c("B", 2), "CZA00001");
        // The fourth line below the titles must be empty, so exactly the three subjects with
        // problems were written.
        EXPECT_FALSE(x.cells.contains("C" + QString::number(t + 4)));
    }
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

// The right is looked up when an action is triggered, not when the window is created: the same
// window refuses one user and prints for the next.
TEST(KontrolaPovOdp, PrintingNeedsTheRight) {
    Databases d;
    // The table lists what a group must not do. User novak belongs to SKLAD, for which OLM_TISK is
    // entered; a user in no such group is not restricted.
    d.main.exec("INSERT INTO SKUPUZIV (KOD_SKUP, LOGIN) VALUES ('SKLAD', 'novak');"
                "INSERT INTO ZAKAZ (KOD_SKUP, KOD_PRAVO) VALUES ('SKLAD', 'OLM_TISK');");
    db::Database* main = &d.main.db();
    // The program name is the first part of the right that is checked. Database and user come
    // through callbacks, which supply the test's own values.
    TGeh::p_InicializationMini(QStringLiteral("OLM"), [main](db::Database*& pDb) { pDb = main; },
                               [](QString& pUser) { pUser = QStringLiteral("novak"); });
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, main, &d.reg.db(), 0, cOd, cDo, false);
    f->PripravFiltry();
    Boxes b;
    Nahledy n;
    for (QAction* a : {f->aTisk, f->aTiskZobrazenych, f->aTiskVse}) a->trigger();
    EXPECT_TRUE(n.texts.isEmpty());
    // One refusal for each of the three print actions, and no preview was opened.
    EXPECT_EQ(b.texts, QStringList(3, "Nemáte právo na tisk!"));
    // Another user of the same program prints.
    TGeh::p_InicializationMini(QStringLiteral("OLM"), [main](db::Database*& pDb) { pDb = main; },
                               [](QString& pUser) { pUser = QStringLiteral("svoboda"); });
    f->aTiskZobrazenych->trigger();
    EXPECT_EQ(n.texts.size(), 1);
    // Still the three messages from before, so the second user was let through without any.
    EXPECT_EQ(b.texts.size(), 3);
    // The rights are kept in global state that refers to this test's database, so they must be
    // dropped before the database goes.
    TGeh::p_Clear();
}

// Printing goes through the rows of the grid, so the test also checks that the window is left as
// it was.
TEST(KontrolaPovOdp, PrintOfTheCurrentSubject) {
    Databases d;
    // A street that looks like an expression of the report prints as it stands.
    d.main.exec("UPDATE SUBJEKT SET ULICE = 'Dvůr [A]' WHERE ID_SUB = 1");
    Boxes b;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, false);
    f->PripravFiltry();
    f->NastavPopisy();
    // Places the window on the second row beforehand. Were it left on the first, a print that
    // returned to the start would go unnoticed.
    f->setGrid->setRecNo(2);
    Nahledy n;
    f->aTisk->trigger();
    ASSERT_EQ(n.texts.size(), 1) << b.texts.join("|").toStdString();
    const QStringList& t = n.texts[0];
    // The expected texts cover the title, the lines about the subject, the column headings, the
    // data and the page number.
    for (const QString& ocekavany :
         {f->windowTitle(), QString("IČO:"), QString("00001234"), QString("Drtírna"), QString("Identifikátor:"),
          QString("Provoz:"), QString("Dvůr [A]"), QString("Období ") + cObdobi, QString("Kód odp."), QString("Identifikátor part."),
          QString("01.05.2024"), QString("Mezi mobil. zař."), QString("Nepovoleno"), QString("strana 1/1")})
        EXPECT_TRUE(t.contains(ocekavany)) << ocekavany.toStdString() << "\n" << t.join("|").toStdString();
    // The shown rows only, in the grid's order.
    EXPECT_EQ(jen(t, {"170101", "150101"}), (QStringList{"170101", "150101"}));
    EXPECT_FALSE(t.contains("00006666")) << "the permitted row is filtered out";
    // Back on the row that was current.
    EXPECT_EQ(f->setGrid->recNo(), 2);
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

// Two reports over all subjects: the bare list, and the list with the waste rows below each
// subject. The second needs the rows of each subject in turn, although the grid holds those of the
// current one.
TEST(KontrolaPovOdp, PrintsOfTheSubjectList) {
    Databases d;
    // A name that looks like an expression of the report prints as it stands.
    d.main.exec("UPDATE SUBJEKT SET NAZEV1 = 'Firma [bez IČZ]' WHERE ID_SUB = 4");
    Boxes b;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 0, cOd, cDo, false);
    f->PripravFiltry();
    f->NastavPopisy();
    // The second subject, Drtírna, is current before printing and has to be current again
    // afterwards.
    f->setSub->setRecNo(2);
    Nahledy n;
    f->aTiskZobrazenych->trigger();
    f->aTiskVse->trigger();
    ASSERT_EQ(n.texts.size(), 2) << b.texts.join("|").toStdString();
    const QStringList subjekty{"Občan", "Drtírna", "Firma [bez IČZ]"};
    EXPECT_TRUE(n.texts[0].contains("Problémové subjekty"));
    EXPECT_TRUE(n.texts[0].contains("PSČ"));
    EXPECT_EQ(jen(n.texts[0], subjekty), subjekty);
    EXPECT_TRUE(n.texts[0].contains("strana 1/1"));
    // Every subject followed by its shown rows.
    const QStringList stavy{"Nepovoleno", "Mezi mobil. zař.", "Nezjištěno", "Povoleno"};
    // "Povoleno" is among the texts looked for but not in the expected sequence, which shows that
    // the permitted row of Drtírna is not printed.
    EXPECT_EQ(jen(n.texts[1], subjekty + stavy),
              (QStringList{"Občan", "Nepovoleno", "Drtírna", "Mezi mobil. zař.", "Nepovoleno", "Firma [bez IČZ]",
                           "Nezjištěno"}));
    EXPECT_TRUE(n.texts[1].contains("Název partnera"));
    EXPECT_TRUE(n.texts[1].contains("strana 1/1"));
    // The list is back on its subject, with that subject's rows.
    EXPECT_EQ(f->setSub->recNo(), 2);
    // Checks the rows as well as the position, since the grid could otherwise still hold those of
    // the last printed subject.
    EXPECT_EQ(radky(*f), (QStringList{"170101 00005555 Mezi mobil. zař.", "150101 00005555 Nepovoleno"}));
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

// The order of the rows, the search by typing and the stored layout of the columns, the last
// across two windows created one after the other.
TEST(KontrolaPovOdp, GridsSortFindAndKeepTheirLayout) {
    Databases d;
    Boxes b;
    // Makes a window whose grids know the user, the program and the database under which a layout
    // is stored. Both windows of the test use the same values; with others the second would not
    // find the first one's layout.
    const auto vytvor = [&] {
        auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, false);
        for (TADBGrid20* g : {f->grdSub, f->grdGrid}) {
            g->TlmGlobal().UserLogin = "novak";
            g->TlmGlobal().KodProg = "VARG";
            g->TlmGlobal().Database = &d.main.db();
            g->SetPrizpusobitSirceOkna(false);
            g->Loaded();
            // As the window opening: the stored layout, none the first time.
            g->TlmColManager().p_LoadOrSaveColumnParams(false);
        }
        // Shows all three rows, so there is something to sort and search.
        f->NastavFiltr(0);
        return f;
    };
    auto f = vytvor();
    // A title sorts the rows in memory, the same title again the other way.
    ASSERT_TRUE(f->grdGrid->p_Sort("KOD_ODP", true));
    EXPECT_EQ(radky(*f), (QStringList{"150101 00005555 Nepovoleno", "170101 00005555 Mezi mobil. zař.",
                                      "170101 00006666 Povoleno"}));
    ASSERT_TRUE(f->grdGrid->p_Sort("PartNazev", false));
    // Descending by partner name: Sběrna has two rows and takes the first two places, Dodavatel
    // the last.
    EXPECT_EQ(f->grdGrid->CellText(0, f->grdPartNazev), "Sběrna");
    EXPECT_EQ(f->grdGrid->CellText(2, f->grdPartNazev), "Dodavatel");
    // The quick search finds within the sorted rows.
    f->grdGrid->p_InitTitle("KOD_ODP", TADBGrid20::saAsc);
    f->grdGrid->ClearQuickText(TADBGrid20::raZastrel);
    EXPECT_TRUE(f->grdGrid->QuickSearchKey(QLatin1Char('1')));
    // The second key matters: "1" fits 150101 as well, only "17" leads to 170101.
    EXPECT_TRUE(f->grdGrid->QuickSearchKey(QLatin1Char('7')));
    EXPECT_EQ(f->setGrid->asString("KOD_ODP"), "170101");
    // The user's widths are stored and come back with the next window.
    auto cols = f->grdGrid->Columns();
    // Changed through the grid's column objects, as a user would by dragging or hiding. Calling
    // the load function with true afterwards stores the layout, with false it is read back.
    cols.GetColumn(f->grdNazev)->SetWidth(211);
    cols.GetColumn(f->grdPartIco)->SetVisible(false);
    f->grdGrid->TlmColManager().p_LoadOrSaveColumnParams(true);
    // Destroys the first window, so the second can have the widths only from the database.
    f.reset();
    auto g = vytvor();
    EXPECT_EQ(g->grdGrid->AColumn(3)->Width(), 211);
    EXPECT_FALSE(g->grdGrid->AColumn(5)->Visible());
    // The title still has the window's own text after the stored layout was loaded.
    EXPECT_EQ(g->grdGrid->AColumn(3)->Title(), "Název odpadu");
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

// Really shows the window, once for one subject and once for all, because sizes and positions are
// known only after the layout has run.
TEST(KontrolaPovOdp, TheWindowFitsTheScreenWithNothingOverlapping) {
    Databases d;
    Boxes b;
    for (qint64 idSub : {qint64(1), qint64(0)}) {
        SCOPED_TRACE(idSub);
        // Long values stretch the line about the subject, the text most likely to push the window
        // beyond its limit.
        d.main.exec("UPDATE SUBJEKT SET ULICE = 'Velmi dlouhá ulice s mnoha slovy a číslem popisným 1234/56a', "
                    "OBEC = 'Obec s dlouhým jménem nad Vltavou a Labem' WHERE ID_SUB = 1");
        auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), idSub, cOd, cDo,
                                                             false);
        f->PripravFiltry();
        f->show();
        // Lets the pending show and layout events run, before which the geometry is not final.
        QApplication::processEvents();
        EXPECT_LE(f->minimumSizeHint().width(), 1366);
        EXPECT_LE(f->minimumSizeHint().height(), 740);
        EXPECT_LE(f->frameGeometry().width(), 1366);
        EXPECT_LE(f->frameGeometry().height(), 740);
        // The controls that are shown lie inside the window, none over another.
        QList<QWidget*> shown;
        // Holds the buttons of both modes; the test for visibility then drops the set that the
        // current mode hides.
        const QList<QWidget*> all{f->lblNadpis, f->tbHlavni, f->tbTisk,   f->tbTiskHrom, f->tbExcel,  f->tbOO,
                                  f->tbExcelHrom, f->tbOOHrom, f->cmbTypy, f->lblSubjekt, f->grdSub, f->grdGrid};
        for (QWidget* w : all)
            if (w->isVisible()) shown << w;
        for (QWidget* w : shown) {
            // The controls have different parents, so their positions are converted to the
            // coordinates of the window before they are compared.
            const QRect r(w->mapTo(f.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(f->rect().contains(r)) << w->objectName().toStdString();
            for (QWidget* o : shown) {
                // A control overlaps itself by nature and is left out.
                if (o == w) continue;
                const QRect ro(o->mapTo(f.get(), QPoint(0, 0)), o->size());
                EXPECT_FALSE(r.intersects(ro)) << w->objectName().toStdString() << " " << o->objectName().toStdString();
            }
        }
        f->hide();
    }
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}
