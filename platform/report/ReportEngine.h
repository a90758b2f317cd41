// ReportEngine: preparation of a report into pages of drawn objects.
//
// Every output (preview, printer, PDF, HTML, RTF, pictures, text) draws from a
// PreparedReport. Preparation runs twice when a text names [TotalPages#]: the first
// run counts the pages. Page headers and footers repeat on every page, data headers
// marked ReprintOnNewPage too; memos that stretch move what lies below them; data bands
// nest by their order on the page (a detail band follows its master band), headers
// and group headers belong to the next data band, footers and group footers to the
// nearest data band above them that still lacks one (or to the band named in DataBand).
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

#include "ReportModel.h"

class QIODevice;

namespace report {

struct DrawItem {
    enum Kind { Text, Shape, Line, Picture, CheckBox };
    Kind kind = Text;
    QRectF rect;  // report units on the page
    QString name;  // the view it came from
    QString text;
    Font font;
    Frame frame;
    QColor fill;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    ShapeKind shape = ShapeKind::Rectangle;
    QImage image;
    bool stretch = true, keepAspect = true, center = true;
    bool checked = false;
    bool printable = true;  // false: shown in the preview and exports, not printed
};

struct PreparedPage {
    double width = 0, height = 0;  // report units
    QImage background;
    std::vector<DrawItem> items;
};

class PreparedReport {
  public:
    std::vector<PreparedPage> pages;
    QString title, author, subject, creator;
    double lastY = 0;  // where the last page's content ends

    int pageCount() const { return int(pages.size()); }
    void clear();
    // All texts of a page, in reading order, one line per text item.
    QStringList pageTexts(int page) const;

    // Our own format of a prepared report ("NRP1"). Raise report::Error.
    void save(QIODevice& out) const;
    void load(QIODevice& in);
    void saveToFile(const QString& fileName) const;  // written under a temporary name first
    void loadFromFile(const QString& fileName);
};

// Text inset of memos (report units).
inline constexpr double kTextPadding = 2.0;

struct PrepareOptions {
    bool append = false;  // add to the pages already in `out`
};

// Prepares the report. Raises report::Error for a fault of the template (unknown
// names in expressions, an unknown data source); `out` is then left as it was.
void prepare(Report& report, PreparedReport& out, const PrepareOptions& options = {});

// Whether some text of the report names [TotalPages#].
bool usesTotalPages(const Report& report);

// The height a memo's text needs at its width (report units, inset included).
double measureTextHeight(const QString& text, const Font& font, double width, bool wordWrap);

}  // namespace report
