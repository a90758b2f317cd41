// A login window whose browser cannot start: the error box and false, no hang. A
// program of its own, since the browser's helper program is chosen once per process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "CrzpTestSupport.h"
#include "fDAcrzpBrowser.h"

using namespace DAcrzp;

namespace {

const bool kBrowserSetUp = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    qputenv("QTWEBENGINEPROCESS_PATH", QByteArray("/nonexistent/QtWebEngineProcess"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

}  // namespace

TEST(BrowserStart, BrowserThatCannotStartGivesTheErrorBox) {
    ASSERT_TRUE(kBrowserSetUp);
    crzptest::Environment env;
    net::testing::HttpServer srv(net::testing::HttpServer::Options::https(crzptest::ca()));
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfrmDAcrzpBrowser*>(w)) f->reject();
    });
    watchdog.start(120000);
    TDACrzp crzp;
    crzp.OnGetEnviAmUrl = [&srv] { return QString::fromStdString(srv.baseUrl()); };
    EXPECT_FALSE(crzp.LoginForm(1, TCrzpLoginType::cltIspop));
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(env.texts(),
              QStringList{QStringLiteral("Při pokusu o přihlášení došlo k chybě.\r\n"
                                         "Prohlížeč pro přihlášení k CRŽP se nepodařilo spustit.")});
    EXPECT_TRUE(crzp.TokenConnections().isEmpty());

    // The logout still forgets the entries, and says why the session stays.
    env.boxes.clear();
    crzp.TokenConnections() << crzptest::entry("a", 1, TCrzpLoginType::cltIspop,
                                               QDateTime::currentDateTime());
    crzp.Logout(true);
    EXPECT_EQ(env.texts(),
              QStringList{QStringLiteral("Prohlížeč pro přihlášení k CRŽP se nepodařilo spustit.")});
    EXPECT_TRUE(crzp.TokenConnections().isEmpty());
}
