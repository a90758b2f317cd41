// uHlaseniOdpadyBAT2015: the battery take-back print form of the 2015 edition (print
// form repOdpBat of twelve pages): the 2015 design, section 1 read when the data are
// imported, the tables filled by the fillers of the later editions with the 2015
// descriptor (values as written); the rows of tables 5 and 7 walked in the file.
#pragma once

#include "uHlaseni2015.h"
#include "uHlaseni_F_ODPRZ_BAT.h"

class TSekce1OdpadyBat : public TSekce1 {
  public:
    const QString& ZaSpravnostOdpovida() const { return FZaSpravnostOdpovida; }
    const QString& ZpusobPlneniPovinnosti() const { return FZpusobPlneniPovinnosti; }

    // Also false when the kind of fulfilment is empty.
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    QString FZaSpravnostOdpovida;
    QString FZpusobPlneniPovinnosti;
};

class THlaseniOdpadyBAT2015 : public THlaseni2015 {
  public:
    explicit THlaseniOdpadyBAT2015(const QString& pXmlSouborCesta);

    void SetSety(TfrxDBDataset* pSk1, TfrxDBDataset* pSk2, TfrxDBDataset* pSk3, TfrxDBDataset* pTab7) {
        FSetTab5[0] = pSk1;
        FSetTab5[1] = pSk2;
        FSetTab5[2] = pSk3;
        FSetTab7 = pTab7;
    }
    TSekce1OdpadyBat* GetSekce1Bat() const;

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    bool p_ImportDat() override;
    void p_VyplnReport(report::Report* pReport) override;

  private:
    TfrxDBDataset* FSetTab5[3] = {nullptr, nullptr, nullptr};
    TfrxDBDataset* FSetTab7 = nullptr;
    TVazbaHlavy m_vazba{DS_SeznamyBAT()};  // the head bound, the rows of tables 5 and 7 walked
};
