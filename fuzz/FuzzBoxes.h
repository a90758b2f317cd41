// The start of a fuzz target whose parser may ask the user through the framework's
// message boxes: each box is answered with its default button, no window opens.
#pragma once

#include "FuzzSupport.h"
#include "RIdiro.h"

namespace nerta_fuzz {

inline void StartWithBoxes(int* argc, char*** argv) {
    Start(argc, argv);
    RIdiro::DA_MessageBoxHook = [](const QString&, const QString&, int flags) {
        return RIdiro::DA_DefaultAnswer(flags);
    };
}

}  // namespace nerta_fuzz
