// The vehicle-wreck report: reading lists 2 and 3 and the reporter, and the import
// with lists 4 and 5 into the main database.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DatasetyTestUtil.h"
#include "BoxyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "HlavickaTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/DatasetyVrakyDb.h"
#include "uDS2012_av.h"
#include "uDS2012_el.h"
#include "uGlobalEventHandler.h"

namespace {

// Boxes answered (IDOK) and remembered.
using Boxy = datasetytest::BoxyOk;

// %1 the year, %2 the establishment's identifiers, %3 sections 4 and 5.
const char* kZprava =
    "<F_ODP_PROD_AV version=\"2024\" revision=\"1\"><sekce1><rok>%1</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Vrakoviště s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<provozovna><nuloveHlaseni>false</nuloveHlaseni>%2<nazev>Drtírna</nazev>"
    "<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev>"
    "<ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber>"
    "</adresa></provozovna>"
    "<provozovnaOstatni><integrovanePovoleni><pid>PID-1</pid></integrovanePovoleni></provozovnaOstatni>"
    "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></hlaseniVyplnil></sekce1>"
    "<sekce2>"
    "<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky / Škoda</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet><tovarniZnackaAutovraku>SKODA</tovarniZnackaAutovraku>"
    "<bilanceSeq><mnozstviOdpadu><plus>2.5</plus></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex><pocetKusuSesbiranychAutovraku>3"
    "</pocetKusuSesbiranychAutovraku></bilanceSeq></odpadList2Seq>"
    "<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet><tovarniZnackaAutovraku>NEZNAMA</tovarniZnackaAutovraku>"
    "<bilanceSeq><mnozstviOdpadu><plus>1</plus></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex></bilanceSeq></odpadList2Seq>"
    "<odpadList3Seq><katalogoveCisloOdpadu><kod>160106</kod><nazev>Vraky bez kapalin</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><mnozstviOdpadu><minus>0,75</minus></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex></bilanceSeq></odpadList3Seq>"
    "<odpadList3Seq><katalogoveCisloOdpadu><kod>160117</kod><nazev>Železné kovy</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><mnozstviOdpadu><minus>4</minus></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex><osvedceniPo01012016><cisloOsvedceni>1234/2016/O"
    "</cisloOsvedceni></osvedceniPo01012016></bilanceSeq></odpadList3Seq>"
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Kovošrot a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>9</partnerIndex><partner><subjekt><ic>9999</ic><nazev>Nikým nejmenovaný</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Jiná</ulice><cisloPopisne>9</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "</sekce2>%3</F_ODP_PROD_AV>";

const QString kSekce4a5 = QStringLiteral(
    "<sekce4><pocetAHmotnost><celkovaHmotnost>12.3456</celkovaHmotnost><opetovnePouziti>0</opetovnePouziti>"
    "</pocetAHmotnost><zpusobNakladani><mimoSredr><odstraneni>1,5</odstraneni></mimoSredr></zpusobNakladani>"
    "<plneniCilu><opetovnePouzitiAVyuziti>0.125</opetovnePouzitiAVyuziti>"
    "<opetovnePouzitiARecyklace>0.125</opetovnePouzitiARecyklace></plneniCilu></sekce4>"
    "<sekce5><hmotnostOdpadu><celkovaHmotnost>7.0004</celkovaHmotnost><zelezneKovy>60.555</zelezneKovy>"
    "</hmotnostOdpadu><zpusobNakladani><tezkaFrakce><odstraneni>2.5</odstraneni></tezkaFrakce></zpusobNakladani>"
    "</sekce5>");

class AvImport : public ::testing::Test {
  protected:
    // Makes pDb the database and "novak" the user that the global handler gives. The callback
    // captures the bare pointer, so the database must live as long as the handler is used; a test
    // with two databases calls this again before it works with the second.
    static void program(db::Database* pDb) {
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [pDb](db::Database*& d) { d = pDb; }, [](QString& u) { u = QStringLiteral("novak"); });
    }
    // Runs after the test body, when the databases local to it are already destroyed, so the
    // callbacks holding a pointer to one of them must not stay behind for the next test. It also
    // runs for tests that never called program.
    ~AvImport() override { TGeh::p_Clear(); }
    // Writes the report from kZprava and returns its path. An empty provozovna does not mean "no
    // identifier": it puts in the IČZ CZA00007, and a test that wants none must pass some other
    // element. Each call overwrites the same av.xml, so a reader must load its report before the
    // next call.
    QString soubor(const QString& rok, const QString& provozovna, const QString& sekce) {
        const QString p = dir.filePath(QStringLiteral("av.xml"));
        QFile f(p);
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The three texts go in by one call of arg, which replaces %1 to %3 in a single pass; a
        // percent sign inside an inserted text is therefore not taken for a place marker.
        f.write(QString::fromUtf8(kZprava)
                    .arg(rok, provozovna.isEmpty() ? QStringLiteral("<icz><icz>CZA00007</icz></icz>") : provozovna, sekce)
                    .toUtf8());
        // Closing writes out what QFile still buffers; GetHlaseniType on the next line opens the
        // file by its path and must find it whole.
        f.close();
        TDS2012::GetHlaseniType(p);  // the year of the data standard, as the class choice sets it
        return p;
    }
    static QString hodnota(db::Database& d, const QString& sql) { return DIdedi::DA_SqlGetString(sql, &d); }
    // A main database with the code-book row of municipality 500054, the code that every address
    // of kZprava carries, and its ORP 1000.
    static std::unique_ptr<NamedTestDb> hlavni() {
        auto d = std::make_unique<NamedTestDb>(QStringLiteral("dbtlm.fdb"), fixtures::datasetyVrakyDbScript());
        d->exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        return d;
    }
    // Removed with its files when the fixture is destroyed, after the body of ~AvImport.
    QTemporaryDir dir;
    Boxy boxy;
};

// The report holds both an IČZ and the old "icp" 1001 and is of 2016, a year in which "icp" still
// counts. The IČZ wins: uKodPro is CZA00007, not 1001.
TEST_F(AvImport, TheReaderWithoutADatabase) {
    const QString f = soubor(QStringLiteral("2016"), QStringLiteral("<icz><icz>CZA00007</icz></icz><icp>1001</icp>"),
                             kSekce4a5);
    // As the report reader creates it: no database, no login.
    const std::unique_ptr<TDS2012> obecny = TDS2012::GetStandard(f);
    // The cast shows that GetStandard picked the vehicle-wreck class from the file alone. The
    // object still belongs to obecny, so ds is valid only as long as obecny is.
    auto* ds = dynamic_cast<TDS2012_av*>(obecny.get());
    ASSERT_NE(ds, nullptr);
    // Before Import2Object has read the file both lists report themselves empty, although sections
    // 4 and 5 are in it.
    EXPECT_TRUE(ds->UdajeList4()._IsEmpty);
    EXPECT_TRUE(ds->UdajeList5()._IsEmpty);
    ASSERT_TRUE(ds->Import2Object());
    EXPECT_EQ(ds->GetRokHlaseni(), 2016);

    const TSubjekt provoz = ds->GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(provoz.uIcz, QStringLiteral("CZA00007"));
    EXPECT_EQ(provoz.uKodPro, QStringLiteral("CZA00007"));
    // The identifier belongs to the establishment only; the seat of the same reporter comes back
    // without one.
    EXPECT_EQ(ds->GetSubjektFromOhlasovatel(subSidlo).uIcz, QString());

    const TDS2012SubParams par = ds->GetSubParamsFromOhlasovatel();
    EXPECT_EQ(par.supTypHlaseni, QStringLiteral("4_352/2008"));
    EXPECT_EQ(par.supPID, QStringLiteral("PID-1"));
    EXPECT_FALSE(par.supNuloveHlaseni);
    EXPECT_FALSE(par.supZarizeni313);
    EXPECT_FALSE(par.supZapojDoSystemu);

    const TDSXml root = ds->Xml_F_ODP_PROD_AV();
    // Prvni gives the first odpadList2Seq of the report (SKODA); Dalsi, used further down, steps
    // to its next sibling (NEZNAMA).
    const TDSXml l2 = root.Prvni(QStringLiteral("sekce2/odpadList2Seq"));
    // The 7 is an arbitrary subject number: the method needs no stored subject and hands the
    // number on in idSub.
    const TDS2012Odpad a = ds->GetOdpadFromOdpad2Seq(7, QStringLiteral("160104"), QStringLiteral("Autovraky / Škoda"),
                                                     QStringLiteral("N"), QStringLiteral("SKODA"),
                                                     l2.Najdi(QStringLiteral("bilanceSeq")));
    EXPECT_EQ(a.znackaAuta, QStringLiteral("Škoda"));  // the built-in code-book
    // The count is kept as text, so a line without one gives an empty string, as b does below, and
    // not "0". In the database the same difference is NULL against a number in MN_KUS.
    EXPECT_EQ(a.vrakPocet, QStringLiteral("3"));
    EXPECT_EQ(a.vrakDruh, QStringLiteral("V"));
    EXPECT_EQ(a.upres, QStringLiteral("Škoda"));
    EXPECT_DOUBLE_EQ(a.mnPlus, 2.5);
    EXPECT_EQ(a.partnerIndex, 1);
    EXPECT_EQ(a.idSub, 7);
    const TDS2012Odpad b = ds->GetOdpadFromOdpad2Seq(7, QStringLiteral("160104"), QStringLiteral("Autovraky"),
                                                     QStringLiteral("N"), QStringLiteral("NEZNAMA"),
                                                     l2.Dalsi().Najdi(QStringLiteral("bilanceSeq")));
    EXPECT_EQ(b.znackaAuta, QStringLiteral("NEZNAMA"));  // a code without a name stays
    EXPECT_EQ(b.vrakPocet, QString());

    const TDSXml l3 = root.Prvni(QStringLiteral("sekce2/odpadList3Seq"));
    // Called on the class, without a report object: lines of list 3 have no make, so no code-book
    // is needed and znackaAuta stays empty.
    const TDS2012Odpad c = TDS2012_av::GetOdpadFromOdpad3Seq(7, QStringLiteral("160106"), QString(), QStringLiteral("O"),
                                                             l3.Najdi(QStringLiteral("bilanceSeq")));
    // This "O" is not the waste category, which is also "O" here: the line of 160117 below has
    // that category too and gets no vrakDruh. Among these lines it goes with the waste code
    // 160106.
    EXPECT_EQ(c.vrakDruh, QStringLiteral("O"));
    // The report says "0,75"; the decimal comma is read like a point.
    EXPECT_DOUBLE_EQ(c.mnMinus, 0.75);
    EXPECT_EQ(c.znackaAuta, QString());
    const TDS2012Odpad d = TDS2012_av::GetOdpadFromOdpad3Seq(7, QStringLiteral("160117"), QString(), QStringLiteral("O"),
                                                             l3.Dalsi().Najdi(QStringLiteral("bilanceSeq")));
    EXPECT_EQ(d.vrakDruh, QString());
    EXPECT_EQ(d.osvedceni, QStringLiteral("1234/2016/O"));
}

TEST_F(AvImport, TheOldEstablishmentCodeOnlyBefore2017AndAMissingYearRaises) {
    // Without an IČZ the old "icp" element names the establishment of the years before 2017.
    for (const char* rok : {"2016", "2017"}) {
        // The reader is built anew in each pass because soubor replaces the file. For 2016 the
        // code 1001 is taken over as uKodPro, for 2017 it is dropped and uKodPro stays empty; uIcz
        // is empty in both years, as "icp" never fills it.
        TDS2012_av ds(soubor(QString::fromLatin1(rok), QStringLiteral("<icp>1001</icp>"), QString()), nullptr, QString(),
                      {}, {}, nullptr);
        ASSERT_TRUE(ds.Import2Object());
        const TSubjekt s = ds.GetSubjektFromOhlasovatel(subProvoz);
        EXPECT_EQ(s.uKodPro, QLatin1String(rok) == QLatin1String("2016") ? QStringLiteral("1001") : QString()) << rok;
        EXPECT_EQ(s.uIcz, QString());
    }

    // The element "rok" is there but empty. Loading the file still succeeds, and the error comes
    // only when something asks for the year, which the establishment does because the meaning of
    // "icp" depends on it.
    TDS2012_av bezRoku(soubor(QString(), QString(), QString()), nullptr, QString(), {}, {}, nullptr);
    ASSERT_TRUE(bezRoku.Import2Object());
    EXPECT_THROW(bezRoku.GetSubjektFromOhlasovatel(subProvoz), std::exception);
    EXPECT_THROW(bezRoku.GetRokHlaseni(), std::exception);
}

TEST_F(AvImport, NumbersOfListsFourAndFive) {
    struct Pripad {
        const char* text;
        // The number of decimal places the value is rounded to.
        int desetin;
        double cislo;
    };
    // Ties go away from zero: 0.125 to two places is 0.13 and not 0.12, and -2.5 to none is -3.
    // 0.125 and 2.5 are exact in binary, so they are true ties. A comma works as the decimal
    // point. Text that is empty or no number gives 0 and raises nothing.
    const Pripad pripady[] = {{"12.3456", 3, 12.346}, {"0.125", 2, 0.13}, {"-0.125", 2, -0.13},
                              {"1,5", 3, 1.5},        {"", 3, 0},         {"x", 2, 0},
                              {"1.2.3", 3, 0},        {"2.5", 0, 3},      {"-2.5", 0, -3}};
    for (const Pripad& p : pripady)
        EXPECT_DOUBLE_EQ(TDS2012_av::p_XmlTextNaCislo(QString::fromUtf8(p.text), p.desetin), p.cislo) << p.text;
}

TEST_F(AvImport, VersionOf2012AndTheHeaderDialog) {
    TDS2012_av ds(soubor(QStringLiteral("2024"), QString(), QString()), nullptr, QString(), {}, {}, nullptr);
    QString v, r;
    // gRokDS is global and was set by soubor. GetVersionRevision follows it and not the report,
    // which is of 2024 with revision 1 and yet gives 2012 and 3 here. The old year is put back
    // before the checks, so that the rest of the test runs with the report's own.
    const qint16 rok = gRokDS;
    gRokDS = 2012;
    ds.GetVersionRevision(v, r);
    gRokDS = rok;
    EXPECT_EQ(v, QStringLiteral("2012"));
    EXPECT_EQ(r, QStringLiteral("3"));

    // The dialog shows values of the loaded report, such as the name Drtírna, so the file must be
    // read first.
    ASSERT_TRUE(ds.Import2Object());
    hlavickatest::ocekavejHlavicku<TfrmXmlHlavicka2012>(ds, {
        {&TfrmXmlHlavicka2012::edtKodHlaseni, QStringLiteral("F_ODP_PROD_AV")},
        {&TfrmXmlHlavicka2012::edtPopisHlaseni, TDS2012::GetHlaseniDesc(hlasProdAv)},
        {&TfrmXmlHlavicka2012::edtNazevProvozovny, QStringLiteral("Drtírna")},
    });
}

TEST_F(AvImport, TheWholeReportWithListsFourAndFive) {
    auto tlm = hlavni();
    program(&tlm->db());
    QStringList log;
    // The callback writes into log by reference; log is declared before ds and so outlives it.
    TDS2012_av ds(soubor(QStringLiteral("2024"), QString(), kSekce4a5), &tlm->db(), QStringLiteral("novak"), {}, {},
                  [&log](const QString& u) { log << u; });
    // Without this TypEvi stays -1 and lists 4 and 5 are left out, as a test below checks.
    ds.TypEvi = 4;
    ASSERT_TRUE(ds.ImportData(&tlm->db(), nullptr)) << boxy.texty.join(QStringLiteral(" | ")).toStdString();
    // A true result is not enough: a box shown on the way would mean that a message was raised
    // although the import went on.
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.texty.join(QStringLiteral(" | ")).toStdString();
    // The import reads the lists from the file in its order: the wastes, then the partners.
    EXPECT_EQ(log.mid(0, 4), QStringList({QStringLiteral("Import Ohlašovatele"), QStringLiteral("Import Odpadů List 2"),
                                          QStringLiteral("Import Odpadů List 3"), QStringLiteral("Import Partnerů (2)")}));
    EXPECT_TRUE(log.contains(QStringLiteral("Import listu 5 do databáze")));

    // Establishment, seat and both partners, the one no line names too.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("4"));
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from SUBJEKT where ICO = 9999")), QStringLiteral("1"));
    // Establishment and seat share the IČO 4711; the condition on KOD_PRO leaves out the seat, so
    // that the query finds one row.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select ICZ from SUBJEKT where KOD_PRO <> '0' and ICO = 4711")),
              QStringLiteral("CZA00007"));
    // One row for each bilanceSeq: two from list 2 and two from list 3.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("4"));
    // Only the Škoda line carries a count, so the condition picks exactly one row. The NEZNAMA
    // line has NULL there.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select VRAK_ZNACKA || '/' || MN_KUS || '/' || VRAK_DRUH from ODPEVI "
                                                "where MN_KUS is not null")),
              QStringLiteral("Škoda/3/V"));
    // In SQL a NULL makes the whole joined text NULL, and list() skips NULLs, so without coalesce
    // the row of 160117 would vanish from the result instead of showing as "-". The inner query
    // fixes the order of the rows.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select list(KOD_ODP || ':' || coalesce(VRAK_DRUH, '-'), ',') from "
                                                "(select KOD_ODP, VRAK_DRUH from ODPEVI order by KOD_ODP, VRAK_ZNACKA)")),
              QStringLiteral("160104:V,160104:V,160106:O,160117:-"));

    // The database generates the key, so the test reads it and builds the expected text from it.
    const QString idSub =
        hodnota(tlm->db(), QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO <> '0' and ICO = 4711"));
    // The -1 stands for NULL: the report gives no number of vehicles. The other columns have no
    // coalesce, so a NULL in one of them would make the whole text NULL and fail the test. The
    // values follow from kSekce4a5: 12.3456 gives 12.346, "1,5" gives 1.500 and 0.125 gives 0.13.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select ID_SUB || '/' || ROK || '/' || coalesce(POCET_AUTOVRAKU, -1) || "
                                                "'/' || HMOTNOST_CELKEM || '/' || OPETOVNE_POUZITI || '/' || ODT || '/' "
                                                "|| OPETOVNE_VYUZITI || '/' || OPETOVNA_RECYKLACE from VRAK_LIST4_IMPORT")),
              idSub + QStringLiteral("/2024/-1/12.346/0.000/1.500/0.13/0.13"));
    // CELKEM_MAT and CELKEM_ODT have no element in the report and are stored as 0.000, not as
    // NULL, unlike the missing count of list 4.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select HMOTNOST_CELKEM || '/' || SREDR_ZELEZO || '/' || TEZKAFRAKCE_ODT "
                                                "|| '/' || CELKEM_MAT || '/' || CELKEM_ODT from VRAK_LIST5_IMPORT")),
              QStringLiteral("7.000/60.56/2.500/0.000/0.000"));

}

// The storing of the lists alone, for a subject and year that has its rows.
class TListy : public TDS2012_av {
  public:
    using TDS2012_av::TDS2012_av;
    using TDS2012_av::p_ImportList4;
    using TDS2012_av::p_ImportList5;
};

TEST_F(AvImport, AnotherReportOfTheSubjectAndYearReplacesItsLists) {
    auto tlm = hlavni();
    // Subject 5 has rows for 2024, which the import must replace, and a list 4 row for 2023, which
    // it must leave alone. The 99s are there to be recognised if an old value survives.
    tlm->exec(QStringLiteral("insert into VRAK_LIST4_IMPORT (ID_SUB, ROK, POCET_AUTOVRAKU, HMOTNOST_CELKEM) values "
                             "(5, 2024, 1, 99);"
                             "insert into VRAK_LIST4_IMPORT (ID_SUB, ROK, POCET_AUTOVRAKU) values (5, 2023, 2);"
                             "insert into VRAK_LIST5_IMPORT (ID_SUB, ROK, CELKEM_MAT) values (5, 2024, 99)"));
    program(&tlm->db());
    TListy ds(soubor(QStringLiteral("2024"), QString(),
                     QStringLiteral("<sekce4><pocetAHmotnost><pocetVybranychAutovraku>8</pocetVybranychAutovraku>"
                                    "</pocetAHmotnost></sekce4><Sekce5/>")),
              &tlm->db(), QString(), {}, {}, nullptr);
    ASSERT_TRUE(ds.Import2Object());
    ds.TypEvi = 4;
    // Called directly with subject 5, so that the lists meet the prepared rows; ImportData would
    // store the reporter under a key of its own.
    ASSERT_TRUE(ds.p_ImportList4(&tlm->db(), 5));
    // "Sekce5" passes the test of the section; its values, read from "sekce5", are 0.
    ASSERT_TRUE(ds.p_ImportList5(&tlm->db(), 5));
    // ImportData is not run here, so the test itself commits what the two calls wrote, and the
    // queries below see it whichever transaction they read in.
    tlm->db().defaultTransaction()->commit();
    // The row of 2023 keeps its count 2 and its NULL weight, shown as -1.000. In the row of 2024
    // the count goes from 1 to 8 and the weight from 99 to 0.000, as the new report has no
    // celkovaHmotnost: the row is replaced whole, not merged.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select list(ROK || ':' || POCET_AUTOVRAKU || ':' || "
                                                "coalesce(HMOTNOST_CELKEM, -1), ',') from (select * from "
                                                "VRAK_LIST4_IMPORT order by ROK)")),
              QStringLiteral("2023:2:-1.000,2024:8:0.000"));
    // One row means that the old one was replaced and no second one added; its 99 became 0.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) || ':' || max(CELKEM_MAT) from VRAK_LIST5_IMPORT")),
              QStringLiteral("1:0.000"));
}

TEST_F(AvImport, ListsAreStoredOnlyForTheVehicleEvidenceOfTheMainDatabase) {
    auto tlm = hlavni();
    program(&tlm->db());
    TDS2012_av ds(soubor(QStringLiteral("2024"), QString(), kSekce4a5), &tlm->db(), QString(), {}, {}, nullptr);
    // Pins the starting value, on which the two empty list tables below depend.
    ASSERT_EQ(ds.TypEvi, -1);
    ASSERT_TRUE(ds.ImportData(&tlm->db(), nullptr));
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from VRAK_LIST4_IMPORT")), QStringLiteral("0"));
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from VRAK_LIST5_IMPORT")), QStringLiteral("0"));
    // The wastes of lists 2 and 3 are stored all the same; only lists 4 and 5 depend on TypEvi.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("4"));

    // The shared user database takes the wastes but no lists.
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirDatasetyScript());
    // This database has code-books of other column names and keeps the makes of vehicles in a
    // table, so both are filled here apart from hlavni.
    vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha', '1000');"
                            "insert into VRAK_ZNACKAMAISOH (KOD, NAZEV) values ('SKODA', 'Škoda')"));
    program(&vaz.db());
    TDS2012_av sdilena(soubor(QStringLiteral("2024"), QString(), kSekce4a5), &vaz.db(), QString(), {}, {}, nullptr);
    // With the value that stores the lists in the main database, only the kind of database can be
    // what keeps them out.
    sdilena.TypEvi = 4;
    ASSERT_TRUE(sdilena.ImportData(&vaz.db(), nullptr)) << boxy.texty.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from ODPAD")), QStringLiteral("4"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select ODP_VRKKTG || '/' || ODP_VRKPOCET from ODPAD where ODP_VRKPOCET "
                                               "is not null")),
              QStringLiteral("V/3"));
}

TEST_F(AvImport, AFailingListFourUndoesTheImport) {
    auto tlm = hlavni();
    // The missing table makes the storing of list 4 fail, while the tables of subjects and wastes
    // are there and can be written.
    tlm->exec(QStringLiteral("drop table VRAK_LIST4_IMPORT"));
    program(&tlm->db());
    TDS2012_av ds(soubor(QStringLiteral("2024"), QString(), kSekce4a5), &tlm->db(), QString(), {}, {}, nullptr);
    ds.TypEvi = 4;
    try {
        // The failure is told twice: the box names the list, and the exception carries only the
        // general message.
        ds.ImportData(&tlm->db(), nullptr);
        // Reached only when ImportData did not throw. The macro records the failure and goes on,
        // so the checks after the try block still run.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Chyba při importu dat do databáze!"));
    }
    // ASSERT, because the next line reads the first box and needs it to exist.
    ASSERT_EQ(boxy.texty.size(), 1);
    // Only the start is compared; what follows the line break is left open.
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("Chyba při importu listu 4.\r\n"))) << boxy.texty[0].toStdString();
    // No subject and no waste may remain: the import is undone as a whole, not just its list 4.
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
    EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("0"));
}

TEST_F(AvImport, AnotherFormIsRefused) {
    // Written by hand and not by soubor, whose template has the root of the vehicle-wreck report.
    const QString p = dir.filePath(QStringLiteral("el.xml"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<F_ODP_PROD_EL version=\"2024\"><sekce1><rok>2024</rok></sekce1></F_ODP_PROD_EL>");
    f.close();
    // GetStandard chooses the class by the form and gives the other one. The reader below is
    // constructed directly, past that choice, so its own Import2Object has to refuse the file.
    EXPECT_NE(dynamic_cast<TDS2012_el*>(TDS2012::GetStandard(p).get()), nullptr);
    TDS2012_av ds(p, nullptr, QString(), {}, {}, nullptr);
    try {
        ds.Import2Object();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Soubor '%1' není hlášení o zpracování autovraků!").arg(p));
    }
    // No file at all is no error: Import2Object returns false and does not throw, unlike for a
    // file of another form.
    TDS2012_av bezSouboru(QString(), nullptr, QString(), {}, {}, nullptr);
    EXPECT_FALSE(bezSouboru.Import2Object());
}

// A quantity, a count or a year that is no such value refuses the report before
// anything is written.
TEST_F(AvImport, QuantitiesCountsAndYearsThatAreNoNumberRefuseTheReport) {
    struct Pripad {
        const char* rok;
        const char* sekce;
        // Empty when the report is used as soubor wrote it and the bad value comes from rok or
        // sekce.
        const char* nahrad;  // a text of the report and what replaces it
        const char* za;
        const char* zprava;
    };
    // p_XmlTextNaCislo would turn such texts into 0, so they have to be refused before anything is
    // converted. The message gives the element's path with positions counted from 1:
    // <plus>2.5</plus> is in the first odpadList2Seq, hence [1]. The text replaced for
    // partnerIndex runs on into the next element because <partnerIndex>1</partnerIndex> alone
    // occurs several times in the report.
    const Pripad pripady[] = {
        {"2024", "", "<plus>2.5</plus>", "<plus>86.415 t</plus>",
         "prvek „plus“ (/F_ODP_PROD_AV/sekce2/odpadList2Seq[1]/bilanceSeq/mnozstviOdpadu/plus) má hodnotu "
         "„86.415 t“, která není množstvím (nezáporným číslem)."},
        {"2024", "", "<minus>0,75</minus>", "<minus>-5</minus>",
         "prvek „minus“ (/F_ODP_PROD_AV/sekce2/odpadList3Seq[1]/bilanceSeq/mnozstviOdpadu/minus) má hodnotu „-5“, "
         "která není množstvím (nezáporným číslem)."},
        {"2024", "", "<pocetKusuSesbiranychAutovraku>3", "<pocetKusuSesbiranychAutovraku>tři",
         "prvek „pocetKusuSesbiranychAutovraku“ (/F_ODP_PROD_AV/sekce2/odpadList2Seq[1]/bilanceSeq/"
         "pocetKusuSesbiranychAutovraku) má hodnotu „tři“, která není počtem (nezáporným celým číslem)."},
        {"2024", "<sekce4><pocetAHmotnost><celkovaHmotnost>NaN</celkovaHmotnost></pocetAHmotnost></sekce4>", "", "",
         "prvek „celkovaHmotnost“ (/F_ODP_PROD_AV/sekce4/pocetAHmotnost/celkovaHmotnost) má hodnotu „NaN“, která "
         "není množstvím (nezáporným číslem)."},
        {"dva tisíce", "", "", "",
         "prvek „rok“ (/F_ODP_PROD_AV/sekce1/rok) má hodnotu „dva tisíce“, která není rokem (čtyřmi číslicemi)."},
        {"2024", "", "<partnerIndex>1</partnerIndex><pocetKusuSesbiranychAutovraku>",
         "<partnerIndex>první</partnerIndex><pocetKusuSesbiranychAutovraku>",
         "prvek „partnerIndex“ (/F_ODP_PROD_AV/sekce2/odpadList2Seq[1]/bilanceSeq/partnerIndex) má hodnotu "
         "„první“, která není indexem partnera (nezáporným celým číslem)."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zprava);
        // A new database for each case, so that the zero counts at the end speak of this case
        // alone.
        auto tlm = hlavni();
        program(&tlm->db());
        const QString f = soubor(QString::fromUtf8(p.rok), QString(), QString::fromUtf8(p.sekce));
        // The text is changed after soubor has written the file and before the reader loads it.
        // ASSERT_TRUE stops the test when the replacement fails, since an unchanged report would
        // be imported without an error.
        if (*p.nahrad) {
            ASSERT_TRUE(datasetytest::NahradVSouboru(f, QString::fromUtf8(p.nahrad), QString::fromUtf8(p.za)));
        }
        TDS2012_av ds(f, &tlm->db(), QStringLiteral("novak"), {}, {}, nullptr);
        // Lets list 4 be stored if the report were accepted, so that its empty table below is due
        // to the refusal and not to TypEvi.
        ds.TypEvi = 4;
        try {
            ds.ImportData(&tlm->db(), nullptr);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Hlášení nelze importovat: ") + QString::fromUtf8(p.zprava));
        }
        // The wrong value may stand in section 2 or 4, behind the reporter in the file, and still
        // not even the reporter is stored.
        EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
        EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("0"));
        EXPECT_EQ(hodnota(tlm->db(), QStringLiteral("select count(*) from VRAK_LIST4_IMPORT")), QStringLiteral("0"));
    }
}

}  // namespace
