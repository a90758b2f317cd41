// Halvern: the program block of the update program: the application's title and
// settings, the command line and the three ways the program runs.
//
//   halvern -s [-i]        the window is shown, the update starts at once, the program ends
//   halvern -vs [-i]       no window: the update runs, the program ends
//   halvern [x [db [user [password]]]]
//                          interactive; the second to fourth arguments name the database,
//                          the user and the password
//
// With "-i" as the second argument a successful update is confirmed by a box. The two
// silent modes end with an exit code an installer can test (below).
#pragma once

#include <QString>
#include <QStringList>

namespace Halvern {

inline constexpr int cExitOk = 0;            // the database is at the target version
inline constexpr int cExitUpdateFailed = 1;  // the update failed or was refused
inline constexpr int cExitNoConnection = 2;  // no connection to the database
inline constexpr int cExitNoDisplay = 3;     // the interactive form started without a display

inline const QString cSettingsKey = QStringLiteral("\\Software\\TOLMARK\\Halvern");

// The Firebird administrator password the program assumes where no other is given
// (its built-in connection parameters, an INI section without a password): the value
// "AdminPassword" of the key cSettingsKey, scrambled with the connection-settings key,
// or the program's default when that is missing or empty.
QString Halvern_AdminPassword();

// The support telephone number of the edition, for the contact sentence of a failed
// update: the value "SupportPhone" of the key cSettingsKey; empty when not set (the
// sentence then names only the firm).
QString Halvern_SupportPhone();

// The program's arguments (without its own name) taken from argv before the
// application object exists; the memory of a password argument is cleared at once, so
// that /proc/<pid>/cmdline does not show it.
QStringList Halvern_TakeArguments(int pArgc, char** pArgv);

// The window system for a start with these arguments. A display (DISPLAY or
// WAYLAND_DISPLAY) or a platform chosen by QT_QPA_PLATFORM is used as it is; without
// either the two silent forms run on the offscreen platform, and the interactive form
// cannot run at all.
enum class TDisplayChoice { Display, Offscreen, NoDisplay };
TDisplayChoice Halvern_DisplayChoice(const QStringList& pArgs);
// The line on standard error of an interactive start without a display.
QString Halvern_NoDisplayText();

// The program after the application object exists: pArgs without the program's own
// name. SIGTERM and SIGINT end the window as a close would and stop an update after
// its current statement. Returns the exit code.
int Halvern_Run(const QStringList& pArgs);

}  // namespace Halvern
