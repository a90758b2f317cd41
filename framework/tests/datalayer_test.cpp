// The framework on the data layer: the owned query after a failing commit, the raiser
// name of data-set errors in the Czech texts, the after-scroll call of the
// several-value locate, the stored password that must come back, and the Dunsel box.
#include <gtest/gtest.h>

#include "DAdbmsg.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "ZIRiraz.h"
#include "uGlobalEventHandler.h"

using db::testing::TestDatabase;

namespace {

// While an object lives, message boxes are recorded in texts and answered with the given answer
// instead of being shown. The hook holds a pointer to this object, so it must not be copied or
// moved. The destructor sets the hook to null rather than restoring a former one, so two catchers
// must not overlap.
struct BoxCatcher {
    QStringList texts;
    explicit BoxCatcher(int answer) {
        RIdiro::DA_MessageBoxHook = [this, answer](const QString& t, const QString&, int) {
            texts << t;
            return answer;
        };
    }
    ~BoxCatcher() { RIdiro::DA_MessageBoxHook = nullptr; }
};

}  // namespace

// A helper called with no transaction running starts its own and must also end it, even when the
// commit fails. If the failed one stayed open, the INSERT below would take it for the caller's
// transaction and not commit.
TEST(OwnedQuery, FailedCommitOfItsOwnTransactionIsRolledBackAndLaterWritesLand) {
    TestDatabase t(
        "CREATE TABLE T (ID INTEGER);"
        "CREATE VIEW V AS SELECT ID FROM T;"
        "CREATE TABLE LOG (ID INTEGER)");
    // The engine refuses the drop only when it commits: a view depends on the table.
    EXPECT_THROW(DIdedi::DA_SqlExec(QStringLiteral("DROP TABLE T"), &t.db()), db::FbError);
    EXPECT_FALSE(t.transaction().active()) << "the helper's own transaction must not stay open";

    EXPECT_EQ(DIdedi::DA_SqlExec(QStringLiteral("INSERT INTO LOG (ID) VALUES (7)"), &t.db()), 1);
    EXPECT_FALSE(t.transaction().active());
    // A second connection sees only committed data, so its count of 1 proves a real commit and not
    // just a row visible inside the writing transaction.
    auto other = t.connect();
    other->defaultTransaction()->start();
    EXPECT_EQ(DIdedi::DA_SqlGetInt64(QStringLiteral("SELECT COUNT(*) FROM LOG"), other.get()), 1)
        << "the insert after the failed drop was committed";
    // The refused drop must leave no trace: the system catalogue still lists table T.
    EXPECT_EQ(DIdedi::DA_SqlGetInt64(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                                    "RDB$RELATION_NAME = 'T'"),
                                     other.get()),
              1);
    other->defaultTransaction()->commit();
}

TEST(OwnedQuery, FailedCommitInsideTheCallersTransactionIsTheCallersToEnd) {
    TestDatabase t("CREATE TABLE T (ID INTEGER); CREATE VIEW V AS SELECT ID FROM T");
    // Starting the transaction here is what makes it the caller's. The same DROP that threw in the
    // test above now passes, because the helper leaves the commit out.
    t.transaction().start();
    // Inside the caller's transaction the helper commits nothing; the error comes with
    // the caller's commit, and the caller's transaction stays the caller's.
    DIdedi::DA_SqlExec(QStringLiteral("DROP TABLE T"), &t.db());
    EXPECT_TRUE(t.transaction().active());
    EXPECT_THROW(t.transaction().commit(), db::FbError);
    // The failed commit has not ended the transaction, so the caller still has to roll it back.
    t.transaction().rollback();
}

// Row 1 of ZARIZENI refers to row 1 of SUBJEKT, so deleting that subject breaks FK_ZAR_SUB. The
// test follows this error through the delete helper to the message the user reads.
TEST(RaiserName, ForeignKeyErrorOfADeleteThroughTheDataSetUnderOlm) {
    TestDatabase t(
        "CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(20));"
        "CREATE TABLE ZARIZENI (ID INTEGER NOT NULL PRIMARY KEY, ID_SUB INTEGER,"
        " CONSTRAINT FK_ZAR_SUB FOREIGN KEY (ID_SUB) REFERENCES SUBJEKT (ID));"
        "INSERT INTO SUBJEKT VALUES (1, 'Alfa');"
        "INSERT INTO ZARIZENI VALUES (1, 1)");
    // TGeh keeps its state between tests, so it is cleared before the program code is set and
    // again at the end.
    TGeh::p_Clear();
    TGeh::SetKodProg(QStringLiteral("olm"));
    db::DataSet ds(&t.transaction());
    ds.setName(QStringLiteral("setSubjektView"));
    ds.setSelectSql(QStringLiteral("SELECT ID, NAZEV FROM SUBJEKT"));
    ds.setDeleteSql(QStringLiteral("DELETE FROM SUBJEKT WHERE ID = :OLD_ID"));
    ds.open();  // starts the transaction on demand
    // The catcher is in place before the delete. Exactly one box is expected, the error itself; a
    // confirmation question would have been recorded too and would raise the count to 2.
    BoxCatcher boxes(RIdiro::IDYES);
    EXPECT_THROW(DIdedi::DA_DeleteRecord(ds, QStringLiteral("-"), true), DAerror::EAbort);
    // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(boxes.texts.size(), 1);
    const QString& text = boxes.texts[0];
    EXPECT_TRUE(text.contains(QStringLiteral("Záznam nelze smazat kvůli porušení závislosti")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Popis zařízení je závislý na subjektu"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Pro zjištění výskytu subjektu stiskněte nad subjektem klávesu F6.")))
        << text.toStdString();

    // The same data set saving: "uložit", and the error names the insert.
    ds.setInsertSql(QStringLiteral("INSERT INTO ZARIZENI (ID, ID_SUB) VALUES (:ID, 99)"));
    try {
        ds.insert();
        ds.setValue(QStringLiteral("ID"), 5);
        ds.post();
        FAIL() << "the insert must fail";
    } catch (const db::FbError& e) {
        // The raiser name is the data set's name, a dot and the query that failed, so an insert
        // can be told from a delete by the name alone.
        EXPECT_EQ(e.raiserName(), QStringLiteral("setSubjektView.InsertQuery"));
        EXPECT_TRUE(DAdbmsg::DA_GetFIBErrorText(e).startsWith(QStringLiteral("Záznam nelze uložit")));
    }
    // The failed post leaves a new record pending; it is dropped before the transaction is rolled
    // back.
    ds.cancel();
    TGeh::p_Clear();
    t.transaction().rollback();
}

TEST(LocateValues, SeveralValuesWithoutMatchOnTheFirstRecordCallAfterScrollOnce) {
    TestDatabase t(
        "CREATE TABLE S (ID INTEGER, ICO VARCHAR(8), KOD_PRO VARCHAR(3));"
        "INSERT INTO S VALUES (1, '11111111', '0');"
        "INSERT INTO S VALUES (2, '22222222', '0');"
        "INSERT INTO S VALUES (3, '22222222', '1')");
    db::DataSet ds(&t.transaction());
    ds.setSelectSql(QStringLiteral("SELECT ID, ICO, KOD_PRO FROM S ORDER BY ID"));
    ds.open();
    // The counter and the handlers are attached after open(), so positioning on the first record
    // while opening is not counted.
    int afterScroll = 0;
    ds.afterScroll = [&](db::DataSet&) { ++afterScroll; };
    int scrolls = 0;
    ds.addListener([&](db::DataSet::Change c, int) {
        if (c == db::DataSet::Change::ScrollPosition) ++scrolls;
    });
    ASSERT_EQ(ds.recNo(), 1);
    // Values pair with the field names in order, here ICO = 22222222 and KOD_PRO = 7. Rows 2 and 3
    // match the first value, but neither has 7, so the search fails and the position stays at 1.
    EXPECT_FALSE(RIdiro::DA_Locate2(&ds, QStringLiteral("ICO;KOD_PRO"), QStringLiteral("22222222"),
                                    QStringLiteral("7")));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(afterScroll, 1) << "once, although the record stays";

    afterScroll = 0;
    // Row 2 already matches ICO but has KOD_PRO 0. Both values must fit, so the search goes on to
    // row 3.
    EXPECT_TRUE(RIdiro::DA_Locate2(&ds, QStringLiteral("ICO;KOD_PRO"), QStringLiteral("22222222"),
                                   QStringLiteral("1")));
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(afterScroll, 1);

    // One value: the data set's own locate, no handler call of the routine's own.
    ds.first();
    // Zeroed after first(), so the one call counted below happens during DA_Locate1.
    afterScroll = 0;
    EXPECT_FALSE(RIdiro::DA_Locate1(&ds, QStringLiteral("ICO"), QStringLiteral("99")));
    EXPECT_EQ(afterScroll, 1) << "only that of the move to the first record";
    t.transaction().commit();
}

TEST(Scrambler, PasswordThatDoesNotComeBackIsRefused) {
    // "à" is not in Windows-1250: scrambled by its low byte it would read back as "ŕ".
    const QString latin = QString::fromUtf8("heslo-à");
    // Shows the loss: the plain encrypt and decrypt pair accepts the character without complaint
    // and returns a different text.
    EXPECT_NE(ZIRiraz::DA_Decrypt(ZIRiraz::DA_Encrypt(latin, 1234), 1234), latin);
    try {
        ZIRiraz::DA_EncryptPassword(latin, 1234);
        FAIL() << "a password that would be stored as another one must be refused";
    } catch (const DAerror::Exception& e) {
        // The message must name the offending character, so the user knows what to change in the
        // password.
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("à"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Heslo nelze uložit"))) << e.message().toStdString();
    }
    // Letters such as "ů" (U+016F) lie above one byte but do have a place in Windows-1250, so they
    // must survive the round trip. Decryption needs the same number, 1234, as encryption.
    const QString czech = QString::fromUtf8("Žluťoučký-kůň 42");
    EXPECT_EQ(ZIRiraz::DA_Decrypt(ZIRiraz::DA_EncryptPassword(czech, 1234), 1234), czech);
    EXPECT_EQ(ZIRiraz::DA_EncryptPassword(QString(), 1234), QString());
}

TEST(Geh, DunselBoxShowsTheErrorMessageItself) {
    TGeh::p_Clear();
    db::testing::TestDatabase t;
    db::Database broken;
    // The path points into the test's own folder at a file that does not exist there, so opening
    // fails.
    broken.setDatabaseName(t.folder() + QStringLiteral("/neni.fdb"));
    broken.setParams(t.params());
    db::Database* dunsel = &broken;
    // Two of these callbacks matter here: one yields no database, the other hands out the broken
    // one. The second captures a local variable by reference, so it must not be called once this
    // test has returned.
    TGeh::p_Inicialization(
        QStringLiteral("OLM"), [](db::Database*& d) { d = nullptr; }, [&](db::Database*& d) { d = dunsel; },
        nullptr, [](QString& s) { s = QString(); }, [](QColor&) {}, nullptr, nullptr, nullptr, nullptr);
    QString message;
    // The expected text is taken from the engine by opening the same path with the same
    // parameters. That way the test does not depend on the wording or language of the engine's
    // messages.
    try {
        db::Database probe;
        probe.setDatabaseName(broken.databaseName());
        probe.setParams(broken.params());
        probe.open();
    } catch (const db::FbError& e) {
        message = e.message();
    }
    // An empty message would mean that the probe opened after all, and the comparison below would
    // then prove nothing.
    ASSERT_FALSE(message.isEmpty());
    BoxCatcher boxes(RIdiro::IDOK);
    db::Database* got = nullptr;
    EXPECT_FALSE(TGeh::GetDbDunsel(got, true));
    ASSERT_EQ(boxes.texts.size(), 1);
    // The whole text is compared, so nothing such as a raiser name may slip in between the Czech
    // sentence and the engine's message.
    EXPECT_EQ(boxes.texts[0], QStringLiteral("Databázi Dunsel se nepodařilo otevřít.\r\n") + message);
    TGeh::p_Clear();
}
