// A program started as the products start theirs (DAguard::TDAApplication, the log file
// of its own), whose button has a handler connected without the guard that throws, as a
// handler of a form written past the rules would. The test (guardapp_test.cpp) clicks
// the button through posted mouse events, then asks the program whether it runs on:
// "běží dál" on standard output, exit code 0.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdio>

#include "DAerror.h"
#include "DAguard.h"
#include "DAlogFile.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    DAguard::TDAApplication app(argc, argv);
    DAlog::DA_InstallLogFile(QStringLiteral("GuardProbe"));
    QPushButton bad(QStringLiteral("Přepočítat"));
    bad.setObjectName(QStringLiteral("frmProbe"));
    int clicks = 0;
    // Deliberately without guard::connect: only the application object stands between
    // this exception and std::terminate.
    QObject::connect(&bad, &QPushButton::clicked, [&clicks] {
        ++clicks;
        throw DAerror::Exception(QStringLiteral("stav nesouhlasí"));
    });
    bad.resize(120, 30);
    bad.show();
    const QPointF mid(60, 15);
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::postEvent(&bad, new QMouseEvent(QEvent::MouseButtonPress, mid, bad.mapToGlobal(mid),
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&bad, new QMouseEvent(QEvent::MouseButtonRelease, mid, bad.mapToGlobal(mid),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    QMetaObject::invokeMethod(
        &app,
        [&clicks] {
            std::printf("běží dál, kliknutí %d\n", clicks);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    return app.exec();
}
