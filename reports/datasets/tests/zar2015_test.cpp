// The facility report of the 2015 edition: the import of the reporter with its
// parameters, the header dialog, the export of each report kind read back in its
// element order, the failures, the round trip and the driver.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "XmlCteni.h"
#include "ZarSklTestUtil.h"
#include "HlavickaTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/Zarizeni2015Db.h"
#include "uDS2015_zar.h"

using namespace zarskltest;
using datasetytest::TXmlCteni;

namespace {

// %1 the ZÚJ element of the seat address.
const char* kZprava =
    "<F_ODP_ZARIZENI version=\"2015\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<rok>2015</rok><overovatel><kod>CZ010</kod></overovatel><ohlasovatel><spolecnostVyber><pravnickaOsoba>"
    "<nazev>Recyklace s.r.o.</nazev><ic>4711</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber>"
    "<adresaNonIszr><adresaCr>%1<ulice>Dlouhá</ulice><psc>11000</psc><cisloDomovni></cisloDomovni>"
    "<cisloPopisne>1</cisloPopisne></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@recyklace.cz</email><telefon>"
    "<predvolba>+420</predvolba><cislo>222333444</cislo></telefon><mobil><cislo>777888999</cislo></mobil></kontakt>"
    "<datumVyplneni>2016-02-10</datumVyplneni></hlaseniVyplnil><zarizeni><par14Odst1/></zarizeni></sekce1>"
    "<sekce2><icz>CZA00777</icz></sekce2></F_ODP_ZARIZENI>";

// gtest builds a fresh fixture for each test, so the temporary directory and the collected message
// texts start empty every time. Whatever a test leaves in them cannot reach the next one.
class Zarizeni2015 : public ::testing::Test {
  protected:
    // The destructor also runs when a failed ASSERT ends the test body early, which a call at the
    // end of the body would not. Its body finishes before dir and boxy are destroyed.
    ~Zarizeni2015() override { TGeh::p_Clear(); }
    // Fills the seat's municipality into the sample report and writes it to zar.xml. The path is
    // the same on every call, so a second call in one test replaces the report, and an earlier
    // reader must have finished with the file by then.
    QString soubor(const QString& zuj = QStringLiteral("<zujKod>500054</zujKod><zujNazev>Praha 1</zujNazev>")) {
        const QString p = dir.filePath(QStringLiteral("zar.xml"));
        // The template is a UTF-8 byte string with Czech letters, so it is decoded before arg()
        // and encoded again for the file. Another percent sign followed by a digit in the template
        // would be taken as a placeholder too.
        zapis(p, QString::fromUtf8(kZprava).arg(zuj).toUtf8());
        // The return value is dropped. The year test, which writes its own file, makes the same
        // call before it constructs its reader, so both ways of preparing a report go through the
        // same steps.
        TDS2012::GetHlaseniType(p);
        return p;
    }
    // Fills the code lists, parent rows before the rows that refer to them: KRAJ, then OKRES, then
    // ZUJ. The export takes names from here that the facility data gives just as codes.
    static void ciselnikyTlm(NamedTestDb& d) {
        d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
        d.exec(QStringLiteral("insert into KRAJ (NUTS3, NAZEV) values ('CZ010', 'Hlavní město Praha')"));
        d.exec(QStringLiteral("insert into OKRES (NUTS4, NAZEV, NUTS3) values ('CZ0100', 'Praha', 'CZ010')"));
        // This row ties the chain together: 500054 leads to district CZ0100, which leads to region
        // CZ010. A seat or facility with NUTS5 500054 can thus be given its district and region
        // names.
        d.exec(QStringLiteral(
            "insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha 1', 'CZ0100', '1000')"));
        d.exec(QStringLiteral("insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('170101', 'Beton', 'O')"));
        // This waste is in the catalogue as well, so its absence from the export cannot be
        // explained by a failed lookup.
        d.exec(QStringLiteral("insert into KATALOG (KOD_ODP, NAZEV, KTG) values ('500101', 'Jiný', 'O')"));
        // R3 gets a name and R12 deliberately has no row here. The export test relies on that gap
        // to see a code written without a name.
        d.exec(QStringLiteral("insert into NAKLODP_ZARIZENI (KOD_NAKL, POPIS) values ('R3', 'Recyklace organických látek')"));
    }
    QTemporaryDir dir;
    Boxy boxy;
};

TEST_F(Zarizeni2015, ImportsTheReporterWithItsParameters) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    {
        // The object is created from the file alone and lives in the inner block, so it is
        // destroyed before the queries below look at the database.
        std::unique_ptr<TDS2012> obecny = TDS2012::GetStandard(soubor());
        // The factory has to pick the class from the content of the report. ASSERT stops the test
        // here, because the next lines would otherwise dereference a null pointer or test the
        // wrong class.
        ASSERT_NE(dynamic_cast<TDS2015_zar*>(obecny.get()), nullptr);
        obecny->SetDb(&tlm.db());
        ASSERT_TRUE(obecny->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    }
    // In SQL a null operand makes the whole concatenation null, so this one comparison also proves
    // that every listed column was filled. The query has no condition and relies on the reporter
    // being the single row. The report holds no KOD_PRO; the import supplies the 0.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ICO || ';' || KOD_PRO || ';' || NAZEV1 || ';' || NUTS5 || ';' || PSC "
                                               "from SUBJEKT")),
              QStringLiteral("4711;0;Recyklace s.r.o.;500054;11000"));
    // list() promises no order of its own, so the rows are sorted in the inner select. That gives
    // JMENO, MOBIL, PRIJMENI, TELEFON whatever order they were inserted in.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(NAZEV || '=' || HODNOTA, ',') from (select * from SUB_PARAMS "
                                               "where NAZEV in ('JMENO', 'PRIJMENI', 'TELEFON', 'MOBIL') order by NAZEV)")),
              QStringLiteral("JMENO=Eva,MOBIL=777888999,PRIJMENI=Malá,TELEFON=222333444"));
    // Sections 2 and 3 are not stored.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from ZARIZENI")), QStringLiteral("0"));
}

TEST_F(Zarizeni2015, ReadersAndHeaderDialog) {
    // Without zujKod the municipality comes from the alternative pair.
    TDS2015_zar ds(soubor(QStringLiteral("<iczujKod>500054</iczujKod><iczujNazev>Praha 1</iczujNazev>")), nullptr,
                   QString(), nullptr);
    // Import2Object works from the file without a database, which is null here. The getters below
    // return what it has read, so it must come first.
    ASSERT_TRUE(ds.Import2Object());
    EXPECT_EQ(ds.GetRokHlaseni(), 2015);
    const TSubjekt sidlo = ds.GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(sidlo.uNUTS5, QStringLiteral("500054"));
    EXPECT_EQ(sidlo.uObec, QStringLiteral("Praha 1"));
    EXPECT_EQ(sidlo.uKodPro, QStringLiteral("0"));
    const TDS2012SubParams p = ds.GetSubParamsFromOhlasovatel();
    EXPECT_EQ(p.supTelPred, QStringLiteral("+420"));
    EXPECT_EQ(p.supMobil, QStringLiteral("777888999"));

    // This soubor() call overwrites zar.xml. The first object has already been read into memory
    // and checked, so the change of the file does not disturb it.
    TDS2015_zar ds2(soubor(), nullptr, QString(), nullptr);
    ASSERT_TRUE(ds2.Import2Object());
    // Each pair names a dialog field by member pointer and the text it must show. The report holds
    // 4711 and the dialog shows 00004711, so the number is padded to eight digits for display
    // while the import stores it unpadded.
    hlavickatest::ocekavejHlavicku(ds2, {
        {&TfrmXmlHlavicka2012_zar::edtKodHlaseni, QStringLiteral("F_ODP_ZARIZENI")},
        {&TfrmXmlHlavicka2012_zar::edtPopisHlaseni, QStringLiteral("zařízení")},
        {&TfrmXmlHlavicka2012_zar::edtRok, QStringLiteral("2015")},
        {&TfrmXmlHlavicka2012_zar::edtIc, QStringLiteral("00004711")},
        {&TfrmXmlHlavicka2012_zar::edtNazevSidla, QStringLiteral("Recyklace s.r.o.")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaZuj, QStringLiteral("500054")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaCp, QStringLiteral("1")},
        {&TfrmXmlHlavicka2012_zar::edtTelefonPredvolba, QStringLiteral("+420")},
    });
}

// A seat (100) and its facility (101) with one facility row, its wastes and codes.
void exportniData(NamedTestDb& d, const char* mobilni = "0") {
    // The seat has KOD_PRO 0 and refers to itself through ID_SUBSID. Its postcode contains a space
    // on purpose, so that the export has something to normalise.
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS3, "
                          "NUTS4, NUTS5) values (100, 100, '0', 'F', 4711, 'Recyklace s.r.o.', 'Dlouhá 1/3', 'Praha 1', "
                          "'110 00', 'CZ010', 'CZ0100', '500054')"));
    // The facility points to the seat through ID_SUBSID 100, and its KOD_PRO equals the ICZ that
    // zadost() fills in. Name, street and postcode differ from the seat's, so a test can tell
    // which of the two rows was exported.
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS3, "
                          "NUTS4, NUTS5) values (101, 100, 'CZA00777', 'F', 4711, 'Kompostárna', 'Polní 12', 'Praha 1', "
                          "'11500', 'CZ010', 'CZ0100', '500054')"));
    // The values are edge cases for the export: codes with a duplicate and a stray space, a
    // fractional, a zero and a null capacity, and coordinates with a fraction. %1 stands outside
    // quotes, so mobilni must be text that is valid as an SQL number.
    d.exec(QStringLiteral("insert into ZARIZENI (ID_SUB, PORADCIS, ID_SUBMAJ, MOBILNI, INTEGROVANE_POVOLENI, PID, SOUR_X, "
                          "SOUR_Y, TECHNAZ, TECHVYR, KODY_NAKL, KAPPROJ, ROCNI_KAPACITA, DENNI_KAPACITA, MAX_KAPACITA) "
                          "values (101, 1, 100, %1, 1, 'MZP123', 14.5, 50.0875, 'Kompostování', 'Stroje a.s.', "
                          "'R3, R3,R12', 12.9, 0, null, 3)")
               .arg(QLatin1String(mobilni)));
    for (const char* kod : {"170101", "500101"})
        d.exec(QStringLiteral("insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO) values "
                              "(101, 1, 'Z', '%1', 'O', 1)")
                   .arg(QLatin1String(kod)));
    // The contact parameters belong to the facility, 101, and not to the seat. The spaces around
    // the name check that the export trims it.
    d.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                          "(101, 'OLM', 'TISK 20', 'JMENO', ' Eva ')"));
    // No dialling code is stored beside the number. The export is still expected to write +420, so
    // that value comes from a default.
    d.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                          "(101, 'OLM', 'TISK 20', 'TELEFON', '222333444')"));
}

TDS2015_Zar_Udaje zadost(TDS2015_Zar_TypHLaseni pDruh, bool pPrvni = false) {
    TDS2015_Zar_Udaje u;
    // The initialiser runs first so that the assignments after it win. Fields not assigned here
    // keep the values it gives them.
    InitDS2015ZarUdaje(u);
    u.IdSub = 101;
    u.Rok = 2015;
    u.ICZ = QStringLiteral("CZA00777");
    u.TypZmeny = QStringLiteral("z");
    u.DatumZmeny = QDate(2015, 4, 1);
    u.PrvniHlaseni = pPrvni;
    u.TypHlaseni = pDruh;
    return u;
}

TEST_F(Zarizeni2015, ReportKindsChooseTheSections) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    program(&tlm.db());
    // Each row gives a report kind, the expected children of the root and the expected child of
    // zarizeni. zar14kaly and zar33 share par33bOdst1 and differ just in section 3, so neither
    // column alone identifies the kind.
    const struct {
        TDS2015_Zar_TypHLaseni druh;
        const char* sekce;
        const char* zaklad;
    } pripady[] = {{zar14kaly, "meta-info,sekce1", "par33bOdst1"},
                   {zar14_1, "meta-info,sekce1,sekce2", "par14Odst1"},
                   {zar14_2, "meta-info,sekce1,sekce3", "par14Odst2"},
                   {zar33, "meta-info,sekce1,sekce3", "par33bOdst1"}};
    int n = 0;
    for (const auto& p : pripady) {
        // n is increased while the name is built, so a failure message below shows 1 for k0.xml
        // and 4 for k3.xml. Separate names keep one kind's output from being read as another's.
        const QString f = dir.filePath(QStringLiteral("k%1.xml").arg(n++));
        TDS2015_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ExportData(zadost(p.druh))) << boxy.vse().toStdString();
        TXmlCteni x(f);
        EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_ZARIZENI")).join(QLatin1Char(',')), QString::fromLatin1(p.sekce)) << n;
        EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_ZARIZENI/sekce1/zarizeni")).join(QLatin1Char(',')),
                  QString::fromLatin1(p.zaklad))
            << n;
        if (p.druh == zar14_1) {
            EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZARIZENI/sekce2/icz")), QStringLiteral("CZA00777"));
            // The change date from zadost(), 1 April 2015 with change type z, ends up as the start
            // of operation in this section.
            EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZARIZENI/sekce2/datumVyber/datumZahajeniProvozu/datum")),
                      QStringLiteral("2015-04-01"));
        }
    }
    // A first report names no IČZ in section 3.
    const QString f = dir.filePath(QStringLiteral("prvni.xml"));
    TDS2015_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(zadost(zar33, true))) << boxy.vse().toStdString();
    TXmlCteni x(f);
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZARIZENI/sekce3/jePrvniOhlaseni")), QStringLiteral("true"));
    // The elements are counted because text() would not help here: an empty QString compares equal
    // to a null one, so an empty icz element would look like a missing one.
    EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_ZARIZENI/sekce3/icz")), 0);
}

TEST_F(Zarizeni2015, ExportReadsBackInItsElementOrder) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    program(&tlm.db());
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    TDS2015_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(zadost(zar33))) << boxy.vse().toStdString();
    TXmlCteni x(f);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.text(QStringLiteral("//meta-info/custom-data")),
              QStringLiteral("Tolmark s.r.o. - datový standard F_ODP_ZARIZENI_2015_1"));
    const QString s1 = QStringLiteral("/F_ODP_ZARIZENI/sekce1");
    // The exported order differs from the sample report above, where overovatel stands before
    // ohlasovatel. The import is therefore tested on an order that the export does not produce.
    EXPECT_EQ(x.deti(s1).join(QLatin1Char(',')),
              QStringLiteral("radneDoplneneHlaseni,rok,ohlasovatel,hlaseniVyplnil,overovatel,zarizeni"));
    const QString a = s1 + QStringLiteral("/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr");
    EXPECT_EQ(x.deti(a).join(QLatin1Char(',')),
              QStringLiteral("zujKod,zujNazev,iczujKod,iczujNazev,psc,krajNazev,krajKod,okresKod,okresNazev,ulice,"
                             "cisloPopisne,cisloOrientacni,cisloDomovni"));
    EXPECT_EQ(x.text(a + QStringLiteral("/psc")), QStringLiteral("11000"));  // "110 00" of the seat
    // The region code CZ010 appears here as 10, while overovatel/kod further down keeps the full
    // CZ010. The two elements must not share one formatting.
    EXPECT_EQ(x.text(a + QStringLiteral("/krajKod")), QStringLiteral("10"));
    EXPECT_EQ(x.text(a + QStringLiteral("/krajNazev")), QStringLiteral("Hlavní město Praha"));
    // The seat's address has no such number, yet the element is written with 0 and not left out.
    EXPECT_EQ(x.text(a + QStringLiteral("/cisloDomovni")), QStringLiteral("0"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/hlaseniVyplnil/jmeno")), QStringLiteral("Eva"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/hlaseniVyplnil/kontakt/telefon/predvolba")), QStringLiteral("+420"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/overovatel/kod")), QStringLiteral("CZ010"));

    const QString s3 = QStringLiteral("/F_ODP_ZARIZENI/sekce3");
    EXPECT_EQ(x.deti(s3).join(QLatin1Char(',')),
              QStringLiteral("jePrvniOhlaseni,icz,mobilniZarizeni,integrovanePovoleni,datumVyber,nazev,adresaUmisteni,"
                             "souradnice,technologie,kapacita,kodyZpusobuNakladani,katalogOdpadu"));
    EXPECT_EQ(x.text(s3 + QStringLiteral("/integrovanePovoleni/pid")), QStringLiteral("MZP123"));
    EXPECT_EQ(x.text(s3 + QStringLiteral("/nazev")), QStringLiteral("Kompostárna"));
    const QString u = s3 + QStringLiteral("/adresaUmisteni/adresaVyber/adresaNonIszr/adresaCr");
    EXPECT_EQ(x.text(u + QStringLiteral("/ulice")), QStringLiteral("Polní 12"));
    EXPECT_EQ(x.text(u + QStringLiteral("/zujNazev")), QStringLiteral("Praha 1"));
    // SUBJEKT holds just the district code CZ0100, so this name proves the lookup in OKRES.
    EXPECT_EQ(x.text(u + QStringLiteral("/okresNazev")), QStringLiteral("Praha"));
    // SOUR_Y 50.0875 gives 50 degrees; 0.0875 × 60 = 5.25 gives 5 minutes; 0.25 × 60 = 15 seconds.
    // The decimal value has no exact binary form, so cutting off the fraction without rounding
    // could turn 15 into 14.
    EXPECT_EQ(x.text(s3 + QStringLiteral("/souradnice/souradniceN/degrees")), QStringLiteral("50"));
    EXPECT_EQ(x.text(s3 + QStringLiteral("/souradnice/souradniceN/minutes")), QStringLiteral("5"));
    EXPECT_EQ(x.text(s3 + QStringLiteral("/souradnice/souradniceN/seconds")), QStringLiteral("15"));
    // The eastern part comes from SOUR_X: 14.5 leaves 0.5 × 60 = 30 minutes. Swapped axes would
    // show up here.
    EXPECT_EQ(x.text(s3 + QStringLiteral("/souradnice/souradniceE/minutes")), QStringLiteral("30"));
    EXPECT_EQ(x.deti(s3 + QStringLiteral("/technologie")).join(QLatin1Char(',')), QStringLiteral("nazev,vyrobce"));
    // 12.9 as 12; zero and null capacities left out.
    EXPECT_EQ(x.deti(s3 + QStringLiteral("/kapacita")).join(QLatin1Char(',')),
              QStringLiteral("rocniProjektovanaKapacita,maximalniOkamzitaKapacita"));
    EXPECT_EQ(x.text(s3 + QStringLiteral("/kapacita/rocniProjektovanaKapacita")), QStringLiteral("12"));
    // The stored text 'R3, R3,R12' is split at the commas, the space is dropped and the repeated
    // R3 is written once, with the first-seen order kept.
    EXPECT_EQ(x.texty(s3 + QStringLiteral("/kodyZpusobuNakladani/kodySeq/kod")).join(QLatin1Char(',')),
              QStringLiteral("R3,R12"));
    EXPECT_EQ(x.text(s3 + QStringLiteral("/kodyZpusobuNakladani/kodySeq[1]/nazev")),
              QStringLiteral("Recyklace organických látek"));
    // XPath positions start at 1, so this is R12, the code without a row in NAKLODP_ZARIZENI. A
    // code without a name is still exported, as the check of the codes shows.
    EXPECT_EQ(x.text(s3 + QStringLiteral("/kodyZpusobuNakladani/kodySeq[2]/nazev")), QString());
    // The "50" wastes are never exported.
    EXPECT_EQ(x.texty(s3 + QStringLiteral("/katalogOdpadu/odpadSeq/katalogoveCisloOdpadu/kod")).join(QLatin1Char(',')),
              QStringLiteral("170101"));
    EXPECT_EQ(x.deti(s3 + QStringLiteral("/katalogOdpadu/odpadSeq")).join(QLatin1Char(',')),
              QStringLiteral("katalogoveCisloOdpadu,kategorieOdpaduVyberVycet"));
    EXPECT_EQ(x.text(s3 + QStringLiteral("/katalogOdpadu/odpadSeq/katalogoveCisloOdpadu/nazev")), QStringLiteral("Beton"));
}

TEST_F(Zarizeni2015, MobileFacilityAndSeatWithoutIco) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm, "1");
    // The seat loses its ICO and gets a substitute identifier. The export must then choose
    // pravnickaOsobaBezIc and write S-1 there.
    tlm.exec(QStringLiteral("update SUBJEKT set TYPSUB = 'X', ICO = 0, IDENTBEZIC = 'S-1' where ID_SUB = 100"));
    // A null list of codes must produce no kodySeq at all, not one with an empty code. The update
    // needs no condition because exportniData() inserts a single facility row.
    tlm.exec(QStringLiteral("update ZARIZENI set KODY_NAKL = null"));
    program(&tlm.db());
    const QString f = dir.filePath(QStringLiteral("mobilni.xml"));
    TDS2015_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(zadost(zar14_2))) << boxy.vse().toStdString();
    TXmlCteni x(f);
    const QString s3 = QStringLiteral("/F_ODP_ZARIZENI/sekce3");
    EXPECT_EQ(x.text(s3 + QStringLiteral("/mobilniZarizeni")), QStringLiteral("true"));
    // The rows still hold a name, an address and coordinates, so the first three are left out
    // because the facility is mobile. The missing kodySeq comes from the null list set above.
    for (const char* chybi : {"nazev", "adresaUmisteni", "souradnice", "kodyZpusobuNakladani/kodySeq"})
        EXPECT_EQ(x.pocet(s3 + QStringLiteral("/") + QLatin1String(chybi)), 0) << chybi;
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZARIZENI/sekce1/ohlasovatel/spolecnostVyber/pravnickaOsobaBezIc/"
                                    "identifikacniCislo")),
              QStringLiteral("S-1"));
}

TEST_F(Zarizeni2015, ExportFailures) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    // The subjects stay and just the facility row goes, so the reporter can still be found and the
    // failure comes from section 3.
    tlm.exec(QStringLiteral("delete from ZARIZENI"));
    program(&tlm.db());
    const QString f = dir.filePath(QStringLiteral("x.xml"));
    // The file gets known content beforehand, so the test can show that a failed export leaves an
    // existing file untouched.
    zapis(f, "dřívější");
    TDS2015_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    // Failures arrive in two ways: a missing facility row gives a message and false, while an
    // unknown subject or a missing database, below, raises an error whose text chyba() returns.
    EXPECT_FALSE(ds.ExportData(zadost(zar33)));
    EXPECT_EQ(boxy.vse(), QStringLiteral("Neznámá chyba, operace byla přerušena."));
    EXPECT_EQ(precti(f), QByteArray("dřívější"));
    // Section 3 is the only one that needs the row.
    boxy.texty.clear();
    // The same object is used again after its failure, so a failed export must not leave it
    // unusable. The old message was cleared so that a failure here would print just its own texts.
    EXPECT_TRUE(ds.ExportData(zadost(zar14kaly))) << boxy.vse().toStdString();
    TDS2015_Zar_Udaje neznamy = zadost(zar33);
    neznamy.IdSub = 555;
    EXPECT_EQ(chyba([&] { ds.ExportData(neznamy); }), QStringLiteral("Nebyl nalezen subjekt s ID = 555!"));
    TDS2015_zar bezDb(QString(), nullptr, QString(), nullptr);
    EXPECT_EQ(chyba([&] { bezDb.ExportData(zadost(zar33)); }), QStringLiteral("Není nastavena databáze!"));
}

TEST_F(Zarizeni2015, RoundTripAndDriver) {
    NamedTestDb zdroj(QStringLiteral("dbtlm_zdroj.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(zdroj);
    exportniData(zdroj);
    // The export writes the postcode without a space, so '110 00' would come back as 11000 and the
    // text comparison of the two databases would fail. Storing 11000 from the start makes source
    // and target comparable.
    zdroj.exec(QStringLiteral("update SUBJEKT set PSC = '11000' where ID_SUB = 100"));
    // The target has its own name and starts with the code lists alone, so the subjects found in
    // it later can only come from the imported report.
    NamedTestDb cil(QStringLiteral("dbtlm_cil.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(cil);
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    // The file name is passed twice, once among the program's arguments and once as the helper's
    // last parameter. Kind 33 is chosen through --druh, which is why section 3 can be checked
    // afterwards.
    ASSERT_TRUE(datasetytest::driverTamAZpet(zdroj, cil, QStringLiteral("zar"),
                                             {QStringLiteral("101"), QStringLiteral("osAktualneNastaveny"),
                                              QStringLiteral("2015"), f, QStringLiteral("--druh"), QStringLiteral("33"),
                                              QStringLiteral("--icz"), QStringLiteral("CZA00777")},
                                             f));
    EXPECT_EQ(TXmlCteni(f).text(QStringLiteral("/F_ODP_ZARIZENI/sekce3/icz")), QStringLiteral("CZA00777"));
    // The reporter is the seat of the exported facility, with the facility's parameters.
    const QString sidlo = QStringLiteral("select ICO || ';' || NAZEV1 || ';' || PSC || ';' || NUTS5 from SUBJEKT where "
                                         "KOD_PRO = '0'");
    EXPECT_EQ(hodnota(cil.db(), sidlo), hodnota(zdroj.db(), sidlo));
    // TELEFONPREDVOLBA was never stored in the source. The export adds +420 by default and the
    // import then saves it as a parameter, so the round trip adds this row.
    EXPECT_EQ(hodnota(cil.db(), QStringLiteral("select list(NAZEV || '=' || HODNOTA, ',') from (select * from SUB_PARAMS "
                                               "where NAZEV in ('JMENO', 'TELEFON', 'TELEFONPREDVOLBA') order by NAZEV)")),
              QStringLiteral("JMENO=Eva,TELEFON=222333444,TELEFONPREDVOLBA=+420"));
}

}  // namespace

// A year that is no year refuses the report before the reporter is written.
TEST_F(Zarizeni2015, AYearThatIsNoYearRefusesTheReport) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeni2015DbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    const QString f = dir.filePath(QStringLiteral("zar.xml"));
    // replace() leaves the text unchanged when it finds no match. If the year in the template is
    // edited, this pattern must follow, or the report stays valid and the expected refusal does
    // not come.
    zapis(f, QString::fromUtf8(kZprava)
                 .arg(QStringLiteral("<zujKod>500054</zujKod><zujNazev>Praha 1</zujNazev>"))
                 .replace(QStringLiteral("<rok>2015</rok>"), QStringLiteral("<rok>31.02.2015</rok>"))
                 .toUtf8());
    // The call stands outside chyba(), so recognising the report type has to cope with the bad
    // year. The refusal is expected from ImportData alone.
    TDS2012::GetHlaseniType(f);
    TDS2015_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    // The message must name the element, its full path and the offending value, so that the user
    // can find the place in the report.
    EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
              QStringLiteral("Hlášení nelze importovat: prvek „rok“ (/F_ODP_ZARIZENI/sekce1/rok) má hodnotu "
                             "„31.02.2015“, která není rokem (čtyřmi číslicemi)."));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUB_PARAMS")), QStringLiteral("0"));
}
