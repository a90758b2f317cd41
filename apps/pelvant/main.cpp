// Pelvant: the launcher of the installation medium. It shows the installed and the
// offered versions of the database server, the product database and the product,
// and starts the matching installer (or the update program) from the medium.
#include <QApplication>
#include <cstdio>

#include "DADebug.h"
#include "DAapp.h"
#include "DALocale.h"
#include "DAguard.h"
#include "DAlogFile.h"
#include "RIdiro.h"
#include "VersionBlock.h"
#include "fDABoxLink.h"
#include "fDABoxMemo.h"
#include "uDAToolTipUtils.h"
#include "ZOZore.h"
#include "fLauncherMain.h"

NERTA_VERSION_BLOCK(1, 0, 0, 0)

int main(int argc, char** argv) {
    // Exceptions carry their stack traces from the first moment on.
    DADebug::DA_InitStackTraces();

    // The launcher is a window only: without a display it says so instead of failing
    // in the window system.
    if (!RIdiro::DA_DisplayGiven()) {
        const QString unreachable = RIdiro::DA_UnreachableDisplayText();
        if (!unreachable.isEmpty())
            std::fprintf(stderr, "Pelvant: %s, okno programu nelze zobrazit.\n", unreachable.toUtf8().constData());
        else
            std::fprintf(stderr,
                         "Pelvant: není k dispozici žádný displej (proměnné DISPLAY a QT_QPA_PLATFORM nejsou "
                         "nastaveny), okno programu nelze zobrazit.\n");
        return 3;
    }

    // A private runtime folder of the program's own where the session gives none.
    RIdiro::DA_EnsureRuntimeDir();
    // Every event is delivered under the guard: an exception that left an action
    // shows its error box, and the program runs on.
    DAguard::TDAApplication app(argc, argv);
    // Warnings of the program also go to its private log file, one a line, for the
    // user to send (README: "Protokol programu").
    DAlog::DA_InstallLogFile(QStringLiteral("Pelvant"));
    DALocale::DA_InstallCzech();  // Qt's own dialogs and menus in Czech too
    QApplication::setApplicationName(pelvant::cAppTitle);
    TfrmDABoxLink::Install();
    TfrmDABoxMemo::Install();
    TDAFormUtils::InstallFormLock();
    // Work folders of stored files that a crashed program left behind.
    TZOZore::ClearAbandonedFolders();

    pelvant::TfrmMain frmMain;
    DAapp::SetMainForm(&frmMain);
    // SIGTERM and SIGINT end the program as "Konec" does.
    frmMain.InstallTerminationHandler();
    frmMain.show();
    return app.exec();
}
