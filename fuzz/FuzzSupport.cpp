/*
 * Sets up the process for a fuzz target and keeps the state its runs share: the private folder,
 * the declared memory budget and the first unread finding. Start must run before TempDir,
 * TInputFile or TWorkDir, which use the folder without a check. With NERTA_FUZZ_HEAP_PEAK defined,
 * allocator hooks also track heap growth, and a wrapper around the target's function aborts when
 * the peak exceeds the allowance.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef NERTA_FUZZ_HEAP_PEAK
#include <sanitizer/allocator_interface.h>
#endif

namespace nerta_fuzz {

namespace {
QTemporaryDir* g_dir = nullptr;
int g_counter = 0;

// Numbers come from one counter for files and folders alike, so names don't repeat within a
// process: v1.xml, then v2 for a work folder.
QString nextName(const char* suffix) {
    return g_dir->filePath(QStringLiteral("v%1%2").arg(++g_counter).arg(QString::fromLatin1(suffix)));
}
}  // namespace

void Start(int* argc, char*** argv) {
    static bool started = false;
    if (started) return;
    started = true;
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv, which must stay valid as long
    // as it lives.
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
    // Replaces Qt's output altogether; a fatal message still ends the process, so the fuzzer
    // notices it.
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString&) {
        if (t == QtFatalMsg) std::abort();
    });
}

QString TempDir() { return g_dir->path(); }

namespace {
TBudget g_budget;
}

void DeclareBudget(long long perByte, long long constant) {
    g_budget.perByte = perByte;
    g_budget.constant = constant;
}

TBudget DeclaredBudget() { return g_budget; }

namespace {
QString g_finding;
}  // namespace

void ReportFinding(const QString& text) {
#ifdef NERTA_FUZZ_HEAP_PEAK
    static bool told = false;
    if (!told) {
        told = true;
        std::fprintf(stderr, "NÁLEZ (fuzzing pokračuje): %s\n", text.toUtf8().constData());
    }
#else
    if (g_finding.isEmpty()) g_finding = text;
#endif
}

QString TakeFinding() {
    QString f;
    f.swap(g_finding);
    return f;
}

TInputFile::TInputFile(const uint8_t* data, size_t size, const char* suffix)
    : TInputFile(Bytes(data, size), suffix) {}

TInputFile::TInputFile(const QByteArray& bytes, const char* suffix) : m_path(nextName(suffix)) {
    QFile f(m_path);
    // A partly written input would make the parser run on other bytes than the fuzzer chose, so
    // the process stops. The file is closed at the end of the constructor, before the parser opens
    // it.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
}

TInputFile::~TInputFile() { QFile::remove(m_path); }

TWorkDir::TWorkDir() : m_path(nextName("")) {
    if (!QDir().mkpath(m_path)) std::abort();
}

TWorkDir::~TWorkDir() { QDir(m_path).removeRecursively(); }

#ifdef NERTA_FUZZ_HEAP_PEAK
namespace {
// What the heap holds more than at the start of the input, and its peak, from the
// allocator's hooks (they run on every thread).
std::atomic<long long> g_grown{0};
std::atomic<long long> g_peak{0};

// fetch_add returns the old value, hence the second addition: 100 held plus 50 new gives 150. The
// loop raises the peak unless another thread has already stored a higher one.
void onMalloc(const volatile void*, size_t size) {
    const long long now = g_grown.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) +
                          static_cast<long long>(size);
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

// Freeing a chunk from before the input takes g_grown below zero: after freeing 100, allocating
// 150 counts as growth of 50.
void onFree(const volatile void* p) {
    const void* q = const_cast<const void*>(p);
    // A chunk not the allocator's (a double free, which the sanitizer reports next) has no size.
    if (q && __sanitizer_get_ownership(q))
        g_grown.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(q)), std::memory_order_relaxed);
}
}  // namespace
#endif

}  // namespace nerta_fuzz

#ifdef NERTA_FUZZ_HEAP_PEAK
// The libFuzzer build links every target with --wrap=LLVMFuzzerTestOneInput: the fuzzer
// calls this, which runs the target's own function and compares the heap's peak during the
// input with the input's size.
extern "C" int __real_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int __wrap_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nerta_fuzz;
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    (void)installed;
    const size_t before = __sanitizer_get_current_allocated_bytes();
    g_grown.store(0, std::memory_order_relaxed);
    g_peak.store(0, std::memory_order_relaxed);
    const int r = __real_LLVMFuzzerTestOneInput(data, size);
    const long long peak = g_peak.load(std::memory_order_relaxed);
    const TBudget declared = DeclaredBudget();
    // A declared budget can only raise the limits. With the default one, an input of 1000 bytes
    // may take 64 x 1000 + 67108864 = 67172864 bytes.
    const long long perByte = std::max(kHeapPerInputByte, declared.perByte);
    const long long constant = std::max(kHeapConstant, declared.constant);
    const long long allowed = perByte * static_cast<long long>(size) + constant;
    if (peak > allowed) {
        std::fprintf(stderr,
                     "==NERTA== heap amplification: the heap grew by %lld bytes during an input of %zu bytes "
                     "(allowed %lld x input + %lld; %zu bytes held before)\n",
                     peak, size, perByte, constant, before);
        std::abort();
    }
    return r;
}
#endif

