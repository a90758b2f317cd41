/*
 * Paints a database grid, fits its column widths to the window and keeps the user's column layout.
 * The first show loads the stored layout and the destructor saves it. Fitting runs on resize, on
 * request and, if the data set was closed at the time, once it opens; FDoStretchColumns keeps one
 * width change from starting another. A border drag begins in GridMouseDown, which records column,
 * position and width, and ends in GridMouseUp, which moves the width between neighbours. Cell
 * painting passes the current cell to the drawing helpers through FDrawRow, FDrawCol and
 * FDrawFontColor, so these must be set before a helper runs.
 */
#include "ADBGrid.h"
#include "ADBGridFit.h"
#include "AGridTitleHeader.h"
#include "ActionGuard.h"

#include <Db.h>

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include "DAlog.h"
#include "ADBGrid20.h"
#include "uAKomponenty.h"

QString ColumnParamsUziv;
QString ColumnParamsKodProg;
// A grid without a colour of its own picks this up when it is shown or gains focus, so a later
// change reaches an open grid only at its next focus.
QColor DefaultAlternateRowColor;  // invalid: none

// These three hooks are static: a function assigned here serves all grids of the program, and the
// defaults apply until then.
std::function<void(TADBGrid&)> TADBGrid::ColumnManagerHandler = TADBGrid::DefaultColumnManager;
std::function<QByteArray(TADBGrid&)> TADBGrid::ColumnsToStream = TADBGrid::DefaultColumnsToStream;
std::function<void(TADBGrid&, const QByteArray&)> TADBGrid::ColumnsFromStream = TADBGrid::DefaultColumnsFromStream;

namespace {

// Drops the vertical bits, so that the result can be compared with a single horizontal flag and
// combined with AlignVCenter when drawing.
Qt::Alignment horizontal(Qt::Alignment a) {
    return a & Qt::AlignHorizontal_Mask;
}

}  // namespace

// --- Construction ------------------------------------------------------------------------

TADBGrid::TADBGrid(QWidget* pParent) : TATlmDbGrid(pParent) {
    // One pixel is the starting value; Loaded puts the title widths in and DrawDataCell only ever
    // raises them.
    FColMaxWidths.fill(1);
    FSelectionProperties = std::make_unique<ADBGridAddons::TSelectionProperties>(this);
    ColorActive = palette().color(QPalette::Base);
    ColorInactive = palette().color(QPalette::Button);
    auto* header = new TGridTitleHeader<TADBGrid>(this);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSectionsMovable(false);  // columns are not dragged by their titles
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Without this the header would hold sections at the style's own minimum and a narrower stored
    // or fitted width would not take effect.
    header->setMinimumSectionSize(1);
    SetTitleHeader(header);
    header->viewport()->installEventFilter(this);
    // With tracking on, the event filter also gets mouse moves made with no button pressed.
    header->viewport()->setMouseTracking(true);
    guard::connect(DAlog::lcComponents(), header, &QHeaderView::sectionClicked, this, [this](int logical) {
        // A press on a column border sets FColSizIndex; while it is set, a click belongs to the
        // resizing and must not count as a title click.
        if (FColSizIndex >= 0) return;
        titleClick(ColumnAt(logical));
    });
    setItemDelegate(new TGridCellDelegate<TADBGrid>(this));
    setShowGrid(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    SetOptions(dgTitles);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (parentWidget()) setFont(parentWidget()->font());
    // No record has been visited yet; 0 would be a real row number.
    fvPrevRecNo = -1;
    fvClickOnSelection = false;
}

// Counterpart of the load in showEvent. It has to run in this body, while the columns and the base
// grid still exist.
TADBGrid::~TADBGrid() {
    try {
        LoadOrSaveColumnParams(true);
    } catch (...) {
        // A destructor raises nothing.
    }
}

// Makes a TColumn for the base grid, which ColumnAt relies on. The alignment comes from the field
// if the data set already knows it; otherwise the column keeps its own default.
std::shared_ptr<TDBGridColumn> TADBGrid::CreateColumn(const QString& pFieldName, const QString& pTitle) {
    auto c = std::make_shared<TColumn>(this, pFieldName, pTitle);
    if (db::DataSet* ds = DataSet()) {
        const int fi = ds->fieldIndex(pFieldName);
        if (fi >= 0) c->Alignment = horizontal(ds->field(fi).alignment);
    }
    return c;
}

// The unchecked cast holds only as long as the columns of this grid come from CreateColumn.
// Callers test the result for null before using an index that may be out of range.
TColumn* TADBGrid::ColumnAt(int pIndex) const {
    return static_cast<TColumn*>(Column(pIndex));
}

// Seeds the widest-text table with the title widths. A failure is logged and leaves the remaining
// entries as they were.
void TADBGrid::Loaded() {
    try {
        const QFontMetrics fm(horizontalHeader()->font());
        for (int i = 0; i < ColumnCount() && i < 1000; ++i)
            FColMaxWidths[i] = fm.horizontalAdvance(ColumnAt(i)->Title());
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Šířky titulků sloupců nelze změřit"));
    }
}

void TADBGrid::SetColumnsResize(bool pOn) {
    // A grid with no columns, no custom columns and no data set ignores the call altogether, so
    // the flag keeps its former value too.
    if (ColumnCount() == 0 && !CustomColumns() && !DataSet()) return;
    FColumnsResize = pOn;
    if (pOn) StretchColumns();
}

// Switching on shows the inactive colour at once; the active one comes with the next focusInEvent.
void TADBGrid::SetColorFocus(bool pOn) {
    FColorFocus = pOn;
    applyColor(pOn ? ColorInactive : ColorActive);
}

// The values are copied into the grid's own object, which stays the same one, and the repaint
// shows the new marking.
void TADBGrid::SetSelectionProperties(const ADBGridAddons::TSelectionProperties& pProperties) {
    FSelectionProperties->Assign(pProperties);
    viewport()->update();
}

void TADBGrid::SetAlternateRowColor(const QColor& pColor) {
    FAlternateRowColor = pColor;
    // From here on showEvent and focusInEvent leave the colour alone; an invalid colour therefore
    // turns alternate rows off for good.
    FUseDefaultAlternateColor = false;
    viewport()->update();
}

// Only the Base role changes. DrawDataCell takes its default brush from it, so cells follow the
// colour at the next paint.
void TADBGrid::applyColor(const QColor& pColor) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, pColor);
    setPalette(pal);
    viewport()->update();
}

// --- Columns ------------------------------------------------------------------------------

bool TADBGrid::FindColumnWithFieldName(const QString& pFieldName, int& pIndex) const {
    // The comparison is exact, including letter case, and the first match wins. Without a match
    // the index is set to -1.
    for (int i = 0; i < ColumnCount(); ++i) {
        if (ColumnAt(i)->FieldName() == pFieldName) {
            pIndex = i;
            return true;
        }
    }
    pIndex = -1;
    return false;
}

void TADBGrid::p_ColumnVisible(const QString& pFieldName, bool pVisible) {
    int i = -1;
    if (FindColumnWithFieldName(pFieldName, i)) ColumnAt(i)->SetVisible(pVisible);
}

// Counts the title line as row 0: with titles on, the first record gives 1, without them 0. No
// grid or no current cell gives -1.
int TADBGrid::p_GetRow(const TADBGrid* pGrid) {
    if (!pGrid) return -1;
    const QModelIndex cur = pGrid->currentIndex();
    return cur.isValid() ? cur.row() + (pGrid->Options().testFlag(dgTitles) ? 1 : 0) : -1;
}

bool TADBGrid::RowIsMultiSelected() const {
    if (!dgMultiSelect || !DataLinkActive() || !selectionModel()) return false;
    const QModelIndex cur = currentIndex();
    return cur.isValid() && selectionModel()->isRowSelected(cur.row(), QModelIndex());
}

// Colours one title blue and makes it the searched column. Null only clears the colours and the
// hot text; the remembered column and title stay.
void TADBGrid::ColorTitle(TColumn* pColumn) {
    for (int i = 0; i < ColumnCount() && i < 256; ++i) ColumnAt(i)->TitleFontColor = QColor();
    FHotText.clear();
    if (pColumn) {
        pColumn->TitleFontColor = QColor(Qt::blue);
        FFindTitle = pColumn->Title();
        FColNum = quint16(pColumn->Index());
    }
    horizontalHeader()->viewport()->update();
}

// Includes the indicator column, which lies outside the viewport: a viewport of 480 and an
// indicator of 20 give 500. The fitting code takes its own allowance for the indicator off again.
int TADBGrid::ClientWidth() const {
    int w = viewport()->width();
    if (Options().testFlag(dgIndicator) && verticalHeader()->isVisible()) w += verticalHeader()->width();
    return w;
}

void TADBGrid::fitSection(int pIndex, int pWidth) {
    // An index without a column is ignored, which lets ColumnResizedByUser pass the position after
    // the last column.
    if (TColumn* c = ColumnAt(pIndex)) c->SetWidth(pWidth);
}

// Returns the larger of the field's text width and the title with room for the sort arrow, or -1
// without a field. It also records the result in FGridWidth despite being const, so a caller that
// needs the former FGridWidth must read it first.
int TADBGrid::DefaultColumnWidth(const TDBGridColumn& pColumn) const {
    const db::DataSetField* field = ColumnField(pColumn);
    if (!field) return -1;
    const db::DataSetField& f = *field;
    const QFontMetrics fm(font());
    const int text = TADBGrid20::FieldTextWidth(f, fm, 40);
    const QString title = pColumn.Title().isEmpty() ? f.displayName : pColumn.Title();
    // The title is measured in both fonts, as the grid's and the header's may differ, and the
    // wider result counts.
    const int titleWidth = std::max(fm.horizontalAdvance(title), QFontMetrics(horizontalHeader()->font()).horizontalAdvance(title)) +
                           8 + SipkaWidth + 3;
    // What the grid gives the column itself: a width other than this was given to it.
    const int w = std::max(text, titleWidth);
    static_cast<const TColumn&>(pColumn).FGridWidth = w;
    return w;
}

void TADBGrid::StretchColumns() {
    // Titles follow their columns' alignment even when stretching is off, so this comes before the
    // early return.
    if (AutoAlignTitle)
        for (int i = 0; i < ColumnCount(); ++i) ColumnAt(i)->TitleAlignment = ColumnAt(i)->Alignment;
    if (!FColumnsResize || ColumnCount() == 0 || !FDoStretchColumns) return;
    // Without open data there are no values to measure. The request is kept and DataSetChanged
    // repeats it after opening.
    if (DataSet() && !DataSet()->active()) {
        FStretchWhenOpened = true;
        return;
    }
    FDoStretchColumns = false;
    // Setting widths can change the viewport and bring a resizeEvent back here. The flag blocks
    // that, and the destructor sets it again on every way out, an exception included.
    struct TAllow {
        bool& flag;
        ~TAllow() { flag = true; }
    } allow{FDoStretchColumns};
    // The one fitting of both grid generations (ADBGridFit): a column starts from the
    // width given to it (a stored layout, the form, the user's drag), else from what the
    // values of the rows shown need, else from its field's usual width; never below its
    // title. Icons and one-character codes stay narrow; the room left goes first to the
    // columns whose values are cut.
    const QFontMetrics fm(font());
    const QFontMetrics hfm(horizontalHeader()->font());
    db::DataSet* ds = DataSet();
    const bool open = ds && ds->active();
    const int rows = open ? Model()->rowCount() : 0;
    // rowAt gives -1 when no row lies at the top, as in an empty grid; the sample then starts at
    // row 0.
    const int top = std::max(0, rowAt(0));
    const ADBGridFit::TSample sample =
        ADBGridFit::RowsShown(top, viewport()->height(), rows > 0 ? std::max(1, rowHeight(top)) : 1, rows);
    std::vector<int> indexes;
    std::vector<ADBGridFit::TColumnFit> fits;
    for (int i = 0; i < ColumnCount(); ++i) {
        TColumn* c = ColumnAt(i);
        if (!c->Visible()) continue;
        // A width that is not the grid's own (its field's default or an earlier fitting)
        // was given to the column: it wins. Before the grid gave it any, the header's
        // default section size is no width given either.
        const bool vlastni = c->FGridWidth >= 1 ? c->Width() == c->FGridWidth
                                                : c->Width() == horizontalHeader()->defaultSectionSize();
        // This test must precede DefaultColumnWidth below, which overwrites FGridWidth. In the
        // other order a width dragged by the user would be compared with the new default.
        if (!vlastni) c->FGivenWidth = c->Width();
        ADBGridFit::TColumnFit f;
        f.current = c->Width();
        f.given = c->FGivenWidth;
        const int usual = DefaultColumnWidth(*c);
        // A column without a field has no usual width, so its present one stands in.
        f.usual = usual >= 1 ? usual : c->Width();
        const QString t = c->Title();
        f.title = std::max(fm.horizontalAdvance(t), hfm.horizontalAdvance(t)) + 8 + SipkaWidth + 3;
        f.least = MinColumnWidth;
        // With closed data, or for a column whose field is unknown, no values are measured and the
        // fit rests on title and widths alone.
        const int fi = open ? ds->fieldIndex(c->FieldName()) : -1;
        if (fi >= 0) {
            f.codeField = ADBGridFit::IsCodeField(ds->field(fi));
            ADBGridFit::MeasureValues(
                f, sample, [&](int row) { return CellText(row, fi); }, [&](int) { return fm; });
        }
        // Hidden columns were skipped, so position k in the fits is not the column number; this
        // list leads back to it.
        indexes.push_back(i);
        fits.push_back(f);
    }
    const int shown = int(indexes.size());
    // One pixel per shown column and one more are left over, plus 11 with an indicator. A client
    // width of 500 with three columns gives 496, or 485 with the indicator.
    const int available = Options().testFlag(dgIndicator) ? ClientWidth() - shown - 12 : ClientWidth() - shown - 1;
    const std::vector<int> widths =
        ADBGridFit::Fit(fits, available, 15 * fm.horizontalAdvance(QLatin1Char('0')) + 6);
    for (size_t k = 0; k < indexes.size(); ++k) {
        fitSection(indexes[k], widths[k]);
        // The width is read back from the column, not taken from the fit, because the next fitting
        // compares it with Width() to tell whether somebody else changed it.
        ColumnAt(indexes[k])->FGridWidth = ColumnAt(indexes[k])->Width();
    }
}

void TADBGrid::FitLastColumn() {
    try {
        int last = -1;
        int shown = 0;
        int sum = 0;
        for (int i = 0; i < ColumnCount(); ++i) {
            if (!ColumnAt(i)->Visible()) continue;
            last = i;
            ++shown;
            sum += ColumnAt(i)->Width();
        }
        if (last < 0) return;
        const int lastWidth = ColumnAt(last)->Width();
        // Gives the last visible column what the others leave, with the same allowances as
        // StretchColumns. For a client width of 500 and columns of 100, 150 and 80 without an
        // indicator: 500 + 80 - 0 - 3 - 330 - 1 = 246, and 100 + 150 + 246 is 496.
        const int w = ClientWidth() + lastWidth - (Options().testFlag(dgIndicator) ? 11 : 0) - shown - sum - 1;
        // When the other columns already fill the grid, the result falls below 1 and the last
        // column keeps its width.
        if (w >= 1) fitSection(last, w);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Poslední sloupec mřížky nelze roztáhnout"));
    }
}

// Moves the border between a column and its next visible neighbour: what one gains the other
// loses. With widths 100 and 80, a drag of -30 gives 70 and 110, and a drag of +30 gives 130 and
// 50. Neither of the two is pushed under MinColumnWidth.
void TADBGrid::ColumnResizedByUser(int pIndex, int pDelta, int pOldWidth) {
    if (!ColumnsWidthChanging || !ColumnAt(pIndex)) return;
    int lastVisible = -1;
    for (int i = 0; i < ColumnCount(); ++i)
        if (ColumnAt(i)->Visible()) lastVisible = i;
    if (lastVisible < 0) lastVisible = ColumnCount() - 1;
    if (pIndex == lastVisible) {
        fitSection(pIndex, pOldWidth);  // the last border does not move
        return;
    }
    // Hidden columns in between are passed over, since the neighbour on screen is the one that
    // gives or takes the room.
    int next = -1;
    for (int i = pIndex + 1; i < ColumnCount() && next < 0; ++i)
        if (ColumnAt(i)->Visible()) next = i;
    if (next < 0) next = pIndex + 1;
    const int W = ColumnAt(pIndex)->Width();
    const int N = ColumnAt(next) ? ColumnAt(next)->Width() : 0;
    const bool allowed = FDoStretchColumns;
    // A resizeEvent caused by the intermediate widths would otherwise refit all columns and undo
    // the drag.
    FDoStretchColumns = false;
    if (pDelta < 0) {
        if (W + pDelta >= MinColumnWidth) {
            fitSection(pIndex, pOldWidth + pDelta);
            fitSection(next, N - pDelta);
        } else {
            // The column stops at MinColumnWidth and the neighbour takes the rest, so the two
            // still add up to N + W.
            fitSection(next, N + W - MinColumnWidth);
            fitSection(pIndex, MinColumnWidth);
        }
    } else {
        if (N - pDelta >= MinColumnWidth) {
            fitSection(pIndex, pOldWidth + pDelta);
            fitSection(next, N - pDelta);
        } else {
            // Here the neighbour stops at the minimum, and the dragged column gets only what the
            // neighbour can give up.
            fitSection(pIndex, N + pOldWidth - MinColumnWidth);
            fitSection(next, MinColumnWidth);
        }
    }
    // Takes up any remaining difference to the client width. It must come before the widths are
    // recorded as given, or the last column would be recorded with a width it no longer has.
    FitLastColumn();
    // The user's arrangement is what the columns ask for from now on.
    for (int i = 0; i < ColumnCount(); ++i)
        if (ColumnAt(i)->Visible()) ColumnAt(i)->FGivenWidth = ColumnAt(i)->Width();
    FDoStretchColumns = allowed;
}

// --- Painting -------------------------------------------------------------------------------

QString TADBGrid::TitleText(int pIndex) const {
    TColumn* c = ColumnAt(pIndex);
    if (!c) return QString();
    // The hot text stands in for the title of the searched column only, and only while a search
    // field is set.
    if (!FHotText.isEmpty() && pIndex == FColNum && !FFindField.isEmpty()) return FHotText;
    QString t = c->Title();
    if (pIndex != FSortIndex || !FDrawArrow) return t;
    const bool right = horizontal(c->TitleAlignment) == Qt::AlignRight;
    const QFontMetrics fm(horizontalHeader()->font());
    const int reserve = right ? fm.horizontalAdvance(QStringLiteral(".")) + 2 : 2;
    // Room beside the sort arrow: a left-aligned title in a column 100 wide has 98 less
    // SipkaWidth. Characters are cut from the end until the text fits, possibly down to none.
    const int room = c->Width() - SipkaWidth - reserve;
    bool shortened = false;
    while (!t.isEmpty() && room < fm.horizontalAdvance(t)) {
        t.chop(1);
        shortened = true;
    }
    if (shortened) t += right ? QStringLiteral(".") : QStringLiteral("...");
    return t;
}

void TADBGrid::DrawTitleCell(QPainter& p, const QRect& rect, int col) {
    TCanvasLocker lock(p.device());
    TColumn* c = ColumnAt(col);
    p.fillRect(rect, palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (!c) return;
    // Row -1 marks a title; p_DrawFont draws nothing for it.
    FDrawRow = -1;
    FDrawCol = col;
    Qt::Alignment align = horizontal(c->TitleAlignment);
    const bool arrow = col == FSortIndex && FDrawArrow;
    // A centred title would run into the arrow, so it moves to the left while the column is
    // sorted.
    if (arrow && align == Qt::AlignHCenter) align = Qt::AlignLeft;
    const QString text = TitleText(col);
    p.setFont(horizontalHeader()->font());
    p.setPen(c->TitleFontColor.isValid() ? c->TitleFontColor : palette().color(QPalette::WindowText));
    QRect textRect = rect.adjusted(2, 0, -2, 0);
    if (arrow) {
        // The arrow sits on the side opposite the text: on the left for a right-aligned title,
        // otherwise on the right. The text gives up that strip.
        if (align == Qt::AlignRight)
            textRect.setLeft(textRect.left() + SipkaWidth + 2);
        else
            textRect.setRight(textRect.right() - SipkaWidth - 2);
    }
    // An untitled column of this field shows an icon in place of text, and the return leaves out
    // the sort arrow as well.
    if (c->FieldName() == QLatin1String("c_Prilohy") && c->Title().trimmed().isEmpty()) {
        IconDraw(p, TTitleIcon::icoSponka, rect.left() + rect.width() / 2 - 8, rect.top());
        return;
    }
    p.drawText(textRect, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    if (arrow) {
        const int x = align == Qt::AlignRight ? rect.left() + 2 : rect.right() - SipkaWidth - 2;
        const int y = rect.top() + rect.height() / 2 - 4;
        IconDraw(p, FSortAZ ? TTitleIcon::icoSipkaAZ : TTitleIcon::icoSipkaZA, x, y);
    }
}

// Source of the text for both painting and measuring, so that fitted widths match what is drawn.
// No data set or a negative field index gives an empty text.
QString TADBGrid::CellText(int pRow, int pFieldIndex) const {
    db::DataSet* ds = DataSet();
    if (!ds || pFieldIndex < 0) return QString();
    // Numbers without a format of their own in the general form of the system.
    QString text;
    if (NumberCellText(*ds, pRow, pFieldIndex, false, text)) return text;
    return ds->displayTextAt(pRow, pFieldIndex);
}

void TADBGrid::DrawDataCell(QPainter& p, const QRect& rect, int row, int col) {
    db::DataSet* ds = DataSet();
    TColumn* c = ColumnAt(col);
    if (!ds || !c) return;
    const int fi = ds->fieldIndex(c->FieldName());
    if (fi >= 0 && col < 999) {
        // Measuring is a by-product; a failure is logged and the cell is still painted.
        try {
            const int w = p.fontMetrics().horizontalAdvance(CellText(row, fi));
            FColMaxWidths[col] = std::max(FColMaxWidths[col], w);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Šířku textu buňky nelze změřit"));
        }
    }
    TGridDrawState state;
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && cur.row() == row && (dgRowSelect || cur.column() == col)) {
        state |= gdSelected;
        if (hasFocus()) state |= gdFocused;
    }
    FDrawRow = row;
    FDrawCol = col;
    p.setBrush(palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    // Cleared for each cell, or the colour of a marked record would carry over to the next one.
    FDrawFontColor = QColor();
    bool marked = false;
    if (ADBGridAddons::SelectionAllowed && FSelectionProperties->Pouzij) {
        // The marked state is asked once per row.
        if (rect.top() != fvRectMem.top() || rect.left() < fvRectMem.left())
            fvSelectedMem = FSelectionProperties->IsSelectedRow(row);
        fvRectMem = rect;
        marked = fvSelectedMem;
        if (marked && state.testFlag(gdSelected)) {
            // On the current row the highlight hides the background, so the mark shows in the text
            // colour. It goes through FDrawFontColor because p_DrawFont sets the pen itself.
            FDrawFontColor = ADBGridAddons::MarkedRecordColor;
            p.setPen(FDrawFontColor);
        } else if (marked) {
            p.setBrush(ADBGridAddons::MarkedRecordColor);
        }
    }
    // Marked and selected cells keep their own colours. With focus colouring on, the alternate
    // colour appears only while the grid has focus.
    if (!marked && !state.testFlag(gdSelected) && FAlternateRowColor.isValid() && !RowIsMultiSelected() &&
        (!FColorFocus || hasFocus())) {
        const int top = rowAt(0) < 0 ? 0 : rowAt(0);
        // The title line counts as a row: unscrolled with titles, record 0 gives 1 and stays
        // plain, record 1 gives 2 and is coloured.
        const int gridRow = row - top + (Options().testFlag(dgTitles) ? 1 : 0);
        if ((FScrolledDistance + gridRow) % 2 == 0) p.setBrush(FAlternateRowColor);
    }
    // A handler replaces the standard painting completely, background included; the brush, pen and
    // draw fields are ready for it by now.
    if (OnDrawColumnCell) {
        OnDrawColumnCell(*this, p, rect, col, c, state);
    } else {
        // The highlight has to be laid first, since p_DrawFont fills the background of unselected
        // cells only.
        if (state.testFlag(gdSelected)) p_FillRect(p, rect, c, state);
        p_DrawFont(p, rect, col, c, state);
    }
    if (AfterDrawColumnCell) AfterDrawColumnCell(*this, p, rect, col, c, state);
}

// Draws the cell given by FDrawRow, not by a parameter, so it works only while a data cell is
// being painted. An unknown field leaves the background with an empty text.
void TADBGrid::p_DrawFont(QPainter& pCanvas, const QRect& pRect, int, TColumn* pColumn, TGridDrawState pState) {
    db::DataSet* ds = DataSet();
    if (!ds || !pColumn || FDrawRow < 0) return;
    if (!pState.testFlag(gdSelected)) pCanvas.fillRect(pRect, pCanvas.brush());
    const int fi = ds->fieldIndex(pColumn->FieldName());
    // A Boolean without a text of its own is a check box in the middle of the cell.
    if (DrawBooleanCell(pCanvas, pRect, FDrawRow, fi)) return;
    const QString text = fi >= 0 ? CellText(FDrawRow, fi) : QString();
    if (FDrawFontColor.isValid()) {
        pCanvas.setPen(FDrawFontColor);
    } else {
        pCanvas.setPen(pState.testFlag(gdSelected) ? palette().color(QPalette::HighlightedText)
                                                   : palette().color(QPalette::Text));
    }
    pCanvas.drawText(pRect.adjusted(2, 0, -2, 0), int(horizontal(pColumn->Alignment) | Qt::AlignVCenter) |
                                                      Qt::TextSingleLine,
                     text);
}

void TADBGrid::DrawCellHighlight_Public(QPainter& pCanvas, const QRect& pRect, TGridDrawState pState) {
    if (!pState.testFlag(gdSelected)) return;
    pCanvas.fillRect(pRect, palette().color(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
}

void TADBGrid::p_DrawBrush(QPainter& pCanvas, const QRect& pRect, TColumn*, TGridDrawState pState) {
    DrawCellHighlight_Public(pCanvas, pRect, pState);
}

void TADBGrid::p_FillRect(QPainter& pCanvas, const QRect& pRect, TColumn*, TGridDrawState pState) {
    TCanvasLocker lock(pCanvas.device());
    if (pState.testFlag(gdSelected)) {
        // The selection bar: one highlight over the whole row, no column lines in it.
        DrawCellHighlight_Public(pCanvas, pRect.adjusted(FDrawCol > 0 ? -1 : 0, 0, 0, 0), pState);
    } else {
        pCanvas.fillRect(pRect, pCanvas.brush());
    }
}

// --- Mouse, focus, size ----------------------------------------------------------------------

void TADBGrid::GridMouseDown(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos, bool pDouble) {
    TATlmDbGrid::GridMouseDown(pButton, pShift, pPos, pDouble);
    // Forgets an earlier drag first, so that a press away from a border cannot resize the column
    // used last.
    FColSizIndex = -1;
    FColSizOfs = 0;
    QPoint cell = MouseCoord(pPos.x(), pPos.y());
    // A point that hits no column, such as one on a dividing line, is tried again up to three
    // pixels to the left.
    for (int k = 1; k <= 3 && cell.x() < 0; ++k) cell = MouseCoord(pPos.x() - k, pPos.y());
    bool onBorder = false;
    QHeaderView* h = horizontalHeader();
    if (TitleClicked()) {
        const int hx = h->viewport()->mapFrom(this, pPos).x();
        const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i)) continue;
            const int right = h->sectionViewportPosition(i) + h->sectionSize(i);
            // The grip reaches to both sides of the right edge: with a margin of 4 and an edge at
            // 120, positions 116 to 124 count. The first matching section wins.
            if (std::abs(hx - right) <= grip) {
                onBorder = true;
                FColSizIndex = i;
                FColSizOfs = pPos.x();
                // The header may resize the section during the drag, so the width before it has to
                // be kept here.
                m_sizeOldWidth = h->sectionSize(i);
                break;
            }
        }
    }
    const int dataRow = Options().testFlag(dgTitles) ? 1 : 0;
    if (!(pDouble && pButton == Qt::LeftButton) && !onBorder && cell.x() >= 0 && cell.y() >= 0 &&
        (cell.y() >= dataRow || !dgColumnResize) && fvClickOnSelection && OnHintFormShow)
        OnHintFormShow(*this);
    if (pDouble && pButton == Qt::LeftButton && !TitleClicked() && OnDblClick) OnDblClick(*this);
    FHotText.clear();
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void TADBGrid::GridMouseUp(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos) {
    if (FColSizIndex >= 0) {
        const int index = FColSizIndex;
        const int oldWidth = m_sizeOldWidth;
        if (ColumnsWidthChanging) {
            ColumnWidthChangedByUser = true;
            // Until now the field held the position of the press; it becomes the distance moved.
            // Pressed at 120 and released at 150 gives 30.
            FColSizOfs = pPos.x() - FColSizOfs;
            ColumnResizedByUser(index, FColSizOfs, oldWidth);
        }
        FColSizIndex = -1;
    }
    TATlmDbGrid::GridMouseUp(pButton, pShift, pPos);
}

void TADBGrid::focusInEvent(QFocusEvent* e) {
    TATlmDbGrid::focusInEvent(e);
    if (FColorFocus) applyColor(ColorActive);
    if (FUseDefaultAlternateColor && FAlternateRowColor != DefaultAlternateRowColor) {
        FAlternateRowColor = DefaultAlternateRowColor;
        viewport()->update();
    }
    if (db::DataSet* ds = DataSet()) {
        // The search field may be stored with a prefix: for "T.NAME" the part after the first dot,
        // "NAME", is tried too.
        const QString afterDot = FFindField.section(QLatin1Char('.'), 1).trimmed();
        // Drops the remembered search when the data set no longer has enough fields or knows
        // neither form of the name, as after a change of data set.
        if (ds->fieldCount() < FColNum + 1 ||
            (ds->fieldIndex(FFindField) < 0 && (afterDot.isEmpty() || ds->fieldIndex(afterDot) < 0))) {
            FColNum = 0;
            FFindTitle.clear();
            FFindField.clear();
        }
    }
}

void TADBGrid::focusOutEvent(QFocusEvent* e) {
    TATlmDbGrid::focusOutEvent(e);
    if (FColorFocus) applyColor(ColorInactive);
    // Only the hot text goes, which brings the normal title back; the search field and column are
    // kept for the next focus.
    if (!FFindField.isEmpty() && !FFindTitle.isEmpty() && FColNum < ColumnCount()) {
        FHotText.clear();
        horizontalHeader()->viewport()->update();
    }
}

void TADBGrid::showEvent(QShowEvent* e) {
    if (FUseDefaultAlternateColor) FAlternateRowColor = DefaultAlternateRowColor;
    if (!m_layoutLoaded) {
        // Set before loading, so the layout is read at most once, even if loading fails or causes
        // another show event.
        m_layoutLoaded = true;
        LoadOrSaveColumnParams(false);
    }
    TATlmDbGrid::showEvent(e);
}

void TADBGrid::resizeEvent(QResizeEvent* e) {
    TATlmDbGrid::resizeEvent(e);
    // Skipped while a fitting or a user's drag is setting widths.
    if (FDoStretchColumns) StretchColumns();
}

void TADBGrid::scrollContentsBy(int dx, int dy) {
    if (dy != 0) {
        const int step = rowHeight(0) > 0 ? rowHeight(0) : 1;
        // Rows scrolled (the view scrolls by whole rows) times the height of the first row.
        FScrolledDistance += (-dy / step) * step;
    }
    TATlmDbGrid::scrollContentsBy(dx, dy);
}

void TADBGrid::DataSetChanged(int pChange, int) {
    using C = db::DataSet::Change;
    switch (static_cast<C>(pChange)) {
        case C::Opened:
        case C::Refreshed:
        case C::Closed:
        case C::RecordInserted:
        case C::RecordRemoved: {
            db::DataSet* ds = DataSet();
            // The vertical scroll bar is allowed only when more than one record is fetched; a
            // closed or missing data set switches it off.
            const bool more = ds && ds->active() && ds->fetchedCount() > 1;
            setVerticalScrollBarPolicy(more ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            if (FStretchWhenOpened && ds && ds->active()) {
                // Cleared before the call, because StretchColumns may need to set it again.
                FStretchWhenOpened = false;
                StretchColumns();
            }
            break;
        }
        default:
            break;
    }
}
