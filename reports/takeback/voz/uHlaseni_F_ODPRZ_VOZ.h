// uHlaseni_F_ODPRZ_VOZ: the vehicle take-back print form of the editions 2016 to 2020
// (root "F_ODPRZ_VOZ", print form repODPRZ_VOZ): section 1 with the producer or
// representative box, table 1 as one block per vehicle make and table 2 (export
// countries and the total row) as its detail. One implementation; the edition
// descriptor holds what the years differ in. The blocks of the makes (the report's list
// that grows with it) are left out of the bound document and walked in the file
// (DS_SeznamyVOZ).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "ReportModel.h"
#include "uFrxDataset.h"
#include "uHlaseniEdice.h"
#include "uOdberEdice.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"

struct TEdiceVOZ {
    int Rok = 0;
    bool Formatovat = true;      // numbers formatted (else the element's text as written)
    int DesetinnaMistaTab1 = 4;  // the quantities of table 1
    // Table 2: every number formatted with three decimals, or (2016) the mass alone as a
    // quantity of the edition and the other numbers as written.
    bool Tab2VseFormatovane = true;
};

// The descriptor of an edition 2015 to 2020; raises DAerror::Exception for another year.
const TEdiceVOZ& DS_EdiceVOZ(int pRok);

// The lists the forms of every edition walk in the file: the blocks of the makes.
QStringList DS_SeznamyVOZ();

// Tables 1 and 2 of every edition (the 2015 class uses it too) from the blocks under
// "sekce2" of the document or walked in the file: nothing unless both links are given.
void DS_VyplnTabulkyVOZ(const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pTab1, TfrxDBDataset* pTab2,
                        const TEdiceVOZ& pEdice);
// Shows the check box of a producer ("VYROBCE", exactly) or of a representative on the
// first page after the data page.
void DS_ZobrazTypVyrobce(report::Report* pReport, bool pVyrobce);

template <int Y>
class TSekce1_ODPRZ_VOZEdice : public TSekce1_ODPRZEdice<Y> {
  public:
    const TXmlElement& OhlasovatelOstatni() const { return FOhlasovatelOstatni; }

    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override;
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    TXmlElement FOhlasovatelOstatni;
};

template <int Y>
class THlaseni_F_ODPRZ_VOZEdice : public THlaseniOdberEdice<Y, TSekce1_ODPRZ_VOZEdice<Y>> {
  public:
    using TZaklad = THlaseniOdberEdice<Y, TSekce1_ODPRZ_VOZEdice<Y>>;
    using typename TZaklad::TSekce;
    using TZaklad::TZaklad;

    // Loads the file; when it loaded, makes section 1 and keeps the two datasets.
    static std::unique_ptr<THlaseni_F_ODPRZ_VOZEdice> Vytvor(const QString& pXmlSouborCesta,
                                                            TfrxDBDataset* pTab1DataSet,
                                                            TfrxDBDataset* pTab2DataSet) {
        auto p = THlaseniBasic::Vytvor<THlaseni_F_ODPRZ_VOZEdice>(pXmlSouborCesta);
        p->p_PoNacteni(pTab1DataSet, pTab2DataSet);
        return p;
    }

    static const TEdiceVOZ& Edice() { return DS_EdiceVOZ(Y); }
    TfrxDBDataset* Tab1DataSet() const { return FTab1DataSet; }
    TfrxDBDataset* Tab2DataSet() const { return FTab2DataSet; }
    TSekce* GetSekce1VOZ() const { return this->SekceOdberu(); }

    void p_VyplnReport(report::Report* pReport) override;
    void p_VyplnSekci1(report::Report* pReport) override;

  protected:
    void p_PoNacteni(TfrxDBDataset* pTab1DataSet, TfrxDBDataset* pTab2DataSet);
    QStringList SeznamyVeSouboru() const override { return DS_SeznamyVOZ(); }

  private:
    TfrxDBDataset* FTab1DataSet = nullptr;
    TfrxDBDataset* FTab2DataSet = nullptr;
};

inline constexpr int DS_VOZ_ZNACKA = 50;
inline constexpr int DS_VOZ_CISLO = 12;
inline constexpr int DS_VOZ_DALSISDELENI = 300;
inline constexpr int DS_VOZ_ZEME = 55;
