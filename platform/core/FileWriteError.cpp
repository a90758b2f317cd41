#include "FileWriteError.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace fileio {

QString writeErrorText(const QFileDevice& file) {
    // Qt words a failed call by the system's text of its errno (strerror): the errno
    // is found again by that text.
    static const struct {
        int err;
        const char* text;
    } known[] = {
        {ENOSPC, "Na disku není dost místa."},
        {EDQUOT, "Byla překročena kvóta místa na disku."},
        {EROFS, "Disk je určen jen pro čtení."},
        {EACCES, "Přístup byl odepřen."},
        {EPERM, "Přístup byl odepřen."},
        {EFBIG, "Soubor je příliš velký."},
        {EIO, "Chyba vstupu nebo výstupu disku."},
        {ENOENT, "Složka souboru neexistuje."},
    };
    const QString said = file.errorString().trimmed();
    for (const auto& k : known)
        if (said == QString::fromLocal8Bit(std::strerror(k.err))) return QString::fromUtf8(k.text);
    // A failure without its reason (QSaveFile's commit, "Unknown error"): a full disc
    // shows in its free space.
    const QString name = file.fileName();
    if (!name.isEmpty()) {
        const QStorageInfo disc(QFileInfo(name).absolutePath());
        if (disc.isValid() && disc.bytesAvailable() <= 0) return QString::fromUtf8(known[0].text);
    }
    if (said.isEmpty() || said == QLatin1String("Unknown error")) return QStringLiteral("Neznámá chyba zápisu.");
    return said;
}

}  // namespace fileio
