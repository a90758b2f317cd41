#include "uCteckaInstall.h"

#include "uCteckaHlaseni.h"
#include "uCteckaHlaseni2012.h"
#include "uIspopToken.h"

void DS_InstalujCteckuHlaseni() {
    // The handlers of the folders that open reports in the reader are set here, one
    // line each, as those folders come to the program.
    TCteckaHlaseni2012::Install();
    // The work folders of runs of programs that have ended (a crashed one's too).
    TCteckaHlaseni::p_ClearDirTemp();

    // A report downloaded from the reporting portal: shown as PDF, without the progress
    // window (the portal import deletes its downloaded file afterwards).
    uIspopToken::IspopShowReportHandler() = [](const QString& pFileName, const QString& /*pTarget*/) {
        TCteckaHlaseni::p_SaveToTempAndShowFile(pFileName, TDSFormat::frmtPdf, false);
    };
}
