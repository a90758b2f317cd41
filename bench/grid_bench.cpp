// The newer grid over a table of 1,000,000 rows (embedded engine, offscreen):
//   - the painted first screen of a new grid: from nothing to the first screen on the
//     window (the grid made and shown, the data set opened, the rows of one screen
//     painted) against a plain QTableView over a minimal model that fetches the same
//     rows with a bare loop over the Firebird OO API and paints them: at most 1.3x; and
//     the same first screen of the grid over 1,000,000 rows against 1,000 rows: at
//     most 1.2x (the grid must not fetch or measure more than it shows);
//   - Ctrl+End in the grid (every row fetched, the last one current and painted)
//     against the bare fetch of every row: at most 1.3x;
//   - the heap the data set and the grid hold for the fetched rows, per row, and the
//     process's peak memory (printed).
// Measured as Measure.h says (interleaved rounds of at least 100 ms, judged round by round over seven,
// wall time). Exit code 1 when a ratio is missed, 2 when some work failed.
// With --first-screen grid|small|view N only that side's first screen runs, N times, and
// its mean time is printed (for a profiler; no verdict).
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QAbstractTableModel>
#include <QTableView>
#include <vector>
#include <algorithm>
#include <cstdio>

#include "ADBGrid20.h"
#include "BenchSupport.h"
#include "Measure.h"
#include "Db.h"
#include "TestDatabase.h"

namespace {

constexpr int kRows = 1000000;
constexpr int kSmallRows = 1000;
const char* kSelect = "SELECT ID, NAZEV, DATUM, CASTKA FROM G ORDER BY ID";
const char* kSelectSmall = "SELECT ID, NAZEV, DATUM, CASTKA FROM G1K ORDER BY ID";

size_t heapInUse() {
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

// The bare loop: every value decoded as the data set decodes it; the rows fetched.
int bareFetch(db::Database& dbase, db::Transaction& tr, int limit) {
    bench::BareCursor c(dbase, tr, kSelect);
    qint64 sum = 0;
    int rows = 0;
    for (c.open(); (limit < 0 || rows < limit) && c.next();) {
        ++rows;
        sum += c.isNull(0) ? 0 : c.int32(0);
        if (!c.isNull(1)) sum += c.text(1).size();
        if (!c.isNull(2)) sum += c.date(2).day();
        sum += c.isNull(3) ? 0 : c.int64(3);
    }
    c.close();
    return sum == 42 ? -1 : rows;
}

void paintNow(QWidget& w) {
    w.repaint();
    QApplication::processEvents();
}

// The baseline view: the rows of one screen fetched by the bare loop, each value
// decoded once and shown as the grid shows it (the date and the amount in the
// system's format).
class TBareModel : public QAbstractTableModel {
  public:
    TBareModel(db::Database& pDb, db::Transaction& pTr, int pRows) {
        bench::BareCursor c(pDb, pTr, kSelect);
        c.open();
        for (int r = 0; r < pRows && c.next(); ++r) {
            Row row;
            row.id = c.isNull(0) ? QString() : QString::number(c.int32(0));
            row.nazev = c.isNull(1) ? QString() : c.text(1);
            if (!c.isNull(2)) {
                const QDate d = c.date(2);
                row.datum = QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
            }
            if (!c.isNull(3)) {
                const qint64 v = c.int64(3);
                row.castka = QStringLiteral("%1,%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
            }
            m_rows.push_back(std::move(row));
        }
        c.close();
    }
    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const Row& r = m_rows[size_t(i.row())];
        switch (i.column()) {
            case 0:
                return r.id;
            case 1:
                return r.nazev;
            case 2:
                return r.datum;
            default:
                return r.castka;
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        static const char* names[] = {"ID", "NAZEV", "DATUM", "CASTKA"};
        return QString::fromLatin1(names[section]);
    }

  private:
    struct Row {
        QString id, nazev, datum, castka;
    };
    std::vector<Row> m_rows;
};

// The rows of one screen of a view of the given height.
int screenRows(int pHeight) {
    QTableView probe;
    return pHeight / probe.verticalHeader()->defaultSectionSize() + 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("Příprava tabulky s %d řádky ...\n", kRows);
    db::testing::TestDatabase t(QStringList{
        "CREATE TABLE G (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), DATUM DATE, CASTKA NUMERIC(15,2))",
        QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN"
                       "  WHILE (N < %1) DO BEGIN"
                       "    INSERT INTO G VALUES (:N, 'Žluťoučký kůň ' || :N,"
                       "      DATEADD(MOD(:N, 3650) DAY TO DATE '2015-01-01'), :N * 1.25);"
                       "    N = N + 1;"
                       "  END "
                       "END")
            .arg(kRows),
        QStringLiteral("CREATE TABLE G1K (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), DATUM DATE,"
                       " CASTKA NUMERIC(15,2))"),
        QStringLiteral("INSERT INTO G1K SELECT * FROM G WHERE ID < %1").arg(kSmallRows)});
    db::Transaction& tr = *t.db().defaultTransaction();
    tr.start();

    bench::Verdicts v("grid_bench");
    try {
        const int shown = screenRows(600);
        // The painted first screen: the clock starts before anything of the window
        // exists and stops when the rows are on it.
        auto gridScreen = [&](const char* pSelect) {
            double ms = 0;
            {
                QElapsedTimer timer;
                timer.start();
                db::DataSet ds(&tr);
                ds.setSelectSql(pSelect);
                TADBGrid20 grid;
                grid.resize(800, 600);
                ds.open();
                grid.SetDataSet(&ds);
                grid.show();
                paintNow(grid);
                ms = timer.nsecsElapsed() / 1e6;
                if (ds.allFetched() && pSelect == kSelect)
                    throw std::runtime_error("the grid fetched every row for the first screen");
                if (ds.fetchedCount() < shown - 2) throw std::runtime_error("the grid did not fetch a screen of rows");
                grid.SetDataSet(nullptr);
            }
            QApplication::processEvents();
            return ms;
        };
        bench::Side big("grid, 1,000,000 rows", [&] { return gridScreen(kSelect); });
        bench::Side small("grid, 1,000 rows", [&] { return gridScreen(kSelectSmall); });
        bench::Side view("QTableView over a bare loop", [&] {
            double ms = 0;
            {
                QElapsedTimer timer;
                timer.start();
                TBareModel model(t.db(), tr, shown);
                QTableView tv;
                tv.resize(800, 600);
                tv.setModel(&model);
                tv.show();
                paintNow(tv);
                ms = timer.nsecsElapsed() / 1e6;
                if (model.rowCount() != shown) throw std::runtime_error("the bare model has no screen of rows");
            }
            QApplication::processEvents();
            return ms;
        });
        if (argc == 4 && QByteArray(argv[1]) == "--first-screen") {
            const QByteArray which = argv[2];
            bench::Side* side = which == "grid" ? &big : which == "small" ? &small : which == "view" ? &view : nullptr;
            const int n = std::max(1, QByteArray(argv[3]).toInt());
            if (!side) throw std::runtime_error("--first-screen grid|small|view N");
            side->unit();  // the first run's one-time work (fonts, styles) not counted
            struct rusage before {}, after {};
            getrusage(RUSAGE_SELF, &before);
            const double cpuBefore = bench::cpuMs();
            double total = 0;
            for (int i = 0; i < n; ++i) total += side->unit();
            const double cpu = bench::cpuMs() - cpuBefore;
            getrusage(RUSAGE_SELF, &after);
            std::printf("%s: %.3f ms a first screen, processor %.3f ms, %.1f minor page faults, %.2f context "
                        "switches (%d runs)\n",
                        side->name.c_str(), total / n, cpu / n,
                        double(after.ru_minflt - before.ru_minflt) / n,
                        double(after.ru_nvcsw + after.ru_nivcsw - before.ru_nvcsw - before.ru_nivcsw) / n, n);
            return 0;
        }
        bench::measure({&big, &view, &small});
        v.ratio("painted first screen", big, view, 1.3);
        v.ratio("painted first screen", big, small, 1.2);

        // Ctrl+End: every row fetched, the last one current and painted.
        bench::Side end("grid Ctrl+End", [&] {
            TADBGrid20 grid;
            grid.resize(800, 600);
            grid.show();
            QApplication::processEvents();
            db::DataSet ds(&tr);
            ds.setSelectSql(kSelect);
            ds.open();
            grid.SetDataSet(&ds);
            paintNow(grid);
            grid.setFocus();
            QElapsedTimer timer;
            timer.start();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(&grid, &key);
            paintNow(grid);
            const double ms = timer.nsecsElapsed() / 1e6;
            if (ds.recNo() != kRows || grid.model()->rowCount() != kRows)
                throw std::runtime_error("Ctrl+End did not reach the last row (" + std::to_string(ds.recNo()) + ")");
            grid.SetDataSet(nullptr);
            ds.close();
            return ms;
        });
        bench::Side all("bare fetch of every row", [&] {
            int rows = 0;
            const double ms = bench::timed([&] { rows = bareFetch(t.db(), tr, -1); });
            if (rows != kRows) throw std::runtime_error("bare fetch: wrong row count");
            return ms;
        });
        bench::measure({&end, &all});
        v.ratio("Ctrl+End over 1,000,000 rows", end, all, 1.3);

        // Heap of the data set's rows alone, then what a grid over them adds.
        malloc_trim(0);
        const long rssBefore = bench::rssKb();
        const size_t before = heapInUse();
        db::DataSet ds(&tr);
        ds.setSelectSql(kSelect);
        ds.open();
        ds.fetchAll();
        const size_t withRows = heapInUse();
        TADBGrid20 grid;
        grid.resize(800, 600);
        grid.SetDataSet(&ds);
        grid.show();
        paintNow(grid);
        ds.last();
        paintNow(grid);
        const size_t withGrid = heapInUse();
        const long rssAfter = bench::rssKb();
        const double dataSetHeap = double(withRows - before);
        const double gridHeap = withGrid > withRows ? double(withGrid - withRows) : 0;
        v.note(bench::format("memory: data set %.1f MB (%.0f B a row), the grid over it %.1f MB more (%.1f B a row); "
                             "resident memory of the process grew %.1f MB (%.0f B a row), its peak %.1f MB",
                             dataSetHeap / 1048576.0, dataSetHeap / kRows, gridHeap / 1048576.0, gridHeap / kRows,
                             (rssAfter - rssBefore) / 1024.0, (rssAfter - rssBefore) * 1024.0 / kRows,
                             bench::peakRssKb() / 1024.0));
        grid.SetDataSet(nullptr);
    } catch (const std::exception& e) {
        v.failed("grid", e.what());
    }
    return v.finish();
}
