// A deep stack: every level a real call (through a pointer the compiler cannot see
// through, so no level is folded into a loop).
#include <stdexcept>

#include "TraceSamples.h"

namespace {

int Level(int pDepth);
int (*volatile gNext)(int) = &Level;

[[gnu::noinline]] int Level(int pDepth) {
    if (pDepth <= 0) throw std::runtime_error("RaiseDeep");
    return gNext(pDepth - 1) * 3 + pDepth;
}

}  // namespace

namespace TraceSamples {

void RaiseDeep(int pDepth) {
    volatile int result = gNext(pDepth);
    (void)result;
}

}  // namespace TraceSamples
