/*
 * Writes settings through the typed DAdbtlm routines into a test database and reads them back,
 * checking both the results and the stored rows. A row is found by user, program code, section and
 * name; its type letter tells the reader which value to take, and where there is no usable value
 * the caller's default comes back. The TlmParams fixture replaces the message box with a hook that
 * records the question and gives a preset answer, so no test waits for a user. The program code
 * kept in TGeh can send a call to another database, so the fixture and the archive test clear it
 * before and after.
 */
#include <Db.h>
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "NamedTestDb.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uGlobalEventHandler.h"

namespace {

// There is one value column for each kind of value, and DATATYP names the kind in one letter. The
// table has no key, so it would accept two rows for the same setting; that a second write updates
// the first row is up to the writers, and the row counts in the tests check it. VALUE_S holds 200
// characters, the limit named in the question about long texts. The pieces join into one
// statement, so the blank at the start of the later ones separates the columns.
const char* kFixture =
    "CREATE TABLE TLM$PARAMS (UZIV VARCHAR(30), KOD_PROG VARCHAR(10), SEKCE VARCHAR(50),"
    " NAZEV VARCHAR(50), DATATYP CHAR(1), VALUE_S VARCHAR(200), VALUE_I BIGINT,"
    " VALUE_F DOUBLE PRECISION, VALUE_B SMALLINT, VALUE_D TIMESTAMP, VALUE_M BLOB SUB_TYPE TEXT)";

// Googletest builds a new object for each test, so a test starts with an empty table, no recorded
// boxes and the answer No.
class TlmParams : public ::testing::Test {
  protected:
    TlmParams() : t(kFixture) {}
    void SetUp() override {
        // A program code left by an earlier test would change which database the routines use.
        TGeh::p_Clear();
        // The hook is global but holds a pointer to this object. TearDown has to remove it, or a
        // later message box would write into a destroyed fixture.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int flags) {
            boxes << Box{text, caption, flags};
            return answer;
        };
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TGeh::p_Clear();
    }
    // What another connection sees (so a value that shows here was committed).
    QString stored(const QString& column, const QString& where) {
        // Both texts go into the statement in one arg call, so a %1 or %2 inside the first is not
        // replaced by the second. They become part of the SQL as they stand, so a text value in
        // the condition needs its own apostrophes.
        return t.scalar(QStringLiteral("select %1 from TLM$PARAMS where %2").arg(column, where));
    }
    int rows() { return t.scalar(QStringLiteral("select count(*) from TLM$PARAMS")).toInt(); }

    struct Box {
        QString text, caption;
        int flags;
    };
    db::testing::TestDatabase t;
    QList<Box> boxes;
    // With No as the preset, a test that wants a long text cut and stored has to set IDYES first.
    int answer = RIdiro::IDNO;
};

TEST_F(TlmParams, EveryTypeRoundTripsForAUserAndForEverybody) {
    db::Database* d = &t.db();
    // The sentence has 40 characters and is repeated 20 times, so the memo of 800 is well above
    // the 200 of VALUE_S. The memo writer must store it whole and without a question.
    const QString memo = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. ").repeated(20);
    // The second user gets one day more, which from a leap day leads to 1 March 2024.
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 7));
    for (const QString& user : {QStringLiteral("novak"), QStringLiteral("EVERYBODY")}) {
        SCOPED_TRACE(user.toStdString());
        // The first letter of the user, n or E, goes into the texts, and the other values differ
        // by user as well. A reader that took the row of the other user would fail.
        const QString tag = user.left(1);
        DAdbtlm::DA_WriteDbParamString(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                       QStringLiteral("Titulek"), QStringLiteral("Šířka sloupců ") + tag);
        DAdbtlm::DA_WriteDbParamMemo(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                     QStringLiteral("Layout"), memo + tag);
        DAdbtlm::DA_WriteDbParamInt(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                    QStringLiteral("Width"), user == QLatin1String("novak") ? 120 : -7);
        DAdbtlm::DA_WriteDbParamBool(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                     QStringLiteral("Visible"), user == QLatin1String("novak"));
        DAdbtlm::DA_WriteDbParamDateTime(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                         QStringLiteral("Kdy"),
                                         when.addDays(user == QLatin1String("novak") ? 0 : 1));
    }
    EXPECT_TRUE(boxes.isEmpty());
    // Five settings for each of two users.
    EXPECT_EQ(rows(), 10);

    for (const QString& user : {QStringLiteral("NOVAK"), QStringLiteral("everybody")}) {
        SCOPED_TRACE(user.toStdString());
        const bool novak = user == QLatin1String("NOVAK");
        const QString tag = novak ? QStringLiteral("n") : QStringLiteral("E");
        // Keys in any letter case find the row.
        EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(d, user, QStringLiteral("olm"), QStringLiteral("GRID"),
                                                QStringLiteral("titulek"), QStringLiteral("?")),
                  QStringLiteral("Šířka sloupců ") + tag);
        EXPECT_EQ(DAdbtlm::DA_ReadDbParamString2(d, user, QStringLiteral("olm"), QStringLiteral("grid"),
                                                 QStringLiteral("layout"), QString()),
                  memo + tag);
        EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                             QStringLiteral("Width"), 0),
                  novak ? 120 : -7);
        // The default passed in is the opposite of the stored value, so a reader that merely
        // returned its default would fail for both users.
        EXPECT_EQ(DAdbtlm::DA_ReadDbParamBool(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                              QStringLiteral("Visible"), !novak),
                  novak);
        EXPECT_EQ(DAdbtlm::DA_ReadDbParamDateTime(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                                  QStringLiteral("Kdy"), QDateTime()),
                  when.addDays(novak ? 0 : 1));
        // The reader without a type gives a text, and a truth value comes out as 1 or 0.
        EXPECT_EQ(DAdbtlm::DA_ReadDbParam(d, user, QStringLiteral("OLM"), QStringLiteral("Grid"),
                                          QStringLiteral("Visible"), QString()),
                  novak ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Overwriting updates the row in place.
    DAdbtlm::DA_WriteDbParamInt(d, QStringLiteral("novak"), QStringLiteral("OLM"), QStringLiteral("Grid"),
                                QStringLiteral("Width"), 80);
    // An insert instead of an update would make this 11.
    EXPECT_EQ(rows(), 10);
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(d, QStringLiteral("novak"), QStringLiteral("OLM"),
                                         QStringLiteral("Grid"), QStringLiteral("Width"), 0),
              80);
    // A user's missing setting does not fall back to the shared one.
    DAdbtlm::DA_WriteDbParamString(d, QStringLiteral("EVERYBODY"), QStringLiteral("OLM"),
                                   QStringLiteral("Grid"), QStringLiteral("Jen"), QStringLiteral("sdílené"));
    // The name exists for EVERYBODY alone, so the answer for novak must be the default. A caller
    // that wants the shared value has to ask for it in a second call.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(d, QStringLiteral("novak"), QStringLiteral("OLM"),
                                            QStringLiteral("Grid"), QStringLiteral("Jen"),
                                            QStringLiteral("výchozí")),
              QStringLiteral("výchozí"));
}

TEST_F(TlmParams, RowKeysAreUpperCasedAndTheProgramCodeDefaults) {
    // The empty program code is stored as TLM. The four key texts are turned to upper case, while
    // the value keeps its letters.
    DAdbtlm::DA_WriteDbParamString(&t.db(), QStringLiteral("novak"), QString(), QStringLiteral("Grid"),
                                   QStringLiteral("Width"), QStringLiteral("abc"));
    // In SQL, joining with a NULL gives NULL, so this one comparison also shows that none of the
    // six columns was left empty.
    EXPECT_EQ(
        t.scalar(QStringLiteral("select UZIV || '|' || KOD_PROG || '|' || SEKCE || '|' || NAZEV || '|' || "
                                "DATATYP || '|' || VALUE_S from TLM$PARAMS")),
        QStringLiteral("NOVAK|TLM|GRID|WIDTH|S|abc"));
    EXPECT_EQ(
        stored(QStringLiteral("count(*)"), QStringLiteral("VALUE_I is not null or VALUE_M is not null")),
        QStringLiteral("0"))
        << "a writer fills only its own column";
    // The program code is given here in small letters and still meets the row written with the
    // default code.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(&t.db(), QStringLiteral("Novak"), QStringLiteral("tlm"),
                                            QStringLiteral("grid"), QStringLiteral("width"), QString()),
              QStringLiteral("abc"));
}

TEST_F(TlmParams, MissingSettingsGiveTheCallersDefault) {
    db::Database* d = &t.db();
    const QString u = QStringLiteral("novak");
    const QString k = QStringLiteral("VARG");
    const QString s = QStringLiteral("Nic");
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(d, u, k, s, QStringLiteral("A"), QStringLiteral("výchozí")),
              QStringLiteral("výchozí"));
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(d, u, k, s, QStringLiteral("A"), 42), 42);
    // Both defaults are tried, since a reader with a fixed answer would pass one of the two.
    EXPECT_TRUE(DAdbtlm::DA_ReadDbParamBool(d, u, k, s, QStringLiteral("A"), true));
    EXPECT_FALSE(DAdbtlm::DA_ReadDbParamBool(d, u, k, s, QStringLiteral("A"), false));
    const QDateTime def(QDate(2020, 1, 1), QTime(8, 0));
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamDateTime(d, u, k, s, QStringLiteral("A"), def), def);

    // A row without a type letter or with a NULL value counts as missing; a text that
    // is no number gives the number's default.
    t.exec(
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) VALUES "
        "('NOVAK', 'VARG', 'NIC', 'BEZTYPU', NULL, 'x');"
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_I) VALUES "
        "('NOVAK', 'VARG', 'NIC', 'PRAZDNA', 'I', NULL);"
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) VALUES "
        "('NOVAK', 'VARG', 'NIC', 'TEXT', 'S', 'dvanáct')");
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(d, u, k, s, QStringLiteral("BezTypu"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(d, u, k, s, QStringLiteral("Prazdna"), 9), 9);
    // The row has the letter S, so the integer reader has to convert its text. "dvanáct" is no
    // number and the default -1 comes back, not 0. The truth reader below treats the same row in
    // the same way.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(d, u, k, s, QStringLiteral("Text"), -1), -1);
    EXPECT_TRUE(DAdbtlm::DA_ReadDbParamBool(d, u, k, s, QStringLiteral("Text"), true));

    // A closed database: readers give the default, writers do nothing.
    t.db().close();
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(d, u, k, s, QStringLiteral("Text"), QStringLiteral("d")),
              QStringLiteral("d"));
    // The text has 300 characters and would raise the question if the database were open. No box
    // therefore means that the connection is checked before the length.
    DAdbtlm::DA_WriteDbParamString(d, u, k, s, QStringLiteral("Novy"), QString(300, QLatin1Char('x')));
    EXPECT_TRUE(boxes.isEmpty()) << "nothing asked for a closed database";
    // The routines must not leave behind a connection that they opened themselves.
    EXPECT_FALSE(d->connected());
    d->open();
    // These are the three rows inserted above; the one named Novy was not added.
    EXPECT_EQ(rows(), 3);
}

TEST_F(TlmParams, LongTextAsksBeforeCuttingIt) {
    db::Database* d = &t.db();
    // The limit counts characters and not bytes. Each ř takes two bytes in UTF-8, so these 250
    // characters are 400 bytes, and the first 200 characters are 150 times ř and 50 plain letters.
    // A cut after 200 bytes would keep just 100 times ř.
    const QString longText = QStringLiteral("ř").repeated(150) + QStringLiteral("abcdefghij").repeated(10);
    ASSERT_EQ(longText.size(), 250);

    answer = RIdiro::IDNO;
    DAdbtlm::DA_WriteDbParamString(d, QStringLiteral("novak"), QStringLiteral("OLM"), QStringLiteral("Tisk"),
                                   QStringLiteral("Hlavicka"), longText);
    // The checks below read the first box, so the test has to stop here if none was recorded.
    ASSERT_EQ(boxes.size(), 1);
    // The question shows name and section as the caller wrote them, not in the upper case used for
    // the row.
    EXPECT_EQ(boxes[0].text,
              QStringLiteral(
                  "Nelze uložit parametr 'Hlavicka' do sekce 'Tisk', protože délka textu je větší než "
                  "200 znaků!\r\n\r\nPřejete si pokračovat a uložit tím pouze prvních 200 znaků textu?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(boxes[0].flags, RIdiro::MB_YESNO | RIdiro::MB_ICONWARNING) << "Yes is the default button";
    EXPECT_EQ(rows(), 0) << "No stores nothing";

    answer = RIdiro::IDYES;
    // The first call stored nothing and its answer is not remembered, so the same write asks
    // again. The second box brings the count to two.
    DAdbtlm::DA_WriteDbParamString(d, QStringLiteral("novak"), QStringLiteral("OLM"), QStringLiteral("Tisk"),
                                   QStringLiteral("Hlavicka"), longText);
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(d, QStringLiteral("novak"), QStringLiteral("OLM"),
                                            QStringLiteral("Tisk"), QStringLiteral("Hlavicka"), QString()),
              longText.left(200));

    // Blanks only: no question, stored as they are.
    DAdbtlm::DA_WriteDbParamString(d, QStringLiteral("novak"), QStringLiteral("OLM"), QStringLiteral("Tisk"),
                                   QStringLiteral("Mezery"), QString(250, QLatin1Char(' ')));
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("NAZEV = 'MEZERY'")), QStringLiteral("1"));
}

TEST_F(TlmParams, TheTextWriterKeepsTheStoredTypeLetter) {
    db::Database* d = &t.db();
    // The memo writer creates the row with the letter M, and the text writer then meets an
    // existing row and leaves that letter alone.
    DAdbtlm::DA_WriteDbParamMemo(d, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                 QStringLiteral("N"), QStringLiteral("dlouhý text"));
    DAdbtlm::DA_WriteDbParamString(d, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                   QStringLiteral("N"), QStringLiteral("krátký"));
    EXPECT_EQ(stored(QStringLiteral("DATATYP"), QStringLiteral("NAZEV = 'N'")), QStringLiteral("M"));
    // The reader goes by the letter M and returns the memo text, so the later "krátký" is not what
    // a caller gets. A name once written as a memo has to be written as a memo from then on.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(d, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                            QStringLiteral("N"), QString()),
              QStringLiteral("dlouhý text"));
}

TEST_F(TlmParams, IntegerReaderGivesTheLow32Bits) {
    db::Database* d = &t.db();
    // 2 to the 32nd plus 5 is 4294967301. The 64-bit column keeps it whole; the upper half is lost
    // on reading, which leaves 5. Values beyond 32 bits can be stored but not read back with
    // DA_ReadDbParamInt.
    DAdbtlm::DA_WriteDbParamInt(d, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                QStringLiteral("Velke"), (qint64(1) << 32) + 5);
    EXPECT_EQ(stored(QStringLiteral("VALUE_I"), QStringLiteral("NAZEV = 'VELKE'")),
              QStringLiteral("4294967301"));
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(d, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                         QStringLiteral("Velke"), 0),
              5);
}

TEST_F(TlmParams, WarehouseProgramFindsRowsStoredAsTheyCame) {
    // User, section and name are in mixed case here, so a search with upper-case keys does not
    // find the row. For the code BRASA a second search uses the keys as the caller gave them.
    t.exec(
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) VALUES "
        "('Novak', 'BRASA', 'Sklad', 'Cesta', 'S', '/data/sklad')");
    db::Database* d = &t.db();
    EXPECT_EQ(
        DAdbtlm::DA_ReadDbParamString(d, QStringLiteral("Novak"), QStringLiteral("BRASA"),
                                      QStringLiteral("Sklad"), QStringLiteral("Cesta"), QStringLiteral("-")),
        QStringLiteral("/data/sklad"));
    // Turned to upper case this code would equal the stored one, but the user, section and name
    // then would not. The first search finds nothing and the second is not made, so the default
    // comes back.
    EXPECT_EQ(
        DAdbtlm::DA_ReadDbParamString(d, QStringLiteral("Novak"), QStringLiteral("Brasa"),
                                      QStringLiteral("Sklad"), QStringLiteral("Cesta"), QStringLiteral("-")),
        QStringLiteral("-"))
        << "only the exact code BRASA looks again";
}

// A row whose letter is NULL counts as missing and gives the default. A letter that names no known
// type raises an error instead, so callers must be ready for an exception from a reader.
TEST_F(TlmParams, AnUnknownTypeLetterFails) {
    t.exec(
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) VALUES "
        "('NOVAK', 'TLM', 'S', 'X', 'X', 'x')");
    EXPECT_THROW(DAdbtlm::DA_ReadDbParamString(&t.db(), QStringLiteral("novak"), QString(),
                                               QStringLiteral("S"), QStringLiteral("X"), QString()),
                 db::FbError);
}

TEST_F(TlmParams, DatabaseVersionRow) {
    db::Database* d = &t.db();
    // Three question marks are the answer whenever no version can be read. The cases below get the
    // same text and not an exception.
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionTlm(d), QStringLiteral("???"));
    // The version is an ordinary row under the user TLM$PARAMS. Its program code is an arbitrary
    // word, and the version is still found, so the search does not depend on that column.
    t.exec(
        "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) VALUES "
        "('TLM$PARAMS', 'JAKYKOLI', 'DATABASE', 'VERSION', 'S', '2.4.17')");
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionTlm(d), QStringLiteral("2.4.17"));

    // A closed database is opened for the read and closed again.
    d->close();
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionTlm(d), QStringLiteral("2.4.17"));
    // The routine leaves the connection in the state in which it found it, here closed.
    EXPECT_FALSE(d->connected());

    t.db().open();
    // The update has no condition, which is enough because the version row is the only one in the
    // table. A row with a NULL value gives the same answer as no row.
    t.exec("UPDATE TLM$PARAMS SET VALUE_S = NULL");
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionTlm(d), QStringLiteral("???"));
    t.exec("UPDATE TLM$PARAMS SET VALUE_S = '2.5.0'");
    // The reads above may have left the default transaction open. It is ended, if there is one,
    // before DA_GetDbVersionConnect reads the same file through a connection of its own.
    if (d->defaultTransaction()->active()) d->defaultTransaction()->commit();

    // The first parameter has the form name=value. Everything behind the first equals sign is
    // taken, so a value that holds another one stays whole.
    const QString user = t.params().first().section(QLatin1Char('='), 1);
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionConnect(t.filePath(), QString(), QString(), user, QString()),
              QStringLiteral("2.5.0"));
    // A file that does not exist gives the question marks too; the failed connection does not
    // reach the caller as an exception.
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionConnect(t.folder() + QStringLiteral("/neni.fdb"), QString(), QString(),
                                              user, QString()),
              QStringLiteral("???"));
}

// This test stands outside the fixture, which always creates the table. Neither a missing table
// nor a null database may raise an exception.
TEST(TlmParamsNoTable, VersionOfADatabaseWithoutTheTable) {
    db::testing::TestDatabase t;
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionTlm(&t.db()), QStringLiteral("???"));
    EXPECT_EQ(DAdbtlm::DA_GetDbVersionTlm(nullptr), QStringLiteral("???"));
}

TEST(TlmParamsArchive, SettingsOfAYearlyArchiveGoToItsMainDatabase) {
    TGeh::p_Clear();
    // The archive is created in the folder of the main database, and its name differs by the year
    // alone. The main one has to come first, because the archive needs its folder. The routines
    // below get just the archive connection and have to reach the other database from it.
    NamedTestDb main(QStringLiteral("dbvargo.fdb"), QString::fromLatin1(kFixture));
    NamedTestDb archive(QStringLiteral("dbvargo2023.fdb"), QString::fromLatin1(kFixture), main.folder());
    db::Database* a = &archive.db();
    // Each count runs in a new transaction, so it sees what was committed before it started. The
    // value is read before the query is closed, and the query is closed before the commit.
    auto count = [](db::Database& d) {
        db::Transaction t(&d);
        t.start();
        db::Query q(&t);
        q.setSql(QStringLiteral("select count(*) from TLM$PARAMS"));
        q.execQuery();
        const qint64 n = q.asInt64(0);
        q.close();
        t.commit();
        return n;
    };

    // The last argument true sends the write to the main database. The next call leaves it out and
    // stays in the archive, so each database then has one row.
    DAdbtlm::DA_WriteDbParamString(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                   QStringLiteral("Hlavni"), QStringLiteral("v hlavní"), true);
    DAdbtlm::DA_WriteDbParamString(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                   QStringLiteral("Archiv"), QStringLiteral("v archivu"));
    EXPECT_EQ(count(main.db()), 1);
    EXPECT_EQ(count(archive.db()), 1);
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                            QStringLiteral("Hlavni"), QString(), true),
              QStringLiteral("v hlavní"));
    // The same keys without the flag are looked up in the archive, where this row does not exist.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                            QStringLiteral("Hlavni"), QStringLiteral("-")),
              QStringLiteral("-"));

    // The Olm program reads and writes the main database unless told to keep the given one.
    TGeh::SetKodProg(QStringLiteral("OLM"));
    // No flag is passed here; the program code OLM alone moves the write, so the main database now
    // has two rows.
    DAdbtlm::DA_WriteDbParamBool(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                 QStringLiteral("B"), true);
    EXPECT_EQ(count(main.db()), 2);
    EXPECT_TRUE(DAdbtlm::DA_ReadDbParamBool(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                            QStringLiteral("B"), false));
    // This row exists in the archive, but under OLM the search goes to the main database and ends
    // with the default.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                            QStringLiteral("Archiv"), QStringLiteral("-")),
              QStringLiteral("-"));
    // The last argument true keeps the call at the given database, even under OLM, and the row
    // appears again. It stands behind the flag for the main database, so that one has to be
    // written out as false.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamString(a, QStringLiteral("novak"), QString(), QStringLiteral("S"),
                                            QStringLiteral("Archiv"), QStringLiteral("-"), false, true),
              QStringLiteral("v archivu"));
    // There is no TearDown here, so the test itself has to remove the program code, or OLM would
    // stay set for the tests after it.
    TGeh::p_Clear();
}

}  // namespace
