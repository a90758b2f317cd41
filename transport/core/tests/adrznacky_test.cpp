// The ADR danger labels: the entries a label number adds to a combo, the full list,
// and the pictures of the set "ADRznacky"; the vehicle marking drawings ("Vozidla").
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPixmap>

#include "uComboHelper.h"
#include "uDAAdrZnacky.h"

TEST(AdrZnacky, NumberAddsItsVariantsInTableOrder) {
    // The number must match exactly: 7X has three variants while 7x has none, 3.1 is not taken for
    // 3, and a leading blank is not trimmed.
    struct Pripad {
        const char* cislo;
        QStringList kody;
    } pripady[] = {
        {"2.1", {"ZN21B", "ZN21C"}}, {"7X", {"ZN7A", "ZN7B", "ZN7C"}}, {"3", {"ZN3B"}}, {"1", {"ZN1123"}},
        {"7x", {}},                  {"3.1", {}},                      {"", {}},       {" 3", {}},
    };
    for (const Pripad& p : pripady) {
        QComboBox combo;
        // An item already in the combo must survive, so the added codes are expected from index 1
        // on.
        combo.addItem(QStringLiteral("dříve"));
        TAdrZnacky::PridejDoKomba(QString::fromUtf8(p.cislo), &combo);
        ASSERT_EQ(combo.count(), 1 + p.kody.size()) << p.cislo;
        for (int i = 0; i < p.kody.size(); ++i)
            EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, i + 1), p.kody[i]) << p.cislo;
    }
    QComboBox combo;
    // Two variants of one number differ in the colour within their text, and the long description
    // is cut and ends with dots.
    TAdrZnacky::PridejDoKomba(QStringLiteral("4.3"), &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("4.3 - bílý - látky, které ve styku s vodou  ..."));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("4.3 - černý - látky, které ve styku s vodou  ..."));
    // A missing combo is accepted quietly by both methods.
    EXPECT_NO_THROW(TAdrZnacky::PridejDoKomba(QStringLiteral("3"), nullptr));
    EXPECT_NO_THROW(TAdrZnacky::NaplnKombo(nullptr));
}

TEST(AdrZnacky, FullListReplacesTheItems) {
    QComboBox combo;
    combo.addItem(QStringLiteral("dříve"));
    // Unlike PridejDoKomba, this drops what the combo held: 24 items and not 25, with the first
    // label at index 0.
    TAdrZnacky::NaplnKombo(&combo);
    ASSERT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1.1,2,3 - výbušné látky a předměty"));
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 0), QStringLiteral("ZN1123"));
    EXPECT_EQ(combo.itemText(23), QStringLiteral("9 - různé nebezpečné látky a předměty"));
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 21), QStringLiteral("ZN7E"));
}

TEST(AdrZnacky, EveryLabelOfTheSetHasItsSquarePicture) {
    // Pictures exist beyond the names in the table, and the lower-case name shows that the look-up
    // ignores case.
    QStringList nazvy{QStringLiteral("ZN11"), QStringLiteral("ZN3C"), QStringLiteral("zn43c")};
    for (const TAdrZnacka& z : TAdrZnacky::Tabulka()) nazvy << QString::fromUtf16(z.Obrazek);
    for (const QString& n : nazvy) {
        QPixmap p;
        ASSERT_TRUE(TAdrZnacky::NactiObrazek(n, p)) << n.toStdString();
        EXPECT_FALSE(p.isNull());
        EXPECT_EQ(p.width(), p.height()) << n.toStdString();
    }
    // The pixmap starts non-empty, so a null one afterwards proves that a failed load clears it
    // and leaves no earlier picture behind.
    QPixmap p(5, 5);
    EXPECT_FALSE(TAdrZnacky::NactiObrazek(QStringLiteral("ZN99"), p));
    EXPECT_TRUE(p.isNull());
}

TEST(AdrZnacky, EveryVehicleMarkingHasItsDrawing) {
    // The lower-case name at the end checks that case is ignored here as well.
    const QStringList nazvy{"A1_0", "A1_1", "A1_2", "A1_3", "A2_0", "A2_1", "A2_2", "A2_3", "A4", "A5", "A6", "a2_3"};
    for (const QString& n : nazvy) {
        QPixmap p;
        ASSERT_TRUE(TAdrZnacky::NactiObrazekVozidla(n, p)) << n.toStdString();
        EXPECT_FALSE(p.isNull());
        EXPECT_GT(p.width(), p.height()) << n.toStdString();  // a side view
    }
    // The pieces and the bulk drawings of one vehicle differ (the bulk one has placards).
    QPixmap kusy, volne;
    ASSERT_TRUE(TAdrZnacky::NactiObrazekVozidla(QStringLiteral("A1_1"), kusy));
    ASSERT_TRUE(TAdrZnacky::NactiObrazekVozidla(QStringLiteral("A2_1"), volne));
    EXPECT_NE(kusy.toImage(), volne.toImage());
    // Gaps in the numbering, a variant past the last one and a label from the other picture set
    // must all fail and clear the pixmap.
    for (const char* n : {"A3", "A1_4", "A7", "ZN21B", ""}) {
        QPixmap p(5, 5);
        EXPECT_FALSE(TAdrZnacky::NactiObrazekVozidla(QString::fromLatin1(n), p)) << n;
        EXPECT_TRUE(p.isNull());
    }
}
