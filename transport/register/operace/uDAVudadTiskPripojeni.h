// The register window's commands of the transport documents: the notification sheet,
// the ADR document (also for an empty container) and its fixed-subject variant.
#pragma once

class TfrmDAVudad;

namespace TVudadTiskPripojeni {
void Pripoj(TfrmDAVudad* pOkno);
}
