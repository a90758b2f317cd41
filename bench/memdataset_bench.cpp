// The data set in memory against a plain std::vector of structs, std::stable_sort and
// a hash map doing the same work, on 100,000 rows of six fields (64-bit integer, code
// text, Czech name, float, date, Boolean):
//
//   append         appending the rows (appendValues), against push_back of the structs
//                  (appendRecord with lists of QVariants is printed beside it);
//   sort           making a two-field index (code in Czech order, then date) current,
//                  against std::stable_sort of the structs by the collation keys of the
//                  code and the date;
//   locate         1,000 exact locates by the integer key, the hash index made by the
//                  first one, against building an unordered_map of the keys and looking
//                  the 1,000 up;
//   master-detail  walking 2,000 masters and their 10 detail rows each through the
//                  master link, against a hash map of the detail rows by master key;
//                  the walk is also timed at 1,000 and 10,000 masters and printed per
//                  1,000 masters (linear: about the same at both sizes), the bare walk's
//                  beside it (what the memory of the machine adds at the larger size).
//
// Each bound is at most 3x. The verdict goes by CPU time (best of five repetitions,
// the two sides' repetitions interleaved);
// exit code 1 when a ratio is over its bound. The heap keeps the memory freed between
// iterations for both sides, so that neither pays the page faults of fresh memory
// (the steady state of a program that fills its tables again and again).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCollator>
#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Db.h"

namespace {

constexpr int kRows = 100000;
constexpr int kLocates = 1000;
constexpr int kMasters = 2000;
constexpr int kDetails = 10;

struct Row {
    qint64 id = 0;
    QString kod;
    QString nazev;
    double mnoz = 0;
    QDate datum;
    bool ok = false;
};

const QStringList& names() {
    static const QStringList n = [] {
        const QStringList stems{"Čáslav", "Chrudim", "Hodonín", "Obec", "Občané", "Šumperk", "Žatec", "Zlín", "Ústí",
                                "Říčany"};
        QStringList out;
        for (int i = 0; i < 2000; ++i) out << QStringLiteral("%1 %2").arg(stems[i % stems.size()]).arg(i);
        return out;
    }();
    return n;
}

const std::vector<Row>& input() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> out;
        std::mt19937 rnd(7);
        const QDate base(2020, 1, 1);
        for (int i = 0; i < kRows; ++i) {
            Row r;
            r.id = i + 1;
            r.kod = QStringLiteral("%1").arg(rnd() % 500, 6, 10, QLatin1Char('0'));
            r.nazev = names()[int(rnd() % 2000)];
            r.mnoz = double(rnd() % 100000) / 1000.0;
            r.datum = base.addDays(rnd() % 1500);
            r.ok = rnd() % 2;
            out.push_back(r);
        }
        return out;
    }();
    return rows;
}

void defineFields(db::DataSet& ds) {
    ds.addField("ID", db::FieldType::BigInt);
    ds.addField("KOD", db::FieldType::VarChar, 6);
    ds.addField("NAZEV", db::FieldType::VarChar, 60);
    ds.addField("MNOZ", db::FieldType::Double);
    ds.addField("DATUM", db::FieldType::Date);
    ds.addField("OK", db::FieldType::Boolean);
    ds.createDataSet();
}

void fill(db::DataSet& ds) {
    for (const Row& r : input()) ds.appendValues(r.id, r.kod, r.nazev, r.mnoz, r.datum, r.ok);
}

// --- append

void BM_AppendDataSet(benchmark::State& state) {
    for (auto _ : state) {
        db::DataSet ds;
        defineFields(ds);
        fill(ds);
        benchmark::DoNotOptimize(ds.recordCount());
        state.PauseTiming();
        ds.close();
        state.ResumeTiming();
    }
}

// The same rows given as lists of QVariants (appendRecord), for comparison.
void BM_AppendRecordList(benchmark::State& state) {
    for (auto _ : state) {
        db::DataSet ds;
        defineFields(ds);
        for (const Row& r : input()) ds.appendRecord({r.id, r.kod, r.nazev, r.mnoz, r.datum, r.ok});
        benchmark::DoNotOptimize(ds.recordCount());
        state.PauseTiming();
        ds.close();
        state.ResumeTiming();
    }
}

void BM_AppendVector(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Row> v;
        for (const Row& r : input()) v.push_back(r);
        benchmark::DoNotOptimize(v.size());
        state.PauseTiming();
        v.clear();
        state.ResumeTiming();
    }
}

// --- sort

void BM_SortDataSet(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = std::make_unique<db::DataSet>();
        defineFields(*ds);
        fill(*ds);
        state.ResumeTiming();
        ds->addIndex("IX", "KOD;DATUM");
        ds->setIndexName("IX");
        benchmark::DoNotOptimize(ds->recNo());
        state.PauseTiming();
        ds.reset();
        state.ResumeTiming();
    }
}

void BM_SortVector(benchmark::State& state) {
    QCollator coll(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Row> v = input();
        state.ResumeTiming();
        std::vector<QCollatorSortKey> keys;
        keys.reserve(v.size());
        for (const Row& r : v) keys.push_back(coll.sortKey(r.kod));
        std::vector<int> perm(v.size());
        for (size_t i = 0; i < perm.size(); ++i) perm[i] = int(i);
        std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
            const int c = keys[size_t(a)].compare(keys[size_t(b)]);
            if (c != 0) return c < 0;
            return v[size_t(a)].datum < v[size_t(b)].datum;
        });
        std::vector<Row> sorted;
        sorted.reserve(v.size());
        for (int p : perm) sorted.push_back(std::move(v[size_t(p)]));
        benchmark::DoNotOptimize(sorted.data());
    }
}

// --- locate

std::vector<qint64> wantedKeys() {
    std::vector<qint64> out;
    std::mt19937 rnd(11);
    for (int i = 0; i < kLocates; ++i) out.push_back(qint64(rnd() % kRows) + 1);
    return out;
}

void BM_LocateDataSet(benchmark::State& state) {
    const std::vector<qint64> keys = wantedKeys();
    qint64 found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = std::make_unique<db::DataSet>();
        defineFields(*ds);
        fill(*ds);
        state.ResumeTiming();
        for (qint64 k : keys)
            if (ds->locate("ID", QVariant(k), db::LocateOptions(0))) found += ds->recNo();
        state.PauseTiming();
        ds.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(found);
}

void BM_LocateHashMap(benchmark::State& state) {
    const std::vector<qint64> keys = wantedKeys();
    const std::vector<Row>& v = input();
    qint64 found = 0;
    for (auto _ : state) {
        std::unordered_map<qint64, int> byId;
        for (size_t i = 0; i < v.size(); ++i) byId.emplace(v[i].id, int(i));
        for (qint64 k : keys) {
            auto it = byId.find(k);
            if (it != byId.end()) found += it->second + 1;
        }
    }
    benchmark::DoNotOptimize(found);
}

// --- master-detail

struct MasterDetail {
    db::DataSet master, detail;
    explicit MasterDetail(int masters) {
        master.addField("ID", db::FieldType::Integer);
        master.addField("NAZEV", db::FieldType::VarChar, 60);
        master.createDataSet();
        for (int m = 1; m <= masters; ++m) master.appendRecord({m, names()[m % 2000]});
        detail.addField("ID_M", db::FieldType::Integer);
        detail.addField("KOD", db::FieldType::VarChar, 6);
        detail.addField("MNOZ", db::FieldType::Double);
        detail.createDataSet();
        // The detail rows in another order than their masters'.
        std::mt19937 rnd(5);
        std::vector<int> order;
        for (int m = 1; m <= masters; ++m)
            for (int k = 0; k < kDetails; ++k) order.push_back(m);
        std::shuffle(order.begin(), order.end(), rnd);
        for (size_t i = 0; i < order.size(); ++i) detail.appendRecord({order[i], QString::number(i % 997), 0.5});
    }
};

double walk(MasterDetail& md) {
    md.detail.setMaster(&md.master, {{"ID", "ID_M"}});
    double sum = 0;
    const int mnoz = md.detail.fieldIndex("MNOZ");
    for (md.master.first(); !md.master.eof(); md.master.next())
        for (md.detail.first(); !md.detail.eof(); md.detail.next()) sum += md.detail.value(mnoz).toDouble();
    md.detail.setMaster(nullptr, {});
    return sum;
}

void BM_MasterDetailDataSet(benchmark::State& state) {
    const int masters = int(state.range(0));
    double sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto md = std::make_unique<MasterDetail>(masters);
        state.ResumeTiming();
        sum += walk(*md);
        state.PauseTiming();
        md.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sum);
}

struct Detail {
    int idM;
    QString kod;
    double mnoz;
};

// The rows are made anew before each walk, as the data set's are: both sides walk rows
// just written.
void BM_MasterDetailHashMap(benchmark::State& state) {
    const int masters = int(state.range(0));
    std::vector<int> ids;
    for (int m = 1; m <= masters; ++m) ids.push_back(m);
    std::mt19937 rnd(5);
    std::vector<int> order;
    for (int m = 1; m <= masters; ++m)
        for (int k = 0; k < kDetails; ++k) order.push_back(m);
    std::shuffle(order.begin(), order.end(), rnd);
    double sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto made = std::make_unique<std::vector<Detail>>();
        for (size_t i = 0; i < order.size(); ++i) made->push_back({order[i], QString::number(i % 997), 0.5});
        const std::vector<Detail>& details = *made;
        state.ResumeTiming();
        std::unordered_map<int, std::vector<int>> byMaster;
        for (size_t i = 0; i < details.size(); ++i) byMaster[details[i].idM].push_back(int(i));
        for (int id : ids) {
            auto it = byMaster.find(id);
            if (it == byMaster.end()) continue;
            for (int r : it->second) sum += details[size_t(r)].mnoz;
        }
        state.PauseTiming();
        made.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sum);
}

BENCHMARK(BM_AppendDataSet)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AppendRecordList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AppendVector)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SortDataSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortVector)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LocateDataSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LocateHashMap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MasterDetailDataSet)->Arg(kMasters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MasterDetailHashMap)->Arg(kMasters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

class Reporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> cpu;  // by the run's name with its argument
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                std::string name = r.run_name.function_name;
                if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
                auto [it, fresh] = cpu.try_emplace(name, r.GetAdjustedCPUTime());
                if (!fresh) it->second = std::min(it->second, r.GetAdjustedCPUTime());
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    QCoreApplication app(argc, argv);
    std::vector<char*> args{argv[0]};
    // Repetitions of the two sides interleaved, so that a slower spell of a shared
    // machine falls on both.
    std::string reps = "--benchmark_repetitions=5", shuffle = "--benchmark_enable_random_interleaving=true";
    args.push_back(reps.data());
    args.push_back(shuffle.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    input();
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int status = 0;
    struct Pair {
        const char* what;
        std::string layer, bare;
    };
    const std::string md = "/" + std::to_string(kMasters);
    for (const Pair& p : {Pair{"append", "BM_AppendDataSet", "BM_AppendVector"},
                          Pair{"sort", "BM_SortDataSet", "BM_SortVector"},
                          Pair{"locate", "BM_LocateDataSet", "BM_LocateHashMap"},
                          Pair{"master-detail", "BM_MasterDetailDataSet" + md, "BM_MasterDetailHashMap" + md}}) {
        if (!reporter.cpu.count(p.layer) || !reporter.cpu.count(p.bare)) continue;
        const double l = reporter.cpu[p.layer], b = reporter.cpu[p.bare], ratio = l / b;
        std::printf("%-14s data set %9.3f ms  bare %9.3f ms  ratio %.3f (at most 3.0)%s\n", p.what, l, b, ratio,
                    ratio > 3.0 ? "  OVER" : "");
        if (ratio > 3.0) status = 1;
    }
    if (reporter.cpu.count("BM_AppendRecordList") && reporter.cpu.count("BM_AppendVector"))
        std::printf("append by lists of QVariants (appendRecord): %.3f ms, ratio %.3f (no bound)\n",
                    reporter.cpu["BM_AppendRecordList"],
                    reporter.cpu["BM_AppendRecordList"] / reporter.cpu["BM_AppendVector"]);
    for (int masters : {1000, 10000}) {
        const std::string name = "BM_MasterDetailDataSet/" + std::to_string(masters),
                          bare = "BM_MasterDetailHashMap/" + std::to_string(masters);
        if (!reporter.cpu.count(name) || !reporter.cpu.count(bare)) continue;
        std::printf("master-detail walk, %5d masters: %.3f ms per 1,000 masters (bare %.3f ms)\n", masters,
                    reporter.cpu[name] / (masters / 1000.0), reporter.cpu[bare] / (masters / 1000.0));
    }
    benchmark::Shutdown();
    return status;
}
