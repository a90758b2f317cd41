#include <gtest/gtest.h>

#include <climits>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Http.h"
#include "HttpServer.h"
#include "TestCa.h"

using net::ErrorKind;
using net::NetError;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;
using net::testing::TestCa;

namespace {

// One CA and key pairs for the whole program: the client keys are RSA, slow to make.
TestCa& ca() {
    static TestCa c;
    return c;
}

net::Settings trusting() {
    net::Settings s;
    s.tls.caPem = ca().certificatePem();
    return s;
}

ErrorKind failureKind(const net::Request& rq, const net::Settings& s) {
    try {
        net::perform(rq, s);
    } catch (const NetError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
        return e.kind();
    }
    ADD_FAILURE() << "no error";
    return ErrorKind::Other;
}

}  // namespace

TEST(Http, HttpsRequestAndResponseWhole) {
    HttpServer srv(HttpServer::Options::https(ca()));
    srv.setHandler([](const ServerRequest& rq) {
        ServerResponse r;
        r.status = 201;
        r.headers = {{"Content-Type", "application/json"}, {"X-Empty", ""}, {"X-Dup", "1"},
                     {"X-Dup", "2"}};
        r.body = "echo:" + rq.body;
        return r;
    });
    net::Request rq;
    rq.method = "PUT";
    rq.url = srv.url("/a/b?x=1");
    rq.headers = {{"Content-Type", "text/plain; charset=utf-8"}, {"X-Blank", ""}, {"X-Dup", "a"},
                  {"X-Dup", "b"}};
    rq.body = QByteArray("\xC5\x98");
    net::Settings s = trusting();
    s.userAgent = "Mozilla/5.0 (compatible, HttpClient)";
    net::Response r = net::perform(rq, s);

    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, QByteArray("echo:\xC5\x98"));
    EXPECT_EQ(r.header("content-type"), "application/json");
    EXPECT_EQ(r.statusLine, "HTTP/1.1 201 Created");
    int dup = 0;
    bool empty = false;
    for (const auto& h : r.headers) {
        dup += h.name == "X-Dup";
        empty = empty || (h.name == "X-Empty" && h.value.empty());
    }
    EXPECT_EQ(dup, 2);
    EXPECT_TRUE(empty);
    EXPECT_NE(r.rawHeaders.find("X-Empty:"), std::string::npos);

    ASSERT_EQ(srv.requests().size(), 1u);
    ServerRequest got = srv.requests()[0];
    EXPECT_EQ(got.method, "PUT");
    EXPECT_EQ(got.target, "/a/b?x=1");
    EXPECT_EQ(got.version, "HTTP/1.1");
    EXPECT_EQ(got.body, QByteArray("\xC5\x98"));
    EXPECT_EQ(got.header("Content-Length"), "2");
    EXPECT_EQ(got.header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(got.headerCount("X-Blank"), 1);
    EXPECT_EQ(got.headerCount("X-Dup"), 2);
    EXPECT_EQ(got.headerCount("Accept"), 0);  // no default headers of the library
    EXPECT_EQ(got.headerCount("Expect"), 0);
    EXPECT_EQ(got.header("User-Agent"), "Mozilla/5.0 (compatible, HttpClient)");
}

TEST(Http, ErrorStatusIsNoErrorAndBodyIsKept) {
    HttpServer srv;
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.status = 404;
        r.body = R"({"kod":"NENALEZENO"})";
        return r;
    });
    net::Request rq;
    rq.url = srv.url("/x");
    net::Response r = net::perform(rq);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, QByteArray(R"({"kod":"NENALEZENO"})"));
}

TEST(Http, MethodsWithoutBodyAndHead) {
    HttpServer srv;
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.body = "abc";
        return r;
    });
    for (const char* m : {"GET", "DELETE", "OPTIONS", "POST"}) {
        net::Request rq;
        rq.method = m;
        rq.url = srv.url("/");
        net::Response r = net::perform(rq);
        EXPECT_EQ(r.body, QByteArray("abc")) << m;
    }
    net::Request head;
    head.method = "HEAD";
    head.url = srv.url("/");
    net::Response r = net::perform(head);
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.body.isEmpty());
    auto got = srv.requests();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[1].method, "DELETE");
    EXPECT_EQ(got[3].method, "POST");
    EXPECT_TRUE(got[3].body.isEmpty());
    EXPECT_EQ(got[4].method, "HEAD");
}

TEST(Http, RedirectIsFollowed) {
    HttpServer srv;
    std::string target = srv.url("/cil");
    srv.setHandler([target](const ServerRequest& rq) {
        ServerResponse r;
        if (rq.target == "/start") {
            r.status = 302;
            r.headers = {{"Location", target}};
        } else {
            r.body = "ok";
        }
        return r;
    });
    net::Request rq;
    rq.url = srv.url("/start");
    net::Response r = net::perform(rq);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, QByteArray("ok"));
    EXPECT_EQ(r.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(r.effectiveUrl, target);
}

TEST(Http, TlsVerificationStaysOn) {
    HttpServer srv(HttpServer::Options::https(ca()));
    net::Request rq;
    rq.url = srv.url("/");
    // The system store does not know the test CA, nor does another CA.
    EXPECT_EQ(failureKind(rq, net::Settings()), ErrorKind::PeerCertificate);
    TestCa other("Jiná CA");
    net::Settings s;
    s.tls.caPem = other.certificatePem();
    EXPECT_EQ(failureKind(rq, s), ErrorKind::PeerCertificate);
    // A name the certificate does not carry.
    net::testing::HttpServer::Options o;
    o.tls = true;
    o.identity = ca().issueServer({"jinde.example"});
    HttpServer wrongName(o);
    rq.url = wrongName.url("/");
    EXPECT_EQ(failureKind(rq, trusting()), ErrorKind::PeerCertificate);
    EXPECT_TRUE(srv.requests().empty());
    EXPECT_TRUE(wrongName.requests().empty());
}

TEST(Http, CaFromFile) {
    HttpServer srv(HttpServer::Options::https(ca()));
    QTemporaryDir dir;
    QString path = dir.filePath("ca.pem");
    ca().writeCertificate(path);
    net::Settings s;
    s.tls.caFile = path.toStdString();
    net::Request rq;
    rq.url = srv.url("/");
    EXPECT_EQ(net::perform(rq, s).status, 200);
}

TEST(Http, ClientCertificateForms) {
    HttpServer srv(HttpServer::Options::https(ca(), true));
    net::Request rq;
    rq.url = srv.url("/");

    // Without a certificate the server refuses the connection.
    EXPECT_NE(failureKind(rq, trusting()), ErrorKind::PeerCertificate);
    EXPECT_TRUE(srv.requests().empty());

    net::testing::KeyPair client = ca().issueClient("Úřad Test");
    struct Case {
        const char* name;
        net::ClientCertificate cert;
    } cases[] = {
        {"pem", {client.certificatePem, client.privateKeyPem, {}, {}}},
        {"encrypted pem", {client.certificatePem, client.encryptedKeyPem("tajné"), {}, "tajné"}},
        {"pem together", {client.certificatePem + client.privateKeyPem, {}, {}, {}}},
        {"pkcs12", {{}, {}, client.pkcs12("heslo", ca().certificatePem()), "heslo"}},
        {"der", {client.certificateDer(), client.privateKeyDer(), {}, {}}},
    };
    for (const Case& c : cases) {
        srv.clearRequests();
        net::Settings s = trusting();
        s.tls.client = c.cert;
        EXPECT_NO_THROW(net::checkClientCertificate(c.cert)) << c.name;
        EXPECT_EQ(net::perform(rq, s).status, 200) << c.name;
        ASSERT_EQ(srv.requests().size(), 1u) << c.name;
        EXPECT_EQ(srv.requests()[0].clientCommonName, "Úřad Test") << c.name;
    }
}

TEST(Http, BadClientCertificateFailsBeforeSending) {
    HttpServer srv(HttpServer::Options::https(ca(), true));
    net::testing::KeyPair client = ca().issueClient("A");
    net::testing::KeyPair otherKey = ca().issueClient("B");
    net::Request rq;
    rq.url = srv.url("/");
    const net::ClientCertificate bad[] = {
        {client.certificatePem, otherKey.privateKeyPem, {}, {}},          // key of another cert
        {client.certificatePem, client.encryptedKeyPem("x"), {}, "y"},   // wrong password
        {{}, {}, client.pkcs12("heslo"), "jine"},                         // wrong password
        {"nesmysl", "nesmysl", {}, {}},
    };
    for (const auto& cert : bad) {
        EXPECT_THROW(net::checkClientCertificate(cert), NetError);
        net::Settings s = trusting();
        s.tls.client = cert;
        EXPECT_EQ(failureKind(rq, s), ErrorKind::ClientCertificate);
    }
    EXPECT_EQ(srv.failedHandshakes(), 0);  // nothing was sent
}

TEST(Http, BodyLimit) {
    HttpServer srv;
    QByteArray big(100000, 'x');
    srv.setHandler([big](const ServerRequest& rq) {
        ServerResponse r;
        if (rq.target == "/declared") {
            r.body = big;
        } else {  // no length: read until close
            r.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big;
        }
        return r;
    });
    net::Settings s;
    s.maxBodyBytes = 50000;
    for (const char* path : {"/declared", "/undeclared"}) {
        net::Request rq;
        rq.url = srv.url(path);
        EXPECT_EQ(failureKind(rq, s), ErrorKind::TooLarge) << path;
    }
    s.maxBodyBytes = 100000;
    net::Request rq;
    rq.url = srv.url("/undeclared");
    EXPECT_EQ(net::perform(rq, s).body.size(), 100000);
}

TEST(Http, ProgressAndCancel) {
    HttpServer srv;
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n0123456789";
        r.holdOpen = true;  // the rest never comes
        return r;
    });
    net::Request rq;
    rq.url = srv.url("/");
    net::Settings s;
    long long seenTotal = 0, seen = 0;
    s.progress = [&](long long received, long long total) {
        seen = received;
        seenTotal = total;
        return received == 0;  // cancel as soon as bytes arrive
    };
    EXPECT_EQ(failureKind(rq, s), ErrorKind::Cancelled);
    EXPECT_GT(seen, 0);
    EXPECT_LE(seen, 10);
    EXPECT_EQ(seenTotal, 1000000);

    std::atomic<bool> cancel{false};
    net::Settings s2;
    s2.cancel = &cancel;
    s2.progress = [&](long long received, long long) {
        if (received > 0) cancel = true;  // as another thread would
        return true;
    };
    EXPECT_EQ(failureKind(rq, s2), ErrorKind::Cancelled);
}

// A server that thinks long before it answers: the progress handler is called all
// through the wait (the caller's window lives on it), and each step is reported when it
// happens, the answer's step only once the answer came.
TEST(Http, ProgressRunsAllThroughASlowAnswerAndStepsComeWhenTheyHappen) {
    HttpServer srv(HttpServer::Options::https(ca()));
    std::mutex m;
    std::condition_variable cv;
    bool pust = false;
    srv.setHandler([&](const ServerRequest&) {
        std::unique_lock<std::mutex> l(m);
        cv.wait_for(l, std::chrono::seconds(120), [&] { return pust; });
        ServerResponse r;
        r.body = "hotovo";
        return r;
    });
    net::Request rq;
    rq.method = "POST";
    rq.url = srv.url("/sluzba");
    rq.body = QByteArray(200000, 'x');
    net::Settings s = trusting();
    int tiky = 0;  // progress calls after the request went
    std::vector<std::pair<net::Phase, int>> kroky;  // the step and the ticks before it
    s.progress = [&](long long received, long long) {
        const bool odeslano = kroky.size() >= 2;
        if (odeslano && received == 0 && ++tiky == 3) {
            std::lock_guard<std::mutex> l(m);
            pust = true;
            cv.notify_all();
        }
        return true;
    };
    s.phase = [&](net::Phase f) { kroky.push_back({f, tiky}); };
    const net::Response r = net::perform(rq, s);
    EXPECT_EQ(r.body, QByteArray("hotovo"));
    EXPECT_GE(tiky, 3) << "called while the server thought";
    ASSERT_EQ(kroky.size(), 3u);
    EXPECT_EQ(kroky[0].first, net::Phase::Connected);
    EXPECT_EQ(kroky[1].first, net::Phase::Sent);
    EXPECT_EQ(kroky[2].first, net::Phase::Receiving);
    EXPECT_GE(kroky[2].second, 3) << "the answer's step only after it came";

    // No step of a call that never connected: a closed port, a foreign certificate.
    int freePort;
    {
        HttpServer gone;
        freePort = gone.port();
    }
    struct Case {
        const char* name;
        std::string url;
        bool trust;
    };
    for (const Case& c : {Case{"closed port", "http://127.0.0.1:" + std::to_string(freePort) + "/", true},
                          Case{"foreign certificate", srv.url("/sluzba"), false}}) {
        SCOPED_TRACE(c.name);
        net::Request q;
        q.method = "POST";
        q.url = c.url;
        q.body = QByteArray("x");
        net::Settings n = c.trust ? trusting() : net::Settings();
        std::vector<net::Phase> zadne;
        n.phase = [&](net::Phase f) { zadne.push_back(f); };
        EXPECT_THROW(net::perform(q, n), NetError);
        EXPECT_TRUE(zadne.empty());
    }
}

TEST(Http, TransportFailures) {
    int freePort;
    {
        HttpServer gone;
        freePort = gone.port();
    }
    net::Request rq;
    rq.url = "http://127.0.0.1:" + std::to_string(freePort) + "/";
    EXPECT_EQ(failureKind(rq, net::Settings()), ErrorKind::Connect);
    rq.url = "ftp://127.0.0.1/";
    EXPECT_EQ(failureKind(rq, net::Settings()), ErrorKind::InvalidUrl);

    HttpServer closing;
    closing.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort";
        return r;
    });
    rq.url = closing.url("/");
    EXPECT_EQ(failureKind(rq, net::Settings()), ErrorKind::Receive);
}

TEST(Http, MessagesNameTheHostOnly) {
    HttpServer srv;
    net::Request rq;
    rq.url = "http://uzivatel:tajneheslo@127.0.0.1:" + std::to_string(srv.port()) + "/";
    net::Settings s;
    s.maxBodyBytes = 1;
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.body = "dlouhé tělo";
        return r;
    });
    try {
        net::perform(rq, s);
        FAIL();
    } catch (const NetError& e) {
        std::string m = e.what();
        EXPECT_EQ(m.find("tajneheslo"), std::string::npos) << m;
        EXPECT_NE(m.find("127.0.0.1"), std::string::npos) << m;
    }
}

// Redirects: only to the same scheme; data and credentials only to the same server.
TEST(Http, RedirectsKeepDataAndCredentialsWhereTheyBelong) {
    HttpServer https(HttpServer::Options::https(ca()));
    HttpServer http;      // another scheme
    HttpServer httpsOther(HttpServer::Options::https(ca()));  // another host (port)
    for (HttpServer* s : {&http, &httpsOther})
        s->setHandler([](const ServerRequest&) {
            ServerResponse r;
            r.body = "cil";
            return r;
        });
    enum class Target { SameServer, OtherScheme, OtherServer };
    struct Case {
        const char* name;
        int status;
        Target target;
        std::string method;
        bool body;
        net::Headers headers;
        bool clientCertificate;
        bool followed;
        std::string arrivedMethod;  // at the target, when followed
        bool arrivedWithBody;
    };
    const net::Headers apiKey{{"Content-Type", "application/json"}, {"X-Api-Key", "tajny-klic"}};
    const net::Headers plain{{"Accept", "application/json"}, {"Cache-Control", "no-cache"}};
    const std::vector<Case> cases = {
        {"307 POST to the same server keeps the body", 307, Target::SameServer, "POST", true, apiKey, false, true,
         "POST", true},
        {"302 GET to the same server", 302, Target::SameServer, "GET", false, plain, false, true, "GET", false},
        {"303 POST to the same server goes on as GET", 303, Target::SameServer, "POST", true, apiKey, false, true,
         "GET", false},
        {"HTTPS to HTTP with a SOAP envelope", 307, Target::OtherScheme, "POST", true,
         {{"Content-Type", "text/xml"}, {"SOAPAction", "\"urn:x\""}}, false, false, "", false},
        {"HTTPS to HTTP, plain GET", 302, Target::OtherScheme, "GET", false, plain, false, false, "", false},
        {"another server, JSON body with its key", 308, Target::OtherServer, "POST", true, apiKey, false, false, "",
         false},
        {"another server, GET with the key header", 302, Target::OtherServer, "GET", false,
         {{"X-Api-Key", "tajny-klic"}}, false, false, "", false},
        {"another server, GET with a bearer token", 301, Target::OtherServer, "GET", false,
         {{"Authorization", "Bearer abc"}}, false, false, "", false},
        {"another server, plain GET with a client certificate", 302, Target::OtherServer, "GET", false, plain, true,
         false, "", false},
        {"another server, plain GET", 302, Target::OtherServer, "GET", false, plain, false, true, "GET", false},
    };
    const net::testing::KeyPair client = ca().issueClient("Klient");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        https.clearRequests();
        http.clearRequests();
        httpsOther.clearRequests();
        const std::string location = c.target == Target::SameServer    ? https.url("/cil")
                                     : c.target == Target::OtherScheme ? http.url("/cil")
                                                                       : httpsOther.url("/cil");
        https.setHandler([&](const ServerRequest& rq) {
            ServerResponse r;
            if (rq.target == "/start") {
                r.status = c.status;
                r.headers = {{"Location", location}};
            } else {
                r.body = "cil";
            }
            return r;
        });
        net::Request rq;
        rq.method = c.method;
        rq.url = https.url("/start");
        rq.headers = c.headers;
        if (c.body) rq.body = QByteArray(R"({"rodneCislo":"7801011234"})");
        net::Settings s = trusting();
        if (c.clientCertificate) {
            s.tls.client.certificatePem = client.certificatePem;
            s.tls.client.privateKeyPem = client.privateKeyPem;
        }
        HttpServer& target = c.target == Target::SameServer ? https : c.target == Target::OtherScheme ? http : httpsOther;
        if (c.followed) {
            const net::Response r = net::perform(rq, s);
            EXPECT_EQ(r.status, 200);
            EXPECT_EQ(r.body, QByteArray("cil"));
            const auto got = target.requests();
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.back().target, "/cil");
            EXPECT_EQ(got.back().method, c.arrivedMethod);
            EXPECT_EQ(!got.back().body.isEmpty(), c.arrivedWithBody);
        } else {
            try {
                net::perform(rq, s);
                ADD_FAILURE() << "the redirect was followed";
            } catch (const NetError& e) {
                EXPECT_EQ(e.kind(), ErrorKind::Redirect);
                const std::string m = e.what();
                EXPECT_NE(m.find(location), std::string::npos) << m;  // the message names the address
                EXPECT_NE(m.find("přesměroval"), std::string::npos) << m;
            }
            if (c.target != Target::SameServer) {
                EXPECT_TRUE(target.requests().empty());
            }
        }
    }
}

// A server that drips its answer is cut off by the limit of the whole call.
TEST(Http, OverallLimitEndsADrippingAnswer) {
    struct Case {
        const char* name;
        bool tls;
        bool dripHead;  // the status line and headers drip too
    };
    for (const Case c : {Case{"body over HTTP", false, false}, Case{"body over HTTPS", true, false},
                         Case{"header block over HTTP", false, true}}) {
        SCOPED_TRACE(c.name);
        HttpServer srv(c.tls ? HttpServer::Options::https(ca()) : HttpServer::Options::http());
        srv.setHandler([&](const ServerRequest&) {
            ServerResponse r;
            // 2 bytes every 40 ms: a second per 50 bytes, never silent long enough for
            // the stall limit; the whole answer would take about 40 s.
            r.body = QByteArray(2000, 'x');
            if (c.dripHead) r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 2000\r\nX-Pad: " + QByteArray(2000, 'p') +
                                    "\r\n\r\n" + r.body;
            r.dripIntervalMs = 40;
            r.dripBytes = 2;
            return r;
        });
        net::Request rq;
        rq.url = srv.url("/");
        net::Settings s = trusting();
        s.stallSeconds = 1;
        s.totalTimeoutMs = 400;
        const auto started = std::chrono::steady_clock::now();
        try {
            net::perform(rq, s);
            ADD_FAILURE() << "the dripping answer was waited for";
        } catch (const NetError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Timeout);
            EXPECT_NE(std::string(e.what()).find("Server 127.0.0.1 neodpověděl v nastaveném čase."), std::string::npos)
                << e.what();
        }
        // Far below the whole answer's 40 s, with room for a loaded machine.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    }
}

// The calls of one job share a deadline: each gets only the time left (the smaller of its
// own limit and the deadline's), and one whose deadline has passed is not sent at all.
TEST(Http, ADeadlineGivesACallOnlyTheTimeLeft) {
    using namespace std::chrono;
    net::Settings s = trusting();
    s.totalTimeoutMs = 300000;
    s.deadline = steady_clock::now() + seconds(10);
    EXPECT_LE(net::timeLeftMs(s), 10000);
    EXPECT_GT(net::timeLeftMs(s), 0);
    s.totalTimeoutMs = 2000;
    EXPECT_LE(net::timeLeftMs(s), 2000);
    s.deadline.reset();
    EXPECT_EQ(net::timeLeftMs(s), 2000);
    s.totalTimeoutMs = 0;
    EXPECT_EQ(net::timeLeftMs(s), LLONG_MAX);

    HttpServer srv;
    srv.setHandler([](const ServerRequest&) { return ServerResponse{}; });
    net::Request rq;
    rq.url = srv.url("/");
    s.deadline = steady_clock::now() - milliseconds(1);
    EXPECT_LE(net::timeLeftMs(s), 0);
    try {
        net::perform(rq, s);
        ADD_FAILURE() << "sent after its deadline";
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Timeout);
        EXPECT_FALSE(e.mayHaveReached());
        EXPECT_NE(std::string(e.what()).find("požadavek nebyl odeslán"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(srv.requests().empty());
    // A deadline ahead: the call is made.
    s.deadline = steady_clock::now() + seconds(60);
    EXPECT_EQ(net::perform(rq, s).status, 200);
    EXPECT_EQ(srv.requests().size(), 1u);
}

// Calls that ask for TLS 1.2 take 1.3 as well; a refused client certificate is told as
// such under both.
TEST(Http, TlsFromVersion12AndRefusedClientCertificates) {
    TestCa other("Cizi CA");
    const net::testing::KeyPair own = ca().issueClient("Vlastni");
    const net::testing::KeyPair foreign = other.issueClient("Cizi");
    struct Case {
        const char* name;
        bool tls13Only;
        const net::testing::KeyPair* client;
        bool ok;
    };
    for (const Case c : {Case{"1.3 server, own certificate", true, &own, true},
                         Case{"1.3 server, no certificate", true, nullptr, false},
                         Case{"1.3 server, foreign certificate", true, &foreign, false},
                         Case{"1.2/1.3 server, own certificate", false, &own, true},
                         Case{"1.2/1.3 server, foreign certificate", false, &foreign, false}}) {
        SCOPED_TRACE(c.name);
        HttpServer::Options o = HttpServer::Options::https(ca(), true);
        o.tls13Only = c.tls13Only;
        HttpServer srv(o);
        srv.setHandler([](const ServerRequest&) {
            ServerResponse r;
            r.body = "ok";
            return r;
        });
        net::Request rq;
        rq.method = "POST";
        rq.url = srv.url("/egon");
        rq.body = QByteArray("<Envelope/>");
        net::Settings s = trusting();
        s.tls12Min = true;
        if (c.client) {
            s.tls.client.certificatePem = c.client->certificatePem;
            s.tls.client.privateKeyPem = c.client->privateKeyPem;
        }
        if (c.ok) {
            EXPECT_EQ(net::perform(rq, s).body, QByteArray("ok"));
        } else {
            try {
                net::perform(rq, s);
                ADD_FAILURE() << "the server took the request";
            } catch (const NetError& e) {
                EXPECT_EQ(e.kind(), ErrorKind::CertificateRefused) << e.what();
                EXPECT_NE(std::string(e.what()).find("odmítl klientský certifikát"), std::string::npos) << e.what();
            }
        }
    }
}

// Whether a failed request may have reached the server: nothing was sent before the
// connection and its handshake stood; once the request went out, a dropped connection, a
// cancel, a time-out or an answer over the limit leave the server's doing unknown. A
// redirect that is not followed is an answer.
TEST(Http, AFailureTellsWhetherTheRequestMayHaveReachedTheServer) {
    int freePort;
    {
        HttpServer gone;
        freePort = gone.port();
    }
    TestCa otherCa;
    HttpServer untrusted(HttpServer::Options::https(otherCa));
    HttpServer plain, secure(HttpServer::Options::https(ca()));
    enum class Peer { Drops, Silent, TooLarge, RedirectsToHttp };
    std::atomic<Peer> peer{Peer::Drops};
    auto handler = [&](const ServerRequest&) {
        ServerResponse r;
        switch (peer.load()) {
            case Peer::Drops: r.noAnswer = true; break;
            case Peer::Silent:
                r.noAnswer = true;
                r.holdOpen = true;
                break;
            case Peer::TooLarge: r.body = QByteArray(4096, 'x'); break;
            case Peer::RedirectsToHttp:
                r.status = 307;
                r.headers = {{"Location", "http://127.0.0.1:1/jinam"}};
                break;
        }
        return r;
    };
    plain.setHandler(handler);
    secure.setHandler(handler);

    std::atomic<bool> cancel{false};
    struct Case {
        const char* name;
        std::string url;
        Peer peer;
        std::function<void(net::Settings&)> settings;
        ErrorKind kind;
        bool reached;
    };
    const std::string body(4431, 'o');  // the size of an announce
    const std::vector<Case> cases = {
        {"connection refused", "http://127.0.0.1:" + std::to_string(freePort) + "/", Peer::Drops, nullptr,
         ErrorKind::Connect, false},
        {"server certificate not trusted", untrusted.url("/"), Peer::Drops, nullptr, ErrorKind::PeerCertificate, false},
        {"the request read whole, the connection dropped (HTTP)", plain.url("/"), Peer::Drops, nullptr,
         ErrorKind::Receive, true},
        {"the request read whole, the connection dropped (HTTPS)", secure.url("/"), Peer::Drops, nullptr,
         ErrorKind::Receive, true},
        {"no answer before the time-out", secure.url("/"), Peer::Silent,
         [](net::Settings& s) { s.totalTimeoutMs = 500; }, ErrorKind::Timeout, true},
        {"cancelled while the answer is awaited", secure.url("/"), Peer::Silent,
         [&](net::Settings& s) {
             s.progress = [&](long long, long long) {
                 // As the wait window's button would: once the server has the request.
                 if (secure.requests().size() > 0) cancel = true;
                 return true;
             };
             s.cancel = &cancel;
         },
         ErrorKind::Cancelled, true},
        {"an answer over the limit", secure.url("/"), Peer::TooLarge, [](net::Settings& s) { s.maxBodyBytes = 1024; },
         ErrorKind::TooLarge, true},
        {"a redirect to another scheme, not followed", secure.url("/"), Peer::RedirectsToHttp, nullptr,
         ErrorKind::Redirect, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plain.clearRequests();
        secure.clearRequests();
        cancel = false;
        peer = c.peer;
        net::Request rq;
        rq.method = "POST";
        rq.url = c.url;
        rq.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
        rq.body = QByteArray::fromStdString(body);
        net::Settings s = trusting();
        if (c.settings) c.settings(s);
        try {
            net::perform(rq, s);
            ADD_FAILURE() << "no error";
        } catch (const NetError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(e.mayHaveReached(), c.reached) << e.what();
        }
        if (c.reached) {
            const auto got = c.url == plain.url("/") ? plain.requests() : secure.requests();
            ASSERT_EQ(got.size(), 1u) << "the peer had the request";
            EXPECT_EQ(got[0].body.size(), qsizetype(body.size()));
        }
    }
}
