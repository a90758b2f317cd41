// The window of the logged-in users: the grid, what it draws at 96 and 144 DPI, the
// refresh keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include "ADBGrid20.h"
#include "DAdpi.h"
#include "TestDatabase.h"
#include "fLogged_s.h"

namespace {

const char* kFixture =
    "CREATE TABLE DB$CONNECTED (CON$LOGIN VARCHAR(31), CON$KODPROGR VARCHAR(10), CON$DATCAS TIMESTAMP);"
    "CREATE TABLE DB$UZIV (UZI$LOGIN VARCHAR(31), UZI$PRIJMENI VARCHAR(50), UZI$JMENO VARCHAR(50));"
    "INSERT INTO DB$CONNECTED VALUES ('NOVAK', 'VARGO', '2026-12-16 09:02:11');"
    "INSERT INTO DB$CONNECTED VALUES ('DVORAK', 'OLM', '2026-12-16 10:00:00');"
    "INSERT INTO DB$UZIV VALUES ('NOVAK', 'Novák', 'Jan')";

// The horizontal extent of the text drawn in a cell: the columns of pixels that
// differ clearly from the cell's background, leaving out the cell's own lines.
struct TInk {
    int left = -1;
    int right = -1;
    bool found() const { return left >= 0; }
};

TInk inkIn(const QImage& img, const QRect& cell) {
    const QColor bg = img.pixelColor(cell.left() + 1, cell.top() + 1);
    TInk ink;
    for (int x = cell.left() + 1; x < cell.right() - 1; ++x) {
        for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.lightness() - bg.lightness()) > 90) {
                if (ink.left < 0) ink.left = x;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

struct TDpiScope {
    explicit TDpiScope(int dpi) { DAdpi::TDpi::SetDpi(dpi); }
    ~TDpiScope() { DAdpi::TDpi::SetDpi(0); }
};

}  // namespace

TEST(Logged, ProgramAndTimeCentredAndTheWholeTimeShown) {
    db::testing::TestDatabase t(kFixture);
    for (const int dpi : {96, 144}) {
        TDpiScope scope(dpi);
        t.transaction().start();
        TfrmLogged_s frm;
        QFont f = QApplication::font();
        f.setPointSizeF(f.pointSizeF() * dpi / 96.0);  // the system's fonts grow with the DPI
        frm.setFont(f);
        frm.setLogged->setTransaction(&t.transaction());
        frm.show();
        QApplication::processEvents();
        ASSERT_TRUE(frm.setLogged->active());
        TADBGrid20* g = frm.grdLogged;
        ASSERT_EQ(g->ColumnCount(), 5);
        const QStringList titles{"Přihlášovací jméno", "Program", "Čas přihlášení", "Příjmení", "Jméno"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(g->AColumn(i)->Title(), titles[i]);
        // Ordered by the login: DVORAK, then NOVAK with the time of the issue.
        frm.setLogged->last();
        EXPECT_EQ(frm.setLogged->asString("UZI$PRIJMENI"), "Novák");
        frm.setLogged->first();  // the current row is drawn highlighted: look at the other one
        QApplication::processEvents();

        const QImage img = g->viewport()->grab().toImage();
        const QFontMetrics fm(g->font());
        const QString time = "16.12.2026 09:02:11";
        EXPECT_EQ(g->CellText(1, frm.setLogged->fieldIndex("CON$DATCAS")), time);
        for (int col : {1, 2}) {
            const QRect cell = g->visualRect(g->model()->index(1, col));
            const TInk ink = inkIn(img, cell);
            ASSERT_TRUE(ink.found()) << dpi << " col " << col;
            const int leftGap = ink.left - cell.left();
            const int rightGap = cell.right() - ink.right;
            EXPECT_LE(std::abs(leftGap - rightGap), 3) << dpi << " col " << col << " " << leftGap << "/" << rightGap;
            EXPECT_GE(leftGap, 2) << dpi << " col " << col;
            EXPECT_GE(rightGap, 2) << dpi << " col " << col;
            if (col == 2) {
                // The whole time, not cut: the ink is as wide as the text.
                EXPECT_NEAR(ink.right - ink.left + 1, fm.horizontalAdvance(time), 4) << dpi;
            }
        }
        // The login is drawn from the left.
        const QRect login = g->visualRect(g->model()->index(1, 0));
        EXPECT_LE(inkIn(img, login).left - login.left(), 5);
        frm.reject();
        t.transaction().commit();
    }
}

TEST(Logged, RefreshKeysAndEscape) {
    db::testing::TestDatabase t(kFixture);
    t.transaction().start();
    TfrmLogged_s frm;
    frm.setLogged->setTransaction(&t.transaction());
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "Přihlášení uživatelé");
    EXPECT_EQ(frm.setLogged->recordCount(), 2);
    t.exec("INSERT INTO DB$CONNECTED VALUES ('ADAM', 'VARGO', '2026-12-16 11:00:00')");
    QTest::keyClick(frm.grdLogged, Qt::Key_F5);
    EXPECT_EQ(frm.setLogged->recordCount(), 3);
    t.exec("INSERT INTO DB$CONNECTED VALUES ('BARTA', 'VARGO', '2026-12-16 11:30:00')");
    QTest::keyClick(frm.grdLogged, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(frm.setLogged->recordCount(), 4);
    // A title click sorts by the column.
    QHeaderView* h = frm.grdLogged->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(h->sectionViewportPosition(2) + 10, h->height() / 2));
    EXPECT_EQ(frm.setLogged->orderBy(), "DB$CONNECTED.CON$DATCAS, CON$LOGIN");
    QTest::keyClick(frm.grdLogged, Qt::Key_Escape);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.setLogged->active());
}
