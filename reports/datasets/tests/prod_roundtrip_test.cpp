// A production report exported from one main database and imported into an empty
// one gives back the same wastes, partners and reporter.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "XmlCteni.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"

namespace {

// Code lists loaded into the source and the target database alike, and into the single database of
// the second test. The script adds no subject and no waste record, so what the tests later find in
// the target's SUBJEKT and ODPEVI is not put there by it.
const char* kCiselniky = R"SQL(
INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('500054', 'Praha', 'CZ010', '1000');
INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) VALUES ('582786', 'Brno', 'CZ064', '6203');
INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1000', 'Praha');
INSERT INTO STAT (KOD_STAT, NAZEV) VALUES ('SK', 'Slovensko');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('170101', 'Beton', 'O');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200301', 'Směsný komunální odpad', 'O');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150110', 'Obaly', 'N');
INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200101', 'Papír', 'O');
)SQL";

// The source's own data. Subject 1 reports; subjects 10 to 15 are its partners, one for each shape
// that has to survive the trip: a firm, a second firm with the same ICO 1234 but a facility code,
// types B, X (with IDENTBEZIC instead of an ICO) and M, and type Z with a foreign state and NUTS5
// '000000'. Records 1 to 8 fall in 2024. Record 9, with its quantity of 99, falls in 2023 and has
// to stay out of the report. Records 1 and 8 have no partner.
const char* kZdroj = R"SQL(
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)
  VALUES (1, 1, '0', 'F', 'Firma s.r.o.', 'Dlouhá 12', 'Praha', '11000', '500054', 4711);
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)
  VALUES (10, 10, '0', 'F', 'Svoz a.s.', 'Polní 7', 'Praha', '11000', '500054', 1234);
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO, ICZ)
  VALUES (11, 10, 'CZB00002', 'F', 'Svoz - třídírna', 'Lesní 2', 'Brno', '60200', '582786', 1234, 'CZB00002');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, NUTS5)
  VALUES (12, 12, '0', 'B', 'Občané obce Praha', '500054');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, IDENTBEZIC)
  VALUES (13, 13, '0', 'X', 'Spolek', 'Krátká 1', 'Praha', '11000', '500054', 'SP-1');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)
  VALUES (14, 14, '0', 'M', 'Obec Brno', 'Náměstí 1', 'Brno', '60200', '582786', 2468);
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, NUTS5, KOD_STAT)
  VALUES (15, 15, '0', 'Z', 'Recyklace s.r.o.', '000000', 'SK');
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (1, 1, '170101', 'O', '2024-06-30', NULL, 'A00', 12.5, 0);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (2, 1, '170101', 'O', '2024-06-30', 10, 'BN30', 0, 4.25);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (3, 1, '170101', 'O', '2024-06-30', 11, 'BN1', 0, 3);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (4, 1, '200301', 'O', '2024-06-30', 12, 'AN3', 1.5, 0);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (5, 1, '150110', 'N', '2024-06-30', 13, 'BN3', 0, 0.75);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (6, 1, '200101', 'O', '2024-06-30', 14, 'AN3', 2, 0);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (7, 1, '200101', 'O', '2024-06-30', 15, 'BN3', 0, 1);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (8, 1, '170101', 'O', '2024-06-30', NULL, 'AD1', 0, 2);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, DATUM, ID_SUBP, KOD_NAKL, MN_PLUS, MN_MINUS)
  VALUES (9, 1, '170101', 'O', '2023-06-30', NULL, 'A00', 99, 0);
INSERT INTO HLAS_COV (ID_SUB, ROK, KOD_ODP, TYPSUBJEKTU, SUSINA, PH, CD, PRILOHA)
  VALUES (1, 2024, '190805', 'PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU', '20.5', '7.1', '0.5', 'PRILOHA_4');
INSERT INTO SKLADKA_TAB1 (ID_SUB, ROK, FIN_REZERVA, VICESKUPINOVA, JS_OZNACENI, JS_VK_M3, JS_VK_T)
  VALUES (1, 2024, 1500.25, 0, 'S-OO', 300, 200);
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', 'TISK 20', 'SYSTEM OBCE', '1');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', 'TISK 20', 'JMENO', 'Jan');
INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', 'TISK 20', 'PRIJMENI', 'Novák');
INSERT INTO SUB_ODP_KOMUNAL (ID_SUB, KOD_ODP) VALUES (1, '200301');
INSERT INTO SUB_ODP_KOMUNAL (ID_SUB, KOD_ODP) VALUES (1, '200101');
)SQL";

// The wastes of a database with their partners, one text a line, sorted (the
// facility code of the reporter's own lines is the import's own matter).
const char* kOdpady =
    "select list(R, '|') from (select O.KOD_ODP || ';' || O.KTG || ';' || O.KOD_NAKL || ';' || "
    "cast(coalesce(O.MN_PLUS, 0) as numeric(18, 3)) || ';' || cast(coalesce(O.MN_MINUS, 0) as numeric(18, 3)) || ';' || "
    "coalesce(P.TYPSUB, '-') || ';' || coalesce(P.ICO, '-') || ';' || coalesce(P.NUTS5, '-') || ';' || "
    "case when coalesce(O.ID_SUBP, O.ID_SUB) = O.ID_SUB then 'ohlasovatel' else coalesce(P.KOD_PRO, '-') end as R from ODPEVI O left join SUBJEKT P on P.ID_SUB = coalesce(O.ID_SUBP, O.ID_SUB) "
    "where %1 order by 1)";

// Fills a source database, exports subject 1's year 2024 to a file, checks counts and texts in
// that file, then imports it into a second database and compares the two by SQL. Checking the file
// in between tells a loss in the export from a loss in the import.
TEST(ProdRoundTrip, ExportedReportImportsIntoAnEmptyDatabase) {
    QStringList boxy;
    // Message boxes are collected instead of shown, and each is answered with 1. Their texts are
    // printed when an export or import returns false, which is the only place the test reveals the
    // reason.
    RIdiro::DA_MessageBoxHook = [&boxy](const QString& t, const QString&, int) {
        boxy << t;
        return 1;
    };
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("prod.xml"));
    NamedTestDb zdroj(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    // The scripts contain accented names, so the bytes are decoded as UTF-8; decoding them as
    // Latin-1 would store garbled text.
    zdroj.exec(QString::fromUtf8(kCiselniky) + QString::fromUtf8(kZdroj));
    NamedTestDb cil(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    // The target gets the code lists but not kZdroj: reporter, partners and wastes have to come
    // from the file.
    cil.exec(QString::fromUtf8(kCiselniky));

    db::Database* prostredi = &zdroj.db();
    // The lambda captures the pointer variable by reference, not the database it points to now.
    // Assigning prostredi later therefore changes what further calls of the lambda hand out, with
    // no second initialization.
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [&prostredi](db::Database*& p) { p = prostredi; },
        [](QString& u) { u = QStringLiteral("novak"); });
    {
        // The inner block destroys the exporting object before the file is opened for reading.
        TDS2012_prod ds(soubor, &zdroj.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ExportData(1, osAktualneNastaveny, 2024, DS_PripravaOdpaduZakladni()))
            << boxy.join(QStringLiteral(" | ")).toStdString();
    }
    datasetytest::TXmlCteni x(soubor);
    ASSERT_TRUE(x.nacteno());
    // Six distinct partners, subjects 10 to 15, one for each of records 2 to 7. Records 1 and 8
    // name no partner and so add none.
    EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_PROD/sekce2/partnerSeq")), 6);
    // One table for the single HLAS_COV row.
    EXPECT_EQ(x.pocet(QStringLiteral("/F_ODP_PROD/sekce3/tabulkySekce3/tabulkaSekce3Seq")), 1);
    // The database holds the landfill mark as S-OO, while the file spells it S_OO. The import has
    // to turn it back, which the query on JS_OZNACENI below checks.
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_PROD/sekce4/tabulka1/skladky/skladkaOdpVyber/standardni/"
                                    "skladkaStandardniVyberVycet")),
              QStringLiteral("S_OO"));
    // The two codes of SUB_ODP_KOMUNAL, 200301 and 200101.
    EXPECT_EQ(x.texty(QStringLiteral("/F_ODP_PROD/sekce1/provozovnaOstatni/zapojeniDoSystemuSberuKomunOdpadu/odpady/"
                                     "odpadySeq/kod")).size(),
              2);

    // From here the environment's lambda gives the target database. This has to come before the
    // import, or the lambda would still hand out the source.
    prostredi = &cil.db();
    {
        // The result is dropped. Both tests make this call on the file before they construct the
        // importing object; the exporting objects do without it.
        TDS2012::GetHlaseniType(soubor);
        TDS2012_prod ds(soubor, &cil.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&cil.db(), nullptr)) << boxy.join(QStringLiteral(" | ")).toStdString();
    }
    TGeh::p_Clear();
    // The hook refers to the local boxy, so it is removed while boxy still exists.
    RIdiro::DA_MessageBoxHook = nullptr;

    // The source's records of the year; everything the import wrote.
    const QString puvodni = DIdedi::DA_SqlGetString(
        QString::fromLatin1(kOdpady).arg(QStringLiteral("extract(year from O.DATUM) = 2024")), &zdroj.db());
    // The source is limited to 2024 because record 9 is not exported. The target is read whole, so
    // a record the import added beyond the eight would show as a difference. The compared text
    // contains no ID_ODPEVI or ID_SUB, as the import may number rows differently, and quantities
    // are cast to three decimals, so 12.5 and 12.500 compare equal.
    const QString nove = DIdedi::DA_SqlGetString(QString::fromLatin1(kOdpady).arg(QStringLiteral("1 = 1")), &cil.db());
    EXPECT_EQ(nove, puvodni);
    // The 2022 schema carries the 2024 report: everything is stored under the report's year.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select list(distinct extract(year from DATUM)) from ODPEVI"),
                                      &cil.db()),
              QStringLiteral("2024"));
    // The distinct years are joined into one text, so a row stored under a second year would make
    // it differ from a lone 2024.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select list(distinct ROK) from SKLADKA_TAB1"), &cil.db()),
              QStringLiteral("2024"));
    // The same reporter in section 1, the sludge, landfill and municipal wastes stored.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select NAZEV1 || ';' || ICO || ';' || NUTS5 from SUBJEKT where "
                                                     "ICO = 4711 and KOD_PRO = '0'"),
                                      &cil.db()),
              QStringLiteral("Firma s.r.o.;4711;500054"));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select TYPSUBJEKTU || ';' || PH from HLAS_COV"), &cil.db()),
              QStringLiteral("PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU;7.1"));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select JS_OZNACENI || ';' || JS_VK_M3 from SKLADKA_TAB1"),
                                      &cil.db()),
              QStringLiteral("S-OO;300"));
    // The count is read as text, hence the comparison with a string.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from SUB_ODP_KOMUNAL"), &cil.db()),
              QStringLiteral("2"));
}

// A report imported without the program's check of permitted wastes and exported
// again gives back the refinement of a waste and the certificate the file carried.
const char* kSpecifikace =
    "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni></hlaseniVyplnil></sekce1>"
    "<sekce2>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200399</kod><nazev>Komunální odpady jinak blíže neurčené / "
    "z kanceláří</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><kodZpusobuNakladani><kod>A00</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>2</celkem></mnozstviOdpadu></bilanceSeq></odpadSeq>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>170503</kod></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><kodZpusobuNakladani><kod>A00</kod></kodZpusobuNakladani>"
    "<mnozstviOdpadu><celkem>5</celkem></mnozstviOdpadu>"
    "<osvedceniPo01012016><cisloOsvedceni>2016/0012/O</cisloOsvedceni></osvedceniPo01012016></bilanceSeq>"
    "</odpadSeq></sekce2></F_ODP_PROD>";

// Runs the other way round: a handwritten file is imported first, then exported from the same
// database to another file, and the two details are looked up there.
TEST(ProdRoundTrip, SpecificationAndCertificateComeBackWithoutThePermittedWasteCheck) {
    QStringList boxy;
    RIdiro::DA_MessageBoxHook = [&boxy](const QString& t, const QString&, int) {
        boxy << t;
        return 1;
    };
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("prod.xml"));
    {
        // The block ends the QFile's life, which flushes and closes it, before the import opens
        // the same path.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes go out unchanged. The text has no XML declaration, so a parser takes it as
        // UTF-8.
        f.write(QByteArray(kSpecifikace));
    }
    NamedTestDb cil(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    // Adds the two codes of the file that kCiselniky lacks. The catalogue name of 200399 has no
    // part after a slash, so "z kanceláří" in the exported name cannot come from the catalogue.
    // For 170503 the catalogue says category N while the file says O and carries a certificate
    // number.
    cil.exec(QString::fromUtf8(kCiselniky) +
             QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200399', 'Komunální odpady jinak "
                            "blíže neurčené', 'O');"
                            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('170503', 'Zemina obsahující "
                            "nebezpečné látky', 'N');"));
    db::Database* prostredi = &cil.db();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [&prostredi](db::Database*& p) { p = prostredi; },
        [](QString& u) { u = QStringLiteral("novak"); });
    {
        TDS2012::GetHlaseniType(soubor);
        TDS2012_prod ds(soubor, &cil.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&cil.db(), nullptr)) << boxy.join(QStringLiteral(" | ")).toStdString();
    }
    // No imported record may lack ID_UPRES. An empty table would also give 0; the lookups in the
    // exported file are what show that the records arrived.
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI where ID_UPRES is null"),
                                      &cil.db()),
              QStringLiteral("0"));
    // The import chooses the subject's number, so it is read back rather than assumed to be 1. Any
    // record will do, as the file has a single reporter.
    const qint64 idSub = DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 ID_SUB from ODPEVI"), &cil.db());
    // A name other than the input's, so the checks below cannot be met by the file that was
    // imported.
    const QString vystup = dir.filePath(QStringLiteral("zpet.xml"));
    {
        TDS2012_prod ds(vystup, &cil.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ExportData(idSub, osAktualneNastaveny, 2024, DS_PripravaOdpaduZakladni()))
            << boxy.join(QStringLiteral(" | ")).toStdString();
    }
    TGeh::p_Clear();
    RIdiro::DA_MessageBoxHook = nullptr;
    datasetytest::TXmlCteni x(vystup);
    ASSERT_TRUE(x.nacteno());
    // The predicate picks a waste by its code, so the order of wastes in the export does not
    // matter. The arg call returns a new string and leaves the template usable for both codes.
    const QString odpad = QStringLiteral("/F_ODP_PROD/sekce2/odpadSeq[katalogoveCisloOdpadu/kod='%1']/");
    EXPECT_EQ(x.text(odpad.arg(QStringLiteral("200399")) + QStringLiteral("katalogoveCisloOdpadu/nazev")),
              QStringLiteral("Komunální odpady jinak blíže neurčené / z kanceláří"));
    // The certificate belongs to the balance line, not to the waste, and its number has to return
    // with both slashes intact.
    EXPECT_EQ(x.text(odpad.arg(QStringLiteral("170503")) + QStringLiteral("bilanceSeq/osvedceniPo01012016/cisloOsvedceni")),
              QStringLiteral("2016/0012/O"));
}

}  // namespace
