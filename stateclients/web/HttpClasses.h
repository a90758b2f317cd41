// HttpClasses: the small synchronous HTTP client of the REST clients of the state
// information systems.
//
//     HttpClasses::THttpRequest rq;
//     rq.Headers().AddHeader("Accept", "application/json");
//     if (rq.Get(url)) use(rq.Response()->ContentAsString());
//     else report(rq.Response()->StatusCode(), rq.Response()->ContentAsString());
//
// A verb returns true exactly when the status is 200; any other status is no error and
// the response is complete. A transport failure raises EHttpError. Every request is
// made over TLS, whatever the scheme of the address says ("http://host" goes to port 80
// with TLS), with the server certificate verified against the system store or the CA
// of the settings. Requests block the calling thread; a silent server ends the request
// after the connect time-out or the stall limit, a dripping one after the limit of the
// whole request (program-wide settings, below). While the wait window shows, it gets a
// cancel button for the request; a cancelled request raises EHttpError. Redirects are
// followed only as the transport allows (same scheme; data and credentials only to the
// same server).
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "DAerror.h"
#include "Http.h"

namespace HttpClasses {

// Transport failure of a request: the description of the error code (HttpUtils), and
// the transport's own Czech account of what happened in Detail().
class EHttpError : public DAerror::Exception {
  public:
    EHttpError(int code, const QString& message, const QString& detail = QString(), bool mayHaveReached = false)
        : DAerror::Exception(message), m_code(code), m_detail(detail), m_mayHaveReached(mayHaveReached) {}
    int Code() const { return m_code; }
    const QString& Detail() const { return m_detail; }
    // The request may have reached the server and no answer was read (a cancel, a
    // dropped connection, a time-out, an answer over the limit): what the server did is
    // unknown. False when it failed before anything was sent.
    bool MayHaveReached() const { return m_mayHaveReached; }

  private:
    int m_code;
    QString m_detail;
    bool m_mayHaveReached;
};

// Program-wide settings of every request (the host program may change them at start;
// tests give their own CA). Time-outs of a request's own `Timeout` take precedence.
struct THttpSettings {
    int ConnectTimeoutMs = 30000;               // establishing the connection
    int StallSeconds = 60;                      // no byte received for that long
    int TotalTimeoutMs = 120000;                // the whole request (three times `Timeout` when set)
    qint64 MaxResponseBytes = 16LL * 1024 * 1024;  // larger bodies fail with EHttpError
    QString CaFile;                             // trusted CAs (PEM); empty: the system store
    QByteArray CaPem;                           // trusted CAs in memory; precedes CaFile
    // Called with each request as it goes to the transport, with its settings (tests: the
    // time a request is given).
    std::function<void(const net::Request&, const net::Settings&)> OnTransport;
};
THttpSettings& HttpSettings();

class THeader {
  public:
    THeader(const QString& pName, const QString& pValue) : Name(pName), Value(pValue) {}
    QString Name;
    QString Value;
};

// Headers in insertion order; duplicate names are kept.
class THeaders {
  public:
    void AddHeader(const QString& pName, const QString& pValue);
    QStringList GetAll(const QString& pName) const;  // values of exactly that name
    QString GetFirst(const QString& pName) const;    // "" when none
    // "name: value" lines joined by CRLF, without a line break after the last.
    QString ToString() const;
    // Adds a raw header block: lines split at LF, each at the first ":", name and value
    // trimmed; a line is added only when both are non-empty (the status line is not).
    void AddRawHeaders(const QString& pRaw);
    int Count() const { return static_cast<int>(m_items.size()); }
    const THeader& operator[](int i) const { return m_items[static_cast<size_t>(i)]; }
    void Clear() { m_items.clear(); }

  private:
    std::vector<THeader> m_items;
};

// A request body.
class TBody {
  public:
    explicit TBody(const QString& pContentType) : ContentType(pContentType) {}
    virtual ~TBody() = default;
    QString ContentType;
    bool NeedLength = true;                    // a Content-Length header goes with the body
    QString Encoding = QStringLiteral("windows-1250");  // the system ANSI encoding; not used by the senders
    bool ReleaseAfterSend = false;             // the request deletes the body after sending it
    virtual QByteArray Stream() const = 0;     // the body's bytes
    QString ToString() const { return QString::fromUtf8(Stream()); }
};

class TBytesBody : public TBody {
  public:
    explicit TBytesBody(const QByteArray& pBytes);                    // type by content
    TBytesBody(const QByteArray& pBytes, const QString& pContentType);
    static std::unique_ptr<TBytesBody> FromFile(const QString& pFileName);  // read whole; raises EInOutError
    QByteArray Stream() const override { return m_bytes; }

  protected:
    QByteArray m_bytes;
};

// A text body, sent as UTF-8.
class TStringBody : public TBytesBody {
  public:
    TStringBody(const QString& pText, const QString& pContentType);
    // An 8-bit text in the system ANSI encoding (Windows-1250), converted to UTF-8.
    TStringBody(const QByteArray& pAnsiText, const QString& pContentType);
};

class THttpResponse {
  public:
    quint32 StatusCode() const { return m_status; }
    const THeaders& Headers() const { return m_headers; }
    const QByteArray& Content() const { return m_content; }
    QString ContentAsString() const { return QString::fromUtf8(m_content); }  // whatever the type says
    QString GetContentAsString() const { return ContentAsString(); }
    QString ContentType() const { return m_headers.GetFirst(QStringLiteral("Content-Type")); }
    qint64 ContentLenght() const;  // first Content-Length; -1 when absent or not a number
    void SaveToFile(const QString& pFileName) const;  // raises DAerror::EInOutError

  private:
    friend class THttpRequest;
    quint32 m_status = 0;
    THeaders m_headers;
    QByteArray m_content;
};

using TCookies = QStringList;

enum class TSecurityOption {
    soSecure,
    soSsl,
    soSsl3,
    soPct,
    soPct4,
    soIetfssl4,
    so40bit,
    so128bit,
    so56bit,
    soUnknownbit,
    soIgnoreRevication,
    soIgnoreUnknownCA,
    soIgnoreWrongUsage,
    soIgnoreCertCNInvalid,
    soIgnoreCertDateInvalid,
    soIgnoreRedirectHttps,
    soIgnoreRedirectHttp,
};
using TSecurityOptions = QSet<TSecurityOption>;
// The security flag value an option stands for (0x1 soSecure ... 0x8000 soIgnoreRedirectHttp).
quint32 SecurityFlag(TSecurityOption pOption);
quint32 SecurityFlags(const TSecurityOptions& pOptions);

enum class THttpVersion { hv1_0, hv1_1 };

class THttpRequest {
  public:
    THttpRequest();
    ~THttpRequest();
    THttpRequest(const THttpRequest&) = delete;
    THttpRequest& operator=(const THttpRequest&) = delete;

    THeaders& Headers() { return m_headers; }
    bool UseCookies() const { return m_useCookies; }
    void SetUseCookies(bool pOn);  // off empties Cookies
    // Kept for the callers that set them; certificate checks are never switched off.
    TSecurityOptions SecurityOptions;
    QString UserAgent = QStringLiteral("Mozilla/5.0 (compatible, HttpClient)");
    THttpVersion HttpVersion = THttpVersion::hv1_1;
    int Timeout = 0;  // ms; above 0: connect time-out and stall limit, three times it the whole request
    qint64 MaxResponseBytes = 0;  // above 0: the body limit of this request, if below the settings'
    // When set, the request ends by then at the latest (the requests of one job share it;
    // net::Settings::deadline); one whose deadline has passed is not sent and raises EHttpError.
    std::optional<std::chrono::steady_clock::time_point> Deadline;
    net::ClientCertificate ClientCertificate;  // sent when not empty
    // Progress of the response body (received, total or 0), called all through the request;
    // returning false cancels.
    std::function<bool(qint64 pReceived, qint64 pTotal)> OnProgress;
    // The text of the wait window a request on the window's thread shows, with its cancel
    // button, when none shows (empty: only the caller's window gets the button).
    QString WaitText;

    const TCookies& Cookies() const { return m_cookies; }
    THttpResponse* Response() const { return m_response; }  // the last; nullptr before the first

    bool Get(const QString& pUrl);
    bool Head(const QString& pUrl);
    bool Options(const QString& pUrl);
    bool Trace(const QString& pUrl);
    bool Post(const QString& pUrl, TBody* pBody);
    bool Put(const QString& pUrl, TBody* pBody);
    bool Patch(const QString& pUrl, TBody* pBody);
    bool Delete(const QString& pUrl, TBody* pBody);
    bool Post(const QString& pUrl, const QString& pText, const QString& pContentType);
    bool Post(const QString& pUrl, const QString& pText);  // "text/plain"
    bool Put(const QString& pUrl, const QString& pText);
    bool Patch(const QString& pUrl, const QString& pText);
    bool Delete(const QString& pUrl, const QString& pText);
    bool Post(const QString& pUrl);
    bool Put(const QString& pUrl);
    bool Patch(const QString& pUrl);
    bool Delete(const QString& pUrl);

    // The address the transport is given for a URL: always "https", the URL's host and
    // its port (the scheme's default when none), path and parameters, no bookmark.
    static QString TransportUrl(const QString& pUrl);

  private:
    bool Execute(const QString& pVerb, const QString& pUrl, TBody* pBody);
    THeaders m_headers;
    bool m_useCookies = false;
    TCookies m_cookies;
    THttpResponse* m_response = nullptr;
    std::vector<std::unique_ptr<THttpResponse>> m_responses;
};

enum class TIPVersion { ivIP4, ivIP6 };
enum class TUriOption { ofAuthInfo, ofBookmark };
using TUriOptions = QSet<TUriOption>;

class THttpURI {
  public:
    THttpURI() = default;
    explicit THttpURI(const QString& pUri) { SetURI(pUri); }

    QString Protocol() const { return m_protocol; }
    void SetProtocol(const QString& pProtocol);  // with Port 0, sets the scheme's default port
    QString Host;
    int Port = 0;
    QString Path;
    QString Document;
    QString Params;
    QString Bookmark;
    QString Username;
    QString Password;
    TIPVersion IPVersion = TIPVersion::ivIP4;

    QString URI() const { return GetFullURI({}); }
    void SetURI(const QString& pUri);
    QString GetPathAndParams() const;
    // Raises "Protocol field is empty" / "Host field is empty" (DAerror::Exception).
    QString GetFullURI(const TUriOptions& pOptions) const;
    static int DefaultPort(const QString& pProtocol);  // HTTP 80, HTTPS 443, FTP 21, else 0

  private:
    QString m_protocol;
};

}  // namespace HttpClasses
