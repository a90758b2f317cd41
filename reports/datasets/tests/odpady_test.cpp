// Prepared waste rows of an export, the certificate rule and the district check.
#include <gtest/gtest.h>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "RIdiro.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012.h"
#include "uGlobalEventHandler.h"

namespace {

using datasetytest::TZkusebniDS;

// The preparation table with one row; VRAKZNACKA only when asked.
class Priprava {
  public:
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
    db::DataSet& radek(const QVariantMap& hodnoty) {
        ds.emptyDataSet();
        ds.append();
        for (auto it = hodnoty.begin(); it != hodnoty.end(); ++it) ds.setValue(it.key(), it.value());
        ds.post();
        return ds;
    }
    db::DataSet ds;
};

TEST(OdpadyPracovni, PartnerAndAmounts) {
    Priprava p;
    TOdpadyPracovni o(2024);
    o.Polozka = 5;
    o.InitData(p.radek({{"PAR_TYP", "OB"}, {"PAR_ICO", "123"}, {"PAR_ZUJ", "500054"}, {"PAR_PROVOZ", "7"},
                        {"PAR_STAT", "CZ"}, {"KOD_ODP", "200301"}, {"O_KTG", "O"}, {"NAZEV", "Směsný"},
                        {"KOD_NAKL", "BN30"}, {"MN_P", 1.5}, {"MN_M", 0.25}, {"ZVRAKU", 1}, {"OSVED", "X1"}}));
    EXPECT_EQ(o.Partner.Typ, QLatin1Char('O'));
    EXPECT_EQ(o.Partner.Ico, QStringLiteral("500054"));
    EXPECT_EQ(o.Partner.Zuj, QStringLiteral("500054"));
    EXPECT_EQ(o.Partner.Provoz, QStringLiteral("500054"));
    EXPECT_EQ(o.Partner.Stat, QStringLiteral("CZ"));
    EXPECT_EQ(o.Kategorie, QLatin1Char('O'));
    EXPECT_EQ(o.KodNakladani, QStringLiteral("BN30"));
    EXPECT_DOUBLE_EQ(o.MnozstviPlus, 1.5);
    EXPECT_DOUBLE_EQ(o.MnozstviMinus, 0.25);
    EXPECT_TRUE(o.ZVraku);
    EXPECT_EQ(o.Datum, QDate(1899, 12, 30));
    EXPECT_EQ(o.Polozka, 5);
    EXPECT_TRUE(o.Upresneni.isEmpty());  // 200301 is no "99" code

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

    TOdpadyPracovni o19(2019);
    o19.InitData(p.radek({{"KOD_ODP", "200135"}, {"ELEKTROSKUP", "1a"}}));
    EXPECT_EQ(o19.Elektroskupina, QStringLiteral("1a"));

    Priprava bez(false);
    o.InitData(bez.radek({{"KOD_ODP", "160104"}, {"VRAK_DRUH", "M1"}}));
    EXPECT_TRUE(o.Upresneni.isEmpty());

    db::DataSet chybi;
    chybi.addField(QStringLiteral("KOD_ODP"), db::FieldType::VarChar, 8);
    chybi.createDataSet();
    chybi.appendRecord({QStringLiteral("200301")});
    EXPECT_ANY_THROW(o.InitData(chybi));
}

class OdpadyDb : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        tlm = new NamedTestDb(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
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

TEST_F(OdpadyDb, CertificateOfAnOpeningBalance) {
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    struct Pripad {
        const char *osvedceni, *nakl, *ktg, *kod;
        bool vysledek, novy;
    };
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
        bool novy = !p.novy;
        EXPECT_EQ(ds.p_OsvedceniOdpadu(o, novy), p.vysledek) << p.osvedceni << " " << p.nakl << " " << p.kod;
        EXPECT_EQ(novy, p.novy) << p.osvedceni << " " << p.nakl;
    }
}

TEST_F(OdpadyDb, DistrictCheck) {
    int dotazy = 0;
    int odpoved = 7;
    QString text;
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
        ++dotazy;
        text = t;
        return odpoved;
    };
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [&](db::Database*& d) { d = &tlm->db(); },
        [](QString& u) { u = QStringLiteral("novak"); });
    TZkusebniDS ds(QString(), &tlm->db(), QString(), nullptr);
    TDS2012Subjekt ohl;
    ohl.subjekt.uNUTS5 = QStringLiteral("582786");

    // Not the municipal edition: no check.
    TGeh::SetObecniVerze(false);
    EXPECT_TRUE(ds.p_KontrolaOrp(ohl));
    TGeh::SetObecniVerze(true);
    EXPECT_FALSE(ds.p_KontrolaOrp(ohl));
    EXPECT_EQ(dotazy, 1);
    EXPECT_EQ(text, QStringLiteral("Hlášení, které importujete je určeno pro ORP 6202 a nespadá do vašeho správního "
                                   "obvodu - 1000.\r\nPřejete si pokračovat?"));
    odpoved = 6;
    EXPECT_TRUE(ds.p_KontrolaOrp(ohl));
    // Equal codes ask nothing.
    ohl.subjekt.uNUTS5 = QStringLiteral("500054");
    EXPECT_TRUE(ds.p_KontrolaOrp(ohl));
    EXPECT_EQ(dotazy, 2);

    RIdiro::DA_MessageBoxHook = nullptr;
    TGeh::SetObecniVerze(false);
    TGeh::p_Clear();
}

}  // namespace
