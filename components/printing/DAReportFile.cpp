#include "DAReportFile.h"

#include "DAerror.h"

void TDAReportFile::Export(RIdiro::IDAReportExportFilter& pFilter) {
    auto* filter = dynamic_cast<TDAReportExportFilter*>(&pFilter);
    if (!filter) throw DAerror::Exception(QStringLiteral("Nepodporovaný exportní filtr sestavy."));
    if (!m_havePrepared && m_report) {
        report::prepare(*m_report, m_prepared);
        m_havePrepared = true;
    }
    filter->Filter().exportReport(m_prepared);
}
