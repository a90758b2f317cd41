/*
 * Sends HTTP requests through net::perform and keeps the answers, together with the header lists,
 * bodies and address parsing this needs. Every verb ends in Execute, which turns the address into
 * an https URL with THttpURI, gathers cookies, body and headers, and joins the request's own
 * limits with the shared HttpSettings. A transport failure leaves as EHttpError with a WinInet
 * code, while a status other than 200 only makes the result false. Responses and cookies pile up
 * in the request object from one call to the next.
 */
#include "HttpClasses.h"

#include <QFile>

#include "Cp1250.h"
#include "DAwait.h"
#include "HttpUtils.h"

namespace HttpClasses {

// One object for the whole program, built at the first call. Execute reads it anew for each
// request, so a change applies from the next one.
THttpSettings& HttpSettings() {
    static THttpSettings s;
    return s;
}

// --- Headers -----------------------------------------------------------------------

void THeaders::AddHeader(const QString& pName, const QString& pValue) { m_items.emplace_back(pName, pValue); }

// A name may occur several times, as Set-Cookie does, so all values are returned in the order they
// were added.
QStringList THeaders::GetAll(const QString& pName) const {
    QStringList out;
    for (const THeader& h : m_items)
        if (h.Name == pName) out << h.Value;
    return out;
}

QString THeaders::GetFirst(const QString& pName) const {
    for (const THeader& h : m_items)
        if (h.Name == pName) return h.Value;
    return QString();
}

QString THeaders::ToString() const {
    QString out;
    for (const THeader& h : m_items) out += h.Name + QStringLiteral(": ") + h.Value + QStringLiteral("\r\n");
    // Cuts the line break after the last header; an empty list gives an empty string.
    return out.trimmed();
}

void THeaders::AddRawHeaders(const QString& pRaw) {
    // Splitting at the line feed leaves a carriage return, which the trimming removes. The status
    // line has no colon and is skipped. Only the first colon separates, so "Location: a:b" keeps
    // the value "a:b". Headers with an empty value are dropped, and the rest join those already in
    // the list.
    for (const QString& line : pRaw.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) continue;
        const QString name = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (!name.isEmpty() && !value.isEmpty()) AddHeader(name, value);
    }
}

// --- Bodies ------------------------------------------------------------------------

TBytesBody::TBytesBody(const QByteArray& pBytes)
    : TBody(HttpUtils::DetectMimeType(pBytes)), m_bytes(pBytes) {}

TBytesBody::TBytesBody(const QByteArray& pBytes, const QString& pContentType)
    : TBody(pContentType), m_bytes(pBytes) {}

// Reads the whole file into memory and lets the content decide the MIME type, not the file name. A
// file that cannot be opened throws.
std::unique_ptr<TBytesBody> TBytesBody::FromFile(const QString& pFileName) {
    QFile f(pFileName);
    if (!f.open(QIODevice::ReadOnly))
        throw DAerror::EInOutError(QStringLiteral("Soubor '%1' nelze otevřít.").arg(pFileName));
    return std::make_unique<TBytesBody>(f.readAll());
}

TStringBody::TStringBody(const QString& pText, const QString& pContentType)
    : TBytesBody(pText.toUtf8(), pContentType) {}

// The ANSI text is decoded from code page 1250 and stored as UTF-8, so both text constructors
// produce the same bytes for the same text.
TStringBody::TStringBody(const QByteArray& pAnsiText, const QString& pContentType)
    : TBytesBody(cp1250::decode(pAnsiText).toUtf8(), pContentType) {}

// --- Response ----------------------------------------------------------------------

qint64 THttpResponse::ContentLenght() const {
    // -1 stands for a missing or non-numeric header, which keeps it apart from a real length of 0.
    bool ok = false;
    const qint64 n = m_headers.GetFirst(QStringLiteral("Content-Length")).trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

void THttpResponse::SaveToFile(const QString& pFileName) const {
    QFile f(pFileName);
    // Opening for writing truncates an existing file, so after a failed or short write the old
    // content is already gone.
    if (!f.open(QIODevice::WriteOnly) || f.write(m_content) != m_content.size())
        throw DAerror::EInOutError(QStringLiteral("Soubor '%1' nelze zapsat.").arg(pFileName));
}

// --- Security options --------------------------------------------------------------

quint32 SecurityFlag(TSecurityOption o) {
    // Each option is a separate bit, so SecurityFlags can join them by OR: soSecure and
    // soIgnoreUnknownCA give 0x101. A value outside the enumeration adds nothing.
    switch (o) {
    case TSecurityOption::soSecure: return 0x1;
    case TSecurityOption::soSsl: return 0x2;
    case TSecurityOption::soSsl3: return 0x4;
    case TSecurityOption::soPct: return 0x8;
    case TSecurityOption::soPct4: return 0x10;
    case TSecurityOption::soIetfssl4: return 0x20;
    case TSecurityOption::so40bit: return 0x10000000;
    case TSecurityOption::so128bit: return 0x20000000;
    case TSecurityOption::so56bit: return 0x40000000;
    case TSecurityOption::soUnknownbit: return 0x80000000;
    case TSecurityOption::soIgnoreRevication: return 0x80;
    case TSecurityOption::soIgnoreUnknownCA: return 0x100;
    case TSecurityOption::soIgnoreWrongUsage: return 0x200;
    case TSecurityOption::soIgnoreCertCNInvalid: return 0x1000;
    case TSecurityOption::soIgnoreCertDateInvalid: return 0x2000;
    case TSecurityOption::soIgnoreRedirectHttps: return 0x4000;
    case TSecurityOption::soIgnoreRedirectHttp: return 0x8000;
    }
    return 0;
}

quint32 SecurityFlags(const TSecurityOptions& pOptions) {
    quint32 f = 0;
    for (TSecurityOption o : pOptions) f |= SecurityFlag(o);
    return f;
}

// --- Request -----------------------------------------------------------------------

namespace {

// Gives transport errors the WinInet codes that EHttpError carries; several kinds may share one.
// The switch has no default, so a compiler can point out a kind added later, and what is not
// mapped ends as the internal error. Execute handles TooLarge before it gets here.
int errorCode(net::ErrorKind k) {
    using net::ErrorKind;
    switch (k) {
    case ErrorKind::InvalidUrl: return HttpUtils::ERROR_INTERNET_INVALID_URL;
    case ErrorKind::Resolve: return HttpUtils::ERROR_INTERNET_NAME_NOT_RESOLVED;
    case ErrorKind::Connect: return HttpUtils::ERROR_INTERNET_CANNOT_CONNECT;
    case ErrorKind::Timeout: return HttpUtils::ERROR_INTERNET_TIMEOUT;
    case ErrorKind::PeerCertificate: return HttpUtils::ERROR_INTERNET_INVALID_CA;
    case ErrorKind::ClientCertificate:
    case ErrorKind::CertificateRefused: return HttpUtils::ERROR_INTERNET_CLIENT_AUTH_CERT_NEEDED;
    case ErrorKind::Redirect: return HttpUtils::ERROR_HTTP_REDIRECT_FAILED;
    case ErrorKind::Tls: return HttpUtils::ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case ErrorKind::Send: return HttpUtils::ERROR_INTERNET_CONNECTION_ABORTED;
    case ErrorKind::Receive: return HttpUtils::ERROR_INTERNET_CONNECTION_RESET;
    case ErrorKind::Cancelled: return HttpUtils::ERROR_INTERNET_OPERATION_CANCELLED;
    case ErrorKind::TooLarge:
    case ErrorKind::Other: break;
    }
    return HttpUtils::ERROR_INTERNET_INTERNAL_ERROR;
}

}  // namespace

THttpRequest::THttpRequest() = default;
THttpRequest::~THttpRequest() = default;

void THttpRequest::SetUseCookies(bool pOn) {
    m_useCookies = pOn;
    // Switching cookies off also forgets those collected, so switching them on again starts empty.
    if (!pOn) m_cookies.clear();
}

QString THttpRequest::TransportUrl(const QString& pUrl) {
    // The result is https whatever scheme was given; only the port comes from the address. After
    // the scheme, "host/a?x=1#b" with https becomes host, port 443 and "/a?x=1", and the bookmark
    // is not sent. An address without a scheme has no Host and gives an empty string, which
    // Execute reports as an invalid URL.
    THttpURI u(pUrl);
    if (u.Host.isEmpty()) return QString();
    int port = u.Port;
    if (port == 0) port = 443;  // no scheme known: the TLS port
    const QString host = u.IPVersion == TIPVersion::ivIP6 ? QStringLiteral("[%1]").arg(u.Host) : u.Host;
    return QStringLiteral("https://%1:%2%3").arg(host).arg(port).arg(u.GetPathAndParams());
}

bool THttpRequest::Execute(const QString& pVerb, const QString& pUrl, TBody* pBody) {
    // The new response is stored before anything can throw, so after a failure m_response is an
    // empty answer and not the previous one. Each is held by its own pointer and keeps its address
    // when the list grows.
    m_responses.push_back(std::make_unique<THttpResponse>());
    m_response = m_responses.back().get();
    // Takes ownership at once, so a body marked ReleaseAfterSend is freed also when the URL is
    // refused or the transport throws. The caller must not touch such a body after the call.
    std::unique_ptr<TBody> released(pBody && pBody->ReleaseAfterSend ? pBody : nullptr);

    const QString url = TransportUrl(pUrl);
    if (url.isEmpty())
        throw EHttpError(HttpUtils::ERROR_INTERNET_INVALID_URL,
                         HttpUtils::WinInetErrorText(HttpUtils::ERROR_INTERNET_INVALID_URL),
                         QStringLiteral("Neplatná adresa serveru."));

    net::Request rq;
    rq.method = pVerb.toStdString();
    rq.url = url.toStdString();
    if (m_useCookies)
        for (const QString& c : m_cookies) rq.headers.push_back({"Cookie", c.toStdString()});
    if (pBody) {
        rq.body = pBody->Stream();
        rq.headers.push_back({"Content-Type", pBody->ContentType.toStdString()});
        // The length is taken from the stream just stored in rq.body, so that assignment has to
        // come first.
        if (pBody->NeedLength)
            rq.headers.push_back({"Content-Length", std::to_string(rq.body->size())});
    }
    for (int i = 0; i < m_headers.Count(); ++i)
        rq.headers.push_back({m_headers[i].Name.toStdString(), m_headers[i].Value.toStdString()});

    const THttpSettings& g = HttpSettings();
    net::Settings s;
    // A positive Timeout of the request replaces all three shared limits. For 1500 ms the
    // connection gets 1500 ms, the stall limit rounds up to 2 s and the whole request gets 4500
    // ms.
    s.connectTimeoutMs = Timeout > 0 ? Timeout : g.ConnectTimeoutMs;
    s.stallSeconds = Timeout > 0 ? std::max(1, (Timeout + 999) / 1000) : g.StallSeconds;
    // The whole request: connecting, sending and receiving, each within the time-out.
    s.totalTimeoutMs = Timeout > 0 ? 3 * Timeout : g.TotalTimeoutMs;
    s.deadline = Deadline;
    s.maxBodyBytes = g.MaxResponseBytes;
    // The stricter limit wins, and zero or less means the limit is not set. Shared 10 with own 20
    // stays 10; shared 0 with own 20 gives 20.
    if (MaxResponseBytes > 0 && (s.maxBodyBytes <= 0 || MaxResponseBytes < s.maxBodyBytes))
        s.maxBodyBytes = MaxResponseBytes;
    s.http10 = HttpVersion == THttpVersion::hv1_0;
    s.userAgent = UserAgent.toStdString();
    s.tls.caPem = g.CaPem;
    s.tls.caFile = g.CaFile.toStdString();
    s.tls.client = ClientCertificate;
    DAwait::TDAWaitCancel wait(WaitText);  // a cancel button on the wait window
    // Returning false asks the transport to stop. OnProgress is consulted only while the wait
    // window has not been cancelled. The lambda refers to the local wait, so it must not be kept
    // beyond this call.
    s.progress = [this, &wait](long long r, long long t) {
        return wait.Poll() && (!OnProgress || OnProgress(r, t));
    };

    net::Response r;
    try {
        // Runs with the finished request and settings, inside the try, so a NetError thrown by the
        // hook is translated like one from the transport.
        if (g.OnTransport) g.OnTransport(rq, s);
        r = net::perform(rq, s);
    } catch (const net::NetError& e) {
        const QString detail = QString::fromUtf8(e.what());
        // An oversized answer has no WinInet code, so it carries 0 and its own text. In both cases
        // mayHaveReached is passed on, which tells the caller whether the server may already have
        // acted on the request.
        if (e.kind() == net::ErrorKind::TooLarge) throw EHttpError(0, detail, detail, e.mayHaveReached());
        const int code = errorCode(e.kind());
        throw EHttpError(code, HttpUtils::WinInetErrorText(code), detail, e.mayHaveReached());
    }
    // The body is not needed once the transport has returned, so it is freed before the answer is
    // processed.
    released.reset();

    m_response->m_status = static_cast<quint32>(r.status);
    m_response->m_headers.AddRawHeaders(QString::fromUtf8(r.rawHeaders.data(),
                                                          static_cast<qsizetype>(r.rawHeaders.size())));
    m_response->m_content = r.body;
    // Collected for any status, not just 200, and appended to those of earlier requests.
    if (m_useCookies) m_cookies << m_response->m_headers.GetAll(QStringLiteral("Set-Cookie"));
    // Only exactly 200 is true. A 201 or 404 gives false without an exception, with the response
    // filled all the same.
    return m_response->m_status == 200;
}

bool THttpRequest::Get(const QString& u) { return Execute(QStringLiteral("GET"), u, nullptr); }
bool THttpRequest::Head(const QString& u) { return Execute(QStringLiteral("HEAD"), u, nullptr); }
bool THttpRequest::Options(const QString& u) { return Execute(QStringLiteral("OPTIONS"), u, nullptr); }
bool THttpRequest::Trace(const QString& u) { return Execute(QStringLiteral("TRACE"), u, nullptr); }
bool THttpRequest::Post(const QString& u, TBody* b) { return Execute(QStringLiteral("POST"), u, b); }
bool THttpRequest::Put(const QString& u, TBody* b) { return Execute(QStringLiteral("PUT"), u, b); }
bool THttpRequest::Patch(const QString& u, TBody* b) { return Execute(QStringLiteral("PATCH"), u, b); }
bool THttpRequest::Delete(const QString& u, TBody* b) { return Execute(QStringLiteral("DELETE"), u, b); }

bool THttpRequest::Post(const QString& u, const QString& pText, const QString& pContentType) {
    // The body lives on the stack, which is enough because Execute returns only after the
    // transport is done. It must not be marked ReleaseAfterSend, or it would be destroyed twice;
    // the same holds for the text variants below.
    TStringBody body(pText, pContentType);
    return Post(u, &body);
}
bool THttpRequest::Post(const QString& u, const QString& pText) {
    return Post(u, pText, QStringLiteral("text/plain"));
}
bool THttpRequest::Put(const QString& u, const QString& pText) {
    TStringBody body(pText, QStringLiteral("text/plain"));
    return Put(u, &body);
}
bool THttpRequest::Patch(const QString& u, const QString& pText) {
    TStringBody body(pText, QStringLiteral("text/plain"));
    return Patch(u, &body);
}
bool THttpRequest::Delete(const QString& u, const QString& pText) {
    TStringBody body(pText, QStringLiteral("text/plain"));
    return Delete(u, &body);
}
// Without a body, Execute adds neither Content-Type nor Content-Length.
bool THttpRequest::Post(const QString& u) { return Execute(QStringLiteral("POST"), u, nullptr); }
bool THttpRequest::Put(const QString& u) { return Execute(QStringLiteral("PUT"), u, nullptr); }
bool THttpRequest::Patch(const QString& u) { return Execute(QStringLiteral("PATCH"), u, nullptr); }
bool THttpRequest::Delete(const QString& u) { return Execute(QStringLiteral("DELETE"), u, nullptr); }

// --- URI ---------------------------------------------------------------------------

int THttpURI::DefaultPort(const QString& p) {
    // The comparison ignores case; 0 means the scheme has no known port.
    const QString u = p.toUpper();
    if (u == QLatin1String("HTTP")) return 80;
    if (u == QLatin1String("HTTPS")) return 443;
    if (u == QLatin1String("FTP")) return 21;
    return 0;
}

void THttpURI::SetProtocol(const QString& pProtocol) {
    m_protocol = pProtocol;
    // A port already set is kept, so the default only fills a gap. SetURI relies on this: it
    // zeroes Port, takes the default here and lets an explicit port overwrite it later.
    if (Port == 0) Port = DefaultPort(pProtocol);
}

void THttpURI::SetURI(const QString& pUri) {
    QString s = pUri;
    // Done before any splitting, so addresses written with backslashes divide in the same places.
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_protocol.clear();
    Host.clear();
    Path.clear();
    Document.clear();
    Params.clear();
    Bookmark.clear();
    Username.clear();
    Password.clear();
    Port = 0;
    IPVersion = TIPVersion::ivIP4;

    // The bookmark is the tail after the first "#", wherever the parameters are.
    auto takeParams = [this](QString& t) {
        // Cuts the parameters off first, because a slash inside them would otherwise be taken for
        // the end of the host or for part of the path.
        const qsizetype q = t.indexOf(QLatin1Char('?'));
        if (q < 0) return;
        Params = t.mid(q + 1);
        t = t.left(q);
        const qsizetype h = Params.indexOf(QLatin1Char('#'));
        if (h >= 0) {
            Bookmark = Params.mid(h + 1);
            Params = Params.left(h);
        }
    };

    QString rest;
    const qsizetype sep = s.indexOf(QLatin1String("://"));
    // Without a scheme there is no host: "a/b.htm" gives Path "a/" and Document "b.htm". With no
    // slash, lastIndexOf gives -1, so Path is empty and everything is the document.
    if (sep < 0) {
        takeParams(s);
        const qsizetype slash = s.lastIndexOf(QLatin1Char('/'));
        Path = s.left(slash + 1);
        rest = s.mid(slash + 1);
    } else {
        SetProtocol(s.left(sep));
        s = s.mid(sep + 3);
        takeParams(s);
        const qsizetype slash = s.indexOf(QLatin1Char('/'));
        QString authority = slash < 0 ? s : s.left(slash);
        s = slash < 0 ? QString() : s.mid(slash + 1);
        // The user part goes before the port is looked for, since its own colon would be mistaken
        // for the port's.
        const qsizetype at = authority.indexOf(QLatin1Char('@'));
        if (at >= 0) {
            const QString user = authority.left(at);
            authority = authority.mid(at + 1);
            const qsizetype colon = user.indexOf(QLatin1Char(':'));
            Username = colon < 0 ? user : user.left(colon);
            // A password without a user name is ignored.
            if (!Username.isEmpty() && colon >= 0) Password = user.mid(colon + 1);
        }
        QString portText;
        const qsizetype open = authority.indexOf(QLatin1Char('['));
        const qsizetype close = authority.indexOf(QLatin1Char(']'));
        // An IPv6 host contains colons itself, so only the text after the closing bracket can hold
        // the port: "[a:b]:8080" gives Host "a:b" and port 8080.
        if (open >= 0 && close > open) {
            Host = authority.mid(open + 1, close - open - 1);
            IPVersion = TIPVersion::ivIP6;
            const QString after = authority.mid(close + 1);
            if (after.startsWith(QLatin1Char(':'))) portText = after.mid(1);
        } else {
            const qsizetype colon = authority.indexOf(QLatin1Char(':'));
            Host = colon < 0 ? authority : authority.left(colon);
            if (colon >= 0) portText = authority.mid(colon + 1);
        }
        bool ok = false;
        const int p = portText.toInt(&ok);
        // An empty or non-numeric port fails the conversion and leaves the default of the scheme.
        if (ok) Port = p;
        const qsizetype last = s.lastIndexOf(QLatin1Char('/'));
        // The slash cut off with the host is put back: "a/b.htm" gives "/a/" and "b.htm", and an
        // address with just a host gets Path "/".
        Path = QLatin1Char('/') + s.left(last + 1);
        rest = s.mid(last + 1);
    }
    // Covers a bookmark not already split off with the parameters, as in "b.htm#c".
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        Bookmark = rest.mid(hash + 1);
        rest = rest.left(hash);
    }
    Document = rest;
}

QString THttpURI::GetPathAndParams() const {
    // Leaves the bookmark out, since it is meant for the client and does not belong in a request.
    QString out = Path + Document;
    if (!Params.isEmpty()) out += QLatin1Char('?') + Params;
    return out;
}

QString THttpURI::GetFullURI(const TUriOptions& pOptions) const {
    // An address parsed without a scheme has neither field and cannot be written in full, so it
    // throws.
    if (m_protocol.isEmpty()) throw DAerror::Exception(QStringLiteral("Protocol field is empty"));
    if (Host.isEmpty()) throw DAerror::Exception(QStringLiteral("Host field is empty"));
    QString out = m_protocol + QStringLiteral("://");
    // User name and password appear only when asked for, which keeps them out of the text by
    // default.
    if (pOptions.contains(TUriOption::ofAuthInfo) && !Username.isEmpty()) {
        out += Username;
        if (!Password.isEmpty()) out += QLatin1Char(':') + Password;
        out += QLatin1Char('@');
    }
    out += IPVersion == TIPVersion::ivIP6 ? QStringLiteral("[%1]").arg(Host) : Host;
    // The scheme's usual port is left out: https with 443 shows none, with 8443 it shows ":8443".
    // For an unknown scheme any port but 0 is written.
    if (Port != 0 && Port != DefaultPort(m_protocol)) out += QLatin1Char(':') + QString::number(Port);
    out += GetPathAndParams();
    if (pOptions.contains(TUriOption::ofBookmark) && !Bookmark.isEmpty()) out += QLatin1Char('#') + Bookmark;
    return out;
}

}  // namespace HttpClasses
