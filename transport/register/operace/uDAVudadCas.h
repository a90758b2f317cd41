// The register's clock: deadlines, period checks and the outage banner read the
// current time here, so that one setting moves all of them (tests set it).
#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

namespace TVudadCas {

// The current local time: the set clock, else the system's.
QDateTime Ted();
QDate Dnes();
// Sets the clock (nullptr: the system's time again).
void Nastav(std::function<QDateTime()> pHodiny);

}  // namespace TVudadCas
