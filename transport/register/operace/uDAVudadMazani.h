// uDAVudadMazani: deleting the current transport of the register: a question for a
// record not announced (or cancelled or voided, with the note that SEPNO keeps it), the
// choice of cancelling or voiding in SEPNO for an announced or confirmed one, and the
// messages of a delete blocked by linked stock movements or batches.
#pragma once

class QString;
class TfrmDAVudad;

namespace TVudadMazani {
// True when the transport was deleted; cancelling or voiding chosen instead runs the
// register's SEPNO action.
bool SmazPrepravu(TfrmDAVudad* pOkno);
// The error box of a delete that the database refused with pZprava: a linked stock
// movement or waste batch is named, anything else shown as it came.
void ChybaMazani(const QString& pZprava);
}  // namespace TVudadMazani
