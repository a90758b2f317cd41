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

#include "DAcrzp.h"

namespace DAcrzp {

namespace {

constexpr qint64 kMaxMessage = 1024 * 1024;
constexpr int kSendTimeoutMs = 2000;

// True when the folder is a real folder (no symbolic link) of the running user that no
// one else may enter; a missing one is created so.
bool privateFolder(const QString& pDir) {
    const QByteArray path = QFile::encodeName(pDir);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT) return false;
        if (::mkdir(path.constData(), 0700) != 0) return false;
        if (::lstat(path.constData(), &st) != 0) return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
    if ((st.st_mode & 0077) != 0) return false;
    return true;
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
    return cred.uid == ::getuid();
}

}  // namespace

QString TDACrzp::LoginSocketFolder() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString dir;
    if (!base.isEmpty()) {
        struct stat st {};
        // The runtime folder itself must be the user's own real folder as well.
        if (::lstat(QFile::encodeName(base).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::getuid())
            return QString();
        dir = base + QStringLiteral("/TOLMARK-crzp");
    } else {
        dir = QDir::tempPath() + QStringLiteral("/TOLMARK-crzp-%1").arg(::getuid());
    }
    return privateFolder(dir) ? dir : QString();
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
    QObject::connect(server.get(), &QLocalServer::newConnection, [this] { onLoginConnection(); });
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
                buffer->clear();
                guard->abort();
            }
        };
        QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, guard, buffer, read] {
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

void TDACrzp::PostLoginMessage(const TTokenConnection& pEntry) {
    if (!PostMessagePoPrihlaseni) return;
    const QString dir = LoginSocketFolder();
    if (dir.isEmpty()) return;
    const QString own = FLoginServer ? FLoginServer->fullServerName() : QString();
    const QByteArray message = pEntry.Serialize().toUtf8();
    const QStringList names =
        QDir(dir).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir + QLatin1Char('/') + name;
        if (path == own) continue;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
            st.st_uid != ::getuid())
            continue;
        QLocalSocket socket;
        socket.connectToServer(path, QIODevice::WriteOnly);
        if (!socket.waitForConnected(kSendTimeoutMs)) {
            // The socket of a program that has ended.
            if (socket.error() == QLocalSocket::ConnectionRefusedError) QFile::remove(path);
            continue;
        }
        socket.write(message);
        socket.waitForBytesWritten(kSendTimeoutMs);
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kSendTimeoutMs);
    }
}

}  // namespace DAcrzp
