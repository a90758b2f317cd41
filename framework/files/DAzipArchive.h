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
// Every failure of the library is one exception, EZipError, with a Czech text that
// names the archive and, where it concerns one, the member (ZipErrorText); libzip's
// own English text follows in brackets for support. Reading code works on handle()
// and raises through fail() / failMember() with the same texts.
#pragma once

#include <QByteArray>
#include <QString>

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

// A name made safe to show: every control character (terminal escapes among them) and
// every direction override becomes "?".
QString ZipPrintableName(const QString& pName);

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
