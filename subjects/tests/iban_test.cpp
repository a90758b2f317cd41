// Czech account numbers and IBAN.
#include <gtest/gtest.h>

#include <QStringList>

#include "DAerror.h"
#include "QtPrinters.h"
#include "RIdiro.h"
#include "fCisUcetSubU.h"

namespace {

// Collects the texts of the message boxes and answers them for the length of one test. The hook
// captures this, so the object must stay where it was created and must not be copied.
struct BoxLog {
    QStringList texts;
    int answer = RIdiro::IDYES;
    BoxLog() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            return answer;
        };
    }
    // Without this the static hook would point to a destroyed object once the test has ended.
    ~BoxLog() { RIdiro::DA_MessageBoxHook = nullptr; }
};

}  // namespace

TEST(Iban, SplitsPrefixAndNumberAndAsksOnBadChecksum) {
    BoxLog boxes;
    QString pred, cislo;
    // The answer is Yes, so the number is accepted despite its checksum. The parts come back
    // filled with zeros to six and ten digits.
    EXPECT_TRUE(TIban::p_UcetCorrect(QStringLiteral("123-45678"), pred, cislo));
    EXPECT_EQ(pred, QStringLiteral("000123"));
    EXPECT_EQ(cislo, QStringLiteral("0000045678"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("V čísle účtu 123-45678 neodpovídá kontrolní součet")));
    boxes.answer = RIdiro::IDNO;
    // The same number with the answer No is refused, so the checksum is a question to the user and
    // not a hard error.
    EXPECT_FALSE(TIban::p_UcetCorrect(QStringLiteral("123-45678")));
}

TEST(Iban, NumberAloneHasEmptyPrefixAndZeroPasses) {
    BoxLog boxes;
    // With No prepared, a number that raised a question would be refused; the three below must
    // pass without one.
    boxes.answer = RIdiro::IDNO;
    QString pred, cislo;
    EXPECT_TRUE(TIban::p_UcetCorrect(QStringLiteral("2000145399"), pred, cislo));
    EXPECT_EQ(pred, QStringLiteral("000000"));
    EXPECT_EQ(cislo, QStringLiteral("2000145399"));
    EXPECT_TRUE(TIban::p_UcetCorrect(QStringLiteral("0")));
    // Blanks around and inside the number are ignored.
    EXPECT_TRUE(TIban::p_UcetCorrect(QStringLiteral(" 19 - 2000 145 399 ")));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(Iban, TooLongPartsAreRefusedWithTheirMessage) {
    BoxLog boxes;
    // Seven digits in the prefix. The prepared answer is Yes and the result is still false, so a
    // part that is too long cannot be confirmed away.
    EXPECT_FALSE(TIban::p_UcetCorrect(QStringLiteral("1234567-2000145399")));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Předčíslí může mít maximálně 6 číslic!")));
    EXPECT_FALSE(TIban::p_UcetCorrect(QStringLiteral("19-12345678901")));
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_TRUE(boxes.texts[1].startsWith(QStringLiteral("Číslo účtu může mít maximálně 10 číslic!")));
}

TEST(Iban, NonDigitsRaiseTheConversionError) {
    BoxLog boxes;
    // A letter is not reported by a box or by false; callers must be ready for the exception.
    EXPECT_THROW(TIban::p_UcetCorrect(QStringLiteral("12a-45678")), DAerror::EConvertError);
}

TEST(Iban, BuildsTheGroupedIbanThatTheCheckAccepts) {
    BoxLog boxes;
    const QString iban = TIban::p_Get(QStringLiteral("19-2000145399"), QStringLiteral("0800"));
    EXPECT_EQ(iban, QStringLiteral("CZ65 0800 0000 1920 0014 5399"));
    // 24 characters and five blanks. After the check digits come the bank 0800, the prefix 000019
    // and the number 2000145399.
    EXPECT_EQ(iban.size(), 29);
    EXPECT_TRUE(TIban::p_Correct(iban));
    EXPECT_FALSE(TIban::p_Correct(iban.toLower()));
    EXPECT_FALSE(TIban::p_Correct(QStringLiteral("CZ66 0800 0000 1920 0014 5399")));
    EXPECT_EQ(TIban::p_Modulo97(QString()), 0);
    // A bank code shorter than four digits is padded.
    EXPECT_EQ(TIban::p_Get(QStringLiteral("19-2000145399"), QStringLiteral("800")), iban);
}

TEST(Iban, FailedAccountCheckGivesNoIban) {
    BoxLog boxes;
    boxes.answer = RIdiro::IDNO;
    // The account check runs first, and its refusal leaves the IBAN empty.
    EXPECT_TRUE(TIban::p_Get(QStringLiteral("123-45678"), QStringLiteral("0100")).isEmpty());
    boxes.answer = RIdiro::IDYES;
    const QString iban = TIban::p_Get(QStringLiteral("123-45678"), QStringLiteral("0100"));
    EXPECT_TRUE(iban.startsWith(QStringLiteral("CZ")));
    // Once the user confirms the account, the IBAN is valid although the account's own checksum is
    // not: its check digits are computed over the number as given.
    EXPECT_TRUE(TIban::p_Correct(iban));
}
