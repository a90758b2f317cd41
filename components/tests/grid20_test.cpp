// The newer database grid on real embedded databases: sorting into the ORDER BY,
// find, quick search and filter, widths, debug texts, the wheel and the base grid's
// click tracking.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <cmath>
#include <set>

#include "ABitBtn.h"
#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "ActionList.h"
#include "ComponentsTestUtil.h"
#include "TestDatabase.h"
#include "ColourContrast.h"
#include "fDebugWnd.h"
#include "fRecordInfo.h"
#include "fVyhledavani.h"

using comptest::BoxCatcher;
using comptest::whenModal;

namespace {

const char* kFixture =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), DATUM DATE, CASTKA NUMERIC(15,2),"
    " KOD_ID INTEGER, IDENT VARCHAR(10), KOEF DOUBLE PRECISION);"
    "INSERT INTO T VALUES (1, 'Bříza', '2024-02-01', 12.5, 7, 'X1', 1234.5);"
    "INSERT INTO T VALUES (2, 'Akát', '2024-01-15', 3.25, 8, 'X2', 0.125);"
    "INSERT INTO T VALUES (3, 'Dub', NULL, 100, 9, 'X3', NULL);"
    "INSERT INTO T VALUES (4, 'Cypřiš a*b', '2024-02-01', 12, 10, 'X4', 2);";

// A grid over T, shown, in a window of its own.
struct TGridFixture {
    explicit TGridFixture(const QString& sql = "SELECT A.ID, A.NAZEV, A.DATUM, A.CASTKA, A.KOD_ID, A.IDENT, A.KOEF\n"
                                               "FROM T A\nORDER BY A.NAZEV DESC, ID")
        : t(kFixture) {
        t.transaction().start();
        ds.setTransaction(&t.transaction());
        ds.setSelectSql(sql);
        ds.open();
        grid = new TADBGrid20;
        grid->resize(600, 300);
        grid->SetDataSet(&ds);
        grid->show();
        QApplication::processEvents();
    }
    ~TGridFixture() {
        delete grid;
        ds.close();
    }
    QString current(const char* field) { return ds.asString(field); }
    db::testing::TestDatabase t;
    db::DataSet ds;
    TADBGrid20* grid;
};

void clickTitle(TADBGrid20* g, const QString& field) {
    int i = -1;
    ASSERT_TRUE(g->p_GetColumn(field, i));
    QHeaderView* h = g->horizontalHeader();
    const QPoint p(h->sectionViewportPosition(i) + h->sectionSize(i) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

void typeInto(QWidget* w, const QString& text) {
    for (QChar c : text) QTest::keyClick(w, c.toLatin1());
}

}  // namespace

// --- ORDER BY builder -----------------------------------------------------------------

TEST(Grid20Order, ItemsRoundTripAndMove) {
    using TOF = TADBGrid20::TOrderFields;
    struct {
        const char* current;
        const char* column;
        TADBGrid20::TSortAkce akce;
        const char* result;
        bool ascending;
    } cases[] = {
        {"A.NAZEV DESC, ID", "A.NAZEV", TADBGrid20::saInvert, "A.NAZEV, ID", true},
        {"A.NAZEV, ID", "A.NAZEV", TADBGrid20::saInvert, "A.NAZEV DESC, ID", false},
        {"A.NAZEV DESC, ID", "DATUM", TADBGrid20::saInvert, "DATUM, A.NAZEV DESC, ID", true},
        // Names compare exactly: NAZEV is not A.NAZEV.
        {"A.NAZEV DESC, ID", "NAZEV", TADBGrid20::saInvert, "NAZEV, A.NAZEV DESC, ID", true},
        // NULLS LAST stays where it belongs.
        {"DATUM DESC NULLS LAST", "ID", TADBGrid20::saAsc, "ID, DATUM DESC NULLS LAST", true},
        {"DATUM NULLS LAST", "DATUM NULLS LAST", TADBGrid20::saDesc, "DATUM DESC NULLS LAST", false},
        {"DATUM DESC NULLS LAST", "DATUM NULLS LAST", TADBGrid20::saInvert, "DATUM NULLS LAST", true},
        // ASC stays part of the name, so the click adds an item.
        {"NAZEV ASC", "NAZEV", TADBGrid20::saInvert, "NAZEV, NAZEV ASC", true},
        {"", "ID", TADBGrid20::saDesc, "ID DESC", false},
    };
    for (const auto& c : cases) {
        TOF cur(QString::fromUtf8(c.current));
        EXPECT_EQ(cur.p_GetSql(), QString::fromUtf8(c.current)) << c.current;
        bool asc = !c.ascending;
        cur.p_Uprav(TOF(QString::fromUtf8(c.column)), c.akce, asc);
        EXPECT_EQ(cur.p_GetSql(), QString::fromUtf8(c.result)) << c.current << " + " << c.column;
        EXPECT_EQ(asc, c.ascending) << c.current << " + " << c.column;
    }
    TOF parsed("DATUM DESC NULLS LAST");
    ASSERT_EQ(parsed.fvList.size(), 1u);
    EXPECT_EQ(parsed.fvList[0]->Name, "DATUM NULLS LAST");
    EXPECT_TRUE(parsed.fvList[0]->Desc);
}

// --- Sorting by a title click --------------------------------------------------------------

TEST(Grid20Sort, TitleClickRewritesOrderByAndFindsTheRecordAgain) {
    TGridFixture f;
    ASSERT_EQ(f.ds.recordCount(), 4);
    f.ds.setRecNo(2);  // Cypřiš
    const QString before = f.current("NAZEV");
    clickTitle(f.grid, "NAZEV");
    EXPECT_EQ(f.ds.orderBy(), "A.NAZEV, ID");
    EXPECT_TRUE(f.grid->DrawSortArrow());
    EXPECT_TRUE(f.grid->SortAscending());
    EXPECT_EQ(f.grid->AktivColumn(), "NAZEV");
    // The former current record is current again (found by its non-null data fields).
    EXPECT_EQ(f.current("NAZEV"), before);
    f.ds.first();
    EXPECT_EQ(f.current("NAZEV"), "Akát");
    clickTitle(f.grid, "NAZEV");
    EXPECT_EQ(f.ds.orderBy(), "A.NAZEV DESC, ID");
    EXPECT_FALSE(f.grid->SortAscending());
    clickTitle(f.grid, "DATUM");
    EXPECT_EQ(f.ds.orderBy(), "A.DATUM, A.NAZEV DESC, ID");
    // A record with a NULL field is found by the others.
    f.ds.locate("ID", 3);
    clickTitle(f.grid, "ID");
    EXPECT_EQ(f.current("ID"), "3");
}

TEST(Grid20Sort, WithoutLocateStaysOnTheFirstRecordAndErrorsRestoreTheSelect) {
    TGridFixture f;
    f.grid->DoLocate = false;
    f.ds.setRecNo(3);
    ASSERT_TRUE(f.grid->p_Sort("ID", false));
    EXPECT_EQ(f.ds.orderBy(), "A.ID DESC, A.NAZEV DESC, ID");
    EXPECT_EQ(f.ds.recNo(), 1);
    EXPECT_EQ(f.current("ID"), "4");

    // An origin the server refuses: the box, the select as it was, the data set open.
    BoxCatcher boxes;
    const QString select = f.ds.selectSql();
    const int fi = f.ds.fieldIndex("KOEF");
    f.ds.field(fi).origin = "NEEXISTUJE";
    EXPECT_FALSE(f.grid->p_Sort("KOEF", true));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Chyba v třídění!\r\n\r\n"));
    EXPECT_EQ(boxes.boxes[0].caption, "Chyba");
    EXPECT_FALSE(f.grid->DrawSortArrow());
    EXPECT_EQ(f.ds.selectSql(), select);
    EXPECT_TRUE(f.ds.active());
}

TEST(Grid20Sort, InitTitleReadsTheOrderBy) {
    TGridFixture f;
    ASSERT_TRUE(f.grid->p_InitTitle(QString(), TADBGrid20::saAsc));
    EXPECT_EQ(f.grid->AktivColumn(), "NAZEV");
    EXPECT_FALSE(f.grid->SortAscending());
    EXPECT_TRUE(f.grid->DrawSortArrow());
}

// --- Find ----------------------------------------------------------------------------------

TEST(Grid20Find, DialogTextAndMatches) {
    TGridFixture f;
    clickTitle(f.grid, "NAZEV");  // A.NAZEV: Akát, Bříza, Cypřiš a*b, Dub
    f.ds.first();
    // The dialog gives the text upper-cased with the star made literal.
    fVyhledavani::LastSearchText.clear();
    {
        auto answer = whenModal([](QWidget* w) {
            auto* d = qobject_cast<TfrmVyhledavani*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->lblSloupec->text(), "NAZEV");
            d->edtHledanaHodnota->setText("a*b");
            d->btnOK->click();
        });
        EXPECT_TRUE(f.grid->DoFind(false));
    }
    EXPECT_EQ(f.current("NAZEV"), "Cypřiš a*b");
    EXPECT_EQ(fVyhledavani::LastSearchText, "a*b");

    // Ctrl+F3 goes on without the dialog; "Ř" contained in Bříza only... here Cypřiš too.
    BoxCatcher boxes;
    f.ds.first();
    {
        auto answer = whenModal([](QWidget* w) {
            auto* d = qobject_cast<TfrmVyhledavani*>(w);
            d->edtHledanaHodnota->setText(QString::fromUtf8("ř"));
            d->btnOK->click();
        });
        QTest::keyClick(f.grid, Qt::Key_F3);
    }
    EXPECT_EQ(f.current("NAZEV"), "Bříza");
    QTest::keyClick(f.grid, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(f.current("NAZEV"), "Cypřiš a*b");
    // Wraps to the first record and around to the start: not found again.
    QTest::keyClick(f.grid, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(f.current("NAZEV"), "Bříza");
    EXPECT_TRUE(boxes.boxes.isEmpty());

    {
        auto answer = whenModal([](QWidget* w) {
            auto* d = qobject_cast<TfrmVyhledavani*>(w);
            d->edtHledanaHodnota->setText("zzz");
            d->btnOK->click();
        });
        EXPECT_FALSE(f.grid->DoFind(false));
    }
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Hledaný text nebyl nalezen.");
    EXPECT_EQ(boxes.boxes[0].caption, "Upozornění");
    EXPECT_EQ(boxes.boxes[0].flags & RIdiro::MB_ICONMASK, RIdiro::MB_ICONINFORMATION);
    EXPECT_EQ(f.current("NAZEV"), "Bříza");
}

TEST(Grid20Find, CancelRemembersAndNoColumnWarns) {
    TGridFixture f;
    BoxCatcher boxes;
    EXPECT_FALSE(f.grid->DoFind(false));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Není nastaven sloupec pro třídění!");

    QString value;
    TOperatorVyhledavani op = TOperatorVyhledavani::ovObsahuje;
    auto answer = whenModal([](QWidget* w) {
        auto* d = qobject_cast<TfrmVyhledavani*>(w);
        d->edtHledanaHodnota->setText("abc");
        d->cmbOperator->setCurrentIndex(2);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(TfrmVyhledavani::OtevriVyhledavaciDialog("x", value, op));
    EXPECT_EQ(fVyhledavani::LastSearchText, "abc");
    EXPECT_EQ(fVyhledavani::LastSearchOperator, 2);
    EXPECT_EQ(op, TOperatorVyhledavani::ovKonci);
}

// --- Quick search and filter -------------------------------------------------------------------

TEST(Grid20Quick, NumericTextAndDates) {
    TGridFixture f;
    f.grid->ColumnsSort = false;
    clickTitle(f.grid, "CASTKA");
    f.grid->setFocus();
    typeInto(f.grid, "12.5.x,");
    QString text;
    ASSERT_TRUE(f.grid->AktivColumns().p_GetValue("CASTKA", text));
    EXPECT_EQ(text, "12,5");
    QString title;
    QColor colour;
    f.grid->TitleTextAndColor(f.grid->p_GetColumn("CASTKA"), title, colour);
    EXPECT_EQ(title, "12,5");
    EXPECT_EQ(colour, QColor(0, 0, 255));
    QTest::keyClick(f.grid, Qt::Key_Backspace);
    f.grid->AktivColumns().p_GetValue("CASTKA", text);
    EXPECT_EQ(text, "12,");

    // Text columns: a partial key ignoring case.
    clickTitle(f.grid, "NAZEV");
    typeInto(f.grid, "cy");
    EXPECT_EQ(f.current("NAZEV"), "Cypřiš a*b");
    // Down clears the quick text, and so does a click on a cell.
    QTest::keyClick(f.grid, Qt::Key_Down);
    EXPECT_TRUE(f.grid->AktivColumns().p_AllIsEmpty());
    typeInto(f.grid, "d");
    EXPECT_FALSE(f.grid->AktivColumns().p_AllIsEmpty());
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.grid->visualRect(f.grid->model()->index(0, 0)).center());
    EXPECT_TRUE(f.grid->AktivColumns().p_AllIsEmpty());

    // Dates: 1.2 finds the first record of 1 February (shown 1.2.2024).
    f.ds.first();
    clickTitle(f.grid, "DATUM");
    typeInto(f.grid, "1.2");
    EXPECT_EQ(f.current("DATUM"), "2024-02-01");
}

TEST(Grid20Quick, FilterOnlyForInMemoryDataSets) {
    TGridFixture f;
    f.grid->SetRychlaAkce(TADBGrid20::raFiltr);
    f.grid->ColumnsSort = false;
    clickTitle(f.grid, "NAZEV");
    // A data set that reads from the database refuses the filter.
    EXPECT_FALSE(f.grid->QuickFilterKey(QLatin1Char('B')));
    EXPECT_EQ(f.ds.recordCount(), 4);
    // In its in-memory mode it filters: the texts must begin with what was typed.
    f.grid->ClearQuickText(TADBGrid20::raFiltr);
    f.ds.setFiltered(true);
    EXPECT_TRUE(f.grid->QuickFilterKey(QLatin1Char('C')));
    EXPECT_EQ(f.ds.recordCount(), 1);
    EXPECT_EQ(f.current("NAZEV"), "Cypřiš a*b");
    EXPECT_TRUE(f.grid->QuickFilterKey(QLatin1Char('x')));
    EXPECT_EQ(f.ds.recordCount(), 0);
    EXPECT_TRUE(f.grid->QuickFilterKey(QChar(8)));
    EXPECT_TRUE(f.grid->QuickFilterKey(QChar(8)));
    EXPECT_EQ(f.ds.recordCount(), 4);
}

// --- Widths ------------------------------------------------------------------------------------

TEST(Grid20Widths, FitToTheGrid) {
    db::testing::TestDatabase t("CREATE TABLE W (A INTEGER, B INTEGER, C INTEGER, D INTEGER)");
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT * FROM W");
    ds.open();
    struct {
        int usable;
        int min0;
        bool resize3;
        std::vector<int> expected;
    } cases[] = {
        // Equal widths asked for stay equal: growing and shrinking by one proportion.
        {440, 0, true, {110, 110, 110, 110}},
        {300, 0, true, {75, 75, 75, 75}},
        // A MinWidth holds; the others share what is left by their proportion.
        {300, 90, true, {90, 70, 70, 70}},
        // A fixed column keeps its width; the pixel lost to rounding goes to the last.
        {300, 0, false, {66, 67, 67, 100}},
    };
    for (const auto& c : cases) {
        TADBGrid20 g;
        g.setFrameShape(QFrame::NoFrame);
        g.dgColLines = false;
        g.SetPrizpusobitSirceOkna(false);
        for (const char* n : {"A", "B", "C", "D"}) g.Columns().Add(n)->SetWidth(100);
        g.SetDataSet(&ds);
        g.AColumn(0)->MinWidth = c.min0;
        g.AColumn(3)->AllowResize = c.resize3;
        g.resize(c.usable, 200);
        ASSERT_EQ(g.p_SirkaGridu(), c.usable);
        for (int i = 0; i < 4; ++i) g.AColumn(i)->SetWidth(100);
        g.p_RoztahniSloupceDoOkna();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(g.AColumn(i)->Width(), c.expected[i]) << c.usable << " col " << i;
    }
}

// The columns share the grid by the widths they ask for: their field's usual width or
// their title, or the width given to them; a fitting at a small size first does not
// make them equal afterwards.
TEST(Grid20Widths, ShareByTheirOwnWidths) {
    db::testing::TestDatabase t("CREATE TABLE W (TYP CHAR(1), KOD VARCHAR(10), NAZEV VARCHAR(60), OBEC VARCHAR(40))");
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT * FROM W");
    ds.open();
    TADBGrid20 g;
    g.setFrameShape(QFrame::NoFrame);
    g.dgColLines = false;
    g.SetPrizpusobitSirceOkna(false);
    g.Columns().Add("TYP", "Typ");
    g.Columns().Add("KOD", "Kód");
    g.Columns().Add("NAZEV", "Název");
    g.Columns().Add("OBEC", "Obec");
    g.SetDataSet(&ds);
    std::vector<int> own;
    int ownSum = 0;
    for (int i = 0; i < 4; ++i) {
        own.push_back(g.AColumn(i)->Width());
        ownSum += own.back();
    }
    // The field's usual widths: a longer field asks for more.
    ASSERT_LT(own[0], own[1]);
    ASSERT_LT(own[1], own[3]);
    ASSERT_LT(own[3], own[2]);
    auto widths = [&g] {
        std::vector<int> w;
        for (int i = 0; i < 4; ++i) w.push_back(g.AColumn(i)->Width());
        return w;
    };
    auto sum = [](const std::vector<int>& w) { return w[0] + w[1] + w[2] + w[3]; };
    // Growing: the one-character code keeps its width, each other column gets its
    // proportion of the rest, within a pixel.
    g.resize(ownSum * 2, 200);
    g.p_RoztahniSloupceDoOkna();
    const std::vector<int> wide = widths();
    EXPECT_EQ(sum(wide), g.p_SirkaGridu());
    EXPECT_EQ(wide[0], own[0]);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(wide[i], double(own[i]) * (g.p_SirkaGridu() - own[0]) / (ownSum - own[0]), 1.0) << "column " << i;
    // Shrinking far: the short fields keep their widths, the wider of the long ones
    // gives first (one cap for both: the municipality keeps its width while the cap is
    // above it, else both end at the cap), no column below its title.
    const int narrow = own[0] + own[1] + (own[2] + own[3]) / 2;
    g.resize(narrow, 200);
    g.p_RoztahniSloupceDoOkna();
    const std::vector<int> small = widths();
    EXPECT_EQ(sum(small), g.p_SirkaGridu());
    EXPECT_EQ(small[0], own[0]);
    EXPECT_EQ(small[1], own[1]);
    const int rest = g.p_SirkaGridu() - own[0] - own[1];
    const bool obecCela = rest - own[3] >= own[3];
    EXPECT_NEAR(small[3], obecCela ? own[3] : rest / 2, 1.0);
    EXPECT_NEAR(small[2], obecCela ? rest - own[3] : rest / 2, 1.0);
    const QFontMetrics fm(g.font());
    for (int i = 0; i < 4; ++i) EXPECT_GT(small[i], fm.horizontalAdvance(g.AColumn(i)->Title())) << i;
    // A fitting at a tiny size, then at the wide size again: the same as before.
    g.resize(60, 200);
    g.p_RoztahniSloupceDoOkna();
    g.resize(ownSum * 2, 200);
    g.p_RoztahniSloupceDoOkna();
    EXPECT_EQ(widths(), wide);
    // A width the user (or a layout) gives a column is what it asks for from then on.
    g.AColumn(1)->SetWidth(own[1] * 3);
    g.p_RoztahniSloupceDoOkna();
    const std::vector<int> after = widths();
    EXPECT_EQ(sum(after), g.p_SirkaGridu());
    EXPECT_GT(after[1], wide[1]);
    EXPECT_NEAR(double(after[2]) / after[3], double(own[2]) / own[3], 0.05);
}

// A Boolean is a check box in its cell, not the word: ticked and empty differ, and no
// text is drawn.
TEST(Grid20Paint, ABooleanIsACheckBox) {
    db::DataSet ds;
    ds.addField("ID", db::FieldType::Integer);
    ds.addField("ANO", db::FieldType::Boolean).displayName = "Vybráno";
    ds.createDataSet();
    ds.appendRecord({1, true});
    ds.appendRecord({2, false});
    ds.appendRecord({3, QVariant()});
    ds.last();  // the ticked row is not the current (highlighted) one
    TADBGrid20 g;
    g.resize(300, 150);
    g.SetDataSet(&ds);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(ds.displayText(1), QString());  // NULL
    ds.first();
    EXPECT_EQ(ds.displayText(1), QStringLiteral("Ano"));
    ds.last();
    QApplication::processEvents();
    const QImage img = g.viewport()->grab().toImage();
    auto bunka = [&](int pRadek) {
        return img.copy(g.visualRect(g.model()->index(pRadek, 1)).adjusted(1, 1, -2, -2));
    };
    // Pixels that stand out from the cell's background (its corner).
    auto tmave = [](const QImage& pObraz) {
        const int pozadi = qGray(pObraz.pixel(0, 0));
        int n = 0;
        for (int y = 0; y < pObraz.height(); ++y)
            for (int x = 0; x < pObraz.width(); ++x) n += std::abs(qGray(pObraz.pixel(x, y)) - pozadi) > 40 ? 1 : 0;
        return n;
    };
    const QImage ano = bunka(0), ne = bunka(1), nic = bunka(2);
    EXPECT_GT(tmave(ano), tmave(ne)) << "the tick";
    EXPECT_GT(tmave(ne), 4) << "the box";
    EXPECT_EQ(tmave(nic), 0) << "NULL shows nothing";
    // The box is in the middle of the cell, so its left edge stays blank (no text).
    EXPECT_EQ(tmave(ano.copy(0, 0, 8, ano.height())), 0);
    g.SetDataSet(nullptr);
}

// A fitting asked for before the data set opens waits for it: the columns then start
// from their fields, not from equal default widths.
TEST(Grid20Widths, AFittingBeforeTheOpeningWaitsForTheFields) {
    db::testing::TestDatabase t("CREATE TABLE W (KOD CHAR(3), NAZEV VARCHAR(80))");
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT * FROM W");
    TADBGrid20 g;
    g.Columns().Add("KOD", "Kód");
    g.Columns().Add("NAZEV", "Název");
    g.SetDataSet(&ds);
    g.resize(500, 200);
    g.p_RoztahniSloupceDoOkna();
    ds.open();
    EXPECT_LT(g.AColumn(0)->Width() * 3, g.AColumn(1)->Width());
    EXPECT_EQ(g.AColumn(0)->Width() + g.AColumn(1)->Width(), g.p_SirkaGridu());
}

TEST(Grid20Widths, AllHiddenChangesNothing) {
    TGridFixture f;
    for (int i = 0; i < f.grid->ColumnCount(); ++i) f.grid->AColumn(i)->SetVisible(false);
    f.grid->p_RoztahniSloupceDoOkna();
    EXPECT_FALSE(f.ds.controlsDisabled());
    EXPECT_EQ(f.grid->p_GetVisibleColumnsCount(), -1);
}

// --- Debug texts and record information ------------------------------------------------------------

TEST(Grid20Debug, IdFieldsAndTheWindow) {
    TGridFixture f;
    f.ds.locate("ID", 2);
    EXPECT_EQ(f.grid->IdFieldsText(), "KOD_ID: \t\t\t8");
    EXPECT_EQ(TADBGrid20::DebugLine("ID", "1"), "ID: \t\t\t1");
    EXPECT_EQ(TADBGrid20::DebugLine("NAZEV_DLOUHY_15", "x"), "NAZEV_DLOUHY_15: \tx");
    EXPECT_TRUE(f.grid->FieldValuesText().contains("KOEF: \t\t\t0,125"));
    EXPECT_TRUE(f.grid->FieldOriginsText().contains("NAZEV: \t\t\tA.NAZEV"));
    QString shown;
    {
        auto answer = whenModal([&shown](QWidget* w) {
            shown = w->findChild<QPlainTextEdit*>("mem")->toPlainText();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::keyClick(f.grid, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    }
    EXPECT_TRUE(shown.contains("KOD_ID"));
    EXPECT_FALSE(shown.contains("IDENT"));
}

TEST(Grid20Debug, SourceStringRoundTrip) {
    const QStringList lines{"select a", "from t", "where x = 'y'"};
    const QStringList src = TfrmDebugWnd::ToSourceLines(lines);
    EXPECT_EQ(src[0], "' select a ' + #13#10 + ");
    EXPECT_EQ(src[2], "' where x = ''y'' '");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TfrmDebugWnd::FromSourceLine(src[i]), " " + lines[i] + " ");
    EXPECT_EQ(TfrmDebugWnd::FromSourceLine("bez apostrofu"), "bez apostrofu");
}

TEST(Grid20Debug, RecordInformationAction) {
    db::testing::TestDatabase t(
        "CREATE TABLE R (ID INTEGER, ZMENIL VARCHAR(20), DAT_ZMEN DATE, PROG_ZMEN VARCHAR(10), PROG_INFO VARCHAR(10));"
        "INSERT INTO R VALUES (1, 'NOVAK', '2025-01-31', '', 'OLM 5')");
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT * FROM R");
    ds.open();
    TADBGrid20 g;
    g.SetDataSet(&ds);
    QWidget form;
    TActionList list(&form);
    auto* other = new QAction("x", &form);
    other->setProperty("Category", "DataEmpty");
    list.addAction(other);
    QToolBar bar;
    QAction* first = bar.addAction("a");
    QMenu menu;
    QAction* item = menu.addAction("b");
    g.CreateMenu(&bar, first, &menu, item, &list, 5);
    g.CreateMenu(&bar, first, &menu, item, &list, 5);
    int actions = 0;
    QAction* info = nullptr;
    for (QAction* a : list.actions())
        if (a->objectName() == "aInfoOZaznamu") {
            ++actions;
            info = a;
        }
    ASSERT_EQ(actions, 1);
    EXPECT_EQ(info->property("Category").toString(), "DataEmpty");
    EXPECT_EQ(info->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
    EXPECT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(menu.actions().size(), 2);
    QString program, when;
    auto answer = whenModal([&](QWidget* w) {
        auto* r = qobject_cast<TfrmRecordInfo*>(w);
        program = r->lblPROG_ZMEN->text();
        when = r->lblDAT_ZMEN->text();
        r->accept();
    });
    info->trigger();
    EXPECT_EQ(program, "OLM 5");
    EXPECT_EQ(when, "31.01.2025");

    // No audit field: nothing is added.
    db::DataSet plain(&t.transaction());
    plain.setSelectSql("SELECT ID FROM R");
    plain.open();
    TADBGrid20 g2;
    g2.SetDataSet(&plain);
    TActionList list2(&form);
    g2.CreateMenu(nullptr, nullptr, nullptr, nullptr, &list2, 5);
    EXPECT_TRUE(list2.actions().isEmpty());
}

// --- Mouse, wheel, base grid ------------------------------------------------------------------------

TEST(Grid20Mouse, WheelOnlyWithFocusAndClickTracking) {
    QStringList fixture{"CREATE TABLE M (ID INTEGER)"};
    for (int i = 1; i <= 200; ++i) fixture << QString("INSERT INTO M VALUES (%1)").arg(i);
    db::testing::TestDatabase t(fixture);
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID FROM M ORDER BY ID");
    ds.open();
    QWidget window;
    auto* g = new TADBGrid20(&window);
    auto* other = new QLineEdit(&window);
    g->setGeometry(0, 30, 300, 200);
    other->setGeometry(0, 0, 100, 25);
    g->SetDataSet(&ds);
    comptest::showActive(&window);
    other->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(g->hasFocus());
    const int before = g->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(50, 50), g->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->viewport(), &wheel);
    EXPECT_EQ(g->verticalScrollBar()->value(), before);
    g->setFocus();
    QApplication::processEvents();
    QWheelEvent wheel2(QPointF(50, 50), g->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->viewport(), &wheel2);
    EXPECT_GT(g->verticalScrollBar()->value(), before);

    // Moving with the keyboard, then clicking the same record: a click on the current
    // record; a click on another one is not; a title click leaves the remembered record.
    g->verticalScrollBar()->setValue(0);
    ds.first();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->PrevRecNo(), 2);
    const QRect r2 = g->visualRect(g->model()->index(1, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r2.center());
    EXPECT_TRUE(g->ClickOnSelection());
    const QRect r4 = g->visualRect(g->model()->index(3, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r4.center());
    EXPECT_FALSE(g->ClickOnSelection());
    EXPECT_EQ(ds.recNo(), 4);
    QTest::mouseClick(g->viewport(), Qt::RightButton, Qt::NoModifier, r4.center());
    EXPECT_FALSE(g->ClickOnSelection());
    g->ColumnsSort = false;
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_TRUE(g->TitleClicked());
    EXPECT_EQ(g->PrevRecNo(), 4);
}

TEST(Grid20Base, HintListAndTitleMenu) {
    TADBGrid20 g;
    g.CustomHintColumnsAdd("NAZEV");
    g.CustomHintColumnsAdd("NAZEV");
    g.CustomHintColumnsAdd("nazev");
    ASSERT_TRUE(g.CustomHintColumns());
    EXPECT_EQ(*g.CustomHintColumns(), QStringList({"NAZEV", "nazev"}));
    QMenu* m = g.BuildTitlePopupMenu();
    QStringList items;
    for (QAction* a : m->actions()) items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, QStringList({"Povolit roztáhnutí gridu mimo okno", "Nastavit šířky sloupců na základní hodnotu",
                                  "-", "Uprav šířku sloupců na rozměr okna",
                                  "Uprav šířku sloupců podle délky textu"}));
    g.NastaveniSloupcuPovoleno = true;
    EXPECT_EQ(g.BuildTitlePopupMenu()->actions().first()->text(), "Zobrazit nastavení sloupců");
    // The defaults of the hooks of the next units.
    EXPECT_FALSE(g.TlmSelection().IsPouzij());
    EXPECT_TRUE(g.TlmColManager().Pouzij);
    EXPECT_FALSE(g.TlmColManager().p_PouzijColumnManager());
    EXPECT_TRUE(g.ColumnsSort);
    EXPECT_TRUE(g.DoLocate);
    EXPECT_EQ(g.RychlaAkce(), TADBGrid20::raZastrel);
}

// --- Fetch on demand ------------------------------------------------------------------------------

TEST(Grid20Fetch, FirstScreenWithoutFetchingEverythingAndCtrlEnd) {
    const QString fixture =
        "CREATE TABLE F (ID INTEGER);\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
        "INSERT INTO F VALUES (:I); I = I + 1; END END^\n"
        "SET TERM ; ^\n";
    db::testing::TestDatabase t(fixture);
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID FROM F ORDER BY ID");
    ds.open();
    TADBGrid20 g;
    g.resize(300, 400);
    g.SetDataSet(&ds);
    g.show();
    QApplication::processEvents();
    EXPECT_FALSE(ds.allFetched());
    EXPECT_LT(ds.fetchedCount(), 3000);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(ds.allFetched());
    EXPECT_EQ(ds.recNo(), 3000);
    EXPECT_EQ(g.model()->rowCount(), 3000);
    EXPECT_EQ(g.currentIndex().row(), 2999);
}

// --- Painting ---------------------------------------------------------------------------------------

TEST(Grid20Paint, AlternateRowsFocusColourAndGrowingRows) {
    TGridFixture f;
    f.grid->AlternateRowColor = QColor(200, 230, 255);
    f.ds.first();
    QApplication::processEvents();
    auto background = [&](int row) {
        const QImage img = f.grid->viewport()->grab().toImage();
        const QRect r = f.grid->visualRect(f.grid->model()->index(row, 0));
        return img.pixelColor(r.left() + 1, r.top() + 1);
    };
    // Row 2 (an even record) in the alternate colour, row 3 in the grid colour.
    EXPECT_EQ(background(1), QColor(200, 230, 255));
    EXPECT_EQ(background(2), f.grid->palette().color(QPalette::Base));
    // Colouring only with the focus: an unfocused grid in the button face, no alternate rows.
    f.grid->SetColorFocus(true);
    f.grid->clearFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.grid->p_DrawObarvuj());
    EXPECT_EQ(background(1), f.grid->palette().color(QPalette::Button));

    // Word-wrapped long text: at most MaxMemoLines text lines plus 4 pixels.
    f.t.exec("UPDATE T SET NAZEV = 'jedna dva tri ctyri pet sest sedm osm' WHERE ID = 3");
    f.t.transaction().commitRetaining();
    f.ds.refresh();
    TAColumn* c = f.grid->p_GetColumn("NAZEV");
    c->WordWrap = true;
    c->SetWidth(30);
    f.grid->SetMaxMemoLines(3);
    const QFontMetrics fm(f.grid->font());
    const int three = fm.boundingRect("Wg").height() * 3 + 4;
    ASSERT_EQ(f.ds.displayTextAt(0, f.ds.fieldIndex("NAZEV")), "jedna dva tri ctyri pet sest sedm osm");
    EXPECT_EQ(f.grid->MeasureRowHeight(0), three);
    EXPECT_EQ(f.grid->MeasureRowHeight(3), f.grid->verticalHeader()->defaultSectionSize());  // "Akát"
}

// The current row's highlight: the tint over the whole cell, a line of the edge colour
// along its top and its bottom pixel row, each from the first pixel to the last, and
// nothing outside the cell; so also on a painter moved by whole pixels.
TEST(Grid20Paint, HighlightEdgesRunAlongTheWholeCell) {
    TGridFixture f;
    const QRect cell(5, 4, 40, 18);
    const QColor background(Qt::white);
    for (const QPoint offset : {QPoint(0, 0), QPoint(7, 3)}) {
        SCOPED_TRACE(QString("offset %1,%2").arg(offset.x()).arg(offset.y()).toStdString());
        QImage img(80, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(background);
        {
            QPainter p(&img);
            p.translate(offset);
            f.grid->DrawCellHighlight_Public(p, cell, TGridDrawState(gdSelected));
        }
        const QRect r = cell.translated(offset);
        const QColor tint = img.pixelColor(r.center());
        const QColor edge = img.pixelColor(r.topLeft());
        EXPECT_NE(tint, background);
        EXPECT_NE(edge, tint);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                ASSERT_EQ(img.pixelColor(x, y), y == r.top() || y == r.bottom() ? edge : tint) << x << "," << y;
        for (int x = r.left() - 1; x <= r.right() + 1; ++x) {
            ASSERT_EQ(img.pixelColor(x, r.top() - 1), background) << x;
            ASSERT_EQ(img.pixelColor(x, r.bottom() + 1), background) << x;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            ASSERT_EQ(img.pixelColor(r.left() - 1, y), background) << y;
            ASSERT_EQ(img.pixelColor(r.right() + 1, y), background) << y;
        }
    }
}

// The title's pictures are drawn once and then shared: one drawn again after the
// cache was emptied has the same pixels, and the two arrows differ.
TEST(Grid20Paint, TitlePicturesStayTheSameWhenDrawnAgain) {
    const QImage up = TATlmDbGrid::ArrowPicture(true).toImage();
    const QImage down = TATlmDbGrid::ArrowPicture(false).toImage();
    const QImage clip = TATlmDbGrid::ClipPicture().toImage();
    EXPECT_EQ(up.size(), QSize(13, 8));
    EXPECT_EQ(clip.size(), QSize(16, 16));
    EXPECT_NE(up, down);
    EXPECT_EQ(TATlmDbGrid::ArrowPicture(true).cacheKey(), TATlmDbGrid::ArrowPicture(true).cacheKey());
    QPixmapCache::clear();
    EXPECT_EQ(TATlmDbGrid::ArrowPicture(true).toImage(), up);
    EXPECT_EQ(TATlmDbGrid::ArrowPicture(false).toImage(), down);
    EXPECT_EQ(TATlmDbGrid::ClipPicture().toImage(), clip);
}

// Record marking on, the marks read from the column VYBRANO, no check of bulk operations.
static void oznacovaniPodleVybrano(TADBGrid20* g) {
    g->TlmSelection().Pouzij = true;
    g->TlmSelection().TabulkaVyberu = QStringLiteral("T_VYBER");
    g->TlmSelection().SloupecOznacujiciVyber = QStringLiteral("VYBRANO");
    g->TlmSelection().KontrolujHromadneOperace = false;
}

// The current row of a marked record keeps the marked colour as its text colour, and
// that text stays readable: it stands on the full highlight, dark enough for yellow,
// while an unmarked current row keeps the light themed tint and its dark text.
TEST(Grid20Paint, MarkedCurrentRowKeepsItsTextReadable) {
    TGridFixture f("SELECT A.ID, A.NAZEV, CASE WHEN A.ID IN (1, 3) THEN 1 ELSE 0 END AS VYBRANO\n"
                   "FROM T A\nORDER BY A.ID");
    oznacovaniPodleVybrano(f.grid);
    f.grid->setFocus();
    using DAcolor::contrast;
    using DAcolor::luminance;
    // The background at the cell's corner and the pixel of the name text that differs
    // most from it.
    auto cell = [&](int row) {
        f.ds.setRecNo(row + 1);
        QApplication::processEvents();
        const QImage img = f.grid->viewport()->grab().toImage();
        const QRect r = f.grid->visualRect(f.grid->model()->index(row, 1));
        const QColor bg = img.pixelColor(r.left() + 1, r.top() + r.height() / 2);
        QColor text = bg;
        for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
            for (int x = r.left() + 2; x < r.right() - 1; ++x)
                if (contrast(img.pixelColor(x, y), bg) > contrast(text, bg)) text = img.pixelColor(x, y);
        return std::make_pair(bg, text);
    };
    const auto [markedBg, markedText] = cell(0);  // ID 1, marked and current
    EXPECT_GT(markedText.red(), 200);             // yellow: red and green, little blue
    EXPECT_GT(markedText.green(), 200);
    EXPECT_LT(markedText.blue(), 100);
    EXPECT_GE(contrast(markedBg, QColor(Qt::yellow)), 4.5);
    const auto [plainBg, plainText] = cell(1);  // ID 2, current, not marked
    EXPECT_GT(luminance(plainBg), 0.5);          // the light tint
    EXPECT_GE(contrast(plainBg, plainText), 4.5);
}

// The marking colour is one program-wide default: set once, both grid generations
// paint the marked rows in it.
TEST(Grid20Paint, MarkColourSetOnceServesBothGridGenerations) {
    struct Zpet {
        ~Zpet() { ADBGridDefaults::MarkedRecordColor = QColor(Qt::yellow); }
    } zpet;
    const QColor barva(255, 160, 160);
    ADBGridDefaults::MarkedRecordColor = barva;
    TGridFixture f("SELECT A.ID, A.NAZEV, CASE WHEN A.ID IN (2, 3) THEN 1 ELSE 0 END AS VYBRANO\n"
                   "FROM T A\nORDER BY A.ID");
    oznacovaniPodleVybrano(f.grid);
    f.ds.first();
    QApplication::processEvents();
    const auto novejsi = [&](int row) {
        const QImage img = f.grid->viewport()->grab().toImage();
        const QRect r = f.grid->visualRect(f.grid->model()->index(row, 1));
        return img.pixelColor(r.right() - 2, r.top() + 2);
    };
    EXPECT_EQ(novejsi(1), barva);  // ID 2
    EXPECT_EQ(novejsi(2), barva);  // ID 3
    EXPECT_NE(novejsi(3), barva);  // ID 4

    QWidget okno;
    okno.resize(700, 300);
    auto* starsi = new TADBGrid(&okno);
    starsi->resize(650, 250);
    starsi->SetDataSet(&f.ds);
    ADBGridAddons::TSelectionProperties vyber(nullptr);
    vyber.Pouzij = true;
    vyber.TabulkaVyberu = QStringLiteral("T_VYBER");
    vyber.SloupecOznacujiciVyber = QStringLiteral("VYBRANO");
    starsi->SetSelectionProperties(vyber);
    comptest::showActive(&okno);
    const auto starsiho = [&](int row) {
        const QImage img = starsi->viewport()->grab().toImage();
        return img.pixelColor(starsi->columnViewportPosition(1) + starsi->columnWidth(1) - 3,
                              starsi->rowViewportPosition(row) + 2);
    };
    EXPECT_EQ(starsiho(1), barva);
    EXPECT_EQ(starsiho(2), barva);
    EXPECT_NE(starsiho(3), barva);
}

// The drawn row means the data row in both grid generations, with the title row shown
// or not: a handler that paints the cells of data row 2 red paints that row alone (the
// current row 0 keeps its selection bar), and it is asked for no other row than the
// four data rows.
TEST(GridDrawRow, AHandlerPaintsTheDataRowItNamesInBothGrids) {
    constexpr int kRow = 2;
    const QColor red(Qt::red);
    for (const bool titles : {true, false}) {
        SCOPED_TRACE(titles ? "titles shown" : "no titles");
        TGridFixture f("SELECT A.ID, A.NAZEV FROM T A ORDER BY A.ID");
        std::set<int> askedNewer, askedOlder;
        f.grid->OnDrawChangeColor = [&](TADBGrid20& g, TAColumn*, TGridDrawState, TCellColors& c) {
            askedNewer.insert(g.DrawDataRow());
            if (g.DrawDataRow() == kRow) c.Brush = red;
        };
        auto opts = f.grid->Options();
        opts.setFlag(TDBGrid::dgTitles, titles);
        f.grid->SetOptions(opts);
        f.ds.first();
        QApplication::processEvents();

        QWidget okno;
        okno.resize(700, 300);
        auto* starsi = new TADBGrid(&okno);
        starsi->resize(650, 250);
        starsi->SetOptions(opts);
        starsi->SetDataSet(&f.ds);
        starsi->OnDrawColumnCell = [&](TADBGrid& g, QPainter& canvas, const QRect& rect, int dataCol, TColumn* column,
                                       TGridDrawState state) {
            askedOlder.insert(g.DrawDataRow());
            if (g.DrawDataRow() == kRow) canvas.setBrush(red);
            if (state.testFlag(gdSelected)) g.p_FillRect(canvas, rect, column, state);
            g.p_DrawFont(canvas, rect, dataCol, column, state);
        };
        comptest::showActive(&okno);

        const QImage novejsi = f.grid->viewport()->grab().toImage();
        const QImage starsiho = starsi->viewport()->grab().toImage();
        for (int row = 0; row < 4; ++row) {
            const QRect r = f.grid->visualRect(f.grid->model()->index(row, 1));
            EXPECT_EQ(novejsi.pixelColor(r.right() - 2, r.top() + 2) == red, row == kRow) << "newer grid, row " << row;
            const QPoint bod(starsi->columnViewportPosition(1) + starsi->columnWidth(1) - 3,
                             starsi->rowViewportPosition(row) + 2);
            EXPECT_EQ(starsiho.pixelColor(bod) == red, row == kRow) << "older grid, row " << row;
        }
        EXPECT_EQ(askedNewer, (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(askedOlder, (std::set<int>{0, 1, 2, 3}));
    }
}

TEST(Grid20Columns, VisibilityFollowsTheLoadedLayout) {
    TGridFixture f;
    BoxCatcher boxes;
    TAColumn* c = f.grid->p_GetColumn("ident");  // ignoring case
    ASSERT_TRUE(c);
    f.grid->p_SetColumnVisible("IDENT", false);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              "Sloupec \"IDENT\" nemá nastaven parametr pro uživatelskou změnu viditelnosti!\r\n\r\n"
              "Při změnách v manažeru sloupců může docházet k problémům s definováním viditelnosti.");
    EXPECT_FALSE(c->Visible());
    c->UserVisible = true;
    f.grid->p_SetColumnVisible("IDENT", true);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(boxes.boxes.size(), 1);
    // A column hidden in the loaded layout stays hidden.
    c->SetVisible(false);
    f.grid->Loaded();
    f.grid->p_SetColumnVisible("IDENT", true);
    EXPECT_FALSE(c->Visible());
    EXPECT_EQ(f.grid->p_GetColumn("NEEXISTUJE"), nullptr);
}

TEST(Grid20Mouse, ClickOnACellDoesNotScrollSideways) {
    TGridFixture f;
    f.grid->SetPrizpusobitSirceOkna(false);
    f.grid->resize(320, 200);
    QApplication::processEvents();
    // Wider than the grid (a resize would fit them again).
    for (int i = 0; i < f.grid->ColumnCount(); ++i) f.grid->AColumn(i)->SetWidth(150);
    f.grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QApplication::processEvents();
    f.grid->SetLeftCol(2);
    QApplication::processEvents();
    const int left = f.grid->LeftCol();
    ASSERT_GT(left, 0);
    // The last, partly visible column of the view.
    const int x = f.grid->viewport()->width() - 3;
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
    QApplication::processEvents();
    EXPECT_EQ(f.grid->LeftCol(), left);
    EXPECT_EQ(f.ds.recNo(), 1);
}

// --- Numbers in the system's format -----------------------------------------------------------

TEST(GridNumbers, DecimalCommaWithoutAFormatOfTheFieldsOwn) {
    db::testing::TestDatabase t(
        "CREATE TABLE N (ID INTEGER NOT NULL PRIMARY KEY, MNOZ NUMERIC(18,6), CENA NUMERIC(15,2),"
        " KOEF DOUBLE PRECISION, POCET INTEGER);"
        "INSERT INTO N VALUES (1, 4.2, 1234.5, 1234.5, 42);"
        "INSERT INTO N VALUES (2, -0.000001, 0, 0.125, -7);"
        "INSERT INTO N VALUES (3, 1000000, 12.05, 1e20, 0);");
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, MNOZ, CENA, KOEF, POCET FROM N ORDER BY ID");
    // Values a form computes itself: a decimal and a floating number in fields of no
    // type of their own.
    ds.addCalculatedField("ZBYTEK", db::FieldType::Unknown);
    ds.addCalculatedField("PODIL", db::FieldType::Unknown);
    ds.onCalcFields = [](db::DataSet& d) {
        d.setValue("ZBYTEK", QVariant::fromValue(db::Decimal{4200000, -6}));
        d.setValue("PODIL", QVariant(0.5));
    };
    ds.open();
    TADBGrid20 g20;
    g20.SetDataSet(&ds);
    TADBGrid old;
    old.SetDataSet(&ds);
    const QString nbsp = QString(QChar(0x00A0));
    const struct {
        int row;
        const char* field;
        QString newer;  // TADBGrid20
        QString older;  // TADBGrid
    } cases[] = {
        {0, "MNOZ", "4,2", "4,2"},
        {1, "MNOZ", "-0,000001", "-0,000001"},
        {2, "MNOZ", "1000000", "1000000"},
        {0, "CENA", "1234,5", "1234,5"},
        {1, "CENA", "0", "0"},
        {2, "CENA", "12,05", "12,05"},
        {0, "KOEF", "1 234,5", "1234,5"},
        {1, "KOEF", "0,125", "0,125"},
        {2, "KOEF", "1E20", "1E20"},
        {0, "POCET", "42", "42"},
        {1, "POCET", "-7", "-7"},
        {0, "ZBYTEK", "4,2", "4,2"},
        {0, "PODIL", "0,5", "0,5"},
    };
    for (const auto& c : cases) {
        const int fi = ds.fieldIndex(c.field);
        QString newer = g20.CellText(c.row, fi);
        newer.replace(nbsp, " ");
        EXPECT_EQ(newer, c.newer) << c.field << " " << c.row;
        QString older = old.CellText(c.row, fi);
        older.replace(nbsp, " ");
        EXPECT_EQ(older, c.older) << c.field << " " << c.row;
    }
    // A format of the field's own, the currency flag and a text handler keep theirs.
    ds.field(ds.fieldIndex("MNOZ")).displayFormat = "0.000";
    ds.field(ds.fieldIndex("CENA")).currency = true;
    ds.field(ds.fieldIndex("KOEF")).onGetText = [](const db::DataSet&, int, int, const QVariant&) {
        return QStringLiteral("vlastní");
    };
    for (const char* f : {"MNOZ", "CENA", "KOEF"}) {
        const int fi = ds.fieldIndex(f);
        EXPECT_EQ(g20.CellText(0, fi), ds.displayTextAt(0, fi)) << f;
        EXPECT_EQ(old.CellText(0, fi), ds.displayTextAt(0, fi)) << f;
    }
    EXPECT_EQ(ds.displayTextAt(0, ds.fieldIndex("MNOZ")), "4,200");
}

// --- Column widths from the fields and their texts ---------------------------------------------

TEST(Grid20Widths, ColumnsStartFromTheirFieldsAndKeepTheirShareWhenFitted) {
    db::testing::TestDatabase t(
        "CREATE TABLE S (TYPSUB VARCHAR(2), NAZEV1 VARCHAR(100), OBEC VARCHAR(60), NUTS5 VARCHAR(6));"
        "INSERT INTO S VALUES ('P', 'Hlavní město Praha', 'Praha', '554782')");
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT TYPSUB, NAZEV1, OBEC, NUTS5 FROM S");
    TADBGrid20 g;
    g.resize(500, 200);
    auto cols = g.Columns();
    cols.Add("TYPSUB", "Typ");
    cols.Add("NAZEV1", "Název");
    cols.Add("OBEC", "Obec");
    cols.Add("NUTS5", "ZÚJ")->SetWidth(90);  // a width of its own stays
    g.SetDataSet(&ds);
    ds.open();
    // Before the grid is shown (and fits them to its width) the columns have the
    // widths of their fields.
    const QFontMetrics fm(g.font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    EXPECT_EQ(g.AColumn(1)->Width(), 80 * digit + 6);  // a long text starts at 80 characters
    EXPECT_EQ(g.AColumn(2)->Width(), 60 * digit + 6);
    const int typ = g.AColumn(0)->Width();
    EXPECT_GE(typ, QFontMetrics(g.horizontalHeader()->font()).horizontalAdvance("Typ") + SipkaWidth);
    EXPECT_LT(typ, 60);
    EXPECT_EQ(g.AColumn(3)->Width(), 90);
    // Shown, the grid fits them: the name keeps the widest share, the type the narrowest.
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.p_GetVisibleColumnsWidth() + 1, g.p_SirkaGridu());
    EXPECT_GT(g.AColumn(1)->Width(), 3 * g.AColumn(0)->Width());
    EXPECT_GT(g.AColumn(1)->Width(), g.AColumn(2)->Width());
}

TEST(Grid20Widths, FitToTextMeasuresBoldRowsBold) {
    db::testing::TestDatabase t(
        "CREATE TABLE B (ID INTEGER, NAZEV VARCHAR(60));"
        "INSERT INTO B VALUES (1, 'Krátký');"
        "INSERT INTO B VALUES (2, 'WWWWWWWWWWWWWWWWWWWW Provozní celek');");
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, NAZEV FROM B ORDER BY ID");
    ds.open();
    TADBGrid20 g;
    g.resize(900, 200);
    g.SetDataSet(&ds);
    g.OnRowFont = [](const TADBGrid20& grid, int row) {
        QFont f = grid.font();
        f.setBold(row == 1);
        return f;
    };
    g.show();
    QApplication::processEvents();
    g.p_RoztahniSloupcePodleTextu();
    QFont bold = g.font();
    bold.setBold(true);
    const QString text = QString::fromUtf8("WWWWWWWWWWWWWWWWWWWW Provozní celek");
    const int boldWidth = QFontMetrics(bold).horizontalAdvance(text);
    ASSERT_GT(boldWidth, QFontMetrics(g.font()).horizontalAdvance(text));
    // The text and the cell's margins (2 pixels each side) and its line fit.
    EXPECT_GE(g.AColumn(1)->Width(), boldWidth + 5);
    EXPECT_EQ(g.RowFont(1).bold(), true);
    EXPECT_EQ(g.RowFont(0).bold(), false);
}
