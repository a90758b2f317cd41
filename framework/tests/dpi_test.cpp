// Scaling of pixel sizes designed at 96 DPI.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "DAdpi.h"

using DAdpi::TDpi;

namespace {

class DpiTest : public ::testing::Test {
  protected:
    // The override is static and would outlive the test, so each test ends by clearing it with 0.
    void TearDown() override { TDpi::SetDpi(0); }
};

}  // namespace

TEST_F(DpiTest, ScalesByTheScreenDpiAndTruncatesTowardZero) {
    struct Case {
        int dpi;
        int value;
        int expected;
    };
    // The result is value * dpi / 96 with the fraction dropped: 254 * 120 / 96 = 317.5 gives 317,
    // and 274 gives 342 from 342.5.
    const Case cases[] = {
        {96, 254, 254}, {120, 254, 317},  {144, 254, 381}, {120, 274, 342}, {120, 3, 3},  // 3.75
        {144, 1, 1},                                                                      // 1.5
        {120, -3, -3},                                                                    // -3.75 toward zero
        {120, 0, 0},    {192, 634, 1268},
    };
    for (const Case& c : cases) {
        TDpi::SetDpi(c.dpi);
        EXPECT_EQ(TDpi::PrepoctiDpi(c.value), c.expected) << c.value << " at " << c.dpi << " DPI";
    }
}

TEST_F(DpiTest, WithoutOverrideTheScreenOfQtDecides) {
    TDpi::SetDpi(120);
    TDpi::SetDpi(0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenDpi =
        screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
    EXPECT_EQ(TDpi::ScreenDpi(), screenDpi);
    // 960 is ten times 96, so the expected value is exactly ten times the screen's DPI and no
    // rounding hides a difference.
    EXPECT_EQ(TDpi::PrepoctiDpi(960), 960 * screenDpi / 96);
}
