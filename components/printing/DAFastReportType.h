// DAFastReportType: the parameters of the report printing service (TFastReportTisk).
#pragma once

#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "DALocalization.h"
#include "ReportExport.h"

namespace report {
class Report;
}

enum TFRPrintType { ptPreview, ptPrint, ptDesign, ptDefaultSet, ptEmailPdf, ptEmailPdfParams };

// Numbered options of the preview: 1 PDF, 2 HTML, 5 RTF, 6 BMP, 7 JPEG, 8 TIFF, 9 GIF,
// 10 text export; 16 all exports; 17 the preview's load, save and edit buttons; 18 both.
using TFRButtons = QSet<int>;

// Sets a report variable: name and value. A text value is the variable's expression
// as it stands (quote texts with report::expr::quote); a number is its number.
using TFRSetVariable = std::function<void(const QString& pName, const QVariant& pValue)>;
using TFROnSetGlobalVariable = std::function<void(const TFRSetVariable& pSetter)>;

class TFRParams {
  public:
    QString DefaultDir() const { return m_defaultDir; }
    void SetDefaultDir(const QString& v);  // a trailing "\" is added to a non-empty folder
    QString UserDir() const { return m_userDir; }
    void SetUserDir(const QString& v);

    TFRPrintType PrintType = ptPreview;
    bool PrintEnabled = true;
    TFRButtons Buttons;
    TLocalizationType Localization = ltNone;
    QString LocalizationFile;
    TLocalizationLanguage LocalizationLanguage = laENG;
    TFROnSetGlobalVariable OnSetGloalVariable;

    std::unique_ptr<TFRParams> Copy() const;

  private:
    QString m_defaultDir;
    QString m_userDir;
};

class TFREmailParams {
  public:
    QString ToSubjekts;
    QString NamePdf;
    bool SaveEmailParamsAsDefault = false;
    report::PdfExport PdfExport;
};

class TFRPrintParams {
  public:
    TFRPrintParams(report::Report* pReport, const QString& pFileName, const QString& pUserDir);

    report::Report* Report = nullptr;
    QString FileName;
    QString UserDir;  // folder of "UserFastReport.ini"
    int PrintRecords = -1;
    bool SavePrintParamsAsDefault = false;
    bool Silent = false;
    std::unique_ptr<TFREmailParams> EmailParams;

    void p_LoadEmailParams();
    void p_SaveEmailParams();
    QString IniFileName() const;  // UserDir + "UserFastReport.ini"
};
