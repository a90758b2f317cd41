// The data set against a bare query fetch of the same rows, on one embedded database
// of 100,000 rows of five columns (integer, Czech text, decimal, date-time, NULLs):
//
//   first rows   open of the data set and reading the values of its first 100 rows,
//                against preparing, opening and reading 100 rows with the OO API;
//                at most 1.1x (fetch on demand);
//   full fetch   open, fetch of every row and reading every value, against the bare
//                fetch of every row with its values; at most 1.1x;
//   memory       heap bytes per fetched row, less a fixed overhead of 32 bytes per row
//                (the row's entry: bookmark, row address, value vector pointer), at
//                most 2x the raw bytes of its values (4 integer, the text's bytes in
//                WIN1250, 8 decimal, 8 date-time, nothing for the NULL);
//   locate       200 partial-key locates (ignoring case) of names near the end of the
//                fetched rows, against a plain loop over the same texts held in a
//                std::vector<QString> (QString::startsWith ignoring case); at most 2x.
//
// Every timestamp is made a date-time of the one zone object of Prague on both sides
// (the layer never asks the machine's zone, so TZ changes neither side; the NOTE line says
// which setting ran).
//
// Measured as Measure.h says (interleaved rounds of at least 100 ms, judged round by round over seven, wall
// time); exit code 1 when a ratio is over its bound, 2 when some work failed.
//
// Instruction counts of the first rows: `valgrind --tool=callgrind --instr-atstart=no
// --collect-atstart=no dataset_bench --callgrind dataset|bare [UNITS]` runs only that
// side's counted work, UNITS times (default 20), and collects nothing else (no fixture,
// no close).
#include <malloc.h>
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Measure.h"
#include "Cp1250.h"
#include "Db.h"
#include "TestDatabase.h"

namespace {

constexpr int kRows = 100000;
constexpr int kFirst = 100;
constexpr int kLocates = 200;
constexpr double kFixedOverhead = 32;

using bench::kCzech;
const char* kSelect = "SELECT ID, NAZEV, CASTKA, DAT, POZN FROM B";

struct Fixture {
    std::unique_ptr<db::testing::TestDatabase> t;
    db::Transaction* tr = nullptr;

    static Fixture& get() {
        static Fixture f;
        return f;
    }

  private:
    Fixture() {
        t = std::make_unique<db::testing::TestDatabase>(bench::tableB(kRows));
        tr = t->db().defaultTransaction();
        tr->start();
    }
};

// What both sides do with a row: the same sums over the values.
struct Sums {
    qint64 sum = 0, chars = 0, nulls = 0;
    qint64 total() const { return sum + chars + nulls; }
};

void readDataSetRow(const db::DataSet& ds, int row, Sums& s) {
    s.sum += ds.valueAt(row, 0).toLongLong();
    s.chars += ds.valueAt(row, 1).toString().size();
    s.sum += ds.valueAt(row, 2).value<db::Decimal>().value;
    s.sum += ds.valueAt(row, 3).toDateTime().time().second();
    const QVariant p = ds.valueAt(row, 4);
    s.nulls += p.isNull() ? 1 : p.toString().size();
}

// Bare: prepare, open, fetch up to maxRows rows with their values. The cursor is left
// to the caller: a data set that has not reached the end of its rows keeps its
// statement open (closed after the time counted).
qint64 bareFetch(std::optional<bench::BareCursor>& c, int maxRows, Sums& s) {
    Fixture& f = Fixture::get();
    c.emplace(f.t->db(), *f.tr, kSelect);
    qint64 rows = 0;
    for (c->open(); rows < maxRows && c->next();) {
        ++rows;
        s.sum += c->isNull(0) ? 0 : c->int32(0);
        s.chars += c->isNull(1) ? 0 : c->text(1).size();
        s.sum += c->isNull(2) ? 0 : c->int64(2);
        if (!c->isNull(3)) s.sum += c->timestamp(3).time().second();
        s.nulls += c->isNull(4) ? 1 : c->text(4).size();
    }
    return rows;
}

// ---------------------------------------------------------------------------

// Set by --callgrind: the first rows' counted work is collected, nothing else.
bool g_collect = false;

template <class F>
double counted(F&& f) {
    if (!g_collect) return bench::timed(f);
    CALLGRIND_TOGGLE_COLLECT;
    const double ms = bench::timed(f);
    CALLGRIND_TOGGLE_COLLECT;
    return ms;
}

double firstRowsDataSet() {
    Fixture& f = Fixture::get();
    db::DataSet ds(f.tr);
    ds.setSelectSql(kSelect);
    Sums s;
    const double ms = counted([&] {
        ds.open();
        for (int r = 0; r < kFirst; ++r) readDataSetRow(ds, r, s);
    });
    if (ds.fetchedCount() != kFirst) throw std::runtime_error("data set: fetched more than the first rows");
    ds.close();
    if (s.total() == 0) throw std::runtime_error("data set: no values");
    return ms;
}

double firstRowsBare() {
    Sums s;
    qint64 rows = 0;
    std::optional<bench::BareCursor> c;
    const double ms = counted([&] { rows = bareFetch(c, kFirst, s); });
    c.reset();
    if (rows != kFirst || s.total() == 0) throw std::runtime_error("bare: wrong row count");
    return ms;
}

double fullFetchDataSet() {
    Fixture& f = Fixture::get();
    db::DataSet ds(f.tr);
    ds.setSelectSql(kSelect);
    Sums s;
    const double ms = bench::timed([&] {
        ds.open();
        ds.fetchAll();
        for (int r = 0; r < kRows; ++r) readDataSetRow(ds, r, s);
    });
    if (ds.fetchedCount() != kRows || s.total() == 0) throw std::runtime_error("data set: wrong row count");
    ds.close();
    return ms;
}

double fullFetchBare() {
    Sums s;
    qint64 rows = 0;
    std::optional<bench::BareCursor> c;
    // At the end of the rows the data set closes and frees its statement: the bare
    // side does so too, in its time.
    const double ms = bench::timed([&] {
        rows = bareFetch(c, kRows, s);
        c.reset();
    });
    if (rows != kRows || s.total() == 0) throw std::runtime_error("bare: wrong row count");
    return ms;
}

// Names of the rows near the end, as typed: a prefix in other letter case.
std::vector<QString> locateKeys() {
    std::vector<QString> keys;
    for (int i = 0; i < kLocates; ++i) keys.push_back((kCzech + QStringLiteral(" %1")).arg(kRows - 1 - i * 3).toUpper());
    return keys;
}

struct LocateDataSet {
    db::DataSet ds{Fixture::get().tr};
    const std::vector<QString> keys = locateKeys();
    LocateDataSet() {
        ds.setSelectSql(kSelect);
        ds.open();
        ds.fetchAll();
    }
    double unit() {
        int found = 0;
        const db::LocateOptions o = db::LocatePartialKey | db::LocateCaseInsensitive;
        const double ms = bench::timed([&] {
            for (const QString& k : keys) found += ds.locate(QStringLiteral("NAZEV"), k, o) ? 1 : 0;
        });
        if (found != kLocates) throw std::runtime_error("data set: not every name found");
        return ms;
    }
};

struct LocateVector {
    std::vector<QString> names;
    const std::vector<QString> keys = locateKeys();
    LocateVector() {
        db::Query q(Fixture::get().tr);
        q.setSql(kSelect);
        for (q.execQuery(); !q.eof(); q.next()) names.push_back(q.asString(1));
    }
    double unit() {
        int found = 0;
        size_t sum = 0;
        const double ms = bench::timed([&] {
            for (const QString& k : keys) {
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i].startsWith(k, Qt::CaseInsensitive)) {
                        sum += i;
                        ++found;
                        break;
                    }
            }
        });
        if (found != kLocates || sum == 0) throw std::runtime_error("vector: not every name found");
        return ms;
    }
};

// Heap bytes per row of a fully fetched data set and raw value bytes per row.
void memoryPerRow(double& perRow, double& raw) {
    Fixture& f = Fixture::get();
    db::DataSet ds(f.tr);
    ds.setSelectSql(kSelect);
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    ds.open();
    ds.fetchAll();
    const size_t after = mallinfo2().uordblks;
    qint64 rawBytes = 0;
    for (int r = 0; r < kRows; ++r) {
        rawBytes += 4 + 8 + 8;
        rawBytes += cp1250::encode(ds.valueAt(r, 1).toString()).size();
    }
    perRow = double(after - before) / kRows;
    raw = double(rawBytes) / kRows;
    ds.close();
}

// --callgrind dataset|bare [UNITS]: the first rows of one side, for callgrind.
int profileFirstRows(const QStringList& args) {
    const bool dataset = args.value(2) == QLatin1String("dataset");
    if (!dataset && args.value(2) != QLatin1String("bare")) {
        std::fprintf(stderr, "--callgrind dataset|bare [UNITS]\n");
        return 2;
    }
    const int units = args.size() > 3 ? args.value(3).toInt() : 20;
    Fixture::get();
    // One unit uncounted first: what the first open of the process does once (metadata
    // of the table read, the engine's caches filled) is no part of a unit.
    dataset ? firstRowsDataSet() : firstRowsBare();
    CALLGRIND_START_INSTRUMENTATION;
    g_collect = true;
    for (int i = 0; i < units; ++i) dataset ? firstRowsDataSet() : firstRowsBare();
    g_collect = false;
    Fixture::get().t.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--callgrind")) {
        try {
            return profileFirstRows(app.arguments());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }
    bench::Verdicts v("dataset_bench");
    try {
        Fixture::get();
        // Both sides make a Prague date-time of every timestamp, without the machine's zone.
        const QByteArray tz = qgetenv("TZ");
        v.note(tz.isEmpty() ? std::string("date-times in the zone of Prague; TZ not set")
                            : "date-times in the zone of Prague; TZ=" + tz.toStdString());
        bench::Side fd("data set", firstRowsDataSet), fb("bare", firstRowsBare);
        bench::measure({&fd, &fb});
        v.ratio("first 100 rows", fd, fb, 1.1);
        bench::Side ad("data set", fullFetchDataSet), ab("bare", fullFetchBare);
        bench::measure({&ad, &ab});
        v.ratio("full fetch of 100,000 rows", ad, ab, 1.1);
        {
            LocateDataSet ld;
            LocateVector lv;
            bench::Side ls("data set", [&] { return ld.unit(); }), lb("vector", [&] { return lv.unit(); });
            bench::measure({&ls, &lb});
            v.ratio("200 partial-key locates", ls, lb, 2.0);
        }
        double perRow = 0, raw = 0;
        memoryPerRow(perRow, raw);
        v.note("memory: " + std::to_string(int(perRow)) + " heap bytes per row, raw values " + std::to_string(int(raw)) +
               " bytes, fixed overhead " + std::to_string(int(kFixedOverhead)));
        v.atMost("memory per row over its fixed overhead / raw value bytes", (perRow - kFixedOverhead) / raw, 2.0, "x");
        Fixture::get().t.reset();
    } catch (const std::exception& e) {
        v.failed("data set", e.what());
    }
    return v.finish();
}
