// The replay of a fuzz target in the ordinary build: every file of the folders (or the
// files) named on the command line runs once through the target's LLVMFuzzerTestOneInput,
// each in a child process of its own with a private temporary and home folder, under a
// budget that no sound parse of these small inputs comes near: kCpuSekund of processor
// time (a limit of the kernel, not of the wall clock, so a loaded machine changes nothing)
// and kPametMB of peak memory (the child's own maximum resident size). A crash, an abort,
// a processor time past the budget or a peak past the budget fails the input; the program
// ends with 1 when any input failed. A finding the target reports of a run that ended
// well otherwise (nerta_fuzz::ReportFinding) fails the input too: the child prints it
// ("NÁLEZ: …") and ends with nerta_fuzz::kFindingExitCode. Built with AddressSanitizer
// ("./run check"), a leak that LeakSanitizer reports at the child's end fails the input as
// well. Files whose names begin with "." or end in ".md" are notes, not inputs.
//
//     fuzz_hlaseni_replay fuzz/regressions/hlaseni fuzz/corpus/hlaseni
//
// "--rozpocet" prints the memory budget the target declares for one input (its parser's
// own: "PERBYTE CONSTANT", bytes per input byte and bytes) and ends; the libFuzzer build's
// heap check allows it, "scripts/grow" judges by its fixed goal instead.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kCpuSekund = 120;
constexpr long kPametMB = 2048;
// The limit of the child's data segment: a runaway allocation ends there rather than in swap.
constexpr rlim_t kDataLimit = rlim_t(6) * 1024 * 1024 * 1024;
// A wall-clock backstop for a child that hangs without using the processor (a deadlock):
// far beyond any input's time, it only keeps the test from waiting for ever.
constexpr int kZastavSekund = 900;

void initialize() {
    int argc = 1;
    char name[] = "replay";
    char* args[] = {name, nullptr};
    char** argv = args;
    LLVMFuzzerInitialize(&argc, &argv);
}

int runOne(const char* path) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Nelze číst %s\n", path);
        return 2;
    }
    const QByteArray data = f.readAll();
    initialize();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
    const QString finding = nerta_fuzz::TakeFinding();
    if (!finding.isEmpty()) {
        std::fprintf(stderr, "NÁLEZ: %s\n", finding.toUtf8().constData());
        return nerta_fuzz::kFindingExitCode;
    }
    return 0;
}

void collect(const QString& arg, QStringList& out) {
    const QFileInfo fi(arg);
    if (fi.isFile()) {
        out << fi.absoluteFilePath();
        return;
    }
    if (!fi.isDir()) return;  // a folder not made yet (no kept finding): nothing to replay
    QStringList found;
    QDirIterator it(arg, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.fileName().startsWith(QLatin1Char('.')) || f.fileName().endsWith(QLatin1String(".md"))) continue;
        found << f.absoluteFilePath();
    }
    found.sort();
    out << found;
}

// Runs one input in a child; true when it ended well within the budget.
bool replay(const char* self, const QString& input) {
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "Nelze vytvořit dočasnou složku\n");
        return false;
    }
    const QByteArray homePath = QFile::encodeName(home.path());
    const QByteArray inputPath = QFile::encodeName(input);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return false;
    }
    if (pid == 0) {
        rlimit cpu{kCpuSekund, kCpuSekund + 5};
        setrlimit(RLIMIT_CPU, &cpu);
#ifndef __SANITIZE_ADDRESS__
        // Under AddressSanitizer its shadow memory is mapped beyond any such limit; the
        // peak checked through wait4 still holds.
        rlimit data{kDataLimit, kDataLimit};
        setrlimit(RLIMIT_DATA, &data);
#endif
        for (const char* v : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                              "XDG_STATE_HOME"})
            setenv(v, homePath.constData(), 1);
#if defined(__SANITIZE_ADDRESS__) && defined(NERTA_FUZZ_LSAN_SUPP)
        // A leak is a finding as in the fuzz run: the sanitizer build turns leak detection
        // off for the programs that open a database (the Firebird client keeps what its
        // login made), and a fuzz target opens none; so it is on again in the child, with
        // the fuzz run's suppressions.
        const char* asan = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=1").c_str(), 1);
        const char* lsan = getenv("LSAN_OPTIONS");
        setenv("LSAN_OPTIONS", (std::string(lsan ? lsan : "") + ":suppressions=" NERTA_FUZZ_LSAN_SUPP).c_str(), 1);
#endif
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(self, self, "--jeden", inputPath.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    timeval start{};
    gettimeofday(&start, nullptr);
    for (;;) {
        const pid_t r = wait4(pid, &status, WNOHANG, &ru);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            std::perror("wait4");
            return false;
        }
        timeval now{};
        gettimeofday(&now, nullptr);
        if (now.tv_sec - start.tv_sec > kZastavSekund) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &ru);
            std::fprintf(stderr, "SELHALO %s: neskončilo ani po %d s\n", inputPath.constData(), kZastavSekund);
            return false;
        }
        usleep(20000);
    }
    const double cpu = ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    const long peakMB = ru.ru_maxrss / 1024;
    bool ok = true;
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        std::fprintf(stderr, "SELHALO %s: signál %d (%s)%s\n", inputPath.constData(), sig, strsignal(sig),
                     sig == SIGXCPU ? ", překročen rozpočet času procesoru" : "");
        ok = false;
    } else if (WEXITSTATUS(status) == nerta_fuzz::kFindingExitCode) {
        std::fprintf(stderr, "SELHALO %s: nález cíle (řádek NÁLEZ výše)\n", inputPath.constData());
        ok = false;
    } else if (WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "SELHALO %s: návratový kód %d\n", inputPath.constData(), WEXITSTATUS(status));
        ok = false;
    }
    if (ok && peakMB > kPametMB) {
        std::fprintf(stderr, "SELHALO %s: paměť %ld MB, rozpočet %ld MB\n", inputPath.constData(), peakMB, kPametMB);
        ok = false;
    }
    if (ok) std::printf("OK %s (%.2f s procesoru, %ld MB)\n", inputPath.constData(), cpu, peakMB);
    return ok;
}

int printBudget() {
    initialize();
    const nerta_fuzz::TBudget b = nerta_fuzz::DeclaredBudget();
    std::printf("%lld %lld\n", b.perByte, b.constant);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--rozpocet") == 0) return printBudget();
    if (argc == 3 && std::strcmp(argv[1], "--jeden") == 0) return runOne(argv[2]);
    QStringList inputs;
    for (int i = 1; i < argc; ++i) collect(QString::fromLocal8Bit(argv[i]), inputs);
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "Žádný vstup k přehrání\n");
        return 1;
    }
    // The program's own path, for the children.
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::perror("readlink");
        return 1;
    }
    self[n] = 0;
    int failed = 0;
    for (const QString& in : inputs)
        if (!replay(self, in)) ++failed;
    std::printf("%lld passed, %d failed\n", static_cast<long long>(inputs.size() - failed), failed);
    return failed ? 1 : 0;
}
