#include <gtest/gtest.h>

#include "HttpServer.h"
#include "RIdiro.h"
#include "SepnoFixture.h"
#include "TestCa.h"
#include "uGlobalEventHandler.h"
#include "uVudadOperace.h"

namespace {

using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;
using sepnotest::Sheet;

const net::testing::TestCa& ca() {
    static const net::testing::TestCa c;
    return c;
}

// Catches the boxes; the SEPNO double answers what the test sets.
struct Prostredi {
    std::vector<QString> boxy;
    HttpServer server{HttpServer::Options::https(ca())};
    ServerResponse answer;
    TParametryPripojeni pripojeni;
    Prostredi() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            boxy.push_back(t);
            return RIdiro::DA_DefaultAnswer(f);
        };
        server.setHandler([this](const ServerRequest&) { return answer; });
        TWSVudad::OnTransportSettings = [](net::Settings& s) { s.tls.caPem = ca().certificatePem(); };
        TWSVudad::OnToken = [](net::Headers& h, const QString&, const QString&) {
            h.push_back({"Authorization", "Bearer test-token"});
        };
        pripojeni.Url = QString::fromStdString(server.url("/ver01_06/Sepno_t.svc"));
    }
    ~Prostredi() {
        RIdiro::DA_MessageBoxHook = nullptr;
        TWSVudad::OnTransportSettings = nullptr;
        TWSVudad::OnToken = nullptr;
        TOhlaseniPrepravy::OnOknoAkci = nullptr;
        TDAVudad::OnInfoPrepravy = nullptr;
    }
    void odpovez(const QString& operace, const QByteArray& obsah) {
        answer = ServerResponse();
        answer.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
        answer.body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + operace.toUtf8() +
                      "Response xmlns=\"http://tempuri.org/\"><" + operace.toUtf8() + "Result "
                      "xmlns:y=\"http://schemas.datacontract.org/2004/07/Tolmark.Framework.Factory.Web.Services.Wcf\" "
                      "xmlns:g=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.DetailPrepravy\" "
                      "xmlns:c=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.DTO\">" + obsah + "</" +
                      operace.toUtf8() + "Result></" + operace.toUtf8() + "Response></s:Body></s:Envelope>";
    }
};

TEST(SepnoOperace, AnnouncePreconditions) {
    Sheet s;
    Prostredi env;
    const QDate vcera = QDate::currentDate().addDays(-1);
    struct Case {
        const char* name;
        std::function<void(TPreprava&)> uprav;
        QString box;  // empty: every check passes
    };
    const std::vector<Case> cases = {
        {"start yesterday, the sender announcing",
         [&](TPreprava& p) { p.DATUM_PREDANI = vcera; },
         "Po termínu zahájení může přepravu do SEPNO ohlásit pouze příjemce. Ohlášení není možné provést."},
        {"start yesterday, the recipient announcing",
         [&](TPreprava& p) {
             p.DATUM_PREDANI = vcera;
             p.OHLASOVATEL = false;
         },
         ""},
        {"no start time", [](TPreprava& p) { p.CAS_PREDANI = QTime(); }, "Není vyplněn čas zahájení přepravy."},
        {"no recipient", [](TPreprava& p) { p.PRIJEMCE = -1; }, "Není vyplněn příjemce."},
        {"already announced", [](TPreprava& p) { p.ICOL = QStringLiteral("CZA00123"); }, "Přepravní list byl již ohlášen."},
        {"a template", [](TPreprava& p) { p.SABLONA = true; }, "Šablonu nelze používat v SEPNO!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPreprava p = s.p;
        p.DATUM_PREDANI = QDate::currentDate().addDays(1);
        p.DATUM_PREVZETI = QDate::currentDate().addDays(2);
        p.CAS_PREDANI = QTime(8, 0);
        c.uprav(p);
        p.Update(s.d.db());
        s.d.commit();
        env.boxy.clear();
        bool okno = false;
        TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace*) { return okno = true; };
        TOhlaseniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
        const TResultRun r = o.Run();
        if (c.box.isEmpty()) {
            EXPECT_EQ(r, TResultRun::rrTrue);
            EXPECT_TRUE(okno);
            EXPECT_TRUE(env.boxy.empty());
        } else {
            EXPECT_EQ(r, TResultRun::rrAbort);
            EXPECT_FALSE(okno);
            ASSERT_EQ(env.boxy.size(), 1u);
            EXPECT_EQ(env.boxy[0], c.box);
        }
    }
    EXPECT_TRUE(env.server.requests().empty());
}

TEST(SepnoOperace, LoadingPlaceWithoutWastesStopsTheAnnounce) {
    Sheet s;
    Prostredi env;
    TNakladka n;
    n.PORADOVE_CISLO = 2;
    n.ID_PREPRAVA = s.idPre;
    n.ID_UCASTNIK = sepnotest::ucastnik(QStringLiteral("5"), QStringLiteral("Prázdné")).Insert(s.d.db());
    n.Insert(s.d.db());
    s.d.commit();
    EXPECT_FALSE(KontrolaOdpaduNakladek(s.d.db(), s.idPre, false));
    ASSERT_EQ(env.boxy.size(), 1u);
    EXPECT_EQ(env.boxy[0], "Všechna místa nakládky musí mít definován odpad. Záznam není možné odeslat do SEPNO.");
}

TEST(SepnoOperace, UpdateStatusWritesTheStateWithItsTimeStamp) {
    Sheet s;
    Prostredi env;
    EXPECT_THROW(TVudadKomunikace::UpdateStatus(s.d.db(), s.idPre, TStavVUREVTyp::szNeohlaseno, "X", QDateTime()),
                 std::exception);
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select coalesce(ELP_ICOL, '-') from ELP_PREPRAVA")), "-");
    const QDateTime kdy(QDate(2025, 7, 15), QTime(10, 0));
    ASSERT_TRUE(TVudadKomunikace::UpdateStatus(s.d.db(), s.idPre, TStavVUREVTyp::szOhlaseno, "CZA00123", kdy));
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    EXPECT_EQ(p.ICOL, "CZA00123");
    EXPECT_EQ(TVudadStav::VurevStav(int(p.STAV)), TStavVUREVTyp::szOhlaseno);
    EXPECT_EQ(p.DATCAS_OHLASENI, kdy);
}

TEST(SepnoOperace, DetailDownloadAndItsFailure) {
    Sheet s;
    Prostredi env;
    env.odpovez("DetailPrepravy", "<y:Code>200</y:Code><g:Preprava><g:Icol>CZA00123</g:Icol>"
                                  "<g:StavPrepravyId>2</g:StavPrepravyId></g:Preprava>");
    TDetailPrepravy d(s.d.db(), 0, QStringLiteral("CZA00123"), &env.pripojeni);
    ASSERT_EQ(d.Run(), TResultRun::rrTrue) << d.FError.toStdString();
    TPrepravaStruct st;
    d.GetDetailPrepravy(st);
    EXPECT_EQ(st.PREPRAVA.ICOL, "CZA00123");
    EXPECT_TRUE(env.boxy.empty());

    env.odpovez("DetailPrepravy", "<y:Code>403</y:Code><y:Error>Nemáte oprávnění k této akci</y:Error>");
    TDetailPrepravy odmitnuto(s.d.db(), 0, QStringLiteral("CZA00123"), &env.pripojeni);
    EXPECT_EQ(odmitnuto.Run(), TResultRun::rrFalse);
    EXPECT_TRUE(odmitnuto.FNeniOpravneni);
    EXPECT_EQ(odmitnuto.FError, "Detail přepravy se nepodařilo získat.\r\nNemáte oprávnění k této akci");
    ASSERT_EQ(env.boxy.size(), 1u);

    TDetailPrepravy bezListu(s.d.db(), 0, QString(), &env.pripojeni);
    EXPECT_EQ(bezListu.Run(), TResultRun::rrAbort);
    EXPECT_EQ(env.boxy.back(), "Není definován přepravní list!");
}

TEST(SepnoOperace, WebTestAnswersThroughTheInformationMethod) {
    Sheet s;
    Prostredi env;
    TGeh::p_Clear();
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [&](db::Database*& d) { d = s.d.db(); }, [](QString& u) { u = QStringLiteral("NOVAK"); });
    const QString url = env.pripojeni.Url;
    EXPECT_FALSE(TDAVudad::WebTest(url));  // nothing installed
    TInfoPrepravy::Instaluj();
    env.odpovez("Info", "<y:Code>200</y:Code><c:VerzeSluzby>1.6</c:VerzeSluzby>");
    EXPECT_TRUE(TDAVudad::WebTest(url));
    EXPECT_EQ(env.boxy.back(), "Test webové služby proběhl v pořádku.");
    env.odpovez("Info", "<y:Code>500</y:Code><y:Message>Údržba</y:Message>");
    EXPECT_FALSE(TDAVudad::WebTest(url));
    EXPECT_EQ(env.boxy.back(), "Nepodařilo se získat informace ze serveru SEPNO.\r\nÚdržba");
    TGeh::p_Clear();
}

TEST(SepnoOperace, LoginTestAsksForOneRecord) {
    Prostredi env;
    env.odpovez("SeznamPreprav", "<y:Code>200</y:Code>");
    TTestPrihlasovacichUdaju ok(nullptr, " " + env.pripojeni.Url + " ", "novak", "heslo");
    EXPECT_EQ(ok.Run(), TResultRun::rrTrue);
    EXPECT_EQ(env.boxy.back(), "Přihlašovací údaje do SEPNO jsou správné.");
    ASSERT_EQ(env.server.requests().size(), 1u);
    const QByteArray body = env.server.requests().at(0).body;
    EXPECT_TRUE(body.contains(">1</"));
    EXPECT_TRUE(body.contains("PocetZaznamuNaStrance"));
    env.answer.status = 401;
    TTestPrihlasovacichUdaju spatne(nullptr, env.pripojeni.Url, "novak", "x");
    EXPECT_EQ(spatne.Run(), TResultRun::rrFalse);
    EXPECT_EQ(env.boxy.back(), "Přihlašovací údaje do SEPNO nejsou správné nebo nemají dostatečná práva.");
}

}  // namespace
