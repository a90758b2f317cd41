/*
 * Decides whether records of the older grid can be marked, builds the marking actions and writes
 * the marks to the database. AddMenuControls ties each action that is not a separator to
 * MarkRecords with one mode. MarkRecords runs the shared statements on the database's default
 * update transaction, commits them and lets RefreshAfterMarking reopen the data set, because the
 * marks are read from a column of that same data set. SelectionAllowed is tested again at marking
 * time, so actions made earlier do nothing once it is off.
 */
#include "ADBGridAddons.h"

#include <Db.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "ADBGridMarkSql.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DADBGrid.h"
#include "DAlog.h"
#include "dTlmImgList.h"

namespace ADBGridAddons {

bool SelectionAllowed = true;
QString SelectionUserLogin;


bool TSelectionProperties::IsPouzij() const {
    return SelectionAllowed && Pouzij;
}

bool TSelectionProperties::IsSelectedRow(int pRow) const {
    return IsPouzij() && fvOwner && ADBGridMarkSql::IsMarkedRow(fvOwner->DataSet(), SloupecOznacujiciVyber, pRow);
}

bool TSelectionProperties::AddMenuControls(bool pToolBar, bool pMainMenu) {
    if (!pToolBar && !pMainMenu) return false;
    if (!IsPouzij()) {
        // Controls from an earlier call are only hidden; their actions stay in fvActionList until
        // a later call gets past this test.
        if (ToolButton) ToolButton->setVisible(false);
        if (PolozkaMenu) PolozkaMenu->setVisible(false);
        return false;
    }
    // The former actions go before new ones are made, so repeated calls do not pile up sets with
    // the same shortcuts.
    delete fvActionList.data();
    fvActionList = nullptr;
    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    // Both arrays are indexed by a definition's Kind, so their order must agree: 0 toggles, 1
    // marks all, 2 unmarks all. A negative Kind is a separator and must not reach them.
    const int imageIndexes[] = {ToggleMarkImageIndex, MarkAllImageIndex, UnmarkAllImageIndex};
    const TMarkMode modes[] = {mmToggleCurrent, mmMarkAll, mmUnmarkAll};
    std::vector<QAction*> actions;
    for (int i = 0; i < ADBGridMarkSql::ActionCount; ++i) {
        const ADBGridMarkSql::TActionDef& d = ADBGridMarkSql::ActionDefs()[i];
        auto* a = new QAction(QString::fromUtf8(d.Caption), nullptr);
        a->setToolTip(a->text());
        a->setObjectName(QString::fromLatin1(d.Name));
        if (d.Kind < 0) {
            a->setSeparator(true);
        } else {
            if (images && images->ValidIndex(imageIndexes[d.Kind])) a->setIcon(images->GetIcon(imageIndexes[d.Kind]));
            a->setShortcut(d.Key);
            const TMarkMode mode = modes[d.Kind];
            QObject* context = fvOwner ? static_cast<QObject*>(fvOwner) : static_cast<QObject*>(a);
            guard::connect(DAlog::lcComponents(), a, &QAction::triggered, context,
                           [this, mode]() { MarkRecords(mode); });
        }
        actions.push_back(a);
    }
    return ADBGridMarkSql::AttachActions(actions, ToolButton, PolozkaMenu, pToolBar, pMainMenu, fvOwner, fvActionList);
}

// Needs a non-null fvOwner, which MarkRecords has checked. The record is found again by its
// number, not by a key.
void TSelectionProperties::RefreshAfterMarking() {
    db::DataSet* ds = fvOwner->DataSet();
    // The record's place among the shown rows.
    const int recNo = ds->recNo();
    const int top = fvOwner->rowAt(0);
    // recNo counts from 1, rows from 0. Record 12 with row 4 on top gives offset 7; after
    // reopening, 12 - 1 - 7 puts row 4 on top again. With no row at the top edge the offset is 0
    // and the record itself goes to the top.
    const int offset = top >= 0 ? recNo - 1 - top : 0;
    ds->close();
    ds->open();
    // Everything is fetched first, since the record number may lie beyond what reopening alone has
    // loaded.
    ds->fetchAll();
    ds->disableControls();
    ds->setRecNo(recNo);
    ds->enableControls();
    const int newTop = std::max(0, ds->recNo() - 1 - offset);
    if (QAbstractItemModel* m = fvOwner->model(); m && newTop < m->rowCount())
        fvOwner->scrollTo(m->index(newTop, 0), QAbstractItemView::PositionAtTop);
}

void TSelectionProperties::MarkRecords(TMarkMode pMode) {
    if (!fvOwner) return;
    db::DataSet* ds = fvOwner->DataSet();
    const ADBGridMarkSql::TMarkNames names = MarkNames(SelectionUserLogin);
    if (!SelectionAllowed || !ADBGridMarkSql::NamesUsable(names, ds)) return;
    db::Transaction* tr = ds->database()->defaultUpdateTransaction();
    db::Query q(tr);
    if (!ADBGridMarkSql::PrepareMarkTransaction(tr)) return;
    // Catching inside keeps one failed record from ending the loop over the data set; the other
    // marks are still written and committed.
    auto markRecord = [&](bool mark) {
        try {
            ADBGridMarkSql::ExecMarkSql(q, *ds, names,
                                        mark ? ADBGridMarkSql::InsertSql(names) : ADBGridMarkSql::DeleteSql(names));
        } catch (const std::exception&) {
            // Errors of one record's statement are left alone.
            DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Označení záznamu nelze zapsat"));
        }
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ds->disableControls();
    bool controlsOn = false;
    auto restore = [&]() {
        if (!controlsOn) ds->enableControls();
        controlsOn = true;
        QApplication::restoreOverrideCursor();
    };
    try {
        switch (pMode) {
            case mmToggleCurrent:
                markRecord(!ADBGridMarkSql::IsMarked(*ds, names.MarkColumn));
                break;
            case mmUnmarkAll:
                // A refusal leaves before the commit, with no mark statement run.
                if (!ADBGridMarkSql::ConfirmUnmarkAll(TabulkaVyberu)) {
                    restore();
                    return;
                }
                ADBGridMarkSql::ExecMarkSql(q, *ds, names, ADBGridMarkSql::DeleteAllSql(names));
                break;
            case mmInvertAll:
            case mmMarkAll:
                for (ds->first(); !ds->eof(); ds->next()) {
                    const bool marked = ADBGridMarkSql::IsMarked(*ds, names.MarkColumn);
                    // Inverting writes every record; marking all skips those already marked, so
                    // they get no second insert.
                    if (pMode == mmInvertAll)
                        markRecord(!marked);
                    else if (!marked)
                        markRecord(true);
                }
                break;
        }
        tr->commitRetaining();  // before the data set reads the marks again
        ds->enableControls();
        controlsOn = true;
        RefreshAfterMarking();
        // Toggling moves on to the next record, so pressing the key repeatedly marks one record
        // after another.
        if (pMode == mmToggleCurrent) ds->next();
        restore();
        tr->commitRetaining();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Záznamy nelze označit"));
        try {
            // Undoes only what came after the last commit: if the refresh fails, the marks are
            // already stored and stay.
            tr->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        restore();
    }
}

}  // namespace ADBGridAddons
