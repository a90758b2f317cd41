// The small code-book forms: post codes, states, banks, CZ-NACE and the address
// dialog, each through the framework's look-up that opens it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <new>
#include <stdexcept>
#include <vector>

#include "ADBEdit.h"
#include "ADBGrid20.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "CiselnikyTestUtil.h"
#include "DAguard.h"
#include "ReportPreview.h"
#include "WarningLines.h"
#include "fBankL.h"
#include "fBankLU.h"
#include "fOkecL.h"
#include "fPscL.h"
#include "fPscLU.h"
#include "fStatL.h"

using namespace DAdbtlm;
using subtest::Boxes;

namespace {

// Opens the post-code list through its look-up; pAkce runs inside the modal list.
bool lovPsc(cistest::Db& d, QString& pPsc, QString& pObec, const std::function<void(TfrmCisL&)>& pAkce,
            const QString& pSlozka = QString()) {
    // The 0 returned here does not decide the outcome: Potvrd or Zrus, called on the list by the
    // action, does. An action that calls neither leaves the list unconfirmed.
    TfrmCisL::OnExecModal = [&](TfrmCisL& f) {
        pAkce(f);
        return 0;
    };
    QString obec2, obec1;
    const bool ok = DA_GetLovPsc(d.db(), pPsc, pObec, pSlozka, obec2, obec1);
    // The lambda refers to this function's parameters, so it must not stay installed after the
    // return.
    TfrmCisL::OnExecModal = nullptr;
    return ok;
}

}  // namespace

// --- Post codes: the look-up route ------------------------------------------------

TEST(CisPsc, LookUpPositionsOnThePostCodeAndReturnsTheChosenRow) {
    cistest::Db d;
    // Only the beginning of a post code is given. Of the rows 60200 and 60300 just the second
    // begins with 603, so the list has to open on row 3.
    QString psc = QStringLiteral("603"), obec;
    QString obec2, obec1;
    QString caption, current;
    TfrmCisL::OnExecModal = [&](TfrmCisL& f) {
        caption = f.windowTitle();
        // Taken before confirming, so it shows where the look-up put the list by itself.
        current = f.Seznam()->asString(QStringLiteral("ID_PSC"));
        f.Potvrd();
        return 0;
    };
    ASSERT_TRUE(DA_GetLovPsc(d.db(), psc, obec, QString(), obec2, obec1));
    EXPECT_EQ(caption, QStringLiteral("Obce a PSČ"));
    EXPECT_EQ(current, QStringLiteral("3"));
    EXPECT_EQ(psc, QStringLiteral("60300"));
    EXPECT_EQ(obec, QStringLiteral("Brno"));
    EXPECT_EQ(obec2, QStringLiteral("Štýřice"));
    EXPECT_EQ(obec1, QStringLiteral("Brno-město"));
}

TEST(CisPsc, CancelLeavesTheCallersValues) {
    cistest::Db d;
    QString psc = QStringLiteral("11000"), obec = QStringLiteral("Praha");
    // The return value false and the two untouched variables together are the contract for a
    // cancelled look-up; callers may pass their live values in.
    EXPECT_FALSE(lovPsc(d, psc, obec, [](TfrmCisL& f) { f.Zrus(); }));
    EXPECT_EQ(psc, QStringLiteral("11000"));
    EXPECT_EQ(obec, QStringLiteral("Praha"));
}

TEST(CisPsc, EnterAndDoubleClickInTheGridChoose) {
    cistest::Db d;
    QString psc, obec;
    EXPECT_TRUE(lovPsc(d, psc, obec, [](TfrmCisL& f) {
        // Goes to a row that the empty starting values do not ask for, so the municipality
        // returned proves that Enter took the current row.
        f.Seznam()->locate(QStringLiteral("PSC"), QStringLiteral("75701"));
        QTest::keyClick(f.Mrizka(), Qt::Key_Return);
    }));
    EXPECT_EQ(obec, QStringLiteral("Valašské Meziříčí"));
    psc.clear();
    // The double-click handler is called directly with the grid as its sender, which avoids
    // depending on where a row is drawn. Whichever row is current is chosen, hence only the check
    // that a code came back.
    EXPECT_TRUE(lovPsc(d, psc, obec, [](TfrmCisL& f) { f.Mrizka()->OnDblClick(*f.Mrizka()); }));
    EXPECT_FALSE(psc.isEmpty());
}

// --- Post codes: editing -----------------------------------------------------------

TEST(CisPsc, UnchangedEditClosesWithoutAQuestion) {
    cistest::Db d;
    Boxes b;
    bool closed = false;
    QString psc = QStringLiteral("60200"), obec;
    lovPsc(d, psc, obec, [&](TfrmCisL& f) {
        // The edit form opens from inside the modal list, so its hook is set within the list's
        // hook and cleared again before the list goes on.
        TfrmCisLU::OnExecModal = [&](TfrmCisLU& e) {
            // Zrus tells whether the form really closed; with nothing changed it must do so
            // without asking.
            closed = e.Zrus();
            return 0;
        };
        f.aUpd->trigger();
        TfrmCisLU::OnExecModal = nullptr;
        // Closing also has to end the edit state that the change action began, or the list would
        // be left with an open record.
        EXPECT_EQ(f.Seznam()->state(), db::DataSetState::Browse);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join(QStringLiteral(" | ")).toStdString();
}

TEST(CisPsc, ChangedEditAsksAndCancelKeepsTheTypedValue) {
    cistest::Db d;
    Boxes b;
    // The rules are used up in order, so the first attempt to close is answered Cancel and the
    // second No.
    b.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDCANCEL);
    b.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDNO);
    bool firstClose = true, secondClose = false;
    QString typed;
    QString psc = QStringLiteral("60200"), obec;
    lovPsc(d, psc, obec, [&](TfrmCisL& f) {
        TfrmCisLU::OnExecModal = [&](TfrmCisLU& e) {
            auto& u = static_cast<TfrmPscLU&>(e);
            u.edtObec->setFocus();
            // Selecting the old text first makes the typed characters replace "Brno" instead of
            // extending it.
            u.edtObec->selectAll();
            // Real key events are sent because the form should notice the change as it does with a
            // user; the flag fvModi checked next depends on that.
            QTest::keyClicks(u.edtObec, QStringLiteral("Brno-stred"));
            EXPECT_TRUE(u.fvModi);
            firstClose = u.Zrus();          // Cancel in the question: stays open
            typed = u.edtObec->text();
            secondClose = u.Zrus();         // No: the change is dropped
            return 0;
        };
        f.aUpd->trigger();
        TfrmCisLU::OnExecModal = nullptr;
    });
    EXPECT_FALSE(firstClose);
    EXPECT_EQ(typed, QStringLiteral("Brno-stred"));
    EXPECT_TRUE(secondClose);
    EXPECT_EQ(b.texts.count(QStringLiteral("Přejete si uložit změny?")), 2);
    // The typed municipality never reached the table, although the form kept it through the first
    // question.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT OBEC FROM PSC WHERE ID_PSC = 1")), QStringLiteral("Brno"));
}

TEST(CisPsc, NewPostCodeGetsItsKeyOnlyAfterBothChecks) {
    cistest::Db d;
    Boxes b;
    QStringList warnings;
    QString psc, obec;
    lovPsc(d, psc, obec, [&](TfrmCisL& f) {
        TfrmCisLU::OnExecModal = [&](TfrmCisLU& e) {
            auto& u = static_cast<TfrmPscLU&>(e);
            // Nothing is filled in yet. The post code is checked first, so only its message
            // appears, and the one for the municipality follows at the next attempt.
            EXPECT_FALSE(u.Potvrd());
            u.edtPsc->setFocus();
            QTest::keyClicks(u.edtPsc, QStringLiteral("7a6b9c0d1"));  // digits only, at most five
            EXPECT_EQ(u.edtPsc->text(), QStringLiteral("76901"));
            EXPECT_FALSE(u.Potvrd());
            // GEN_ID with step 0 reads the generator without moving it. It still holds 100 after
            // two refused saves, so they have used up no key.
            EXPECT_EQ(d.scalar(QStringLiteral("SELECT GEN_ID(GEN_PSC, 0) FROM RDB$DATABASE")),
                      QStringLiteral("100"));
            u.edtObec->setFocus();
            QTest::keyClicks(u.edtObec, QStringLiteral("Holesov"));
            EXPECT_TRUE(u.Potvrd());
            return 0;
        };
        f.aIns->trigger();
        TfrmCisLU::OnExecModal = nullptr;
        // The refresh after the save finds the new row.
        EXPECT_EQ(f.Seznam()->asString(QStringLiteral("OBEC")), QStringLiteral("Holesov"));
    });
    // Stops here when messages are missing, since reading the list by index below would go out of
    // range.
    ASSERT_GE(b.texts.size(), 2);
    EXPECT_EQ(b.texts.at(0), QStringLiteral("PSČ musí být vyplněno!"));
    EXPECT_EQ(b.texts.at(1), QStringLiteral("Obec musí být vyplněna!"));
    // The generator stood at 100 and the one successful save took the next value.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT ID_PSC FROM PSC WHERE PSC = '76901'")), QStringLiteral("101"));
}

TEST(CisPsc, OfficialMarkStaysOnlyOnAnUnchangedRow) {
    struct Case {
        const char* text;  // typed into the district, empty: nothing typed
        const char* orig;
    };
    const Case cases[] = {{"", "1"}, {" (zmena)", "0"}};
    for (const Case& c : cases) {
        // A new database object for each case puts row 1 back with ORIG 1, so the second case does
        // not see what the first one saved.
        cistest::Db d;
        Boxes b;
        QString psc = QStringLiteral("60200"), obec;
        lovPsc(d, psc, obec, [&](TfrmCisL& f) {
            TfrmCisLU::OnExecModal = [&](TfrmCisLU& e) {
                auto& u = static_cast<TfrmPscLU&>(e);
                // With the empty text nothing is typed and the row is saved as it was, which keeps
                // ORIG at 1. The other case turns "Brno-město" into "Brno-město (zmena)" and ORIG
                // drops to 0.
                if (*c.text) {
                    u.edtObec1->setFocus();
                    // Puts the cursor behind the text without selecting it, so the typed
                    // characters are appended.
                    u.edtObec1->end(false);
                    QTest::keyClicks(u.edtObec1, QString::fromUtf8(c.text));
                }
                EXPECT_TRUE(u.Potvrd());
                return 0;
            };
            f.aUpd->trigger();
            TfrmCisLU::OnExecModal = nullptr;
        });
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT ORIG FROM PSC WHERE ID_PSC = 1")), QString::fromLatin1(c.orig))
            << c.text;
    }
}

TEST(CisPsc, DeleteAsksAndRemovesTheRow) {
    cistest::Db d;
    Boxes b;
    QString psc = QStringLiteral("75701"), obec;
    // The question is answered by the default Yes of Boxes, and the list stands on row 4 because
    // its post code was passed in.
    lovPsc(d, psc, obec, [&](TfrmCisL& f) { f.aDel->trigger(); });
    EXPECT_TRUE(b.any(QStringLiteral("Opravdu si přejete smazat vybraný záznam?")));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM PSC WHERE ID_PSC = 4")), QStringLiteral("0"));
}

// A foreign exception (not the framework's) from the list's refresh, fired as the user
// fires it but outside any event's delivery (the action triggered and its tool button
// clicked straight from here): the guard of the connection shows the error box that
// names the action, logs it in the subsystem's category, and the list runs on: the
// next refresh lists the rows again.
TEST(CisPsc, ForeignExceptionFromTheRefreshShowsTheBoxAndTheListRunsOn) {
    // One kind of failure: its name for the trace, the function that throws it, and the end of the
    // message expected in the box.
    struct Pripad {
        const char* co;
        std::function<void()> vyhod;
        QString konecTextu;  // after "Akce „Obnovit seznam“ byla přerušena!" and two line breaks
    };
    // For the two ordinary exceptions the box ends with the exception's own text. bad_alloc gets a
    // fixed sentence about memory instead of its technical text.
    const std::vector<Pripad> pripady = {
        {"logic_error", [] { throw std::logic_error("pozice mimo seznam"); },
         QStringLiteral("pozice mimo seznam")},
        {"bad_alloc", [] { throw std::bad_alloc(); }, QStringLiteral("Pro tuto akci není dost paměti.")},
        {"runtime_error", [] { throw std::runtime_error("cizí knihovna selhala"); },
         QStringLiteral("cizí knihovna selhala")},
    };
    cistest::Db d;
    // Installs the handler that turns a caught exception into a box and a log line. It is global,
    // so it is removed at the end of the test.
    DAguard::DA_InstallGuard();
    // Two ways of firing times three exceptions make six passes, each with its own boxes and log
    // lines, so the counts of one below are per pass.
    for (const bool tlacitkem : {false, true}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::string(p.co) + (tlacitkem ? " (tool button)" : " (action)"));
            Boxes b;
            nerta::testing::WarningLines z;
            QString psc = QStringLiteral("75701"), obec;
            // Starts below zero so that a pass in which the action gave up early cannot be taken
            // for a successful refresh.
            int radkuPotom = -1;
            lovPsc(d, psc, obec, [&](TfrmCisL& f) {
                auto* lista = f.findChild<QToolBar*>();
                // The button is looked up through the action it stands for, so the test does not
                // depend on its place in the toolbar.
                auto* tlacitko =
                    lista ? qobject_cast<QToolButton*>(lista->widgetForAction(f.aRefr)) : nullptr;
                if (tlacitkem) {
                    // An ASSERT inside a lambda leaves only the lambda. The checks after the
                    // look-up still run and fail as well, because no box was collected.
                    ASSERT_NE(tlacitko, nullptr);
                }
                const std::function<void()> vyhod = p.vyhod;
                // The refresh moves the current row, which calls this handler, so the exception
                // comes from the middle of the refresh and has to be stopped by the guard around
                // the action.
                f.Seznam()->afterScroll = [vyhod](db::DataSet&) { vyhod(); };
                if (tlacitkem)
                    tlacitko->click();
                else
                    f.aRefr->trigger();
                // Without this the second refresh would throw again and there would be two boxes
                // instead of one.
                f.Seznam()->afterScroll = nullptr;
                f.aRefr->trigger();
                radkuPotom = f.Seznam()->recordCount();
            });
            // Checked before the text is read by index; exactly one box also shows that the second
            // refresh went through quietly.
            ASSERT_EQ(b.texts.size(), 1) << b.texts.join("\n").toStdString();
            EXPECT_EQ(b.texts[0],
                      QStringLiteral("Akce „Obnovit seznam“ byla přerušena!\r\n\r\n") + p.konecTextu);
            ASSERT_EQ(z.lines.size(), 1) << z.lines.join("\n").toStdString();
            EXPECT_TRUE(z.lines[0].startsWith(QStringLiteral("nerta.subjects: Akce okna ")))
                << z.lines[0].toStdString();
            EXPECT_GT(radkuPotom, 0) << "the next refresh lists the rows";
        }
    }
    // Takes the global failure handler out again, so later tests run without it.
    guard::setFailureHandler(nullptr);
}

TEST(CisPsc, RefreshKeepsTheCurrentRow) {
    cistest::Db d;
    QString psc = QStringLiteral("75701"), obec;
    QString after;
    lovPsc(d, psc, obec, [&](TfrmCisL& f) {
        // The row is changed behind the list's back. The combined result "4/Střed" shows both
        // halves of a refresh: the new value was read and the list still stands on row 4.
        d.t.exec(QStringLiteral("UPDATE PSC SET OBEC2 = 'Střed' WHERE ID_PSC = 4"));
        f.aRefr->trigger();
        after = f.Seznam()->asString(QStringLiteral("ID_PSC")) + QLatin1Char('/') +
                f.Seznam()->asString(QStringLiteral("OBEC2"));
    });
    EXPECT_EQ(after, QStringLiteral("4/Střed"));
}

TEST(CisPsc, SwitchesHideTheEditingActions) {
    cistest::Db d;
    // The switches are global and are read when the list opens, so they are set before the
    // look-up.
    CisPovolenoVlozit = false;
    CisPovolenoSmazat = false;
    // Each flag starts with the opposite of the value expected, so the test fails if the hook
    // never runs.
    bool ins = true, upd = false, del = true;
    QString psc, obec;
    lovPsc(d, psc, obec, [&](TfrmCisL& f) {
        // Joined with "or": the action must be neither visible nor enabled, since an enabled but
        // hidden one could still be reached by its shortcut. Changing a row stays allowed with
        // both switches off.
        ins = f.aIns->isVisible() || f.aIns->isEnabled();
        upd = f.aUpd->isVisible() && f.aUpd->isEnabled();
        del = f.aDel->isVisible() || f.aDel->isEnabled();
    });
    // Db does not restore these switches, so leaving them off would hide the actions from the
    // tests that follow.
    CisPovolenoVlozit = true;
    CisPovolenoSmazat = true;
    EXPECT_FALSE(ins);
    EXPECT_TRUE(upd);
    EXPECT_FALSE(del);
}

// --- Printing ----------------------------------------------------------------------

TEST(CisTisk, PostCodesPrintFromTheProgramsFolderWhenTheGivenOneLacksTheTemplate) {
    cistest::Db d;
    Boxes b;
    // The folder exists but is empty, so it allows printing and yet holds no template.
    QTemporaryDir dir;
    bool shown = true;
    QString folder;
    int pages = 0;
    // Stands in for the preview window: it only counts the pages, so nothing waits for a user.
    report::PreviewWindow::OnExec = [&](report::PreviewWindow& w) { pages = w.pageCount(); };
    QString psc, obec;
    lovPsc(d, psc, obec, [&](TfrmCisL& f) { shown = f.aTisk->isVisible(); });  // no folder: no print
    EXPECT_FALSE(shown);
    lovPsc(
        d, psc, obec,
        [&](TfrmCisL& f) {
            shown = f.aTisk->isVisible() && f.aTisk->isEnabled();
            folder = f.TiskSlozka();
            f.aTisk->trigger();
        },
        dir.path());
    report::PreviewWindow::OnExec = nullptr;
    EXPECT_TRUE(shown);
    // The folder passed in lacks the template, so the form falls back to the program's own folder,
    // and the single page proves that the report was really made from there.
    EXPECT_EQ(folder, TfrmCisL::TiskSlozkaProgramu());
    EXPECT_EQ(pages, 1) << b.texts.join(QStringLiteral(" | ")).toStdString();
}

TEST(CisTisk, BanksPrintOnlyFromTheGivenFolder) {
    cistest::Db d;
    Boxes b;
    QTemporaryDir dir;
    bool previewed = false;
    QString folder;
    report::PreviewWindow::OnExec = [&](report::PreviewWindow&) { previewed = true; };
    // The same hook serves both look-ups below. It never confirms the list, so their results are
    // not looked at.
    TfrmCisL::OnExecModal = [&](TfrmCisL& f) {
        folder = f.TiskSlozka();
        f.aTisk->trigger();
        return 0;
    };
    QString kod, nazev, zkratka;
    DA_GetLovBank(d.db(), kod, nazev, true, dir.path(), zkratka);
    // Compared as absolute paths, because one of the two may end with a separator.
    EXPECT_EQ(QDir(folder).absolutePath(), QDir(dir.path()).absolutePath());
    // Unlike the post codes there is no fallback: without the template in the given folder the
    // user gets an error box and no preview.
    EXPECT_FALSE(previewed);
    EXPECT_TRUE(b.any(QStringLiteral("Chyba při tisku!")));
    // With the template in the folder the list prints.
    QFile::copy(TfrmCisL::TiskSlozkaProgramu() + QStringLiteral("banky.pts"), dir.filePath(QStringLiteral("banky.pts")));
    DA_GetLovBank(d.db(), kod, nazev, true, dir.path(), zkratka);
    report::PreviewWindow::OnExec = nullptr;
    EXPECT_TRUE(previewed);
}

// --- States ------------------------------------------------------------------------

TEST(CisStat, LookUpShowsMembershipAndOffersNoEditing) {
    cistest::Db d;
    // The list opens on CH, whose membership is read first. The moves to AT and DE then show that
    // the column follows the current row.
    QString kod = QStringLiteral("CH"), nazev;
    QVariant clenAt, clenCh;
    bool editace = true, logicky = false;
    TfrmCisL::OnExecModal = [&](TfrmCisL& f) {
        editace = f.aIns->isVisible() || f.aUpd->isEnabled() || f.aDel->isVisible();
        db::DataSet& s = *f.Seznam();
        // "Člen EU" is a Boolean, which the grid draws as a check box (not a "*").
        const db::DataSetField* clen = s.findField(QStringLiteral("cClen"));
        // The pointer is tested first, so a missing column makes the check fail instead of
        // crashing the program.
        logicky = clen && clen->type == db::FieldType::Boolean;
        clenCh = s.value(QStringLiteral("cClen"));
        s.locate(QStringLiteral("KOD_STAT"), QStringLiteral("AT"));
        clenAt = s.value(QStringLiteral("cClen"));
        s.locate(QStringLiteral("KOD_STAT"), QStringLiteral("DE"));
        f.Potvrd();
        return 0;
    };
    ASSERT_TRUE(DA_GetLovStat(d.db(), kod, nazev));
    EXPECT_FALSE(editace);
    EXPECT_TRUE(logicky);
    // CLEN_EU is 0 for CH and 1 for AT; the column turns these numbers into real Boolean values.
    EXPECT_EQ(clenCh, QVariant(false));
    EXPECT_EQ(clenAt, QVariant(true));
    EXPECT_EQ(kod, QStringLiteral("DE"));
    EXPECT_EQ(nazev, QStringLiteral("Německo"));
}

// --- Banks -------------------------------------------------------------------------

TEST(CisBank, LookUpReturnsCodeNameAndShortName) {
    cistest::Db d;
    QString kod = QStringLiteral("0100"), nazev, zkratka;
    QString start;
    TfrmCisL::OnExecModal = [&](TfrmCisL& f) {
        // Read before confirming: the code passed in has to decide the row, and the name and short
        // name are then taken from it.
        start = f.Seznam()->asString(QStringLiteral("KOD_BAN"));
        f.Potvrd();
        return 0;
    };
    ASSERT_TRUE(DA_GetLovBank(d.db(), kod, nazev, true, QString(), zkratka));
    EXPECT_EQ(start, QStringLiteral("0100"));
    EXPECT_EQ(nazev, QStringLiteral("Komerční banka"));
    EXPECT_EQ(zkratka, QStringLiteral("KB"));
}

TEST(CisBank, EditWantsCodeAndNameAndAsksThroughTheCentralBox) {
    cistest::Db d;
    QStringList captions;
    QStringList texts;
    // The hook is written out here instead of using Boxes because the captions are checked as
    // well, and Boxes keeps only the texts.
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString& c, int) {
        texts << t;
        captions << c;
        // Only the question about saving contains this word, so it alone is answered Cancel and
        // the plain warnings get OK.
        return t.contains(QStringLiteral("uložit")) ? RIdiro::IDCANCEL : RIdiro::IDOK;
    };
    bool closedEmpty = true, closedModified = true;
    TfrmCisL::OnExecModal = [&](TfrmCisL& f) {
        TfrmCisLU::OnExecModal = [&](TfrmCisLU& e) {
            auto& u = static_cast<TfrmBankLU&>(e);
            // The form passes through four steps: an empty save is refused for the code, a save
            // with the code alone is refused for the name, cancelling is itself cancelled, and
            // with the name added the save succeeds.
            closedEmpty = u.Potvrd();
            u.edtKodBan->setFocus();
            QTest::keyClicks(u.edtKodBan, QStringLiteral("2010"));
            EXPECT_FALSE(u.Potvrd());
            closedModified = u.Zrus();
            u.edtNazev->setFocus();
            QTest::keyClicks(u.edtNazev, QStringLiteral("Fio banka"));
            EXPECT_TRUE(u.Potvrd());
            return 0;
        };
        f.aIns->trigger();
        TfrmCisLU::OnExecModal = nullptr;
        f.Zrus();
        return 0;
    };
    QString kod, nazev, zkratka;
    DA_GetLovBank(d.db(), kod, nazev, true, QString(), zkratka);
    // The hook refers to local variables, and Db does not clear this one, so it has to be removed
    // here.
    RIdiro::DA_MessageBoxHook = nullptr;
    EXPECT_FALSE(closedEmpty);
    EXPECT_FALSE(closedModified);
    // Exactly three boxes: the last, successful save asks nothing.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(0), QStringLiteral("Kód banky musí být vyplněn!"));
    EXPECT_EQ(captions.at(0), QStringLiteral("Upozornění"));
    EXPECT_EQ(texts.at(1), QStringLiteral("Název banky musí být vyplněn!"));
    EXPECT_EQ(texts.at(2), QStringLiteral("Přejete si uložit změny?"));
    EXPECT_EQ(captions.at(2), QStringLiteral("Dotaz"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT NAZEV FROM BANKA WHERE KOD_BAN = '2010'")),
              QStringLiteral("Fio banka"));
}

// --- CZ-NACE -----------------------------------------------------------------------

TEST(CisOkec, GroupsOnlyListTheLetterSectionsByName) {
    cistest::Db d;
    struct Case {
        bool groups;
        QStringList codes;
    };
    // By the names in the Czech order: "Zásobování" before "Zemědělství" before "Zpracovatelský".
    const Case cases[] = {
        {true, {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("C")}},
        {false,
         {QStringLiteral("01"), QStringLiteral("10"), QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("C")}}};
    // Both lists are sorted by name and not by code. In the full list 01 and 10 lead because their
    // names begin with "Rostlinná" and "Výroba", and the letter sections follow in the same order
    // as in the short list.
    for (const Case& c : cases) {
        QStringList listed;
        bool enterChooses = true;
        TfrmCisL::OnExecModal = [&](TfrmCisL& f) {
            // Reading the codes puts the current row back, so the key presses below start from
            // where the list opened.
            listed = cistest::kody(*f.Seznam(), QStringLiteral("KOD_OKEC"));
            QTest::keyClick(f.Mrizka(), Qt::Key_Return);  // Enter does not choose here
            // Asked before F12 is sent, since that key does confirm the list and would hide what
            // Enter did.
            enterChooses = f.result() == QDialog::Accepted;
            f.Seznam()->locate(QStringLiteral("KOD_OKEC"), QStringLiteral("C"));
            QTest::keyClick(&f, Qt::Key_F12);
            return 0;
        };
        QString kod, nazev;
        ASSERT_TRUE(DA_GetLovOkec(d.db(), kod, nazev, c.groups, QString()));
        EXPECT_EQ(listed, c.codes);
        EXPECT_FALSE(enterChooses);
        EXPECT_EQ(kod, QStringLiteral("C"));
        EXPECT_EQ(nazev, QStringLiteral("Zpracovatelský průmysl"));
    }
}

TEST(CisOkec, StatementFollowsTheListsCurrentOrder) {
    // The form is built without any database, because SelectSql only puts text together.
    TfrmOkecL f;
    f.FJenSkupiny = true;
    // ISDIGIT gives 0 for a letter code such as A, so the condition keeps the sections. The
    // comparison is exact, including line breaks and the case of the keywords, which differs
    // between the two statements.
    EXPECT_EQ(f.SelectSql(), QStringLiteral("select *\r\nfrom OKEC\r\nwhere ((select DIGIT from ISDIGIT(KOD_OKEC)) = "
                                            "0)\r\nORDER BY NAZEV"));
    // A new order set on the data set must turn up in the next statement; this is how the sorting
    // chosen in the list survives a refresh.
    f.setOkecL()->setOrderBy(QStringLiteral("KOD_OKEC DESC"));
    f.FJenSkupiny = false;
    EXPECT_EQ(f.SelectSql(), QStringLiteral("SELECT *\r\nFROM OKEC\r\nORDER BY KOD_OKEC DESC"));
}

// --- The address dialog --------------------------------------------------------------

TEST(CisAdresa, CancelReturnsTrueWithTheValuesUnchanged) {
    cistest::Db d;
    TfrmAdresaU::OnExecModal = [](TfrmAdresaU& f) {
        // The text is changed first, so there is something that cancelling has to throw away.
        f.edtObec->setText(QStringLiteral("Jinde"));
        f.btnStorno->click();
        return f.result();
    };
    QString n1 = QStringLiteral("Firma"), n2, ulice = QStringLiteral("Hlavní 1"), obec = QStringLiteral("Brno"),
            psc = QStringLiteral("60200");
    // The result is true even after a cancel, so a caller cannot tell from it whether the address
    // was edited; only the unchanged values show it.
    EXPECT_TRUE(DA_EditAdresa(d.db(), n1, n2, ulice, obec, psc));
    EXPECT_EQ(obec, QStringLiteral("Brno"));
}

TEST(CisAdresa, PostCodeLookUpFromTheDialogReplacesPostCodeAndMunicipality) {
    cistest::Db d;
    QString shownPsc, focusText;
    TfrmAdresaU::OnExecModal = [&](TfrmAdresaU& f) {
        shownPsc = f.edtPsc->text();
        // The first name is wholly selected when the dialog opens, so a user's typing replaces it.
        focusText = f.edtNazev1->selectedText();
        QTest::keyClicks(f.edtPsc, QStringLiteral("x"));  // letters are refused
        // The list opens from within the address dialog, so its hook is nested in the dialog's
        // hook. Row 2 is 11000 Praha, which differs from the address in both fields.
        TfrmCisL::OnExecModal = [](TfrmCisL& l) {
            l.Seznam()->locate(QStringLiteral("ID_PSC"), 2);
            l.Potvrd();
            return 0;
        };
        // The key event is handled before the call returns, so the list has been opened, confirmed
        // and closed by the time its hook is cleared on the next line.
        QTest::keyClick(f.edtPsc, Qt::Key_F9);
        TfrmCisL::OnExecModal = nullptr;
        f.edtNazev2->setText(QStringLiteral("pobočka"));
        // F12 sent to the dialog itself confirms it. Only then do the values reach the caller: the
        // post code and municipality from the list, the second name as typed, and the street as it
        // was.
        QTest::keyClick(&f, Qt::Key_F12);
        return f.result();
    };
    QString n1 = QStringLiteral("Firma"), n2, ulice = QStringLiteral("Hlavní 1"), obec = QStringLiteral("Brno"),
            psc = QStringLiteral("60200");
    EXPECT_TRUE(DA_EditAdresa(d.db(), n1, n2, ulice, obec, psc));
    EXPECT_EQ(shownPsc, QStringLiteral("60200"));
    EXPECT_EQ(focusText, QStringLiteral("Firma"));
    EXPECT_EQ(psc, QStringLiteral("11000"));
    EXPECT_EQ(obec, QStringLiteral("Praha"));
    EXPECT_EQ(n2, QStringLiteral("pobočka"));
    EXPECT_EQ(ulice, QStringLiteral("Hlavní 1"));
}
