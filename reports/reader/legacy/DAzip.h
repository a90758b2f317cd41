// DAzip: packing and unpacking of ZIP archives.
//
// TDAZip has no state; every operation returns true when done and reports its own
// failure in an error box ("Chyba při komprimování souborů!" or "Chyba při
// rozbalování souborů!" followed by the cause), so that callers only test the result.
// Nothing of libzip reaches the caller.
//
// Masks: one text of one or more file masks separated by "||" ("*.txt||*.xml"), each
// with the wildcards "*" and "?", compared without regard to case.
//
// Unpacking goes through TZipArchive::extract (DAzipArchive), which holds the bounds
// of an archive from outside: nothing is written outside the target folder, a member
// with an absolute path, a ".." segment, a symbolic link, a name with invisible
// characters, a name twice or a file and a folder of one name is refused, and so are
// more members than MaxPocetClenu or more unpacked bytes than MaxVelikostRozbaleni or
// the target disc has free (less MinVolneMisto), before anything is written; while
// writing, the byte limit and the free space are checked again (a member may hold
// more than it declares), so that the unpacking stops while MinVolneMisto is still
// free. An unpacking that fails on the way leaves nothing behind: the files it
// unpacked and the folders it created are removed, and files of the folder it was to
// replace stay as they were (each member is written beside its target and takes its
// place only when the whole archive has been unpacked). libzip's failures are told by
// Czech sentences that name the archive and the member (ZipErrorText in
// DAzipArchive). Archives with a password are packed with AES-256; unpacking takes AES
// and the traditional ZIP encryption, whose wrong password is told as such also when
// it passes the encryption's one-byte check.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class TDAZip {
  public:
    TDAZip() = delete;

    // Limits of one unpacking (the whole archive or the members asked for), settings of
    // the program: a report's archive holds a few text files, 256 MB is far beyond them.
    static inline int MaxPocetClenu = 65535;
    static inline qint64 MaxVelikostRozbaleni = qint64(256) * 1024 * 1024;
    // What an unpacking leaves free on the target's disc at the least.
    static inline qint64 MinVolneMisto = qint64(16) * 1024 * 1024;

    // The contents of a folder with its subfolders, member names relative to it.
    static bool p_ZipDirectory(const QString& pZipName, const QString& pDirectory);
    // A new archive holding one file under its bare name.
    static bool p_ZipFile(const QString& pZipName, const QString& pFile);
    // A new archive of the folder's files (not its subfolders) that match the masks.
    static bool p_ZipFileMask(const QString& pZipName, const QString& pMask, const QString& pDirectory);
    // The whole archive into the folder (which must exist).
    static bool p_UnZip(const QString& pZipName, const QString& pDirectory);
    // One member ("\" and "/" alike) into the folder with its subfolders; an empty
    // member name unpacks the whole archive.
    static bool p_UnZipFile(const QString& pZipName, const QString& pDirectory, const QString& pFile);
    // Every member that matches one of the masks; true also when none matches.
    static bool p_UnZipFileMask(const QString& pZipName, const QString& pDirectory, const QString& pMask);

    // The lines of one member ("\" and "/" alike), one at a time, read through the archive,
    // nothing unpacked: each line without its end ("\n" and the "\r" before it; the last
    // line also without one), at most its first pMaxDelka bytes (the rest of a longer line
    // passed over). The member is held to MaxVelikostRozbaleni as an unpacking is (its
    // declared size and what it really holds). pRadek returning false ends the reading.
    // Unlike the other operations it shows no box (the unpacking of the same archive tells
    // a fault): false when the archive holds no member of that name (pChyba empty) or
    // cannot be read (pChyba, when given, the Czech text of the fault).
    static bool p_ProjdiRadky(const QString& pZipName, const QString& pFile, int pMaxDelka,
                              const std::function<bool(QByteArrayView pRadek)>& pRadek,
                              QString* pChyba = nullptr);

    // Password variants: the file or the folder's files are added to the archive (an
    // existing archive keeps its other members) encrypted with AES-256.
    static bool p_ZipFileWithPassword(const QString& pSrcFile, const QString& pDestFile, const QString& pPassword);
    static bool p_ZipDirWithPassword(const QString& pSrcDir, const QString& pDestFile, const QString& pPassword);
    // A wrong password shows "Nesprávné heslo pro dekomprimaci ZIP souboru." and then
    // the unpacking error.
    static bool p_UnZipFileWithPassword(const QString& pSrcFile, const QString& pDestDir, const QString& pPassword);

    // The masks of a mask text in their order (empty parts dropped).
    static QStringList p_RozdelMasky(const QString& pMask);
    // Whether a name matches one file mask ("*", "?"; case ignored; "*.*" matches all).
    static bool p_OdpovidaMasce(const QString& pName, const QString& pMask);

  private:
    static bool p_PotvrditPrepsani(const QString& pZip);
    static bool p_OverArchiv(const QString& pZip);
    static bool p_OverCilovyAdresar(const QString& pDir);
    static void p_ZobrazChybu(const QString& pDetail, bool pKomprimace);
};
