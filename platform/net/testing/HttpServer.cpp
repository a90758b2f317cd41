/*
 * Runs a scripted HTTP or HTTPS server on one background thread and records what clients send. The
 * constructor prepares the TLS context and the listener before it starts the thread; run() accepts
 * a connection, wraps it in a Conn and hands it to serve(), which reads one request, stores it,
 * asks the handler and writes the answer. Callers and the server thread share the handler and the
 * request list under one mutex. To stop, the destructor writes a byte into a pipe; nobody reads it
 * back, so it stays visible to the polls in run(), Conn and serve().
 */
#include "HttpServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace net::testing {

namespace {

bool iequals(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters for bytes above 127: std::tolower is undefined for a negative
               // char.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

const char* reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // A status outside the table still gets a non-empty phrase, so 418 goes out as "HTTP/1.1 418
    // Status".
    default: return "Status";
    }
}

// One accepted connection, plain or TLS, reading with a wake-up pipe so that stop() ends
// any wait.
class Conn {
  public:
    // Takes ownership of fd and ssl (null for plain HTTP), both released by the destructor; wakeFd
    // stays the server's.
    Conn(int fd, SSL* ssl, int wakeFd) : fd_(fd), ssl_(ssl), wake_(wakeFd) {}
    ~Conn() {
        // The TLS session ends before the socket is closed, because SSL_shutdown still sends its
        // close notice through it. SSL_free leaves a descriptor given by SSL_set_fd open, hence
        // the separate close.
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }
    // Waits for data; false on stop, close or error.
    bool wait() {
        // Bytes OpenSSL has already decrypted no longer show on the socket, so polling for them
        // could block for good.
        if (ssl_ && SSL_pending(ssl_) > 0) return true;
        pollfd p[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
        for (;;) {
            int n = ::poll(p, 2, -1);
            if (n < 0 && errno == EINTR) continue;
            // The wake-up pipe is looked at first: a stop wins even when request data is ready
            // too.
            if (n <= 0 || (p[1].revents & POLLIN)) return false;
            // A hang-up or error counts as ready, so that the read that follows meets it and
            // returns 0.
            return (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        }
    }
    // Reads some bytes; 0 on close, stop or error.
    size_t read(char* buf, size_t size) {
        for (;;) {
            if (!wait()) return 0;
            if (ssl_) {
                int n = SSL_read(ssl_, buf, static_cast<int>(size));
                if (n > 0) return static_cast<size_t>(n);
                int e = SSL_get_error(ssl_, n);
                // No application data came out of this read; going back through wait() keeps the
                // connection open to a stop.
                if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) continue;
                return 0;
            }
            ssize_t n = ::recv(fd_, buf, size, 0);
            if (n < 0 && errno == EINTR) continue;
            return n > 0 ? static_cast<size_t>(n) : 0;
        }
    }
    // Loops because a send may take just part of the data; false means that the peer is gone or
    // the connection failed.
    bool write(const char* data, size_t size) {
        while (size > 0) {
            if (ssl_) {
                int n = SSL_write(ssl_, data, static_cast<int>(size));
                if (n <= 0) return false;
                data += n;
                size -= static_cast<size_t>(n);
            } else {
                // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE.
                // The TLS branch has no such flag and relies on serverContext() ignoring the
                // signal.
                ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                data += n;
                size -= static_cast<size_t>(n);
            }
        }
        return true;
    }
    SSL* ssl() const { return ssl_; }

  private:
    int fd_;
    SSL* ssl_;
    int wake_;
};

}  // namespace

std::string ServerRequest::header(const std::string& name) const {
    for (const ServerHeader& h : headers)
        if (iequals(h.name, name)) return h.value;
    return {};
}

// Shows a repeated header, which header() hides by returning the first match.
int ServerRequest::headerCount(const std::string& name) const {
    return static_cast<int>(std::count_if(headers.begin(), headers.end(),
                                          [&](const ServerHeader& h) { return iequals(h.name, name); }));
}

struct HttpServer::Impl {
    Options options;
    SSL_CTX* ctx = nullptr;
    int listenFd = -1;
    // Read end at 0, polled by the server thread; write end at 1, used by the destructor.
    int wakePipe[2] = {-1, -1};
    int port = 0;
    std::thread thread;
    // Guards handler and requests, and is the lock that both condition variables wait with.
    mutable std::mutex mutex;
    Handler handler;
    std::vector<ServerRequest> requests;
    std::atomic<int> failedHandshakes{0};
    std::condition_variable handshakeFailed;
    std::condition_variable requestArrived;

    void run();
    void serve(Conn& c);
    bool readRequest(Conn& c, ServerRequest& rq);
};

HttpServer::HttpServer(Options options) : d(std::make_unique<Impl>()) {
    d->options = std::move(options);
    if (d->options.tls) {
        d->ctx = serverContext(d->options.identity, d->options.clientCa);
        // Raises the minimum of TLS 1.2 that serverContext() has set.
        if (d->options.tls13Only) SSL_CTX_set_min_proto_version(d->ctx, TLS1_3_VERSION);
    }
    d->port = openLoopbackListener("HttpServer", 16, d->listenFd, d->wakePipe);
    // Started last: run() reads ctx, listenFd and wakePipe without a lock, so they must be final
    // by now.
    d->thread = std::thread([this] { d->run(); });
}

HttpServer::~HttpServer() {
    // The order is wake, join, close. Closing the descriptors while the thread still polls them
    // could make it wait on unrelated files that got the same numbers.
    wakeListener(d->wakePipe);
    if (d->thread.joinable()) d->thread.join();
    closeLoopbackListener(d->listenFd, d->wakePipe);
    if (d->ctx) SSL_CTX_free(d->ctx);
}

void HttpServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->handler = std::move(handler);
}

int HttpServer::port() const { return d->port; }

std::string HttpServer::url(const std::string& path) const {
    return std::string(d->options.tls ? "https" : "http") + "://127.0.0.1:" +
           std::to_string(d->port) + path;
}

std::vector<ServerRequest> HttpServer::requests() const {
    std::lock_guard<std::mutex> lock(d->mutex);
    // Returns a copy, so the caller can look through it while the server goes on appending.
    return d->requests;
}

void HttpServer::clearRequests() {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->requests.clear();
}

int HttpServer::failedHandshakes() const { return d->failedHandshakes.load(); }

bool HttpServer::waitForRequests(std::size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(d->mutex);
    // Counts what is in the list now, so clearRequests() starts the count again. The predicate is
    // checked before the first wait, and requests that came earlier satisfy it at once.
    return d->requestArrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [this, count] { return d->requests.size() >= count; });
}

bool HttpServer::waitForFailedHandshakes(int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->handshakeFailed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                       [this, count] { return d->failedHandshakes.load() >= count; });
}

void HttpServer::Impl::run() {
    for (;;) {
        pollfd p[2] = {{listenFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        int n = ::poll(p, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || (p[1].revents & POLLIN)) return;
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        // The client may have gone between poll and accept; the loop just waits for the next one.
        if (fd < 0) continue;
        SSL* ssl = nullptr;
        if (ctx) {
            ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            // The handshake blocks; a client that never speaks would hold it, but the
            // clients of the tests always do.
            if (SSL_accept(ssl) != 1) {
                // The OpenSSL error queue belongs to the thread; entries left here would mislead
                // SSL_get_error() on a later connection.
                ERR_clear_error();
                // The client reads the alert before the connection ends: no reset while
                // its data (under TLS 1.3 the request itself) is still unread here.
                ::shutdown(fd, SHUT_WR);
                char sink[4096];
                pollfd pf{fd, POLLIN, 0};
                // Drains until the client closes, an error occurs or nothing arrives for 500 ms.
                while (::poll(&pf, 1, 500) > 0 && ::recv(fd, sink, sizeof sink, 0) > 0) {
                }
                {
                    // The counter is atomic, yet it is raised under the mutex: otherwise a waiter
                    // could check the old value, miss the notification and sleep until its
                    // time-out.
                    std::lock_guard<std::mutex> lock(mutex);
                    ++failedHandshakes;
                }
                handshakeFailed.notify_all();
                SSL_free(ssl);
                ::close(fd);
                continue;
            }
        }
        // Lives for one pass of the loop, so the connection is closed before the next accept.
        Conn c(fd, ssl, wakePipe[0]);
        serve(c);
    }
}

// Fills rq from one request; false when the connection ends early or the request line lacks two
// spaces. For "GET / HTTP/1.1", CRLF, "Host: x" and the blank line, headEnd is 23, rawHead keeps
// 25 bytes with the last CRLF, and body bytes start at 27.
bool HttpServer::Impl::readRequest(Conn& c, ServerRequest& rq) {
    std::string buf;
    char chunk[16384];
    size_t headEnd;
    while ((headEnd = buf.find("\r\n\r\n")) == std::string::npos) {
        size_t n = c.read(chunk, sizeof chunk);
        if (n == 0) return false;
        buf.append(chunk, n);
    }
    rq.rawHead = buf.substr(0, headEnd + 2);
    // Body bytes that arrived in the same read as the head; the body code below continues from
    // them.
    std::string rest = buf.substr(headEnd + 4);
    size_t lineEnd = rq.rawHead.find("\r\n");
    std::string requestLine = rq.rawHead.substr(0, lineEnd);
    // First and last space: in "GET / HTTP/1.1" they are at 3 and 5, which leaves "/" as the
    // target. A space inside the target stays part of it.
    size_t s1 = requestLine.find(' '), s2 = requestLine.rfind(' ');
    if (s1 == std::string::npos || s2 == s1) return false;
    rq.method = requestLine.substr(0, s1);
    rq.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
    rq.version = requestLine.substr(s2 + 1);
    size_t pos = lineEnd + 2;
    while (pos < rq.rawHead.size()) {
        // Found for each line, because rawHead was cut after the CRLF of the last one.
        size_t e = rq.rawHead.find("\r\n", pos);
        std::string line = rq.rawHead.substr(pos, e - pos);
        pos = e + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        rq.headers.push_back({line.substr(0, colon), trim(line.substr(colon + 1))});
    }
    auto more = [&]() {
        size_t n = c.read(chunk, sizeof chunk);
        if (n == 0) return false;
        rest.append(chunk, n);
        return true;
    };
    if (iequals(rq.header("Transfer-Encoding"), "chunked")) {
        std::string body;
        // Position in rest, which grows at its end alone, so p stays valid across more(). With
        // "4", CRLF, "abcd", CRLF, "0", CRLF, CRLF it goes 0, 3, 9, 12, 14.
        size_t p = 0;
        for (;;) {
            size_t e;
            while ((e = rest.find("\r\n", p)) == std::string::npos)
                if (!more()) return false;
            // The size is hexadecimal; parsing stops at the first other character, so an extension
            // after ";" is ignored.
            size_t size = std::stoul(rest.substr(p, e - p), nullptr, 16);
            p = e + 2;
            // Waits for the chunk and the CRLF behind it; for the last chunk of size 0 that CRLF
            // is the closing empty line.
            while (rest.size() < p + size + 2)
                if (!more()) return false;
            body.append(rest, p, size);
            p += size + 2;
            if (size == 0) break;
        }
        rq.body = QByteArray(body.data(), static_cast<qsizetype>(body.size()));
    } else {
        std::string cl = rq.header("Content-Length");
        // Without the header the body is taken as empty instead of reading until the client
        // closes.
        size_t length = cl.empty() ? 0 : std::stoul(cl);
        while (rest.size() < length)
            if (!more()) return false;
        rq.body = QByteArray(rest.data(), static_cast<qsizetype>(length));
    }
    if (c.ssl()) rq.clientCommonName = peerCommonName(c.ssl());
    return true;
}

void HttpServer::Impl::serve(Conn& c) {
    ServerRequest rq;
    if (!readRequest(c, rq)) return;
    Handler h;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Stored before the answer goes out, so a client that has its response finds the request
        // in requests().
        requests.push_back(rq);
        // The handler is copied and called outside the lock; it may take its time or call methods
        // such as requests() without a deadlock.
        h = handler;
    }
    requestArrived.notify_all();
    ServerResponse r;
    // Without a handler the defaults stand: status 200 and an empty body.
    if (h) r = h(rq);
    if (r.noAnswer) {
        char sink[4096];
        while (r.holdOpen && c.read(sink, sizeof sink) > 0) {
        }
        return;
    }
    QByteArray out = r.raw;
    if (out.isEmpty()) {
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " +
                           (r.reason.empty() ? reasonPhrase(r.status) : r.reason) + "\r\n";
        bool hasLength = false;
        for (const ServerHeader& hd : r.headers) {
            head += hd.name + ": " + hd.value + "\r\n";
            // A handler that sets its own Content-Length keeps it, even one that differs from the
            // body.
            hasLength = hasLength || iequals(hd.name, "Content-Length");
        }
        if (!hasLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        if (!r.holdOpen) head += "Connection: close\r\n";
        head += "\r\n";
        out = QByteArray(head.data(), static_cast<qsizetype>(head.size()));
        // An answer to HEAD carries the length of the body but not the body.
        if (rq.method != "HEAD") out += r.body;
    }
    if (r.dripIntervalMs > 0) {
        // Built from the fields: the header block at once, then the body drips; raw bytes
        // drip from the first.
        qsizetype headEnd = r.raw.isEmpty() ? out.indexOf("\r\n\r\n") : -1;
        // Raw bytes give -1 and so 0: nothing is sent ahead and the drip starts at the first byte.
        headEnd = headEnd < 0 ? 0 : headEnd + 4;
        if (!c.write(out.constData(), static_cast<size_t>(headEnd))) return;
        // At least 1, or the loop would not advance. With a 60-byte head, a 10-byte body and
        // dripBytes 4, the pieces start at 60, 64 and 68 and hold 4, 4 and 2 bytes.
        const qsizetype step = std::max(1, r.dripBytes);
        for (qsizetype at = headEnd; at < out.size(); at += step) {
            // Waits the interval, or less when the server stops.
            pollfd p{wakePipe[0], POLLIN, 0};
            // Zero means that the interval has passed; any other result abandons the rest of the
            // answer.
            if (::poll(&p, 1, r.dripIntervalMs) != 0) return;
            if (!c.write(out.constData() + at, static_cast<size_t>(std::min(step, out.size() - at)))) return;
        }
    } else {
        c.write(out.constData(), static_cast<size_t>(out.size()));
    }
    if (r.holdOpen) {
        char sink[4096];
        // What the client still sends is thrown away; the loop ends when it closes or the server
        // stops.
        while (c.read(sink, sizeof sink) > 0) {
        }
    }
}

}  // namespace net::testing
