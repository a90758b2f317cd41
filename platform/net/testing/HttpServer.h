// A local HTTP / HTTPS server double on 127.0.0.1 for tests, on a free port.
//
//     net::testing::TestCa ca;
//     net::testing::HttpServer srv(net::testing::HttpServer::Options::https(ca));
//     srv.setHandler([](const net::testing::ServerRequest& rq) {
//         net::testing::ServerResponse r;
//         r.status = 404;
//         r.headers = {{"Content-Type", "application/json"}};
//         r.body = R"({"kod":"NENALEZENO"})";
//         return r;
//     });
//     ... request srv.url("/ekonomicke-subjekty/00006947") with s.tls.caPem = ca.certificatePem()
//     EXPECT_EQ(srv.requests().at(0).target, "/ekonomicke-subjekty/00006947");
//
// One connection at a time on a thread of its own; each response closes the connection.
// The request body is read by Content-Length or chunked transfer coding. The handler runs
// on the server thread. The destructor stops the server (also one that waits in holdOpen).
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestCa.h"

namespace net::testing {

struct ServerHeader {
    std::string name;
    std::string value;
};

struct ServerRequest {
    std::string method;
    std::string target;   // path and query as sent, e.g. "/a/b?x=1"
    std::string version;  // "HTTP/1.1"
    std::vector<ServerHeader> headers;  // in order, as received (value trimmed)
    std::string rawHead;  // request line and header lines as received
    QByteArray body;
    std::string clientCommonName;  // CN of the client certificate (HTTPS with one)

    std::string header(const std::string& name) const;  // first, name without case; "" when none
    int headerCount(const std::string& name) const;
};

struct ServerResponse {
    int status = 200;
    std::string reason;  // empty: the standard phrase
    std::vector<ServerHeader> headers;
    QByteArray body;     // Content-Length is added unless a header sets it
    // When not empty, sent verbatim instead of the fields above (status line and all).
    QByteArray raw;
    // After sending, keep the connection open until the client closes it or the server
    // stops (for cancel and partial-body tests).
    bool holdOpen = false;
    // Drip mode: after the header block the body (raw bytes: all of them, status line
    // first) goes out dripBytes at a time, one piece every dripIntervalMs, as a slow or
    // hostile server would send it. Tests keep it short with a short limit on the client.
    int dripIntervalMs = 0;
    int dripBytes = 1;
    // No answer at all: the connection closes as soon as the request was read (a peer
    // that took the request and went away), or with holdOpen stays open and silent until
    // the client closes it or the server stops (a peer that never answers).
    bool noAnswer = false;
};

class HttpServer {
  public:
    struct Options {
        bool tls = false;
        KeyPair identity;                 // the server certificate (TLS)
        const TestCa* clientCa = nullptr; // require a client certificate of this CA (TLS)
        bool tls13Only = false;           // refuse TLS 1.2 (TLS)
        static Options http() { return {}; }
        static Options https(const TestCa& ca, bool requireClientCertificate = false) {
            Options o;
            o.tls = true;
            o.identity = ca.issueServer();
            if (requireClientCertificate) o.clientCa = &ca;
            return o;
        }
    };
    using Handler = std::function<ServerResponse(const ServerRequest&)>;

    explicit HttpServer(Options options = Options::http());
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void setHandler(Handler handler);
    int port() const;
    // "http://127.0.0.1:<port><path>" or "https://127.0.0.1:<port><path>" (the server
    // certificate carries 127.0.0.1 and localhost).
    std::string url(const std::string& path = "/") const;
    std::string baseUrl() const { return url(""); }

    std::vector<ServerRequest> requests() const;  // every request received so far, in order
    void clearRequests();
    // Waits until at least count requests have arrived (false when timeoutMs pass first).
    bool waitForRequests(std::size_t count, int timeoutMs) const;
    int failedHandshakes() const;                 // TLS handshakes that did not complete
    // The client may see a refused handshake before the server thread has counted it:
    // waits until at least count have failed (false when timeoutMs pass first).
    bool waitForFailedHandshakes(int count, int timeoutMs = 10000) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace net::testing
