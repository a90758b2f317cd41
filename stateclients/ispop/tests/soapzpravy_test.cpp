// The requests of the portal's SOAP services: the envelope, each operation's request
// element and its content in the namespaces of the portal's domain, element by element
// (prefixes and where a namespace is declared are free), with the content type, the SOAP
// action (the operation's name) and the bearer header they are posted with. The expected
// bodies are written from the services' descriptions.
#include <gtest/gtest.h>

#include "HttpClasses.h"
#include "HttpServer.h"
#include "TestCa.h"
#include "XmlTree.h"
#include "uIspopSoap.h"

namespace {

using namespace uIspopSoap;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

// The local static is built on the first call and lives until the process ends, so every call
// returns the same authority. That matters because two sides use it: the server takes its
// certificate from it when the fixture is constructed, and SetUp hands the same authority's PEM to
// the client as the one to trust.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

// The golden bodies mix two of these namespaces inside one request: the filter's own elements
// belong to cList, while the children of the paging and of the date interval (page, maxResults,
// from, thru) belong to cWsCommon. The detail requests use cDetail alone.
const QByteArray cList = "https://www.ispop.cz/spravaHlaseni/list/v20120411";
const QByteArray cWsCommon = "https://www.ispop.cz/wscommon/v20120411";
const QByteArray cDetail = "https://www.ispop.cz/spravaHlaseni/detail/v20120411";

// A SOAP 1.1 envelope with an empty header around the request element.
QByteArray obalka(const QByteArray& pTelo) {
    // pTelo is pasted in as it is, without escaping, so it must already be well-formed XML in
    // UTF-8. Every prefix it uses has to be declared inside it, since the envelope declares only
    // soapenv.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Header/>"
           "<soapenv:Body>" + pTelo + "</soapenv:Body></soapenv:Envelope>\n";
}

// Each test gets its own server and its own THttpRio, but the HTTP settings are shared by the
// whole process, so the fixture saves them, changes them and puts them back. The base members are
// built before SetUp runs, in the order they are declared.
class PortalSoap : public ::testing::Test {
  protected:
    void SetUp() override {
        // The copy must be taken before CaPem is changed on the next line; otherwise TearDown
        // would restore the test authority and later tests in the same process would keep it.
        savedHttp = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        // The handler chooses its reply by the SOAPAction header, whose value arrives with its
        // quotation marks, hence the escaped quotes in the comparisons. An action matching neither
        // detail operation gets the empty list result, which is what findByFilter receives.
        srv.setHandler([](const ServerRequest& rq) {
            const std::string action = rq.header("SOAPAction");
            ServerResponse r;
            r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
            QByteArray inner = "<hlaseniResultListDto><hlaseniResultList/></hlaseniResultListDto>";
            if (action == "\"getHlaseniDetail\"") inner = "<hlaseniDetailResponseDto/>";
            if (action == "\"getHlaseniFileData\"") inner = "<hlaseniFileDataResponseDto/>";
            // The reply is only a minimal envelope for the client to read; the tests look at what
            // was posted, not at what the calls return.
            r.body = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" + inner +
                     "</S:Body></S:Envelope>";
            return r;
        });
        rio.TimeoutMs = 300000;
        // The hook appends the bearer header to the request about to be posted. The loop below
        // expects it with every operation, so a service that bypassed the hook would fail there.
        rio.OnBeforePost = [](net::Headers& h, net::Settings&) { h.push_back({"Authorization", "Bearer portal"}); };
    }
    // GoogleTest runs this even when an ASSERT has ended the test body early, so the shared
    // settings are restored after a failure too.
    void TearDown() override { HttpClasses::HttpSettings() = savedHttp; }

    HttpServer srv{HttpServer::Options::https(ca())};
    // Must stay declared after srv, because its initializer asks the server for its URL.
    QString address = QString::fromStdString(srv.url("/ispop/ws"));
    THttpRio rio;
    HttpClasses::THttpSettings savedHttp;
};

}  // namespace

// The golden texts are built with the table, while the calls are only stored in it and run one by
// one in the loop. The lambdas hold references to rio, address and filterOf, all of which outlive
// the loop.
TEST_F(PortalSoap, EveryOperationPostsItsGoldenBody) {
    struct Case {
        const char* name;
        const char* action;
        std::function<void()> call;
        QByteArray golden;
    };
    // Takes over the filter and moves it into the request object, which then owns it; the caller's
    // pointer is empty afterwards.
    const auto filterOf = [](std::unique_ptr<HlaseniFilterTyp> f) {
        hlaseniFilterDto dto;
        dto.hlaseniFilter = std::move(f);
        return dto;
    };
    const std::vector<Case> cases = {
        {"findByFilter of one registration number", "findByFilter",
         [&] {
             // The filter is created inside the lambda rather than captured: a captured unique_ptr
             // would make the lambda uncopyable, and std::function accepts only copyable
             // callables.
             auto f = std::make_unique<HlaseniFilterTyp>();
             // Empty sorting fields must leave their elements out altogether: the golden body has
             // page 0 and maxResults 1, but neither sortingCriterion nor order.
             f->orderingAndPaging = HlaseniFilterTyp::OrderingAndPaging{"0", "1", "", ""};
             f->cisloEvidencni = QStringLiteral("4711");
             THlaseniListService(rio, address).findByFilter(filterOf(std::move(f)));
         },
         obalka("<lst:hlaseniFilterDto xmlns:lst=\"" + cList + "\" xmlns:wsc=\"" + cWsCommon +
                "\"><lst:hlaseniFilter><lst:orderingAndPaging><wsc:page>0</wsc:page><wsc:maxResults>1</wsc:maxResults>"
                "</lst:orderingAndPaging><lst:cisloEvidencni>4711</lst:cisloEvidencni></lst:hlaseniFilter>"
                "</lst:hlaseniFilterDto>")},
        {"findByFilter with every condition", "findByFilter",
         [&] {
             auto f = std::make_unique<HlaseniFilterTyp>();
             f->orderingAndPaging = HlaseniFilterTyp::OrderingAndPaging{"2", "100", "datumPrijeti", "DESC"};
             f->cisloDokumentu = QStringLiteral("D-1");
             f->cisloEvidencni = QStringLiteral("4711");
             // Qt::UTC fixes the expected text whatever the machine's time zone: midnight of 1
             // January 2023 is written as 2023-01-01T00:00:00Z.
             f->datumPrijetiSystem = IntervalTyp{QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC),
                                                 QDateTime(QDate(2023, 12, 31), QTime(0, 0), Qt::UTC)};
             // Each state becomes its own stavDokumentu inside a single stavDokumentuList, so two
             // values give two inner elements.
             f->stavDokumentuList = {QStringLiteral("PODANO"), QStringLiteral("ZPRACOVANO")};
             f->overovatel = QStringLiteral("ORP2101");
             f->typDokumentu = QStringLiteral("HLASENI");
             f->radneDoplnene = QStringLiteral("ANO");
             // The values are matched to nazev, ic, ispopId and ispopRoleId by position. The ic is
             // text, so 00012345 keeps its leading zeros, and the accented name checks that the
             // body is sent as UTF-8.
             f->ohlasovatel = HlaseniFilterTyp::Ohlasovatel{QStringLiteral("Obec Příkladov"), QStringLiteral("00012345"),
                                                            QStringLiteral("S-1"), QStringLiteral("R-1")};
             f->provozovna = HlaseniFilterTyp::Provozovna{QStringLiteral("CZ123")};
             f->ohlasovanyRok = QStringLiteral("2022");
             f->predmet = QStringLiteral("ODPADY");
             THlaseniListService(rio, address).findByFilter(filterOf(std::move(f)));
         },
         obalka("<lst:hlaseniFilterDto xmlns:lst=\"" + cList + "\" xmlns:wsc=\"" + cWsCommon +
                "\"><lst:hlaseniFilter><lst:orderingAndPaging><wsc:page>2</wsc:page><wsc:maxResults>100"
                "</wsc:maxResults><wsc:sortingCriterion>datumPrijeti</wsc:sortingCriterion><wsc:order>DESC</wsc:order>"
                "</lst:orderingAndPaging><lst:cisloDokumentu>D-1</lst:cisloDokumentu>"
                "<lst:cisloEvidencni>4711</lst:cisloEvidencni><lst:datumPrijetiSystem>"
                "<wsc:from>2023-01-01T00:00:00Z</wsc:from><wsc:thru>2023-12-31T00:00:00Z</wsc:thru>"
                "</lst:datumPrijetiSystem><lst:stavDokumentuList><lst:stavDokumentu>PODANO</lst:stavDokumentu>"
                "<lst:stavDokumentu>ZPRACOVANO</lst:stavDokumentu></lst:stavDokumentuList>"
                "<lst:overovatel>ORP2101</lst:overovatel><lst:typDokumentu>HLASENI</lst:typDokumentu>"
                "<lst:radneDoplnene>ANO</lst:radneDoplnene><lst:ohlasovatel><lst:nazev>" +
                QStringLiteral("Obec Příkladov").toUtf8() +
                "</lst:nazev><lst:ic>00012345</lst:ic><lst:ispopId>S-1</lst:ispopId>"
                "<lst:ispopRoleId>R-1</lst:ispopRoleId></lst:ohlasovatel><lst:provozovna><lst:ispopId>CZ123"
                "</lst:ispopId></lst:provozovna><lst:ohlasovanyRok>2022</lst:ohlasovanyRok>"
                "<lst:predmet>ODPADY</lst:predmet></lst:hlaseniFilter></lst:hlaseniFilterDto>")},
        {"findByFilter without a filter", "findByFilter",
         [&] { THlaseniListService(rio, address).findByFilter(hlaseniFilterDto()); },
         obalka("<lst:hlaseniFilterDto xmlns:lst=\"" + cList + "\" xmlns:wsc=\"" + cWsCommon + "\"/>")},
        {"getHlaseniDetail", "getHlaseniDetail",
         [&] { THlaseniDetailService(rio, address).getHlaseniDetail(QStringLiteral("D-1")); },
         obalka("<det:hlaseniDetailRequestDto xmlns:det=\"" + cDetail +
                "\"><det:hlaseniDetailRequest><det:cisloDokumentu>D-1</det:cisloDokumentu>"
                "</det:hlaseniDetailRequest></det:hlaseniDetailRequestDto>")},
        {"getHlaseniFileData", "getHlaseniFileData",
         [&] { THlaseniDetailService(rio, address).getHlaseniFileData(QStringLiteral("D-1"), QStringLiteral("u-7")); },
         obalka("<det:hlaseniFileDataRequestDto xmlns:det=\"" + cDetail +
                "\"><det:hlaseniFileDataRequest><det:cisloDokumentu>D-1</det:cisloDokumentu>"
                "<det:uuidDokumentu>u-7</det:uuidDokumentu></det:hlaseniFileDataRequest>"
                "</det:hlaseniFileDataRequestDto>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of the previous case are dropped first, so the count of one below also proves
        // that the call posted exactly once.
        srv.clearRequests();
        c.call();
        // ASSERT rather than EXPECT, because the next line reads element 0. A failure here ends
        // the whole test, leaving the remaining cases unrun.
        ASSERT_EQ(srv.requests().size(), 1u);
        const ServerRequest rq = srv.requests()[0];
        EXPECT_EQ(rq.method, "POST");
        EXPECT_EQ(rq.target, "/ispop/ws");
        EXPECT_EQ(rq.header("Content-Type"), "text/xml; charset=utf-8");
        // The table holds the bare operation name; the header must carry it in quotation marks, as
        // "findByFilter" with the quotes included.
        EXPECT_EQ(rq.header("SOAPAction"), std::string("\"") + c.action + "\"");
        EXPECT_EQ(rq.header("Authorization"), "Bearer portal");
        // Checked on the raw bytes: the XML declaration has to be the very first thing in the
        // body, with nothing before it.
        EXPECT_TRUE(rq.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << rq.body.toStdString();
        EXPECT_EQ(net::testing::xmlTree(rq.body), net::testing::xmlTree(c.golden));
    }
}
