// SMTP through libcurl: the account test and sending a message.
#include <curl/curl.h>

#include <QByteArray>
#include <QFileInfo>
#include <mutex>

#include "DAinet.h"
#include "DAwait.h"

namespace DAinet {

QString DA_SmtpCaFile;

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Easy {
    CURL* h;
    char error[CURL_ERROR_SIZE] = {0};
    Easy() : h(curl_easy_init()) {
        if (h) curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    }
    ~Easy() {
        if (h) curl_easy_cleanup(h);
    }
    // The Czech text of a failure of the transfer with the server.
    QString message(CURLcode code, const QString& host, quint16 port) const {
        const QString detail = QString::fromUtf8(error);
        switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return QStringLiteral("Název serveru %1 nelze přeložit.").arg(host);
        case CURLE_COULDNT_CONNECT:
            return QStringLiteral("Server %1 na portu %2 odmítl spojení nebo není dostupný.").arg(host).arg(port);
        case CURLE_OPERATION_TIMEDOUT:
            return QStringLiteral("Server %1 neodpověděl v nastaveném čase.").arg(host);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return QStringLiteral("Certifikát serveru %1 nelze ověřit.").arg(host);
        case CURLE_USE_SSL_FAILED:
            return QStringLiteral("Server %1 nenabízí zabezpečené spojení (STARTTLS).").arg(host);
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CERTPROBLEM:
            return QStringLiteral("Zabezpečené spojení se serverem %1 se nepodařilo navázat.").arg(host);
        case CURLE_LOGIN_DENIED:
        case CURLE_AUTH_ERROR:
            return QStringLiteral("Server %1 odmítl přihlášení: chybné jméno nebo heslo.").arg(host);
        case CURLE_ABORTED_BY_CALLBACK:
            return QStringLiteral("Přenos byl přerušen.");
        case CURLE_READ_ERROR:
        case CURLE_FILE_COULDNT_READ_FILE:
            return QStringLiteral("Přílohu zprávy nelze přečíst.");
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            // The refusals of an address come as failed commands.
            if (detail.contains(QLatin1String("RCPT failed")))
                return QStringLiteral("Server %1 odmítl adresu příjemce.").arg(host);
            if (detail.contains(QLatin1String("MAIL failed")))
                return QStringLiteral("Server %1 odmítl adresu odesílatele.").arg(host);
            if (detail.contains(QLatin1String("DATA failed")) || detail.contains(QLatin1String("final response")))
                return QStringLiteral("Server %1 zprávu nepřijal.").arg(host);
            return QStringLiteral("Spojení se serverem %1 bylo přerušeno.").arg(host);
        case CURLE_GOT_NOTHING:
            return QStringLiteral("Spojení se serverem %1 bylo přerušeno.").arg(host);
        case CURLE_WEIRD_SERVER_REPLY:
            return QStringLiteral("Server %1 neodpovídá jako poštovní server (SMTP).").arg(host);
        case CURLE_URL_MALFORMAT:
            return QStringLiteral("Neplatná adresa serveru %1.").arg(host);
        default:
            return QStringLiteral("Komunikace se serverem %1 selhala (chyba %2).").arg(host).arg(int(code));
        }
    }
};

// Progress of a transfer: the client's poll tells whether to go on.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* poll = static_cast<const std::function<bool()>*>(user);
    return (*poll && !(*poll)()) ? 1 : 0;
}

// The settings every SMTP transfer of a client shares.
void setCommon(CURL* h, const TDASmtpClient& c, const QByteArray& url, const QByteArray& user,
               const QByteArray& password, const QByteArray& caFile, int totalMs) {
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(c.ConnectTimeoutMs));
    // Read time-out: a server that sends nothing for that long ends the transfer.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(qMax(1, c.ReadTimeoutMs / 1000)));
    curl_easy_setopt(h, CURLOPT_USE_SSL, c.Cipher == sctTLS ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    if (totalMs > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(totalMs));
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::function<bool()>*>(&c.OnPoll));
    if (!user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }
}

bool isAuthError(CURLcode code) { return code == CURLE_LOGIN_DENIED || code == CURLE_AUTH_ERROR; }

// "=?UTF-8?B?...?=" for a header text that is not plain ASCII.
QByteArray headerText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (char ch : utf8)
        if (uchar(ch) >= 128 || ch == '\r' || ch == '\n') ascii = false;
    if (ascii) return utf8;
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

QByteArray angleAddress(const QString& address) {
    QString a = address.trimmed();
    const int lt = int(a.lastIndexOf(QLatin1Char('<')));
    if (lt >= 0) a = a.mid(lt + 1).section(QLatin1Char('>'), 0, 0);
    a.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return "<" + a.trimmed().toUtf8() + ">";
}

}  // namespace

TDASmtpClient::TDASmtpClient(const QString& pHost, const QString& pLogin, const QString& pPassword,
                             TSmtpCipherType pCipher, quint16 pPort)
    : Host(pHost), Login(pLogin), Password(pPassword), Cipher(pCipher), Port(pPort), CaFile(DA_SmtpCaFile) {}

QString TDASmtpClient::Url() const {
    QString host = Host;
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))) host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("%1://%2:%3").arg(Cipher == sctSSL ? QStringLiteral("smtps") : QStringLiteral("smtp"), host)
        .arg(Port);
}

bool TDASmtpClient::ConnectAndAuthenticate(bool& pConnected, QString& pError) {
    globalInit();
    pConnected = false;
    pError.clear();
    Easy e;
    if (!e.h) {
        pError = QStringLiteral("Nelze vytvořit spojení.");
        return false;
    }
    const QByteArray url = Url().toUtf8(), user = Login.toUtf8(), password = Password.toUtf8(),
                     ca = QFile::encodeName(CaFile);
    setCommon(e.h, *this, url, user, password, ca, TotalTimeoutMs);
    // Connecting an SMTP session greets, says EHLO, sets up TLS and logs in.
    curl_easy_setopt(e.h, CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode code = curl_easy_perform(e.h);
    if (code == CURLE_OK) {
        pConnected = true;
        return true;
    }
    pConnected = isAuthError(code);
    pError = e.message(code, Host, Port);
    return false;
}

bool TDASmtpClient::Send(const TMessage& pMessage, QString& pError) {
    globalInit();
    pError.clear();
    Easy e;
    if (!e.h) {
        pError = QStringLiteral("Nelze vytvořit spojení.");
        return false;
    }
    const QByteArray url = Url().toUtf8(), user = Login.toUtf8(), password = Password.toUtf8(),
                     ca = QFile::encodeName(CaFile);
    setCommon(e.h, *this, url, user, password, ca, SendTimeoutMs);
    const QByteArray from = angleAddress(pMessage.From);
    curl_easy_setopt(e.h, CURLOPT_MAIL_FROM, from.constData());
    QList<QByteArray> rcpt;
    curl_slist* recipients = nullptr;
    for (const QString& to : pMessage.To) {
        rcpt << angleAddress(to);
        recipients = curl_slist_append(recipients, rcpt.last().constData());
    }
    for (const QString& bcc : pMessage.Bcc) {
        rcpt << angleAddress(bcc);
        recipients = curl_slist_append(recipients, rcpt.last().constData());
    }
    curl_easy_setopt(e.h, CURLOPT_MAIL_RCPT, recipients);

    QList<QByteArray> headerLines{"From: " + pMessage.From.toUtf8().replace('\r', "").replace('\n', ""),
                                  "To: " + pMessage.To.join(QStringLiteral(", ")).toUtf8().replace('\r', "").replace('\n', ""),
                                  "Subject: " + headerText(pMessage.Subject)};
    curl_slist* headers = nullptr;
    for (const QByteArray& h : headerLines) headers = curl_slist_append(headers, h.constData());
    curl_easy_setopt(e.h, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(e.h);
    curl_mimepart* text = curl_mime_addpart(mime);
    const QByteArray body = pMessage.Body.toUtf8();
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const QString& file : pMessage.Attachments) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_filedata(part, QFile::encodeName(file).constData());
        curl_mime_filename(part, QFileInfo(file).fileName().toUtf8().constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(e.h, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(e.h, CURLOPT_UPLOAD, 0L);

    const CURLcode code = curl_easy_perform(e.h);
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    if (code != CURLE_OK) {
        pError = e.message(code, Host, Port);
        return false;
    }
    return true;
}

std::unique_ptr<TDASmtpClient> DA_CreateSmtpClient(const QString& pHost, const QString& pLogin,
                                                   const QString& pPassword, TSmtpCipherType pCipher,
                                                   quint16 pPort) {
    return std::make_unique<TDASmtpClient>(pHost, pLogin, pPassword, pCipher, pPort);
}

bool DA_TestSmtpAccount(const QString& pHost, const QString& pLogin, const QString& pPassword, quint16 pPort,
                        TSmtpCipherType pCipher, QString& pMessage, bool pAllowEmptyLogin) {
    pMessage.clear();
    const QString host = pHost.trimmed(), login = pLogin.trimmed(), password = pPassword.trimmed();
    if (host.isEmpty()) {
        pMessage = QStringLiteral("Není zadán server.");
        return false;
    }
    if (login.isEmpty() && !pAllowEmptyLogin) {
        pMessage = QStringLiteral("Není zadán login.");
        return false;
    }
    if (pPort == 0) {
        pMessage = QStringLiteral("Není zadán správný port.");
        return false;
    }
    QStringList lines;
    bool result = false;
    try {
        auto client = DA_CreateSmtpClient(host, login, password, pCipher, pPort);
        DAwait::TDAWaitCancel wait(QStringLiteral("Probíhá ověření účtu SMTP"));
        client->OnPoll = [&wait] { return wait.Poll(); };
        bool connected = false;
        QString error;
        result = client->ConnectAndAuthenticate(connected, error);
        if (connected) {
            lines << QStringLiteral("Spojení se serverem bylo navázáno.");
            if (result) {
                lines << QStringLiteral("Ověření účtu OK.");
            } else {
                lines << QStringLiteral("Ověření účtu selhalo.") << error;
            }
        } else {
            lines << QStringLiteral("Spojení se serverem nebylo navázáno.") << error;
        }
    } catch (const std::exception& e) {
        lines << QStringLiteral("Spojení se serverem nebylo navázáno.") << QString::fromUtf8(e.what());
        result = false;
    }
    pMessage = lines.join(QStringLiteral("\r\n"));
    return result;
}

}  // namespace DAinet
