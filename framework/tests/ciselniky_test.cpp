/*
 * Runs the look-ups over the code tables, the clean-up of unused permitted wastes, the search for
 * years with records, the birth number conversion and the address dialog against a small database.
 * The fixture builds that database anew for each of its tests from the product script plus a few
 * rows, and replaces message boxes with a hook that logs them and gives a prepared answer. Many
 * look-ups return their results through reference parameters, so the tests fill these with marker
 * values first to see what a call writes and what it leaves alone. Closing the database within a
 * test checks how the functions behave without a connection.
 */
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fixtures/ProductDb.h"

using namespace DAdbtlm;

namespace {

// Some rows are edge cases. Waste code 20030101 has no name in the older edition, just one for
// 2025. Municipality part 500143 has no district and belongs to a municipality with another code,
// 554782, while for Brno both codes are 582786.
const char* kRows =
    "INSERT INTO OBLAST VALUES ('CZ06', 'Jihovýchod');"
    "INSERT INTO KRAJ VALUES ('CZ064', 'Jihomoravský kraj', 'CZ06');"
    "INSERT INTO OKRES VALUES ('CZ0642', 'Brno-město', 'CZ064');"
    "INSERT INTO OBEC VALUES ('582786', 'Brno', 0);"
    "INSERT INTO OBEC VALUES ('554782', 'Praha 5', 0);"
    "INSERT INTO ZUJ VALUES ('582786', 'Brno', 'CZ0642', '582786', '6202', 0);"
    "INSERT INTO ZUJ VALUES ('500143', 'Praha-Smíchov', NULL, '554782', '1000', 0);"
    "INSERT INTO OBECRP VALUES ('6202', 'Brno');"
    "INSERT INTO STAT VALUES ('CZ', 'Česká republika', 1);"
    "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('200301', 'Směsný komunální odpad', 'Směsný komunální odpad 2025', 'O');"
    "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('20030101', NULL, 'Směsný - nový', 'O');"
    "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('200302', 'Odpad z tržišť', 'Odpad z tržišť', 'O');"
    "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('AN3', 'Převzetí', 1, 0);";

// Googletest constructs the fixture separately for each test, so deleted rows, dropped tables and
// a closed database do not carry over to the next one.
class Ciselniky : public ::testing::Test {
  protected:
    Ciselniky() : t(fixtures::productDbScript() + QString::fromUtf8(kRows)) {}
    void SetUp() override {
        // The hook reads `answer` at the moment of the call, so a test can change it between two
        // calls. It is global and points into this fixture, which is why TearDown has to clear it.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int) {
            boxes << caption + QLatin1Char('|') + text;
            return answer;
        };
    }
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }
    db::testing::TestDatabase t;
    // The log of boxes in order, as "caption|text".
    QStringList boxes;
    int answer = RIdiro::IDYES;
};

}  // namespace

TEST_F(Ciselniky, NutsNamesFromTheLowestFilledLevel) {
    // These strings are input and output at once. The search starts at the lowest level that is
    // not blank, here the district in n4, and climbs: CZ0642 gives CZ064, which gives CZ06. n5 is
    // one space and a5 holds an old name, to show that a blank level is emptied together with its
    // name.
    QString n2, a2, n3, a3, n4 = QStringLiteral("CZ0642"), a4, n5 = QStringLiteral(" "),
                            a5 = QStringLiteral("old");
    ASSERT_TRUE(DA_GetNutsNazvy(&t.db(), n2, a2, n3, a3, n4, a4, n5, a5));
    EXPECT_EQ(a4, QStringLiteral("Brno-město"));
    EXPECT_EQ(n3, QStringLiteral("CZ064"));
    EXPECT_EQ(a3, QStringLiteral("Jihomoravský kraj"));
    EXPECT_EQ(n2, QStringLiteral("CZ06"));
    EXPECT_EQ(a2, QStringLiteral("Jihovýchod"));
    EXPECT_TRUE(n5.isEmpty());
    EXPECT_TRUE(a5.isEmpty());

    // An unknown code at the lowest level makes the call fail. Neither the marker in the region
    // name nor the code itself is overwritten, and there is no fallback to the district still
    // filled in n4.
    QString u5 = QStringLiteral("999999"), u = QStringLiteral("keep");
    EXPECT_FALSE(DA_GetNutsNazvy(&t.db(), n2, u, n3, a3, n4, a4, u5, a5));
    EXPECT_EQ(u, QStringLiteral("keep"));
    EXPECT_EQ(u5, QStringLiteral("999999"));
}

TEST_F(Ciselniky, WasteNameByEditionAndCodeCounts) {
    QString name, ktg;
    // The date selects the edition of the catalogue. In June 2024 the older name applies; it is
    // NULL for this code, so the row is found and the call succeeds with an empty name.
    ASSERT_TRUE(DA_GetNazevOdpadu(&t.db(), QStringLiteral("20030101"), name, QDate(2024, 6, 1), ktg));
    EXPECT_TRUE(name.isEmpty());
    ASSERT_TRUE(DA_GetNazevOdpadu(&t.db(), QStringLiteral("20030101"), name, QDate(2025, 1, 1), ktg));
    EXPECT_EQ(name, QStringLiteral("Směsný - nový"));
    EXPECT_EQ(ktg, QStringLiteral("O"));
    // Counts the codes beginning with 2003 that are named in the edition valid on that day. On the
    // last day of 2024 these are 200301 and 200302; a day later 20030101 joins them.
    EXPECT_EQ(DA_PocetKoduKatalogu(&t.db(), QStringLiteral("2003"), QDate(2024, 12, 31)), 2);
    EXPECT_EQ(DA_PocetKoduKatalogu(&t.db(), QStringLiteral("2003"), QDate(2025, 1, 1)), 3);

    QString popis;
    // Both flags start with the opposite of the stored values, so the checks pass only if the call
    // really sets them.
    bool partner = true, plus = false;
    ASSERT_TRUE(DA_GetNaklodp(&t.db(), QStringLiteral("AN3"), popis, partner, plus));
    EXPECT_EQ(popis, QStringLiteral("Převzetí"));
    EXPECT_TRUE(plus);
    EXPECT_FALSE(partner);
    QString orp;
    EXPECT_TRUE(DA_GetNazevOrp(&t.db(), QStringLiteral("6202"), orp));
    EXPECT_EQ(orp, QStringLiteral("Brno"));
    // With a closed database the functions report nothing found, a count of 0 or false, and do not
    // throw.
    t.db().close();
    EXPECT_EQ(DA_PocetKoduKatalogu(&t.db(), QStringLiteral("2003"), QDate(2025, 1, 1)), 0);
    EXPECT_FALSE(DA_GetNazevOrp(&t.db(), QStringLiteral("6202"), orp));
}

TEST_F(Ciselniky, CleanUpDeletesOnlyUnusedRowsNullSafe) {
    // Subjects 1 and 2 share a company number, subject 3 has its own. The first permitted waste is
    // in use, but its category and treatment are NULL in both tables. A plain SQL equality is not
    // true for two NULLs, so a comparison without NULL handling would take the row for unused and
    // delete it.
    t.exec(QStringLiteral(
        "INSERT INTO SUBJEKT (ID_SUB, ICO) VALUES (1, 25596641);"
        "INSERT INTO SUBJEKT (ID_SUB, ICO) VALUES (2, 25596641);"
        "INSERT INTO SUBJEKT (ID_SUB, ICO) VALUES (3, 12345679);"
        // used, with NULL category and treatment: must stay
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (1, '200301', NULL, NULL);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, ID_UPRES, DATUM) VALUES (1, 1, '200301', NULL, NULL, '2024-01-01');"
        // unused
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (1, '200302', 'O', NULL);"
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (2, '200302', 'O', 5);"
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (3, '200302', 'O', 5);"));
    // Answering No to the question must leave the table untouched, with 0 as the result.
    answer = RIdiro::IDNO;
    EXPECT_EQ(DA_SmazNepouzitePovoleneOdpady(&t.db(), false, 1, 0, 25596641), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from POVOLODP")), QStringLiteral("4"));

    answer = RIdiro::IDYES;
    boxes.clear();
    // The number after the silent flag sets the scope: 0 takes one subject by its ID, 1 the
    // subjects with the given company number, 2 the whole table. Here scope 1 removes the 200302
    // rows of subjects 1 and 2; the used row and the row of subject 3 remain.
    EXPECT_EQ(DA_SmazNepouzitePovoleneOdpady(&t.db(), false, 1, 0, 25596641), 2);
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from POVOLODP")), QStringLiteral("2"));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], QStringLiteral("Informace|Nepoužívané povolené odpady byly úspěšně vymazány.\r\n\r\n"
                                       "Celkem smazaných záznamů: 2"));
    boxes.clear();
    // Scope 0 for subject 1, whose remaining row is in use. The question still comes first, so
    // there are two boxes even when nothing is deleted.
    EXPECT_EQ(DA_SmazNepouzitePovoleneOdpady(&t.db(), false, 0, 1, 0), 0);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], QStringLiteral("Informace|Nebyly nalezeny žádné nepoužívané povolené odpady."));
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from POVOLODP where ID_SUB = 1")), QStringLiteral("1"));

    boxes.clear();
    // The silent run asks nothing and reports nothing. Scope 2 reaches the last unused row, that
    // of subject 3.
    EXPECT_EQ(DA_SmazNepouzitePovoleneOdpady(&t.db(), true, 2, 0, 0), 1);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Ciselniky, CleanUpErrorIsShownAlsoWhenSilent) {
    // The search for unused rows needs this table, so dropping it makes the statement fail. Silent
    // mode suppresses the question and the result but not the error, which leaves exactly one box.
    t.exec(QStringLiteral("DROP TABLE ODPEVI"));
    EXPECT_EQ(DA_SmazNepouzitePovoleneOdpady(&t.db(), true, 2, 0, 0), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Upozornění|Chyba při mazání povolených odpadů!\r\n\r\n")));
}

TEST_F(Ciselniky, TerritorialHelpers) {
    QString stat = QStringLiteral("x");
    EXPECT_TRUE(DA_GetNazevStatu(&t.db(), QStringLiteral("CZ"), stat));
    EXPECT_EQ(stat, QStringLiteral("Česká republika"));
    QString keep = QStringLiteral("keep");
    EXPECT_FALSE(DA_GetNazevStatu(&t.db(), QStringLiteral("XX"), keep));
    EXPECT_EQ(keep, QStringLiteral("keep"));

    QString zuj, obec;
    // The name does not have to be complete: "Praha" finds "Praha 5". On success the full names of
    // the part and of the municipality are returned.
    EXPECT_TRUE(DA_NajdiZujPodleObce(&t.db(), QStringLiteral("500143"), QStringLiteral("Praha"), zuj, obec, false));
    EXPECT_EQ(obec, QStringLiteral("Praha 5"));
    EXPECT_EQ(zuj, QStringLiteral("Praha-Smíchov"));
    // The last argument turns on ignoring letter case, so the same lower-case text fails here and
    // succeeds in the next call.
    EXPECT_FALSE(DA_NajdiZujPodleObce(&t.db(), QStringLiteral("500143"), QStringLiteral("praha"), zuj, obec, false));
    EXPECT_TRUE(DA_NajdiZujPodleObce(&t.db(), QStringLiteral("500143"), QStringLiteral("praha"), zuj, obec, true));
    EXPECT_FALSE(DA_NajdiZujPodleObce(&t.db(), QStringLiteral("500143"), QStringLiteral("Prahy"), zuj, obec, false));

    EXPECT_EQ(DA_GetKodOrpZuj(QStringLiteral("582786"), &t.db()), QStringLiteral("6202"));
    EXPECT_EQ(DA_GetKodOrpZuj(QString(), &t.db()), QString());
    EXPECT_TRUE(DA_KodOrpExistuje(&t.db(), QStringLiteral("6202")));
    EXPECT_FALSE(DA_KodOrpExistuje(&t.db(), QStringLiteral("6203")));
    t.db().close();  // no query for a code of the wrong form
    // A valid code has four digits. The samples are too short, too long and one with a letter.
    for (const char* bad : {"620", "62021", "62a2"}) EXPECT_FALSE(DA_KodOrpExistuje(&t.db(), QString::fromLatin1(bad)));
}

TEST_F(Ciselniky, YearsWithRecords) {
    // Year 0 asks for a limit derived from the date: October 2024 gives the previous year, March
    // 2024 still the year before that. A year given explicitly is returned unchanged.
    EXPECT_EQ(DA_RokyZaznamuLimit(0, QDate(2024, 10, 1)), 2023);
    EXPECT_EQ(DA_RokyZaznamuLimit(0, QDate(2024, 3, 1)), 2022);
    EXPECT_EQ(DA_RokyZaznamuLimit(2019, QDate(2024, 3, 1)), 2019);
    // Without records the result is a null pointer and not an empty list, so callers must test it
    // before use.
    EXPECT_EQ(DA_GetRokyZaznamu(&t.db(), 2030), nullptr);
    // 2019 occurs in two tables and must be listed once, the NULL date is skipped, and 2028 lies
    // beyond the limit of 2025. What remains is 2019 and 2021, in ascending order.
    t.exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, DATUM) VALUES (1, '2019-05-01');"
                          "INSERT INTO ODPEVI (ID_ODPEVI, DATUM) VALUES (2, NULL);"
                          "INSERT INTO ZMENA (ID_ZMENA, DATUMCAS) VALUES (1, '2021-01-01 10:00');"
                          "INSERT INTO VRAK (ID_VRAK, DATUM) VALUES (1, '2019-02-02');"
                          "INSERT INTO ODBER (ID_ODBER, DATUM) VALUES (1, '2028-02-02');"));
    const auto years = DA_GetRokyZaznamu(&t.db(), 2025);
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(*years, (QList<int>{2019, 2021}));
    EXPECT_TRUE(DA_RokMaZaznamy(&t.db(), 2021));
    EXPECT_FALSE(DA_RokMaZaznamy(&t.db(), 2020));
}

TEST(BirthNumber, DateFromBirthNumber) {
    // The digits are year, month and day, with 50 added to the month for women: in 855512 the
    // month 55 means May.
    EXPECT_EQ(DA_DatumNarozeniZRc(QStringLiteral("8555121234")), QStringLiteral("12.5.1985"));
    EXPECT_EQ(DA_DatumNarozeniZRc(QStringLiteral("850312")), QStringLiteral("12.3.1985"));
    // The rejected samples have month 13, month 50 (which is 0 after subtracting), 31 February, a
    // letter and an empty text. The result is then an empty string.
    EXPECT_EQ(DA_DatumNarozeniZRc(QStringLiteral("851312")), QString());
    EXPECT_EQ(DA_DatumNarozeniZRc(QStringLiteral("855012")), QString());
    EXPECT_EQ(DA_DatumNarozeniZRc(QStringLiteral("850231")), QString());
    EXPECT_EQ(DA_DatumNarozeniZRc(QStringLiteral("85x231")), QString());
    EXPECT_EQ(DA_DatumNarozeniZRc(QString()), QString());
    const int yy = QDate::currentDate().year() % 100;
    // A two-digit year later than the current one belongs to the previous century. In 2026 this
    // builds 270101, and the expected date is 1.1.1927.
    const QString later = QStringLiteral("%1").arg((yy + 1) % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("0101");
    // In a year ending in 99 the next two digits wrap to 00, which is no longer a future year, so
    // the check is skipped.
    if (yy < 99) {
        EXPECT_EQ(DA_DatumNarozeniZRc(later),
                  QStringLiteral("1.1.%1").arg(QDate::currentDate().year() / 100 * 100 - 100 + yy + 1));
    }
}

TEST_F(Ciselniky, EditAdresaThroughTheInstalledDialog) {
    QString n1 = QStringLiteral("A"), n2, ul, ob, psc;
    // With no dialog installed the call shows a box and returns false.
    DA_EditAdresaHandler = nullptr;
    EXPECT_FALSE(DA_EditAdresa(&t.db(), n1, n2, ul, ob, psc));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Editace adresy")));
    bool ok = false;
    DA_EditAdresaHandler = [&ok](db::Database*, TDAAdresa& a) {
        a.Obec = QStringLiteral("Brno");
        return ok;
    };
    // True means here that the dialog could be run, not that the user confirmed it. The town
    // entered by the handler is dropped on cancel.
    EXPECT_TRUE(DA_EditAdresa(&t.db(), n1, n2, ul, ob, psc));  // cancelled
    EXPECT_TRUE(ob.isEmpty());
    ok = true;
    EXPECT_TRUE(DA_EditAdresa(&t.db(), n1, n2, ul, ob, psc));
    EXPECT_EQ(ob, QStringLiteral("Brno"));
    EXPECT_EQ(n1, QStringLiteral("A"));
    t.db().close();
    // A closed database makes the call fail even though a dialog is installed.
    EXPECT_FALSE(DA_EditAdresa(&t.db(), n1, n2, ul, ob, psc));
    DA_EditAdresaHandler = nullptr;
}
