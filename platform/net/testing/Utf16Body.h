// Bodies in UTF-16 for the doubles' answers, as some peers send them.
#pragma once

#include <QByteArray>
#include <QString>

namespace net::testing {

// The text in UTF-16 with its byte-order mark, little or big endian.
inline QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    }
    return out;
}

}  // namespace net::testing
