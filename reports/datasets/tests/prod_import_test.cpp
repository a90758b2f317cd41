// The import of a whole production report into both database layouts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BoxyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"
#include "fixtures/DatasetyDb.h"
#include "DAXmlSoubor.h"
#include "uDS2012_prod.h"

namespace {

// Boxes answered (IDOK) and remembered.
using Boxy = datasetytest::BoxyOk;

// Template of the report: the import tests put optional sections into its single "%1", so it must
// stay the only placeholder. The expected counts come from here. Three bilanceSeq lines give three
// wastes: 12.5 with no partner, 10,25 with partner 1 and 1 with partner 2. In the partner list
// index 3 is used by no line and index 2 stands twice. The icz stands beside the establishment's
// address, not inside it. Adding a line or a partner shifts the numbers in several tests.
const char* kZprava =
    "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<provozovna><nazev>Dílna</nazev><nuloveHlaseni>false</nuloveHlaseni><icz>CZA00001</icz>"
    "<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev>"
    "<ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber>"
    "</adresa></provozovna>"
    "<provozovnaOstatni><zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq><kod>200301</kod></odpadySeq>"
    "<odpadySeq><kod>200101</kod></odpadySeq></odpady></zapojeniDoSystemuSberuKomunOdpadu></provozovnaOstatni>"
    "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></hlaseniVyplnil></sekce1>"
    "<sekce2>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200399</kod><nazev>Jiný /  z kanceláří</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><kodZpusobuNakladani><kod>BN30</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>12.5</celkem></mnozstviOdpadu></bilanceSeq>"
    "<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>10,25</celkem></mnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq></odpadSeq>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200101</kod></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>1</celkem></mnozstviOdpadu><partnerIndex>2</partnerIndex></bilanceSeq></odpadSeq>"
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Svoz a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjekt><ic>5678</ic><nazev>Sběr s.r.o.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Lesní</ulice><cisloPopisne>8</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>3</partnerIndex><partner><subjekt><ic>9999</ic><nazev>Nikdo</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Jiná</ulice><cisloPopisne>9</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjekt><ic>2222</ic><nazev>Druhý se dvojkou</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Boční</ulice><cisloPopisne>4</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "</sekce2>"
    "<sekce3><tabulkySekce3><tabulkaSekce3Seq><ph>7.1</ph><cd>0,5</cd><as>1</as>"
    "<salmonellaSP><pozitivni>3</pozitivni><negativni>x</negativni></salmonellaSP></tabulkaSekce3Seq>"
    "<tabulkaSekce3Seq><ph></ph></tabulkaSekce3Seq><tabulkaSekce3Seq><ph>6</ph></tabulkaSekce3Seq>"
    "</tabulkySekce3></sekce3>"
    "%1</F_ODP_PROD>";

// Landfill section to be put into the "%1" of kZprava. The file name is a full path with
// backslashes, the data element holds the statement encoded as text, and the capacity has a
// fraction. Each of the three is stored in another form than it is written here, which the first
// test checks.
const QString kSkladka = QStringLiteral(
    "<sekce4><tabulka1><stavFinancniRezervy>1000.5</stavFinancniRezervy><kopieVypisu>"
    "<fileName>C:\\\\banka\\\\vypis.pdf</fileName><data>UERGIG9ic2Fo</data></kopieVypisu>"
    "<skladky><skladkaOdpVyber><standardni><skladkaStandardniVyberVycet>S_IO</skladkaStandardniVyberVycet>"
    "<skladkaOdpKapacita><volnaKapacitaM3>12.7</volnaKapacitaM3></skladkaOdpKapacita></standardni>"
    "</skladkaOdpVyber></skladky></tabulka1></sekce4>");

// Shared ground of the import tests. gtest builds a new instance for each test, so the directory
// and the remembered boxes start empty. A test opens its database first, then calls program() with
// it, then writes a report with soubor(), and only then imports.
class ProdImport : public ::testing::Test {
  protected:
    // Sets up the global program state: whoever asks it for the database gets pDb, and the user is
    // "novak". The lambda keeps just the pointer, so the database must live as long as it may be
    // asked for. A test that goes on to a second database calls this again, otherwise the program
    // would still hand out the first.
    static void program(db::Database* pDb) {
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [pDb](db::Database*& d) { d = pDb; }, [](QString& u) { u = QStringLiteral("novak"); });
    }
    // Runs after a failed ASSERT too, so the state set by program() does not pass into the next
    // test.
    ~ProdImport() override { TGeh::p_Clear(); }
    // Writes the report with the given extra sections and returns its path. The path is the same
    // on each call and the file is truncated, so a second call in one test replaces the earlier
    // report. An empty argument leaves the report without a landfill.
    QString soubor(const QString& dalsi) {
        const QString p = dir.filePath(QStringLiteral("prod.xml"));
        QFile f(p);
        // EXPECT and not ASSERT, because gtest's fatal assertions can only stand in functions
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString::fromUtf8(kZprava).arg(dalsi).toUtf8());
        // QFile buffers what is written, so the file has to be closed before the recognition below
        // opens it by its path.
        f.close();
        TDS2012::GetHlaseniType(p);  // the year of the data standard, as the class choice sets it
        return p;
    }
    // Gives each result as text, which is why counts are compared with strings such as "4".
    static QString hodnota(db::Database& d, const QString& sql) { return DIdedi::DA_SqlGetString(sql, &d); }
    // Runs the action and turns its exception into the message text, so a refusal can be compared
    // as a string. Exceptions not derived from std::exception pass through and fail the test.
    static QString chyba(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        // A marker instead of an empty string, because an import stopped by the user throws an
        // exception with an empty message. The two outcomes must stay distinguishable.
        return QStringLiteral("(bez chyby)");
    }
    // Deleted with its contents when the fixture is destroyed, so no report is left on the disk.
    QTemporaryDir dir;
    // Collects the texts of the message boxes in texty. The tests print them when an import fails
    // unexpectedly and search them when a box is expected.
    Boxy boxy;
};

TEST_F(ProdImport, FullReportIntoTheMainDatabase) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    // The code 500054 is the one that every address in kZprava carries.
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    program(&tlm.db());
    TDS2012_prod ds(soubor(kSkladka), &tlm.db(), QStringLiteral("bn30"), nullptr);
    // ASSERT, because all checks below read what this import stored. The texts of the boxes go
    // into the failure output, since they can say more than the bare false.
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.texty.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.texty.join(QStringLiteral(" | ")).toStdString();

    // The reporter's establishment, its seat and the two partners the lines name.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("4"));
    // Partner 3 is in the partner list, but no bilanceSeq carries its index, so it is left out.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT where ICO = 9999")), QStringLiteral("0"));
    // A second partner element with an index already met is not imported.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT where ICO = 2222")), QStringLiteral("0"));
    // Of the two elements with index 2 the first one in the file is taken.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT where ICO = 5678")), QStringLiteral("1"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ICZ from SUBJEKT where KOD_PRO <> '0'")),
              QStringLiteral("CZA00001"));  // the outer icz mended into the inner one
    // One row for each bilanceSeq and not for each odpadSeq: two under 200399 and one under
    // 200101.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("3"));
    // Without the check of permitted wastes a waste without a refinement has the
    // refinement 0; the refinement of a 99 waste is kept with its own number.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select coalesce(ID_UPRES, -1) from ODPEVI where KOD_ODP = '200101'")),
              QStringLiteral("0"));
    // The refinement is the part of the waste's name behind the slash, without the spaces around
    // it: "Jiný /  z kanceláří" gives "z kanceláří". The join takes ID_SUB as well as ID_UPRES, so
    // the refinement must belong to the same subject as the waste line.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select P.UPRES from ODPEVI O join POVOLODP P on P.ID_UPRES = "
                                               "O.ID_UPRES and P.ID_SUB = O.ID_SUB where O.KOD_NAKL = 'BN30'")),
              QStringLiteral("z kanceláří"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select INFO_ZMEN from ODPEVI where KOD_NAKL = 'BN30'")),
              QStringLiteral("IMPORT_DS2012"));
    // "12.5" and "10,25" both read as numbers.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(MN_PLUS, ';') from (select MN_PLUS from ODPEVI "
                                               "order by MN_PLUS)")),
              QStringLiteral("1.000000;10.250000;12.500000"));
    // The lines have no date of their own. The year 2024 from the rok element becomes the last
    // moment of that year.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select distinct cast(DATUM as varchar(30)) from ODPEVI")),
              QStringLiteral("2024-12-31 23:59:59.9990"));
    // Only the presence of parameters matters here. Their sections, names and values are compared
    // in TheFileJustRecognisedIsReadOnce.
    EXPECT_FALSE(hodnota(tlm.db(), QStringLiteral("select count(*) from SUB_PARAMS")).toInt() == 0);

    // Sludge: the empty second record ends the step; the third is not stored.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from HLAS_COV")), QStringLiteral("1"));
    // In SQL a null joined by || makes the whole text null, hence the coalesce around
    // SALMONELLA_MAX. The positive count 3 lands in SALMONELLA_MIN, while the negative "x" is no
    // number and is stored as null. CD keeps its decimal comma as written.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select PH || '/' || CD || '/' || AST || '/' || SALMONELLA_MIN || '/' "
                                               "|| coalesce(SALMONELLA_MAX, 'null') || '/' || ROK from HLAS_COV")),
              QStringLiteral("7.1/0,5/1/3/null/2024"));
    // The report names 200301 before 200101. The inner order by makes the expected list
    // independent of the order of storing.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(KOD_ODP, ',') from (select KOD_ODP from SUB_ODP_KOMUNAL "
                                               "order by KOD_ODP)")),
              QStringLiteral("200101,200301"));

    // Landfill: "S_IO" as "S-IO", whole numbers truncated, the statement decoded.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select JS_OZNACENI from SKLADKA_TAB1")), QStringLiteral("S-IO"));
    // From 12.7; rounding would give 13.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select JS_VK_M3 from SKLADKA_TAB1")), QStringLiteral("12"));
    // Only the last part of the path in the report is kept, with backslash taken as the separator.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select PRILOHA_NAZEV_SOUBORU from SKLADKA_TAB1")),
              QStringLiteral("vypis.pdf"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select cast(PRILOHA as varchar(20)) from SKLADKA_TAB1")),
              QStringLiteral("PDF obsah"));
}

TEST_F(ProdImport, ZeroReportFormWinsAndAFailingStepUndoesEverything) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    program(&tlm.db());
    {
        // The report carries both landfill forms, and the value of the second, sekce4Nulove, has
        // to win over S_IO. The block around this dataset ends its life before the second database
        // comes into play.
        TDS2012_prod ds(soubor(kSkladka + QStringLiteral("<sekce4Nulove><tabulka1><skladky><skladkaOdpVyber><standardni>"
                                                         "<skladkaStandardniVyberVycet>S_OO_x</skladkaStandardniVyberVycet>"
                                                         "</standardni></skladkaOdpVyber></skladky></tabulka1>"
                                                         "</sekce4Nulove>")),
                        &tlm.db(), QString(), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr));
        // Only the first underscore turns into a hyphen: S_OO_x gives S-OO_x, not S-OO-x.
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select JS_OZNACENI from SKLADKA_TAB1")), QStringLiteral("S-OO_x"));
        // -1 stands for null. The zero form has no statement, and the one in the ordinary form
        // beside it must not be carried over.
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select coalesce(octet_length(PRILOHA), -1) from SKLADKA_TAB1")),
                  QStringLiteral("-1"));
    }
    // A landfill failure (the table gone) rolls back subjects and wastes too.
    NamedTestDb tlm2(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    tlm2.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    // The report itself stays valid, so the import gets as far as storing and breaks at the
    // landfill.
    tlm2.exec(QStringLiteral("drop table SKLADKA_TAB1"));
    program(&tlm2.db());
    TDS2012_prod ds(soubor(kSkladka), &tlm2.db(), QString(), nullptr);
    EXPECT_EQ(chyba([&] { ds.ImportData(&tlm2.db(), nullptr); }), QStringLiteral("Chyba při importu dat do databáze!"));
    // The exception carries only the general message. Which step failed can be told just from the
    // box shown to the user, so that text is checked separately.
    EXPECT_TRUE(boxy.texty.join(QLatin1Char('|')).contains(QStringLiteral("skládky"))) << boxy.texty.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hodnota(tlm2.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
    EXPECT_EQ(hodnota(tlm2.db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("0"));
    // The sludge record falls under the same rollback as the subjects and wastes.
    EXPECT_EQ(hodnota(tlm2.db(), QStringLiteral("select count(*) from HLAS_COV")), QStringLiteral("0"));
}

// Expects the same counts from the same report as the main database does: four subjects, three
// wastes and one sludge record, only under other table and column names.
TEST_F(ProdImport, SameFileIntoTheSharedDatabase) {
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirDatasetyScript());
    vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha', '1000')"));
    program(&vaz.db());
    // Through the class choice, as a caller creates it.
    const std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(soubor(kSkladka));
    // Guards the rest of the test: GetStandard returns the base type, and another class chosen for
    // this file would make the checks below meaningless.
    ASSERT_NE(dynamic_cast<TDS2012_prod*>(ds.get()), nullptr);
    // GetStandard gets only the path, so the database has to be set on the object before the
    // import.
    ds->SetDb(&vaz.db());
    ASSERT_TRUE(ds->ImportData(&vaz.db(), nullptr)) << boxy.texty.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from FIRMA")), QStringLiteral("4"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from ODPAD")), QStringLiteral("3"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select ODP_UPRES from ODPAD where ODP_ZPNAKL = 'BN30'")),
              QStringLiteral("z kanceláří"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from KAL")), QStringLiteral("1"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select KAL_PH || '/' || KAL_SALPOZITIV || '/' || KAL_ROK from KAL")),
              QStringLiteral("7.1/3/2024"));
    // The sludge record must be tied to a firm; a row without the firm's code would still pass the
    // count above.
    EXPECT_FALSE(hodnota(vaz.db(), QStringLiteral("select KAL_FIRKOD from KAL")).isEmpty());
}

TEST_F(ProdImport, ReentryAndADeclinedDistrictCheck) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    program(&tlm.db());
    {
        TDS2012_prod ds(soubor(QString()), &tlm.db(), QString(), nullptr);
        QList<bool> vnorene;
        // The progress callback runs in the middle of the outer import and from there starts a
        // second one on the same object. The list is filled only after the inner call returns, so
        // the inner call must be refused before it reports progress itself; otherwise the callback
        // would see an empty list again and recurse without end.
        ds.OnNastavPopisProgressBaru = [&](const QString&) {
            if (vnorene.isEmpty()) vnorene << ds.ImportData(&tlm.db(), nullptr);
        };
        EXPECT_TRUE(ds.ImportData(&tlm.db(), nullptr));
        // Shows that the callback was reached at all. Without it the test could pass with no
        // nested call made.
        ASSERT_EQ(vnorene.size(), 1);
        EXPECT_FALSE(vnorene.first());  // refused while the first one runs
        // The refused call neither disturbs the running import nor stores the subjects twice.
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("4"));
    }
    // The municipal edition asks about a report of another district: No stops the
    // import with an empty message and nothing is written.
    NamedTestDb tlm2(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    tlm2.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    program(&tlm2.db());
    // A global switch, so it is turned back right after the import and before the checks. chyba()
    // catches the exception, so the line that resets it is reached.
    TGeh::SetObecniVerze(true);
    TDS2012_prod ds(soubor(QString()), &tlm2.db(), QString(), nullptr);
    // The boxes are answered with IDOK, which is not a Yes, so the question counts as declined. Qt
    // treats a null and an empty string as equal, so QString() matches an exception with an empty
    // message but not the "(bez chyby)" of an import that ran through.
    EXPECT_EQ(chyba([&] { ds.ImportData(&tlm2.db(), nullptr); }), QString());
    TGeh::SetObecniVerze(false);
    EXPECT_TRUE(boxy.texty.join(QLatin1Char('|')).contains(QStringLiteral("Přejete si pokračovat?")));
    EXPECT_EQ(hodnota(tlm2.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
    EXPECT_EQ(hodnota(tlm2.db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("0"));
}

TEST_F(ProdImport, NamedFilesAreNeverReadAndACutFileWritesNothing) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    program(&tlm.db());
    {
        // The report names a file that may exist on the machine but brings no data for it. Only
        // the data element may supply the attachment: the name is cut to "passwd" and the content
        // stays null, shown as -1.
        TDS2012_prod ds(soubor(QStringLiteral("<sekce4><tabulka1><kopieVypisu><fileName>/etc/passwd</fileName>"
                                              "<data></data></kopieVypisu></tabulka1></sekce4>")),
                        &tlm.db(), QString(), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr));
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select PRILOHA_NAZEV_SOUBORU || '/' || "
                                                   "coalesce(octet_length(PRILOHA), -1) from SKLADKA_TAB1")),
                  QStringLiteral("passwd/-1"));
    }
    NamedTestDb tlm2(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    program(&tlm2.db());
    // Recognised while it is still whole and cut only afterwards, so the import meets a file that
    // changed since its recognition.
    const QString f = soubor(QString());
    QFile s(f);
    ASSERT_TRUE(s.open(QIODevice::ReadWrite));
    const QByteArray cele = s.readAll();
    // Half of the bytes leaves the root element unclosed, so the text is no longer well-formed
    // XML.
    s.resize(cele.size() / 2);
    s.close();
    TDS2012_prod ds(f, &tlm2.db(), QString(), nullptr);
    // Only the fact of a refusal is fixed here, not its wording.
    EXPECT_NE(chyba([&] { ds.ImportData(&tlm2.db(), nullptr); }), QStringLiteral("(bez chyby)"));
    EXPECT_EQ(hodnota(tlm2.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));

    // soubor() puts a whole report back in place of the cut one, so the missing database is the
    // only cause of the error. The constructor did get a database, but the one passed to
    // ImportData decides.
    TDS2012_prod bezCile(soubor(QString()), &tlm2.db(), QString(), nullptr);
    EXPECT_EQ(chyba([&] { bezCile.ImportData(nullptr, nullptr); }), QStringLiteral("Není nastavena databáze!"));
}

// Calls the static conversion of one bilanceSeq directly, with no database, program state or file,
// hence TEST without the fixture.
TEST(ProdOdpad, OneBalanceLine) {
    QDomDocument d;
    d.setContent(QStringLiteral("<b><partnerIndex>x</partnerIndex><kodZpusobuNakladani><kod>AN3</kod>"
                                "</kodZpusobuNakladani><mnozstviOdpadu><celkem>1.5</celkem><zTohoDleSloupce7>abc"
                                "</zTohoDleSloupce7></mnozstviOdpadu><osvedceniPo01012016><cisloOsvedceni>"
                                "123456789012345678901234</cisloOsvedceni></osvedceniPo01012016></b>"));
    // The subject, waste code, name and category come from outside the bilanceSeq and are passed
    // in; the rest is read from the element.
    const TDS2012Odpad o =
        TDS2012_prod::GetOdpadFromOdpadSeq(7, QStringLiteral("200301"), QStringLiteral("Bez lomítka"),
                                           QStringLiteral("O_N"), TDSXml(d.documentElement()));
    // The text "x" reads as 0 here without an error. Refusing such an index is the job of the
    // whole import, tested further below.
    EXPECT_EQ(o.partnerIndex, 0);
    EXPECT_EQ(o.idSub, 7);
    // From the category "O_N" the "N" is kept.
    EXPECT_EQ(o.ktg, QStringLiteral("N"));
    EXPECT_EQ(o.kodNakl, QStringLiteral("AN3"));
    EXPECT_DOUBLE_EQ(o.mnPlus, 1.5);
    // "abc" in zTohoDleSloupce7 is no number and gives 0, again without an error.
    EXPECT_DOUBLE_EQ(o.mnMinus, 0);
    // A name without a slash is taken whole as the refinement.
    EXPECT_EQ(o.upres, QStringLiteral("Bez lomítka"));
    // The certificate number has 24 characters in the report and is cut to the first 20.
    EXPECT_EQ(o.osvedceni, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(TDS2012_prod::p_TextNaCeleCislo(QStringLiteral("12,7")), 12);
    // Cut towards zero, where rounding down would give -13. Both the comma and the point are
    // accepted as the decimal separator, and text that is no number gives 0.
    EXPECT_EQ(TDS2012_prod::p_TextNaCeleCislo(QStringLiteral("-12.7")), -12);
    EXPECT_EQ(TDS2012_prod::p_TextNaCeleCislo(QStringLiteral("nic")), 0);
}

// The quantities of a line in every written form, and the first element of each name
// wherever it stands among its siblings.
TEST(ProdOdpad, QuantitiesOfALine) {
    // Written forms and the number each must give. Spaces around, a decimal comma, an exponent and
    // a missing digit on either side of the point are read, and empty or foreign text gives 0. The
    // last value has 35 digits, more than a 64-bit integer holds, so the conversion may not go
    // through one.
    const struct {
        const char* celkem;
        double cislo;
    } pripady[] = {{"1.5", 1.5},   {" 2.25 ", 2.25}, {"1,5", 1.5}, {"-3", -3},   {"0.1", 0.1},
                   {"1e3", 1000},  {"", 0},          {"abc", 0},   {"1.", 1},    {".5", 0.5},
                   {"12345678901234567890123456789012345", 12345678901234567890123456789012345.0}};
    for (const auto& p : pripady) {
        QDomDocument d;
        // arg() fills both "%1" with the same text. The other elements are decoys: a second celkem
        // with 9, an x before the first kod and a second kod after it. Reading by position, or
        // taking the last match, would give 9, R1 or R2 instead.
        ASSERT_TRUE(d.setContent(QStringLiteral("<b><mnozstviOdpadu><zTohoDleSloupce7>%1</zTohoDleSloupce7>"
                                                "<celkem>%1</celkem><celkem>9</celkem></mnozstviOdpadu>"
                                                "<kodZpusobuNakladani><x>R1</x><kod>D10</kod><kod>R2</kod>"
                                                "</kodZpusobuNakladani></b>")
                                     .arg(QString::fromUtf8(p.celkem))));
        const TDS2012Odpad o = TDS2012_prod::GetOdpadFromOdpadSeq(1, QStringLiteral("200301"), QString(),
                                                                  QStringLiteral("O"), TDSXml(d.documentElement()));
        // Exact comparison on purpose: the conversion must give the same double as the compiler
        // gives for the literal, to the last bit. EXPECT_DOUBLE_EQ would let small differences
        // through.
        EXPECT_EQ(o.mnPlus, p.cislo) << p.celkem;
        EXPECT_EQ(o.mnMinus, p.cislo) << p.celkem;
        EXPECT_EQ(o.kodNakl, QStringLiteral("D10"));
    }
}

// The import of the file just recognised reads it once (the recognition counted its
// lists, the document is built in the walk of the lists) and stores what the import of a
// file read apart stores; a file not recognised just before is read twice.
TEST_F(ProdImport, TheFileJustRecognisedIsReadOnce) {
    // Index 0 holds the results for the recognised file, index 1 those for the file read apart.
    QStringList ulozeno[2];
    for (const bool rozpoznan : {true, false}) {
        SCOPED_TRACE(rozpoznan);
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        program(&tlm.db());
        const QString f = soubor(kSkladka);
        if (!rozpoznan) {
            const QString jiny = dir.filePath(QStringLiteral("jiny.xml"));
            QFile::remove(jiny);
            ASSERT_TRUE(QFile::copy(f, jiny));
            // soubor() has already recognised f, so recognising a copy under another path makes
            // that copy the last recognised file, and f has to be read from the start.
            TDS2012::GetHlaseniType(jiny);
        }
        TDS2012_prod ds(f, &tlm.db(), QStringLiteral("bn30"), nullptr);
        // The counter runs on for the whole process, so only the difference counts. It is taken
        // after the recognition, whose own reading must not be included.
        const qint64 pred = DAXmlSoubor::PocetPruchodu();
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.texty.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pred, rozpoznan ? 1 : 2);
        // The lists are sorted inside the queries, so both runs give the same text whatever the
        // order of storing. The coalesce keeps a parameter without a value in the list, since a
        // null joined by || would drop the whole entry.
        for (const char* sql : {"select count(*) from SUBJEKT", "select list(KOD_ODP || ':' || MN_PLUS, ';') from "
                                "(select KOD_ODP, MN_PLUS from ODPEVI order by MN_PLUS)",
                                "select count(*) from SUB_PARAMS", "select count(*) from HLAS_COV",
                                "select JS_OZNACENI || '/' || JS_VK_M3 from SKLADKA_TAB1",
                                "select list(KOD_ODP, ',') from (select KOD_ODP from SUB_ODP_KOMUNAL order by KOD_ODP)",
                                "select list(SEKCE || '/' || NAZEV || '=' || coalesce(HODNOTA, ''), ';') from (select SEKCE, NAZEV, HODNOTA "
                                "from SUB_PARAMS order by SEKCE, NAZEV)"})
            ulozeno[rozpoznan ? 0 : 1] << hodnota(tlm.db(), QString::fromLatin1(sql));
    }
    EXPECT_EQ(ulozeno[0], ulozeno[1]);
    // Two runs that stored nothing would be equal as well; the count of four subjects rules that
    // out.
    EXPECT_EQ(ulozeno[0].value(0), QStringLiteral("4"));
}

// A quantity, a year or a partner's index that is no such value refuses the report before
// anything is written, naming the element, its path and its text; an index that reads but
// names no partner of the list is refused as well (read as 0 it made the reporter its own
// partner).
TEST_F(ProdImport, QuantitiesYearsAndPartnerIndexesThatAreNoNumberRefuseTheReport) {
    // One faulty report: puvodni is the piece of the template to be replaced by nove. With an
    // empty zprava the expected message is put together from cesta, hodnota and druh; otherwise
    // zprava is the whole message and those three stay unused.
    struct Pripad {
        const char* puvodni;
        const char* nove;
        const char* zprava;  // empty: the refusal of a value that is no value of its kind
        const char* cesta;
        const char* hodnota;
        const char* druh;
    };
    // Indexes in the path count from 1 and stand here only at names that repeat among their
    // siblings: odpadSeq[1]/bilanceSeq[2] is the line with 10,25, while sekce2 has none.
    const char* mnozstvi = "/F_ODP_PROD/sekce2/odpadSeq[1]/bilanceSeq[2]/mnozstviOdpadu/celkem";
    const char* rok = "/F_ODP_PROD/sekce1/rok";
    const char* index = "/F_ODP_PROD/sekce2/odpadSeq[1]/bilanceSeq[2]/partnerIndex";
    const char* jeMnozstvi = "množstvím (nezáporným číslem)";
    const char* jeRok = "rokem (čtyřmi číslicemi)";
    const char* jeIndex = "indexem partnera (nezáporným celým číslem)";
    const char* celkem = "<celkem>10,25</celkem>";
    // The partnerIndex element with 1 occurs twice in the template, in the waste line and in the
    // partner list. With the quantity in front of it the piece is unique, and only the waste line
    // changes.
    const char* partner = "<celkem>10,25</celkem></mnozstviOdpadu><partnerIndex>1</partnerIndex>";
    // The import is stricter than the conversion of one line: "-5" and "1e3" are refused here,
    // although GetOdpadFromOdpadSeq reads such forms as numbers. An index of a single space is
    // reported with an empty value. Index 7 is a valid number but no partner has it, so it has a
    // message of its own.
    const Pripad pripady[] = {
        {celkem, "<celkem>86.415 t</celkem>", "", mnozstvi, "86.415 t", jeMnozstvi},
        {celkem, "<celkem>dvě tuny</celkem>", "", mnozstvi, "dvě tuny", jeMnozstvi},
        {celkem, "<celkem>NaN</celkem>", "", mnozstvi, "NaN", jeMnozstvi},
        {celkem, "<celkem>-5</celkem>", "", mnozstvi, "-5", jeMnozstvi},
        {celkem, "<celkem>1e3</celkem>", "", mnozstvi, "1e3", jeMnozstvi},
        {"<rok>2024</rok>", "<rok>dva tisíce</rok>", "", rok, "dva tisíce", jeRok},
        {"<rok>2024</rok>", "<rok>31.02.2024</rok>", "", rok, "31.02.2024", jeRok},
        {"<rok>2024</rok>", "<rok>2024000000000000000000000000000000000000</rok>", "", rok,
         "2024000000000000000000000000000000000000", jeRok},
        {partner, "<celkem>10,25</celkem></mnozstviOdpadu><partnerIndex>jedna</partnerIndex>", "", index, "jedna",
         jeIndex},
        {partner, "<celkem>10,25</celkem></mnozstviOdpadu><partnerIndex>1.5</partnerIndex>", "", index, "1.5",
         jeIndex},
        {partner, "<celkem>10,25</celkem></mnozstviOdpadu><partnerIndex>-1</partnerIndex>", "", index, "-1", jeIndex},
        {partner, "<celkem>10,25</celkem></mnozstviOdpadu><partnerIndex> </partnerIndex>", "", index, "", jeIndex},
        {partner, "<celkem>10,25</celkem></mnozstviOdpadu><partnerIndex>7</partnerIndex>",
         "Nebyl nalezen partner s indexem 7! Uvádí ho prvek „partnerIndex“ "
         "(/F_ODP_PROD/sekce2/odpadSeq[1]/bilanceSeq[2]/partnerIndex).",
         "", "", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nove);
        // A new database for each case, so the zero counts below cannot be influenced by the case
        // before.
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        program(&tlm.db());
        const QString f = dir.filePath(QStringLiteral("spatne.xml"));
        {
            QFile s(f);
            ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QString text = QString::fromUtf8(kZprava).arg(kSkladka);
            // The replacement below changes every occurrence, so a piece that stood twice in the
            // template would damage a second place, and one that is absent would leave the report
            // valid.
            ASSERT_EQ(text.count(QString::fromUtf8(p.puvodni)), 1);
            text.replace(QString::fromUtf8(p.puvodni), QString::fromUtf8(p.nove));
            s.write(text.toUtf8());
        }
        // soubor() is not used here, so the year of the data standard has to be set by this call.
        TDS2012::GetHlaseniType(f);
        TDS2012_prod ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        const QString zprava = chyba([&] { ds.ImportData(&tlm.db(), nullptr); });
        if (*p.zprava) {
            EXPECT_EQ(zprava, QString::fromUtf8(p.zprava));
        } else {
            const QString cesta = QString::fromUtf8(p.cesta);
            // The name of the element is the last part of its path. This form of arg() puts all
            // four texts in at once, so a percent sign in one of them could not be taken for a
            // placeholder.
            EXPECT_EQ(zprava, QStringLiteral("Hlášení nelze importovat: prvek „%1“ (%2) má hodnotu „%3“, která není %4.")
                                  .arg(cesta.section(QLatin1Char('/'), -1), cesta, QString::fromUtf8(p.hodnota),
                                       QString::fromUtf8(p.druh)));
        }
        // The step that stores each of these tables must not have left a row: subjects, wastes,
        // landfill, sludge, parameters and refinements.
        for (const char* tabulka : {"SUBJEKT", "ODPEVI", "SKLADKA_TAB1", "HLAS_COV", "SUB_PARAMS", "POVOLODP"})
            EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))),
                      QStringLiteral("0"))
                << tabulka;
    }
    // A landfill capacity that is no number likewise.
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    program(&tlm.db());
    // The replacement works on a copy, as kSkladka is shared by the tests. "12.7" occurs in it
    // once, so only the capacity changes. The report is otherwise complete, and the fault lies in
    // its last section, yet no subject may be stored.
    TDS2012_prod ds(soubor(QString(kSkladka).replace(QStringLiteral("12.7"), QStringLiteral("dvanáct"))), &tlm.db(),
                    QStringLiteral("novak"), nullptr);
    EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
              QStringLiteral("Hlášení nelze importovat: prvek „volnaKapacitaM3“ (/F_ODP_PROD/sekce4/tabulka1/skladky/"
                             "skladkaOdpVyber/standardni/skladkaOdpKapacita/volnaKapacitaM3) má hodnotu „dvanáct“, "
                             "která není množstvím (nezáporným číslem)."));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
}

// The import's walk of the file just recognised begins while the recognition checks it
// (on the other processor): a fault that only the import refuses (a character the
// database's Windows-1250 cannot hold, deep in a waste) is refused with the same text and
// place whether the import took the walk begun ahead or read the file itself, and nothing
// of the file is stored.
TEST_F(ProdImport, AFaultOnlyTheImportRefusesIsRefusedAlikeWhenItsWalkBeganAhead) {
    // Indexed by predem: 0 for the file read by the import itself, 1 for the walk begun ahead.
    QString zpravy[2];
    for (const bool predem : {false, true}) {
        SCOPED_TRACE(predem);
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        program(&tlm.db());
        const QString subjektu = hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT"));
        // Both runs use the same path, because the message contains it and the two messages are
        // compared whole at the end.
        const QString f = dir.filePath(QStringLiteral("prod.xml"));
        {
            QFile w(f);
            ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QString x = QString::fromUtf8(kZprava).arg(kSkladka);
            // The code 200101 also stands in section 1, but followed by another closing tag, so
            // the name is added only to the waste in section 2.
            x.replace(QStringLiteral("<kod>200101</kod></katalogoveCisloOdpadu>"),
                      QStringLiteral("<kod>200101</kod><nazev>Papír Ø</nazev></katalogoveCisloOdpadu>"));
            w.write(x.toUtf8());
        }
        EXPECT_EQ(TDS2012::GetHlaseniType(f), hlasProd) << "the recognition does not refuse it";
        // Without a walk waiting here both runs would take the same way and the comparison would
        // prove nothing.
        ASSERT_TRUE(DAXmlSoubor::JePredcteno());
        // Without the walk begun ahead: dropped as when the program waits for the user.
        if (!predem) QCoreApplication::processEvents();
        EXPECT_EQ(DAXmlSoubor::JePredcteno(), predem);
        const qint64 prevzatych = DAXmlSoubor::PocetPrevzatych();
        TDS2012_prod ds(f, &tlm.db(), QStringLiteral("bn30"), nullptr);
        zpravy[predem] = chyba([&] { ds.ImportData(&tlm.db(), nullptr); });
        // Tells which way the import really took: one walk taken over, or none when it was dropped
        // before.
        EXPECT_EQ(DAXmlSoubor::PocetPrevzatych() - prevzatych, predem ? 1 : 0);
        // A walk taken over is used up even when the import ends in a refusal; it must not wait
        // for a later import.
        EXPECT_FALSE(DAXmlSoubor::JePredcteno());
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("0"));
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), subjektu);
        // Only the beginning is compared, up to the column number. The line is 1 because the
        // template has no line breaks.
        EXPECT_TRUE(zpravy[predem].startsWith(
            QStringLiteral("Soubor '%1' nelze načíst: hodnota prvku sekce2/odpadSeq/katalogoveCisloOdpadu/nazev "
                           "obsahuje znak „Ø“ (U+00D8), který databáze (Windows-1250) neuloží (řádek 1, sloupec ")
                .arg(f)))
            << zpravy[predem].toStdString();
    }
    // Here the whole texts are compared, including the column left out above, so both ways must
    // point to the same place in the file.
    EXPECT_EQ(zpravy[1], zpravy[0]);
}

}  // namespace
