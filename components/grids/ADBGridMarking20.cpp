// Record marking of TADBGrid20: the marking actions (F11, Ctrl+F11, Shift+F11), the
// statements on the mark table and the reopening of the data set afterwards.
#include <Db.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "ADBGrid20.h"
#include "ADBGridMarkSql.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "dTlmImgList.h"

namespace {

// An action that knows whether its shortcut fired it.
class TMarkAction : public QAction {
  public:
    using QAction::QAction;
    bool FiredByShortcut() const { return m_byShortcut; }

  protected:
    // QAction emits triggered while it handles the shortcut event, so the flag is true exactly
    // while the connected code runs because of a key. A click on a button or menu item does not
    // pass this way and finds it false.
    bool event(QEvent* e) override {
        if (e->type() != QEvent::Shortcut) return QAction::event(e);
        m_byShortcut = true;
        const bool r = QAction::event(e);
        m_byShortcut = false;
        return r;
    }

  private:
    bool m_byShortcut = false;
};

// The screen cursor and the data set's controls for the time of a marking.
class TMarkingBusy {
  public:
    explicit TMarkingBusy(db::DataSet& pDs) : m_ds(pDs) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_ds.disableControls();
    }
    // Undoes both steps in reverse order on every way out of the scope, including the early return
    // when the user answers No and an exception.
    ~TMarkingBusy() {
        m_ds.enableControls();
        QApplication::restoreOverrideCursor();
    }
    TMarkingBusy(const TMarkingBusy&) = delete;
    TMarkingBusy& operator=(const TMarkingBusy&) = delete;

  private:
    db::DataSet& m_ds;
};

// Without a grid the login is empty, and NamesUsable then refuses the marking.
ADBGridMarkSql::TMarkNames markNames(const TSelectionProperties& s, TADBGrid20* grid) {
    return s.MarkNames(grid ? grid->TlmGlobal().p_UserLogin() : QString());
}

bool markValue(const db::DataSet& ds, const QString& field, bool& pIsNull) {
    return ADBGridMarkSql::IsMarked(ds, field, &pIsNull);
}

}  // namespace

// The answer is about the current record. The column only gives the grid and has to belong to an
// existing field; its value plays no part.
bool TSelectionProperties::IsSelected(const TAColumn* pColumn) const {
    if (!IsPouzij() || SloupecOznacujiciVyber.isEmpty() || !pColumn) return false;
    db::DataSet* ds = pColumn->Grid()->DataSet();
    if (!ds || !ds->active() || ds->isEmpty()) return false;
    if (ds->fieldIndex(pColumn->FieldName()) < 0 || ds->fieldIndex(SloupecOznacujiciVyber) < 0) return false;
    bool isNull = false;
    return markValue(*ds, SloupecOznacujiciVyber, isNull);
}

QString TSelectionProperties::MarkWhereClause() const {
    return ADBGridMarkSql::MarkWhereClause(markNames(*this, fvOwner));
}

bool TSelectionProperties::ConfirmUnmarkAll() const {
    return ADBGridMarkSql::ConfirmUnmarkAll(TabulkaVyberu);
}

// With the focus in the grid every trigger is accepted. Otherwise a key press is refused, so that
// a shortcut cannot mark records in a grid the user is not working in, while a click on a button
// or menu item still works.
bool TSelectionProperties::CanRunMarkAction(QAction* pAction) const {
    if (fvOwner && fvOwner->hasFocus()) return true;
    auto* a = dynamic_cast<TMarkAction*>(pAction);
    return a && !a->FiredByShortcut();  // a tool button or a menu item fired it
}

// Can be called again after the settings change: the old actions are thrown away and new ones
// made. With marking switched off it only hides the two controls.
bool TSelectionProperties::AddMenuControls(bool pToolBar, bool pMainMenu) {
    if (!pToolBar && !pMainMenu) return false;
    if (!IsPouzij()) {
        if (ToolButton) ToolButton->setVisible(false);
        if (PolozkaMenu) PolozkaMenu->setVisible(false);
        return false;
    }
    // Has to come before the new actions are made, both to drop the old shortcuts and to hand
    // AttachActions an empty list.
    delete fvActionList.data();  // with its actions
    fvActionList = nullptr;

    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    std::vector<QAction*> actions;
    // This array and the next are indexed by the Kind of the action definition: Kind 1 takes
    // MarkAllImageIndex and mmMarkAll. The orders must agree. mmInvertAll has no action here.
    const int imageIndexes[] = {ToggleMarkImageIndex, MarkAllImageIndex, UnmarkAllImageIndex};
    const TMarkMode modes[] = {mmToggleCurrent, mmMarkAll, mmUnmarkAll};
    for (int i = 0; i < ADBGridMarkSql::ActionCount; ++i) {
        const ADBGridMarkSql::TActionDef& d = ADBGridMarkSql::ActionDefs()[i];
        // Made without a parent; AttachActions either gives the action to the list or deletes it.
        auto* a = new TMarkAction(QString::fromUtf8(d.Caption), nullptr);
        a->setToolTip(a->text());
        if (d.Kind < 0) {
            a->setSeparator(true);
        } else {
            if (images && images->ValidIndex(imageIndexes[d.Kind])) a->setIcon(images->GetIcon(imageIndexes[d.Kind]));
            a->setShortcut(d.Key);
            // The keys act only while the grid (or a menu of the actions) has the focus.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            const TMarkMode mode = modes[d.Kind];
            // Bound to the grid, so that actions outliving it do nothing.
            QObject* context = fvOwner ? static_cast<QObject*>(fvOwner) : static_cast<QObject*>(a);
            // The action is captured so that CanRunMarkAction can ask, during the signal, whether
            // its shortcut fired it.
            guard::connect(DAlog::lcComponents(), a, &QAction::triggered, context, [this, a, mode]() {
                if (CanRunMarkAction(a)) MarkRecords(mode);
            });
        }
        actions.push_back(a);
    }
    return ADBGridMarkSql::AttachActions(actions, ToolButton, PolozkaMenu, pToolBar, pMainMenu, fvOwner, fvActionList);
}

void TSelectionProperties::ExecMarkSql(db::Query& pQuery, const QString& pSql) {
    ADBGridMarkSql::ExecMarkSql(pQuery, *fvOwner->DataSet(), markNames(*this, fvOwner), pSql);
}

// Either writes the current record or, when toggling with several rows selected, marks the whole
// selection. In that second case pMark is not used and rows already marked stay marked: nothing is
// unmarked.
void TSelectionProperties::MarkRecord(db::Query& pQuery, bool pMark, bool pToggle) {
    const ADBGridMarkSql::TMarkNames names = markNames(*this, fvOwner);
    const QString insertSql = ADBGridMarkSql::InsertSql(names);
    const QString deleteSql = ADBGridMarkSql::DeleteSql(names);
    db::DataSet* ds = fvOwner->DataSet();
    // Each failure is caught and logged here, so one refused record does not end the loop over the
    // others.
    auto run = [&](const QString& sql) {
        try {
            ExecMarkSql(pQuery, sql);
        } catch (const std::exception&) {
            // A record that cannot be marked (already marked by another session ...) stays as it is.
            DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Označení záznamu nelze zapsat"));
        }
    };
    QModelIndexList rows;
    if (pToggle && fvOwner->AllowMultiMarkF11 && fvOwner->dgMultiSelect && fvOwner->selectionModel())
        rows = fvOwner->selectionModel()->selectedRows();
    // One selected row is handled like the current record and toggles. With three rows selected,
    // one of them marked, two inserts are run.
    if (rows.size() > 1) {
        // All bookmarks are taken before the first jump, because the jumps move the current record
        // while the row numbers come from the selection as it was.
        std::vector<db::DataSet::Bookmark> marks;
        for (const QModelIndex& r : rows) marks.push_back(ds->bookmarkAt(r.row()));
        for (db::DataSet::Bookmark b : marks) {
            // A record that can no longer be reached is passed over.
            if (!ds->gotoBookmark(b)) continue;
            bool isNull = false;
            if (!markValue(*ds, SloupecOznacujiciVyber, isNull)) run(insertSql);
        }
        return;
    }
    run(pMark ? insertSql : deleteSql);
}

// The marks are read through the data set's own select, so it has to be closed and opened again to
// show them. The key is read before closing and used to find the same record afterwards.
void TSelectionProperties::RefreshAfterMarking() {
    db::DataSet* ds = fvOwner->DataSet();
    ds->disableControls();
    try {
        const QVariant key = ds->value(SloupecPrimarnihoKlice);
        ds->close();
        ds->open();
        ds->locate(SloupecPrimarnihoKlice, key);
    } catch (...) {
        // The hold on the controls is released before the exception goes on to MarkRecords, which
        // logs it.
        ds->enableControls();
        throw;
    }
    ds->enableControls();
}

// Runs one marking: check the names, prepare the update transaction, write, commit, reopen the
// data set. A failure up to the reopening is logged and rolled back, not passed to the caller.
void TSelectionProperties::MarkRecords(TMarkMode pMode) {
    if (!fvOwner) return;
    db::DataSet* ds = fvOwner->DataSet();
    if (!ADBGridMarkSql::NamesUsable(markNames(*this, fvOwner), ds)) return;

    db::Transaction* tr = ds->database()->defaultUpdateTransaction();
    db::Query q(tr);
    if (!ADBGridMarkSql::PrepareMarkTransaction(tr)) return;
    try {
        // Lives inside the try block, so the cursor and the controls are restored before the
        // handler below starts its rollback.
        TMarkingBusy busy(*ds);
        switch (pMode) {
            case mmToggleCurrent: {
                bool isNull = false;
                // A marked current record gets the delete statement and an unmarked one the
                // insert; the selection can override this in MarkRecord.
                MarkRecord(q, !markValue(*ds, SloupecOznacujiciVyber, isNull), true);
                break;
            }
            case mmUnmarkAll:
                if (!ConfirmUnmarkAll()) return;
                ExecMarkSql(q, ADBGridMarkSql::DeleteAllSql(markNames(*this, fvOwner)));
                break;
            case mmInvertAll:
            case mmMarkAll:
                // Goes through the records of the data set, not the whole table. pToggle is false
                // in both calls, so the selection is ignored, and records with a NULL mark are
                // skipped by ExecMarkSql.
                for (ds->first(); !ds->eof(); ds->next()) {
                    bool isNull = false;
                    const bool marked = markValue(*ds, SloupecOznacujiciVyber, isNull);
                    if (pMode == mmInvertAll)
                        MarkRecord(q, !marked, false);
                    else if (!marked)
                        MarkRecord(q, true, false);
                }
                break;
        }
        // Committed before the data set is read again, so that it shows the new marks.
        tr->commitRetaining();
        RefreshAfterMarking();
        // Moves on after a toggle, so that pressing F11 repeatedly marks one record after another.
        if (pMode == mmToggleCurrent) ds->next();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Záznamy nelze označit"));
        try {
            // Reaches back only to the last commit: if the reopening failed, the marks were
            // committed before it and remain.
            tr->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        return;
    }
    try {
        tr->commitRetaining();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Označení záznamů nelze potvrdit"));
    }
}
