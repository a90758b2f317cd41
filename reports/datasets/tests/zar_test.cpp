// The facility report of the 2012 schema: import into both layouts with the approved
// wastes, the owner, the readers and the header dialog, the export read back in its
// element order and the driver (its round trip: tamazpet_test).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "XmlCteni.h"
#include "ExportniDataTestUtil.h"
#include "DruhyImportTestUtil.h"
#include "ZarSklTestUtil.h"
#include "HlavickaTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/ZarizeniDb.h"
#include "uDS2012_zar.h"

using namespace zarskltest;
using datasetytest::TXmlCteni;

namespace {

// Import report as a template: %1 takes the owner's ic, %2 the run of odpadSeq elements. Several
// tests swap literal fragments of this text, such as the nazev, ulice, rok and mobilniZarizeni
// elements, so a changed value here must be changed in those tests too. The establishment gives
// iczujKod and no zujKod, has no icp, and the mobile phone has no predvolba; the expected values
// further down rest on these gaps.
const char* kZprava =
    "<F_ODP_ZAR version=\"2012\" revision=\"2\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<rok>2012</rok><overovatel><orpSop><orpSopKod>1000</orpSopKod><orpSopText>Praha</orpSopText></orpSop>"
    "</overovatel><ohlasovatel><cznace>38210</cznace><ohlasovatel><ispopNazev>Recyklace s.r.o.</ispopNazev>"
    "<ispopAdresa>Dlouhá 1, Praha</ispopAdresa><ohlasovatelIdentifikatorVyber><ic>4711</ic>"
    "</ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna><nazev>Drtírna</nazev>"
    "</provozovna><umisteni><neniVSidle><adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<iczujKod>500054</iczujKod><ulice>Polní</ulice><cisloDomovni>12</cisloDomovni><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></adresaProvozovna></neniVSidle></umisteni></provozovna>"
    "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><datumVyplneni>2013-02-10</datumVyplneni>"
    "<kontakt><email>eva@recyklace.cz</email><telefon><predvolba>00420</predvolba><cislo>222333444</cislo>"
    "</telefon><mobil><cislo>777888999</cislo></mobil></kontakt></hlaseniVyplnil></sekce1>"
    "<sekce2><mistoUmisteniZarizeni><obec>Praha</obec><iczuj>500054</iczuj></mistoUmisteniZarizeni></sekce2>"
    "<sekce3><majitel><majitel><ic>%1</ic></majitel></majitel></sekce3>"
    "<sekce4><druhZarizeni>1.1.1</druhZarizeni><identifikacniKodZrizeni>CZA00777</identifikacniKodZrizeni>"
    "<mobilniZarizeni>false</mobilniZarizeni><popisTechnologie>Drcení</popisTechnologie>"
    "<nazevVyrobceTechnologie>Stroje a.s.</nazevVyrobceTechnologie><datumPovoleniProvozu>2010-05-01"
    "</datumPovoleniProvozu><datumZahajeniProvozu>2010-06-01</datumZahajeniProvozu>"
    "<ukonceniProvozu><bezOmezeni/></ukonceniProvozu><projektovaKapacitaTunyZaRok>12.7</projektovaKapacitaTunyZaRok>"
    "<docasneOdstavena><neniDocasneOdstavena/></docasneOdstavena><katalogOdpadu>%2</katalogOdpadu></sekce4>"
    "</F_ODP_ZAR>";

// Builds one approved waste for %2 of the template. Both values go into a single arg call, which
// fills the two places in one pass, so a percent sign inside a value is not taken for a
// placeholder.
QString odpad(const char* kod, const char* ktg) {
    return QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod></katalogoveCisloOdpadu>"
                          "<kategorieOdpaduVyberVycet>%2</kategorieOdpaduVyberVycet></odpadSeq>")
        .arg(QLatin1String(kod), QLatin1String(ktg));
}

// The default wastes. The middle one carries the category O_N, which the tables store as N; the
// other two keep O. The codes rise, so results sorted by code come back in this same order.
const QString kTriOdpady = odpad("170101", "O") + odpad("170102", "O_N") + odpad("200199", "O");

class HlaseniZarizeni : public ::testing::Test {
  protected:
    // Runs after each test body and before dir and boxy are destroyed. The call is static, so what
    // it clears does not belong to the fixture and would otherwise outlive it into the next test.
    ~HlaseniZarizeni() override { TGeh::p_Clear(); }
    // Writes the filled template to zar.xml and returns its path. The name is fixed, so a second
    // call in one test overwrites the first report; a data set has to finish its import before the
    // next call. A null majitel leaves an empty ic element, not a missing one.
    QString soubor(const QString& majitel = QStringLiteral("4711"), const QString& odpady = kTriOdpady) {
        const QString p = dir.filePath(QStringLiteral("zar.xml"));
        // Owner and wastes are filled in together, so the inserted waste XML is not searched for
        // placeholders again. The text goes out as UTF-8 because the template holds Czech letters.
        zapis(p, QString::fromUtf8(kZprava).arg(majitel, odpady).toUtf8());
        // The returned type is not used. Each test that writes a report by hand makes the same
        // call after writing and before the import.
        TDS2012::GetHlaseniType(p);
        return p;
    }
    // Static so that the priprav lambda of the second-import test can call it without capturing
    // the fixture. It fills the code-books for the zarizeniDbScript tables; tests on the shared
    // layout insert their own ZUJ and OKEC rows instead.
    static void ciselnikyTlm(NamedTestDb& d) { exportnidata::zarizeniCiselniky(d); }
    // The directory and the files in it are deleted with the fixture, so no report or export
    // passes from one test to another.
    QTemporaryDir dir;
    // Gathers the message boxes over the whole test and is not emptied between imports. A count of
    // one after two imports therefore also says that the other import showed none.
    Boxy boxy;
};

TEST_F(HlaseniZarizeni, ApprovedWastesWithOneAlreadyThere) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    // The reporter becomes subject 1; its second waste is approved already.
    tlm.exec(QStringLiteral("insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO, POZN) "
                            "values (1, 1, 'Z', '170102', 'N', 1, 'dříve')"));
    program(&tlm.db());
    TDS2012_zar ds(soubor(), &tlm.db(), QStringLiteral("novak"), nullptr);
    // An assertion that stops the test, since the queries below would only repeat the failure if
    // nothing had been imported.
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    // The waste already in the table must be passed over silently. A waste refused for another
    // reason does raise a box, as the failure test shows.
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    // This layout keeps the IČO as a plain number, 4711; the shared layout stores the same firm as
    // 00004711. The id 1 is what the SCHVALODP row inserted above counts on.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where ICO = 4711")), QStringLiteral("1"));
    // Three rows and not four: 170102 came in the report as O_N, which is N in the table, and met
    // the row that was there. The inner select sorts first so that list joins the rows in code
    // order.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(KOD_ODP || ':' || KTG || ':' || TYPZAR || ':' || SCHVALENO, ';') "
                                               "from (select * from SCHVALODP order by KOD_ODP)")),
              QStringLiteral("170101:O:Z:1;170102:N:Z:1;200199:O:Z:1"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select POZN from SCHVALODP where KOD_ODP = '170102'")),
              QStringLiteral("dříve"));  // the row already there stays as it was
    // Reads one column or expression of the facility. There is no where clause, so it relies on
    // ZARIZENI holding a single row; null comes back as 'nic', which tells it apart from an empty
    // text or a zero.
    const auto sl = [&](const char* sloupec) {
        return hodnota(tlm.db(), QStringLiteral("select coalesce(%1, 'nic') from ZARIZENI").arg(QLatin1String(sloupec)));
    };
    EXPECT_EQ(sl("ID_SUB"), QStringLiteral("1"));
    // The owner's ic in the report is 4711, the reporter's own, so both ids point to the same
    // subject and no second one is made.
    EXPECT_EQ(sl("ID_SUBMAJ"), QStringLiteral("1"));
    EXPECT_EQ(sl("PORADCIS"), QStringLiteral("1"));
    EXPECT_EQ(sl("KOD_ZARIZ"), QStringLiteral("1.1.1"));
    EXPECT_EQ(sl("KOD_IDENT"), QStringLiteral("CZA00777"));
    EXPECT_EQ(sl("MOBILNI"), QStringLiteral("0"));
    // Multiplied by ten and cast so that the decimal is compared exactly, whatever way the driver
    // prints a fraction: 12.7 gives 127, while a capacity cut to whole tonnes would give 120.
    EXPECT_EQ(sl("cast(KAPPROJ * 10 as integer)"), QStringLiteral("127"));
    EXPECT_EQ(sl("cast(DATPOVOL as varchar(10))"), QStringLiteral("2010-05-01"));
    // The report says bezOmezeni, operation without a limit, so there is no year of ending and the
    // column stays null.
    EXPECT_EQ(sl("ROKUKONC"), QStringLiteral("nic"));
    // Null for a like reason: the report carries neniDocasneOdstavena, so it gives no date here.
    EXPECT_EQ(sl("DATZNOVU"), QStringLiteral("nic"));
    // The reporter's municipality comes from iczujKod, its name from the code-book.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select NUTS5 || ';' || OBEC from SUBJEKT")), QStringLiteral("500054;Praha 1"));
    // The data set still holds the section it read after the import is done, with the capacity as
    // the text of the report and not as a number.
    EXPECT_EQ(ds.zarizeni.projektovaKapacitaTunyZaRok, QStringLiteral("12.7"));
}

TEST_F(HlaseniZarizeni, OwnerZeroIsTheReporterAndOtherOwnersAreCreated) {
    // An ic of 0 and one that is no number both fall back to the reporter, 4711. A real number
    // that no subject has yet, 9876, must lead to a new subject. An empty ic is another matter and
    // refuses the import, see the failure test.
    const struct {
        const char* ic;
        qint32 icoMajitele;
    } pripady[] = {{"0", 4711}, {"abc", 4711}, {"9876", 9876}};
    for (const auto& p : pripady) {
        // A new database for each case, so a subject created for one owner cannot be found by the
        // next case.
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
        ciselnikyTlm(tlm);
        program(&tlm.db());
        TDS2012_zar ds(soubor(QString::fromLatin1(p.ic)), &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << p.ic << " " << boxy.vse().toStdString();
        // The owner is followed through the join and compared by IČO, not by id. If ID_SUBMAJ
        // pointed to no subject the join would give no row, so this also shows that the new owner
        // was really stored.
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select S.ICO from ZARIZENI Z join SUBJEKT S on S.ID_SUB = Z.ID_SUBMAJ")),
                  QString::number(p.icoMajitele))
            << p.ic;
    }
}

TEST_F(HlaseniZarizeni, SharedDatabaseLayout) {
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirZarizeniScript());
    // The facility's ORP comes from this row: iczujKod 500054 leads to 1100. The report itself
    // names 1000 as its verifying office, so the 1100 expected below can only come from the
    // code-book.
    vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha 1', '1100')"));
    vaz.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38210', 'Odstraňování odpadů')"));
    // The owner is stored beforehand under the eight-digit form of its number. The report gives
    // 42, which has to be padded to 00000042 to find it.
    vaz.exec(QStringLiteral("insert into FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV, FIR_TYP) "
                            "values ('00000042', '500054', '0', 'Majitel a.s.', 1)"));
    program(&vaz.db());
    TDS2012_zar ds(soubor(QStringLiteral("42")), &vaz.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ImportData(&vaz.db(), nullptr)) << boxy.vse().toStdString();
    // In order: ORP, sequence number, reporter, owner, the owner's establishment 0 as in the FIRMA
    // row above, the kind of facility and the mobile flag. Both firm numbers appear in their
    // padded form.
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select ZAR_ORP || ';' || ZAR_PORADI || ';' || ZAR_FIRKOD || ';' || "
                                               "ZAR_MAJKOD || ';' || ZAR_MAJPRO || ';' || ZAR_KOD || ';' || ZAR_MOBILNI "
                                               "from ZARIZENI")),
              QStringLiteral("1100;1;00004711;00000042;0;1.1.1;0"));
    // Each waste repeats the ORP and sequence number of its facility. No waste was stored
    // beforehand, so the N of 170102 is here the import's own translation of O_N.
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select list(POZ_ORP || ':' || POZ_PORADI || ':' || POZ_KOD || ':' || "
                                               "POZ_KTG, ';') from (select * from POVODPZAR order by POZ_KOD)")),
              QStringLiteral("1100:1:170101:O;1100:1:170102:N;1100:1:200199:O"));
}

// Three refusals in one test. The first two run on the same database, which is counted only after
// both; the third has a database of its own.
TEST_F(HlaseniZarizeni, FailuresLeaveTheDatabaseAsItWas) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    {
        // The null owner leaves the ic element empty. Unlike 0 or a text, this is not read as the
        // reporter but ends the import with an exception, whose message chyba hands back.
        TDS2012_zar ds(soubor(QString()), &tlm.db(), QStringLiteral("novak"), nullptr);
        EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
                  QStringLiteral("Data neobsahují IČO majitele zařízení!"));
    }
    {
        // A waste that the table refuses for another reason than the key: the box, no import.
        TDS2012_zar ds(soubor(QStringLiteral("4711"), odpad("170101", "O") + odpad("1701019999", "O")), &tlm.db(),
                       QStringLiteral("novak"), nullptr);
        // The first waste is good and the second has a code of ten digits, so the refusal comes
        // when the facility and one waste have already been dealt with. The zero counts below show
        // that these go too, not just the bad row.
        EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }), QStringLiteral("Chyba při importu dat do databáze!"));
        // An assertion, because the next lines index the first box. It also covers the missing
        // owner above, which must raise its exception without a box.
        ASSERT_EQ(boxy.texty.size(), 1);
        // Only the beginning is compared, up to the blank line after the code and category;
        // whatever the box adds behind it may change freely.
        EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral(
            "Chyba při importu odpadů povolených na zařízení!\r\n\r\nKód odpadu: \t 1701019999\r\nKategorie: \t O\r\n\r\n")))
            << boxy.vse().toStdString();
        EXPECT_EQ(boxy.titulky[0], QStringLiteral("Upozornění"));
    }
    // The working tables of both refused imports, counted together. The code-books are left out,
    // since ciselnikyTlm filled them itself.
    for (const char* tabulka : {"SUBJEKT", "SUB_PARAMS", "ZARIZENI", "SCHVALODP"})
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))),
                  QStringLiteral("0"))
            << tabulka;
    // The tables are the very ones that take the import under the name dbtlm.fdb. Only the file
    // name differs, so it is the name that decides whether the layout is supported.
    NamedTestDb jina(QStringLiteral("dbvargo.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(jina);
    program(&jina.db());
    TDS2012_zar ds(soubor(), &jina.db(), QStringLiteral("novak"), nullptr);
    EXPECT_EQ(chyba([&] { ds.ImportData(&jina.db(), nullptr); }),
              QStringLiteral("Nepodporovaný typ databáze! Nelze uložit zařízení."));
    // The type of the database must be refused before the reporter is entered, or in any case
    // leave no subject behind.
    EXPECT_EQ(hodnota(jina.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
}

// A second import of one reporter's facility is refused and adds nothing: on the main
// layout the reporter's working number is taken, refused before anything is written; on the shared layout the firm row counts as stored and the facility
// table's key (reporter and sequence number) refuses the row, before its approved wastes.
// The first import's rows stay as they were.
TEST_F(HlaseniZarizeni, SecondImportOfTheReporterAddsNothing) {
    // The two layouts refuse in different ways, and so do the expected texts: on dbtlm.fdb it is a
    // whole sentence of the importer, on vazivir.fdb the name of the table's constraint. The
    // queries at the end of each case list the rows that must stay as the first import left them,
    // facility, wastes and subjects alike.
    const std::vector<TDruhyImport> pripady = {
        {"dbtlm.fdb", true,
         // The seat the first import stored is found again: the establishment's number alone.
         QStringLiteral("Hlášení nelze importovat: databáze již používá číslo subjektu 1, které import přiděluje "
                        "subjektu hlášení (například po dřívějším importu). Importujte hlášení do databáze, která "
                        "toto číslo nepoužívá, například do nově založené."),
         QString(),
         {QStringLiteral("select list(ID_SUB || ';' || PORADCIS || ';' || ID_SUBMAJ || ';' || KOD_ZARIZ, '|') "
                         "from ZARIZENI"),
          QStringLiteral("select list(KOD_ODP || ':' || KTG, ',') from (select * from SCHVALODP order by KOD_ODP)"),
          QStringLiteral("select list(ID_SUB || ';' || ICO || ';' || KOD_PRO, '|') from SUBJEKT"),
          QStringLiteral("select count(*) from SUB_PARAMS")}},
        {"vazivir.fdb", false, QStringLiteral("UQ_ZARIZENI"), QString(),
         {QStringLiteral("select list(ZAR_FIRKOD || ';' || ZAR_FIRPRO || ';' || ZAR_PORADI || ';' || ZAR_KOD, '|') "
                         "from ZARIZENI"),
          QStringLiteral("select list(POZ_KOD || ':' || POZ_KTG, ',') from (select * from POVODPZAR order by POZ_KOD)"),
          QStringLiteral("select list(FIR_KOD || ';' || FIR_ZUJ || ';' || FIR_PRO, '|') from FIRMA")}},
    };
    TDruhyImportDruhu druh;
    // Prepares each database by its layout, since the code-book tables have other names and
    // columns in the two. Without these rows the first import would lack the municipality and the
    // activity code that the report refers to.
    druh.priprav = [](NamedTestDb& d, const TDruhyImport& p) {
        if (p.tlm) {
            ciselnikyTlm(d);
        } else {
            d.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha 1', '1100')"));
            d.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38210', 'Odstraňování odpadů')"));
        }
    };
    // Called for the report to import; the arguments are the defaults, so each call writes the
    // same text to the same path.
    druh.soubor = [this] { return soubor(); };
    // Each import gets a data set of its own, so the refusal is met by a reader that has no
    // earlier import behind it. The next test keeps one data set for both imports and meets a
    // different refusal.
    druh.importuj = [](const QString& f, db::Database* d) {
        TDS2012_zar ds(f, d, QStringLiteral("novak"), nullptr);
        return ds.ImportData(d, nullptr);
    };
    druh.neprazdny = 1;
    druhyImportNicNepridava(druh, pripady, boxy);
}

// Entering the reporter into the working table can refuse it: the data set still holds
// there the establishment of its first import, and the same establishment (IČO, code and
// ZÚJ) at another street is a duplicate. The refusal ends the import with its box; nothing
// reaches the next target.
TEST_F(HlaseniZarizeni, ReporterRefusedByTheWorkingTableEndsTheImport) {
    // Two databases with the same tables. The second starts with code-books only, so a duplicate
    // reported there cannot come from its stored rows.
    NamedTestDb prvni(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    NamedTestDb druhy(QStringLiteral("dbtlm_cil.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(prvni);
    ciselnikyTlm(druhy);
    const QString f = dir.filePath(QStringLiteral("provozovna.xml"));
    // Writes the report with a given street, under one path, because the data set is bound to that
    // path and reads the file anew on each import.
    const auto zprava = [&](const QString& ulice) {
        QString x = QString::fromUtf8(kZprava).arg(QStringLiteral("4711"), kTriOdpady);
        // The template has no icp, so one is added. With the same IČO, icp and ZÚJ in both reports
        // the establishment counts as one and the same, and only the street tells the two apart.
        x.replace(QStringLiteral("<nazev>Drtírna</nazev>"), QStringLiteral("<nazev>Drtírna</nazev><icp>1000000001</icp>"));
        x.replace(QStringLiteral("<ulice>Polní</ulice>"), QStringLiteral("<ulice>%1</ulice>").arg(ulice));
        zapis(f, x.toUtf8());
        TDS2012::GetHlaseniType(f);
    };
    zprava(QStringLiteral("Polní"));
    program(&prvni.db());
    // Built once and used for both imports. A new data set for the second would not hold the
    // establishment of the first, and there would be nothing to collide with.
    TDS2012_zar ds(f, &prvni.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ImportData(&prvni.db(), nullptr)) << boxy.vse().toStdString();
    // Makes sure that the first import really stored its facility; the refusal below depends on it
    // having gone through.
    ASSERT_EQ(hodnota(prvni.db(), QStringLiteral("select count(*) from ZARIZENI")), QStringLiteral("1"));

    zprava(QStringLiteral("Krátká"));
    program(&druhy.db());
    // Turns the same data set to the second database without emptying what it holds from the
    // first.
    ds.SetDb(&druhy.db());
    EXPECT_EQ(chyba([&] { ds.ImportData(&druhy.db(), nullptr); }), QStringLiteral("Chyba při importu dat do databáze!"));
    // The only box of the test, so the first import must have been silent.
    ASSERT_EQ(boxy.texty.size(), 1) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty[0].startsWith(QStringLiteral("V importovaných datech je nepřípustná duplicita subjektů.")))
        << boxy.texty[0].toStdString();
    // The first import's establishment and the refused one.
    EXPECT_TRUE(boxy.texty[0].contains(QStringLiteral("Adresa: Polní 12, Praha 1, 11000 \r\n00004711, , Drtírna, "
                                                      "ZÚJ 500054. Adresa: Krátká 12, Praha 1, 11000")))
        << boxy.texty[0].toStdString();
    for (const char* tabulka : {"SUBJEKT", "SUB_PARAMS", "ZARIZENI", "SCHVALODP"})
        EXPECT_EQ(hodnota(druhy.db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))),
                  QStringLiteral("0"))
            << tabulka;
}

TEST_F(HlaseniZarizeni, ReadersAndHeaderDialogWithoutDatabase) {
    // The class is chosen from the report itself, here through the common base type. The cast
    // below only looks at the object; obecny keeps owning it to the end of the test.
    std::unique_ptr<TDS2012> obecny = TDS2012::GetStandard(soubor());
    auto* ds = dynamic_cast<TDS2012_zar*>(obecny.get());
    ASSERT_NE(ds, nullptr);
    // Reads the file into the object with no database at hand. The getters below draw on what it
    // read, so it has to come first.
    ASSERT_TRUE(ds->Import2Object());
    EXPECT_EQ(ds->GetRokHlaseni(), 2012);
    // The seat bears the establishment code 0, the same value that marks it in the shared layout's
    // FIR_PRO.
    EXPECT_EQ(ds->GetSubjektFromOhlasovatel(subSidlo).uKodPro, QStringLiteral("0"));
    const TSubjekt provoz = ds->GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(provoz.uNUTS5, QStringLiteral("500054"));
    EXPECT_EQ(ds->GetSubParamsFromOhlasovatel().supMobil, QStringLiteral("777888999"));
    // The establishment is handed in by the caller, while the owner is read from sekce3: 4711
    // there gives z.majitel.
    const TDS2012Zarizeni z = ds->GetZarizeniFromSekce4(provoz);
    EXPECT_EQ(z.poradCis, 1);
    EXPECT_EQ(z.majitel.uICO, 4711);
    EXPECT_FALSE(z.mobilniZarizeni);
    EXPECT_EQ(z.datumZahajeniProvozu, QStringLiteral("2010-06-01"));
    // Empty and not zero, because the report declares operation without a limit.
    EXPECT_TRUE(z.rokPredpokladanehoUkonceniProvozu.isEmpty());

    // Pairs a field of the dialog with the text it must show. The IČO is padded to 00004711
    // although the report writes 4711, and a value the report does not give shows as an empty
    // field.
    hlavickatest::ocekavejHlavicku(*ds, {
        {&TfrmXmlHlavicka2012_zar::edtKodHlaseni, QStringLiteral("F_ODP_ZAR")},
        {&TfrmXmlHlavicka2012_zar::edtPopisHlaseni, QStringLiteral("zařízení")},
        {&TfrmXmlHlavicka2012_zar::edtIc, QStringLiteral("00004711")},
        {&TfrmXmlHlavicka2012_zar::edtZeme, QString()},
        {&TfrmXmlHlavicka2012_zar::edtNazevProvozovny, QStringLiteral("Drtírna")},
        {&TfrmXmlHlavicka2012_zar::edtPrijmeni, QStringLiteral("Malá")},
        {&TfrmXmlHlavicka2012_zar::edtSidloAdresa, QStringLiteral("Dlouhá 1, Praha")},
        // Only zujKod is shown; the report gives iczujKod.
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaZuj, QString()},
        {&TfrmXmlHlavicka2012_zar::edtProvozovnaCp, QStringLiteral("12")},
    });
}

// --- Export ----------------------------------------------------------------------

// The fixture subjects of the export.
void exportniData(NamedTestDb& d) { exportnidata::zarizeniData(d); }
using ExportniDb = exportnidata::ZarizeniDb;

TEST_F(HlaseniZarizeni, ExportReadsBackInItsElementOrder) {
    // The subjects and facilities come from the shared export fixture, so the ids, phone numbers
    // and years expected below are those of its rows and not of kZprava.
    ExportniDb tlm;
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    TDS2012_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds.ExportData(101, osAktualneNastaveny, 2012, nullptr)) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
    TXmlCteni x(f);
    ASSERT_TRUE(x.nacteno());
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZAR/@version")), QStringLiteral("2012"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZAR/@revision")), QStringLiteral("2"));
    // Child names are joined into one string, so a missing, an extra and a misplaced element all
    // fail the same comparison. The same is done for the other sections.
    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_ZAR")).join(QLatin1Char(',')),
              QStringLiteral("meta-info,sekce1,sekce2,sekce3,sekce4"));
    EXPECT_EQ(x.text(QStringLiteral("//meta-info/custom-data")),
              QStringLiteral("Tolmark s.r.o. - datový standard F_ODP_ZAR_2012_2"));
    const QString s1 = QStringLiteral("/F_ODP_ZAR/sekce1");
    // The export puts overovatel after provozovna, while the template for the import has it before
    // ohlasovatel. The reader takes the template's order, but the writer has to keep this one.
    EXPECT_EQ(x.deti(s1).join(QLatin1Char(',')),
              QStringLiteral("radneDoplneneHlaseni,zmenaHlasenaKeDni,rok,ohlasovatel,provozovna,overovatel,"
                             "hlaseniVyplnil,overovatelOstatni,ohlasovatelOstatni,provozovnaOstatni"));
    EXPECT_EQ(x.pocet(s1 + QStringLiteral("/radneDoplneneHlaseni/radne")), 1);
    EXPECT_EQ(x.text(s1 + QStringLiteral("/rok")), QStringLiteral("2012"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/ohlasovatel/ohlasovatel/ohlasovatelIdentifikatorVyber/ic")),
              QStringLiteral("00004711"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/ohlasovatel/cznace")), QStringLiteral("38210"));  // the seat's
    EXPECT_EQ(x.text(s1 + QStringLiteral("/provozovna/provozovna/icp")), QStringLiteral("1000000001"));
    const QString a = s1 + QStringLiteral("/provozovna/umisteni/neniVSidle/adresaProvozovna/adresa/adresaVyber/"
                                          "adresaNonIszr/adresaCr");
    // The export names the municipality by zujKod and zujNazev, where the import template uses
    // iczujKod. House number and street number are elements of their own.
    EXPECT_EQ(x.deti(a).join(QLatin1Char(',')), QStringLiteral("zujKod,zujNazev,ulice,cisloDomovni,cisloOrientacni,psc"));
    EXPECT_EQ(x.text(a + QStringLiteral("/cisloDomovni")), QStringLiteral("12"));
    EXPECT_EQ(x.text(a + QStringLiteral("/psc")), QStringLiteral("11500"));
    EXPECT_EQ(x.text(s1 + QStringLiteral("/overovatel/orpSop/orpSopText")), QStringLiteral("Praha"));
    const QString k = s1 + QStringLiteral("/hlaseniVyplnil/kontakt");
    EXPECT_EQ(x.text(s1 + QStringLiteral("/hlaseniVyplnil/jmeno")), QStringLiteral("Eva"));
    EXPECT_EQ(x.deti(k).join(QLatin1Char(',')), QStringLiteral("email,telefon,mobil"));  // no fax number, no fax
    // The number stands before the prefix for telefon and after it for mobil, see below. The two
    // orders differ on purpose of the format, so one common writer for both would break one of
    // them.
    EXPECT_EQ(x.deti(k + QStringLiteral("/telefon")).join(QLatin1Char(',')), QStringLiteral("cislo,predvolba"));
    EXPECT_EQ(x.text(k + QStringLiteral("/telefon/predvolba")), QStringLiteral("00420"));
    EXPECT_EQ(x.deti(k + QStringLiteral("/mobil")).join(QLatin1Char(',')), QStringLiteral("predvolba,cislo"));
    EXPECT_EQ(x.text(k + QStringLiteral("/mobil/predvolba")), QStringLiteral("00420"));

    EXPECT_EQ(x.deti(QStringLiteral("/F_ODP_ZAR/sekce2/mistoUmisteniZarizeni")).join(QLatin1Char(',')),
              QStringLiteral("obec,iczuj"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZAR/sekce3/majitel/majitel/ic")), QStringLiteral("00004711"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZAR/sekce3/majitelOstatni/cznace")), QStringLiteral("38210"));
    const QString s4 = QStringLiteral("/F_ODP_ZAR/sekce4");
    EXPECT_EQ(x.deti(s4).join(QLatin1Char(',')),
              QStringLiteral("druhZarizeni,identifikacniKodZrizeni,mobilniZarizeni,popisTechnologie,"
                             "nazevVyrobceTechnologie,datumPovoleniProvozu,datumZahajeniProvozu,ukonceniProvozu,"
                             "projektovaKapacitaTunyZaRok,docasneOdstavena,katalogOdpadu"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/druhZarizeni")), QStringLiteral("1.1.1"));  // the lowest PORADCIS
    EXPECT_EQ(x.text(s4 + QStringLiteral("/mobilniZarizeni")), QStringLiteral("true"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/popisTechnologie")), QStringLiteral("Drcení"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/datumPovoleniProvozu")), QString());  // before 1900
    EXPECT_EQ(x.text(s4 + QStringLiteral("/datumZahajeniProvozu")), QStringLiteral("2010-06-01"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/ukonceniProvozu/rokPredpokladanehoUkonceniProvozu")), QStringLiteral("2030"));
    EXPECT_EQ(x.text(s4 + QStringLiteral("/projektovaKapacitaTunyZaRok")), QStringLiteral("12"));
    EXPECT_EQ(x.pocet(s4 + QStringLiteral("/docasneOdstavena/neniDocasneOdstavena")), 1);
    EXPECT_EQ(x.texty(s4 + QStringLiteral("/katalogOdpadu/odpadSeq/katalogoveCisloOdpadu/kod")).join(QLatin1Char(',')),
              QStringLiteral("170101,200199"));
    // XPath counts from one, so this is the second waste, 200199.
    EXPECT_EQ(x.text(s4 + QStringLiteral("/katalogOdpadu/odpadSeq[2]/katalogoveCisloOdpadu/nazev")),
              QStringLiteral("Další frakce / dubové"));
    EXPECT_EQ(x.deti(s4 + QStringLiteral("/katalogOdpadu/odpadSeq[1]")).join(QLatin1Char(',')),
              QStringLiteral("katalogoveCisloOdpadu,kategorieOdpaduVyberVycet"));

    // A null capacity is written as 0.
    tlm.exec(QStringLiteral("update ZARIZENI set KAPPROJ = null where PORADCIS = 1"));
    // A new file and a new data set, so the zero can only come from this export and not from the
    // one checked above.
    const QString f2 = dir.filePath(QStringLiteral("export2.xml"));
    TDS2012_zar ds2(f2, &tlm.db(), QStringLiteral("novak"), nullptr);
    ASSERT_TRUE(ds2.ExportData(101, osAktualneNastaveny, 2012, nullptr)) << boxy.vse().toStdString();
    EXPECT_EQ(TXmlCteni(f2).text(s4 + QStringLiteral("/projektovaKapacitaTunyZaRok")), QStringLiteral("0"));
}

// The establishment in another district than its seat: the facility report goes to the
// establishment's ORP, which its location names as well; an establishment at its seat's
// address goes to the seat's ORP.
TEST_F(HlaseniZarizeni, VerifyingOrpIsTheEstablishmentsAwayFromTheSeat) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    exportniData(tlm);
    // Adds a second ORP and a municipality that belongs to it, so that an establishment can lie
    // outside the office of its seat.
    tlm.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('2000', 'Lhota')"));
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500011', 'Lhota', 'CZ020', '2000')"));
    program(&tlm.db());
    // zmena is the set list of an update. The expected texts are parts joined by blanks: code and
    // name for the verifying office, code, name and municipality for the location. Two blanks
    // alone mean three empty parts, as an establishment at its seat's address has no location of
    // its own.
    const struct {
        const char* nazev;
        const char* zmena;
        const char* overovatel;
        const char* umisteni;
    } pripady[] = {
        {"jinde", "NUTS5 = '500011', OBEC = 'Lhota'", "2000 Lhota", "2000 Lhota 500011"},
        {"v sídle", "ULICE = 'Dlouhá 1', OBEC = 'Praha 1', PSC = '11000', NUTS5 = '500054'", "1000 Praha", "  "},
    };
    for (const auto& p : pripady) {
        // Both cases change the same row, one after the other. The second therefore sets NUTS5 and
        // OBEC again besides street and postcode, or it would still carry the municipality of the
        // first.
        tlm.exec(QStringLiteral("update SUBJEKT set %1 where ID_SUB = 101").arg(QString::fromUtf8(p.zmena)));
        const QString f = dir.filePath(QStringLiteral("orp.xml"));
        TDS2012_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ExportData(101, osAktualneNastaveny, 2012, nullptr)) << p.nazev << " " << boxy.vse().toStdString();
        ocekavejOrp(f, QStringLiteral("F_ODP_ZAR"), QString::fromUtf8(p.overovatel), QString::fromUtf8(p.umisteni),
                    p.nazev);
    }
}

TEST_F(HlaseniZarizeni, ExportWithoutFacilityShowsTheBoxAndKeepsTheEarlierFile) {
    ExportniDb tlm;
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    // Something must stand at the target path beforehand, or the test could not tell a file left
    // alone from one never written.
    zapis(f, "dřívější");
    TDS2012_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    // A subject without a facility is an ordinary outcome: a box and false. An unknown subject, as
    // with 555 below, is an error and throws.
    EXPECT_FALSE(ds.ExportData(100, osAktualneNastaveny, 2012, nullptr));
    EXPECT_EQ(boxy.vse(), QStringLiteral("Nebyly nalezeny údaje o zařízení!"));
    EXPECT_EQ(boxy.titulky.value(0), QStringLiteral("Upozornění"));
    // Compared byte for byte, so an export that emptied or began the file before finding that
    // there is no facility would fail here.
    EXPECT_EQ(precti(f), QByteArray("dřívější"));
    EXPECT_EQ(chyba([&] { ds.ExportData(555, osAktualneNastaveny, 2012, nullptr); }),
              QStringLiteral("Nebyl nalezen subjekt s ID=555!"));
}

TEST_F(HlaseniZarizeni, DriverImportsAndExports) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    const QString cesta = tlm.db().databaseName();
    // The driver opens the database itself from its path, so the test lets go of its own
    // connection first and opens it again only for the last query.
    tlm.db().close();
    const TBeh i = spustDriver({QStringLiteral("import"), soubor(), cesta});
    EXPECT_EQ(i.kod, 0) << i.vystup.toStdString() << i.chyby.toStdString();
    EXPECT_TRUE(i.vystup.contains(QStringLiteral("import dokončen"))) << i.vystup.toStdString();
    const QString f = dir.filePath(QStringLiteral("export.xml"));
    // The subject id 1 is the one the import has just given to the reporter, so this run depends
    // on the one before.
    const TBeh e = spustDriver({QStringLiteral("export"), QStringLiteral("zar"), cesta, QStringLiteral("1"),
                                QStringLiteral("osAktualneNastaveny"), QStringLiteral("2012"), f});
    EXPECT_EQ(e.kod, 0) << e.vystup.toStdString() << e.chyby.toStdString();
    TXmlCteni x(f);
    // All three wastes of the report come back, in code order.
    EXPECT_EQ(x.texty(QStringLiteral("//katalogOdpadu/odpadSeq/katalogoveCisloOdpadu/kod")).join(QLatin1Char(',')),
              QStringLiteral("170101,170102,200199"));
    EXPECT_EQ(x.text(QStringLiteral("/F_ODP_ZAR/sekce4/identifikacniKodZrizeni")), QStringLiteral("CZA00777"));
    tlm.db().open();
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SCHVALODP")), QStringLiteral("3"));
}

}  // namespace

// A capacity or a year that is no such value refuses the report before anything is written.
TEST_F(HlaseniZarizeni, NumbersThatAreNoNumberRefuseTheReport) {
    // zprava is the message without its common beginning, which is added at the comparison. Each
    // fragment ends with the opening bracket of the closing tag, so it covers the whole value of
    // the element and not just its start.
    struct TPripad {
        QString nahrad, za, zprava;
    } pripady[] = {
        {QStringLiteral("<projektovaKapacitaTunyZaRok>12.7<"), QStringLiteral("<projektovaKapacitaTunyZaRok>12,7 t<"),
         QStringLiteral("prvek „projektovaKapacitaTunyZaRok“ (/F_ODP_ZAR/sekce4/projektovaKapacitaTunyZaRok) má "
                        "hodnotu „12,7 t“, která není množstvím (nezáporným číslem).")},
        {QStringLiteral("<rok>2012<"), QStringLiteral("<rok>12<"),
         QStringLiteral("prvek „rok“ (/F_ODP_ZAR/sekce1/rok) má hodnotu „12“, která není rokem (čtyřmi číslicemi).")},
        {QStringLiteral("<mobilniZarizeni>false<"), QStringLiteral("<mobilniZarizeni>ano<"),
         QStringLiteral("prvek „mobilniZarizeni“ (/F_ODP_ZAR/sekce4/mobilniZarizeni) má hodnotu „ano“, která není "
                        "logickou hodnotou (true, false, 1 nebo 0).")},
        {QStringLiteral("<mobilniZarizeni>false<"), QStringLiteral("<mobilniZarizeni>2<"),
         QStringLiteral("prvek „mobilniZarizeni“ (/F_ODP_ZAR/sekce4/mobilniZarizeni) má hodnotu „2“, která není "
                        "logickou hodnotou (true, false, 1 nebo 0).")},
    };
    // Every case starts from an empty database and a full template, so only one value is wrong at
    // a time and the message can name a single element.
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.za.toStdString());
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
        ciselnikyTlm(tlm);
        program(&tlm.db());
        const QString f = dir.filePath(QStringLiteral("zar.xml"));
        QString text = QString::fromUtf8(kZprava).arg(QStringLiteral("4711"), kTriOdpady);
        // If the template were changed and the fragment no longer matched, the replacement would
        // do nothing and a valid report would be imported. This stops the case with the true
        // cause.
        ASSERT_TRUE(text.contains(p.nahrad));
        zapis(f, text.replace(p.nahrad, p.za).toUtf8());
        TDS2012::GetHlaseniType(f);
        TDS2012_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
                  QStringLiteral("Hlášení nelze importovat: ") + p.zprava);
        // The capacity and the mobile flag stand in sekce4, far behind the reporter in sekce1;
        // even so the reporter must not have been stored.
        for (const char* tabulka : {"SUBJEKT", "SUB_PARAMS", "ZARIZENI", "SCHVALODP"})
            EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))),
                      QStringLiteral("0"))
                << tabulka;
    }
}

// Whether the facility is mobile, as the report gives it: a report without the element
// (or with it empty) does not say the facility is mobile and stores 0, as a false value
// does; each logical value the schema writes stores its own. Both layouts, through the
// import; the reader's facility record alike.
TEST_F(HlaseniZarizeni, MobileFacilityStoredAsTheReportGivesIt) {
    // The values cover absence, an empty element, blanks only, and the four logical values. Blanks
    // around a value are dropped: " 1 " stores 1, and two blanks count as empty and store 0.
    const struct {
        const char* prvek;  // what stands in place of <mobilniZarizeni>false</mobilniZarizeni>
        // The flag as text, because it is both joined into the expected row and compared by its
        // first character with the reader's result.
        const char* ulozeno;
    } pripady[] = {
        {"", "0"},
        {"<mobilniZarizeni/>", "0"},
        {"<mobilniZarizeni>  </mobilniZarizeni>", "0"},
        {"<mobilniZarizeni>true</mobilniZarizeni>", "1"},
        {"<mobilniZarizeni> 1 </mobilniZarizeni>", "1"},
        {"<mobilniZarizeni>0</mobilniZarizeni>", "0"},
        {"<mobilniZarizeni>false</mobilniZarizeni>", "0"},
    };
    const QString f = dir.filePath(QStringLiteral("zar.xml"));
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.prvek);
        QString text = QString::fromUtf8(kZprava).arg(QStringLiteral("4711"), kTriOdpady);
        const QString puvodni = QStringLiteral("<mobilniZarizeni>false</mobilniZarizeni>");
        // Guards the replacement below; without a match all cases would import the template's
        // false, and those expecting 0 would pass without testing anything.
        ASSERT_TRUE(text.contains(puvodni));
        zapis(f, text.replace(puvodni, QString::fromUtf8(p.prvek)).toUtf8());
        TDS2012::GetHlaseniType(f);
        {
            // The inner block ends the data set and the database of the main layout before the
            // shared one is set up.
            NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
            ciselnikyTlm(tlm);
            program(&tlm.db());
            TDS2012_zar ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
            ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
            // The identification code stands next to the replaced element in the report; reading
            // it back shows that taking the element out or emptying it does not disturb its
            // neighbour.
            EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select MOBILNI || ';' || KOD_IDENT from ZARIZENI")),
                      QString::fromLatin1(p.ulozeno) + QStringLiteral(";CZA00777"));
            // An empty subject is enough here, as the flag is read from the report and does not
            // depend on the establishment.
            EXPECT_EQ(ds.GetZarizeniFromSekce4(TSubjekt()).mobilniZarizeni, *p.ulozeno == '1');
        }
        NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirZarizeniScript());
        vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha 1', '1100')"));
        vaz.exec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38210', 'Odstraňování odpadů')"));
        program(&vaz.db());
        TDS2012_zar ds(f, &vaz.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&vaz.db(), nullptr)) << boxy.vse().toStdString();
        // The same report file as above, now in the shared layout, whose column must hold the same
        // 0 or 1.
        EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select ZAR_MOBILNI || ';' || ZAR_IDENT from ZARIZENI")),
                  QString::fromLatin1(p.ulozeno) + QStringLiteral(";CZA00777"));
    }
    // Checked once at the end, as boxy gathers over the whole test: seven cases in two layouts,
    // fourteen imports, and none may show a box.
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();
}
