// DARodivReportTisk: the printing service of the older kit's templates (".pts").
//
// The same template rules as the report printing service: the user's modified copy
// wins over the shipped one, an outdated copy is warned about, editing works on the
// user's copy; also the two-copies-on-one-sheet preview and the background picture
// of user prints. Every refusal and failure is shown in the error box.
#pragma once

#include <QString>

class TRodivReport;

class TRodivReportTisk {
  public:
    TRodivReportTisk() = delete;

    static bool Print(TRodivReport* pSestava, QString pUzivTiskPath, const QString& pPathPrn, const QString& pRepName,
                      int pPrnZoom, bool pEdit, bool pPrint, bool pDvakratNaStranku);
    static bool DefaultPrinterSelected();
    // The version on a template's first line ("... verze N" and one more character); 0 without one.
    static int TemplateVersion(const QString& pFileName);
};
