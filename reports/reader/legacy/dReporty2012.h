// dReporty2012: the print forms of the reports of 2008 to 2014 and their report
// datasets.
//
// Seven forms (repOdpProd, repOdpProdEl, repOdpProdAv, repOdpZar, repOdpSka, repOdpSkd,
// repOdpDo) from the program's resources ":/reporty/2012/<name>.fr3", and three report
// datasets (frsetOdpProd, frsetOdpProdAv, frsetPovOdp) with no table attached until the
// reader attaches its work tables. The tables stay the reader's.
#pragma once

#include <QMap>
#include <QString>
#include <memory>

#include "ReportData.h"
#include "ReportModel.h"

class TdmReporty2012 {
  public:
    TdmReporty2012();
    ~TdmReporty2012();
    TdmReporty2012(const TdmReporty2012&) = delete;
    TdmReporty2012& operator=(const TdmReporty2012&) = delete;

    // The print form of that name, its template loaded at the first call; nil for an
    // unknown name. A template that does not load raises DAerror::Exception.
    report::Report* Report(const QString& pName);

    report::DataSetSource frsetOdpProd;
    report::DataSetSource frsetOdpProdAv;
    report::DataSetSource frsetPovOdp;

    // Detaches every table from the report datasets.
    void DataModuleDestroy();

  private:
    QMap<QString, std::shared_ptr<report::Report>> m_reports;
};
