// The annual packaging statement of the 2015 design: section 1 copied into the records
// of TSekce1 (loaded when the data are imported) with the person responsible and the
// registration number, and one annex of section 2, its amounts printed as written. The
// grids are those of the editions to 2020 ("obaly_rv.json") as the year 2015 has them.
#pragma once

#include "uHlaseni2015.h"

class TSekce1Obaly : public TSekce1 {
  public:
    const QString& ZaSpravnostOdpovida() const { return FZaSpravnostOdpovida; }
    const QString& RegistracniCisloDleSeznamuOsob() const { return FRegistracniCisloDleSeznamuOsob; }

    // The inherited result; the two texts are read whatever it is.
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    QString FZaSpravnostOdpovida;
    QString FRegistracniCisloDleSeznamuOsob;
};

class THlaseniObaly2015 : public THlaseni2015 {
  public:
    explicit THlaseniObaly2015(const QString& pXmlSouborCesta);

    TSekce1Obaly* GetSekce1Obaly() const;
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    // Loads section 1; a section that did not load whole gives the warning "Nastala chyba
    // při načítání Sekce 1 - údaje mohou být nekompletní" and false.
    bool p_ImportDat() override;
    // The variable list is emptied (names that are no variable then print empty) and only
    // what this report holds is defined. Without a bound root nothing is filled.
    void p_VyplnReport(report::Report* pReport) override;
};
