// Halvern: the update program of the product database DBvargo.
#include <QApplication>
#include <QStringList>
#include <cstring>

#include "Halvern.h"
#include "VersionBlock.h"
#include "fDABoxLink.h"
#include "fDABoxMemo.h"
#include "uDAToolTipUtils.h"

NERTA_VERSION_BLOCK(1, 0, 6, 0)

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TfrmDABoxLink::Install();
    TfrmDABoxMemo::Install();
    TDAFormUtils::InstallFormLock();
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args.removeFirst();
    // A password given on the command line is not left readable in the process list.
    if (argc > 4 && argv[4]) std::memset(argv[4], 0, std::strlen(argv[4]));
    return Halvern::Halvern_Run(args);
}
