// Pelvant: the launcher of the installation medium. It shows the installed and the
// offered versions of the database server, the product database and the product,
// and starts the matching installer (or the update program) from the medium.
#include <QApplication>

#include "DADebug.h"
#include "DAapp.h"
#include "VersionBlock.h"
#include "fDABoxLink.h"
#include "fDABoxMemo.h"
#include "uDAToolTipUtils.h"
#include "fLauncherMain.h"

NERTA_VERSION_BLOCK(1, 0, 0, 0)

int main(int argc, char** argv) {
    // Exceptions carry their stack traces from the first moment on.
    DADebug::DA_InitStackTraces();

    QApplication app(argc, argv);
    QApplication::setApplicationName(pelvant::cAppTitle);
    TfrmDABoxLink::Install();
    TfrmDABoxMemo::Install();
    TDAFormUtils::InstallFormLock();

    pelvant::TfrmMain frmMain;
    DAapp::SetMainForm(&frmMain);
    frmMain.show();
    return app.exec();
}
