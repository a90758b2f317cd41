// RIdiro: the user's private temporary folder.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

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
    const QString home = DA_GetUsableHome();
    if (home.isEmpty()) return QString();
    return home + QStringLiteral("/.cache");
}

}  // namespace

// HOME as the programs may write below it: set, absolute, not the root folder, and a
// folder of the running user. Qt's QDir::homePath() gives "/" for an unset HOME (a
// service, env -i), and a root shell of sudo may keep another user's HOME: folders made
// "in the home" would then land at the root of the file system or in someone else's.
QString DA_GetUsableHome() {
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) return QString();
    const QString clean = QDir::cleanPath(home);
    if (clean == QLatin1String("/")) return QString();
    struct stat st {};
    if (::stat(QFile::encodeName(clean).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return QString();
    return clean;
}

namespace {

// One component of a path as lstat sees it.
struct Component {
    QString path;
    struct stat st {};
};

bool stickyOrClosed(const struct stat& pSt, bool pOwn) {
    if (pSt.st_mode & S_ISVTX) return true;
    // The user's own folder may be open to its group (a group of the user's alone is
    // the usual set-up); anybody else's folder to nobody but its owner.
    return (pSt.st_mode & (pOwn ? S_IWOTH : (S_IWGRP | S_IWOTH))) == 0;
}

}  // namespace

// The rule, for every folder the programs keep to the user (logs, keys, work files,
// sockets):
// - the path is made absolute and looked at component by component with lstat, so no
//   symbolic link is ever taken for the folder it points to;
// - the user's part of the path is the run of components the user owns (the effective
//   user: the one whose rights every file made here gets) that ends at the last existing
//   one; a symbolic link anywhere in it is refused (<link>/x as well as the folder
//   itself), since whoever made it decides where the folder really is;
// - the folders above the private one may not be writable by someone else, unless
//   they carry the sticky bit (/tmp): anyone who can write into a folder can replace
//   what is in it; a folder above the user's part must belong to root or the user;
//   links of the system above the user's part (/var/run) are followed;
// - missing components are made 0700 one by one; folders that are there already keep
//   their rights, except the private folder itself, which is narrowed to 0700.
bool DA_EnsurePrivateDir(const QString& pDir, QString* pError) {
    auto fail = [&](const QString& pText) {
        if (pError) *pError = pText;
        return false;
    };
    const auto linkText = [](const QString& p) {
        return QStringLiteral("Složka %1 je symbolický odkaz a nelze ji bezpečně použít.").arg(p);
    };
    const auto foreignText = [](const QString& p) {
        return QStringLiteral("Složka %1 patří jinému uživateli a nelze ji bezpečně použít.").arg(p);
    };
    if (pDir.trimmed().isEmpty()) return fail(QStringLiteral("Není zadána složka."));
    const QString dir = QDir::cleanPath(QDir(pDir).absolutePath());
    if (dir == QLatin1String("/")) return fail(QStringLiteral("Kořenovou složku nelze použít jako soukromou složku."));
    const uid_t me = ::geteuid();

    QStringList prefixes{QStringLiteral("/")};
    for (const QString& part : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        prefixes << (prefixes.size() == 1 ? QString() : prefixes.last()) + QLatin1Char('/') + part;
    std::vector<Component> existing;
    for (const QString& prefix : prefixes) {
        Component c{prefix};
        if (::lstat(QFile::encodeName(prefix).constData(), &c.st) != 0) {
            if (errno != ENOENT) return fail(QStringLiteral("Složku %1 nelze použít: %2").arg(prefix, errnoText(errno)));
            break;
        }
        if (!S_ISDIR(c.st.st_mode) && !S_ISLNK(c.st.st_mode)) return fail(QStringLiteral("%1 není složka.").arg(prefix));
        existing.push_back(c);
    }
    const bool leafExists = existing.size() == size_t(prefixes.size());

    // The user's part: from the last existing component up while the user owns it.
    size_t own = existing.size();
    while (own > 0 && existing[own - 1].st.st_uid == me) --own;
    for (size_t i = own; i < existing.size(); ++i)
        if (S_ISLNK(existing[i].st.st_mode)) {
            if (existing[i].path == dir) return fail(linkText(dir));
            return fail(QStringLiteral("Cesta ke složce %1 vede přes symbolický odkaz %2 a složku nelze bezpečně "
                                       "použít.")
                            .arg(dir, existing[i].path));
        }
    if (leafExists && existing.back().st.st_uid != me) return fail(foreignText(dir));

    // The folders above the private one.
    const size_t above = leafExists ? existing.size() - 1 : existing.size();
    for (size_t i = 0; i < above; ++i) {
        struct stat st = existing[i].st;
        if (S_ISLNK(st.st_mode) && ::stat(QFile::encodeName(existing[i].path).constData(), &st) != 0)
            return fail(QStringLiteral("Složku %1 nelze použít: %2").arg(existing[i].path, errnoText(errno)));
        if (!S_ISDIR(st.st_mode)) return fail(QStringLiteral("%1 není složka.").arg(existing[i].path));
        const bool mine = existing[i].st.st_uid == me;
        if (!mine && existing[i].st.st_uid != 0)
            return fail(QStringLiteral("Složka %1 nad složkou %2 patří jinému uživateli; složku %2 v ní nelze "
                                       "bezpečně použít.")
                            .arg(existing[i].path, dir));
        if (!stickyOrClosed(st, mine))
            return fail(QStringLiteral("Do složky %1 nad složkou %2 mohou zapisovat i jiní uživatelé; složku %2 v ní "
                                       "nelze bezpečně použít.")
                            .arg(existing[i].path, dir));
    }

    // The missing components, each the user's own and private.
    for (qsizetype i = qsizetype(existing.size()); i < prefixes.size(); ++i) {
        const QByteArray path = QFile::encodeName(prefixes.at(i));
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return fail(QStringLiteral("Složku %1 nelze vytvořit: %2").arg(prefixes.at(i), errnoText(errno)));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            return fail(QStringLiteral("Složku %1 nelze vytvořit: %2").arg(prefixes.at(i), errnoText(errno)));
        // Made by somebody else in the meantime: judged as one found.
        if (S_ISLNK(st.st_mode)) return fail(linkText(prefixes.at(i)));
        if (!S_ISDIR(st.st_mode)) return fail(QStringLiteral("%1 není složka.").arg(prefixes.at(i)));
        if (st.st_uid != me) return fail(foreignText(prefixes.at(i)));
    }
    struct stat st {};
    const QByteArray path = QFile::encodeName(dir);
    if (::lstat(path.constData(), &st) != 0)
        return fail(QStringLiteral("Složku %1 nelze použít: %2").arg(dir, errnoText(errno)));
    if ((st.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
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
        // The user's own folder, as it is (its rights are not changed); one others may
        // write into is not a private runtime folder and gives way to the program's own.
        if (isOwnFolder(set, st)) return true;
    }
    const QString temp = DA_GetTempDir();
    if (temp.isEmpty()) return false;
    const QString dir = temp + QStringLiteral("runtime-%1").arg(::geteuid());
    if (!DA_EnsurePrivateDir(dir)) return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
    return true;
}

namespace {

// Whether the X server that DISPLAY names accepts a connection (its authorisation
// included): what Qt's xcb platform does first, through the same library, loaded here
// only for this question. Bounded: a server that does not answer within the deadline
// counts as unreachable (the probe's thread is left to end on its own).
bool xServerAnswers() {
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    static void* lib = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;  // without the library Qt's xcb platform cannot start either
    const auto xcbConnect = reinterpret_cast<Connect>(::dlsym(lib, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(lib, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(lib, "xcb_disconnect"));
    if (!xcbConnect || !hasError || !disconnect) return false;
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> reached = answer->get_future();
    std::thread([answer, xcbConnect, hasError, disconnect] {
        void* c = xcbConnect(nullptr, nullptr);
        const bool ok = c && hasError(c) == 0;
        if (c) disconnect(c);
        answer->set_value(ok);
    }).detach();
    if (reached.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return false;
    return reached.get();
}

// The answer for the DISPLAY of this process, asked once per value.
bool displayReachable() {
    static std::mutex m;
    static QByteArray asked;
    static bool reachable = false;
    const std::lock_guard<std::mutex> lock(m);
    const QByteArray display = qgetenv("DISPLAY");
    if (display != asked || asked.isNull()) {
        asked = display.isNull() ? QByteArray("") : display;
        reachable = xServerAnswers();
    }
    return reachable;
}

// The window system the program would start on needs the X server of DISPLAY: Qt's
// choice is xcb (QT_QPA_PLATFORM unset or "xcb...") and no Wayland session stands first.
bool needsX() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return platform.startsWith("xcb");
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

bool DA_DisplayGiven() {
    if (!needsX()) return true;  // offscreen, wayland, another platform chosen
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    return displayReachable();
}

QString DA_UnreachableDisplayText() {
    if (!needsX() || qEnvironmentVariableIsEmpty("DISPLAY") || displayReachable()) return QString();
    return QStringLiteral("Displej „%1“ z proměnné DISPLAY není dostupný (X server neběží nebo nedovoluje přístup)")
        .arg(qEnvironmentVariable("DISPLAY"));
}

bool DA_UseOffscreenWithoutDisplay() {
    const QString unreachable = DA_UnreachableDisplayText();
    if (DA_DisplayGiven()) return false;
    if (!unreachable.isEmpty())
        std::fprintf(stderr, "%s\n", (unreachable + QStringLiteral(", program pracuje bez displeje.")).toUtf8().constData());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

QString DA_GetTempDirError() {
    return g_tempDirError;
}

}  // namespace RIdiro
