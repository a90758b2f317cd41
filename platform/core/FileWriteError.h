// fileio: why a file could not be written, in the words a Czech user reads. Qt words a
// failed write by the system's text of its errno ("No space left on device"), or by
// "Unknown error" where a saved file's commit failed without a reason; every export and
// save of the programs tells its failure through this one routine.
//
//   QSaveFile f(path);
//   if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
//       throw MyError(fileio::writeErrorText(f));   // "Na disku není dost místa."
//
// A full disc, an exceeded quota, a read-only disc, a refused access, a file too large,
// a disc's input/output failure and a missing folder have their Czech sentences; a failure
// without its reason is a full disc where the file's folder has no room left, else
// "Neznámá chyba zápisu."; any other reason is the system's own text.
#pragma once

#include <QFileDevice>
#include <QString>

namespace fileio {

QString writeErrorText(const QFileDevice& file);

}  // namespace fileio
