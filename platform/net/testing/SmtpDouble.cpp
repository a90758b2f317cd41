/*
 * Plays the server side of SMTP on one background thread and keeps the mails, logins and
 * connection counts for the caller to inspect. run() accepts a connection into a Line, does the
 * TLS handshake first in Ssl mode, and lets serve() answer commands until QUIT, a lost connection
 * or a stop. Line turns the byte stream into text lines, and can switch to TLS halfway without
 * serve() changing how it reads. Settings and results cross between threads under a mutex or as
 * atomics, and a byte left in the wake-up pipe ends the waits for input.
 */
#include "SmtpDouble.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace net::testing {

namespace {

std::string upper(std::string s) {
    // The parameter is unsigned char because std::toupper is undefined for a negative char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Just s is converted, so prefix must be given in upper case.
bool startsWithCi(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && upper(s.substr(0, prefix.size())) == prefix;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    // A string of blanks alone has no first character to keep and gives an empty one.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string fromBase64(const std::string& s) {
    return QByteArray::fromBase64(QByteArray::fromStdString(s)).toStdString();
}

// One connection; TLS can start in the middle (STARTTLS).
class Line {
  public:
    // Takes over fd and closes it in the destructor; wake is borrowed.
    Line(int fd, int wake) : fd_(fd), wake_(wake) {}
    ~Line() {
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }
    // To be called once at most for a connection, since a second call would replace ssl_ without
    // freeing it; serve() answers 502 to a repeated STARTTLS. After a failure the caller has to
    // drop the connection, because tls() is already true.
    bool startTls(SSL_CTX* ctx) {
        ssl_ = SSL_new(ctx);
        SSL_set_fd(ssl_, fd_);
        // Anything still buffered arrived in plain text; without this, commands sent ahead of the
        // handshake would be handled as if they had come over TLS.
        buf_.clear();
        if (SSL_accept(ssl_) != 1) {
            ERR_clear_error();
            return false;
        }
        return true;
    }
    bool tls() const { return ssl_ != nullptr; }
    bool send(const std::string& s) {
        // Adds the line end, so callers pass bare text. Most ignore the result: a lost connection
        // shows at the next read().
        const std::string line = s + "\r\n";
        const char* p = line.data();
        size_t left = line.size();
        while (left > 0) {
            // May send just a part; the loop goes on with what is left.
            long n = ssl_ ? SSL_write(ssl_, p, int(left)) : long(::send(fd_, p, left, MSG_NOSIGNAL));
            if (n <= 0) return false;
            p += n;
            left -= size_t(n);
        }
        return true;
    }
    // One line without CR LF; false on close or stop.
    bool read(std::string& out) {
        for (;;) {
            const size_t eol = buf_.find("\r\n");
            // Several lines can arrive in one piece. They are handed out one per call, and a
            // partial line waits in buf_ for its end.
            if (eol != std::string::npos) {
                out = buf_.substr(0, eol);
                buf_.erase(0, eol + 2);
                return true;
            }
            // Data that OpenSSL has already decrypted does not wake poll, so it is read without
            // waiting.
            if (!(ssl_ && SSL_pending(ssl_) > 0)) {
                pollfd p[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
                const int n = ::poll(p, 2, -1);
                if (n < 0 && errno == EINTR) continue;
                // The wake-up byte wins over data that is ready, so a talkative client cannot
                // delay a stop.
                if (n <= 0 || (p[1].revents & POLLIN)) return false;
            }
            char chunk[4096];
            long n = ssl_ ? SSL_read(ssl_, chunk, sizeof chunk) : long(::recv(fd_, chunk, sizeof chunk, 0));
            if (n <= 0) {
                // TLS has no application data yet; the loop waits again instead of taking this for
                // a close.
                if (ssl_ && SSL_get_error(ssl_, int(n)) == SSL_ERROR_WANT_READ) continue;
                return false;
            }
            buf_.append(chunk, size_t(n));
        }
    }

  private:
    int fd_;
    int wake_;
    SSL* ssl_ = nullptr;
    std::string buf_;
};

}  // namespace

struct SmtpDouble::Impl {
    Mode mode;
    SSL_CTX* ctx = nullptr;
    int listenFd = -1;
    int wakePipe[2] = {-1, -1};
    int port = 0;
    std::thread thread;
    // Guards the account, the refused addresses, the messages and the logins.
    mutable std::mutex mutex;
    std::string user, password;
    std::atomic<bool> silent{false};
    std::vector<std::string> refused;
    std::vector<SmtpMessage> messages;
    std::vector<std::string> logins;
    std::atomic<int> connections{0};
    std::atomic<int> failedHandshakes{0};

    void run();
    void serve(Line& c);
    // Records the attempt and judges it under one lock, so setAccount() cannot change the pair
    // between the two comparisons. A wrong password for u1 adds "u1:denied"; the password itself
    // is not recorded.
    bool checkAccount(const std::string& u, const std::string& p) {
        std::lock_guard<std::mutex> lock(mutex);
        const bool ok = u == user && p == password;
        logins.push_back(u + (ok ? ":ok" : ":denied"));
        return ok;
    }
};

SmtpDouble::SmtpDouble(Mode mode, const TestCa* ca) : d(std::make_unique<Impl>()) {
    d->mode = mode;
    if (mode != Mode::Plain) {
        if (!ca) throw std::runtime_error("SmtpDouble: a TLS mode needs a CA");
        // No client CA is passed, so clients are not asked for a certificate.
        d->ctx = serverContext(ca->issueServer());
    }
    d->port = openLoopbackListener("SmtpDouble", 8, d->listenFd, d->wakePipe);
    // Comes after the context and the listener, which the thread reads without a lock.
    d->thread = std::thread([this] { d->run(); });
}

SmtpDouble::~SmtpDouble() {
    wakeListener(d->wakePipe);
    // The thread must have ended before the descriptors and the TLS context it uses are released.
    if (d->thread.joinable()) d->thread.join();
    closeLoopbackListener(d->listenFd, d->wakePipe);
    if (d->ctx) SSL_CTX_free(d->ctx);
}

void SmtpDouble::setAccount(const std::string& user, const std::string& password) {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->user = user;
    d->password = password;
}

// Looked at when a connection begins to be served; one already in dialogue carries on as before.
void SmtpDouble::setSilent(bool silent) { d->silent = silent; }

void SmtpDouble::refuseRecipient(const std::string& address) {
    std::lock_guard<std::mutex> lock(d->mutex);
    // Compared as exact text later: angle brackets and letter case must match what the client
    // sends.
    d->refused.push_back(address);
}

int SmtpDouble::port() const { return d->port; }

std::vector<SmtpMessage> SmtpDouble::messages() const {
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->messages;
}

std::vector<std::string> SmtpDouble::logins() const {
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->logins;
}

int SmtpDouble::connections() const { return d->connections.load(); }
int SmtpDouble::failedHandshakes() const { return d->failedHandshakes.load(); }

void SmtpDouble::Impl::run() {
    for (;;) {
        pollfd p[2] = {{listenFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        const int n = ::poll(p, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || (p[1].revents & POLLIN)) return;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Counted before any handshake, so a connection that fails TLS is in both counters.
        ++connections;
        Line c(fd, wakePipe[0]);
        // In Ssl mode the handshake comes ahead of the greeting; on failure the Line closes the
        // socket as it goes out of scope.
        if (mode == Mode::Ssl && !c.startTls(ctx)) {
            ++failedHandshakes;
            continue;
        }
        serve(c);
    }
}

void SmtpDouble::Impl::serve(Line& c) {
    if (silent) {
        std::string ignored;
        // Reads and discards, which keeps the connection open until the client closes or the
        // server stops.
        while (c.read(ignored)) {
        }
        return;
    }
    if (!c.send("220 127.0.0.1 ESMTP double")) return;
    std::string line, loggedIn;
    SmtpMessage current;
    bool inMail = false;
    for (;;) {
        if (!c.read(line)) return;
        // The upper-case copy is for recognising commands; arguments are cut from line, since
        // base64 and addresses depend on case.
        const std::string cmd = upper(line);
        // Worked out anew for each command, because STARTTLS changes the answer in the middle of a
        // connection.
        const bool authAllowed = mode != Mode::StartTls || c.tls();
        if (startsWithCi(cmd, "EHLO") || startsWithCi(cmd, "HELO")) {
            // In a reply of several lines "250-" announces more and "250 " ends it, so the SIZE
            // line has to be last. After STARTTLS a new EHLO no longer offers STARTTLS but does
            // offer AUTH.
            if (mode == Mode::StartTls && !c.tls()) c.send("250-STARTTLS");
            if (authAllowed) c.send("250-AUTH PLAIN LOGIN");
            c.send("250 SIZE 10485760");
        } else if (startsWithCi(cmd, "STARTTLS")) {
            if (mode != Mode::StartTls || c.tls()) {
                c.send("502 not offered");
                continue;
            }
            // Must go out before startTls(): the client begins its handshake after reading this
            // plain-text reply.
            c.send("220 go ahead");
            if (!c.startTls(ctx)) {
                ++failedHandshakes;
                return;
            }
        } else if (startsWithCi(cmd, "AUTH PLAIN")) {
            if (!authAllowed) {
                c.send("530 STARTTLS first");
                continue;
            }
            std::string arg = trim(line.substr(10));
            // The credentials may follow on the command line; if not, an empty challenge asks for
            // them on a line of their own.
            if (arg.empty()) {
                c.send("334 ");
                if (!c.read(arg)) return;
            }
            const std::string decoded = fromBase64(arg);  // authzid \0 user \0 password
            // For NUL, "u1", NUL, "pw" this gives a = 0 and b = 3, so the user is the 2 characters
            // from 1 and the password starts at 4. Without any NUL both come out empty.
            const size_t a = decoded.find('\0'), b = decoded.find('\0', a + 1);
            const std::string u = a == std::string::npos ? "" : decoded.substr(a + 1, b - a - 1);
            const std::string p = b == std::string::npos ? "" : decoded.substr(b + 1);
            if (checkAccount(u, p)) {
                loggedIn = u;
                c.send("235 2.7.0 Authentication successful");
            } else {
                c.send("535 5.7.8 Authentication credentials invalid");
            }
        } else if (startsWithCi(cmd, "AUTH LOGIN")) {
            if (!authAllowed) {
                c.send("530 STARTTLS first");
                continue;
            }
            std::string u = trim(line.substr(10)), p;
            // The user name may come with the command; the password is always asked for
            // separately. Both arrive in base64.
            if (u.empty()) {
                c.send("334 VXNlcm5hbWU6");
                if (!c.read(u)) return;
            }
            c.send("334 UGFzc3dvcmQ6");
            if (!c.read(p)) return;
            if (checkAccount(fromBase64(u), fromBase64(p))) {
                loggedIn = fromBase64(u);
                c.send("235 2.7.0 Authentication successful");
            } else {
                c.send("535 5.7.8 Authentication credentials invalid");
            }
        } else if (startsWithCi(cmd, "MAIL FROM:")) {
            // A new MAIL discards a message that was begun but not finished.
            current = SmtpMessage();
            current.mailFrom = trim(line.substr(10));
            // Drops parameters after the address: "<x> SIZE=100" becomes "<x>". Without a space
            // the whole text stays.
            current.mailFrom = current.mailFrom.substr(0, current.mailFrom.find(' '));
            inMail = true;
            c.send("250 OK");
        } else if (startsWithCi(cmd, "RCPT TO:")) {
            if (!inMail) {
                c.send("503 MAIL first");
                continue;
            }
            const std::string to = trim(line.substr(8));
            bool refuse;
            {
                std::lock_guard<std::mutex> lock(mutex);
                refuse = std::find(refused.begin(), refused.end(), to) != refused.end();
            }
            if (refuse) {
                c.send("550 5.1.1 Recipient address rejected");
                continue;
            }
            // Reached by accepted recipients only, so a mail whose recipients were all refused
            // gets 503 at DATA.
            current.rcptTo.push_back(to);
            c.send("250 OK");
        } else if (cmd == "DATA") {
            if (!inMail || current.rcptTo.empty()) {
                c.send("503 RCPT first");
                continue;
            }
            c.send("354 End data with <CR><LF>.<CR><LF>");
            std::string dataLine;
            for (;;) {
                if (!c.read(dataLine)) return;
                // Tested before the dot is removed: a text line that is just a dot arrives as ".."
                // and must not end the message.
                if (dataLine == ".") break;
                // Undoes the client's dot-stuffing, so "..a" is stored as ".a".
                if (!dataLine.empty() && dataLine[0] == '.') dataLine.erase(0, 1);
                current.data.append(dataLine.data(), qsizetype(dataLine.size()));
                // read() has cut the line end off; it is put back so that the stored data keeps
                // the CRLF form.
                current.data.append("\r\n");
            }
            current.overTls = c.tls();
            current.user = loggedIn;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Stored before the final 250, so a client that has the reply finds the mail in
                // messages(). A connection lost during DATA stores nothing.
                messages.push_back(current);
            }
            // The next mail needs its own MAIL command, while the login stays valid for the
            // connection.
            inMail = false;
            c.send("250 OK queued");
        } else if (cmd == "RSET") {
            // Clearing the flag is enough: RCPT and DATA check it, and the next MAIL replaces
            // current.
            inMail = false;
            c.send("250 OK");
        } else if (cmd == "NOOP") {
            c.send("250 OK");
        } else if (cmd == "QUIT") {
            c.send("221 Bye");
            return;
        } else {
            c.send("502 Command not implemented");
        }
    }
}

}  // namespace net::testing
