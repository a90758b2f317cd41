// The statement of an authorised packaging company, edition 2021: page 1 (the kind of the
// statement, the period, the company, the person who filled it in), the two material
// blocks on two pages each (grids of "obaly_aos2021.json"), the annual part with the light
// plastic carrier bags and the quarterly part with its attached list.
#pragma once

#include "uObalyAOS.h"
#include "uObalyRV.h"

class TSekce1_OBL_AOS_2021 : public TSekce1_ODPRZ_2021 {
  public:
    using TTypHlaseni = ::TTypHlaseni;

    TTypHlaseni OhlasovaneObdobi() const { return FOhlasovaneObdobi; }
    const QString& IdentifikatorAOS() const { return FIdentifikatorAOS; }
    const QString& ZaSpravnostOdpovida() const { return FZaSpravnostOdpovida; }

    // The year is the first child of the period's first child, read strictly.
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;
    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override {
        FOhlasovaneObdobi = TTypHlaseni::thCelorocni;
        FIdentifikatorAOS.clear();
        FZaSpravnostOdpovida.clear();
        TSekce1_ODPRZ_2021::p_Vytvor(pXmlSekce1Node);
    }

  protected:
    TTypHlaseni FOhlasovaneObdobi = TTypHlaseni::thCelorocni;
    QString FIdentifikatorAOS;
    QString FZaSpravnostOdpovida;
};

const TObalyRVMrizka& DS_MrizkaAOS2021();

// Page 1 and section 2 from the root.
void DS_VyplnAOS2021Sekci1(const TXmlElement& pKoren, report::Report* pReport);
void DS_VyplnAOS2021Sekci2(const TXmlElement& pKoren, report::Report* pReport);

class THlaseni_F_OBL_AOS_2021 : public THlaseniObalyEdice<2021, TSekce1_OBL_AOS_2021> {
  public:
    using THlaseniObalyEdice::THlaseniObalyEdice;

    TSekce1_OBL_AOS_2021* GetSekce1AOS() const { return SekceObalu(); }

    void p_VyplnSekci1(report::Report* pReport) override {
        if (pReport && FXmlObjekt) DS_VyplnAOS2021Sekci1(FXmlObjekt, pReport);
    }

    // Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override {
        if (!pReport || !FXmlObjekt) return;
        THlaseni::p_VymazPromenneReportu(pReport);
        p_VyplnSekci1(pReport);
        DS_VyplnAOS2021Sekci2(FXmlObjekt, pReport);
    }
};
