// Data-access layer against a bare loop over the Firebird OO API, on one embedded
// database: fetching 100,000 rows of five columns (integer, Czech text, decimal,
// date-time, NULLs) and inserting 10,000 rows with parameters.
//
// Both sides do the same work per value: the text becomes a QString (WIN1250), the
// decimal a scaled integer, the date-time a QDateTime. At the end the best times of both
// and their ratio are printed; the layer should stay within 1.25x (exit code 1 if not).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "Cp1250.h"
#include "Db.h"
#include "DbInternal.h"
#include "TestDatabase.h"

namespace {

constexpr int kFetchRows = 100000;
constexpr int kInsertRows = 10000;

using bench::kCzech;

struct Fixture {
    std::unique_ptr<db::testing::TestDatabase> t;
    db::Transaction* tr = nullptr;

    static Fixture& get() {
        static Fixture f;
        return f;
    }

  private:
    Fixture() {
        QStringList script = bench::tableB(kFetchRows);
        script << "CREATE TABLE I (ID INTEGER NOT NULL, NAZEV VARCHAR(60), CASTKA NUMERIC(15,2),"
                  " DAT TIMESTAMP, POZN VARCHAR(20))";
        t = std::make_unique<db::testing::TestDatabase>(script);
        tr = t->db().defaultTransaction();
        tr->start();
    }
};

// ---------------------------------------------------------------------------
// Fetch

const char* kSelect = "SELECT ID, NAZEV, CASTKA, DAT, POZN FROM B";

void BM_FetchLayer(benchmark::State& state) {
    Fixture& f = Fixture::get();
    db::Query q(f.tr);
    q.setSql(kSelect);
    for (auto _ : state) {
        qint64 sum = 0, chars = 0, nulls = 0;
        for (q.execQuery(); !q.eof(); q.next()) {
            sum += q.asInt64(0);
            chars += q.asString(1).size();
            sum += q.asDecimal(2).value;
            sum += q.asDateTime(3).time().second();
            nulls += q.isNull(4) ? 1 : q.asString(4).size();
        }
        if (q.recordCount() != kFetchRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum + chars + nulls);
    }
    state.SetItemsProcessed(state.iterations() * kFetchRows);
}

void BM_FetchBare(benchmark::State& state) {
    Fixture& f = Fixture::get();
    bench::BareCursor c(f.t->db(), *f.tr, kSelect);
    for (auto _ : state) {
        qint64 sum = 0, chars = 0, nulls = 0, rows = 0;
        for (c.open(); c.next();) {
            ++rows;
            sum += c.isNull(0) ? 0 : c.int32(0);
            chars += c.isNull(1) ? 0 : c.text(1).size();
            sum += c.isNull(2) ? 0 : c.int64(2);
            if (!c.isNull(3)) sum += c.timestamp(3).time().second();
            nulls += c.isNull(4) ? 1 : c.text(4).size();
        }
        c.close();
        if (rows != kFetchRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum + chars + nulls);
    }
    state.SetItemsProcessed(state.iterations() * kFetchRows);
}

// ---------------------------------------------------------------------------
// Insert (each round in a transaction of its own, rolled back)

const char* kInsertNamed =
    "INSERT INTO I (ID, NAZEV, CASTKA, DAT, POZN) VALUES (:ID, :NAZEV, :CASTKA, :DAT, :POZN)";
const char* kInsertBare = "INSERT INTO I (ID, NAZEV, CASTKA, DAT, POZN) VALUES (?, ?, ?, ?, ?)";

void BM_InsertLayer(benchmark::State& state) {
    Fixture& f = Fixture::get();
    db::Transaction tr(&f.t->db());
    db::Query q(&tr);
    q.setSql(kInsertNamed);
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    for (auto _ : state) {
        tr.start();
        for (int i = 0; i < kInsertRows; ++i) {
            q.setParam(QStringLiteral("ID"), i);
            q.setParam(QStringLiteral("NAZEV"), kCzech);
            q.setParam(QStringLiteral("CASTKA"), QVariant::fromValue(db::Decimal{qint64(i) * 125, -2}));
            q.setParam(QStringLiteral("DAT"), base.addSecs(i));
            q.setParam(QStringLiteral("POZN"), QVariant());
            q.execQuery();
        }
        tr.rollback();
    }
    state.SetItemsProcessed(state.iterations() * kInsertRows);
}

void BM_InsertBare(benchmark::State& state) {
    Fixture& f = Fixture::get();
    Firebird::IAttachment* att = db::internal::attachment(f.t->db());
    db::internal::StatusGuard st;
    Firebird::ITransaction* prep = att->startTransaction(&st, 0, nullptr);
    Firebird::IStatement* stmt =
        att->prepare(&st, prep, 0, kInsertBare, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    prep->commit(&st);

    Firebird::IMetadataBuilder* mb = db::internal::master()->getMetadataBuilder(&st, 5);
    mb->setType(&st, 0, SQL_LONG + 1);
    mb->setLength(&st, 0, 4);
    mb->setType(&st, 1, SQL_VARYING + 1);
    mb->setLength(&st, 1, 60);
    mb->setCharSet(&st, 1, 51);  // WIN1250
    mb->setType(&st, 2, SQL_INT64 + 1);
    mb->setLength(&st, 2, 8);
    mb->setScale(&st, 2, -2);
    mb->setType(&st, 3, SQL_TIMESTAMP + 1);
    mb->setLength(&st, 3, 8);
    mb->setType(&st, 4, SQL_VARYING + 1);
    mb->setLength(&st, 4, 20);
    mb->setCharSet(&st, 4, 51);
    Firebird::IMessageMetadata* meta = mb->getMetadata(&st);
    mb->release();
    unsigned off[5], nul[5];
    for (unsigned i = 0; i < 5; ++i) {
        off[i] = meta->getOffset(&st, i);
        nul[i] = meta->getNullOffset(&st, i);
    }
    std::vector<unsigned char> msg(meta->getMessageLength(&st));
    unsigned char* b = msg.data();
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                 isc_tpb_nowait};
    for (auto _ : state) {
        Firebird::ITransaction* tra = att->startTransaction(&st, sizeof(tpb), tpb);
        for (int i = 0; i < kInsertRows; ++i) {
            for (int k = 0; k < 4; ++k) *reinterpret_cast<short*>(b + nul[k]) = 0;
            *reinterpret_cast<short*>(b + nul[4]) = -1;
            *reinterpret_cast<ISC_LONG*>(b + off[0]) = i;
            const QByteArray name = cp1250::encode(kCzech);
            *reinterpret_cast<unsigned short*>(b + off[1]) = static_cast<unsigned short>(name.size());
            std::memcpy(b + off[1] + 2, name.constData(), size_t(name.size()));
            *reinterpret_cast<ISC_INT64*>(b + off[2]) = qint64(i) * 125;
            const QDateTime dt = base.addSecs(i);
            ISC_TIMESTAMP ts;
            ts.timestamp_date = ISC_DATE(dt.date().toJulianDay() - 2400001);
            ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
            *reinterpret_cast<ISC_TIMESTAMP*>(b + off[3]) = ts;
            stmt->execute(&st, tra, meta, b, nullptr, nullptr);
        }
        tra->rollback(&st);
    }
    meta->release();
    stmt->free(&st);
    state.SetItemsProcessed(state.iterations() * kInsertRows);
}

BENCHMARK(BM_FetchLayer)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_FetchBare)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_InsertLayer)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(BM_InsertBare)->Unit(benchmark::kMillisecond)->MinTime(0.3);

// Console output as usual; the best real and CPU time per iteration of each benchmark
// over its repetitions is kept for the comparison at the end.
class Reporter : public benchmark::ConsoleReporter {
  public:
    struct Times {
        double real = 0, cpu = 0;
    };
    std::map<std::string, Times> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                auto [it, fresh] = ms.try_emplace(r.run_name.function_name,
                                                  Times{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()});
                if (!fresh) {
                    it->second.real = std::min(it->second.real, r.GetAdjustedRealTime());
                    it->second.cpu = std::min(it->second.cpu, r.GetAdjustedCPUTime());
                }
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Repetitions in random order, so that neither side always runs on the warmer cache
    // or the quieter machine; options given on the command line come after these.
    std::vector<char*> args{argv[0]};
    std::string reps = "--benchmark_repetitions=5", shuffle = "--benchmark_enable_random_interleaving=true";
    args.push_back(reps.data());
    args.push_back(shuffle.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The verdict goes by CPU time: on a loaded machine the real time of both sides
    // mostly measures the neighbours.
    int status = 0;
    for (const char* what : {"Fetch", "Insert"}) {
        const std::string layer = std::string("BM_") + what + "Layer";
        const std::string bare = std::string("BM_") + what + "Bare";
        if (!reporter.ms.count(layer) || !reporter.ms.count(bare)) continue;
        const Reporter::Times l = reporter.ms[layer], b = reporter.ms[bare];
        const double real = l.real / b.real, cpu = l.cpu / b.cpu;
        std::printf("%-6s layer %8.2f ms (cpu %8.2f)  bare %8.2f ms (cpu %8.2f)  ratio %.3f (cpu %.3f)%s\n",
                    what, l.real, l.cpu, b.real, b.cpu, real, cpu, cpu > 1.25 ? "  OVER 1.25" : "");
        if (cpu > 1.25) status = 1;
    }
    Fixture::get().t.reset();
    benchmark::Shutdown();
    return status;
}
