// fFastTisk: the print form "Tisk" of prepared reports (never shown itself).
//
// Callers create the form, set its switches and call Tiskni: it checks the right to
// print, offers the HTML, RTF and PDF exports in the preview, asks for the printer and
// copies before a direct print, and can preview the report twice on one sheet. The
// printer chosen in the dialog becomes the program's printer: a direct print without
// the dialog goes there (with its copies), so that a bulk print asks once, for its
// first record.
#pragma once

#include <QDialog>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

#include "ReportModel.h"

namespace report {
class ExportFilter;
}

// Numbered options: 1 PDF, 2 HTML, 5 RTF export; 16 or 18 all three.
using TTiskMoznosti = QSet<int>;

class TfrmFastTisk : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmFastTisk(QWidget* parent = nullptr);
    ~TfrmFastTisk() override;

    bool FPreview = true;
    bool FVyberTiskarny = true;
    bool FDvakratNaJednuStranu = false;
    bool Stornovano() const { return m_stornovano; }

    bool Tiskni(report::Report* pReport, const TTiskMoznosti& pMoznosti, long double pMargin);
    // Loads the report from the file first (a file that does not load raises report::Error).
    void Tiskni(report::Report* pReport, const QString& pFileName, const TTiskMoznosti& pMoznosti, long double pMargin);

    // The right to print of the environment's user (program "OLM", prohibition "OLM_TISK",
    // read through the framework's right test, which counts a failed test as refused).
    static bool MuzeTisknout();

    // The printer (and copies) chosen last in the dialog; empty: the default printer.
    static QString ZvolenaTiskarna();
    static void ZrusZvolenouTiskarnu();  // back to the default printer

  private:
    void FormCreate();
    bool m_stornovano = false;
    std::vector<std::unique_ptr<report::ExportFilter>> m_filters;
};
