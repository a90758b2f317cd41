// uDSKompostarna: the import of the annual report of a composting facility, form
// "F_ODP_KOMPOST": the reporter with its establishment and report parameters, the
// partner municipalities, the municipalities served (KOMPOST_OBCE) and the quantities
// taken over (KOMPOST_PRIJEM). The editions differ only in how postcodes are written
// (uDs2021_kompostarna, uDs2022_kompostarna, uDs2023_kompostarna).
// The import (ImportData) reads the quantities and the partners from the file one element
// at a time (uDSSeznamySouboru), keeps the quantities apart in a work file until the
// subjects are stored and stores them from it: a report of hundreds of thousands of
// quantities is never held as one tree nor as one list.
#pragma once

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <functional>
#include <memory>

#include "uDS2012.h"
#include "uDSSeznamySouboru.h"
#include "uDSXml.h"

class TOdlozenaMnozstvi;

// A municipality the facility serves.
struct TObecProKompostarnu {
    QString ZujKod;
    QString ZujNazev;
    qint32 Ico = 0;
};

// One quantity taken over.
struct TKompostMnozstvi {
    qint32 Poradi = 0;
    double Mnozstvi = 0;  // four decimals
    qint64 PartnerIndex = 0;
};

class TDSKompostarna : public TDS2012 {
  public:
    ~TDSKompostarna() override;

    // The general header dialog filled from the loaded report, unshown; a value the
    // report lacks leaves only its control empty.
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The whole import in one transaction of ImportDatabase: committed on success,
    // rolled back on any failure (raised with its Czech text).
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    int GetRokHlaseni() override;
    // Loads the report and takes its year.
    bool Import2Object() override;
    // The quantities of the lines and their partner indexes.
    void KontrolujCislaImportu() const override;

    bool Import2Db(db::Database* ImportDatabase);
    TDS2012SubParams p_NactiSubParams();
    QList<TObecProKompostarnu> p_NactiObce();
    // Raises the conversion error for a sequence number, amount or index that is no number.
    QList<TKompostMnozstvi> p_NactiMnozstvi();

    TDSXml Xml_ODP_KOMPOST() const { return TDSXml(FDokument.documentElement()); }
    int RokHlaseni() const { return FRokHlaseni; }

  protected:
    TDSKompostarna(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure,
                   bool pPscCislem);

  private:
    void adresa(const TDSXml& pAdresa, TDS2012XsdAdresaCr& pZaznam);
    QString psc(const TDSXml& pUzel);
    void p_ImportPartneru();
    // One entry of the partner list (the pPoradi-th, from 0) among the subjects.
    void p_ImportPartnera(const TDSXml& pPartnerSeq, int pPoradi);
    // One quantity element; pMisto its place in the file when it was read out of it alone.
    TKompostMnozstvi p_Mnozstvi(const TDSXml& pMnozstviSeq, const QString& pMisto = QString());
    TDS2012Subjekt p_PartnerDoSubjektu(const TDSXml& pPartner, qint64 pIndex);
    void p_UlozObce(db::Database* ImportDatabase, qint64 pIdSub, const QList<TObecProKompostarnu>& pObce);
    // The pPocet quantities pMnozstvi gives (each to the function it is given) into KOMPOST_PRIJEM.
    void p_UlozMnozstvi(db::Database* ImportDatabase, qint64 pPocet,
                        const std::function<void(const std::function<void(const TKompostMnozstvi&)>&)>& pMnozstvi,
                        qint64 pIdSub);
    // What the loading reads of the document once it is there: the year, checked.
    void p_PoNacteni();
    TDSSeznamySouboru p_Seznamy() const;
    // The subject of the partner of that index; raises "Nebyl nalezen partner s indexem
    // …!" when no partner of the list carries it.
    qint64 p_IdSubPartnera(qint64 pPartnerIndex);
    // Gives the working subjects their identifiers in the target: a seat (with IČO) the
    // target already holds, and an establishment of such a seat with the same code, take
    // the stored identifier and are not written again; every other subject gets its
    // working number above the highest identifier of the target, so that a report
    // imported again never clashes with what is stored. Returns the reporter's identifier.
    qint64 p_PriradIdSubjektu(db::Database* ImportDatabase, qint64 pIdOhlasovatele);

    // The target identifier of each partner index (filled by p_PriradIdSubjektu).
    QHash<qint64, qint64> FIdDlePartnera;

    // The 2021 edition writes postcodes as integers.
    bool FPscCislem;
    int FRokHlaseni = 0;
    QDomDocument FDokument;
    QDomElement p_KorenImportu() const override { return FDokument.documentElement(); }
    // The import's lists with their counts, and its quantities kept apart.
    TDSSeznamySouboru FSeznamy;
    std::unique_ptr<TOdlozenaMnozstvi> FMnozstvi;
};
