// ADBGrid: the older database grid.
//
// TADBGrid shows a db::DataSet through TATlmDbGrid and adds: sorting by a title click,
// done by rewriting the ORDER BY line of the data set's select (with the Czech
// collation for the two code columns) and reopening it; a sort arrow in the title;
// columns stretched to the client width with a minimum width; a width change made by
// the user taken from or given to the next column; alternate row colours and the
// focus colour; F3 and Ctrl+F3 find, hot find typed into the find column's title; the
// debug windows (Ctrl+Shift+Alt with a letter), the column auto-size shortcut and the
// record-information action. The per-user column layouts stay off while the unit's
// user and program code are empty (no part of the programs sets them).
//
// Source files by concern: ADBGrid.cpp (construction, painting, widths, mouse and
// focus), ADBGridSort.cpp (sorting and the ORDER BY rewrite), ADBGridFind.cpp (find,
// hot find, shortcuts, layouts).
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <memory>

#include "ADBGridAddons.h"
#include "AColumnStream.h"
#include "ATlmDbGrid.h"

class QPainter;

// The column of the older grid: the plain column with its alignments and the colour
// of its title.
class TColumn : public TDBGridColumn {
  public:
    TColumn(TDBGrid* pGrid, const QString& pFieldName, const QString& pTitle)
        : TDBGridColumn(pGrid, pFieldName, pTitle) {}
    Qt::Alignment Alignment = Qt::AlignLeft;       // of the cells
    Qt::Alignment TitleAlignment = Qt::AlignLeft;  // of the title
    QColor TitleFontColor;                          // invalid: the window text colour
    // Stored properties of the column that the grid does not use (colours, fonts,
    // pick list ...), kept as read and written back with the layout.
    AColumnStream::TColumnProps KeptProps;
    // The fitting's memory: the width given to the column from outside (a stored
    // layout, the form, the user's drag; -1: none) and the width the grid itself gave
    // it last (its field's default or a fitting).
    int FGivenWidth = -1;
    mutable int FGridWidth = -1;
};

// The user and program under which column layouts are stored; with both empty the
// layout storage and the column manager stay off. DefaultAlternateRowColor: the
// alternate row colour of grids that follow the unit default (invalid: none).
extern QString ColumnParamsUziv;
extern QString ColumnParamsKodProg;
extern QColor DefaultAlternateRowColor;

class TADBGrid : public TATlmDbGrid {
    Q_OBJECT
  public:
    using TNotifyEvent = std::function<void(TADBGrid& Sender)>;
    using TDrawColumnCellEvent = std::function<void(TADBGrid& Sender, QPainter& Canvas, const QRect& Rect,
                                                    int DataCol, TColumn* Column, TGridDrawState State)>;
    using TTitleClickEvent = std::function<void(TADBGrid& Sender, TColumn* Column)>;

    // Data sets with more records than this sort without finding the former record.
    static constexpr int FastSortLimit = 50000;
    // Narrowest column the stretching and the width transfer leave.
    static constexpr int MinColumnWidth = 22;

    explicit TADBGrid(QWidget* pParent = nullptr);
    ~TADBGrid() override;

    TColumn* ColumnAt(int pIndex) const;

    // --- published properties
    bool ColumnsResize() const { return FColumnsResize; }
    void SetColumnsResize(bool pOn);
    bool ColumnsSort = true;
    bool DblClickOnTitle = true;
    bool DoLocate = true;
    bool FastSort = false;
    bool ColumnsWidthChanging = true;
    bool HotFind = true;
    bool Find = true;
    bool ColorFocus() const { return FColorFocus; }
    void SetColorFocus(bool pOn);
    bool FetchAllAfterSort = false;
    bool AutoAlignTitle = false;
    bool AllowShortCutF = true;
    bool AllowColumnManager = true;
    QString GridAddName;
    QColor AlternateRowColor() const { return FAlternateRowColor; }
    void SetAlternateRowColor(const QColor& pColor);
    TDrawColumnCellEvent AfterDrawColumnCell;
    bool AllowAutosizeShortcut = false;
    TNotifyEvent OnHintFormShow;
    // Marking of records (first version); the setter copies the given object.
    ADBGridAddons::TSelectionProperties& SelectionProperties() { return *FSelectionProperties; }
    void SetSelectionProperties(const ADBGridAddons::TSelectionProperties& pProperties);
    // Form events.
    TDrawColumnCellEvent OnDrawColumnCell;
    TTitleClickEvent OnTitleClick;
    TNotifyEvent OnDblClick;

    // --- public properties and fields
    QString FindString;
    QString FindField() const { return FFindField; }
    void SetFindField(const QString& pField) { FFindField = pField; }
    QString FindOrigin() const { return FFindOrigin; }
    void SetFindOrigin(const QString& pOrigin) { FFindOrigin = pOrigin; }
    QColor ColorActive;
    QColor ColorInactive;
    bool ColumnWidthChangedByUser = false;
    // Options of the class library's grid that this grid reads.
    bool dgColumnResize = true;
    bool dgRowSelect = true;
    bool dgMultiSelect = false;

    // --- sorting
    // pSortOrder: 0 ascending, 1 descending, 2 toggle. True when the data set was
    // reopened in the new order.
    bool SortColumns(TColumn* pColumn, int pSortOrder);
    bool SortColumnsSql(TColumn* pColumn, int pSortOrder);
    bool SortColumnsFast(TColumn* pColumn, int pSortOrder);
    void SortInicialize(int pColumnSort, bool pDesc);
    static void FixSortCollate(QString& pFieldName);
    // The ORDER BY rewrite, as the sort applies it to a line of the select.
    // pSuffix: "" or " DESC" as the order gives it (order 2: decided here); pSortAZ out.
    static QString RewriteOrderByLine(const QString& pLine, const QString& pKey, int pSortOrder, QString pSuffix,
                                      bool& pSortAZ);
    // The key of a UNION select: the number of the select-list item whose last word
    // (its part after the first ".") is the key; the key unchanged when none is.
    static QString UnionSortKey(const QString& pSql, const QString& pKey);
    int SortIndex() const { return FSortIndex; }
    bool SortAZ() const { return FSortAZ; }
    bool DrawArrow() const { return FDrawArrow; }

    // --- columns and widths
    void StretchColumns();
    void ColumnResizedByUser(int pIndex, int pDelta, int pOldWidth);
    void FitLastColumn();
    void ColorTitle(TColumn* pColumn);
    bool RowIsMultiSelected() const;
    bool FindColumnWithFieldName(const QString& pFieldName, int& pIndex) const;
    void p_ColumnVisible(const QString& pFieldName, bool pVisible);
    static int p_GetRow(const TADBGrid* pGrid);
    // The width of the client area (the indicator column included).
    int ClientWidth() const;
    // Widest text seen per column (titles at Loaded, cell texts while drawing).
    int ColMaxWidth(int pIndex) const { return pIndex >= 0 && pIndex < 1000 ? FColMaxWidths[pIndex] : 0; }

    // --- drawing helpers for OnDrawColumnCell handlers (the painter of the cell being
    // drawn is the canvas)
    void p_DrawFont(QPainter& pCanvas, const QRect& pRect, int pDataCol, TColumn* pColumn, TGridDrawState pState);
    void p_DrawBrush(QPainter& pCanvas, const QRect& pRect, TColumn* pColumn, TGridDrawState pState);
    void DrawCellHighlight_Public(QPainter& pCanvas, const QRect& pRect, TGridDrawState pState);
    void p_FillRect(QPainter& pCanvas, const QRect& pRect, TColumn* pColumn, TGridDrawState pState);
    // The data row (0-based, the title row never counted) of the cell being drawn; -1
    // while a title cell is drawn and before the first cell. TADBGrid20 has the same.
    int DrawDataRow() const { return FDrawRow; }
    // The text the title of a column shows now (hot-find text, shortened sort title).
    QString TitleText(int pIndex) const;

    // --- search and keys
    bool DoFind();
    bool GetFindString(QString& pText, bool& pFullText);
    bool DoHotFind(QChar pKey);
    QString HotText() const { return FHotText; }
    int FindColumn() const { return FColNum; }
    // The texts of the debug shortcuts (I, F, O, P); empty when there is nothing.
    QString IdFieldsText() const;
    QString FieldValuesText() const;
    QString FieldOriginsText() const;
    QString ParamValuesText() const;
    void AutoSizeColumns();
    void ActionOnExecute(QObject* Sender = nullptr);

    // --- column layouts
    bool ColumnParamsAllowed() const;
    // The layout key: the nearest form or frame, "_", the grid's name, "_" GridAddName.
    QString IdentifiName();
    void LoadOrSaveColumnParams(bool pSave);
    bool DefaultColumn() const { return FDefaultColumn; }
    void SetDefaultColumn(bool pOn) { FDefaultColumn = pOn; }
    // The column manager (installed by the column layouts unit; off while unset) and
    // the column stream of the layouts (to text and back).
    static std::function<void(TADBGrid&)> ColumnManagerHandler;
    static std::function<QByteArray(TADBGrid&)> ColumnsToStream;
    static std::function<void(TADBGrid&, const QByteArray&)> ColumnsFromStream;
    // What the three do unless the program puts its own: the columns as the class
    // library's plain columns in the stored layout format, and the column manager
    // window shown modally for this grid.
    static QByteArray DefaultColumnsToStream(TADBGrid& pGrid);
    static void DefaultColumnsFromStream(TADBGrid& pGrid, const QByteArray& pBytes);  // EColumnStreamError
    static void DefaultColumnManager(TADBGrid& pGrid);

    // Measures the titles (after the form built the columns).
    void Loaded();

    // The text the grid shows for a field of a row (0-based).
    QString CellText(int pRow, int pFieldIndex) const;

    // For the painting code.
    void DrawDataCell(QPainter& p, const QRect& rect, int row, int col);
    void DrawTitleCell(QPainter& p, const QRect& rect, int col);

  protected:
    std::shared_ptr<TDBGridColumn> CreateColumn(const QString& pFieldName, const QString& pTitle) override;
    // The width a column starts with: its field's usual characters (at most 40, the
    // stretching shares the rest by these widths), at least its title.
    int DefaultColumnWidth(const TDBGridColumn& pColumn) const override;
    void GridMouseDown(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos, bool pDouble) override;
    void GridMouseUp(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void DataSetChanged(int pChange, int pRow) override;

  private:
    friend class TADBGridTitleHeader;
    void titleClick(TColumn* pColumn);
    void restoreFindTitle();
    void endHotFind();
    bool keyDown(QKeyEvent* e);
    bool keyPress(QKeyEvent* e);
    bool hotFindDate(db::DataSet* pDataSet, const QString& pFieldName, const QString& pText);
    bool showFindInput(const QString& pCaption, const QString& pPrompt, bool& pFullText, QString& pText);
    void showDebugText(const QString& pText);
    void applyColor(const QColor& pColor);
    void trackSelSql();
    void fitSection(int pIndex, int pWidth);

    int FColSizIndex = -1;
    int FColSizOfs = 0;
    QString FHotText;
    bool FFullText = false;
    bool FFullTextNext = false;
    QString FFindTitle;
    quint16 FColNum = 0;
    int FOldSortIndex = -1;
    QString FOldSelSql;
    QString FFindField;
    QString FFindOrigin;
    bool FDoFirstAutoAlign = true;
    bool FDoStretchColumns = true;
    // A stretching asked for while the data set was closed: done when it opens, once the
    // columns know their fields' widths.
    bool FStretchWhenOpened = false;
    bool FDefaultColumn = false;
    bool FUseDefaultAlternateColor = true;
    QString FIdentifiName;
    std::array<int, 1000> FColMaxWidths;
    int FScrolledDistance = 0;
    int FDrawRow = -1;
    int FDrawCol = -1;
    int FSortIndex = -1;
    bool FDrawArrow = false;
    bool FSortAZ = true;
    bool FColumnsResize = true;
    bool FColorFocus = false;
    QColor FAlternateRowColor;
    QString FLastHotText;
    std::unique_ptr<ADBGridAddons::TSelectionProperties> FSelectionProperties;
    QRect fvRectMem{0, -1000, 0, 0};  // the last cell asked for its marked state
    bool fvSelectedMem = false;
    QColor FDrawFontColor;  // the text colour of the cell being drawn when not the default
    bool m_layoutLoaded = false;
    int m_sizeOldWidth = 0;
};
