// The permitted-waste decision on the product database: defaults, questions, the
// refined copy, the partner rules, the single procedure calls and the customer
// variant.
#include <gtest/gtest.h>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uGlobalEventHandler.h"
#include "uPovoleniOdpadu.h"

namespace {

// One message box as the hook received it. flags keeps the unmasked value, so a test can compare
// buttons and icon in one go.
struct Box {
    QString text, caption;
    int flags;
};

// Answers every question with the given answer (finite: each box is one call).
struct Boxes {
    // In call order: a question sits before the warning that follows its refusal, so tests may
    // index 0 and 1.
    QList<Box> boxes;
    // Returned for question boxes; a plain OK box gets IDOK whatever stands here.
    int answer;
    // The hook is global and captures this, so the object has to stay where it was built while the
    // hook is set. A second Boxes takes the recording over from the first.
    explicit Boxes(int pAnswer = RIdiro::IDNO) : answer(pAnswer) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            boxes.append({t, c, f});
            // The mask drops the icon bits before the comparison: MB_OK | MB_ICONWARNING counts as
            // MB_OK and yields IDOK, while MB_YESNO | MB_ICONQUESTION yields the chosen answer.
            return (f & RIdiro::MB_TYPEMASK) == RIdiro::MB_OK ? RIdiro::IDOK : answer;
        };
    }
    // Sets the hook to null instead of restoring an earlier one. After an inner Boxes ends, an
    // outer one that is still alive records nothing more.
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
    QStringList texts() const {
        QStringList l;
        for (const Box& b : boxes) l << b.text;
        return l;
    }
};

// These descriptions must match the SUBJEKT rows of SetUp character by character, as they are
// built into the expected box texts. The first and third share the IČO and differ in the provoz
// number and the name.
const QString cPopisE = QStringLiteral("(IČO: 1111, provoz: 0, název: Evident)");
const QString cPopisP = QStringLiteral("(IČO: 3333, provoz: 0, název: Partner)");
const QString cPopisP2 = QStringLiteral("(IČO: 1111, provoz: 1, název: Provozovna)");

// Fixture for the decision tests: it fills the subjects and handling codes, registers the test
// database and user globally, and keeps one started transaction for the calls under test.
class Povoleni : public ::testing::Test {
  protected:
    // A member, so each test gets its own database: googletest builds a new fixture object for
    // each TEST_F.
    db::testing::TestDatabase t{fixtures::productDbScript()};
    // Borrowed from t.db() in SetUp; the fixture starts and commits it but does not delete it.
    db::Transaction* tr = nullptr;

    void SetUp() override {
        // Subjects 1 and 2 share ID_SUBSID 1 and form the same seat; subject 3 stands alone. B00,
        // BN30 and BN6 carry PARTNER 1 and AN3 carries 0, which decides whether a partner is
        // looked at. PLUS 1 on BN6 matters for the customer variant, and KTG 'N' of 150110 for the
        // certificate test.
        t.exec(
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, NAZEV1, TYPSUB) VALUES (1, 1, 1111, '0', 'Evident', 'F');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, NAZEV1, TYPSUB) VALUES (2, 1, 1111, '1', 'Provozovna', 'F');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, NAZEV1, TYPSUB) VALUES (3, 3, 3333, '0', 'Partner', 'F');"
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('AN3', 1, 0);"
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('B00', 0, 1);"
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('BN30', 0, 1);"
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('BN6', 1, 1);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150110', 'Obaly', 'N');");
        db::Database* d = &t.db();
        // The pointer is captured by value because the callback outlives this function. The name
        // NOVAK is what later appears in ZMENIL, and the stored settings and group membership of
        // the tests are written for the same user.
        TGeh::p_InicializationMini(QStringLiteral("OLM"), [d](db::Database*& pDb) { pDb = d; },
                                   [](QString& s) { s = QStringLiteral("NOVAK"); });
        // Loaded parameters and cached descriptions are static and would survive from one test to
        // the next within the process, so they are dropped both here and in TearDown.
        TLoadedTlmParams::Zapomenout();
        TPovoleniOdpadu::ClearAllCache();
        tr = t.db().defaultTransaction();
        tr->start();
    }
    void TearDown() override {
        // Runs before t is destroyed; the check avoids committing a transaction that has already
        // ended.
        if (tr->active()) tr->commit();
        TPovoleniOdpadu::ClearAllCache();
        TLoadedTlmParams::Zapomenout();
        TGeh::p_Clear();
    }

    // Commits what the tested call wrote through tr before querying, and retains the transaction
    // so that tr is still active for the next call. Changes made before a q() can therefore no
    // longer be rolled back.
    QString q(const QString& sql) {
        tr->commitRetaining();
        return t.scalar(sql);
    }

    // The waste permitted at the subject with a validity from 2020 on.
    qint64 povol(qint64 pIdSub, const QString& pKodOdp = QStringLiteral("150101")) {
        // arg() replaces all occurrences of its marker, so one pair of values fills both
        // statements. KTG 'O' and the missing UPRES match what data() asks for.
        t.exec(QStringLiteral("INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (%1, '%2', 'O', GEN_ID(GEN_POVOLODP, 1));"
                              "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, PLATIOD, PLATIDO) VALUES (%1, '%2', 'O', '2020-01-01', NULL);")
                   .arg(pIdSub)
                   .arg(pKodOdp));
        // The ID comes from the generator inside the INSERT, so it has to be read back. This
        // expects a single row for the subject and waste.
        return t.scalar(QStringLiteral("SELECT ID_UPRES FROM POVOLODP WHERE ID_SUB = %1 AND KOD_ODP = '%2'")
                            .arg(pIdSub)
                            .arg(pKodOdp))
            .toLongLong();
    }

    // Builds a request for waste 150101 at subject 1. Init() comes first so that it cannot
    // overwrite the fields set after it. The date 2024-05-01 falls inside the open validity of
    // povol() and outside one ending on 2020-12-31. A pIdSubP of 0 means no partner.
    TPovoleniOdpaduData data(const QString& pKodNakl, qint64 pIdSubP = 0) {
        TPovoleniOdpaduData d;
        d.Init();
        d.IdSubE = 1;
        d.IdSubP = pIdSubP;
        d.KodOdp = QStringLiteral("150101");
        d.Ktg = QStringLiteral("O");
        d.KodNakl = pKodNakl;
        d.Datum = QDate(2024, 5, 1);
        return d;
    }
};

}  // namespace

// None of 0, -5 and 999 exists in SUBJEKT. The question is switched on and would be answered No,
// so a check that did run would show up as a box or a refusal.
TEST_F(Povoleni, SubjectNotInTheDatabaseIsPermittedWithoutAnyCheck) {
    Boxes b;
    for (qint64 id : {qint64(0), qint64(-5), qint64(999)}) {
        TPovoleniOdpaduData d = data(QStringLiteral("AN3"));
        d.IdSubE = id;
        d.DefaultParams.PovOdpDotaz.Default = TTriBool::bTrue;
        EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d)) << id;
    }
    EXPECT_TRUE(b.boxes.isEmpty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP"), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLNAKL"), "0");
}

// All parameters stay null and no setting is stored, so the built-in defaults apply. One call
// writes three things: the waste without refinement, a validity with an open end, and the handling
// code of the subject. The new ID comes back in d.IdUpres.
TEST_F(Povoleni, WithoutSettingsMissingWasteAndCodeAreAddedSilently) {
    Boxes b;
    TPovoleniOdpaduData d = data(QStringLiteral("AN3"));
    ASSERT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_TRUE(b.boxes.isEmpty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 1 AND KOD_ODP = '150101' AND UPRES IS NULL"), "1");
    EXPECT_EQ(QString::number(d.IdUpres), q("SELECT ID_UPRES FROM POVOLODP WHERE ID_SUB = 1"));
    EXPECT_EQ(q("SELECT ZMENIL FROM POVOLODP WHERE ID_SUB = 1"), "NOVAK");
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODPNAKL WHERE ID_SUB = 1 AND PLATIDO IS NULL"), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLNAKL WHERE ID_SUB = 1 AND KOD_NAKL = 'AN3'"), "1");
}

TEST_F(Povoleni, StoredSettingsDecideWhenTheParameterIsNull) {
    // "Doplnovat povolene" off: a missing waste is refused.
    DAdbtlm::DA_WriteDbParamInt(&t.db(), "NOVAK", "OLM", "Zadavani Odpadu", "Doplnovat povolene", 0);
    Boxes b;
    // A null handling code keeps the code list out of the test, leaving the waste as the one
    // possible reason for a refusal.
    TPovoleniOdpaduData d = data(QString());
    EXPECT_FALSE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_EQ(b.texts(), QStringList{"Odpad 150101 není v seznamu povolených odpadů subjektu\r\n" + cPopisE + "!"});
    // The explicit parameter wins over the setting.
    b.boxes.clear();
    d.DefaultParams.PovOdpDopln.Default = TTriBool::bTrue;
    EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_TRUE(b.boxes.isEmpty());
}

// With the question on, a No leads to a second, plain OK box and a false result, and nothing is
// written.
TEST_F(Povoleni, QuestionAnsweredNoIsFollowedByTheWarning) {
    Boxes b(RIdiro::IDNO);
    TPovoleniOdpaduData d = data(QString());
    d.DefaultParams.PovOdpDotaz.Default = TTriBool::bTrue;
    EXPECT_FALSE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    ASSERT_EQ(b.boxes.size(), 2);
    EXPECT_EQ(b.boxes[0].text, "Odpad 150101 není v seznamu povolených odpadů subjektu\r\n" + cPopisE +
                                   "!\r\n\r\nPřejete si odpad doplnit do seznamu povolených odpadů?");
    EXPECT_EQ(b.boxes[0].caption, "Upozornění");
    EXPECT_EQ(b.boxes[0].flags, RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION);
    EXPECT_EQ(b.boxes[1].text, "Odpad 150101 není v seznamu povolených odpadů subjektu\r\n" + cPopisE + "!");
    EXPECT_EQ(b.boxes[1].caption, "Upozornění");
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP"), "0");

    // Yes adds the waste; the expired validity is then asked about with its own text.
    t.exec("INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (1, '150101', 'O', 50);"
           "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, PLATIOD, PLATIDO) VALUES (1, '150101', 'O', '2019-01-01', '2020-12-31');");
    // Takes the hook over from b, which is still alive; the boxes from here on are recorded in
    // yes.
    Boxes yes(RIdiro::IDYES);
    // A fresh request, because the first one may have been changed by the refused call. The waste
    // now exists, but its validity ended on 2020-12-31, before the requested 2024-05-01, so the
    // validity text is expected instead of the missing-waste text.
    TPovoleniOdpaduData d2 = data(QStringLiteral("AN3"));
    d2.DefaultParams.PovOdpDotaz.Default = TTriBool::bTrue;
    EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d2));
    EXPECT_EQ(yes.texts(), QStringList{"Kód nakládání AN3 není u odpadu 150101 povolen, nebo platnost povolení odpadu "
                                       "vypršela!\r\n" + cPopisE + "\r\nPřejete si nakládání a platnost povolit?"});
    // Yes reopens the validity by clearing its end date. COALESCE turns the NULL into a word that
    // can be compared as text.
    EXPECT_EQ(q("SELECT COALESCE(PLATIDO, 'NULL') FROM POVOLODPNAKL WHERE ID_SUB = 1"), "NULL");
}

// The list holds 150101 without refinement and the request wants a refined one. Plain adding is
// off, so the row can come solely from the copy that PovOdpBezUpres allows. The copy takes over
// category, certificate and note but gets an ID of its own, which d.IdUpres returns.
TEST_F(Povoleni, WasteWithoutRefinementIsCopiedWithTheWantedOne) {
    t.exec("INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, OSVED, POZN, ID_UPRES) VALUES (1, '150101', 'O', 'Osv. 12', 'pozn.', 60);"
           "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, PLATIOD, PLATIDO) VALUES (1, '150101', 'O', '2020-01-01', NULL);");
    const QString puvodni = t.scalar("SELECT ID_UPRES FROM POVOLODP");
    Boxes b;
    TPovoleniOdpaduData d = data(QString());
    d.Upres = QStringLiteral("kapalný");
    d.DefaultParams.PovOdpDopln.Default = TTriBool::bFalse;
    d.DefaultParams.PovOdpBezUpres.Default = TTriBool::bTrue;
    ASSERT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_TRUE(b.boxes.isEmpty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP"), "2");
    // Joined into one string: 1, 150101, O, "Osv. 12" and "pozn." give the expected value. As ||
    // with a NULL operand yields NULL, a column left out of the copy would also fail here.
    EXPECT_EQ(q("SELECT ID_SUB || KOD_ODP || KTG || OSVED || POZN FROM POVOLODP WHERE UPRES = 'kapalný'"),
              "1150101OOsv. 12pozn.");
    const QString nove = q("SELECT ID_UPRES FROM POVOLODP WHERE UPRES = 'kapalný'");
    EXPECT_NE(nove, puvodni);
    EXPECT_EQ(QString::number(d.IdUpres), nove);

    // Without the switch the refined waste is refused.
    d.Upres = QStringLiteral("pevný");
    // d still carries the IdUpres of the copy made above; a different refinement is refused all
    // the same, with one warning.
    d.DefaultParams.PovOdpBezUpres.Default = TTriBool::bFalse;
    EXPECT_FALSE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_EQ(b.boxes.size(), 1);
}

// The question is on and would be answered No, so success with no box shows that the partner's row
// was added without asking.
TEST_F(Povoleni, Bn30AddsTheWasteToThePartnerWithoutAQuestion) {
    const qint64 idE = povol(1);
    // Permits the code at subject 1 beforehand, so that no box can come from the evidence
    // subject's side.
    t.exec("INSERT INTO POVOLNAKL VALUES (1, 'BN30');");
    Boxes b(RIdiro::IDNO);
    TPovoleniOdpaduData d = data(QStringLiteral("BN30"), 3);
    d.DefaultParams.PovOdpDotaz.Default = TTriBool::bTrue;
    ASSERT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_TRUE(b.boxes.isEmpty()) << b.texts().join("|").toStdString();
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 3 AND KOD_ODP = '150101'"), "1");
    // The answer carries the evidence subject's permission, not the partner's.
    EXPECT_EQ(d.IdUpres, idE);
}

TEST_F(Povoleni, B00FollowsTheSeatsOfTheTwoSubjects) {
    povol(1);
    t.exec("INSERT INTO POVOLNAKL VALUES (1, 'B00');");
    // partPred goes into PovOdpPartPred; texts is the complete list of boxes in order, and an
    // empty list means a silent decision.
    struct Case {
        qint64 partner;
        TTriBool partPred;
        bool expected;
        QStringList texts;
    };
    // The partner's question has the same wording as the evidence subject's, but the warning after
    // a No is different: it also mentions an expired validity.
    const QString otazka2 = "Odpad 150101 není v seznamu povolených odpadů subjektu\r\n" + cPopisP2 +
                            "!\r\n\r\nPřejete si odpad doplnit do seznamu povolených odpadů?";
    const QString otazka3 = "Odpad 150101 není v seznamu povolených odpadů subjektu\r\n" + cPopisP +
                            "!\r\n\r\nPřejete si odpad doplnit do seznamu povolených odpadů?";
    // The order matters. The last case adds the waste to subject 3, so the case expecting it to be
    // missing there has to run earlier.
    const QList<Case> cases = {
        // The same seat: the partner's list is checked, with the question.
        {2, TTriBool::bNull, false,
         {otazka2, "Odpad 150101 není v seznamu povolených odpadů subjektu " + cPopisP2 +
                       ",\r\nnebo jeho platnost vypršela!"}},
        // The partner check for B00 switched on: asked like any code.
        {3, TTriBool::bTrue, false,
         {otazka3, "Odpad 150101 není v seznamu povolených odpadů subjektu " + cPopisP +
                       ",\r\nnebo jeho platnost vypršela!"}},
        // Another seat: extended silently.
        {3, TTriBool::bNull, true, {}},
    };
    for (const Case& c : cases) {
        Boxes b(RIdiro::IDNO);
        TPovoleniOdpaduData d = data(QStringLiteral("B00"), c.partner);
        d.DefaultParams.PovOdpDotaz.Default = TTriBool::bTrue;
        d.DefaultParams.PovOdpPartPred.Default = c.partPred;
        EXPECT_EQ(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d), c.expected) << c.partner;
        EXPECT_EQ(b.texts(), c.texts) << c.partner;
    }
    // The two refused cases leave no row behind; the one row at subject 3 comes from the silent
    // case.
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 2"), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 3"), "1");
}

TEST_F(Povoleni, PartnerIsNotCheckedWithoutAPartnerHandling) {
    povol(1);
    t.exec("INSERT INTO POVOLNAKL VALUES (1, 'AN3');"
           "INSERT INTO POVOLNAKL VALUES (1, 'B00');");
    struct Case {
        const char* kod;
        qint64 partner;
    };
    // Five ways to skip the partner: a code with PARTNER 0, no code, a partner equal to the
    // evidence subject, no partner, and a partner that is not in SUBJEKT.
    for (const Case& c : {Case{"AN3", 3}, Case{"", 3}, Case{"B00", 1}, Case{"B00", 0}, Case{"B00", 999}}) {
        Boxes b;
        TPovoleniOdpaduData d = data(QString::fromLatin1(c.kod), c.partner);
        // With adding off, a partner check would end in a refusal and a box, because no partner
        // here has the waste.
        d.DefaultParams.PovOdpDopln.Default = TTriBool::bFalse;
        EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d)) << c.kod << c.partner;
        EXPECT_TRUE(b.boxes.isEmpty());
    }
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB <> 1"), "0");
}

// BN6 has PARTNER 1, and without the switch a No to the question could refuse the partner. With
// PovOdpEvidOnly the row is still added at subject 3, but without a box and without influence on
// the answer.
TEST_F(Povoleni, EvidOnlyAddsAtThePartnerAndAnswersTrue) {
    povol(1);
    t.exec("INSERT INTO POVOLNAKL VALUES (1, 'BN6');");
    Boxes b;
    TPovoleniOdpaduData d = data(QStringLiteral("BN6"), 3);
    d.DefaultParams.PovOdpDotaz.Default = TTriBool::bTrue;
    d.DefaultParams.PovOdpEvidOnly.Default = TTriBool::bTrue;
    EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_TRUE(b.boxes.isEmpty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 3"), "1");
}

TEST_F(Povoleni, ProcedureCallArguments) {
    t.exec("INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (1, '150101', 'O', 40);"
           "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, UPRES, ID_UPRES) VALUES (1, '150101', 'O', 'x', 41);");
    // A blank refinement is NULL (the unrefined row), an ID of 0 is NULL.
    qint64 id = 0;
    // The last argument asks for a missing waste to be added. It is false for these look-ups, and
    // the row count at the end confirms that nothing was inserted.
    EXPECT_TRUE(TPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), tr, 1, "150101", "O", "   ", id, false));
    EXPECT_EQ(id, 40);
    id = 0;
    // The overload without a transaction. The refinement is trimmed, so " x " finds row 41.
    EXPECT_TRUE(TPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), 1, "150101", "O", " x ", id, false));
    EXPECT_EQ(id, 41);
    // The ID found last is also kept statically, apart from the reference argument.
    EXPECT_EQ(TPovoleniOdpadu::PosledniIdUpres(), 41);
    // A given ID selects its row.
    id = 40;
    // The ID outranks the refinement: "x" alone would lead to row 41, yet 40 is returned.
    EXPECT_TRUE(TPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), tr, 1, "150101", "O", "x", id, false));
    EXPECT_EQ(id, 40);
    id = 0;
    EXPECT_FALSE(TPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), tr, 1, "150102", "O", "", id, false));
    EXPECT_EQ(id, 0);
    // No active transaction: no call.
    db::Transaction idle(&t.db());
    // This transaction was never started, so the call returns false even though adding is
    // requested and the waste exists.
    EXPECT_FALSE(TPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), &idle, 1, "150101", "O", "", id, true));
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP"), "2");
}

TEST_F(Povoleni, ConcurrentAdditionCountsAsPermitted) {
    // Another user's row appears between the look-up and the insert: the insert raises.
    t.exec("SET TERM ^ ;\n"
           "CREATE TRIGGER POVOLODP_SOUBEH FOR POVOLODP ACTIVE BEFORE INSERT POSITION 5 AS\n"
           "BEGIN EXCEPTION E_POVOLODP_DUPL; END^\n"
           "SET TERM ; ^");
    qint64 id = 77;
    // The trigger makes the insert fail with E_POVOLODP_DUPL, which is taken as "someone else has
    // just added it". The result is true, but the other row's ID is unknown, so id keeps its
    // incoming value of 77.
    EXPECT_TRUE(TPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), tr, 1, "150101", "O", "", id, true));
    EXPECT_EQ(id, 77);
    // Other errors reach the caller.
    EXPECT_THROW(TPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), tr, 1, "150101-toolong", "O", "", id, true),
                 db::FbError);
}

TEST_F(Povoleni, HandlingValidityOnTheDate) {
    t.exec("INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (1, '150101', 'O', 70);"
           "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, PLATIOD, PLATIDO) VALUES (1, '150101', 'O', '2019-01-01', '2020-12-31');");
    // The validity runs from 2019-01-01 to 2020-12-31: 2020-06-01 lies inside it, 2024-01-01 after
    // it.
    EXPECT_TRUE(TPovoleniOdpadu::PovolenoNakladaniVPovolOdp(&t.db(), tr, 1, "150101", "O", "", QDate(2020, 6, 1), false));
    EXPECT_FALSE(TPovoleniOdpadu::PovolenoNakladaniVPovolOdp(&t.db(), tr, 1, "150101", "O", "", QDate(2024, 1, 1), false));
    // No date passes NULL: any validity counts.
    EXPECT_TRUE(TPovoleniOdpadu::PovolenoNakladaniVPovolOdp(&t.db(), tr, 1, "150101", "O", "AN3", QDate(), false));
    // Errors give false.
    EXPECT_FALSE(TPovoleniOdpadu::PovolenoNakladaniVPovolOdp(&t.db(), tr, 1, "150101", "O", "TOOLONG", QDate(), false));
}

TEST_F(Povoleni, HandlingCodeList) {
    // dotaz, dopln and silent are passed on as they are; boxes is the expected number of boxes. A
    // false dopln gives a warning regardless of silent. A true dopln inserts the code, with a
    // question first if dotaz is set and silent is not.
    struct Case {
        bool dotaz, dopln, silent;
        int answer;
        bool expected;
        int boxes;
    };
    const QString varovani =
        "Kód nakládání AN3 není v seznamu povolených kódů nakládání pro subjekt " + cPopisE + "!";
    for (const Case& c : {Case{false, false, true, RIdiro::IDYES, false, 1},  // warns even when silent
                          Case{false, false, false, RIdiro::IDYES, false, 1},
                          Case{true, true, false, RIdiro::IDNO, false, 1},  // the question, No
                          Case{true, true, true, RIdiro::IDNO, true, 0},    // silent: no question
                          Case{false, true, false, RIdiro::IDNO, true, 0}}) {
        // Ends the pending work of tr, empties the list and drops the cache, so that no pass is
        // decided by what the previous one left behind.
        tr->commitRetaining();
        t.exec("DELETE FROM POVOLNAKL");
        TPovoleniOdpadu::ClearAllCache();
        Boxes b(c.answer);
        EXPECT_EQ(TPovoleniOdpadu::IsKodNaklPovol(&t.db(), 1, "AN3", c.dotaz, c.dopln, c.silent, QString()),
                  c.expected);
        ASSERT_EQ(b.boxes.size(), c.boxes);
        // dopln tells the two kinds of box apart: without it the box is the plain warning, with it
        // the same text followed by the question.
        if (c.boxes && !c.dopln) {
            EXPECT_EQ(b.boxes[0].text, varovani);
            EXPECT_EQ(b.boxes[0].flags, RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        }
        if (c.boxes && c.dopln) {
            EXPECT_EQ(b.boxes[0].text, varovani + "\r\n\r\nPřejete si kód nakládání doplnit do seznamu povolených "
                                                  "kódů nakládání?");
        }
        EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLNAKL"), c.expected ? "1" : "0");
    }
    // Present: true at once; InsertDoPovolNakl of a present row fails.
    Boxes b;
    // Relies on the last case of the loop having added AN3 and left it there. A new last case that
    // refuses the code would break this and the next expectation.
    EXPECT_TRUE(TPovoleniOdpadu::IsKodNaklPovol(&t.db(), 1, "AN3", false, false, false, QString()));
    EXPECT_FALSE(TPovoleniOdpadu::InsertDoPovolNakl(&t.db(), 1, "AN3"));
    EXPECT_TRUE(TPovoleniOdpadu::InsertDoPovolNakl(&t.db(), 1, "B00"));
    EXPECT_TRUE(b.boxes.isEmpty());
}

TEST_F(Povoleni, BarredUserGetsTheRightWarning) {
    t.exec("INSERT INTO SKUPUZIV VALUES ('SKLAD', 'NOVAK');"
           "INSERT INTO ZAKAZ VALUES ('SKLAD', 'OLM_POVOLINS');");
    Boxes b;
    TPovoleniOdpaduData d = data(QString());
    // Without settings a missing waste would be added silently, so the right is checked before the
    // insert. The refusal then shows two boxes: the missing right first, the usual warning after
    // it.
    EXPECT_FALSE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(b.texts(), (QStringList{"Nemáte právo na zadávání povolených odpadů.",
                                      "Odpad 150101 není v seznamu povolených odpadů subjektu\r\n" + cPopisE + "!"}));
    // A permitted waste needs no right.
    povol(1);
    b.boxes.clear();
    EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
    EXPECT_TRUE(b.boxes.isEmpty());
}

TEST_F(Povoleni, CertificateOfAHazardousWastePermittedAsOther) {
    t.exec("INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, OSVED) VALUES (1, '150110', 'O', 'OS-7');"
           "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, OSVED) VALUES (3, '150110', 'N', 'OS-8');");
    tr->commitRetaining();
    // KATALOG lists 150110 as 'N' and subject 1 has it permitted as 'O', so its certificate is
    // returned. Subject 3 has it permitted as 'N' and gets an empty string although OS-8 is
    // stored; a blank code gives an empty string too.
    EXPECT_EQ(TPovoleniOdpadu::OsvedceniOdpaduPokudJeNO(1, "150110"), "OS-7");
    EXPECT_EQ(TPovoleniOdpadu::OsvedceniOdpaduPokudJeNO(3, "150110"), "");
    EXPECT_EQ(TPovoleniOdpadu::OsvedceniOdpaduPokudJeNO(1, "  "), "");
}

TEST_F(Povoleni, DescriptionsAreCachedUntilCleared) {
    EXPECT_EQ(TPovoleniOdpadu::PopisSubjektu(&t.db(), 1), cPopisE);
    EXPECT_EQ(TPovoleniOdpadu::PopisSubjektu(&t.db(), 999), "");
    t.exec("UPDATE SUBJEKT SET NAZEV1 = 'Nový' WHERE ID_SUB = 1");
    // The old name is still returned after the UPDATE, so code that changes a subject has to clear
    // the cache before the new description shows.
    EXPECT_EQ(TPovoleniOdpadu::PopisSubjektu(&t.db(), 1), cPopisE);
    TPovoleniOdpadu::ClearAllCache();
    EXPECT_EQ(TPovoleniOdpadu::PopisSubjektu(&t.db(), 1), "(IČO: 1111, provoz: 0, název: Nový)");
}

TEST_F(Povoleni, CustomerVariant) {
    // Writes a setting for EVERYBODY in the SOTREL section. The values stay in the database for
    // the blocks that follow, so the order of the blocks matters.
    auto nastav = [&](const char* pNazev, qint64 v) {
        DAdbtlm::DA_WriteDbParamInt(&t.db(), "EVERYBODY", "OLM", "SOTREL", pNazev, v);
    };
    nastav("PovOdpOverride", 1);
    povol(1);
    t.exec("INSERT INTO POVOLNAKL VALUES (1, 'B00');"
           "INSERT INTO POVOLNAKL VALUES (1, 'BN6');");
    {
        // Receiver and sender of a transport are not checked at all.
        Boxes b;
        TPovoleniOdpaduData d = data(QStringLiteral("B00"), 3);
        // No row permits 999999 here and B00 is a partner code, so the true result can come only
        // from the role in the transport.
        d.KodOdp = QStringLiteral("999999");
        d.SubjektPrepravy = TSubjektPrepravy::spPrijemce;
        EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
        EXPECT_TRUE(b.boxes.isEmpty());
    }
    {
        // Type 0: added at the partner silently; the description is given back.
        Boxes b;
        // Subject 2 shares the seat of subject 1, a pair that the standard rules can ask about for
        // B00; here the waste is added without a box. PopisSub describes the evidence subject, not
        // the partner.
        TPovoleniOdpaduData d = data(QStringLiteral("B00"), 2);
        EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
        EXPECT_TRUE(b.boxes.isEmpty());
        EXPECT_EQ(d.PopisSub, cPopisE);
        EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 2"), "1");
    }
    {
        // Type 2: a code with PLUS and a partner outside the list is added silently; a
        // partner in the list is checked and asked about (behaviour 0).
        nastav("TypKontrolyPovOdp", 2);
        // 3333 is the IČO of subject 3. The neighbouring entries "abc" and "-4" do not keep it
        // from being matched.
        DAdbtlm::DA_WriteDbParamString(&t.db(), "EVERYBODY", "OLM", "SOTREL", "PovOdpPartIca", "abc,3333,-4");
        Boxes b(RIdiro::IDNO);
        TPovoleniOdpaduData d = data(QStringLiteral("BN6"), 3);
        EXPECT_FALSE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d));
        ASSERT_EQ(b.boxes.size(), 2);
        EXPECT_EQ(b.boxes[1].text, "Odpad 150101 není v seznamu povolených odpadů subjektu " + cPopisP +
                                       ",\r\nnebo jeho platnost vypršela!");
        // 3333 is no longer in the list, so the same request now falls under silent adding. The
        // new value takes effect without clearing the loaded parameters.
        DAdbtlm::DA_WriteDbParamString(&t.db(), "EVERYBODY", "OLM", "SOTREL", "PovOdpPartIca", "1234");
        b.boxes.clear();
        TPovoleniOdpaduData d2 = data(QStringLiteral("BN6"), 3);
        EXPECT_TRUE(TPovoleniOdpadu::OdpadPovolen(&t.db(), tr, d2));
        EXPECT_TRUE(b.boxes.isEmpty());
        // The refused call added nothing, so the single row comes from the second one.
        EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 3"), "1");
    }
}
