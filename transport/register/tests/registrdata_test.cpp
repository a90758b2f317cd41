// The register's data: the header statement (period, mode, ordering kept from the
// grid's sort, the host's filter with its own parameters), the added columns, the
// details that follow the header, the refresh that keeps every row and the marks.
#include <gtest/gtest.h>

#include "Db.h"
#include "RegistrFixture.h"
#include "uDAVudadRegistrData.h"
#include "uGlobalEventHandler.h"

namespace {

// The user callback given to p_InicializationMini reads this variable when it is called, so a test
// changes the logged-in user by a plain assignment, with no new initialisation.
QString gUziv = QStringLiteral("NOVAK");

class RegistrData : public ::testing::Test {
  protected:
    void SetUp() override {
        // A test that switched to JINY may have ended early on a failed ASSERT, so the name is set
        // again here and not left to the tests.
        gUziv = QStringLiteral("NOVAK");
        TGeh::p_Clear();
        // The first callback captures this fixture object, which dies after the test; p_Clear in
        // TearDown therefore has to run before the next fixture is built.
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& pDb) { pDb = &t.db(); },
            [](QString& s) { s = gUziv; });
        data = std::make_unique<TVudadRegistrData>(&t.db());
        // SetUp stops short of Obnova: the tests set the period, the mode or a filter first and
        // open the data themselves.
        data->IdSubEvid = 1;
    }
    void TearDown() override {
        // The data object holds a pointer to the database, so it goes first and the transaction is
        // committed after it.
        data.reset();
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    // Collects the ELP_ID values in row order, so one comparison checks both the selection and the
    // sort. The bookmark puts the cursor back, so the current row of the test does not move.
    QList<qint64> klice() {
        QList<qint64> k;
        db::DataSet* h = data->setHlavicka();
        const auto b = h->bookmark();
        for (h->first(); !h->eof(); h->next()) k << h->asInt64(QStringLiteral("ELP_ID"));
        h->gotoBookmark(b);
        return k;
    }
    // Declared before data: members are destroyed in reverse order, so the database outlives the
    // object that points to it.
    db::testing::TestDatabase t{registr_fixture::skript()};
    std::unique_ptr<TVudadRegistrData> data;
};

TEST_F(RegistrData, RecordsOfTheEvidentInThePeriodOrderedByIcol) {
    data->DatumOd = QDate(2018, 5, 1);
    data->DatumDo = QDate(2018, 6, 15);
    data->Obnova();
    // Both ends of the period count; templates, the other evident and later records not.
    EXPECT_EQ(klice(), (QList<qint64>{102, 103, 101, 104}));
    EXPECT_TRUE(data->setHlavicka()->selectSql().endsWith(QStringLiteral("\nORDER BY ELP_ICOL")));
    EXPECT_TRUE(data->DefaultSql().contains(QStringLiteral("where (ELP_EVIDENT = :pID_SUB)")));
    EXPECT_FALSE(data->DefaultSql().contains(QStringLiteral("ORDER BY")));

    data->KodFiltrDatum = QStringLiteral("u");  // the code compares ignoring case
    // Period and code change together: from 4 May to 11 June under "u" two of the four records
    // remain, 102 and 103.
    data->DatumOd = QDate(2018, 5, 4);
    data->DatumDo = QDate(2018, 6, 11);
    data->Obnova();
    EXPECT_EQ(klice(), (QList<qint64>{102, 103}));

    data->KodFiltrDatum = QStringLiteral("X");  // no date condition
    // The narrow period of the previous step is still set, so eight rows show that the dates are
    // ignored and not merely wide enough.
    data->Obnova();
    EXPECT_EQ(klice().size(), 8);
}

TEST_F(RegistrData, TemplatesHaveNoDateCondition) {
    // No record of the earlier tests would fit a period in 2030, so finding 108 proves that the
    // dates play no part in the templates mode.
    data->DatumOd = QDate(2030, 1, 1);
    data->DatumDo = QDate(2030, 1, 2);
    data->Sablony = true;
    data->Obnova();
    EXPECT_EQ(klice(), (QList<qint64>{108}));
    EXPECT_FALSE(data->setHlavicka()->selectSql().contains(QStringLiteral("pDATUM_OD")));
    EXPECT_TRUE(data->setHlavicka()->selectSql().contains(QStringLiteral("(ELP_SABLONA = 1)")));
}

TEST_F(RegistrData, EvidentZeroShowsNothing) {
    data->IdSubEvid = 0;
    // With no header row the accessors answer with neutral values, szNil and 0, and the details
    // open empty instead of failing.
    data->Obnova();
    EXPECT_TRUE(data->setHlavicka()->isEmpty());
    EXPECT_EQ(data->AktualniStav(), TStavVUREVTyp::szNil);
    EXPECT_EQ(data->IdPrepravy(), 0);
    EXPECT_TRUE(data->setOdpNakl()->isEmpty());
    EXPECT_TRUE(data->setDopravci()->isEmpty());
}

TEST_F(RegistrData, AddedColumns) {
    data->Obnova();
    db::DataSet* h = data->setHlavicka();
    struct Pripad {
        qint64 id;
        // A QVariant, because a null BRASA (no movement) has to be told from the value 0; an
        // invalid variant stands for null.
        QVariant brasa;
        int olm, vybrano, prilohy;
        QString odesTypSub;
    };
    // 102: one movement in progress (1) beside a finished one (3); 103: the largest
    // status, null read as 0; 101: none.
    const Pripad pripady[] = {{102, 1, 0, 1, 2, QStringLiteral("F")},
                              {103, 2, 1, 1, 0, QString()},
                              {101, QVariant(), 0, 0, 0, QStringLiteral("F")}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.id);
        ASSERT_TRUE(data->Locate(p.id));
        if (p.brasa.isValid())
            EXPECT_EQ(h->asInt64(QStringLiteral("BRASA")), p.brasa.toLongLong());
        else
            EXPECT_TRUE(h->isNull(QStringLiteral("BRASA")));
        EXPECT_EQ(h->asInt64(QStringLiteral("OLM")), p.olm);
        EXPECT_EQ(h->asInt64(QStringLiteral("VYBRANO")), p.vybrano);  // JINY's mark on 101 is not NOVAK's
        EXPECT_EQ(h->asInt64(QStringLiteral("PRILOHY")), p.prilohy);
        // Qt compares a null and an empty QString as equal, so QString() for 103 accepts either
        // reading of a missing type, and trimming removes padding blanks.
        EXPECT_EQ(h->asString(QStringLiteral("ODES_TYPSUB")).trimmed(), p.odesTypSub);
    }
    ASSERT_TRUE(data->Locate(102));
    EXPECT_EQ(h->asString(QStringLiteral("ODES_ICO")), QStringLiteral("12345678"));
    EXPECT_EQ(h->asString(QStringLiteral("PRIJ_ICP")), QStringLiteral("1122334401"));
    EXPECT_EQ(h->asString(QStringLiteral("PRIJ_ZUJ")), QStringLiteral("585068"));
    EXPECT_FALSE(data->Locate(201));
}

TEST_F(RegistrData, DetailsFollowTheHeader) {
    data->Obnova();
    // Only the header cursor moves here, with no Obnova in between, so the counts below prove that
    // the details reload on their own.
    ASSERT_TRUE(data->Locate(102));
    EXPECT_EQ(data->setOdpNakl()->recordCount(), 3);
    // setOdpNakl lists the wastes of the whole transport, setOdpady those of the current loading
    // place: the 3 wastes of 102 split into 2 at the first place and 1 at the last.
    EXPECT_EQ(data->setNakladka()->recordCount(), 2);
    EXPECT_EQ(data->setOdpady()->recordCount(), 2);  // the first loading place's wastes
    EXPECT_EQ(data->setDopravci()->recordCount(), 3);
    EXPECT_EQ(data->setOdpNakl()->asString(QStringLiteral("KTL_NAZEV")), QStringLiteral("Oleje starý název"));
    EXPECT_EQ(data->setOdpNakl()->asString(QStringLiteral("ELU_NAZEV")), QStringLiteral("Evident a. s."));
    data->setNakladka()->last();
    EXPECT_EQ(data->setOdpady()->recordCount(), 1);
    ASSERT_TRUE(data->Locate(101));
    EXPECT_TRUE(data->setOdpNakl()->isEmpty());
    EXPECT_TRUE(data->setDopravci()->isEmpty());
}

TEST_F(RegistrData, RefreshKeepsEveryRowAndTheUsersSort) {
    data->Obnova();
    db::DataSet* h = data->setHlavicka();
    // The sort the header grid hands over after a title click.
    data->Razeni = QStringLiteral("ODES_NAZEV DESC, ELP_ID");
    data->Obnova();
    ASSERT_TRUE(data->Locate(102));
    // The last loading place is chosen because a refresh that fell back to the first row would
    // then show: place 12 and its waste 23 must both come back.
    data->setNakladka()->last();
    data->setDopravci()->locate(QStringLiteral("ELD_ID"), 32);
    data->setOdpNakl()->locate(QStringLiteral("ELO_ID"), 22);
    int obnov = 0;
    // Set after the earlier refreshes, so the counter sees one Obnova, which must call it once
    // although several data sets are reopened.
    data->PoObnove = [&] { ++obnov; };
    data->Obnova();
    EXPECT_EQ(obnov, 1);
    EXPECT_TRUE(h->selectSql().endsWith(QStringLiteral("\nORDER BY ODES_NAZEV DESC, ELP_ID")));
    EXPECT_EQ(data->IdPrepravy(), 102);
    EXPECT_EQ(data->setNakladka()->asInt64(QStringLiteral("ELN_ID")), 12);
    EXPECT_EQ(data->setOdpady()->asInt64(QStringLiteral("ELO_ID")), 23);
    EXPECT_EQ(data->setDopravci()->asInt64(QStringLiteral("ELD_ID")), 32);
    EXPECT_EQ(data->setOdpNakl()->asInt64(QStringLiteral("ELO_ID")), 22);
    // A refresh that left the controls disabled would leave the connected grids without updates.
    EXPECT_FALSE(data->setOdpNakl()->controlsDisabled());
    // Templates and back keep the sort as well.
    data->Sablony = true;
    data->Obnova();
    data->Sablony = false;
    data->Obnova();
    EXPECT_TRUE(h->selectSql().endsWith(QStringLiteral("\nORDER BY ODES_NAZEV DESC, ELP_ID")));
}

TEST_F(RegistrData, HostFilterWithItsOwnParameters) {
    // The text is appended to the existing where clause, hence the leading "and" and the alias P
    // of the header table.
    data->FiltrSql = QStringLiteral("and (P.ELP_STAV = :fSTAV)");
    data->FiltrParams = {{QStringLiteral("fSTAV"), 2}};
    data->Obnova();
    EXPECT_EQ(klice(), (QList<qint64>{102, 109}));
    // The host gets the statement of the opening with exactly its parameters.
    QStringList jmena;
    // Upper case and sorting make the comparison independent of the case and order of the
    // parameters; an extra or missing one still fails it.
    for (const auto& p : data->VurevSql().Params) jmena << p.first.toUpper();
    jmena.sort();
    EXPECT_EQ(jmena,
              (QStringList{QStringLiteral("FSTAV"), QStringLiteral("PDATUM_DO"), QStringLiteral("PDATUM_OD"),
                           QStringLiteral("PID_SUB"), QStringLiteral("PUSERLOGIN")}));
    EXPECT_EQ(data->VurevSql().Sql, data->setHlavicka()->selectSql());
    // A text that looks like SQL stays a value.
    data->FiltrSql = QStringLiteral("and (P.ELP_ICOL = :fICOL)");
    // Spliced into quotes this would read = 'X' OR '1'='1' and let all the rows through; bound as
    // a value it matches no sheet number, so the result is empty.
    data->FiltrParams = {{QStringLiteral("fICOL"), QStringLiteral("X' OR '1'='1")}};
    data->Obnova();
    EXPECT_TRUE(data->setHlavicka()->isEmpty());
}

TEST_F(RegistrData, MarksArePersonal) {
    data->Obnova();
    data->OznacPrepravu(101, true);
    data->OznacPrepravu(0, false);  // skipped
    ASSERT_TRUE(data->Locate(101));
    EXPECT_EQ(data->setHlavicka()->asInt64(QStringLiteral("VYBRANO")), 1);
    // The count covers both users: NOVAK had 102 and 103 marked and has just added 101, JINY has
    // one mark, which makes 4.
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA_VYBER")).toInt(), 4);

    gUziv = QStringLiteral("JINY");
    data->Obnova();
    ASSERT_TRUE(data->Locate(102));
    EXPECT_EQ(data->setHlavicka()->asInt64(QStringLiteral("VYBRANO")), 0);
    // Called while JINY is logged in, so it may delete his mark alone; the three of NOVAK must
    // survive.
    data->ZrusVsechnaOznaceni(false);
    gUziv = QStringLiteral("NOVAK");
    EXPECT_EQ(
        t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA_VYBER where UZIV = 'NOVAK'")).toInt(), 3);
}

TEST_F(RegistrData, MarkingByList) {
    data->Obnova();
    int obnov = 0;
    data->PoObnove = [&] { ++obnov; };
    // The list replaces the former marks 102 and 103, and the ids -3 and 0 are left out, so 104
    // and 105 remain.
    const QList<qint64> seznam{104, -3, 0, 105};
    data->OznacitPodleIdPre(&seznam);
    EXPECT_EQ(obnov, 1);
    // The inner select is ordered so that the joined text has a fixed order to compare with.
    EXPECT_EQ(t.scalar(QStringLiteral("select list(ELP_ID) from (select ELP_ID from ELP_PREPRAVA_VYBER "
                                      "where UZIV = 'NOVAK' order by ELP_ID)")),
              QStringLiteral("104,105"));
    const QList<qint64> prazdny;
    data->OznacitPodleIdPre(&prazdny);  // all removed, the grid refreshed without marks
    EXPECT_EQ(obnov, 2);
    ASSERT_TRUE(data->Locate(104));
    EXPECT_EQ(data->setHlavicka()->asInt64(QStringLiteral("VYBRANO")), 0);
    // Removing a mark that no longer exists is accepted and, as the unchanged counter shows, does
    // not refresh either.
    data->OznacPrepravu(104, false);
    data->OznacitPodleIdPre(nullptr);  // removed, no refresh
    EXPECT_EQ(obnov, 2);
    EXPECT_EQ(
        t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA_VYBER where UZIV = 'NOVAK'")).toInt(), 0);
    // The calls above ran as NOVAK, so the mark of JINY has to be there still.
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA_VYBER where UZIV = 'JINY'")).toInt(),
              1);
}

}  // namespace
