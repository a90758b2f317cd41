// The register window in its test host: the host's set-up (the environment as Olm or
// Brasa, the module parameters, frmDAVudad assigned, the window docked in 1366 x 768),
// the modes and the date filter, the enabling rules of the actions, the keys of the
// grids and the picture of the docked register.
#include <gtest/gtest.h>

#include <iostream>
#include <new>
#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QEventLoop>
#include <QToolBar>
#include <QToolButton>

#include "DbTime.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAguard.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "dTlmImgList.h"
#include "fDAVudad.h"
#include "fDAVudadProblemoveSubjekty.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"

namespace {

// The host of the register: what the waste-records or the stock program does.
class RegistrOkno : public ::testing::Test {
  protected:
    // Opens the window as the given program. Changes to the rights or rows are made before this
    // call, so that the window sees them from its first opening. A test may call it again once it
    // has dropped the former okno.
    void otevri(const char* pProgram = "OLM") {
        spustProgram(QString::fromLatin1(pProgram), &t.db());
        // From here on message boxes are collected in boxy instead of waiting for a user, so a
        // test can check their texts or that none appeared.
        registr_test::chytejBoxy(boxy);
        // The hook is static and answers 0 in place of a modal run, which would block the test; it
        // captures this, so TearDown has to remove it.
        TfrmDAVudadProblemoveSubjekty::OnExecModal = [this](TfrmDAVudadProblemoveSubjekty&) {
            ++prehledu;
            return 0;
        };
        registr_test::nainstalujRegistr(&t.db(), params, false);
        TfrmDAVudad* f = registr_test::otevriRegistr(okno);
        f->OnFormClose = [this] { ++zavreno; };
        // Replaces the handlers of the actions by a recorder of their names, so the tests check
        // which command a key or a call starts, not what it does. Refresh, filter and exit keep
        // their real handlers, because the tests rely on their effects.
        for (const QString& a : f->JmenaAkci())
            if (!a.startsWith(QLatin1String("aRefr")) && a != QLatin1String("aFiltr") &&
                a != QLatin1String("aExit"))
                f->NastavObsluhu(a, [this, a] { spustene << a; });
        okno->show();
        // The tests check the keyboard focus, and Qt gives it only inside the active window;
        // processing the events then lets the showing and layout finish.
        QApplication::setActiveWindow(okno.get());
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes before the register is shut down and the database closed, since its
        // grids and data sets work on both.
        okno.reset();
        TfrmDAVudadProblemoveSubjekty::OnExecModal = nullptr;
        registr_test::ukonciRegistr(t.db());
    }
    // Reads the global pointer at each call, so it follows the current window when a test opens
    // several one after another.
    TfrmDAVudad* f() { return frmDAVudad.data(); }
    bool viditelna(const char* a) { return f()->Akce(QString::fromLatin1(a))->isVisible(); }
    bool povolena(const char* a) { return f()->Akce(QString::fromLatin1(a))->isEnabled(); }
    // Denies a right through a group: NOVAK becomes a member of OMEZ and the right is forbidden to
    // OMEZ. The test that goes through several rights adds the membership itself, once, and
    // changes only the ZAKAZ row.
    void zakaz(const char* pPravo) {
        t.exec(QStringLiteral("INSERT INTO SKUPUZIV (KOD_SKUP, LOGIN) VALUES ('OMEZ', 'NOVAK');"));
        t.exec(QStringLiteral("INSERT INTO ZAKAZ (KOD_SKUP, KOD_PRAVO) VALUES ('OMEZ', '%1');")
                   .arg(QLatin1String(pPravo)));
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // window goes before the parameters and both before the database.
    db::testing::TestDatabase t{registr_fixture::skript()};
    std::unique_ptr<TVudadParams> params;
    std::unique_ptr<QMainWindow> okno;
    QStringList spustene, boxy;
    int zavreno = 0;
    int prehledu = 0;
};

TEST_F(RegistrOkno, OpensOnTheFirstRecordWithItsDetails) {
    otevri();
    ASSERT_TRUE(f()->setHlavicka()->active());
    EXPECT_EQ(f()->setHlavicka()->recNo(), 1);
    // At most the first three texts are printed on a failure, to keep the output readable.
    EXPECT_TRUE(boxy.isEmpty()) << boxy.mid(0, 3).join(u'\n').toStdString();
    ASSERT_TRUE(f()->Locate(102, false));
    EXPECT_EQ(f()->setDopravci()->recordCount(), 3);
    EXPECT_EQ(f()->Data()->setOdpNakl()->recordCount(), 3);
    EXPECT_EQ(f()->grdHlavicka->DataSet(), f()->setHlavicka());
    // The hooks answer with the open window.
    EXPECT_TRUE(TVudadRegistr::OknoOtevreno());
    // These static hooks find the open window by themselves; the caller passes neither the form
    // nor the data.
    EXPECT_EQ(TVudadRegistr::IdSubEvid(), 1);
    EXPECT_EQ(TVudadRegistr::Hlavicka(), f()->setHlavicka());
    EXPECT_EQ(TVudadRegistr::VurevSql().Sql, f()->setHlavicka()->selectSql());
    QList<qint64> seznam{104};
    TVudadRegistr::OznacitPodleIdPre(&seznam);
    // No Refresh precedes this, so the mark is seen because marking by list refreshes the register
    // itself.
    ASSERT_TRUE(f()->Locate(104, false));
    EXPECT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("VYBRANO")), 1);
    // With true as the second argument a miss is reported to the user: false is returned and one
    // box appears. The size of 1 also proves that the successful calls above showed none.
    EXPECT_FALSE(f()->Locate(201, true));
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Nepodařilo se nastavit kurzor na daný záznam!")));
    okno->close();
    // The host window and then the form are closed, yet OnFormClose must have been called once in
    // total, as the host would otherwise clean up twice.
    f()->close();
    EXPECT_EQ(zavreno, 1);
    // The layout is saved per user and program.
    EXPECT_GT(
        t.scalar(QStringLiteral(
                     "select count(*) from TLM$PARAMS where UZIV = 'NOVAK' and SEKCE starting with 'DESIGN'"))
            .toInt(),
        0);
}

TEST_F(RegistrOkno, LaterShowingKeepsRowAndModes) {
    otevri();
    ASSERT_TRUE(f()->Locate(103, false));
    // The mode for wastes with their loading places switches the inner pages to tsOdpZvlast; it is
    // set before hiding, so that the later showing has a state to lose.
    f()->NastavRezimOdpNakl(true);
    EXPECT_EQ(f()->pcOdpPrepinac->currentWidget(), f()->tsOdpZvlast);
    f()->hide();
    int obnov = 0;
    // Replaces the refresh command by one that counts and still refreshes. The counter goes 0
    // while hidden, 1 after the window is shown again and 2 after RefreshAll on the visible
    // window.
    f()->NastavObsluhu(QStringLiteral("aRefr"), [&] {
        ++obnov;
        f()->Data()->Obnova();
    });
    TfrmDAVudad::RefreshAll();  // hidden: nothing
    EXPECT_EQ(obnov, 0);
    // Showing the window again runs aRefr once, which makes up for the refresh skipped while it
    // was hidden; row 103 and the page must come through it.
    f()->show();
    QApplication::processEvents();
    EXPECT_EQ(obnov, 1);
    EXPECT_EQ(f()->Data()->IdPrepravy(), 103);
    EXPECT_EQ(f()->pcOdpPrepinac->currentWidget(), f()->tsOdpZvlast);
    TfrmDAVudad::RefreshAll();
    EXPECT_EQ(obnov, 2);
}

TEST_F(RegistrOkno, TitleClickSortSurvivesRefreshAndModes) {
    otevri();
    TADBGrid20* g = f()->grdHlavicka;
    // The name in the grid is the alias ODES_NAZEV, while the statement below is ordered by
    // ODES.ELU_NAZEV, the column behind the alias.
    TAColumn* c = g->p_GetColumn(QStringLiteral("ODES_NAZEV"));
    ASSERT_TRUE(c);
    // What a click on the title does: the grid sorts, then tells the form.
    ASSERT_TRUE(g->p_Sort(c, TADBGrid20::saDesc, true));
    g->OnTitleClick(*g, c);
    // The refresh and both switches of the mode build the statement anew, so the sort has three
    // chances to get lost before it is checked.
    f()->Refresh();
    f()->NastavRezimSablony(true);
    f()->NastavRezimSablony(false);
    // Section -1 after splitting at line breaks is the last line of the statement, where the ORDER
    // BY stands.
    const QString sql = f()->setHlavicka()->selectSql();
    // The grid sorts by the column's origin in front of the former ordering.
    EXPECT_TRUE(sql.section(u'\n', -1).startsWith(QStringLiteral("ORDER BY ODES.ELU_NAZEV DESC"),
                                                  Qt::CaseInsensitive))
        << sql.section(u'\n', -1).toStdString();
}

TEST_F(RegistrOkno, HostFilterKeptOverRefreshes) {
    otevri();
    EXPECT_FALSE(viditelna("aFiltr"));  // no callback, no filter
    QString predano;
    // The callback gets the default statement and hands back the condition and its parameters
    // through the two references; returning true accepts them.
    f()->Filtr = [&](QWidget*, db::DataSet*, const QString& pDefault, bool pWhere, QWidget* pIndikator,
                     QString& pSql, QVariantMap& pParams, bool, const QString&) {
        // Kept in a variable outside the callback, so that the test can also see that the callback
        // really ran.
        predano = pDefault;
        EXPECT_TRUE(pWhere);
        EXPECT_EQ(pIndikator, f()->labFiltr);  // the waste-records program
        pSql = QStringLiteral("and (P.ELP_STAV = :fSTAV)");
        pParams = {{QStringLiteral("fSTAV"), 3}};
        return true;
    };
    // The visibility of the filter command was decided at the opening, when there was no callback;
    // this call decides it again.
    f()->AccessRegDesign();
    ASSERT_TRUE(viditelna("aFiltr"));
    f()->grdHlavicka->setFocus();
    // F10 runs aFiltr with its real handler, which otevri leaves in place, and that handler calls
    // the callback above.
    QTest::keyClick(f()->grdHlavicka, Qt::Key_F10);
    EXPECT_TRUE(predano.contains(QStringLiteral("where (ELP_EVIDENT = :pID_SUB)")));
    f()->Refresh();
    EXPECT_EQ(f()->setHlavicka()->recordCount(), 1);
    // The count and the record are checked after going to the templates and back: the condition
    // for state 3 must still leave 103 as the single row.
    f()->NastavRezimSablony(true);
    f()->NastavRezimSablony(false);
    EXPECT_EQ(f()->setHlavicka()->recordCount(), 1);
    EXPECT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("ELP_ID")), 103);
}

TEST_F(RegistrOkno, TemplatesModeHidesTheRecordCommands) {
    otevri();
    EXPECT_TRUE(f()->cmbFiltrDatum->isVisible());
    f()->NastavRezimSablony(true);
    // The fixture has one template, 108, and it shows although the date filter is hidden and not
    // applied.
    EXPECT_EQ(f()->setHlavicka()->recordCount(), 1);
    for (const char* a : {"aSepnoOhlaseni", "aSepnoZruseni", "aSepnoOprava", "aSepnoPotvrzeni",
                          "aSepnoStorno", "aPorovnaniVurevSepno", "aSepnoSynchroNovy", "aHromadnePorovnani",
                          "aKontrolaTerminu", "aSablonaZVurev"}) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(viditelna(a));
    }
    EXPECT_TRUE(viditelna("aVurevZeSablony"));
    EXPECT_FALSE(f()->cmbFiltrDatum->isVisible());
    EXPECT_FALSE(f()->lblFiltrDatum->isVisible());
    // Shift+F2 belongs to this command while templates are shown. The opposite command has no
    // shortcut then, so the key cannot be ambiguous, in which case Qt would trigger neither
    // action.
    EXPECT_EQ(f()->Akce(QStringLiteral("aVurevZeSablony"))->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    EXPECT_TRUE(f()->Akce(QStringLiteral("aSablonaZVurev"))->shortcut().isEmpty());
    f()->NastavRezimSablony(false);
    EXPECT_TRUE(viditelna("aSablonaZVurev"));
    // The sheet number is shown and the template name hidden again, so the change of the mode has
    // to restore the columns as well as the commands.
    EXPECT_TRUE(f()->grdHlavicka->p_GetColumn(QStringLiteral("ELP_ICOL"))->Visible());
    EXPECT_FALSE(f()->grdHlavicka->p_GetColumn(QStringLiteral("ELP_SABLONA_NAZEV"))->Visible());
}

TEST_F(RegistrOkno, UserWithoutEditingRightEditsOnlyTemplates) {
    // Denied before the opening, so the window works with the restricted rights from the start.
    zakaz("VUREV_EDITACE");
    otevri();
    EXPECT_FALSE(povolena("aHlavickaUpd"));
    EXPECT_FALSE(povolena("aUpravitInterniCislo"));
    EXPECT_FALSE(povolena("aOdpNaklUpd"));
    f()->NastavRezimSablony(true);
    // The missing right blocks the header command for records, but not for templates. The internal
    // number stays blocked in both modes.
    EXPECT_TRUE(povolena("aHlavickaUpd"));
    EXPECT_FALSE(povolena("aUpravitInterniCislo"));
}

TEST_F(RegistrOkno, ParametersCommandFollowsTheRightToEnterThem) {
    // Each program asks for its own right: Olm for OLM_P_VUREV, Brasa for BRASA_MOZNOSTIVSTUP.
    // Denying the right of the other program must change nothing, which the third and the last
    // case check.
    const struct {
        const char* program;
        const char* pravo;  // the right denied, none when empty
        bool povolen;
    } pripady[] = {
        {"OLM", "", true},
        {"OLM", "OLM_P_VUREV", false},
        {"OLM", "BRASA_MOZNOSTIVSTUP", true},
        {"BRASA", "BRASA_MOZNOSTIVSTUP", false},
        {"BRASA", "OLM_P_VUREV", true},
    };
    t.exec(QStringLiteral("INSERT INTO SKUPUZIV (KOD_SKUP, LOGIN) VALUES ('OMEZ', 'NOVAK');"));
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.program) + " " + p.pravo);
        // The window of the previous case is dropped before the rights change, since the next
        // otevri builds a new one.
        okno.reset();
        // Clears the denial of the previous case; the membership in OMEZ was added once before the
        // loop and stays.
        t.exec(QStringLiteral("DELETE FROM ZAKAZ WHERE KOD_SKUP = 'OMEZ';"));
        // An empty string stands for no denial: its first character is the terminating zero, so
        // the insert is skipped.
        if (*p.pravo)
            t.exec(QStringLiteral("INSERT INTO ZAKAZ (KOD_SKUP, KOD_PRAVO) VALUES ('OMEZ', '%1');")
                       .arg(QLatin1String(p.pravo)));
        otevri(p.program);
        EXPECT_EQ(povolena("aParametryProgramu"), p.povolen);
        spustene.clear();
        // Spust returns whether the action ran. A disabled command gives false, its handler is not
        // called and no box appears.
        EXPECT_EQ(f()->Spust(QStringLiteral("aParametryProgramu")), p.povolen);
        EXPECT_EQ(spustene.contains(QStringLiteral("aParametryProgramu")), p.povolen);
        EXPECT_TRUE(boxy.isEmpty()) << boxy.join(u'|').toStdString();  // no refusal afterwards
    }
}

TEST_F(RegistrOkno, RulesOfTheCurrentRecord) {
    otevri();
    struct Pripad {
        qint64 id;
        // One value covers commands that must agree: the second holds for correction, confirmation
        // and cancellation, bezKontroly for the two unchecked commands and novyOdpad for adding a
        // waste or a loading place.
        bool ohlaseni, opravaPotvrzeniZruseni, storno, bezKontroly, novyOdpad;
    };
    // 102 announced by a sender of subject type "F"; 103 confirmed, sender "00000000";
    // 101 not announced; 106 not for SEPNO; 105 voided.
    const Pripad pripady[] = {{102, true, true, false, true, true},
                              {103, false, false, true, false, false},
                              {101, true, false, false, false, true},
                              {106, false, false, false, false, true},
                              {105, false, false, false, false, false}};
    // The cases read as a life cycle: 101 can only be announced; 102 can be announced again,
    // corrected, confirmed or cancelled; 103, once confirmed, can only be voided; 105, voided,
    // allows none of these. 106 accepts new wastes, but no SEPNO command.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.id);
        ASSERT_TRUE(f()->Locate(p.id, false));
        EXPECT_EQ(povolena("aSepnoOhlaseni"), p.ohlaseni);
        EXPECT_EQ(povolena("aSepnoOprava"), p.opravaPotvrzeniZruseni);
        EXPECT_EQ(povolena("aSepnoPotvrzeni"), p.opravaPotvrzeniZruseni);
        EXPECT_EQ(povolena("aSepnoZruseni"), p.opravaPotvrzeniZruseni);
        EXPECT_EQ(povolena("aSepnoStorno"), p.storno);
        EXPECT_EQ(povolena("aHlavickaUpdBezKon"), p.bezKontroly);
        EXPECT_EQ(povolena("aOdpNaklInsBezKon"), p.bezKontroly);
        EXPECT_EQ(povolena("aOdpNaklIns"), p.novyOdpad);
        EXPECT_EQ(povolena("aNaklIns"), p.novyOdpad);
        EXPECT_TRUE(povolena("aOdpNaklUpd"));  // a closed record still edits its wastes and carriers
        EXPECT_TRUE(povolena("aDopDel"));
    }
    ASSERT_TRUE(f()->Locate(101, false));
    // The menu follows its commands: for 101 announcing is possible, so the menu opens; for 106
    // the announcing, correcting and voiding commands are all disabled, and the menu with them.
    EXPECT_TRUE(f()->pmOhlaseni()->isEnabled());
    ASSERT_TRUE(f()->Locate(106, false));
    EXPECT_FALSE(f()->pmOhlaseni()->isEnabled());
}

TEST_F(RegistrOkno, AnnouncingSenderWithoutSubjectTypeNeedsItsIco) {
    // Run before otevri, so the rows are read without the subject type and the decision falls to
    // the IČO.
    t.exec(QStringLiteral("UPDATE SUBJEKT SET TYPSUB = NULL WHERE ID_SUB = 1;"));
    otevri();
    ASSERT_TRUE(f()->Locate(102, false));  // sender IČO "12345678"
    EXPECT_TRUE(povolena("aSepnoOhlaseni"));
    ASSERT_TRUE(f()->Locate(103, false));  // sender IČO "00000000"
    EXPECT_FALSE(povolena("aSepnoOhlaseni"));
    // A sender who does not qualify disables the command but does not hide it; hiding is left to
    // the mode.
    EXPECT_TRUE(viditelna("aSepnoOhlaseni"));
}

// The rule is a static method of plain values, so it is tested without a window or a database.
TEST(RegistrOhlasovatel, AnnouncingPartyQualifies) {
    struct Pripad {
        // A QVariant, so that a null announcer can be tried beside 0, 1 and 2.
        QVariant ohlasovatel;
        const char *odesTyp, *odesIco, *prijTyp, *prijIco;
        bool ano;
    };
    // Announcer 1 looks at the sender, 0 at the recipient; 2 and null name nobody, so even type
    // "F" on both sides gives false. Type "F" or "M" is enough without a valid IČO, and any other
    // type, such as "f" or "P", fails even with a good one. With an empty type the IČO must be
    // eight digits and not all zeros: "12345678" passes, "1234567", "ABCDEFGH" and "00000000" do
    // not.
    const Pripad pripady[] = {{1, "", "00000000", "", "", false},   {1, "", "12345678", "", "", true},
                              {1, "F", "", "", "", true},           {1, "M", "1", "", "", true},
                              {1, "f", "12345678", "", "", false},  {1, "P", "12345678", "", "", false},
                              {1, "", "1234567", "", "", false},    {1, "", "ABCDEFGH", "", "", false},
                              {0, "", "12345678", "", "", false},   {0, "", "", "", "87654321", true},
                              {2, "F", "12345678", "F", "", false}, {QVariant(), "F", "", "F", "", false}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(p.ohlasovatel.toString(), QLatin1String(p.odesTyp), QLatin1String(p.odesIco))
                         .toStdString());
        EXPECT_EQ(TfrmDAVudad::OhlasovatelVyhovuje(p.ohlasovatel, QLatin1String(p.odesTyp),
                                                   QLatin1String(p.odesIco), QLatin1String(p.prijTyp),
                                                   QLatin1String(p.prijIco)),
                  p.ano);
    }
}

TEST_F(RegistrOkno, KeysOfTheHeaderGridReachTheirActions) {
    otevri();
    ASSERT_TRUE(f()->Locate(102, false));  // announced: the unchecked edit is enabled
    f()->grdHlavicka->setFocus();
    QApplication::processEvents();
    // Checked first, because the loop later asks whether the focus returned to the grid, which
    // says something only if the grid had it.
    ASSERT_TRUE(f()->grdHlavicka->hasFocus());
    // The same key with another modifier is another command: F4 edits and Shift+F4 edits without
    // checks, F7 and Ctrl+F7 print two different documents.
    const struct {
        Qt::Key klavesa;
        Qt::KeyboardModifiers mod;
        const char* akce;
    } klavesy[] = {{Qt::Key_Insert, Qt::NoModifier, "aHlavickaIns"},
                   {Qt::Key_F4, Qt::NoModifier, "aHlavickaUpd"},
                   {Qt::Key_Delete, Qt::NoModifier, "aHlavickaDel"},
                   {Qt::Key_F2, Qt::NoModifier, "aHlavickaCopy"},
                   {Qt::Key_F7, Qt::NoModifier, "aTiskOhlasovaciList"},
                   {Qt::Key_F7, Qt::ControlModifier, "aTiskPrepravniDoklad"},
                   {Qt::Key_F4, Qt::ShiftModifier, "aHlavickaUpdBezKon"},
                   {Qt::Key_F8, Qt::ShiftModifier, "aSepnoOhlaseni"}};
    for (const auto& k : klavesy) {
        SCOPED_TRACE(k.akce);
        spustene.clear();
        QTest::keyClick(f()->grdHlavicka, k.klavesa, k.mod);
        // The list was emptied before the key, so equality with a single name proves both the
        // right action and that no second one started.
        EXPECT_EQ(spustene, QStringList{QString::fromLatin1(k.akce)});
        EXPECT_TRUE(f()->grdHlavicka->hasFocus());  // the focus comes back to the grid
    }
    // Shift+Insert and Shift+Delete do nothing in the header grid.
    spustene.clear();
    // Record 102 allows unchecked editing, so the silence comes from the header grid having no
    // such keys and not from a disabled command.
    QTest::keyClick(f()->grdHlavicka, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(f()->grdHlavicka, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(spustene.isEmpty());
    // Alt alone opens the menu "VUREV".
    QTest::keyClick(f()->grdHlavicka, Qt::Key_Alt);
    ASSERT_TRUE(f()->mnuMain->activeAction());
    EXPECT_EQ(f()->mnuMain->activeAction()->text(), QStringLiteral("&VUREV"));
    // An active menu would go on taking the keys, so it is left and the focus returned to the grid
    // before F5 is sent.
    f()->mnuMain->setActiveAction(nullptr);
    f()->grdHlavicka->setFocus();
    // F5 refreshes and keeps the row.
    QTest::keyClick(f()->grdHlavicka, Qt::Key_F5);
    // F5 runs the real refresh, not the recorder, so the kept row is the result of a true
    // reopening.
    EXPECT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("ELP_ID")), 102);
}

TEST_F(RegistrOkno, DetailGridsRunTheirFamiliesAndTabMovesBetweenGrids) {
    otevri();
    // 102 is announced, which enables the commands without checks; on a record such as 101
    // Shift+Delete below could not be expected to run.
    ASSERT_TRUE(f()->Locate(102, false));
    f()->grdOdpNakl->setFocus();
    spustene.clear();
    QTest::keyClick(f()->grdOdpNakl, Qt::Key_Insert);
    // Here the key has a command, unlike in the header grid: each detail grid maps the keys to its
    // own family, aOdpNakl for wastes and aDop for carriers.
    QTest::keyClick(f()->grdOdpNakl, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(spustene, (QStringList{QStringLiteral("aOdpNaklIns"), QStringLiteral("aOdpNaklDelBezKon")}));
    // The page has to be current first, since a widget on a hidden page cannot take the focus.
    f()->pcDetail->setCurrentWidget(f()->tsDopravci);
    f()->grdDopravci->setFocus();
    spustene.clear();
    QTest::keyClick(f()->grdDopravci, Qt::Key_F4);
    EXPECT_EQ(spustene, QStringList{QStringLiteral("aDopUpd")});
    // Ctrl+Tab goes through the pages.
    QTest::keyClick(f()->grdDopravci, Qt::Key_Tab, Qt::ControlModifier);
    // The page after the carriers is the detail page; the grid passes Ctrl+Tab on to the pages
    // instead of moving between its cells.
    EXPECT_EQ(f()->pcDetail->currentWidget(), f()->tsDetail);
    // Tab from the header reaches the visible detail grid.
    f()->pcDetail->setCurrentWidget(f()->tsOdpady);
    // The wastes page was made current just before, so Tab has to find the grid of that page and
    // not the carriers' grid.
    f()->grdHlavicka->setFocus();
    QTest::keyClick(f()->grdHlavicka, Qt::Key_Tab);
    EXPECT_TRUE(f()->grdOdpNakl->hasFocus());
}

TEST_F(RegistrOkno, DockedAt1366x768NothingIsCut) {
    otevri("BRASA");
    ASSERT_TRUE(f()->Locate(102, false));
    // The whole area of the host window in its own coordinates; the rectangles of the widgets are
    // converted to the same origin before they are compared.
    const QRect okno1366(QPoint(0, 0), okno->size());
    // The pictures go into a folder of this test's own under the temporary folder, kept
    // to be looked at only when NERTA_KEEP_PICTURES is set.
    QTemporaryDir obrazky(QDir::temp().filePath(QStringLiteral("registr-okno-XXXXXX")));
    // Without the folder the pictures could not be saved and the test would report wrong causes,
    // so it stops here.
    ASSERT_TRUE(obrazky.isValid());
    // Otherwise QTemporaryDir deletes the folder with its pictures when the test ends.
    if (qEnvironmentVariableIsSet("NERTA_KEEP_PICTURES")) {
        obrazky.setAutoRemove(false);
        std::cout << "Obrázky registru: " << obrazky.path().toStdString() << std::endl;
    }
    // The widgets of a page are laid out and visible only while the page is current, so the pages
    // are gone through one by one and the events processed before measuring.
    for (int strana = 0; strana < f()->pcDetail->count(); ++strana) {
        f()->pcDetail->setCurrentIndex(strana);
        QApplication::processEvents();
        QStringList mimo;
        for (QWidget* w : f()->findChildren<QWidget*>()) {
            // Leaves out what is on hidden pages and top-level windows of their own, such as
            // popups, which may lie outside the host.
            if (!w->isVisible() || w->isWindow()) continue;
            const QRect r(w->mapTo(okno.get(), QPoint(0, 0)), w->size());
            // The list prints the right and bottom edge. QRect::right() is the last column inside,
            // so in a window 1366 x 768 the largest allowed values are 1365 and 767.
            if (!okno1366.contains(r))
                mimo << w->objectName() + QStringLiteral(" ") + QString::number(r.right()) +
                            QStringLiteral(",") + QString::number(r.bottom());
        }
        EXPECT_TRUE(mimo.isEmpty()) << strana << ": " << mimo.join(u'\n').toStdString();
        EXPECT_TRUE(okno->grab().save(
            QDir(obrazky.path()).filePath(QStringLiteral("registr-okno-1366x768-%1.png").arg(strana))));
    }
    f()->pcDetail->setCurrentIndex(0);
    QApplication::processEvents();
    // With their rows and scroll bars the grids' last columns end inside the grid, their
    // titles whole: beside the vertical bar, not under it (where the titles are wider than
    // the grid, at the end of its sideways scrolling).
    for (TADBGrid20* g : {f()->grdHlavicka, f()->grdOdpNakl}) {
        SCOPED_TRACE(g->objectName().toStdString());
        // The columns are measured with rows present and the vertical bar shown, as the bar
        // narrows the room for them.
        ASSERT_GT(g->model()->rowCount(), 1);
        ASSERT_TRUE(g->verticalScrollBar()->isVisible());
        QHeaderView* h = g->horizontalHeader();
        // The loop keeps the highest index of a column that is neither hidden nor of zero width;
        // -1 would mean that no column is shown.
        int last = -1;
        for (int i = 0; i < h->count(); ++i)
            if (!h->isSectionHidden(i) && h->sectionSize(i) > 0) last = i;
        ASSERT_GE(last, 0);
        // Scrolled to the far right, so that a grid with wider columns shows its last one; without
        // a sideways range the maximum is 0 and nothing moves.
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        // The viewport does not include the vertical scroll bar, so a column ending within its
        // width cannot lie under the bar.
        EXPECT_LE(h->sectionViewportPosition(last) + h->sectionSize(last), g->viewport()->width());
        const QString titulek = g->model()->headerData(last, Qt::Horizontal).toString();
        // The width of the column must hold the title as drawn in the font of the header,
        // otherwise the text would be cut.
        EXPECT_GE(h->sectionSize(last), h->fontMetrics().horizontalAdvance(titulek)) << titulek.toStdString();
    }
    // Ten header rows fit beside the lower half's minimum.
    EXPECT_GE(f()->grdHlavicka->height(), 10 * f()->grdHlavicka->verticalHeader()->defaultSectionSize());
    EXPECT_GE(f()->pnlMainBottom->height(), 230);
}

// True at the first pixel that is not fully transparent. A null pixmap gives an image of height 0,
// so a missing picture counts as blank, too.
bool maPixel(const QPixmap& pObrazek) {
    const QImage img = pObrazek.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) return true;
    return false;
}

// Every image number of the actions, of the marking button and of the state cell has a
// picture in the 16-pixel list, so that no tool-bar button stays blank.
TEST_F(RegistrOkno, EveryImageTheRegisterUsesHasAPicture) {
    // Opened as Olm, because the expected numbers below depend on the program.
    otevri("OLM");
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    // The numbers the action catalogue gives (Olm: the parameters take 10).
    const struct {
        const char* akce;
        int obrazek;
    } cisla[] = {{"aHlavickaCopy", 3},     {"aSepnoSynchroNovy", 7},    {"aParametryProgramu", 10},
                 {"aFiltr", 12},           {"aSepnoOhlaseni", 93},      {"aGenEvidenceOlm", 95},
                 {"aGenSklPohyb", 95},     {"aKontrolaTerminu", 220},   {"aPrehledOdpevi", 262},
                 {"aPorovnaniVurevSepno", 270}, {"aHromadnePorovnani", 271}, {"aSepnoZruseni", -1}};
    // Reads the number each action carries as its ImageIndex property; -1, as for aSepnoZruseni,
    // means a command without a picture.
    for (const auto& c : cisla)
        EXPECT_EQ(f()->Akce(QString::fromLatin1(c.akce))->property("ImageIndex").toInt(), c.obrazek) << c.akce;
    for (const QString& jmeno : f()->JmenaAkci()) {
        QAction* a = f()->Akce(jmeno);
        const int obrazek = a->property("ImageIndex").toInt();
        // A negative number means that no picture is wanted, so there is nothing to look for in
        // the list.
        if (obrazek < 0) continue;
        EXPECT_TRUE(maPixel(img->GetBitmap(obrazek))) << jmeno.toStdString() << " " << obrazek;
        // The list may hold the picture while the action never received it, so the icon of the
        // action is checked separately.
        EXPECT_TRUE(maPixel(a->icon().pixmap(16, 16))) << jmeno.toStdString();
    }
    // Found by its object name, so a renamed button fails the test.
    QToolButton* oznaceni = f()->findChild<QToolButton*>(QStringLiteral("btnSelectRecord"));
    ASSERT_TRUE(oznaceni);
    EXPECT_TRUE(maPixel(img->GetBitmap(oznaceni->property("ImageIndex").toInt())));
    // The state cell: every state with and without the template, not-for-SEPNO and
    // special flags, and the mark of unsynchronised changes.
    for (const TStavPrepravyVUREV& s : TVudadStav::VurevStavy())
        for (int priznaky = 0; priznaky < 8; ++priznaky) {
            // The numbers 0 to 7 serve as three flags: bit 1 goes to the second argument, 2 to the
            // third and 4 to the last. The value 5, for example, is 1 + 4 and sets the second and
            // the last. The fourth argument stays false.
            const TStavVurevZobrazeni z =
                TVudadStav::StavVurevZobrazeni(s.StavVUREV, priznaky & 1, priznaky & 2, false, priznaky & 4);
            // An ASSERT, since a negative number must not go on to the image list below.
            ASSERT_GE(z.Ikona, 0) << s.StavVUREVText.toStdString();
            EXPECT_TRUE(maPixel(img->GetBitmap(z.Ikona))) << s.StavVUREVText.toStdString() << " " << z.Ikona;
        }
    EXPECT_TRUE(maPixel(img->GetBitmap(TVudadStav::IkonaVykricnik)));
}

// The announced transport 102 is the current row and marked: its state cell shows the
// announced state's picture (the selection paints under the icon, not over it).
TEST_F(RegistrOkno, StateIconOfTheMarkedCurrentRow) {
    otevri();
    ASSERT_TRUE(f()->Locate(102, false));
    // The test is about a row both current and marked; if the fixture lost the mark, the picture
    // would prove nothing about it.
    ASSERT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("VYBRANO")), 1);
    TADBGrid20* g = f()->grdHlavicka;
    int sloupec = -1;
    // This form of p_GetColumn also fills in the index of the column, which the model needs to
    // find the cell.
    ASSERT_TRUE(g->p_GetColumn(QStringLiteral("cStav"), sloupec));
    QApplication::processEvents();
    // The viewport alone is grabbed, because visualRect gives the cell in viewport coordinates.
    const QImage obraz = g->viewport()->grab().toImage();
    // Records are numbered from 1, model rows from 0, hence the minus one.
    const QRect bunka = g->visualRect(g->model()->index(f()->setHlavicka()->recNo() - 1, sloupec));
    ASSERT_TRUE(bunka.isValid());
    // The icon as the list holds it, somewhere across the cell; the cell shows it pixel by pixel.
    const QImage ikona = dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(252).toImage();
    // shodnych keeps the best match over the tried positions, neprusvitnych the number of opaque
    // icon pixels compared.
    int shodnych = 0, neprusvitnych = 0;
    // The horizontal place of the icon is not assumed: every column where 16 pixels fit is tried.
    // QRect::right() is inclusive, so a cell from 0 to 19 gives the starts 0 to 4. Vertically the
    // comparison starts at the top of the cell.
    for (int x0 = bunka.left(); x0 + 16 <= bunka.right() + 1; ++x0) {
        int shoda = 0, plnych = 0;
        for (int y = 0; y < 16 && bunka.top() + y <= bunka.bottom(); ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor p = ikona.pixelColor(x, y);
                // Half-transparent pixels mix with the background of the row and cannot equal the
                // icon, so only fully opaque ones are compared.
                if (p.alpha() < 255) continue;
                ++plnych;
                if (obraz.pixelColor(x0 + x, bunka.top() + y) == p) ++shoda;
            }
        // Overwriting is enough: the count depends on the icon and the height of the cell, not on
        // x0, so it is the same at each position.
        neprusvitnych = plnych;
        shodnych = std::max(shodnych, shoda);
    }
    // With no opaque pixel the comparison below would be 0 >= 0 and pass without having checked
    // anything.
    ASSERT_GT(neprusvitnych, 0);
    // Nine tenths in whole numbers: of 100 opaque pixels at least 90 must match. A selection
    // painted over the icon would change the colours and fall well below that.
    EXPECT_GE(shodnych * 10, neprusvitnych * 9);
}

TEST(RegistrZobrazeni, WarningsAndVehicleDesignations) {
    EXPECT_EQ(TfrmDAVudad::VystrahaText(true, true), QStringLiteral("11"));
    // In the two-digit text the first digit stands for a deadline coming near, the second for one
    // already passed. "11" gives the text of the passed deadline, so that one wins when both are
    // set.
    EXPECT_EQ(TfrmDAVudad::HintVystrahy(QStringLiteral("11")),
              QStringLiteral("Překročen termín zákonné lhůty"));
    EXPECT_EQ(TfrmDAVudad::HintVystrahy(QStringLiteral("10")),
              QStringLiteral("Blíží se termín zákonné lhůty"));
    EXPECT_EQ(TfrmDAVudad::HintVystrahy(QStringLiteral("00")), QString());
    struct Pripad {
        // A QVariant, so that a carrier without a kind of transport can be tried as null.
        QVariant druh;
        const char *taz, *naves, *prives, *vagon, *vodLet, *vysledek;
    };
    const Pripad pripady[] = {{2, "", "", "", "V1", "", "V1 "},
                              {1, "", "", "AB12", "", "", "AB12 (přívěs)"},
                              {1, "1A2 3456", "N1", " ", "V9", "", "1A2 3456 , N1 (návěs)"},
                              {5, "T1", "", "", "V2", "L3", "T1 (tažný vůz), V2 (vagón), L3 (vodní/letecká)"},
                              {4, "", "", "", "", "L7", "L7 "},
                              {9, "T1", "", "", "", "", ""},
                              {QVariant(), "T1", "", "", "", "", ""}};
    // The kind decides which numbers are used. Kind 1 takes the tractor, semi-trailer and trailer,
    // so "V9" is left out, and so is the trailer " ", which is blank. Kind 2 takes the wagon, 4
    // the water or air number, and 5 joins the tractor, wagon and water or air. An unknown kind 9
    // or null gives an empty text. The space after a single number, as in "V1 ", belongs to the
    // result.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vysledek);
        EXPECT_EQ(TfrmDAVudad::OznaceniDopravy(p.druh, QString::fromUtf8(p.taz), QString::fromUtf8(p.naves),
                                               QString::fromUtf8(p.prives), QString::fromUtf8(p.vagon),
                                               QString::fromUtf8(p.vodLet)),
                  QString::fromUtf8(p.vysledek));
    }
}

TEST(RegistrZobrazeni, SheetNumberBoldWhenTheEvidentDoesNotAnnounce) {
    const struct {
        // The announcer comes as text here, so an empty string is the record without one.
        const char *ohlasovatel, *odes, *prij;
        bool tucne;
    } pripady[] = {{"1", "12345678", "11223344", false}, {"1", "00000000", "12345678", true},
                   {"0", "12345678", "11223344", true},  {"0", "11223344", "12345678", false},
                   {"", "12345678", "12345678", false},  {"1", "012345678", "", true}};  // compared as stored
    // The evident's IČO is 12345678 throughout. Announcer "1" compares it with the sender and "0"
    // with the recipient, and a difference makes the number bold; with no announcer it stays
    // plain. "012345678" differs as text, although as a number it would be equal.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ohlasovatel);
        EXPECT_EQ(TfrmDAVudad::IcolTucne(QLatin1String(p.ohlasovatel), QLatin1String(p.odes),
                                         QLatin1String(p.prij), QStringLiteral("12345678")),
                  p.tucne);
    }
}

TEST_F(RegistrOkno, CalculatedFieldsOfTheRows) {
    otevri();
    EXPECT_EQ(f()->IcoEvidenta(), QStringLiteral("12345678"));
    ASSERT_TRUE(f()->Locate(103, false));
    db::DataSet* h = f()->setHlavicka();
    EXPECT_EQ(h->asString(QStringLiteral("cOdesIco")), QStringLiteral("00000000"));
    EXPECT_EQ(h->asString(QStringLiteral("cPrijIczIcp")), QStringLiteral("1122334401"));
    // The expected time carries the time zone of the stored values; built without it, it would be
    // taken as local time and the result would depend on the machine.
    EXPECT_EQ(h->value(QStringLiteral("cDatumPotvrzeniZruseni")).toDateTime(),
              QDateTime(QDate(2018, 6, 12), QTime(9, 0), db::storedTimeZone()));
    // The value and the shown text differ on purpose: the name of the state stays readable for
    // other code while the cell's text is empty.
    EXPECT_EQ(h->asString(QStringLiteral("cStav")), QStringLiteral("Potvrzeno"));
    EXPECT_TRUE(h->displayText(QStringLiteral("cStav")).isEmpty());  // the grid draws an icon
    // 108 is a template, so the normal mode does not list it. The first Locate then fails, the
    // comma expression switches the mode and the second Locate decides.
    ASSERT_TRUE(f()->Locate(108, false) || (f()->NastavRezimSablony(true), f()->Locate(108, false)));
    EXPECT_EQ(h->asString(QStringLiteral("cICOLDetail")), QStringLiteral("šablona"));
    // Back to records first, as 102 is not among the templates.
    f()->NastavRezimSablony(false);
    ASSERT_TRUE(f()->Locate(102, false));
    db::DataSet* d = f()->setDopravci();
    // 31 and 32 are carriers of the same transport 102; the calculated texts must follow the
    // detail's cursor, not just the header's.
    ASSERT_TRUE(d->locate(QStringLiteral("ELD_ID"), 31));
    EXPECT_EQ(d->asString(QStringLiteral("cOznaceniDopravyDetail")), QStringLiteral("AB12 (přívěs)"));
    EXPECT_EQ(d->asString(QStringLiteral("cIcoDopravce")), QStringLiteral("55667788"));
    ASSERT_TRUE(d->locate(QStringLiteral("ELD_ID"), 32));
    EXPECT_EQ(d->asString(QStringLiteral("cOznaceniDopravyDetail")), QStringLiteral("V1 "));
    // The wastes were not positioned here; they stand on the row that opened together with record
    // 102.
    EXPECT_EQ(f()->Data()->setOdpNakl()->asString(QStringLiteral("cIcoNakladka")),
              QStringLiteral("12345678"));
    EXPECT_EQ(f()->Data()->setOdpNakl()->asString(QStringLiteral("cKtg")), QStringLiteral("N"));
}

// The calculated fields the detail page and the documents read, with their labels
// and the display formats of the data sets.
TEST_F(RegistrOkno, CalculatedFieldsOfTheDetailAndTheirFormats) {
    // Run before the opening, so the calculated fields are right from the first reading: 101 gets
    // the recipient as its announcer, 102 becomes a shuttle with an evidence time that includes
    // seconds, and waste 21 gets a refinement.
    t.exec(QStringList{QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_OHLASOVATEL = 0 WHERE ELP_ID = 101"),
                       QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_KYVADLO = 1, ELP_KYVADLO_POCET = 3, "
                                      "ELP_DATCAS_EVIDENCE = '2018-05-01 14:35:20' WHERE ELP_ID = 102"),
                       QStringLiteral("UPDATE ELP_ODPADY SET ELO_UPRESNENI = 'z motorů' WHERE ELO_ID = 21")});
    otevri();
    db::DataSet* h = f()->setHlavicka();
    // The announcing party: the sender (103), the recipient (101), nobody (104).
    const struct {
        qint64 id;
        // The texts expected from the announcing party's fields; an empty one stands for a value
        // that party does not have.
        const char *typ, *ico, *iczIcp, *zuj, *nazev, *pismeno;
    } ohlasovatele[] = {{103, "Odesílatel", "00000000", "", "", "Bez subjektu", "P"},
                        {101, "Příjemce", "11223344", "1122334401", "585068", "Příjemce s. r. o.", "N"},
                        {104, "", "", "", "", "", "Z"}};
    // The same fields take their values from the sender or the recipient depending on the
    // announcer. For 104, which has none, they must be empty and not keep the values of the row
    // before, while its state letter is still given.
    for (const auto& o : ohlasovatele) {
        SCOPED_TRACE(o.id);
        ASSERT_TRUE(f()->Locate(o.id, false));
        EXPECT_EQ(h->asString(QStringLiteral("cOhlasTyp")), QString::fromUtf8(o.typ));
        EXPECT_EQ(h->asString(QStringLiteral("cOhlasIco")), QString::fromUtf8(o.ico));
        EXPECT_EQ(h->asString(QStringLiteral("cOhlasIczIcp")), QString::fromUtf8(o.iczIcp));
        EXPECT_EQ(h->asString(QStringLiteral("cOhlasLblIczIcp")), QString::fromUtf8(o.iczIcp));
        EXPECT_EQ(h->asString(QStringLiteral("cOhlasZuj")), QString::fromUtf8(o.zuj));
        EXPECT_EQ(h->asString(QStringLiteral("cOhlasNazev")), QString::fromUtf8(o.nazev));
        EXPECT_EQ(h->asString(QStringLiteral("cStavPismeno")), QString::fromLatin1(o.pismeno));
    }
    // Dates: the calculated ones and the selected ones in "dd.mm.yyyy", the insertion
    // time to the minute, the hand-over with its time.
    ASSERT_TRUE(f()->Locate(103, false));
    const struct {
        const char *pole, *text;
    } datumy[] = {{"ELP_DATUM_PREDANI", "10.06.2018"},     {"ELP_DATUM_PREVZETI", "11.06.2018"},
                  {"ELP_DATCAS_OHLASENI", "10.06.2018"},   {"cDatumOhlaseni", "10.06.2018"},
                  {"cDatumPotvrzeni", "12.06.2018"},       {"cDatumPotvrzeniZruseni", "12.06.2018"},
                  {"cPredanoDopravci", "10.06.2018"}, {"cDatumZruseniStorno", ""}};
    // displayText applies the format of the field, while the value stays complete: the
    // confirmation of 103 holds the time 09:00 but shows the day alone. A missing date shows as an
    // empty text.
    for (const auto& d : datumy)
        EXPECT_EQ(h->displayText(QLatin1String(d.pole)), QLatin1String(d.text)) << d.pole;
    // The formatting must not turn the value itself into a text; it still converts to a date.
    EXPECT_EQ(h->value(QStringLiteral("cDatumOhlaseni")).toDate(), QDate(2018, 6, 10));
    ASSERT_TRUE(f()->Locate(104, false));
    // The counterpart to the empty text for 103: a voided record fills this date.
    EXPECT_EQ(h->displayText(QStringLiteral("cDatumZruseniStorno")), QStringLiteral("14.06.2018"));
    ASSERT_TRUE(f()->Locate(102, false));
    // The stored time is 14:35:20; the format cuts the seconds and does not round.
    EXPECT_EQ(h->displayText(QStringLiteral("ELP_DATCAS_EVIDENCE")), QStringLiteral("01.05.2018 14:35"));
    EXPECT_TRUE(h->value(QStringLiteral("cKyvadlo")).toBool());
    EXPECT_EQ(h->asString(QStringLiteral("cStavText")), QStringLiteral("Ohlášeno"));
    EXPECT_EQ(h->asString(QStringLiteral("cOdesLblIczIcp")), QStringLiteral("CZA00001"));
    EXPECT_EQ(h->asString(QStringLiteral("cPrijLblIczIcp")), QStringLiteral("1122334401"));
    EXPECT_TRUE(h->asString(QStringLiteral("cNakladky")).isEmpty());
    // Labels of the calculated fields.
    const struct {
        const char *pole, *popisek;
    } popisky[] = {{"cOdesIco", "Odesílatel IČO"}, {"cPrijIczIcp", "Příjemce Identifikátor"},
                   {"cIspop", "Ispop Ano/Ne"},     {"cStavText", "Stav"},
                   {"cVystraha", "Výstraha"},      {"cDatumPotvrzeniZruseni", "Datum potvrzení / zrušení"}};
    // The label is read from the field's description in the data set, where grids and documents
    // can take it from, and not from a widget.
    for (const auto& p : popisky)
        EXPECT_EQ(h->field(h->fieldIndex(QLatin1String(p.pole))).displayName, QString::fromUtf8(p.popisek))
            << p.pole;
    // The details: quantities without trailing zeros, the printed names of the current
    // loading place's wastes, the loading place as printed, the carrier's identifier.
    db::DataSet* on = f()->Data()->setOdpNakl();
    // The wastes follow 102, which is still current; 0.25 shows with a decimal comma and without
    // added zeros.
    ASSERT_TRUE(on->locate(QStringLiteral("ELO_ID"), 22));
    EXPECT_EQ(on->displayText(QStringLiteral("ELO_MNOZSTVI")), QStringLiteral("0,25"));
    EXPECT_EQ(on->asString(QStringLiteral("cLblIczIcpNakladka")), QStringLiteral("CZA00001"));
    EXPECT_EQ(on->field(on->fieldIndex(QStringLiteral("cIcoNakladka"))).displayName,
              QStringLiteral("Místo nakládky (IČO)"));
    db::DataSet* n = f()->Data()->setNakladka();
    // The loading place has to be chosen first, because setOdpady holds the wastes of the current
    // place and 21 is looked up there.
    ASSERT_TRUE(n->locate(QStringLiteral("ELN_ID"), 11));
    EXPECT_EQ(n->asString(QStringLiteral("cNakladkaTisk")),
              QStringLiteral("Evident a. s., Brno, IČO 12345678, Identifikátor CZA00001"));
    db::DataSet* o = f()->Data()->setOdpady();
    ASSERT_TRUE(o->locate(QStringLiteral("ELO_ID"), 21));
    // The name is followed by the refinement in brackets, and the next field adds the category in
    // brackets of its own, here "(N)".
    EXPECT_EQ(o->asString(QStringLiteral("cNazevTisk")), QStringLiteral("Oleje starý název (z motorů)"));
    EXPECT_EQ(o->asString(QStringLiteral("cNazevTiskKtg")), QStringLiteral("Oleje starý název (z motorů) (N)"));
    EXPECT_EQ(o->asString(QStringLiteral("cKodOdpAKtg")), QStringLiteral("130205"));
    EXPECT_EQ(o->displayText(QStringLiteral("ELO_MNOZSTVI")), QStringLiteral("1,5"));
    // Without the refinement in prints the name stands alone.
    params->TiskUpresneni.setValue(false);
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(102, false));
    // The place and the waste are looked up again in the order in which they depend on each other:
    // transport, loading place, waste.
    ASSERT_TRUE(n->locate(QStringLiteral("ELN_ID"), 11));
    ASSERT_TRUE(o->locate(QStringLiteral("ELO_ID"), 21));
    EXPECT_EQ(o->asString(QStringLiteral("cNazevTisk")), QStringLiteral("Oleje starý název"));
    db::DataSet* d = f()->setDopravci();
    ASSERT_TRUE(d->locate(QStringLiteral("ELD_ID"), 31));
    // Compared with each other and not with a fixed text: for this carrier the labelled identifier
    // must equal the plain one.
    EXPECT_EQ(d->asString(QStringLiteral("cLblIczIcpDopravce")), d->asString(QStringLiteral("cIczIcpDopravce")));
    EXPECT_EQ(d->field(d->fieldIndex(QStringLiteral("cDruhDopravy"))).displayName, QStringLiteral("Druh dopravy"));
}

TEST_F(RegistrOkno, DetailPage) {
    otevri();
    f()->pcDetail->setCurrentWidget(f()->tsDetail);
    ASSERT_TRUE(f()->Locate(102, false));
    // The fields are addressed by "data set.field", so the test reads what the page shows and not
    // the value in the data.
    auto text = [this](const char* p) { return f()->PoleDetailu(QString::fromLatin1(p))->text(); };
    EXPECT_EQ(text("setHlavicka.cICOLDetail"), QStringLiteral("ICOL-A"));
    EXPECT_EQ(text("setHlavicka.cOdesIco"), QStringLiteral("12345678"));
    EXPECT_EQ(text("setHlavicka.cOhlasTyp"), QStringLiteral("Odesílatel"));
    EXPECT_EQ(text("setHlavicka.cPredanoDopravci"), QStringLiteral("02.05.2018"));  // a whole day without its time
    EXPECT_EQ(text("setHlavicka.cStavText"), QStringLiteral("Ohlášeno"));
    EXPECT_EQ(text("setHlavicka.cDatumOhlaseni"), QStringLiteral("02.05.2018"));
    EXPECT_EQ(text("setHlavicka.cOdesLblIczIcp"), QStringLiteral("CZA00001"));
    EXPECT_EQ(text("setOdpNakl.cLblIczIcpNakladka"), QStringLiteral("CZA00001"));
    EXPECT_EQ(text("setOdpNakl.ELO_MNOZSTVI"), QStringLiteral("1,5"));
    // The shuttle flag: a disabled check box, not ticked for 102, ticked after the change.
    ASSERT_TRUE(f()->chbKyvadlo);
    // The box only displays the record, so the user must not be able to tick it.
    EXPECT_FALSE(f()->chbKyvadlo->isEnabled());
    EXPECT_EQ(f()->chbKyvadlo->text(), QStringLiteral("Kyvadlová přeprava"));
    EXPECT_FALSE(f()->chbKyvadlo->isChecked());
    // Changed behind the window's back, so the page can show it only after the Refresh that
    // follows.
    t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_KYVADLO = 1, ELP_KYVADLO_POCET = 4 WHERE ELP_ID = 102;"));
    f()->Refresh();
    EXPECT_TRUE(f()->chbKyvadlo->isChecked());
    EXPECT_EQ(text("setHlavicka.ELP_KYVADLO_POCET"), QStringLiteral("4"));
    // Going to 101 and back checks that the box follows the current record and does not keep the
    // tick of 102.
    ASSERT_TRUE(f()->Locate(101, false));
    EXPECT_FALSE(f()->chbKyvadlo->isChecked());
    ASSERT_TRUE(f()->Locate(102, false));
    EXPECT_FALSE(text("setOdpNakl.ELO_KOD_ODP").isEmpty());
    // Three wastes and three carriers: both scroll panels with "+ 2 další...".
    EXPECT_TRUE(f()->pnlOdpScroll->isVisible());
    // One record is shown, so the count names the rest: 3 - 1 = 2.
    EXPECT_EQ(f()->lblOdpadyPocet->text(), QStringLiteral("+ 2 další..."));
    EXPECT_TRUE(f()->pnlDopravaScroll->isVisible());
    // The arrows step through the records of their group; a click on the count opens
    // the group's page.
    const struct {
        const char* jmeno;
        db::DataSet* set;
        const char* klic;
        QLabel* pocet;
        QWidget* stranka;
    } skupiny[] = {{"Odp", f()->Data()->setOdpNakl(), "ELO_ID", f()->lblOdpadyPocet, f()->tsOdpady},
                   {"Doprava", f()->setDopravci(), "ELD_ID", f()->lblDopravciPocet, f()->tsDopravci}};
    // Both groups follow one naming pattern, so the widgets are found by the group's name: "Odp"
    // gives btnOdpPrev, btnOdpNext and lblOdpScroll.
    for (const auto& sk : skupiny) {
        const QString jmeno = QString::fromLatin1(sk.jmeno);
        auto* zpet = f()->findChild<QToolButton*>(QStringLiteral("btn%1Prev").arg(jmeno));
        auto* dalsi = f()->findChild<QToolButton*>(QStringLiteral("btn%1Next").arg(jmeno));
        ASSERT_TRUE(zpet && dalsi) << sk.jmeno;
        EXPECT_EQ(sk.pocet->objectName(), QStringLiteral("lbl%1Scroll").arg(jmeno));
        // The key before the step is remembered, so the test needs no fixed order of the records:
        // next must change it and previous must bring it back.
        const qint64 prvni = sk.set->asInt64(QLatin1String(sk.klic));
        dalsi->click();
        EXPECT_NE(sk.set->asInt64(QLatin1String(sk.klic)), prvni) << sk.jmeno;
        zpet->click();
        EXPECT_EQ(sk.set->asInt64(QLatin1String(sk.klic)), prvni) << sk.jmeno;
        QTest::mouseClick(sk.pocet, Qt::LeftButton);
        EXPECT_EQ(f()->pcDetail->currentWidget(), sk.stranka) << sk.jmeno;
        // The click left the detail page, and the buttons of the second group are usable only when
        // the page is shown again.
        f()->pcDetail->setCurrentWidget(f()->tsDetail);
    }
    // Carrier 32 goes by rail, so the caption of the field changes to the wagon number together
    // with its content.
    f()->setDopravci()->locate(QStringLiteral("ELD_ID"), 32);
    EXPECT_EQ(f()->lblDopravci->text(), QStringLiteral("Číslo vagónu"));
    EXPECT_EQ(text("setDopravci.cOznaceniDopravyDetail"), QStringLiteral("V1 "));
    EXPECT_FALSE(f()->pnlNahrada->isVisible());
    // A rail carrier empties the below-limit field; a road carrier of piece goods computes it.
    EXPECT_TRUE(f()->edtPodlimitni->text().isEmpty());
    // The code is written in lower case; the computed field must still recognise it.
    t.exec(QStringLiteral("UPDATE ELP_DOPRAVA SET ELD_ZPUSOB_PREPRAVY = 'k' WHERE ELD_ID = 31;"));
    f()->Refresh();
    // The refresh keeps the current carrier, which is 32, so the road carrier has to be chosen
    // explicitly.
    f()->setDopravci()->locate(QStringLiteral("ELD_ID"), 31);
    EXPECT_FALSE(f()->edtPodlimitni->text().isEmpty());
    // With no details the scroll panel goes and the fields empty; texts left from 102 would belong
    // to another record.
    ASSERT_TRUE(f()->Locate(101, false));  // no wastes, no carriers
    EXPECT_FALSE(f()->pnlOdpScroll->isVisible());
    EXPECT_TRUE(text("setOdpNakl.ELO_KOD_ODP").isEmpty());
}

TEST_F(RegistrOkno, GridMarkingWritesThePersonalMarks) {
    otevri();
    ASSERT_TRUE(f()->grdHlavicka->TlmSelection().ToolButton);
    EXPECT_TRUE(f()->grdHlavicka->TlmSelection().ToolButton->isVisible());
    ASSERT_TRUE(f()->Locate(101, false));
    // NOVAK has no mark on 101 yet, so toggling adds one; on a marked row the same call would take
    // it away.
    f()->grdHlavicka->TlmSelection().MarkRecords(TSelectionProperties::mmToggleCurrent);
    // Read from the table without a refresh in between: the mark is written at once, not on
    // leaving the row or closing the window.
    EXPECT_EQ(t.scalar(QStringLiteral(
                           "select count(*) from ELP_PREPRAVA_VYBER where UZIV = 'NOVAK' and ELP_ID = 101"))
                  .toInt(),
              1);
    // After the refresh the mark comes from the database through VYBRANO, so the writing and the
    // reading agree on the user and the record.
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(101, false));
    EXPECT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("VYBRANO")), 1);
}

TEST_F(RegistrOkno, HintsOfTheStateAndWarningColumns) {
    otevri();
    // The clock is fixed before the refresh, because the warning is calculated from the current
    // time; with the real clock the result would change from day to day.
    TVudadHodiny::Nastav([] { return QDateTime(QDate(2026, 12, 10), QTime(8, 0)); });
    // Record 109 lies in December 2026, so the period is extended to let it into the grid.
    f()->SetDatumDo(QDate(2026, 12, 31));
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(109, false));
    // The hint callback is a function object; calling it empty would throw, so its presence is
    // checked first.
    ASSERT_TRUE(f()->grdHlavicka->OnCustomHint);
    QString hint;
    f()->grdHlavicka->OnCustomHint(*f()->grdHlavicka, QStringLiteral("cVystraha"), hint);
    EXPECT_EQ(hint, QStringLiteral("Překročen termín zákonné lhůty"));
    // The text is emptied before each call, since a callback that did nothing would otherwise pass
    // with the former hint.
    hint.clear();
    f()->grdHlavicka->OnCustomHint(*f()->grdHlavicka, QStringLiteral("cStav"), hint);
    EXPECT_EQ(hint, QStringLiteral("Ohlášeno"));
    hint.clear();
    // For a column without a special hint the callback must leave the text alone.
    f()->grdHlavicka->OnCustomHint(*f()->grdHlavicka, QStringLiteral("ELP_ICOL"), hint);
    EXPECT_TRUE(hint.isEmpty());
    // The clock is shared by the whole program, so an empty function puts it back for the tests
    // that follow.
    TVudadHodiny::Nastav({});
}

TEST_F(RegistrOkno, DeadlineWarningOfARecord) {
    // 109: announced, taken over on Friday 4.12.2026; due on Wednesday 9.12.
    otevri();
    // 10 December is the day after the deadline, so the record is overdue and no longer just close
    // to it.
    TVudadHodiny::Nastav([] { return QDateTime(QDate(2026, 12, 10), QTime(8, 0)); });
    f()->SetDatumDo(QDate(2026, 12, 31));
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(109, false));
    // "01" means passed and not also coming near: the calculation sets one digit here, and the
    // hint for it is the text of the passed deadline.
    EXPECT_EQ(f()->setHlavicka()->asString(QStringLiteral("cVystraha")), QStringLiteral("01"));
    TVudadHodiny::Nastav({});
}

}  // namespace

// Captures the lines of the nerta categories (category and text) while it lives.
class ZachytLogu {
  public:
    // Qt takes a plain function pointer as the handler, so the lambda cannot capture the object;
    // it reaches the list through the static pointer, which is set before the handler is
    // installed.
    ZachytLogu() {
        s_radky = &radky;
        m_stary = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
            // The category may be a null pointer, which is read as an empty text and so does not
            // match.
            const QString kategorie = QString::fromLatin1(c.category ? c.category : "");
            // Lines of other categories are dropped while the object lives; they are not passed on
            // to the former handler.
            if (s_radky && kategorie.startsWith(QLatin1String("nerta."))) *s_radky << kategorie + QStringLiteral(": ") + m;
        });
    }
    ~ZachytLogu() {
        // The former handler comes back before the pointer is cleared, so no message is directed
        // at a list about to be destroyed.
        qInstallMessageHandler(m_stary);
        s_radky = nullptr;
    }
    QStringList radky;

  private:
    // Shared by all objects of the class, so one capture may live at a time; a second would take
    // over the lines of the first.
    static inline QStringList* s_radky = nullptr;
    QtMessageHandler m_stary = nullptr;
};

// An action of the register that throws what nobody expects (no memory, a fault of
// the program, a database error) ends in the error box with its name and a line in
// the transport log; the register runs on: its event loop delivers the next action.
TEST_F(RegistrOkno, ForeignExceptionOfAnActionEndsInTheErrorBoxAndTheRegisterRunsOn) {
    otevri();
    // The guard is what catches the exception and reports it; without it the exception would leave
    // the handler and run through Qt's event loop.
    DAguard::DA_InstallGuard();
    struct Box {
        QString text, caption;
    };
    QList<Box> boxes;
    // Takes the place of the real box and answers OK at once, since a real one would stop the loop
    // and wait for a user.
    RIdiro::DA_MessageBoxHook = [&boxes](const QString& pText, const QString& pCaption, int) {
        boxes.append({pText, pCaption});
        return RIdiro::IDOK;
    };
    QStringList volne;  // enabled actions whose handler the test replaced
    // Chooses actions whose handler is the recorder and which have a caption, because the box and
    // the log are expected to name the action by it.
    for (const QString& a : f()->JmenaAkci())
        if (f()->Akce(a)->isEnabled() && !a.startsWith(QLatin1String("aRefr")) && a != QLatin1String("aFiltr") &&
            a != QLatin1String("aExit") && !f()->Akce(a)->text().isEmpty())
            volne << a;
    ASSERT_GE(volne.size(), 2);
    const QString vadna = volne[0], dalsi = volne[1];
    // The ampersand marks the shortcut letter in a menu caption and does not belong to the name
    // shown in the box.
    const QString nazev = f()->Akce(vadna)->text().remove(QLatin1Char('&')).trimmed();

    struct Pripad {
        const char* druh;
        std::function<void()> vyhod;
        QString konecTextu;  // what the box says after the two line breaks (empty: any text)
    };
    // A lack of memory has a fixed sentence and a logic error its own text. The text of the
    // database error comes from the server, so the empty third value asks merely that something is
    // said.
    const std::vector<Pripad> pripady = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, QStringLiteral("Pro tuto akci není dost paměti.")},
        {"logic_error", [] { throw std::logic_error("stav mřížky nesouhlasí"); }, QStringLiteral("stav mřížky nesouhlasí")},
        {"database error", [this] { t.scalar(QStringLiteral("select X from NEEXISTUJICI_TABULKA")); }, QString()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.druh);
        boxes.clear();
        spustene.clear();
        // Replaces the recorder for this action, so its name can no longer appear in spustene.
        f()->NastavObsluhu(vadna, p.vyhod);
        // Created anew in each pass, so its lines belong to one case, and the former handler
        // returns at the end of the pass.
        ZachytLogu log;
        // Both actions fire from the event loop, as a click or a key does; the second
        // one ends the loop, so the loop ends only when it survived the first.
        QEventLoop smycka;
        QTimer::singleShot(0, f(), [this, vadna] { f()->Spust(vadna); });
        QTimer::singleShot(0, f(), [this, dalsi, &smycka] {
            f()->Spust(dalsi);
            smycka.quit();
        });
        // quit() ends the loop with 0 and the deadline with 1, so the check of exec() tells a
        // survived loop from a stuck one. The loop is the context of the timer, so the deadline
        // goes with it and cannot reach a later pass.
        QTimer::singleShot(120000, &smycka, [&smycka] { smycka.exit(1); });  // a deadline only
        EXPECT_EQ(smycka.exec(), 0);
        // Exactly one box: none would mean a silently lost error, two that it was reported at more
        // than one level.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Chyba"));
        // The box consists of the sentence with the action's name, an empty line and the reason;
        // cutting off this beginning leaves the reason to be compared.
        const QString zacatek = QStringLiteral("Akce „%1“ byla přerušena!\r\n\r\n").arg(nazev);
        EXPECT_TRUE(boxes[0].text.startsWith(zacatek)) << boxes[0].text.toStdString();
        const QString konec = boxes[0].text.mid(zacatek.size());
        if (p.konecTextu.isEmpty())
            EXPECT_FALSE(konec.trimmed().isEmpty());
        else
            EXPECT_EQ(konec, p.konecTextu);
        EXPECT_EQ(spustene, QStringList{dalsi});  // the next action worked
        // The failure may be logged once; the next action, which succeeds, must not add a line.
        ASSERT_EQ(log.radky.size(), 1) << log.radky.join(u'\n').toStdString();
        EXPECT_TRUE(log.radky[0].startsWith(QStringLiteral("nerta.transport: "))) << log.radky[0].toStdString();
        EXPECT_TRUE(log.radky[0].contains(nazev)) << log.radky[0].toStdString();
    }
    // The hook refers to the local list boxes, so it has to go before that list does.
    RIdiro::DA_MessageBoxHook = nullptr;
    // The failure handler is shared by the program; it is taken out so that the following tests
    // run without it.
    guard::setFailureHandler(nullptr);
}
