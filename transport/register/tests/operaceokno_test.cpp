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
#include "RegistrTest.h"
#include "fDAUpravaIntCisla.h"
#include "fDAVudad.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"
#include "uKontrolaOdstavky.h"
#include "uVudadTisk.h"
#include <QComboBox>
#include "fDAVudadParams.h"
#include "uVudadTiskSeznamy.h"
#include "uDAVudad.h"
#include "uDAVudadEditace.h"
#include "uDAVudadMazani.h"
#include "uDAVudadSepnoAkce.h"
#include "uDAVudadTridy.h"
#include "uVudadMapovani.h"
#include "DIdedi.h"

namespace {

class OperaceOkno : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), &t.db());
        registr_test::chytejBoxy(boxy);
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
        registr_test::nainstalujRegistr(&t.db(), params);
        TVudadOperace::Pripoj(registr_test::otevriRegistr(okno));
    }
    void TearDown() override {
        okno.reset();
        TKontrolaOdstavkyThread::PockejNaVsechny();
        QApplication::processEvents();
        server.reset();
        TDAnapoveda::UpdateServer.clear();
        TVudadHodiny::Nastav(nullptr);
        DAinet::DA_ShellOpenHook = nullptr;
        registr_test::ukonciRegistr(t.db());
    }
    TfrmDAVudad* f() { return frmDAVudad.data(); }
    bool cekej(const std::function<bool()>& pPodminka) {
        // A generous deadline: the awaited event comes long before on any machine.
        const QDeadlineTimer konec(120000);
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
    EXPECT_EQ(f()->pnlOdstavka->text(), QStringLiteral("Plánovaná odstávka SEPNO: 15.03.2025 22:00 - 02:00"));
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
    // The register goes at once: the server holds its answer until it is dropped below,
    // so a close that waited for the check would not return with the check running.
    okno.reset();
    EXPECT_EQ(TKontrolaOdstavkyThread::Bezicich(), 1);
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

// An operation that records the transports it ran on (and can fail on one).
class TZkusebniAkce : public TVudadKomunikace {
  public:
    TZkusebniAkce(db::Database* pDb, qint64 pIdPre, QList<qint64>* pSpustene, qint64 pSelze)
        : TVudadKomunikace(pDb, pIdPre, nullptr), FSpustene(pSpustene), FSelze(pSelze) {}
    TResultRun Run() override {
        if (FIdPre == FSelze) throw std::runtime_error("selhání");
        FSpustene->append(FIdPre);
        FResultAkce = true;
        return TResultRun::rrTrue;
    }
    QList<qint64>* FSpustene;
    qint64 FSelze;
};

TEST_F(OperaceOkno, BulkActionRunsOnlyMarkedRowsInTheActionsState) {
    // Marked: 101 not announced, 102 announced, 104 cancelled.
    t.exec(QStringList{QStringLiteral("DELETE FROM ELP_PREPRAVA_VYBER WHERE UZIV = 'NOVAK' AND ELP_ID = 103"),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', 101)"),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', 104)")});
    okno->show();
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(103, false));
    QList<qint64> spustene;
    int rozsahy = 0;
    const auto puvodni = TVudadSepnoAkce::OnRozsah;
    TVudadSepnoAkce::OnRozsah = [&](const TDAVudadVyber& v, TVudadKomunikace*, bool& zaOznacene, bool& volba1) {
        ++rozsahy;
        EXPECT_EQ(v.VybranoCelkem, 3);
        zaOznacene = true;
        volba1 = true;
        return true;
    };
    db::Database* d = &t.db();
    TVudadSepnoAkce(f()).ProvedAkciSepno(
        [&](qint64 id) { return std::make_unique<TZkusebniAkce>(d, id, &spustene, 0); }, true,
        TStavVUREVTyp::szNeohlaseno, false);
    EXPECT_EQ(rozsahy, 1);
    EXPECT_EQ(spustene, QList<qint64>{101});
    EXPECT_EQ(boxy.count(QStringLiteral("Bylo zpracováno 1 záznamů, přejete si zrušit stávající označení?")), 1);
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA_VYBER where UZIV = 'NOVAK'")),
              QStringLiteral("2"));  // 101's mark removed
    EXPECT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("ELP_ID")), 103);

    // Cancelled range dialog: nothing runs. A special record: nothing at all.
    TVudadSepnoAkce::OnRozsah = [&](const TDAVudadVyber&, TVudadKomunikace*, bool&, bool&) {
        ++rozsahy;
        return false;
    };
    spustene.clear();
    TVudadSepnoAkce(f()).ProvedAkciSepno(
        [&](qint64 id) { return std::make_unique<TZkusebniAkce>(d, id, &spustene, 0); }, true,
        TStavVUREVTyp::szNeohlaseno, false);
    EXPECT_TRUE(spustene.isEmpty());
    ASSERT_TRUE(f()->Locate(107, false));  // ELP_SPEC 1
    const int pred = rozsahy;
    TVudadSepnoAkce(f()).ProvedAkciSepno(
        [&](qint64 id) { return std::make_unique<TZkusebniAkce>(d, id, &spustene, 0); }, true,
        TStavVUREVTyp::szNeohlaseno, false);
    EXPECT_EQ(rozsahy, pred);
    EXPECT_TRUE(spustene.isEmpty());
    TVudadSepnoAkce::OnRozsah = puvodni;
}

// An announce over the marks asks about each marked record whose last announce had an
// unknown outcome (marked for synchronisation after a lost answer) as the announce of
// the current row does: No leaves it out, Yes sends it; the other marked rows are sent
// without a question, and a current row already asked is not asked again.
TEST_F(OperaceOkno, BulkAnnounceAsksAboutARecordOfAnUnknownOutcome) {
    t.exec(QStringList{QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = 1 WHERE ELP_ID IN (101, 104, 105)"),
                       QStringLiteral("DELETE FROM ELP_PREPRAVA_VYBER WHERE UZIV = 'NOVAK'"),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', 101)"),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', 104)"),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', 105)")});
    // What the announce window does with a record whose answer was lost.
    TPrepravaClass::NastavKSynchronizaci(&t.db(), 104, true);
    if (t.transaction().active()) t.transaction().commit();
    const QString otazka = QStringLiteral(
        "Pokoušíte se ohlásit problémový záznam. Je doporučeno překontrolovat možnou duplicitu v SEPNO před "
        "ohlášením. Přejete si pokračovat v ohlášení?");
    int odpoved = RIdiro::IDNO;
    registr_test::chytejBoxy(boxy, [&] { return boxy.last() == otazka ? odpoved : RIdiro::IDNO; });
    okno->show();
    f()->Refresh();
    const auto puvodni = TVudadSepnoAkce::OnRozsah;
    TVudadSepnoAkce::OnRozsah = [](const TDAVudadVyber&, TVudadKomunikace*, bool& zaOznacene, bool& volba1) {
        zaOznacene = true;
        volba1 = true;
        return true;
    };
    QList<qint64> odeslane;  // what reached the operation, in the order of the header
    db::Database* d = &t.db();
    const auto ohlas = [&] {
        boxy.clear();
        odeslane.clear();
        TVudadSepnoAkce(f()).ProvedAkciSepno(
            [&](qint64 id) { return std::make_unique<TZkusebniAkce>(d, id, &odeslane, 0); }, true,
            TStavVUREVTyp::szNeohlaseno, false);
    };
    struct TPripad {
        const char* nazev;
        qint64 aktualni;
        int odpoved;
        QList<qint64> odeslane;
    };
    const TPripad pripady[] = {
        {"No leaves the record out", 106, RIdiro::IDNO, {101, 105}},
        {"Yes sends it", 106, RIdiro::IDYES, {101, 104, 105}},
        {"the current row is asked once", 104, RIdiro::IDYES, {101, 104, 105}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ASSERT_TRUE(f()->Locate(p.aktualni, false));
        odpoved = p.odpoved;
        ohlas();
        EXPECT_EQ(odeslane, p.odeslane);
        EXPECT_EQ(boxy.count(otazka), 1) << boxy.join(u'|').toStdString();
        EXPECT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("ELP_ID")), p.aktualni);
    }
    TVudadSepnoAkce::OnRozsah = puvodni;
}

TEST_F(OperaceOkno, FailureInsideTheBulkRunReturnsTheHeaderToItsRow) {
    t.exec(QStringList{QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = 1 WHERE ELP_ID IN (102, 103, 104, 105)"),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', 104)"),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', 105)")});
    okno->show();
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(106, false));
    const auto puvodni = TVudadSepnoAkce::OnRozsah;
    TVudadSepnoAkce::OnRozsah = [](const TDAVudadVyber&, TVudadKomunikace*, bool& zaOznacene, bool&) {
        zaOznacene = true;
        return true;
    };
    QList<qint64> spustene;
    db::Database* d = &t.db();
    EXPECT_ANY_THROW(TVudadSepnoAkce(f()).ProvedAkciSepno(
        [&](qint64 id) { return std::make_unique<TZkusebniAkce>(d, id, &spustene, 104); }, true,
        TStavVUREVTyp::szNeohlaseno, false));
    TVudadSepnoAkce::OnRozsah = puvodni;
    EXPECT_EQ(spustene.size(), 2);  // the rows before the failing one
    EXPECT_EQ(f()->setHlavicka()->asInt64(QStringLiteral("ELP_ID")), 106);
    EXPECT_FALSE(f()->setHlavicka()->controlsDisabled());
}

TEST_F(OperaceOkno, DeletingATransportAsksAndReportsBlockingLinks) {
    t.exec(QStringList{
        QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA, ELP_DATUM_PREDANI) "
                       "VALUES (110, 1, 1, 0, '2018-09-01')"),
        QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA, ELP_DATUM_PREDANI) "
                       "VALUES (111, 1, 4, 0, '2018-09-02')"),
        QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA, ELP_DATUM_PREDANI) "
                       "VALUES (112, 1, 1, 0, '2018-09-03')"),
        QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, VUDAD_ID) VALUES (70, 110)"),
        QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, VUDAD_ID_NAKLADKA) VALUES (72, 112)"),
        QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, VUDAD_ID) VALUES (71, 111)")});
    okno->show();
    f()->Refresh();
    ASSERT_TRUE(f()->Locate(101, false));
    EXPECT_TRUE(TVudadMazani::SmazPrepravu(f()));
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Opravdu si přejete smazat záznam?")});
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ID = 101")), QStringLiteral("0"));
    // A movement of the transport as a whole (110) or of one of its loading places (112).
    for (qint64 id : {110, 112}) {
        boxy.clear();
        ASSERT_TRUE(f()->Locate(id, false));
        EXPECT_FALSE(TVudadMazani::SmazPrepravu(f()));
        EXPECT_EQ(boxy.last(), QStringLiteral("Záznam nelze smazat, protože je na něj navázán skladový pohyb!")) << id;
    }
    boxy.clear();
    ASSERT_TRUE(f()->Locate(111, false));
    EXPECT_FALSE(TVudadMazani::SmazPrepravu(f()));
    ASSERT_EQ(boxy.size(), 2);
    EXPECT_EQ(boxy[0], QStringLiteral("Opravdu si přejete smazat záznam?\r\nUPOZORNĚNÍ: Odpovídající záznam přepravy "
                                      "zůstane v systému SEPNO zachován."));
    EXPECT_EQ(boxy[1], QStringLiteral("Záznam nelze smazat, protože je na něj navázána dávka odpadů!"));
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ID in (110, 111)")),
              QStringLiteral("2"));
    // Without the delete right.
    t.exec(QStringList{QStringLiteral("INSERT INTO SKUPUZIV VALUES ('OMEZ', 'NOVAK')"),
                       QStringLiteral("INSERT INTO ZAKAZ VALUES ('OMEZ', '%1')")
                           .arg(TDAVudad::KodPrava(TVudadZakazy::zcMazani))});
    boxy.clear();
    ASSERT_TRUE(f()->Locate(110, false));
    EXPECT_FALSE(TVudadMazani::SmazPrepravu(f()));
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Nemáte práva k mazání.")});
}

TEST_F(OperaceOkno, EditWithoutCheckWarnsOncePerTransport) {
    okno->show();
    f()->SetDatumDo(QDate(2026, 12, 31));
    f()->Refresh();
    TVudadEditace e(f());
    auto upozorneni = [this] {
        return int(boxy.count(QStringLiteral(
            "Tato funkce nezajišťuje synchronizaci editovaného záznamu se SEPNO. Není zaručena aktuálnost zobrazených "
            "dat ani úspěšnost odeslání provedených změn do SEPNO.\r\n\r\nPřejete si přesto pokračovat?")));
    };
    bool muze = false;
    ASSERT_TRUE(f()->Locate(102, false));
    EXPECT_TRUE(e.KontrolaPredEditaci(false, true, muze, false));
    EXPECT_TRUE(muze);
    EXPECT_EQ(e.FPreOld.PREPRAVA.ID, 102);
    EXPECT_TRUE(e.KontrolaPredEditaci(false, true, muze, false));
    EXPECT_EQ(upozorneni(), 1);
    ASSERT_TRUE(f()->Locate(109, false));
    EXPECT_TRUE(e.KontrolaPredEditaci(false, true, muze, false));
    ASSERT_TRUE(f()->Locate(102, false));
    EXPECT_TRUE(e.KontrolaPredEditaci(false, true, muze, false));
    EXPECT_EQ(upozorneni(), 3);
    // A not announced transport needs no SEPNO check.
    ASSERT_TRUE(f()->Locate(101, false));
    EXPECT_TRUE(e.KontrolaPredEditaci(false, false, muze, false));
    EXPECT_TRUE(muze);
    EXPECT_EQ(upozorneni(), 3);
}

TEST_F(OperaceOkno, StationarySenderHasOneLoadingPlace) {
    okno->show();
    ASSERT_TRUE(f()->Locate(102, false));  // sender type 1 with its loading places
    TVudadEditace(f()).NovaNakladka(false);
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Na VUREV s Typem odesílatele (1) Původce / stacionární zařízení nelze "
                                               "založit více míst nakládky.")});
}

TEST(ZaznamVObdobi, ByTheDateFilter) {
    TPreprava p;
    p.DATUM_PREDANI = QDate(2018, 5, 2);
    p.DATUM_PREVZETI = QDate(2018, 6, 1);
    const QDate od(2018, 5, 1), do_(2018, 5, 31);
    EXPECT_TRUE(TVudadSepnoAkce::ZaznamVObdobi(p, QStringLiteral("Z"), od, do_));
    EXPECT_FALSE(TVudadSepnoAkce::ZaznamVObdobi(p, QStringLiteral("U"), od, do_));
    EXPECT_FALSE(TVudadSepnoAkce::ZaznamVObdobi(p, QStringLiteral("z"), od, do_));
    EXPECT_TRUE(TVudadSepnoAkce::ZaznamVObdobi(p, QStringLiteral("U"), od, QDate(2018, 6, 1)));
}

}  // namespace

namespace {

// The print commands of the register reach their documents over the register's data:
// with the current transport marked, each asks the range of the print (cancelled here).
TEST_F(OperaceOkno, PrintCommandsPrintTheRegistersTransports) {
    okno->show();
    QApplication::processEvents();
    const qint64 id = f()->Data()->IdPrepravy();
    ASSERT_GT(id, 0);
    f()->Data()->OznacPrepravu(id, true);
    QList<int> oznaceno;
    gVudadTiskRozsah = [&](int pOznaceno, TVudadTiskRozsah&) {
        oznaceno << pOznaceno;
        return false;
    };
    for (const char* a : {"aTiskOhlasovaciList", "aTiskPrepravniDoklad"}) {
        ASSERT_TRUE(f()->Akce(QString::fromLatin1(a))->isEnabled()) << a;
        EXPECT_TRUE(f()->Spust(QString::fromLatin1(a))) << a;
    }
    gVudadTiskRozsah = nullptr;
    // Both documents were asked about the same marks, this transport's among them.
    ASSERT_EQ(oznaceno.size(), 2);
    EXPECT_GE(oznaceno[0], 1);
    EXPECT_EQ(oznaceno[0], oznaceno[1]);
    // The waste overview lists the loading places under the register's own conditions.
    QString sql;
    TVudadTisk_PreOdpNakl::OnVolby = [&](db::Database*, const QString& pSql, TVudadTiskPreOdpNaklVolby&) {
        sql = pSql;
        return false;
    };
    EXPECT_TRUE(f()->Spust(QStringLiteral("aTiskOdpPreNakl")));
    TVudadTisk_PreOdpNakl::OnVolby = nullptr;
    EXPECT_TRUE(sql.contains(QStringLiteral("(P.ELP_EVIDENT = :pID_SUB)"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("(ELP_SABLONA = 0)"))) << sql.toStdString();
    // Without the SEE-ID setting the fixed customer's document is not offered.
    EXPECT_FALSE(f()->Akce(QStringLiteral("aTiskPrepravniDokladSarnik"))->isVisible());
}

}  // namespace

namespace {

// The register's install gives the parameters form the sender's handling codes; a
// paired batch of a partner of type "O" takes "BN30" in place of "B00".
TEST_F(OperaceOkno, ParametersFormListsTheSendersHandlingCodes) {
    ASSERT_TRUE(TfrmDAVudadParams::OnNaplnKomboNaklOdes);
    QComboBox c;
    TfrmDAVudadParams::OnNaplnKomboNaklOdes(&t.db(), -1, &c, false);
    QStringList kody;
    for (int i = 0; i < c.count(); ++i) kody << c.itemText(i);
    EXPECT_EQ(kody, QStringList({"AN3", "BN3", "CN3"}));
    t.exec(QStringLiteral("UPDATE SUBJEKT SET TYPSUB = 'O' WHERE ID_SUB = 2;"));
    TfrmDAVudadParams::OnNaplnKomboNaklOdes(&t.db(), 2, &c, true);
    kody.clear();
    for (int i = 0; i < c.count(); ++i) kody << c.itemText(i);
    EXPECT_TRUE(kody.contains(QStringLiteral("BN30, BN3"))) << kody.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
