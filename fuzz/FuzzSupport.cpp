#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace nerta_fuzz {

namespace {
QTemporaryDir* g_dir = nullptr;
int g_counter = 0;

QString nextName(const char* suffix) {
    return g_dir->filePath(QStringLiteral("v%1%2").arg(++g_counter).arg(QString::fromLatin1(suffix)));
}
}  // namespace

void Start(int* argc, char*** argv) {
    static bool started = false;
    if (started) return;
    started = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "fuzz";
    static char* qtArgv[] = {name, nullptr};
    (void)argc;
    (void)argv;
    new QApplication(qtArgc, qtArgv);  // lives for the process
    g_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/nerta-fuzz-XXXXXX"));
    if (!g_dir->isValid()) std::abort();
    qputenv("TMPDIR", QFile::encodeName(g_dir->path()));
    std::atexit([] {
        delete g_dir;
        g_dir = nullptr;
    });
    // The parsers' own warnings would flood the fuzzer's output.
    qSetMessagePattern(QString());
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString&) {
        if (t == QtFatalMsg) std::abort();
    });
}

QString TempDir() { return g_dir->path(); }

TInputFile::TInputFile(const uint8_t* data, size_t size, const char* suffix)
    : TInputFile(Bytes(data, size), suffix) {}

TInputFile::TInputFile(const QByteArray& bytes, const char* suffix) : m_path(nextName(suffix)) {
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
}

TInputFile::~TInputFile() { QFile::remove(m_path); }

TWorkDir::TWorkDir() : m_path(nextName("")) {
    if (!QDir().mkpath(m_path)) std::abort();
}

TWorkDir::~TWorkDir() { QDir(m_path).removeRecursively(); }

}  // namespace nerta_fuzz
