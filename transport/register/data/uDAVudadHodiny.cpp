/*
 * Gives the time from a source that can be replaced, or from the system clock while none is set.
 */
#include "uDAVudadHodiny.h"

namespace {
std::function<QDateTime()>& zdroj() {
    static std::function<QDateTime()> z;
    return z;
}
}  // namespace

namespace TVudadHodiny {

QDateTime Ted() {
    return zdroj() ? zdroj()() : QDateTime::currentDateTime();
}
QDate Dnes() {
    return Ted().date();
}
void Nastav(std::function<QDateTime()> pZdroj) {
    zdroj() = std::move(pZdroj);
}

}  // namespace TVudadHodiny
