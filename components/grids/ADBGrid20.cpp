/*
 * Builds, paints and steers a database grid whose active column is set by a click on its title.
 * The click stores the field name, resets or extends the map of quick texts and sorts; typed
 * characters then go to the quick search or quick filter of that column, and title painting shows
 * the map's text in place of the title. Cell painting combines the current record, marks,
 * selection, focus and the caller's events into one pair of colours. Row heights are worked out
 * lazily: changes raise a flag and the next paint measures the visible rows. Mouse handling
 * depends on order, since a press must note its button before the header reports the click.
 */
#include "ADBGrid20.h"
#include "AGridTitleHeader.h"
#include "ActionGuard.h"
#include "DAlog.h"

#include <Db.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "ColourContrast.h"
#include "DAFormatSettings.h"
#include "RIdiro.h"
#include "fNastaveniSloupcu.h"

// DrawDataCell falls back on this colour for a grid whose own AlternateRowColor is invalid.
QColor GlobalAlternateRowColor;  // invalid: none
// True: the current row keeps its normal text colour on a light tint. False: it gets the full
// highlight with the palette's highlighted text colour.
bool HighlightSelectedRows = true;

namespace {

using DAcolor::contrast;

// The light tint of the themed highlight over the grid's base colour.
constexpr int kTintAlpha = 70;

// Mixes channel by channel and gives an opaque colour, so a contrast can be measured against it.
// White under pure blue: red and green become 1 * (1 - 70/255) = 0.73, blue stays 1.
QColor tintOver(const QColor& pBase, const QColor& pHighlight) {
    const double a = kTintAlpha / 255.0;
    return QColor::fromRgbF(float(pBase.redF() * (1 - a) + pHighlight.redF() * a),
                            float(pBase.greenF() * (1 - a) + pHighlight.greenF() * a),
                            float(pBase.blueF() * (1 - a) + pHighlight.blueF() * a));
}

// The highlight colour darkened until pText reads on it (a contrast of 4.5:1).
QColor readableHighlight(const QColor& pHighlight, const QColor& pText) {
    QColor bg = pHighlight;
    // Each step divides the brightness by 1.25, so eight steps leave about 17 % of it. The limit
    // ends the loop for a text colour that does not reach 4.5 by then.
    for (int i = 0; i < 8 && contrast(bg, pText) < 4.5; ++i) bg = bg.darker(125);
    return bg;
}

// A line of one pixel across or down, from pFrom to pTo (both included), in pColour. On
// a painter that maps whole pixels to whole pixels (no scaling, a whole-pixel offset)
// it is filled as a one-pixel rectangle: the very pixels of a line of a pen of width 1,
// at a small part of the line stroker's cost (the stroker blends a line pixel by pixel,
// which for a colour that is not opaque means a span a pixel, handed out to the pool's
// threads; two lines a cell were a sixth of a first screen's work); otherwise (a scaled
// screen) drawn as a line.
void drawPixelLine(QPainter& p, const QPoint& pFrom, const QPoint& pTo, const QColor& pColour) {
    const QTransform& t = p.deviceTransform();
    if (t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy())) {
        // A QRect made of two points includes both, so (5,2) to (5,9) is filled 1 pixel wide and 8
        // high, just as the line would be.
        p.fillRect(QRect(pFrom, pTo).normalized(), pColour);
        return;
    }
    p.setPen(pColour);
    p.drawLine(pFrom, pTo);
}

// A cell's right and bottom line, one pixel of pColour each.
void drawCellLines(QPainter& p, const QRect& pRect, const QColor& pColour, bool pRight, bool pBottom) {
    if (pRight) drawPixelLine(p, pRect.topRight(), pRect.bottomRight(), pColour);
    if (pBottom) drawPixelLine(p, pRect.bottomLeft(), pRect.bottomRight(), pColour);
}

}  // namespace

// --- TAktivColumns -----------------------------------------------------------------

void TADBGrid20::TAktivColumns::p_Add(const QString& pFieldName, const QString& pValue) {
    // A column without a field cannot take quick text. An empty value, on the other hand, is
    // legal: it marks a column as chosen with nothing typed yet.
    if (pFieldName.isEmpty()) return;
    fvColumns.insert(pFieldName, pValue);
}

// Leaves pValue untouched when the field has no entry, so a caller must test the result before
// using the text.
bool TADBGrid20::TAktivColumns::p_GetValue(const QString& pFieldName, QString& pValue) const {
    auto it = fvColumns.constFind(pFieldName);
    if (it == fvColumns.constEnd()) return false;
    pValue = it.value();
    return true;
}

// True for an empty map as well as for one whose columns have no typed text.
bool TADBGrid20::TAktivColumns::p_AllIsEmpty() const {
    for (const QString& v : fvColumns)
        if (!v.isEmpty()) return false;
    return true;
}

// --- Construction --------------------------------------------------------------------

TADBGrid20::TADBGrid20(QWidget* pParent) : TATlmDbGrid(pParent) {
    // Makes the first paint measure the rows.
    FRowHeightsUpdateNeeded = true;
    FColorActive = palette().color(QPalette::Base);
    FColorInactive = palette().color(QPalette::Button);
    // No real width equals 0, so the first resize to a visible width fits the columns.
    FWidthMemory = 0;
    auto* header = new TGridTitleHeader<TADBGrid20>(this);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSectionsMovable(false);  // the user does not drag columns elsewhere
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(1);
    header->setDefaultAlignment(Qt::AlignLeft);
    SetTitleHeader(header);
    // The grid sees the header's mouse events through this filter; with tracking on, that includes
    // moves without a pressed button.
    header->viewport()->installEventFilter(this);
    header->viewport()->setMouseTracking(true);
    header->setFixedHeight(fontMetrics().height() + 6);
    guard::connect(DAlog::lcComponents(), header, &QHeaderView::sectionClicked, this, [this](int logical) {
        // sectionClicked does not tell which button was used, so the one noted by GridMouseDown
        // decides. A press that was not on a title leaves NoButton here and sorts nothing.
        if (m_titleButton != Qt::LeftButton) return;
        titleClick(AColumn(logical));
    });
    // The header sends this signal for widths set by code as well as for those dragged by the
    // user.
    guard::connect(DAlog::lcComponents(), header, &QHeaderView::sectionResized, this,
                   [this](int logical, int, int) { columnWidthsChanged(logical); });
    setItemDelegate(new TGridCellDelegate<TADBGrid20>(this));
    // DrawDataCell draws its own lines inside each cell; the view's grid would add a second set.
    setShowGrid(false);
    // Scrolling goes by whole columns and whole rows, which suits the arrow keys' way of moving
    // LeftCol by one.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    FAktivColumn.clear();
    FAktivColumns.p_Clear();
    FRychlaAkce = raZastrel;
    ClearQuickText(raZastrel | raFiltr);
    FSelectionProperties = std::make_unique<TSelectionProperties>(this);
    FColManagerProperties = std::make_unique<TColManagerProperties>(this);
    FGridGlobalProperties = std::make_unique<TGridGlobalProperties>(this);
    // Titles, resizable columns, lines, whole rows, always shown selection; no indicator.
    SetOptions(dgTitles);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    fvPrevRecNo = -1;
}

TADBGrid20::~TADBGrid20() = default;

// The columns made here are TAColumn objects. The unchecked cast in AColumn relies on that, so a
// changed column class must still derive from TAColumn.
std::shared_ptr<TDBGridColumn> TADBGrid20::CreateColumn(const QString& pFieldName, const QString& pTitle) {
    return std::make_shared<TAColumn>(this, pFieldName, pTitle);
}

TAColumn* TADBGrid20::AColumn(int pIndex) const {
    return static_cast<TAColumn*>(Column(pIndex));
}

// Must run once the columns exist and before the program changes their visibility: the state found
// here becomes the upper limit that p_SetColumnVisible respects.
void TADBGrid20::Loaded() {
    FColManagerProperties->p_MemoryColumnStream();
    for (int i = 0; i < ColumnCount(); ++i) AColumn(i)->FDefaultVisible = AColumn(i)->Visible();
}

void TADBGrid20::DataSetChanged(int pChange, int) {
    using C = db::DataSet::Change;
    // The listed changes can alter the number or the text of the rows, so heights and scroll bars
    // are renewed. Other changes need neither.
    switch (static_cast<C>(pChange)) {
        case C::Opened:
        case C::Refreshed:
        case C::Closed:
        case C::RecordInserted:
        case C::RecordRemoved:
            RequestRowHeights();
            updateScrollBars();
            // A fitting put off while the data set was closed. The flag is lowered before the
            // fitting, so it runs once; while the data set is still inactive it stays pending.
            if (m_fitWhenOpened && DataSet() && DataSet()->active()) {
                m_fitWhenOpened = false;
                fitColumnsToGrid(false);
            }
            break;
        default:
            break;
    }
}

// Growing rows work with a limit above 1, as paintEvent tests.
void TADBGrid20::SetMaxMemoLines(int pLines) {
    FMaxMemoLines = pLines;
    RequestRowHeights();
}

void TADBGrid20::SetColorFocus(bool pOn) {
    FColorFocus = pOn;
    viewport()->update();
}

void TADBGrid20::SetRychlaAkce(TRychlaAkce pAkce) {
    // Setting the same action again must not wipe what the user has typed. A real change clears
    // both kinds of text while the old action is still set.
    if (pAkce == FRychlaAkce) return;
    ClearQuickText(raZastrel | raFiltr);
    FRychlaAkce = pAkce;
}

// --- Columns ----------------------------------------------------------------------------

TAColumn* TADBGrid20::p_GetColumn(const QString& pFieldName) const {
    int i = -1;
    return p_GetColumn(pFieldName, i) ? AColumn(i) : nullptr;
}

// Compares without regard to case and takes the first match. Without a match pIndex is -1, which
// the overload returning a column turns into a null pointer.
bool TADBGrid20::p_GetColumn(const QString& pFieldName, int& pIndex) const {
    for (int i = 0; i < ColumnCount(); ++i) {
        if (AColumn(i)->FieldName().compare(pFieldName, Qt::CaseInsensitive) == 0) {
            pIndex = i;
            return true;
        }
    }
    pIndex = -1;
    return false;
}

// Counts the title row as row 0 when titles are shown: the data row with index 4 gives 5 with
// titles and 4 without. A null grid or no current cell gives -1.
int TADBGrid20::p_GetRow(const TADBGrid20* pGrid) {
    if (!pGrid) return -1;
    const QModelIndex cur = pGrid->currentIndex();
    return cur.isValid() ? cur.row() + (pGrid->Options().testFlag(dgTitles) ? 1 : 0) : -1;
}

void TADBGrid20::p_SetColumnTitle(const QString& pFieldName, const QString& pTitle) {
    if (TAColumn* c = p_GetColumn(pFieldName)) c->SetTitle(pTitle);
}

void TADBGrid20::p_SetColumnVisible(const QString& pFieldName, bool pVisible) {
    TAColumn* c = p_GetColumn(pFieldName);
    if (!c) return;
    // The message warns that the column manager and the program may contradict each other over
    // this column; the change below is made all the same.
    if (!c->UserVisible && FColManagerProperties->Pouzij) {
        RIdiro::DA_MessageBox(QStringLiteral("Sloupec \"") + c->FieldName() +
                                  QStringLiteral("\" nemá nastaven parametr pro uživatelskou změnu viditelnosti!") +
                                  QStringLiteral("\r\n\r\n") +
                                  QStringLiteral("Při změnách v manažeru sloupců může docházet k problémům s "
                                                 "definováním viditelnosti."),
                              RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
    }
    // A column that was hidden at Loaded stays hidden whatever pVisible says.
    c->SetVisible(pVisible && c->FDefaultVisible);
}

// Returns the count less one, as an upper bound for a loop from 0: three visible columns give 2.
// No columns and no visible columns both give -1.
int TADBGrid20::p_GetVisibleColumnsCount() const {
    if (ColumnCount() == 0) return -1;
    int n = 0;
    for (int i = 0; i < ColumnCount(); ++i)
        if (AColumn(i)->Visible()) ++n;
    return n - 1;
}

// The sum less one, so visible widths of 100 and 80 give 179. Nothing visible gives -1.
int TADBGrid20::p_GetVisibleColumnsWidth() const {
    if (ColumnCount() == 0) return -1;
    int w = 0;
    for (int i = 0; i < ColumnCount(); ++i)
        if (AColumn(i)->Visible()) w += AColumn(i)->Width();
    return w - 1;
}

// --- Painting ---------------------------------------------------------------------------

bool TADBGrid20::p_DrawObarvuj() const {
    // With ColorFocus off the grid looks active all the time; with it on, the colours follow the
    // keyboard focus, which is why the focus events repaint.
    return !FColorFocus || hasFocus();
}

QString TADBGrid20::CellText(int pRow, int pFieldIndex) const {
    db::DataSet* ds = DataSet();
    if (!ds || pFieldIndex < 0) return QString();
    const db::DataSetField& f = ds->field(pFieldIndex);
    // A field with its own text handler decides its text alone and must be asked before the number
    // formatting, which would otherwise bypass the handler.
    if (f.onGetText) return ds->displayTextAt(pRow, pFieldIndex);
    // Floating numbers without a format of their own show their thousands and up to
    // six decimals; decimal numbers their digits in the general form.
    QString text;
    if (NumberCellText(*ds, pRow, pFieldIndex, f.type != db::FieldType::Numeric, text)) return text;
    return ds->displayTextAt(pRow, pFieldIndex);
}

QFont TADBGrid20::RowFont(int pRow) const {
    return OnRowFont ? OnRowFont(*this, pRow) : font();
}

bool TADBGrid20::isRowSelected(int pRow) const {
    if (!dgMultiSelect || !DataLinkActive() || !selectionModel()) return false;
    return selectionModel()->isRowSelected(pRow, QModelIndex());
}

void TADBGrid20::DrawCellHighlight_Public(QPainter& pCanvas, const QRect& pRect, TGridDrawState pState) const {
    if (!pState.testFlag(gdSelected)) return;
    // The themed highlight: a light tint of the highlight colour with a thin edge.
    const QColor hl = palette().color(QPalette::Highlight);
    pCanvas.fillRect(pRect, tintOver(palette().color(QPalette::Base), hl));
    QColor edge = hl;
    edge.setAlpha(140);
    drawPixelLine(pCanvas, pRect.topLeft(), pRect.topRight(), edge);
    drawPixelLine(pCanvas, pRect.bottomLeft(), pRect.bottomRight(), edge);
    pCanvas.setPen(edge);  // the painter left with the edge's pen, as a caller drawing on may expect
}

void TADBGrid20::p_DrawText(QPainter& pCanvas, const QString& pText, const QRect& pRect, TAColumn* pColumn) const {
    // The 2 pixels on each side are the 4 that MeasureRowHeight takes off the column width. Change
    // both together, or text will wrap differently from what was measured.
    const QRect r = pRect.adjusted(2, 2, -2, -2);
    int flags = pColumn ? int(pColumn->Alignment()) : int(Qt::AlignLeft);
    if (pColumn && pColumn->WordWrap) {
        // Wrapped text starts at the top, so a text taller than the row limit shows its beginning;
        // a single line is centred.
        flags |= Qt::TextWordWrap | Qt::AlignTop;
    } else {
        flags |= Qt::TextSingleLine | Qt::AlignVCenter;
    }
    // The saved state keeps this cell's clipping from cutting off the cells painted after it.
    pCanvas.save();
    pCanvas.setClipRect(pRect);
    pCanvas.drawText(r, flags, pText);
    pCanvas.restore();
}

void TADBGrid20::DrawDataCell(QPainter& p, const QRect& rect, int row, int col) {
    // Noted before any event runs, so that handlers can ask which cell is being drawn.
    FDrawRow = row;
    FDrawCol = col;
    TAColumn* column = AColumn(col);
    db::DataSet* ds = DataSet();
    TGridDrawState state;
    // recNo counts from 1 and row from 0: record 5 is current in row 4.
    const bool current = ds && ds->active() && ds->recNo() == row + 1;
    if (current) {
        state |= gdSelected;
        if (hasFocus()) state |= gdFocused;
    }
    // A handler here takes over the whole cell: background, lines and text are all left to it.
    if (OnDrawColumnCell) {
        OnDrawColumnCell(*this, p, rect, col, column, state);
        return;
    }
    // The marked state is asked once per row.
    if (rect.top() != fvRectMem.top() || rect.left() < fvRectMem.left()) {
        fvSelectedMem = FSelectionProperties->IsSelectedRow(row);
    }
    // A smaller left edge at the same top means that painting began again on that row, so the mark
    // is asked anew. With cells at 0, 80 and 200 the question is put at 0 and the other two reuse
    // the answer.
    fvRectMem = rect;
    const bool bookmarked = isRowSelected(row);
    // The grid's own row selection takes precedence over a record mark; a row with both does not
    // get the marked colour.
    const bool marked = fvSelectedMem && !bookmarked;
    const QColor gridColour = p_DrawObarvuj() ? FColorActive : FColorInactive;
    TCellColors colors{palette().color(QPalette::Text), gridColour};
    if (state.testFlag(gdSelected)) {
        if (!HighlightSelectedRows) colors.Font = palette().color(QPalette::HighlightedText);
        if (p_DrawObarvuj() && marked) colors.Font = MarkedRecordColor;
        // On the current row a handler's Font is used but its Brush is not, because the background
        // comes from the highlight.
        if (OnDrawChangeColor) OnDrawChangeColor(*this, column, state, colors);
        // Fixed before the background is chosen, since the choice below depends on how well this
        // colour reads on the tint.
        const QColor keep = isEnabled() ? colors.Font : QColor(Qt::lightGray);
        const QColor highlight = palette().color(QPalette::Highlight);
        if (HighlightSelectedRows && contrast(keep, tintOver(palette().color(QPalette::Base), highlight)) >= 3.0) {
            DrawCellHighlight_Public(p, rect, state);
        } else if (HighlightSelectedRows) {
            // A text colour that would not stand out on the light tint (the marked
            // colour of a marked row) is drawn on the full highlight, dark enough for it.
            p.fillRect(rect, readableHighlight(highlight, keep));
        } else {
            p.fillRect(rect, palette().color(QPalette::Highlight));
        }
        colors.Font = keep;
    } else if (p_DrawObarvuj()) {
        if (marked) {
            colors.Brush = MarkedRecordColor;
        } else {
            // Order of preference for the background: the mark, then the grid's alternate colour,
            // then the global one. Row indexes 1, 3, 5 are the tinted ones, and a handler may
            // still replace the result.
            const QColor alt = AlternateRowColor.isValid() ? AlternateRowColor : GlobalAlternateRowColor;
            if (alt.isValid() && !bookmarked && ds && (row + 1) % 2 == 0) colors.Brush = alt;
        }
        if (OnDrawChangeColor) OnDrawChangeColor(*this, column, state, colors);
        p.fillRect(rect, colors.Brush);
    } else {
        // Without the focus colours there is no alternate tint; a mark still shows.
        if (marked) colors.Brush = MarkedRecordColor;
        if (OnDrawChangeColor) OnDrawChangeColor(*this, column, state, colors);
        p.fillRect(rect, colors.Brush);
    }
    // Lines inside the cell: the right and the bottom pixel.
    drawCellLines(p, rect, palette().color(QPalette::Mid), dgColLines, dgRowLines);
    // Pen and font are ready before OnDrawText, so a handler that draws its own text starts from
    // the cell's settings.
    p.setPen(colors.Font);
    p.setFont(RowFont(row));
    bool provedDefault = true;
    if (OnDrawText) OnDrawText(*this, p, rect, column, state, provedDefault);
    // The handler clears provedDefault when it has drawn the text itself. Background and lines are
    // already in place by then.
    if (!provedDefault || !column || !ds) return;
    const int fi = ds->fieldIndex(column->FieldName());
    if (fi < 0) return;
    // Set again because the handler may have changed the pen.
    p.setPen(colors.Font);
    // A Boolean without a text of its own is a check box in the middle of the cell.
    if (DrawBooleanCell(p, rect, row, fi)) return;
    p_DrawText(p, CellText(row, fi), rect, column);
}

void TADBGrid20::TitleTextAndColor(TAColumn* pColumn, QString& pText, QColor& pColor) const {
    QString quick;
    // Typed text wins over the title: blue while searching, violet while filtering. With an empty
    // entry the normal title comes back.
    if (FAktivColumns.p_GetValue(pColumn->FieldName(), quick) && !quick.isEmpty()) {
        pText = quick;
        pColor = FRychlaAkce == raZastrel ? QColor(0, 0, 255) : QColor(148, 0, 211);
        return;
    }
    pText = pColumn->Title().isEmpty() ? pColumn->FieldName() : pColumn->Title();
    const bool active = pColumn->FieldName() == FAktivColumn;
    pColor = (active && ColumnsSort) ? QColor(0, 0, 255) : palette().color(QPalette::WindowText);
}

void TADBGrid20::DrawTitleCell(QPainter& p, const QRect& rect, int col) {
    // -1 tells a handler asking for the row that a title is being drawn.
    FDrawRow = -1;
    FDrawCol = col;
    // The fixed colour in a gentle gradient, with the cell's edges.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    const QColor face = palette().color(QPalette::Button);
    g.setColorAt(0, face.lighter(112));
    g.setColorAt(1, face);
    p.fillRect(rect, g);
    drawCellLines(p, rect, palette().color(QPalette::Mid), true, true);
    p.setPen(palette().color(QPalette::Mid));
    TAColumn* column = AColumn(col);
    if (!column) return;
    const Qt::Alignment align = column->Alignment();
    const bool sortMark = !FAktivColumn.isEmpty() && column->FieldName() == FAktivColumn && FDrawSortArrow;
    const int arrowY = rect.top() + rect.height() / 2 - 4;
    const TTitleIcon arrow = FSortAscending ? TTitleIcon::icoSipkaAZ : TTitleIcon::icoSipkaZA;
    // This column shows an icon in place of its title text, so the text part below is skipped.
    if (column->FieldName() == QLatin1String("c_Prilohy")) {
        if (sortMark) {
            IconDraw(p, arrow, align.testFlag(Qt::AlignRight) ? rect.left() + 2 : rect.right() + 1 - SipkaWidth - 2,
                     arrowY);
            IconDraw(p, TTitleIcon::icoSponka, rect.right() + 1 - SipkaWidth - 2, rect.top());
        } else {
            // Near the middle of the title: in one 40 pixels wide the icon starts 12 from the
            // left.
            IconDraw(p, TTitleIcon::icoSponka, rect.left() + rect.width() / 2 - 8, rect.top());
        }
        return;
    }
    QString text;
    QColor colour;
    TitleTextAndColor(column, text, colour);
    p.setFont(font());
    p.setPen(colour);
    QRect tr = rect.adjusted(1, 1, -1, -1);
    tr.setLeft(tr.left() + 4);
    if (sortMark) {
        // The arrow goes to the side opposite the text's alignment, and the text rectangle shrinks
        // on that side by the arrow's width and 3 pixels, so the two do not overlap.
        if (align.testFlag(Qt::AlignRight)) {
            IconDraw(p, arrow, rect.left() + 2, arrowY);
            tr.setLeft(tr.left() + SipkaWidth + 3);
        } else {
            IconDraw(p, arrow, rect.right() + 1 - SipkaWidth - 2, arrowY);
            tr.setRight(tr.right() - SipkaWidth - 3);
        }
    }
    p.setPen(colour);
    p.setClipRect(rect);
    p.drawText(tr, int(align) | Qt::AlignTop, text);
}

void TADBGrid20::repaintTitle() {
    horizontalHeader()->viewport()->update();
}

// --- Growing rows -------------------------------------------------------------------------

void TADBGrid20::RequestRowHeights() {
    // Nothing is measured here; several requests before the next paint cost one measuring.
    FRowHeightsUpdateNeeded = true;
    viewport()->update();
}

int TADBGrid20::MeasureRowHeight(int pRow) const {
    const int def = verticalHeader()->defaultSectionSize();
    int h = def;
    db::DataSet* ds = DataSet();
    if (!ds) return h;
    const QFontMetrics fm(font());
    for (int i = 0; i < ColumnCount(); ++i) {
        TAColumn* c = AColumn(i);
        if (!c->WordWrap) continue;
        const int fi = ds->fieldIndex(c->FieldName());
        if (fi < 0) continue;
        // The width the text really has inside the cell. At least 1, as a very narrow column would
        // otherwise give an empty or negative width.
        const QRect r(0, 0, std::max(1, c->Width() - 4), def);
        const int th = fm.boundingRect(r, Qt::TextWordWrap, CellText(pRow, fi)).height();
        if (th > h) h = th + 4;
    }
    return std::min(h, fm.boundingRect(QStringLiteral("Wg")).height() * FMaxMemoLines + 4);
}

void TADBGrid20::updateRowHeights() {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return;
    // rowAt gives -1 when no row lies at the top.
    const int first = std::max(0, rowAt(0));
    const int rows = Model()->rowCount();
    int y = 0;
    // Stops once the new heights fill the viewport. Rows further down are measured when scrolling
    // brings them in, which keeps large data sets cheap.
    for (int r = first; r < rows && y <= viewport()->height(); ++r) {
        const int h = MeasureRowHeight(r);
        if (rowHeight(r) != h) setRowHeight(r, h);
        y += h;
    }
}

void TADBGrid20::paintEvent(QPaintEvent* e) {
    QPalette pal = viewport()->palette();
    const QColor gridColour = p_DrawObarvuj() ? FColorActive : FColorInactive;
    // Compared first, because setting a palette causes events and a repaint of its own, and this
    // runs on every paint.
    if (pal.color(QPalette::Base) != gridColour) {
        pal.setColor(QPalette::Base, gridColour);
        viewport()->setPalette(pal);
    }
    if (FMaxMemoLines > 1 && FRowHeightsUpdateNeeded && DataLinkActive()) {
        // Lowered before the measuring: a request raised while heights change then survives until
        // the next paint.
        FRowHeightsUpdateNeeded = false;
        updateRowHeights();
    }
    TATlmDbGrid::paintEvent(e);
}

void TADBGrid20::scrollContentsBy(int dx, int dy) {
    FRowHeightsUpdateNeeded = dy != 0;
    TATlmDbGrid::scrollContentsBy(dx, dy);
    // Scrolling may repaint just the uncovered strip, but newly measured heights can move the rows
    // that were already visible.
    if (dy != 0 && FMaxMemoLines > 1) viewport()->update();
}

// --- Mouse -------------------------------------------------------------------------------

void TADBGrid20::GridMouseDown(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos, bool pDouble) {
    // The form's OnMouseDown waits until the base grid has handled the press.
    TOnGridMouse held = std::move(OnMouseDown);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; otherwise
    // the base grid might still call the form's handler.
    OnMouseDown = nullptr;
    try {
        TATlmDbGrid::GridMouseDown(pButton, pShift, pPos, pDouble);
    } catch (...) {
        // The handler must come back on a failure too, or the form would lose its event for good.
        OnMouseDown = std::move(held);
        throw;
    }
    OnMouseDown = std::move(held);
    FTitleClicked = fvTitleClicked;
    // Read later by the header's click handler, which needs to know the button.
    m_titleButton = FTitleClicked ? pButton : Qt::NoButton;
    QHeaderView* h = horizontalHeader();
    if (FTitleClicked) {
        const int hx = h->viewport()->mapFrom(this, pPos).x();
        const int sec = h->logicalIndexAt(hx);
        const int left = sec >= 0 ? h->sectionViewportPosition(sec) : -1;
        const int right = sec >= 0 ? left + h->sectionSize(sec) : -1;
        // Within 3 pixels of an edge counts as a border. For a column from 100 to 180, presses at
        // 178 and 102 both do; the left edge of a column starting at 0 does not.
        const bool border = sec >= 0 && (std::abs(hx - right) <= 3 || (std::abs(hx - left) <= 3 && left > 0));
        if (border) {
            // Looking 15 pixels to the left finds the column that ends at the border: a press at
            // 102 looks at 87, the previous column, and one at 178 looks at 163, the same column.
            FColSizIndex = h->logicalIndexAt(hx - 15);
            FColSizOfs = pPos.x();
        } else {
            FColSizIndex = -1;
        }
        if (pButton == Qt::RightButton && TitlePopupMenu) showTitlePopupMenu(mapToGlobal(pPos));
    } else {
        if (!pDouble && fvClickOnSelection && OnHintFormShow) OnHintFormShow(*this);
        if (OnMouseDown) OnMouseDown(*this, pButton, pShift, pPos.x(), pPos.y());
        if (pDouble && OnDblClick) OnDblClick(*this);
    }
    // Runs last, since the range ends at the current record and the press must have been handled
    // by then. The keypad flag is ignored, any other extra modifier is not.
    if (AllowMultiMarkF11 && dgMultiSelect && pButton == Qt::LeftButton &&
        (pShift & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier))
        selectBookmarkRange();
}

void TADBGrid20::selectBookmarkRange() {
    QItemSelectionModel* sm = selectionModel();
    db::DataSet* ds = DataSet();
    if (!sm || !ds || !ds->active()) return;
    QModelIndexList rows = sm->selectedRows();
    // A range needs at least two selected rows; otherwise the selection stays as it is.
    if (rows.size() <= 1) return;
    // The selection model does not promise any order.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const int first = rows.first().row();
    const int last = rows.last().row();
    const int current = ds->recNo() - 1;
    if (first == current && last == current) return;
    sm->clearSelection();
    // The range runs from the first selected row to the current one, or from the current one to
    // the last when it lies at or above the first. Rows 2 and 9 with current 7 give 2 to 7; rows 5
    // and 9 with current 3 give 3 to 9.
    const int from = first < current ? first : current;
    const int to = first < current ? current : last;
    QItemSelection sel(Model()->index(from, 0), Model()->index(to, Model()->columnCount() - 1));
    sm->select(sel, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TADBGrid20::showTitlePopupMenu(QPoint pGlobal) {
    QMenu* m = BuildTitlePopupMenu();
    if (RIdiro::DA_IsHeadless()) {
        m->popup(pGlobal);  // not modal: a test or the user closes it
        return;
    }
    m->popup(pGlobal);
}

QMenu* TADBGrid20::BuildTitlePopupMenu() {
    // One menu per grid, owned by it and filled anew on every call so that items and check mark
    // match the present settings. Clearing deletes the old actions, so do not keep pointers to
    // them.
    if (!FPopupMenu) {
        FPopupMenu = new QMenu(this);
        FPopupMenu->setObjectName(QStringLiteral("TitlePopupMenu"));
    }
    FPopupMenu->clear();
    if (NastaveniSloupcuPovoleno)
        FPopupMenu->addAction(
            QStringLiteral("Zobrazit nastavení sloupců"), this,
            guard::wrap(this, DAlog::lcComponents(), [this]() { p_ZobrazNastaveniSloupcu(); }));
    QAction* fit =
        FPopupMenu->addAction(QStringLiteral("Povolit roztáhnutí gridu mimo okno"), this,
                              guard::wrap(this, DAlog::lcComponents(), [this]() { ToggleGridWindowFit(); }));
    fit->setCheckable(true);
    // The item offers the opposite of the flag: checked means that columns may reach beyond the
    // window.
    fit->setChecked(!FGridWindowFit);
    FPopupMenu->addAction(
        QStringLiteral("Nastavit šířky sloupců na základní hodnotu"), this,
        guard::wrap(this, DAlog::lcComponents(), [this]() { p_RoztahniSloupcePodleTextuDoOkna(); }));
    FPopupMenu->addSeparator();
    if (dgColumnResize) {
        FPopupMenu->addAction(
            QStringLiteral("Uprav šířku sloupců na rozměr okna"), this,
            guard::wrap(this, DAlog::lcComponents(), [this]() { p_RoztahniSloupceDoOkna(); }));
        FPopupMenu->addAction(
            QStringLiteral("Uprav šířku sloupců podle délky textu"), this,
            guard::wrap(this, DAlog::lcComponents(), [this]() { p_RoztahniSloupcePodleTextu(); }));
    }
    if (FColManagerProperties->p_PouzijColumnManager())
        FPopupMenu->addAction(QStringLiteral("Zobraz manažer sloupců"), this,
                              guard::wrap(this, DAlog::lcComponents(),
                                          [this]() { FColManagerProperties->p_ZobrazColumnManager(); }));
    return FPopupMenu;
}

void TADBGrid20::ToggleGridWindowFit() {
    FGridWindowFit = !FGridWindowFit;
    // Turning the fit back on changes widths only if the columns are too wide: first to their
    // texts, then to the window.
    if (FGridWindowFit && p_GetVisibleColumnsWidth() > p_SirkaGridu()) {
        p_RoztahniSloupcePodleTextu();
        p_RoztahniSloupceDoOkna();
    }
}

void TADBGrid20::p_ZobrazNastaveniSloupcu(QObject*) {
    TfrmNastaveniSloupcu::ZobrazDialog(this);
}

void TADBGrid20::titleClick(TAColumn* pColumn) {
    // A column without a field cannot be sorted or searched, but OnTitleClick below still reports
    // it.
    if (pColumn && !pColumn->FieldName().isEmpty()) {
        FAktivColumn = pColumn->FieldName();
        // In filter mode clicked columns add up, each keeping its text. In search mode a new
        // column drops the others. Clicking a column already in the map keeps its typed text in
        // both modes.
        if (FRychlaAkce == raFiltr) {
            if (!FAktivColumns.p_Exists(FAktivColumn)) FAktivColumns.p_Add(FAktivColumn, QString());
        } else if (!FAktivColumns.p_Exists(FAktivColumn)) {
            FAktivColumns.p_Clear();
            FAktivColumns.p_Add(FAktivColumn, QString());
        }
        repaintTitle();
        if (ColumnsSort) p_Sort(pColumn, saInvert, true);
    }
    if (OnTitleClick) OnTitleClick(*this, pColumn);
}

// --- Keys ----------------------------------------------------------------------------------

void TADBGrid20::keyPressEvent(QKeyEvent* e) {
    // Arrows and Enter on the numeric keypad carry an extra flag that would spoil the exact
    // comparisons below.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    if (mods == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
        switch (key) {
            case Qt::Key_I:
                showDebugText(IdFieldsText());
                return;
            case Qt::Key_Q:
                ShowSelectSql();
                return;
            case Qt::Key_F:
                if (AllowShortCutF) showDebugText(FieldValuesText());
                return;
            case Qt::Key_O:
                showDebugText(FieldOriginsText());
                return;
            case Qt::Key_P:
                showDebugText(ParamValuesText());
                return;
            case Qt::Key_S:
                if (AllowAutoSizeShortcut) p_RoztahniSloupcePodleTextuDoOkna();
                return;
            case Qt::Key_M:
                if (FColManagerProperties->p_PouzijColumnManager()) FColManagerProperties->p_ZobrazColumnManager();
                return;
            default:
                break;
        }
    }
    switch (key) {
        case Qt::Key_Right: {
            // Scrolls one column while the visible columns from LeftCol on are wider than the
            // grid: 120 + 90 = 210 in a grid of 200 scrolls. The key is used up in either case.
            int sum = 0;
            const int last = p_GetVisibleColumnsCount();
            for (int i = LeftCol(); i <= last && i < ColumnCount(); ++i)
                if (AColumn(i)->Visible()) sum += AColumn(i)->Width();
            if (sum > p_SirkaGridu()) SetLeftCol(LeftCol() + 1);
            return;
        }
        case Qt::Key_Left:
            if (LeftCol() > 0) SetLeftCol(LeftCol() - 1);
            return;
        case Qt::Key_End:
        case Qt::Key_Home:
            if (mods == Qt::ControlModifier && DataLinkActive()) {
                // The first or the last record of the data set, fetching what it takes;
                // the grid takes the rows once, when they are all there.
                db::DataSet* ds = DataSet();
                ds->disableControls();
                try {
                    if (key == Qt::Key_End) {
                        ds->last();
                    } else {
                        ds->first();
                    }
                } catch (...) {
                    // Every disableControls needs its enableControls, or the grid would stay cut
                    // off from the data set after a failed fetch.
                    ds->enableControls();
                    throw;
                }
                ds->enableControls();
                return;
            }
            break;
        case Qt::Key_F3:
            // The base grid sees the key first, then the search runs; Ctrl+F3 passes true to it.
            TATlmDbGrid::keyPressEvent(e);
            DoFind(mods == Qt::ControlModifier);
            e->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
            TATlmDbGrid::keyPressEvent(e);
            // Moving to another record ends the quick search. Filter text stays, as just the
            // search kind is cleared.
            ClearQuickText(raZastrel);
            return;
        default:
            break;
    }
    // Typed characters: quick search or quick filter in the active column.
    const QString text = e->text();
    const bool backspace = key == Qt::Key_Backspace;
    if ((backspace || (!text.isEmpty() && text[0].isPrint())) &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        if (DataLinkActive() && !FAktivColumn.isEmpty()) {
            // Backspace travels as character 8, so both key handlers take a single character.
            const QChar ch = backspace ? QChar(8) : text[0];
            const bool accepted = FRychlaAkce == raZastrel ? QuickSearchKey(ch) : QuickFilterKey(ch);
            if (accepted) repaintTitle();
        }
        // Used up even without an active column, because the base view would start its own
        // keyboard search with the character.
        e->accept();
        return;
    }
    TATlmDbGrid::keyPressEvent(e);
}

void TADBGrid20::focusOutEvent(QFocusEvent* e) {
    TATlmDbGrid::focusOutEvent(e);
    // Leaving the grid ends a quick search but keeps a filter.
    ClearQuickText(raZastrel);
    if (FColorFocus) viewport()->update();
}

void TADBGrid20::focusInEvent(QFocusEvent* e) {
    TATlmDbGrid::focusInEvent(e);
    if (FColorFocus) viewport()->update();
}

void TADBGrid20::resizeEvent(QResizeEvent* e) {
    TATlmDbGrid::resizeEvent(e);
    // A change of height alone leaves the column widths as they are.
    if (width() != FWidthMemory) {
        p_RoztahniSloupceDoOkna();
        FWidthMemory = width();
    }
    // A taller viewport uncovers unmeasured rows, and new column widths wrap texts differently.
    FRowHeightsUpdateNeeded = true;
    if (OnResize) OnResize(*this);
}

void TADBGrid20::changeEvent(QEvent* e) {
    TATlmDbGrid::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // The title row and the default row follow the grid's font.
        horizontalHeader()->setFixedHeight(fontMetrics().height() + 6);
        // The 4 extra pixels match the text margins of 2 above and 2 below. Wrapped rows start
        // from this height, so they are measured again afterwards.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        RequestRowHeights();
    }
}
