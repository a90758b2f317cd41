/*
 * Cuts, joins, searches and compares short texts without changing the arguments, except for
 * RemoveEmptyLines, which edits the caller's list. The free functions hold the logic and turn
 * 1-based positions into QString's 0-based ones; out-of-range counts and positions are handled
 * before QString is called. TStringHelper applies some operations to a text it keeps.
 */
#include "StringExtended.h"

namespace StringExtended {

// Searching for "b" in "abcb" from 3 starts at index 2, finds index 3 and returns 4. A failed
// search gives -1, which the added 1 turns into 0.
int PosFrom(const QString& sub, const QString& text, int from) {
    if (sub.isEmpty() || text.isEmpty() || from < 1 || from > text.size()) return 0;
    return static_cast<int>(text.indexOf(sub, from - 1)) + 1;
}

QString TextAfter(const QString& marker, const QString& text) {
    if (marker.isEmpty()) return QString();
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? QString() : text.mid(at + marker.size());
}

QString TextBefore(const QString& marker, const QString& text) {
    if (marker.isEmpty()) return text;
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? text : text.left(at);
}

QString LeftStr(const QString& text, int count) {
    return count <= 0 ? QString() : text.left(count);
}

QString RightStr(const QString& text, int count) {
    return count <= 0 ? QString() : text.right(count);
}

QString CopyFrom(const QString& text, int from) {
    if (from < 1) from = 1;
    return from > text.size() ? QString() : text.mid(from - 1);
}

QString CutRight(const QString& text, int count) {
    if (count <= 0) return text;
    return count >= text.size() ? QString() : text.left(text.size() - count);
}

QString AddSuffix(const QString& suffix, const QString& text) {
    return text.endsWith(suffix, Qt::CaseSensitive) ? text : text + suffix;
}

// With PathEnd::Slash a closing backslash is an ordinary character, so "C:\data\" becomes
// "C:\data\/"; with SlashOrBackslash it stays unchanged.
QString WithTrailingSlash(const QString& path, PathEnd pEnd) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
    if (pEnd == PathEnd::SlashOrBackslash && path.endsWith(QLatin1Char('\\'))) return path;
    return path + QLatin1Char('/');
}

QString AddPrefix(const QString& prefix, const QString& text) {
    return text.startsWith(prefix, Qt::CaseSensitive) ? text : prefix + text;
}

QString RemoveSuffix(const QString& suffix, const QString& text) {
    if (suffix.isEmpty() || !text.endsWith(suffix, Qt::CaseSensitive)) return text;
    return text.left(text.size() - suffix.size());
}

QString RemovePrefix(const QString& prefix, const QString& text) {
    if (prefix.isEmpty() || !text.startsWith(prefix, Qt::CaseSensitive)) return text;
    return text.mid(prefix.size());
}

int CountOccurrences(const QString& sub, const QString& text) {
    if (sub.isEmpty()) return 0;
    QString rest = text;
    int count = 0;
    // The search restarts at the beginning because a removal can form a match further left: in
    // "aabb" the first "ab" is at 1 and the next at 0. Each pass shortens the text, so the loop
    // ends.
    for (qsizetype at = rest.indexOf(sub); at >= 0; at = rest.indexOf(sub)) {
        rest.remove(at, sub.size());
        ++count;
    }
    return count;
}

void RemoveEmptyLines(QStringList& lines) {
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
}

namespace {

// Tabs are not in this list, so they still make two texts differ in SameTextIgnoreBlanks.
QString withoutBlanks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u' ' || u == u'\r' || u == u'\n' || u == 0x00A0) continue;
        out.append(ch);
    }
    return out;
}

}  // namespace

bool TStringHelper::SameTextIgnoreBlanks(const QString& other) const {
    return withoutBlanks(m_text).compare(withoutBlanks(other), Qt::CaseInsensitive) == 0;
}

bool TStringHelper::IsAlphaNumeric() const {
    if (m_text.isEmpty()) return false;
    // Whole code points are tested, since a letter outside the basic plane is two UTF-16 units and
    // neither half is a letter by itself.
    for (char32_t cp : m_text.toUcs4()) {
        if (!QChar::isLetter(cp) && !QChar::isDigit(cp)) return false;
    }
    return true;
}

bool TStringHelper::ContainsDigit() const {
    for (QChar ch : m_text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) return true;
    return false;
}

int TStringHelper::CountOccurrences(const QString& sub) const {
    // The namespace must be written out; the bare name would find this method instead of the free
    // function.
    return StringExtended::CountOccurrences(sub, m_text);
}

}  // namespace StringExtended
