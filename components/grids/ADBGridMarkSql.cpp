/*
 * Builds and runs the statements that keep a user's marked records in a mark table, and puts the
 * marking actions on a tool button, a menu item and the grid. TSelectionSettings::MarkNames
 * gathers the names and the login into a TMarkNames, which NamesUsable checks and the SQL builders
 * and ExecMarkSql then use. Table and column names become part of the statement text while values
 * are bound as parameters, so NamesUsable must have passed before a statement is built. The caller
 * owns the query and the transaction and does the committing after PrepareMarkTransaction.
 */
#include "ADBGridMarkSql.h"

#include <Db.h>

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "ActionList.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace ADBGridMarkSql {

void TSelectionSettings::AssignSettings(const TSelectionSettings& pOther) {
    Pouzij = pOther.Pouzij;
    TabulkaVyberu = pOther.TabulkaVyberu;
    SloupecOznacujiciVyber = pOther.SloupecOznacujiciVyber;
    SloupecPrimarnihoKlice = pOther.SloupecPrimarnihoKlice;
    ZpresnujiciUdaje.Assign(pOther.ZpresnujiciUdaje);
    // The button and the menu item are copied as pointers, so both settings then refer to the same
    // controls and neither owns them.
    ToolButton = pOther.ToolButton;
    PolozkaMenu = pOther.PolozkaMenu;
}

TMarkNames TSelectionSettings::MarkNames(const QString& pUserLogin) const {
    TMarkNames n;
    n.Table = TabulkaVyberu;
    n.MarkColumn = SloupecOznacujiciVyber;
    n.KeyColumn = SloupecPrimarnihoKlice;
    n.RefColumn = ZpresnujiciUdaje.Sloupec;
    n.RefValue = ZpresnujiciUdaje.Hodnota;
    n.UserLogin = pUserLogin;
    return n;
}

// Reads the given row by its number and not the current record, unlike IsMarked. Values of 1 or 2
// count as marked; 0, a negative number, NULL or a text that is no number do not.
bool IsMarkedRow(const db::DataSet* ds, const QString& markColumn, int row) {
    if (markColumn.isEmpty() || !ds || !ds->active()) return false;
    const int fi = ds->fieldIndex(markColumn);
    if (fi < 0) return false;
    const QVariant v = ds->valueAt(row, fi);
    return v.isValid() && !v.isNull() && v.toLongLong() > 0;
}

// Committing what a running transaction already holds means that a later rollback of the marking
// undoes the marking alone and not earlier work.
bool PrepareMarkTransaction(db::Transaction* tr) {
    try {
        if (tr->active())
            tr->commitRetaining();
        else
            tr->start();
        return true;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Transakci označování nelze připravit"));
        return false;
    }
}

// MarkColumn gets no identifier check because it goes into no statement; it is only looked up
// among the data set's fields.
bool NamesUsable(const TMarkNames& n, const db::DataSet* ds) {
    if (n.KeyColumn.isEmpty() || n.MarkColumn.isEmpty() || n.UserLogin.isEmpty()) return false;
    if (!db::isValidIdentifier(n.Table) || !db::isValidIdentifier(n.KeyColumn)) return false;
    if (!n.RefColumn.isEmpty() && !db::isValidIdentifier(n.RefColumn)) return false;
    if (!ds || !ds->active() || !ds->database()) return false;
    return ds->fieldIndex(n.KeyColumn) >= 0 && ds->fieldIndex(n.MarkColumn) >= 0;
}

// An empty data set counts as NULL, which lets ExecMarkSql tell "no record to work on" from "not
// marked".
bool IsMarked(const db::DataSet& ds, const QString& markColumn, bool* pIsNull) {
    const QVariant v = ds.isEmpty() ? QVariant() : ds.value(markColumn);
    const bool isNull = !v.isValid() || v.isNull();
    if (pIsNull) *pIsNull = isNull;
    return !isNull && v.toLongLong() > 0;
}

// With key column ID and refining column TYP this gives "(UZIV=:UZIV) AND (ID=:VALUE) AND
// (TYP=:VALUE2)"; without a refining column the last part and its parameter are missing.
QString MarkWhereClause(const TMarkNames& n) {
    QString w = QStringLiteral("(UZIV=:UZIV)");
    w += QStringLiteral(" AND (%1=:VALUE)").arg(n.KeyColumn);
    if (!n.RefColumn.isEmpty()) w += QStringLiteral(" AND (%1=:VALUE2)").arg(n.RefColumn);
    return w;
}

// With ID and TYP on a table T: "insert into T (UZIV, ID,TYP) values (:UZIV,:VALUE,:VALUE2)".
// Column and parameter have to appear or vanish together.
QString InsertSql(const TMarkNames& n) {
    const bool refine = !n.RefColumn.isEmpty();
    return QStringLiteral("insert into %1 (UZIV, %2%3) values (:UZIV,:VALUE%4)")
        .arg(n.Table, n.KeyColumn, refine ? QStringLiteral(",") + n.RefColumn : QString(),
             refine ? QStringLiteral(",:VALUE2") : QString());
}

QString DeleteSql(const TMarkNames& n) {
    return QStringLiteral("delete from %1 where %2").arg(n.Table, MarkWhereClause(n));
}

// Takes in all rows of the user, whatever their key or refining value, so also marks of records
// the grid does not show.
QString DeleteAllSql(const TMarkNames& n) {
    return QStringLiteral("delete from %1 where (UZIV=:UZIV)").arg(n.Table);
}

// The NULL test comes first for every statement, including the one that removes all marks. That
// statement has only UZIV, hence the question before each parameter is set.
void ExecMarkSql(db::Query& q, const db::DataSet& ds, const TMarkNames& n, const QString& sql) {
    bool isNull = false;
    IsMarked(ds, n.MarkColumn, &isNull);
    if (isNull) return;
    q.close();
    q.setSql(sql);
    if (q.hasParam(QStringLiteral("UZIV"))) q.setParam(QStringLiteral("UZIV"), n.UserLogin);
    if (q.hasParam(QStringLiteral("VALUE"))) q.setParam(QStringLiteral("VALUE"), ds.asString(n.KeyColumn));
    if (q.hasParam(QStringLiteral("VALUE2"))) q.setParam(QStringLiteral("VALUE2"), n.RefValue);
    q.execQuery();
}

// The second button, No, is the default, so Enter alone removes nothing.
bool ConfirmUnmarkAll(const QString& table) {
    const QString text =
        table.toUpper() == QLatin1String("ZMENA_VYBER")
            ? QStringLiteral("Opravdu si přejete odznačit veškeré skladové pohyby všech typů a na všech skladových místech?")
            : QStringLiteral("Opravdu si přejete odznačit veškeré záznamy?");
    return RIdiro::DA_MessageBox(text, QStringLiteral("Dotaz"),
                                 RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2) == RIdiro::IDYES;
}

const TActionDef* ActionDefs() {
    static const TActionDef defs[ActionCount] = {
        {"Označení/Odznačení záznamu", "ToggleRecSel", QKeySequence(Qt::Key_F11), 0},
        {"-", "", QKeySequence(), -1},
        {"Označení všech zobrazených záznamů", "SelectAllVisible", QKeySequence(Qt::CTRL | Qt::Key_F11), 1},
        {"Odznačení všech záznamů", "DeselectAll", QKeySequence(Qt::SHIFT | Qt::Key_F11), 2},
    };
    return defs;
}

bool AttachActions(std::vector<QAction*>& pActions, QToolButton* pToolButton, QAction* pMenuItem, bool pToolBar,
                   bool pMainMenu, QWidget* pGrid, QPointer<TActionList>& pList) {
    // The list becomes the parent of the actions, so deleting the list deletes them and takes them
    // out of the button's menu, the sub-menu and the grid.
    auto adopt = [&](QObject* owner) {
        pList = new TActionList(owner);
        pList->setExclusive(false);
        for (QAction* a : pActions) {
            a->setParent(pList);
            pList->addAction(a);
        }
    };
    bool any = false;
    if (pToolBar && pToolButton) {
        QWidget* bar = pToolButton->parentWidget();
        QObject* owner = bar && bar->parent() ? bar->parent() : static_cast<QObject*>(bar);
        // A tool button does not own the menu set on it, so the one from an earlier call is
        // deleted here.
        delete pToolButton->menu();
        adopt(owner);
        auto* popup = new QMenu(qobject_cast<QWidget*>(owner));
        for (QAction* a : pActions) popup->addAction(a);
        pToolButton->setVisible(true);
        // In a QToolBar the visibility of a widget belongs to the action that holds it; showing
        // the button alone would not be enough.
        if (auto* tb = qobject_cast<QToolBar*>(bar)) {
            for (QAction* a : tb->actions())
                if (tb->widgetForAction(a) == pToolButton) a->setVisible(true);
        }
        pToolButton->setMenu(popup);
        pToolButton->setPopupMode(QToolButton::MenuButtonPopup);
        pToolButton->setDefaultAction(pActions.front());
        any = true;
    }
    if (pMainMenu && pMenuItem) {
        pMenuItem->setVisible(true);
        // With a tool button handled above the list exists already and is shared; otherwise the
        // parent of the menu item owns it.
        if (!pList) adopt(pMenuItem->parent());
        QMenu* sub = pMenuItem->menu();
        if (!sub) {
            sub = new QMenu(qobject_cast<QWidget*>(pMenuItem->parent()));
            pMenuItem->setMenu(sub);
        }
        sub->clear();
        for (QAction* a : pActions) sub->addAction(a);
        any = true;
    }
    // This test works only if the caller passes pList empty; a list left from an earlier call
    // would also keep the new actions from being adopted.
    if (!pList) {  // neither the button nor the menu item is there
        qDeleteAll(pActions);
        pActions.clear();
        return false;
    }
    if (pGrid)
        for (QAction* a : pActions) pGrid->addAction(a);
    return any;
}

}  // namespace ADBGridMarkSql
