// uDSHlaseniDokumentu: what the data sets of a report held as one document with its
// year in "sekce1/rok" share - the landfill, facility and transporter reports of the
// 2012 and 2015 schemas: the document, its loading, the year and the frame of its
// export by sections.
#pragma once

#include <QDomDocument>
#include <functional>
#include <vector>

#include "uDS2012.h"
#include "uDSKontrolaCisel.h"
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
    // The year of section 1 and the numeric elements the form names (p_CiselnePrvky).
    void KontrolujCislaImportu() const override;

  protected:
    // The root element of the loaded or exported report.
    TDSXml Koren() const { return TDSXml(FDokument.documentElement()); }
    // The numeric elements of the form beyond the year; base: none.
    virtual std::vector<TDSCiselnyPrvek> p_CiselnePrvky() const { return {}; }

    // One section of an export: its number in the progress line and its writer.
    struct TSekceExportu {
        int Cislo;
        std::function<void()> Zapis;
    };
    // The export of the document: the held document or else a new one with the root
    // pFormular, pPriprava where given (false: stop, false, no file written), the head
    // of form pFormular, each section after its progress line "probíhá export dat v
    // sekci N ...", the file named for report type pTyp when none is set and saved in
    // UTF-8, indented. Raises what a step raises.
    bool p_ExportujDokument(const QString& pFormular, TDS2012HlaseniType pTyp, const std::vector<TSekceExportu>& pSekce,
                            const std::function<bool()>& pPriprava = {});

    QDomDocument FDokument;
};
