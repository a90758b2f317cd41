// fileio::sizeText: a size as the settings readers' Czech messages give it: "16 MB",
// "9,7 MB" (one decimal where the size is no whole number of megabytes), "812 kB" (below
// a megabyte, kilobytes rounded up).
#pragma once

#include <QString>

namespace fileio {

QString sizeText(qint64 bytes);

}  // namespace fileio
