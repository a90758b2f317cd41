// ADBGrid20: the newer database grid, the list grid of most forms.
//
// TADBGrid20 shows a db::DataSet through TATlmDbGrid with columns of its own kind
// (TAColumn) and adds: sorting by a title click, done by rewriting the ORDER BY of the
// data set's select (a data set in memory: by an index of the field, texts in Czech
// order), with a sort arrow in the title; a find dialog (F3, Ctrl+F3) and
// a quick search or quick filter typed into the title of the active column;
// automatic column widths that fill the grid; rows that grow for word-wrapped
// columns; coloured rows (marked records, alternate rows, the focus colour); a menu
// on the title row; debug windows (Ctrl+Alt+Shift with a letter) and the
// record-information action. Painting is the grid's own: a delegate draws the data
// cells and the title header the titles.
//
// Source files by concern: ADBGrid20.cpp (construction, painting, mouse and keys),
// ADBGrid20Sort.cpp (sorting, ORDER BY builder, find, quick search and filter),
// ADBGrid20Widths.cpp (column widths), ADBGrid20Debug.cpp (debug windows and record
// information).
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFlags>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "ADBGridAddons20.h"
#include "ATlmDbGrid.h"
#include "fVyhledavani.h"

class QMenu;
class QPainter;
class QToolBar;
class QActionGroup;
class QMenuBar;
class TActionList;
namespace db {
struct DataSetField;
}

// The colours of a data cell that a form may change before the cell is filled.
struct TCellColors {
    QColor Font;
    QColor Brush;
};

// Alternate row colour of every grid whose own is not set (invalid: none).
extern QColor GlobalAlternateRowColor;
// Selected rows drawn with the style's item highlight instead of a plain fill.
extern bool HighlightSelectedRows;

struct TAColumnResizeInfo {
    int Index = 0;
    int width = 0;
    double percentage = 0;
};

class TADBGrid20 : public TATlmDbGrid {
    Q_OBJECT
  public:
    enum TSortAkce { saAsc, saDesc, saInvert };
    enum TRychlaAkce { raZastrel = 0x1, raFiltr = 0x2 };
    using TRychlaAkceSet = int;

    using TOnDrawChangeColor =
        std::function<void(TADBGrid20& Sender, TAColumn* Column, TGridDrawState State, TCellColors& Colors)>;
    using TOnDrawText = std::function<void(TADBGrid20& Sender, QPainter& Canvas, const QRect& Rect, TAColumn* Column,
                                           TGridDrawState State, bool& ProvedDefault)>;
    using TOnDrawColumnCell = std::function<void(TADBGrid20& Sender, QPainter& Canvas, const QRect& Rect, int DataCol,
                                                 TAColumn* Column, TGridDrawState State)>;
    using TNotifyEvent = std::function<void(TADBGrid20& Sender)>;
    using TOnTitleClick = std::function<void(TADBGrid20& Sender, TAColumn* Column)>;

    // One item of an ORDER BY clause.
    struct TOrderField {
        TOrderField(const QString& pName, bool pDesc) : Name(pName), Desc(pDesc) {}
        QString Name;  // the item without " DESC" (NULLS FIRST/LAST and ASC stay)
        bool Desc = false;
    };
    using TOrderFieldPtr = std::shared_ptr<TOrderField>;

    // The items of an ORDER BY clause; items moved into another list are shared.
    class TOrderFields {
      public:
        explicit TOrderFields(const QString& pText = QString());
        void p_Add(const QString& pField, bool pDesc);
        QString p_GetSql() const;
        // Puts the items of pNew first with the new direction (pAscending out).
        void p_Uprav(const TOrderFields& pNew, TSortAkce pAkce, bool& pAscending);
        // Names that are select-list columns of a UNION become their positions.
        void p_PrevedNaCisla(const QString& pSql, db::Database* pDb, db::DataSet* pSet);
        std::vector<TOrderFieldPtr> fvList;
    };

    // Quick-search or quick-filter texts per field name (exact comparison).
    class TAktivColumns {
      public:
        void p_Clear() { fvColumns.clear(); }
        void p_Add(const QString& pFieldName, const QString& pValue);
        bool p_Exists(const QString& pFieldName) const { return fvColumns.contains(pFieldName); }
        bool p_GetValue(const QString& pFieldName, QString& pValue) const;
        void p_Remove(const QString& pFieldName) { fvColumns.remove(pFieldName); }
        bool p_AllIsEmpty() const;
        QMap<QString, QString> fvColumns;
    };

    explicit TADBGrid20(QWidget* pParent = nullptr);
    ~TADBGrid20() override;

    TADBGridColumns Columns() { return TADBGridColumns(this); }
    TAColumn* AColumn(int pIndex) const;

    // --- published properties
    TSelectionProperties& TlmSelection() { return *FSelectionProperties; }
    TColManagerProperties& TlmColManager() { return *FColManagerProperties; }
    TGridGlobalProperties& TlmGlobal() { return *FGridGlobalProperties; }
    bool ColumnsSort = true;  // a title click sorts
    bool DoLocate = true;     // after a sort the former current record is found again
    QColor AlternateRowColor;  // even records' background; invalid: none
    int MaxMemoLines() const { return FMaxMemoLines; }
    void SetMaxMemoLines(int pLines);
    TOnDrawChangeColor OnDrawChangeColor;
    TOnDrawText OnDrawText;
    TOnDrawColumnCell OnDrawColumnCell;
    bool ColorFocus() const { return FColorFocus; }
    void SetColorFocus(bool pOn);
    TRychlaAkce RychlaAkce() const { return FRychlaAkce; }
    void SetRychlaAkce(TRychlaAkce pAkce);
    bool TitlePopupMenu = true;
    bool PrizpusobitSirceOkna() const { return FGridWindowFit; }
    void SetPrizpusobitSirceOkna(bool pOn) { FGridWindowFit = pOn; }
    bool VzdyGenerovatSloupce = false;  // every width fitting first rebuilds the columns
    TNotifyEvent OnHintFormShow;
    bool NastaveniSloupcuPovoleno = false;
    bool AllowShortCutF = true;
    bool AllowAutoSizeShortcut = true;
    bool AllowCallWithVerticalBar = false;
    bool AllowMultiMarkF11 = false;
    // The font of a data row when it is not the grid's (a form that draws some rows
    // bold); painting and the widths by text both use it.
    std::function<QFont(const TADBGrid20& Sender, int Row)> OnRowFont;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TOnTitleClick OnTitleClick;

    // Grid options of the class library's grid that this grid reads.
    bool dgColumnResize = true;
    bool dgColLines = true;
    bool dgRowLines = true;
    bool dgRowSelect = true;
    bool dgTitleClick = false;
    bool dgMultiSelect = false;
    bool ReadOnly = true;

    // --- operations
    TAColumn* p_GetColumn(const QString& pFieldName) const;
    bool p_GetColumn(const QString& pFieldName, int& pIndex) const;
    static int p_GetRow(const TADBGrid20* pGrid);
    void p_SetColumnTitle(const QString& pFieldName, const QString& pTitle);
    void p_SetColumnVisible(const QString& pFieldName, bool pVisible);
    int p_GetVisibleColumnsCount() const;
    int p_GetVisibleColumnsWidth() const;
    bool p_DrawObarvuj() const;
    // The data row (0-based, the title row never counted) of the cell being drawn, for
    // the colour and text events; -1 while a title cell is drawn and before the
    // first cell. TADBGrid has the same.
    int DrawDataRow() const { return FDrawRow; }
    // Draws a cell text as the grid does (for OnDrawText handlers).
    void p_DrawText(QPainter& pCanvas, const QString& pText, const QRect& pRect, TAColumn* pColumn) const;
    void DrawCellHighlight_Public(QPainter& pCanvas, const QRect& pRect, TGridDrawState pState) const;
    // The text the grid shows for a field of a row (0-based).
    QString CellText(int pRow, int pFieldIndex) const;
    // The font a data row is drawn in (OnRowFont, else the grid's).
    QFont RowFont(int pRow) const;
    // The characters a field shows by default: the length of a text, the usual width
    // of a number or a date.
    static int FieldDisplayChars(const db::DataSetField& pField);
    // Those characters (at most pMaxChars) in a font, with the cell's margins.
    static int FieldTextWidth(const db::DataSetField& pField, const QFontMetrics& pFont, int pMaxChars = 80);

    // Growing rows: recompute the row heights at the next paint.
    void RequestRowHeights();
    int MeasureRowHeight(int pRow) const;

    // Sorting and searching.
    bool p_Sort(TAColumn* pColumn, TSortAkce pAkce, bool pLocate);
    bool p_Sort(int pColumn, TSortAkce pAkce, bool pLocate);
    bool p_Sort(const QString& pColumn, bool pAsc);
    void p_GetColumnSort(QString& pColumn, bool& pAsc) const;
    bool p_InitTitle(const QString& pFieldName, TSortAkce pSortAkce);
    bool DoFind(bool pJdiNaDalsi);
    void ClearQuickText(TRychlaAkceSet pModes);
    // Typed characters; false when the character was refused.
    bool QuickSearchKey(QChar pKey);
    bool QuickFilterKey(QChar pKey);
    const TAktivColumns& AktivColumns() const { return FAktivColumns; }
    QString AktivColumn() const { return FAktivColumn; }
    bool SortAscending() const { return FSortAscending; }
    bool DrawSortArrow() const { return FDrawSortArrow; }

    // Column widths.
    int p_SirkaGridu() const;
    void p_RoztahniSloupceDoOkna(QObject* Sender = nullptr);
    void p_RoztahniSloupcePodleTextu(QObject* Sender = nullptr);
    void p_RoztahniSloupcePodleTextuDoOkna(QObject* Sender = nullptr);

    // Debug windows (the record information is the base grid's). The five debug texts (Ctrl+Alt+Shift with I, F, O, P; Q the select).
    QString IdFieldsText() const;
    QString FieldValuesText() const;
    QString FieldOriginsText() const;
    QString ParamValuesText() const;
    static QString DebugLine(const QString& pName, const QString& pValue);
    // Shows a text in the grid's SQL window (modal).
    void showDebugText(const QString& pText);

    // The title menu (made on first use, rebuilt before every showing).
    QMenu* BuildTitlePopupMenu();
    void ToggleGridWindowFit();

    // The column settings dialog (TfrmNastaveniSloupcu).
    void p_ZobrazNastaveniSloupcu(QObject* Sender = nullptr);

    // Remembers the design layout as the default one (after the form built the columns).
    void Loaded();

    // For the painting code.
    void DrawDataCell(QPainter& p, const QRect& rect, int row, int col);
    void DrawTitleCell(QPainter& p, const QRect& rect, int col);
    // Title text and font colour of a column.
    void TitleTextAndColor(TAColumn* pColumn, QString& pText, QColor& pColor) const;

  protected:
    std::shared_ptr<TDBGridColumn> CreateColumn(const QString& pFieldName, const QString& pTitle) override;
    int DefaultColumnWidth(const TDBGridColumn& pColumn) const override;
    void DataSetChanged(int pChange, int pRow) override;
    void GridMouseDown(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos, bool pDouble) override;
    void GridMouseUp(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void changeEvent(QEvent* e) override;

  private:
    friend class TADBGridColumns;
    void titleClick(TAColumn* pColumn);
    void repaintTitle();
    void selectBookmarkRange();
    void updateRowHeights();
    void fitColumnsToGrid(bool pLastColumnsOnly);
    // The width a column's title needs in full (text, margins and the sort arrow).
    int titleWidth(const TAColumn& pColumn) const;
    void rightColumnsResizeInfo(int pIndex, int& pTotal, std::vector<TAColumnResizeInfo>& pInfos) const;
    void resizeRightColumns(int pIndex, int pTotal, const std::vector<TAColumnResizeInfo>& pInfos, int pOldWidth,
                            int pDelta);
    void fitLastColumn();
    void columnWidthsChanged(int pColumn);
    void updateScrollBars();
    void ShowSelectSql();
    bool quickSearchDate(const QString& pText);
    bool sortDataSet(TAColumn* pColumn, const QString& pOrderText, TSortAkce pAkce, bool pLocate);
    bool sortMemory(TAColumn* pColumn, TSortAkce pAkce);
    bool quickFilterRecord(const QVector<QVariant>& pValues) const;
    void applyQuickFilter();
    bool isRowSelected(int pRow) const;
    void showTitlePopupMenu(QPoint pGlobal);

    bool FRowHeightsUpdateNeeded = true;
    QColor FColorActive;
    QColor FColorInactive;
    int FDrawRow = -1;
    int FDrawCol = -1;
    QPointer<QMenu> FPopupMenu;
    bool FTitleClicked = false;
    bool FColorFocus = false;
    TRychlaAkce FRychlaAkce = raZastrel;
    QString FFindString;
    TOperatorVyhledavani FFindOperator = TOperatorVyhledavani::ovObsahuje;
    TAktivColumns FAktivColumns;
    QString FAktivColumn;
    bool FSortAscending = true;
    bool FDrawSortArrow = false;
    mutable QRect fvRectMem = QRect(0, -1000, 0, 0);
    mutable bool fvSelectedMem = false;
    int FMaxMemoLines = 0;
    QString FLastHotText;
    int FWidthMemory = 0;
    bool FGridWindowFit = true;
    int FColSizIndex = -1;
    int FColSizOfs = 0;
    bool FVertScrollbarShowing = false;
    bool FVertScrollHideResize = false;
    bool m_inWidths = false;
    bool m_fitWhenOpened = false;  // a fitting asked for while the data set was closed
    Qt::MouseButton m_titleButton = Qt::NoButton;
    bool m_quickFilterOn = false;
    std::unique_ptr<TSelectionProperties> FSelectionProperties;
    std::unique_ptr<TColManagerProperties> FColManagerProperties;
    std::unique_ptr<TGridGlobalProperties> FGridGlobalProperties;
};
