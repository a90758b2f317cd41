// Windows-1250 conversion: the Czech letters, characters the code page lacks, and
// the round trip of every byte.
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
