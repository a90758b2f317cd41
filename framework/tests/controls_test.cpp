/*
 * Checks the helpers for widgets against real Qt controls: empty edits and focus, combo boxes, the
 * database grid with its columns and mouse position, locating records, layout fitting, and
 * pictures and report templates from program resources. Grid and data set tests share a fixture
 * with a four-row table, an open transaction and an open data set, so the cursor position in that
 * data set is state that successive steps change. Focus and mouse tests need a window that is
 * really shown, and wait for it before measuring anything. The resource tests read from a byte
 * array registered with Qt for the whole suite.
 */
#include <Db.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QResource>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "DADBGrid.h"
#include "DARodivReport.h"
#include "RIdiro.h"
#include "TestDatabase.h"

namespace {

// Program resources for the tests (rcc -binary of: Obrazky/Znacka1.png (3 x 2, red),
// Obrazky/Stary.gif (1 x 1), Obrazky/Rozbity.bin (no picture), Sestavy/idluncis).
const unsigned char kTestResources[] = {
    0x71, 0x72, 0x65, 0x73, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x01, 0x46, 0x00, 0x00, 0x00, 0x18, 0x00,
    0x00, 0x00, 0xb8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0xc5, 0xa1, 0x61, 0x62, 0x6c, 0x6f,
    0x6e, 0x61, 0x20, 0x73, 0x65, 0x73, 0x74, 0x61, 0x76, 0x79, 0x00, 0x00, 0x00, 0x49, 0x89, 0x50, 0x4e,
    0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x03,
    0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x10,
    0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x41, 0x0c, 0x70, 0x16, 0x00, 0x41,
    0xd2, 0x05, 0xfb, 0x87, 0xf0, 0xb9, 0x48, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42,
    0x60, 0x82, 0x00, 0x00, 0x00, 0x2b, 0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
    0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c,
    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b, 0x00, 0x00,
    0x00, 0x0c, 0x6e, 0x65, 0x6e, 0x69, 0x20, 0x6f, 0x62, 0x72, 0x61, 0x7a, 0x65, 0x6b, 0x00, 0x07, 0x05,
    0x98, 0x91, 0x89, 0x00, 0x4f, 0x00, 0x62, 0x00, 0x72, 0x00, 0x61, 0x00, 0x7a, 0x00, 0x6b, 0x00, 0x79,
    0x00, 0x07, 0x09, 0xca, 0xa8, 0x79, 0x00, 0x53, 0x00, 0x65, 0x00, 0x73, 0x00, 0x74, 0x00, 0x61, 0x00,
    0x76, 0x00, 0x79, 0x00, 0x08, 0x0b, 0x3c, 0x47, 0xe3, 0x00, 0x69, 0x00, 0x64, 0x00, 0x6c, 0x00, 0x75,
    0x00, 0x6e, 0x00, 0x63, 0x00, 0x69, 0x00, 0x73, 0x00, 0x0b, 0x01, 0x82, 0xd8, 0x07, 0x00, 0x5a, 0x00,
    0x6e, 0x00, 0x61, 0x00, 0x63, 0x00, 0x6b, 0x00, 0x61, 0x00, 0x31, 0x00, 0x2e, 0x00, 0x70, 0x00, 0x6e,
    0x00, 0x67, 0x00, 0x09, 0x08, 0x9c, 0xf8, 0xb6, 0x00, 0x53, 0x00, 0x74, 0x00, 0x61, 0x00, 0x72, 0x00,
    0x79, 0x00, 0x2e, 0x00, 0x67, 0x00, 0x69, 0x00, 0x66, 0x00, 0x0b, 0x00, 0x0a, 0xa9, 0xde, 0x00, 0x52,
    0x00, 0x6f, 0x00, 0x7a, 0x00, 0x62, 0x00, 0x69, 0x00, 0x74, 0x00, 0x79, 0x00, 0x2e, 0x00, 0x62, 0x00,
    0x69, 0x00, 0x6e, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x01, 0xa2, 0x80, 0xbf, 0x2a, 0xa1, 0x00, 0x00, 0x00, 0x72, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
    0x00, 0x00, 0x90, 0x00, 0x00, 0x01, 0xa2, 0x80, 0xbf, 0x2a, 0xa1, 0x00, 0x00, 0x00, 0x3e, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x01, 0xa2, 0x80, 0xbf, 0x2a, 0xa1, 0x00,
    0x00, 0x00, 0x5a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x61, 0x00, 0x00, 0x01, 0xa2,
    0x80, 0xbf, 0x2a, 0xa1};
const unsigned int kTestResourcesLen = 480;

// Replaces message boxes with a log of "caption|text" entries and answers OK, so a reported error
// does not stop the test in a modal window.
class Boxes : public ::testing::Test {
  protected:
    void SetUp() override {
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int) {
            shown << caption + QStringLiteral("|") + text;
            return RIdiro::IDOK;
        };
    }
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }
    QStringList shown;
};

using Edits = Boxes;

TEST_F(Edits, EmptyEditIsReportedAndFocused) {
    // The controls are children of the form and are destroyed with it, so the plain new calls need
    // no delete.
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* other = new QLineEdit(&form);
    auto* edit = new QLineEdit(&form);
    auto* combo = new QComboBox(&form);
    combo->setEditable(true);
    auto* memo = new QTextEdit(&form);
    // The casts give the elements one common type; a braced list of different pointer types could
    // not be deduced in the loop.
    for (QWidget* w : {static_cast<QWidget*>(other), static_cast<QWidget*>(edit),
                       static_cast<QWidget*>(combo), static_cast<QWidget*>(memo)}) {
        lay->addWidget(w);
    }
    form.show();
    QApplication::setActiveWindow(&form);
    // A widget gets the keyboard focus only in the active window. Without this wait the hasFocus
    // check below would depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Puts the focus somewhere else first, so that finding it in `edit` later proves the function
    // moved it.
    other->setFocus();

    edit->setText(QStringLiteral("   "));
    // True means the edit is empty and the user has been told. Blanks alone count as empty.
    EXPECT_TRUE(RIdiro::DA_CheckEmptyEdit(edit, QStringLiteral("Vyplňte název!")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QStringLiteral("Chyba!|Vyplňte název!"));
    EXPECT_TRUE(edit->hasFocus());

    edit->setText(QStringLiteral(" Novák "));
    EXPECT_FALSE(RIdiro::DA_CheckEmptyEdit(edit, QStringLiteral("x")));
    combo->setEditText(QStringLiteral("Praha"));
    EXPECT_FALSE(RIdiro::DA_CheckEmptyEdit(combo, QStringLiteral("x")));
    // Still one box: the two filled controls returned false without reporting anything.
    EXPECT_EQ(shown.size(), 1);

    // A memo has no text for this test: always empty.
    memo->setPlainText(QStringLiteral("plno"));
    EXPECT_TRUE(RIdiro::DA_CheckEmptyEdit(memo, QStringLiteral("Poznámka")));
    EXPECT_EQ(shown.size(), 2);
}

TEST(Focus, OnlyOnAShowingEnabledForm) {
    QWidget shown;
    auto* a = new QLineEdit(&shown);
    auto* b = new QLineEdit(&shown);
    // Moves the second edit away from the first, as there is no layout to keep them from
    // overlapping.
    b->move(0, 30);
    shown.show();
    QApplication::setActiveWindow(&shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    a->setFocus();

    // This form is never shown, so its edit must refuse the focus, and the edit that has it must
    // not lose it.
    QWidget hidden;
    auto* h = new QLineEdit(&hidden);
    EXPECT_FALSE(RIdiro::DA_SafeSetFocus(h));
    EXPECT_TRUE(a->hasFocus());

    // The edit itself is enabled here; the refusal comes from the disabled form above it.
    shown.setEnabled(false);
    EXPECT_FALSE(RIdiro::DA_SafeSetFocus(b));
    shown.setEnabled(true);
    // Disabling a widget takes the focus from it in Qt, and enabling does not bring it back, so it
    // is set again.
    a->setFocus();

    // Now the form is fine and the control itself is disabled, which must be refused as well.
    b->setEnabled(false);
    EXPECT_FALSE(RIdiro::DA_SafeSetFocusControl(b));
    b->setEnabled(true);
    EXPECT_TRUE(RIdiro::DA_SafeSetFocusObject(b));
    EXPECT_TRUE(b->hasFocus());

    // An object that is not a widget cannot take the focus; like a null pointer it gives false and
    // no error.
    QObject plain;
    EXPECT_FALSE(RIdiro::DA_SafeSetFocusObject(&plain));
    EXPECT_FALSE(RIdiro::DA_SafeSetFocus(nullptr));
}

TEST(Combo, SelectsAddingWhenMissing) {
    QComboBox c;
    c.addItems({QStringLiteral("Praha"), QStringLiteral("Brno")});
    // Returns the index of the selected item: "BRNO" matches the existing "Brno" at 1. A missing
    // text is appended, so "Ostrava" gets index 2.
    EXPECT_EQ(RIdiro::DA_ComboSelectItem(&c, QStringLiteral("BRNO")), 1);
    EXPECT_EQ(c.count(), 2) << "found ignoring letter case";
    EXPECT_EQ(RIdiro::DA_ComboSelectItem(&c, QStringLiteral("Ostrava")), 2);
    EXPECT_EQ(c.itemText(2), QStringLiteral("Ostrava"));
    EXPECT_EQ(c.currentIndex(), 2);
    // An empty text is neither searched nor added. The result is -1 and the previous selection
    // stays.
    EXPECT_EQ(RIdiro::DA_ComboSelectItem(&c, QString()), -1);
    EXPECT_EQ(c.currentIndex(), 2);
}

// Rows 2 and 3 share a company number and differ in KOD_PRO, so finding one of them takes two
// fields. Row 2 has the same text as name and abbreviation, and row 4 has no abbreviation.
const char* kSubjekty =
    "CREATE TABLE SUB (ID INTEGER, ICO CHAR(8), KOD_PRO VARCHAR(5), NAZEV VARCHAR(60), ZKRATKA VARCHAR(20));"
    "INSERT INTO SUB VALUES (1, '11111111', '0', 'Alfa s.r.o.', 'Alfa');"
    "INSERT INTO SUB VALUES (2, '22222222', '0', 'Beta a.s.', 'Beta a.s.');"
    "INSERT INTO SUB VALUES (3, '22222222', '1', 'Beta provoz', 'Beta');"
    "INSERT INTO SUB VALUES (4, '44444444', '0', 'Gama', NULL)";

// The member order matters: the transaction needs the database and the data set needs the
// transaction. C++ constructs members in the order of declaration and destroys them in reverse,
// whatever the initializer list says.
class Grids : public ::testing::Test {
  protected:
    Grids() : t(kSubjekty), tr(&t.db()), ds(&tr) {
        tr.start();
        // Sorting by ID makes the record number equal to the ID, 1 to 4, which the tests use when
        // they check positions.
        ds.setSelectSql(QStringLiteral("select ID, ICO, KOD_PRO, NAZEV, ZKRATKA from SUB order by ID"));
        ds.open();
    }
    db::testing::TestDatabase t;
    db::Transaction tr;
    db::DataSet ds;
};

TEST_F(Grids, ColumnsByFieldName) {
    TDBGrid grid;
    grid.SetDataSet(&ds);
    ASSERT_EQ(grid.ColumnCount(), 5) << "without columns of its own the grid shows the fields";

    // Field names are compared without regard to letter case. An unknown name or a null grid gives
    // a null pointer.
    EXPECT_EQ(RIdiro::DA_GridColumnByFieldName(&grid, QStringLiteral("nazev")), grid.Column(3));
    EXPECT_EQ(RIdiro::DA_GridColumnByFieldName(&grid, QStringLiteral("NIC")), nullptr);
    EXPECT_EQ(RIdiro::DA_GridColumnByFieldName(nullptr, QStringLiteral("ID")), nullptr);
    EXPECT_EQ(RIdiro::DA_GridColumnIndex(&grid, QStringLiteral("Ico")), 1);
    EXPECT_EQ(RIdiro::DA_GridColumnIndex(&grid, QStringLiteral("ID")), 0);
    // Index 0 is therefore ambiguous. To find out whether a column exists, use
    // DA_GridColumnByFieldName and test for null, or the variant taking a field, which returns -1.
    EXPECT_EQ(RIdiro::DA_GridColumnIndex(&grid, QStringLiteral("NIC")), 0) << "missing is 0 as well";
    EXPECT_EQ(RIdiro::DA_GridColumnIndexOfField(&grid, &ds.field(2)), 2);
    db::DataSetField foreign;
    foreign.name = QStringLiteral("NIC");
    EXPECT_EQ(RIdiro::DA_GridColumnIndexOfField(&grid, &foreign), -1);
    EXPECT_EQ(RIdiro::DA_GridColumnIndexOfField(&grid, nullptr), -1);

    EXPECT_EQ(RIdiro::DA_GridFirstVisibleColumn(&grid), 0);
    // Hiding has to change two states together, the grid's own column object and the section of
    // the Qt table view. The next two checks read one each.
    RIdiro::DA_GridColumnSetVisible(&grid, QStringLiteral("id"), false);
    EXPECT_FALSE(grid.Column(0)->Visible());
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(RIdiro::DA_GridFirstVisibleColumn(&grid), 1);
    RIdiro::DA_GridColumnSetVisible(&grid, QStringLiteral("NIC"), false);  // nothing happens
    // Hides the remaining four columns, so that no visible one is left and the search returns -1.
    for (const char* f : {"ICO", "KOD_PRO", "NAZEV", "ZKRATKA"}) {
        RIdiro::DA_GridColumnSetVisible(&grid, QString::fromLatin1(f), false);
    }
    EXPECT_EQ(RIdiro::DA_GridFirstVisibleColumn(&grid), -1);
    EXPECT_EQ(RIdiro::DA_GridFirstVisibleColumn(nullptr), -1);
    // Must come before the width test: Qt reports a width of 0 for a hidden column, so
    // columnWidth(3) could not return 157.
    RIdiro::DA_GridColumnSetVisible(&grid, QStringLiteral("NAZEV"), true);

    RIdiro::DA_GridColumnSetWidth(&grid, QStringLiteral("Nazev"), 157);
    EXPECT_EQ(grid.Column(3)->Width(), 157);
    EXPECT_EQ(grid.columnWidth(3), 157);

    // The state of the columns survives the data set's reopening.
    ds.close();
    ds.open();
    EXPECT_EQ(grid.ColumnCount(), 5);
}

TEST_F(Grids, TakingADataSetResetsTheViewOnce) {
    // A reset of the view costs as much as fetching a screen of rows: one per change.
    TDBGrid grid;
    // Counts the modelReset signals of the grid's model. Attaching a data set replaces columns and
    // rows together, and both changes have to fit into one reset.
    int resets = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    grid.SetDataSet(&ds);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(grid.ColumnCount(), 5);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    // Model rows and columns start at 0, so (3, 3) is the name in the fourth record.
    EXPECT_EQ(grid.model()->data(grid.model()->index(3, 3)).toString(), QStringLiteral("Gama"));
    resets = 0;
    // Detaching also costs one reset and leaves neither columns nor rows.
    grid.SetDataSet(nullptr);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(grid.ColumnCount(), 0);
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(Grids, ColumnStateOfOwnColumnsSurvivesReopening) {
    TDBGrid grid;
    // With columns of its own the grid uses their order and not that of the fields: NAZEV is
    // column 0 and ICO column 1, though ICO comes first in the query.
    grid.AddColumn(QStringLiteral("NAZEV"), QStringLiteral("Název"));
    grid.AddColumn(QStringLiteral("ICO"), QStringLiteral("IČO"));
    grid.SetDataSet(&ds);
    RIdiro::DA_GridColumnSetVisible(&grid, QStringLiteral("ico"), false);
    RIdiro::DA_GridColumnSetWidth(&grid, QStringLiteral("nazev"), 201);
    // Reopening must not rebuild the columns from the fields. There would then be five of them,
    // with the hiding, the width and the caption lost.
    ds.close();
    ds.open();
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.columnWidth(0), 201);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("IČO"));
    EXPECT_EQ(grid.model()->data(grid.model()->index(1, 0)).toString(), QStringLiteral("Beta a.s."));
}

TEST_F(Grids, ValueAtMouseReadsTheRowUnderIt) {
    TDBGrid grid;
    grid.resize(500, 300);
    grid.SetDataSet(&ds);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Puts the cursor on the last record, away from the third row read below, so that any movement
    // of it can be noticed.
    ds.setRecNo(4);
    int scrolls = 0;
    // Counts the position changes announced by the data set. A helper that moved the cursor and
    // put it back would pass the recNo check but not this one.
    const int id = ds.addListener([&](db::DataSet::Change c, int) {
        if (c == db::DataSet::Change::ScrollPosition) ++scrolls;
    });

    // The mouse position is given in coordinates of the whole grid, so the height of the title row
    // above the viewport has to be added.
    const int top = grid.viewport()->geometry().top();
    const int rowHeight = grid.rowHeight(0);
    // Points to the middle of the third row: with rows 20 pixels high that is 50 pixels below the
    // top of the viewport.
    const int yRow2 = top + rowHeight * 2 + rowHeight / 2;  // third row
    EXPECT_EQ(RIdiro::DA_GridValueAtMouse(&grid, yRow2, QStringLiteral("nazev")),
              QStringLiteral("Beta provoz"));
    EXPECT_EQ(RIdiro::DA_GridValueAtMouse(&grid, yRow2, QStringLiteral("ICO")), QStringLiteral("22222222"));
    EXPECT_EQ(RIdiro::DA_GridValueAtMouse(&grid, top + rowHeight * 3 + 1, QStringLiteral("ZKRATKA")),
              QString())
        << "NULL";
    // Two pixels above the viewport is the title row. Places without a record, an unknown field
    // and a NULL all give an empty text, so the caller cannot tell them apart.
    EXPECT_EQ(RIdiro::DA_GridValueAtMouse(&grid, top - 2, QStringLiteral("NAZEV")), QString()) << "title row";
    EXPECT_EQ(RIdiro::DA_GridValueAtMouse(&grid, top + rowHeight * 10, QStringLiteral("NAZEV")), QString())
        << "below the rows";
    EXPECT_EQ(RIdiro::DA_GridValueAtMouse(&grid, yRow2, QStringLiteral("NIC")), QString());
    EXPECT_EQ(ds.recNo(), 4) << "the data set's cursor stays";
    EXPECT_EQ(scrolls, 0);
    // The listener refers to the local counter, while the data set belongs to the fixture and
    // lives longer. It is removed before the close below can notify it.
    ds.removeListener(id);

    // Grid coordinates: the title row is row 0, the indicator column column 0.
    EXPECT_EQ(grid.MouseCoord(grid.viewport()->geometry().left() + 2, top - 2).y(), 0);
    // Both numbers are shifted by one against the model: model row 2 becomes 3 because of the
    // title row, and model column 0 becomes 1 because of the indicator column.
    EXPECT_EQ(grid.MouseCoord(grid.viewport()->geometry().left() + 2, yRow2), QPoint(1, 3));
    ds.close();
    EXPECT_EQ(RIdiro::DA_GridValueAtMouse(&grid, yRow2, QStringLiteral("NAZEV")), QString())
        << "closed data set";
}

TEST_F(Grids, GridCursorFollowsTheDataSet) {
    TDBGrid grid;
    grid.SetDataSet(&ds);
    // Record numbers start at 1 and view rows at 0, so record 3 is row 2.
    ds.setRecNo(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // The opposite direction: selecting a cell in the grid moves the data set to that record.
    grid.setCurrentIndex(grid.model()->index(0, 1));
    EXPECT_EQ(ds.recNo(), 1);
}

TEST_F(Grids, LocateByValues) {
    int scrolls = 0;
    ds.addListener([&](db::DataSet::Change c, int) {
        if (c == db::DataSet::Change::ScrollPosition) ++scrolls;
    });
    // Starts at the last record, so that a jump to the first one is visible.
    ds.setRecNo(4);

    // Several values: the fields' texts, compared exactly; the data set moves once.
    scrolls = 0;
    // The company number alone would stop at record 2; the second value leads to record 3. The
    // single scroll shows that the search does not step the cursor through the records on its way.
    EXPECT_TRUE(RIdiro::DA_Locate2(&ds, QStringLiteral("ICO;KOD_PRO"), QStringLiteral("22222222"),
                                   QStringLiteral("1")));
    EXPECT_EQ(ds.asInt64(QStringLiteral("ID")), 3);
    EXPECT_EQ(scrolls, 1);

    scrolls = 0;
    // A failed search does not keep the old position but goes to the first record. Callers that
    // need the old one must remember it themselves.
    EXPECT_FALSE(RIdiro::DA_Locate2(&ds, QStringLiteral("ICO;KOD_PRO"), QStringLiteral("22222222"),
                                    QStringLiteral("7")));
    EXPECT_EQ(ds.recNo(), 1) << "no match: first record";
    EXPECT_EQ(scrolls, 1);

    EXPECT_TRUE(RIdiro::DA_Locate3(&ds, QStringLiteral("ICO;KOD_PRO;NAZEV"), QStringLiteral("22222222"),
                                   QStringLiteral("0"), QStringLiteral("Beta a.s.")));
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_FALSE(RIdiro::DA_Locate2(&ds, QStringLiteral("NAZEV;KOD_PRO"), QStringLiteral("beta a.s."),
                                    QStringLiteral("0")))
        << "letter case counts";
    // The number 4 matches because the values are compared with the fields as texts.
    EXPECT_TRUE(
        RIdiro::DA_LocateValues(&ds, QStringLiteral("ID;KOD_PRO"), QVariantList{4, QStringLiteral("0")}));
    EXPECT_EQ(ds.recNo(), 4);

    // One value: the data set's own exact locate.
    EXPECT_TRUE(RIdiro::DA_Locate1(&ds, QStringLiteral("ID"), QStringLiteral("2")));
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_FALSE(RIdiro::DA_Locate1(&ds, QStringLiteral("ID"), QStringLiteral("99")));
    EXPECT_EQ(ds.recNo(), 1);
    ds.setRecNo(3);
    // The data set is on record 3 before the call. The error of an unknown field is not passed on;
    // the call returns false and goes to the first record, like any search without a match.
    EXPECT_FALSE(RIdiro::DA_Locate1(&ds, QStringLiteral("NEEXISTUJE"), QStringLiteral("1")))
        << "an error is not found";
    EXPECT_EQ(ds.recNo(), 1);

    // Nothing moves without fields or with a closed data set.
    ds.setRecNo(3);
    // An empty list of fields is refused before anything moves, unlike a failed search.
    EXPECT_FALSE(RIdiro::DA_LocateValues(&ds, QString(), QVariantList{1}));
    EXPECT_EQ(ds.recNo(), 3);
    ds.close();
    EXPECT_FALSE(RIdiro::DA_Locate1(&ds, QStringLiteral("ID"), QStringLiteral("2")));
}

TEST_F(Grids, TwoFieldsText) {
    ds.setRecNo(1);
    // The second field comes first in the result: abbreviation, slash, name.
    EXPECT_EQ(RIdiro::DA_TwoFieldsText(&ds, QStringLiteral("NAZEV"), QStringLiteral("ZKRATKA")),
              QStringLiteral("Alfa/Alfa s.r.o."));
    ds.setRecNo(2);
    // When both texts are equal the result is that text once, without a slash.
    EXPECT_EQ(RIdiro::DA_TwoFieldsText(&ds, QStringLiteral("NAZEV"), QStringLiteral("ZKRATKA")),
              QStringLiteral("Beta a.s."));
    ds.setRecNo(4);
    EXPECT_EQ(RIdiro::DA_TwoFieldsText(&ds, QStringLiteral("NAZEV"), QStringLiteral("ZKRATKA")),
              QStringLiteral("/Gama"))
        << "an empty second field is joined as well";
    // If either field is missing the result is empty, even though the other one could be read.
    EXPECT_EQ(RIdiro::DA_TwoFieldsText(&ds, QStringLiteral("NAZEV"), QStringLiteral("NIC")), QString());
    EXPECT_EQ(RIdiro::DA_TwoFieldsText(nullptr, QStringLiteral("NAZEV"), QStringLiteral("ZKRATKA")),
              QString());
    ds.setRecNo(1);
    ds.setUpdateSql(QStringLiteral("update SUB set NAZEV = :NAZEV where ID = :OLD_ID"));
    // In edit mode the joined text is not used and the first field is returned alone. The cancel
    // below ends the edit, so nothing is written to the table.
    ds.edit();
    EXPECT_EQ(RIdiro::DA_TwoFieldsText(&ds, QStringLiteral("NAZEV"), QStringLiteral("ZKRATKA")),
              QStringLiteral("Alfa s.r.o."))
        << "while editing: the first field";
    ds.cancel();
}

TEST(Layout, ToolBarHidesDoubleSeparators) {
    QToolBar bar;
    QAction* s1 = bar.addSeparator();
    QAction* s2 = bar.addSeparator();
    QAction* b1 = bar.addAction(QStringLiteral("Nový"));
    QAction* s3 = bar.addSeparator();
    QAction* b2 = bar.addAction(QStringLiteral("Skrytý"));
    b2->setVisible(false);
    QAction* s4 = bar.addSeparator();
    // The separators are judged from left to right. s2 directly follows s1 and is hidden; between
    // s3 and s4 there is just the hidden button, so s4 goes too. A separator at the very start
    // stays.
    RIdiro::DA_ToolBarHideDoubleSeparators(&bar);
    EXPECT_TRUE(s1->isVisible());
    EXPECT_FALSE(s2->isVisible());
    EXPECT_TRUE(b1->isVisible());
    EXPECT_TRUE(s3->isVisible());
    EXPECT_FALSE(s4->isVisible()) << "hidden buttons do not count";
    RIdiro::DA_ToolBarHideDoubleSeparators(nullptr);
}

TEST(Layout, PanelShrinksSoThatTheSplitterKeepsItsMinimum) {
    // A bar beside the panel, as the forms of the register lay them out.
    QWidget parent;
    // The sizes are chosen so that the panel is too large: 180 plus the bar's 5 leaves 15 of the
    // 200 pixels, less than the minimum of 30. The panel must shrink to 165.
    parent.resize(300, 200);
    QWidget panel(&parent);
    QWidget bar(&parent);
    bar.resize(300, 5);
    panel.resize(300, 180);
    RIdiro::DA_FitPanelToSplitter(&panel, &bar, true);
    EXPECT_EQ(panel.height(), 200 - 5 - 30) << "the default minimum size is 30";
    // 100 + 5 + 30 is 135, which fits into 200. The function shrinks a panel but does not enlarge
    // it.
    panel.resize(300, 100);
    RIdiro::DA_FitPanelToSplitter(&panel, &bar, true);
    EXPECT_EQ(panel.height(), 100) << "room enough: unchanged";
    // The dynamic property MinSize replaces the default of 30. The last argument false switches
    // from heights to widths, so 280 shrinks to 300 - 4 - 60 = 236.
    bar.setProperty("MinSize", 60);
    bar.resize(4, 200);
    panel.resize(280, 200);
    RIdiro::DA_FitPanelToSplitter(&panel, &bar, false);
    EXPECT_EQ(panel.width(), 300 - 4 - 60);

    // A splitter holding the panel.
    QSplitter splitter(Qt::Vertical);
    splitter.resize(200, 300);
    auto* top = new QWidget;
    auto* bottom = new QWidget;
    // The splitter becomes the parent of both widgets and deletes them, so they are created
    // without an owner.
    splitter.addWidget(top);
    splitter.addWidget(bottom);
    splitter.setHandleWidth(6);
    splitter.show();
    // The sizes of a splitter are settled when it is laid out, so it has to be on screen before
    // they are set and read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    // Of the 300 pixels the handle takes 6, and 10 + 284 fill the remaining 294. The upper part is
    // below the minimum of 30, so fitting the lower one has to cut it to 264.
    splitter.setSizes({10, 284});
    QCoreApplication::processEvents();
    RIdiro::DA_FitPanelToSplitter(bottom, &splitter, true);
    EXPECT_EQ(splitter.sizes(), (QList<int>{30, 300 - 6 - 30}));
}

class Resources : public ::testing::Test {
  protected:
    // Qt reads registered resources in place and does not copy them. The array must outlive the
    // registration, and the same pointer has to be given when unregistering.
    static void SetUpTestSuite() { QResource::registerResource(kTestResources); }
    static void TearDownTestSuite() { QResource::unregisterResource(kTestResources); }
};

TEST_F(Resources, PicturesLoadAsGifPngOrNotAtAll) {
    QPixmap p;
    // Name and folder are found in any letter case and without the file extension: "znacka1" in
    // "OBRAZKY" finds Obrazky/Znacka1.png.
    EXPECT_TRUE(RIdiro::DA_LoadPictureFromResource(p, QStringLiteral("znacka1"), QStringLiteral("OBRAZKY")));
    EXPECT_EQ(p.size(), QSize(3, 2));
    EXPECT_EQ(p.toImage().pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_TRUE(RIdiro::DA_LoadPictureFromResource(p, QStringLiteral("Stary"), QStringLiteral("Obrazky")));
    EXPECT_EQ(p.size(), QSize(1, 1));

    // A resource that is no picture exists: true, the picture stays.
    EXPECT_TRUE(RIdiro::DA_LoadPictureFromResource(p, QStringLiteral("ROZBITY"), QStringLiteral("Obrazky")));
    // True means that the resource exists, not that a picture was loaded. The pixmap still holds
    // the 1 x 1 GIF from the step before, so a caller that must know has to look at the pixmap.
    EXPECT_EQ(p.size(), QSize(1, 1));
    EXPECT_FALSE(RIdiro::DA_LoadPictureFromResource(p, QStringLiteral("Neni"), QStringLiteral("Obrazky")));
    // The name exists, but in another folder. The search stays within the folder given.
    EXPECT_FALSE(RIdiro::DA_LoadPictureFromResource(p, QStringLiteral("Znacka1"), QStringLiteral("Sestavy")));
}

TEST_F(Resources, ReportTemplateFromTheProgram) {
    TRodivReport report;
    EXPECT_TRUE(
        RIdiro::DA_LoadSestavaFromResource(QStringLiteral("idluncis"), QStringLiteral("Sestavy"), &report));
    // The template is kept as bytes, so it is decoded as UTF-8 before comparing.
    EXPECT_EQ(QString::fromUtf8(report.Template()), QStringLiteral("šablona sestavy"));
    EXPECT_TRUE(report.Stored);
    // The file name is made of the requested name and the extension .pts; the resource itself has
    // none.
    EXPECT_EQ(report.FileName, QStringLiteral("idluncis.pts"));

    TRodivReport other;
    // A missing template raises an exception, whereas a missing picture just returns false. The
    // report must not be marked as stored after the failure.
    EXPECT_ANY_THROW(
        RIdiro::DA_LoadSestavaFromResource(QStringLiteral("neni"), QStringLiteral("Sestavy"), &other));
    EXPECT_FALSE(other.Stored);
}

}  // namespace
