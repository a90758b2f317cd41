// The identification sheets: the sheet record and its ADR part, finding the sheet of
// a waste for a subject, the counts of the user's marks and the base list query.
#include <gtest/gtest.h>

#include <QPixmap>

#include "DbTime.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "TestDatabase.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"

namespace {

// Sheets of waste 150110 with UN 3077: 1 unassigned, 2 assigned to subject 7, 3 to
// subject 8, 4 a template; sheet 5 of UN 1993, which the ADR table lacks (-1).
const char* kRows = R"SQL(
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', 'Obaly starý název', 'Obaly', 'N');
INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, IDC_NEBEZP, LQ, TRIDA, KLASIFIKACE, TUNEL_KOD, OBAL_SKUP)
  VALUES (30, '3077', 'LÁTKA OHROŽUJÍCÍ ŽIVOTNÍ PROSTŘEDÍ', '90', '5 kg', '9', 'M7', '(-)', 'III');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO) VALUES (7, 7, '0', 'Původce', 700);
INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI, JMENO) VALUES (70, 7, 'Dvořák', 'Petr');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS, ID_SUBP, ID_KONP, VYMAZ, TEXT9,
  IMPORT) VALUES (1, '150110', 'N', '3077', 0, 30, 'Obecný', 7, 70, 0, 'Devátá kapitola', '2026-01-02 10:30:00');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS, ID_SUBV)
  VALUES (2, '150110', 'N', '3077', 0, 30, 'Pro subjekt 7', 7);
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS, ID_SUBV)
  VALUES (3, '150110', 'N', '3077', 0, 30, 'Pro subjekt 8', 8);
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS)
  VALUES (4, '150110', 'N', '3077', 1, 30, 'Šablona');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, ID_ADR32A, POPIS)
  VALUES (5, '150110', 'N', '1993', 0, -1, 'Bez ADR');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (1, 'NOVAK');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (4, 'NOVAK');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (99, 'NOVAK');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (2, 'JINY');
)SQL";

// Each test builds its own fixture object and with it a new database from the product script and
// kRows, so nothing has to be reset between tests.
class IdList : public ::testing::Test {
  protected:
    IdList() : t(fixtures::productDbScript() + QString::fromUtf8(kRows)) {}
    void SetUp() override {
        // TGeh holds program-wide state, so whatever an earlier test left there is dropped before
        // this fixture registers itself.
        TGeh::p_Clear();
        // The sheet classes get their database and the user's name through these two callbacks.
        // The first one refers to this fixture, so TGeh must be cleared before the fixture is
        // destroyed.
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
    }
    void TearDown() override {
        // Some tests leave the default transaction running; it is ended here, while the database
        // still exists.
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    db::testing::TestDatabase t;
};

}  // namespace

TEST_F(IdList, ASheetLoadsWithItsAdrPart) {
    TIdentifikacniList l;
    ASSERT_TRUE(l.ByIdL(1));
    EXPECT_EQ(l.ID_IDL, 1);
    EXPECT_EQ(l.KOD_ODP, QStringLiteral("150110"));
    EXPECT_EQ(l.POPIS, QStringLiteral("Obecný"));
    EXPECT_EQ(l.ID_SUBP, 7);
    EXPECT_EQ(l.ID_KONP, 70);
    EXPECT_EQ(l.ID_SUBV, 0);
    EXPECT_EQ(l.TEXT9, QStringLiteral("Devátá kapitola"));
    EXPECT_FALSE(l.SABLONA);
    // The stored text carries no time zone, so the expected value names the one that the database
    // layer applies.
    EXPECT_EQ(l.IMPORT, QDateTime(QDate(2026, 1, 2), QTime(10, 30), db::storedTimeZone()));
    EXPECT_EQ(l.ADR32.UNCISLO, QStringLiteral("3077"));
    EXPECT_EQ(l.ADR32.IDC_NEBEZP, QStringLiteral("90"));
    EXPECT_EQ(l.ADR32.OBAL_SKUP, QStringLiteral("III"));
    EXPECT_EQ(l.ADR32.TUNEL_KOD, QStringLiteral("(-)"));

    // A UN number that the ADR table lacks: the key stays -1, the ADR part empty.
    ASSERT_TRUE(l.ByIdL(5));
    // -1 is kept as stored, so a number that was not found can still be told from a sheet without
    // one.
    EXPECT_EQ(l.ID_ADR32A, -1);
    EXPECT_EQ(l.ADR32.NAZEV, QString());
    EXPECT_EQ(l.ADR32.UNCISLO, QString());
    // The same record is loaded again and again on purpose: values of the previous sheet must not
    // remain in it.
    EXPECT_TRUE(l.ByIdL(4));
    EXPECT_TRUE(l.SABLONA);
    // A key that doesn't exist clears the record. GetFromQuery() differs here: without a row it
    // leaves the record as it was.
    EXPECT_FALSE(l.ByIdL(77));
    EXPECT_EQ(l.ID_IDL, 0);
    EXPECT_EQ(l.POPIS, QString());
}

TEST_F(IdList, AQueryWithoutSomeColumnsGivesEmptyFields) {
    db::Transaction* tr = t.db().defaultTransaction();
    tr->start();
    db::Query q(tr);
    q.setSql(QStringLiteral("select ID_IDL, KOD_ODP, POPIS from IDLIST where ID_IDL = 1"));
    q.execQuery();
    TIdentifikacniList l;
    // Both fields get values first, so the checks below show that a column absent from the query
    // resets its field instead of leaving the old value.
    l.UNCISLO = QStringLiteral("x");
    l.SABLONA = true;
    ASSERT_TRUE(l.GetFromQuery(&q));
    EXPECT_EQ(l.ID_IDL, 1);
    EXPECT_EQ(l.POPIS, QStringLiteral("Obecný"));
    EXPECT_EQ(l.UNCISLO, QString());
    EXPECT_FALSE(l.SABLONA);
    EXPECT_EQ(l.ID_SUBP, 0);
    EXPECT_FALSE(l.IMPORT.isValid());
    // No query or no row: false, the record as it was.
    q.close();
    q.setSql(QStringLiteral("select * from IDLIST where ID_IDL = 0"));
    q.execQuery();
    EXPECT_FALSE(l.GetFromQuery(&q));
    EXPECT_FALSE(l.GetFromQuery(nullptr));
    EXPECT_EQ(l.POPIS, QStringLiteral("Obecný"));

    TAdr32 a;
    a.NAZEV = QStringLiteral("x");
    // Unlike the sheet record, the ADR record is emptied when the query has no row. This is how a
    // sheet with ID_ADR32A -1 can end up with an empty ADR part.
    EXPECT_FALSE(a.GetFromQuery(&q));
    EXPECT_EQ(a.NAZEV, QString());
    EXPECT_TRUE(a.ById(30));
    EXPECT_EQ(a.LQ, QStringLiteral("5 kg"));
    EXPECT_FALSE(a.ById(31));
}

// A sheet counts for a subject when it is assigned to it or to nobody, and is no template. The
// call succeeds only for exactly one such sheet. For subject 7 and UN 3077 sheets 1 and 2 both
// fit, so the count is 2 and no sheet is chosen.
TEST_F(IdList, TheSheetOfAWasteAsASubjectSeesIt) {
    struct Pripad {
        const char* un;
        qint64 sub;
        int pocet;
        bool vysledek;
        qint64 id;
    } pripady[] = {
        {"3077", 7, 2, false, 0},  // its own and the unassigned one
        {"3077", 9, 1, true, 1},   // the unassigned one only; 8's and the template never
        {"3077", 8, 2, false, 0},
        {"1993", 7, 1, true, 5},
        {"1234", 7, 0, false, 0},
    };
    for (const Pripad& p : pripady) {
        TIdentifikacniList l;
        // A key that no sheet has, so the expected 0 proves that the record is cleared when
        // nothing or more than one sheet is found.
        l.ID_IDL = 42;
        int pocet = -1;
        EXPECT_EQ(TIdList::GetILNO(QStringLiteral("150110"), QString::fromLatin1(p.un), p.sub, l, pocet), p.vysledek)
            << p.un << " " << p.sub;
        EXPECT_EQ(pocet, p.pocet) << p.un << " " << p.sub;
        EXPECT_EQ(l.ID_IDL, p.id) << p.un << " " << p.sub;
    }
    TIdentifikacniList l;
    int pocet = 0;
    // The sheet found is loaded in full, with its ADR part, and not just its key.
    ASSERT_TRUE(TIdList::GetILNO(QStringLiteral("150110"), QStringLiteral("3077"), 9, l, pocet));
    EXPECT_EQ(l.ADR32.TRIDA, QStringLiteral("9"));
    EXPECT_EQ(l.KTG, QStringLiteral("N"));
}

TEST_F(IdList, MarksOfTheUserCountDeletedSheetsAmongTheSheets) {
    int vytvorene = -1, sablony = -1;
    // NOVAK marked 1, 4 and 99. Sheet 4 is a template; 99 has no row that could say so and falls
    // among the sheets, which gives 2 and 1. The mark of JINY on sheet 2 is not counted.
    TIdList::PocetOznacenych(vytvorene, sablony);
    EXPECT_EQ(vytvorene, 2);  // sheet 1 and the deleted 99
    EXPECT_EQ(sablony, 1);
}

TEST_F(IdList, TheBaseQueryJoinsTheNamesAndTheUsersMark) {
    // The two dates lie on either side of the change of names: up to the end of 2024 the query
    // takes NAZEV from the catalogue, from 1 January 2025 NAZEV2025.
    for (const QDate& d : {QDate(2024, 12, 31), QDate(2025, 1, 1)}) {
        db::Transaction* tr = t.db().defaultTransaction();
        // The transaction started in the first pass is still active in the second one.
        if (!tr->active()) tr->start();
        db::Query q(tr);
        q.setSql(TIdList::GetZakladniSql(d) + QStringLiteral("\r\nwhere IDL.ID_IDL in (1, 2)\r\norder by IDL.ID_IDL"));
        q.setParam(QStringLiteral("pUziv"), QStringLiteral("NOVAK"));
        q.execQuery();
        auto hodnota = [&q](const char* pName) {
            for (int i = 0; i < q.fieldCount(); ++i)
                if (q.fieldInfo(i).name == QLatin1String(pName)) return q.isNull(i) ? QStringLiteral("<null>") : q.asString(i);
            return QStringLiteral("<none>");
        };
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(hodnota("NAZEV"), d.year() >= 2025 ? QStringLiteral("Obaly") : QStringLiteral("Obaly starý název"));
        EXPECT_EQ(hodnota("SP_NAZEV"), QStringLiteral("Původce"));
        EXPECT_EQ(hodnota("KP_PRIJMENI"), QStringLiteral("Dvořák"));
        EXPECT_EQ(hodnota("VYBER_LISTU"), QStringLiteral("1"));
        EXPECT_EQ(hodnota("IDC_NEBEZP"), QStringLiteral("90"));
        q.next();
        ASSERT_FALSE(q.eof());
        // The join on the mark must keep sheets that the user hasn't marked, with null in this
        // column, or they would vanish from the list.
        EXPECT_EQ(hodnota("VYBER_LISTU"), QStringLiteral("<null>"));  // JINY's mark, not NOVAK's
        // This name comes through ID_SUBV, whereas SP_NAZEV of sheet 1 came through ID_SUBP. Both
        // lead to subject 7.
        EXPECT_EQ(hodnota("SV_NAZEV"), QStringLiteral("Původce"));
        q.close();
    }
}

TEST_F(IdList, AMissingVehicleDrawingGivesAnEmptyPicture) {
    // The picture starts out non-null, so the check shows that a failed load empties it rather
    // than leaving the previous drawing.
    QPixmap p(4, 4);
    EXPECT_FALSE(TIdList::NacitObrazekVozidla(QStringLiteral("NENI"), p));
    EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(TIdList::NacitObrazekVozidla(QStringLiteral("A4"), p));
    EXPECT_FALSE(p.isNull());
}

TEST_F(IdList, TheSubjectLookUpAnswersTheChosenSubject) {
    qint64 videno = 0;
    // The first argument works both ways: it brings in the current subject, here 3, and takes back
    // the chosen one, 7.
    TGeh::OnLovSubjekt = [&videno](qint64& pIdSub, const QString&, bool, bool, bool, const QVariantMap&) {
        videno = pIdSub;
        pIdSub = 7;
    };
    qint64 id = 3;
    EXPECT_TRUE(TIdList::GetLovSub(id));
    EXPECT_EQ(videno, 3);
    EXPECT_EQ(id, 7);
    // The handler is global and refers to the local videno, so it must not stay set after the
    // test.
    TGeh::OnLovSubjekt = nullptr;
}
