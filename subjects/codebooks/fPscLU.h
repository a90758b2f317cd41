// fPscLU: the edit form of one post code, "Obce a PSČ".
//
// Edits PSČ (digits), municipality, district and part of the municipality of the
// list's current row. The save check wants a post code and a municipality, gives a new
// row its ID_PSC (DA_GetNewId "PSC") and takes the official mark (ORIG) from a row
// the user changed.
#pragma once

#include "fCisL.h"

class TfrmPscLU : public TfrmCisLU {
    Q_OBJECT
  public:
    explicit TfrmPscLU(QWidget* pParent = nullptr);

    TADBEdit* edtPsc;
    TADBEdit* edtObec;
    TADBEdit* edtObec1;
    TADBEdit* edtObec2;

  protected:
    bool KontrolaUlozeni() override;
};
