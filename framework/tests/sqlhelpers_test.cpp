// SQL helpers: the owned query and its transaction handling, the one-call
// helpers, the save and delete steps, the system-table tests and the statement
// generator, on real embedded databases.
#include <gtest/gtest.h>

#include <QComboBox>

#include "DbTime.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;
using namespace DIdedi;

namespace {

// T has a computed column, BEZKLICE no key and DVA a key of two columns, one table for each shape
// the statement generator treats differently. The row in PODRIZENA points at record 1 of T, so
// that record cannot be deleted. Record 2 has blanks around its text to show trimming, and record
// 3 a NULL. The last statement has no semicolon, so a test that appends more must begin with one.
const char* const kFixture =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A VARCHAR(20), C COMPUTED BY (ID * 2));"
    "CREATE TABLE BEZKLICE (X INTEGER, Y VARCHAR(10));"
    "CREATE TABLE DVA (K1 INTEGER NOT NULL, K2 VARCHAR(5) NOT NULL, V VARCHAR(10),"
    " CONSTRAINT PK_DVA PRIMARY KEY (K1, K2));"
    "CREATE TABLE HODNOTY (ID INTEGER NOT NULL PRIMARY KEY, TEXT VARCHAR(40), CISLO NUMERIC(15,2),"
    " DATUM DATE, CAS TIMESTAMP);"
    "CREATE TABLE PODRIZENA (ID INTEGER NOT NULL PRIMARY KEY, ID_T INTEGER REFERENCES T (ID));"
    "CREATE GENERATOR GEN_SUBJEKT;"
    "CREATE GENERATOR GEN_ODPEVI;"
    "INSERT INTO T (ID, A) VALUES (1, 'jedna');"
    "INSERT INTO T (ID, A) VALUES (2, '  dvě ');"
    "INSERT INTO T (ID, A) VALUES (3, NULL);"
    "INSERT INTO PODRIZENA VALUES (1, 1);"
    "INSERT INTO HODNOTY VALUES (1, 'Příliš žluťoučký kůň', 12.50, '2024-03-07', '2024-03-07 09:05:00');"
    "INSERT INTO HODNOTY VALUES (2, 'abc', NULL, NULL, NULL)";

// Records the boxes shown while it lives and answers each with the given value. The hook keeps the
// guard's address, so a guard must not be copied. The destructor clears the hook instead of
// restoring an earlier one, so the lifetimes of two guards must not overlap.
struct HookGuard {
    QStringList texts;
    QStringList captions;
    explicit HookGuard(int answer) {
        RIdiro::DA_MessageBoxHook = [this, answer](const QString& t, const QString& c, int) {
            texts << t;
            captions << c;
            return answer;
        };
    }
    ~HookGuard() { RIdiro::DA_MessageBoxHook = nullptr; }
};

}  // namespace

TEST(BuildTableSql, FiveStatementsOfTableWithKeyAndComputedColumn) {
    TestDatabase t(QString::fromUtf8(kFixture));
    QString select, keySelect, insert, update, remove;
    ASSERT_TRUE(DA_BuildTableSql(&t.db(), "T", select, keySelect, insert, update, remove));
    // The computed column C is selected but missing from the insert and update below, because the
    // server does not accept values for it.
    EXPECT_EQ(select, "SELECT T.ID, T.A, T.C\r\nFROM T");
    EXPECT_EQ(keySelect, "SELECT T.ID, T.A, T.C\r\nFROM T\r\nWHERE (ID=:ID)");
    EXPECT_EQ(insert, "INSERT INTO T\r\n(ID, A)\r\nVALUES\r\n(:ID, :A)");
    // The key is both set and searched for, under two parameter names. Changing ID from 1 to 5
    // binds ID=5 and OLD_ID=1, so the old row is still found.
    EXPECT_EQ(update, "UPDATE T\r\nSET ID=:ID, A=:A\r\nWHERE (ID=:OLD_ID)");
    EXPECT_EQ(remove, "DELETE FROM T\r\nWHERE (ID=:OLD_ID)");

    // The last argument adds ordering by the key, and it shows only in the plain select.
    ASSERT_TRUE(DA_BuildTableSql(&t.db(), "T", select, keySelect, insert, update, remove, true));
    EXPECT_EQ(select, "SELECT T.ID, T.A, T.C\r\nFROM T\r\nORDER BY ID");

    ASSERT_TRUE(DA_BuildTableSql(&t.db(), "DVA", select, keySelect, insert, update, remove));
    EXPECT_EQ(update, "UPDATE DVA\r\nSET K1=:K1, K2=:K2, V=:V\r\nWHERE (K1=:OLD_K1) AND (K2=:OLD_K2)");
}

TEST(BuildTableSql, TableWithoutKeyGivesSelectAndInsertOnly) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // The outputs start as "x", so the empty texts expected below prove that statements needing a
    // key are cleared and not just skipped.
    QString select = "x", keySelect = "x", insert = "x", update = "x", remove = "x";
    // Ordering is asked for here too, but without a key there is nothing to order by and the
    // select stays plain.
    ASSERT_TRUE(DA_BuildTableSql(&t.db(), "BEZKLICE", select, keySelect, insert, update, remove, true));
    EXPECT_EQ(select, "SELECT BEZKLICE.X, BEZKLICE.Y\r\nFROM BEZKLICE");
    EXPECT_EQ(insert, "INSERT INTO BEZKLICE\r\n(X, Y)\r\nVALUES\r\n(:X, :Y)");
    EXPECT_EQ(keySelect, "");
    EXPECT_EQ(update, "");
    EXPECT_EQ(remove, "");

    // An empty name: false, outputs untouched.
    QString untouched = "u";
    EXPECT_FALSE(DA_BuildTableSql(&t.db(), "", untouched, keySelect, insert, update, remove));
    EXPECT_EQ(untouched, "u");
}

TEST(BuildTableSql, NamesThatAreNoPlainIdentifiersAreRefused) {
    TestDatabase t(QString::fromUtf8(kFixture) +
                   ";CREATE TABLE DIVNA (ID INTEGER NOT NULL PRIMARY KEY, \"Bad Col\" INTEGER)");
    QString s, k, i, u, d;
    // The table name goes into the statement text and cannot be bound as a parameter, so anything
    // but a plain identifier raises an error. The count of 3 at the end shows that the table and
    // its rows are still there.
    EXPECT_THROW(DA_BuildTableSql(&t.db(), "T; DROP TABLE T", s, k, i, u, d), db::FbError);
    // The table name is fine here; the quoted column with a blank in it is enough to refuse the
    // whole table.
    EXPECT_THROW(DA_BuildTableSql(&t.db(), "DIVNA", s, k, i, u, d), db::FbError);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM T"), "3");
}

TEST(PrimaryKey, ColumnsAndConditionOfCompositeKey) {
    TestDatabase t(QString::fromUtf8(kFixture));
    QString fields = "x", where = "x";
    // The name is given in lower case and still finds DVA. The column list has no blank after its
    // comma, which matters to a caller that splits it.
    ASSERT_TRUE(DA_GetPrimaryKey(&t.db(), "dva", fields, where));
    EXPECT_EQ(fields, "K1,K2");
    EXPECT_EQ(where, "(K1=:K1) AND (K2=:K2)");
    EXPECT_TRUE(t.transaction().active());  // left active
    // A table without a key gives false and clears both outputs, so the values of the previous
    // call do not linger.
    EXPECT_FALSE(DA_GetPrimaryKey(&t.db(), "BEZKLICE", fields, where));
    EXPECT_EQ(fields, "");
    EXPECT_EQ(where, "");
}

TEST(SqlHelpers, DefaultsForNoRowAndNull) {
    TestDatabase t(QString::fromUtf8(kFixture));
    db::Database* d = &t.db();
    const QDateTime def(QDate(2000, 1, 1), QTime(0, 0));
    // No row and a NULL in the row both lead to the default, so a caller cannot tell them apart by
    // the result. The integer calls use -5 and -6 to show that each default comes from its own
    // call.
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 99", d, "výchozí"), QString::fromUtf8("výchozí"));
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 3", d, "výchozí"), QString::fromUtf8("výchozí"));
    EXPECT_EQ(DA_SqlGetInt64("SELECT ID FROM T WHERE ID = 99", d, nullptr, -5), -5);
    EXPECT_EQ(DA_SqlGetInt64("SELECT CISLO FROM HODNOTY WHERE ID = 2", d, nullptr, -6), -6);
    EXPECT_EQ(DA_SqlGetDateTime("SELECT CAS FROM HODNOTY WHERE ID = 99", d, nullptr, def), def);
    EXPECT_EQ(DA_SqlGetDateTime("SELECT CAS FROM HODNOTY WHERE ID = 2", d, nullptr, def), def);
    EXPECT_FALSE(DA_SqlExists("SELECT ID FROM T WHERE ID = 99", d));

    QString a = "x", b = "x", c = "x", e = "x";
    // This helper takes no default: without a row all four outputs are emptied, whatever they
    // held.
    DA_SqlGetValues("SELECT ID, A FROM T WHERE ID = 99", d, a, b, c, e);
    EXPECT_EQ(QStringList({a, b, c, e}), QStringList({"", "", "", ""}));
}

TEST(SqlHelpers, ValuesOfTheFirstRow) {
    TestDatabase t(QString::fromUtf8(kFixture));
    db::Database* d = &t.db();
    EXPECT_EQ(DA_SqlGetString("SELECT TEXT FROM HODNOTY WHERE ID = :ID", d, "", nullptr, {{"ID", 1}}),
              QString::fromUtf8("Příliš žluťoučký kůň"));
    EXPECT_EQ(DA_SqlGetInt64("SELECT COUNT(*) FROM T", d), 3);
    // The expected time is built in the zone used for stored times; without it the comparison
    // would depend on the machine's local zone.
    EXPECT_EQ(DA_SqlGetDateTime("SELECT CAS FROM HODNOTY WHERE ID = 1", d),
              QDateTime(QDate(2024, 3, 7), QTime(9, 5, 0), db::storedTimeZone()));
    EXPECT_TRUE(DA_SqlExists("SELECT ID FROM T", d));
    // A text that is no integer is a conversion error.
    EXPECT_THROW(DA_SqlGetInt64("SELECT TEXT FROM HODNOTY WHERE ID = 2", d), DAerror::EConvertError);
    // This comes right after a call that threw, so a failed conversion does not leave a
    // transaction open either.
    EXPECT_FALSE(t.transaction().active());  // the helper committed what it started

    // Four outputs on two columns: the last two stay empty. Texts in the system's format.
    QString id = "x", cislo = "x", datum = "x", cas = "x";
    DA_SqlGetValues("SELECT ID, CISLO FROM HODNOTY WHERE ID = 1", d, id, cislo, datum, cas);
    // The stored 12.50 comes out as "12,5", with a decimal comma and no trailing zero, so the text
    // does not keep the two places of the column.
    EXPECT_EQ(QStringList({id, cislo, datum, cas}), QStringList({"1", "12,5", "", ""}));
    DA_SqlGetValues("SELECT DATUM, CAS FROM HODNOTY WHERE ID = :ID", d, {{"ID", 1}}, datum, cas);
    EXPECT_EQ(datum, "07.03.2024");
    EXPECT_EQ(cas, "07.03.2024 09:05:00");
}

TEST(SqlHelpers, ExecInsideActiveTransactionStaysUncommitted) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // A second connection sees only committed data, so it can tell whether the helper has
    // committed.
    auto other = t.connect();
    t.transaction().start();
    // The result is the number of rows changed: IDs 1 and 2 meet the condition, hence 2. As the
    // caller started the transaction, the helper leaves the commit to the caller, and the other
    // connection still reads the old text.
    EXPECT_EQ(DA_SqlExec("UPDATE T SET A = :A WHERE ID <= 2", &t.db(), {{"A", "nová"}}), 2);
    EXPECT_TRUE(t.transaction().active());
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 1", other.get()), "jedna");
    t.transaction().commit();
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 1", other.get()), QString::fromUtf8("nová"));
    other->close();
}

TEST(SqlHelpers, ExecWithInactiveTransactionCommits) {
    TestDatabase t(QString::fromUtf8(kFixture));
    auto other = t.connect();
    EXPECT_EQ(DA_SqlExec("UPDATE T SET A = 'x' WHERE ID = 1", &t.db()), 1);
    // Nobody had started a transaction, so the helper opens one, commits it and leaves it
    // inactive, and the change is visible outside at once.
    EXPECT_FALSE(t.transaction().active());
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 1", other.get()), "x");
    // A statement that matches no row is not an error; it returns 0.
    EXPECT_EQ(DA_SqlExec("DELETE FROM T WHERE ID = 99", &t.db()), 0);
    other->close();
}

TEST(SqlHelpers, FailingStatementCleansUpAndRaises) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // ID 1 already exists, so the insert breaks the primary key. The helper had started the
    // transaction itself and must end it before the error reaches the caller.
    EXPECT_THROW(DA_SqlExec("INSERT INTO T (ID) VALUES (1)", &t.db()), db::FbError);
    EXPECT_FALSE(t.transaction().active());
    // The caller's transaction stays active and its earlier work stays.
    t.transaction().start();
    DA_SqlExec("UPDATE T SET A = 'před' WHERE ID = 2", &t.db());
    // Only the failing statement is undone. The helper must not roll back here, or the update made
    // before it would be lost with it.
    EXPECT_THROW(DA_SqlExec("INSERT INTO T (ID) VALUES (1)", &t.db()), db::FbError);
    ASSERT_TRUE(t.transaction().active());
    t.transaction().commit();
    EXPECT_EQ(t.scalar("SELECT A FROM T WHERE ID = 2"), QString::fromUtf8("před"));
}

TEST(OwnedQuery, CallersQueryIsReusedAndKept) {
    TestDatabase t(QString::fromUtf8(kFixture));
    db::Transaction tr(&t.db());
    db::Query own(&tr);
    // The query is opened with another statement first, to show what happens to a cursor the
    // caller still had open.
    own.setSql("SELECT ID FROM T ORDER BY ID");
    tr.start();
    own.execQuery();
    ASSERT_TRUE(own.open());
    // The helper closes the caller's query, puts its own SQL in and closes it again after reading.
    // The earlier result and statement are gone afterwards, so a caller must not pass a query it
    // is still reading.
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 1", &own), "jedna");
    EXPECT_FALSE(own.open());
    EXPECT_EQ(own.sql(), "SELECT A FROM T WHERE ID = 1");
    EXPECT_TRUE(tr.active());  // the caller's own transaction
    tr.commit();

    // A data set: a new query on its transaction.
    db::DataSet ds(&tr);
    // The data set only lends its transaction, which was inactive after the commit above, so the
    // helper ends it again when done.
    EXPECT_EQ(DA_SqlGetInt64("SELECT COUNT(*) FROM T", &ds), 3);
    EXPECT_FALSE(tr.active());

    // A transaction given wins over the object; an object of another kind is refused.
    db::Transaction other(&t.db());
    // With a null object the transaction alone is enough to run the query.
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 1", nullptr, "", &other), "jedna");
    try {
        // A transaction passed in the place of the database object is not accepted and raises an
        // exception; it has to go in its own argument.
        DA_SqlExec("SELECT 1 FROM RDB$DATABASE", &tr);
        FAIL();
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Neočekávaný databázový objekt"));
    }
}

TEST(SqlHelpers, FillListsAndCombos) {
    TestDatabase t(QString::fromUtf8(kFixture));
    QStringList list{"staré"};
    // The last argument keeps the entries already in the list. The rows follow them: the blanks
    // around record 2 are trimmed and the NULL of record 3 becomes an empty entry, so entries and
    // rows stay in step.
    EXPECT_TRUE(DA_SqlFillStrings("SELECT A FROM T ORDER BY ID", &t.db(), list, true));
    EXPECT_EQ(list, QStringList({QString::fromUtf8("staré"), "jedna", QString::fromUtf8("dvě"), ""}));
    // Without that argument the list is emptied first, even when no row follows and the result is
    // false.
    EXPECT_FALSE(DA_SqlFillStrings("SELECT A FROM T WHERE ID = 99", &t.db(), list));
    EXPECT_TRUE(list.isEmpty());
    // The cast picks the overload that takes a pointer; a null list gives false and no crash.
    EXPECT_FALSE(DA_SqlFillStrings("SELECT A FROM T", &t.db(), static_cast<QStringList*>(nullptr)));

    QComboBox combo;
    EXPECT_TRUE(DA_SqlFillComboBox("SELECT A FROM T WHERE ID < 3 ORDER BY ID", &t.db(), &combo));
    EXPECT_EQ(combo.count(), 2);
    // After filling, the first item is selected, so the combo box is not left without a choice.
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_FALSE(DA_SqlFillComboBox("SELECT A FROM T WHERE ID = 99", &t.db(), &combo));
    EXPECT_EQ(combo.count(), 0);

    QStringList second{"x"};
    // Returns the number of rows and fills both targets in the same order, so that index 0 is
    // record 2 in each. The old "x" is replaced.
    EXPECT_EQ(DA_SqlFillComboBoxAndStrings("SELECT A, ID FROM T WHERE ID < 3 ORDER BY ID DESC", &t.db(),
                                           &combo, second),
              2);
    EXPECT_EQ(combo.itemText(0), QString::fromUtf8("dvě"));
    EXPECT_EQ(second, QStringList({"2", "1"}));

    // The IDs run parallel to the items: the ID at the combo box's current index belongs to the
    // chosen text. The 7 is dropped, because an old entry would shift every pair by one.
    TDynamicArrayInt64 ids{7};
    DA_SqlFillComboBoxAndIds("SELECT A, ID FROM T WHERE ID < 3 ORDER BY A DESC", &t.db(), &combo, ids);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "jedna");
    EXPECT_EQ(ids, TDynamicArrayInt64({1, 2}));
}

TEST(SystemTables, TableFieldAndLength) {
    TestDatabase t(QString::fromUtf8(kFixture));
    HookGuard boxes(RIdiro::IDOK);
    // Without an active transaction the test refuses and says why.
    EXPECT_FALSE(DA_TableExists(&t.db(), "T"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0],
              QString::fromUtf8("Není spuštěna transakce! Nelze zjistit zda existuje tabulka 'T'."));
    EXPECT_EQ(boxes.captions[0], QString::fromUtf8("Upozornění"));

    t.transaction().start();
    // Table and column names are found in lower case too.
    EXPECT_TRUE(DA_TableExists(&t.db(), "hodnoty"));
    EXPECT_FALSE(DA_TableExists(&t.db(), "NENI"));
    EXPECT_TRUE(DA_FieldExists(&t.db(), "hodnoty", "text"));
    EXPECT_FALSE(DA_FieldExists(&t.db(), "HODNOTY", "NENI"));
    EXPECT_EQ(DA_GetFieldLength(&t.db(), "HODNOTY", "TEXT"), 40);
    // A missing column and a missing table both give -1, which no real length can be.
    EXPECT_EQ(DA_GetFieldLength(&t.db(), "HODNOTY", "NENI"), -1);
    EXPECT_EQ(DA_GetFieldLength(&t.db(), "NENI", "TEXT"), -1);
    // Still the one box from the start: an object that does not exist is an ordinary answer and
    // shows no message.
    EXPECT_EQ(boxes.texts.size(), 1);

    db::Database closed;
    // This database has neither a connection nor a running transaction, and the message names the
    // connection, so that is checked first.
    EXPECT_FALSE(DA_TableExists(&closed, "T"));
    EXPECT_EQ(boxes.texts.last(),
              QString::fromUtf8("Není připojena databáze! Nelze zjistit zda existuje tabulka 'T'."));
}

TEST(SystemTables, GeneratorsAndSubjectLinkColumn) {
    TestDatabase t(QString::fromUtf8(kFixture));
    // A separate connection is used so that closing it leaves the one in t open; the two starting
    // states are compared below.
    auto d = t.connect();
    d->close();
    // GEN_SPIS is missing: false only when it is asked for. A closed database is closed again.
    EXPECT_TRUE(DA_DbMaGeneratory(d.get(), false, true, false, false));
    EXPECT_FALSE(d->connected());
    EXPECT_FALSE(DA_DbMaGeneratory(d.get(), false, true, true, false));
    EXPECT_FALSE(d->connected());
    EXPECT_TRUE(DA_DbMaGeneratory(&t.db(), true, false, false, false));
    // The counterpart to the closed case: a database that was open on entry stays open.
    EXPECT_TRUE(t.db().connected());

    EXPECT_FALSE(DA_DbMaIdSubTlm(&t.db()));
    t.exec("ALTER TABLE BEZKLICE ADD ID_SUBTLM INTEGER");
    // The new column is committed before the test looks for it, since a change to a table takes
    // effect in Firebird at the commit.
    t.transaction().commit();
    EXPECT_TRUE(DA_DbMaIdSubTlm(&t.db()));
}

TEST(Names, DbObjectNameKeeps31CharactersBeforeCleaning) {
    // The cut at 31 characters falls inside "roku" and leaves "rok". Accents are removed and the
    // blanks between words become underscores.
    EXPECT_EQ(DA_TextToDbObjectName(QString::fromUtf8("Přehled odpadů podle kódu a roku 2024 xyz")),
              QString::fromUtf8("Prehled_odpadu_podle_kodu_a_rok"));
    // Blanks at either end are dropped and do not turn into underscores.
    EXPECT_EQ(DA_TextToDbObjectName(QString::fromUtf8(" Žádost ")), "Zadost");
}

TEST(EditSteps, PostChecksRequiredFieldsAndAbortsSilently) {
    TestDatabase t(QString::fromUtf8(kFixture));
    QString select, keySelect, insert, update, remove;
    ASSERT_TRUE(DA_BuildTableSql(&t.db(), "T", select, keySelect, insert, update, remove));
    // Ends the transaction in which the table was examined, so that start() below begins a new one
    // for the edits.
    t.transaction().commit();
    db::DataSet ds(t.db().defaultTransaction());
    ds.setSelectSql(select + " ORDER BY ID");
    ds.setInsertSql(insert);
    ds.setUpdateSql(update);
    ds.setDeleteSql(remove);
    t.transaction().start();
    ds.open();
    // The message for a missing value names the field by this text, not by its column name.
    ds.field(ds.fieldIndex("ID")).displayName = QString::fromUtf8("Číslo");

    HookGuard boxes(RIdiro::IDOK);
    int focused = -1;
    // The handler is global and holds a reference to the local variable, so it is cleared again
    // right after the call.
    DA_FocusFieldHandler = [&](db::DataSet&, int index) { focused = index; };
    ds.append();
    ds.setValue("A", "nový");
    // ID is a required column and still empty, so the box is shown, the field gets the focus and
    // EAbort leaves the function. The new row stays in editing, which is why setting ID below is
    // enough to post it.
    EXPECT_THROW(DA_PostDataSet(ds), DAerror::EAbort);
    DA_FocusFieldHandler = nullptr;
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("Údaj 'Číslo' musí být vyplněn!"));
    EXPECT_EQ(boxes.captions[0], QString::fromUtf8("Upozornění"));
    EXPECT_EQ(focused, ds.fieldIndex("ID"));

    ds.setValue("ID", 10);
    EXPECT_TRUE(DA_PostDataSet(ds));
    EXPECT_TRUE(t.transaction().active());  // committed retaining
    // The row is visible to a second connection while the first still has its transaction active,
    // so the data set can stay open after a post.
    auto other = t.connect();
    EXPECT_EQ(DA_SqlGetString("SELECT A FROM T WHERE ID = 10", other.get()), QString::fromUtf8("nový"));

    // A server error is shown translated and aborts as well.
    ds.append();
    ds.setValue("ID", 1);
    EXPECT_THROW(DA_PostDataSet(ds), DAerror::EAbort);
    // Only the beginning of the text is compared, as the rest of the message is not fixed by this
    // test.
    EXPECT_TRUE(boxes.texts.last().startsWith(
        QString::fromUtf8("Pokus o uložení duplicitního záznamu v tabulce \"T\"")))
        << boxes.texts.last().toStdString();
    // The rejected row is still being edited after the abort and has to be dropped before the data
    // set is closed.
    ds.cancel();
    ds.close();
    other->close();
}

TEST(EditSteps, DeleteAsksUnlessDashAndReportsErrors) {
    TestDatabase t(QString::fromUtf8(kFixture));
    db::DataSet ds(t.db().defaultTransaction());
    ds.setSelectSql("SELECT ID, A FROM T ORDER BY ID");
    ds.setDeleteSql("DELETE FROM T WHERE ID = :OLD_ID");
    t.transaction().start();
    ds.open();
    {
        HookGuard no(RIdiro::IDNO);
        // An empty text stands for the standard question. After No the result is false and all
        // three records remain.
        EXPECT_FALSE(DA_DeleteRecord(ds, "", true));
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_EQ(no.texts[0], QString::fromUtf8("Opravdu si přejete smazat vybraný záznam?"));
        EXPECT_EQ(no.captions[0], "Dotaz");
        EXPECT_EQ(ds.recordCount(), 3);
    }
    {
        HookGuard boxes(RIdiro::IDOK);
        // Record 1 has a child row: the error is shown with its context and aborts.
        EXPECT_THROW(DA_DeleteRecord(ds, "-", true), DAerror::EAbort);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith(
            QString::fromUtf8("Chyba při mazání záznamu!\r\n\r\nPorušení závislosti na jiné tabulce")))
            << boxes.texts[0].toStdString();
        // The failed delete left the data set on record 1, so one step leads to record 2, which
        // has no child row.
        ds.next();
        EXPECT_TRUE(DA_DeleteRecord(ds, "-", true));  // no question
        EXPECT_EQ(boxes.texts.size(), 1);
    }
    EXPECT_EQ(ds.recordCount(), 2);
    auto other = t.connect();
    // Two records seen from a second connection mean that the delete was committed and not just
    // removed from the data set.
    EXPECT_EQ(DA_SqlGetInt64("SELECT COUNT(*) FROM T", other.get()), 2);
    other->close();
    ds.close();
    db::DataSet closed(t.db().defaultTransaction());
    // A data set that was never opened has no record to delete, so the result is false and not an
    // exception.
    EXPECT_FALSE(DA_DeleteRecord(closed, "-", true));
}
