// uDS2012ProdVarianta: what the vehicle-wreck ("F_ODP_PROD_AV") and the
// electrical-equipment ("F_ODP_PROD_EL") data sets share: the import frame in one
// transaction, the reporter of their establishment element (only the IČZ among the
// establishment identifiers), their report parameters and the import of every partner
// before the wastes. Each form adds its root, its waste lists and what it stores more.
#pragma once

#include <QDomDocument>

#include "uDS2012.h"
#include "uDSXml.h"

class TDS2012ProdVarianta : public TDS2012 {
  public:
    TDS2012ProdVarianta(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                        TLogProcedure pLogProcedure);
    ~TDS2012ProdVarianta() override;

    // The whole import in one transaction of ImportDatabase: committed on success,
    // rolled back on False or an error. False at once while an import runs.
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // Loads the report file (its root must be the form's); false without a file name.
    bool Import2Object() override;
    // "sekce1/rok" of the loaded report (raises a conversion error when it is none).
    int GetRokHlaseni() override;
    // The reporter of the loaded report as seat or as establishment.
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;
    // The producer header dialog filled from the loaded report (the paths of section 1
    // are those of the production form).
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The report parameters of the loaded report.
    TDS2012SubParams GetSubParamsFromOhlasovatel();
    // Writes the working subjects, the reporter's parameters and the wastes
    // (the form adds what it stores more).
    virtual bool Import2Db(db::Database* ImportDatabase, TDS2012Subjekt& Ohlasovatel,
                           TJePovolenyOdpad pJePovolenyOdpad);

    // The form's root element ("F_ODP_PROD_AV").
    virtual QString Formular() const = 0;
    virtual TDS2012HlaseniType TypHlaseni() const = 0;

  protected:
    // The reporter, its seat, every partner, the form's wastes and the checks.
    bool p_NaplnPracovniTabulky(TDS2012Subjekt& Ohlasovatel, const QStringList& pKontroly);
    // The form's wastes into memOdp.
    virtual void p_ImportOdpaduFormulare(const TDS2012Subjekt& Ohlasovatel) = 0;
    // The establishment identifiers of the form (from sekce1/provozovna).
    virtual void p_IdentifikatoryProvozovny(const TDSXml& pProvozovna, int pRok, QString& pIcz, QString& pIcp) = 0;
    // The ZÚJ code of an address is read without a guard (a conversion error ends).
    virtual bool p_ZujBezOchrany() const { return false; }
    virtual QString p_TypHlaseniParametru() const = 0;

    TDSXml Koren() const { return TDSXml(FDokument.documentElement()); }
    void p_Adresa(const TDSXml& pAdresa, TDS2012XsdAdresaCr& pZaznam);

    QDomDocument FDokument;
};

// The report number of lists 4 and 5: the first "." read as the decimal comma ("," is
// taken as well), 0 when it is no number, rounded to pDesetin decimals, halves away
// from zero.
double DS_XmlTextNaCislo(const QString& pText, int pDesetin);
// A report amount of a waste line ("." or ","), 0 when it is no number.
double DS_MnozstviZTextu(QString pText);
// One balance line of a waste list read into a waste record: the partner index (0
// when it does not read), the handling code, the amounts from the two elements below
// "mnozstviOdpadu", the detail from the name and the certificate (older form first, cut
// to 20 characters).
TDS2012Odpad DS_OdpadZBilance(qint64 pIdSub, const QString& pKodOdpadu, const QString& pNazevOdpadu,
                              const QString& pKategorieOdpadu, const TDSXml& pBilance, const QString& pPlus,
                              const QString& pMinus);
