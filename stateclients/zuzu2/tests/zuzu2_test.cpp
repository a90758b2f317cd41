/*
 * Tests the local record of data sets, the client that keeps it up to date, and the lookups of
 * Prague authorities. The data-set tests run against a test database with one table and read the
 * rows back with SQL, so they check what was stored as well as what the methods return. The client
 * test adds a local HTTPS server and checks both the requests sent and the rows left behind. The
 * authority lookups need neither.
 */
#include <gtest/gtest.h>

#include "DIdedi.h"
#include "TestDatabase.h"
#include "uDatoveSady.h"
#include "uGlobalEventHandler.h"
#include "uMHMP.h"
#include "uZUZU2.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "TestCa.h"

using namespace uDatoveSady;
using namespace uMHMP;

namespace {

// The table of the main database as this unit uses it.
const char* kFixture = R"SQL(
CREATE GENERATOR GEN_ZUZU2_DATOVE_SADY;
CREATE TABLE ZUZU2_DATOVE_SADY (
  ID BIGINT NOT NULL PRIMARY KEY,
  ID_ZUZU2 VARCHAR(50),
  TYP VARCHAR(30),
  ICO INTEGER,
  ORP VARCHAR(6),
  ROK INTEGER,
  DATUM_ZALOZENI TIMESTAMP,
  DATUM_ZNEPLATNENI TIMESTAMP,
  DATUM_ODESLANI TIMESTAMP,
  STAV VARCHAR(20));
SET TERM ^;
CREATE TRIGGER ZUZU2_DATOVE_SADY_BI FOR ZUZU2_DATOVE_SADY BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_ZUZU2_DATOVE_SADY, 1);
END^
SET TERM ;^
)SQL";

// googletest creates a new fixture object for each test, so every test starts with its own
// database and no rows from another.
class DatoveSady : public ::testing::Test {
  protected:
    void SetUp() override {
        db::Database* d = &t.db();
        // Supplies the global values through callbacks. The year 2024 and the text 1101 given here
        // are what the tests later expect in ROK and ORP of a new row.
        TGeh::p_Inicialization(
            QStringLiteral("OLM"), [d](db::Database*& p) { p = d; }, nullptr, nullptr,
            [](QString& s) { s = QStringLiteral("novak"); }, [](QColor& c) { c = Qt::yellow; }, nullptr,
            [](QDate& x) { x = QDate(2024, 1, 1); }, [](QDate& x) { x = QDate(2024, 12, 31); },
            [](QString& s) { s = QStringLiteral("1101"); });
    }
    void TearDown() override {
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        // The callbacks hold a pointer to the database of this fixture, so they are cleared before
        // the member t is destroyed.
        TGeh::p_Clear();
    }
    // Always joins five values, so columns that were not asked for leave empty places: selecting
    // only STAV gives "Zrusena||||". The column list becomes part of the statement, while the id
    // is passed as a parameter.
    QString row(const QString& id, const QString& cols) {
        QString a, b, c, e, f;
        DIdedi::DA_SqlGetValues(QStringLiteral("select %1 from ZUZU2_DATOVE_SADY where ID_ZUZU2 = :ID").arg(cols),
                                &t.db(), {{QStringLiteral("ID"), id}}, a, b, c, e, f);
        return QStringList({a, b, c, e, f}).join(QLatin1Char('|'));
    }
    db::testing::TestDatabase t{QString::fromUtf8(kFixture)};
};

}  // namespace

TEST_F(DatoveSady, LifeOfADataSet) {
    // With no match, the search by number returns a record whose ID is -1, while the search by
    // text returns false.
    EXPECT_EQ(TDatoveSady::AktivniDatovaSada(qint64(12345)).ID, -1);
    EXPECT_FALSE(TDatoveSady::AktivniDatovaSada(QStringLiteral("A")));

    TDatoveSady::UlozeniNoveDatoveSady("A", "EVIDENCE", 12345);
    TDatoveSady::UlozeniNoveDatoveSady("B", "EVIDENCE", 999);
    EXPECT_EQ(row("A", "TYP, ICO, ORP, ROK, STAV"), "EVIDENCE|12345|1101|2024|");
    TDatovaSada a = TDatoveSady::AktivniDatovaSada(qint64(12345));
    EXPECT_GT(a.ID, 0);
    EXPECT_EQ(a.ID_ZUZU2, "A");
    EXPECT_TRUE(a.DATUM_ZALOZENI.isValid());
    EXPECT_TRUE(a.Aktivni());
    EXPECT_TRUE(TDatoveSady::AktivniDatovaSada(QStringLiteral("A")));

    // The same id again replaces the row's data instead of adding one.
    TDatoveSady::UlozeniNoveDatoveSady("A", "OPRAVA", 54321);
    EXPECT_EQ(DIdedi::DA_SqlGetInt64("select count(*) from ZUZU2_DATOVE_SADY", &t.db()), 2);
    EXPECT_EQ(row("A", "TYP, ICO, ORP, ROK, STAV"), "OPRAVA|54321|1101|2024|");
    // The unchanged ID shows that the existing row was updated and not deleted and inserted again.
    EXPECT_EQ(TDatoveSady::AktivniDatovaSada(qint64(54321)).ID, a.ID);

    TDatoveSady::OdeslaniDatoveSady("A");
    // A sent set is no longer active under either its id or its number, although its STAV stays
    // empty, as the check further down shows.
    EXPECT_FALSE(TDatoveSady::AktivniDatovaSada(QStringLiteral("A")));
    EXPECT_EQ(TDatoveSady::AktivniDatovaSada(qint64(54321)).ID, -1);

    // Invalidating the others touches every IČO but the one kept and the sent one.
    TDatoveSady::UlozeniNoveDatoveSady("C", "EVIDENCE", 777);
    TDatoveSady::ZneplatneniAktivnichDatovychSad("C");
    EXPECT_EQ(row("B", "STAV"), "Zrusena||||");
    EXPECT_EQ(row("C", "STAV"), "||||");
    EXPECT_EQ(row("A", "STAV"), "||||");
    EXPECT_TRUE(TDatoveSady::AktivniDatovaSada(QStringLiteral("C")));
    TDatoveSady::ZneplatneniDatoveSady("C");
    EXPECT_FALSE(TDatoveSady::AktivniDatovaSada(QStringLiteral("C")));
    EXPECT_EQ(row("C", "STAV"), "Zrusena||||");
    // Parameters, not statement text.
    TDatoveSady::ZneplatneniDatoveSady("x' or '1'='1");
    // A is the one row not yet cancelled, so it would reveal a condition that had matched every
    // row.
    EXPECT_EQ(row("A", "STAV"), "||||");
}

// The client records the data sets it creates, sends and invalidates.
TEST_F(DatoveSady, ClientKeepsTheLocalRecord) {
    static net::testing::TestCa ca;
    // The settings are shared by the whole process, so a copy is kept and put back at the end;
    // otherwise later tests would run with this test's certificate.
    const auto saved = HttpClasses::HttpSettings();
    HttpClasses::HttpSettings().CaPem = ca.certificatePem();
    net::testing::HttpServer srv(net::testing::HttpServer::Options::https(ca));
    srv.setHandler([](const net::testing::ServerRequest& rq) {
        net::testing::ServerResponse r;
        // The body is a JSON string with its quotes, and the client is expected to return the bare
        // DS-1. Other requests get the default response.
        if (rq.method == "POST" && rq.target == "/DatovaSada") r.body = "\"DS-1\"";
        return r;
    });
    uZUZU2::TZuzu2 z(QString::fromStdString(srv.baseUrl()));
    z.ShowWaitDialog = false;
    z.TokenSource = [](QString& t) {
        t = "tok";
        return true;
    };
    EXPECT_EQ(z.VytvoreniDatoveSady("EVIDENCE", 12345), "DS-1");
    // The number is passed as an integer but has to be sent as a JSON string.
    EXPECT_EQ(QString::fromUtf8(srv.requests().at(0).body), R"({"typDatoveSady":"EVIDENCE","ico":"12345"})");
    EXPECT_EQ(row("DS-1", "TYP, ICO"), "EVIDENCE|12345|||");
    EXPECT_TRUE(TDatoveSady::AktivniDatovaSada(QStringLiteral("DS-1")));
    std::optional<QStringList> chybi;
    EXPECT_TRUE(z.OdeslaniDatoveSady("DS-1", chybi));
    EXPECT_FALSE(chybi.has_value());
    EXPECT_FALSE(TDatoveSady::AktivniDatovaSada(QStringLiteral("DS-1")));
    EXPECT_TRUE(z.ZneplatneniDatoveSady("DS-1"));
    EXPECT_EQ(row("DS-1", "STAV"), "Zrusena||||");
    // Index 2 is the third request, after the creation and the sending, so this also shows that
    // those two calls made one request each.
    EXPECT_EQ(srv.requests().at(2).method, "DELETE");
    EXPECT_EQ(srv.requests().at(2).target, "/DatovaSada/DS-1");
    HttpClasses::HttpSettings() = saved;
}

TEST(Mhmp, PragueAuthorities) {
    EXPECT_TRUE(TMhmp::SubjektIsMHMP(64581));
    EXPECT_TRUE(TMhmp::SubjektIsMHMP(63410));
    EXPECT_TRUE(TMhmp::SubjektIsMagistrat(64581));
    EXPECT_FALSE(TMhmp::SubjektIsSamostatnyObvod(64581));
    EXPECT_FALSE(TMhmp::SubjektIsMestskaCastPraha(64581));
    EXPECT_TRUE(TMhmp::SubjektIsMestskaCastPraha(45246858));
    EXPECT_FALSE(TMhmp::SubjektIsMHMP(231134));  // a city part, not a district
    EXPECT_EQ(TMhmp::NazevMestskeCasti(231134), "Městská část Praha-Kunratice");

    TSopPraha sop;
    EXPECT_TRUE(TMhmp::SopByIco(240192, sop));
    EXPECT_EQ(sop.PrahaCislo, 20);
    EXPECT_EQ(sop.Ico, 240192);
    EXPECT_EQ(sop.Orp, 1120);
    // Filled with known values first, to show that a failed lookup leaves the caller's record
    // untouched.
    TSopPraha keep{5, 6, 7};
    EXPECT_FALSE(TMhmp::SopByIco(64581, keep));
    EXPECT_EQ(keep.PrahaCislo, 5);
    EXPECT_EQ(keep.Orp, 7);

    const QString ica = TMhmp::IcaMestskychCasti();
    EXPECT_TRUE(ica.startsWith("63410, 63461, "));
    EXPECT_TRUE(ica.endsWith("241881, 45246858"));
    // The separator includes the space, so the count also depends on the exact form of the list.
    EXPECT_EQ(ica.split(", ").size(), 57);
}
