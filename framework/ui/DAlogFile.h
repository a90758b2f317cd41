// DAlogFile: the programs' log a user can send.
//
// The programs install one Qt message handler at start. Every message still goes to
// standard error as before; each warning (and above) of a "nerta.*" category is also
// appended as one entry to the program's private log file
//   <state folder>/Tolmark/log/<program>.log
// where the state folder is $XDG_STATE_HOME (when absolute) or ~/.local/state of a
// usable home (RIdiro::DA_GetUsableHome). The folder is made with the first entry,
// never by a run that logs nothing, through RIdiro::DA_EnsurePrivateDir (a symbolic
// link or a folder of another user is refused: the program then logs to standard error
// only, and says so once); without a home (HOME unset, "/", another user's) there is
// no log folder at all and the entries stay on standard error. The file is readable by
// its owner only (0600), never written through a link. An entry is one line:
//   2026-03-01 14:05:09.120 +01:00 Halvern[4711] nerta.transport varování: text
// with the text's line breaks folded into " | ". Past the size limit (4 MB) the oldest
// part of the file is dropped: the newest half is kept, from the start of an entry.
//
//   int main(int argc, char** argv) {
//       DAguard::TDAApplication app(argc, argv);
//       DAlog::DA_InstallLogFile(QStringLiteral("Halvern"));
//       ...
//   }
//
// Nothing here raises; an entry that cannot be written is lost (the line on standard
// error stays).
#pragma once

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

namespace DAlog {

inline constexpr qint64 cLogFileMaxBytes = 4 * 1024 * 1024;

// The folder of the programs' logs: <state folder>/Tolmark/log; empty without a
// state folder.
QString DA_LogFolder();
// The log file of the program: DA_LogFolder()/<program in lower case>.log; empty
// without a state folder.
QString DA_LogFileName(const QString& Program);

// Installs the message handler for Program (its name in the entries and the file's
// name); makes no folder. False, with the Czech reason in Error, when the log folder
// cannot be used (no home, or what stands in its place is refused): the handler is
// installed all the same and keeps standard error only. A second call replaces the
// first one's program and limit.
bool DA_InstallLogFile(const QString& Program, qint64 MaxBytes = cLogFileMaxBytes, QString* Error = nullptr);
// Puts back the handler that was there before DA_InstallLogFile.
void DA_RemoveLogFile();

// One entry of Category at the level Type appended to the program's log file alone,
// for a text that standard error has had already (a box written there for want of a
// display). False when no log file is installed or it cannot be written: nothing is
// written anywhere then.
bool DA_LogToFileOnly(const QLoggingCategory& Category, QtMsgType Type, const QString& Text);

// One entry as written (without its line end): the time with its offset from UTC,
// the program, the process identifier in brackets, the category, the level
// ("varování", "chyba", "kritická chyba") and the text with its line breaks folded.
QString DA_LogEntry(const QDateTime& When, const QString& Program, qint64 Pid, const char* Category,
                    QtMsgType Type, const QString& Text);
// Appends Entry and a line end to the file (UTF-8, 0600, no link, no file of another
// user, no second hard link); when the file would grow past MaxBytes, the oldest
// entries are dropped first so that the newest half is kept. False, with the reason in
// Error, when it could not be written.
bool DA_AppendLogEntry(const QString& FileName, const QString& Entry, qint64 MaxBytes,
                       QString* Error = nullptr);

}  // namespace DAlog
