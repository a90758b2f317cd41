// What the sources of the subject card share among themselves.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace SubUInterni {

// The registered organisation's IČO of the customer that uses the SAP link and of the
// customer that keeps contract numbers in the internal code; 0: no such customer in
// this build (the programs set them at start).
extern qint32 IcoZakaznikaSap;
extern qint32 IcoZakaznikaSmlouvy;
// The name of the SAP customer in the message about its protected IČO.
extern QString NazevZakaznikaSap;

// The scrambling key of the data-box password (reading and writing); a setting of the
// program, which other programs reading the same subject parameters must share.
extern std::uint16_t KlicDatoveSchranky;  // 0x5A3C

}  // namespace SubUInterni
