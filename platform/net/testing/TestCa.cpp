/*
 * Creates a throw-away certificate authority in memory, issues server and client certificates from
 * it, and exports them as PEM, DER or PKCS#12. Certificates are built in a fixed order: newCert()
 * fills in the basics, the caller sets the issuer and the extensions, and signing comes last
 * because the signature covers all of it. A KeyPair holds PEM text, which its export methods parse
 * again when called. The rest serves the server doubles: a TLS context from such a pair, and a
 * loopback listener with a pipe that wakes its thread.
 */
#include "TestCa.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QFile>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <csignal>
#include <memory>
#include <stdexcept>

namespace net::testing {

namespace {

[[noreturn]] void fail(const char* what) {
    char buf[256] = {0};
    // Takes the oldest entry of this thread's OpenSSL error queue, which is usually the root
    // cause.
    ERR_error_string_n(ERR_get_error(), buf, sizeof buf);
    throw std::runtime_error(std::string("test CA: ") + what + ": " + buf);
}

// The CA and the servers get P-256 keys (made in a millisecond); a client gets the 2048-bit
// RSA key that state services issue, which is what its PKCS#12 bundle and signatures carry.
enum class KeyKind { Ec, Rsa };

// The caller owns the key and frees it with EVP_PKEY_free.
EVP_PKEY* newKey(KeyKind kind) {
    EVP_PKEY* k = kind == KeyKind::Rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
    if (!k) fail("key generation");
    return k;
}

QByteArray bioText(BIO* bio) {
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // The pointer leads into memory of the BIO; QByteArray copies it, so the result outlives the
    // BIO.
    return QByteArray(data, static_cast<qsizetype>(n));
}

QByteArray certToPem(X509* c) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bio.get(), c);
    return bioText(bio.get());
}

// With a password the key is written as PKCS#8 encrypted with AES-256-CBC, without one in the
// clear.
QByteArray keyToPem(EVP_PKEY* k, const std::string* password = nullptr) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (password)
        PEM_write_bio_PKCS8PrivateKey(bio.get(), k, EVP_aes_256_cbc(), password->data(),
                                      static_cast<int>(password->size()), nullptr, nullptr);
    else
        PEM_write_bio_PrivateKey(bio.get(), k, nullptr, nullptr, 0, nullptr, nullptr);
    return bioText(bio.get());
}

// Returns null when the text holds no readable certificate; otherwise the caller frees the result.
// The BIO reads straight from the bytes of pem without a copy.
X509* pemToCert(const QByteArray& pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    return PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
}

EVP_PKEY* pemToKey(const QByteArray& pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), BIO_free);
    return PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
}

// The value uses OpenSSL's configuration syntax, where a leading "critical," sets that flag. The
// issuer is needed for the authority key identifier, which is derived from its certificate; a
// self-signed CA passes itself.
void addExt(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) fail("extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext has stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

X509* newCert(EVP_PKEY* key, const std::string& cn, long days) {
    X509* c = X509_new();
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(c, 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // With the top bit clear the number is encoded in at most 16 bytes; a set bit would need a
    // leading zero byte to stay positive.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(c));
    BN_free(bn);
    // Valid from one hour ago, so a peer whose clock runs slightly behind accepts it.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), days * 86400L);
    X509_set_pubkey(c, key);
    // This is the certificate's own name object, not a copy, so the entries added below go
    // straight into it.
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Nerta test"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    return c;
}

bool isIp(const std::string& s) {
    // 16 bytes hold the longer of the two forms, IPv6.
    unsigned char buf[16];
    return inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1;
}

}  // namespace

TestCa::TestCa(const std::string& commonName) {
    key_ = newKey(KeyKind::Ec);
    cert_ = newCert(key_, commonName, 30);
    // Subject and issuer are equal, which makes this a self-signed root.
    X509_set_issuer_name(cert_, X509_get_subject_name(cert_));
    addExt(cert_, cert_, NID_basic_constraints, "critical,CA:TRUE");
    addExt(cert_, cert_, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Needed later: issue() adds an authority key identifier with "keyid:always", which is taken
    // from this extension and fails without it.
    addExt(cert_, cert_, NID_subject_key_identifier, "hash");
    // After the extensions, as a later change would break the signature.
    if (!X509_sign(cert_, key_, EVP_sha256())) fail("CA signature");
    certPem_ = certToPem(cert_);
}

TestCa::~TestCa() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
}

void TestCa::writeCertificate(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(certPem_) != certPem_.size())
        throw std::runtime_error("test CA: cannot write " + path.toStdString());
}

KeyPair TestCa::issueServer(const std::vector<std::string>& names) const {
    // The first name also becomes the common name; all of them go into the alternative names.
    return issue(names.empty() ? std::string("localhost") : names.front(), names, true);
}

KeyPair TestCa::issueClient(const std::string& commonName) const {
    return issue(commonName, {}, false);
}

KeyPair TestCa::issue(const std::string& cn, const std::vector<std::string>& names,
                      bool server) const {
    EVP_PKEY* key = newKey(server ? KeyKind::Ec : KeyKind::Rsa);
    // Valid for 7 days against 30 for the CA.
    X509* c = newCert(key, cn, 7);
    X509_set_issuer_name(c, X509_get_subject_name(cert_));
    addExt(c, cert_, NID_basic_constraints, "critical,CA:FALSE");
    // Key encipherment is an RSA use, so just the client's RSA key gets it; a P-256 key signs.
    addExt(c, cert_, NID_key_usage,
           server ? "critical,digitalSignature" : "critical,digitalSignature,keyEncipherment");
    addExt(c, cert_, NID_ext_key_usage, server ? "serverAuth" : "clientAuth");
    addExt(c, cert_, NID_authority_key_identifier, "keyid:always");
    if (!names.empty()) {
        std::string san;
        for (const std::string& n : names) {
            if (!san.empty()) san += ",";
            // The type has to fit: clients compare a numeric address with IP entries and a host
            // name with DNS entries.
            san += (isIp(n) ? "IP:" : "DNS:") + n;
        }
        addExt(c, cert_, NID_subject_alt_name, san);
    }
    // Signed with the key of the CA, not with the new key.
    if (!X509_sign(c, key_, EVP_sha256())) fail("signature");
    KeyPair p{certToPem(c), keyToPem(key)};
    X509_free(c);
    EVP_PKEY_free(key);
    return p;
}

QByteArray KeyPair::pkcs12(const std::string& password, const QByteArray& caPem) const {
    X509* c = pemToCert(certificatePem);
    EVP_PKEY* k = pemToKey(privateKeyPem);
    STACK_OF(X509)* ca = nullptr;
    if (!caPem.isEmpty()) {
        // The stack owns the certificate pushed here, and sk_X509_pop_free releases both. One
        // certificate is read from caPem, the first.
        ca = sk_X509_new_null();
        sk_X509_push(ca, pemToCert(caPem));
    }
    // The zeros choose OpenSSL's default algorithms and iteration counts. The inputs are not taken
    // over, so they are freed below.
    PKCS12* p12 = PKCS12_create(password.c_str(), "test", k, c, ca, 0, 0, 0, 0, 0);
    if (!p12) fail("PKCS#12");
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    i2d_PKCS12_bio(bio.get(), p12);
    QByteArray out = bioText(bio.get());
    PKCS12_free(p12);
    if (ca) sk_X509_pop_free(ca, X509_free);
    X509_free(c);
    EVP_PKEY_free(k);
    return out;
}

namespace {

// Sets the iteration count of a PBE algorithm (PKCS #12 PBE or PBES2 with PBKDF2).
void setPbeCount(X509_ALGOR* alg, long long count) {
    // A count of 0 means leave as it is, which is how patched() marks a value that needs no
    // change.
    if (!alg || count <= 0) return;
    if (OBJ_obj2nid(alg->algorithm) == NID_pbes2) {
        // Unpacking yields a decoded copy, so a change takes effect only once it is packed back.
        PBE2PARAM* pbe2 = static_cast<PBE2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBE2PARAM), alg->parameter));
        if (!pbe2) fail("PBES2 parameters");
        PBKDF2PARAM* kdf =
            static_cast<PBKDF2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBKDF2PARAM), pbe2->keyfunc->parameter));
        if (!kdf) fail("PBKDF2 parameters");
        ASN1_INTEGER_set_int64(kdf->iter, count);
        // The inner structure is packed first. The other way round, the outer one would be encoded
        // with the old count.
        ASN1_TYPE_pack_sequence(ASN1_ITEM_rptr(PBKDF2PARAM), kdf, &pbe2->keyfunc->parameter);
        ASN1_TYPE_pack_sequence(ASN1_ITEM_rptr(PBE2PARAM), pbe2, &alg->parameter);
        PBKDF2PARAM_free(kdf);
        PBE2PARAM_free(pbe2);
        return;
    }
    PBEPARAM* pbe = static_cast<PBEPARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBEPARAM), alg->parameter));
    if (!pbe) fail("PBE parameters");
    ASN1_INTEGER_set_int64(pbe->iter, count);
    ASN1_TYPE_pack_sequence(ASN1_ITEM_rptr(PBEPARAM), pbe, &alg->parameter);
    PBEPARAM_free(pbe);
}

}  // namespace

// Builds a bundle whose three iteration counts are chosen one by one. A count above the limit is
// merely declared: the data is made with 2 rounds, so it cannot be decrypted or verified under the
// stated number, but making it costs no time.
QByteArray KeyPair::pkcs12WithCounts(const std::string& password, const Pkcs12Counts& counts) const {
    // Put together as PKCS12_create does (the certificate encrypted, the key shrouded, both
    // named by one local key id), each piece set to its count before it is encoded.
    X509* c = pemToCert(certificatePem);
    EVP_PKEY* k = pemToKey(privateKeyPem);
    const int nid = counts.legacyPbe ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc;
    unsigned char keyId[EVP_MAX_MD_SIZE];
    unsigned int keyIdLen = 0;
    X509_digest(c, EVP_sha1(), keyId, &keyIdLen);
    STACK_OF(PKCS12_SAFEBAG)* certBags = nullptr;
    PKCS12_SAFEBAG* certBag = PKCS12_add_cert(&certBags, c);
    STACK_OF(PKCS12_SAFEBAG)* keyBags = nullptr;
    // A count a test can afford is used as it is; a larger one is set afterwards.
    constexpr long long kMade = 100000;
    const auto made = [](long long n) { return n > 0 && n <= kMade ? int(n) : 2; };
    const auto patched = [](long long n) { return n > kMade ? n : 0; };
    PKCS12_SAFEBAG* keyBag = PKCS12_add_key(&keyBags, k, 0, made(counts.key), nid, password.c_str());
    // The bags hold their own encoded copies by now.
    X509_free(c);
    EVP_PKEY_free(k);
    if (!certBag || !keyBag) fail("PKCS#12 bags");
    PKCS12_add_localkeyid(certBag, keyId, int(keyIdLen));
    PKCS12_add_localkeyid(keyBag, keyId, int(keyIdLen));
    X509_ALGOR* keyAlg = nullptr;
    // Points into the key bag itself, so the new count lands there. This must happen before
    // PKCS12_add_safe encodes the bag.
    X509_SIG_getm(const_cast<X509_SIG*>(PKCS12_SAFEBAG_get0_pkcs8(keyBag)), &keyAlg, nullptr);
    setPbeCount(keyAlg, patched(counts.key));
    STACK_OF(PKCS7)* safes = nullptr;
    // The certificates go first, at index 0, where their algorithm is looked up below. The key's
    // safe is left unencrypted with -1, because the key bag is already encrypted on its own.
    if (!PKCS12_add_safe(&safes, certBags, nid, made(counts.certificates), password.c_str()) ||
        !PKCS12_add_safe(&safes, keyBags, -1, 0, nullptr))
        fail("PKCS#12 contents");
    sk_PKCS12_SAFEBAG_pop_free(certBags, PKCS12_SAFEBAG_free);
    sk_PKCS12_SAFEBAG_pop_free(keyBags, PKCS12_SAFEBAG_free);
    // Has to precede PKCS12_add_safes, which encodes the safes into the bundle.
    setPbeCount(sk_PKCS7_value(safes, 0)->d.encrypted->enc_data->algorithm, patched(counts.certificates));
    PKCS12* p12 = PKCS12_add_safes(safes, 0);
    sk_PKCS7_pop_free(safes, PKCS7_free);
    if (!p12) fail("PKCS#12");
    // Computed over the encoded contents, so it must follow the changes to the key and certificate
    // counts.
    if (!PKCS12_set_mac(p12, password.c_str(), -1, nullptr, 0, made(counts.mac), nullptr)) fail("PKCS#12 MAC");
    if (patched(counts.mac) > 0) {
        const ASN1_INTEGER* iter = nullptr;
        PKCS12_get0_mac(nullptr, nullptr, nullptr, &iter, p12);
        if (!iter) fail("PKCS#12 MAC count");
        // The pointer leads into p12, so writing through it changes the bundle that is encoded
        // next.
        ASN1_INTEGER_set_int64(const_cast<ASN1_INTEGER*>(iter), counts.mac);
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    i2d_PKCS12_bio(bio.get(), p12);
    QByteArray out = bioText(bio.get());
    PKCS12_free(p12);
    return out;
}

QByteArray KeyPair::encryptedKeyPem(const std::string& password) const {
    EVP_PKEY* k = pemToKey(privateKeyPem);
    QByteArray out = keyToPem(k, &password);
    EVP_PKEY_free(k);
    return out;
}

QByteArray KeyPair::certificateDer() const {
    X509* c = pemToCert(certificatePem);
    unsigned char* buf = nullptr;
    // With a null buffer OpenSSL allocates one of the right size, which is copied and then given
    // back with OPENSSL_free.
    const int n = i2d_X509(c, &buf);
    QByteArray out(reinterpret_cast<const char*>(buf), n);
    OPENSSL_free(buf);
    X509_free(c);
    return out;
}

QByteArray KeyPair::privateKeyDer() const {
    EVP_PKEY* k = pemToKey(privateKeyPem);
    unsigned char* buf = nullptr;
    const int n = i2d_PrivateKey(k, &buf);
    QByteArray out(reinterpret_cast<const char*>(buf), n);
    OPENSSL_free(buf);
    EVP_PKEY_free(k);
    return out;
}

// The caller owns the context and frees it with SSL_CTX_free. Without clientCa no client
// certificate is asked for.
SSL_CTX* serverContext(const KeyPair& identity, const TestCa* clientCa) {
    // OpenSSL writes to the socket with write(2): a peer that hung up must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) fail("server context");
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    X509* c = pemToCert(identity.certificatePem);
    EVP_PKEY* k = pemToKey(identity.privateKeyPem);
    bool ok = c && k && SSL_CTX_use_certificate(ctx, c) == 1 && SSL_CTX_use_PrivateKey(ctx, k) == 1;
    // The context keeps its own references; freeing null after a failed parse does nothing.
    X509_free(c);
    EVP_PKEY_free(k);
    if (!ok) {
        SSL_CTX_free(ctx);
        fail("server identity");
    }
    if (clientCa) {
        X509_STORE* store = SSL_CTX_get_cert_store(ctx);
        X509* caCert = pemToCert(clientCa->certificatePem());
        X509_STORE_add_cert(store, caCert);
        // The list of acceptable issuers sent to the client.
        STACK_OF(X509_NAME)* names = sk_X509_NAME_new_null();
        sk_X509_NAME_push(names, X509_NAME_dup(X509_get_subject_name(caCert)));
        // The context takes over the list, so names is not freed here.
        SSL_CTX_set_client_CA_list(ctx, names);
        X509_free(caCert);
        // The second flag makes the certificate compulsory; with SSL_VERIFY_PEER alone a client
        // that sends none would still be let in.
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    return ctx;
}

std::string peerCommonName(const void* sslPtr) {
    SSL* ssl = const_cast<SSL*>(static_cast<const SSL*>(sslPtr));
    // Adds a reference, hence the X509_free below.
    X509* peer = SSL_get1_peer_certificate(ssl);
    if (!peer) return {};
    char buf[256] = {0};
    // Cuts a name after 255 characters; with no common name the zeroed buffer gives an empty
    // string.
    X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, buf, sizeof buf);
    X509_free(peer);
    return buf;
}

// Hands the descriptors back through its arguments and returns the port in host byte order. The
// socket already listens on return, so clients can connect before the server thread first polls.
int openLoopbackListener(const char* who, int backlog, int& listenFd, int wakePipe[2]) {
    const std::string name(who);
    if (::pipe2(wakePipe, O_CLOEXEC) != 0) throw std::runtime_error(name + ": pipe");
    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) throw std::runtime_error(name + ": socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Bound to the loopback interface, so other machines cannot reach it.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // a free port
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd, backlog) != 0)
        throw std::runtime_error(name + ": bind");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    // getsockname has replaced the 0 with the port that the system chose.
    return ntohs(addr.sin_port);
}

void wakeListener(const int wakePipe[2]) {
    char x = 1;
    // One byte is enough: the server threads poll the pipe without reading it, so it stays ready
    // for their later waits too.
    [[maybe_unused]] ssize_t n = ::write(wakePipe[1], &x, 1);
}

// To be called after the server thread has been joined, since it polls these descriptors.
void closeLoopbackListener(int listenFd, int wakePipe[2]) {
    ::close(listenFd);
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
}

}  // namespace net::testing
