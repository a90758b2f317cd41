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
#include <QWebEnginePage>
#include <QWebEngineView>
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
    // Initialising this constant runs the lambda before main, so the variables and the attribute
    // are in place before an application object exists. Qt takes AA_ShareOpenGLContexts into
    // account only when it is set before that object is created.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// Picks how answer() treats the authorisation page. EmptyToken is the exception: it takes the
// ordinary redirect with the right code and state, and changes only the answer of /cas/oidc/token.
enum class Mode { Normal, NoCode, WrongState, CaseDiffers, EmptyToken, LoginPage, RedirectTo };

// A login form that stays (nothing sends it on).
const QByteArray kFields =
    "<html><body><input id='username'><input id='password' type='password'></body></html>";

// A test sets mode, opens the window and reads afterwards what answer() noted from the requests.
// The window runs its own event loop until it is closed, so whatever has to happen while it is
// open is done by timers that are started before it.
class BrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kBrowserSetUp);
        // The function reads base when it is called, so crzp and the fake provider share one
        // address.
        crzp.OnGetEnviAmUrl = [this] { return base; };
        idIssuer() = base;
        tokenBody = loginAnswer("AT-PRVNI", "jdvorak", 1800);  // issued by this provider
        crzp.Now = clock.fn();
        srv.setHandler([this](const ServerRequest& rq) { return answer(rq); });
        // A window that never sees its redirect must not hold the suite.
        watchdog.setSingleShot(true);
        // The timer can fire because the open window keeps the event loop running. Rejecting the
        // window ends the call that opened it, so after two minutes the test goes on and fails at
        // its expectations.
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TfrmDAcrzpBrowser*>(w)) f->reject();
        });
        watchdog.start(120000);
    }

    // The branches are tried from the top and the first match answers. The special modes of
    // /cas/oidc/authorize therefore have to stand above its general branch, which would otherwise
    // take their requests.
    ServerResponse answer(const ServerRequest& rq) {
        ServerResponse r;
        // A request target is only a path and a query. The host put before it makes it a complete
        // address for QUrl and is not looked at afterwards.
        const QUrl url(QString::fromStdString("https://x" + rq.target));
        const QString path = url.path();
        // Held until the answer is complete, so that requests handled at the same time cannot mix
        // up lastNonce, authorizeQuery and the filled-in values.
        std::lock_guard<std::mutex> lock(m);
        if (providerDocument(rq.target, base, r)) return r;
        // Noted before the modes are told apart, since the token answer has to repeat the nonce of
        // the latest authorisation request in whichever mode that came.
        if (path == "/cas/oidc/authorize") lastNonce = QUrlQuery(url).queryItemValue("nonce", QUrl::FullyDecoded);
        if (path == "/cas/oidc/authorize" && mode == Mode::RedirectTo) {
            r.status = 302;
            r.headers = {{"Location", redirectTo.toStdString()}};
        } else if (path == "/prihlaseni") {
            // The plain form without a script: the window stays on it until the test closes it.
            r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            r.body = kFields;
        } else if (path == "/cas/oidc/authorize" && mode == Mode::LoginPage) {
            // A login page: once its fields are filled it sends them on to /prihlasit.
            const QUrlQuery q(url);
            authorizeQuery = q;
            // Kept in its encoded form because it is put into another address as it stands.
            // Decoded, a character such as & would split the query there.
            const QString state = q.queryItemValue("state", QUrl::FullyEncoded);
            r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            // The page looks at the user name every 20 ms and reads the password in the same step.
            // This works because a script that sets both fields runs to its end before a timer of
            // the page can fire.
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
            // Full decoding undoes the page's encodeURIComponent, so the test can compare with the
            // text it put in, quotes and backslash included.
            filledLogin = q.queryItemValue("u", QUrl::FullyDecoded);
            filledHeslo = q.queryItemValue("p", QUrl::FullyDecoded);
            r.status = 302;
            // From here the login goes on as after an ordinary redirect: code "abc" and the state
            // the page was given.
            r.headers = {{"Location", ("https://localhost/TOLMARK-SEPNO?code=abc&state=" +
                                       q.queryItemValue("state", QUrl::FullyEncoded))
                                          .toStdString()}};
        } else if (path == "/cas/oidc/authorize") {
            const QUrlQuery q(url);
            authorizeQuery = q;
            const QString state = q.queryItemValue("state", QUrl::FullyEncoded);
            QString target = QStringLiteral("https://localhost/TOLMARK-SEPNO");
            // Both the host and the first part of the path change their letter case, while the
            // code and the state stay right.
            if (mode == Mode::CaseDiffers) target = QStringLiteral("https://LocalHost/tolmark-SEPNO");
            // Each refusal has a single cause: NoCode still returns the right state, and
            // WrongState still returns a code.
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
            // The body for EmptyToken is two blanks, not zero bytes, and it arrives as a regular
            // answer. What fails is thus the content and not the transfer.
            r.headers = {{"Content-Type", "application/json"}};
            // The provider's ID token carries the nonce of the authorisation request.
            r.body = mode == Mode::EmptyToken ? QByteArray("  ") : tokenBody(lastNonce).toUtf8();
        } else if (path == "/cas/logout") {
            r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
            r.body = "<html><body>Odhlášeno</body></html>";
        } else {
            // A browser may ask for more than the login needs, a page icon for example. Such
            // requests are still recorded, which is why the tests count by path.
            r.status = 404;
        }
        return r;
    }
    // Compares only the beginning of the target, so an address with a query is found by its path.
    // The result holds copies, which stay valid when the server's list is cleared.
    std::vector<ServerRequest> requestsTo(const std::string& pPath) const {
        std::vector<ServerRequest> r;
        for (const ServerRequest& rq : srv.requests())
            if (rq.target.rfind(pPath, 0) == 0) r.push_back(rq);
        return r;
    }
    bool open(TCrzpBrowserOutput& pOutput) {
        // Every call gets a new state, so a redirect left over from an earlier window could not
        // match this one.
        const TCrzpBrowserParams p = crzp.GetBrowserParams(TCrzpLoginType::cltSepno, 0, TDACrzp::NewState());
        return TfrmDAcrzpBrowser::OpenForm(p, base, pOutput);
    }

    Environment env;
    Clock clock;
    HttpServer srv{HttpServer::Options::https(ca())};
    // Has to stand below srv: members are initialised in the order of their declaration, and the
    // address is known only once the server exists.
    QString base = QString::fromStdString(srv.baseUrl());
    TDACrzp crzp;
    std::mutex m;
    Mode mode = Mode::Normal;
    QUrlQuery authorizeQuery;
    QString lastNonce;
    QString redirectTo;
    QString filledLogin, filledHeslo;
    LoginAnswer tokenBody;
    QTimer watchdog;
};

}  // namespace

TEST_F(BrowserTest, LoginRenewalAndLogoutAgainstTheFakeProvider) {
    ASSERT_TRUE(crzp.LoginForm(4711, TCrzpLoginType::cltSepno)) << env.texts().join(" | ").toStdString();
    EXPECT_EQ(env.texts(), QStringList{QStringLiteral("Přihlášení proběhlo v pořádku.")});
    ASSERT_EQ(crzp.TokenConnections().size(), 1);
    // A copy, not a reference: the renewal below changes the entry in the list, while the test
    // still needs the first expiry.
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
    // The verifier is seen only in the POST body, the challenge only in the authorisation address.
    // Hashing the one and comparing it with the other proves that they belong together: SHA-256,
    // then base64url without padding.
    const QString verifier = formValue(tokens[0].body, "code_verifier");
    const QString challenge =
        QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    EXPECT_EQ(authorizeQuery.queryItemValue("code_challenge"), challenge);
    EXPECT_EQ(authorizeQuery.queryItemValue("code_challenge_method"), "S256");
    // Looks at the targets of all recorded requests, since an address can end up in histories and
    // logs where a form body does not.
    for (const ServerRequest& rq : srv.requests())
        EXPECT_EQ(rq.target.find("secret"), std::string::npos) << rq.target;

    // The token serves a request, is renewed four minutes before it expires, and the
    // renewed one serves.
    net::Headers h;
    EXPECT_TRUE(crzp.HttpRioBeforePost(h, TCrzpLoginType::cltSepno, 4711));
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].value, "Bearer AT-PRVNI");
    tokenBody = loginAnswer("AT-OBNOVENY", "jdvorak", 1800);  // a renewal: the login's nonce
    // With a validity of 1800 s the clock now stands 1560 s after the login. That leaves 240 s,
    // which is inside the last five minutes, so the tick renews the token.
    clock.now = e.TokenInfo.Expires.addSecs(-4 * 60);
    crzp.TimerTick();
    ASSERT_EQ(requestsTo("/cas/oidc/token").size(), 2u);
    // Index 1 is the renewal; the exchange of the code came first. It has to send the refresh
    // token that came with the first access token.
    EXPECT_EQ(formValue(requestsTo("/cas/oidc/token")[1].body, "refresh_token"), "RT-AT-PRVNI");
    QString token;
    EXPECT_TRUE(crzp.GetTokenForUse(token, TCrzpLoginType::cltSepno, 4711));
    EXPECT_EQ(token, "AT-OBNOVENY");
    EXPECT_EQ(crzp.TokenConnections()[0].StatusText, QStringLiteral("Přihlášen (přihlášení bylo obnoveno)"));

    // Even the silent logout has to reach the provider's logout address, and it stops the renewal
    // timer together with dropping the entry.
    crzp.Logout(true);
    EXPECT_EQ(requestsTo("/cas/logout").size(), 1u);
    EXPECT_TRUE(crzp.TokenConnections().isEmpty());
    EXPECT_FALSE(crzp.TimerActive());
}

TEST_F(BrowserTest, RefusedRedirectsAndEmptyAnswer) {
    // The count of token requests shows where a login ends: 0 means the redirect was refused
    // before the code was exchanged, 1 that the exchange took place and its answer was refused.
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
        // Boxes and requests are cleared for each case, so the single box and the count below
        // belong to this case alone.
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
    // The output holds the provider's answer as text, not yet parsed. Building it again with the
    // same nonce has to give the same text.
    EXPECT_EQ(out.JsonToken, tokenBody(lastNonce));
    EXPECT_TRUE(env.boxes.empty());
}

TEST_F(BrowserTest, PresetCredentialsAreFilledIntoTheLoginPage) {
    mode = Mode::LoginPage;
    // The values contain a double quote, an apostrophe, a backslash and a closing script tag,
    // characters that could end a string or a script if they were put in unescaped.
    crzp.GetPresetLoginHeslo = [](qint64 pIco, QString& l, QString& h) {
        EXPECT_EQ(pIco, 4711);
        l = QStringLiteral("jana\"dvořáková'");
        h = QStringLiteral("he\\slo</script>");
    };
    // Does not use open(), which passes 0 as the IČO: the hook above expects 4711.
    const TCrzpBrowserParams p = crzp.GetBrowserParams(TCrzpLoginType::cltSepno, 4711, TDACrzp::NewState());
    TCrzpBrowserOutput out;
    EXPECT_TRUE(TfrmDAcrzpBrowser::OpenForm(p, base, out)) << env.texts().join(" | ").toStdString();
    EXPECT_EQ(filledLogin, QStringLiteral("jana\"dvořáková'"));
    EXPECT_EQ(filledHeslo, QStringLiteral("he\\slo</script>"));
    EXPECT_EQ(out.JsonToken, tokenBody(lastNonce));
}

// The stored credentials go into a page of the configured provider only (its scheme, host
// and port): neither the first page loaded nor "Předvyplnit údaje" puts them into a page
// the provider's address sent the browser on to.
TEST_F(BrowserTest, CredentialsGoOnlyIntoTheProvidersPages) {
    // Two more servers with the same form. They differ from the provider in the port, and the
    // second one in the scheme too.
    HttpServer other{HttpServer::Options::https(ca())};
    HttpServer plain{HttpServer::Options::http()};
    const auto fields = [](const ServerRequest&) {
        ServerResponse r;
        r.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        r.body = kFields;
        return r;
    };
    other.setHandler(fields);
    plain.setHandler(fields);
    crzp.GetPresetLoginHeslo = [](qint64, QString& l, QString& h) {
        l = QStringLiteral("jdvorak");
        h = QStringLiteral("tajne-heslo");
    };
    const QString port = QString::number(QUrl(base).port());
    // The second page is served by the provider's own server, reached through another host name.
    // The address alone decides there, not who answers.
    const struct {
        const char* name;
        QString page;
        bool provider;
    } cases[] = {
        {"the provider's own page", base + "/prihlaseni", true},
        {"another host on the provider's port", "https://localhost:" + port + "/prihlaseni", false},
        {"the provider's host on another port", QString::fromStdString(other.baseUrl()) + "/prihlaseni", false},
        {"the provider's host without TLS", QString::fromStdString(plain.baseUrl()) + "/prihlaseni", false},
    };
    mode = Mode::RedirectTo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        redirectTo = c.page;
        env.boxes.clear();
        // The timer fires every 20 ms, but the steps below may run only once per window.
        bool asked = false;
        QString afterLoad, afterAsked;
        // Once the page is there: what the first load filled in, then the fields emptied and
        // "Předvyplnit údaje", and what that filled in; the user closes the window.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* f = qobject_cast<TfrmDAcrzpBrowser*>(w);
                // The window first passes through the authorisation address. Only the path of the
                // form together with the status "Hotovo" tells that the form itself has been
                // loaded.
                if (!f || !f->isVisible() || asked || f->WebView->url().path() != "/prihlaseni" ||
                    f->sbStatusBar->currentMessage() != QStringLiteral("Hotovo"))
                    continue;
                asked = true;
                const QString probe = QStringLiteral(
                    "document.getElementById('username').value+'|'+document.getElementById('password').value");
                QWebEnginePage* page = f->WebView->page();
                // Scripts run asynchronously but in the order they are given to the page: read,
                // empty, fill in, read again. The results go to variables of the test that outlive
                // the window.
                page->runJavaScript(probe, [&](const QVariant& v) { afterLoad = v.toString(); });
                page->runJavaScript(QStringLiteral("document.getElementById('username').value='';"
                                                   "document.getElementById('password').value='';"));
                f->aPredvyplnit->trigger();
                // The window is closed in this last callback, not after the calls, because closing
                // it earlier could lose the answers still on their way. The pointer f is captured
                // by value since it ends with the loop.
                page->runJavaScript(probe, [&afterAsked, f](const QVariant& v) {
                    afterAsked = v.toString();
                    f->reject();
                });
            }
        });
        user.start(20);
        TCrzpBrowserOutput out;
        EXPECT_FALSE(open(out));
        EXPECT_TRUE(asked);
        // The probe joins the two fields with a bar, so two empty fields read as "|".
        const QString filled = c.provider ? QStringLiteral("jdvorak|tajne-heslo") : QStringLiteral("|");
        EXPECT_EQ(afterLoad, filled);
        EXPECT_EQ(afterAsked, filled);
        if (c.provider) {
            EXPECT_TRUE(env.boxes.empty()) << env.texts().join(" | ").toStdString();
        } else {
            // Filling in was tried twice, after the load and by the action, yet one box appears.
            // The assertion stops here because the next line reads the first box.
            ASSERT_EQ(env.boxes.size(), 1u);
            EXPECT_TRUE(env.boxes[0].text.startsWith(
                QStringLiteral("Přihlašovací údaje lze vyplnit jen do stránky poskytovatele identity (") +
                TfrmDAcrzpBrowser::OriginOf(QUrl(base)) + ")"))
                << env.boxes[0].text.toStdString();
        }
    }
}

TEST(BrowserScript, OriginsOfAddresses) {
    // The host is lowered, the scheme's default port is dropped and another port is kept: https
    // with :443 equals no port, :8443 stays. An address without a host has an empty origin.
    const struct {
        const char* url;
        const char* origin;
    } cases[] = {
        {"https://IAM.Example/cas/oidc/authorize?x=1", "https://iam.example"},
        {"https://iam.example:443/a", "https://iam.example"},
        {"https://iam.example:8443/a", "https://iam.example:8443"},
        {"http://iam.example/a", "http://iam.example"},
        {"https://[::1]:8443/a", "https://[::1]:8443"},
        {"about:blank", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmDAcrzpBrowser::OriginOf(QUrl(QString::fromLatin1(c.url))), QString::fromLatin1(c.origin))
            << c.url;
}

TEST_F(BrowserTest, VisibleLogoutShowsTheProvidersPageWithoutTools) {
    const TCrzpBrowserParams p = crzp.GetBrowserParams(TCrzpLoginType::cltNil, 0, QString());
    bool toolsHidden = false;
    // A bar showing 0 to 100 cannot give -1, so a window that closed without being looked at fails
    // the check for 100.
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
    // Returns only when the window has been closed, so the values noted by the timer can be read
    // below.
    TfrmDAcrzpBrowser::Logout(p, false);
    EXPECT_EQ(requestsTo("/cas/logout").size(), 1u);
    EXPECT_TRUE(toolsHidden);
    EXPECT_EQ(progress, 100) << "the loaded page fills the bar";
    EXPECT_EQ(progressText, QStringLiteral("100 %"));
    EXPECT_TRUE(env.boxes.empty());
}

TEST(BrowserScript, CredentialsGoInAsStringLiterals) {
    const QString origin = QStringLiteral("https://iam.example");
    // Without a login name, or without an origin to compare with, there is no script at all.
    EXPECT_TRUE(TfrmDAcrzpBrowser::CredentialsScript(QString(), QStringLiteral("x"), origin).isEmpty());
    EXPECT_TRUE(TfrmDAcrzpBrowser::CredentialsScript(QStringLiteral("jan"), QStringLiteral("x"), QString()).isEmpty());
    const QString s = TfrmDAcrzpBrowser::CredentialsScript(QStringLiteral("jan\";alert(1);//"),
                                                           QStringLiteral("he\\slo'\n</script>"), origin);
    // The comparison of the origin comes first, so on another page the function returns before it
    // touches a field.
    EXPECT_TRUE(s.startsWith(QStringLiteral("(function(){if(window.location.origin!==\"https://iam.example\")return;")))
        << s.toStdString();
    // The quote after jan is escaped, so the rest of the text stays inside the literal and is not
    // run as code.
    EXPECT_TRUE(s.contains(QStringLiteral("u.value=\"jan\\\";alert(1);//\";"))) << s.toStdString();
    // The line break becomes the two characters \n, since a raw one would end the literal with a
    // syntax error. The apostrophe needs no change between double quotes.
    EXPECT_TRUE(s.contains(QStringLiteral("p.value=\"he\\\\slo'\\n</script>\";"))) << s.toStdString();
}
