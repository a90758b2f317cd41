// fUiAdrL: the address register "Číselník UIR-ADR" (table UIRADR), filtered by the
// street and the municipality the opener gives. Read-only; after OK the opener reads
// PSC, OBEC, ULICE and NUTS5 of the current row.
#pragma once

#include <QString>
#include <memory>

#include "fCisLovBase.h"

class QAction;
class QCheckBox;

namespace db {
class DataSet;
}

class TfrmUiAdrL : public TfrmCisLovBase {
    Q_OBJECT
  public:
    explicit TfrmUiAdrL(db::Database* pDb = nullptr, QWidget* pParent = nullptr);
    ~TfrmUiAdrL() override;

    QString fvFiltrUlice;
    QString fvFiltrObec;
    bool fvUseSimilar = false;  // SIMILAR TO patterns instead of prefixes
    bool fvInicializace = true;  // until the form is shown: box clicks do nothing

    std::unique_ptr<db::DataSet> setUiAdr;
    TADBGrid20* grdUiAdr;
    QCheckBox* btnFiltrUlice;
    QCheckBox* btnFiltrObec;
    QAction* aRefr;
    QAction* aFind;

    // The list restricted by the visible and ticked filter boxes, reopened.
    void p_OpenDataSet();
    void Obnovit();

    void SetDb(db::Database* pDb) override;
    // TCisLovForm: the filters and the similar matching; the list opened.
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return setUiAdr.get(); }
    TDBGrid* LovMrizka() override;
    // Sorts the list by the column (ascending).
    void LovRazeni(int pSloupec) override;

  protected:
    void Zobrazeni() override;
};
