/*
 * Connects the transport and subject modules to forms they call only through function hooks, so
 * they need not include those forms. Install assigns the hooks and opens nothing; a form or query
 * runs when a module calls its hook. The lambdas capture nothing, so they depend on no object's
 * lifetime, and calling Install again just assigns the same behaviour.
 */
#include "DASubSluzbyTransport.h"

#include "DASubSluzby.h"
#include "fDAOznaceniVozidla.h"
#include "fDAPrintImg.h"
#include "fDASubFiltr.h"
#include "fDAAkceSepno.h"
#include "fDASepnoLogin.h"
#include "fDAVudadU.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "fDAVudadParams.h"
#include "fVyskyt.h"
#include "uDAVudad.h"
#include "uDAVudadRegistr.h"
#include "uNotifikacePartnerovi.h"
#include "uVudadMapovani.h"

namespace DASubSluzbyTransport {

void Install() {
    TfrmDAVudadU::OnOznaceniVozidla = [](quint16& pTypVuz, QString& pTypPrep) {
        // Both arguments are references; OpenForm changes them only when the dialog is confirmed.
        return TfrmDAOznaceniVozidla::OpenForm(pTypVuz, pTypPrep);
    };
    TfrmDAVudadU::OnTiskZnacek = [] { TfrmDAPrintImg::OpenForm(); };
    TDAVudad::OnSubFiltr = [](qint64& pIdSub, const QString& pFiltrPevny, const QString& pFiltrVolitelny,
                              const QString& pPrefixTab, bool pSFiltrem, bool pNezobrazovatSidla) {
        return TfrmDASubFiltr::Open(pIdSub, pFiltrPevny, pFiltrVolitelny, pPrefixTab, pSFiltrem, pNezobrazovatSidla);
    };
    SubSluzby::Sluzby().AktualizujUcastniky = [](const SubSluzby::TAktualizaceUcastnikuUdaje& pUdaje, bool pSidlo) {
        // The parameter object is built for this one call and lives until the update returns.
        TDAVudadAktualizaceSubjektuParams p(pUdaje);
        return TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, pSidlo);
    };
    SubSluzby::Sluzby().GetSqlUcastniku = [](const QString& a, const QString& b, const QString& c, const QString& d,
                                             const QString& e, const QString& f, const QString& g,
                                             const QString& h) { return TDAVudad::GetSqlUcastniku(a, b, c, d, e, f, g, h); };
    // A program user with several SEPNO accounts picks one in the account list.
    TVudadKomunikace::OnVyberUctuUzivatele = [](db::Database* pDb, const QString& pUzivatel, QString& pLogin,
                                                QString& pHeslo, QString& pPopis) {
        // A confirmed list with an empty login counts as no choice, so the caller gets true only
        // together with a usable login.
        return TfrmDASepnoLogin::Open(true, pUzivatel, pLogin, pHeslo, pPopis, pDb) && !pLogin.isEmpty();
    };
    // The register's module parameters (its red strip, the SEPNO settings).
    gVudadRegistr.OtevriParametry = [](const QString& pStranka, bool pIPresZakaz, int pGSU) {
        TfrmDAVudadParams::OpenForm(pStranka, pIPresZakaz, pGSU);
    };
    // The subject update check's overview of where the subject occurs in the records
    // (not the register database).
    TfrmDAVudadAktualizaceSubjektu::OnPrehledVyskytu = [](qint64 pIdSub, db::Database* pDb, const QDate& pOd,
                                                          const QDate& pDo) {
        if (!pDb) return;
        // The query is a local on the default transaction of pDb, so it exists only for the
        // duration of this call. The empty event objects mean that the overview runs without
        // progress, double-click or jump handlers.
        db::Query dotaz(pDb->defaultTransaction());
        VyskytSubjektu(pIdSub, pOd, pDo, &dotaz, nullptr, QString(), THromGenEvent(), TGridDblClickEvent(),
                       TPrejitNaSubjektEvent());
    };
    // The partner's e-mail after an action of the SEPNO actions window.
    gAkceSepnoSluzby.Notifikace = [](TVudadKomunikace* pAkce, const QString& pNazev, const QDateTime& pCas) {
        TNotifikacePartnerovi::Odesli(pAkce, pNazev, pCas);
    };
}

}  // namespace DASubSluzbyTransport
