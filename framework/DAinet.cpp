/*
 * Turns a text into an address, trying a scheme, then a local path, then a typed address, and
 * hands it to the desktop.
 */
#include "DAinet.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace DAinet {

QUrl DA_ShellOpenUrl(const QString& pPath) {
    const QString path = pPath.trimmed();
    if (path.isEmpty()) return QUrl();
    // A scheme of two or more letters; "C:" is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(path).hasMatch()) {
        const QUrl url(path, QUrl::TolerantMode);
        // A text with a scheme that does not parse falls through to the later readings.
        if (url.isValid()) return url;
    }
    if (QDir::isAbsolutePath(path) || QFileInfo::exists(path)) {
        return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    }
    return QUrl::fromUserInput(path);
}

bool DA_ShellOpen(const QString& pPath) {
    const QUrl url = DA_ShellOpenUrl(pPath);
    // Blank text gives an empty address and stops here.
    if (!url.isValid() || url.isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace DAinet
