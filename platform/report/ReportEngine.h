// ReportEngine: preparation of a report into pages of drawn objects.
//
// Every output (preview, printer, PDF, HTML, RTF, pictures, text) draws from a
// PreparedReport. Preparation runs twice when a text names [TotalPages#] or
// [TotalPages]: the first run counts the pages. A band taller than the rest of the
// page continues on the next one, below its page header; stretched memos split
// between their lines. Page headers and footers repeat on every page, data headers
// marked ReprintOnNewPage too; memos that stretch move what lies below them; data bands
// nest by their order on the page (a detail band follows its master band), headers
// and group headers belong to the next data band, footers and group footers to the
// nearest data band above them that still lacks one (or to the band named in DataBand).
#pragma once

#include <limits>

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ReportModel.h"
#include "ReportTemplate.h"

class QIODevice;
class QTextLayout;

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
    bool boldTags = false;  // the text holds "<b>" runs (see plainText)
};

// The text of an item as it reads: without the bold tags of a memo that has them.
QString plainText(const DrawItem& item);

// A text with "<b>" / "</b>" runs: the plain text and the bold ranges (start, length).
struct TextRuns {
    QString plain;
    std::vector<std::pair<int, int>> bold;
    std::vector<int> rawIndex;  // plain index -> index in the text with tags (size + 1)
};
// With maxPlain (0 or more) only the text's first maxPlain plain characters are parted
// (what a memo can show of a text of millions: memoCharsAtMost), a run open there ended.
TextRuns splitBoldRuns(const QString& text, qsizetype maxPlain = -1);
// A text as a QTextLayout is to break it: "\n" turned into line separators (the same
// length, so that indices into the text stay).
QString layoutText(QString text);

struct PreparedPage {
    double width = 0, height = 0;  // report units
    QImage background;
    std::vector<DrawItem> items;
    // A packed page (PreparedReport::pack): its background and items in the form of the
    // prepared-report file, compressed; `background` and `items` are then empty.
    QByteArray packed;
    // Packed from a file written elsewhere (PreparedReport::load with `pack`): unpacked
    // within the page's budget. A page packed after it was drawn here was in memory whole
    // already and is unpacked as it was.
    bool packedFromFile = false;
    bool isPacked() const { return !packed.isEmpty(); }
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

    // A long report need not lie in memory as drawn items: a packed page holds its items
    // as the bytes of the file (compressed; a page of 250 cells some 6 kB instead of
    // 65 kB), and page() unpacks it when it is read. Of the packed pages, the last
    // kUnpackedPages read are kept unpacked, their items and decoded pictures within
    // preparedBudgetConstant() (the page shown always); every output reads pages through page().
    //
    //   PrepareOptions o;
    //   o.packPages = true;          // each page packed as soon as it is complete
    //   prepare(report, prepared, o);
    //   renderPage(prepared.page(9999), dpi);
    //
    // The reference page() gives holds until kUnpackedPages other packed pages were
    // read, or the report changes.
    static constexpr int kUnpackedPages = 8;
    const PreparedPage& page(int index) const;
    void pack(int index);
    void packAll();
    // How many packed pages are held unpacked now (at most kUnpackedPages), and whether
    // a packed page is among them.
    int unpackedCount() const { return int(m_unpacked.size()); }
    bool isHeldUnpacked(int index) const;
    // The page shown (the preview's): held unpacked, its pictures decoded, while other
    // pages are read (a search or an export walking the report) and dropped only when
    // another page is shown. -1: none.
    void setShownPage(int index) const { m_shown = index; }

    // Our own format of a prepared report ("NRP2"; "NRP1" is read too). Raise
    // report::Error. A prepared report is a file written elsewhere (one saved from a
    // preview and mailed): loading charges what it builds to one budget,
    //
    //   budget = kPreparedBytesPerFileByte (64) × the bytes to read
    //            + preparedBudgetConstant() (kPreparedBudgetConstant, 256 MB; tests lower it)
    //
    // charged with sizeof(PreparedPage) a page, sizeof(DrawItem) and two bytes a
    // character of its texts an item, and width × height × 4 a picture, its size read
    // from the PNG's header before it is decoded: "Připravenou sestavu nelze otevřít: na
    // straně N by v paměti zabrala více než …". A sequential device counts its bytes
    // available at the start. Nothing is changed when loading fails.
    //
    // With `pack` (the preview's load) nothing of a page is built but its packed form:
    // a page of "NRP2" read from a device that can seek is checked item by item, each
    // picture decoded and dropped at once, and packed as the file's own bytes; the budget
    // is charged with the packed bytes (any other page is read, packed and unpacked once).
    // Each page's items and pictures must also fit the budget of one page, the one page()
    // unpacks it within:
    //
    //   page budget = kPreparedBytesPerFileByte × the page's bytes + kPreparedPageBudgetConstant
    //                 (32 MB: a kUnpackedPages-th of preparedBudgetConstant())
    //
    // so that a page that loaded is shown, and the pages held unpacked (at most
    // kUnpackedPages) take at most 64 times their bytes and kPreparedBudgetConstant.
    void save(QIODevice& out) const;
    void load(QIODevice& in);
    // With `pack` each page is packed as soon as it is read (packAll), see above.
    void load(QIODevice& in, bool pack);
    void loadFromBytes(const QByteArray& bytes);  // the whole file in memory
    void saveToFile(const QString& fileName) const;  // written under a temporary name first
    void loadFromFile(const QString& fileName, bool pack = false);

  private:
    // The packed pages unpacked last (most recent last), each with the bytes it came of.
    struct Unpacked {
        int index;
        QByteArray packed;
        std::shared_ptr<const PreparedPage> page;
        qint64 bytes;  // its items and decoded pictures
    };
    mutable std::vector<Unpacked> m_unpacked;
    mutable int m_shown = -1;
};

inline constexpr qint64 kPreparedBytesPerFileByte = 64;
// What one page's pictures may take beyond 64 times its bytes: a page's pictures are a
// template's, and a template takes no more beyond its own multiple (ReportTemplate.h).
inline constexpr qint64 kPreparedPageBudgetConstant = kTemplateBudgetConstant;
// The pages the preview holds unpacked, each within the page's budget.
inline constexpr qint64 kPreparedBudgetConstant = PreparedReport::kUnpackedPages * kPreparedPageBudgetConstant;
// The budget's constant part (bytes); 0 or less returns to kPreparedBudgetConstant.
qint64 preparedBudgetConstant();
// How many pictures of prepared pages were decoded (read from a file, or unpacked) since
// the program started: what tests count.
qint64 preparedPictureDecodes();
void setPreparedBudgetConstant(qint64 bytes);

// Text inset of memos (report units).
inline constexpr double kTextPadding = 2.0;

// Where preparation stops: no report of the programs comes near it.
inline constexpr int kMaxPreparedPages = 10000;

struct PrepareOptions {
    bool append = false;  // add to the pages already in `out`
    int maxPages = kMaxPreparedPages;
    // Called at every new page (pages prepared so far, the pass: 1 counting the pages,
    // 2 the one kept) and every thousand rows; false cancels the preparation. At the end
    // (also of a failed preparation) once more with pass 0.
    std::function<bool(int pages, int pass)> progress;
    // Called with each page of the kept pass once nothing more comes onto it, in order
    // (not the pages of `out` appended to, but see takeHeldPage): an output that takes
    // the pages one by one (the PDF export while preparing, the preview). The page's
    // items and background are dropped after the call, so that `out` holds the pages'
    // sizes only; a first pass counting the pages keeps nothing of them either.
    std::function<void(const PreparedPage& page, int index)> pageDone;
    // Each page of the kept pass is packed (PreparedReport::pack) once nothing more
    // comes onto it (after pageDone): what the preview of a long report holds.
    bool packPages = false;
    // Preparations appended one to another with an output of their pages (pageDone,
    // packPages), each possibly continuing on the sheet where the one before ended
    // (its report's first page printing on the previous page): holdLastPage keeps this
    // preparation's last page whole in `out`, neither handed to the output nor packed;
    // takeHeldPage (with append) says the last page of `out` is such a held page, which
    // this preparation hands on once nothing more comes onto it. The pages reach the
    // output once each, in order, as one preparation of them all would hand them.
    bool holdLastPage = false;
    bool takeHeldPage = false;
};

// Prepares the report. Raises report::Error for a fault of the template (unknown
// names in expressions, an unknown data source), for a report of more than maxPages
// pages and when the progress callback cancels; `out` is then left as it was.
void prepare(Report& report, PreparedReport& out, const PrepareOptions& options = {});

// Whether some text of the report names [TotalPages#].
bool usesTotalPages(const Report& report);

// The height a memo's text needs at its width (report units, inset included); a text
// with bold runs is given without its tags, with the runs (splitBoldRuns).
// A text longer than kMemoLayoutChunk, marked up or plain, is measured a part at a time
// (the runs cut to each part), and no further than `atMost` (the result then is more
// than that: a stretched memo is split at the page's end anyway).
double measureTextHeight(const QString& text, const Font& font, double width, bool wordWrap,
                         const TextRuns* runs = nullptr, double atMost = std::numeric_limits<double>::infinity());

// A memo's text laid out in lines `width` report units wide (the inner width, without
// the inset), on the device the engine measures with. The preview, the printer and the
// PDF draw this one layout, scaled: what the engine measured and split is what every
// device shows. A plain text wraps at word boundaries only (a longer word runs past the
// edge); a text with bold runs (`boldTags`: `plain` without its tags, the ranges in
// `bold`) breaks such a word where the line ends. A number whose thousands are grouped by
// blanks ("123 456 789,123000") never breaks at them, in every memo of every report,
// unless it is wider than the line on its own (then it breaks at its groups rather than
// being cut at the memo's edge). `height` receives the lines' height.
std::unique_ptr<QTextLayout> layoutMemoText(const QString& plain, bool boldTags,
                                            const std::vector<std::pair<int, int>>& bold, const Font& font,
                                            double width, bool wordWrap, HAlign align, double* height = nullptr);

// The characters of a memo's text beyond which nothing can show in `height` report units
// (the first lines that fit at their narrowest, with the break that ends the last): a
// text longer than kMemoLayoutChunk is laid out, drawn and split only up to there, so
// that its layout takes what the memo shows, never the whole text. A shorter text gives
// its own length.
inline constexpr qsizetype kMemoLayoutChunk = 64 * 1024;
qsizetype memoShowable(const QString& plain, const Font& font, double width, double height, bool wordWrap);
// More characters than a memo `width` units wide can show in `height` (and more than
// kMemoLayoutChunk): a text's part beyond them is never laid out or measured, so a
// marked-up text needs its runs no further (splitBoldRuns). No bound for an infinite height.
qsizetype memoCharsAtMost(const Font& font, double width, double height);

// Splits a memo's text where it stops fitting into `height` (inset included): `first`
// holds the whole lines that fit, `rest` what continues (bold runs carried over).
void splitTextAt(const QString& text, bool boldTags, const Font& font, double width, bool wordWrap, double height,
                 QString& first, QString& rest);

}  // namespace report
