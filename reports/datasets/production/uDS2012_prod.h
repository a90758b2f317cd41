// uDS2012_prod: the data set of the annual report on waste production and handling,
// form "F_ODP_PROD": its import into either database layout and its reporter.
#pragma once

#include <QDomDocument>
#include <functional>
#include <vector>

#include "uDS2012.h"
#include "uDSSeznamySouboru.h"
#include "uDSXml.h"
#include "uDAProvozniCelky.h"

class TDS2012_prod : public TDS2012 {
  public:
    TDS2012_prod(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2012_prod() override;

    // A producer header dialog filled from the loaded report, unshown; the caller
    // shows and releases it.
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The whole import in one transaction of ImportDatabase: committed on success,
    // rolled back on False or an error. False at once while an import runs.
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // Fills the working tables from the loaded report and runs the checks.
    bool Import2MemTable(TDS2012Subjekt& Ohlasovatel) override;
    // Writes the working tables, the parameters, sludge, municipal wastes and landfill.
    bool Import2Db(db::Database* ImportDatabase, TDS2012Subjekt& Ohlasovatel, TJePovolenyOdpad pJePovolenyOdpad);
    // One balance line of a waste as a waste record.
    static TDS2012Odpad GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                             const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                             const TDSXml& Bilance);
    // "12,7" or "12.7" as 12; 0 when it is no number.
    static qint64 p_TextNaCeleCislo(const QString& pText);
    // The reporter of the loaded report as seat or as establishment.
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    // "sekce1/rok" of the loaded report.
    int GetRokHlaseni() override;
    // Loads the report file (DS_NactiF_ODP_PROD; raises its errors) and mends the
    // establishment's IČZ; false without a file name.
    bool Import2Object() override;
    // The quantities of the balance lines and of the landfill section, and the year.
    void KontrolujCislaImportu() const override;

    // The report parameters of the loaded report for that reporter.
    TDS2012SubParams GetSubParamsFromOhlasovatel(TDS2012Subjekt pOhlasovatel);
    // Whether the reporter operates, in the report year, a registered facility with
    // the activity "3.1.3"; false on any failure.
    bool p_JeZarizeni313(const TDS2012Subjekt& pSubjekt);

    TDSXml Xml_F_ODP_PROD() const { return TDSXml(FDokument.documentElement()); }

    // --- Export (uDS2012_prod_export.cpp, section 1 in uDSOhlasovatel.cpp) ------
    // Writes the report of one subject or operating unit (osZaProvozniCelek: pIdSub
    // is the unit's group) and year into FXmlFile (named when empty). Raises for no
    // database and an unknown subject or unit; any other failure is shown in a
    // warning box, gives False and leaves no file (an earlier file stays).
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    // One "sekce2/partnerSeq" element with the partner and its index.
    void p_ExportujPartnera(const TDS2012XsdPartner& pPartner) override;
    void ExportovatSekci1(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    void ExportovatSekci1Subjekt(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    void ExportovatSekci1Pc(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    void ExportovatSekci2(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    void ExportovatSekci3(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    void ExportovatSekci4(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    void ExportovatSekci5(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    // The municipal waste codes of the reporter (of the unit with pZaPc).
    QStringList p_KomunalniOdpady(const TSubjekt& pSubjekt, const TProvozniCelek& pPc, bool pZaPc);
    // The stored bank-statement copy of the landfill, Base64 (encoded in memory);
    // empty after an information box when it cannot be read.
    QString p_PrilohaSkladkyBase64(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    bool SkladkaObsahujeD1D5() const { return FSkladkaObsahujeD1D5; }
    bool SkladkaObsahujeN11() const { return FSkladkaObsahujeN11; }
    bool VyplnitList5() const { return FVyplnitList5; }
    // The landfill record the class keeps (the production form does not fill it).
    const TDS2012Skladka& Skladka() const { return skladka; }

    // The lists the import reads from the file (its root, its wastes and partners).
    static TDSSeznamySouboru SeznamySouboru() { return p_Seznamy(); }

  private:
    // The wastes of section 2 one at a time (pOdpad), then pPartneriOd, then the partners
    // (pPartner): from the document, or, in the import (FSeznamyZeSouboru), from the file
    // in one walk of it (DS_ProjdiSeznamySouboru).
    // In the import's one pass (FJedenPruchod) the document comes from the same walk:
    // pHlava(false) once what precedes the lists is in FDokument, pHlava(true) when all is.
    void p_ProjdiSeznamy(const std::function<void(const TDSXml&)>& pOdpad, const std::function<void()>& pPartneriOd,
                         const std::function<void(const TDSXml&)>& pPartner,
                         const std::function<void(bool pCely)>& pHlava = {});
    // What the loading does to the document once it is there: the facility number of the
    // establishment repaired, the supplement's number read.
    void p_PoNacteni();
    int p_PocetSeznamu(const QString& pCesta) const;
    void adresa(const TDSXml& pAdresa, TDS2012XsdAdresaCr& pZaznam);
    bool p_PartnerJeOdkazovan(qint64 pIndex);
    // The end of section 1 of an export: the municipal system or the municipal waste
    // codes, the integrated permit, who filled the report in and the note (pZaPc: of
    // the operating unit pPc, pId its group; else of the subject pId).
    void p_ZapisKonecSekce1(const TDSXml& pKoren, const TDS2012SubParams& pPar, const QString& pTypSub,
                            const TSubjekt& pSubjekt, const TProvozniCelek& pPc, bool pZaPc, qint64 pId);
    bool p_ImportKaluCov(const TDS2012Subjekt& Ohlasovatel, db::Database* ImportDatabase);
    bool p_ImportKomunalnichOdpadu(const TDS2012Subjekt& Ohlasovatel, db::Database* ImportDatabase);
    bool p_ImportSkladky(const TDS2012Subjekt& Ohlasovatel, db::Database* ImportDatabase);

    bool FSkladkaObsahujeD1D5 = false;
    bool FSkladkaObsahujeN11 = false;
    bool FVyplnitList5 = false;
    TDS2012Skladka skladka;

    QDomDocument FDokument;
    QDomElement p_KorenImportu() const override { return FDokument.documentElement(); }
    // The import reads the wastes and partners of section 2 from the file one at a time
    // (FSeznamyZeSouboru): the document holds the rest (a report of a million lines is
    // never one tree). The lists as the walk reads them, with their counts.
    static TDSSeznamySouboru p_Seznamy();
    TDSSeznamySouboru FSeznamy;

    // The export writes the wastes and partners of section 2 out one at a time while it
    // runs: the document holds the rest.
    std::unique_ptr<TDSXmlSeznam> FSeznam;
};
