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

QStringList splitPath(const QString& keyPath) {
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString joinPath(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + QLatin1Char('\\') + b;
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

bool lessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

// One line of a key's section: a value, or lines kept as they were written (comments,
// lines the reader does not understand). A value holds its name and its one text (the
// string's, or the raw form of another type) in one buffer, the name first: an entry is
// 40 bytes and one allocation of its characters.
struct RegistryEntry {
    enum class Kind : quint8 { Line, String, DWord, Other };
    QString text;             // the name, then the data; Line: the lines joined by CR LF
    quint32 nameLength = 0;   // Line: 0
    quint32 dword = 0;
    Kind kind = Kind::String;

    bool isValue() const { return kind != Kind::Line; }
    QStringView name() const { return QStringView(text).left(nameLength); }
    QStringView data() const { return QStringView(text).mid(nameLength); }
    Value value() const {
        switch (kind) {
            case Kind::DWord:
                return Value::fromDWord(dword);
            case Kind::Other: {
                Value v;
                v.type = ValueType::Other;
                v.raw = data().toString();
                return v;
            }
            default:
                return Value::fromString(data().toString());
        }
    }
    void set(QStringView n, const Value& v) {
        dword = 0;
        const QString* d = &v.text;
        switch (v.type) {
            case ValueType::String:
                kind = Kind::String;
                break;
            case ValueType::DWord:
                kind = Kind::DWord;
                dword = v.dword;
                d = nullptr;
                break;
            case ValueType::Other:
                kind = Kind::Other;
                d = &v.raw;
                break;
        }
        QString t;
        t.reserve(n.size() + (d ? d->size() : 0));
        t.append(n);
        if (d) t.append(*d);
        text = std::move(t);
        nameLength = quint32(n.size());
    }
};

namespace {

// A key's children and values are found by a scan while they are few and through an
// index once they are many: a key costs its name, its entries and a few pointers, not a
// hash table of its own (200,000 keys of a file would otherwise hold a table each, forty
// times the file). The index is an open table of positions (4 bytes a slot, at least
// twice as many slots as names), hashed by the case-folded name without a folded copy.
constexpr size_t kIndexFrom = 16;

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

size_t nameHash(QStringView name) {
    size_t h = 1469598103934665603ULL;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i].unicode(), name[i + 1].unicode());
            ++i;
        }
        h = (h ^ QChar::toCaseFolded(c)) * 1099511628211ULL;
    }
    return h;
}

class NameIndex {
  public:
    // Rebuilt over count items whose names nameOf(i) gives, those that keep(i) says.
    template <typename NameOf, typename Keep>
    void rebuild(size_t count, NameOf nameOf, Keep keep) {
        size_t size = 32;
        while (size < count * 2) size *= 2;
        m_slots.assign(size, 0);
        m_used = 0;
        for (size_t i = 0; i < count; ++i)
            if (keep(i)) place(nameHash(nameOf(i)), i);
    }
    // Needs a rebuild (with room for more) before one more name is added.
    bool full() const { return (m_used + 1) * 2 > m_slots.size(); }
    void add(QStringView name, size_t at) { place(nameHash(name), at); }
    // The position whose name nameOf gives equal to n, or -1.
    template <typename NameOf>
    qsizetype find(QStringView n, NameOf nameOf) const {
        const size_t mask = m_slots.size() - 1;
        for (size_t s = nameHash(n) & mask;; s = (s + 1) & mask) {
            const quint32 v = m_slots[s];
            if (v == 0) return -1;
            if (sameName(nameOf(v - 1), n)) return qsizetype(v - 1);
        }
    }

  private:
    void place(size_t hash, size_t at) {
        const size_t mask = m_slots.size() - 1;
        size_t s = hash & mask;
        while (m_slots[s] != 0) s = (s + 1) & mask;
        m_slots[s] = quint32(at + 1);
        ++m_used;
    }
    std::vector<quint32> m_slots;  // position + 1; 0: free
    size_t m_used = 0;
};

}  // namespace

struct RegistryFile::Node {
    QString name;
    std::vector<RegistryEntry> entries;
    std::vector<std::unique_ptr<Node>> children;  // in the order they were created
    std::unique_ptr<NameIndex> childAt;           // when many children
    std::unique_ptr<NameIndex> valueAt;           // when many values
    quint32 values = 0;                           // entries that are values

    Node* child(QStringView n) const {
        if (childAt) {
            const qsizetype i = childAt->find(n, [this](size_t k) { return QStringView(children[k]->name); });
            return i < 0 ? nullptr : children[size_t(i)].get();
        }
        for (const auto& c : children)
            if (sameName(c->name, n)) return c.get();
        return nullptr;
    }

    void reindexChildren() {
        childAt.reset();
        if (children.size() < kIndexFrom) return;
        childAt = std::make_unique<NameIndex>();
        childAt->rebuild(
            children.size(), [this](size_t k) { return QStringView(children[k]->name); }, [](size_t) { return true; });
    }

    Node* ensureChild(const QString& n) {
        if (Node* c = child(n)) return c;
        auto node = std::make_unique<Node>();
        node->name = n;
        Node* raw = node.get();
        children.push_back(std::move(node));
        if (childAt && !childAt->full())
            childAt->add(n, children.size() - 1);
        else if (children.size() >= kIndexFrom)
            reindexChildren();
        return raw;
    }

    bool removeChild(QStringView n) {
        Node* c = child(n);
        if (!c) return false;
        children.erase(std::find_if(children.begin(), children.end(),
                                    [&](const std::unique_ptr<Node>& p) { return p.get() == c; }));
        reindexChildren();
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

    qsizetype valueIndex(QStringView n) const {
        if (valueAt) return valueAt->find(n, [this](size_t k) { return entries[k].name(); });
        for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
            if (entries[size_t(i)].isValue() && sameName(entries[size_t(i)].name(), n)) return i;
        return -1;
    }

    std::optional<Value> value(QStringView n) const {
        const qsizetype i = valueIndex(n);
        if (i < 0) return std::nullopt;
        return entries[size_t(i)].value();
    }

    void reindexValues() {
        valueAt.reset();
        if (values < kIndexFrom) return;
        valueAt = std::make_unique<NameIndex>();
        valueAt->rebuild(
            entries.size(), [this](size_t k) { return entries[k].name(); },
            [this](size_t k) { return entries[k].isValue(); });
    }

    // Room for n entries more, without a copy at every one (a key written in several
    // sections grows by half at a time).
    void reserveEntries(size_t n) {
        const size_t need = entries.size() + n;
        if (need > entries.capacity()) entries.reserve(std::max(need, entries.capacity() + entries.capacity() / 2));
    }

    // False when the value replaced one of the same name.
    bool setValue(QStringView n, const Value& v) {
        const qsizetype i = valueIndex(n);
        if (i >= 0) {
            // The name keeps its first spelling.
            const QString first = entries[size_t(i)].name().toString();
            entries[size_t(i)].set(first, v);
            return false;
        }
        RegistryEntry e;
        e.set(n, v);
        entries.push_back(std::move(e));
        ++values;
        if (valueAt && !valueAt->full())
            valueAt->add(n, entries.size() - 1);
        else if (values >= kIndexFrom)
            reindexValues();
        return true;
    }

    // Lines kept one after another make one entry (a flood of lines costs their text);
    // true when the line began an entry.
    bool keepLine(QStringView line) {
        if (!entries.empty() && !entries.back().isValue()) {
            entries.back().text.append(QLatin1String("\r\n")).append(line);
            return false;
        }
        RegistryEntry e;
        e.kind = RegistryEntry::Kind::Line;
        e.text = line.toString();
        entries.push_back(std::move(e));
        return true;
    }

    bool removeValue(QStringView n) {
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
        return dec.decode(QByteArrayView(data).sliced(2));
    }
    if (data.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(QByteArrayView(data).sliced(3));
    QStringDecoder dec(QStringDecoder::Utf8);
    QString text = dec.decode(data);
    if (dec.hasError()) {
        text = QString();  // given back before the other reading is made
        return cp1250::decode(data);
    }
    return text;
}

// The lines of a text without their line ends (CR LF, LF or CR), one at a time: the
// parse holds no list of them.
class LineReader {
  public:
    explicit LineReader(QStringView text) : m_text(text) {}
    // The next line; false at the end of the text.
    bool next(QStringView& line) {
        const qsizetype n = m_text.size();
        if (m_at >= n) return false;
        qsizetype i = m_at;
        while (i < n && m_text[i] != QLatin1Char('\n') && m_text[i] != QLatin1Char('\r')) ++i;
        line = m_text.mid(m_at, i - m_at);
        if (i < n && m_text[i] == QLatin1Char('\r') && i + 1 < n && m_text[i + 1] == QLatin1Char('\n')) ++i;
        m_at = i + 1;
        ++m_line;
        return true;
    }
    // The line next() would give, which stays to be taken.
    bool peek(QStringView& line) const {
        LineReader copy = *this;
        return copy.next(line);
    }
    // The number of the line next() gave last (1 for the first).
    qint64 lineNumber() const { return m_line; }
    // How many of the lines before the next section (a line starting with "[") may be
    // values (they start with a quote or "@"): the room their key makes for them.
    size_t valuesAhead() const {
        LineReader copy = *this;
        size_t count = 0;
        QStringView line;
        while (copy.next(line)) {
            const QStringView t = line.trimmed();
            if (t.startsWith(QLatin1Char('['))) break;
            if (t.startsWith(QLatin1Char('"')) || t.startsWith(QLatin1Char('@'))) ++count;
        }
        return count;
    }

  private:
    QStringView m_text;
    qsizetype m_at = 0;
    qint64 m_line = 0;
};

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

// Whether data starts with the form of a binary value, "hex:" or "hex(" hex digits "):"
// (letters in either case).
bool isBinaryForm(QStringView data) {
    if (!data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) return false;
    qsizetype i = 3;
    if (i < data.size() && data[i] == QLatin1Char('(')) {
        const qsizetype from = ++i;
        while (i < data.size() && data[i].unicode() < 128 && isxdigit(data[i].unicode())) ++i;
        if (i == from || i >= data.size() || data[i] != QLatin1Char(')')) return false;
        ++i;
    }
    return i < data.size() && data[i] == QLatin1Char(':');
}

// One value line (s, and its continuation lines for the binary forms, which are then
// taken from the reader). False when it is not a value line this reader understands.
bool parseValueLine(QStringView s, LineReader& lines, QString& name, Value& value) {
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
    // would then read back with a key or a value less. Only the data of a form that stands
    // whole on the first line continues ("hex:", "hex(2):"): the form is known before the
    // join, and the value is saved on one line as it was joined. A line cut in the form
    // itself ("dwor\" and "d:0000000a") would join to a form that, saved on one line,
    // reads back as another value.
    const auto continues = [&] {
        QStringView next;
        if (!lines.peek(next)) return false;
        const QStringView t = next.trimmed();
        return !t.isEmpty() && t[0].unicode() < 128 && isxdigit(t[0].unicode());
    };
    const bool binary = isBinaryForm(data);
    while (binary && data.endsWith(QLatin1Char('\\')) && continues()) {
        QStringView next;
        lines.next(next);
        data.chop(1);
        data += next.trimmed();
    }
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

QString overBudgetText(const QString& path, qint64 budget, qint64 line) {
    return QStringLiteral("Soubor registrů %1je příliš složitý: jeho klíče a hodnoty by v paměti zabraly více než %2 "
                          "(řádek %3). Nebyl načten ani přepsán; opravte jej nebo jej nahraďte zálohou.")
        .arg(path.isEmpty() ? QString() : path + QLatin1Char(' '), sizeText(budget))
        .arg(line);
}

}  // namespace

RegistryFile RegistryFile::parse(const QByteArray& data, const QString& rootName, const QString& filePath) {
    if (data.size() > MaxFileBytes) throw RegistryError(tooLargeText(filePath, data.size()));
    return parseText(decodeFile(data), rootName, filePath);
}

qint64 RegistryFile::parseBudget(qint64 chars) {
    return ParseBudgetPerChar * chars + ParseBudgetBase;
}

RegistryFile RegistryFile::parseText(const QString& text, const QString& rootName, const QString& filePath) {
    RegistryFile file(rootName);
    // Everything the parse builds and keeps is charged to one budget proportional to the
    // text, from the text itself (held while it is read) on; a file past it is refused.
    // Lines kept as written cost 4 bytes a character: their text and the room it grows by.
    const qint64 budget = parseBudget(text.size());
    qint64 cost = 2 * text.size();
    LineReader lines(text);
    const auto charge = [&](qint64 bytes) {
        cost += bytes;
        if (cost > budget) throw RegistryError(overBudgetText(filePath, budget, lines.lineNumber()));
    };
    Node* current = nullptr;  // the section of our root being read
    bool foreign = false;     // inside a section of another root or a deletion section
    bool first = true;        // before the first line that is not blank

    QStringView line;
    while (lines.next(line)) {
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
            if (foreign) {
                charge(4 * (trimmed.size() + 4));
                if (!file.m_foreign.isEmpty()) file.m_foreign += QLatin1String("\r\n");
                file.m_foreign.append(trimmed).append(QLatin1String("\r\n"));
                continue;
            }
            // A key costs its node and name and, when saved, a header of its whole path (a
            // line of 512 one-letter levels makes 512 keys and a quarter of a megabyte of
            // headers).
            current = file.m_root.get();
            qsizetype pathLength = rootName.size();
            if (sep >= 0) {
                // The parts are views of the line: only a new key's name is copied.
                for (const QStringView part : path.mid(sep + 1).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
                    pathLength += part.size() + 1;
                    if (Node* c = current->child(part)) {
                        current = c;
                        continue;
                    }
                    charge(KeyCost + 2 * part.size() + 2 * pathLength);
                    current = current->ensureChild(part.toString());
                }
            }
            // Room for the values that follow, charged as it is made.
            const size_t room = lines.valuesAhead();
            const size_t before = current->entries.capacity();
            current->reserveEntries(room);
            charge(qint64(current->entries.capacity() - before) * qint64(sizeof(RegistryEntry)));
            continue;
        }
        if (foreign) {
            charge(4 * (line.size() + 2));
            file.m_foreign.append(line).append(QLatin1String("\r\n"));
            continue;
        }
        if (!current) {
            charge(4 * (line.size() + 2));
            file.m_preamble.append(line).append(QLatin1String("\r\n"));  // a comment or a line before the first section
            continue;
        }
        QString name;
        Value value;
        if (parseValueLine(line, lines, name, value)) {
            charge(EntryCost + 2 * (name.size() + value.text.size() + value.raw.size()));
            current->setValue(name, value);
        } else {
            charge(4 * (line.size() + 2));
            if (current->keepLine(line)) charge(EntryCost);
        }
    }
    return file;
}

namespace {

// The saved text is written as UTF-8 piece by piece: it never stands as UTF-16 beside it.
void put(QByteArray& out, QStringView text) {
    out += text.toUtf8();
}

void putEscaped(QByteArray& out, QStringView text) {
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\') && text[i] != QLatin1Char('"')) continue;
        put(out, text.mid(from, i - from));
        out += '\\';
        out += char(text[i].unicode());
        from = i + 1;
    }
    put(out, text.mid(from));
}

// "hex(1):" and the text's UTF-16 LE bytes with the closing zero.
void putTextAsHex(QByteArray& out, QStringView text) {
    static const char digits[] = "0123456789abcdef";
    out += "hex(1):";
    bool first = true;
    const auto byte = [&](unsigned b) {
        if (!first) out += ',';
        first = false;
        out += digits[(b >> 4) & 0xf];
        out += digits[b & 0xf];
    };
    for (QChar ch : text) {
        byte(ch.unicode() & 0xff);
        byte(ch.unicode() >> 8);
    }
    byte(0);
    byte(0);
}

void writeNode(QByteArray& out, const RegistryFile::Node& node, const QString& path, bool isRoot) {
    if (!isRoot || node.hasEntries()) {
        out += '[';
        put(out, path);
        out += "]\r\n";
        for (const RegistryEntry& e : node.entries) {
            if (!e.isValue()) {
                put(out, e.text);
                out += "\r\n";
                continue;
            }
            if (e.name().isEmpty()) {
                out += '@';
            } else {
                out += '"';
                putEscaped(out, e.name());
                out += '"';
            }
            out += '=';
            const QStringView data = e.data();
            switch (e.kind) {
                case RegistryEntry::Kind::String:
                    if (data.contains(QLatin1Char('\n')) || data.contains(QLatin1Char('\r'))) {
                        putTextAsHex(out, data);  // a quoted text ends at its line
                    } else {
                        out += '"';
                        putEscaped(out, data);
                        out += '"';
                    }
                    break;
                case RegistryEntry::Kind::DWord:
                    out += QByteArray::number(e.dword, 16).rightJustified(8, '0').prepend("dword:");
                    break;
                case RegistryEntry::Kind::Other:
                case RegistryEntry::Kind::Line:
                    put(out, data);
                    break;
            }
            out += "\r\n";
            // A value that ends with a backslash continued nothing when it was read (or it
            // would not end so); a blank line keeps it from continuing onto the next line
            // when the saved file is read, as one may have done in the file it came from.
            if (e.kind == RegistryEntry::Kind::Other && data.endsWith(QLatin1Char('\\'))) out += "\r\n";
        }
        out += "\r\n";
    }
    for (const RegistryFile::Node* c : node.sortedChildren())
        writeNode(out, *c, path + QLatin1Char('\\') + c->name, false);
}

}  // namespace

QByteArray RegistryFile::serialize() const {
    QByteArray out;
    put(out, kHeader);
    out += "\r\n\r\n";
    put(out, m_preamble);
    if (!m_preamble.isEmpty()) out += "\r\n";
    writeNode(out, *m_root, m_rootName, true);
    // Sections of other roots, as they were read.
    put(out, m_foreign);
    if (!m_foreign.isEmpty()) out += "\r\n";
    return out;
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
            if (e.isValue()) names << e.name().toString();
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
            QString text = decodeFile(data);
            data = QByteArray();
            try {
                file = std::make_shared<const RegistryFile>(RegistryFile::parseText(text, rootName(root), path));
            } catch (const RegistryError& e) {
                problem = e.message();  // past its budget: read as empty, the reason kept
            }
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
    RegistryFile file = RegistryFile::parse(data, rootName(root), path);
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
