// ReportPaint: drawing prepared pages with QPainter (preview, printer, PDF, pictures).
#pragma once

#include <QFont>
#include <QImage>

#include "ReportEngine.h"

class QPainter;

namespace report {

// The font for drawing where one report unit is `unitScale` device pixels on a
// device of `deviceDpi` dots per inch (measurement: 1.0 and 96).
QFont toQFont(const Font& f, double unitScale, double deviceDpi = 96.0);

// The family that draws a template's font: "Arial", "Times New Roman" and "Courier New"
// (and their kin) map onto the metric-compatible Liberation families.
QString substituteFamily(const QString& family);

// Where a picture item's image lands in its rectangle (stretch, aspect, centring).
QRectF pictureRect(const DrawItem& it);

// Draws a page with the painter's origin at the page's top-left corner; the painter
// maps report units to device pixels by `scale` (device pixels per unit) itself.
// Texts are drawn as the engine laid them out (layoutMemoText), so every device shows
// the same lines and letters; a text cut at all is cut at its memo's rectangle.
// With `printing` the views marked not printable are left out.
void paintPage(QPainter& painter, const PreparedPage& page, double scale, double deviceDpi, bool printing);

// One page as a picture with `dpi` dots per inch, white behind.
QImage renderPage(const PreparedPage& page, double dpi);

}  // namespace report
