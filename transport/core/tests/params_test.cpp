// The transport module's parameter set on a real settings table: defaults, the three
// scopes, the login-type resolution against the user's rights, saving only what
// changed, scrambled passwords, the clone and the readings of the check switches.
#include <gtest/gtest.h>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "TestDatabase.h"
#include "ZIRiraz.h"
#include "uDAVudad.h"
#include "uDAVudadKontroly.h"
#include "uDAVudadParams.h"
#include "uGlobalEventHandler.h"

namespace {

using Typ = TVudadParams::TParamTyp;

// Each test gets its own database built from the product script, so rows written by one test can't
// reach the next. TGeh is given that same database and the user NOVAK.
class Params : public ::testing::Test {
  protected:
    Params() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        // TGeh is cleared before it is set up. The lambdas capture the fixture and hand out its
        // database, so they must not be called after the fixture is gone.
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
    }
    void TearDown() override {
        // The shared pointer may still hold the address of a set local to the test body, which is
        // destroyed by now, so it is nulled before anything can follow it. The two switch records
        // are global too, and a later test expects them to start from their defaults.
        gVudadParams = nullptr;
        gVudadKontroly() = TVudadKontroly();
        gVudadPrepinace() = TVudadPrepinace();
        // An open transaction is ended while the database object still exists and before TGeh is
        // cleared.
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    // Rows of the settings table, committed or not, seen from the test's connection.
    qint64 radky(const QString& pWhere = QString()) {
        // Committing first makes rows from a still open default transaction visible to the count.
        // As a side effect, calling this helper in the middle of a test ends that transaction.
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        return t.scalar(QStringLiteral("select count(*) from TLM$PARAMS") +
                        (pWhere.isEmpty() ? QString() : QStringLiteral(" where ") + pWhere))
            .toLongLong();
    }
    // The name is upper-cased to match the stored form, while the section is compared as given.
    // The column is spliced into the text because SQL can't take a column name as a parameter.
    QString hodnota(const QString& pUziv, const QString& pSekce, const QString& pNazev, const char* pSloupec) {
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        return t.scalar(QStringLiteral("select %1 from TLM$PARAMS where UZIV = '%2' and KOD_PROG = 'TLM' and "
                                       "SEKCE = '%3' and NAZEV = '%4'")
                            .arg(QString::fromLatin1(pSloupec), pUziv, pSekce, pNazev.toUpper()));
    }
    // The prohibition is recorded for SEPNO, not for a user. It touches NOVAK only once the test
    // links him to SEPNO in SKUPUZIV.
    void zakaz(const char* pPravo) {
        t.exec(QStringLiteral("INSERT INTO ZAKAZ VALUES ('SEPNO', '%1');").arg(QString::fromLatin1(pPravo)));
    }
    // Writes the same row that hodnota reads back through VALUE_I, so a test can set the state
    // before loading and inspect it afterwards.
    void ulozLoginTyp(const QString& pUziv, int pTyp) {
        DAdbtlm::DA_WriteDbParamInt(&t.db(), pUziv, QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                    QStringLiteral("SepnoLoginGlobal"), pTyp);
    }
    db::testing::TestDatabase t;
};

}  // namespace

TEST_F(Params, FreshDatabaseGivesDefaultsAndTheUserHisOwnLoginType) {
    TVudadParams p(&t.db());
    ASSERT_EQ(p.Params().size(), 111u);
    // The first and last entries pin the order of the list as well as its size.
    EXPECT_EQ(p.Params().front(), &p.StaraPreprava);
    EXPECT_EQ(p.Params().back(), &p.VurevSpec);
    // Before loading, the login type is -1, meaning not resolved yet; p_Load below turns it into
    // 0.
    EXPECT_EQ(p.LoginTyp.Value(), -1);
    EXPECT_EQ(p.AdrPoznamkaText.Value(), TDAVudad::PrePoznAdr());

    p.p_Load(7, QStringLiteral("NOVAK"), Typ::tpAll);
    EXPECT_EQ(p.IdSub(), 7);
    EXPECT_EQ(p.Uziv(), QStringLiteral("NOVAK"));
    for (const TVudadParams::TParam* q : p.Params()) {
        // Loading resolves this one parameter against the user's rights, so it is checked
        // separately below.
        if (q == &p.LoginTyp) continue;
        // Value and Default are typed, so each entry is cast to its concrete kind. A parameter of
        // a fourth kind would pass this loop unchecked.
        if (auto* b = dynamic_cast<const TVudadParams::TParamBool*>(q)) { EXPECT_EQ(b->Value(), b->Default()) << q->Name.toStdString(); }
        if (auto* i = dynamic_cast<const TVudadParams::TParamInt*>(q)) { EXPECT_EQ(i->Value(), i->Default()) << q->Name.toStdString(); }
        if (auto* s = dynamic_cast<const TVudadParams::TParamString*>(q)) {
            EXPECT_EQ(s->Value(), s->Default()) << q->Name.toStdString();
        }
    }
    EXPECT_TRUE(p.KontrolyPreprava.Value());
    EXPECT_EQ(p.TiskAdrPrazdny.Value(), QStringLiteral("VYPRÁZDNĚNÝ NEVYČIŠTĚNÝ KONTEJNER"));
    EXPECT_EQ(p.LoginTyp.Value(), 0);
    // The resolved login type is not a pending change because loading has already stored it, which
    // is the single row counted next.
    EXPECT_FALSE(p.p_IsZmena());
    EXPECT_EQ(radky(), 1);
    EXPECT_EQ(hodnota(QStringLiteral("NOVAK"), QStringLiteral("VUREV"), QStringLiteral("SepnoLoginGlobal"),
                      "VALUE_I"),
              QStringLiteral("0"));
}

TEST_F(Params, LoginTypeFollowsTheProhibitedWaysOnce) {
    t.exec(QStringLiteral("INSERT INTO SKUPUZIV VALUES ('SEPNO', 'NOVAK');"));
    zakaz("VUREV_PRIHLAS_GLOBAL");
    zakaz("VUREV_PRIHLAS_UZIV");
    // With two of the three ways prohibited, a stored 0 moves on to 2, while a stored 3 or 2 is
    // kept.
    struct Pripad {
        int ulozeno;
        int vysledek;
    } pripady[] = {{0, 2}, {3, 3}, {2, 2}};
    for (const Pripad& c : pripady) {
        ulozLoginTyp(QStringLiteral("NOVAK"), c.ulozeno);
        // A new set for each case keeps the previous result from carrying over; only the
        // overwritten row connects the passes.
        TVudadParams p(&t.db());
        p.p_Load(0, QStringLiteral("NOVAK"), Typ::tpAll);
        EXPECT_EQ(p.LoginTyp.Value(), c.vysledek) << c.ulozeno;
        EXPECT_FALSE(p.LoginTyp.Change);
        EXPECT_EQ(hodnota(QStringLiteral("NOVAK"), QStringLiteral("VUREV"), QStringLiteral("SepnoLoginGlobal"),
                          "VALUE_I"),
                  QString::number(c.vysledek));
    }
    // All three ways prohibited: the chain runs once and a stored 0 ends as 0 again.
    zakaz("VUREV_PRIHLAS_EVID");
    ulozLoginTyp(QStringLiteral("NOVAK"), 0);
    TVudadParams p(&t.db());
    p.p_Load(0, QStringLiteral("NOVAK"), Typ::tpUziv);
    EXPECT_EQ(p.LoginTyp.Value(), 0);
    // A user without his own value takes the global one (here 1, refused, so 2, refused: 0).
    DAdbtlm::DA_WriteDbParamInt(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                QStringLiteral("SepnoLoginGlobal"), 1);
    // This test links only NOVAK to SEPNO, so the prohibitions don't reach SVOBODA. He keeps the
    // global 1, and loading writes it as his own row.
    TVudadParams s(&t.db());
    s.p_Load(0, QStringLiteral("SVOBODA"), Typ::tpAll);
    EXPECT_EQ(s.LoginTypEverybody.Value(), 1);
    EXPECT_EQ(s.LoginTyp.Value(), 1);
    EXPECT_EQ(hodnota(QStringLiteral("SVOBODA"), QStringLiteral("VUREV"), QStringLiteral("SepnoLoginGlobal"),
                      "VALUE_I"),
              QStringLiteral("1"));
}

TEST_F(Params, SavingWritesOnlyWhatChangedForTheLoadedTarget) {
    TVudadParams p(&t.db());
    p.p_Load(5, QStringLiteral("NOVAK"), Typ::tpAll);
    // Loading itself stores the login type, so later counts are compared with this number and not
    // with zero.
    const qint64 poNacteni = radky();
    // Zero and an empty user stand for the loaded target, here 5 and NOVAK. Nothing has changed,
    // so no row is added.
    p.p_Save(Typ::tpAll, 0, QString());
    EXPECT_EQ(radky(), poNacteni);

    p.TiskSoucty.setValue(false);  // the same value: nothing changes
    EXPECT_FALSE(p.p_IsZmena());
    p.TiskSoucty.setValue(true);
    p.DosazovaniDopravceSpz.setValue(QStringLiteral("1A2 3456"));
    EXPECT_TRUE(p.p_IsZmena());
    // Saving another scope leaves both changes pending.
    p.p_Save(Typ::tpGlobal, 0, QString());
    EXPECT_EQ(radky(), poNacteni);
    p.p_Save(Typ::tpAll, 0, QString());
    EXPECT_FALSE(p.p_IsZmena());
    // One row for each changed parameter: TiskSoucty under the user, the other under EVERYBODY in
    // the section of storage place 5.
    EXPECT_EQ(radky(), poNacteni + 2);
    EXPECT_EQ(hodnota(QStringLiteral("NOVAK"), QStringLiteral("VUREV"), QStringLiteral("TiskSoucty"), "VALUE_B"),
              QStringLiteral("1"));
    EXPECT_EQ(hodnota(QStringLiteral("EVERYBODY"), QStringLiteral("VUREV|5"), QStringLiteral("DosazDopravceSpz"),
                      "VALUE_S"),
              QStringLiteral("1A2 3456"));

    TVudadParams znovu(&t.db());
    znovu.p_Load(5, QStringLiteral("NOVAK"), Typ::tpAll);
    EXPECT_TRUE(znovu.TiskSoucty.Value());
    EXPECT_EQ(znovu.DosazovaniDopravceSpz.Value(), QStringLiteral("1A2 3456"));
    // Both the place and the user differ here, so neither of the two saved values may show up.
    TVudadParams jinde(&t.db());
    jinde.p_Load(6, QStringLiteral("SVOBODA"), Typ::tpAll);
    EXPECT_FALSE(jinde.TiskSoucty.Value());
    EXPECT_TRUE(jinde.DosazovaniDopravceSpz.Value().isEmpty());
}

TEST_F(Params, SavingForAnotherStoragePlaceOrUserWritesTheWholeScope) {
    TVudadParams p(&t.db());
    p.p_Load(0, QStringLiteral("NOVAK"), Typ::tpAll);
    p.p_Save(Typ::tpSklMisto, 0, QString());
    EXPECT_EQ(radky(QStringLiteral("SEKCE starting with 'VUREV|'")), 0);

    // Place 42 differs from the loaded 0, so all 11 parameters of this scope are written although
    // none was changed.
    p.p_Save(Typ::tpSklMisto, 42, QString());
    EXPECT_EQ(radky(QStringLiteral("SEKCE = 'VUREV|42' and UZIV = 'EVERYBODY' and KOD_PROG = 'TLM'")), 11);
    EXPECT_EQ(radky(QStringLiteral("SEKCE starting with 'VUREV|'")), 11);
    // Saving elsewhere copies the values but does not move the set to the new target.
    EXPECT_EQ(p.IdSub(), 0);

    const qint64 novak = radky(QStringLiteral("UZIV = 'NOVAK'"));
    p.p_Save(Typ::tpUziv, 0, QStringLiteral("SVOBODA"));
    qint64 uzivatelske = 0;
    // The expected count comes from the list itself, each comparison adding 0 or 1, so it follows
    // when user parameters are added.
    for (const TVudadParams::TParam* q : p.Params()) uzivatelske += q->Typ == Typ::tpUziv;
    EXPECT_EQ(radky(QStringLiteral("UZIV = 'SVOBODA'")), uzivatelske);
    EXPECT_EQ(radky(QStringLiteral("UZIV = 'NOVAK'")), novak);
    EXPECT_EQ(p.Uziv(), QStringLiteral("NOVAK"));
}

TEST_F(Params, PasswordsAreStoredScrambledAndReadBack) {
    TVudadParams p(&t.db());
    p.p_Load(0, QStringLiteral("NOVAK"), Typ::tpAll);
    p.Heslo.setValue(QStringLiteral("tajné heslo"));
    p.NotifUHeslo.setValue(QStringLiteral("smtp"));
    p.p_Save(Typ::tpAll, 0, QString());
    const QString ulozeno =
        hodnota(QStringLiteral("EVERYBODY"), QStringLiteral("VUREV"), QStringLiteral("SepnoHeslo"), "VALUE_S");
    // The password has 11 characters and each takes three digits, giving 33.
    EXPECT_EQ(ulozeno.size(), 33);
    EXPECT_FALSE(ulozeno.contains(QStringLiteral("taj")));
    for (QChar c : ulozeno) EXPECT_TRUE(c.isDigit());
    // Comparing with a direct call pins both the method and the key; changing either would make
    // passwords already stored unreadable.
    EXPECT_EQ(ulozeno, ZIRiraz::DA_Encrypt(QStringLiteral("tajné heslo"), TVudadParams::KlicHesel));

    TVudadParams q(&t.db());
    q.p_Load(0, QStringLiteral("NOVAK"), Typ::tpAll);
    EXPECT_EQ(q.Heslo.Value(), QStringLiteral("tajné heslo"));
    EXPECT_EQ(q.NotifUHeslo.Value(), QStringLiteral("smtp"));
    EXPECT_TRUE(q.NotifGHeslo.Value().isEmpty());
}

TEST_F(Params, CloneReflectsStorageNotUnsavedChanges) {
    TVudadParams p(&t.db());
    p.p_Load(3, QStringLiteral("NOVAK"), Typ::tpAll);
    p.NotifGKopie.setValue(QStringLiteral("a@b.cz\r\nc@d.cz"));
    p.p_Save(Typ::tpAll, 0, QString());
    // This second value stays unsaved, so the clone must show the two addresses stored above, line
    // break included.
    p.NotifGKopie.setValue(QStringLiteral("neulozeno"));
    p.DosazovaniTypOdesilatele.setValue(2);
    const auto klon = p.p_Clone();
    EXPECT_EQ(klon->Db(), &t.db());
    EXPECT_EQ(klon->IdSub(), 3);
    EXPECT_EQ(klon->Uziv(), QStringLiteral("NOVAK"));
    EXPECT_EQ(klon->NotifGKopie.Value(), QStringLiteral("a@b.cz\r\nc@d.cz"));
    EXPECT_EQ(klon->DosazovaniTypOdesilatele.Value(), 0);
    EXPECT_FALSE(klon->p_IsZmena());
}

TEST_F(Params, TheSharedSetFillsTheCheckAndModuleSwitches) {
    DAdbtlm::DA_WriteDbParamBool(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("KontrolyDunsel"), false);
    DAdbtlm::DA_WriteDbParamBool(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("TestovaciProstredi"), true);
    DAdbtlm::DA_WriteDbParamBool(&t.db(), QStringLiteral("NOVAK"), QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                 QStringLiteral("PodporovatOdpVrak"), true);
    // Another set leaves the shared records alone.
    TVudadParams jiny(&t.db());
    // The shared pointer is still null here, so this load must leave both global records at their
    // defaults despite the rows just written.
    jiny.p_Load(0, QStringLiteral("NOVAK"), Typ::tpAll);
    EXPECT_TRUE(gVudadKontroly().KontrolyDunsel);
    EXPECT_FALSE(gVudadPrepinace().TestovaciProstredi);

    TVudadParams sdilene(&t.db());
    // The pointer has to be set before loading, because p_Load is what copies the values into the
    // global records.
    gVudadParams = &sdilene;
    sdilene.p_Load(0, QStringLiteral("NOVAK"), Typ::tpAll);
    EXPECT_FALSE(gVudadKontroly().KontrolyDunsel);
    EXPECT_TRUE(gVudadKontroly().KontrolyPreprava);
    EXPECT_TRUE(gVudadPrepinace().TestovaciProstredi);
    EXPECT_TRUE(gVudadPrepinace().BrasaPodporovatOdpVrak);

    // The direct readings take the same stored values.
    TVudadKontroly k;
    k.p_Load(&t.db());
    EXPECT_FALSE(k.KontrolyDunsel);
    TVudadPrepinace s;
    // SVOBODA shares the EVERYBODY row for the test environment but has no row of his own for the
    // last switch, which therefore stays false, unlike for NOVAK.
    s.p_Load(&t.db(), QStringLiteral("SVOBODA"));
    EXPECT_TRUE(s.TestovaciProstredi);
    EXPECT_FALSE(s.BrasaPodporovatOdpVrak);
}
