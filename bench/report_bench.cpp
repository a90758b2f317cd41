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
// alone is printed beside them. Goal: each at most 1.5x the bare loop.
//
// What the export does beyond the bare loop's drawing: per page the painter's state is
// saved and scaled and the font set when it differs from the last (the bare loop sets
// its font per page too); the first page sets the page size and begins the painter, as
// the bare loop's writer does. It used to build the whole document in memory, copy it
// to add the information dictionary and copy it again into the file: it now writes
// into the file as it goes and appends the dictionary as an update (written last, from
// the trailer it keeps). Nothing else is left to take out: the export of prepared
// pages alone runs at the bare loop's time.
//
// Preparation alone, each size in a process of its own (in one process the larger size
// would find the memory the smaller left, and the comparison would measure the
// allocator): the table at 500, 5,000 and 50,000 rows, the master-detail report at 20,
// 200 and 2,000 masters; the cost per row may grow at most 1.3x from one size to the
// next.
//
// Peak memory of the export of 2,000 pages, each way in a process of its own, over the
// bare loop's: goal at most 10 KB per page while preparing (nothing of a page is kept);
// the prepared report's is printed (it holds every page, as the preview needs).
//
// Measured as Measure.h says (interleaved rounds of at least 100 ms, best of seven, wall
// time); exit code 1 when a goal is missed, 2 when some work failed.
//
//     report_bench
//     report_bench --prepare KIND ROWS   (the child: milliseconds per preparation;
//                                         KIND table or detail, ROWS rows or masters)
//     report_bench --memory WAY ROWS     (the child: peak kB over the start; WAY
//                                         prepared, streaming or bare)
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
            p.drawLine(cellRect.topLeft(), cellRect.topRight());
            p.drawLine(cellRect.bottomLeft(), cellRect.bottomRight());
            p.drawLine(cellRect.topLeft(), cellRect.bottomLeft());
            p.drawLine(cellRect.topRight(), cellRect.bottomRight());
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
    v.ratio(name, prepared, bare, 1.5);
    v.ratio(name, streaming, bare, 1.5);
    v.note(name + bench::format(": the export of the prepared pages alone %.3fx the bare loop (min), %.3fx (median)",
                                alone.figure.min() / bare.figure.min(), alone.figure.median() / bare.figure.median()));
}

// The child: preparations of the kind and size until 100 ms, milliseconds per
// preparation on stdout.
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
    bench::Side s("prepare", [&] {
        report::PreparedReport p;
        const double ms = bench::timed([&] { report::prepare(rr, p); });
        if (p.pageCount() == 0 || (expected > 0 && p.pageCount() != expected)) throw std::runtime_error("wrong page count");
        return ms;
    });
    bench::measure({&s}, 1);
    std::printf("%.4f\n", s.figure.min());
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
    }
    QTemporaryDir dir;
    bench::Verdicts v("report_bench");
    try {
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
    } catch (const std::exception& e) {
        v.failed("report export", e.what());
    }

    // Preparation alone, each size in a fresh process, the sizes taking turns.
    auto growth = [&](const char* what, const char* kind, int small, int rowsEach) {
        try {
            std::vector<std::unique_ptr<bench::Side>> sides;
            std::vector<bench::Side*> all;
            for (int n : {small, small * 10, small * 100}) {
                sides.push_back(std::make_unique<bench::Side>(std::to_string(n), [kind, n] {
                    bool ok = false;
                    const double ms =
                        child({QStringLiteral("--prepare"), QString::fromLatin1(kind), QString::number(n)}).toDouble(&ok);
                    if (!ok) throw std::runtime_error("no time from the child");
                    return ms;
                }));
                all.push_back(sides.back().get());
            }
            bench::measure(all, bench::kRounds, 0);
            v.growth(std::string(what) + " preparation",
                     {{long(small) * rowsEach, all[0]}, {long(small) * 10 * rowsEach, all[1]},
                      {long(small) * 100 * rowsEach, all[2]}},
                     "rows");
        } catch (const std::exception& e) {
            v.failed(std::string(what) + " preparation", e.what());
        }
    };
    growth("table", "table", 500, 1);
    growth("master-detail", "detail", 20, kDetailPerMaster + 1);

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
    return v.finish();
}
