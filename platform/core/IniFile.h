// IniFile: Windows INI files as the programs read and write them.
//
// Sections and keys compare ignoring case; the first section and the first key of a
// name count. Blanks around keys and values are dropped, and a value enclosed in a
// pair of equal quotes (" or ') is read without them. Lines starting with ";" are
// comments. Writing changes only the line of the key (or inserts one after the last
// key of its section, or appends the section); comments, blank lines and the order
// of everything else stay as they were.
//
// Encoding: a file with a UTF-8 BOM, or whose non-ASCII bytes are valid UTF-8, is
// UTF-8; one with a UTF-16 LE BOM is UTF-16; any other (plain ASCII included) is
// Windows-1250. A file is written back in its encoding and with its line ends; a new
// file is Windows-1250 with CR LF. Characters that Windows-1250 cannot hold become "?".
//
// A file is parsed once and the parsed lines are kept in the object while the file
// stays the same on disc (its identity, size and times; a file changed within the
// resolution of its time stamps is parsed again at the next call). Every write saves at
// once (atomically), so several objects over one file see each other's changes. A
// missing file reads as empty; a file that exists but cannot be read, or cannot be
// saved, raises IniError.
//
// Limits: a settings file is at most MaxFileBytes (4 MB; the largest settings file of
// the programs is a few kB). A larger one is not read at all: every call raises
// IniTooLarge, whose text names the file and its size ("Soubor nastavení … je příliš
// velký …"), and it is never saved over. A line, a key and a value cannot be larger than
// the file; what the parse keeps is its lines, a small constant multiple of the file.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

class IniError : public std::runtime_error {
  public:
    explicit IniError(const QString& message);
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};

// A settings file larger than IniFile::MaxFileBytes: not read, never saved over.
class IniTooLarge : public IniError {
  public:
    IniTooLarge(const QString& fileName, qint64 size);
    qint64 size() const { return m_size; }

  private:
    qint64 m_size;
};

class IniFile {
  public:
    enum class Encoding { Cp1250, Utf8, Utf16 };

    static constexpr qint64 MaxFileBytes = 4LL * 1024 * 1024;

    // Called with the file's name each time a file is parsed (tests, benchmarks).
    static inline std::function<void(const QString& fileName)> parsedHook;

    explicit IniFile(const QString& fileName);

    const QString& fileName() const { return m_fileName; }
    // The encoding the file has (Cp1250 for a missing file).
    Encoding encoding() const;

    // Written files get mode 0600 (for files that hold scrambled passwords).
    void setOwnerOnly(bool on) { m_ownerOnly = on; }
    bool ownerOnly() const { return m_ownerOnly; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Decimal with optional sign, or hexadecimal with "0x" or "$"; otherwise the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer other than 0 is true; a value that is not an integer gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);  // "1" / "0"

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;                             // in file order, each name once
    QStringList keys(const QString& section) const;           // in file order
    QStringList sectionValues(const QString& section) const;  // "key=value" lines

    void eraseSection(const QString& section);  // every section of that name with its lines
    void deleteKey(const QString& section, const QString& key);

    struct Content;

  private:
    Content load() const;
    void save(const Content& content) const;

    struct Cache;
    QString m_fileName;
    bool m_ownerOnly = false;
    std::shared_ptr<Cache> m_cache;  // the parsed file while it stays the same
};
