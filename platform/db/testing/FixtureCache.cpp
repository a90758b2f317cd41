#include "FixtureCache.h"

#include <fcntl.h>
#include <firebird/Interface.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

namespace db::testing {

namespace {

// Bumped whenever what a cached file holds changes for the same statements (the creation
// settings of TestDatabase, the way statements run).
constexpr char kFormat[] = "fixture-db 1; page 8192; charset WIN1250; dialect 3; forced writes off";

// Entries unused for this long are removed when a new one is built; leftovers of a build
// that died (the process killed) after a day.
constexpr qint64 kUnusedDays = 14;
constexpr qint64 kLeftoverSeconds = 24 * 3600;

const QString kEntrySuffix = QStringLiteral(".fdb");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kBuildMark = QStringLiteral(".build-");

// The engine that builds and reads the files: the client library's version and the
// engine plugins (path, size, time), so that an update of the engine starts a new cache.
QByteArray engineIdentity() {
    QByteArray id;
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    if (!master) return id;
    id += "client " + QByteArray::number(master->getUtilInterface()->getClientVersion()) + '\n';
    Firebird::IConfigManager* config = master->getConfigManager();
    const char* plugins = config ? config->getDirectory(Firebird::IConfigManager::DIR_PLUGINS) : nullptr;
    if (plugins) {
        const QDir dir(QString::fromLocal8Bit(plugins));
        const QFileInfoList engines =
            dir.entryInfoList({QStringLiteral("libEngine*"), QStringLiteral("Engine*")}, QDir::Files, QDir::Name);
        for (const QFileInfo& f : engines) {
            id += f.absoluteFilePath().toUtf8() + ' ' + QByteArray::number(f.size()) + ' ' +
                  QByteArray::number(f.lastModified().toMSecsSinceEpoch()) + '\n';
        }
    }
    return id;
}

const QByteArray& cachedEngineIdentity() {
    static const QByteArray id = engineIdentity();
    return id;
}

// A folder of the current user, not a symbolic link, closed to group and others; created
// 0700 when missing. Empty when it cannot be had.
QString privateFolder(const QString& path) {
    if (path.isEmpty()) return QString();
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) return QString();
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0) return QString();
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return QString();
    return path;
}

// An exclusive lock on a file, held while the object lives (released by the system when
// the process dies, so that a killed build never blocks the next run).
class FileLock {
  public:
    explicit FileLock(const QString& path) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0) return;
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
        }
    }
    ~FileLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return m_fd >= 0; }

  private:
    int m_fd = -1;
};

void touch(const QString& path) {
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
}

// The statement without the comments and blanks in front of it.
QStringView statementStart(const QString& s) {
    QStringView v(s);
    for (;;) {
        v = v.trimmed();
        if (v.startsWith(u"--")) {
            const qsizetype nl = v.indexOf(u'\n');
            v = nl < 0 ? QStringView() : v.mid(nl + 1);
        } else if (v.startsWith(u"/*")) {
            const qsizetype end = v.indexOf(u"*/");
            v = end < 0 ? QStringView() : v.mid(end + 2);
        } else {
            return v;
        }
    }
}

}  // namespace

FixtureCache::FixtureCache(const QString& folder) : m_folder(privateFolder(folder)) {}

FixtureCache& FixtureCache::shared() {
    static FixtureCache cache([] {
        if (qEnvironmentVariable("NERTA_FIXTURE_CACHE").trimmed() == QLatin1String("0")) return QString();
        // The temporary folder the run was started with (each test program has a
        // private TMPDIR of its own; the cache is shared by all of them).
        QString run = qEnvironmentVariable("NERTA_TEST_TMPDIR");
        if (run.isEmpty()) run = QDir::tempPath();
        return QDir(run).filePath(QStringLiteral("nerta-fixtures-%1").arg(::geteuid()));
    }());
    return cache;
}

QString FixtureCache::key(const QStringList& statements) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(kFormat);
    h.addData("\n");
    h.addData(cachedEngineIdentity());
    for (const QString& s : statements) {
        const QByteArray b = s.toUtf8();
        // The length in front keeps ["a", "b"] apart from ["ab"].
        h.addData(QByteArray::number(b.size()) + ':');
        h.addData(b);
    }
    return QString::fromLatin1(h.result().toHex().left(40));
}

QString FixtureCache::entryPath(const QStringList& statements) const {
    return QDir(m_folder).filePath(key(statements) + kEntrySuffix);
}

bool FixtureCache::cacheable(const QStringList& statements) {
    static const QRegularExpression dataStatement(
        QStringLiteral(R"(^(INSERT|UPDATE|DELETE|MERGE|EXECUTE|SELECT|WITH)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression volatileWord(
        QStringLiteral(R"(\b(CURRENT_DATE|CURRENT_TIME|CURRENT_TIMESTAMP|LOCALTIME|LOCALTIMESTAMP|)"
                       R"(CURRENT_CONNECTION|CURRENT_TRANSACTION|GEN_UUID|RAND)\b|)"
                       // The engine's own context (database name, attachment, process); the
                       // session's variables hold only what the fixture itself put there.
                       R"(\bRDB\$GET_CONTEXT\s*\(\s*'SYSTEM'|)"
                       R"(\bMON\$|'\s*(NOW|TODAY|TOMORROW|YESTERDAY)\s*')"),
        QRegularExpression::CaseInsensitiveOption);
    bool data = false;
    bool volatileValue = false;
    for (const QString& s : statements) {
        if (!data && dataStatement.match(statementStart(s)).hasMatch()) data = true;
        if (!volatileValue && volatileWord.match(s).hasMatch()) volatileValue = true;
        if (data && volatileValue) return false;
    }
    return true;
}

bool FixtureCache::place(const QString& target, const QStringList& statements, const Build& build) {
    if (!usable() || !cacheable(statements)) {
        build(target);
        return false;
    }
    const QString k = key(statements);
    const QDir dir(m_folder);
    const QString entry = dir.filePath(k + kEntrySuffix);
    // A complete entry only ever appears by renaming a finished, closed build, so an
    // existing one is whole. It may vanish under us (pruned by another process): then
    // it is built again under the lock.
    if (QFile::copy(entry, target)) {
        touch(entry);
        return true;
    }
    FileLock lock(dir.filePath(k + kLockSuffix));
    if (!lock.held()) {
        build(target);
        return false;
    }
    if (QFile::copy(entry, target)) {  // built by another process while we waited
        touch(entry);
        return true;
    }
    const QString building = dir.filePath(k + kBuildMark + QString::number(::getpid()) + kEntrySuffix);
    QFile::remove(building);
    try {
        build(building);
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    if (::rename(QFile::encodeName(building).constData(), QFile::encodeName(entry).constData()) != 0 ||
        !QFile::copy(entry, target)) {
        // The cache folder misbehaves: the test still gets its database.
        QFile::remove(building);
        build(target);
        return false;
    }
    prune(k);
    return true;
}

void FixtureCache::prune(const QString& keep) const {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDir dir(m_folder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + kEntrySuffix}, QDir::Files | QDir::System);
    for (const QFileInfo& f : files) {
        if (f.fileName().startsWith(keep)) continue;
        const qint64 age = f.lastModified().secsTo(now);
        if (f.fileName().contains(kBuildMark)) {
            if (age > kLeftoverSeconds) QFile::remove(f.absoluteFilePath());
        } else if (age > kUnusedDays * 24 * 3600) {
            QFile::remove(f.absoluteFilePath());
            QFile::remove(dir.filePath(f.completeBaseName() + kLockSuffix));
        }
    }
}

}  // namespace db::testing
