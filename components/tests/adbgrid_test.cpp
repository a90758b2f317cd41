// The older database grid on real embedded databases: the ORDER BY rewrite, the
// large-data-set rule, column stretching and the width transfer, find and hot find,
// the layout storage that stays off; and the grid-cell painters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "../../framework/tests/fixtures/ProductDb.h"
#include "ADBGrid.h"
#include "AColumnStream.h"
#include "RIdiro.h"
#include "fColumnManager.h"
#include <QListWidget>
#include <QMap>
#include "ComponentsTestUtil.h"
#include "TestDatabase.h"
#include "dTlmImgList.h"

using comptest::BoxCatcher;
using comptest::whenModal;

namespace {

// The settings tables come first, then T with four rows whose orders differ by column. By NAZEV
// the IDs run 4, 2, 1, 3, by POCET 4, 2, 1, 3 (5, 7, 42, 420) and by KOD_ODPSKL in Czech order 2,
// 4, 3, 1. Row 4 has no date, for the texts of null values. Many expected ID lists below depend on
// these values.
QStringList fixture() {
    QStringList s = db::testing::splitStatements(fixtures::settingsDbScript());
    s << QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), KOD_ODPSKL VARCHAR(10),"
                        " KOD_ODP VARCHAR(10), POCET INTEGER, DATUM DATE, CENA NUMERIC(15,2))")
      << QStringLiteral("INSERT INTO T VALUES (1, 'Bříza', 'ch', 'b', 42, '2024-03-05', 1.5)")
      << QStringLiteral("INSERT INTO T VALUES (2, 'Akát', 'c', 'a', 7, '2024-02-01', 12)")
      << QStringLiteral("INSERT INTO T VALUES (3, 'Dub', 'h', 'c', 420, '2023-12-24', 100)")
      << QStringLiteral("INSERT INTO T VALUES (4, 'Abeceda', 'd', 'd', 5, NULL, 2.25)");
    return s;
}

// The alias A gives the fields origins such as A.NAZEV, which the sort writes into the ORDER BY.
// The text holds no ORDER BY of its own, so a first sort has to add the line.
const char* kSelect = "SELECT A.ID, A.NAZEV, A.KOD_ODPSKL, A.KOD_ODP, A.POCET, A.DATUM, A.CENA\nFROM T A";

// The base of the grid tests: a database, an open data set and a shown grid on top of it. The
// member order matters, because members are destroyed in reverse, so ds goes before the database
// and transaction it uses. The object name grdT is part of the key under which the layout tests
// find the stored row.
struct TOldGrid {
    explicit TOldGrid(const QString& sql = QString::fromLatin1(kSelect)) : t(fixture()) {
        t.transaction().start();
        ds.setTransaction(&t.transaction());
        ds.setSelectSql(sql);
        ds.open();
        window.resize(700, 300);
        grid = new TADBGrid(&window);
        grid->setObjectName(QStringLiteral("grdT"));
        grid->resize(650, 250);
        grid->SetDataSet(&ds);
        comptest::showActive(&window);
    }
    // The grid is deleted first, while ds is still open, so it never outlives its data set.
    // Deleting a child widget also takes it out of its parent, so window does not delete it a
    // second time.
    ~TOldGrid() {
        delete grid;
        ds.close();
    }
    // Gives null when no column shows the field. The pointer holds only until the grid makes its
    // columns again, so after a sort that reopens the data set it has to be asked for anew.
    TColumn* column(const char* field) {
        int i = -1;
        return grid->FindColumnWithFieldName(QString::fromLatin1(field), i) ? grid->ColumnAt(i) : nullptr;
    }
    // Reads by row number instead of stepping through the data set, so the record a test has just
    // positioned on is left alone. Field 0 must be ID, as it is in the SELECTs used with it.
    QStringList ids() {
        QStringList out;
        for (int r = 0; r < ds.recordCount(); ++r) out << ds.displayTextAt(r, 0);
        return out;
    }
    db::testing::TestDatabase t;
    db::DataSet ds;
    QWidget window;
    TADBGrid* grid;
};

// Returns the first line that contains ORDER BY, or an empty string without one. The line is not
// trimmed, so a blank at its end counts in the comparisons.
QString orderLine(const db::DataSet& ds) {
    const QStringList lines = ds.selectSql().split(QLatin1Char('\n'));
    for (const QString& l : lines)
        if (l.toUpper().contains(QLatin1String("ORDER BY"))) return l;
    return QString();
}

}  // namespace

// --- The ORDER BY rewrite ------------------------------------------------------------------

struct RewriteCase {
    // One rewrite: the old line, the key to sort by, the order asked for (1 is descending, 2 turns
    // the direction), the line expected and the ascending flag expected afterwards.
    const char* line;
    const char* key;
    int order;
    const char* result;
    bool ascending;
};

class OrderByRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(OrderByRewrite, MovesTheKeyToTheFront) {
    const RewriteCase& c = GetParam();
    // For order 2 the flag starts as the opposite of the expected one, so the test passes only if
    // the rewrite changes it. With key A on "ORDER BY A, B, C" it starts true, ends false, and A
    // gets DESC.
    bool az = c.order == 1 ? false : !c.ascending;  // a descending order: the sort set it already
    const QString suffix = c.order == 1 ? QStringLiteral(" DESC") : QString();
    EXPECT_EQ(TADBGrid::RewriteOrderByLine(QString::fromLatin1(c.line), QString::fromLatin1(c.key), c.order, suffix, az),
              QString::fromLatin1(c.result));
    EXPECT_EQ(az, c.ascending);
}

// In these cases the line is held to three items: D in front of A, B, C pushes C out, while moving
// B only changes the order. Quotes are dropped and the items turned to capitals. A key of several
// columns gets DESC behind each of them, so P,Q becomes P DESC,Q DESC.
INSTANTIATE_TEST_SUITE_P(
    Lines, OrderByRewrite,
    ::testing::Values(RewriteCase{"ORDER BY A, B, C", "D", 2, "ORDER BY D, A, B", true},
                      RewriteCase{"ORDER BY A, B, C", "B", 2, "ORDER BY B, A, C", true},
                      RewriteCase{"ORDER BY A, B, C", "A", 2, "ORDER BY A DESC, B, C", false},
                      RewriteCase{"ORDER BY A DESC, B, C", "A", 2, "ORDER BY A, B, C", true},
                      RewriteCase{"order by \"a\", b", "B", 1, "ORDER BY B DESC, A", false},
                      // The names are compared as substrings: ID is found inside ID_SUB.
                      RewriteCase{"ORDER BY ID_SUB, NAZEV", "ID", 2, "ORDER BY ID DESC, NAZEV", false},
                      // A key of several columns keeps the first old item behind it.
                      RewriteCase{"ORDER BY X, Y", "P,Q", 2, "ORDER BY P,Q ,X", true},
                      RewriteCase{"ORDER BY P,Q", "P,Q", 2, "ORDER BY P DESC,Q DESC ,P", false}));

// The name is changed in place. The cases fix the limits of the rule: a table prefix is accepted,
// but lower case, a shorter name or one more character at the end leaves the name without a
// collation.
TEST(FixSortCollate, CzechCollationForTheTwoCodeColumns) {
    const std::pair<const char*, const char*> cases[] = {{"T.KOD_ODPSKL", "T.KOD_ODPSKL COLLATE PXW_CSY"},
                                                         {"KOD_SLUSKL", "KOD_SLUSKL COLLATE PXW_CSY"},
                                                         {"KOD_ODP", "KOD_ODP"},
                                                         {"t.kod_odpskl", "t.kod_odpskl"},
                                                         {"KOD_ODPSKL2", "KOD_ODPSKL2"}};
    for (const auto& c : cases) {
        QString name = QString::fromLatin1(c.first);
        TADBGrid::FixSortCollate(name);
        EXPECT_EQ(name, QString::fromLatin1(c.second)) << c.first;
    }
}

TEST(UnionSortKey, NumberOfTheSelectListItem) {
    // A prefix in the select list is ignored, so NAZEV matches X.NAZEV, the second item of the
    // first SELECT, and gives "2". Numbers start at 1. A name without a match comes back
    // unchanged, which is why KOD stays KOD although it stands third.
    const QString sql = QStringLiteral("SELECT ID, X.NAZEV, KOD FROM T X\nUNION\nSELECT ID, NAZEV, KOD FROM U");
    EXPECT_EQ(TADBGrid::UnionSortKey(sql, QStringLiteral("NAZEV")), QStringLiteral("2"));
    EXPECT_EQ(TADBGrid::UnionSortKey(sql, QStringLiteral("ID")), QStringLiteral("1"));
    // The last item is never compared.
    EXPECT_EQ(TADBGrid::UnionSortKey(sql, QStringLiteral("KOD")), QStringLiteral("KOD"));
}

// --- Sorting a data set ----------------------------------------------------------------------

TEST(ADBGridSort, FirstClickAddsTheOrderLineAndTheSecondTurnsIt) {
    TOldGrid f;
    // Order 2 turns the direction of a column that is already the sort key. With no key yet the
    // first call gives ascending, and the second call on the same column gives descending.
    EXPECT_TRUE(f.grid->SortColumns(f.column("NAZEV"), 2));
    // A newly added line ends with a blank, while a line rewritten from an existing one does not.
    // The expected texts in these tests keep that difference.
    EXPECT_TRUE(f.ds.selectSql().endsWith(QLatin1String("\nORDER BY A.NAZEV ")));
    EXPECT_TRUE(f.grid->SortAZ());
    EXPECT_TRUE(f.grid->DrawArrow());
    EXPECT_EQ(f.grid->FindField(), QStringLiteral("NAZEV"));
    // The find field keeps the bare field name, while the origin with its table alias is what goes
    // into the SQL.
    EXPECT_EQ(f.grid->FindOrigin(), QStringLiteral("A.NAZEV"));
    EXPECT_EQ(f.ids(), (QStringList{"4", "2", "1", "3"}));
    EXPECT_TRUE(f.grid->SortColumns(f.column("NAZEV"), 2));
    EXPECT_EQ(orderLine(f.ds), QStringLiteral("ORDER BY A.NAZEV DESC"));
    EXPECT_FALSE(f.grid->SortAZ());
    EXPECT_EQ(f.ids(), (QStringList{"3", "1", "2", "4"}));
}

TEST(ADBGridSort, TheCurrentRecordIsFoundAgain) {
    TOldGrid f;
    ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 3));
    // Descending by POCET puts 420 first, so ID 3 is expected at record 1.
    EXPECT_TRUE(f.grid->SortColumns(f.column("POCET"), 1));
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("3"));
    EXPECT_EQ(f.ds.recNo(), 1);
    f.grid->DoLocate = false;
    ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 3));
    // Ascending gives 5, 7, 42, 420, so ID 3 would be the fourth record if it were looked up
    // again. Standing on ID 4 at record 1 shows that DoLocate switched the lookup off.
    EXPECT_TRUE(f.grid->SortColumns(f.column("POCET"), 0));
    EXPECT_EQ(f.ds.recNo(), 1);
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("4"));  // the first record of the new order
}

TEST(ADBGridSort, CodeColumnSortsWithTheCzechCollation) {
    TOldGrid f;
    EXPECT_TRUE(f.grid->SortColumns(f.column("KOD_ODPSKL"), 0));
    // The origin passes through the collation rule on its way into the SQL, so the server itself
    // sorts "ch" after "h". Ordinary character order would put it straight after "c".
    EXPECT_EQ(orderLine(f.ds), QStringLiteral("ORDER BY A.KOD_ODPSKL COLLATE PXW_CSY "));
    // Czech order: c, d, h, ch.
    EXPECT_EQ(f.ids(), (QStringList{"2", "4", "3", "1"}));
    // The names are compared as substrings: A.KOD_ODP is taken for the old A.KOD_ODPSKL item.
    EXPECT_TRUE(f.grid->SortColumns(f.column("KOD_ODP"), 0));
    // Because the old item is taken for the new key, it is removed instead of being kept behind
    // it, and its collation goes with it.
    EXPECT_EQ(orderLine(f.ds), QStringLiteral("ORDER BY A.KOD_ODP"));
}

TEST(ADBGridSort, UnionSortsByTheColumnNumber) {
    TOldGrid f(QStringLiteral("SELECT ID, NAZEV, POCET FROM T WHERE ID < 3\nUNION\nSELECT ID, NAZEV, POCET FROM T "
                              "WHERE ID >= 3"));
    // The number stands for the column of the whole union, so the order covers the rows of both
    // SELECTs. An origin such as T.NAZEV belongs to just one of them.
    EXPECT_TRUE(f.grid->SortColumns(f.column("NAZEV"), 0));
    EXPECT_TRUE(f.ds.selectSql().endsWith(QLatin1String("\nORDER BY 2 ")));
    EXPECT_EQ(f.ids(), (QStringList{"4", "2", "1", "3"}));
}

TEST(ADBGridSort, TitleClickSortsOrSetsTheFindColumn) {
    TOldGrid f;
    QHeaderView* h = f.grid->horizontalHeader();
    TColumn* c = f.column("POCET");
    // The middle of the section is clicked because a press near its border would start a width
    // change instead of a title click. The point is in the coordinates of the header's viewport,
    // which receives the click.
    const QPoint p(h->sectionViewportPosition(c->Index()) + h->sectionSize(c->Index()) / 2, h->height() / 2);
    // Kept as a number because the click reopens the data set, and the column c points to does not
    // survive that.
    const int pocet = c->Index();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(orderLine(f.ds), QStringLiteral("ORDER BY A.POCET "));
    EXPECT_EQ(f.grid->SortIndex(), pocet);
    c = f.column("POCET");  // the grid made its columns again when the data set reopened
    EXPECT_EQ(c->TitleFontColor, QColor(Qt::blue));
    // With sorting off, a title click only chooses the find column: the SQL stays as it was and
    // the blue title moves from POCET to NAZEV.
    f.grid->ColumnsSort = false;
    TColumn* n = f.column("NAZEV");
    const QPoint p2(h->sectionViewportPosition(n->Index()) + h->sectionSize(n->Index()) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p2);
    EXPECT_EQ(orderLine(f.ds), QStringLiteral("ORDER BY A.POCET "));
    EXPECT_EQ(f.grid->FindField(), QStringLiteral("NAZEV"));
    EXPECT_EQ(f.grid->FindColumn(), n->Index());
    EXPECT_EQ(n->TitleFontColor, QColor(Qt::blue));
    // Reading c is still possible here, since the second click did not reopen the data set. An
    // invalid colour means that the title has no colour of its own.
    EXPECT_FALSE(c->TitleFontColor.isValid());
}

TEST(ADBGridSort, RejectedOrderPutsTheSqlBack) {
    TOldGrid f;
    BoxCatcher boxes;
    // A calculated field with an origin that the server does not know.
    f.ds.close();
    // The field is calculated and so missing from the SELECT. The origin given to it by hand below
    // makes the grid treat it as sortable, and the error then comes only from the server when the
    // data set reopens.
    f.ds.addCalculatedField(QStringLiteral("C_X"), db::FieldType::VarChar, 10);
    f.ds.open();
    f.ds.field(f.ds.fieldIndex(QStringLiteral("C_X"))).origin = QStringLiteral("A.NEEXISTUJE");
    // Gives the grid a column for the new field, which the call of column() needs to return
    // something other than null.
    f.grid->RebuildColumnsFromFields();
    const QString before = f.ds.selectSql();
    // A refused order has to leave the data set open with its earlier SQL. The failure shows only
    // in the result, without a message box.
    EXPECT_FALSE(f.grid->SortColumns(f.column("C_X"), 0));
    EXPECT_TRUE(f.ds.active());
    EXPECT_EQ(f.ds.selectSql(), before);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST(ADBGridSort, LargeDataSetsSortWithoutFindingTheRecordAgain) {
    TOldGrid f;
    f.t.exec(QStringList{QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 10; BEGIN WHILE (I < 50007) DO BEGIN "
        "INSERT INTO T (ID, NAZEV, POCET) VALUES (:I, 'N', :I); I = I + 1; END END")});
    // Makes the new rows permanent but keeps the transaction running, so the data set that works
    // in it can be closed and opened again at once.
    f.t.transaction().commitRetaining();
    struct Case {
        const char* where;
        int expectedRecNo;  // after the sort descending by ID from the record ID 3
    };
    // 50,001 records (4 + 49,997): the large route goes to the first record; 50,000 the SQL route.
    for (const Case& c : {Case{"", 1}, Case{"\nWHERE A.ID <> 10", -1}}) {
        // The SELECT is replaced while the data set is closed and takes effect at the opening. The
        // condition leaves out the one row with ID 10, which brings the count from 50,001 to
        // 50,000.
        f.ds.close();
        f.ds.setSelectSql(QString::fromLatin1(kSelect) + QString::fromLatin1(c.where));
        f.ds.open();
        // Allows the route for large data sets, which is taken above 50,000 records. At exactly
        // 50,000 the sort still goes through the SQL and finds the record again.
        f.grid->FastSort = true;
        ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 3));
        EXPECT_TRUE(f.grid->SortColumns(f.column("ID"), 1)) << c.where;
        if (c.expectedRecNo > 0) {
            EXPECT_EQ(f.ds.recNo(), c.expectedRecNo) << c.where;
            // The inserted IDs run from 10 to 50006, so the highest of them is first in the
            // descending order.
            EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("50006"));
        } else {
            EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("3")) << c.where;
        }
        // The large route skips the lookup without leaving the switch off, otherwise later sorts
        // of small data sets would stop returning to their record.
        EXPECT_TRUE(f.grid->DoLocate);
    }
}

// --- Widths -------------------------------------------------------------------------------------

namespace {

// Four columns of the given widths in a client area exactly 400 pixels wide.
void setUpWidths(TOldGrid& f, std::initializer_list<int> widths) {
    // Stretching goes off first, or the widths set at the end would be changed at once. The hidden
    // scroll bars keep the client area from changing with the content.
    f.grid->SetColumnsResize(false);
    f.grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.grid->ClearColumns();
    for (const char* n : {"ID", "NAZEV", "POCET", "CENA"}) f.grid->AddColumn(QString::fromLatin1(n));
    QApplication::processEvents();
    // The outer width grows by what the viewport lacks to 400. With a grid of 650 and a viewport
    // of 630, the new width is 650 + 400 - 630 = 420, which keeps the 20 pixels of frame and
    // margins.
    f.grid->resize(f.grid->width() + 400 - f.grid->viewport()->width(), 250);
    QApplication::processEvents();
    // A fatal assertion leaves only this helper, and the calling test goes on, so a wrong client
    // width also shows up as wrong widths there.
    ASSERT_EQ(f.grid->ClientWidth(), 400);
    int i = 0;
    for (int w : widths) f.grid->ColumnAt(i++)->SetWidth(w);
}

QList<int> widthsOf(TOldGrid& f) {
    QList<int> out;
    for (int i = 0; i < f.grid->ColumnCount(); ++i) out << f.grid->ColumnAt(i)->Width();
    return out;
}

}  // namespace

TEST(ADBGridWidths, StretchingFillsTheClientWidth) {
    TOldGrid f;
    setUpWidths(f, {50, 10, 100, 40});
    f.grid->SetColumnsResize(true);
    // The given widths, the second raised to its title (an empty one: the margins and
    // the sort arrow, 24 px), share the 395 px in their proportion:
    // 395 * {50, 24, 100, 40} / 214, the pixels lost to rounding to the largest remainders.
    const int title = 8 + SipkaWidth + 3;
    // Ties the example to an arrow width of 13 (8 + 13 + 3 = 24). If SipkaWidth changes, the test
    // stops here instead of failing on widths that are hard to explain.
    ASSERT_EQ(title, 24);
    // The exact shares are 92.29, 44.30, 184.58 and 73.83. Rounded down they give 393, and the two
    // missing pixels go to the largest remainders, .83 and .58, so the last two columns become 185
    // and 74. The sum is 395: 400 less one pixel for each of the four columns and one more.
    EXPECT_EQ(widthsOf(f), (QList<int>{92, 44, 185, 74}));
    // A stretch that already fits changes nothing.
    f.grid->StretchColumns();
    EXPECT_EQ(widthsOf(f), (QList<int>{92, 44, 185, 74}));
}

// A stretching asked for while the data set is closed (a list that sets its database
// before it opens) waits for the opening: the columns then start from their fields'
// widths instead of all from one default.
TEST(ADBGridWidths, StretchingOfAClosedDataSetWaitsForTheOpening) {
    TOldGrid f;
    // The columns are made while the data set is closed, so the stretch asked for below has no
    // field widths to work from yet.
    f.ds.close();
    f.grid->ClearColumns();
    for (const char* n : {"ID", "NAZEV", "KOD_ODP"}) f.grid->AddColumn(QString::fromLatin1(n));
    f.grid->SetColumnsResize(true);
    f.grid->StretchColumns();
    f.ds.open();
    // Lets work waiting in the event queue run before the widths are read.
    QApplication::processEvents();
    const QList<int> w = widthsOf(f);
    ASSERT_EQ(w.size(), 3);
    EXPECT_NE(w[0], w[1]);
    EXPECT_GT(w[1], w[2]) << "NAZEV is the longer text";
    // The widths do not include the pixels kept back for the columns themselves, as in the
    // four-column case where a client area of 400 gives widths adding up to 395. The tolerance
    // covers them.
    EXPECT_NEAR(w[0] + w[1] + w[2], f.grid->ClientWidth(), 4);
}

TEST(ADBGridWidths, AWidthChangeIsTakenFromTheNextColumn) {
    TOldGrid f;
    // The handler takes the column, the change in pixels and the width before it. By then the grid
    // already holds the new width, so the setup gives the first column 30 - 20 = 10.
    setUpWidths(f, {10, 100, 100, 100});
    // A 30-pixel column dragged 20 pixels to the left (the grid made it 10 wide).
    f.grid->ColumnResizedByUser(0, -20, 30);
    // A column is not made narrower than 22. The first one is raised from 10 to 22, and the 12
    // pixels come from its neighbour, 100 - 12 = 88.
    EXPECT_EQ(widthsOf(f).mid(0, 2), (QList<int>{22, 88}));
    // The last column takes what is left of the client width: 400 - 4 - 1 less 22 + 88 + 100 gives
    // 185, and all four then add up to 395.
    EXPECT_EQ(widthsOf(f)[3], 400 + 100 - 4 - (22 + 88 + 100 + 100) - 1);
    setUpWidths(f, {95, 100, 100, 50});
    f.grid->ColumnResizedByUser(0, -5, 100);
    // Above the least width the pair simply exchanges pixels: the 5 given up by the first column
    // go to the second, and their sum stays 200.
    EXPECT_EQ(widthsOf(f).mid(0, 2), (QList<int>{95, 105}));
    // Widening beyond what the next column can give leaves it 22.
    setUpWidths(f, {150, 40, 100, 50});
    f.grid->ColumnResizedByUser(0, 50, 100);
    // The pair had 100 + 40 = 140 pixels before the drag. The 150 asked for would leave the
    // neighbour nothing, so it keeps 22 and the first column gets 118.
    EXPECT_EQ(widthsOf(f).mid(0, 2), (QList<int>{40 + 100 - 22, 22}));
    // The border of the last column does not move.
    setUpWidths(f, {50, 50, 50, 80});
    f.grid->ColumnResizedByUser(3, 30, 50);
    // There is no next column to exchange pixels with, so the width goes back from 80 to the 50 it
    // had before the drag.
    EXPECT_EQ(widthsOf(f)[3], 50);
}

TEST(ADBGridWidths, RightAlignedSortTitleIsShortenedWithADot) {
    TOldGrid f;
    f.grid->ClearColumns();  // columns of the form's own stay over a reopening
    for (const char* n : {"ID", "NAZEV", "POCET"}) f.grid->AddColumn(QString::fromLatin1(n));
    TColumn* c = f.column("NAZEV");
    c->SetTitle(QStringLiteral("Název dřeviny v katalogu"));
    c->TitleAlignment = Qt::AlignRight;
    f.grid->SetColumnsResize(false);
    c->SetWidth(60);
    // The shortening with a single dot is that of a sorted column, so the sort has to come before
    // the title is read.
    ASSERT_TRUE(f.grid->SortColumns(c, 0));
    // Set again after the sort, so that the title is measured at 60 pixels whatever the reopening
    // did to the width.
    c->SetWidth(60);
    const QString shown = f.grid->TitleText(c->Index());
    EXPECT_TRUE(shown.endsWith(QLatin1Char('.')));
    EXPECT_FALSE(shown.endsWith(QLatin1String("...")));
    // Without its dot, the shown text must be an unbroken beginning of the title.
    EXPECT_TRUE(QStringLiteral("Název dřeviny v katalogu").startsWith(shown.chopped(1)));
    c->TitleAlignment = Qt::AlignLeft;
    EXPECT_TRUE(f.grid->TitleText(c->Index()).endsWith(QLatin1String("...")));
}

// --- Find and hot find ---------------------------------------------------------------------------

TEST(ADBGridFind, F3WithoutAFindColumnAsksNothing) {
    TOldGrid f;
    // The collector answers the box with IDOK at once. A real box would wait for a user and hold
    // up the test.
    BoxCatcher boxes;
    f.grid->setFocus();
    QTest::keyClick(f.grid, Qt::Key_F3);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Není nastaven sloupec pro třídění!"));
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
}

TEST(ADBGridFind, LeadingZerosOfAnIntegerSearchAreDropped) {
    TOldGrid f;
    BoxCatcher boxes;
    f.grid->HotFind = false;  // not full text: the record that begins with the text
    f.grid->SetFindField(QStringLiteral("POCET"));
    f.grid->FindString = QStringLiteral("0042");
    // Starts on the last record, so the search has to go round to the beginning. It meets ID 1
    // with 42 there before ID 3, whose 420 also begins with the text.
    ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 4));
    f.grid->setFocus();
    QTest::keyClick(f.grid, Qt::Key_F3, Qt::ControlModifier);  // repeats without the dialog
    // The shortened text is stored back, so the next search starts from "42".
    EXPECT_EQ(f.grid->FindString, QStringLiteral("42"));
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("1"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST(ADBGridFind, FullTextFindFromTheCurrentRecordWithWrapping) {
    TOldGrid f;
    BoxCatcher boxes;
    // A program-wide switch, which the last line of the test sets back for the tests that follow.
    uAKomponenty::DialogsAsWindows = true;
    f.grid->SetFindField(QStringLiteral("NAZEV"));
    ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 2));
    // Has to be ready before the key press, because keyClick returns only after the dialog has
    // closed. The three widgets are found by their object names, so renaming one in the dialog
    // breaks this test.
    auto answer = whenModal([](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("edtHledanyText"))->setText(QStringLiteral("á"));
        w->findChild<QCheckBox*>(QStringLiteral("chkFulltext"))->setChecked(true);
        w->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    f.grid->setFocus();
    QTest::keyClick(f.grid, Qt::Key_F3);
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("2"));  // the current record itself contains it
    EXPECT_EQ(f.grid->FindString, QStringLiteral("á"));
    // Ctrl+F3 goes on without the dialog, in the full-text mode of HotFind (on).
    f.ds.setRecNo(3);
    QTest::keyClick(f.grid, Qt::Key_F3, Qt::ControlModifier);
    // Neither Dub nor Abeceda contains "á", so the search passes the end and comes to Akát, the
    // second record.
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("2"));  // wrapped round from the end
    // A text that no record contains ends the search after one round, with a single message and no
    // endless wrapping.
    f.grid->FindString = QStringLiteral("žádný");
    QTest::keyClick(f.grid, Qt::Key_F3, Qt::ControlModifier);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Hledaný text nebyl nalezen."));
    EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
    uAKomponenty::DialogsAsWindows = false;
}

TEST(ADBGridFind, HotFindInATextColumnShowsTheTypedTextInTheTitle) {
    TOldGrid f;
    // With sorting off, the title click below chooses NAZEV as the find column and leaves the
    // order of the records alone.
    f.grid->ColumnsSort = false;
    TColumn* n = f.column("NAZEV");
    QHeaderView* h = f.grid->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(h->sectionViewportPosition(n->Index()) + 10, h->height() / 2));
    ASSERT_EQ(f.grid->FindField(), QStringLiteral("NAZEV"));
    f.grid->setFocus();
    QTest::keyClicks(f.grid, QStringLiteral("ab"));
    // Capitals do not matter to the hot find: "ab" leads to Abeceda, although Akát also begins
    // with an A.
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("4"));
    EXPECT_EQ(f.grid->TitleText(n->Index()), QStringLiteral("ab"));
    QTest::keyClick(f.grid, Qt::Key_Backspace);
    EXPECT_EQ(f.grid->TitleText(n->Index()), QStringLiteral("a"));
    QTest::keyClick(f.grid, Qt::Key_Backspace);
    // An empty search text gives the title back to the column, so the typed letters never stay
    // behind as its name.
    EXPECT_EQ(f.grid->TitleText(n->Index()), n->Title());
    // False means that the key was not used. Character 8 is the backspace.
    EXPECT_FALSE(f.grid->DoHotFind(QChar(8)));  // nothing left to remove
}

TEST(ADBGridFind, HotFindInANumberColumnTakesOneDecimalComma) {
    TOldGrid f;
    f.grid->SetFindField(QStringLiteral("CENA"));
    EXPECT_TRUE(f.grid->DoHotFind(QLatin1Char('1')));
    // The point is taken as the decimal comma, which makes the text "1,5" and finds the price 1.5
    // of ID 1.
    EXPECT_TRUE(f.grid->DoHotFind(QLatin1Char('.')));
    EXPECT_TRUE(f.grid->DoHotFind(QLatin1Char('5')));
    EXPECT_EQ(f.grid->HotText(), QStringLiteral("1,5"));
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("1"));
    // A second comma and a letter are refused with false, and the text typed so far stays, so a
    // wrong key does not spoil the search.
    EXPECT_FALSE(f.grid->DoHotFind(QLatin1Char(',')));
    EXPECT_FALSE(f.grid->DoHotFind(QLatin1Char('x')));
    EXPECT_EQ(f.grid->HotText(), QStringLiteral("1,5"));
}

TEST(ADBGridFind, HotFindInADateColumnComparesNormalisedTexts) {
    TOldGrid f;
    f.grid->SetFindField(QStringLiteral("DATUM"));
    // Starts away from the expected record, so that reaching ID 1 shows that the search has moved.
    ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 2));
    EXPECT_FALSE(f.grid->DoHotFind(QLatin1Char('a')));
    // The leading zeros are dropped from the shown date before the comparison. "5.3" therefore
    // matches the beginning of 5.3.2024, though the cell shows 05.03.2024.
    for (QChar c : QStringLiteral("5.3")) EXPECT_TRUE(f.grid->DoHotFind(c));
    EXPECT_EQ(f.ds.asString("ID"), QStringLiteral("1"));  // 5.3.2024 (05.03.2024 normalised)
}

TEST(ADBGridFind, NavigationKeysEndTheHotFind) {
    TOldGrid f;
    f.grid->SetFindField(QStringLiteral("NAZEV"));
    f.grid->setFocus();
    QTest::keyClicks(f.grid, QStringLiteral("d"));
    EXPECT_EQ(f.grid->HotText(), QStringLiteral("d"));
    QTest::keyClick(f.grid, Qt::Key_Down);
    EXPECT_TRUE(f.grid->HotText().isEmpty());
    QTest::keyClicks(f.grid, QStringLiteral("d"));
    // The character that ends the search is not added to the text either, so the hot text is empty
    // and not "(".
    QTest::keyClicks(f.grid, QStringLiteral("("));  // "!" to "(" end it too
    EXPECT_TRUE(f.grid->HotText().isEmpty());
}

TEST(ADBGridShortcuts, DebugTexts) {
    TOldGrid f;
    // A field called just ID is not listed. The second grid below names it ID_SUB, and there it
    // appears.
    EXPECT_TRUE(f.grid->IdFieldsText().isEmpty());
    ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 4));
    // Each line starts with its own line break, so the text begins with one. A null is written as
    // <null>, and the price has a decimal comma and both decimal places.
    EXPECT_EQ(f.grid->FieldValuesText(),
              QStringLiteral("\r\nID: 4\r\nNAZEV: Abeceda\r\nKOD_ODPSKL: d\r\nKOD_ODP: d\r\nPOCET: 5\r\nDATUM: "
                             "<null>\r\nCENA: 2,25"));
    // The number of tabs depends on the length of the name, so that the origins line up. With tab
    // stops of 8, "ID: " needs three tabs to reach position 24, while the 12 characters of
    // "KOD_ODPSKL: " need two.
    EXPECT_TRUE(f.grid->FieldOriginsText().startsWith(
        QStringLiteral("\r\nID: \t\t\tA.ID\r\nNAZEV: \t\t\tA.NAZEV\r\nKOD_ODPSKL: \t\tA.KOD_ODPSKL")));
    TOldGrid g(QStringLiteral("SELECT ID AS ID_SUB, NAZEV FROM T WHERE ID = :X"));
    // The constructor has already opened the data set, when X had no value yet. The parameter
    // takes effect only with a new opening.
    g.ds.close();
    g.ds.setParam(QStringLiteral("X"), 2);
    g.ds.open();
    EXPECT_EQ(g.grid->IdFieldsText(), QStringLiteral("\r\nID_SUB: 2"));
    EXPECT_EQ(g.grid->ParamValuesText(), QStringLiteral("\r\nX: 2"));
}

TEST(ADBGridLayouts, WithoutUserAndProgramNothingTouchesTheSettings) {
    // Both names are program-wide, so a test that left them set would make the rest of this one
    // meaningless.
    ASSERT_TRUE(ColumnParamsUziv.isEmpty());
    ASSERT_TRUE(ColumnParamsKodProg.isEmpty());
    int calls = 0;
    // The two conversions are replaceable and shared by all the grids. The originals are kept here
    // and put back at the end, and the counting versions in between show any attempt to use a
    // layout.
    const auto toStream = TADBGrid::ColumnsToStream;
    const auto fromStream = TADBGrid::ColumnsFromStream;
    TADBGrid::ColumnsToStream = [&calls](TADBGrid&) {
        ++calls;
        return QByteArray("TPF0");
    };
    TADBGrid::ColumnsFromStream = [&calls](TADBGrid&, const QByteArray&) { ++calls; };
    {
        TOldGrid f;
        // This row carries the grid's own key with an empty user and program. A grid that looked
        // for a layout under the empty names would find it, and the load would be counted.
        f.t.exec(QStringList{QStringLiteral("INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_M) "
                                            "VALUES ('', '', 'GRIDCOLUMN', '_grdT', 'M', 'TPF0')")});
        EXPECT_FALSE(f.grid->ColumnParamsAllowed());
        f.grid->LoadOrSaveColumnParams(false);
        // With the default layout chosen, a save removes the stored row when layouts are allowed.
        // The count of 1 below shows that nothing was deleted or added here.
        f.grid->SetDefaultColumn(true);
        f.grid->LoadOrSaveColumnParams(true);
        EXPECT_EQ(f.t.scalar(QStringLiteral("SELECT COUNT(*) FROM TLM$PARAMS")), QStringLiteral("1"));
        ColumnParamsUziv = QStringLiteral("NOVAK");
        EXPECT_FALSE(f.grid->ColumnParamsAllowed());  // the program code is still empty
        ColumnParamsUziv.clear();
    }
    // Checked after the inner block, so that anything the grid does while it is being destroyed is
    // counted as well.
    EXPECT_EQ(calls, 0);
    TADBGrid::ColumnsToStream = toStream;
    TADBGrid::ColumnsFromStream = fromStream;
}

namespace {

// The user and program under which the grids store their layouts, for one test.
struct LayoutOwner {
    // The tests declare it before their TOldGrid, so both names are set through the whole life of
    // the grid, its destruction included. Clearing them afterwards matters to the test that
    // requires them empty.
    LayoutOwner() {
        ColumnParamsUziv = QStringLiteral("NOVAK");
        ColumnParamsKodProg = QStringLiteral("TST");
    }
    ~LayoutOwner() {
        ColumnParamsUziv.clear();
        ColumnParamsKodProg.clear();
    }
};

// Reads the row by its full key straight from the table, past the grid's own loading, so that a
// test can see exactly what was saved.
QString storedLayout(TOldGrid& f) {
    return f.t.scalar(QStringLiteral("SELECT VALUE_M FROM TLM$PARAMS WHERE UZIV = 'NOVAK' AND KOD_PROG = 'TST' "
                                     "AND SEKCE = 'GRIDCOLUMN' AND NAZEV = '_grdT' AND DATATYP = 'M'"));
}

// Describes each column as field, title, width and visibility, for example NAZEV:Název
// dřeviny:123:1, so that two layouts can be compared as lists, order included. The alignment is
// not part of it and needs its own check.
QStringList columnsOf(TADBGrid& g) {
    QStringList out;
    for (int i = 0; i < g.ColumnCount(); ++i) {
        const TColumn* c = g.ColumnAt(i);
        out << QStringLiteral("%1:%2:%3:%4").arg(c->FieldName(), c->Title()).arg(c->Width()).arg(c->Visible());
    }
    return out;
}

}  // namespace

TEST(ADBGridLayouts, ALayoutIsStoredAsPlainColumnsAndReadBack) {
    LayoutOwner owner;
    TOldGrid f;
    f.grid->ClearColumns();
    // Each of the three columns gets something that a default column would not have: a title, an
    // alignment, a hidden state. Their order also differs from that of the SELECT, so a load that
    // falls back to the fields would be noticed.
    auto* nazev = static_cast<TColumn*>(f.grid->AddColumn(QStringLiteral("NAZEV"), QStringLiteral("Název dřeviny")));
    nazev->SetWidth(123);
    auto* cena = static_cast<TColumn*>(f.grid->AddColumn(QStringLiteral("CENA")));
    cena->Alignment = Qt::AlignRight;
    cena->SetWidth(61);
    auto* id = static_cast<TColumn*>(f.grid->AddColumn(QStringLiteral("ID")));
    id->SetWidth(40);
    id->SetVisible(false);
    const QStringList saved = columnsOf(*f.grid);
    f.grid->LoadOrSaveColumnParams(true);

    // The class library's wrapper of plain columns, the bytes as Windows-1250 text.
    const QString text = storedLayout(f);
    // The character before the class name is its length: 0F is 15, the number of letters in
    // TColumnsWrapper.
    ASSERT_TRUE(text.startsWith(QStringLiteral("TPF0\x0FTColumnsWrapper")));
    const QByteArray bytes = AColumnStream::AnsiTextToBytes(text);
    // The decoder has to be told which wrapper to expect. The same bytes read with its default
    // wrapper are refused with an exception further down.
    const auto cols = AColumnStream::DecodeColumns(bytes, AColumnStream::OlderGridWrapper);
    ASSERT_EQ(cols.size(), 3);
    EXPECT_EQ(AColumnStream::PropsFieldName(cols[1]), QStringLiteral("CENA"));
    EXPECT_EQ(cols[1].first().first, QStringLiteral("Alignment"));
    EXPECT_EQ(cols[1].first().second.Text, QStringLiteral("taRightJustify"));
    EXPECT_THROW(AColumnStream::DecodeColumns(bytes), AColumnStream::EColumnStreamError);  // not the newer grid's

    f.grid->ClearColumns();
    // Makes sure that clearing really changed the columns. Otherwise the comparison after the load
    // could pass without anything having been read.
    ASSERT_NE(columnsOf(*f.grid), saved);
    f.grid->LoadOrSaveColumnParams(false);
    EXPECT_EQ(columnsOf(*f.grid), saved);
    EXPECT_EQ(f.grid->ColumnAt(1)->Alignment, Qt::AlignRight);

    // The default layout chosen in the manager removes the stored row.
    f.grid->SetDefaultColumn(true);
    f.grid->LoadOrSaveColumnParams(true);
    EXPECT_EQ(f.t.scalar(QStringLiteral("SELECT COUNT(*) FROM TLM$PARAMS")), QStringLiteral("0"));
}

TEST(ADBGridLayouts, ADamagedLayoutLeavesTheFormsColumnsAndTheRow) {
    LayoutOwner owner;
    TOldGrid f;
    const QStringList design = columnsOf(*f.grid);
    // Saves the unchanged columns to get a valid text, from which each damaged variant is made.
    f.grid->LoadOrSaveColumnParams(true);
    const QString good = storedLayout(f);
    ASSERT_FALSE(good.isEmpty());
    // The new name has the same 7 letters, so the stream can still be decoded and only the search
    // for the field fails. The length in the pattern also keeps KOD_ODPSKL out, since its name is
    // preceded by 10.
    const QString missingField = QString(good).replace(QStringLiteral("\x07KOD_ODP"), QStringLiteral("\x07KOD_XXX"));
    // If the pattern were not found, the variant would be the valid layout and would test nothing.
    ASSERT_NE(missingField, good);
    // The variants are a stream cut in half, a wrong signature, a wrapper of another class with
    // its length corrected to 16, and a field that the data set does not have.
    const QStringList damaged = {good.left(good.size() / 2), QStringLiteral("TPF1") + good.mid(4),
                                 QString(good).replace(QStringLiteral("\x0FTColumnsWrapper"),
                                                       QStringLiteral("\x10TAColumnsWrapper")),
                                 missingField};
    for (const QString& text : damaged) {
        SCOPED_TRACE(text.left(40).toStdString());
        // The update has no condition because the one layout saved above is the only row in the
        // table.
        db::Query q(&f.t.transaction());
        q.setSql(QStringLiteral("UPDATE TLM$PARAMS SET VALUE_M = :V"));
        q.setParam(QStringLiteral("V"), text);
        q.execQuery();
        f.t.transaction().commitRetaining();
        f.grid->LoadOrSaveColumnParams(false);
        // A layout is taken whole or not at all: the readable part of a damaged one must not reach
        // the grid.
        EXPECT_EQ(columnsOf(*f.grid), design);
        EXPECT_EQ(storedLayout(f), text);
    }
}

TEST(ADBGridLayouts, TheColumnManagerRebuildsTheOlderGridsColumns) {
    LayoutOwner owner;
    TOldGrid f;
    f.grid->SetDefaultColumn(true);
    int shown = 0;
    auto answer = whenModal([&shown](QWidget* w) {
        auto* frm = qobject_cast<TfrmColumnManager*>(w);
        // Any other modal window is passed over without counting, so shown equals 1 only if the
        // column manager itself came up.
        if (!frm) return;
        ++shown;
        EXPECT_TRUE(frm->fvDefault);  // the grid's choice is passed in
        ASSERT_EQ(frm->listVis->count(), 7);
        EXPECT_EQ(frm->listVis->item(1)->text(), QStringLiteral("NAZEV"));
        // Only NAZEV and ID, in that order.
        while (frm->listVis->count() > 2) delete frm->listVis->takeItem(2);
        // With the rest removed, the list holds ID and NAZEV. Moving the second row up gives
        // NAZEV, ID.
        frm->listVis->setCurrentRow(1);
        frm->BtnUpClick();
        frm->done(RIdiro::mrOk);
    });
    // Returns only after the dialog is closed, so the columns can be checked directly below.
    QTest::keyClick(f.grid, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(f.grid->ColumnCount(), 2);
    EXPECT_EQ(f.grid->ColumnAt(0)->FieldName(), QStringLiteral("NAZEV"));
    EXPECT_EQ(f.grid->ColumnAt(1)->FieldName(), QStringLiteral("ID"));
    EXPECT_FALSE(f.grid->DefaultColumn());  // OK takes the chosen columns, not the default
}

// --- Marking ----------------------------------------------------------------------------------------

namespace {

QColor cellBackground(TADBGrid& g, int row, int col) {
    // Reads one pixel of a real drawing, 3 pixels from the right edge and 2 below the top of the
    // cell, where the short names in the left-aligned column do not reach.
    const QImage img = g.viewport()->grab().toImage();
    return img.pixelColor(g.columnViewportPosition(col) + g.columnWidth(col) - 3, g.rowViewportPosition(row) + 2);
}

}  // namespace

TEST(ADBGridMarking, MarkedRowsTakeTheMarkedColour) {
    // The mark is worked out in the SELECT itself, 1 for IDs 2 and 3, and the order by ID makes
    // data rows 0 to 3 stand for IDs 1 to 4.
    TOldGrid f(QStringLiteral("SELECT A.ID, A.NAZEV, CASE WHEN A.ID IN (2, 3) THEN 1 ELSE 0 END AS VYBRANO\n"
                              "FROM T A\nORDER BY A.ID"));
    const QColor marked = ADBGridAddons::MarkedRecordColor;
    ASSERT_EQ(marked, QColor(Qt::yellow));
    // The colours each row's cells were drawn with: brush and text.
    QMap<int, QPair<QColor, QColor>> drawn;
    // Called after a cell is drawn, while the painter still has the colours used for it. The row
    // number is the key, so the last cell drawn in a row decides what is kept.
    f.grid->AfterDrawColumnCell = [&drawn](TADBGrid& g, QPainter& p, const QRect&, int, TColumn*, TGridDrawState) {
        drawn[g.DrawDataRow()] = {p.brush().color(), p.pen().color()};
    };
    // Grabbing the viewport draws it at once, without waiting for a paint event. The map is
    // emptied first, so that colours of an earlier drawing cannot pass for new ones.
    auto paint = [&] {
        drawn.clear();
        (void)f.grid->viewport()->grab();
    };
    paint();
    EXPECT_NE(drawn.value(1).first, marked);  // not in use: nothing is marked
    ADBGridAddons::TSelectionProperties props(nullptr);
    props.Pouzij = true;
    props.TabulkaVyberu = QStringLiteral("T_VYBER");
    props.SloupecOznacujiciVyber = QStringLiteral("VYBRANO");
    f.grid->SetSelectionProperties(props);
    EXPECT_EQ(f.grid->SelectionProperties().SloupecOznacujiciVyber, QStringLiteral("VYBRANO"));
    // The properties were created without an owner, so taking over the values must not overwrite
    // the owner held by the grid.
    EXPECT_EQ(f.grid->SelectionProperties().fvOwner, f.grid);  // the copy stays the grid's
    paint();
    EXPECT_EQ(drawn.value(1).first, marked);  // ID 2
    EXPECT_EQ(drawn.value(2).first, marked);  // ID 3
    EXPECT_NE(drawn.value(3).first, marked);  // ID 4
    // Row 0 is the current record and is not marked, so its text must not take the marking colour.
    EXPECT_NE(drawn.value(0).second, marked);
    EXPECT_EQ(cellBackground(*f.grid, 1, 1), marked);
    EXPECT_NE(cellBackground(*f.grid, 3, 1), marked);
    // The current marked record keeps the selection bar and gets the colour as text.
    ASSERT_TRUE(f.ds.locate(QStringLiteral("ID"), 2));
    // Lets the grid follow the data set to its new current row before it is drawn.
    QApplication::processEvents();
    paint();
    EXPECT_EQ(drawn.value(1).second, marked);
    EXPECT_NE(drawn.value(1).first, marked);
    EXPECT_NE(cellBackground(*f.grid, 1, 1), marked);
    // Marking switched off program-wide.
    ADBGridAddons::SelectionAllowed = false;
    paint();
    EXPECT_NE(drawn.value(2).first, marked);
    // The switch also takes the colour from the text of the current marked record, not only from
    // the backgrounds.
    EXPECT_NE(drawn.value(1).second, marked);
    // The switch is program-wide, so it is put back for the other tests.
    ADBGridAddons::SelectionAllowed = true;
}

// --- Cell painters --------------------------------------------------------------------------------

namespace {

// Whether the picture at (x, y) of the canvas is the icon of imgList16.
bool iconAt(const QImage& canvas, int x, int y, int index) {
    // The same icon is drawn on white and compared pixel by pixel, so a shift of one pixel or a
    // stray mark on the background gives false. Both pictures need the same format to be equal.
    QImage expected(16, 16, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        dTlmImgList::dmTlmImgList()->imgList16->Draw(p, 0, 0, index);
    }
    return canvas.copy(x, y, 16, 16) == expected;
}

// The canvas is 40 pixels wider than the cell, which leaves room for a cell that starts at 10 and
// for an icon that reaches past its right edge.
QImage whiteCanvas(int w) {
    QImage img(w + 40, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

bool blank(const QImage& img) {
    QImage white(img.size(), img.format());
    white.fill(Qt::white);
    return img == white;
}

}  // namespace

TEST(CellPainters, IconsStandHalfAColumnRightOfTheCellLeft) {
    TOldGrid f;
    TColumn* c = f.column("POCET");
    f.grid->SetColumnsResize(false);
    // An index without a picture would leave the expected image white, and iconAt would then
    // accept an empty canvas.
    for (int index : {274, 273, 41, 42}) ASSERT_FALSE(TdmTlmImgList::IconName("imgList16", index).isEmpty()) << index;
    struct Case {
        int width;
        int x;  // of a single icon, relative to the cell's left (10)
    };
    // The middle is rounded to the even number when it falls on a half: 25 / 2 = 12.5 gives 12,
    // but 27 / 2 = 13.5 gives 14. Half the icon, 8 pixels, is then taken off, and the cell's left
    // of 10 added.
    for (const Case& k : {Case{25, 12 - 8}, Case{27, 14 - 8}, Case{40, 20 - 8}}) {
        c->SetWidth(k.width);
        QImage img = whiteCanvas(k.width);
        QPainter p(&img);
        const QVariant status(1), id(7);
        EXPECT_TRUE(dTlmImgList::p_Dcc16_VudadStatus(f.grid, p, QRect(10, 1, k.width, 18), c, TGridDrawState(),
                                                     QStringLiteral("POCET"), &status, &id, nullptr));
        // The painter has to finish before the image is read.
        p.end();
        EXPECT_TRUE(iconAt(img, 10 + k.x, 1, 274)) << k.width;
    }
}

TEST(CellPainters, CalcPlacesUpToThreeIcons) {
    TOldGrid f;
    TColumn* c = f.column("POCET");
    f.grid->SetColumnsResize(false);
    c->SetWidth(60);  // mid 30
    QImage one = whiteCanvas(60);
    {
        QPainter p(&one);
        // An index of -1 leaves its place empty. A single icon is centred on the middle of the
        // column, here at 30 - 8 = 22, even when it is given in the second place.
        dTlmImgList::p_Calc(f.grid, p, QRect(0, 0, 60, 18), c, TGridDrawState(), -1, 41, -1);
    }
    EXPECT_TRUE(iconAt(one, 30 - 8, 0, 41));
    QImage two = whiteCanvas(60);
    {
        QPainter p(&two);
        dTlmImgList::p_Calc(f.grid, p, QRect(0, 0, 60, 18), c, TGridDrawState(), 41, -1, 42);
    }
    // Two icons stand on either side of the middle with a pixel of space each: the left one covers
    // 13 to 28 and the right one starts at 31. The empty place between them takes no room.
    EXPECT_TRUE(iconAt(two, 30 - 17, 0, 41));
    EXPECT_TRUE(iconAt(two, 30 + 1, 0, 42));
}

TEST(CellPainters, StatusAndCheckIndexes) {
    TOldGrid f;
    TColumn* c = f.column("POCET");
    f.grid->SetColumnsResize(false);
    c->SetWidth(32);
    const QRect cell(0, 0, 32, 18);
    // True only if the painter reports that it has drawn and the right icon stands in the middle,
    // at 16 - 8 = 8.
    auto draws = [&](const std::function<bool(QPainter&)>& painter, int index) {
        QImage img = whiteCanvas(32);
        QPainter p(&img);
        const bool result = painter(p);
        p.end();
        return result && iconAt(img, 16 - 8, 0, index);
    };
    const QString col = QStringLiteral("POCET");
    const QVariant two(2), id(1), x(QStringLiteral("X")), n(QStringLiteral("N")), yes(true);
    // Status 2 with only the second identifier gives icon 273, where status 1 with only the first
    // gave 274.
    EXPECT_TRUE(draws([&](QPainter& p) {
        return dTlmImgList::p_Dcc16_VudadStatus(f.grid, p, cell, c, {}, col, &two, nullptr, &id);
    }, 273));
    // Both the text "X" and a true value give the ticked icon 41, while "N" gives 42.
    EXPECT_TRUE(draws([&](QPainter& p) { return dTlmImgList::p_Dcc16_Check(f.grid, p, cell, c, {}, col, &x); }, 41));
    EXPECT_TRUE(draws([&](QPainter& p) { return dTlmImgList::p_Dcc16_Check(f.grid, p, cell, c, {}, col, &n); }, 42));
    EXPECT_TRUE(draws([&](QPainter& p) { return dTlmImgList::p_Dcc16_Check(f.grid, p, cell, c, {}, col, &yes); }, 41));
    // Another column, a missing field, no status identifiers: nothing is drawn.
    QImage img = whiteCanvas(32);
    QPainter p(&img);
    // The painter is told which field it is meant for and leaves the cells of other columns alone.
    // Its false lets the caller know that the cell is still to be drawn.
    EXPECT_FALSE(dTlmImgList::p_Dcc16_Check(f.grid, p, cell, c, {}, QStringLiteral("NAZEV"), &x));
    EXPECT_FALSE(dTlmImgList::p_Dcc16_Check(f.grid, p, cell, c, {}, col, static_cast<const QVariant*>(nullptr)));
    EXPECT_FALSE(dTlmImgList::p_Dcc16_VudadStatus(f.grid, p, cell, c, {}, col, &two, nullptr, nullptr));
    p.end();
    EXPECT_TRUE(blank(img));
}

TEST(CellPainters, AnEmptyDataSetGetsNoIconButFromCalc) {
    // The condition is never true, so the data set opens with its fields but without a record.
    TOldGrid f(QStringLiteral("SELECT A.ID, A.POCET FROM T A WHERE 1 = 0"));
    TColumn* c = f.column("POCET");
    ASSERT_NE(c, nullptr);
    f.grid->SetColumnsResize(false);
    c->SetWidth(40);
    const QRect cell(0, 0, 40, 18);
    const QVariant one(1), id(5);
    QImage img = whiteCanvas(40);
    {
        QPainter p(&img);
        // The values passed in are good ones, so it is the missing record alone that stops these
        // painters.
        EXPECT_FALSE(dTlmImgList::p_Dcc16_Check(f.grid, p, cell, c, {}, QStringLiteral("POCET"), true));
        EXPECT_FALSE(dTlmImgList::p_Dcc16_VudadStatus(f.grid, p, cell, c, {}, QStringLiteral("POCET"), &one, &id, &id));
        EXPECT_FALSE(dTlmImgList::p_Text_VsechnySubjekty(f.grid, p, cell, c, {}, QStringLiteral("POCET"), &id));
    }
    EXPECT_TRUE(blank(img));
    {
        QPainter p(&img);
        // p_Calc does not look at the data set, so a caller who wants empty grids without icons
        // has to check that before calling it.
        dTlmImgList::p_Calc(f.grid, p, cell, c, {}, 41);
    }
    EXPECT_TRUE(iconAt(img, 20 - 8, 0, 41));
}

TEST(CellPainters, TextInsertDrawsOnlyForAnEmptyField) {
    TOldGrid f;
    TColumn* c = f.column("NAZEV");
    const QRect cell(0, 0, 120, 18);
    // A text of blanks counts as empty, as does a null value.
    const QVariant empty(QStringLiteral("  ")), filled(QStringLiteral("x")), null;
    for (const QVariant* v : {&empty, &null}) {
        QImage img = whiteCanvas(120);
        QPainter p(&img);
        EXPECT_TRUE(dTlmImgList::p_Text_VsechnySubjekty(f.grid, p, cell, c, {}, QStringLiteral("NAZEV"), v));
        p.end();
        // Checks only that something was drawn, since the exact pixels of a text depend on the
        // font.
        EXPECT_FALSE(blank(img));
    }
    QImage img = whiteCanvas(120);
    QPainter p(&img);
    EXPECT_FALSE(dTlmImgList::p_Text_VsechnySubjekty(f.grid, p, cell, c, {}, QStringLiteral("NAZEV"), &filled));
    // A null pointer means that there is no field at all. Unlike a pointer to a null value, which
    // gets the text, it draws nothing.
    EXPECT_FALSE(dTlmImgList::p_Text_VsechnySubjekty(f.grid, p, cell, c, {}, QStringLiteral("NAZEV"),
                                                     static_cast<const QVariant*>(nullptr)));
    p.end();
    EXPECT_TRUE(blank(img));
}
