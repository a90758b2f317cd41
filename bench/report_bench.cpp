// The report layer against bare QPainter loops that draw the same cells with the same
// font onto a QPdfWriter into the file, taking the cells straight by row and column
// index (the least any program must do). Three reports, each prepared and exported to
// PDF:
//   table          100 pages, a master band over 5,000 rows of five columns;
//   stretching     5,000 rows whose cells stretch as one row (every fifth row wraps its
//                  long text; framed cells take the row's height), the bare loop
//                  measuring every cell as the layer must;
//   master-detail  2,000 master rows with 10 detail rows each.
// The layer both ways: prepared, then exported (the preview's way) and exported while
// it is prepared (PdfExport::exportWhilePreparing); the export of the prepared pages
// alone is printed beside them. Goal: each at most 1.2x the bare loop.
//
// What the export does beyond the bare loop's drawing: per page the painter's state is
// saved and scaled and the font set when it differs from the last (the bare loop sets
// its font per page too); the first page sets the page size and begins the painter, as
// the bare loop's writer does. It used to build the whole document in memory, copy it
// to add the information dictionary and copy it again into the file: it now writes
// into the file as it goes and appends the dictionary as an update (written last, from
// the trailer it keeps). A memo's text was shaped twice (laid out, then shaped again
// when drawn) and its font looked up in the font database for every cell: the layout now
// keeps its glyphs for the drawing and the last font is kept. Nothing else is left to
// take out: the export of prepared pages alone runs at the bare loop's time.
//
// Preparation alone, each size in a process of its own (in one process the larger size
// would find the memory the smaller left, and the comparison would measure the
// allocator), the layer and its bare loop taking turns in it: the table at 500, 5,000
// and 50,000 rows, the master-detail report at 20, 200 and 2,000 masters, against a bare
// loop that holds the same pages (a PreparedReport whose items it copies from one item
// per memo, the texts taken from the tables by row and column index; checked item by
// item against the layer's pages). The
// layer's cost per row may grow at most 1.3x more than the bare loop's from one size to
// the next; each side's own growth is printed. Why against a bare loop: the prepared
// pages hold about 300 bytes per cell (the item and its text), 77 MB at 50,000 rows, and
// the first preparation in a process pays the page faults of that fresh memory (perf: a
// third of its time; warm, 5,000 and 50,000 rows cost the same per row). A size that
// repeated its unit within a measured stretch counted mostly memory the unit before had freed,
// the 50,000 rows took a single unit and counted all of it: the cost per row rose by
// the faults alone, and by the heap's luck (a heap whose top is free gives the memory
// back to the system after each unit, and the next pays the faults again). So each child
// keeps the memory freed in its heap (as memdataset_bench does) and runs one unit
// unmeasured before it measures: every size and side counts preparations that reuse the
// memory of the one before, and what the layer's own work adds per row at the larger
// sizes shows against the bare loop's. The layer's first preparation of each process, on
// fresh memory, is printed beside as a note, and the bare loop's first after it.
// A child measures both sides of its size, a stretch of each in turn, and a side's
// figure is its best of seven stretches of at least 30 ms of counted work, a stretch's
// figure its mean per preparation (the small sizes, a preparation of 500 rows lasting
// about a millisecond, repeat their unit within each stretch); a stretch counts only
// when the child held its processor through it (processor time at least 95 % of the
// wall time; up to 40 stretches are run to find seven). Each side and size in a child
// of its own, counting one stretch of 100 ms, counted whatever else ran on its
// processor then, and the speed of a machine shared with other work changes from one
// child to the next (every side's median up to 1.6x its best for a minute): at the
// smallest step, four children's figures over each other, the best rounds' ratio read
// over the goal in three of four runs while the rounds' median lay at 1.0. Both sides
// measured in one child stand at the same speed, so a round's growth over the bare
// loop's is two children's ratios of layer to bare loop. Both sides warm the heap with
// one unit each before the stretches, so every unit still reuses the memory of the one
// before. A cost that grows with the rows lengthens every stretch alike.
//
// Peak memory of the export of 2,000 pages, each way in a process of its own, over the
// bare loop's: goal at most 10 KB per page while preparing (nothing of a page is kept);
// the prepared report's is printed (it holds every page, as the preview needs).
//
// Peak memory of the preview of 10,000 pages of the table (250 cells a page), prepared as
// the printing service prepares it (each page packed once complete) and shown in the
// preview window, every 500th page shown, in a process of its own, over what the process
// held before (its data): goal at most 200 MB. The prepared pages would hold 65 kB a page
// as drawn items (650 MB); packed, a page keeps its bytes of the file, compressed.
//
// The wait before page 1 of the preview (showPreview's way: the window prepares its
// report and shows page 1 as soon as it is prepared), from the window's making to page 1
// on the screen, the rest of the preparation cancelled there: 10,000 pages of the table
// against 100 pages, at most 1.5x (what comes before page 1 must not grow with the pages
// behind it).
//
// Measured as Measure.h says (interleaved rounds of at least 100 ms, judged round by round
// over seven, the preparation's growth over eleven, wall time); exit code 1 when a goal
// is missed, 2 when some work failed.
//
//     report_bench
//     report_bench --prepare KIND ROWS   (the child: milliseconds per preparation of
//                                         the layer and of the bare loop that holds the
//                                         same pages, then of the first one of each;
//                                         KIND table or detail, ROWS rows or masters)
//     report_bench --memory WAY ROWS     (the child: peak kB over the start; WAY
//                                         prepared, streaming or bare)
//     report_bench --preview PAGES       (the child: peak kB of the preview over the start)
//     report_bench --first-page          (the wait before the preview's page 1 alone)
//     report_bench --growth              (the preparation's growth alone)
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportModel.h"
#include "ReportPaint.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"
#include "Measure.h"

namespace {

constexpr int kColumns = 5;
constexpr double kColumnWidth = 140;
constexpr double kRowHeight = 20;
constexpr double kHeaderHeight = 46;  // page header: 50 rows fit below it on A4

QString cell(int row, int col) {
    switch (col) {
        case 0: return QString::number(row + 1);
        case 1: return QStringLiteral("Odpad č. %1").arg(row % 97);
        case 2: return QStringLiteral("Příliš žluťoučký kůň %1").arg(row % 13);
        case 3: return QString::number((row * 37) % 1000) + QStringLiteral(",250");
        default: return QStringLiteral("Obec %1").arg(row % 211);
    }
}

// The table's columns C0.., every row filled by `cellOf`.
void fill(report::MemTable& t, int rows, QString (*cellOf)(int row, int col) = cell) {
    for (int c = 0; c < kColumns; ++c) t.addField(QStringLiteral("C%1").arg(c));
    for (int r = 0; r < rows; ++r) {
        t.append();
        for (int c = 0; c < kColumns; ++c) t.setValue(QStringLiteral("C%1").arg(c), cellOf(r, c));
    }
}

// One memo for each column side by side; `memo` holds %1 (the column), %2 (left),
// %3 (width) and %4 (height).
QString memoRow(const QString& memo) {
    QString memos;
    for (int c = 0; c < kColumns; ++c) memos += memo.arg(c).arg(c * kColumnWidth).arg(kColumnWidth).arg(kRowHeight);
    return memos;
}

void build(report::Report& r) {
    const QString memos =
        memoRow(QStringLiteral("<Memo Name=\"m%1\" Left=\"%2\" Width=\"%3\" Height=\"%4\">[t.\"C%1\"]</Memo>"));
    const QString captions =
        memoRow(QStringLiteral("<Memo Name=\"h%1\" Left=\"%2\" Width=\"%3\" Height=\"%4\">Sloupec %1</Memo>"));
    report::loadTemplate(r, QStringLiteral("<Report><Page Name=\"Page1\">"
                                           "<Band Name=\"PH\" Kind=\"PageHeader\" Height=\"%3\">%4</Band>"
                                           "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"50\" Height=\"%1\" DataSet=\"t\">%2</Band>"
                                           "</Page></Report>")
                                .arg(kRowHeight)
                                .arg(memos)
                                .arg(kHeaderHeight)
                                .arg(captions)
                                .toUtf8());
}

// A PDF writer straight into the file.
struct PdfOut {
    explicit PdfOut(const QString& f) : file(f), writer((file.open(QIODevice::WriteOnly), &file)) {
        if (!file.isOpen()) throw std::runtime_error("bare: the file cannot be written");
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    QFile file;
    QPdfWriter writer;
};

// The page of the bare loops: A4 with margins of 10 mm, the layer's default font at 600 dpi.
struct BarePage {
    double scale = 600 / report::kUnitsPerInch;
    QFont font = report::toQFont(report::Font(), scale, 600);
    double left = 10 * report::kUnitsPerMm, top = 10 * report::kUnitsPerMm;
    double bottom = (297 - 10) * report::kUnitsPerMm;
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
};

// The same cells, from the same table by index, straight onto a PDF writer.
void bare(const QString& file, report::MemTable& t, int rowsPerPage) {
    const int rows = t.rowCount();
    PdfOut out(file);
    QPdfWriter& w = out.writer;
    QPainter p(&w);
    const auto [scale, font, left, top, bottom, flags] = BarePage();
    for (int first = 0; first < rows; first += rowsPerPage) {
        if (first > 0) w.newPage();
        p.save();
        p.scale(scale, scale);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int c = 0; c < kColumns; ++c)
            p.drawText(QRectF(left + c * kColumnWidth + 2, top + 2, kColumnWidth - 4, kRowHeight - 4), flags,
                       QStringLiteral("Sloupec %1").arg(c));
        for (int r = first; r < std::min(rows, first + rowsPerPage); ++r) {
            t.setRow(r);
            const double y = top + kHeaderHeight + (r - first) * kRowHeight;
            for (int c = 0; c < kColumns; ++c)
                p.drawText(QRectF(left + c * kColumnWidth + 2, y + 2, kColumnWidth - 4, kRowHeight - 4), flags,
                           t.valueAt(c).toString());
        }
        p.restore();
    }
}

// --- Cells that stretch as one row -------------------------------------------------

QString stretchCell(int row, int col) {
    if (col == 2 && row % 5 == 0)
        return QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, dlouhý název odpadu %1 přes více řádků").arg(row);
    return cell(row, col);
}

void buildStretch(report::Report& r) {
    const QString memos = memoRow(QStringLiteral(
        "<Memo Name=\"m%1\" Left=\"%2\" Width=\"%3\" Height=\"%4\" Frame=\"All\" Stretch=\"1\">[t.\"C%1\"]</Memo>"));
    report::loadTemplate(r, QStringLiteral("<Report><Page Name=\"Page1\">"
                                           "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"%1\" DataSet=\"t\" "
                                           "StretchRow=\"1\">%2</Band></Page></Report>")
                                .arg(kRowHeight)
                                .arg(memos)
                                .toUtf8());
}

// Every cell measured at its width, the row as tall as its tallest cell, framed cells
// drawn at that height, a new page when the row does not fit.
void bareStretch(const QString& file, report::MemTable& t) {
    const int rows = t.rowCount();
    PdfOut out(file);
    QPdfWriter& w = out.writer;
    QPainter p(&w);
    const auto [scale, font, left, top, bottom, flags] = BarePage();
    p.scale(scale, scale);
    p.setFont(font);
    double y = top;
    QString texts[kColumns];
    for (int r = 0; r < rows; ++r) {
        t.setRow(r);
        double h = kRowHeight;
        for (int c = 0; c < kColumns; ++c) {
            texts[c] = t.valueAt(c).toString();
            h = std::max(h, report::measureTextHeight(texts[c], report::Font(), kColumnWidth, true));
        }
        if (y + h > bottom) {
            w.newPage();
            y = top;
        }
        for (int c = 0; c < kColumns; ++c) {
            const QRectF cellRect(left + c * kColumnWidth, y, kColumnWidth, h);
            p.setPen(Qt::black);
            p.drawText(cellRect.adjusted(2, 2, -2, -2), flags, texts[c]);
            // The frame's four sides in one call, as the layer draws them (a PDF strokes
            // one path for them, not one a side).
            const QLineF sides[4] = {{cellRect.topLeft(), cellRect.topRight()},
                                     {cellRect.bottomLeft(), cellRect.bottomRight()},
                                     {cellRect.topLeft(), cellRect.bottomLeft()},
                                     {cellRect.topRight(), cellRect.bottomRight()}};
            p.drawLines(sides, 4);
        }
        y += h;
    }
}

// --- Master and detail ---------------------------------------------------------------

constexpr int kDetailPerMaster = 10;

struct MasterDetail {
    report::MemTable master{QStringLiteral("m")};
    report::MemTable detail{QStringLiteral("d")};
    explicit MasterDetail(int masters) {
        master.addField(QStringLiteral("ID"));
        master.addField(QStringLiteral("NAZEV"));
        detail.addField(QStringLiteral("MID"));
        detail.addField(QStringLiteral("KOD"));
        detail.addField(QStringLiteral("MNOZSTVI"));
        for (int m = 0; m < masters; ++m) {
            master.appendRow({m, QStringLiteral("Subjekt %1, Obec %2").arg(m).arg(m % 211)});
            for (int k = 0; k < kDetailPerMaster; ++k)
                detail.appendRow({m, QStringLiteral("%1").arg(170101 + (m * 7 + k) % 500), QString::number(k * 1.25, 'f', 3)});
        }
        detail.setMaster(&master, QStringLiteral("ID"), QStringLiteral("MID"));
    }
};

void buildDetail(report::Report& r) {
    report::loadTemplate(r, QStringLiteral("<Report><Page Name=\"Page1\">"
                                           "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"20\" DataSet=\"m\">"
                                           "<Memo Name=\"mN\" Width=\"500\" Height=\"20\">[m.\"NAZEV\"]</Memo></Band>"
                                           "<Band Name=\"DD\" Kind=\"DetailData\" Top=\"30\" Height=\"20\" DataSet=\"d\">"
                                           "<Memo Name=\"mK\" Left=\"40\" Width=\"150\" Height=\"20\">[d.\"KOD\"]</Memo>"
                                           "<Memo Name=\"mQ\" Left=\"200\" Width=\"150\" Height=\"20\">[d.\"MNOZSTVI\"]</Memo>"
                                           "</Band></Page></Report>")
                                .toUtf8());
}

// The detail rows of master m lie at m * 10 ... m * 10 + 9: the bare loop takes them there.
void bareDetail(const QString& file, MasterDetail& md) {
    const int masters = md.master.rowCount();
    PdfOut out(file);
    QPdfWriter& w = out.writer;
    QPainter p(&w);
    const auto [scale, font, left, top, bottom, flags] = BarePage();
    p.scale(scale, scale);
    p.setFont(font);
    p.setPen(Qt::black);
    double y = top;
    auto row = [&] {
        if (y + 20 > bottom) {
            w.newPage();
            y = top;
        }
    };
    for (int m = 0; m < masters; ++m) {
        md.master.setRow(m);
        row();
        p.drawText(QRectF(left + 2, y + 2, 496, 16), flags, md.master.valueAt(1).toString());
        y += 20;
        for (int k = 0; k < kDetailPerMaster; ++k) {
            md.detail.setRow(m * kDetailPerMaster + k);
            row();
            p.drawText(QRectF(left + 42, y + 2, 146, 16), flags, md.detail.valueAt(1).toString());
            p.drawText(QRectF(left + 202, y + 2, 146, 16), flags, md.detail.valueAt(2).toString());
            y += 20;
        }
    }
}

// The pages of a PDF file, as its page tree says.
int pdfPages(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    int count = 0;
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
        if (bytes.mid(at + 11, 1) != "s") ++count;
    return count;
}

// The three ways of one report and its bare loop, with their checks.
struct Ways {
    report::Report& r;
    QString dir;
    std::function<void(const QString&)> bareLoop;
    int pages = 0;  // of the prepared report, checked in each file

    void check(const QString& file, const char* way) const {
        if (pdfPages(file) != pages)
            throw std::runtime_error(std::string(way) + ": the PDF has " + std::to_string(pdfPages(file)) +
                                     " pages, not " + std::to_string(pages));
    }
    double prepared() {
        const QString file = dir + "/prepared.pdf";
        const double ms = bench::timed([&] {
            report::PreparedReport p;
            report::prepare(r, p);
            report::PdfExport pdf;
            pdf.FileName = file;
            pdf.exportReport(p);
        });
        check(file, "prepared, then exported");
        return ms;
    }
    double streaming() {
        const QString file = dir + "/streaming.pdf";
        const double ms = bench::timed([&] {
            report::PdfExport pdf;
            pdf.FileName = file;
            pdf.exportWhilePreparing(r);
        });
        check(file, "exported while prepared");
        return ms;
    }
    double exportAlone(const report::PreparedReport& p) {
        const QString file = dir + "/alone.pdf";
        const double ms = bench::timed([&] {
            report::PdfExport pdf;
            pdf.FileName = file;
            pdf.exportReport(p);
        });
        check(file, "export alone");
        return ms;
    }
    double bare() {
        const QString file = dir + "/bare.pdf";
        const double ms = bench::timed([&] { bareLoop(file); });
        check(file, "bare loop");
        return ms;
    }
};

void compare(bench::Verdicts& v, const char* what, Ways& w) {
    report::PreparedReport p;
    report::prepare(w.r, p);
    w.pages = p.pageCount();
    bench::Side prepared("prepared, then exported", [&] { return w.prepared(); });
    bench::Side streaming("exported while prepared", [&] { return w.streaming(); });
    bench::Side alone("export of the prepared pages", [&] { return w.exportAlone(p); });
    bench::Side bare("bare QPainter", [&] { return w.bare(); });
    bench::measure({&prepared, &streaming, &alone, &bare});
    const std::string name = std::string(what) + " (" + std::to_string(w.pages) + " pages)";
    v.ratio(name, prepared, bare, 1.2);
    v.ratio(name, streaming, bare, 1.2);
    v.note(name + ": the export of the prepared pages alone over the bare loop " +
           bench::ratioText(alone.figure, bare.figure));
}

// --- Bare loops that hold the pages -------------------------------------------------

// The item the layer makes of a memo of the template, without its text and place.
report::DrawItem itemOf(const report::Report& r, const QString& memo) {
    const auto* m = static_cast<const report::MemoView*>(r.findObject(memo));
    if (!m) throw std::runtime_error("no memo " + memo.toStdString());
    report::DrawItem it;
    it.name = m->Name;
    it.font = m->font;
    it.frame = m->frame;
    it.fill = m->Fill;
    it.printable = m->Printable;
    it.hAlign = m->hAlign;
    it.vAlign = m->vAlign;
    it.wordWrap = m->WordWrap;
    return it;
}

// A new A4 page with room for `items` items.
report::PreparedPage& addPage(report::PreparedReport& out, size_t items) {
    report::PreparedPage& p = out.pages.emplace_back();
    p.width = 210 * report::kUnitsPerMm;
    p.height = 297 * report::kUnitsPerMm;
    p.items.reserve(items);
    return p;
}

// The table's pages: the captions, then the rows below them, cells by index.
void holdTable(const report::Report& r, report::MemTable& t, report::PreparedReport& out) {
    report::DrawItem captions[kColumns], cells[kColumns];
    for (int c = 0; c < kColumns; ++c) {
        captions[c] = itemOf(r, QStringLiteral("h%1").arg(c));
        captions[c].text = QStringLiteral("Sloupec %1").arg(c);
        cells[c] = itemOf(r, QStringLiteral("m%1").arg(c));
    }
    const BarePage page;
    const int rows = t.rowCount();
    const int rowsPerPage = int((page.bottom - page.top - kHeaderHeight) / kRowHeight);
    for (int first = 0; first < rows; first += rowsPerPage) {
        const int last = std::min(rows, first + rowsPerPage);
        report::PreparedPage& p = addPage(out, size_t(kColumns * (last - first + 1)));
        for (int c = 0; c < kColumns; ++c) {
            report::DrawItem& it = p.items.emplace_back(captions[c]);
            it.rect = QRectF(page.left + c * kColumnWidth, page.top, kColumnWidth, kRowHeight);
        }
        for (int row = first; row < last; ++row) {
            t.setRow(row);
            const double y = page.top + kHeaderHeight + (row - first) * kRowHeight;
            for (int c = 0; c < kColumns; ++c) {
                report::DrawItem& it = p.items.emplace_back(cells[c]);
                it.rect = QRectF(page.left + c * kColumnWidth, y, kColumnWidth, kRowHeight);
                it.text = t.valueAt(c).toString();
            }
        }
    }
}

// The master-detail pages: the detail rows of master m lie at m * 10 ... m * 10 + 9.
void holdDetail(const report::Report& r, MasterDetail& md, report::PreparedReport& out) {
    const report::DrawItem name = itemOf(r, QStringLiteral("mN")), code = itemOf(r, QStringLiteral("mK")),
                           amount = itemOf(r, QStringLiteral("mQ"));
    const BarePage page;
    const size_t perPage = size_t((page.bottom - page.top) / 20) * 2;
    report::PreparedPage* p = &addPage(out, perPage);
    double y = page.top;
    auto row = [&] {
        if (y + 20 > page.bottom + 0.01) {
            p = &addPage(out, perPage);
            y = page.top;
        }
    };
    auto add = [&](const report::DrawItem& proto, double left, double width, const QVariant& value) {
        report::DrawItem& it = p->items.emplace_back(proto);
        it.rect = QRectF(page.left + left, y, width, 20);
        it.text = value.toString();
    };
    for (int m = 0; m < md.master.rowCount(); ++m) {
        md.master.setRow(m);
        row();
        add(name, 0, 500, md.master.valueAt(1));
        y += 20;
        for (int k = 0; k < kDetailPerMaster; ++k) {
            md.detail.setRow(m * kDetailPerMaster + k);
            row();
            add(code, 40, 150, md.detail.valueAt(1));
            add(amount, 200, 150, md.detail.valueAt(2));
            y += 20;
        }
    }
}

// Whether the bare loop holds the layer's pages: the same pages, items, texts and places.
void checkHeld(const char* what, const report::PreparedReport& layer, const report::PreparedReport& bare) {
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(std::string(what) + ": the bare loop's pages differ from the layer's: " + why);
    };
    if (layer.pages.size() != bare.pages.size())
        fail(std::to_string(bare.pages.size()) + " pages, not " + std::to_string(layer.pages.size()));
    for (size_t i = 0; i < layer.pages.size(); ++i) {
        const auto& a = layer.pages[i].items;
        const auto& b = bare.pages[i].items;
        if (a.size() != b.size()) fail("page " + std::to_string(i + 1) + " has " + std::to_string(b.size()) + " items");
        for (size_t k = 0; k < a.size(); ++k) {
            const QRectF d(a[k].rect.topLeft() - b[k].rect.topLeft(), a[k].rect.size() - b[k].rect.size());
            if (a[k].text != b[k].text || a[k].name != b[k].name || !(a[k].font == b[k].font) ||
                std::abs(d.x()) > 0.01 || std::abs(d.y()) > 0.01 || std::abs(d.width()) > 0.01 ||
                std::abs(d.height()) > 0.01)
                fail("page " + std::to_string(i + 1) + ", item " + std::to_string(k + 1) + " (" +
                     a[k].text.toStdString() + " / " + b[k].text.toStdString() + ")");
        }
    }
}

// The child: the layer's preparation and the bare loop's of the kind and size, one of
// each unmeasured, then stretches of each in turn, a stretch until kChildStretchMs
// counted. A stretch counts when the child held its processor through it (its processor
// time at least kHeldShare of its wall time); the child measures until each way has
// kChildStretches that counted, at most kMaxStretches each. On stdout the milliseconds
// per preparation of each way's best stretch that counted (of its best of all when none
// did), the layer's first, then those of the first preparation of each. The heap keeps
// what a unit frees for the next.
constexpr int kChildStretches = 7;
constexpr int kMaxStretches = 40;
constexpr double kChildStretchMs = 30;
constexpr double kHeldShare = 0.95;
// Rounds of the growth: each of the twelve figures judged needs a round in which the
// machine ran at its full speed for its best, and a machine shared with other work runs
// slower for a minute at a time (every side's median up to 1.6x its best).
constexpr int kGrowthRounds = 11;

int prepareChild(const QByteArray& kind, int rows) {
    report::Report rr;
    report::MemTable t(QStringLiteral("t"));
    std::unique_ptr<MasterDetail> md;
    if (kind == "detail") {
        md = std::make_unique<MasterDetail>(rows);
        buildDetail(rr);
        rr.registerDataSource(&md->master);
        rr.registerDataSource(&md->detail);
    } else {
        fill(t, rows);
        build(rr);
        rr.registerDataSource(&t);
    }
    const int expected = kind == "detail" ? 0 : (rows + 49) / 50;
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    auto unit = [&](bool bare) {
        report::PreparedReport p;
        const double ms = bench::timed([&] {
            if (!bare)
                report::prepare(rr, p);
            else if (md)
                holdDetail(rr, *md, p);
            else
                holdTable(rr, t, p);
        });
        if (p.pageCount() == 0 || (expected > 0 && p.pageCount() != expected)) throw std::runtime_error("wrong page count");
        return ms;
    };
    struct Way {
        double first = 0, best = 0, bestOfAll = 0;
        int counted = 0, stretches = 0;
    } ways[2];
    for (int b = 0; b < 2; ++b) ways[b].first = unit(b == 1);
    auto busy = [&](const Way& w) { return w.counted < kChildStretches && w.stretches < kMaxStretches; };
    while (busy(ways[0]) || busy(ways[1]))
        for (int b = 0; b < 2; ++b) {
            Way& w = ways[b];
            if (!busy(w)) continue;
            const double cpuBefore = bench::cpuMs();
            QElapsedTimer wall;
            wall.start();
            double ms = 0;
            int units = 0;
            do {
                ms += unit(b == 1);
                ++units;
            } while (ms < kChildStretchMs);
            const double held = (bench::cpuMs() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e6);
            const double perUnit = ms / units;
            ++w.stretches;
            if (w.bestOfAll == 0 || perUnit < w.bestOfAll) w.bestOfAll = perUnit;
            if (held >= kHeldShare) {
                ++w.counted;
                if (w.best == 0 || perUnit < w.best) w.best = perUnit;
            }
        }
    auto figure = [](const Way& w) { return w.counted > 0 ? w.best : w.bestOfAll; };
    std::printf("%.4f %.4f %.4f %.4f\n", figure(ways[0]), figure(ways[1]), ways[0].first, ways[1].first);
    return 0;
}

// The child: the export of the table of `rows` rows one way, its peak memory over what
// the process held before, kB.
int memoryChild(const QByteArray& way, int rows) {
    QTemporaryDir dir;
    report::MemTable table(QStringLiteral("t"));
    fill(table, rows);
    report::Report r;
    build(r);
    r.registerDataSource(&table);
    const QString file = dir.filePath(QStringLiteral("m.pdf"));
    const int rowsPerPage = int(((297 - 20) * report::kUnitsPerMm - kHeaderHeight) / kRowHeight);
    const long before = bench::rssKb();
    if (way == "prepared") {
        report::PreparedReport p;
        report::prepare(r, p);
        report::PdfExport pdf;
        pdf.FileName = file;
        pdf.exportReport(p);
    } else if (way == "streaming") {
        report::PdfExport pdf;
        pdf.FileName = file;
        pdf.exportWhilePreparing(r);
    } else {
        bare(file, table, rowsPerPage);
    }
    const long peak = bench::peakRssKb();
    if (pdfPages(file) != (rows + rowsPerPage - 1) / rowsPerPage) return 3;
    std::printf("%ld\n", peak - before);
    return 0;
}

// The child: the preview of `pages` pages of the table, its peak memory over what the
// process held before, kB.
int previewChild(int pages) {
    const int rowsPerPage = int(((297 - 20) * report::kUnitsPerMm - kHeaderHeight) / kRowHeight);
    report::MemTable table(QStringLiteral("t"));
    fill(table, pages * rowsPerPage);
    report::Report r;
    build(r);
    r.registerDataSource(&table);
    int shown = 0, held = 0;
    report::PreviewWindow::OnExec = [&](report::PreviewWindow& w) {
        for (int i = 0; i < w.pageCount(); i += 500) {
            w.setCurrentPage(i);
            if (!w.pageImage().isNull()) ++shown;
        }
        held = w.pageCount();
    };
    const long before = bench::rssKb();
    report::showPreview(r);
    const long peak = bench::peakRssKb();
    if (held != pages || shown != (pages + 499) / 500) return 3;
    std::printf("%ld\n", peak - before);
    return 0;
}

// The wait before page 1 of the preview at 10,000 pages against 100 pages.
void firstPage(bench::Verdicts& v) {
    try {
        const int rowsPerPage = int(((297 - 20) * report::kUnitsPerMm - kHeaderHeight) / kRowHeight);
        struct Shown {
            report::MemTable table{QStringLiteral("t")};
            report::Report r;
        };
        std::vector<std::unique_ptr<Shown>> reports;
        for (int pages : {100, 10000}) {
            reports.push_back(std::make_unique<Shown>());
            fill(reports.back()->table, pages * rowsPerPage);
            build(reports.back()->r);
            reports.back()->r.registerDataSource(&reports.back()->table);
        }
        // The window must not wait for a user should the preparation run to its end.
        report::PreviewWindow::OnExec = [](report::PreviewWindow&) {};
        auto unit = [](report::Report& r) {
            bench::Stopwatch w;
            double ms = -1;
            report::PreviewWindow p(&r, report::PreparedReport());
            // The window shows itself once page 1 is drawn in it: the clock stops there and
            // the rest is cancelled, as the user's closing of the window cancels it.
            p.PrepareProgress = [&](int, int pass) {
                if (ms < 0 && pass == 2 && p.isVisible() && p.pageCount() >= 1) {
                    ms = w.stop();
                    p.reject();
                }
                return true;
            };
            p.execWhilePreparing();
            if (ms < 0) throw std::runtime_error("page 1 was not shown while the rest was prepared");
            return ms;
        };
        bench::Side small("100 pages", [&] { return unit(reports[0]->r); });
        bench::Side large("10,000 pages", [&] { return unit(reports[1]->r); });
        bench::measure({&large, &small});
        v.ratio("the preview's wait before page 1", large, small, 1.5);
        report::PreviewWindow::OnExec = nullptr;
    } catch (const std::exception& e) {
        report::PreviewWindow::OnExec = nullptr;
        v.failed("the preview's wait before page 1", e.what());
    }
}

// Runs this program as a child with the arguments; the last line of its output.
QString child(const QStringList& args) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("child " + args.join(' ').toStdString() + " failed: " +
                                 QString::fromLocal8Bit(p.readAllStandardError()).toStdString());
    const QStringList lines = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split('\n');
    return lines.last();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--prepare" && i + 2 < argc) return prepareChild(QByteArray(argv[i + 1]), atoi(argv[i + 2]));
        if (QByteArray(argv[i]) == "--memory" && i + 2 < argc) return memoryChild(QByteArray(argv[i + 1]), atoi(argv[i + 2]));
        if (QByteArray(argv[i]) == "--preview") return previewChild(atoi(argv[i + 1]));
    }
    QTemporaryDir dir;
    bench::Verdicts v("report_bench");
    if (argc == 2 && QByteArray(argv[1]) == "--first-page") {
        firstPage(v);
        return v.finish();
    }
    const bool growthAlone = argc == 2 && QByteArray(argv[1]) == "--growth";
    if (!growthAlone) try {
        // The table.
        report::MemTable table(QStringLiteral("t"));
        fill(table, 5000);
        report::Report r;
        build(r);
        r.registerDataSource(&table);
        const int rowsPerPage = int(((297 - 20) * report::kUnitsPerMm - kHeaderHeight) / kRowHeight);
        Ways tw{r, dir.path(), [&](const QString& f) { bare(f, table, rowsPerPage); }};
        compare(v, "table", tw);
        if (tw.pages != 100) v.failed("table", "not 100 pages but " + std::to_string(tw.pages));

        // Cells that stretch as one row.
        report::MemTable stretchTable(QStringLiteral("t"));
        fill(stretchTable, 5000, stretchCell);
        report::Report rs;
        buildStretch(rs);
        rs.registerDataSource(&stretchTable);
        Ways sw{rs, dir.path(), [&](const QString& f) { bareStretch(f, stretchTable); }};
        compare(v, "stretching", sw);

        // Master and detail.
        MasterDetail md(2000);
        report::Report rd;
        buildDetail(rd);
        rd.registerDataSource(&md.master);
        rd.registerDataSource(&md.detail);
        Ways dw{rd, dir.path(), [&](const QString& f) { bareDetail(f, md); }};
        compare(v, "master-detail", dw);

        // The bare loops of the preparation below hold the layer's pages.
        report::PreparedReport layer, held, layerDetail, heldDetail;
        report::prepare(r, layer);
        holdTable(r, table, held);
        checkHeld("table", layer, held);
        report::prepare(rd, layerDetail);
        holdDetail(rd, md, heldDetail);
        checkHeld("master-detail", layerDetail, heldDetail);
    } catch (const std::exception& e) {
        v.failed("report export", e.what());
    }

    // Preparation alone against the bare loop holding the same pages, each size and side
    // in a fresh process, all taking turns (the bare loop's pages were checked against
    // the layer's above).
    auto growth = [&](const char* what, const char* kind, int small, int rowsEach) {
        try {
            // A child measures both ways at its size (the machine's speed changes from one
            // child to the next, not between the two ways' stretches in one): the layer's
            // side runs it, and the bare loop's side takes the child's figure of the bare
            // loop in the same round (the bare sides are never run themselves).
            std::vector<std::unique_ptr<bench::Side>> sides;
            std::vector<bench::Side*> layer, bare, all;
            std::vector<std::unique_ptr<bench::Figure>> firsts;  // parallel to `all`
            for (int i = 0; i < 6; ++i) firsts.push_back(std::make_unique<bench::Figure>());
            for (int i = 0; i < 3; ++i)
                sides.push_back(std::make_unique<bench::Side>("bare loop", []() -> double {
                    throw std::runtime_error("the bare loop is measured with the layer");
                }));
            int i = 0;
            for (int n : {small, small * 10, small * 100}) {
                bench::Side* b = sides[size_t(i)].get();
                bench::Figure* firstLayer = firsts[size_t(i)].get();
                bench::Figure* firstBare = firsts[size_t(i) + 3].get();
                auto l = std::make_unique<bench::Side>("report layer", nullptr);
                bench::Side* ls = l.get();
                l->unit = [kind, n, ls, b, firstLayer, firstBare] {
                    const QStringList times =
                        child({QStringLiteral("--prepare"), QString::fromLatin1(kind), QString::number(n)}).split(' ');
                    std::vector<double> x;
                    for (const QString& text : times) {
                        bool ok = false;
                        x.push_back(text.toDouble(&ok));
                        if (!ok) throw std::runtime_error("no time from the child");
                    }
                    if (x.size() != 4) throw std::runtime_error("no time from the child");
                    // The bare loop's round beside the layer's (none left over from rounds
                    // measured before a remeasurement cleared the layer's).
                    b->figure.ms.resize(ls->figure.ms.size());
                    b->figure.ms.push_back(x[1]);
                    firstLayer->ms.push_back(x[2]);
                    firstBare->ms.push_back(x[3]);
                    return x[0];
                };
                layer.push_back(ls);
                bare.push_back(b);
                sides.push_back(std::move(l));
                ++i;
            }
            all = layer;
            all.insert(all.end(), bare.begin(), bare.end());
            bench::measure(layer, kGrowthRounds, 0);
            for (bench::Side* b : bare) b->group = layer.front()->group;
            auto sizes = [&](const std::vector<bench::Side*>& s) {
                return bench::Verdicts::Sizes{{long(small) * rowsEach, s[0]},
                                              {long(small) * 10 * rowsEach, s[1]},
                                              {long(small) * 100 * rowsEach, s[2]}};
            };
            v.growthAgainst(std::string(what) + " preparation", sizes(layer), sizes(bare), "rows");
            for (size_t k = 0; k < 2; ++k) {
                std::string text = std::string(what) +
                                   (k == 0 ? " preparation, the first in its process (fresh memory), "
                                           : " preparation, the first after the layer's (the memory it freed), ") +
                                   all[3 * k]->name + ":";
                for (size_t i = 0; i < 3; ++i) {
                    const long rows = long(small) * rowsEach * (i == 0 ? 1 : i == 1 ? 10 : 100);
                    text += bench::format(" %.4f ms per 1,000 rows at %ld%s", firsts[3 * k + i]->min() * 1000.0 / double(rows),
                                          rows, i < 2 ? "," : " (min)");
                }
                v.note(text);
            }
        } catch (const std::exception& e) {
            v.failed(std::string(what) + " preparation", e.what());
        }
    };
    growth("table", "table", 500, 1);
    growth("master-detail", "detail", 20, kDetailPerMaster + 1);
    if (growthAlone) return v.finish();

    // Peak memory of 2,000 pages.
    try {
        constexpr int kRowsMemory = 100000;
        const int rowsPerPage = int(((297 - 20) * report::kUnitsPerMm - kHeaderHeight) / kRowHeight);
        const int pages = (kRowsMemory + rowsPerPage - 1) / rowsPerPage;
        auto peak = [&](const char* way) {
            return child({QStringLiteral("--memory"), QString::fromLatin1(way), QString::number(kRowsMemory)}).toLong();
        };
        const long bareKb = peak("bare"), streamingKb = peak("streaming"), preparedKb = peak("prepared");
        v.note(bench::format("peak memory of %d pages: bare loop %.1f MB, exported while prepared %.1f MB, prepared, "
                             "then exported %.1f MB",
                             pages, bareKb / 1024.0, streamingKb / 1024.0, preparedKb / 1024.0));
        v.note(bench::format("prepared, then exported: %.1f KB per page over the bare loop (the prepared report holds "
                             "every page, as the preview needs: no goal)",
                             double(preparedKb - bareKb) / pages));
        v.atMost("PDF export while prepared, memory per page over the bare loop", double(streamingKb - bareKb) / pages,
                 10.0, " KB");
    } catch (const std::exception& e) {
        v.failed("memory of the PDF export", e.what());
    }

    // Peak memory of the preview of 10,000 pages.
    try {
        constexpr int kPreviewPages = 10000;
        const long kb = child({QStringLiteral("--preview"), QString::number(kPreviewPages)}).toLong();
        v.note(bench::format("preview of %d pages: %.1f KB per page", kPreviewPages, double(kb) / kPreviewPages));
        v.atMost("preview of 10,000 pages, peak memory", kb / 1024.0, 200.0, " MB");
    } catch (const std::exception& e) {
        v.failed("memory of the preview", e.what());
    }

    firstPage(v);
    return v.finish();
}
