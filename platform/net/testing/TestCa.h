// Test certificates made at run time: a certificate authority of the test and the
// certificates it issues (servers on 127.0.0.1 / localhost, clients), and a TLS context for
// a server double over them. Used by the local HTTPS and SMTP doubles.
//
//     net::testing::TestCa ca;                                   // new key pair, self-signed
//     net::testing::KeyPair server = ca.issueServer();           // CN/SAN localhost, 127.0.0.1
//     net::testing::KeyPair client = ca.issueClient("Klient");   // clientAuth
//     SSL_CTX* ctx = net::testing::serverContext(server, &ca);   // requires a client cert
//
//     net::Settings s;  s.tls.caPem = ca.certificatePem();       // the client trusts the CA
//
// The CA and server certificates carry P-256 keys (fast to make); client certificates
// carry 2048-bit RSA keys, as state services issue them, so their PKCS#12 bundles open
// everywhere. Each TestCa is independent; nothing is written to disc unless
// writeCertificate() is called.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace net::testing {

struct KeyPair {
    QByteArray certificatePem;
    QByteArray privateKeyPem;  // unencrypted PKCS#8 PEM
    // The pair as a PKCS#12 bundle (DER), protected by the password, with the CA in it.
    QByteArray pkcs12(const std::string& password, const QByteArray& caPem = QByteArray()) const;
    // The iteration counts a bundle of pkcs12WithCounts names (0: the default of the build,
    // a small count) and its encryption: PBES2 with PBKDF2 and AES-256 (OpenSSL 3's own), or
    // the PKCS #12 PBE with 3DES of older programs.
    struct Pkcs12Counts {
        long long mac = 0;
        long long certificates = 0;  // the encrypted contents
        long long key = 0;           // the shrouded key
        bool legacyPbe = false;
    };
    // A bundle of the given counts. A count up to 100,000 is used as it is (the bundle opens
    // with the password); a larger one is set in the structures after the piece was made
    // with a small count, so that no key derivation runs with it (a count of 2^31-1 is made
    // at once; that piece no longer opens, and the MAC over contents so changed is made
    // again before the MAC's own count is set). Either way the bundle names exactly the
    // counts given.
    QByteArray pkcs12WithCounts(const std::string& password, const Pkcs12Counts& counts) const;
    // The private key PEM encrypted with the password (AES-256-CBC).
    QByteArray encryptedKeyPem(const std::string& password) const;
    // Certificate and key in DER.
    QByteArray certificateDer() const;
    QByteArray privateKeyDer() const;
};

class TestCa {
  public:
    explicit TestCa(const std::string& commonName = "Nerta Test CA");
    ~TestCa();
    TestCa(const TestCa&) = delete;
    TestCa& operator=(const TestCa&) = delete;

    QByteArray certificatePem() const { return certPem_; }
    // Writes the CA certificate as PEM to a file (for settings that take a CA file).
    void writeCertificate(const QString& path) const;

    // A server certificate for the given names; IP literals become IP SANs.
    KeyPair issueServer(const std::vector<std::string>& names = {"localhost", "127.0.0.1"}) const;
    KeyPair issueClient(const std::string& commonName) const;

  private:
    KeyPair issue(const std::string& cn, const std::vector<std::string>& names, bool server) const;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    QByteArray certPem_;
};

// A TLS 1.2+ server context with the pair as its identity. With `clientCa`, a client
// certificate issued by that CA is required (the handshake fails without one).
// The caller frees the context with SSL_CTX_free. Ignores SIGPIPE in the test process.
SSL_CTX* serverContext(const KeyPair& identity, const TestCa* clientCa = nullptr);

// The listening socket of a server double: TCP on 127.0.0.1 on a free port (returned),
// and a pipe whose read end wakes the double's poll loop when it stops. `who` names the
// double in the error of a failed set-up.
int openLoopbackListener(const char* who, int backlog, int& listenFd, int wakePipe[2]);
// Wakes the poll loop (before joining the double's thread) and closes both afterwards.
void wakeListener(const int wakePipe[2]);
void closeLoopbackListener(int listenFd, int wakePipe[2]);

// The subject common name of the peer's certificate of an established TLS connection
// (empty when the peer sent none).
std::string peerCommonName(const void* ssl);

}  // namespace net::testing
