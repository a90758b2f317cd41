// The requests of the eGON services: the envelope, the header ZadostInfo, the requested
// data items and each service's own data, element by element (namespaces, names, order,
// texts; prefixes and where a namespace is declared are free), with the content type and
// the SOAP action they are posted with. The expected bodies are written from the
// services' descriptions: the request element in the namespace of its operation's schema.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "IszrFixture.h"
#include "XmlTree.h"

namespace {

using namespace iszrtest;

struct Golden {
    db::testing::TestDatabase t{fixtureScript()};
    EgonDouble egon;
    std::shared_ptr<TIszrVolani> volani;
    Golden() {
        t.transaction().start();
        // The connection is built from both the database and the server, so it has to come after
        // the transaction is started and both members exist.
        volani = completeConnection(&t.db(), egon);
        TServiceEgon::OsobaDialog = [](TOsobaDotaz&) { return true; };  // the user confirms what was given
    }
    ~Golden() {
        // The connection goes first, while the database and the server still live; members are
        // destroyed only after this body. The dialog hook and the shared state are static and
        // outlive the struct, so without the two resets the next test would inherit them.
        volani.reset();
        DAiszr::ResetStav();
        TServiceEgon::OsobaDialog = nullptr;
    }
};

// The request header of the connection of completeConnection(); the time and the request
// identifier are the call's own (their form is checked apart).
QByteArray zadostInfo(const QByteArray& pCas, const QByteArray& pId, const QByteArray& pAgenda = "A1186",
                      const QByteArray& pRole = "CR8679") {
    // The element order is part of the expectation. Authority, system number, subject, user and
    // reason are fixed by the fixture's connection; agenda and role are parameters because E107 is
    // sent under a different pair. Czech texts go through toUtf8() so that the bytes fit the
    // declared encoding.
    return "<ZadostInfo><CasZadosti>" + pCas + "</CasZadosti><Agenda>" + pAgenda + "</Agenda><AgendovaRole>" +
           pRole + "</AgendovaRole><Ovm>00838420</Ovm><Ais>123</Ais><AgendaZadostId>" + pId +
           "</AgendaZadostId><Subjekt>" + QStringLiteral("Úřad zkušební").toUtf8() +
           "</Subjekt><Uzivatel>NOVAK</Uzivatel><DuvodUcel>" + QStringLiteral("Ověření existence.").toUtf8() +
           "</DuvodUcel></ZadostInfo>";
}

// The names are separated by single spaces and compared as one text. An empty list still yields
// both elements; the queue services E99, E100 and E101 have no such block at all, so their
// expected bodies do not call this.
QByteArray autorizace(const QByteArray& pSeznam) {
    return "<AutorizaceInfo><SeznamUdaju>" + pSeznam + "</SeznamUdaju></AutorizaceInfo>";
}

// A SOAP 1.1 envelope around the request element of the operation's schema.
QByteArray obalka(const QByteArray& pSchema, const QByteArray& pPozadavek, const QByteArray& pObsah) {
    // Schema and request element are separate arguments because they differ: IszrRosCtiIco2 goes
    // with RosCtiIco2, and IszrAsyncSmazatFrontu with Zadost. The default namespace declared on
    // the request element also covers everything placed inside it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
           "<" + pPozadavek + " xmlns=\"urn:cz:isvs:iszr:schemas:" + pSchema + ":v1\">" + pObsah + "</" +
           pPozadavek + "></soapenv:Body></soapenv:Envelope>\n";
}

// Returns the text of the first element written exactly as <name>, without prefix or attributes.
// Entities are not decoded, and a missing element gives an empty array, which then fails the form
// checks of the time and the identifier.
QByteArray value(const QByteArray& pBody, const char* pName) {
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(pName)));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(pBody));
    return m.hasMatch() ? m.captured(1).toUtf8() : QByteArray();
}

// Runs each service against its own server and compares the one request it posts with a body
// composed by the case. Time, identifier and day are read from or fitted to the sent request,
// since they change from call to call.
TEST(EgonZpravy, EveryServiceRequestMatchesItsGoldenBody) {
    // The item list shared by E256 and E258. The lambdas capture it by reference, so it must stay
    // in scope as long as the cases are used.
    const QByteArray ros = "Jmeno Prijmeni ObchodniNazev PravniForma FyzickaOsoba AdresaSidla Ico";
    struct Case {
        const char* name;
        const char* service;  // the last part of the address
        const char* action;   // the SOAP action, the operation
        // Makes the call under test; whatever the service returns is ignored, as only the posted
        // request is examined.
        std::function<void(TIszrVolani*)> call;
        // The expected body for the call's time, request identifier and day.
        std::function<QByteArray(const QByteArray& cas, const QByteArray& id, const QByteArray& den)> golden;
    };
    const std::vector<Case> cases = {
        {"E256 legal person by IČO", "E256", "IszrRosCtiIco2",
         [](TIszrVolani* v) { TServiceEgon::E256(v, QStringLiteral(" 45274649 "), true, false, false); },
         [&](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // The number was given with surrounding spaces and must be sent without them.
             return obalka("IszrRosCtiIco2", "RosCtiIco2",
                           zadostInfo(c, i) + autorizace(ros) + "<RosCtiIco2Data><Ico>45274649</Ico></RosCtiIco2Data>");
         }},
        {"E256 with extended data", "E256", "IszrRosCtiIco2",
         [](TIszrVolani* v) { TServiceEgon::E256(v, QStringLiteral("00006947"), true, false, true); },
         [&](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // The extended names are appended to the base list, so ObchodniNazev stands in the
             // text twice. The number goes out without its leading zeros: 00006947 becomes 6947.
             return obalka("IszrRosCtiIco2", "RosCtiIco2",
                           zadostInfo(c, i) +
                               autorizace(ros + " AdresaPobytu DatovaSchrankaROS ObchodniNazev PravniStav Provozovny "
                                                "StatutarniOrgany DatumVznikuOpravneni DatumZanikuOpravneni") +
                               "<RosCtiIco2Data><Ico>6947</Ico></RosCtiIco2Data>");
         }},
        {"E05 person by birth date", "E05", "IszrRobCtiPodleUdaju",
         [](TIszrVolani* v) {
             // E05 takes these by reference for its results; the test does not look at them.
             QDomElement o, a, m;
             std::vector<TEgonOdpoved> keep;
             TServiceEgon::E05(v, QStringLiteral(" Jan "), QStringLiteral("Novák"), QString(), QString(),
                               QDate(1980, 5, 17), o, a, m, keep, false);
         },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // With a birth date and no document, DatumNarozeni is sent and the Doklad element is
             // left out entirely. The spaces around the first name are trimmed.
             return obalka("IszrRobCtiPodleUdaju", "RobCtiPodleUdaju",
                           zadostInfo(c, i) + autorizace("Aifo Prijmeni Jmeno AdresaPobytu DatumNarozeni Doklad") +
                               "<RobCtiPodleUdajuData><Jmeno>Jan</Jmeno><Prijmeni>" + QStringLiteral("Novák").toUtf8() +
                               "</Prijmeni><DatumNarozeni>1980-05-17</DatumNarozeni></RobCtiPodleUdajuData>");
         }},
        {"E05 person by a passport", "E05", "IszrRobCtiPodleUdaju",
         [](TIszrVolani* v) {
             QDomElement o, a, m;
             std::vector<TEgonOdpoved> keep;
             TServiceEgon::E05(v, QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral(" P "),
                               QStringLiteral(" 123456 "), QDate(), o, a, m, keep, false);
         },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // The opposite choice: a null date leaves out DatumNarozeni, and the trimmed kind and
             // number are nested in Doklad.
             return obalka("IszrRobCtiPodleUdaju", "RobCtiPodleUdaju",
                           zadostInfo(c, i) + autorizace("Aifo Prijmeni Jmeno AdresaPobytu DatumNarozeni Doklad") +
                               "<RobCtiPodleUdajuData><Jmeno>Jan</Jmeno><Prijmeni>" + QStringLiteral("Novák").toUtf8() +
                               "</Prijmeni><Doklad><Druh>P</Druh><Cislo>123456</Cislo></Doklad>"
                               "</RobCtiPodleUdajuData>");
         }},
        {"E28 changes of another type than I, U, D, V", "E28", "IszrRosCtiZmeny",
         [](TIszrVolani* v) {
             TServiceEgon::E28(v, QStringLiteral("X"), QDateTime(QDate(2025, 7, 1), QTime(8, 30)), 42, false);
         },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // The unknown type X is sent as I. The time is written to the second without a zone,
             // 8:30 becoming 08:30:00.
             return obalka("IszrRosCtiZmeny", "RosCtiZmeny",
                           zadostInfo(c, i) + autorizace("") +
                               "<RosCtiZmenyData><TypZmeny>I</TypZmeny><CasZmenyOd>2025-07-01T08:30:00</CasZmenyOd>"
                               "<IdZmeny>42</IdZmeny></RosCtiZmenyData>");
         }},
        {"E28 without a time or a record", "E28", "IszrRosCtiZmeny",
         [](TIszrVolani* v) { TServiceEgon::E28(v, QStringLiteral("D"), QDateTime(), 0, false); },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // A null time and record 0 mean "not given": their elements are omitted, not sent
             // empty. D is a known type and passes unchanged.
             return obalka("IszrRosCtiZmeny", "RosCtiZmeny",
                           zadostInfo(c, i) + autorizace("") + "<RosCtiZmenyData><TypZmeny>D</TypZmeny></RosCtiZmenyData>");
         }},
        {"E258 a list of IČO in its order", "E258", "IszrRorTqpLshrahRjz3",
         [](TIszrVolani* v) { TServiceEgon::E258(v, {45274649, 6947}, false); },
         [&](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // One Ico element per number in the order of the call, so a sorted list would fail:
             // 45274649 comes before 6947.
             return obalka("IszrRorTqpLshrahRjz3", "RorTqpLshrahRjz3",
                           zadostInfo(c, i) + autorizace(ros) +
                               "<RorTqpLshrahRjz3Data><Ico>45274649</Ico><Ico>6947</Ico></RorTqpLshrahRjz3Data>");
         }},
        {"E251 address", "E251", "IszrRuianCtiAdresu2",
         [](TIszrVolani* v) { TServiceEgon::E251(v, 21, TFormatAdresyType::VSECHNY, false); },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             return obalka("IszrRuianCtiAdresu2", "RuianCtiAdresu2",
                           zadostInfo(c, i) + autorizace("") +
                               "<RuianCtiAdresu2Data><Kod>21</Kod><FormatAdresy>VSECHNY</FormatAdresy>"
                               "</RuianCtiAdresu2Data>");
         }},
        {"E249a address point, sent as its second version", "E249a", "IszrRuianVyhledejPrvekAdresniMisto",
         [](TIszrVolani* v) { TServiceEgon::E249a(v, 21); },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // Only the schema and the request element carry the 2; the address and the SOAP
             // action of this case stay without it.
             return obalka("IszrRuianVyhledejPrvekAdresniMisto2", "RuianVyhledejPrvekAdresniMisto2",
                           zadostInfo(c, i) + autorizace("") +
                               "<RuianVyhledejPrvekAdresniMisto2Data><Podminka><Kod>21</Kod></Podminka>"
                               "<PozadovaneUdaje><StavebniObjekt><Momc><VsechnyInformace>true</VsechnyInformace>"
                               "</Momc></StavebniObjekt></PozadovaneUdaje></RuianVyhledejPrvekAdresniMisto2Data>");
         }},
        {"E99 the queue", "E99", "IszrAsyncVypisFronty", [](TIszrVolani* v) { TServiceEgon::E99(v); },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // The header is the whole request: no item list and no data element of its own.
             return obalka("IszrAsyncVypisFronty", "IszrAsyncVypisFronty", zadostInfo(c, i));
         }},
        {"E100 one answer of the queue", "E100", "IszrAsyncOdpovedZFronty",
         [](TIszrVolani* v) {
             QString xml;
             TServiceEgon::E100(v, QStringLiteral("E256"), QStringLiteral("ISZR-77"), xml);
         },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // The service code stands beside Zadost, not inside it; only the identifier of the
             // queued answer is nested in the data.
             return obalka("IszrAsyncOdpovedZFronty", "IszrAsyncOdpovedZFronty",
                           zadostInfo(c, i) +
                               "<KodAsyncSluzby>E256</KodAsyncSluzby><Zadost><IszrAsyncOdpovedZFrontyData>"
                               "<IszrZadostId>ISZR-77</IszrZadostId></IszrAsyncOdpovedZFrontyData></Zadost>");
         }},
        {"E101 deleting the queue", "E101", "IszrAsyncSmazatFrontu", [](TIszrVolani* v) { TServiceEgon::E101(v); },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // Here the request element is named Zadost, while the namespace still follows the
             // operation.
             return obalka("IszrAsyncSmazatFrontu", "Zadost", zadostInfo(c, i));
         }},
        {"E107 agenda for the catalogue refresh", "E107", "IszrRppVypisAgendu",
         [](TIszrVolani* v) { TServiceEgon::E107(v, false, false); },
         [](const QByteArray& c, const QByteArray& i, const QByteArray&) {
             // The header carries A9999 and CR0001 in place of the connection's agenda and role,
             // and the agenda asked about, A1186, is in the data. The date is day.month.year text,
             // unlike the ISO dates of the other services.
             return obalka("IszrRppVypisAgendu", "RppVypisAgendu",
                           zadostInfo(c, i, "A9999", "CR0001") + autorizace("Jmeno") +
                               "<RppVypisAgenduData><KodAgendy>A1186</KodAgendy><DatumPlatnostiOd>01.03.2017"
                               "</DatumPlatnostiOd><BudouciPlatnost>true</BudouciPlatnost></RppVypisAgenduData>");
         }},
        {"E130 competences of the authority", "E130", "IszrRppVypisPusobnostOvm",
         [](TIszrVolani* v) { TServiceEgon::E130(v, false); },
         [](const QByteArray& c, const QByteArray& i, const QByteArray& den) {
             // The validity date is the day of the call, so it comes in as a parameter. KodOvm
             // repeats the authority of the header.
             return obalka("IszrRppVypisPusobnostOvm", "RppVypisPusobnostOvm",
                           zadostInfo(c, i) + autorizace("") +
                               "<RppVypisPusobnostOvmData><KompletniIdentifikace><KodAgendy>A405</KodAgendy>"
                               "<DatumPlatnostiAgendyOd>" + den + "</DatumPlatnostiAgendyOd><KodOvm>00838420</KodOvm>"
                               "</KompletniIdentifikace></RppVypisPusobnostOvmData>");
         }},
    };
    // Whole seconds only: a fraction or a time zone would not match.
    const QRegularExpression cas(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"));
    // Upper-case hexadecimal digits in groups of 8-4-4-4-12, without braces.
    const QRegularExpression guid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Golden g;
        Boxes boxes;
        // Each service answers with a bare OK: only the request counts here.
        g.egon.byRequest = [](const std::string& pAction, const QByteArray&) {
            // The answer element is the action without its first four letters: IszrRosCtiIco2
            // gives RosCtiIco2Response.
            const QByteArray odpoved = QByteArray::fromStdString(pAction).mid(4) + "Response";
            return "<" + odpoved + ">" + odpovedInfo("OK") + "</" + odpoved + ">";
        };
        // The day is taken before and after the call, because midnight may pass between them.
        const QDate pred = QDate::currentDate();
        c.call(g.volani.get());
        const QDate po = QDate::currentDate();
        // Stops the whole test, remaining cases included, since the next line indexes the first
        // request. The printed number of message boxes shows whether the service told the user
        // something instead of sending.
        ASSERT_EQ(g.egon.server.requests().size(), 1u) << boxes.shown.size();
        const net::testing::ServerRequest rq = g.egon.server.requests()[0];
        EXPECT_EQ(rq.method, "POST");
        EXPECT_EQ(rq.target, std::string("/egon/") + c.service);
        EXPECT_EQ(rq.header("Content-Type"), "text/xml; charset=utf-8");
        // The action is sent inside double quotes, which belong to the header's value.
        EXPECT_EQ(rq.header("SOAPAction"), std::string("\"") + c.action + "\"");
        // These values are copied into the expected body, where they would always agree with
        // themselves. Their form therefore has to be checked here.
        const QByteArray t = value(rq.body, "CasZadosti");
        const QByteArray id = value(rq.body, "AgendaZadostId");
        EXPECT_TRUE(cas.match(QString::fromLatin1(t)).hasMatch()) << t.toStdString();
        EXPECT_TRUE(guid.match(QString::fromLatin1(id)).hasMatch()) << id.toStdString();
        // The day before the call is expected unless the request carries the day after it; any
        // other date stays different from the expected body and fails.
        QByteArray den = pred.toString(Qt::ISODate).toLatin1();
        if (value(rq.body, "DatumPlatnostiAgendyOd") == po.toString(Qt::ISODate).toLatin1())
            den = po.toString(Qt::ISODate).toLatin1();
        EXPECT_TRUE(rq.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << rq.body.toStdString();
        // Parsed trees are compared, not bytes, so a different prefix does not matter but a
        // swapped element does.
        EXPECT_EQ(net::testing::xmlTree(rq.body), net::testing::xmlTree(c.golden(t, id, den)));
        // Compared byte for byte, unlike the golden body.
        EXPECT_EQ(TWebservice::LastRequestBytes(), rq.body) << "what the log keeps is what was sent";
    }
}

}  // namespace
