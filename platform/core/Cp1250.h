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

// The text with every character that Windows-1250 cannot hold written in its letters:
// other scripts in Latin ("Отчёт" -> "Otčët"), accented letters without the accent
// the code page lacks ("ñ" -> "n"), symbols by their nearest text; what has none
// becomes "_". The characters of the code page stay as they are.
QString transliterate(const QString& text);

}  // namespace cp1250
