// The data set against a bare query fetch of the same rows, on one embedded database
// of 100,000 rows of five columns (integer, Czech text, decimal, date-time, NULLs):
//
//   first rows   open of the data set and reading the values of its first 100 rows,
//                against preparing, opening and reading 100 rows with the OO API;
//                at most 1.5x (fetch on demand);
//   full fetch   open, fetch of every row and reading every value, against the bare
//                fetch of every row with its values; at most 1.3x;
//   memory       heap bytes per fetched row, less a fixed overhead of 32 bytes per row
//                (the row's entry: bookmark, row address, value vector pointer), at
//                most 2x the raw bytes of its values (4 integer, the text's bytes in
//                WIN1250, 8 decimal, 8 date-time, nothing for the NULL);
//   locate       200 partial-key locates (ignoring case) of names near the end of the
//                fetched rows, against a plain loop over the same texts held in a
//                std::vector<QString> (QString::startsWith ignoring case); at most 2x.
//
// The verdict goes by CPU time (best of the repetitions); exit code 1 when a ratio is
// over its bound.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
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

// Bare: prepare, open, fetch up to maxRows rows with their values, close, free.
qint64 bareFetch(int maxRows, Sums& s) {
    Fixture& f = Fixture::get();
    bench::BareCursor c(f.t->db(), *f.tr, kSelect);
    qint64 rows = 0;
    for (c.open(); rows < maxRows && c.next();) {
        ++rows;
        s.sum += c.isNull(0) ? 0 : c.int32(0);
        s.chars += c.isNull(1) ? 0 : c.text(1).size();
        s.sum += c.isNull(2) ? 0 : c.int64(2);
        if (!c.isNull(3)) s.sum += c.timestamp(3).time().second();
        s.nulls += c.isNull(4) ? 1 : c.text(4).size();
    }
    return rows;
}

// ---------------------------------------------------------------------------

void BM_FirstRowsDataSet(benchmark::State& state) {
    Fixture& f = Fixture::get();
    db::DataSet ds(f.tr);
    ds.setSelectSql(kSelect);
    for (auto _ : state) {
        Sums s;
        ds.open();
        for (int r = 0; r < kFirst; ++r) readDataSetRow(ds, r, s);
        if (ds.fetchedCount() != kFirst) state.SkipWithError("fetched more than the first rows");
        ds.close();
        benchmark::DoNotOptimize(s.total());
    }
}

void BM_FirstRowsBare(benchmark::State& state) {
    for (auto _ : state) {
        Sums s;
        if (bareFetch(kFirst, s) != kFirst) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(s.total());
    }
}

void BM_FullFetchDataSet(benchmark::State& state) {
    Fixture& f = Fixture::get();
    db::DataSet ds(f.tr);
    ds.setSelectSql(kSelect);
    for (auto _ : state) {
        Sums s;
        ds.open();
        ds.fetchAll();
        for (int r = 0; r < kRows; ++r) readDataSetRow(ds, r, s);
        if (ds.fetchedCount() != kRows) state.SkipWithError("wrong row count");
        ds.close();
        benchmark::DoNotOptimize(s.total());
    }
}

void BM_FullFetchBare(benchmark::State& state) {
    for (auto _ : state) {
        Sums s;
        if (bareFetch(kRows, s) != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(s.total());
    }
}

// Names of the rows near the end, as typed: a prefix in other letter case.
std::vector<QString> locateKeys() {
    std::vector<QString> keys;
    for (int i = 0; i < kLocates; ++i) keys.push_back((kCzech + QStringLiteral(" %1")).arg(kRows - 1 - i * 3).toUpper());
    return keys;
}

void BM_LocateDataSet(benchmark::State& state) {
    Fixture& f = Fixture::get();
    db::DataSet ds(f.tr);
    ds.setSelectSql(kSelect);
    ds.open();
    ds.fetchAll();
    const std::vector<QString> keys = locateKeys();
    const db::LocateOptions o = db::LocatePartialKey | db::LocateCaseInsensitive;
    for (auto _ : state) {
        int found = 0;
        for (const QString& k : keys) found += ds.locate(QStringLiteral("NAZEV"), k, o) ? 1 : 0;
        if (found != kLocates) state.SkipWithError("not every name found");
        benchmark::DoNotOptimize(found);
    }
    ds.close();
}

void BM_LocateVector(benchmark::State& state) {
    Fixture& f = Fixture::get();
    std::vector<QString> names;
    {
        db::Query q(f.tr);
        q.setSql(kSelect);
        for (q.execQuery(); !q.eof(); q.next()) names.push_back(q.asString(1));
    }
    const std::vector<QString> keys = locateKeys();
    for (auto _ : state) {
        int found = 0;
        for (const QString& k : keys) {
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i].startsWith(k, Qt::CaseInsensitive)) {
                    benchmark::DoNotOptimize(i);
                    ++found;
                    break;
                }
        }
        if (found != kLocates) state.SkipWithError("not every name found");
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_FirstRowsDataSet)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_FirstRowsBare)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_FullFetchDataSet)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_FullFetchBare)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_LocateDataSet)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_LocateVector)->Unit(benchmark::kMillisecond)->MinTime(0.3);

class Reporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> cpu;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                auto [it, fresh] = cpu.try_emplace(r.run_name.function_name, r.GetAdjustedCPUTime());
                if (!fresh) it->second = std::min(it->second, r.GetAdjustedCPUTime());
            }
        ConsoleReporter::ReportRuns(runs);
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> args{argv[0]};
    std::string reps = "--benchmark_repetitions=5", shuffle = "--benchmark_enable_random_interleaving=true";
    args.push_back(reps.data());
    args.push_back(shuffle.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int status = 0;
    struct Pair {
        const char* what;
        const char* layer;
        const char* bare;
        double bound;
    };
    for (const Pair& p : {Pair{"first rows", "BM_FirstRowsDataSet", "BM_FirstRowsBare", 1.5},
                          Pair{"full fetch", "BM_FullFetchDataSet", "BM_FullFetchBare", 1.3},
                          Pair{"locate", "BM_LocateDataSet", "BM_LocateVector", 2.0}}) {
        if (!reporter.cpu.count(p.layer) || !reporter.cpu.count(p.bare)) continue;
        const double l = reporter.cpu[p.layer], b = reporter.cpu[p.bare], ratio = l / b;
        std::printf("%-10s data set %9.3f ms  bare %9.3f ms  ratio %.3f (at most %.1f)%s\n", p.what, l, b, ratio,
                    p.bound, ratio > p.bound ? "  OVER" : "");
        if (ratio > p.bound) status = 1;
    }
    double perRow = 0, raw = 0;
    memoryPerRow(perRow, raw);
    const double ratio = (perRow - kFixedOverhead) / raw;
    std::printf("memory     %.1f bytes per row, raw values %.1f bytes, fixed overhead %.0f: ratio %.3f (at most 2.0)%s\n",
                perRow, raw, kFixedOverhead, ratio, ratio > 2.0 ? "  OVER" : "");
    if (ratio > 2.0) status = 1;
    Fixture::get().t.reset();
    benchmark::Shutdown();
    return status;
}
