// uDSHlaseniDokumentu: what the data sets of a report held as one document with its
// year in "sekce1/rok" share - the landfill, facility and transporter reports of the
// 2012 and 2015 schemas: the document, its loading and the year.
#pragma once

#include <QDomDocument>

#include "uDS2012.h"
#include "uDSXml.h"

class TDSHlaseniDokumentu : public TDS2012 {
  public:
    TDSHlaseniDokumentu(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                        TLogProcedure pLogProcedure);
    ~TDSHlaseniDokumentu() override;

    // Loads the report file; false without a file name, raises the loader's error.
    bool Import2Object() override;
    // The year of section 1; raises DAerror::EConvertError when it is no integer.
    int GetRokHlaseni() override;

  protected:
    // The root element of the loaded or exported report.
    TDSXml Koren() const { return TDSXml(FDokument.documentElement()); }

    QDomDocument FDokument;
};
