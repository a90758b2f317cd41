// Registry: our own settings store with the semantics of the Windows registry.
//
// Two branches, each one file in the text format of a registry export
// ("Windows Registry Editor Version 5.00"):
//   the current user's   $XDG_CONFIG_HOME/TOLMARK/HKEY_CURRENT_USER.reg (default ~/.config),
//                        readable by its owner only;
//   the machine's        /etc/TOLMARK/HKEY_LOCAL_MACHINE.reg.
// When the environment variable TOLMARK_REGISTRY names a folder, both files lie there.
//
// Key paths are separated by "\" (leading, trailing and doubled separators do not
// matter); key and value names compare ignoring case and keep the case they were
// first written with. Sub-keys are listed in alphabetical order ignoring case,
// values in the order they were written. The classes root is the merged view of
// "Software\Classes" of both branches (the user's first); writing there goes to the
// user's branch.
//
// A branch file is parsed once and kept in memory until it changes on disc (its size,
// times or identity); every key is found in constant time per path element. A write
// reads the file afresh under a lock, changes it and saves it atomically. Comment
// lines and lines the reader does not understand stay where they stand when the file
// is saved again. A write that cannot be saved (for example the machine's branch as a
// user who may not write /etc/TOLMARK) raises RegistryError. A branch file that cannot
// be read counts as empty for reading; one that is not a registry export at all is
// read as far as it goes. Writing to either raises RegistryError and leaves the file
// as it is.
//
// Limits: a branch file is at most RegistryFile::MaxFileBytes (16 MB; the user's branch of
// a long-used installation holds a few hundred kB). A larger one is not read: it counts
// as empty for reading, branchProblem says why ("Soubor registrů … je příliš velký …",
// naming the file and its size), and a write raises RegistryError with that text and
// leaves the file as it is. A line, a key name and a value cannot be larger than the
// file; a key is at most 512 levels deep. Everything the parse builds and keeps is charged
// to one budget of RegistryFile::parseBudget (ParseBudgetPerChar, 16 bytes a character of
// the text, and ParseBudgetBase, 1 MB): the decoded text itself (2 bytes a character, held
// while it is read), a key KeyCost and its name (2 bytes a character) and the header of its
// whole path when saved, a value EntryCost and its name and text, lines kept as written 4
// bytes a character (their text and the room it grows by). The files of real installations take 3 to 7 times their text. A file past the budget
// is refused as one too large is (RegistryError, "Soubor registrů … je příliš složitý …",
// naming the line): for reading it counts as empty and branchProblem says why. A branch whose
// saved form would exceed MaxFileBytes is not written (RegistryError).
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

namespace registry {

enum class Root { ClassesRoot, CurrentUser, LocalMachine };

inline constexpr Root HKEY_CLASSES_ROOT = Root::ClassesRoot;
inline constexpr Root HKEY_CURRENT_USER = Root::CurrentUser;
inline constexpr Root HKEY_LOCAL_MACHINE = Root::LocalMachine;

// "HKEY_CURRENT_USER" etc.
QString rootName(Root root);

enum class ValueType {
    String,  // "Name"="text"
    DWord,   // "Name"=dword:0000000a
    Other    // any other export form ("hex:...", "hex(2):..."), kept as it was written
};

struct Value {
    ValueType type = ValueType::String;
    QString text;       // String
    quint32 dword = 0;  // DWord
    QString raw;        // Other: the text after "=", continuation lines joined

    static Value fromString(const QString& text);
    static Value fromDWord(quint32 number);
    bool operator==(const Value&) const = default;
};

class RegistryError : public std::runtime_error {
  public:
    explicit RegistryError(const QString& message);
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};

// One branch in memory: parsing and writing of the export format.
class RegistryFile {
  public:
    // rootName: the root that section names start with ("HKEY_CURRENT_USER");
    // sections of other roots are skipped when parsing.
    static constexpr qint64 MaxFileBytes = 16LL * 1024 * 1024;
    // The parse's budget (see above) and what it charges a key and a value besides their
    // characters (measured: a key's node, its slot in its parent's list and index; a
    // value's entry, its slot in the index and the header of its one allocation).
    static constexpr qint64 ParseBudgetPerChar = 16;
    static constexpr qint64 ParseBudgetBase = 1024 * 1024;
    static constexpr qint64 KeyCost = 176;
    static constexpr qint64 EntryCost = 96;
    static qint64 parseBudget(qint64 chars);

    explicit RegistryFile(const QString& rootName);
    ~RegistryFile();
    RegistryFile(RegistryFile&&) noexcept;
    RegistryFile& operator=(RegistryFile&&) noexcept;

    // Accepts UTF-8 (with or without BOM), UTF-16 LE with BOM, and Windows-1250 text
    // that is not valid UTF-8; CR LF or LF line ends. A quoted text ends at the end of
    // its line; only the data of a binary value ("hex:", "hex(n):" whole on its line)
    // continues after a trailing backslash onto a line that starts with a hex digit. Lines it does not understand, comments and sections of other roots
    // are kept as written and saved again. Data over MaxFileBytes, and a text whose parse
    // would go past its budget, raise RegistryError (naming filePath when given).
    static RegistryFile parse(const QByteArray& data, const QString& rootName, const QString& filePath = QString());
    // False when the text did not start with the header of a registry export: such a
    // file is not one of ours and must not be saved over.
    bool wellFormed() const { return m_wellFormed; }
    // UTF-8 without BOM, CR LF line ends.
    QByteArray serialize() const;

    const QString& rootName() const { return m_rootName; }

    bool keyExists(const QString& keyPath) const;
    void createKey(const QString& keyPath);
    bool deleteKey(const QString& keyPath);                 // with its sub-keys; false when missing
    QStringList subKeyNames(const QString& keyPath) const;  // empty when missing
    QStringList valueNames(const QString& keyPath) const;
    std::optional<Value> value(const QString& keyPath, const QString& name) const;
    void setValue(const QString& keyPath, const QString& name, const Value& value);  // creates the key
    bool deleteValue(const QString& keyPath, const QString& name);

    struct Node;
    // The same from text already decoded (the store's reading, which gives back the bytes first).
    static RegistryFile parseText(const QString& text, const QString& rootName, const QString& filePath = QString());

  private:
    QString m_rootName;
    std::unique_ptr<Node> m_root;
    bool m_wellFormed = true;
    QString m_preamble;  // lines before the first section, each with its CR LF
    QString m_foreign;   // sections of other roots and deletion sections, as they are saved
};

// The file of a branch (ClassesRoot has none: it is a view).
QString branchFilePath(Root root);

// Whether the file of a branch (CurrentUser or LocalMachine) can be read as it is: a
// missing or empty file can; one that cannot be opened, or that does not start with
// the header of a registry export, reads as empty and is worth telling its user.
enum class BranchStatus { Readable, Unreadable, NotAnExport };
BranchStatus branchStatus(Root root);

// --- Access to the stored branches -------------------------------------------------

// Why the branch's file was not read (a file over RegistryFile::MaxFileBytes), in Czech
// and naming the file; empty when it was read, or is missing. For the classes root: the
// user's branch's reason, else the machine's.
QString branchProblem(Root root);

bool keyExists(Root root, const QString& keyPath);
QStringList subKeyNames(Root root, const QString& keyPath);
QStringList valueNames(Root root, const QString& keyPath);
std::optional<Value> readValue(Root root, const QString& keyPath, const QString& name);

// Writes raise RegistryError when the branch cannot be saved.
void createKey(Root root, const QString& keyPath);
void writeValue(Root root, const QString& keyPath, const QString& name, const Value& value);
// Several values of one key in one save, in the given order.
void writeValues(Root root, const QString& keyPath, const QList<QPair<QString, Value>>& values);
bool deleteValue(Root root, const QString& keyPath, const QString& name);
bool deleteKey(Root root, const QString& keyPath);

}  // namespace registry
