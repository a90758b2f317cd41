// DAinet: internet, mail and map links.
#pragma once

#include <QString>
#include <QUrl>

namespace DAinet {

// Opens a file, folder or web address with the desktop's program for it (the
// browser, the mail client for "mailto:", the file manager for a folder). Nothing is
// reported when it cannot be opened; the result only tells whether it was handed on.
bool DA_ShellOpen(const QString& pPath);

// The address DA_ShellOpen hands on: a text with a scheme ("https://...",
// "mailto:...", "file:...") as it is, an existing or absolute local path as a file
// address, anything else ("www.example.cz") as the desktop would read a typed address.
QUrl DA_ShellOpenUrl(const QString& pPath);

}  // namespace DAinet
