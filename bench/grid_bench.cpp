// The newer grid over a table of 1,000,000 rows (embedded engine, offscreen):
//   - the painted first screen of a new grid: from nothing to the first screen on the
//     window (the grid made and shown, the data set opened, the rows of one screen
//     painted) against a plain QTableView over a minimal model that fetches the same
//     rows with a bare loop over the Firebird OO API and paints them: at most 2x; and
//     the same first screen of the grid over 1,000,000 rows against 1,000 rows: at
//     most 1.2x (the grid must not fetch or measure more than it shows);
//   - Ctrl+End in the grid (every row fetched, the last one current and painted)
//     against the bare fetch of every row: at most 1.3x;
//   - the heap the grid adds over the data set's own for the fetched rows.
// Best of several rounds each, in processor time of the process (the engine runs in it)
// so that other work on the machine does not decide; wall times printed beside. The
// sides of a comparison alternate which runs first from round to round.
// Exit code 1 when a ratio is missed.
#include <malloc.h>
#include <time.h>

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
#include "Db.h"
#include "TestDatabase.h"

namespace {

constexpr int kRows = 1000000;
constexpr int kSmallRows = 1000;
const char* kSelect = "SELECT ID, NAZEV, DATUM, CASTKA FROM G ORDER BY ID";
const char* kSelectSmall = "SELECT ID, NAZEV, DATUM, CASTKA FROM G1K ORDER BY ID";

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

    // Stop the clock where the work ends, before anything else runs.
    Times bareAll;
    Times gridScreen, gridScreenSmall, viewScreen, ctrlEnd;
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
    // The painted first screen: the clock starts before anything of the window exists
    // and stops when the rows are on it. The three sides take turns in going first.
    const int shown = screenRows(600);
    bool fetchedAll = false;
    auto gridRound = [&](const char* pSelect, Times& pTimes) {
        Timer timer;
        timer.start();
        {
            db::DataSet ds(&tr);
            ds.setSelectSql(pSelect);
            TADBGrid20 grid;
            grid.resize(800, 600);
            ds.open();
            grid.SetDataSet(&ds);
            grid.show();
            paintNow(grid);
            pTimes.take(timer);
            if (pSelect == kSelect && ds.allFetched()) fetchedAll = true;
            grid.SetDataSet(nullptr);
        }
        QApplication::processEvents();
    };
    auto viewRound = [&] {
        Timer timer;
        timer.start();
        {
            TBareModel model(t.db(), tr, shown);
            QTableView view;
            view.resize(800, 600);
            view.setModel(&model);
            view.show();
            paintNow(view);
            viewScreen.take(timer);
        }
        QApplication::processEvents();
    };
    for (int run = 0; run < 15; ++run) {
        switch (run % 3) {
            case 0:
                gridRound(kSelect, gridScreen);
                viewRound();
                gridRound(kSelectSmall, gridScreenSmall);
                break;
            case 1:
                viewRound();
                gridRound(kSelectSmall, gridScreenSmall);
                gridRound(kSelect, gridScreen);
                break;
            default:
                gridRound(kSelectSmall, gridScreenSmall);
                gridRound(kSelect, gridScreen);
                viewRound();
                break;
        }
    }
    if (fetchedAll) {
        std::printf("CHYBA: mřížka načetla všechny řádky pro první obrazovku\n");
        return 1;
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
    const double r1 = gridScreen.cpu / viewScreen.cpu;
    const double r1small = gridScreen.cpu / gridScreenSmall.cpu;
    const double r2 = ctrlEnd.cpu / bareAll.cpu;
    std::printf("čas procesoru (rozhoduje), v závorce čas hodin\n");
    std::printf("první obrazovka  mřížka %9.2f ms (%9.2f)  QTableView nad holou smyčkou %9.2f ms (%9.2f)  poměr %.3f (nejvýše 2)\n",
                gridScreen.cpu, gridScreen.wall, viewScreen.cpu, viewScreen.wall, r1);
    std::printf("                 mřížka nad %d řádky %9.2f ms (%9.2f)  poměr %d / %d řádků %.3f (nejvýše 1,2)\n",
                kSmallRows, gridScreenSmall.cpu, gridScreenSmall.wall, kRows, kSmallRows, r1small);
    std::printf("Ctrl+End         mřížka %9.2f ms (%9.2f)  holá smyčka všech     %9.2f ms (%9.2f)  poměr %.3f (nejvýše 1,3)\n",
                ctrlEnd.cpu, ctrlEnd.wall, bareAll.cpu, bareAll.wall, r2);
    std::printf("samotný data set prvních 100 řádků %9.2f ms, všechny %9.2f ms (poměr k holé smyčce %.3f)\n",
                dsFirst.cpu, dsAll.cpu, dsAll.cpu / bareAll.cpu);
    std::printf("paměť            data set %.1f MB (%.0f B na řádek), mřížka navíc %.1f MB (%.1f B na řádek)\n",
                dataSetHeap / 1048576.0, double(dataSetHeap) / kRows, gridHeap / 1048576.0,
                double(gridHeap) / kRows);
    return (r1 <= 2.0 && r1small <= 1.2 && r2 <= 1.3) ? 0 : 1;
}
