// uHlaseni_F_ODPRZ_EL: the electrical-equipment take-back print form of the editions
// 2016 to 2021 (root "F_ODPRZ_EL", print form repODPRZ_EL): section 1 with the
// registration number, table 1 by group with its check boxes, table 2 as one block per
// group with table 3 (waste handling rows) as its detail, table 4 and the annexes. One
// implementation; the edition descriptor holds what the years differ in. The partners and
// the groups of section 3 (the lists that grow with the report) are left out of the bound
// document and walked in the file (DS_SeznamyEL): the partners once into their texts by
// index, then the groups, the wastes of each one at a time before the rest of their group
// (so that a group of many wastes is never held whole); a line of table 3 is one row
// written whole.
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

struct TEdiceEL {
    int Rok = 0;
    int DesetinnaMista = 4;          // of the quantities
    bool ZaSpravnostACzNace = false; // 2016: section 1 also prints these two
    bool CislaFormatovana = true;    // 2015 prints the quantities as they stand
    int DelkaPoznamky = 600;         // of the table-2 remark
    QStringList Skupiny;             // group codes of tables 1 and 4, in order
    bool VelkaPismena = false;       // 2018: the capitalised element names of table 2
    bool VyvozPodleUcelu = true;     // the eight export fields (else the four of 2018)
    bool UcelVyuziti = true;         // table 3 has the purpose of recovery
    QList<TDruhPartnera> Partneri;   // the partner kinds of table 3
    QList<TUklidKrok> UklidPartnera; // and the tidy steps of their text
};

// The descriptor of an edition 2015 to 2021; raises DAerror::Exception for another year.
const TEdiceEL& DS_EdiceEL(int pRok);
// The group code of an enumerated value: the second of exactly two parts split at "_",
// in lower case; "XXX" for anything else.
QString DS_KodSkupinyEL(const QString& pHodnota);

// The lists the forms of every edition walk in the file: the partners and the groups of
// section 3.
QStringList DS_SeznamyEL();
// The text of a partner entry of section 3 ("partnerSeq", its index pIndex) as a line of
// table 3 prints it, by the edition's partner kinds and tidying; empty for a partner that
// cannot be read (a line in the reports' log). The reader's estimate of the pages measures
// the lines by it too. Table 3 holds at most kDelkaPartneraEL characters of it.
QString DS_TextPartneraEL(const TXmlElement& pPartnerSeq, int pIndex, const TEdiceEL& pEdice);
inline constexpr int kDelkaPartneraEL = 200;

template <int Y>
class TSekce1_ODPRZ_ELEdice : public TSekce1_ODPRZEdice<Y> {
  public:
    const TXmlElement& OhlasovatelOstatni() const { return FOhlasovatelOstatni; }
    const TXmlElement& Provozovna() const { return FProvozovna; }
    const TXmlElement& ProvozovnaOstatni() const { return FProvozovnaOstatni; }
    const TXmlElement& ZaSpravnost() const { return FZaSpravnost; }

    void p_Vytvor(const TXmlElement& pXmlSekce1Node) override;
    bool p_LoadSekce1(const TXmlElement& pXmlSekce1Node) override;

  protected:
    TXmlElement FOhlasovatelOstatni;
    TXmlElement FProvozovna;
    TXmlElement FProvozovnaOstatni;
    TXmlElement FZaSpravnost;
};

template <int Y>
class THlaseni_F_ODPRZ_ELEdice : public THlaseniOdberEdice<Y, TSekce1_ODPRZ_ELEdice<Y>> {
  public:
    using TZaklad = THlaseniOdberEdice<Y, TSekce1_ODPRZ_ELEdice<Y>>;
    using typename TZaklad::TSekce;
    using TZaklad::TZaklad;

    static std::unique_ptr<THlaseni_F_ODPRZ_ELEdice> Vytvor(const QString& pXmlSouborCesta,
                                                           TfrxDBDataset* pTab2, TfrxDBDataset* pTab3,
                                                           TfrxDBDataset* pTab4) {
        auto p = THlaseniBasic::Vytvor<THlaseni_F_ODPRZ_ELEdice>(pXmlSouborCesta);
        p->p_PoNacteni(pTab2, pTab3, pTab4);
        return p;
    }

    static const TEdiceEL& Edice() { return DS_EdiceEL(Y); }
    TSekce* GetSekce1EL() const { return this->SekceOdberu(); }

    void p_VyplnReport(report::Report* pReport) override;
    void p_VyplnSekci1(report::Report* pReport) override;

  protected:
    void p_PoNacteni(TfrxDBDataset* pTab2, TfrxDBDataset* pTab3, TfrxDBDataset* pTab4);
    QStringList SeznamyVeSouboru() const override { return DS_SeznamyEL(); }

  private:
    TfrxDBDataset* FTab2DataSet = nullptr;
    TfrxDBDataset* FTab3DataSet = nullptr;
    TfrxDBDataset* FTab4DataSet = nullptr;
};

// The fillers of the tables (any edition of the descriptor); tables 2 and 3 from the
// lists under "sekce3" of the document or walked in the file.
void DS_VyplnTabulku1EL(report::Report* pReport, const TXmlElement& pSekce2, const TEdiceEL& pEdice);
void DS_VyplnTabulky2a3EL(const TSeznamyHlaseni& pSekce3, TfrxDBDataset* pTab2, TfrxDBDataset* pTab3,
                          const TEdiceEL& pEdice);
void DS_VyplnTabulku4EL(const TXmlElement& pSekce4, TfrxDBDataset* pTab4, const TEdiceEL& pEdice);
void DS_VyplnPrilohyEL(report::Report* pReport, const TXmlElement& pSekce5);
