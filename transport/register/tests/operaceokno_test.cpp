// The register's operations on the open register window: the outage banner of each
// showing, the outage page, the internal number and the lists reached by its actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "DAinet.h"
#include "DAnapoveda.h"
#include "Db.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "fDAUpravaIntCisla.h"
#include "fDAVudad.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"
#include "uKontrolaOdstavky.h"

namespace {

class OperaceOkno : public ::testing::Test {
  protected:
    void SetUp() override {
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [this](db::Database*& pDb) { pDb = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString&, int) {
            boxy << pText;
            return RIdiro::IDYES;
        };
        DAinet::DA_ShellOpenHook = [this](const QUrl& u) {
            otevrene << u.toString();
            return true;
        };
        TVudadHodiny::Nastav([] { return QDateTime(QDate(2025, 3, 14), QTime(10, 0)); });
        server->setHandler([](const net::testing::ServerRequest&) {
            net::testing::ServerResponse r;
            r.body = "15.3.2025 (22:00 - 2:00)";
            return r;
        });
        TDAnapoveda::UpdateServer = QString::fromStdString(server->baseUrl());
        params = std::make_unique<TVudadParams>(&t.db());
        gVudadParams = params.get();
        VudadRegistrInstall();
        TVudadOperace::Instaluj();
        okno = std::make_unique<QMainWindow>();
        okno->resize(1366, 768);
        auto* f = new TfrmDAVudad(okno.get());
        frmDAVudad = f;
        f->SetIdSubEvid(1);
        f->SetDatumOd(QDate(2018, 1, 1));
        f->SetDatumDo(QDate(2018, 12, 31));
        TVudadOperace::Pripoj(f);
        okno->setCentralWidget(f);
    }
    void TearDown() override {
        okno.reset();
        TKontrolaOdstavkyThread::PockejNaVsechny();
        QApplication::processEvents();
        server.reset();
        TDAnapoveda::UpdateServer.clear();
        TVudadHodiny::Nastav(nullptr);
        DAinet::DA_ShellOpenHook = nullptr;
        gVudadParams = nullptr;
        gVudadRegistr = TVudadRegistrHooks();
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    TfrmDAVudad* f() { return frmDAVudad.data(); }
    bool cekej(const std::function<bool()>& pPodminka) {
        const QDeadlineTimer konec(20000);
        while (!pPodminka() && !konec.hasExpired()) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        return pPodminka();
    }

    db::testing::TestDatabase t{registr_fixture::skript()};
    std::unique_ptr<net::testing::HttpServer> server = std::make_unique<net::testing::HttpServer>();
    std::unique_ptr<TVudadParams> params;
    std::unique_ptr<QMainWindow> okno;
    QStringList boxy, otevrene;
};

TEST_F(OperaceOkno, ShowingTheRegisterShowsTheOutageBannerAndItsPage) {
    okno->show();
    ASSERT_TRUE(cekej([this] { return !f()->pnlOdstavka->isHidden(); }));
    EXPECT_EQ(f()->pnlOdstavka->text(), QStringLiteral("Plánovaná odstávka SEPNO: 15.3.2025 22:00 - 02:00"));
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_TRUE(f()->Spust(QStringLiteral("aOdstavky")));
    ASSERT_EQ(otevrene.size(), 1);
    EXPECT_TRUE(otevrene[0].endsWith(QStringLiteral("/direct/update/odstavky_sepno.php")));
}

TEST_F(OperaceOkno, RegisterClosedWhileTheCheckRunsIsLeftAlone) {
    server->setHandler([](const net::testing::ServerRequest&) {
        net::testing::ServerResponse r;
        r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n15.3.2025";
        r.holdOpen = true;
        return r;
    });
    okno->show();
    ASSERT_TRUE(cekej([this] { return !server->requests().empty(); }));
    QDeadlineTimer zavreni(2000);
    okno.reset();  // the register goes at once
    EXPECT_FALSE(zavreni.hasExpired());
    server.reset();  // the connection drops; the late result goes nowhere
    TKontrolaOdstavkyThread::PockejNaVsechny();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TKontrolaOdstavkyThread::Bezicich(), 0);
}

TEST_F(OperaceOkno, InternalNumberOfTheCurrentTransport) {
    okno->show();
    ASSERT_TRUE(f()->Locate(102, false));
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmDAUpravaInternihoCisla*>(w); d && d->isVisible()) {
                d->edtInterniCislo->setText(QStringLiteral("INT-7"));
                d->btnOK->click();
            }
    });
    EXPECT_TRUE(f()->Spust(QStringLiteral("aUpravitInterniCislo")));
    EXPECT_EQ(t.scalar(QStringLiteral("select ELP_INTERNI_CISLO from ELP_PREPRAVA where ELP_ID = 102")),
              QStringLiteral("INT-7"));
    // The register refreshed and stayed on the transport.
    EXPECT_EQ(f()->setHlavicka()->asString(QStringLiteral("ELP_INTERNI_CISLO")), QStringLiteral("INT-7"));
}

}  // namespace
