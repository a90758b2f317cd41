/*
 * Drives the TServiceEgon calls against the HTTPS double and checks what they leave behind: the
 * request received, the rows in ISZRLOG and the message boxes shown. A test that makes calls
 * builds an Egon and a Boxes, prepares an answer by SOAP action, calls the service and reads the
 * results back with requestValue and logRows. The connection values and dialog hooks are static,
 * so two Egon objects must not live at once, and the fixture clears them at its end. Log rows add
 * up within one fixture, so expected row counts and positions depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QRegularExpression>

#include "DAdbParam.h"
#include "DAdbtlm.h"
#include "IszrFixture.h"
#include "Utf16Body.h"
#include "ZIRiraz.h"

namespace {

using namespace iszrtest;

// logRows fills it by position, so the order of these members has to match the order of the
// columns read there.
struct Row {
    QString kod, summary, details, iszrId, zadostId, request, response, url, role;
};

// Reads through a second connection with its own transaction, so a log row that the tested call
// wrote but did not commit would be missing from the result.
std::vector<Row> logRows(db::testing::TestDatabase& t) {
    auto other = t.connect();
    db::Transaction tr(other.get());
    tr.start();
    db::Query q(&tr);
    // Sorted by time, so the position of a row follows the order of the calls.
    q.setSql(QStringLiteral("SELECT * FROM ISZRLOG ORDER BY ZRL_DATCAS"));
    q.execQuery();
    std::vector<Row> rows;
    for (; !q.eof(); q.next())
        rows.push_back({q.asString("ZRL_VYSLEDEKKOD"), q.asString("ZRL_VYCETUDAJU"), q.asString("ZRL_VYSLEDEKDETAILS"),
                        q.asString("ZRL_ISZRZADOSTID"), q.asString("ZRL_AGENDAZADOSTID"),
                        QString::fromUtf8(q.asBytes("ZRL_REQUEST")), QString::fromUtf8(q.asBytes("ZRL_RESPONSE")),
                        q.asString("ZRL_URL"), q.asString("ZRL_AGENDOVAROLE")});
    return rows;
}

// The text of the first element of that local name in a request.
QDomElement findLocal(const QDomElement& from, const QString& name) {
    // Searches depth first: a match inside an earlier sibling wins over a later sibling on the
    // same level. The starting element itself is not examined.
    for (QDomElement e = from.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == name) return e;
        if (QDomElement d = findLocal(e, name); !d.isNull()) return d;
    }
    return {};
}

QString requestValue(const QByteArray& request, const QString& name) {
    QDomDocument d;
    d.setContent(request, true);
    const QDomElement e = findLocal(d.documentElement(), name);
    return e.isNull() ? QStringLiteral("<none>") : e.text();
}

// Sets up one complete connection for one test. The members are built in the order database,
// double, call context, because completeConnection needs the first two.
struct Egon {
    db::testing::TestDatabase t{fixtureScript()};
    EgonDouble egon;
    std::shared_ptr<TIszrVolani> volani;
    Egon() {
        t.transaction().start();
        volani = completeConnection(&t.db(), egon);
    }
    ~Egon() {
        // The call context holds a pointer to the database, so it is released before the members
        // are destroyed. The hooks are cleared because the lambdas in them refer to local
        // variables of the finished test.
        volani.reset();
        DAiszr::ResetStav();
        TServiceEgon::IcoDialog = nullptr;
        TServiceEgon::OsobaDialog = nullptr;
        TServiceEgon::SeznamObyvatel = nullptr;
    }
    // Needs at least one request to have arrived; back() on an empty list is undefined.
    QByteArray lastRequestBody() { return egon.server.requests().back().body; }
};

// A legal person with one statutory body and two establishments. The body carries only the local
// Aifo 7, which MapaAifo at the end ties to a global one, so the summary in the log can be right
// only if the map is used.
const QByteArray cRosPravnicka =
    "<RosCtiIco2Response>" + odpovedInfo("OK") +
    "<RosOdpoved><RosCtiIco2DataResponse><AplikacniStatus><VysledekKod>OK</VysledekKod></AplikacniStatus>"
    "<PravnickaOsoba><Ico>45274649</Ico><PravniForma><KodPravniFormy>121</KodPravniFormy></PravniForma>"
    "<OsobaAgendy><NazevOsoby><Text>Příklad a.s.</Text></NazevOsoby></OsobaAgendy>"
    "<StatutarniOrgany><StatutarniOrgan><FyzickaOsoba><Aifo><Text>7</Text></Aifo></FyzickaOsoba></StatutarniOrgan>"
    "</StatutarniOrgany>"
    "<Provozovny><Provozovna><Icp>1001234567</Icp><AdresaProvozovny><OdkazRuian>21</OdkazRuian></AdresaProvozovny>"
    "</Provozovna><Provozovna><Icp>1001234568</Icp><AdresaProvozovny><OdkazRuian>22</OdkazRuian></AdresaProvozovny>"
    "</Provozovna></Provozovny></PravnickaOsoba>"
    "<MapaAifo><PrevodAifo><LokalniAifo><Text>7</Text></LokalniAifo><GlobalniAifo>ASNFZw==</GlobalniAifo></PrevodAifo>"
    "</MapaAifo></RosCtiIco2DataResponse></RosOdpoved></RosCtiIco2Response>";

// Follows one successful call through all its traces: the parsed answer, the header of the
// request, the client certificate and the log row, and then repeats it to compare the request
// identifiers.
TEST(Egon, LegalPersonByIcoSendsTheHeaderAndLogsItsSummary) {
    Egon e;
    Boxes boxes;
    e.egon.answer("IszrRosCtiIco2", cRosPravnicka);
    // The first flag marks a test call and the second asks for the number through IcoDialog; the
    // calls in IcoDialogAndTheTestFlag show the difference.
    auto o = TServiceEgon::E256(e.volani.get(), QStringLiteral("45274649"), false, false, false);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Text(QStringLiteral("RosOdpoved/RosCtiIco2DataResponse/PravnickaOsoba/Ico")), QStringLiteral("45274649"));
    EXPECT_TRUE(boxes.shown.isEmpty());
    const QByteArray rq = e.lastRequestBody();
    EXPECT_EQ(requestValue(rq, QStringLiteral("Ico")), QStringLiteral("45274649"));
    EXPECT_EQ(requestValue(rq, QStringLiteral("Agenda")), QStringLiteral("A1186"));
    EXPECT_EQ(requestValue(rq, QStringLiteral("Ais")), QStringLiteral("123"));
    // The office name has letters outside ASCII, so this also checks the encoding of the request.
    EXPECT_EQ(requestValue(rq, QStringLiteral("Subjekt")), QStringLiteral("Úřad zkušební"));
    EXPECT_EQ(requestValue(rq, QStringLiteral("SeznamUdaju")),
              QStringLiteral("Jmeno Prijmeni ObchodniNazev PravniForma FyzickaOsoba AdresaSidla Ico"));
    // The name is read on the server's side, which shows that the certificate was really presented
    // in the TLS handshake.
    EXPECT_EQ(e.egon.server.requests().back().clientCommonName, "Technicky certifikat OVM");

    const auto rows = logRows(e.t);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kod, QStringLiteral("OK"));
    EXPECT_EQ(rows[0].iszrId, QStringLiteral("ISZR-1"));
    EXPECT_TRUE(rows[0].url.endsWith(QStringLiteral("/egon/E256")));
    // The statutory body appears as 01234567, its global identifier, and not as the local 7. Each
    // establishment adds its own part with its number and the code of its address.
    EXPECT_EQ(rows[0].summary,
              QStringLiteral("IČO:45274649,Název:Příklad a.s., PravniForma:121 StatutarniOrgan:01234567"
                             " Provozovna:IČP:1001234567,Adresa:21 Provozovna:IČP:1001234568,Adresa:22"));
    // The log has to hold the text that the double received, not a version put together again
    // afterwards.
    EXPECT_EQ(rows[0].request, QString::fromUtf8(rq));
    EXPECT_TRUE(rows[0].response.contains(QStringLiteral("Příklad a.s.")));

    // A second call carries a new request identifier.
    TServiceEgon::E256(e.volani.get(), QStringLiteral("45274649"), false, false, false);
    const auto rows2 = logRows(e.t);
    ASSERT_EQ(rows2.size(), 2u);
    // The identifier is expected in upper case and without braces.
    const QRegularExpression guid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(guid.match(rows2[0].zadostId).hasMatch()) << rows2[0].zadostId.toStdString();
    EXPECT_TRUE(guid.match(rows2[1].zadostId).hasMatch());
    EXPECT_NE(rows2[0].zadostId, rows2[1].zadostId);
}

// An answer with a document type is never read, in whatever encoding it comes: its
// entities would put their text into the answer.
TEST(Egon, AnAnswerWithADocumentTypeIsRefusedInAnyEncoding) {
    // The entity stands where the subject's name belongs. If it were expanded, "Vložený název"
    // would turn up in a box or in the log summary, which is what the checks below look for. %1
    // takes the name of the encoding.
    const QString answer = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"%1\"?><!DOCTYPE s:Envelope [<!ENTITY nazev \"Vložený název\">]>"
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><RosCtiIco2Response>"
        "<OdpovedInfo><Status><VysledekKod>OK</VysledekKod></Status><IszrZadostId>ISZR-1</IszrZadostId></OdpovedInfo>"
        "<RosOdpoved><RosCtiIco2DataResponse><AplikacniStatus><VysledekKod>OK</VysledekKod></AplikacniStatus>"
        "<PravnickaOsoba><Ico>45274649</Ico><OsobaAgendy><NazevOsoby><Text>&nazev;</Text></NazevOsoby></OsobaAgendy>"
        "</PravnickaOsoba></RosCtiIco2DataResponse></RosOdpoved></RosCtiIco2Response></s:Body></s:Envelope>");
    using net::testing::utf16;
    struct Case {
        const char* name;
        QByteArray body;
    };
    // The last argument of utf16 selects the byte order, false for little endian and true for big
    // endian. The declaration says only UTF-16 in both cases.
    for (const Case& c : {Case{"UTF-8", answer.arg(QStringLiteral("utf-8")).toUtf8()},
                          Case{"UTF-16 LE", utf16(answer.arg(QStringLiteral("UTF-16")), false)},
                          Case{"UTF-16 BE", utf16(answer.arg(QStringLiteral("UTF-16")), true)}}) {
        SCOPED_TRACE(c.name);
        // A new fixture for each encoding, so that the log starts empty and exactly one row is
        // expected.
        Egon e;
        Boxes boxes;
        // Replaces the handler of the double, because its envelope() would put a second XML
        // declaration in front of this complete document.
        e.egon.server.setHandler([&](const net::testing::ServerRequest&) {
            net::testing::ServerResponse r;
            // The header names utf-16 in all three cases, so for the UTF-8 body it contradicts the
            // document's own declaration, and the refusal has to hold there too.
            r.headers = {{"Content-Type", "text/xml; charset=utf-16"}};
            r.body = c.body;
            return r;
        });
        EXPECT_FALSE(TServiceEgon::E256(e.volani.get(), QStringLiteral("45274649"), false, false, false));
        ASSERT_FALSE(boxes.shown.isEmpty()) << "the failure is diagnosed";
        for (const auto& b : boxes.shown) EXPECT_FALSE(b.text.contains(QStringLiteral("Vložený název")));
        const auto rows = logRows(e.t);
        ASSERT_EQ(rows.size(), 1u);
        // A refused answer is still logged, with CHYBA as its result, although the answer itself
        // says OK.
        EXPECT_EQ(rows[0].kod, QStringLiteral("CHYBA"));
        EXPECT_FALSE(rows[0].summary.contains(QStringLiteral("Vložený název")));
    }
}

// An answer whose document would take more than the budget of its size (nil values take
// some 100 times their text as a document) is refused with the reason, not read in part.
TEST(Egon, AnAnswerOverTheBudgetOfItsDocumentIsRefusedWithTheReason) {
    Egon e;
    Boxes boxes;
    // One empty element has 20 characters, so 20000 of them make some 400 kB of text; at about 100
    // times that size the document would take roughly 40 MB. The prefix i has to be declared on
    // the root, or the answer would fail as malformed XML and the budget would not be tested.
    e.egon.answer("IszrRosCtiIco2",
                  "<RosCtiIco2Response xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + odpovedInfo("OK") +
                      QByteArray("<Pole i:nil=\"true\"/>").repeated(20000) + "</RosCtiIco2Response>");
    EXPECT_FALSE(TServiceEgon::E256(e.volani.get(), QStringLiteral("45274649"), false, false, false));
    ASSERT_FALSE(boxes.shown.isEmpty()) << "the failure is diagnosed";
    // Only the beginning of the message is compared, so the amount that follows may change without
    // breaking the test.
    EXPECT_TRUE(boxes.shown.back().text.contains(
        QStringLiteral("Odpověď webové služby ISZR nelze přečíst: obsah by v paměti zabral více než ")))
        << boxes.shown.back().text.toStdString();
}

// The pass phrase of the certificate file goes from the settings to the key and nowhere
// else: not into the access log, not into any text a call shows.
TEST(Egon, NoPassPhraseInTheLogs) {
    const QString phrase = QStringLiteral("Tajné-Heslo-42");
    Egon e;
    Boxes boxes;
    const QString certFile = e.egon.certificateFile(phrase.toStdString());
    DAdbtlm::DA_WriteDbParamString(&e.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                                   QStringLiteral("CertPath"), certFile, false, true);
    // The pass phrase is stored encrypted with ScrambleKey, the form in which IszrNactiNastaveni
    // has to read it back.
    DAdbtlm::DA_WriteDbParamString(&e.t.db(), QStringLiteral("NOVAK"), QStringLiteral("VARG"), QStringLiteral("Iszr"),
                                   QStringLiteral("CertPwd"), ZIRiraz::DA_Encrypt(phrase, DAiszr::ScrambleKey), false,
                                   true);
    QString sha1, path, pwd;
    ASSERT_TRUE(DAiszr::IszrNactiNastaveni(true, QStringLiteral("VARG"), &e.t.db(), QStringLiteral("NOVAK"), e.volani,
                                           sha1, path, pwd, false));
    ASSERT_TRUE(DAiszr::Stav().Certifikat) << "the certificate opened with the stored pass phrase";
    e.egon.answer("IszrRosCtiIco2", cRosPravnicka);
    // Three calls with three different ends: an answer, a fault from the double and a refusal for
    // want of the certificate. Each takes its own path to the log, and the row count of 3 below
    // confirms that none was skipped.
    EXPECT_TRUE(TServiceEgon::E256(e.volani.get(), QStringLiteral("45274649"), false, false, false));  // answered
    EXPECT_FALSE(TServiceEgon::E130(e.volani.get(), true));  // a fault
    DAiszr::Stav().Certifikat.reset();
    EXPECT_FALSE(TServiceEgon::E256(e.volani.get(), QStringLiteral("45274649"), true, false, false));  // refused

    auto other = e.t.connect();
    db::Transaction tr(other.get());
    tr.start();
    db::Query q(&tr);
    q.setSql(QStringLiteral("SELECT * FROM ISZRLOG"));
    q.execQuery();
    int rows = 0;
    for (; !q.eof(); q.next(), ++rows)
        for (const char* column : {"ZRL_LOGIN", "ZRL_AGENDOVAROLE", "ZRL_VYCETUDAJU", "ZRL_DUVODUCEL", "ZRL_HASH",
                                   "ZRL_AGENDAZADOSTID", "ZRL_ISZRZADOSTID", "ZRL_VYSLEDEKKOD", "ZRL_URL",
                                   "ZRL_VYSLEDEKDETAILS", "ZRL_REQUEST", "ZRL_RESPONSE"}) {
            // Read as bytes for every column, so that text columns and blobs go through the same
            // check.
            const QString value = QString::fromUtf8(q.asBytes(QString::fromLatin1(column)));
            EXPECT_FALSE(value.contains(phrase)) << column;
            // The part "Heslo-42" is plain ASCII and would be found even if the accented letter
            // before it had been damaged by a wrong encoding.
            EXPECT_FALSE(value.contains(QStringLiteral("Heslo-42"))) << column;
        }
    // Without the count the loop would also pass on an empty log.
    EXPECT_EQ(rows, 3);
    // Some box must have been shown, or the following loop would check nothing.
    ASSERT_FALSE(boxes.shown.isEmpty());
    for (const auto& b : boxes.shown) EXPECT_FALSE(b.text.contains(QStringLiteral("Heslo-42"))) << b.text.toStdString();
    EXPECT_FALSE(TWebservice::LastRequest().contains(QStringLiteral("Heslo-42")));
}

TEST(Egon, IcoDialogAndTheTestFlag) {
    Egon e;
    Boxes boxes;
    // Two status levels differ here: OdpovedInfo says OK, while the application status inside the
    // data says CHYBA. The call therefore succeeds and returns an answer, and only the display
    // depends on the flags.
    e.egon.answer("IszrRosCtiIco2",
                  "<RosCtiIco2Response>" + odpovedInfo("OK") +
                      "<RosOdpoved><RosCtiIco2DataResponse><AplikacniStatus><VysledekKod>CHYBA</VysledekKod>"
                      "<VysledekDetail><VysledekSubKod>NENALEZENO</VysledekSubKod><VysledekPopis>Subjekt nenalezen"
                      "</VysledekPopis></VysledekDetail></AplikacniStatus></RosCtiIco2DataResponse></RosOdpoved>"
                      "</RosCtiIco2Response>");
    int asked = 0;
    TServiceEgon::IcoDialog = [&](QString& ico) {
        ++asked;
        // The spaces are there on purpose; the request must carry 12345678 without them.
        ico = QStringLiteral(" 12345678 ");
        return true;
    };
    // A test shows neither the dialog nor the application status.
    EXPECT_TRUE(TServiceEgon::E256(e.volani.get(), QStringLiteral("1"), true, true, false));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
    // Otherwise the dialog's IČO is sent and the application status is shown.
    EXPECT_TRUE(TServiceEgon::E256(e.volani.get(), QStringLiteral("1"), false, true, false));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(requestValue(e.lastRequestBody(), QStringLiteral("Ico")), QStringLiteral("12345678"));
    ASSERT_EQ(boxes.shown.size(), 1);
    // The application status shows only its description in the brackets, whereas an error of
    // OdpovedInfo shows the sub-code as well, as in [NEPLATNY_CAS:Čas].
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Server ISZR navrátil chybu(specifikace viz.níže).\r\n\r\n[Subjekt nenalezen], \r\n"));
    // Cancel: no call, no log row.
    TServiceEgon::IcoDialog = [](QString&) { return false; };
    // Remembered so that the cancelled dialog can be shown to have sent nothing; the two log rows
    // below come from the test call and the dialog call above.
    const size_t before = e.egon.server.requests().size();
    EXPECT_FALSE(TServiceEgon::E256(e.volani.get(), QStringLiteral("1"), false, true, false));
    EXPECT_EQ(e.egon.server.requests().size(), before);
    EXPECT_EQ(logRows(e.t).size(), 2u);
    // Missing parts of the call context are reported to the caller.
    DAiszr::Stav().Hlavicka.reset();
    try {
        TServiceEgon::E256(e.volani.get(), QStringLiteral("1"), true, false, false);
        // Reached only if the call does not throw, and then the test has to fail.
        ADD_FAILURE();
    } catch (const DAerror::Exception& ex) {
        EXPECT_EQ(ex.message(), QStringLiteral("Parametry připojení nejsou správně nastaveny. (údaje Hlavičky)"));
    }
}

// Three calls share one fixture: a warning, an error reported by the registers and a SOAP fault.
// Their log rows are therefore 0, 1 and 2 in this order.
TEST(Egon, StatusDisplayAndFailures) {
    Egon e;
    Boxes boxes;
    // VAROVANI: no box, logged with its details.
    e.egon.answer("IszrRosCtiSeznamIco2",
                  "<RosCtiSeznamIco2Response>" +
                      odpovedInfo("VAROVANI",
                                  "<VysledekDetail><VysledekSubKod>PREKROCEN_SEZNAM</VysledekSubKod>"
                                  "<VysledekPopis>Mnoho</VysledekPopis></VysledekDetail>") +
                      "</RosCtiSeznamIco2Response>");
    EXPECT_TRUE(TServiceEgon::E258(e.volani.get(), {1, 2}, true));
    // A warning must stay silent for the user and show up only in the log.
    EXPECT_TRUE(boxes.shown.isEmpty());
    auto rows = logRows(e.t);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kod, QStringLiteral("VAROVANI"));
    EXPECT_EQ(rows[0].details, QStringLiteral("[PREKROCEN_SEZNAM:Mnoho], "));

    // CHYBA of the ISZR: the warning box with the sub-codes.
    e.egon.answer("IszrRosCtiZmeny",
                  "<RosCtiZmenyResponse2>" +
                      odpovedInfo("CHYBA",
                                  "<VysledekDetail><VysledekSubKod>NEPLATNY_CAS</VysledekSubKod>"
                                  "<VysledekPopis>Čas</VysledekPopis></VysledekDetail>") +
                      "</RosCtiZmenyResponse2>");
    // The answer reports an error, yet the call returns an object, because the service did answer;
    // only a fault or a refusal gives none. The type X is sent as I, and the zero identifier is
    // left out of the request altogether.
    EXPECT_TRUE(TServiceEgon::E28(e.volani.get(), QStringLiteral("X"), QDateTime(), 0, true));
    EXPECT_EQ(requestValue(e.lastRequestBody(), QStringLiteral("TypZmeny")), QStringLiteral("I"));
    EXPECT_EQ(requestValue(e.lastRequestBody(), QStringLiteral("IdZmeny")), QStringLiteral("<none>"));
    ASSERT_EQ(boxes.shown.size(), 1);
    // Only the beginning and the end of the text are compared; the advice between them is free to
    // change.
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("\r\n\r\n[NEPLATNY_CAS:Čas], \r\n")));
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Server ISZR navrátil chybu(specifikace viz.níže). Doporučujeme")));

    // A SOAP fault: logged as CHYBA with the message, then the diagnosis.
    boxes.shown.clear();
    // No answer was prepared for this action, so the double sends its fault with status 500.
    EXPECT_FALSE(TServiceEgon::E130(e.volani.get(), true));  // the double knows no such service
    rows = logRows(e.t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].kod, QStringLiteral("CHYBA"));
    // After a fault the response column holds the fault's text instead of an XML answer, and the
    // fields that come from OdpovedInfo stay empty.
    EXPECT_EQ(rows[2].response, QStringLiteral("Neznámá služba"));
    EXPECT_EQ(rows[2].iszrId, QString());
    EXPECT_EQ(rows[2].details, QString());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ERemotableException Chyba zpracování požadavku!\r\n\r\nNeznámá služba"));
}

// The double has a good answer ready, so the failure can come only from the missing certificate.
TEST(Egon, RequestWithoutTheCertificateIsRefusedAndDiagnosed) {
    Egon e;
    Boxes boxes;
    e.egon.answer("IszrRosCtiIco2", cRosPravnicka);
    DAiszr::Stav().Certifikat.reset();
    // The call is marked as a test, and the diagnosis is shown all the same.
    EXPECT_FALSE(TServiceEgon::E256(e.volani.get(), QStringLiteral("45274649"), true, false, false));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Technický certifikát pro připojení k službám Základních registrů není správně nastaven."
                             "\r\n\r\nKontaktujte podporu Tolmark s.r.o."));
    const auto rows = logRows(e.t);
    // A refused call leaves its row too, so the log also records attempts that brought no answer.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kod, QStringLiteral("CHYBA"));
    EXPECT_EQ(rows[0].summary, QStringLiteral("Dotazované IČO: 45274649")) << "E256 logs its summary as far as built";
}

// Calls Diagnoza directly with made-up exceptions, without a connection. A known text decides the
// message first; the class of the exception matters only when no text matches.
TEST(Egon, DiagnosisRulesComeBeforeTheKind) {
    const QString url = QStringLiteral("https://x/E256");
    // The text alone is recognised here, with the status code 0, and the message names the address
    // on a line of its own.
    EXPECT_TRUE(TServiceEgon::Diagnoza(ESOAPHTTPException(QStringLiteral("Unable to load WSDL"), 0), url)
                    .contains(QStringLiteral("\r\nhttps://x/E256\r\n")));
    // This text matches no rule, so the message ends with the class, the code 12029 and the
    // original text.
    EXPECT_TRUE(TServiceEgon::Diagnoza(ESOAPHTTPException(QStringLiteral("nějaká chyba"), 12029), url)
                    .endsWith(QStringLiteral("Detail chyby:\r\nESOAPHTTPException 12029: nějaká chyba")));
    EXPECT_TRUE(TServiceEgon::Diagnoza(
                    DAerror::Exception(QStringLiteral("V\u00A0podpoře zabezpečeného kanálu došlo k\u00A0chybě")), url)
                    .startsWith(QStringLiteral("Nelze odeslat požadavek.")));
    // Of the three texts given to the exception, only the third reaches the result.
    EXPECT_EQ(TServiceEgon::Diagnoza(ERemotableException(QStringLiteral("c"), QStringLiteral("m"), QStringLiteral("d")), url),
              QStringLiteral(" Chyba zpracování požadavku!\r\n\r\nd"));
}

// Covers reading an address by its code and searching for an address place, whose request is
// rewritten to version 2 before it is sent.
TEST(Egon, AddressServices) {
    Egon e;
    Boxes boxes;
    e.egon.answer("IszrRuianCtiAdresu2",
                  "<RuianCtiAdresu2Response>" + odpovedInfo("OK") +
                      "<RuianOdpoved><RuianCtiAdresu2DataResponse><Adresa><RadkovaAdresa>"
                      "<RadekAdresy1>Dlouhá 12</RadekAdresy1><RadekAdresy2>Staré Město</RadekAdresy2>"
                      "<RadekAdresy3>110 00 Praha 1</RadekAdresy3></RadkovaAdresa></Adresa>"
                      "</RuianCtiAdresu2DataResponse></RuianOdpoved></RuianCtiAdresu2Response>");
    EXPECT_TRUE(TServiceEgon::E251(e.volani.get(), 21, TFormatAdresyType::RADKOVY, true));
    EXPECT_EQ(requestValue(e.lastRequestBody(), QStringLiteral("FormatAdresy")), QStringLiteral("RADKOVY"));
    auto rows = logRows(e.t);
    ASSERT_EQ(rows.size(), 1u);
    // The three address lines are joined by commas without a space, in the order of their numbers.
    EXPECT_EQ(rows[0].summary, QStringLiteral("Dlouhá 12,Staré Město,110 00 Praha 1"));

    // The answer is registered under the action without the 2, although its elements have it: the
    // rewriting changes the body and leaves the SOAP action as it was.
    e.egon.answer("IszrRuianVyhledejPrvekAdresniMisto",
                  "<RuianVyhledejPrvekAdresniMisto2Response>" + odpovedInfo("OK") +
                      "<RuianOdpoved><RuianVyhledejPrvekAdresniMisto2DataResponse><AdresniMista><AdresniMisto>"
                      "<StavebniObjekt><Momc><Kod>500054</Kod></Momc></StavebniObjekt></AdresniMisto></AdresniMista>"
                      "</RuianVyhledejPrvekAdresniMisto2DataResponse></RuianOdpoved>"
                      "</RuianVyhledejPrvekAdresniMisto2Response>");
    EXPECT_TRUE(TServiceEgon::E249a(e.volani.get(), 21));
    const QByteArray rq = e.lastRequestBody();
    // The name must be followed by a space or by the closing bracket; a bare search would also
    // find the longer RuianVyhledejPrvekAdresniMisto2Data.
    EXPECT_TRUE(rq.contains("<RuianVyhledejPrvekAdresniMisto2 ") || rq.contains("<RuianVyhledejPrvekAdresniMisto2>"))
        << rq.toStdString();
    EXPECT_TRUE(rq.contains("<RuianVyhledejPrvekAdresniMisto2Data>"));
    EXPECT_TRUE(rq.contains("IszrRuianVyhledejPrvekAdresniMisto2:v1"));
    // The digit separates the two versions: Misto2Data does not contain MistoData, so this finds
    // only an element left in its old form.
    EXPECT_FALSE(rq.contains("<RuianVyhledejPrvekAdresniMistoData"));
    rows = logRows(e.t);
    ASSERT_EQ(rows.size(), 2u);
    // The number 21 is the argument of the call, while 500054 comes from the Momc code in the
    // answer.
    EXPECT_EQ(rows[1].summary, QStringLiteral("Adresní místo: 21, ZUJ: 500054"));
    EXPECT_EQ(rows[1].request, QString::fromUtf8(rq)) << "the log shows what was sent";
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Checks the rewriting by itself: the version of each of the three names goes from v1 to v2.
    EXPECT_EQ(IszrRuianRequestRewrite("AdresniMistoPodminka:v1 MomcPolozkyBase:v1 VyhledejAdresniMisto:v1"),
              QByteArray("AdresniMistoPodminka:v2 MomcPolozkyBase:v2 VyhledejAdresniMisto:v2"));
}

// Two agenda codes have to be kept apart: KodAgendy asks about A1186, the office's own agenda,
// while the header of the request is sent under A9999 with role CR0001. Both pairs are set in
// completeConnection.
TEST(Egon, AgendaReadUsesTheCatalogueHeader) {
    Egon e;
    Boxes boxes;
    e.egon.answer("IszrRppVypisAgendu", "<RppVypisAgenduResponse>" + odpovedInfo("OK") + "</RppVypisAgenduResponse>");
    EXPECT_TRUE(TServiceEgon::E107(e.volani.get(), false, true));
    QByteArray rq = e.lastRequestBody();
    EXPECT_EQ(requestValue(rq, QStringLiteral("KodAgendy")), QStringLiteral("A1186"));
    EXPECT_EQ(requestValue(rq, QStringLiteral("DatumPlatnostiOd")), QStringLiteral("01.03.2017"));
    EXPECT_EQ(requestValue(rq, QStringLiteral("Agenda")), QStringLiteral("A9999"));
    EXPECT_EQ(requestValue(rq, QStringLiteral("AgendovaRole")), QStringLiteral("CR0001"));
    EXPECT_EQ(requestValue(rq, QStringLiteral("DuvodUcel")), QStringLiteral("Ověření existence."));
    EXPECT_EQ(requestValue(rq, QStringLiteral("SeznamUdaju")), QStringLiteral("Jmeno"));
    // A test keeps the ordinary header.
    EXPECT_TRUE(TServiceEgon::E107(e.volani.get(), true, true));
    // With the test flag the same service goes out under A1186, so the flag decides which header
    // is used.
    EXPECT_EQ(requestValue(e.lastRequestBody(), QStringLiteral("Agenda")), QStringLiteral("A1186"));
    // Without an environment its own message.
    DAiszr::Stav().Prostredi.reset();
    // The missing environment has to be reported by an exception with its own text, different from
    // the one for the missing header.
    try {
        TServiceEgon::E107(e.volani.get(), false, true);
        ADD_FAILURE();
    } catch (const DAerror::Exception& ex) {
        EXPECT_EQ(ex.message(), QStringLiteral("Parametry pro připojení k ISZR nejsou správně nastaveny."));
    }
}

// Goes through several persons found, none found and a cancelled dialog, and counts the log rows
// after each: 3, then 4, then still 4.
TEST(Egon, PersonQueryLogsEachPersonAndAsksWhenSeveral) {
    Egon e;
    Boxes boxes;
    // Builds persons that differ in identifier and first name only, so the log rows can be told
    // apart by these two.
    auto person = [](const char* aifo, const char* jmeno) {
        return QByteArray("<Osoba><Aifo><Text>") + aifo + "</Text></Aifo><Jmeno><Text>" + jmeno +
               "</Text></Jmeno><Prijmeni><Text>Novák</Text></Prijmeni><AdresaPobytu><OdkazRuian>21</OdkazRuian>"
               "</AdresaPobytu><Doklady><Doklad><Druh>P</Druh><Cislo>99</Cislo></Doklad></Doklady></Osoba>";
    };
    // The map at the end covers only the local Aifo 1, the one of the first person, whose row is
    // the one compared in full.
    auto answer = [&](const QByteArray& persons) {
        return "<RobCtiPodleUdajuResponse>" + odpovedInfo("OK") +
               "<RobOdpoved><RobCtiPodleUdajuDataResponse><RobAplikacniStatus><VysledekKod>OK</VysledekKod>"
               "</RobAplikacniStatus>" +
               persons +
               "<MapaAifo><PrevodAifo><LokalniAifo><Text>1</Text></LokalniAifo><GlobalniAifo>qrs=</GlobalniAifo>"
               "</PrevodAifo></MapaAifo></RobCtiPodleUdajuDataResponse></RobOdpoved></RobCtiPodleUdajuResponse>";
    };
    TOsobaDotaz asked;
    // Keeps a copy of what the dialog was offered and confirms it unchanged, so the request shows
    // the values passed to the call.
    TServiceEgon::OsobaDialog = [&](TOsobaDotaz& d) {
        asked = d;
        return true;
    };
    int listShown = 0;
    // Returning false means that nobody was chosen from the list, and the call then returns false
    // although the service answered.
    TServiceEgon::SeznamObyvatel = [&](const TEgonOdpoved&, TIszrVolani*, QDomElement&, QDomElement&) {
        ++listShown;
        return false;
    };
    e.egon.answer("IszrRobCtiPodleUdaju", answer(person("1", "Jan") + person("2", "Petr") + person("3", "Pavel")));
    QDomElement osoba, adresa, mapa;
    std::vector<TEgonOdpoved> keep;
    // The document type is passed with spaces around it; it must still be recognised as the
    // passport and sent as a plain P. The empty date leaves PodleData false.
    EXPECT_FALSE(TServiceEgon::E05(e.volani.get(), QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral(" P "),
                                   QStringLiteral("99"), QDate(), osoba, adresa, mapa, keep, true));
    EXPECT_EQ(asked.DokladDruh, 1) << "the passport is preselected";
    EXPECT_FALSE(asked.PodleData);
    EXPECT_EQ(listShown, 1);
    auto rows = logRows(e.t);
    // One request gives three rows, because every person whose data came back is logged
    // separately.
    ASSERT_EQ(rows.size(), 3u);
    // AABB is the global identifier that the map gives for the local Aifo 1; the local number
    // itself does not appear in the log.
    EXPECT_EQ(rows[0].summary, QStringLiteral("AIFO:AABB;Jmeno:Jan;Prijmeni:Novák;Doklad: Druh:P, Cislo:99;"));
    EXPECT_EQ(requestValue(e.lastRequestBody(), QStringLiteral("Druh")), QStringLiteral("P"));

    // No person: one row with an empty summary, and true.
    e.egon.answer("IszrRobCtiPodleUdaju", answer(QByteArray()));
    EXPECT_TRUE(TServiceEgon::E05(e.volani.get(), QStringLiteral("X"), QStringLiteral("Y"), QString(), QString(),
                                  QDate(1980, 5, 17), osoba, adresa, mapa, keep, true));
    rows = logRows(e.t);
    // The search without a result adds one row to the three before it, so the query is recorded
    // even though no person was disclosed.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].summary, QString());
    // The date goes out in ISO form, year first.
    EXPECT_EQ(requestValue(e.lastRequestBody(), QStringLiteral("DatumNarozeni")), QStringLiteral("1980-05-17"));

    // Cancelled dialog: no call.
    TServiceEgon::OsobaDialog = [](TOsobaDotaz&) { return false; };
    EXPECT_FALSE(TServiceEgon::E05(e.volani.get(), QString(), QString(), QString(), QString(), QDate(), osoba, adresa,
                                   mapa, keep, true));
    // Still four rows: a query cancelled in the dialog leaves no trace in the log.
    EXPECT_EQ(logRows(e.t).size(), 4u);
}

}  // namespace
