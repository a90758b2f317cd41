// A report downloaded from the reporting portal over SOAP opens in the reader: the
// program's install routine hands the portal import's file to the reader, which renders
// it through the form class of its edition into the work folder and opens the PDF.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "HttpClasses.h"
#include "TestRoot.h"
#include "HttpServer.h"
#include "ReaderTestUtil.h"
#include "TestCa.h"
#include "uCteckaHlaseni.h"
#include "uCteckaInstall.h"
#include "uDAIspop.h"
#include "uIspop2RestDef.h"
#include "uIspopToken.h"

using namespace readertest;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// The test server and the HTTP client share this one authority: the server takes its certificate
// from it and the client gets its PEM as the trusted root. Two separate instances would make the
// TLS handshake fail.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

// Puts the given XML into a SOAP envelope as it stands, without escaping. The caller must pass
// well-formed XML that declares its own namespace prefixes.
ServerResponse soap(const QByteArray& inner) {
    ServerResponse r;
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    r.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>" +
             inner + "</S:Body></S:Envelope>";
    return r;
}

}  // namespace

// Takes the place of the desktop's file viewer. QDesktopServices calls the slot by its name, so
// the class needs Q_OBJECT and the moc include at the end of the file.
class OpenedFiles : public QObject {
    Q_OBJECT
  public:
    QStringList opened;
  public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

TEST(PortalDoReadera, ReportFetchedOverSoapOpensInTheReader) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The temporary folder moves into the test's own directory, where the final checks look for
    // the DSview work folder and for leftover XML files.
    nerta::testing::EnvGuard env("TMPDIR", QFile::encodeName(tmp.path()));
    // The template's title starts with "Sestava", the word searched for in the finished PDF.
    TdmReporty::ZdrojSablon = [](int pRok, const QString& pName) {
        return testTemplate(QStringLiteral("Sestava %1 %2").arg(pName).arg(pRok));
    };
    // The year and the kind must match the report served below, since the form class is chosen by
    // them.
    TCteckaHlaseniRok::p_InstalujFormular(2020, TDSMzpKod::F_ODP_ZARIZENI, factory<TTestFormODPRZ<2020>>());
    // Taken before the install routine runs, so that the state from before it can be put back.
    const auto savedShow = uIspopToken::IspopShowReportHandler();
    DS_InstalujCteckuHlaseni();

    // The portal holds report 123 whose XML file is a 2020 facility report.
    const QByteArray report =
        reportXml(QStringLiteral("F_ODP_ZARIZENI"), QStringLiteral("2020"),
                  sekce1Xml(QStringLiteral("2020"), QStringLiteral("Zařízení Gama s.r.o.")));
    HttpServer srv{HttpServer::Options::https(ca())};
    // Answers the import's three steps, each leading to the next: the search gives document D-123,
    // the detail gives its file u-1, and the file request gives the XML in base64. The operation
    // is matched as a substring of SOAPAction, so quotes or a URI around it do not matter. The
    // handler holds the report by reference, which is why the report is declared before the
    // server.
    srv.setHandler([&report](const ServerRequest& rq) {
        const std::string action = rq.header("SOAPAction");
        if (action.find("findByFilter") != std::string::npos)
            return soap(
                "<l:hlaseniResultListDto xmlns:l=\"urn:l\"><l:hlaseniResultList><l:celkovyPocet>1</l:celkovyPocet>"
                "<l:hlaseniList><l:hlaseni><l:cisloDokumentu>D-123</l:cisloDokumentu>"
                "<l:evidencniCislo>123</l:evidencniCislo></l:hlaseni></l:hlaseniList></l:hlaseniResultList>"
                "</l:hlaseniResultListDto>");
        if (action.find("getHlaseniDetail") != std::string::npos)
            return soap(
                "<d:hlaseniDetailResponseDto xmlns:d=\"urn:d\"><d:hlaseniDetail><d:cisloDokumentu>D-123"
                "</d:cisloDokumentu><d:fileReferenceList><d:fileReference><d:uuidDokumentu>u-1</d:uuidDokumentu>"
                "<d:kategorieDokumentu>XML_DATA</d:kategorieDokumentu></d:fileReference></d:fileReferenceList>"
                "</d:hlaseniDetail></d:hlaseniDetailResponseDto>");
        if (action.find("getHlaseniFileData") != std::string::npos)
            return soap("<d:hlaseniFileDataResponseDto xmlns:d=\"urn:d\"><d:hlaseniFileData><d:fileData>"
                        "<d:fileName>zarizeni 2020.xml</d:fileName><d:data>" +
                        report.toBase64() + "</d:data></d:fileData></d:hlaseniFileData></d:hlaseniFileDataResponseDto>");
        // An operation the portal does not know ends as an HTTP error instead of an empty success.
        ServerResponse r;
        r.status = 404;
        return r;
    });

    const auto savedHttp = HttpClasses::HttpSettings();
    HttpClasses::HttpSettings().CaPem = ca().certificatePem();
    const bool savedRest = uIspop2RestDef::IspopUseRest;
    // With REST switched off the import takes the SOAP path that the server above speaks.
    uIspop2RestDef::IspopUseRest = false;
    const auto savedBeforePost = uIspopToken::IspopBeforePostHandler();
    uIspopToken::IspopBeforePostHandler() = [](net::Headers& h) {
        h.push_back({"Authorization", "Bearer soap-tok"});
        return true;
    };
    // Must outlive its registration as the handler of file URLs, which is undone right after the
    // call.
    OpenedFiles probe;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &probe, "open");

    Boxes boxes;
    const bool shown =
        uDAIspop::TIspopImport::StahnoutHlaseniAZobrazitCteckou(123, QString::fromStdString(srv.url("/ws")));

    // All global settings go back before the first check, because a failed ASSERT leaves the
    // function at once and would pass them on to later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    uIspopToken::IspopBeforePostHandler() = savedBeforePost;
    uIspop2RestDef::IspopUseRest = savedRest;
    HttpClasses::HttpSettings() = savedHttp;
    uIspopToken::IspopShowReportHandler() = savedShow;
    TCteckaHlaseniRok::p_OdinstalujFormulare();

    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // An ASSERT, since the next line reads the first entry.
    ASSERT_EQ(probe.opened.size(), 1);
    const QFileInfo out(probe.opened[0]);
    EXPECT_EQ(out.suffix(), QStringLiteral("pdf"));
    EXPECT_TRUE(out.absoluteFilePath().startsWith(QFileInfo(tmp.path()).absoluteFilePath() + "/DSview/"));
    const QString text = pdfText(out.filePath());
    EXPECT_TRUE(text.contains(QStringLiteral("Sestava"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Název: Zařízení Gama s.r.o."))) << text.toStdString();
    // The downloaded file is gone from the temporary folder; the reader keeps its copy.
    EXPECT_TRUE(QDir(tmp.path()).entryList({QStringLiteral("*.xml")}, QDir::Files).isEmpty());
}

#include "portal_test.moc"
