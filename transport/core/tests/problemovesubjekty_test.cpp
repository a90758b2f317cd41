// The changed subjects warning: the subjects marked after a change of their data, the
// conditions of the list, switching the warning off and the entry memory.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "fDAVudadProblemoveSubjekty.h"
#include "uDAVudadParams.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

using Okno = TfrmDAVudadProblemoveSubjekty;
using Typ = TVudadParams::TParamTyp;

// Subjects: 1 the evident; 2 with a key marker, 3 with only a secondary one, 4 with both
// markers (of two programs), all three used by transports of evident 1; 5 with a key
// marker used only by a transport of evident 6; 7 marked but used by no transport.
const char* kData = R"SQL(
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (1, 1, 'F', 100, 'CZA00001', '500001', 'Evident', 'U1', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1) VALUES (2, 2, 'F', 200, 'CZA00002', '500001', 'B dva');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, NUTS5, NAZEV1) VALUES (3, 3, 'F', 300, '500001', 'C tři');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICP, NUTS5, NAZEV1) VALUES (4, 4, 'F', 400, '1000000004', '500001', 'A čtyři');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, NUTS5, NAZEV1) VALUES (5, 5, 'F', 500, '500001', 'D pět');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, NUTS5, NAZEV1) VALUES (6, 6, 'F', 600, '500001', 'Jiný evident');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, NUTS5, NAZEV1) VALUES (7, 7, 'F', 700, '500001', 'E sedm');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'TLM', 'VUREV', 'UPDATE_SUB_HLAVNI', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (3, 'TLM', 'VUREV', 'UPDATE_SUB_VEDLEJSI', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (4, 'TLM', 'VUREV', 'UPDATE_SUB_HLAVNI', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (4, 'OLM', 'VUREV', 'UPDATE_SUB_HLAVNI', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (4, 'TLM', 'VUREV', 'UPDATE_SUB_VEDLEJSI', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (4, 'TLM', 'JINA', 'UPDATE_SUB_HLAVNI', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (5, 'TLM', 'VUREV', 'UPDATE_SUB_HLAVNI', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (7, 'TLM', 'VUREV', 'UPDATE_SUB_HLAVNI', '1');
)SQL";

// Fixture for the warning window. OnExecModal stands in for the modal loop: it records the list as
// first shown and then hands the window to the test's naOkne, whose return value becomes the
// dialog result.
class ProblemoveSubjekty : public ::testing::Test {
  protected:
    void SetUp() override {
        TGeh::p_Clear();
        // The login is read through the lambda when it is asked for, so a test can switch the user
        // later just by changing the member.
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [this](db::Database*& pDb) { pDb = d.db(); }, [this](QString& s) { s = login; });
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpoved;
        };
        Okno::OnExecModal = [this](Okno& f) {
            ++zobrazeno;
            seznam = subjekty(f);
            // Without a naOkne the window counts as rejected, and p_Open then returns false.
            return naOkne ? naOkne(f) : int(QDialog::Rejected);
        };
        // The subjects and markers go in before the transports, whose participants refer to these
        // subjects by ID_SUB.
        d.t.exec(QString::fromUtf8(kData));
        // Evident 1: sender 2, recipient 3, a loading place of 4; evident 6: carrier 5.
        TPreprava p;
        p.EVIDENT = 1;
        p.ODESILATEL = ucastnik(2);
        p.PRIJEMCE = ucastnik(3);
        const qint64 id = p.Insert(d.db());
        TNakladka n;
        n.ID_PREPRAVA = id;
        n.PORADOVE_CISLO = 1;
        n.ID_UCASTNIK = ucastnik(4);
        n.Insert(d.db());
        TPreprava q;
        q.EVIDENT = 6;
        const qint64 id2 = q.Insert(d.db());
        TDoprava dop;
        dop.PORADI_DOPRAVCE = 1;
        dop.PREPRAVA = id2;
        dop.UCASTNIK_PREPRAVY = ucastnik(5);
        dop.Insert(d.db());
        // The helpers insert without committing, so this one commit makes both transports and
        // their participants visible together, before the parameters are loaded.
        d.commit();
        par.p_Load(1, QStringLiteral("NOVAK"), Typ::tpAll);
        // The window reads its switches through this global pointer, so changes a test makes on
        // par take effect at once.
        gVudadParams = &par;
    }
    void TearDown() override {
        // The pointer leads to a member of this fixture and must not outlive it; the two hooks
        // below capture the fixture as well.
        gVudadParams = nullptr;
        Okno::OnExecModal = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
        // The entry memory is static and would carry over into the next test, where a first
        // showing would no longer count as the first.
        Okno::p_MemoryClear();
    }
    qint64 ucastnik(qint64 pIdSub) {
        TUcastnik u;
        u.IDSUB = pIdSub;
        u.NAZEV = QStringLiteral("Účastník %1").arg(pIdSub);
        return u.Insert(d.db());
    }
    // Reads the window's own dataset in its current order and puts the cursor back afterwards.
    // Without the bookmark the walk would end past the last row, and a test that then reads the
    // selected subject would get the wrong one. A negative bookmark means there is no row to
    // return to.
    static QList<qint64> subjekty(Okno& f) {
        QList<qint64> out;
        db::DataSet& ds = *f.setSubjekty();
        const db::DataSet::Bookmark b = ds.bookmark();
        for (ds.first(); !ds.eof(); ds.next()) out << ds.asInt64(QStringLiteral("ID_SUB"));
        if (b >= 0) ds.gotoBookmark(b);
        return out;
    }
    static QList<qint64> zobrazene(Okno& f) { return subjekty(f); }
    // The subjects that still have a marker in section VUREV, as a comma-separated list. Several
    // markers of one subject count once, and the JINA row of subject 4 is not seen here. Untouched
    // data give "2,3,4,5,7".
    QString znacky() {
        d.commit();
        return d.t.scalar(
            QStringLiteral("select list(distinct ID_SUB) from (select ID_SUB from SUB_PARAMS where SEKCE = 'VUREV' "
                           "order by ID_SUB)"));
    }

    TransportDb d;
    // Built from d, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    TVudadParams par{d.db()};
    QString login = QStringLiteral("NOVAK");
    QStringList boxes;
    int odpoved = RIdiro::IDNO;
    int zobrazeno = 0;
    QList<qint64> seznam;
    std::function<int(Okno&)> naOkne;
};

}  // namespace

// Both calls return false for different reasons: the first because the warning is switched off,
// the second because the window was rejected. The zobrazeno counter tells them apart.
TEST_F(ProblemoveSubjekty, TheSwitchDecidesTheEntryWarningOnly) {
    par.KontrolyZmeneneSubjekty.setValue(false);
    EXPECT_FALSE(Okno::p_Open(d.db(), 1, true));
    EXPECT_EQ(zobrazeno, 0);
    // The register's action opens the list whatever the switch.
    EXPECT_FALSE(Okno::p_Open(d.db(), 1, false));
    EXPECT_EQ(zobrazeno, 1);
    // Names decide the order: "A čtyři" (4) comes before "B dva" (2). Subject 3 is missing because
    // its marker is a secondary one.
    EXPECT_EQ(seznam, (QList<qint64>{4, 2}));  // by name, the key markers of evident 1
}

TEST_F(ProblemoveSubjekty, OnEntryWithNothingMarkedNothingIsShown) {
    d.t.exec(QStringLiteral("DELETE FROM SUB_PARAMS;"));
    // True without a window means there is nothing to warn about, unlike the false returned when
    // the warning is switched off.
    EXPECT_TRUE(Okno::p_Open(d.db(), 1, true));
    EXPECT_EQ(zobrazeno, 0);
}

TEST_F(ProblemoveSubjekty, TheConditionsOfTheList) {
    QList<QPair<QString, QList<qint64>>> videno;
    QString evident;
    bool vypnutiVidet = false;
    naOkne = [&](Okno& f) {
        evident = f.cbEvident->text();
        // isHidden reports explicit hiding of the box itself, so the result does not depend on
        // whether the window is on the screen.
        vypnutiVidet = !f.cbVypnoutAutomaticke->isHidden();
        videno << qMakePair(QStringLiteral("key, evident"), zobrazene(f));
        // The list reloads on the change of the check state, so setChecked is enough and no click
        // is needed. The four steps go through all combinations of the two conditions.
        f.cbKlicove->setChecked(false);
        videno << qMakePair(QStringLiteral("any, evident"), zobrazene(f));
        f.cbEvident->setChecked(false);
        videno << qMakePair(QStringLiteral("any, all"), zobrazene(f));
        f.cbKlicove->setChecked(true);
        videno << qMakePair(QStringLiteral("key, all"), zobrazene(f));
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(Okno::p_Open(d.db(), 1, true));
    // The IČO is stored as the number 100 and shown padded to eight digits.
    EXPECT_EQ(evident, QStringLiteral("Pouze aktuální evident Evident, IČO 00000100, Identifikátor CZA00001"));
    EXPECT_TRUE(vypnutiVidet);
    // Subject 3 has only a secondary marker; 5 is used by another evident; 7 by no transport.
    const QList<QPair<QString, QList<qint64>>> ocekavano{
        {"key, evident", {4, 2}},
        {"any, evident", {4, 2, 3}},
        {"any, all", {4, 2, 3, 5}},
        {"key, all", {4, 2, 5}},
    };
    EXPECT_EQ(videno, ocekavano);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

    // Outside the municipal program the evident is a storage place; the list starts with
    // all markers when the user's parameter says so; no switch-off box off entry.
    TGeh::p_Clear();
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [this](db::Database*& pDb) { pDb = d.db(); }, [this](QString& s) { s = login; });
    par.KontrolyZmeneneSubjektyKlicove.setValue(false);
    naOkne = [&](Okno& f) {
        evident = f.cbEvident->text();
        vypnutiVidet = !f.cbVypnoutAutomaticke->isHidden();
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(Okno::p_Open(d.db(), 1, false));
    // seznam was taken as the window opened, before naOkne ran, so it shows the starting state:
    // with the key-data condition off, subject 3 is listed too.
    EXPECT_EQ(seznam, (QList<qint64>{4, 2, 3}));
    EXPECT_EQ(evident, QStringLiteral("Pouze aktuální skladové místo Evident, IČO 00000100, Identifikátor CZA00001"));
    EXPECT_FALSE(vypnutiVidet);
}

// Switching off applies to subjects that are both marked and listed. The steps build on each
// other: 4 goes with the marked ones, 2 as the current row, and 5 survives because the evident
// condition hides it.
TEST_F(ProblemoveSubjekty, SwitchingOffTheMarkedSubjectsSparesThoseTheListHides) {
    bool zavreno = false;
    naOkne = [&](Okno& f) {
        f.cbEvident->setChecked(false);
        f.p_OznacitVse();                         // 4, 2, 5
        EXPECT_TRUE(f.setSubjekty()->locate(QStringLiteral("ID_SUB"), 2));
        // Toggles the mark of the current row, so the locate before it decides which subject is
        // changed.
        f.p_OznacitAktualni();                    // 2 unmarked again
        EXPECT_EQ(f.Oznacene(), (QSet<qint64>{4, 5}));
        EXPECT_EQ(f.setSubjekty()->asInt64(QStringLiteral("cOZNACENI")), 0);
        f.cbEvident->setChecked(true);            // 5 hidden, keeps its mark
        odpoved = RIdiro::IDNO;
        f.p_VypnoutOznacene();                    // refused: nothing deleted
        EXPECT_EQ(znacky(), QStringLiteral("2,3,4,5,7"));
        odpoved = RIdiro::IDYES;
        f.p_VypnoutOznacene();
        // Of the marked 4 and 5 just 4 was listed, so its markers are deleted and 2 remains. The
        // mark of 4 is dropped together with its row, while 5 stays marked.
        EXPECT_EQ(zobrazene(f), QList<qint64>{2});
        EXPECT_EQ(f.Oznacene(), QSet<qint64>{5});
        f.p_VypnoutAktualni();                    // the last listed: the window closes
        // Emptying the list accepts the dialog; returning this result is what makes p_Open return
        // true.
        zavreno = f.result() == QDialog::Accepted;
        return f.result();
    };
    EXPECT_TRUE(Okno::p_Open(d.db(), 1, false));
    EXPECT_TRUE(zavreno);
    // One question per attempt, the refused one included; the wording differs between the marked
    // subjects and the single current one.
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Skutečně chcete vypnout upozornění o změně na označených subjektech?"),
                                  QStringLiteral("Skutečně chcete vypnout upozornění o změně na označených subjektech?"),
                                  QStringLiteral("Skutečně chcete vypnout upozornění o změně na zvoleném subjektu?")}));
    // Both markers of 4 went (of every program); the other section stays.
    EXPECT_EQ(znacky(), QStringLiteral("3,5,7"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select count(*) from SUB_PARAMS where SEKCE = 'JINA'")), QStringLiteral("1"));
}

TEST_F(ProblemoveSubjekty, AFailedDeletionRollsBackAndKeepsTheWindow) {
    // The trigger lets the deletion for subject 4 through and fails at subject 2, so the error
    // comes halfway. SET TERM changes the terminator so that the semicolons inside the trigger
    // body do not end the statement.
    d.t.exec(QStringLiteral("CREATE EXCEPTION E_ZKOUSKA 'zkušební chyba';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER T_ZKOUSKA FOR SUB_PARAMS BEFORE DELETE AS BEGIN\n"
                            "  IF (OLD.ID_SUB = 2) THEN EXCEPTION E_ZKOUSKA;\n"
                            "END^\n"
                            "SET TERM ; ^\n"));
    odpoved = RIdiro::IDYES;
    naOkne = [&](Okno& f) {
        f.p_OznacitVse();
        f.p_VypnoutOznacene();
        // Both subjects are still listed, so the failure has not removed rows from the window
        // ahead of the database.
        EXPECT_EQ(zobrazene(f), (QList<qint64>{4, 2}));
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(Okno::p_Open(d.db(), 1, false));
    // The first box is the question, the second the error. The assertion stops the test before
    // boxes[1] is read if the error is missing.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Při mazání došlo k chybě!\r\n\r\n")));
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("zkušební chyba")));
    EXPECT_EQ(znacky(), QStringLiteral("2,3,4,5,7"));  // subject 4 (before 2) rolled back too
}

TEST_F(ProblemoveSubjekty, TheCheckOpensTheOverviewOfTheSelectedSubject) {
    QList<qint64> prehledy;
    // The handler is static and the replacement captures a local list, so the original has to be
    // put back before the test ends.
    const auto puvodni = Okno::OnKontrolaSubjektu;
    Okno::OnKontrolaSubjektu = [&](qint64 pIdSub, db::Database* pDb, db::Database*) {
        EXPECT_EQ(pDb, d.db());
        prehledy << pIdSub;
    };
    naOkne = [](Okno& f) {
        f.setSubjekty()->locate(QStringLiteral("ID_SUB"), 2);
        // The check works on the current row, here subject 2, which is second in the list; the
        // handler getting 2 shows that the selection is used and not the first row.
        f.btnKontrola->click();
        return int(QDialog::Rejected);
    };
    Okno::p_Open(d.db(), 1, false);
    Okno::OnKontrolaSubjektu = puvodni;
    EXPECT_EQ(prehledy, QList<qint64>{2});
}

TEST_F(ProblemoveSubjekty, SwitchingTheEntryWarningOffForGood) {
    // No has to come first: after Yes the entry warning is off, and the window would not open for
    // another round.
    for (const int a : {RIdiro::IDNO, RIdiro::IDYES}) {
        SCOPED_TRACE(a == RIdiro::IDYES ? "yes" : "no");
        odpoved = a;
        boxes.clear();
        // Both start with the opposite of what the No round expects or would leave unnoticed if
        // the window were never opened.
        bool zaskrtnuto = true, skryto = false;
        naOkne = [&](Okno& f) {
            // The click ticks the box and asks. No takes the tick back and leaves the box visible;
            // Yes hides it.
            f.cbVypnoutAutomaticke->click();
            zaskrtnuto = f.cbVypnoutAutomaticke->isChecked();
            skryto = f.cbVypnoutAutomaticke->isHidden();
            return int(QDialog::Rejected);
        };
        Okno::p_Open(d.db(), 1, true);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Skutečně chcete vypnout automatické upozorňování")));
        EXPECT_EQ(skryto, a == RIdiro::IDYES);
        if (a == RIdiro::IDNO) {
            EXPECT_FALSE(zaskrtnuto);
        }
        // A second set of parameters loaded from the database shows that the choice was saved and
        // not just changed in par.
        TVudadParams ulozene(d.db());
        ulozene.p_Load(1, QStringLiteral("NOVAK"), Typ::tpAll);
        EXPECT_EQ(ulozene.KontrolyZmeneneSubjekty.Value(), a == RIdiro::IDNO);
    }
    EXPECT_FALSE(Okno::p_Open(d.db(), 1, true));  // off now
}

// p_MemoryChange tells whether the warning is due and remembers the user and the switch it was
// called with. The calls depend on their order: after a change the first call returns true and the
// next one false, because the new state has been remembered by then.
TEST_F(ProblemoveSubjekty, TheEntryWarningIsRememberedPerUserAndSwitch) {
    EXPECT_TRUE(Okno::p_MemoryChange(true));    // first showing
    EXPECT_FALSE(Okno::p_MemoryChange(false));  // shown again, nothing changed
    par.KontrolyZmeneneSubjekty.setValue(false);
    EXPECT_TRUE(Okno::p_MemoryChange(false));   // the switch changed
    EXPECT_FALSE(Okno::p_MemoryChange(false));
    login = QStringLiteral("SVOBODA");
    EXPECT_TRUE(Okno::p_MemoryChange(false));   // another user
    EXPECT_FALSE(Okno::p_MemoryChange(false));
    EXPECT_TRUE(Okno::p_MemoryChange(true));    // the register entered again
}

TEST_F(ProblemoveSubjekty, ReloadingKeepsTheSortingAndTheSelection) {
    QList<qint64> poRazeni, poZmene;
    qint64 vybrany = 0;
    naOkne = [&](Okno& f) {
        // Needed for subject 3, whose marker is secondary, to be in the list and selectable below.
        f.cbKlicove->setChecked(false);
        // False sorts downwards, so the IČOs 400, 300, 200 give 4, 3, 2.
        EXPECT_TRUE(f.grdSubjekty->p_Sort(QStringLiteral("ICO"), false));
        poRazeni = zobrazene(f);
        EXPECT_TRUE(f.setSubjekty()->locate(QStringLiteral("ID_SUB"), 3));
        // Reloads the list with subject 5 added. Its IČO 500 puts it first; had the sorting fallen
        // back to names, the order would be 4, 2, 3, 5.
        f.cbEvident->setChecked(false);
        poZmene = zobrazene(f);
        // Read after the reload and after the walk in zobrazene(), which restores the cursor, so
        // this is the row the window itself kept selected.
        vybrany = f.setSubjekty()->asInt64(QStringLiteral("ID_SUB"));
        return int(QDialog::Rejected);
    };
    Okno::p_Open(d.db(), 1, false);
    EXPECT_EQ(poRazeni, (QList<qint64>{4, 3, 2}));
    EXPECT_EQ(poZmene, (QList<qint64>{5, 4, 3, 2}));
    EXPECT_EQ(vybrany, 3);
}
