// The newer grid over a table of 1,000,000 rows against a bare loop over the Firebird
// OO API on the same statement (embedded engine, offscreen):
//   - the first screen of the grid (open, the model, the texts of the rows of one
//     screen) against the bare fetch of the first 100 rows: at most 1.5x, the grid
//     must not fetch everything to show a screen; printed beside it the time with the
//     painting of the window, which alone costs more than the bare fetch;
//   - Ctrl+End in the grid (every row fetched, the last one current and painted)
//     against the bare fetch of every row: at most 1.3x;
//   - the heap the grid adds over the data set's own for the fetched rows.
// Best of several rounds each, in processor time of the process (the engine runs in it)
// so that other work on the machine does not decide; wall times printed beside. Each
// bare loop runs in the same round as the grid it is compared with, every other round
// before it and in the others after it.
// Exit code 1 when a ratio is missed.
#include <malloc.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>

#include "ADBGrid20.h"
#include "BenchSupport.h"
#include "Db.h"
#include "TestDatabase.h"

namespace {

constexpr int kRows = 1000000;
const char* kSelect = "SELECT ID, NAZEV, DATUM, CASTKA FROM G ORDER BY ID";

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Wall and processor time since start().
struct Timer {
    QElapsedTimer wall;
    double cpu0 = 0;
    void start() {
        cpu0 = cpuMs();
        wall.start();
    }
    double cpu() const { return cpuMs() - cpu0; }
    double wallMs() const { return wall.nsecsElapsed() / 1e6; }
};

struct Times {
    double cpu = 1e300, wall = 1e300;
    void take(const Timer& t) {
        cpu = std::min(cpu, t.cpu());
        wall = std::min(wall, t.wallMs());
    }
};

size_t heapInUse() {
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

// The bare loop: every value decoded as the data set decodes it.
void bareFetch(Timer& timer, db::Database& dbase, db::Transaction& tr, int limit) {
    timer.start();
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
    if (sum == 42) std::printf(" ");
}

void paintNow(QWidget& w) {
    w.repaint();
    QApplication::processEvents();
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
            .arg(kRows)});
    db::Transaction& tr = *t.db().defaultTransaction();
    tr.start();

    // Stop the clock where the work ends, before anything else runs.
    Times bare100, bareAll;

    Times firstScreen, ctrlEnd, firstRows;
    // The data set alone, for where the time goes.
    Times dsFirst, dsAll;
    for (int i = 0; i < 7; ++i) {
        db::DataSet ds(&tr);
        Timer timer;
        timer.start();
        ds.setSelectSql(kSelect);
        ds.open();
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < ds.fieldCount(); ++c) (void)ds.valueAt(r, c);
        dsFirst.take(timer);
    }
    for (int i = 0; i < 3; ++i) {
        db::DataSet ds(&tr);
        Timer timer;
        timer.start();
        ds.setSelectSql(kSelect);
        ds.open();
        ds.last();
        dsAll.take(timer);
    }
    // The first screen: a new grid on a form that is already shown (a form makes its
    // grids before it opens their data), beside the bare fetch of 100 rows measured in
    // the same round, so that both meet the same state of the caches: every other
    // round the bare loop runs first, in the others after the grid.
    for (int run = 0; run < 16; ++run) {
        TADBGrid20 grid;
        grid.resize(800, 600);
        grid.show();
        QApplication::processEvents();
        auto bare = [&] {
            Timer tm;
            bareFetch(tm, t.db(), tr, 100);
            bare100.take(tm);
        };
        if (run % 2 == 0) bare();
        db::DataSet ds(&tr);
        ds.setSelectSql(kSelect);
        Timer timer;
        timer.start();
        ds.open();
        grid.SetDataSet(&ds);
        // The rows of the screen read as the painting reads them.
        const int shown = std::min(ds.fetchedCount(), grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize() + 1);
        for (int r = 0; r < shown; ++r)
            for (int c = 0; c < ds.fieldCount(); ++c) (void)grid.CellText(r, c);
        firstRows.take(timer);
        paintNow(grid);
        firstScreen.take(timer);
        if (ds.allFetched()) {
            std::printf("CHYBA: mřížka načetla všechny řádky pro první obrazovku\n");
            return 1;
        }
        grid.SetDataSet(nullptr);
        if (run % 2 == 1) bare();
    }
    size_t dataSetHeap = 0, gridHeap = 0;
    for (int run = 0; run < 4; ++run) {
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
        // The bare fetch of every row in the same round, as for the first screen.
        auto bare = [&] {
            Timer tm;
            bareFetch(tm, t.db(), tr, -1);
            bareAll.take(tm);
        };
        if (run % 2 == 0) bare();
        Timer timer;
        timer.start();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(&grid, &key);
        paintNow(grid);
        ctrlEnd.take(timer);
        if (ds.recNo() != kRows || grid.model()->rowCount() != kRows) {
            std::printf("CHYBA: Ctrl+End nedošel na poslední řádek (%d)\n", ds.recNo());
            return 1;
        }
        grid.SetDataSet(nullptr);
        ds.close();
        if (run % 2 == 1) bare();
    }
    {
        // Heap of the data set's rows alone, then what a grid over them adds.
        malloc_trim(0);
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
        dataSetHeap = withRows - before;
        gridHeap = withGrid > withRows ? withGrid - withRows : 0;
        grid.SetDataSet(nullptr);
    }
    const double r1 = firstRows.cpu / bare100.cpu;
    const double r2 = ctrlEnd.cpu / bareAll.cpu;
    std::printf("čas procesoru (rozhoduje), v závorce čas hodin\n");
    std::printf("první obrazovka  data   %9.2f ms (%9.2f)  holá smyčka 100 řádků %9.2f ms (%9.2f)  poměr %.3f (nejvýše 1,5)\n",
                firstRows.cpu, firstRows.wall, bare100.cpu, bare100.wall, r1);
    std::printf("                 s vykreslením %9.2f ms (%9.2f)  poměr %.3f (kreslení okna samo stojí víc než 100 řádků)\n",
                firstScreen.cpu, firstScreen.wall, firstScreen.cpu / bare100.cpu);
    std::printf("Ctrl+End         mřížka %9.2f ms (%9.2f)  holá smyčka všech     %9.2f ms (%9.2f)  poměr %.3f (nejvýše 1,3)\n",
                ctrlEnd.cpu, ctrlEnd.wall, bareAll.cpu, bareAll.wall, r2);
    std::printf("samotný data set první řádky %9.2f ms (poměr %.3f), všechny %9.2f ms (poměr %.3f)\n", dsFirst.cpu,
                dsFirst.cpu / bare100.cpu, dsAll.cpu, dsAll.cpu / bareAll.cpu);
    std::printf("paměť            data set %.1f MB (%.0f B na řádek), mřížka navíc %.1f MB (%.1f B na řádek)\n",
                dataSetHeap / 1048576.0, double(dataSetHeap) / kRows, gridHeap / 1048576.0,
                double(gridHeap) / kRows);
    return (r1 <= 1.5 && r2 <= 1.3) ? 0 : 1;
}
