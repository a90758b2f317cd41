// Data-access layer against a bare loop over the Firebird OO API, on one embedded
// database: fetching 100,000 rows of five columns (integer, Czech text, decimal,
// date-time, NULLs) and inserting 10,000 rows with parameters.
//
// Both sides do the same work per value: the text becomes a QString (WIN1250), the
// decimal a scaled integer, the date-time a QDateTime. Goal: the layer within 1.25x of
// the bare loop in both (Measure.h: interleaved rounds, judged round by round over seven, wall time).

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "Measure.h"
#include "Cp1250.h"
#include "Db.h"
#include "DbInternal.h"
#include "TestDatabase.h"

namespace {

// Sizes both the rows loaded into table B and the count each fetch side must reach, so a change
// here keeps load and checks in step.
constexpr int kFetchRows = 100000;
constexpr int kInsertRows = 10000;

using bench::kCzech;

struct Fixture {
    std::unique_ptr<db::testing::TestDatabase> t;
    // Borrowed from the database in t, so it must not be used once t is reset.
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

// Only executing and walking the cursor are timed; the SQL text is set beforehand.
double fetchLayer() {
    Fixture& f = Fixture::get();
    db::Query q(f.tr);
    q.setSql(kSelect);
    // The totals use every fetched value, so no conversion can be optimised away, and they feed
    // the check after the loop.
    qint64 sum = 0, chars = 0, nulls = 0;
    const double ms = bench::timed([&] {
        for (q.execQuery(); !q.eof(); q.next()) {
            sum += q.asInt64(0);
            chars += q.asString(1).size();
            sum += q.asDecimal(2).value;
            sum += q.asDateTime(3).time().second();
            nulls += q.isNull(4) ? 1 : q.asString(4).size();
        }
    });
    if (q.recordCount() != kFetchRows || sum + chars + nulls == 0) throw std::runtime_error("layer: wrong row count");
    return ms;
}

// Each column's NULL flag is tested before its value is read. CASTKA is taken as its scaled 64-bit
// integer, as the layer's Decimal value is.
double fetchBare() {
    Fixture& f = Fixture::get();
    qint64 sum = 0, chars = 0, nulls = 0, rows = 0;
    const double ms = bench::timed([&] {
        bench::BareCursor c(f.t->db(), *f.tr, kSelect);
        for (c.open(); c.next();) {
            ++rows;
            sum += c.isNull(0) ? 0 : c.int32(0);
            chars += c.isNull(1) ? 0 : c.text(1).size();
            sum += c.isNull(2) ? 0 : c.int64(2);
            if (!c.isNull(3)) sum += c.timestamp(3).time().second();
            nulls += c.isNull(4) ? 1 : c.text(4).size();
        }
        c.close();
    });
    if (rows != kFetchRows || sum + chars + nulls == 0) throw std::runtime_error("bare: wrong row count");
    return ms;
}

// ---------------------------------------------------------------------------
// Insert (each unit in a transaction of its own, rolled back; the statements are
// prepared once for all units, on both sides)

const char* kInsertNamed =
    "INSERT INTO I (ID, NAZEV, CASTKA, DAT, POZN) VALUES (:ID, :NAZEV, :CASTKA, :DAT, :POZN)";
const char* kInsertBare = "INSERT INTO I (ID, NAZEV, CASTKA, DAT, POZN) VALUES (?, ?, ?, ?, ?)";

struct InsertLayer {
    // Must stay declared before q, which is built on its address and has to be destroyed first.
    db::Transaction tr{&Fixture::get().t->db()};
    db::Query q{&tr};
    InsertLayer() { q.setSql(kInsertNamed); }

    double unit() {
        const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
        const double ms = bench::timed([&] {
            tr.start();
            for (int i = 0; i < kInsertRows; ++i) {
                q.setParam(QStringLiteral("ID"), i);
                q.setParam(QStringLiteral("NAZEV"), kCzech);
                // The integer counts hundredths: i = 3 gives 375 with scale -2, that is 3.75.
                q.setParam(QStringLiteral("CASTKA"), QVariant::fromValue(db::Decimal{qint64(i) * 125, -2}));
                q.setParam(QStringLiteral("DAT"), base.addSecs(i));
                q.setParam(QStringLiteral("POZN"), QVariant());
                q.execQuery();
            }
        });
        db::Query c(&tr);
        c.setSql("SELECT COUNT(*) FROM I");
        c.execQuery();
        const qint64 n = c.asInt64(0);
        c.close();
        tr.rollback();
        if (n != kInsertRows) throw std::runtime_error("layer: wrong number of rows inserted");
        return ms;
    }
};

// Describes the row buffer once in the constructor, then unit() refills that one buffer for each
// row. An object must go before the fixture's database does, since its statement belongs to that
// attachment.
struct InsertBare {
    Firebird::IAttachment* att = db::internal::attachment(Fixture::get().t->db());
    db::internal::StatusGuard st;
    Firebird::IStatement* stmt = nullptr;
    Firebird::IMessageMetadata* meta = nullptr;
    unsigned off[5], nul[5];
    std::vector<unsigned char> msg;

    InsertBare() {
        // Preparing needs a transaction, but the statement outlives it and later runs in each
        // unit's own.
        Firebird::ITransaction* prep = att->startTransaction(&st, 0, nullptr);
        stmt = att->prepare(&st, prep, 0, kInsertBare, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        prep->commit(&st);
        Firebird::IMetadataBuilder* mb = db::internal::master()->getMetadataBuilder(&st, 5);
        // Adding 1 to an SQL type marks the field as nullable. Lengths are in bytes, and in
        // WIN1250 a character is one byte, so 60 and 20 match the columns' VARCHAR sizes.
        mb->setType(&st, 0, SQL_LONG + 1);
        mb->setLength(&st, 0, 4);
        mb->setType(&st, 1, SQL_VARYING + 1);
        mb->setLength(&st, 1, 60);
        mb->setCharSet(&st, 1, 51);  // WIN1250
        mb->setType(&st, 2, SQL_INT64 + 1);
        mb->setLength(&st, 2, 8);
        // With scale -2 the engine takes the integer as hundredths, so unit() stores i * 125
        // unconverted.
        mb->setScale(&st, 2, -2);
        mb->setType(&st, 3, SQL_TIMESTAMP + 1);
        mb->setLength(&st, 3, 8);
        mb->setType(&st, 4, SQL_VARYING + 1);
        mb->setLength(&st, 4, 20);
        mb->setCharSet(&st, 4, 51);
        meta = mb->getMetadata(&st);
        mb->release();
        // Offsets are asked of the metadata because the engine decides the alignment of the fields
        // and their NULL flags.
        for (unsigned i = 0; i < 5; ++i) {
            off[i] = meta->getOffset(&st, i);
            nul[i] = meta->getNullOffset(&st, i);
        }
        msg.resize(meta->getMessageLength(&st));
    }
    ~InsertBare() {
        meta->release();
        stmt->free(&st);
    }

    double unit() {
        unsigned char* b = msg.data();
        const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
        // Read committed with record versions; nowait makes a lock conflict fail at once instead
        // of adding waiting time to the measurement.
        const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                     isc_tpb_nowait};
        Firebird::ITransaction* tra = nullptr;
        const double ms = bench::timed([&] {
            tra = att->startTransaction(&st, sizeof(tpb), tpb);
            for (int i = 0; i < kInsertRows; ++i) {
                // The buffer is reused, so the flags are set for every row: 0 means a value is
                // present, -1 means NULL.
                for (int k = 0; k < 4; ++k) *reinterpret_cast<short*>(b + nul[k]) = 0;
                *reinterpret_cast<short*>(b + nul[4]) = -1;
                *reinterpret_cast<ISC_LONG*>(b + off[0]) = i;
                const QByteArray name = cp1250::encode(kCzech);
                *reinterpret_cast<unsigned short*>(b + off[1]) = static_cast<unsigned short>(name.size());
                // A VARYING field is a two-byte length followed by the bytes, hence the + 2. The
                // encoded text has to fit the 60 bytes declared for it.
                std::memcpy(b + off[1] + 2, name.constData(), size_t(name.size()));
                *reinterpret_cast<ISC_INT64*>(b + off[2]) = qint64(i) * 125;
                const QDateTime dt = base.addSecs(i);
                ISC_TIMESTAMP ts;
                // Firebird counts days from 17 November 1858, Julian day 2400001: 1 January 2024
                // is 2460311, which gives 60310.
                ts.timestamp_date = ISC_DATE(dt.date().toJulianDay() - 2400001);
                // Time is in ten-thousandths of a second: 8:00 is 28,800,000 ms, stored as
                // 288,000,000.
                ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
                *reinterpret_cast<ISC_TIMESTAMP*>(b + off[3]) = ts;
                stmt->execute(&st, tra, meta, b, nullptr, nullptr);
            }
        });
        tra->rollback(&st);
        return ms;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::Verdicts v("db_bench");
    try {
        // Builds the database before any round, and inside the try, so that a failure is reported
        // as a verdict.
        Fixture::get();
        bench::Side fl{"layer", fetchLayer}, fb{"bare", fetchBare};
        bench::measure({&fl, &fb});
        v.ratio("fetch 100,000 rows", fl, fb, 1.25);
        {
            // The inner block ends both insert objects, with their transaction and statement,
            // before the database is reset below.
            InsertLayer il;
            InsertBare ib;
            bench::Side sl{"layer", [&] { return il.unit(); }}, sb{"bare", [&] { return ib.unit(); }};
            bench::measure({&sl, &sb});
            v.ratio("insert 10,000 rows", sl, sb, 1.25);
        }
        // Releases the database while the application object still exists, rather than at static
        // destruction after main.
        Fixture::get().t.reset();
    } catch (const std::exception& e) {
        v.failed("data layer", e.what());
    }
    return v.finish();
}
