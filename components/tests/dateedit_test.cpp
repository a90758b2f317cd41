/*
 * Drives TADateEdit by typed text, keys, its setter and its calendar, then checks the stored date,
 * the shown text and the warnings. Text put in with setText becomes a date when it is validated:
 * on leaving the edit, on Enter, by ValidateDate or SaveDate, or when the calendar opens.
 * FixedToday sets the day that short texts are completed from and BoxCatcher collects the
 * warnings; a test that needs them creates them before it uses the edit. Form adds a second field
 * for the focus to go to.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "ADateEdit.h"
#include "ComponentsTestUtil.h"

namespace {

using comptest::BoxCatcher;
using comptest::FixedToday;

// window is declared first because the two edits are created with it as parent. The callback
// captures this, so a Form has to stay where it was built.
struct Form {
    QWidget window;
    TADateEdit* edit = new TADateEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
    int changes = 0;
    Form() {
        auto* l = new QVBoxLayout(&window);
        l->addWidget(edit);
        l->addWidget(after);
        edit->OnDateChange = [this](TADateEdit&) { ++changes; };
        comptest::showActive(&window);
        // An edit holds the keyboard focus once its window is active, so this comes after
        // showActive.
        edit->setFocus();
    }
    // Losing the focus makes the edit validate its text; a refused text brings the focus back.
    void leave() { after->setFocus(); }
};

struct LeaveCase {
    const char* typed;
    // An invalid QDate means that no date is stored.
    QDate stored;
    const char* message;  // empty: none
};

class DateEditLeaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(DateEditLeaving, CompletesAndStores) {
    FixedToday today(QDate(2025, 3, 10));
    BoxCatcher boxes;
    Form f;
    f.edit->setText(QString::fromUtf8(GetParam().typed));
    f.leave();
    EXPECT_EQ(f.edit->Date(), GetParam().stored);
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_TRUE(boxes.boxes.isEmpty());
        // An accepted text is rewritten in full: 5 becomes 05.03.2025.
        if (GetParam().stored.isValid()) { EXPECT_EQ(f.edit->text(), GetParam().stored.toString("dd.MM.yyyy")); }
    } else {
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, message);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_ICONWARNING);
        EXPECT_TRUE(f.edit->hasFocus());
    }
}

// With today at 10.3.2025, 5 takes month and year from today and 5.3 takes the year; spaces around
// the text are ignored and the year 25 is read as 2025. An empty text is accepted and stores no
// date. 5.2024 is refused and quoted as typed, while 31.2 is completed first, so its warning names
// 31.2.2025. 1.1.1800 is a real calendar day but is refused all the same.
INSTANTIATE_TEST_SUITE_P(Texts, DateEditLeaving,
                         ::testing::Values(LeaveCase{"5", QDate(2025, 3, 5), ""},
                                           LeaveCase{"5.3", QDate(2025, 3, 5), ""},
                                           LeaveCase{"15.3.", QDate(2025, 3, 15), ""},
                                           LeaveCase{"5.3.2024", QDate(2024, 3, 5), ""},
                                           LeaveCase{" 7.4.25 ", QDate(2025, 4, 7), ""},
                                           LeaveCase{"", QDate(), ""},
                                           LeaveCase{"5.2024", QDate(), "'5.2024' není platné datum!"},
                                           LeaveCase{"31.2", QDate(), "'31.2.2025' není platné datum!"},
                                           LeaveCase{"1.1.1800", QDate(), "'1.1.1800' není platné datum!"}));

TEST(DateEdit, EnterValidatesAndMovesOn) {
    FixedToday today(QDate(2025, 3, 10));
    BoxCatcher boxes;
    Form f;
    f.edit->setText(QStringLiteral("31.2"));
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(f.edit->hasFocus());
    f.edit->setText(QStringLiteral("12"));
    // 12 is completed to 12.3.2025 and accepted, so Enter passes the focus to the next field; the
    // refused text above kept it.
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(f.edit->Date(), QDate(2025, 3, 12));
    EXPECT_TRUE(f.after->hasFocus());
}

TEST(DateEdit, PlusAndMinusStepADay) {
    BoxCatcher boxes;
    Form f;
    // Without a date there is nothing to step from: the sign is not typed and no change fires.
    QTest::keyClick(f.edit, Qt::Key_Minus);
    EXPECT_EQ(f.edit->text(), QString());
    EXPECT_EQ(f.changes, 0);
    f.edit->SetDate(QDate(2025, 3, 1));
    // SetDate has already fired the callback, so the count starts again here.
    f.changes = 0;
    QTest::keyClicks(f.edit, QStringLiteral("-"));
    EXPECT_EQ(f.edit->Date(), QDate(2025, 2, 28));
    EXPECT_EQ(f.edit->text(), QStringLiteral("28.02.2025"));
    EXPECT_EQ(f.changes, 1);
    // From 28.2.2025 two steps give 1.3. and 2.3.; each fires, which with the minus makes three.
    QTest::keyClicks(f.edit, QStringLiteral("++"));
    EXPECT_EQ(f.edit->Date(), QDate(2025, 3, 2));
    EXPECT_EQ(f.changes, 3);
}

TEST(DateEdit, KeysOtherThanDigitsAndSeparatorAreDropped) {
    Form f;
    // a and x are dropped and the comma is turned into a point. Backspace still works as usual.
    QTest::keyClicks(f.edit, QStringLiteral("1a5,3x"));
    EXPECT_EQ(f.edit->text(), QStringLiteral("15.3"));
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    EXPECT_EQ(f.edit->text(), QStringLiteral("15."));
}

TEST(DateEdit, ClipboardKeysWorkOnTheWholeText) {
    Form f;
    f.edit->setText(QStringLiteral("1.2.2020"));
    // The cursor is in the middle with nothing selected; a plain line edit would insert the pasted
    // text there.
    f.edit->setCursorPosition(3);
    QApplication::clipboard()->setText(QStringLiteral("x9.9.2021"));
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.edit->text(), QStringLiteral("x9.9.2021")) << "pasted unfiltered, in place of the text";
    f.edit->setText(QStringLiteral("3.3.2023"));
    // Cut takes the whole text although nothing is selected.
    QTest::keyClick(f.edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3.3.2023"));
    EXPECT_EQ(f.edit->text(), QString());
}

TEST(DateEdit, DateSetterStoresWholeDaysAndFiresOnChange) {
    TADateEdit e;
    int changes = 0, emitted = 0;
    e.OnDateChange = [&](TADateEdit&) { ++changes; };
    QObject::connect(&e, &TADateEdit::OnDateChanged, [&]() { ++emitted; });
    e.SetDate(QDateTime(QDate(2024, 7, 9), QTime(13, 45)));
    EXPECT_EQ(e.Date(), QDate(2024, 7, 9));
    EXPECT_EQ(e.text(), QStringLiteral("09.07.2024"));
    // The same date again fires nothing, so both counts stay at 1.
    e.SetDate(QDate(2024, 7, 9));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(emitted, 1);
    // An invalid date, 30.12.1899 and a day in 1850 all empty the edit. A real date is set before
    // each so that there is something to clear.
    for (QDate empty : {QDate(), QDate(1899, 12, 30), QDate(1850, 1, 1)}) {
        e.SetDate(QDate(2024, 1, 1));
        e.SetDate(empty);
        EXPECT_FALSE(e.Date().isValid());
        EXPECT_EQ(e.text(), QString());
    }
}

TEST(DateEdit, ProgramStartYearCompletesDayAndMonth) {
    // Today lies in 2026 but the second argument is 2025. 15.3 takes that 2025, while a bare 15
    // takes month and year from today and gives 15.1.2026.
    FixedToday today(QDate(2026, 1, 20), 2025);
    TADateEdit e;
    e.setText(QStringLiteral("15.3"));
    EXPECT_TRUE(e.ValidateDate(true));
    EXPECT_EQ(e.Date(), QDate(2025, 3, 15));
    e.setText(QStringLiteral("15"));
    EXPECT_TRUE(e.ValidateDate(true));
    EXPECT_EQ(e.Date(), QDate(2026, 1, 15));
}

TEST(DateEdit, SilentValidationPutsTodayForAnUnreadableText) {
    FixedToday today(QDate(2025, 3, 10));
    BoxCatcher boxes;
    TADateEdit e;
    e.setText(QStringLiteral("99.99"));
    // With false there is no warning: the unreadable text is replaced with today and the call
    // still succeeds.
    EXPECT_TRUE(e.ValidateDate(false));
    EXPECT_EQ(e.Date(), QDate(2025, 3, 10));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    e.setText(QStringLiteral("99.99"));
    // SaveDate warns about the same text and blocks the calendar, so the first request after it
    // lifts the block and opens nothing.
    e.SaveDate();
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_FALSE(e.CalendarAllowed());
    e.CalendarRequest();  // only allows it again
    EXPECT_EQ(e.CalendarPopup(), nullptr);
    EXPECT_TRUE(e.CalendarAllowed());
}

TEST(DateEdit, CalendarOpensWithTheDateAndTakesTheClickedDay) {
    FixedToday today(QDate(2025, 3, 10));
    BoxCatcher boxes;
    Form f;
    f.edit->setText(QStringLiteral("abc"));
    f.edit->CalendarButton()->trigger();
    ASSERT_NE(f.edit->CalendarPopup(), nullptr);
    EXPECT_EQ(f.edit->text(), QStringLiteral("10.03.2025")) << "an unreadable text becomes today first";
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(f.edit->Calendar()->selectedDate(), QDate(2025, 3, 10));
    const QPoint expected = f.edit->mapToGlobal(QPoint(f.edit->width() - 30, f.edit->height() + 2));
    EXPECT_EQ(f.edit->CalendarPopup()->pos(), expected);
    // Emits the calendar's signal directly instead of clicking on the day. Events are then
    // processed so that the popup is gone before it is checked.
    emit f.edit->Calendar()->clicked(QDate(2025, 3, 21));
    QApplication::processEvents();
    EXPECT_EQ(f.edit->Date(), QDate(2025, 3, 21));
    EXPECT_EQ(f.edit->CalendarPopup(), nullptr);

    QTest::keyClick(f.edit, Qt::Key_F9);
    ASSERT_NE(f.edit->CalendarPopup(), nullptr);
    EXPECT_EQ(f.edit->Calendar()->selectedDate(), QDate(2025, 3, 21));
    // Escape closes the calendar without taking a day.
    QTest::keyClick(f.edit->Calendar(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(f.edit->CalendarPopup(), nullptr);
    EXPECT_EQ(f.edit->Date(), QDate(2025, 3, 21));
}

TEST(DateEdit, ReadOnlyIgnoresButtonAndF9) {
    Form f;
    f.edit->SetReadOnly(true);
    f.edit->CalendarButton()->trigger();
    QTest::keyClick(f.edit, Qt::Key_F9);
    EXPECT_EQ(f.edit->CalendarPopup(), nullptr);
}

TEST(DateEdit, CalendarAtTheBottomOfTheScreenOpensAbove) {
    Form f;
    const QRect screen = f.window.screen()->availableGeometry();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With rows 0 to 799 and
    // a frame 100 high the window starts at 700 and ends at 799, leaving no room below the edit.
    f.window.move(screen.left() + 10, screen.bottom() - f.window.frameGeometry().height() + 1);
    QApplication::processEvents();
    f.edit->CalendarRequest();
    ASSERT_NE(f.edit->CalendarPopup(), nullptr);
    QWidget* popup = f.edit->CalendarPopup();
    EXPECT_EQ(popup->y() + popup->height(), f.edit->mapToGlobal(QPoint(0, 0)).y());
    popup->close();
}

TEST(DateEdit, RequiredColours) {
    TADateEdit e;
    e.SetRequired(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::RequiredColor());
    e.SetReadOnly(true);
    // Asking for the required colour again on a read-only edit gives the button face colour:
    // read-only takes precedence.
    e.SetRequired(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::ColorBtnFace());
}

}  // namespace
