// Windows-1250 (Central European) text conversion, independent of the process locale.
#pragma once

#include <QByteArray>
#include <QString>

namespace cp1250 {

// Characters that Windows-1250 cannot hold become '?'.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);
bool canEncode(const QString& text);

}  // namespace cp1250
