// The deadline overviews: the evidents with coming and expired records, and the records
// of one evident with a mark per kind of deadline.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDATerminyEvid.h"
#include "fDATerminyFiltr.h"
#include "fDATerminyZaz.h"
#include "uDASubGrant.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadParams.h"
#include "uGlobalEventHandler.h"

namespace {

// Runs every test on a database built from registr_fixture::skript() with a fixed clock, so the
// deadlines do not depend on the day of the run. The clock, the message box hook, the rights and
// gVudadParams are global, therefore TearDown resets each of them for the next test.
class PrehledTerminu : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        registr_test::chytejBoxy(boxy);
        TDASubGrant::p_DeinicializacePrav();
        params = std::make_unique<TVudadParams>(&t.db());
        params->p_Load(0, QStringLiteral("NOVAK"), TVudadParams::TParamTyp::tpAll);
        // The evident of 109 is its sender: its partner's deadlines count too.
        params->LhutyJenEvident.setValue(false);
        gVudadParams = params.get();
        // Transport 109 was taken over on Friday 4.12.2026: confirmation due Wednesday.
        TVudadHodiny::Nastav([] { return QDateTime(QDate(2026, 12, 8), QTime(9, 0)); });
    }
    void TearDown() override {
        TVudadHodiny::Nastav(nullptr);
        TDASubGrant::p_DeinicializacePrav();
        // Cleared while params is still alive, because the object goes away with the fixture and
        // the global would be left pointing at it.
        gVudadParams = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.transaction().active()) t.transaction().commit();
        TGeh::p_Clear();
    }
    db::testing::TestDatabase t{registr_fixture::skript()};
    // Declared after t and so destroyed before it, as the object was built with the address of t's
    // database.
    std::unique_ptr<TVudadParams> params;
    QStringList boxy;
};

TEST_F(PrehledTerminu, ManyProblemRecordsAreCountedPerEvidentOverSeveralSubSelects) {
    // The IDs run from 10000 to 11599. A counter divisible by 3 gives the record to evident 2, the
    // others go to evident 1.
    t.exec(QStringList{QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1600) DO BEGIN "
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA) VALUES (10000 + :I, "
        "IIF(MOD(:I, 3) = 0, 2, 1), 2, 0); I = I + 1; END END")});
    QList<qint64> blizici, vyprsene;
    // The first 1550 IDs are coming, the last 50 expired. Among counters 0 to 1549 there are 517
    // multiples of 3, which leaves 1033 for evident 1; among 1550 to 1599 there are 17, which
    // leaves 33.
    for (int i = 0; i < 1600; ++i) (i < 1550 ? blizici : vyprsene) << 10000 + i;
    const QString sql = TfrmDATerminyEvid::SestavSql(blizici, vyprsene);
    EXPECT_EQ(sql.count(QStringLiteral("UNION ALL")), 2);  // one expired block, two coming ones (1551 with the 0)
    db::Query q(t.db().defaultTransaction());
    // The query needs a running transaction. It is not ended here; TearDown commits it.
    if (!t.transaction().active()) t.transaction().start();
    q.setSql(sql + QStringLiteral(" order by ID_SUB"));
    q.execQuery();
    QStringList radky;
    for (; !q.eof(); q.next())
        radky << QStringLiteral("%1: %2 / %3")
                     .arg(q.asString(QStringLiteral("ID_SUB")), q.asString(QStringLiteral("POCET_BLIZI")),
                          q.asString(QStringLiteral("POCET_PO")));
    // Of every three records one belongs to evident 2.
    EXPECT_EQ(radky, QStringList({"1: 1033 / 33", "2: 517 / 17"}));
}

TEST_F(PrehledTerminu, NothingDueShowsNothing) {
    // On 1.11.2026 transport 109 has not even been taken over, so its confirmation cannot be near
    // yet.
    TVudadHodiny::Nastav([] { return QDateTime(QDate(2026, 11, 1), QTime(9, 0)); });
    t.exec(QStringList{QStringLiteral("DELETE FROM ELP_PREPRAVA_VYBER"),
                       QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_SEPNO_NE = 1")});
    int volano = 0;
    EXPECT_FALSE(TfrmDATerminyEvid::ProvedKontroluTerminu(&t.db(), [&](qint64) { ++volano; }));
    EXPECT_EQ(volano, 0);
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(u'\n').toStdString();
}

TEST_F(PrehledTerminu, EvidentOverviewListsTheEvidentAndStoresTheSubjectChoice) {
    TfrmDATerminyEvid f(&t.db(), nullptr);
    f.PoZobrazeni();
    // isHidden reads the button's own state. isVisible would be false here for any button, since
    // the test does not show the window.
    EXPECT_TRUE(f.btnPrejit->isHidden());  // no callback
    ASSERT_TRUE(f.setTerminy()->locate(QStringLiteral("ID_SUB"), 1));
    // The sum accepts a record in either column; the test needs one counted deadline, whichever
    // kind it is.
    EXPECT_GT(f.setTerminy()->asInt64(QStringLiteral("POCET_BLIZI")) + f.setTerminy()->asInt64(QStringLiteral("POCET_PO")),
              0);
    EXPECT_EQ(f.setTerminy()->asString(QStringLiteral("cIco")), QStringLiteral("12345678"));
    ASSERT_TRUE(f.frFiltr->rbEvidentPartner->isChecked());
    // "evidenta": stored at once; 109 counts no more (its evident is the sender).
    f.frFiltr->rbEvident->click();
    EXPECT_TRUE(gVudadParams->LhutyJenEvident.Value());
    // A second object loaded from the database proves that the click was stored and did not just
    // change the global object in memory.
    TVudadParams znovu(&t.db());
    znovu.p_Load(0, QStringLiteral("NOVAK"), TVudadParams::TParamTyp::tpAll);
    EXPECT_TRUE(znovu.LhutyJenEvident.Value());
    f.frFiltr->rbEvidentPartner->click();
    znovu.p_Load(0, QStringLiteral("NOVAK"), TVudadParams::TParamTyp::tpAll);
    EXPECT_FALSE(znovu.LhutyJenEvident.Value());
}

TEST_F(PrehledTerminu, RecordOverviewMarksTheComingConfirmation) {
    TfrmDATerminyZaz f(&t.db(), 1);
    f.PoZobrazeni();
    db::DataSet* s = f.setTerminy();
    ASSERT_TRUE(s->locate(QStringLiteral("ELP_ID"), 109));
    // The clock stands on Tuesday 8.12., one day before the due Wednesday 9.12., so the
    // confirmation is marked 1 as coming, while the other kind of deadline stays 0.
    EXPECT_EQ(s->asInt64(QStringLiteral("cTTPotvrzeni")), 1);
    EXPECT_EQ(s->asInt64(QStringLiteral("cTTOhlaseni")), 0);
    EXPECT_FALSE(s->asString(QStringLiteral("cStav")).isEmpty());
    // Only "Po termínu": the coming record goes.
    f.frFiltr->chkBliziciSe->click();
    EXPECT_FALSE(f.setTerminy()->locate(QStringLiteral("ELP_ID"), 109));
}

}  // namespace
