// Fuzz target: the body readers of the SOAP clients on the whole road of an answer, from a
// local HTTPS double on 127.0.0.1 that answers the input: the reporting portal's list,
// detail and file data (uIspopSoap) and the car-wreck register's AppInfo and brand list
// (TMaisohPort), each through the one SOAP client (TSoapClient::Execute: the transport's
// size limit, the answer check, the fault) and the reader of its result. The first byte
// picks the call.
#include <QString>
#include <memory>
#include <mutex>

#include "FuzzBoxes.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "SoapClient.h"
#include "TestCa.h"
#include "XmlBudget.h"
#include "uDAVrak.h"
#include "uIspopSoap.h"

namespace {

// What the target holds of the input besides the client's budget: the input as it came,
// the double's answer, the answer the double sends and the body the transport receives
// (while it grows, the old and the new block).
constexpr long long kOwnCopies = 5;

std::mutex g_lock;
QByteArray g_answer;

net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

net::testing::HttpServer& server() {
    static net::testing::HttpServer* s = [] {
        auto* srv = new net::testing::HttpServer(net::testing::HttpServer::Options::https(ca()));
        srv->setHandler([](const net::testing::ServerRequest&) {
            net::testing::ServerResponse r;
            r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
            std::lock_guard<std::mutex> g(g_lock);
            r.body = g_answer;
            return r;
        });
        return srv;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    nerta_fuzz::DeclareBudget(TSoapClient::AnswerBudgetMultiple + kOwnCopies, xmlguard::kBudgetReserve);
    HttpClasses::HttpSettings().CaPem = ca().certificatePem();
    (void)server();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    {
        std::lock_guard<std::mutex> g(g_lock);
        g_answer = nerta_fuzz::Bytes(data + 1, size - 1);
    }
    net::testing::HttpServer& srv = server();
    const QString url = QString::fromStdString(srv.url("/sluzba"));
    uIspopSoap::THttpRio rio;
    rio.TimeoutMs = 20000;
    try {
        switch (data[0] % 5) {
            case 0: {
                uIspopSoap::THlaseniListService s(rio, url);
                (void)s.findByFilter(uIspopSoap::hlaseniFilterDto{});
                break;
            }
            case 1: {
                uIspopSoap::THlaseniDetailService s(rio, url);
                (void)s.getHlaseniDetail(QStringLiteral("123"));
                break;
            }
            case 2: {
                uIspopSoap::THlaseniDetailService s(rio, url);
                (void)s.getHlaseniFileData(QStringLiteral("123"), QStringLiteral("uuid"));
                break;
            }
            default: {
                auto soap = std::make_shared<TSoapClient>();
                soap->URL = url;
                soap->Settings.tls.caPem = ca().certificatePem();
                TMaisohPort port(soap, QStringLiteral("https://test.autovraky.example.cz/autovrak/service/v6/"));
                if (data[0] % 5 == 3)
                    (void)port.AppInfo(QStringLiteral("jmeno"), QStringLiteral("heslo"));
                else
                    (void)port.CiselnikZnacek(QStringLiteral("jmeno"), QStringLiteral("heslo"),
                                              QStringLiteral("1.1.2020"));
                break;
            }
        }
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text (a fault, an answer that is no SOAP answer ...).
    }
    srv.clearRequests();
    return 0;
}
