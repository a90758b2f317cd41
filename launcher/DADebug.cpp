#include "DADebug.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QMetaProperty>
#include <QScopeGuard>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace DADebug {

int MaxStackDepth = 1000;

TExceptionHooks& ExceptionHooks() {
    static TExceptionHooks hooks;
    return hooks;
}

namespace {

// --- Traces attached to thrown objects ----------------------------------------------

using TDestructor = void (*)(void*);

struct TAttachedTrace {
    TJclStackInfoList* Info = nullptr;
    TDestructor Destructor = nullptr;  // the thrown object's own destructor (may be none)
};

// The thrown objects that carry a trace. Never freed: exception objects may still be
// destroyed while the program ends.
std::mutex gTraceLock;
std::unordered_map<const void*, TAttachedTrace>* gTraces = nullptr;

// Set while this thread captures a trace: an exception thrown meanwhile (out of
// memory) is passed on without one.
thread_local bool tlCapturing = false;

void attachTrace(void* pObject, const TAttachedTrace& pTrace) {
    std::lock_guard<std::mutex> guard(gTraceLock);
    if (!gTraces) gTraces = new std::unordered_map<const void*, TAttachedTrace>();
    (*gTraces)[pObject] = pTrace;
}

TJclStackInfoList* findTrace(const void* pObject) {
    std::lock_guard<std::mutex> guard(gTraceLock);
    if (!gTraces) return nullptr;
    const auto it = gTraces->find(pObject);
    return it == gTraces->end() ? nullptr : it->second.Info;
}

// Takes the place of the thrown object's destructor: runs it, then frees the trace.
void destroyWithTrace(void* pObject) {
    TAttachedTrace trace;
    {
        std::lock_guard<std::mutex> guard(gTraceLock);
        if (gTraces) {
            const auto it = gTraces->find(pObject);
            if (it != gTraces->end()) {
                trace = it->second;
                gTraces->erase(it);
            }
        }
    }
    if (trace.Destructor) trace.Destructor(pObject);
    if (trace.Info) {
        if (auto cleanUp = ExceptionHooks().CleanUpStackInfo)
            cleanUp(trace.Info);
        else
            delete trace.Info;
    }
}

// --- Texts ---------------------------------------------------------------------------

QString hex8(quintptr pValue) {
    return QStringLiteral("%1").arg(qulonglong(pValue), 8, 16, QLatin1Char('0')).toUpper();
}

QString fileNameOnly(const char* pPath) {
    if (!pPath || !*pPath) return QString();
    return QFileInfo(QString::fromUtf8(pPath)).fileName();
}

QString demangle(const char* pName) {
    if (!pName || !*pName) return QString();
    int status = 0;
    char* plain = abi::__cxa_demangle(pName, nullptr, nullptr, &status);
    if (status == 0 && plain) {
        const QString result = QString::fromUtf8(plain);
        std::free(plain);
        return result;
    }
    std::free(plain);
    return QString::fromUtf8(pName);
}

// "ns::T::f(int, char) const" -> "ns::T::f"; "T::operator()(int)" -> "T::operator()";
// the clone suffix of split functions (" [clone .cold]") goes too.
QString withoutParameters(QString pName) {
    const int clone = pName.indexOf(QLatin1String(" [clone"));
    if (clone > 0) pName.truncate(clone);
    pName = pName.trimmed();
    for (const QLatin1String q : {QLatin1String(" const"), QLatin1String(" volatile"), QLatin1String(" &&"),
                                  QLatin1String(" &"), QLatin1String(" noexcept")}) {
        while (pName.endsWith(q)) pName.chop(q.size());
    }
    if (!pName.endsWith(QLatin1Char(')'))) return pName;
    int depth = 0;
    for (int i = pName.size() - 1; i >= 0; --i) {
        const QChar c = pName.at(i);
        if (c == QLatin1Char(')')) {
            ++depth;
        } else if (c == QLatin1Char('(')) {
            if (--depth == 0) return i > 0 ? pName.left(i) : pName;
        }
    }
    return pName;
}

// The unit's own prefix removed from a procedure name: "RIdiro::DA_BoxInfo" in unit
// "RIdiro" gives "DA_BoxInfo"; in a dotted unit name "a.b" the prefix "b::" goes. The
// unit-private scope (an anonymous namespace, in the unit's namespace or not) goes
// with it: those are the unit's routines as well.
QString withoutUnitPrefix(QString pProcedure, const QString& pUnit) {
    const QLatin1String hidden("(anonymous namespace)::");
    if (pProcedure.startsWith(hidden)) return pProcedure.mid(hidden.size());
    if (pUnit.isEmpty()) return pProcedure;
    const QString own = pUnit + QLatin1String("::");
    if (pProcedure.startsWith(own)) {
        pProcedure.remove(0, own.size());
    } else if (const int dot = pUnit.indexOf(QLatin1Char('.')); dot >= 0) {
        const QString tail = pUnit.mid(dot + 1) + QLatin1String("::");
        if (pProcedure.startsWith(tail)) pProcedure.remove(0, tail.size());
    }
    if (pProcedure.startsWith(hidden)) pProcedure.remove(0, hidden.size());
    return pProcedure;
}

QString baseWithoutExtension(const QString& pFileName) {
    const int dot = pFileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? pFileName.left(dot) : pFileName;
}

// --- The resolver: the modules of this process and their debug information ------------

char* gDebugInfoPath = nullptr;

const Dwfl_Callbacks gCallbacks = {
    dwfl_linux_proc_find_elf,
    dwfl_standard_find_debuginfo,
    nullptr,
    &gDebugInfoPath,
};

class TResolver {
  public:
    std::mutex Lock;

    ~TResolver() {
        if (m_dwfl) dwfl_end(m_dwfl);
    }

    // Starts resolving one trace.
    void BeginLookup() { m_reportedAgain = false; }

    // The module holding the address. The list of modules is read again, once per
    // trace, when an address lies outside every known one (a library loaded since).
    Dwfl_Module* Module(Dwarf_Addr pAddress) {
        if (!m_dwfl) Report();
        if (!m_dwfl) return nullptr;
        Dwfl_Module* mod = dwfl_addrmodule(m_dwfl, pAddress);
        if (!mod && !m_reportedAgain) {
            m_reportedAgain = true;
            Report();
            mod = m_dwfl ? dwfl_addrmodule(m_dwfl, pAddress) : nullptr;
        }
        return mod;
    }

    // Reads the list of modules of the process (/proc/self/maps).
    void Report() {
        if (!m_dwfl) m_dwfl = dwfl_begin(&gCallbacks);
        if (!m_dwfl) return;
        dwfl_report_begin(m_dwfl);
        dwfl_linux_proc_report(m_dwfl, getpid());
        dwfl_report_end(m_dwfl, nullptr, nullptr);
    }

    Dwfl* Session() {
        if (!m_dwfl) Report();
        return m_dwfl;
    }

    // Own-code answers per source file name, and the Qt meta-objects of each module
    // (by the mangled name of "<class>::staticMetaObject").
    QHash<QString, bool> OwnUnits;
    QHash<QString, QHash<QByteArray, const QMetaObject*>> MetaObjects;

  private:
    Dwfl* m_dwfl = nullptr;
    bool m_reportedAgain = false;
};

TResolver* gResolver = nullptr;
std::once_flag gResolverOnce;

TResolver& Resolver() {
    std::call_once(gResolverOnce, [] { gResolver = new TResolver(); });
    return *gResolver;
}

// --- DWARF helpers ---------------------------------------------------------------------

const char* dieName(Dwarf_Die* pDie) {
    return dwarf_diename(pDie);
}

QString linkageName(Dwarf_Die* pDie) {
    Dwarf_Attribute attr;
    for (const unsigned name : {unsigned(DW_AT_linkage_name), unsigned(DW_AT_MIPS_linkage_name)}) {
        if (dwarf_attr_integrate(pDie, name, &attr)) {
            if (const char* s = dwarf_formstring(&attr)) return demangle(s);
        }
    }
    return QString();
}

// The source file of entry pIndex of the unit's file table.
const char* unitFile(Dwarf_Die* pCu, Dwarf_Word pIndex) {
    Dwarf_Files* files = nullptr;
    size_t count = 0;
    if (dwarf_getsrcfiles(pCu, &files, &count) != 0 || pIndex >= count) return nullptr;
    return dwarf_filesrc(files, pIndex, nullptr, nullptr);
}

struct TSourcePlace {
    QString Procedure;  // demangled, parameters kept
    QString File;       // with folder
    int Line = 0;
    int ProcedureLine = 0;  // first line of the function, 0 when unknown
    QString ProcedureFile;
};

// Function, file and line of a code address of this process.
// In code that the compiler inlined, the line is the call's line in the function
// that the address belongs to, so that all three fit together.
TSourcePlace sourcePlace(Dwfl_Module* pMod, Dwarf_Addr pPc) {
    TSourcePlace place;
    Dwarf_Addr bias = 0;
    Dwarf_Die* cu = dwfl_module_addrdie(pMod, pPc, &bias);
    if (cu) {
        // The scopes at the address stop at an inlined function's own definition; the
        // chain of the innermost one leads out through its callers to the function.
        Dwarf_Die* scopes = nullptr;
        int n = dwarf_getscopes(cu, pPc - bias, &scopes);
        auto freeScopes = qScopeGuard([&] { std::free(scopes); });
        if (n > 0) {
            Dwarf_Die innermost = scopes[0];
            std::free(scopes);
            scopes = nullptr;
            n = dwarf_getscopes_die(&innermost, &scopes);
        }
        for (int i = 0; i < n; ++i) {
            if (dwarf_tag(&scopes[i]) != DW_TAG_subprogram) continue;
            Dwarf_Die* function = &scopes[i];
            place.Procedure = linkageName(function);
            if (place.Procedure.isEmpty()) place.Procedure = QString::fromUtf8(dieName(function));
            int line = 0;
            if (dwarf_decl_line(function, &line) == 0) place.ProcedureLine = line;
            place.ProcedureFile = QString::fromUtf8(dwarf_decl_file(function));
            // The outermost inlined call inside the function (lexical blocks may lie
            // between) is where the function itself stands.
            for (int j = i - 1; j >= 0; --j) {
                if (dwarf_tag(&scopes[j]) != DW_TAG_inlined_subroutine) continue;
                Dwarf_Attribute attr;
                Dwarf_Word file = 0, callLine = 0;
                if (dwarf_formudata(dwarf_attr(&scopes[j], DW_AT_call_file, &attr), &file) == 0 &&
                    dwarf_formudata(dwarf_attr(&scopes[j], DW_AT_call_line, &attr), &callLine) == 0) {
                    place.File = QString::fromUtf8(unitFile(cu, file));
                    place.Line = int(callLine);
                }
                break;
            }
            break;
        }
    }
    if (place.Line == 0) {
        if (Dwfl_Line* line = dwfl_module_getsrc(pMod, pPc)) {
            int lineNo = 0;
            const char* file = dwfl_lineinfo(line, nullptr, &lineNo, nullptr, nullptr, nullptr);
            place.File = QString::fromUtf8(file);
            place.Line = lineNo;
        }
    }
    if (place.Procedure.isEmpty()) {
        GElf_Sym sym;
        GElf_Off offset = 0;
        place.Procedure = demangle(dwfl_module_addrinfo(pMod, pPc, &offset, &sym, nullptr, nullptr, nullptr));
    }
    return place;
}

// --- Own code: the types of a unit -------------------------------------------------

const QMetaObject* metaObjectOf(TResolver& pResolver, Dwfl_Module* pMod, const QByteArray& pMangled) {
    const char* moduleName =
        dwfl_module_info(pMod, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const QString key = QString::fromUtf8(moduleName);
    auto it = pResolver.MetaObjects.find(key);
    if (it == pResolver.MetaObjects.end()) {
        QHash<QByteArray, const QMetaObject*> table;
        const int count = dwfl_module_getsymtab(pMod);
        for (int i = 1; i < count; ++i) {
            GElf_Sym sym;
            GElf_Addr address = 0;
            const char* name = dwfl_module_getsym_info(pMod, i, &sym, &address, nullptr, nullptr, nullptr);
            if (!name || GELF_ST_TYPE(sym.st_info) != STT_OBJECT || sym.st_size != sizeof(QMetaObject))
                continue;
            const QByteArray n(name);
            if (n.endsWith("16staticMetaObjectE"))
                table.insert(n, reinterpret_cast<const QMetaObject*>(quintptr(address)));
        }
        it = pResolver.MetaObjects.insert(key, table);
    }
    return it->value(pMangled, nullptr);
}

struct TTypeScan {
    TResolver& Resolver;
    Dwfl_Module* Module;
    QString UnitBase;  // the source name without extension
    int Depth = 0;
};

bool typeHasOwnMarks(TTypeScan& pScan, Dwarf_Die* pType, const QList<QByteArray>& pScope, int pLevel);

// Fields beginning "fv", methods beginning "p_" (any case), in the type and in its
// base classes; then the type's Qt properties beginning "fv".
bool typeHasOwnMarks(TTypeScan& pScan, Dwarf_Die* pType, const QList<QByteArray>& pScope, int pLevel) {
    if (pLevel > 16) return false;
    Dwarf_Die child;
    if (dwarf_child(pType, &child) != 0) return false;
    bool hasMetaObject = false;
    QList<Dwarf_Die> bases;
    do {
        const int tag = dwarf_tag(&child);
        const char* name = dieName(&child);
        if ((tag == DW_TAG_member || tag == DW_TAG_variable) && name) {
            if (std::strncmp(name, "fv", 2) == 0) return true;
            if (std::strcmp(name, "staticMetaObject") == 0) hasMetaObject = true;
        } else if (tag == DW_TAG_subprogram && name) {
            if (QByteArray(name, int(qMin<size_t>(2, std::strlen(name)))).toLower() == "p_") return true;
        } else if (tag == DW_TAG_inheritance) {
            Dwarf_Attribute attr;
            Dwarf_Die base;
            if (dwarf_formref_die(dwarf_attr(&child, DW_AT_type, &attr), &base)) bases.append(base);
        }
    } while (dwarf_siblingof(&child, &child) == 0);

    for (Dwarf_Die& base : bases) {
        if (typeHasOwnMarks(pScan, &base, {}, pLevel + 1)) return true;
    }
    if (hasMetaObject && pLevel == 0 && !pScope.isEmpty()) {
        QByteArray mangled("_ZN");
        for (const QByteArray& part : pScope) mangled += QByteArray::number(part.size()) + part;
        mangled += "16staticMetaObjectE";
        if (const QMetaObject* mo = metaObjectOf(pScan.Resolver, pScan.Module, mangled)) {
            for (int i = 0; i < mo->propertyCount(); ++i) {
                if (std::strncmp(mo->property(i).name(), "fv", 2) == 0) return true;
            }
        }
    }
    return false;
}

// Walks the namespaces and classes below pParent; true when a class or structure
// declared in the unit (its file's name without extension is the unit's) carries the
// marks of our own code.
bool scanTypes(TTypeScan& pScan, Dwarf_Die* pParent, QList<QByteArray>& pScope) {
    Dwarf_Die child;
    if (dwarf_child(pParent, &child) != 0) return false;
    do {
        const int tag = dwarf_tag(&child);
        if (tag == DW_TAG_namespace) {
            const char* name = dieName(&child);
            pScope.append(name ? QByteArray(name) : QByteArray("_GLOBAL__N_1"));
            const bool found = scanTypes(pScan, &child, pScope);
            pScope.removeLast();
            if (found) return true;
        } else if (tag == DW_TAG_class_type || tag == DW_TAG_structure_type) {
            if (dwarf_hasattr(&child, DW_AT_declaration)) continue;
            const char* name = dieName(&child);
            if (!name) continue;
            pScope.append(QByteArray(name));
            bool found = false;
            const QString declFile = fileNameOnly(dwarf_decl_file(&child));
            if (baseWithoutExtension(declFile) == pScan.UnitBase)
                found = typeHasOwnMarks(pScan, &child, pScope, 0);
            if (!found) found = scanTypes(pScan, &child, pScope);  // nested classes
            pScope.removeLast();
            if (found) return true;
        }
    } while (dwarf_siblingof(&child, &child) == 0);
    return false;
}

// Whether a type of the unit of pSourceName carries the marks of our own code. The
// units are the compilation units of that source file in the modules of the process.
bool unitHasOwnTypes(const QString& pSourceName) {
    if (pSourceName.isEmpty()) return false;
    TResolver& r = Resolver();
    std::lock_guard<std::mutex> guard(r.Lock);
    const auto cached = r.OwnUnits.constFind(pSourceName);
    if (cached != r.OwnUnits.constEnd()) return cached.value();

    bool own = false;
    if (Dwfl* dwfl = r.Session()) {
        Dwarf_Die* cu = nullptr;
        Dwarf_Addr bias = 0;
        const QString unitBase = baseWithoutExtension(pSourceName);
        while (!own && (cu = dwfl_nextcu(dwfl, cu, &bias)) != nullptr) {
            if (fileNameOnly(dieName(cu)) != pSourceName) continue;
            TTypeScan scan{r, dwfl_cumodule(cu), unitBase};
            QList<QByteArray> scope;
            own = scanTypes(scan, cu, scope);
        }
    }
    r.OwnUnits.insert(pSourceName, own);
    return own;
}

// Our naming: framework routines begin "DA_", action routines "p_", framework units
// "DA"; otherwise a type of the unit with an "fv" field or property or a "p_" method
// makes the unit ours.
bool IsOwnCodeFrame(const QString& pSourceName, const QString& pProcedureName) {
    if (pProcedureName.left(3).toLower() == QLatin1String("da_")) return true;
    if (pProcedureName.left(2).toLower() == QLatin1String("p_")) return true;
    if (pSourceName.left(2).toLower() == QLatin1String("da")) return true;
    try {
        return unitHasOwnTypes(pSourceName);
    } catch (...) {
        return false;  // a unit whose debug information does not read is not ours
    }
}

}  // namespace

// --- The captured stack ------------------------------------------------------------

TJclStackInfoList::TJclStackInfoList(int pIgnoreLevels, int pMaxDepth) {
    if (pMaxDepth <= 0) return;
    const int wanted = pMaxDepth + qMax(0, pIgnoreLevels) + 1;  // + this constructor
    std::vector<void*> frames(std::size_t(wanted), nullptr);
    const int got = backtrace(frames.data(), wanted);
    const int first = 1 + qMax(0, pIgnoreLevels);
    for (int i = first; i < got && int(m_addresses.size()) < pMaxDepth; ++i) m_addresses.push_back(frames[i]);
}

TStackTraceItems TJclStackInfoList::GetStackTraceItems(bool IncludeModuleName, bool IncludeAddressOffset,
                                                       bool IncludeStartProcLineOffset,
                                                       bool IncludeVAddress) const {
    TStackTraceItems items;
    TResolver& r = Resolver();
    std::lock_guard<std::mutex> guard(r.Lock);
    r.BeginLookup();
    for (void* entry : m_addresses) {
        items.append(TStackTraceItem());
        try {
            TStackTraceItem& item = items.last();
            const quintptr address = quintptr(entry);
            // A return address points after its call: the call itself is one byte back.
            const Dwarf_Addr pc = address > 0 ? address - 1 : 0;
            item._LineNumber = QStringLiteral("0");
            if (IncludeVAddress) item._Addr = hex8(address);

            Dwfl_Module* mod = r.Module(pc);
            if (!mod) continue;
            Dwarf_Addr low = 0;
            const char* mainFile = nullptr;
            const char* name =
                dwfl_module_info(mod, nullptr, &low, nullptr, nullptr, nullptr, &mainFile, nullptr);
            if (IncludeModuleName) item._ModuleName = fileNameOnly(mainFile ? mainFile : name);
            if (IncludeAddressOffset) {
                Dwarf_Addr bias = 0;
                const quintptr base = dwfl_module_getelf(mod, &bias) ? quintptr(bias) : quintptr(low);
                item._OffsetStr = hex8(address - base);
            }

            Dwarf_Addr cuBias = 0;
            if (Dwarf_Die* cu = dwfl_module_addrdie(mod, pc, &cuBias))
                item._UnitName = baseWithoutExtension(fileNameOnly(dieName(cu)));
            const TSourcePlace place = sourcePlace(mod, pc);
            item._ProcedureName = withoutUnitPrefix(withoutParameters(place.Procedure), item._UnitName);
            item._SourceName = fileNameOnly(place.File.toUtf8().constData());
            if (place.Line > 0) item._LineNumber = QString::number(place.Line);
            if (IncludeStartProcLineOffset && place.Line > 0 && place.ProcedureLine > 0 &&
                place.ProcedureFile == place.File)
                item._StartProcOffsetStr = QStringLiteral("+ %1").arg(place.Line - place.ProcedureLine);
        } catch (...) {
            break;  // the frames read so far are the trace
        }
    }
    return items;
}

// --- The hooks -----------------------------------------------------------------------

TJclStackInfoList* GetExceptionStackInfo(const TExceptionRecord& P) {
    Q_UNUSED(P);
    return new TJclStackInfoList(0, MaxStackDepth);
}

QString GetStackInfoString(TJclStackInfoList* Info) {
    QString result;
    if (!Info) return result;
    try {
        Info->ForceStackTracing();
        const TStackTraceItems items = Info->GetStackTraceItems(true, true, true, true);
        result += QStringLiteral(" %1     %2     %3")
                      .arg(QStringLiteral("Adresa"), QStringLiteral("Offset"), QStringLiteral("Modul")) +
                  QStringLiteral("\r\n\r\n");
        for (const TStackTraceItem& item : items) {
            const QString marker = IsOwnCodeFrame(item._SourceName, item._ProcedureName)
                                       ? QStringLiteral("->")
                                       : QStringLiteral("  ");
            result += QStringLiteral("[%1] [%2] (%3)  %4 \"%5\"  (\"%6\" Řádek:%7)")
                          .arg(item._Addr, item._OffsetStr, item._ModuleName, marker, item._ProcedureName,
                               item._SourceName, item._LineNumber) +
                      QStringLiteral("\r\n");
        }
    } catch (...) {
        // What has been built so far is the answer.
    }
    return result;
}

void CleanUpStackInfo(TJclStackInfoList* Info) {
    delete Info;
}

void DA_InitStackTraces() {
    static std::once_flag once;
    std::call_once(once, [] {
        TResolver& r = Resolver();
        {
            std::lock_guard<std::mutex> guard(r.Lock);
            r.Report();
        }
        MaxStackDepth = 1000;
        TExceptionHooks& hooks = ExceptionHooks();
        hooks.CleanUpStackInfo = &CleanUpStackInfo;
        hooks.GetExceptionStackInfo = &GetExceptionStackInfo;
        hooks.GetStackInfoString = &GetStackInfoString;
    });
}

QString DA_GetExceptionStackTrace(const std::exception& E) {
    // The thrown object is the most derived one, whatever base it is caught as.
    TJclStackInfoList* info = findTrace(dynamic_cast<const void*>(&E));
    auto text = ExceptionHooks().GetStackInfoString;
    return info && text ? text(info) : QString();
}

QString DA_GetCurrentStackTrace() {
    std::exception_ptr current = std::current_exception();
    if (!current) return QString();
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return DA_GetExceptionStackTrace(e);
    } catch (...) {
        // Not a std::exception: there is no trace.
    }
    return QString();
}

}  // namespace DADebug

// --- The throw ---------------------------------------------------------------------------
// Every throw of the program passes the C++ run time's __cxa_throw. This definition
// comes first (the program's own symbols win over the shared libraries'): it attaches
// the trace and hands the object on to the run time's own routine.

namespace __cxxabiv1 {

extern "C" void __cxa_throw(void* thrown_exception, std::type_info* tinfo, void (*dest)(void*)) {
    using TThrow = void (*)(void*, std::type_info*, void (*)(void*));
    static const TThrow realThrow = reinterpret_cast<TThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    if (!realThrow) std::abort();

    auto capture = DADebug::ExceptionHooks().GetExceptionStackInfo;
    if (capture && !DADebug::tlCapturing) {
        DADebug::tlCapturing = true;
        DADebug::TJclStackInfoList* info = nullptr;
        try {
            info = capture(DADebug::TExceptionRecord{thrown_exception, tinfo});
        } catch (...) {
            info = nullptr;  // inside a throw: the exception goes on without its trace
        }
        if (info) {
            try {
                DADebug::attachTrace(thrown_exception, DADebug::TAttachedTrace{info, dest});
                dest = &DADebug::destroyWithTrace;
            } catch (...) {
                delete info;  // inside a throw: the exception goes on without its trace
            }
        }
        DADebug::tlCapturing = false;
    }
    realThrow(thrown_exception, tinfo, dest);
    __builtin_unreachable();
}

}  // namespace __cxxabiv1
