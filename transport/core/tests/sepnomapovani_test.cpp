/*
 * Checks how shipment records and SEPNO messages are mapped onto each other by the static
 * functions of TVudadKomunikace. For outgoing messages, a Sheet supplies database rows, a
 * Get...Input function builds an input object from them, and the test reads that object or the XML
 * written from it. For incoming ones, SepnoPrectiOdpoved parses a SOAP envelope and NactiZOdpovedi
 * fills a local structure from the result. Much of the checking is about three different states of
 * a member: unassigned, nil, or holding a value.
 */
#include <gtest/gtest.h>

#include "SepnoXmlPorovnani.h"
#include "SepnoFixture.h"
#include "uVudadMapovani.h"

namespace {

using sepnotest::strom;
using sepnotest::Sheet;

TEST(SepnoMapovani, AnnounceOfTheFixtureSheet) {
    Sheet s;
    auto in = TVudadKomunikace::GetOdesilatelPrepravyInput(s.d.db(), s.idPre);
    const QString x = strom(SepnoZapisPozadavek(QStringLiteral("OhlaseniPrepravy"), in.get()));
    const std::string xs = x.toStdString();
    // Names in the text from strom carry their namespace in braces, so this prefix ties a search
    // to members of the announcement. The searches match substrings: a longer member name that
    // begins the same way would be counted too.
    const QString h = QStringLiteral("{http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.OhlaseniPrepravy}");
    EXPECT_TRUE(x.contains("\"00004711\"")) << xs;
    EXPECT_EQ(x.count(h + "Kategorie"), 1) << xs;
    EXPECT_EQ(in->Objekty("MistaNakladky").at(0)->Objekty("Odpady").at(0)->Text("Kategorie"), "O");
    // An unassigned category is left out of the XML, which is why Kategorie is counted once above
    // although there are two wastes.
    EXPECT_FALSE(in->Objekty("MistaNakladky").at(0)->Objekty("Odpady").at(1)->Prirazeno("Kategorie"));
    EXPECT_EQ(in->Objekty("MistaNakladky").at(0)->Objekty("Odpady").at(0)->Text("Mnozstvi"), "0.3");
    EXPECT_EQ(x.count(h + "PocetKusu"), 2);
    EXPECT_TRUE(x.contains("\"0\""));
    EXPECT_EQ(x.count(h + "Icp"), 3);  // sender, recipient, loading place
    for (const char* rz : {"RZTaznehoVozu", "RCNavesu", "RZPrivesu", "CisloZelezVagonu", "CisloVodniLeteckeZasilky"})
        EXPECT_EQ(x.count(h + rz), 1) << rz;
    // An empty list is still written as an element without content, unlike the members below,
    // which must not appear at all.
    EXPECT_TRUE(x.contains(h + "PripojeneDoklady []"));
    EXPECT_FALSE(x.contains(h + "Icol"));
    EXPECT_FALSE(x.contains(h + "OdesilatelOrpKod"));
    EXPECT_FALSE(x.contains(h + "PocetPreprav"));
    EXPECT_TRUE(x.contains("\"2025-07-15T00:00:00+02:00\"")) << xs;
    // The handover time is missing, so the announcement sends nil rather than inventing one. The
    // receipt time is known and is joined with its date.
    EXPECT_TRUE(in->JeNil("CasPredaniDopravci"));
    EXPECT_EQ(in->Text("CasPrevzetiPrijemcem"), "2025-07-16T14:30:00+02:00");
    EXPECT_EQ(in->Text("Ohlasovatel"), "Odesilatel");
}

TEST(SepnoMapovani, CorrectionSendsAMissingTimeAsMidnightAndTheReplacementAsNil) {
    Sheet s;
    auto oprava = TVudadKomunikace::GetOpravaInput(s.d.db(), s.p, QStringLiteral("CZA00123"), s.idPre);
    // Same shipment as in the announcement, but here the missing time falls back to 00:00 on the
    // handover date.
    EXPECT_EQ(oprava->Text("CasPredaniDopravci"), "2025-07-15T00:00:00+02:00");
    EXPECT_EQ(oprava->Text("Icol"), "CZA00123");
    // Asked of the type, not the value: a correction has no such member to assign.
    EXPECT_FALSE(oprava->Typ()->Clen("Ohlasovatel"));
    auto nahrada = TVudadKomunikace::GetStornoPrepravyInput(s.d.db(), s.idPre);
    EXPECT_TRUE(nahrada->JeNil("CasPredaniDopravci"));
    EXPECT_FALSE(nahrada->Prirazeno("Icol"));

    // A mobile processing sender carries its ORP code; a shuttle carries its count.
    TPreprava p = s.p;
    // Changing a copy leaves the fixture's record as it was. The new values reach the message
    // without being saved, so the correction takes them from the record passed in, not from the
    // stored row.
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
    // Later lines dereference the result, so the test has to stop here if parsing fails.
    ASSERT_TRUE(r);
    TPrepravaStruct st;
    QString nahradni;
    ASSERT_TRUE(TVudadKomunikace::NactiZOdpovedi(r.get(), st, &nahradni));
    EXPECT_EQ(st.PREPRAVA.ICOL, "CZA00123");
    // The response carries no local id, so the mapping has to supply one.
    EXPECT_GT(st.PREPRAVA.ID, 0);
    EXPECT_EQ(st.PREPRAVA.CAS_PREDANI, QTime(10, 0));
    EXPECT_EQ(st.PREPRAVA.DATUM_PREDANI, QDate(2025, 7, 15));
    // The receipt time is absent from the response and stays invalid, which keeps it distinct from
    // midnight.
    EXPECT_FALSE(st.PREPRAVA.CAS_PREVZETI.isValid());
    // 08:00Z is 10:00 in Prague, as summer time is two hours ahead of UTC.
    EXPECT_EQ(st.PREPRAVA.DATCAS_OHLASENI, QDateTime(QDate(2025, 7, 14), QTime(10, 0), SepnoZona()));
    EXPECT_FALSE(st.PREPRAVA.OHLASOVATEL);
    EXPECT_EQ(st.PREPRAVA.TYP_ODESILATELE, 2);
    EXPECT_EQ(st.ODESILATEL.NAZEV, "Odesílatel");
    // The response has no recipient, and the flag is how a reader of the structure can tell.
    EXPECT_FALSE(st.PRIJEMCE._Loaded);
    ASSERT_TRUE(st.Dopravy);
    EXPECT_EQ(st.Dopravy->at(0).Doprava.DRUH_DOPRAVY, 2);
    ASSERT_TRUE(st.Nakladky);
    ASSERT_TRUE(st.Nakladky->at(0).Odpady);
    EXPECT_DOUBLE_EQ(st.Nakladky->at(0).Odpady->at(0).MNOZSTVI, 12.5);
    // The second waste has no Mnozstvi. Locally that becomes 0, the same as an amount of zero.
    EXPECT_DOUBLE_EQ(st.Nakladky->at(0).Odpady->at(1).MNOZSTVI, 0);
    ASSERT_TRUE(st.Doklady);
    EXPECT_EQ(st.Doklady->at(0).TEXT, "Smlouva");
    EXPECT_EQ(nahradni, "CZA00999");

    // An empty result still parses, but it holds no shipment. The mapping then returns false and
    // leaves the ICOL already in the structure untouched.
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

TEST(SepnoMapovani, ListQueryOfTheComparisonParameters) {
    Sheet s;
    s.d.t.exec("INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('500001', 'Alfa', '0101');");
    s.d.t.exec("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, ICZ, NUTS5, NAZEV1) "
               "VALUES (1, 1, 1, '0', 'F', 4711, 'CZA00001', '500001', 'Odesílatel');");
    THromadnePorovnaniParams par;
    par.DB = s.d.db();
    // This value picks the handover date as the one to filter by, so the range below goes into the
    // DatumPredaniDopravci pair and the receipt pair stays unassigned.
    par.DatumTyp = QStringLiteral("z");
    par.DatumOd = QDate(2025, 1, 1);
    par.DatumDo = QDate(2025, 7, 31);
    // This is the ID_SUB of the row inserted above. The query sends the identifiers found there,
    // with the number 4711 padded to eight digits as 00004711.
    par.Odesilatel = 1;
    par.Stav = TStavVUREVTyp::szOhlaseno;
    auto in = TVudadKomunikace::GetSeznamPrepravInput(par);
    EXPECT_EQ(in->Int("PocetZaznamuNaStrance"), 50);
    // The offset follows the date: +01:00 in January, +02:00 in July. The upper bound is the start
    // of 31 July, not its end.
    EXPECT_EQ(in->Text("DatumPredaniDopravciOd"), "2025-01-01T00:00:00+01:00");
    EXPECT_EQ(in->Text("DatumPredaniDopravciDo"), "2025-07-31T00:00:00+02:00");
    EXPECT_FALSE(in->Prirazeno("DatumPrevzetiPrijemcemOd"));
    EXPECT_EQ(in->Text("IcoOdesilatele"), "00004711");
    EXPECT_EQ(in->Text("IczOdesilatele"), "CZA00001");
    EXPECT_FALSE(in->Prirazeno("IcpOdesilatele"));
    EXPECT_FALSE(in->Prirazeno("IcoPrijemce"));
    QStringList stavy;
    for (int k : TVudadStav::VurevToSepnoStavy(TStavVUREVTyp::szOhlaseno)) stavy << QString::number(k);
    // The expected list comes from the same conversion the query is compared with, so without this
    // check two empty lists would pass as equal.
    EXPECT_FALSE(stavy.isEmpty());
    EXPECT_EQ(in->Texty("StavPrepravy"), stavy);
    const QByteArray xml = SepnoZapisPozadavek("SeznamPreprav", in.get());
    EXPECT_TRUE(xml.contains("Stranka"));  // required, the page set by the caller

    // The range is still set in par, yet with no date type neither bound is sent.
    par.DatumTyp.clear();
    par.Stav = TStavVUREVTyp::szNil;
    auto bezDat = TVudadKomunikace::GetSeznamPrepravInput(par);
    EXPECT_FALSE(bezDat->Prirazeno("DatumPredaniDopravciOd"));
    EXPECT_FALSE(bezDat->Prirazeno("DatumPrevzetiPrijemcemDo"));
    // With no state chosen the list is assigned but empty, not left out as the dates are.
    EXPECT_TRUE(bezDat->Prirazeno("StavPrepravy"));
    EXPECT_TRUE(bezDat->Texty("StavPrepravy").isEmpty());
}

TEST(SepnoMapovani, CodesComingIn) {
    EXPECT_EQ(TVudadKomunikace::FromOdesilatelTyp("PuvodceStacionarni"), 1);
    EXPECT_EQ(TVudadKomunikace::FromOdesilatelTyp("Cinnost"), 4);
    // An unknown code gives 0 instead of failing.
    EXPECT_EQ(TVudadKomunikace::FromOdesilatelTyp("Jine"), 0);
    EXPECT_TRUE(TVudadKomunikace::FromStranaOhlasovatele("Odesilatel"));
    EXPECT_FALSE(TVudadKomunikace::FromStranaOhlasovatele("Prijemce"));
    // A valid date does not make up for an invalid time here, whereas XSDate takes a date alone
    // and gives Prague midnight.
    EXPECT_FALSE(TVudadKomunikace::XSDateAndTime(QTime(), QDate(2025, 1, 1)).isValid());
    EXPECT_EQ(TVudadKomunikace::XSDate(QDate(2025, 1, 15)), QDateTime(QDate(2025, 1, 15), QTime(0, 0), SepnoZona()));
}

}  // namespace
