/*
 * Checks the SEPNO message layer from both sides: requests built by name through TSepnoZprava and
 * written as SOAP, and answers read back into the same kind of object. Request tests fill a
 * message, write it with SepnoZapisPozadavek and compare it with a golden body; answer tests feed
 * handwritten envelopes to SepnoPrectiOdpoved and query the result. Further tests pin the
 * conversions underneath, with Prague time under several machine zones, decimals and the security
 * header, and then the table of operations. The last test covers the void dialog's parameters,
 * whose reasons feed the void request. Tests that depend on the machine's zone set it first
 * through ZonaStroje and build their local times afterwards.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDomDocument>
#include <QTimeZone>
#include <QXmlStreamWriter>
#include <ctime>

#include "SepnoXmlPorovnani.h"
#include "ZonaStroje.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "SoapClient.h"
#include "uSepnoSecurity.h"
#include "uSepnoZpravy.h"
#include "uVudadMapovani.h"

namespace {

using sepnotest::obalka;
using sepnotest::strom;

// The golden is a bare body, so obalka wraps it in an envelope before strom turns it into
// comparable text; the written request already has its envelope. The parse error of the golden is
// checked first, so that a typing mistake in a golden is reported as such and not as a difference.
// The ASSERT leaves this helper alone, and the caller's loop goes on with its next case.
void porovnej(const QByteArray& golden, const QByteArray& zapsano) {
    QString chyba;
    const QString ocekavano = strom(obalka(golden), &chyba);
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_EQ(ocekavano.toStdString(), strom(zapsano).toStdString());
}

// Each case holds a function that builds its message, so the message is created when its turn
// comes in the loop. The goldens also fix what happens to members nobody set: some go out as nil,
// some with a default value and some not at all. The cancel without an icol shows all three: Icol
// is nil, Duvod is PrepravaNerealizovana and Komentar is missing.
TEST(SepnoZpravy, ShortRequestsMatchTheirGoldenBodies) {
    struct Case {
        const char* name;
        QString operace;
        std::function<TSepnoZpravaPtr()> vstup;
        QByteArray golden;
    };
    const std::vector<Case> cases = {
        {"info", "Info", [] { return TSepnoZprava::Novy("InfoInput2"); }, "<t:Info><t:input/></t:Info>"},
        {"detail", "DetailPrepravy",
         [] {
             auto in = TSepnoZprava::Novy("DetailPrepravyInput2");
             in->SetText("Icol", "CZA00123");
             return in;
         },
         "<t:DetailPrepravy><t:input><f:Icol>CZA00123</f:Icol></t:input></t:DetailPrepravy>"},
        {"confirm", "PotvrzeniOhlasenePrepravy",
         [] {
             auto in = TSepnoZprava::Novy("PotvrzeniOhlasenePrepravyInput2");
             in->SetText("Icol", "CZA00123");
             return in;
         },
         "<t:PotvrzeniOhlasenePrepravy><t:input><q:Icol>CZA00123</q:Icol></t:input></t:PotvrzeniOhlasenePrepravy>"},
        {"cancel with an empty comment", "ZruseniOhlasenePrepravy",
         [] {
             // The members are set as Icol, Komentar, Duvod, while the golden lists Duvod, Icol,
             // Komentar: the place in the XML does not come from the order of the calls.
             auto in = TSepnoZprava::Novy("ZruseniOhlasenePrepravyInput2");
             in->SetText("Icol", "CZA00123");
             // Setting an empty text counts as assigning it, so the golden has an empty Komentar
             // element. The next case does not set it and has no such element.
             in->SetText("Komentar", "");
             in->SetEnum("Duvod", "Jiny");
             return in;
         },
         "<t:ZruseniOhlasenePrepravy><t:input><m:Duvod>Jiny</m:Duvod><m:Icol>CZA00123</m:Icol>"
         "<m:Komentar></m:Komentar></t:input></t:ZruseniOhlasenePrepravy>"},
        {"cancel without an icol", "ZruseniOhlasenePrepravy",
         [] { return TSepnoZprava::Novy("ZruseniOhlasenePrepravyInput2"); },
         "<t:ZruseniOhlasenePrepravy><t:input><m:Duvod>PrepravaNerealizovana</m:Duvod><m:Icol i:nil=\"true\"/>"
         "</t:input></t:ZruseniOhlasenePrepravy>"},
        {"list with z and both bounds", "SeznamPreprav",
         [] {
             auto in = TSepnoZprava::Novy("SeznamPrepravInput2");
             // The times carry no zone and go out as Prague wall time with the offset of their own
             // day: 1 January gets +01:00 and 31 July gets +02:00 within one request.
             in->SetDateTime("DatumPredaniDopravciOd", QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
             in->SetDateTime("DatumPredaniDopravciDo", QDateTime(QDate(2025, 7, 31), QTime(23, 59, 59)));
             in->SetText("IcoOdesilatele", "00004711");
             // Every call appends one item and the items keep their order, so 2 and 5 become two
             // arr:int elements inside one StavPrepravy. The text list below works the same way
             // with arr:string.
             in->PridejInt("StavPrepravy", 2);
             in->PridejInt("StavPrepravy", 5);
             in->PridejText("Stitek", "z");
             in->SetInt("PocetZaznamuNaStrance", 50);
             in->SetInt("Stranka", 1);
             return in;
         },
         "<t:SeznamPreprav><t:input>"
         "<d:DatumPredaniDopravciDo>2025-07-31T23:59:59+02:00</d:DatumPredaniDopravciDo>"
         "<d:DatumPredaniDopravciOd>2025-01-01T00:00:00+01:00</d:DatumPredaniDopravciOd>"
         "<d:IcoOdesilatele>00004711</d:IcoOdesilatele>"
         "<d:PocetZaznamuNaStrance>50</d:PocetZaznamuNaStrance>"
         "<d:StavPrepravy><arr:int>2</arr:int><arr:int>5</arr:int></d:StavPrepravy>"
         "<d:Stitek><arr:string>z</arr:string></d:Stitek>"
         "<d:Stranka>1</d:Stranka></t:input></t:SeznamPreprav>"},
        {"void with replacement", "StornoOhlasenePrepravy",
         [] {
             auto in = TSepnoZprava::Novy("StornoOhlasenePrepravyInput2");
             // NovyObjekt creates the nested object inside its parent and returns it for filling.
             // Of the members left unset here, Dopravci and Odesilatel go out as nil, while
             // KyvadlovaPreprava, OdesilatelTyp and Ohlasovatel go out with defaults.
             auto p = in->NovyObjekt("Preprava");
             // An invalid QDateTime is written as nil, just like CasPrevzetiPrijemcem, which is
             // not set at all.
             p->SetDateTime("CasPredaniDopravci", QDateTime());
             p->SetText("Icol", "CZA00123");
             p->SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 7, 15), QTime(0, 0)));
             // This assigns a list without items, which gives an empty PripojeneDoklady element.
             // Without the call it would not count as assigned, and an unassigned list such as
             // Dopravci here is written as nil.
             p->SetSeznam("PripojeneDoklady");
             auto s = in->NovyObjekt("Storno");
             // These items are enum values, so each is wrapped in PrepravaStornoDuvod from the
             // message's own namespace and not in arr:string as the text list of the list request
             // is.
             s->PridejText("Duvod", "ChybaData");
             s->PridejText("Duvod", "PrepravaNerealizovana");
             s->SetText("Komentar", "oprava");
             s->SetBool("SNahradou", true);
             return in;
         },
         "<t:StornoOhlasenePrepravy><t:input><o:Preprava>"
         "<o:CasPredaniDopravci i:nil=\"true\"/><o:CasPrevzetiPrijemcem i:nil=\"true\"/>"
         "<o:DatumPredaniDopravci>2025-07-15T00:00:00+02:00</o:DatumPredaniDopravci>"
         "<o:DatumPrevzetiPrijemcem i:nil=\"true\"/><o:Dopravci i:nil=\"true\"/><o:Icol>CZA00123</o:Icol>"
         "<o:KyvadlovaPreprava>false</o:KyvadlovaPreprava><o:MistaNakladky i:nil=\"true\"/>"
         "<o:Odesilatel i:nil=\"true\"/><o:OdesilatelTyp>PuvodceStacionarni</o:OdesilatelTyp>"
         "<o:Ohlasovatel>Odesilatel</o:Ohlasovatel><o:Prijemce i:nil=\"true\"/><o:PripojeneDoklady/>"
         "</o:Preprava><o:Storno><o:Duvod><o:PrepravaStornoDuvod>ChybaData</o:PrepravaStornoDuvod>"
         "<o:PrepravaStornoDuvod>PrepravaNerealizovana</o:PrepravaStornoDuvod></o:Duvod>"
         "<o:Komentar>oprava</o:Komentar><o:SNahradou>true</o:SNahradou></o:Storno>"
         "</t:input></t:StornoOhlasenePrepravy>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary returned by vstup lives until the end of this full expression, so the raw
        // pointer stays valid while the request is written. Storing the result of get() in a
        // variable first would leave it dangling.
        porovnej(c.golden, SepnoZapisPozadavek(c.operace, c.vstup().get()));
    }
}

// The largest request, with lists of objects nested two deep: loading places hold wastes. Every
// element down to the innermost must be in the announce's own namespace, prefix h in the golden.
TEST(SepnoZpravy, AnnounceCarriesPartsInTheirNamespaceAndOptionalsOnlyWhenAssigned) {
    auto in = TSepnoZprava::Novy("OhlaseniPrepravyInput2");
    in->SetDateTime("CasPredaniDopravci", QDateTime());
    in->SetDateTime("CasPrevzetiPrijemcem", QDateTime());
    in->SetDateTime("DatumPredaniDopravci", QDateTime(QDate(2025, 7, 15), QTime(0, 0)));
    in->SetDateTime("DatumPrevzetiPrijemcem", QDateTime(QDate(2025, 7, 16), QTime(0, 0)));
    // PridejObjekt appends an item to the list and returns it. The name given is that of the list;
    // the writer adds the item's element, here Dopravce inside Dopravci.
    auto d = in->PridejObjekt("Dopravci");
    d->SetEnum("DruhDopravy", "Silnicni");
    d->SetText("Ico", "00004712");
    d->SetInt("PoradoveCislo", 1);
    // Assigned empty texts come out as empty elements, while Nazev, Obec and the other texts left
    // unset on this carrier come out as nil.
    for (const char* rz : {"CisloVodniLeteckeZasilky", "CisloZelezVagonu", "RCNavesu", "RZPrivesu", "RZTaznehoVozu"})
        d->SetText(rz, "");
    in->SetBool("KyvadlovaPreprava", false);
    auto m = in->PridejObjekt("MistaNakladky");
    m->SetText("Ico", "00004711");
    m->SetText("Icp", "");
    m->SetText("Icz", "");
    m->SetInt("PoradoveCislo", 1);
    auto o1 = m->PridejObjekt("Odpady");
    o1->SetText("KatalogoveCislo", "150110");
    o1->SetText("Kategorie", "O");
    // The sum is 0.30000000000000004 as a double, and the golden expects 0.3, so the noise of
    // binary fractions must not reach the request.
    o1->SetDecimal("Mnozstvi", 0.1 + 0.2);
    o1->SetInt("PocetKusu", 0);
    o1->SetInt("PoradoveCislo", 1);
    // The second waste gets no Kategorie, and the golden has no such element for it, whereas its
    // unset Nazev is there as nil. This is the pair that shows which optional members are left
    // out.
    auto o2 = m->PridejObjekt("Odpady");
    o2->SetText("KatalogoveCislo", "160104");
    o2->SetDecimal("Mnozstvi", 1.5);
    o2->SetInt("PocetKusu", 0);
    o2->SetInt("PoradoveCislo", 2);
    in->SetEnum("OdesilatelTyp", "PuvodceStacionarni");
    in->SetEnum("Ohlasovatel", "Odesilatel");
    in->SetSeznam("PripojeneDoklady");
    // A name the type does not know throws instead of being dropped silently. The message stays
    // usable after the throw, as it is written and compared below.
    EXPECT_THROW(in->SetText("Icol", "X"), std::exception);  // the announce has no sheet number

    const QByteArray golden =
        "<t:OhlaseniPrepravy><t:input>"
        "<h:CasPredaniDopravci i:nil=\"true\"/><h:CasPrevzetiPrijemcem i:nil=\"true\"/>"
        "<h:DatumPredaniDopravci>2025-07-15T00:00:00+02:00</h:DatumPredaniDopravci>"
        "<h:DatumPrevzetiPrijemcem>2025-07-16T00:00:00+02:00</h:DatumPrevzetiPrijemcem>"
        "<h:Dopravci><h:Dopravce><h:CisloVodniLeteckeZasilky></h:CisloVodniLeteckeZasilky>"
        "<h:CisloZelezVagonu></h:CisloZelezVagonu><h:DruhDopravy>Silnicni</h:DruhDopravy><h:Ico>00004712</h:Ico>"
        "<h:Nazev i:nil=\"true\"/><h:Obec i:nil=\"true\"/><h:PoradoveCislo>1</h:PoradoveCislo><h:Psc i:nil=\"true\"/>"
        "<h:RCNavesu></h:RCNavesu><h:RZPrivesu></h:RZPrivesu><h:RZTaznehoVozu></h:RZTaznehoVozu>"
        "<h:Telefon i:nil=\"true\"/><h:Ulice i:nil=\"true\"/><h:Zuj i:nil=\"true\"/></h:Dopravce></h:Dopravci>"
        "<h:KyvadlovaPreprava>false</h:KyvadlovaPreprava>"
        "<h:MistaNakladky><h:MistoNakladky><h:Ico>00004711</h:Ico><h:Icp></h:Icp><h:Icz></h:Icz>"
        "<h:Nazev i:nil=\"true\"/><h:Obec i:nil=\"true\"/><h:Odpady>"
        "<h:Odpad><h:KatalogoveCislo>150110</h:KatalogoveCislo><h:Kategorie>O</h:Kategorie>"
        "<h:Mnozstvi>0.3</h:Mnozstvi><h:Nazev i:nil=\"true\"/><h:PocetKusu>0</h:PocetKusu>"
        "<h:PoradoveCislo>1</h:PoradoveCislo></h:Odpad>"
        "<h:Odpad><h:KatalogoveCislo>160104</h:KatalogoveCislo><h:Mnozstvi>1.5</h:Mnozstvi>"
        "<h:Nazev i:nil=\"true\"/><h:PocetKusu>0</h:PocetKusu><h:PoradoveCislo>2</h:PoradoveCislo></h:Odpad>"
        "</h:Odpady><h:PoradoveCislo>1</h:PoradoveCislo><h:Psc i:nil=\"true\"/><h:Ulice i:nil=\"true\"/>"
        "<h:Zuj i:nil=\"true\"/></h:MistoNakladky></h:MistaNakladky>"
        "<h:Odesilatel i:nil=\"true\"/><h:OdesilatelTyp>PuvodceStacionarni</h:OdesilatelTyp>"
        "<h:Ohlasovatel>Odesilatel</h:Ohlasovatel><h:Prijemce i:nil=\"true\"/><h:PripojeneDoklady/>"
        "</t:input></t:OhlaseniPrepravy>";
    porovnej(golden, SepnoZapisPozadavek("OhlaseniPrepravy", in.get()));
}

TEST(SepnoZpravy, NilIsToldApartFromEmptyInTheComparison) {
    // The golden comparisons rest on this: if nil and empty looked the same to strom, a request
    // that mixed them up would still pass.
    EXPECT_NE(strom(obalka("<t:x><t:a i:nil=\"true\"/></t:x>")), strom(obalka("<t:x><t:a/></t:x>")));
    // The same content counts as equal whether a namespace comes by prefix or by default, and
    // white space between elements is ignored. Goldens can therefore be written with short
    // prefixes and without matching the writer's layout.
    EXPECT_EQ(strom(obalka("<t:x>\n  <t:a/>\n</t:x>")), strom("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                                            "<e:Body><x xmlns=\"http://tempuri.org/\"><a/></x></e:Body></e:Envelope>"));
}

// Opens the envelope and the body and binds the prefix i for nil. Each answer built on it has to
// close both elements itself.
const QByteArray cOdpovedHlava =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>";

TEST(SepnoZpravy, ResponsesAreReadByNamespaceAndUnknownElementsSkipped) {
    // The answer mixes known members with strangers. Novinka is unknown, and the second Icol has
    // no prefix, so it falls into the default namespace of the service and not into that of the
    // announce. It comes after the right one, so a reader going by local name could overwrite
    // CZA00123 with cizi.
    const QByteArray odpoved = cOdpovedHlava +
        "<OhlaseniPrepravyResponse xmlns=\"http://tempuri.org/\"><OhlaseniPrepravyResult "
        "xmlns:y=\"http://schemas.datacontract.org/2004/07/Tolmark.Framework.Factory.Web.Services.Wcf\" "
        "xmlns:a=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.OhlaseniPrepravy\" "
        "xmlns:arr=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
        "<y:Code>200</y:Code><y:Error i:nil=\"true\"/><y:Message>hotovo</y:Message><y:Novinka>x</y:Novinka>"
        "<a:DatumOhlaseni>2025-07-15T08:00:00Z</a:DatumOhlaseni>"
        "<a:Errors/><a:Icol>CZA00123</a:Icol><Icol>cizi</Icol>"
        "<a:Warnings><arr:KeyValueOfstringstring><arr:Key>W1</arr:Key><arr:Value>a\nb</arr:Value>"
        "</arr:KeyValueOfstringstring><arr:Jine/></a:Warnings>"
        "</OhlaseniPrepravyResult></OhlaseniPrepravyResponse></s:Body></s:Envelope>";
    QString chyba;
    auto r = SepnoPrectiOdpoved("OhlaseniPrepravy", odpoved, &chyba);
    ASSERT_TRUE(r) << chyba.toStdString();
    EXPECT_EQ(r->Int("Code"), 200);
    EXPECT_TRUE(r->JeNil("Error"));
    EXPECT_EQ(r->Text("Message"), "hotovo");
    EXPECT_EQ(r->Text("Icol"), "CZA00123");
    // 08:00Z on a July day is 10:00 in Prague. The equality of two QDateTimes compares moments, so
    // this line checks the instant and not the zone of the value.
    EXPECT_EQ(r->DateTime("DatumOhlaseni"), QDateTime(QDate(2025, 7, 15), QTime(10, 0), SepnoZona()));
    // Warnings also holds an arr:Jine element, which must not be counted as an item.
    ASSERT_EQ(r->Objekty("Warnings").size(), 1);
    EXPECT_EQ(r->Objekty("Warnings").at(0)->Text("Value"), "a\nb");
    // An empty Errors element is assigned but holds nothing, which is a different state from an
    // element that is nil or absent.
    EXPECT_TRUE(r->Prirazeno("Errors"));
    EXPECT_TRUE(r->Objekty("Errors").isEmpty());
}

TEST(SepnoZpravy, ListAndDetailReadTheirOwnNumberKindsAndTextLists) {
    // The second shipment carries just an Icol, to show that members may be absent from an answer
    // and that items do not run into one another.
    const QByteArray seznam = cOdpovedHlava +
        "<SeznamPrepravResponse xmlns=\"http://tempuri.org/\"><SeznamPrepravResult "
        "xmlns:y=\"http://schemas.datacontract.org/2004/07/Tolmark.Framework.Factory.Web.Services.Wcf\" "
        "xmlns:e=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.SeznamPreprav\" "
        "xmlns:arr=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
        "<y:Code>200</y:Code><e:Preprava><e:PrepravaSeznam><e:Icol>A1</e:Icol>"
        "<e:StavPrepravyId>5000000000</e:StavPrepravyId><e:Stitky><arr:string>z</arr:string></e:Stitky>"
        "</e:PrepravaSeznam><e:PrepravaSeznam><e:Icol>A2</e:Icol></e:PrepravaSeznam></e:Preprava>"
        "</SeznamPrepravResult></SeznamPrepravResponse></s:Body></s:Envelope>";
    auto r = SepnoPrectiOdpoved("SeznamPreprav", seznam);
    ASSERT_TRUE(r);
    const auto pp = r->Objekty("Preprava");
    ASSERT_EQ(pp.size(), 2);
    // Five billion is above 2147483647, the largest 32-bit value, so the id has to pass through a
    // 64-bit integer on its whole way.
    EXPECT_EQ(pp[0]->Int("StavPrepravyId"), 5000000000LL);
    EXPECT_EQ(pp[0]->Texty("Stitky"), QStringList{"z"});
    EXPECT_EQ(pp[1]->Text("Icol"), "A2");

    // The detail lives in another namespace than the list, and its members of the same name are
    // read by the detail's own types.
    const QByteArray detail = cOdpovedHlava +
        "<DetailPrepravyResponse xmlns=\"http://tempuri.org/\"><DetailPrepravyResult "
        "xmlns:y=\"http://schemas.datacontract.org/2004/07/Tolmark.Framework.Factory.Web.Services.Wcf\" "
        "xmlns:g=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.DetailPrepravy\" "
        "xmlns:arr=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
        "<y:Code>200</y:Code><g:Preprava><g:MistaNakladky><g:MistoNakladky><g:Odpady><g:Odpad>"
        "<g:KatalogoveCislo>160104</g:KatalogoveCislo><g:Mnozstvi>2.5</g:Mnozstvi></g:Odpad></g:Odpady>"
        "</g:MistoNakladky></g:MistaNakladky><g:PripojeneDoklady><arr:string>D1</arr:string>"
        "<arr:string>D2</arr:string></g:PripojeneDoklady><g:StavPrepravyId>2</g:StavPrepravyId></g:Preprava>"
        "</DetailPrepravyResult></DetailPrepravyResponse></s:Body></s:Envelope>";
    auto d = SepnoPrectiOdpoved("DetailPrepravy", detail);
    ASSERT_TRUE(d);
    auto p = d->Objekt("Preprava");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Int("StavPrepravyId"), 2);
    EXPECT_EQ(p->Texty("PripojeneDoklady"), (QStringList{"D1", "D2"}));
    const auto odpady = p->Objekty("MistaNakladky").at(0)->Objekty("Odpady");
    ASSERT_EQ(odpady.size(), 1);
    // Decimals stay text in the message; the caller converts them with SepnoZXsDecimal.
    EXPECT_DOUBLE_EQ(SepnoZXsDecimal(odpady[0]->Text("Mnozstvi")), 2.5);
}

TEST(SepnoZpravy, BadAnswersAreRefusedWithAClearError) {
    // The plain correct answer must be accepted first. Otherwise the refusals below could come
    // from a mistake in the shared envelope.
    const QByteArray spravne = cOdpovedHlava +
        "<InfoResponse xmlns=\"http://tempuri.org/\"><InfoResult/></InfoResponse></s:Body></s:Envelope>";
    ASSERT_TRUE(SepnoPrectiOdpoved("Info", spravne));
    struct Case {
        const char* name;
        QByteArray odpoved;
    };
    // The cut-off case loses 20 characters of the 22 that close the body and the envelope, so it
    // ends in the middle of the closing Body tag. Its InfoResult is already complete by then, and
    // the answer must still be refused: a whole result is not enough without a whole document.
    const std::vector<Case> cases = {
        {"document type with an entity",
         "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY x \"tajne\">]>" + cOdpovedHlava +
             "<InfoResponse xmlns=\"http://tempuri.org/\"><InfoResult>&x;</InfoResult></InfoResponse></s:Body></s:Envelope>"},
        {"external entity", "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                                cOdpovedHlava + "<InfoResponse xmlns=\"http://tempuri.org/\">&x;</InfoResponse></s:Body></s:Envelope>"},
        {"undeclared entity", cOdpovedHlava + "<InfoResponse xmlns=\"http://tempuri.org/\"><InfoResult>&x;"
                                              "</InfoResult></InfoResponse></s:Body></s:Envelope>"},
        {"cut off", spravne.left(spravne.size() - 20)},
        {"no XML", "Service Unavailable"},
        {"another operation", cOdpovedHlava + "<DetailPrepravyResponse xmlns=\"http://tempuri.org/\"/></s:Body></s:Envelope>"},
        {"result in a foreign namespace", cOdpovedHlava + "<InfoResponse xmlns=\"urn:cizi\"><InfoResult/></InfoResponse>"
                                                          "</s:Body></s:Envelope>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString chyba;
        EXPECT_FALSE(SepnoPrectiOdpoved("Info", c.odpoved, &chyba));
        // The message must name the service, and the text of a declared entity must not turn up in
        // it.
        EXPECT_TRUE(chyba.contains("SEPNO")) << chyba.toStdString();
        EXPECT_FALSE(chyba.contains("tajne"));
    }
}


TEST(SepnoZpravy, TimesTravelInPragueTimeWhateverTheMachineZone) {
    for (const char* tz : {"UTC", "America/New_York", "Europe/Prague"}) {
        SCOPED_TRACE(tz);
        // The zone has to be set before the vectors below are built, since a QDateTime made
        // without a zone means local time of the machine.
        ZonaStroje zona(tz);
        struct Ven {
            QDateTime cas;
            const char* text;
        };
        // Local times are taken by their clock reading and given Prague's offset. On 30 March
        // clocks jump from 02:00 to 03:00, so 01:59 gets +01:00 and 03:00 gets +02:00. On 26
        // October 02:30 happens twice and the first one, +02:00, is chosen. The last case has 900
        // ms, which are cut off and not rounded up to the next second.
        for (const Ven& v : std::vector<Ven>{
                 {QDateTime(QDate(2025, 3, 30), QTime(1, 59)), "2025-03-30T01:59:00+01:00"},
                 {QDateTime(QDate(2025, 3, 30), QTime(3, 0)), "2025-03-30T03:00:00+02:00"},
                 {QDateTime(QDate(2025, 10, 26), QTime(2, 30)), "2025-10-26T02:30:00+02:00"},
                 {QDateTime(QDate(2025, 10, 26), QTime(3, 0)), "2025-10-26T03:00:00+01:00"},
                 {QDateTime(QDate(2025, 7, 15), QTime(0, 0, 0, 900)), "2025-07-15T00:00:00+02:00"},
             }) {
            EXPECT_EQ(SepnoXsDateTime(v.cas), v.text);
        }
        struct Dovnitr {
            const char* text;
            QDateTime cas;
        };
        // Each text is turned into a moment and then into Prague's clock. 10:00:00.999 at -05:00
        // is 15:00:00.999Z, which is 16:00 in winter, with the fraction dropped. 10:00 without an
        // offset counts as UTC and gives 11:00.
        for (const Dovnitr& d : std::vector<Dovnitr>{
                 {"2025-07-15T10:00:00+02:00", QDateTime(QDate(2025, 7, 15), QTime(10, 0))},
                 {"2025-07-15T08:00:00Z", QDateTime(QDate(2025, 7, 15), QTime(10, 0))},
                 {"2025-10-26T01:30:00Z", QDateTime(QDate(2025, 10, 26), QTime(2, 30))},
                 {"2025-01-15T10:00:00", QDateTime(QDate(2025, 1, 15), QTime(11, 0))},
                 {"2025-10-26T00:12:47.863", QDateTime(QDate(2025, 10, 26), QTime(2, 12, 47))},
                 {"2025-01-15T10:00:00.9990000-05:00", QDateTime(QDate(2025, 1, 15), QTime(16, 0))},
             }) {
            const QDateTime c = SepnoZXsDateTime(d.text);
            // Date and time are compared separately because the expected value is in the machine's
            // zone and the result is in Prague's. Comparing the two QDateTimes would compare
            // moments, which differ when the machine is not on Prague time.
            EXPECT_EQ(c.date(), d.cas.date()) << d.text;
            EXPECT_EQ(c.time(), d.cas.time()) << d.text;
        }
        EXPECT_FALSE(SepnoZXsDateTime("15.7.2025").isValid());
    }
}

// A time without an offset is UTC, as the service writes its dates: the announce answer's
// time is the moment the detail gives with its offset.
TEST(SepnoZpravy, ATimeWithoutAnOffsetIsUtc) {
    for (const char* tz : {"UTC", "America/New_York", "Europe/Prague"}) {
        SCOPED_TRACE(tz);
        ZonaStroje zona(tz);
        const QDateTime ohlaseni = SepnoZXsDateTime("2025-10-26T00:12:47.863");
        const QDateTime detail = SepnoZXsDateTime("2025-10-26T02:12:47+02:00");
        ASSERT_TRUE(ohlaseni.isValid());
        // They are equal because the fraction .863 is dropped on reading: both are 00:12:47Z.
        EXPECT_EQ(ohlaseni, detail);
        // Equality says nothing about the zone, so it is checked on its own.
        EXPECT_EQ(ohlaseni.timeZone(), SepnoZona());
        EXPECT_EQ(ohlaseni.time(), QTime(2, 12, 47));
        EXPECT_TRUE(TPorovnaniDatumCas::ShodneDatumCas(QStringLiteral("2025-10-26T00:12:47.863"), detail));
        // The same moment stored as the Prague wall time of a local column.
        EXPECT_TRUE(SepnoStejnyCas(ohlaseni, QDateTime(QDate(2025, 10, 26), QTime(2, 12, 47))));
        // With the machine on UTC this local time is the very same moment, yet it must not match:
        // SepnoStejnyCas reads a time without a zone as Prague's clock, whatever the machine is
        // set to.
        EXPECT_FALSE(SepnoStejnyCas(ohlaseni, QDateTime(QDate(2025, 10, 26), QTime(0, 12, 47))));
        EXPECT_EQ(SepnoXsDateTime(ohlaseni), "2025-10-26T02:12:47+02:00") << "out in Prague time with its offset";
        // Summer time ends at 01:00Z, so 01:30Z is the later 02:30 with +01:00. A plain local
        // 02:30 of that day would get +02:00, so the offset survives here because the value
        // carries its zone.
        EXPECT_EQ(SepnoXsDateTime(SepnoZXsDateTime("2025-10-26T01:30:00")), "2025-10-26T02:30:00+01:00")
            << "the second 02:30 of the autumn keeps its offset";
    }
}

// Prague times are built in the zone of Prague: a Prague time in the machine zone's
// spring gap goes out and comes in; one Prague does not have is no time.
TEST(SepnoZpravy, PragueTimesInTheMachineZonesSpringGapAreKept) {
    // New York skips from 02:00 to 03:00 on 9 March 2025, three weeks before Prague does. A 02:30
    // of that day built as local time of this machine would not exist.
    ZonaStroje zona("America/New_York");
    const QDateTime start = TVudadKomunikace::XSDateAndTime(QTime(2, 30), QDate(2025, 3, 9));
    ASSERT_TRUE(start.isValid()) << "9.3.2025 02:30 exists in Prague";
    EXPECT_EQ(SepnoXsDateTime(start), "2025-03-09T02:30:00+01:00");
    auto in = TSepnoZprava::Novy("OhlaseniPrepravyInput2");
    in->SetDateTime("CasPredaniDopravci", start);
    // An invalid time would be stored as nil, so this shows that the start was not lost on its way
    // into the message.
    EXPECT_FALSE(in->JeNil("CasPredaniDopravci"));
    EXPECT_EQ(in->Text("CasPredaniDopravci"), "2025-03-09T02:30:00+01:00");
    EXPECT_EQ(SepnoXsDateTime(TVudadKomunikace::XSDate(QDate(2025, 3, 9))), "2025-03-09T00:00:00+01:00");

    const QDateTime prichozi = SepnoZXsDateTime("2025-03-09T01:30:00Z");
    ASSERT_TRUE(prichozi.isValid());
    EXPECT_EQ(prichozi.date(), QDate(2025, 3, 9));
    EXPECT_EQ(prichozi.time(), QTime(2, 30));
    EXPECT_TRUE(SepnoStejnyCas(prichozi, start));

    // Prague has no 02:30 on this day. The result is invalid and is not moved to 01:30 or 03:30,
    // so callers have to test isValid.
    EXPECT_FALSE(SepnoPrazskyCas(QDate(2025, 3, 30), QTime(2, 30)).isValid()) << "Prague's own gap";
    EXPECT_FALSE(TVudadKomunikace::XSDateAndTime(QTime(2, 30), QDate(2025, 3, 30)).isValid());
    // 7200 seconds is +02:00, the summer offset, so an ambiguous time resolves to its earlier
    // occurrence.
    EXPECT_EQ(SepnoPrazskyCas(QDate(2025, 10, 26), QTime(2, 30)).offsetFromUtc(), 7200) << "the first 02:30";
    EXPECT_EQ(SepnoPrazskyCas(QDate(2025, 3, 30), QTime(3, 0)).offsetFromUtc(), 7200);
}

// The WS-Security header: the user name, the password in clear text with its type, the
// nonce from the user, the password and the local time, the moment in UTC; written into
// the envelope's header in the OASIS namespaces.
TEST(SepnoZpravy, SecurityHeaderHoldsTheUsernameToken) {
    // The nonce is made with local time, so the zone must be fixed for the expected text:
    // 08:00:00.123Z becomes 10:00:00.123.
    ZonaStroje zona("Europe/Prague");
    const QDateTime ted(QDate(2025, 7, 15), QTime(8, 0, 0, 123), Qt::UTC);
    const Security sec = Security::Create(QStringLiteral("Novák"), QStringLiteral("tajné"), ted);
    const auto& t = sec.UsernameToken;
    EXPECT_EQ(t.Username.Text, "Novák");
    EXPECT_TRUE(t.Username.Atribut.isEmpty());
    EXPECT_EQ(t.Password.Text, "tajné");
    EXPECT_EQ(t.Password.Atribut, "Type");
    EXPECT_EQ(t.Password.HodnotaAtributu,
              "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText");
    EXPECT_EQ(t.Nonce.Atribut, "EncodingType");
    EXPECT_EQ(t.Nonce.HodnotaAtributu,
              "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary");
    // Windows-1250: "á" is 0xE1, "é" 0xE9; the local time of that moment in Prague.
    const QByteArray ansi = QByteArray("Nov\xE1k") + QByteArray("tajn\xE9") + "15.07.2025 10:00:00.123";
    // The nonce is the Base64 of the 40 hex characters of the SHA-1 digest, not of its 20 raw
    // bytes. The expected value has to be built in the same steps.
    const QByteArray hex = QCryptographicHash::hash(ansi, QCryptographicHash::Sha1).toHex();
    ASSERT_EQ(hex.size(), 40);
    EXPECT_EQ(t.Nonce.Text, QString::fromLatin1(hex.toBase64()));
    EXPECT_EQ(t.Created.Text, "2025-07-15T08:00:00.123Z");
    // One millisecond is enough to change the nonce, because the time goes into the hash with its
    // milliseconds.
    EXPECT_NE(Security::Create("Novák", "tajné", ted.addMSecs(1)).UsernameToken.Nonce.Text, t.Nonce.Text);

    // This local name hides the helper obalka within the test.
    TSoapEnvelope obalka;
    obalka.Prefix = QStringLiteral("s");
    // The lambda holds sec by reference, so sec must outlive the WriteEnvelope call.
    obalka.Header = [&](QXmlStreamWriter& w) { sec.Zapis(w); };
    const QByteArray xml = TSoapClient::WriteEnvelope(
        obalka, [](QXmlStreamWriter& w) { w.writeEmptyElement(SepnoSluzbaNs(), QStringLiteral("Info")); },
        TSoapVersion::Soap11);
    QDomDocument doc;
    // The second argument turns on namespace processing; without it localName and namespaceURI
    // would be empty for the checks below.
    ASSERT_TRUE(doc.setContent(xml, true)) << xml.toStdString();
    const QString secext = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
    const QString utility = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
    const QDomElement header = doc.documentElement().firstChildElement();
    EXPECT_EQ(header.localName(), "Header");
    const QDomElement security = header.firstChildElement();
    EXPECT_EQ(security.localName(), "Security");
    EXPECT_EQ(security.namespaceURI(), secext);
    const QDomElement token = security.firstChildElement();
    EXPECT_EQ(token.localName(), "UsernameToken");
    EXPECT_EQ(token.namespaceURI(), secext);
    struct Prvek {
        const char* nazev;
        QString ns, text, atribut, hodnota;
    };
    QDomElement e = token.firstChildElement();
    // The four elements are walked in document order, so their sequence is checked as well.
    // Created is in the utility namespace, unlike its siblings, and only Password and Nonce have
    // an attribute.
    for (const Prvek& p : std::vector<Prvek>{
             {"Username", secext, "Novák", {}, {}},
             {"Password", secext, "tajné", "Type", t.Password.HodnotaAtributu},
             {"Nonce", secext, t.Nonce.Text, "EncodingType", t.Nonce.HodnotaAtributu},
             {"Created", utility, "2025-07-15T08:00:00.123Z", {}, {}},
         }) {
        SCOPED_TRACE(p.nazev);
        ASSERT_FALSE(e.isNull());
        EXPECT_EQ(e.localName(), p.nazev);
        EXPECT_EQ(e.namespaceURI(), p.ns);
        EXPECT_EQ(e.text(), p.text);
        EXPECT_EQ(e.attributes().count(), p.atribut.isEmpty() ? 0 : 1);
        if (!p.atribut.isEmpty()) {
            EXPECT_EQ(e.attribute(p.atribut), p.hodnota);
        }
        e = e.nextSiblingElement();
    }
    // Nothing may follow Created in the token.
    EXPECT_TRUE(e.isNull());
    EXPECT_EQ(doc.documentElement().firstChildElement().nextSiblingElement().localName(), "Body");
}

TEST(SepnoZpravy, DecimalsAreWrittenWithAPointAndNoExponent) {
    EXPECT_EQ(SepnoXsDecimal(0.1 + 0.2), "0.3");
    // The value is beyond the range of a 64-bit integer, so whole numbers cannot be written by way
    // of one.
    EXPECT_EQ(SepnoXsDecimal(1e20), "100000000000000000000");
    EXPECT_EQ(SepnoXsDecimal(-2.5), "-2.5");
    EXPECT_EQ(SepnoXsDecimal(12), "12");
    EXPECT_DOUBLE_EQ(SepnoZXsDecimal("12.125"), 12.125);
    // A decimal comma makes the whole text unreadable and gives 0, not 12. The return value alone
    // does not tell this from a real zero.
    EXPECT_DOUBLE_EQ(SepnoZXsDecimal("12,125"), 0);
}

TEST(SepnoZpravy, EveryOperationHasItsTypes) {
    // The count is fixed on purpose: adding an operation to the table means changing this number
    // too.
    ASSERT_EQ(SepnoOperace().size(), 13);
    for (const TSepnoOperace& o : SepnoOperace()) {
        SCOPED_TRACE(o.Nazev.toStdString());
        // The types are looked up by name, and a misspelt name in the table gives a null result.
        // The ASSERT stops before the pointer is used below.
        ASSERT_TRUE(SepnoTyp(o.Vstup));
        ASSERT_TRUE(SepnoTyp(o.Vysledek));
        EXPECT_FALSE(SepnoNamespace(SepnoTyp(o.Vstup)->Ns).isEmpty());
        // Every result type must know Code, since callers read the outcome of any operation from
        // it.
        EXPECT_TRUE(SepnoTyp(o.Vysledek)->Clen("Code"));
    }
    EXPECT_EQ(SepnoSoapAction("OhlaseniPrepravy"), "http://tempuri.org/ISepno/OhlaseniPrepravy");
}

}  // namespace

#include "uStornoParams.h"

namespace {

// The reasons are set here in the reverse of the expected order, so the result shows that the
// order is fixed by the class and not by the sequence of assignments.
TEST(SepnoStorno, ReasonsKeepTheServiceOrderAndOkNeedsReasonCommentAndValidatedReplacement) {
    TStornoParams p;
    p.DuvJiny = true;
    p.DuvChybaDatum = true;
    p.DuvNerealizovana = true;
    EXPECT_EQ(p.DuvodyWS(), (QStringList{"PrepravaNerealizovana", "ChybaData", "Jiny"}));
    EXPECT_EQ(p.DuvodyAsText(), "Přeprava nerealizována; Chyba v datu odeslání / přijetí; Jiný");
    // The reasons travel in that order in the void request.
    auto in = TSepnoZprava::Novy("StornoData2");
    // StornoData2 is the nested Storno part of the void request, created on its own here. Its list
    // keeps the order in which items are added.
    for (const QString& d : p.DuvodyWS()) in->PridejText("Duvod", d);
    EXPECT_EQ(in->Texty("Duvod"), p.DuvodyWS());

    struct Case {
        const char* name;
        std::function<void(TStornoParams&)> uprav;
        bool sNahradou, validovana;
        QString chyba;
    };
    // A comment made of spaces counts as empty. Without a replacement neither the id nor the
    // validation matters, so false for validovana still passes. With one, the shipment must be
    // picked first: that case passes true for validovana and still gets the message about picking.
    const std::vector<Case> cases = {
        {"no reason", [](TStornoParams&) {}, false, false, "Vyberte důvod stornování přepravy."},
        {"comment of spaces", [](TStornoParams& s) { s.DuvJiny = true; s.Komentar = "   "; }, false, false,
         "Vyplňte komentář."},
        {"without replacement", [](TStornoParams& s) { s.DuvJiny = true; s.Komentar = "x"; }, false, false, ""},
        {"replacement not picked", [](TStornoParams& s) { s.DuvJiny = true; s.Komentar = "x"; }, true, true,
         "Vyberte VUREV pro náhradu."},
        {"replacement not validated",
         [](TStornoParams& s) { s.DuvJiny = true; s.Komentar = "x"; s.IdPrepravy = 5; }, true, false,
         "Nahrazující OL neprošel validací, či obsahuje chyby zabraňující ohlášení. Validujte OL či odstraňte chyby."},
        {"replacement validated",
         [](TStornoParams& s) { s.DuvJiny = true; s.Komentar = "x"; s.IdPrepravy = 5; }, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh parameters, so a field it does not set has its initial
        // value, such as the unpicked IdPrepravy.
        TStornoParams s;
        c.uprav(s);
        EXPECT_EQ(s.ChybaPredUlozenim(c.sNahradou, c.validovana), c.chyba);
    }
    // Init also has to clear flags already set, so that reasons from one void do not carry over
    // into the next.
    p.Init();
    EXPECT_FALSE(p.NejakyDuvod());
    EXPECT_EQ(p.DuvodyAsText(), "");
}

}  // namespace
