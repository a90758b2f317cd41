// The register window's commands of the transport documents: the notification sheet,
// the ADR document (also for an empty container) and its fixed-subject variant, the
// delivery notes of a transport and of its loading places, the lists of transports, the
// waste overview by loading place (over the register's own conditions) and the
// cross-border document in its three languages.
#pragma once

class TfrmDAVudad;

namespace TVudadTiskPripojeni {
void Pripoj(TfrmDAVudad* pOkno);
}
