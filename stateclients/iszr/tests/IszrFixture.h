// Test support of the base-registers client: the parameter tables and the access log of
// the product database, a SOAP double of the eGON services over HTTPS that requires the
// client certificate, and the message boxes collected.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "DAcertificate.h"
#include "DAiszr.h"
#include "DAwebservices.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "TestCa.h"
#include "TestDatabase.h"
#include "uServiceEgon.h"

namespace iszrtest {

// Creates the parameter tables, the access log and a few lookup tables as one script of statements
// separated by semicolons. The ISZRLOG columns are read by name in the tests, so a renamed column
// has to be changed there too.
inline QString fixtureScript() {
    return QStringLiteral(
        "CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL,"
        " PAR$SEKCE VARCHAR(50) NOT NULL, PAR$NAZEV VARCHAR(50) NOT NULL, PAR$HODNOTA VARCHAR(300));"
        "CREATE TABLE TLM$PARAMS (UZIV VARCHAR(30), KOD_PROG VARCHAR(10), SEKCE VARCHAR(50),"
        " NAZEV VARCHAR(50), DATATYP CHAR(1), VALUE_S VARCHAR(200), VALUE_I BIGINT,"
        " VALUE_F DOUBLE PRECISION, VALUE_B SMALLINT, VALUE_D TIMESTAMP, VALUE_M BLOB SUB_TYPE TEXT);"
        "CREATE TABLE ISZRLOG (ZRL_DATCAS TIMESTAMP, ZRL_LOGIN VARCHAR(40), ZRL_AGENDOVAROLE VARCHAR(10),"
        " ZRL_VYCETUDAJU VARCHAR(2000), ZRL_DUVODUCEL VARCHAR(255), ZRL_HASH VARCHAR(40),"
        " ZRL_AGENDAZADOSTID VARCHAR(40), ZRL_ISZRZADOSTID VARCHAR(40), ZRL_VYSLEDEKKOD VARCHAR(8),"
        " ZRL_URL VARCHAR(100), ZRL_VYSLEDEKDETAILS VARCHAR(1000), ZRL_REQUEST BLOB SUB_TYPE TEXT,"
        " ZRL_RESPONSE BLOB SUB_TYPE TEXT);"
        "CREATE TABLE ISZRAGENDA (ZAG_KOD VARCHAR(20), ZAG_NAZEV VARCHAR(300), ZAG_DATUMOD DATE,"
        " ZAG_DATUMDO DATE, ZAG_SOUHLAS CHAR(1), ZAG_CINNOSTKOD VARCHAR(20), ZAG_CINNOSTNAZEV VARCHAR(300));"
        "CREATE TABLE ZUJ (ZUJ_KOD VARCHAR(6) NOT NULL PRIMARY KEY, ZUJ_NAZEV VARCHAR(60), ZUJ_ARCHIV SMALLINT DEFAULT 0);"
        "CREATE TABLE DUNSEL (ICO VARCHAR(8), ULICE VARCHAR(100), OBEC VARCHAR(60), ZUJ VARCHAR(6), PSC VARCHAR(6));");
}

// A function-local static gives the whole process one authority, so the server's certificate, the
// client's certificate and the CA given to the transport all belong together.
inline net::testing::TestCa& ca() {
    static net::testing::TestCa c("Test CA registru");
    return c;
}

// The key pair is issued once and reused; certificateFile only packs it again under the requested
// password.
inline const net::testing::KeyPair& client() {
    static net::testing::KeyPair k = ca().issueClient("Technicky certifikat OVM");
    return k;
}

// Collects every message box while it lives; answers the first `times` boxes with
// `answer` and every later one with No, so that a question that comes back cannot loop.
struct Boxes {
    struct Box {
        QString text, caption;
    };
    QList<Box> shown;
    int answer;
    int times;
    explicit Boxes(int pAnswer = RIdiro::IDNO, int pTimes = 1) : answer(pAnswer), times(pTimes) {
        // The hook keeps a pointer to this object, so it must not be copied or moved while it is
        // installed. There is one global hook, and the destructor clears it without restoring an
        // earlier one, so two Boxes must not overlap.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            shown.append({t, c});
            // The box has already been appended when the count is compared: with times = 1 the
            // first box sees 1 <= 1 and gets the answer, the second sees 2 <= 1 and gets No.
            return shown.size() <= times ? answer : RIdiro::IDNO;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

inline QByteArray envelope(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
           body + "</s:Body></s:Envelope>";
}

// The details go inside Status, right after the result code. All parts are inserted without
// escaping, so they have to be valid XML already.
inline QByteArray odpovedInfo(const char* kod, const QByteArray& details = {}, const char* iszrId = "ISZR-1") {
    return QByteArray("<OdpovedInfo><Status><VysledekKod>") + kod + "</VysledekKod>" + details +
           "</Status><IszrZadostId>" + iszrId + "</IszrZadostId></OdpovedInfo>";
}

// The eGON services on 127.0.0.1: answers by SOAP action, the requests kept.
struct EgonDouble {
    QTemporaryDir dir;
    net::testing::HttpServer server{net::testing::HttpServer::Options::https(ca(), true)};
    std::map<std::string, QByteArray> answers;  // SOAP action -> answer body (inside s:Body)
    // When set, answers first by SOAP action and request body (an empty answer: no answer here).
    std::function<QByteArray(const std::string& action, const QByteArray& request)> byRequest;
    // Guards the answers between the server's handler and answer(). The handler holds it while
    // byRequest runs, so byRequest must not call answer(): this mutex cannot be locked twice by
    // one thread.
    std::mutex lock;

    EgonDouble() {
        server.setHandler([this](const net::testing::ServerRequest& rq) {
            std::lock_guard<std::mutex> g(lock);
            std::string action = rq.header("SOAPAction");
            // SOAP 1.1 sends the action in quotes, while the map's keys have none.
            if (action.size() >= 2) action = action.substr(1, action.size() - 2);
            net::testing::ServerResponse r;
            r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
            const QByteArray own = byRequest ? byRequest(action, rq.body) : QByteArray();
            auto it = answers.find(action);
            if (!own.isEmpty()) {
                r.body = envelope(own);
            } else if (it == answers.end()) {
                // SOAP 1.1 requires status 500 for a fault sent over HTTP. An action nobody
                // prepared thus reaches the client as a real SOAP fault, which tests use on
                // purpose.
                r.status = 500;
                r.body = envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>Neznámá služba</faultstring>"
                                  "</s:Fault>");
            } else {
                r.body = envelope(it->second);
            }
            return r;
        });
        // Every environment points to the double.
        auto& h = DAiszr::Hosts();
        // Ends with a slash because the service name is added behind it, giving addresses such as
        // /egon/E256.
        const QString base = QString::fromStdString(server.url("/egon/"));
        h.ProdukcniInet = h.ProdukcniKivs = h.ProdukcniKivs2 = base;
        h.TestovaciInet = h.TestovaciKivs = h.TestovaciKivs2 = base;
        TServiceEgon::Transport = net::Settings();
        // Lets the client accept the double's certificate, which no public authority has signed.
        TServiceEgon::Transport.tls.caPem = ca().certificatePem();
    }
    ~EgonDouble() {
        // The hosts and the transport are static, so they are put back here and the next test does
        // not call a server that has gone.
        DAiszr::Hosts() = DAiszr::THosts();
        TServiceEgon::Transport = net::Settings();
    }
    // Replaces an earlier answer of the same action, so one test can change it between calls.
    void answer(const std::string& action, const QByteArray& body) {
        std::lock_guard<std::mutex> g(lock);
        answers[action] = body;
    }
    QString certificateFile(const std::string& password = "heslo") {
        // The name is fixed: a second call overwrites the first file, and the file disappears
        // together with the temporary directory.
        const QString path = dir.filePath(QStringLiteral("ovm.p12"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(client().pkcs12(password, ca().certificatePem()));
        return path;
    }
};

// The program-wide values of a complete connection, with the certificate of the double.
inline std::shared_ptr<TIszrVolani> completeConnection(db::Database* pDb, EgonDouble& pDouble) {
    // Clears what an earlier test left before the new values are set. Tests compare several of
    // these values with the requests, so a change here has to be repeated there.
    DAiszr::ResetStav();
    auto& s = DAiszr::Stav();
    s.IdAis = 123;
    s.Agenda = QStringLiteral("A1186");
    s.Role = QStringLiteral("CR8679");
    s.IdOvm = QStringLiteral("00838420");
    s.IdOvmNazev = QStringLiteral("Úřad zkušební");
    s.Uzivatel = QStringLiteral("NOVAK");
    s.DuvodUcel = QStringLiteral("Ověření existence.");
    s.RppAgenda = QStringLiteral("A9999");
    s.RppRole = QStringLiteral("CR0001");
    // The password must equal the default of certificateFile, or the file will not open.
    std::shared_ptr<const TCertificate> cert =
        DAcertificate::DA_LoadCertificateFile(pDouble.certificateFile(), QStringLiteral("heslo"));
    auto prostredi = std::make_shared<TIszrProstredi>(TIszrTypProstrediEnum::Produkcni,
                                                      TIszrPristupKProstrediEnum::InetPublikace, true);
    return std::make_shared<TIszrVolani>(prostredi, cert, std::make_shared<TIszrHlavicka>(), pDb);
}

}  // namespace iszrtest
