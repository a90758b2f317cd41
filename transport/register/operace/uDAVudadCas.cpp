/*
 * Reads the time from a replaceable function, else from the system clock; the date is derived from
 * that time.
 */
#include "uDAVudadCas.h"

namespace {
// Being a local static, it is created on first use, whatever the initialization order of other
// files.
std::function<QDateTime()>& hodiny() {
    static std::function<QDateTime()> h;
    return h;
}
}  // namespace

QDateTime TVudadCas::Ted() { return hodiny() ? hodiny()() : QDateTime::currentDateTime(); }

QDate TVudadCas::Dnes() { return Ted().date(); }

void TVudadCas::Nastav(std::function<QDateTime()> pHodiny) { hodiny() = std::move(pHodiny); }
