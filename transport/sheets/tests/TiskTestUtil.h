// What the print tests of the sheets share: a PDF read back with pdftotext (runs of
// blanks as one), its pages, and the print preview that writes each print to a PDF.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <functional>

#include "../../../platform/report/tests/ReportTestUtil.h"
#include "ReportExport.h"
#include "ReportPreview.h"

// The text of the PDF, every run of blanks and no-break spaces one blank.
inline QString pdfText(const QString& pPdf) {
    return reporttest::pdfText(pPdf).replace(QRegularExpression(QStringLiteral("[ \\x{00A0}]+")),
                                             QStringLiteral(" "));
}
inline QString pdfInfo(const QString& pPdf) {
    return reporttest::pdfInfo(pPdf);
}
// The pages of the PDF; -1 when it cannot be read.
inline int pdfStran(const QString& pPdf) {
    return reporttest::pdfPages(pPdf);
}

// The preview that exports its print to the PDF pSoubor names, without a dialog.
inline std::function<void(report::PreviewWindow&)> nahledDoPdf(const std::function<QString()>& pSoubor) {
    return [pSoubor](report::PreviewWindow& w) {
        report::PdfExport pdf;
        pdf.ShowDialog = false;
        const QString soubor = pSoubor();
        pdf.FileName = soubor;
        w.exportTo(&pdf, soubor);
    };
}
