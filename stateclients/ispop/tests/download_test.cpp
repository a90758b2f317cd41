/*
 * Runs the REST and SOAP clients of the portal against a local HTTPS server and checks the
 * requests sent, the files saved and the messages shown. IspopPortal points the process-wide
 * address, token, login and message hooks at the test and puts them back afterwards. Its handler
 * sends a request with a SOAPAction header to soapAnswers and the others to the function in rest,
 * so a test sets its answers first, calls the client and then reads requests() and boxes.
 * IspopDownload repeats its tests on both roads, with holds() preparing the same report in both
 * formats. The filter test at the end needs no server.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "DAerror.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "fIspopNedostupneInfo.h"
#include "uDAIspop.h"
#include "uIspop2ResFunc.h"
#include "uIspop2RestDef.h"
#include "uIspopFilterDtoExtended.h"
#include "uIspopToken.h"
#include "TestRoot.h"

using namespace uDAIspop;
using namespace uIspop2RestDef;
using uIspop2ResFunc::TIspop2ResFunc;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// One authority for the whole process: the servers get their certificates from it and SetUp gives
// the same one to the clients as CaPem.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

// The body goes out as given, with no check that it is JSON, so a test can also send an empty or a
// plain text answer.
ServerResponse json(const QByteArray& body, int status = 200) {
    ServerResponse r;
    r.status = status;
    r.headers = {{"Content-Type", "application/json"}};
    r.body = body;
    return r;
}

// Wraps the inner XML unescaped; a caller that puts free text into it, as holds() does with the
// file name, has to escape it first.
ServerResponse soap(const QByteArray& inner) {
    ServerResponse r;
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    r.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" +
             inner + "</S:Body></S:Envelope>";
    return r;
}

// The portal as the tests need it: REST and SOAP at one address, each answer chosen by
// the test; every request is recorded by the server.
class IspopPortal : public ::testing::Test {
  protected:
    // Each global is saved before it is replaced, and a derived fixture or a test changes it
    // further only after this has run. REST is the default road here.
    void SetUp() override {
        savedHttp = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        savedUrl = IspopRestUrl;
        savedRest = IspopUseRest;
        savedIco = IspopIco;
        IspopRestUrl = QString::fromStdString(srv.baseUrl());
        IspopUseRest = true;
        IspopIco = 0;
        savedToken = uIspopToken::IspopTokenSource();
        // Reads the member at the time of the call, so a test logs out simply by clearing token.
        // An empty token is reported as false.
        uIspopToken::IspopTokenSource() = [this](QString& t, qint64) {
            t = token;
            return !t.isEmpty();
        };
        savedBeforePost = uIspopToken::IspopBeforePostHandler();
        // SOAP gets a token text of its own, different from the "tok" of REST, so the
        // Authorization header shows which road prepared a request.
        uIspopToken::IspopBeforePostHandler() = [](net::Headers& h) {
            h.push_back({"Authorization", "Bearer soap-tok"});
            return true;
        };
        savedShow = uIspopToken::IspopShowReportHandler();
        savedHook = RIdiro::DA_MessageBoxHook;
        // Records the box as "caption|text" and answers OK at once, so no window waits for a user
        // and a test can compare both parts in one string.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            boxes << c + QStringLiteral("|") + t;
            return RIdiro::IDOK;
        };
        savedSite = fIspopNedostupneInfo::MakerUpdateSiteUrl();
        fIspopNedostupneInfo::MakerUpdateSiteUrl() = QStringLiteral("https://127.0.0.1:1");
        // Qt takes the temporary folder from TMPDIR on Unix, so downloaded files land in the
        // fixture's own folder, which QTemporaryDir removes at the end.
        env.set("TMPDIR", tmp.path().toUtf8());
        // Goes through the member function instead of fixed answers, so a test may replace rest or
        // soapAnswers between two calls without setting the handler again.
        srv.setHandler([this](const ServerRequest& rq) { return handler(rq); });
    }
    void TearDown() override {
        HttpClasses::HttpSettings() = savedHttp;
        IspopRestUrl = savedUrl;
        IspopUseRest = savedRest;
        IspopIco = savedIco;
        uIspopToken::IspopTokenSource() = savedToken;
        uIspopToken::IspopBeforePostHandler() = savedBeforePost;
        uIspopToken::IspopShowReportHandler() = savedShow;
        RIdiro::DA_MessageBoxHook = savedHook;
        fIspopNedostupneInfo::MakerUpdateSiteUrl() = savedSite;
    }

    // The portal's answers: path -> answer for REST, SOAP action -> answer for SOAP.
    std::function<ServerResponse(const ServerRequest&)> rest;
    // Keyed by the bare action name, without the quotes that the header carries.
    std::map<std::string, ServerResponse> soapAnswers;
    // Chooses the road by the SOAPAction header. An action without a prepared answer, and a REST
    // call while rest is empty, both get 404, so a call the test did not expect shows up as an
    // error.
    ServerResponse handler(const ServerRequest& rq) {
        const std::string action = rq.header("SOAPAction");
        if (!action.empty()) {
            // Cuts the quotes off the header value: "findByFilter" in quotes has 14 characters,
            // and substr(1, 12) leaves the 12 of the name.
            const auto i = soapAnswers.find(action.substr(1, action.size() - 2));
            if (i != soapAnswers.end()) return i->second;
            ServerResponse r;
            r.status = 404;
            return r;
        }
        if (rest) return rest(rq);
        return json("", 404);
    }
    // Returns copies in the order of arrival, chosen by a part of the path: "/transitions/" finds
    // every transition, "/transitions/verify" just that one. Requests pile up through a test until
    // clearRequests().
    std::vector<ServerRequest> requests(const std::string& pPathPart) const {
        std::vector<ServerRequest> r;
        for (const auto& q : srv.requests())
            if (q.target.find(pPathPart) != std::string::npos) r.push_back(q);
        return r;
    }
    // The SOAP address is passed by the caller, while REST takes its own from IspopRestUrl;
    // download tests can therefore pass this on both roads.
    QString soapUrl() const { return QString::fromStdString(srv.url("/ws")); }

    HttpServer srv{HttpServer::Options::https(ca())};
    QTemporaryDir tmp;
    QString token = QStringLiteral("tok");
    QStringList boxes;

  private:
    HttpClasses::THttpSettings savedHttp;
    QString savedUrl, savedSite;
    bool savedRest = false;
    qint64 savedIco = 0;
    uIspopToken::TIspopTokenSource savedToken;
    uIspopToken::TIspopBeforePost savedBeforePost;
    uIspopToken::TIspopShowReport savedShow;
    RIdiro::TDAMessageBoxHook savedHook;
    nerta::testing::EnvGuard env;
};

// Returns the message of the program's own exception. When nothing is thrown the marker text comes
// back, so a missing error fails the comparison instead of passing unnoticed; exceptions of other
// types go on to the test framework.
QString raised(const std::function<void()>& f) {
    try {
        f();
    } catch (const DAerror::Exception& e) {
        return e.message();
    }
    return QStringLiteral("<nic>");
}

const char* kFind = "/hlaseni/rest-api/hlaseniWorkflow/v20200202/hlaseni/findByFilter";

}  // namespace

// --- The REST client ------------------------------------------------------------------

TEST_F(IspopPortal, FindByFilterReadsEmptyAnswersAndSendsLimitOne) {
    // An answer without a body and an empty array both mean "nothing found" and give a root with
    // an empty list. A null result has another meaning, the client that could not be used, see
    // UnusableClientSendsNothing.
    for (const QByteArray& body : {QByteArray(), QByteArray("[]")}) {
        rest = [body](const ServerRequest&) { return json(body); };
        THlaseniWorkflowFilterDto f;
        const auto root = TIspop2ResFunc::FindByFilter(f);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->HlaseniWorkflowRootList.empty());
    }
    const auto rq = requests(kFind);
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[0].method, "POST");
    // The filter was left untouched, so the limit of 1 is what the client sends when the caller
    // sets none.
    EXPECT_EQ(QJsonDocument::fromJson(rq[0].body).object().value("limit").toDouble(), 1.0);
    EXPECT_EQ(rq[0].header("Authorization"), "Bearer tok");
    EXPECT_EQ(rq[0].header("Content-Type"), "application/json");
    EXPECT_EQ(rq[0].header("FoldLines"), "False");
    EXPECT_EQ(rq[0].header("Accept-Charset"), "utf-8");

    // The error text is compared whole: status, answer body and the address asked all have to be
    // in it.
    rest = [](const ServerRequest&) { return json(R"({"chyba":1})", 500); };
    THlaseniWorkflowFilterDto f;
    EXPECT_EQ(raised([&] { TIspop2ResFunc::FindByFilter(f); }),
              QStringLiteral("Nastala chyba při odesílání žádosti na ISPOP:\r\nERROR: 500 {\"chyba\":1}\r\n"
                             "Požadovaná adresa: ") +
                  IspopRestUrl + QString::fromLatin1(kFind));
    // The status is 200 but a numeric field holds a word. A failure to read the answer is reported
    // under the same first line as a failed request.
    rest = [](const ServerRequest&) { return json(R"([{"hlaseniWorkflowId": "nečíslo"}])"); };
    EXPECT_TRUE(raised([&] { TIspop2ResFunc::FindByFilter(f); })
                    .startsWith(QStringLiteral("Nastala chyba při odesílání žádosti na ISPOP:\r\n")));
}

TEST_F(IspopPortal, UploadAndTransitions) {
    // The answer depends on the request: an upload whose body contains "spatne" is refused with
    // 400, another one accepted with 201; workflow 7 has no subflow and workflow 8 has subflow 81.
    rest = [](const ServerRequest& rq) {
        if (rq.target.find("/upload/upload") != std::string::npos)
            return json(rq.body.contains("spatne") ? QByteArray("{\"e\":\"vadné\"}") : QByteArray("nahráno"),
                        rq.body.contains("spatne") ? 400 : 201);
        if (rq.target.find("/hlaseni/7/subflows") != std::string::npos) return json("[]");
        if (rq.target.find("/hlaseni/8/subflows") != std::string::npos) return json(R"([{"subflowId": 81}])");
        if (rq.target.find("/transitions/verify") != std::string::npos) return json("zakázáno", 403);
        return json("", 404);
    };
    THlaseniUploadDto up;
    up.FileName = "a.xml";
    EXPECT_EQ(TIspop2ResFunc::PostHlaseniUpload(up), "nahráno");
    // The comment travels inside the uploaded body, which is how this word makes the double refuse
    // the second upload.
    up.Comment = "spatne";
    EXPECT_EQ(raised([&] { TIspop2ResFunc::PostHlaseniUpload(up); }),
              QStringLiteral("Nastala chyba při odesílání žádosti o HlaseniWorkflowFilter:\r\nERROR: 400 {\"e\":\"vadné\"}"));

    THlaseniWorkflowTransitionDataDto t;
    t.WorkflowId = 7;
    // Without a subflow there is nothing to verify: the call succeeds and no transition is posted.
    EXPECT_TRUE(TIspop2ResFunc::PostHlaseniVerify(t));
    EXPECT_TRUE(requests("/transitions/").empty());
    t.WorkflowId = 8;
    // The double answers this transition with 403 and the call still returns true, while the
    // reject below meets a 404 and raises.
    EXPECT_TRUE(TIspop2ResFunc::PostHlaseniVerify(t));
    const auto posted = requests("/transitions/verify");
    ASSERT_EQ(posted.size(), 1u);
    // The transition goes to the subflow found for the report, 81, and not to workflow 8 that the
    // caller gave.
    EXPECT_EQ(QJsonDocument::fromJson(posted[0].body).object().value("workflowId").toDouble(), 81.0);
    t.WorkflowId = 8;
    EXPECT_TRUE(raised([&] { TIspop2ResFunc::PostHlaseniReject(t); }).contains("ERROR: 404"));
}

TEST_F(IspopPortal, ValidationErrorsOfTheLastAttachment) {
    // File a has three validation errors and file b one, so the result tells apart the last
    // attachment (1), the first (3) and the sum (4).
    rest = [](const ServerRequest& rq) {
        const std::string t = rq.target;
        if (t.find("/hlaseni/5/attachments") != std::string::npos)
            return json(R"([{"fileAttachment": {"fileUuid": "a"}}, {"fileAttachment": {"fileUuid": "b"}}])");
        // The storage returns contents in base64; the validation must get the decoded bytes,
        // otherwise the comparison with "<a/>" below would not match.
        if (t.find("/file/a/data") != std::string::npos) return json(QByteArray("<a/>").toBase64());
        if (t.find("/file/b/data") != std::string::npos) return json(QByteArray("<b>ž</b>").toBase64());
        if (t.find("/validation/validate") != std::string::npos)
            return json(rq.body == "<a/>" ? R"({"validationErrors": [{}, {}, {}]})"
                                          : R"({"validationErrors": [{"message": "x"}]})",
                        202);
        return json("", 404);
    };
    EXPECT_EQ(TIspop2ResFunc::GetHlaseniChybyFromWorkflowId("5"), 1);
    const auto validated = requests("/validation/validate");
    ASSERT_EQ(validated.size(), 2u);
    // Attachments are validated in list order, and the two-byte "ž" has to arrive unchanged.
    EXPECT_EQ(validated[1].body, QByteArray("<b>ž</b>"));
    EXPECT_EQ(validated[1].header("Content-Type"), "text/xml");
    // Workflow 6 gets 404 for whatever is asked about it; the address in the error shows that the
    // subflows were asked as well as the attachments.
    EXPECT_TRUE(raised([] { TIspop2ResFunc::GetHlaseniChybyFromWorkflowId("6"); })
                    .endsWith("Požadovaná adresa: " + IspopRestUrl +
                              "/hlaseni/rest-api/hlaseniWorkflow/v20200202/hlaseni/6/subflows"));
}

TEST_F(IspopPortal, UnusableClientSendsNothing) {
    // A workflow id that is no number counts as no errors, 0, whereas a client switched off
    // answers -1, so a caller can tell the two apart.
    EXPECT_EQ(TIspop2ResFunc::GetHlaseniChybyFromWorkflowId("NAN"), 0);
    IspopUseRest = false;
    EXPECT_EQ(TIspop2ResFunc::GetHlaseniChybyFromWorkflowId("12"), -1);
    THlaseniWorkflowFilterDto f;
    EXPECT_EQ(TIspop2ResFunc::FindByFilter(f), nullptr);
    IspopUseRest = true;
    // An empty address is treated differently by the two calls: the search raises, the upload
    // returns an empty text.
    IspopRestUrl.clear();
    EXPECT_EQ(raised([&] { TIspop2ResFunc::FindByFilter(f); }),
              QStringLiteral("Nastala chyba při odesílání žádosti do ISPOP:\r\nAdresa služby ISPOP není platná.\r\n"));
    EXPECT_EQ(TIspop2ResFunc::PostHlaseniUpload(THlaseniUploadDto()), "");
    EXPECT_TRUE(srv.requests().empty());
    EXPECT_TRUE(boxes.isEmpty());

    // Not logged in: one message per preparation, no request.
    IspopRestUrl = QString::fromStdString(srv.baseUrl());
    // An empty token makes the token source return false; the search then ends with null and a
    // box, not with an exception.
    token.clear();
    EXPECT_EQ(TIspop2ResFunc::FindByFilter(f), nullptr);
    EXPECT_EQ(boxes, QStringList({RIdiro::rsChyba() + QStringLiteral("|Nepřihlášeno do CRŽP.")}));
    EXPECT_TRUE(srv.requests().empty());
}

// --- Downloads on both roads -------------------------------------------------------------

namespace {

// One report as the portal would hold it, described in the words of SOAP. The name is plain text;
// holds() escapes it for each format.
struct TPortalReport {
    QString fileName;
    QByteArray data;
    QString category = QStringLiteral("XML_DATA");  // of the one file reference (REST: "code")
};

}  // namespace

// The parameter is the value of IspopUseRest: false runs a test over SOAP, true over REST.
class IspopDownload : public IspopPortal, public ::testing::WithParamInterface<bool> {
  protected:
    // The base has to go first, because it saves the old switch and sets it to true; the parameter
    // would otherwise be overwritten.
    void SetUp() override {
        IspopPortal::SetUp();
        IspopUseRest = GetParam();
    }
    // The portal holding report 123 (document D-123) with one file.
    void holds(const TPortalReport& r) {
        // The name goes into XML as text, so its special characters are escaped here; the REST
        // answer below escapes it in its own way.
        const QByteArray name = r.fileName.toHtmlEscaped().toUtf8();
        soapAnswers["findByFilter"] = soap(
            "<l:hlaseniResultListDto xmlns:l=\"urn:l\"><l:hlaseniResultList><l:celkovyPocet>1</l:celkovyPocet>"
            "<l:hlaseniList><l:hlaseni><l:cisloDokumentu>D-123</l:cisloDokumentu>"
            "<l:evidencniCislo>123</l:evidencniCislo></l:hlaseni></l:hlaseniList></l:hlaseniResultList>"
            "</l:hlaseniResultListDto>");
        // The detail lists an ORIGINAL reference first and the report's file second. A client that
        // took the first reference without looking at the category would ask for u-orig.
        soapAnswers["getHlaseniDetail"] = soap(
            "<d:hlaseniDetailResponseDto xmlns:d=\"urn:d\"><d:hlaseniDetail><d:cisloDokumentu>D-123</d:cisloDokumentu>"
            "<d:fileReferenceList><d:fileReference><d:uuidDokumentu>u-orig</d:uuidDokumentu>"
            "<d:kategorieDokumentu>ORIGINAL</d:kategorieDokumentu></d:fileReference>"
            "<d:fileReference><d:uuidDokumentu>u-1</d:uuidDokumentu><d:kategorieDokumentu>" +
            r.category.toUtf8() +
            "</d:kategorieDokumentu></d:fileReference></d:fileReferenceList></d:hlaseniDetail>"
            "</d:hlaseniDetailResponseDto>");
        soapAnswers["getHlaseniFileData"] =
            soap("<d:hlaseniFileDataResponseDto xmlns:d=\"urn:d\"><d:hlaseniFileData><d:fileData><d:fileName>" + name +
                 "</d:fileName><d:data>" + r.data.toBase64() +
                 "</d:data></d:fileData></d:hlaseniFileData></d:hlaseniFileDataResponseDto>");
        // The roads name the XML document differently, XML_DATA in SOAP and XML in REST. Other
        // categories are passed on as they are.
        const QString restCategory = r.category == QLatin1String("XML_DATA") ? QStringLiteral("XML") : r.category;
        // Captures by value, since r usually refers to a temporary of the caller and the answers
        // are given after holds() has returned.
        rest = [r, restCategory](const ServerRequest& rq) {
            const std::string t = rq.target;
            // The report is found by its number 123 as well as by its document number D-123, both
            // leading to workflow 5; another search, such as 999, gets an empty list.
            if (t.find("findByFilter") != std::string::npos) {
                if (rq.body.contains("\"evidencniCislo\":\"123\""))
                    return json(R"([{"hlaseniWorkflowId": 5, "documentData": {"documentSequenceNumber": "D-123"}}])");
                if (rq.body.contains("\"cisloDokumentuIn\":[\"D-123\"]")) return json(R"([{"hlaseniWorkflowId": 5}])");
                return json("[]");
            }
            // The name is made a JSON string by writing a one-item array and cutting off its
            // brackets: ["a.xml"] becomes "a.xml" with quotes and escapes in place. Both texts go
            // into one arg() call, so a percent sign in the name isn't taken for a placeholder.
            if (t.find("/hlaseni/5/attachments") != std::string::npos)
                return json(QStringLiteral(R"([{"documentDataType": {"code": "ORIGINAL"},
                                  "fileAttachment": {"fileName": "x.pdf", "fileUuid": "u-orig"}},
                                 {"documentDataType": {"code": "%1"},
                                  "fileAttachment": {"fileName": %2, "fileUuid": "u-1"}}])")
                                .arg(restCategory, QString::fromUtf8(QJsonDocument(QJsonArray{r.fileName})
                                                                        .toJson(QJsonDocument::Compact)
                                                                        .mid(1)
                                                                        .chopped(1)))
                                .toUtf8());
            // The storage gives a different file name on purpose; the tests expect the one from
            // the attachment list.
            if (t.find("/storage/v20200202/file/u-1") != std::string::npos)
                return json("{\"fileName\":\"ignored\",\"data\":\"" + r.data.toBase64() + "\"}");
            return json("", 404);
        };
    }
};

// Names the runs by road, so a failure reads Soap or Rest instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(Roads, IspopDownload, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Rest" : "Soap"; });

TEST_P(IspopDownload, FileNamesInTheTemporaryFolder) {
    // In "hlášení 1.xml" the letters á, š, í and the space each become one underscore. Slashes are
    // replaced too, so "../../.bashrc" turns into a plain name inside the folder. A name that is
    // just ".." or empty cannot be made into a file and the download is refused.
    struct Pripad {
        const char* jmeno;
        const char* ulozeno;  // nullptr: refused
    } pripady[] = {{"hlášení 1.xml", "hl__en__1.xml"}, {"../../.bashrc", ".._.._.bashrc"}, {"..", nullptr},
                   {"", nullptr}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        boxes.clear();
        holds({QString::fromUtf8(p.jmeno), QByteArray("<hlaseni>ř</hlaseni>")});
        QString path;
        const bool ok = TIspopImport::StahnoutHlaseni(123, soapUrl(), path);
        if (!p.ulozeno) {
            EXPECT_FALSE(ok);
            // After a refusal the path must be empty, so a caller cannot go on to open a file that
            // was not written.
            EXPECT_EQ(path, "");
            EXPECT_EQ(boxes, QStringList({RIdiro::rsChyba() +
                                          QStringLiteral("|Soubor hlášení se nepodařilo stáhnout.\r\n\r\nChyba při "
                                                         "ukládání souboru.")}));
            continue;
        }
        ASSERT_TRUE(ok) << boxes.join("\n").toStdString();
        EXPECT_EQ(path, QDir(tmp.path()).filePath(QString::fromUtf8(p.ulozeno)));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The bytes are compared, not text, so a change of encoding on the way through base64
        // would be noticed.
        EXPECT_EQ(f.readAll(), QByteArray("<hlaseni>ř</hlaseni>"));
        EXPECT_TRUE(boxes.isEmpty());
    }
    if (GetParam()) {
        // Requests of all four cases are still recorded; the first one belongs to the first case.
        const auto rq = requests("/storage/");
        ASSERT_FALSE(rq.empty());
        EXPECT_EQ(rq[0].target, "/hlaseni/rest-api/storage/v20200202/file/u-1");  // not the original
    } else {
        const auto rq = srv.requests();
        ASSERT_FALSE(rq.empty());
        // The first SOAP request is the search: it carries the login header, the report number and
        // a limit of one result.
        EXPECT_EQ(rq[0].header("Authorization"), "Bearer soap-tok");
        EXPECT_EQ(rq[0].target, "/ws");
        EXPECT_TRUE(rq[0].body.contains("<lst:cisloEvidencni>123</lst:cisloEvidencni>"));
        EXPECT_TRUE(rq[0].body.contains("<wsc:maxResults>1</wsc:maxResults>"));
    }
}

TEST_P(IspopDownload, NoXmlDocumentNoReportAndFaults) {
    const QString prefix = RIdiro::rsChyba() + QStringLiteral("|Soubor hlášení se nepodařilo stáhnout.\r\n\r\n");
    // With the category ORIGINAL both references are originals, so the report exists but has no
    // XML document to download.
    holds({"a.xml", "x", "ORIGINAL"});
    QString path;
    EXPECT_FALSE(TIspopImport::StahnoutHlaseni(123, soapUrl(), path));
    EXPECT_EQ(boxes, QStringList({prefix + QStringLiteral("Detail hlášení neobsahuje odkaz na XML dokument.")}));

    boxes.clear();
    // REST finds nothing for 999. The SOAP double still returns the earlier list here, and its box
    // is dropped below before the real check.
    EXPECT_FALSE(TIspopImport::StahnoutHlaseni(999, soapUrl(), path));
    if (!GetParam()) {
        // The SOAP double answers the same list for any number: take a list without entries.
        soapAnswers["findByFilter"] =
            soap("<l:hlaseniResultListDto xmlns:l=\"urn:l\"><l:hlaseniResultList/></l:hlaseniResultListDto>");
        boxes.clear();
        EXPECT_FALSE(TIspopImport::StahnoutHlaseni(999, soapUrl(), path));
    }
    EXPECT_EQ(boxes, QStringList({prefix + QStringLiteral("Hlášení s daným evidenčním číslem nebylo nalezeno.")}));

    if (!GetParam()) {
        // An answer cut off in the middle.
        ServerResponse cut = soap("<l:hlaseniResultListDto xmlns:l=\"urn:l\"><l:hlaseniResultList>");
        // The 40 bytes are the 22 of the closing envelope tags and 18 of the 21 of the last
        // opening tag. The text ends with "<l:", inside a tag, so it can't be read as XML.
        cut.body.chop(40);
        soapAnswers["findByFilter"] = cut;
        boxes.clear();
        EXPECT_FALSE(TIspopImport::StahnoutHlaseni(123, soapUrl(), path));
        ASSERT_EQ(boxes.size(), 1);
        // Just the start of the message is compared; what follows it is left open.
        EXPECT_TRUE(boxes[0].startsWith(prefix + QStringLiteral("Odpověď webové služby"))) << boxes[0].toStdString();
        EXPECT_EQ(path, "");

        // The fault arrives with status 200, so it has to be recognised from the body; its
        // faultstring is shown as it stands.
        soapAnswers["findByFilter"] = soap(
            "<S:Fault><faultcode>S:Server</faultcode><faultstring>hlaseni not found</faultstring></S:Fault>");
        boxes.clear();
        EXPECT_FALSE(TIspopImport::StahnoutHlaseni(123, soapUrl(), path));
        EXPECT_EQ(boxes, QStringList({prefix + QStringLiteral("hlaseni not found")}));
    }
}

TEST_P(IspopDownload, ShownReportGoesToTheReaderAndIsDeletedAfter) {
    holds({"hlášení 1.xml", "<hlaseni/>"});
    QStringList shown;
    // Stands in for the reader and reads the file during the call, the one moment it is sure to
    // exist. The recorded text has three parts: path, contents and target.
    uIspopToken::IspopShowReportHandler() = [&shown](const QString& f, const QString& target) {
        QFile file(f);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        shown << f + QStringLiteral("|") + QString::fromUtf8(file.readAll()) + QStringLiteral("|") + target;
    };
    EXPECT_TRUE(TIspopImport::StahnoutHlaseniAZobrazitCteckou(123, soapUrl()));
    const QString path = QDir(tmp.path()).filePath("hl__en__1.xml");
    // The text ends with the separator because the target passed on is empty.
    EXPECT_EQ(shown, QStringList({path + QStringLiteral("|<hlaseni/>|")}));
    EXPECT_FALSE(QFileInfo::exists(path));
    holds({"a.xml", "x", "ORIGINAL"});
    // A failed download must not open the reader: the count stays at the one report shown before.
    EXPECT_FALSE(TIspopImport::StahnoutHlaseniAZobrazitCteckou(123, soapUrl()));
    EXPECT_EQ(shown.size(), 1);
}

TEST_P(IspopDownload, ConnectionTest) {
    holds({"a.xml", "x"});
    EXPECT_TRUE(TIspopImport::TestSpojeni(soapUrl()));
    EXPECT_EQ(boxes, QStringList({RIdiro::rsInformace() + QStringLiteral("|Spojení bylo úspěšně navázáno")}));
    boxes.clear();
    // Both roads are made to refuse the login with 401, so the same test holds whichever one the
    // parameter picks.
    soapAnswers.clear();
    rest = [](const ServerRequest&) { return json("", 401); };
    ServerResponse refused;
    refused.status = 401;
    soapAnswers["findByFilter"] = refused;
    EXPECT_FALSE(TIspopImport::TestSpojeni(soapUrl()));
    ASSERT_EQ(boxes.size(), 1);
    // Refused credentials on either road, not an outage.
    EXPECT_EQ(boxes[0], RIdiro::rsChyba() + QStringLiteral("|Pravděpodobně jste chybně zadali přihlašovací jméno "
                                                          "nebo heslo v parametrech programu."));
}

TEST_F(IspopPortal, SoapCallWithoutLoginIsRefusedCredentials) {
    // The login handler runs before the request is sent and throws. Its own text is shown, and
    // nothing reaches the server.
    uIspopToken::IspopBeforePostHandler() = [](net::Headers&) -> bool {
        throw uIspopToken::ELoginCredendialError(QStringLiteral("Uživatel není přihlášen."));
    };
    IspopUseRest = false;
    EXPECT_FALSE(TIspopImport::TestSpojeni(soapUrl()));
    EXPECT_EQ(boxes, QStringList({RIdiro::rsChyba() + QStringLiteral("|Uživatel není přihlášen.")}));
    EXPECT_TRUE(srv.requests().empty());
}

TEST_F(IspopPortal, AllReportsOfAnOrpComeInPagesOf100) {
    // With 250 reports the pages hold 100, 100 and 50, and the short page ends the loading. With
    // 200 the second page is still full, so a third, empty one is needed to see the end. Both
    // totals therefore take three requests.
    for (const int celkem : {250, 200}) {
        SCOPED_TRACE(celkem);
        srv.clearRequests();
        rest = [celkem](const ServerRequest& rq) {
            const QJsonObject f = QJsonDocument::fromJson(rq.body).object();
            const int offset = f.value("offset").toInt();
            const int limit = f.value("limit").toInt();
            QJsonArray a;
            // Each report gets its own position as id, so the last id, 249 or 199, shows that no
            // page was skipped, repeated or put in another order.
            for (int i = offset; i < std::min(celkem, offset + limit); ++i) a.append(QJsonObject{{"hlaseniWorkflowId", i}});
            return json(QJsonDocument(a).toJson());
        };
        const auto list = TIspopImport::StahnoutVsechnaHlaseniORP("2101", 2023);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->size(), static_cast<size_t>(celkem));
        EXPECT_EQ(list->back()->HlaseniWorkflowId, celkem - 1);
        const auto rq = requests(kFind);
        ASSERT_EQ(rq.size(), 3u);
        std::vector<int> offsets;
        for (const auto& q : rq) offsets.push_back(QJsonDocument::fromJson(q.body).object().value("offset").toInt());
        EXPECT_EQ(offsets, std::vector<int>({0, 100, 200}));
        const QJsonObject f = QJsonDocument::fromJson(rq[0].body).object();
        EXPECT_EQ(f.value("limit").toInt(), 100);
        // The caller gives the ORP code 2101; the portal is asked by the name of the office that
        // belongs to it.
        EXPECT_EQ(f.value("overovatelNameLike").toString(), QStringLiteral("Město Benešov"));
        EXPECT_EQ(f.value("hlaseniMetadataFilter").toObject().value("reportingYear").toInt(), 2023);
    }
    // A portal that never ends its pages.
    const int savedMax = TIspopImport::MaxOrpPages;
    // This limit is not among the settings the fixture restores, so the test puts it back itself.
    TIspopImport::MaxOrpPages = 3;
    srv.clearRequests();
    rest = [](const ServerRequest&) {
        QJsonArray a;
        // Every page is full whatever the offset, so nothing but the limit can stop the loading:
        // three pages are read and then the error is raised.
        for (int i = 0; i < 100; ++i) a.append(QJsonObject{{"hlaseniWorkflowId", i}});
        return json(QJsonDocument(a).toJson());
    };
    EXPECT_EQ(raised([] { TIspopImport::StahnoutVsechnaHlaseniORP("2101", 2023); }),
              QStringLiteral("Stahování hlášení bylo ukončeno po 3 stránkách odpovědí ISPOP."));
    EXPECT_EQ(requests(kFind).size(), 3u);
    TIspopImport::MaxOrpPages = savedMax;

    rest = [](const ServerRequest&) { return json("nelze", 500); };
    // A failed page raises instead of returning a part of the list as if it were complete.
    EXPECT_TRUE(raised([] { TIspopImport::StahnoutVsechnaHlaseniORP("2101", 2023); })
                    .startsWith(QStringLiteral("Nastala chyba při odesílání žádosti na ISPOP:\r\nERROR: 500 nelze")));
    token.clear();
    boxes.clear();
    // Without a login the result is null, which a caller has to tell from an empty list.
    EXPECT_EQ(TIspopImport::StahnoutVsechnaHlaseniORP("2101", 2023), nullptr);
}

TEST(IspopSoapFilter, TypedPropertiesOverTheFilter) {
    uIspopFilterDtoExtended::TIspopFilterDtoExtended f;
    // A new filter starts at page 0 with 50 records, and conditions that were not set read as 0 or
    // empty text.
    EXPECT_EQ(f.PocetZaznamuNaStrance(), 50);
    EXPECT_EQ(f.StrankaFiltru(), 0);
    EXPECT_EQ(f.RokHlaseni(), 0);
    EXPECT_EQ(f.OhlasovatelIc(), "");
    // The year is kept as a range of reception dates: 2023 becomes 1 January to 31 December, and
    // reading it back gives 2023 again.
    f.SetRokHlaseni(2023);
    EXPECT_EQ(f.RokHlaseni(), 2023);
    EXPECT_EQ(f.hlaseniFilter->datumPrijetiSystem->thru.date(), QDate(2023, 12, 31));
    f.SetOhlasovatelIc("12345678");
    EXPECT_EQ(f.OhlasovatelIc(), "12345678");
    // An empty number removes the whole condition on the reporter, so the XML has no such element
    // instead of an empty one.
    f.SetOhlasovatelIc("");
    EXPECT_FALSE(f.hlaseniFilter->ohlasovatel.has_value());
    // This is the year the report is about, a condition separate from the reception year above;
    // 2022 and 2023 stand side by side in the XML.
    f.SetOhlasovanyRok(2022);
    f.SetProvozovnaIcz("CZ123");
    const QByteArray xml = uIspopSoap::FindByFilterRequest(f);
    EXPECT_TRUE(xml.contains("<lst:ohlasovanyRok>2022</lst:ohlasovanyRok>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<wsc:from>2023-01-01T00:00:00Z</wsc:from>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<lst:provozovna><lst:ispopId>CZ123</lst:ispopId></lst:provozovna>"));
    EXPECT_FALSE(xml.contains("ohlasovatel"));

    // A filter taken over keeps its conditions and gets new paging.
    uIspopSoap::hlaseniFilterDto vlastni;
    vlastni.hlaseniFilter = std::make_unique<uIspopSoap::HlaseniFilterTyp>();
    vlastni.hlaseniFilter->cisloEvidencni = "77";
    // The filter is moved in with its owned condition object, so vlastni must not be used
    // afterwards.
    uIspopFilterDtoExtended::TIspopFilterDtoExtended prevzaty(std::move(vlastni));
    EXPECT_EQ(prevzaty.CisloEvidencni(), "77");
    EXPECT_EQ(prevzaty.PocetZaznamuNaStrance(), 50);
}
