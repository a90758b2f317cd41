// The register window's two commands of the waste-record batch generation: the
// current transport ("Generování evidence") and the evident's transports of a period
// ("Hromadné generování evidence").
#pragma once

class TfrmDAVudad;

namespace TVudadGenPripojeni {
void Pripoj(TfrmDAVudad* pOkno);
}
