// fUnCisL: "UN kódy dle ADR": the rows of ADR table A in force (ADR32A with DATUM
// null), to pick a UN number. The opener may give the list a further condition and
// a caption; after OK it reads the current row.
#pragma once

#include <memory>

#include "fCisLovBase.h"

class QLabel;
class TADBGrid;

class TfrmUnCisL : public TfrmCisLovBase {
    Q_OBJECT
  public:
    explicit TfrmUnCisL(db::Database* pDb = nullptr, QWidget* pParent = nullptr);
    ~TfrmUnCisL() override;

    std::unique_ptr<db::DataSet> setUnCis;
    TADBGrid* grdUnCis;
    QLabel* Panel1;

    // The list of the rows in force.
    static QString SeznamSql();
    // "Přepravní kategorie" of a PREP_KTG value.
    static QString PrepKtgText(const QVariant& pPrepKtg);

    void SetDb(db::Database* pDb) override;
    // TCisLovForm: the caption and the top panel, the statement of the look-up, the
    // list opened, the find field.
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return setUnCis.get(); }
    TDBGrid* LovMrizka() override;

  protected:
    void Zobrazeni() override;
};
