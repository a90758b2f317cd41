// What the register's operations answer: the transport services' hooks (the pick list
// of transports, the unlinking of a cancelled transport's batches and movements) and
// the commands of the register window's actions.
#pragma once

class TfrmDAVudad;

namespace TVudadOperace {
// The services' hooks (with the register's install).
void Instaluj();
// The window's commands: the outage check and page, the internal number, the service
// function of the test period, the linked batches, the cancelled transports with links.
void Pripoj(TfrmDAVudad* pOkno);
}  // namespace TVudadOperace
