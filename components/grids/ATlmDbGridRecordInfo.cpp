// The record-information action and window of the database grids.
#include <Db.h>

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "ATlmDbGrid.h"
#include "ActionGuard.h"
#include "ActionList.h"
#include "DAlog.h"
#include "fRecordInfo.h"

namespace {

// Finding one of these fields in the data set is enough for CreateMenu to offer the action.
// ShowRecordInfo reads the same five names as literals of its own, so a name changed here has to
// be changed there too.
const char* const kAuditFields[] = {"ZMENIL", "DAT_ZMEN", "INFO_ZMEN", "PROG_ZMEN", "PROG_INFO"};

}  // namespace

// Each of the three places is handled on its own and is skipped when its pointers are null. Before
// adding, each is searched for its own marker: the object name in the action list, ButtonName on
// the tool bar, MenuItemName in the menu. A second call therefore adds nothing twice.
void TATlmDbGrid::CreateMenu(QToolBar* pToolBar, QAction* pToolButtonAfter, QMenu* pMenu, QAction* pMenuItemAfter,
                            TActionList* pActionList, int pImageIndex) {
    try {
        db::DataSet* ds = DataSet();
        if (!ds) return;
        bool audit = false;
        for (const char* f : kAuditFields)
            if (ds->fieldIndex(QString::fromLatin1(f)) >= 0) audit = true;
        if (!audit) return;
        QAction* action = nullptr;
        if (pActionList) {
            for (QAction* a : pActionList->actions())
                if (a->objectName() == QLatin1String("aInfoOZaznamu")) action = a;
            if (!action) {
                // The new action takes over the exact spelling of the first matching category
                // already in the list, so that it joins that group; "EmptyData" is used only when
                // none matches.
                QString category = QStringLiteral("EmptyData");
                for (QAction* a : pActionList->actions()) {
                    const QString c = a->property("Category").toString();
                    if (c.compare(QLatin1String("emptydata"), Qt::CaseInsensitive) == 0 ||
                        c.compare(QLatin1String("dataempty"), Qt::CaseInsensitive) == 0 ||
                        c.compare(QLatin1String("emptyset"), Qt::CaseInsensitive) == 0) {
                        category = c;
                        break;
                    }
                }
                action = new QAction(QStringLiteral("Informace o záznamu"), pActionList->parent());
                action->setObjectName(QStringLiteral("aInfoOZaznamu"));
                action->setToolTip(QStringLiteral("Informace o záznamu"));
                action->setProperty("Category", category);
                action->setProperty("ImageIndex", pImageIndex);
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
                // The null argument makes ShowRecordInfo ask the grid for its data set when the
                // action is triggered, so a data set exchanged after this call is still the one
                // shown.
                guard::connect(DAlog::lcComponents(), action, &QAction::triggered, this,
                               [this]() { ShowRecordInfo(nullptr); });
                pActionList->addAction(action);
            }
        }
        if (pToolBar && pToolButtonAfter) {
            bool has = false;
            for (QAction* a : pToolBar->actions())
                if (a->property("ButtonName").toString() == QLatin1String("btnInfoOZaznamu")) has = true;
            if (!has) {
                const QList<QAction*> acts = pToolBar->actions();
                const int at = acts.indexOf(pToolButtonAfter);
                // Qt inserts before an action, so "after" means before the next one. With three
                // actions and the anchor at 0, before is acts[1]; with the anchor last or not
                // found it is null, and insertAction appends.
                QAction* before = (at >= 0 && at + 1 < acts.size()) ? acts[at + 1] : nullptr;
                QAction* button = action ? action : new QAction(QStringLiteral("Informace o záznamu"), pToolBar);
                // A tool bar shows an action once; the button is the action's place on it.
                button->setProperty("ButtonName", QStringLiteral("btnInfoOZaznamu"));
                pToolBar->insertAction(before, button);
            }
        }
        if (pMenu && pMenuItemAfter) {
            bool has = false;
            for (QAction* a : pMenu->actions())
                if (a->property("MenuItemName").toString() == QLatin1String("miInfoOZaznamu")) has = true;
            if (!has) {
                const QList<QAction*> acts = pMenu->actions();
                const int at = acts.indexOf(pMenuItemAfter);
                QAction* before = (at >= 0 && at + 1 < acts.size()) ? acts[at + 1] : nullptr;
                auto* item = new QAction(QStringLiteral("Informace o záznamu"), pMenu);
                item->setProperty("MenuItemName", QStringLiteral("miInfoOZaznamu"));
                // The menu gets an action of its own that only forwards to the shared one, so the
                // handler stays in one place.
                if (action)
                    guard::connect(DAlog::lcComponents(), item, &QAction::triggered, action,
                                   &QAction::trigger);
                pMenu->insertAction(before, item);
                pMenu->menuAction()->setVisible(true);
            }
        }
    } catch (...) {
        // No exception leaves this method: it is logged, and whatever was inserted before it stays
        // in place.
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Položku „Informace o záznamu“ nelze přidat do nabídky"));
    }
}

// A data set passed in wins over the grid's own. A closed or empty one has no current record to
// describe, so no window opens.
void TATlmDbGrid::ShowRecordInfo(db::DataSet* pDataSet) {
    db::DataSet* ds = pDataSet ? pDataSet : DataSet();
    if (!ds || !ds->active() || ds->isEmpty()) return;
    bool any = false;
    // A missing field reads as an empty string and leaves any alone; a field that exists sets any
    // even when its text is empty. The window thus opens for a record whose audit values are all
    // blank, but not for a data set without such fields.
    auto read = [&](const char* name) {
        const int i = ds->fieldIndex(QString::fromLatin1(name));
        if (i < 0) return QString();
        any = true;
        return ds->displayText(i);
    };
    const QString zmenil = read("ZMENIL");
    const QString datZmen = read("DAT_ZMEN");
    const QString infoZmen = read("INFO_ZMEN");
    QString prog = read("PROG_ZMEN");
    const QString progInfo = read("PROG_INFO");
    // PROG_INFO only stands in when PROG_ZMEN is missing or blank; when both have text, PROG_INFO
    // is not shown.
    if (prog.isEmpty()) prog = progInfo;
    if (any) TfrmRecordInfo::Show(zmenil, datZmen, infoZmen, prog);
}
