// The planned outage notice: the parser, the banner's state and caption, the stored
// notice and the background check against a local web server.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <memory>

#include "../../../framework/tests/fixtures/ProductDb.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAnapoveda.h"
#include "HttpServer.h"
#include "RegistrTest.h"
#include "TestDatabase.h"
#include "uDAVudadHodiny.h"
#include "uGlobalEventHandler.h"
#include "uKontrolaOdstavky.h"

namespace {

// The moment all the cases hang on: 14.3. is today, 15.3. tomorrow and 16.3. already too far
// ahead. At 10:30 an outage until 11:00 is still running, while one that ended at 10:00 is over.
const QDateTime kTed(QDate(2025, 3, 14), QTime(10, 30));
// Follows the caption when the notice comes from the stored copy because the site gave no usable
// answer.
const QString kPripona = QStringLiteral(" (SEPNO není dostupné, poslední známá informace o odstávkách)");

struct Pripad {
    const char* nazev;
    QStringList radky;
    bool zobrazit;
    const char* caption;
};

// Only today and tomorrow fit, and today only until the end time. Without a dash the time is taken
// as the end and the start is 0:00. So 12:00 tomorrow gives 00:00 - 12:00, while 8:00 today is
// past at 10:30 and hides the banner. The order of lines decides, not the time: tomorrow's line
// wins over a later line for today.
TEST(OdstavkyParser, BannerStateAndCaption) {
    const QList<Pripad> pripady = {
        {"tomorrow over midnight", {"15.3.2025 (22:00 - 2:00)"}, true, "Plánovaná odstávka SEPNO: 15.03.2025 22:00 - 02:00"},
        {"text before the date", {"Odstávka 15.03.2025 8:00 - 12:00"}, true,
         "Plánovaná odstávka SEPNO: 15.03.2025 08:00 - 12:00"},
        {"today, not over", {"14.3.2025 (10:00 - 11:00)"}, true, "Plánovaná odstávka SEPNO: 14.03.2025 10:00 - 11:00"},
        {"today, over", {"14.3.2025 (8:00 - 10:00)"}, false, ""},
        {"today without an end", {"14.3.2025 8:00"}, false, ""},
        {"day after tomorrow", {"16.3.2025 (8:00 - 10:00)"}, false, ""},
        {"no dash: the rest is the end", {"15.3.2025 12:00"}, true, "Plánovaná odstávka SEPNO: 15.03.2025 00:00 - 12:00"},
        {"first fitting line wins", {"13.3.2025 1:00 - 2:00", "15.3.2025 (20:00 - 21:00)", "14.3.2025 (11:00 - 12:00)"},
         true, "Plánovaná odstávka SEPNO: 15.03.2025 20:00 - 21:00"},
        {"lines without digits or dates skipped", {"", "žádná odstávka", "x1 neni datum", "15.3.2025 1:00 - 3:00"}, true,
         "Plánovaná odstávka SEPNO: 15.03.2025 01:00 - 03:00"},
        {"nothing", {}, false, ""},
    };
    for (const Pripad& p : pripady) {
        // Starts as true, so a hidden case passes only if Vyhodnot really sets the flag to false.
        bool zobrazit = true;
        QString caption;
        TOdstavky::Vyhodnot(p.radky, QString(), kTed, zobrazit, caption);
        EXPECT_EQ(zobrazit, p.zobrazit) << p.nazev;
        EXPECT_EQ(caption, QString::fromUtf8(p.caption)) << p.nazev;
    }
}

// Neither 1.1. nor 20.3. fits 14.3., so the result carries the date of the last line but keeps the
// start at 0:00 and not 3:00. A filled date alone therefore does not mean that an outage was
// found.
TEST(OdstavkyParser, DateKeepsTheLastDatedLineWhenNoneFits) {
    const TOdstavka o = TOdstavky::NajdiOdstavku({"1.1.2025 1:00 - 2:00", "20.3.2025 3:00 - 4:00"}, kTed.date());
    EXPECT_EQ(o.Datum, QDate(2025, 3, 20));
    EXPECT_EQ(o.Od, QTime(0, 0));
}

// Runs the real background check against a web server inside the test. A test sets odpoved, starts
// the check through a banner and then compares the caption with the notice stored in the database
// parameters. The clock and the server address are static, so TearDown resets them.
class Odstavky : public ::testing::Test {
  protected:
    Odstavky() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), &t.db());
        TVudadHodiny::Nastav([] { return kTed; });
        // The answer is read from odpoved at each request, so a test has to fill it before it
        // starts the check.
        server->setHandler([this](const net::testing::ServerRequest&) { return odpoved; });
        TDAnapoveda::UpdateServer = QString::fromStdString(server->baseUrl()) + QStringLiteral("/");
    }
    void TearDown() override {
        // Checks still running have to end, and their queued results be delivered, before the
        // clock, the address and the program's global state are taken away.
        TKontrolaOdstavkyThread::PockejNaVsechny();
        QCoreApplication::processEvents();
        TVudadHodiny::Nastav(nullptr);
        TDAnapoveda::UpdateServer.clear();
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    QString ulozeno() {
        return DAdbtlm::DA_ReadDbParam(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                       QStringLiteral("VUREV"), QStringLiteral("ODSTAVKY"), QStringLiteral("<none>"),
                                       false, true);
    }
    void uloz(const QString& pText) {
        DAdbtlm::DA_WriteDbParamMemo(&t.db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                     QStringLiteral("VUREV"), QStringLiteral("ODSTAVKY"), pText, false, true);
    }
    // Runs one check and waits for its completion.
    bool kontrola(TPnlOdstavka& pBanner) {
        bool hotovo = false;
        QEventLoop smycka;
        // The loop is the context of the connection, so the connection ends with it. That lets a
        // test run several checks on one banner without calling into locals of an earlier run.
        QObject::connect(&pBanner, &TPnlOdstavka::Dokonceno, &smycka, [&] {
            hotovo = true;
            smycka.quit();
        });
        pBanner.SpustKontrolu(&t.db());
        // A generous deadline: the check ends by itself long before.
        QTimer::singleShot(120000, &smycka, &QEventLoop::quit);
        // If the check had completed before this point, quit would have come too early to stop the
        // loop, and exec would wait for the deadline. On a time-out the result is false.
        if (!hotovo) smycka.exec();
        return hotovo;
    }
    static net::testing::ServerResponse text(const QByteArray& pBody) {
        net::testing::ServerResponse r;
        r.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
        r.body = pBody;
        return r;
    }

    db::testing::TestDatabase t;
    // Held by pointer so that a test can destroy the server in mid-run and so drop an open
    // connection.
    std::unique_ptr<net::testing::HttpServer> server = std::make_unique<net::testing::HttpServer>();
    net::testing::ServerResponse odpoved;
};

// The answer is stored whole, with its heading and line ends, while the banner uses only the line
// with a date.
TEST_F(Odstavky, NewNoticeIsStoredAndShown) {
    odpoved = text("Plánovaná odstávka\r\n15.3.2025 (22:00 - 2:00)\r\n");
    TPnlOdstavka banner;
    ASSERT_TRUE(kontrola(banner));
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].target, "/direct/update/odstavky_sepno.php?prog");
    EXPECT_TRUE(banner.Zobrazen());
    EXPECT_EQ(banner.text(), QStringLiteral("Plánovaná odstávka SEPNO: 15.03.2025 22:00 - 02:00"));
    EXPECT_EQ(ulozeno(), QStringLiteral("Plánovaná odstávka\r\n15.3.2025 (22:00 - 2:00)\r\n"));
}

TEST_F(Odstavky, NullKeepsTheStoredNoticeAndShowsItAsStale) {
    uloz(QStringLiteral("15.3.2025 (8:00 - 9:00)"));
    // The word null is recognised in either case and with white space around it. A new banner for
    // each answer makes sure the caption is not left over from the first one.
    for (const QByteArray& body : {QByteArray("null"), QByteArray("  NULL\r\n")}) {
        odpoved = text(body);
        TPnlOdstavka banner;
        ASSERT_TRUE(kontrola(banner));
        EXPECT_TRUE(banner.Zobrazen()) << body.constData();
        EXPECT_EQ(banner.text(), QStringLiteral("Plánovaná odstávka SEPNO: 15.03.2025 08:00 - 09:00") + kPripona);
        EXPECT_EQ(ulozeno(), QStringLiteral("15.3.2025 (8:00 - 9:00)"));
    }
}

TEST_F(Odstavky, UnreachableSiteUsesTheStoredNotice) {
    uloz(QStringLiteral("14.3.2025 (10:00 - 12:00)"));
    // An error status with no body stands for the unreachable site; the check still completes and
    // falls back to the stored notice.
    odpoved.status = 500;
    TPnlOdstavka banner;
    ASSERT_TRUE(kontrola(banner));
    EXPECT_EQ(banner.text(), QStringLiteral("Plánovaná odstávka SEPNO: 14.03.2025 10:00 - 12:00") + kPripona);
    // Later the same day the outage is over: the banner goes.
    TVudadHodiny::Nastav([] { return QDateTime(kTed.date(), QTime(12, 1)); });
    ASSERT_TRUE(kontrola(banner));
    EXPECT_FALSE(banner.Zobrazen());
}

TEST_F(Odstavky, ClosedRegisterIsNotTouchedByALateResult) {
    odpoved = text("15.3.2025 (22:00 - 2:00)");
    // The body has 24 bytes and the header announces 100, so the client goes on waiting for the
    // rest for as long as the connection is held.
    odpoved.holdOpen = true;
    odpoved.headers.push_back({"Content-Length", "100"});  // the body never completes
    auto banner = std::make_unique<TPnlOdstavka>();
    banner->SpustKontrolu(&t.db());
    // Makes sure that the check is already waiting for its answer when the banner is destroyed.
    ASSERT_TRUE(server->waitForRequests(1, 120000));
    EXPECT_EQ(TKontrolaOdstavkyThread::Bezicich(), 1);
    // Closing the register does not wait for the check: the server holds the answer
    // until it is dropped below, so a close that waited would not return before it.
    banner.reset();
    EXPECT_EQ(TKontrolaOdstavkyThread::Bezicich(), 1);
    // The server drops the connection; the check ends, its result goes nowhere.
    server.reset();
    TKontrolaOdstavkyThread::PockejNaVsechny();
    QCoreApplication::processEvents();
    // processEvents does not deliver deferred deletions, so they are sent explicitly before the
    // running checks are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TKontrolaOdstavkyThread::Bezicich(), 0);
    EXPECT_EQ(ulozeno(), QStringLiteral("<none>"));
}

// At the program's end a check that waits on a silent server is broken off, not
// waited for to its time-out; its result goes nowhere.
TEST_F(Odstavky, ProgramEndBreaksOffACheckOfASilentServer) {
    odpoved = text("15.3.2025 (22:00 - 2:00)");
    odpoved.holdOpen = true;
    odpoved.headers.push_back({"Content-Length", "100"});  // the body never completes
    TPnlOdstavka banner;
    bool hotovo = false;
    // Here the banner stays alive, unlike in the test above, so a silent signal shows that the
    // result was dropped and not just left without a receiver.
    QObject::connect(&banner, &TPnlOdstavka::Dokonceno, [&] { hotovo = true; });
    banner.SpustKontrolu(&t.db());
    // Limits the wait for the request to ten seconds; if none comes, the ASSERT below ends the
    // test. The wait runs no event loop, so the request has to leave without help from this
    // thread.
    const QDeadlineTimer konec(10000);
    while (server->requests().empty() && !konec.hasExpired()) QThread::msleep(5);
    ASSERT_EQ(server->requests().size(), 1u);
    ASSERT_EQ(TKontrolaOdstavkyThread::Bezicich(), 1);
    QElapsedTimer trvani;
    trvani.start();
    TKontrolaOdstavkyThread::PrerusVsechny();
    // Within a second as a rule; half the check's own limit leaves room for a loaded machine.
    EXPECT_LT(trvani.elapsed(), TOdstavky::TimeoutMs / 2);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TKontrolaOdstavkyThread::Bezicich(), 0);
    EXPECT_FALSE(hotovo);
    EXPECT_FALSE(banner.Zobrazen());
    EXPECT_EQ(ulozeno(), QStringLiteral("<none>"));
}

}  // namespace
