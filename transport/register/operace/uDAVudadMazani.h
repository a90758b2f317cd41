// uDAVudadMazani: deleting the current transport of the register: a question for a
// record not announced (or cancelled or voided, with the note that SEPNO keeps it), the
// choice of cancelling or voiding in SEPNO for an announced or confirmed one, and the
// messages of a delete blocked by linked stock movements or batches.
#pragma once

class TfrmDAVudad;

namespace TVudadMazani {
// True when the transport was deleted; cancelling or voiding chosen instead runs the
// register's SEPNO action.
bool SmazPrepravu(TfrmDAVudad* pOkno);
}  // namespace TVudadMazani
