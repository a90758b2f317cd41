// uHlaseniOdpadyPNEU2015: the tyre take-back print form of the 2015 edition (print form
// repOdpPneu): the 2015 design, section 1 read when the data are imported, the tables
// filled by the fillers of the later editions with the 2015 descriptor.
#pragma once

#include "uHlaseni2015.h"
#include "uHlaseni_F_ODPRZ_PNEU.h"

class TSekce1OdpadyPneu : public TSekce1 {
  public:
    const QString& Poznamky() const { return FPoznamky; }
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    QString FPoznamky;
};

class THlaseniOdpadyPNEU2015 : public THlaseni2015 {
  public:
    explicit THlaseniOdpadyPNEU2015(const QString& pXmlSouborCesta);

    TfrxDBDataset* SetTab2() const { return FSetTab2; }
    void SetSetTab2(TfrxDBDataset* p) { FSetTab2 = p; }
    TSekce1OdpadyPneu* GetSekce1Pneu() const;

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    bool p_ImportDat() override;
    void p_VyplnReport(report::Report* pReport) override;

  private:
    TfrxDBDataset* FSetTab2 = nullptr;
    TVazbaHlavy m_vazba{DS_SeznamyPNEU()};  // the head bound, the rows of table 2 walked
};
