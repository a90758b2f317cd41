// The reader of the 2008 to 2014 reports over the data-standard reports: the
// conversion into its work tables through the import classes, with the seat the
// landfill, facility and transporter forms lack, the wastes, the IRZ report and the
// print of a converted report.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "DAerror.h"
#include "RIdiro.h"
#include "uCteckaHlaseni2012.h"
#include "uDS2012.h"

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

class CteckaPrevod : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        qputenv("TMPDIR", QFile::encodeName(s_tmp->path()));
        DS2012_InstallRozpoznani();
    }
    static void TearDownTestSuite() {
        DS2012_GetHlaseniTypeHandler = nullptr;
        DS2012_PrevedHandler = nullptr;
        delete s_tmp;
        s_tmp = nullptr;
    }
    void SetUp() override {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxes << t;
            return RIdiro::IDOK;
        };
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        QLocale::setDefault(QLocale::c());
    }
    QString write(const QByteArray& xml) {
        const QString p = dir.filePath(QStringLiteral("h%1.xml").arg(++n));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(xml);
        return p;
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
    static QTemporaryDir* s_tmp;
    QTemporaryDir dir;
    QStringList boxes;
    int n = 0;
};
QTemporaryDir* CteckaPrevod::s_tmp = nullptr;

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
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    TCteckaHlaseni2012 r(write(kProdukce), QString(), TDSFormat::frmtPdf, true);
    ASSERT_TRUE(r.p_PripravSoubor()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // Six decimals with the decimal comma; no partner index, no partner.
    EXPECT_EQ(radky(r.dsvTblOdpad.get(), {QStringLiteral("ODP_EVIDKOD"), QStringLiteral("ODP_KOD"),
                                          QStringLiteral("ODP_KTG"), QStringLiteral("ODP_MNPLUS"),
                                          QStringLiteral("ODP_MNMINUS"), QStringLiteral("ODP_PARTKOD")}),
              "00004711;200301;O/N;12,500000;;");
    // A prefix without 420 stands before the number; the report names no premises, so
    // the seat follows the reporter with the same contacts.
    EXPECT_EQ(radky(r.dsvTblFirma.get(), {QStringLiteral("FIR_PRO"), QStringLiteral("FIR_TEL"), QStringLiteral("FIR_OSOBA")}),
              ";+49 123;Jan Novák|0;+49 123;Jan Novák");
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
    EXPECT_TRUE(irz.p_PripravSoubor());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Irz hlášení nelze zobrazit!")});
    report::Report* rep = nullptr;
    irz.p_VytvorReport(rep);
    EXPECT_EQ(rep, nullptr);
}

}  // namespace
