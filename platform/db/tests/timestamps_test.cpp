// Stored date-times are Prague wall times under every machine zone: read in the one
// zone object of Prague, never through the machine's zone (no value falls into a gap of
// the machine's zone, no value costs a look-up of it), written back as the same wall time.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <ctime>

#include "Db.h"
#include "DbInternal.h"
#include "DbTime.h"
#include "TestDatabase.h"
#include "TestRoot.h"

using db::testing::TestDatabase;

// What the C library's local time costs, counted: Qt makes a local date-time through
// tzset and mktime (and with TZ unset glibc reads /etc/localtime again for each).
namespace {
std::atomic<int> gLocalTimeCalls{0};
}  // namespace

extern "C" time_t mktime(struct tm* pTm) {
    ++gLocalTimeCalls;
    static const auto real = reinterpret_cast<time_t (*)(struct tm*)>(dlsym(RTLD_NEXT, "mktime"));
    return real(pTm);
}

extern "C" void tzset() {
    ++gLocalTimeCalls;
    static const auto real = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "tzset"));
    real();
}

namespace {

ISC_TIMESTAMP stored(const QDate& d, const QTime& t) {
    ISC_TIMESTAMP ts;
    ts.timestamp_date = db::internal::encodeDate(d);
    ts.timestamp_time = db::internal::encodeTime(t);
    return ts;
}

struct Stored {
    const char* name;
    QDate date;
    QTime time;
    int offset;  // of Prague at that wall time (the winter one in the spring gap)
};

// Wall times around the changes of Prague and of the machine zones below.
const std::vector<Stored> kStored = {
    {"a summer day", QDate(2025, 7, 15), QTime(10, 0, 0, 123), 7200},
    {"a winter day", QDate(2025, 1, 15), QTime(23, 59, 59), 3600},
    {"New York's spring gap", QDate(2025, 3, 9), QTime(2, 30), 3600},
    {"Sydney's spring gap", QDate(2025, 10, 5), QTime(2, 30), 7200},
    {"Prague's repeated autumn hour: the summer-time moment", QDate(2025, 10, 26), QTime(2, 30), 7200},
    {"Prague's spring gap: the wall time kept", QDate(2025, 3, 30), QTime(2, 30), 3600},
    {"just after Prague's spring gap", QDate(2025, 3, 30), QTime(3, 0), 7200},
};

const char* const kZones[] = {"UTC", "America/New_York", "Europe/Prague", "Australia/Sydney", ""};

TEST(StoredTimes, ArePragueWallTimesUnderEveryMachineZone) {
    for (const char* zone : kZones) {
        SCOPED_TRACE(std::string("TZ=") + zone);
        nerta::testing::EnvGuard env;
        if (*zone) env.set("TZ", zone);
        else env.unset("TZ");
        for (const Stored& s : kStored) {
            SCOPED_TRACE(s.name);
            const QDateTime v = db::internal::decodeTimestamp(stored(s.date, s.time));
            ASSERT_TRUE(v.isValid());
            EXPECT_EQ(v.date(), s.date);
            EXPECT_EQ(v.time(), s.time);
            EXPECT_EQ(v.offsetFromUtc(), s.offset);
            const ISC_TIMESTAMP back = db::internal::encodeTimestamp(v);
            EXPECT_EQ(db::internal::decodeDate(back.timestamp_date), s.date);
            EXPECT_EQ(db::internal::decodeTime(back.timestamp_time), s.time) << "written back as it was read";
        }
        // Written: a local time by the wall time it shows; any other by the Prague wall
        // time of its moment.
        const QDateTime utc(QDate(2025, 7, 15), QTime(8, 0), Qt::UTC);
        const ISC_TIMESTAMP z = db::internal::encodeTimestamp(utc);
        EXPECT_EQ(db::internal::decodeTime(z.timestamp_time), QTime(10, 0));
        const QDateTime newYork = QDateTime(QDate(2025, 1, 15), QTime(5, 0), QTimeZone("America/New_York"));
        EXPECT_EQ(db::internal::decodeTime(db::internal::encodeTimestamp(newYork).timestamp_time), QTime(11, 0));
        const QDateTime local(QDate(2025, 7, 15), QTime(10, 0));
        EXPECT_EQ(db::internal::decodeTime(db::internal::encodeTimestamp(local).timestamp_time), QTime(10, 0));
    }
}

// Through the database: a value stored as text comes back with its wall time, and a
// value written as a parameter is stored as that wall time.
TEST(StoredTimes, ReadAndWrittenThroughTheDatabaseUnderAnotherMachineZone) {
    nerta::testing::EnvGuard env("TZ", QByteArray("America/New_York"));
    TestDatabase t("CREATE TABLE T (ID INTEGER, TS TIMESTAMP)");
    db::Transaction& tr = t.transaction();
    tr.start();
    db::Query q(&tr);
    q.setSql("INSERT INTO T (ID, TS) VALUES (1, CAST('2025-03-09 02:30:00' AS TIMESTAMP))");
    q.execQuery();
    q.setSql("INSERT INTO T (ID, TS) VALUES (2, :TS)");
    q.setParam("TS", QDateTime(QDate(2025, 3, 9), QTime(2, 45), db::storedTimeZone()));
    q.execQuery();
    q.setSql("SELECT ID, TS, CAST(TS AS VARCHAR(30)) FROM T ORDER BY ID");
    q.execQuery();
    ASSERT_FALSE(q.eof());
    const QDateTime first = q.asDateTime(1);
    ASSERT_TRUE(first.isValid()) << "a time in the machine zone's spring gap is a time";
    EXPECT_EQ(first.time(), QTime(2, 30));
    EXPECT_EQ(first.timeZone(), db::storedTimeZone());
    EXPECT_EQ(q.value(1).toDateTime(), first);
    q.next();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString(2).left(19), "2025-03-09 02:45:00");
    tr.rollback();
}

// A stored time costs no look-up of the machine's zone: no tzset, no mktime per value,
// with TZ unset and set alike (a local date-time, for comparison, costs them).
TEST(StoredTimes, AreReadWithoutTheMachinesZone) {
    for (const char* zone : {"", ":/etc/localtime", "Europe/Prague"}) {
        SCOPED_TRACE(std::string("TZ=") + zone);
        nerta::testing::EnvGuard env;
        if (*zone) env.set("TZ", zone);
        else env.unset("TZ");
        (void)db::internal::decodeTimestamp(stored(QDate(2025, 1, 1), QTime(0, 0)));  // the zone object made
        gLocalTimeCalls = 0;
        (void)QDateTime(QDate(2025, 7, 15), QTime(10, 0)).toMSecsSinceEpoch();
        EXPECT_GT(gLocalTimeCalls.load(), 0) << "the counting sees the C library's local time";
        gLocalTimeCalls = 0;
        qint64 sum = 0;
        for (int i = 0; i < 1000; ++i) {
            const QDateTime v = db::internal::decodeTimestamp(stored(QDate(2025, 1, 1).addDays(i), QTime(i % 24, 30)));
            sum += v.time().minute() + v.date().day();
        }
        EXPECT_GT(sum, 0);
        EXPECT_EQ(gLocalTimeCalls.load(), 0);
    }
}

// Every stored time of three years (each day at the first and last moment, every hour
// and the half-hours of the night) reads as the zone's own date-time of that wall time:
// the same moment, date, time, offset and zone, the days of Prague's changes of time
// and the days next to them included; the spring gap and the repeated autumn hour as
// the cases above say.
TEST(StoredTimes, EveryDayReadsAsTheZonesOwnDateTime) {
    const QTimeZone& zone = db::storedTimeZone();
    std::vector<QTime> times{QTime(0, 0), QTime(23, 59, 59, 999), QTime(0, 30), QTime(1, 30), QTime(2, 0),
                             QTime(2, 59, 59, 999), QTime(3, 30)};
    for (int h = 0; h < 24; ++h) times.push_back(QTime(h, 0, 1, 7));
    // Twice, the second time from the per-day offsets already known.
    for (int pass = 0; pass < 2; ++pass)
        for (QDate d(2023, 1, 1); d < QDate(2026, 1, 1); d = d.addDays(1))
            for (const QTime& t : times) {
                const QDateTime v = db::internal::decodeTimestamp(stored(d, t));
                SCOPED_TRACE(QString("%1 %2 pass %3").arg(d.toString(Qt::ISODate), t.toString("HH:mm:ss.zzz")).arg(pass)
                                 .toStdString());
                ASSERT_TRUE(v.isValid());
                EXPECT_EQ(v.date(), d);
                EXPECT_EQ(v.time(), t);
                if (t.hour() == 2) continue;  // the changes' own hour: the cases above
                const QDateTime own(d, t, zone);
                EXPECT_EQ(v.toMSecsSinceEpoch(), own.toMSecsSinceEpoch());
                EXPECT_EQ(v.offsetFromUtc(), own.offsetFromUtc());
                EXPECT_EQ(v.timeSpec(), Qt::TimeZone);
                EXPECT_EQ(v.timeZone(), zone);
            }
    // The hour of the changes themselves, on the days of the changes of 2025.
    for (const Stored& s : kStored) {
        const QDateTime v = db::internal::decodeTimestamp(stored(s.date, s.time));
        EXPECT_EQ(v.offsetFromUtc(), s.offset) << s.name;
    }
}

}  // namespace
