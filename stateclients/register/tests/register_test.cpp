/*
 * Checks the device-type sets and the version handling of the register. The set and comparison
 * tests work on plain values, while the tests that read fields or the stored version each build a
 * small database from an SQL script passed to TestDatabase. That database must outlive the
 * transaction and data set opened on it, so it is declared first in each test.
 */
#include <gtest/gtest.h>

#include "DAerror.h"
#include "DATypZarizeni.h"
#include "DIdedi.h"
#include "DunselVerze.h"
#include "TestDatabase.h"

using DATypZarizeni::TDATypZarizeni;
using DunselVerze::TDunselVerze;

TEST(TypZarizeni, SetsAndLists) {
    EXPECT_EQ(TDATypZarizeni::SberAVykup_CommaSeparated(), "0, 5, 6, 9, 10");
    EXPECT_EQ(TDATypZarizeni::Zpracovani_CommaSeparated(), "1, 2, 3, 4, 7, 8, 11, 12, 13");
    EXPECT_EQ(TDATypZarizeni::Sber541_CommaSeparated(), "9, 10");
    EXPECT_EQ(TDATypZarizeni::Zpracovani541_CommaSeparated(), "11, 12, 13");

    // Code 11 is in both Zpracovani lists above and in neither Sber list, so the processing
    // predicates must accept it and both collection predicates must refuse it.
    EXPECT_TRUE(TDATypZarizeni::Je_MechanickeProcesy(11));
    EXPECT_TRUE(TDATypZarizeni::Je_Zpracovani(11));
    EXPECT_TRUE(TDATypZarizeni::Je_MechanickeZpracovani541(11));
    EXPECT_TRUE(TDATypZarizeni::Je_Zpracovani541(11));
    EXPECT_FALSE(TDATypZarizeni::Je_SberAVykup(11));
    EXPECT_FALSE(TDATypZarizeni::Je_Sber541(11));
    EXPECT_TRUE(TDATypZarizeni::Je_SberAVykup(0));
    EXPECT_TRUE(TDATypZarizeni::Je_Sber541(QStringLiteral("10")));
    EXPECT_FALSE(TDATypZarizeni::Je_Zpracovani541(10));
    // Code 0 belongs to SberAVykup, so a conversion that quietly turned "" or "abc" into 0 would
    // wrongly pass. The text "-999" equals the value KodZTextu gives for unreadable input and must
    // stay outside the sets too.
    for (const char* bad : {"", "abc", "5x", "-999"}) {
        EXPECT_FALSE(TDATypZarizeni::Je_SberAVykup(QString(bad))) << bad;
        EXPECT_FALSE(TDATypZarizeni::Je_Sber541(QString(bad))) << bad;
    }
    EXPECT_EQ(TDATypZarizeni::KodZTextu("abc"), -999);
}

TEST(TypZarizeni, FieldForm) {
    // The rows hold a member code, a NULL and a non-number; ordering by ID lets each ds.next()
    // below reach them in that sequence.
    db::testing::TestDatabase t("CREATE TABLE ZARIZ (ID INTEGER NOT NULL PRIMARY KEY, ZRZ_MOBILNITYP VARCHAR(5));"
                                "INSERT INTO ZARIZ VALUES (1, '9');"
                                "INSERT INTO ZARIZ VALUES (2, NULL);"
                                "INSERT INTO ZARIZ VALUES (3, 'x')");
    db::Transaction tr(&t.db());
    tr.start();
    db::DataSet ds(&tr);
    ds.setSelectSql("SELECT ID, ZRZ_MOBILNITYP FROM ZARIZ ORDER BY ID");
    ds.open();
    EXPECT_TRUE(TDATypZarizeni::Je_SberAVykup(&ds, "ZRZ_MOBILNITYP"));
    EXPECT_TRUE(TDATypZarizeni::Je_Sber541(&ds, "ZRZ_MOBILNITYP"));
    // A column absent from the select gives false, not an exception.
    EXPECT_FALSE(TDATypZarizeni::Je_Sber541(&ds, "NENI"));
    ds.next();
    EXPECT_FALSE(TDATypZarizeni::Je_SberAVykup(&ds, "ZRZ_MOBILNITYP"));  // NULL
    ds.next();
    EXPECT_FALSE(TDATypZarizeni::Je_SberAVykup(&ds, "ZRZ_MOBILNITYP"));
    EXPECT_FALSE(TDATypZarizeni::Je_SberAVykup(nullptr, "ZRZ_MOBILNITYP"));
}

// The result is 0 for equal, 1 when the first version is newer, 2 when the second is. The year
// outweighs the month: 12/2020 against 08/2021 gives 2. Text without a separator compares as 0,
// but "x/y" ranks below a real version.
TEST(DunselVerzeTest, Compare) {
    struct Case {
        const char *a, *b;
        int expected;
    } cases[] = {
        {"8/2021", "08/2021", 0}, {"12/2020", "08/2021", 2}, {"1/2022", "08/2021", 1},
        {"08\\2021", "08/2021", 0}, {"", "08/2021", 0},       {"2021", "08/2021", 0},
        {"09/2021", "08\\2021", 1}, {"x/y", "08/2021", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(TDunselVerze::KteraVerzeJeVetsi(c.a, c.b), c.expected) << c.a << " " << c.b;
}

// A version maps to the first day of its month. Month 13 or 0 gives an invalid date, while a
// missing or unreadable month counts as January.
TEST(DunselVerzeTest, DateOfTheVersion) {
    struct Case {
        const char* verze;
        QDate expected;
    } cases[] = {
        {"9/2004", QDate(2004, 9, 1)}, {"08/2021", QDate(2021, 8, 1)}, {"13/2021", QDate()},
        {"0/2021", QDate()},           {"2019", QDate(2019, 1, 1)},    {"x/2021", QDate(2021, 1, 1)},
    };
    for (const Case& c : cases) {
        TDunselVerze v;
        v.Verze = c.verze;
        v.CountVerzeDatum();
        EXPECT_EQ(v.VerzeDatum, c.expected) << c.verze;
        EXPECT_EQ(v.Verze, c.verze);
    }
}

TEST(DunselVerzeTest, ReadFromTheRegister) {
    db::testing::TestDatabase t(
        "CREATE TABLE DUNSEL$PARAM (PAR$UZIV VARCHAR(31), PAR$KODPROGR VARCHAR(10), PAR$SEKCE VARCHAR(50),"
        " PAR$NAZEV VARCHAR(50), PAR$HODNOTA VARCHAR(300))");
    // The parameter table is still empty, so the fallback version is expected.
    TDunselVerze v = TDunselVerze::GetDunselVerze(&t.db());
    EXPECT_EQ(v.Verze, "9/2004");
    EXPECT_EQ(v.VerzeDatum, QDate(2004, 9, 1));

    DIdedi::DA_SqlExec("INSERT INTO DUNSEL$PARAM (PAR$SEKCE, PAR$NAZEV, PAR$HODNOTA) VALUES ('DATABASE', 'VERSION', '08/2021')",
                       &t.db());
    // A closed connection is opened for the read and closed again.
    t.db().close();
    v = TDunselVerze::GetDunselVerze(&t.db());
    EXPECT_EQ(v.Verze, "08/2021");
    EXPECT_EQ(v.VerzeDatum, QDate(2021, 8, 1));
    EXPECT_FALSE(t.db().connected());
    t.db().open();
}

TEST(DunselVerzeTest, RegisterWithoutParameterTable) {
    db::testing::TestDatabase t("CREATE TABLE JINA (A INTEGER)");
    try {
        TDunselVerze::GetDunselVerze(&t.db());
        FAIL();
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), "Databáze DUNSEL nemá požadovanou strukturu!");
    }
    // A connection that was open before the failed read stays open.
    EXPECT_TRUE(t.db().connected());
}
