// The legal deadlines of transport records and the user's grants on subjects and on
// the age of records.
#include <gtest/gtest.h>

#include <algorithm>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "uDASubGrant.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadParams.h"
#include "uDAVudadTerminy.h"
#include "uGlobalEventHandler.h"

namespace {

// One announced transport taken over on Friday 4.12.2026 (a plain weekend follows), the
// evident the sender and the announcing party; the recipient is subject 3.
class Terminy : public ::testing::Test {
  protected:
    // Leaves transport 109 as the single row of ELP_PREPRAVA, so that tests can assert exact
    // counts of found deadlines. Tests that need another state, date or evident change that row.
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), &t.db());
        registr_test::chytejBoxy(boxy);
        // The grants are kept in static state that outlives a test. Dropping them here, and again
        // after a grant is written, makes the next check work from what the database holds now.
        TDASubGrant::p_DeinicializacePrav();
        params = std::make_unique<TVudadParams>(&t.db());
        // With this parameter off, deadlines count whatever part the evident plays in the
        // transport; OnlyTheEvidentsOwnDeadlines switches it on.
        params->LhutyJenEvident.setValue(false);
        // The global is a plain pointer to the object that params owns, so it is valid just as
        // long as the fixture lives.
        gVudadParams = params.get();
        t.exec(QStringLiteral(
            "DELETE FROM ZMENA; DELETE FROM ODPEVI; "
            "DELETE FROM ELP_PREPRAVA_VYBER; DELETE FROM ELP_ODPADY; DELETE FROM ELP_NAKLADKA; "
            "DELETE FROM ELP_DOPRAVA; DELETE FROM ELP_PREPRAVA WHERE ELP_ID <> 109;"));
    }
    // Undoes the process-wide state: clock, parameters, message hook, grants and event handler.
    // This runs before the members are destroyed, so gVudadParams does not outlast its object.
    void TearDown() override {
        TVudadHodiny::Nastav({});
        gVudadParams = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        TDASubGrant::p_DeinicializacePrav();
        // A test may end with the default transaction open or already committed, hence the check
        // before the commit.
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    // Fixes the evaluator's clock at 10:00 on the given day. The lambda holds its own copy of the
    // date, because it is called after this function has returned.
    void dnes(const QDate& d) {
        TVudadHodiny::Nastav([d] { return QDateTime(d, QTime(10, 0)); });
    }
    // Evaluates all evidents with a new evaluator and returns the set of states found for one
    // transport. The set is empty when no deadline of it is near or past.
    TStavyTerminu stavy(qint64 pId = 109) {
        TVudadTerminy v(&t.db());
        v.NajdiVsechny();
        return v.StavyTerminu(pId);
    }
    // Declared before params, so it is destroyed after it: the parameters were built on a pointer
    // to this database.
    db::testing::TestDatabase t{registr_fixture::skript()};
    std::unique_ptr<TVudadParams> params;
    QStringList boxy;
};

TEST_F(Terminy, ConfirmationDueOnWednesdayAfterAFridayTakeover) {
    // The takeover on Friday 4.12. makes Wednesday 9.12. the due day, the third working day after
    // it (7., 8., 9.). Monday finds nothing, Tuesday and the due day itself are near, and Thursday
    // is past. stNil marks a day on which no finding is expected.
    const struct {
        QDate den;
        TStavTerminu stav;
    } dny[] = {{QDate(2026, 12, 7), TStavTerminu::stNil},
               {QDate(2026, 12, 8), TStavTerminu::stBliziSe},
               {QDate(2026, 12, 9), TStavTerminu::stBliziSe},
               {QDate(2026, 12, 10), TStavTerminu::stVyprsel}};
    for (const auto& d : dny) {
        SCOPED_TRACE(d.den.toString().toStdString());
        dnes(d.den);
        TVudadTerminy v(&t.db());
        v.NajdiProEvidenta(1);
        if (d.stav == TStavTerminu::stNil) {
            EXPECT_EQ(v.CelkemNalezenych(), 0);
            EXPECT_FALSE(v.BliziciSe({TDruhTerminu::dtPotvrzeni}));  // nothing: no list at all
        } else {
            // Confirmation and correction share the due date.
            EXPECT_EQ(v.CelkemNalezenych(), 2);
            // Two deadlines are found but they share one state, so the set has a single member.
            EXPECT_EQ(v.StavyTerminu(109), TStavyTerminu{d.stav});
            // The list has one entry for each deadline found, not for each transport: 109 stands
            // in it once for the confirmation and once for the correction.
            auto l = v.IdNalezenych({TDruhTerminu::dtPotvrzeni, TDruhTerminu::dtOprava}, {d.stav});
            ASSERT_TRUE(l);
            EXPECT_EQ(*l, (QList<qint64>{109, 109}));
        }
    }
    // The clock still stands at 10.12. from the last pass, when evident 1 has two expired
    // deadlines. Finding none here shows that the search is limited to the evident given.
    TVudadTerminy jiny(&t.db());
    jiny.NajdiProEvidenta(2);
    EXPECT_EQ(jiny.CelkemNalezenych(), 0);
}

TEST_F(Terminy, ExclusionsAndRecordsNeverEvaluated) {
    dnes(QDate(2026, 12, 10));
    // On this day both deadlines are past, so the flag alone accounts for the missing correction;
    // the confirmation must remain.
    t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_NEVAROVAT_OPRAVA = 1 WHERE ELP_ID = 109;"));
    TVudadTerminy v(&t.db());
    v.NajdiVsechny();
    EXPECT_FALSE(v.Nalezene({TDruhTerminu::dtOprava}));
    ASSERT_TRUE(v.Nalezene({TDruhTerminu::dtPotvrzeni}));
    // Each condition is tried alone and must suffice to silence the record. The flag against the
    // correction stays set from above, so it is the confirmation that would show up if a condition
    // had no effect.
    const struct {
        const char* zmena;
    } nikdy[] = {
        {"ELP_SABLONA = 1"}, {"ELP_SEPNO_NE = 1"}, {"ELP_SPEC = 1"}, {"ELP_DATUM_PREDANI = '2018-05-01'"}};
    for (const auto& n : nikdy) {
        SCOPED_TRACE(n.zmena);
        // Puts back the values changed by the previous pass; otherwise an earlier condition could
        // hide that the current one does nothing.
        t.exec(
            QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_SABLONA = 0, ELP_SEPNO_NE = 0, ELP_SPEC = 0, "
                           "ELP_DATUM_PREDANI = '2026-12-04' WHERE ELP_ID = 109;"));
        t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET %1 WHERE ELP_ID = 109;").arg(QLatin1String(n.zmena)));
        EXPECT_TRUE(stavy().isEmpty());
    }
}

TEST_F(Terminy, AnnouncementDueOnTheStartDay) {
    // In state 1 the deadline is the announcement, measured from the handover date, which is moved
    // here to Wednesday 9.12.
    t.exec(QStringLiteral(
        "UPDATE ELP_PREPRAVA SET ELP_STAV = 1, ELP_DATUM_PREDANI = '2026-12-09' WHERE ELP_ID = 109;"));
    dnes(QDate(2026, 12, 10));
    EXPECT_EQ(stavy(), TStavyTerminu{TStavTerminu::stVyprsel});  // handed over yesterday
    dnes(QDate(2026, 12, 7));
    EXPECT_TRUE(stavy().isEmpty());  // the day after tomorrow: not yet
}

TEST_F(Terminy, OnlyTheEvidentsOwnDeadlines) {
    params->LhutyJenEvident.setValue(true);
    dnes(QDate(2026, 12, 9));
    // The evident is the sender: it corrects but does not confirm.
    TVudadTerminy v(&t.db());
    v.NajdiVsechny();
    EXPECT_FALSE(v.Nalezene({TDruhTerminu::dtPotvrzeni}));
    ASSERT_TRUE(v.Nalezene({TDruhTerminu::dtOprava}));
    // As the recipient it confirms; the recipient does not announce here.
    t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_EVIDENT = 3 WHERE ELP_ID = 109;"));
    // The same evaluator is used again. The correction found by the first search must be gone, so
    // a new search replaces the earlier results.
    v.NajdiVsechny();
    ASSERT_TRUE(v.Nalezene({TDruhTerminu::dtPotvrzeni}));
    EXPECT_FALSE(v.Nalezene({TDruhTerminu::dtOprava}));
}

TEST_F(Terminy, ExcludingFromTheCorrectionCheck) {
    // Excluding a transport asks the user first; the box is caught in boxy and the flag is then
    // read back from the table.
    TVudadTerminy::VyjmoutZKontrolyProOpravu(&t.db(), 109);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Vyloučit tento záznam z kontroly")));
    t.db().defaultTransaction()->commit();
    EXPECT_EQ(
        t.scalar(QStringLiteral("select ELP_NEVAROVAT_OPRAVA from ELP_PREPRAVA where ELP_ID = 109")).toInt(),
        1);
}

// Stores one text grant for user NOVAK in program VARG. It does not drop the grants already
// loaded, so callers follow it with p_DeinicializacePrav before they check anything.
void grant(db::testing::TestDatabase& t, const char* pNazev, const QString& pHodnota) {
    DAdbtlm::DA_WriteDbParamString(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                   QStringLiteral("Evidence Grant"), QString::fromLatin1(pNazev), pHodnota);
}

TEST_F(Terminy, GrantsOnSubjects) {
    EXPECT_TRUE(
        TDASubGrant::p_SubControl(QStringLiteral("12345678"), QStringLiteral("0"), true));  // defaults
    // Both subjects get the same establishment code, so the IČO mask alone tells them apart in the
    // checks below.
    t.exec(
        QStringLiteral("UPDATE SUBJEKT SET KOD_PRO = '01' WHERE ID_SUB = 1; UPDATE SUBJEKT SET KOD_PRO = "
                       "'01' WHERE ID_SUB = 2;"));
    grant(t, "IC", QStringLiteral("12345678"));
    grant(t, "Provoz", QStringLiteral("01"));
    TDASubGrant::p_DeinicializacePrav();
    EXPECT_TRUE(TDASubGrant::p_SubControl(QStringLiteral("12345678"), QStringLiteral("01"), true));
    EXPECT_FALSE(TDASubGrant::p_SubControl(QStringLiteral("87654321"), QStringLiteral("01"), true));
    // One box in total: the permitted checks before it showed none, and the refusal showed one.
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(boxy[0],
              QStringLiteral(
                  "Nemáte oprávnění nastavit aktivní subjekt 'Jiný evident' (IČO: 87654321, Provoz: 01)!"));
    // This IČO does not fit the granted mask either, yet it passes, because the refusal applies to
    // subjects found in the table.
    EXPECT_TRUE(TDASubGrant::p_SubControl(QStringLiteral("99999999"), QStringLiteral("01"),
                                          true));  // no such subject
    // The establishment mask padded to 12: codes ending in "01" fit; 13 characters never.
    EXPECT_TRUE(TDASubGrant::ProvozVyhovuje(QStringLiteral("1201"), QStringLiteral("01")));
    EXPECT_FALSE(TDASubGrant::ProvozVyhovuje(QStringLiteral("1202"), QStringLiteral("01")));
    EXPECT_FALSE(TDASubGrant::ProvozVyhovuje(QStringLiteral("0000000000001"), QStringLiteral("01")));
    // An x in a mask accepts any character, so a code shorter than the mask can fit too.
    EXPECT_TRUE(TDASubGrant::ProvozVyhovuje(QStringLiteral("55"), QStringLiteral("xx xx")));
    // A partner may work outside the own IČO.
    DAdbtlm::DA_WriteDbParamBool(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                 QStringLiteral("Evidence Grant"), QStringLiteral("Partner"), true);
    TDASubGrant::p_DeinicializacePrav();
    // The last argument is false for a partner and true for the active subject. The IČO refused
    // above as the active subject is accepted here thanks to the Partner grant.
    EXPECT_TRUE(TDASubGrant::p_SubControl(QStringLiteral("87654321"), QStringLiteral("01"), false));
    EXPECT_TRUE(TDASubGrant::IcoMimoMasku(QStringLiteral("87654321"), QStringLiteral("12345678")));
    // The result is true for an IČO outside the mask. Here 1234 matches and the four x cover 5678,
    // so it is inside.
    EXPECT_FALSE(TDASubGrant::IcoMimoMasku(QStringLiteral("12345678"), QStringLiteral("1234xxxx")));
    // Leading zeros do not count in the comparison.
    EXPECT_TRUE(TDASubGrant::IcoRovnoMasce(QStringLiteral("00001234"), QStringLiteral("1234")));
}

TEST_F(Terminy, RecordAge) {
    // The grant is a number of days back from today: 31.3. less 30 days is 1.3. That day is still
    // refused, and 2.3. is the first one allowed.
    DAdbtlm::DA_WriteDbParamInt(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                QStringLiteral("Evidence Grant"), QStringLiteral("Expirace"), 30);
    TDASubGrant::p_DeinicializacePrav();
    dnes(QDate(2026, 3, 31));
    EXPECT_FALSE(TDASubGrant::p_DateControl(QDate(2026, 3, 1), true));
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_EQ(
        boxy[0],
        QStringLiteral("Nemáte oprávnění pořizovat, měnit a mazat záznamy s datumem starším než 01.03.2026!"));
    EXPECT_TRUE(TDASubGrant::p_DateControl(QDate(2026, 3, 2), true));
    DAdbtlm::DA_WriteDbParamInt(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"),
                                QStringLiteral("Evidence Grant"), QStringLiteral("Expirace"), -1);
    TDASubGrant::p_DeinicializacePrav();
    // With -1 even yesterday's date is refused, and no box appears although the call asks for
    // messages.
    EXPECT_FALSE(TDASubGrant::p_DateControl(QDate(2026, 3, 30), true));
    EXPECT_EQ(boxy.size(), 1);  // refused without a message
}


// The evaluator with its statement open to the test.
struct TTerminySDotazem : TVudadTerminy {
    using TVudadTerminy::SestavSql;
    using TVudadTerminy::TVudadTerminy;
};

// The Olm user's lists of subjects he may and may not edit restrict the evidents whose
// deadlines are evaluated; the values are bound, malformed ones skipped.
TEST_F(Terminy, OlmSubjectListsRestrictTheEvidents) {
    // A second announced transport taken over on the same Friday, of evident 2.
    t.exec(QStringLiteral(
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_ICOL, ELP_STAV, ELP_SABLONA, ELP_SEPNO_NE, ELP_SPEC, "
        "ELP_OHLASOVATEL, ELP_ODESILATEL, ELP_PRIJEMCE, ELP_DATUM_PREDANI, ELP_DATUM_PREVZETI) VALUES (209, 2, "
        "'ICOL-G', 2, 0, 0, 0, 1, 1, 2, '2026-12-04', '2026-12-04');"
        "UPDATE SUBJEKT SET KOD_PRO = '01' WHERE ID_SUB = 2;"
        "INSERT INTO SKUPUZIV (KOD_SKUP, LOGIN) VALUES ('OMEZ', 'NOVAK');"));
    // Both transports were taken over on 4.12., so on this day the confirmation of each is near,
    // and a missing one can be put down to the lists.
    dnes(QDate(2026, 12, 8));
    struct TPripad {
        const char* program;
        QStringList smi, nesmi;  // the values of OLM_SUBEDITVYBER and OLM_SUBNOEDITVYBER; empty: no right
        QList<qint64> nalezene;
    };
    // A value is an IČO, optionally followed by # and an establishment code. Evident 2 has code
    // 01, so 87654321#01 finds 209 while 87654321#02 finds nothing: a valid value that matches no
    // one still restricts. A list with no valid value restricts nothing. Where both lists name a
    // subject, the ban wins, which leaves 109.
    const QList<TPripad> pripady = {
        {"OLM", {}, {}, {109, 209}},
        {"OLM", {"12345678"}, {}, {109}},
        {"OLM", {"87654321#01"}, {}, {209}},
        {"OLM", {"87654321#02"}, {}, {}},
        {"OLM", {"", " ", "abc", "0", "12345678' or '1'='1", "12345678"}, {}, {109}},
        {"OLM", {"", "abc#01"}, {}, {109, 209}},  // nothing valid: no condition
        {"OLM", {}, {"12345678"}, {209}},
        {"OLM", {"12345678", "87654321"}, {"87654321#01"}, {109}},
        {"OLM", {}, {"12345678", "87654321"}, {}},
        {"VARG", {"12345678"}, {"87654321"}, {109, 209}},  // only Olm has the lists
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(std::string(p.program) + " " + p.smi.join(u',').toStdString() + " / " +
                     p.nesmi.join(u',').toStdString());
        // The program is started again for each case, since it decides whether the lists apply.
        spustProgram(QString::fromLatin1(p.program), &t.db());
        // Rights and values of the previous case would otherwise add to the current one.
        t.exec(QStringLiteral("DELETE FROM ZAKAZ; DELETE FROM PARAM;"));
        for (const auto& [pravo, hodnoty] : {std::pair{"OLM_SUBEDITVYBER", p.smi}, std::pair{"OLM_SUBNOEDITVYBER", p.nesmi}}) {
            // An empty list means that the right itself is not given, so no ZAKAZ row is written
            // either.
            if (hodnoty.isEmpty()) continue;
            t.exec(QStringLiteral("INSERT INTO ZAKAZ (KOD_SKUP, KOD_PRAVO) VALUES ('OMEZ', '%1');").arg(QLatin1String(pravo)));
            for (const QString& h : hodnoty) {
                // The value is passed as a parameter because one of the cases contains
                // apostrophes, which would break a statement put together as text.
                DIdedi::DA_SqlExec(
                    QStringLiteral("INSERT INTO PARAM (KOD_SKUP, KOD_PRAVO, HODNOTA, POL) VALUES ('OMEZ', :P, :H, 1)"),
                    &t.db(), {{QStringLiteral("P"), QString::fromLatin1(pravo)}, {QStringLiteral("H"), h}});
            }
        }
        if (t.transaction().active()) t.transaction().commit();
        TTerminySDotazem v(&t.db());
        QVariantMap parametry;
        // SestavSql returns the statement and fills parametry with the values to bind. The check
        // below leaves out parts shorter than two characters, since a lone 0 may well occur in the
        // statement for other reasons.
        const QString sql = v.SestavSql(parametry);
        // No IČO or code of the lists is written into the statement.
        for (const QStringList* l : {&p.smi, &p.nesmi})
            for (const QString& h : *l)
                for (const QString& cast : h.split(u'#'))
                    if (cast.trimmed().size() >= 2) { EXPECT_FALSE(sql.contains(cast.trimmed())) << sql.toStdString(); }
        v.NajdiVsechny();
        // Asking for the confirmation alone gives each transport once; its correction falls due on
        // the same day and would double the entry. The result may hold no list, which counts as
        // nothing found.
        auto id = v.IdNalezenych({TDruhTerminu::dtPotvrzeni}, {TStavTerminu::stBliziSe});
        // The transports found, in any order.
        QList<qint64> nalezene = id ? *id : QList<qint64>();
        std::sort(nalezene.begin(), nalezene.end());
        EXPECT_EQ(nalezene, p.nalezene);
    }
}

// The evident designation of the grant opens a subject whatever the masks say; the
// deadlines of that evident are then evaluated too.
TEST_F(Terminy, DesignationOfTheGrantOpensTheSubject) {
    // Transport 109 passes to evident 2, whose IČO the mask granted below does not cover.
    t.exec(QStringLiteral("UPDATE SUBJEKT SET OZNEVID = 'EV-JINY' WHERE ID_SUB = 2;"
                          "UPDATE ELP_PREPRAVA SET ELP_EVIDENT = 2 WHERE ELP_ID = 109;"));
    grant(t, "IC", QStringLiteral("12345678"));
    TDASubGrant::p_DeinicializacePrav();
    dnes(QDate(2026, 12, 8));
    EXPECT_FALSE(TDASubGrant::p_SubControl(QStringLiteral("87654321"), QStringLiteral("0"), false));
    // The deadline is near on this day, so the empty result comes from the grant: a refused
    // evident is left out of the evaluation.
    EXPECT_TRUE(stavy().isEmpty());
    // The designation must match exactly, including case, and an empty one opens nothing.
    for (const auto& [oznaceni, povoleno] : {std::pair{"EV-JINY", true}, std::pair{"ev-jiny", false},
                                             std::pair{"", false}}) {
        SCOPED_TRACE(oznaceni);
        grant(t, "EvidOzn", QString::fromLatin1(oznaceni));
        TDASubGrant::p_DeinicializacePrav();
        EXPECT_EQ(TDASubGrant::UzivEvidOzn(), QString::fromLatin1(oznaceni));
        EXPECT_EQ(TDASubGrant::p_SubControl(QStringLiteral("87654321"), QStringLiteral("0"), false), povoleno);
        // The evaluation has to agree with p_SubControl in each case, so a subject that is opened
        // also gets its deadlines back.
        EXPECT_EQ(stavy(), povoleno ? TStavyTerminu{TStavTerminu::stBliziSe} : TStavyTerminu{});
    }
    // Another subject of a refused IČO stays refused.
    grant(t, "EvidOzn", QStringLiteral("EV-JINY"));
    TDASubGrant::p_DeinicializacePrav();
    // This IČO fits neither the mask nor the subject that holds EV-JINY. The designation opens its
    // own subject and does not lift the mask for others.
    EXPECT_FALSE(TDASubGrant::p_SubControl(QStringLiteral("11223344"), QStringLiteral("0"), false));
}

}  // namespace
