/*
 * Checks the read-only queries on the DUNSEL register: its version, end dates of subjects, seat
 * addresses, mobile facilities and waste permits. Tests that need data create their own seeded
 * database, so they do not depend on each other. Failures are provoked with an older table layout
 * or with a database file that does not exist, and are then seen as message boxes, warning lines
 * or return values.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "DAdbtlm.h"
#include "DAdunsel.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "WarningLines.h"

using namespace DAdunsel;

namespace {

// Installs the message box hook for its own lifetime and keeps texts and captions in step by
// index. The destructor clears the hook whoever set it, so instances must not overlap.
struct Boxes {
    QStringList texts, captions;
    Boxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            texts << t;
            captions << c;
            return RIdiro::IDOK;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

QString today(int days = 0) { return QDate::currentDate().addDays(days).toString(Qt::ISODate); }

// The rows depend on each other. Facility 1 has two operator rows for one IČO in different
// regions, facility 2 is not mobile and has a permit with an end date, and the operator of
// facility 3 has the region 'cz'. IČO 777 is missing from DUNSEL and found only in RZP_SUBJEKT.
struct Register {
    db::testing::TestDatabase t{fixtures::dunselDbScript()};
    Register() {
        // The one placeholder is the end date of IČO 2. It is set to the day of the run, so the
        // border case of ceasing today holds whenever the test is run.
        t.exec(QStringLiteral(
                   "INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, FORMA, DATZAN) VALUES "
                   "('00001234', 'Zaniklá a.s.', 'Dlouhá 1', 'Praha', '11000', '554782', '121', '2020-03-01');"
                   "INSERT INTO DUNSEL (ICO, NAZEV, DATZAN) VALUES ('00000002', 'Dnes', '%1');"
                   "INSERT INTO DUNSEL (ICO, NAZEV) VALUES ('00000003', 'Žije');"
                   "INSERT INTO RZP_SUBJEKT VALUES ('00000777', 'Živnostník', 'Krátká 2', 'Brno', '60200', '582786');"
                   "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (1, 'CZA00001', 'Mobilní drtič', 1, '9');"
                   "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (2, 'CZB00002', 'Skládka', 0, NULL);"
                   "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (3, 'CZC00003', 'Mobilní třídírna', 1, '3');"
                   "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (10, 1, '00001234', 'CZ020');"
                   "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (11, 1, '00001234', 'CZ010');"
                   "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (20, 2, '00000777', NULL);"
                   "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (30, 3, '00000003', 'cz');"
                   "INSERT INTO ZRZPOVOLODP VALUES (100, 10, '170101', 'O', '2019-01-01', NULL);"
                   "INSERT INTO ZRZPOVOLODP VALUES (101, 11, '170101', 'O', '2019-01-01', NULL);"
                   "INSERT INTO ZRZPOVOLODP VALUES (200, 20, '200301', 'O', '2019-06-01', '2020-12-31');"
                   "INSERT INTO ZRZPOVOLODP VALUES (300, 30, '170101', 'O', NULL, NULL);")
                   .arg(today()));
    }
    db::Database* db() { return &t.db(); }
};

}  // namespace

// The comparison gives 1 when the first version is newer, 2 when the second is, and 0 when they
// are equal or cannot be compared, as with "2021" without a month. The year counts before the
// month, so 1/2022 is newer than 12/2021.
TEST(DunselDb, Versions) {
    struct Case {
        const char *a, *b;
        int expected;
    } cases[] = {{"9/2004", "08/2021", 2}, {"08/2021", "8/2021", 0}, {"2021", "08/2021", 0}, {"1/2022", "12\\2021", 1}};
    for (const Case& c : cases) EXPECT_EQ(DunselPorovnejVerze(c.a, c.b), c.expected) << c.a << " " << c.b;

    Register r;
    QString v;
    DunselVerze(r.db(), v);
    EXPECT_EQ(v, "9/2004");
    EXPECT_FALSE(DunselMaObchodnikySklady(r.db(), false));  // no stored version: 9/2004
    r.t.exec(QStringLiteral("INSERT INTO DUNSEL$PARAM VALUES ('DATABASE', 'VERSION', '12/2020')"));
    // Ends the transaction used by the earlier reads, so that the next one starts anew and can see
    // the inserted version.
    r.db()->defaultTransaction()->commit();
    DunselVerze(r.db(), v);
    EXPECT_EQ(v, "12/2020");
    {
        Boxes b;
        EXPECT_FALSE(DunselMaObchodnikySklady(r.db(), true));
        ASSERT_EQ(b.texts.size(), 1);
        EXPECT_EQ(b.texts[0], "Údaje o Obchodnících a Skladech jsou v databázi DUNSEL dostupné od verze DUNSEL 08/2021.");
        // The same refusal without the flag must not add a box.
        EXPECT_FALSE(DunselMaObchodnikySklady(r.db(), false));
        EXPECT_EQ(b.texts.size(), 1);
    }
    r.db()->defaultTransaction()->commit();
    r.t.exec(QStringLiteral("UPDATE DUNSEL$PARAM SET PAR$HODNOTA = '2021'"));
    EXPECT_TRUE(DunselMaObchodnikySklady(r.db(), true));  // not comparable counts as new enough
    EXPECT_TRUE(DunselObsahujeIczIcp(r.db(), true));

    // This database has neither the parameter table nor the facility tables. DunselVerze falls
    // back to 9/2004 on it, whereas DunselMaObchodnikySklady throws, so its callers must be ready
    // for an exception.
    db::testing::TestDatabase old(QStringLiteral("CREATE TABLE DUNSEL (ICO VARCHAR(8), DATZAN DATE)"));
    Boxes b;
    EXPECT_FALSE(DunselObsahujeIczIcp(&old.db(), true));
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts[0].startsWith("Databáze DUNSEL obsahuje informace o IČZ/IČP až od verze 5/2016."));
    EXPECT_THROW(DunselMaObchodnikySklady(&old.db(), false), DAerror::Exception);
    QString oldVersion;
    DunselVerze(&old.db(), oldVersion);
    EXPECT_EQ(oldVersion, "9/2004");
}

TEST(DunselDb, CeasedDate) {
    Register r;
    QDate d;
    EXPECT_TRUE(DunselDatumZaniku(r.db(), "1234", d));  // looked up as 00001234
    EXPECT_EQ(d, QDate(2020, 3, 1));
    EXPECT_FALSE(DunselDatumZaniku(r.db(), "2", d));  // ceased today: not yet before today
    // The result is false, but the date found is still handed out.
    EXPECT_EQ(d, QDate::currentDate());
    EXPECT_FALSE(DunselDatumZaniku(r.db(), "3", d));
    // A subject without an end date resets the variable, so the date from the previous call does
    // not linger.
    EXPECT_FALSE(d.isValid());
    EXPECT_FALSE(DunselDatumZaniku(nullptr, "1234", d));

    // Points to a file that does not exist in the test's own folder, so connecting must fail.
    db::Database missing;
    missing.setDatabaseName(r.t.folder() + "/neni.fdb");
    Boxes b;
    EXPECT_FALSE(DunselDatumZaniku(&missing, "1234", d));
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts[0].startsWith("Nastala neočekávaná chyba provázená chybovým hlášením: \n\r"));
    EXPECT_EQ(b.captions[0], "Chyba!");
    {
        // Quiet: no box, but the failure leaves its line.
        nerta::testing::WarningLines w;
        EXPECT_FALSE(DunselPripojit(&missing, true));
        EXPECT_EQ(b.texts.size(), 1);
        ASSERT_EQ(w.lines.size(), 1) << w.lines.join("\n").toStdString();
        EXPECT_TRUE(w.lines[0].startsWith("nerta.stateclients: Databázi registru nelze připojit: "))
            << w.lines[0].toStdString();
    }
    QString error;
    // This variant returns the reason in its output parameter and leaves reporting to the caller.
    EXPECT_FALSE(DunselOtevrit(&missing, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(DunselDb, SeatAddress) {
    Register r;
    DAdbtlm::TSubjekt s;
    s.uICO = 1234;
    s.uDIC = "CZ00001234";
    s.uTel = "123";
    ASSERT_TRUE(DunselAdresaSubjektu(r.db(), s));
    EXPECT_EQ(s.uNazev1, "Zaniklá a.s.");
    EXPECT_EQ(s.uUlice, "Dlouhá 1");
    EXPECT_EQ(s.uNUTS5, "554782");
    // A hit replaces the whole record and not just the address, so the tax number and telephone
    // set before the call are gone.
    EXPECT_TRUE(s.uDIC.isEmpty());
    EXPECT_TRUE(s.uTel.isEmpty());

    DAdbtlm::TSubjekt z;
    z.uICO = 777;
    z.uKodPro = "5";
    ASSERT_TRUE(DunselAdresaSubjektu(r.db(), z));  // only in the trade register
    EXPECT_EQ(z.uICO, 777);
    EXPECT_EQ(z.uNazev1, "Živnostník");
    EXPECT_EQ(z.uUlice, "Krátká 2");
    EXPECT_EQ(z.uObec, "Brno");
    EXPECT_EQ(z.uPSC, "60200");
    EXPECT_EQ(z.uNUTS5, "582786");
    EXPECT_TRUE(z.uKodPro.isEmpty());

    DAdbtlm::TSubjekt n;
    n.uICO = 999;
    n.uNazev1 = "Beze změny";
    // When nothing is found the record is left as it was. An IČO of 0 counts as not found too.
    EXPECT_FALSE(DunselAdresaSubjektu(r.db(), n));
    EXPECT_EQ(n.uNazev1, "Beze změny");
    n.uICO = 0;
    EXPECT_FALSE(DunselAdresaSubjektu(r.db(), n));
}

TEST(DunselDb, Mobility) {
    Register r;
    int druh = 0;
    bool mobilni = false;
    // The identifier is trimmed and compared in upper case, so "cza00001 " finds CZA00001.
    EXPECT_TRUE(DunselMobilniZarizeni(r.db(), 1234, "cza00001 ", druh, mobilni));
    EXPECT_TRUE(mobilni);
    EXPECT_EQ(druh, 9);
    // The return value tells that the facility was found for this operator, not that it is mobile.
    // For a fixed one the flag is false and the kind is set to -1, overwriting the 9 from the call
    // before.
    EXPECT_TRUE(DunselMobilniZarizeni(r.db(), 777, "CZB00002", druh, mobilni));
    EXPECT_FALSE(mobilni);
    EXPECT_EQ(druh, -1);
    EXPECT_FALSE(DunselMobilniZarizeni(r.db(), 777, "CZA00001", druh, mobilni));  // another operator
    EXPECT_TRUE(DunselJeMobilniZarizeni(r.db(), 1234, "CZA00001"));
    // The short form answers both questions at once: this facility exists but is not mobile, so
    // the result is false.
    EXPECT_FALSE(DunselJeMobilniZarizeni(r.db(), 777, "CZB00002"));

    // A wrong format never reaches the database: a closed connection to nowhere stays untouched.
    db::Database missing;
    missing.setDatabaseName(r.t.folder() + "/neni.fdb");
    Boxes b;
    for (const char* icz : {"CZX00001", "12345678", "", "CZA0001"})
        EXPECT_FALSE(DunselMobilniZarizeni(&missing, 1234, icz, druh, mobilni)) << icz;
    EXPECT_TRUE(b.texts.isEmpty());
    // The same database with a well-formed identifier does lead to a connection attempt, which
    // proves that the loop above stopped earlier.
    EXPECT_FALSE(DunselMobilniZarizeni(&missing, 1234, "CZA00001", druh, mobilni));
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts[0].startsWith("Chyba připojení k databázi DUNSEL.\r\n"));
}

TEST(DunselDb, PermittedState) {
    Register r;
    const QDateTime d2024(QDate(2024, 5, 1), QTime());
    const QDateTime d2020(QDate(2020, 5, 1), QTime());
    // The collection region krajSberu is the one compared with the operator's region: CZ010
    // matches row 11, while CZ080 gives spPovolenoVJinemKraji even with kraj set to CZ010. The
    // region 'cz' also covers CZ080. For the fixed facility the regions make no difference. With
    // rok true only years are compared, so 2019-03-01 passes for a permit starting on 2019-06-01;
    // with rok false it does not.
    struct Case {
        const char *kod, *ico, *icz, *kraj, *krajSberu;
        QDateTime datum;
        bool rok;
        TStavPovoleno expected;
    } cases[] = {
        {"170101", "00001234", "CZA00001", "", "", d2024, true, TStavPovoleno::spPovoleno},
        {"170101", "00001234", "CZA00001", "CZ080", "CZ010", d2024, true, TStavPovoleno::spPovolenoVDanemKraji},
        {"170101", "00001234", "CZA00001", "CZ010", "CZ080", d2024, true, TStavPovoleno::spPovolenoVJinemKraji},
        {"170101", "00000003", "CZC00003", "CZ080", "CZ080", d2024, true, TStavPovoleno::spPovolenoVDanemKraji},
        {"200301", "00000777", "CZB00002", "CZ080", "CZ080", d2020, true, TStavPovoleno::spPovoleno},
        {"200301", "00000777", "CZB00002", "", "", d2024, true, TStavPovoleno::spNepovoleno},
        {"200301", "00000777", "CZB00002", "", "", QDateTime(QDate(2019, 3, 1), QTime()), true, TStavPovoleno::spPovoleno},
        {"200301", "00000777", "CZB00002", "", "", QDateTime(QDate(2019, 3, 1), QTime()), false, TStavPovoleno::spNepovoleno},
        {"200301", "777", "CZB00002", "", "", d2020, true, TStavPovoleno::spNepovoleno},  // the IČO goes as given
        {"150101", "00001234", "CZA00001", "", "", d2024, true, TStavPovoleno::spNepovoleno},
    };
    Boxes b;
    for (const Case& c : cases)
        EXPECT_EQ(DunselStavPovoleniKDatu(r.db(), c.kod, "O", c.ico, c.icz, c.kraj, c.krajSberu, c.datum, c.rok),
                  c.expected)
            << c.kod << " " << c.icz << " " << c.kraj << " " << c.datum.toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(b.texts.isEmpty());
    // A blank region counts as not given. One region given and the other not is refused with a
    // message and spNezjisteno, although this waste is permitted there.
    EXPECT_EQ(DunselStavPovoleni(r.db(), "170101", "O", "00001234", "CZA00001", "CZ010", " ", d2024, d2024, true),
              TStavPovoleno::spNezjisteno);
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_EQ(b.texts[0], "Parametry kraje musí být shodně zadány nebo nezadány.");
}
