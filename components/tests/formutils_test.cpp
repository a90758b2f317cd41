#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "ActionList.h"
#include "ComponentsTestUtil.h"
#include "DAapp.h"
#include "uDAToolTipUtils.h"

namespace {

TEST(FormUtils, EnableDisableAllKeepsLabelsAndExceptions) {
    QWidget panel;
    auto* label = new QLabel("Popis", &panel);
    auto* edit = new QLineEdit(&panel);
    auto* group = new QGroupBox(&panel);
    auto* inner1 = new QLineEdit(group);
    auto* inner2 = new QLineEdit(group);
    QList<QWidget*> except{group};
    TDAFormUtils::EnableDisableAll(&panel, false, false, &except);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(inner1->isEnabled());
    EXPECT_TRUE(inner2->isEnabled());
    TDAFormUtils::EnableDisableAll(&panel, false, true, nullptr);
    EXPECT_FALSE(label->isEnabledTo(&panel));
    EXPECT_FALSE(inner1->isEnabledTo(group));
    TDAFormUtils::EnableDisableAll(&panel, true, true, nullptr);
    EXPECT_TRUE(inner2->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    TDAFormUtils::EnableDisableAll(nullptr, false, true, nullptr);  // nothing happens
}

// A main form with an action list of two actions, one of them disabled by the form.
struct MainForm {
    QMainWindow window;
    TActionList* list = new TActionList(&window, "alMain");
    QAction* aTisk = new QAction("Tisk", &window);
    QAction* aSmazat = new QAction("Smazat", &window);
    MainForm() {
        list->addAction(aTisk);
        list->addAction(aSmazat);
        aSmazat->setEnabled(false);
        DAapp::SetMainForm(&window);
        window.show();
    }
    ~MainForm() { DAapp::SetMainForm(nullptr); }
};

TEST(FormUtils, LockingAModalDialogLeavesTheMainFormEnabled) {
    MainForm main;
    QDialog dialog;
    auto* dialogList = new TActionList(&dialog);
    auto* aOk = new QAction("OK", &dialog);
    dialogList->addAction(aOk);
    auto* button = new QPushButton("Export", &dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    TDAFormUtils::EnableDisableFormAndActions(button, false);
    EXPECT_FALSE(dialog.isEnabled());
    EXPECT_FALSE(button->isEnabledTo(&dialog));
    EXPECT_FALSE(aOk->isEnabled());
    EXPECT_EQ(main.list->State(), TActionListState::asSuspended);
    EXPECT_FALSE(main.aTisk->isEnabled());
    EXPECT_TRUE(main.window.isEnabled());
    TDAFormUtils::EnableDisableFormAndActions(button, true);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(aOk->isEnabled());
    EXPECT_TRUE(main.aTisk->isEnabled());
    EXPECT_FALSE(main.aSmazat->isEnabled()) << "an action disabled by its form stays disabled";
}

TEST(FormUtils, LockingANonModalFormLocksTheMainFormToo) {
    MainForm main;
    QWidget form;
    auto* edit = new QLineEdit(&form);
    form.show();
    TDAFormUtils::EnableDisableFormAndActions(edit, false);
    EXPECT_FALSE(form.isEnabled());
    EXPECT_FALSE(main.window.isEnabled());
    TDAFormUtils::EnableDisableFormAndActions(edit, true);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(main.window.isEnabled());
    TDAFormUtils::EnableDisableFormAndActions(nullptr, false);
    EXPECT_TRUE(main.window.isEnabled());
}

TEST(FormUtils, FormsOfControlsAndTheFormList) {
    QMainWindow outer;
    outer.setObjectName("frmHlavni");
    auto* central = new QWidget(&outer);
    outer.setCentralWidget(central);
    auto* embedded = new QWidget(central);
    TDAFormUtils::MarkAsForm(embedded);
    auto* edit = new QLineEdit(embedded);
    auto* dialog = new QDialog(&outer);
    EXPECT_EQ(TDAFormUtils::GetFormOfControl(edit), embedded);
    EXPECT_EQ(TDAFormUtils::GetFormOfControl(embedded), &outer);
    EXPECT_EQ(TDAFormUtils::GetFormOfControl(&outer), nullptr);
    EXPECT_EQ(TDAFormUtils::GetFormOfComponent(edit), embedded);
    EXPECT_EQ(TDAFormUtils::FormContainsForms(&outer), TFormsArray{embedded});
    QWidget second;
    TFormsArray forms;
    TDAFormUtils::GetForms(forms);
    const qsizetype i = forms.indexOf(&outer);
    ASSERT_GE(i, 0);
    ASSERT_GT(forms.size(), i + 2);
    EXPECT_EQ(forms[i + 1], embedded);
    EXPECT_EQ(forms[i + 2], dialog);
    EXPECT_TRUE(forms.contains(&second));
}

TEST(FormUtils, DockedFormsAndVisibility) {
    QMainWindow main;
    auto* dock = new QDockWidget(&main);
    auto* docked = new QWidget;
    TDAFormUtils::MarkAsForm(docked);
    dock->setWidget(docked);
    main.addDockWidget(Qt::LeftDockWidgetArea, dock);
    auto* label = new QLabel("Text", &main);
    main.setCentralWidget(label);
    EXPECT_EQ(TDAFormUtils::FormDockedForms(&main), TFormsArray{docked});
    main.show();
    EXPECT_TRUE(TDAFormUtils::FormHasActiveDockedForm(&main));
    EXPECT_FALSE(TDAFormUtils::ComponentIsVisible(label)) << "a docked form covers graphic controls";
    dock->hide();
    EXPECT_FALSE(TDAFormUtils::FormHasActiveDockedForm(&main));
    EXPECT_TRUE(TDAFormUtils::ComponentIsVisible(label));
    label->hide();
    EXPECT_FALSE(TDAFormUtils::ComponentIsVisible(label));
    EXPECT_FALSE(TDAFormUtils::ComponentIsVisible(nullptr));
}

TEST(FormUtils, TabSheetVisibleFollowsNestedPages) {
    QTabWidget outer;
    auto* sheetA = new QWidget;
    auto* sheetB = new QWidget;
    outer.addTab(sheetA, "A");
    outer.addTab(sheetB, "B");
    auto* inner = new QTabWidget(sheetB);
    auto* innerSheet = new QWidget;
    inner->addTab(innerSheet, "C");
    inner->addTab(new QWidget, "D");
    outer.setCurrentIndex(0);
    EXPECT_TRUE(TDAFormUtils::TabSheetVisible(sheetA));
    EXPECT_FALSE(TDAFormUtils::TabSheetVisible(sheetB));
    EXPECT_FALSE(TDAFormUtils::TabSheetVisible(innerSheet));
    outer.setCurrentIndex(1);
    EXPECT_TRUE(TDAFormUtils::TabSheetVisible(innerSheet));
    inner->setCurrentIndex(1);
    EXPECT_FALSE(TDAFormUtils::TabSheetVisible(innerSheet));
    EXPECT_FALSE(TDAFormUtils::TabSheetVisible(&outer));
    EXPECT_FALSE(TDAFormUtils::ComponentIsVisible(innerSheet));
}

TEST(FormUtils, CaptionValueAndTreeView) {
    QWidget form;
    auto* label = new QLabel("Název Firmy", &form);
    auto* check = new QCheckBox(&form);
    auto* group = new QGroupBox(&form);
    auto* tree = new QTreeWidget(group);
    EXPECT_TRUE(TDAFormUtils::ComponentHasCaption(label, "NÁZEV firmy"));
    EXPECT_FALSE(TDAFormUtils::ComponentHasCaption(check, ""));
    EXPECT_TRUE(TDAFormUtils::ComponentHasValue(check, "0"));
    EXPECT_FALSE(TDAFormUtils::ComponentHasValue(check, "1"));
    check->setChecked(true);
    EXPECT_TRUE(TDAFormUtils::ComponentHasValue(check, "1"));
    EXPECT_FALSE(TDAFormUtils::ComponentHasValue(check, "2"));
    EXPECT_FALSE(TDAFormUtils::ComponentHasValue(label, "1"));
    EXPECT_EQ(TDAFormUtils::GetTreeView(&form), tree);
    EXPECT_EQ(TDAFormUtils::GetTreeView(nullptr), nullptr);
}

TEST(FormUtils, FormShowingInFrontByNameWhileActive) {
    QWidget a, b;
    a.setObjectName("frmSubL");
    b.setObjectName("frmOther");
    comptest::showActive(&a);
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        GTEST_SKIP() << "the platform does not report an active application";
    EXPECT_EQ(TDAFormUtils::FormShowingInFront("FRMSUBL", {&b, &a}), &a);
    a.hide();
    EXPECT_EQ(TDAFormUtils::FormShowingInFront("frmSubL", {&b, &a}), nullptr);
}

TEST(MenuItem, ChainOwnerAndItemsOfTheForm) {
    QMainWindow main;
    main.setWindowTitle("Hlavní okno");
    QMenu* soubor = main.menuBar()->addMenu("&Soubor");
    QAction* tisk = soubor->addAction("&Tisk");
    QMenu* export_ = soubor->addMenu("&Export");
    QAction* pdf = export_->addAction("PDF");
    EXPECT_EQ(TDAMenuItem::GetMenuItemChain(tisk), QStringLiteral("Hlavní okno - Soubor - Tisk"));
    DAapp::SetMainForm(&main);
    EXPECT_EQ(TDAMenuItem::GetMenuItemChain(tisk), QStringLiteral("MainForm - Soubor - Tisk"));
    EXPECT_EQ(TDAMenuItem::GetMenuItemChain(pdf), QStringLiteral("MainForm - Soubor - Export - PDF"));
    DAapp::SetMainForm(nullptr);
    EXPECT_EQ(TDAMenuItem::GetTopMostForm(tisk), &main);
    const TMenuItemsArray items = TDAMenuItem::GetMenuItemsOnForm(&main);
    EXPECT_TRUE(items.contains(soubor->menuAction()));
    EXPECT_TRUE(items.contains(tisk));
    EXPECT_TRUE(items.contains(pdf));
    main.show();
    EXPECT_TRUE(TDAMenuItem::MenuItemShowing(soubor->menuAction(), &main));
    EXPECT_FALSE(TDAMenuItem::MenuItemShowing(tisk, &main)) << "its menu is closed";
    EXPECT_FALSE(TDAMenuItem::MenuItemRect(soubor->menuAction()).isEmpty());
    QAction loose("Volná");
    EXPECT_TRUE(TDAMenuItem::MenuItemRect(&loose).isEmpty());
    EXPECT_FALSE(TDAFormUtils::ComponentIsVisible(tisk));
}

}  // namespace
