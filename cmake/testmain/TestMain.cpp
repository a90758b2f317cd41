// Test entry shared by every test program: a private folder for the program's home,
// temporary files and settings (TestRoot.h), a QApplication on the offscreen platform
// (widgets, timers and event loops work as in the programs), then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include "ActionGuard.h"
#include "TestRoot.h"

namespace {

// As the programs' application object: an exception that left an event handler goes
// to the guard's failure handler (the framework's box and log line where a test
// installs it) instead of ending the test program.
class GuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        return guard::notify(receiver, [&] { return QApplication::notify(receiver, event); });
    }
};

}  // namespace

int main(int argc, char** argv) {
    nerta::testing::TestRoot root(argc > 0 ? argv[0] : nullptr);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        GuardedApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    root.finish(result);
    return result;
}
