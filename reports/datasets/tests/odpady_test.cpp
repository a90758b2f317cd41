// Prepared waste rows of an export, the certificate rule and the district check.
#include <gtest/gtest.h>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012.h"
#include "uGlobalEventHandler.h"

namespace {

using datasetytest::TZkusebniDS;

// The preparation table with one row; VRAKZNACKA only when asked.
class Priprava {
  public:
    // Passing false leaves out VRAKZNACKA, the one column InitData accepts as missing; a table
    // without its other columns makes it raise. The fields have to be added before createDataSet
    // builds the table.
    explicit Priprava(bool sZnackou = true) {
        for (const char* n : {"PAR_TYP", "PAR_ICO", "PAR_ZUJ", "PAR_PROVOZ", "PAR_ICZ", "PAR_ICP", "PAR_INTERNI_ICP",
                              "PAR_ICS", "PAR_ICOB", "PAR_STAT", "PAR_IDENT", "KOD_ODP", "O_KTG", "NAZEV", "VRAK_DRUH",
                              "UPRES", "KOD_NAKL", "OSVED", "ELEKTROSKUP"})
            ds.addField(QString::fromLatin1(n), db::FieldType::VarChar, 100);
        ds.addField(QStringLiteral("VRAK_KUS"), db::FieldType::BigInt);
        ds.addField(QStringLiteral("ZVRAKU"), db::FieldType::SmallInt);
        ds.addField(QStringLiteral("MN_P"), db::FieldType::Double);
        ds.addField(QStringLiteral("MN_M"), db::FieldType::Double);
        if (sZnackou) ds.addField(QStringLiteral("VRAKZNACKA"), db::FieldType::VarChar, 100);
        ds.createDataSet();
    }
    // Each call throws away the earlier row, and the cursor stays on the new one, so InitData
    // reads exactly that row. Columns missing from the map stay unset. The returned reference is
    // to the member itself, so a row must be read before the next call replaces it.
    db::DataSet& radek(const QVariantMap& hodnoty) {
        ds.emptyDataSet();
        ds.append();
        for (auto it = hodnoty.begin(); it != hodnoty.end(); ++it) ds.setValue(it.key(), it.value());
        ds.post();
        return ds;
    }
    db::DataSet ds;
};

// Checks how the partner's type decides which columns identify it, and that reading a second row
// into the same object leaves nothing behind from the first.
TEST(OdpadyPracovni, PartnerAndAmounts) {
    Priprava p;
    TOdpadyPracovni o(2024);
    // Set before the reading to show that InitData leaves the item number alone; it must still be
    // 5 afterwards.
    o.Polozka = 5;
    o.InitData(p.radek({{"PAR_TYP", "OB"}, {"PAR_ICO", "123"}, {"PAR_ZUJ", "500054"}, {"PAR_PROVOZ", "7"},
                        {"PAR_STAT", "CZ"}, {"KOD_ODP", "200301"}, {"O_KTG", "O"}, {"NAZEV", "Směsný"},
                        {"KOD_NAKL", "BN30"}, {"MN_P", 1.5}, {"MN_M", 0.25}, {"ZVRAKU", 1}, {"OSVED", "X1"}}));
    EXPECT_EQ(o.Partner.Typ, QLatin1Char('O'));
    // For type "OB" the ZUJ takes the place of both the IČO and the establishment: 123 and 7 in
    // the row become 500054. The type itself is cut to its first letter.
    EXPECT_EQ(o.Partner.Ico, QStringLiteral("500054"));
    EXPECT_EQ(o.Partner.Zuj, QStringLiteral("500054"));
    EXPECT_EQ(o.Partner.Provoz, QStringLiteral("500054"));
    EXPECT_EQ(o.Partner.Stat, QStringLiteral("CZ"));
    EXPECT_EQ(o.Kategorie, QLatin1Char('O'));
    EXPECT_EQ(o.KodNakladani, QStringLiteral("BN30"));
    EXPECT_DOUBLE_EQ(o.MnozstviPlus, 1.5);
    EXPECT_DOUBLE_EQ(o.MnozstviMinus, 0.25);
    EXPECT_TRUE(o.ZVraku);
    // The row has no date column, so the date is the zero day of Delphi's TDateTime.
    EXPECT_EQ(o.Datum, QDate(1899, 12, 30));
    EXPECT_EQ(o.Polozka, 5);
    EXPECT_TRUE(o.Upresneni.isEmpty());  // 200301 is no "99" code

    // Type "F" keeps its own IČO, leading zeros included, and its establishment 7. The code 200199
    // ends in 99, so UPRES is taken over. O_KTG, ZVRAKU and OSVED are not given and must fall back
    // to a space, false and empty text instead of keeping the first row's values.
    o.InitData(p.radek({{"PAR_TYP", "F"}, {"PAR_ICO", "00000123"}, {"PAR_ZUJ", "500054"}, {"PAR_PROVOZ", "7"},
                        {"KOD_ODP", "200199"}, {"UPRES", "zbytky"}}));
    EXPECT_EQ(o.Partner.Ico, QStringLiteral("00000123"));
    EXPECT_EQ(o.Partner.Provoz, QStringLiteral("7"));
    EXPECT_EQ(o.Upresneni, QStringLiteral("zbytky"));
    EXPECT_EQ(o.Kategorie, QLatin1Char(' '));
    EXPECT_FALSE(o.ZVraku);
    EXPECT_TRUE(o.Osvedceni.isEmpty());  // cleared by the new row
}

TEST(OdpadyPracovni, VehiclesAndElectricalGroups) {
    Priprava p;
    TOdpadyPracovni o(2018);
    // For the vehicle code 160104 the brand wins over UPRES, so "SKODA" is kept and "nic" dropped,
    // and the kind "M1" is reduced to "M".
    o.InitData(p.radek({{"KOD_ODP", "160104"}, {"VRAK_DRUH", "M1"}, {"VRAK_KUS", 3}, {"VRAKZNACKA", "SKODA"},
                        {"UPRES", "nic"}, {"ELEKTROSKUP", "1a"}}));
    EXPECT_EQ(o.vrakDruh, QLatin1Char('M'));
    EXPECT_EQ(o.vrakPocet, 3);
    EXPECT_EQ(o.Upresneni, QStringLiteral("SKODA"));
    EXPECT_EQ(o.Elektroskupina, QStringLiteral("1"));
    // A vehicle of kind "O" takes no brand.
    o.InitData(p.radek({{"KOD_ODP", "160106"}, {"VRAK_DRUH", "O"}, {"VRAKZNACKA", "SKODA"}}));
    EXPECT_EQ(o.vrakDruh, QLatin1Char('O'));
    EXPECT_TRUE(o.Upresneni.isEmpty());
    // Not a vehicle code: kind and count stay clear.
    o.InitData(p.radek({{"KOD_ODP", "200101"}, {"VRAK_DRUH", "M1"}, {"VRAK_KUS", 3}}));
    EXPECT_EQ(o.vrakDruh, QLatin1Char(' '));
    EXPECT_EQ(o.vrakPocet, 0);

    // The year given to the constructor decides the form of the electrical group: for 2018 the
    // value "1a" is cut to "1", for 2019 it is kept whole.
    TOdpadyPracovni o19(2019);
    o19.InitData(p.radek({{"KOD_ODP", "200135"}, {"ELEKTROSKUP", "1a"}}));
    EXPECT_EQ(o19.Elektroskupina, QStringLiteral("1a"));

    // Without the VRAKZNACKA column the reading does not raise; the closer description of the
    // vehicle just stays empty.
    Priprava bez(false);
    o.InitData(bez.radek({{"KOD_ODP", "160104"}, {"VRAK_DRUH", "M1"}}));
    EXPECT_TRUE(o.Upresneni.isEmpty());

    // A table with nothing but KOD_ODP lacks required columns, and the reading must raise instead
    // of filling in blanks.
    db::DataSet chybi;
    chybi.addField(QStringLiteral("KOD_ODP"), db::FieldType::VarChar, 8);
    chybi.createDataSet();
    chybi.appendRecord({QStringLiteral("200301")});
    EXPECT_ANY_THROW(o.InitData(chybi));
}

// The database is built once for the whole suite and shared by its tests, so rows one test stored
// would be seen by the next.
class OdpadyDb : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        tlm = new NamedTestDb(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
        // The rows the expectations rest on: the catalogue lists 150110 as N and 200301 as O,
        // which the certificate test plays against each other. ZUJ 500054 belongs to ORP 1000 and
        // 582786 to ORP 6202, while the user's own ORP in TLM$PARAMS is 1000, so the district
        // check has one match and one mismatch.
        tlm->exec(QStringLiteral(
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150110', 'Obaly', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200301', 'Směsný', 'O');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('500054', 'Praha 1', '1000');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('582786', 'Brno', '6202');"
            "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S) VALUES "
            "('NOVAK', 'OLM', 'ORP', 'KOD', 'S', '1000')"));
    }
    static void TearDownTestSuite() { delete tlm; }
    static NamedTestDb* tlm;
};
NamedTestDb* OdpadyDb::tlm = nullptr;

// The result is true only when everything fits: a certificate that is not blank, loading code A00,
// category O and a code the catalogue lists as N. Letter case of the loading code and category
// does not matter.
TEST_F(OdpadyDb, CertificateOfAnOpeningBalance) {
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    struct Pripad {
        const char *osvedceni, *nakl, *ktg, *kod;
        bool vysledek, novy;
    };
    // Each case changes one thing against the first. The second flag is stricter than the result:
    // "1234/2016/O" sets it, while the ending N, the number 0000 and the five-digit 12345 clear it
    // although the result stays true.
    const Pripad pripady[] = {
        {"1234/2016/O", "A00", "O", "150110", true, true},
        {"1234/2016/N", "A00", "O", "150110", true, false},
        {"1234/2016/O", "a00", "o", "150110", true, true},
        {"0000/2016/O", "A00", "O", "150110", true, false},
        {"12345/2016/O", "A00", "O", "150110", true, false},
        {"1234/2016/O", "BN30", "O", "150110", false, false},
        {"1234/2016/O", "A00", "N", "150110", false, false},
        {"1234/2016/O", "A00", "O", "200301", false, false},
        {"  ", "A00", "O", "150110", false, false},
    };
    for (const Pripad& p : pripady) {
        TOdpadyPracovni o(2024);
        o.Osvedceni = QString::fromLatin1(p.osvedceni);
        o.KodNakladani = QString::fromLatin1(p.nakl);
        o.Kategorie = QLatin1Char(p.ktg[0]);
        o.KodOdpadu = QString::fromLatin1(p.kod);
        // Starts as the opposite of the expected value, so the test fails if the call does not
        // write the flag, also where it returns false.
        bool novy = !p.novy;
        EXPECT_EQ(ds.p_OsvedceniOdpadu(o, novy), p.vysledek) << p.osvedceni << " " << p.nakl << " " << p.kod;
        EXPECT_EQ(novy, p.novy) << p.osvedceni << " " << p.nakl;
    }
}

// Every field of a read row, for comparing two reads of it.
QStringList pole(const TOdpadyPracovni& o) {
    // A field added to the row must be added here too, or a difference in it goes unnoticed.
    // Polozka is left out because the reading does not set it. QString::number keeps six
    // significant digits, so the test compares the amounts once more as doubles.
    const TOdpadyPracovniSubjekt& p = o.Partner;
    return {QString(p.Typ),
            p.Ico,
            p.Zuj,
            p.Provoz,
            p.Icz,
            p.Icp,
            p.InterniIcp,
            p.Ics,
            p.Icob,
            p.Stat,
            p.Ident,
            o.KodOdpadu,
            QString(o.Kategorie),
            o.Nazev,
            o.Upresneni,
            o.KodNakladani,
            QString::number(o.MnozstviPlus),
            QString::number(o.MnozstviMinus),
            o.Osvedceni,
            QString(o.vrakDruh),
            QString::number(o.vrakPocet),
            o.Elektroskupina,
            o.ZVraku ? QStringLiteral("1") : QStringLiteral("0"),
            o.Datum.toString(Qt::ISODate)};
}

TEST_F(OdpadyDb, RowsReadByTheColumnsPositionsAsByTheirNames) {
    // Rows of a statement whose columns stand in another order than the reading's; each
    // with what the reading must give (partner IČO, the waste's closer description, vehicle count).
    struct Radek {
        const char *typ, *ico, *zuj, *provoz, *kod, *ktg, *upres, *znacka, *druh, *el, *osved;
        int kusu, zVraku;
        double plus, minus;
        const char *cekanyIco, *cekaneUpresneni;
        qint64 cekanychKusu;
    };
    const Radek radky[] = {
        {"OB", "123", "500054", "7", "200301", "O", "", "", "", "", "X1", 0, 1, 1.5, 0.25, "500054", "", 0},
        {"F", "00000123", "500054", "7", "200199", "N", "zbytky", "", "", "1a", "", 0, 0, 0, 2, "00000123",
         "zbytky", 0},
        {"F", "456", "582786", "2", "160104", "N", "nic", "SKODA", "M1", "", "", 3, 0, 4, 0, "456", "SKODA",
         3},
        {"Z", "", "", "", "160106", "O", "", "SKODA", "O", "", "", 2, 1, 0, 1, "", "", 2},
    };
    // A bare literal would be a CHAR of its own length; the cast gives this column the same
    // VARCHAR type in every branch of the union. The value goes into the SQL text as it is, so it
    // must not contain an apostrophe.
    const auto t = [](const char* v) {
        return QStringLiteral("cast('%1' as varchar(40))").arg(QString::fromUtf8(v));
    };
    // Builds one select per row. The first arg call fills %1 to %11 and the second %12 to %16, so
    // the two argument lists must keep this split when a column is added. The optional columns
    // bring their own comma, so leaving one out keeps the statement valid.
    const auto dotaz = [&](bool sZnackou, bool sNakladanim) {
        QStringList casti;
        for (const Radek& r : radky)
            casti << QStringLiteral(
                         "select %1 as ELEKTROSKUP, %2 as OSVED, cast(%3 as double precision) as MN_M, "
                         "cast(%4 as double precision) as MN_P, cast(%5 as smallint) as ZVRAKU, %6"
                         "%7 as UPRES, %8 as VRAK_DRUH, cast(%9 as bigint) as VRAK_KUS, "
                         "cast('Název' as varchar(40)) as NAZEV, %10 as O_KTG, %11 as KOD_ODP, "
                         "cast(null as varchar(12)) as PAR_IDENT, cast('CZ' as varchar(3)) as PAR_STAT, "
                         "%12 as PAR_PROVOZ, %13 as PAR_ZUJ, %14 as PAR_ICO, %15 as PAR_TYP, "
                         "cast('ICZ1' as varchar(12)) as PAR_ICZ, cast('ICP1' as varchar(12)) as PAR_ICP, "
                         "cast('I1' as varchar(20)) as PAR_INTERNI_ICP, cast('S1' as varchar(12)) as "
                         "PAR_ICS, cast('B1' as varchar(12)) as PAR_ICOB%16 from RDB$DATABASE")
                         .arg(t(r.el), t(r.osved), QString::number(r.minus), QString::number(r.plus),
                              QString::number(r.zVraku),
                              sNakladanim ? QStringLiteral("cast('BN30' as varchar(5)) as KOD_NAKL, ")
                                          : QString(),
                              t(r.upres), t(r.druh), QString::number(r.kusu), t(r.ktg), t(r.kod))
                         .arg(t(r.provoz), t(r.zuj), t(r.ico), t(r.typ),
                              sZnackou ? QStringLiteral(", %1 as VRAKZNACKA").arg(t(r.znacka)) : QString());
        return casti.join(QStringLiteral(" union all "));
    };
    db::Transaction tr(&tlm->db());
    tr.start();
    for (const bool sZnackou : {true, false}) {
        db::Query q(&tr);
        q.setSql(dotaz(sZnackou, true));
        q.execQuery();
        // The positions are looked up once per statement and reused for all its rows. They belong
        // to this statement only, so the variant without VRAKZNACKA gets its own set.
        const TOdpadyPracovni::TSloupce sloupce(q);
        // Both objects live across the rows, so a value left over from an earlier row would show
        // up against the expected ones below.
        TOdpadyPracovni podleJmen(2024), podlePozic(2024);
        int i = 0;
        for (; !q.eof(); q.next(), ++i) {
            // Stops before radky is indexed past its end, should the statement return more rows
            // than expected.
            ASSERT_LT(i, int(std::size(radky)));
            const Radek& r = radky[i];
            podleJmen.InitData(q);
            podlePozic.InitData(q, sloupce);
            const QString kde = QStringLiteral("row %1%2").arg(i).arg(sZnackou ? "" : ", no VRAKZNACKA");
            EXPECT_EQ(pole(podlePozic), pole(podleJmen)) << qPrintable(kde);
            EXPECT_EQ(podlePozic.Partner.Ico, QString::fromUtf8(r.cekanyIco)) << qPrintable(kde);
            // Without the brand column the rows with a vehicle count expect an empty description:
            // the third row gives "SKODA" with the column and "" without it, not its UPRES "nic".
            // Rows with count 0 take theirs from UPRES and are not affected.
            EXPECT_EQ(podlePozic.Upresneni,
                      QString::fromUtf8(sZnackou || r.cekanychKusu == 0 ? r.cekaneUpresneni : ""))
                << qPrintable(kde);
            EXPECT_EQ(podlePozic.vrakPocet, r.cekanychKusu) << qPrintable(kde);
            EXPECT_EQ(podlePozic.KodOdpadu, QString::fromUtf8(r.kod)) << qPrintable(kde);
            EXPECT_DOUBLE_EQ(podlePozic.MnozstviPlus, r.plus) << qPrintable(kde);
            EXPECT_DOUBLE_EQ(podlePozic.MnozstviMinus, r.minus) << qPrintable(kde);
            EXPECT_EQ(podlePozic.Partner.Icob, QStringLiteral("B1")) << qPrintable(kde);
            EXPECT_EQ(podlePozic.KodNakladani, QStringLiteral("BN30")) << qPrintable(kde);
        }
        // Catches a result that ends early, which the checks inside the loop would let pass.
        EXPECT_EQ(i, int(std::size(radky)));
        q.close();
    }
    // A required column the statement lacks raises as in the reading by names.
    db::Query q(&tr);
    // This variant leaves out KOD_NAKL. Looking up the positions must still succeed; it is the
    // reading of a row that raises, in both ways.
    q.setSql(dotaz(true, false));
    q.execQuery();
    const TOdpadyPracovni::TSloupce sloupce(q);
    TOdpadyPracovni o(2024);
    EXPECT_ANY_THROW(o.InitData(q));
    EXPECT_ANY_THROW(o.InitData(q, sloupce));
    q.close();
    tr.commit();
}

TEST_F(OdpadyDb, DistrictCheck) {
    int dotazy = 0;
    int odpoved = 7;
    QString text;
    // Stands in for the message box: counts the questions, keeps the last text and returns the
    // prepared answer. It refers to local variables, so it has to be removed before the test ends.
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
        ++dotazy;
        text = t;
        return odpoved;
    };
    // The user is given as "novak" while the parameter is stored for "NOVAK"; the 1000 in the
    // expected question shows that it is found all the same.
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [&](db::Database*& d) { d = &tlm->db(); },
        [](QString& u) { u = QStringLiteral("novak"); });
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    TDS2012Subjekt ohl;
    ohl.subjekt.uNUTS5 = QStringLiteral("582786");

    // Not the municipal edition: no check.
    TGeh::SetObecniVerze(false);
    // The districts differ here already, yet the check passes. The count of 1 after the next call
    // proves that this one asked nothing.
    EXPECT_TRUE(ds.p_KontrolaOrp(ohl));
    TGeh::SetObecniVerze(true);
    EXPECT_FALSE(ds.p_KontrolaOrp(ohl));
    EXPECT_EQ(dotazy, 1);
    EXPECT_EQ(text, QStringLiteral("Hlášení, které importujete je určeno pro ORP 6202 a nespadá do vašeho správního "
                                   "obvodu - 1000.\r\nPřejete si pokračovat?"));
    // With the same mismatch, the answer now decides: 7 made the check fail, 6 lets it pass.
    odpoved = 6;
    EXPECT_TRUE(ds.p_KontrolaOrp(ohl));
    // Equal codes ask nothing.
    ohl.subjekt.uNUTS5 = QStringLiteral("500054");
    EXPECT_TRUE(ds.p_KontrolaOrp(ohl));
    EXPECT_EQ(dotazy, 2);

    // The hook, the edition and the TGeh setup are global, so they are put back for the tests that
    // follow.
    RIdiro::DA_MessageBoxHook = nullptr;
    TGeh::SetObecniVerze(false);
    TGeh::p_Clear();
}

}  // namespace
