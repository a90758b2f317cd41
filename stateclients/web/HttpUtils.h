// HttpUtils: small routines of the HTTP client: error texts, content sniffing, byte and
// text helpers.
#pragma once

#include <QByteArray>
#include <QString>

namespace HttpUtils {

// Error codes of the HTTP client: the Windows codes 6, 18, 234, 259 and the internet
// codes 12001 ... 12175, as the client's errors carry them.
inline constexpr int ERROR_INVALID_HANDLE = 6;
inline constexpr int ERROR_NO_MORE_FILES = 18;
inline constexpr int ERROR_MORE_DATA = 234;
inline constexpr int ERROR_NO_MORE_ITEMS = 259;
inline constexpr int ERROR_INTERNET_TIMEOUT = 12002;
inline constexpr int ERROR_INTERNET_INTERNAL_ERROR = 12004;
inline constexpr int ERROR_INTERNET_INVALID_URL = 12005;
inline constexpr int ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006;
inline constexpr int ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
inline constexpr int ERROR_INTERNET_OPERATION_CANCELLED = 12017;
inline constexpr int ERROR_INTERNET_CANNOT_CONNECT = 12029;
inline constexpr int ERROR_INTERNET_CONNECTION_ABORTED = 12030;
inline constexpr int ERROR_INTERNET_CONNECTION_RESET = 12031;
inline constexpr int ERROR_INTERNET_SEC_CERT_CN_INVALID = 12038;
inline constexpr int ERROR_INTERNET_CLIENT_AUTH_CERT_NEEDED = 12044;
inline constexpr int ERROR_INTERNET_INVALID_CA = 12045;
inline constexpr int ERROR_HTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr int ERROR_HTTP_REDIRECT_FAILED = 12156;
inline constexpr int ERROR_INTERNET_SECURITY_CHANNEL_ERROR = 12157;
inline constexpr int ERROR_INTERNET_SEC_INVALID_CERT = 12169;

// The English description of an error code; for codes outside the client's table
// "Unknown error (code N)."
QString WinInetErrorText(int code);

// The MIME type of the bytes by their content (signatures of common formats, else
// "text/plain" for text and "application/octet-stream" for anything else).
QString DetectMimeType(const char* data, qsizetype size);
inline QString DetectMimeType(const QByteArray& bytes) {
    return DetectMimeType(bytes.constData(), bytes.size());
}

// a followed by b.
QByteArray ConcatBytes(const QByteArray& a, const QByteArray& b);

// The text up to the first delimiter; `text` keeps what follows the delimiter. Without a
// delimiter the whole text is returned and `text` emptied.
QString FetchToken(QString& text, const QString& delimiter);

// The 1-based position of the last occurrence of sub in text that starts at or before
// start (start below 0: the end of the text), case-insensitive; 0 when none.
int LastPosText(const QString& sub, const QString& text, int start = -1);

}  // namespace HttpUtils
