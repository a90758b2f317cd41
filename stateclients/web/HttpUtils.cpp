/*
 * Turns transport error codes into English texts, tells the media type of raw bytes from their
 * content, and cuts and searches strings. The functions don't depend on one another and share no
 * changing state: the error texts and the signatures sit in constant tables that are only read, so
 * calls may come in any order. A miss shows in the returned value: an unknown code still gets a
 * text, unrecognised bytes get a general type, and a failed search gives 0. Of the arguments, only
 * the text handed to FetchToken is changed.
 */
#include "HttpUtils.h"

#include <QHash>

namespace HttpUtils {

namespace {

// Returns a reference to a table that lives until the program ends, so callers can keep iterators
// into it while they copy a text out. The numbering has gaps, for example 12035 and 12051, and
// WinInetErrorText covers those with its fallback.
const QHash<int, QString>& errorTexts() {
    // Built once, on the first call; C++ makes other threads wait until that is done. Because it
    // is const afterwards, lookups from several threads need no lock.
    static const QHash<int, QString> t = {
        {6, "The handle that was passed to the API has been either invalidated or closed."},
        {18, "There are no more files."},
        {234, "More data is available."},
        {259, "No more data is available."},
        {12001, "No more handles could be generated at this time."},
        {12002, "The request has timed out."},
        {12003, "An extended error was returned from the server. This is typically a string or "
                "buffer containing a verbose error message."},
        {12004, "An internal error has occurred."},
        {12005, "The URL is invalid."},
        {12006, "The URL scheme could not be recognized, or is not supported."},
        {12007, "The server name could not be resolved."},
        {12008, "The requested protocol could not be located."},
        {12009, "A request to query or set an option specified an invalid option value."},
        {12010, "The length of an option supplied is incorrect for the type of option specified."},
        {12011, "The request option cannot be set, only queried."},
        {12012, "The Internet function support is being shut down or unloaded."},
        {12013, "The request to connect and log on to an FTP server could not be completed because "
                "the supplied user name is incorrect."},
        {12014, "The request to connect and log on to an FTP server could not be completed because "
                "the supplied password is incorrect."},
        {12015, "The request to connect to and log on to an FTP server failed."},
        {12016, "The requested operation is invalid."},
        {12017, "The operation was canceled, usually because the handle on which the request was "
                "operating was closed before the operation completed."},
        {12018, "The type of handle supplied is incorrect for this operation."},
        {12019, "The requested operation cannot be carried out because the handle supplied is not "
                "in the correct state."},
        {12020, "The request cannot be made via a proxy."},
        {12021, "A required registry value could not be located."},
        {12022, "A required registry value was located but is an incorrect type or has an invalid "
                "value."},
        {12023, "Direct network access cannot be made at this time."},
        {12024, "An asynchronous request could not be made because a zero context value was "
                "supplied."},
        {12025, "An asynchronous request could not be made because a callback function has not "
                "been set."},
        {12026, "The required operation could not be completed because one or more requests are "
                "pending."},
        {12027, "The format of the request is invalid."},
        {12028, "The requested item could not be located."},
        {12029, "The attempt to connect to the server failed."},
        {12030, "The connection with the server has been terminated."},
        {12031, "The connection with the server has been reset."},
        {12032, "The function needs to redo the request."},
        {12033, "The request to the proxy was invalid."},
        {12034, "A user interface or other blocking operation has been requested."},
        {12036, "The request failed because the handle already exists."},
        {12037, "SSL certificate date that was received from the server is bad. The certificate "
                "is expired."},
        {12038, "SSL certificate common name (host name field) is incorrect."},
        {12039, "The application is moving from a non-SSL to an SSL connection because of a "
                "redirect."},
        {12040, "The application is moving from an SSL to an non-SSL connection because of a "
                "redirect."},
        {12041, "The content is not entirely secure. Some of the content being viewed may have "
                "come from unsecured servers."},
        {12042, "The application is posting and attempting to change multiple lines of text on a "
                "server that is not secure."},
        {12043, "The application is posting data to a server that is not secure."},
        {12044, "The server is requesting client authentication."},
        {12045, "The function is unfamiliar with the Certificate Authority that generated the "
                "server's certificate."},
        {12046, "Client authorization is not set up on this computer."},
        {12047, "The application could not start an asynchronous thread."},
        {12048, "The function could not handle the redirection, because the scheme changed."},
        {12049, "Another thread has a password dialog box in progress."},
        {12050, "The dialog box should be redisplayed."},
        {12052, "The data being submitted to an SSL connection is being redirected to a non-SSL "
                "connection."},
        {12053, "The request requires a CD-ROM to be inserted in the CD-ROM drive to locate the "
                "resource requested."},
        {12054, "The requested resource requires Fortezza authentication."},
        {12055, "The SSL certificate contains errors."},
        {12056, "The SSL certificate was not revoked."},
        {12057, "The revocation check of the SSL certificate failed."},
        {12110, "The requested operation cannot be made on the FTP session handle because an "
                "operation is already in progress."},
        {12111, "The FTP operation was not completed because the session was aborted."},
        {12112, "Passive mode is not available on the server."},
        {12130, "An error was detected while parsing data returned from the Gopher server."},
        {12131, "The request must be made for a file locator."},
        {12132, "An error was detected while receiving data from the Gopher server."},
        {12133, "The end of the data has been reached."},
        {12134, "The supplied locator is not valid."},
        {12135, "The type of the locator is not correct for this operation."},
        {12136, "The requested operation can be made only against a Gopher+ server, or with a "
                "locator that specifies a Gopher+ operation."},
        {12137, "The requested attribute could not be located."},
        {12138, "The locator type is unknown."},
        {12150, "The requested header could not be located."},
        {12151, "The server did not return any headers."},
        {12152, "The server response could not be parsed."},
        {12153, "The supplied header is invalid."},
        {12154, "The request made to query the headers is invalid."},
        {12155, "The header could not be added because it already exists."},
        {12156, "The redirection failed because either the scheme changed or all attempts made "
                "to redirect failed."},
        {12157, "The application experienced an internal error loading the SSL libraries."},
        {12158, "The function was unable to cache the file."},
        {12159, "The required protocol stack is not loaded and the application cannot start "
                "WinSock."},
        {12160, "The HTTP request was not redirected."},
        {12161, "The HTTP cookie requires confirmation."},
        {12162, "The HTTP cookie was declined by the server."},
        {12163, "The Internet connection has been lost."},
        {12164, "The Web site or server indicated is unreachable."},
        {12165, "The designated proxy server cannot be reached."},
        {12166, "There was an error in the automatic proxy configuration script."},
        {12167, "The automatic proxy configuration script could not be downloaded."},
        {12168, "The redirection requires user confirmation."},
        {12169, "SSL certificate is invalid."},
        {12170, "SSL certificate was revoked."},
        {12171, "The function failed due to a security check."},
        {12172, "Initialization of the Internet API has not occurred."},
        {12173, "The MSN SSPI package is needed."},
        {12174, "The Web site instructed the digest package to purge credentials for the "
                "associated realm."},
        {12175, "The content decoding of the response failed."},
    };
    return t;
}

// The length of the signature is passed in, not measured, because signatures may contain zero
// bytes: measured as a C string, "MM\0*" would count as 2 bytes instead of 4.
bool startsWith(const char* data, qsizetype size, const char* magic, qsizetype n) {
    // The size test has to come first: it keeps std::equal from reading past the end of data
    // shorter than the signature, and from touching data at all when there are no bytes.
    return size >= n && std::equal(magic, magic + n, data);
}

}  // namespace

QString WinInetErrorText(int code) {
    auto it = errorTexts().constFind(code);
    // The end iterator must not be dereferenced, so a missing code goes on to the fallback, which
    // keeps the number visible: 12035 gives "Unknown error (code 12035)." The result is therefore
    // never empty.
    if (it != errorTexts().constEnd()) return it.value();
    return QStringLiteral("Unknown error (code %1).").arg(code);
}

// Decides in steps, the first hit winning: binary signature, no bytes, markup opening, then a scan
// for control bytes. The order matters, since formats such as RTF and PostScript can consist of
// printable characters alone and would pass the later scan as plain text. The size is a byte count
// and must not be negative; the data needs no terminating zero.
QString DetectMimeType(const char* data, qsizetype size) {
    struct Sig {
        const char* magic;
        // Must equal the number of bytes in magic without the literal's own terminator; a larger
        // value would compare bytes that don't belong to the signature.
        qsizetype len;
        const char* type;
    };
    // No entry is the beginning of another, so their order doesn't affect the result now. A new
    // entry that extends an existing one must stand before it, or the shorter one would win.
    static const Sig sigs[] = {
        {"%PDF", 4, "application/pdf"},
        {"\x89PNG\r\n\x1a\n", 8, "image/x-png"},
        {"GIF87a", 6, "image/gif"},
        {"GIF89a", 6, "image/gif"},
        {"\xFF\xD8\xFF", 3, "image/pjpeg"},
        {"BM", 2, "image/bmp"},
        {"II*\0", 4, "image/tiff"},
        {"MM\0*", 4, "image/tiff"},
        {"PK\x03\x04", 4, "application/x-zip-compressed"},
        {"\x1F\x8B", 2, "application/x-gzip-compressed"},
        {"MZ", 2, "application/x-msdownload"},
        {"{\\rtf", 5, "text/richtext"},
        {"%!", 2, "application/postscript"},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8, "application/octet-stream"},
    };
    for (const Sig& s : sigs)
        if (startsWith(data, size, s.magic, s.len)) return QString::fromLatin1(s.type);
    if (size == 0) return QStringLiteral("text/plain");
    // Text: markup by its opening, else plain text when no control bytes occur.
    const QByteArray head = QByteArray(data, std::min<qsizetype>(size, 256)).trimmed().toLower();
    // The head is trimmed and in lower case, so "  <?XML version" is recognised too. Only the
    // first 256 bytes are considered, and a markup opening decides the type before any control
    // byte is looked for.
    if (head.startsWith("<?xml")) return QStringLiteral("text/xml");
    if (head.startsWith("<html") || head.startsWith("<!doctype html") || head.startsWith("<head"))
        return QStringLiteral("text/html");
    // Runs over the whole data, not just the head, so a single control byte at the very end still
    // makes the content binary.
    for (qsizetype i = 0; i < size; ++i) {
        // Where char is signed, a byte such as 0xE9 would be -23 and count as a control byte; the
        // cast keeps accented letters in 8-bit or UTF-8 text from turning it into binary.
        const unsigned char c = static_cast<unsigned char>(data[i]);
        // Tab, line feed, carriage return and form feed are ordinary in text. Zero bytes are not
        // let through, so ASCII characters stored as UTF-16 are reported as binary.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            return QStringLiteral("application/octet-stream");
    }
    return QStringLiteral("text/plain");
}

// Lengths come from the arrays, so zero bytes inside either one are kept, and both inputs stay
// unchanged.
QByteArray ConcatBytes(const QByteArray& a, const QByteArray& b) { return a + b; }

// Cuts the part before the first delimiter off the text and returns it, for repeated calls. With
// ";" the text "a;b;c" yields "a" and leaves "b;c", then "b", then "c" with nothing left. A
// leading delimiter yields an empty token. "a;" and "a" both return "a" and leave an empty text,
// so the caller can't tell them apart. The delimiter is matched case-sensitively.
QString FetchToken(QString& text, const QString& delimiter) {
    // An empty delimiter would be found at position 0 and remove nothing, so a caller looping
    // until the text is empty would never finish; treating it as not found hands over everything
    // at once.
    const qsizetype p = delimiter.isEmpty() ? -1 : text.indexOf(delimiter);
    if (p < 0) {
        QString all = text;
        text.clear();
        return all;
    }
    QString token = text.left(p);
    // Skips the whole delimiter, which may be longer than one character. The token has to be taken
    // before this, as the text is overwritten here.
    text = text.mid(p + delimiter.size());
    return token;
}

// Finds the last occurrence, ignoring case, and returns its 1-based position, or 0 when there is
// none. A negative start searches the whole text. For "ab" in "abXAB", start -1 gives 4, while
// start 3 gives 1 because the later match begins after it. A start beyond the end is cut to the
// last character.
int LastPosText(const QString& sub, const QString& text, int start) {
    if (sub.isEmpty() || text.isEmpty()) return 0;
    // start is 1-based: the occurrence must begin at or before it.
    const qsizetype from = start < 0 ? text.size() - 1 : std::min<qsizetype>(start - 1, text.size() - 1);
    // A start of 0 arrives here as -1, which lastIndexOf would take as the last character and
    // search everything; no position lies at or before 0, so the answer is 0.
    if (from < 0) return 0;
    const qsizetype p = text.lastIndexOf(sub, from, Qt::CaseInsensitive);
    // Turns Qt's 0-based index into the 1-based result, which leaves 0 free to mean not found.
    return p < 0 ? 0 : static_cast<int>(p + 1);
}

}  // namespace HttpUtils
