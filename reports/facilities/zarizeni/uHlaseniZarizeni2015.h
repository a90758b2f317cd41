// uHlaseniZarizeni2015: the facility report of the 2015 design: section 1 copied into the
// records of TSekce1 with the authority and the paragraphs of the facility, lists 2 and 3
// and the two tables read from the report: the catalogue of wastes and the handling codes
// of section 3 walked in the file, the head bound without them, as the later editions do.
#pragma once

#include "uFrxDataset.h"
#include "uHlaseni2015.h"
#include "uSeznamyHlaseni.h"

class TSekce1Zarizeni : public TSekce1 {
  public:
    const QString& KodUradu() const { return FKodUradu; }
    bool Paragraf_14_1() const { return FParagraf_14_1; }
    bool Paragraf_14_2() const { return FParagraf_14_2; }
    bool Paragraf_33b_1() const { return FParagraf_33b_1; }

    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    QString FKodUradu;
    bool FParagraf_14_1 = false;
    bool FParagraf_14_2 = false;
    bool FParagraf_33b_1 = false;
};

class THlaseniZarizeni2015 : public THlaseni2015 {
  public:
    explicit THlaseniZarizeni2015(const QString& pXmlSouborCesta);

    // The reader sets the two datasets after construction.
    TfrxDBDataset* FSetZarizeniOdpady = nullptr;
    TfrxDBDataset* FSetZarizeniNakladani = nullptr;

    TSekce1Zarizeni* GetSekce1Zarizeni() const;
    // The head without the catalogue and the codes (a file whose sections lie otherwise
    // than the form reads them, DS_HlavaZarizeniStaci: the whole file as the head).
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    bool p_ImportDat() override;
    // The variable list is emptied (names that are no variable then print empty) and only
    // what this report holds is defined. Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override;

  private:
    TVazbaHlavy m_vazba;
};
