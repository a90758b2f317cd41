// The login window in the embedded browser (offscreen) against a fake identity
// provider: its authorisation page redirects at once to the redirect address with the
// code "abc" and the state it got.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QUrlQuery>
#include <mutex>

#include "CrzpTestSupport.h"
#include "fDAcrzpBrowser.h"

using namespace DAcrzp;
using namespace crzptest;
using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// The browser runs as the tests do (as root, in a container): without its sandbox; its
// profile lies in the test program's private home (the shared test entry).
const bool kBrowserSetUp = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

enum class Mode { Normal, NoCode, WrongState, CaseDiffers, EmptyToken, LoginPage };

class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kBrowserSetUp);
        crzp.OnGetEnviAmUrl = [this] { return base; };
        idIssuer() = base;
        tokenBody = tokenResponse("AT-PRVNI", "jdvorak", 1800);  // issued by this provider
        crzp.Now = clock.fn();
        srv.setHandler([this](const ServerRequest& rq) { return answer(rq); });
        // A window that never sees its redirect must not hold the suite.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TfrmDAcrzpBrowser*>(w)) f->reject();
        });
        watchdog.start(15000);
    }

    ServerResponse answer(const ServerRequest& rq) {
        ServerResponse r;
        const QUrl url(QString::fromStdString("https://x" + rq.target));
        const QString path = url.path();
        std::lock_guard<std::mutex> lock(m);
        if (path == "/cas/oidc/authorize" && mode == Mode::LoginPage) {
            // A login page: once its fields are filled it sends them on to /prihlasit.
            const QUrlQuery q(url);
            authorizeQuery = q;
            const QString state = q.queryItemValue("state", QUrl::FullyEncoded);
            r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            r.body = QStringLiteral(
                         "<html><body><input id='username'><input id='password' type='password'><script>"
                         "var t=setInterval(function(){var u=document.getElementById('username').value;"
                         "if(!u)return;clearInterval(t);location.href='/"
                         "prihlasit?state=%1&u='+encodeURIComponent(u)"
                         "+'&p='+encodeURIComponent(document.getElementById('password').value);},20);"
                         "</script></body></html>")
                         .arg(state)
                         .toUtf8();
        } else if (path == "/prihlasit") {
            const QUrlQuery q(url);
            filledLogin = q.queryItemValue("u", QUrl::FullyDecoded);
            filledHeslo = q.queryItemValue("p", QUrl::FullyDecoded);
            r.status = 302;
            r.headers = {{"Location", ("https://localhost/TOLMARK-SEPNO?code=abc&state=" +
                                       q.queryItemValue("state", QUrl::FullyEncoded))
                                          .toStdString()}};
        } else if (path == "/cas/oidc/authorize") {
            const QUrlQuery q(url);
            authorizeQuery = q;
            const QString state = q.queryItemValue("state", QUrl::FullyEncoded);
            QString target = QStringLiteral("https://localhost/TOLMARK-SEPNO");
            if (mode == Mode::CaseDiffers) target = QStringLiteral("https://LocalHost/tolmark-SEPNO");
            if (mode == Mode::NoCode)
                target += "?state=" + state;
            else if (mode == Mode::WrongState)
                target += "?code=abc&state=cizi";
            else
                target += "?code=abc&state=" + state;
            r.status = 302;
            r.headers = {{"Location", target.toStdString()}, {"Content-Type", "text/html"}};
            r.body = "<html></html>";
        } else if (path == "/cas/oidc/token") {
            r.headers = {{"Content-Type", "application/json"}};
            r.body = mode == Mode::EmptyToken ? QByteArray("  ") : tokenBody.toUtf8();
        } else if (path == "/cas/logout") {
            r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            r.body = "<html><body>Odhlášeno</body></html>";
        } else {
            r.status = 404;
        }
        return r;
    }
    std::vector<ServerRequest> requestsTo(const std::string& pPath) const {
        std::vector<ServerRequest> r;
        for (const ServerRequest& rq : srv.requests())
            if (rq.target.rfind(pPath, 0) == 0) r.push_back(rq);
        return r;
    }
    bool open(TCrzpBrowserOutput& pOutput) {
        const TCrzpBrowserParams p = crzp.GetBrowserParams(TCrzpLoginType::cltSepno, 0, TDACrzp::NewState());
        return TfrmDAcrzpBrowser::OpenForm(p, base, pOutput);
    }

    Environment env;
    Clock clock;
    HttpServer srv{HttpServer::Options::https(ca())};
    QString base = QString::fromStdString(srv.baseUrl());
    TDACrzp crzp;
    std::mutex m;
    Mode mode = Mode::Normal;
    QUrlQuery authorizeQuery;
    QString filledLogin, filledHeslo;
    QString tokenBody = tokenResponse("AT-PRVNI", "jdvorak", 1800);
    QTimer watchdog;
};

}  // namespace

TEST_F(BrowserTest, LoginRenewalAndLogoutAgainstTheFakeProvider) {
    ASSERT_TRUE(crzp.LoginForm(4711, TCrzpLoginType::cltSepno)) << env.texts().join(" | ").toStdString();
    EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení proběhlo v pořádku.")});
    ASSERT_EQ(crzp.TokenConnections().size(), 1);
    const TTokenConnection e = crzp.TokenConnections()[0];
    EXPECT_EQ(e.TokenInfo.AccessToken, "AT-PRVNI");
    EXPECT_EQ(e.Ico, 4711);
    EXPECT_EQ(e.UserAttributes.Login, "jdvorak");

    // The exchange: one form-encoded POST with the code and the verifier of the challenge.
    const auto tokens = requestsTo("/cas/oidc/token");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].method, "POST");
    EXPECT_EQ(tokens[0].target, "/cas/oidc/token");
    EXPECT_EQ(tokens[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(formValue(tokens[0].body, "code"), "abc");
    EXPECT_EQ(formValue(tokens[0].body, "grant_type"), "authorization_code");
    EXPECT_EQ(formValue(tokens[0].body, "redirect_uri"), "https://localhost/TOLMARK-SEPNO");
    const QString verifier = formValue(tokens[0].body, "code_verifier");
    const QString challenge =
        QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    EXPECT_EQ(authorizeQuery.queryItemValue("code_challenge"), challenge);
    EXPECT_EQ(authorizeQuery.queryItemValue("code_challenge_method"), "S256");
    for (const ServerRequest& rq : srv.requests())
        EXPECT_EQ(rq.target.find("secret"), std::string::npos) << rq.target;

    // The token serves a request, is renewed four minutes before it expires, and the
    // renewed one serves.
    net::Headers h;
    EXPECT_TRUE(crzp.HttpRioBeforePost(h, TCrzpLoginType::cltSepno, 4711));
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].value, "Bearer AT-PRVNI");
    tokenBody = tokenResponse("AT-OBNOVENY", "jdvorak", 1800);
    clock.now = e.TokenInfo.Expires.addSecs(-4 * 60);
    crzp.TimerTick();
    ASSERT_EQ(requestsTo("/cas/oidc/token").size(), 2u);
    EXPECT_EQ(formValue(requestsTo("/cas/oidc/token")[1].body, "refresh_token"), "RT-AT-PRVNI");
    QString token;
    EXPECT_TRUE(crzp.GetTokenForUse(token, TCrzpLoginType::cltSepno, 4711));
    EXPECT_EQ(token, "AT-OBNOVENY");
    EXPECT_EQ(crzp.TokenConnections()[0].StatusText, QStringLiteral("Přihlášen (přihlášení bylo obnoveno)"));

    crzp.Logout(true);
    EXPECT_EQ(requestsTo("/cas/logout").size(), 1u);
    EXPECT_TRUE(crzp.TokenConnections().isEmpty());
    EXPECT_FALSE(crzp.TimerActive());
}

TEST_F(BrowserTest, RefusedRedirectsAndEmptyAnswer) {
    const struct {
        Mode mode;
        QString box;
        size_t tokenRequests;
    } cases[] = {
        {Mode::NoCode,
         QStringLiteral("Při pokusu o přihlášení došlo k chybě.\r\nParametr \"code\" nebyl nalezen"), 0},
        {Mode::WrongState,
         QStringLiteral("Při pokusu o přihlášení došlo k chybě.\r\nParametr \"state\" neodpovídá požadavku."),
         0},
        {Mode::EmptyToken,
         QStringLiteral("Při pokusu o přihlášení došlo k chybě.\r\nChyba při získávání tokenu. \r\nNávratová "
                        "hodnota je prázdná."),
         1},
    };
    for (const auto& c : cases) {
        mode = c.mode;
        env.boxes.clear();
        srv.clearRequests();
        TCrzpBrowserOutput out;
        EXPECT_FALSE(open(out));
        EXPECT_EQ(env.texts(), QStringList{c.box});
        EXPECT_EQ(requestsTo("/cas/oidc/token").size(), c.tokenRequests);
        EXPECT_TRUE(out.JsonToken.isEmpty());
    }
}

TEST_F(BrowserTest, RedirectThatDiffersInCaseIsTaken) {
    mode = Mode::CaseDiffers;
    TCrzpBrowserOutput out;
    EXPECT_TRUE(open(out)) << env.texts().join(" | ").toStdString();
    EXPECT_EQ(out.JsonToken, tokenBody);
    EXPECT_TRUE(env.boxes.empty());
}

TEST_F(BrowserTest, PresetCredentialsAreFilledIntoTheLoginPage) {
    mode = Mode::LoginPage;
    crzp.GetPresetLoginHeslo = [](qint64 pIco, QString& l, QString& h) {
        EXPECT_EQ(pIco, 4711);
        l = QStringLiteral("jana\"dvořáková'");
        h = QStringLiteral("he\\slo</script>");
    };
    const TCrzpBrowserParams p = crzp.GetBrowserParams(TCrzpLoginType::cltSepno, 4711, TDACrzp::NewState());
    TCrzpBrowserOutput out;
    EXPECT_TRUE(TfrmDAcrzpBrowser::OpenForm(p, base, out)) << env.texts().join(" | ").toStdString();
    EXPECT_EQ(filledLogin, QStringLiteral("jana\"dvořáková'"));
    EXPECT_EQ(filledHeslo, QStringLiteral("he\\slo</script>"));
    EXPECT_EQ(out.JsonToken, tokenBody);
}

TEST_F(BrowserTest, VisibleLogoutShowsTheProvidersPageWithoutTools) {
    const TCrzpBrowserParams p = crzp.GetBrowserParams(TCrzpLoginType::cltNil, 0, QString());
    bool toolsHidden = false;
    int progress = -1;
    QString progressText;
    // The user closes the window once the provider's page is there.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfrmDAcrzpBrowser*>(w);
                f && f->isVisible() && !requestsTo("/cas/logout").empty() &&
                f->sbStatusBar->currentMessage() == QStringLiteral("Hotovo")) {
                toolsHidden = f->toolMain->isHidden();
                progress = f->gaProgress->value();
                progressText = f->gaProgress->text();
                f->reject();
            }
    });
    closer.start(20);
    TfrmDAcrzpBrowser::Logout(p, false);
    EXPECT_EQ(requestsTo("/cas/logout").size(), 1u);
    EXPECT_TRUE(toolsHidden);
    EXPECT_EQ(progress, 100) << "the loaded page fills the bar";
    EXPECT_EQ(progressText, QStringLiteral("100 %"));
    EXPECT_TRUE(env.boxes.empty());
}

TEST(BrowserScript, CredentialsGoInAsStringLiterals) {
    EXPECT_TRUE(TfrmDAcrzpBrowser::CredentialsScript(QString(), QStringLiteral("x")).isEmpty());
    const QString s = TfrmDAcrzpBrowser::CredentialsScript(QStringLiteral("jan\";alert(1);//"),
                                                           QStringLiteral("he\\slo'\n</script>"));
    EXPECT_TRUE(s.contains(QStringLiteral("u.value=\"jan\\\";alert(1);//\";"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("p.value=\"he\\\\slo'\\n</script>\";"))) << s.toStdString();
}
