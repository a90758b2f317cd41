// LauncherArt: the pictures of the launcher's window, drawn by the program: the row
// icons (database server, database, product) and the maker's logo and emblem.
#pragma once

#include <QColor>
#include <QPixmap>

namespace LauncherArt {

// The colours of the window.
inline const QColor cNavy(0x1B, 0x2E, 0x6B);
inline const QColor cPanelTop(0x1F, 0x3A, 0x7A);
inline const QColor cPanelBottom(0x34, 0x62, 0xB0);

// Row icons, pSize by pSize pixels.
QPixmap ServerIcon(int pSize = 32);
QPixmap DatabaseIcon(int pSize = 32);
QPixmap ProductIcon(int pSize = 32);

// The maker's emblem (square) and its name written out, for the dark side panel.
QPixmap MakerEmblem(int pSize = 56);
QPixmap MakerLogo(int pWidth = 124, int pHeight = 30);

}  // namespace LauncherArt
