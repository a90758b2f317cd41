// uDS2012_prod: the data set of the annual report on waste production and handling,
// form "F_ODP_PROD": loading a report and reading its reporter and report parameters.
#pragma once

#include <QDomDocument>

#include "uDS2012.h"
#include "uDSXml.h"

class TDS2012_prod : public TDS2012 {
  public:
    TDS2012_prod(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2012_prod() override;

    // The header dialog is not part of this data set yet: none.
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override { return nullptr; }
    // The reporter of the loaded report as seat or as establishment.
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    // "sekce1/rok" of the loaded report.
    int GetRokHlaseni() override;
    // Loads the report file (DS_NactiF_ODP_PROD); raises its errors; true.
    bool Import2Object() override;

    // The report parameters of the loaded report for that reporter.
    TDS2012SubParams GetSubParamsFromOhlasovatel(TDS2012Subjekt pOhlasovatel);
    // Whether the reporter operates, in the report year, a registered facility with
    // the activity "3.1.3"; false on any failure.
    bool p_JeZarizeni313(const TDS2012Subjekt& pSubjekt);

    TDSXml Xml_F_ODP_PROD() const { return TDSXml(FDokument.documentElement()); }

  private:
    void adresa(const TDSXml& pAdresa, TDS2012XsdAdresaCr& pZaznam);

    QDomDocument FDokument;
};
