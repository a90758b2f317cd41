#include "Registry.h"

#include <cctype>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Cp1250.h"
#include "FileStamp.h"
#include "SizeText.h"

namespace registry {

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kClassesPath = QStringLiteral("Software\\Classes");

// The deepest key the registry holds (the Windows registry's own limit).
constexpr int kMaxKeyDepth = 512;

// The keys of a file cost at most 16 bytes a character of its text, and 1 MB (a key: its
// node, about 160 bytes, and twice its path's length for its header when saved).
constexpr qint64 kKeyCost = 160;
constexpr qint64 kKeysBudgetPerChar = 16;
constexpr qint64 kKeysBudgetBase = 1024 * 1024;

QStringList splitPath(const QString& keyPath) {
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString joinPath(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + QLatin1Char('\\') + b;
}

QString escapeText(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    for (QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('"')) out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------

QString rootName(Root root) {
    switch (root) {
        case Root::ClassesRoot:
            return QStringLiteral("HKEY_CLASSES_ROOT");
        case Root::CurrentUser:
            return QStringLiteral("HKEY_CURRENT_USER");
        case Root::LocalMachine:
            return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

Value Value::fromString(const QString& text) {
    Value v;
    v.type = ValueType::String;
    v.text = text;
    return v;
}

Value Value::fromDWord(quint32 number) {
    Value v;
    v.type = ValueType::DWord;
    v.dword = number;
    return v;
}

RegistryError::RegistryError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

// --- RegistryFile -----------------------------------------------------------------

namespace {

// Names are looked up by their case-folded form.
QString fold(const QString& name) {
    return name.toCaseFolded();
}

bool lessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

// One line of a key's section: a value, or a line kept as it was written (a comment, a
// line the reader does not understand; its text then stands in `name`). A value holds one
// text (the string's, or the raw form of another type): an entry is 56 bytes and its texts.
struct RegistryEntry {
    enum class Kind : quint8 { Line, String, DWord, Other };
    Kind kind = Kind::String;
    quint32 dword = 0;
    QString name;
    QString data;  // String: the text; Other: the form after "=" as it was written

    bool isValue() const { return kind != Kind::Line; }
    Value value() const {
        switch (kind) {
            case Kind::DWord:
                return Value::fromDWord(dword);
            case Kind::Other: {
                Value v;
                v.type = ValueType::Other;
                v.raw = data;
                return v;
            }
            default:
                return Value::fromString(data);
        }
    }
    void set(const Value& v) {
        dword = 0;
        data.clear();
        switch (v.type) {
            case ValueType::String:
                kind = Kind::String;
                data = v.text;
                break;
            case ValueType::DWord:
                kind = Kind::DWord;
                dword = v.dword;
                break;
            case ValueType::Other:
                kind = Kind::Other;
                data = v.raw;
                break;
        }
    }
};

namespace {

// A key's children and values are found by a scan while they are few and through an
// index of the hashes of their folded names once they are many: a key costs its name,
// its entries and a few pointers, not a hash table of its own (200,000 keys of a file
// would otherwise hold a table each, forty times the file).
constexpr size_t kIndexFrom = 16;

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

size_t nameHash(const QString& name) {
    return qHash(fold(name));
}

}  // namespace

struct RegistryFile::Node {
    QString name;
    std::vector<RegistryEntry> entries;
    std::vector<std::unique_ptr<Node>> children;                 // in the order they were created
    std::unique_ptr<QMultiHash<size_t, Node*>> childAt;          // name hash -> children, when many
    std::unique_ptr<QMultiHash<size_t, qsizetype>> valueAt;      // name hash -> index in entries, when many
    size_t values = 0;                                           // entries that are values

    Node* child(const QString& n) const {
        if (childAt) {
            for (auto [it, end] = childAt->equal_range(nameHash(n)); it != end; ++it)
                if (sameName((*it)->name, n)) return *it;
            return nullptr;
        }
        for (const auto& c : children)
            if (sameName(c->name, n)) return c.get();
        return nullptr;
    }

    Node* ensureChild(const QString& n) {
        if (Node* c = child(n)) return c;
        auto node = std::make_unique<Node>();
        node->name = n;
        Node* raw = node.get();
        children.push_back(std::move(node));
        if (childAt) {
            childAt->insert(nameHash(n), raw);
        } else if (children.size() >= kIndexFrom) {
            childAt = std::make_unique<QMultiHash<size_t, Node*>>();
            childAt->reserve(qsizetype(children.size()) * 2);
            for (const auto& c : children) childAt->insert(nameHash(c->name), c.get());
        }
        return raw;
    }

    bool removeChild(const QString& n) {
        Node* c = child(n);
        if (!c) return false;
        if (childAt) childAt->remove(nameHash(n), c);
        children.erase(std::find_if(children.begin(), children.end(),
                                    [&](const std::unique_ptr<Node>& p) { return p.get() == c; }));
        return true;
    }

    // Children in alphabetical order ignoring case.
    std::vector<const Node*> sortedChildren() const {
        std::vector<const Node*> out;
        out.reserve(children.size());
        for (const auto& c : children) out.push_back(c.get());
        std::stable_sort(out.begin(), out.end(),
                         [](const Node* a, const Node* b) { return lessIgnoringCase(a->name, b->name); });
        return out;
    }

    qsizetype valueIndex(const QString& n) const {
        if (valueAt) {
            for (auto [it, end] = valueAt->equal_range(nameHash(n)); it != end; ++it)
                if (sameName(entries[size_t(*it)].name, n)) return *it;
            return -1;
        }
        for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
            if (entries[size_t(i)].isValue() && sameName(entries[size_t(i)].name, n)) return i;
        return -1;
    }

    std::optional<Value> value(const QString& n) const {
        const qsizetype i = valueIndex(n);
        if (i < 0) return std::nullopt;
        return entries[size_t(i)].value();
    }

    void reindexValues() {
        valueAt.reset();
        if (values < kIndexFrom) return;
        valueAt = std::make_unique<QMultiHash<size_t, qsizetype>>();
        valueAt->reserve(qsizetype(values) * 2);
        for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
            if (entries[size_t(i)].isValue()) valueAt->insert(nameHash(entries[size_t(i)].name), i);
    }

    void setValue(const QString& n, const Value& v) {
        const qsizetype i = valueIndex(n);
        if (i >= 0) {
            entries[size_t(i)].set(v);
            return;
        }
        RegistryEntry e;
        e.name = n;
        e.set(v);
        entries.push_back(std::move(e));
        ++values;
        if (valueAt)
            valueAt->insert(nameHash(n), qsizetype(entries.size()) - 1);
        else if (values >= kIndexFrom)
            reindexValues();
    }

    // Lines kept one after another make one entry (a flood of lines costs their text).
    void keepLine(QStringView line) {
        if (!entries.empty() && !entries.back().isValue()) {
            entries.back().name.append(QLatin1String("\r\n")).append(line);
            return;
        }
        RegistryEntry e;
        e.kind = RegistryEntry::Kind::Line;
        e.name = line.toString();
        entries.push_back(std::move(e));
    }

    bool removeValue(const QString& n) {
        const qsizetype i = valueIndex(n);
        if (i < 0) return false;
        entries.erase(entries.begin() + i);
        --values;
        reindexValues();
        return true;
    }

    bool hasEntries() const { return !entries.empty(); }
};

RegistryFile::RegistryFile(const QString& rootName)
    : m_rootName(rootName), m_root(std::make_unique<Node>()) {}
RegistryFile::~RegistryFile() = default;
RegistryFile::RegistryFile(RegistryFile&&) noexcept = default;
RegistryFile& RegistryFile::operator=(RegistryFile&&) noexcept = default;

namespace {

QString decodeFile(const QByteArray& data) {
    if (data.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        return dec.decode(data.mid(2));
    }
    if (data.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(data.mid(3));
    QStringDecoder dec(QStringDecoder::Utf8);
    QString text = dec.decode(data);
    if (dec.hasError()) return cp1250::decode(data);
    return text;
}

// The lines of the text without their line ends (CR LF, LF or CR).
std::vector<QStringView> splitLines(const QString& text) {
    std::vector<QStringView> lines;
    const QStringView all(text);
    qsizetype start = 0;
    const qsizetype n = all.size();
    // A run of blank lines stands as one: the reader skips them and a continuation stops
    // at the first (a file of line ends costs no view for each).
    bool blankBefore = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = all[i];
        if (ch != QLatin1Char('\n') && ch != QLatin1Char('\r')) continue;
        const QStringView line = all.mid(start, i - start);
        const bool blank = line.trimmed().isEmpty();
        if (!(blank && blankBefore)) lines.push_back(line);
        blankBefore = blank;
        if (ch == QLatin1Char('\r') && i + 1 < n && all[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < n) lines.push_back(all.mid(start));
    return lines;
}

qsizetype skipBlanks(QStringView s, qsizetype i) {
    while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t'))) ++i;
    return i;
}

// At a '"' of s[i]: the unescaped text up to the closing quote of the same line (the
// export format has no text over several lines); i then stands after it. False when
// the line ends first.
bool quoted(QStringView s, qsizetype& i, QString& out) {
    out.clear();
    ++i;  // opening quote
    while (i < s.size()) {
        const QChar ch = s[i++];
        if (ch == QLatin1Char('"')) return true;
        if (ch == QLatin1Char('\\') && i < s.size() && (s[i] == QLatin1Char('\\') || s[i] == QLatin1Char('"'))) {
            out += s[i++];
            continue;
        }
        out += ch;
    }
    return false;
}

bool parseDWord(QStringView hex, quint32& out) {
    const QStringView t = hex.trimmed();
    if (t.isEmpty() || t.size() > 8) return false;
    bool ok = false;
    out = t.toUInt(&ok, 16);
    return ok;
}

bool isHeader(QStringView line) {
    const QStringView t = line.trimmed();
    return t == QLatin1String("Windows Registry Editor Version 5.00") || t == QLatin1String("REGEDIT4");
}

// One value line (lines[at], and its continuation lines for the binary forms, after
// which at stands on the last line used). False when it is not a value line this
// reader understands.
bool parseValueLine(const std::vector<QStringView>& lines, size_t& at, QString& name, Value& value) {
    const QStringView s = lines[at];
    qsizetype i = skipBlanks(s, 0);
    name.clear();
    if (i < s.size() && s[i] == QLatin1Char('@')) {
        ++i;
    } else if (i < s.size() && s[i] == QLatin1Char('"')) {
        if (!quoted(s, i, name)) return false;
    } else {
        return false;
    }
    i = skipBlanks(s, i);
    if (i >= s.size() || s[i] != QLatin1Char('=')) return false;
    i = skipBlanks(s, i + 1);
    if (i < s.size() && s[i] == QLatin1Char('"')) {
        QString text;
        if (!quoted(s, i, text)) return false;
        if (skipBlanks(s, i) != s.size()) return false;  // something after the closing quote
        value = Value::fromString(text);
        return true;
    }
    QString data = s.mid(i).trimmed().toString();
    if (data.isEmpty() || data == QLatin1String("-")) return false;  // "-": a deletion of an import file
    // A quote after a blank that the blanks above do not skip (a no-break space): no
    // value of another form starts so, and saved without that blank it would read as a
    // text or as no value at all. The line is kept as it was written.
    if (data.startsWith(QLatin1Char('"'))) return false;
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        quint32 number = 0;
        if (!parseDWord(QStringView(data).mid(6), number)) return false;
        value = Value::fromDWord(number);
        return true;
    }
    // Binary forms continue on the next line after a trailing backslash: a line of hex
    // digits. A backslash before anything else (a blank line, a section, the next value,
    // the end) continues nothing; joining such a line would swallow it, and the saved file
    // would then read back with a key or a value less.
    const auto continues = [&](size_t next) {
        if (next >= lines.size()) return false;
        const QStringView t = lines[next].trimmed();
        return !t.isEmpty() && t[0].unicode() < 128 && isxdigit(t[0].unicode());
    };
    size_t last = at;
    while (data.endsWith(QLatin1Char('\\')) && continues(last + 1)) {
        data.chop(1);
        data += lines[++last].trimmed();
    }
    at = last;
    if (data.startsWith(QLatin1String("hex(1):"), Qt::CaseInsensitive)) {
        // A text as UTF-16 LE bytes: the form of texts with line breaks. Only whole UTF-16
        // is a text (hex digits two by two, code units in pairs, every surrogate with its
        // partner); anything else is kept as it was written, as a text of it would be
        // saved otherwise than it was read.
        const QString digits = data.mid(7).remove(QLatin1Char(','));
        bool whole = digits.size() % 4 == 0;
        for (const QChar c : digits) whole = whole && c.unicode() < 128 && isxdigit(c.unicode());
        const QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        for (qsizetype k = 0; whole && k < text.size(); ++k) {
            if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) ++k;
            else if (text[k].isSurrogate()) whole = false;
        }
        if (whole) {
            if (text.endsWith(QChar(0))) text.chop(1);
            value = Value::fromString(text);
            return true;
        }
    }
    value = Value();
    value.type = ValueType::Other;
    value.raw = data;
    return true;
}

}  // namespace

namespace {

using fileio::sizeText;

QString tooLargeText(const QString& path, qint64 size) {
    return QStringLiteral("Soubor registrů %1je příliš velký (%2), smí mít nejvýše %3. Nebyl načten ani přepsán; "
                          "opravte jej nebo jej nahraďte zálohou.")
        .arg(path.isEmpty() ? QString() : path + QLatin1Char(' '), sizeText(size), sizeText(RegistryFile::MaxFileBytes));
}

}  // namespace

RegistryFile RegistryFile::parse(const QByteArray& data, const QString& rootName) {
    if (data.size() > MaxFileBytes) throw RegistryError(tooLargeText(QString(), data.size()));
    return parseText(decodeFile(data), rootName);
}

RegistryFile RegistryFile::parseText(const QString& text, const QString& rootName) {
    RegistryFile file(rootName);
    // What the keys of the file may cost: a constant multiple of its text (a file of a
    // real installation, one new key a line, takes a few times its size).
    const qint64 keysBudget = kKeysBudgetPerChar * text.size() + kKeysBudgetBase;
    qint64 keysCost = 0;
    const std::vector<QStringView> lines = splitLines(text);
    Node* current = nullptr;  // the section of our root being read
    bool foreign = false;     // inside a section of another root or a deletion section
    bool first = true;        // before the first line that is not blank

    for (size_t at = 0; at < lines.size(); ++at) {
        const QStringView line = lines[at];
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty()) continue;
        if (first) {
            first = false;
            if (isHeader(trimmed)) continue;
            file.m_wellFormed = false;  // not an export of the registry
        }
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')) && trimmed.size() > 2) {
            const QStringView path = trimmed.mid(1, trimmed.size() - 2);
            const qsizetype sep = path.indexOf(QLatin1Char('\\'));
            const QStringView root = sep < 0 ? path : path.left(sep);
            current = nullptr;
            // A key deeper than the registry allows (512 levels) is no key of ours: kept as
            // it was written, like a section of another root (a tree of thousands of
            // levels would be walked, written and freed level by level, on the stack).
            foreign = path.startsWith(QLatin1Char('-')) || root.compare(rootName, Qt::CaseInsensitive) != 0 ||
                      path.count(QLatin1Char('\\')) > kMaxKeyDepth;
            // The keys a section makes are charged to the file's budget: each costs its node
            // and, when saved, a header of its whole path (a line of 512 one-letter levels
            // would make 512 keys and a quarter of a megabyte of headers). A section past the
            // budget is kept as it was written, never built.
            QStringList parts;
            if (!foreign && sep >= 0) {
                parts = splitPath(path.mid(sep + 1).toString());
                qint64 cost = 0;
                qsizetype pathLength = rootName.size();
                const Node* n = file.m_root.get();
                for (const QString& part : parts) {
                    pathLength += part.size() + 1;
                    n = n ? n->child(part) : nullptr;
                    if (!n) cost += kKeyCost + 2 * pathLength;
                }
                if (keysCost + cost > keysBudget)
                    foreign = true;
                else
                    keysCost += cost;
            }
            if (foreign) {
                if (!file.m_foreign.isEmpty()) file.m_foreign += QLatin1String("\r\n");
                file.m_foreign.append(trimmed).append(QLatin1String("\r\n"));
                continue;
            }
            current = file.m_root.get();
            for (const QString& part : parts) current = current->ensureChild(part);
            continue;
        }
        if (foreign) {
            file.m_foreign.append(line).append(QLatin1String("\r\n"));
            continue;
        }
        if (!current) {
            file.m_preamble.append(line).append(QLatin1String("\r\n"));  // a comment or a line before the first section
            continue;
        }
        QString name;
        Value value;
        const size_t from = at;
        if (parseValueLine(lines, at, name, value)) {
            current->setValue(name, value);
        } else {
            for (size_t k = from; k <= at; ++k) current->keepLine(lines[k]);
        }
    }
    return file;
}

namespace {

// "hex(1):" and the text's UTF-16 LE bytes with the closing zero.
QString textAsHex(const QString& text) {
    QString out = QStringLiteral("hex(1):");
    const auto byte = [&](unsigned b) {
        if (out.size() > 7) out += QLatin1Char(',');
        out += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    };
    for (QChar ch : text) {
        byte(ch.unicode() & 0xff);
        byte(ch.unicode() >> 8);
    }
    byte(0);
    byte(0);
    return out;
}

void writeNode(QString& out, const RegistryFile::Node& node, const QString& path, bool isRoot) {
    if (!isRoot || node.hasEntries()) {
        out += QLatin1Char('[') + path + QLatin1String("]\r\n");
        for (const RegistryEntry& e : node.entries) {
            if (!e.isValue()) {
                out += e.name + QLatin1String("\r\n");
                continue;
            }
            out += e.name.isEmpty() ? QStringLiteral("@")
                                    : QLatin1Char('"') + escapeText(e.name) + QLatin1Char('"');
            out += QLatin1Char('=');
            switch (e.kind) {
                case RegistryEntry::Kind::String:
                    if (e.data.contains(QLatin1Char('\n')) || e.data.contains(QLatin1Char('\r')))
                        out += textAsHex(e.data);  // a quoted text ends at its line
                    else
                        out += QLatin1Char('"') + escapeText(e.data) + QLatin1Char('"');
                    break;
                case RegistryEntry::Kind::DWord:
                    out += QStringLiteral("dword:%1").arg(e.dword, 8, 16, QLatin1Char('0'));
                    break;
                case RegistryEntry::Kind::Other:
                case RegistryEntry::Kind::Line:
                    out += e.data;
                    break;
            }
            out += QLatin1String("\r\n");
            // A value that ends with a backslash continued nothing when it was read (or it
            // would not end so); a blank line keeps it from continuing onto the next line
            // when the saved file is read, as one may have done in the file it came from.
            if (e.kind == RegistryEntry::Kind::Other && e.data.endsWith(QLatin1Char('\\')))
                out += QLatin1String("\r\n");
        }
        out += QLatin1String("\r\n");
    }
    for (const RegistryFile::Node* c : node.sortedChildren())
        writeNode(out, *c, path + QLatin1Char('\\') + c->name, false);
}

}  // namespace

QByteArray RegistryFile::serialize() const {
    QString out = kHeader + QLatin1String("\r\n\r\n");
    out += m_preamble;
    if (!m_preamble.isEmpty()) out += QLatin1String("\r\n");
    writeNode(out, *m_root, m_rootName, true);
    // Sections of other roots, as they were read.
    out += m_foreign;
    if (!m_foreign.isEmpty()) out += QLatin1String("\r\n");
    return out.toUtf8();
}

namespace {

RegistryFile::Node* findNode(RegistryFile::Node* root, const QString& keyPath) {
    RegistryFile::Node* n = root;
    for (const QString& part : splitPath(keyPath)) {
        n = n->child(part);
        if (!n) return nullptr;
    }
    return n;
}

}  // namespace

bool RegistryFile::keyExists(const QString& keyPath) const {
    return findNode(m_root.get(), keyPath);
}

void RegistryFile::createKey(const QString& keyPath) {
    Node* n = m_root.get();
    for (const QString& part : splitPath(keyPath)) n = n->ensureChild(part);
}

bool RegistryFile::deleteKey(const QString& keyPath) {
    QStringList parts = splitPath(keyPath);
    if (parts.isEmpty()) return false;  // the root itself stays
    const QString last = parts.takeLast();
    Node* parent = findNode(m_root.get(), parts.join(QLatin1Char('\\')));
    return parent && parent->removeChild(last);
}

QStringList RegistryFile::subKeyNames(const QString& keyPath) const {
    QStringList names;
    if (const Node* n = findNode(m_root.get(), keyPath))
        for (const Node* c : n->sortedChildren()) names << c->name;
    return names;
}

QStringList RegistryFile::valueNames(const QString& keyPath) const {
    QStringList names;
    if (const Node* n = findNode(m_root.get(), keyPath))
        for (const RegistryEntry& e : n->entries)
            if (e.isValue()) names << e.name;
    return names;
}

std::optional<Value> RegistryFile::value(const QString& keyPath, const QString& name) const {
    const Node* n = findNode(m_root.get(), keyPath);
    if (!n) return std::nullopt;
    return n->value(name);
}

void RegistryFile::setValue(const QString& keyPath, const QString& name, const Value& value) {
    Node* n = m_root.get();
    for (const QString& part : splitPath(keyPath)) n = n->ensureChild(part);
    n->setValue(name, value);
}

bool RegistryFile::deleteValue(const QString& keyPath, const QString& name) {
    Node* n = findNode(m_root.get(), keyPath);
    return n && n->removeValue(name);
}

// --- Branch files -----------------------------------------------------------------

QString branchFilePath(Root root) {
    if (root == Root::ClassesRoot) return {};
    const QString fileName = rootName(root) + QStringLiteral(".reg");
    const QString custom = qEnvironmentVariable("TOLMARK_REGISTRY");
    if (!custom.isEmpty()) return QDir(custom).filePath(fileName);
    if (root == Root::LocalMachine) return QStringLiteral("/etc/TOLMARK/") + fileName;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir(config).filePath(QStringLiteral("TOLMARK/") + fileName);
}

namespace {

const QString kAccessDenied = QStringLiteral("Přístup byl odepřen.");

using fileio::FileStamp;
using fileio::stampIsSettled;
using fileio::stampOf;

struct CachedBranch {
    FileStamp stamp;
    std::shared_ptr<const RegistryFile> file;
};

std::mutex cacheMutex;
std::unordered_map<std::string, CachedBranch>& branchCache() {
    static std::unordered_map<std::string, CachedBranch> cache;
    return cache;
}

void forgetBranch(const QString& path) {
    std::lock_guard<std::mutex> guard(cacheMutex);
    branchCache().erase(path.toStdString());
}

// Why a branch was not read when it was last read (empty when it was).
std::mutex problemMutex;
QString problems[3];

void setProblem(Root root, const QString& problem) {
    std::lock_guard<std::mutex> guard(problemMutex);
    problems[int(root)] = problem;
}

// Reading: a missing or unreadable branch counts as empty (one too large too: the
// reason stays for branchProblem).
std::shared_ptr<const RegistryFile> loadForRead(Root root) {
    const QString path = branchFilePath(root);
    const std::string key = path.toStdString();
    const FileStamp before = stampOf(path);
    {
        std::lock_guard<std::mutex> guard(cacheMutex);
        const auto it = branchCache().find(key);
        if (it != branchCache().end() && it->second.stamp == before) return it->second.file;
    }
    std::shared_ptr<const RegistryFile> file;
    QString problem;
    QFile f(path);
    if (before.exists && before.size > RegistryFile::MaxFileBytes) {
        problem = tooLargeText(path, before.size);
    } else if (before.exists && f.open(QIODevice::ReadOnly)) {
        // Never more than the bound, also of a file that grows while it is read.
        QByteArray data = f.read(RegistryFile::MaxFileBytes + 1);
        if (data.size() > RegistryFile::MaxFileBytes) {
            problem = tooLargeText(path, data.size());
        } else {
            // The bytes given back once decoded: the parse holds the text only.
            const QString text = decodeFile(data);
            data = QByteArray();
            file = std::make_shared<const RegistryFile>(RegistryFile::parseText(text, rootName(root)));
        }
    }
    if (!file) file = std::make_shared<const RegistryFile>(rootName(root));
    f.close();
    setProblem(root, problem);
    // Kept only when the file did not change while it was read and cannot change
    // unseen any more.
    std::lock_guard<std::mutex> guard(cacheMutex);
    if (stampOf(path) == before && stampIsSettled(before))
        branchCache()[key] = CachedBranch{before, file};
    else
        branchCache().erase(key);
    return file;
}

// Writing: a branch that exists but cannot be read, or that is no registry export,
// must not be replaced.
RegistryFile loadForWrite(Root root, const QString& path) {
    QFile f(path);
    if (!f.exists()) return RegistryFile(rootName(root));
    if (f.size() > RegistryFile::MaxFileBytes) throw RegistryError(tooLargeText(path, f.size()));
    if (!f.open(QIODevice::ReadOnly)) throw RegistryError(kAccessDenied);
    const QByteArray data = f.read(RegistryFile::MaxFileBytes + 1);
    if (data.size() > RegistryFile::MaxFileBytes) throw RegistryError(tooLargeText(path, data.size()));
    RegistryFile file = RegistryFile::parse(data, rootName(root));
    if (!file.wellFormed())
        throw RegistryError(
            QStringLiteral("Soubor registrů %1 nemá formát exportu registrů, proto nebyl přepsán.").arg(path));
    return file;
}

[[noreturn]] void throwSaveError(const QString& path, const QString& detail) {
    // A folder we may not write to (nearest existing one) is a denied write.
    QString dir = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(dir) && dir != QLatin1String("/")) dir = QFileInfo(dir).absolutePath();
    if (::access(QFile::encodeName(dir).constData(), W_OK) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM))
        throw RegistryError(kAccessDenied);
    throw RegistryError(QStringLiteral("Nepodařilo se uložit soubor registrů %1: %2").arg(path, detail));
}

void save(Root root, const QString& path, const RegistryFile& file) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) throwSaveError(path, QStringLiteral("nelze vytvořit složku"));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) throwSaveError(path, out.errorString());
    // The user's branch holds scrambled passwords: its owner only.
    const QFileDevice::Permissions perms = root == Root::CurrentUser
                                               ? (QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                                               : (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
    out.setPermissions(perms);
    const QByteArray data = file.serialize();
    // A file that could not be read again is not written.
    if (data.size() > RegistryFile::MaxFileBytes) {
        out.cancelWriting();
        throw RegistryError(QStringLiteral("Soubor registrů %1 by byl větší než %2; změna nebyla uložena.")
                                .arg(path, sizeText(RegistryFile::MaxFileBytes)));
    }
    if (out.write(data) != data.size()) {
        const QString err = out.errorString();
        out.cancelWriting();
        throwSaveError(path, err);
    }
    if (!out.commit()) throwSaveError(path, out.errorString());
    QFile::setPermissions(path, perms);
}

// Read, change and save one branch, other writers of the same file kept out.
template <typename Change>
auto modify(Root root, Change change) {
    const QString path = branchFilePath(root);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throwSaveError(path, QStringLiteral("nelze vytvořit složku"));
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000)) {
        if (lock.error() == QLockFile::PermissionError) throw RegistryError(kAccessDenied);
        throw RegistryError(QStringLiteral("Soubor registrů %1 je zamčen jiným programem.").arg(path));
    }
    RegistryFile file = loadForWrite(root, path);
    auto result = change(file);
    if (result) {
        forgetBranch(path);
        save(root, path, file);
    }
    return result;
}

// Writes to the classes root go to the user's "Software\Classes".
Root writeRoot(Root root) {
    return root == Root::ClassesRoot ? Root::CurrentUser : root;
}
QString writePath(Root root, const QString& keyPath) {
    return root == Root::ClassesRoot ? joinPath(kClassesPath, keyPath) : keyPath;
}

}  // namespace

// --- Access to the stored branches -------------------------------------------------

QString branchProblem(Root root) {
    if (root == Root::ClassesRoot) {
        const QString user = branchProblem(Root::CurrentUser);
        return user.isEmpty() ? branchProblem(Root::LocalMachine) : user;
    }
    (void)loadForRead(root);
    std::lock_guard<std::mutex> guard(problemMutex);
    return problems[int(root)];
}

bool keyExists(Root root, const QString& keyPath) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        return loadForRead(Root::CurrentUser)->keyExists(p) || loadForRead(Root::LocalMachine)->keyExists(p);
    }
    return loadForRead(root)->keyExists(keyPath);
}

QStringList subKeyNames(Root root, const QString& keyPath) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        QStringList names = loadForRead(Root::CurrentUser)->subKeyNames(p);
        for (const QString& n : loadForRead(Root::LocalMachine)->subKeyNames(p))
            if (!names.contains(n, Qt::CaseInsensitive)) names << n;
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return names;
    }
    return loadForRead(root)->subKeyNames(keyPath);
}

QStringList valueNames(Root root, const QString& keyPath) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        QStringList names = loadForRead(Root::CurrentUser)->valueNames(p);
        for (const QString& n : loadForRead(Root::LocalMachine)->valueNames(p))
            if (!names.contains(n, Qt::CaseInsensitive)) names << n;
        return names;
    }
    return loadForRead(root)->valueNames(keyPath);
}

std::optional<Value> readValue(Root root, const QString& keyPath, const QString& name) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        const auto user = loadForRead(Root::CurrentUser);
        if (user->keyExists(p)) return user->value(p, name);
        return loadForRead(Root::LocalMachine)->value(p, name);
    }
    return loadForRead(root)->value(keyPath, name);
}

BranchStatus branchStatus(Root root) {
    const QString path = branchFilePath(writeRoot(root));
    if (!QFileInfo::exists(path)) return BranchStatus::Readable;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return BranchStatus::Unreadable;
    f.close();
    return loadForRead(writeRoot(root))->wellFormed() ? BranchStatus::Readable : BranchStatus::NotAnExport;
}

void createKey(Root root, const QString& keyPath) {
    const QString p = writePath(root, keyPath);
    modify(writeRoot(root), [&](RegistryFile& f) {
        f.createKey(p);
        return true;
    });
}

void writeValue(Root root, const QString& keyPath, const QString& name, const Value& value) {
    writeValues(root, keyPath, {{name, value}});
}

void writeValues(Root root, const QString& keyPath, const QList<QPair<QString, Value>>& values) {
    const QString p = writePath(root, keyPath);
    modify(writeRoot(root), [&](RegistryFile& f) {
        f.createKey(p);
        for (const auto& [name, v] : values) f.setValue(p, name, v);
        return true;
    });
}

bool deleteValue(Root root, const QString& keyPath, const QString& name) {
    const QString p = writePath(root, keyPath);
    return modify(writeRoot(root), [&](RegistryFile& f) { return f.deleteValue(p, name); });
}

bool deleteKey(Root root, const QString& keyPath) {
    const QString p = writePath(root, keyPath);
    return modify(writeRoot(root), [&](RegistryFile& f) { return f.deleteKey(p); });
}

}  // namespace registry
