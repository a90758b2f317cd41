// uHlaseni_F_ODPRZ_BAT: the battery take-back print form of the editions 2016 to 2021
// (root "F_ODPRZ_BAT", print form repODPRZ_BAT of thirteen pages): section 1, table 2,
// and for each selected battery group its three pages (tables 4, 5 and 6; table 3 with
// group 1), table 7 and the annexes of table 8. One implementation; the edition
// descriptor holds what the years differ in. The rows of table 5 of each group and of
// table 7 (the lists that grow with the report) are left out of the bound document and
// walked in the file one at a time (DS_SeznamyBAT).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "ReportModel.h"
#include "uFrxDataset.h"
#include "uHlaseniEdice.h"
#include "uOdberEdice.h"
#include "uOdberSpolecne.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"

struct TEdiceBAT {
    int Rok = 0;
    int DesetinnaMista = 4;          // of the quantities (3 in 2016)
    bool CislaFormatovana = true;    // 2015 prints the values as written
    bool Rocnik2015 = false;         // the 2015 elements of tables 2 and 4
    QString PrvekRecyklace = QStringLiteral("recyklace"); // the table-6 recycling element
    bool DosazenaUrovenVsech = false; // 2016: the reached take-back level of every group
    QString VychoziTab6;             // the default of the table-6 values ("0" to 2018)
    QList<TDruhPartnera> Partneri;   // the partner kinds of table 5
    QList<TUklidKrok> UklidBunky;    // and the tidy steps of its cell
};

// The descriptor of an edition 2015 to 2021; raises DAerror::Exception for another year.
const TEdiceBAT& DS_EdiceBAT(int pRok);
// "INDIVIDUALNI" -> "Individuální", "SOLIDARNI_SYSTEM" -> "Solidární systém", anything
// else "Kolektivní systém".
QString DS_TypHlaseniBAT(const QString& pKod);
// The lists the forms of every edition walk in the file: the rows of table 5 of the three
// groups and of table 7.
QStringList DS_SeznamyBAT();

template <int Y>
class TSekce1_ODPRZ_BATEdice : public TSekce1_ODPRZEdice<Y> {
  public:
    const TXmlElement& OhlasovatelOstatni() const { return FOhlasovatelOstatni; }
    const TXmlElement& ZaSpravnost() const { return FZaSpravnost; }

    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override;
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    TXmlElement FOhlasovatelOstatni;
    TXmlElement FZaSpravnost;
};

template <int Y>
class THlaseni_F_ODPRZ_BATEdice : public THlaseniOdberEdice<Y, TSekce1_ODPRZ_BATEdice<Y>> {
  public:
    using TZaklad = THlaseniOdberEdice<Y, TSekce1_ODPRZ_BATEdice<Y>>;
    using typename TZaklad::TSekce;
    using TZaklad::TZaklad;

    static std::unique_ptr<THlaseni_F_ODPRZ_BATEdice> Vytvor(const QString& pXmlSouborCesta, TfrxDBDataset* pSk1,
                                                            TfrxDBDataset* pSk2, TfrxDBDataset* pSk3,
                                                            TfrxDBDataset* pTab7) {
        auto p = THlaseniBasic::Vytvor<THlaseni_F_ODPRZ_BATEdice>(pXmlSouborCesta);
        p->p_PoNacteni(pSk1, pSk2, pSk3, pTab7);
        return p;
    }

    static const TEdiceBAT& Edice() { return DS_EdiceBAT(Y); }
    TSekce* GetSekce1BAT() const { return this->SekceOdberu(); }

    void p_VyplnReport(report::Report* pReport) override;
    void p_VyplnSekci1(report::Report* pReport) override;

  protected:
    void p_PoNacteni(TfrxDBDataset* pSk1, TfrxDBDataset* pSk2, TfrxDBDataset* pSk3, TfrxDBDataset* pTab7);
    QStringList SeznamyVeSouboru() const override { return DS_SeznamyBAT(); }

  private:
    void p_VyplnSkupiny(report::Report* pReport);

    TfrxDBDataset* FTab5DataSet[3] = {nullptr, nullptr, nullptr};
    TfrxDBDataset* FTab7DataSet = nullptr;
};

// The fillers of the tables (any edition of the descriptor); tables 5 and 7 from their rows
// in the document or walked in the file.
void DS_VyplnTabulku2BAT(report::Report* pReport, const TXmlElement& pSekce2, const TEdiceBAT& pEdice);
void DS_VyplnTabulku4BAT(report::Report* pReport, int pSkupina, const TXmlElement& pSekce4,
                         const TEdiceBAT& pEdice);
void DS_VyplnTabulku5BAT(const TSeznamyHlaseni& pSekce5, TfrxDBDataset* pDataSet, const TEdiceBAT& pEdice);
void DS_VyplnTabulku6BAT(report::Report* pReport, int pSkupina, const TXmlElement& pSekce6, const TEdiceBAT& pEdice);
void DS_VyplnTabulku7BAT(const TSeznamyHlaseni& pSekce7, TfrxDBDataset* pDataSet);
void DS_VyplnTabulku8BAT(report::Report* pReport, const TXmlElement& pSekce8, bool pSamostatna = true);
// The groups: one empty table for the three table-5 data sets, the years before, and
// for each selected group its three pages from pPrvniStrana on (tables 3 and 4, 5, 6); the
// rows of table 5 as pVazba left them (a binding of no load: those of pRoot's document).
void DS_VyplnSkupinyBAT(report::Report* pReport, const TXmlElement& pRoot, const TVazbaHlavy& pVazba,
                        TfrxDBDataset* const (&pTab5)[3], TfrxDBDataset* pTab7, int pRok, int pPrvniStrana,
                        const TEdiceBAT& pEdice);
