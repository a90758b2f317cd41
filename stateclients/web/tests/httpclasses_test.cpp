/*
 * Exercises the HTTP client classes against a local TLS server, and the address, header,
 * content-type and body helpers without any network. A request test sets a handler on the
 * fixture's server, sends through THttpRequest and then checks both ends: the response object the
 * client filled and the request the server recorded. An HTTP status other than 200 shows as a
 * false return with a filled response, whereas a failure of the transport raises EHttpError. Trust
 * and size limits sit in the global HttpSettings(), which the fixture saves and restores around
 * each test.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>

#include "HttpClasses.h"
#include "HttpServer.h"
#include "HttpUtils.h"
#include "TestCa.h"

using namespace HttpClasses;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// Built on first use and kept for the whole run, because the certificate the client trusts and
// those the servers present must come from the same authority.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

// Every request of these tests trusts the test CA only.
class HttpRequestTest : public ::testing::Test {
  protected:
    // The copy must be taken before the CA is set; in the other order TearDown would leave the
    // test CA trusted for later tests.
    void SetUp() override {
        saved = HttpSettings();
        HttpSettings().CaPem = ca().certificatePem();
    }
    // Runs after a failed ASSERT as well, so a test may clear CaPem or lower MaxResponseBytes
    // without undoing it itself.
    void TearDown() override { HttpSettings() = saved; }
    THttpSettings saved;
    // googletest builds a new fixture object for each test, so requests() starts empty and index 0
    // is the first request of the running test.
    HttpServer srv{HttpServer::Options::https(ca())};
};

}  // namespace

// One request object sends three times, which shows what a new call replaces and what it leaves
// alone.
TEST_F(HttpRequestTest, StatusOtherThan200ReturnsFalseWithResponseFilled) {
    srv.setHandler([](const ServerRequest& rq) {
        ServerResponse r;
        if (rq.target == "/204") {
            r.status = 204;
        } else if (rq.target == "/404") {
            r.status = 404;
            r.headers = {{"Content-Type", "application/json; charset=utf-8"}};
            r.body = R"({"kod":"NENALEZENO","popis":"Žádný"})";
        } else {
            // The status keeps its default here; the true result of the "/200" call below depends
            // on that default being 200.
            r.body = "ok";
        }
        return r;
    });
    THttpRequest rq;
    EXPECT_EQ(rq.Response(), nullptr);
    EXPECT_FALSE(rq.Get(QString::fromStdString(srv.url("/404"))));
    // This pointer is held across the next two requests for the checks at the end; the request
    // object owns it, so nothing here deletes it.
    THttpResponse* first = rq.Response();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StatusCode(), 404u);
    // "Žádný" is 5 characters but 8 bytes in UTF-8, so equality here shows that the body was
    // decoded and not widened byte by byte.
    EXPECT_EQ(first->ContentAsString(), QStringLiteral(R"({"kod":"NENALEZENO","popis":"Žádný"})"));
    EXPECT_EQ(first->ContentType(), "application/json; charset=utf-8");
    EXPECT_EQ(first->ContentLenght(), first->Content().size());

    // Although 204 is a success in HTTP terms, Get returns false for it too. A caller that accepts
    // such an answer has to look at StatusCode().
    EXPECT_FALSE(rq.Get(QString::fromStdString(srv.url("/204"))));
    EXPECT_EQ(rq.Response()->StatusCode(), 204u);
    EXPECT_TRUE(rq.Response()->Content().isEmpty());

    EXPECT_TRUE(rq.Get(QString::fromStdString(srv.url("/200"))));
    EXPECT_EQ(rq.Response()->ContentAsString(), "ok");
    // The handler sent no Content-Type, and a missing header reads as an empty string, not as a
    // guessed type.
    EXPECT_EQ(rq.Response()->ContentType(), "");
    QTemporaryDir dir;
    rq.Response()->SaveToFile(dir.filePath("odpoved.txt"));
    QFile saved(dir.filePath("odpoved.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("ok"));
    // The folder "neni" was never created, so the file cannot be opened; that raises, and the
    // caller learns that the body was not stored.
    EXPECT_THROW(rq.Response()->SaveToFile(dir.filePath("neni/odpoved.txt")), DAerror::EInOutError);
    // Earlier responses stay valid while the request lives.
    EXPECT_EQ(first->StatusCode(), 404u);
    // Each call makes a new response object instead of refilling the old one, and Response() gives
    // the latest.
    EXPECT_NE(rq.Response(), first);
}

TEST_F(HttpRequestTest, HeadersSentAsGivenAndEmptyResponseValuesDropped) {
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        // The answer is written out raw so that the empty and the repeated header reach the client
        // exactly in this form.
        r.raw = "HTTP/1.1 200 OK\r\nX-Prazdna:\r\nX-Hodnota: 1\r\nX-Hodnota: 2\r\n"
                "Content-Length: 0\r\nConnection: close\r\n\r\n";
        return r;
    });
    THttpRequest rq;
    rq.Headers().AddHeader("Authorization", "Bearer abc");
    rq.Headers().AddHeader("X-Dup", "1");
    // AddHeader appends and does not replace: both "X-Dup" values go out, as the count of 2 below
    // confirms.
    rq.Headers().AddHeader("X-Dup", "2");
    rq.Headers().AddHeader("X-Empty", "");
    EXPECT_TRUE(rq.Get(QString::fromStdString(srv.url("/"))));

    const THeaders& h = rq.Response()->Headers();
    EXPECT_TRUE(h.GetAll("X-Prazdna").isEmpty());
    EXPECT_EQ(h.GetAll("X-Hodnota"), QStringList({"1", "2"}));
    EXPECT_EQ(h.GetFirst("x-hodnota"), "");  // names compared exactly
    // The status line comes in the same block as the headers and must not end up in the list as
    // one of them.
    for (int i = 0; i < h.Count(); ++i) EXPECT_FALSE(h[i].Name.startsWith("HTTP/"));

    ServerRequest got = srv.requests().at(0);
    EXPECT_EQ(got.header("Authorization"), "Bearer abc");
    EXPECT_EQ(got.headerCount("X-Dup"), 2);
    // Empty values are dropped only when a response is read; a header that the caller adds with an
    // empty value is still sent.
    EXPECT_EQ(got.headerCount("X-Empty"), 1);
    // No User-Agent was added above, so this is the one the client supplies by itself.
    EXPECT_EQ(got.header("User-Agent"), "Mozilla/5.0 (compatible, HttpClient)");
    EXPECT_EQ(got.version, "HTTP/1.1");
}

TEST_F(HttpRequestTest, TextBodyIsUtf8WithItsLength) {
    THttpRequest rq;
    EXPECT_TRUE(rq.Post(QString::fromStdString(srv.url("/p")), QStringLiteral("Ř")));
    EXPECT_TRUE(rq.Put(QString::fromStdString(srv.url("/p")), QStringLiteral("{}")));
    // Given as bytes, the text is in the Windows code page; the single byte D8 must leave as the
    // two UTF-8 bytes C5 98, the same as the QString body above.
    TStringBody ansi(QByteArray("\xd8"), "text/plain");  // Ř in Windows-1250
    // This body lives on the stack, so ReleaseAfterSend has to stay off for it; the request would
    // otherwise delete memory that was never allocated with new.
    EXPECT_TRUE(rq.Patch(QString::fromStdString(srv.url("/p")), &ansi));
    EXPECT_TRUE(rq.Delete(QString::fromStdString(srv.url("/p"))));

    auto got = srv.requests();
    // ASSERT and not EXPECT, since the lines below index up to got[3].
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, QByteArray("\xC5\x98"));
    // The length counts encoded bytes, not characters: one letter gives 2.
    EXPECT_EQ(got[0].header("Content-Length"), "2");
    // Exactly one is required, because a server may refuse a message that carries two
    // Content-Length headers.
    EXPECT_EQ(got[0].headerCount("Content-Length"), 1);
    EXPECT_EQ(got[0].header("Content-Type"), "text/plain");
    EXPECT_EQ(got[1].method, "PUT");
    EXPECT_EQ(got[2].method, "PATCH");
    EXPECT_EQ(got[2].body, QByteArray("\xC5\x98"));
    EXPECT_EQ(got[3].method, "DELETE");
    EXPECT_TRUE(got[3].body.isEmpty());
    // Without a body no type may be announced either, so the default "text/plain" of the text
    // methods does not appear here.
    EXPECT_EQ(got[3].headerCount("Content-Type"), 0);
}

TEST_F(HttpRequestTest, ReleaseAfterSendAndHttp10) {
    THttpRequest rq;
    rq.HttpVersion = THttpVersion::hv1_0;
    // Allocated with new because ownership passes to the request through ReleaseAfterSend; a stack
    // object would not do.
    auto* body = new TBytesBody(QByteArray("%PDF-1.4 ..."));
    // No type was passed in: the constructor finds it from the leading "%PDF" of the data.
    EXPECT_EQ(body->ContentType, "application/pdf");
    body->ReleaseAfterSend = true;  // the request deletes it (a leak checker would see it)
    // The body is deleted by this call, so nothing below may use the pointer.
    EXPECT_TRUE(rq.Post(QString::fromStdString(srv.url("/")), body));
    ServerRequest got = srv.requests().at(0);
    EXPECT_EQ(got.version, "HTTP/1.0");
    EXPECT_EQ(got.header("Content-Type"), "application/pdf");
}

TEST_F(HttpRequestTest, PlainHttpAddressIsStillRequestedWithTls) {
    // The server speaks TLS only; "http://" with its port reaches it.
    THttpRequest rq;
    // The part after "#" belongs to the client and is not sent, while the query is; hence the
    // recorded target ends at "a=1".
    EXPECT_TRUE(rq.Get(QStringLiteral("http://127.0.0.1:%1/x?a=1#kotva").arg(srv.port())));
    EXPECT_EQ(srv.requests().at(0).target, "/x?a=1");
    // Only the scheme is replaced. The port still follows the scheme that was given, so "http"
    // without a port becomes TLS on 80, not on 443.
    EXPECT_EQ(THttpRequest::TransportUrl("http://example.cz/a"), "https://example.cz:80/a");
    EXPECT_EQ(THttpRequest::TransportUrl("https://example.cz/a"), "https://example.cz:443/a");
    // The brackets have to survive, or the colons of the IPv6 address could not be told from the
    // one before the port.
    EXPECT_EQ(THttpRequest::TransportUrl("https://[::1]:8443/"), "https://[::1]:8443/");
}

TEST_F(HttpRequestTest, Cookies) {
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.headers = {{"Set-Cookie", "a=1; Path=/"}, {"Set-Cookie", "b=2"}};
        return r;
    });
    THttpRequest rq;
    EXPECT_TRUE(rq.Get(QString::fromStdString(srv.url("/"))));
    EXPECT_TRUE(rq.Cookies().isEmpty());  // not stored while off
    rq.SetUseCookies(true);
    EXPECT_TRUE(rq.Get(QString::fromStdString(srv.url("/"))));
    // The whole Set-Cookie value is kept, attributes included, in the order received.
    EXPECT_EQ(rq.Cookies(), QStringList({"a=1; Path=/", "b=2"}));
    // This third request sends the two cookies stored by the second one, and its own answer then
    // adds the same two again.
    EXPECT_TRUE(rq.Get(QString::fromStdString(srv.url("/"))));
    ServerRequest third = srv.requests().at(2);
    // Each stored cookie travels in a header of its own, so two cookies make two Cookie headers.
    EXPECT_EQ(third.headerCount("Cookie"), 2);
    // Cookies are not replaced by name: 2 from the second answer and 2 from the third make 4.
    EXPECT_EQ(rq.Cookies().size(), 4);
    // Switching off also discards what was stored, so switching on again starts from nothing.
    rq.SetUseCookies(false);
    EXPECT_TRUE(rq.Cookies().isEmpty());
}

TEST_F(HttpRequestTest, TransportFailuresRaise) {
    THttpRequest rq;
    // Untrusted server certificate.
    HttpSettings().CaPem.clear();
    try {
        rq.Get(QString::fromStdString(srv.url("/")));
        // By default FAIL() returns from the test and does not throw, so the catch below cannot
        // swallow it.
        FAIL();
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Code(), HttpUtils::ERROR_INTERNET_INVALID_CA);
        // The message is the fixed text belonging to the code; what is particular to this
        // connection goes to Detail().
        EXPECT_EQ(e.message(), HttpUtils::WinInetErrorText(HttpUtils::ERROR_INTERNET_INVALID_CA));
        EXPECT_FALSE(e.Detail().isEmpty());
    }
    // Trust is put back so that the failures below have a cause other than the certificate.
    HttpSettings().CaPem = ca().certificatePem();
    int port;
    {
        // The server takes a free port and gives it up when the block ends, which leaves a number
        // where no one listens.
        HttpServer gone;
        port = gone.port();
    }
    try {
        rq.Get(QStringLiteral("https://127.0.0.1:%1/").arg(port));
        FAIL();
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Code(), 12029);
        EXPECT_EQ(e.message(), "The attempt to connect to the server failed.");
    }
    // Text that is no usable address raises the same type, so a caller needs one handler for both.
    EXPECT_THROW(rq.Get("nic"), EHttpError);
}

TEST_F(HttpRequestTest, OversizedBodyFailsClearly) {
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.body = QByteArray(2048, 'x');
        return r;
    });
    // The limit applies to the received body: 2048 bytes against 1024 must raise, and must not
    // return a shortened body as if it were complete.
    HttpSettings().MaxResponseBytes = 1024;
    THttpRequest rq;
    try {
        rq.Get(QString::fromStdString(srv.url("/")));
        FAIL();
    } catch (const EHttpError& e) {
        EXPECT_TRUE(e.message().contains("větší než povolených")) << e.message().toStdString();
    }
}

// A redirect to plain HTTP or to another server never carries the body or the key.
TEST_F(HttpRequestTest, RedirectsDoNotCarryDataElsewhere) {
    HttpServer plain;
    // It uses the same trusted CA, so a refusal cannot be put down to its certificate and has to
    // come from the redirect rule.
    HttpServer other{HttpServer::Options::https(ca())};
    struct Case {
        const char* name;
        HttpServer* target;
    };
    for (const Case& c : {Case{"HTTPS to HTTP", &plain}, Case{"to another server", &other}}) {
        SCOPED_TRACE(c.name);
        const std::string location = c.target->url("/api/hlaseni");
        // The address is captured by value because the server keeps the handler beyond this turn
        // of the loop, when the local string is gone.
        srv.setHandler([location](const ServerRequest&) {
            ServerResponse r;
            // 307 tells a client to repeat the same method with the same body, so following it
            // would hand both the data and the key to the target.
            r.status = 307;
            r.headers = {{"Location", location}};
            return r;
        });
        THttpRequest rq;
        rq.Headers().AddHeader(QStringLiteral("X-Api-Key"), QStringLiteral("tajny-klic"));
        try {
            rq.Post(QString::fromStdString(srv.url("/api/hlaseni")), QStringLiteral(R"({"rodneCislo":"7801011234"})"),
                    QStringLiteral("application/json"));
            FAIL() << "the redirect was followed";
        } catch (const EHttpError& e) {
            EXPECT_EQ(e.Code(), HttpUtils::ERROR_HTTP_REDIRECT_FAILED);
            // The refused address is given in the detail, so that whoever reads the error sees
            // where the server pointed.
            EXPECT_TRUE(e.Detail().contains(QString::fromStdString(location))) << e.Detail().toStdString();
        }
        // Checked at the receiving end: the target must have seen no request at all, not just one
        // without the body.
        EXPECT_TRUE(c.target->requests().empty());
    }
}

// A server that drips its answer ends the request after three times its time-out.
TEST_F(HttpRequestTest, DrippingServerEndsAtTheLimitOfTheRequest) {
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.body = QByteArray(2000, 'x');  // about 40 s at 2 bytes each 40 ms
        r.dripIntervalMs = 40;
        r.dripBytes = 2;
        return r;
    });
    THttpRequest rq;
    // A piece arrives every 40 ms, so a time-out of 300 ms between pieces would never strike. What
    // ends the request is the limit on its whole length, 3 x 300 = 900 ms.
    rq.Timeout = 300;
    const auto started = std::chrono::steady_clock::now();
    try {
        rq.Get(QString::fromStdString(srv.url("/")));
        FAIL() << "the dripping answer was waited for";
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Code(), HttpUtils::ERROR_INTERNET_TIMEOUT);
        EXPECT_TRUE(e.Detail().contains(QStringLiteral("neodpověděl v nastaveném čase"))) << e.Detail().toStdString();
    }
    // The bound lies well above the expected 0.9 s, so that a slow machine does not fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));  // far below the 40 s
}

TEST(HttpUri, SplitsAsDescribed) {
    THttpURI u("https://jan:tajne@[2001:db8::1]:8443/a/b/c.json?x=1#top");
    EXPECT_EQ(u.Protocol(), "https");
    EXPECT_EQ(u.Username, "jan");
    EXPECT_EQ(u.Password, "tajne");
    // Host is held without the brackets; URI() below puts them back for an IPv6 address.
    EXPECT_EQ(u.Host, "2001:db8::1");
    EXPECT_EQ(u.Port, 8443);
    // The path keeps its closing slash and the last segment goes to Document, so that joining the
    // two gives the original.
    EXPECT_EQ(u.Path, "/a/b/");
    EXPECT_EQ(u.Document, "c.json");
    EXPECT_EQ(u.Params, "x=1");
    EXPECT_EQ(u.Bookmark, "top");
    EXPECT_EQ(u.IPVersion, TIPVersion::ivIP6);
    EXPECT_EQ(u.GetPathAndParams(), "/a/b/c.json?x=1");
    // URI() leaves out the user, the password and the bookmark; GetFullURI adds them only when
    // asked by its options.
    EXPECT_EQ(u.URI(), "https://[2001:db8::1]:8443/a/b/c.json?x=1");
    EXPECT_EQ(u.GetFullURI({TUriOption::ofAuthInfo, TUriOption::ofBookmark}),
              "https://jan:tajne@[2001:db8::1]:8443/a/b/c.json?x=1#top");

    struct Case {
        const char* uri;
        const char* host;
        int port;
        const char* path;
        const char* document;
    } cases[] = {
        {"https://ares.example.cz", "ares.example.cz", 443, "/", ""},
        {"http://h/x", "h", 80, "/", "x"},
        {"HTTP://h:8080/a/", "h", 8080, "/a/", ""},
        {"ftp://h/pub/f.txt", "h", 21, "/pub/", "f.txt"},
        {"https:\\\\h\\a\\b.txt", "h", 443, "/a/", "b.txt"},
        {"https://h:port/", "h", 443, "/", ""},
    };
    // Rows without a port take that of the protocol: 443, 80 or 21. A port that is not a number
    // falls back the same way, backslashes count as slashes, and an absent path becomes "/".
    for (const Case& c : cases) {
        THttpURI x(c.uri);
        EXPECT_EQ(x.Host, c.host) << c.uri;
        EXPECT_EQ(x.Port, c.port) << c.uri;
        EXPECT_EQ(x.Path, c.path) << c.uri;
        EXPECT_EQ(x.Document, c.document) << c.uri;
        // Host names are marked ivIP4 as well, so the value does not prove that the host is a
        // numeric address.
        EXPECT_EQ(x.IPVersion, TIPVersion::ivIP4) << c.uri;
    }
    // With no user name before the colon the password is dropped too.
    THttpURI noUser("https://:heslo@h/");
    EXPECT_TRUE(noUser.Username.isEmpty());
    EXPECT_TRUE(noUser.Password.isEmpty());

    // With no protocol nothing is taken for a host: "dir" opens the path and the port stays 0.
    THttpURI rel("dir/sub/file.htm?q=2");
    EXPECT_EQ(rel.Path, "dir/sub/");
    EXPECT_EQ(rel.Document, "file.htm");
    EXPECT_EQ(rel.Params, "q=2");
    EXPECT_EQ(rel.Port, 0);
    // Protocol and host are both missing here, and the protocol is reported, which fixes the order
    // of the checks.
    try {
        (void)rel.URI();
        FAIL();
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), "Protocol field is empty");
    }
    THttpURI noHost;
    // Setting the protocol also sets its default port, without any address having been parsed.
    noHost.SetProtocol("https");
    EXPECT_EQ(noHost.Port, 443);
    try {
        (void)noHost.URI();
        FAIL();
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), "Host field is empty");
    }
}

TEST(HttpHeaders, ToStringAndLookups) {
    THeaders h;
    EXPECT_EQ(h.ToString(), "");
    h.AddHeader("A", "1");
    h.AddHeader("B", "2");
    h.AddHeader("A", "3");
    // The line break stands between headers only, with none after the last, so whoever joins this
    // to other text has to add it.
    EXPECT_EQ(h.ToString(), "A: 1\r\nB: 2\r\nA: 3");
    EXPECT_EQ(h.GetFirst("A"), "1");
    EXPECT_EQ(h.GetFirst("a"), "");
    EXPECT_EQ(h.GetAll("A"), QStringList({"1", "3"}));
    THeaders raw;
    // Two of the five lines survive: the status line has no colon, "Empty" has no value and ":
    // novalue" no name. The split is at the first colon, so the time in Date stays whole, and
    // blanks around name and value go.
    raw.AddRawHeaders("HTTP/1.1 200 OK\r\nServer : x \r\nEmpty:\r\n: novalue\r\nDate: Mon, 1 Jan 10:00:00\r\n\r\n");
    ASSERT_EQ(raw.Count(), 2);
    EXPECT_EQ(raw[0].Name, "Server");
    EXPECT_EQ(raw[0].Value, "x");
    EXPECT_EQ(raw[1].Value, "Mon, 1 Jan 10:00:00");
}

TEST(HttpUtilsTest, Routines) {
    EXPECT_EQ(HttpUtils::WinInetErrorText(12002), "The request has timed out.");
    EXPECT_EQ(HttpUtils::WinInetErrorText(12007), "The server name could not be resolved.");
    EXPECT_EQ(HttpUtils::WinInetErrorText(6),
              "The handle that was passed to the API has been either invalidated or closed.");
    // A code with no text of its own still shows its number in the message.
    EXPECT_TRUE(HttpUtils::WinInetErrorText(12035).contains("12035"));

    EXPECT_EQ(HttpUtils::DetectMimeType(QByteArray("\x89PNG\r\n\x1a\n....")), "image/x-png");
    EXPECT_EQ(HttpUtils::DetectMimeType(QByteArray("GIF89a...")), "image/gif");
    EXPECT_EQ(HttpUtils::DetectMimeType(QByteArray("PK\x03\x04xx")), "application/x-zip-compressed");
    EXPECT_EQ(HttpUtils::DetectMimeType(QByteArray("<?xml version=\"1.0\"?><a/>")), "text/xml");
    // Leading blanks and upper case do not hide the HTML tag.
    EXPECT_EQ(HttpUtils::DetectMimeType(QByteArray(" <HTML><body>")), "text/html");
    EXPECT_EQ(HttpUtils::DetectMimeType(QByteArray("prostý text\r\n")), "text/plain");
    EXPECT_EQ(HttpUtils::DetectMimeType(QByteArray("\x01\x02\x03", 3)), "application/octet-stream");

    // The sizes are explicit because QByteArray made from a bare literal would stop at the zero
    // byte.
    EXPECT_EQ(HttpUtils::ConcatBytes("ab", QByteArray("\0c", 2)), QByteArray("ab\0c", 4));

    QString t = "a=1&b=2";
    // The token and its separator are both cut from t, which is changed in place; the last token
    // has no separator and takes the whole rest.
    EXPECT_EQ(HttpUtils::FetchToken(t, "&"), "a=1");
    EXPECT_EQ(t, "b=2");
    EXPECT_EQ(HttpUtils::FetchToken(t, "&"), "b=2");
    EXPECT_EQ(t, "");

    // Positions count from 1, case is ignored and 0 means not found. "xABxab" matches at 2 and 5;
    // a bound of 4 leaves the one at 2, a bound of 1 leaves none.
    EXPECT_EQ(HttpUtils::LastPosText("ab", "xABxab"), 5);
    EXPECT_EQ(HttpUtils::LastPosText("ab", "xABxab", 4), 2);
    EXPECT_EQ(HttpUtils::LastPosText("ab", "xABxab", 1), 0);
    EXPECT_EQ(HttpUtils::LastPosText("zz", "xABxab"), 0);
}

TEST(HttpBodies, FileAndResponseFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    {
        // The file closes at the end of the block, so its bytes are written out before FromFile
        // reads them.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // write() with a bare pointer stops at the zero byte, so 6 + 1 = 7 bytes are stored, the
        // size expected below.
        f.write("GIF87a\x01\x00");
    }
    auto body = TBytesBody::FromFile(path);
    EXPECT_EQ(body->ContentType, "image/gif");
    EXPECT_TRUE(body->NeedLength);
    EXPECT_EQ(body->Stream().size(), 7);
    EXPECT_THROW(TBytesBody::FromFile(dir.filePath("neni.bin")), DAerror::EInOutError);
    EXPECT_EQ(TStringBody(QStringLiteral("Ř"), "text/plain").ToString(), QStringLiteral("Ř"));
}
