// DB$PARAM: reading and writing values by user, program, section and name, the
// length limit with its question, reading an archive through its main database,
// and the ORP code of a municipality.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "DAdbParam.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"

using db::testing::TestDatabase;
using namespace DAdbParam;

namespace {

// Statements are separated by semicolons, and two tests rely on the layout: the archive test cuts
// out the first statement, so DB$PARAM must stay first, and another appends ";INSERT", so no
// semicolon may end the text. PAR$HODNOTA holds 300 characters, the limit the long-value test
// works with.
const char* const kDbParam =
    "CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL,"
    " PAR$SEKCE VARCHAR(50) NOT NULL, PAR$NAZEV VARCHAR(50) NOT NULL, PAR$HODNOTA VARCHAR(300));"
    "CREATE TABLE ZUJ (ZUJ_KOD VARCHAR(6) NOT NULL PRIMARY KEY, ZUJ_ORP VARCHAR(4));"
    "INSERT INTO ZUJ VALUES ('500011', '5101')";

// Answers message boxes with a fixed button and keeps the count and the parts of the last one. A
// count of 0 proves that no question was asked. The hook points to this object and is cleared with
// it, so it must stay in place and not overlap with another.
struct Answer {
    int calls = 0;
    QString text, caption;
    int flags = 0;
    explicit Answer(int answer) {
        RIdiro::DA_MessageBoxHook = [this, answer](const QString& t, const QString& c, int f) {
            ++calls;
            text = t;
            caption = c;
            flags = f;
            return answer;
        };
    }
    ~Answer() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// Reads with the default user and program and from the given database itself. The default "?"
// tells a missing row from a stored empty value.
QString read(db::Database& d, const QString& sekce, const QString& nazev, const QString& def = "?") {
    return ReadDbParam(&d, "", "", sekce, nazev, def, false);
}

}  // namespace

TEST(DbParam, RoundTripOfCzechValueWithKeysInUpperCase) {
    TestDatabase t{QString(kDbParam)};
    WriteDbParam(&t.db(), "", "", "DATABASE", "VERSION", "1.0.5");
    // Both kinds of quotes are in the value on purpose: a statement built by pasting the text in
    // would break on them.
    WriteDbParam(&t.db(), "novák", "varg", "Okno", "Titulek", QString::fromUtf8("Žluťoučký kůň's \"úl\""));
    EXPECT_EQ(read(t.db(), "database", "version"), "1.0.5");
    EXPECT_EQ(ReadDbParam(&t.db(), "NOVÁK", "VARG", "okno", "titulek", "", false),
              QString::fromUtf8("Žluťoučký kůň's \"úl\""));
    // Stored upper-cased, with the defaults for an empty user and program code.
    EXPECT_EQ(
        t.scalar(
            "SELECT PAR$UZIV || '|' || PAR$KODPROGR || '|' || PAR$SEKCE || '|' || PAR$NAZEV FROM DB$PARAM "
            "WHERE PAR$HODNOTA = '1.0.5'"),
        "DB$PARAM|TLM|DATABASE|VERSION");
    // Upper-casing must cover accented letters as well, otherwise "novák" and "NOVÁK" would be two
    // users.
    EXPECT_EQ(t.scalar("SELECT PAR$UZIV FROM DB$PARAM WHERE PAR$NAZEV = 'TITULEK'"),
              QString::fromUtf8("NOVÁK"));
    // Naming the defaults outright finds the same row as leaving user and program empty.
    EXPECT_EQ(ReadDbParam(&t.db(), "DB$PARAM", "TLM", "DATABASE", "VERSION", "", false), "1.0.5");
    // The read committed nothing and the write left the transaction open, committed.
    auto other = t.connect();
    EXPECT_EQ(ReadDbParam(other.get(), "", "", "DATABASE", "VERSION", "", false), "1.0.5");
    other->close();
}

TEST(DbParam, WritingTwiceKeepsOneRow) {
    TestDatabase t{QString(kDbParam)};
    WriteDbParam(&t.db(), "", "", "DATABASE", "VERSION", "1.0.4_1.0.5");
    // The key differs from the first only in case, so this must update the row. The table has no
    // unique key, and the database itself would accept a second row.
    WriteDbParam(&t.db(), "", "", "database", "version", "1.0.5");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM DB$PARAM"), "1");
    EXPECT_EQ(read(t.db(), "DATABASE", "VERSION"), "1.0.5");
}

TEST(DbParam, MissingRowAndNullGiveTheDefault) {
    TestDatabase t(QString(kDbParam) +
                   ";INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'PROGMINVER', 'VARG', NULL)");
    // The first read finds a row holding NULL, the second finds no row at all; both give the
    // caller's default.
    EXPECT_EQ(read(t.db(), "PROGMINVER", "VARG", "0.0.0"), "0.0.0");
    EXPECT_EQ(read(t.db(), "PROGMINVER", "OLM", "1.1"), "1.1");
    // The overload with an output parameter must overwrite what was there, also when it falls back
    // to the default.
    QString out = "x";
    ReadDbParam(&t.db(), "", "", "PROGMINVER", "OLM", "d", false, out);
    EXPECT_EQ(out, "d");

    // Not connected: the default, and nothing is written.
    db::Database closed;
    EXPECT_EQ(ReadDbParam(&closed, "", "", "DATABASE", "VERSION", "def", false), "def");
    // Writing to a closed database returns quietly, without an exception.
    WriteDbParam(&closed, "", "", "DATABASE", "VERSION", "1");
    EXPECT_EQ(ReadDbParam(nullptr, "", "", "DATABASE", "VERSION", "def", true), "def");
}

TEST(DbParam, LongValuesAskBeforeBeingCut) {
    TestDatabase t{QString(kDbParam)};
    const QString exactly300(300, QLatin1Char('a'));
    {
        // The inner block ends this answerer before the next one is set up, because both use the
        // same hook.
        Answer no(RIdiro::IDNO);
        WriteDbParam(&t.db(), "", "", "S", "N300", exactly300);
        // Length is judged after trimming, so 400 blanks are no reason to ask.
        WriteDbParam(&t.db(), "", "", "S", "N400", QString(400, QLatin1Char(' ')));  // trims to empty
        EXPECT_EQ(no.calls, 0);
        EXPECT_EQ(read(t.db(), "S", "N300"), exactly300);
        EXPECT_EQ(read(t.db(), "S", "N400").trimmed(), "");

        // One character over the limit, 301 in all, brings the question, which quotes section and
        // name as passed and not in upper case. No is the default button.
        WriteDbParam(&t.db(), "", "", "Sekce", "Nazev", exactly300 + "b");
        EXPECT_EQ(no.calls, 1);
        EXPECT_EQ(no.caption, QString::fromUtf8("Upozornění"));
        EXPECT_EQ(no.flags, RIdiro::MB_YESNO | RIdiro::MB_ICONWARNING | RIdiro::MB_DEFBUTTON2);
        EXPECT_EQ(no.text,
                  QString::fromUtf8("Nelze uložit parametr 'Nazev' do sekce 'Sekce', protože délka textu je "
                                    "větší než 300 znaků!\r\n\r\nPřejete si pokračovat a uložit tím pouze "
                                    "prvních 300 znaků textu?"));
        // Answering No stores nothing, not even a shortened value.
        EXPECT_EQ(read(t.db(), "SEKCE", "NAZEV"), "?");
    }
    Answer yes(RIdiro::IDYES);
    // 299 letters and "de" make 301 characters; after Yes the first 300 are kept, so "d" stays and
    // only "e" is lost.
    WriteDbParam(&t.db(), "", "", "Sekce", "Nazev", QString(299, QLatin1Char('c')) + "de");
    EXPECT_EQ(read(t.db(), "SEKCE", "NAZEV"), QString(299, QLatin1Char('c')) + "d");
}

TEST(DbParam, ArchiveIsReadThroughItsMainDatabase) {
    TestDatabase main{QString(kDbParam)};
    WriteDbParam(&main.db(), "", "", "DATABASE", "VERSION", "1.0.6");
    main.transaction().commit();

    // An archive of 2020 beside the main database, with its own (older) value.
    const QString archivePath = QDir(main.folder()).filePath("test2020.fdb");
    db::Database archive;
    archive.setDatabaseName(archivePath);
    archive.setParams(main.params());
    archive.createDatabase();
    // Takes only the first statement, the one that creates DB$PARAM; the archive needs no ZUJ
    // table.
    DIdedi::DA_SqlExec(QString(kDbParam).section(';', 0, 0), &archive);
    WriteDbParam(&archive, "", "", "DATABASE", "VERSION", "1.0.1");
    archive.defaultTransaction()->commit();

    // The two versions differ, so the result shows which database was read: with true the main
    // one, with false the archive itself. For a main database the flag changes nothing.
    EXPECT_EQ(ReadDbParam(&archive, "", "", "DATABASE", "VERSION", "", true), "1.0.6");
    EXPECT_EQ(ReadDbParam(&archive, "", "", "DATABASE", "VERSION", "", false), "1.0.1");
    EXPECT_EQ(ReadDbParam(&main.db(), "", "", "DATABASE", "VERSION", "", true), "1.0.6");
    // The test created this database itself, so it also has to remove it.
    archive.dropDatabase();
}

TEST(DbParam, ZujToOrp) {
    TestDatabase t{QString(kDbParam)};
    EXPECT_EQ(ZujToOrp("500011", &t.db()), "5101");
    EXPECT_EQ(ZujToOrp("999999", &t.db()), "");
    // An empty code is answered before a database is needed, so even a null pointer is accepted
    // here.
    EXPECT_EQ(ZujToOrp("", nullptr), "");
}
