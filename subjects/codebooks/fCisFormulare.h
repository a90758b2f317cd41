// fCisFormulare: the code-book forms the framework opens.
//
// Install registers the list forms behind the framework's code-book look-ups
// (DAdbtlm::DA_LovForms: "TfrmPscL", "TfrmStatL", "TfrmBankL", "TfrmOkecL",
// "TfrmKtlL", "TfrmNakL") and the address dialog behind DAdbtlm::DA_EditAdresa.
// The program calls it once at start; so do the tests.
#pragma once

namespace CisFormulare {

void Install();

}  // namespace CisFormulare
