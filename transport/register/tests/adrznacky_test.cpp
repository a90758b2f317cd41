// The ADR danger labels: the entries a label number adds to a combo, the full list,
// and the pictures of the set "ADRznacky".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPixmap>

#include "DASubSluzby.h"
#include "DASubSluzbyPrilohy.h"
#include "uComboHelper.h"
#include "uDAAdrZnacky.h"

TEST(AdrZnacky, NumberAddsItsVariantsInTableOrder) {
    struct Pripad {
        const char* cislo;
        QStringList kody;
    } pripady[] = {
        {"2.1", {"ZN21B", "ZN21C"}}, {"7X", {"ZN7A", "ZN7B", "ZN7C"}}, {"3", {"ZN3B"}}, {"1", {"ZN1123"}},
        {"7x", {}},                  {"3.1", {}},                      {"", {}},       {" 3", {}},
    };
    for (const Pripad& p : pripady) {
        QComboBox combo;
        combo.addItem(QStringLiteral("dříve"));
        TAdrZnacky::PridejDoKomba(QString::fromUtf8(p.cislo), &combo);
        ASSERT_EQ(combo.count(), 1 + p.kody.size()) << p.cislo;
        for (int i = 0; i < p.kody.size(); ++i)
            EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, i + 1), p.kody[i]) << p.cislo;
    }
    QComboBox combo;
    TAdrZnacky::PridejDoKomba(QStringLiteral("4.3"), &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("4.3 - bílý - látky, které ve styku s vodou  ..."));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("4.3 - černý - látky, které ve styku s vodou  ..."));
    EXPECT_NO_THROW(TAdrZnacky::PridejDoKomba(QStringLiteral("3"), nullptr));
    EXPECT_NO_THROW(TAdrZnacky::NaplnKombo(nullptr));
}

TEST(AdrZnacky, FullListReplacesTheItems) {
    QComboBox combo;
    combo.addItem(QStringLiteral("dříve"));
    TAdrZnacky::NaplnKombo(&combo);
    ASSERT_EQ(combo.count(), 24);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1.1,2,3 - výbušné látky a předměty"));
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 0), QStringLiteral("ZN1123"));
    EXPECT_EQ(combo.itemText(23), QStringLiteral("9 - různé nebezpečné látky a předměty"));
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 21), QStringLiteral("ZN7E"));
}

TEST(AdrZnacky, EveryLabelOfTheSetHasItsSquarePicture) {
    QStringList nazvy{QStringLiteral("ZN11"), QStringLiteral("ZN3C"), QStringLiteral("zn43c")};
    for (const TAdrZnacka& z : TAdrZnacky::Tabulka()) nazvy << QString::fromUtf16(z.Obrazek);
    for (const QString& n : nazvy) {
        QPixmap p;
        ASSERT_TRUE(TAdrZnacky::NactiObrazek(n, p)) << n.toStdString();
        EXPECT_FALSE(p.isNull());
        EXPECT_EQ(p.width(), p.height()) << n.toStdString();
    }
    QPixmap p(5, 5);
    EXPECT_FALSE(TAdrZnacky::NactiObrazek(QStringLiteral("ZN99"), p));
    EXPECT_TRUE(p.isNull());
}

TEST(AdrZnacky, TheCodeBookFormsGetTheLabelsOnceTheProgramInstallsThem) {
    SubSluzby::Sluzby().PridejZnackuDoKomba = nullptr;
    SubSluzby::Sluzby().NactiObrazekZnacky = nullptr;
    QComboBox bare;
    SubSluzby::PridejZnackuDoKomba(QStringLiteral("2.1"), &bare);
    ASSERT_EQ(bare.count(), 1);  // without the register: the number alone
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&bare, 0), QStringLiteral("2.1"));

    DASubSluzbyPrilohy::Install();
    QComboBox combo;
    SubSluzby::PridejZnackuDoKomba(QStringLiteral("2.1"), &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 1), QStringLiteral("ZN21C"));
    QPixmap p;
    EXPECT_TRUE(SubSluzby::NactiObrazekZnacky(QStringLiteral("ZN21C"), p));
    EXPECT_FALSE(p.isNull());
    EXPECT_FALSE(SubSluzby::NactiObrazekZnacky(QStringLiteral("ZN99"), p));
    SubSluzby::Sluzby() = SubSluzby::TSluzby{};
}
