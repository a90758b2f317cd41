// The report layer against bare QPainter loops that draw the same cells with the same
// font onto a QPdfWriter, taking the cells straight by row and column index (the least
// any program must do). Three reports, each prepared and exported to PDF, best of three:
//   table          100 pages, a master band over 5,000 rows of five columns;
//   stretching     5,000 rows whose cells stretch as one row (every fifth row wraps its
//                  long text; framed cells take the row's height), the bare loop
//                  measuring every cell as the layer must;
//   master-detail  2,000 master rows with 10 detail rows each.
// Each ratio may be at most 1.5. Then preparation alone, each size in a process of its
// own, once, as a program prepares a report (in one process the second size would find
// the memory the first left, and the comparison would measure the allocator): the time
// per 1,000 rows at 5,000 and 50,000 rows of the table, and at 200 x 10 and 2,000 x 10
// of the master-detail report, may grow at most twice. Exit code 1 when a goal fails.
//
//     report_bench [--rounds N]
//     report_bench --prepare KIND ROWS   (the child: the milliseconds of one preparation;
//                                         KIND table or detail, ROWS rows or master rows)
#include <QApplication>
#include <QBuffer>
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

// A PDF writer into memory, the bytes written to the file at the end: as the layer's
// export does it.
struct PdfOut {
    explicit PdfOut(const QString& f) : file(f), buffer(&bytes), writer((buffer.open(QIODevice::WriteOnly), &buffer)) {
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    ~PdfOut() {
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    }
    QString file;
    QByteArray bytes;
    QBuffer buffer;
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

double bestOf(int rounds, const std::function<void()>& f) {
    double best = 1e18;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

double layerRun(report::Report& r, const QString& file) {
    report::PreparedReport p;
    report::prepare(r, p);
    report::PdfExport pdf;
    pdf.FileName = file;
    pdf.exportReport(p);
    return p.pageCount();
}

// The child: one preparation of the kind and size, its milliseconds on stdout.
int prepareOnce(const QByteArray& kind, int rows) {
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
    QElapsedTimer timer;
    timer.start();
    report::PreparedReport p;
    report::prepare(rr, p);
    std::printf("%.3f\n", double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds") rounds = std::max(1, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--prepare" && i + 2 < argc) return prepareOnce(QByteArray(argv[i + 1]), atoi(argv[i + 2]));
    }
    QTemporaryDir dir;
    bool ok = true;
    auto compare = [&](const char* what, double layer, double baseline) {
        const double ratio = layer / baseline;
        std::printf("%-14s report layer: %8.1f ms, bare QPainter: %8.1f ms, ratio %.2f (at most 1.5)\n", what, layer, baseline, ratio);
        ok = ok && ratio <= 1.5;
    };

    // The table.
    report::MemTable table(QStringLiteral("t"));
    fill(table, 5000);
    report::Report r;
    build(r);
    r.registerDataSource(&table);
    report::PreparedReport check;
    report::prepare(r, check);
    const int rowsPerPage = int(((297 - 20) * report::kUnitsPerMm - kHeaderHeight) / kRowHeight);
    std::printf("table: %d pages (rows per page %d)\n", check.pageCount(), rowsPerPage);
    ok = ok && check.pageCount() == 100;
    compare("table", bestOf(rounds, [&] { layerRun(r, dir.filePath(QStringLiteral("layer.pdf"))); }),
            bestOf(rounds, [&] { bare(dir.filePath(QStringLiteral("bare.pdf")), table, rowsPerPage); }));

    // Cells that stretch as one row.
    report::MemTable stretchTable(QStringLiteral("t"));
    fill(stretchTable, 5000, stretchCell);
    report::Report rs;
    buildStretch(rs);
    rs.registerDataSource(&stretchTable);
    compare("stretching", bestOf(rounds, [&] { layerRun(rs, dir.filePath(QStringLiteral("layer-s.pdf"))); }),
            bestOf(rounds, [&] { bareStretch(dir.filePath(QStringLiteral("bare-s.pdf")), stretchTable); }));

    // Master and detail.
    MasterDetail md(2000);
    report::Report rd;
    buildDetail(rd);
    rd.registerDataSource(&md.master);
    rd.registerDataSource(&md.detail);
    compare("master-detail", bestOf(rounds, [&] { layerRun(rd, dir.filePath(QStringLiteral("layer-d.pdf"))); }),
            bestOf(rounds, [&] { bareDetail(dir.filePath(QStringLiteral("bare-d.pdf")), md); }));

    // Preparation alone, each size in a fresh process (best of the rounds).
    auto child = [&](const char* kind, int rows) {
        double best = 1e18;
        for (int i = 0; i < rounds; ++i) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--prepare"), QString::fromLatin1(kind), QString::number(rows)});
            p.waitForFinished(600000);
            bool okMs = false;
            const double ms = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&okMs);
            if (okMs) best = std::min(best, ms);
        }
        return best;
    };
    auto linear = [&](const char* what, const char* kind, int small, int large, int rowsEach) {
        const double perSmall = child(kind, small) / (small * rowsEach / 1000.0);
        const double perLarge = child(kind, large) / (large * rowsEach / 1000.0);
        std::printf("%-14s preparation per 1,000 rows: %.2f ms at %d, %.2f ms at %d rows (growth %.2f, at most 2)\n", what,
                    perSmall, small * rowsEach, perLarge, large * rowsEach, perLarge / perSmall);
        ok = ok && perLarge / perSmall <= 2.0;
    };
    linear("table", "table", 5000, 50000, 1);
    linear("master-detail", "detail", 200, 2000, kDetailPerMaster + 1);
    std::printf("%s\n", ok ? "OK" : "FAILED");
    return ok ? 0 : 1;
}
