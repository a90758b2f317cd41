#include "DASignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

#include "ActionGuard.h"
#include "DAlog.h"

namespace DASignals {

namespace {

std::atomic<int> gSignal{0};
int gPipe[2] = {-1, -1};
bool gInstalled = false;
std::function<void(int)> gHandler;
QSocketNotifier* gNotifier = nullptr;

void onSignal(int pSignal) {
    const int saved = errno;
    gSignal.store(pSignal);
    const char byte = char(pSignal);
    if (gPipe[1] >= 0) {
        const ssize_t n = ::write(gPipe[1], &byte, 1);
        (void)n;
    }
    errno = saved;
}

void setHandlers(void (*pHandler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = pHandler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

void drain() {
    char buf[64];
    int last = 0;
    ssize_t n;
    while ((n = ::read(gPipe[0], buf, sizeof buf)) > 0) last = buf[n - 1];
    if (last && gHandler) gHandler(last);
}

}  // namespace

void DA_InstallTerminationHandler(std::function<void(int)> pHandler) {
    gHandler = std::move(pHandler);
    if (gPipe[0] < 0) {
        if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) gPipe[0] = gPipe[1] = -1;
    }
    if (!gNotifier && gPipe[0] >= 0 && QCoreApplication::instance()) {
        gNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        guard::connect(DAlog::lcFramework(), gNotifier, &QSocketNotifier::activated, [] { drain(); });
        guard::connect(DAlog::lcFramework(), QCoreApplication::instance(), &QObject::destroyed,
                       [] { gNotifier = nullptr; });
    }
    gInstalled = true;
    setHandlers(onSignal);
}

void DA_ReinstallTerminationSignals() {
    if (gInstalled) setHandlers(onSignal);
}

int DA_TerminationSignal() {
    return gSignal.load();
}

void DA_ClearTermination() {
    gSignal.store(0);
}

void DA_RemoveTerminationHandler() {
    gInstalled = false;
    gHandler = nullptr;
    setHandlers(SIG_DFL);
}

}  // namespace DASignals
