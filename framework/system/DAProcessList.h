// DAProcessList: the running processes of this computer.
//
// The list is read from /proc: every process with its identifier, executable file
// name, full executable path and owning account. Counting instances serves the
// single-instance check of the programs and the test whether the Firebird server
// process ("firebird", its guardian "fbguard") runs.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "DAerror.h"

namespace DAProcessList {

// Raised where reading a process detail fails after the process was found. The
// message is the given text, two CR LF pairs and the system's text for the last
// error, or the system's text alone when no text is given.
class ESystemError : public DAerror::Exception {
  public:
    explicit ESystemError(const QString& pText = QString());
    ESystemError(const QString& pText, int pErrorCode);

  private:
    static QString BuildMessage(const QString& pText, int pErrorCode);
};

class TProcess {
  public:
    // Stores both and reads the details (Query).
    TProcess(quint32 AID, const QString& AName);

    // Reads the executable path and the owning account; what cannot be read stays empty.
    void Query();

    quint32 ID() const { return FID; }
    const QString& Path() const { return FPath; }
    const QString& Name() const { return FName; }
    // The path, or the name when the path is empty.
    QString Fullname() const { return FPath.isEmpty() ? FName : FPath; }
    const QString& User() const { return FUser; }
    const QString& Domain() const { return FDomain; }

  private:
    quint32 FID = 0;
    QString FPath;
    QString FName;
    QString FUser;
    QString FDomain;
};

// One entry of the process snapshot: identifier and executable file name.
struct TProcessEntry {
    quint32 ID = 0;
    QString Name;
};

// The running processes in identifier order, with the executable file name of each
// (the name of the executable when it can be read, else the name the kernel keeps for
// the process). Empty when /proc cannot be read.
std::vector<TProcessEntry> ProcessSnapshot();

class TProcesses {
  public:
    TProcesses();
    ~TProcesses();
    TProcesses(const TProcesses&) = delete;
    TProcesses& operator=(const TProcesses&) = delete;

    void Clear();
    // Clears the list and reads every running process.
    void ReadSystem();
    // The index of the entry with this identifier; a new entry (details read) when none.
    int Add(quint32 AID, const QString& AName);
    bool Find(quint32 AProcessID, TProcess*& AProcess) const;
    bool Find(const QString& AName, TProcess*& AProcess) const;  // name ignoring case
    int IndexOf(quint32 AProcessID) const;
    int IndexOf(const QString& AName) const;  // name ignoring case; -1 when none
    int Count() const { return static_cast<int>(FList.size()); }
    // The entry at Index (0 .. Count() - 1); DAerror::Exception for an index outside.
    TProcess* Items(int Index) const;
    // The entry text of the list: decimal identifier, "=" and the executable name;
    // DAerror::Exception for an index outside the list.
    QString Strings(int Index) const;

    // Processes whose executable file name equals pExeName ignoring case.
    static int CountRunningExeName(const QString& pExeName);
    // Processes of the current user whose full path (or name, when the path cannot be
    // read) equals pExeNameAndPath ignoring case, this process included. With pSetFocus
    // the first window of every other such process is restored and brought to the front.
    static int CountRunningExe(const QString& pExeNameAndPath, bool pSetFocus);

  private:
    std::vector<std::pair<QString, std::unique_ptr<TProcess>>> FList;
};

// Brings the first top-level window of the process to the front (restoring it when it
// is minimised). Works on an X11 desktop with a window manager; elsewhere it does
// nothing. True when a window was found and asked to come forward.
bool BringProcessWindowToFront(quint32 AProcessID);

}  // namespace DAProcessList
