// StringExtended: small text operations.
#include <gtest/gtest.h>

#include "RIdiro.h"
#include "StringExtended.h"

using namespace StringExtended;

// Positions count from 1 and 0 means not found. The sought text comes first: "b" in "abcb" from 3
// gives 4, from 1 gives 2. A start of 0 or past the end, an empty sought text and an empty text
// all give 0.
TEST(StringExtended, Positions) {
    EXPECT_EQ(PosFrom(QStringLiteral("b"), QStringLiteral("abcb"), 3), 4);
    EXPECT_EQ(PosFrom(QStringLiteral("b"), QStringLiteral("abcb"), 1), 2);
    EXPECT_EQ(PosFrom(QStringLiteral("b"), QStringLiteral("abcb"), 5), 0);
    EXPECT_EQ(PosFrom(QStringLiteral("x"), QStringLiteral("abcb"), 1), 0);
    EXPECT_EQ(PosFrom(QString(), QStringLiteral("abc"), 1), 0);
    EXPECT_EQ(PosFrom(QStringLiteral("a"), QString(), 1), 0);
    EXPECT_EQ(PosFrom(QStringLiteral("a"), QStringLiteral("abc"), 0), 0);

    // Both functions cut at the first separator, so "a=b=c" splits into "a" and "b=c". When it is
    // missing they differ: TextAfter returns nothing, TextBefore the whole text.
    EXPECT_EQ(TextAfter(QStringLiteral("="), QStringLiteral("a=b=c")), QStringLiteral("b=c"));
    EXPECT_EQ(TextAfter(QStringLiteral(";"), QStringLiteral("abc")), QString());
    EXPECT_EQ(TextBefore(QStringLiteral(";"), QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(TextBefore(QStringLiteral("="), QStringLiteral("a=b=c")), QStringLiteral("a"));
}

// Lengths count characters, not UTF-8 bytes, so "Příliš" has six. Counts that are too large or
// negative are clamped instead of failing. CopyFrom counts from 1, treats 0 as the start, and
// gives an empty text from 7, one past the end.
TEST(StringExtended, Pieces) {
    const QString t = QStringLiteral("Příliš");
    EXPECT_EQ(LeftStr(t, 3), QStringLiteral("Pří"));
    EXPECT_EQ(LeftStr(t, 10), t);
    EXPECT_EQ(LeftStr(t, -1), QString());
    EXPECT_EQ(RightStr(t, 2), QStringLiteral("iš"));
    EXPECT_EQ(RightStr(t, -1), QString());
    EXPECT_EQ(CopyFrom(t, 4), QStringLiteral("liš"));
    EXPECT_EQ(CopyFrom(t, 0), t);
    EXPECT_EQ(CopyFrom(t, 7), QString());
    // The number is how many characters to drop from the end, not how many to keep: six minus two
    // leaves "Příl".
    EXPECT_EQ(CutRight(t, 2), QStringLiteral("Příl"));
    EXPECT_EQ(CutRight(t, 6), QString());
    EXPECT_EQ(CutRight(t, 0), t);
}

// The one way a separator closes a folder's path: "/" appended unless the path already
// ends with one; a path ending with "\\" counts as closed only where the caller says so.
TEST(StringExtended, TrailingSlashOfAFolder) {
    using StringExtended::PathEnd;
    // An empty path stays empty, so a folder that was not given does not turn into the root "/".
    // What gets appended is "/" even after "C:\\data", and doubled slashes as in "/a//" are left
    // alone.
    const struct {
        const char* path;
        PathEnd end;
        const char* expected;
    } cases[] = {
        {"", PathEnd::Slash, ""},
        {"", PathEnd::SlashOrBackslash, ""},
        {"/tmp", PathEnd::Slash, "/tmp/"},
        {"/tmp/", PathEnd::Slash, "/tmp/"},
        {"/", PathEnd::Slash, "/"},
        {"rel", PathEnd::SlashOrBackslash, "rel/"},
        {"C:\\data\\", PathEnd::Slash, "C:\\data\\/"},
        {"C:\\data\\", PathEnd::SlashOrBackslash, "C:\\data\\"},
        {"C:\\data", PathEnd::SlashOrBackslash, "C:\\data/"},
        {"/a//", PathEnd::SlashOrBackslash, "/a//"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(StringExtended::WithTrailingSlash(QString::fromUtf8(c.path), c.end), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(StringExtended::WithTrailingSlash(QStringLiteral("/x")), QStringLiteral("/x/"));  // Slash by default
}

// The affix is the first argument and the text the second. Adding does nothing when the affix is
// already there, so it can be repeated without doubling it.
TEST(StringExtended, PrefixesAndSuffixes) {
    EXPECT_EQ(AddSuffix(QStringLiteral("\\"), QStringLiteral("C:\\data")), QStringLiteral("C:\\data\\"));
    EXPECT_EQ(AddSuffix(QStringLiteral("\\"), QStringLiteral("C:\\data\\")), QStringLiteral("C:\\data\\"));
    EXPECT_EQ(AddPrefix(QStringLiteral("http://"), QStringLiteral("http://x")), QStringLiteral("http://x"));
    EXPECT_EQ(AddPrefix(QStringLiteral("http://"), QStringLiteral("x")), QStringLiteral("http://x"));
    EXPECT_EQ(RemovePrefix(QStringLiteral("AB"), QStringLiteral("abc")),
              QStringLiteral("abc"));  // case counts
    EXPECT_EQ(RemovePrefix(QStringLiteral("ab"), QStringLiteral("abc")), QStringLiteral("c"));
    EXPECT_EQ(RemoveSuffix(QStringLiteral(".idb"), QStringLiteral("db.idb")), QStringLiteral("db"));
    EXPECT_EQ(RemoveSuffix(QStringLiteral(".IDB"), QStringLiteral("db.idb")), QStringLiteral("db.idb"));

    // The static methods of TStringExtended must give the same results as the free functions.
    EXPECT_EQ(TStringExtended::RemoveSuffix(QStringLiteral("/"), QStringLiteral("a/")), QStringLiteral("a"));
    EXPECT_EQ(TStringExtended::PosFrom(QStringLiteral("b"), QStringLiteral("abcb"), 3), 4);
    EXPECT_EQ(TStringExtended::TextAfter(QStringLiteral("="), QStringLiteral("k=v")), QStringLiteral("v"));
}

// CountOccurrences removes each match and searches what is left, so a removal can create a new
// match: "aabb" without its inner "ab" is "ab" again, which makes 2, and "aaabbb" makes 3.
// DA_CountSubText makes one plain pass and finds 1. An empty sought text counts 0, as removing it
// would never shorten the text.
TEST(StringExtended, CountingByRemovalDiffersFromPlainCount) {
    EXPECT_EQ(CountOccurrences(QStringLiteral("ab"), QStringLiteral("aabb")), 2);
    EXPECT_EQ(RIdiro::DA_CountSubText(QStringLiteral("ab"), QStringLiteral("aabb")), 1);
    EXPECT_EQ(CountOccurrences(QStringLiteral("aa"), QStringLiteral("aaaa")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("aa"), QStringLiteral("aaa")), 1);
    EXPECT_EQ(CountOccurrences(QString(), QStringLiteral("abc")), 0);
    EXPECT_EQ(TStringHelper(QStringLiteral("aaabbb")).CountOccurrences(QStringLiteral("ab")), 3);
}

TEST(StringExtended, Helpers) {
    // Case is ignored even for accented letters. Spaces, no-break spaces, CR and LF are skipped,
    // but a tab is not.
    EXPECT_TRUE(TStringHelper(QStringLiteral("A B")).SameTextIgnoreBlanks(QStringLiteral("a\nb")));
    EXPECT_TRUE(TStringHelper(QStringLiteral("Ř\u00A0Ž\r\n")).SameTextIgnoreBlanks(QStringLiteral("řž")));
    EXPECT_FALSE(
        TStringHelper(QStringLiteral("a\tb")).SameTextIgnoreBlanks(QStringLiteral("ab")));  // tab counts
    EXPECT_FALSE(TStringHelper(QStringLiteral("ab")).SameTextIgnoreBlanks(QStringLiteral("abc")));

    // An empty text is not alphanumeric. Letters and digits of any script tested here pass, so the
    // Arabic digit ٣ counts.
    EXPECT_FALSE(TStringHelper(QString()).IsAlphaNumeric());
    EXPECT_TRUE(TStringHelper(QStringLiteral("Žluť123")).IsAlphaNumeric());
    EXPECT_TRUE(TStringHelper(QStringLiteral("Ωμέγα٣")).IsAlphaNumeric());
    EXPECT_FALSE(TStringHelper(QStringLiteral("ab c")).IsAlphaNumeric());
    EXPECT_FALSE(TStringHelper(QStringLiteral("a-1")).IsAlphaNumeric());

    EXPECT_TRUE(TStringHelper(QStringLiteral("ulice 5")).ContainsDigit());
    // ContainsDigit is narrower than IsAlphaNumeric: the same ٣ is not a digit here.
    EXPECT_FALSE(TStringHelper(QStringLiteral("ulice ٣")).ContainsDigit());
}

// The list is changed in place. Lines holding only white space go, including a lone CR, while the
// lines kept are not trimmed: "  a " keeps its blanks.
TEST(StringExtended, RemoveEmptyLines) {
    QStringList lines{QStringLiteral("  a "), QString(), QStringLiteral(" \t "), QStringLiteral("b"),
                      QStringLiteral("\r")};
    RemoveEmptyLines(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("  a "), QStringLiteral("b")}));
}
