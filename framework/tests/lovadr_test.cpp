/*
 * Follows DA_GetLovAdrUdaje from a chosen template to complete ADR data, and DA_GetLovAdr32A,
 * which picks one row of ADR32A. A template that agrees with its row is taken as it is; otherwise
 * rows with the same packing group, class and classification are sought. One such row supplies its
 * labels, while several or none open the UN list, and the choice is stored in the template only
 * after a Yes. The fixture plays both forms and records what the UN list was asked and what it
 * listed.
 */
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fixtures/ProductDb.h"
#include "uDAADR.h"

using namespace DAdbtlm;

namespace {

// The ADR rows: UN 1203 twice with packing group II (valid and expired), UN 1993 with II.
class LovAdr : public ::testing::Test {
  protected:
    // The tests rely on how these rows combine. Rows 1 and 2 share II/3/F1 and so are ambiguous,
    // row 4 alone has III/9/M7, and row 3 carries a date in 2010 that keeps it out of the valid
    // ones. Changing a value moves tests to another branch.
    LovAdr() : t(fixtures::productDbScript()) {
        t.exec(QStringLiteral(
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, LQ) "
            "VALUES (1, '1203', 'BENZIN', 'F1', 'II', '3', '3', '1 L');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, LQ) "
            "VALUES (2, '1993', 'LÁTKA HOŘLAVÁ', 'F1', 'II', '3+6.1', '3', '1 L');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, DATUM) "
            "VALUES (3, '1203', 'BENZIN staré', 'F1', 'III', '3', '3', '2010-01-01');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA) "
            "VALUES (4, '3077', 'LÁTKA', 'M7', 'III', '9', '9');"));
    }
    void SetUp() override {
        DA_LovForms().clear();
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int) {
            boxes << caption + QLatin1Char('|') + text;
            // The member is read when the box appears, so a test can still switch to Yes after
            // SetUp has run.
            return answer;
        };
        // The template list gives back the template 10 of the waste 130205.
        DA_LovForms()[QStringLiteral("TfrmSpeOficJmL")] = [](const TDALovRequest&, TDALovResult& res) {
            // The choice is fixed, so sablona() must have stored template 10 before run() is
            // called.
            res.Row = {{QStringLiteral("ID_SPE"), 10},
                       {QStringLiteral("KOD_ODP"), QStringLiteral("130205")},
                       {QStringLiteral("ID_ADR32A"), 1}};
            return true;
        };
        // The UN list runs its statement and picks the last row it lists.
        DA_LovForms()[QStringLiteral("TfrmUnCisL")] = [this](const TDALovRequest& r, TDALovResult& res) {
            unRequests << r;
            // Running the request's own statement with its parameters tests the SQL as well: a
            // wrong filter or order shows up in the listed ids.
            DIdedi::TDASqlQry q(r.Db, r.Sql, nullptr, r.SqlParams);
            QVariantMap row;
            for (; !q.fvQry->eof(); q.fvQry->next()) {
                // Overwritten on every turn, so the last row remains and the order of the
                // statement decides which one is picked.
                row = {{QStringLiteral("ID_TAB32A"), q.fvQry->asInt64(QStringLiteral("ID_TAB32A"))}};
                listed << q.fvQry->asInt64(QStringLiteral("ID_TAB32A"));
            }
            q.Free();
            // An empty list counts as closing the form without a choice.
            if (row.isEmpty()) return false;
            res.Row = row;
            return true;
        };
    }
    void TearDown() override {
        DA_LovForms().clear();
        RIdiro::DA_MessageBoxHook = nullptr;
    }
    // Stores template 10, tied to ADR row 1, with the labels and classification a test wants. A
    // null bezp2 becomes SQL NULL, other values are put between quotes and so must not contain an
    // apostrophe. All five are filled in by one arg() call, so a percent sign in a value is not
    // taken for a placeholder.
    void sablona(const char* obal, const char* trida, const char* klas, const char* bezp, const char* bezp2) {
        t.exec(QStringLiteral("INSERT INTO SPE_POPIS (ID_SPE, KOD_ODP, POPIS, CIS_BEZP, CIS_BEZP2, ID_ADR32A, "
                              "OBAL_SKUP, TRIDA, KLASIFIKACE) VALUES (10, '130205', 'Můj popis', '%1', %2, 1, '%3', "
                              "'%4', '%5')")
                   .arg(QString::fromUtf8(bezp), bezp2 ? QStringLiteral("'%1'").arg(QString::fromUtf8(bezp2))
                                                         : QStringLiteral("NULL"),
                        QString::fromUtf8(obal), QString::fromUtf8(trida), QString::fromUtf8(klas)));
    }
    bool run(TSpePopis& s) {
        // Both ids start at -1, so only the waste code leads to the template. What comes back in
        // them is dropped; tests look at s.
        qint64 idSpe = -1, idAdr = -1;
        QString kod = QStringLiteral("130205");
        return DA_GetLovAdrUdaje(&t.db(), idSpe, idAdr, s, kod);
    }
    db::testing::TestDatabase t;
    QStringList boxes;
    int answer = RIdiro::IDNO;
    QList<TDALovRequest> unRequests;
    QList<qint64> listed;
};

}  // namespace

TEST_F(LovAdr, TemplateThatAgreesWithItsRowIsTaken) {
    // II, 3, F1 and label 3 are exactly the values of row 1, so neither the UN list nor a question
    // is needed.
    sablona("II", "3", "F1", "3", nullptr);
    TSpePopis s;
    ASSERT_TRUE(run(s));
    EXPECT_EQ(s.ID_SPE, 10);
    EXPECT_EQ(s.POPIS, QStringLiteral("Můj popis"));
    EXPECT_TRUE(unRequests.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(LovAdr, OneMatchingRowGivesItsLabels) {
    // labels differ from row 1; only row 4 has III/9/M7
    sablona("III", "9", "M7", "3", nullptr);
    TSpePopis s;
    ASSERT_TRUE(run(s));
    // Label 3 of the template gives way to the 9 of row 4. That mark has no plus sign, so the
    // second label ends up empty.
    EXPECT_EQ(s.CIS_BEZP, QStringLiteral("9"));
    EXPECT_TRUE(s.CIS_BEZP2.isEmpty());
    EXPECT_EQ(s.ID_ADR32A, 1);  // the rest of the template stays
    EXPECT_TRUE(unRequests.isEmpty());
}

TEST_F(LovAdr, SeveralRowsAreChosenFromAndStoredOnYes) {
    sablona("II", "3", "F1", "8", nullptr);  // rows 1 and 2 share II/3/F1
    // Must be set before run(), since the question about storing is asked inside it.
    answer = RIdiro::IDYES;
    TSpePopis s;
    ASSERT_TRUE(run(s));
    ASSERT_EQ(unRequests.size(), 1);
    EXPECT_EQ(unRequests[0].Caption, QStringLiteral("UN kód není jednoznačně definován - vyberte správný"));
    EXPECT_EQ(listed, (QList<qint64>{1, 2}));  // valid rows of the template's values, by UN number
    // The mark of row 2 is 3+6.1 and is split at the plus sign: 3 becomes the first label and 6.1
    // the second.
    EXPECT_EQ(s.CIS_BEZP, QStringLiteral("3"));
    EXPECT_EQ(s.CIS_BEZP2, QStringLiteral("6.1"));
    EXPECT_EQ(s.ID_ADR32A, 2);
    EXPECT_EQ(s.NAZEV, QStringLiteral("LÁTKA HOŘLAVÁ"));
    EXPECT_EQ(s.LQ, QStringLiteral("1 L"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Dotaz|Přejete si vybrané hodnoty uložit do zvolené šablony?"));
    EXPECT_EQ(t.scalar(QStringLiteral("select CIS_BEZP || '+' || CIS_BEZP2 || '/' || ID_ADR32A from SPE_POPIS")),
              "3+6.1/2");
}

TEST_F(LovAdr, NoMatchingRowChoosesByTheUnNumberAndNoKeepsTheTemplateRow) {
    // I/2/X fits no row, so the search falls back on the UN number of the row the template points
    // to: row 1, number 1203.
    sablona("I", "2", "X", "8", nullptr);
    TSpePopis s;
    ASSERT_TRUE(run(s));
    ASSERT_EQ(unRequests.size(), 1);
    EXPECT_EQ(listed, (QList<qint64>{1}));  // UN 1203 of row 1, the expired row not listed
    // The caller gets the packing group of the chosen row even though the stored template keeps
    // its I.
    EXPECT_EQ(s.OBAL_SKUP, QStringLiteral("II"));
    EXPECT_EQ(t.scalar(QStringLiteral("select OBAL_SKUP from SPE_POPIS")), "I");  // answered No
}

TEST_F(LovAdr, ListErrorShowsItsBoxAndGivesFalse) {
    DA_LovForms()[QStringLiteral("TfrmUnCisL")] = [](const TDALovRequest&, TDALovResult&) -> bool {
        throw std::runtime_error("seznam selhal");
    };
    TAdr32A a;
    a.UNCISLO = QStringLiteral("1203");
    // The exception ends in this function: its text is appended to the box after a line break and
    // the caller sees only false.
    EXPECT_FALSE(DA_GetLovAdr32A(&t.db(), a, QString(), QString()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Chyba!|Chyba při otevírání přehledu!\r\nseznam selhal"))) << boxes[0].toStdString();
}

TEST_F(LovAdr, ChosenRowIsLoadedWhole) {
    TAdr32A a;
    a.UNCISLO = QStringLiteral("1203");
    // The condition replaces the search by number: class 9 leaves row 4 alone although a holds UN
    // 1203. That number only serves as the position to locate in the list.
    ASSERT_TRUE(DA_GetLovAdr32A(&t.db(), a, QStringLiteral("TRIDA = :T"), QStringLiteral("Vyberte"),
                                {{QStringLiteral("T"), QStringLiteral("9")}}));
    EXPECT_EQ(a.ID_TAB32A, 4);
    // The form returned nothing but ID_TAB32A, so the name must have been read from the table
    // afterwards.
    EXPECT_EQ(a.NAZEV, QStringLiteral("LÁTKA"));
    ASSERT_EQ(unRequests.size(), 1);
    EXPECT_EQ(unRequests[0].Caption, QStringLiteral("Vyberte"));
    ASSERT_TRUE(unRequests[0].Locate.has_value());
    EXPECT_EQ(unRequests[0].Locate->Values.value(0).toString(), QStringLiteral("1203"));
}
