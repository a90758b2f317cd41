// The register gives the code-book forms the ADR danger labels of the transport module.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPixmap>

#include "DASubSluzby.h"
#include "DASubSluzbyPrilohy.h"
#include "uComboHelper.h"

TEST(AdrZnackyPrilohy, TheCodeBookFormsGetTheLabelsOnceTheProgramInstallsThem) {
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
