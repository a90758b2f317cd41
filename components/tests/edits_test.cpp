/*
 * Exercises the edit, combo box, check box, tool bar and sizing helpers as live widgets, driving
 * them with simulated keys, focus changes and the clipboard and comparing text, focus, colours and
 * pixels with fixed values. Tests about moving between controls build a small window with a
 * neighbour on either side, so focus has somewhere to go. Message boxes are collected by a
 * catcher, and the calculator dialog gets its answer prepared before the key that opens it.
 * Database tests share a fixture with a two-row table and an open data set, and each edit is
 * linked to it and unlinked within the test. The clipboard and the tool bar end colour are shared
 * by the whole process, so tests set the former before pasting and reset the latter after use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "EditFit.h"
#include "ACheckBox.h"
#include "AComboBox.h"
#include "ADBEdit.h"
#include "AEdit.h"
#include "AToolBar.h"
#include "ComponentsTestUtil.h"
#include "TestDatabase.h"
#include "dTlmImgList.h"
#include "uAKomponenty.h"

namespace {

using comptest::BoxCatcher;
using comptest::FixedToday;

// A window with three controls in tab order.
template <class T>
struct Form {
    // The window stands first because the initialisers below pass its address as parent. It owns
    // the three children and deletes them when the form goes out of scope, so a test must not
    // delete them itself.
    QWidget window;
    T* control = new T(&window);
    QLineEdit* before = new QLineEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
    // The tab order is set explicitly, since otherwise it would follow creation order, in which
    // the control comes before its neighbour "before". The window is shown last, with its children
    // in place, because keyboard focus needs a visible, active window.
    Form() {
        auto* l = new QVBoxLayout(&window);
        l->addWidget(before);
        l->addWidget(control);
        l->addWidget(after);
        QWidget::setTabOrder(before, control);
        QWidget::setTabOrder(control, after);
        comptest::showActive(&window);
    }
};

// ---------------------------------------------------------------------------
// Check box

TEST(ACheckBox, EnterMovesOnOnlyWithEnterIsTab) {
    // The focused box gets Return three times: with the option off nothing happens, with it on
    // focus moves forward, and with Shift it moves back. The state is checked too, as Return must
    // not tick the box on the way.
    Form<TACheckBox> f;
    f.control->setFocus();
    ASSERT_TRUE(f.control->hasFocus());
    f.control->SetEnterIsTab(false);
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_TRUE(f.control->hasFocus());
    EXPECT_FALSE(f.control->isChecked());
    f.control->SetEnterIsTab(true);
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_TRUE(f.after->hasFocus());
    EXPECT_FALSE(f.control->isChecked());
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(f.before->hasFocus());
}

// ---------------------------------------------------------------------------
// Data-aware edit without data

TEST(ADBEdit, ColourRuleAndTabStop) {
    // Pins the precedence of the colours: read-only and disabled give the button face colour even
    // when the edit is required, and required wins over the plain window colour.
    TADBEdit e;
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::ColorWindow());
    e.SetRequired(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::RequiredColor());
    e.SetReadOnly(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::ColorBtnFace());
    EXPECT_FALSE(e.TabStop());
    // Required was not set again, so its colour coming back shows that read-only merely covered it
    // and did not clear it.
    e.SetReadOnly(false);
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::RequiredColor());
    EXPECT_TRUE(e.TabStop());
    e.SetEnabled(false);
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::ColorBtnFace());
    e.SetEnabled(true);
    e.SetRequired(false);
    EXPECT_EQ(uAKomponenty::BackgroundColor(&e), uAKomponenty::ColorWindow());
}

TEST(ADBEdit, TypedCharactersAreFilteredByClass) {
    Form<TADBEdit> f;
    TADBEdit* e = f.control;
    e->setFocus();
    // The point typed in "1.5a" arrives as a comma and the letter is dropped, which leaves "1,5".
    e->SetCharType(TCharType::ctFloat);
    QTest::keyClicks(e, QStringLiteral("1.5a"));
    EXPECT_EQ(e->text(), QStringLiteral("1,5"));
    e->clear();
    // A plus is accepted at the start but not later: "+420 1+2" loses its second plus and becomes
    // "+420 12", while the space stays.
    e->SetCharType(TCharType::ctPhoneFax);
    QTest::keyClicks(e, QStringLiteral("+420 1+2"));
    EXPECT_EQ(e->text(), QStringLiteral("+420 12"));
    e->clear();
    // One hyphen is allowed per text, so the second one in "12-3-4" is swallowed and the digits
    // close up to "12-34".
    e->SetCharType(TCharType::ctInvoice);
    QTest::keyClicks(e, QStringLiteral("12-3-4"));
    EXPECT_EQ(e->text(), QStringLiteral("12-34"));
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("-"));  // the "-" inside the selection does not count
    EXPECT_EQ(e->text(), QStringLiteral("-"));
    e->clear();
    // For dates the conversion runs the other way: a comma becomes a point, so "5,3x" ends as
    // "5.3". Backspace is sent afterwards to show that the filter lets editing keys through.
    e->SetCharType(TCharType::ctDate);
    QTest::keyClicks(e, QStringLiteral("5,3x"));
    EXPECT_EQ(e->text(), QStringLiteral("5.3"));
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("5."));
}

TEST(ADBEdit, PasteTestsEveryCharacter) {
    TADBEdit e;
    QClipboard* clip = QApplication::clipboard();
    e.SetCharType(TCharType::ctInteger);
    // One bad character refuses the whole paste: "12a" leaves the edit empty and does not insert
    // "12".
    clip->setText(QStringLiteral("12a"));
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QString());
    e.SetCharType(TCharType::ctFloat);
    // Both separators must give the same result in the edit and on the clipboard, whose text is
    // rewritten too. Clearing the edit in each round keeps the second paste from joining the
    // first.
    for (const char* pasted : {"1,5", "1.5"}) {
        e.clear();
        clip->setText(QString::fromLatin1(pasted));
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e.text(), QStringLiteral("1,5")) << pasted;
        EXPECT_EQ(clip->text(), QStringLiteral("1,5")) << pasted;
    }
    // A picture offers no text to paste. The edit must stay empty, and the clipboard must still
    // hold the picture, so the rewriting seen above may not touch it.
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    clip->setImage(picture);
    e.clear();
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QString());
    EXPECT_TRUE(clip->mimeData()->hasImage());
}

TEST(ADBEdit, EnterMovesOnLikeTab) {
    // EnterIsTab is not set before the first Return, so this also pins its default as on.
    Form<TADBEdit> f;
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_TRUE(f.after->hasFocus());
    f.control->SetEnterIsTab(false);
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_TRUE(f.control->hasFocus());
}

// Prepares the answer to the next modal dialog: it enters the expression and clicks the named
// button. It must be called before the key that opens the dialog, and the callers keep the
// returned object in a local across that key. The text is copied into the lambda, but the button
// name is captured as a bare pointer, so it must outlive the dialog, as a string literal does.
// Both children are found by object name, so renaming them in the dialog means changing them here.
std::unique_ptr<comptest::ModalAnswer> answerCalculator(const QString& text, const char* button) {
    return comptest::whenModal([text, button](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("edtVyraz"))->setText(text);
        w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
}

// The result replaces the old text instead of being added to it: "1" becomes "6", and 7/2 then
// gives "3,5" with a decimal comma. Answering 9 with the other button leaves "3,5" in place.
TEST(ADBEdit, CtrlKPutsTheCalculatorResultIntoTheEdit) {
    TADBEdit e;
    e.setText(QStringLiteral("1"));
    auto a1 = answerCalculator(QStringLiteral("2*3"), "btnOk");
    QTest::keyClick(&e, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("6"));
    auto a2 = answerCalculator(QStringLiteral("7/2"), "btnOk");
    QTest::keyClick(&e, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("3,5"));
    auto a3 = answerCalculator(QStringLiteral("9"), "btnStorno");
    QTest::keyClick(&e, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("3,5"));
}

// One row of the date table. The strings are UTF-8 and are decoded with fromUtf8 in the test,
// which matters for the accented messages.
struct DateCase {
    const char* typed;
    const char* completed;  // text afterwards
    bool ok;
    const char* message;  // box text, empty for none
};

class ADBEditDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ADBEditDate, CompletionOnLeaving) {
    // The pinned day supplies the missing parts, so "5" becomes "5.3.2025" whenever the test runs.
    // The date and the box catcher are declared before the form and therefore outlive it, covering
    // anything its destruction sets off.
    FixedToday today(QDate(2025, 3, 20));
    BoxCatcher boxes;
    Form<TADBEdit> f;
    f.control->SetCharType(TCharType::ctDate);
    f.control->setFocus();
    f.control->setText(QString::fromUtf8(GetParam().typed));
    // Completion runs when the focus leaves, which is why the control was focused first; setting
    // the text alone would leave it as typed.
    f.after->setFocus();
    EXPECT_EQ(f.control->text(), QString::fromUtf8(GetParam().completed));
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_TRUE(boxes.boxes.isEmpty());
    } else {
        // An ASSERT and not an EXPECT, because the lines below index the first box and need it to
        // exist.
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, message);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_ICONWARNING);
    }
}

// Completed dates keep the digits as typed, without leading zeros, and a two-digit year is left
// alone. For "32" the message quotes the completed "32.3.2025" while the edit keeps "32". The
// lower limit is inclusive: 1.1.1900 passes, whereas 31.12.1899 is replaced by today's date,
// written with zeros as "20.03.2025".
INSTANTIATE_TEST_SUITE_P(
    Dates, ADBEditDate,
    ::testing::Values(
        DateCase{"", "", true, ""}, DateCase{"15", "15.3.2025", true, ""},
        DateCase{"5", "5.3.2025", true, ""}, DateCase{"15.", "15.3.2025", true, ""},
        DateCase{"5.3", "5.3.2025", true, ""}, DateCase{"15.12.", "15.12.2025", true, ""},
        DateCase{"5.3.25", "5.3.25", true, ""}, DateCase{"1.1.1900", "1.1.1900", true, ""},
        DateCase{"32", "32", false, "'32.3.2025' není platné datum!"},
        DateCase{".5", ".5", false, "'.5' není platné datum!"},
        DateCase{"31.12.1899", "20.03.2025", false,
                 "Datum musí být větší než 1.1.1900!\r\nZadaná hodnota byla nahrazena aktuálním datem "
                 "(20.03.2025)."}));

TEST(ADBEdit, DateBefore1900KeepsTheFocus) {
    FixedToday today(QDate(2025, 3, 20));
    BoxCatcher boxes;
    Form<TADBEdit> f;
    f.control->SetCharType(TCharType::ctDate);
    f.control->setFocus();
    f.control->setText(QStringLiteral("1.1.1800"));
    // The edit has to take the focus back although it was just given to the neighbour, so the user
    // sees the replaced date.
    f.after->setFocus();
    EXPECT_TRUE(f.control->hasFocus());
}

// ---------------------------------------------------------------------------
// Data-aware edit on a data set

class ADBEditData : public ::testing::Test {
  protected:
    // Opens the data set on the first row, inside a started transaction. CENA is NULL in the
    // second row so that a test can tell an empty value from a number. The update finds its row
    // through :OLD_ID and does not assign ID itself.
    ADBEditData()
        : t("CREATE TABLE POLOZKA (ID INTEGER NOT NULL PRIMARY KEY, MNOZSTVI INTEGER, CENA NUMERIC(15,2),"
            " NAZEV VARCHAR(40));"
            "INSERT INTO POLOZKA VALUES (1, 10, 12.5, 'Šroub');"
            "INSERT INTO POLOZKA VALUES (2, 20, NULL, 'Matka')") {
        ds.setTransaction(&t.transaction());
        ds.setSelectSql("SELECT ID, MNOZSTVI, CENA, NAZEV FROM POLOZKA ORDER BY ID");
        ds.setUpdateSql(
            "UPDATE POLOZKA SET MNOZSTVI = :MNOZSTVI, CENA = :CENA, NAZEV = :NAZEV WHERE ID = :OLD_ID");
        t.transaction().start();
        ds.open();
    }
    // Declared before the data set, so it is destroyed after it; the data set works on this
    // object's transaction and must go first.
    db::testing::TestDatabase t;
    db::DataSet ds;
};

TEST_F(ADBEditData, ShowsTheFieldAndFollowsTheRecord) {
    TADBEdit cena, nazev;
    cena.SetDataSource(&ds);
    cena.SetDataField("CENA");
    nazev.SetDataSource(&ds);
    nazev.SetDataField("NAZEV");
    // The stored 12.5 is shown with two decimals and a comma, following the scale of the
    // NUMERIC(15,2) column. After the move to the second row the same edit shows NULL as an empty
    // text.
    EXPECT_EQ(cena.text(), QStringLiteral("12,50"));
    EXPECT_EQ(nazev.text(), QStringLiteral("Šroub"));
    ds.next();
    EXPECT_EQ(cena.text(), QString());
    EXPECT_EQ(nazev.text(), QStringLiteral("Matka"));
    ds.close();
    EXPECT_EQ(nazev.text(), QString());
    // The edits are locals and die at the end of this body, while the data set lives on in the
    // fixture, so the links are cut while both sides exist.
    cena.SetDataSource(nullptr);
    nazev.SetDataSource(nullptr);
}

TEST_F(ADBEditData, TypingEditsTheRecordAndLeavingWritesIt) {
    BoxCatcher boxes;
    Form<TADBEdit> f;
    TADBEdit* e = f.control;
    e->SetCharType(TCharType::ctInteger);
    e->SetDataSource(&ds);
    e->SetDataField("MNOZSTVI");
    e->setFocus();
    // Selecting the text first makes the typed digits replace the "10" from the record; otherwise
    // they would be added to it.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("42"));
    // Typing alone puts the data set into the Edit state, with no explicit call. The value reaches
    // the record when the focus leaves, and the table only after the post and commit below.
    EXPECT_EQ(ds.state(), db::DataSetState::Edit);
    EXPECT_TRUE(e->Modified());
    f.after->setFocus();
    EXPECT_EQ(ds.value("MNOZSTVI").toLongLong(), 42);
    ds.post();
    t.transaction().commitRetaining();
    EXPECT_EQ(t.scalar("SELECT MNOZSTVI FROM POLOZKA WHERE ID = 1"), QStringLiteral("42"));
    EXPECT_EQ(e->text(), QStringLiteral("42"));
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A value that does not fit the field stays in the edit and the focus with it.
    e->setFocus();
    e->selectAll();
    // Eleven digits pass the character filter but exceed 2147483647, the largest 32-bit integer,
    // so the refusal comes at the write on leaving and not while typing. One box appears, and the
    // record still holds 42.
    QTest::keyClicks(e, QStringLiteral("99999999999"));
    f.after->setFocus();
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(ds.value("MNOZSTVI").toLongLong(), 42);
    // Cancelling the edit drops the refused text as well: the edit goes back to the record's 42.
    ds.cancel();
    EXPECT_EQ(e->text(), QStringLiteral("42"));
    e->SetDataSource(nullptr);
}

TEST_F(ADBEditData, ReadOnlyFieldRefusesTyping) {
    // The flag is set on the field and not on the edit, and before the two are linked. The typed
    // letter must then change neither the text nor the data set state, which stays Browse.
    ds.field(ds.fieldIndex("NAZEV")).readOnly = true;
    TADBEdit e;
    e.SetDataSource(&ds);
    e.SetDataField("NAZEV");
    e.setFocus();
    QTest::keyClicks(&e, QStringLiteral("x"));
    EXPECT_EQ(e.text(), QStringLiteral("Šroub"));
    EXPECT_EQ(ds.state(), db::DataSetState::Browse);
    e.SetDataSource(nullptr);
}

// ---------------------------------------------------------------------------
// Combo box

TAComboBox* fill(TAComboBox* c) {
    // Entries have the form name=value. The values 1 to 3 sit at indexes 0 to 2, so a mix-up of
    // value and index shows up in the tests.
    c->addItems({QStringLiteral("Alfa=1"), QStringLiteral("Beta=2"), QStringLiteral("Gama=3")});
    return c;
}

TEST(AComboBox, SetItemIndexSelectsByValue) {
    TAComboBox c;
    fill(&c);
    // The argument is a value and not a position: "2" selects Beta at index 1. An unknown value
    // such as "9" clears the selection and the text instead of keeping the old choice.
    c.SetItemIndex(QStringLiteral("2"));
    EXPECT_EQ(c.currentIndex(), 1);
    c.SetItemIndex(QStringLiteral("9"));
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.currentText(), QString());
    EXPECT_EQ(c.AddItem(QStringLiteral("Delta"), 44), 3);
    EXPECT_EQ(c.ItemValue(3), 44);
    // A text without an equals sign has no name part, so the result is empty and not the whole
    // text.
    EXPECT_EQ(TAComboBox::NamePart(QStringLiteral("Delta")), QString());
    c.setEditText(QStringLiteral("O'Brien"));
    EXPECT_EQ(c.SQLSafeText(), QStringLiteral("O''Brien"));
}

TEST(AComboBox, ReadOnlySnapsBackWithoutChangeEvent) {
    for (TComboBoxStyle style : {TComboBoxStyle::csDropDown, TComboBoxStyle::csDropDownList}) {
        TAComboBox c;
        c.SetStyle(style);
        fill(&c);
        int changes = 0;
        c.OnChange = [&](TAComboBox&) { ++changes; };
        // The handler is already attached here, yet the count after the Down key is 1, so
        // selecting from code raises no change event.
        c.SetItemIndex(QStringLiteral("1"));
        QTest::keyClick(&c, Qt::Key_Down);
        EXPECT_EQ(c.currentIndex(), 1);
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(c.Modified());
        // Cleared so that the later check can tell whether a refused key marks the box as modified
        // again.
        c.SetModified(false);
        // Going read-only records the current index, 1, as the one to return to. The next Down key
        // would lead to Gama at index 2, but index, event count and modified flag all have to stay
        // as they were.
        c.SetReadOnly(true);
        EXPECT_EQ(c.OldIndex(), 1);
        EXPECT_EQ(c.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(uAKomponenty::BackgroundColor(&c), uAKomponenty::ColorBtnFace());
        QTest::keyClick(&c, Qt::Key_Down);
        EXPECT_EQ(c.currentIndex(), 1);
        EXPECT_EQ(changes, 1);
        EXPECT_FALSE(c.Modified());
        c.SetReadOnly(false);
        EXPECT_NE(c.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(uAKomponenty::BackgroundColor(&c), uAKomponenty::ColorWindow());
    }
    TAComboBox empty;
    fill(&empty);
    // Qt selects the first item when an empty box is filled, so the selection is removed by hand
    // to check that -1 is recorded as well.
    empty.setCurrentIndex(-1);
    empty.SetReadOnly(true);
    EXPECT_EQ(empty.OldIndex(), -1);
}

TEST(AComboBox, TypingFiresOneChangeEvent) {
    TAComboBox c;
    // The style is set twice on purpose: a repeated call must not double the notification, so one
    // typed letter still counts as one change.
    c.SetStyle(TComboBoxStyle::csDropDown);
    c.SetStyle(TComboBoxStyle::csDropDown);
    fill(&c);
    int changes = 0;
    c.OnChange = [&](TAComboBox&) { ++changes; };
    QTest::keyClicks(&c, QStringLiteral("x"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(c.Modified());
}

TEST(AComboBox, EnterMovesOnAndRequiredColours) {
    Form<TAComboBox> f;
    fill(f.control);
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_TRUE(f.after->hasFocus());
    f.control->SetRequired(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(f.control), uAKomponenty::RequiredColor());
    f.control->SetEnabled(false);
    EXPECT_EQ(uAKomponenty::BackgroundColor(f.control), uAKomponenty::ColorBtnFace());
}

TEST(AComboBox, ImagesByItemValue) {
    TAComboBox c;
    c.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    fill(&c);
    // Pairs item values with image indexes, so "1=43" belongs to Alfa at index 0. An item without
    // a usable picture reports -1, both while no image list is set and when the number lies
    // outside the list, as 999 does.
    c.SetImageValueNamesText(QStringLiteral("1=43,2=999,3=44"));
    EXPECT_EQ(c.ItemImageIndex(0), -1) << "no image list";
    c.SetImageList(dTlmImgList::dmTlmImgList()->imgList16);
    EXPECT_EQ(c.ItemImageIndex(0), 43);
    EXPECT_EQ(c.ItemImageIndex(1), -1) << "beyond the list";
    EXPECT_EQ(c.ItemImageIndex(2), 44);
    // The item draws its picture at 2 pixels and the name part after it.
    QImage img(120, 20, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        // The block ends the painter before the image is read and before the second painter opens
        // on it; Qt allows one active painter per image.
        QPainter p(&img);
        c.DrawItem(p, 0, QRect(0, 0, 120, 20), QStyle::State_None);
    }
    QImage expected = dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(43).toImage();
    bool iconDrawn = false;
    // Looks for one pixel that is nearly opaque in the picture and no longer white in the drawing.
    // Columns 2 to 17 of the drawing match columns 0 to 15 of the picture, hence x - 2. The search
    // stops at the first hit.
    for (int x = 2; x < 18 && !iconDrawn; ++x)
        for (int y = 0; y < 16 && !iconDrawn; ++y)
            iconDrawn = qAlpha(expected.pixel(x - 2, y)) > 200 && img.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(iconDrawn);
    int drawnEvents = 0;
    // With a handler attached, drawing item 1 must call it exactly once and pass that index.
    c.OnDrawItem = [&](TAComboBox&, QPainter&, int index, const QRect&, QStyle::State) {
        ++drawnEvents;
        EXPECT_EQ(index, 1);
    };
    {
        QPainter p(&img);
        c.DrawItem(p, 1, QRect(0, 0, 120, 20), QStyle::State_None);
    }
    EXPECT_EQ(drawnEvents, 1);
}

// ---------------------------------------------------------------------------
// Tool bar

TEST(AToolBar, FillsFlatInTheStartColourUnlessAnEndColourIsSet) {
    TAToolBar bar;
    bar.setMovable(false);
    bar.resize(100, 40);
    bar.SetGradientStartColor(Qt::red);
    QImage img = bar.grab().toImage();
    // One sample near the top and one near the bottom of the 40-pixel bar: equal colours mean
    // there is no gradient.
    EXPECT_EQ(QColor(img.pixel(50, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(50, 37)), QColor(Qt::red));
    // The end colour is a static value reached by reference, not a property of this bar. It is
    // reset to an invalid colour right after the grab, ahead of the checks, so that later tests
    // again see a flat bar.
    AToolBar::ToolBarGradientEndColor() = QColor(Qt::blue);
    img = bar.grab().toImage();
    AToolBar::ToolBarGradientEndColor() = QColor();
    // A gradient has already moved slightly off its end colours at rows 1 and 38, so the checks
    // use a threshold instead of exact red and blue.
    EXPECT_GT(qRed(img.pixel(50, 1)), 200);
    EXPECT_GT(qBlue(img.pixel(50, 38)), 200);
}

}  // namespace

// --- TAEdit --------------------------------------------------------------------------------

TEST(AEdit, ColourRuleTabOrderAndSqlSafeText) {
    Form<TAEdit> f;
    TAEdit* e = f.control;
    EXPECT_TRUE(e->EnterIsTab());
    EXPECT_EQ(e->CharType(), TCharType::ctAll);
    EXPECT_EQ(uAKomponenty::BackgroundColor(e), uAKomponenty::ColorWindow());
    e->SetRequired(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(e), uAKomponenty::RequiredColor());
    e->SetReadOnly(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(e), uAKomponenty::ColorBtnFace());
    // Tab from the first edit has to skip the read-only control and land on the last one.
    f.before->setFocus();
    QTest::keyClick(f.before, Qt::Key_Tab);
    EXPECT_TRUE(f.after->hasFocus());
    // Read-only is lifted before disabling, so the grey colour checked next comes from the
    // disabled state alone.
    e->SetReadOnly(false);
    e->SetEnabled(false);
    EXPECT_EQ(uAKomponenty::BackgroundColor(e), uAKomponenty::ColorBtnFace());
    e->SetEnabled(true);
    EXPECT_EQ(uAKomponenty::BackgroundColor(e), uAKomponenty::RequiredColor());
    e->setText(QStringLiteral("O'Neil's"));
    EXPECT_EQ(e->SQLSafeText(), QStringLiteral("O''Neil''s"));
}

TEST(AEdit, TypedAndPastedCharactersAreFiltered) {
    Form<TAEdit> f;
    TAEdit* e = f.control;
    e->setFocus();
    e->SetCharType(TCharType::ctFloat);
    QTest::keyClicks(e, QStringLiteral("1.5a"));
    EXPECT_EQ(e->text(), QStringLiteral("1,5"));
    e->clear();
    e->SetCharType(TCharType::ctPhoneFax);
    QTest::keyClicks(e, QStringLiteral("+420+1"));
    EXPECT_EQ(e->text(), QStringLiteral("+4201"));
    QClipboard* clip = QApplication::clipboard();
    e->clear();
    e->SetCharType(TCharType::ctInteger);
    clip->setText(QStringLiteral("12a"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), QString());
    e->SetCharType(TCharType::ctFloat);
    clip->setText(QStringLiteral("1.5"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), QStringLiteral("1,5"));
    EXPECT_EQ(clip->text(), QStringLiteral("1,5"));
    // A phone number is pasted character by character: the second "+" puts the old text back.
    e->SetCharType(TCharType::ctPhoneFax);
    e->setText(QStringLiteral("777"));
    clip->setText(QStringLiteral("+420+5"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), QStringLiteral("777"));
    // An accepted phone number takes the place of the whole old text: the result is "+420 5", with
    // nothing left of "777".
    clip->setText(QStringLiteral("+420 5"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), QStringLiteral("+420 5"));
}

TEST(AEdit, EnterMovesOnOnlyWithEnterIsTab) {
    Form<TAEdit> f;
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_TRUE(f.after->hasFocus());
    f.control->SetEnterIsTab(false);
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_TRUE(f.control->hasFocus());
}

// One row of the calculator table. When a result is refused, the expected text is the old "1".
struct AEditCalcCase {
    TCharType type;
    const char* expression;
    const char* text;     // afterwards (the old text is "1")
    const char* message;  // error box, empty for none
};

class AEditCalculator : public ::testing::TestWithParam<AEditCalcCase> {};

TEST_P(AEditCalculator, CtrlKChecksTheResultByClass) {
    BoxCatcher boxes;
    TAEdit e;
    e.SetCharType(GetParam().type);
    e.setText(QStringLiteral("1"));
    auto a = answerCalculator(QString::fromUtf8(GetParam().expression), "btnOk");
    QTest::keyClick(&e, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QString::fromUtf8(GetParam().text));
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_TRUE(boxes.boxes.isEmpty());
    } else {
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, message);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_OK | RIdiro::MB_ICONERROR);
    }
}

// The class of the edit judges the result and not the expression: 5/2 is no whole number and 0-4
// is negative, so both are refused with a message, while 2*3 passes. The last row differs: 2-2
// gives zero, and the old "1" stays without any box.
INSTANTIATE_TEST_SUITE_P(
    Results, AEditCalculator,
    ::testing::Values(AEditCalcCase{TCharType::ctInteger, "5/2", "1", "Lze zadat pouze celé číslo!"},
                      AEditCalcCase{TCharType::ctInteger, "2*3", "6", ""},
                      AEditCalcCase{TCharType::ctIntegerUnsigned, "0-4", "1", "Lze zadat pouze celé, kladné číslo!"},
                      AEditCalcCase{TCharType::ctFloatUnsigned, "0-1,5", "1", "Lze zadat pouze kladné číslo!"},
                      AEditCalcCase{TCharType::ctFloat, "7/2", "3,5", ""},
                      AEditCalcCase{TCharType::ctAll, "2-2", "1", ""}));

// No answer is prepared because no dialog may open; the check for an active modal widget confirms
// it.
TEST(AEdit, CtrlKInAReadOnlyEditDoesNothing) {
    BoxCatcher boxes;
    TAEdit e;
    e.setText(QStringLiteral("1"));
    e.SetReadOnly(true);
    QTest::keyClick(&e, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

struct AEditDateCase {
    const char* typed;
    const char* completed;
    const char* message;
};

class AEditDate : public ::testing::TestWithParam<AEditDateCase> {};

TEST_P(AEditDate, CompletionOnLeaving) {
    FixedToday today(QDate(2025, 3, 20));
    BoxCatcher boxes;
    Form<TAEdit> f;
    f.control->SetCharType(TCharType::ctDate);
    f.control->setFocus();
    f.control->setText(QString::fromUtf8(GetParam().typed));
    f.after->setFocus();
    // The text is compared whether or not a box is expected, as a rejected entry may still have
    // been completed.
    EXPECT_EQ(f.control->text(), QString::fromUtf8(GetParam().completed));
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_TRUE(boxes.boxes.isEmpty());
    } else {
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, message);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Upozornění"));
        EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
    }
}

// The message quotes what was typed, not the completed text: "123" turns into "123.2025" in the
// edit, but the box names '123'. An entry with a letter, "x5", is left as it stands.
INSTANTIATE_TEST_SUITE_P(Dates, AEditDate,
                         ::testing::Values(AEditDateCase{"5", "5.3.2025", ""},
                                           AEditDateCase{"12.10.", "12.10.2025", ""},
                                           AEditDateCase{"123", "123.2025", "'123' není platné datum."},
                                           AEditDateCase{"x5", "x5", "'x5' není platné datum."},
                                           AEditDateCase{"", "", ""}));

// Sizes for readable texts: an edit as wide as its characters, a memo three lines high,
// a maximum below that raised; a read-only text shows its start.
TEST(ReadableSizes, EditsMemosAndReadOnlyTexts) {
    QWidget w;
    auto* e = new TAEdit(&w);
    // Set far below what ten characters need, so the fit has to raise the maximum along with the
    // minimum. The memo's 30 pixels below serve the same purpose.
    e->setMaximumWidth(20);
    uAKomponenty::FitEditToChars(e, 10);
    const QFontMetrics fm(e->font());
    EXPECT_GE(e->minimumWidth(), fm.horizontalAdvance(QStringLiteral("0000000000")) + 4);
    EXPECT_GE(e->maximumWidth(), e->minimumWidth());
    auto* m = new QPlainTextEdit(&w);
    m->setMaximumHeight(30);
    uAKomponenty::FitMemoToLines(m, 3);
    m->resize(200, m->minimumHeight());
    w.show();
    // The layout has to settle before the viewport is measured. The viewport is used because it
    // excludes the frame, so three full lines must fit inside it.
    QApplication::processEvents();
    EXPECT_GE(m->viewport()->height(), 3 * QFontMetrics(m->font()).lineSpacing());
    EXPECT_GE(m->maximumHeight(), m->minimumHeight());
    auto* r = new TAEdit(&w);
    r->SetReadOnly(true);
    r->setText(QStringLiteral("Technické služby města Valašské Meziříčí, příspěvková organizace"));
    // A line edit normally leaves its cursor behind the text it is given, which scrolls a long
    // text to its end; position 0 means the start is visible.
    EXPECT_EQ(r->cursorPosition(), 0);
    // An edit the user types into keeps its cursor where the typing leaves it.
    auto* t = new TAEdit(&w);
    t->setText(QStringLiteral("abc"));
    EXPECT_EQ(t->cursorPosition(), 3);
}

// An edit as wide as its text within its bounds, and a memo thirty characters wide that
// wraps between words only: the width its text gets is measured as the user sees it.
TEST(ReadableSizes, EditsFitTheirTextsAndMemosTheirCharacters) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    // Each row gives a text, its least and greatest width and the expected outcome. The last two
    // rows share one long text: a bound of 300 cuts it, while a bound of 0 means no limit and
    // shows it whole.
    const struct {
        const char* text;
        int nejmene, nejvice;
        const char* ocekavani;  // "least", "whole" or "most"
    } pripady[] = {
        {"Brno", 100, 400, "least"},
        {"Technické služby města Valašské Meziříčí", 100, 400, "whole"},
        {"Technické služby města Valašské Meziříčí, příspěvková organizace, středisko odpadového hospodářství", 100,
         300, "most"},
        {"Technické služby města Valašské Meziříčí, příspěvková organizace, středisko odpadového hospodářství", 100, 0,
         "whole"},
    };
    QList<TAEdit*> edity;
    for (const auto& c : pripady) {
        auto* e = new TAEdit(&w);
        e->setText(QString::fromUtf8(c.text));
        e->setMaximumWidth(50);
        uAKomponenty::FitEditToText(e, c.nejmene, c.nejvice);
        // Left alignment keeps the layout from stretching the edit across the window, so its width
        // later reflects the fit. The list is filled in the order of the table, as the checking
        // loop pairs both by index.
        l->addWidget(e, 0, Qt::AlignLeft);
        edity << e;
    }
    auto* m = new QPlainTextEdit(&w);
    uAKomponenty::FitMemoToLines(m, 3);
    uAKomponenty::FitMemoToChars(m, 30);
    l->addWidget(m, 0, Qt::AlignLeft);
    w.show();
    QApplication::processEvents();
    for (int i = 0; i < edity.size(); ++i) {
        const auto& c = pripady[i];
        TAEdit* e = edity[i];
        SCOPED_TRACE(c.text);
        const bool cely = nerta::testing::editShowsWhole(e);
        const QString co = QString::fromLatin1(c.ocekavani);
        if (co == u"least") {
            EXPECT_EQ(e->width(), c.nejmene);
        }
        if (co == u"most") {
            EXPECT_EQ(e->width(), c.nejvice);
        }
        // The "least" case must show its text whole as well; the text is cut off only where the
        // upper bound applies.
        EXPECT_EQ(cely, co != u"most");
        EXPECT_GE(e->maximumWidth(), e->minimumWidth());
    }
    // A sample of exactly thirty characters. The document margin is taken off on both sides
    // because text cannot use it.
    const QString tricet = QStringLiteral("Odesílatel prohlašuje, že nebe");
    EXPECT_GE(m->viewport()->width() - 2 * int(m->document()->documentMargin()),
              QFontMetrics(m->font()).horizontalAdvance(tricet));
    EXPECT_EQ(m->wordWrapMode(), QTextOption::WordWrap);
}

// A plain line edit under ShowStartWhenReadOnly shows the start of a long text put in
// while it is read only, also a text set before it became read only, one set again and
// the same text set again, and after a focus by Tab has left it; an edit a user writes in
// keeps its cursor after the text.
TEST(ShowStartWhenReadOnly, ALongReadOnlyTextShowsItsStart) {
    const QString dlouhy =
        QStringLiteral("Technické služby města Valašské Meziříčí, příspěvková organizace, středisko Křižná");
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    // Three edits cover three paths: read-only from the start, made read-only after the text was
    // set, and writable throughout. The last one shows that the helper leaves normal typing alone.
    auto* cteni = new QLineEdit(&w);
    cteni->setReadOnly(true);
    uAKomponenty::ShowStartWhenReadOnly(cteni);
    auto* pozdeji = new QLineEdit(&w);
    uAKomponenty::ShowStartWhenReadOnly(pozdeji);
    auto* psani = new QLineEdit(&w);
    uAKomponenty::ShowStartWhenReadOnly(psani);
    for (QLineEdit* e : {cteni, pozdeji, psani}) {
        e->setFixedWidth(120);
        l->addWidget(e);
    }
    w.show();
    QApplication::processEvents();
    psani->setFocus();
    cteni->setText(dlouhy);
    pozdeji->setText(dlouhy);
    // The text was set while the edit was still writable, so the change to read-only itself has to
    // bring the cursor to the start.
    pozdeji->setReadOnly(true);
    psani->setText(dlouhy);
    EXPECT_EQ(cteni->cursorPosition(), 0);
    EXPECT_EQ(pozdeji->cursorPosition(), 0);
    EXPECT_EQ(psani->cursorPosition(), dlouhy.size());
    cteni->setText(dlouhy + QStringLiteral(" II"));
    EXPECT_EQ(cteni->cursorPosition(), 0);
    cteni->setText(cteni->text());  // the same text again: no change of text, the cursor set last
    EXPECT_EQ(cteni->cursorPosition(), 0);
    // Tab into it selects the whole text (the cursor after it); leaving shows the start.
    psani->setFocus();
    QTest::keyClick(psani, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(cteni->hasFocus() || pozdeji->hasFocus());
    // Either read-only edit may receive the Tab, so the test continues with whichever one has the
    // focus.
    QLineEdit* tabem = cteni->hasFocus() ? cteni : pozdeji;
    EXPECT_NE(tabem->cursorPosition(), 0);
    psani->setFocus();
    // Pending events are run before the cursor is read, so anything queued by the focus change has
    // taken effect.
    QApplication::processEvents();
    EXPECT_EQ(tabem->cursorPosition(), 0);
}
