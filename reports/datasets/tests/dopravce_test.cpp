// The transporter report of the 2012 schema: import into both layouts with the vehicle
// counts, the readers and the header dialog, the export read back in its element
// order and the driver (its round trip: tamazpet_test).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "AEdit.h"
#include "XmlCteni.h"
#include "ExportniDataTestUtil.h"
#include "ZarSklTestUtil.h"
#include "HlavickaTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/DopravceDb.h"
#include "uDS2012_do.h"

using namespace zarskltest;
using datasetytest::TXmlCteni;

namespace {

// %1 the establishment code, %2 the date of the change, %3 the contacts.
const char* kZprava =
    "<F_ODP_DO version=\"2014\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<zmenaHlasenaKeDni>%2</zmenaHlasenaKeDni><rok>2014</rok><overovatel><orpSop><orpSopKod>1000</orpSopKod>"
    "<orpSopText>Praha</orpSopText></orpSop></overovatel><ohlasovatel><cznace>49410</cznace><ohlasovatel>"
    "<ispopNazev>Odvoz s.r.o.</ispopNazev><ispopAdresa>Dlouhá 1, Praha</ispopAdresa><ohlasovatelIdentifikatorVyber>"
    "<ic>4711</ic></ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna>"
    "<nazev>Garáže Polní</nazev><icp>%1</icp></provozovna><umisteni><neniVSidle><orpSop><orpSopKod>1000</orpSopKod>"
    "</orpSop><adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha 1</zujNazev><ulice>Polní</ulice><cisloDomovni>12</cisloDomovni><cisloPopisne>7</cisloPopisne>"
    "<psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></adresaProvozovna></neniVSidle></umisteni>"
    "</provozovna><provozovnaOstatni><celkovyPocetVozidelProvozovnyPrepravujiciOdpady>5"
    "</celkovyPocetVozidelProvozovnyPrepravujiciOdpady></provozovnaOstatni><hlaseniVyplnil><jmeno>Eva</jmeno>"
    "<prijmeni>Malá</prijmeni><datumVyplneni>2015-02-10</datumVyplneni><kontakt><email>eva@odvoz.cz</email>%3"
    "</kontakt></hlaseniVyplnil><poznamka>Bez změn</poznamka></sekce1><sekce2><celkovyPocetVozidelPrepravujiciOdpady>12"
    "</celkovyPocetVozidelPrepravujiciOdpady></sekce2></F_ODP_DO>";

// Base of the tests here. The helpers write the report to disk and read the resulting row back as
// one string. Databases are not members: a test that needs one creates it locally, because the
// file name given to it matters for the import.
class Dopravce : public ::testing::Test {
  protected:
    // TGeh is reached through a static call, so its content is not tied to one test object. The
    // body runs after the test's local databases are gone and before boxy and dir are destroyed.
    ~Dopravce() override { TGeh::p_Clear(); }
    // Writes the report as do.xml and returns its path. The defaults describe a garage with its
    // own code, a change date that is no date, and no contacts beyond the e-mail. An empty icp
    // makes the seat itself the reporter. A second call in the same test overwrites the same file.
    QString soubor(const QString& icp = QStringLiteral("1000000001"), const QString& datum = QStringLiteral("abc"),
                   const QString& kontakty = QString()) {
        const QString p = dir.filePath(QStringLiteral("do.xml"));
        // The three-argument arg() fills %1 to %3 in one pass, so a percent sign inside a passed
        // value is not expanded again. The template is UTF-8 and must go through fromUtf8 and
        // toUtf8, or the Czech letters would be damaged.
        zapis(p, QString::fromUtf8(kZprava).arg(icp, datum, kontakty).toUtf8());
        TDS2012::GetHlaseniType(p);
        return p;
    }
    static void ciselnikyTlm(NamedTestDb& d) { exportnidata::dopravceCiselniky(d); }
    // Joins 19 columns of DOPRAVCE with semicolons, so one comparison covers the row and the place
    // of its values. There is no where clause: the caller must have exactly one row in the table.
    static QString radek(NamedTestDb& d) {
        // In SQL a null operand makes the whole concatenation null. POZN is therefore wrapped in
        // coalesce and would show as "-" when null; an empty field between two semicolons means a
        // stored empty string. Near the end, "5;12" is the establishment's vehicle count followed
        // by the transporter's total.
        return hodnota(d.db(), QStringLiteral(
                              "select ICO || ';' || KOD_PRO || ';' || cast(DATUM as varchar(10)) || ';' || DOP_NUTS5 || ';' || "
                              "DOP_ORP || ';' || PRO_NAZEV || ';' || PRO_ULICE || ';' || PRO_OBEC || ';' || PRO_PSC || ';' || "
                              "PRO_NUTS5 || ';' || PRO_ORP || ';' || VYPLNIL || ';' || MAIL || ';' || TEL || ';' || FAX || ';' || "
                              "coalesce(POZN, '-') || ';' || POCVOZ || ';' || DOP_POCVOZ || ';' || INFO_ZMEN from DOPRAVCE"));
    }
    // Holds the reports and exports of one test and removes them with the test object. Names such
    // as do.xml can thus repeat between tests.
    QTemporaryDir dir;
    // Collects the message boxes raised during the test, so a test can check their texts and
    // captions or print them when an import fails.
    Boxy boxy;
};

TEST_F(Dopravce, ImportIntoTheMainDatabase) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    // The register knows the transporter's seat in another municipality than the garage.
    NamedTestDb dunsel(QStringLiteral("dunsel.fdb"), fixtures::dunselDbScript());
    // The register keeps the IČO padded to eight digits, while the report says 4711. Its
    // municipality (Lhota, 500011) differs from the garage's (Praha 1, 500054), so a value taken
    // from the wrong source would show in the row.
    dunsel.exec(QStringLiteral("INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
                               "('00004711', 'Odvoz s.r.o.', 'Náves 1', 'Lhota', '12345', '500011', '494100', '112')"));
    program(&tlm.db());
    TDS2012_do ds(soubor(), &tlm.db(), QStringLiteral("novak"), nullptr);
    // The register has to be attached before ImportData runs. It is optional: the seat report
    // below is imported without one.
    ds.DbDunselSet(&dunsel.db());
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    // No telephone and no fax give "()", a change date that is no date the zero date;
    // the transporter is the seat as the report gives it, with the garage's name and
    // address (the register's seat stays in SUBJEKT).
    EXPECT_EQ(radek(tlm), QStringLiteral("4711;1000000001;1899-12-30;500054;1000;Garáže Polní;Polní 12;Praha 1;11000;"
                                         "500054;1000;Eva Malá;eva@odvoz.cz;();();;5;12;IMPORT_DS2012"));
    // These two columns are not part of radek(). They would read "Lhota" if the register's seat
    // had been written as the transporter.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select DOP_NAZEV || ';' || DOP_OBEC from DOPRAVCE")),
              QStringLiteral("Garáže Polní;Praha 1"));
    // The rows are sorted in the inner select so that list() receives them in a fixed order,
    // POCVOZ before POCVOZPRO. The total of 12 hangs on the seat (code 0) and the 5 on the garage
    // (code 1000000001), so the two counts belong to two different subjects.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(S.KOD_PRO || ':' || P.NAZEV || '=' || P.HODNOTA, ',') from "
                                          "(select * from SUB_PARAMS where SEKCE = 'TISK 27' order by NAZEV) P "
                                          "join SUBJEKT S on S.ID_SUB = P.ID_SUB")),
              QStringLiteral("0:POCVOZ=12,1000000001:POCVOZPRO=5"));
}

TEST_F(Dopravce, SeatReportWithContactsAndDate) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    // The empty establishment code ends up as KOD_PRO 0. The telephone has a prefix and becomes
    // "(00420) 222333444"; the fax has none and keeps the empty brackets, "() 222333445".
    TDS2012_do ds(soubor(QString(), QStringLiteral("2014-06-30"),
                         QStringLiteral("<telefon><predvolba>00420</predvolba><cislo>222333444</cislo></telefon>"
                                        "<fax><cislo>222333445</cislo></fax>")),
                  &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    // The seat is its own transporter: both halves of the row are the report's.
    EXPECT_EQ(radek(tlm), QStringLiteral("4711;0;2014-06-30;500054;1000;Garáže Polní;Polní 12;Praha 1;11000;500054;1000;"
                                         "Eva Malá;eva@odvoz.cz;(00420) 222333444;() 222333445;;5;12;IMPORT_DS2012"));
    // With the seat as reporter there is no separate establishment, so a single subject is stored
    // instead of a seat and garage pair.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("1"));
}

TEST_F(Dopravce, SharedDatabaseTakesTheEstablishmentsCount) {
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirDopravceScript());
    // This layout has its own code list tables, so ciselnikyTlm is not used. The two rows cover
    // the municipality 500054 and the activity 49410 that the report refers to.
    vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha 1', '1000')"));
    vaz.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('49410', 'Silniční doprava')"));
    program(&vaz.db());
    TDS2012_do ds(soubor(), &vaz.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ImportData(&vaz.db(), nullptr)) << boxy.vse().toStdString();
    // Only the garage gets a number here: its 5 is stored, while the seat's FIR_POCVOZ stays null
    // and the report's total of 12 does not appear. Without coalesce the seat's text would be null
    // and list() would skip it, hiding that the row exists.
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select list(FIR_PRO || ':' || coalesce(FIR_POCVOZ, '-'), ',') from "
                                          "(select * from FIRMA order by FIR_PRO)")),
              QStringLiteral("0:-,1000000001:5"));
}

TEST_F(Dopravce, UnknownDatabaseKindLeavesNothing) {
    // Script and code lists are the same as for dbtlm.fdb in the tests above; just the file name
    // differs. The name therefore decides which kind of database the import sees.
    NamedTestDb jina(QStringLiteral("dbvargo.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(jina);
    program(&jina.db());
    TDS2012_do ds(soubor(), &jina.db(), QStringLiteral("novak"), nullptr);
    // chyba runs the call and yields the text of the exception it ends with, which is compared in
    // full.
    EXPECT_EQ(chyba([&] { ds.ImportData(&jina.db(), nullptr); }),
              QStringLiteral("Nepodporovaný typ databáze! Nelze importovat dopravce."));
    // Subjects and parameters are counted as well as DOPRAVCE, because a refusal that came after
    // the subjects were stored would leave rows in the first two tables.
    for (const char* tabulka : {"SUBJEKT", "SUB_PARAMS", "DOPRAVCE"})
        EXPECT_EQ(hodnota(jina.db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))),
                  QStringLiteral("0"))
            << tabulka;
}

// Entering the reporter into the working table can refuse it: the data set still holds
// there the garage of its first import, and the same garage (IČO, code and ZÚJ) at another
// street is a duplicate. The refusal ends the import with its box; nothing reaches the
// next target.
TEST_F(Dopravce, ReporterRefusedByTheWorkingTableEndsTheImport) {
    NamedTestDb prvni(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    NamedTestDb druhy(QStringLiteral("dbtlm_cil.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(prvni);
    ciselnikyTlm(druhy);
    program(&prvni.db());
    const QString f = soubor();
    // One data set serves both imports on purpose. A fresh object for the second target would not
    // carry the garage of the first import, and the duplicate could not arise.
    TDS2012_do ds(f, &prvni.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ImportData(&prvni.db(), nullptr)) << boxy.vse().toStdString();
    // Proves that the first import went through completely, so the later refusal comes from the
    // second run.
    ASSERT_EQ(hodnota(prvni.db(), QStringLiteral("select count(*) from DOPRAVCE")), QStringLiteral("1"));

    QString x = QString::fromUtf8(precti(f));
    // Changes the street element alone. The name "Garáže Polní" contains the same word but stands
    // in another element and stays, as do the IČO, code and ZÚJ that make the garage the same one.
    x.replace(QStringLiteral("<ulice>Polní</ulice>"), QStringLiteral("<ulice>Krátká</ulice>"));
    zapis(f, x.toUtf8());
    program(&druhy.db());
    // Points the existing data set at the second database before importing again; the file path is
    // unchanged, so the edited report is read from the same place.
    ds.SetDb(&druhy.db());
    EXPECT_EQ(chyba([&] { ds.ImportData(&druhy.db(), nullptr); }), QStringLiteral("Chyba při importu dat do databáze!"));
    // The cause and the failure travel separately: the box names the duplicate, while the
    // exception above carries only the general import message. Exactly one box may appear.
    ASSERT_EQ(boxy.texty.size(), 1) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("V importovaných datech je nepřípustná duplicita subjektů.")))
        << boxy.texty[0].toStdString();
    for (const char* tabulka : {"SUBJEKT", "SUB_PARAMS", "DOPRAVCE"})
        EXPECT_EQ(hodnota(druhy.db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))),
                  QStringLiteral("0"))
            << tabulka;
}

TEST_F(Dopravce, FailuresOfTheImportFrame) {
    // Both the file and the database are missing here, and the message is about the file: that
    // check comes first. The next object has a file and so reaches the database check.
    TDS2012_do bez(QString(), nullptr, QString(), nullptr);
    EXPECT_EQ(chyba([&] { bez.ImportData(nullptr, nullptr); }), QStringLiteral("Není nastaven XML soubor!"));
    TDS2012_do bezDb(soubor(), nullptr, QString(), nullptr);
    EXPECT_EQ(chyba([&] { bezDb.ImportData(nullptr, nullptr); }), QStringLiteral("Není nastavena databáze!"));
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    TDS2012_do nenacteno(soubor(), &tlm.db(), QString(), nullptr);
    // Import2Db is called directly on a set that has a file and a database but has loaded nothing.
    // It must refuse instead of writing an empty report.
    EXPECT_EQ(chyba([&] { nenacteno.Import2Db(&tlm.db()); }), QStringLiteral("Data nejsou připravena!"));
}

TEST_F(Dopravce, ReadersAndHeaderDialogWithoutDatabase) {
    // The factory picks the class from the file and returns it as the base type. obecny keeps
    // ownership; ds below is a borrowed pointer and is valid only as long as obecny lives.
    std::unique_ptr<TDS2012> obecny = TDS2012::GetStandard(soubor());
    auto* ds = dynamic_cast<TDS2012_do*>(obecny.get());
    ASSERT_NE(ds, nullptr);
    // Loads the report into the object without any database. The getters below read from what this
    // step filled, so it has to come first and must succeed.
    ASSERT_TRUE(ds->Import2Object());
    EXPECT_EQ(ds->GetRokHlaseni(), 2014);
    // The same method gives both roles, chosen by the argument. The garage keeps its code and the
    // seat gets "0", the same code its row carries after an import.
    const TSubjekt provoz = ds->GetSubjektFromOhlasovatel(subProvoz);
    const TSubjekt sidlo = ds->GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(provoz.uKodPro, QStringLiteral("1000000001"));
    EXPECT_EQ(sidlo.uKodPro, QStringLiteral("0"));
    // The form itemizes no seat address: the seat carries the establishment's.
    for (const TSubjekt* s : {&provoz, &sidlo}) {
        // The number is held as an integer, without padding; the header dialog below shows the
        // same value as "00004711".
        EXPECT_EQ(s->uICO, 4711);
        EXPECT_EQ(s->uNazev1, QStringLiteral("Garáže Polní"));
        EXPECT_EQ(s->uNUTS5, QStringLiteral("500054"));
        EXPECT_EQ(s->uPSC, QStringLiteral("11000"));
        EXPECT_EQ(s->uKodOkec, QStringLiteral("49410"));
    }
    const TDS2012SubParams p = ds->GetSubParamsFromOhlasovatel();
    EXPECT_EQ(p.supCelkovyPocetVozidelProvozovny, QStringLiteral("5"));
    EXPECT_EQ(p.supCelkovyPocetVozidel, QStringLiteral("12"));
    // The total from sekce2 is available twice, as a field of the data set and in the subject
    // parameters, and both must agree.
    EXPECT_EQ(ds->celkovyPocetVozidel, QStringLiteral("12"));
    EXPECT_EQ(p.supVyplnilPrijmeni, QStringLiteral("Malá"));
    // The report does have a note, "Bez změn", but it is not passed on in the parameters. The
    // header dialog below shows it, while the import leaves POZN empty.
    EXPECT_TRUE(p.supPoznamka.isEmpty());

    // Pairs dialog fields, given as member pointers, with the text expected in them. The seat's
    // name is the garage's, not "Odvoz s.r.o.", while the seat's address is the one-line text of
    // the reporter. The house number field shows the descriptive number 7, whereas the imported
    // street uses the other one, "Polní 12".
    hlavickatest::ocekavejHlavicku(*ds, {
        {&TfrmXmlHlavicka2012_zar::edtVerze, QStringLiteral("2014")},
        {&TfrmXmlHlavicka2012_zar::edtKodHlaseni, QStringLiteral("F_ODP_DO")},
        {&TfrmXmlHlavicka2012_zar::edtPopisHlaseni, TDS2012::GetHlaseniDesc(hlasDo)},
        {&TfrmXmlHlavicka2012_zar::edtOrpKod, QStringLiteral("1000")},
        {&TfrmXmlHlavicka2012_zar::edtRok, QStringLiteral("2014")},
        {&TfrmXmlHlavicka2012_zar::edtOznaceni, QStringLiteral("řádné")},
        {&TfrmXmlHlavicka2012_zar::edtPoznamka, QStringLiteral("Bez změn")},
        {&TfrmXmlHlavicka2012_zar::edtIc, QStringLiteral("00004711")},
        {&TfrmXmlHlavicka2012_zar::edtProvoz, QStringLiteral("1000000001")},
        {&TfrmXmlHlavicka2012_zar::edtNazevSidla, QStringLiteral("Garáže Polní")},
        {&TfrmXmlHlavicka2012_zar::edtSidloAdresa, QStringLiteral("Dlouhá 1, Praha")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaZuj, QStringLiteral("500054")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaCp, QStringLiteral("7")},  // the descriptive number
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaPsc, QStringLiteral("11000")},
    });
}

// --- Export ----------------------------------------------------------------------

// The fixture subjects of the export.
void exportniData(NamedTestDb& d) { exportnidata::dopravceData(d); }
using ExportniDb = exportnidata::DopravceDb;

TEST_F(Dopravce, ExportReadsBackInItsElementOrder) {
    ExportniDb tlm;
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    TDS2012_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    // Subject 101 is the garage of the fixture data and 100 its seat; the code 1000000001 and the
    // code 0 in the two exported files show which is which.
    ASSERT_TRUE(ds.ExportData(101, osVsechnySubjekty, 2014, nullptr)) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    TXmlCteni x(f);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_DO/@version")), QStringLiteral("2014"));
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_DO")).join(QLatin1Char(',')), QStringLiteral("meta-info,sekce1,sekce2"));
    const QString s1 = QStringLiteral("/F_ODP_DO/sekce1");
    // deti lists the child names in document order, so one comparison catches a missing, an extra
    // and a misplaced element. The order is not that of the report used for import: there
    // overovatel stands before ohlasovatel, here it follows provozovna.
    EXPECT_EQ(x.deti(s1).join(QLatin1Char(',')),
              QStringLiteral("radneDoplneneHlaseni,zmenaHlasenaKeDni,rok,ohlasovatel,provozovna,overovatel,"
                             "hlaseniVyplnil,overovatelOstatni,ohlasovatelOstatni,provozovnaOstatni"));
    // The export states today as the date of the change. The expected text is made by the same
    // formatting function, so the test checks the date and not the format.
    EXPECT_EQ(x.text(s1 + QStringLiteral("/zmenaHlasenaKeDni")), TDS2012::p_DateToXmlText(QDate::currentDate()));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/ohlasovatel/ohlasovatel/ohlasovatelIdentifikatorVyber/ic")),
              QStringLiteral("00004711"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/ohlasovatel/cznace")), QStringLiteral("49410"));
    EXPECT_EQ(x.deti(s1 + QStringLiteral("/provozovna")).join(QLatin1Char(',')), QStringLiteral("provozovna,umisteni"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/provozovna/provozovna/icp")), QStringLiteral("1000000001"));
    const QString a = s1 + QStringLiteral("/provozovna/umisteni/neniVSidle/adresaProvozovna/adresa/adresaVyber/"
                                          "adresaNonIszr/adresaCr");
    // The export writes one house number, cisloDomovni, and no cisloPopisne, although the imported
    // report may carry both.
    EXPECT_EQ(x.deti(a).join(QLatin1Char(',')), QStringLiteral("zujKod,zujNazev,ulice,cisloDomovni,psc"));
    EXPECT_EQ(x.text(a + QStringLiteral("/cisloDomovni")), QStringLiteral("12"));  // "12a" in its digits
    EXPECT_EQ(x.text(a + QStringLiteral("/zujNazev")), QStringLiteral("Praha 1"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/provozovna/umisteni/neniVSidle/orpSop/orpSopKod")), QStringLiteral("1000"));
    const QString k = s1 + QStringLiteral("/hlaseniVyplnil/kontakt");
    EXPECT_EQ(x.text(s1 + QStringLiteral("/hlaseniVyplnil/jmeno")), QStringLiteral("Eva"));
    EXPECT_EQ(x.deti(k).join(QLatin1Char(',')), QStringLiteral("email,telefon,mobil"));  // no fax number, no fax
    EXPECT_EQ(x.text(k + QStringLiteral("/telefon/predvolba")), QStringLiteral("00420"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady")),
              QStringLiteral("5"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_DO/sekce2/celkovyPocetVozidelPrepravujiciOdpady")), QStringLiteral("12"));

    // The seat exported as its own establishment lies at the seat; no counts stored for
    // it as an establishment give an empty element.
    const QString f2 = dir.filePath(QStringLiteral("sidlo.xml"));
    TDS2012_do ds2(f2, &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds2.ExportData(100, osAktualneNastaveny, 2014, nullptr)) << boxy.vse().toStdString();
    TXmlCteni y(f2);
    // The two location elements exclude each other: the garage above has neniVSidle with an
    // address, the seat has jeVSidle alone.
    EXPECT_EQ(y.pocet(s1 + QStringLiteral("/provozovna/umisteni/jeVSidle")), 1);
    EXPECT_EQ(y.pocet(s1 + QStringLiteral("/provozovna/umisteni/neniVSidle")), 0);
    EXPECT_EQ(y.text(s1 + QStringLiteral("/provozovna/provozovna/icp")), QStringLiteral("0"));
    // The element has to be present and empty, so its number of occurrences is checked as well as
    // its text.
    EXPECT_EQ(y.pocet(s1 + QStringLiteral("/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady")), 1);
    EXPECT_EQ(y.text(s1 + QStringLiteral("/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady")),
              QString());
    // The total belongs to the seat, so it is exported even though the establishment's own count
    // is missing.
    EXPECT_EQ(y.text(QStringLiteral("/F_ODP_DO/sekce2/celkovyPocetVozidelPrepravujiciOdpady")), QStringLiteral("12"));
}

// A garage in another district than its seat: unlike the landfill and facility reports,
// the transporter's report still goes to the seat's ORP; the garage's own ORP stands in
// its location.
TEST_F(Dopravce, VerifyingOrpIsTheSeatsWhereverTheGarageLies) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    // Moves the garage alone to Lhota; the seat, subject 100, stays in Praha. Without different
    // districts the test could not tell whose ORP was written.
    tlm.exec(QStringLiteral("update SUBJEKT set NUTS5 = '500011', OBEC = 'Lhota' where ID_SUB = 101"));
    program(&tlm.db());
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    TDS2012_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(101, osAktualneNastaveny, 2014, nullptr)) << boxy.vse().toStdString();
    // The first text is the verifying office, still the seat's 1000; the second is the garage's
    // location, with its own ORP 2000 and municipality 500011.
    ocekavejOrp(f, QStringLiteral("F_ODP_DO"), QStringLiteral("1000 Praha"), QStringLiteral("2000 Lhota 500011"));
}

TEST_F(Dopravce, ExportFailures) {
    ExportniDb tlm;
    // File and database are both missing, and the export complains about the database. The import
    // in the same state names the file first.
    TDS2012_do bezDb(QString(), nullptr, QString(), nullptr);
    EXPECT_EQ(chyba([&] { bezDb.ExportData(101, osAktualneNastaveny, 2014, nullptr); }),
              QStringLiteral("Není nastavena databáze!"));
    TDS2012_do ds(dir.filePath(QStringLiteral("x.xml")), &tlm.db(), QStringLiteral("novak"), nullptr);
    // An unknown subject ends in an exception, unlike the missing seat below, which gives a
    // warning and False. Callers have to handle both ways of failing.
    EXPECT_EQ(chyba([&] { ds.ExportData(555, osAktualneNastaveny, 2014, nullptr); }),
              QStringLiteral("Nebyl nalezen subjekt s ID=555!"));
    // A missing seat, and a file that cannot be written: the warning, False, no exception.
    tlm.exec(QStringLiteral("update SUBJEKT set ID_SUBSID = 999 where ID_SUB = 101"));
    EXPECT_FALSE(ds.ExportData(101, osAktualneNastaveny, 2014, nullptr));
    // The collected text equals this single message, so the two exceptions above opened no box.
    EXPECT_EQ(boxy.vse(), QStringLiteral("Nebyl nalezen subjekt s ID=999!"));
    EXPECT_EQ(boxy.titulky.value(0), QStringLiteral("Upozornění"));
    // The seat is looked up before the output is created: a refused export leaves no file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.xml"))));
    // Emptied so that the count at the end covers the next export alone.
    boxy.texty.clear();
    // The target path is an existing directory, which cannot be opened for writing as a file.
    // Subject 100 is exported because the update above broke only the link of subject 101.
    TDS2012_do doSlozky(dir.path(), &tlm.db(), QStringLiteral("novak"), nullptr);
    EXPECT_FALSE(doSlozky.ExportData(100, osAktualneNastaveny, 2014, nullptr));
    EXPECT_EQ(boxy.texty.size(), 1);
}

TEST_F(Dopravce, DriverImportsAndExports) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    const QString cesta = tlm.db().databaseName();
    // The driver opens the same database file on its own, so the test gives up its connection
    // first and reopens it for the last query. The path has to be read before that.
    tlm.db().close();
    // The empty code makes this a seat report, which stores a single subject. The export below
    // relies on that: it asks for subject 1.
    const TBeh i = spustDriver({QStringLiteral("import"), soubor(QString()), cesta});
    EXPECT_EQ(i.kod, 0) << i.vystup.toStdString() << i.chyby.toStdString();
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    const TBeh e = spustDriver({QStringLiteral("export"), QStringLiteral("do"), cesta, QStringLiteral("1"),
                                QStringLiteral("osAktualneNastaveny"), QStringLiteral("2014"), f});
    EXPECT_EQ(e.kod, 0) << e.vystup.toStdString() << e.chyby.toStdString();
    TXmlCteni x(f);
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_DO/sekce2/celkovyPocetVozidelPrepravujiciOdpady")), QStringLiteral("12"));
    tlm.db().open();
    // Still one row after both runs: the export reads the data and adds no report of its own.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from DOPRAVCE")), QStringLiteral("1"));
}

}  // namespace

// A vehicle count or a year that is no such value refuses the report before anything is written.
TEST_F(Dopravce, CountsAndYearsThatAreNoNumberRefuseTheReport) {
    // A case is the text to find, its replacement and the message expected after the common
    // prefix. The search texts include the opening tag and the next bracket, so the whole value is
    // matched: "5<" cannot hit part of a longer number. The cases cover a word, a negative integer
    // and a year with a decimal part.
    struct TPripad {
        QString nahrad, za, zprava;
    } pripady[] = {
        {QStringLiteral("<celkovyPocetVozidelPrepravujiciOdpady>12<"),
         QStringLiteral("<celkovyPocetVozidelPrepravujiciOdpady>dvanáct<"),
         QStringLiteral("prvek „celkovyPocetVozidelPrepravujiciOdpady“ (/F_ODP_DO/sekce2/"
                        "celkovyPocetVozidelPrepravujiciOdpady) má hodnotu „dvanáct“, která není počtem (nezáporným "
                        "celým číslem).")},
        {QStringLiteral("<celkovyPocetVozidelProvozovnyPrepravujiciOdpady>5<"),
         QStringLiteral("<celkovyPocetVozidelProvozovnyPrepravujiciOdpady>-5<"),
         QStringLiteral("prvek „celkovyPocetVozidelProvozovnyPrepravujiciOdpady“ (/F_ODP_DO/sekce1/provozovnaOstatni/"
                        "celkovyPocetVozidelProvozovnyPrepravujiciOdpady) má hodnotu „-5“, která není počtem "
                        "(nezáporným celým číslem).")},
        {QStringLiteral("<rok>2014<"), QStringLiteral("<rok>2014.5<"),
         QStringLiteral("prvek „rok“ (/F_ODP_DO/sekce1/rok) má hodnotu „2014.5“, která není rokem (čtyřmi číslicemi).")},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.za.toStdString());
        // A new database for each case, so the zero counts below cannot be affected by the case
        // before.
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
        ciselnikyTlm(tlm);
        program(&tlm.db());
        const QString f = dir.filePath(QStringLiteral("do.xml"));
        // Built here and not through soubor(), because the value has to be changed before the file
        // is written.
        QString text = QString::fromUtf8(kZprava).arg(QStringLiteral("1000000001"), QStringLiteral("abc"), QString());
        // Guards the cases against a changed template: if the search text no longer occurred, the
        // replacement would do nothing and a valid report would be imported.
        ASSERT_TRUE(text.contains(p.nahrad));
        zapis(f, text.replace(p.nahrad, p.za).toUtf8());
        TDS2012::GetHlaseniType(f);
        TDS2012_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        // The message names the element, its full path and the offending value, so the user can
        // find the place in the file.
        EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
                  QStringLiteral("Hlášení nelze importovat: ") + p.zprava);
        for (const char* tabulka : {"SUBJEKT", "SUB_PARAMS", "DOPRAVCE"})
            EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))),
                      QStringLiteral("0"))
                << tabulka;
    }
}
