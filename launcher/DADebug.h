// DADebug: stack traces of exceptions.
//
// Once DA_InitStackTraces() has run, every exception thrown in this program gets the
// return addresses of the stack at the throw (at most MaxStackDepth of them) attached
// to the exception object; the addresses are turned into names, files and lines only
// when someone asks for the trace text, and the trace goes away with the exception
// object. Raising stays cheap: nothing is resolved at the throw.
//
//     try { ... } catch (const std::exception& e) {
//         const QString trace = DADebug::DA_GetExceptionStackTrace(e);
//     }
//
// The trace text:
//
//      Adresa     Offset     Modul
//
//     [5612A4C3D2E1] [0001A2E1] (pelvant)  -> "TfrmMain::labFbClick"  ("fLauncherMain.cpp" Řádek:321)
//     ...
//
// one line per frame, innermost first; "->" marks the frames of our own code (see
// IsOwnCodeFrame in DADebug.cpp), two blanks the others.
//
// How it is done here: the throw is caught on its way into the C++ run time
// (__cxa_throw), the stack is walked by the system's unwinder (glibc backtrace) and the
// addresses are resolved through elfutils (libdwfl/libdw): the modules of the process
// from /proc/self/maps, symbols from their symbol tables, files and lines from their
// DWARF debug information, and the types of a unit (their fields, methods and, for
// QObject classes, their Qt properties) from the DWARF of that unit.
#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <typeinfo>
#include <vector>

namespace DADebug {

// At most this many return addresses are kept of a stack (1000 from the start).
extern int MaxStackDepth;

// One resolved frame.
struct TStackTraceItem {
    // The function, without its parameter list; the unit's own prefix ("RIdiro::" in
    // RIdiro.cpp) removed.
    QString _ProcedureName;
    // The return address, upper-case hexadecimal, at least 8 digits.
    QString _Addr;
    // The compilation unit holding the address: its source file name without folder
    // and extension ("fLauncherMain"); empty without debug information.
    QString _UnitName;
    // The source line as decimal text, "0" when not known.
    QString _LineNumber;
    // The source file name without folder ("fLauncherMain.cpp").
    QString _SourceName;
    // The file name, without folder, of the module (program or shared library).
    QString _ModuleName;
    // "+ n": lines from the first line of the function to this line, when both are
    // known; else empty.
    QString _StartProcOffsetStr;
    // The address relative to the module's load address, as the debugging tools take it
    // (addr2line -e <module> <offset>), upper-case hexadecimal, at least 8 digits.
    QString _OffsetStr;
};
using TStackTraceItems = QList<TStackTraceItem>;

// A captured stack: return addresses only, innermost first.
class TJclStackInfoList {
  public:
    // Walks the stack of the calling thread; the innermost pIgnoreLevels frames are
    // left out; at most pMaxDepth addresses are kept.
    TJclStackInfoList(int pIgnoreLevels, int pMaxDepth);

    // The walk is complete when the constructor returns; kept for the callers that
    // make sure of it before reading.
    void ForceStackTracing() {}

    int Count() const { return int(m_addresses.size()); }
    void* CallerAddr(int pIndex) const { return m_addresses.at(std::size_t(pIndex)); }

    // The entries resolved in stack order. IncludeVAddress fills _Addr,
    // IncludeAddressOffset _OffsetStr, IncludeModuleName _ModuleName and
    // IncludeStartProcLineOffset _StartProcOffsetStr; the other fields are always
    // filled. An error while resolving ends the list (its last item may then be
    // empty).
    TStackTraceItems GetStackTraceItems(bool IncludeModuleName, bool IncludeAddressOffset,
                                        bool IncludeStartProcLineOffset, bool IncludeVAddress) const;

  private:
    std::vector<void*> m_addresses;
};

// What the throw hands to the hook: the thrown object and its type.
struct TExceptionRecord {
    void* ExceptionObject = nullptr;
    const std::type_info* ExceptionType = nullptr;
};

// The three hook slots of the exceptions. Empty until DA_InitStackTraces fills them
// with the routines below; a program may put its own routines in (calling ours).
struct TExceptionHooks {
    // At the throw: a new captured trace (or none).
    TJclStackInfoList* (*GetExceptionStackInfo)(const TExceptionRecord& P) = nullptr;
    // When the trace text is asked for.
    QString (*GetStackInfoString)(TJclStackInfoList* Info) = nullptr;
    // When the exception object is destroyed.
    void (*CleanUpStackInfo)(TJclStackInfoList* Info) = nullptr;
};
TExceptionHooks& ExceptionHooks();

// Starts the unit: the shared state of the resolver (its lock and the list of the
// process's modules), MaxStackDepth := 1000, and our three routines into the slots.
// Call it once at program start, before any window is created; calling it again
// changes nothing.
void DA_InitStackTraces();

// The hook routines.
TJclStackInfoList* GetExceptionStackInfo(const TExceptionRecord& P);
QString GetStackInfoString(TJclStackInfoList* Info);
void CleanUpStackInfo(TJclStackInfoList* Info);

// The trace text of a caught exception (the object thrown, however it is caught);
// empty when it has no trace (thrown before the start, or with the slots empty).
QString DA_GetExceptionStackTrace(const std::exception& E);
// The same for the exception being handled (inside a catch block); empty for an
// exception that is not a std::exception and outside a catch block.
QString DA_GetCurrentStackTrace();

}  // namespace DADebug
