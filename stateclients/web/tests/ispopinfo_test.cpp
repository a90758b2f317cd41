/*
 * Drives the outage window through its public widgets while a local TLS server plays the maker's
 * web site and serves the notice as its only page. The tests go through Prepare and show() and
 * cover the three ways a background load can end: loaded, failed, or cut off by closing the
 * window. The site address, the HTTP settings and the message box hook are global, so the fixture
 * puts them back after each test.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTextBrowser>

#include "ABitBtn.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "QtPrinters.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "fIspopNedostupneInfo.h"

using fIspopNedostupneInfo::TfrmIspopNedostupneInfo;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

class IspopInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = HttpClasses::HttpSettings();
        savedSite = fIspopNedostupneInfo::MakerUpdateSiteUrl();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        // The function returns a reference, so this assignment redirects the address from which
        // the window builds that of the notice.
        fIspopNedostupneInfo::MakerUpdateSiteUrl() = QString::fromStdString(srv.baseUrl());
        srv.setHandler([](const ServerRequest& rq) {
            ServerResponse r;
            if (rq.target == "/direct/update/odstavky_ispop.php") {
                r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
                r.body = "<html><body><p>Plánovaná odstávka 1. 3. od 18 hodin.</p></body></html>";
            } else {
                r.status = 404;
            }
            return r;
        });
    }
    void TearDown() override {
        HttpClasses::HttpSettings() = saved;
        fIspopNedostupneInfo::MakerUpdateSiteUrl() = savedSite;
        // The hook set by a test refers to that test's local variables; left in place, it would
        // write to a vector that no longer exists.
        RIdiro::DA_MessageBoxHook = nullptr;
    }
    HttpClasses::THttpSettings saved;
    QString savedSite;
    HttpServer srv{HttpServer::Options::https(ca())};
};

}  // namespace

TEST_F(IspopInfo, NoticeShownWhenItLoads) {
    TfrmIspopNedostupneInfo f;
    f.Prepare("https://ws.ispop.example/Service?wsdl&a=<b>", "Connection refused");
    EXPECT_EQ(f.windowTitle(), "Informace");
    EXPECT_TRUE(f.linkWSDL->text().contains("&lt;b&gt;"));  // the address is text, not markup
    EXPECT_TRUE(f.linkIspopOdstavky->text().contains("/hlavni-stranka-s-upozornenim/"));
    // The spy has to be connected before show(), so that no signal can be missed. Its wait() runs
    // the event loop for at most 20 s.
    QSignalSpy done(&f, &TfrmIspopNedostupneInfo::NavigateComplete);
    f.show();
    EXPECT_FALSE(f.pnlBrowser->isVisible());  // not before the page has loaded
    EXPECT_TRUE(f.btnInfoOChybe->isVisible());
    ASSERT_TRUE(done.wait(20000));
    EXPECT_TRUE(done.at(0).at(0).toBool());
    EXPECT_FALSE(f.fvNavigateError);
    EXPECT_TRUE(f.pnlBrowser->isVisible());
    EXPECT_EQ(f.pnlBrowser->height(), 250);
    EXPECT_TRUE(f.webBrowser->toPlainText().contains("Plánovaná odstávka"));
    EXPECT_EQ(srv.requests().at(0).target, "/direct/update/odstavky_ispop.php");

    std::vector<QString> boxes;
    // The hook replaces the modal box, which would otherwise hold the test until someone clicked;
    // returning IDOK acts as that click.
    RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString& c, int) {
        boxes.push_back(c + "|" + t);
        return RIdiro::IDOK;
    };
    f.btnInfoOChybe->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Chyba!|Při zpracování požadavku došlo k chybě:\r\nConnection refused");
}

TEST_F(IspopInfo, WithoutTheNoticeOnlyTextsAndLinks) {
    // Both kinds of failure must look the same to the user: "/jinde" leads to a 404 answer, the
    // empty path to a port where nothing listens.
    for (const char* path : {"/jinde", ""}) {
        if (*path) {
            fIspopNedostupneInfo::MakerUpdateSiteUrl() = QString::fromStdString(srv.baseUrl()) + path;  // 404
        } else {
            int port;
            {
                HttpServer gone;
                port = gone.port();
            }
            fIspopNedostupneInfo::MakerUpdateSiteUrl() = QStringLiteral("https://127.0.0.1:%1").arg(port);
        }
        TfrmIspopNedostupneInfo f;
        f.Prepare("https://ws.ispop.example/Service", "   ");
        QSignalSpy done(&f, &TfrmIspopNedostupneInfo::NavigateComplete);
        f.show();
        // Three spaces count as no error text, so there is nothing for the button to show.
        EXPECT_FALSE(f.btnInfoOChybe->isVisible());  // a blank error text
        // A failed load has to emit the signal too, or this wait would run out.
        ASSERT_TRUE(done.wait(20000));
        EXPECT_FALSE(done.at(0).at(0).toBool());
        EXPECT_TRUE(f.fvNavigateError);
        EXPECT_FALSE(f.pnlBrowser->isVisible());
        EXPECT_TRUE(f.linkWSDL->isVisible());
    }
}

TEST_F(IspopInfo, ClosingWhileLoadingIsSafe) {
    srv.setHandler([](const ServerRequest&) {
        ServerResponse r;
        // The header promises 100000 bytes but 6 arrive and the connection stays open, so the load
        // cannot finish by itself.
        r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<html>";
        r.holdOpen = true;  // the page never completes
        return r;
    });
    {
        TfrmIspopNedostupneInfo f;
        f.Prepare("https://ws.ispop.example/Service", "x");
        f.show();
    }  // the window goes while its load still waits; the load is cancelled
    // Reaching this line is the result: the destructor has returned although the page was never
    // completed.
    SUCCEED();
}
