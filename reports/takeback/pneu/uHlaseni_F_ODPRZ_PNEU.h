// uHlaseni_F_ODPRZ_PNEU: the tyre take-back print form of the editions 2016 to 2021
// (root "F_ODPRZ_PNEU", print form repODPRZ_PNEU): section 1, table 1 as variables,
// table 2 as a dataset of handling rows with their partners, table 3 (annexes) as
// variables. One implementation; the edition descriptor holds what the years differ in.
// The table fillers serve the 2015 class as well (uHlaseniOdpadyPNEU2015). The rows of
// table 2 (one a partner's handling: a report's only list that grows with it) are left out
// of the bound document and walked in the file (DS_SeznamyPNEU).
#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "ReportModel.h"
#include "uFrxDataset.h"
#include "uHlaseniEdice.h"
#include "uOdberEdice.h"
#include "uOdberSpolecne.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"

struct TEdicePNEU {
    int Rok = 0;
    bool Formatovat = true;   // quantities formatted (else the element's text as written)
    int DesetinnaMista = 4;   // of the formatted quantities
    // The element of the stock carried over and the node it lies in below "tabulka1"
    // (empty: "tabulka1" itself).
    QString SkladUzel;
    QString SkladPrvek = QStringLiteral("prevodZeSkladuK31ProsinciPredchozihoRoku");
    int PocetPriloh = 6;      // annex rows of table 3
    bool SamostatnaPriloha = true;
    TStylPartnera Styl;       // the partner text of table 2
};

// The descriptor of an edition 2015 to 2021; raises DAerror::Exception for another year.
const TEdicePNEU& DS_EdicePNEU(int pRok);

// The lists the forms of every edition walk in the file: the rows of table 2.
QStringList DS_SeznamyPNEU();

// The fillers of the tables of every edition; table 2 from the rows under "tabulka2" of
// the document or walked in the file.
void DS_VyplnTabulku1PNEU(report::Report* pReport, const TXmlElement& pTabulka1, const TEdicePNEU& pEdice);
void DS_VyplnTabulku2PNEU(const TSeznamyHlaseni& pTabulka2, TfrxDBDataset* pDataSet, const TEdicePNEU& pEdice);
void DS_VyplnPrilohyPNEU(report::Report* pReport, const TXmlElement& pSekce3, const TEdicePNEU& pEdice);

// Section 1 of the tyre report.
template <int Y>
class TSekce1_ODPRZ_PNEUEdice : public TSekce1_ODPRZEdice<Y> {
  public:
    const TXmlElement& OhlasovatelOstatni() const { return FOhlasovatelOstatni; }
    const TXmlElement& Provozovna() const { return FProvozovna; }
    const QString& Poznamky() const { return FPoznamky; }

    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override;
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    TXmlElement FOhlasovatelOstatni;
    TXmlElement FProvozovna;
    QString FPoznamky;
};

template <int Y>
class THlaseni_F_ODPRZ_PNEUEdice : public THlaseniOdberEdice<Y, TSekce1_ODPRZ_PNEUEdice<Y>> {
  public:
    using TZaklad = THlaseniOdberEdice<Y, TSekce1_ODPRZ_PNEUEdice<Y>>;
    using typename TZaklad::TSekce;
    using TZaklad::TZaklad;

    // Loads the file; when it loaded, makes section 1 and keeps the table-2 dataset.
    template <class T = THlaseni_F_ODPRZ_PNEUEdice>
    static std::unique_ptr<T> Vytvor(const QString& pXmlSouborCesta, TfrxDBDataset* pTab2DataSet) {
        auto p = THlaseniBasic::Vytvor<T>(pXmlSouborCesta);
        p->p_PoNacteni(pTab2DataSet);
        return p;
    }

    static const TEdicePNEU& Edice() { return DS_EdicePNEU(Y); }
    TfrxDBDataset* Tab2DataSet() const { return FTab2DataSet; }
    // The section object as the tyre section; another class raises the invalid cast.
    TSekce* GetSekce1PNEU() const { return this->SekceOdberu(); }

    void p_VyplnReport(report::Report* pReport) override;
    void p_VyplnSekci1(report::Report* pReport) override;

  protected:
    void p_PoNacteni(TfrxDBDataset* pTab2DataSet);
    QStringList SeznamyVeSouboru() const override { return DS_SeznamyPNEU(); }

  private:
    TfrxDBDataset* FTab2DataSet = nullptr;
};

// The table-2 dataset's fields and sizes.
inline constexpr int DS_PNEU_ZPUSOBNAKL = 4;
inline constexpr int DS_PNEU_MNOZSTVI = 10;
inline constexpr int DS_PNEU_PARTNER = 200;

