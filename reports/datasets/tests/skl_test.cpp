// The landfill report: import into both layouts, the bank statement, the readers and the
// header dialog, the export read back in its element order, and the round trip.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "ZarSklTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/ZarizeniDb.h"
#include "uDS2012_skl.h"

using namespace zarskltest;

namespace {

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
    QString majitel = QStringLiteral("4711");
    QString ukonceni = QStringLiteral("<ukonceniProvozu><bezOmezeni/></ukonceniProvozu>");
    QString plynAZbytek = QStringLiteral(
        "<skladkovyPlyn><jeOdcerpavan><neniVyuzivan/></jeOdcerpavan></skladkovyPlyn>"
        "<rekultivace><probihaRekultivace><predpokladanyTerminUkonceni>2024-13-01</predpokladanyTerminUkonceni>"
        "</probihaRekultivace></rekultivace><skladkaDocasneUzavrena><skladkaNeniDocasneUzavrena/>"
        "</skladkaDocasneUzavrena><skladky><skladkaOdpVyber><standardni>"
        "<skladkaStandardniVyberVycet>S_IO</skladkaStandardniVyberVycet><skladkaOdpKapacita>"
        "<provozovanaKapacitaM3>1234.5</provozovanaKapacitaM3><volnaKapacitaM3>100</volnaKapacitaM3>"
        "</skladkaOdpKapacita></standardni></skladkaOdpVyber></skladky>");
    QString vypis = QStringLiteral(
        "<vypisZBankovnihoUctu><fileName>..\\..\\x.pdf</fileName><data>UERGIG9ic2Fo</data></vypisZBankovnihoUctu>");
};

class Skladka : public ::testing::Test {
  protected:
    ~Skladka() override { TGeh::p_Clear(); }
    QString soubor(const TCasti& c = TCasti(), const QString& jmeno = QStringLiteral("skl.xml")) {
        const QString p = dir.filePath(jmeno);
        zapis(p, QString::fromUtf8(kZprava).arg(c.majitel, c.ukonceni, c.plynAZbytek, c.vypis).toUtf8());
        TDS2012::GetHlaseniType(p);
        return p;
    }
    static void ciselnikyTlm(NamedTestDb& d) {
        d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        d.exec(QStringLiteral("insert into KATASTR (KOD_KATAS, NUTS5, NAZEV) values ('727001', '500054', 'Staré Město')"));
    }
    // The data set with the save dialog caught: the proposals into `navrhy`, the answer `ulozitDo`.
    std::unique_ptr<TDS2012_skl> dataSet(const QString& f, db::Database* d) {
        auto ds = std::make_unique<TDS2012_skl>(f, d, QStringLiteral("novak"), nullptr);
        ds->NazevProgramu = QStringLiteral("olm8.exe");
        ds->OnDialogSouboru = [this](TDSDruhDialogu druh, const QString& titulek, const QString& navrh) {
            dialogy << QStringLiteral("%1|%2|%3").arg(druh == TDSDruhDialogu::Ulozit ? "U" : "O", titulek, navrh);
            return ulozitDo;
        };
        return ds;
    }
    QTemporaryDir dir;
    Boxy boxy;
    QStringList dialogy;
    QString ulozitDo;
};

TEST_F(Skladka, StandardLandfillIntoTheMainDatabase) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    ulozitDo = dir.filePath(QStringLiteral("vypis.pdf"));
    auto ds = dataSet(soubor(), &tlm.db());
    ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_TRUE(boxy.texty.isEmpty()) << boxy.vse().toStdString();

    const QString id = hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where ICO = 4711 and KOD_PRO = '0'"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("1"));
    const auto sl = [&](const char* sloupec) {
        return hodnota(tlm.db(), QStringLiteral("select %1 from ZARSKLADKA").arg(QLatin1String(sloupec)));
    };
    EXPECT_EQ(sl("ID_SUB"), id);
    EXPECT_EQ(sl("ID_SUBMAJ"), id);  // the owner's IČO is the reporter's
    EXPECT_EQ(sl("PORADCIS"), QStringLiteral("1"));
    EXPECT_EQ(sl("SKUPOZN"), QStringLiteral("S-IO"));
    EXPECT_EQ(sl("SKUPVICE"), QStringLiteral("0"));
    EXPECT_EQ(sl("cast(KAPPROJ * 10 as integer)"), QStringLiteral("12345"));
    EXPECT_EQ(sl("cast(KAPVOLN as integer)"), QStringLiteral("100"));
    EXPECT_EQ(sl("coalesce(KAPPLAN, -1)"), QStringLiteral("-1"));  // an empty capacity stays unset
    EXPECT_EQ(sl("coalesce(ROKUKONC, -1)"), QStringLiteral("-1"));  // bezOmezeni
    EXPECT_EQ(sl("ROKZAHAJ"), QStringLiteral("1995"));
    EXPECT_EQ(sl("PLYNCERP"), QStringLiteral("1"));
    EXPECT_EQ(sl("coalesce(PLYNVYUZ, 'nic')"), QStringLiteral("nic"));
    EXPECT_EQ(sl("REKPROB"), QStringLiteral("1"));
    EXPECT_EQ(sl("cast(REKUKONC as varchar(10))"), QStringLiteral("1899-12-30"));  // an unreadable date is day 0
    EXPECT_EQ(sl("coalesce(DATZNOVU, '1000-01-01')"), QStringLiteral("1000-01-01"));
    EXPECT_EQ(sl("KOD_KATAS"), QStringLiteral("727001"));
    EXPECT_EQ(sl("OBEC"), QStringLiteral("Dolní Ves"));
    EXPECT_EQ(sl("cast(FINREZ * 10 as integer)"), QStringLiteral("10005"));
    EXPECT_EQ(sl("INFO_ZMEN"), QStringLiteral("IMPORT_DS2012"));
    EXPECT_EQ(sl("coalesce(SKUPOZNO, 'nic')"), QStringLiteral("nic"));

    // The statement is offered under its base name and written decoded.
    ASSERT_EQ(dialogy.size(), 1);
    EXPECT_EQ(dialogy[0], QStringLiteral("U|Uložit soubor s bankovním výpisem|x.pdf"));
    EXPECT_EQ(precti(ulozitDo), QByteArray("PDF obsah"));
    EXPECT_EQ(ds->Skladka.poradCis, 1);
    EXPECT_EQ(ds->Skladka.majitel.uICO, 4711);
    EXPECT_TRUE(ds->Skladka.plynJeOdcerpavan);
}

TEST_F(Skladka, MultiGroupLandfillKeepsOnlyTheGroupsPresent) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    TCasti c;
    c.ukonceni = QStringLiteral("<ukonceniProvozu><rokPredpokladanehoUkonceniProvozu>2040"
                                "</rokPredpokladanehoUkonceniProvozu></ukonceniProvozu>");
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
    EXPECT_EQ(sl("cast(KAPVOLN1 * 10 as integer)"), QStringLiteral("45"));
    EXPECT_DOUBLE_EQ(sl("KAPPLAN1").toDouble(), 20);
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
    EXPECT_TRUE(ds->Skladka.skupinaSOO.kodSkupiny.isEmpty());
    EXPECT_EQ(ds->Skladka.skupinaOstatni.kodSkupiny, QStringLiteral("OST"));
    EXPECT_TRUE(dialogy.isEmpty());  // a statement without data offers nothing
}

TEST_F(Skladka, SharedDatabaseLayout) {
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirZarizeniScript());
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
    EXPECT_EQ(sl("SKA_FIRKOD"), QStringLiteral("00004711"));
    EXPECT_EQ(sl("SKA_FIRZUJ"), QStringLiteral("500054"));
    EXPECT_EQ(sl("SKA_FIRPRO"), QStringLiteral("0"));
    EXPECT_EQ(sl("SKA_MAJKOD"), QStringLiteral("00004711"));  // the reporter's codes, no look-up
    EXPECT_EQ(sl("SKA_ROKEVID"), QStringLiteral("nic"));
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from FIRMA")), QStringLiteral("1"));
}

TEST_F(Skladka, FailuresLeaveTheDatabaseAsItWas) {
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
        EXPECT_TRUE(dialogy.isEmpty()) << p.nazev;
    }
}

TEST_F(Skladka, SecondImportOfTheReporterAddsNothing) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    const QString f = soubor();
    ASSERT_TRUE(dataSet(f, &tlm.db())->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    const QString prvni = hodnota(tlm.db(), QStringLiteral("select ID_SUB || ';' || SKUPOZN from ZARSKLADKA"));
    const QString druha = chyba([&] { dataSet(f, &tlm.db())->ImportData(&tlm.db(), nullptr); });
    EXPECT_NE(druha, QStringLiteral("(bez chyby)"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from ZARSKLADKA")), QStringLiteral("1"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ID_SUB || ';' || SKUPOZN from ZARSKLADKA")), prvni);
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("1"));
}

TEST_F(Skladka, OwnerNotYetASeatIsCreatedBeforeTheLandfill) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    TCasti c;
    c.majitel = QStringLiteral("9876");
    auto ds = dataSet(soubor(c), &tlm.db());
    ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    const QString idMaj = hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where ICO = 9876"));
    ASSERT_FALSE(idMaj.isEmpty());
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select ID_SUBMAJ from ZARSKLADKA")), idMaj);
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select KOD_PRO from SUBJEKT where ICO = 9876")), QStringLiteral("0"));
}

TEST_F(Skladka, BatchImportProgramOffersNoStatement) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::zarizeniDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    auto ds = dataSet(soubor(), &tlm.db());
    ds->NazevProgramu = QStringLiteral("C:/Tolmark/OLM8IMP.EXE");
    EXPECT_TRUE(ds->p_BeziImportOlm8());
    ASSERT_TRUE(ds->ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_TRUE(dialogy.isEmpty());
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from ZARSKLADKA")), QStringLiteral("1"));
    ds->NazevProgramu = QStringLiteral("olm8imp.exe.bak");
    EXPECT_FALSE(ds->p_BeziImportOlm8());
}

TEST_F(Skladka, ReadersAndHeaderDialogWithoutDatabase) {
    const QString f = soubor();
    std::unique_ptr<TDS2012> obecny = TDS2012::GetStandard(f);
    ASSERT_TRUE(obecny);
    auto* ds = dynamic_cast<TDS2012_skl*>(obecny.get());
    ASSERT_NE(ds, nullptr);
    ASSERT_TRUE(ds->Import2Object());
    EXPECT_EQ(ds->GetRokHlaseni(), 2012);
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
    const TDS2012Skladka s = ds->GetSkladkaFromSekce4(provoz);
    EXPECT_EQ(s.skupinaStandard.kodSkupiny, QStringLiteral("S_IO"));  // as the report states it
    EXPECT_EQ(s.skupinaStandard.provozovanaKapacitaM3, QStringLiteral("1234.5"));
    EXPECT_TRUE(s.ukonceniProvozu.isEmpty());
    EXPECT_EQ(TDS2012_skl::p_KodSkupinyZXml(QStringLiteral("s_no")), QStringLiteral("S-NO"));
    EXPECT_EQ(TDS2012_skl::p_KodSkupinyDoXml(QStringLiteral("s-oo")), QStringLiteral("S_OO"));

    std::unique_ptr<TfrmXmlHlavicka2012> h(ds->NaplnXmlHlavicku());
    auto* dlg = dynamic_cast<TfrmXmlHlavicka2012_zar*>(h.get());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->edtKodHlaseni->text(), QStringLiteral("F_ODP_SKL"));
    EXPECT_EQ(dlg->edtPopisHlaseni->text(), QStringLiteral("skládka"));
    EXPECT_EQ(dlg->edtVerze->text(), QStringLiteral("2012"));
    EXPECT_EQ(dlg->edtOrpKod->text(), QStringLiteral("1000"));
    EXPECT_EQ(dlg->edtRok->text(), QStringLiteral("2012"));
    EXPECT_EQ(dlg->edtOznaceni->text(), QStringLiteral("řádné"));
    EXPECT_EQ(dlg->edtIc->text(), QStringLiteral("00004711"));
    EXPECT_EQ(dlg->edtProvoz->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg->edtNazevSidla->text(), QStringLiteral("Skládka Dolní"));
    EXPECT_EQ(dlg->edtSidloAdresa->text(), QStringLiteral("Dlouhá 1, Praha"));
    EXPECT_EQ(dlg->edtJmeno->text(), QStringLiteral("Jan"));
    EXPECT_EQ(dlg->edtTelefonPredvolba->text(), QStringLiteral("00420"));
    EXPECT_EQ(dlg->edtEmail->text(), QStringLiteral("jan@skladka.cz"));
    EXPECT_EQ(dlg->edtProvozovnaUlice->text(), QStringLiteral("Polní"));
    EXPECT_EQ(dlg->edtProvozovnaCp->text(), QStringLiteral("12"));
    EXPECT_EQ(dlg->edtProvozovnaCo->text(), QStringLiteral("3a"));
    EXPECT_EQ(dlg->edtProvozovnaZuj->text(), QStringLiteral("500054"));
    EXPECT_EQ(dlg->edtProvozovnaPsc->text(), QStringLiteral("11000"));
    EXPECT_EQ(dlg->edtProvozovnaObec->text(), QStringLiteral("Praha"));
    EXPECT_FALSE(dlg->edtDatum->text().isEmpty());
}

TEST(SkladkaSoubory, BaseNameOfEitherSystem) {
    EXPECT_EQ(DS_ZakladniJmenoSouboru(QStringLiteral("..\\..\\x.pdf")), QStringLiteral("x.pdf"));
    EXPECT_EQ(DS_ZakladniJmenoSouboru(QStringLiteral("/tmp/a/b.pdf")), QStringLiteral("b.pdf"));
    EXPECT_EQ(DS_ZakladniJmenoSouboru(QStringLiteral("C:\\banka\\..")), QString());
}

}  // namespace
