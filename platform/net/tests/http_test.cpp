#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>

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

// One CA and key pairs for the whole program: RSA key generation is the slow part.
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
