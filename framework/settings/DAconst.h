// DAconst: display names of the product family's programs and the time stamp of
// links to the maker's information centre.
#pragma once

#include <QDateTime>
#include <QString>

namespace DAconst {

// "OLM" -> "OLM 8", "BRASA" -> "BRASA Odpadů", "VARG" -> "VARG 8", "KIMO" -> "KIMO 8"
// (letter case ignored); any other code gives an empty text.
QString DA_GetProgDisplayName(const QString& Code);
// Minutes, month, two-digit year, day and hour: "nnmmyyddhh".
QString DA_GetUrlTimeStamp();
QString DA_GetUrlTimeStamp(const QDateTime& pTime);

}  // namespace DAconst
