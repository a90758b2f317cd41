#include "DASubSluzbyTransport.h"

#include "DASubSluzby.h"
#include "fDAOznaceniVozidla.h"
#include "fDAPrintImg.h"
#include "fDASubFiltr.h"
#include "fDAVudadU.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "uDAVudad.h"

namespace DASubSluzbyTransport {

void Install() {
    TfrmDAVudadU::OnOznaceniVozidla = [](quint16& pTypVuz, QString& pTypPrep) {
        return TfrmDAOznaceniVozidla::OpenForm(pTypVuz, pTypPrep);
    };
    TfrmDAVudadU::OnTiskZnacek = [] { TfrmDAPrintImg::OpenForm(); };
    TDAVudad::OnSubFiltr = [](qint64& pIdSub, const QString& pFiltrPevny, const QString& pFiltrVolitelny,
                              const QString& pPrefixTab, bool pSFiltrem, bool pNezobrazovatSidla) {
        return TfrmDASubFiltr::Open(pIdSub, pFiltrPevny, pFiltrVolitelny, pPrefixTab, pSFiltrem, pNezobrazovatSidla);
    };
    SubSluzby::Sluzby().AktualizujUcastniky = [](const SubSluzby::TAktualizaceUcastnikuUdaje& pUdaje, bool pSidlo) {
        TDAVudadAktualizaceSubjektuParams p(pUdaje);
        return TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, pSidlo);
    };
    SubSluzby::Sluzby().GetSqlUcastniku = [](const QString& a, const QString& b, const QString& c, const QString& d,
                                             const QString& e, const QString& f, const QString& g,
                                             const QString& h) { return TDAVudad::GetSqlUcastniku(a, b, c, d, e, f, g, h); };
}

}  // namespace DASubSluzbyTransport
