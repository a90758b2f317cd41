// fBankLU: the edit form of one bank, "Bankovní ústavy".
//
// Edits the bank code (digits), name, short name and SWIFT/BIC code; the save check
// wants a code and a name.
#pragma once

#include "fCisL.h"

class TfrmBankLU : public TfrmCisLU {
    Q_OBJECT
  public:
    explicit TfrmBankLU(QWidget* pParent = nullptr);

    TADBEdit* edtKodBan;
    TADBEdit* edtNazev;
    TADBEdit* edtZkratka;
    TADBEdit* edtSwift;

  protected:
    bool KontrolaUlozeni() override;
    int DotazUlozeni() override;
};
