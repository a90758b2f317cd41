// DataSet: buffered rows of a select with navigation, editing through the caller's
// statements, field metadata, locate, bookmarks and change notifications.
#include <gtest/gtest.h>

#include <QTimeZone>
#include <limits>

#include "DataSetValues.h"
#include "Db.h"
#include "DbTime.h"
#include "TestDatabase.h"

using db::DataSet;
using db::DataSetState;
using db::testing::TestDatabase;

namespace {

// The trigger is created before the rows, so it runs for these inserts too. The tests rely on the
// gaps: record 2 has NULL in N and D, record 3 has NULL in K, and C is computed by the server and
// cannot be written.
const char* kFixture =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A VARCHAR(40), N NUMERIC(15,2), D DATE,"
    " C COMPUTED BY (A || '!'), ZMENIL VARCHAR(20), K CHAR(5));"
    "SET TERM ^;"
    "CREATE TRIGGER T_BIU FOR T BEFORE INSERT OR UPDATE AS BEGIN NEW.ZMENIL = 'TRIGGER'; END^"
    "SET TERM ;^"
    "INSERT INTO T (ID, A, N, D, K) VALUES (1, 'Příliš žluťoučký kůň', 12.5, '2024-03-01', 'ab');"
    "INSERT INTO T (ID, A, N, D, K) VALUES (2, 'Úpěl', NULL, NULL, 'cd');"
    "INSERT INTO T (ID, A, N, D, K) VALUES (3, 'ďábelské ódy', -0.05, '2023-12-31', NULL)";

// The statements as the framework's generator writes them.
void setStatements(DataSet& ds) {
    // C and ZMENIL are read here but do not appear in the insert and update below, because the
    // server fills them. The ORDER BY makes row index 0 to 2 hold ID 1 to 3, which the tests count
    // on.
    ds.setSelectSql("SELECT T.ID, T.A, T.N, T.D, T.C, T.ZMENIL, T.K\r\nFROM T\r\nORDER BY T.ID");
    ds.setInsertSql("INSERT INTO T\r\n(ID, A, N, D, K)\r\nVALUES\r\n(:ID, :A, :N, :D, :K)");
    // :OLD_ID takes the value from before the edit and :ID the edited one. Both are needed once
    // the key changes: moving record 2 to 20 sets ID=20 where ID=2.
    ds.setUpdateSql("UPDATE T\r\nSET ID=:ID, A=:A, N=:N, D=:D, K=:K\r\nWHERE (ID=:OLD_ID)");
    ds.setDeleteSql("DELETE FROM T\r\nWHERE (ID=:OLD_ID)");
    // Looks the record up by its current key, so after a post that changed the key it still finds
    // the row just written.
    ds.setRefreshSql("SELECT T.ID, T.A, T.N, T.D, T.C, T.ZMENIL, T.K\r\nFROM T\r\nWHERE (ID=:ID)");
}

// Members are destroyed in reverse order, so the data set goes before the database whose
// transaction it points to. Swapping the two declarations would leave it with a dangling pointer
// during destruction. The data set is left closed, so that a test can replace statements or
// parameters before opening it.
struct Fixture {
    TestDatabase t{kFixture};
    DataSet ds;
    Fixture() {
        t.transaction().start();
        ds.setTransaction(&t.transaction());
        setStatements(ds);
    }
    // What the transaction of the data set sees in the table.
    QString dbValue(const QString& sql) {
        // Runs in the data set's own transaction, because posted edits are not committed and
        // another transaction would not see them.
        db::Query q(&t.transaction());
        q.setSql(sql);
        q.execQuery();
        // The marker tells a missing row from one whose column is NULL or empty. Trimming drops
        // the padding of CHAR values, but also blanks that belong to the text.
        return q.eof() ? QStringLiteral("<none>") : q.asString(0).trimmed();
    }
};

// Lists the keys in buffer order through valueAt, which leaves the cursor where it is, so a test
// can call it between navigation steps.
QList<qlonglong> ids(DataSet& ds) {
    QList<qlonglong> out;
    const int id = ds.fieldIndex("ID");
    for (int r = 0; r < ds.recordCount(); ++r) out << ds.valueAt(r, id).toLongLong();
    return out;
}

}  // namespace

TEST(DataSet, OpensWithTypedValuesAndFieldMetadata) {
    Fixture f;
    // Adds the expression E, which has no table column behind it and so must come out read-only
    // just like the computed column C.
    f.ds.setSelectSql("SELECT T.ID, T.A, T.N, T.D, T.C, T.K, T.A || 'x' AS E FROM T ORDER BY T.ID");
    f.ds.open();
    ASSERT_TRUE(f.ds.active());
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    EXPECT_EQ(f.ds.recordCount(), 3);
    ASSERT_EQ(f.ds.fieldCount(), 7);

    struct Meta {
        const char* name;
        db::FieldType type;
        bool required, readOnly;
    };
    // Only ID is declared NOT NULL, so only it is required. C and E are read-only for different
    // reasons: one is a computed column, the other an expression of the select.
    const Meta meta[] = {
        {"ID", db::FieldType::Integer, true, false}, {"A", db::FieldType::VarChar, false, false},
        {"N", db::FieldType::Numeric, false, false}, {"D", db::FieldType::Date, false, false},
        {"C", db::FieldType::VarChar, false, true},  {"K", db::FieldType::Char, false, false},
        {"E", db::FieldType::VarChar, false, true},
    };
    for (int i = 0; i < 7; ++i) {
        const db::DataSetField& fld = f.ds.field(i);
        EXPECT_EQ(fld.name, meta[i].name);
        EXPECT_EQ(fld.displayName, meta[i].name);
        EXPECT_EQ(fld.type, meta[i].type) << meta[i].name;
        EXPECT_EQ(fld.required, meta[i].required) << meta[i].name;
        EXPECT_EQ(fld.readOnly, meta[i].readOnly) << meta[i].name;
        EXPECT_FALSE(fld.calculated);
    }
    EXPECT_EQ(f.ds.field(1).size, 40);
    // The scale is a power of ten: NUMERIC(15,2) has scale -2, so 12.5 is held as 1250, meaning
    // 1250 * 10^-2.
    EXPECT_EQ(f.ds.field(2).scale, -2);

    EXPECT_EQ(f.ds.value("ID"), QVariant::fromValue(qlonglong(1)));
    EXPECT_EQ(f.ds.value("A"), QVariant(QString("Příliš žluťoučký kůň")));
    EXPECT_EQ(f.ds.value("N").value<db::Decimal>(), (db::Decimal{1250, -2}));
    EXPECT_EQ(f.ds.value("D"), QVariant(QDate(2024, 3, 1)));
    EXPECT_EQ(f.ds.value("C"), QVariant(QString("Příliš žluťoučký kůň!")));
    EXPECT_EQ(f.ds.asString("N"), "12.50");
    // Reading as an integer rounds instead of truncating, and a half goes up here: 12.50 gives 13.
    EXPECT_EQ(f.ds.asInt64("N"), 13);
    // Names are matched without regard to case. An unknown name gives -1 from fieldIndex but an
    // exception from value, so code that probes for a field has to use the former.
    EXPECT_EQ(f.ds.fieldIndex("e"), 6);
    EXPECT_EQ(f.ds.fieldIndex("NIC"), -1);
    EXPECT_THROW(f.ds.value("NIC"), db::FbError);

    f.ds.next();
    EXPECT_TRUE(f.ds.isNull("N"));
    EXPECT_FALSE(f.ds.value("D").isValid());

    // Settings the caller gave the fields stay when the data set is opened again.
    f.ds.field(1).displayName = "Název";
    f.ds.field(1).visible = false;
    f.ds.close();
    EXPECT_FALSE(f.ds.active());
    // Closing drops the field list, so references taken from field() must not be kept across it.
    // The caller's settings nevertheless come back with the next open.
    EXPECT_EQ(f.ds.fieldCount(), 0);
    f.ds.open();
    EXPECT_EQ(f.ds.field(1).displayName, "Název");
    EXPECT_FALSE(f.ds.field(1).visible);
}

// Every kind of column a row keeps, read from the rows held: each value of its field's
// type (integers qlonglong, fixed-point Decimal of the column's scale, floating double,
// texts QString, CHAR with its padding, dates, times, Prague date-times, bool, NULL as
// QVariant()), also for a column after texts and NULLs of every length, in rows fetched
// at open and on demand.
TEST(DataSet, ValuesOfEveryKindReadBackAsStored) {
    // Row 1 has ordinary values and an empty text at the end, row 2 is NULL except for its key,
    // and row 3 holds the limits of the integer types and a NULL in front of its later texts.
    TestDatabase t(
        "CREATE TABLE K (ID INTEGER, T1 VARCHAR(10), S SMALLINT, I INTEGER, B BIGINT, N4 NUMERIC(4,1),"
        " N9 NUMERIC(9,2), N18 NUMERIC(18,3), F FLOAT, DP DOUBLE PRECISION, D DATE, TS TIMESTAMP, TM TIME,"
        " CH CHAR(3), BO BOOLEAN, T2 VARCHAR(10));"
        "INSERT INTO K VALUES (1, 'Žluť', -7, 123456, 9000000000, -12.5, 1234567.89, -123456789012.345, 1.5,"
        " -2.25, '2024-02-29', '2024-07-01 12:34:56.789', '23:59:58', 'ab', TRUE, '');"
        "INSERT INTO K (ID) VALUES (2);"
        "INSERT INTO K VALUES (3, NULL, 32767, -2147483648, -9223372036854775808, 999.9, -0.01, 0.001, -0.5,"
        " 1e300, '1900-01-01', '1999-12-31 23:59:59.999', '00:00:00', 'xyz', FALSE, 'Ďábel');");
    const QTimeZone& prague = db::storedTimeZone();
    auto dec = [](qint64 value, int scale) { return QVariant::fromValue(db::Decimal{value, scale}); };
    // The literals are wrapped in their exact types because the type is compared as well as the
    // value. An empty pair of braces stands for NULL, an invalid QVariant, whereas the last value
    // of row 1 is an empty but valid QString. CHAR(3) pads 'ab' to three characters.
    const QList<QVariantList> want = {
        {qlonglong(1), QString::fromUtf8("Žluť"), qlonglong(-7), qlonglong(123456), qlonglong(9000000000LL),
         dec(-125, -1), dec(123456789, -2), dec(-123456789012345LL, -3), 1.5, -2.25, QDate(2024, 2, 29),
         QDateTime(QDate(2024, 7, 1), QTime(12, 34, 56, 789), prague), QTime(23, 59, 58),
         QStringLiteral("ab "), true, QString("")},
        {qlonglong(2), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {qlonglong(3),
         {},
         qlonglong(32767),
         qlonglong(-2147483648LL),
         qlonglong(std::numeric_limits<qint64>::min()),
         dec(9999, -1),
         dec(-1, -2),
         dec(1, -3),
         -0.5,
         1e300,
         QDate(1900, 1, 1),
         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), prague),
         QTime(0, 0),
         QStringLiteral("xyz"),
         false,
         QString::fromUtf8("Ďábel")},
    };
    t.transaction().start();
    // The columns once, and five times over: a row of more columns than one word of
    // null flags holds.
    for (const int times : {1, 5}) {
        DataSet ds(&t.transaction());
        // With three rows, a batch of two makes the loop below read both rows fetched at open and
        // a row fetched later.
        ds.setFetchBatch(2);  // the third row comes when it is read
        QStringList columns;
        // Five repetitions give 5 * 16 = 80 columns, more than the 64 bits of a word.
        for (int i = 0; i < times; ++i) columns << QStringLiteral("K.*");
        // Orders by position, since the name ID occurs several times when the columns are
        // repeated.
        ds.setSelectSql(
            QStringLiteral("SELECT %1 FROM K ORDER BY 1").arg(columns.join(QStringLiteral(", "))));
        ds.open();
        // Stops the test on a mismatch, because the loops below use the column count to index the
        // expected values.
        ASSERT_EQ(ds.fieldCount(), 16 * times);
        for (int r = 0; r < want.size(); ++r) {
            for (int c = 0; c < ds.fieldCount(); ++c) {
                SCOPED_TRACE(QStringLiteral("row %1, column %2 (%3)")
                                 .arg(r)
                                 .arg(c)
                                 .arg(ds.field(c).name)
                                 .toStdString());
                // The remainder maps a repeated column back to its original: column 35 is 35 % 16
                // = 3, the INTEGER column I.
                const QVariant v = ds.valueAt(r, c), w = want[r][c % 16];
                // QVariant compares numbers of different types by value, so an int 1 would equal a
                // qlonglong 1. The type therefore needs its own check.
                EXPECT_EQ(v.metaType(), w.metaType());
                EXPECT_TRUE(v == w) << db::valueText(v).toStdString() << " instead of "
                                    << db::valueText(w).toStdString();
                if (w.metaType() == QMetaType::fromType<QDateTime>()) {
                    // Two QDateTime values are equal when they mean the same instant, whatever
                    // their zones, so the comparison above would not notice a wrong zone.
                    EXPECT_EQ(v.toDateTime().timeZone(), prague);
                }
            }
        }
        // Row 3 is one past the last. Reading there gives an invalid value and does not throw.
        EXPECT_FALSE(ds.valueAt(3, 0).isValid());
    }
}

TEST(DataSet, RequiredFromDomainAndReadOnlyFromView) {
    TestDatabase t(
        "CREATE DOMAIN D_POVINNY AS VARCHAR(10) NOT NULL;"
        "CREATE TABLE U (ID INTEGER NOT NULL, P D_POVINNY, V VARCHAR(10));"
        "CREATE VIEW W (ID, P, DVAKRAT) AS SELECT ID, P, ID * 2 FROM U");
    t.transaction().start();
    DataSet ds(&t.transaction());
    // In an outer join the columns of U may be NULL in the result, but stay required.
    ds.setSelectSql("SELECT U.ID, U.P, U.V FROM RDB$DATABASE LEFT JOIN U ON 1 = 1");
    ds.open();
    EXPECT_TRUE(ds.field(0).required);
    EXPECT_TRUE(ds.field(1).required);
    EXPECT_FALSE(ds.field(2).required);
    ds.close();
    ds.setSelectSql("SELECT W.ID, W.P, W.DVAKRAT FROM W");
    ds.open();
    // A view column that passes a table column through stays writable and keeps the NOT NULL of
    // its domain, while DVAKRAT, computed as ID * 2, is read-only.
    EXPECT_FALSE(ds.field(0).readOnly);
    EXPECT_TRUE(ds.field(1).required);
    EXPECT_TRUE(ds.field(2).readOnly);
}

TEST(DataSet, Navigation) {
    Fixture f;
    f.ds.open();
    EXPECT_TRUE(f.ds.bof());
    EXPECT_FALSE(f.ds.eof());
    EXPECT_EQ(f.ds.recNo(), 1);

    f.ds.prior();  // before the first: stays, bof
    EXPECT_TRUE(f.ds.bof());
    EXPECT_EQ(f.ds.recNo(), 1);

    QList<qlonglong> seen;
    // eof becomes true only when next() is called on the last record, not on arriving there. That
    // is why the loop body sees all three records. The backward loop below depends on bof in the
    // same way.
    for (f.ds.first(); !f.ds.eof(); f.ds.next()) seen << f.ds.asInt64("ID");
    EXPECT_EQ(seen, (QList<qlonglong>{1, 2, 3}));
    EXPECT_EQ(f.ds.recNo(), 3);  // eof leaves the cursor on the last record

    seen.clear();
    for (f.ds.last(); !f.ds.bof(); f.ds.prior()) seen << f.ds.asInt64("ID");
    EXPECT_EQ(seen, (QList<qlonglong>{3, 2, 1}));

    f.ds.setRecNo(2);
    EXPECT_EQ(f.ds.asInt64("ID"), 2);
    // The backward loop ended with bof set; a successful setRecNo has to clear it.
    EXPECT_FALSE(f.ds.bof());
    EXPECT_FALSE(f.ds.eof());
    f.ds.setRecNo(9);  // outside the rows: no move
    EXPECT_EQ(f.ds.recNo(), 2);
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{1, 2, 3}));
}

TEST(DataSet, EmptyDataSet) {
    Fixture f;
    f.ds.setSelectSql("SELECT T.ID, T.A FROM T WHERE T.ID = :ID");
    f.ds.setParam("ID", 99);
    f.ds.open();
    EXPECT_TRUE(f.ds.isEmpty());
    EXPECT_TRUE(f.ds.bof());
    EXPECT_TRUE(f.ds.eof());
    EXPECT_EQ(f.ds.recordCount(), 0);
    // recNo counts from 1, so 0 is free to mean that there is no current record. In the same way,
    // -1 is the bookmark of no record.
    EXPECT_EQ(f.ds.recNo(), 0);
    EXPECT_EQ(f.ds.bookmark(), -1);
    EXPECT_FALSE(f.ds.value("A").isValid());
    // Moving in an empty data set does nothing, whereas remove() throws because it needs a record
    // to work on.
    f.ds.next();
    f.ds.last();
    EXPECT_TRUE(f.ds.eof());
    EXPECT_THROW(f.ds.remove(), db::FbError);
    EXPECT_FALSE(f.ds.locate("ID", 1));

    // The parameter of the select decides the rows.
    f.ds.setParam("ID", 2);
    // Runs the select again with the parameter's new value. Setting the parameter alone does not
    // change the rows already held.
    f.ds.refresh();
    EXPECT_EQ(f.ds.recordCount(), 1);
    EXPECT_EQ(f.ds.asString("A"), "Úpěl");
}

TEST(DataSet, EditPostRefreshesTheRecord) {
    Fixture f;
    f.ds.open();
    f.ds.setRecNo(2);
    // Values can be changed only between edit, insert or append and the closing post or cancel.
    EXPECT_THROW(f.ds.setValue("A", "x"), db::FbError);  // not editing
    f.ds.edit();
    EXPECT_EQ(f.ds.state(), DataSetState::Edit);
    EXPECT_FALSE(f.ds.modified());
    f.ds.setValue("A", QString("Kůň"));
    // The blank groups thousands and the comma is the decimal separator, so the text is 1234.5,
    // held as 123450 at scale -2.
    f.ds.setValue("N", "1 234,5");  // text into a numeric field
    f.ds.setValue("D", QDate(2025, 1, 31));
    EXPECT_THROW(f.ds.setValue("C", "x"), db::FbError);  // computed
    EXPECT_TRUE(f.ds.modified());
    EXPECT_EQ(f.ds.value("A"), QVariant(QString("Kůň")));
    // The value from before the edit is kept beside the new one until the post, because the :OLD_
    // parameters are filled from it.
    EXPECT_EQ(f.ds.oldValue(f.ds.fieldIndex("A")), QVariant(QString("Úpěl")));
    EXPECT_EQ(f.ds.value("N").value<db::Decimal>(), (db::Decimal{123450, -2}));
    f.ds.post();

    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    EXPECT_EQ(f.ds.recNo(), 2);
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 2"), "Kůň");
    EXPECT_EQ(f.dbValue("SELECT N FROM T WHERE ID = 2"), "1234.50");
    // Read again by the refresh statement: what the server and its trigger made of it.
    EXPECT_EQ(f.ds.asString("C"), "Kůň!");
    EXPECT_EQ(f.ds.asString("ZMENIL"), "TRIGGER");

    // The key itself may change: the update finds the record by its old value.
    f.ds.edit();
    // The update runs with ID=20 and OLD_ID=2, then the refresh statement looks for 20. A refresh
    // by the old key would find nothing.
    f.ds.setValue("ID", 20);
    f.ds.post();
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 20"), "Kůň");
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 2"), "<none>");
    EXPECT_EQ(f.ds.asInt64("ID"), 20);

    // The data set does not commit: the edits go with the transaction.
    f.t.transaction().rollback();
    EXPECT_EQ(f.t.scalar("SELECT A FROM T WHERE ID = 2"), "Úpěl");
}

TEST(DataSet, RefreshStatementWithOldParamsGetsTheOldValues) {
    Fixture f;
    f.ds.setRefreshSql("SELECT T.ID, T.A, T.ZMENIL FROM T WHERE (ID=:OLD_ID)");
    f.ds.open();
    f.ds.edit();
    f.ds.setValue("A", "Nový");
    f.ds.post();
    EXPECT_EQ(f.ds.asString("ZMENIL"), "TRIGGER");  // found by the old key 1

    // Found by the old key, which no longer exists: the posted values stay.
    f.ds.edit();
    // After this post :OLD_ID is still 1 while the row is already 10, so the refresh finds no row.
    // The post must accept that and not report an error, since the update itself succeeded.
    f.ds.setValue("ID", 10);
    f.ds.setValue("A", "Desátý");
    f.ds.post();
    EXPECT_EQ(f.ds.asInt64("ID"), 10);
    EXPECT_EQ(f.ds.asString("A"), "Desátý");
    // With no edit under way the old values equal the current ones, so :OLD_ID is now 10 and the
    // same statement finds the row.
    EXPECT_TRUE(f.ds.refreshRecord());  // now by its current key
    EXPECT_EQ(f.ds.asInt64("ID"), 10);
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 10"), "Desátý");
}

TEST(DataSet, CancelRestoresValues) {
    Fixture f;
    f.ds.open();
    f.ds.edit();
    f.ds.setValue("A", "zahozeno");
    // An invalid QVariant sets the field to NULL; cancel has to bring back the number as well as
    // the text.
    f.ds.setValue("N", QVariant());
    f.ds.cancel();
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    EXPECT_EQ(f.ds.asString("A"), "Příliš žluťoučký kůň");
    EXPECT_EQ(f.ds.value("N").value<db::Decimal>(), (db::Decimal{1250, -2}));
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 1"), "Příliš žluťoučký kůň");

    f.ds.setRecNo(2);
    f.ds.insert();
    EXPECT_EQ(f.ds.recordCount(), 4);
    // The new row takes position 2 and pushes the former record 2 down. It is counted in
    // recordCount before it is posted, and cancel removes it and returns to the record that was
    // pushed down.
    EXPECT_EQ(f.ds.recNo(), 2);
    f.ds.setValue("ID", 50);
    f.ds.cancel();
    EXPECT_EQ(f.ds.recordCount(), 3);
    EXPECT_EQ(f.ds.asInt64("ID"), 2);
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{1, 2, 3}));
    EXPECT_EQ(f.dbValue("SELECT COUNT(*) FROM T"), "3");
}

TEST(DataSet, InsertAndAppend) {
    Fixture f;
    f.ds.open();
    f.ds.setRecNo(2);
    int newRecords = 0;
    // Runs inside insert() and append(), when the new row can already be edited, so it can supply
    // defaults. The caller's later setValue calls can still override them.
    f.ds.onNewRecord = [&](DataSet& ds) {
        ++newRecords;
        ds.setValue("N", 1);
    };
    f.ds.insert();  // before the current record
    EXPECT_EQ(f.ds.state(), DataSetState::Insert);
    EXPECT_EQ(newRecords, 1);
    // A new row has no earlier state, so its old values are invalid, not copies of the defaults.
    EXPECT_FALSE(f.ds.oldValue(0).isValid());
    f.ds.setValue("ID", 4);
    f.ds.setValue("A", "Čtvrtý");
    f.ds.post();
    // The posted row stays where it was inserted, although the select orders by ID. Only running
    // the select again would sort it.
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{1, 4, 2, 3}));
    EXPECT_EQ(f.ds.recNo(), 2);
    EXPECT_EQ(f.ds.asString("ZMENIL"), "TRIGGER");
    EXPECT_EQ(f.ds.asString("C"), "Čtvrtý!");
    EXPECT_EQ(f.ds.value("N").value<db::Decimal>(), (db::Decimal{100, -2}));
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 4"), "Čtvrtý");

    f.ds.append();
    f.ds.setValue("ID", 5);
    f.ds.post();
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{1, 4, 2, 3, 5}));
    EXPECT_EQ(f.ds.recNo(), 5);
    // The handler ran for append as well: its 1 went through the NUMERIC(15,2) column and reads
    // back as 1.00.
    EXPECT_EQ(f.dbValue("SELECT N FROM T WHERE ID = 5"), "1.00");

    // Edit of an empty data set inserts.
    DataSet empty(&f.t.transaction());
    // The insert statement must be present, because edit() on an empty data set turns into an
    // insert and is refused without one.
    setStatements(empty);
    empty.setSelectSql("SELECT T.ID, T.A FROM T WHERE 1 = 0");
    empty.open();
    empty.edit();
    EXPECT_EQ(empty.state(), DataSetState::Insert);
    EXPECT_EQ(empty.recordCount(), 1);
}

TEST(DataSet, FailingPostKeepsTheEdit) {
    Fixture f;
    f.ds.open();
    f.ds.append();
    f.ds.setValue("ID", 1);  // duplicate key
    f.ds.setValue("A", "Neztratit");
    // The server rejects the duplicate key, but the data set stays in Insert with the typed
    // values. Correcting the key and posting again is then enough.
    EXPECT_THROW(f.ds.post(), db::FbError);
    EXPECT_EQ(f.ds.state(), DataSetState::Insert);
    EXPECT_EQ(f.ds.asString("A"), "Neztratit");
    EXPECT_EQ(f.ds.recordCount(), 4);
    f.ds.setValue("ID", 6);
    f.ds.post();
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 6"), "Neztratit");

    // The record went away under the data set: the update changes no row.
    f.ds.first();
    {
        // Deletes the row behind the data set's back but in the same transaction, so the buffer
        // still shows a record that the update can no longer match.
        db::Query q(&f.t.transaction());
        q.setSql("DELETE FROM T WHERE ID = 1");
        q.execQuery();
    }
    f.ds.edit();
    f.ds.setValue("A", "Také neztratit");
    // An update that matches no row is no error for the server, so the data set has to check the
    // number of changed rows itself. Otherwise the edit would be lost silently.
    EXPECT_THROW(f.ds.post(), db::FbError);
    EXPECT_EQ(f.ds.state(), DataSetState::Edit);
    EXPECT_EQ(f.ds.asString("A"), "Také neztratit");
    f.ds.cancel();

    // A value that does not fit its field is refused at once.
    f.ds.edit();
    // Conversion happens in setValue and not in post, so a refused value leaves the field as it
    // was and the edit open.
    EXPECT_THROW(f.ds.setValue("D", "není datum"), db::FbError);
    EXPECT_THROW(f.ds.setValue("ID", "x1"), db::FbError);
    EXPECT_EQ(f.ds.value("ID"), QVariant::fromValue(qlonglong(1)));
    f.ds.cancel();

    // Without the statement the data cannot change.
    DataSet ro(&f.t.transaction());
    ro.setSelectSql("SELECT T.ID FROM T");
    ro.open();
    // A missing statement is reported when the change begins, before anything is typed that could
    // not be saved.
    EXPECT_THROW(ro.edit(), db::FbError);
    EXPECT_THROW(ro.insert(), db::FbError);
    EXPECT_THROW(ro.remove(), db::FbError);
    EXPECT_EQ(ro.state(), DataSetState::Browse);
}

TEST(DataSet, DeleteAndBookmarks) {
    Fixture f;
    f.ds.open();
    f.ds.last();
    // A bookmark identifies a record, not a position: this one still leads to ID 3 after record 2
    // is removed and the row moves up.
    const DataSet::Bookmark third = f.ds.bookmark();
    f.ds.first();
    const DataSet::Bookmark first = f.ds.bookmark();
    f.ds.next();
    const DataSet::Bookmark second = f.ds.bookmark();
    EXPECT_NE(first, second);

    f.ds.remove();  // the second record
    EXPECT_EQ(f.dbValue("SELECT COUNT(*) FROM T WHERE ID = 2"), "0");
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{1, 3}));
    EXPECT_EQ(f.ds.asInt64("ID"), 3);  // the next record becomes current
    EXPECT_FALSE(f.ds.bookmarkValid(second));
    // A failed jump returns false and leaves the cursor on its record.
    EXPECT_FALSE(f.ds.gotoBookmark(second));
    EXPECT_EQ(f.ds.asInt64("ID"), 3);
    ASSERT_TRUE(f.ds.gotoBookmark(first));
    EXPECT_EQ(f.ds.asInt64("ID"), 1);
    ASSERT_TRUE(f.ds.gotoBookmark(third));
    EXPECT_EQ(f.ds.asInt64("ID"), 3);

    // After a refresh the records found again by their key keep their bookmarks.
    {
        // Key 0 sorts first, so after the refresh each old record sits one row lower. Bookmarks or
        // a cursor restored by row number would then point to the wrong records.
        db::Query q(&f.t.transaction());
        q.setSql("INSERT INTO T (ID, A) VALUES (0, 'nula')");
        q.execQuery();
    }
    f.ds.refresh();
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{0, 1, 3}));
    EXPECT_EQ(f.ds.asInt64("ID"), 3);  // still on the same record
    ASSERT_TRUE(f.ds.gotoBookmark(first));
    EXPECT_EQ(f.ds.asInt64("ID"), 1);

    f.ds.last();
    // No navigation is needed between the calls: after the last row is removed, a remaining one
    // becomes current, until the third call empties the data set.
    f.ds.remove();
    f.ds.remove();
    f.ds.remove();
    EXPECT_TRUE(f.ds.isEmpty());
    EXPECT_THROW(f.ds.remove(), db::FbError);
    EXPECT_EQ(f.dbValue("SELECT COUNT(*) FROM T"), "0");
}

TEST(DataSet, Locate) {
    Fixture f;
    f.ds.open();
    EXPECT_TRUE(f.ds.locate("A", QString("Úpěl")));
    EXPECT_EQ(f.ds.asInt64("ID"), 2);
    // Matching is case-sensitive by default. The flag in the next search turns that off, also for
    // accented letters.
    EXPECT_FALSE(f.ds.locate("A", QString("ÚPĚL")));
    EXPECT_EQ(f.ds.asInt64("ID"), 2);  // not found: the cursor stays
    EXPECT_TRUE(f.ds.locate("A", QString("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ"), true));
    EXPECT_EQ(f.ds.asInt64("ID"), 1);

    struct Case {
        QStringList fields;
        QVariantList values;
        qlonglong id;  // 0: not found
    };
    // The search value is converted to the field's type before comparing, so the text "-0,05"
    // finds the number -0.05. With several fields all must match in the same record: ID 1 with the
    // text of record 2 finds nothing. A value that cannot be converted counts as not found and
    // does not throw.
    const Case cases[] = {
        {{"N"}, {QString("-0,05")}, 3},
        {{"N"}, {12.5}, 1},
        {{"N"}, {QVariant()}, 2},  // NULL finds NULL
        {{"ID"}, {QString("3")}, 3},
        {{"D"}, {QDate(2023, 12, 31)}, 3},
        {{"K"}, {QString("cd")}, 2},  // CHAR padding does not count
        {{"ID", "A"}, {2, QString("Úpěl")}, 2},
        {{"ID", "A"}, {1, QString("Úpěl")}, 0},
        {{"D"}, {QString("není datum")}, 0},
    };
    for (const Case& c : cases) {
        // Puts the cursor back on the first record, so that no case starts from where the previous
        // one ended.
        f.ds.first();
        const bool found = f.ds.locate(c.fields, c.values);
        EXPECT_EQ(found, c.id != 0) << c.fields.join(',').toStdString();
        if (found) {
            EXPECT_EQ(f.ds.asInt64("ID"), c.id) << c.fields.join(',').toStdString();
        }
    }
    // A wrong field name is an error in the calling code, unlike a value that is simply absent, so
    // it throws.
    EXPECT_THROW(f.ds.locate("NIC", 1), db::FbError);
}

TEST(DataSet, MovingPostsAModifiedRecordAndCancelsAnUntouchedInsert) {
    Fixture f;
    f.ds.open();
    f.ds.edit();
    f.ds.setValue("A", "Posláno pohybem");
    // The pending change is posted before the cursor moves, so leaving a record saves it without
    // an explicit post.
    f.ds.next();
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    EXPECT_EQ(f.dbValue("SELECT A FROM T WHERE ID = 1"), "Posláno pohybem");
    EXPECT_EQ(f.ds.asInt64("ID"), 2);

    f.ds.append();
    // No value was set in the appended row, so moving away drops it and runs no insert statement.
    f.ds.first();
    EXPECT_EQ(f.ds.recordCount(), 3);
    EXPECT_EQ(f.dbValue("SELECT COUNT(*) FROM T"), "3");
}

TEST(DataSet, CalculatedFields) {
    Fixture f;
    // Has to be called while the data set is closed; the end of this test shows it refused on an
    // open one.
    f.ds.addCalculatedField("POPIS", db::FieldType::VarChar, 60);
    f.ds.onCalcFields = [](DataSet& ds) {
        // During this callback setValue may write the calculated field, although the field is
        // read-only for other callers. The data set presents the row being calculated, which need
        // not be the cursor's: row 2 is read below while the cursor is on row 0.
        ds.setValue("POPIS", QString::number(ds.asInt64("ID")) + ": " + ds.asString("A"));
    };
    f.ds.open();
    const int popis = f.ds.fieldIndex("POPIS");
    ASSERT_EQ(popis, f.ds.fieldCount() - 1);
    EXPECT_TRUE(f.ds.field(popis).calculated);
    EXPECT_TRUE(f.ds.field(popis).readOnly);
    EXPECT_EQ(f.ds.asString("POPIS"), "1: Příliš žluťoučký kůň");
    EXPECT_EQ(f.ds.valueAt(2, popis).toString(), "3: ďábelské ódy");

    f.ds.edit();
    f.ds.setValue("A", "Jiný");
    // Setting A recalculates the field during the edit, before any post, and cancel brings the
    // earlier text back too.
    EXPECT_EQ(f.ds.asString("POPIS"), "1: Jiný");
    EXPECT_THROW(f.ds.setValue("POPIS", "x"), db::FbError);
    f.ds.cancel();
    EXPECT_EQ(f.ds.asString("POPIS"), "1: Příliš žluťoučký kůň");
    EXPECT_THROW(f.ds.addCalculatedField("DALSI", db::FieldType::Integer), db::FbError);  // open
}

// A calculated field's label is its display name from the first opening on, and stays
// over a reopening; one without a label shows its name.
TEST(DataSet, CalculatedFieldsKeepTheirLabels) {
    Fixture f;
    f.ds.addCalculatedField("cKonP", db::FieldType::VarChar, 80, QStringLiteral("Osoba pověřená"));
    f.ds.addCalculatedField("cBez", db::FieldType::VarChar, 10);
    f.ds.addCalculatedField("cMezery", db::FieldType::VarChar, 10, QStringLiteral("   "));
    // Sets only one of the three fields; a handler need not fill every calculated field.
    f.ds.onCalcFields = [](DataSet& ds) { ds.setValue("cKonP", ds.asString("A")); };
    const std::pair<const char*, const char*> ocekavane[] = {
        {"cKonP", "Osoba pověřená"}, {"cBez", "cBez"}, {"cMezery", "cMezery"}};
    // The second pass checks that closing, which clears the field list, does not lose the
    // calculated fields or their labels.
    for (int otevreni = 0; otevreni < 2; ++otevreni) {
        f.ds.open();
        for (const auto& [pole, popisek] : ocekavane) {
            // Looked up anew in each pass, because the fields of the previous opening are gone
            // after close(). A label of blanks only counts as none, so cMezery falls back to its
            // name.
            const db::DataSetField* p = f.ds.findField(QString::fromLatin1(pole));
            ASSERT_NE(p, nullptr) << pole;
            EXPECT_EQ(p->displayName, QString::fromUtf8(popisek)) << pole << " opening " << otevreni;
        }
        EXPECT_EQ(f.ds.asString("cKonP"), "Příliš žluťoučký kůň");
        f.ds.close();
    }
}

TEST(DataSet, NotificationsForAGridModel) {
    Fixture f;
    using C = DataSet::Change;
    std::vector<std::pair<C, int>> events;
    // Rows in notifications count from 0, unlike recNo, which counts from 1.
    const int id = f.ds.addListener([&](C c, int row) { events.emplace_back(c, row); });
    // Returns the events gathered since the last call and clears them, so each check sees only
    // what the steps just before it caused.
    auto take = [&] {
        auto e = events;
        events.clear();
        return e;
    };
    using Events = std::vector<std::pair<C, int>>;

    f.ds.open();
    EXPECT_EQ(take(), (Events{{C::Opened, 0}, {C::StateChanged, 0}}));
    f.ds.next();
    EXPECT_EQ(take(), (Events{{C::ScrollPosition, 1}}));
    f.ds.edit();
    f.ds.setValue("A", "x");
    f.ds.post();
    // The events of three calls together, all for row 1. The state changes twice, into Edit and
    // back to Browse, and the closing RecordChanged lets a view show what the refresh statement
    // brought back.
    EXPECT_EQ(
        take(),
        (Events{{C::StateChanged, 1},
                {C::RecordChanged, 1},
                {C::UpdateRecord, 1},
                {C::StateChanged, 1},
                {C::RecordChanged, 1}}));
    f.ds.append();
    // The insertion is announced before the cursor moves to row 3, so a view already has that row
    // when it is told to go there.
    EXPECT_EQ(take(), (Events{{C::RecordInserted, 3}, {C::ScrollPosition, 3}, {C::StateChanged, 3}}));
    EXPECT_EQ(f.ds.recordCount(), 4);  // the new row counts for the grid
    f.ds.cancel();
    // Back on the record that was current before.
    EXPECT_EQ(take(), (Events{{C::RecordRemoved, 3}, {C::ScrollPosition, 1}, {C::StateChanged, 1}}));
    f.ds.first();
    take();
    f.ds.remove();
    // The cursor's row number is still 0, but another record is now there, so the move is
    // announced all the same.
    EXPECT_EQ(take(), (Events{{C::RecordRemoved, 0}, {C::ScrollPosition, 0}}));
    f.ds.refresh();
    EXPECT_EQ(take(), (Events{{C::Refreshed, 0}}));

    // A listener that removes itself while called.
    int calls = 0;
    int self = 0;
    // The lambda captures self by reference, because the id is known only after addListener
    // returns. Removing an entry during the call must not upset the loop that notifies the
    // listeners. Both moves below send events, but only the first reaches this one.
    self = f.ds.addListener([&](C, int) {
        ++calls;
        f.ds.removeListener(self);
    });
    f.ds.last();
    f.ds.first();
    EXPECT_EQ(calls, 1);

    take();
    f.ds.removeListener(id);
    f.ds.close();
    EXPECT_TRUE(events.empty());
}

TEST(DataSet, ParamsOfModifyStatementsFallBackToSelectParams) {
    Fixture f;
    // A detail data set: the master key comes from the select's parameter.
    f.ds.setSelectSql("SELECT T.ID, T.A FROM T WHERE T.N IS NOT DISTINCT FROM :MASTER ORDER BY T.ID");
    // The data set has fields ID and A but none called MASTER, so this value can come only from
    // the select's parameter, 12.50. That puts the new record 7 among the rows the select returns.
    f.ds.setInsertSql("INSERT INTO T (ID, A, N) VALUES (:ID, :A, :MASTER)");
    f.ds.setRefreshSql("");
    // A parameter name is accepted with its colon and in any case; reading it back as MASTER gives
    // the same value.
    f.ds.setParam(":master", QVariant::fromValue(db::Decimal{1250, -2}));
    EXPECT_EQ(f.ds.param("MASTER").value<db::Decimal>(), (db::Decimal{1250, -2}));
    f.ds.open();
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{1}));
    f.ds.append();
    f.ds.setValue("ID", 7);
    // With an empty refresh statement the post still works and simply does not read the record
    // again; only an explicit refreshRecord throws.
    f.ds.post();
    f.ds.refresh();
    EXPECT_EQ(ids(f.ds), (QList<qlonglong>{1, 7}));
    EXPECT_THROW(f.ds.refreshRecord(), db::FbError);  // no refresh statement
}

TEST(DataSetValues, ConvertsIntoTheFieldType) {
    // Builds a field with only the parts given here; the scale matters just for the Numeric cases.
    auto field = [](db::FieldType t, int scale = 0) {
        db::DataSetField f;
        f.name = "F";
        f.type = t;
        f.scale = scale;
        return f;
    };
    using db::FieldType;
    struct Case {
        db::DataSetField f;
        QVariant in;
        QVariant out;  // invalid with ok == false: refused
        bool ok;
    };
    // Numbers are rounded to the field's scale with halves away from zero: -1234.567 becomes
    // -123457 at scale -2, and 0.125 becomes 13. A Decimal is rescaled: 15 at scale -1 is 1.5, or
    // 1500 at scale -3. Values out of range are refused, such as 40000 for a SMALLINT, whose limit
    // is 32767. Empty text means NULL for an Integer field but stays a text for a VarChar one.
    const Case cases[] = {
        {field(FieldType::Integer), QString(" 42 "), QVariant::fromValue(qlonglong(42)), true},
        {field(FieldType::Integer), QString(""), QVariant(), true},
        {field(FieldType::Integer), 3000000000LL, QVariant(), false},
        {field(FieldType::SmallInt), 40000, QVariant(), false},
        {field(FieldType::BigInt), 2.6, QVariant::fromValue(qlonglong(3)), true},
        {field(FieldType::Numeric, -2), QString("-1 234,567"), QVariant::fromValue(db::Decimal{-123457, -2}),
         true},
        {field(FieldType::Numeric, -2), 0.125, QVariant::fromValue(db::Decimal{13, -2}), true},
        {field(FieldType::Numeric, -3), QVariant::fromValue(db::Decimal{15, -1}),
         QVariant::fromValue(db::Decimal{1500, -3}), true},
        {field(FieldType::Numeric, -2), QString("1,2,3"), QVariant(), false},
        {field(FieldType::Double), QString("2,5"), QVariant(2.5), true},
        {field(FieldType::Date), QString("31.1.2025"), QVariant(QDate(2025, 1, 31)), true},
        {field(FieldType::Date), QDateTime(QDate(2025, 1, 31), QTime(8, 0)), QVariant(QDate(2025, 1, 31)),
         true},
        {field(FieldType::Timestamp), QDate(2025, 1, 31),
         QVariant(QDateTime(QDate(2025, 1, 31), QTime(0, 0))), true},
        {field(FieldType::Time), QString("8:05:10"), QVariant(QTime(8, 5, 10)), true},
        {field(FieldType::VarChar), 12, QVariant(QString("12")), true},
        {field(FieldType::VarChar), QString(""), QVariant(QString("")), true},  // empty text is no NULL
        {field(FieldType::Boolean), QString("true"), QVariant(true), true},
        {field(FieldType::Boolean), QString("snad"), QVariant(), false},
        {field(FieldType::Integer), QVariant(QMetaType::fromType<int>()), QVariant(), true},  // typed NULL
    };
    for (const Case& c : cases) {
        // Starts as true, so a refusal passes only if the conversion itself clears the flag. The
        // flag is also what tells a refusal from a NULL, since both return an invalid QVariant.
        bool ok = true;
        const QVariant v = db::internal::convertValue(c.f, c.in, &ok);
        EXPECT_EQ(ok, c.ok) << c.in.toString().toStdString();
        EXPECT_EQ(v, c.out) << c.in.toString().toStdString();
        EXPECT_EQ(v.metaType(), c.out.metaType()) << c.in.toString().toStdString();
    }
    // Without the flag argument there is no other way to report a refusal, so the conversion
    // throws.
    EXPECT_THROW(db::internal::convertValue(field(FieldType::Date), QString("x")), db::FbError);
}
