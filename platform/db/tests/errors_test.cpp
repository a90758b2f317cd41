// Errors: FbError from the Firebird status (codes, SQLCODE, SQLSTATE, message, object
// name), identifier check, exact decimals.
#include <gtest/gtest.h>
#include <ibase.h>

#include "Db.h"
#include "DbInternal.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;

namespace {

// Runs a statement that must fail and returns the error.
db::FbError failing(db::Database& d, const QString& sql) {
    // The error is returned by value, and the copy is made before q and tr go out of scope, so a
    // caller may read it when the transaction is already gone. Nothing is committed here.
    db::Transaction tr(&d);
    tr.start();
    db::Query q(&tr);
    q.setParamCheck(false);
    q.setSql(sql);
    try {
        q.execQuery();
    } catch (const db::FbError& e) {
        return e;
    }
    // ADD_FAILURE records the failure and goes on, which a function with a return value needs:
    // FAIL and the ASSERT macros return without one. The caller then gets an error with an empty
    // message.
    ADD_FAILURE() << "no error from " << sql.toStdString();
    return db::FbError(QString());
}

}  // namespace

TEST(FbError, CarriesTheServerStatus) {
    // The rows and constraints are laid out so that each failing insert breaks one rule alone: (1,
    // 7) passes the check but has no H row 7, while (-1, 1) refers to the existing H row 1 and
    // fails on ID > 0 only.
    TestDatabase t(
        "CREATE TABLE H (ID INTEGER NOT NULL, CONSTRAINT PK_H PRIMARY KEY (ID));"
        "CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY, H_ID INTEGER,"
        " CONSTRAINT FK_P_H FOREIGN KEY (H_ID) REFERENCES H (ID),"
        " CONSTRAINT CH_P_ID CHECK (ID > 0));"
        "CREATE EXCEPTION E_CHYBA 'Nelze uložit účet';"
        "INSERT INTO H VALUES (1)");
    struct Case {
        const char* sql;
        intptr_t gds;
        int sqlCode;
        const char* sqlState;
        const char* object;
        const char* fragment;
    };
    // The three DSQL errors share isc_dsql_error as their first code, so SQLCODE and SQLSTATE tell
    // them apart. A NOT NULL error names table and column ("H.ID"); a syntax error has no object
    // and gives an empty name.
    const Case cases[] = {
        {"INSERT INTO H VALUES (1)", isc_unique_key_violation, -803, "23000", "PK_H",
         "violation of PRIMARY or UNIQUE KEY constraint \"PK_H\" on table \"H\""},
        {"INSERT INTO P VALUES (1, 7)", isc_foreign_key, -530, "23000", "FK_P_H",
         "violation of FOREIGN KEY constraint \"FK_P_H\" on table \"P\""},
        {"INSERT INTO P VALUES (-1, 1)", isc_check_constraint, -297, "23000", "CH_P_ID",
         "Operation violates CHECK constraint CH_P_ID on view or table P"},
        {"INSERT INTO H VALUES (NULL)", isc_not_valid, -625, "23000", "H.ID", "validation error for column"},
        {"SELECT * FROM T_NENI", isc_dsql_error, -204, "42S02", "T_NENI", "Table unknown"},
        {"SELECT NENI FROM H", isc_dsql_error, -206, "42S22", "NENI", "Column unknown"},
        {"SELEKT 1", isc_dsql_error, -104, "42000", "", "Token unknown"},
    };
    for (const Case& c : cases) {
        const db::FbError e = failing(t.db(), c.sql);
        EXPECT_EQ(e.gdsCode(), c.gds) << c.sql << "\n" << e.message().toStdString();
        EXPECT_EQ(e.codes().front(), c.gds) << c.sql;
        EXPECT_EQ(e.sqlCode(), c.sqlCode) << c.sql;
        EXPECT_EQ(e.sqlState(), c.sqlState) << c.sql;
        EXPECT_EQ(e.objectName(), c.object) << c.sql;
        EXPECT_TRUE(e.message().contains(c.fragment)) << c.sql << "\n" << e.message().toStdString();
        // fromStdString decodes UTF-8, so what() has to hold the message as UTF-8.
        EXPECT_EQ(QString::fromStdString(e.what()), e.message());
    }

    // A user exception: its Czech text comes through the connection's character set.
    const db::FbError e = failing(t.db(), "EXECUTE BLOCK AS BEGIN EXCEPTION E_CHYBA; END");
    EXPECT_TRUE(e.hasCode(isc_except));
    EXPECT_TRUE(e.message().contains(QString::fromUtf8("Nelze uložit účet"))) << e.message().toStdString();
}

TEST(FbError, FromAStatusVector) {
    // A status vector is a run of tag and value pairs closed by isc_arg_end. Each isc_arg_gds
    // starts a message, and the number or string after it is that message's argument. The string
    // travels as a pointer in an intptr_t; a literal lives long enough for that.
    const intptr_t v[] = {isc_arg_gds,    isc_dsql_error, isc_arg_gds,    isc_sqlerr,
                          isc_arg_number, -204,           isc_arg_gds,    isc_dsql_relation_err,
                          isc_arg_gds,    isc_random,     isc_arg_string, intptr_t("T_X"),
                          isc_arg_end};
    const db::FbError e = db::internal::makeError(v);
    // Only values behind isc_arg_gds are codes: the arguments -204 and "T_X" must not get into the
    // list.
    EXPECT_EQ(e.codes(),
              (std::vector<intptr_t>{isc_dsql_error, isc_sqlerr, isc_dsql_relation_err, isc_random}));
    EXPECT_EQ(e.gdsCode(), isc_dsql_error);
    EXPECT_TRUE(e.hasCode(isc_random));
    EXPECT_FALSE(e.hasCode(isc_login));
    // Taken from the number that follows isc_sqlerr, not worked out from the first code.
    EXPECT_EQ(e.sqlCode(), -204);
    EXPECT_EQ(e.objectName(), "T_X");
    EXPECT_EQ(e.message(), "Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-T_X");

    // A status with no error and a plain message error.
    const intptr_t empty[] = {isc_arg_end};
    // With no code in the vector the result is 0, the same as for an error made from text alone.
    EXPECT_EQ(db::internal::makeError(empty).gdsCode(), 0);
    const db::FbError plain(QString::fromUtf8("Chyba č. 1"));
    EXPECT_EQ(plain.message(), QString::fromUtf8("Chyba č. 1"));
    EXPECT_EQ(plain.gdsCode(), 0);
    EXPECT_TRUE(plain.codes().empty());
}

TEST(Identifier, AcceptsOnlyPlainNames) {
    for (const char* ok : {"SUBJEKT", "a", "DB$PARAM", "TLM$PARAMS", "x_1", "ELP_PREPRAVA"}) {
        EXPECT_TRUE(db::isValidIdentifier(ok)) << ok;
        // The name comes back unchanged, its case included: "a" stays "a".
        EXPECT_EQ(db::checkIdentifier(ok), ok);
    }
    // A name starts with an ASCII letter and goes on with letters, digits, _ or $. So "_A" and
    // "$A" fail on their first character although "x_1" and "DB$PARAM" pass, and "ČÍSLO" fails on
    // its accents.
    for (const char* bad : {"", "1A", "_A", "$A", "A B", "A;DROP", "\"A\"", "A-B", "A'", "ČÍSLO", "A.B"}) {
        EXPECT_FALSE(db::isValidIdentifier(QString::fromUtf8(bad))) << bad;
        EXPECT_THROW(db::checkIdentifier(QString::fromUtf8(bad)), db::FbError) << bad;
    }
}

TEST(Decimal, TextAndDouble) {
    struct Case {
        qint64 value;
        int scale;
        const char* text;
    };
    // The number is value times ten to the scale: 1250 with -2 is 12.50. For -5 the whole part is
    // 0, so the sign has to be written separately. The lowest qint64 has no positive counterpart
    // in that type, so its digits cannot be had by simply negating it.
    const Case cases[] = {
        {1250, -2, "12.50"},
        {-5, -2, "-0.05"},
        {0, -2, "0.00"},
        {7, 0, "7"},
        {-1234567, -4, "-123.4567"},
        {std::numeric_limits<qint64>::min(), -2, "-92233720368547758.08"},
    };
    for (const Case& c : cases) {
        const db::Decimal d{c.value, c.scale};
        EXPECT_EQ(d.toString(), c.text);
    }
    EXPECT_EQ((db::Decimal{1250, -2}).toString(QLatin1Char(',')), "12,50");
    EXPECT_DOUBLE_EQ((db::Decimal{-1234567, -4}).toDouble(), -123.4567);
}
