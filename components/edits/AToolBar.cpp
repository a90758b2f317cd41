/*
 * Fills the tool bar with a two-colour gradient, or leaves the painting to QToolBar when the
 * drawing style or the options switch the gradient off. Each setter stores its value and asks for
 * a repaint; paintEvent combines them with the end colour that all bars share.
 */
#include "AToolBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionToolBar>

#include "uAKomponenty.h"

namespace AToolBar {
QColor& ToolBarGradientEndColor() {
    // Writing through the reference repaints nothing; a visible bar takes the new colour at its
    // next paint.
    static QColor c;  // the default: no colour of its own
    return c;
}
}  // namespace AToolBar

TAToolBar::TAToolBar(QWidget* pParent) : QToolBar(pParent), m_startColor(uAKomponenty::ColorBtnFace()) {}

void TAToolBar::SetDrawingStyle(TTBDrawingStyle pValue) {
    m_drawingStyle = pValue;
    update();
}

void TAToolBar::SetGradientDirection(TGradientDirection pValue) {
    m_direction = pValue;
    update();
}

void TAToolBar::SetGradientStartColor(const QColor& pValue) {
    m_startColor = pValue;
    update();
}

void TAToolBar::SetGradientEndColor(const QColor& pValue) {
    m_endColor = pValue;
    update();
}

void TAToolBar::SetGradientDrawingOptions(int pValue) {
    m_options = pValue;
    update();
}

void TAToolBar::paintEvent(QPaintEvent* pEvent) {
    if (m_drawingStyle != TTBDrawingStyle::dsGradient || !(m_options & gdoGradient)) {
        QToolBar::paintEvent(pEvent);
        return;
    }
    QPainter p(this);
    const QColor unitEnd = AToolBar::ToolBarGradientEndColor();
    // With no valid shared colour both stops are equal, which makes a flat fill.
    const QColor end = unitEnd.isValid() ? unitEnd : m_startColor;
    const QRectF r = rect();
    QLinearGradient g = m_direction == TGradientDirection::gdVertical
                            ? QLinearGradient(r.topLeft(), r.bottomLeft())
                            : QLinearGradient(r.topLeft(), r.topRight());
    g.setColorAt(0, m_startColor);
    g.setColorAt(1, end);
    p.fillRect(r, g);
    // The base painting was skipped, so the handle of a movable bar has to be drawn here, on top
    // of the fill.
    if (isMovable()) {
        QStyleOptionToolBar opt;
        initStyleOption(&opt);
        opt.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &opt, this);
        if (opt.rect.isValid()) style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &opt, &p, this);
    }
}
