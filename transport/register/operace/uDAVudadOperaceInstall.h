// What the register's operations answer of the transport services' hooks: the pick list
// of transports and the unlinking of a cancelled transport's batches and movements.
// The register's install calls it.
#pragma once

namespace TVudadOperace {
void Instaluj();
}
