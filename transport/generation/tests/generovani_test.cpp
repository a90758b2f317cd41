// The waste-record batches generated from transport records: the rules and order of the
// batches, the handling codes by the partner, the refusals rolling a transport back,
// the qualification of transports, the bulk selection, the skipped transports and the log.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "ADateEdit.h"
#include "fDAVudadGenEvid.h"
#include "fDAVudadGenInfo.h"
#include "uDAVudadGenEvid.h"
#include "uGlobalEventHandler.h"
#include "uPovoleniOdpadu.h"
#include "uSepnoZpravy.h"
#include "uVudadAkce.h"
#include "uWSVudad.h"
#include "TestRoot.h"

namespace {

// The batch columns this system writes, beside the waste-records program's own; a
// commit fails while a batch of the waste 999999 is in it.
QString schema() {
    // New subjects are numbered from 100, clear of the fixed keys 1 to 5. SET TERM changes the
    // terminator so that semicolons inside the trigger bodies do not end the statement. The commit
    // trigger lets the insert through and fails later, which is the only moment the commit error
    // can be tested.
    return fixtures::productDbScript() + QStringLiteral(R"SQL(
ALTER SEQUENCE GEN_SUBJEKT RESTART WITH 100;
ALTER TABLE ODPEVI ADD MN_KUS INTEGER;
ALTER TABLE ODPEVI ADD VRAK_ZNACKA VARCHAR(255) COLLATE PXW_CSY;
ALTER TABLE ODPEVI ADD VRAK_DRUH VARCHAR(1) COLLATE PXW_CSY;
ALTER TABLE ODPEVI ADD ZVRAKU SMALLINT;
ALTER TABLE ODPEVI ADD ELEKTROSKUP VARCHAR(2) COLLATE PXW_CSY;
ALTER TABLE ODPEVI ADD POZN VARCHAR(80) COLLATE PXW_CSY;
ALTER TABLE ODPEVI ADD CISZAK VARCHAR(20) COLLATE PXW_CSY;
CREATE EXCEPTION E_ODPEVI_COMMIT 'commit odmitnut';
SET TERM ^ ;
CREATE TRIGGER ODPEVI_BI FOR ODPEVI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID_ODPEVI IS NULL) THEN NEW.ID_ODPEVI = GEN_ID(GEN_ODPEVI, 1);
END^
CREATE TRIGGER ODPEVI_COMMIT ACTIVE ON TRANSACTION COMMIT AS
BEGIN
  IF (EXISTS (SELECT 1 FROM ODPEVI WHERE KOD_ODP = '999999')) THEN EXCEPTION E_ODPEVI_COMMIT;
END^
SET TERM ; ^
)SQL");
}

// ELP_STAV holds an index, not the enum value itself, so the state is converted before it goes
// into the SQL.
const int cPotvrzeno = TVudadStav::VurevIndex(TStavVUREVTyp::szPotvrzeno);

// Shared ground for the generation tests: one database for the suite, fresh rows for each test,
// and helpers that build a transport, prepare a generator and read back the batches. Global hooks
// and caches are set in SetUp and cleared in TearDown, because they outlive a single test.
class Generovani : public ::testing::Test {
  protected:
    // Static, so the schema script runs once for the suite. The rows survive from test to test,
    // which is why SetUp deletes them.
    static inline db::testing::TestDatabase* t = nullptr;
    static void SetUpTestSuite() { t = new db::testing::TestDatabase(schema()); }
    static void TearDownTestSuite() {
        delete t;
        t = nullptr;
    }

    void SetUp() override {
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [](db::Database*& d) { d = &t->db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        // Parameters and permits are cached outside the database. Without clearing them a test
        // could see values read from the previous test's rows.
        TLoadedTlmParams::Zapomenout();
        TPovoleniOdpadu::ClearAllCache();
        // A box with just an OK button is answered OK, any other one with odpoved. The button type
        // sits in the low bits of the flags, hence the mask.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int f) {
            boxes << text;
            return (f & RIdiro::MB_TYPEMASK) == RIdiro::MB_OK ? RIdiro::IDOK : odpoved;
        };
        // Tables are emptied before the inserts reuse the same keys. The subjects differ in TYPSUB
        // and state on purpose: 3 is of type O, 4 of type Z in an EU state, 5 of type Z outside
        // the EU, and the expected handling codes depend on this.
        t->exec(QStringList{
            "DELETE FROM ODPEVI", "DELETE FROM POVOLODP", "DELETE FROM POVOLODPNAKL", "DELETE FROM ELP_ODPADY",
            "DELETE FROM ELP_NAKLADKA", "DELETE FROM ELP_PREPRAVA", "DELETE FROM ELP_UCASTNIK", "DELETE FROM SUBJEKT",
            "DELETE FROM NAKLODP", "DELETE FROM STAT", "DELETE FROM KATALOG", "DELETE FROM ZUJ",
            "INSERT INTO STAT (KOD_STAT, NAZEV, CLEN_EU) VALUES ('DE', 'Německo', 1)",
            "INSERT INTO STAT (KOD_STAT, NAZEV, CLEN_EU) VALUES ('US', 'USA', 0)",
            "INSERT INTO ZUJ (NUTS5, NAZEV) VALUES ('554782', 'Kladno')",
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('130205', 'Oleje', 'N')",
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150110', 'Obaly', 'N')",
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, TYPSUB) VALUES (1, 1, '0', 'Evident', 11, 'F')",
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, TYPSUB) VALUES (2, 2, '0', 'Prijemce', 22, 'F')",
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, TYPSUB) VALUES (3, 3, '0', 'Obec', 33, 'O')",
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, TYPSUB, KOD_STAT) VALUES (4, 4, '0', 'Gmbh', 'Z', "
            "'DE')",
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, TYPSUB, KOD_STAT) VALUES (5, 5, '0', 'Inc', 'Z', "
            "'US')",
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('A00', 1, 0)",
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('AN3', 0, 1)",
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('B00', 1, 1)",
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('BN3', 0, 1)",
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('BN30', 1, 1)",
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('BN6', 1, 1)",
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('BN16', 1, 1)",
            // participants: 1 sender (evident), 2 recipient, 3 a loading place of the evident
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ICP, ELU_IDSUB) VALUES (1, '11', 'Evident', "
            "'CZP001', 1)",
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ICZ, ELU_IDSUB) VALUES (2, '22', 'Prijemce', "
            "'CZA002', 2)",
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_IDSUB) VALUES (3, '11', 'Misto', 1)",
            "INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_IDSUB) VALUES (4, '33', 'Obec', 3)",
        });
        commit();
        boxes.clear();
        // No is the default, so a question a test does not expect ends in a refusal and not in a
        // silent consent.
        odpoved = RIdiro::IDNO;
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        // The hook and the registry are globals that single tests replace; left set, they would
        // leak into the next one.
        TVudadGenerovaniEvidence::OtevriVolby = nullptr;
        gVudadGenRegistr = TVudadGenRegistr();
        commit();
        TPovoleniOdpadu::ClearAllCache();
        TLoadedTlmParams::Zapomenout();
        TGeh::p_Clear();
    }
    static void commit() {
        if (t->transaction().active()) t->transaction().commit();
    }
    static db::Database* db() { return &t->db(); }

    // A transport of the evident 1 from the sender 1 to the recipient 2 with the loading
    // places (participant, wastes) given; its key.
    qint64 preprava(qint64 pId, int pTyp, const QList<QPair<int, QStringList>>& pMista,
                    const QString& pDalsi = QString(), const QString& pHodnoty = QString()) {
        // Handed over on 30 April and taken over on 2 May 2022, so a test can tell which of the
        // two dates a batch or a log line uses. The number in the ICOL is the transport's key.
        t->exec(QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL, ELP_EVIDENT, ELP_ODESILATEL, ELP_PRIJEMCE, "
                               "ELP_TYP_ODESILATELE, ELP_STAV, ELP_DATUM_PREDANI, ELP_DATUM_PREVZETI%1) VALUES (%2, "
                               "'ICOL-%2', 1, 1, 2, %3, %4, '2022-04-30', '2022-05-02'%5)")
                    .arg(pDalsi.isEmpty() ? QString() : QStringLiteral(", ") + pDalsi)
                    .arg(pId)
                    .arg(pTyp)
                    .arg(cPotvrzeno)
                    .arg(pHodnoty.isEmpty() ? QString() : QStringLiteral(", ") + pHodnoty));
        int poradi = 0;
        for (const auto& m : pMista) {
            ++poradi;
            // Derives the key from the transport: 100 has the loading places 1001 and 1002. It
            // stays unique as long as a transport has fewer than ten places.
            const qint64 nakl = pId * 10 + poradi;
            t->exec(QStringLiteral("INSERT INTO ELP_NAKLADKA (ELN_ID, ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK, "
                                   "ELN_ID_PREPRAVA) VALUES (%1, %2, %3, %4)")
                        .arg(nakl)
                        .arg(poradi)
                        .arg(m.first)
                        .arg(pId));
            int o = 0;
            for (const QString& kod : m.second) {
                ++o;
                // The order number is written as the piece count too, so the first waste of a
                // place has 1 piece and the second 2.
                t->exec(QStringLiteral("INSERT INTO ELP_ODPADY (ELO_PORADOVE_CISLO, ELO_KOD_ODP, ELO_MNOZSTVI, "
                                       "ELO_POCET_KUSU, ELO_NAKLADKA) VALUES (%1, '%2', 1.25, %1, %3)")
                            .arg(o)
                            .arg(kod)
                            .arg(nakl));
            }
        }
        commit();
        return pId;
    }

    // The batches as "waste|subject|partner|code", in the order written.
    static QStringList davky() {
        QStringList r;
        // The helper commit may have ended the transaction, and the query needs a running one.
        if (!t->transaction().active()) t->transaction().start();
        db::Query q(t->db().defaultTransaction());
        // The keys come from a generator in the insert trigger, so sorting by them gives the order
        // of writing.
        q.setSql(QStringLiteral("select KOD_ODP, ID_SUB, ID_SUBP, KOD_NAKL from ODPEVI order by ID_ODPEVI"));
        for (q.execQuery(); !q.eof(); q.next())
            r << QStringLiteral("%1|%2|%3|%4").arg(q.asString(0), q.asString(1), q.asString(2), q.asString(3));
        q.close();
        return r;
    }

    // Replaces the generator held by the fixture. A pointer from an earlier call is dangling after
    // this, so tests take the new one each time. The evident is subject 1 here; bulk tests pass -1
    // as the transport.
    TVudadGenerovaniEvidence* gen(const TVudadGen& pGen, qint64 pIdPre) {
        g = std::make_unique<TVudadGenerovaniEvidence>(db());
        g->FGen = pGen;
        g->FIdPre = pIdPre;
        g->FIdEvid = 1;
        return g.get();
    }

    // Options for the sender's side. Handing over uses BN3 in both cases; the take-over code B00
    // is filled in only for a paired batch and is later replaced by the type of the partner.
    static TVudadGen odesilatel(bool pParova, qint64 pPartner = 0) {
        TVudadGen r;
        r.Odesilatel.Generovat = true;
        r.Odesilatel.ParovouDavku = pParova;
        r.Odesilatel.Partner = pPartner;
        r.Odesilatel.KodPrevzeti = pParova ? QStringLiteral("B00") : QString();
        r.Odesilatel.KodPredani = QStringLiteral("BN3");
        return r;
    }

    // Runs pAkce while answering the result form; its count and log panel.
    struct Vysledek {
        QString pocet;
        bool log = false;
        bool shown = false;
    };
    template <class F>
    Vysledek sVysledkem(F pAkce) {
        Vysledek v;
        // The result form blocks inside its own event loop, so the code after pAkce cannot reach
        // it. The timer keeps firing in that loop, reads the form and closes it; without this the
        // test would hang.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Reacts to the result form alone. Any other modal window is left as it is, and shown
            // then remains false.
            if (auto* f = qobject_cast<TfrmDAVudadGenInfo*>(QApplication::activeModalWidget())) {
                v.shown = true;
                v.pocet = f->lblPocet->text();
                v.log = !f->pnlLog->isHidden();
                f->reject();
            }
        });
        timer.start(5);
        pAkce();
        return v;
    }

    std::unique_ptr<TVudadGenerovaniEvidence> g;
    QStringList boxes;
    int odpoved = RIdiro::IDNO;
};

// Two loading places with two wastes each, and two batches for a waste, make 8. Both places belong
// to the evident, so the sequence for one place simply repeats.
TEST_F(Generovani, StationarySenderWithPairedBatchWritesEightBatchesInOrder) {
    preprava(100, 1, {{1, {"130205", "150110"}}, {3, {"130205", "150110"}}});
    auto* x = gen(odesilatel(true, 3), 100);
    EXPECT_TRUE(x->GenerujPrepravu());
    EXPECT_EQ(x->FPocetDavek, 8);
    // For a waste the handover to the recipient comes first, then the paired take-over from
    // partner 3, whose type O turns B00 into BN30.
    const QStringList misto{"130205|1|2|BN3", "130205|1|3|BN30", "150110|1|2|BN3", "150110|1|3|BN30"};
    EXPECT_EQ(davky(), misto + misto);
    // The columns of one batch: category by the transport, the back link, pieces.
    EXPECT_EQ(t->scalar("select count(*) from ODPEVI where KTG = 'N' and VUDAD_ID = 100 and MN_PLUS = 1.25 and "
                        "DATUM = '2022-05-02' and ID_UPRES > 0 and MN_MINUS is null and ZVRAKU = 0"),
              "8");
    // The two piece counts are those of the loaded wastes, 1 for the first and 2 for the second.
    EXPECT_EQ(t->scalar("select list(distinct MN_KUS) from ODPEVI"), "1,2");
    // The evident is listed once although eight batches were written for it.
    EXPECT_EQ(*x->FGenerovaniEvidenti, QList<qint64>{1});
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
}

TEST_F(Generovani, PairedTakeOverCodeFollowsThePartnerType) {
    struct Pripad {
        qint64 partner;
        QString kod;
    };
    // The same B00 gives three codes: BN30 for type O, BN6 for a foreign partner in the EU, BN16
    // for one outside it.
    for (const Pripad& p : {Pripad{3, "BN30"}, Pripad{4, "BN6"}, Pripad{5, "BN16"}}) {
        // The transport is inserted again under the same key in the next step, so its rows go
        // first, from wastes up to the transport.
        t->exec(QStringList{"DELETE FROM ODPEVI", "DELETE FROM ELP_ODPADY", "DELETE FROM ELP_NAKLADKA",
                            "DELETE FROM ELP_PREPRAVA"});
        preprava(200, 1, {{1, {"130205"}}});
        auto* x = gen(odesilatel(true, p.partner), 200);
        x->GenerujPrepravu();
        EXPECT_EQ(davky(), QStringList({"130205|1|2|BN3", QStringLiteral("130205|1|%1|%2").arg(p.partner).arg(p.kod)}))
            << p.kod.toStdString();
    }
    // A code other than "B00" is written as chosen.
    t->exec(QStringList{"DELETE FROM ODPEVI"});
    // Transport 200 is still there from the last pass. Its batches had to be removed, because a
    // transport that already has some is refused.
    TVudadGen o = odesilatel(true, 3);
    o.Odesilatel.KodPrevzeti = QStringLiteral("A00");
    gen(o, 200)->GenerujPrepravu();
    EXPECT_EQ(davky().value(1), QStringLiteral("130205|1|3|A00"));
}

TEST_F(Generovani, RecipientAndProductionBatches) {
    // The evident as recipient of a sender of type "F": the take-over "B00" with the
    // sender as partner, then the paired batch without partner.
    t->exec(QStringList{"UPDATE ELP_UCASTNIK SET ELU_IDSUB = 5 WHERE ELU_ID = 1",
                        "UPDATE ELP_UCASTNIK SET ELU_IDSUB = 1 WHERE ELU_ID = 2",
                        "UPDATE SUBJEKT SET TYPSUB = 'F', KOD_STAT = NULL WHERE ID_SUB = 5"});
    commit();
    preprava(300, 1, {{1, {"130205"}}});
    TVudadGen r;
    r.Odesilatel.Generovat = true;  // the evident is not the sender: nothing on that side
    r.Prijemce.Generovat = true;
    r.Prijemce.ParovouDavku = true;
    r.Prijemce.ParovaNakl = QStringLiteral("A00");
    gen(r, 300)->GenerujPrepravu();
    // A batch without a partner is stored with its own subject in ID_SUBP, so the paired A00 reads
    // 1|1.
    EXPECT_EQ(davky(), QStringList({"130205|1|5|B00", "130205|1|1|A00"}));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();

    // Neither sender nor recipient: no batch, no error.
    t->exec(QStringList{"DELETE FROM ODPEVI", "UPDATE ELP_UCASTNIK SET ELU_IDSUB = 2 WHERE ELU_ID = 2"});
    commit();
    // The options still ask for both sides, yet neither participant is the evident. Such a
    // transport is passed over without a log line, unlike a refused one.
    auto* x = gen(r, 300);
    x->GenerujPrepravu();
    EXPECT_EQ(x->FPocetDavek, 0);
    EXPECT_TRUE(davky().isEmpty());
    EXPECT_FALSE(x->FLog);
}

TEST_F(Generovani, MobileProcessingByLoadingPlaceAndNotForSepno) {
    // Type 3 into the loading place's register (its subject 3 is not the run's evident).
    preprava(400, 3, {{4, {"130205"}}}, "ELP_SEPNO_NE", "1");
    TVudadGen o;
    o.Odesilatel.Generovat = true;
    o.Typ3a4 = TUcastnikPrepravy::upNakladka;
    gen(o, 400)->GenerujPrepravu();
    // The register first gets an A00 with no partner, then an AN3 handing the waste to recipient
    // 2.
    EXPECT_EQ(davky(), QStringList({"130205|3|3|A00", "130205|3|2|AN3"}));
    // The catalogue gives this waste the category N. The O comes from the transport, which is
    // marked as not meant for SEPNO; compare the N of an ordinary transport in the eight-batch
    // test.
    EXPECT_EQ(t->scalar("select list(distinct KTG) from ODPEVI"), "O");
    // Without the copy right into a partner's register the transport is refused.
    t->exec(QStringList{"DELETE FROM ODPEVI", "INSERT INTO SKUPUZIV (KOD_SKUP, LOGIN) VALUES ('G', 'NOVAK')",
                        "INSERT INTO ZAKAZ (KOD_SKUP, KOD_PRAVO) VALUES ('G', 'OLM_COPYPART')"});
    commit();
    auto* x = gen(o, 400);
    x->GenerujPrepravu();
    // Cleared before the checks: SetUp does not empty these two tables, and a failed ASSERT would
    // leave the ban to the following tests.
    t->exec(QStringList{"DELETE FROM ZAKAZ", "DELETE FROM SKUPUZIV"});
    commit();
    EXPECT_TRUE(davky().isEmpty());
    ASSERT_TRUE(x->FLog);
    // Fields of a log line are separated by tabs; the ninth, index 8, is the reason.
    EXPECT_EQ(x->FLog->first().section('\t', 8),
              QStringLiteral("Odpad partnerskému subjektu nemůže být vygenerován. Nemáte právo na kopii odpadů do "
                             "partnerské evidence."));
}

TEST_F(Generovani, ThirdBatchRefusedRollsTheTransportBackAndLogsOneLine) {
    // Type 2: the second loading place's subject is the evident itself, so its
    // take-over batch (the third) may not have it as partner.
    preprava(500, 2, {{4, {"130205"}}, {3, {"150110"}}});
    preprava(501, 1, {{1, {"130205"}}});
    auto* x = gen(odesilatel(false), 500);
    x->GenerujPrepravu();
    // The count goes back as well: the two batches written before the refusal are not reported.
    EXPECT_EQ(x->FPocetDavek, 0);
    EXPECT_TRUE(davky().isEmpty());
    ASSERT_TRUE(x->FLog);
    // One line for the transport, however many of its batches were lost.
    ASSERT_EQ(x->FLog->size(), 1);
    const QStringList f = x->FLog->first().split('\t');
    // Date of take-over, then name, number and place code of the sender and of the recipient, then
    // the reason. The number 11 is padded to eight digits.
    EXPECT_EQ(f, QStringList({"ICOL-500", "02.05.2022", "Evident", "00000011", "CZP001", "Prijemce", "00000022",
                              "CZA002",
                              "Dávka odpadu 150110/B00 nesmí mít jako partnera subjekt totožný s evidentem."}));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    // The run goes on with the next transport.
    x->FIdPre = 501;
    x->GenerujPrepravu();
    // Counts only the new transport, since the refused one added nothing.
    EXPECT_EQ(x->FPocetDavek, 1);
    EXPECT_EQ(davky(), QStringList{"130205|1|2|BN3"});
    // Batches exist now: the transport is refused.
    x->GenerujPrepravu();
    // The log belongs to the generator and grows with each refusal, so the newest reason is the
    // last line.
    EXPECT_EQ(x->FLog->last().section('\t', 8), QStringLiteral("Z VUREV již byly generovány dávky odpadů."));
    EXPECT_EQ(davky().size(), 1);
}

TEST_F(Generovani, FailingCommitShowsTheCauseAndStoresNothing) {
    // Batches of this waste are accepted on insert and rejected by the commit trigger, so the
    // failure comes after generation has finished.
    t->exec(QStringList{"INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('999999', 'Zkusebni', 'N')"});
    commit();
    preprava(650, 1, {{1, {"130205", "999999"}}});
    auto* x = gen(odesilatel(false), 650);
    // A failed commit does not turn the result to false. The zero count and the message are what
    // show it.
    EXPECT_TRUE(x->GenerujPrepravu());
    EXPECT_EQ(x->FPocetDavek, 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Při ukládání vygenerovaných dávek došlo k chybě!\r\n\r\n")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("commit odmitnut")));
    // The cause goes to a message box; the log is for refused transports and stays unset.
    EXPECT_FALSE(x->FLog);
    EXPECT_TRUE(davky().isEmpty());
}

TEST_F(Generovani, MissingPartnerIsRefused) {
    preprava(600, 1, {{1, {"130205"}}});
    // A paired batch is asked for with partner 0, that is without any.
    auto* x = gen(odesilatel(true, 0), 600);
    x->GenerujPrepravu();
    // The handover to recipient 2 would be valid by itself, but it goes back together with the
    // refused paired batch.
    EXPECT_TRUE(davky().isEmpty());
    ASSERT_TRUE(x->FLog);
    // The wastes come in the database's order; the log names the one that needs a partner.
    QStringList zpravy;
    for (const QString& r : *x->FLog) zpravy << r.section('\t', 8);
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Dávka odpadu 130205 vyžaduje partnera, ale ten není zadán.")))
        << zpravy.join(QLatin1Char('|')).toStdString();
}

TEST_F(Generovani, CitizensSubjectIsMadeOnceAndStaysAfterRollback) {
    // This participant has no link to a subject, just a municipality code, so the generator has to
    // find or create the subject for its citizens.
    t->exec(QStringList{"INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ZUJ) VALUES (9, '90000000', "
                        "'Jan Novák', '554782')"});
    commit();
    // Type 3 into the loading place's register; the missing partner of the second
    // batch ("AN3" needs one) is made impossible by removing the recipient's link.
    preprava(700, 3, {{9, {"130205", "150110"}}});
    // Both the subject link and the transport's recipient are cleared; either one could otherwise
    // still supply a partner.
    t->exec(QStringList{"UPDATE ELP_UCASTNIK SET ELU_IDSUB = NULL WHERE ELU_ID = 2",
                        "UPDATE ELP_PREPRAVA SET ELP_PRIJEMCE = NULL WHERE ELP_ID = 700"});
    commit();
    TVudadGen o;
    o.Odesilatel.Generovat = true;
    o.Typ3a4 = TUcastnikPrepravy::upNakladka;
    auto* x = gen(o, 700);
    x->GenerujPrepravu();
    // A notice with one button: the hook answers it OK although the default answer for questions
    // is No.
    EXPECT_EQ(boxes, QStringList{"Subjekt Občané obce Kladno neexistuje a bude založen."});
    ASSERT_TRUE(x->FLog);
    // The wastes come in the database's order; the log names the one that needs a partner.
    QStringList zpravy;
    for (const QString& r : *x->FLog) zpravy << r.section('\t', 8);
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Dávka odpadu 130205 vyžaduje partnera, ale ten není zadán.")))
        << zpravy.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(davky().isEmpty());
    // The subject must outlive the refusal that removed the batches, so it cannot be part of the
    // same rollback.
    EXPECT_EQ(t->scalar("select NAZEV1 from SUBJEKT where TYPSUB = 'B' and NUTS5 = '554782'"),
              QStringLiteral("Občané obce Kladno"));
    // The next run finds it without asking.
    boxes.clear();
    // Fails for the same missing partner, but the subject now exists, so there is no second notice
    // and the count below stays at one.
    gen(o, 700)->GenerujPrepravu();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(t->scalar("select count(*) from SUBJEKT where TYPSUB = 'B'"), "1");
}

// Checks the state rule on plain records, without the database. Each row is one combination of
// dates, state and the SEPNO flag with the expected verdict.
TEST_F(Generovani, QualificationOfTransports) {
    struct Pripad {
        QDate predani, prevzeti;
        TStavVUREVTyp stav;
        bool sepnoNe;
        bool ok;
    };
    // One day on either side of the start of SEPNO, 2 May 2018.
    const QDate pred(2018, 5, 1), po(2018, 6, 1);
    // A handover before the start, or none at all, passes in any state. After it the transport has
    // to be confirmed, or be marked as not for SEPNO and have a take-over date.
    const Pripad pripady[] = {
        {pred, po, TStavVUREVTyp::szOhlaseno, false, true},  // before the start of SEPNO
        {QDate(), po, TStavVUREVTyp::szOhlaseno, false, true},
        {po, po, TStavVUREVTyp::szPotvrzeno, false, true},
        {po, po, TStavVUREVTyp::szOhlaseno, false, false},
        {po, po, TStavVUREVTyp::szNeohlaseno, true, true},
        {po, QDate(), TStavVUREVTyp::szNeohlaseno, true, false},  // without take-over
        {po, po, TStavVUREVTyp::szNeohlaseno, false, false},
    };
    for (const Pripad& p : pripady) {
        TPreprava h;
        h.DATUM_PREDANI = p.predani;
        h.DATUM_PREVZETI = p.prevzeti;
        h.STAV = TVudadStav::VurevIndex(p.stav);
        h.SEPNO_NE = p.sepnoNe;
        EXPECT_EQ(TVudadGenerovaniEvidence::OverStavPrepravy(h), p.ok) << int(p.stav) << p.sepnoNe;
    }
}

TEST_F(Generovani, SingleRunRefusalsBeforeTheOptions) {
    int volby = 0;
    // Counts the openings. All three refusals must come before the options, so the counter is
    // still 0 at the end.
    TVudadGenerovaniEvidence::OtevriVolby = [&](db::Database*, bool, qint64, TVudadGen&) {
        ++volby;
        return false;
    };
    preprava(800, 1, {{1, {"130205"}}}, "ELP_SEPNO_NE, ELP_ICOL_S", "1, 'x'");
    // Marked as not for SEPNO, but without a take-over date, so that exception does not apply and
    // the first check refuses it.
    t->exec(QStringList{QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_DATUM_PREDANI = '2022-05-01', ELP_STAV = %1, "
                                       "ELP_DATUM_PREVZETI = NULL WHERE ELP_ID = 800")
                            .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno))});
    commit();
    EXPECT_FALSE(TVudadGenerovaniEvidence::GenerovatJednotlive(db(), 800, 1, nullptr));
    EXPECT_EQ(boxes, QStringList{"Nad tímto záznamem není možné generovat evidenci.\r\nVUREV musí být ve stavu "
                                 "Potvrzeno nebo Neurčeno pro SEPNO."});
    // Taken over in 2023: only the new-law notice.
    boxes.clear();
    // Now confirmed, so the state passes; the take-over in January 2023 is what stops it.
    t->exec(QStringList{QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1, ELP_DATUM_PREVZETI = '2023-01-05' "
                                       "WHERE ELP_ID = 800")
                            .arg(cPotvrzeno)});
    commit();
    EXPECT_FALSE(TVudadGenerovaniEvidence::GenerovatJednotlive(db(), 800, 1, nullptr));
    EXPECT_EQ(boxes.size(), 1);
    // The wording of the notice is not fixed here, only that it is not the message about the
    // state.
    EXPECT_FALSE(boxes.value(0).startsWith(QStringLiteral("Nad tímto")));
    // Marked for synchronisation (no comparison asked: the answer is No).
    boxes.clear();
    // The date is back in 2022 to get past the notice, leaving the synchronisation mark as the
    // reason to refuse.
    t->exec(QStringList{"UPDATE ELP_PREPRAVA SET ELP_DATUM_PREVZETI = '2022-05-02', ELP_K_SYNCHRONIZACI = 1 "
                        "WHERE ELP_ID = 800"});
    commit();
    EXPECT_FALSE(TVudadGenerovaniEvidence::GenerovatJednotlive(db(), 800, 1, nullptr));
    // Looks at the last box, because the question about comparing with SEPNO may come before it.
    EXPECT_EQ(boxes.last(), QStringLiteral("Nad tímto záznamem není možné generovat evidenci.\r\nZáznam je určen k "
                                           "synchronizaci."));
    EXPECT_EQ(volby, 0);
}

TEST_F(Generovani, SingleRunGeneratesRecalculatesAndShowsTheResult) {
    preprava(900, 1, {{1, {"130205"}}});
    t->exec(QStringList{"UPDATE ELP_PREPRAVA SET ELP_ICOL = NULL WHERE ELP_ID = 900"});
    commit();
    // Stands in for the options form: checks what it is called with, fills in the sender's options
    // and confirms.
    TVudadGenerovaniEvidence::OtevriVolby = [](db::Database*, bool pHromadne, qint64 pIdPre, TVudadGen& pGen) {
        EXPECT_FALSE(pHromadne);
        EXPECT_EQ(pIdPre, 900);
        pGen = odesilatel(false);
        return true;
    };
    QList<qint64> prepocet;
    bool vysledek = false;
    const Vysledek v = sVysledkem([&] {
        // The last argument is called with the key of an evident whose batches changed. One
        // evident is expected once.
        vysledek = TVudadGenerovaniEvidence::GenerovatJednotlive(db(), 900, 1,
                                                                 [&](qint64 pId) { prepocet << pId; });
    });
    EXPECT_TRUE(vysledek);
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(v.pocet, QStringLiteral("Počet vygenerovaných dávek: 1"));
    // Nothing was refused, so there is no log to offer.
    EXPECT_FALSE(v.log);
    EXPECT_EQ(prepocet, QList<qint64>{1});
    EXPECT_EQ(davky(), QStringList{"130205|1|2|BN3"});
}

TEST_F(Generovani, BulkSelectionSkipsAndLogs) {
    QTemporaryDir dir;
    // The log is written beside the settings file, so pointing that file into a temporary folder
    // keeps the test's log there.
    gVudadGenRegistr.IniFile = dir.filePath(QStringLiteral("halvern.ini"));
    TVudadGen gen;
    gen.Odesilatel = odesilatel(false).Odesilatel;
    gen.Rozsah.StavPotvrzeno = true;
    gen.Rozsah.ZaOznacene = true;
    preprava(1000, 1, {{1, {"130205"}}});
    // The local options hide the helper of the same name, hence this->.
    auto* x = this->gen(gen, -1);
    x->FHromadne = true;
    // Only the marked ones, none marked.
    EXPECT_FALSE(x->GenerujVyber());
    // An empty selection ends with this message, without opening the result form.
    EXPECT_EQ(boxes, QStringList{"Nebyly nalezeny žádné záznamy přepravy podle zvoleného filtru."});

    // Two transports marked for synchronisation: one warning, two log lines; the third
    // is generated. The comparison with SEPNO is declined.
    boxes.clear();
    preprava(1001, 1, {{1, {"130205"}}}, "ELP_K_SYNCHRONIZACI", "1");
    preprava(1002, 1, {{1, {"150110"}}}, "ELP_K_SYNCHRONIZACI", "1");
    // From here the transports are chosen by period, not by marks; all three were taken over
    // inside 2022.
    gen.Rozsah.ZaOznacene = false;
    gen.Rozsah.DatumOd = QDate(2022, 1, 1);
    gen.Rozsah.DatumDo = QDate(2022, 12, 31);
    x = this->gen(gen, -1);
    x->FHromadne = true;
    bool vysledek = false;
    const Vysledek v = sVysledkem([&] { vysledek = x->GenerujVyber(); });
    EXPECT_TRUE(vysledek);
    // Only transport 1000 yields a batch; the other two are skipped and still do not stop the run.
    EXPECT_EQ(v.pocet, QStringLiteral("Počet vygenerovaných dávek: 1"));
    EXPECT_TRUE(v.log);
    const QString varovani = QStringLiteral("Výběr obsahuje problematický záznam.\r\nZáznam je určen k "
                                            "synchronizaci.\r\n\r\nTakové záznamy budou přeskočeny.");
    // Two transports have the same problem, but the user is warned about that kind of problem
    // once.
    EXPECT_EQ(boxes.count(varovani), 1);
    EXPECT_EQ(davky(), QStringList{"130205|1|2|BN3"});
    QFile f(dir.filePath(QStringLiteral("hromadne_generovani.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    const QList<QByteArray> radky = obsah.split('\n');
    // One line end for each skipped transport, in the Windows form CR LF. Splitting by LF
    // therefore leaves the CR at the end of a line.
    EXPECT_EQ(obsah.count("\r\n"), 2);
    EXPECT_TRUE(radky.value(0).startsWith("ICOL-1001\t02.05.2022\tEvident\t"));
    EXPECT_TRUE(radky.value(1).startsWith("ICOL-1002\t"));
    // Eight tabs make nine fields, the same layout as in the log held in memory.
    EXPECT_EQ(radky.value(0).count('\t'), 8);
    // Windows-1250: the reason's "á" and "č" are the single bytes E1 and E8, not UTF-8.
    EXPECT_TRUE(radky.value(0).endsWith("\tZ\xE1znam je ur\xE8" "en k synchronizaci.\r")) << radky.value(0).toHex(' ').toStdString();
    // C4 8D is the letter "č" in UTF-8. The literal above is split after E8 because the following
    // "e" is a hex digit and would be taken into the escape.
    EXPECT_FALSE(obsah.contains("\xC4\x8D"));
    // A period outside the transports' dates selects nothing.
    gen.Rozsah.DatumOd = QDate(2021, 1, 1);
    gen.Rozsah.DatumDo = QDate(2021, 12, 31);
    x = this->gen(gen, -1);
    x->NactiPrepravy();
    // With nothing selected the list is not created at all, so callers must test the pointer
    // before using it.
    EXPECT_FALSE(x->FPrepravy);
}

TEST_F(Generovani, LogGoesToAPrivateFolderWithoutTheSettingsFolder) {
    QTemporaryDir dir;
    // Redirects the user's state folder into the temporary one, so the fallback can be observed
    // without touching the real one.
    nerta::testing::EnvGuard env("XDG_STATE_HOME", dir.path().toUtf8());
    // The folder "neni" is never created, which is what forces the fallback.
    gVudadGenRegistr.IniFile = dir.filePath(QStringLiteral("neni/halvern.ini"));
    const QString slozka = TVudadGenerovaniEvidence::SlozkaLogu();
    // Restored before the checks, so a failed one cannot leave the changed variable behind.
    env.restore();
    EXPECT_EQ(slozka, dir.filePath(QStringLiteral("Tolmark")));
    // None of the tested bits may be set: no reading by the group or others, no writing by others.
    EXPECT_EQ(QFile::permissions(slozka) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

TEST_F(Generovani, OptionsPairedBatchAndPartnerChangeTheSenderCodes) {
    preprava(1100, 1, {{1, {"130205"}}});
    TfrmDAVudadGenEvid f(db(), false, 1100);
    // Reads the offered codes as they stand at the moment of the call, since the form refills the
    // list on each change.
    const auto polozky = [&] {
        QStringList r;
        for (int i = 0; i < f.cmbNaklOdes->count(); ++i) r << f.cmbNaklOdes->itemText(i);
        return r;
    };
    // Without a paired batch an item is the handover code alone; with one it becomes a pair,
    // take-over first.
    EXPECT_EQ(polozky(), QStringList({"AN3", "BN3", "CN3"}));
    // The chosen row must survive the refilling: BN3 turns into "B00, BN3" and later into "BN30,
    // BN3".
    f.cmbNaklOdes->setCurrentIndex(1);
    EXPECT_TRUE(f.edtPartner->isHidden());
    f.boxOdesParova->setChecked(true);
    EXPECT_EQ(polozky(), QStringList({"A00, AN3", "B00, BN3", "C00, CN3"}));
    EXPECT_EQ(f.cmbNaklOdes->currentText(), QStringLiteral("B00, BN3"));
    EXPECT_FALSE(f.edtPartner->isHidden());
    // A paired batch needs its partner before closing.
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(boxes.last(), QStringLiteral("Vyberte partnera párové dávky."));
    // Subject 3 is of type O, so choosing it replaces B00 by BN30 in the list at once.
    f.NastavPartnera(3);
    EXPECT_EQ(f.edtPartner->text(), QStringLiteral("Obec"));
    EXPECT_EQ(f.cmbNaklOdes->currentText(), QStringLiteral("BN30, BN3"));
    EXPECT_TRUE(f.FormCloseQuery());
    const TVudadGen g = f.Volby();
    EXPECT_TRUE(g.Odesilatel.Generovat);
    EXPECT_TRUE(g.Odesilatel.ParovouDavku);
    EXPECT_EQ(g.Odesilatel.Partner, 3);
    // The selected pair is split into the two codes, already with the replacement made, so "BN30,
    // BN3" gives BN30 and BN3.
    EXPECT_EQ(g.Odesilatel.KodPrevzeti, QStringLiteral("BN30"));
    EXPECT_EQ(g.Odesilatel.KodPredani, QStringLiteral("BN3"));
    // "A00, AN3" asks no partner.
    f.cmbNaklOdes->setCurrentIndex(0);
    EXPECT_TRUE(f.edtPartner->isHidden());
    // Only the sender's group and its own type's row, no range.
    EXPECT_TRUE(f.grpRozsah->isHidden());
    EXPECT_TRUE(f.grpPrijemce->isHidden());
    EXPECT_TRUE(f.grpNakladky->isHidden());
    // The rows are indexed from zero: pnlTyp[0] belongs to sender type 1, the type of this
    // transport.
    EXPECT_FALSE(f.pnlTyp[0]->isHidden());
    EXPECT_TRUE(f.pnlTyp[1]->isHidden());
}

TEST_F(Generovani, OptionsShowTheGroupsOfTheEvidentsRole) {
    // Sender type 2 shows the second row and the general note, and offers no paired batch.
    preprava(1200, 2, {{1, {"130205"}}});
    {
        TfrmDAVudadGenEvid f(db(), false, 1200);
        EXPECT_FALSE(f.pnlTyp[1]->isHidden());
        EXPECT_TRUE(f.pnlTyp[0]->isHidden());
        EXPECT_FALSE(f.lblOstatInfo->isHidden());
        EXPECT_TRUE(f.boxOdesParova->isHidden());
    }
    // The evident only as recipient.
    t->exec(QStringList{"UPDATE ELP_UCASTNIK SET ELU_IDSUB = 5 WHERE ELU_ID = 1",
                        "UPDATE ELP_UCASTNIK SET ELU_IDSUB = 1 WHERE ELU_ID = 2"});
    commit();
    {
        TfrmDAVudadGenEvid f(db(), false, 1200);
        EXPECT_TRUE(f.grpOdesilatel->isHidden());
        EXPECT_FALSE(f.grpPrijemce->isHidden());
        EXPECT_TRUE(f.boxPrijGenEvid->isChecked());
        EXPECT_TRUE(f.btnGenerovat->isEnabled());
        // The recipient's box is the last thing left to generate here. With it cleared there is
        // nothing to do and the button is disabled.
        f.boxPrijGenEvid->setChecked(false);
        EXPECT_FALSE(f.btnGenerovat->isEnabled());
    }
    // Neither: the form does not open.
    t->exec(QStringList{"UPDATE ELP_UCASTNIK SET ELU_IDSUB = 2 WHERE ELU_ID = 2"});
    commit();
    TVudadGen g;
    // Set beforehand to prove that a refused opening empties the options instead of leaving the
    // caller's old ones.
    g.Odesilatel.Generovat = true;
    EXPECT_FALSE(TfrmDAVudadGenEvid::OpenForm(db(), false, 1200, g));
    EXPECT_FALSE(g.Odesilatel.Generovat);
    EXPECT_EQ(boxes.last(), QStringLiteral("Evident nefiguruje v roli Odesílatele ani Příjemce!"));
}

TEST_F(Generovani, OptionsOfABulkRunCheckTheRangeAndStates) {
    // The remembered range, April to May 2018, lies across the start of SEPNO on 2 May, which the
    // close check has to reject.
    gVudadGenRegistr.DatumOd = QDate(2018, 4, 1);
    gVudadGenRegistr.DatumDo = QDate(2018, 5, 31);
    TfrmDAVudadGenEvid f(db(), true, -1);
    EXPECT_FALSE(f.grpRozsah->isHidden());
    EXPECT_TRUE(f.boxRozsahPotvrzeno->isChecked());
    EXPECT_TRUE(f.boxRozsahSepnoNe->isChecked());
    EXPECT_FALSE(f.boxOdesGenEvid->isChecked());
    EXPECT_FALSE(f.btnGenerovat->isEnabled());
    EXPECT_TRUE(f.pnlStavyNe->isHidden());
    // A bulk run starts with nothing chosen to generate; this enables the button and lets the
    // range be the thing that fails.
    f.boxOdesGenEvid->setChecked(true);
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(boxes.last(), QStringLiteral("Nastavte rozsah období tak, aby celé období bylo buď před 02.05.2018 nebo "
                                           "po 02.05.2018."));
    // Wholly in the test period: every state.
    f.edtRozsahDo->SetDate(QDate(2018, 4, 30));
    // Called directly so that the check does not depend on the date editor announcing the change.
    f.Viditelnost();
    EXPECT_FALSE(f.pnlStavyNe->isHidden());
    EXPECT_TRUE(f.lblStavyNe->text().contains(QStringLiteral("(do 02.05.2018)")));
    EXPECT_TRUE(f.FormCloseQuery());
    const TVudadGen g = f.Volby();
    // Both state boxes are still ticked, yet both options are false: for a range before SEPNO the
    // states are not used as a filter.
    EXPECT_FALSE(g.Rozsah.StavPotvrzeno);
    EXPECT_FALSE(g.Rozsah.StavSepnoNe);
    EXPECT_EQ(g.Rozsah.DatumDo, QDate(2018, 4, 30));
    // No state ticked.
    f.boxRozsahPotvrzeno->setChecked(false);
    f.boxRozsahSepnoNe->setChecked(false);
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(boxes.last(), QStringLiteral("Alespoň jeden ze stavů přepravy musí být vybrán."));
    // A range starting in 2023: the new-law notice keeps the form open.
    f.boxRozsahPotvrzeno->setChecked(true);
    // The end is left open, so the start alone has to trigger the notice.
    f.edtRozsahOd->SetDate(QDate(2023, 1, 1));
    f.edtRozsahDo->SetDate(QDate());
    // Compares the number of boxes before and after, as the text of the notice is not fixed here.
    const int pred = boxes.size();
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(boxes.size(), pred + 1);
}

TEST_F(Generovani, BulkComparisonWithSepnoSkipsWhatDiffers) {
    // Three confirmed transports for three outcomes: 1300 matches, 1301 is absent from the
    // downloaded list, 1302 is there but differs.
    preprava(1300, 1, {{1, {"130205"}}});
    preprava(1301, 1, {{1, {"130205"}}});
    preprava(1302, 1, {{1, {"130205"}}});
    TVudadGen o = odesilatel(false);
    o.Rozsah.StavPotvrzeno = true;
    auto* x = gen(o, -1);
    x->FHromadne = true;
    x->NactiPrepravy();
    ASSERT_TRUE(x->FPrepravy);
    gParametryPripojeni = std::make_unique<TParametryPripojeni>();
    gParametryPripojeni->Url = QStringLiteral("https://127.0.0.1:1/ver01_06/Sepno_t.svc");
    bool stazeno = true;
    THromadnePorovnaniParams parametry;
    // Takes the place of the download. It keeps the query parameters for the checks below and
    // fills the list with two records.
    TSeznamPreprav::OnOknoSeznamu = [&](TSeznamPreprav* pSeznam, bool pBezFormu) {
        EXPECT_TRUE(pBezFormu);
        parametry = pSeznam->FParams;
        // One identifier is in lower case on purpose: it must still be paired with the local
        // ICOL-1300.
        for (const char* icol : {"icol-1300", "ICOL-1302"}) {
            auto z = TSepnoZprava::Novy(QStringLiteral("PrepravaSeznam2"));
            z->SetText(QStringLiteral("Icol"), QString::fromLatin1(icol));
            pSeznam->FseznamPreprav.push_back(z);
        }
        // Captured by reference, so changing stazeno later turns the next call into a failed
        // download.
        pSeznam->FResultAkce = stazeno;
        return true;
    };
    QStringList porovnane;
    // Stands in for the field comparison and declares only 1300 equal. It also records which
    // transports reached it and with which sender and recipient.
    TVudadGenerovaniEvidence::VseShodne = [&](db::Database*, const TPreprava& p, const TUcastnik& pO,
                                              const TUcastnik& pR, const TSepnoZprava&) {
        porovnane << p.ICOL + QLatin1Char('|') + pO.NAZEV + QLatin1Char('|') + pR.NAZEV;
        return p.ID == 1300;
    };
    EXPECT_TRUE(x->KontrolaShodyRole(TUcastnikPrepravy::upOdesilatel));
    EXPECT_EQ(parametry.Odesilatel, 1);
    EXPECT_EQ(parametry.Stav, TStavVUREVTyp::szPotvrzeno);
    EXPECT_EQ(parametry.DatumTyp, QStringLiteral("U"));
    // 1301 is missing here: a transport not found in the list is never compared.
    EXPECT_EQ(porovnane, QStringList({"ICOL-1300|Evident|Prijemce", "ICOL-1302|Evident|Prijemce"}));
    // Both kinds of mismatch end among the skipped ones, and the log gives the reasons in the same
    // order.
    EXPECT_EQ(x->FPreskakovane, QList<qint64>({1301, 1302}));
    ASSERT_TRUE(x->FLog);
    EXPECT_EQ(x->FLog->value(0).section('\t', 8), QStringLiteral("Záznam v SEPNO nebyl nalezen."));
    EXPECT_EQ(x->FLog->value(1).section('\t', 8),
              QStringLiteral("Lokální záznam VUREV se neshoduje se záznamem v SEPNO."));
    // Two skipped transports, but one warning for the whole comparison; the run is not stopped.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(x->FStopka);
    // The list could not be downloaded and the user declines: the run stops.
    stazeno = false;
    boxes.clear();
    // The question gets the default answer No, so the method returns false and sets the stop flag.
    // With a failed download no transport can be counted as checked.
    EXPECT_FALSE(x->KontrolaShodyRole(TUcastnikPrepravy::upOdesilatel));
    EXPECT_TRUE(x->FStopka);
    EXPECT_EQ(boxes, QStringList{"Shoda záznamů přeprav proti Sepno nebyla ověřena.\r\nChcete i přesto generovat dávky "
                                 "odpadů?"});
    // TearDown does not reset these two hooks, and they capture local variables of this test, so
    // they must be cleared here.
    TSeznamPreprav::OnOknoSeznamu = nullptr;
    TVudadGenerovaniEvidence::VseShodne = nullptr;
}

}  // namespace
