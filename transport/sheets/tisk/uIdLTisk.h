// uIdLTisk: printing the identification sheet of hazardous waste from the sheet list:
// the current sheet on one page or on two, every marked sheet, the editing of the two
// sheet templates. The templates "idlist1grsym_n" (one page) and "idlistgrsym_n" (two
// pages) are resources of the type "Sestavy" of the older kit; they print the current
// row of the list's data set (source "setIdL") and the job's variables Param0 to
// Param40, and ask for their pictures by name: "uziv.wmf" (the small square written
// into the working folder before each print), "imgRazPuv" (the producer's stamp),
// names ending in a number n (the sheet's n-th hazard pictogram), any other name (a
// file of the user's print folder).
//
// The list and the register call the class functions; one object is one print run,
// which keeps the date of issue asked for and whether the long-text notice was shown.
#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class TRodivReport;

namespace db {
class DataSet;
}

class TIdLTisk {
  public:
    // pSetIdL: the list's data set, standing on the sheet to print. pUzivTiskPath: the
    // user's print folder; pTiskPathTemp: the working folder the templates are written to.
    TIdLTisk(db::DataSet* pSetIdL, const QString& pUzivTiskPath, const QString& pTiskPathTemp);

    // --- Entry points of the list's and the register's actions ----------------------
    // The current sheet (one or two pages), a new date of issue; with pEditace the
    // template designer opens on it. False when nothing was printed.
    static bool TiskIdL(db::DataSet* pSetIdL, bool pDveStrany, bool pEditace, const QString& pUzivTiskPath,
                        const QString& pTiskPathTemp);
    // The sheet of that key as the list shows it at the reference date pDatum (the
    // register's sheet print); warns "Identifikační list nebyl nalezen!" without it.
    static bool TiskIdLPodleId(qint64 pIdIdl, const QDate& pDatum, bool pDveStrany, const QString& pUzivTiskPath,
                               const QString& pTiskPathTemp);
    // Every marked row of the data set after the question, one job per sheet; the date
    // of issue is asked for once. The data set is left on the row it stood on.
    static bool TiskOznacenych(db::DataSet* pSetIdL, bool pDveStrany, const QString& pUzivTiskPath,
                               const QString& pTiskPathTemp);

    // The overview of waste codes and their UN numbers: the scope question, then the
    // preview of the template "idluncis". pDatum: the list's reference date.
    static bool TiskUnCisel(const QDate& pDatum, const QString& pUzivTiskPath, const QString& pTiskPathTemp);
    // The overview's select for a scope of TfrmIdLPrn (parameter pUziv for the marked).
    static QString SqlUnCisel(int pRozsah, const QDate& pDatum);

    // The print right: true when the user may not print ("OLM_TISK" of Olm, "BRASA_TISK"
    // of Brasa; no ban for other programs).
    static bool ZakazTisku();

    // --- One run ---------------------------------------------------------------------
    bool p_TiskIdL(bool pDveStrany, bool pNoveDatum, bool pEditace);
    bool p_TiskOznacenych(bool pDveStrany);

    // The 41 values of Param0 to Param40 for the current row (34 to 40 empty).
    QStringList Parametry(bool pDveStrany);
    // The date of issue as printed ("DD.MM.YYYY"), empty when none was given.
    QString DatumVyhotoveni();
    // The one-page notice on texts that do not fit, once per run.
    void InfoODlouhychTextech();
    // Supplies a picture the template asks for by name; false: none.
    bool NactiObraz(const QString& pNazev, QImage& pPicture);

    QDate FDatumVyhotoveni;  // the date asked for in this run (invalid: not yet)
    bool FInfoODlouhychTextechBylo = false;

    // The producer's stamp (the subject's own one); unset: the transport documents'
    // stamp loader, set by the register's install. May raise.
    static std::function<void(qint64 pIdSub, QImage& pPicture)> OnNactiRazitko;

  private:
    // The template resource into the job, written to the working folder the job prints from.
    bool nactiSestavu(const QString& pNazev, TRodivReport& pRep);
    bool tiskni(TRodivReport& pRep, bool pEditace);
    QString nastaveni(const QString& pSekce, const QString& pNazev, const QString& pDefault) const;
    bool nastaveniBool(const QString& pNazev, bool pDefault) const;

    db::DataSet* FSetIdL;
    QString FUzivTiskPath;
    QString FTiskPathTemp;
    int FStrany = 1;
};
