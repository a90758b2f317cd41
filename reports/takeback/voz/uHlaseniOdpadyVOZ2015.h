// uHlaseniOdpadyVOZ2015: the vehicle take-back print form of the 2015 edition (print
// form repOdpVoz): the 2015 design, section 1 read when the data are imported, the
// tables filled by the filler of the later editions with the 2015 descriptor.
#pragma once

#include "uHlaseni2015.h"
#include "uHlaseni_F_ODPRZ_VOZ.h"

class TSekce1OdpadyVoz : public TSekce1 {
  public:
    bool Vyrobce() const { return FVyrobce; }
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    bool FVyrobce = false;
};

class THlaseniOdpadyVOZ2015 : public THlaseni2015 {
  public:
    explicit THlaseniOdpadyVOZ2015(const QString& pXmlSouborCesta);

    TfrxDBDataset* SetTab1() const { return FSetTab1; }
    TfrxDBDataset* SetTab2() const { return FSetTab2; }
    void SetSetTab1(TfrxDBDataset* p) { FSetTab1 = p; }
    void SetSetTab2(TfrxDBDataset* p) { FSetTab2 = p; }
    TSekce1OdpadyVoz* GetSekce1Voz() const;

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    bool p_ImportDat() override;
    void p_VyplnReport(report::Report* pReport) override;

  private:
    TfrxDBDataset* FSetTab1 = nullptr;
    TfrxDBDataset* FSetTab2 = nullptr;
    TVazbaHlavy m_vazba{DS_SeznamyVOZ()};  // the head bound, the blocks of the makes walked
};
