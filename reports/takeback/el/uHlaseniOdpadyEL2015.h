// uHlaseniOdpadyEL2015: the electrical-equipment take-back print form of the 2015
// edition (print form repOdpEl): the 2015 design, section 1 read when the data are
// imported, the tables filled by the fillers of the later editions with the 2015
// descriptor (quantities printed as they stand).
#pragma once

#include "uHlaseni2015.h"
#include "uHlaseni_F_ODPRZ_EL.h"

class TSekce1OdpadyEl : public TSekce1 {
  public:
    const QString& ZaSpravnostOdpovida() const { return FZaSpravnostOdpovida; }
    bool Vyrobce() const { return FVyrobce; }
    const QString& EvidencniCislo() const { return FEvidencniCislo; }
    const QString& Orp() const { return FOrp; }
    const QString& CzNACE() const { return FCzNACE; }

    // Also false when the registration number is empty.
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    QString FZaSpravnostOdpovida;
    bool FVyrobce = false;
    QString FEvidencniCislo;
    QString FOrp;
    QString FCzNACE;
};

class THlaseniOdpadyEL2015 : public THlaseni2015 {
  public:
    explicit THlaseniOdpadyEL2015(const QString& pXmlSouborCesta);

    void SetSety(TfrxDBDataset* pTab2, TfrxDBDataset* pTab3, TfrxDBDataset* pTab4) {
        FSetTab2 = pTab2;
        FSetTab3 = pTab3;
        FSetTab4 = pTab4;
    }
    TSekce1OdpadyEl* GetSekce1El() const;

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    bool p_ImportDat() override;
    void p_VyplnReport(report::Report* pReport) override;

  private:
    TfrxDBDataset* FSetTab2 = nullptr;
    TfrxDBDataset* FSetTab3 = nullptr;
    TfrxDBDataset* FSetTab4 = nullptr;
    TVazbaHlavy m_vazba{DS_SeznamyEL()};  // the head bound, the partners and groups walked
};
