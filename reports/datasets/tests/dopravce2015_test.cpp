// The transporter notification of the 2015 schema: the class choice, the reporter
// readers, the import of the company at its seat, the header dialog, the export of a
// request read back in its element order, the round trip and the driver.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "XmlCteni.h"
#include "ZarSklTestUtil.h"
#include "HlavickaTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/DopravceDb.h"
#include "uDS2012_do.h"
#include "uDS2015_do.h"

using namespace zarskltest;
using datasetytest::TXmlCteni;

namespace {

// %1 the company element, %2 the root.
const char* kZprava =
    "<%2 version=\"2015\" revision=\"1\"><sekce1><radneDoplneneHlaseni><doplnene><evidencniCislo>E-77</evidencniCislo>"
    "</doplnene></radneDoplneneHlaseni><rok>2016</rok><overovatel><kod>CZ010</kod></overovatel><ohlasovatel>"
    "<spolecnostVyber>%1</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha 1</zujNazev><psc>11000</psc><ulice>Dlouhá</ulice><cisloDomovni>x</cisloDomovni>"
    "<cisloPopisne>1</cisloPopisne><cisloOrientacni>3</cisloOrientacni></adresaCr></adresaNonIszr></adresaVyber>"
    "</adresa></ohlasovatel><hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt>"
    "<email>eva@odvoz.cz</email><telefon><cislo>222333444</cislo><predvolba>00420</predvolba></telefon></kontakt>"
    "<datumVyplneni>2016-03-01</datumVyplneni></hlaseniVyplnil></sekce1><sekce2><datumVyber><datumZahajeniProvozu>"
    "<datum>2016-02-01</datum></datumZahajeniProvozu></datumVyber></sekce2></%2>";

// The default company for %1. Its number has no leading zeros, which lets the tests tell the
// places that keep 4711 from those that pad it to 00004711.
const QString kPravnicka =
    QStringLiteral("<pravnickaOsoba><nazev>Odvoz s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>");

// Gives each test its own temporary folder and message box record. TGeh keeps state for the whole
// process, so the destructor clears it after each test, including one that an ASSERT ended early;
// otherwise the next test would start with that state.
class Dopravce2015 : public ::testing::Test {
  protected:
    ~Dopravce2015() override { TGeh::p_Clear(); }
    // Writes the sample report with the given company and root and returns its path. Both texts go
    // into a single arg call, so a percent sign inside the company text is not taken for a
    // placeholder, and %2 fills the opening and the closing tag alike. Calls with the default name
    // share one do.xml, so an object must have read its file before the next call.
    QString soubor(const QString& spolecnost = kPravnicka, const QString& koren = QStringLiteral("F_ODP_DO"),
                   const QString& nazev = QStringLiteral("do.xml")) {
        const QString p = dir.filePath(nazev);
        zapis(p, QString::fromUtf8(kZprava).arg(spolecnost, koren).toUtf8());
        // The result is dropped on purpose: recognition has to run on the file before a test
        // constructs TDS2015_do directly, without GetStandard. The driver's "typ" command likewise
        // reads gRokDS and gVerzeDS right after this call.
        TDS2012::GetHlaseniType(p);
        return p;
    }
    // The code lists form a chain that later checks rely on: municipality 500054 leads to district
    // CZ0100 and from there to region CZ010, which the export writes as the verifier, and to the
    // office 1000, which the import stores in DOPRAVCE. The column names are those of the dbtlm
    // layout only.
    static void ciselnikyTlm(NamedTestDb& d) {
        d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
        d.exec(QStringLiteral("insert into OKRES (NUTS4, NAZEV, NUTS3) values ('CZ0100', 'Praha', 'CZ010')"));
        d.exec(QStringLiteral(
            "insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha 1', 'CZ0100', '1000')"));
    }
    QTemporaryDir dir;
    // Collects the texts and titles of message boxes, so a test can require that none appeared or
    // print them when an import or export fails.
    Boxy boxy;
};

TEST_F(Dopravce2015, ClassChoiceByFormAndEdition) {
    // The 2012 schema serves every transporter report before 2015.
    const QString do2014 = dir.filePath(QStringLiteral("do2014.xml"));
    // An empty root is enough here, because the choice of class needs only the root's name and its
    // version.
    zapis(do2014, "<F_ODP_DO version=\"2014\" revision=\"1\"/>");
    EXPECT_NE(dynamic_cast<TDS2012_do*>(TDS2012::GetStandard(do2014).get()), nullptr);
    // Three different roots of the 2015 edition must all lead to the one class.
    for (const char* koren : {"F_ODP_DO", "F_ODP_OZD", "F_ODP_ZARIZENI_541_2020"}) {
        std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(soubor(kPravnicka, QString::fromLatin1(koren)));
        EXPECT_NE(dynamic_cast<TDS2015_do*>(ds.get()), nullptr) << koren;
    }
}

TEST_F(Dopravce2015, ReadersOfTheCompany) {
    // Neither a database nor a user is given: loading the file and reading the company out of it
    // must work from the XML alone.
    TDS2015_do ds(soubor(), nullptr, QString(), nullptr);
    ASSERT_TRUE(ds.Import2Object());
    // The year comes from the rok element; the version attribute of the same file says 2015.
    EXPECT_EQ(ds.GetRokHlaseni(), 2016);
    const TSubjekt sidlo = ds.GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(sidlo.uICO, 4711);
    EXPECT_EQ(sidlo.uTypSub, QStringLiteral("F"));
    EXPECT_EQ(sidlo.uKodPro, QStringLiteral("0"));
    EXPECT_EQ(sidlo.uNazev1, QStringLiteral("Odvoz s.r.o."));
    EXPECT_EQ(sidlo.uNUTS5, QStringLiteral("500054"));
    EXPECT_EQ(sidlo.uPSC, QStringLiteral("11000"));
    // Only the beginning is compared, so the check does not fix how the house numbers of the file
    // are added after the street.
    EXPECT_TRUE(sidlo.uUlice.startsWith(QStringLiteral("Dlouhá"))) << sidlo.uUlice.toStdString();
    // The form has no establishment: read as one, only the IČO and the kind are there.
    const TSubjekt provoz = ds.GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(provoz.uICO, 4711);
    EXPECT_EQ(provoz.uTypSub, QStringLiteral("F"));
    EXPECT_TRUE(provoz.uNazev1.isEmpty());
    EXPECT_TRUE(provoz.uNUTS5.isEmpty());
    EXPECT_TRUE(provoz.uKodPro.isEmpty());
    // The file does name Eva Malá as the person who filled it in, but this reader returns no name.
    // The import accordingly stores an empty VYPLNIL.
    EXPECT_TRUE(ds.GetSubParamsFromOhlasovatel().supVyplnilJmeno.isEmpty());

    // A foreign person: no name and no address in either reading.
    TDS2015_do zahr(soubor(QStringLiteral("<zahranicniOsoba><kodZeme>DE</kodZeme><nazev>Transport GmbH</nazev>"
                                          "<identifikacniCislo>DE123</identifikacniCislo></zahranicniOsoba>")),
                    nullptr, QString(), nullptr);
    ASSERT_TRUE(zahr.Import2Object());
    // Read as an establishment on purpose: the foreign person still gets the establishment code
    // "0" here, whereas the domestic company above gets an empty one.
    const TSubjekt z = zahr.GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(z.uTypSub, QStringLiteral("X"));
    EXPECT_EQ(z.uKodStat, QStringLiteral("DE"));
    EXPECT_EQ(z.uKodPro, QStringLiteral("0"));
    EXPECT_TRUE(z.uNUTS5.isEmpty());
}

TEST_F(Dopravce2015, HeaderDialog) {
    TDS2015_do ds(soubor(), nullptr, QString(), nullptr);
    ASSERT_TRUE(ds.Import2Object());
    // Each pair holds a pointer to an edit field of the dialog and the text it must show. The form
    // has no establishment, so the company's own address appears in the establishment's address
    // fields, while the establishment's name and the seat address stay empty. The number is padded
    // to eight digits, and the telephone is shown without its prefix.
    hlavickatest::ocekavejHlavicku(ds, {
        {&TfrmXmlHlavicka2012_zar::edtVerze, QStringLiteral("2015")},
        {&TfrmXmlHlavicka2012_zar::edtKodHlaseni, QStringLiteral("F_ODP_DO")},
        {&TfrmXmlHlavicka2012_zar::edtRok, QStringLiteral("2016")},
        {&TfrmXmlHlavicka2012_zar::edtOznaceni, QStringLiteral("doplněné")},
        {&TfrmXmlHlavicka2012_zar::edtEvidencniCislo, QStringLiteral("E-77")},
        {&TfrmXmlHlavicka2012_zar::edtIc, QStringLiteral("00004711")},
        {&TfrmXmlHlavicka2012_zar::edtProvoz, QString()},
        {&TfrmXmlHlavicka2012_zar::edtNazevSidla, QStringLiteral("Odvoz s.r.o.")},
        {&TfrmXmlHlavicka2012_zar::edtTelefon, QStringLiteral("222333444")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaUlice, QStringLiteral("Dlouhá")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaZuj, QStringLiteral("500054")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaCp, QStringLiteral("1")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaCo, QStringLiteral("3")},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaPsc, QStringLiteral("11000")},
        {&TfrmXmlHlavicka2012_zar::edtOrpKod, QString()},
        {&TfrmXmlHlavicka2012_zar::edtOrpNazev, QString()},
        {&TfrmXmlHlavicka2012_zar::edtPoznamka, QString()},
        {&TfrmXmlHlavicka2012_zar::edtNazevProvozovny, QString()},
        {&TfrmXmlHlavicka2012_zar::edtSidloAdresa, QString()},
    });
}

TEST_F(Dopravce2015, ImportIntoBothLayouts) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    {
        // This import goes through GetStandard and SetDb, as the driver does, while the second one
        // below hands the database to the constructor; both ways must work.
        std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(soubor());
        ds->SetDb(&tlm.db());
        ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    }
    // In SQL a single NULL makes the whole concatenation NULL, so this comparison also proves that
    // none of the five columns is NULL. Where NULL is the expected value, the queries below wrap
    // the column in coalesce and look for "-".
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ICO || ';' || KOD_PRO || ';' || NAZEV1 || ';' || NUTS5 || ';' || PSC "
                                               "from SUBJEKT")),
              QStringLiteral("4711;0;Odvoz s.r.o.;500054;11000"));
    // No date, no counts and no person: the telephone and the fax as "()".
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select coalesce(DATUM, '-') || ';' || coalesce(POCVOZ, '-') || ';' || "
                                               "VYPLNIL || ';' || MAIL || ';' || TEL || ';' || FAX || ';' || DOP_POCVOZ "
                                               "|| ';' || DOP_ORP || ';' || PRO_ORP || ';' || DOP_NAZEV from DOPRAVCE")),
              QStringLiteral("-;-;;;();();;1000;1000;Odvoz s.r.o."));

    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirDopravceScript());
    // This layout has its own column names and holds the office directly in ZUJ, so ciselnikyTlm
    // cannot fill it.
    vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha 1', '1000')"));
    program(&vaz.db());
    TDS2015_do ds(soubor(), &vaz.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ImportData(&vaz.db(), nullptr)) << boxy.vse().toStdString();
    // Here the company number is a text padded to eight digits, unlike the number 4711 in SUBJEKT.
    // The "-" stands for a vehicle count left NULL.
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select FIR_KOD || ';' || FIR_PRO || ';' || coalesce(FIR_POCVOZ, '-') "
                                               "from FIRMA")),
              QStringLiteral("00004711;0;-"));
}

// A seat (100) and its establishment (101); the person who filled the report in is
// the establishment's.
void exportniData(NamedTestDb& d, const QString& psc = QStringLiteral("11000")) {
    // ID_SUBSID leads to the seat: subject 100 points to itself and 101 points to 100. The street
    // and both house numbers are kept in one field, "Dlouhá 1/3", which the export has to split.
    // The postal code is a parameter so that a test can store it with a blank.
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5) "
                          "values (100, 100, '0', 'F', 4711, 'Odvoz s.r.o.', 'Dlouhá 1/3', 'Praha 1', '%1', '500054')")
               .arg(psc));
    // The establishment's name, street and postal code differ from the seat's, so an export that
    // took them from the wrong subject would be noticed.
    d.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5) "
                          "values (101, 100, '1000000001', 'F', 4711, 'Garáže', 'Polní 12', 'Praha 1', '11500', "
                          "'500054')"));
    // The blanks around the name are deliberate: the export is expected to write "Eva". No surname
    // is stored, and the telephone below has no prefix, which tests the elements written without a
    // value.
    d.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                          "(101, 'OLM', 'TISK 20', 'JMENO', ' Eva ')"));
    d.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                          "(101, 'OLM', 'TISK 20', 'TELEFON', '222333444')"));
}

// Builds an export request for the year 2016. Init comes first so that fields not set here have
// defined values and the assignments after it are not overwritten.
TDS2015_Do_Udaje zadost(qint64 id, const char* typ, QDate datum) {
    TDS2015_Do_Udaje u;
    u.Init();
    u.IdSub = id;
    u.Rok = 2016;
    u.TypZmeny = QString::fromLatin1(typ);
    u.DatumZmeny = datum;
    return u;
}

TEST_F(Dopravce2015, ExportReadsBackInItsElementOrder) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm, QStringLiteral("110 00"));
    program(&tlm.db());
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    TDS2015_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    // The request names the establishment 101, yet the reporter must come out as its seat 100;
    // only the person who filled the report in is taken from 101. The lower-case "u" must work
    // like the capital letter.
    ASSERT_TRUE(ds.ExportData(zadost(101, "u", QDate(2016, 5, 31)))) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    TXmlCteni x(f);
    ASSERT_TRUE(x.nacteno());
    // The version follows the year of the request, 2016, and not the 2015 in the name of the
    // class.
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_DO/@version")), QStringLiteral("2016"));
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_DO")).join(QLatin1Char(',')), QStringLiteral("meta-info,sekce1,sekce2"));
    const QString s1 = QStringLiteral("/F_ODP_DO/sekce1");
    // The child names are joined in document order, so one comparison catches a missing, an extra
    // and a misplaced element. The order differs from that of the sample report, where the
    // verifier stands before the reporter.
    EXPECT_EQ(x.deti(s1).join(QLatin1Char(',')),
              QStringLiteral("radneDoplneneHlaseni,rok,ohlasovatel,hlaseniVyplnil,overovatel"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/rok")), QStringLiteral("2016"));
    // A firm without the business-person parameter is a legal person.
    EXPECT_EQ(x.deti(s1 + QStringLiteral("/ohlasovatel/spolecnostVyber")).join(QLatin1Char(',')),
              QStringLiteral("pravnickaOsoba"));
    EXPECT_EQ(x.deti(s1 + QStringLiteral("/ohlasovatel/spolecnostVyber/pravnickaOsoba")).join(QLatin1Char(',')),
              QStringLiteral("ic,nazev"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/ohlasovatel/spolecnostVyber/pravnickaOsoba/ic")), QStringLiteral("00004711"));
    // The address is the seat's: "Dlouhá 1/3" is split into the numbers 1 and 3, and "110 00"
    // becomes 11000. The establishment's would have given number 12 and postal code 11500.
    const QString a = s1 + QStringLiteral("/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr");
    EXPECT_EQ(x.deti(a).join(QLatin1Char(',')),
              QStringLiteral("zujKod,zujNazev,iczujKod,iczujNazev,psc,ulice,cisloPopisne,cisloOrientacni"));
    EXPECT_EQ(x.text(a + QStringLiteral("/zujNazev")), QStringLiteral("Praha 1"));
    EXPECT_EQ(x.text(a + QStringLiteral("/psc")), QStringLiteral("11000"));  // the blank removed
    EXPECT_EQ(x.text(a + QStringLiteral("/cisloPopisne")), QStringLiteral("1"));
    EXPECT_EQ(x.text(a + QStringLiteral("/cisloOrientacni")), QStringLiteral("3"));
    const QString v = s1 + QStringLiteral("/hlaseniVyplnil");
    // The surname element is present although no surname parameter is stored for the subject.
    EXPECT_EQ(x.deti(v).join(QLatin1Char(',')), QStringLiteral("jmeno,prijmeni,kontakt,datumVyplneni"));
    EXPECT_EQ(x.text(v + QStringLiteral("/jmeno")), QStringLiteral("Eva"));
    EXPECT_EQ(x.deti(v + QStringLiteral("/kontakt/telefon")).join(QLatin1Char(',')), QStringLiteral("cislo,predvolba"));
    // The check above has shown that the prefix element exists, so the empty text here means an
    // empty element and not a missing one.
    EXPECT_EQ(x.text(v + QStringLiteral("/kontakt/telefon/predvolba")), QString());  // no "00420"
    // Found through the code lists: municipality 500054, district CZ0100, region CZ010.
    EXPECT_EQ(x.text(s1 + QStringLiteral("/overovatel/kod")), QStringLiteral("CZ010"));
    // A single child is allowed: the event kind "u" selects the end of operation and no other date
    // element may stand beside it.
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_DO/sekce2/datumVyber")).join(QLatin1Char(',')),
              QStringLiteral("datumUkonceniProvozu"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_DO/sekce2/datumVyber/datumUkonceniProvozu/datum")),
              QStringLiteral("2016-05-31"));
}

TEST_F(Dopravce2015, EventKindsDatesAndCompanies) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    program(&tlm.db());
    struct Pripad {
        const char* typ;
        QDate datum;
        const char* sekce2;  // the element of sekce2/datumVyber, empty for no section 2
        const char* text;
    };
    // Covers a capital and a lower-case letter, a date in 1899, which keeps the element of its
    // kind but leaves the date empty, and two kinds that select no event. With those two the
    // export still succeeds and only leaves section 2 out.
    const Pripad pripady[] = {{"Z", QDate(2016, 1, 4), "datumZahajeniProvozu", "2016-01-04"},
                              {"p", QDate(2016, 2, 1), "datumPreruseniProvozu", "2016-02-01"},
                              {"O", QDate(1899, 6, 1), "datumObnoveniProvozu", ""},
                              {"X", QDate(2016, 2, 1), "", ""},
                              {"", QDate(2016, 2, 1), "", ""}};
    // Runs on through both loops, giving e0 to e4 and then s5 to s9, so each export has a file of
    // its own.
    int n = 0;
    for (const Pripad& p : pripady) {
        const QString f = dir.filePath(QStringLiteral("e%1.xml").arg(n++));
        TDS2015_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ExportData(zadost(100, p.typ, p.datum))) << boxy.vse().toStdString();
        TXmlCteni x(f);
        if (!*p.sekce2) {
            EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_DO/sekce2")), 0) << p.typ;
            continue;
        }
        EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_DO/sekce2/datumVyber")).join(QLatin1Char(',')),
                  QString::fromLatin1(p.sekce2));
        // An empty text could also mean a missing element, so the count is checked first; the 1899
        // case depends on this.
        EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_DO/sekce2/datumVyber/%1/datum").arg(QLatin1String(p.sekce2))), 1);
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_DO/sekce2/datumVyber/%1/datum").arg(QLatin1String(p.sekce2))),
                  QString::fromUtf8(p.text));
    }

    // The seat parameter of a business person, and subjects without IČO.
    tlm.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                            "(100, 'OLM', 'TISK 20', 'TYPSUBJEKTU', 'FYZICKA_OSOBA_PODNIKAJICI')"));
    // Stored for the seat itself, unlike the person's name and telephone in exportniData, and only
    // after the first loop has finished its exports.
    tlm.exec(QStringLiteral("insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) values "
                            "(100, 'OLM', 'TISK 20', 'FYZICKAOSOBAPRIJMENI', 'Novák')"));
    // The export takes the country's name from this code list; without the row, subject 200 would
    // end with a warning and no file, as ExportFailures shows for the code QQ.
    tlm.exec(QStringLiteral("insert into STAT (KOD_STAT, NAZEV) values ('DE', 'Německo')"));
    // Subjects 200 and 201 both have type X and the number 0, which counts as none. The country
    // decides between them: with DE the company is written as a foreign person, without a country
    // as a legal person without a number. IDENTBEZIC supplies the identifier in both cases.
    tlm.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, KOD_STAT, "
                            "IDENTBEZIC, NUTS5) values (200, 200, '0', 'X', 0, 'Transport GmbH', 'DE', 'DE123', 'x1')"));
    tlm.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, IDENTBEZIC) "
                            "values (201, 201, '0', 'X', 0, 'Spolek', 'S-1')"));
    // The paths start below spolecnostVyber, so the first step of each also checks which kind of
    // company was chosen. A wrong kind gives an empty text and fails.
    const struct {
        qint64 id;
        const char* cesta;
        const char* text;
    } spolecnosti[] = {{100, "fyzickaOsobaPodnikajici/osoba/prijmeni", "Novák"},
                       {100, "fyzickaOsobaPodnikajici/ic", "00004711"},
                       {200, "zahranicniOsoba/nazevZeme", "Německo"},
                       {200, "zahranicniOsoba/identifikacniCislo", "DE123"},
                       {201, "pravnickaOsobaBezIc/identifikacniCislo", "S-1"}};
    for (const auto& s : spolecnosti) {
        const QString f = dir.filePath(QStringLiteral("s%1.xml").arg(n++));
        TDS2015_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ExportData(zadost(s.id, "Z", QDate(2016, 1, 4)))) << boxy.vse().toStdString();
        TXmlCteni x(f);
        EXPECT_EQ(x.text(QStringLiteral("/F_ODP_DO/sekce1/ohlasovatel/spolecnostVyber/%1").arg(QLatin1String(s.cesta))),
                  QString::fromUtf8(s.text))
            << s.cesta;
        if (s.id == 200) {  // a ZÚJ that is no number
            EXPECT_EQ(x.text(QStringLiteral("//adresaCr/zujKod")), QStringLiteral("0"));
        }
    }
}

TEST_F(Dopravce2015, ExportFailures) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    program(&tlm.db());
    // Without a database the export must throw before it does anything else; the missing file name
    // is not what gets reported.
    TDS2015_do bezDb(QString(), nullptr, QString(), nullptr);
    EXPECT_EQ(chyba([&] { bezDb.ExportData(zadost(100, "Z", QDate(2016, 1, 4))); }),
              QStringLiteral("Není nastavena databáze!"));
    const QString f = dir.filePath(QStringLiteral("x.xml"));
    TDS2015_do ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    // An unknown subject raises an exception. The same object is used again for the cases below,
    // so a failed export must leave it usable.
    EXPECT_EQ(chyba([&] { ds.ExportData(zadost(555, "Z", QDate(2016, 1, 4))); }),
              QStringLiteral("Nebyl nalezen subjekt s ID = 555!"));
    // The virtual export of the base writes nothing.
    TDS2012& zaklad = ds;
    // The base reference selects the export with four arguments, which takes no event request.
    // Subject 100 exists, so the False does not come from a failed search, and no exception is
    // raised either.
    EXPECT_FALSE(zaklad.ExportData(100, osAktualneNastaveny, 2016, nullptr));
    EXPECT_FALSE(QFile::exists(f));
    // A country the code-book lacks: the warning, False, no file.
    tlm.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, ICO, NAZEV1, KOD_STAT) "
                            "values (300, 300, '0', 'Z', 0, 'Neznámá', 'QQ')"));
    // Unlike the two exceptions above, this failure is told to the user in a message box and
    // returned as False.
    EXPECT_FALSE(ds.ExportData(zadost(300, "Z", QDate(2016, 1, 4))));
    // One box for the whole test: the earlier failures must not have shown any.
    EXPECT_EQ(boxy.texty.size(), 1);
    EXPECT_EQ(boxy.titulky.value(0), QStringLiteral("Upozornění"));
    EXPECT_FALSE(QFile::exists(f));
}

TEST_F(Dopravce2015, RoundTripAndDriver) {
    // Both names contain "dbtlm" before the first dot, by which the driver's data sets recognise
    // the main database. The target receives only the code lists, so any subject found there later
    // must come from the import.
    NamedTestDb zdroj(QStringLiteral("dbtlm_zdroj.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(zdroj);
    exportniData(zdroj);
    NamedTestDb cil(QStringLiteral("dbtlm_cil.fdb"), fixtures::dopravceDbScript());
    ciselnikyTlm(cil);
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    // The list holds what follows the form and the database on the export's command line. The
    // driver removes --typ and --datum with their values before it counts the remaining arguments.
    // The scope must still be a known name, although the 2015 export of this form is not given it.
    ASSERT_TRUE(datasetytest::driverTamAZpet(zdroj, cil, QStringLiteral("do"),
                                             {QStringLiteral("101"), QStringLiteral("osAktualneNastaveny"),
                                              QStringLiteral("2016"), f, QStringLiteral("--typ"), QStringLiteral("Z"),
                                              QStringLiteral("--datum"), QStringLiteral("2016-01-04")},
                                             f));
    // Kind "Z" given on the command line selects the start of operation, and the date passes
    // through parsing and writing unchanged.
    EXPECT_EQ(TXmlCteni(f).text(QStringLiteral("//datumZahajeniProvozu/datum")), QStringLiteral("2016-01-04"));
    // The reporter is the seat of the exported establishment.
    const QString sidlo = QStringLiteral("select ICO || ';' || NAZEV1 || ';' || ULICE || ';' || PSC || ';' || NUTS5 "
                                         "from SUBJEKT where KOD_PRO = '0'");
    // The same query runs on both sides and leaves out the subject numbers, which may differ.
    // Equality of ULICE means that the street split into three elements by the export is joined by
    // the import to the same "Dlouhá 1/3".
    EXPECT_EQ(hodnota(cil.db(), sidlo), hodnota(zdroj.db(), sidlo));
    EXPECT_EQ(hodnota(cil.db(), QStringLiteral("select count(*) from DOPRAVCE")), QStringLiteral("1"));
}

}  // namespace
