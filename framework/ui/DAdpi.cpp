/*
 * Scales pixel sizes from 96 DPI to the DPI in force, which is looked up anew at each call; the
 * shared override wins while it is positive.
 */
#include "DAdpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace DAdpi {

namespace {
int gDpiOverride = 0;
}

int TDpi::ScreenDpi() {
    if (gDpiOverride > 0) return gDpiOverride;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 96;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    return dpi > 0 ? dpi : 96;
}

void TDpi::SetDpi(int pDpi) {
    gDpiOverride = pDpi > 0 ? pDpi : 0;
}

// At 144 DPI, 15 gives 22 and -15 gives -22.
int TDpi::PrepoctiDpi(int pValue) {
    // 64-bit product: large designed sizes at high DPI must not overflow.
    return static_cast<int>(static_cast<long long>(pValue) * ScreenDpi() / 96);
}

}  // namespace DAdpi
