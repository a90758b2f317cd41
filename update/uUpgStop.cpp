// The request from outside to stop a running update (uUpg.h).
#include <atomic>

#include "uUpg.h"

namespace uUpg {

namespace {
std::atomic<bool> gStop{false};
}

void Upg_RequestStop() {
    gStop.store(true);
}

bool Upg_StopRequested() {
    return gStop.load();
}

void Upg_ClearStop() {
    gStop.store(false);
}

}  // namespace uUpg
