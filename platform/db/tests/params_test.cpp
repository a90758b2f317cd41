// Named parameters: ":NAME" outside literals, quoted identifiers and comments; a repeated
// name is one value; with the check off the text reaches the server unchanged.
#include <gtest/gtest.h>

#include "Db.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;

// Runs parseParams alone, without a database. Names come back in upper case with one entry for
// each "?", in text order, so ":X", ":x" and ":X" give X three times; merging repeats shows only
// in Query::paramNames(). The last rows are the edges: ":1" is left as text, since a name does not
// begin with a digit, and a literal or comment that is never closed hides everything up to the
// end.
TEST(ParseParams, FindsNamesOnlyInStatementText) {
    struct Case {
        const char* sql;
        const char* parsed;
        QStringList names;
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :a AND B = :B_2", "SELECT * FROM T WHERE A = ? AND B = ?", {"A", "B_2"}},
        {"UPDATE T SET A = :X WHERE B = :x OR C = :X",
         "UPDATE T SET A = ? WHERE B = ? OR C = ?",
         {"X", "X", "X"}},
        {"SELECT ':A', 'it''s :B' FROM T WHERE C = :C", "SELECT ':A', 'it''s :B' FROM T WHERE C = ?", {"C"}},
        {"SELECT \"x:Y\", \"a\"\":Z\" FROM T WHERE D = :D",
         "SELECT \"x:Y\", \"a\"\":Z\" FROM T WHERE D = ?",
         {"D"}},
        {"SELECT 1 -- :E comment\nFROM T WHERE F = :F", "SELECT 1 -- :E comment\nFROM T WHERE F = ?", {"F"}},
        {"SELECT /* :G\n :H */ 1 FROM T WHERE I=:I", "SELECT /* :G\n :H */ 1 FROM T WHERE I=?", {"I"}},
        {"SELECT q'{:J}' FROM T WHERE K = :K", "SELECT q'{:J}' FROM T WHERE K = ?", {"K"}},
        {"SELECT 1 FROM T WHERE A = :ID$1,:DAT_ZMEN)",
         "SELECT 1 FROM T WHERE A = ?,?)",
         {"ID$1", "DAT_ZMEN"}},
        {"SELECT CAST('10:30' AS TIME), a :1 FROM T", "SELECT CAST('10:30' AS TIME), a :1 FROM T", {}},
        {"SELECT 'unterminated :A", "SELECT 'unterminated :A", {}},
        {"SELECT 1 /* open :A", "SELECT 1 /* open :A", {}},
    };
    for (const Case& c : cases) {
        const db::ParsedSql p = db::parseParams(c.sql);
        EXPECT_EQ(p.sql, c.parsed) << c.sql;
        EXPECT_EQ(p.names, c.names) << c.sql;
    }
}

// Gives the tests below a started transaction and a query attached to it, over a table whose
// columns all accept NULL.
class ParamsTest : public ::testing::Test {
  protected:
    ParamsTest() : t("CREATE TABLE T (ID INTEGER, NAZEV VARCHAR(30), POZN VARCHAR(30))") {
        tr.setDefaultDatabase(&t.db());
        tr.start();
        q.setTransaction(&tr);
    }
    // The order of the members matters: they are destroyed from last to first, so the query goes
    // before its transaction, and the transaction before the database it points to.
    TestDatabase t;
    db::Transaction tr;
    db::Query q;
};

TEST_F(ParamsTest, RepeatedNameIsOneValue) {
    // ":Nazev" and ":NAZEV" are one parameter. The "--" and ":NENI" stand inside a literal, so
    // they neither start a comment nor name a value.
    q.setSql("INSERT INTO T (ID, NAZEV, POZN) VALUES (:id, :Nazev, 'x:' || :NAZEV || ' -- :NENI')");
    EXPECT_EQ(q.paramNames(), QStringList({"ID", "NAZEV"}));
    EXPECT_TRUE(q.hasParam("nazev"));
    EXPECT_FALSE(q.hasParam("NENI"));
    q.setParam("Id", 1);
    q.setParam("nazev", QString::fromUtf8("Kůň"));
    EXPECT_EQ(q.param("NAZEV").toString(), QString::fromUtf8("Kůň"));
    EXPECT_THROW(q.setParam("NENI", 1), db::FbError);
    q.execQuery();

    db::Query s(&tr);
    // ":ID" is written twice but set once below; the single value has to reach both placeholders.
    s.setSql("SELECT NAZEV, POZN FROM T WHERE ID = :ID AND :ID > 0");
    s.setParam("ID", 1);
    s.execQuery();
    ASSERT_FALSE(s.eof());
    EXPECT_EQ(s.asString(0), QString::fromUtf8("Kůň"));
    EXPECT_EQ(s.asString(1), QString::fromUtf8("x:Kůň -- :NENI"));

    // Cleared parameters are NULL.
    q.clearParams();
    EXPECT_FALSE(q.param("ID").isValid());
    // The INSERT runs again with nothing set. POZN becomes NULL too, as joining text with NULL
    // gives NULL.
    q.execQuery();
    s.setSql("SELECT COUNT(*) FROM T WHERE ID IS NULL AND NAZEV IS NULL");
    s.execQuery();
    EXPECT_EQ(s.asInt64(0), 1);
}

TEST_F(ParamsTest, CheckOffSendsTheTextUnchanged) {
    // Switched off before setSql, so that the text is taken over without a search for names.
    q.setParamCheck(false);
    EXPECT_FALSE(q.paramCheck());
    q.setSql(
        "EXECUTE BLOCK AS DECLARE N INTEGER = 5; BEGIN"
        "  INSERT INTO T (ID, NAZEV) VALUES (:N, ':N');"
        "END");
    EXPECT_TRUE(q.paramNames().isEmpty());
    EXPECT_THROW(q.setParam("N", 1), db::FbError);
    q.execQuery();
    db::Query s(&tr);
    s.setSql("SELECT ID, NAZEV FROM T");
    s.execQuery();
    // The 5 comes from the block's own variable N, which shows that ":N" reached the server as
    // written.
    EXPECT_EQ(s.asInt64(0), 5);
    EXPECT_EQ(s.asString(1), ":N");

    // The same block with the check on takes ":N" for a parameter: the server refuses it.
    db::Query on(&tr);
    // sql() returns the text as it was set, and a new query has the check on by default.
    on.setSql(q.sql());
    EXPECT_EQ(on.paramNames(), QStringList({"N"}));
    EXPECT_THROW(on.execQuery(), db::FbError);
}

// The server's count of a statement's parameters decides before anything runs: a "?" the
// text does not name is refused with both counts, a statement without any runs (a "?" in a
// literal or a comment is none), and named parameters are bound.
TEST_F(ParamsTest, TheServersCountOfParametersIsCheckedBeforeTheStatementRuns) {
    // Repeated runs with new values leave IDs 1 to 3 in the table; the counts expected below rest
    // on these rows.
    q.setSql("INSERT INTO T (ID, NAZEV, POZN) VALUES (:ID, :NAZEV, :POZN)");
    for (int i = 1; i <= 3; ++i) {
        q.setParam("ID", i);
        q.setParam("NAZEV", QString("N%1").arg(i));
        q.setParam("POZN", QString("P%1").arg(i));
        q.execQuery();
    }
    struct Case {
        const char* sql;
        bool check;
        // The first number is the server's count, the second the number of named uses. "ID = :ID
        // OR ID = ?" has two placeholders for the server but one name, hence "(2 místo 1)".
        const char* refusal;  // nullptr: runs
    };
    const Case cases[] = {
        {"SELECT COUNT(*) FROM T", true, nullptr},
        {"SELECT COUNT(*) FROM T WHERE ID > :ID", true, nullptr},
        {"SELECT COUNT(*) FROM T WHERE NAZEV <> 'Proč?' /* ? */", true, nullptr},
        {"SELECT COUNT(*) FROM T WHERE ID = ?", false, "(1 místo 0)"},
        {"SELECT COUNT(*) FROM T WHERE ID = :ID OR ID = ?", true, "(2 místo 1)"},
        {"SELECT COUNT(*) FROM T WHERE ID IN (?, ?, ?)", false, "(3 místo 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        db::Query s(&tr);
        s.setParamCheck(c.check);
        s.setSql(c.sql);
        // Asked first because setParam throws for a name the statement does not have, and with the
        // check off it has none.
        if (s.hasParam("ID")) s.setParam("ID", 1);
        if (!c.refusal) {
            s.execQuery();
            // With ID set to 1, "ID > :ID" leaves rows 2 and 3; the statements without a parameter
            // count all three rows.
            EXPECT_EQ(s.asInt64(0), s.hasParam("ID") ? 2 : 3);
            continue;
        }
        try {
            s.execQuery();
            ADD_FAILURE() << "ran";
        } catch (const db::FbError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.refusal))) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Počet parametrů dotazu nesouhlasí")))
                << e.message().toStdString();
        }
    }
}
