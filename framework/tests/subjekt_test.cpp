/*
 * Checks the subject record TSubjekt and the rule that picks the designation of an establishment.
 * The record's own methods are tried first without a database. The fixture then builds a database
 * with code book rows, stores records through UlozJakoNovy, commits, and compares the result by
 * plain SQL and by the DAdbtlm readers. The last tests feed the designation rule from loose
 * values, from a record, from a line edit and from a query that lacks some columns.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "DbTime.h"
#include "DAdbtlm.h"
#include "TestDatabase.h"
#include "fixtures/ProductDb.h"

using DAdbtlm::TDAOznaceniProvozovny;
using DAdbtlm::TSubjekt;

namespace {

class SubjektDb : public ::testing::Test {
  protected:
    // The code book rows back the getters tested below. The row for NO has NULL in its last
    // column, which GetIsStatEU has to read as false.
    SubjektDb()
        : t(fixtures::productDbScript() +
            QStringLiteral("INSERT INTO STAT VALUES ('CZ', 'Česká republika', 1);"
                           "INSERT INTO STAT VALUES ('NO', 'Norsko', NULL);"
                           "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('554782', 'Praha', '1000');"
                           "INSERT INTO KRAJ VALUES ('CZ010', 'Hlavní město Praha', 'CZ01');")) {}
    QString col(const QString& c, qint64 id) {
        return t.scalar(QStringLiteral("select %1 from SUBJEKT where ID_SUB = %2").arg(c).arg(id));
    }
    // The database itself decides, because a NULL and an empty text read as QString would compare
    // equal.
    QString isNull(const QString& c, qint64 id) {
        return t.scalar(QStringLiteral("select iif(%1 is null, 'NULL', 'X') from SUBJEKT where ID_SUB = %2")
                            .arg(c)
                            .arg(id));
    }
    // The record is const, so the new key comes back only through id and uIdSub of the caller's
    // record stays as it was. UlozJakoNovy leaves the transaction open, hence the commit. A helper
    // that returns a value cannot use ASSERT, so a failed store is reported but the test goes on.
    qint64 store(const TSubjekt& s) {
        QString error;
        qint64 id = 0;
        EXPECT_TRUE(s.UlozJakoNovy(&t.db(), error, id)) << error.toStdString();
        t.transaction().commit();
        return id;
    }
    db::testing::TestDatabase t;
};

}  // namespace

TEST(Subjekt, RecordMethods) {
    TSubjekt s;
    // A zero or negative uICO gives an empty text; a positive one is padded with zeros to eight
    // digits, 123 to "00000123".
    EXPECT_EQ(s.IcoAsString(), QString());
    s.uICO = -5;
    EXPECT_EQ(s.IcoAsString(), QString());
    s.uICO = 123;
    EXPECT_EQ(s.IcoAsString(), QStringLiteral("00000123"));
    s.uICO = 25596641;
    EXPECT_EQ(s.IcoAsString(), QStringLiteral("25596641"));

    s.IcoPartialStringSet(QStringLiteral("123"));
    EXPECT_EQ(s.uICO, 123);
    // Text that is not a number sets uICO to 0, but the text itself is kept and
    // IcoPartialStringGet returns it.
    s.IcoPartialStringSet(QStringLiteral("12a"));
    EXPECT_EQ(s.uICO, 0);
    EXPECT_EQ(s.IcoPartialStringGet(), QStringLiteral("12a"));

    // A seat is exactly "0": a blank in front, "00" or an empty code do not qualify, and no
    // trimming or number conversion is done.
    for (const char* k : {" 0", "00", ""}) {
        s.uKodPro = QString::fromLatin1(k);
        EXPECT_FALSE(s.JeSidlo()) << k;
    }
    s.uKodPro = QStringLiteral("0");
    EXPECT_TRUE(s.JeSidlo());

    // With type "o" the first name and surname win even though uNazev1 is filled; with "F" it is
    // uNazev1.
    s.uTypSub = QStringLiteral("o");
    s.uJmeno = QStringLiteral("Jan");
    s.uPrijmeni = QStringLiteral("Novák");
    s.uNazev1 = QStringLiteral("Firma");
    EXPECT_EQ(s.NazevNeboJmenoPrijmeni(), QStringLiteral("Jan Novák"));
    s.uTypSub = QStringLiteral("F");
    EXPECT_EQ(s.NazevNeboJmenoPrijmeni(), QStringLiteral("Firma"));

    // A field of blanks counts as empty, so the search moves on to uIcp, whose value is returned
    // trimmed.
    s.uIcz = QStringLiteral("   ");
    s.uIcp = QStringLiteral("  1234567890 ");
    EXPECT_EQ(s.IczIcpIcsIcob(), QStringLiteral("1234567890"));
    s.uIcp.clear();
    // uKodPro has the form of an ICP here and wins over uInterniIcp, which holds the different
    // number 2234567890.
    s.uInterniIcp = QStringLiteral("2234567890");
    s.uKodPro = QStringLiteral("1234567890");
    EXPECT_EQ(s.IcpZDostupnychUdaju(), QStringLiteral("1234567890"));
    s.uKodPro = QStringLiteral("CZA00001");
    EXPECT_EQ(s.IczZDostupnychUdaju(), QStringLiteral("CZA00001"));
}

// A record reused for another subject still carries uIdSubNad, uUcet, uObecF, uPocetProv,
// uSberkomun and uVarSym from the previous one. Code that needs them blank must reset them itself.
TEST(Subjekt, ClearKeepsTheFieldsTheReadersDoNotFill) {
    TSubjekt s;
    s.uIdSub = 7;
    s.uNazev1 = QStringLiteral("X");
    s.uIcob = QStringLiteral("COA00001");
    s.uIdSapSubjekt = QStringLiteral("SAP");
    s.uIdSubNad = 3;
    s.uUcet = QStringLiteral("123/0100");
    s.uObecF = QStringLiteral("Brno");
    s.uPocetProv = 4;
    s.uSberkomun = true;
    s.uVarSym = QStringLiteral("77");
    s.Clear();
    EXPECT_EQ(s.uIdSub, 0);
    EXPECT_TRUE(s.uNazev1.isEmpty());
    EXPECT_TRUE(s.uIcob.isEmpty());
    EXPECT_TRUE(s.uIdSapSubjekt.isEmpty());
    EXPECT_EQ(s.uIdSubNad, 3);
    EXPECT_EQ(s.uUcet, QStringLiteral("123/0100"));
    EXPECT_EQ(s.uObecF, QStringLiteral("Brno"));
    EXPECT_EQ(s.uPocetProv, 4);
    EXPECT_TRUE(s.uSberkomun);
    EXPECT_EQ(s.uVarSym, QStringLiteral("77"));
}

TEST_F(SubjektDb, StoreAsNewWritesNullsFlagsAndReturnsTheKey) {
    TSubjekt s;
    s.uKodPro = QStringLiteral("0");
    s.uNazev1 = QStringLiteral("  Žluťoučký kůň s.r.o.");
    // Blank text, the key -1 and a coordinate as close to zero as 1e-13 are all stored as NULL.
    // Leading blanks of a text with content are kept, and flags left unset are written as 0, not
    // NULL.
    s.uNazev2 = QStringLiteral("   ");
    s.uIdSubSid = -1;
    s.uICO = 25596641;
    s.uSourX = 1e-13;
    s.uSourY = 49.5;
    s.uZmenil = QStringLiteral("NOVAK");
    s.uDatum = QDateTime(QDate(2025, 3, 1), QTime(8, 0));
    s.uIcs = QStringLiteral("CSA00001");  // not written
    const qint64 id = store(s);
    ASSERT_GT(id, 0);
    EXPECT_EQ(col(QStringLiteral("NAZEV1"), id), QStringLiteral("  Žluťoučký kůň s.r.o."));
    EXPECT_EQ(isNull(QStringLiteral("NAZEV2"), id), QStringLiteral("NULL"));
    EXPECT_EQ(isNull(QStringLiteral("ID_SUBSID"), id), QStringLiteral("NULL"));
    EXPECT_EQ(isNull(QStringLiteral("SOURX"), id), QStringLiteral("NULL"));
    EXPECT_EQ(isNull(QStringLiteral("ICS"), id), QStringLiteral("NULL"));
    EXPECT_EQ(isNull(QStringLiteral("POCETPROV"), id), QStringLiteral("NULL"));
    EXPECT_EQ(col(QStringLiteral("SBERKOMUN"), id), QStringLiteral("0"));
    EXPECT_EQ(col(QStringLiteral("ZARMIMO"), id), QStringLiteral("0"));
    EXPECT_EQ(col(QStringLiteral("ICO"), id), QStringLiteral("25596641"));
    EXPECT_EQ(col(QStringLiteral("ZMENIL"), id), QStringLiteral("NOVAK"));

    TSubjekt back;
    ASSERT_TRUE(DAdbtlm::DA_NactiSubjekt(&t.db(), back, id));
    EXPECT_EQ(back.uIdSub, id);
    EXPECT_EQ(back.uNazev1, s.uNazev1);
    EXPECT_EQ(back.uICO, 25596641);
    // The local time's wall time, read back as a Prague time.
    EXPECT_EQ(back.uDatum, QDateTime(s.uDatum.date(), s.uDatum.time(), db::storedTimeZone()));
    EXPECT_TRUE(back.JeSidlo());
}

TEST_F(SubjektDb, StoreFailureGivesTheMessageAndMinusOne) {
    TSubjekt s;
    s.uKodPro = QString(20, QLatin1Char('9'));  // longer than the column
    QString error;
    // The key starts at 0, so the -1 checked below can only have been written by the failed store.
    qint64 id = 0;
    EXPECT_FALSE(s.UlozJakoNovy(&t.db(), error, id));
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SubjektDb, ReadersSeatAndCodeBookGetters) {
    TSubjekt seat;
    seat.uKodPro = QStringLiteral("0");
    seat.uNazev1 = QStringLiteral("Sídlo");
    seat.uNUTS5 = QStringLiteral("554782");
    seat.uNUTS3 = QStringLiteral("CZ010");
    seat.uKodStat = QStringLiteral("CZ");
    const qint64 seatId = store(seat);
    // The seat's key is known only after the insert, so its link to itself has to be added by an
    // update.
    t.exec(QStringLiteral("update SUBJEKT set ID_SUBSID = ID_SUB where ID_SUB = %1").arg(seatId));
    TSubjekt prov = seat;
    prov.uKodPro = QStringLiteral("1");
    prov.uIdSubSid = seatId;
    prov.uNazev1 = QStringLiteral("Provozovna");
    const qint64 provId = store(prov);

    // Only uIdSub is set, as GetSidlo finds the rest in the database: from provId through
    // ID_SUBSID to seatId. A seat leads back to itself.
    TSubjekt s;
    s.uIdSub = provId;
    const TSubjekt sidlo = s.GetSidlo(&t.db());
    EXPECT_EQ(sidlo.uIdSub, seatId);
    EXPECT_EQ(sidlo.uNazev1, QStringLiteral("Sídlo"));
    s.uIdSub = seatId;
    EXPECT_EQ(s.GetSidlo(&t.db()).uIdSub, seatId);  // a seat points to itself

    EXPECT_EQ(seat.GetZujNazev(&t.db()), QStringLiteral("Praha"));
    EXPECT_EQ(seat.GetOrpKod(&t.db()), QStringLiteral("1000"));
    EXPECT_EQ(seat.GetKrajNazev(&t.db()), QStringLiteral("Hlavní město Praha"));
    EXPECT_EQ(seat.GetOkresNazev(&t.db()), QString());
    EXPECT_EQ(seat.GetStatNazev(&t.db()), QStringLiteral("Česká republika"));
    EXPECT_TRUE(seat.GetIsStatEU(&t.db()));
    seat.uKodStat = QStringLiteral("NO");
    EXPECT_FALSE(seat.GetIsStatEU(&t.db()));

    // A key that is not found still clears the record, so the old name is gone although the reader
    // returned false.
    TSubjekt missing;
    missing.uNazev1 = QStringLiteral("stays?");
    EXPECT_FALSE(DAdbtlm::DA_NactiSubjekt(&t.db(), missing, 999999));
    EXPECT_TRUE(missing.uNazev1.isEmpty());

    QString nazev;
    EXPECT_TRUE(DAdbtlm::DA_GetSubjektNazev1(&t.db(), nazev, provId));
    EXPECT_EQ(nazev, QStringLiteral("Provozovna"));
    qint32 ico = -1;
    // DA_GetSubjektAdresa behaves the other way: with no row found it leaves the caller's
    // variables as they were.
    QString kodPro, nuts5, psc, obec, ulice, nazev1 = QStringLiteral("untouched");
    EXPECT_FALSE(DAdbtlm::DA_GetSubjektAdresa(&t.db(), ico, kodPro, nuts5, psc, obec, ulice, nazev1, 424242));
    EXPECT_EQ(nazev1, QStringLiteral("untouched"));
    // With the connection closed the reader returns false instead of throwing. This has to come
    // last, because everything above needs the database.
    t.db().close();
    EXPECT_FALSE(DAdbtlm::DA_GetSubjektNazev1(&t.db(), nazev, provId));
}

// The first filled identifier wins and is trimmed; the establishment code is used only when all
// five are empty. Code "0" turns into "sídlo" just when the last argument is true, and "COA00001"
// beats it even then.
TEST(Oznaceni, DesignationRule) {
    EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni(QString(), QStringLiteral(" 1234567890 "), QString(), QString(),
                                                 QString(), QStringLiteral("3"), true),
              QStringLiteral("1234567890"));
    EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni({}, {}, {}, {}, {}, QStringLiteral("0"), true),
              QStringLiteral("sídlo"));
    EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni({}, {}, {}, {}, {}, QStringLiteral("0"), false),
              QStringLiteral("0"));
    EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni({}, {}, {}, {}, {}, QStringLiteral("2"), true),
              QStringLiteral("2"));
    EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni({}, {}, {}, {}, QStringLiteral("COA00001"), QStringLiteral("0"),
                                                 true),
              QStringLiteral("COA00001"));
    TSubjekt seat;
    seat.uKodPro = QStringLiteral("0");
    // GetIdentifikator does not fall back to the establishment code, so a seat with no identifier
    // gives an empty text while its designation is "sídlo".
    EXPECT_EQ(TDAOznaceniProvozovny::GetIdentifikator(seat), QString());
    EXPECT_EQ(seat.OznaceniProvozovny(), QStringLiteral("sídlo"));

    // The value goes into the one variable its format fits, and a format not recognised goes to
    // intIcp. The second call empties intIcp again, so nothing is left over from the first.
    QString icz, icp, intIcp, ics, icob;
    TDAOznaceniProvozovny::UdajPodleFormatu(QStringLiteral("PROV-7"), icz, icp, intIcp, ics, icob);
    EXPECT_EQ(intIcp, QStringLiteral("PROV-7"));
    TDAOznaceniProvozovny::UdajPodleFormatu(QStringLiteral("CSA00001"), icz, icp, intIcp, ics, icob);
    EXPECT_EQ(ics, QStringLiteral("CSA00001"));
    EXPECT_TRUE(intIcp.isEmpty());

    // Widgets need a QApplication; a plain QCoreApplication is not enough to run this test.
    QLineEdit edit;
    QLabel label;
    edit.setText(QStringLiteral("SÍDLO"));
    TDAOznaceniProvozovny::CaptionLabeluPodleIdentifikatoru(&edit, &label, QStringLiteral(":"));
    EXPECT_EQ(label.text(), QStringLiteral("Provoz :"));
    edit.setText(QStringLiteral("CZA00001"));
    TDAOznaceniProvozovny::CaptionLabeluPodleIdentifikatoru(&edit, &label, QStringLiteral(":"));
    EXPECT_EQ(label.text(), QStringLiteral("IČZ :"));
}

// The query returns no columns for the other identifiers, and these must count as empty rather
// than raise an error. ICZ is empty, so the trimmed ICP is chosen before KOD_PRO "0".
TEST(Oznaceni, FromAQueryWithoutSomeColumns) {
    db::testing::TestDatabase t;
    t.transaction().start();
    db::Query q(&t.transaction());
    q.setSql(QStringLiteral("select cast('' as varchar(10)) as ICZ, cast(' 1234567890' as varchar(12)) as ICP, "
                            "'0' as KOD_PRO from rdb$database"));
    q.execQuery();
    EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni(&q, true), QStringLiteral("1234567890"));
    EXPECT_EQ(TDAOznaceniProvozovny::GetIdentifikator(&q), QStringLiteral("1234567890"));
    // The cast selects the overload that takes a query; a null query gives an empty text.
    EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni(static_cast<const db::Query*>(nullptr), true), QString());
}
