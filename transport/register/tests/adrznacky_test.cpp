// The register gives the code-book forms the ADR danger labels of the transport module.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPixmap>

#include "DASubSluzby.h"
#include "DASubSluzbyPrilohy.h"
#include "fDANakladkaOdpU.h"
#include "uComboHelper.h"
#include "uDAIdList.h"
#include "uDAVudadRegistr.h"

// The hooks in SubSluzby::Sluzby() are shared by the whole process, so the test empties the two it
// uses, checks the fallback, and only then installs the real ones. Both halves pass the same
// label, 2.1, which makes the installation the only difference between them.
TEST(AdrZnackyPrilohy, TheCodeBookFormsGetTheLabelsOnceTheProgramInstallsThem) {
    SubSluzby::Sluzby().PridejZnackuDoKomba = nullptr;
    SubSluzby::Sluzby().NactiObrazekZnacky = nullptr;
    QComboBox bare;
    SubSluzby::PridejZnackuDoKomba(QStringLiteral("2.1"), &bare);
    ASSERT_EQ(bare.count(), 1);  // without the register: the number alone
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&bare, 0), QStringLiteral("2.1"));

    // Install fills the hooks cleared above; a fresh combo keeps the entry from the fallback out
    // of the count.
    DASubSluzbyPrilohy::Install();
    QComboBox combo;
    SubSluzby::PridejZnackuDoKomba(QStringLiteral("2.1"), &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&combo, 1), QStringLiteral("ZN21C"));
    QPixmap p;
    EXPECT_TRUE(SubSluzby::NactiObrazekZnacky(QStringLiteral("ZN21C"), p));
    EXPECT_FALSE(p.isNull());
    // An unknown code is judged by the return value alone, as p still holds the picture loaded for
    // ZN21C.
    EXPECT_FALSE(SubSluzby::NactiObrazekZnacky(QStringLiteral("ZN99"), p));
    // Assigning a default-constructed set drops every installed hook at once, so later tests start
    // without them.
    SubSluzby::Sluzby() = SubSluzby::TSluzby{};
}

// Install runs before any list hook is assigned, yet the hooks set later are reached: OnVyberIlno
// looks up gVudadRegistr at the moment of the call.
TEST(AdrZnackyPrilohy, TheWasteEditorsSheetListGoesThroughTheRegistersHook) {
    TfrmDANakladkaOdpU::OnVyberIlno = nullptr;
    gVudadRegistr = TVudadRegistrHooks{};
    DASubSluzbyPrilohy::Install();
    ASSERT_TRUE(TfrmDANakladkaOdpU::OnVyberIlno);
    QString kod, un, obal, trida;
    // No register window: nothing is chosen.
    EXPECT_FALSE(TfrmDANakladkaOdpU::OnVyberIlno(nullptr, QDate(2025, 3, 1), QString(), kod, un, obal, trida));
    QDate videno;
    QString filtr;
    // pList carries data both ways: KOD_ODP arrives as the filter and leaves as the chosen waste,
    // so it must be recorded before it is overwritten.
    gVudadRegistr.VyberIdentifikacniList = [&videno, &filtr](db::Database*, bool pSablony, const QDate& pDatum,
                                                             TIdentifikacniList& pList) {
        EXPECT_FALSE(pSablony);
        videno = pDatum;
        filtr = pList.KOD_ODP;
        pList.KOD_ODP = QStringLiteral("130205");
        pList.UNCISLO = QStringLiteral("1203");
        // CISLICE and TRIDA of the sheet stay unset here, so II and 3 can come only from ADR32.
        pList.ADR32.OBAL_SKUP = QStringLiteral("II");
        pList.ADR32.TRIDA = QStringLiteral("3");
        return true;
    };
    // The list is limited to the waste being edited.
    ASSERT_TRUE(TfrmDANakladkaOdpU::OnVyberIlno(nullptr, QDate(2025, 3, 1), QStringLiteral("130205"), kod, un, obal,
                                                trida));
    EXPECT_EQ(videno, QDate(2025, 3, 1));
    EXPECT_EQ(filtr, QStringLiteral("130205"));
    EXPECT_EQ(QStringList({kod, un, obal, trida}), QStringList({"130205", "1203", "II", "3"}));
    // A sheet with a packing group and class of its own returns those, not its ADR row's.
    gVudadRegistr.VyberIdentifikacniList = [](db::Database*, bool, const QDate&, TIdentifikacniList& pList) {
        pList.KOD_ODP = QStringLiteral("130205");
        pList.UNCISLO = QStringLiteral("1203");
        // Both sources are filled with different values, III and 9 against II and 3, so the result
        // shows which one wins.
        pList.CISLICE = QStringLiteral("III");
        pList.TRIDA = QStringLiteral("9");
        pList.ADR32.OBAL_SKUP = QStringLiteral("II");
        pList.ADR32.TRIDA = QStringLiteral("3");
        return true;
    };
    ASSERT_TRUE(TfrmDANakladkaOdpU::OnVyberIlno(nullptr, QDate(2025, 3, 1), QStringLiteral("130205"), kod, un, obal,
                                                trida));
    EXPECT_EQ(QStringList({kod, un, obal, trida}), QStringList({"130205", "1203", "III", "9"}));
    gVudadRegistr = TVudadRegistrHooks{};
    TfrmDANakladkaOdpU::OnVyberIlno = nullptr;
    SubSluzby::Sluzby() = SubSluzby::TSluzby{};
}
