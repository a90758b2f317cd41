#include "Registry.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>

#include "Cp1250.h"

namespace registry {

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kClassesPath = QStringLiteral("Software\\Classes");

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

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

struct RegistryFile::Node {
    QString name;
    QList<QPair<QString, Value>> values;
    std::vector<std::unique_ptr<Node>> children;  // sorted by name ignoring case

    Node* child(const QString& n) const {
        for (const auto& c : children)
            if (sameName(c->name, n)) return c.get();
        return nullptr;
    }

    Node* ensureChild(const QString& n) {
        if (Node* c = child(n)) return c;
        auto it = std::find_if(children.begin(), children.end(), [&](const std::unique_ptr<Node>& c) {
            return c->name.compare(n, Qt::CaseInsensitive) > 0;
        });
        auto node = std::make_unique<Node>();
        node->name = n;
        Node* raw = node.get();
        children.insert(it, std::move(node));
        return raw;
    }

    int valueIndex(const QString& n) const {
        for (int i = 0; i < values.size(); ++i)
            if (sameName(values[i].first, n)) return i;
        return -1;
    }

    void setValue(const QString& n, const Value& v) {
        const int i = valueIndex(n);
        if (i >= 0)
            values[i].second = v;
        else
            values.append({n, v});
    }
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

// A cursor over the whole text, so that a quoted text may hold line breaks.
class Parser {
  public:
    explicit Parser(const QString& text) : s(text) {}

    bool atEnd() const { return i >= s.size(); }
    QChar peek() const { return atEnd() ? QChar() : s[i]; }
    void advance() { ++i; }

    void skipBlanks() {
        while (!atEnd() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t'))) ++i;
    }

    // The rest of the current line, without the line end, which is consumed.
    QString restOfLine() {
        const qsizetype start = i;
        while (!atEnd() && s[i] != QLatin1Char('\n') && s[i] != QLatin1Char('\r')) ++i;
        QString line = s.mid(start, i - start);
        skipLineEnd();
        return line;
    }

    void skipLineEnd() {
        if (!atEnd() && s[i] == QLatin1Char('\r')) ++i;
        if (!atEnd() && s[i] == QLatin1Char('\n')) ++i;
    }

    // At a '"': the unescaped text up to the closing quote. False when unterminated.
    bool quoted(QString& out) {
        out.clear();
        ++i;  // opening quote
        while (!atEnd()) {
            const QChar ch = s[i++];
            if (ch == QLatin1Char('"')) return true;
            if (ch == QLatin1Char('\\') && !atEnd() &&
                (s[i] == QLatin1Char('\\') || s[i] == QLatin1Char('"'))) {
                out += s[i++];
                continue;
            }
            out += ch;
        }
        return false;
    }

  private:
    const QString& s;
    qsizetype i = 0;
};

bool parseDWord(const QString& hex, quint32& out) {
    const QString t = hex.trimmed();
    if (t.isEmpty() || t.size() > 8) return false;
    bool ok = false;
    out = t.toUInt(&ok, 16);
    return ok;
}

}  // namespace

RegistryFile RegistryFile::parse(const QByteArray& data, const QString& rootName) {
    RegistryFile file(rootName);
    const QString text = decodeFile(data);
    Parser p(text);
    Node* current = nullptr;  // nullptr: outside a section of our root

    while (!p.atEnd()) {
        p.skipBlanks();
        const QChar first = p.peek();
        if (first == QLatin1Char('[')) {
            const QString line = p.restOfLine().trimmed();
            const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
            current = nullptr;
            if (close <= 1) continue;
            const QString path = line.mid(1, close - 1);
            if (path.startsWith(QLatin1Char('-'))) continue;  // a deletion section of an import file
            const qsizetype sep = path.indexOf(QLatin1Char('\\'));
            const QString root = sep < 0 ? path : path.left(sep);
            if (!sameName(root, rootName)) continue;
            current = file.m_root.get();
            if (sep >= 0)
                for (const QString& part : splitPath(path.mid(sep + 1))) current = current->ensureChild(part);
            continue;
        }
        if (!current || (first != QLatin1Char('"') && first != QLatin1Char('@'))) {
            p.restOfLine();  // header, comment, blank or unknown line
            continue;
        }

        // "Name"=... or @=... (the key's default value, an empty name)
        QString name;
        if (first == QLatin1Char('@')) {
            p.advance();
        } else if (!p.quoted(name)) {
            break;  // unterminated name at the end of the file
        }
        p.skipBlanks();
        if (p.peek() != QLatin1Char('=')) {
            p.restOfLine();
            continue;
        }
        p.advance();
        p.skipBlanks();
        if (p.peek() == QLatin1Char('"')) {
            QString data;
            const bool closed = p.quoted(data);
            p.restOfLine();
            if (closed) current->setValue(name, Value::fromString(data));
            continue;
        }
        QString data = p.restOfLine().trimmed();
        if (data == QLatin1String("-")) continue;  // deletion of an import file
        if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            quint32 number = 0;
            if (parseDWord(data.mid(6), number)) current->setValue(name, Value::fromDWord(number));
            continue;
        }
        // Binary forms continue on the next line after a trailing backslash.
        while (data.endsWith(QLatin1Char('\\')) && !p.atEnd()) {
            data.chop(1);
            p.skipBlanks();
            data += p.restOfLine().trimmed();
        }
        if (data.isEmpty()) continue;
        Value v;
        v.type = ValueType::Other;
        v.raw = data;
        current->setValue(name, v);
    }
    return file;
}

namespace {

void writeNode(QString& out, const RegistryFile::Node& node, const QString& path, bool isRoot) {
    if (!isRoot || !node.values.isEmpty()) {
        out += QLatin1Char('[') + path + QLatin1String("]\r\n");
        for (const auto& [name, v] : node.values) {
            out +=
                name.isEmpty() ? QStringLiteral("@") : QLatin1Char('"') + escapeText(name) + QLatin1Char('"');
            out += QLatin1Char('=');
            switch (v.type) {
                case ValueType::String:
                    out += QLatin1Char('"') + escapeText(v.text) + QLatin1Char('"');
                    break;
                case ValueType::DWord:
                    out += QStringLiteral("dword:%1").arg(v.dword, 8, 16, QLatin1Char('0'));
                    break;
                case ValueType::Other:
                    out += v.raw;
                    break;
            }
            out += QLatin1String("\r\n");
        }
        out += QLatin1String("\r\n");
    }
    for (const auto& c : node.children) writeNode(out, *c, path + QLatin1Char('\\') + c->name, false);
}

}  // namespace

QByteArray RegistryFile::serialize() const {
    QString out = kHeader + QLatin1String("\r\n\r\n");
    writeNode(out, *m_root, m_rootName, true);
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
    if (!parent) return false;
    auto it = std::find_if(parent->children.begin(), parent->children.end(),
                           [&](const std::unique_ptr<Node>& c) { return sameName(c->name, last); });
    if (it == parent->children.end()) return false;
    parent->children.erase(it);
    return true;
}

QStringList RegistryFile::subKeyNames(const QString& keyPath) const {
    QStringList names;
    if (const Node* n = findNode(m_root.get(), keyPath))
        for (const auto& c : n->children) names << c->name;
    return names;
}

QStringList RegistryFile::valueNames(const QString& keyPath) const {
    QStringList names;
    if (const Node* n = findNode(m_root.get(), keyPath))
        for (const auto& v : n->values) names << v.first;
    return names;
}

std::optional<Value> RegistryFile::value(const QString& keyPath, const QString& name) const {
    const Node* n = findNode(m_root.get(), keyPath);
    if (!n) return std::nullopt;
    const int i = n->valueIndex(name);
    if (i < 0) return std::nullopt;
    return n->values[i].second;
}

void RegistryFile::setValue(const QString& keyPath, const QString& name, const Value& value) {
    Node* n = m_root.get();
    for (const QString& part : splitPath(keyPath)) n = n->ensureChild(part);
    n->setValue(name, value);
}

bool RegistryFile::deleteValue(const QString& keyPath, const QString& name) {
    Node* n = findNode(m_root.get(), keyPath);
    if (!n) return false;
    const int i = n->valueIndex(name);
    if (i < 0) return false;
    n->values.removeAt(i);
    return true;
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

// Reading: a missing or unreadable branch counts as empty.
RegistryFile loadForRead(Root root) {
    const QString path = branchFilePath(root);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return RegistryFile(rootName(root));
    return RegistryFile::parse(f.readAll(), rootName(root));
}

// Writing: a branch that exists but cannot be read must not be replaced.
RegistryFile loadForWrite(Root root, const QString& path) {
    QFile f(path);
    if (!f.exists()) return RegistryFile(rootName(root));
    if (!f.open(QIODevice::ReadOnly)) throw RegistryError(kAccessDenied);
    return RegistryFile::parse(f.readAll(), rootName(root));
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
    if (result) save(root, path, file);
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

bool keyExists(Root root, const QString& keyPath) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        return loadForRead(Root::CurrentUser).keyExists(p) || loadForRead(Root::LocalMachine).keyExists(p);
    }
    return loadForRead(root).keyExists(keyPath);
}

QStringList subKeyNames(Root root, const QString& keyPath) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        QStringList names = loadForRead(Root::CurrentUser).subKeyNames(p);
        for (const QString& n : loadForRead(Root::LocalMachine).subKeyNames(p))
            if (!names.contains(n, Qt::CaseInsensitive)) names << n;
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return names;
    }
    return loadForRead(root).subKeyNames(keyPath);
}

QStringList valueNames(Root root, const QString& keyPath) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        QStringList names = loadForRead(Root::CurrentUser).valueNames(p);
        for (const QString& n : loadForRead(Root::LocalMachine).valueNames(p))
            if (!names.contains(n, Qt::CaseInsensitive)) names << n;
        return names;
    }
    return loadForRead(root).valueNames(keyPath);
}

std::optional<Value> readValue(Root root, const QString& keyPath, const QString& name) {
    if (root == Root::ClassesRoot) {
        const QString p = joinPath(kClassesPath, keyPath);
        RegistryFile user = loadForRead(Root::CurrentUser);
        if (user.keyExists(p)) return user.value(p, name);
        return loadForRead(Root::LocalMachine).value(p, name);
    }
    return loadForRead(root).value(keyPath, name);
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
