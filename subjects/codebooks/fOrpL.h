// fOrpL: the municipalities with extended competence "Obce s rozšířenou působností a
// SOP" (OBECRP) with the contact the user keeps for each office (ORP_KON): pick an
// office, edit its contact (fOrpLU), print the list ("orp.pts" from the print folder)
// and print address labels of the offices (DAStitek).
#pragma once

#include <QString>
#include <memory>

#include "fCisLovBase.h"

class QAction;
class QCheckBox;
class QMenu;
class TADBEdit;

namespace db {
class DataSet;
}

class TfrmOrpL : public TfrmCisLovBase {
    Q_OBJECT
  public:
    explicit TfrmOrpL(db::Database* pDb = nullptr, QWidget* pParent = nullptr);
    ~TfrmOrpL() override;

    QString fvPathPrn;  // report folder; printing is offered only when it is set

    std::unique_ptr<db::DataSet> setOrpL;
    TADBGrid20* grdOrpL;
    QCheckBox* boxKontakt;
    QWidget* pnlBottom;
    QAction* aUpd;
    QAction* aRefr;
    QAction* aFind;
    QAction* aTisk;
    QAction* aPrnStit1;
    QAction* aPrnStit2;
    QMenu* mnuMoznosti;
    QMenu* popTisk;  // the pop-up item "Tisk štítků"
    QAction* mnuTiskStitku;  // the menu item "Tisk štítků" under "Možnosti"

    // The select of the labels: the contact's name and address of every office.
    static QString StitkySql();

    void Obnovit();
    void ZmenitKontakt();
    void TiskSeznamu();
    void TiskStitku(quint8 pSloupcu);

    void SetDb(db::Database* pDb) override;
    // TCisLovForm: the print folder, the list statement of the look-up, the contact box.
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return setOrpL.get(); }
    TDBGrid* LovMrizka() override;

  protected:
    void Zobrazeni() override;

};

// fOrpLU: the contact of one office "Kontakt ORP", on the list's data set.
class TfrmOrpLU : public TfrmCisLU {
    Q_OBJECT
  public:
    explicit TfrmOrpLU(QWidget* pParent = nullptr);
    ~TfrmOrpLU() override;

    TADBEdit* edtNazev;
    QList<TADBEdit*> edits;

  protected:
    // No field is required: the post decides.
    bool KontrolaUlozeni() override;
};
