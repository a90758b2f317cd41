// RIdiro: the user's private temporary folder.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "RIdiro.h"
#include "StringExtended.h"

namespace RIdiro {

namespace {

QString g_tempDirError;

QString errnoText(int pErrno) {
    return QString::fromLocal8Bit(std::strerror(pErrno));
}

// A folder that the running user owns and no one else may write into (others may
// read it: whatever is made in it is the user's own); lstat, so a symbolic link is
// never taken for the folder it points to.
bool isOwnFolder(const QByteArray& pPath, struct stat& pSt) {
    if (::lstat(pPath.constData(), &pSt) != 0) return false;
    return S_ISDIR(pSt.st_mode) && pSt.st_uid == ::geteuid() && (pSt.st_mode & 022) == 0;
}

QString cacheBase() {
    const QString xdg = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QLatin1String("/")) return QString();
    return home + QStringLiteral("/.cache");
}

}  // namespace

bool DA_EnsurePrivateDir(const QString& pDir, QString* pError) {
    auto fail = [&](const QString& pText) {
        if (pError) *pError = pText;
        return false;
    };
    QString dir = QDir::cleanPath(pDir);
    if (dir.isEmpty()) return fail(QStringLiteral("Není zadána složka."));
    const QByteArray path = QFile::encodeName(dir);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT)
            return fail(QStringLiteral("Složku %1 nelze použít: %2").arg(dir, errnoText(errno)));
        const QString parent = QFileInfo(dir).path();
        if (parent != dir && !QFileInfo::exists(parent) && !QDir().mkpath(parent))
            return fail(QStringLiteral("Složku %1 nelze vytvořit.").arg(parent));
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return fail(QStringLiteral("Složku %1 nelze vytvořit: %2").arg(dir, errnoText(errno)));
        if (::lstat(path.constData(), &st) != 0)
            return fail(QStringLiteral("Složku %1 nelze vytvořit: %2").arg(dir, errnoText(errno)));
    }
    if (S_ISLNK(st.st_mode))
        return fail(QStringLiteral("Složka %1 je symbolický odkaz a nelze ji bezpečně použít.").arg(dir));
    if (!S_ISDIR(st.st_mode)) return fail(QStringLiteral("%1 není složka.").arg(dir));
    if (st.st_uid != ::geteuid())
        return fail(QStringLiteral("Složka %1 patří jinému uživateli a nelze ji bezpečně použít.").arg(dir));
    if ((st.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return fail(QStringLiteral("Složku %1 nelze omezit na jejího vlastníka: %2").arg(dir, errnoText(errno)));
    if (pError) pError->clear();
    return true;
}

QString DA_GetTempDir() {
    g_tempDirError.clear();
    const QString tmpdir = QString::fromLocal8Bit(qgetenv("TMPDIR"));
    if (!tmpdir.isEmpty()) {
        const QString dir = QDir::cleanPath(tmpdir);
        struct stat st {};
        if (isOwnFolder(QFile::encodeName(dir), st)) return StringExtended::WithTrailingSlash(dir);  // used as it is
        if (!QFileInfo(dir).isDir()) {
            g_tempDirError = QStringLiteral("Dočasná složka %1 (proměnná TMPDIR) neexistuje.").arg(dir);
            return QString();
        }
        // A shared folder, or one of another user: the user's own folder instead.
    }
    const QString base = cacheBase();
    if (base.isEmpty()) {
        g_tempDirError = QStringLiteral(
            "Nelze určit soukromou dočasnou složku uživatele: není nastavena domovská složka.");
        return QString();
    }
    const QString dir = base + QStringLiteral("/TOLMARK/Temp");
    QString why;
    if (!DA_EnsurePrivateDir(dir, &why)) {
        g_tempDirError = QStringLiteral("Nelze použít soukromou dočasnou složku uživatele.\r\n") + why;
        return QString();
    }
    return StringExtended::WithTrailingSlash(dir);
}

bool DA_EnsureRuntimeDir() {
    const QByteArray set = qgetenv("XDG_RUNTIME_DIR");
    if (!set.isEmpty()) {
        struct stat st {};
        if (::lstat(set.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) return true;
    }
    const QString temp = DA_GetTempDir();
    if (temp.isEmpty()) return false;
    const QString dir = temp + QStringLiteral("runtime-%1").arg(::geteuid());
    if (!DA_EnsurePrivateDir(dir)) return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
    return true;
}

QString DA_GetTempDirError() {
    return g_tempDirError;
}

}  // namespace RIdiro
