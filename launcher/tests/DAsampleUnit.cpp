// A unit named as the framework's units are ("DA..."): every frame in it is ours.
#include <stdexcept>

#include "TraceSamples.h"

// The unit's routines live in the namespace of its name.
namespace DAsampleUnit {

[[gnu::noinline]] void Vyhod() {
    throw std::runtime_error("Vyhod");
}

}  // namespace DAsampleUnit

namespace TraceSamples {

void RaiseFromDaUnit() {
    DAsampleUnit::Vyhod();
}

}  // namespace TraceSamples
