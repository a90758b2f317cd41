/*
 * Runs the session, prohibition and subject-parameter functions of DAdbtlm against a test database
 * made from the product script and a few extra rows. Message boxes go to a hook that records them
 * and returns a preset answer, so a test can check both the wording and what follows from Yes or
 * No. Several tests preset their outputs with other values, so that an untouched output differs
 * from a cleared one. Failures are provoked by closing the database, passing null or dropping a
 * table or procedure.
 */
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fixtures/ProductDb.h"

using namespace DAdbtlm;

namespace {

// NOVAK belongs to UCTO and SKLAD, SVOBODA to SKLAD alone, and ZAKAZ names only UCTO. MAZANI is
// therefore prohibited for NOVAK but not for SVOBODA, although SKLAD has PARAM rows too.
const char* kRights =
    "INSERT INTO SKUPUZIV VALUES ('UCTO', 'NOVAK');"
    "INSERT INTO SKUPUZIV VALUES ('SKLAD', 'NOVAK');"
    "INSERT INTO SKUPUZIV VALUES ('SKLAD', 'SVOBODA');"
    "INSERT INTO ZAKAZ VALUES ('UCTO', 'MAZANI');"
    "INSERT INTO PARAM VALUES ('UCTO', 'MAZANI', 'A', 1);"
    "INSERT INTO PARAM VALUES ('UCTO', 'MAZANI', 'B', 0);"
    "INSERT INTO PARAM VALUES ('SKLAD', 'MAZANI', 'C', 0);"
    "INSERT INTO PARAM VALUES ('SKLAD', 'MAZANI', NULL, 1);";

// GoogleTest builds a new fixture object for each test, so the database, the recorded boxes and
// the answer start afresh every time.
class Session : public ::testing::Test {
  protected:
    Session() : t(fixtures::productDbScript() + QString::fromUtf8(kRights)) {}
    void SetUp() override {
        // The hook holds this fixture's address and outlives a single call, so TearDown has to
        // clear it before the object goes away. It reads the answer at each box, which lets a test
        // change it halfway.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int flags) {
            boxes << caption + QLatin1Char('|') + text;
            lastFlags = flags;
            return answer;
        };
    }
    void TearDown() override { RIdiro::DA_MessageBoxHook = nullptr; }
    db::testing::TestDatabase t;
    QStringList boxes;
    int answer = RIdiro::IDYES;
    int lastFlags = 0;
};

}  // namespace

TEST_F(Session, SetAndGetTheSession) {
    // DA_GetSession gives empty values without an active transaction, so one is started first.
    t.transaction().start();
    DA_SetSession(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("OLM"), QStringLiteral("PC01"), QStringLiteral("jnovak"));
    QString login, kod, pc, win;
    bool log = false;
    DA_GetSession(&t.db(), login, kod, pc, win, log);
    EXPECT_EQ(login, QStringLiteral("NOVAK"));
    EXPECT_EQ(kod, QStringLiteral("OLM"));
    EXPECT_EQ(pc, QStringLiteral("PC01"));
    EXPECT_EQ(win, QStringLiteral("jnovak"));
    EXPECT_TRUE(log);
    EXPECT_EQ(DA_GetSessionLogin(&t.db()), QStringLiteral("NOVAK"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Session, WithoutTheLogStateProcedureTheSessionIsStillSet) {
    t.exec(QStringLiteral("DROP PROCEDURE P_GET_LOGSTAV"));
    DA_SetSession(&t.db(), QStringLiteral("SVOBODA"), QStringLiteral("VARG"), QStringLiteral("PC02"), QString());
    QString login, kod, pc, win;
    // Preset to true, so the false expected below must have been written by the call.
    bool log = true;
    DA_GetSession(&t.db(), login, kod, pc, win, log);
    EXPECT_EQ(login, QStringLiteral("SVOBODA"));
    EXPECT_FALSE(log);
}

TEST_F(Session, GetSessionWithoutActiveTransactionIsEmpty) {
    QString login = QStringLiteral("x"), kod = QStringLiteral("x"), pc, win;
    bool log = true;
    DA_GetSession(&t.db(), login, kod, pc, win, log);
    EXPECT_TRUE(login.isEmpty());
    EXPECT_TRUE(kod.isEmpty());
    EXPECT_FALSE(log);
}

TEST_F(Session, ProhibitionsAndTheirValues) {
    db::Database* d = &t.db();
    EXPECT_TRUE(DA_MaZakaz(d, QStringLiteral("NOVAK"), QStringLiteral("MAZANI")));  // one of two groups
    EXPECT_FALSE(DA_MaZakaz(d, QStringLiteral("SVOBODA"), QStringLiteral("MAZANI")));
    EXPECT_FALSE(DA_MaZakaz(d, QStringLiteral("NOVAK"), QString()));
    QString value = QStringLiteral("keep");
    EXPECT_FALSE(DA_MaZakazHodnota(d, QStringLiteral("SVOBODA"), QStringLiteral("MAZANI"), value));
    // When there is no prohibition the output keeps the caller's value.
    EXPECT_EQ(value, QStringLiteral("keep"));
    EXPECT_TRUE(DA_MaZakazHodnota(d, QStringLiteral("NOVAK"), QStringLiteral("MAZANI"), value));
    EXPECT_EQ(value, QStringLiteral("A"));
    TStrArray values;
    EXPECT_TRUE(DA_MaZakazHodnoty(d, QStringLiteral("NOVAK"), QStringLiteral("MAZANI"), values));
    // Sorted because the test sets no order for the values. C comes from SKLAD, NOVAK's second
    // group, and the PARAM row with NULL adds no entry.
    values.sort();
    EXPECT_EQ(values, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST_F(Session, ProhibitionTestsFailClosed) {
    t.db().close();
    // SVOBODA has no such prohibition, so true can come only from the failure: a closed database,
    // a null pointer, then a missing table.
    EXPECT_TRUE(DA_MaZakaz(&t.db(), QStringLiteral("SVOBODA"), QStringLiteral("MAZANI")));
    EXPECT_TRUE(DA_MaZakaz(nullptr, QStringLiteral("SVOBODA"), QStringLiteral("MAZANI")));
    t.db().open();
    t.exec(QStringLiteral("DROP TABLE ZAKAZ"));
    EXPECT_TRUE(DA_MaZakaz(&t.db(), QStringLiteral("SVOBODA"), QStringLiteral("MAZANI")));
    TStrArray values{QStringLiteral("old")};
    EXPECT_TRUE(DA_MaZakazHodnoty(&t.db(), QStringLiteral("SVOBODA"), QStringLiteral("MAZANI"), values));
    // True may come with an empty list: the old entry is removed even when the query fails.
    EXPECT_TRUE(values.isEmpty());
}

TEST_F(Session, SubjectParameters) {
    db::Database* d = &t.db();
    EXPECT_TRUE(DA_WriteSubParam(d, 7, QString(), QStringLiteral("Tisk"), QStringLiteral("Hlavicka"),
                                 QStringLiteral("Krátký"), true, false));
    // The value written with a null third argument is found under "tlm", and section and name
    // match in another letter case.
    EXPECT_EQ(DA_ReadSubParam(d, 7, QStringLiteral("tlm"), QStringLiteral("TISK"), QStringLiteral("hlavicka"), QString()),
              QStringLiteral("Krátký"));
    const QString longText(300, QLatin1Char('x'));
    // With the last argument true, 300 characters are stored without a question. They replace the
    // short value in the same row, HODNOTA becomes NULL, and reading still returns the whole text.
    EXPECT_TRUE(DA_WriteSubParam(d, 7, QString(), QStringLiteral("Tisk"), QStringLiteral("Hlavicka"), longText, true, true));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(DA_ReadSubParam(d, 7, QString(), QStringLiteral("Tisk"), QStringLiteral("Hlavicka"), QString()), longText);
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from SUB_PARAMS")), QStringLiteral("1"));
    EXPECT_EQ(t.scalar(QStringLiteral("select iif(HODNOTA is null, 'NULL', HODNOTA) from SUB_PARAMS")), QStringLiteral("NULL"));

    answer = RIdiro::IDNO;
    // With the last argument false the user is asked. No gives false, while Yes below stores the
    // first 255 of the 300 characters.
    EXPECT_FALSE(DA_WriteSubParam(d, 8, QString(), QStringLiteral("S"), QStringLiteral("N"), longText, true, false));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Upozornění|Nelze uložit parametr 'N' do sekce 'S', protože délka textu je větší "
                                       "než 255 znaků!\r\n\r\nPřejete si pokračovat a uložit tím pouze prvních 255 znaků "
                                       "textu?"));
    answer = RIdiro::IDYES;
    EXPECT_TRUE(DA_WriteSubParam(d, 8, QString(), QStringLiteral("S"), QStringLiteral("N"), longText, true, false));
    EXPECT_EQ(DA_ReadSubParam(d, 8, QString(), QStringLiteral("S"), QStringLiteral("N"), QString()).size(), 255);
    EXPECT_EQ(DA_ReadSubParam(d, 9, QString(), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("def")),
              QStringLiteral("def"));
    t.db().close();
    // On a closed database reading falls back to the default and writing returns false; neither
    // throws.
    EXPECT_EQ(DA_ReadSubParam(d, 8, QString(), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_FALSE(DA_WriteSubParam(d, 8, QString(), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("v"), true, false));
}
