// Record marking of the newer grid: the marking actions and keys, the statements on
// the mark table, the refining column, the bulk-operation switch and the marked
// colour, on real embedded databases.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "ADBGrid20.h"
#include "ADBGridAddons.h"
#include "ActionList.h"
#include "ComponentsTestUtil.h"
#include "TestDatabase.h"

using comptest::BoxCatcher;

namespace {

// Four records and one mark, which belongs to user jiny on record 1. Tests that expect nothing to
// be written therefore compare the count of T_VYBER with 1, not 0. T_VYBER has no primary key, so
// the database accepts the same user and ID twice; a repeated mark shows up in the listed marks
// instead of raising an error.
const char* kFixture =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40));"
    "CREATE TABLE T_VYBER (UZIV VARCHAR(30) NOT NULL, ID INTEGER NOT NULL, DRUH VARCHAR(10));"
    "INSERT INTO T VALUES (1, 'Bříza');"
    "INSERT INTO T VALUES (2, 'Akát');"
    "INSERT INTO T VALUES (3, 'Dub');"
    "INSERT INTO T VALUES (4, 'Jasan');"
    "INSERT INTO T_VYBER VALUES ('jiny', 1, NULL);";

// A form with a tool bar, a menu bar, an edit and a grid over T whose select shows
// the user's marks in VYBRANO.
struct TMarkFixture {
    // The login goes to two places: the :UZIV parameter, which decides the marks counted in
    // VYBRANO, and TlmGlobal().UserLogin, under which the grid writes marks. They must agree, or a
    // record marked by F11 would not come back as marked. An empty login is accepted and stands
    // for a missing user.
    explicit TMarkFixture(const QString& login = "novak") : t(kFixture) {
        t.transaction().start();
        ds.setTransaction(&t.transaction());
        ds.setSelectSql(
            "SELECT A.ID, A.NAZEV, (SELECT COUNT(*) FROM T_VYBER V WHERE V.ID = A.ID AND V.UZIV = :UZIV) AS VYBRANO\n"
            "FROM T A ORDER BY A.ID");
        ds.setParam("UZIV", login);
        ds.open();
        form = new QWidget;
        form->setObjectName("frmSeznam");
        auto* layout = new QVBoxLayout(form);
        menuBar = new QMenuBar(form);
        layout->setMenuBar(menuBar);
        QMenu* upravy = menuBar->addMenu(QStringLiteral("Úpravy"));
        menuItem = upravy->addAction(QStringLiteral("Označení"));
        toolBar = new QToolBar(form);
        layout->addWidget(toolBar);
        button = new QToolButton(toolBar);
        toolBar->addWidget(button);
        edit = new QLineEdit(form);
        layout->addWidget(edit);
        grid = new TADBGrid20(form);
        grid->setObjectName("grdSeznam");
        layout->addWidget(grid);
        grid->SetDataSet(&ds);
        grid->TlmGlobal().UserLogin = login;
        TSelectionProperties& s = grid->TlmSelection();
        s.Pouzij = true;
        s.TabulkaVyberu = "T_VYBER";
        s.SloupecOznacujiciVyber = "VYBRANO";
        s.SloupecPrimarnihoKlice = "ID";
        s.ToolButton = button;
        s.PolozkaMenu = menuItem;
        form->resize(500, 400);
        form->show();
        // F11 acts only while the grid has the focus, and focus needs an active window. Events are
        // processed here so that showing and focusing are done before a test sends its first key.
        QApplication::setActiveWindow(form);
        grid->setFocus();
        QApplication::processEvents();
    }
    // The form goes first because its grid was given a pointer to ds; the data set is then closed
    // while its transaction and database still exist. BulkOperationsAllowed is shared by the whole
    // process, so it is put back to true for the tests that follow one which switched it off.
    ~TMarkFixture() {
        delete form;
        ds.close();
        BulkOperationsAllowed = true;
    }
    // Gives the user's rows as one string ordered by ID, with DRUH after a colon when it is set:
    // (2, NULL) and (3, 'JINY') give "2,3:JINY". COALESCE is needed because joining text with NULL
    // gives NULL, which would lose the ID as well. It reads the table itself, so it tells what was
    // written, not what the grid displays.
    QString marks(const QString& user = "novak") {
        return t.scalar(QStringLiteral("SELECT LIST(ID || COALESCE(':' || DRUH, ''), ',') FROM "
                                       "(SELECT ID, DRUH FROM T_VYBER WHERE UZIV = '%1' ORDER BY ID, DRUH)")
                            .arg(user));
    }
    int current() { return int(ds.asInt64("ID")); }
    // Positions are 0 toggle, 1 separator, 2 mark all shown, 3 unmark all. Call it only after
    // AddMenuControls has returned true, since fvActionList is null before that.
    QAction* action(int i) { return grid->TlmSelection().fvActionList->actions().at(i); }

    // Declared before ds, so ds is destroyed first and does not outlive its database.
    db::testing::TestDatabase t;
    db::DataSet ds;
    QWidget* form;
    QMenuBar* menuBar;
    QAction* menuItem;
    QToolBar* toolBar;
    QToolButton* button;
    QLineEdit* edit;
    TADBGrid20* grid;
};

}  // namespace

TEST(GridMarking, MenuControlsGetTheFourActions) {
    TMarkFixture f;
    // With both arguments false the call returns false and creates no action list.
    EXPECT_FALSE(f.grid->TlmSelection().AddMenuControls(false, false));
    EXPECT_FALSE(f.grid->TlmSelection().fvActionList);
    ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
    const QList<QAction*> actions = f.grid->TlmSelection().fvActionList->actions();
    ASSERT_EQ(actions.size(), 4);
    struct {
        const char* caption;
        QKeySequence key;
    } expected[] = {
        {"Označení/Odznačení záznamu", QKeySequence(Qt::Key_F11)},
        {"-", QKeySequence()},
        {"Označení všech zobrazených záznamů", QKeySequence(Qt::CTRL | Qt::Key_F11)},
        {"Odznačení všech záznamů", QKeySequence(Qt::SHIFT | Qt::Key_F11)},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(actions[i]->toolTip(), QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(actions[i]->shortcut(), expected[i].key);
    }
    // The separator is a real action in the list, with "-" as its text and no key, so it takes
    // index 1 and pushes the two bulk actions to 2 and 3.
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(f.button->defaultAction(), actions[0]);
    EXPECT_EQ(f.button->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_TRUE(f.button->menu());
    // The lists are compared by pointer: the button's menu and the menu item's submenu hold the
    // very same action objects, not copies.
    EXPECT_EQ(f.button->menu()->actions(), actions);
    ASSERT_TRUE(f.menuItem->menu());
    EXPECT_EQ(f.menuItem->menu()->actions(), actions);
    // A second call replaces the actions.
    QPointer<QAction> old = actions[0];
    ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, false));
    // A QPointer turns null when its object is deleted, so the old action is gone by the time the
    // call returns. Two live actions with F11 in the same context would be ambiguous to Qt, and
    // neither would trigger.
    EXPECT_TRUE(old.isNull());
}

TEST(GridMarking, F11TogglesTheCurrentRecordAndMovesOn) {
    TMarkFixture f;
    ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
    // setRecNo counts from 1 while IsSelectedRow counts from 0, so record 2 is row 1. The IDs are
    // ordered without gaps, which makes the record number equal to the ID here.
    f.ds.setRecNo(2);
    QTest::keyClick(f.grid, Qt::Key_F11);
    EXPECT_EQ(f.marks(), "2");
    EXPECT_EQ(f.current(), 3);
    // The row reads as marked although the test has not reopened ds, so marking itself has to
    // bring the shown state up to date.
    EXPECT_TRUE(f.grid->TlmSelection().IsSelectedRow(1));
    EXPECT_FALSE(f.grid->TlmSelection().IsSelectedRow(0));  // the other user's mark
    // Back on the marked record: F11 removes its row.
    f.ds.setRecNo(2);
    // IsSelected takes a column and answers for the current record, so the cursor had to be moved
    // back first; F11 had left it on record 3.
    EXPECT_TRUE(f.grid->TlmSelection().IsSelected(f.grid->AColumn(0)));
    QTest::keyClick(f.grid, Qt::Key_F11);
    EXPECT_EQ(f.marks(), "");
    EXPECT_EQ(f.marks("jiny"), "1");
}

TEST(GridMarking, KeysInAnotherControlDoNotMark) {
    TMarkFixture f;
    ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
    f.edit->setFocus();
    QApplication::processEvents();
    // A shortcut valid in the whole window would fire here too. The empty result shows that the
    // key is tied to the grid.
    QTest::keyClick(f.edit, Qt::Key_F11);
    EXPECT_EQ(f.marks(), "");
    // The tool button and the menu item act also without the grid's focus.
    f.button->click();
    EXPECT_EQ(f.marks(), "1");
    // The click marked record 1 and moved to record 2, so this trigger adds 2 instead of removing
    // 1 again.
    f.menuItem->menu()->actions().at(0)->trigger();
    EXPECT_EQ(f.marks(), "1,2");
}

TEST(GridMarking, CtrlF11MarksOnlyTheUnmarked) {
    TMarkFixture f;
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 3, NULL)");
    // Reopening runs the select again, so that VYBRANO counts the row just inserted for record 3.
    f.ds.close();
    f.ds.open();
    ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
    f.action(2)->trigger();
    // Record 3 must appear once. A second row for it would read "1,2,3,3,4".
    EXPECT_EQ(f.marks(), "1,2,3,4");
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(f.grid->TlmSelection().IsSelectedRow(row)) << row;
}

TEST(GridMarking, ShiftF11AsksAndRemovesEveryMarkOfTheUser) {
    TMarkFixture f;
    // The two rows differ in DRUH and no refining column is set, so the removal has to take both.
    // The data set is not reopened after these inserts.
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 2, NULL); INSERT INTO T_VYBER VALUES ('novak', 3, 'JINY')");
    ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
    {
        // The catcher answers No in place of a user. Each catcher has its own block, so the No
        // answer ends before the one with Yes begins.
        BoxCatcher no(RIdiro::IDNO);
        f.action(3)->trigger();
        ASSERT_EQ(no.boxes.size(), 1);
        EXPECT_EQ(no.boxes[0].text, QStringLiteral("Opravdu si přejete odznačit veškeré záznamy?"));
        EXPECT_EQ(no.boxes[0].caption, "Dotaz");
        // MB_DEFBUTTON2 makes No the default button, so a hasty Enter keeps the marks.
        EXPECT_EQ(no.boxes[0].flags, RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2);
    }
    EXPECT_EQ(f.marks(), "2,3:JINY");
    {
        BoxCatcher yes(RIdiro::IDYES);
        f.action(3)->trigger();
        EXPECT_EQ(yes.boxes.size(), 1);
    }
    EXPECT_EQ(f.marks(), "");
    EXPECT_EQ(f.marks("jiny"), "1");
}

TEST(GridMarking, UnmarkQuestionOfStockMovements) {
    TMarkFixture f;
    // The table name alone selects the wording of the question. ConfirmUnmarkAll is called
    // directly rather than through the action, so no statement runs on zmena_vyber, which the
    // fixture does not create.
    f.grid->TlmSelection().TabulkaVyberu = "zmena_vyber";
    BoxCatcher no(RIdiro::IDNO);
    EXPECT_FALSE(f.grid->TlmSelection().ConfirmUnmarkAll());
    ASSERT_EQ(no.boxes.size(), 1);
    EXPECT_EQ(no.boxes[0].text,
              QStringLiteral("Opravdu si přejete odznačit veškeré skladové pohyby všech typů a na všech skladových "
                             "místech?"));
}

TEST(GridMarking, ShiftF11OnAnEmptyListRemovesNothing) {
    TMarkFixture f;
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 2, NULL)");
    f.ds.close();
    // IDs end at 4, so this condition leaves no record to show, while the mark on record 2 stays
    // in the table. It must survive even though the prepared answer is Yes.
    f.ds.setSelectSql(f.ds.selectSql().replace("ORDER BY", "WHERE A.ID > 100 ORDER BY"));
    f.ds.open();
    ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
    BoxCatcher yes(RIdiro::IDYES);
    f.action(3)->trigger();
    EXPECT_EQ(f.marks(), "2");
}

TEST(GridMarking, RefiningColumnAndValue) {
    TMarkFixture f;
    // Sloupec names one more column of the mark table and Hodnota its value. The pair is written
    // with a new mark and tested when one is removed, so marks with another DRUH are left alone.
    f.grid->TlmSelection().ZpresnujiciUdaje.Sloupec = "DRUH";
    f.grid->TlmSelection().ZpresnujiciUdaje.Hodnota = "A";
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 1, 'B')");
    f.ds.close();
    f.ds.open();
    EXPECT_EQ(f.grid->TlmSelection().MarkWhereClause(), "(UZIV=:UZIV) AND (ID=:VALUE) AND (DRUH=:VALUE2)");
    f.ds.setRecNo(2);
    f.grid->TlmSelection().MarkRecords(TSelectionProperties::mmToggleCurrent);
    EXPECT_EQ(f.marks(), "1:B,2:A");
    // Record 1 shows marked (by the mark with B); unmarking it removes only the A row.
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 1, 'A')");
    f.ds.close();
    // The select counts marks without looking at DRUH, so record 1 now has VYBRANO = 2. A count
    // above 1 must read as marked as well, or the toggle would insert a second A row.
    f.ds.open();
    f.ds.setRecNo(1);
    f.grid->TlmSelection().MarkRecords(TSelectionProperties::mmToggleCurrent);
    EXPECT_EQ(f.marks(), "1:B,2:A");
}

TEST(GridMarking, InvertAllRunsOneStatementPerRecord) {
    TMarkFixture f;
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 2, NULL)");
    f.ds.close();
    f.ds.open();
    // Each record flips: 2 loses its mark, and 1, 3 and 4 gain one. Marking all would have given
    // "1,2,3,4".
    f.grid->TlmSelection().MarkRecords(TSelectionProperties::mmInvertAll);
    EXPECT_EQ(f.marks(), "1,3,4");
}

TEST(GridMarking, MultiSelectedRowsAreMarkedTogether) {
    TMarkFixture f;
    // Marking several rows at once is set up in three places: these two switches of the grid and
    // the selection mode of the view.
    f.grid->AllowMultiMarkF11 = true;
    f.grid->dgMultiSelect = true;
    f.grid->setSelectionMode(QAbstractItemView::MultiSelection);
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 4, NULL)");
    f.ds.close();
    f.ds.open();
    // Starts from an empty selection, so that a row selected by opening the data cannot join the
    // three chosen below.
    f.grid->selectionModel()->clearSelection();
    // Rows 1, 3 and 0 are IDs 2, 4 and 1. ID 3 is left out and must stay unmarked.
    for (int row : {1, 3, 0})
        f.grid->selectionModel()->select(f.grid->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(f.grid->selectionModel()->selectedRows().size(), 3);
    // With several rows selected the toggle only adds marks. Flipping each row would remove 4 and
    // give "1,2".
    f.grid->TlmSelection().MarkRecords(TSelectionProperties::mmToggleCurrent);
    EXPECT_EQ(f.marks(), "1,2,4");  // the marked one (4) stays as it was
}

TEST(GridMarking, BulkOperationsOffHidesTheControlsAndTheColour) {
    TMarkFixture f;
    f.t.exec("INSERT INTO T_VYBER VALUES ('novak', 1, NULL)");
    f.ds.close();
    f.ds.open();
    EXPECT_TRUE(f.grid->TlmSelection().IsSelectedRow(0));
    BulkOperationsAllowed = false;
    EXPECT_FALSE(f.grid->TlmSelection().AddMenuControls(true, true));
    EXPECT_FALSE(f.button->isVisible());
    EXPECT_FALSE(f.menuItem->isVisible());
    // The mark is still in T_VYBER; only its display is switched off.
    EXPECT_FALSE(f.grid->TlmSelection().IsSelectedRow(0));
    // Without the check of bulk operations the grid marks again.
    f.grid->TlmSelection().KontrolujHromadneOperace = false;
    // BulkOperationsAllowed is still false, so this succeeds only because the grid no longer looks
    // at it.
    EXPECT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
    EXPECT_TRUE(f.button->isVisible());
    EXPECT_TRUE(f.grid->TlmSelection().IsSelectedRow(0));
}

TEST(GridMarking, NothingHappensWithoutUserOrWithBadNames) {
    {
        TMarkFixture f("");
        ASSERT_TRUE(f.grid->TlmSelection().AddMenuControls(true, true));
        QTest::keyClick(f.grid, Qt::Key_F11);
        // The whole table is counted, not one user's marks, so a row written under an empty login
        // would be noticed too.
        EXPECT_EQ(f.t.scalar("SELECT COUNT(*) FROM T_VYBER"), "1");
        // A toggle that marks nothing must not step to the next record either.
        EXPECT_EQ(f.current(), 1);
    }
    // A table name cannot be bound as a parameter, so anything but one plain name must lead to no
    // statement. Placed after INSERT INTO, the first text would copy the IDs of all four records
    // and raise the count from 1 to 5.
    const char* badTables[] = {"T_VYBER (UZIV, ID) SELECT 'x', ID FROM T; --", "", "T_VYBER X"};
    for (const char* table : badTables) {
        TMarkFixture f;
        f.grid->TlmSelection().TabulkaVyberu = table;
        f.grid->TlmSelection().MarkRecords(TSelectionProperties::mmToggleCurrent);
        EXPECT_EQ(f.t.scalar("SELECT COUNT(*) FROM T_VYBER"), "1") << table;
    }
    TMarkFixture f;
    // The select has no column NENI, so it cannot be read which records are marked. Marking all
    // must then do nothing rather than take every record for unmarked.
    f.grid->TlmSelection().SloupecOznacujiciVyber = "NENI";
    f.grid->TlmSelection().MarkRecords(TSelectionProperties::mmMarkAll);
    EXPECT_EQ(f.t.scalar("SELECT COUNT(*) FROM T_VYBER"), "1");
}

// --- The older grid's version ------------------------------------------------------------------

namespace {

// The older grid's marking on a plain grid over T with 40 records.
struct TOldMarkFixture {
    // The loop adds IDs 5 to 40 to the four of kFixture, so record n has ID n and sits in row n -
    // 1. That is more than the form can show at once, which the scrolling test needs.
    TOldMarkFixture() : t(kFixture) {
        QString rows;
        for (int i = 5; i <= 40; ++i) rows += QStringLiteral("INSERT INTO T VALUES (%1, 'Strom %1');").arg(i);
        t.exec(rows);
        t.transaction().start();
        ds.setTransaction(&t.transaction());
        ds.setSelectSql(
            "SELECT A.ID, A.NAZEV, (SELECT COUNT(*) FROM T_VYBER V WHERE V.ID = A.ID AND V.UZIV = 'novak') AS VYBRANO\n"
            "FROM T A ORDER BY A.ID");
        ds.open();
        form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        auto* bar = new QToolBar(form);
        layout->addWidget(bar);
        button = new QToolButton(bar);
        bar->addWidget(button);
        grid = new TDBGrid(form);
        layout->addWidget(grid);
        grid->SetDataSet(&ds);
        form->resize(400, 300);
        form->show();
        QApplication::processEvents();
        // The marking object is created apart from the grid and owned by the fixture. Its user
        // login is a global of ADBGridAddons, not a property of the grid.
        sel = std::make_unique<ADBGridAddons::TSelectionProperties>(grid);
        sel->Pouzij = true;
        sel->TabulkaVyberu = "T_VYBER";
        sel->SloupecOznacujiciVyber = "VYBRANO";
        sel->SloupecPrimarnihoKlice = "ID";
        sel->ToolButton = button;
        ADBGridAddons::SelectionUserLogin = "novak";
    }
    // The marking object was built on the grid, so it goes before the form deletes that grid. The
    // two globals are reset because they would otherwise carry over into the next test.
    ~TOldMarkFixture() {
        sel.reset();
        delete form;
        ds.close();
        ADBGridAddons::SelectionUserLogin.clear();
        ADBGridAddons::SelectionAllowed = true;
    }
    QString marks() {
        return t.scalar("SELECT LIST(ID, ',') FROM (SELECT ID FROM T_VYBER WHERE UZIV = 'novak' ORDER BY ID)");
    }
    db::testing::TestDatabase t;
    db::DataSet ds;
    QWidget* form;
    QToolButton* button;
    TDBGrid* grid;
    std::unique_ptr<ADBGridAddons::TSelectionProperties> sel;
};

}  // namespace

TEST(OldGridMarking, NamedActionsAndTheRecordKeepsItsRow) {
    TOldMarkFixture f;
    ASSERT_TRUE(f.sel->AddMenuControls(true, false));
    QStringList names;
    for (QAction* a : f.sel->fvActionList->actions()) names << a->objectName();
    EXPECT_EQ(names, QStringList({"ToggleRecSel", "", "SelectAllVisible", "DeselectAll"}));
    // Scrolled down: record 20 is the fourth shown row.
    f.grid->scrollTo(f.grid->model()->index(16, 0), QAbstractItemView::PositionAtTop);
    f.ds.setRecNo(20);
    // Row 19 minus top row 16 gives 3. The top row is read again after marking, and an equal
    // difference means that the record kept its height on the screen.
    const int offset = 19 - f.grid->rowAt(0);
    f.sel->fvActionList->actions().at(0)->trigger();
    EXPECT_EQ(f.marks(), "20");
    EXPECT_EQ(f.ds.asInt64("ID"), 21);
    EXPECT_EQ(19 - f.grid->rowAt(0), offset);
    EXPECT_TRUE(f.sel->IsSelectedRow(19));
    EXPECT_TRUE(f.ds.allFetched());
}

TEST(OldGridMarking, SelectionAllowedAndUserLogin) {
    TOldMarkFixture f;
    ADBGridAddons::SelectionUserLogin.clear();
    f.sel->MarkRecords(ADBGridAddons::TSelectionProperties::mmMarkAll);
    EXPECT_EQ(f.marks(), "");
    ADBGridAddons::SelectionUserLogin = "novak";
    ADBGridAddons::SelectionAllowed = false;
    EXPECT_FALSE(f.sel->AddMenuControls(true, true));
    EXPECT_FALSE(f.button->isVisible());
    // The switch blocks a direct call as well, not only the creation of the controls.
    f.sel->MarkRecords(ADBGridAddons::TSelectionProperties::mmMarkAll);
    EXPECT_EQ(f.marks(), "");
    ADBGridAddons::SelectionAllowed = true;
    f.sel->MarkRecords(ADBGridAddons::TSelectionProperties::mmMarkAll);
    // All 40 records are marked, including those below the visible part of the grid.
    EXPECT_EQ(f.t.scalar("SELECT COUNT(*) FROM T_VYBER WHERE UZIV = 'novak'"), "40");
}
