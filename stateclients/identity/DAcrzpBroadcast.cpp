// DAcrzp: the login message between the programs of one user. Each listening program
// has a local socket "<pid>-<n>.sock" in a runtime folder that only the user may enter; a
// login writes the serialised entry to every other socket there, and a receiver takes
// it only from a peer of its own user.
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include "ActionGuard.h"
#include "DAcrzp.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace DAcrzp {

namespace {

// A serialised entry holds the tokens of one login: far below this.
constexpr qint64 kMaxMessage = 8 * 1024 * 1024;
constexpr int kSendTimeoutMs = 2000;

// The reason why the login message cannot go through pDir, logged once for each reason
// (the folder is asked for at every start and login).
void logRefusal(const QString& pText) {
    static QStringList logged;
    if (logged.contains(pText)) return;
    logged << pText;
    DAlog::DA_LogWarning(DAlog::lcStateClients(),
                         pText + QStringLiteral(" Přihlášení se nebude předávat ostatním programům uživatele."));
}

// One socket for each listening instance of the program.
QString ownSocketName() {
    static int counter = 0;
    return QStringLiteral("%1-%2.sock").arg(::getpid()).arg(++counter);
}

bool peerIsOwnUser(qintptr pFd) {
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    if (::getsockopt(static_cast<int>(pFd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::geteuid();
}

}  // namespace

QString TDACrzp::LoginSocketFolder() {
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The folder is checked by the programs' one rule for private folders: the runtime
    // folder and everything above it included.
    const QString dir = !base.isEmpty() ? base + QStringLiteral("/TOLMARK-crzp")
                                        : QDir::tempPath() + QStringLiteral("/TOLMARK-crzp-%1").arg(::geteuid());
    QString why;
    if (RIdiro::DA_EnsurePrivateDir(dir, &why)) return dir;
    logRefusal(why);
    return QString();
}

bool TDACrzp::StartLoginListener() {
    if (FLoginServer) return true;
    const QString dir = LoginSocketFolder();
    if (dir.isEmpty()) return false;
    const QString path = dir + QLatin1Char('/') + ownSocketName();
    QLocalServer::removeServer(path);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) return false;
    guard::connect(DAlog::lcStateClients(), server.get(), &QLocalServer::newConnection,
                   [this] { onLoginConnection(); });
    FLoginServer = std::move(server);
    return true;
}

void TDACrzp::StopLoginListener() {
    if (!FLoginServer) return;
    const QString path = FLoginServer->fullServerName();
    FLoginServer->close();
    FLoginServer.reset();
    QFile::remove(path);
}

void TDACrzp::onLoginConnection() {
    while (FLoginServer && FLoginServer->hasPendingConnections()) {
        QLocalSocket* socket = FLoginServer->nextPendingConnection();
        if (!socket) break;
        if (!peerIsOwnUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        QPointer<QLocalSocket> guard(socket);
        auto read = [guard, buffer] {
            if (!guard) return;
            buffer->append(guard->readAll());
            if (buffer->size() > kMaxMessage) {
                DAlog::DA_LogWarning(DAlog::lcStateClients(),
                                     QStringLiteral("Zpráva o přihlášení od jiného programu je delší než %1 bajtů a "
                                                    "nebyla přijata.")
                                         .arg(kMaxMessage));
                buffer->clear();
                guard->abort();
            }
        };
        guard::connect(DAlog::lcStateClients(), socket, &QLocalSocket::readyRead, socket, read);
        guard::connect(DAlog::lcStateClients(), socket, &QLocalSocket::disconnected, socket,
                       [this, guard, buffer, read] {
                           read();
                           if (!buffer->isEmpty()) HandleWndProcLogin(QString::fromUtf8(*buffer));
                           if (guard) guard->deleteLater();
                       });
        if (socket->state() != QLocalSocket::ConnectedState) {
            read();
            if (!buffer->isEmpty()) HandleWndProcLogin(QString::fromUtf8(*buffer));
            socket->deleteLater();
        }
    }
}

int TDACrzp::PostLoginMessage(const TTokenConnection& pEntry) {
    if (!PostMessagePoPrihlaseni) return 0;
    const QString dir = LoginSocketFolder();
    if (dir.isEmpty()) return 0;
    int sent = 0;
    const QString own = FLoginServer ? FLoginServer->fullServerName() : QString();
    const QByteArray message = pEntry.Serialize().toUtf8();
    if (message.size() > kMaxMessage) {
        DAlog::DA_LogWarning(DAlog::lcStateClients(),
                             QStringLiteral("Zpráva o přihlášení je delší než %1 bajtů a nebude předána ostatním "
                                            "programům uživatele.")
                                 .arg(kMaxMessage));
        return 0;
    }
    const QStringList names =
        QDir(dir).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir + QLatin1Char('/') + name;
        if (path == own) continue;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        QLocalSocket socket;
        socket.connectToServer(path, QIODevice::WriteOnly);
        if (!socket.waitForConnected(kSendTimeoutMs)) {
            // The socket of a program that has ended.
            if (socket.error() == QLocalSocket::ConnectionRefusedError) QFile::remove(path);
            continue;
        }
        socket.write(message);
        const bool written = socket.waitForBytesWritten(kSendTimeoutMs) || socket.bytesToWrite() == 0;
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kSendTimeoutMs);
        if (written) ++sent;
    }
    return sent;
}

}  // namespace DAcrzp
