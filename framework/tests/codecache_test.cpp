// The code-table caches: one read of the table at the first look-up, the matching
// rules of the look-ups, a failing read that is tried again.
#include <gtest/gtest.h>

#include "DAerror.h"
#include "TestDatabase.h"
#include "uDIDediCache.h"

using db::testing::TestDatabase;

namespace {

const char* const kTables =
    "CREATE TABLE ZUJ (NUTS5 INTEGER NOT NULL, NAZEV VARCHAR(50));"
    "INSERT INTO ZUJ VALUES (500011, 'Želechovice nad Dřevnicí');"
    "INSERT INTO ZUJ VALUES (582786, 'Brno');"
    "INSERT INTO ZUJ VALUES (582786, 'Brno podruhé');"
    "CREATE TABLE NAKLODP (KOD_NAKL VARCHAR(5) NOT NULL, PLUS SMALLINT, PARTNER SMALLINT);"
    "INSERT INTO NAKLODP VALUES ('AN3', 1, 0);"
    "INSERT INTO NAKLODP VALUES ('BN30', 0, 1);"
    "INSERT INTO NAKLODP VALUES ('XN1', NULL, NULL)";

}  // namespace

TEST(CodeCache, Municipalities) {
    TestDatabase t(kTables);
    TDbTlmZujCache c(&t.db());
    EXPECT_FALSE(c.DataLoaded());
    EXPECT_EQ(c.GetNazev(" 500011 "), "Želechovice nad Dřevnicí");
    EXPECT_TRUE(c.DataLoaded());
    EXPECT_EQ(c.GetNazev("582786"), "Brno");  // the first row wins
    EXPECT_TRUE(c.ZujKodExistuje("582786"));
    EXPECT_FALSE(c.ZujKodExistuje("0582786"));  // the stored number prints without the zero
    EXPECT_EQ(c.GetNazev("999999"), "");
    EXPECT_FALSE(c.ZujKodExistuje(""));
    // Read once: later changes are not seen.
    t.exec("INSERT INTO ZUJ VALUES (111111, 'Nová')");
    EXPECT_FALSE(c.ZujKodExistuje("111111"));
}

TEST(CodeCache, HandlingCodes) {
    TestDatabase t(kTables);
    TDbTlmNaklOdpCache c(&t.db());
    EXPECT_TRUE(c.GetPlus("an3"));
    EXPECT_FALSE(c.GetPartner("AN3"));
    EXPECT_TRUE(c.GetPartner("bN30"));
    EXPECT_FALSE(c.GetPlus("BN30"));
    EXPECT_FALSE(c.GetPlus("AN3 "));  // not trimmed
    EXPECT_FALSE(c.GetPlus("XN1"));
    EXPECT_FALSE(c.GetPartner("NIC"));
}

TEST(CodeCache, EmptyTableIsReadOnce) {
    TestDatabase t("CREATE TABLE ZUJ (NUTS5 INTEGER, NAZEV VARCHAR(50))");
    TDbTlmZujCache c(&t.db());
    EXPECT_EQ(c.GetNazev("1"), "");
    EXPECT_TRUE(c.DataLoaded());
    // Without the table a new read would fail: none is made.
    t.exec("DROP TABLE ZUJ");
    EXPECT_NO_THROW(c.GetNazev("1"));
}

TEST(CodeCache, FailingReadRaisesAndIsTriedAgain) {
    TestDatabase t;
    TDbTlmNaklOdpCache c(&t.db());
    EXPECT_THROW(c.GetPlus("AN3"), std::exception);
    EXPECT_FALSE(c.DataLoaded());
    t.exec(
        "CREATE TABLE NAKLODP (KOD_NAKL VARCHAR(5), PLUS SMALLINT, PARTNER SMALLINT);"
        "INSERT INTO NAKLODP VALUES ('AN3', 1, 1)");
    EXPECT_TRUE(c.GetPlus("AN3"));
}

TEST(CodeCache, BareCachesCannotLoad) {
    TestDatabase t(kTables);
    TDiDediCache bare(&t.db());
    EXPECT_THROW(bare.LoadData(), DAerror::Exception);
    TDAZujCache zuj(&t.db());
    EXPECT_THROW(zuj.GetNazev("500011"), DAerror::Exception);
}
