// Halvern: the update program of the product database DBvargo.
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "Halvern.h"
#include "DALocale.h"
#include "DAguard.h"
#include "DAlogFile.h"
#include "RIdiro.h"
#include "VersionBlock.h"
#include "fDABoxLink.h"
#include "fDABoxMemo.h"
#include "uCteckaInstall.h"
#include "uDAToolTipUtils.h"
#include "uDS2012.h"
#include "uObalyInstall.h"
#include "uOdberInstall.h"
#include "uTiskyPuvodcuInstall.h"
#include "uZarizeniInstall.h"

NERTA_VERSION_BLOCK(1, 0, 6, 0)

int main(int argc, char** argv) {
    // Before anything else: a password given on the command line is cleared from the
    // process's arguments (the process list shows them to every user).
    const QStringList args = Halvern::Halvern_TakeArguments(argc, argv);

    switch (Halvern::Halvern_DisplayChoice(args)) {
        case Halvern::TDisplayChoice::Display:
            break;
        case Halvern::TDisplayChoice::Offscreen:
            RIdiro::DA_UseOffscreenWithoutDisplay();  // an installer over ssh, a service
            break;
        case Halvern::TDisplayChoice::NoDisplay:
            std::fprintf(stderr, "%s\n", Halvern::Halvern_NoDisplayText().toUtf8().constData());
            return Halvern::cExitNoDisplay;
    }

    // A private runtime folder of the program's own where the session gives none.
    RIdiro::DA_EnsureRuntimeDir();
    // The program's own arguments are read above; Qt gets none of them.
    int qtArgc = 1;
    // Every event is delivered under the guard: an exception that left an action
    // shows its error box, and the program runs on.
    DAguard::TDAApplication app(qtArgc, argv);
    // Warnings of the program also go to its private log file, one a line, for the
    // user to send (README: "Protokol programu").
    DAlog::DA_InstallLogFile(QStringLiteral("Halvern"));
    DALocale::DA_InstallCzech();  // Qt's own dialogs and menus in Czech too
    TfrmDABoxLink::Install();
    TfrmDABoxMemo::Install();
    TDAFormUtils::InstallFormLock();
    DS_InstalujCteckuHlaseni();
    DS2012_InstallRozpoznani();  // the reader of the older reports tells the data-standard files
    DS_InstalujTiskyPuvodcu();
    DS_InstalujFormulareZarizeni();
    DS_InstalujFormulareObalu();
    DS_InstalujOdberFormulare();
    return Halvern::Halvern_Run(args);
}
