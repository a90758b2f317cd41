#include "uCteckaInstall.h"

#include "uCteckaHlaseni2012.h"

void DS_InstalujCteckuHlaseni() {
    // The handlers of the folders that open reports in the reader are set here, one
    // line each, as those folders come to the program.
    TCteckaHlaseni2012::Install();
}
