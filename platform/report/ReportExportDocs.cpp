// HTML, RTF and plain-text exports.
#include <QBuffer>
#include <QMap>
#include <algorithm>
#include <cmath>

#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportPaint.h"
#include "ReportTemplate.h"

namespace report {

namespace {

// One report unit becomes one CSS pixel, rounded to one decimal: 12.34 gives "12.3px".
// QString::number ignores the locale, so the decimal separator is a point, as CSS requires.
QString px(double v) { return QString::number(v, 'f', 1) + QStringLiteral("px"); }

// The form is "#rrggbb", so a colour's alpha is dropped and a translucent colour is written
// opaque.
QString cssColor(const QColor& c) { return c.name(QColor::HexRgb); }

QString htmlEscape(const QString& s) { return s.toHtmlEscaped(); }

// A text item's HTML: escaped, its bold runs in <b>.
QString htmlRuns(const DrawItem& it) {
    if (!it.boldTags) return htmlEscape(it.text);
    // The ranges index `plain`, not the tagged text. "a<b>bc</b>d" gives plain "abcd" and the
    // range (1, 2), so the loop writes "a", then "bc" in bold, and leaves `at` at 3 for the
    // closing "d".
    const TextRuns runs = splitBoldRuns(it.text);
    QString out;
    int at = 0;
    // The ranges must be ascending and must not overlap, since each gap is taken from `at` to the
    // next start; a negative length would make mid() return the whole rest. Pieces are cut before
    // they are escaped, so no cut can fall inside an entity such as "&amp;".
    for (const auto& b : runs.bold) {
        out += htmlEscape(runs.plain.mid(at, b.first - at));
        out += QStringLiteral("<b>") + htmlEscape(runs.plain.mid(b.first, b.second)) + QStringLiteral("</b>");
        at = b.first + b.second;
    }
    return out + htmlEscape(runs.plain.mid(at));
}

// Returns CSS declarations that callers append to an item's position. The style sheet's border-box
// sizing counts the border inside the item's width and height, so a framed item keeps its outer
// size.
QString borders(const DrawItem& it) {
    if (!it.frame.any()) return QString();
    const QString b = QStringLiteral("%1 solid %2").arg(px(it.frame.Width), cssColor(it.frame.Color));
    QString out;
    if (it.frame.Left) out += QStringLiteral("border-left:%1;").arg(b);
    if (it.frame.Top) out += QStringLiteral("border-top:%1;").arg(b);
    if (it.frame.Right) out += QStringLiteral("border-right:%1;").arg(b);
    if (it.frame.Bottom) out += QStringLiteral("border-bottom:%1;").arg(b);
    return out;
}

// Encodes the picture as a data URI that stands directly in a src attribute: base64 holds no
// quotes or angle brackets, so nothing needs escaping, at the price of a third more bytes. Callers
// check for a null picture first.
QString pngData(const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// Builds the whole document as one string. Within a page, the items are written in the order of
// `items`, and because they are all absolutely positioned, a later one covers an earlier one where
// they overlap.
QByteArray HtmlExport::toHtml(const PreparedReport& report) const {
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    h += htmlEscape(report.title);
    h += QStringLiteral("</title>\n<style>\nbody{background:#808080;margin:0;padding:8px}\n"
                        ".page{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden}\n"
                        ".page div,.page img,.page svg{position:absolute;box-sizing:border-box}\n"
                        ".t{white-space:pre-wrap;overflow:hidden;padding:2px}\n</style>\n</head>\n<body>\n");
    for (int i = 0; i < report.pageCount(); ++i) {
        // The reference is used within this turn of the loop only; reading further pages may drop
        // the unpacked page behind it.
        const PreparedPage& page = report.page(i);
        h += QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"width:%2;height:%3\">\n")
                 .arg(i + 1)
                 .arg(px(page.width), px(page.height));
        // The background comes first so that the items lie above it. The percent signs in "100%"
        // are not followed by a digit, so arg() does not take them for place markers.
        if (Pictures && !page.background.isNull())
            h += QStringLiteral("<img src=\"%1\" style=\"left:0;top:0;width:100%;height:100%\" alt=\"\">\n")
                     .arg(pngData(page.background));
        for (const DrawItem& it : page.items) {
            // Coordinates count from the page's corner, because the enclosing .page block is
            // positioned relative and the items absolute.
            const QString pos = QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
                                    .arg(px(it.rect.left()), px(it.rect.top()), px(it.rect.width()), px(it.rect.height()));
            switch (it.kind) {
                case DrawItem::Text: {
                    QString style = pos + borders(it);
                    style += QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;")
                                 .arg(it.font.Name, QString::number(it.font.Size), cssColor(it.font.Color));
                    if (it.font.Bold) style += QStringLiteral("font-weight:bold;");
                    if (it.font.Italic) style += QStringLiteral("font-style:italic;");
                    if (it.font.Underline) style += QStringLiteral("text-decoration:underline;");
                    if (it.fill.isValid()) style += QStringLiteral("background:%1;").arg(cssColor(it.fill));
                    // The array is indexed by the value of HAlign, so its order must follow that
                    // enum. A value added there needs an entry here, or the lookup reads past the
                    // end.
                    static const char* align[] = {"left", "center", "right", "justify"};
                    style += QStringLiteral("text-align:%1;").arg(QLatin1String(align[int(it.hAlign)]));
                    // The inline style overrides the pre-wrap of class "t": blanks and line breaks
                    // are still kept, but long lines no longer wrap.
                    if (!it.wordWrap) style += QStringLiteral("white-space:pre;");
                    // Both strings go in with a single arg() call, which replaces the markers in
                    // one pass. With two chained calls, a "%2" contained in the inserted style
                    // would be replaced by the second one.
                    h += QStringLiteral("<div class=\"t\" style=\"%1\">%2</div>\n").arg(style, htmlRuns(it));
                    break;
                }
                case DrawItem::Shape: {
                    QString style = pos + QStringLiteral("border:%1 solid %2;").arg(px(it.frame.Width), cssColor(it.frame.Color));
                    if (it.fill.isValid()) style += QStringLiteral("background:%1;").arg(cssColor(it.fill));
                    // A radius of 50% turns the box into the ellipse inscribed in it, also when
                    // its sides differ.
                    if (it.shape == ShapeKind::Ellipse) style += QStringLiteral("border-radius:50%;");
                    if (it.shape == ShapeKind::RoundRectangle) style += QStringLiteral("border-radius:8px;");
                    h += QStringLiteral("<div style=\"%1\"></div>\n").arg(style);
                    break;
                }
                case DrawItem::Line: {
                    // Width and height may be negative for a line running left or up, while the
                    // svg needs a positive size, and at least 1 for a horizontal or vertical line.
                    // The end point keeps its sign: a width of -100 and a height of 0 give a 100
                    // by 1 svg with a line to (-100, 0), which shows only because overflow is
                    // visible.
                    const double w = std::max(1.0, std::abs(it.rect.width()));
                    const double hh = std::max(1.0, std::abs(it.rect.height()));
                    h += QStringLiteral("<svg style=\"left:%1;top:%2;overflow:visible\" width=\"%3\" height=\"%4\">"
                                        "<line x1=\"0\" y1=\"0\" x2=\"%5\" y2=\"%6\" stroke=\"%7\" stroke-width=\"%8\"/></svg>\n")
                             .arg(px(it.rect.left()), px(it.rect.top()))
                             .arg(w)
                             .arg(hh)
                             .arg(it.rect.width())
                             .arg(it.rect.height())
                             .arg(cssColor(it.frame.Color))
                             .arg(it.frame.Width);
                    break;
                }
                case DrawItem::Picture:
                    // "contain" scales the picture into the box with its proportions kept, "fill"
                    // distorts it to the box's size.
                    if (Pictures && !it.image.isNull())
                        h += QStringLiteral("<img src=\"%1\" style=\"%2object-fit:%3\" alt=\"\">\n")
                                 .arg(pngData(it.image), pos + borders(it),
                                      it.keepAspect ? QStringLiteral("contain") : QStringLiteral("fill"));
                    break;
                case DrawItem::CheckBox:
                    // The mark is a character, sized to 80% of the box's shorter side but at least
                    // 8 px: a 20 by 15 box gives 12 px, an 8 by 8 box gives 8 px instead of 6.4.
                    h += QStringLiteral("<div class=\"t\" style=\"%1text-align:center;font-size:%2px\">%3</div>\n")
                             .arg(pos)
                             .arg(std::max(8.0, std::min(it.rect.width(), it.rect.height()) * 0.8))
                             .arg(it.checked ? QStringLiteral("&#9746;") : QStringLiteral("&#9744;"));
                    break;
            }
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body>\n</html>\n");
    // The encoding must agree with the charset named in the document's head.
    return h.toUtf8();
}

QStringList HtmlExport::write(const PreparedReport& report, const QString& fileName) {
    // The document is complete in memory before the file is touched, so an error while building it
    // leaves the target as it was.
    writeFileAtomically(fileName, toHtml(report));
    return {fileName};
}

// --- RTF -------------------------------------------------------------------------------

namespace {

constexpr double kTwipsPerUnit = 15.0;  // 1440 twips per inch, 96 units per inch

// Rounds to the nearest twip, halves away from zero: 1.5 units are 22.5 twips and give 23. RTF
// control words take whole numbers only.
int tw(double units) { return int(std::lround(units * kTwipsPerUnit)); }

// Turns a text into RTF with ASCII characters only, so the result does not depend on the code page
// named in the header. The blank after \line and \tab ends the control word and is not shown.
QByteArray rtfText(const QString& s) {
    QByteArray out;
    for (QChar c : s) {
        const ushort u = c.unicode();
        // These three characters are RTF's own syntax; unescaped, a brace in a text would open or
        // close a group and upset the rest of the document.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\r') {
            // Dropped so that "\r\n" gives one line break, the one from "\n".
            continue;
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 128) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

}  // namespace

namespace {

// The bytes of a picture for \pict: PNG, or JPEG for an opaque picture whose JPEG is
// clearly smaller (photographs), with the blip word that names the kind.
std::pair<QByteArray, const char*> pictBlip(const QImage& img) {
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
    }
    // JPEG has no transparency, so a picture with an alpha channel stays PNG, and one of at most
    // 32 KB as PNG is not encoded a second time. The JPEG must take less than half: against a PNG
    // of 100 kB, 49 kB wins and 50 kB does not.
    if (!img.hasAlphaChannel() && png.size() > 32 * 1024) {
        QByteArray jpg;
        QBuffer buf(&jpg);
        buf.open(QIODevice::WriteOnly);
        if (img.save(&buf, "JPEG", 90) && jpg.size() * 2 < png.size()) return {jpg, "\\jpegblip"};
    }
    return {png, "\\pngblip"};
}

// Writes 64 bytes a line as 128 hex digits; readers ignore the line breaks within picture data.
// For 100 bytes that is 200 digits in two lines, and the reserved 202 bytes fit exactly.
QByteArray hexLines(const QByteArray& data) {
    const QByteArray hex = data.toHex();
    QByteArray out;
    out.reserve(hex.size() + hex.size() / 128 + 1);
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        out += hex.mid(i, 128);
        out += '\n';
    }
    return out;
}

}  // namespace

// The body is built before the head, because the font and colour tables fill up while the items
// are written. The head, which must precede the body in the file, is composed last and put in
// front.
QByteArray RtfExport::toRtf(const PreparedReport& report) const {
    // A name's position in the list is the number already written into the body, so entries may
    // only be appended, never sorted or removed.
    QStringList fonts;
    QList<QColor> colors;
    auto fontIndex = [&](const QString& name) {
        int i = int(fonts.indexOf(name));
        if (i < 0) {
            fonts << name;
            i = int(fonts.size()) - 1;
        }
        return i;
    };
    auto colorIndex = [&](const QColor& c) {
        int i = int(colors.indexOf(c));
        if (i < 0) {
            colors << c;
            i = int(colors.size()) - 1;
        }
        return i + 1;  // 0 is the automatic colour
    };
    auto num = [](long long v) { return QByteArray::number(v); };
    // A frame placed on the page (texts, check boxes, pictures).
    auto frameStart = [&](const QRectF& r) {
        // Opens a group that the caller must close with "\par}". The text ends in a control word,
        // so what follows must start with a backslash or a blank. A negative \absh means an exact
        // height, and the minimum of 1 avoids 0, which means automatic. An item of 100 by 20 units
        // at (10, 30) gives \posx150\posy450\absw1500\absh-300.
        return "{\\pard\\plain\\pvpg\\phpg\\posx" + num(tw(r.left())) + "\\posy" + num(tw(r.top())) + "\\absw" +
               num(std::max(1, tw(r.width()))) + "\\absh-" + num(std::max(1, tw(r.height()))) + "\\nowrap";
    };
    auto frameBorders = [&](const Frame& fr) {
        // The side's word must come first (\brdrt and so on); the style, width and colour that
        // follow apply to it, so one string serves all four sides.
        const QByteArray brd = "\\brdrs\\brdrw" + num(std::max(1, tw(fr.Width))) + "\\brdrcf" + num(colorIndex(fr.Color));
        QByteArray out;
        if (fr.Top) out += "\\brdrt" + brd;
        if (fr.Bottom) out += "\\brdrb" + brd;
        if (fr.Left) out += "\\brdrl" + brd;
        if (fr.Right) out += "\\brdrr" + brd;
        return out;
    };
    // A drawing object anchored to the page: lines and shapes.
    auto drawingObject = [&](const DrawItem& it) {
        const QRectF r = it.rect.normalized();
        QByteArray d = "{\\*\\do\\dobxpage\\dobypage\\dodhgt0";
        const QRectF& raw = it.rect;
        // A line has a `shape` field too, left at its default, so lines are switched on -1 instead
        // of being taken for a rectangle.
        switch (it.kind == DrawItem::Line ? -1 : int(it.shape)) {
            case -1: {
                // The points are relative to the object's corner; a line may run up or left.
                const double x1 = raw.left() - r.left(), y1 = raw.top() - r.top();
                // A line from (100, 50) with width -60 and height 20 has its normalized corner at
                // (40, 50), so its points are (60, 0) and (0, 20), in twips (900, 0) and (0, 300).
                const double x2 = raw.right() - r.left(), y2 = raw.bottom() - r.top();
                d += "\\dpline\\dpptx" + num(tw(x1)) + "\\dppty" + num(tw(y1)) + "\\dpptx" + num(tw(x2)) + "\\dppty" +
                     num(tw(y2));
                break;
            }
            case int(ShapeKind::Rectangle): d += "\\dprect"; break;
            case int(ShapeKind::RoundRectangle): d += "\\dprect\\dproundr"; break;
            case int(ShapeKind::Ellipse): d += "\\dpellipse"; break;
            case int(ShapeKind::Triangle):
            case int(ShapeKind::Diamond): {
                QList<QPointF> pts;
                const double w = r.width(), h = r.height();
                if (it.shape == ShapeKind::Triangle)
                    pts = {{w / 2, 0}, {w, h}, {0, h}};
                else
                    pts = {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
                // The count must equal the number of points that follow. A diamond of 40 by 20
                // units has four: (20, 0), (40, 10), (20, 20) and (0, 10).
                d += "\\dppolygon\\dppolycount" + num(pts.size());
                for (const QPointF& pt : pts) d += "\\dpptx" + num(tw(pt.x())) + "\\dppty" + num(tw(pt.y()));
                break;
            }
        }
        d += "\\dpx" + num(tw(r.left())) + "\\dpy" + num(tw(r.top())) + "\\dpxsize" + num(tw(r.width())) + "\\dpysize" +
             num(tw(r.height()));
        // Drawing objects carry their red, green and blue values directly, so these colours do not
        // enter the colour table.
        const QColor lc = it.frame.Color;
        d += "\\dplinew" + num(std::max(1, tw(it.frame.Width))) + "\\dplinecor" + num(lc.red()) + "\\dplinecog" +
             num(lc.green()) + "\\dplinecob" + num(lc.blue()) + "\\dplinesolid";
        // A line has no interior. For shapes, the fill's foreground and background get the same
        // colour, so that the pattern shows as one even colour; pattern 0 leaves the shape
        // unfilled.
        if (it.kind != DrawItem::Line) {
            if (it.fill.isValid())
                d += "\\dpfillbgcr" + num(it.fill.red()) + "\\dpfillbgcg" + num(it.fill.green()) + "\\dpfillbgcb" +
                     num(it.fill.blue()) + "\\dpfillfgcr" + num(it.fill.red()) + "\\dpfillfgcg" + num(it.fill.green()) +
                     "\\dpfillfgcb" + num(it.fill.blue()) + "\\dpfillpat1";
            else
                d += "\\dpfillpat0";
        }
        return d + "}";
    };
    auto picture = [&](const QImage& img, const QRectF& area, const Frame& fr, const QColor& fill) {
        const auto [bytes, blip] = pictBlip(img);
        QByteArray para = frameStart(area) + frameBorders(fr);
        if (fill.isValid()) para += "\\cbpat" + num(colorIndex(fill));
        para += " {\\pict";
        para += blip;
        // \picw and \pich give the size in pixels, the goal words the size on paper in twips,
        // which scales the picture to `area`. The newline ends the last number: PNG data begins
        // with the hex digits 89, which would otherwise be read as part of it, turning 300 into
        // 30089.
        para += "\\picw" + num(img.width()) + "\\pich" + num(img.height()) + "\\picwgoal" +
                num(std::max(1, tw(area.width()))) + "\\pichgoal" + num(std::max(1, tw(area.height()))) + "\n";
        para += hexLines(bytes);
        para += "}\\par}\n";
        return para;
    };
    QByteArray body;
    for (int p = 0; p < report.pageCount(); ++p) {
        const PreparedPage& page = report.page(p);
        // Each page is a section of its own, because the paper size is a section property and may
        // differ from page to page. \sect stands between pages only; one after the last would
        // start a further section.
        if (p > 0) body += "\\sect\n";
        body += "\\sectd\\pgwsxn" + num(tw(page.width)) + "\\pghsxn" + num(tw(page.height)) +
                "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\n";
        if (!page.background.isNull())
            body += picture(page.background, QRectF(0, 0, page.width, page.height), Frame(), QColor());
        QByteArray drawings;
        for (const DrawItem& item : page.items) {
            const DrawItem* it = &item;
            if (it->kind == DrawItem::Line || it->kind == DrawItem::Shape) {
                drawings += drawingObject(*it);
                continue;
            }
            if (it->kind == DrawItem::Picture) {
                if (!it->image.isNull())
                    body += picture(it->image, pictureRect(*it), it->frame, it->fill);
                else if (it->frame.any() || it->fill.isValid())
                    body += frameStart(it->rect) + frameBorders(it->frame) +
                            (it->fill.isValid() ? "\\cbpat" + num(colorIndex(it->fill)) : QByteArray()) + " \\par}\n";
                continue;
            }
            // The test is limited to texts: a check box may have an empty `text`, its mark comes
            // from `checked`.
            if (it->kind == DrawItem::Text && it->text.isEmpty() && !it->frame.any()) continue;
            QByteArray para = frameStart(it->rect) + frameBorders(it->frame);
            if (it->fill.isValid()) para += "\\cbpat" + num(colorIndex(it->fill));
            switch (it->hAlign) {
                case HAlign::Left: para += "\\ql"; break;
                case HAlign::Center: para += "\\qc"; break;
                case HAlign::Right: para += "\\qr"; break;
                case HAlign::Justify: para += "\\qj"; break;
            }
            // \fs counts half points, so a size of 9.5 is written as 19.
            para += "\\f" + num(fontIndex(it->font.Name)) + "\\fs" + num(std::lround(it->font.Size * 2)) + "\\cf" +
                    num(colorIndex(it->font.Color));
            if (it->font.Bold) para += "\\b";
            if (it->font.Italic) para += "\\i";
            if (it->font.Underline) para += "\\ul";
            // This blank ends the last control word and is not shown. Without it, a text "5" after
            // \cf1 would read as colour 15.
            para += ' ';
            if (it->kind == DrawItem::Text) para += rtfText(plainText(*it));
            if (it->kind == DrawItem::CheckBox) para += it->checked ? "\\u9746?" : "\\u9744?";
            para += "\\par}\n";
            body += para;
        }
        // The page's lines and shapes sit in its closing paragraph, anchored to the page.
        body += "{\\pard\\plain " + drawings + "\\par}\n";
    }
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
    // \deff0 names font 0 as the default, so the table needs an entry even when no text or check
    // box has registered a font.
    if (fonts.isEmpty()) fonts << QStringLiteral("DejaVu Sans");
    for (int i = 0; i < fonts.size(); ++i)
        head += "{\\f" + num(i) + "\\fnil\\fcharset238 " + rtfText(fonts[i]) + ";}";
    // The lone semicolon is entry 0, the automatic colour; that is why colorIndex() counts from 1.
    head += "}\n{\\colortbl;";
    for (const QColor& c : colors)
        head += "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" + num(c.blue()) + ';';
    head += "}\n{\\info{\\title " + rtfText(report.title) + "}{\\author " + rtfText(report.author) + "}{\\subject " +
            rtfText(report.subject) + "}}\n";
    return head + body + "}\n";
}

QStringList RtfExport::write(const PreparedReport& report, const QString& fileName) {
    writeFileAtomically(fileName, toRtf(report));
    return {fileName};
}

// --- Text ----------------------------------------------------------------------------

QString TextExport::toText(const PreparedReport& report) const {
    constexpr double kCharWidth = 7.0;  // report units a character takes
    QString out;
    for (int p = 0; p < report.pageCount(); ++p) {
        if (p > 0) out += QStringLiteral("\f\n");
        // Holds pointers into the page that page() returned, so no other pages should be read
        // while the list is in use.
        std::vector<const DrawItem*> items;
        for (const DrawItem& it : report.page(p).items)
            if ((it.kind == DrawItem::Text && !it.text.trimmed().isEmpty()) || it.kind == DrawItem::CheckBox)
                items.push_back(&it);
        // A stable sort keeps items of equal height in their drawing order, so the output is the
        // same on every run.
        std::stable_sort(items.begin(), items.end(),
                         [](const DrawItem* a, const DrawItem* b) { return a->rect.top() < b->rect.top(); });
        // Rows: items whose tops lie within half a line of the row's first item.
        size_t i = 0;
        while (i < items.size()) {
            // The distance is measured from the row's first item, not from the previous one: tops
            // of 100, 104 and 107 give a row of two, and 107 starts the next. The first item is at
            // distance 0 from itself, so `j` ends beyond `i` and the loop advances.
            const double top = items[i]->rect.top();
            size_t j = i;
            while (j < items.size() && items[j]->rect.top() - top < 6.0) ++j;
            std::vector<const DrawItem*> row(items.begin() + long(i), items.begin() + long(j));
            std::stable_sort(row.begin(), row.end(),
                             [](const DrawItem* a, const DrawItem* b) { return a->rect.left() < b->rect.left(); });
            // Items may hold several lines; they print below each other in their column.
            QList<QString> lines;
            for (const DrawItem* it : row) {
                const QString text = it->kind == DrawItem::CheckBox ? (it->checked ? QStringLiteral("[x]") : QStringLiteral("[ ]"))
                                                                    : plainText(*it);
                // Empty parts are kept, so a blank line within a memo keeps its place and the
                // lines below it stay level with those of its neighbours.
                const QStringList parts = text.split(QLatin1Char('\n'));
                // An item 50 units from the left starts in column 7 (50 / 7 = 7.14).
                const int col = int(std::lround(it->rect.left() / kCharWidth));
                for (int k = 0; k < parts.size(); ++k) {
                    while (lines.size() <= k) lines << QString();
                    QString& line = lines[k];
                    // When earlier text already reaches the column, a single blank separates the
                    // two: after 12 characters, an item meant for column 10 starts at 13. Nothing
                    // is cut, but the rest of the line shifts right.
                    if (line.size() < col)
                        line += QString(col - line.size(), QLatin1Char(' '));
                    else if (!line.isEmpty())
                        line += QLatin1Char(' ');
                    line += parts[k].trimmed();
                }
            }
            // All lines of a row are printed before the next row starts, so a memo of several
            // lines pushes down whatever stood beside its lower lines.
            for (const QString& l : lines) out += l + QLatin1Char('\n');
            i = j;
        }
    }
    return out;
}

QStringList TextExport::write(const PreparedReport& report, const QString& fileName) {
    writeFileAtomically(fileName, toText(report).toUtf8());
    return {fileName};
}

}  // namespace report
