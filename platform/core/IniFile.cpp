/*
 * Turns a settings file into a list of text lines and answers reads and writes from that list.
 * Both begin with load(), which returns a copy of the parsed content, taken from the cache while
 * the file's stamp is unchanged. Readers find a line through the index when the copy carries one
 * and by a scan otherwise, so both ways must give the same answer. Writers edit the lines of their
 * copy and pass it to save(), which replaces the whole file and drops the cached content; a later
 * load() then parses the file again.
 */
#include "IniFile.h"

#include <sys/stat.h>
#include <time.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QLocale>
#include <limits>
#include <optional>

#include "Cp1250.h"
#include "FileStamp.h"
#include "SizeText.h"

// The base class gets the text as UTF-8 for what(); message() keeps the QString, so showing it
// needs no conversion back.
IniError::IniError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {

using fileio::sizeText;

}  // namespace

// The three texts go in by one arg() call, which fills the places in a single pass: a "%2" inside
// a file name stays as it is.
IniTooLarge::IniTooLarge(const QString& fileName, qint64 size)
    : IniError(QStringLiteral("Soubor nastavení %1 je příliš velký (%2), smí mít nejvýše %3. Nebyl načten; "
                              "opravte jej nebo jej nahraďte původním.")
                   .arg(fileName, sizeText(size), sizeText(IniFile::MaxFileBytes))),
      m_size(size) {}

// Line ranges of a section: [header, end) with end the next header.
struct Range {
    int header;
    int end;
};

// Its line numbers hold only for the lines it was made from; after an insertion or a removal they
// point elsewhere.
struct IniIndex {
    QHash<QString, Range> sections;  // folded name -> its first section
    QHash<QString, int> keys;        // folded section name, "\n", folded key -> its line
};

// The defaults are what a missing file gives, and so the form in which a new file is saved. Lines
// are held without their line ends.
struct IniFile::Content {
    QStringList lines;
    Encoding encoding = Encoding::Cp1250;
    bool bom = false;
    QString lineEnd = QStringLiteral("\r\n");
    // The first section of each name and the first key of each name in it, made once for
    // the parse that is kept (a key found in constant time, not by a walk of the file).
    std::shared_ptr<const IniIndex> index;
};

namespace {

using fileio::FileStamp;
using fileio::stampIsSettled;
using fileio::stampOf;

}  // namespace

// The stamp means something only while content is set. Copies of an IniFile share one Cache
// through the shared pointer.
struct IniFile::Cache {
    FileStamp stamp;
    std::optional<Content> content;
};

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The cast matters where char is signed: the byte 0xE1 would be -31 there and pass as less than
// 0x80. Empty data counts as ASCII.
bool isAscii(const QByteArray& data) {
    for (char c : data)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A section header: the name between "[" and "]".
std::optional<QString> sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    // "[abc]" has its bracket at 4, so mid(1, 3) gives "abc". Text after the bracket is ignored,
    // and without a bracket the name runs to the end of the line.
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

// A key line "key=value"; comments and lines without "=" are none.
std::optional<KeyLine> keyLine(const QString& line) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // "=x" has its sign at 0 and therefore no key.
    if (eq <= 0) return std::nullopt;
    KeyLine k{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
    if (k.key.isEmpty()) return std::nullopt;
    // Two characters at least, so that a lone quote is not taken for both ends of a pair. Blanks
    // inside the quotes survive, as the trimming came before: a=" x " gives " x ".
    if (k.value.size() >= 2) {
        const QChar q = k.value.front();
        if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && k.value.back() == q)
            k.value = k.value.mid(1, k.value.size() - 2);
    }
    return k;
}

// Line ranges of the sections of one name.
QList<Range> sectionRanges(const QStringList& lines, const QString& section) {
    QList<Range> ranges;
    int open = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name) continue;
        // A header of whatever name ends the open range. For the lines "[A]", "x=1", "[B]", "[a]"
        // and the name "A" the ranges are {0, 2} and {3, 4}.
        if (open >= 0) {
            ranges.append({open, i});
            open = -1;
        }
        if (sameName(*name, section)) open = i;
    }
    if (open >= 0) ranges.append({open, static_cast<int>(lines.size())});
    return ranges;
}

std::optional<Range> firstSection(const QStringList& lines, const QString& section) {
    const QList<Range> r = sectionRanges(lines, section);
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

// Gives the line number of the first match or -1; the header line itself is not looked at.
int findKey(const QStringList& lines, const Range& r, const QString& key) {
    for (int i = r.header + 1; i < r.end; ++i) {
        const auto k = keyLine(lines[i]);
        if (k && sameName(k->key, key)) return i;
    }
    return -1;
}

// A line of the file cannot contain "\n", so the separator keeps section "a" with key "bc" apart
// from section "ab" with key "c".
QString keyOf(const QString& section, const QString& key) {
    return section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded();
}

// One pass that must agree with firstSection and findKey: the first section of a name and the
// first key in it win, and lines before the first header belong to no section.
std::shared_ptr<const IniIndex> makeIndex(const QStringList& lines) {
    auto index = std::make_shared<IniIndex>();
    QString open;  // the folded name of the first section of its name being read; empty: none
    int openAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            // The finished section is entered before the new name is looked up; otherwise an "[a]"
            // straight after "[A]" would not be seen as a repetition.
            if (openAt >= 0) index->sections.insert(open, {openAt, i});
            open = name->toCaseFolded();
            openAt = index->sections.contains(open) ? -1 : i;
            continue;
        }
        if (openAt < 0) continue;
        if (const auto k = keyLine(lines[i])) {
            const QString key = open + QLatin1Char('\n') + k->key.toCaseFolded();
            if (!index->keys.contains(key)) index->keys.insert(key, i);
        }
    }
    if (openAt >= 0) index->sections.insert(open, {openAt, static_cast<int>(lines.size())});
    return index;
}

// The sign comes first, then the base: "-0x10" gives -16 and "$1F" gives 31. A bare "0x" stays
// decimal and fails at its "x".
std::optional<qint64> parseInteger(const QString& text) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && t.size() > 2) {
        base = 16;
        t.remove(0, 2);
    } else if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    }
    if (t.isEmpty()) return std::nullopt;
    // toLongLong would accept a sign of its own, so "--5" has to be refused here, where only
    // digits may be left.
    for (QChar c : t)
        if (!(base == 16 ? (c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c)) : c.isDigit()))
            return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, base);
    if (!ok) return std::nullopt;
    return negative ? -v : v;
}

}  // namespace

namespace {

std::optional<Range> firstOf(const IniFile::Content& c, const QString& section) {
    if (!c.index) return firstSection(c.lines, section);
    const auto it = c.index->sections.constFind(section.toCaseFolded());
    if (it == c.index->sections.constEnd()) return std::nullopt;
    return *it;
}

}  // namespace

// The file is not touched yet. The Cache is made here because load() and save() use it without a
// null check.
IniFile::IniFile(const QString& fileName) : m_fileName(fileName), m_cache(std::make_shared<Cache>()) {}

IniFile::Content IniFile::load() const {
    // Taken before the read, to be compared with a second stamp after it.
    const FileStamp stamp = stampOf(m_fileName);
    if (m_cache->content && m_cache->stamp == stamp) return *m_cache->content;
    // Dropped first, so that an exception below leaves no old content behind.
    m_cache->content.reset();
    Content c;
    QFile f(m_fileName);
    if (!f.exists()) return c;
    if (stamp.size > MaxFileBytes) throw IniTooLarge(m_fileName, stamp.size);
    if (!f.open(QIODevice::ReadOnly))
        throw IniError(QStringLiteral("Soubor %1 nelze číst: %2").arg(m_fileName, f.errorString()));
    // Never more than the bound, also of a file that grows while it is read.
    QByteArray data = f.read(MaxFileBytes + 1);
    // Exactly 4194304 bytes pass; one more is refused. The read stops at that extra byte, so the
    // size for the message is asked of the file.
    if (data.size() > MaxFileBytes) throw IniTooLarge(m_fileName, qMax<qint64>(data.size(), f.size()));
    f.close();
    if (parsedHook) parsedHook(m_fileName);
    QString text;
    if (data.startsWith("\xFF\xFE")) {
        c.encoding = Encoding::Utf16;
        c.bom = true;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec.decode(data.mid(2));
    } else if (data.startsWith("\xEF\xBB\xBF")) {
        c.encoding = Encoding::Utf8;
        c.bom = true;
        text = QString::fromUtf8(data.mid(3));
    } else if (!isAscii(data)) {
        // Bytes that are not valid UTF-8 are read again as Windows-1250, the encoding Content
        // starts with.
        QStringDecoder dec(QStringDecoder::Utf8);
        text = dec.decode(data);
        if (dec.hasError()) {
            text = cp1250::decode(data);
        } else {
            c.encoding = Encoding::Utf8;
        }
    } else {
        text = QString::fromLatin1(data);
    }
    // One CR LF decides for the whole file: with mixed ends, a save writes CR LF throughout. Text
    // without a line end keeps the default.
    if (text.contains(QLatin1String("\r\n")))
        c.lineEnd = QStringLiteral("\r\n");
    else if (text.contains(QLatin1Char('\n')))
        c.lineEnd = QStringLiteral("\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The last line end closes a line and begins none: "a\nb\n" must split into two lines, not
    // three. save() puts that end back.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (!text.isEmpty()) c.lines = text.split(QLatin1Char('\n'));
    // Kept only when the file did not change while it was read and cannot change unseen.
    if (stampOf(m_fileName) == stamp && stampIsSettled(stamp)) {
        // Built only for content that is kept. A copy returned without an index makes the readers
        // scan, which gives the same result more slowly.
        c.index = makeIndex(c.lines);
        m_cache->stamp = stamp;
        m_cache->content = c;
    }
    return c;
}

void IniFile::save(const Content& c) const {
    // Dropped whether the save succeeds or fails, so the next load() reads what is really on disc.
    // The caller's c is its own copy and is not affected.
    m_cache->content.reset();
    QString text = c.lines.join(c.lineEnd);
    if (!c.lines.isEmpty()) text += c.lineEnd;
    QByteArray data;
    switch (c.encoding) {
        case Encoding::Cp1250:
            data = cp1250::encode(text);
            break;
        case Encoding::Utf8:
            if (c.bom) data = "\xEF\xBB\xBF";
            data += text.toUtf8();
            break;
        case Encoding::Utf16: {
            // This encoder writes no byte order mark unless told to, so the mark is put in by
            // hand.
            QStringEncoder enc(QStringEncoder::Utf16LE);
            data = "\xFF\xFE";
            data += QByteArray(enc.encode(text));
            break;
        }
    }

    const QFileInfo info(m_fileName);
    const bool existed = info.exists();
    // Read now, since commit() puts a new file in place of the old one.
    const QFileDevice::Permissions oldPerms = existed ? info.permissions() : QFileDevice::Permissions();
    if (!QDir().mkpath(info.absolutePath()))
        throw IniError(QStringLiteral("Soubor %1 nelze uložit: nelze vytvořit složku").arg(m_fileName));
    QSaveFile out(m_fileName);
    if (!out.open(QIODevice::WriteOnly))
        throw IniError(QStringLiteral("Soubor %1 nelze uložit: %2").arg(m_fileName, out.errorString()));
    // Owner-only wins over the old permissions. For a new file without it the value stays empty
    // and the system's default applies.
    QFileDevice::Permissions perms;
    if (m_ownerOnly)
        perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    else if (existed)
        perms = oldPerms;
    // Set before the first byte is written, not only once the text is in the file.
    if (perms) out.setPermissions(perms);
    // After a short write commit() is not reached, and the old file stays.
    if (out.write(data) != data.size() || !out.commit()) {
        // Copied before cancelWriting(), so the message tells of the write or commit that failed.
        const QString err = out.errorString();
        out.cancelWriting();
        throw IniError(QStringLiteral("Soubor %1 nelze uložit: %2").arg(m_fileName, err));
    }
    if (perms) QFile::setPermissions(m_fileName, perms);
}

IniFile::Encoding IniFile::encoding() const {
    return load().encoding;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const Content c = load();
    if (c.index) {
        const auto it = c.index->keys.constFind(keyOf(section, key));
        // The index holds only lines that keyLine accepted, so its result can be used without a
        // check. A key with an empty value gives the empty text, not the default.
        return it == c.index->keys.constEnd() ? defaultValue : keyLine(c.lines[*it])->value;
    }
    const auto r = firstSection(c.lines, section);
    if (!r) return defaultValue;
    const int i = findKey(c.lines, *r, key);
    if (i < 0) return defaultValue;
    return keyLine(c.lines[i])->value;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const auto v = parseInteger(readString(section, key, QString()));
    // A missing key arrives as an empty text, which is no integer. "0xFFFFFFFF" is 4294967295,
    // beyond int, and gives the default rather than -1.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*v);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

// Three cases: no such section (header and key go to the end of the file), a key already there
// (its line is replaced), or a new key in a known section. The index is not used after an edit, as
// its numbers would be out of date.
void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Content c = load();
    const QString line = key.trimmed() + QLatin1Char('=') + value;
    const auto r = firstSection(c.lines, section);
    if (!r) {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!c.lines.isEmpty() && !c.lines.last().trimmed().isEmpty()) c.lines.append(QString());
        c.lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        c.lines.append(line);
        save(c);
        return;
    }
    const int i = findKey(c.lines, *r, key);
    if (i >= 0) {
        // Keep the key as the file spells it.
        c.lines[i] = keyLine(c.lines[i])->key + QLatin1Char('=') + value;
    } else {
        // With the header at 0, "a=1" at 1 and a blank line at 2, the new key goes in at 2, ahead
        // of the blank. A section without keys gets it right under its header.
        int after = r->header;
        for (int j = r->header + 1; j < r->end; ++j)
            if (keyLine(c.lines[j])) after = j;
        c.lines.insert(after + 1, line);
    }
    save(c);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const {
    const Content c = load();
    if (c.index) return c.index->sections.contains(section.toCaseFolded());
    return firstSection(c.lines, section).has_value();
}

// Only the first section of the name is searched; a key with an empty value exists.
bool IniFile::valueExists(const QString& section, const QString& key) const {
    const Content c = load();
    if (c.index) return c.index->keys.contains(keyOf(section, key));
    const auto r = firstSection(c.lines, section);
    return r && findKey(c.lines, *r, key) >= 0;
}

QStringList IniFile::sections() const {
    // Each name once, compared without case: a set of the names seen (a file of thousands
    // of sections would otherwise cost the square of their number).
    QStringList names;
    QSet<QString> seen;
    // The loop binds to a member of the temporary Content, which keeps the whole temporary alive
    // until the loop ends.
    for (const QString& line : load().lines) {
        const auto name = sectionName(line);
        if (name && !seen.contains(name->toCaseFolded())) {
            seen.insert(name->toCaseFolded());
            names << *name;
        }
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    const Content c = load();
    QStringList names;
    QSet<QString> seen;
    const auto r = firstOf(c, section);
    if (!r) return names;
    for (int i = r->header + 1; i < r->end; ++i)
        if (const auto k = keyLine(c.lines[i]); k && !seen.contains(k->key.toCaseFolded())) {
            seen.insert(k->key.toCaseFolded());
            names << k->key;
        }
    return names;
}

// The lines are rebuilt from their parsed parts: a = "x" comes out as a=x.
QStringList IniFile::sectionValues(const QString& section) const {
    const Content c = load();
    QStringList out;
    const auto r = firstOf(c, section);
    if (!r) return out;
    QSet<QString> seen;
    for (int i = r->header + 1; i < r->end; ++i) {
        const auto k = keyLine(c.lines[i]);
        if (!k || seen.contains(k->key.toCaseFolded())) continue;
        seen.insert(k->key.toCaseFolded());
        out << k->key + QLatin1Char('=') + k->value;
    }
    return out;
}

void IniFile::eraseSection(const QString& section) {
    Content c = load();
    const QList<Range> ranges = sectionRanges(c.lines, section);
    if (ranges.isEmpty()) return;
    // From the last range to the first, so that the earlier line numbers stay right: with {0, 2}
    // and {3, 4}, removing the first would move the second header to 1. Comments up to the next
    // header go with the section.
    for (auto it = ranges.crbegin(); it != ranges.crend(); ++it)
        c.lines.remove(it->header, it->end - it->header);
    save(c);
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    Content c = load();
    const auto r = firstSection(c.lines, section);
    if (!r) return;
    const int i = findKey(c.lines, *r, key);
    // Nothing to delete means no save: the file is not rewritten.
    if (i < 0) return;
    // Only the first line of that key goes; if the section repeats the key, the next one is read
    // from now on.
    c.lines.removeAt(i);
    save(c);
}
