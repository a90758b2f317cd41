// uDAVudadHodiny: the one clock of the register: the legal deadlines, the record-age
// check and the planned-outage banner read the date and time from here, so that a
// test can set them.
#pragma once

#include <QDateTime>
#include <functional>

namespace TVudadHodiny {

QDateTime Ted();
QDate Dnes();
// Sets the source of the time; an empty function gives back the system clock.
void Nastav(std::function<QDateTime()> pZdroj);

}  // namespace TVudadHodiny
