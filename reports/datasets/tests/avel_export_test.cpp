// The exports of the vehicle-wreck and electrical-equipment reports, read back with
// libxml2's XPath, and their round trip through the import.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <functional>
#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "DIdedi.h"
#include "fXmlHlavicka2012.h"
#include "XmlCteni.h"
#include "RIdiro.h"
#include "fixtures/DatasetyVrakyDb.h"
#include "uDS2012_av.h"
#include "uDS2012_el.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"

using datasetytest::TXmlCteni;

namespace {

// The reporter's seat (1), its establishment with an IČZ (2), a partner (3), a
// municipality (4) and a subject whose seat is missing (5).
const char* kSubjekty =
    "insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO) values "
    "(1, 1, '0', 'F', 'Vrakoviště s.r.o.', 'Dlouhá 12', 'Praha', '11000', '500054', 4711);"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO, ICZ) values "
    "(2, 1, 'CZA00007', 'F', 'Drtírna', 'Krátká 5', 'Praha', null, '500054', 4711, 'CZA00007');"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO) values "
    "(3, 3, '0', 'F', 'Kovošrot a.s.', 'Polní 7', 'Praha', '11000', '500054', 1234);"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO) values "
    "(5, 99, 'P1', 'F', 'Bez sídla', 'Jiná 1', 'Praha', '11000', '500054', 5555);"
    "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, KOD_STAT, IDENTBEZIC) "
    "values (6, 6, '0', 'Z', 'Schrott GmbH', 'Hauptstr. 1', 'Berlin', '10115', '000000', 'DE', 'DE123');"
    "insert into PROVOZNI_CELKY (ID_SKUPINA, TYPSUB, NAZEV, ICO, ICZ, ULICE, OBEC, PSC, ZUJ) values "
    "(10, 'F', 'Jednotka', 4711, ' 0 ', 'Boční 1', 'Praha', '11000', '500054');"
    "insert into PROVOZNI_CELKY (ID_SKUPINA, TYPSUB, NAZEV, ICO, ICZ, ULICE, OBEC, PSC, ZUJ) values "
    "(11, 'F', 'Celek', 4711, 'CZB00011', 'Nová 3', 'Praha', '11000', '500054');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('160104', 'Autovraky', 'N');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('160106', 'Autovraky bez kapalin', 'O');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('160117', 'Železné kovy', 'O');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('160199', 'Odpady jinak neurčené', 'O');"
    "insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('200135', 'Vyřazená zařízení', 'N');"
    "insert into NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) values ('AN3', 'Předání', 0, 1);";

// One designed row of the prepared table: the reporter 2, the partner 3 unless told.
struct TRadek {
    // The code, the category and the handling code are bare text that radekSql puts in quotes. The
    // remaining fields are pasted into the statement as SQL, so a string there brings its own
    // quotes ("'V'") and "null" becomes a real null.
    const char* kod;
    const char* ktg;
    const char* nakl;
    const char* mnP;  // SQL literal
    const char* mnM;
    const char* upres = "null";
    const char* vrakDruh = "null";
    const char* vrakPocet = "null";
    const char* skupina = "null";
    const char* datum = "'2024-03-01'";
    // ID_SUBP, PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ZUJ, PAR_STAT, PAR_IDENT
    const char* partner = "3, 'F', 1234, '0', '500054', null, null";
};

// One arg() call replaces the markers together, so a value that happens to contain a percent sign
// and a digit is not taken for a marker. The make is read as UTF-8 because it may hold Czech
// letters; the other fields must stay within Latin-1. The partner text fills seven columns at once
// and has to keep their order. The waste name is looked up in KATALOG, so a code missing there
// would give a null name.
QString radekSql(const TRadek& r) {
    return QStringLiteral(
               "insert into DS_EXPORT_ODPADY (ID_SUB, FIR_TYP, FIR_ICO, FIR_PROVOZ, FIR_ZUJ, ID_SUBP, PAR_TYP, PAR_ICO, "
               "PAR_PROVOZ, PAR_ZUJ, PAR_STAT, PAR_IDENT, DATUM, KODODP, KTG, NAZEV, UPRES, KODNAKL, ELEKTROSKUP, "
               "VRAK_DRUH, ZVRAKU, MN_P, MN_M, VRAK_POCET) values (2, 'F', 4711, 'CZA00007', '500054', %11, %1, '%2', "
               "'%3', (select NAZEV from KATALOG where KOD_ODP = '%2'), %4, '%5', %6, %7, 0, %8, %9, %10)")
        .arg(QLatin1String(r.datum), QLatin1String(r.kod), QLatin1String(r.ktg), QString::fromUtf8(r.upres),
             QLatin1String(r.nakl), QLatin1String(r.skupina), QLatin1String(r.vrakDruh), QLatin1String(r.mnP),
             QLatin1String(r.mnM), QLatin1String(r.vrakPocet), QLatin1String(r.partner));
}

// The tests share one database, built once for the suite, and get a clean state from the
// constructor, which empties the tables the tests fill. A test then inserts its designed rows with
// radky, passes udalost() to ExportData as the preparation, and reads the written file back with
// TXmlCteni. Messages end up in boxy, so a failing export can be told by its text. The subjects,
// catalogue and operating units of kSubjekty are not reset between tests, so a test must leave
// them as they are.
class AvElExport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_db = new NamedTestDb(QStringLiteral("dbtlm.fdb"), fixtures::datasetyVrakyDbScript());
        s_db->exec(QString::fromUtf8(kSubjekty));
        // The table for the prepared rows comes from the application's own helper, so the designed
        // rows have to fit the columns the exports really read.
        DS_VytvorTabulkuPripravyOdpadu(&s_db->db());
    }
    static void TearDownTestSuite() {
        delete s_db;
        s_db = nullptr;
    }
    AvElExport() {
        // The hook replaces the message box, so no test waits for a click: the text is collected
        // and 1 is returned as the answer. It captures this fixture, which is why the destructor
        // has to take it away before the object is gone.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxy << t;
            return 1;
        };
        db::Database* d = &s_db->db();
        // The global handler is given the suite's database and a user name. The pointer is
        // captured by value, since the local variable ends with the constructor.
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [d](db::Database*& p) { p = d; }, [](QString& u) { u = QStringLiteral("novak"); });
        // Rows left by an earlier test would change the sections of the next one: a
        // VRAK_LIST5_IMPORT row brings section 5, and an intake in ODPEVI helps to bring section
        // 4.
        exec(QStringLiteral("delete from DS_EXPORT_ODPADY; delete from VRAK_LIST4_IMPORT; delete from VRAK_LIST5_IMPORT;"
                            "delete from ODPEVI"));
    }
    ~AvElExport() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TGeh::p_Clear();
    }
    // An export or a query may have left the default transaction active. It is committed before
    // the script runs, so that later reads start in a new transaction, after the changes of the
    // script.
    static void exec(const QString& sql) {
        db::Database& d = s_db->db();
        if (db::Transaction* t = d.defaultTransaction(); t && t->active()) t->commit();
        s_db->exec(sql);
    }
    // The rows are added to whatever the table holds. A test that needs a second set of rows
    // deletes the first one itself.
    void radky(const std::vector<TRadek>& r) {
        QStringList sql;
        for (const TRadek& x : r) sql << radekSql(x);
        exec(sql.join(QLatin1Char(';')));
    }
    // The event of the tests: the designed rows are already in the table it names.
    TPripravaOdpaduProExport udalost(const QString& pTabulka = QStringLiteral("DS_EXPORT_ODPADY")) {
        // The callback prepares nothing. It notes the year and the flag the export passed, for the
        // tests to check, and returns the table name through the reference parameter. The name is
        // captured by value because the callback outlives this call; the fixture it also captures
        // must outlive the export.
        return [this, pTabulka](db::Database*, qint16 pRok, const QString&, const QString&, bool pRozpocitat, bool,
                                bool, qint64, qint64, bool, bool, QString& pTableName, bool, bool) {
            rokUdalosti = pRok;
            rozpocitatVraky = pRozpocitat;
            pTableName = pTabulka;
        };
    }
    QString cesta(const QString& jmeno) const { return dir.filePath(jmeno); }

    static NamedTestDb* s_db;
    // The folder is new for each test and is deleted with its files when the fixture ends, so
    // checks that a file does not exist cannot be upset by another test.
    QTemporaryDir dir;
    QStringList boxy;
    int rokUdalosti = 0;
    bool rozpocitatVraky = false;
};
NamedTestDb* AvElExport::s_db = nullptr;

// With no prepared rows both forms still write a file, but one holding only the header and section
// 1, with nuloveHlaseni set to true.
TEST_F(AvElExport, AnEmptyTableIsAZeroReport) {
    const QString f = cesta(QStringLiteral("av.xml"));
    TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    ASSERT_TRUE(av.ExportData(2, osAktualneNastaveny, 2012, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    // The vehicle form asks the preparation to break the wrecks down (true); the equipment form
    // below passes false. The fixture's flag holds the value of the latest call, so it is checked
    // after each export.
    EXPECT_TRUE(rozpocitatVraky);
    EXPECT_EQ(rokUdalosti, 2012);
    TXmlCteni x(f);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_AV")), QStringList({"meta-info", "sekce1"}));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/@revision")), QStringLiteral("3"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/@version")), QStringLiteral("2012"));
    // Matching by local-name() spares the test from registering the namespace prefix of the
    // attribute.
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/@*[local-name()='noNamespaceSchemaLocation']")),
              QStringLiteral("F_ODP_PROD_AV_2012_3.xsd"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/meta-info/custom-data")),
              QStringLiteral("Tolmark s.r.o. - datový standard F_ODP_PROD_AV_2012_3"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce1/provozovna/nuloveHlaseni")), QStringLiteral("true"));

    const QString g = cesta(QStringLiteral("el.xml"));
    TDS2012_el el(g, &s_db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(el.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(rozpocitatVraky);
    TXmlCteni y(g);
    EXPECT_EQ(y.deti(QStringLiteral("/F_ODP_PROD_EL")), QStringList({"meta-info", "sekce1"}));
    EXPECT_EQ(y.text(QStringLiteral("/F_ODP_PROD_EL/sekce1/provozovna/nuloveHlaseni")), QStringLiteral("true"));
    // The 47 characters end just after "F_ODP_PROD_EL_", so the check does not depend on which
    // version of the standard the year 2024 selects.
    EXPECT_EQ(y.text(QStringLiteral("/F_ODP_PROD_EL/meta-info/custom-data")).left(47),
              QStringLiteral("Tolmark s.r.o. - datový standard F_ODP_PROD_EL_"));
}

// One outgoing movement is enough to make the report a non-zero one. The test then goes through
// section 1 field by field and ends with the two ways in which a subject can be missing.
TEST_F(AvElExport, SectionOneOfTheEstablishmentStatesOnlyItsIcz) {
    radky({{"160117", "O", "AN3", "null", "1"}});
    const QString f = cesta(QStringLiteral("av.xml"));
    TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    ASSERT_TRUE(av.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    TXmlCteni x(f);
    const QString p = QStringLiteral("/F_ODP_PROD_AV/sekce1/provozovna");
    // deti gives the children in document order, so this fixes the order of the elements as well
    // as their presence.
    EXPECT_EQ(x.deti(p), QStringList({"nuloveHlaseni", "icz", "nazev", "adresa", "orp"}));
    EXPECT_EQ(x.text(p + QStringLiteral("/nuloveHlaseni")), QStringLiteral("false"));
    EXPECT_EQ(x.text(p + QStringLiteral("/icz/icz")), QStringLiteral("CZA00007"));
    EXPECT_EQ(x.text(p + QStringLiteral("/nazev")), QStringLiteral("Drtírna"));
    // The postcode is written also when empty.
    const QString a = p + QStringLiteral("/adresa/adresaVyber/adresaNonIszr/adresaCr");
    // Subject 2 is stored with a null PSC. The count shows that the element is there, the text
    // that it is empty.
    EXPECT_EQ(x.pocet(a + QStringLiteral("/psc")), 1);
    EXPECT_EQ(x.text(a + QStringLiteral("/psc")), QString());
    // The street of an establishment with an IČZ is split with the facility flag.
    EXPECT_EQ(x.text(a + QStringLiteral("/ulice")), QStringLiteral("Krátká 5"));
    // The IČO 4711 is padded with zeros to eight digits.
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba/ic")),
              QStringLiteral("00004711"));
    EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_PROD_AV/sekce1/provozovnaOstatni/*")), 0);
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce1/hlaseniVyplnil/kontakt/telefon/predvolba")),
              QStringLiteral("00420"));
    // No sections 4 and 5 without their conditions.
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_AV")), QStringList({"meta-info", "sekce1", "sekce2"}));

    // A subject whose seat is not in the database: the box, no file.
    const QString g = cesta(QStringLiteral("bez.xml"));
    // Subject 5 exists, but its ID_SUBSID 99 points to no row. This is reported to the user in a
    // box that names the seat's ID, not the subject's, and ExportData returns false.
    TDS2012_av bez(g, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    EXPECT_FALSE(bez.ExportData(5, osAktualneNastaveny, 2024, udalost()));
    EXPECT_EQ(boxy, QStringList({QStringLiteral("Nebyl nalezen subjekt s ID=99!")}));
    EXPECT_FALSE(QFile::exists(g));
    // An unknown subject raises.
    TDS2012_av nikdo(g, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    // An ID that is not in SUBJEKT at all takes the other way out: an exception and no box. The
    // try block is used so that the text of the message can be compared, and ADD_FAILURE catches
    // the case in which nothing is raised.
    try {
        nikdo.ExportData(77, osAktualneNastaveny, 2024, udalost());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Nebyl nalezen subjekt s ID = 77!"));
    }
}

TEST_F(AvElExport, AnOperatingUnitReportsItsIczOrTheSeat) {
    radky({{"160117", "O", "AN3", "null", "1"}});
    // Under the scope of an establishment such a row brings section 5. Stored for unit 10, it
    // shows that the scope of an operating unit leaves the section out even when the data are
    // there.
    exec(QStringLiteral("insert into VRAK_LIST5_IMPORT (ID_SUB, ROK) values (10, 2024)"));
    struct Pripad {
        qint64 id;
        const char* icz;
        const char* nazev;
        const char* ulice;
    };
    // Unit 10 is stored with the IČZ ' 0 ', which counts as none once trimmed: it reports "0" with
    // the name and street of the seat. Unit 11 has an IČZ of its own and therefore reports its own
    // name and street.
    const Pripad pripady[] = {{10, "0", "Vrakoviště s.r.o.", "Dlouhá 12"}, {11, "CZB00011", "Celek", "Nová 3"}};
    for (const Pripad& p : pripady) {
        const QString f = cesta(QStringLiteral("pc%1.xml").arg(p.id));
        TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
        ASSERT_TRUE(av.ExportData(p.id, osZaProvozniCelek, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
        TXmlCteni x(f);
        const QString prov = QStringLiteral("/F_ODP_PROD_AV/sekce1/provozovna");
        EXPECT_EQ(x.deti(prov), QStringList({"nuloveHlaseni", "icz", "nazev", "adresa", "orp"}));
        EXPECT_EQ(x.text(prov + QStringLiteral("/icz/icz")), QLatin1String(p.icz));
        EXPECT_EQ(x.text(prov + QStringLiteral("/nazev")), QString::fromUtf8(p.nazev));
        EXPECT_EQ(x.text(prov + QStringLiteral("/adresa/adresaVyber/adresaNonIszr/adresaCr/ulice")),
                  QString::fromUtf8(p.ulice));
        // The reporter is the seat in both cases, also for unit 11, which shows its own name only
        // as the establishment.
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce1/ohlasovatel/spolecnostVyber/pravnickaOsoba/nazev")),
                  QStringLiteral("Vrakoviště s.r.o."));
        // A unit never writes sections 4 and 5.
        EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_AV")), QStringList({"meta-info", "sekce1", "sekce2"}));
    }
    TDS2012_el el(cesta(QStringLiteral("x.xml")), &s_db->db(), QStringLiteral("novak"), nullptr);
    try {
        // No unit 12 is stored. As with an unknown subject, the export raises, here with a text
        // that speaks of an operating unit.
        el.ExportData(12, osZaProvozniCelek, 2024, udalost());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Nebyl nalezen provozní celek s ID = 12!"));
    }
}

// Kind 'V' sends a row to list 2; kind 'O' and rows without a kind go to list 3. Of the seven
// rows, the first two share one waste, the next two stand alone in list 2, two more fill list 3,
// and the last is dropped because nothing moved.
TEST_F(AvElExport, ListsTwoAndThree) {
    radky({{"160104", "N", "BN30", "12.3456", "null", "'Škoda'", "'V'", "3"},
           {"160104", "N", "AN3", "null", "5", "'Škoda'", "'V'", "0"},
           {"160104", "N", "BN30", "1", "null", "'SKODA'", "'V'", "1"},
           {"160199", "O", "BN30", "2", "null", "'jiný'", "'V'", "1"},
           {"160106", "O", "AN3", "null", "4", "null", "'O'"},
           {"160117", "O", "AN3", "null", "2.5"},
           {"160117", "O", "AN3", "null", "0"}});  // an empty movement: left out
    const QString f = cesta(QStringLiteral("av.xml"));
    TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    ASSERT_TRUE(av.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    TXmlCteni x(f);
    const QString l2 = QStringLiteral("/F_ODP_PROD_AV/sekce2/odpadList2Seq");
    const QString l3 = QStringLiteral("/F_ODP_PROD_AV/sekce2/odpadList3Seq");
    // Three wastes in list 2 and two in list 3 are followed by the partners, which come after both
    // lists.
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_AV/sekce2")),
              QStringList({"odpadList2Seq", "odpadList2Seq", "odpadList2Seq", "odpadList3Seq", "odpadList3Seq",
                           "partnerSeq"}));
    // "Škoda" and "SKODA" are one make but two details of the waste.
    EXPECT_EQ(x.deti(l2 + QStringLiteral("[1]")),
              QStringList({"katalogoveCisloOdpadu", "kategorieOdpaduVyberVycet", "tovarniZnackaAutovraku", "bilanceSeq"}));
    // Only two makes are found for three wastes, because the third has a code ending in 99. There
    // the detail "jiný" is appended to the name of the waste instead.
    EXPECT_EQ(x.texty(l2 + QStringLiteral("/tovarniZnackaAutovraku")), QStringList({"SKODA", "SKODA"}));
    EXPECT_EQ(x.text(l2 + QStringLiteral("[3]/katalogoveCisloOdpadu/kod")), QStringLiteral("160199"));
    EXPECT_EQ(x.pocet(l2 + QStringLiteral("[3]/tovarniZnackaAutovraku")), 0);  // a code ending in 99
    EXPECT_EQ(x.text(l2 + QStringLiteral("[3]/katalogoveCisloOdpadu/nazev")), QStringLiteral("Odpady jinak neurčené / jiný"));
    EXPECT_EQ(x.text(l2 + QStringLiteral("[1]/kategorieOdpaduVyberVycet")), QStringLiteral("N"));
    // The line with the detail "SKODA" sorts before "Škoda"; its balance lines:
    const QString b = l2 + QStringLiteral("[2]/bilanceSeq");
    // The indexed checks below make sense only with two lines present, so a wrong count ends the
    // test here. The intake of 12.3456 comes first and the handover of 5 second.
    ASSERT_EQ(x.pocet(b), 2);
    EXPECT_EQ(x.deti(b + QStringLiteral("[1]")),
              QStringList({"mnozstviOdpadu", "kodZpusobuNakladani", "partnerIndex", "pocetKusuSesbiranychAutovraku"}));
    // Amounts in this form have three decimals: 12.3456 is rounded to 12.346 and 5 is written as
    // 5.000.
    EXPECT_EQ(x.text(b + QStringLiteral("[1]/mnozstviOdpadu/plus")), QStringLiteral("12.346"));
    EXPECT_EQ(x.text(b + QStringLiteral("[1]/pocetKusuSesbiranychAutovraku")), QStringLiteral("3"));
    // Only the direction that has an amount is written, so a handover has no plus element at all.
    EXPECT_EQ(x.deti(b + QStringLiteral("[2]/mnozstviOdpadu")), QStringList({"minus"}));
    EXPECT_EQ(x.text(b + QStringLiteral("[2]/mnozstviOdpadu/minus")), QStringLiteral("5.000"));
    EXPECT_EQ(x.pocet(b + QStringLiteral("[2]/pocetKusuSesbiranychAutovraku")), 0);  // a count of 0

    EXPECT_EQ(x.texty(l3 + QStringLiteral("/katalogoveCisloOdpadu/kod")), QStringList({"160106", "160117"}));
    EXPECT_EQ(x.deti(l3 + QStringLiteral("[1]")),
              QStringList({"katalogoveCisloOdpadu", "kategorieOdpaduVyberVycet", "bilanceSeq"}));
    // Two rows of 160117 were inserted, with 2.5 and with 0; the one line left is the 2.5.
    EXPECT_EQ(x.pocet(l3 + QStringLiteral("[2]/bilanceSeq")), 1);
    EXPECT_EQ(x.text(l3 + QStringLiteral("[2]/bilanceSeq/mnozstviOdpadu/minus")), QStringLiteral("2.500"));
    EXPECT_EQ(x.pocet(l3 + QStringLiteral("//pocetKusuSesbiranychAutovraku")), 0);
    // One partner for every line.
    EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_PROD_AV/sekce2/partnerSeq")), 1);
    // The six lines are 2 for "Škoda", 1 for "SKODA", 1 for 160199 and 1 for each code of list 3.
    // They all point to the same partner, which is written once.
    EXPECT_EQ(x.texty(QStringLiteral("/F_ODP_PROD_AV/sekce2//bilanceSeq/partnerIndex")),
              QStringList(6, QStringLiteral("1")));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce2/partnerSeq/partnerIndex")), QStringLiteral("1"));
}

// Section 5 needs a stored row for the subject and the year. For section 4 a stored row is not
// enough: there must also be an intake of selected vehicles in ODPEVI. The figures themselves come
// from the records given to the constructor, so the test uses different numbers in the records and
// in the rows.
TEST_F(AvElExport, SectionsFourAndFiveFollowTheStoredListsAndTheIntake) {
    TVrakyList4Udaje l4;
    // Clear() goes before the assignments, which it would otherwise undo. The fields not set
    // afterwards are exported as 0, as skutecnaCelkovaHmotnost shows.
    l4.Clear();
    l4.PocetVybranych = 12;
    l4.HmVybranychDleTp = 1234.5;
    // Rounded to two decimals, this percentage is written as 85.46, while the 0.0004 on the next
    // line comes out as plain 0.
    l4.ProcOpetPouzVyuz = 85.456;
    l4.HmOdpMater_sredr = 0.0004;
    TVrakyList5Udaje l5;
    l5.Clear();
    l5.HmCelkem = 7.25;
    l5.PodilTF = 10.005;
    l5.NaklOdstCelkem = 3;
    radky({{"160117", "O", "AN3", "null", "1"}});
    // The stored count is 1 and the record says 12, so the value found in the file tells which of
    // the two was used.
    exec(QStringLiteral("insert into VRAK_LIST4_IMPORT (ID_SUB, ROK, POCET_AUTOVRAKU) values (2, 2024, 1);"
                        "insert into VRAK_LIST5_IMPORT (ID_SUB, ROK) values (2, 2024)"));
    // The file is named after the scope, so two exports with the same scope write the same file.
    // The result is checked with EXPECT_TRUE, because the ASSERT macros cannot be used in a
    // function that returns a value.
    const auto exportuj = [&](TDS2012OmezeniSubjektu rozsah, qint64 id) {
        const QString f = cesta(QStringLiteral("av%1.xml").arg(int(rozsah)));
        TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), l4, l5, nullptr);
        EXPECT_TRUE(av.ExportData(id, rozsah, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
        return f;
    };
    // No intake of selected vehicles: no section 4, section 5 by its row.
    {
        // The list 4 row is already stored at this point, so what keeps section 4 out is the
        // missing intake alone. The block ends this reader before the same file is written again.
        TXmlCteni x(exportuj(osAktualneNastaveny, 2));
        EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_AV")), QStringList({"meta-info", "sekce1", "sekce2", "sekce5"}));
    }
    // The intake lies in the last second of 2024 and must still count, so a year limit that ends
    // at midnight at the start of 31 December would fail here. The prepared table is not touched:
    // the condition looks at ODPEVI itself.
    exec(QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KOD_NAKL, VRAK_DRUH, DATUM) values "
                        "(1, 2, '160104', 'BN30', 'V', '2024-12-31 23:59:59')"));
    TXmlCteni x(exportuj(osAktualneNastaveny, 2));
    const QString s4 = QStringLiteral("/F_ODP_PROD_AV/sekce4");
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_AV")),
              QStringList({"meta-info", "sekce1", "sekce2", "sekce4", "sekce5"}));
    EXPECT_EQ(x.deti(s4), QStringList({"pocetAHmotnost", "zpusobNakladani", "plneniCilu"}));
    EXPECT_EQ(x.deti(s4 + QStringLiteral("/pocetAHmotnost")),
              QStringList({"pocetVybranychAutovraku", "celkovaHmotnost", "skutecnaCelkovaHmotnost",
                           "primeOpetovnePouziti", "opetovnePouziti", "prevodZeSkladu", "zustatekNaSkladu"}));
    // The constructor's record, not the stored row.
    EXPECT_EQ(x.text(s4 + QStringLiteral("/pocetAHmotnost/pocetVybranychAutovraku")), QStringLiteral("12"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/pocetAHmotnost/celkovaHmotnost")), QStringLiteral("1234.5"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/pocetAHmotnost/skutecnaCelkovaHmotnost")), QStringLiteral("0"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/zpusobNakladani/naSredru/materialoveVyuziti")), QStringLiteral("0"));
    EXPECT_EQ(x.deti(s4 + QStringLiteral("/zpusobNakladani")), QStringList({"naSredru", "mimoSredr"}));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/plneniCilu/opetovnePouzitiAVyuziti")), QStringLiteral("85.46"));
    const QString s5 = QStringLiteral("/F_ODP_PROD_AV/sekce5");
    EXPECT_EQ(x.deti(s5 + QStringLiteral("/hmotnostOdpadu")),
              QStringList({"celkovaHmotnost", "zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce"}));
    EXPECT_EQ(x.text(s5 + QStringLiteral("/hmotnostOdpadu/celkovaHmotnost")), QStringLiteral("7.25"));
    EXPECT_EQ(x.deti(s5 + QStringLiteral("/zpusobNakladani")),
              QStringList({"zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce", "celkem"}));
    EXPECT_EQ(x.deti(s5 + QStringLiteral("/zpusobNakladani/celkem")),
              QStringList({"materialoveVyuziti", "energetickeVyuziti", "odstraneni"}));
    EXPECT_EQ(x.text(s5 + QStringLiteral("/zpusobNakladani/celkem/odstraneni")), QStringLiteral("3"));

    // The separate unit scope never writes sections 4 and 5.
    TXmlCteni y(exportuj(osZaPcSamostatne, 2));
    EXPECT_EQ(y.deti(QStringLiteral("/F_ODP_PROD_AV")), QStringList({"meta-info", "sekce1", "sekce2"}));
}

// The make has to be turned into a code, and 'Trabant' has none. The export then reports the name
// in a box, returns false and leaves the target as it was.
TEST_F(AvElExport, AMakeWithoutACodeLeavesNoFileAndTheEarlierOneStays) {
    radky({{"160104", "N", "BN30", "1", "null", "'Trabant'", "'V'", "1"}});
    const QString f = cesta(QStringLiteral("av.xml"));
    {
        // The block closes the file, so its content is on disk and the file is free before the
        // export starts.
        QFile drive(f);
        ASSERT_TRUE(drive.open(QIODevice::WriteOnly));
        drive.write("earlier");
    }
    TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    EXPECT_FALSE(av.ExportData(2, osAktualneNastaveny, 2024, udalost()));
    EXPECT_EQ(boxy, QStringList({QStringLiteral(
                        "Podle názvu značky autovraku 'Trabant' nelze najít odpovídající kód značky!")}));
    QFile drive(f);
    ASSERT_TRUE(drive.open(QIODevice::ReadOnly));
    // The content is compared byte for byte: a target emptied or partly written before the make
    // failed would be noticed.
    EXPECT_EQ(drive.readAll(), QByteArray("earlier"));
}

// The failure comes from the path itself, not from access rights, so the test behaves the same
// whatever account runs it.
TEST_F(AvElExport, AnUnwritableTargetGivesTheFileError) {
    radky({{"160117", "O", "AN3", "null", "1"}});
    const QString soubor = cesta(QStringLiteral("soubor"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A file stands where the folder of the target should be.
    const QString cil = soubor + QStringLiteral("/el.xml");
    TDS2012_el el(cil, &s_db->db(), QStringLiteral("novak"), nullptr);
    EXPECT_FALSE(el.ExportData(2, osAktualneNastaveny, 2024, udalost()));
    // The size is asserted first because the next line reads boxy[0]. Only the first line of the
    // message is compared; what follows it is left open.
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("Soubor %1 nelze zapsat!\r\n").arg(cil))) << boxy[0].toStdString();
    EXPECT_FALSE(QFile::exists(cil));
}

// A table name cannot be passed as a bound parameter, so it has to become part of the SQL text. A
// name that is not a plain identifier is therefore refused with a box, before any file appears.
TEST_F(AvElExport, ATableNameThatIsNoIdentifierRunsNothing) {
    radky({{"160117", "O", "AN3", "null", "1"}});
    const QString f = cesta(QStringLiteral("el.xml"));
    TDS2012_el el(f, &s_db->db(), QStringLiteral("novak"), nullptr);
    EXPECT_FALSE(el.ExportData(2, osAktualneNastaveny, 2024, udalost(QStringLiteral("X; DROP TABLE SUBJEKT"))));
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy[0].contains(QStringLiteral("Neplatný identifikátor"))) << boxy[0].toStdString();
    EXPECT_FALSE(QFile::exists(f));
    // The five subjects are those of kSubjekty, with the IDs 1, 2, 3, 5 and 6.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT"), &s_db->db()), QStringLiteral("5"));
}

// Every export: without a database it raises before anything runs, and while it runs
// another export of the object (here started by its own preparation) is refused.
TEST_F(AvElExport, NoDatabaseRaisesAndARunningExportRefusesAnother) {
    radky({{"160117", "O", "AN3", "null", "1"}});
    using TVytvor = std::function<std::unique_ptr<TDS2012>(const QString&, db::Database*)>;
    // The three constructors differ in their parameters, so a small function for each form hides
    // that, and the loop below can treat the forms alike. The database is a parameter because the
    // first export is meant to run without one.
    const std::vector<std::pair<QString, TVytvor>> formulare = {
        {QStringLiteral("prod"),
         [](const QString& f, db::Database* d) {
             return std::make_unique<TDS2012_prod>(f, d, QStringLiteral("novak"), nullptr);
         }},
        {QStringLiteral("prod_av"),
         [](const QString& f, db::Database* d) {
             return std::make_unique<TDS2012_av>(f, d, QStringLiteral("novak"), TVrakyList4Udaje{},
                                                 TVrakyList5Udaje{}, nullptr);
         }},
        {QStringLiteral("prod_el"), [](const QString& f, db::Database* d) {
             return std::make_unique<TDS2012_el>(f, d, QStringLiteral("novak"), nullptr);
         }}};
    for (const auto& [formular, vytvor] : formulare) {
        SCOPED_TRACE(formular.toStdString());
        // The three forms run within one test and one fixture, so the messages of the previous
        // form have to be removed before the last check of this one.
        boxy.clear();
        const QString f = cesta(formular + QStringLiteral(".xml"));
        int pripravy = 0;
        // This preparation counts its calls. The count tells an export that was refused at the
        // start from one that got as far as preparing data.
        const TPripravaOdpaduProExport pripravit = [&pripravy](db::Database*, qint16, const QString&, const QString&,
                                                              bool, bool, bool, qint64, qint64, bool, bool,
                                                              QString& pTableName, bool, bool) {
            ++pripravy;
            pTableName = QStringLiteral("DS_EXPORT_ODPADY");
        };
        const std::unique_ptr<TDS2012> ds = vytvor(f, nullptr);
        QString chyba;
        // If nothing is raised, chyba stays empty and the comparison below fails, so no separate
        // failure is needed.
        try {
            ds->ExportData(2, osAktualneNastaveny, 2024, pripravit);
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(chyba, QStringLiteral("Není nastavena databáze!"));
        EXPECT_EQ(pripravy, 0);
        EXPECT_FALSE(QFile::exists(f));
        // The raise released the guard: given a database, the same object exports.
        ds->SetDb(&s_db->db());
        ASSERT_TRUE(ds->ExportData(2, osAktualneNastaveny, 2024, pripravit)) << boxy.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(pripravy, 1);
        // The file of the successful export is removed, so that its existence at the end can be
        // put down to the running export alone.
        ASSERT_TRUE(QFile::remove(f));

        // The export started inside the running one answers False and prepares
        // nothing; the running one ends with its file.
        int vnorene = -1;
        const TPripravaOdpaduProExport sVnorenym = [&](db::Database*, qint16, const QString&, const QString&, bool,
                                                       bool, bool, qint64, qint64, bool, bool, QString& pTableName,
                                                       bool, bool) {
            ++pripravy;
            pTableName = QStringLiteral("DS_EXPORT_ODPADY");
            // The call comes while the outer ExportData of the same object is still on the stack.
            // It passes the plain counting preparation, so a nested export that got through would
            // raise pripravy to 2.
            vnorene = ds->ExportData(2, osAktualneNastaveny, 2024, pripravit) ? 1 : 0;
        };
        pripravy = 0;
        EXPECT_TRUE(ds->ExportData(2, osAktualneNastaveny, 2024, sVnorenym)) << boxy.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(vnorene, 0);
        EXPECT_EQ(pripravy, 1);
        EXPECT_TRUE(QFile::exists(f));
        // The refusal is silent: the caller learns of it from the return value and the user sees
        // no box.
        EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QLatin1Char('|')).toStdString();
    }
}

// A zero report is decided by the prepared table being empty, not by the lists being empty. Here
// three rows exist and none has an amount, so section 2 disappears and nuloveHlaseni is still
// false.
TEST_F(AvElExport, RowsOutsideBothListsAreNoZeroReport) {
    // Empty movements only: none in, nothing out, of kind "O" or none.
    radky({{"160117", "O", "AN3", "null", "0"},
           {"160117", "O", "BN30", "0", "null"},
           {"160106", "O", "AN3", "null", "0", "null", "'O'"}});
    exec(QStringLiteral("insert into VRAK_LIST5_IMPORT (ID_SUB, ROK) values (2, 2024)"));
    TVrakyList5Udaje l5;
    l5.Clear();
    l5.HmCelkem = 7.25;
    const QString f = cesta(QStringLiteral("av.xml"));
    TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), {}, l5, nullptr);
    ASSERT_TRUE(av.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    TXmlCteni x(f);
    // No sekce2, not a zero report, section 5 by its own condition.
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_AV")), QStringList({"meta-info", "sekce1", "sekce5"}));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce1/provozovna/nuloveHlaseni")), QStringLiteral("false"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD_AV/sekce5/hmotnostOdpadu/celkovaHmotnost")), QStringLiteral("7.25"));
}

// A long export has to let the application handle its events from time to time. The test finds the
// limit from both sides in each of the three lists: 999 lines run without a break, the thousandth
// gives the events their turn.
TEST_F(AvElExport, LongWasteListsLetPendingEventsRun) {
    struct TPripad {
        const char* seznam;
        const char* kod;
        const char* ktg;
        const char* druh;
        const char* skupina;
        bool elektro;
    };
    const TPripad pripady[] = {{"list 2", "160104", "N", "'V'", "null", false},
                               {"list 3", "160117", "O", "'O'", "null", false},
                               {"equipment", "200135", "N", "null", "'4'", true}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.seznam);
        exec(QStringLiteral("delete from DS_EXPORT_ODPADY"));
        // pPocet more lines of one partner, each a group of its own by its certificate.
        int vlozeno = 0;
        // The block inserts the numbers from %1 up to but not including %2, so 999 and then 1 give
        // the certificates C0 to C998 and C999 without a duplicate. SET TERM changes the
        // terminator, so that the semicolons inside the block do not cut it into pieces.
        const auto pridej = [&](int pPocet) {
            exec(QStringLiteral(
                         "SET TERM ^ ;\n"
                         "EXECUTE BLOCK AS DECLARE N INTEGER = %1; BEGIN"
                         "  WHILE (N < %2) DO BEGIN"
                         "    INSERT INTO DS_EXPORT_ODPADY (ID_SUB, FIR_TYP, FIR_ICO, FIR_PROVOZ, FIR_ZUJ, ID_SUBP,"
                         "      PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ZUJ, DATUM, KODODP, KTG, NAZEV, KODNAKL, ELEKTROSKUP,"
                         "      VRAK_DRUH, ZVRAKU, MN_P, VRAK_POCET, OSVED) VALUES (2, 'F', 4711, 'CZA00007', '500054', 3,"
                         "      'F', 1234, '0', '500054', '2024-03-01', '%3', '%4', 'Odpad', 'BN30', %5, %6, 0, 1, 1,"
                         "      'C' || :N);"
                         "    N = N + 1;"
                         "  END "
                         "END^\n"
                         "SET TERM ; ^")
                     .arg(vlozeno)
                     .arg(vlozeno + pPocet)
                     .arg(QLatin1String(p.kod), QLatin1String(p.ktg), QLatin1String(p.skupina),
                          QLatin1String(p.druh)));
            vlozeno += pPocet;
        };
        // Whether a pending event ran before the export returned.
        const auto udalostProbehla = [&] {
            // The timer belongs to this object. If the event has not run by the end of the lambda,
            // the object's destruction cancels it, so it can neither write to the dead variable
            // nor fire during the next measurement.
            QObject kontext;
            bool probehla = false;
            // A zero timer does not fire at once: it waits until the event loop is processed,
            // which can happen here only inside the export.
            QTimer::singleShot(0, &kontext, [&probehla] { probehla = true; });
            const QString f = cesta(QStringLiteral("v.xml"));
            std::unique_ptr<TDS2012> ds;
            if (p.elektro)
                ds = std::make_unique<TDS2012_el>(f, &s_db->db(), QStringLiteral("novak"), nullptr);
            else
                ds = std::make_unique<TDS2012_av>(f, &s_db->db(), QStringLiteral("novak"), TVrakyList4Udaje{},
                                                  TVrakyList5Udaje{}, nullptr);
            EXPECT_TRUE(ds->ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
            return probehla;
        };
        pridej(999);
        EXPECT_FALSE(udalostProbehla()) << "999 lines";
        // One line is added to the 999 already there, which makes exactly 1000.
        pridej(1);
        EXPECT_TRUE(udalostProbehla()) << "1000 lines";
    }
}

// The trailing space of "1 " is ignored, so the first two rows form one waste with two lines. The
// row without a group and the row of group 4 stay separate, which makes three wastes of the same
// code.
TEST_F(AvElExport, TheEquipmentList) {
    radky({{"200135", "N", "BN30", "2.5", "null", "null", "null", "null", "'1 '"},
           {"200135", "N", "AN3", "null", "1.5", "null", "null", "null", "'1'"},
           {"200135", "N", "BN30", "1", "null", "null", "null", "null", "null", "'2024-05-01'"},
           {"200135", "N", "BN30", "1", "null", "null", "null", "null", "'4'", "'2024-06-01'"}});
    const QString f = cesta(QStringLiteral("el.xml"));
    TDS2012_el el(f, &s_db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(el.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    TXmlCteni x(f);
    const QString o = QStringLiteral("/F_ODP_PROD_EL/sekce2/odpadSeq");
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_PROD_EL")), QStringList({"meta-info", "sekce1", "sekce2"}));
    // "1 " and "1" are one group; a waste without a group writes none.
    ASSERT_EQ(x.pocet(o), 3);
    // The group stands between the category and the lines, and both movements of group 1 are found
    // under this one waste.
    EXPECT_EQ(x.deti(o + QStringLiteral("[1]")),
              QStringList({"katalogoveCisloOdpadu", "kategorieOdpaduVyberVycet", "oznaceniSkupiny", "bilanceSeq",
                           "bilanceSeq"}));
    // Three wastes give two groups, since the second has no element and not an empty one.
    EXPECT_EQ(x.texty(o + QStringLiteral("/oznaceniSkupiny")), QStringList({"1", "4"}));
    EXPECT_EQ(x.pocet(o + QStringLiteral("[2]/oznaceniSkupiny")), 0);
    // In this form the handover comes first, although it was inserted second. Its 1.5 stands in
    // zTohoPodleSloupce8, while the intake fills celkem; the amounts have six decimals.
    EXPECT_EQ(x.text(o + QStringLiteral("[1]/bilanceSeq[1]/mnozstviOdpadu/zTohoPodleSloupce8")),
              QStringLiteral("1.500000"));
    EXPECT_EQ(x.text(o + QStringLiteral("[1]/bilanceSeq[2]/mnozstviOdpadu/celkem")), QStringLiteral("2.500000"));
    const QString p = QStringLiteral("/F_ODP_PROD_EL/sekce1/provozovna");
    EXPECT_EQ(x.deti(p), QStringList({"nuloveHlaseni", "icz", "nazev", "adresa", "orp"}));

    // Before 2019 the group is its first character.
    exec(QStringLiteral("delete from DS_EXPORT_ODPADY"));
    // The stored group "1a" is exported for 2018 as "1". The date of the row is moved into that
    // year as well.
    radky({{"200135", "N", "BN30", "2.5", "null", "null", "null", "null", "'1a'", "'2018-03-01'"}});
    const QString g = cesta(QStringLiteral("el2018.xml"));
    TDS2012_el el2018(g, &s_db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(el2018.ExportData(2, osAktualneNastaveny, 2018, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    TXmlCteni y(g);
    EXPECT_EQ(y.text(o + QStringLiteral("/oznaceniSkupiny")), QStringLiteral("1"));
}

TEST_F(AvElExport, TheInformationAfterAnExport) {
    radky({{"160117", "O", "AN3", "null", "1"}});
    TDS2012_av av(cesta(QStringLiteral("av.xml")), &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    ASSERT_TRUE(av.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    QString kod, nadpis;
    // ZobrazXmlHlavicku shows a modal dialog and does not return until it is closed, so the timer
    // has to be set beforehand. It fires in the event loop of the dialog, reads the title and the
    // code, and clicks the button that closes it.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TfrmXmlHlavicka2012_prod*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        nadpis = d->windowTitle();
        kod = d->edtKodHlaseni->text();
        d->btnOpravit->click();
    });
    THlaseniVyplnil v;
    // "Upravit údaje o hlášení" sends the user back.
    EXPECT_FALSE(av.ZobrazXmlHlavicku(v));
    EXPECT_EQ(nadpis, QStringLiteral("Informace o vytvořeném hlášení"));
    EXPECT_EQ(kod, QStringLiteral("F_ODP_PROD_AV"));
    EXPECT_EQ(v._OhlasovatelIco, 4711);
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QLatin1Char('|')).toStdString();
}

TEST_F(AvElExport, List5Rounding) {
    // Halves go away from zero on both sides. The value 0.125 is exact in binary, so it is a true
    // half: rounding to the even digit would give 0.12.
    EXPECT_DOUBLE_EQ(double(TDS2012_av::List5ZaokrouhleniPodil(0.125)), 0.13);
    EXPECT_DOUBLE_EQ(double(TDS2012_av::List5ZaokrouhleniPodil(-0.125)), -0.13);
    EXPECT_DOUBLE_EQ(double(TDS2012_av::List5ZaokrouhleniHmotnost(2.5)), 2.5);
    // This rounding keeps three decimals. A double cannot hold 1.0005 exactly, and the result must
    // still go up to 1.001.
    EXPECT_DOUBLE_EQ(double(TDS2012_av::List5ZaokrouhleniNakladani(1.0005)), 1.001);
    EXPECT_EQ(TDS2012_av::p_FloatToXmlText3(12.3456), QStringLiteral("12.346"));
    // The two list queries are templates with a single %s to fill in.
    EXPECT_EQ(TDS2012_av::GetSqlList2().count(QStringLiteral("%s")), 1);
    EXPECT_EQ(TDS2012_av::GetSqlList3().count(QStringLiteral("%s")), 1);
}

// Exported and imported into an empty main database: the same wastes come back.
TEST_F(AvElExport, RoundTrip) {
    // Partners of the kinds a line names: a firm, the citizens of a municipality, a
    // foreign firm (the report names it by its state).
    radky({{"160104", "N", "BN30", "2.5", "null", "'Škoda'", "'V'", "3"},
           {"160106", "O", "AN3", "null", "4", "null", "'O'"},
           {"160117", "O", "AN3", "null", "1.25"},
           {"160117", "O", "BN30", "0.5", "null", "null", "null", "null", "null", "'2024-03-01'",
            "null, 'B', null, null, '500054', null, null"},
           {"160117", "O", "AN3", "null", "0.25", "null", "null", "null", "null", "'2024-03-01'",
            "6, 'Z', null, '0', '000000', 'DE', 'DE123'"}});
    const QString f = cesta(QStringLiteral("av.xml"));
    TDS2012_av av(f, &s_db->db(), QStringLiteral("novak"), {}, {}, nullptr);
    ASSERT_TRUE(av.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();
    // Both forms read the same prepared table, so the vehicle rows must go before the equipment is
    // exported, or they would appear in its file too.
    exec(QStringLiteral("delete from DS_EXPORT_ODPADY"));
    radky({{"200135", "N", "BN30", "2.5", "null", "null", "null", "null", "'4'"},
           {"200135", "N", "AN3", "null", "1.5", "null", "null", "null", "'4'"}});
    const QString g = cesta(QStringLiteral("el.xml"));
    TDS2012_el el(g, &s_db->db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(el.ExportData(2, osAktualneNastaveny, 2024, udalost())) << boxy.join(QLatin1Char('|')).toStdString();

    struct Pripad {
        QString soubor;
        QString ocekavano;
    };
    // The parts of a line are the code, category, handling code, amount in, amount out, make,
    // count, kind, group, and the partner's IČO, type, NUTS5 and state, with "-" for a null. The
    // make went out as the code SKODA and is expected back as "Škoda". The foreign firm has no IČO
    // and is known by DE; the citizens have only type B and their municipality.
    const Pripad pripady[] = {
        {f, QStringLiteral("160104/N/BN30/2.500000/0.000000/Škoda/3/V/-/1234/F/500054/-,"
                           "160106/O/AN3/0.000000/4.000000/-/-/O/-/1234/F/500054/-,"
                           "160117/O/AN3/0.000000/0.250000/-/-/-/-/-/Z/000000/DE,"
                           "160117/O/AN3/0.000000/1.250000/-/-/-/-/1234/F/500054/-,"
                           "160117/O/BN30/0.500000/0.000000/-/-/-/-/-/B/500054/-")},
        {g, QStringLiteral("200135/N/AN3/0.000000/1.500000/-/-/-/4/1234/F/500054/-,"
                           "200135/N/BN30/2.500000/0.000000/-/-/-/4/1234/F/500054/-")}};
    for (const Pripad& p : pripady) {
        // The target holds nothing but the municipality, so the subjects found after the import
        // were all created from the report.
        NamedTestDb cil(QStringLiteral("dbtlm.fdb"), fixtures::datasetyVrakyDbScript());
        cil.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', "
                                "'1000')"));
        db::Database* d = &cil.db();
        // The constructor pointed the global handler to the suite's database. It is turned to the
        // new one here and cleared at the end of the pass, before that database is destroyed.
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [d](db::Database*& x) { x = d; }, [](QString& u) { u = QStringLiteral("novak"); });
        // The file is recognised first and GetStandard then returns the matching object. It gets
        // only the file name, so the database has to be set separately.
        TDS2012::GetHlaseniType(p.soubor);
        const std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(p.soubor);
        ASSERT_NE(ds, nullptr);
        ds->SetDb(d);
        ASSERT_TRUE(ds->ImportData(d, nullptr)) << boxy.join(QLatin1Char('|')).toStdString();
        // A null in a concatenation makes the whole text null, and list() skips nulls, so without
        // coalesce a line with one missing value would vanish from the result. The inner select
        // fixes the order: of the two handovers of 160117, the 0.25 comes before the 1.25. The
        // left join keeps a line even if it has no partner.
        EXPECT_EQ(DIdedi::DA_SqlGetString(
                      QStringLiteral("select list(O.KOD_ODP || '/' || O.KTG || '/' || O.KOD_NAKL || '/' || "
                                     "coalesce(O.MN_PLUS, 0) || '/' || coalesce(O.MN_MINUS, 0) || '/' || "
                                     "coalesce(O.VRAK_ZNACKA, '-') || '/' || coalesce(O.MN_KUS, '-') || '/' || "
                                     "coalesce(O.VRAK_DRUH, '-') || '/' || coalesce(O.ELEKTROSKUP, '-') || '/' || "
                                     "coalesce(P.ICO, '-') || '/' || coalesce(P.TYPSUB, '-') || '/' || coalesce(P.NUTS5, '-') || '/' || "
                                     "coalesce(P.KOD_STAT, '-'), ',') from (select * from ODPEVI order by KOD_ODP, "
                                     "KOD_NAKL, MN_MINUS) O left join SUBJEKT P on P.ID_SUB = O.ID_SUBP"),
                      d),
                  p.ocekavano);
        // Section 1 names the same reporter.
        EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select NAZEV1 || '/' || ICO || '/' || ICZ || '/' || NUTS5 "
                                                         "from SUBJEKT where KOD_PRO <> '0' and ICO = 4711"),
                                          d),
                  QStringLiteral("Drtírna/4711/CZA00007/500054"));
        // The establishment and its seat share the IČO 4711 and are told apart by KOD_PRO, which
        // is '0' for the seat.
        EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select NAZEV1 from SUBJEKT where KOD_PRO = '0' and ICO = 4711"),
                                          d),
                  QStringLiteral("Vrakoviště s.r.o."));
        TGeh::p_Clear();
    }
}

}  // namespace
