/*
 * Exercises certificate loading from files, the translation of error texts and SOAP calls sent to
 * a local HTTPS server that demands a client certificate. One static CA issues the client
 * identity, which the tests write to temporary files, load through DAcertificate and hand to
 * SoapService. Its rio() then builds a THTTPRIO aimed at that server. TWebservice keeps the last
 * request and response in static state, so the tests that start a server call Reset() first.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DAcertificate.h"
#include "DAwebservices.h"
#include "Http.h"
#include "HttpServer.h"
#include "TestCa.h"

namespace {

using net::testing::HttpServer;
using net::testing::ServerRequest;
using net::testing::ServerResponse;
using net::testing::TestCa;

// One test CA for the whole program: its client keys are RSA, slow to make.
TestCa& ca() {
    // Built on the first call and kept until the program ends. The server options, the client
    // certificates and the trusted CA of rio() all come from this one object, so both ends of a
    // connection agree on the authority.
    static TestCa c("Test CA registru");
    return c;
}

// Issues the key pair once, so each test sees the same certificate; comparing thumbprints between
// a PKCS#12, a PEM and a DER file depends on that. Its initialiser calls ca(), so the CA is
// constructed first and destroyed last.
const net::testing::KeyPair& client() {
    static net::testing::KeyPair k = ca().issueClient("Technicky certifikat OVM");
    return k;
}

// The directory and its files are deleted with this object, so it must outlive every use of a path
// it returned.
struct Files {
    QTemporaryDir dir;
    // Writing to a name again replaces the old content, since WriteOnly truncates. The local QFile
    // closes on return, which flushes the data before the caller can load the path.
    QString write(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        QFile f(path);
        // EXPECT, because ASSERT expands to a plain return and would not compile in a function
        // that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
};

// Takes a single certificate block. Once the marker lines are gone, simplified() turns each line
// break into one space and the replace drops them: "\nMIIB\nQUJD\n" becomes "MIIB QUJD", then
// "MIIBQUJD", which is decoded.
QByteArray pemToDer(const QByteArray& pem) {
    QByteArray body = pem;
    body.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "");
    return QByteArray::fromBase64(body.simplified().replace(' ', ""));
}

TEST(DAcertificate, LoadsPkcs12PemAndDerFiles) {
    Files f;
    const QString p12 = f.write("klient.p12", client().pkcs12("tajné heslo", ca().certificatePem()));
    auto c = DAcertificate::DA_LoadCertificateFile(p12, QStringLiteral("tajné heslo"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->HasPrivateKey());
    EXPECT_EQ(c->SubjectCommonName(), QStringLiteral("Technicky certifikat OVM"));
    EXPECT_EQ(c->IssuerCommonName(), QStringLiteral("Test CA registru"));
    // SHA-1 gives 20 bytes, hence 40 hexadecimal digits. Comparing with toUpper() proves there is
    // no lower-case letter and, as the length is 40, no room for separators.
    EXPECT_EQ(c->Sha1Thumbprint().size(), 40);
    EXPECT_EQ(c->Sha1Thumbprint(), c->Sha1Thumbprint().toUpper());
    EXPECT_TRUE(c->ValidFrom().isValid());
    EXPECT_LT(c->ValidFrom(), c->ValidTo());
    // Two upper-case digits per byte with single spaces between: "0A 1F" matches, while "0A1F", "A
    // 1F" and "0a 1f" do not.
    EXPECT_TRUE(c->SerialNumber().contains(QRegularExpression(QStringLiteral("^[0-9A-F]{2}( [0-9A-F]{2})*$"))))
        << c->SerialNumber().toStdString();

    // The certificate and its encrypted key share one PEM file; the pass phrase is for the key
    // part.
    const QString pem = f.write("klient.pem", client().certificatePem + client().encryptedKeyPem("heslo"));
    auto c2 = DAcertificate::DA_LoadCertificateFile(pem, QStringLiteral("heslo"));
    ASSERT_TRUE(c2);
    EXPECT_TRUE(c2->HasPrivateKey());
    EXPECT_EQ(c2->Sha1Thumbprint(), c->Sha1Thumbprint());

    // A DER certificate carries no key. It still loads, but HasPrivateKey() is false, whereas a
    // key without a certificate is refused altogether in UnusableFilesGiveKeyNotLoaded.
    const QString der = f.write("klient.cer", pemToDer(client().certificatePem));
    auto c3 = DAcertificate::DA_LoadCertificateFile(der, QString());
    ASSERT_TRUE(c3);
    EXPECT_FALSE(c3->HasPrivateKey());
    EXPECT_EQ(c3->Sha1Thumbprint(), c->Sha1Thumbprint());
}

// A bundle names how often its pass phrase is to be hashed: counts of 2^31-1 would hold the
// caller for minutes. Refused before any key is derived, in Czech; the counts real bundles
// use open.
TEST(DAcertificate, ABundleThatAsksForTooManyKeyDerivationsIsRefusedAtOnce) {
    using Counts = net::testing::KeyPair::Pkcs12Counts;
    constexpr long long kHuge = 2147483647;
    Files f;
    // The counts stand in the order MAC, certificates, key; the flag picks PKCS#12 PBE instead of
    // PBES2. Each refused row raises just one count, so a limit that does not cover one of these
    // places fails under that row's name.
    const struct {
        const char* name;
        Counts counts;
        bool opens;
    } cases[] = {
        {"real counts PBES2", {2048, 2048, 2048, false}, true},
        {"real counts PKCS#12 PBE", {2048, 2048, 2048, true}, true},
        {"MAC", {kHuge, 0, 0, false}, false},
        {"certificates", {0, kHuge, 0, false}, false},
        {"key", {0, 0, kHuge, false}, false},
        {"key, PKCS#12 PBE", {0, 0, kHuge, true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = f.write(QStringLiteral("klient.p12"), client().pkcs12WithCounts("heslo", c.counts));
        // Both paths check c.opens, so a row fails whether it opens against expectation or is
        // refused against it.
        try {
            const auto cert = DAcertificate::DA_LoadCertificateFile(path, QStringLiteral("heslo"));
            ASSERT_TRUE(cert);
            EXPECT_TRUE(c.opens) << "opened";
            EXPECT_TRUE(cert->HasPrivateKey());
            EXPECT_EQ(cert->SubjectCommonName(), QStringLiteral("Technicky certifikat OVM"));
        } catch (const ECertificateError& e) {
            EXPECT_FALSE(c.opens) << e.message().toStdString();
            // The general message comes first, then a line break and the particular reason.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Klíč nenačten.\r\n"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("opakování odvození klíče"))) << e.message().toStdString();
        }
    }
}

// A certificate file is a few kB: one over the bound is not read, and the refusal names it.
TEST(DAcertificate, AFileOverTheBoundIsNotRead) {
    Files f;
    // The padding alone is as long as the bound, so certificate plus padding surely exceeds it.
    // The content in front is a usable certificate with its key, which leaves the size as the
    // reason for refusal.
    for (const QByteArray& data :
         {client().certificatePem + client().privateKeyPem + QByteArray(net::MaxCertificateBytes, '\n'),
          client().pkcs12("heslo") + QByteArray(net::MaxCertificateBytes, '\0')}) {
        const QString path = f.write(QStringLiteral("velky.pem"), data);
        try {
            DAcertificate::DA_LoadCertificateFile(path, QStringLiteral("heslo"));
            ADD_FAILURE() << "loaded";
        } catch (const ECertificateError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Klíč nenačten.\r\n"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(path + QStringLiteral(" je příliš velký"))) << e.message().toStdString();
        }
    }
}

// The certificate of a call's settings is parsed once and kept while its file, and the pass
// phrase, stay the same.
TEST(DAcertificate, TheCertificateOfAFileIsKeptWhileTheFileStaysTheSame) {
    Files f;
    const QString path = f.write(QStringLiteral("klient.p12"), client().pkcs12("heslo"));
    const auto first = DAcertificate::DA_CertificateFromFile(path, QStringLiteral("heslo"));
    ASSERT_TRUE(first);
    // Compares addresses, not contents: a certificate parsed again would be equal but a different
    // object. As first is still held, its address cannot have been reused.
    EXPECT_EQ(DAcertificate::DA_CertificateFromFile(path, QStringLiteral("heslo")).get(), first.get());
    // Another pass phrase is tried afresh (and fails).
    EXPECT_THROW(DAcertificate::DA_CertificateFromFile(path, QStringLiteral("jine")), ECertificateError);
    // A file replaced by another certificate's.
    const net::testing::KeyPair other = ca().issueClient("Jiny certifikat");
    // The path and pass phrase stay the same while the file changes. The extra 16 bytes help to
    // make its size differ, and the load below must tolerate them after the PKCS#12 data.
    f.write(QStringLiteral("klient.p12"), other.pkcs12("heslo") + QByteArray(16, '\0'));
    // Moves the modification time back by a minute, so it differs from the first file's even when
    // both writes fall within one clock tick. ReadWrite keeps the content, where WriteOnly would
    // empty the file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    const auto second = DAcertificate::DA_CertificateFromFile(path, QStringLiteral("heslo"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->SubjectCommonName(), QStringLiteral("Jiny certifikat"));
}

TEST(DAcertificate, UnusableFilesGiveKeyNotLoaded) {
    Files f;
    const struct {
        const char* name;
        QByteArray data;
        const char* pass;
    } cases[] = {
        {"spatne-heslo.p12", client().pkcs12("správné"), "špatné"},
        {"jen-klic.pem", client().privateKeyPem, ""},
        {"jen-sifrovany-klic.pem", client().encryptedKeyPem("x"), "x"},
        {"text.txt", "toto není certifikát\n", ""},
        {"pem-spatne-heslo.pem", client().certificatePem + client().encryptedKeyPem("a"), "b"},
        {"cizi-klic.pem", client().certificatePem + ca().issueClient("jiny").privateKeyPem, ""},
    };
    for (const auto& c : cases) {
        const QString path = f.write(QString::fromLatin1(c.name), c.data);
        try {
            DAcertificate::DA_LoadCertificateFile(path, QString::fromUtf8(c.pass));
            ADD_FAILURE() << c.name << " loaded";
        } catch (const ECertificateError& e) {
            // Compared as a whole: unlike the refusals for size or derivation counts, these
            // failures add no second line with a reason.
            EXPECT_EQ(e.message(), QStringLiteral("Klíč nenačten.")) << c.name;
        }
    }
    // A missing file: nothing, and no message.
    EXPECT_EQ(DAcertificate::DA_LoadCertificateFile(f.dir.filePath("neni.p12"), QString()), nullptr);
}

TEST(DAcertificate, ChooserShowsItsTitleAndFilterAndCancelGivesEmpty) {
    QString title, filter;
    // Stands in for the dialog. It captures locals by reference, so it must be cleared before the
    // test returns; the checks in between are EXPECT, which do not leave the function early. The
    // empty string it returns plays the user's cancel.
    DAcertificate::DA_SelectCertificateFileHook = [&](const QString& t, const QString& fl, const QString&) {
        title = t;
        filter = fl;
        return QString();
    };
    EXPECT_EQ(DAcertificate::DA_SelectCertificateFile(), QString());
    EXPECT_EQ(title, QStringLiteral("Vyberte soubor certifikátu"));
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Certifikát PKCS č.12"))) << filter.toStdString();
    DAcertificate::DA_SelectCertificateFileHook = nullptr;
    EXPECT_EQ(DAcertificate::DA_SelectCertificateFile(), QString()) << "offscreen: no dialog, a cancel";
}

TEST(TWebservice, FaultTexts) {
    const ERemotableException fault(QStringLiteral("soap:Server"), QStringLiteral("Neplatný požadavek"), QString());
    EXPECT_EQ(TWebservice::PrelozChybovouHlasku(fault),
              QStringLiteral("Webová služba vrátila chybu soap:Server\r\nNeplatný požadavek"));
    const QString zuzu = QStringLiteral(
        "Chyba při ověřování přihlašovacích údajů. Zkontrolujte, prosím, jméno a heslo pro přihlašování do služby ZUZU");
    // This text holds both "verifying security for the message" and "token", so it shows which
    // rule wins.
    EXPECT_EQ(TWebservice::PrelozChybovouHlasku(DAerror::Exception(
                  QStringLiteral("An error occurred when verifying security for the message: bad security token"))),
              zuzu)
        << "the first rule replaces the text, so the third no longer applies";
    // The bare word "token" is enough, whatever surrounds it.
    EXPECT_EQ(TWebservice::PrelozChybovouHlasku(DAerror::Exception(QStringLiteral("chybí jeden token"))), zuzu);
    EXPECT_TRUE(TWebservice::PrelozChybovouHlasku(
                    DAerror::Exception(QStringLiteral("error verifying security for the message")))
                    .startsWith(QStringLiteral("Při pokusu o ověření uživatele v Systému ISPOP")));
    // With a capital T no rule matches, and the text comes back unchanged.
    EXPECT_EQ(TWebservice::PrelozChybovouHlasku(DAerror::Exception(QStringLiteral("Security Token"))),
              QStringLiteral("Security Token"))
        << "the search is case-sensitive";
}

// Inserts the body as it stands, without escaping, so callers must pass well-formed UTF-8 XML. The
// prefix s is declared here, and the fault test relies on it for s:Fault.
QByteArray envelope(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body>" +
           body + "</s:Body></s:Envelope>";
}

HttpServer::Options requiringCertificate(bool tls13Only) {
    HttpServer::Options o = HttpServer::Options::https(ca(), true);
    o.tls13Only = tls13Only;
    return o;
}

// The constructor body runs after all members exist, so files is ready to take the PKCS#12
// although it is declared last.
struct SoapService {
    HttpServer server;
    std::shared_ptr<TCertificate> certificate;
    Files files;
    explicit SoapService(bool tls13Only = false) : server(requiringCertificate(tls13Only)) {
        const QString p12 = files.write("k.p12", client().pkcs12("pw", ca().certificatePem()));
        certificate = DAcertificate::DA_LoadCertificateFile(p12, QStringLiteral("pw"));
    }
    // Lets TWebservice build the client as usual, then changes just the address and the trusted CA
    // so that the test server is accepted. A null certificate gives a client that presents none.
    // The local ws is gone on return, while the client is used afterwards.
    std::unique_ptr<THTTPRIO> rio(std::shared_ptr<const TCertificate> cert) {
        TWebservice ws(std::move(cert));
        auto r = ws.VytvorHttpRio();
        r->URL = QString::fromStdString(server.url("/egon"));
        r->Settings.tls.caPem = ca().certificatePem();
        return r;
    }
};

TEST(THTTPRIO, PostsWithTheClientCertificateAndKeepsBothTexts) {
    TWebservice::Reset();
    SoapService svc;
    svc.server.setHandler([](const ServerRequest&) {
        ServerResponse r;
        r.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
        r.body = envelope("<Odpoved>Žluťoučký</Odpoved>");
        return r;
    });
    auto rio = svc.rio(svc.certificate);
    const QByteArray request = envelope("<Zadost>Příliš</Zadost>");
    const QByteArray answer = rio->Execute(request, QStringLiteral("urn:RosCtiIco2")).Bytes();
    EXPECT_TRUE(answer.contains("Žluťoučký"));
    ASSERT_EQ(svc.server.requests().size(), 1u);
    const ServerRequest got = svc.server.requests().at(0);
    // The name is taken from the certificate the server received, which proves that the client
    // presented it.
    EXPECT_EQ(got.clientCommonName, "Technicky certifikat OVM");
    // The action is sent inside double quotes, as SOAP 1.1 expects.
    EXPECT_EQ(got.header("SOAPAction"), "\"urn:RosCtiIco2\"");
    EXPECT_EQ(got.body, request);
    EXPECT_EQ(TWebservice::LastRequest(), QString::fromUtf8(request));
    EXPECT_TRUE(TWebservice::LastResponse().contains(QStringLiteral("Žluťoučký")));
}

TEST(THTTPRIO, FaultsAndRefusedCertificates) {
    TWebservice::Reset();
    SoapService svc;
    svc.server.setHandler([](const ServerRequest&) {
        ServerResponse r;
        // A 500 whose body is a SOAP Fault must surface as ERemotableException with the fault's
        // own fields, not as a transport error. The detail is expected as plain text, without its
        // Popis element.
        r.status = 500;
        r.body = envelope(
            "<s:Fault><faultcode>s:Client</faultcode><faultstring>Chybný požadavek</faultstring>"
            "<detail><Popis>IČO chybí</Popis></detail></s:Fault>");
        return r;
    });
    auto rio = svc.rio(svc.certificate);
    try {
        rio->Execute(envelope("<Zadost/>"), QStringLiteral("urn:x"));
        ADD_FAILURE() << "no fault raised";
    } catch (const ERemotableException& e) {
        EXPECT_EQ(e.FaultCode(), QStringLiteral("s:Client"));
        EXPECT_EQ(e.message(), QStringLiteral("Chybný požadavek"));
        EXPECT_EQ(e.FaultDetail(), QStringLiteral("IČO chybí"));
    }
    // The response text is kept even though Execute() threw.
    EXPECT_TRUE(TWebservice::LastResponse().contains(QStringLiteral("Chybný požadavek")));

    // Without a certificate the service refuses the handshake: the transport error says so.
    auto bare = svc.rio(nullptr);
    try {
        bare->Execute(envelope("<Zadost/>"), QStringLiteral("urn:x"));
        ADD_FAILURE() << "the double accepted a request without a certificate";
    } catch (const ESOAPHTTPException& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("K dokončení ověření klienta je požadován certifikát")))
            << e.message().toStdString();
        EXPECT_EQ(DA_ExceptionClassName(e), QStringLiteral("ESOAPHTTPException"));
    }
    // Waits, because the server may record the failed handshake later than the client reports its
    // error.
    EXPECT_TRUE(svc.server.waitForFailedHandshakes(1)) << svc.server.failedHandshakes();

    // A certificate of another authority is refused the same way.
    TestCa other("Cizi CA");
    Files f;
    auto foreign = DAcertificate::DA_LoadCertificateFile(
        f.write("cizi.p12", other.issueClient("cizi").pkcs12("pw")), QStringLiteral("pw"));
    ASSERT_TRUE(foreign);
    auto wrong = svc.rio(std::move(foreign));
    EXPECT_THROW(wrong->Execute(envelope("<Zadost/>"), QStringLiteral("urn:x")), ESOAPHTTPException);
}

// The base registers are reached under TLS 1.2 and later; a refused certificate is
// diagnosed as such also under TLS 1.3, where the refusal comes after the handshake.
TEST(THTTPRIO, Tls13ServersAndRefusedCertificatesUnderThem) {
    TestCa other("Cizi CA");
    Files f;
    // Loaded once and shared by both server modes; each case copies the pointer, so it stays valid
    // for the next round.
    std::shared_ptr<const TCertificate> foreign = DAcertificate::DA_LoadCertificateFile(
        f.write("cizi.p12", other.issueClient("cizi").pkcs12("pw")), QStringLiteral("pw"));
    ASSERT_TRUE(foreign);
    for (const bool tls13Only : {true, false}) {
        SCOPED_TRACE(tls13Only ? "TLS 1.3 only" : "TLS 1.2 and 1.3");
        TWebservice::Reset();
        SoapService svc(tls13Only);
        svc.server.setHandler([](const ServerRequest&) {
            ServerResponse r;
            r.body = envelope("<Odpoved>ok</Odpoved>");
            return r;
        });
        struct Case {
            const char* name;
            std::shared_ptr<const TCertificate> cert;
            bool answered;
        };
        // Runs against a fresh server per TLS mode, six combinations in all. Either outcome in the
        // wrong row fails: an answer checks that c.answered is true, an exception that it is
        // false.
        for (const Case& c : {Case{"own certificate", svc.certificate, true}, Case{"no certificate", nullptr, false},
                              Case{"foreign certificate", foreign, false}}) {
            SCOPED_TRACE(c.name);
            auto rio = svc.rio(c.cert);
            try {
                const QByteArray a = rio->Execute(envelope("<Zadost/>"), QStringLiteral("urn:x")).Bytes();
                EXPECT_TRUE(c.answered);
                EXPECT_TRUE(a.contains("<Odpoved>ok</Odpoved>"));
            } catch (const ESOAPHTTPException& e) {
                EXPECT_FALSE(c.answered) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("K dokončení ověření klienta je požadován certifikát")))
                    << e.message().toStdString();
            }
        }
    }
}

TEST(THTTPRIO, AnAnswerThatIsNoSoapIsATransportError) {
    TWebservice::Reset();
    SoapService svc;
    svc.server.setHandler([](const ServerRequest&) {
        ServerResponse r;
        // Here the body holds no envelope, so the HTTP status is what the caller gets, carried by
        // ESOAPHTTPException; compare the 500 with a Fault above.
        r.status = 503;
        r.body = "<html>nedostupné</html>";
        return r;
    });
    auto rio = svc.rio(svc.certificate);
    try {
        rio->Execute(envelope("<Zadost/>"), QStringLiteral("urn:x"));
        ADD_FAILURE();
    } catch (const ESOAPHTTPException& e) {
        EXPECT_EQ(e.StatusCode(), 503);
    }
}

}  // namespace
