/*
 * Tests the expression evaluator and the input dialog built on it. Two parameterised suites feed
 * TVyraz a table of expressions, one comparing values and the other the messages of EVyrazError.
 * The dialog tests arrange the answer first and then call InputExpression(), because the call
 * blocks until the dialog is closed; a BoxCatcher collects the message boxes raised on the way.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "ComponentsTestUtil.h"
#include "aCalc.h"

namespace {

struct ValueCase {
    const char* text;
    double value;
};

class VyrazValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(VyrazValue, Evaluates) {
    TVyraz v;
    EXPECT_DOUBLE_EQ(double(v.p_GetValue(QString::fromUtf8(GetParam().text))), GetParam().value)
        << GetParam().text;
}

// Equal operators group from the left: 2-3-4 is (2-3)-4 = -5 and 8/2/2 is (8/2)/2 = 2, where
// grouping from the right would give 3 and 8. The comma is the decimal separator, and a trailing
// operator raises no error.
INSTANTIATE_TEST_SUITE_P(Expressions, VyrazValue,
                         ::testing::Values(ValueCase{"2*3+4", 10}, ValueCase{"2+3*4", 14},
                                           ValueCase{"2-3-4", -5}, ValueCase{"8/2/2", 2},
                                           ValueCase{"-(2+3)*2", -10}, ValueCase{"2*-3", -6},
                                           ValueCase{"2--3", 5}, ValueCase{"()", 0}, ValueCase{"2+", 2},
                                           ValueCase{"2*3+", 6}, ValueCase{"2+3*", 0}, ValueCase{"1,5*2", 3},
                                           ValueCase{" 7 ", 7}, ValueCase{"(1+2)*(3+4)", 21}));

struct ErrorCase {
    const char* text;
    const char* message;
};

class VyrazError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(VyrazError, Raises) {
    TVyraz v;
    try {
        v.p_GetValue(QString::fromUtf8(GetParam().text));
        FAIL() << "no error for " << GetParam().text;
    } catch (const EVyrazError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(GetParam().message));
    }
}

// Multiplication must be written out, so "2(3)" is an error, and so is a decimal point. Division
// checks the computed divisor, hence 1/(2-2) fails like 1/0.
INSTANTIATE_TEST_SUITE_P(
    WrongExpressions, VyrazError,
    ::testing::Values(ErrorCase{"(2+3",
                                "Chybně zadaný výraz!\r\nPočet otevíracích a uzavíracích závorek se liší!"},
                      ErrorCase{"2)+3", "Chybně zadaný výraz!"}, ErrorCase{"2(3)", "Chybně zadaný výraz!"},
                      ErrorCase{"1.5", "Chybně zadaný výraz!"}, ErrorCase{"1/0", "Nelze dělit nulou!"},
                      ErrorCase{"1/(2-2)", "Nelze dělit nulou!"}));

// Types the text into the dialog and presses the button.
std::unique_ptr<comptest::ModalAnswer> answerDialog(const QString& text, const char* button) {
    // Runs after this function has returned, so both arguments are captured by value; button stays
    // valid because the callers pass string literals. The widgets are found by object name.
    return comptest::whenModal([text, button](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("edtVyraz"));
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
}

TEST(InputExpression, ReturnsTheValueOfTheExpression) {
    comptest::BoxCatcher boxes;
    auto a1 = answerDialog(QStringLiteral("2*3"), "btnOk");
    EXPECT_DOUBLE_EQ(double(aCalc::InputExpression("Zadejte výraz", "Zadejte výraz", false)), 6);
    auto a2 = answerDialog(QStringLiteral("2,5"), "btnOk");
    EXPECT_DOUBLE_EQ(double(aCalc::InputExpression("Zadejte výraz", "Zadejte výraz", true)), 2.5);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST(InputExpression, ReportsErrorsAndCancelGivesZero) {
    comptest::BoxCatcher boxes;
    auto a3 = answerDialog(QStringLiteral("1/(2-2)"), "btnOk");
    // Zero is also the result of an expression such as 2-2, so the return value alone does not
    // tell the caller that something went wrong; the user learns it from the box.
    EXPECT_EQ(aCalc::InputExpression("x", "y", false), 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Nelze dělit nulou!"));
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_ICONWARNING);

    auto a4 = answerDialog(QStringLiteral("2)+3"), "btnOk");
    EXPECT_EQ(aCalc::InputExpression("x", "y", false), 0);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Chybně zadaný výraz!"));

    auto a5 = answerDialog(QStringLiteral("2*3"), "btnStorno");
    EXPECT_EQ(aCalc::InputExpression("x", "y", false), 0);
    // Cancel reports nothing, so the count stays at the two boxes from the errors above.
    EXPECT_EQ(boxes.boxes.size(), 2);
}

TEST(InputExpression, KeyFilterDropsOtherCharacters) {
    EXPECT_TRUE(TClickKeyPress::p_EdtKeyPress(QLatin1Char('7')));
    EXPECT_TRUE(TClickKeyPress::p_EdtKeyPress(QLatin1Char(',')));
    EXPECT_TRUE(TClickKeyPress::p_EdtKeyPress(QLatin1Char('(')));
    // Character 8 is Backspace, which the filter must let through or typing mistakes could not be
    // deleted.
    EXPECT_TRUE(TClickKeyPress::p_EdtKeyPress(QChar(8)));
    EXPECT_FALSE(TClickKeyPress::p_EdtKeyPress(QLatin1Char('.')));
    EXPECT_FALSE(TClickKeyPress::p_EdtKeyPress(QLatin1Char('a')));
}

}  // namespace
