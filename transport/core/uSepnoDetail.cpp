/*
 * Hands out object identities from one atomic counter and turns decimal text into a number.
 */
#include "uSepnoDetail.h"

#include <atomic>

namespace {
qint32 novaIdentita() {
    static std::atomic<qint32> posledni{0};
    qint32 v = ++posledni;
    // When the counter wraps round to 0, that value is skipped.
    if (v == 0) v = ++posledni;
    return v;
}
}  // namespace

TSepnoObjekt::TSepnoObjekt() : FIdentita(novaIdentita()) {}
TSepnoObjekt::TSepnoObjekt(const TSepnoObjekt&) : FIdentita(novaIdentita()) {}
// Assignment keeps the target's own identity.
TSepnoObjekt& TSepnoObjekt::operator=(const TSepnoObjekt&) { return *this; }

double FromXSDecimal(const QString& pHodnota) {
    bool ok = false;
    const double v = pHodnota.trimmed().toDouble(&ok);
    return ok ? v : 0;
}
