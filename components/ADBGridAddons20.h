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
#include <QString>
#include <functional>

#include "DADBGrid.h"

class TADBGrid20;
class QAction;
class QToolButton;
namespace db {
class Database;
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
    bool FDefaultVisible = true;  // visibility of the layout the grid was loaded with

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

  private:
    TADBGrid20* m_grid;
};

// --- Program-wide defaults (the host sets them once) ---------------------------------

extern QColor MarkedRecordColor;   // marked records: background or font colour (yellow)
extern int ToggleMarkImageIndex;   // 43
extern int MarkAllImageIndex;      // 43
extern int UnmarkAllImageIndex;    // 44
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
    // Remembers the grid's current columns as the default layout (through
    // ColumnsToTextHandler; nothing while none is installed).
    void p_MemoryColumnStream();
    // The column manager (through ColumnManagerHandler); its modal result, Cancel
    // while none is installed.
    int p_ZobrazColumnManager();

    QString fvMemoryNazev;    // layout name of the last load
    QString fvDefaultStream;  // layout text of the default layout
    TADBGrid20* fvOwner;

    // Installed by the layout unit: the layout text of a grid's columns, and the
    // column manager dialog of a grid.
    static std::function<QString(TADBGrid20&)> ColumnsToTextHandler;
    static std::function<int(TADBGrid20&)> ColumnManagerHandler;
};

// --- TSelectionProperties: record marking --------------------------------------------

class TSloupecAHodnota {
  public:
    QString Sloupec;  // refining column of the mark table
    QString Hodnota;  // refining value
    void Assign(const TSloupecAHodnota& pOther) {
        Sloupec = pOther.Sloupec;
        Hodnota = pOther.Hodnota;
    }
};

class TSelectionProperties {
  public:
    explicit TSelectionProperties(TADBGrid20* pOwner);
    void Assign(const TSelectionProperties& pOther);

    TSloupecAHodnota ZpresnujiciUdaje;
    QString TabulkaVyberu;           // the mark table
    QString SloupecOznacujiciVyber;  // mark column of the data set (marked: > 0)
    QString SloupecPrimarnihoKlice;  // key column of the data set and the mark table
    bool Pouzij = false;
    bool KontrolujHromadneOperace = true;  // marking depends on BulkOperationsAllowed
    QToolButton* ToolButton = nullptr;
    QAction* PolozkaMenu = nullptr;

    // Pouzij and (BulkOperationsAllowed or not KontrolujHromadneOperace).
    bool IsPouzij() const;
    // Marking in use and the mark column of the data set row (0-based) above 0.
    bool IsSelectedRow(int pRow) const;

    TADBGrid20* fvOwner;
};
