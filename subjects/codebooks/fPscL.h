// fPscL: the list of post codes and municipalities (table PSC), "Obce a PSČ".
//
// Opened by the post-code look-up (DAdbtlm::DA_GetLovPsc); edits a row through
// TfrmPscLU and prints the list with the template "psc.pts" (from the opener's folder,
// else from "Tisk" beside the program).
#pragma once

#include "fCisL.h"

class TfrmPscL : public TfrmCisL {
    Q_OBJECT
  public:
    explicit TfrmPscL(QWidget* pParent = nullptr);
    db::DataSet* setPscL() const { return Seznam(); }
    TADBGrid20* grdPscL() const { return Mrizka(); }

  protected:
    std::unique_ptr<TfrmCisLU> VytvorEditaci() override;
};
