// The checks of the working tables: register, seats, ZÚJ and partners.
#include <gtest/gtest.h>

#include "BoxyTestUtil.h"
#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "RIdiro.h"
#include "uDS2012.h"

namespace {

using datasetytest::TZkusebniDS;

// Boxes answered (IDOK) and remembered.
using Boxy = datasetytest::BoxyOk;

// Runs f and turns the outcome into text, so one EXPECT_EQ covers both cases: a check that wrongly
// passes gives "(bez chyby)", which differs from the expected message. Only exceptions derived
// from std::exception are caught.
QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(bez chyby)");
}

// A working subject row by its fields.
void radek(qint64 id, qint64 sid, const char* kodPro, const QVariant& ico, const char* nazev, const char* zuj,
           qint64 partnerIndex, const char* typ = "F") {
    memSub->append();
    memSub->setValue(QStringLiteral("idSub"), id);
    memSub->setValue(QStringLiteral("idSubSid"), sid);
    memSub->setValue(QStringLiteral("kodPro"), QString::fromLatin1(kodPro));
    memSub->setValue(QStringLiteral("ico"), ico);
    memSub->setValue(QStringLiteral("typSub"), QString::fromLatin1(typ));
    memSub->setValue(QStringLiteral("nazev1"), QString::fromUtf8(nazev));
    memSub->setValue(QStringLiteral("nuts5"), QString::fromLatin1(zuj));
    memSub->setValue(QStringLiteral("partnerIndex"), partnerIndex);
    // The code is built from the row's id and not from its IČO, so a test can tell where a code
    // came from: "K2" can only have been copied from row 2, whose IČO is 123.
    memSub->setValue(QStringLiteral("firKod"), QStringLiteral("K%1").arg(id));
    memSub->setValue(QStringLiteral("firZuj"), QString::fromLatin1(zuj));
    memSub->setValue(QStringLiteral("firPro"), QString::fromLatin1(kodPro));
    memSub->post();
}

// Moves memSub to the found row and leaves it there. A failed locate is reported but does not stop
// the test, so the value returned then belongs to no row that was asked for.
QString pole(qint64 id, const char* nazev) {
    EXPECT_TRUE(memSub->locate(QStringLiteral("idSub"), id)) << id;
    return memSub->value(QString::fromLatin1(nazev)).toString();
}

// The register database is shared by the whole suite, while ds is built anew for each test. The
// tests reuse the same idSub values and count rows, so each needs the working tables empty at its
// start.
class Kontroly : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // One register row is enough: its IČO is stored as eight characters, '00004711', while the
        // working rows carry the number 4711. Its ZÚJ 500011 differs from the 500054 of the rows
        // looked up, so a replaced value shows.
        dunsel = new NamedTestDb(QStringLiteral("dunsel.fdb"), fixtures::dunselDbScript());
        dunsel->exec(QStringLiteral(
            "INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
            "('00004711', 'Obec Lhota', 'Náves 1', 'Lhota', '12345', '500011', '841100', '801')"));
    }
    // Runs after the last test, when every ds that was given this connection is already gone.
    static void TearDownTestSuite() { delete dunsel; }
    static NamedTestDb* dunsel;
    TZkusebniDS ds{QString(), nullptr, QString(), nullptr};
};
NamedTestDb* Kontroly::dunsel = nullptr;

TEST_F(Kontroly, EmptyTablesPass) {
    EXPECT_FALSE(ds.p_KontrolaSubjektuDleDunsel());  // no register: not run
    EXPECT_TRUE(ds.p_KontrolaSidelSubjektu());
    EXPECT_TRUE(ds.p_KontrolaVyplneniZuj());
    EXPECT_TRUE(ds.p_KontrolaPartneruOdpadu(memSub, memOdp, memPartIdxImp));
    ds.DbDunselSet(&dunsel->db());
    EXPECT_TRUE(ds.p_KontrolaSubjektuDleDunsel());
    // The connection outlives the test, so its transaction is ended here and not carried into the
    // next one.
    dunsel->db().defaultTransaction()->commit();
}

TEST_F(Kontroly, RegisterReplacesKnownSeats) {
    radek(1, 1, "0", 4711, "Jak v hlášení", "500054", 1);
    radek(2, 2, "0", 0, "Bez IČO", "500054", 2);
    radek(3, 3, "0", 999, "Neznámá", "500054", 3);
    radek(4, 1, "CZA00001", 4711, "Provoz", "500054", 4);
    ds.DbDunselSet(&dunsel->db());
    ASSERT_TRUE(ds.p_KontrolaSubjektuDleDunsel());
    EXPECT_EQ(pole(1, "nazev1"), QStringLiteral("Obec Lhota"));
    EXPECT_EQ(pole(1, "typSub"), QStringLiteral("M"));
    EXPECT_EQ(pole(1, "nuts5"), QStringLiteral("500011"));
    EXPECT_EQ(pole(1, "pozn"), QStringLiteral("doplněno podle DUNSEL"));
    EXPECT_EQ(pole(2, "nazev1"), QStringLiteral("Bez IČO"));
    EXPECT_EQ(pole(3, "nazev1"), QStringLiteral("Neznámá"));
    EXPECT_EQ(pole(4, "nazev1"), QStringLiteral("Provoz"));  // establishments are not looked up
    // A filter left on would hide rows from whatever reads memSub next.
    EXPECT_FALSE(memSub->filtered());
    dunsel->db().defaultTransaction()->commit();
}

TEST_F(Kontroly, SeatsOfEstablishments) {
    Boxy boxy;
    radek(101, 0, "CZA00001", 555, "Dílna", "500054", 1);
    radek(102, 0, "CZA00002", 555, "Sklad", "500054", 2);
    radek(103, 103, "0", 777, "Sídlo", "500054", 3);
    radek(104, 0, "CZA00003", 777, "Pobočka", "500054", 4);
    ASSERT_TRUE(ds.p_KontrolaSidelSubjektu()) << boxy.texty.join(QStringLiteral("|")).toStdString();
    // Four rows were added: 101 and 102 share the one new seat, and 104 finds the existing seat
    // 103 by its IČO 777.
    EXPECT_EQ(memSub->recordCount(), 5);  // one new seat for 555
    const QString sidlo = pole(101, "idSubSid");
    EXPECT_EQ(pole(102, "idSubSid"), sidlo);
    EXPECT_EQ(pole(104, "idSubSid"), QStringLiteral("103"));
    // The new seat takes its name from the first establishment, 101, not from 102.
    EXPECT_EQ(pole(sidlo.toLongLong(), "nazev1"), QStringLiteral("Dílna - sídlo (doplněno importem)"));
    // The placeholder is not empty, so the ZÚJ check below accepts the new seat.
    EXPECT_EQ(pole(sidlo.toLongLong(), "nuts5"), QStringLiteral("000000"));
    EXPECT_EQ(pole(sidlo.toLongLong(), "kodPro"), QStringLiteral("0"));
    EXPECT_EQ(pole(sidlo.toLongLong(), "firKod"), QStringLiteral("00000555"));
    EXPECT_TRUE(ds.p_KontrolaVyplneniZuj());
    EXPECT_TRUE(boxy.texty.isEmpty());

    // Working identifiers of new seats run from 1.
    EXPECT_EQ(sidlo, QStringLiteral("1"));

    // From the register, when it knows the IČO.
    ds.DbDunselSet(&dunsel->db());
    // Started by hand before the seat check reads the register; the tests of
    // p_KontrolaSubjektuDleDunsel only commit.
    dunsel->db().defaultTransaction()->start();
    radek(110, 0, "CZA00009", 4711, "Provoz obce", "500054", 10);
    ASSERT_TRUE(ds.p_KontrolaSidelSubjektu());
    const qint64 obec = pole(110, "idSubSid").toLongLong();
    EXPECT_EQ(pole(obec, "nazev1"), QStringLiteral("Obec Lhota"));
    EXPECT_EQ(pole(obec, "typSub"), QStringLiteral("M"));
    EXPECT_EQ(pole(obec, "firZuj"), QStringLiteral("500011"));
    dunsel->db().defaultTransaction()->commit();

    // Without IČO: the error box, and the check ends.
    radek(120, 0, "CZA00020", QVariant(), "Bez IČO", "500054", 20);
    EXPECT_FALSE(ds.p_KontrolaSidelSubjektu());
    // No box had appeared before, so this single one comes from the row without an IČO.
    ASSERT_EQ(boxy.texty.size(), 1);
    EXPECT_EQ(boxy.texty[0], QStringLiteral("Pro subjekt s názvem 'Bez IČO' nelze najít sídlo!"));
    EXPECT_FALSE(memSub->filtered());
}

TEST_F(Kontroly, TerritorialUnitRequired) {
    radek(1, 1, "0", 1, "S ZÚJ", "500054", 1);
    radek(2, 2, "0", 2, "Bez ZÚJ", "", 2);
    // A missing ZÚJ is raised as an exception, not returned as false, and the message gives the
    // name of an offending row.
    EXPECT_EQ(chyba([&] { ds.p_KontrolaVyplneniZuj(); }),
              QStringLiteral("Některé subjekty nemají vyplněný údaj 'ZÚJ'!\r\nNapř. subjekt 'Bez ZÚJ'."));
    // The filter has to be off even when the check leaves by an exception.
    EXPECT_FALSE(memSub->filtered());
}

TEST_F(Kontroly, PartnersOfWasteLines) {
    radek(1, 1, "CZA00001", 4711, "Ohlašovatel", "500054", -1);
    radek(2, 2, "0", 123, "Partner", "500011", 5);
    memPartIdxImp->appendRecord({7, -1});  // partner 7 merged into the reporter
    // Adds a waste line and then reopens it by idOdp to set the partner index and the evid fields
    // by name.
    const auto odpad = [](qint64 id, qint64 idx) {
        memOdp->appendRecord({id, 1, QVariant(), QStringLiteral("200301"), QStringLiteral("O"), QStringLiteral("BN30"),
                              1.0, 0.0});
        memOdp->locate(QStringLiteral("idOdp"), id);
        memOdp->edit();
        memOdp->setValue(QStringLiteral("partnerIndex"), idx);
        memOdp->setValue(QStringLiteral("evidKod"), QStringLiteral("00004711"));
        memOdp->setValue(QStringLiteral("evidZuj"), QStringLiteral("500054"));
        memOdp->setValue(QStringLiteral("evidPro"), QStringLiteral("CZA00001"));
        memOdp->post();
    };
    // Three ways to a partner: 0 names none and takes the line's own evid values, 5 is found
    // directly in memSub, and 7 goes through memPartIdxImp to -1, the reporter's row.
    odpad(1, 0);
    odpad(2, 5);
    odpad(3, 7);
    ASSERT_TRUE(ds.p_KontrolaPartneruOdpadu(memSub, memOdp, memPartIdxImp));
    const auto partner = [](qint64 id) {
        memOdp->locate(QStringLiteral("idOdp"), id);
        return QStringLiteral("%1 %2 %3 %4")
            .arg(memOdp->value(QStringLiteral("idSubP")).toString(), memOdp->value(QStringLiteral("partKod")).toString(),
                 memOdp->value(QStringLiteral("partZuj")).toString(), memOdp->value(QStringLiteral("partPro")).toString());
    };
    EXPECT_EQ(partner(1), QStringLiteral("1 00004711 500054 CZA00001"));
    EXPECT_EQ(partner(2), QStringLiteral("2 K2 500011 0"));
    EXPECT_EQ(partner(3), QStringLiteral("1 K1 500054 CZA00001"));

    // 42 is in neither memSub nor memPartIdxImp.
    odpad(4, 42);
    EXPECT_EQ(chyba([&] { ds.p_KontrolaPartneruOdpadu(memSub, memOdp, memPartIdxImp); }),
              QStringLiteral("Nebyl nalezen partner s indexem 42!"));
    EXPECT_FALSE(ds.p_KontrolaPartneruOdpadu(nullptr, memOdp, memPartIdxImp));
}

}  // namespace
