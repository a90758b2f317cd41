// ATlmDbGrid: the common base of the component set's database grids.
//
// TATlmDbGrid adds to the plain TDBGrid what the older and the newer grid share: the
// title icons (two sort arrows and an attachment clip), the record that was current
// before a click (to tell a second click on the current record from a click that
// moves the cursor), the column under the mouse, per-column hints supplied by an
// event, the wheel only while the grid has the focus, and a click on a data cell
// that never scrolls the grid sideways.
//
// Mouse events of the title row (the header widget) and of the data cells reach the
// same handlers, in the grid's own coordinates.
#pragma once

#include <QFlags>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <memory>

#include "DADBGrid.h"
#include "ImageList.h"

class QPainter;
class QAction;
class QMenu;
class QToolBar;
class TActionList;

// The draw state of a cell.
enum TGridDrawStateItem { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
using TGridDrawState = QFlags<TGridDrawStateItem>;

enum class TTitleIcon { icoSipkaAZ, icoSipkaZA, icoSponka };

class TATlmDbGrid;

// Asked for the hint of a data cell whose column's field is in the hint list.
using TOnCustomHint = std::function<void(TATlmDbGrid& Sender, const QString& pFieldName, QString& pHint)>;
using TOnGridMouse =
    std::function<void(TATlmDbGrid& Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;

// The pixel width of the arrow picture (written by every grid constructor).
extern int SipkaWidth;

class TATlmDbGrid : public TDBGrid {
    Q_OBJECT
  public:
    explicit TATlmDbGrid(QWidget* pParent = nullptr);
    ~TATlmDbGrid() override;

    // The grid column under the mouse cursor (grid coordinates: the indicator, when
    // shown, is column 0); -1 outside the cells.
    int ColumnClickIndex() const;
    // Draws a title icon with its top-left corner at (pPosX, pPosY).
    void IconDraw(QPainter& pPainter, TTitleIcon pTitleIcon, int pPosX, int pPosY) const;
    // Adds a field name to the hint list (once; exact comparison).
    void CustomHintColumnsAdd(const QString& pColumn);
    const QStringList* CustomHintColumns() const { return m_customHintColumns.get(); }

    TOnCustomHint OnCustomHint;
    TOnGridMouse OnMouseDown;
    TOnGridMouse OnMouseUp;

    // The first visible scrollable column (the horizontal scroll position in columns).
    int LeftCol() const;
    void SetLeftCol(int pCol);

    const TImageList* ImageListSipka() const { return FImageListSipka; }
    const TImageList* ImageListSponka() const { return FImageListSponka; }

    // The text of a number cell in the system's format (decimal comma): a field
    // without a display format, currency flag or text handler whose value is a
    // floating or a decimal number, whatever type the field reports. Floating values
    // with pFloatPattern are formatted by "#,##0.######", otherwise in the general
    // form ("4,2"); decimals exactly, without trailing zeros. False for any other
    // cell, which keeps the field's display text.
    static bool NumberCellText(const db::DataSet& pDataSet, int pRow, int pField, bool pFloatPattern,
                               QString& pText);

    // The arrow and clip pictures (13 x 8 and 16 x 16, transparent background).
    static QPixmap ArrowPicture(bool pUp);
    static QPixmap ClipPicture();

    // The record-information action: an action "aInfoOZaznamu" of the list, a place
    // on the tool bar after the given button and a menu item after the given item,
    // each added once; only for a data set with one of the fields ZMENIL, DAT_ZMEN,
    // INFO_ZMEN, PROG_ZMEN, PROG_INFO.
    void CreateMenu(QToolBar* pToolBar, QAction* pToolButtonAfter, QMenu* pMenu, QAction* pMenuItemAfter,
                    TActionList* pActionList, int pImageIndex);
    // Who changed the current record (of the given data set, else the grid's).
    void ShowRecordInfo(db::DataSet* pDataSet = nullptr);

    // State of the last clicks, readable for forms and tests.
    int PrevRecNo() const { return fvPrevRecNo; }
    bool ClickOnSelection() const { return fvClickOnSelection; }
    bool TitleClicked() const { return fvTitleClicked; }

  protected:
    // A Boolean field without a text handler drawn as a check box in the middle of the
    // cell (nothing for NULL); false for any other cell, which is drawn as text.
    bool DrawBooleanCell(QPainter& pCanvas, const QRect& pRect, int pRow, int pField) const;

    // The record number of the data set's current record; -1 without an open one.
    int CurrentRecNo() const;

    // The handlers of the grid's mouse events in grid coordinates; pTitle: the press
    // hit the title row. The base steps are in GridMouseDown / GridMouseUp; the
    // newer grid wraps them.
    virtual void GridMouseDown(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos, bool pDouble);
    virtual void GridMouseUp(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos);
    virtual void GridMouseMove(Qt::KeyboardModifiers pShift, QPoint pPos);
    // Hands the press to the underlying view (selection, current record).
    void InheritedMousePress(QMouseEvent* e);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* pObj, QEvent* e) override;

    int fvPrevRecNo = -1;
    bool fvClickOnSelection = false;
    bool fvTitleClicked = false;

  private:
    void customHint(QPoint pPos);
    TImageList* FImageListSipka;
    TImageList* FImageListSponka;
    std::unique_ptr<QStringList> m_customHintColumns;
    QMouseEvent* m_pendingPress = nullptr;
};
