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
#include "DAlog.h"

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

// True when the folder is a real folder (no symbolic link) of the running user that no
// one else may enter; a missing one is created so. Logs why not.
bool privateFolder(const QString& pDir) {
    const QByteArray path = QFile::encodeName(pDir);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT || ::mkdir(path.constData(), 0700) != 0 || ::lstat(path.constData(), &st) != 0) {
            logRefusal(QStringLiteral("Složku %1 nelze vytvořit.").arg(pDir));
            return false;
        }
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
        logRefusal(QStringLiteral("Složka %1 není skutečná složka (symbolický odkaz?).").arg(pDir));
        return false;
    }
    if (st.st_uid != ::getuid()) {
        logRefusal(QStringLiteral("Složka %1 patří jinému uživateli.").arg(pDir));
        return false;
    }
    if ((st.st_mode & 0077) != 0) {
        logRefusal(QStringLiteral("Složka %1 je přístupná i jiným uživatelům.").arg(pDir));
        return false;
    }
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
            st.st_uid != ::getuid()) {
            logRefusal(QStringLiteral("Běhová složka %1 (XDG_RUNTIME_DIR) není vlastní složka uživatele.").arg(base));
            return QString();
        }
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
                DAlog::DA_LogWarning(DAlog::lcStateClients(),
                                     QStringLiteral("Zpráva o přihlášení od jiného programu je delší než %1 bajtů a "
                                                    "nebyla přijata.")
                                         .arg(kMaxMessage));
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
        const bool written = socket.waitForBytesWritten(kSendTimeoutMs) || socket.bytesToWrite() == 0;
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kSendTimeoutMs);
        if (written) ++sent;
    }
    return sent;
}

}  // namespace DAcrzp
