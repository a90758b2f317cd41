/*
 * Turns a byte count into Czech text, in megabytes or kilobytes.
 */
#include "SizeText.h"

#include <QLocale>

namespace fileio {

QString sizeText(qint64 bytes) {
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    if (bytes >= 1024 * 1024)
        return czech.toString(double(bytes) / (1024.0 * 1024.0), 'f', bytes % (1024 * 1024) ? 1 : 0) +
               QStringLiteral(" MB");
    // Rounding up keeps one byte from showing as 0 kB.
    return czech.toString((bytes + 1023) / 1024) + QStringLiteral(" kB");
}

}  // namespace fileio
