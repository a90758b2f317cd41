// DAReportFile: a report of the report layer as the framework's file routines see it,
// so that RIdiro::DA_SaveReportToFile writes it through one of the layer's export
// filters.
#pragma once

#include "RIdiro.h"
#include "ReportEngine.h"
#include "ReportExport.h"

// An export filter of the layer behind the framework's filter interface.
class TDAReportExportFilter : public RIdiro::IDAReportExportFilter {
  public:
    explicit TDAReportExportFilter(report::ExportFilter& pFilter) : m_filter(pFilter) {}
    QString FileName() const override { return m_filter.FileName; }
    void SetFileName(const QString& pFileName) override { m_filter.FileName = pFileName; }
    report::ExportFilter& Filter() const { return m_filter; }

  private:
    report::ExportFilter& m_filter;
};

// A report: prepared when it is exported (or the prepared pages given); into a PDF it
// is written while it is prepared, nothing of its pages kept.
class TDAReportFile : public RIdiro::IDAReport {
  public:
    explicit TDAReportFile(report::Report& pReport) : m_report(&pReport) {}
    explicit TDAReportFile(const report::PreparedReport& pPrepared) : m_prepared(pPrepared), m_havePrepared(true) {}
    // Raises report::Error (a fault of the template, a file that cannot be written,
    // more pages than Options.maxPages); a filter of another kind raises
    // DAerror::Exception.
    void Export(RIdiro::IDAReportExportFilter& pFilter) override;

    // How the report is prepared when it is exported (the most pages it may have).
    report::PrepareOptions Options;

  private:
    report::Report* m_report = nullptr;
    report::PreparedReport m_prepared;
    bool m_havePrepared = false;
};
