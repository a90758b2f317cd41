#include <gtest/gtest.h>

#include "SepnoXmlPorovnani.h"
#include "TransportDb.h"
#include "uVudadMapovani.h"

namespace {

using sepnotest::strom;

TUcastnik ucastnik(const QString& ico, const QString& nazev) {
    TUcastnik u;
    u.ICO = ico;
    u.NAZEV = nazev;
    u.ULICE = QStringLiteral("Dlouhá 1");
    u.OBEC = QStringLiteral("Brno");
    u.PSC = QStringLiteral("60200");
    u.ZUJ = QStringLiteral("582786");
    return u;
}

// A fixture sheet: sender IČO 4711 of type 1, one loading place with an "O" and an "N"
// waste, one carrier without vehicle numbers, no documents; start 15.7.2025 without time.
struct Sheet {
    TransportDb d;
    qint64 idPre = -1;
    TPreprava p;
    Sheet() {
        p.ODESILATEL = ucastnik(QStringLiteral("4711"), QStringLiteral("Odesílatel")).Insert(d.db());
        p.PRIJEMCE = ucastnik(QStringLiteral("22"), QStringLiteral("Příjemce")).Insert(d.db());
        p.DATUM_PREDANI = QDate(2025, 7, 15);
        p.DATUM_PREVZETI = QDate(2025, 7, 16);
        p.CAS_PREVZETI = QTime(14, 30);
        p.TYP_ODESILATELE = 1;
        p.KOD_ORP = QStringLiteral("1234");
        p.OHLASOVATEL = true;
        idPre = p.Insert(d.db());
        TNakladka n;
        n.PORADOVE_CISLO = 1;
        n.ID_PREPRAVA = idPre;
        n.ID_UCASTNIK = ucastnik(QStringLiteral("4711"), QStringLiteral("Provozovna")).Insert(d.db());
        n.Insert(d.db());
        for (int i = 1; i <= 2; ++i) {
            TPreOdpad o;
            o.PORADOVE_CISLO = i;
            o.KOD_ODP = i == 1 ? QStringLiteral("150110") : QStringLiteral("160104");
            o.KTG = i == 1 ? QStringLiteral("O") : QStringLiteral("N");
            o.MNOZSTVI = i == 1 ? 0.1 + 0.2 : 1.5;
            o.NAKLADKA = n.ID;
            o.Insert(d.db());
        }
        TDoprava dop;
        dop.PORADI_DOPRAVCE = 1;
        dop.DRUH_DOPRAVY = 1;
        dop.PREPRAVA = idPre;
        dop.UCASTNIK_PREPRAVY = ucastnik(QStringLiteral("33"), QStringLiteral("Dopravce")).Insert(d.db());
        dop.Insert(d.db());
        d.commit();
    }
};

TEST(SepnoMapovani, AnnounceOfTheFixtureSheet) {
    Sheet s;
    auto in = TVudadKomunikace::GetOdesilatelPrepravyInput(s.d.db(), s.idPre);
    const QString x = strom(SepnoZapisPozadavek(QStringLiteral("OhlaseniPrepravy"), in.get()));
    const std::string xs = x.toStdString();
    const QString h = QStringLiteral("{http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.OhlaseniPrepravy}");
    EXPECT_TRUE(x.contains("\"00004711\"")) << xs;
    EXPECT_EQ(x.count(h + "Kategorie"), 1) << xs;
    EXPECT_EQ(in->Objekty("MistaNakladky").at(0)->Objekty("Odpady").at(0)->Text("Kategorie"), "O");
    EXPECT_FALSE(in->Objekty("MistaNakladky").at(0)->Objekty("Odpady").at(1)->Prirazeno("Kategorie"));
    EXPECT_EQ(in->Objekty("MistaNakladky").at(0)->Objekty("Odpady").at(0)->Text("Mnozstvi"), "0.3");
    EXPECT_EQ(x.count(h + "PocetKusu"), 2);
    EXPECT_TRUE(x.contains("\"0\""));
    EXPECT_EQ(x.count(h + "Icp"), 3);  // sender, recipient, loading place
    for (const char* rz : {"RZTaznehoVozu", "RCNavesu", "RZPrivesu", "CisloZelezVagonu", "CisloVodniLeteckeZasilky"})
        EXPECT_EQ(x.count(h + rz), 1) << rz;
    EXPECT_TRUE(x.contains(h + "PripojeneDoklady []"));
    EXPECT_FALSE(x.contains(h + "Icol"));
    EXPECT_FALSE(x.contains(h + "OdesilatelOrpKod"));
    EXPECT_FALSE(x.contains(h + "PocetPreprav"));
    EXPECT_TRUE(x.contains("\"2025-07-15T00:00:00+02:00\"")) << xs;
    EXPECT_TRUE(in->JeNil("CasPredaniDopravci"));
    EXPECT_EQ(in->Text("CasPrevzetiPrijemcem"), "2025-07-16T14:30:00+02:00");
    EXPECT_EQ(in->Text("Ohlasovatel"), "Odesilatel");
}

TEST(SepnoMapovani, CorrectionSendsAMissingTimeAsMidnightAndTheReplacementAsNil) {
    Sheet s;
    auto oprava = TVudadKomunikace::GetOpravaInput(s.d.db(), s.p, QStringLiteral("CZA00123"), s.idPre);
    EXPECT_EQ(oprava->Text("CasPredaniDopravci"), "2025-07-15T00:00:00+02:00");
    EXPECT_EQ(oprava->Text("Icol"), "CZA00123");
    EXPECT_FALSE(oprava->Typ()->Clen("Ohlasovatel"));
    auto nahrada = TVudadKomunikace::GetStornoPrepravyInput(s.d.db(), s.idPre);
    EXPECT_TRUE(nahrada->JeNil("CasPredaniDopravci"));
    EXPECT_FALSE(nahrada->Prirazeno("Icol"));

    // A mobile processing sender carries its ORP code; a shuttle carries its count.
    TPreprava p = s.p;
    p.TYP_ODESILATELE = 3;
    p.KYVADLO = true;
    p.KYVADLO_POCET = 4;
    auto mobilni = TVudadKomunikace::GetOpravaInput(s.d.db(), p, QStringLiteral("CZA00123"), s.idPre);
    EXPECT_EQ(mobilni->Text("OdesilatelOrpKod"), "1234");
    EXPECT_EQ(mobilni->Text("OdesilatelTyp"), "MobilniZpracovani");
    EXPECT_EQ(mobilni->Int("PocetPreprav"), 4);
}

TEST(SepnoMapovani, DetailBecomesALocalStructureInPragueTime) {
    const QByteArray odpoved =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<DetailPrepravyResponse xmlns=\"http://tempuri.org/\"><DetailPrepravyResult "
        "xmlns:y=\"http://schemas.datacontract.org/2004/07/Tolmark.Framework.Factory.Web.Services.Wcf\" "
        "xmlns:g=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.DetailPrepravy\" "
        "xmlns:arr=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
        "<y:Code>200</y:Code><g:Preprava>"
        "<g:CasPredaniDopravci>2025-07-15T10:00:00+02:00</g:CasPredaniDopravci>"
        "<g:DatumOhlaseni>2025-07-14T08:00:00Z</g:DatumOhlaseni>"
        "<g:DatumPredaniDopravci>2025-07-15T00:00:00+02:00</g:DatumPredaniDopravci>"
        "<g:Dopravci><g:Dopravce><g:DruhDopravy>Zeleznicni</g:DruhDopravy><g:Ico>00000033</g:Ico>"
        "<g:PoradoveCislo>1</g:PoradoveCislo></g:Dopravce></g:Dopravci>"
        "<g:ICOLNahradni>CZA00999</g:ICOLNahradni><g:Icol>CZA00123</g:Icol>"
        "<g:MistaNakladky><g:MistoNakladky><g:Ico>00004711</g:Ico><g:Odpady><g:Odpad>"
        "<g:KatalogoveCislo>160104</g:KatalogoveCislo><g:Mnozstvi>12.5</g:Mnozstvi><g:PoradoveCislo>1</g:PoradoveCislo>"
        "</g:Odpad><g:Odpad><g:KatalogoveCislo>150110</g:KatalogoveCislo><g:PoradoveCislo>2</g:PoradoveCislo></g:Odpad>"
        "</g:Odpady><g:PoradoveCislo>1</g:PoradoveCislo></g:MistoNakladky></g:MistaNakladky>"
        "<g:Odesilatel><g:Ico>00004711</g:Ico><g:Nazev>Odesílatel</g:Nazev></g:Odesilatel>"
        "<g:OdesilatelTyp>MobilniSber</g:OdesilatelTyp>"
        "<g:PripojeneDoklady><arr:string>Smlouva</arr:string></g:PripojeneDoklady>"
        "<g:StranaOhlasovatele>Prijemce</g:StranaOhlasovatele>"
        "</g:Preprava></DetailPrepravyResult></DetailPrepravyResponse></s:Body></s:Envelope>";
    auto r = SepnoPrectiOdpoved(QStringLiteral("DetailPrepravy"), odpoved);
    ASSERT_TRUE(r);
    TPrepravaStruct st;
    QString nahradni;
    ASSERT_TRUE(TVudadKomunikace::NactiZOdpovedi(r.get(), st, &nahradni));
    EXPECT_EQ(st.PREPRAVA.ICOL, "CZA00123");
    EXPECT_GT(st.PREPRAVA.ID, 0);
    EXPECT_EQ(st.PREPRAVA.CAS_PREDANI, QTime(10, 0));
    EXPECT_EQ(st.PREPRAVA.DATUM_PREDANI, QDate(2025, 7, 15));
    EXPECT_FALSE(st.PREPRAVA.CAS_PREVZETI.isValid());
    EXPECT_EQ(st.PREPRAVA.DATCAS_OHLASENI, QDateTime(QDate(2025, 7, 14), QTime(10, 0)));
    EXPECT_FALSE(st.PREPRAVA.OHLASOVATEL);
    EXPECT_EQ(st.PREPRAVA.TYP_ODESILATELE, 2);
    EXPECT_EQ(st.ODESILATEL.NAZEV, "Odesílatel");
    EXPECT_FALSE(st.PRIJEMCE._Loaded);
    ASSERT_TRUE(st.Dopravy);
    EXPECT_EQ(st.Dopravy->at(0).Doprava.DRUH_DOPRAVY, 2);
    ASSERT_TRUE(st.Nakladky);
    ASSERT_TRUE(st.Nakladky->at(0).Odpady);
    EXPECT_DOUBLE_EQ(st.Nakladky->at(0).Odpady->at(0).MNOZSTVI, 12.5);
    EXPECT_DOUBLE_EQ(st.Nakladky->at(0).Odpady->at(1).MNOZSTVI, 0);
    ASSERT_TRUE(st.Doklady);
    EXPECT_EQ(st.Doklady->at(0).TEXT, "Smlouva");
    EXPECT_EQ(nahradni, "CZA00999");

    auto bez = SepnoPrectiOdpoved(QStringLiteral("DetailPrepravy"),
                                  "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                  "<DetailPrepravyResponse xmlns=\"http://tempuri.org/\"><DetailPrepravyResult/>"
                                  "</DetailPrepravyResponse></s:Body></s:Envelope>");
    ASSERT_TRUE(bez);
    TPrepravaStruct nic;
    nic.PREPRAVA.ICOL = QStringLiteral("puvodni");
    EXPECT_FALSE(TVudadKomunikace::NactiZOdpovedi(bez.get(), nic));
    EXPECT_EQ(nic.PREPRAVA.ICOL, "puvodni");
}

TEST(SepnoMapovani, CodesComingIn) {
    EXPECT_EQ(TVudadKomunikace::FromOdesilatelTyp("PuvodceStacionarni"), 1);
    EXPECT_EQ(TVudadKomunikace::FromOdesilatelTyp("Cinnost"), 4);
    EXPECT_EQ(TVudadKomunikace::FromOdesilatelTyp("Jine"), 0);
    EXPECT_TRUE(TVudadKomunikace::FromStranaOhlasovatele("Odesilatel"));
    EXPECT_FALSE(TVudadKomunikace::FromStranaOhlasovatele("Prijemce"));
    EXPECT_FALSE(TVudadKomunikace::XSDateAndTime(QTime(), QDate(2025, 1, 1)).isValid());
    EXPECT_EQ(TVudadKomunikace::XSDate(QDate(2025, 1, 15)), QDateTime(QDate(2025, 1, 15), QTime(0, 0)));
}

}  // namespace
