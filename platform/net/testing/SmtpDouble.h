// A local SMTP server double on 127.0.0.1 for tests, on a free port.
//
//     net::testing::TestCa ca;
//     net::testing::SmtpDouble smtp(net::testing::SmtpDouble::Mode::StartTls, &ca);
//     smtp.setAccount("novak", "heslo");
//     ... connect a client to 127.0.0.1:smtp.port() trusting ca.certificatePem()
//     EXPECT_EQ(smtp.messages().at(0).rcptTo.at(0), "<dvorak@example.cz>");
//
// Modes: Plain (no TLS), Ssl (TLS from the first byte) and StartTls (plain greeting,
// STARTTLS offered and required before AUTH). AUTH PLAIN and AUTH LOGIN are offered;
// a wrong account answers 535. MAIL, RCPT, DATA, RSET, NOOP and QUIT are understood.
// A refused recipient answers 550; a silent double never greets.
// One connection at a time, on a thread of its own; the destructor stops the server.
#pragma once

#include <QByteArray>
#include <memory>
#include <string>
#include <vector>

#include "TestCa.h"

namespace net::testing {

struct SmtpMessage {
    std::string mailFrom;             // as given after "MAIL FROM:"
    std::vector<std::string> rcptTo;  // as given after "RCPT TO:"
    QByteArray data;                  // the message, dot-unstuffed, without the final "."
    bool overTls = false;
    std::string user;                 // the account that logged in, empty without AUTH
};

class SmtpDouble {
  public:
    enum class Mode { Plain, Ssl, StartTls };

    // A TLS mode needs the CA that issues the server's certificate.
    explicit SmtpDouble(Mode mode, const TestCa* ca = nullptr);
    ~SmtpDouble();
    SmtpDouble(const SmtpDouble&) = delete;
    SmtpDouble& operator=(const SmtpDouble&) = delete;

    void setAccount(const std::string& user, const std::string& password);
    // A silent server: connections are accepted and never greeted (time-out tests).
    void setSilent(bool silent);
    // RCPT TO with this address (as given, e.g. "<nikdo@example.cz>") is answered 550.
    void refuseRecipient(const std::string& address);
    int port() const;

    std::vector<SmtpMessage> messages() const;
    // Every AUTH attempt as "user:ok" or "user:denied", in order.
    std::vector<std::string> logins() const;
    int connections() const;        // connections accepted
    int failedHandshakes() const;   // TLS handshakes that did not complete

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace net::testing
