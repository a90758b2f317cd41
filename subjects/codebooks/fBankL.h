// fBankL: the list of banks (table BANKA), "Bankovní ústavy".
//
// Opened by the bank look-up (DAdbtlm::DA_GetLovBank); edits a row through
// TfrmBankLU and prints the list with the template "banky.pts" of the opener's folder.
#pragma once

#include "fCisL.h"

class TfrmBankL : public TfrmCisL {
    Q_OBJECT
  public:
    explicit TfrmBankL(QWidget* pParent = nullptr);
    db::DataSet* setBankL() const { return Seznam(); }
    TADBGrid20* grdBankL() const { return Mrizka(); }

  protected:
    std::unique_ptr<TfrmCisLU> VytvorEditaci() override;
};
