// The register's operations on the open register window: the outage banner of each
// showing, the outage page, the internal number and the lists reached by its actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QCheckBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <atomic>

#include "../../core/tests/SepnoProstredi.h"
#include "DAinet.h"
#include "DAnapoveda.h"
#include "Db.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAAkceSepno.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "fDAUpravaIntCisla.h"
#include "fDAVudadHO.h"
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

// The announce over the marks against the SEPNO double, from a lost answer on: records
// A, B and C of the register, each with one loading place, one waste and one carrier
// whose truck's number names it in what SEPNO receives; D is not marked and is the
// current row of the last announce. SEPNO answers an announce with the record's IČOL and
// holds the sheet as announced (its detail equals the record).
class OhlaseniOznacenychSepno : public OperaceOkno {
  protected:
    static constexpr qint64 A = 121, B = 122, C = 123, D = 124;
    static QString spz(qint64 pId) { return QStringLiteral("1B1 0%1").arg(pId); }
    static QString icol(qint64 pId) { return QStringLiteral("CZA00%1").arg(pId); }
    static QDate den(qint64 pId) { return QDate(2018, 9, int(pId - 110)); }
    // SEPNO's time of the announce of the record, in Prague time.
    static QTime casOhlaseni(qint64 pId) { return QTime(9, int(pId - 100)); }
    static QByteArray sepnoDatum(const QDate& pDen, const QTime& pCas) {
        return (pDen.toString(Qt::ISODate) + QLatin1Char('T') + pCas.toString(QStringLiteral("HH:mm:ss")) +
                QStringLiteral("+02:00"))
            .toUtf8();
    }

    void SetUp() override {
        OperaceOkno::SetUp();
        QStringList sql{
            QStringLiteral("DELETE FROM ELP_PREPRAVA_VYBER WHERE UZIV = 'NOVAK'"),
            QStringLiteral("INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_OBEC, ELU_ZUJ) VALUES (5, "
                           "'66778899', 'Zpracovatel s. r. o.', 'Zlín', '585068')"),
            QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150101', 'Papírové a "
                           "lepenkové obaly', 'Papírové a lepenkové obaly', 'O')")};
        for (const qint64 id : {A, B, C, D}) {
            const QString d = den(id).toString(Qt::ISODate);
            // The recipient announces: a start in the past does not bar it.
            sql << QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA, ELP_SEPNO_NE, "
                                  "ELP_SPEC, ELP_OHLASOVATEL, ELP_ODESILATEL, ELP_PRIJEMCE, ELP_DATUM_PREDANI, "
                                  "ELP_CAS_PREDANI, ELP_DATUM_PREVZETI, ELP_CAS_PREVZETI, ELP_TYP_ODESILATELE) "
                                  "VALUES (%1, 1, 1, 0, 0, 0, 0, 1, 5, '%2', '08:00:00', '%2', '14:00:00', 1)")
                       .arg(id)
                       .arg(d)
                << QStringLiteral("INSERT INTO ELP_NAKLADKA (ELN_ID, ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK, "
                                  "ELN_ID_PREPRAVA) VALUES (%1, 1, 1, %1)")
                       .arg(id)
                << QStringLiteral("INSERT INTO ELP_ODPADY (ELO_ID, ELO_PORADOVE_CISLO, ELO_KOD_ODP, ELO_KTG, "
                                  "ELO_MNOZSTVI, ELO_POCET_KUSU, ELO_NAKLADKA) VALUES (%1, 1, '150101', 'O', 1.5, 2, %1)")
                       .arg(id)
                << QStringLiteral("INSERT INTO ELP_DOPRAVA (ELD_ID, ELD_PORADI_DOPRAVCE, ELD_DRUH_DOPRAVY, "
                                  "ELD_UCASTNIK_PREPRAVY, ELD_REG_ZNAC_TAZ_VOZU, ELD_PREPRAVA) VALUES (%1, 1, 1, 4, "
                                  "'%2', %1)")
                       .arg(id)
                       .arg(spz(id));
        }
        t.exec(sql);
        if (t.transaction().active()) t.transaction().commit();
        params->WebSluzba.setValue(env.pripojeni.Url);
        gAkceSepnoSluzby = TAkceSepnoSluzby();
        TfrmDAAkceSepno::Instaluj();
        // A comparison that found a difference would show its form: counted, not shown.
        TfrmDAPorovnaniZaznamuSepno::OnExecModal = [this](TfrmDAPorovnaniZaznamuSepno&) {
            ++porovnani;
            return 0;
        };
        env.server.setHandler([this](const sepnotest::ServerRequest& rq) { return odpovedSepna(rq); });
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString&, int pFlags) {
            boxy << pText;
            if (pText == otazka) return odpovedNaOtazku;
            if (pText.startsWith(QStringLiteral("Bylo zpracováno"))) return zrusitOznaceni;
            // The range's warning that the marked records of another state are skipped.
            if (pText.startsWith(QStringLiteral("Stav některých označených záznamů"))) return RIdiro::IDOK;
            return RIdiro::DA_DefaultAnswer(pFlags);
        };
        // The windows the announce opens, handled as the user would.
        okna.setInterval(10);
        QObject::connect(&okna, &QTimer::timeout, [this] { obsluzOkna(); });
        okna.start();
    }
    void TearDown() override {
        okna.stop();
        TfrmDAPorovnaniZaznamuSepno::OnExecModal = nullptr;
        gAkceSepnoSluzby = TAkceSepnoSluzby();
        TSeznamPreprav::OnOknoSeznamu = nullptr;
        OperaceOkno::TearDown();
    }

    // The text of the first element pJmeno (its local name) of a request.
    static QString prvni(const QByteArray& pXml, const QString& pJmeno) {
        QXmlStreamReader r(pXml);  // xml-own-text: the test reads what the code under test sent
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == pJmeno) return r.readElementText();
        return QString();
    }
    // The record a request names by its truck, or by its IČOL; 0: none.
    static qint64 zaznam(const QByteArray& pXml) {
        for (const qint64 id : {A, B, C, D})
            if (prvni(pXml, QStringLiteral("RZTaznehoVozu")) == spz(id) || prvni(pXml, QStringLiteral("Icol")) == icol(id))
                return id;
        return 0;
    }
    // The records SEPNO was asked to announce since the last look, in their order.
    QList<qint64> ohlasene() {
        QList<qint64> r;
        for (const auto& rq : env.pozadavky(QStringLiteral("OhlaseniPrepravy"))) r << zaznam(rq.body);
        env.server.clearRequests();
        return r;
    }

    sepnotest::ServerResponse odpovedSepna(const sepnotest::ServerRequest& rq) {
        const std::string akce = rq.header("SOAPAction");
        const qint64 id = zaznam(rq.body);
        if (akce == "\"http://tempuri.org/ISepno/OhlaseniPrepravy\"") {
            if (id != 0 && id == ztratitOdpoved.load()) {
                sepnotest::ServerResponse bez;
                bez.noAnswer = true;  // the request read, the connection dropped
                return bez;
            }
            return sepnotest::Prostredi::odpoved(
                QStringLiteral("OhlaseniPrepravy"),
                "<y:Code>200</y:Code><oh:DatumOhlaseni>" + sepnoDatum(QDate(2018, 9, 10), casOhlaseni(id)) +
                    "</oh:DatumOhlaseni><oh:Icol>" + icol(id).toUtf8() + "</oh:Icol>");
        }
        if (akce == "\"http://tempuri.org/ISepno/DetailPrepravy\"")
            return sepnotest::Prostredi::odpoved(QStringLiteral("DetailPrepravy"), detail(id));
        return sepnotest::Prostredi::odpoved(QStringLiteral("Nic"), "<y:Code>500</y:Code><y:Error>Neznámá "
                                                                     "operace</y:Error>");
    }
    // The record as SEPNO holds it after its announce.
    static QByteArray detail(qint64 pId) {
        const QByteArray d = den(pId).toString(Qt::ISODate).toUtf8();
        return "<y:Code>200</y:Code><g:Preprava>"
               "<g:CasPredaniDopravci>" + sepnoDatum(den(pId), QTime(8, 0)) + "</g:CasPredaniDopravci>"
               "<g:CasPrevzetiPrijemcem>" + sepnoDatum(den(pId), QTime(14, 0)) + "</g:CasPrevzetiPrijemcem>"
               "<g:DatumOhlaseni>" + sepnoDatum(QDate(2018, 9, 10), casOhlaseni(pId)) + "</g:DatumOhlaseni>"
               "<g:DatumPredaniDopravci>" + sepnoDatum(den(pId), QTime(0, 0)) + "</g:DatumPredaniDopravci>"
               "<g:DatumPrevzetiPrijemcem>" + sepnoDatum(den(pId), QTime(0, 0)) + "</g:DatumPrevzetiPrijemcem>"
               "<g:Dopravci><g:Dopravce><g:DruhDopravy>Silnicni</g:DruhDopravy><g:Ico>55667788</g:Ico>"
               "<g:Nazev>Dopravce s. r. o.</g:Nazev><g:PoradoveCislo>1</g:PoradoveCislo><g:RZTaznehoVozu>" +
               spz(pId).toUtf8() + "</g:RZTaznehoVozu></g:Dopravce></g:Dopravci>"
               "<g:Icol>" + icol(pId).toUtf8() + "</g:Icol>"
               "<g:MistaNakladky><g:MistoNakladky><g:Ico>12345678</g:Ico><g:Icz>CZA00001</g:Icz>"
               "<g:Nazev>Evident a. s.</g:Nazev><g:Obec>Brno</g:Obec><g:Odpady><g:Odpad>"
               "<g:KatalogoveCislo>150101</g:KatalogoveCislo><g:Kategorie>O</g:Kategorie><g:Mnozstvi>1.5</g:Mnozstvi>"
               "<g:PocetKusu>2</g:PocetKusu><g:PoradoveCislo>1</g:PoradoveCislo></g:Odpad></g:Odpady>"
               "<g:PoradoveCislo>1</g:PoradoveCislo><g:Zuj>582786</g:Zuj></g:MistoNakladky></g:MistaNakladky>"
               "<g:Odesilatel><g:Ico>12345678</g:Ico><g:Icz>CZA00001</g:Icz><g:Nazev>Evident a. s.</g:Nazev>"
               "<g:Obec>Brno</g:Obec><g:Zuj>582786</g:Zuj></g:Odesilatel>"
               "<g:OdesilatelTyp>PuvodceStacionarni</g:OdesilatelTyp>"
               "<g:Prijemce><g:Ico>66778899</g:Ico><g:Nazev>Zpracovatel s. r. o.</g:Nazev><g:Obec>Zlín</g:Obec>"
               "<g:Zuj>585068</g:Zuj></g:Prijemce>"
               "<g:StavPrepravyId>" +
               QByteArray::number(TVudadStav::VurevToSepnoStavy(TStavVUREVTyp::szOhlaseno).value(0)) +
               "</g:StavPrepravyId><g:StranaOhlasovatele>Prijemce</g:StranaOhlasovatele></g:Preprava>";
    }

    // The range of the announce: the marked records, without confirmations. The actions
    // window of a single announce: "Odeslání" clicked, the window closed once the
    // outcome is known (an announce without confirmations closes it itself).
    void obsluzOkna() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* r = qobject_cast<TfrmDAVudadHO*>(w)) {
                ++rozsahy;
                r->rbOznacene->setChecked(true);
                r->boxVolba1->setChecked(true);
                r->btnPokr->click();
            } else if (auto* a = qobject_cast<TfrmDAAkceSepno*>(w); a && a->FAutomatickyRezim) {
                // It closes itself after success; one that failed would wait for the user.
                const QString stav = a->fvAkce[1]->StavValue->text();
                if (stav == QLatin1String("Proběhlo neúspěšně") || stav == QLatin1String("Výsledek není znám") ||
                    a->memPrubeh->toPlainText().contains(QStringLiteral("DOPORUČENÍ"))) {
                    ++zustaloOtevreno;
                    a->btnZavrit->click();
                }
            } else if (a) {
                const QString stav = a->fvAkce[1]->StavValue->text();
                if (a != odeslano && a->btnAkce2->isEnabled()) {
                    odeslano = a;
                    a->btnAkce2->click();
                } else if (a == odeslano && stav != QLatin1String("Neprovedeno") && a->btnZavrit->isEnabled()) {
                    stavOkna = stav;
                    a->btnZavrit->click();
                }
            }
        }
    }

    // What is stored of a record: state, IČOL, time of the announce, the mark for
    // synchronisation, the user's mark, and who changed it last and when (in the last
    // step, before it, never).
    QDateTime zmenaZaznamu(qint64 pId) {
        return DIdedi::DA_SqlGetDateTime(QStringLiteral("select ELP_DAT_ZMEN from ELP_PREPRAVA where ELP_ID = :ID"),
                                         &t.db(), nullptr, QDateTime(), {{QStringLiteral("ID"), pId}});
    }
    QString ulozeno(qint64 pId) {
        const auto cas = [&](const char* pSloupec) {
            return DIdedi::DA_SqlGetDateTime(
                QStringLiteral("select %1 from ELP_PREPRAVA where ELP_ID = :ID").arg(QLatin1String(pSloupec)), &t.db(),
                nullptr, QDateTime(), {{QStringLiteral("ID"), pId}});
        };
        const auto sloupec = [&](const char* pVyraz) {
            return t.scalar(
                QStringLiteral("select %1 from ELP_PREPRAVA where ELP_ID = %2").arg(QLatin1String(pVyraz)).arg(pId));
        };
        const QDateTime ohlaseni = cas("ELP_DATCAS_OHLASENI"), zmena = zmenaZaznamu(pId);
        return QStringList{sloupec("ELP_STAV"), sloupec("coalesce(ELP_ICOL, '-')"),
                           ohlaseni.isValid() ? ohlaseni.toString(QStringLiteral("d.M.yyyy HH:mm:ss")) : QStringLiteral("-"),
                           sloupec("coalesce(ELP_K_SYNCHRONIZACI, 0)"),
                           t.scalar(QStringLiteral("select count(*) from ELP_PREPRAVA_VYBER where UZIV = 'NOVAK' and "
                                                   "ELP_ID = %1")
                                        .arg(pId)),
                           sloupec("coalesce(ELP_INFO_ZMEN, '-')"), sloupec("coalesce(ELP_PROG_ZMEN, '-')"),
                           !zmena.isValid()                         ? QStringLiteral("-")
                           : zmena != zmenyPredKrokem.value(pId) ? QStringLiteral("v kroku")
                                                                    : QStringLiteral("dříve")}
            .join(u'|');
    }
    // The record not announced and never changed by an announce (pOznacen: marked by
    // the user), or announced under its IČOL at SEPNO's time, in the last step or before.
    static QString neohlaseny(bool pKSynchronizaci, bool pOznacen) {
        return QStringLiteral("%1|-|-|%2|%3|-|-|-")
            .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno))
            .arg(pKSynchronizaci ? 1 : 0)
            .arg(pOznacen ? 1 : 0);
    }
    // The record whose announce lost its answer: not announced, marked for
    // synchronisation by the program in that step.
    static QString ztraceny(bool pOznacen, bool pVKroku) {
        return QStringLiteral("%1|-|-|1|%2|editace|OLM|%3")
            .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno))
            .arg(pOznacen ? 1 : 0)
            .arg(pVKroku ? QStringLiteral("v kroku") : QStringLiteral("dříve"));
    }
    static QString ohlaseny(qint64 pId, bool pOznacen, bool pVKroku) {
        return QStringLiteral("%1|%2|%3|0|%4|editace|OLM|%5")
            .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno))
            .arg(icol(pId), QDateTime(QDate(2018, 9, 10), casOhlaseni(pId)).toString(QStringLiteral("d.M.yyyy HH:mm:ss")))
            .arg(pOznacen ? 1 : 0)
            .arg(pVKroku ? QStringLiteral("v kroku") : QStringLiteral("dříve"));
    }
    void ohlas(qint64 pAktualni) {
        boxy.clear();
        f()->Refresh();
        ASSERT_TRUE(f()->Locate(pAktualni, false));
        for (const qint64 id : {A, B, C, D}) zmenyPredKrokem[id] = zmenaZaznamu(id);
        ASSERT_TRUE(f()->Spust(QStringLiteral("aSepnoOhlaseni")));
    }

    sepnotest::Prostredi env;
    const QString otazka = QStringLiteral(
        "Pokoušíte se ohlásit problémový záznam. Je doporučeno překontrolovat možnou duplicitu v SEPNO před "
        "ohlášením. Přejete si pokračovat v ohlášení?");
    int odpovedNaOtazku = RIdiro::IDNO;
    int zrusitOznaceni = RIdiro::IDNO;
    std::atomic<qint64> ztratitOdpoved{0};
    QTimer okna;
    QPointer<TfrmDAAkceSepno> odeslano;
    QString stavOkna;
    QMap<qint64, QDateTime> zmenyPredKrokem;  // the time of each record's last change before the step
    int rozsahy = 0, porovnani = 0, zustaloOtevreno = 0;
};

TEST_F(OhlaseniOznacenychSepno, ALostAnswerIsAskedAboutWhenItsRecordIsAnnouncedWithOthers) {
    okno->show();

    // A alone: SEPNO takes the announce and the answer is lost.
    ztratitOdpoved = A;
    ohlas(A);
    ztratitOdpoved = 0;
    EXPECT_EQ(ohlasene(), QList<qint64>{A});
    EXPECT_EQ(stavOkna, QStringLiteral("Výsledek není znám"));
    ASSERT_FALSE(boxy.isEmpty());
    EXPECT_TRUE(boxy.last().startsWith(QStringLiteral("Spojení se SEPNO bylo přerušeno! Zkontrolujte v SEPNO, zda "
                                                      "došlo k ohlášení záznamu.")))
        << boxy.last().toStdString();
    EXPECT_EQ(ulozeno(A), ztraceny(false, true));
    EXPECT_EQ(ulozeno(B), neohlaseny(false, false));
    EXPECT_EQ(ulozeno(C), neohlaseny(false, false));

    // A, B and C marked, announced from B: asked about A alone, No leaves A out; the
    // marks stay.
    t.exec(QStringList{QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', %1)").arg(A),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', %1)").arg(B),
                       QStringLiteral("INSERT INTO ELP_PREPRAVA_VYBER (UZIV, ELP_ID) VALUES ('NOVAK', %1)").arg(C)});
    if (t.transaction().active()) t.transaction().commit();
    odpovedNaOtazku = RIdiro::IDNO;
    zrusitOznaceni = RIdiro::IDNO;
    ohlas(B);
    EXPECT_EQ(rozsahy, 1);
    EXPECT_EQ(ohlasene(), (QList<qint64>{B, C}));
    EXPECT_EQ(boxy.count(otazka), 1) << boxy.join(u'|').toStdString();
    EXPECT_EQ(boxy.count(QStringLiteral("Bylo zpracováno 2 záznamů, přejete si zrušit stávající označení?")), 1)
        << boxy.join(u'|').toStdString();
    EXPECT_EQ(ulozeno(A), ztraceny(true, false));
    EXPECT_EQ(ulozeno(B), ohlaseny(B, true, true));
    EXPECT_EQ(ulozeno(C), ohlaseny(C, true, true));

    // Again, from D that is not marked: Yes sends A, the announced B and C are skipped;
    // A's mark goes.
    odpovedNaOtazku = RIdiro::IDYES;
    zrusitOznaceni = RIdiro::IDYES;
    ohlas(D);
    EXPECT_EQ(rozsahy, 2);
    EXPECT_EQ(ohlasene(), QList<qint64>{A});
    EXPECT_EQ(boxy.count(otazka), 1) << boxy.join(u'|').toStdString();
    EXPECT_EQ(boxy.count(QStringLiteral("Bylo zpracováno 1 záznamů, přejete si zrušit stávající označení?")), 1)
        << boxy.join(u'|').toStdString();
    EXPECT_EQ(ulozeno(A), ohlaseny(A, false, true));
    EXPECT_EQ(ulozeno(B), ohlaseny(B, true, false));
    EXPECT_EQ(ulozeno(C), ohlaseny(C, true, false));
    EXPECT_EQ(ulozeno(D), neohlaseny(false, false));
    EXPECT_EQ(porovnani, 0) << "SEPNO's sheets equal the records";
    EXPECT_EQ(zustaloOtevreno, 0) << "every announce without confirmations succeeded";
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
