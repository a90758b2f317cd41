/*
 * Enters five form classes by name in the framework's look-up table; a look-up then builds its own
 * form, which is destroyed when the call ends.
 */
#include "CisUzemiAdrLov.h"

#include "fCisL.h"
#include "fNutsL.h"
#include "fOrpL.h"
#include "fSpeOficJmL.h"
#include "fUiAdrL.h"
#include "fUnCisL.h"

namespace CisUzemiAdrLov {

void Install() {
    CisLovRegistruj<TfrmNutsL>(QStringLiteral("TfrmNutsL"));
    CisLovRegistruj<TfrmUiAdrL>(QStringLiteral("TfrmUiAdrL"));
    CisLovRegistruj<TfrmOrpL>(QStringLiteral("TfrmOrpL"));
    CisLovRegistruj<TfrmSpeOficJmL>(QStringLiteral("TfrmSpeOficJmL"));
    CisLovRegistruj<TfrmUnCisL>(QStringLiteral("TfrmUnCisL"));
}

}  // namespace CisUzemiAdrLov
