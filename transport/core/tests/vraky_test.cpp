// The car-wreck register client against an HTTPS double on 127.0.0.1 (golden AppInfo and
// CiselnikZnacek answers), the brand search and the brand forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDomDocument>
#include <QListWidget>
#include <QPlainTextEdit>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "Db.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "Registry.h"
#include "SoapClient.h"
#include "TestCa.h"
#include "TransportDb.h"
#include "ZIRiraz.h"
#include "fDAInfoVrak.h"
#include "fDAZnackaLov.h"
#include "fDAZnackaVyber.h"
#include "uDAVrak.h"
#include "uGlobalEventHandler.h"

using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;

namespace {

// The authority is made on first use and then shared for the whole run. The server's options and
// the client's trusted certificate must come from this same object, or the TLS handshake fails.
const net::testing::TestCa& ca() {
    static const net::testing::TestCa c;
    return c;
}

// Expected both as the namespace of the request's operation and, with # and the operation's name,
// in the SOAPAction header.
const QByteArray cNs = "https://test.autovraky.example.cz/autovrak/service/v6/";

// Wraps a result the way the service answers: AppInfo becomes ns2:AppInfoResponse with an
// unqualified return element inside. The result is pasted in as it is, so the caller passes
// finished XML with any special characters already escaped.
QByteArray obalka(const QByteArray& pOperace, const QByteArray& pVysledek) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
           "<ns2:" +
           pOperace + "Response xmlns:ns2=\"" + cNs + "\"><return>" + pVysledek +
           "</return></ns2:" + pOperace + "Response></S:Body></S:Envelope>";
}

// The one version goes into both appLastVersion and appVersion. pStavy is a run of items from
// stav(), joined by +.
QByteArray appInfo(const QByteArray& pVerze, const QByteArray& pStavy) {
    return obalka("AppInfo", "<appLastVersion>" + pVerze +
                                 "</appLastVersion><appName>MA ZUZU</appName><appVersion>" + pVerze +
                                 "</appVersion><neuspesnychLoginu>0</neuspesnychLoginu>"
                                 "<posledniAktivita>1.2.2025</posledniAktivita><serviceStatus>" +
                                 pStavy + "</serviceStatus>");
}

QByteArray stav(int pKod, const QByteArray& pText) {
    return "<item><statusCode>" + QByteArray::number(pKod) + "</statusCode><statusDesc>" + pText +
           "</statusDesc></item>";
}

// An empty pPolozky gives a successful answer that carries no brands, which is a case of its own
// for the synchronisation.
QByteArray znacky(const QByteArray& pPolozky) {
    return obalka("CiselnikZnacek",
                  "<serviceStatus>" + stav(200, "OK") + "</serviceStatus><znacky>" + pPolozky + "</znacky>");
}

// The date is fixed and written day first without leading zeros; the synchronisation test expects
// 1.3.2020 to be stored as 2020-03-01.
QByteArray znacka(const QByteArray& pKod, const QByteArray& pNazev, int pCetnost) {
    return "<item><cetnost>" + QByteArray::number(pCetnost) + "</cetnost><datum>1.3.2020</datum><kod>" +
           pKod + "</kod><nazev>" + pNazev + "</nazev><zobraz>1</zobraz></item>";
}

// Joins the real client to a local HTTPS server whose two answers are plain members. A test sets
// odpovedInfo or odpovedZnacky, calls the client and then reads the database, the boxes, the
// notices or the recorded requests. Much of the client's state is static, so SetUp() and
// TearDown() both have to reset it.
class Vraky : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int f) {
            boxy << text;
            return odpovedi.isEmpty() ? RIdiro::DA_DefaultAnswer(f) : odpovedi.takeFirst();
        };
        // The notice window is recorded here instead of being left to wait for a user. An empty
        // info therefore means that no notice was shown.
        TfrmDAInfoVrak::OnShow = [this](TfrmDAInfoVrak& f) { info << f.memSeznam->toPlainText(); };
        // HostTest is the host that occurs in cNs. WebVyrobce is the address that the message
        // about an unsupported version must end with.
        registry::writeValues(
            registry::HKEY_LOCAL_MACHINE, "\\Software\\TOLMARK\\Maisoh",
            {{"HostTest", registry::Value::fromString("test.autovraky.example.cz")},
             {"WebVyrobce", registry::Value::fromString("https://www.vyrobce.example.cz")}});
        // The server's certificate comes from the test authority, which no system store knows, so
        // the client has to be given it.
        TDAMaisoh::OnTransportSettings = [](net::Settings& s) { s.tls.caPem = ca().certificatePem(); };
        // The answers are read when a request comes, so a test may change them at any time before
        // its call. Whatever does not ask for CiselnikZnacek gets the AppInfo answer.
        server.setHandler([this](const ServerRequest& rq) {
            ServerResponse r;
            r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
            const std::string akce = rq.header("SOAPAction");
            r.body = akce.find("#CiselnikZnacek") != std::string::npos ? odpovedZnacky : odpovedInfo;
            return r;
        });
        adresa(QString::fromStdString(server.url("/autovrak/service/v6")));
        // Drops the port left by an earlier test, so that the next one is made with the address
        // just written. The login is set after this step.
        TDAMaisoh::Uvolni();
        // The password contains characters that XML reserves, so a request built without escaping
        // would not parse on the other side.
        TDAMaisoh::SetLogin(QStringLiteral("uzivatel"), QStringLiteral("tajne<&>"));
        // The rows are chosen to pull apart the rules of the brand search. SKODA alone is in the
        // own selection; TATRA has the highest frequency but is not offered (ZOBRAZ 0). Subject 7
        // has two wrecks of SEAT, subject 8 three of SAAB, and subject 9 has none.
        d.t.exec(
            QStringLiteral("INSERT INTO VRAK_ZNACKAMAISOH (KOD, NAZEV, ZOBRAZ, CETNOST, ZOBRAZ_LOKALNI) "
                           "VALUES ('SKODA', 'Škoda', 1, 90, 1);"
                           "INSERT INTO VRAK_ZNACKAMAISOH (KOD, NAZEV, ZOBRAZ, CETNOST, ZOBRAZ_LOKALNI) "
                           "VALUES ('SEAT', 'Seat', 1, 40, 0);"
                           "INSERT INTO VRAK_ZNACKAMAISOH (KOD, NAZEV, ZOBRAZ, CETNOST, ZOBRAZ_LOKALNI) "
                           "VALUES ('SAAB', 'Saab', 1, 5, 0);"
                           "INSERT INTO VRAK_ZNACKAMAISOH (KOD, NAZEV, ZOBRAZ, CETNOST, ZOBRAZ_LOKALNI) "
                           "VALUES ('TATRA', 'Tatra', 0, 99, 0);"
                           "INSERT INTO VRAK (ID_VRAK, ID_SUB, ZNACKA_KOD) VALUES (1, 7, 'SEAT');"
                           "INSERT INTO VRAK (ID_VRAK, ID_SUB, ZNACKA_KOD) VALUES (2, 7, 'SEAT');"
                           "INSERT INTO VRAK (ID_VRAK, ID_SUB, ZNACKA_KOD) VALUES (3, 8, 'SAAB');"
                           "INSERT INTO VRAK (ID_VRAK, ID_SUB, ZNACKA_KOD) VALUES (4, 8, 'SAAB');"
                           "INSERT INTO VRAK (ID_VRAK, ID_SUB, ZNACKA_KOD) VALUES (5, 8, 'SAAB')"));
        d.commit();
    }
    // The hooks are static and some of them hold the fixture or a test's local variable, so they
    // must go before the next test starts. Uvolni() likewise keeps the port and its settings from
    // being carried over.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmDAInfoVrak::OnShow = nullptr;
        TfrmDAZnackaVyber::OnSynchronizace = nullptr;
        TDAMaisoh::OnTransportSettings = nullptr;
        TDAMaisoh::Uvolni();
        d.commit();
        TGeh::p_Clear();
    }
    // Points the client to another address through the database parameter. A port that already
    // exists may still hold the old one, so the tests call Uvolni() around a change.
    void adresa(const QString& pUrl) {
        DAdbtlm::DA_WriteDbParamString(d.db(), QStringLiteral("EVERYBODY"), QStringLiteral("OLM"),
                                       QStringLiteral("MAISOH"), QStringLiteral("V6Url"), pUrl);
        d.commit();
    }
    // Returns the message of a DAerror::Exception, or <nic> when nothing was raised. Comparing
    // with <nic> by EXPECT_NE thus asks for some error without fixing its text. An exception of
    // another type passes through and fails the test.
    QString raised(const std::function<void()>& f) {
        try {
            f();
        } catch (const DAerror::Exception& e) {
            return e.message();
        }
        return QStringLiteral("<nic>");
    }
    QString nazev(const char* pKod) {
        return d.t.scalar(
            QStringLiteral("select NAZEV from VRAK_ZNACKAMAISOH where KOD = '%1'").arg(QLatin1String(pKod)));
    }

    TransportDb d;
    HttpServer server{HttpServer::Options::https(ca())};
    // The defaults describe a healthy service: a permitted version and a lone status 200, so the
    // greeting succeeds without a notice. A test replaces just the answer it is about.
    QByteArray odpovedInfo = appInfo("6.0.3", stav(200, "OK"));
    QByteArray odpovedZnacky = znacky("");
    QStringList boxy, info;
    QList<int> odpovedi;
};

TEST_F(Vraky, VersionCheckAcceptsOnlySixZero) {
    // The first two parts must be 6 and 0, and whatever follows is free: 6.0.12 passes while 6.1
    // does not. A bare 6 is refused too, as is an empty version.
    struct {
        const char* verze;
        bool povolena;
    } pripady[] = {{"6.0", true},  {"6.0.3", true}, {"6.0.12", true}, {"6.1", false},
                   {"7.0", false}, {"6", false},    {"", false}};
    for (const auto& p : pripady)
        EXPECT_EQ(TDAMaisoh::IsPovolenaVerzeSluzby(QString::fromLatin1(p.verze)), p.povolena) << p.verze;

    TDAMaisoh::UvitaniSluzby();
    EXPECT_TRUE(info.isEmpty());
    // The greeting costs exactly one request, so the version and the notices come from the same
    // answer.
    ASSERT_EQ(server.requests().size(), 1u);
    const ServerRequest rq = server.requests().front();
    EXPECT_EQ(rq.header("SOAPAction"), "\"" + cNs.toStdString() + "#AppInfo\"");
    QDomDocument doc;
    // The second argument turns on namespace processing; without it localName() and namespaceURI()
    // would come back empty.
    ASSERT_TRUE(doc.setContent(rq.body, true));
    // Goes from the envelope to its first child and on to the operation. This works as long as the
    // request has no SOAP header before the body.
    const QDomElement op = doc.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(op.localName(), QStringLiteral("AppInfo"));
    EXPECT_EQ(op.namespaceURI(), QString::fromLatin1(cNs));
    // The operation carries the service's namespace, but its parameters must be unqualified.
    EXPECT_EQ(op.firstChildElement(QStringLiteral("jmeno")).namespaceURI(), QString());
    EXPECT_EQ(op.firstChildElement(QStringLiteral("heslo")).text(), QStringLiteral("tajne<&>"));

    // The port from the greeting is still there, so the check can be called directly. It has to
    // ask the service again, since the earlier answer said 6.0.3.
    odpovedInfo = appInfo("6.1", stav(200, "OK"));
    EXPECT_EQ(raised([] { TDAMaisoh::KontrolaVerzeSluzby(); }),
              QStringLiteral(
                  "Olm8 nemůže komunikovat se službou MA ZUZU verze 6.1.\r\nPro další práci je třeba program "
                  "Olm8 aktualizovat.\r\nAktualizaci získáte na https://www.vyrobce.example.cz"));
}

TEST_F(Vraky, OnlyNoticesOtherThan200AreShown) {
    // The code decides, not the text: the notice with 200 stays hidden although it says more than
    // OK. The one with 500 is shown behind a line break and two dashes.
    odpovedInfo = appInfo("6.0.3", stav(200, "Vše v pořádku") + stav(500, "Plánovaná odstávka v sobotu"));
    // KontrolaVerzeSluzby() needs a port. SluzbaCreate() makes one without the greeting, so the
    // single notice counted below comes from the check.
    TDAMaisoh::SluzbaCreate();
    EXPECT_TRUE(TDAMaisoh::KontrolaVerzeSluzby());
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info.front(), QStringLiteral("\n-- Plánovaná odstávka v sobotu"));
    // The order of the input is kept, not sorted by code: 500 comes before 404, so b stands before
    // c.
    EXPECT_EQ(TDAMaisoh::ServiceStatusToStrings({{200, "a"}, {500, "b"}, {404, "c"}}),
              QStringList({"b", "c"}));
}

TEST_F(Vraky, MissingLoginAndPlainHttpAreRefused) {
    TDAMaisoh::SetLogin(QString(), QString());
    EXPECT_EQ(
        raised([] { TDAMaisoh::UvitaniSluzby(); }),
        QStringLiteral(
            "Nepodařilo se připojit ke službě MA ZUZU! Nastavte uživatelské jméno a heslo v parametrech "
            "subjektu."));
    // The port exists after the failed greeting; the synchronisation checks the login itself.
    ASSERT_NE(TDAMaisoh::Sluzba(), nullptr);
    EXPECT_NE(raised([] {
                  TDAMaisoh::SynchronizaceCiselnikuZnacek(TGeh::Database(true), TDAMaisoh::Sluzba(), true);
              }),
              QStringLiteral("<nic>"));

    TDAMaisoh::Uvolni();
    TDAMaisoh::SetLogin(QStringLiteral("uzivatel"), QStringLiteral("heslo"));
    // Switches to plain HTTP with a complete login, so the missing login cannot be the reason for
    // the error this time.
    adresa(QStringLiteral("http://127.0.0.1:1/autovrak/service/v6"));
    EXPECT_NE(raised([] { TDAMaisoh::UvitaniSluzby(); }), QStringLiteral("<nic>"));
    // Covers both halves: the missing login is found before anything is sent.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Vraky, SynchronisationWithoutALoginOnlyTellsSo) {
    TDAMaisoh::SetLogin(QString(), QString());
    // Unlike UvitaniSluzby(), which raises this text, the call here shows it in a box and returns
    // normally.
    TDAVrak::SynchronizaceZnacek(false);
    EXPECT_EQ(boxy,
              QStringList({"Nepodařilo se připojit ke službě MA ZUZU! Nastavte uživatelské jméno a heslo v "
                           "parametrech subjektu."}));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Vraky, AnswerWithAnEntityIsRefused) {
    // The version consists of 6.0 and an external entity that names a local file. If the parser
    // ignored the entity, the version would read as the permitted 6.0 and the check would pass, so
    // an error is what shows the refusal.
    odpovedInfo =
        "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><ns2:AppInfoResponse "
        "xmlns:ns2=\"" +
        cNs +
        "\"><return><appVersion>6.0&e;</appVersion></return></ns2:AppInfoResponse>"
        "</S:Body></S:Envelope>";
    TDAMaisoh::SluzbaCreate();
    const QString t = raised([] { TDAMaisoh::KontrolaVerzeSluzby(); });
    EXPECT_NE(t, QStringLiteral("<nic>"));
    // The message must not carry the content of the file either.
    EXPECT_FALSE(t.contains(QLatin1String("root:")));
}

TEST_F(Vraky, SynchronisationUpdatesAndInsertsKeepingTheOwnSelection) {
    // One brand is known and one is new, so a single run covers the update as well as the insert.
    // SKODA comes with a new name and 95 instead of 90.
    odpovedZnacky = znacky(znacka("SKODA", "Škoda Auto", 95) + znacka("LADA", "Lada", 3));
    TDAVrak::SynchronizaceZnacek(false);
    EXPECT_EQ(nazev("SKODA"), QStringLiteral("Škoda Auto"));
    // The service's item knows nothing of the own selection, so the update must leave this column
    // at 1.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ZOBRAZ_LOKALNI from VRAK_ZNACKAMAISOH where KOD = 'SKODA'")),
              1);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select CETNOST from VRAK_ZNACKAMAISOH where KOD = 'SKODA'")), 95);
    EXPECT_EQ(nazev("LADA"), QStringLiteral("Lada"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select DATUM from VRAK_ZNACKAMAISOH where KOD = 'LADA'")),
              QStringLiteral("2020-03-01"));
    // The count takes in updated and inserted brands alike, here one of each.
    EXPECT_EQ(boxy.back(),
              QStringLiteral("Synchronizace byla úspěšně dokončena.\r\nPočet synchronizovaných značek:  2"));

    const std::vector<ServerRequest> rq = server.requests();
    // One request goes out before the brand list, so the list is looked for at index 1.
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[1].header("SOAPAction"), "\"" + cNs.toStdString() + "#CiselnikZnacek\"");
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(rq[1].body, true));
    // The date is sent day first and without leading zeros, the same form as in the service's
    // answers.
    EXPECT_EQ(doc.elementsByTagName(QStringLiteral("odDatum")).item(0).toElement().text(),
              QStringLiteral("1.1.1900"));
}

TEST_F(Vraky, SynchronisationWithoutBrands) {
    TDAMaisoh::SluzbaCreate();
    TDAMaisoh::SynchronizaceCiselnikuZnacek(d.db(), TDAMaisoh::Sluzba(), false);
    // The last argument means silent. With false an empty list is announced in a box; with true
    // the same result leaves no trace.
    EXPECT_EQ(boxy, QStringList({"Nejsou k dispozici žádné nové značky, číselník je aktuální."}));
    boxy.clear();
    TDAMaisoh::SynchronizaceCiselnikuZnacek(d.db(), TDAMaisoh::Sluzba(), true);
    EXPECT_TRUE(boxy.isEmpty());
    // SetUp() inserts four brands. The fifth row is already in the database, and the look-up test
    // below counts it as the unknown brand.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from VRAK_ZNACKAMAISOH")), 5);
}

TEST_F(Vraky, SynchronisationFailingHalfwayRollsBack) {
    // The second brand's name is longer than the column.
    odpovedZnacky = znacky(znacka("LADA", "Lada", 3) + znacka("DLOUHA", QByteArray(40, 'X'), 1));
    TDAMaisoh::SluzbaCreate();
    TDAMaisoh::SynchronizaceCiselnikuZnacek(d.db(), TDAMaisoh::Sluzba(), false);
    ASSERT_EQ(boxy.size(), 1);
    EXPECT_TRUE(boxy.front().startsWith(QStringLiteral("Chyba při synchronizaci číselníku značek!\r\n\r\n")));
    EXPECT_EQ(
        d.scalarInt(QStringLiteral("select count(*) from VRAK_ZNACKAMAISOH where KOD in ('LADA', 'DLOUHA')")),
        0);
    // Silent: the caller gets the failure.
    EXPECT_THROW(TDAMaisoh::SynchronizaceCiselnikuZnacek(d.db(), TDAMaisoh::Sluzba(), true), std::exception);
}

TEST_F(Vraky, ServiceFailureTexts) {
    // For a failed connection the kind of error picks the text and the technical message is
    // dropped. For the service's own errors the message is searched: 'Chyba 412: RZ' and 'již v
    // databázi existuje' get a longer explanation, while 'Jiná chyba' is passed on unchanged. A
    // detail is added after an empty line, without its tags.
    struct {
        std::function<void()> vyhod;
        const char* text;
    } pripady[] = {
        {[] { throw ESOAPHTTPException("Could not resolve host", 6, net::ErrorKind::Resolve); },
         "Nepodařilo se spojit se službou MA ZUZU."},
        {[] {
             throw ESOAPHTTPException("Recv failure: Connection reset by peer", 56, net::ErrorKind::Receive);
         },
         "Spojení se službou MA ZUZU bylo nečekaně přerušeno."},
        {[] { throw ESOAPHTTPException("Timeout was reached", 28, net::ErrorKind::Timeout); },
         "Služba MA ZUZU nevrátila očekávanou odpověd."},
        {[] { throw DAerror::Exception("Chyba 412: RZ"); },
         "Zadaná hodnota RZ není povolena. Je třeba uvést platnou a úplnou RZ. Pokud není možné úplnou RZ "
         "zjistit, "
         "pak údaj ponechte prázdný."},
        {[] { throw DAerror::Exception("Záznam již v databázi existuje"); },
         "PČP již v MA ZUZU existuje! K řešení problému použijte funkci aktualizace záznamu podle MA ZUZU."},
        {[] { throw DAerror::Exception("Jiná chyba"); }, "Jiná chyba"},
        {[] { throw ERemotableException("S:Server", "Jiná chyba", "<detail>Podrobnosti</detail>"); },
         "Jiná chyba\r\n\r\nPodrobnosti"},
    };
    for (const auto& p : pripady) {
        boxy.clear();
        try {
            // Really throws and catches, because SluzbaShowException() has to recognise the actual
            // type behind the std::exception reference. Catching by value would cut the object
            // down and lose it.
            p.vyhod();
        } catch (const std::exception& e) {
            TDAMaisoh::SluzbaShowException(e);
        }
        EXPECT_EQ(boxy, QStringList{QString::fromUtf8(p.text)});
    }
}

TEST_F(Vraky, LoginIsStoredScrambled) {
    d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, NAZEV1) VALUES (7, 'Vrakoviště')"));
    d.commit();
    TDAMaisoh::SaveSluzbaUserNamePassword(d.db(), 7, QStringLiteral("vrakar"), QStringLiteral("Heslo1"));
    d.commit();
    // Reads the raw parameter past the client, so the check sees what the table holds.
    const QString ulozeno = DAdbtlm::DA_ReadSubParam(
        d.db(), 7, QStringLiteral("OLM"), QStringLiteral("Tisk 17"), QStringLiteral("VrkHeslo"), QString());
    EXPECT_FALSE(ulozeno.contains(QLatin1String("Heslo1")));
    // Forgets the login in memory; otherwise the checks below could pass without anything being
    // loaded from the database.
    TDAMaisoh::Uvolni();
    TDAMaisoh::LoadSluzbaUserNamePassword(d.db(), 7);
    EXPECT_EQ(TDAMaisoh::UserName(), QStringLiteral("vrakar"));
    EXPECT_TRUE(TDAMaisoh::MaHeslo());
    // MaHeslo() says just that there is a password. Decrypting the stored value with the client's
    // key shows that it is the right one.
    EXPECT_EQ(ZIRiraz::DA_Decrypt(ulozeno, TDAMaisoh::KlicHesla()), QStringLiteral("Heslo1"));
}

TEST_F(Vraky, BrandSearch) {
    QString kod, naz;
    // A prefix in any case; the evident's most used brand first, then by name.
    EXPECT_TRUE(TDAVrak::GetZnacka(QStringLiteral("s"), 7, d.db(), nullptr, true, false, kod, naz));
    EXPECT_EQ(kod, QStringLiteral("SEAT"));
    EXPECT_TRUE(TDAVrak::GetZnacka(QStringLiteral("sA"), 8, d.db(), nullptr, true, false, kod, naz));
    EXPECT_EQ(kod, QStringLiteral("SAAB"));
    // Subject 9 has no wrecks, so the names decide: Saab comes before Seat and Škoda.
    EXPECT_TRUE(TDAVrak::GetZnacka(QStringLiteral("S"), 9, d.db(), nullptr, true, false, kod, naz));
    EXPECT_EQ(naz, QStringLiteral("Saab"));
    // Only the own selection; by code when no name matches; not offered brands never.
    EXPECT_TRUE(TDAVrak::GetZnacka(QStringLiteral("S"), 7, d.db(), nullptr, true, true, kod, naz));
    EXPECT_EQ(kod, QStringLiteral("SKODA"));
    EXPECT_TRUE(TDAVrak::GetZnacka(QStringLiteral("skoda"), 7, d.db(), nullptr, false, false, kod, naz));
    EXPECT_EQ(naz, QStringLiteral("Škoda"));
    EXPECT_FALSE(TDAVrak::GetZnacka(QStringLiteral("Tatra"), 7, d.db(), nullptr, true, false, kod, naz));
    // Both outputs still held SKODA from the previous search, so this shows that a failed search
    // clears them.
    EXPECT_TRUE(kod.isEmpty() && naz.isEmpty());
    EXPECT_FALSE(TDAVrak::GetZnacka(QStringLiteral("  "), 7, d.db(), nullptr, true, false, kod, naz));
    EXPECT_TRUE(TDAVrak::JePlatnaZnacka(QStringLiteral("SEAT"), d.db()));
    // Validity needs the whole code; the prefix that is enough for the search is not enough here.
    EXPECT_FALSE(TDAVrak::JePlatnaZnacka(QStringLiteral("Se"), d.db()));
}

TEST_F(Vraky, FillingFromWrecks) {
    // Blanks around the first code and the case of the second do not matter, as ' 160103 ' with
    // c02 shows. The second code must be complete, since A0 is refused beside 160103. A01 does not
    // help when the first code is another one.
    struct {
        const char *odp, *nakl;
        bool ano;
    } pripady[] = {{"160103", "A01", true},   {" 160103 ", "c02", true}, {"160103", "A0", false},
                   {"160103", "B01", false},  {"160104", "A01", false},  {"200301", "A01", false},
                   {"16010300", "R12", false}};
    for (const auto& p : pripady)
        EXPECT_EQ(TDAVrak::JeMoznoVyplnitZVraku(QString::fromLatin1(p.odp), QString::fromLatin1(p.nakl)),
                  p.ano)
            << p.odp << " " << p.nakl;
}

TEST_F(Vraky, LookUpFiltersOnTheOwnSelection) {
    // The switch is static and outlives the form. It is set before the form is built, so the
    // result does not depend on which test ran earlier.
    TfrmDAZnackaLov::FiltrZapnut = true;
    {
        TfrmDAZnackaLov f(d.db());
        EXPECT_EQ(f.DataSet()->recordCount(), 1);
        EXPECT_EQ(f.DataSet()->asString(QStringLiteral("KOD")), QStringLiteral("SKODA"));
        f.chkFiltr->setChecked(false);
        EXPECT_EQ(f.DataSet()->recordCount(), 4);  // the unknown brand too, not Tatra
        EXPECT_EQ(f.DataSet()->asString(QStringLiteral("KOD")), QStringLiteral("SKODA"));
        // The first text is tried as a beginning of the brand, in any case of letters: se finds
        // SEAT.
        EXPECT_TRUE(f.Najdi(QStringLiteral("se"), QString()));
        EXPECT_EQ(f.DataSet()->asString(QStringLiteral("KOD")), QStringLiteral("SEAT"));
        // Nothing begins with xx, so the second text decides. It matches Saab in spite of the
        // accent and the small letters.
        EXPECT_TRUE(f.Najdi(QStringLiteral("xx"), QStringLiteral("saáb")));
        EXPECT_EQ(f.DataSet()->asString(QStringLiteral("KOD")), QStringLiteral("SAAB"));
    }
    // The switch is remembered for the run.
    EXPECT_FALSE(TfrmDAZnackaLov::FiltrZapnut);
    // With the own selection emptied, a filter that is on must give an empty list and must not
    // switch itself off.
    d.t.exec(QStringLiteral("UPDATE VRAK_ZNACKAMAISOH SET ZOBRAZ_LOKALNI = 0"));
    d.commit();
    TfrmDAZnackaLov f(d.db());
    f.NastavFiltr(true);
    EXPECT_TRUE(f.DataSet()->isEmpty());
    EXPECT_TRUE(f.chkFiltr->isChecked());
}

TEST_F(Vraky, OwnSelectionMovesAndSaves) {
    TfrmDAZnackaVyber f(nullptr, d.db());
    // An item reads name=code. Tatra is in neither list, because it is not offered.
    EXPECT_EQ(TfrmDAZnackaVyber::Polozky(f.lstVse), QStringList({"Saab=SAAB", "Seat=SEAT"}));
    EXPECT_EQ(TfrmDAZnackaVyber::Polozky(f.lstVyber), QStringList({"Škoda=SKODA"}));
    // Row 1 is Seat, since the list is sorted by name and Saab stands at 0.
    f.lstVse->item(1)->setSelected(true);
    f.Presun(f.lstVse, f.lstVyber);
    // Presun() moves what is selected. If Seat were still selected after its arrival, it would
    // travel back together with Škoda.
    f.lstVyber->clearSelection();
    f.lstVyber->findItems(QStringLiteral("Škoda"), Qt::MatchExactly).front()->setSelected(true);
    f.Presun(f.lstVyber, f.lstVse);
    EXPECT_TRUE(f.Zmeneno());
    // Cancel asks; Yes saves.
    odpovedi << RIdiro::IDYES;
    // The question appears just because something changed; Yes saves, so no separate call of
    // Uloz() is needed.
    f.reject();
    EXPECT_EQ(boxy, QStringList({"Přejete si uložit změny?"}));
    // The two moved brands have swapped their flags, and Saab, which nobody touched, keeps 0.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ZOBRAZ_LOKALNI from VRAK_ZNACKAMAISOH where KOD = 'SEAT'")),
              1);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ZOBRAZ_LOKALNI from VRAK_ZNACKAMAISOH where KOD = 'SKODA'")),
              0);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ZOBRAZ_LOKALNI from VRAK_ZNACKAMAISOH where KOD = 'SAAB'")),
              0);
}

TEST_F(Vraky, OwnSelectionListsFollowTheWindow) {
    TfrmDAZnackaVyber f(nullptr, d.db());
    f.show();
    // A visible widget handles its resize event within this call; for a hidden one Qt would put it
    // off until showing. So show() has to come first for the geometry below to be current.
    f.resize(900, 500);
    const QRect vse = f.lstVse->geometry(), vyber = f.lstVyber->geometry(),
                tlacitka = f.btnPridej->parentWidget()->geometry();
    // From left to right: a margin of 10, the list, a gap of 5, the buttons, a gap of 5, the list,
    // a margin of 10. Together the checks leave no width unaccounted for.
    EXPECT_EQ(vse.x(), 10);
    EXPECT_EQ(vse.x() + vse.width() + 5, tlacitka.x());
    EXPECT_EQ(tlacitka.x() + tlacitka.width() + 5, vyber.x());
    EXPECT_EQ(vyber.x() + vyber.width() + 10, f.width());
    // Halving whole pixels may round the two centres differently, hence the tolerance of 1.
    EXPECT_LE(std::abs((tlacitka.x() + tlacitka.width() / 2) - f.width() / 2), 1);
    EXPECT_EQ(vse.bottom(), vyber.bottom());
    EXPECT_EQ(f.lblVyber->x(), vyber.x());
    // The first item of the left list is selected on showing.
    EXPECT_EQ(f.lstVse->currentRow(), 0);
    EXPECT_TRUE(f.btnPridej->isEnabled());
}

TEST_F(Vraky, FifteenMostFrequentAfterASilentSynchronisation) {
    int synchronizace = 0;
    // Takes the place of the real synchronisation, so no request is sent and the counter shows
    // that it was started exactly once.
    TfrmDAZnackaVyber::OnSynchronizace = [&] { ++synchronizace; };
    TfrmDAZnackaVyber f(nullptr, d.db());
    f.PridejNejcastejsi();
    EXPECT_EQ(synchronizace, 1);
    // Every row of the table counts, the not offered Tatra too.
    EXPECT_EQ(TfrmDAZnackaVyber::Polozky(f.lstVyber).size(), 5);
    EXPECT_TRUE(TfrmDAZnackaVyber::Polozky(f.lstVse).isEmpty());
    EXPECT_TRUE(f.Uloz());
    // Saving writes the flag for brands that are not offered as well, so the count in the table
    // agrees with the list.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from VRAK_ZNACKAMAISOH where ZOBRAZ_LOKALNI = 1")),
              5);
}

}  // namespace
