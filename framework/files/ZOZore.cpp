/*
 * Creates private work folders, fills, lists, packs, copies and mails their content, and removes
 * them again. A folder with a generated name is paired with a lock file that is locked before the
 * folder is made and dropped after it is deleted. The system releases such a lock when its process
 * ends, so a lock that can be taken marks a folder nobody holds, and the clearing functions rely
 * on this. A TZOZore object owns one folder until its destructor runs, while held folders sit in a
 * process-wide list until they are released directly or by a timer. Item lists are read from the
 * disk on request, so indexes and item pointers last only until the next change or scan.
 */
#include "ZOZore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "ActionGuard.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DAzipArchive.h"
#include "RIdiro.h"
#include "StringExtended.h"

namespace {

// A lone "/" stays as it is. Callers need the bare form because QFileInfo::fileName() is empty for
// a path that ends in "/".
QString withoutSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

// The lock file of a generated work folder, beside it.
QString lockFileOf(const QString& pTempDir, const QString& pName) {
    return pTempDir + QLatin1Char('.') + pName + QStringLiteral(".lock");
}

// Opens and locks a lock file of ours (made 0600 when missing, never through a
// symbolic link); -1 when another process holds it or it cannot be had. A file
// unlinked or replaced while it was being locked is tried again.
int takeLock(const QString& pFile) {
    const QByteArray path = QFile::encodeName(pFile);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_CLOEXEC keeps the descriptor out of programs started from here; an inherited copy
        // would keep the lock alive after this process has let it go.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        // The call returns at once instead of waiting. An flock lock belongs to the opened file,
        // so a second attempt inside this same process fails too, which protects our own folders
        // from our own clearing.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // Between open and flock the former holder may have unlinked the file. The lock would then
        // sit on a file without a name, while another process creates and locks a new one under
        // the same path. Comparing inode and device of the descriptor and of the path detects
        // this.
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev) {
            // The path still names the locked file, so another attempt would change nothing: a
            // file that is not regular or belongs to another user is refused at once.
            if (S_ISREG(named.st_mode) && named.st_uid == ::geteuid()) return fd;
            ::close(fd);
            return -1;
        }
        ::close(fd);
    }
    return -1;
}

// Removes the lock file while it is still held, then lets it go.
void dropLock(int& pFd, const QString& pFile) {
    // The unlink has to come before the close: once the lock is free, another process could take
    // the file, and the unlink would remove a name that process relies on. Setting the descriptor
    // to -1 makes a repeated call do nothing.
    if (pFd < 0) return;
    ::unlink(QFile::encodeName(pFile).constData());
    ::close(pFd);
    pFd = -1;
}

QString accessDenied(const QString& tempDir) {
    return RIdiro::TDiscAccess::p_GetFolderAccessDeniedMsg(tempDir, true);
}

// A ZIP archive of pSource at pArchive (which must not exist): a folder's files with
// their paths relative to it, or one file under its name; deflate. Raises on failure.
void createArchive(const QString& pSource, const QString& pArchive) {
    TZipArchive za(pArchive, TZipArchive::Mode::CreateNew);
    const QFileInfo info(pSource);
    if (info.isDir()) {
        const QDir base(pSource);
        QDirIterator it(pSource, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        // The names are collected before the first file is packed, so the walk does not run over a
        // folder that changes meanwhile. Only files are listed, so an empty subfolder leaves no
        // entry in the archive.
        QStringList files;
        while (it.hasNext()) files << it.next();
        const QString archiveAbs = QFileInfo(pArchive).absoluteFilePath();
        for (const QString& f : files) {
            // When the archive lies inside the packed folder, it must not be added to itself.
            if (QFileInfo(f).absoluteFilePath() == archiveAbs) continue;
            za.addFile(f, base.relativeFilePath(f));
        }
    } else {
        za.addFile(pSource, info.fileName());
    }
    za.close();
}

}  // namespace

// ---------------------------------------------------------------------------
// TZOZore

TZOZore::TZOZore(const QString& pMainDirName, bool pDontDeleteIfExists) {
    // Backslashes are accepted as separators and outer slashes are cut: "\Sestavy\Leden\" becomes
    // "Sestavy/Leden". A name made only of slashes ends up empty and gets a generated folder like
    // a missing name.
    fvMainDirName = pMainDirName.trimmed();
    fvMainDirName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (fvMainDirName.startsWith(QLatin1Char('/'))) fvMainDirName.remove(0, 1);
    while (fvMainDirName.endsWith(QLatin1Char('/'))) fvMainDirName.chop(1);
    // A name is a path below the temporary folder, never above it.
    if (fvMainDirName.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        throw DAerror::Exception(QStringLiteral("Neplatný název pracovní složky '%1'.").arg(pMainDirName));

    fvTempDir = RIdiro::DA_GetTempDir();
    if (fvTempDir.isEmpty() || !QFileInfo(fvTempDir).isDir())
        throw DAerror::Exception(QStringLiteral("Dočasnou složku se nepodařilo zjistit."));
    fvTempDir = StringExtended::WithTrailingSlash(fvTempDir);

    if (fvMainDirName.isEmpty()) {
        // The first free number; mkdir itself decides, so that two programs never
        // take the same folder.
        for (int n = 0; n < 10000; ++n) {
            const QString name = QStringLiteral("TOLMARK_TEMP_%1").arg(n);
            // A cheap test that skips taken numbers without creating a lock file for them.
            if (QFileInfo::exists(fvTempDir + name)) continue;
            // The lock first: a folder is never there unheld while it is being made.
            const QString lock = lockFileOf(fvTempDir, name);
            int fd = takeLock(lock);
            // Another program is just making or removing this folder, or still holds it, so the
            // next number is tried.
            if (fd < 0) continue;
            if (::mkdir(QFile::encodeName(fvTempDir + name).constData(), S_IRWXU) == 0) {
                fvMainDirName = name;
                m_lockFd = fd;
                m_lockFile = lock;
                break;
            }
            // errno is saved first because the unlink and close in dropLock may overwrite it.
            const int error = errno;
            dropLock(fd, lock);
            // EEXIST means that the folder appeared after the test above, and the next number may
            // do. Other errors, such as missing rights, would come back for each number, so the
            // search ends.
            if (error != EEXIST) throw DAerror::Exception(accessDenied(fvTempDir));
        }
        if (fvMainDirName.isEmpty()) throw DAerror::Exception(accessDenied(fvTempDir));
        fvMainDir = fvTempDir + fvMainDirName + QLatin1Char('/');
        return;
    }

    // A folder with a given name takes no lock file. Its earlier content is deleted unless the
    // caller asked to keep it, so two users of one name share, or clear, the same folder.
    fvMainDir = fvTempDir + fvMainDirName + QLatin1Char('/');
    if (QFileInfo::exists(fvMainDir) && !pDontDeleteIfExists) DeleteFolder(fvMainDir);
    if (!RIdiro::DA_EnsurePrivateDir(fvMainDir)) throw DAerror::Exception(accessDenied(fvMainDir));
}

TZOZore::~TZOZore() {
    // The items point back to this object, so they go first. The folder is then deleted while its
    // lock is still held, so that no other program can take the number during the removal.
    FItems.reset();
    if (!FDontDeleteFilesAfterDestroy) DeleteFolder(fvMainDir);
    // A kept folder is no longer held and no longer ours to clear.
    dropLock(m_lockFd, m_lockFile);
}

int TZOZore::ClearAbandonedFolders() {
    const QString temp = RIdiro::DA_GetTempDir();
    if (temp.isEmpty()) return 0;
    // The wildcard below also lets through names with other endings; this pattern accepts digits
    // only and yields the folder name, so ".TOLMARK_TEMP_7.lock" leads to "TOLMARK_TEMP_7".
    static const QRegularExpression lockName(QStringLiteral("^\\.(TOLMARK_TEMP_\\d+)\\.lock$"));
    int cleared = 0;
    const QStringList locks =
        QDir(temp).entryList({QStringLiteral(".TOLMARK_TEMP_*.lock")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : locks) {
        const QRegularExpressionMatch m = lockName.match(file);
        if (!m.hasMatch()) continue;
        const QString lock = temp + file;
        int fd = takeLock(lock);
        if (fd < 0) continue;  // a running program holds it
        const QString folder = temp + m.captured(1);
        struct stat st {};
        const QByteArray path = QFile::encodeName(folder);
        // lstat does not follow links, so a symbolic link or another user's folder under this name
        // is left alone. A lock file whose folder is already gone is simply removed and not
        // counted.
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) {
            DeleteFolder(folder);
            if (!QFileInfo::exists(folder)) ++cleared;
        }
        dropLock(fd, lock);
    }
    return cleared;
}

namespace {

// A folder this program holds: its lock stays open until the folder is released.
struct THeld {
    QString folder;  // with a trailing "/"
    QString lock;
    int fd = -1;
    bool watched = false;  // released once its viewer has closed it
    // Tells a viewer that has not opened the folder yet from one that has already closed it.
    bool seenInUse = false;
    QString real;          // the canonical path, as /proc names the files
    // Started by ReleaseWhenUnused; limits the wait for a viewer that never appears.
    QElapsedTimer since;
};

// One list for the whole process, created at first use. Entries have no clean-up of their own:
// folders still listed when the program ends stay on the disk with their locks released, and
// ClearUnheldFolders can remove them later.
QList<THeld>& heldFolders() {
    static QList<THeld> held;
    return held;
}

// Compares the spelling of the path apart from the final "/"; another path to the same folder, for
// instance through a link, is not found.
qsizetype findHeld(const QString& pFolder) {
    const QString folder = StringExtended::WithTrailingSlash(pFolder);
    const QList<THeld>& held = heldFolders();
    for (qsizetype i = 0; i < held.size(); ++i)
        if (held.at(i).folder == folder) return i;
    return -1;
}

// The entry leaves the list first, which moves later entries down by one and invalidates
// references into the list. The lock is dropped last, after the folder is deleted. The index must
// be valid.
void releaseAt(qsizetype i) {
    THeld h = heldFolders().takeAt(i);
    TZOZore::DeleteFolder(h.folder);
    dropLock(h.fd, h.lock);
}

// The one timer that looks at the watched folders; it runs while any is watched.
QTimer* watchTimer() {
    // The timer is a child of the application object and dies with it; the QPointer then becomes
    // null and the next call makes a new timer. The application object must therefore exist when
    // this is called.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        guard::connect(DAlog::lcFramework(), timer.data(), &QTimer::timeout, [] {
            QList<THeld>& held = heldFolders();
            bool any = false;
            // Runs backwards because releaseAt removes entries: when index 1 of three goes, the
            // former index 2 moves to 1, and it has already been looked at.
            for (qsizetype i = held.size() - 1; i >= 0; --i) {
                THeld& h = held[i];
                if (!h.watched) continue;
                if (TZOZore::FolderInUse(h.real)) {
                    h.seenInUse = true;
                    any = true;
                } else if (h.seenInUse || h.since.elapsed() >= TZOZore::HeldViewerStartMs) {
                    // Either a viewer was seen and has closed the folder, or none appeared within
                    // HeldViewerStartMs. The reference h is invalid after this call and must not
                    // be used again in this pass.
                    releaseAt(i);
                } else {
                    // The viewer may still be starting, so the timer has to go on.
                    any = true;
                }
            }
            // Nothing is left to watch; ReleaseWhenUnused starts the timer again when needed.
            if (!any) timer->stop();
        });
    }
    return timer;
}

}  // namespace

// The timer asks through this pointer, so the test for use can be exchanged without touching the
// release logic.
bool (*TZOZore::FolderInUse)(const QString&) = &TZOZore::FolderInUseByOthers;

// Looks through /proc for other processes with files open below the folder. The path must be
// canonical, since /proc shows resolved paths. The final "/" matters: without it, a file in
// "DOC_10" would count as use of "DOC_1".
bool TZOZore::FolderInUseByOthers(const QString& pFolder) {
    const QString folder = StringExtended::WithTrailingSlash(pFolder);
    const QString self = QString::number(::getpid());
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        // This program's own open files do not count as use, and entries of /proc that do not
        // start with a digit are not processes.
        if (pid == self || pid.isEmpty() || !pid.at(0).isDigit()) continue;
        const QString base = QStringLiteral("/proc/") + pid;
        // Processes of other users cannot be read, and cannot read the private folder.
        const QByteArray fdDir = QFile::encodeName(base + QStringLiteral("/fd"));
        if (DIR* d = ::opendir(fdDir.constData())) {
            bool found = false;
            while (const dirent* e = ::readdir(d)) {
                if (e->d_name[0] == '.') continue;
                char target[4096];
                const QByteArray link = fdDir + '/' + e->d_name;
                // readlink writes no terminating zero, so the text is built from the returned
                // length. Sockets and pipes give targets such as "pipe:[123]", which cannot match
                // a folder path.
                const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
                if (n > 0 && QFile::decodeName(QByteArray(target, int(n))).startsWith(folder)) {
                    found = true;
                    break;
                }
            }
            ::closedir(d);
            if (found) return true;
        }
        QFile maps(base + QStringLiteral("/maps"));
        if (!maps.open(QIODevice::ReadOnly)) continue;
        const QByteArray wanted = QFile::encodeName(folder);
        while (!maps.atEnd()) {
            const QByteArray line = maps.readLine();
            const qsizetype at = line.indexOf('/');
            if (at >= 0 && line.mid(at).startsWith(wanted)) return true;
        }
    }
    return false;
}

// Removes the folder at once, even if it is being watched or a viewer still has it open. A folder
// that is not held is ignored.
void TZOZore::ReleaseHeldFolder(const QString& pFolder) {
    const qsizetype i = findHeld(pFolder);
    if (i >= 0) releaseAt(i);
}

void TZOZore::ReleaseWhenUnused(const QString& pFolder) {
    const qsizetype i = findHeld(pFolder);
    if (i < 0) return;
    // Without an application object there is no timer to watch the folder, so it is removed
    // straight away.
    if (!QCoreApplication::instance()) {
        releaseAt(i);
        return;
    }
    THeld& h = heldFolders()[i];
    h.watched = true;
    // A repeated call for the same folder starts the wait anew, as if no viewer had been seen.
    h.seenInUse = false;
    h.real = StringExtended::WithTrailingSlash(QFileInfo(h.folder).canonicalFilePath());
    h.since.start();
    QTimer* timer = watchTimer();
    // Starting a running timer would restart its interval, and frequent calls could keep putting
    // off the check of folders already watched. It is started only when idle or set to another
    // interval.
    if (timer->interval() != HeldCheckMs || !timer->isActive()) timer->start(HeldCheckMs);
}

int TZOZore::HeldFolderCount() {
    return int(heldFolders().size());
}

// Makes the first free folder "prefix_1", "prefix_2" and so on, and returns its path with a final
// "/". The folder stays held until it is released. On failure the result is empty and the optional
// pError receives the message; success clears it.
QString TZOZore::NewHeldFolder(const QString& pParent, const QString& pPrefix, QString* pError) {
    const QString parent = StringExtended::WithTrailingSlash(pParent);
    if (!QFileInfo(parent).isDir()) {
        if (pError) *pError = accessDenied(parent);
        return {};
    }
    for (int n = 1; n < 10000; ++n) {
        const QString name = pPrefix + QLatin1Char('_') + QString::number(n);
        // exists() follows links and is false for a link whose target is missing, so links are
        // tested separately.
        if (QFileInfo::exists(parent + name) || QFileInfo(parent + name).isSymLink()) continue;
        // The lock first: a folder is never there unheld while it is being made.
        const QString lock = lockFileOf(parent, name);
        int fd = takeLock(lock);
        if (fd < 0) continue;
        if (::mkdir(QFile::encodeName(parent + name).constData(), S_IRWXU) == 0) {
            THeld h;
            h.folder = parent + name + QLatin1Char('/');
            h.lock = lock;
            h.fd = fd;
            heldFolders().append(h);
            if (pError) pError->clear();
            return parent + name + QLatin1Char('/');
        }
        const int error = errno;
        dropLock(fd, lock);
        // Only a name taken in the meantime is worth another number; after other errors the
        // message below is returned.
        if (error != EEXIST) break;
    }
    if (pError) *pError = accessDenied(parent);
    return {};
}

// Treats the parent as reserved for held folders: an entry whose lock can be taken is removed,
// stray files and links included. It must not be called on a folder that also keeps other data.
int TZOZore::ClearUnheldFolders(const QString& pParent) {
    const QString parent = StringExtended::WithTrailingSlash(pParent);
    struct stat st {};
    // The final slash is cut off because lstat would otherwise follow a link to its target. Only a
    // real folder of the current user is cleared.
    if (::lstat(QFile::encodeName(withoutSlash(parent)).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid())
        return 0;
    static const QRegularExpression lockName(QStringLiteral("^\\.(.+)\\.lock$"));
    int cleared = 0;
    const QStringList entries =
        QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        // With "DOC_1", ".DOC_1.lock" and ".DOC_2.lock" and nothing held, "DOC_1" is removed and
        // counted, its lock file is passed over here and dropped together with it, and
        // ".DOC_2.lock" is removed without being counted.
        const QRegularExpressionMatch m = lockName.match(name);
        // A lock file goes with its folder; one whose folder is gone, on its own.
        if (m.hasMatch() && entries.contains(m.captured(1))) continue;
        const QString folder = m.hasMatch() ? m.captured(1) : name;
        const QString lock = lockFileOf(parent, folder);
        // takeLock creates a missing lock file, so an entry that never had one counts as not held
        // and is cleared.
        int fd = takeLock(lock);
        if (fd < 0) continue;  // a running program holds it
        const QString path = parent + folder;
        const QFileInfo fi(path);
        // Links are tested before folders, because isDir() is also true for a link to a folder.
        // Removing the link leaves its target untouched.
        if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
            QFile::remove(path);
        else if (fi.isDir())
            DeleteFolder(path);
        if (!m.hasMatch() && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) ++cleared;
        dropLock(fd, lock);
    }
    return cleared;
}

// Each call replaces the previous list object, so pointers to the earlier list and to its items
// are no longer valid.
TTempItems* TZOZore::Items() {
    FItems = std::make_unique<TTempItems>(this);
    return FItems.get();
}

// Lists the files of a folder first, then for each subfolder its content followed by the subfolder
// itself, marked by a final "/". With "a.txt" and "sub/b.txt" the order is "a.txt", "sub/b.txt",
// "sub/", so content comes before its folder. A missing folder gives an empty list.
QStringList TZOZore::ScanItems(const QString& pDir) {
    QStringList result;
    const QDir dir(pDir);
    if (!dir.exists()) return result;
    const QString base = StringExtended::WithTrailingSlash(dir.absolutePath());
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        result << base + f;
    for (const QString& d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        result << ScanItems(base + d);
        result << base + d + QLatin1Char('/');
    }
    return result;
}

QStringList TZOZore::ItemsPaths() const { return ScanItems(fvMainDir); }

// The index refers to a scan made just now and can shift as soon as files are added or removed. An
// existing folder may be given without its final "/", which is added to match the listed form;
// letter case is ignored.
int TZOZore::IndexOf(const QString& pPath) const {
    QString path = pPath;
    if (QFileInfo(path).isDir()) path = StringExtended::WithTrailingSlash(path);
    const QStringList items = ItemsPaths();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).compare(path, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Copies the folder itself, not just its content: "/a/Docs" into "/b" gives "/b/Docs". An existing
// "/b/Docs" is merged, and files of the same name are replaced. Both folders must exist.
bool TZOZore::CopyFolderInto(const QString& pSource, const QString& pTarget) {
    const QString source = withoutSlash(pSource), target = withoutSlash(pTarget);
    if (!QFileInfo(source).isDir() || !QFileInfo(target).isDir()) return false;
    const QString dest = target + QLatin1Char('/') + QFileInfo(source).fileName();
    if (!QDir().mkpath(dest)) return false;
    const QDir src(source);
    bool ok = true;
    for (const QFileInfo& fi :
         src.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // Links to folders are not entered, so a link pointing back up cannot make the recursion
        // endless.
        if (fi.isDir() && !fi.isSymLink()) {
            // The copy stands before "&& ok", so the remaining entries are still copied after one
            // has failed; the result only reports that something went wrong.
            ok = CopyFolderInto(fi.absoluteFilePath(), dest) && ok;
        } else {
            const QString to = dest + QLatin1Char('/') + fi.fileName();
            // QFile::copy does not overwrite, so a file of the same name has to go first.
            QFile::remove(to);
            ok = QFile::copy(fi.absoluteFilePath(), to) && ok;
        }
    }
    return ok;
}

// The test for an empty path is essential: QDir treats an empty path as the current directory,
// which would then be deleted. No result is reported, so callers that need certainty test
// afterwards whether the folder exists.
void TZOZore::DeleteFolder(const QString& pPath) {
    if (pPath.isEmpty()) return;
    QDir(withoutSlash(pPath)).removeRecursively();
}

bool TZOZore::AddItem(const QString& pItemPath, const QString& pSubDir) {
    if (!QFileInfo(fvMainDir).isDir()) return false;
    const QFileInfo item(pItemPath);
    if (!item.exists()) return false;

    QString sub = pSubDir.trimmed();
    sub.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (sub.startsWith(QLatin1Char('/'))) sub.remove(0, 1);
    // Keeps the target inside the work folder; a ".." part is refused with false and not with an
    // exception.
    if (sub.split(QLatin1Char('/')).contains(QStringLiteral(".."))) return false;
    QString target = fvMainDir;
    if (!sub.isEmpty()) {
        sub = StringExtended::WithTrailingSlash(sub);
        target += sub;
        RIdiro::DA_EnsurePrivateDir(target);
        if (!QFileInfo(target).isDir()) return false;
    }

    bool ok = false;
    if (item.isDir()) {
        try {
            // A folder is merged into one of the same name, whereas a single file below is never
            // written over an existing one and gives false instead.
            ok = CopyFolderInto(item.absoluteFilePath(), target);
        } catch (const std::exception& e) {
            throw DAerror::Exception(QStringLiteral("Chyba při přidávání souboru/adresáře do pracovní složky.\r\n") +
                                     DAerror::DA_ExceptionMessage(e));
        }
    } else {
        const QString to = target + item.fileName();
        ok = !QFileInfo::exists(to) && QFile::copy(item.absoluteFilePath(), to);
    }
    // A failed addition should not leave an empty subfolder behind. Only the last level is
    // removed: after a failure with "a/b", "b" goes and "a" stays.
    if (!ok && !sub.isEmpty()) {
        QDir d(target);
        if (d.exists() && d.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            d.rmdir(d.absolutePath());
    }
    return ok;
}

// Packs a file or folder into an archive placed directly in the work folder, wherever the source
// lies; only the file name of pZipFileName is used. Returns the archive's index in the item list,
// or -1 when the name is empty or the finished archive cannot be copied in.
int TZOZore::ZipSource(const QString& pSource, const QString& pZipFileName) {
    const QString name = QFileInfo(pZipFileName).fileName();
    if (name.isEmpty()) return -1;
    const QString archive = fvMainDir + name;
    if (QFileInfo::exists(archive))
        throw DAerror::Exception(QStringLiteral("V pracovní složce již takový soubor existuje."));
    const bool whole = StringExtended::WithTrailingSlash(QFileInfo(pSource).absoluteFilePath())
                           .compare(StringExtended::WithTrailingSlash(QFileInfo(fvMainDir).absoluteFilePath()), Qt::CaseInsensitive) == 0;
    try {
        if (!whole) {
            createArchive(pSource, archive);
        } else {
            // The archive of the whole folder is built beside it, so that it does not
            // pack itself, and then copied in.
            const QString staging = fvTempDir + fvMainDirName + QStringLiteral("_ZIP/");
            DeleteFolder(staging);
            // A local object does the clean-up, so the folder beside goes on the early return as
            // well as on an exception.
            struct Cleanup {
                QString path;
                ~Cleanup() { TZOZore::DeleteFolder(path); }
            } cleanup{staging};
            if (!RIdiro::DA_EnsurePrivateDir(staging))
                throw DAerror::Exception(accessDenied(staging));
            createArchive(fvMainDir, staging + name);
            if (QFileInfo::exists(archive) || !QFile::copy(staging + name, archive)) return -1;
        }
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při komprimaci.\r\n") + DAerror::DA_ExceptionMessage(e));
    }
    return IndexOf(archive);
}

int TZOZore::Zip(const QString& pZipFileName) { return ZipSource(fvMainDir, pZipFileName); }

// Null entries and folders are left out without notice; if nothing else was given, the call still
// goes out with an empty file list. An exception is passed on with a heading placed before its
// message.
bool TZOZore::SendFilesToMail(const QString& pTo, const QString& pAlias, const QString& pSubject,
                              const QString& pText, const TTempItemsArray& pItems) {
    try {
        QStringList files;
        for (TTempItem* item : pItems)
            if (item && !item->IsDir()) files << item->Path();
        return DAinet::DA_SendMailFiles(pTo, pAlias, pSubject, pText, files, QString(), QString(), true, true);
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při odesílání emailu.\r\n") + DAerror::DA_ExceptionMessage(e));
    }
}

// ---------------------------------------------------------------------------
// TTempItems

TTempItems::TTempItems(TZOZore* pOwner) : FOwner(pOwner) {}

TTempItems::~TTempItems() { qDeleteAll(FItem); }

bool TTempItems::Add(const QString& pItemPath, const QString& pSubDir) { return FOwner->AddItem(pItemPath, pSubDir); }

// Deletes the previous TTempItem objects and builds new ones from the disk, so item pointers
// obtained earlier become invalid.
void TTempItems::rescan() {
    qDeleteAll(FItem);
    FItem.clear();
    for (const QString& path : FOwner->ItemsPaths()) FItem << new TTempItem(path, FOwner);
    FCount = int(FItem.size());
}

// Counting rescans too: calling this inside a loop over Item() destroys the items being visited.
int TTempItems::Count() {
    rescan();
    return FCount;
}

// The returned reference stays usable while this object lives, but its content is replaced by the
// next call of Item() or Count(). Fetch it once and loop over that.
const TTempItemsArray& TTempItems::Item() {
    rescan();
    return FItem;
}

// ---------------------------------------------------------------------------
// TTempItem

TTempItem::TTempItem(const QString& pPath, TZOZore* pOwner) : FOwner(pOwner), FPath(pPath) {}

// Asks the disk each time; a folder deleted since the scan gives false although its path still
// ends in "/".
bool TTempItem::IsDir() const { return QFileInfo(FPath).isDir(); }

bool TTempItem::Delete(bool pFailIfNotEmptyDir) {
    const QFileInfo info(FPath);
    // A path that no longer exists also comes here, and the removal returns false.
    if (!info.isDir()) return QFile::remove(FPath);
    QDir dir(FPath);
    // Hidden and system entries count as content, so a folder that only looks empty is not treated
    // as such.
    if (dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return dir.rmdir(dir.absolutePath());
    if (!pFailIfNotEmptyDir) TZOZore::DeleteFolder(FPath);
    return false;
}

bool TTempItem::SendToMail(const QString& pTo, const QString& pAlias, const QString& pSubject,
                           const QString& pText) {
    // A folder cannot be attached; it has to be packed with Zip first and the archive sent
    // instead.
    if (IsDir()) return false;
    return FOwner->SendFilesToMail(pTo, pAlias, pSubject, pText, {this});
}

// The archive goes into the owner's work folder, not beside the item, and the result is its index
// there.
int TTempItem::Zip(const QString& pZipFileName) { return FOwner->ZipSource(FPath, pZipFileName); }

bool TTempItem::Copy(const QString& pDestinationDir) {
    if (!QFileInfo(pDestinationDir).isDir()) return false;
    // A folder's path ends in "/", which CopyFolderInto cuts off before it takes the name for the
    // copy.
    if (IsDir()) return TZOZore::CopyFolderInto(FPath, pDestinationDir);
    const QString to = StringExtended::WithTrailingSlash(pDestinationDir) + QFileInfo(FPath).fileName();
    QFile::remove(to);
    return QFile::copy(FPath, to);
}
