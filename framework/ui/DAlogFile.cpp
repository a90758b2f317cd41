#include "DAlogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "RIdiro.h"

namespace DAlog {

namespace {

QString errnoText(int pErr) {
    return QString::fromLocal8Bit(std::strerror(pErr));
}

// Opens the log file for reading and appending: a regular file of the user with one
// name only, never through a symbolic link. -1 with the reason otherwise.
int openLog(const QByteArray& pPath, QString* pWhy) {
    const int fd =
        ::open(pPath.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        if (pWhy) *pWhy = errnoText(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
        ::close(fd);
        if (pWhy) *pWhy = QStringLiteral("soubor protokolu nelze bezpečně použít");
        return -1;
    }
    if ((st.st_mode & 0777) != 0600) ::fchmod(fd, 0600);
    return fd;
}

bool writeAll(int pFd, const QByteArray& pBytes) {
    qsizetype done = 0;
    while (done < pBytes.size()) {
        const ssize_t n = ::write(pFd, pBytes.constData() + done, size_t(pBytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += n;
    }
    return true;
}

// The newest part of the file that keeps at most pKeep bytes, from the start of an entry.
QByteArray newestPart(int pFd, qint64 pSize, qint64 pKeep) {
    if (pKeep <= 0) return QByteArray();
    const qint64 from = qMax<qint64>(0, pSize - pKeep);
    QByteArray tail(qsizetype(pSize - from), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < tail.size()) {
        const ssize_t n = ::pread(pFd, tail.data() + got, size_t(tail.size() - got), off_t(from + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    tail.truncate(got);
    if (from > 0) {
        const qsizetype nl = tail.indexOf('\n');
        tail = nl < 0 ? QByteArray() : tail.mid(nl + 1);
    }
    return tail;
}

// The state of the installed handler.
QMutex g_lock;
bool g_installed = false;
QtMessageHandler g_previous = nullptr;
QString g_program;
QString g_file;  // empty: standard error only
bool g_folderReady = false;  // the log folder is there and checked
qint64 g_maxBytes = cLogFileMaxBytes;
thread_local bool t_inHandler = false;

// The line of standard error that says the log stays there.
void sayStandardErrorOnly(const QString& pWhy) {
    const QString text = QStringLiteral(
                             "Protokol programu nelze zapisovat do souboru, zůstává jen na "
                             "standardním chybovém výstupu. %1")
                             .arg(pWhy);
    std::fprintf(stderr, "%s\n", qUtf8Printable(text.trimmed()));
}

// The log folder is made with the first entry, never for a run that logs nothing.
// False (the file forgotten, the reason said once) when it cannot be used. Under g_lock.
bool folderReady() {
    if (g_folderReady) return true;
    QString why;
    if (!RIdiro::DA_EnsurePrivateDir(DA_LogFolder(), &why)) {
        g_file.clear();
        sayStandardErrorOnly(why);
        return false;
    }
    g_folderReady = true;
    return true;
}

void handler(QtMsgType pType, const QMessageLogContext& pContext, const QString& pText) {
    if (!t_inHandler && pType != QtDebugMsg && pType != QtInfoMsg && pContext.category &&
        std::strncmp(pContext.category, "nerta.", 6) == 0) {
        t_inHandler = true;
        try {
            QMutexLocker lock(&g_lock);
            if (!g_file.isEmpty() && folderReady())
                DA_AppendLogEntry(g_file,
                                  DA_LogEntry(QDateTime::currentDateTime(), g_program, qint64(::getpid()),
                                              pContext.category, pType, pText),
                                  g_maxBytes);
        } catch (...) {
            // An entry that cannot be written is lost; standard error still gets it.
        }
        t_inHandler = false;
    }
    QtMessageHandler previous = g_previous;
    if (previous)
        previous(pType, pContext, pText);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(pType, pContext, pText)));
}

}  // namespace

QString DA_LogFolder() {
    const QString state = RIdiro::DA_GetUserStateDir();
    return state.isEmpty() ? QString() : state + QStringLiteral("/Tolmark/log");
}

QString DA_LogFileName(const QString& Program) {
    if (DA_LogFolder().isEmpty()) return QString();
    QString name = RIdiro::DA_TextToFileName(Program).toLower();
    name.remove(QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QStringLiteral("program"));
    return DA_LogFolder() + QLatin1Char('/') + name + QStringLiteral(".log");
}

QString DA_LogEntry(const QDateTime& When, const QString& Program, qint64 Pid, const char* Category,
                    QtMsgType Type, const QString& Text) {
    const int offset = When.offsetFromUtc();
    const QString zone = QStringLiteral("%1%2:%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 3600, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 3600 / 60, 2, 10, QLatin1Char('0'));
    const char* level = Type == QtFatalMsg      ? "kritická chyba"
                        : Type == QtCriticalMsg ? "chyba"
                        : Type == QtWarningMsg  ? "varování"
                                                : "informace";
    // One line: every line break folded, other control characters as blanks.
    QString text = Text.trimmed();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            folded += QStringLiteral(" | ");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar(0x2028) || c == QChar(0x2029))
            folded += QLatin1Char(' ');
        else
            folded += c;
    }
    return QStringLiteral("%1 %2 %3[%4] %5 %6: %7")
        .arg(When.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), zone, Program, QString::number(Pid),
             QString::fromLatin1(Category ? Category : ""), QString::fromUtf8(level), folded);
}

bool DA_AppendLogEntry(const QString& FileName, const QString& Entry, qint64 MaxBytes, QString* Error) {
    auto fail = [&](const QString& pWhy) {
        if (Error) *Error = pWhy;
        return false;
    };
    try {
        const QByteArray path = QFile::encodeName(FileName);
        QByteArray line = Entry.toUtf8() + '\n';
        // One entry never takes more than half of the file (a UTF-8 character has at
        // most four bytes).
        if (MaxBytes > 0 && line.size() > MaxBytes / 2)
            line = (Entry.left(MaxBytes / 8 - 2) + QStringLiteral(" …")).toUtf8() + '\n';
        QString why;
        int fd = openLog(path, &why);
        if (fd < 0) return fail(why);
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return fail(errnoText(errno));
        }
        if (MaxBytes > 0 && qint64(st.st_size) + line.size() > MaxBytes) {
            // The oldest entries go: the newest half is written to a fresh file beside,
            // which then takes the log's name.
            const QByteArray kept = newestPart(fd, qint64(st.st_size), MaxBytes / 2 - line.size());
            ::close(fd);
            const QByteArray tmp = path + ".novy";
            ::unlink(tmp.constData());
            const int nfd =
                ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (nfd < 0) return fail(errnoText(errno));
            const bool ok = writeAll(nfd, kept) && writeAll(nfd, line);
            const int err = errno;
            ::close(nfd);
            if (!ok || ::rename(tmp.constData(), path.constData()) != 0) {
                const int rerr = ok ? errno : err;
                ::unlink(tmp.constData());
                return fail(errnoText(rerr));
            }
            return true;
        }
        const bool ok = writeAll(fd, line);
        const int err = errno;
        ::close(fd);
        return ok ? true : fail(errnoText(err));
    } catch (...) {
        return fail(QString());
    }
}

bool DA_InstallLogFile(const QString& Program, qint64 MaxBytes, QString* Error) {
    // Nothing is made here: the folder comes with the first entry. What is in its place
    // already (a link, a folder of another user) is judged now.
    const QString folder = DA_LogFolder();
    QString why;
    bool usable = !folder.isEmpty();
    bool ready = false;
    if (!usable) {
        why = QStringLiteral("Není nastavena domovská složka uživatele (HOME) ani složka stavu (XDG_STATE_HOME).");
    } else {
        struct stat st {};
        if (::lstat(QFile::encodeName(folder).constData(), &st) == 0) ready = usable = RIdiro::DA_EnsurePrivateDir(folder, &why);
    }
    {
        QMutexLocker lock(&g_lock);
        g_program = Program;
        g_maxBytes = MaxBytes;
        g_file = usable ? DA_LogFileName(Program) : QString();
        g_folderReady = ready;
        if (!g_installed) {
            g_previous = qInstallMessageHandler(&handler);
            g_installed = true;
        }
    }
    if (!usable) {
        // Without a home the entries stay on standard error, as the temporary folder's
        // rule has it; a refused folder is said at once.
        if (!folder.isEmpty()) sayStandardErrorOnly(why);
        if (Error) *Error = why;
        return false;
    }
    if (Error) Error->clear();
    return true;
}

void DA_RemoveLogFile() {
    QMutexLocker lock(&g_lock);
    if (!g_installed) return;
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_installed = false;
    g_file.clear();
    g_folderReady = false;
}

bool DA_LogToFileOnly(const QLoggingCategory& Category, QtMsgType Type, const QString& Text) {
    try {
        QMutexLocker lock(&g_lock);
        if (!g_installed || g_file.isEmpty() || !folderReady()) return false;
        return DA_AppendLogEntry(g_file,
                                 DA_LogEntry(QDateTime::currentDateTime(), g_program, qint64(::getpid()),
                                             Category.categoryName(), Type, Text),
                                 g_maxBytes);
    } catch (...) {
        return false;  // an entry that cannot be written is lost
    }
}

}  // namespace DAlog
