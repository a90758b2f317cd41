/*
 * Opens the date range dialog, the question with memory, the text window and the fixed-size
 * dialogs, and answers them from code. kDialogsAsWindows sets its flag during static
 * initialisation, so that the dialogs open as windows. A modal call returns when its dialog is
 * closed, so whenModal is called first with a handler that works the dialog, and its result is
 * held in a variable until the call is over. BoxCatcher collects the message boxes. The question
 * tests share a fixture with a parameter table and a user they can switch.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "ABitBtn.h"
#include "ACheckBox.h"
#include "ADateEdit.h"
#include "ADialog.h"
#include "ComponentsTestUtil.h"
#include "TestDatabase.h"
#include "fDABoxMemo.h"
#include "fDAQuestYesNoChecked.h"
#include "fDARozsahDatumu.h"
#include "uAKomponenty.h"
#include "uGlobalEventHandler.h"

namespace {

using comptest::BoxCatcher;
using comptest::whenModal;

// These tests answer the dialogs as windows on the offscreen platform.
const bool kDialogsAsWindows = (uAKomponenty::DialogsAsWindows = true);

// ---------------------------------------------------------------------------
// Date range

TEST(RozsahDatumu, RefusesAnEndBeforeTheStartAndReturnsTheRange) {
    BoxCatcher boxes;
    QDate od(2025, 3, 10), dDo(2025, 3, 5);
    bool stayedOpen = false;
    auto w1 = whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<TfrmDARozsahDatumu*>(w);
        // ASSERT_NE leaves just this handler, not the test, so the lines after it do not run on a
        // null dialog.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Výběr období"));
        EXPECT_EQ(dialog->edtOd->Date(), QDate(2025, 3, 10));
        EXPECT_EQ(dialog->edtDo->Date(), QDate(2025, 3, 5));
        // 10.3. is after 5.3., so the first OK raises the warning and the dialog stays. Its
        // visibility is noted here because the dialog is closed by the time p_GetObdobi returns;
        // the second OK has a valid end and closes it.
        dialog->btnOk->click();
        stayedOpen = dialog->isVisible();
        dialog->edtDo->SetDate(QDate(2025, 3, 31));
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmDARozsahDatumu::p_GetObdobi(od, dDo, false));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Datum 'Od' je větší než datum 'Do' !"));
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Upozornění"));
    // The dates go in as starting values and come back as the result; the end is the one set
    // inside the dialog.
    EXPECT_EQ(od, QDate(2025, 3, 10));
    EXPECT_EQ(dDo, QDate(2025, 3, 31));
}

TEST(RozsahDatumu, CancelLeavesTheDates) {
    QDate od, dDo(2025, 1, 1);
    auto w2 = whenModal([](QWidget* w) {
        auto* dialog = qobject_cast<TfrmDARozsahDatumu*>(w);
        EXPECT_FALSE(dialog->edtOd->Date().isValid());
        // A change made before Storno must not reach od, which stays invalid.
        dialog->edtOd->SetDate(QDate(2024, 1, 1));
        dialog->btnStorno->click();
    });
    EXPECT_FALSE(TfrmDARozsahDatumu::p_GetObdobi(od, dDo, true));
    EXPECT_FALSE(od.isValid());
    EXPECT_EQ(dDo, QDate(2025, 1, 1));
}

TEST(RozsahDatumu, F12ClosesWithOk) {
    QDate od(2025, 2, 1), dDo(2025, 2, 2);
    // The key goes to the dialog itself, and the range is in order, so nothing holds the dialog
    // open.
    auto w3 = whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_F12); });
    EXPECT_TRUE(TfrmDARozsahDatumu::p_GetObdobi(od, dDo, false));
}

struct RangeCase {
    bool allowEmpty;
    QDate od, dDo;
    const char* message;  // empty: accepted
};

class RozsahDatumuCheck : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RozsahDatumuCheck, Validates) {
    BoxCatcher boxes;
    // The dialog is not shown; p_Check works on the values set in the two edits and AllowEmpty.
    TfrmDARozsahDatumu dialog;
    dialog.AllowEmpty = GetParam().allowEmpty;
    dialog.edtOd->SetDate(GetParam().od);
    dialog.edtDo->SetDate(GetParam().dDo);
    const QString message = QString::fromUtf8(GetParam().message);
    // No expected message means that the check has to pass, so one field gives both the result and
    // the text.
    EXPECT_EQ(dialog.p_Check(), message.isEmpty());
    if (message.isEmpty()) {
        EXPECT_TRUE(boxes.boxes.isEmpty());
    } else {
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, message);
    }
}

const QDate d1(2025, 1, 1), d2(2025, 6, 30);
// With both dates missing the start is the one reported. A range of one day, d1 to d1, is
// accepted. allowEmpty lets either end or both be open, but does not lift the order check: d2 to
// d1 is refused in both modes.
INSTANTIATE_TEST_SUITE_P(Cases, RozsahDatumuCheck,
                         ::testing::Values(RangeCase{false, QDate(), d2, "Datum 'Od' není zadáno!"},
                                           RangeCase{false, d1, QDate(), "Datum 'Do' není zadáno!"},
                                           RangeCase{false, QDate(), QDate(), "Datum 'Od' není zadáno!"},
                                           RangeCase{false, d2, d1, "Datum 'Od' je větší než datum 'Do' !"},
                                           RangeCase{false, d1, d1, ""}, RangeCase{false, d1, d2, ""},
                                           RangeCase{true, QDate(), d1, ""}, RangeCase{true, d2, QDate(), ""},
                                           RangeCase{true, QDate(), QDate(), ""},
                                           RangeCase{true, d2, d1, "Datum 'Od' je větší než datum 'Do' !"}));

// ---------------------------------------------------------------------------
// Question with memory

class QuestYesNoChecked : public ::testing::Test {
  protected:
    // Builds a database with an empty parameter table, so each test starts with no remembered
    // answers.
    QuestYesNoChecked()
        : t("CREATE TABLE TLM$PARAMS (UZIV VARCHAR(30), KOD_PROG VARCHAR(10), SEKCE VARCHAR(50),"
            " NAZEV VARCHAR(50), DATATYP CHAR(1), VALUE_S VARCHAR(200), VALUE_I BIGINT,"
            " VALUE_F DOUBLE PRECISION, VALUE_B SMALLINT, VALUE_D TIMESTAMP, VALUE_M BLOB SUB_TYPE TEXT)") {}
    // TGeh is used through static calls, so it is cleared first of what an earlier test may have
    // left. The two callbacks read the fields when they are called, which lets a test change the
    // user or take the database away after SetUp.
    void SetUp() override {
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = database; },
            [this](QString& login) { login = user; });
    }
    // The callbacks capture this fixture, and gtest destroys it after TearDown, so TGeh is cleared
    // while it still exists.
    void TearDown() override { TGeh::p_Clear(); }

    // Answers the next question: ticks the check box as asked and presses the button.
    void answer(bool tick, const char* button) {
        // Reset here so that asked stays false when no question appears.
        asked = false;
        // The watcher is kept in the fixture because it has to outlive this method; a new call
        // replaces the earlier one. tick and button are captured by value for the same reason.
        watch = whenModal([this, tick, button](QWidget* w) {
            auto* q = qobject_cast<TfrmDAQuestYesNoChecked*>(w);
            ASSERT_NE(q, nullptr);
            asked = true;
            shownText = q->lblText->text();
            checkCaption = q->chkNezobrazovat->text();
            q->chkNezobrazovat->setChecked(tick);
            // The word close means closing without a button; other values are the object names of
            // buttons.
            if (QString::fromLatin1(button) == QLatin1String("close"))
                q->reject();
            else
                q->findChild<TABitBtn*>(QString::fromLatin1(button))->click();
        });
    }
    // The keys are in capitals: the tests pass novak and dotaz_smazat and still find the row under
    // NOVAK and DOTAZ_SMAZAT.
    QString stored(const QString& u) {
        return t.scalar(
            QStringLiteral("SELECT VALUE_B FROM TLM$PARAMS WHERE UZIV = '%1' AND KOD_PROG = 'VARG'"
                           " AND SEKCE = 'OBECNE' AND NAZEV = 'DOTAZ_SMAZAT'")
                .arg(u));
    }

    // Has to stand above database, which is initialised from it.
    db::testing::TestDatabase t;
    db::Database* database = &t.db();
    QString user = QStringLiteral("novak");
    std::unique_ptr<comptest::ModalAnswer> watch;
    bool asked = false;
    QString shownText, checkCaption;
};

TEST_F(QuestYesNoChecked, RemembersTheAnswerPerUser) {
    bool checked = false;
    answer(true, "btnAno");
    // What gets stored is the tick, not the answer: 1 here, and 0 for the second user, who leaves
    // the box empty.
    EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Smazat záznam?", checked, "dotaz_smazat"), RIdiro::mrYes);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(checked);
    EXPECT_EQ(shownText, QStringLiteral("Smazat záznam?"));
    EXPECT_EQ(checkCaption, QStringLiteral("Tento dotaz již příště nezobrazovat"));
    EXPECT_EQ(stored("NOVAK"), QStringLiteral("1"));

    // Asked no more for this user; pChecked stays as the caller had it.
    bool again = false;
    // An answer is prepared although no question should come; if one did, it would be closed and
    // asked would tell.
    answer(false, "btnNe");
    EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Smazat záznam?", again, "dotaz_smazat"), RIdiro::mrIgnore);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(again);
    QApplication::processEvents();

    // Another user is asked; answering without the tick stores false.
    user = QStringLiteral("dvorak");
    // Starts as true, so the false below shows that the unticked box is written back.
    bool other = true;
    answer(false, "btnNe");
    EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Smazat záznam?", other, "dotaz_smazat", "Už se neptat"),
              RIdiro::mrNo);
    EXPECT_TRUE(asked);
    EXPECT_EQ(checkCaption, QStringLiteral("Už se neptat"));
    EXPECT_FALSE(other);
    EXPECT_EQ(stored("DVORAK"), QStringLiteral("0"));
}

TEST_F(QuestYesNoChecked, EmptyParameterNameAsksEveryTimeAndStoresNothing) {
    bool checked = false;
    // Two rounds, because a remembered tick would show on the second. A name of blanks counts as
    // empty.
    for (int i = 0; i < 2; ++i) {
        answer(true, "btnAno");
        EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Pokračovat?", checked, "  "), RIdiro::mrYes);
        EXPECT_TRUE(asked);
    }
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM TLM$PARAMS"), QStringLiteral("0"));
}

TEST_F(QuestYesNoChecked, ClosedWithoutAButtonAnswersTwo) {
    bool checked = false;
    // The tick counts even when no button is pressed: the answer is mrCancel, yet checked is set
    // and 1 is stored.
    answer(true, "close");
    EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Pokračovat?", checked, "DOTAZ_SMAZAT"), RIdiro::mrCancel);
    EXPECT_TRUE(checked);
    EXPECT_EQ(stored("NOVAK"), QStringLiteral("1"));
}

TEST_F(QuestYesNoChecked, NoTextOrNoDatabaseIsNotAsked) {
    bool checked = false;
    // A text of blanks counts as no text. No watcher is set up in this test, so a question that
    // did open would have nothing to answer it.
    EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("   ", checked, "DOTAZ_SMAZAT"), RIdiro::mrIgnore);
    // From here on the callback hands out a null database.
    database = nullptr;
    EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Pokračovat?", checked, "DOTAZ_SMAZAT"), RIdiro::mrIgnore);
}

// ---------------------------------------------------------------------------
// Text window

TEST(BoxMemo, ShowsTheTextCopiesItAndCloses) {
    int result = -1;
    QString caption, text, balloonTitle, clip;
    auto w4 = whenModal([&](QWidget* w) {
        auto* memo = qobject_cast<TfrmDABoxMemo*>(w);
        ASSERT_NE(memo, nullptr);
        caption = memo->windowTitle();
        text = memo->memText->toPlainText();
        EXPECT_TRUE(memo->memText->isReadOnly());
        memo->btnCopyClip->click();
        clip = QApplication::clipboard()->text();
        EXPECT_FALSE(memo->memText->textCursor().hasSelection());
        ASSERT_NE(memo->BalloonHint(), nullptr);
        balloonTitle = memo->BalloonHint()->findChild<QLabel*>("lblTitle")->text();
        // The window lives inside the OpenForm call, so its result is taken from the finished
        // signal, connected before the click that closes it.
        QObject::connect(memo, &QDialog::finished, [&](int r) { result = r; });
        memo->btnZavrit->click();
    });
    TfrmDABoxMemo::OpenForm(QStringLiteral("První řádek\nDruhý řádek"), QStringLiteral("Seznam chyb"));
    EXPECT_EQ(caption, QStringLiteral("Seznam chyb"));
    EXPECT_EQ(text, QStringLiteral("První řádek\nDruhý řádek"));
    EXPECT_EQ(clip, text);
    EXPECT_EQ(balloonTitle, QStringLiteral("Text byl uložen do schránky"));
    EXPECT_EQ(result, RIdiro::mrClose);

    auto w5 = whenModal([&](QWidget* w) {
        caption = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // An empty caption falls back to Informace.
    TfrmDABoxMemo::OpenForm(QStringLiteral("x"), QString());
    EXPECT_EQ(caption, QStringLiteral("Informace"));
}

TEST(BoxMemo, PrintsToAFile) {
    BoxCatcher boxes;
    QTemporaryDir dir;
    TfrmDABoxMemo memo;
    memo.setWindowTitle("Protokol");
    memo.memText->setPlainText(QStringLiteral("Řádek textu"));
    // PDF output into a temporary directory needs no real printer. dir is declared before printer,
    // so the directory is removed after the printer object is gone.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("tisk.pdf"));
    EXPECT_TRUE(memo.p_Print(printer));
    EXPECT_EQ(printer.docName(), QStringLiteral("Protokol"));
    EXPECT_GT(QFileInfo(dir.filePath("tisk.pdf")).size(), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// ---------------------------------------------------------------------------
// The buttons and the modal course of fixed-size dialogs

TEST(PevnyDialog, ButtonsStandInTheCornerAndCloseTheDialog) {
    QDialog dialog(nullptr, PevnyDialog());
    // The size is set before the buttons are added, as they are placed from it: Storno starts at
    // 420 - 102 = 318 and 120 - 34 = 86, and OK 100 further left at 218.
    dialog.setFixedSize(420, 120);
    TABitBtn *ok = nullptr, *storno = nullptr;
    PridejTlacitkaOkStorno(&dialog, ok, storno);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(storno, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK (F12)"));
    EXPECT_EQ(storno->text(), QStringLiteral("Storno"));
    EXPECT_EQ(ok->objectName(), QStringLiteral("btnOk"));
    EXPECT_EQ(storno->objectName(), QStringLiteral("btnStorno"));
    EXPECT_EQ(ok->geometry(), QRect(218, 86, 90, 25));
    EXPECT_EQ(storno->geometry(), QRect(318, 86, 90, 25));
    EXPECT_EQ(ok->ImageIndex(), 43);
    EXPECT_EQ(storno->ImageIndex(), 44);
    // With autoDefault off, Enter in a field does not press either button by itself.
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(storno->autoDefault());
    EXPECT_TRUE(ok->IsLoaded());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // show() does not block, so the effect of each click can be checked at once.
    dialog.show();
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    dialog.show();
    storno->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));

    QDialog jiny;
    jiny.resize(300, 100);
    // The same pointers now receive the buttons of the second dialog. It is 300 by 100, which puts
    // OK at 300 - 202 = 98 and 100 - 34 = 66; the last argument replaces its caption.
    PridejTlacitkaOkStorno(&jiny, ok, storno, QStringLiteral("Načíst"));
    EXPECT_EQ(ok->text(), QStringLiteral("Načíst"));
    EXPECT_EQ(ok->geometry().topLeft(), QPoint(98, 66));
}

TEST(PevnyDialog, TheHandlerAnswersWhileTheDialogShows) {
    QDialog dialog;
    bool videl = false;
    // The handler's return value becomes the answer; the dialog is visible during the call and
    // hidden afterwards.
    const std::function<int(QDialog&)> handler = [&](QDialog& d) {
        videl = d.isVisible();
        return 7;
    };
    EXPECT_EQ(ZobrazenyModalniBeh(dialog, handler), 7);
    EXPECT_TRUE(videl);
    EXPECT_FALSE(dialog.isVisible());

    // Without the handler the modal loop gives the answer.
    auto w = whenModal([](QWidget* okno) { static_cast<QDialog*>(okno)->done(5); });
    // With an empty function the real modal loop runs, and done(5) from the watcher ends it with
    // 5.
    EXPECT_EQ(ZobrazenyModalniBeh(dialog, std::function<int(QDialog&)>()), 5);
}

}  // namespace
