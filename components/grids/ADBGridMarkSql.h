// ADBGridMarkSql: what both grids' record marking shares: the statements on the
// mark table, running one of them for the current record, the question before
// unmarking all, and the action definitions. Table and column names reach the
// statements only after the identifier check (NamesUsable).
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <vector>
#include <QString>

class QAction;
class QToolButton;
class QWidget;
class TActionList;

namespace db {
class DataSet;
class Query;
class Transaction;
}  // namespace db

namespace ADBGridMarkSql {

struct TMarkNames;

// The refining column of a mark table and its value.
class TSloupecAHodnota {
  public:
    QString Sloupec;  // refining column of the mark table
    QString Hodnota;  // refining value
    void Assign(const TSloupecAHodnota& pOther) {
        Sloupec = pOther.Sloupec;
        Hodnota = pOther.Hodnota;
    }
};

// The marking settings both grids' TSelectionProperties hold: the mark table and its
// columns, whether the grid asks for marking, and the controls its actions go on.
class TSelectionSettings {
  public:
    TSloupecAHodnota ZpresnujiciUdaje;
    QString TabulkaVyberu;           // the mark table
    QString SloupecOznacujiciVyber;  // mark column of the data set (marked: > 0)
    QString SloupecPrimarnihoKlice;  // key column of the data set and the mark table
    bool Pouzij = false;
    QToolButton* ToolButton = nullptr;
    QAction* PolozkaMenu = nullptr;

    // The names the statements take, with the user login the marks carry.
    TMarkNames MarkNames(const QString& pUserLogin) const;

  protected:
    void AssignSettings(const TSelectionSettings& pOther);
};

// The data set row (0-based) has its mark column above 0; false for a closed data set
// or one without the column.
bool IsMarkedRow(const db::DataSet* ds, const QString& markColumn, int row);

// The update transaction made ready for a marking: a running one committed retaining,
// an idle one started; false (logged) when it cannot be.
bool PrepareMarkTransaction(db::Transaction* tr);

struct TMarkNames {
    QString Table;       // the mark table
    QString MarkColumn;  // the data set's mark column (marked: > 0)
    QString KeyColumn;   // key column of the data set and the mark table
    QString RefColumn;   // refining column of the mark table, empty: none
    QString RefValue;    // refining value
    QString UserLogin;
};

// Key and mark column set, a user login, plain identifiers, and a data set that is
// open on a database and has both fields.
bool NamesUsable(const TMarkNames& n, const db::DataSet* ds);

// The current record's mark column: marked (> 0); pIsNull for a NULL value or no record.
bool IsMarked(const db::DataSet& ds, const QString& markColumn, bool* pIsNull = nullptr);

QString MarkWhereClause(const TMarkNames& n);
QString InsertSql(const TMarkNames& n);
QString DeleteSql(const TMarkNames& n);
QString DeleteAllSql(const TMarkNames& n);

// Runs the statement for the current record (UZIV, VALUE = its key as text, VALUE2 =
// the refining value); nothing when its mark column is NULL.
void ExecMarkSql(db::Query& q, const db::DataSet& ds, const TMarkNames& n, const QString& sql);

// The question before all marks of the table are removed; true for Yes.
bool ConfirmUnmarkAll(const QString& table);

// The four actions in order: caption (also the hint), name of the first version's
// action, key, and which image index and operation they take (-1: the separator).
struct TActionDef {
    const char* Caption;
    const char* Name;
    QKeySequence Key;
    int Kind;  // 0 toggle current, 1 mark all, 2 unmark all, -1 separator
};
const TActionDef* ActionDefs();  // four entries
inline constexpr int ActionCount = 4;

// Puts the made actions behind the grid's tool button (as its drop-down, the first
// action as the button's own) and into the sub-menu of its menu item, owned by a new
// action list (pList); the grid gets them too for its keys. Without a button or menu
// item the actions are deleted and false comes back.
bool AttachActions(std::vector<QAction*>& pActions, QToolButton* pToolButton, QAction* pMenuItem, bool pToolBar,
                   bool pMainMenu, QWidget* pGrid, QPointer<TActionList>& pList);

}  // namespace ADBGridMarkSql
