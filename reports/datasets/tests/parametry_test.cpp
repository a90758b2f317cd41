// Report parameters of a subject: storing after an import and reading for an export.
#include <gtest/gtest.h>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "fixtures/DatasetyDb.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"

namespace {

// Adds a setter for FRozsahSubjektu to the shared test class of the same name, so that one object
// can read first for a subject and then for an operating unit.
class TZkusebniDS : public datasetytest::TZkusebniDS {
  public:
    using datasetytest::TZkusebniDS::TZkusebniDS;
    void setRozsah(TDS2012OmezeniSubjektu r) { FRozsahSubjektu = r; }
};

// googletest builds this fixture anew for each test, so each starts with two subjects and no rows
// of its own in SUB_PARAMS. Both have ID_SUBSID 1: subject 1 is the seat, subject 2 its
// establishment P1. The tests store and read for subject 2 and see which keys end up at subject 1
// instead.
class Parametry : public ::testing::Test {
  protected:
    Parametry() : tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript()) {
        tlm.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB) VALUES (1, 1, '0', 'M');"
                                "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB) VALUES (2, 1, 'P1', 'F')"));
        // A global that picks the yearly section: with 2023 the LIST5 flags are stored in and read
        // from LIST5_2023.
        gRokDS = 2023;
    }
    // Tells three cases apart: "<žádný>" when there is no such row, "<null>" when the row is there
    // but the column is null, otherwise the stored text. The column name is pasted into the
    // statement because a column cannot be a bound parameter; the other values are bound.
    QString radek(qint64 id, const char* sekce, const char* nazev, const char* sloupec = "HODNOTA") {
        return DIdedi::DA_SqlGetString(
            QStringLiteral("select coalesce(%1, '<null>') from SUB_PARAMS where ID_SUB = :ID and SEKCE = :S and NAZEV = :N")
                .arg(QString::fromLatin1(sloupec)),
            &tlm.db(), QStringLiteral("<žádný>"), nullptr,
            {{QStringLiteral("ID"), id}, {QStringLiteral("S"), QString::fromLatin1(sekce)},
             {QStringLiteral("N"), QString::fromLatin1(nazev)}});
    }
    NamedTestDb tlm;
};

// Stores twice for the same subject: the first call shows where each value goes and how it is
// shortened, the second what an import may change in rows already there.
TEST_F(Parametry, StoredAfterAnImport) {
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    TDS2012SubParams p;
    p.supVyplnilJmeno = QStringLiteral("Jan");
    p.supVyplnilPrijmeni = QStringLiteral("Novák");
    p.supEmail = QStringLiteral("jan@obec.cz");
    // Longer than HODNOTA takes: 255 of the 300 characters are expected back. The note below goes
    // whole to POZN instead, and its HODNOTA stays null.
    p.supMobil = QString(300, QLatin1Char('7'));
    p.supPoznamka = QString(1000, QLatin1Char('p'));
    // The decimal part is cut off, not rounded: "75,9" is stored as "75", not "76".
    p.supProcentObyv = QStringLiteral("75,9");
    p.supZapojDoSystemu = true;
    p.supList5Textil = true;
    p.supTypSubjektu = QStringLiteral("OBEC");
    p.supCelkovyPocetVozidel = QStringLiteral("12");
    p.supCelkovyPocetVozidelProvozovny = QStringLiteral("3");
    p.supUserAgent = QStringLiteral("Agent");
    ds.SubParams_SaveToDb(&tlm.db(), 2, p);
    EXPECT_EQ(radek(2, "TISK 20", "VYPLNIL"), QStringLiteral("Jan Novák"));
    EXPECT_EQ(radek(2, "TISK 20", "MAIL"), QStringLiteral("jan@obec.cz"));
    EXPECT_EQ(radek(2, "TISK 20", "MOBIL").size(), 255);
    EXPECT_EQ(radek(2, "TISK 20", "POZNAMKA"), QStringLiteral("<null>"));
    EXPECT_EQ(radek(2, "TISK 20", "POZNAMKA", "POZN").size(), 1000);
    EXPECT_EQ(radek(2, "TISK 20", "OBYVATEL"), QStringLiteral("75"));
    EXPECT_EQ(radek(2, "TISK 20", "SYSTEM OBCE"), QStringLiteral("1"));
    // The test never sets this flag, yet a row with "0" is expected: a false flag is written, not
    // left out.
    EXPECT_EQ(radek(2, "TISK 20", "ZARIZENI313"), QStringLiteral("0"));
    // A true flag is "-1" in this section but "1" in TISK 20.
    EXPECT_EQ(radek(2, "LIST5_2023", "TEXTIL"), QStringLiteral("-1"));
    // The seat's keys go to the seat.
    EXPECT_EQ(radek(1, "TISK 20", "TYPSUBJEKTU"), QStringLiteral("OBEC"));
    EXPECT_EQ(radek(2, "TISK 20", "TYPSUBJEKTU"), QStringLiteral("<žádný>"));
    // The total of vehicles belongs to the seat, while the establishment's own count in the next
    // line stays with subject 2.
    EXPECT_EQ(radek(1, "TISK 27", "POCVOZ"), QStringLiteral("12"));
    EXPECT_EQ(radek(2, "TISK 27", "POCVOZPRO"), QStringLiteral("3"));
    // Meta information only in a bulk import.
    EXPECT_EQ(radek(2, "META-INFO", "USERAGENT"), QStringLiteral("<žádný>"));

    // A second import: empty values keep what is there, flags are overwritten.
    TDS2012SubParams druhy;
    druhy.supVyplnilJmeno = QStringLiteral("Eva");
    druhy.supNuloveHlaseni = false;
    druhy.supUserAgent = QStringLiteral("Agent");
    // The same user agent was given to the first store and left no row; with this switch on it is
    // written.
    ds.HromadnyImport = true;
    ds.SubParams_SaveToDb(&tlm.db(), 2, druhy);
    EXPECT_EQ(radek(2, "TISK 20", "MAIL"), QStringLiteral("jan@obec.cz"));
    EXPECT_EQ(radek(2, "TISK 20", "JMENO"), QStringLiteral("Eva"));
    EXPECT_EQ(radek(2, "TISK 20", "SYSTEM OBCE"), QStringLiteral("0"));
    EXPECT_EQ(radek(2, "LIST5_2023", "TEXTIL"), QStringLiteral("0"));
    EXPECT_EQ(radek(2, "TISK 20", "OBYVATEL"), QStringLiteral("75"));
    EXPECT_EQ(radek(2, "META-INFO", "USERAGENT"), QStringLiteral("Agent"));

    // No subject 99 exists, so the store has to throw and not pass in silence.
    EXPECT_THROW(ds.SubParams_SaveToDb(&tlm.db(), 99, p), DAerror::Exception);
    tlm.db().defaultTransaction()->commit();
}

// The second database is made by the same script and differs in its file name, so SUB_PARAMS
// exists there and the zero count means that the store declined to write. It also has to return
// without an exception.
TEST_F(Parametry, OtherDatabaseKindWritesNothing) {
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::datasetyDbScript());
    TZkusebniDS ds(QString(), &vaz.db(), QString(), nullptr);
    TDS2012SubParams p;
    p.supEmail = QStringLiteral("x@y.cz");
    ds.SubParams_SaveToDb(&vaz.db(), 2, p);
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from SUB_PARAMS"), &vaz.db()), QStringLiteral("0"));
}

// Reads into the same p again and again, so each later check also shows whether a value left by
// the previous read is replaced, emptied or kept.
TEST_F(Parametry, ReadForAnExport) {
    // The rows are spread on purpose: the subject type at the seat, a flag in each of two years,
    // the note in POZN, and the mail only at group 9. A value read from the wrong place therefore
    // shows up as a wrong or empty field.
    tlm.exec(QStringLiteral(
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'TISK 20', 'TELEFONPREDVOLBA', '+420');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'TISK 20', 'FAX', '123');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'TISK 20', 'OBYVATEL', '40');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'TISK 20', 'SYSTEM OBCE', '-1');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, POZN) VALUES (2, 'OLM', 'TISK 20', 'POZNAMKA', 'dlouhá');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', 'TISK 20', 'TYPSUBJEKTU', 'OBEC');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'LIST5_2022', 'TEXTIL', '-1');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'LIST5_2023', 'KOMUNAL', '-1');"
        "INSERT INTO SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (9, 'OLM', 'TISK 20', 'MAIL', 'pc@x.cz')"));
    TZkusebniDS ds(QString(), &tlm.db(), QString(), nullptr);
    TSubjekt s;
    s.uIdSub = 2;
    s.uIdSubSid = 1;
    s.uTypSub = QStringLiteral("F");
    TProvozniCelek pc;
    pc.ID_SKUPINA = 9;
    TDS2012SubParams p;
    // No row holds this date; it has to survive the read as the caller set it.
    p.supDatumOdevzdani = QStringLiteral("2024-02-15");
    ds.SubParams_GetFromDb(&tlm.db(), s, pc, p, false);
    EXPECT_EQ(p.supFaxPred, QStringLiteral("+420"));
    EXPECT_EQ(p.supFax, QStringLiteral("123"));
    EXPECT_TRUE(p.supProcentObyv.isEmpty());  // not a municipality
    EXPECT_FALSE(p.supZapojDoSystemu);        // only "1" is true
    EXPECT_EQ(p.supPoznamka, QStringLiteral("dlouhá"));
    EXPECT_EQ(p.supTypSubjektu, QStringLiteral("OBEC"));
    // Here "-1" does count as true, unlike SYSTEM OBCE above, which has the same stored text.
    EXPECT_TRUE(p.supList5Komunal);
    EXPECT_FALSE(p.supList5Textil);  // another year
    EXPECT_EQ(p.supDatumOdevzdani, QStringLiteral("2024-02-15"));
    s.uTypSub = QStringLiteral("M");
    ds.SubParams_GetFromDb(&tlm.db(), s, pc, p, false);
    EXPECT_EQ(p.supProcentObyv, QStringLiteral("40"));

    // With this scope and false as the last argument the values come from SUB_SKUP_PARAMS for
    // pc.ID_SKUPINA. The group has no fax, so the "123" from the previous read must be emptied.
    ds.setRozsah(osZaProvozniCelek);
    ds.SubParams_GetFromDb(&tlm.db(), s, pc, p, false);
    EXPECT_EQ(p.supEmail, QStringLiteral("pc@x.cz"));
    EXPECT_TRUE(p.supFax.isEmpty());
    // True as the last argument returns to the subject's own rows although the scope is unchanged:
    // the fax is back and the group's mail is gone.
    ds.SubParams_GetFromDb(&tlm.db(), s, pc, p, true);
    EXPECT_TRUE(p.supEmail.isEmpty());
    EXPECT_EQ(p.supFax, QStringLiteral("123"));

    // Two fields are filled beforehand to show that the copy leaves them as they are in the
    // target, while the fax is carried over.
    TDS2012SubParams kopie;
    kopie.supNuloveHlaseni = true;
    kopie.supUserAgent = QStringLiteral("zůstane");
    TDS2012::SubParams_Copy(p, kopie);
    EXPECT_EQ(kopie.supFax, QStringLiteral("123"));
    EXPECT_TRUE(kopie.supNuloveHlaseni);
    EXPECT_EQ(kopie.supUserAgent, QStringLiteral("zůstane"));
}

}  // namespace
