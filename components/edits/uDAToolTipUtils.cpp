/*
 * Works out which widgets count as forms, which form a control or menu item belongs to, and
 * whether a component can be seen; it also enables and disables whole forms. IsForm is the base:
 * the searches up through parents and down through children ask it at each candidate. Visibility
 * of a component combines its own flag with tab sheets, open menus and docked forms, so
 * TDAFormUtils and TDAMenuItem call each other. The only mark kept is a dynamic property on the
 * widget itself. InstallFormLock hands the form lock to DAoffice as a handler.
 */
#include "uDAToolTipUtils.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <exception>

#include "ASpeedButton.h"
#include "ActionList.h"
#include "DAapp.h"
#include "DAlog.h"

namespace {

// Name of the dynamic property that MarkAsForm sets and IsForm reads; it must be the same in both.
const char* const kFormProperty = "daForm";

// Direct children only, since the callers recurse themselves and decide at each level what to
// skip. Null gives an empty list, which ends a recursion without a further test.
QList<QWidget*> childWidgets(const QWidget* w) {
    return w ? w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>();
}

// The nearest form among the QObject parents of an object (the object not counted).
QWidget* nearestFormAbove(const QObject* o) {
    // Walking QObject parents instead of parent widgets makes this work for actions too. The cast
    // below holds because IsForm accepts only widgets.
    for (QObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (TDAFormUtils::IsForm(p)) return static_cast<QWidget*>(p);
    return nullptr;
}

// The page control and the tab sheet's own index when the widget is a tab sheet.
QTabWidget* pageControlOf(const QWidget* sheet) {
    if (!sheet) return nullptr;
    // QTabWidget keeps its pages in an inner QStackedWidget, so the page control is two parents
    // above the sheet. A stacked widget used on its own gives null.
    auto* stack = qobject_cast<QStackedWidget*>(sheet->parentWidget());
    if (!stack) return nullptr;
    return qobject_cast<QTabWidget*>(stack->parentWidget());
}

// Controls that have no window of their own in the original toolkit: labels,
// pictures, speed buttons and plain frames.
bool isGraphicControl(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w)) return true;
    if (qobject_cast<const TASpeedButton*>(w)) return true;
    // Comparing the meta object takes plain frames only; a qobject_cast would also accept
    // everything derived from QFrame, such as scroll areas.
    return w->metaObject() == &QFrame::staticMetaObject;
}

void collectOwnedForms(QWidget* form, TFormsArray& out) {
    // Every form whose nearest form above is this one, in creation order.
    const QList<QWidget*> all = form->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // findChildren reaches all depths, so forms of inner forms turn up here too. If A owns B
        // and B owns C, C is passed over for A and added by the call for B, so it is listed once,
        // right after B.
        if (!TDAFormUtils::IsForm(w) || nearestFormAbove(w) != form) continue;
        out.append(w);
        collectOwnedForms(w, out);
    }
}

void collectDocked(const QWidget* w, TFormsArray& out) {
    for (QWidget* c : childWidgets(w)) {
        if (auto* dock = qobject_cast<QDockWidget*>(c)) {
            if (dock->widget() && TDAFormUtils::IsForm(dock->widget())) out.append(dock->widget());
            // The dock's content widget is normally its child as well, so it is left out here to
            // avoid listing it twice.
            for (QWidget* cc : childWidgets(dock))
                if (cc != dock->widget() && TDAFormUtils::IsForm(cc)) out.append(cc);
            // The search does not go deeper into a dock; only widgets outside docks are followed
            // further.
            continue;
        }
        collectDocked(c, out);
    }
}

void collectContained(const QWidget* w, TFormsArray& out) {
    for (QWidget* c : childWidgets(w)) {
        // A widget that is not a window passes IsForm only through MarkAsForm's property, so this
        // finds marked, embedded forms. The search goes on inside them.
        if (TDAFormUtils::IsForm(c) && !c->isWindow()) out.append(c);
        collectContained(c, out);
    }
}

bool sameNameAscii(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x >= QLatin1Char('a') && x <= QLatin1Char('z')) x = QChar(x.unicode() - 32);
        if (y >= QLatin1Char('a') && y <= QLatin1Char('z')) y = QChar(y.unicode() - 32);
        if (x != y) return false;
    }
    return true;
}

// The menu or menu bar that holds the item.
QWidget* holderOf(const QAction* item) {
    if (!item) return nullptr;
    // An action may sit in several widgets at once. The first menu or menu bar in the list is
    // taken; tool bars and other holders are passed over.
    for (QObject* o : item->associatedObjects()) {
        if (auto* m = qobject_cast<QMenu*>(o))
            if (m->actions().contains(const_cast<QAction*>(item))) return m;
        if (auto* b = qobject_cast<QMenuBar*>(o))
            if (b->actions().contains(const_cast<QAction*>(item))) return b;
    }
    return nullptr;
}

// The parent item: the menu action of the menu that holds the item; none for an
// item of the menu bar (its parent is the bar's root) or an item in no menu.
QAction* parentItemOf(const QAction* item) {
    if (auto* m = qobject_cast<QMenu*>(holderOf(item))) return m->menuAction();
    return nullptr;
}

void collectMenuActions(QMenu* menu, TMenuItemsArray& out) {
    for (QAction* a : menu->actions()) {
        // The result list also serves as the record of visited items: an action already in it is
        // neither added nor followed, so a shared submenu is listed once and menus that contain
        // each other cannot recurse endlessly.
        if (a->isSeparator() || out.contains(a)) continue;
        out.append(a);
        if (a->menu()) collectMenuActions(a->menu(), out);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// TDAFormUtils

bool TDAFormUtils::IsForm(const QObject* pObject) {
    const auto* w = qobject_cast<const QWidget*>(pObject);
    if (!w) return false;
    // The mark wins over everything below, so an embedded child widget can count as a form.
    if (w->property(kFormProperty).toBool()) return true;
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    // Popups, tool windows, tool tips and splash screens are windows too, but not forms.
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

void TDAFormUtils::MarkAsForm(QWidget* pWidget) {
    if (pWidget) pWidget->setProperty(kFormProperty, true);
}

bool TDAFormUtils::IsModal(const QWidget* pForm) {
    // A hidden form is not modal here, even with its modality already set.
    return pForm && pForm->isVisible() && pForm->windowModality() != Qt::NonModal;
}

void TDAFormUtils::EnableDisableAll(QWidget* pControl, bool pEnabled, bool pLabels,
                                    const QList<QWidget*>* pVyjimky) {
    if (!pControl) return;
    for (QWidget* c : childWidgets(pControl)) {
        // Child windows, such as dialogs owned by the control, keep their state. The skips below
        // also leave out everything inside the skipped control.
        if (c->isWindow()) continue;
        if (!pLabels && qobject_cast<QLabel*>(c)) continue;
        if (pVyjimky && pVyjimky->contains(c)) continue;
        c->setEnabled(pEnabled);
        // Each descendant is set on its own, because enabling a parent in Qt does not enable a
        // child that was explicitly disabled. pControl itself is left unchanged.
        if (!childWidgets(c).isEmpty()) EnableDisableAll(c, pEnabled, pLabels, pVyjimky);
    }
}

void TDAFormUtils::EnableDisableActionLists(QWidget* pForm, bool pEnabled) {
    if (!pForm) return;
    for (TActionList* list : pForm->findChildren<TActionList*>(Qt::FindDirectChildrenOnly))
        list->SetState(pEnabled ? TActionListState::asNormal : TActionListState::asSuspended);
}

void TDAFormUtils::EnableDisableFormAndActions(QObject* pComponent, bool pEnabled) {
    if (!pComponent) return;
    // The search starts above the component, so a form passed in is not its own result.
    QWidget* form = GetFormOfComponent(pComponent);
    try {
        if (form) {
            EnableDisableActionLists(form, pEnabled);
            form->setEnabled(pEnabled);
            // The control gets its own flag as well, since enabling the form alone would not bring
            // back a control that was disabled explicitly.
            if (auto* control = qobject_cast<QWidget*>(pComponent)) control->setEnabled(pEnabled);
        }
    } catch (const std::exception&) {
        // the rest of the form's steps is skipped
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Formulář nelze zpřístupnit ani znepřístupnit"));
    }
    // The main window has its own try block, so it is handled even when the form's steps failed or
    // no form was found.
    try {
        if (QWidget* mainForm = DAapp::MainForm()) {
            EnableDisableActionLists(mainForm, pEnabled);
            // While the form is modal, or when there is none, only the main window's action lists
            // change, not the window itself.
            if (form && !IsModal(form)) mainForm->setEnabled(pEnabled);
        }
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Hlavní okno nelze zpřístupnit ani znepřístupnit"));
    }
}

QWidget* TDAFormUtils::GetFormOfControl(const QWidget* pControl) {
    if (!pControl) return nullptr;
    for (QWidget* p = pControl->parentWidget(); p; p = p->parentWidget())
        if (IsForm(p)) return p;
    return nullptr;
}

QWidget* TDAFormUtils::GetFormOfComponent(const QObject* pComponent) {
    // A form owns every component placed on it, at any depth of its parents.
    return nearestFormAbove(pComponent);
}

void TDAFormUtils::GetForms(TFormsArray& pForms) {
    pForms.clear();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Forms with a parent are left to collectOwnedForms, which adds them after their owner;
        // taking them here too would list them twice.
        if (!IsForm(w) || w->parent()) continue;
        pForms.append(w);
        collectOwnedForms(w, pForms);
    }
}

TFormsArray TDAFormUtils::FormDockedForms(const QWidget* pForm) {
    TFormsArray out;
    if (pForm) collectDocked(pForm, out);
    return out;
}

TFormsArray TDAFormUtils::FormContainsForms(const QWidget* pForm) {
    TFormsArray out;
    if (pForm) collectContained(pForm, out);
    return out;
}

bool TDAFormUtils::AnyFormShowing(const TFormsArray& pForms) {
    for (QWidget* f : pForms)
        if (f && f->isVisible()) return true;
    return false;
}

bool TDAFormUtils::FormHasActiveDockedForm(const QWidget* pForm) {
    return pForm && AnyFormShowing(FormDockedForms(pForm));
}

QWidget* TDAFormUtils::FormShowingInFront(const QString& pFormName, const TFormsArray& pForms) {
    // With another application in front, no form counts as being in front.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return nullptr;
    for (QWidget* f : pForms) {
        if (!f || !sameNameAscii(f->objectName(), pFormName)) continue;
        if (!f->isVisible()) continue;
        // A visible form that is not modal is enough; a modal one must also be the active window.
        // Otherwise the search goes on to the next form of that name.
        if (!IsModal(f) || f == QApplication::activeWindow()) return f;
    }
    return nullptr;
}

bool TDAFormUtils::TabSheetVisible(const QWidget* ppTs) {
    QTabWidget* pages = pageControlOf(ppTs);
    if (!pages || pages->currentWidget() != ppTs) return false;
    const QWidget* outer = pages->parentWidget();
    // A current sheet may lie on a page control that is itself placed directly on another sheet;
    // then the outer sheet must be current too, and so on outwards.
    if (pageControlOf(outer)) return TabSheetVisible(outer);
    return true;
}

bool TDAFormUtils::ComponentHasCaption(const QObject* pComponent, const QString& pText) {
    const auto* label = qobject_cast<const QLabel*>(pComponent);
    return label && label->text().compare(pText, Qt::CaseInsensitive) == 0;
}

bool TDAFormUtils::ComponentHasValue(const QObject* pComponent, const QString& pText) {
    const auto* check = qobject_cast<const QCheckBox*>(pComponent);
    if (!check) return false;
    // Only the texts "1" and "0" can match; any other text gives false in both states.
    return (pText == QLatin1String("1") && check->isChecked()) ||
           (pText == QLatin1String("0") && !check->isChecked());
}

bool TDAFormUtils::ComponentIsVisible(const QObject* ppComponent) {
    if (const auto* w = qobject_cast<const QWidget*>(ppComponent)) {
        // isHidden looks at the widget's own flag, so a control that was not hidden itself passes
        // here even while its window is not shown.
        if (w->isHidden()) return false;
        if (!isGraphicControl(w)) return pageControlOf(w) ? TabSheetVisible(w) : true;
        // Graphic controls count as covered as soon as a form docked in their form is showing.
        return !FormHasActiveDockedForm(GetFormOfControl(w));
    }
    if (const auto* item = qobject_cast<const QAction*>(ppComponent)) {
        if (!item->isVisible()) return false;
        try {
            // The item's own flag was tested above, because MenuItemShowing looks only at the menu
            // that holds it.
            return TDAMenuItem::MenuItemShowing(item, TDAMenuItem::GetTopMostForm(item)) &&
                   !FormHasActiveDockedForm(TDAMenuItem::OwnerForm(item));
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcComponents(),
                                QStringLiteral("Viditelnost položky nabídky nelze zjistit"));
            return false;
        }
    }
    return false;
}

QTreeView* TDAFormUtils::GetTreeView(const QWidget* pForm) {
    for (QWidget* c : childWidgets(pForm)) {
        // Depth first: the whole inside of one child is searched before its next sibling. Derived
        // classes such as QTreeWidget count as well.
        if (auto* tv = qobject_cast<QTreeView*>(c)) return tv;
        if (QTreeView* inner = GetTreeView(c)) return inner;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// TDAMenuItem

QWidget* TDAMenuItem::OwnerForm(const QAction* pItem) {
    return nearestFormAbove(pItem);
}

QWidget* TDAMenuItem::GetTopMostForm(const QAction* pItem) {
    QWidget* form = OwnerForm(pItem);
    if (!form) return nullptr;
    // The walk does not stop at the first form found; each further one replaces it, so the
    // outermost remains.
    for (QWidget* p = form->parentWidget(); p; p = p->parentWidget())
        if (TDAFormUtils::IsForm(p)) form = p;
    return form;
}

QRect TDAMenuItem::MenuItemRect(const QAction* pItem) {
    QWidget* holder = holderOf(pItem);
    if (!holder || !GetTopMostForm(pItem)) return QRect();
    QRect r;
    if (auto* m = qobject_cast<QMenu*>(holder))
        r = m->actionGeometry(const_cast<QAction*>(pItem));
    else if (auto* b = qobject_cast<QMenuBar*>(holder))
        r = b->actionGeometry(const_cast<QAction*>(pItem));
    if (r.isEmpty()) return QRect();
    // actionGeometry is relative to the menu or bar. With the holder at (100, 200) on the screen
    // and an item at (0, 22) sized 80 x 20, the result is (100, 222) with the same size.
    return QRect(holder->mapToGlobal(r.topLeft()), r.size());
}

bool TDAMenuItem::MenuItemShowing(const QAction* pItem, const QWidget* pForm) {
    if (!pItem || !pForm) return false;
    QWidget* holder = holderOf(pItem);
    // Items directly on a menu bar count as showing without a look at the bar's state; items of a
    // menu need it open and a non-empty rectangle. pForm is only tested for null.
    if (qobject_cast<QMenuBar*>(holder)) return true;
    if (auto* m = qobject_cast<QMenu*>(holder)) return m->isVisible() && !MenuItemRect(pItem).isEmpty();
    return false;
}

TMenuItemsArray TDAMenuItem::GetMenuItemsOnForm(const QWidget* pForm) {
    TMenuItemsArray out;
    if (!pForm) return out;
    for (QMenuBar* bar : pForm->findChildren<QMenuBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->isSeparator() || out.contains(a)) continue;
            out.append(a);
            if (a->menu()) collectMenuActions(a->menu(), out);
        }
    }
    // Menus reached from a bar are found again here, but their items are already listed, so this
    // adds only those of other menus, such as context menus, after the bar's items.
    for (QMenu* menu : pForm->findChildren<QMenu*>()) collectMenuActions(menu, out);
    return out;
}

QString TDAMenuItem::GetMenuItemChain(const QAction* pItem) {
    if (!pItem) return QString();
    QStringList parts{pItem->text()};
    // Parents are put in front until one has no text, as with an untitled context menu. "&Open" in
    // the menu "&File" of the main form's bar gives "MainForm - File - Open".
    for (QAction* p = parentItemOf(pItem); p && !p->text().isEmpty(); p = parentItemOf(p))
        parts.prepend(p->text());
    // The owner of the chain: the form of the menu that holds its first item.
    const QAction* first = pItem;
    // Unlike the loop above, this climbs past parents without text, since the holder of the
    // outermost item decides the form.
    for (QAction* p = parentItemOf(pItem); p; p = parentItemOf(p)) first = p;
    QWidget* owner = OwnerForm(pItem);
    if (QWidget* holder = holderOf(first)) {
        // The form around the holder takes precedence over the form that owns the action, as an
        // action may be shown in a menu of another form.
        QWidget* f = TDAFormUtils::IsForm(holder) ? nullptr : TDAFormUtils::GetFormOfControl(holder);
        if (f) owner = f;
    }
    if (owner) parts.prepend(owner == DAapp::MainForm() ? QStringLiteral("MainForm") : owner->windowTitle());
    // The ampersands that mark shortcut letters are removed from the joined text, so those in a
    // window title go too.
    return parts.join(QStringLiteral(" - ")).remove(QLatin1Char('&'));
}

// ---------------------------------------------------------------------------

#include "DAoffice.h"

void TDAFormUtils::InstallFormLock() {
    // Assigning replaces any handler set before. The lambda captures nothing, so it depends on no
    // object's lifetime.
    DAoffice::DA_EnableDisableFormHandler = [](QObject* pComponent, bool pEnabled) {
        EnableDisableFormAndActions(pComponent, pEnabled);
    };
}
