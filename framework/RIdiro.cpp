#include "RIdiro.h"

namespace RIdiro {

// === Text, number and version routines ======================================
// (end of text, number and version routines)

// === Database connection names and yearly archive databases =================
// (end of connection names)

// === Message boxes and small dialogs =========================================
// (end of message boxes)

// === Processes, shell execution and environment =============================
// (end of processes)

// === Disc access, file saving and write tests =================================
// (end of disc access)

}  // namespace RIdiro
