/*
 * Paints a tool button whose glyph and caption are placed by its own geometry instead of by the
 * style, with an optional drop-down part at the right edge. Changes of picture, caption and layout
 * end in ApplyLayout, which keeps the Qt button style in step with them. Margin is the base of the
 * geometry: GlyphRect starts from it, CaptionRect starts from GlyphRect, and paintEvent draws at
 * the places both return. A press on the drop-down part runs the menu inside mousePressEvent, and
 * m_dropped is set for that time so that the part is painted sunken.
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

namespace {

// The caption as drawn: a single "&" marks the mnemonic, "&&" is one "&".
QString visibleCaption(const QString& pCaption) {
    // "Save && &Exit" gives "Save & Exit": the pair adds one "&" and skips its second half, the
    // single one before "E" is dropped. The result serves for measuring only; the drawing gets the
    // raw text.
    QString out;
    out.reserve(pCaption.size());
    for (qsizetype i = 0; i < pCaption.size(); ++i) {
        if (pCaption[i] == QLatin1Char('&')) {
            if (i + 1 < pCaption.size() && pCaption[i + 1] == QLatin1Char('&')) out += pCaption[++i];
            continue;
        }
        out += pCaption[i];
    }
    return out;
}

}  // namespace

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

// Takes the visible text as the stored caption, so it has to run before the caption is hidden:
// after that text() is empty and would overwrite the stored one. The glyph is not redone here; the
// raised m_loaded reaches ApplyGlyph with the next UpdateSpeedGlyph.
void TASpeedButton::Loaded() {
    m_caption = text();
    ApplyCaption();
    m_loaded = true;
}

void TASpeedButton::UpdateSpeedGlyph() {
    ABitBtn::ApplyGlyph(*this, m_images, m_loaded, m_imageIndex, m_numGlyphs);
    ApplyLayout();
    update();
}

// The menu is held by a QPointer and stays owned by others. Once it is destroyed, the button
// measures, paints and reacts as one without a drop-down part.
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
    // Stored explicitly, because ApplyCaption would otherwise put the old caption back when it is
    // shown, and would keep the old one when an empty caption is set while hidden.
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
        // Hiding may run repeatedly. The first run stores "Save" and clears the text; a second one
        // finds the text empty and must leave "Save" alone, or showing the caption again would
        // bring back nothing.
        if (!text().isEmpty()) m_caption = text();
        setText(QString());
    }
    ApplyLayout();
}

void TASpeedButton::SetFlat(bool pValue) {
    // Margin reads this state too: a button that is not flat has 4 pixels taken off its margin.
    setAutoRaise(pValue);
    update();
}

void TASpeedButton::SetLayout(TButtonLayout pValue) {
    m_layout = pValue;
    ApplyLayout();
}

// Has to follow every change of text or icon, since the style is chosen from what is present; with
// neither, the button counts as icon only. The style matters for the base class's size hint, while
// paintEvent overrides it. That is why top and bottom can share one style: both need the same
// room, and GlyphRect settles which side the glyph is on.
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
    setLayoutDirection(m_layout == TButtonLayout::blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// Centres glyph and caption as one block, leaving cSpacing out of the sum. A flat button 100 wide
// with a 16 pixel glyph, a 40 pixel caption and no menu gets (100 - 16 - 40) / 2 = 22. With a 16
// pixel drop-down part only 84 pixels count, which gives 14. Content larger than the button would
// give a negative value, so the result stops at 0.
int TASpeedButton::Margin() const {
    const bool hasGlyph = !icon().isNull();
    const int gw = hasGlyph ? iconSize().width() : 0;
    const int gh = hasGlyph ? iconSize().height() : 0;
    const QString cap = text();
    const int cw = cap.isEmpty() ? 0 : fontMetrics().horizontalAdvance(visibleCaption(cap));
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
                    // For this layout the margin counts from the right edge of the whole button,
                    // so the drop-down part is added to it. In the 100 pixel example with a
                    // caption that makes 14 + 16 = 30.
                    m = (w - gw) / 2 + m_dropDownWidth - b;
                } else {
                    m = (w - gw - cw) / 2 + m_dropDownWidth - b;
                    // On a narrow button the centred value could push the glyph into the drop-down
                    // part; this lower limit keeps it out, with 3 more pixels on a flat button.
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
    return m <= 0 ? 0 : m;
}

QSize TASpeedButton::sizeHint() const {
    QSize s = QToolButton::sizeHint();
    // The base class knows nothing of the drop-down part, so its width is added here.
    if (m_dropdownMenu) s.rwidth() += m_dropDownWidth;
    return s;
}

QRect TASpeedButton::GlyphRect() const {
    if (icon().isNull()) return {};
    const QSize g = iconSize();
    const int m = Margin();
    const int w = m_dropdownMenu ? width() - m_dropDownWidth : width();
    const int shift = isDown() ? 1 : 0;  // a pressed button's picture moves by a pixel
    QPoint at;
    switch (m_layout) {
        case TButtonLayout::blGlyphLeft:
            at = QPoint(m, (height() - g.height()) / 2);
            break;
        case TButtonLayout::blGlyphRight:
            // Uses the full width and not w, because Margin has already added the drop-down part
            // for this layout. Margin 30 on a 100 pixel button puts a 16 pixel glyph at x = 54.
            at = QPoint(width() - m - g.width(), (height() - g.height()) / 2);
            break;
        case TButtonLayout::blGlyphTop:
            at = QPoint((w - g.width()) / 2, m);
            break;
        case TButtonLayout::blGlyphBottom:
            at = QPoint((w - g.width()) / 2, height() - m - g.height());
            break;
    }
    return QRect(at + QPoint(shift, shift), g);
}

QRect TASpeedButton::CaptionRect() const {
    if (text().isEmpty()) return {};
    const QFontMetrics fm = fontMetrics();
    const QSize t(fm.horizontalAdvance(visibleCaption(text())), fm.height());
    const int w = m_dropdownMenu ? width() - m_dropDownWidth : width();
    const int shift = isDown() ? 1 : 0;
    const QRect glyph = GlyphRect();
    QPoint at;
    if (glyph.isNull()) {
        at = QPoint((w - t.width()) / 2, (height() - t.height()) / 2);
    } else {
        switch (m_layout) {
            case TButtonLayout::blGlyphLeft:
                // QRect::right() is the last pixel inside the rectangle, hence the + 1. A 16 pixel
                // glyph at x = 22 ends at 37, so the caption starts at 42.
                at = QPoint(glyph.right() + 1 + cSpacing, (height() - t.height()) / 2);
                break;
            case TButtonLayout::blGlyphRight:
                at = QPoint(glyph.left() - cSpacing - t.width(), (height() - t.height()) / 2);
                break;
            case TButtonLayout::blGlyphTop:
                at = QPoint((w - t.width()) / 2, glyph.bottom() + 1 + cSpacing);
                break;
            case TButtonLayout::blGlyphBottom:
                at = QPoint((w - t.width()) / 2, glyph.top() - cSpacing - t.height());
                break;
        }
        at -= QPoint(shift, shift);  // the glyph rectangle holds the shift already
    }
    return QRect(at + QPoint(shift, shift), t);
}

void TASpeedButton::paintEvent(QPaintEvent*) {
    TCanvasLocker lock(this);
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const int dd = m_dropdownMenu ? m_dropDownWidth : 0;
    const int w = width(), h = height();
    // The button face (left of the drop-down part); glyph and caption are placed by the
    // margin.
    opt.rect = QRect(0, 0, w - dd, h);
    // Icon and text are emptied so that the style draws the bare face; otherwise it would paint
    // its own picture and caption under the ones placed below.
    opt.icon = QIcon();
    opt.text.clear();
    opt.toolButtonStyle = Qt::ToolButtonIconOnly;
    p.drawComplexControl(QStyle::CC_ToolButton, opt);

    const QRect glyph = GlyphRect();
    if (!glyph.isNull())
        p.drawPixmap(glyph.topLeft(),
                     icon().pixmap(iconSize(), devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    const QRect caption = CaptionRect();
    // The rectangle grows by the same 2 pixels on both sides, which gives the text some slack
    // without moving its centre. TextShowMnemonic turns the "&" into an underline, in line with
    // the width measured through visibleCaption.
    if (!caption.isNull())
        style()->drawItemText(&p, caption.adjusted(-2, 0, 2, 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                              palette(), isEnabled(), text(), QPalette::ButtonText);
    if (!m_dropdownMenu) return;

    const bool down = isDown();
    if (m_dropped) {
        QStyleOptionButton face;
        face.initFrom(this);
        face.rect = QRect(w - dd, 1, dd - 1, h - 2);
        face.state |= QStyle::State_Sunken;
        p.drawPrimitive(QStyle::PE_PanelButtonTool, face);
    }
    // The separator is a dark and a light line side by side, at x = 84 and 85 for a width of 100
    // and a part of 16. A flat button shows it only under the mouse. While the button is pressed
    // it is drawn in any case, one pixel further right.
    if (!down || !isEnabled()) {
        if (!autoRaise() || underMouse()) {
            const int x = w - dd;
            p.setPen(palette().color(QPalette::Dark));
            p.drawLine(x, 2, x, h - 3);
            p.setPen(palette().color(QPalette::Light));
            p.drawLine(x + 1, 2, x + 1, h - 3);
        }
    } else {
        const int x = w - dd + 1;
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(x, 2, x, h - 3);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(x + 1, 2, x + 1, h - 3);
    }
    const int c = w - dd / 2;
    const int shift = down ? 1 : 0;
    // A small triangle pointing down. For a 100 by 30 button and a part of 16 the tip is at (92,
    // 16) and the upper corners at (94, 14) and (90, 14).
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
        // Set before the menu opens, because exec() runs its own event loop and the sunken part is
        // painted from there. The press does not reach the base class, so it causes no normal
        // click.
        m_dropped = true;
        update();
        const QPoint at = mapToGlobal(QPoint(0, height() - 1));
        // The button may be destroyed while the menu is open, for example by a chosen action that
        // closes the form. Members may be touched afterwards only if this pointer is still set.
        QPointer<TASpeedButton> self(this);
        if (OnPopupMenu)
            OnPopupMenu(m_dropdownMenu, at);
        else
            m_dropdownMenu->exec(at);
        if (!self) return;
        m_dropped = false;
        update();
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
    // The base class goes first: for the default action it copies the action's icon to the button,
    // and SetImages then applies the glyph rule again.
    QToolButton::actionEvent(pEvent);
    if (pEvent->type() == QEvent::ActionChanged) SetImages(m_images);
}
