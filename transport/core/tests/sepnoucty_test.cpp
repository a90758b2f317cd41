#include <gtest/gtest.h>

#include "RIdiro.h"
#include "TransportDb.h"
#include "ZIRiraz.h"
#include "uDAVudad.h"
#include "uSepnoUcty.h"

namespace {

struct Ucty : ::testing::Test {
    TransportDb d;
    std::vector<QString> boxy;
    void SetUp() override {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            return RIdiro::DA_DefaultAnswer(f);
        };
    }
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }
};

TEST_F(Ucty, AccountIsStoredTrimmedAndScrambledAndReadBack) {
    ASSERT_TRUE(TSepnoUcty::UlozUcet(d.db(), "NOVAK", "  novak ", " tajne ", "Hlavní"));
    EXPECT_TRUE(boxy.empty());
    EXPECT_EQ(d.t.scalar("select SEPNO_LOGIN from ELP_SEPNO_LOGIN"), "novak");
    const QString ulozene = d.t.scalar("select SEPNO_HESLO from ELP_SEPNO_LOGIN");
    EXPECT_NE(ulozene, "tajne");
    EXPECT_EQ(ZIRiraz::DA_Decrypt(ulozene, TDAVudad::KlicUctuSepno), "tajne");
    const qint64 id = d.scalarInt("select ID from ELP_SEPNO_LOGIN");
    QString login, heslo, popis;
    ASSERT_TRUE(TSepnoUcty::NactiUcet(d.db(), id, login, heslo, popis));
    EXPECT_EQ(login, "novak");
    EXPECT_EQ(heslo, "tajne");
    EXPECT_EQ(popis, "Hlavní");
    // The module's own reader sees it too.
    QString l2, h2, p2;
    TDAVudad::NactiPrvniUcetUzivatele(d.db(), "NOVAK", l2, h2, p2);
    EXPECT_EQ(h2, "tajne");

    ASSERT_TRUE(TSepnoUcty::UlozUcet(d.db(), "NOVAK", "novak2", "jine", "", id));
    EXPECT_EQ(d.t.scalar("select SEPNO_LOGIN from ELP_SEPNO_LOGIN"), "novak2");
    ASSERT_TRUE(TSepnoUcty::SmazUcet(d.db(), id));
    EXPECT_EQ(d.scalarInt("select count(*) from ELP_SEPNO_LOGIN"), 0);
}

TEST_F(Ucty, RefusedAccounts) {
    ASSERT_TRUE(TSepnoUcty::UlozUcet(d.db(), "NOVAK", "novak", "heslo", ""));
    const int max = TSepnoUcty::MaxDelkaHesla(d.db());
    EXPECT_EQ(max, 255 / 3);  // the column of the fixture is VARCHAR(255)
    struct Case {
        const char* name;
        QString login, heslo, box;
    };
    const std::vector<Case> cases = {
        {"duplicate", " novak ", "x", "Při ukládání záznamu došlo k chybě!\r\n\r\nPřihlašovací jméno novak již existuje"},
        {"login of blanks", "   ", "x", "Zadejte přihlašovací jméno!"},
        {"password of blanks", "dvorak", "  ", "Zadejte heslo!"},
        {"password too long", "dvorak", QString(max + 1, 'a'), QStringLiteral("Heslo může mít nejvýše %1 znaků.").arg(max)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxy.clear();
        EXPECT_FALSE(TSepnoUcty::UlozUcet(d.db(), "NOVAK", c.login, c.heslo, ""));
        ASSERT_EQ(boxy.size(), 1u);
        EXPECT_EQ(boxy[0], c.box);
        EXPECT_EQ(d.scalarInt("select count(*) from ELP_SEPNO_LOGIN"), 1);
    }
    // The longest password that fits is kept whole.
    ASSERT_TRUE(TSepnoUcty::UlozUcet(d.db(), "NOVAK", "dvorak", QString(max, 'b'), ""));
    QString l, h, p;
    ASSERT_TRUE(TSepnoUcty::NactiUcet(d.db(), d.scalarInt("select ID from ELP_SEPNO_LOGIN where SEPNO_LOGIN = 'dvorak'"), l, h, p));
    EXPECT_EQ(h, QString(max, 'b'));
}

}  // namespace
