// Versioned database patches: the territorial-code patch of the transport module and
// the running of one patch on a connection of its own.
#include <gtest/gtest.h>

#include "../../../framework/tests/NamedTestDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "uDAZaplatyDb.h"

namespace {

// The ODPEVI row dated in 2020 is what makes the archiving check refuse, so tests that want the
// patch to run delete it first. The three municipalities react differently to the territorial
// patch: 537047 changes both codes, 566101 changes NUTS4 alone, and 589934 stays as it is.
const char* kRows =
    "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('537047', 'Obec A', 'CZ0209', '2199');"
    "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('566101', 'Obec B', 'CZ0325', '3299');"
    "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('589934', 'Obec C', 'CZ0713', '7108');"
    "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, DATUM) VALUES (1, 1, '150110', '2020-06-30');";

// gtest builds a new fixture object for every test, so the database rows, the patch marks and the
// caught messages never carry over from one test to the next.
class Zaplaty : public ::testing::Test {
  protected:
    void SetUp() override {
        d.t.exec(QString::fromUtf8(kRows));
        // Message texts land in boxes instead of waiting for a user, and the answer is always
        // IDOK. The hook has to be set before any patch call, because a refusal is reported
        // through it.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return RIdiro::IDOK;
        };
    }
    // The hook holds a pointer to this fixture and lives in a global, so it must be cleared before
    // the fixture object is destroyed.
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }
    // Joins both codes as "KOD_ORP/NUTS4", for example 2199/CZ0209, so that one comparison checks
    // the two columns the patch may write. The read goes through d.t and not through the
    // transaction of d.db(), so it shows committed data.
    QString zuj(const QString& pKod) {
        return d.t.scalar(QStringLiteral("SELECT KOD_ORP || '/' || NUTS4 FROM ZUJ WHERE NUTS5 = '%1'").arg(pKod));
    }
    // Lists the marks of applied patches as "version:product" in version order. The inner ordered
    // select fixes the sequence for LIST, and COALESCE turns the NULL that LIST gives on an empty
    // table into an empty string.
    QString znacky() {
        return d.t.scalar(
            QStringLiteral("SELECT COALESCE(LIST(FILEVERSION || ':' || KOD_PROG, ','), '') FROM "
                           "(SELECT FILEVERSION, KOD_PROG FROM DBVERSION ORDER BY FILEVERSION)"));
    }
    TransportDb d;
    QStringList boxes;
};

TEST_F(Zaplaty, OtherSenderTypesAndMunicipalitiesPassWithoutTheDatabase) {
    // A null connection proves that the sender type is decided before any database access.
    EXPECT_TRUE(TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(nullptr, QStringLiteral("537047"), TTypOdesilatele::toStac));
    EXPECT_TRUE(TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(nullptr, QStringLiteral("537047"), TTypOdesilatele::toMobSber));
    // Here the sender type is one that is checked, and 2020 still holds a record. The municipality
    // alone lets the call pass, even though the patch would change its NUTS4 code too.
    EXPECT_TRUE(
        TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(d.db(), QStringLiteral("566101"), TTypOdesilatele::toCinnostORP));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(znacky(), QString());
    EXPECT_EQ(zuj(QStringLiteral("537047")), QStringLiteral("2199/CZ0209"));
}

TEST_F(Zaplaty, The2020YearMustBeArchivedFirstThenThePatchRunsOnce) {
    // The 2020 row from kRows is still present, so the call must refuse with one message and leave
    // both the codes and the marks untouched.
    EXPECT_FALSE(
        TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(d.db(), QStringLiteral("537047"), TTypOdesilatele::toCinnostORP));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Je nutné provést archivaci roku 2020.\r\nNelze pokračovat."));
    EXPECT_EQ(zuj(QStringLiteral("537047")), QStringLiteral("2199/CZ0209"));
    EXPECT_EQ(znacky(), QString());

    // 2020 archived: the patch runs, on a connection of its own.
    d.t.exec(QStringLiteral("DELETE FROM ODPEVI;"));
    boxes.clear();
    // An uncommitted insert is left pending on the caller's connection while the patch runs. If
    // the patch used this transaction, its commit or rollback would take row 7 along.
    d.db()->defaultTransaction()->start();
    {
        db::Query q(d.db()->defaultTransaction());
        q.setSql(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, DATUM) VALUES (7, 1, '150110', "
                                "'2024-01-02')"));
        q.execQuery();
    }
    EXPECT_TRUE(
        TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(d.db(), QStringLiteral("537047"), TTypOdesilatele::toMobZprac));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // The caller's transaction stays open with its own change, neither committed nor lost.
    ASSERT_TRUE(d.db()->defaultTransaction()->active());
    // The count is read outside the caller's transaction, so 0 means that row 7 has not been
    // committed by the patch.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT COUNT(*) FROM ODPEVI")), QStringLiteral("0"));
    d.db()->defaultTransaction()->rollback();

    // One row per case of the patch: both codes changed, NUTS4 changed from CZ0325 to CZ0324 with
    // the ORP code kept, and a row left alone.
    EXPECT_EQ(zuj(QStringLiteral("537047")), QStringLiteral("2113/CZ0208"));
    EXPECT_EQ(zuj(QStringLiteral("566101")), QStringLiteral("3299/CZ0324"));
    EXPECT_EQ(zuj(QStringLiteral("589934")), QStringLiteral("7108/CZ0713"));
    EXPECT_EQ(znacky(), QStringLiteral("20201112_2200:OLM"));

    // Applied: true at once, even with 2020 holding records again, and nothing runs twice.
    d.t.exec(QString::fromUtf8("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, DATUM) VALUES (2, 1, '150110', "
                               "'2020-02-01');"
                               "UPDATE ZUJ SET KOD_ORP = '9999' WHERE NUTS5 = '537047';"));
    // KOD_ORP was overwritten with 9999 beforehand as a tracer: a second run would put 2113 back.
    // The new 2020 record would also bring the archiving message if the mark were not looked at
    // first.
    EXPECT_TRUE(
        TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(d.db(), QStringLiteral("537047"), TTypOdesilatele::toCinnostORP));
    EXPECT_TRUE(boxes.isEmpty());
    // The lower-level runner must respect the mark by itself as well, because it can be called
    // without the check around it.
    EXPECT_TRUE(TDAZaplatyDb::p_SpustZaplatu(d.db(), TDAZaplatyDb::ZnackaNoveZuj, 0));
    EXPECT_EQ(zuj(QStringLiteral("537047")), QStringLiteral("9999/CZ0208"));
    EXPECT_EQ(znacky(), QStringLiteral("20201112_2200:OLM"));
}

TEST_F(Zaplaty, APatchFailingHalfwayLeavesNoMarkAndRunsAgainNextTime) {
    // Deleting the ODPEVI rows gets the call past the archiving check, so the failure comes from
    // the patch itself. The trigger lets 537047 be updated and raises on 566101, which stops the
    // patch between two of its statements. SET TERM is needed because the trigger body contains
    // semicolons.
    d.t.exec(QStringLiteral("DELETE FROM ODPEVI;\n"
                            "CREATE EXCEPTION E_ZKOUSKA 'zkušební chyba';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER T_ZKOUSKA FOR ZUJ BEFORE UPDATE AS BEGIN\n"
                            "  IF (NEW.NUTS5 = '566101') THEN EXCEPTION E_ZKOUSKA;\n"
                            "END^\n"
                            "SET TERM ; ^\n"));
    EXPECT_FALSE(
        TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(d.db(), QStringLiteral("537047"), TTypOdesilatele::toCinnostORP));
    ASSERT_EQ(boxes.size(), 1);
    // The message is checked in three parts: the introduction with the patch version, the text of
    // the database error, and the closing sentence. The wording between them is left open.
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Nepodařilo se doplnit nové kódy ORP obcí (20201112_2200).")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("zkušební chyba"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("Nelze pokračovat.")));
    // The ORP code written before the failing statement is gone with it.
    EXPECT_EQ(zuj(QStringLiteral("537047")), QStringLiteral("2199/CZ0209"));
    // The mark must be missing after a failure, otherwise the next call would take the patch for
    // applied and skip it.
    EXPECT_EQ(znacky(), QString());

    // With the cause removed, the same call has to run the patch from its start and succeed,
    // without any repair in between.
    d.t.exec(QStringLiteral("DROP TRIGGER T_ZKOUSKA;"));
    boxes.clear();
    EXPECT_TRUE(
        TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(d.db(), QStringLiteral("537047"), TTypOdesilatele::toCinnostORP));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(zuj(QStringLiteral("537047")), QStringLiteral("2113/CZ0208"));
    EXPECT_EQ(znacky(), QStringLiteral("20201112_2200:OLM"));
}

TEST_F(Zaplaty, ProductLinePatchesReportWhatDidNotApply) {
    // Supplies just enough schema for one patch of the set to succeed. The two ODPLIMIT rows tell
    // a targeted update from one that hits the whole table: 190805 must change from 5 to 10000 and
    // 200301 must stay at 5.
    d.t.exec(QStringLiteral("CREATE DOMAIN T_CHAR50 AS VARCHAR(50);\n"
                            "CREATE TABLE ODPLIMIT (KOD_ODP VARCHAR(8), MNOZ DOUBLE PRECISION);\n"
                            "INSERT INTO ODPLIMIT VALUES ('190805', 5);\n"
                            "INSERT INTO ODPLIMIT VALUES ('200301', 5);\n"));
    // No archive years: the main database only, and still the archive of 2023.
    const QStringList chyby = TDAZaplatyDb::p_ZaplatyOlm8(d.db(), [] { return QList<int>(); });
    // MNOZ is a floating-point column, so it is cast to an integer to keep decimals out of the
    // compared text.
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT LIST(KOD_ODP || '=' || CAST(MNOZ AS INTEGER), ',') FROM "
                                        "(SELECT KOD_ODP, MNOZ FROM ODPLIMIT ORDER BY KOD_ODP)")),
              QStringLiteral("190805=10000,200301=5"));
    // The fixture lacks the domain of 20221205_1145 and the check tables of the others.
    ASSERT_EQ(chyby.size(), 4) << chyby.join(u'\n').toStdString();
    // Failures come back in the order of the patches, each starting with the patch version. A
    // failed patch does not stop those after it: 20230329_0822 is applied although three listed
    // before it failed.
    EXPECT_TRUE(chyby[0].startsWith(QStringLiteral("20221205_1145: ")));
    EXPECT_TRUE(chyby[1].startsWith(QStringLiteral("20230303_1330: ")));
    EXPECT_TRUE(chyby[2].startsWith(QStringLiteral("20230328_1500: ")));
    // An archive patch adds its year in brackets after the version. The year 2023 is tried even
    // though the caller supplied an empty list of years.
    EXPECT_TRUE(chyby[3].startsWith(QStringLiteral("20240416_1200 (2023): ")));
    EXPECT_TRUE(chyby[3].contains(QStringLiteral("test2023.fdb"))) << chyby[3].toStdString();
    EXPECT_EQ(znacky(), QStringLiteral("20230329_0822:OLM8"));
    // This row is changed by the 2023 archive patch, so the old value shows that the patch did not
    // fall back to the main database when the archive was missing.
    EXPECT_EQ(zuj(QStringLiteral("589934")), QStringLiteral("7108/CZ0713"));

    // A column added inside an executed block, only when it is missing.
    EXPECT_TRUE(TDAZaplatyDb::p_ZaplatyVarg8(d.db()).isEmpty());
    EXPECT_EQ(d.t.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                        "'SUBJEKT' AND RDB$FIELD_NAME = 'EXT_IDENT'")),
              QStringLiteral("1"));
    // Removing the mark forces the patch to run again on a table that already has the column. It
    // must succeed and write its mark once more.
    d.t.exec(QStringLiteral("DELETE FROM DBVERSION WHERE FILEVERSION = '20220617_1345';"));
    EXPECT_TRUE(TDAZaplatyDb::p_ZaplatyVarg8(d.db()).isEmpty());
    EXPECT_EQ(znacky(), QStringLiteral("20220617_1345:BRASA,20230329_0822:OLM8"));

    EXPECT_TRUE(TDAZaplatyDb::p_ZaplatyBrasa8(d.db(), {2020, 2021}).isEmpty());
}

TEST(ZaplatyArchivy, ArchivePatchesGoToTheArchiveOfTheirYearAndMainPatchesToTheMain) {
    const QString radek = QStringLiteral(
        "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('589934', 'Obec C', 'CZ0713', '7108');"
        "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('537047', 'Obec A', 'CZ0209', '2199');");
    // Both files lie in one folder, and the archive is named after the main database with the year
    // appended: dbolm.fdb and dbolm2023.fdb. The patches find the archive by this rule, so the
    // names matter here.
    NamedTestDb hlavni(QStringLiteral("dbolm.fdb"), fixtures::productDbScript() + radek);
    NamedTestDb archiv(QStringLiteral("dbolm2023.fdb"), fixtures::productDbScript() + radek, hlavni.folder());
    // Starts a new transaction for every read, so that a value committed by a patch between two
    // reads is seen. A query without rows gives a null string.
    auto hodnota = [](db::Database& pDb, const QString& pSql) {
        db::Transaction tr(&pDb);
        tr.start();
        db::Query q(&tr);
        q.setSql(pSql);
        q.execQuery();
        return q.eof() ? QString() : q.value(0).toString();
    };
    const QString orp = QStringLiteral("SELECT KOD_ORP FROM ZUJ WHERE NUTS5 = '589934'");
    const QString znacky = QStringLiteral("SELECT COALESCE(LIST(FILEVERSION, ','), '') FROM DBVERSION");

    const QStringList chyby = TDAZaplatyDb::p_ZaplatyOlm8(&hlavni.db(), [] { return QList<int>{2019}; });
    // Both databases began with 7108. The value 7103 in the archive alone, together with the mark
    // checks below, shows that the patch and its mark went to the same database.
    EXPECT_EQ(hodnota(archiv.db(), orp), QStringLiteral("7103"));
    EXPECT_EQ(hodnota(hlavni.db(), orp), QStringLiteral("7108"));
    EXPECT_TRUE(hodnota(archiv.db(), znacky).contains(QStringLiteral("20240416_1200")));
    EXPECT_FALSE(hodnota(hlavni.db(), znacky).contains(QStringLiteral("20240416_1200")));
    // The missing archive of 2019 is tried for each of the four patches and reported.
    int roku2019 = 0;
    // Counts the messages that name both the year and the file looked for, so a failure for
    // another reason is not counted.
    for (const QString& c : chyby)
        if (c.contains(QStringLiteral("(2019)")) && c.contains(QStringLiteral("dbolm2019.fdb"))) ++roku2019;
    EXPECT_EQ(roku2019, 4) << chyby.join(u'\n').toStdString();

    // Year 0 from an archive's connection means its main database.
    EXPECT_TRUE(TDAZaplatyDb::p_SpustZaplatu(&archiv.db(), TDAZaplatyDb::ZnackaNoveZuj, 0));
    // The call was made on the archive's connection, yet the main database must change from 2199
    // to 2113 while the archive keeps 2199.
    EXPECT_EQ(hodnota(hlavni.db(), QStringLiteral("SELECT KOD_ORP FROM ZUJ WHERE NUTS5 = '537047'")),
              QStringLiteral("2113"));
    EXPECT_EQ(hodnota(archiv.db(), QStringLiteral("SELECT KOD_ORP FROM ZUJ WHERE NUTS5 = '537047'")),
              QStringLiteral("2199"));
}

TEST_F(Zaplaty, TheNinthVersionPatchesWaitForTheirVersionAndYear) {
    // The two conditions are tested one at a time: first a version one too low in a late enough
    // year, then the right version in a year too early. An empty list means that nothing was
    // tried.
    TDAZaplatyDb::sVerzeProTest = 9548;
    TDAZaplatyDb::sRokProTest = 2024;
    EXPECT_TRUE(TDAZaplatyDb::p_ZaplatyOlm9(d.db()).isEmpty());
    TDAZaplatyDb::sVerzeProTest = 9549;
    TDAZaplatyDb::sRokProTest = 2020;
    EXPECT_TRUE(TDAZaplatyDb::p_ZaplatyOlm9(d.db()).isEmpty());
    TDAZaplatyDb::sRokProTest = 2021;
    // The older column layout is not the fixture's: the patch fails and says so.
    const QStringList chyby = TDAZaplatyDb::p_ZaplatyVarg9(d.db());
    // The overrides are static and would leak into later tests. They are reset before the
    // assertions, because a failing ASSERT leaves the test at once.
    TDAZaplatyDb::sVerzeProTest = 0;
    TDAZaplatyDb::sRokProTest = 0;
    ASSERT_FALSE(chyby.isEmpty());
    EXPECT_TRUE(chyby[0].startsWith(QStringLiteral("20201208_1200: "))) << chyby[0].toStdString();
    EXPECT_TRUE(chyby[0].contains(QStringLiteral("ZUJ_ORP"))) << chyby[0].toStdString();
    // Neither the patches held back nor the one that failed may leave a mark.
    EXPECT_EQ(znacky(), QString());
}

}  // namespace
