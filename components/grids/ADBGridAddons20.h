// ADBGridAddons20: the column class of the newer grid and its property objects.
//
// TAColumn is the column of TADBGrid20: besides field, title, width and visibility it
// carries whether the automatic widths may change it, word wrapping, whether the
// user may switch it, a minimum width and its alignment. The three property objects
// of the grid (record marking, stored layouts and column manager, the grid's
// database, program and user) hold their settings and defaults here; the stored
// layouts, the column manager and the marking actions themselves come with their
// own units and reach the grid through the handlers below.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "ADBGridDefaults.h"
#include "ADBGridMarkSql.h"
#include "DADBGrid.h"

class TADBGrid20;
class QAction;
class QIODevice;
class QToolButton;
class QWidget;
class TActionList;
struct TAColumnKeptProps;
namespace db {
class Database;
class Query;
}

// --- Columns -------------------------------------------------------------------------

class TAColumn : public TDBGridColumn {
  public:
    TAColumn(TDBGrid* pGrid, const QString& pFieldName, const QString& pTitle);

    bool AllowResize = true;   // the automatic widths may change this column
    bool WordWrap = false;     // the text wraps and the row grows for it
    bool UserVisible = false;  // the user may switch the column on and off
    int MinWidth = 0;          // smallest automatic width; 0: the default minimum

    // Left, right or centred (Qt::AlignLeft / AlignRight / AlignHCenter). Unless set,
    // the field's: numbers right, everything else left.
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment pAlignment);
    bool AlignmentSet() const { return m_alignmentSet; }

    // Visible and AllowResize.
    bool p_JeMozneZmenitSirku() const;
    // The base column's field, title, visibility, width and alignment, then
    // AllowResize, WordWrap, UserVisible and MinWidth; the source must be a TAColumn
    // (std::bad_cast otherwise). The remembered width and the layout's visibility stay.
    void Assign(const TDBGridColumn& pSource);

    int FColMemorySize = -1;      // the width the column last had while visible
    // The width the column asks for when the columns are fitted to the grid: the last
    // width given to it from outside the fitting (its field's usual width, a stored
    // layout, the program, the user's drag); -1 while none was given.
    int FFitWidth = -1;
    bool FDefaultVisible = true;  // visibility of the layout the grid was loaded with
    // Stored-layout properties the grid does not use itself (colours, fonts, pick
    // list ...), kept as read so that a stored layout is written back whole.
    std::shared_ptr<const TAColumnKeptProps> FKeptProps;

  private:
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_alignmentSet = false;
};

// The columns of a TADBGrid20 as TAColumn items.
class TADBGridColumns {
  public:
    explicit TADBGridColumns(TADBGrid20* pGrid) : m_grid(pGrid) {}
    int Count() const;
    TAColumn* GetColumn(int pIndex) const;
    TAColumn* operator[](int pIndex) const { return GetColumn(pIndex); }
    TAColumn* Add(const QString& pFieldName = QString(), const QString& pTitle = QString());
    void Clear();

    // The columns in the stored layout format (AColumnStream.h), written to / read
    // from the device. Loading replaces the columns only when the whole stream
    // decoded (AColumnStream::EColumnStreamError otherwise, the columns unchanged).
    void SaveToStream(QIODevice& S) const;
    void LoadFromStream(QIODevice& S);

  private:
    TADBGrid20* m_grid;
};

// --- Program-wide defaults (the host sets them once) ---------------------------------

// The marking colour and images both grids share (ADBGridDefaults.h).
using ADBGridDefaults::MarkAllImageIndex;
using ADBGridDefaults::MarkedRecordColor;
using ADBGridDefaults::ToggleMarkImageIndex;
using ADBGridDefaults::UnmarkAllImageIndex;
extern bool BulkOperationsAllowed;  // true
extern bool ColumnManagerAllowed;   // true
extern QString DefaultUserLogin;    // empty
extern QString DefaultKodProg;      // empty
extern db::Database* DefaultDatabase;  // none

// --- TGridGlobalProperties: database, program code and user of one grid -------------

class TGridGlobalProperties {
  public:
    explicit TGridGlobalProperties(TADBGrid20* pOwner);
    void Assign(const TGridGlobalProperties& pOther);

    QString UserLogin;
    QString KodProg;
    db::Database* Database = nullptr;

    // The database of the grid's data set; else Database; else DefaultDatabase.
    db::Database* p_Database() const;
    QString p_KodProg() const;    // KodProg, else DefaultKodProg
    QString p_UserLogin() const;  // UserLogin, else DefaultUserLogin
    // A new query on p_Database and its default transaction; none without a database.
    std::unique_ptr<db::Query> p_CreateQuery() const;

    TADBGrid20* fvOwner;
};

// --- TColManagerProperties: stored layouts and the column manager --------------------

class TColManagerProperties {
  public:
    explicit TColManagerProperties(TADBGrid20* pOwner);
    void Assign(const TColManagerProperties& pOther);

    bool Pouzij = true;  // the grid uses stored layouts and the column manager

    // Pouzij, ColumnManagerAllowed, a database, a user login and a program code.
    bool p_PouzijColumnManager() const;
    // Remembers the grid's current columns as the default layout.
    void p_MemoryColumnStream();
    // The column manager dialog; its modal result.
    int p_ZobrazColumnManager();
    // Loads the stored layout of the grid (a new name first takes the current
    // columns as its default layout) or saves the columns under the name of the last
    // load. pExpansionName tells apart several layouts of one grid.
    void p_LoadOrSaveColumnParams(bool pSave, const QString& pExpansionName = QString());

    // The layout name: the nearest enclosing form or frame, "_", the grid's name and,
    // with an expansion name, "_" and that name.
    QString LayoutName(const QString& pExpansionName) const;

    enum TLayoutMode { lmLoad, lmSave, lmDelete };
    // Reads, writes or deletes the row of fvMemoryNazev in TLM$PARAMS; false after
    // the error box (the columns unchanged) or when layouts are not in use.
    bool ExecuteLayout(TLayoutMode pMode);
    // Loads or stores the size of the column manager dialog ("Height", "Width");
    // errors are ignored.
    void LoadSaveManagerSize(bool pSave, QWidget& pDialog, db::Query* pQuery) const;

    // The layout text of the grid's columns, and the columns from a layout text (the
    // layout's visibility becomes each column's default one); the latter raises
    // AColumnStream::EColumnStreamError for a text that does not decode.
    static QString ColumnsToText(TADBGrid20& pGrid);
    static void ColumnsFromText(TADBGrid20& pGrid, const QString& pText);

    QString fvMemoryNazev;    // layout name of the last load
    QString fvDefaultStream;  // layout text of the default layout
    TADBGrid20* fvOwner;
};

// --- TSelectionProperties: record marking --------------------------------------------

using ADBGridMarkSql::TSloupecAHodnota;

// The shared settings (ADBGridMarkSql::TSelectionSettings) and the newer grid's marking.
class TSelectionProperties : public ADBGridMarkSql::TSelectionSettings {
  public:
    explicit TSelectionProperties(TADBGrid20* pOwner);
    void Assign(const TSelectionProperties& pOther) { AssignSettings(pOther); }

    bool KontrolujHromadneOperace = true;  // marking depends on BulkOperationsAllowed

    // Pouzij and (BulkOperationsAllowed or not KontrolujHromadneOperace).
    bool IsPouzij() const;
    // Marking in use and the mark column of the data set row (0-based) above 0.
    bool IsSelectedRow(int pRow) const;
    // The same for the active record of the column's data set.
    bool IsSelected(const TAColumn* pColumn) const;

    // The marking actions (F11, Ctrl+F11, Shift+F11) on the tool button and/or in the
    // menu item; true when one of them was set up.
    bool AddMenuControls(bool pToolBar, bool pMainMenu);

    enum TMarkMode { mmToggleCurrent, mmInvertAll, mmMarkAll, mmUnmarkAll };
    void MarkRecords(TMarkMode pMode);
    // The grid has the focus, or the action came from a tool button or a menu item
    // (not from its shortcut).
    bool CanRunMarkAction(QAction* pAction) const;
    bool ConfirmUnmarkAll() const;
    QString MarkWhereClause() const;

    QPointer<TActionList> fvActionList;  // actions of the last AddMenuControls
    TADBGrid20* fvOwner;

  private:
    void MarkRecord(db::Query& pQuery, bool pMark, bool pToggle);
    void ExecMarkSql(db::Query& pQuery, const QString& pSql);
    void RefreshAfterMarking();
};
