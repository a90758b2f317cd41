// Windows-1250 conversion: the Czech letters, characters the code page lacks, the
// round trip of every byte, and the transliteration of what the code page lacks.
#include <gtest/gtest.h>

#include "Cp1250.h"

TEST(Cp1250, CzechLettersAndMissingCharacters) {
    EXPECT_EQ(cp1250::encode(QString::fromUtf8("Žluťoučký kůň")), QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"));
    EXPECT_EQ(cp1250::decode(QByteArray("\x8A\xE1\xEC")), QString::fromUtf8("Šáě"));
    EXPECT_EQ(cp1250::encode(QString::fromUtf8("€ ń 日")), QByteArray("\x80 \xF1 ?"));
    EXPECT_FALSE(cp1250::canEncode(QString::fromUtf8("日")));
}

TEST(Cp1250, EveryByteRoundTrips) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    const QString text = cp1250::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1250::encode(text), all);
    EXPECT_TRUE(cp1250::canEncode(text));
    // The bytes the code page leaves unassigned stand for the control characters of their number.
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(text.at(b).unicode(), b) << b;
}

TEST(Cp1250, TransliterationKeepsTheCodePageAndWritesTheRestInItsLetters) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Žluťoučký kůň", "Žluťoučký kůň"},  // the code page's own letters stay
        {"Straße 5 € ‰", "Straße 5 € ‰"},
        {"", ""},
        {"Отчёт", "Otčët"},                    // another script, by its letters
        {"Привет мир", "Privet mir"},
        {"Ελληνικά", "Elleniká"},
        {"Ωmega", "Omega"},
        {"España", "Espana"},                  // an accent the code page lacks
        {"Øresund", "Oresund"},                // a letter without a decomposition
        {"ﬁle", "file"},                       // a ligature
        {"日本語", "ri běn yu"},
        {"Zpráva 😀.pdf", "Zpráva _.pdf"},     // nothing to write it with
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString result = cp1250::transliterate(QString::fromUtf8(c.text));
        EXPECT_EQ(result, QString::fromUtf8(c.expected));
        EXPECT_TRUE(cp1250::canEncode(result));
        EXPECT_FALSE(cp1250::encode(result).contains('?'));
    }
}
