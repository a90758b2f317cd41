// GoogleTest printers for Qt values, so that failed expectations show readable text
// instead of bytes. Included by TestDatabase.h; include it in tests of your own that
// compare QString, QStringList, QByteArray or QVariant.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", " : "") << '"' << l[i].toStdString() << '"';
    *os << '}';
}

inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << "QByteArray(" << b.size() << " B: " << b.left(64).toHex(' ').toStdString() << ')';
}

inline void PrintTo(const QVariant& v, std::ostream* os) {
    *os << "QVariant(" << (v.isValid() ? v.typeName() : "invalid") << ", " << v.toString().toStdString()
        << ')';
}
