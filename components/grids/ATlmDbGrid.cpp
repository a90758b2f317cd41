/*
 * Routes mouse input from two widgets, the data viewport and the title header's viewport, into one
 * set of handlers working in grid coordinates. Data-cell presses arrive through the overridden
 * events, which park the event in m_pendingPress so that GridMouseDown can run the base press at
 * the right moment; title presses arrive through eventFilter with nothing parked. A press sets the
 * click flags, and the matching release then stores the current record number, against which the
 * next press is compared. Mouse moves only feed the per-column hints. The remaining code formats
 * numbers, paints check boxes and supplies the cached title icons.
 */
#include "ATlmDbGrid.h"

#include <Db.h>

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "DAFormatSettings.h"
#include "DAlog.h"

// The start value equals the width ArrowPicture draws, so a reader gets a usable number even
// before the first grid is constructed.
int SipkaWidth = 13;

// --- Number cells -------------------------------------------------------------------

bool TATlmDbGrid::NumberCellText(const db::DataSet& pDataSet, int pRow, int pField, bool pFloatPattern,
                                 QString& pText) {
    // The field index is used unchecked here, so the caller must pass a valid one.
    const db::DataSetField& f = pDataSet.field(pField);
    if (f.onGetText || f.currency || !f.displayFormat.trimmed().isEmpty()) return false;
    const QVariant v = pDataSet.valueAt(pRow, pField);
    if (!v.isValid() || v.isNull()) return false;
    const QChar dec = DAFormatSettings::SystemFormat().DecimalSeparator;
    if (v.metaType() == QMetaType::fromType<db::Decimal>()) {
        QString s = v.value<db::Decimal>().toString(dec);
        // Zeros are cut only behind a decimal separator: "12,500" becomes "12,5" and "3,00"
        // becomes "3", while a whole "100" must not shrink to "1".
        if (s.contains(dec)) {
            while (s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(dec)) s.chop(1);
        }
        // A negative value with only zeros left, such as "-0,00", has been cut to "-0" by now; the
        // sign is dropped.
        if (s == QLatin1String("-0")) s = QStringLiteral("0");
        pText = s;
        return true;
    }
    const int type = v.metaType().id();
    // The test looks at the type of the value, not of the field; integers and texts leave here
    // with false and pText untouched.
    if (type != QMetaType::Double && type != QMetaType::Float) return false;
    const double x = v.toDouble();
    // Infinities, NaN and magnitudes from 1e15 up skip the pattern and take the general form
    // below, as does every value when pFloatPattern is false.
    if (pFloatPattern && std::isfinite(x) && std::fabs(x) < 1e15) {
        // "#,##0.######": thousands separated, at most six decimals, no trailing zeros.
        QString s = DAFormatSettings::FormatFloat(x, 6, true);
        // The same trimming as for decimals: six fixed places such as "4,200000" end as "4,2", and
        // "5,000000" loses its separator too.
        if (s.contains(dec)) {
            while (s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(dec)) s.chop(1);
        }
        if (s == QLatin1String("-0")) s = QStringLiteral("0");
        pText = s;
    } else {
        pText = DAFormatSettings::FloatToStr(x);
    }
    return true;
}

// --- Pictures ---------------------------------------------------------------------

QPixmap TATlmDbGrid::ArrowPicture(bool pUp) {
    // The pictures never change: drawn once, then taken from the application's pixmap
    // cache, so that a new grid does not paint them again.
    const QString key = pUp ? QStringLiteral("TATlmDbGrid/arrowUp") : QStringLiteral("TATlmDbGrid/arrowDown");
    QPixmap pix;
    if (QPixmapCache::find(key, &pix)) return pix;
    // An outlined triangle on a transparent 13 x 8 field: dark left (and top) edge,
    // light right edge and base, filled in the title's grey.
    pix = QPixmap(13, 8);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    const QColor dark(64, 64, 64);
    const QColor light(255, 255, 255);
    const QColor face(192, 192, 192);
    QPolygon tri;
    if (pUp) {
        tri << QPoint(6, 0) << QPoint(12, 7) << QPoint(0, 7);
    } else {
        tri << QPoint(0, 0) << QPoint(12, 0) << QPoint(6, 7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPolygon(tri);
    // The dark edges go first and the light ones over them, so the corner pixels they share end up
    // light.
    if (pUp) {
        p.setPen(dark);
        p.drawLine(6, 0, 0, 7);
        p.setPen(light);
        p.drawLine(6, 0, 12, 7);
        p.drawLine(0, 7, 12, 7);
    } else {
        p.setPen(dark);
        p.drawLine(0, 0, 12, 0);
        p.drawLine(0, 0, 6, 7);
        p.setPen(light);
        p.drawLine(12, 0, 6, 7);
    }
    // Painting must be finished before the pixmap is copied into the cache.
    p.end();
    QPixmapCache::insert(key, pix);
    return pix;
}

QPixmap TATlmDbGrid::ClipPicture() {
    const QString key = QStringLiteral("TATlmDbGrid/clip");
    QPixmap pix;
    if (QPixmapCache::find(key, &pix)) return pix;
    // A paper clip: two nested rounded loops, slanted, on a transparent 16 x 16 field.
    pix = QPixmap(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to (8, 8) and back makes the 35 degree turn go round the centre of the
    // picture; a bare rotate would turn it about the top-left corner and push the clip partly out
    // of the field.
    p.translate(8, 8);
    p.rotate(35);
    p.translate(-8, -8);
    QPen pen(QColor(70, 80, 100), 1.4);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // One continuous line from the inner end outwards. Each arc starts exactly where the preceding
    // line stops, for example the first at (9.5, 12), the right end of its box, and sweeps
    // clockwise under the bottom to (6.5, 12). Changing a line's end without its arc's box makes
    // arcTo insert a connecting line.
    QPainterPath path;
    path.moveTo(9.5, 4);
    path.lineTo(9.5, 12);
    path.arcTo(6.5, 10.5, 3, 3, 0, -180);
    path.lineTo(6.5, 2.5);
    path.arcTo(6.5, 0.5, 5, 4, 180, -180);
    path.lineTo(11.5, 13);
    path.arcTo(4.5, 10.5, 7, 5, 0, -180);
    path.lineTo(4.5, 5);
    p.drawPath(path);
    p.end();
    QPixmapCache::insert(key, pix);
    return pix;
}

// --- TATlmDbGrid -------------------------------------------------------------------

TATlmDbGrid::TATlmDbGrid(QWidget* pParent) : TDBGrid(pParent) {
    // The order of the Add calls fixes the picture numbers that IconDraw uses, so the two must
    // change together.
    const QPixmap up = ArrowPicture(true);
    SipkaWidth = up.width();
    FImageListSipka = new TImageList(up.width(), up.height(), this, QStringLiteral("FImageListSipka"));
    FImageListSipka->Add(up);                    // 0: "ARROWZA", the upward triangle
    FImageListSipka->Add(ArrowPicture(false));   // 1: "ARROWAZ", the downward triangle
    const QPixmap clip = ClipPicture();
    FImageListSponka = new TImageList(clip.width(), clip.height(), this, QStringLiteral("FImageListSponka"));
    FImageListSponka->Add(clip);
    // The filter is bound to the header present at this moment; a header set later needs its own
    // installation before its title clicks reach the grid.
    horizontalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->setMouseTracking(true);
    // With tracking on, moves arrive without a button held down, which the hover hints depend on.
    viewport()->setMouseTracking(true);
}

TATlmDbGrid::~TATlmDbGrid() = default;

int TATlmDbGrid::CurrentRecNo() const {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return -1;
    return ds->recNo();
}

int TATlmDbGrid::LeftCol() const {
    return horizontalScrollBar()->value();
}

void TATlmDbGrid::SetLeftCol(int pCol) {
    horizontalScrollBar()->setValue(pCol);
}

// Reads the live cursor position, not that of an event, so a call made late reports where the
// mouse is by then.
int TATlmDbGrid::ColumnClickIndex() const {
    const QPoint p = mapFromGlobal(QCursor::pos());
    return MouseCoord(p.x(), p.y()).x();
}

void TATlmDbGrid::IconDraw(QPainter& pPainter, TTitleIcon pTitleIcon, int pPosX, int pPosY) const {
    switch (pTitleIcon) {
        case TTitleIcon::icoSipkaAZ:
            FImageListSipka->Draw(pPainter, pPosX, pPosY, 0);
            break;
        case TTitleIcon::icoSipkaZA:
            FImageListSipka->Draw(pPainter, pPosX, pPosY, 1);
            break;
        case TTitleIcon::icoSponka:
            FImageListSponka->Draw(pPainter, pPosX, pPosY, 0);
            break;
    }
}

void TATlmDbGrid::CustomHintColumnsAdd(const QString& pColumn) {
    if (!m_customHintColumns) m_customHintColumns = std::make_unique<QStringList>();
    if (!m_customHintColumns->contains(pColumn, Qt::CaseSensitive)) m_customHintColumns->append(pColumn);
}

// A null event means the press came from the title header, and the base view is then left alone.
void TATlmDbGrid::InheritedMousePress(QMouseEvent* e) {
    if (e) TDBGrid::mousePressEvent(e);
}

// The sequence matters: the scroll position is saved first, the base press then may move the
// current record, and only afterwards is the record compared. With fvPrevRecNo 5, a left click on
// record 8 gives false; its release stores 8, and a second click there gives true. OnMouseDown
// runs with both flags already set.
void TATlmDbGrid::GridMouseDown(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos, bool) {
    const int left = LeftCol();
    const QPoint cell = MouseCoord(pPos.x(), pPos.y());
    const bool titles = Options().testFlag(dgTitles);
    fvTitleClicked = titles && cell.y() == 0;
    if (!fvTitleClicked) InheritedMousePress(m_pendingPress);
    db::DataSet* ds = DataSet();
    fvClickOnSelection = !fvTitleClicked && ds && ds->active() && ds->recNo() == fvPrevRecNo &&
                         pButton == Qt::LeftButton;
    if (OnMouseDown) OnMouseDown(*this, pButton, pShift, pPos.x(), pPos.y());
    // Undoes any sideways scrolling since the start of the press, including one made by the
    // OnMouseDown handler.
    if (!fvTitleClicked) SetLeftCol(left);
}

// The handler runs before fvPrevRecNo is updated, so it still sees the record from before this
// click. A release after a title press leaves the stored number alone.
void TATlmDbGrid::GridMouseUp(Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, QPoint pPos) {
    if (OnMouseUp) OnMouseUp(*this, pButton, pShift, pPos.x(), pPos.y());
    if (!fvTitleClicked && DataLinkActive()) fvPrevRecNo = CurrentRecNo();
}

void TATlmDbGrid::GridMouseMove(Qt::KeyboardModifiers, QPoint pPos) {
    customHint(pPos);
}

// The base press is not called here but from within GridMouseDown. The pointer is valid only
// during this call and is cleared afterwards, so that a later title press cannot replay an old
// event.
void TATlmDbGrid::mousePressEvent(QMouseEvent* e) {
    m_pendingPress = e;
    GridMouseDown(e->button(), e->modifiers(), viewport()->mapTo(this, e->position().toPoint()), false);
    m_pendingPress = nullptr;
}

// The second press of a double click goes to the base as an ordinary press; the base double-click
// handler is not called from here.
void TATlmDbGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    m_pendingPress = e;
    GridMouseDown(e->button(), e->modifiers(), viewport()->mapTo(this, e->position().toPoint()), true);
    m_pendingPress = nullptr;
}

void TATlmDbGrid::mouseReleaseEvent(QMouseEvent* e) {
    TDBGrid::mouseReleaseEvent(e);
    GridMouseUp(e->button(), e->modifiers(), viewport()->mapTo(this, e->position().toPoint()));
}

void TATlmDbGrid::mouseMoveEvent(QMouseEvent* e) {
    TDBGrid::mouseMoveEvent(e);
    GridMouseMove(e->modifiers(), viewport()->mapTo(this, e->position().toPoint()));
}

// Stores the record reached by keyboard, so that a following click on it counts as a click on the
// selection.
void TATlmDbGrid::keyReleaseEvent(QKeyEvent* e) {
    TDBGrid::keyReleaseEvent(e);
    if (DataLinkActive()) fvPrevRecNo = CurrentRecNo();
}

void TATlmDbGrid::wheelEvent(QWheelEvent* e) {
    // Without the focus the step is not ours: nothing scrolls, the event goes on to
    // the parent.
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    TDBGrid::wheelEvent(e);
    if (DataLinkActive()) fvPrevRecNo = CurrentRecNo();
}

bool TATlmDbGrid::eventFilter(QObject* pObj, QEvent* e) {
    // Only the mouse on the title header is ours. The header is asked for nothing else:
    // the filter also sees the events of a header that is being replaced and destroyed
    // (the newer grid puts its own in place while it is built), whose scroll-area part is
    // gone by then.
    const QEvent::Type t = e->type();
    const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
                       t == QEvent::MouseButtonRelease || t == QEvent::MouseMove;
    if (mouse && pObj == horizontalHeader()->viewport()) {
        QWidget* hv = horizontalHeader()->viewport();
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                auto* m = static_cast<QMouseEvent*>(e);
                // No press is pending on this path, so the base mousePressEvent is not run with
                // header coordinates.
                GridMouseDown(m->button(), m->modifiers(), hv->mapTo(this, m->position().toPoint()),
                              e->type() == QEvent::MouseButtonDblClick);
                break;
            }
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(e);
                GridMouseUp(m->button(), m->modifiers(), hv->mapTo(this, m->position().toPoint()));
                break;
            }
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(e);
                GridMouseMove(m->modifiers(), hv->mapTo(this, m->position().toPoint()));
                break;
            }
            default:
                break;
        }
    }
    // The event is not swallowed after the handlers have run; the base filter decides whether the
    // header still receives it.
    return TDBGrid::eventFilter(pObj, e);
}

// Every path that reaches the comparison at the end with an empty hint, such as a title cell or an
// unlisted column, clears the tooltip shown before.
void TATlmDbGrid::customHint(QPoint pPos) {
    if (!m_customHintColumns || !OnCustomHint) return;
    try {
        QPoint cell = MouseCoord(pPos.x(), pPos.y());
        // Turns grid coordinates into data coordinates. With indicator and titles shown, cell (3,
        // 2) becomes column 2, row 1, which is record 2 because record numbers start at 1.
        if (Options().testFlag(dgIndicator)) cell.rx() -= 1;
        if (Options().testFlag(dgTitles)) cell.ry() -= 1;
        QString hint;
        if (cell.y() >= 0 && DataLinkActive()) {
            TDBGridColumn* col = Column(cell.x());
            if (!col) return;  // over the indicator or outside the columns: hint as it was
            if (m_customHintColumns->contains(col->FieldName(), Qt::CaseSensitive)) {
                db::DataSet* ds = DataSet();
                // The handler reads the hovered row as the current record; the grid's
                // own record comes back afterwards.
                const int keep = ds->recNo();
                const int row = cell.y() + 1;
                // Created before the record is moved, so its destructor brings the old record back
                // even when the move or the handler throws. It must catch everything itself: an
                // exception leaving a destructor ends the program.
                struct TRestore {
                    db::DataSet* ds;
                    int recNo;
                    ~TRestore() {
                        try {
                            if (ds->active() && ds->recNo() != recNo) ds->setRecNo(recNo);
                        } catch (...) {
                            // A destructor raises nothing.
                        }
                    }
                } restore{ds, keep};
                if (row != keep) ds->setRecNo(row);
                OnCustomHint(*this, col->FieldName(), hint);
            }
        }
        // Only a changed text is shown, so moving within one cell does not pop the hint up again;
        // an empty text hides it.
        if (hint != toolTip()) {
            setToolTip(hint);
            QToolTip::showText(mapToGlobal(pPos), hint, this);
        }
    } catch (...) {
        // A failing hint leaves the hint as it was.
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Nápovědu buňky nelze sestavit"));
    }
}

bool TATlmDbGrid::DrawBooleanCell(QPainter& pCanvas, const QRect& pRect, int pRow, int pField) const {
    db::DataSet* ds = DataSet();
    if (!ds || pField < 0 || pField >= ds->fieldCount()) return false;
    const db::DataSetField& f = ds->field(pField);
    if (f.type != db::FieldType::Boolean || f.onGetText) return false;
    const QVariant v = ds->valueAt(pRow, pField);
    // True without drawing: the cell counts as handled, so the caller adds no text to it.
    if (v.isNull()) return true;
    QStyleOptionButton box;
    box.initFrom(this);
    // Replaces the state set by initFrom, so only the checked and enabled flags reach the style.
    box.state = (v.toBool() ? QStyle::State_On : QStyle::State_Off) |
                (isEnabled() ? QStyle::State_Enabled : QStyle::State_None);
    const QSize size(style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, this),
                     style()->pixelMetric(QStyle::PM_IndicatorHeight, &box, this));
    // The last pixel column and row are left out of the centring: in a cell 20 pixels wide, a 13
    // pixel box is centred within 19 and starts 3 pixels from the left.
    box.rect = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, pRect.adjusted(0, 0, -1, -1));
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &pCanvas, this);
    return true;
}
