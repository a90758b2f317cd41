#include "DAReportFile.h"

#include "DAerror.h"

void TDAReportFile::Export(RIdiro::IDAReportExportFilter& pFilter) {
    auto* filter = dynamic_cast<TDAReportExportFilter*>(&pFilter);
    if (!filter) throw DAerror::Exception(QStringLiteral("Nepodporovaný exportní filtr sestavy."));
    if (!m_havePrepared && m_report) {
        // A PDF is written page by page as the report is prepared: a long report is
        // never held whole in memory.
        if (auto* pdf = dynamic_cast<report::PdfExport*>(&filter->Filter()); pdf && pdf->Compressed) {
            pdf->exportWhilePreparing(*m_report, Options);
            return;
        }
        report::prepare(*m_report, m_prepared, Options);
        m_havePrepared = true;
    }
    filter->Filter().exportReport(m_prepared);
}
