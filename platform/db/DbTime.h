// The zone of the date-times the data layer stores.
//
// Date-times (TIMESTAMP) hold the wall time of Prague, whatever the machine's zone: they
// are read as times of this one zone object (Europe/Prague), never through the machine's
// zone, so that no stored time falls into a gap of the machine's zone and no value costs
// a look-up of the machine's zone. A wall time Prague does not have (the spring change,
// written around the editors) keeps its wall time with the winter offset. Written are the
// wall time of a local time (the program's local times hold Prague wall times) and the
// Prague wall time of the moment of any other time.
#pragma once

#include <QTimeZone>

namespace db {

const QTimeZone& storedTimeZone();

}  // namespace db
