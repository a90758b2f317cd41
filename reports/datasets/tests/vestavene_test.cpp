// The built-in code-books: exact look-ups, the first row wins, fall-backs.
#include <gtest/gtest.h>

#include "uDS2012Vestavene.h"

// An unknown brand code is its own fall-back, so the caller still has a text to print. The key
// must match to the character: "ABARTH" is translated, while "abarth" is handed back untouched. A
// null string gives an empty result.
TEST(Vestavene, Brands) {
    EXPECT_EQ(ZnackaVrakuNazevVestavene(QStringLiteral("ABARTH")), QStringLiteral("Abarth"));
    EXPECT_EQ(ZnackaVrakuNazevVestavene(QStringLiteral("ZUK")), QStringLiteral("Žuk"));
    EXPECT_EQ(ZnackaVrakuNazevVestavene(QStringLiteral("<NEUVEDENA ZNACKA>")), QStringLiteral("<neuvedená značka>"));
    // Exact: another case or an unknown code comes back as given.
    EXPECT_EQ(ZnackaVrakuNazevVestavene(QStringLiteral("abarth")), QStringLiteral("abarth"));
    EXPECT_EQ(ZnackaVrakuNazevVestavene(QStringLiteral("TATRAPLAN X")), QStringLiteral("TATRAPLAN X"));
    EXPECT_EQ(ZnackaVrakuNazevVestavene(QString()), QString());
}

TEST(Vestavene, Countries) {
    // Pins the size of the country table, so adding or dropping a row means changing this number
    // too.
    EXPECT_EQ(VestaveneStatyPocet(), 243);
    struct Pripad {
        const char* kod;
        const char* nazev;
    };
    for (const Pripad& p : {Pripad{"MX", "Mexiko"}, Pripad{"DE", "Německo"}, Pripad{"SK", "Slovensko"},
                            Pripad{"GB", "Spojené království"}, Pripad{"US", "Spojené státy americké"},
                            Pripad{"AX", "Alandské ostrovy"}, Pripad{"CX", "Vánoční ostrov"},
                            Pripad{"AD", "Andorra"}, Pripad{"ZW", "Zimbabwe"}}) {
        // The starting "?" differs from all expected names, so a look-up that writes nothing fails
        // here.
        QString n = QStringLiteral("?");
        NazevStatuVestavene(QString::fromLatin1(p.kod), n);
        EXPECT_EQ(n, QString::fromUtf8(p.nazev)) << p.kod;
    }
    // For AN it is enough that some name is found; its wording is left open.
    QString an;
    NazevStatuVestavene(QStringLiteral("AN"), an);
    EXPECT_FALSE(an.isEmpty());
    // Not found: the output stays as the caller set it.
    for (const char* kod : {"mx", "CZ", "", "XX"}) {
        // A marker text shows that a miss does not even clear the output, unlike the brand
        // look-up, which returns a value.
        QString n = QStringLiteral("beze změny");
        NazevStatuVestavene(QString::fromLatin1(kod), n);
        EXPECT_EQ(n, QStringLiteral("beze změny")) << kod;
    }
}

// Units fall back to an empty string, not to the code. "000000" is a real row with its own text,
// and the trailing blank in "500054 " is not trimmed, so that key misses.
TEST(Vestavene, TerritorialUnits) {
    EXPECT_EQ(NazevZujVestavene(QStringLiteral("000000")), QStringLiteral("Neznámá základní územní jednotka"));
    EXPECT_EQ(NazevZujVestavene(QStringLiteral("500054")), QStringLiteral("Praha 1"));
    EXPECT_EQ(NazevZujVestavene(QString()), QString());
    EXPECT_EQ(NazevZujVestavene(QStringLiteral("500054 ")), QString());
    EXPECT_EQ(NazevZujVestavene(QStringLiteral("999999")), QString());
}
