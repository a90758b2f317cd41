// uDS2012ProdVarianta: what the vehicle-wreck ("F_ODP_PROD_AV") and the
// electrical-equipment ("F_ODP_PROD_EL") data sets share: the import frame in one
// transaction, the reporter of their establishment element (only the IČZ among the
// establishment identifiers), their report parameters and the import of every partner
// before the wastes. Each form adds its root, its waste lists and what it stores more.
// The import (ImportData) reads the waste lists and the partner list from the file one
// element at a time and stores the balance lines a part at a time, as the production form
// does (uDSSeznamySouboru, TDS2012::p_UlozOdlozeneBilance): a report of hundreds of MB is
// never held as one tree. Import2Object and Import2MemTable called on their own (the
// report reader's conversion, tests) work on the whole document.
#pragma once

#include <QDomDocument>

#include "uDAProvozniCelky.h"
#include "uDS2012.h"
#include "uDSSeznamySouboru.h"
#include "uDSXml.h"

// The partner's columns of an export query of the two forms over the prepared table T,
// each line ending ",\r\n": a citizen or a municipality (type "O" or "B") is written
// without its identifiers, as type "B".
extern const char* const kDSSloupcePartneraExportu;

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

    // --- Export (uDS2012ProdVariantaExport.cpp) ----------------------------------
    // Writes the report of one subject or operating unit (osZaProvozniCelek: pIdSub
    // is the unit's group) and year into FXmlFile (named when empty). Raises for no
    // database and an unknown subject or unit; any other failure is shown in a
    // warning box, gives False and leaves no file (an earlier file stays).
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    // One "sekce2/partnerSeq" element with the partner and its index.
    void p_ExportujPartnera(const TDS2012XsdPartner& pPartner) override;
    // Section 1: the reporter, its seat and the establishment (only its IČZ).
    void ExportovatSekci1(const TSubjekt& pSubjekt, const TProvozniCelek& pPc);
    // Section 2: the form's waste lists and the partner list.
    virtual void ExportovatSekci2(const TSubjekt& pSubjekt, const TProvozniCelek& pPc) = 0;

    // The form's root element ("F_ODP_PROD_AV").
    virtual QString Formular() const = 0;
    virtual TDS2012HlaseniType TypHlaseni() const = 0;

  protected:
    // What the form writes after section 2 of a report that is not empty.
    virtual void p_ExportujDalsiSekce(const TSubjekt& pSubjekt) { Q_UNUSED(pSubjekt); }
    // The progress text of a section is shown before it (else after it).
    virtual bool p_PopisPredSekci() const { return true; }
    // The establishment identifier the subject states on this form.
    QString p_IczNaHlaseni(const TSubjekt& pSubjekt) const;
    // The reporter side of the waste lines (the operating unit or the subject).
    TOdpadyPracovniSubjekt p_EvidentExportu(const TSubjekt& pSubjekt, const TProvozniCelek& pPc) const;
    // The prepared table's rows; none sets FNuloveHlaseni.
    bool p_PripravOdpadyFormulare(const TSubjekt& pSubjekt, const TProvozniCelek& pPc, bool pRozpocitatVraky);
    // The certificate of a balance line (newer or older element), when it goes in.
    void p_ZapisOsvedceni(const TDSXml& pBilance, const TOdpadyPracovni& pOdpad);
    void ExportovatSekci1Subjekt(const TSubjekt& pSubjekt);
    void ExportovatSekci1Pc(const TProvozniCelek& pPc);

    // The reporter, its seat, every partner, the form's wastes and the checks; in the
    // import the lists come from the file and the lines are kept apart until they are stored.
    bool p_NaplnPracovniTabulky(TDS2012Subjekt& Ohlasovatel, const QStringList& pKontroly);
    // One waste list of the form: its path below the root, the log line before its wastes,
    // the numbers of a waste's lines below the waste's element (checked as a waste is read
    // from the file; the form's KontrolujCislaImportu checks them in a whole document).
    struct TSeznamOdpadu {
        QString Cesta;
        QString Popis;
        std::vector<TDSCiselnyPrvek> Cisla;
    };
    // The form's waste lists, in the order of the file.
    virtual std::vector<TSeznamOdpadu> p_SeznamyOdpadu() const = 0;
    // The balance lines of one waste of the list pSeznam as waste records of the reporter
    // pIdSub, each given to pBilance.
    virtual void p_BilanceOdpadu(int pSeznam, const TDSXml& pOdpad, qint64 pIdSub,
                                 const std::function<void(const TDS2012Odpad&)>& pBilance) = 0;
    // In the import's one pass the document comes with the walk: the checks of a whole
    // document wait for it.
    bool p_DokumentPrijde() const { return FJedenPruchod && FDokument.isNull(); }
    // The establishment identifiers of the form (from sekce1/provozovna).
    virtual void p_IdentifikatoryProvozovny(const TDSXml& pProvozovna, int pRok, QString& pIcz, QString& pIcp) = 0;
    // The ZÚJ code of an address is read without a guard (a conversion error ends).
    virtual bool p_ZujBezOchrany() const { return false; }
    virtual QString p_TypHlaseniParametru() const = 0;

    TDSXml Koren() const { return TDSXml(FDokument.documentElement()); }
    void p_Adresa(const TDSXml& pAdresa, TDS2012XsdAdresaCr& pZaznam);

    QDomDocument FDokument;
    QDomElement p_KorenImportu() const override { return FDokument.documentElement(); }

  private:
    // What the loading reads of the document once it is there: the supplement's number.
    void p_PoNacteni();
    TDSSeznamySouboru p_Seznamy() const;
    // The lists of the import, with their counts.
    TDSSeznamySouboru FSeznamy;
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
