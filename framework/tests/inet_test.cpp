// Internet, mail and map links: e-mail address checks, the map search address, the
// mailto fallback, mail through the desktop's mail program (a stand-in xdg-email and
// desktop entries of the test), the SMTP account test and sending against the local
// SMTP double (plain, SSL, STARTTLS), downloads against the local HTTP server.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <thread>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "DAinet.h"
#include "HttpServer.h"
#include "RIdiro.h"
#include "SmtpDouble.h"
#include "TestCa.h"
#include "QtPrinters.h"
#include "TestRoot.h"
#include "ChildRun.h"

using namespace DAinet;
using net::testing::SmtpDouble;

namespace {

struct Boxes {
    QStringList texts, captions;
    Boxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            texts << t;
            captions << c;
            return RIdiro::IDOK;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

}  // namespace

TEST(Email, SingleAddresses) {
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"jan.novak@example.cz", true},
        {"jan.novak@example.c", false},     // last label of one character
        {"jan@localhost", false},           // no dot in the domain
        {"jan..novak@example.cz", false},   // two dots in the local part
        {".jan@example.cz", false},         // local part starts with a dot
        {"jan@example-.cz", false},         // label ends with "-"
        {"ja/n@example.cz", false},         // "/" in the local part
        {"jan@-example.cz", true},          // a label may start with "-"
        {"jan@_example.cz", true},          // or "_"
        {"\"jan\\\"novak\"@example.cz", true},  // quoted local part with an escaped quote
        {"", false},
        {" jan@example.cz", false},         // the text is not trimmed
        {"jan@example.cz.", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DA_IsValidEmail(QString::fromUtf8(c.address)), c.valid) << c.address;
    EXPECT_TRUE(DA_IsValidEmail(QString::fromUtf8("jíra@example.cz")));   // 128..255 in the local part
    EXPECT_FALSE(DA_IsValidEmail(QString::fromUtf8("jan@příklad.cz")));    // not in a domain label
    EXPECT_FALSE(DA_IsValidEmail(QString::fromUtf8("jiří@example.cz")));  // "ř" lies above 255
}

TEST(Email, Lists) {
    EXPECT_TRUE(DA_CheckEmailList(" a@example.cz ; b@example.cz "));
    EXPECT_TRUE(DA_CheckEmailList("a@example.cz,b@example.cz"));
    EXPECT_TRUE(DA_CheckEmailList("a@example.cz;"));
    EXPECT_FALSE(DA_CheckEmailList("a@example.cz;;"));
    EXPECT_FALSE(DA_CheckEmailList(";;,"));
    EXPECT_FALSE(DA_CheckEmailList(""));
    EXPECT_FALSE(DA_CheckEmailList("a@example.cz;chyba"));
    EXPECT_TRUE(DA_CheckEmailList(";a@example.cz"));  // leading separators are skipped
}

TEST(MapLinks, SearchTextAndEncodedAddress) {
    EXPECT_EQ(DA_AddressOnMapText(QString::fromUtf8("Ostrava (nečleněné město) "), "", "70200"),
              QString::fromUtf8("Ostrava, 70200"));
    EXPECT_EQ(DA_AddressOnMapText("", "", ""), "");
    const QUrl url = DA_AddressOnMapUrl(QString::fromUtf8("Brno"), QString::fromUtf8("Údolní 5&q=x+y"), "60200");
    EXPECT_EQ(url.path(), "/zakladni");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("q", QUrl::FullyDecoded), QString::fromUtf8("Brno, Údolní 5&q=x+y, 60200"));
    EXPECT_FALSE(url.toString(QUrl::FullyEncoded).contains(' '));

    QStringList opened;
    DA_ShellOpenHook = [&](const QUrl& u) {
        opened << u.toString(QUrl::FullyEncoded);
        return true;
    };
    DA_ShowAddressOnMap("", "", "");
    DA_ShowAddressOnMap("Praha", "", "");
    DA_ShellOpenHook = nullptr;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), DA_MapServiceAddress + "/zakladni?q=Praha");
}

TEST(MailTo, EncodedParts) {
    const QString url =
        DA_MailToUrl("novak@example.cz", QString::fromUtf8("Hlášení & příloha"), "Dobry den\r\nposilam", "/tmp/a b.pdf")
            .toString(QUrl::FullyEncoded);
    EXPECT_TRUE(url.startsWith("mailto:novak@example.cz?subject=")) << url.toStdString();
    EXPECT_TRUE(url.contains("body=Dobry%20den%0D%0Aposilam")) << url.toStdString();
    EXPECT_TRUE(url.contains("%26")) << url.toStdString();  // the "&" of the subject stays inside it
    EXPECT_TRUE(url.contains("attach=/tmp/a%20b.pdf")) << url.toStdString();
    EXPECT_TRUE(DA_MailToUrl("a@example.cz", "s", "", "").toString(QUrl::FullyEncoded).contains("body=%20"));
}

class DesktopMail : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("data/applications");
        QDir(dir.path()).mkpath("config");
        QDir(dir.path()).mkpath("bin");
        env.set("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        env.set("XDG_DATA_DIRS", dir.filePath("none").toUtf8());
        env.set("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        env.set("XDG_CONFIG_DIRS", dir.filePath("none").toUtf8());
        env.unset("MAIL_EXIT");
        // The stand-in mail program records its arguments, one a line.
        program = dir.filePath("bin/xdg-email");
        write(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\nexit ${MAIL_EXIT:-0}\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedProgram = DA_MailProgram;
        DA_MailProgram = program;
        // Two mail programs; the second one's program exists.
        write(dir.filePath("data/applications/posta.desktop"),
              "[Desktop Entry]\nName=Pošta\nExec=/neexistuje/posta %u\nMimeType=text/plain;x-scheme-handler/mailto;\n");
        write(dir.filePath("data/applications/klient.desktop"),
              "[Desktop Entry]\nName=Klient\nExec=" + program.toUtf8() + " %u\nMimeType=x-scheme-handler/mailto;\n");
        write(dir.filePath("data/applications/editor.desktop"),
              "[Desktop Entry]\nName=Editor\nExec=/bin/sh\nMimeType=text/plain;\n");
        write(dir.filePath("config/mimeapps.list"), "[Default Applications]\nx-scheme-handler/mailto=klient.desktop;\n");
    }
    void TearDown() override {
        DA_MailProgram = savedProgram;
    }
    static void write(const QString& path, const QByteArray& data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QStringList args() {
        QFile f(program + ".args");
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromUtf8(f.readAll()).split('\n');
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }

    QTemporaryDir dir;
    QString program, savedProgram;
    nerta::testing::EnvGuard env;
};

TEST_F(DesktopMail, ClientsFromTheDesktopEntries) {
    TMapiClientsArray clients;
    EXPECT_TRUE(DA_GetMapiClients(clients));
    ASSERT_EQ(clients.size(), 2);
    EXPECT_EQ(clients[0].RegKeyName, "klient.desktop");
    EXPECT_TRUE(clients[0].Valid);
    EXPECT_TRUE(clients[0].IsDefault);
    EXPECT_EQ(clients[1].ClientName, QString::fromUtf8("Pošta"));
    EXPECT_FALSE(clients[1].Valid);
    EXPECT_FALSE(clients[1].IsDefault);
    EXPECT_TRUE(DA_MapiEnsureRegistry());

    // Without the hand-over program no mail can be sent.
    DA_MailProgram = dir.filePath("bin/chybi");
    EXPECT_FALSE(DA_GetMapiClients(clients));
    Boxes boxes;
    EXPECT_FALSE(DA_SendMail("a@example.cz", "", "s", "b", "", true, true));
    EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8("Pravděpodobně není nainstalován žádný e-mailový klient.")});
}

TEST_F(DesktopMail, SendHandsTheMessageOver) {
    Boxes boxes;
    const QString attachment = dir.filePath("zprava.pdf");
    write(attachment, "%PDF");
    EXPECT_TRUE(DA_SendMail("novak@example.cz", "", QString::fromUtf8("Předmět"), "Text\r\n", attachment, true, true));
    EXPECT_EQ(args(), (QStringList{"--utf8", "--subject", QString::fromUtf8("Předmět"), "--body", "Text\r", "", "--attach",
                                   attachment, "\"novak@example.cz\" <novak@example.cz>"}));
    EXPECT_EQ(boxes.texts.last(), "E-mail byl odeslán.");
    EXPECT_EQ(boxes.captions.last(), "Informace");

    // Several files: the missing one is left out; the name goes with the address.
    EXPECT_TRUE(DA_SendMailFiles("novak@example.cz", QString::fromUtf8("Jan \"Novák\""), "s", "", {attachment, "", dir.filePath("x")},
                                 "", "", false, false));
    const QStringList a = args();
    EXPECT_EQ(a.count("--attach"), 1);
    EXPECT_EQ(a.last(), QString::fromUtf8("\"Jan Novák\" <novak@example.cz>"));

    // A failing mail program: the result box tells it.
    env.set("MAIL_EXIT", "3");
    EXPECT_FALSE(DA_SendMail("novak@example.cz", "", "s", "b", "", true, true));
    EXPECT_EQ(boxes.texts.last(), DA_MapiErrorText(2));
    EXPECT_EQ(boxes.captions.last(), QString::fromUtf8("Upozornění"));
    env.unset("MAIL_EXIT");
    // A missing attachment is not handed over.
    EXPECT_FALSE(DA_SendMail("novak@example.cz", "", "s", "b", dir.filePath("chybi.pdf"), true, true));
    EXPECT_EQ(boxes.texts.last(), QString::fromUtf8("Příloha nebyla nalezena. Zpráva nebyla odeslána!"));
    EXPECT_EQ(DA_MapiErrorText(99), QString::fromUtf8("Chyba při odesílání zprávy."));
}

// --- SMTP ------------------------------------------------------------------------

class Smtp : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        caFile = dir.filePath("ca.pem");
        ca.writeCertificate(caFile);
        DA_SmtpCaFile = caFile;
    }
    void TearDown() override { DA_SmtpCaFile.clear(); }
    QTemporaryDir dir;
    net::testing::TestCa ca;
    QString caFile;
};

TEST_F(Smtp, InputChecks) {
    QString msg;
    EXPECT_FALSE(DA_TestSmtpAccount(" ", "a", "b", 25, sctNone, msg, false));
    EXPECT_EQ(msg, QString::fromUtf8("Není zadán server."));
    EXPECT_FALSE(DA_TestSmtpAccount("127.0.0.1", " ", "b", 25, sctNone, msg, false));
    EXPECT_EQ(msg, QString::fromUtf8("Není zadán login."));
    EXPECT_FALSE(DA_TestSmtpAccount("127.0.0.1", "", "b", 0, sctNone, msg, true));
    EXPECT_EQ(msg, QString::fromUtf8("Není zadán správný port."));
}

TEST_F(Smtp, AccountTestInEveryCipherMode) {
    struct Case {
        SmtpDouble::Mode mode;
        TSmtpCipherType cipher;
    };
    for (const Case c : {Case{SmtpDouble::Mode::Plain, sctNone}, Case{SmtpDouble::Mode::Ssl, sctSSL},
                         Case{SmtpDouble::Mode::StartTls, sctTLS}}) {
        SmtpDouble smtp(c.mode, &ca);
        smtp.setAccount("novak", "tajne");
        QString msg;
        EXPECT_TRUE(DA_TestSmtpAccount("127.0.0.1", " novak ", "tajne", quint16(smtp.port()), c.cipher, msg, false))
            << msg.toStdString();
        EXPECT_EQ(msg, QString::fromUtf8("Spojení se serverem bylo navázáno.\r\nOvěření účtu OK."));
        EXPECT_FALSE(DA_TestSmtpAccount("127.0.0.1", "novak", "spatne", quint16(smtp.port()), c.cipher, msg, false));
        EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Spojení se serverem bylo navázáno.\r\nOvěření účtu selhalo.\r\n")))
            << msg.toStdString();
        EXPECT_EQ(smtp.logins(), (std::vector<std::string>{"novak:ok", "novak:denied"}));
    }
}

TEST_F(Smtp, CertificatesAreVerified) {
    net::testing::TestCa otherCa("Cizi CA");
    for (const auto& c : {std::pair{SmtpDouble::Mode::Ssl, sctSSL}, std::pair{SmtpDouble::Mode::StartTls, sctTLS}}) {
        SmtpDouble smtp(c.first, &otherCa);
        smtp.setAccount("novak", "tajne");
        QString msg;
        EXPECT_FALSE(DA_TestSmtpAccount("127.0.0.1", "novak", "tajne", quint16(smtp.port()), c.second, msg, false));
        EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Spojení se serverem nebylo navázáno.\r\n"))) << msg.toStdString();
        EXPECT_TRUE(smtp.logins().empty());  // the password never reached it
    }
    // A STARTTLS account against a server that offers no TLS is refused, not sent plain.
    SmtpDouble plain(SmtpDouble::Mode::Plain);
    plain.setAccount("novak", "tajne");
    QString msg;
    EXPECT_FALSE(DA_TestSmtpAccount("127.0.0.1", "novak", "tajne", quint16(plain.port()), sctTLS, msg, false));
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Spojení se serverem nebylo navázáno."))) << msg.toStdString();
    EXPECT_TRUE(plain.logins().empty());
}

TEST_F(Smtp, SendsAMessageWithAnAttachmentOverStartTls) {
    SmtpDouble smtp(SmtpDouble::Mode::StartTls, &ca);
    smtp.setAccount("novak", "tajne");
    const QString file = dir.filePath("hlaseni.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("obsah prilohy");
    f.close();
    auto client = DA_CreateSmtpClient("127.0.0.1", "novak", "tajne", sctTLS, quint16(smtp.port()));
    TDASmtpClient::TMessage m;
    m.From = "novak@example.cz";
    m.To = {"dvorak@example.cz"};
    m.Subject = QString::fromUtf8("Hlášení");
    m.Body = QString::fromUtf8("Dobrý den");
    m.Attachments = {file};
    QString error;
    ASSERT_TRUE(client->Send(m, error)) << error.toStdString();
    const auto messages = smtp.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].mailFrom, "<novak@example.cz>");
    EXPECT_EQ(messages[0].rcptTo, std::vector<std::string>{"<dvorak@example.cz>"});
    EXPECT_TRUE(messages[0].overTls);
    EXPECT_EQ(messages[0].user, "novak");
    const QByteArray data = messages[0].data;
    EXPECT_TRUE(data.contains("Subject: =?UTF-8?B?" + QString::fromUtf8("Hlášení").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(data.contains("filename=\"hlaseni.txt\""));
    EXPECT_TRUE(data.contains(QByteArray("obsah prilohy").toBase64()));
}

// Every kind of failure is told in Czech, with the server it concerns.
TEST_F(Smtp, FailuresAreToldInCzech) {
    net::testing::TestCa otherCa("Cizi CA");
    SmtpDouble plain(SmtpDouble::Mode::Plain);
    plain.setAccount("novak", "tajne");
    plain.refuseRecipient("<nikdo@example.cz>");
    SmtpDouble silent(SmtpDouble::Mode::Plain);
    silent.setSilent(true);
    SmtpDouble foreignTls(SmtpDouble::Mode::Ssl, &otherCa);
    int closedPort;
    {
        SmtpDouble gone(SmtpDouble::Mode::Plain);
        closedPort = gone.port();
    }
    enum class Step { Account, Send };
    struct Case {
        const char* name;
        QString host;
        int port;
        TSmtpCipherType cipher;
        QString password;
        Step step;
        bool cancel;
        bool connected;  // the server was reached (account step)
        QString expected;
    };
    const std::vector<Case> cases = {
        {"connection refused", "127.0.0.1", closedPort, sctNone, "tajne", Step::Account, false, false,
         QString::fromUtf8("Server 127.0.0.1 na portu %1 odmítl spojení nebo není dostupný.").arg(closedPort)},
        {"host not found", "neexistujici.invalid", 25, sctNone, "tajne", Step::Account, false, false,
         QString::fromUtf8("Název serveru neexistujici.invalid nelze přeložit.")},
        {"time-out", "127.0.0.1", silent.port(), sctNone, "tajne", Step::Account, false, false,
         QString::fromUtf8("Server 127.0.0.1 neodpověděl v nastaveném čase.")},
        {"TLS certificate of a foreign CA", "127.0.0.1", foreignTls.port(), sctSSL, "tajne", Step::Account, false,
         false, QString::fromUtf8("Certifikát serveru 127.0.0.1 nelze ověřit.")},
        {"no STARTTLS offered", "127.0.0.1", plain.port(), sctTLS, "tajne", Step::Account, false, false,
         QString::fromUtf8("Server 127.0.0.1 nenabízí zabezpečené spojení (STARTTLS).")},
        {"authentication refused", "127.0.0.1", plain.port(), sctNone, "spatne", Step::Account, false, true,
         QString::fromUtf8("Server 127.0.0.1 odmítl přihlášení: chybné jméno nebo heslo.")},
        {"recipient refused", "127.0.0.1", plain.port(), sctNone, "tajne", Step::Send, false, false,
         QString::fromUtf8("Server 127.0.0.1 odmítl adresu příjemce.")},
        {"cancelled", "127.0.0.1", silent.port(), sctNone, "tajne", Step::Account, true, false,
         QString::fromUtf8("Přenos byl přerušen.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = DA_CreateSmtpClient(c.host, "novak", c.password, c.cipher, quint16(c.port));
        client->TotalTimeoutMs = 700;
        client->SendTimeoutMs = 700;
        if (c.cancel) client->OnPoll = [] { return false; };
        QString error;
        if (c.step == Step::Send) {
            TDASmtpClient::TMessage m;
            m.From = "novak@example.cz";
            m.To = {"nikdo@example.cz"};
            m.Subject = "s";
            m.Body = "b";
            EXPECT_FALSE(client->Send(m, error));
        } else {
            bool connected = true;
            EXPECT_FALSE(client->ConnectAndAuthenticate(connected, error));
            EXPECT_EQ(connected, c.connected);
        }
        EXPECT_EQ(error, c.expected);
    }
    EXPECT_TRUE(plain.messages().empty());
}

// The account test goes through the same texts (and takes no English under the headline).
TEST_F(Smtp, AccountTestTellsARefusedConnectionInCzech) {
    int closedPort;
    {
        SmtpDouble gone(SmtpDouble::Mode::Plain);
        closedPort = gone.port();
    }
    QString msg;
    EXPECT_FALSE(DA_TestSmtpAccount("127.0.0.1", "novak", "tajne", quint16(closedPort), sctNone, msg, false));
    EXPECT_EQ(msg, QString::fromUtf8("Spojení se serverem nebylo navázáno.\r\nServer 127.0.0.1 na portu %1 odmítl "
                                     "spojení nebo není dostupný.")
                       .arg(closedPort));
}

// --- Downloads ---------------------------------------------------------------------

namespace {

net::testing::ServerResponse body(const QByteArray& b, int status = 200) {
    net::testing::ServerResponse r;
    r.status = status;
    r.body = b;
    return r;
}

}  // namespace

// A server that sends a byte every 50 ms and never the end: the download ends at its
// overall limit (lowered here), the file as a stream, with the error box.
TEST(Download, ADrippingServerEndsAtTheOverallLimit) {
    net::testing::HttpServer srv;
    srv.setHandler([](const net::testing::ServerRequest&) {
        net::testing::ServerResponse r;
        r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(100000, 'x');
        r.dripIntervalMs = 50;
        return r;
    });
    const int saved = DA_DownloadTotalTimeoutMs;
    DA_DownloadTotalTimeoutMs = 1500;
    Boxes boxes;
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_FALSE(DA_DownloadToStream(QString::fromStdString(srv.url("/mapa.xml")), b, false));
    QTemporaryDir dir;
    EXPECT_FALSE(DA_DownloadFile(QString::fromStdString(srv.url("/mapa.xml")), dir.filePath("m.xml"), true));
    DA_DownloadTotalTimeoutMs = saved;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("m.xml")));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Stažení souboru se nezdařilo!")});
    // The stream got what came before the end (written as it arrived), no more.
    EXPECT_LT(b.data().size(), 100000);
    EXPECT_EQ(b.data(), QByteArray(b.data().size(), 'x'));
}

TEST(Download, ToStreamAndFileWithProgress) {
    net::testing::TestCa ca;
    QTemporaryDir dir;
    ca.writeCertificate(dir.filePath("ca.pem"));
    DA_DownloadCaFile = dir.filePath("ca.pem");
    net::testing::HttpServer srv(net::testing::HttpServer::Options::https(ca));
    const QByteArray payload(5000, 'x');
    srv.setHandler([&](const net::testing::ServerRequest& rq) {
        if (rq.target == "/chybi") return body("nenalezeno", 404);
        if (rq.target == "/bezdelky") {
            net::testing::ServerResponse r;
            r.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc";
            return r;
        }
        return body(payload);
    });
    const QString url = QString::fromStdString(srv.url("/soubor"));
    EXPECT_EQ(DA_GetUrlContentLength(url), 5000);

    QList<int> percents;
    qint64 lastTotal = 0;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(DA_DownloadToStream(url, buffer, true, [&](int p, qint64, qint64 total) {
        percents << p;
        lastTotal = total;
    }));
    EXPECT_EQ(buffer.data(), payload);
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.last(), 100);
    EXPECT_EQ(lastTotal, 5000);
    // The request asks past caches and carries the program's name.
    const auto requests = srv.requests();
    EXPECT_EQ(requests.back().header("Cache-Control"), "no-cache");
    EXPECT_FALSE(requests.back().header("User-Agent").empty());

    // Without a Content-Length: 0 percent throughout.
    percents.clear();
    QBuffer b2;
    b2.open(QIODevice::WriteOnly);
    ASSERT_TRUE(DA_DownloadToStream(QString::fromStdString(srv.url("/bezdelky")), b2, true,
                                    [&](int p, qint64, qint64) { percents << p; }));
    EXPECT_EQ(b2.data(), "abc");
    EXPECT_FALSE(percents.isEmpty());
    for (int p : percents) EXPECT_EQ(p, 0);

    const QString file = dir.filePath("stazeno.bin");
    EXPECT_TRUE(DA_DownloadFile(url, file, true));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), payload);

    // A missing page is no download; the box tells the address.
    Boxes boxes;
    QBuffer b3;
    b3.open(QIODevice::WriteOnly);
    const QString missing = QString::fromStdString(srv.url("/chybi"));
    EXPECT_FALSE(DA_DownloadToStream(missing, b3, false));
    EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8("Nepodařilo se otevřít adresu \"%1\"!").arg(missing)});
    EXPECT_TRUE(b3.data().isEmpty());
    EXPECT_EQ(DA_GetUrlContentLength(missing), -1);

    EXPECT_TRUE(DA_UrlResponds(url));
    EXPECT_TRUE(DA_UrlResponds(missing));  // an error page is an answer too
    EXPECT_FALSE(DA_UrlResponds(QString::fromStdString(srv.url("/x")).replace("https:", "http:")));
    DA_DownloadCaFile.clear();
    // Against the system store the test CA is unknown: the certificate is refused.
    EXPECT_FALSE(DA_UrlResponds(url));
    EXPECT_EQ(DA_DownloadPercent(1, 3), 33);
    EXPECT_EQ(DA_DownloadPercent(5, 2), 100);
    EXPECT_EQ(DA_DownloadPercent(5, -1), 0);
}

// A download from a server that never finishes its answer ends when its cancel flag is
// set from another thread, with no data and no box.
TEST(Download, CancelFlagEndsADownloadOfASilentServer) {
    net::testing::HttpServer srv;
    std::atomic<int> asked{0};
    srv.setHandler([&](const net::testing::ServerRequest&) {
        net::testing::ServerResponse r;
        r.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nzacatek";
        r.holdOpen = true;
        ++asked;
        return r;
    });
    std::atomic<bool> cancel{false};
    std::thread stopper([&] {
        const QDeadlineTimer limit(20000);
        while (asked == 0 && !limit.hasExpired()) QThread::msleep(5);
        cancel = true;
    });
    Boxes boxes;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // No overall limit: only the flag, or the stall limit of a minute, can end it.
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(DA_DownloadToStream(QString::fromStdString(srv.url("/ticho")), buffer, false, nullptr, 0, &cancel));
    EXPECT_LT(took.elapsed(), 30000);
    stopper.join();
    EXPECT_EQ(asked, 1);
    // What came before the flag was written as it arrived; the result says it is no download.
    EXPECT_TRUE(QByteArray("zacatek").startsWith(buffer.data())) << buffer.data().toStdString();
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// A download goes to its file as it arrives: 96 MB take the downloading process a few MB,
// not the size of the file (it was held whole before it was written).
TEST(Download, ALargeDownloadIsWrittenAsItArrives) {
    constexpr qint64 kSize = 96LL * 1024 * 1024;
    const QByteArray payload(kSize, 'z');
    net::testing::HttpServer srv;
    srv.setHandler([&](const net::testing::ServerRequest&) { return body(payload); });
    QTemporaryDir dir;
    const QString file = dir.filePath("velky.bin");
    const QString url = QString::fromStdString(srv.url("/velky.bin"));
    const nerta::testing::ChildResult r = nerta::testing::runInChild([&](QString& said) {
        const bool ok = DA_DownloadFile(url, file, true);
        said = QString::number(QFileInfo(file).size());
        return ok ? 0 : 1;
    });
    ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    EXPECT_EQ(r.said, QString::number(kSize));
    EXPECT_LT(r.grownKb, 32 * 1024) << r.describe().toStdString();
}

// Over the caller's bound: refused with the Czech box, the file not left behind, and the
// transfer stopped at the bound (not read to its end first).
TEST(Download, ADownloadOverItsBoundIsRefused) {
    net::testing::HttpServer srv;
    const QByteArray payload(3 * 1024 * 1024, 'q');
    srv.setHandler([&](const net::testing::ServerRequest&) { return body(payload); });
    QTemporaryDir dir;
    const QString file = dir.filePath("mapa.xml");
    const QString url = QString::fromStdString(srv.url("/mapa.xml"));
    Boxes boxes;
    EXPECT_FALSE(DA_DownloadFile(url, file, false, nullptr, 1024 * 1024));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(boxes.texts,
              QStringList{QString::fromUtf8("Stažení souboru se nezdařilo: soubor je větší než povolených 1 MB.")});
    // Within the bound the same download passes whole.
    EXPECT_TRUE(DA_DownloadFile(url, file, true, nullptr, 4 * 1024 * 1024));
    EXPECT_EQ(QFileInfo(file).size(), payload.size());
    // An error page keeps its text apart from the stream (never written to it).
    srv.setHandler([&](const net::testing::ServerRequest&) { return body("chyba serveru", 500); });
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_FALSE(DA_DownloadToStream(url, b, true));
    EXPECT_TRUE(b.data().isEmpty());
}
