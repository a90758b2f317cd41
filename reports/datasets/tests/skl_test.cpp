// The landfill report: import into both layouts, the bank statement, the readers and the
// header dialog and the export read back in its element order (its round trip:
// tamazpet_test).
#include <gtest/gtest.h>

#include <QFile>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "XmlCteni.h"
#include "ExportniDataTestUtil.h"
#include "DruhyImportTestUtil.h"
#include "ZarSklTestUtil.h"
#include "HlavickaTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/ZarizeniDb.h"
#include "uDS2012_skl.h"

using namespace zarskltest;
using datasetytest::TXmlCteni;

namespace {

// Template of a whole report, filled in by soubor(): %1 is the owner's IČO in section 3, %2 the
// end of operation, %3 the gas, reclamation, closure and capacity elements, and %4 the bank
// statement. The fixed values (IČO 4711, ZUJ 500054, year 2012, start 1995, reserve 1000.5) are
// repeated as expected results in the tests below, so a change here has to be followed there.
const char* kZprava =
    "<F_ODP_SKL version=\"2012\" revision=\"2\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<rok>2012</rok><overovatel><orpSop><orpSopKod>1000</orpSopKod><orpSopText>Praha</orpSopText></orpSop>"
    "</overovatel><ohlasovatel><cznace>38210</cznace><ohlasovatel><ispopNazev>Skládka a.s.</ispopNazev>"
    "<ispopAdresa>Dlouhá 1, Praha</ispopAdresa><ohlasovatelIdentifikatorVyber><ic>4711</ic>"
    "</ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna><nazev>Skládka Dolní</nazev>"
    "</provozovna><umisteni><neniVSidle><orpSop><orpSopKod>1000</orpSopKod><orpSopText>Praha</orpSopText></orpSop>"
    "<adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev>"
    "<ulice>Polní</ulice><cisloDomovni>12</cisloDomovni><cisloOrientacni>3a</cisloOrientacni><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></adresaProvozovna></neniVSidle></umisteni></provozovna>"
    "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><datumVyplneni>2013-02-10</datumVyplneni>"
    "<kontakt><email>jan@skladka.cz</email><telefon><predvolba>00420</predvolba><cislo>222333444</cislo></telefon>"
    "</kontakt></hlaseniVyplnil></sekce1>"
    "<sekce2><mistoUmisteniSkladky><obec>Dolní Ves</obec><iczuj>500054</iczuj></mistoUmisteniSkladky></sekce2>"
    "<sekce3><majitel><majitel><ic>%1</ic></majitel></majitel></sekce3>"
    "<sekce4><kodSkladky>SK01</kodSkladky><identifikacniKodSkladky>CZA00123</identifikacniKodSkladky>"
    "<rokPredpokladanehoZahajeniProvozu>1995</rokPredpokladanehoZahajeniProvozu>%2"
    "<mistniNazevSkladky>Dolní</mistniNazevSkladky>%3<stavFinancniRezervy>1000.5</stavFinancniRezervy>%4"
    "</sekce4></F_ODP_SKL>";

// The parts of section 4 a test changes.
struct TCasti {
    // Equal to the reporter's IČO in the template, so by default the owner and the reporter are
    // one subject. Tests of a separate owner or of a refused import put another value or an empty
    // one here.
    QString majitel = QStringLiteral("4711");
    // Operation without an end: the import is expected to leave the closing year unset, not to
    // store a zero.
    QString ukonceni = QStringLiteral("<ukonceniProvozu><bezOmezeni/></ukonceniProvozu>");
    // Gas is pumped but not used, and one standard group S_IO has capacities 1234.5 and 100 with
    // no planned capacity, which must stay unset. The date 2024-13-01 has month 13 on purpose: it
    // exercises the path for a date that cannot be read.
    QString plynAZbytek = QStringLiteral(
        "<skladkovyPlyn><jeOdcerpavan><neniVyuzivan/></jeOdcerpavan></skladkovyPlyn>"
        "<rekultivace><probihaRekultivace><predpokladanyTerminUkonceni>2024-13-01</predpokladanyTerminUkonceni>"
        "</probihaRekultivace></rekultivace><skladkaDocasneUzavrena><skladkaNeniDocasneUzavrena/>"
        "</skladkaDocasneUzavrena><skladky><skladkaOdpVyber><standardni>"
        "<skladkaStandardniVyberVycet>S_IO</skladkaStandardniVyberVycet><skladkaOdpKapacita>"
        "<provozovanaKapacitaM3>1234.5</provozovanaKapacitaM3><volnaKapacitaM3>100</volnaKapacitaM3>"
        "</skladkaOdpKapacita></standardni></skladkaOdpVyber></skladky>");
    // The file name carries parent folders in backslash form, so the test can see that just the
    // last part reaches the save dialog. The data are Base64 text that the import has to decode
    // before writing the file.
    QString vypis = QStringLiteral(
        "<vypisZBankovnihoUctu><fileName>..\\..\\x.pdf</fileName><data>UERGIG9ic2Fo</data></vypisZBankovnihoUctu>");
};

// Shared ground of the import tests: it writes a report into a temporary folder, builds a data set
// over it and records the message boxes and file dialogs the code under test raises. GoogleTest
// creates a new fixture object for every test, so the recorded lists start empty each time but
// keep growing inside one test.
class HlaseniSkladky : public ::testing::Test {
  protected:
    // The body of a destructor runs before the members are destroyed, so the temporary folder and
    // the box recorder still exist while TGeh is cleared. Clearing here covers a test that stopped
    // early on a failed ASSERT as well.
    ~HlaseniSkladky() override { TGeh::p_Clear(); }
    // Writes the report with the given parts and returns its path. With the default name a second
    // call in the same test overwrites the first file, which the loops below rely on to get an
    // unaltered report for each pass.
    QString soubor(const TCasti& c = TCasti(), const QString& jmeno = QStringLiteral("skl.xml")) {
        const QString p = dir.filePath(jmeno);
        // All four parts go into one arg() call, which replaces the markers in a single pass.
        // Chained calls would search the text already inserted as well, so a percent sign followed
        // by a digit inside a part could be taken for a marker.
        zapis(p, QString::fromUtf8(kZprava).arg(c.majitel, c.ukonceni, c.plynAZbytek, c.vypis).toUtf8());
        TDS2012::GetHlaseniType(p);
        return p;
    }
    // Fills the code tables of the main layout. The tests call it before the import because the
    // import takes values from the database that the report does not carry, such as the cadastral
    // code.
    static void ciselnikyTlm(NamedTestDb& d) { exportnidata::skladkyCiselniky(d); }
    // The data set with the save dialog caught: the proposals into `navrhy`, the answer `ulozitDo`.
    std::unique_ptr<TDS2012_skl> dataSet(const QString& f, db::Database* d) {
        // The dialog handler keeps a pointer to the fixture, so the data set must not outlive the
        // test. It reads `ulozitDo` when the dialog is raised and not when the data set is built,
        // so a test may still change the answer afterwards.
        auto ds = std::make_unique<TDS2012_skl>(f, d, QStringLiteral("novak"), nullptr);
        // An ordinary program name, so that the statement dialog is raised; the batch import
        // program is recognised by this same field and gets no dialog.
        ds->NazevProgramu = QStringLiteral("olm8.exe");
        // One handler serves both directions. A call is recorded as kind, title and proposed name,
        // for example "U|title|x.pdf" for saving and "O|title|" for opening with nothing proposed.
        ds->OnDialogSouboru = [this](TDSDruhDialogu druh, const QString& titulek, const QString& navrh) {
            dialogy << QStringLiteral("%1|%2|%3").arg(druh == TDSDruhDialogu::Ulozit ? "U" : "O", titulek, navrh);
            return ulozitDo;
        };
        return ds;
    }
    // Removed together with its content when the fixture is destroyed, so files written below it
    // need no clean-up of their own.
    QTemporaryDir dir;
    // Records the texts and titles of message boxes and supplies the answer to questions through
    // `odpoved`.
    Boxy boxy;
    // Dialogs in the order they were raised. Nothing empties the list between two imports in one
    // test, so a test that loops over databases and counts dialogs has to clear it itself.
    QStringList dialogy;
    // Path returned by the save dialog on import and by the open dialog on export. Left empty, it
    // plays a dialog the user cancelled.
    QString ulozitDo;
};

// The whole default report goes into the main layout, and the row is then checked column by
// column, including the columns that must remain null. A null and a zero mean different things
// here, so the null columns are read through coalesce with a marker value.
TEST_F(HlaseniSkladky, StandardLandfillIntoTheMainDatabase) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    ulozitDo = dir.filePath(QStringLiteral("vypis.pdf"));
    auto ds = dataSet(soubor(), &tlm.db());
    ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();

    // The seat is the subject row with KOD_PRO '0'. Its generated key is read back first because
    // the landfill row has to refer to it twice, as the reporter and as the owner.
    const QString id = hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where ICO = 4711 and KOD_PRO = '0'"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("1"));
    // Takes an SQL expression and not just a column name, so a caller can add coalesce or cast.
    // The query has no where clause and therefore depends on the table holding a single landfill.
    const auto sl = [&](const char* sloupec) {
        return hodnota(tlm.db(), QStringLiteral("select %1 from ZARSKLADKA").arg(QLatin1String(sloupec)));
    };
    EXPECT_EQ(sl("ID_SUB"), id);
    EXPECT_EQ(sl("ID_SUBMAJ"), id);  // the owner's IČO is the reporter's
    EXPECT_EQ(sl("PORADCIS"), QStringLiteral("1"));
    // The report writes the code as S_IO with an underscore; the main layout stores it with a
    // hyphen.
    EXPECT_EQ(sl("SKUPOZN"), QStringLiteral("S-IO"));
    EXPECT_EQ(sl("SKUPVICE"), QStringLiteral("0"));
    // Scaling before the cast keeps the decimal place and avoids comparing the printed form of a
    // floating-point number: 1234.5 * 10 gives 12345. A value cut to 1234 would give 12340 and
    // fail.
    EXPECT_EQ(sl("cast(KAPPROJ * 10 as integer)"), QStringLiteral("12345"));
    EXPECT_EQ(sl("cast(KAPVOLN as integer)"), QStringLiteral("100"));
    EXPECT_EQ(sl("coalesce(KAPPLAN, -1)"), QStringLiteral("-1"));  // an empty capacity stays unset
    EXPECT_EQ(sl("coalesce(ROKUKONC, -1)"), QStringLiteral("-1"));  // bezOmezeni
    EXPECT_EQ(sl("ROKZAHAJ"), QStringLiteral("1995"));
    EXPECT_EQ(sl("PLYNCERP"), QStringLiteral("1"));
    // Pumped but unused gas leaves the use column null, while PLYNCERP above is 1; the two facts
    // are stored separately.
    EXPECT_EQ(sl("coalesce(PLYNVYUZ, 'nic')"), QStringLiteral("nic"));
    EXPECT_EQ(sl("REKPROB"), QStringLiteral("1"));
    EXPECT_EQ(sl("cast(REKUKONC as varchar(10))"), QStringLiteral("1899-12-30"));  // an unreadable date is day 0
    // The landfill is not temporarily closed, so there is no reopening date. Unlike the unreadable
    // date above, which is stored as day 0, an absent date stays null and shows up as the marker
    // date.
    EXPECT_EQ(sl("coalesce(DATZNOVU, '1000-01-01')"), QStringLiteral("1000-01-01"));
    // The report gives the municipality code 500054 and no cadastral code, so this value has to
    // come from the code tables in the database.
    EXPECT_EQ(sl("KOD_KATAS"), QStringLiteral("727001"));
    EXPECT_EQ(sl("OBEC"), QStringLiteral("Dolní Ves"));
    // The reserve is checked to one decimal place in the same way as the capacity: 1000.5 * 10
    // gives 10005.
    EXPECT_EQ(sl("cast(FINREZ * 10 as integer)"), QStringLiteral("10005"));
    EXPECT_EQ(sl("INFO_ZMEN"), QStringLiteral("IMPORT_DS2012"));
    EXPECT_EQ(sl("coalesce(SKUPOZNO, 'nic')"), QStringLiteral("nic"));

    // The statement is offered under its base name and written decoded.
    ASSERT_EQ(dialogy.size(), 1);
    EXPECT_EQ(dialogy[0], QStringLiteral("U|Uložit soubor s bankovním výpisem|x.pdf"));
    EXPECT_EQ(precti(ulozitDo), QByteArray("PDF obsah"));
    // The import also leaves the landfill it read in the data set's own object, with the sequence
    // number it was stored under, so a caller can use it without querying the table.
    EXPECT_EQ(ds->Skladka.poradCis, 1);
    EXPECT_EQ(ds->Skladka.majitel.uICO, 4711);
    EXPECT_TRUE(ds->Skladka.plynJeOdcerpavan);
}

// A landfill of several groups uses numbered column sets instead of the single one. Group S-IO is
// present, the other two are reported as absent, and the remaining capacities go to a set of their
// own under the code OST.
TEST_F(HlaseniSkladky, MultiGroupLandfillKeepsOnlyTheGroupsPresent) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    TCasti c;
    c.ukonceni = QStringLiteral("<ukonceniProvozu><rokPredpokladanehoUkonceniProvozu>2040"
                                "</rokPredpokladanehoUkonceniProvozu></ukonceniProvozu>");
    // The free capacity 4,5 is written with a decimal comma to check that it is read as 4.5. The
    // groups soo and sno are present as elements but say `neni`, which must count the same as
    // having no group.
    c.plynAZbytek = QStringLiteral(
        "<skladkovyPlyn><neniOdcerpavan/></skladkovyPlyn><rekultivace><neprobihaRekultivace/></rekultivace>"
        "<skladkaDocasneUzavrena><skladkaJeDocasneUzavrena><predpokladaneOpetovneZahajeni>2025-03-01"
        "</predpokladaneOpetovneZahajeni></skladkaJeDocasneUzavrena></skladkaDocasneUzavrena>"
        "<skladky><skladkaOdpVyber><viceskupinova><sio><je><kapacita><provozovanaKapacitaM3>10</provozovanaKapacitaM3>"
        "<volnaKapacitaM3>4,5</volnaKapacitaM3><planovanaKapacitaM3>20</planovanaKapacitaM3></kapacita></je></sio>"
        "<soo><neni/></soo><sno><neni/></sno></viceskupinova></skladkaOdpVyber></skladky>"
        "<skladkyOstatni><skladkaOdpKapacita><volnaKapacitaM3>7</volnaKapacitaM3></skladkaOdpKapacita></skladkyOstatni>");
    c.vypis = QStringLiteral("<vypisZBankovnihoUctu><fileName>vypis.pdf</fileName></vypisZBankovnihoUctu>");
    auto ds = dataSet(soubor(c), &tlm.db());
    ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    const auto sl = [&](const char* sloupec) {
        return hodnota(tlm.db(), QStringLiteral("select coalesce(%1, 'nic') from ZARSKLADKA").arg(QLatin1String(sloupec)));
    };
    EXPECT_EQ(sl("SKUPVICE"), QStringLiteral("1"));
    EXPECT_EQ(sl("SKUPOZN1"), QStringLiteral("S-IO"));
    EXPECT_DOUBLE_EQ(sl("KAPPROJ1").toDouble(), 10);
    // 4,5 read with its comma gives 45 after scaling; had the reader stopped at the comma, the
    // result would be 40.
    EXPECT_EQ(sl("cast(KAPVOLN1 * 10 as integer)"), QStringLiteral("45"));
    EXPECT_DOUBLE_EQ(sl("KAPPLAN1").toDouble(), 20);
    // Columns of the two absent groups and of the single-group set. They must be null, because an
    // empty text or a zero capacity would look like a group that exists.
    for (const char* prazdny : {"SKUPOZN2", "KAPPROJ2", "SKUPOZN3", "KAPVOLN3", "SKUPOZN", "KAPPROJ"})
        EXPECT_EQ(sl(prazdny), QStringLiteral("nic")) << prazdny;
    EXPECT_EQ(sl("SKUPOZNO"), QStringLiteral("OST"));
    EXPECT_DOUBLE_EQ(sl("KAPVOLNO").toDouble(), 7);
    EXPECT_EQ(sl("PLYNCERP"), QStringLiteral("0"));
    EXPECT_EQ(sl("REKPROB"), QStringLiteral("0"));
    EXPECT_EQ(sl("ROKUKONC"), QStringLiteral("2040"));
    EXPECT_EQ(sl("cast(DATZNOVU as varchar(10))"), QStringLiteral("2025-03-01"));
    EXPECT_FALSE(ds->Skladka.plynJeOdcerpavan);
    EXPECT_EQ(ds->Skladka.skupinaSIO.kodSkupiny, QStringLiteral("S-IO"));
    // An absent group is recognised in the object by its empty code, matching the null column in
    // the table.
    EXPECT_TRUE(ds->Skladka.skupinaSOO.kodSkupiny.isEmpty());
    EXPECT_EQ(ds->Skladka.skupinaOstatni.kodSkupiny, QStringLiteral("OST"));
    EXPECT_TRUE(dialogy.isEmpty());  // a statement without data offers nothing
}

// The same default report goes into the shared layout, where subjects are identified by code,
// municipality and establishment instead of a generated key. Group codes are kept there in another
// form than in the main layout.
TEST_F(HlaseniSkladky, SharedDatabaseLayout) {
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirZarizeniScript());
    // These three rows match codes in the report: municipality 500054 and activity 38210. The
    // cadastral row ties 727001 to that municipality, and the test expects to find it in SKA_KTS.
    vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha', '1000')"));
    vaz.exec(QStringLiteral("insert into KATASTR (KTS_KOD, KTS_ZUJ) values ('727001', '500054')"));
    vaz.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38210', 'Odstraňování odpadů')"));
    program(&vaz.db());
    auto ds = dataSet(soubor(), &vaz.db());
    ASSERT_TRUE(ds->ImportData(&vaz.db(), nullptr)) << boxy.vse().toStdString();
    const auto sl = [&](const char* sloupec) {
        return hodnota(vaz.db(), QStringLiteral("select coalesce(%1, 'nic') from SKLADKA").arg(QLatin1String(sloupec)));
    };
    EXPECT_EQ(sl("SKA_SKUP1"), QStringLiteral("S_IO"));  // the report's form of the code
    EXPECT_EQ(sl("cast(SKA_KAPPROJ1 * 10 as integer)"), QStringLiteral("12345"));
    EXPECT_EQ(sl("SKA_PLYNCERP"), QStringLiteral("1"));
    EXPECT_EQ(sl("SKA_PLYNVYUZ"), QStringLiteral("nic"));
    EXPECT_EQ(sl("SKA_REKPROB"), QStringLiteral("1"));
    EXPECT_EQ(sl("SKA_KTS"), QStringLiteral("727001"));
    // The IČO is stored as text padded with zeros to eight digits, so 4711 becomes 00004711. A
    // query or comparison with the bare number would miss the row.
    EXPECT_EQ(sl("SKA_FIRKOD"), QStringLiteral("00004711"));
    EXPECT_EQ(sl("SKA_FIRZUJ"), QStringLiteral("500054"));
    EXPECT_EQ(sl("SKA_FIRPRO"), QStringLiteral("0"));
    EXPECT_EQ(sl("SKA_MAJKOD"), QStringLiteral("00004711"));  // the reporter's codes, no look-up
    EXPECT_EQ(sl("SKA_ROKEVID"), QStringLiteral("nic"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from FIRMA")), QStringLiteral("1"));
}

// Both cases must end in an error with no subject, parameter or landfill row left behind and no
// statement offered.
TEST_F(HlaseniSkladky, FailuresLeaveTheDatabaseAsItWas) {
    // The second case uses the same table script as the first and differs in the database file
    // name, so it is the name, not the tables, that makes the import refuse the database. The null
    // owner in the first case produces an empty `ic` element, not a missing one.
    struct TPripad {
        const char* nazev;
        const char* soubor;
        QString majitel;
        QString chyba;
    } pripady[] = {
        {"prázdné IČO majitele", "dbtlm.fdb", QString(), QStringLiteral("Data neobsahují IČO majitele zařízení!")},
        {"jiný druh databáze", "dbvargo.fdb", QStringLiteral("4711"),
         QStringLiteral("Nepodporovaný typ databáze! Nelze uložit zařízení.")},
    };
    for (const TPripad& p : pripady) {
        // A new database for each case, so the zero counts below speak about this case alone.
        NamedTestDb d(QString::fromLatin1(p.soubor), fixtures::zarizeniDbScript());
        ciselnikyTlm(d);
        program(&d.db());
        TCasti c;
        c.majitel = p.majitel;
        auto ds = dataSet(soubor(c), &d.db());
        EXPECT_EQ(chyba([&] { ds->ImportData(&d.db(), nullptr); }), p.chyba) << p.nazev;
        EXPECT_EQ(hodnota(d.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0")) << p.nazev;
        EXPECT_EQ(hodnota(d.db(), QStringLiteral("select count(*) from SUB_PARAMS")), QStringLiteral("0")) << p.nazev;
        EXPECT_EQ(hodnota(d.db(), QStringLiteral("select count(*) from ZARSKLADKA")), QStringLiteral("0")) << p.nazev;
        // Checks the order of the work as well: a refused landfill must not have asked the user
        // where to save its statement.
        EXPECT_TRUE(dialogy.isEmpty()) << p.nazev;
    }
}

// A second import of one reporter's landfill is refused and adds nothing. On the main
// layout the import would write the reporter under its working number again (1, as for
// every data-set object): the number is taken, and the import is refused before anything
// is written; on the shared layout the firm row counts as stored and the landfill table's key
// (reporter and sequence number) refuses the row. Either way the first import's rows stay
// as they were and the second import offers no statement.
TEST_F(HlaseniSkladky, SecondImportOfTheReporterAddsNothing) {
    // The rows are joined into one string so that the content before and after the second import
    // can be compared in one step, not just the number of rows. In SQL a null operand makes the
    // whole concatenation null and list() skips nulls, so a column added here must be one that is
    // filled.
    const QString skladkyTlm = QStringLiteral(
        "select list(ID_SUB || ';' || PORADCIS || ';' || ID_SUBMAJ || ';' || SKUPOZN || ';' || KOD_SKLADKA, '|') "
        "from ZARSKLADKA");
    const QString subjektyTlm = QStringLiteral(
        "select list(ID_SUB || ';' || ICO || ';' || KOD_PRO || ';' || NAZEV1, '|') from SUBJEKT");
    const QString parametryTlm = QStringLiteral("select count(*) from SUB_PARAMS");
    const QString skladkyVaz = QStringLiteral(
        "select list(SKA_FIRKOD || ';' || SKA_FIRZUJ || ';' || SKA_FIRPRO || ';' || SKA_PORADI || ';' || SKA_SKUP1, '|') "
        "from SKLADKA");
    const QString firmyVaz = QStringLiteral("select list(FIR_KOD || ';' || FIR_ZUJ || ';' || FIR_PRO, '|') from FIRMA");
    // One case per layout, each with the error expected from the second import and the queries
    // whose results must not change. The main layout gives a full message of its own; in the
    // shared one the text to look for is the name of the table's unique key.
    const std::vector<TDruhyImport> pripady = {
        {"dbtlm.fdb", true,
         // The seat the first import stored is found again: the establishment's number alone.
         QStringLiteral("Hlášení nelze importovat: databáze již používá číslo subjektu 1, které import přiděluje "
                        "subjektu hlášení (například po dřívějším importu). Importujte hlášení do databáze, která "
                        "toto číslo nepoužívá, například do nově založené."),
         QString(),
         {skladkyTlm, subjektyTlm, parametryTlm}},
        {"vazivir.fdb", false, QStringLiteral("UQ_SKLADKA"), QString(), {skladkyVaz, firmyVaz}},
    };
    TDruhyImportDruhu druh;
    // Prepares the database of one case. The branches differ because the main layout has a shared
    // helper for its code tables, while the shared layout needs its three rows inserted by hand.
    druh.priprav = [this](NamedTestDb& d, const TDruhyImport& p) {
        if (p.tlm) {
            ciselnikyTlm(d);
        } else {
            d.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha', '1000')"));
            d.exec(QStringLiteral("insert into KATASTR (KTS_KOD, KTS_ZUJ) values ('727001', '500054')"));
            d.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38210', 'Odstraňování odpadů')"));
        }
        // Both cases run in one fixture object, so dialogs of the previous case have to be dropped
        // here. Otherwise the count of 1 expected after the first import would already be 2 in the
        // second case.
        dialogy.clear();
        ulozitDo = dir.filePath(QStringLiteral("vypis.pdf"));
    };
    druh.soubor = [this] { return soubor(); };
    // Each import builds its own data set, so the refusal has to come from what is stored in the
    // database and not from state left in an object by the first import.
    druh.importuj = [this](const QString& f, db::Database* d) { return dataSet(f, d)->ImportData(d, nullptr); };
    // The first import offers its statement once, the second none.
    druh.poImportu = [this](const TDruhyImport& p, bool prvni) {
        // The list is not cleared between the two imports. After the first it holds one dialog,
        // and still one after the second means the refused import raised none. A failed ASSERT
        // leaves just this lambda, not the test.
        if (prvni) {
            ASSERT_EQ(dialogy.size(), 1) << p.soubor;
        } else {
            EXPECT_EQ(dialogy.size(), 1) << p.soubor;
        }
    };
    druhyImportNicNepridava(druh, pripady, boxy);
}

// The owner's IČO 9876 differs from the reporter's 4711 and is not in the database. The import has
// to create a seat for it and put its key into the landfill row.
TEST_F(HlaseniSkladky, OwnerNotYetASeatIsCreatedBeforeTheLandfill) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    TCasti c;
    c.majitel = QStringLiteral("9876");
    auto ds = dataSet(soubor(c), &tlm.db());
    ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    const QString idMaj = hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where ICO = 9876"));
    ASSERT_FALSE(idMaj.isEmpty());
    // Comparing the keys shows that the landfill refers to the newly created owner and not to the
    // reporter, as it does in the default report.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ID_SUBMAJ from ZARSKLADKA")), idMaj);
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select KOD_PRO from SUBJEKT where ICO = 9876")), QStringLiteral("0"));
}

TEST_F(HlaseniSkladky, BatchImportProgramOffersNoStatement) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    auto ds = dataSet(soubor(), &tlm.db());
    // Replaces the name set by dataSet(). The folder and the capitals check that the program is
    // recognised by its base name regardless of letter case.
    ds->NazevProgramu = QStringLiteral("C:/Tolmark/OLM8IMP.EXE");
    EXPECT_TRUE(ds->p_BeziImportOlm8());
    ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_TRUE(dialogy.isEmpty());
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from ZARSKLADKA")), QStringLiteral("1"));
    // The whole base name has to match: a name that merely begins with that of the batch program
    // does not suppress the dialog.
    ds->NazevProgramu = QStringLiteral("olm8imp.exe.bak");
    EXPECT_FALSE(ds->p_BeziImportOlm8());
}

// The reading half of the data set works from the file alone: no database is opened in this test.
// It covers the choice of class by report type, the conversion to subject, parameters and
// landfill, and the filling of the header dialog.
TEST_F(HlaseniSkladky, ReadersAndHeaderDialogWithoutDatabase) {
    const QString f = soubor();
    std::unique_ptr<TDS2012> obecny = TDS2012::GetStandard(f);
    ASSERT_TRUE(obecny);
    // The factory returns the base type after looking at the file. The cast shows that it chose
    // the landfill class, and gives access to the readers that belong to it.
    auto* ds = dynamic_cast<TDS2012_skl*>(obecny.get());
    ASSERT_NE(ds, nullptr);
    // Must come before the readers below, which convert what this call has loaded from the file.
    ASSERT_TRUE(ds->Import2Object());
    EXPECT_EQ(ds->GetRokHlaseni(), 2012);
    // The subject is put together from two places: the IČO from the reporter and the municipality
    // code from the establishment's address. The report names no establishment number, and the
    // code comes out as "0".
    const TSubjekt provoz = ds->GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(provoz.uICO, 4711);
    EXPECT_EQ(provoz.uNUTS5, QStringLiteral("500054"));
    EXPECT_EQ(provoz.uKodPro, QStringLiteral("0"));
    TDS2012SubParams vychozi;
    vychozi.supPoznamka = QStringLiteral("zůstává");
    const TDS2012SubParams p = ds->GetSubParamsFromOhlasovatel(vychozi);
    EXPECT_EQ(p.supVyplnilPrijmeni, QStringLiteral("Novák"));
    EXPECT_EQ(p.supTelefon, QStringLiteral("222333444"));
    EXPECT_EQ(p.supPoznamka, QStringLiteral("zůstává"));  // the caller's other fields stay
    {
        // The same report without the element of the person who filled it in.
        TCasti bez;
        const QString f2 = dir.filePath(QStringLiteral("bez_vyplnil.xml"));
        QString obsah = QString::fromUtf8(kZprava).arg(bez.majitel, bez.ukonceni, bez.plynAZbytek, bez.vypis);
        // The dot does not match a line break, so the pattern works because the template is a
        // single line of text. The element occurs once, so the greedy match removes nothing else.
        obsah.remove(QRegularExpression(QStringLiteral("<hlaseniVyplnil>.*</hlaseniVyplnil>")));
        zapis(f2, obsah.toUtf8());
        TDS2012_skl jiny(f2, nullptr, QString(), nullptr);
        ASSERT_TRUE(jiny.Import2Object());
        // Starts from parameters that already hold a name and telephone, so the empty results
        // below prove that the old person's details are cleared and not carried over. The note is
        // no part of the report and has to survive.
        TDS2012SubParams plne = p;
        const TDS2012SubParams prazdne = jiny.GetSubParamsFromOhlasovatel(plne);
        EXPECT_TRUE(prazdne.supVyplnilJmeno.isEmpty());
        EXPECT_TRUE(prazdne.supTelefon.isEmpty());
        EXPECT_TRUE(prazdne.supMobil.isEmpty());
        EXPECT_EQ(prazdne.supPoznamka, QStringLiteral("zůstává"));
    }
    const TDS2012Skladka s = ds->GetSkladkaFromSekce4(provoz);
    EXPECT_EQ(s.skupinaStandard.kodSkupiny, QStringLiteral("S_IO"));  // as the report states it
    // Capacities stay text in the object, exactly as the report writes them; the conversion to a
    // number belongs to the step that stores them.
    EXPECT_EQ(s.skupinaStandard.provozovanaKapacitaM3, QStringLiteral("1234.5"));
    EXPECT_TRUE(s.ukonceniProvozu.isEmpty());
    // The two conversions are opposite directions of one mapping and also raise the letters to
    // capitals: s_no becomes S-NO for the database, s-oo becomes S_OO for the report.
    EXPECT_EQ(TDS2012_skl::p_KodSkupinyZXml(QStringLiteral("s_no")), QStringLiteral("S-NO"));
    EXPECT_EQ(TDS2012_skl::p_KodSkupinyDoXml(QStringLiteral("s-oo")), QStringLiteral("S_OO"));

    // Pairs a field of the dialog with the text it must show. Values appear in display form: the
    // IČO is padded to eight digits, and the regular report, an empty element in the file, is
    // shown as a word.
    const auto h = hlavickatest::ocekavejHlavicku(*ds, {
        {&TfrmXmlHlavicka2012_zar::edtKodHlaseni, QStringLiteral("F_ODP_SKL")},
        {&TfrmXmlHlavicka2012_zar::edtPopisHlaseni, QStringLiteral("skládka")},
        {&TfrmXmlHlavicka2012_zar::edtVerze, QStringLiteral("2012")},
        {&TfrmXmlHlavicka2012_zar::edtOrpKod, QStringLiteral("1000")},
        {&TfrmXmlHlavicka2012_zar::edtRok, QStringLiteral("2012")},
        {&TfrmXmlHlavicka2012_zar::edtOznaceni, QStringLiteral("řádné")},
        {&TfrmXmlHlavicka2012_zar::edtIc, QStringLiteral("00004711")},
        {&TfrmXmlHlavicka2012_zar::edtProvoz, QStringLiteral("0")},
        {&TfrmXmlHlavicka2012_zar::edtNazevSidla, QStringLiteral("Skládka Dolní")},
        {&TfrmXmlHlavicka2012_zar::edtSidloAdresa, QStringLiteral("Dlouhá 1, Praha")},
        {&TfrmXmlHlavicka2012_zar::edtJmeno, QStringLiteral("Jan")},
        {&TfrmXmlHlavicka2012_zar::edtTelefonPredvolba, QStringLiteral("00420")},
        {&TfrmXmlHlavicka2012_zar::edtEmail, QStringLiteral("jan@skladka.cz")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaUlice, QStringLiteral("Polní")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaCp, QStringLiteral("12")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaCo, QStringLiteral("3a")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaZuj, QStringLiteral("500054")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaPsc, QStringLiteral("11000")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaObec, QStringLiteral("Praha")},
    });
    ASSERT_NE(h, nullptr);
    // The helper returns a more general pointer. The static cast does no check at run time and
    // relies on the header of this report type being this form.
    auto* dlg = static_cast<TfrmXmlHlavicka2012_zar*>(h.get());
    EXPECT_FALSE(dlg->edtDatum->text().isEmpty());
}

// Both kinds of separator are recognised whatever system the test runs on, since the name comes
// from a report that may have been written elsewhere. A last part of ".." gives an empty name, so
// the result cannot lead to a parent folder.
TEST(HlaseniSkladkySoubory, BaseNameOfEitherSystem) {
    EXPECT_EQ(DS_ZakladniJmenoSouboru(QStringLiteral("..\\..\\x.pdf")), QStringLiteral("x.pdf"));
    EXPECT_EQ(DS_ZakladniJmenoSouboru(QStringLiteral("/tmp/a/b.pdf")), QStringLiteral("b.pdf"));
    EXPECT_EQ(DS_ZakladniJmenoSouboru(QStringLiteral("C:\\banka\\..")), QString());
}

// --- Export ----------------------------------------------------------------------

// The fixture subjects of the export.
void exportniData(NamedTestDb& d) { exportnidata::skladkyData(d); }
using ExportniDb = exportnidata::SkladkyDb;

// Adds a bank statement on disk to the import fixture, because an export that is to succeed has to
// attach one.
class HlaseniSkladkyExport : public HlaseniSkladky {
  protected:
    QString vypis() {
        // The statement lies in a subfolder so that the export has something to strip: the report
        // must name vypis.pdf without the folder. The folder has to be created before the file is
        // written.
        const QString v = dir.filePath(QStringLiteral("banka/vypis.pdf"));
        QDir().mkpath(dir.filePath(QStringLiteral("banka")));
        zapis(v, "obsah výpisu");
        return v;
    }
};

// Exports an establishment, then its seat, then the establishment again after a change, and reads
// the files back by path. Element order is checked by joining the names of the children into one
// string, so a missing, extra or swapped element fails the comparison.
TEST_F(HlaseniSkladkyExport, ReadsBackInItsElementOrder) {
    ExportniDb tlm;
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    // On export this is the answer of the open dialog, so the file has to exist beforehand.
    ulozitDo = vypis();
    auto ds = dataSet(f, &tlm.db());
    ASSERT_TRUE(ds->ExportData(101, osAktualneNastaveny, 2012, nullptr)) << boxy.vse().toStdString();
    // A successful export shows exactly one box, the question whether to attach the statement. Its
    // beginning alone is compared, up to the word where the explanation starts.
    ASSERT_EQ(boxy.texty.size(), 1);
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("Přejete si přiložit výpis z bankovního účtu?\r\n\r\nDle ")));
    EXPECT_EQ(dialogy, QStringList{QStringLiteral("O|Vyberte soubor s bankovním výpisem|")});
    TXmlCteni x(f);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_SKL")).join(QLatin1Char(',')),
              QStringLiteral("meta-info,sekce1,sekce2,sekce3,sekce4"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_SKL/@version")), QStringLiteral("2012"));
    EXPECT_EQ(x.text(QStringLiteral("//meta-info/custom-data")),
              QStringLiteral("Tolmark s.r.o. - datový standard F_ODP_SKL_2012_2"));
    const QString s1 = QStringLiteral("/F_ODP_SKL/sekce1");
    EXPECT_EQ(x.deti(s1).join(QLatin1Char(',')),
              QStringLiteral("radneDoplneneHlaseni,zmenaHlasenaKeDni,rok,ohlasovatel,provozovna,overovatel,"
                             "hlaseniVyplnil,overovatelOstatni,ohlasovatelOstatni,provozovnaOstatni"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/provozovna/umisteni/neniVSidle/adresaProvozovna/adresa/adresaVyber/"
                                         "adresaNonIszr/adresaCr/cisloDomovni")),
              QStringLiteral("12"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_SKL/sekce2/mistoUmisteniSkladky/obec")), QStringLiteral("Dolní Ves"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_SKL/sekce3/majitel/majitel/ic")), QStringLiteral("00004711"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_SKL/sekce3/majitelOstatni/cznace")), QStringLiteral("38210"));
    const QString s4 = QStringLiteral("/F_ODP_SKL/sekce4");
    EXPECT_EQ(x.deti(s4).join(QLatin1Char(',')),
              QStringLiteral("kodSkladky,identifikacniKodSkladky,rokPredpokladanehoZahajeniProvozu,ukonceniProvozu,"
                             "mistniNazevSkladky,skladkovyPlyn,rekultivace,skladkaDocasneUzavrena,skladky,"
                             "skladkyOstatni,stavFinancniRezervy,vypisZBankovnihoUctu"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/kodSkladky")), QStringLiteral("SK01"));  // the lowest PORADCIS
    EXPECT_EQ(x.pocet(s4 + QStringLiteral("/ukonceniProvozu/bezOmezeni")), 1);
    const QString v = s4 + QStringLiteral("/skladkovyPlyn/jeOdcerpavan/jeVyuzivan/");
    // A use outside the fixed list is written as two elements: the code JINY and, next to it, the
    // description in words.
    EXPECT_EQ(x.text(v + QStringLiteral("skladkovyPlynZpusobVyuzivanVyberVycet")), QStringLiteral("JINY"));
    EXPECT_EQ(x.text(v + QStringLiteral("skladkovyPlynZpusobVyuzivanJiny")), QStringLiteral("flérování"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/rekultivace/probihaRekultivace/predpokladanyTerminUkonceni")),
              QStringLiteral("2030-06-30"));
    EXPECT_EQ(x.pocet(s4 + QStringLiteral("/skladkaDocasneUzavrena/skladkaNeniDocasneUzavrena")), 1);
    const QString vice = s4 + QStringLiteral("/skladky/skladkaOdpVyber/viceskupinova");
    EXPECT_EQ(x.deti(vice).join(QLatin1Char(',')), QStringLiteral("sio,soo,sno"));
    // The order is operated, free, planned; the group's capacities come back in this sequence
    // whatever order the table has its columns in.
    EXPECT_EQ(x.deti(vice + QStringLiteral("/sio/je/kapacita")).join(QLatin1Char(',')),
              QStringLiteral("provozovanaKapacitaM3,volnaKapacitaM3,planovanaKapacitaM3"));
    EXPECT_EQ(x.text(vice + QStringLiteral("/sio/je/kapacita/provozovanaKapacitaM3")), QStringLiteral("50"));
    EXPECT_EQ(x.text(vice + QStringLiteral("/sno/je/kapacita/provozovanaKapacitaM3")), QStringLiteral("1234"));
    // A group the landfill does not have is still written, as an element that says `neni`, so all
    // three groups appear in the report.
    EXPECT_EQ(x.pocet(vice + QStringLiteral("/soo/neni")), 1);
    EXPECT_EQ(x.text(s4 + QStringLiteral("/skladkyOstatni/skladkaOdpKapacita/planovanaKapacitaM3")), QStringLiteral("3"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/stavFinancniRezervy")), QStringLiteral("1000.5"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/vypisZBankovnihoUctu/fileName")), QStringLiteral("vypis.pdf"));
    // The decoded bytes are compared, not the Base64 text, so the check does not depend on how the
    // encoder breaks its lines.
    EXPECT_EQ(QByteArray::fromBase64(x.text(s4 + QStringLiteral("/vypisZBankovnihoUctu/data")).toLatin1()),
              QByteArray("obsah výpisu"));

    // The seat's own landfill: at the seat, other capacities only, gas not pumped.
    const QString f2 = dir.filePath(QStringLiteral("sidlo.xml"));
    // A new object for a new file. The answer of the open dialog is still set from above, so this
    // export attaches the same statement.
    auto ds2 = dataSet(f2, &tlm.db());
    ASSERT_TRUE(ds2->ExportData(100, osAktualneNastaveny, 2012, nullptr)) << boxy.vse().toStdString();
    TXmlCteni y(f2);
    EXPECT_EQ(y.pocet(QStringLiteral("/F_ODP_SKL/sekce1/provozovna/umisteni/jeVSidle")), 1);
    EXPECT_EQ(y.text(QStringLiteral("/F_ODP_SKL/sekce1/provozovna/provozovna/icp")), QStringLiteral("0"));
    // With no capacity in a standard group the whole element is left out, not written empty; the
    // other capacities stand alone in their own element.
    EXPECT_EQ(y.pocet(QStringLiteral("/F_ODP_SKL/sekce4/skladky")), 0);
    EXPECT_EQ(y.text(QStringLiteral("/F_ODP_SKL/sekce4/skladkyOstatni/skladkaOdpKapacita/volnaKapacitaM3")),
              QStringLiteral("6"));
    EXPECT_EQ(y.pocet(QStringLiteral("/F_ODP_SKL/sekce4/skladkovyPlyn/neniOdcerpavan")), 1);
    EXPECT_EQ(y.pocet(QStringLiteral("/F_ODP_SKL/sekce4/rekultivace/neprobihaRekultivace")), 1);

    // Pumped gas without a use, exported again by the first object: into its document, so
    // the use written before stays beside the new alternative.
    tlm.exec(QStringLiteral("update ZARSKLADKA set PLYNVYUZ = null where ID_SUB = 101 and PORADCIS = 1"));
    const QString f3 = dir.filePath(QStringLiteral("plyn.xml"));
    // A data set built for this export starts with an empty document, so its file shows just the
    // new alternative. The call on the first object below gives the comparison.
    ASSERT_TRUE(dataSet(f3, &tlm.db())->ExportData(101, osAktualneNastaveny, 2012, nullptr));
    EXPECT_EQ(TXmlCteni(f3).deti(QStringLiteral("/F_ODP_SKL/sekce4/skladkovyPlyn/jeOdcerpavan")).join(QLatin1Char(',')),
              QStringLiteral("neniVyuzivan"));
    ASSERT_TRUE(ds->ExportData(101, osAktualneNastaveny, 2012, nullptr));
    EXPECT_EQ(TXmlCteni(f).deti(QStringLiteral("/F_ODP_SKL/sekce4/skladkovyPlyn/jeOdcerpavan")).join(QLatin1Char(',')),
              QStringLiteral("jeVyuzivan,neniVyuzivan"));
    // Unlike the gas alternatives, the statement is not added a second time when the same object
    // exports again.
    EXPECT_EQ(TXmlCteni(f).pocet(QStringLiteral("/F_ODP_SKL/sekce4/vypisZBankovnihoUctu")), 1);
}

// The establishment in another district than its seat: the landfill report goes to the
// establishment's ORP, which its location names as well; the seat's own report goes to
// the seat's ORP.
TEST_F(HlaseniSkladkyExport, VerifyingOrpIsTheEstablishmentsAwayFromTheSeat) {
    // The database is put together by hand because the fixture data have to be changed, with a
    // second district added, before the export reads them.
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    tlm.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('2000', 'Lhota')"));
    // The chain the export has to follow: the subject's NUTS5 500011 leads to this municipality,
    // its KOD_ORP 2000 to the district row inserted above, and that to the name Lhota.
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500011', 'Lhota', 'CZ020', '2000')"));
    tlm.exec(QStringLiteral("update SUBJEKT set NUTS5 = '500011', OBEC = 'Lhota' where ID_SUB = 101"));
    program(&tlm.db());
    // The expected location joins code, name and municipality with spaces. For the seat the
    // location names none of them, so three empty parts leave just the two separating spaces.
    const struct {
        qint64 id;
        const char* overovatel;
        const char* umisteni;
    } pripady[] = {{101, "2000 Lhota", "2000 Lhota 500011"}, {100, "1000 Praha", "  "}};
    for (const auto& p : pripady) {
        const QString f = dir.filePath(QStringLiteral("orp%1.xml").arg(p.id));
        ulozitDo = vypis();
        ASSERT_TRUE(dataSet(f, &tlm.db())->ExportData(p.id, osAktualneNastaveny, 2012, nullptr))
            << p.id << " " << boxy.vse().toStdString();
        ocekavejOrp(f, QStringLiteral("F_ODP_SKL"), QString::fromUtf8(p.overovatel), QString::fromUtf8(p.umisteni),
                    std::to_string(p.id));
    }
}

// Three ways to end up without a statement: the question is declined, the dialog is cancelled, or
// the chosen file cannot be read. Each must end with a warning, a false result and no report on
// disk.
TEST_F(HlaseniSkladkyExport, RefusedStatementWritesNoFile) {
    ExportniDb tlm;
    const QString chybi = QStringLiteral("Nebyly dodány potřebné údaje a není tedy možné exportovat řádné hlášení!");
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    // An empty `box` means that the text of the warning is not compared for that case; that a
    // second box appeared is still required.
    struct TPripad {
        const char* nazev;
        int odpoved;
        QString soubor;
        QString box;
    } pripady[] = {
        {"odpověď Ne", RIdiro::IDNO, vypis(), chybi},
        {"dialog zrušen", RIdiro::IDYES, QString(), chybi},
        {"nečitelný soubor", RIdiro::IDYES, dir.filePath(QStringLiteral("neni.pdf")), QString()},
    };
    for (const TPripad& p : pripady) {
        // The recorder keeps boxes from earlier cases, so without clearing it the count of two and
        // the index 1 below would refer to the wrong case.
        boxy.texty.clear();
        boxy.titulky.clear();
        boxy.odpoved = p.odpoved;
        ulozitDo = p.soubor;
        auto ds = dataSet(f, &tlm.db());
        EXPECT_FALSE(ds->ExportData(101, osAktualneNastaveny, 2012, nullptr)) << p.nazev;
        // The first box is the question about the statement, the second the warning. ASSERT is
        // needed because the next lines index the second entry.
        ASSERT_EQ(boxy.texty.size(), 2) << p.nazev << " " << boxy.vse().toStdString();
        if (!p.box.isEmpty()) {
            EXPECT_EQ(boxy.texty[1], p.box) << p.nazev;
        }
        EXPECT_EQ(boxy.titulky[1], QStringLiteral("Upozornění")) << p.nazev;
        // All cases share one output path, so a file written by any of them would also make the
        // later checks fail.
        EXPECT_FALSE(QFile::exists(f)) << p.nazev;
    }
    // A subject without a landfill: false, nothing shown, no file.
    boxy.texty.clear();
    tlm.exec(QStringLiteral("delete from ZARSKLADKA where ID_SUB = 100"));
    EXPECT_FALSE(dataSet(f, &tlm.db())->ExportData(100, osAktualneNastaveny, 2012, nullptr));
    // Not even the question about the statement may appear, so the missing landfill has to be
    // noticed before the user is asked anything.
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    EXPECT_FALSE(QFile::exists(f));
}

// The same import and export run through the command-line driver, where options take the place of
// the file dialogs. It checks exit codes, messages and files, and that a group code survives the
// way into the database and back.
TEST_F(HlaseniSkladkyExport, DriverImportsWithTheStatementAndExports) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    // The path is read while the connection is open, then the connection is closed so that this
    // process does not hold the database while the driver works with it.
    const QString cesta = tlm.db().databaseName();
    tlm.db().close();
    const QString ulozeny = dir.filePath(QStringLiteral("ulozeny.pdf"));
    const TBeh i = spustDriver({QStringLiteral("import"), soubor(), cesta, QStringLiteral("--ulozit"), ulozeny});
    EXPECT_EQ(i.kod, 0) << i.vystup.toStdString() << i.chyby.toStdString();
    // The driver reports the dialog it answered on its error output, with the title and the
    // proposed name, even when the run succeeds.
    EXPECT_TRUE(i.chyby.contains(QStringLiteral("[Uložit soubor s bankovním výpisem] x.pdf"))) << i.chyby.toStdString();
    EXPECT_EQ(precti(ulozeny), QByteArray("PDF obsah"));
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    // The subject is given as 1, the number the import has just assigned to the reporter in this
    // new database. The arguments are kept in a variable so that both runs differ in the statement
    // option alone.
    const QStringList exportArgs = {QStringLiteral("export"), QStringLiteral("skl"), cesta, QStringLiteral("1"),
                                    QStringLiteral("osAktualneNastaveny"), QStringLiteral("2012"), f};
    // Without a statement the driver ends with code 1 and writes no file; the same arguments with
    // one succeed below, so the statement is what decides.
    const TBeh bez = spustDriver(exportArgs);
    EXPECT_EQ(bez.kod, 1);
    EXPECT_TRUE(bez.chyby.contains(QStringLiteral("Nebyly dodány potřebné údaje"))) << bez.chyby.toStdString();
    EXPECT_FALSE(QFile::exists(f));
    const TBeh e = spustDriver(exportArgs + QStringList{QStringLiteral("--vypis"), ulozeny});
    EXPECT_EQ(e.kod, 0) << e.vystup.toStdString() << e.chyby.toStdString();
    TXmlCteni x(f);
    // The import stored the code with a hyphen, so reading S_IO here shows that the export
    // converted it back.
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_SKL/sekce4/skladky/skladkaOdpVyber/standardni/skladkaStandardniVyberVycet")),
              QStringLiteral("S_IO"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_SKL/sekce4/vypisZBankovnihoUctu/fileName")), QStringLiteral("ulozeny.pdf"));
}

// A capacity, the reserve or a year that is no such value refuses the report before
// anything is written, naming the element, its path and its text.
TEST_F(HlaseniSkladky, NumbersThatAreNoNumberRefuseTheReport) {
    // Each search text includes the opening tag and the "<" after the value, so it hits one
    // element of the report. NaN and -5 would both pass a plain conversion to a floating-point
    // number, which is why the rule asks for a quantity of zero or more; a year has to be exactly
    // four digits.
    struct TPripad {
        QString nahrad, za, zprava;
    } pripady[] = {
        {QStringLiteral("<volnaKapacitaM3>100<"), QStringLiteral("<volnaKapacitaM3>NaN<"),
         QStringLiteral("prvek „volnaKapacitaM3“ (/F_ODP_SKL/sekce4/skladky/skladkaOdpVyber/standardni/"
                        "skladkaOdpKapacita/volnaKapacitaM3) má hodnotu „NaN“, která není množstvím (nezáporným "
                        "číslem).")},
        {QStringLiteral("<stavFinancniRezervy>1000.5<"), QStringLiteral("<stavFinancniRezervy>-5<"),
         QStringLiteral("prvek „stavFinancniRezervy“ (/F_ODP_SKL/sekce4/stavFinancniRezervy) má hodnotu „-5“, která "
                        "není množstvím (nezáporným číslem).")},
        {QStringLiteral("<rok>2012<"), QStringLiteral("<rok>dva tisíce dvanáct<"),
         QStringLiteral("prvek „rok“ (/F_ODP_SKL/sekce1/rok) má hodnotu „dva tisíce dvanáct“, která není rokem "
                        "(čtyřmi číslicemi).")},
        {QStringLiteral("<rokPredpokladanehoZahajeniProvozu>1995<"),
         QStringLiteral("<rokPredpokladanehoZahajeniProvozu>1.1.1995<"),
         QStringLiteral("prvek „rokPredpokladanehoZahajeniProvozu“ (/F_ODP_SKL/sekce4/"
                        "rokPredpokladanehoZahajeniProvozu) má hodnotu „1.1.1995“, která není rokem (čtyřmi "
                        "číslicemi).")},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.za.toStdString());
        // Each pass has a new database and, through soubor(), a rewritten report, so just one
        // value is wrong at a time and the error can be tied to it.
        NamedTestDb d(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
        ciselnikyTlm(d);
        program(&d.db());
        const QString f = soubor();
        // Stops the test if the text was not found. Otherwise an unaltered report would be
        // imported and the failure would point to the import instead of to the outdated search
        // text.
        ASSERT_TRUE(datasetytest::NahradVSouboru(f, p.nahrad, p.za));
        auto ds = dataSet(f, &d.db());
        EXPECT_EQ(chyba([&] { ds->ImportData(&d.db(), nullptr); }),
                  QStringLiteral("Hlášení nelze importovat: ") + p.zprava);
        EXPECT_EQ(hodnota(d.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
        EXPECT_EQ(hodnota(d.db(), QStringLiteral("select count(*) from ZARSKLADKA")), QStringLiteral("0"));
    }
}

}  // namespace
