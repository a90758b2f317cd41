/*
 * Draws prepared pages through QPainter and turns a page into a picture. renderPage prepares a
 * white image and calls paintPage, which scales the painter from report units to device pixels and
 * draws the items in list order, so later ones cover earlier ones. Memo text passes through the
 * engine's own measuring and layout functions before it is drawn. The items share one painter, so
 * the step that sets a brush or a clip takes it back before the next item.
 */
#include "ReportPaint.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>

namespace report {

// The templates name the fonts of another system; the metric-compatible family that
// the installation brings stands in for them, so a report looks the same everywhere.
QString substituteFamily(const QString& family) {
    // Whole names are compared, ignoring case: "arial" becomes Liberation Sans, while "Arial
    // Narrow" matches no entry and comes back unchanged.
    static const std::pair<const char*, const char*> map[] = {
        {"Arial", "Liberation Sans"},       {"Helvetica", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},      {"Courier New", "Liberation Mono"}, {"Courier", "Liberation Mono"},
    };
    for (const auto& m : map)
        if (family.compare(QLatin1String(m.first), Qt::CaseInsensitive) == 0) return QString::fromLatin1(m.second);
    return family;
}

QFont toQFont(const Font& f, double unitScale, double deviceDpi) {
    QFont q(substituteFamily(f.Name));
    // Size in units of the scaled painter: the device turns points into pixels by its
    // own dpi; the painter's scale enlarges them again.
    const double px = f.Size * kUnitsPerInch / 72.0;  // report units
    // unitScale cancels out, leaving f.Size * 96 / deviceDpi: 10 points stay 10 at 96 dpi and
    // become 5 at 192. It must still not be zero. The floor keeps the size positive, as Qt
    // requires.
    q.setPointSizeF(qMax(0.5, px * unitScale * 72.0 / deviceDpi / unitScale));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

namespace {

void drawFrame(QPainter& p, const DrawItem& it) {
    if (!it.frame.any()) return;
    QPen pen(it.frame.Color);
    pen.setWidthF(it.frame.Width);
    p.setPen(pen);
    const QRectF r = it.rect;
    // The sides in one call: a PDF strokes them as one path, not one path a side.
    QLineF sides[4];
    int n = 0;
    if (it.frame.Top) sides[n++] = QLineF(r.topLeft(), r.topRight());
    if (it.frame.Bottom) sides[n++] = QLineF(r.bottomLeft(), r.bottomRight());
    if (it.frame.Left) sides[n++] = QLineF(r.topLeft(), r.bottomLeft());
    if (it.frame.Right) sides[n++] = QLineF(r.topRight(), r.bottomRight());
    p.drawLines(sides, n);
}

// A memo's text as the engine laid it out (layoutMemoText), in its inner rectangle;
// what goes past the memo's own rectangle is cut there, on every device alike.
void drawMemoText(QPainter& p, const DrawItem& it) {
    const QRectF inner = it.rect.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding);
    TextRuns runs;
    if (it.boldTags) runs = splitBoldRuns(it.text, memoCharsAtMost(it.font, inner.width(), it.rect.height()));
    double height = 0;
    const QString& plain = it.boldTags ? runs.plain : it.text;
    // What the memo's rectangle can show, not a text of millions of characters.
    const qsizetype showable = memoShowable(plain, it.font, inner.width(), it.rect.height(), it.wordWrap);
    const auto layout = layoutMemoText(showable < plain.size() ? plain.left(showable) : plain, it.boldTags, runs.bold,
                                       it.font, inner.width(), it.wordWrap, it.hAlign, &height);
    double top = inner.top();
    // The offset needs the height of the finished layout, so it comes after layoutMemoText. It is
    // negative for text taller than the inner rectangle: 30 units of text in 20 start 5 above it
    // when centred and 10 above it when aligned to the bottom.
    if (it.vAlign == VAlign::Center) top += (inner.height() - height) / 2;
    else if (it.vAlign == VAlign::Bottom) top += inner.height() - height;
    const QRectF drawn = layout->boundingRect().translated(inner.left(), top);
    // The clip is the memo's full rectangle, not the inner one, so letters may run into the
    // padding. It is set only when the layout's bounds leave that rectangle, and intersecting
    // keeps a clip the caller has set.
    const bool clip = !it.rect.contains(drawn);
    if (clip) {
        p.save();
        p.setClipRect(it.rect, Qt::IntersectClip);
    }
    layout->draw(&p, QPointF(inner.left(), top));
    if (clip) p.restore();
}

}  // namespace

QRectF pictureRect(const DrawItem& it) {
    QRectF target = it.rect;
    const QSizeF img = it.image.size();
    if (!it.stretch) {
        // One image pixel takes one unit here, and each side is capped on its own: 300 × 50 pixels
        // in a rectangle of 200 × 100 give 200 × 50.
        target.setSize(img.boundedTo(it.rect.size()));
    } else if (it.keepAspect) {
        // The largest size with the image's proportions: 400 × 200 in 100 × 100 gives 100 × 50.
        // With stretch but no keepAspect the target stays the full rectangle.
        target.setSize(img.scaled(it.rect.size(), Qt::KeepAspectRatio));
    }
    if (it.center) target.moveCenter(it.rect.center());
    return target;
}

void paintPage(QPainter& p, const PreparedPage& page, double scale, double deviceDpi, bool printing) {
    // Texts keep the engine's layout whatever the device's resolution.
    Q_UNUSED(deviceDpi);
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (!page.background.isNull())
        p.drawImage(QRectF(0, 0, page.width, page.height), page.background);
    for (const DrawItem& it : page.items) {
        if (printing && !it.printable) continue;
        switch (it.kind) {
            case DrawItem::Text: {
                if (it.fill.isValid()) p.fillRect(it.rect, it.fill);
                if (!it.text.isEmpty()) {
                    p.setPen(it.font.Color);
                    drawMemoText(p, it);
                }
                drawFrame(p, it);
                break;
            }
            case DrawItem::Shape: {
                // A shape is outlined whatever the side flags of its frame say; only the frame's
                // colour and width count.
                QPen pen(it.frame.Color);
                pen.setWidthF(it.frame.Width);
                p.setPen(pen);
                p.setBrush(it.fill.isValid() ? QBrush(it.fill) : Qt::NoBrush);
                const QRectF r = it.rect;
                switch (it.shape) {
                    case ShapeKind::Rectangle: p.drawRect(r); break;
                    case ShapeKind::RoundRectangle: p.drawRoundedRect(r, 8, 8); break;
                    case ShapeKind::Ellipse: p.drawEllipse(r); break;
                    case ShapeKind::Triangle:
                        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
                        break;
                    case ShapeKind::Diamond:
                        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                                 QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
                        break;
                }
                // A check box draws its square with whatever brush the painter holds, so a fill
                // left here would colour the boxes that follow.
                p.setBrush(Qt::NoBrush);
                break;
            }
            case DrawItem::Line: {
                QPen pen(it.frame.Color);
                pen.setWidthF(it.frame.Width);
                p.setPen(pen);
                // The corners are used as stored, so a negative height draws a line rising to the
                // right; normalising the rectangle would change its direction.
                p.drawLine(it.rect.topLeft(), it.rect.bottomRight());
                break;
            }
            case DrawItem::Picture: {
                if (it.fill.isValid()) p.fillRect(it.rect, it.fill);
                if (!it.image.isNull()) p.drawImage(pictureRect(it), it.image);
                drawFrame(p, it);
                break;
            }
            case DrawItem::CheckBox: {
                if (it.fill.isValid()) p.fillRect(it.rect, it.fill);
                const double side = qMin(it.rect.width(), it.rect.height());
                QRectF box(0, 0, side, side);
                box.moveCenter(it.rect.center());
                QPen pen(it.frame.Color);
                pen.setWidthF(qMax(1.0, it.frame.Width));
                p.setPen(pen);
                p.drawRect(box);
                if (it.checked) {
                    QPen mark(it.font.Color);
                    // An eighth of the side, but at least 1.5 units: a side of 16 gives 2, a side
                    // of 8 gives 1.5.
                    mark.setWidthF(qMax(1.5, side / 8));
                    p.setPen(mark);
                    const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
                    p.drawLine(in.topLeft(), in.bottomRight());
                    p.drawLine(in.topRight(), in.bottomLeft());
                }
                break;
            }
        }
    }
    p.restore();
}

QImage renderPage(const PreparedPage& page, double dpi) {
    const double scale = dpi / kUnitsPerInch;
    // At 96 dpi a unit is one pixel, at 192 two; a page 793.7 units wide becomes 794 pixels at 96.
    // A side never drops below one pixel, since an empty QImage is null and cannot be painted on.
    QImage img(qMax(1, qRound(page.width * scale)), qMax(1, qRound(page.height * scale)), QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, page, scale, dpi, false);
    p.end();
    return img;
}

}  // namespace report
