// RIdiro: the framework's general routines (texts and numbers, connection names,
// message boxes, processes and shell, disc access).
//
// Several people work on this unit at once: keep to your own section and edit it
// in small steps.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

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
