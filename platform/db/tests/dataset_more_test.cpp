// DataSet for forms and grids: fetch on demand, transactions started on demand,
// events and the controls lock, field origins and display texts, ORDER BY and WHERE
// editing, locate, bookmarks, filter and sort, master-detail, server keys, blobs; and
// the one NULL rule of query parameters.
#include <gtest/gtest.h>

#include <QBuffer>
#include <algorithm>

#include "Db.h"
#include "TestDatabase.h"

using db::DataSet;
using db::DataSetState;
using db::testing::TestDatabase;

namespace {

// 1000 rows; NAZEV "Položka 0001" ... "Položka 1000"; a text blob on every tenth.
const char* const kRows =
    "CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), SKUP INTEGER, POZN BLOB SUB_TYPE TEXT);"
    "SET TERM ^;"
    "EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN"
    "  WHILE (N <= 1000) DO BEGIN"
    "    INSERT INTO P VALUES (:N, 'Položka ' || LPAD(:N, 4, '0'), MOD(:N, 3),"
    "      IIF(MOD(:N, 10) = 0, 'Poznámka ' || :N, NULL));"
    "    N = N + 1;"
    "  END "
    "END^"
    "SET TERM ;^";

// Each test builds its own Rows and so its own database. The transaction belongs to t and ds is
// built on a pointer to it, so t has to stay declared before ds: it is then constructed first and
// destroyed last.
struct Rows {
    TestDatabase t{kRows};
    DataSet ds{&t.transaction()};
    Rows() {
        ds.setSelectSql("SELECT P.ID, P.NAZEV, P.SKUP, P.POZN FROM P ORDER BY P.ID");
        ds.setInsertSql("INSERT INTO P (ID, NAZEV, SKUP) VALUES (:ID, :NAZEV, :SKUP)");
        ds.setUpdateSql("UPDATE P SET NAZEV = :NAZEV, SKUP = :SKUP WHERE ID = :OLD_ID");
        ds.setDeleteSql("DELETE FROM P WHERE ID = :OLD_ID");
        // Reads the one record again by its old key, with the same four columns in the same order
        // as the select. A test that changes the select's columns has to change or clear this text
        // too.
        ds.setRefreshSql("SELECT P.ID, P.NAZEV, P.SKUP, P.POZN FROM P WHERE ID = :OLD_ID");
    }
    // The key of the current record. As IDs run from 1 to 1000 without gaps and the select orders
    // by ID, it equals recNo() until a test deletes, inserts, filters or sorts.
    qlonglong id() const { return ds.value("ID").toLongLong(); }
};

}  // namespace

TEST(FetchOnDemand, FirstRowsAtOpenTheRestAsAsked) {
    Rows r;
    EXPECT_FALSE(r.t.transaction().active());
    r.ds.open();  // the transaction is started on demand
    EXPECT_TRUE(r.t.transaction().active());
    // No batch size was set, so this is the default batch of 100 rows.
    EXPECT_EQ(r.ds.fetchedCount(), 100);
    EXPECT_FALSE(r.ds.allFetched());

    // valueAt of a row not fetched yet fetches up to it.
    EXPECT_EQ(r.ds.valueAt(250, 0).toLongLong(), 251);
    // Rows count from 0 in valueAt, so row 250 is ID 251 and at least 251 rows must be held. The
    // upper end is left open because whole batches may be fetched; staying under 1000 shows that
    // the rest was not read.
    EXPECT_GE(r.ds.fetchedCount(), 251);
    EXPECT_LT(r.ds.fetchedCount(), 1000);
    // Reading a cell with valueAt does not move the current record, however far it had to fetch.
    EXPECT_EQ(r.ds.recNo(), 1);

    // Locate of a row not fetched yet.
    ASSERT_TRUE(r.ds.locate("NAZEV", "Položka 0777"));
    EXPECT_EQ(r.id(), 777);
    // recNo() counts from 1, unlike the row argument of valueAt.
    EXPECT_EQ(r.ds.recNo(), 777);

    // Walking on with next() fetches as it goes.
    r.ds.setFetchBatch(50);
    // From ID 777 the last record is 223 steps away. The other 77 calls meet the end and leave the
    // last record current, so walking too far does no harm.
    for (int i = 0; i < 300; ++i) r.ds.next();
    EXPECT_EQ(r.id(), 1000);
    r.ds.next();
    EXPECT_TRUE(r.ds.eof());
    EXPECT_TRUE(r.ds.allFetched());
    EXPECT_EQ(r.ds.recordCount(), 1000);

    // recordCount() and last() fetch everything; fetchedCount() does not.
    r.ds.close();
    r.ds.open();
    // fetchMore returns the number of rows it added, not the total held. The batch size of 50 set
    // above outlives close(), which is why the open before this call brought 50 rows and not 100.
    EXPECT_EQ(r.ds.fetchMore(10), 10);
    EXPECT_EQ(r.ds.fetchedCount(), 60);  // the batch of 50, then 10
    r.ds.last();
    EXPECT_EQ(r.id(), 1000);
    EXPECT_EQ(r.ds.fetchedCount(), 1000);
    r.t.transaction().commit();
}

// Rows of every length (NULL, empty, short, longer than what the store's chunk has
// left) fetched in batches that end anywhere, over many blocks of records: each value
// reads back as stored, also after a record is deleted and another inserted between
// the rows held.
TEST(FetchOnDemand, RowsOfEveryLengthReadBackAsStored) {
    TestDatabase t(
        "CREATE TABLE L (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(6000), S SMALLINT);"
        "SET TERM ^;"
        "EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN"
        "  WHILE (N <= 300) DO BEGIN"
        "    INSERT INTO L VALUES (:N, IIF(MOD(:N, 7) = 0, NULL, IIF(MOD(:N, 5) = 0, '',"
        "      IIF(MOD(:N, 11) = 0, LPAD('', 5000, 'ž') || :N, 'Řádek ' || :N))), IIF(MOD(:N, 3) = 0, NULL, -:N));"
        "    N = N + 1;"
        "  END "
        "END^"
        "SET TERM ;^");
    // The values of the row of this ID as the rule above makes them (NULL: no value).
    auto text = [](qlonglong n) -> QVariant {
        // The tests stand in the order of the nested IIFs, because the rules overlap: 35 is NULL
        // and not empty, 55 is empty and not long, 77 is NULL and not long. ID 11 gives 5000
        // letters followed by "11".
        if (n % 7 == 0) return {};
        if (n % 5 == 0) return QString("");
        if (n % 11 == 0) return QString(5000, QChar(0x017E)) + QString::number(n);
        return QString::fromUtf8("Řádek %1").arg(n);
    };
    auto small = [](qlonglong n) -> QVariant { return n % 3 == 0 ? QVariant() : QVariant(-n); };
    DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT L.ID, L.T, L.S FROM L ORDER BY L.ID");
    ds.setInsertSql("INSERT INTO L (ID, T, S) VALUES (:ID, :T, :S)");
    ds.setDeleteSql("DELETE FROM L WHERE ID = :OLD_ID");
    // 300 is 23 batches of 13 and one row over, so the last batch is a short one. The long texts
    // of 11, 22 and so on fall at differing places within their batches.
    ds.setFetchBatch(13);
    ds.open();
    // Every row as the rule says, the rows in the order given; the IDs of the rows.
    auto check = [&](const QList<qlonglong>& want) {
        // recordCount() fetches what is left, so the bound of the loop is final before a value is
        // read. A failed ASSERT leaves this lambda only; the test itself goes on.
        ASSERT_EQ(ds.recordCount(), want.size());
        for (int r = 0; r < ds.recordCount(); ++r) {
            const qlonglong id = want[r];
            SCOPED_TRACE(QStringLiteral("row %1, ID %2").arg(r).arg(id).toStdString());
            ASSERT_EQ(ds.valueAt(r, 0), QVariant(id));
            const QVariant v = ds.valueAt(r, 1), s = ds.valueAt(r, 2);
            // ID 1000 is the record inserted further down. It does not follow the rule of the
            // table, so its values are given here.
            const QVariant wantText = id == 1000 ? QVariant(QString::fromUtf8("Nový")) : text(id);
            const QVariant wantSmall = id == 1000 ? QVariant(qlonglong(5)) : small(id);
            // Validity is compared apart from the text: toString() of a NULL is an empty string as
            // well, so comparing texts alone would not tell NULL from ''.
            EXPECT_EQ(v.isValid(), wantText.isValid());
            if (wantText.isValid()) {
                EXPECT_EQ(v.metaType(), QMetaType::fromType<QString>());
                EXPECT_EQ(v.toString(), wantText.toString());
            }
            EXPECT_EQ(s, wantSmall);
        }
    };
    QList<qlonglong> want;
    for (qlonglong n = 1; n <= 300; ++n) want << n;
    // Read row by row, fetching as it goes; then again from the rows held.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "fetching" : "held");
        // The first pass starts with the one batch that open() fetched, the second with all rows
        // held by the first.
        EXPECT_EQ(ds.fetchedCount(), pass == 0 ? 13 : 300);
        check(want);
        EXPECT_TRUE(ds.allFetched());
    }
    // recNo 101 is index 100 of the expected list, hence the removeAt(100) below. The ID is
    // asserted first, so that the wrong record is not deleted.
    ds.setRecNo(101);
    ASSERT_EQ(ds.value("ID"), QVariant(qlonglong(101)));
    ds.remove();
    want.removeAt(100);
    check(want);
    ds.setRecNo(66);
    // insert() puts the new record before the current one. Record 66 is index 65, so the new row
    // takes index 65 and ID 66 moves to 66; the deletion at index 100 lies behind it and shifts
    // nothing here.
    ds.insert();
    ds.setValue("ID", 1000);
    ds.setValue("T", QString::fromUtf8("Nový"));
    ds.setValue("S", 5);
    ds.post();
    want.insert(65, 1000);
    check(want);
    t.transaction().rollback();
}

// A result whose rows end at a batch's end (none, less than a batch, one, a row more,
// two): the set holds each row once, in order, and learns that none follow when a row
// more is wanted, whether it is read past its end, walked with next(), asked for more,
// or its transaction ends while the cursor is open.
TEST(FetchOnDemand, RowsEndingAtTheBatchBoundary) {
    TestDatabase t(
        "CREATE TABLE H (ID INTEGER NOT NULL PRIMARY KEY);"
        "SET TERM ^;"
        "EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN"
        "  WHILE (N <= 11) DO BEGIN INSERT INTO H VALUES (:N); N = N + 1; END "
        "END^"
        "SET TERM ;^");
    constexpr int kBatch = 5;
    enum class End { ReadPast, Next, FetchMore, Commit };
    // 5 and 10 are the telling sizes: the last batch comes back full, so its length does not say
    // that the rows are over. With 4, 6 and 11 a short batch says it.
    const int sizes[] = {0, 4, 5, 6, 10, 11};
    for (const int rows : sizes) {
        // Each size is run with each way of reaching the end, on a new DataSet, so that no state
        // of an earlier run can hide a wrong one.
        for (const End end : {End::ReadPast, End::Next, End::FetchMore, End::Commit}) {
            SCOPED_TRACE(QStringLiteral("%1 rows, end %2").arg(rows).arg(int(end)).toStdString());
            DataSet ds(&t.transaction());
            ds.setFetchBatch(kBatch);
            ds.setSelectSql(QStringLiteral("SELECT ID FROM H WHERE ID <= %1 ORDER BY ID").arg(rows));
            ds.open();
            EXPECT_EQ(ds.fetchedCount(), std::min(rows, kBatch));
            // Fewer rows than a batch: the end was met while fetching them.
            if (rows < kBatch) {
                EXPECT_TRUE(ds.allFetched());
            }
            // eof() straight after open means an empty set. With rows present it is false even
            // when all of them have been fetched.
            EXPECT_EQ(ds.eof(), rows == 0);
            switch (end) {
                case End::ReadPast:
                    for (int r = 0; r < rows; ++r) EXPECT_EQ(ds.valueAt(r, 0), QVariant(qlonglong(r + 1)));
                    // One row past the end gives an invalid value instead of an error. With 5 rows
                    // this is the call that asks for a sixth and so learns that none follows.
                    EXPECT_FALSE(ds.valueAt(rows, 0).isValid());
                    break;
                case End::Next: {
                    int seen = 0;
                    for (ds.first(); !ds.eof(); ds.next())
                        EXPECT_EQ(ds.value(0), QVariant(qlonglong(++seen)));
                    EXPECT_EQ(seen, rows);
                    // After eof() the last record stays current, so recNo() is the row count and
                    // not one more. An empty set has recNo() 0.
                    EXPECT_EQ(ds.recNo(), rows == 0 ? 0 : rows);
                    break;
                }
                case End::FetchMore: {
                    // The count starts with the rows open() fetched. For 11 rows it runs 5, then 5
                    // more, then 1, and the next call returns 0 and ends the loop; a further call
                    // at the end gives 0 again.
                    int more = ds.fetchedCount();
                    for (int got = 0; (got = ds.fetchMore(kBatch)) > 0;) more += got;
                    EXPECT_EQ(more, rows);
                    EXPECT_EQ(ds.fetchMore(kBatch), 0);
                    break;
                }
                case End::Commit:
                    // The rows not yet fetched have to be read before the transaction ends, as the
                    // cursor ends with it. With 11 rows, 6 are still to come here.
                    t.transaction().commit();
                    EXPECT_TRUE(ds.active());
                    break;
            }
            // From here on the four ways must have led to one state: complete, without a failure,
            // each row held once. The values are read a second time, now from the rows held.
            EXPECT_TRUE(ds.allFetched());
            EXPECT_TRUE(ds.fetchFailure().isEmpty());
            ASSERT_EQ(ds.fetchedCount(), rows);
            for (int r = 0; r < rows; ++r)
                EXPECT_EQ(ds.valueAt(r, 0), QVariant(qlonglong(r + 1))) << "row " << r;
            EXPECT_EQ(ds.recordCount(), rows);
            ds.close();
            // The Commit case has ended the transaction already; the other three leave it running
            // and it is ended here, so that the next round starts afresh.
            if (t.transaction().active()) t.transaction().commit();
        }
    }
}

TEST(FetchOnDemand, CommitWhileTheCursorIsOpenKeepsEveryRowAndBlob) {
    Rows r;
    r.ds.open();
    // The precondition of the test: were all rows held already, the commit would have nothing left
    // to fetch and the checks below would prove nothing.
    ASSERT_FALSE(r.ds.allFetched());
    r.t.transaction().commit();
    EXPECT_TRUE(r.ds.active());
    EXPECT_TRUE(r.ds.allFetched());
    EXPECT_EQ(r.ds.fetchedCount(), 1000);
    // Blobs were read before the transaction ended.
    EXPECT_EQ(r.ds.valueAt(999, r.ds.fieldIndex("POZN")).toString(), QStringLiteral("Poznámka 1000"));
    // Row 998 is ID 999, not a multiple of ten, so its blob is NULL. A NULL must still read as
    // NULL after the commit, not as an empty text.
    EXPECT_TRUE(r.ds.valueAt(998, r.ds.fieldIndex("POZN")).isNull());
}

// The rows that remain at a commit fail to fetch (row 500 divides by zero): the set
// keeps what it has, says that it is not complete and why, leaves a warning line, and
// fetchAll raises instead of handing 499 rows as all of them.
TEST(FetchOnDemand, RowsThatFailToFetchAtTheCommitLeaveTheSetIncomplete) {
    Rows r;
    // The divisor is 0 at ID 500, that is row index 499. The first batch of 100 is therefore
    // fetched without trouble and the error waits for the commit.
    r.ds.setSelectSql("SELECT P.ID, 1000 / (P.ID - 500) AS PODIL FROM P ORDER BY P.ID");
    r.ds.open();
    ASSERT_EQ(r.ds.fetchedCount(), 100);
    // Static because qInstallMessageHandler takes a plain function pointer: the lambda may not
    // capture, and so can reach only a variable of static storage. For the same reason the list is
    // cleared by hand, as it outlives the test body.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
        if (t == QtWarningMsg) warnings << QString::fromLatin1(c.category) + QStringLiteral(": ") + m;
    });
    r.t.transaction().commit();
    // The earlier handler is put back directly after the commit, before any assertion can leave
    // the test. The list thus holds the warnings of the commit alone.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(r.ds.active());
    // At most the 499 rows before the failing one can be held, and at least the first batch. The
    // exact number depends on where the fetching stops, so only the range is checked.
    EXPECT_LT(r.ds.fetchedCount(), 500);
    EXPECT_GE(r.ds.fetchedCount(), 100);
    EXPECT_FALSE(r.ds.allFetched());
    // An incomplete set can be told from one that is merely not read to its end by this text:
    // allFetched() is false in both cases, but here the reason is kept, and the warning must quote
    // it.
    EXPECT_FALSE(r.ds.fetchFailure().isEmpty());
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("nerta.db: "))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(r.ds.fetchFailure())) << warnings[0].toStdString();
    // The failure is remembered: a later fetchAll raises it again although the transaction is
    // over. The commit itself did not throw.
    EXPECT_THROW(r.ds.fetchAll(), db::FbError);
    // Open again (a new transaction): a complete set again.
    r.ds.close();
    // A select without the division, so that the same DataSet can show that close and open clear
    // the kept failure.
    r.ds.setSelectSql("SELECT P.ID FROM P ORDER BY P.ID");
    r.ds.open();
    EXPECT_EQ(r.ds.recordCount(), 1000);
    EXPECT_TRUE(r.ds.allFetched());
    EXPECT_TRUE(r.ds.fetchFailure().isEmpty());
    r.t.transaction().commit();
}

TEST(FetchOnDemand, NewRecordPostedWhileRowsRemainIsNotFetchedTwice) {
    Rows r;
    // A natural scan (no ORDER BY) may meet the new row on its way.
    r.ds.setSelectSql("SELECT P.ID, P.NAZEV, P.SKUP FROM P");
    // The select above has three columns and the refresh statement of Rows has four, so that
    // statement is cleared for this test.
    r.ds.setRefreshSql("");
    r.ds.open();
    // insert() takes the place of the current record, so the new one becomes record 5 and the
    // former fifth record the sixth.
    r.ds.setRecNo(5);
    r.ds.insert();
    r.ds.setValue("ID", 5000);
    r.ds.setValue("NAZEV", "Nová");
    r.ds.post();
    EXPECT_EQ(r.ds.recNo(), 5);
    EXPECT_EQ(r.id(), 5000);
    // 1000 rows of the table and the new one. The scan runs in the same transaction as the insert
    // and may return ID 5000 itself; a set that took it in a second time would count 1002.
    EXPECT_EQ(r.ds.recordCount(), 1001);
    int seen = 0;
    // recordCount() above has fetched everything, so this loop runs over the whole set and not
    // over a first batch.
    for (int row = 0; row < r.ds.fetchedCount(); ++row)
        if (r.ds.valueAt(row, 0).toLongLong() == 5000) ++seen;
    EXPECT_EQ(seen, 1);
    // append() fetches the rest first and adds at the very end.
    r.ds.append();
    // The record being appended is counted already, before its post: 1001 rows held and this one
    // behind them.
    EXPECT_EQ(r.ds.recNo(), 1002);
    r.ds.cancel();
    r.t.transaction().rollback();
}

TEST(Bookmarks, RowInConstantTimeAndAfterRefresh) {
    Rows r;
    r.ds.open();
    r.ds.setRecNo(40);
    const DataSet::Bookmark b40 = r.ds.bookmark();
    r.ds.setRecNo(60);
    const DataSet::Bookmark b60 = r.ds.bookmark();
    // rowOfBookmark counts from 0 as valueAt does, so recNo 40 is row 39.
    EXPECT_EQ(r.ds.rowOfBookmark(b40), 39);
    // Only the sign of compareBookmarks counts: negative when the first record stands above the
    // second, 0 for the same one.
    EXPECT_LT(r.ds.compareBookmarks(b40, b60), 0);
    EXPECT_GT(r.ds.compareBookmarks(b60, b40), 0);
    EXPECT_EQ(r.ds.compareBookmarks(b60, b60), 0);
    EXPECT_EQ(r.ds.bookmarkAt(39), b40);

    // Another attachment deletes row 10: after the refresh the records keep their
    // bookmarks, one row higher; the current record stays current.
    auto other = r.t.connect();
    other->defaultTransaction()->start();
    {
        // The inner block destroys the query before its transaction is committed.
        db::Query q(other->defaultTransaction());
        q.setSql("DELETE FROM P WHERE ID = 10");
        q.execQuery();
    }
    // Without this commit the refresh below could not see the deletion, since a transaction does
    // not read the uncommitted changes of another.
    other->defaultTransaction()->commit();
    r.ds.refresh();
    // The bookmark belongs to the record and not to its place: ID 60 has moved from record 60 to
    // 59, yet it is still current and its bookmark is the one taken before.
    EXPECT_EQ(r.ds.bookmark(), b60);
    EXPECT_EQ(r.id(), 60);
    EXPECT_EQ(r.ds.rowOfBookmark(b40), 38);
    ASSERT_TRUE(r.ds.gotoBookmark(b40));
    EXPECT_EQ(r.id(), 40);
    // Deleting the record ends its bookmark. It is then not valid, has row -1, and can still be
    // compared without an error.
    r.ds.remove();
    EXPECT_FALSE(r.ds.bookmarkValid(b40));
    EXPECT_EQ(r.ds.rowOfBookmark(b40), -1);
    EXPECT_GT(r.ds.compareBookmarks(b40, b60), 0) << "a gone bookmark sorts last";
    r.t.transaction().rollback();
}

TEST(Events, ScrollDeleteCancelOpenCloseAndTheControlsLock) {
    Rows r;
    QStringList log;
    r.ds.afterOpen = [&](DataSet&) { log << "afterOpen"; };
    r.ds.beforeClose = [&](DataSet&) { log << "beforeClose"; };
    // The number logged is the position at the moment of the event: beforeScroll still sees the
    // old record, afterScroll the new one.
    r.ds.beforeScroll = [&](DataSet& d) { log << QStringLiteral("before%1").arg(d.recNo()); };
    r.ds.afterScroll = [&](DataSet& d) { log << QStringLiteral("after%1").arg(d.recNo()); };
    r.ds.beforeDelete = [&](DataSet& d) { log << QStringLiteral("beforeDelete%1").arg(d.recNo()); };
    r.ds.afterDelete = [&](DataSet&) { log << "afterDelete"; };
    r.ds.afterCancel = [&](DataSet&) { log << "afterCancel"; };
    r.ds.open();
    // Opening moves to the first record without a beforeScroll, as there is no record to leave.
    EXPECT_EQ(log, (QStringList{"afterOpen", "after1"}));
    log.clear();
    r.ds.next();
    r.ds.prior();
    r.ds.prior();  // stays on the first record: still once each
    EXPECT_EQ(log, (QStringList{"before1", "after2", "before2", "after1", "before1", "after1"}));
    log.clear();
    r.ds.edit();
    r.ds.cancel();
    r.ds.remove();
    // A cancelled edit raises no scroll event, as the record stays the same. After remove() the
    // next record takes over position 1, which is an afterScroll without a beforeScroll.
    EXPECT_EQ(log, (QStringList{"afterCancel", "beforeDelete1", "afterDelete", "after1"}));
    log.clear();
    // The lock silences the events but not the movement: next() still goes to record 2, which the
    // doAfterScroll() call below then reports by hand.
    r.ds.disableScrollEvents();
    r.ds.next();
    r.ds.enableScrollEvents();
    EXPECT_TRUE(log.isEmpty());
    r.ds.doAfterScroll();
    EXPECT_EQ(log, (QStringList{"after2"}));

    // Controls lock: nested; nothing while locked, then one refresh and one position.
    using C = DataSet::Change;
    std::vector<C> changes;
    // The listener refers to changes, a local that is destroyed before r. The returned id serves
    // to take the listener off again while both still exist.
    const int id = r.ds.addListener([&](C c, int) { changes.push_back(c); });
    r.ds.disableControls();
    r.ds.disableControls();
    for (int i = 0; i < 5; ++i) r.ds.next();
    // The locks are counted. Two were taken, so the first release still leaves one and nothing may
    // be reported yet.
    r.ds.enableControls();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(r.ds.controlsDisabled());
    r.ds.enableControls();
    // The five moves come out as one Refreshed followed by one ScrollPosition, in that order, and
    // not as five positions.
    EXPECT_EQ(changes, (std::vector<C>{C::Refreshed, C::ScrollPosition}));
    EXPECT_FALSE(r.ds.controlsDisabled());
    r.ds.removeListener(id);
    log.clear();
    r.ds.close();
    EXPECT_EQ(log, (QStringList{"beforeClose"}));
    r.t.transaction().rollback();
}

TEST(Transactions, StartedOnDemandKindsAndTheUpdateTransaction) {
    Rows r;
    r.ds.setAutoStart(false);
    // With automatic start off, opening on a transaction that nobody started raises an error
    // instead of starting it.
    EXPECT_THROW(r.ds.open(), db::FbError);
    r.ds.setAutoStart(true);

    // Writes in the database's default update transaction, committed with retaining
    // while the data set of the default transaction stays open.
    db::Transaction* upd = r.t.db().defaultUpdateTransaction();
    ASSERT_NE(upd, nullptr);
    // The two must differ: if they were one transaction, ending the writes would also end the
    // transaction that the open set reads in.
    ASSERT_NE(upd, r.t.db().defaultTransaction());
    r.ds.setUpdateTransaction(upd);
    r.ds.open();
    r.ds.edit();
    r.ds.setValue("NAZEV", "Změněná");
    r.ds.post();
    // Nobody started this transaction by hand; post() did so when it had something to write.
    EXPECT_TRUE(upd->active());
    upd->commitRetaining();
    EXPECT_TRUE(r.ds.active());
    EXPECT_EQ(r.t.scalar("SELECT NAZEV FROM P WHERE ID = 1"), QStringLiteral("Změněná"));
    // commitRetaining() makes the changes permanent but leaves the transaction running, so a full
    // commit is still needed to end it.
    upd->commit();

    // The kinds as the engine reports them.
    struct Case {
        db::TransactionKind kind;
        int isolation;  // MON$ISOLATION_MODE: 1 snapshot, 2 read committed record versions
        int readOnly;
        int lockTimeout;  // 0 no wait
    };
    // Each case lists kind, isolation mode, read-only flag and lock timeout. Snapshot is expected
    // to be read-only too. The timeout of 7 is set for all four kinds, but reaches the engine for
    // Wait alone; the others must report 0, no waiting.
    for (const Case& c : {Case{db::TransactionKind::ReadWrite, 2, 0, 0}, Case{db::TransactionKind::ReadOnly, 2, 1, 0},
                          Case{db::TransactionKind::Snapshot, 1, 1, 0}, Case{db::TransactionKind::Wait, 2, 0, 7}}) {
        db::Transaction tr(&r.t.db());
        tr.setKind(c.kind);
        tr.setLockTimeout(7);
        tr.start();
        db::Query q(&tr);
        // The monitoring table has a row for each transaction of the database. The condition picks
        // the one that runs this very query, so it describes itself.
        q.setSql("SELECT MON$ISOLATION_MODE, MON$READ_ONLY, MON$LOCK_TIMEOUT FROM MON$TRANSACTIONS"
                 " WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION");
        q.execQuery();
        EXPECT_EQ(q.asInt64(0), c.isolation) << int(c.kind);
        EXPECT_EQ(q.asInt64(1), c.readOnly) << int(c.kind);
        EXPECT_EQ(q.asInt64(2), c.lockTimeout) << int(c.kind);
        q.close();
        tr.commit();
    }
    r.t.transaction().rollback();
}

TEST(Fields, DefaultDateTextsMatchTheDatePattern) {
    // The default date text is built by hand; it must read as "dd.MM.yyyy" would.
    TestDatabase t(
        "CREATE TABLE D (ID INTEGER NOT NULL PRIMARY KEY, DATUM DATE, CAS TIMESTAMP);"
        "INSERT INTO D VALUES (1, '2024-12-31', '2024-12-31 00:00:00');"
        "INSERT INTO D VALUES (2, '0099-01-05', '0099-01-05 00:00:00');"
        "INSERT INTO D VALUES (3, '9999-09-09', '9999-09-09 23:59:59');"
        "INSERT INTO D VALUES (4, '1000-10-10', NULL)");
    DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, DATUM, CAS FROM D ORDER BY ID");
    ds.open();
    // One entry per row, in ID order. A timestamp at midnight shows its date without a time,
    // 23:59:59 shows both, and NULL gives an empty text. The year 99 must keep its two leading
    // zeros.
    const struct {
        const char* datum;
        const char* cas;
    } expected[] = {{"31.12.2024", "31.12.2024"}, {"05.01.0099", "05.01.0099"}, {"09.09.9999", "09.09.9999 23:59:59"},
                    {"10.10.1000", ""}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(ds.displayTextAt(r, 1), QString::fromLatin1(expected[r].datum));
        // The same cell is checked twice, against a literal and against Qt's own formatting of the
        // value, so that a slip in the table above cannot pass for a right result.
        EXPECT_EQ(ds.displayTextAt(r, 1), ds.valueAt(r, 1).toDate().toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(ds.displayTextAt(r, 2), QString::fromLatin1(expected[r].cas));
    }
}

TEST(Fields, OriginsKindsAndDisplayTexts) {
    TestDatabase t(
        "CREATE TABLE F (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(20), CENA NUMERIC(15,2),"
        " KURZ DOUBLE PRECISION, DATUM DATE, CAS TIMESTAMP, DATA BLOB);"
        "INSERT INTO F VALUES (1, 'Alfa', 1234567.5, 0.125, '2024-03-07', '2024-03-07 09:05:00', NULL)");
    DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT A.ID, A.NAZEV, A.CENA, A.KURZ, A.DATUM, A.CAS, A.DATA, A.ID * 2 AS DVA FROM F A");
    // Added before open(), as the field is not a column of the select. Its value comes from
    // onCalcFields, which sets it without edit() or post().
    ds.addCalculatedField("POPIS", db::FieldType::VarChar, 20);
    ds.onCalcFields = [](DataSet& d) { d.setValue("POPIS", d.asString("NAZEV") + "!"); };
    ds.open();
    const auto& nazev = ds.field(ds.fieldIndex("NAZEV"));
    // The origin is made with the alias, the relation with the name of the table: A.NAZEV comes
    // from F. The expression DVA belongs to no column, so its origin is empty.
    EXPECT_EQ(nazev.origin, QStringLiteral("A.NAZEV"));
    EXPECT_EQ(nazev.relation, QStringLiteral("F"));
    EXPECT_EQ(nazev.kind, db::FieldKind::Data);
    EXPECT_EQ(ds.field(ds.fieldIndex("DVA")).origin, QString());
    EXPECT_EQ(ds.field(ds.fieldIndex("POPIS")).kind, db::FieldKind::Calculated);
    EXPECT_TRUE(ds.field(ds.fieldIndex("DATA")).isBlob);
    EXPECT_EQ(ds.field(ds.fieldIndex("CENA")).alignment, Qt::AlignRight);
    // Without a pattern a NUMERIC(15,2) shows its two places and no grouping, so 1234567.5 becomes
    // 1234567,50. The DOUBLE below has no fixed scale and shows the three places it has.
    EXPECT_EQ(ds.displayText("CENA"), QStringLiteral("1234567,50"));
    EXPECT_EQ(ds.displayText("KURZ"), QStringLiteral("0,125"));
    EXPECT_EQ(ds.displayText("DATUM"), QStringLiteral("07.03.2024"));
    EXPECT_EQ(ds.displayText("CAS"), QStringLiteral("07.03.2024 09:05:00"));
    EXPECT_EQ(ds.displayText("DATA"), QString());
    EXPECT_EQ(ds.displayText("POPIS"), QStringLiteral("Alfa!"));
    // In the pattern the comma stands for grouping and the point for the decimal mark. The text
    // shown has a no-break space and a comma in their places.
    ds.field(ds.fieldIndex("CENA")).displayFormat = "#,##0.00";
    EXPECT_EQ(ds.displayText("CENA"), QString::fromUtf8("1\u00a0234\u00a0567,50"));
    // The pattern is cleared before the currency flag is set, so that the grouping and the Kč
    // checked next come from the flag alone.
    ds.field(ds.fieldIndex("CENA")).displayFormat.clear();
    ds.field(ds.fieldIndex("CENA")).currency = true;
    EXPECT_EQ(ds.displayText("CENA"), QString::fromUtf8("1\u00a0234\u00a0567,50 Kč"));
    // In a date pattern "mm" is read as the month, giving 03. In Qt's own date and time patterns
    // lower case "mm" means minutes, so the text cannot be handed to Qt as it is.
    ds.field(ds.fieldIndex("DATUM")).displayFormat = "dd.mm.yyyy";
    EXPECT_EQ(ds.displayText("DATUM"), QStringLiteral("07.03.2024"));
    // The handler receives the raw value and its result replaces the display text, here turning
    // Alfa into ALFA.
    ds.field(ds.fieldIndex("NAZEV")).onGetText = [](const DataSet&, int, int, const QVariant& v) {
        return v.toString().toUpper();
    };
    EXPECT_EQ(ds.displayText("NAZEV"), QStringLiteral("ALFA"));

    // Without an alias the table's name.
    ds.close();
    ds.setSelectSql("SELECT F.ID, NAZEV FROM F");
    ds.open();
    // A column written without a qualifier gets one too: NAZEV is reported as F.NAZEV, just like
    // the ID written as F.ID.
    EXPECT_EQ(ds.field(0).origin, QStringLiteral("F.ID"));
    EXPECT_EQ(ds.field(1).origin, QStringLiteral("F.NAZEV"));
    // One table three times: without an alias, under one of Czech letters, under another.
    ds.close();
    ds.setSelectSql(
        QString::fromUtf8("SELECT F.ID, \"Žal\".NAZEV, A.CENA, F.KURZ FROM F"
                          " JOIN F \"Žal\" ON \"Žal\".ID = F.ID JOIN F A ON A.ID = F.ID"));
    ds.open();
    // The relation is F for all four columns, so only the origin tells which of the three joined
    // instances a column came from. The quoted alias appears in it without its quotes.
    const QStringList origins = {"F.ID", QString::fromUtf8("Žal.NAZEV"), "A.CENA", "F.KURZ"};
    for (int i = 0; i < origins.size(); ++i) {
        EXPECT_EQ(ds.field(i).origin, origins[i]);
        EXPECT_EQ(ds.field(i).relation, QStringLiteral("F"));
    }
    t.transaction().commit();
}

// The zeros of a pattern before the decimal comma are the least count of digits shown:
// an IČO of six digits reads with its two leading zeros.
TEST(Fields, NumberPatternsKeepTheirLeadingZeros) {
    TestDatabase t(
        "CREATE TABLE C (ID INTEGER NOT NULL PRIMARY KEY, ICO INTEGER, VELKE BIGINT, CENA NUMERIC(15,2));"
        "INSERT INTO C VALUES (1, 282031, 1234567, 5.5);"
        "INSERT INTO C VALUES (2, 12345678, 0, 0.5);"
        "INSERT INTO C VALUES (3, 0, -42, -1234.25)");
    DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, ICO, VELKE, CENA FROM C ORDER BY ID");
    ds.open();
    // Column, pattern, ID of the row and the expected text. A minus sign is not one of the counted
    // digits, so -42 under "000" is -042. A zero under "#" still shows as 0, and "0.0#" keeps its
    // one compulsory place: 0,0.
    const struct {
        const char* pole;
        const char* vzor;
        int id;
        const char* text;
    } pripady[] = {
        {"ICO", "00000000", 1, "00282031"},  {"ICO", "00000000", 2, "12345678"},
        {"ICO", "00000000", 3, "00000000"},  {"ICO", "0", 1, "282031"},
        {"ICO", "#", 3, "0"},                {"VELKE", "#,##0", 1, "1\u00a0234\u00a0567"},
        {"VELKE", "000", 3, "-042"},         {"VELKE", "0000", 2, "0000"},
        {"CENA", "000.00", 1, "005,50"},     {"CENA", "#,##0.00", 2, "0,50"},
        {"CENA", "#,##0.00", 3, "-1\u00a0234,25"},
        // Places "#" after the point are shown only when they are not trailing zeros.
        {"CENA", "0.########", 1, "5,5"},     {"CENA", "0.########", 3, "-1234,25"},
        {"VELKE", "0.########", 1, "1234567"}, {"CENA", "0.0#", 1, "5,5"},
        {"CENA", "0.0##", 2, "0,5"},          {"VELKE", "0.0#", 2, "0,0"},
    };
    for (const auto& p : pripady) {
        // displayText() reads the current record, so the row has to be found first.
        ASSERT_TRUE(ds.locate("ID", p.id));
        // The pattern stays with the field after the check, so a case may not rely on the field
        // having none. Each one sets its own.
        ds.field(ds.fieldIndex(p.pole)).displayFormat = QString::fromLatin1(p.vzor);
        EXPECT_EQ(ds.displayText(p.pole), QString::fromUtf8(p.text)) << p.pole << " " << p.vzor << " " << p.id;
    }
    t.transaction().commit();
}

TEST(SelectText, OrderByClause) {
    struct Case {
        const char* sql;
        const char* clause;
    };
    // The clause counts only at the top level of the statement: not within a subquery, a string
    // literal or a comment. It ends where ROWS or FOR UPDATE begins, and may start on a line of
    // its own.
    for (const Case& c : {
             Case{"SELECT * FROM T ORDER BY A.NAZEV DESC, ID", "A.NAZEV DESC, ID"},
             Case{"SELECT * FROM T", ""},
             Case{"SELECT * FROM (SELECT * FROM T ORDER BY X) Q", ""},
             Case{"SELECT 'ORDER BY X' FROM T -- ORDER BY Y\n", ""},
             Case{"SELECT * FROM T /* ORDER BY Z */ ORDER BY\r\n  DATUM DESC NULLS LAST ROWS 10", "DATUM DESC NULLS LAST"},
             Case{"SELECT A FROM T UNION SELECT B FROM U ORDER BY 1", "1"},
             Case{"SELECT * FROM T ORDER BY ID FOR UPDATE WITH LOCK", "ID"},
         }) {
        EXPECT_EQ(db::orderByClause(c.sql), QString::fromUtf8(c.clause)) << c.sql;
    }
    // The new clause is put where the old one stood and the line break before it is kept. A
    // statement without a clause gets it on a new line, and a ROWS part that followed stays behind
    // it.
    EXPECT_EQ(db::replaceOrderByClause("SELECT * FROM T\r\nORDER BY ID", "NAZEV DESC, ID"),
              QStringLiteral("SELECT * FROM T\r\nORDER BY NAZEV DESC, ID"));
    EXPECT_EQ(db::replaceOrderByClause("SELECT * FROM T", "ID"), QStringLiteral("SELECT * FROM T\r\nORDER BY ID"));
    EXPECT_EQ(db::replaceOrderByClause("SELECT * FROM T ORDER BY ID ROWS 5", "X"),
              QStringLiteral("SELECT * FROM T ORDER BY X\r\nROWS 5"));
    // An empty clause removes ORDER BY together with the line break before it, so nothing trails
    // after the table name.
    EXPECT_EQ(db::replaceOrderByClause("SELECT * FROM T\r\nORDER BY ID", ""), QStringLiteral("SELECT * FROM T"));
    EXPECT_EQ(db::replaceOrderByClause("SELECT * FROM (SELECT * FROM T ORDER BY X) Q", "Y"),
              QStringLiteral("SELECT * FROM (SELECT * FROM T ORDER BY X) Q\r\nORDER BY Y"));
}

TEST(SelectText, WhereConditions) {
    struct Case {
        const char* sql;
        const char* expected;
    };
    // An existing condition goes into parentheses before AND is added. Without them A = 1 OR B = 2
    // AND X = 1 would let through each row with A = 1. The break before the closing parenthesis
    // keeps it out of reach of a "--" comment ending the old text. In a UNION the condition goes
    // to the last select, and before GROUP BY or ORDER BY.
    for (const Case& c : {
             Case{"SELECT * FROM T", "SELECT * FROM T\r\nWHERE (X = 1)"},
             Case{"SELECT * FROM T ORDER BY ID", "SELECT * FROM T\r\nWHERE (X = 1)\r\nORDER BY ID"},
             Case{"SELECT * FROM T WHERE A = 1 OR B = 2 ORDER BY ID",
                  "SELECT * FROM T WHERE (A = 1 OR B = 2\r\n) AND (X = 1)\r\nORDER BY ID"},
             Case{"SELECT * FROM T WHERE A IN (SELECT A FROM U WHERE B = 1 ORDER BY 1)",
                  "SELECT * FROM T WHERE (A IN (SELECT A FROM U WHERE B = 1 ORDER BY 1)\r\n) AND (X = 1)"},
             Case{"SELECT A, COUNT(*) FROM T GROUP BY A", "SELECT A, COUNT(*) FROM T\r\nWHERE (X = 1)\r\nGROUP BY A"},
             Case{"SELECT A FROM T UNION SELECT A FROM U ORDER BY 1",
                  "SELECT A FROM T UNION SELECT A FROM U\r\nWHERE (X = 1)\r\nORDER BY 1"},
         }) {
        EXPECT_EQ(db::addWhereCondition(c.sql, "X = 1"), QString::fromUtf8(c.expected)) << c.sql;
    }
}

TEST(SelectText, ConditionsAndOrderByOfTheDataSet) {
    Rows r;
    r.ds.addCondition("SKUPINA", "P.SKUP = :SKUP", {{"SKUP", 2}});
    r.ds.addCondition("OD", "P.ID >= :OD", {{"OD", 900}});
    // A condition that was added is only noted down. The select text, and with it the parameter
    // list, changes at applyConditions().
    EXPECT_EQ(r.ds.paramNames(), QStringList{});
    r.ds.applyConditions();
    EXPECT_EQ(r.ds.paramNames(), (QStringList{"SKUP", "OD"}));
    r.ds.setOrderBy("P.ID DESC");
    EXPECT_EQ(r.ds.orderBy(), QStringLiteral("P.ID DESC"));
    r.ds.open();
    // SKUP is the remainder of ID by 3. From 900 up the IDs with remainder 2 run 902, 905 and so
    // on to 998, which makes 33; in descending order 998 comes first.
    EXPECT_EQ(r.id(), 998);
    EXPECT_EQ(r.ds.recordCount(), 33);
    // Like adding, cancelling shows in the open set at the refresh. The descending order is not a
    // condition and stays, so 998 is now the third record behind 1000 and 999.
    r.ds.cancelConditions();
    r.ds.refresh();
    EXPECT_EQ(r.ds.recordCount(), 1000);
    EXPECT_EQ(r.id(), 998) << "the current record found again";
    r.t.transaction().rollback();
}

TEST(Locate, PartialKeyCaseInsensitiveFromTheCurrentRecord) {
    Rows r;
    r.ds.open();
    using O = db::LocateOption;
    // Without the case option the small "p" matches none of the stored names, which begin with a
    // capital.
    EXPECT_FALSE(r.ds.locate("NAZEV", "položka 05", O::LocatePartialKey));
    ASSERT_TRUE(r.ds.locate("NAZEV", "položka 05", O::LocatePartialKey | O::LocateCaseInsensitive));
    // The first name beginning with "Položka 05" is 0500; 0050 does not match, as its text goes on
    // with 00.
    EXPECT_EQ(r.id(), 500);
    ASSERT_TRUE(r.ds.locate("NAZEV", "POLOŽKA 05", O::LocatePartialKey | O::LocateCaseInsensitive | O::LocateNext));
    // LocateNext begins behind the current record, so 500 is passed over though it matches too.
    EXPECT_EQ(r.id(), 501);
    ASSERT_TRUE(r.ds.locate("NAZEV", "Položka 05", O::LocatePartialKey | O::LocateFromCurrent));
    EXPECT_EQ(r.id(), 501) << "the current record counts";
    // Two fields as one text, from the start.
    ASSERT_TRUE(r.ds.locate("SKUP;NAZEV", QVariantList{0, "Položka 0"}, db::LocateOptions(O::LocatePartialKey)));
    // The search starts at the top again, although 501 was current, as no option says otherwise.
    // ID 3 is the first record with SKUP 0.
    EXPECT_EQ(r.id(), 3);
    const int before = r.ds.recNo();
    EXPECT_FALSE(r.ds.locate("NAZEV", "Nic", db::LocateOptions(O::LocatePartialKey)));
    // A search without a result leaves the current record where it was.
    EXPECT_EQ(r.ds.recNo(), before);
    r.t.transaction().rollback();
}

TEST(FilterAndSort, KeepBookmarksAndTheCurrentRecord) {
    Rows r;
    r.ds.open();
    r.ds.setRecNo(9);
    const DataSet::Bookmark b9 = r.ds.bookmark();
    const int skup = r.ds.fieldIndex("SKUP");
    // The filter is given the values of a record in field order. The index is looked up once and
    // captured, which saves a search by name for each of the 1000 rows.
    r.ds.setFilter([skup](const DataSet&, const QVector<QVariant>& v) { return v.at(skup).toLongLong() == 0; });
    r.ds.setFiltered(true);
    EXPECT_TRUE(r.ds.filtered());
    // The multiples of 3 up to 999 are 333 records. ID 9 passes the filter and stays current, now
    // as the third after 3 and 6.
    EXPECT_EQ(r.ds.recordCount(), 333);
    EXPECT_EQ(r.id(), 9);
    EXPECT_EQ(r.ds.recNo(), 3);
    r.ds.next();
    EXPECT_EQ(r.id(), 12);
    EXPECT_TRUE(r.ds.locate("ID", 300));
    EXPECT_FALSE(r.ds.locate("ID", 301)) << "filtered out";
    r.ds.setFiltered(false);
    EXPECT_EQ(r.id(), 300);
    EXPECT_EQ(r.ds.recordCount(), 1000);

    // The second list says for each field whether it sorts descending; here both do.
    r.ds.sortBy({"SKUP", "ID"}, {true, true});
    EXPECT_EQ(r.id(), 300) << "the current record stays";
    EXPECT_EQ(r.ds.valueAt(0, 0).toLongLong(), 998);  // SKUP 2 first, highest ID
    // Groups 2 and 1 come first with 333 and 334 records, so group 0 fills rows 667 to 999. Its
    // last three are 9, 6 and 3, which puts ID 9 at row 997.
    EXPECT_EQ(r.ds.rowOfBookmark(b9), 997) << "ID 9 before 6 and 3, the last of SKUP 0";
    ASSERT_TRUE(r.ds.gotoBookmark(b9));
    EXPECT_EQ(r.id(), 9);
    r.t.transaction().rollback();
}

TEST(MasterDetail, TheDetailFollowsItsMaster) {
    TestDatabase t(
        "CREATE TABLE M (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(10));"
        "CREATE TABLE D (ID INTEGER NOT NULL PRIMARY KEY, ID_M INTEGER, TXT VARCHAR(10));"
        "INSERT INTO M VALUES (1, 'a'); INSERT INTO M VALUES (2, 'b'); INSERT INTO M VALUES (3, 'c');"
        "INSERT INTO D VALUES (1, 1, 'x'); INSERT INTO D VALUES (2, 1, 'y'); INSERT INTO D VALUES (3, 2, 'z')");
    // detail is declared after master and so destroyed before it, which keeps its master pointer
    // good for as long as detail lives.
    DataSet master(&t.transaction()), detail(&t.transaction());
    master.setSelectSql("SELECT ID, NAZEV FROM M ORDER BY ID");
    detail.setSelectSql("SELECT ID, TXT FROM D WHERE ID_M = :MASTER_ID ORDER BY ID");
    // Each pair names a field of the master and the parameter of the detail's select that takes
    // its value: ID goes into :MASTER_ID.
    detail.setMaster(&master, {{"ID", "MASTER_ID"}});
    EXPECT_EQ(detail.master(), &master);
    master.open();
    // Nobody opened the detail; opening the master did. It shows the two rows of master 1, and
    // moves on by itself with each next() of the master.
    ASSERT_TRUE(detail.active());
    EXPECT_EQ(detail.recordCount(), 2);
    master.next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.asString("TXT"), QStringLiteral("z"));
    master.next();
    // Master 3 has no rows in D. The detail stays open and empty, which differs from being closed
    // as it is after master.close().
    EXPECT_TRUE(detail.active());
    EXPECT_TRUE(detail.isEmpty());
    master.close();
    EXPECT_FALSE(detail.active());
    // Passing no master undoes the link, so opening the former master leaves the detail closed.
    detail.setMaster(nullptr, {});
    master.open();
    EXPECT_FALSE(detail.active());
    t.transaction().commit();
}

TEST(ServerKeys, ReturningValuesAndTheKeyGenerator) {
    TestDatabase t(
        "CREATE GENERATOR GEN_K;"
        "CREATE TABLE K (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(20));"
        "SET TERM ^;"
        "CREATE TRIGGER K_BI FOR K BEFORE INSERT AS BEGIN"
        "  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_K, 1) + 100; END^"
        "SET TERM ;^");
    DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, NAZEV FROM K ORDER BY ID");
    // RETURNING hands the key back to the record. ID is left unset below, goes in as NULL, and the
    // trigger makes it 1 + 100 = 101; without RETURNING the set would not know that number.
    ds.setInsertSql("INSERT INTO K (ID, NAZEV) VALUES (:ID, :NAZEV) RETURNING ID");
    ds.setUpdateSql("UPDATE K SET NAZEV = :NAZEV WHERE ID = :OLD_ID");
    ds.open();
    ds.insert();
    ds.setValue("NAZEV", "první");
    ds.post();
    EXPECT_EQ(ds.value("ID").toLongLong(), 101) << "the key the trigger gave";
    // The next edit finds the record by that key.
    ds.edit();
    ds.setValue("NAZEV", "změna");
    // The update looks for :OLD_ID, so it reaches the row only if the returned 101 was also taken
    // over as the old key.
    EXPECT_NO_THROW(ds.post());

    // A key generator of the data set fills the key before the insert.
    ds.setInsertSql("INSERT INTO K (ID, NAZEV) VALUES (:ID, :NAZEV)");
    // The insert no longer returns the key, so it has to be known beforehand. The generator gives
    // 2 as its second value, and as ID is then not NULL the trigger leaves it alone and adds no
    // 100.
    ds.setKeyGenerator("ID", "GEN_K");
    ds.append();
    ds.setValue("NAZEV", "druhá");
    ds.post();
    EXPECT_EQ(ds.value("ID").toLongLong(), 2);
    ds.edit();
    ds.setValue("NAZEV", "změna 2");
    EXPECT_NO_THROW(ds.post());
    // Text that is more than the name of a generator is refused when it is set, before any
    // statement is run with it.
    EXPECT_THROW(ds.setKeyGenerator("ID", "GEN_K; DROP"), db::FbError);
    t.transaction().commit();
    // Read after the commit: each of the two edits must have changed its own row.
    EXPECT_EQ(t.scalar("SELECT NAZEV FROM K WHERE ID = 101"), QStringLiteral("změna"));
    EXPECT_EQ(t.scalar("SELECT NAZEV FROM K WHERE ID = 2"), QStringLiteral("změna 2"));
}

TEST(Raiser, StatementErrorsCarryTheDataSetName) {
    Rows r;
    r.ds.setName("setPolozky");
    r.ds.open();
    // Runs the call and gives the raiser named by the error, or "(none)" when nothing was raised,
    // so a statement that succeeds by mistake shows up as a failed comparison and not as a crash.
    auto raiserOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const db::FbError& e) {
            return e.raiserName();
        }
        return QStringLiteral("(none)");
    };
    r.ds.insert();
    r.ds.setValue("ID", 1);  // a duplicate key
    // The raiser is the name of the data set, a point and the statement that failed. The three
    // cases go through insert, update and delete.
    EXPECT_EQ(raiserOf([&] { r.ds.post(); }), QStringLiteral("setPolozky.InsertQuery"));
    // The failed post leaves the record pending, so it is cancelled before the next edit begins on
    // another one.
    r.ds.cancel();
    r.ds.setUpdateSql("UPDATE P SET NEEXISTUJE = 1 WHERE ID = :OLD_ID");
    r.ds.edit();
    r.ds.setValue("SKUP", 7);
    EXPECT_EQ(raiserOf([&] { r.ds.post(); }), QStringLiteral("setPolozky.UpdateQuery"));
    r.ds.cancel();
    r.ds.setDeleteSql("DELETE FROM NEEXISTUJE");
    EXPECT_EQ(raiserOf([&] { r.ds.remove(); }), QStringLiteral("setPolozky.DeleteQuery"));
    r.t.transaction().rollback();
}

TEST(Blobs, ReadOnFirstAccessAndStreamed) {
    TestDatabase t("CREATE TABLE S (ID INTEGER NOT NULL PRIMARY KEY, DATA BLOB, TXT BLOB SUB_TYPE TEXT)");
    DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, DATA, TXT FROM S ORDER BY ID");
    ds.setInsertSql("INSERT INTO S (ID, DATA, TXT) VALUES (:ID, :DATA, :TXT)");
    ds.setUpdateSql("UPDATE S SET DATA = :DATA WHERE ID = :OLD_ID");
    ds.open();
    // 300000 bytes are more than one blob segment can hold, as its length is a 16-bit number, so
    // the blob has to be written and read in pieces.
    QByteArray big(300000, '\0');
    // The values repeat every 256 bytes. As 7 is odd, each byte value occurs, zero included, so a
    // blob cut off at a zero byte would be noticed.
    for (int i = 0; i < big.size(); ++i) big[i] = char(i * 7);
    QBuffer in(&big);
    in.open(QIODevice::ReadOnly);
    ds.insert();
    ds.setValue("ID", 1);
    ds.setBlob(ds.fieldIndex("DATA"), in);
    ds.setValue("TXT", QString::fromUtf8("Žluťoučký kůň"));
    ds.post();
    // Closed and opened again, so that the values below come from the database and not from what
    // was just entered.
    ds.close();
    ds.open();
    QByteArray out;
    QBuffer sink(&out);
    sink.open(QIODevice::WriteOnly);
    // The streamed read and the plain value of the same field must give the same bytes.
    ds.readBlob(ds.fieldIndex("DATA"), sink);
    EXPECT_EQ(out, big);
    EXPECT_EQ(ds.value("DATA").toByteArray(), big);
    EXPECT_EQ(ds.value("TXT").toString(), QString::fromUtf8("Žluťoučký kůň"));
    // Editing keeps the blob (read into the edit buffer) and writes it back.
    ds.edit();
    // Nothing was changed, yet the update statement writes DATA. Had the blob not been read into
    // the edit buffer, this post would overwrite it; the length of 300000 checked at the end rules
    // that out.
    ds.post();
    t.transaction().commit();
    EXPECT_EQ(t.scalar("SELECT OCTET_LENGTH(DATA) FROM S"), QStringLiteral("300000"));
}

TEST(QueryParams, InvalidDatesAndTimesGoAsNullAlsoToTextParameters) {
    TestDatabase t("CREATE TABLE N (ID INTEGER, TXT VARCHAR(30))");
    t.transaction().start();
    db::Query q(&t.transaction());
    q.setSql("INSERT INTO N (ID, TXT) VALUES (:ID, :TXT)");
    // A QVariant holding an invalid QDate, QTime or QDateTime is itself valid, so a test of the
    // variant alone would not find these three. The fourth holds nothing at all.
    const QVariantList nulls{QVariant(QDate()), QVariant(QTime()), QVariant(QDateTime()), QVariant()};
    int id = 0;
    for (const QVariant& v : nulls) {
        // A text first, so that the message layout is that of a text.
        q.setParam("ID", ++id);
        q.setParam("TXT", QStringLiteral("předchozí"));
        q.execQuery();
        // Two rows for each value: odd IDs take the text, even IDs the value under test.
        q.setParam("ID", ++id);
        q.setParam("TXT", v);
        q.execQuery();
    }
    db::Query c(&t.transaction());
    c.setSql("SELECT COUNT(*) FROM N WHERE TXT IS NULL AND MOD(ID, 2) = 0");
    c.execQuery();
    // Four values make eight rows, and the four even ones, 2, 4, 6 and 8, must be NULL. An empty
    // string stored instead would not be counted.
    EXPECT_EQ(c.asInt64(0), 4);
    c.close();
    t.transaction().commit();
}
