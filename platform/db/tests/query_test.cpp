// Query: reading every column type, NULLs, Czech text through each character set,
// output rows of procedures and RETURNING, affected-row counts.
#include <gtest/gtest.h>

#include "DbTime.h"
#include "Db.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;

namespace {

// The text has 38 characters, 15 of them accented, so its length in bytes depends on the character
// set. It fits the VARCHAR(40) and VARCHAR(60) columns used below.
const QString kCzech = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy");

// Only ID is NOT NULL, so a test may insert a row with nothing but an ID. The order of the columns
// counts as well: "SELECT *" makes ID field 0 and S field 1, and the nullable checks use those
// positions.
const char* kTypes =
    "CREATE TABLE TYPY ("
    " ID INTEGER NOT NULL PRIMARY KEY,"
    " S SMALLINT, I INTEGER, B BIGINT,"
    " N92 NUMERIC(9,2), N184 NUMERIC(18,4), D41 DECIMAL(4,1),"
    " F FLOAT, DP DOUBLE PRECISION,"
    " C CHAR(10), V VARCHAR(60), CU CHAR(5) CHARACTER SET UTF8, VO VARCHAR(8) CHARACTER SET OCTETS,"
    " DT DATE, TM TIME, TS TIMESTAMP,"
    " BT BLOB SUB_TYPE TEXT, BB BLOB SUB_TYPE BINARY, BO BOOLEAN)";

// Runs one statement in its own committed transaction with the given parameters.
void run(db::Database& d, const QString& sql, const QVariantMap& params = {}) {
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setSql(sql);
    // Each key must be a parameter of the statement, because setParam throws for an unknown name.
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
    q.execQuery();
    // The commit makes the rows visible to the other transactions in which the callers read them
    // back.
    t.commit();
}

// Fixture with an empty TYPY table and a transaction that is already active, so a test can set a
// text on q and run it at once.
class QueryTest : public ::testing::Test {
  protected:
    QueryTest() : t(kTypes) {
        tr.setDefaultDatabase(&t.db());
        tr.start();
        q.setTransaction(&tr);
    }
    // Declared before tr and q so that the database outlives both when the members are destroyed
    // in reverse order.
    TestDatabase t;
    db::Transaction tr;
    db::Query q;
};

}  // namespace

TEST_F(QueryTest, ReadsEveryTypeWrittenThroughParameters) {
    QByteArray binary;
    // The pattern repeats every 251 bytes and includes zero bytes. As 251 is odd, blocks of a
    // power-of-two size do not all start alike, so swapped pieces or a cut at a zero byte would
    // fail the comparison.
    for (int i = 0; i < 70000; ++i) binary.append(char(i % 251));  // more than one segment
    q.setSql(
        "INSERT INTO TYPY (ID, S, I, B, N92, N184, D41, F, DP, C, V, CU, VO, DT, TM, TS, BT, BB, BO) VALUES "
        "(:ID, :S, :I, :B, :N92, :N184, :D41, :F, :DP, :C, :V, :CU, :VO, :DT, :TM, :TS, :BT, :BB, :BO)");
    q.setParam("ID", 1);
    q.setParam("S", -7);
    q.setParam("I", 123456);
    // This is 2^53 + 1; a detour through a double would give 9007199254740992.
    q.setParam("B", Q_INT64_C(9007199254740993));  // not exact as a double
    // A Decimal is an unscaled integer and a power of ten: {1250, -2} is 1250 × 10^-2, or 12.50.
    q.setParam("N92", QVariant::fromValue(db::Decimal{1250, -2}));
    // The unscaled value also lies beyond 2^53, so its last digits survive only if it stays an
    // integer all the way.
    q.setParam("N184", QVariant::fromValue(db::Decimal{Q_INT64_C(-12345678901234567), -4}));
    q.setParam("D41", "2.5");  // text into a decimal: the server converts
    q.setParam("F", 1.5);
    q.setParam("DP", 0.1);
    q.setParam("C", "abc");
    q.setParam("V", kCzech);
    q.setParam("CU", QString::fromUtf8("čř"));
    q.setParam("VO", QByteArray::fromHex("00ff80"));
    q.setParam("DT", QDate(2024, 2, 29));
    q.setParam("TM", QTime(13, 5, 9, 250));
    // Given without a time zone; the value read back has the same date and clock time in
    // db::storedTimeZone().
    q.setParam("TS", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)));
    q.setParam("BT", kCzech);
    q.setParam("BB", binary);
    q.setParam("BO", true);
    q.execQuery();
    EXPECT_EQ(q.rowsAffected(), 1);

    q.setSql("SELECT * FROM TYPY");
    q.execQuery();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt64("S"), -7);
    EXPECT_EQ(q.asInt64("I"), 123456);
    EXPECT_EQ(q.asInt64("B"), Q_INT64_C(9007199254740993));
    EXPECT_EQ(q.asString("B"), "9007199254740993");
    EXPECT_EQ(q.asDecimal("N92"), (db::Decimal{1250, -2}));
    // The text keeps the column's scale, so the trailing zero stays.
    EXPECT_EQ(q.asString("N92"), "12.50");
    EXPECT_DOUBLE_EQ(q.asDouble("N92"), 12.5);
    // Exactly half way, 12.5 goes up to 13; cutting off the fraction or rounding to the even
    // neighbour would both give 12.
    EXPECT_EQ(q.asInt64("N92"), 13);  // rounded
    EXPECT_EQ(q.asDecimal("N184"), (db::Decimal{Q_INT64_C(-12345678901234567), -4}));
    EXPECT_EQ(q.asString("N184"), "-1234567890123.4567");
    EXPECT_EQ(q.asString("D41"), "2.5");
    EXPECT_EQ(q.asString("F"), "1.5");
    EXPECT_DOUBLE_EQ(q.asDouble("DP"), 0.1);
    EXPECT_EQ(q.asString("DP"), "0.1");
    EXPECT_EQ(q.asString("C"), "abc       ");  // CHAR keeps its padding
    EXPECT_EQ(q.asString("V"), kCzech);
    // Padding counts characters, not bytes: two letters and three blanks fill CHAR(5), although
    // each of the two letters takes two bytes in UTF-8.
    EXPECT_EQ(q.asString("CU"), QString::fromUtf8("čř   "));
    EXPECT_EQ(q.asBytes("VO"), QByteArray::fromHex("00ff80"));
    EXPECT_EQ(q.asDate("DT"), QDate(2024, 2, 29));
    EXPECT_EQ(q.asString("DT"), "2024-02-29");
    EXPECT_EQ(q.asTime("TM"), QTime(13, 5, 9, 250));
    EXPECT_EQ(q.asString("TM"), "13:05:09.250");
    EXPECT_EQ(q.asDateTime("TS"), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58), db::storedTimeZone()));
    EXPECT_EQ(q.asString("TS"), "1999-12-31T23:59:58");
    EXPECT_EQ(q.asDate("TS"), QDate(1999, 12, 31));
    EXPECT_EQ(q.asString("BT"), kCzech);
    EXPECT_EQ(q.asBytes("BB"), binary);
    EXPECT_TRUE(q.asBoolean("BO"));
    EXPECT_EQ(q.asString("BO"), "true");

    // Typed values
    EXPECT_EQ(q.value("I").typeId(), QMetaType::LongLong);
    // A scaled number stays a Decimal inside the variant, so no digits are lost, and the variant
    // can still turn it into text.
    EXPECT_EQ(q.value("N92").value<db::Decimal>(), (db::Decimal{1250, -2}));
    EXPECT_EQ(q.value("N92").toString(), "12.50");
    EXPECT_EQ(q.value("V").toString(), kCzech);
    EXPECT_EQ(q.value("TS").toDateTime(), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58), db::storedTimeZone()));
    EXPECT_EQ(q.value("BB").toByteArray(), binary);
    EXPECT_EQ(q.value("BO").typeId(), QMetaType::Bool);

    // Field descriptions
    const db::FieldInfo& n = q.fieldInfo(q.fieldIndex("n92"));
    EXPECT_EQ(n.type, db::FieldType::Numeric);
    // The scale has the sign used in Decimal: NUMERIC(9,2) reports -2.
    EXPECT_EQ(n.scale, -2);
    EXPECT_EQ(n.relation, "TYPY");
    // Sizes are in characters. CU reports 5, though five UTF-8 characters may need up to 20 bytes.
    EXPECT_EQ(q.fieldInfo(q.fieldIndex("V")).size, 60);
    EXPECT_EQ(q.fieldInfo(q.fieldIndex("CU")).size, 5);
    EXPECT_EQ(q.fieldInfo(q.fieldIndex("BT")).type, db::FieldType::BlobText);
    EXPECT_EQ(q.fieldInfo(q.fieldIndex("BB")).type, db::FieldType::BlobBinary);
    EXPECT_FALSE(q.fieldInfo(0).nullable);
    EXPECT_TRUE(q.fieldInfo(1).nullable);

    q.next();
    EXPECT_TRUE(q.eof());
}

// Writes row 1 with NULL in four ways and row 2 with an empty text, then compares how NULL, an
// empty text and a missing row read.
TEST_F(QueryTest, NullsAndAnEmptyResultReadAsNull) {
    q.setSql("INSERT INTO TYPY (ID, I, V, DT, BT) VALUES (:ID, :I, :V, :DT, :BT)");
    q.setParam("ID", 1);
    q.setParam("I", QVariant());
    q.setParam("V", QVariant(QMetaType::fromType<QString>()));  // a null QString variant is NULL too
    q.setParam("DT", QDate());                                  // an invalid date is NULL
    q.setParam("BT", QVariant());
    q.execQuery();
    // Parameters keep their values after a run, so only ID and V are set for the second row; I, DT
    // and BT stay NULL.
    q.setParam("ID", 2);
    q.setParam("V", QString(""));  // an empty text is not NULL
    q.execQuery();

    db::Query s(&tr);
    s.setSql("SELECT ID, I, V, DT, BT, N92 FROM TYPY ORDER BY ID");
    s.execQuery();
    // Starts at 1 because ID has a value. N92 is NULL as well, since the INSERT does not mention
    // it.
    for (int f = 1; f < s.fieldCount(); ++f) {
        EXPECT_TRUE(s.isNull(f)) << f;
        EXPECT_FALSE(s.value(f).isValid()) << f;
    }
    // The typed readers do not throw on NULL but give an empty text, 0, a default Decimal or an
    // invalid date. Only isNull or value() can tell a NULL from a stored 0 or "".
    EXPECT_EQ(s.asString("I"), "");
    EXPECT_EQ(s.asInt64("I"), 0);
    EXPECT_EQ(s.asDecimal("N92"), db::Decimal{});
    EXPECT_FALSE(s.asDate("DT").isValid());
    s.next();
    EXPECT_FALSE(s.isNull("V"));
    EXPECT_EQ(s.asString("V"), "");

    s.setSql("SELECT ID, V FROM TYPY WHERE ID < 0");
    s.execQuery();
    EXPECT_TRUE(s.eof());
    // The columns are described even when no row came, and reading them gives NULL.
    EXPECT_EQ(s.fieldCount(), 2);
    EXPECT_TRUE(s.isNull(0));
    EXPECT_TRUE(s.isNull("V"));
    EXPECT_EQ(s.asString("V"), "");
    EXPECT_EQ(s.rowsAffected(), 0);
    EXPECT_THROW(s.asString("NENI"), db::FbError);
    // With two columns the valid indexes are 0 and 1. An unknown column is an error even on an
    // empty result, unlike a missing value.
    EXPECT_THROW(s.isNull(2), db::FbError);
}

// Repeats the round trip for two connection character sets, each time in a fresh database, with a
// column in the database's default set next to one declared UTF8.
TEST(QueryCharsets, CzechTextRoundTripsInEveryColumnType) {
    for (const char* lc : {"WIN1250", "UTF8"}) {
        SCOPED_TRACE(lc);
        TestDatabase t(
            "CREATE TABLE TX (C CHAR(40), V VARCHAR(40), B BLOB SUB_TYPE TEXT,"
            " VU VARCHAR(40) CHARACTER SET UTF8)");
        // A second connection to the same database, needed because the character set is chosen by
        // lc_ctype before open().
        db::Database d;
        d.setDatabaseName(t.connectionString());
        d.setParams({"user_name=SYSDBA", "password=", QString("lc_ctype=") + lc});
        d.open();
        // One value for ":T" fills all four columns.
        run(d, "INSERT INTO TX VALUES (:T, :T, :T, :T)", {{"T", kCzech}});
        // Text in the statement itself goes through the character set as well.
        run(d, QString("INSERT INTO TX VALUES ('%1', '%1', '%1', '%1')").arg(kCzech));

        db::Transaction tr(&d);
        tr.start();
        db::Query q(&tr);
        // The condition sends the text as a parameter once more. Both rows must match, the one
        // written through parameters and the one written as literals, so the two ways have to
        // store the same characters.
        q.setSql("SELECT C, V, B, VU, CHAR_LENGTH(V) FROM TX WHERE V = :T");
        q.setParam("T", kCzech);
        q.execQuery();
        for (int row = 0; row < 2; ++row) {
            ASSERT_FALSE(q.eof());
            // CHAR(40) adds two blanks to the 38 characters.
            EXPECT_EQ(q.asString(0), kCzech + QString(40 - kCzech.size(), ' '));
            EXPECT_EQ(q.asString(1), kCzech);
            EXPECT_EQ(q.asString(2), kCzech);
            EXPECT_EQ(q.asString(3), kCzech);
            EXPECT_EQ(q.asInt64(4), kCzech.size());  // the server counts characters, not bytes
            q.next();
        }
        EXPECT_TRUE(q.eof());
        // For a SELECT this is the number of rows fetched, so it is read after the loop has
        // reached the end.
        EXPECT_EQ(q.rowsAffected(), 2);
    }
}

TEST(QueryCharsets, NoneConnectionPassesBytes) {
    // A NONE connection passes the bytes unconverted (Latin-1 in memory).
    TestDatabase t("CREATE TABLE TX (V VARCHAR(10) CHARACTER SET NONE)");
    db::Database d;
    d.setDatabaseName(t.connectionString());
    d.setParams({"user_name=SYSDBA", "password=", "lc_ctype=NONE"});
    d.open();
    // Latin-1 maps each byte to the character with the same number, 0xE8 to U+00E8, so bytes of
    // any value pass through a QString and come back unchanged.
    run(d, "INSERT INTO TX VALUES (:V)", {{"V", QString::fromLatin1("\xe8\xe1")}});
    db::Transaction tr(&d);
    tr.start();
    db::Query q(&tr);
    q.setSql("SELECT V FROM TX");
    q.execQuery();
    EXPECT_EQ(q.asString(0), QString::fromLatin1("\xe8\xe1"));
    EXPECT_EQ(q.asBytes(0), QByteArray("\xe8\xe1"));
}

TEST_F(QueryTest, NavigatesRowsAndCounts) {
    // The fixture started tr before these rows are written, and its query must still see them.
    t.exec(
        "INSERT INTO TYPY (ID) VALUES (1); INSERT INTO TYPY (ID) VALUES (2); INSERT INTO TYPY (ID) VALUES "
        "(3)");
    q.setSql("SELECT ID FROM TYPY ORDER BY ID");
    q.execQuery();
    // execQuery leaves the cursor on the first row, so the loop below reads before it calls
    // next().
    EXPECT_TRUE(q.open());
    EXPECT_TRUE(q.bof());
    QList<qint64> ids;
    for (; !q.eof(); q.next()) ids << q.asInt64(0);
    EXPECT_EQ(ids, QList<qint64>({1, 2, 3}));
    // recordCount counts the rows fetched so far; it is 3 only because the loop went to the end.
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.rowsAffected(), 3);
    EXPECT_FALSE(q.bof());
    q.next();  // after the end: stays at the end
    EXPECT_TRUE(q.eof());
    q.close();
    // A closed query reports eof() as well, so a loop on eof() does not run on it; open() tells it
    // from a result read to its end.
    EXPECT_FALSE(q.open());
    EXPECT_TRUE(q.eof());

    // Executed again: the prepared statement is reused, the cursor starts over.
    q.execQuery();
    EXPECT_EQ(q.asInt64(0), 1);
    // Back to 1: the second run has fetched just its first row.
    EXPECT_EQ(q.recordCount(), 1);
}

// The cases form one sequence in one transaction, and each count depends on the rows left by those
// before it. IDs 1 to 3 are inserted, 3 is deleted, MERGE removes 2, and ID 4 is added and deleted
// again. Moving or dropping a case changes the numbers expected after it.
TEST(QueryRowsAffected, CountsPerStatementKind) {
    // SET TERM changes the terminator to "^" for the procedure, so that the semicolons in its body
    // do not end the CREATE statement.
    TestDatabase t(
        "CREATE TABLE T (ID INTEGER, X INTEGER);"
        "CREATE TABLE L (ID INTEGER);"
        "SET TERM ^ ;"
        "CREATE PROCEDURE P_ZMEN (OD INTEGER) AS BEGIN"
        "  UPDATE T SET X = 1 WHERE ID >= :OD;"
        "  INSERT INTO L VALUES (:OD);"
        "END^"
        "SET TERM ; ^");
    db::Transaction tr(&t.db());
    tr.start();
    db::Query q(&tr);
    struct Case {
        const char* sql;
        // The type is the engine's view, not the first word of the text: UPDATE OR INSERT and
        // MERGE both report Insert, even where they update or delete a row.
        db::StatementType type;
        qint64 rows;
    };
    const Case cases[] = {
        {"INSERT INTO T SELECT 1, 0 FROM RDB$DATABASE UNION ALL SELECT 2, 0 FROM RDB$DATABASE "
         "UNION ALL SELECT 3, 0 FROM RDB$DATABASE",
         db::StatementType::Insert, 3},
        {"UPDATE T SET X = 5 WHERE ID > 1", db::StatementType::Update, 2},
        {"UPDATE T SET X = 5 WHERE ID > 10", db::StatementType::Update, 0},
        {"SELECT ID FROM T", db::StatementType::Select, 1},  // rows fetched so far (of 3)
        {"DELETE FROM T WHERE ID = 3", db::StatementType::Delete, 1},
        {"UPDATE OR INSERT INTO T (ID, X) VALUES (1, 7) MATCHING (ID)", db::StatementType::Insert, 1},
        {"MERGE INTO T USING RDB$DATABASE ON T.ID = 2 WHEN MATCHED THEN DELETE", db::StatementType::Insert,
         1},
        // Other statements: the sum of the four counts of the statement itself (the
        // engine does not count what a called procedure does).
        {"EXECUTE BLOCK AS BEGIN INSERT INTO L VALUES (1); INSERT INTO L VALUES (2); END",
         db::StatementType::ExecProcedure, 2},
        {"EXECUTE PROCEDURE P_ZMEN 1", db::StatementType::ExecProcedure, 0},
        // A statement with output values (RETURNING) is one of them for the engine; a
        // DELETE reads the row it deletes (two counts).
        {"INSERT INTO T (ID, X) VALUES (4, 0) RETURNING ID", db::StatementType::ExecProcedure, 1},
        {"DELETE FROM T WHERE ID = 4 RETURNING X", db::StatementType::ExecProcedure, 2},
        {"CREATE TABLE U (ID INTEGER)", db::StatementType::Ddl, 0},
    };
    for (const Case& c : cases) {
        q.setSql(c.sql);
        q.execQuery();
        EXPECT_EQ(q.statementType(), c.type) << c.sql;
        EXPECT_EQ(q.rowsAffected(), c.rows) << c.sql;
    }
}

// Follows one query through a procedure with output values, an INSERT with RETURNING and a
// statement without output. The first two must give a row that is read like a fetched one.
TEST(QueryOutputRow, ProcedureAndReturningValuesAreTheCurrentRow) {
    TestDatabase t(
        "CREATE TABLE T (ID INTEGER NOT NULL, NAZEV VARCHAR(20));"
        "CREATE GENERATOR G_T;"
        "SET TERM ^ ;"
        "CREATE PROCEDURE GET_ID_T RETURNS (ID INTEGER, NAZEV VARCHAR(20)) AS BEGIN"
        "  ID = GEN_ID(G_T, 1); NAZEV = 'Řádek ' || ID;"
        "END^"
        "SET TERM ; ^");
    db::Transaction tr(&t.db());
    tr.start();
    db::Query q(&tr);
    q.setSql("EXECUTE PROCEDURE GET_ID_T");
    q.execQuery();
    EXPECT_EQ(q.statementType(), db::StatementType::ExecProcedure);
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt64("ID"), 1);
    EXPECT_EQ(q.asString("NAZEV"), QString::fromUtf8("Řádek 1"));
    tr.commit();
    // The values stay readable after the commit (the framework reads new ids so).
    EXPECT_EQ(q.asInt64("ID"), 1);

    // The commit ended the transaction, so it is started again before the next statement.
    tr.start();
    q.setSql("INSERT INTO T (ID, NAZEV) VALUES (GEN_ID(G_T, 1), :N) RETURNING ID, NAZEV");
    q.setParam("N", QString::fromUtf8("Žluť"));
    q.execQuery();
    ASSERT_FALSE(q.eof());
    // The generator goes on from the 1 the procedure took, so the new row gets 2.
    EXPECT_EQ(q.asInt64("ID"), 2);
    EXPECT_EQ(q.asString("NAZEV"), QString::fromUtf8("Žluť"));
    EXPECT_EQ(q.rowsAffected(), 1);

    q.setSql("DELETE FROM T");  // no output: no current row
    q.execQuery();
    EXPECT_TRUE(q.eof());
    // The two columns of the previous statement must not remain after setSql.
    EXPECT_EQ(q.fieldCount(), 0);
}

// One INSERT is run with values whose type and length change each time, so nothing about a
// parameter may be fixed by its first value.
TEST_F(QueryTest, ParameterValuesOfChangingKindsAndLengths) {
    q.setSql("INSERT INTO TYPY (ID, V, N92, I) VALUES (:ID, :V, :N, :I)");
    // Growing texts, numbers given as text, integers given as double and back.
    const QVariant ns[] = {QVariant(1), QVariant(QString("3.25")), QVariant(2.5),
                           QVariant::fromValue(db::Decimal{-5, -2})};
    for (int i = 0; i < 4; ++i) {
        q.setParam("ID", i);
        // Lengths are 0, 19, 38 and 57 characters, all within VARCHAR(60). The letter takes two
        // bytes in UTF-8, so the byte length can grow to 114.
        q.setParam("V", QString(i * 19, QChar(0x0159)));  // "ř" repeated, up to 57
        q.setParam("N", ns[i]);
        // Odd rows send the number as text, even rows as an integer: 0, "10", 20, "30".
        q.setParam("I", i % 2 ? QVariant(QString::number(i * 10)) : QVariant(i * 10));
        q.execQuery();
    }
    db::Query s(&tr);
    s.setSql("SELECT ID, CHAR_LENGTH(V), N92, I FROM TYPY ORDER BY ID");
    s.execQuery();
    // Whatever the kind of the value sent, the column gives two decimals: 1 reads as "1.00", and
    // {-5, -2} as "-0.05".
    const char* expectN[] = {"1.00", "3.25", "2.50", "-0.05"};
    for (int i = 0; i < 4; ++i, s.next()) {
        ASSERT_FALSE(s.eof());
        EXPECT_EQ(s.asInt64(1), i * 19);
        EXPECT_EQ(s.asString(2), expectN[i]);
        EXPECT_EQ(s.asInt64(3), i * 10);
    }
    // Too long for the column: the server refuses, and the query stays usable.
    q.setParam("ID", 9);
    // One character over the limit of 60.
    q.setParam("V", QString(61, 'x'));
    EXPECT_THROW(q.execQuery(), db::FbError);
    q.setParam("V", "ok");
    // Only V is replaced; the ID of 9 set before the failed run is still in place, and the
    // transaction is still active.
    EXPECT_NO_THROW(q.execQuery());
}

TEST_F(QueryTest, ParameterNamesAreSetInAnyLetterCase) {
    // Names written in the statement in lower and mixed case, set in any case; a name
    // that only begins or extends a parameter's is refused.
    q.setSql("INSERT INTO TYPY (ID, V, I, S) VALUES (:id, :Vv, :I, :IS)");
    q.setParam("ID", 1);
    q.setParam("vV", "první");
    q.setParam("i", 10);
    q.setParam("is", 11);
    q.execQuery();
    q.setParam("Id", 2);
    q.setParam("VV", "druhý");
    q.setParam("I", 20);
    q.setParam("IS", 21);
    q.execQuery();
    EXPECT_EQ(q.param("iD").toInt(), 2);
    EXPECT_EQ(q.paramIndex("vv"), q.paramIndex("VV"));
    // "V" only begins the parameter VV, and "ISX" extends IS; neither matches a whole name.
    EXPECT_THROW(q.setParam("V", 1), db::FbError);
    EXPECT_THROW(q.setParam("ISX", 1), db::FbError);

    db::Query s(&tr);
    s.setSql("SELECT ID, V, I, S FROM TYPY ORDER BY ID");
    s.execQuery();
    const int ids[] = {1, 2};
    const char* vs[] = {"první", "druhý"};
    for (int i = 0; i < 2; ++i, s.next()) {
        ASSERT_FALSE(s.eof());
        EXPECT_EQ(s.asInt64(0), ids[i]);
        EXPECT_EQ(s.asString(1), QString::fromUtf8(vs[i]));
        EXPECT_EQ(s.asInt64(2), ids[i] * 10);
        // Row 1 must hold 10 and 11, row 2 must hold 20 and 21.
        EXPECT_EQ(s.asInt64(3), ids[i] * 10 + 1);
    }
    EXPECT_TRUE(s.eof());
}

TEST_F(QueryTest, NeedsAnActiveTransaction) {
    // This transaction has a database but is never started, while b below has no transaction at
    // all. In both cases setSql is accepted and the error comes from execQuery.
    db::Transaction idle(&t.db());
    db::Query a(&idle);
    a.setSql("SELECT 1 FROM RDB$DATABASE");
    EXPECT_THROW(a.execQuery(), db::FbError);
    db::Query b;
    b.setSql("SELECT 1 FROM RDB$DATABASE");
    EXPECT_THROW(b.execQuery(), db::FbError);
    b.setTransaction(&tr);
    // The text set before the failed run is kept, so b works as soon as it has an active
    // transaction.
    b.execQuery();
    EXPECT_EQ(b.asInt64(0), 1);
    // The query was given no database itself; it takes the default database of its transaction.
    EXPECT_EQ(b.database(), &t.db());
}

TEST(QueryServer, TypesAndTextThroughTheServer) {
    // Must come before the database is created, so that without a server the test is skipped and
    // does not fail.
    DB_SKIP_WITHOUT_SERVER();
    TestDatabase t(kTypes, TestDatabase::Kind::Server);
    QByteArray binary(100000, '\0');
    for (int i = 0; i < binary.size(); ++i) binary[i] = char(i % 253);
    run(t.db(), "INSERT INTO TYPY (ID, V, C, BT, BB, N92, TS) VALUES (1, :T, :T, :T, :B, :N, :TS)",
        {{"T", kCzech.left(10)},
         {"B", binary},
         {"N", QVariant::fromValue(db::Decimal{-1, -2})},
         {"TS", QDateTime(QDate(2025, 1, 31), QTime(7, 8, 9))}});
    db::Transaction tr(&t.db());
    tr.start();
    db::Query q(&tr);
    q.setSql("SELECT V, C, BT, BB, N92, TS FROM TYPY WHERE ID = :ID");
    q.setParam("ID", 1);
    q.execQuery();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString("V"), kCzech.left(10));
    EXPECT_EQ(q.asString("C"), kCzech.left(10));
    EXPECT_EQ(q.asString("BT"), kCzech.left(10));
    EXPECT_EQ(q.asBytes("BB"), binary);
    // The unscaled -1 with scale -2 has no whole part; the text still needs its sign and both
    // zeros.
    EXPECT_EQ(q.asString("N92"), "-0.01");
    EXPECT_EQ(q.asDateTime("TS"), QDateTime(QDate(2025, 1, 31), QTime(7, 8, 9), db::storedTimeZone()));
}
