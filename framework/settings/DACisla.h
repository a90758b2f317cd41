// DACisla: counts and other whole numbers as users read them, in the programs' one
// Czech number format (DAFormatSettings.h).
//
//   lblPocet->setText(QStringLiteral("Počet id. listů: %1").arg(DAFormatSettings::FormatCount(n)));
//
// The thousands space is a no-break space (U+00A0): a wrapped label or a print's cell
// never breaks a number inside.
#pragma once

#include <QChar>
#include <QString>

namespace DAFormatSettings {

// The thousands space of FormatCount (the no-break space).
inline constexpr QChar kCountSeparator{0x00A0};

// 1234 -> "1\u00A0234", -56789 -> "-56\u00A0789", 999 -> "999"; the whole range of qint64.
QString FormatCount(qint64 value);

}  // namespace DAFormatSettings
