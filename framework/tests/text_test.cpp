// Text, number and list routines of RIdiro and the system's number and date format.
#include <gtest/gtest.h>

#include <limits>

#include <QLocale>
#include <cmath>

#include "DACisla.h"
#include "DAFormatSettings.h"
#include "RIdiro.h"

using namespace RIdiro;

// The given length is a minimum and not a limit: "1234" padded to 3 comes back with its four
// characters, nothing is cut. Length 0 with an empty text adds nothing. QString compares a null
// and an empty text as equal, so the check on QString() does not tell the two apart.
TEST(TextRoutines, PaddingAndApostrophes) {
    EXPECT_EQ(DA_PadLeft(QLatin1Char('0'), QStringLiteral("7"), 3), QStringLiteral("007"));
    EXPECT_EQ(DA_PadLeft(QLatin1Char('0'), QStringLiteral("1234"), 3), QStringLiteral("1234"));
    EXPECT_EQ(DA_PadRight(QLatin1Char('.'), QStringLiteral("ab"), 4), QStringLiteral("ab.."));
    EXPECT_EQ(DA_PadRight(QLatin1Char('.'), QString(), 0), QString());
    // The routine doubles the apostrophes inside and puts none around the text. Quoting a whole
    // item is done by DA_JoinTextList with its second argument true.
    EXPECT_EQ(DA_DoubleApostrophes(QStringLiteral("O'Neil's")), QStringLiteral("O''Neil''s"));
}

// DA_ReplaceAll changes the text passed to it in place, so the variable itself is compared after
// the call.
TEST(TextRoutines, ReplaceAllIgnoresCase) {
    QString t = QStringLiteral("Soubor SOUBOR soubor");
    DA_ReplaceAll(t, QStringLiteral("soubor"), QStringLiteral("x"));
    EXPECT_EQ(t, QStringLiteral("x x x"));
    // Ř lies outside ASCII. A comparison that folds the case of A to Z alone would miss the first
    // word and leave "ŘEKA tok".
    QString czech = QStringLiteral("ŘEKA řeka");
    DA_ReplaceAll(czech, QStringLiteral("řeka"), QStringLiteral("tok"));
    EXPECT_EQ(czech, QStringLiteral("tok tok"));
    // A plain QString::replace matches an empty search text at each position and would put an x
    // between the letters, so this case needs its own way out.
    QString unchanged = QStringLiteral("abc");
    DA_ReplaceAll(unchanged, QString(), QStringLiteral("x"));  // nothing to look for
    EXPECT_EQ(unchanged, QStringLiteral("abc"));
}

TEST(TextRoutines, CountSubTextDoesNotOverlap) {
    struct Case {
        const char* sub;
        const char* text;
        int count;
    };
    // After a match the search goes on behind it: "aaaa" holds "aa" at 0 and at 2, which makes 2,
    // while overlapping matches would make 3. Unlike DA_ReplaceAll, the count respects letter
    // case, so "AB ab" has one "ab". An empty text to look for counts as 0 instead of looping
    // without end.
    for (const Case& c : {Case{"aa", "aaaa", 2}, Case{"ab", "aabb", 1}, Case{"aa", "aaa", 1},
                          Case{"x", "abc", 0}, Case{"", "abc", 0}, Case{"ab", "AB ab", 1}}) {
        EXPECT_EQ(DA_CountSubText(QString::fromUtf8(c.sub), QString::fromUtf8(c.text)), c.count)
            << c.sub << " in " << c.text;
    }
}

// The rest behind the last dot is trimmed: "1.0.6. 12 " leaves " 12 " and then "12". A text
// without a dot and a text ending in one both give an empty result, so a caller cannot tell these
// two apart.
TEST(TextRoutines, TextAfterLastDot) {
    EXPECT_EQ(DA_TextAfterLastDot(QStringLiteral("1.0.6. 12 ")), QStringLiteral("12"));
    EXPECT_EQ(DA_TextAfterLastDot(QStringLiteral("bez tecky")), QString());
    EXPECT_EQ(DA_TextAfterLastDot(QStringLiteral("konec.")), QString());
}

// Input and expected text match letter by letter, one plain letter for one accented letter, so the
// length does not change. When a letter is added to the table, extend both strings at the same
// place or the rest no longer lines up.
TEST(TextRoutines, DiacriticsAndFileNames) {
    EXPECT_EQ(DA_RemoveDiacritics(QStringLiteral("ŠŤŽŹšťžźńňďĽĹľĺÁÄČĆÉĚËÍĎŇŃÓÔÖŘŮÚÜÝáäčćéěëíďňóôöőřŕůúüűý")),
              QStringLiteral("STZZstzznndLLllAACCEEEIDNNOOORUUUYaacceeeidnoooorruuuuy"));
    EXPECT_EQ(DA_RemoveDiacritics(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")),
              QStringLiteral("Prilis zlutoucky kun upel dabelske ody"));
    // Letters outside the table stay.
    EXPECT_EQ(DA_RemoveDiacritics(QStringLiteral("ß Ő")), QStringLiteral("ß Ő"));
    // Outer blanks are dropped, the diacritics go, and blanks inside turn into underscores. Digits
    // and letter case are kept.
    EXPECT_EQ(DA_TextToFileName(QStringLiteral("  Hlášení o produkci 2024 ")),
              QStringLiteral("Hlaseni_o_produkci_2024"));
    EXPECT_EQ(DA_BoolToAnoNe(true), QStringLiteral("Ano"));
    EXPECT_EQ(DA_BoolToAnoNe(false), QStringLiteral("Ne"));
}

TEST(NumberTexts, Checks) {
    struct Case {
        const char* text;
        bool isFloat;
        bool isInteger;
        bool digitsOnly;
    };
    // The three checks answer different questions. The empty text passes as digits because no
    // character fails it, yet it is no number. " 42" is a number despite the blank, but the blank
    // is no digit. "1E3" is read as a float and not as an integer, and "1 000" fails all three
    // because the thousands blank is not accepted. 2147483647 is the largest signed 32-bit value,
    // so one more is still a float and still digits, but no integer.
    for (const Case& c : {
             Case{"12", true, true, true}, Case{"", false, false, true}, Case{"12,5", true, false, false},
             Case{"12.5", false, false, false},  // "." is no decimal separator here
             Case{"-3", true, true, false}, Case{" 42", true, true, false}, Case{"1E3", true, false, false},
             Case{"1 000", false, false, false}, Case{"2147483647", true, true, true},
             Case{"2147483648", true, false, true},  // beyond 32 bits
             Case{"12a", false, false, false},
             Case{"٣", false, false, false},  // a digit of another script is no 0..9
         }) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(DA_IsFloat(t), c.isFloat) << c.text;
        EXPECT_EQ(DA_IsInteger(t), c.isInteger) << c.text;
        // QChar::isDigit is true for ٣ as well, so a check built on it would give a wrong answer
        // for the last row. The comparison has to be with 0 to 9.
        EXPECT_EQ(DA_IsDigitsOnly(t), c.digitsOnly) << c.text;
    }
}

// The first run of digits is taken and the rest ignored, so "ABC 123 45" gives 123. The result -1
// stands both for no digits and for a number that does not fit.
TEST(NumberTexts, ExtractNumber) {
    EXPECT_EQ(DA_ExtractNumber(QStringLiteral("ABC 123 45")), 123);
    EXPECT_EQ(DA_ExtractNumber(QStringLiteral("ABC")), -1);
    EXPECT_EQ(DA_ExtractNumber(QString()), -1);
    EXPECT_EQ(DA_ExtractNumber(QStringLiteral("  007x")), 7);
    EXPECT_EQ(DA_ExtractNumber(QStringLiteral("č.2147483647")), 2147483647);
    // One above the 32-bit maximum must give -1 and not wrap to a negative number. The next text
    // is too long even for 64 bits, so reading into a wider integer first does not cover it.
    EXPECT_EQ(DA_ExtractNumber(QStringLiteral("č.2147483648")), -1);
    EXPECT_EQ(DA_ExtractNumber(QStringLiteral("99999999999999999999999")), -1);
}

TEST(NumberTexts, LooseConversion) {
    struct Case {
        const char* text;
        double value;
    };
    // Digits count, the first comma is the decimal separator, a minus anywhere makes the number
    // negative, and the rest is skipped. "1.234,50 Kč" loses its dot and gives 1234.5, "12-3"
    // gives -123, and "5,-3" gives -5.3. Later commas are ignored, so "1,2,3" is 1.23. Two minus
    // signs do not cancel out. With no digit at all the value is 0, the same as for a real zero.
    for (const Case& c :
         {Case{"1.234,50 Kč", 1234.5}, Case{"12-3", -123}, Case{",5", 0.5}, Case{"", 0}, Case{"abc", 0},
          Case{"-", 0}, Case{"1,2,3", 1.23}, Case{"--5", -5}, Case{"5,-3", -5.3}, Case{"cena: 99 Kč", 99}}) {
        EXPECT_DOUBLE_EQ(DA_TextToFloatLoose(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // A long text is read whole.
    const QString longText = QString(300, QLatin1Char('x')) + QStringLiteral("12") +
                             QString(300, QLatin1Char(' ')) + QStringLiteral("34,5");
    EXPECT_DOUBLE_EQ(DA_TextToFloatLoose(longText), 1234.5);

    // Halves go to the even neighbour: 2,5 gives 2, 3,5 gives 4 and -2,5 gives -2. Anything above
    // the half goes up, as 2,51 shows. DA_RoundTo differs and makes 3 of 2.5, so the two must not
    // be swapped.
    EXPECT_EQ(DA_TextToIntLoose(QStringLiteral("2,5")), 2);
    EXPECT_EQ(DA_TextToIntLoose(QStringLiteral("3,5")), 4);
    EXPECT_EQ(DA_TextToIntLoose(QStringLiteral("-2,5")), -2);
    EXPECT_EQ(DA_TextToIntLoose(QStringLiteral("2,51")), 3);
}

TEST(NumberTexts, IncTextNumber) {
    struct Case {
        const char* text;
        const char* result;
    };
    // The run of digits at the end is raised by one and keeps its width through leading zeros:
    // 0099 becomes 0100. When the width is used up it grows, 999 to 1000. In "2024/0009" the
    // digits before the slash stay. A text that does not end in a digit gives an empty result, and
    // "A1B" shows that digits further inside do not help.
    for (const Case& c :
         {Case{"FA0099", "FA0100"}, Case{"FA999", "FA1000"}, Case{"FA", ""}, Case{"123", "124"}, Case{"", ""},
          Case{"A1B", ""}, Case{"2024/0009", "2024/0010"}, Case{"X000", "X001"}}) {
        EXPECT_EQ(DA_IncTextNumber(QString::fromUtf8(c.text)), QString::fromUtf8(c.result)) << c.text;
    }
}

// Halves go away from zero on both sides, -2.5 to -3 and 2.5 to 3.
TEST(NumberTexts, RoundTo) {
    EXPECT_DOUBLE_EQ(DA_RoundTo(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(DA_RoundTo(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(DA_RoundTo(-2.4, 0), -2);
    // The value is rounded once, from all its digits. Rounding place by place would go 1.2345,
    // 1.235, 1.24 and miss 1.23.
    EXPECT_DOUBLE_EQ(DA_RoundTo(1.2345, 2), 1.23);
    EXPECT_DOUBLE_EQ(DA_RoundTo(1.2351, 2), 1.24);
    // 0.125 has an exact binary form, so this is a true half and not one shifted by the way
    // doubles are stored.
    EXPECT_DOUBLE_EQ(DA_RoundTo(-0.125, 2), -0.13);
    EXPECT_DOUBLE_EQ(DA_RoundTo(1234.5678, 3), 1234.568);
    // Many places on a large value keep the value instead of overflowing to NaN.
    EXPECT_DOUBLE_EQ(DA_RoundTo(1e100, 255), 1e100);
}

TEST(NumberTexts, CzechPlural) {
    const QString f1 = QStringLiteral("záznam"), f2 = QStringLiteral("záznamy"),
                  f5 = QStringLiteral("záznamů");
    struct Case {
        int count;
        const char* result;
    };
    // The last two digits decide first: 11 to 14 take the third form, which is why 12 and 112
    // differ from 22. Otherwise a last digit of 1 takes the first form, as in 21 and 101, 2 to 4
    // take the second, as in 1004, and the remaining ones, 0 included, take the third.
    for (const Case& c : {Case{1, "1 záznam"}, Case{3, "3 záznamy"}, Case{12, "12 záznamů"},
                          Case{22, "22 záznamy"}, Case{0, "0 záznamů"}, Case{5, "5 záznamů"},
                          Case{11, "11 záznamů"}, Case{14, "14 záznamů"}, Case{21, "21 záznam"},
                          Case{101, "101 záznam"}, Case{112, "112 záznamů"}, Case{1004, "1\u00A0004 záznamy"},
                          Case{1234567, "1\u00A0234\u00A0567 záznamů"}}) {
        EXPECT_EQ(DA_FormatCount(c.count, f1, f2, f5, true), QString::fromUtf8(c.result)) << c.count;
    }
    // With the last argument false the word comes back alone, without the number.
    EXPECT_EQ(DA_FormatCount(4, f1, f2, f5, false), f2);
    // A form with %d gets the number at that place and none in front. The form is chosen first, so
    // the wording may differ between the three. The next check shows that the thousands space is
    // used inside the placeholder too.
    EXPECT_EQ(DA_FormatCount(7, QStringLiteral("%d soubor"), QStringLiteral("%d soubory"),
                             QStringLiteral("Nalezeno %d souborů"), true),
              QStringLiteral("Nalezeno 7 souborů"));
    EXPECT_EQ(DA_FormatCount(12345, QStringLiteral("%d soubor"), QStringLiteral("%d soubory"),
                             QStringLiteral("Nalezeno %d souborů"), true),
              QStringLiteral("Nalezeno 12\u00A0345 souborů"));
}

// Counts with the Czech thousands space, held together: a wrapped text never breaks a
// number inside.
TEST(NumberTexts, CountsWithTheThousandsSpace) {
    struct Case {
        qint64 count;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1\u00A0000"},
                          Case{1234, "1\u00A0234"}, Case{123456789, "123\u00A0456\u00A0789"},
                          Case{-56789, "-56\u00A0789"}, Case{-999, "-999"},
                          Case{std::numeric_limits<qint64>::min(),
                               "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808"}})
        EXPECT_EQ(DAFormatSettings::FormatCount(c.count), QString::fromUtf8(c.text)) << c.count;
}

TEST(ListTexts, Join) {
    const QStringList items{QStringLiteral("a"), QStringLiteral("b c")};
    EXPECT_EQ(DA_JoinTextList(items, false, QStringLiteral(", ")), QStringLiteral("a, b c"));
    EXPECT_EQ(DA_JoinTextList(items, true, QStringLiteral(",")), QStringLiteral("'a','b c'"));
    EXPECT_EQ(DA_JoinTextList({}, true, QStringLiteral(",")), QString());
    // No separator while the text built so far is empty.
    EXPECT_EQ(DA_JoinTextList({QString(), QString(), QStringLiteral("x")}, false, QStringLiteral(";")),
              QStringLiteral("x"));
    EXPECT_EQ(DA_Int64ListToText({1, -2, 9000000000LL}), QStringLiteral("1, -2, 9000000000"));
    EXPECT_EQ(DA_Int64ListToText({}), QString());
}

TEST(ListTexts, Chunks) {
    const auto chunks = DA_Int64ListToTextChunks({1, 2, 3, 4, 5, 6, 7}, 3);
    // Reading an optional without a value is undefined, so ASSERT leaves the test before the
    // dereference below. Seven values in chunks of three give 3, 3 and 1.
    ASSERT_TRUE(chunks.has_value());
    EXPECT_EQ(*chunks,
              (QStringList{QStringLiteral("1, 2, 3"), QStringLiteral("4, 5, 6"), QStringLiteral("7")}));

    // A chunk size of 0 means no limit: all items land in one text.
    const auto all =
        DA_JoinTextListChunks({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 0);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(*all, QStringList{QStringLiteral("a, b, c")});

    // When the items fill the last chunk exactly, no empty chunk follows it.
    const auto exact = DA_JoinTextListChunks({QStringLiteral("a"), QStringLiteral("b")}, 2);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(*exact, QStringList{QStringLiteral("a, b")});

    // An empty list gives no value at all and not an empty list of chunks, so callers have to test
    // the result before using it.
    EXPECT_FALSE(DA_JoinTextListChunks({}, 3).has_value());
    EXPECT_FALSE(DA_Int64ListToTextChunks({}, 3).has_value());
}

TEST(ListTexts, SplitToList) {
    struct Case {
        const char* text;
        char delimiter;
        QStringList items;
    };
    // Items are trimmed, and an empty one between two delimiters or behind the last is kept, so
    // "a;" has two items. Inside double quotes the delimiter is plain text and a doubled quote
    // stands for one: "řekl ""ne""" becomes řekl "ne". Blanks around a quoted item are dropped
    // with the trimming.
    const Case cases[] = {
        {"a; b;;c", ';', {"a", "b", "", "c"}},
        {"jedna dva;tři", ';', {"jedna dva", "tři"}},  // blanks do not split
        {"\"a;b\";c", ';', {"a;b", "c"}},
        {"x; \"y;z\" ;w", ';', {"x", "y;z", "w"}},
        {"\"řekl \"\"ne\"\"\",2", ',', {"řekl \"ne\"", "2"}},
        {"a;", ';', {"a", ""}},
        {"single", ';', {"single"}},
        {"a.b.c", '.', {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        const auto items = DA_SplitToList(QString::fromUtf8(c.text), QLatin1Char(c.delimiter));
        ASSERT_TRUE(items.has_value()) << c.text;
        EXPECT_EQ(*items, c.items) << c.text;
    }
    // An empty text is not a list with one empty item: it has no value, unlike "single", which
    // gives one item.
    EXPECT_FALSE(DA_SplitToList(QString(), QLatin1Char(';')).has_value());
}

// --- The system's format --------------------------------------------------------

TEST(SystemFormat, CzechDefaultsWhateverTheLocale) {
    // The American locale would write a decimal point and put the month first, so any use of the
    // default locale shows up in the checks below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto& fs = DAFormatSettings::SystemFormat();
    EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(fs.LongTimeFormat, QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(fs.DecimalSeparator, QLatin1Char(','));
    // This is a plain blank, while DAFormatSettings::FormatCount groups with the no-break space
    // U+00A0. Texts from the two do not compare equal.
    EXPECT_EQ(fs.ThousandSeparator, QLatin1Char(' '));
    EXPECT_EQ(DAFormatSettings::FloatToStr(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(DAFormatSettings::DateToStr(QDate(2024, 3, 7)), QStringLiteral("07.03.2024"));
    // The default locale holds for the whole process, so without this line later tests would run
    // under the American one. The checks above are EXPECT and do not leave the test early, so the
    // line is reached even when one fails.
    QLocale::setDefault(QLocale::c());
}

TEST(SystemFormat, FloatToText) {
    using DAFormatSettings::FloatToStr;
    EXPECT_EQ(FloatToStr(0.1), QStringLiteral("0,1"));
    EXPECT_EQ(FloatToStr(-0.5), QStringLiteral("-0,5"));
    EXPECT_EQ(FloatToStr(100), QStringLiteral("100"));
    EXPECT_EQ(FloatToStr(0.0), QStringLiteral("0"));
    // At most 15 significant digits are written, which also keeps the binary error of 0.1 out of
    // the text.
    EXPECT_EQ(FloatToStr(1.0 / 3), QStringLiteral("0,333333333333333"));
    // The exponent has no plus sign and no leading zeros, unlike the 1e+20 that QString::number
    // writes.
    EXPECT_EQ(FloatToStr(1e20), QStringLiteral("1E20"));
    EXPECT_EQ(FloatToStr(1.5e-7), QStringLiteral("1,5E-7"));

    using DAFormatSettings::FormatFloat;
    EXPECT_EQ(FormatFloat(1234.5, 2, true), QStringLiteral("1 234,50"));
    EXPECT_EQ(FormatFloat(1234567, 0, true), QStringLiteral("1 234 567"));
    EXPECT_EQ(FormatFloat(123, 0, true), QStringLiteral("123"));
    // The double nearest to 1.005 lies slightly below it, and multiplied by 100 it gives less than
    // 100.5. Rounding that product would end in 1,00, so the result has to follow the decimal
    // writing of the number.
    EXPECT_EQ(FormatFloat(1.005, 2), QStringLiteral("1,01"));
    EXPECT_EQ(FormatFloat(-2.5, 0), QStringLiteral("-3"));
    // Once all digits round to zero the minus is dropped, so no "-0,00" appears.
    EXPECT_EQ(FormatFloat(-0.001, 2), QStringLiteral("0,00"));
    EXPECT_EQ(FormatFloat(0.05, 3), QStringLiteral("0,050"));

    using DAFormatSettings::FormatFloatTrimmed;
    EXPECT_EQ(FormatFloatTrimmed(1.5, 6), QStringLiteral("1,5"));
    // Of "2,00" the zeros go first and then the separator left bare at the end.
    EXPECT_EQ(FormatFloatTrimmed(2.0, 2), QStringLiteral("2"));
    EXPECT_EQ(FormatFloatTrimmed(100, 2), QStringLiteral("100")) << "zeros before the separator stay";
    EXPECT_EQ(FormatFloatTrimmed(0.125, 2), QStringLiteral("0,13"));
    EXPECT_EQ(FormatFloatTrimmed(-0.001, 2), QStringLiteral("0"));
    EXPECT_EQ(FormatFloatTrimmed(3000, 2, true), QStringLiteral("3 000"));
    EXPECT_EQ(FormatFloatTrimmed(1234567.5, 2, true), QStringLiteral("1 234 567,5"));
    EXPECT_EQ(FormatFloatTrimmed(-1000, 2, true), QStringLiteral("-1 000"));
    // Rounding comes before grouping: 999.999 becomes 1000,00, and the new fourth digit then needs
    // a thousands blank.
    EXPECT_EQ(FormatFloatTrimmed(999.999, 2, true), QStringLiteral("1 000"));
    EXPECT_EQ(FormatFloatTrimmed(3000, 2), QStringLiteral("3000")) << "without the separator unless asked";
}

TEST(SystemFormat, TextToFloat) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // One side of the comma may be empty, but not both. Blanks around the number are accepted and
    // thousands blanks inside are not. An exponent needs its digits, and "inf" is refused as a
    // word. 1E999 is beyond the range of a double and fails instead of giving infinity.
    for (const Case& c :
         {Case{"1,5", true, 1.5}, Case{" -2,5e3 ", true, -2500}, Case{",5", true, 0.5}, Case{"5,", true, 5},
          Case{"+7", true, 7}, Case{"1.5", false, 0}, Case{"", false, 0}, Case{",", false, 0},
          Case{"1 000", false, 0}, Case{"1e", false, 0}, Case{"inf", false, 0}, Case{"1E999", false, 0}}) {
        double v = -1;
        EXPECT_EQ(DAFormatSettings::TryStrToFloat(QString::fromUtf8(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_DOUBLE_EQ(DAFormatSettings::StrToFloatDef(QStringLiteral("x"), 4.5), 4.5);
}

TEST(SystemFormat, TextToFloatAndDateReadTheSeparatorsOfTheSettingsOfEachCall) {
    // Each call with the settings given to it, one after another in the same thread: what a
    // call of one separator read never decides how a call of another reads.
    struct Case {
        QChar decimal, date;
        const char* number;  // a number of the decimal separator: 1.5 in its writing
        const char* other;   // with a separator that is not this settings' own
        const char* day;     // 7 March 2024 in the date separator
    };
    // The same text is right in one row and wrong in another: "1.5" fails with the comma and
    // passes with the point. The third row repeats the first after a different one, so a reading
    // kept from the row before would be caught.
    const Case cases[] = {
        {QLatin1Char(','), QLatin1Char('.'), "1,5", "1.5", "07.03.2024"},
        {QLatin1Char('.'), QLatin1Char('/'), "1.5", "1,5", "07/03/2024"},
        {QLatin1Char(','), QLatin1Char('.'), "1,5", "1.5", "07.03.2024"},
        {QLatin1Char(';'), QLatin1Char('-'), "1;5", "1,5", "07-03-2024"},
        {QLatin1Char('.'), QLatin1Char('/'), "1.5", "1;5", "07/03/2024"},
    };
    // Twice over, and between the rounds a score of other separators, so that any kept
    // readings of the first round have gone before the second.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("round %1, number %2").arg(round + 1).arg(QLatin1String(c.number)).toStdString());
            DAFormatSettings::TFormatSettings fs;
            fs.DecimalSeparator = c.decimal;
            fs.DateSeparator = c.date;
            double v = -1;
            EXPECT_TRUE(DAFormatSettings::TryStrToFloat(QString::fromLatin1(c.number), v, fs));
            EXPECT_DOUBLE_EQ(v, 1.5);
            EXPECT_FALSE(DAFormatSettings::TryStrToFloat(QString::fromLatin1(c.other), v, fs));
            QDate d;
            EXPECT_TRUE(DAFormatSettings::TryStrToDate(QString::fromLatin1(c.day), d, fs));
            EXPECT_EQ(d, QDate(2024, 3, 7));
            // The colon is the date separator of none of the rows, so this text must fail in all
            // of them.
            EXPECT_FALSE(DAFormatSettings::TryStrToDate(QStringLiteral("07:03:2024"), d, fs));
        }
        // Several of these characters, such as $ * ? ^ and |, have a meaning in regular
        // expressions. A pattern built from the separator has to take it literally.
        for (const char sep : QByteArray("!#$%&*<>?@^_|~'\"`=")) {
            DAFormatSettings::TFormatSettings fs;
            fs.DecimalSeparator = QLatin1Char(sep);
            double v = -1;
            EXPECT_TRUE(DAFormatSettings::TryStrToFloat(QString(QLatin1Char('2')) + QLatin1Char(sep) + QLatin1Char('5'), v, fs))
                << sep;
            EXPECT_DOUBLE_EQ(v, 2.5) << sep;
        }
    }
}

TEST(SystemFormat, DatesAndTimes) {
    using namespace DAFormatSettings;
    EXPECT_EQ(TimeToStr(QTime(9, 5, 0)), QStringLiteral("09:05:00"));
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 1))),
              QStringLiteral("31.12.2024 23:59:01"));
    // At midnight the time is left out. Nothing is lost on reading, because a date without a time
    // is read as 0:00.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 1, 2), QTime(0, 0))), QStringLiteral("02.01.2024"));
    EXPECT_EQ(DateToStr(QDate()), QString());

    QDate d;
    EXPECT_TRUE(TryStrToDate(QStringLiteral(" 07.03.2024 "), d));
    EXPECT_EQ(d, QDate(2024, 3, 7));
    // The form is right but the day does not exist, so the calendar is checked too and the date
    // does not roll over into March.
    EXPECT_FALSE(TryStrToDate(QStringLiteral("31.2.2024"), d));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("7.3.24"), d));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("2024-03-07"), d));

    QDateTime dt;
    // Day, month and hour may have a single digit and the seconds may be missing, although
    // DateTimeToStr writes them in full. The year needs four digits, as the 7.3.24 above shows.
    EXPECT_TRUE(TryStrToDateTime(QStringLiteral("7.3.2024 9:05"), dt));
    EXPECT_EQ(dt, QDateTime(QDate(2024, 3, 7), QTime(9, 5)));
    EXPECT_TRUE(TryStrToDateTime(QStringLiteral("7.3.2024"), dt));
    EXPECT_EQ(dt, QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    // A wrong time makes the whole text fail; it is not taken as a date at midnight.
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("7.3.2024 25:00"), dt));
    // What DateTimeToStr writes reads back.
    const QDateTime now(QDate(2023, 11, 5), QTime(14, 7, 33));
    EXPECT_TRUE(TryStrToDateTime(DateTimeToStr(now), dt));
    EXPECT_EQ(dt, now);
}
