#include "DASubSluzbyTransport.h"

#include "DASubSluzby.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "uDAVudad.h"

namespace DASubSluzbyTransport {

void Install() {
    SubSluzby::Sluzby().AktualizujUcastniky = [](const SubSluzby::TAktualizaceUcastnikuUdaje& pUdaje, bool pSidlo) {
        TDAVudadAktualizaceSubjektuParams p(pUdaje);
        return TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, pSidlo);
    };
    SubSluzby::Sluzby().GetSqlUcastniku = [](const QString& a, const QString& b, const QString& c, const QString& d,
                                             const QString& e, const QString& f, const QString& g,
                                             const QString& h) { return TDAVudad::GetSqlUcastniku(a, b, c, d, e, f, g, h); };
}

}  // namespace DASubSluzbyTransport
