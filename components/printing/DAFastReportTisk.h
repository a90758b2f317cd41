// DAFastReportTisk: the printing service of report templates (".fr3") and the
// operations with which the print forms fill a report.
//
// TFastReportTisk finds the template (the user's modified copy wins outside a
// development run), warns about an outdated copy, applies the print parameters,
// translates the fixed texts and then previews, prints, opens the designer or
// prepares the PDF export for mailing. No exception leaves Tiskni: failures are
// collected and shown once at the end (unless Silent).
//
// The fill operations take the report and a component's name or tag; a missing
// report or component, or one of another kind, makes them do nothing (or return nil
// or 0). Names are compared ignoring case.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "DAFastReportType.h"
#include "ReportModel.h"

class TFastReportTisk {
  public:
    TFastReportTisk() = delete;

    // --- Printing ---------------------------------------------------------------
    static bool Tiskni(TFRPrintParams* pPrintParams, const TFRParams& pParams);
    static bool Tiskni(TFRPrintParams* pPrintParams);
    static std::unique_ptr<TFRParams> GetDefaultParamsCopy();
    static void SetDefaultParams(const TFRParams* pValue);

    // The errors of the last print (emptied when a print starts).
    static QStringList LastErrors();
    // The version of a template file: the text of the element "Verze" directly under
    // the root element, numbers kept as the framework's loose rule reads them, cut to
    // an integer; 0 without one, or for a file that the one loader of XML files
    // (DAXmlSoubor: size, tags, depth, document types) refuses or that is no XML
    // document: pRefusal then receives the loader's Czech sentence (and the refusal is
    // logged). No document is built.
    static int TemplateVersion(const QString& pFileName, QString* pRefusal = nullptr);
    // A version's text as a number (the loose rule, cut to an integer): "3,9 verze" is 3.
    static int VersionNumber(const QString& pText);

    // A development run (a ".dpr" file of the program's name beside it); read once.
    static bool DevelopmentRun();
    static void SetDevelopmentRun(bool pOn);  // for tests and tools

    // --- Fill operations ----------------------------------------------------------
    static report::MemoView* MemoByName(report::Report* pReport, const QString& pName);
    static double MemoWidth(report::Report* pReport, const QString& pName);
    static report::Band* GroupHeaderByName(report::Report* pReport, const QString& pName);
    static void SetMemoLabel(report::Report* pReport, const QString& pName, const QString& pValue);
    static void SetMemoVisibility(report::Report* pReport, const QString& pMemoName, bool pVisible);
    static void SetParameterFrx(report::Report* pReport, const QString& pName, const QString& pValue);
    static void ComponentVisibility(report::Report* pReport, const QString& pName, bool pVisible);
    static void ComponentVisibility(report::Report* pReport, int pTag, bool pVisible);
    static void ComponentsVisibility(report::Report* pReport, const QString& pNameBegin, bool pVisible);
    static void ComponentStartNewPage(report::Report* pReport, const QString& pName, bool pStartNewPage);
    static void ComponentChangeWidth(report::Report* pReport, const QString& pName, long double pWidth);
    static void ComponentChangeLeft(report::Report* pReport, const QString& pName, long double pLeft);
    static void ComponentChangeSize(report::Report* pReport, const QString& pName, int pHeight, int pWidth);
    static void ComponentMoveBy(report::Report* pReport, int pTag, double pX, double pY);
    static void ComponentMoveBy(report::Report* pReport, const QString& pName, double pX, double pY);
};

// True when a file with the program's name and the extension ".dpr" lies in the
// program's folder.
bool DA_ExistujeDpr();
