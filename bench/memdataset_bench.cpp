// The data set in memory against a plain std::vector of structs, std::stable_sort and
// a hash map doing the same work, on 100,000 rows of six fields (64-bit integer, code
// text, Czech name, float, date, Boolean):
//
//   append         appending the rows by appendRecord with a braced list per row (the
//                  way the programs fill their work tables, look-ups and report data)
//                  and by appendValues, each against push_back of the structs (at most
//                  2.5x); rows given as ready QVariantLists (the report data's way)
//                  against a vector of the same lists (at most 2.5x; the making of the
//                  lists alone, which both sides pay, printed beside);
//   sort           making a two-field index (code in Czech order, then date) current,
//                  against std::stable_sort of the structs by the collation keys of the
//                  code and the date;
//   locate         1,000 exact locates by the integer key, the hash index made by the
//                  first one, against building an unordered_map of the keys and looking
//                  the 1,000 up;
//   master-detail  walking 1,000 masters and their 10 detail rows each through the
//                  master link, against a hash map of the detail rows by master key;
//                  the walk also at 10,000 and 100,000 masters: the cost per master may
//                  grow at most 1.3x more than the bare walk's from one size to the next
//                  (both pay what the caches of the machine cost at the larger sizes;
//                  each side's own growth is printed).
//
// Each other ratio at most 3x. Measured as Measure.h says (interleaved rounds of at least
// 100 ms, judged round by round over seven, wall time); exit code 1 when a goal is missed, 2 when some work
// failed. The heap keeps the memory freed between units for both sides, so that neither
// pays the page faults of fresh memory (the steady state of a program that fills its
// tables again and again).
#include <malloc.h>

#include <QCollator>
#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Db.h"
#include "Measure.h"

namespace {

constexpr int kRows = 100000;
constexpr int kLocates = 1000;
constexpr int kMasters = 1000;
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

double appendDataSet() {
    db::DataSet ds;
    defineFields(ds);
    const double ms = bench::timed([&] { fill(ds); });
    if (ds.recordCount() != kRows) throw std::runtime_error("appendValues: wrong row count");
    return ms;
}

// The same rows given as lists of QVariants (appendRecord): the way the programs fill
// their work tables, look-ups and report data.
double appendRecordList() {
    db::DataSet ds;
    defineFields(ds);
    const double ms = bench::timed([&] {
        for (const Row& r : input()) ds.appendRecord({r.id, r.kod, r.nazev, r.mnoz, r.datum, r.ok});
    });
    if (ds.recordCount() != kRows) throw std::runtime_error("appendRecord: wrong row count");
    return ms;
}

// The same rows as a QVariantList each, made before the call (the callers that build
// a row's list first and pass it on).
double appendList() {
    db::DataSet ds;
    defineFields(ds);
    const double ms = bench::timed([&] {
        for (const Row& r : input()) {
            const QVariantList row{r.id, r.kod, r.nazev, r.mnoz, r.datum, r.ok};
            ds.appendRecord(row);
        }
    });
    if (ds.recordCount() != kRows) throw std::runtime_error("appendRecord of a list: wrong row count");
    return ms;
}

// Making those lists alone, appended nowhere.
double makeLists() {
    qsizetype n = 0;
    const double ms = bench::timed([&] {
        for (const Row& r : input()) {
            const QVariantList row{r.id, r.kod, r.nazev, r.mnoz, r.datum, r.ok};
            n += row.size();
        }
    });
    if (n != qsizetype(kRows) * 6) throw std::runtime_error("lists: wrong value count");
    return ms;
}

// The bare way to keep rows given as lists: the same lists pushed into a vector.
double appendListVector() {
    std::vector<QVariantList> v;
    const double ms = bench::timed([&] {
        for (const Row& r : input()) v.push_back(QVariantList{r.id, r.kod, r.nazev, r.mnoz, r.datum, r.ok});
    });
    if (v.size() != size_t(kRows)) throw std::runtime_error("vector of lists: wrong row count");
    return ms;
}

double appendVector() {
    std::vector<Row> v;
    const double ms = bench::timed([&] {
        for (const Row& r : input()) v.push_back(r);
    });
    if (v.size() != size_t(kRows)) throw std::runtime_error("vector: wrong row count");
    return ms;
}

// --- sort

double sortDataSet() {
    auto ds = std::make_unique<db::DataSet>();
    defineFields(*ds);
    fill(*ds);
    const double ms = bench::timed([&] {
        ds->addIndex("IX", "KOD;DATUM");
        ds->setIndexName("IX");
    });
    ds->first();
    if (ds->value(1).toString() != QStringLiteral("000000")) throw std::runtime_error("sort: wrong first row");
    return ms;
}

double sortVector() {
    static const QCollator coll(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    std::vector<Row> v = input();
    std::vector<Row> sorted;
    const double ms = bench::timed([&] {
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
        sorted.reserve(v.size());
        for (int p : perm) sorted.push_back(std::move(v[size_t(p)]));
    });
    if (sorted.front().kod != QStringLiteral("000000")) throw std::runtime_error("sort: wrong first row");
    return ms;
}

// --- locate

std::vector<qint64> wantedKeys() {
    std::vector<qint64> out;
    std::mt19937 rnd(11);
    for (int i = 0; i < kLocates; ++i) out.push_back(qint64(rnd() % kRows) + 1);
    return out;
}

double locateDataSet() {
    static const std::vector<qint64> keys = wantedKeys();
    auto ds = std::make_unique<db::DataSet>();
    defineFields(*ds);
    fill(*ds);
    int found = 0;
    const double ms = bench::timed([&] {
        for (qint64 k : keys)
            if (ds->locate("ID", QVariant(k), db::LocateOptions(0)) && ds->value(0).toLongLong() == k) ++found;
    });
    if (found != kLocates) throw std::runtime_error("locate: not every key found");
    return ms;
}

double locateHashMap() {
    static const std::vector<qint64> keys = wantedKeys();
    const std::vector<Row>& v = input();
    int found = 0;
    const double ms = bench::timed([&] {
        std::unordered_map<qint64, int> byId;
        for (size_t i = 0; i < v.size(); ++i) byId.emplace(v[i].id, int(i));
        for (qint64 k : keys) {
            auto it = byId.find(k);
            if (it != byId.end() && v[size_t(it->second)].id == k) ++found;
        }
    });
    if (found != kLocates) throw std::runtime_error("hash map: not every key found");
    return ms;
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

double masterDetailDataSet(int masters) {
    auto md = std::make_unique<MasterDetail>(masters);
    double sum = 0;
    const double ms = bench::timed([&] { sum = walk(*md); });
    if (sum != masters * kDetails * 0.5) throw std::runtime_error("master-detail: wrong sum of the detail rows");
    return ms;
}

struct Detail {
    int idM;
    QString kod;
    double mnoz;
};

// The rows are made anew before each walk, as the data set's are: both sides walk rows
// just written.
double masterDetailHashMap(int masters) {
    std::vector<int> ids;
    for (int m = 1; m <= masters; ++m) ids.push_back(m);
    std::mt19937 rnd(5);
    std::vector<int> order;
    for (int m = 1; m <= masters; ++m)
        for (int k = 0; k < kDetails; ++k) order.push_back(m);
    std::shuffle(order.begin(), order.end(), rnd);
    std::vector<Detail> details;
    for (size_t i = 0; i < order.size(); ++i) details.push_back({order[i], QString::number(i % 997), 0.5});
    double sum = 0;
    const double ms = bench::timed([&] {
        std::unordered_map<int, std::vector<int>> byMaster;
        for (size_t i = 0; i < details.size(); ++i) byMaster[details[i].idM].push_back(int(i));
        for (int id : ids) {
            auto it = byMaster.find(id);
            if (it == byMaster.end()) continue;
            for (int r : it->second) sum += details[size_t(r)].mnoz;
        }
    });
    if (sum != masters * kDetails * 0.5) throw std::runtime_error("hash map: wrong sum of the detail rows");
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    QCoreApplication app(argc, argv);
    bench::Verdicts v("memdataset_bench");
    try {
        input();
        bench::Side av("appendValues", appendDataSet), ar("appendRecord", appendRecordList),
            al("appendRecord of a QVariantList", appendList), ml("the lists alone", makeLists), ab("vector", appendVector),
            lv("vector of the lists", appendListVector);
        bench::measure({&av, &ar, &al, &ml, &ab, &lv});
        v.ratio("append of 100,000 rows", ar, ab, 2.5);
        v.ratio("append of 100,000 rows", av, ab, 2.5);
        v.ratio("append of 100,000 rows given as ready QVariantLists", al, lv, 2.5);
        v.note("the making of the lists alone, which both sides of the last ratio pay, over the vector of structs " +
               bench::ratioText(ml.figure, ab.figure));
        bench::Side sd("data set", sortDataSet), sv("stable_sort", sortVector);
        bench::measure({&sd, &sv});
        v.ratio("two-field index of 100,000 rows", sd, sv, 3.0);
        bench::Side ld("data set", locateDataSet), lh("hash map", locateHashMap);
        bench::measure({&ld, &lh});
        v.ratio("1,000 locates by key", ld, lh, 3.0);
        std::vector<std::unique_ptr<bench::Side>> walks;
        std::vector<bench::Side*> all;
        for (int masters : {kMasters, 10 * kMasters, 100 * kMasters}) {
            walks.push_back(std::make_unique<bench::Side>("data set", [masters] { return masterDetailDataSet(masters); }));
            walks.push_back(std::make_unique<bench::Side>("hash map", [masters] { return masterDetailHashMap(masters); }));
            all.push_back(walks[walks.size() - 2].get());
            all.push_back(walks.back().get());
        }
        bench::measure(all);
        v.ratio("master-detail walk of 1,000 masters", *walks[0], *walks[1], 3.0);
        v.growthAgainst("master-detail walk",
                        {{kMasters, walks[0].get()}, {10 * kMasters, walks[2].get()}, {100 * kMasters, walks[4].get()}},
                        {{kMasters, walks[1].get()}, {10 * kMasters, walks[3].get()}, {100 * kMasters, walks[5].get()}},
                        "masters");
    } catch (const std::exception& e) {
        v.failed("memory data set", e.what());
    }
    return v.finish();
}
