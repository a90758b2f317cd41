// The annual packaging statement, edition 2021 (also the reports of the version 2022):
// page 1 with the kind of the statement, the reporter and the chosen annex set marked;
// annex 2 on two pages with its note, annex 3 on two pages with the attached lists,
// annex 4, the notification of annex 5 and the closing note. Its grids are those of
// "obaly_rv2021.json".
#pragma once

#include "uObalyRV.h"

class TSekce1_OBL_RV_2021 : public TSekce1_ODPRZ_2021 {
  public:
    const QString& IdentifikacniCisloDleSeznamuOsob() const { return FIdentifikacniCisloDleSeznamuOsob; }

    // The year is read strictly: a text that is no integer raises DAerror::EConvertError.
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        FIdentifikacniCisloDleSeznamuOsob.clear();
        TSekce1_ODPRZ_2021::p_Vytvor(pXmlSekce1Node);
    }

  protected:
    QString FIdentifikacniCisloDleSeznamuOsob;
};

// Page 1 from the root: the marks, the year, the reporter and its address, the person who
// filled the statement in. Integer items of the address used are read strictly.
void DS_VyplnOblRv2021Sekci1(const TXmlElement& pKoren, report::Report* pReport);
// The pages of the first annex set with content, their grids and notes; without one the
// warning "Nelze určit typ přílohy hlášení !". The reporter is the one of section 1.
void DS_VyplnOblRv2021Prilohy(const TXmlElement& pKoren, const TXmlElement& pOhlasovatel, report::Report* pReport);

class THlaseni_F_OBL_RV_2021 : public THlaseniObalyEdice<2021, TSekce1_OBL_RV_2021> {
  public:
    using THlaseniObalyEdice::THlaseniObalyEdice;

    TSekce1_OBL_RV_2021* GetSekce1RV() const { return SekceObalu(); }

    // Page 1 of its own, not the common section-1 filler.
    void p_VyplnSekci1(report::Report* pReport) override {
        if (pReport) DS_VyplnOblRv2021Sekci1(FXmlObjekt, pReport);
    }

    // Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override {
        if (!pReport || !FXmlObjekt) return;
        THlaseni::p_VymazPromenneReportu(pReport);
        p_VyplnSekci1(pReport);
        const TSekce1_OBL_RV_2021* s = GetSekce1RV();
        DS_VyplnOblRv2021Prilohy(FXmlObjekt, s ? s->Ohlasovatel() : TXmlElement(), pReport);
    }
};
