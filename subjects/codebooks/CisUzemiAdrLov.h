// CisUzemiAdrLov: puts the look-up forms of the territorial units ("TfrmNutsL"), the
// address register ("TfrmUiAdrL"), the ORP authorities ("TfrmOrpL"), the ADR name
// templates ("TfrmSpeOficJmL") and the UN numbers ("TfrmUnCisL") behind the
// framework's code-book look-ups (DAdbtlm::DA_LovForms). The program calls Install
// once at start; so do the tests.
#pragma once

namespace CisUzemiAdrLov {

void Install();

}  // namespace CisUzemiAdrLov
