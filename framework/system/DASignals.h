// DASignals: the termination signals of a program (SIGTERM, SIGINT) as an event of its
// user-interface thread.
//
// The signal handler only records the signal (a flag that other code may poll between
// steps of a long job) and wakes the event loop through a pipe; the handler given to
// DA_InstallTerminationHandler then runs on the user-interface thread. The Firebird
// client installs handlers of its own for both signals when it is loaded:
// DA_ReinstallTerminationSignals puts ours back and is called after every connection.
#pragma once

#include <functional>

namespace DASignals {

// Routes SIGTERM and SIGINT to pHandler (the signal number as its argument); an empty
// handler leaves only the flag. Needs the application object. Calling it again
// replaces the handler.
void DA_InstallTerminationHandler(std::function<void(int)> pHandler);

// Our handlers back in place of whatever replaced them; nothing before
// DA_InstallTerminationHandler.
void DA_ReinstallTerminationSignals();

// The signal received since the start or the last DA_ClearTermination; 0 when none.
int DA_TerminationSignal();
void DA_ClearTermination();

// SIGTERM and SIGINT back to their default actions, the handler dropped.
void DA_RemoveTerminationHandler();

}  // namespace DASignals
