// StringExtended: small text operations that QString lacks.
//
// Positions are 1-based and count characters (UTF-16 units). Nothing here raises for
// odd input. Beginnings and endings are compared exactly (letter case counts).
#pragma once

#include <QString>
#include <QStringList>

namespace StringExtended {

// Position of the first occurrence of Sub at or after From; 0 when Sub or Text is
// empty, From is below 1 or Sub does not occur there.
int PosFrom(const QString& sub, const QString& text, int from);
// Text after the first occurrence of Marker; empty when Marker does not occur.
QString TextAfter(const QString& marker, const QString& text);
// Text before the first occurrence of Marker; the whole Text when it does not occur.
QString TextBefore(const QString& marker, const QString& text);
QString LeftStr(const QString& text, int count);   // the first Count characters
QString RightStr(const QString& text, int count);  // the last Count characters
QString CopyFrom(const QString& text, int from);   // from position From to the end
QString CutRight(const QString& text, int count);  // without the last Count characters
// Text followed by Suffix unless it already ends with it ("C:\data" -> "C:\data\").
QString AddSuffix(const QString& suffix, const QString& text);
// Prefix followed by Text unless Text already starts with it.
QString AddPrefix(const QString& prefix, const QString& text);
QString RemoveSuffix(const QString& suffix, const QString& text);
// Which endings already close a folder's path for WithTrailingSlash.
enum class PathEnd {
    Slash,           // only "/"
    SlashOrBackslash,  // "/" or "\" (a folder typed in Windows style in settings or data)
};
// A folder's path with a closing "/" ("/tmp" -> "/tmp/"); an empty path stays empty (the
// current folder), one that already ends with a separator (pEnd) as it is. The one way
// a separator is appended to a folder's path before a file name is added to it.
QString WithTrailingSlash(const QString& path, PathEnd pEnd = PathEnd::Slash);
QString RemovePrefix(const QString& prefix, const QString& text);
// How many times the first occurrence of Sub can be removed from Text until none is
// left. A removal joins its neighbours, so "ab" in "aabb" counts 2. Empty Sub: 0.
int CountOccurrences(const QString& sub, const QString& text);

// Keeps, in order, only the lines whose trimmed text is not empty (kept lines stay
// as they were).
void RemoveEmptyLines(QStringList& lines);

// Operations on one text, written as methods: StringExtended::TStringHelper(s).IsAlphaNumeric().
class TStringHelper {
  public:
    explicit TStringHelper(const QString& text) : m_text(text) {}

    // Equal, letter case ignored, after removing blanks, CR, LF and no-break spaces.
    bool SameTextIgnoreBlanks(const QString& other) const;
    // Not empty and every character a letter or a decimal digit of any script.
    bool IsAlphaNumeric() const;
    // Contains any of the digits 0 to 9.
    bool ContainsDigit() const;
    // CountOccurrences(sub, text) on this text.
    int CountOccurrences(const QString& sub) const;

  private:
    QString m_text;  // implicitly shared copy
};

// The same operations as class functions.
struct TStringExtended {
    static int PosFrom(const QString& sub, const QString& text, int from) {
        return StringExtended::PosFrom(sub, text, from);
    }
    static QString TextAfter(const QString& marker, const QString& text) {
        return StringExtended::TextAfter(marker, text);
    }
    static QString LeftStr(const QString& text, int count) { return StringExtended::LeftStr(text, count); }
    static QString RemoveSuffix(const QString& suffix, const QString& text) {
        return StringExtended::RemoveSuffix(suffix, text);
    }
    static QString RemovePrefix(const QString& prefix, const QString& text) {
        return StringExtended::RemovePrefix(prefix, text);
    }
    static QString CopyFrom(const QString& text, int from) { return StringExtended::CopyFrom(text, from); }
};

}  // namespace StringExtended
