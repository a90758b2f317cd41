// DAdpi: scaling of pixel sizes designed at 96 DPI to the screen.
#pragma once

namespace DAdpi {

class TDpi {
  public:
    // pValue designed at 96 DPI, scaled to the screen: pValue * DPI / 96, truncated
    // toward zero.
    static int PrepoctiDpi(int pValue);

    // The screen's logical pixels per inch (vertical axis) as Qt reports it for the
    // primary screen; 96 when there is no screen. An override set by SetDpi wins.
    static int ScreenDpi();
    // Replaces the screen's DPI (tests, forced scaling); 0 goes back to the screen.
    static void SetDpi(int pDpi);
};

}  // namespace DAdpi
