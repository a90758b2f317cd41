/*
 * Draws and drives a tool button with a glyph, a caption that can be hidden, and an optional
 * drop-down part at its right edge. Changes to glyph, caption or layout end in ApplyLayout, which
 * picks the Qt button style from the text and icon present at that moment, so it has to run after
 * them. Once a menu is set, size hint, margin, painting and mouse handling all reserve the same
 * strip of m_dropDownWidth pixels. A press inside that strip opens the menu; other presses take
 * the normal QToolButton path.
 */
#include "ASpeedButton.h"

#include <QActionEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ABitBtn.h"
#include "ImageList.h"
#include "uAKomponenty.h"

TASpeedButton::TASpeedButton(QWidget* pParent) : QToolButton(pParent) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ApplyLayout();
}

void TASpeedButton::SetImages(TImageList* pValue) {
    m_images = pValue;
    UpdateSpeedGlyph();
}

void TASpeedButton::SetImageIndex(int pValue) {
    m_imageIndex = pValue;
    UpdateSpeedGlyph();
}

// Takes the text the button already carries as its caption, then applies the show or hide setting
// to it. m_loaded is set last and reaches ApplyGlyph on later glyph updates.
void TASpeedButton::Loaded() {
    m_caption = text();
    ApplyCaption();
    m_loaded = true;
}

void TASpeedButton::UpdateSpeedGlyph() {
    ABitBtn::ApplyGlyph(*this, m_images, m_loaded, m_imageIndex, m_numGlyphs);
    // The glyph may have appeared or vanished, and the button style depends on whether there is an
    // icon.
    ApplyLayout();
    update();
}

void TASpeedButton::SetDropdownMenu(QMenu* pValue) {
    // Forms are built in code, so a menu never changes the width set by the form.
    m_dropdownMenu = pValue;
    updateGeometry();
    update();
}

void TASpeedButton::SetDropdownBtnWidth(int pValue) {
    if (pValue == m_dropDownWidth) return;
    m_dropDownWidth = pValue;
    updateGeometry();
    update();
}

void TASpeedButton::SetCaption(const QString& pValue) {
    setText(pValue);
    m_caption = pValue;
    ApplyCaption();
}

void TASpeedButton::SetShowCaption(bool pValue) {
    m_showCaption = pValue;
    ApplyCaption();
}

void TASpeedButton::ApplyCaption() {
    if (m_showCaption) {
        setText(m_caption);
    } else {
        // While hidden, text() is empty, so a repeated call must not overwrite the remembered
        // caption with nothing. A text set directly in the meantime is picked up here.
        if (!text().isEmpty()) m_caption = text();
        setText(QString());
    }
    ApplyLayout();
}

void TASpeedButton::SetFlat(bool pValue) {
    setAutoRaise(pValue);
    update();
}

void TASpeedButton::SetLayout(TButtonLayout pValue) {
    m_layout = pValue;
    ApplyLayout();
}

void TASpeedButton::ApplyLayout() {
    if (text().isEmpty()) {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else if (icon().isNull()) {
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else if (m_layout == TButtonLayout::blGlyphTop || m_layout == TButtonLayout::blGlyphBottom) {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Right-to-left direction is what moves the icon to the right of the text.
    setLayoutDirection(m_layout == TButtonLayout::blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// Computes the offset that centres glyph and caption together, from the left edge or, for top and
// bottom layouts, from the top. Example: width 100, glyph 16, caption 40, glyph left, no menu
// gives (100 - 56) / 2 = 22 when flat and 18 when not, as b is then 4.
int TASpeedButton::Margin() const {
    const bool hasGlyph = !icon().isNull();
    const int gw = hasGlyph ? iconSize().width() : 0;
    const int gh = hasGlyph ? iconSize().height() : 0;
    const QString cap = text();
    const int cw = cap.isEmpty() ? 0 : fontMetrics().horizontalAdvance(cap);
    const int ch = cap.isEmpty() ? 0 : fontMetrics().height();
    const int b = autoRaise() ? 0 : 4;
    const bool menu = m_dropdownMenu != nullptr;
    const int w = menu ? width() - m_dropDownWidth : width();
    int m = 0;
    switch (m_layout) {
        case TButtonLayout::blGlyphLeft:
            m = cap.isEmpty() ? (w - gw) / 2 - b : (w - gw - cw) / 2 - b;
            break;
        case TButtonLayout::blGlyphRight:
            if (menu) {
                if (cap.isEmpty()) {
                    m = (w - gw) / 2 + m_dropDownWidth - b;
                } else {
                    m = (w - gw - cw) / 2 + m_dropDownWidth - b;
                    // The content must not start inside the width of the drop-down part; a flat
                    // button keeps 3 more pixels.
                    m = std::max(m, m_dropDownWidth + (autoRaise() ? 3 : 0));
                }
            } else {
                m = cap.isEmpty() ? (w - gw) / 2 - b : (w - gw - cw) / 2 - b;
            }
            break;
        case TButtonLayout::blGlyphTop:
        case TButtonLayout::blGlyphBottom:
            m = cap.isEmpty() ? (height() - gh) / 2 - b : (height() - gh - ch) / 2 - b;
            break;
    }
    // Content larger than the button would give a negative offset, so it is cut to 0.
    return m <= 0 ? 0 : m;
}

QSize TASpeedButton::sizeHint() const {
    QSize s = QToolButton::sizeHint();
    if (m_dropdownMenu) s.rwidth() += m_dropDownWidth;
    return s;
}

void TASpeedButton::paintEvent(QPaintEvent* pEvent) {
    if (!m_dropdownMenu) {
        QToolButton::paintEvent(pEvent);
        return;
    }
    TCanvasLocker lock(this);
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const int dd = m_dropDownWidth;
    const int w = width(), h = height();
    // The button face in the part left of the drop-down part.
    opt.rect = QRect(0, 0, w - dd, h);
    p.drawComplexControl(QStyle::CC_ToolButton, opt);

    const bool down = isDown();
    if (m_dropped) {
        QStyleOptionButton face;
        face.initFrom(this);
        face.rect = QRect(w - dd, 1, dd - 1, h - 2);
        face.state |= QStyle::State_Sunken;
        p.drawPrimitive(QStyle::PE_PanelButtonTool, face);
    }
    if (!down || !isEnabled()) {
        // A flat button shows the dividing line only under the mouse.
        if (!autoRaise() || underMouse()) {
            const int x = w - dd;
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(x, 2, x, h - 3);
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(x + 1, 2, x + 1, h - 3);
        }
    } else {
        // While pressed, the dividing line moves one pixel right, and the arrow below moves one
        // pixel right and down.
        const int x = w - dd + 1;
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(x, 2, x, h - 3);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(x + 1, 2, x + 1, h - 3);
    }
    const int c = w - dd / 2;
    const int shift = down ? 1 : 0;
    // A small triangle pointing down: with height 24 its tip is at y 13 and its upper edge at y
    // 11.
    const QPoint tri[3] = {QPoint(c + shift, h / 2 + 1 + shift), QPoint(c + 2 + shift, h / 2 - 1 + shift),
                           QPoint(c - 2 + shift, h / 2 - 1 + shift)};
    const QColor arrow =
        isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::Dark);
    p.setPen(arrow);
    p.setBrush(arrow);
    p.drawPolygon(tri, 3);
}

void TASpeedButton::mousePressEvent(QMouseEvent* pEvent) {
    if (m_dropdownMenu && pEvent->button() == Qt::LeftButton && isEnabled() &&
        pEvent->position().x() > width() - m_dropDownWidth) {
        m_dropped = true;
        update();
        const QPoint at = mapToGlobal(QPoint(0, height() - 1));
        // The menu or the handler can run code that deletes this button, so the members are
        // touched afterwards only if it still exists.
        QPointer<TASpeedButton> self(this);
        if (OnPopupMenu)
            OnPopupMenu(m_dropdownMenu, at);
        else
            m_dropdownMenu->exec(at);
        if (!self) return;
        m_dropped = false;
        update();
        // The base class never sees this press, so opening the menu does not press or click the
        // button.
        pEvent->accept();
        return;
    }
    QToolButton::mousePressEvent(pEvent);
}

void TASpeedButton::mouseReleaseEvent(QMouseEvent* pEvent) {
    QToolButton::mouseReleaseEvent(pEvent);
    if (parentWidget() && pEvent->button() == Qt::LeftButton && m_dropdownMenu &&
        rect().contains(pEvent->position().toPoint()))
        setDown(false);
}

void TASpeedButton::actionEvent(QActionEvent* pEvent) {
    QToolButton::actionEvent(pEvent);
    // The base class copies a changed default action's icon into the button, so the glyph from the
    // image list is applied again after it.
    if (pEvent->type() == QEvent::ActionChanged) SetImages(m_images);
}
