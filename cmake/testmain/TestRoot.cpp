#include "TestRoot.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>

namespace nerta::testing {

namespace {

bool makePrivate(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), 0700) != 0) return false;
    return ::chmod(p.constData(), 0700) == 0;
}

// Gives the owner every right on every folder below path (links are not followed), so
// that a folder a test narrowed (0500, 0000) does not stop the clean-up.
void openUp(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    ::chmod(path.constData(), 0700);
    DIR* d = ::opendir(path.constData());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        if (qstrcmp(e->d_name, ".") == 0 || qstrcmp(e->d_name, "..") == 0) continue;
        openUp(path + '/' + e->d_name);
    }
    ::closedir(d);
}

}  // namespace

QString runTempFolder() {
    const QString run = qEnvironmentVariable("NERTA_TEST_TMPDIR");
    return run.isEmpty() ? QDir::tempPath() : run;
}

TestRoot::TestRoot(const char* argv0) {
    const QString start = QDir::cleanPath(runTempFolder());
    QString name = QFileInfo(QString::fromLocal8Bit(argv0 ? argv0 : "test")).fileName();
    if (name.isEmpty()) name = QStringLiteral("test");
    fvProgram = name;
    // Short names: paths below it must still fit a local socket's address (108 bytes).
    QByteArray templ = QFile::encodeName(QDir(start).filePath(QStringLiteral("nerta-XXXXXX")));
    if (::mkdtemp(templ.data()) == nullptr) {
        std::fprintf(stderr, "Soukromou složku testu nelze vytvořit v %s.\n", qPrintable(start));
        std::exit(2);
    }
    fvPath = QFile::decodeName(templ);
    const QString home = fvPath + QStringLiteral("/home");
    const struct {
        const char* var;
        QString dir;
    } folders[] = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
        {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")},
        {nullptr, home + QStringLiteral("/.local")},
        {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
        {"XDG_STATE_HOME", home + QStringLiteral("/.local/state")},
        {"XDG_RUNTIME_DIR", fvPath + QStringLiteral("/run")},
        // The embedded engine's lock and sort files: a test program and the programs it
        // starts share them, other test programs and the server do not.
        {"FIREBIRD_LOCK", fvPath + QStringLiteral("/run/firebird")},
        {"TMPDIR", fvPath + QStringLiteral("/tmp")},
        {"TOLMARK_REGISTRY", fvPath + QStringLiteral("/registry")},
        {"NERTA_COMMON_APPDATA", fvPath + QStringLiteral("/common")},
    };
    for (const auto& f : folders) {
        if (!makePrivate(f.dir)) {
            std::fprintf(stderr, "Soukromou složku testu %s nelze vytvořit.\n", qPrintable(f.dir));
            std::exit(2);
        }
        if (f.var) qputenv(f.var, QFile::encodeName(f.dir));
    }
    qputenv("FIREBIRD_TMP", QFile::encodeName(fvPath + QStringLiteral("/tmp")));
    // Programs started by a test (halvern, helpers) inherit the test's folders, but the
    // run's own temporary folder stays the one the first test program was started with.
    if (!qEnvironmentVariableIsSet("NERTA_TEST_TMPDIR")) qputenv("NERTA_TEST_TMPDIR", QFile::encodeName(start));
    ::tzset();
}

void TestRoot::finish(int result) {
    fvKeep = result != 0 && !qEnvironmentVariableIsEmpty("NERTA_KEEP_TEST_DIRS");
    if (fvKeep) std::fprintf(stderr, "Složka testu %s ponechána: %s\n", qPrintable(fvProgram), qPrintable(fvPath));
}

TestRoot::~TestRoot() {
    if (fvKeep || fvPath.isEmpty()) return;
    QDir root(fvPath);
    if (root.removeRecursively()) return;
    openUp(QFile::encodeName(fvPath));
    root.removeRecursively();
}

// ---------------------------------------------------------------------------

void EnvGuard::remember(const char* name) {
    for (const Saved& s : fvSaved)
        if (s.name == name) return;
    fvSaved.push_back({QByteArray(name), qgetenv(name), qEnvironmentVariableIsSet(name)});
}

void EnvGuard::set(const char* name, const QByteArray& value) {
    remember(name);
    qputenv(name, value);
    if (qstrcmp(name, "TZ") == 0) ::tzset();
}

void EnvGuard::unset(const char* name) {
    remember(name);
    qunsetenv(name);
    if (qstrcmp(name, "TZ") == 0) ::tzset();
}

void EnvGuard::restore() {
    for (auto it = fvSaved.rbegin(); it != fvSaved.rend(); ++it) {
        if (it->wasSet) qputenv(it->name.constData(), it->value);
        else qunsetenv(it->name.constData());
        if (it->name == "TZ") ::tzset();
    }
    fvSaved.clear();
}

EnvGuard::~EnvGuard() {
    restore();
}

}  // namespace nerta::testing
