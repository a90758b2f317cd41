// The one HTTP transport of the system: libcurl over OpenSSL.
//
//     net::Request rq;
//     rq.method = "POST";
//     rq.url = "https://example.invalid/api";
//     rq.headers = {{"Content-Type", "application/json"}};
//     rq.body = QByteArray("{}");
//     net::Settings s;                       // connect 30 s, stall 60 s, whole call 300 s, 16 MB
//     s.tls.caFile = "/path/ca.pem";         // empty: the system CA store
//     net::Response r = net::perform(rq, s); // throws net::NetError on transport failure
//     if (r.status == 200) ...
//
// A status other than 2xx is no error: the response holds status, headers and body.
// TLS peer and host verification are always on. The body is read whole up to
// Settings::maxBodyBytes; a larger one fails with ErrorKind::TooLarge. A download goes
// to Settings::bodySink as it arrives instead (written to its file, never held whole). A call can be
// followed (Settings::progress, called all through it, also while no byte moves; and
// Settings::phase at each step as it happens) and cancelled (progress returning false,
// or the flag Settings::cancel set from any thread). Loopback addresses never go through a proxy.
//
// A redirect is followed only to the same scheme; to another host (or port) only a
// request without a body, a client certificate and headers other than the plain ones
// (Accept..., Cache-Control, Pragma, If-..., Range) is followed. Anything else fails with
// ErrorKind::Redirect, whose message names the address the server pointed to.
//
// A failure tells whether the request may have reached the server (NetError::
// mayHaveReached): false when it failed before anything of the request was sent (the
// address, the name look-up, the connection, the TLS handshake, the client certificate);
// true once the request was being sent and no answer was read whole (a cancel, a
// dropped connection, a time-out, an answer over the limit). What a server did with a
// request that may have reached it is unknown: a caller that changes state there must
// not take such a failure for "not sent".
#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace net {

struct Header {
    std::string name;
    std::string value;
};
using Headers = std::vector<Header>;

// A client certificate given as key material: either a certificate with its private key,
// each PEM or DER (a PEM certificate may be followed by its chain, and by the key itself
// when privateKeyPem is empty), or a PKCS#12 bundle. `password` opens an encrypted PEM key
// or the bundle. Each is at most MaxCertificateBytes; a bundle's key derivations are
// bounded as Pkcs12Cost.h says.
struct ClientCertificate {
    QByteArray certificatePem;
    QByteArray privateKeyPem;
    QByteArray pkcs12;
    std::string password;
    bool empty() const { return certificatePem.isEmpty() && pkcs12.isEmpty(); }
};

// The largest certificate, key or PKCS#12 bundle taken (a bundle with its chain takes a few kB).
inline constexpr long long MaxCertificateBytes = 1024 * 1024;

// Checks that the key material can be loaded (certificate and matching key); throws
// NetError(ErrorKind::ClientCertificate) with a Czech message otherwise.
void checkClientCertificate(const ClientCertificate& cert);

struct TlsSettings {
    std::string caFile;  // trusted CA certificates (PEM file); empty: the system store
    QByteArray caPem;    // trusted CA certificates in memory (PEM); used instead of caFile
    ClientCertificate client;
};

// The steps of a call, in their order; each is reported once, when it happened.
enum class Phase {
    Connected,  // the connection (with its TLS handshake) is established
    Sent,       // the request with its body is sent
    Receiving,  // the first byte of the answer came
};

struct Settings {
    int connectTimeoutMs = 30000;             // time to establish the connection
    int stallSeconds = 60;                    // no byte in either direction for that long
    // The whole call, redirects included: a server that drips its answer cannot hold the
    // caller longer. 0 or less: no overall limit.
    int totalTimeoutMs = 300000;
    // When set, the call ends by this point at the latest, whatever totalTimeoutMs allows:
    // the calls of one job (a document and what it names) share one deadline, each given
    // only the time left. A call whose deadline has passed fails with ErrorKind::Timeout
    // before anything is sent.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    long long maxBodyBytes = 16LL * 1024 * 1024;  // 0 or less: no limit
    bool followRedirects = true;
    bool http10 = false;                      // send "HTTP/1.0" instead of "HTTP/1.1"
    // At least TLS 1.2 (1.3 where the server offers it). A server that refuses the client
    // certificate says so in the handshake under 1.2 and in its first record under 1.3;
    // both fail with ErrorKind::CertificateRefused.
    bool tls12Min = false;
    std::string userAgent;                    // empty: no User-Agent header
    TlsSettings tls;
    // Called all through the call, whenever the transfer moves and at least about once a
    // second while it waits: bytes of the answer received so far and the total announced
    // (0 when unknown). Returning false cancels the transfer (ErrorKind::Cancelled).
    std::function<bool(long long received, long long total)> progress;
    // Called at each step of the call when it happens (not for a step never reached).
    std::function<void(Phase phase)> phase;
    const std::atomic<bool>* cancel = nullptr;  // set to true to cancel from another thread
    // When set, the body of a successful (2xx) answer is handed to it piece by piece as it
    // arrives and never kept (Response::body stays empty); maxBodyBytes bounds all the
    // pieces together. The body of any other answer (an error page, a redirect) is kept as
    // without it. Returning false stops the transfer: ErrorKind::Receive, "Přijatá data nelze
    // uložit." (the sink knows why).
    std::function<bool(const char* data, size_t size)> bodySink;
};

struct Request {
    std::string method = "GET";  // any verb; "HEAD" reads no body
    std::string url;
    Headers headers;             // sent as given, in order (a name with an empty value too)
    std::optional<QByteArray> body;
};

struct Response {
    long status = 0;
    std::string statusLine;        // e.g. "HTTP/1.1 404 Not Found"
    std::string rawHeaders;        // the header block of the final response, CRLF lines
    Headers headers;               // each header line of that block, name and value trimmed
    QByteArray body;
    std::string effectiveUrl;      // after redirects

    // Value of the first header of that name (compared without case); empty when none.
    std::string header(const std::string& name) const;
};

enum class ErrorKind {
    InvalidUrl,
    Resolve,
    Connect,
    Timeout,
    Tls,
    PeerCertificate,
    ClientCertificate,
    CertificateRefused,  // the server refused the client certificate (or asked for one)
    Send,
    Receive,
    TooLarge,
    Cancelled,
    Redirect,
    Other,
};

class NetError : public std::runtime_error {
  public:
    NetError(ErrorKind kind, const std::string& message, int curlCode = 0, bool mayHaveReached = false)
        : std::runtime_error(message), kind_(kind), curlCode_(curlCode), mayHaveReached_(mayHaveReached) {}
    ErrorKind kind() const { return kind_; }
    int curlCode() const { return curlCode_; }
    // The request (or a part of it) may have reached the server, and no answer was read.
    // False for a failure before sending, and for an answer that came but is refused
    // here (a redirect not followed).
    bool mayHaveReached() const { return mayHaveReached_; }

  private:
    ErrorKind kind_;
    int curlCode_;
    bool mayHaveReached_;
};

// The time a call with these settings started now is given in all, in ms (the smaller of
// totalTimeoutMs and the time to the deadline; 0 or less when the deadline has passed,
// and LLONG_MAX without either limit).
long long timeLeftMs(const Settings& settings);

// Sends the request and reads the response whole. Throws NetError on a transport failure.
Response perform(const Request& request, const Settings& settings = Settings());

}  // namespace net
