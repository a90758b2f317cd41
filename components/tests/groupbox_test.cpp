/*
 * Checks a group box whose title is a check box that enables or disables its content, and a filter
 * bar that reports clicks on its text and on its cross through one event. The tests build real
 * widgets, click them or call their methods, and read back enabled state, visibility, ticks and
 * flags. A nested group box keeps its own tick while the outer title is off, so ticking the outer
 * one again must not enable the nested content. Most tests show the window first, because
 * isVisible stays false inside a hidden window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <stdexcept>

#include "ACheckedGroupBox.h"
#include "APanelFiltr.h"

namespace {

// outer: an edit, a plain frame holding an edit, and a nested checked group box with
// an edit of its own.
struct Nested {
    // Must stay the first member: the widgets below take it, or one another, as parent while the
    // members are initialised in order. It also owns them, so its destructor deletes them all and
    // the raw pointers need no delete.
    QWidget window;
    TACheckedGroupBox* outer = new TACheckedGroupBox(&window);
    QLineEdit* direct = new QLineEdit(outer);
    QFrame* frame = new QFrame(outer);
    QLineEdit* inFrame = new QLineEdit(frame);
    TACheckedGroupBox* inner = new TACheckedGroupBox(outer);
    QLineEdit* inInner = new QLineEdit(inner);
    Nested() {
        outer->setGeometry(0, 0, 300, 200);
        direct->move(10, 20);
        frame->setGeometry(10, 50, 100, 40);
        inner->setGeometry(10, 100, 200, 80);
        inInner->move(10, 20);
    }
};

TEST(ACheckedGroupBox, UntickingDisablesTheContentAndNestedTitlesKeepTheirState) {
    Nested n;
    n.window.show();
    // The nested title is unticked before the outer one is touched. This is the state that has to
    // survive the two clicks below.
    n.inner->SetChecked(false);
    EXPECT_FALSE(n.inInner->isEnabled());
    EXPECT_TRUE(n.direct->isEnabled());

    QTest::mouseClick(n.outer->boxEnabled(), Qt::LeftButton);  // untick the outer title
    EXPECT_FALSE(n.outer->Checked());
    EXPECT_FALSE(n.direct->isEnabled());
    // The edit is not a direct child of the group box. It is disabled through the frame, as Qt
    // passes the disabled state down to children.
    EXPECT_FALSE(n.inFrame->isEnabled());
    EXPECT_FALSE(n.inner->boxEnabled()->isEnabled());
    EXPECT_TRUE(n.outer->boxEnabled()->isEnabled());  // the title itself stays usable

    QTest::mouseClick(n.outer->boxEnabled(), Qt::LeftButton);  // tick again
    EXPECT_TRUE(n.direct->isEnabled());
    EXPECT_TRUE(n.inFrame->isEnabled());
    EXPECT_TRUE(n.inner->boxEnabled()->isEnabled());
    EXPECT_FALSE(n.inInner->isEnabled()) << "the nested box's own title is still unticked";
}

TEST(ACheckedGroupBox, LoadedUncheckedShowsItsContentDisabledAndFiresOnlyOnUserClicks) {
    QWidget window;
    auto* box = new TACheckedGroupBox(&window);
    auto* edit = new QLineEdit(box);
    int fired = 0;
    box->AfterSetEnabled = [&](TACheckedGroupBox&) { ++fired; };
    // Changing the check box directly leaves the content enabled for now; the state is applied
    // when the box is shown.
    box->boxEnabled()->setChecked(false);  // as read from a form, before showing
    EXPECT_TRUE(edit->isEnabled());
    window.show();
    EXPECT_FALSE(edit->isEnabled());
    box->SetChecked(true);
    EXPECT_TRUE(edit->isEnabled());
    // Neither showing the box nor SetChecked has called the event, so code can set the state
    // without running the handler.
    EXPECT_EQ(fired, 0);
    QTest::mouseClick(box->boxEnabled(), Qt::LeftButton);
    EXPECT_EQ(fired, 1);
}

TEST(ACheckedGroupBox, CaptionLivesInTheTitleCheckBox) {
    TACheckedGroupBox box;
    EXPECT_EQ(box.Caption(), QStringLiteral("TlmCheckedGroupBox"));
    box.SetCaption(QStringLiteral("Období"));
    EXPECT_EQ(box.Caption(), QStringLiteral("Období"));
    // The group box's own title holds just a blank, while the visible text sits in the check box.
    // Read the caption through Caption(), not title().
    EXPECT_EQ(box.title(), QStringLiteral(" "));
    // The check box is as wide as its text plus 23 pixels, so SetCaption has to resize it whenever
    // the text changes.
    EXPECT_EQ(box.boxEnabled()->width(), QFontMetrics(box.font()).horizontalAdvance(QStringLiteral("Období")) + 23);
    EXPECT_EQ(box.boxEnabled()->pos(), QPoint(10, -1));
}

TEST(ACheckedGroupBox, LinksTickNoneAllOrInvertAndNeverTheTitle) {
    QWidget window;
    auto* box = new TACheckedGroupBox(&window);
    box->setGeometry(0, 0, 200, 150);
    QCheckBox* c[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = new QCheckBox(QStringLiteral("c%1").arg(i), box);
        c[i]->move(10, 20 + 20 * i);
    }
    auto* list = new QListWidget(box);
    list->move(100, 20);
    for (int i = 0; i < 2; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("p%1").arg(i), list);
        item->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    }
    // The boxes start as off, on, off and the list as on, off. Both kinds hold a ticked and an
    // unticked entry, so inverting shows in both directions.
    c[1]->setChecked(true);
    box->SetLinkLabelVisible(true);
    window.show();

    // O inverts: the boxes become on, off, on and the list off, on. The title is a check box too
    // and must be left out, or the whole content would be disabled.
    box->p_LinkClicked(QStringLiteral("O"));
    EXPECT_TRUE(c[0]->isChecked());
    EXPECT_FALSE(c[1]->isChecked());
    EXPECT_TRUE(c[2]->isChecked());
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(box->Checked());

    box->p_LinkClicked(QStringLiteral("N"));
    for (QCheckBox* b : c) EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(box->Checked()) << "the title is not one of the boxes inside";
    // V ticks everything, whatever the state before; N above unticks everything.
    box->p_LinkClicked(QStringLiteral("V"));
    for (QCheckBox* b : c) EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
}

TEST(ACheckedGroupBox, LinkRowFollowsTheTitle) {
    QWidget window;
    auto* box = new TACheckedGroupBox(&window);
    window.show();
    EXPECT_FALSE(box->lblLink()->isVisible());
    EXPECT_FALSE(box->lblNoLink()->isVisible());
    // From here the two labels take turns: lblLink shows while the title is ticked and lblNoLink
    // while it is not. With the row switched off both stay hidden.
    box->SetLinkLabelVisible(true);
    EXPECT_TRUE(box->lblLink()->isVisible());
    EXPECT_FALSE(box->lblNoLink()->isVisible());
    EXPECT_EQ(box->lblLink()->toolTip(), QStringLiteral("Vše, Nic, Obrátit"));
    box->SetChecked(false);
    EXPECT_FALSE(box->lblLink()->isVisible());
    EXPECT_TRUE(box->lblNoLink()->isVisible());
    EXPECT_EQ(box->lblNoLink()->text(), QStringLiteral(" V  N  O"));
    box->SetLinkLabelVisible(false);
    EXPECT_FALSE(box->lblLink()->isVisible());
    EXPECT_FALSE(box->lblNoLink()->isVisible());
}

TEST(TAPanelFiltr, OneClickEventTellsTheCrossFromTheBar) {
    QWidget window;
    auto* bar = new TAPanelFiltr(&window);
    EXPECT_FALSE(bar->isVisible());
    bar->setGeometry(0, 0, 300, 20);
    bar->show();
    window.show();
    EXPECT_EQ(bar->pnlFiltr()->text(), QStringLiteral("FILTROVÁNO"));
    EXPECT_EQ(bar->pnlClose()->text(), QStringLiteral("X"));
    EXPECT_EQ(bar->pnlClose()->width(), 20);

    QList<std::pair<bool, bool>> seen;
    // The flags are read inside the event, because they are cleared once it returns. Each pair is
    // (text, cross), so a click on the cross gives (false, true).
    bar->OnClick = [&](TAPanelFiltr& b) { seen.append({b.ClickToFiltr(), b.ClickToClose()}); };
    QTest::mouseClick(bar->pnlClose(), Qt::LeftButton);
    QTest::mouseClick(bar->pnlFiltr(), Qt::LeftButton);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], std::make_pair(false, true));
    EXPECT_EQ(seen[1], std::make_pair(true, false));
    EXPECT_FALSE(bar->ClickToClose());
    EXPECT_FALSE(bar->ClickToFiltr());

    // The flag is cleared also when the event raises.
    bar->OnClick = [](TAPanelFiltr&) { throw std::runtime_error("chyba"); };
    // Called directly and not by a mouse click, because Qt does not support exceptions passing
    // through its event handling.
    EXPECT_THROW(bar->OnClickClose(), std::runtime_error);
    EXPECT_FALSE(bar->ClickToClose());

    // Without an event clicks are ignored.
    bar->OnClick = nullptr;
    QTest::mouseClick(bar->pnlFiltr(), Qt::LeftButton);
    EXPECT_FALSE(bar->ClickToFiltr());
}

}  // namespace
