// fSpeOficJmL: "Oficiální pojmenování dle ADR": the templates that bind a waste code
// to its ADR description (SPE_POPIS with the catalogue category and the ADR row),
// optionally only those of one waste code; insert, change (fSpeOficJmLU1), delete,
// print ("SpePopissezn.pts" from the print folder); after OK the opener reads ID_SPE,
// KOD_ODP and ID_ADR32A.
#pragma once

#include <QString>
#include <memory>

#include "fCisLovBase.h"

class QAction;
class QCheckBox;

class TfrmSpeOficJmL : public TfrmCisLovBase {
    Q_OBJECT
  public:
    explicit TfrmSpeOficJmL(db::Database* pDb = nullptr, QWidget* pParent = nullptr);
    ~TfrmSpeOficJmL() override;

    QString fvkodOdpVstup;  // the waste code given by the opener
    QString fvPathPrn;

    std::unique_ptr<db::DataSet> setSpeOficJmL;
    TADBGrid20* grdSpeOficJmL;
    QCheckBox* boxFiltr;
    QAction* aIns;
    QAction* aUpd;
    QAction* aDel;
    QAction* aRefr;
    QAction* aFind;
    QAction* aTisk;
    QAction* aEsc;

    // The list statement (the columns of ADR32A that repeat those of SPE_POPIS come
    // as NAZEV1, KLASIFIKACE1, OBAL_SKUP1, LQ1, TRIDA1).
    static QString SeznamSql();
    // Reopens the list: only the given waste code while the box is ticked, else all
    // (positioned on that code).
    void boxFiltrClick();
    void Novy();
    void Zmenit();
    void Smazat();
    void Obnovit(const QVariant& pIdSpe = QVariant());
    void Tisk();
    // The template's ADR row is no longer in force (drawn highlighted outside an
    // archive database).
    bool NeplatnyRadek(int pRow) const;
    bool fvArchiv = false;

    void SetDb(db::Database* pDb) override;
    // TCisLovForm: the print folder, the waste code and its box; the list opened.
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return setSpeOficJmL.get(); }
    TDBGrid* LovMrizka() override;
    // Sorts the list by the column (ascending).
    void LovRazeni(int pSloupec) override;

  protected:
    void Zobrazeni() override;

};
