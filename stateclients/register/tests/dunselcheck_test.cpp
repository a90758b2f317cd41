/*
 * Checks how the user's data are compared with the DUNSEL register: finding ceased subjects that
 * are still in use, and updating the list of permitted wastes. Each test fills a main and a
 * register database by SQL, calls the function and reads the resulting tables back. Ceased
 * subjects go into a temporary table named after the user, which a window handler reads before it
 * is dropped. Message boxes are caught by a process-wide hook that also supplies the user's
 * answer.
 */
#include <gtest/gtest.h>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAdunsel.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "WarningLines.h"

using namespace DAdunsel;

namespace {

// Collects box texts and answers each box with a fixed button for as long as the object lives. The
// hook holds a pointer to this object and the destructor clears it, so two of them must not
// overlap: the end of one would also switch off the other.
struct Boxes {
    QStringList texts;
    int answer;
    explicit Boxes(int pAnswer = RIdiro::IDOK) : answer(pAnswer) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            return answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

struct Databases {
    db::testing::TestDatabase main{fixtures::productDbScript()};
    db::testing::TestDatabase reg{fixtures::dunselDbScript()};
};

// The IČO column of the user's table, in order.
QStringList listed(db::testing::TestDatabase& t, const QString& table) {
    // Each row becomes one string such as "1234 2020-03-01". Sorting by ICO keeps the comparison
    // independent of the order of insertion.
    QStringList out;
    db::Transaction tr(&t.db());
    tr.start();
    db::Query q(&tr);
    q.setSql("SELECT ICO, DATZANIK FROM " + table + " ORDER BY ICO");
    // The end is tested before the first read, so an empty table gives an empty list.
    for (q.execQuery(); !q.eof(); q.next()) out << q.asString(0) + " " + q.asString(1);
    return out;
}

}  // namespace

// Subjects 1 and 2 share ID_SUBSID 1, and the late record of 2020-03-10 names subject 2 as
// partner. Subject 1 was itself last used on 2020-02-15, before it ceased, so it is listed because
// of its group. Subject 4 has a record after its end date, but with KOD_NAKL BN30, which does not
// count here. Subject 5 has no end date.
TEST(DunselZanikle, OlmUsesLatestRecordOfTheSeatGroup) {
    Databases d;
    d.main.exec(
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO) VALUES (1, 1, 1234, 'Zaniklá', '0');"
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO) VALUES (2, 1, 1234, 'Provozovna', '1');"
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO) VALUES (3, 3, 5678, 'Včas', '0');"
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO) VALUES (4, 4, 9999, 'Jen BN30', '0');"
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, NAZEV1, KOD_PRO) VALUES (5, 5, 4444, 'Žije', '0');"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, DATUM, KOD_NAKL) VALUES (1, 1, 5, '2020-02-15', 'AN3');"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, DATUM, KOD_NAKL) VALUES (2, 5, 2, '2020-03-10', 'AN3');"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, DATUM, KOD_NAKL) VALUES (3, 3, 5, '2020-02-15', 'AN3');"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, DATUM, KOD_NAKL) VALUES (4, 4, 5, '2021-01-01', 'BN30');");
    d.reg.exec(
        "INSERT INTO DUNSEL (ICO, NAZEV, DATZAN) VALUES ('00001234', 'Zaniklá', '2020-03-01');"
        "INSERT INTO DUNSEL (ICO, NAZEV, DATZAN) VALUES ('00005678', 'Včas', '2020-03-01');"
        "INSERT INTO DUNSEL (ICO, NAZEV, DATZAN) VALUES ('00009999', 'Jen BN30', '2020-03-01');"
        "INSERT INTO DUNSEL (ICO, NAZEV) VALUES ('00004444', 'Žije');");
    Boxes b;
    QString table;
    // The user name becomes part of the table name: upper case, without accents and with an
    // underscore for the space.
    ASSERT_TRUE(DunselNaplnZanikle(&d.main.db(), &d.reg.db(), "jan novák", "OLM", table));
    EXPECT_EQ(table, "TMP$EVIDPARTZANIK_JAN_NOVAK");
    // 1234: ceased 1.3.2020, used as partner on 10.3.2020; 5678: last used 15.2.2020.
    EXPECT_EQ(listed(d.main, table), QStringList{"1234 2020-03-01"});
    EXPECT_TRUE(b.texts.isEmpty());

    // A second run empties the table first; the drop removes it.
    ASSERT_TRUE(DunselNaplnZanikle(&d.main.db(), &d.reg.db(), "jan novák", "OLM", table));
    EXPECT_EQ(listed(d.main, table).size(), 1);
    EXPECT_TRUE(DunselPripravTmpTabulku(&d.main.db(), "jan novák", table, false));
    EXPECT_FALSE(DIdedi::DA_TableExists(&d.main.db(), table));
}

// The program code decides which table proves that a subject is in use: VARG finds subject 1
// through SUBSPIS, BRASA finds subject 2 through ZMENA. Both runs share the table of user "u", so
// the second result also shows that the first one was cleared.
TEST(DunselZanikle, OtherProgramsAndFailures) {
    Databases d;
    d.main.exec(
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO) VALUES (1, 1, 1234, '0');"
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO) VALUES (2, 2, 5678, '0');"
        "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB) VALUES (1, 1);"
        "INSERT INTO ZMENA (ID_ZMENA, ID_SUBM) VALUES (1, 2);");
    d.reg.exec(
        "INSERT INTO DUNSEL (ICO, DATZAN) VALUES ('00001234', '2020-03-01');"
        "INSERT INTO DUNSEL (ICO, DATZAN) VALUES ('00005678', '2021-03-01');");
    QString table;
    ASSERT_TRUE(DunselNaplnZanikle(&d.main.db(), &d.reg.db(), "u", "VARG", table));
    EXPECT_EQ(listed(d.main, table), QStringList{"1234 2020-03-01"});
    ASSERT_TRUE(DunselNaplnZanikle(&d.main.db(), &d.reg.db(), "u", "BRASA", table));
    EXPECT_EQ(listed(d.main, table), QStringList{"5678 2021-03-01"});
    Boxes b;
    EXPECT_FALSE(DunselNaplnZanikle(&d.main.db(), &d.reg.db(), "u", "olm", table));  // codes are exact
    EXPECT_TRUE(b.texts.isEmpty());

    // A register without DATZAN: the check stops with the version message and no window.
    db::testing::TestDatabase old("CREATE TABLE DUNSEL (ICO VARCHAR(8), NAZEV VARCHAR(60))");
    bool windowShown = false;
    // Takes the place of the real window and records whether it would have been opened.
    SetZanikleOknoHandler([&](db::Database*, db::Database*, const QString&) { windowShown = true; });
    DunselKontrolaZaniklych(&d.main.db(), &old.db(), "u", "VARG");
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_EQ(b.texts[0], "V průběhu kontroly nastaly chyby!\r\n\r\nKontrolu zaniklých evidentů a partnerů lze "
                          "spustit s databází DUNSEL 12/2010 nebo vyšší.");
    EXPECT_FALSE(DIdedi::DA_TableExists(&d.main.db(), table));

    QString seen;
    // The rows have to be read inside the handler, because the temporary table is gone once
    // DunselKontrolaZaniklych returns.
    SetZanikleOknoHandler([&](db::Database*, db::Database*, const QString& t) { seen = listed(d.main, t).join(","); });
    DunselKontrolaZaniklych(&d.main.db(), &d.reg.db(), "u", "VARG");
    // The handler refers to local variables of this test, so it must be removed before they go out
    // of scope.
    SetZanikleOknoHandler(nullptr);
    EXPECT_EQ(seen, "1234 2020-03-01");
    EXPECT_FALSE(DIdedi::DA_TableExists(&d.main.db(), table));
}

// A subject whose look-up in the register fails ends the check as failed, and the
// failure leaves a line that names its IČO (the register's IČO column here is a date,
// so the look-up by the padded IČO cannot run).
TEST(DunselZanikle, ARowThatFailsLeavesALine) {
    Databases d;
    d.main.exec(
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO) VALUES (1, 1, 1234, '0');"
        "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB) VALUES (1, 1);");
    db::testing::TestDatabase broken("CREATE TABLE DUNSEL (ICO DATE, DATZAN DATE)");
    Boxes b;
    // Gathers the warnings logged from here on, so that the single expected line can be checked.
    nerta::testing::WarningLines w;
    QString table;
    EXPECT_FALSE(DunselNaplnZanikle(&d.main.db(), &broken.db(), "u", "VARG", table));
    ASSERT_EQ(w.lines.size(), 1) << w.lines.join("\n").toStdString();
    // The line names the IČO as stored in the main database, without the padding used for the
    // look-up.
    EXPECT_TRUE(w.lines[0].startsWith("nerta.stateclients: Kontrolu zániku IČO 1234 nelze dokončit: "))
        << w.lines[0].toStdString();
}

// Starts with two permitted wastes and ends with two, but not the same ones: 999999 goes, 170101
// comes and 150101 stays. The subject's NUTS3 is CZ020, so the permits of operator row 10 apply
// and those of row 11 do not. The unique index makes the repeated insert of 150101 fail, and the
// update must carry on after that.
TEST(DunselPovolene, UpdateFromRegister) {
    Databases d;
    d.main.exec(
        "INSERT INTO SUBJEKT (ID_SUB, ICO, NUTS3, KOD_PRO) VALUES (1, 1234, 'CZ020', '1');"
        "CREATE UNIQUE INDEX POVOLODP_UQ ON POVOLODP (ID_SUB, KOD_ODP);"
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG) VALUES (1, '150101', 'O');"  // in use: stays
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG) VALUES (1, 1, '150101', 'O');"
        "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, PLATIOD, PLATIDO) VALUES (1, '150101', 'O', '2000-01-01', NULL);"
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG) VALUES (1, '999999', 'O');");  // unused: deleted
    d.reg.exec(
        "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (1, 'CZA00001', 'Mobilní', 1, '9');"
        "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (10, 1, '00001234', 'CZ020');"
        "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (11, 1, '00001234', 'CZ010');"
        "INSERT INTO ZRZPOVOLODP VALUES (1, 10, '170101', 'O', '2019-01-01', NULL);"
        "INSERT INTO ZRZPOVOLODP VALUES (2, 10, '170102', 'O', '2018-01-01', '2020-12-31');"  // ended
        "INSERT INTO ZRZPOVOLODP VALUES (3, 11, '170103', 'O', '2019-01-01', NULL);"         // other region
        "INSERT INTO ZRZPOVOLODP VALUES (4, 10, '150101', 'O', '2019-01-01', '2030-12-31');");  // insert fails
    {
        // Lives in its own block so that its destructor clears the hook before the next Boxes
        // object installs one.
        Boxes no(RIdiro::IDNO);
        // An identifier in a wrong format ends the call before the question is asked.
        DunselAktualizujPovoleneOdpady(&d.main.db(), &d.reg.db(), "12345678", 1, "1234", 2024);
        EXPECT_TRUE(no.texts.isEmpty());
        // The question names the kind of identifier: IČOB for "COA00001" here, IČZ for "CZA00001"
        // below.
        DunselAktualizujPovoleneOdpady(&d.main.db(), &d.reg.db(), "COA00001", 1, "1234", 2024);
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_TRUE(no.texts[0].startsWith("Aktualizovat číselník povolených odpadů pro vybrané IČOB podle DUNSEL?"));
        // After the answer No both original rows are still there, even the unused 999999.
        EXPECT_EQ(d.main.scalar("SELECT COUNT(*) FROM POVOLODP"), "2");
    }
    Boxes yes(RIdiro::IDYES);
    DunselAktualizujPovoleneOdpady(&d.main.db(), &d.reg.db(), "CZA00001", 1, "1234", 2024);
    // Two boxes are expected: the question and the closing summary. The summary reads 2 / 2, since
    // the register also has two wastes valid for this region in 2024.
    ASSERT_EQ(yes.texts.size(), 2);
    EXPECT_TRUE(yes.texts[0].startsWith("Aktualizovat číselník povolených odpadů pro vybrané IČZ podle DUNSEL?\r\n\r\n"));
    EXPECT_EQ(yes.texts[1], "Povolené odpady v OLM byly aktualizovány \r\npodle databáze DUNSEL. Aktuální počet "
                            "povolených \r\nodpadů v OLM / počet v DUNSEL:  2 / 2");
    EXPECT_EQ(d.main.scalar("SELECT LIST(KOD_ODP, ',') FROM (SELECT KOD_ODP FROM POVOLODP ORDER BY KOD_ODP)"),
              "150101,170101");
    // The date from before the update survives; the register's 2019-01-01 for this waste is not
    // taken over.
    EXPECT_EQ(d.main.scalar("SELECT PLATIOD FROM POVOLODPNAKL WHERE KOD_ODP = '150101'"), "2000-01-01");
    EXPECT_EQ(d.main.scalar("SELECT PLATIOD FROM POVOLODPNAKL WHERE KOD_ODP = '170101'"), "2019-01-01");
    // The open end of 150101 is kept as well, although the register gives 2030-12-31, and 170101
    // is open in the register itself.
    EXPECT_EQ(d.main.scalar("SELECT COUNT(*) FROM POVOLODPNAKL WHERE PLATIDO IS NULL"), "2");

    yes.texts.clear();
    // No such facility is in the register, so the update only removes. 150101 stays again because
    // a record uses it.
    DunselAktualizujPovoleneOdpady(&d.main.db(), &d.reg.db(), "CZB00009", 1, "1234", 2024);
    ASSERT_EQ(yes.texts.size(), 2);
    EXPECT_TRUE(yes.texts[1].endsWith("1 / 0"));  // the unused 170101 went, nothing came
}
