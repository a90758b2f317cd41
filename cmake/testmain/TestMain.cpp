// Test entry shared by every test program: a private folder for the program's home,
// temporary files and settings (TestRoot.h), a QApplication on the offscreen platform
// (widgets, timers and event loops work as in the programs), then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include "TestRoot.h"

int main(int argc, char** argv) {
    nerta::testing::TestRoot root(argc > 0 ? argv[0] : nullptr);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    root.finish(result);
    return result;
}
