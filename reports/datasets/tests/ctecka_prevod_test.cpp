// The reader of the 2008 to 2014 reports over the data-standard reports: the
// conversion into its work tables through the import classes, with the seat the
// landfill, facility and transporter forms lack, the wastes, the IRZ report and the
// print of a converted report.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../../reader/tests/OdhadStranTestUtil.h"
#include "DAerror.h"
#include "fixtures/RozpoznaniTest.h"
#include "RIdiro.h"
#include "dReporty2012.h"
#include "uCteckaHlaseni2012.h"
#include "uCteckaOdhadStran.h"
#include "uDS2012.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

namespace {

const char* kSkladka =
    "<F_ODP_SKL version=\"2013\" revision=\"2\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<rok>2013</rok><ohlasovatel><cznace>38210</cznace><ohlasovatel><ohlasovatelIdentifikatorVyber><ic>4711</ic>"
    "</ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna><nazev>Skládka Dolní</nazev>"
    "<icp>3</icp></provozovna><umisteni><neniVSidle><adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Polní</ulice><psc>11000</psc></adresaCr></adresaNonIszr>"
    "</adresaVyber></adresa></adresaProvozovna></neniVSidle></umisteni></provozovna><hlaseniVyplnil><jmeno>Jan</jmeno>"
    "<prijmeni>Novák</prijmeni><datumVyplneni>2014-02-10</datumVyplneni><kontakt><telefon><predvolba>00420</predvolba>"
    "<cislo>222333444</cislo></telefon></kontakt></hlaseniVyplnil></sekce1><sekce2><mistoUmisteniSkladky>"
    "<obec>Dolní Ves</obec><iczuj>500054</iczuj></mistoUmisteniSkladky></sekce2><sekce3><majitel><majitel><ic>4711</ic>"
    "</majitel></majitel></sekce3><sekce4><kodSkladky>S01</kodSkladky><identifikacniKodSkladky>CZA00123"
    "</identifikacniKodSkladky><mistniNazevSkladky>Dolní</mistniNazevSkladky><skladky><skladkaOdpVyber><standardni>"
    "<skladkaStandardniVyberVycet>S_IO</skladkaStandardniVyberVycet></standardni></skladkaOdpVyber></skladky>"
    "</sekce4></F_ODP_SKL>";

const char* kProdukce =
    "<F_ODP_PROD version=\"2013\" revision=\"1\"><sekce1><rok>2013</rok><ohlasovatel><spolecnostVyber><pravnickaOsoba>"
    "<nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
    "<adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><psc>11000</psc></adresaCr>"
    "</adresaNonIszr></adresaVyber></adresa></ohlasovatel><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni>"
    "<kontakt><telefon><predvolba>+49</predvolba><cislo>123</cislo></telefon></kontakt></hlaseniVyplnil></sekce1>"
    "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet><bilanceSeq><kodZpusobuNakladani><kod>AN1</kod>"
    "</kodZpusobuNakladani><mnozstviOdpadu><celkem>12.5</celkem></mnozstviOdpadu></bilanceSeq></odpadSeq></sekce2>"
    "</F_ODP_PROD>";

const char* kDopravce =
    "<F_ODP_DO version=\"2014\" revision=\"1\"><sekce1><rok>2014</rok><ohlasovatel><ohlasovatel>"
    "<ohlasovatelIdentifikatorVyber><ic>4711</ic></ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel>"
    "<provozovna><provozovna><nazev>Garáže</nazev><icp>1000000001</icp></provozovna></provozovna>"
    "<provozovnaOstatni><celkovyPocetVozidelProvozovnyPrepravujiciOdpady>5"
    "</celkovyPocetVozidelProvozovnyPrepravujiciOdpady></provozovnaOstatni></sekce1><sekce2>"
    "<celkovyPocetVozidelPrepravujiciOdpady>12</celkovyPocetVozidelPrepravujiciOdpady></sekce2></F_ODP_DO>";

// A vehicle-wreck report of premises 3: list 2 with a make and a count, list 3 with an
// "O_N" waste, one partner.
const char* kAutovraky =
    "<F_ODP_PROD_AV version=\"2013\" revision=\"1\"><sekce1><rok>2013</rok><ohlasovatel><spolecnostVyber>"
    "<pravnickaOsoba><nazev>Vrakoviště s.r.o.</nazev><ic>4711</ic></pravnickaOsoba></spolecnostVyber><adresa>"
    "<adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice>"
    "<psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel><provozovna>"
    "<nuloveHlaseni>false</nuloveHlaseni><icp>3</icp><nazev>Drtírna</nazev><adresa><adresaVyber><adresaNonIszr>"
    "<adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Krátká</ulice><psc>11000</psc></adresaCr>"
    "</adresaNonIszr></adresaVyber></adresa></provozovna><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák"
    "</prijmeni><datumVyplneni>2014-02-10</datumVyplneni></hlaseniVyplnil></sekce1><sekce2>"
    "<odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky / Škoda</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet><tovarniZnackaAutovraku>SKODA</tovarniZnackaAutovraku>"
    "<bilanceSeq><mnozstviOdpadu><plus>2.5</plus></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex><pocetKusuSesbiranychAutovraku>3"
    "</pocetKusuSesbiranychAutovraku></bilanceSeq></odpadList2Seq>"
    "<odpadList3Seq><katalogoveCisloOdpadu><kod>160106</kod><nazev>Vraky bez kapalin</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet><bilanceSeq><mnozstviOdpadu><minus>0.75</minus>"
    "</mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><partnerIndex>1</partnerIndex>"
    "</bilanceSeq></odpadList3Seq>"
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Kovošrot a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><psc>11000</psc></subjekt></partner>"
    "</partnerSeq></sekce2></F_ODP_PROD_AV>";

// An electrical-equipment report: two balance lines of one group-4 waste,
// the second with a partner index no partner has.
const char* kElektro =
    "<F_ODP_PROD_EL version=\"2014\" revision=\"1\"><sekce1><rok>2014</rok><ohlasovatel><spolecnostVyber>"
    "<pravnickaOsoba><nazev>Elektrosběr s.r.o.</nazev><ic>4712</ic></pravnickaOsoba></spolecnostVyber><adresa>"
    "<adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice>"
    "<psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel><provozovna><nuloveHlaseni>false"
    "</nuloveHlaseni><nazev>Sklad</nazev><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
    "</provozovna><hlaseniVyplnil><jmeno>Eva"
    "</jmeno><prijmeni>Malá</prijmeni><kontakt><telefon><predvolba>+420</predvolba><cislo>777888999</cislo></telefon>"
    "</kontakt></hlaseniVyplnil></sekce1><sekce2>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazená zařízení</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet><oznaceniSkupiny>4</oznaceniSkupiny>"
    "<bilanceSeq><mnozstviOdpadu><celkem>2.5</celkem></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex></bilanceSeq>"
    "<bilanceSeq><mnozstviOdpadu><zTohoPodleSloupce8>1.5</zTohoPodleSloupce8></mnozstviOdpadu>"
    "<kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><partnerIndex>7</partnerIndex></bilanceSeq></odpadSeq>"
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Recyklace a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><psc>11000</psc></subjekt></partner>"
    "</partnerSeq></sekce2></F_ODP_PROD_EL>";

// A facility report of premises 5: the owner of section 3 (%1), two permitted wastes.
const char* kZarizeni =
    "<F_ODP_ZAR version=\"2013\" revision=\"2\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
    "<rok>2013</rok><ohlasovatel><cznace>38210</cznace><ohlasovatel><ohlasovatelIdentifikatorVyber><ic>4711</ic>"
    "</ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel><provozovna><provozovna><nazev>Drtírna</nazev>"
    "<icp>5</icp></provozovna><umisteni><neniVSidle><adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Polní</ulice><psc>11000</psc></adresaCr></adresaNonIszr>"
    "</adresaVyber></adresa></adresaProvozovna></neniVSidle></umisteni></provozovna><hlaseniVyplnil><jmeno>Eva</jmeno>"
    "<prijmeni>Malá</prijmeni><datumVyplneni>2014-02-10</datumVyplneni><kontakt><telefon><predvolba>00420"
    "</predvolba><cislo>777888999</cislo></telefon></kontakt></hlaseniVyplnil></sekce1><sekce2>"
    "<mistoUmisteniZarizeni><obec>Dolní Ves</obec><iczuj>500011</iczuj></mistoUmisteniZarizeni></sekce2><sekce3>"
    "<majitel><majitel><ic>%1</ic></majitel></majitel></sekce3><sekce4><druhZarizeni>3.2</druhZarizeni>"
    "<identifikacniKodZrizeni>CZA00777</identifikacniKodZrizeni><mobilniZarizeni>true</mobilniZarizeni>"
    "<popisTechnologie>Drcení</popisTechnologie><nazevVyrobceTechnologie>Stroje a.s.</nazevVyrobceTechnologie>"
    "<datumPovoleniProvozu>2010-05-01</datumPovoleniProvozu><datumZahajeniProvozu>2010-06-01</datumZahajeniProvozu>"
    "<ukonceniProvozu><rokPredpokladanehoUkonceniProvozu>2030</rokPredpokladanehoUkonceniProvozu></ukonceniProvozu>"
    "<projektovaKapacitaTunyZaRok>12.7</projektovaKapacitaTunyZaRok><docasneOdstavena><jeDocasneOdstavena>"
    "<datumPredpokladanehoZahajeni>2014-09-01</datumPredpokladanehoZahajeni></jeDocasneOdstavena></docasneOdstavena>"
    "<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>170101</kod><nazev>Beton</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet></odpadSeq><odpadSeq><katalogoveCisloOdpadu>"
    "<kod>170106</kod><nazev>Směsi s nebezpečnými látkami</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet></odpadSeq></katalogOdpadu></sekce4></F_ODP_ZAR>";

// Section 3 of the production report: its first table entry (%1 the microbiology, whose
// elements the test chooses) and a second entry, which the conversion does not read.
const char* kKaly =
    "<sekce3><tabulkySekce3><tabulkaSekce3Seq><susina>25.5</susina><ph>7.1</ph><cd>0.5</cd><hg>0.01</hg>"
    "<pcb>0.2</pcb><mikrobiologickeUkazateleKalu>%1</mikrobiologickeUkazateleKalu></tabulkaSekce3Seq>"
    "<tabulkaSekce3Seq><susina>99</susina><cu>8</cu></tabulkaSekce3Seq></tabulkySekce3></sekce3>";

// A production report of premises 3 whose ZÚJ the built-in tables do not hold: the
// seat's ORP and the premises' ORP as the file gives them, wastes of %1.
const char* kProdukceProvozovny =
    "<F_ODP_PROD version=\"2013\" revision=\"1\"><sekce1><rok>2013</rok><ohlasovatel><spolecnostVyber>"
    "<pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba></spolecnostVyber><adresa>"
    "<adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice>"
    "<psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<ohlasovatelOstatni><orp>1101</orp></ohlasovatelOstatni><provozovna><icp><icp>3</icp></icp>"
    "<nazev>Dílna Jih</nazev><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>582786</zujKod>"
    "<zujNazev>Brno</zujNazev><ulice>Krátká</ulice><psc>60200</psc></adresaCr></adresaNonIszr></adresaVyber>"
    "</adresa><orp>6203</orp></provozovna><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni>"
    "<datumVyplneni>2014-02-10</datumVyplneni></hlaseniVyplnil></sekce1><sekce2>%1</sekce2></F_ODP_PROD>";

QByteArray odpadSeq(const char* kod, const char* nazev) {
    return QStringLiteral(
               "<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>%2</nazev></katalogoveCisloOdpadu>"
               "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet><bilanceSeq><kodZpusobuNakladani><kod>A00"
               "</kod></kodZpusobuNakladani><mnozstviOdpadu><celkem>1.5</celkem></mnozstviOdpadu></bilanceSeq>"
               "</odpadSeq>")
        .arg(QString::fromLatin1(kod), QString::fromUtf8(nazev))
        .toUtf8();
}

QString pdfText(const QString& pSoubor) {
    return nerta::testing::pdfText(pSoubor).simplified();
}

class CteckaPrevod : public TRozpoznaniTest {
  protected:
    void TearDown() override {
        TRozpoznaniTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    // The rows of a table as "A;B" of the columns, one per row, joined by "|".
    static std::string radky(db::DataSet* t, const QStringList& sloupce) {
        if (!t) return "(není)";
        QStringList r;
        for (t->first(); !t->eof(); t->next()) {
            QStringList h;
            for (const QString& s : sloupce) h << t->asString(s);
            r << h.join(QLatin1Char(';'));
        }
        return r.join(QLatin1Char('|')).toStdString();
    }
};

TEST_F(CteckaPrevod, LandfillOfPremisesWithoutSeat) {
    TCteckaHlaseni2012 r(write(kSkladka), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.MzpVerzeUlozena(), TDSMzpVerze::DS2012_02);
    // The box once; the seat row with the IČO, premises "0" and no name.
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Datový standard od roku 2012 pro hlášení typu 'skládka' neobsahuje informace o sídle subjektu!")});
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_KOD"), QStringLiteral("FIR_PRO"), QStringLiteral("FIR_TYP"),
                                          QStringLiteral("FIR_NAZEV"), QStringLiteral("FIR_ZUJ"), QStringLiteral("FIR_TEL")}),
              "00004711;3;1;Skládka Dolní;500054;222333444|00004711;0;1;;;");
    EXPECT_EQ(radky(r.dsvTblSkladka.get(), {QStringLiteral("SKA_FIRKOD"), QStringLiteral("SKA_FIRPRO"),
                                            QStringLiteral("SKA_ROK"), QStringLiteral("SKA_KOD"),
                                            QStringLiteral("SKA_SKUP1"), QStringLiteral("SKA_MAJKOD"),
                                            QStringLiteral("SKA_MAJPRO")}),
              "00004711;3;2013;S01;S-IO;00004711;0");
    ASSERT_EQ(r.FOhlasovatele.size(), 1u);
    EXPECT_EQ(r.FOhlasovatele[0].MzpKod, TDSMzpKod::F_ODP_SKL);
    EXPECT_EQ(r.FOhlasovatele[0].Ic, QStringLiteral("00004711"));
    EXPECT_EQ(r.FOhlasovatele[0].Rok, QStringLiteral("2013"));
    EXPECT_EQ(r.FExportOhlasovatel, &r.FOhlasovatele[0]);
    EXPECT_FALSE(r.FPrijemce.Datum.isEmpty());
}

TEST_F(CteckaPrevod, ProductionWastesAndPrint) {
    // Six decimals with the decimal comma and no grouping, whatever locale the process runs
    // under (the programs print Czech numbers); no partner index, no partner.
    const struct {
        QLocale locale;
        const char* mnozstvi;
        const char* tisk;
    } pripady[] = {
        {QLocale(QLocale::Czech, QLocale::CzechRepublic), "12.5", "12,500000"},
        {QLocale::c(), "12.5", "12,500000"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1486.32", "1486,320000"},
        {QLocale(QLocale::German, QLocale::Germany), "1486,32", "1486,320000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.locale.name().toStdString() + " " + p.mnozstvi);
        QLocale::setDefault(p.locale);
        QByteArray xml(kProdukce);
        xml.replace("<celkem>12.5</celkem>", QByteArray("<celkem>") + p.mnozstvi + "</celkem>");
        TCteckaHlaseni2012 r(write(xml), QString(), TDSFormat::frmtPdf, true);
        ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(radky(r.dsvTblOdpad.get(), {QStringLiteral("ODP_EVIDKOD"), QStringLiteral("ODP_KOD"),
                                              QStringLiteral("ODP_KTG"), QStringLiteral("ODP_MNPLUS"),
                                              QStringLiteral("ODP_MNMINUS"), QStringLiteral("ODP_PARTKOD")}),
                  std::string("00004711;200301;O/N;") + p.tisk + ";;");
    }
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    TCteckaHlaseni2012 r(write(kProdukce), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    // A prefix without 420 stands before the number; the report names no premises, so
    // the seat follows the reporter with the same contacts.
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_PRO"), QStringLiteral("FIR_TEL"), QStringLiteral("FIR_OSOBA")}),
              ";+49 123;Jan Novák|0;+49 123;Jan Novák");
    report::Report* rep = nullptr;
    r.p_VytvorReport(rep);
    EXPECT_NE(rep, nullptr);
}

// Section 4 of a production report gives one landfill row of the reporter, with the
// reserve and the free capacities of its groups; a report without it gives none.
TEST_F(CteckaPrevod, ProductionLandfillRow) {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    {
        TCteckaHlaseni2012 r(write(kProdukce), QString(), TDSFormat::frmtPdf, true);
        ASSERT_TRUE(r.p_PripravSoubor());
        ASSERT_NE(r.dsvTblSkladka, nullptr);
        EXPECT_EQ(r.dsvTblSkladka->recordCount(), 0);
    }
    QByteArray xml(kProdukce);
    xml.replace("</F_ODP_PROD>",
                "<sekce4><tabulka1><stavFinancniRezervy>1500.5</stavFinancniRezervy><skladky><skladkaOdpVyber>"
                "<viceskupinova><sio><je><kapacita><volnaKapacitaM3>120</volnaKapacitaM3></kapacita></je></sio>"
                "<soo><neni/></soo><sno><je><kapacita><volnaKapacitaM3>7.25</volnaKapacitaM3></kapacita></je></sno>"
                "</viceskupinova></skladkaOdpVyber></skladky></tabulka1></sekce4></F_ODP_PROD>");
    TCteckaHlaseni2012 r(write(xml), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(radky(r.dsvTblSkladka.get(),
                    {QStringLiteral("SKA_FIRKOD"), QStringLiteral("SKA_ROK"), QStringLiteral("SKA_SKUPVICE"),
                     QStringLiteral("SKA_SKUP1"), QStringLiteral("SKA_KAPVOLN1"), QStringLiteral("SKA_SKUP2"),
                     QStringLiteral("SKA_SKUP3"), QStringLiteral("SKA_KAPVOLN3"), QStringLiteral("SKA_FINREZ")}),
              "00004711;2013;1;S-IO;120;;S-NO;7.25;1500.5");
    report::Report* rep = nullptr;
    r.p_VytvorReport(rep);
    EXPECT_NE(rep, nullptr);
}

TEST_F(CteckaPrevod, TransporterAndIrz) {
    TCteckaHlaseni2012 r(write(kDopravce), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.DopravceCelkovyPocetVozidel(), QStringLiteral("12"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Datový standard od roku 2012 pro hlášení typu 'dopravci' neobsahuje informace o sídle subjektu!")});
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_PRO"), QStringLiteral("FIR_POCVOZ")}),
              "1000000001;5|0;12");

    boxes.clear();
    TCteckaHlaseni2012 irz(write("<F_IRZ version=\"2013\"><sekce1/></F_IRZ>"), QString(), TDSFormat::frmtPdf, true);
    // Shown: the warning alone, no error after it, nothing shown.
    bool shown = true;
    EXPECT_NO_THROW(shown = irz.p_ShowFile(true));
    EXPECT_FALSE(shown);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Irz hlášení nelze zobrazit!")});
    report::Report* rep = nullptr;
    irz.p_VytvorReport(rep);
    EXPECT_EQ(rep, nullptr);
}

TEST_F(CteckaPrevod, VehicleWreckListsAndPrint) {
    TCteckaHlaseni2012 r(write(kAutovraky), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.MzpVerzeUlozena(), TDSMzpVerze::DS2012_02);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // The premises, the seat the report carries (with the same contact person), the partner.
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_KOD"), QStringLiteral("FIR_PRO"),
                                          QStringLiteral("FIR_NAZEV"), QStringLiteral("FIR_OSOBA"),
                                          QStringLiteral("FIR_PARTNERINDEX")}),
              "00004711;3;Drtírna;Jan Novák;-1|00004711;0;Vrakoviště s.r.o.;Jan Novák;-1|"
              "00001234;0;Kovošrot a.s.; ;1");
    // List 2 into the vehicle table: make, count and kind; the make is the text.
    EXPECT_EQ(radky(r.dsvTblOdpadAv.get(), {QStringLiteral("ODP_EVIDPRO"), QStringLiteral("ODP_ROK"),
                                            QStringLiteral("ODP_KOD"), QStringLiteral("ODP_VRKKTG"),
                                            QStringLiteral("ODP_VRKPOCET"), QStringLiteral("ODP_ZVRAK"),
                                            QStringLiteral("ODP_TXT"), QStringLiteral("ODP_PARTKOD"),
                                            QStringLiteral("ODP_MNPLUS")}),
              "3;2013;160104;V;3;X;Škoda;00001234;2,500000");
    // List 3 into the waste table: no make, "O" for an end-of-life vehicle, "O_N" as "O/N".
    EXPECT_EQ(radky(r.dsvTblOdpad.get(), {QStringLiteral("ODP_KOD"), QStringLiteral("ODP_KTG"),
                                          QStringLiteral("ODP_VRKKTG"), QStringLiteral("ODP_ZVRAK"),
                                          QStringLiteral("ODP_MNPLUS"), QStringLiteral("ODP_MNMINUS"),
                                          QStringLiteral("ODP_PARTKOD")}),
              "160106;O/N;O;;;0,750000;00001234");
    ASSERT_EQ(r.FOhlasovatele.size(), 1u);
    EXPECT_EQ(r.FOhlasovatele[0].MzpKod, TDSMzpKod::F_ODP_PROD_AV);
    EXPECT_EQ(r.FOhlasovatele[0].Provoz, QStringLiteral("3"));
    report::Report* rep = nullptr;
    r.p_VytvorReport(rep);
    EXPECT_NE(rep, nullptr);
}

TEST_F(CteckaPrevod, ElectricalEquipmentGroupsAndPrint) {
    TCteckaHlaseni2012 r(write(kElektro), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // The establishment without an IČZ, the seat from the report, the partner; a prefix with
    // 420 leaves the number alone.
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_KOD"), QStringLiteral("FIR_PRO"), QStringLiteral("FIR_TEL")}),
              "00004712;;777888999|00004712;0;777888999|00001234;0;");
    // The group on each line; a partner index without a partner leaves the reporter as partner.
    EXPECT_EQ(radky(r.dsvTblOdpad.get(), {QStringLiteral("ODP_KOD"), QStringLiteral("ODP_KTG"),
                                          QStringLiteral("ODP_ELSKUP"), QStringLiteral("ODP_MNPLUS"),
                                          QStringLiteral("ODP_MNMINUS"), QStringLiteral("ODP_PARTKOD"),
                                          QStringLiteral("ODP_PARTPRO")}),
              "200135;O/N;4;;1,500000;00004712;|200135;O/N;4;2,500000;;00001234;0");
    EXPECT_EQ(r.dsvTblOdpadAv, nullptr);
    ASSERT_EQ(r.FOhlasovatele.size(), 1u);
    EXPECT_EQ(r.FOhlasovatele[0].MzpKod, TDSMzpKod::F_ODP_PROD_EL);
    EXPECT_EQ(r.FOhlasovatele[0].Rok, QStringLiteral("2014"));
    report::Report* rep = nullptr;
    r.p_VytvorReport(rep);
    EXPECT_NE(rep, nullptr);
}

// A partner entry whose index cannot be read is passed over: the partner after it is
// converted and named by its line, the line of the lost entry keeps the reporter as its
// partner, and the conversion says so once.
TEST_F(CteckaPrevod, APartnerEntryOfAnUnreadableIndexIsPassedOverAndToldOnce) {
    const QString necitelny = QStringLiteral(
        "<partnerSeq><partnerIndex>x</partnerIndex><partner><subjekt><ic>9999</ic><nazev>Ztracený a.s.</nazev>"
        "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev></subjekt></partner></partnerSeq>");
    const QString xml = QString::fromUtf8(kElektro)
                            .replace(QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex>"),
                                     necitelny + QStringLiteral("<partnerSeq><partnerIndex>7</partnerIndex>"));
    ASSERT_TRUE(xml.contains(QStringLiteral("<partnerIndex>x</partnerIndex>")));
    TCteckaHlaseni2012 r(write(xml.toUtf8()), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Seznam partnerů hlášení má položku, jejíž index partnera nelze přečíst: položka 1 („x“). "
                         "Tato položka nepatří žádnému řádku; partneři ostatních položek se tisknou. Bez partnera se "
                         "tisknou řádky: 1.")});
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_KOD"), QStringLiteral("FIR_PRO")}),
              "00004712;|00004712;0|00001234;0");
    EXPECT_EQ(radky(r.dsvTblOdpad.get(), {QStringLiteral("ODP_MNPLUS"), QStringLiteral("ODP_MNMINUS"),
                                          QStringLiteral("ODP_PARTKOD"), QStringLiteral("ODP_PARTPRO")}),
              ";1,500000;00001234;0|2,500000;;00004712;");
}

// The facility of section 4 and its permitted wastes; the owner is the seat row the
// conversion made for the reporter's IČO, an owner without a firm row leaves the owner
// columns empty. The report names no seat: the box, and a seat row with the reporter's
// parameters.
TEST_F(CteckaPrevod, FacilityRowAndPermittedWastes) {
    const struct {
        const char* majitel;
        const char* sloupceMajitele;
    } pripady[] = {{"4711", "00004711;;0"}, {"9876", ";;"}};
    for (const auto& p : pripady) {
        boxes.clear();
        const QByteArray xml = QString::fromUtf8(kZarizeni).arg(QLatin1String(p.majitel)).toUtf8();
        TCteckaHlaseni2012 r(write(xml), QString(), TDSFormat::frmtPdf, true);
        ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Datový standard od roku 2012 pro hlášení typu 'zařízení' "
                                                    "neobsahuje informace o sídle subjektu!")})
            << p.majitel;
        EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_KOD"), QStringLiteral("FIR_PRO"),
                                              QStringLiteral("FIR_NAZEV"), QStringLiteral("FIR_OSOBA"),
                                              QStringLiteral("FIR_TEL")}),
                  "00004711;5;Drtírna;Eva Malá;777888999|00004711;0;;Eva Malá;777888999")
            << p.majitel;
        const QString majitel = QString::fromStdString(radky(
            r.dsvTblZarizeni.get(),
            {QStringLiteral("ZAR_MAJKOD"), QStringLiteral("ZAR_MAJZUJ"), QStringLiteral("ZAR_MAJPRO")}));
        EXPECT_EQ(majitel, QString::fromLatin1(p.sloupceMajitele));
    }
    // The last conversion's rows in full.
    TCteckaHlaseni2012 r(write(QString::fromUtf8(kZarizeni).arg(QStringLiteral("4711")).toUtf8()), QString(),
                         TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor());
    EXPECT_EQ(radky(r.dsvTblZarizeni.get(),
                    {QStringLiteral("ZAR_IDENT"), QStringLiteral("ZAR_FIRKOD"), QStringLiteral("ZAR_FIRZUJ"),
                     QStringLiteral("ZAR_FIRPRO"), QStringLiteral("ZAR_ROK"), QStringLiteral("ZAR_ZUJ"),
                     QStringLiteral("ZAR_KOD"), QStringLiteral("ZAR_MOBILNI"), QStringLiteral("ZAR_TECHPOP"),
                     QStringLiteral("ZAR_TECHVYR"), QStringLiteral("ZAR_ROKUKONC"), QStringLiteral("ZAR_KAPACITA")}),
              "CZA00777;00004711;500054;5;2013;500011;3.2;1;Drcení;Stroje a.s.;2030;12.7");
    ASSERT_EQ(r.dsvTblZarizeni->recordCount(), 1);
    r.dsvTblZarizeni->first();
    EXPECT_EQ(r.dsvTblZarizeni->value(QStringLiteral("ZAR_DATPOVOL")).toDate(), QDate(2010, 5, 1));
    EXPECT_EQ(r.dsvTblZarizeni->value(QStringLiteral("ZAR_DATZAHAJ")).toDate(), QDate(2010, 6, 1));
    EXPECT_EQ(r.dsvTblZarizeni->value(QStringLiteral("ZAR_DATZNOVA")).toDate(), QDate(2014, 9, 1));
    // Code, category, name as the note and the text; of "O_N" the one-character category
    // column keeps "O", the category text shows "O/N".
    EXPECT_EQ(radky(r.dsvTblPovOdpZar.get(), {QStringLiteral("POZ_KOD"), QStringLiteral("POZ_KTG"),
                                              QStringLiteral("POZ_UPRES"), QStringLiteral("POZ_KTGTXT"),
                                              QStringLiteral("POZ_TXT")}),
              "170101;O;Beton;O;Beton|170106;O;Směsi s nebezpečnými látkami;O/N;Směsi s nebezpečnými látkami");
    ASSERT_EQ(r.FOhlasovatele.size(), 1u);
    EXPECT_EQ(r.FOhlasovatele[0].MzpKod, TDSMzpKod::F_ODP_ZAR);
    EXPECT_EQ(r.FOhlasovatele[0].Provoz, QStringLiteral("5"));
    report::Report* rep = nullptr;
    r.p_VytvorReport(rep);
    EXPECT_NE(rep, nullptr);
}

// The sludge row takes the first table entry of section 3 for the reporter (the report
// names no establishment, so no ZÚJ); each microbiological value is read on its own, so a
// missing salmonella element or a value that is no number leaves only its column empty.
// Section 3 without a table entry gives no row.
TEST_F(CteckaPrevod, ProductionSludgeRow) {
    QLocale::setDefault(QLocale::c());
    const QStringList sloupce = {QStringLiteral("KAL_FIRKOD"), QStringLiteral("KAL_FIRZUJ"),
                                 QStringLiteral("KAL_ROK"), QStringLiteral("KAL_SUSINA"),
                                 QStringLiteral("KAL_PH"), QStringLiteral("KAL_CD"), QStringLiteral("KAL_CU"),
                                 QStringLiteral("KAL_HG"), QStringLiteral("KAL_PCB"), QStringLiteral("KAL_ENTMIN"),
                                 QStringLiteral("KAL_ENTMAX"), QStringLiteral("KAL_TKBMIN"),
                                 QStringLiteral("KAL_TKBMAX"), QStringLiteral("KAL_SALPOZITIV"),
                                 QStringLiteral("KAL_SALNEGATIV")};
    const struct {
        const char* nazev;
        QString sekce3;
        std::string radek;
    } pripady[] = {
        {"bez salmonelly",
         QString::fromUtf8(kKaly).arg(QStringLiteral(
             "<enterokoky><minHodnota>10</minHodnota><maxHodnota>abc</maxHodnota></enterokoky>"
             "<termotolerantniKoliformnBakterie><minHodnota>3</minHodnota><maxHodnota>40</maxHodnota>"
             "</termotolerantniKoliformnBakterie>")),
         "00004711;;2013;25.5;7.1;0.5;;0.01;0.2;10;;3;40;;"},
        {"se salmonelou",
         QString::fromUtf8(kKaly).arg(QStringLiteral("<salmonellaSP><pozitivni>2</pozitivni></salmonellaSP>")),
         "00004711;;2013;25.5;7.1;0.5;;0.01;0.2;;;;;2;"},
        {"bez tabulky", QStringLiteral("<sekce3><tabulkySekce3/></sekce3>"), ""},
    };
    for (const auto& p : pripady) {
        QByteArray xml(kProdukce);
        xml.replace("</F_ODP_PROD>", p.sekce3.toUtf8() + "</F_ODP_PROD>");
        TCteckaHlaseni2012 r(write(xml), QString(), TDSFormat::frmtPdf, true);
        ASSERT_TRUE(r.p_PripravSoubor()) << p.nazev << " " << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(radky(r.dsvTblKal.get(), sloupce), p.radek) << p.nazev;
    }
}

// A landfill or facility report of the seat (premises "0") whose establishment address
// has neither ZÚJ code says that it holds no information on the subject, and goes on;
// an address with only the IČZÚJ code is enough.
TEST_F(CteckaPrevod, SeatReportWithoutAddress) {
    const QRegularExpression umisteni(QStringLiteral("<icp>[0-9]+</icp>|<umisteni>.*</umisteni>"));
    const QString bezAdresy = QString::fromUtf8(kSkladka).remove(umisteni);
    const QString zarBezAdresy = QString::fromUtf8(kZarizeni).arg(QStringLiteral("4711")).remove(umisteni);
    QString zarIczuj = zarBezAdresy;
    zarIczuj.replace(QStringLiteral("</provozovna></provozovna>"),
                     QStringLiteral("</provozovna><umisteni><neniVSidle><adresaProvozovna><adresa><adresaVyber>"
                                    "<adresaNonIszr><adresaCr><iczujKod>500054</iczujKod></adresaCr>"
                                    "</adresaNonIszr></adresaVyber></adresa></adresaProvozovna></neniVSidle>"
                                    "</umisteni></provozovna>"));
    const QString box = QStringLiteral("Datový standard od roku 2012 pro hlášení typu '%1' neobsahuje informace o "
                                       "subjektu!");
    const struct {
        const char* nazev;
        QString xml;
        QStringList boxy;
    } pripady[] = {
        {"skládka", bezAdresy, {box.arg(QStringLiteral("skládka"))}},
        {"zařízení", zarBezAdresy, {box.arg(QStringLiteral("zařízení"))}},
        {"zařízení s IČZÚJ", zarIczuj, {}},
    };
    for (const auto& p : pripady) {
        ASSERT_FALSE(p.xml.contains(QLatin1String("<icp>"))) << p.nazev;
        boxes.clear();
        TCteckaHlaseni2012 r(write(p.xml.toUtf8()), QString(), TDSFormat::frmtPdf, true);
        ASSERT_TRUE(r.p_PripravSoubor()) << p.nazev;
        EXPECT_EQ(boxes, p.boxy) << p.nazev;
        // The reporter is the seat: one firm row of premises "0", and the form's row follows.
        EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_KOD"), QStringLiteral("FIR_PRO")}), "00004711;0")
            << p.nazev;
        ASSERT_EQ(r.FOhlasovatele.size(), 1u) << p.nazev;
        EXPECT_EQ(r.FOhlasovatele[0].Provoz, QStringLiteral("0")) << p.nazev;
        db::DataSet* radek = r.dsvTblSkladka ? r.dsvTblSkladka.get() : r.dsvTblZarizeni.get();
        ASSERT_NE(radek, nullptr) << p.nazev;
        EXPECT_EQ(radek->recordCount(), 1) << p.nazev;
    }
}

// A conversion asked for no recognised type shows its box and answers false; a type the
// reader cannot print raises; and the form code of the reporter follows the type the
// reader recognised for its file, so a reader that recognised none (or a form without a
// code) raises the detection error.
TEST_F(CteckaPrevod, UnrecognisedAndMisdetectedTypes) {
    const QString f = write(kSkladka);
    {
        TCteckaHlaseni2012 r(f, QString(), TDSFormat::frmtPdf, true);
        EXPECT_FALSE(r.p_PrevedDS2012(f, hlasUnknown));
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Nebyl rozpoznán typ importu!")});
        EXPECT_EQ(r.dsvTblFirma, nullptr);
        const auto nepodporovany = [&] {
            try {
                r.p_PrevedDS2012(f, hlasKom);
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        };
        EXPECT_EQ(nepodporovany(), QStringLiteral("Nepodporovaný typ hlášení!"));
    }
    for (const TDS2012HlaseniType rozpoznany : {hlasUnknown, hlasKom}) {
        TCteckaHlaseni2012 r(f, QString(), TDSFormat::frmtPdf, true);
        r.FDS2012HlaseniType = rozpoznany;
        QString chyba;
        try {
            r.p_PrevedDS2012(f, hlasSkl);
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(chyba, QStringLiteral("Chyba detekce typu hlášení!")) << int(rozpoznany);
        EXPECT_TRUE(r.FOhlasovatele.empty()) << int(rozpoznany);
    }
    // Recognised as what it is asked for, the same file converts.
    TCteckaHlaseni2012 r(f, QString(), TDSFormat::frmtPdf, true);
    r.FDS2012HlaseniType = hlasSkl;
    EXPECT_TRUE(r.p_PrevedDS2012(f, hlasSkl));
    ASSERT_EQ(r.FOhlasovatele.size(), 1u);
    EXPECT_EQ(r.FOhlasovatele[0].MzpKod, TDSMzpKod::F_ODP_SKL);
}

// The built-in catalogue and ZÚJ tables hold only some rows: a waste code or ZÚJ they do
// not know prints what the file gives, the name of the waste and the ORP code.
TEST_F(CteckaPrevod, NamesAndOrpTheFileGivesWhereTheBuiltInTablesHaveNoRow) {
    const QByteArray xml = QString::fromUtf8(kProdukceProvozovny)
                               .arg(QString::fromUtf8(odpadSeq("170101", "Beton") +
                                                      odpadSeq("070299", "Odpady jinak blíže neurčené / zbytky barev") +
                                                      odpadSeq("200301", "Komunální odpad dle souboru")))
                               .toUtf8();
    const QString soubor = write(xml);
    const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
    TCteckaHlaseni2012 r(soubor, QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    // The premises with their ORP, the seat with its own; the catalogue's name wins where it has one.
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_PRO"), QStringLiteral("FIR_ORP")}), "3;6203|0;1101");
    EXPECT_EQ(radky(r.dsvTblOdpad.get(), {QStringLiteral("ODP_KOD"), QStringLiteral("ODP_TXT")}),
              "070299;Odpady jinak blíže neurčené / zbytky barev|170101;Beton|200301;Směsný komunální odpad");
    // Printed as the reader prints it: a reader of its own prepares the file once.
    TCteckaHlaseni2012 tisk(soubor, pdf, TDSFormat::frmtPdf, true);
    ASSERT_TRUE(tisk.p_ShowFile(true)) << boxes.join(QLatin1Char('|')).toStdString();
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count(QStringLiteral("Beton")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ORP: Brno"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ORP provozovny: 6203")));
    EXPECT_TRUE(text.contains(QStringLiteral("ORP sídla: 1101")));
    EXPECT_TRUE(text.contains(QStringLiteral("neurčené / zbytky barev")));
}

// A data-standard report without waste rows: the box, and the form still prints.
TEST_F(CteckaPrevod, AReportWithoutWasteRowsSaysSo) {
    const QString zadna = QStringLiteral("Hlášení neobsahuje data!");
    struct Pripad {
        const char* nazev;
        QByteArray xml;
        bool prazdne;
    };
    QByteArray avJenList2(kAutovraky);
    const int od = avJenList2.indexOf("<odpadList3Seq>");
    const int po = avJenList2.indexOf("</odpadList3Seq>") + int(qstrlen("</odpadList3Seq>"));
    avJenList2.remove(od, po - od);
    QByteArray avBezOdpadu = avJenList2;
    const int od2 = avBezOdpadu.indexOf("<odpadList2Seq>");
    const int po2 = avBezOdpadu.indexOf("</odpadList2Seq>") + int(qstrlen("</odpadList2Seq>"));
    avBezOdpadu.remove(od2, po2 - od2);
    QByteArray elBezOdpadu(kElektro);
    const int od3 = elBezOdpadu.indexOf("<odpadSeq>");
    const int po3 = elBezOdpadu.indexOf("</odpadSeq>") + int(qstrlen("</odpadSeq>"));
    elBezOdpadu.remove(od3, po3 - od3);
    const Pripad pripady[] = {
        {"výroba bez odpadů", QString::fromUtf8(kProdukceProvozovny).arg(QString()).toUtf8(), true},
        {"výroba s odpadem", QByteArray(kProdukce), false},
        {"elektro bez odpadů", elBezOdpadu, true},
        {"autovraky jen se seznamem 2", avJenList2, false},
        {"autovraky bez odpadů", avBezOdpadu, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        boxes.clear();
        const QString pdf = dir.filePath(QStringLiteral("prazdne%1.pdf").arg(n));
        TCteckaHlaseni2012 r(write(p.xml), pdf, TDSFormat::frmtPdf, true);
        EXPECT_TRUE(r.p_ShowFile(true)) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes.count(zadna), p.prazdne ? 1 : 0) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("List č. 1"))) << pdfText(pdf).toStdString();
    }
}

}  // namespace

// A data-standard transporter report (F_ODP_DO of the 2012 schema) printed through the
// reader: every value of the establishment beside its label; the seat, which the report
// does not itemize, with the IČO alone, and the transporter's own vehicle count.
TEST_F(CteckaPrevod, TheTransporterFormPrintsEveryValueBesideItsLabel) {
    const QByteArray xml =
        "<F_ODP_DO version=\"2014\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"
        "<zmenaHlasenaKeDni>2014-05-01</zmenaHlasenaKeDni><rok>2014</rok><ohlasovatel><cznace>49410</cznace>"
        "<ohlasovatel><ispopNazev>Odvoz s.r.o.</ispopNazev><ispopAdresa>Dlouhá 1, Praha</ispopAdresa>"
        "<ohlasovatelIdentifikatorVyber><ic>4713</ic></ohlasovatelIdentifikatorVyber></ohlasovatel></ohlasovatel>"
        "<provozovna><provozovna><nazev>Garáže Polní</nazev><icp>1000000001</icp></provozovna><umisteni><neniVSidle>"
        "<orpSop><orpSopKod>6203</orpSopKod></orpSop><adresaProvozovna><adresa><adresaVyber><adresaNonIszr><adresaCr>"
        "<zujKod>582786</zujKod><zujNazev>Brno</zujNazev><ulice>Polní</ulice><cisloDomovni>12</cisloDomovni>"
        "<cisloOrientacni>5</cisloOrientacni><psc>60200</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>"
        "</adresaProvozovna></neniVSidle></umisteni></provozovna>"
        "<provozovnaOstatni><celkovyPocetVozidelProvozovnyPrepravujiciOdpady>5"
        "</celkovyPocetVozidelProvozovnyPrepravujiciOdpady></provozovnaOstatni>"
        "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt><email>eva@odvoz.cz</email>"
        "<telefon><predvolba>+420</predvolba><cislo>541111222</cislo></telefon><fax><predvolba>+421</predvolba>"
        "<cislo>541333444</cislo></fax></kontakt><datumVyplneni>2015-02-10</datumVyplneni></hlaseniVyplnil>"
        "</sekce1><sekce2><celkovyPocetVozidelPrepravujiciOdpady>12</celkovyPocetVozidelPrepravujiciOdpady>"
        "</sekce2></F_ODP_DO>";
    const QString pdf = dir.filePath(QStringLiteral("dopravce.pdf"));
    TCteckaHlaseni2012 tisk(write(xml), pdf, TDSFormat::frmtPdf, true);
    ASSERT_TRUE(tisk.p_ShowFile(true)) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Datový standard od roku 2012 pro hlášení typu 'dopravci' neobsahuje informace o sídle subjektu!")});
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 1);
    const nerta::testing::PdfPage p(pdf, 1);
    // The telephone without its Czech prefix, the fax with its foreign one; the
    // establishment's ORP the one the file gives its place (the built-in ZÚJ table has no
    // row of 582786); the seat's lines empty but for the IČO; the date of filling in.
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {{"Číslo provozovny:", "1000000001"},
                 {"Název provozovny:", "Garáže Polní"},
                 {"Ulice:", "Polní 12/5"},
                 {"Obec:", "Brno"},
                 {"PSČ:", "60200"},
                 {"ORP provozovny:", "6203"},
                 {"ZÚJ:", "582786"},
                 {"Vyplnil:", "Eva Malá"},
                 {"Telefon:", "541111222"},
                 {"Fax:", "+421 541333444"},
                 {"E-mail:", "eva@odvoz.cz"},
                 {"Počet vozidel provozovny:", "5"},
                 {"IČ původce:", "00004713"},
                 {"Původce:", ""},
                 {"Ulice sídla:", ""},
                 {"Obec sídla:", ""},
                 {"PSČ sídla:", ""},
                 {"ORP sídla:", ""},
                 {"ZÚJ sídla:", ""},
                 {"OKEČ:", ""},
                 {"Datum:", "10.02.2015"},
                 {"Počet vozidel celkem:", "12"}};
    for (const auto& v : vedle)
        EXPECT_EQ(p.beside(QString::fromUtf8(v.label)), QString::fromUtf8(v.value)) << "beside " << v.label;
}

// The landfill and facility reports, like the transporter's, give the establishment's ORP
// under its place away from the seat: where the built-in ZÚJ table has no row of the
// establishment's ZÚJ, its row takes that one (and the seat, which these forms do not
// itemize, none).
TEST_F(CteckaPrevod, TheEstablishmentsOrpOfTheFormsWithoutASeatIsTheOneOfItsPlace) {
    for (const char* xml : {kSkladka, kZarizeni}) {
        boxes.clear();
        QString x = QString::fromUtf8(xml);
        if (xml == kZarizeni) x = x.arg(QStringLiteral("4711"));
        x.replace(QStringLiteral("<neniVSidle><adresaProvozovna>"),
                  QStringLiteral("<neniVSidle><orpSop><orpSopKod>6203</orpSopKod></orpSop><adresaProvozovna>"));
        x.replace(QStringLiteral("<zujKod>500054</zujKod><zujNazev>Praha</zujNazev><ulice>Polní</ulice>"),
                  QStringLiteral("<zujKod>582786</zujKod><zujNazev>Brno</zujNazev><ulice>Polní</ulice>"));
        TCteckaHlaseni2012 r(write(x.toUtf8()), QString(), TDSFormat::frmtPdf, true);
        ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_PRO"), QStringLiteral("FIR_ZUJ"), QStringLiteral("FIR_ORP")}),
                  std::string(xml == kSkladka ? "3" : "5") + ";582786;6203|0;;")
            << x.left(20).toStdString();
    }
}

namespace {

// The report with its version and year pRok.
QString sRokem(QString pXml, int pRok) {
    pXml.replace(QRegularExpression(QStringLiteral("version=\"\\d+\"")), QStringLiteral("version=\"%1\"").arg(pRok));
    pXml.replace(QRegularExpression(QStringLiteral("<rok>\\d+</rok>")), QStringLiteral("<rok>%1</rok>").arg(pRok));
    return pXml;
}

// The fixture's report of the form with its version and year pRok, its content from
// <sekce2> on in place of the fixture's: pOdSekce2, up to the root's end.
QString sVerzi(const char* pXml, int pRok, const QString& pOdSekce2) {
    const QString x = QString::fromUtf8(pXml);
    const QString koren = x.section(QLatin1Char(' '), 0, 0).mid(1);
    return sRokem(x.left(x.indexOf(QLatin1String("<sekce2>"))) + pOdSekce2 + QStringLiteral("</%1>").arg(koren), pRok);
}

// pRadku balance lines in wastes of 40 lines at most (list pSeznam), every other line naming
// partner 1 (a text of one line); pVlastnosti the waste's own elements after its category.
QString odpadySRadky(const QString& pSeznam, int pRadku, const QString& pVlastnosti = {}) {
    QString out;
    for (int hotovo = 0, o = 0; hotovo < pRadku; ++o) {
        const int n = std::min(40, pRadku - hotovo);
        QString bilance;
        for (int b = 0; b < n; ++b, ++hotovo)
            bilance += QStringLiteral("<bilanceSeq><mnozstviOdpadu><celkem>1.5</celkem></mnozstviOdpadu>"
                                      "<kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>%1</bilanceSeq>")
                           .arg(hotovo % 2 ? QStringLiteral("<partnerIndex>1</partnerIndex>") : QString());
        out += QStringLiteral("<%1><katalogoveCisloOdpadu><kod>%2</kod><nazev>Směsný komunální odpad</nazev>"
                              "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
                              "%3%4</%1>")
                   .arg(pSeznam)
                   .arg(200301 + o % 50)
                   .arg(pVlastnosti, bilance);
    }
    return out;
}

const QString kPartner = QStringLiteral(
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Recyklace a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><psc>11000</psc></subjekt></partner>"
    "</partnerSeq>");

}  // namespace

// Every form of the data-standard reports of 2012 to 2014 at one line, 60 and 2,000 (2,000 in
// the version of 2013 alone: the three print on one template) through the reader's own
// print: the estimate before the conversion at most the pages printed and within a fifth of
// them. The production report once with its sludge table and landfill, whose pages it
// prints only with them; the vehicles' lines half wrecks, on the form's two pages of
// tables; the facility's its permitted wastes.
TEST_F(CteckaPrevod, TheEstimateOfEveryFormIsWithinAFifthOfThePagesPrinted) {
    TCteckaHlaseni2012::Install();
    struct Obnov {
        ~Obnov() { TCteckaHlaseni::StarsiCtecka = nullptr; }
    } obnov;
    const QString sekce4 = QStringLiteral(
        "<sekce4><tabulka1><stavFinancniRezervy>1500.5</stavFinancniRezervy><skladky><skladkaOdpVyber><standardni>"
        "<skladkaStandardniVyberVycet>S_OO</skladkaStandardniVyberVycet></standardni></skladkaOdpVyber></skladky>"
        "</tabulka1></sekce4>");
    struct Pripad {
        const char* nazev;
        TDSMzpKod kod;
        const char* formular;
        std::function<QString(int pRok, int pRadku)> xml;
    };
    const std::vector<Pripad> pripady = {
        {"produkce", TDSMzpKod::F_ODP_PROD, "repOdpProd",
         [](int y, int n) {
             return sVerzi(kProdukce, y,
                           QStringLiteral("<sekce2>%1%2</sekce2>").arg(odpadySRadky(QStringLiteral("odpadSeq"), n),
                                                                      kPartner));
         }},
        {"produkce s kaly a skládkou", TDSMzpKod::F_ODP_PROD, "repOdpProd",
         [&](int y, int n) {
             return sVerzi(kProdukce, y,
                           QStringLiteral("<sekce2>%1%2</sekce2>%3%4")
                               .arg(odpadySRadky(QStringLiteral("odpadSeq"), n), kPartner,
                                    QString::fromUtf8(kKaly).arg(QString()), sekce4));
         }},
        {"elektrozařízení", TDSMzpKod::F_ODP_PROD_EL, "repOdpProdEl",
         [](int y, int n) {
             return sVerzi(kElektro, y,
                           QStringLiteral("<sekce2>%1%2</sekce2>")
                               .arg(odpadySRadky(QStringLiteral("odpadSeq"), n,
                                                 QStringLiteral("<oznaceniSkupiny>4</oznaceniSkupiny>")),
                                    kPartner));
         }},
        {"autovraky", TDSMzpKod::F_ODP_PROD_AV, "repOdpProdAv",
         [](int y, int n) {
             return sVerzi(kAutovraky, y,
                           QStringLiteral("<sekce2>%1%2%3</sekce2>")
                               .arg(odpadySRadky(QStringLiteral("odpadList2Seq"), n / 2,
                                                 QStringLiteral("<tovarniZnackaAutovraku>SKODA</tovarniZnackaAutovraku>")),
                                    odpadySRadky(QStringLiteral("odpadList3Seq"), n - n / 2), kPartner));
         }},
        {"zařízení", TDSMzpKod::F_ODP_ZAR, "repOdpZar",
         [](int y, int n) {
             // The report of the seat (premises 0), which gives the seat's address.
             QString x = sRokem(QString::fromUtf8(kZarizeni).arg(QStringLiteral("4711")), y);
             x.replace(QLatin1String("<icp>5</icp>"), QLatin1String("<icp>0</icp>"));
             QString odpady;
             for (int i = 0; i < n; ++i)
                 odpady += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Beton</nazev>"
                                          "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O"
                                          "</kategorieOdpaduVyberVycet></odpadSeq>")
                               .arg(170101 + i % 7);
             const qsizetype od = x.indexOf(QLatin1String("<katalogOdpadu>")) + qsizetype(sizeof("<katalogOdpadu>") - 1);
             const qsizetype po = x.indexOf(QLatin1String("</katalogOdpadu>"));
             return x.left(od) + odpady + x.mid(po);
         }},
    };
    for (const Pripad& p : pripady)
        for (const int y : {2012, 2013, 2014}) {
            const std::string nazev = std::string(p.nazev) + " " + std::to_string(y);
            const odhadtest::TPripad pripad{
                nazev.c_str(), p.kod, y, [&p, y](int n) { return p.xml(y, n); },
                [&p, y](const QString& pSoubor, int) {
                    // As the reader asks it of the file before its conversion.
                    TdmReporty2012 reporty;
                    const report::Report* rep = reporty.Report(QLatin1String(p.formular));
                    EXPECT_NE(rep, nullptr);
                    return rep ? DS_NejmeneStranSeznamu(*rep, TCteckaHlaseni::p_RadkySouboru(pSoubor), p.kod, y,
                                                        pSoubor, 0)
                               : -1;
                }};
            if (y == 2013)
                odhadtest::ocekavejOdhad(pripad, {1, 60, 2000});
            else
                odhadtest::ocekavejOdhad(pripad, {1, 60});
        }
}

// The vehicle report of the data standard printed through the conversion: list 1 with the
// premises and the seat the report carries, list 2 with the selected vehicle (its make as
// the name, the pieces collected, the quantity taken over, the handling code, the partner's
// text), list 3 with the other waste (its category "O/N", the catalogue's name of its code,
// the quantity handed over). The quantities as the conversion stores them, with six
// decimals; the partner's text its code, name, street, municipality (the built-in ZÚJ
// table's name of its ZÚJ) and ZÚJ, without a post code.
TEST_F(CteckaPrevod, TheVehicleFormPrintsEveryValueBesideItsLabelOrInItsRow) {
    const QString pdf = dir.filePath(QStringLiteral("autovraky.pdf"));
    TCteckaHlaseni2012 tisk(write(kAutovraky), pdf, TDSFormat::frmtPdf, true);
    ASSERT_TRUE(tisk.p_ShowFile(true)) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 3);
    const nerta::testing::PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {{"Rok:", "2013"},
                 {"Číslo provozovny:", "3"},
                 {"Název provozovny:", "Drtírna"},
                 {"Ulice:", "Krátká"},
                 {"Obec:", "Praha"},
                 {"PSČ:", "11000"},
                 {"ZÚJ:", "500054"},
                 {"Vyplnil:", "Jan Novák"},
                 {"IČ původce:", "00004711"},
                 {"Původce:", "Vrakoviště s.r.o."},
                 {"Ulice sídla:", "Dlouhá"},
                 {"Obec sídla:", "Praha"},
                 {"PSČ sídla:", "11000"},
                 {"ZÚJ sídla:", "500054"},
                 {"Datum:", "10.02.2014"}};
    for (const auto& v : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(v.label)), QString::fromUtf8(v.value)) << "page 1, beside " << v.label;
    const QString partner = QStringLiteral("00001234, Kovošrot a.s., Polní, Praha 1, 500054");
    EXPECT_EQ(nerta::testing::PdfPage(pdf, 2).row(QStringLiteral("160104")),
              (QStringList{QStringLiteral("N"), QStringLiteral("Škoda"), QStringLiteral("3"), QStringLiteral("2,500000"),
                           QStringLiteral("BN30"), partner}));
    EXPECT_EQ(nerta::testing::PdfPage(pdf, 3).row(QStringLiteral("160106")),
              (QStringList{QStringLiteral("O/N"), QStringLiteral("Autovraky zbavené kapalin a jiných nebezpečných součástí"),
                           QStringLiteral("0,750000"), QStringLiteral("AN3"), partner}));
    EXPECT_FALSE(nerta::testing::pdfText(pdf, 2).contains(QStringLiteral("160106")));
    EXPECT_FALSE(nerta::testing::pdfText(pdf, 3).contains(QStringLiteral("160104")));
}
