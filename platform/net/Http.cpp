/*
 * Runs one HTTP or HTTPS request through libcurl and turns each failure into a NetError with a
 * Czech message. perform loads the client certificate once, then calls performOnce for each hop,
 * judging every redirect itself before following it. During a hop the libcurl callbacks share one
 * Transfer: they fill the Response, enforce the size limit, report phases and record why they
 * stopped the transfer. translate reads those records and the still open handle afterwards, so it
 * has to run before the handle is freed.
 */
#include "Http.h"

#include "Pkcs12Cost.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace net {

namespace {

void globalInit() {
    // libcurl's global set-up must be done once before handles are used; concurrent first callers
    // wait here until it has finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string trim(const std::string& s) {
    // Narrows the half-open range [b, e) from both ends: " a b " ends with b = 1 and e = 4 and
    // gives "a b". Text of nothing but white space gives an empty string.
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool iequals(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The host of a URL for messages (never the user information or the query).
std::string hostOf(const std::string& url) {
    // An address that cannot be parsed gives "?", so a message still reads as a sentence. Schemes
    // libcurl does not support are parsed too, which lets an error about such a scheme name its
    // host.
    std::string host;
    if (CURLU* u = curl_url()) {
        if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
            char* h = nullptr;
            if (curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK && h) {
                host = h;
                curl_free(h);
            }
        }
        curl_url_cleanup(u);
    }
    return host.empty() ? std::string("?") : host;
}

std::string opensslError() {
    // Takes the oldest error of this thread's OpenSSL queue and drops the rest, so a later failure
    // is not explained by a leftover of this one.
    unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (!e) return {};
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}

// Client certificate loaded with OpenSSL, applied to each TLS context libcurl creates.
struct LoadedCert {
    // All three are owned here. The destructor frees them, also when loadCert throws halfway; the
    // OpenSSL free functions accept null for cert and key.
    X509* cert = nullptr;
    EVP_PKEY* key = nullptr;
    STACK_OF(X509)* chain = nullptr;
    LoadedCert() = default;
    // A copy would free the same OpenSSL objects a second time.
    LoadedCert(const LoadedCert&) = delete;
    LoadedCert& operator=(const LoadedCert&) = delete;
    ~LoadedCert() {
        X509_free(cert);
        EVP_PKEY_free(key);
        if (chain) sk_X509_pop_free(chain, X509_free);
    }
};

// OpenSSL calls this for an encrypted PEM key. The password goes into its buffer without a
// terminating zero; the returned length tells where it ends.
int pemPassword(char* buf, int size, int, void* userdata) {
    const std::string* pw = static_cast<const std::string*>(userdata);
    int n = static_cast<int>(std::min<size_t>(pw->size(), static_cast<size_t>(size)));
    std::memcpy(buf, pw->data(), static_cast<size_t>(n));
    return n;
}

[[noreturn]] void certFail(const std::string& what) {
    // Reads the OpenSSL queue, so call it directly after the failing call, before anything else
    // clears or adds errors.
    std::string detail = opensslError();
    throw NetError(ErrorKind::ClientCertificate,
                   "Klientský certifikát nelze použít: " + what +
                       (detail.empty() ? std::string() : " (" + detail + ")"));
}

// Accepts either a PKCS#12 bundle or a certificate with its key, in PEM or DER. The result always
// holds a certificate and the key that matches it; anything less ends in a NetError of kind
// ClientCertificate.
std::unique_ptr<LoadedCert> loadCert(const ClientCertificate& c) {
    ERR_clear_error();
    auto out = std::make_unique<LoadedCert>();
    // Each of the three inputs is measured on its own, before any parser sees it.
    if (c.pkcs12.size() > MaxCertificateBytes || c.certificatePem.size() > MaxCertificateBytes ||
        c.privateKeyPem.size() > MaxCertificateBytes)
        throw NetError(ErrorKind::ClientCertificate,
                       "Klientský certifikát nelze použít: je větší než " + std::to_string(MaxCertificateBytes / 1024) +
                           " kB");
    // A PKCS#12 bundle wins: the PEM fields are then not looked at.
    if (!c.pkcs12.isEmpty()) {
        // Must stay ahead of PKCS12_parse, which derives keys with the iteration counts written in
        // the file itself.
        checkPkcs12Cost(pkcs12Cost(c.pkcs12, c.password));
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(c.pkcs12.constData(), static_cast<int>(c.pkcs12.size())), BIO_free);
        PKCS12* p12 = d2i_PKCS12_bio(bio.get(), nullptr);
        if (!p12) certFail("soubor PKCS#12 nelze přečíst");
        bool ok = PKCS12_parse(p12, c.password.c_str(), &out->key, &out->cert, &out->chain) == 1;
        // Freed before the result is tested, because certFail throws and would skip it.
        PKCS12_free(p12);
        if (!ok) certFail("soubor PKCS#12 nelze otevřít (chybné heslo?)");
    } else {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(c.certificatePem.constData(), static_cast<int>(c.certificatePem.size())),
            BIO_free);
        out->cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
        if (!out->cert) {  // DER
            ERR_clear_error();
            // d2i_X509 moves the pointer it is given past the data it read, hence a local pointer.
            const auto* p = reinterpret_cast<const unsigned char*>(c.certificatePem.constData());
            out->cert = d2i_X509(nullptr, &p, static_cast<long>(c.certificatePem.size()));
        }
        if (!out->cert) certFail("certifikát nelze přečíst");
        // The BIO stands behind the first certificate, so further certificates in the same PEM
        // data become the chain, in file order.
        while (X509* extra = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
            if (!out->chain) out->chain = sk_X509_new_null();
            // The stack takes over the certificate; sk_X509_pop_free in the destructor releases it
            // with the stack.
            sk_X509_push(out->chain, extra);
        }
        // Running out of certificates leaves an error in the queue, which certFail would otherwise
        // give as the reason for a later, unrelated failure.
        ERR_clear_error();  // the end of the PEM data
        // Without a separate key the certificate data is searched for one. It needs a new BIO,
        // since the first has been read to its end.
        const QByteArray& keyPem = c.privateKeyPem.isEmpty() ? c.certificatePem : c.privateKeyPem;
        std::unique_ptr<BIO, decltype(&BIO_free)> kbio(
            BIO_new_mem_buf(keyPem.constData(), static_cast<int>(keyPem.size())), BIO_free);
        std::string pw = c.password;
        out->key = PEM_read_bio_PrivateKey(kbio.get(), nullptr, pemPassword, &pw);
        // DER is tried only for a key given separately; certificate data that also carries the key
        // has to be PEM.
        if (!out->key && !c.privateKeyPem.isEmpty()) {  // DER (PKCS#8 or traditional)
            ERR_clear_error();
            const auto* p = reinterpret_cast<const unsigned char*>(keyPem.constData());
            out->key = d2i_AutoPrivateKey(nullptr, &p, static_cast<long>(keyPem.size()));
        }
        if (!out->key) certFail("soukromý klíč nelze přečíst (chybné heslo?)");
    }
    if (!out->cert || !out->key) certFail("chybí certifikát nebo klíč");
    // Compares the public key in the certificate with the private key, so a mismatched pair fails
    // here and not during a handshake.
    if (X509_check_private_key(out->cert, out->key) != 1)
        certFail("soukromý klíč nepatří k certifikátu");
    return out;
}

// libcurl calls this while setting up a TLS context, before the handshake. OpenSSL takes its own
// references, so the LoadedCert keeps its objects and can serve several hops. A failure returns
// CURLE_SSL_CERTPROBLEM, which translate has a message for.
CURLcode applyCert(CURL*, void* sslctx, void* userptr) {
    auto* ctx = static_cast<SSL_CTX*>(sslctx);
    auto* c = static_cast<LoadedCert*>(userptr);
    // The certificate goes in before the key, because OpenSSL checks a new key against the
    // certificate already set.
    if (SSL_CTX_use_certificate(ctx, c->cert) != 1) return CURLE_SSL_CERTPROBLEM;
    if (SSL_CTX_use_PrivateKey(ctx, c->key) != 1) return CURLE_SSL_CERTPROBLEM;
    if (c->chain) {
        for (int i = 0; i < sk_X509_num(c->chain); ++i)
            if (SSL_CTX_add1_chain_cert(ctx, sk_X509_value(c->chain, i)) != 1)
                return CURLE_SSL_CERTPROBLEM;
    }
    return CURLE_OK;
}

// The state of one exchange, passed to the callbacks as their user pointer. It owns nothing:
// performOnce keeps the response, settings and handle alive. The flags exist because libcurl
// reports a stop by a callback only with a general code.
struct Transfer {
    Response* response = nullptr;
    const Settings* settings = nullptr;
    CURL* handle = nullptr;
    bool tooLarge = false;
    bool cancelled = false;
    bool sinkFailed = false;
    long long sunk = 0;  // bytes handed to Settings::bodySink
    int phasesReported = 0;  // how many of the steps (Phase) were reported

    // Reports the steps up to and including pUpTo not yet reported.
    void reportPhases(int pUpTo) {
        // Each step is reported once and in order, including those skipped between two calls;
        // pUpTo = -1 reports none. The counter advances even without a phase callback, and
        // requestMayHaveLeft relies on that.
        for (; phasesReported <= pUpTo && phasesReported <= int(Phase::Receiving); ++phasesReported)
            if (settings->phase) settings->phase(Phase(phasesReported));
    }
};

// The step the sending reached by libcurl's times; -1 before the connection. (The answer's
// step comes with its first header line.)
int reachedPhase(CURL* h, curl_off_t ultotal, curl_off_t ulnow) {
    curl_off_t pre = 0;
    if (curl_easy_getinfo(h, CURLINFO_PRETRANSFER_TIME_T, &pre) != CURLE_OK || pre <= 0) return -1;
    // With a body of 1000 bytes, 400 sent means Connected and 1000 means Sent. Without a body
    // ultotal is 0, so the request counts as Sent at once.
    return ultotal > 0 && ulnow < ultotal ? int(Phase::Connected) : int(Phase::Sent);
}

// libcurl passes one complete header line per call. Returning anything but len would abort the
// transfer.
size_t onHeader(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * n;
    std::string line(data, len);
    t->reportPhases(int(Phase::Receiving));
    Response& r = *t->response;
    if (line.rfind("HTTP/", 0) == 0) {  // a new response (after 100 Continue or a redirect)
        // Only the last response is kept: after a 100 Continue followed by a 200, the lines of the
        // 100 are gone.
        r.rawHeaders.clear();
        r.headers.clear();
        r.statusLine = trim(line);
    }
    r.rawHeaders += line;
    std::string body = trim(line);
    // The status line and the blank line closing the headers stay in rawHeaders but make no entry
    // in headers.
    if (body.empty() || body.rfind("HTTP/", 0) == 0) return len;
    // Only the first colon separates: "Host: a:80" gives the name "Host" and the value "a:80".
    size_t colon = body.find(':');
    if (colon == std::string::npos) return len;
    r.headers.push_back({trim(body.substr(0, colon)), trim(body.substr(colon + 1))});
    return len;
}

size_t onBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * n;
    const long long limit = t->settings->maxBodyBytes;
    long status = 0;
    // Only bodies of 2xx answers go to the sink. An error page or a redirect's body is collected
    // in the response instead, so the caller's sink receives no such text.
    const bool sink = t->settings->bodySink &&
                      curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 &&
                      status < 300;
    const long long had = sink ? t->sunk : static_cast<long long>(t->response->body.size());
    // Checked before the block is stored: with a limit of 100 and 90 bytes held, 10 more pass and
    // 11 stop the transfer. A limit of 0 or less means none.
    if (limit > 0 && had + static_cast<long long>(len) > limit) {
        t->tooLarge = true;
        return 0;  // stops the transfer with CURLE_WRITE_ERROR
    }
    if (sink) {
        if (!t->settings->bodySink(data, len)) {
            t->sinkFailed = true;
            return 0;
        }
        t->sunk += static_cast<long long>(len);
        return len;
    }
    t->response->body.append(data, static_cast<qsizetype>(len));
    return len;
}

// A non-zero result makes libcurl end the transfer. The cancel flag comes first, so a cancelled
// transfer reports no further phase or progress.
int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    if (t->settings->cancel && t->settings->cancel->load()) {
        t->cancelled = true;
        return 1;
    }
    if (t->settings->phase) t->reportPhases(reachedPhase(t->handle, ultotal, ulnow));
    if (t->settings->progress) {
        if (!t->settings->progress(dlnow, dltotal)) {
            t->cancelled = true;
            return 1;
        }
    }
    return 0;
}

std::string noProxyList() {
    std::string list;
    // The lower-case name wins when both variables are set; an empty one is passed over.
    for (const char* var : {"no_proxy", "NO_PROXY"}) {
        if (const char* v = std::getenv(var); v && *v) {
            list = v;
            break;
        }
    }
    if (list == "*") return list;
    if (!list.empty()) list += ",";
    return list + "localhost,127.0.0.1,::1";
}

// A TLS alert by which a server refuses the client's certificate, as OpenSSL words it.
bool clientCertificateRefused(const std::string& detail) {
    // Matched as parts of the text, because OpenSSL puts a protocol name in front, as in "tlsv1
    // alert unknown ca".
    static const char* const alerts[] = {"alert certificate required", "alert bad certificate",
                                         "alert unknown ca",           "alert certificate unknown",
                                         "alert access denied",        "alert certificate revoked",
                                         "alert certificate expired",  "alert unsupported certificate"};
    for (const char* a : alerts)
        if (detail.find(a) != std::string::npos) return true;
    return false;
}

// Whether anything of the request may have left for the server: the connection (with its
// TLS handshake) was made and the transfer began, a byte of it was counted as sent, or an
// answer began. Before that (name look-up, connect, handshake) nothing was sent.
bool requestMayHaveLeft(CURL* h, const Transfer& t) {
    // Any one sign is enough, and a query that fails just leaves the decision to the next. The
    // handle must still hold the figures of the finished transfer.
    curl_off_t pre = 0, uploaded = 0;
    long headerBytes = 0;
    if (curl_easy_getinfo(h, CURLINFO_PRETRANSFER_TIME_T, &pre) == CURLE_OK && pre > 0) return true;
    if (curl_easy_getinfo(h, CURLINFO_REQUEST_SIZE, &headerBytes) == CURLE_OK && headerBytes > 0) return true;
    if (curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK && uploaded > 0) return true;
    return t.phasesReported > 0;
}

// The order of the tests matters. Stops made by our own callbacks come first, since their libcurl
// code would say only that writing failed or a callback aborted; then the refused certificate,
// which can arrive under several codes; then the code itself.
NetError translate(CURLcode code, const Transfer& t, const std::string& url, const char* errbuf,
                   const Settings& s) {
    const std::string host = hostOf(url);
    const std::string detail = errbuf && *errbuf ? std::string(" (") + errbuf + ")" : std::string();
    // A server that refuses the client certificate handles no request of that connection,
    // also when it says so after the handshake (TLS 1.3).
    const bool reached = requestMayHaveLeft(t.handle, t) && !clientCertificateRefused(errbuf ? errbuf : "");
    // Every error carries the libcurl code and whether the request may have reached the server.
    // withDetail = false leaves out libcurl's own text.
    auto err = [&](ErrorKind k, const std::string& msg, bool withDetail = true) {
        return NetError(k, msg + (withDetail ? detail : std::string()), code, reached);
    };
    // tooLarge is set when onBody counted past the limit; CURLE_FILESIZE_EXCEEDED comes when the
    // server announced too large a size beforehand.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // Whole megabytes, rounded down but at least 1: a limit of 500000 bytes is shown as 1 MB.
        const long long mb = std::max<long long>(1, s.maxBodyBytes / (1024 * 1024));
        return err(ErrorKind::TooLarge,
                   "Odpověď serveru " + host + " je větší než povolených " + std::to_string(mb) +
                       " MB.",
                   false);
    }
    if (t.sinkFailed) return err(ErrorKind::Receive, "Přijatá data nelze uložit.", false);
    if (t.cancelled || code == CURLE_ABORTED_BY_CALLBACK)
        return err(ErrorKind::Cancelled, "Přenos byl přerušen.", false);
    // The server's TLS alert about the client certificate: in the handshake under TLS 1.2,
    // in the first record read after it under TLS 1.3 (then a receive or send error).
    if (clientCertificateRefused(errbuf ? errbuf : ""))
        return err(ErrorKind::CertificateRefused,
                   "Server " + host + " odmítl klientský certifikát (k dokončení ověření klienta je požadován certifikát).");
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return err(ErrorKind::InvalidUrl, "Neplatná adresa serveru.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return err(ErrorKind::Resolve, "Název serveru " + host + " nelze přeložit.");
    case CURLE_COULDNT_CONNECT:
        return err(ErrorKind::Connect, "Nelze se připojit k serveru " + host + ".");
    case CURLE_OPERATION_TIMEDOUT:
        return err(ErrorKind::Timeout, "Server " + host + " neodpověděl v nastaveném čase.", false);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return err(ErrorKind::PeerCertificate, "Certifikát serveru " + host + " nelze ověřit.");
    case CURLE_SSL_CERTPROBLEM:
        return err(ErrorKind::ClientCertificate, "Klientský certifikát nelze použít.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
        return err(ErrorKind::Tls,
                   "Zabezpečené spojení se serverem " + host + " se nepodařilo navázat.");
    case CURLE_SEND_ERROR:
        return err(ErrorKind::Send, "Odeslání požadavku na server " + host + " selhalo.");
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
        return err(ErrorKind::Receive, "Příjem odpovědi ze serveru " + host + " selhal.");
    default:
        return err(ErrorKind::Other, std::string("Chyba přenosu: ") + curl_easy_strerror(code) + ".");
    }
}

bool hasHeader(const Headers& h, const char* name) {
    return std::any_of(h.begin(), h.end(), [&](const Header& x) { return iequals(x.name, name); });
}

}  // namespace

std::string Response::header(const std::string& name) const {
    // The first header of that name wins. A missing header and one with an empty value both give
    // an empty string.
    for (const Header& h : headers)
        if (iequals(h.name, name)) return h.value;
    return {};
}

void checkClientCertificate(const ClientCertificate& cert) {
    // An absent certificate gets its own message; loadCert would call it unreadable.
    if (cert.empty()) throw NetError(ErrorKind::ClientCertificate, "Klientský certifikát chybí.");
    // The loaded certificate is dropped at once: only the exceptions matter, and no connection is
    // made.
    loadCert(cert);
}

namespace {

using Clock = std::chrono::steady_clock;

// ok needs a scheme and a host; port and path may stay empty even then.
struct UrlParts {
    std::string scheme, host, port, path;
    bool ok = false;
};

UrlParts partsOf(const std::string& url) {
    UrlParts p;
    CURLU* u = curl_url();
    if (!u) return p;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        auto get = [&](CURLUPart part, std::string& out, unsigned flags) {
            char* v = nullptr;
            if (curl_url_get(u, part, &v, flags) == CURLUE_OK && v) {
                out = v;
                curl_free(v);
                return true;
            }
            return false;
        };
        // The port below is filled in with the scheme's default, so an https address without a
        // port and one with :443 compare as the same server in perform.
        p.ok = get(CURLUPART_SCHEME, p.scheme, 0) && get(CURLUPART_HOST, p.host, 0);
        get(CURLUPART_PORT, p.port, CURLU_DEFAULT_PORT);
        get(CURLUPART_PATH, p.path, 0);
        // Scheme and host are case-insensitive; lower case lets perform compare them directly.
        std::transform(p.scheme.begin(), p.scheme.end(), p.scheme.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::transform(p.host.begin(), p.host.end(), p.host.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    curl_url_cleanup(u);
    return p;
}

// An address for messages: scheme, host, port and path; never user information or query.
std::string shownUrl(const UrlParts& p, const std::string& raw) {
    if (!p.ok) return hostOf(raw);
    return p.scheme + "://" + p.host + (p.port.empty() ? std::string() : ":" + p.port) + p.path;
}

// Headers that carry nothing of the caller's identity and may go to another host.
bool plainHeader(const std::string& name) {
    static const char* const plain[] = {"accept", "accept-language", "accept-encoding", "accept-charset",
                                        "cache-control", "pragma", "range"};
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Covers conditional headers such as If-None-Match. A name not known here counts as
    // identifying the caller, so Authorization or a custom token header keeps a redirect from
    // going to another host.
    if (n.rfind("if-", 0) == 0) return true;
    return std::any_of(std::begin(plain), std::end(plain), [&](const char* p) { return n == p; });
}

// One exchange, no redirect followed. remainingMs > 0 limits the whole exchange.
Response performOnce(const Request& request, const Settings& s, LoadedCert* cert, long remainingMs,
                     std::string& redirectUrl) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw NetError(ErrorKind::Other, "Knihovnu pro přenos nelze inicializovat.");
    CURL* h = curl.get();

    Response response;
    Transfer t;
    t.response = &response;
    t.settings = &s;
    char errbuf[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    // Without this libcurl may use signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION,
                     s.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
    // Redirects are checked and followed by perform(), never by libcurl.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    const std::string noProxy = noProxyList();
    curl_easy_setopt(h, CURLOPT_NOPROXY, noProxy.c_str());
    if (!s.userAgent.empty()) curl_easy_setopt(h, CURLOPT_USERAGENT, s.userAgent.c_str());

    // The connection gets the shorter limit: 30000 ms configured with 5000 ms remaining gives
    // 5000. With neither set, libcurl's default applies.
    long connectMs = s.connectTimeoutMs > 0 ? long(s.connectTimeoutMs) : 0L;
    if (remainingMs > 0 && (connectMs == 0 || remainingMs < connectMs)) connectMs = remainingMs;
    if (connectMs > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    if (remainingMs > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, remainingMs);
    // Less than 1 byte per second over stallSeconds ends the transfer as a timeout, even when no
    // total limit is set.
    if (s.stallSeconds > 0) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(s.stallSeconds));
    }
    // Catches a size announced in advance; onBody enforces the same limit on answers that do not
    // announce one.
    if (s.maxBodyBytes > 0) curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(s.maxBodyBytes));

    // TLS: verification always on.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (s.tls12Min) curl_easy_setopt(h, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    curl_blob caBlob{};
    if (!s.tls.caPem.isEmpty()) {
        caBlob.data = const_cast<char*>(s.tls.caPem.constData());
        caBlob.len = static_cast<size_t>(s.tls.caPem.size());
        // libcurl keeps only the pointer, so the caller's settings must stay unchanged until the
        // transfer ends. caPem takes precedence over caFile.
        caBlob.flags = CURL_BLOB_NOCOPY;
        curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &caBlob);
    } else if (!s.tls.caFile.empty()) {
        curl_easy_setopt(h, CURLOPT_CAINFO, s.tls.caFile.c_str());
    }
    if (cert) {
        curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, applyCert);
        curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, cert);
    }

    // Method and body.
    const std::string& m = request.method;
    // NOBODY, not just the method word, tells libcurl that no body will follow a HEAD answer.
    if (m == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (m != "GET" || request.body) {
        // Setting a body turns the libcurl request into a POST, so a GET with a body needs its
        // method named here too.
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, m.c_str());
    }
    if (request.body && m != "HEAD") {
        // The explicit size allows zero bytes within the body. The data is not copied, so
        // request.body must outlive curl_easy_perform.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body->size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body->constData());
    }

    // Headers, as given; libcurl's own defaults are suppressed unless the caller set them.
    curl_slist* list = nullptr;
    for (const Header& hd : request.headers) {
        // In libcurl's header list "Name;" sends a header with an empty value, while "Name:"
        // removes the header.
        std::string line = hd.value.empty() ? hd.name + ";" : hd.name + ": " + hd.value;
        list = curl_slist_append(list, line.c_str());
    }
    if (!hasHeader(request.headers, "Accept")) list = curl_slist_append(list, "Accept:");
    if (!hasHeader(request.headers, "Expect")) list = curl_slist_append(list, "Expect:");
    if (request.body && !hasHeader(request.headers, "Content-Type"))
        list = curl_slist_append(list, "Content-Type:");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> listGuard(list, curl_slist_free_all);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, list);

    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default; without this line neither cancelling nor the sending
    // phases would work.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);

    // The callbacks and translate query the handle through t, so it is set before the transfer
    // starts.
    t.handle = h;
    CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) throw translate(rc, t, request.url, errbuf, s);
    // An answer came: every step happened, also those between two progress calls.
    t.reportPhases(int(Phase::Receiving));

    // Statuses such as 404 or 500 are no errors here: they return as a normal Response for the
    // caller to judge.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    char* eff = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &eff) == CURLE_OK && eff) response.effectiveUrl = eff;
    redirectUrl.clear();
    char* loc = nullptr;
    // libcurl gives the Location target as an absolute address, also when the server sent a
    // relative one. It stays empty when there is nothing to follow.
    if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &loc) == CURLE_OK && loc) redirectUrl = loc;
    return response;
}

}  // namespace

// The smaller of the total timeout and the time to the deadline: 30000 ms with a deadline 12 s
// away gives 12000. LLONG_MAX means no limit; a passed deadline gives a negative number.
long long timeLeftMs(const Settings& s) {
    long long left = s.totalTimeoutMs > 0 ? s.totalTimeoutMs : LLONG_MAX;
    if (s.deadline)
        left = std::min<long long>(
            left, std::chrono::duration_cast<std::chrono::milliseconds>(*s.deadline - Clock::now()).count());
    return left;
}

Response perform(const Request& request, const Settings& s) {
    globalInit();
    std::unique_ptr<LoadedCert> cert;
    // Loaded before any connection, so an unusable certificate fails without traffic. The time
    // this takes counts towards the deadline but not towards totalTimeoutMs.
    if (!s.tls.client.empty()) cert = loadCert(s.tls.client);

    const auto started = Clock::now();
    // Tested separately from remaining(), whose message would blame the server for not answering a
    // request that was never sent.
    if (s.deadline && timeLeftMs(s) <= 0)
        throw NetError(ErrorKind::Timeout,
                       "Čas vyhrazený pro spojení se serverem " + hostOf(request.url) +
                           " uplynul dříve, než byl požadavek odeslán; požadavek nebyl odeslán.",
                       CURLE_OPERATION_TIMEDOUT);
    auto remaining = [&]() -> long {
        // 0 tells performOnce that there is no limit. Time that has run out must therefore throw
        // below and not return 0.
        if (s.totalTimeoutMs <= 0 && !s.deadline) return 0;
        long long left = LLONG_MAX;
        // Measured from the start of perform, so all hops share it: of 30000 ms, a first hop of
        // 12000 leaves 18000.
        if (s.totalTimeoutMs > 0)
            left = s.totalTimeoutMs -
                   std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
        if (s.deadline)
            left = std::min<long long>(
                left, std::chrono::duration_cast<std::chrono::milliseconds>(*s.deadline - Clock::now()).count());
        if (left <= 0)
            throw NetError(ErrorKind::Timeout,
                           "Server " + hostOf(request.url) + " neodpověděl v nastaveném čase.",
                           CURLE_OPERATION_TIMEDOUT);
        // long has 32 bits on some platforms, so a distant deadline is capped to fit.
        return long(std::min<long long>(left, LONG_MAX));
    };

    Request rq = request;
    for (int hop = 0;; ++hop) {
        std::string next;
        Response r = performOnce(rq, s, cert.get(), remaining(), next);
        const bool redirect = r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 ||
                              r.status == 308;
        if (!s.followRedirects || !redirect || next.empty()) return r;
        // Hops 0 to 9 may each be followed; a redirect in answer to the eleventh request raises.
        if (hop >= 10)
            throw NetError(ErrorKind::Redirect, "Server " + hostOf(request.url) + " přesměrovává požadavek stále dál.");

        // Compared with the address just asked, not with the first one, so every hop is judged by
        // itself.
        const UrlParts from = partsOf(rq.url), to = partsOf(next);
        const std::string shown = shownUrl(to, next);
        // A change of scheme is refused in both directions, from http to https as well.
        if (!to.ok || to.scheme != from.scheme)
            throw NetError(ErrorKind::Redirect, "Server " + hostOf(rq.url) + " přesměroval požadavek na adresu " +
                                                    shown + " s jiným protokolem; přesměrování nebylo provedeno.");
        // 303, and 301/302 after a POST, continue as GET without the body (as browsers do).
        Request follow = rq;
        follow.url = next;
        // A POST answered with 302 goes on as GET without its body; a PUT answered with 302, or
        // anything with 307 or 308, keeps method and body.
        if (r.status == 303 || ((r.status == 301 || r.status == 302) && rq.method == "POST")) {
            if (follow.method != "HEAD") follow.method = "GET";
            follow.body.reset();
            // These headers described the body just dropped.
            follow.headers.erase(std::remove_if(follow.headers.begin(), follow.headers.end(),
                                                [](const Header& h) {
                                                    return iequals(h.name, "Content-Type") ||
                                                           iequals(h.name, "Content-Length");
                                                }),
                                 follow.headers.end());
        }
        // Another port on the same host counts as another server.
        const bool otherHost = to.host != from.host || to.port != from.port;
        if (otherHost) {
            // Judged after the rewrite above: a POST answered with 303 may move to another host if
            // only plain headers remain. A client certificate counts as credentials, because
            // applyCert would offer it there too.
            const bool credentials =
                cert || std::any_of(follow.headers.begin(), follow.headers.end(),
                                    [](const Header& h) { return !plainHeader(h.name); });
            if (follow.body || credentials)
                throw NetError(ErrorKind::Redirect,
                               "Server " + hostOf(rq.url) + " přesměroval požadavek na jiný server, na adresu " + shown +
                                   "; požadavek s daty nebo přihlašovacími údaji tam odeslán nebyl.");
        }
        rq = std::move(follow);
    }
}

}  // namespace net
