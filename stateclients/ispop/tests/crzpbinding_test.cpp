// The portal and ZUZU2 clients with their default token sources: the shared token
// service's entry serves every road; without one, each road says so in its own words.
#include <gtest/gtest.h>

#include "DAcrzp.h"
#include "HttpClasses.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "uDAIspop.h"
#include "uIspop2ResFunc.h"
#include "uIspop2RestDef.h"
#include "uZUZU2.h"

using namespace DAcrzp;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// The local static is built on first use and lives to the end of the process, so the server's
// certificate and the CaPem given to the clients come from one authority.
net::testing::TestCa& ca() {
    static net::testing::TestCa c;
    return c;
}

class CrzpBinding : public ::testing::Test {
  protected:
    // Saves each process-wide setting before replacing it. IspopUseRest is saved but not set here,
    // since a test switches between the roads itself and TearDown puts the old value back.
    void SetUp() override {
        savedHttp = HttpClasses::HttpSettings();
        HttpClasses::HttpSettings().CaPem = ca().certificatePem();
        savedUrl = uIspop2RestDef::IspopRestUrl;
        savedRest = uIspop2RestDef::IspopUseRest;
        savedIco = uIspop2RestDef::IspopIco;
        uIspop2RestDef::IspopRestUrl = QString::fromStdString(srv.baseUrl());
        uIspop2RestDef::IspopIco = 12345678;
        savedHook = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxes << t;
            return RIdiro::IDOK;
        };
        // A fixed clock keeps the token's age independent of the day the tests run: logIn() sets
        // its expiry to 10:00 plus 3600 s, that is 11:00 by this clock.
        crzp.Now = [] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); };
        crzp.OnGetEnviAmUrl = [] { return QStringLiteral("https://127.0.0.1:1"); };
        // Counts the login attempt and reports failure, so a road without a token can't obtain one
        // and has to show its own error.
        crzp.BrowserOpen = [this](const TCrzpBrowserParams&, const QString&, TCrzpBrowserOutput&) {
            ++logins;
            return false;
        };
        // SOAP is recognised by the SOAPAction header and gets an empty result list. The path test
        // is case-sensitive: "/Hlaseni/" of ZUZU2 gets an object, the portal's lower-case
        // "/hlaseni/" an array.
        srv.setHandler([](const ServerRequest& rq) {
            ServerResponse r;
            if (!rq.header("SOAPAction").empty())
                r.body = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
                         "<hlaseniResultListDto><hlaseniResultList/></hlaseniResultListDto></S:Body></S:Envelope>";
            else
                r.body = rq.target.find("/Hlaseni/") != std::string::npos ? "{}" : "[]";
            return r;
        });
        // The global holds a plain pointer to a member of the fixture, so TearDown must clear it
        // before the fixture is destroyed.
        CrzpInstance = &crzp;
    }
    void TearDown() override {
        CrzpInstance = nullptr;
        HttpClasses::HttpSettings() = savedHttp;
        uIspop2RestDef::IspopRestUrl = savedUrl;
        uIspop2RestDef::IspopUseRest = savedRest;
        uIspop2RestDef::IspopIco = savedIco;
        RIdiro::DA_MessageBoxHook = savedHook;
    }
    // Puts a finished connection straight into the list, without the browser. Its Ico equals the
    // IspopIco set in SetUp.
    void logIn() {
        TTokenConnection c;
        c.UserAttributes.Login = QStringLiteral("novak");
        c.Ico = 12345678;
        c.AddLoginType(TCrzpLoginType::cltIspop);
        c.TokenInfo.AccessToken = QStringLiteral("AT-novak");
        c.TokenInfo.RefreshToken = QStringLiteral("RT-novak");
        c.TokenInfo.Expires = crzp.Now().addSecs(3600);
        crzp.TokenConnections() << c;
    }
    std::vector<std::string> authorizations() const {
        std::vector<std::string> r;
        for (const auto& q : srv.requests()) r.push_back(q.header("Authorization"));
        return r;
    }

    HttpServer srv{HttpServer::Options::https(ca())};
    TDACrzp crzp;
    QStringList boxes;
    int logins = 0;

  private:
    HttpClasses::THttpSettings savedHttp;
    QString savedUrl;
    bool savedRest = false;
    qint64 savedIco = 0;
    RIdiro::TDAMessageBoxHook savedHook;
};

}  // namespace

TEST_F(CrzpBinding, TheLoggedInUserServesEveryRoad) {
    logIn();
    uZUZU2::TZuzu2 z(QString::fromStdString(srv.url("/zuzu2")));
    z.ShowWaitDialog = false;
    EXPECT_EQ(z.HlaseniNacteni("123", true), "{}");
    uIspop2RestDef::IspopUseRest = true;
    EXPECT_TRUE(uDAIspop::TIspopImport::TestSpojeni(QString()));
    uIspop2RestDef::IspopUseRest = false;
    EXPECT_TRUE(uDAIspop::TIspopImport::TestSpojeni(QString::fromStdString(srv.url("/ws"))));
    // Three calls, one request each: a road that sent nothing or sent twice would change the
    // length of the list as well.
    EXPECT_EQ(authorizations(), std::vector<std::string>(3, "Bearer AT-novak"));
    EXPECT_EQ(logins, 0);
}

TEST_F(CrzpBinding, WithoutLoginNothingIsSent) {
    uZUZU2::TZuzu2 z(QString::fromStdString(srv.url("/zuzu2")));
    z.ShowWaitDialog = false;
    try {
        z.Nastenka();
        ADD_FAILURE() << "no error";
    } catch (const DAerror::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Neplatný přihlašovací token."));
    }
    uIspop2RestDef::IspopUseRest = true;
    EXPECT_FALSE(uDAIspop::TIspopImport::TestSpojeni(QString()));
    uIspop2RestDef::IspopUseRest = false;
    EXPECT_FALSE(uDAIspop::TIspopImport::TestSpojeni(QString::fromStdString(srv.url("/ws"))));
    EXPECT_TRUE(srv.requests().empty());
    // Two boxes for three roads, because ZUZU2 reports by the exception caught above and the two
    // connection tests by a message.
    EXPECT_EQ(boxes, QStringList({QStringLiteral("Nepřihlášeno do CRŽP."), QStringLiteral("Uživatel není přihlášen.")}));
    EXPECT_GE(logins, 3);  // every road offered the login
}
