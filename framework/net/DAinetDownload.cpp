// Downloads, the content length, the online test and the address test, through the
// system's one HTTP transport (platform/net).
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cmath>

#include "DAinet.h"
#include "DAlog.h"
#include "Http.h"
#include "RIdiro.h"
#include "DAerror.h"

namespace DAinet {

QString DA_DownloadCaFile;
int DA_DownloadTotalTimeoutMs = 120000;
qint64 DA_DownloadMaxBytes = 1024LL * 1024 * 1024;

namespace {

net::Settings baseSettings(const std::string& agent) {
    net::Settings s;
    s.userAgent = agent;
    s.tls.caFile = QFile::encodeName(DA_DownloadCaFile).toStdString();
    s.maxBodyBytes = DA_DownloadMaxBytes;
    // The short look-ups end within a minute; a download runs as long as bytes come
    // (the stall limit ends a silent one).
    s.totalTimeoutMs = 60000;
    return s;
}

std::string programAgent() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return (name.isEmpty() ? QStringLiteral("Nerta") : name).toStdString();
}

bool isSuccess(long status) { return status >= 200 && status < 300; }

// The download itself; false and the box (unless silent) on failure.
bool download(const QString& pUrl, QIODevice& pStream, bool pSilent, const TDownloadProgress& pProgress,
              int pTotalTimeoutMs, const std::atomic<bool>* pCancel, qint64 pMaxBytes) {
    const qint64 total = pProgress ? DA_GetUrlContentLength(pUrl) : -1;
    net::Request rq;
    rq.url = pUrl.toStdString();
    rq.headers = {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
    net::Settings s = baseSettings(programAgent());
    // Every download ends: at the caller's bound, else at the program's overall one (a
    // server that drips its answer byte by byte never trips the stall limit).
    s.totalTimeoutMs = pTotalTimeoutMs > 0 ? pTotalTimeoutMs : DA_DownloadTotalTimeoutMs;
    s.cancel = pCancel;
    s.maxBodyBytes = pMaxBytes > 0 ? pMaxBytes : DA_DownloadMaxBytes;
    // Written as it arrives: the memory does not grow with the download.
    qint64 received = 0;
    QString writeError;
    s.bodySink = [&](const char* data, size_t size) {
        if (pStream.write(data, qint64(size)) != qint64(size)) {
            writeError = pStream.errorString();
            return false;
        }
        received += qint64(size);
        return true;
    };
    if (pProgress) {
        s.progress = [&](long long received, long long) {
            pProgress(DA_DownloadPercent(received, total), received, total);
            return true;
        };
    }
    net::Response r;
    try {
        r = net::perform(rq, s);
    } catch (const net::NetError& e) {
        // Broken off by the caller: nothing to tell.
        if (!pSilent && e.kind() != net::ErrorKind::Cancelled) {
            if (!writeError.isEmpty())
                RIdiro::DA_BoxError(QStringLiteral("Stažený soubor nelze zapsat: %1").arg(writeError));
            else if (e.kind() == net::ErrorKind::TooLarge)
                RIdiro::DA_BoxError(QStringLiteral("Stažení souboru se nezdařilo: soubor je větší než povolených %1 MB.")
                                        .arg(s.maxBodyBytes / (1024 * 1024)));
            else if (e.kind() == net::ErrorKind::Receive || e.kind() == net::ErrorKind::Timeout)
                RIdiro::DA_BoxError(QStringLiteral("Stažení souboru se nezdařilo!"));
            else
                RIdiro::DA_BoxError(QStringLiteral("Nepodařilo se otevřít adresu \"%1\"!").arg(pUrl));
        }
        return false;
    }
    // An error page of the server is no download.
    if (!isSuccess(r.status)) {
        if (!pSilent) RIdiro::DA_BoxError(QStringLiteral("Nepodařilo se otevřít adresu \"%1\"!").arg(pUrl));
        return false;
    }
    if (pProgress) pProgress(DA_DownloadPercent(received, total), received, total);
    return true;
}

}  // namespace

int DA_DownloadPercent(qint64 pReceived, qint64 pTotal) {
    if (pTotal <= 0) return 0;
    const double p = std::nearbyint(double(pReceived) * 100.0 / double(pTotal));
    return p > 100 ? 100 : int(p);
}

bool DA_DownloadToStream(const QString& pUrl, QIODevice& pStream, bool pSilent, const TDownloadProgress& pProgress,
                         int pTotalTimeoutMs, const std::atomic<bool>* pCancel, qint64 pMaxBytes) {
    return download(pUrl, pStream, pSilent, pProgress, pTotalTimeoutMs, pCancel, pMaxBytes);
}

bool DA_DownloadFile(const QString& pUrl, const QString& pFileName, bool pSilent, const TDownloadProgress& pProgress,
                     qint64 pMaxBytes) {
    QFile f(pFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (!pSilent) RIdiro::DA_BoxError(QStringLiteral("Stažení souboru se nezdařilo!"));
        return false;
    }
    const bool ok = download(pUrl, f, pSilent, pProgress, 0, nullptr, pMaxBytes);
    f.close();
    // A failed download leaves no file behind.
    if (!ok) f.remove();
    return ok && QFileInfo::exists(pFileName);
}

qint64 DA_GetUrlContentLength(const QString& pUrl) {
    try {
        net::Request rq;
        rq.method = "HEAD";
        rq.url = pUrl.toStdString();
        const net::Response r = net::perform(rq, baseSettings(std::string()));
        if (!isSuccess(r.status)) return -1;
        const QString value = QString::fromStdString(r.header("Content-Length")).trimmed().left(10);
        bool ok = false;
        const qint64 length = value.toLongLong(&ok);
        return ok ? length : -1;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Velikost souboru ke stažení nelze zjistit"));
        return -1;
    }
}

bool DA_IsInternetConnected() {
    // A default route exists: the computer reaches a network beyond itself.
    QFile routes(QStringLiteral("/proc/net/route"));
    if (routes.open(QIODevice::ReadOnly)) {
        routes.readLine();
        while (!routes.atEnd()) {
            const QList<QByteArray> f = routes.readLine().simplified().split(' ');
            if (f.size() > 3 && f.at(1) == "00000000" && (f.at(3).toInt(nullptr, 16) & 1)) return true;
        }
    }
    QFile routes6(QStringLiteral("/proc/net/ipv6_route"));
    if (routes6.open(QIODevice::ReadOnly)) {
        while (!routes6.atEnd()) {
            const QList<QByteArray> f = routes6.readLine().simplified().split(' ');
            if (f.size() > 9 && f.at(0) == QByteArray(32, '0') && f.at(1) == "00" && f.at(9) != "lo") return true;
        }
    }
    return false;
}

bool DA_UrlResponds(const QString& pUrl) {
    bool gotByte = false;
    try {
        net::Request rq;
        rq.url = pUrl.toStdString();
        rq.headers = {{"Cache-Control", "no-cache"}};
        net::Settings s = baseSettings("TOLMARK");
        // One read is enough: the transfer ends at the first bytes.
        s.progress = [&](long long received, long long) {
            if (received > 0) gotByte = true;
            return !gotByte;
        };
        const net::Response r = net::perform(rq, s);
        return !r.body.isEmpty();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Adresu nelze otevřít"));
        return gotByte;
    }
}

}  // namespace DAinet
