/*
 * Runs the SEPNO web service calls against a local HTTPS server and checks what they send, how
 * they judge an answer and which lines they report. A test fills the shared static answer, creates
 * a call object over pripojeni, attaches the log with sleduj and then calls Run. During the call
 * the static hooks of TWSVudad supply the transport settings and the token, and the server returns
 * whatever answer holds at that moment. The outcome is then read from the fields of the call, the
 * log and the requests the server recorded. The hooks and the server outlive a single test, so
 * SetUp and TearDown must reset them. The address test at the end works on the registry alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "DAerror.h"
#include "HttpServer.h"
#include "Registry.h"
#include "TestCa.h"
#include "uWSVudad.h"
#include "TestRoot.h"

namespace {

using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

// Created on first use and then shared: the server's certificate and the caPem given to the client
// must come from the same authority, or the handshake fails.
const net::testing::TestCa& ca() {
    static const net::testing::TestCa c;
    return c;
}

// Wraps obsah in the envelope of one operation, whose name forms both the Response and the Result
// element. The prefixes y, a, r, c, arr and i are declared here, so obsah may use them without
// declaring them. It is inserted unescaped and must be well-formed XML.
QByteArray odpoved(const QString& operace, const QByteArray& obsah) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body><" + operace.toUtf8() +
           "Response xmlns=\"http://tempuri.org/\"><" + operace.toUtf8() + "Result "
           "xmlns:y=\"http://schemas.datacontract.org/2004/07/Tolmark.Framework.Factory.Web.Services.Wcf\" "
           "xmlns:a=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.OhlaseniPrepravy\" "
           "xmlns:r=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO.PotvrzeniOhlasenePrepravy\" "
           "xmlns:c=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO\" "
           "xmlns:arr=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">" + obsah + "</" +
           operace.toUtf8() + "Result></" + operace.toUtf8() + "Response></s:Body></s:Envelope>";
}

// One entry of a string dictionary, the form in which errors and warnings arrive. The key is the
// same each time because the expected lines contain only the values.
QByteArray kv(const QByteArray& hodnota) {
    return "<arr:KeyValueOfstringstring><arr:Key>k</arr:Key><arr:Value>" + hodnota +
           "</arr:Value></arr:KeyValueOfstringstring>";
}

// One call of the progress callback, kept in the order of arrival.
struct Radek {
    TStavKomunikace stav;
    QString text;
};

// The SEPNO double on HTTPS at 127.0.0.1 and a token double; each test sets the answer.
class WSVudad : public ::testing::Test {
  protected:
    // The server starts once for the whole suite. Its handler copies answer at each request, so a
    // test can change the reply between two calls without a restart.
    static void SetUpTestSuite() {
        server = new HttpServer(HttpServer::Options::https(ca()));
        server->setHandler([](const ServerRequest&) { return answer; });
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // Settings are read from a fresh folder for each test, so values written by one test do
        // not reach another.
        env.set("TOLMARK_REGISTRY", registryDir.path().toLocal8Bit());
        // The server still holds the requests of the previous test; without this the checks on
        // their number would fail.
        server->clearRequests();
        answer = ServerResponse();
        answer.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
        // The client has to be told of the test authority, and the short stall limit keeps a
        // hanging call from delaying the suite.
        TWSVudad::OnTransportSettings = [](net::Settings& s) {
            s.tls.caPem = ca().certificatePem();
            s.stallSeconds = 1;
        };
        // Stands in for the sign-in: it records the login it was asked for and either adds the
        // header or throws, as chosen by odmitnoutToken.
        TWSVudad::OnToken = [this](net::Headers& h, const QString& login, const QString&) {
            tokenLogin = login;
            if (odmitnoutToken) throw DAerror::Exception(QStringLiteral("Uživatel není přihlášen."));
            h.push_back({"Authorization", "Bearer test-token"});
        };
        TWSVudad::LogDir.clear();
        // The trailing spaces are intended: a call must cope with an address entered like this.
        pripojeni.Url = QString::fromStdString(server->url("/ver01_06/Sepno_t.svc")) + QStringLiteral("  ");
        pripojeni.Login = QStringLiteral("novak");
    }
    void TearDown() override {
        // The token hook captures this fixture, which is destroyed after the test, so it must not
        // stay set.
        TWSVudad::OnTransportSettings = nullptr;
        TWSVudad::OnToken = nullptr;
        TWSVudad::LogDir.clear();
        env.restore();
    }
    // Attach before Run, as steps reported earlier are not recorded. The log is not emptied here;
    // tests that make several calls clear it themselves.
    template <class W>
    void sleduj(W& ws) {
        ws.FConnectionCallback = [this](TStavKomunikace s, const QString& t) { log.push_back({s, t}); };
    }
    // Keeps the message lines, plain and error ones, and drops the progress steps, so that tests
    // can compare texts alone.
    QStringList radky() const {
        QStringList v;
        for (const Radek& r : log)
            if (r.stav == TStavKomunikace::skNil || r.stav == TStavKomunikace::skErr) v << r.text;
        return v;
    }

    static HttpServer* server;
    static ServerResponse answer;
    QTemporaryDir registryDir;
    nerta::testing::EnvGuard env;
    TParametryPripojeni pripojeni;
    std::vector<Radek> log;
    bool odmitnoutToken = false;
    QString tokenLogin;
};
HttpServer* WSVudad::server = nullptr;
ServerResponse WSVudad::answer;

TEST_F(WSVudad, ConfirmPostsSoapWithTheTokenAndReadsWarnings) {
    // The second warning contains line breaks, to tell the number of warnings from the number of
    // printed lines.
    answer.body = odpoved("PotvrzeniOhlasenePrepravy",
                          "<y:Code>200</y:Code><y:Error></y:Error><r:DatumACasPotvrzeni>2025-07-15T08:00:00Z"
                          "</r:DatumACasPotvrzeni><r:Errors/><r:Warnings>" + kv("jedno") + kv("a\nb\nc") +
                              "</r:Warnings>");
    TWSPotvrzeniPrepravy ws(&pripojeni, QStringLiteral("CZA00123"));
    sleduj(ws);
    ASSERT_TRUE(ws.Run()) << ws.FErrMsg.toStdString();
    EXPECT_TRUE(ws.FProbehloUspesne);
    // Entries are counted, not lines: "jedno" and "a\nb\nc" make 2 warnings but 4 lines below the
    // heading.
    EXPECT_EQ(ws.FVarovani, 2);
    EXPECT_EQ(ws.FChyby, 0);
    // 08:00 UTC in July is 10:00 in the SEPNO zone, so the time is converted and not just copied.
    EXPECT_EQ(ws.FDatum, QDateTime(QDate(2025, 7, 15), QTime(10, 0), SepnoZona()));
    EXPECT_EQ(radky(), (QStringList{"", "Varování:", "- jedno", "- a", "- b", "- c"}));
    // The call has written the address back to the shared parameters without its trailing spaces.
    EXPECT_EQ(pripojeni.Url, QString::fromStdString(server->url("/ver01_06/Sepno_t.svc")));
    EXPECT_EQ(tokenLogin, "novak");
    ASSERT_EQ(server->requests().size(), 1u);
    const ServerRequest rq = server->requests().at(0);
    EXPECT_EQ(rq.target, "/ver01_06/Sepno_t.svc");
    EXPECT_EQ(rq.header("Content-Type"), "text/xml; charset=utf-8");
    // The quotes are part of the header's value.
    EXPECT_EQ(rq.header("SOAPAction"), "\"http://tempuri.org/ISepno/PotvrzeniOhlasenePrepravy\"");
    EXPECT_EQ(rq.header("Authorization"), "Bearer test-token");
    EXPECT_TRUE(rq.body.contains("CZA00123"));
    // Progress: connecting first, the answer last.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().stav, TStavKomunikace::skPripojeni);
    EXPECT_TRUE(ws.FPostingDataFired);
}

TEST_F(WSVudad, AnnounceNeedsTheSheetNumberOfTheAnswer) {
    struct Case {
        const char* name;
        QByteArray obsah;
        bool uspech;
        int chyby;
        QString errMsg;
    };
    // Code 200 alone is no success; a sheet number must come too, and the spaces around it are cut
    // off. An empty Error gives way to Message. Listed errors add to the main one: "Chybná data"
    // plus two entries gives 3.
    const std::vector<Case> cases = {
        {"number given", "<y:Code>200</y:Code><a:Icol> CZA00123 </a:Icol>", true, 0, ""},
        {"no number", "<y:Code>200</y:Code><y:Error i:nil=\"true\"/>", false, 0, ""},
        {"code 500 with a message", "<y:Code>500</y:Code><y:Error></y:Error><y:Message>X</y:Message>", false, 1, "X"},
        {"errors listed", "<y:Code>400</y:Code><y:Error>Chybná data</y:Error><a:Errors>" + kv("Chybí IČO") + kv("Chybí PSČ") +
                              "</a:Errors>", false, 3, "Chybná data"},
        {"no right", "<y:Code>403</y:Code><y:Error>Nemáte oprávnění k této akci</y:Error>", false, 1,
         "Nemáte oprávnění k této akci"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer.body = odpoved("OhlaseniPrepravy", c.obsah);
        log.clear();
        TWSOhlaseniPrepravy ws(&pripojeni, TSepnoZprava::Novy("OhlaseniPrepravyInput2"));
        sleduj(ws);
        // Run tells only that the exchange took place, so it is true even for a refused
        // announcement; the verdict is in FProbehloUspesne.
        ASSERT_TRUE(ws.Run());
        EXPECT_EQ(ws.FProbehloUspesne, c.uspech);
        EXPECT_EQ(ws.FChyby, c.chyby);
        EXPECT_EQ(ws.FErrMsg, c.errMsg);
        EXPECT_EQ(ws.FNeniOpravneni, QString(c.name) == "no right");
        if (c.uspech) { EXPECT_EQ(ws.GetIcol(), "CZA00123"); }
        // The answer without a number counts no errors, so it has no error block to compare.
        if (c.chyby > 0) {
            const QStringList r = radky();
            ASSERT_GE(r.size(), 3);
            EXPECT_EQ(r.mid(0, 3), (QStringList{"", "Chyby:", c.errMsg}));
            if (c.chyby == 3) { EXPECT_EQ(r.mid(3), (QStringList{"- Chybí IČO", "- Chybí PSČ"})); }
        }
    }
}

TEST_F(WSVudad, TransportFailuresGetCzechTexts) {
    // Built without the trailing spaces of pripojeni.Url, because the text for 503 quotes the
    // trimmed address.
    const QString adresa = QString::fromStdString(server->url("/ver01_06/Sepno_t.svc"));
    struct Case {
        int status;
        QString text;
    };
    for (const Case& c : std::vector<Case>{
             {401, "Chyba komunikace, nebo chybně zadané přihlašovací údaje."},
             {404, "Adresa webové služby nebyla nalezena."},
             {503, "Webová služba SEPNO je dočasně nedostupná (problém na straně SEPNO)\r\n" + adresa},
         }) {
        SCOPED_TRACE(c.status);
        answer.status = c.status;
        // The page in the body must not reach the user; the text depends on the status alone.
        answer.body = "<html>chyba</html>";
        log.clear();
        TWSInfoPrepravy ws(&pripojeni);
        sleduj(ws);
        EXPECT_FALSE(ws.Run());
        EXPECT_FALSE(ws.FProbehloUspesne);
        EXPECT_EQ(ws.FErrMsg, c.text);
        EXPECT_FALSE(ws.FTimeout);
        // The introduction and the text form a single logged line with a break inside, unlike the
        // list under "Chyby:" for errors reported by the service.
        EXPECT_EQ(radky(), (QStringList{"", "Při komunikaci s webovou službou došlo k chybě. \r\n" + c.text}));
    }
}

// Each step is logged when it happens: a call that never connects logs no connection
// and no sending; a call that went through logs every step in order.
TEST_F(WSVudad, EachStepIsReportedWhenItHappens) {
    using S = TStavKomunikace;
    // Waiting reports depend on how long the call takes, so they are left out; otherwise the exact
    // comparison of steps would vary from run to run.
    const auto kroky = [this] {
        std::vector<S> v;
        for (const Radek& r : log)
            if (r.stav != S::skCeka && r.stav != S::skNil && r.stav != S::skErr) v.push_back(r.stav);
        return v;
    };
    answer.body = odpoved("Info", "<y:Code>200</y:Code>");
    TWSInfoPrepravy ok(&pripojeni);
    sleduj(ok);
    ASSERT_TRUE(ok.Run()) << ok.FErrMsg.toStdString();
    EXPECT_EQ(kroky(), (std::vector<S>{S::skPripojeni, S::skPripojeniOk, S::skOdesilani, S::skOdesilaniOk,
                                       S::skOdpoved, S::skOdpovedOk}));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const Radek& r) { return r.stav == S::skCeka; }))
        << "the window hears of the call while it runs";

    // A server is started only to obtain a port number; it is gone at the end of the block, so
    // nothing listens there any more.
    int zavrenyPort;
    {
        HttpServer pryc;
        zavrenyPort = pryc.port();
    }
    struct Case {
        const char* name;
        QString url;
        bool duveryhodny;
    };
    for (const Case& c : {Case{"closed port", QStringLiteral("https://127.0.0.1:%1/ver01_06/Sepno_t.svc").arg(zavrenyPort), true},
                          Case{"foreign certificate", QString::fromStdString(server->url("/ver01_06/Sepno_t.svc")), false}}) {
        SCOPED_TRACE(c.name);
        // These settings omit caPem, so the server's certificate is not trusted. The hook is not
        // put back within the loop, so a case that needs the trust has to stand before this one.
        if (!c.duveryhodny) TWSVudad::OnTransportSettings = [](net::Settings& st) { st.stallSeconds = 1; };
        log.clear();
        pripojeni.Url = c.url;
        TWSInfoPrepravy ws(&pripojeni);
        sleduj(ws);
        EXPECT_FALSE(ws.Run());
        EXPECT_EQ(kroky(), (std::vector<S>{S::skPripojeni})) << "no connection, nothing sent";
    }
}

// An answer whose members stand in a foreign namespace is said to be no SEPNO answer,
// for the detail too (not "code 0", not an empty box).
TEST_F(WSVudad, AnAnswerOfAForeignNamespaceIsNoSepnoAnswer) {
    // The envelope and the result element are the usual ones; only the members inside belong to
    // another namespace. Since odpoved declares the known namespaces, the answer is written out
    // here.
    const QByteArray cizi = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                            "<DetailPrepravyResponse xmlns=\"http://tempuri.org/\"><DetailPrepravyResult "
                            "xmlns:x=\"urn:cizi:sluzba\"><x:Code>200</x:Code><x:Preprava/></DetailPrepravyResult>"
                            "</DetailPrepravyResponse></s:Body></s:Envelope>";
    answer.body = cizi;
    TWSDetailPrepravy detail(&pripojeni, QStringLiteral("CZA00123"));
    sleduj(detail);
    // A detail call returns true even when it fails, and puts the failure in FError and
    // FErrorText. The Info call below returns false and uses FErrMsg.
    ASSERT_TRUE(detail.Run());
    EXPECT_TRUE(detail.FError);
    EXPECT_TRUE(detail.FErrorText.startsWith("Odpověď webové služby není odpovědí SEPNO")) << detail.FErrorText.toStdString();
    // The text names the namespace that was found, which shows the maintainer what kind of service
    // answered.
    EXPECT_TRUE(detail.FErrorText.contains("urn:cizi:sluzba")) << detail.FErrorText.toStdString();

    // Replaces each occurrence in a copy, so DetailPrepravyResponse and DetailPrepravyResult
    // become InfoResponse and InfoResult, as the Info call expects.
    answer.body = QByteArray(cizi).replace("DetailPrepravy", "Info");
    TWSInfoPrepravy info(&pripojeni);
    sleduj(info);
    EXPECT_FALSE(info.Run());
    EXPECT_TRUE(info.FErrMsg.startsWith("Odpověď webové služby není odpovědí SEPNO")) << info.FErrMsg.toStdString();
    EXPECT_FALSE(info.FErrMsg.contains("kód 0"));
}

TEST_F(WSVudad, NothingIsSentWithoutATokenOrOverPlainHttp) {
    // The exception thrown by the token hook must not leave Run; its message becomes FErrMsg.
    odmitnoutToken = true;
    TWSInfoPrepravy bezTokenu(&pripojeni);
    EXPECT_FALSE(bezTokenu.Run());
    EXPECT_EQ(bezTokenu.FErrMsg, "Uživatel není přihlášen.");
    odmitnoutToken = false;

    // This server speaks plain HTTP and would answer, so the empty request list below proves that
    // the client refused the address by itself.
    HttpServer http;
    http.setHandler([](const ServerRequest&) { return ServerResponse(); });
    TParametryPripojeni p;
    p.Url = QString::fromStdString(http.url("/ver01_06/Sepno_t.svc"));
    TWSInfoPrepravy nezabezpecene(&p);
    EXPECT_FALSE(nezabezpecene.Run());
    EXPECT_TRUE(nezabezpecene.FErrMsg.contains("https://"));
    EXPECT_TRUE(http.requests().empty());

    // An address of spaces only is treated as a missing one and gets its own message.
    p.Url = QStringLiteral("   ");
    TWSInfoPrepravy prazdna(&p);
    EXPECT_FALSE(prazdna.Run());
    EXPECT_EQ(prazdna.FErrMsg, "Není zadána adresa webové služby.");
    // Covers the call without a token as well: the main server was reachable, yet nothing came.
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(WSVudad, ServerOfAnotherCaIsRefused) {
    static const net::testing::TestCa cizi("Cizi CA");
    // The client's settings trust only ca(), so this certificate must break the handshake before a
    // request, and with it the token, is sent.
    HttpServer jiny(HttpServer::Options::https(cizi));
    jiny.setHandler([](const ServerRequest&) { return ServerResponse(); });
    TParametryPripojeni p;
    p.Url = QString::fromStdString(jiny.url("/ver01_06/Sepno_t.svc"));
    TWSInfoPrepravy ws(&p);
    EXPECT_FALSE(ws.Run());
    EXPECT_FALSE(ws.FErrMsg.isEmpty());
    EXPECT_TRUE(jiny.requests().empty());
}

TEST_F(WSVudad, BadAnswersWithStatus200FailClearly) {
    const QByteArray spravna = odpoved("Info", "<y:Code>200</y:Code><c:VerzeAplikace>1.6</c:VerzeAplikace>");
    // The unchanged answer has to pass first; only then do the failures below come from what was
    // changed in it.
    answer.body = spravna;
    TWSInfoPrepravy ok(&pripojeni);
    ASSERT_TRUE(ok.Run());
    EXPECT_EQ(ok.FVerzeAplikace, "1.6");
    // Half of the envelope, a text that is not XML, and the good answer behind a DOCTYPE with an
    // external entity. The last one must be refused for its DOCTYPE alone, since the rest is
    // valid.
    for (const QByteArray& body : {spravna.left(spravna.size() / 2), QByteArray("nejde o XML"),
                                   "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>" +
                                       spravna}) {
        answer.body = body;
        TWSInfoPrepravy ws(&pripojeni);
        EXPECT_FALSE(ws.Run());
        EXPECT_FALSE(ws.FProbehloUspesne);
        EXPECT_FALSE(ws.FErrMsg.isEmpty());
        // A refused answer leaves no partial data behind, even where the version could have been
        // read.
        EXPECT_TRUE(ws.FVerzeAplikace.isEmpty());
    }
}

TEST_F(WSVudad, StalledAnswerIsATimeout) {
    // The header promises 100000 bytes but the body stops after a few, and holdOpen keeps the
    // connection up, so the client sees neither the rest nor an end.
    answer.raw = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n<s:Envelope";
    answer.holdOpen = true;
    // Replaces the settings from SetUp, so the CA must be given again. The limit on the whole
    // call, 400 ms, is what ends it here.
    TWSVudad::OnTransportSettings = [](net::Settings& s) {
        s.tls.caPem = ca().certificatePem();
        s.totalTimeoutMs = 400;
    };
    // Held by its base class on purpose: Run must work through it, and the delete below requires a
    // virtual destructor.
    TWSVudadIcolDatum* ws = new TWSPotvrzeniPrepravy(&pripojeni, QStringLiteral("CZA00123"));
    EXPECT_FALSE(ws->Run());
    EXPECT_TRUE(ws->FTimeout);
    delete ws;
}

TEST_F(WSVudad, DetailReportsItsErrorsInItsOwnFields) {
    // This 404 is the code inside a delivered answer, not the HTTP status. An Error of one space
    // counts as empty, so Message is used, trimmed. The text also marks a missing right, although
    // the code is not 403.
    answer.body = odpoved("DetailPrepravy", "<y:Code>404</y:Code><y:Error> </y:Error><y:Message> Nemáte oprávnění </y:Message>");
    TWSDetailPrepravy ws(&pripojeni, QStringLiteral("CZA00123"));
    sleduj(ws);
    EXPECT_TRUE(ws.Run());
    EXPECT_TRUE(ws.FError);
    EXPECT_EQ(ws.FErrorText, "Nemáte oprávnění");
    EXPECT_TRUE(ws.FNeniOpravneni);
    // The detail call logs no message lines; the caller has to show FErrorText itself.
    EXPECT_TRUE(radky().isEmpty());

    // A new object drops the earlier body and headers, leaving just the status; even an HTTP
    // failure leaves Run true here.
    answer = ServerResponse();
    answer.status = 401;
    TWSDetailPrepravy odmitnuto(&pripojeni, QStringLiteral("CZA00123"));
    EXPECT_TRUE(odmitnuto.Run());
    EXPECT_TRUE(odmitnuto.FError);
    EXPECT_EQ(odmitnuto.FErrorText, "Chyba komunikace, nebo chybně zadané přihlašovací údaje.");
}

TEST_F(WSVudad, XmlLogOnlyWhenSwitchedOnPrivateAndNotThroughLinks) {
    QTemporaryDir stav;
    // With LogDir empty, the log goes to a folder below this variable, which is therefore pointed
    // at a temporary one.
    env.set("XDG_STATE_HOME", stav.path().toLocal8Bit());
    const QString slozka = stav.path() + "/Tolmark/Sepno";
    answer.body = odpoved("ZruseniOhlasenePrepravy", "<y:Code>200</y:Code>");
    // Builds a new call object each time, so what the second logged call overwrites is found by
    // the class name, not by the object.
    auto zavolej = [&] {
        TZruseniParams par;
        par.Nerealizovana = true;
        TWSZruseniPrepravy ws(&pripojeni, QStringLiteral("CZA00123"), par);
        ASSERT_TRUE(ws.Run());
        EXPECT_TRUE(ws.FProbehloUspesne);
    };
    zavolej();
    // Without the switch in the registry not even the folder may appear.
    EXPECT_FALSE(QFileInfo::exists(slozka));

    // The switch takes effect for the next call in the same process.
    registry::writeValues(registry::HKEY_CURRENT_USER, "\\Software\\TOLMARK\\Sepno",
                          {{"LogXml", registry::Value::fromDWord(1)}});
    // The folder is created beforehand, so the check for 0700 below covers a folder that the log
    // did not make itself.
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QString cizi = stav.path() + "/cizi.xml";
    { QFile f(cizi); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("puvodni"); }
    // A link stands where the request file belongs. The log must put a regular file in its place
    // and leave the link's target with its old content.
    ASSERT_TRUE(QFile::link(cizi, slozka + "/TWSZruseniPrepravy_req.xml"));
    zavolej();
    zavolej();  // the next call overwrites the files of its class

    { QFile f(cizi); ASSERT_TRUE(f.open(QIODevice::ReadOnly)); EXPECT_EQ(f.readAll(), "puvodni"); }
    const QFileInfo req(slozka + "/TWSZruseniPrepravy_req.xml");
    EXPECT_FALSE(req.isSymLink());
    QFile f(req.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    EXPECT_TRUE(obsah.contains("PrepravaNerealizovana"));
    EXPECT_TRUE(obsah.contains("<m:Komentar") || obsah.contains("Komentar"));
    // The request is logged without the token, which travels in a header.
    EXPECT_FALSE(obsah.contains("test-token"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(req.filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(slozka).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFileInfo::exists(slozka + "/TWSZruseniPrepravy_res.xml"));
    // Two logged calls leave just one request and one response file. Hidden files are counted too,
    // so a forgotten temporary file would show up.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(WSVudad, VoidSendsTheReasonsInOrderAndOnlyTheNumberWithoutReplacement) {
    answer.body = odpoved("StornoOhlasenePrepravy", "<y:Code>200</y:Code>");
    TWSStornovaniPrepravy ws(&pripojeni, QStringLiteral("CZA00123"), false);
    // Deliberately not in alphabetical order: the reasons must go out as the caller listed them,
    // so sorting them would fail the comparison below.
    ws.FDuvody = {"Jiny", "ChybaData"};
    ws.FKomentar = QStringLiteral("omyl");
    ASSERT_TRUE(ws.Run());
    ASSERT_EQ(server->requests().size(), 1u);
    const QByteArray body = server->requests().at(0).body;
    EXPECT_LT(body.indexOf(">Jiny<"), body.indexOf(">ChybaData<"));
    EXPECT_TRUE(body.contains(">CZA00123<"));
    // The false given to the constructor must be written out in the request, not left out as a
    // default.
    EXPECT_TRUE(body.contains(">false<"));
}

TEST(TDAUrl, AddressesAreInstallationSettingsWithTheFixedPath) {
    QTemporaryDir reg;
    nerta::testing::EnvGuard env("TOLMARK_REGISTRY", reg.path().toLocal8Bit());
    QString url;
    // With no host stored there is no built-in address to fall back on; the function returns
    // false.
    EXPECT_FALSE(TDAUrl::p_GetSepnoUrl(TUrlType::SepnoTest, url));
    registry::writeValues(registry::HKEY_LOCAL_MACHINE, "\\Software\\TOLMARK\\Sepno",
                          {{"HostOstre", registry::Value::fromString("sepno.example.cz")},
                           {"HostTest", registry::Value::fromString("https://test.sepno.example.cz/")}});
    ASSERT_TRUE(TDAUrl::p_GetSepnoUrl(TUrlType::SepnoOstre, url));
    EXPECT_EQ(url, "https://sepno.example.cz/ver01_06/Sepno_t.svc");
    ASSERT_TRUE(TDAUrl::p_GetSepnoUrl(TUrlType::SepnoTest, url));
    EXPECT_EQ(url, "https://test.sepno.example.cz/ver01_06/Sepno_t.svc");
}

}  // namespace
