// DAScriptText: what the two SQL script runners of the system share – reading a
// script file line by line in its encoding, and telling string literals and comments
// apart from the statement text, as Firebird's isql does.
//
// The framework's runner (DIdedi::DA_RunSqlScript) and the update's runner
// (uUpg::TUpgScriptRun) keep their own rules for control lines and terminators; both
// read through TDAScriptFile and scan with TDASqlScanner.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace DAScriptText {

enum class TDAScriptEncoding { Cp1250, Utf8 };

// Decides the encoding of script bytes: a UTF-8 byte order mark, or bytes that are
// valid UTF-8 and hold at least one non-ASCII byte, mean UTF-8; anything else is
// Windows-1250 (the default of the maker's scripts).
TDAScriptEncoding DA_ScriptEncoding(const QByteArray& pBytes);

// A script file read line by line without holding it in memory. "\n", "\r\n" and a
// lone "\r" end a line. The first pass (Open) counts the lines and decides the
// encoding; the lines are then read from the start with NextLine. A byte order mark
// is not part of the first line.
class TDAScriptFile {
  public:
    explicit TDAScriptFile(const QString& pPath);
    ~TDAScriptFile();
    TDAScriptFile(const TDAScriptFile&) = delete;
    TDAScriptFile& operator=(const TDAScriptFile&) = delete;

    // Opens the file and makes the first pass. False when it cannot be opened or
    // read; ErrorString() then says why.
    bool Open();
    QString ErrorString() const { return fvError; }
    int LineCount() const { return fvLineCount; }
    TDAScriptEncoding Encoding() const { return fvEncoding; }

    // The next line (without its line end); false at the end of the file or after a
    // read error (Failed() tells them apart).
    bool NextLine(QString& pLine);
    bool Failed() const { return fvFailed; }
    void Close();

  private:
    bool readLineBytes(QByteArray& pLine);
    bool fill();
    void rewind();

    QFile fvFile;
    QString fvError;
    int fvLineCount = 0;
    TDAScriptEncoding fvEncoding = TDAScriptEncoding::Cp1250;
    qint64 fvStart = 0;  // after the byte order mark
    QByteArray fvBuf;
    qsizetype fvPos = 0;
    bool fvSkipLf = false;
    bool fvEof = false;
    bool fvFailed = false;
};

// One scanned line: the statement text with comments removed, and the same text with
// the inside of every string literal and quoted identifier blanked out ("bare"), so
// that keywords and terminators are looked for outside them. Both have the same
// length, position for position.
struct TDAScannedLine {
    QString Code;
    QString Bare;
    bool StartsInLiteral = false;  // the line began inside an open literal
    bool StartsInComment = false;  // the line began inside an open block comment
};

// Scans lines of a script one after another, carrying open literals ('...', "...",
// with doubled quotes inside) and block comments across lines. "--" starts a comment
// to the end of the line; "/*" ... "*/" a block comment (replaced by a blank where it
// stands between two pieces of text). Neither counts inside a literal.
class TDASqlScanner {
  public:
    void Scan(const QString& pLine, TDAScannedLine& pOut);
    bool InLiteral() const { return fvQuote != 0; }
    bool InComment() const { return fvInComment; }
    void Reset() {
        fvQuote = 0;
        fvInComment = false;
    }

    // Position of pWhat in pBare at or after pFrom (outside literals, since the
    // literals of a bare text hold no characters but blanks), -1 when absent.
    static qsizetype Find(const QString& pBare, const QString& pWhat, qsizetype pFrom = 0);

  private:
    char16_t fvQuote = 0;
    bool fvInComment = false;
};

}  // namespace DAScriptText
