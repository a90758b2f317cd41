// The report layer against a bare QPainter loop: a 100-page table report (a master
// band over 5,000 rows of five columns) prepared and exported to PDF, beside a loop
// that draws the same cells with the same font onto a QPdfWriter. Best of three each;
// the ratio may be at most 1.5 (exit code 1 if not). Then the preparation alone for
// 5,000 and 50,000 rows: the time per 1,000 rows must stay (at most twice at 50,000).
// Each size is prepared in a process of its own, once, as a program prepares a report:
// in one process the second size would find the memory the first one left (or not),
// and the comparison would measure the allocator instead of the preparation.
//
//     report_bench [--rounds N]
//     report_bench --prepare ROWS     (the child: prints the milliseconds of one preparation)
#include <QApplication>
#include <QProcess>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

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

void fill(report::MemTable& t, int rows) {
    for (int c = 0; c < kColumns; ++c) t.addField(QStringLiteral("C%1").arg(c));
    for (int r = 0; r < rows; ++r) {
        t.append();
        for (int c = 0; c < kColumns; ++c) t.setValue(QStringLiteral("C%1").arg(c), cell(r, c));
    }
}

void build(report::Report& r) {
    QString memos;
    for (int c = 0; c < kColumns; ++c)
        memos += QStringLiteral("<Memo Name=\"m%1\" Left=\"%2\" Width=\"%3\" Height=\"%4\">[t.\"C%1\"]</Memo>")
                     .arg(c)
                     .arg(c * kColumnWidth)
                     .arg(kColumnWidth)
                     .arg(kRowHeight);
    QString captions;
    for (int c = 0; c < kColumns; ++c)
        captions += QStringLiteral("<Memo Name=\"h%1\" Left=\"%2\" Width=\"%3\" Height=\"%4\">Sloupec %1</Memo>")
                        .arg(c)
                        .arg(c * kColumnWidth)
                        .arg(kColumnWidth)
                        .arg(kRowHeight);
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

// The same cells, from the same table, straight onto a PDF writer.
void bare(const QString& file, const report::MemTable& t, int rowsPerPage) {
    const int rows = t.rowCount();
    QStringList names;
    for (int c = 0; c < kColumns; ++c) names << QStringLiteral("C%1").arg(c);
    QPdfWriter w(file);
    w.setResolution(600);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    const double scale = 600 / report::kUnitsPerInch;
    const QFont font = report::toQFont(report::Font(), scale, 600);
    const double left = 10 * report::kUnitsPerMm, top = 10 * report::kUnitsPerMm;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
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
            const double y = top + kHeaderHeight + (r - first) * kRowHeight;
            for (int c = 0; c < kColumns; ++c)
                p.drawText(QRectF(left + c * kColumnWidth + 2, y + 2, kColumnWidth - 4, kRowHeight - 4), flags, t.cell(r, names[c]).toString());
        }
        p.restore();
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds") rounds = std::max(1, atoi(argv[i + 1]));
        if (QByteArray(argv[i]) == "--prepare") {
            const int rows = atoi(argv[i + 1]);
            report::MemTable t(QStringLiteral("t"));
            fill(t, rows);
            report::Report rr;
            build(rr);
            rr.registerDataSource(&t);
            QElapsedTimer timer;
            timer.start();
            report::PreparedReport p;
            report::prepare(rr, p);
            std::printf("%.3f\n", double(timer.nsecsElapsed()) / 1e6);
            return 0;
        }
    }
    QTemporaryDir dir;

    report::MemTable table(QStringLiteral("t"));
    fill(table, 5000);
    report::Report r;
    build(r);
    r.registerDataSource(&table);
    report::PreparedReport check;
    report::prepare(r, check);
    const int rowsPerPage = int(((297 - 20) * report::kUnitsPerMm - kHeaderHeight) / kRowHeight);
    std::printf("pages: %d (rows per page %d)\n", check.pageCount(), rowsPerPage);

    const double layer = bestOf(rounds, [&] {
        report::PreparedReport p;
        report::prepare(r, p);
        report::PdfExport pdf;
        pdf.FileName = dir.filePath(QStringLiteral("layer.pdf"));
        pdf.exportReport(p);
    });
    const double baseline = bestOf(rounds, [&] { bare(dir.filePath(QStringLiteral("bare.pdf")), table, rowsPerPage); });
    const double ratio = layer / baseline;
    std::printf("report layer: %.1f ms, bare QPainter: %.1f ms, ratio %.2f (at most 1.5)\n", layer, baseline, ratio);

    // Preparation alone, 5,000 and 50,000 rows, each in a fresh process (best of the rounds).
    auto child = [&](int rows) {
        double best = 1e18;
        for (int i = 0; i < rounds; ++i) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--prepare"), QString::number(rows)});
            p.waitForFinished(600000);
            bool ok = false;
            const double ms = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
            if (ok) best = std::min(best, ms);
        }
        return best;
    };
    const double prep5 = child(5000);
    const double prep50 = child(50000);
    const double per5 = prep5 / 5.0, per50 = prep50 / 50.0;
    std::printf("preparation per 1,000 rows: %.2f ms at 5,000, %.2f ms at 50,000 (growth %.2f, at most 2)\n", per5, per50,
                per50 / per5);
    const bool ok = ratio <= 1.5 && check.pageCount() == 100 && per50 / per5 <= 2.0;
    std::printf("%s\n", ok ? "OK" : "FAILED");
    return ok ? 0 : 1;
}
