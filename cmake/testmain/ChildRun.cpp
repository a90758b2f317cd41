#include "ChildRun.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <cerrno>
#include <csignal>
#include <exception>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <atomic>
#include <cstddef>

// AddressSanitizer keeps freed blocks aside and pads each block, so the resident size says
// more about its quarantine than about the program: under it, the figure is the peak of the
// bytes the program holds, counted by the allocator's hooks (gcc ships no header of them).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}

namespace {

std::atomic<long long> heldBytes{0};
std::atomic<long long> peakBytes{0};

void onMalloc(const volatile void*, size_t size) {
    const long long now = heldBytes.fetch_add((long long)size, std::memory_order_relaxed) + (long long)size;
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void onFree(const volatile void* p) {
    if (p) heldBytes.fetch_sub((long long)__sanitizer_get_allocated_size(p), std::memory_order_relaxed);
}

// Installed before main: a block freed later that was taken before it would only lower the
// count, which the figures never read as such (they are peaks less a start).
const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;

}  // namespace
#endif

namespace nerta::testing {

namespace {

long maxRssKb() {
#ifdef __SANITIZE_ADDRESS__
    if (hooked) return long(peakBytes.load() / 1024);
#endif
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

// A child starts its peak where it starts: what the parent held at its own peak is no part of it.
void startPeakHere() {
#ifdef __SANITIZE_ADDRESS__
    peakBytes.store(heldBytes.load());
#endif
}

qint64 cpuMsNow() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return qint64(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000;
}

void writeAll(int fd, const QByteArray& b) {
    qsizetype done = 0;
    while (done < b.size()) {
        const ssize_t n = ::write(fd, b.constData() + done, size_t(b.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += n;
    }
}

}  // namespace

QString ChildResult::describe() const {
    QString s = timedOut ? QStringLiteral("killed at the deadline")
                : signal ? QStringLiteral("ended by signal %1").arg(signal)
                         : QStringLiteral("exit code %1").arg(code);
    return s + QStringLiteral(", grew by %1 kB, %2 ms of processor in %3 ms: %4")
                   .arg(grownKb)
                   .arg(cpuMs)
                   .arg(elapsedMs)
                   .arg(said.left(400));
}

long peakRssKb() {
    return maxRssKb();
}

ChildResult runInChild(const std::function<int(QString& said)>& body, int deadlineMs) {
    ChildResult r;
    int fds[2];
    if (pipe(fds) != 0) {
        r.said = QStringLiteral("pipe failed");
        return r;
    }
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        r.said = QStringLiteral("fork failed");
        return r;
    }
    if (pid == 0) {
        ::close(fds[0]);
        startPeakHere();
        const long start = maxRssKb();
        const qint64 cpuStart = cpuMsNow();
        QString said;
        int code = 0;
        try {
            code = body(said);
        } catch (const std::exception& e) {
            said = QStringLiteral("exception: ") + QString::fromUtf8(e.what());
            code = 120;
        } catch (...) {
            said = QStringLiteral("unknown exception");
            code = 121;
        }
        // The growth first, then the text, through the pipe.
        writeAll(fds[1], QByteArray::number(qlonglong(maxRssKb() - start)) + ' ' +
                             QByteArray::number(cpuMsNow() - cpuStart) + '\n' + said.toUtf8());
        ::close(fds[1]);
        _exit(code);
    }
    ::close(fds[1]);
    QByteArray got;
    bool open = true;
    while (open) {
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0) {
            r.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int n = poll(&p, 1, int(qMin<qint64>(left, 1000)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) continue;
        char buf[4096];
        const ssize_t k = ::read(fds[0], buf, sizeof buf);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) open = false;
        else got.append(buf, k);
    }
    ::close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.elapsedMs = clock.elapsed();
    if (!r.timedOut && WIFEXITED(status)) {
        r.exited = true;
        r.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status) && !r.timedOut) {
        r.signal = WTERMSIG(status);
    }
    const qsizetype nl = got.indexOf('\n');
    if (nl >= 0) {
        const QList<QByteArray> figures = got.left(nl).split(' ');
        r.grownKb = figures.value(0).toLong();
        r.cpuMs = figures.value(1).toLongLong();
        r.said = QString::fromUtf8(got.mid(nl + 1));
    }
    return r;
}

}  // namespace nerta::testing
