#include "DAProcessList.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "DAerror.h"
#include "RIdiro.h"

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace DAProcessList {

// --- ESystemError ----------------------------------------------------------------

QString ESystemError::BuildMessage(const QString& pText, int pErrorCode) {
    const QString system = QString::fromLocal8Bit(std::strerror(pErrorCode));
    if (pText.isEmpty()) return system;
    return pText + QStringLiteral("\r\n\r\n") + system;
}

ESystemError::ESystemError(const QString& pText) : ESystemError(pText, errno) {}

ESystemError::ESystemError(const QString& pText, int pErrorCode)
    : DAerror::Exception(BuildMessage(pText, pErrorCode)) {}

// --- reading /proc -----------------------------------------------------------------

namespace {

QString procPath(quint32 pid, const char* entry) {
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

QByteArray readProcFile(quint32 pid, const char* entry) {
    QFile f(procPath(pid, entry));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The target of /proc/<pid>/exe; empty with errno set when it cannot be read.
QString readExeLink(quint32 pid, int* error) {
    const QByteArray link = procPath(pid, "exe").toLocal8Bit();
    QByteArray buf(4096, '\0');
    const ssize_t n = ::readlink(link.constData(), buf.data(), static_cast<size_t>(buf.size()) - 1);
    if (n < 0) {
        *error = errno;
        return {};
    }
    *error = 0;
    QString path = QString::fromLocal8Bit(buf.constData(), n);
    // An executable replaced while it runs (an upgrade) keeps its old path.
    static const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted)) path.chop(deleted.size());
    return path;
}

QString executableName(quint32 pid) {
    int error = 0;
    const QString exe = readExeLink(pid, &error);
    if (!exe.isEmpty()) return QFileInfo(exe).fileName();
    // The kernel keeps the first 15 characters of the executable name; argv[0] gives
    // the whole name when it agrees with them.
    const QString comm = QString::fromLocal8Bit(readProcFile(pid, "comm")).trimmed();
    const QByteArray cmdline = readProcFile(pid, "cmdline");
    const QString arg0 =
        QString::fromLocal8Bit(cmdline.constData(), qstrnlen(cmdline.constData(), cmdline.size()));
    const QString argName = arg0.mid(arg0.lastIndexOf(QLatin1Char('/')) + 1);
    if (comm.size() >= 15 && argName.startsWith(comm)) return argName;
    return comm;
}

// Effective user id of the process from its status file; false when unreadable.
bool processEffectiveUid(quint32 pid, uid_t* uid) {
    const QByteArray status = readProcFile(pid, "status");
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith("Uid:")) continue;
        const QList<QByteArray> parts = line.mid(4).simplified().split(' ');
        if (parts.size() < 2) return false;
        bool ok = false;
        const qulonglong value = parts.at(1).toULongLong(&ok);
        if (!ok) return false;
        *uid = static_cast<uid_t>(value);
        return true;
    }
    return false;
}

QString accountName(uid_t uid) {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0) size = 16384;
    QByteArray buf(static_cast<int>(size), '\0');
    passwd pwd{};
    passwd* result = nullptr;
    while (::getpwuid_r(uid, &pwd, buf.data(), static_cast<size_t>(buf.size()), &result) == ERANGE)
        buf.resize(buf.size() * 2);
    if (result == nullptr) return {};
    return QString::fromLocal8Bit(result->pw_name).left(256);
}

}  // namespace

std::vector<TProcessEntry> ProcessSnapshot() {
    std::vector<TProcessEntry> entries;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList names = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    entries.reserve(names.size());
    for (const QString& name : names) {
        bool ok = false;
        const quint32 pid = name.toUInt(&ok);
        if (!ok) continue;
        const QString exeName = executableName(pid);
        // A process that ended meanwhile has no name any more.
        if (exeName.isEmpty() && !QFileInfo::exists(procPath(pid, "status"))) continue;
        entries.push_back({pid, exeName});
    }
    std::sort(entries.begin(), entries.end(),
              [](const TProcessEntry& a, const TProcessEntry& b) { return a.ID < b.ID; });
    return entries;
}

// --- TProcess ----------------------------------------------------------------------

TProcess::TProcess(quint32 AID, const QString& AName) : FID(AID), FName(AName) {
    Query();
}

void TProcess::Query() {
    FPath.clear();
    FUser.clear();
    FDomain.clear();

    int error = 0;
    FPath = readExeLink(FID, &error);
    // No such process, a kernel thread, or the process of another user: the path stays
    // empty. Any other failure of an existing entry is an error of the system.
    if (FPath.isEmpty() && error != 0 && error != ENOENT && error != EACCES && error != EPERM)
        throw ESystemError(QStringLiteral("Nelze zjistit cestu procesu %1.").arg(FID), error);

    uid_t uid = 0;
    if (!processEffectiveUid(FID, &uid)) return;
    FUser = accountName(uid);
    // Accounts of this computer belong to the computer, as local accounts do on Windows.
    if (!FUser.isEmpty()) FDomain = RIdiro::DA_GetComputerName();
}

// --- TProcesses --------------------------------------------------------------------

TProcesses::TProcesses() = default;
TProcesses::~TProcesses() {
    Clear();
}

void TProcesses::Clear() {
    FList.clear();
}

void TProcesses::ReadSystem() {
    Clear();
    for (const TProcessEntry& e : ProcessSnapshot()) Add(e.ID, e.Name);
}

int TProcesses::Add(quint32 AID, const QString& AName) {
    const int index = IndexOf(AID);
    if (index >= 0) return index;
    auto process = std::make_unique<TProcess>(AID, AName);
    FList.emplace_back(QStringLiteral("%1=%2").arg(AID).arg(AName), std::move(process));
    return Count() - 1;
}

bool TProcesses::Find(quint32 AProcessID, TProcess*& AProcess) const {
    const int index = IndexOf(AProcessID);
    if (index < 0) return false;
    AProcess = Items(index);
    return true;
}

bool TProcesses::Find(const QString& AName, TProcess*& AProcess) const {
    const int index = IndexOf(AName);
    if (index < 0) return false;
    AProcess = Items(index);
    return true;
}

namespace {

QString indexOutOfRange(int pIndex, int pCount) {
    return QStringLiteral("Proces s pořadím %1 v seznamu procesů není (počet procesů: %2)!").arg(pIndex).arg(pCount);
}

}  // namespace

int TProcesses::IndexOf(quint32 AProcessID) const {
    for (int i = 0; i < Count(); ++i)
        if (FList[static_cast<size_t>(i)].second->ID() == AProcessID) return i;
    return -1;
}

int TProcesses::IndexOf(const QString& AName) const {
    for (int i = 0; i < Count(); ++i)
        if (FList[static_cast<size_t>(i)].second->Name().compare(AName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TProcess* TProcesses::Items(int Index) const {
    if (Index < 0 || Index >= Count()) throw DAerror::Exception(indexOutOfRange(Index, Count()));
    return FList[static_cast<size_t>(Index)].second.get();
}

QString TProcesses::Strings(int Index) const {
    if (Index < 0 || Index >= Count()) throw DAerror::Exception(indexOutOfRange(Index, Count()));
    return FList[static_cast<size_t>(Index)].first;
}

int TProcesses::CountRunningExeName(const QString& pExeName) {
    int count = 0;
    for (const TProcessEntry& e : ProcessSnapshot())
        if (e.Name.compare(pExeName, Qt::CaseInsensitive) == 0) ++count;
    return count;
}

int TProcesses::CountRunningExe(const QString& pExeNameAndPath, bool pSetFocus) {
    const QString user = RIdiro::DA_GetWindowsUserName().toUpper();
    const QString wanted = pExeNameAndPath.toUpper();
    const quint32 self = static_cast<quint32>(::getpid());

    TProcesses list;
    list.ReadSystem();
    int count = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const TProcess* p = list.Items(i);
        if (p->ID() == 0) continue;
        if (p->Fullname().toUpper() != wanted || p->User().toUpper() != user) continue;
        ++count;
        if (pSetFocus && p->ID() != self) BringProcessWindowToFront(p->ID());
    }
    return count;
}

// --- bringing a window of another process to the front ------------------------------

#if QT_CONFIG(xcb)
namespace {

// libxcb is loaded at run time: it is there whenever Qt runs on X11, and the
// programs need it nowhere else.
struct Xcb {
    decltype(&xcb_get_setup) get_setup = nullptr;
    decltype(&xcb_setup_roots_iterator) setup_roots_iterator = nullptr;
    decltype(&xcb_intern_atom) intern_atom = nullptr;
    decltype(&xcb_intern_atom_reply) intern_atom_reply = nullptr;
    decltype(&xcb_get_property) get_property = nullptr;
    decltype(&xcb_get_property_reply) get_property_reply = nullptr;
    decltype(&xcb_get_property_value) get_property_value = nullptr;
    decltype(&xcb_get_property_value_length) get_property_value_length = nullptr;
    decltype(&xcb_send_event) send_event = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool load() {
        void* lib = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_GLOBAL);
        if (lib == nullptr) return false;
        auto sym = [lib](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
            return fn != nullptr;
        };
        return sym(get_setup, "xcb_get_setup") && sym(setup_roots_iterator, "xcb_setup_roots_iterator") &&
               sym(intern_atom, "xcb_intern_atom") && sym(intern_atom_reply, "xcb_intern_atom_reply") &&
               sym(get_property, "xcb_get_property") && sym(get_property_reply, "xcb_get_property_reply") &&
               sym(get_property_value, "xcb_get_property_value") &&
               sym(get_property_value_length, "xcb_get_property_value_length") &&
               sym(send_event, "xcb_send_event") && sym(flush, "xcb_flush");
    }
};

xcb_atom_t internAtom(const Xcb& x, xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        x.intern_atom_reply(c, x.intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The 32-bit values of a window property; empty when it is not set.
std::vector<uint32_t> property32(const Xcb& x, xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop,
                                 xcb_atom_t type) {
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* reply =
        x.get_property_reply(c, x.get_property(c, 0, w, prop, type, 0, 65536), nullptr);
    if (reply == nullptr) return values;
    if (reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(x.get_property_value(reply));
        values.assign(data, data + x.get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

}  // namespace

bool BringProcessWindowToFront(quint32 AProcessID) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return false;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    static Xcb x;
    static const bool loaded = x.load();
    if (!loaded) return false;

    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = x.setup_roots_iterator(x.get_setup(c)).data->root;
    const xcb_atom_t clientList = internAtom(x, c, "_NET_CLIENT_LIST");
    const xcb_atom_t wmPid = internAtom(x, c, "_NET_WM_PID");
    const xcb_atom_t activeWindow = internAtom(x, c, "_NET_ACTIVE_WINDOW");
    if (clientList == XCB_ATOM_NONE || wmPid == XCB_ATOM_NONE || activeWindow == XCB_ATOM_NONE) return false;

    // The window manager lists the managed top-level windows (shown or minimised) in
    // the order they were mapped.
    for (const uint32_t window : property32(x, c, root, clientList, XCB_ATOM_WINDOW)) {
        const std::vector<uint32_t> pid = property32(x, c, window, wmPid, XCB_ATOM_CARDINAL);
        if (pid.empty() || pid.front() != AProcessID) continue;
        // Activation restores a minimised window and raises it; source 2 says that the
        // request comes on the user's behalf.
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = window;
        ev.type = activeWindow;
        ev.data.data32[0] = 2;
        ev.data.data32[1] = XCB_CURRENT_TIME;
        x.send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&ev));
        x.flush(c);
        return true;
    }
    return false;
}
#else
bool BringProcessWindowToFront(quint32) {
    return false;
}
#endif

}  // namespace DAProcessList
