// Permitted wastes of a subject: the caller's flags, the questions and warnings, the
// partner rules and the procedure call the merge of subjects uses.
#include <gtest/gtest.h>

#include "../../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uDAPovoleniOdpadu.h"

namespace {

// Installs itself as the message box hook for as long as it lives. The lambda captures this, so an
// instance must stay where it was built. Two instances must not overlap, because the destructor of
// either one clears the single hook.
struct Boxes {
    QStringList texts;
    int answer;
    explicit Boxes(int pAnswer = RIdiro::IDNO) : answer(pAnswer) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            texts << t;
            // Only real questions get the chosen answer. A box with just an OK button returns
            // IDOK, so a plain warning never sees IDNO.
            return (f & RIdiro::MB_TYPEMASK) == RIdiro::MB_OK ? RIdiro::IDOK : answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// Both texts must match the SUBJEKT rows that SetUp inserts, as they are compared as parts of
// whole messages.
const QString cE = QStringLiteral("(IČO: 1111, provoz: 0, název: Evident)");
const QString cP2 = QStringLiteral("(IČO: 1111, provoz: 1, název: Provozovna)");

class PovoleneOdpady : public ::testing::Test {
  protected:
    db::testing::TestDatabase t{fixtures::productDbScript()};
    db::Transaction* tr = nullptr;

    // Subjects 1 and 2 share ID_SUBSID 1 and so have the same seat; subject 3 has its own. Waste
    // 150101 is permitted for subject 1 alone, and AN3 is absent from that subject's POVOLNAKL
    // codes.
    void SetUp() override {
        t.exec(
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, NAZEV1) VALUES (1, 1, 1111, '0', 'Evident');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, NAZEV1) VALUES (2, 1, 1111, '1', 'Provozovna');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, NAZEV1) VALUES (3, 3, 3333, '0', 'Partner');"
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('AN3', 1, 0);"
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('B00', 0, 1);"
            "INSERT INTO NAKLODP (KOD_NAKL, PLUS, PARTNER) VALUES ('BN30', 0, 1);"
            "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (1, '150101', 'O', 20);"
            "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, PLATIOD, PLATIDO) VALUES (1, '150101', 'O', '2020-01-01', NULL);"
            "INSERT INTO POVOLNAKL VALUES (1, 'B00');"
            "INSERT INTO POVOLNAKL VALUES (1, 'BN30');");
        tr = t.db().defaultTransaction();
        tr->start();
    }
    void TearDown() override {
        if (tr->active()) tr->commit();
    }
    // Commits what the tested call wrote before it is read back. The retaining commit keeps tr
    // active, so a test can go on with further calls.
    QString q(const QString& sql) {
        tr->commitRetaining();
        return t.scalar(sql);
    }
    // OdpadPovolen with the questions on and adding off.
    bool povolen(qint64 pIdSubP, const QString& pKodNakl, qint64& pIdUpres, bool pEvidOnly = false) {
        // The subject is fixed to 1 and the date to 1 March 2024, which lies inside the stored
        // validity (from 2020-01-01, no end). A refusal in these tests therefore comes from the
        // partner or the handling code.
        return TDAPovoleniOdpadu::OdpadPovolen(&t.db(), tr, 1, pIdSubP, "150101", "O", "", pIdUpres,
                                               QDate(2024, 3, 1), pKodNakl, true, false, pEvidOnly, false, false,
                                               false, "NOVAK", QString());
    }
};

}  // namespace

TEST_F(PovoleneOdpady, EmptyHandlingCodeNeverChecksThePartner) {
    Boxes b;
    qint64 id = 0;
    EXPECT_TRUE(povolen(3, QString(), id));
    EXPECT_EQ(QString::number(id), q("SELECT ID_UPRES FROM POVOLODP WHERE ID_SUB = 1"));
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 3"), "0");
}

TEST_F(PovoleneOdpady, PartnerRules) {
    struct Case {
        qint64 partner;
        const char* kod;
        bool expected;
        QStringList texts;
    };
    const QList<Case> cases = {
        {1, "B00", true, {}},   // the partner is the subject itself
        {0, "B00", true, {}},   // no partner
        {3, "AN3", false,       // not a partner code, but not in the subject's code list
         {"Kód nakládání AN3 není v seznamu povolených kódů nakládání pro subjekt " + cE + "!"}},
        {3, "B00", true, {}},   // another seat: added without a question
        {3, "BN30", true, {}},  // added without a question
        {2, "B00", false,       // the same seat: asked, No
         {"Odpad 150101 není v seznamu povolených odpadů subjektu " + cP2 +
              "!\r\n\r\nPřejete si odpad doplnit do seznamu povolených odpadů?",
          "Odpad 150101 není v seznamu povolených odpadů subjektu " + cP2 + ",\r\nnebo jeho platnost vypršela!"}},
    };
    for (const Case& c : cases) {
        // A new recorder for each case starts with no texts. It is also gone before the recorder
        // named yes takes over the hook.
        Boxes b(RIdiro::IDNO);
        qint64 id = 0;
        EXPECT_EQ(povolen(c.partner, QString::fromLatin1(c.kod), id), c.expected) << c.partner << c.kod;
        // The order counts as well: for partner 2 the question comes first and the refusal follows
        // the No.
        EXPECT_EQ(b.texts, c.texts) << c.partner << c.kod;
    }
    // Both B00 and BN30 succeeded for partner 3, yet there is one row: the second case must not
    // add the waste again.
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 3"), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 2"), "0");
    // The same seat answered Yes: the waste is added at the partner with its validity.
    Boxes yes(RIdiro::IDYES);
    qint64 id = 0;
    EXPECT_TRUE(povolen(2, "B00", id));
    EXPECT_EQ(yes.texts.size(), 1);
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODPNAKL WHERE ID_SUB = 2 AND PLATIDO IS NULL"), "1");
    // The identifier handed back is that of subject 1 (20), even though the row was added for
    // partner 2.
    EXPECT_EQ(QString::number(id), q("SELECT ID_UPRES FROM POVOLODP WHERE ID_SUB = 1"));
}

TEST_F(PovoleneOdpady, EvidOnlyIsTrueWhateverThePartnerAnswers) {
    Boxes b;
    qint64 id = 0;
    // The same partner and code get a question in PartnerRules. Here no box appears, although the
    // recorder would answer No, and the waste is still added for the partner.
    EXPECT_TRUE(povolen(2, "B00", id, true));
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_EQ(q("SELECT COUNT(*) FROM POVOLODP WHERE ID_SUB = 2"), "1");
}

TEST_F(PovoleneOdpady, MissingWasteAndExpiredValidity) {
    Boxes b(RIdiro::IDNO);
    // Starts at 5 so that the 0 expected below proves that a refused call resets the identifier.
    qint64 id = 5;
    EXPECT_FALSE(TDAPovoleniOdpadu::OdpadPovolen(&t.db(), 1, 0, "170101", "O", "", id, QDate(), "", true, false,
                                                 false, false, false, false, "NOVAK", "(popis)"));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(b.texts, (QStringList{"Odpad 170101 není v seznamu povolených odpadů subjektu (popis)!\r\n\r\n"
                                    "Přejete si odpad doplnit do seznamu povolených odpadů?",
                                    "Odpad 170101 není v seznamu povolených odpadů subjektu (popis)!"}));
    // Expired on the date, no question: refused with the handling warning.
    t.exec("UPDATE POVOLODPNAKL SET PLATIDO = '2021-12-31'");
    // Drops the two texts of the first call, so that the next comparison sees the handling warning
    // alone.
    b.texts.clear();
    EXPECT_FALSE(TDAPovoleniOdpadu::OdpadPovolen(tr, 1, 0, "150101", "O", "", id, QDate(2024, 1, 1), "AN3", false,
                                                 false, false, false, false, false, "NOVAK", QString()));
    EXPECT_EQ(b.texts, QStringList{"Kód nakládání AN3 není u odpadu 150101 povolen,\r\nnebo platnost povolení "
                                   "odpadu vypršela!"});
}

TEST_F(PovoleneOdpady, ProcedureForTheMerge) {
    // Adding a waste that is there already (E_POVOLODP_DUPL) counts as permitted.
    t.exec("SET TERM ^ ;\n"
           "CREATE TRIGGER POVOLODP_SOUBEH FOR POVOLODP ACTIVE BEFORE INSERT POSITION 5 AS\n"
           "BEGIN EXCEPTION E_POVOLODP_DUPL; END^\n"
           "SET TERM ; ^");
    qint64 id = 0;
    // The trigger makes the insert for subject 3 fail. The result is still true, but the
    // identifier is 0, as no row was stored.
    EXPECT_TRUE(TDAPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), 3, "150101", "O", "", id, "NOVAK", true));
    EXPECT_EQ(id, 0);
    // Subject 1 has the waste already, so the stored identifier 20 comes back. The refinement is
    // passed as a single space and still matches the row without one.
    EXPECT_TRUE(TDAPovoleniOdpadu::IsOdpPovolProcedure(&t.db(), tr, 1, "150101", "O", " ", id, "NOVAK", false));
    EXPECT_EQ(QString::number(id), q("SELECT ID_UPRES FROM POVOLODP WHERE ID_SUB = 1"));
}

TEST_F(PovoleneOdpady, UnrefinedPermissionCopied) {
    t.exec("UPDATE POVOLODP SET OSVED = 'OS-1'");
    Boxes b;
    qint64 id = 0;
    // Subject 1 has just the unrefined permission, and the call asks for the refinement 'sypký'.
    // It must create a refined row that carries OSVED over and return the identifier of that new
    // row.
    EXPECT_TRUE(TDAPovoleniOdpadu::IsOdpPovol(&t.db(), tr, 1, "150101", "O", "sypký", id, false, false, false, true,
                                              "NOVAK", QString()));
    EXPECT_EQ(QString::number(id), q("SELECT ID_UPRES FROM POVOLODP WHERE UPRES = 'sypký' AND OSVED = 'OS-1'"));
    EXPECT_TRUE(b.texts.isEmpty());
}
