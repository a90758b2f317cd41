// DAzipArchive: the one handle of a ZIP archive over libzip, for writing and reading.
//
//     TZipArchive za(file, TZipArchive::Mode::Create);   // replaces an existing file
//     za.addFile(QStringLiteral("/tmp/a.txt"), QStringLiteral("a.txt"));
//     za.addData(QStringLiteral("mimetype"), "application/x", TZipArchive::Stored);
//     za.close();                                        // the archive is written now
//
// Nothing is written until close(): an archive left without close() (an exception on
// the way) is discarded, and a file it was to replace stays as it was. An archive
// without members is written as an empty archive (libzip alone would leave no file).
// Members are Deflate-compressed unless Stored; with a password AES-256 encrypted.
// Not copyable.
//
// Reading (Mode::Read) is this class's as well, so that the bounds of an archive from
// outside live in one place:
//
//     TZipArchive za(file, TZipArchive::Mode::Read);
//     za.extract(za.members(), folder, bounds);          // all or nothing
//     za.read(za.locate(name), bounds, [](const char* p, qint64 n) { ...; return true; });
//
// extract() never writes outside the target folder: a member with an absolute path, a
// ".." segment, a symbolic link, a name with invisible characters (controls, direction
// overrides, line and paragraph separators, zero-width characters), a name twice, a
// name that is a file and a folder at once, more members than the bounds allow or more
// bytes than they allow or the disc has free is refused before anything is written.
// While writing, the byte bound and the disc's free space are checked again before
// every piece (a member may hold more than it declares): the unpacking stops while
// TZipBounds::keepFree bytes are still free. A failed unpacking leaves nothing behind.
//
// Every failure of the library is one exception, EZipError, with a Czech text that
// names the archive and, where it concerns one, the member (ZipErrorText); libzip's
// own English text follows in brackets for support. The refusals of extract() are
// DAerror::Exception with Czech texts.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "DAerror.h"

struct zip;

// A failure of a ZIP archive: the Czech text, libzip's error code (ZIP_ER_*, 0 when
// the failure is not the library's) and libzip's own text.
class EZipError : public DAerror::Exception {
  public:
    EZipError(const QString& message, int zipCode, const QString& original)
        : DAerror::Exception(message), m_code(zipCode), m_original(original) {}
    int zipCode() const { return m_code; }
    const QString& original() const { return m_original; }

  private:
    int m_code;
    QString m_original;
};

// The Czech sentence of a libzip error code for the archive pArchive and, when not
// empty, the member pMember; pOriginal (libzip's text) follows in brackets when not
// empty. Names are shown with their control characters replaced by "?".
QString ZipErrorText(int pZipCode, const QString& pArchive, const QString& pMember = QString(),
                     const QString& pOriginal = QString());

// A name made safe to show: every invisible character becomes "?": controls (terminal
// escapes among them), format characters (direction overrides, zero-width spaces and
// joiners, the byte-order mark) and the line and paragraph separators.
QString ZipPrintableName(const QString& pName);

// The bounds of one unpacking (settings of the caller).
struct TZipBounds {
    int maxMembers = 65535;
    qint64 maxBytes = qint64(256) * 1024 * 1024;  // unpacked, all members together
    qint64 keepFree = qint64(16) * 1024 * 1024;   // left free on the target's disc
};

class TZipArchive {
  public:
    enum class Mode {
        Create,     // a new archive; an existing file is replaced at close()
        CreateNew,  // a new archive; fails when the file exists
        Update,     // an existing archive keeps its members; created when missing
        Read,       // an existing archive, read only, its headers checked for consistency
    };
    enum Compression { Deflated, Stored };

    TZipArchive(const QString& pPath, Mode pMode);
    ~TZipArchive();
    TZipArchive(const TZipArchive&) = delete;
    TZipArchive& operator=(const TZipArchive&) = delete;

    // Adds a file (read at close()) under a member name ("/" separated, UTF-8); a member
    // of that name is replaced. A password encrypts it with AES-256.
    void addFile(const QString& pFile, const QString& pName, const QByteArray& pPassword = QByteArray());
    // Adds bytes held in memory (copied) under a member name.
    void addData(const QString& pName, const QByteArray& pData, Compression pCompression = Deflated);
    // Adds a folder member (the name ends with "/").
    void addDir(const QString& pName);
    // Writes the archive (for Read: closes it unchanged).
    void close();

    // --- reading (Mode::Read)
    // The indices of all members, in the archive's order.
    QList<qint64> members() const;
    // A member's name as stored (UTF-8, or code page 437 when not marked).
    QString memberName(qint64 pIndex) const;
    // The index of the member of this name ("/" separated), -1 when there is none.
    qint64 locate(const QString& pName) const;
    // The password of encrypted members (AES or the traditional ZIP encryption).
    void setPassword(const QByteArray& pPassword);
    // Unpacks the members into the folder (which must exist), as the header says; a
    // member that is a folder makes the folder. pOnWrongPassword runs before the
    // exception when the password does not fit.
    void extract(const QList<qint64>& pMembers, const QString& pFolder, const TZipBounds& pBounds,
                 const std::function<void()>& pOnWrongPassword = {});
    // Reads one member piece by piece (at most 64 KB each) into pPiece, writing nothing:
    // within the byte bound of pBounds (its declared size and what it really holds) and
    // under extract()'s refusal of an encryption libzip cannot decode. pPiece returning
    // false ends the reading. Raises as extract() does.
    void read(qint64 pIndex, const TZipBounds& pBounds,
              const std::function<bool(const char* pData, qint64 pSize)>& pPiece);
    // The free bytes of the disc of a folder: statvfs unless replaced (tests make a small
    // disc of it); negative when unknown.
    static std::function<qint64(const QString& pFolder)> FreeSpace;

    zip* handle() const { return m_za; }
    const QString& path() const { return m_path; }

    // Raise EZipError from the archive's last libzip error, for the whole archive or
    // for one member.
    [[noreturn]] void fail() const;
    [[noreturn]] void failMember(const QString& pMember) const;
    // libzip's last error code of the archive (ZIP_ER_*).
    int errorCode() const;

  private:
    QString m_path;
    zip* m_za = nullptr;
    bool m_readOnly = false;
};
