// ZOZore: a private work folder under the user's temporary folder.
//
// TZOZore creates its folder when it is made and deletes it with everything in it
// when it is destroyed, unless DontDeleteFilesAfterDestroy is set. The folder is made
// private by RIdiro::DA_EnsurePrivateDir: readable and writable by its owner only, the
// folders it creates on the way as well. Around the
// folder: copying files and folders in, listing what is there, packing it or one item
// into a ZIP archive inside it, copying items out, deleting items, mailing files.
//
// One thread at a time. Two objects made with the same explicit name share (and
// clear) one folder.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TZOZore;

// One file or folder of the work folder; a folder's path ends with "/".
class TTempItem {
  public:
    TTempItem(const QString& pPath, TZOZore* pOwner);

    const QString& Path() const { return FPath; }
    // True when the path is an existing folder (checked on every call).
    bool IsDir() const;

    // A file is deleted, an empty folder removed; a folder that is not empty is
    // deleted with its contents unless pFailIfNotEmptyDir, and gives false either way.
    bool Delete(bool pFailIfNotEmptyDir);
    // Mails this file (false for a folder).
    bool SendToMail(const QString& pTo, const QString& pAlias, const QString& pSubject, const QString& pText);
    // Packs this item into an archive in the work folder; the archive's item index,
    // or -1.
    int Zip(const QString& pZipFileName);
    // Copies the item into an existing folder (a file overwrites its namesake).
    bool Copy(const QString& pDestinationDir);

  private:
    TZOZore* FOwner;
    QString FPath;
};

using TTempItemsArray = QList<TTempItem*>;

// The items of the work folder, scanned afresh on every Count() and Item().
class TTempItems {
  public:
    explicit TTempItems(TZOZore* pOwner);
    ~TTempItems();
    TTempItems(const TTempItems&) = delete;
    TTempItems& operator=(const TTempItems&) = delete;

    bool Add(const QString& pItemPath, const QString& pSubDir);
    int Count();
    // The whole list; the items belong to this object and live until the next scan.
    const TTempItemsArray& Item();

  private:
    void rescan();
    TZOZore* FOwner;
    int FCount = 0;
    TTempItemsArray FItem;
};

class TZOZore {
  public:
    // pMainDirName: the folder's name below the temporary folder (may hold
    // subfolders, "\" or "/"); empty: the first free "TOLMARK_TEMP_<n>". An existing
    // folder of that name is emptied first unless pDontDeleteIfExists.
    // Raises DAerror::Exception when the temporary folder is unknown or the work
    // folder cannot be made.
    explicit TZOZore(const QString& pMainDirName = QString(), bool pDontDeleteIfExists = false);
    ~TZOZore();
    TZOZore(const TZOZore&) = delete;
    TZOZore& operator=(const TZOZore&) = delete;

    const QString& TempDir() const { return fvTempDir; }
    const QString& TempMainDir() const { return fvMainDir; }
    const QString& MainDirName() const { return fvMainDirName; }
    bool DontDeleteFilesAfterDestroy() const { return FDontDeleteFilesAfterDestroy; }
    void SetDontDeleteFilesAfterDestroy(bool pValue) { FDontDeleteFilesAfterDestroy = pValue; }

    // A new item list (the previous one is freed).
    TTempItems* Items();

    // Copies a file or a folder into the work folder, or into pSubDir of it. False
    // when the item or the work folder is missing, or the copy fails (a file of that
    // name already there included).
    bool AddItem(const QString& pItemPath, const QString& pSubDir = QString());
    QStringList ItemsPaths() const;
    int IndexOf(const QString& pPath) const;
    // Packs the whole work folder into pZipFileName inside it.
    int Zip(const QString& pZipFileName);
    bool SendFilesToMail(const QString& pTo, const QString& pAlias, const QString& pSubject, const QString& pText,
                         const TTempItemsArray& pItems);

    // --- used by the items
    // The paths of the work folder's items in listing order.
    static QStringList ScanItems(const QString& pDir);
    // Packs pSource (a folder: its contents; a file: that file) into the archive
    // pZipFileName of the work folder.
    int ZipSource(const QString& pSource, const QString& pZipFileName);
    // Copies the folder pSource into pTarget (it becomes a subfolder there).
    static bool CopyFolderInto(const QString& pSource, const QString& pTarget);
    // Deletes a folder with everything in it; errors ignored.
    static void DeleteFolder(const QString& pPath);

    // A folder of a generated name is held by a lock (the file ".<name>.lock" beside
    // it, locked while the object lives). At a program's start: the generated work
    // folders of this user that no running program holds (left by a program that
    // crashed) are deleted with their lock files; folders without a lock file are left
    // alone. The number of folders deleted.
    static int ClearAbandonedFolders();

    // Folders of their own below a private folder of ours, each held by a lock (the file
    // ".<name>.lock" beside it) until it is released or the program ends: for work whose
    // files another program (a viewer) keeps using after the work is done. NewHeldFolder makes
    // "<pPrefix>_<n>" (the first free n, 0700) and gives its path with a trailing "/";
    // empty, with the Czech reason in pError, when none can be made. ClearUnheldFolders
    // deletes what lies below pParent that no running program holds (the folders of
    // programs that ended, also those without a lock file) with its lock file; a
    // symbolic link there is removed as a link. The number of entries deleted.
    static QString NewHeldFolder(const QString& pParent, const QString& pPrefix, QString* pError = nullptr);
    static int ClearUnheldFolders(const QString& pParent);
    // Releases a held folder now: deletes it with everything in it and its lock file,
    // and lets the lock go. Nothing happens for a folder that is not held.
    static void ReleaseHeldFolder(const QString& pFolder);
    // Releases a held folder once the program that shows its files (the viewer started
    // for it) has closed them. Looked at every HeldCheckMs on the event loop: the
    // folder goes at the first look at which no other process has a file of it open or
    // mapped, once one was seen to, or once HeldViewerStartMs have passed since this call
    // (a viewer that reads the file and closes it at once, or one that never starts).
    // Without an event loop (no QCoreApplication) the folder is released at once.
    static void ReleaseWhenUnused(const QString& pFolder);
    // The number of folders this program holds.
    static int HeldFolderCount();
    static inline int HeldCheckMs = 5000;
    static inline int HeldViewerStartMs = 120000;
    // Whether another process has a file below the folder open or mapped: read from
    // /proc unless replaced (tests make their viewers of it).
    static bool (*FolderInUse)(const QString& pFolder);
    static bool FolderInUseByOthers(const QString& pFolder);

  private:
    QString fvTempDir;
    QString fvMainDir;
    QString fvMainDirName;
    std::unique_ptr<TTempItems> FItems;
    bool FDontDeleteFilesAfterDestroy = false;
    int m_lockFd = -1;  // the held lock of a generated folder
    QString m_lockFile;
};
