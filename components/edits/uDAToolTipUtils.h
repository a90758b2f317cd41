// uDAToolTipUtils: operations on the forms, controls and menus of the running program.
//
// A form is a top-level window (a QMainWindow, a QDialog or any other window) or a
// widget embedded in another form that was marked with MarkAsForm. The form that owns
// a component (a control, an action, a menu item) is the first form among its QObject
// parents. Action lists are the TActionList children of a form.
//
// Every operation accepts an absent argument and then gives false, none, an empty
// list or does nothing.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QAction;
class QObject;
class QTreeView;
class QWidget;

using TFormsArray = QList<QWidget*>;
using TMenuItemsArray = QList<QAction*>;

class TDAFormUtils {
  public:
    TDAFormUtils() = delete;

    static bool IsForm(const QObject* pObject);
    // Marks a widget placed inside another form as a form of its own.
    static void MarkAsForm(QWidget* pWidget);
    // Whether the form is shown modally.
    static bool IsModal(const QWidget* pForm);

    static void EnableDisableAll(QWidget* pControl, bool pEnabled, bool pLabels,
                                 const QList<QWidget*>* pVyjimky = nullptr);
    // Locks (false) or unlocks (true) the component's form with its action lists and
    // the main form's action lists; the main form itself too unless the component's
    // form is modal. Errors inside are ignored.
    static void EnableDisableFormAndActions(QObject* pComponent, bool pEnabled);
    // Installs EnableDisableFormAndActions as the form lock of the framework's
    // office exports.
    static void InstallFormLock();
    static void EnableDisableActionLists(QWidget* pForm, bool pEnabled);
    static QWidget* GetFormOfControl(const QWidget* pControl);
    static QWidget* GetFormOfComponent(const QObject* pComponent);
    static void GetForms(TFormsArray& pForms);
    static TFormsArray FormDockedForms(const QWidget* pForm);
    static TFormsArray FormContainsForms(const QWidget* pForm);
    static bool AnyFormShowing(const TFormsArray& pForms);
    static bool FormHasActiveDockedForm(const QWidget* pForm);
    static QWidget* FormShowingInFront(const QString& pFormName, const TFormsArray& pForms);
    static bool TabSheetVisible(const QWidget* ppTs);
    static bool ComponentHasCaption(const QObject* pComponent, const QString& pText);
    static bool ComponentHasValue(const QObject* pComponent, const QString& pText);
    static bool ComponentIsVisible(const QObject* ppComponent);
    static QTreeView* GetTreeView(const QWidget* pForm);
};

class TDAMenuItem {
  public:
    TDAMenuItem() = delete;

    // The first form among the item's QObject parents; none when there is no such form.
    static QWidget* OwnerForm(const QAction* pItem);
    static QWidget* GetTopMostForm(const QAction* pItem);
    static QRect MenuItemRect(const QAction* pItem);
    // True for an item of the menu bar and for an item whose menu is open.
    static bool MenuItemShowing(const QAction* pItem, const QWidget* pForm);
    static TMenuItemsArray GetMenuItemsOnForm(const QWidget* pForm);
    static QString GetMenuItemChain(const QAction* pItem);
};
