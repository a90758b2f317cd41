// The marked transports of the register's list and the reasons of cancelled transports.
#include <gtest/gtest.h>

#include "Db.h"
#include "TransportDb.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// Four stored transports precede each test; their ids are kept in insertion order, so id[0] and
// id[3] are unannounced, id[1] is announced and id[2] is confirmed. The tests rely on this order
// for their counts and positions.
class Vyber : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), d.db());
        for (TStavVUREVTyp s : {TStavVUREVTyp::szNeohlaseno, TStavVUREVTyp::szOhlaseno, TStavVUREVTyp::szPotvrzeno,
                                TStavVUREVTyp::szNeohlaseno}) {
            TPreprava p;
            p.STAV = TVudadStav::VurevIndex(s);
            id << p.Insert(d.db());
        }
        d.commit();
    }
    void TearDown() override {
        d.commit();
        TGeh::p_Clear();
    }
    void oznac(const char* pUziv, qint64 pId) {
        d.t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('%1', %2);")
                     .arg(QString::fromLatin1(pUziv))
                     .arg(pId));
    }
    // The register's list: every transport with the user's mark.
    std::unique_ptr<db::DataSet> seznam() {
        // A commit may have ended the default transaction, so it is started again only when it is
        // not running.
        if (!d.db()->defaultTransaction()->active()) d.db()->defaultTransaction()->start();
        auto ds = std::make_unique<db::DataSet>(d.db()->defaultTransaction());
        // The user's name stands in the join condition, not in a where clause: a transport without
        // his mark stays in the list with '0', even when somebody else marked it. The newest id
        // comes first.
        ds->setSelectSql(QStringLiteral(
            "select P.ELP_ID, P.ELP_STAV, iif(V.ELP_ID is null, '0', '1') as VYBRANO from ELP_PREPRAVA P "
            "left join ELP_PREPRAVA_VYBER V on V.ELP_ID = P.ELP_ID and V.UZIV = 'NOVAK' order by P.ELP_ID desc"));
        ds->open();
        return ds;
    }
    TransportDb d;
    QList<qint64> id;
};

}  // namespace

TEST_F(Vyber, AnEmptyListSelectsNothing) {
    d.t.exec(QStringLiteral("DELETE FROM ELP_PREPRAVA;"));
    TDAVudadVyber v;
    v.Add(5);  // a previous selection is dropped
    auto ds = seznam();
    v.NactiZDatasetu(*ds);
    EXPECT_EQ(v.VybranoCelkem, 0);
    // With nothing selected, IdPreprav holds no list at all, so callers test it before they
    // dereference it.
    EXPECT_FALSE(v.IdPreprav);
    EXPECT_FALSE(v.JeNecoOznaceno(*ds));
}

TEST_F(Vyber, ThreeMarkedStatesAndTheCursorStays) {
    oznac("NOVAK", id[0]);
    oznac("NOVAK", id[1]);
    oznac("NOVAK", id[2]);
    // A mark of another user on the second unannounced transport; if it were counted,
    // VybranoNeohlasenych would be 2.
    oznac("JINY", id[3]);
    auto ds = seznam();
    int posuny = 0;
    ds->afterScroll = [&](db::DataSet&) { ++posuny; };
    ds->first();
    ds->next();  // on id[2]
    const qint64 stoji = ds->asInt64(QStringLiteral("ELP_ID"));
    ASSERT_EQ(stoji, id[2]);
    // The test's own first and next have scrolled too, so the counter restarts here.
    posuny = 0;

    TDAVudadVyber v;
    EXPECT_TRUE(v.JeNecoOznaceno(*ds));
    EXPECT_EQ(ds->asInt64(QStringLiteral("ELP_ID")), stoji);
    v.NactiZDatasetu(*ds);
    EXPECT_EQ(ds->asInt64(QStringLiteral("ELP_ID")), stoji);
    // Reading the marks must neither leave the cursor elsewhere nor fire afterScroll.
    EXPECT_EQ(posuny, 0);
    EXPECT_EQ(v.VybranoCelkem, 3);
    // The confirmed transport has no counter of its own here: 1 announced + 1 unannounced + 1
    // confirmed = 3.
    EXPECT_EQ(v.VybranoOhlasenych, 1);
    EXPECT_EQ(v.VybranoNeohlasenych, 1);
    ASSERT_TRUE(v.IdPreprav);
    EXPECT_EQ(*v.IdPreprav, (QList<qint64>{id[2], id[1], id[0]}));  // data-set order

    // Only this user's marks of the selected transports go.
    oznac("JINY", id[0]);
    // The caller may shorten the list first; a transport taken out of it keeps its mark, hence
    // NOVAK:1 below.
    v.IdPreprav->removeAll(id[1]);
    v.ZrusOznaceni(d.db());
    d.commit();
    // Subtracting id[0] turns generated ids into positions 0 to 3.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select list(UZIV || ':' || (ELP_ID - %1), ' ') from "
                                        "(select * from ELP_PREPRAVA_VYBER order by UZIV, ELP_ID)")
                             .arg(id[0])),
              QStringLiteral("JINY:0 JINY:3 NOVAK:1"));
    // Removing the marks in the database does not touch the counts already loaded.
    EXPECT_EQ(v.VybranoCelkem, 3);
}

TEST(ZruseniPrepravy, ReasonsBetweenStorageAndText) {
    EXPECT_EQ(TDAZruseniPrepravy::DuvodToSmallInt(TDuvodZruseniPrepravy::PrepravaNerealizovana), 0);
    EXPECT_EQ(TDAZruseniPrepravy::DuvodToSmallInt(TDuvodZruseniPrepravy::Jiny), 1);
    EXPECT_EQ(TDAZruseniPrepravy::DuvodFromSmallInt(0), TDuvodZruseniPrepravy::PrepravaNerealizovana);
    // An unknown stored number reads as the other reason, while a null one, below, gives an empty
    // text.
    EXPECT_EQ(TDAZruseniPrepravy::DuvodFromSmallInt(7), TDuvodZruseniPrepravy::Jiny);
    EXPECT_TRUE(TDAZruseniPrepravy::DuvodAsString(QVariant()).isEmpty());
    EXPECT_EQ(TDAZruseniPrepravy::DuvodAsString(QVariant(0)), QStringLiteral("Přeprava nebyla realizována"));
    EXPECT_EQ(TDAZruseniPrepravy::DuvodAsString(QVariant(1)), QStringLiteral("Jiný důvod"));
    EXPECT_EQ(TDAZruseniPrepravy::DuvodAsString(QVariant(7)), QStringLiteral("Jiný důvod"));
}
