/*
 * Tests the calculator logic in TCalc and the number field TACalcEdit that opens it as a popup.
 * TCalc is driven by key codes and read through its two displays, with no widget needed. Most
 * field tests put the control in an active window next to a line edit, so that typing and focus
 * changes go through key events. The popup starts from the field's number and writes its result
 * back when "=" closes it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "ComponentsTestUtil.h"
#include "aCalcEdit.h"

namespace {

using B = TCalcButton;

// A new TCalc for each sequence keeps pending operators from leaking between cases. Display2() is
// read just once, since reading clears it.
QString run(std::initializer_list<B> keys, QString* second = nullptr) {
    TCalc c;
    for (B k : keys) c.Button(k);
    if (second) *second = c.Display2();
    return c.Display();
}

B d(int n) { return TCalc::DigitButton(n); }

TEST(TCalc, KeySequences) {
    struct Case {
        const char* name;
        // An initializer_list does not own its keys; they last here because the lists are written
        // inside the initializer of the table itself.
        std::initializer_list<B> keys;
        const char* display;
    };
    // The calculator works in the order of the keys: 2 + 3 * 4 gives (2 + 3) * 4 = 20, not 14.
    // Percent is taken of the first operand and finishes the sum at once: 200 + 10 % is 200 + 20 =
    // 220. A second operator replaces the waiting one, so 4 + * 3 is 12.
    const Case cases[] = {
        {"5 + 3 =", {d(5), B::cbPlus, d(3), B::cbEquals}, "8"},
        {"200 + 10 %", {d(2), d(0), d(0), B::cbPlus, d(1), d(0), B::cbPercent}, "220"},
        {"7 / 0 =", {d(7), B::cbDivide, d(0), B::cbEquals}, "0"},
        {"9 sqrt", {d(9), B::cbSqrt}, "3"},
        {"+ twice", {d(4), B::cbPlus, B::cbPlus, d(1), B::cbEquals}, "5"},
        {"operator replaced", {d(4), B::cbPlus, B::cbTimes, d(3), B::cbEquals}, "12"},
        {"chain", {d(2), B::cbPlus, d(3), B::cbTimes, d(4), B::cbEquals}, "20"},
        {"decimal and sign", {d(1), B::cbDecimalSep, d(5), B::cbChangeSign}, "-1,5"},
        {"back delete to zero", {d(7), B::cbBackDel}, "0"},
        {"separator alone", {B::cbDecimalSep}, "0,"},
        {"one separator only", {d(1), B::cbDecimalSep, B::cbDecimalSep, d(2)}, "1,2"},
        {"= without operand", {d(6), B::cbEquals}, "6"},
        {"1/x", {d(4), B::cb1divX}, "0,25"},
        {"clear", {d(4), B::cbPlus, d(2), B::cbClear}, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.keys), QString::fromUtf8(c.display)) << c.name;
}

TEST(TCalc, SecondaryDisplay) {
    QString second;
    run({d(7), B::cbDivide, d(0), B::cbEquals}, &second);
    EXPECT_EQ(second, QStringLiteral("Nulou nelze dělit!"));
    EXPECT_EQ(run({d(0), B::cb1divX}, &second), QStringLiteral("0"));
    EXPECT_EQ(second, QStringLiteral("Nulou nelze dělit!"));
    run({d(1), d(2), B::cbPlus}, &second);
    EXPECT_EQ(second, QStringLiteral("12 + "));

    TCalc c;
    c.Button(d(7));
    c.Button(B::cbDivide);
    c.Button(d(0));
    c.Button(B::cbEquals);
    EXPECT_EQ(c.Display2(), QStringLiteral("Nulou nelze dělit!"));
    EXPECT_EQ(c.Display2(), QString()) << "reading clears it";
}

TEST(TACalcEdit, ValueFormattingAndEmptiness) {
    TACalcEdit e;
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.Edit()->text(), QString());
    // An empty field reads as 0 too, so IsEmpty() is the way to tell it from an entered zero.
    EXPECT_EQ(e.Value(), 0);
    EXPECT_EQ(e.size(), QSize(200, 21));
    // Nine decimals are kept, so 0.12345678901 becomes "0,123456789", and trailing zeros are left
    // out.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12,5"}, {3, "3"}, {0.12345678901, "0,123456789"}, {-2.25, "-2,25"}, {0, "0"}};
    for (auto [v, text] : cases) {
        e.SetValue(v);
        EXPECT_EQ(e.Edit()->text(), QString::fromUtf8(text)) << v;
        EXPECT_FALSE(e.IsEmpty());
    }
    e.SetValue(12.5);
    EXPECT_DOUBLE_EQ(e.Value(), 12.5);
    e.SetIsEmpty(true);
    EXPECT_EQ(e.Edit()->text(), QString());
    e.SetIsEmpty(false);
    EXPECT_EQ(e.Edit()->text(), QStringLiteral("0"));
    e.Edit()->setText(QStringLiteral("abc"));
    EXPECT_EQ(e.Value(), 0);
}

struct CalcForm {
    // Declared first because the two controls take it as their parent while the members are being
    // initialised. The window then deletes them, so the raw pointers are not freed here.
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    TACalcEdit* calc = new TACalcEdit(&window);
    CalcForm() {
        auto* l = new QVBoxLayout(&window);
        l->addWidget(first);
        l->addWidget(calc);
        QWidget::setTabOrder(first, calc);
        comptest::showActive(&window);
        calc->setFocus();
    }
};

TEST(TACalcEdit, TypingRulesAndDigitLimits) {
    CalcForm f;
    TACalcEdit* e = f.calc;
    QTest::keyClicks(e->Edit(), QStringLiteral("12.5"));
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("12,5"));
    QTest::keyClicks(e->Edit(), QStringLiteral(",a"));
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("12,5")) << "a second comma and letters are refused";

    // With two places allowed, "12,5" takes the 6 and refuses the 7; -1 switches a limit off.
    e->SetMaxDigitsAfter(2);
    QTest::keyClicks(e->Edit(), QStringLiteral("67"));
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("12,56"));
    // A text already past the limit may still be shortened.
    e->SetMaxDigitsAfter(-1);
    e->Edit()->setText(QStringLiteral("1,234"));
    e->SetMaxDigitsAfter(2);
    e->Edit()->end(false);
    QTest::keyClick(e->Edit(), Qt::Key_Backspace);
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("1,23"));

    e->SetMaxDigitsAfter(-1);
    e->SetMaxDigitsBefore(3);
    e->Edit()->setText(QStringLiteral("123"));
    e->Edit()->end(false);
    QTest::keyClick(e->Edit(), Qt::Key_4);
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("123"));

    // "-" in the middle moves to the front when the key is released.
    e->SetMaxDigitsBefore(-1);
    e->Edit()->setText(QStringLiteral("12"));
    e->Edit()->setCursorPosition(1);
    // keyClick sends a press and a release, so the typed "1-2" has already become "-12" when the
    // text is checked.
    QTest::keyClick(e->Edit(), Qt::Key_Minus);
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("-12"));
    QTest::keyClick(e->Edit(), Qt::Key_Minus);
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("-12")) << "only one minus";
}

TEST(TACalcEdit, DigitLimitTestOnAPlainEdit) {
    QLineEdit edit(QStringLiteral("99,5"));
    edit.setCursorPosition(2);
    // Passed by reference and set to 0 when the key is refused, so it has to be set again before
    // the next call. At position 2 of "99,5" both places before the comma are taken; at position 4
    // the single decimal is.
    int key = Qt::Key_1;
    TACalcEdit::p_EditFloatMaxDigits(&edit, 2, 1, key, QStringLiteral("1"));
    EXPECT_EQ(key, 0);
    key = Qt::Key_1;
    TACalcEdit::p_EditFloatMaxDigits(&edit, -1, -1, key, QStringLiteral("1"));
    EXPECT_EQ(key, Qt::Key_1);
    edit.setCursorPosition(4);
    key = Qt::Key_7;
    TACalcEdit::p_EditFloatMaxDigits(&edit, 2, 1, key, QStringLiteral("7"));
    EXPECT_EQ(key, 0);
    key = Qt::Key_Left;  // types nothing
    TACalcEdit::p_EditFloatMaxDigits(&edit, 0, 0, key, QString());
    EXPECT_EQ(key, Qt::Key_Left);
}

TEST(TACalcEdit, TabOnTheLastControlWrapsToTheFirst) {
    CalcForm f;
    ASSERT_TRUE(f.calc->Edit()->hasFocus());
    QTest::keyClick(f.calc->Edit(), Qt::Key_Tab);
    EXPECT_TRUE(f.first->hasFocus());
    f.calc->setFocus();
    QTest::keyClick(f.calc->Edit(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(f.first->hasFocus());
    // Tabbing into an empty field leaves it empty.
    f.calc->SetIsEmpty(true);
    QTest::keyClick(f.first, Qt::Key_Tab);
    EXPECT_TRUE(f.calc->Edit()->hasFocus());
    // The press moves the focus, so a real release would arrive at the newly focused field, while
    // keyClick sends both to the first one. The release is therefore sent by hand, to show that it
    // writes nothing into the empty field.
    QTest::keyRelease(f.calc->Edit(), Qt::Key_Tab);
    EXPECT_TRUE(f.calc->IsEmpty());
}

TEST(TACalcEdit, PopupCalculatorWorksOnTheFieldsNumber) {
    CalcForm f;
    TACalcEdit* e = f.calc;
    e->SetValue(-12.5);
    int pressed = 0;
    e->OnButtonPressed = [&](TACalcEdit&) { ++pressed; };
    e->CalcButton()->click();
    EXPECT_EQ(pressed, 1);
    ASSERT_TRUE(e->Popup());
    EXPECT_EQ(e->Calc().Display(), QStringLiteral("-12,5"));
    // The keys lie as the calculator shows them; "=" is 5 pixels from the edges.
    QWidget* popup = e->Popup();
    auto* eq = popup->findChild<QPushButton*>(QStringLiteral("btn22"));
    ASSERT_TRUE(eq);
    EXPECT_EQ(eq->text(), QStringLiteral("="));
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge itself.
    // The same offset gives the -1 below, where the right edges of popup and field must meet.
    EXPECT_EQ(popup->width(), eq->geometry().right() + 1 + 5);
    EXPECT_EQ(popup->height(), eq->geometry().bottom() + 1 + 5);
    EXPECT_EQ(popup->geometry().right(), e->mapToGlobal(QPoint(e->width(), 0)).x() - 1);

    e->p_PopupKey(QStringLiteral("+"));
    e->p_PopupKey(QStringLiteral("2"));
    e->p_PopupKey(QStringLiteral("="));
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("-10,5"));
    EXPECT_FALSE(e->Popup()) << "closed after =";

    e->SetValue(5);
    e->p_OpenCalculator();
    ASSERT_TRUE(e->Popup());
    QTest::keyClicks(e->Popup(), QStringLiteral("*3"));
    QTest::keyClick(e->Popup(), Qt::Key_Return);
    EXPECT_EQ(e->Edit()->text(), QStringLiteral("15"));
    EXPECT_FALSE(e->Popup());
}

TEST(TACalcEdit, PasteTakesANumberWithADot) {
    CalcForm f;
    QApplication::clipboard()->setText(QStringLiteral("3.75"));
    QTest::keyClick(f.calc->Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.calc->Edit()->text(), QStringLiteral("3,75"));
    QApplication::clipboard()->setText(QStringLiteral("není číslo"));
    // The field still holds "3,75" here, so a refused paste must neither clear it nor add to it.
    QTest::keyClick(f.calc->Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.calc->Edit()->text(), QStringLiteral("3,75"));
}

}  // namespace
