// SMTP through libcurl: the account test and sending a message.
#include <curl/curl.h>

#include <QByteArray>
#include <QFileInfo>
#include <mutex>

#include "DAinet.h"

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
    QString message(CURLcode code) const {
        const QString detail = QString::fromUtf8(error).trimmed();
        return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
    }
};

// The settings every SMTP transfer of a client shares.
void setCommon(CURL* h, const TDASmtpClient& c, const QByteArray& url, const QByteArray& user,
               const QByteArray& password, const QByteArray& caFile) {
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
    setCommon(e.h, *this, url, user, password, ca);
    // Connecting an SMTP session greets, says EHLO, sets up TLS and logs in.
    curl_easy_setopt(e.h, CURLOPT_CONNECT_ONLY, 1L);
    const CURLcode code = curl_easy_perform(e.h);
    if (code == CURLE_OK) {
        pConnected = true;
        return true;
    }
    pConnected = isAuthError(code);
    pError = e.message(code);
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
    setCommon(e.h, *this, url, user, password, ca);
    const QByteArray from = angleAddress(pMessage.From);
    curl_easy_setopt(e.h, CURLOPT_MAIL_FROM, from.constData());
    QList<QByteArray> rcpt;
    curl_slist* recipients = nullptr;
    for (const QString& to : pMessage.To) {
        rcpt << angleAddress(to);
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
        pError = e.message(code);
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
