/*
 * Fills two framework hooks: the table of look-up forms, where registering a name again replaces
 * its entry, and the address handler, which hands the caller's address to TfrmAdresaU by
 * reference.
 */
#include "fCisFormulare.h"

#include "fAdresaU.h"
#include "fBankL.h"
#include "fKtlL.h"
#include "fNakL.h"
#include "fOkecL.h"
#include "fPscL.h"
#include "fStatL.h"

namespace CisFormulare {

void Install() {
    CisLovRegistruj<TfrmPscL>(QStringLiteral("TfrmPscL"));
    CisLovRegistruj<TfrmStatL>(QStringLiteral("TfrmStatL"));
    CisLovRegistruj<TfrmBankL>(QStringLiteral("TfrmBankL"));
    CisLovRegistruj<TfrmOkecL>(QStringLiteral("TfrmOkecL"));
    CisLovRegistruj<TfrmKtlL>(QStringLiteral("TfrmKtlL"));
    CisLovRegistruj<TfrmNakL>(QStringLiteral("TfrmNakL"));
    DAdbtlm::DA_EditAdresaHandler = [](db::Database* pDb, DAdbtlm::TDAAdresa& pAdresa) {
        return TfrmAdresaU::Edituj(pDb, pAdresa);
    };
}

}  // namespace CisFormulare
