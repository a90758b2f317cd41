// The entry points of the comparison engine that show the comparison form or run its
// synchronisation unshown, and their installation in the SEPNO actions window.
#include <QApplication>

#include "RIdiro.h"
#include "fDAAkceSepno.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadTridy.h"
#include "uVudadOperace.h"

namespace {

// Builds the form on the caller's engine without showing it. The form keeps a bare pointer to the
// engine, so the engine must outlive it; each caller declares the engine first, and the reverse
// order of destruction then frees the form before it. The parent is whichever window is active, or
// none.
std::unique_ptr<TfrmDAPorovnaniZaznamuSepno> formular(db::Database* pDb, TPorovnaniZaznamuSepno& pEngine) {
    auto f = std::make_unique<TfrmDAPorovnaniZaznamuSepno>(QApplication::activeWindow());
    f->FDb = pDb;
    f->FPorovnani = &pEngine;
    return f;
}

}  // namespace

// Runs the comparison before the form exists, so a failed download ends without a window. pIdPre
// is written only after the form has closed; both earlier returns leave the caller's id as it was.
bool TPorovnaniZaznamuSepno::PorovnaniSFormularem(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid,
                                                  const QString& pIcol, TStavSynchronizace& pStavSynchronizace,
                                                  const TParametryPripojeni* pParametryPripojeni, bool pShowIfProblem,
                                                  TUcastnikPrepravy pEvidentVRoli) {
    pStavSynchronizace = TStavSynchronizace::ssNespustena;
    TPorovnaniZaznamuSepno e(pDb, pIdPre, pIdEvid, pIcol);
    e.NastavParametry(pParametryPripojeni);
    e.FShowIfProblem = pShowIfProblem;
    if (!e.PorovnaniSeSepnem()) {
        pStavSynchronizace = TStavSynchronizace::ssNespustenaKvuliChybe;
        return false;
    }
    auto f = formular(pDb, e);
    f->FRoleEvident = pEvidentVRoli;
    // Copied after the comparison, not before: a download replaces the engine's parameters with
    // those the operation ended with, and the form should go on with these. The form gets its own
    // copy, since both objects own theirs.
    if (e.FParametryPripojeni) f->FParametryPripojeni = std::make_unique<TParametryPripojeni>(*e.FParametryPripojeni);
    f->Inicializace();
    if (pShowIfProblem) {
        // The form itself judges whether there is a difference, so Inicializace has to come first
        // even when nothing will be shown.
        if (!f->NalezenProblem()) {
            pStavSynchronizace = TStavSynchronizace::ssSpustenaOk;
            return true;
        }
        RIdiro::DA_BoxWarn(
            QStringLiteral("Tento záznam přepravy obsahuje neaktuální údaje. Je třeba provést synchronizaci."));
    }
    f->exec();
    pStavSynchronizace = f->FStavSynchronizace;
    // The engine's id, not the one passed in: a synchronisation in the form may have inserted the
    // record under a new id.
    pIdPre = e.FIdPre;
    return true;
}

// Returns true both for equal sides and after the form was shown; the state tells them apart. With
// equal sides it stays ssNespustena, because no synchronisation ran.
bool TPorovnaniZaznamuSepno::PorovnaniPoAkci(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid,
                                             TStavSynchronizace& pStavSynchronizace,
                                             const TPrepravaStruct& pPrepravaDetail,
                                             const TParametryPripojeni* pParametryPripojeni) {
    pStavSynchronizace = TStavSynchronizace::ssNespustena;
    // The detail received by the action is the SEPNO side, so no sheet number is passed; with the
    // number set in the detail nothing is downloaded.
    TPorovnaniZaznamuSepno e(pDb, pIdPre, pIdEvid, QString(), pPrepravaDetail);
    e.NastavParametry(pParametryPripojeni);
    if (!e.PorovnaniSeSepnem()) {
        pStavSynchronizace = TStavSynchronizace::ssNespustenaKvuliChybe;
        return false;
    }
    if (e.JsouShodne()) {
        TPrepravaClass::NastavKSynchronizaci(pDb, pIdPre, false);
        return true;
    }
    RIdiro::DA_BoxWarn(QStringLiteral("Záznam v SEPNO se neshoduje s lokálním záznamem, proveďte prosím "
                                      "synchronizaci!"));
    // Set before the form opens, so a user who closes it without synchronising leaves the record
    // marked.
    TPrepravaClass::NastavKSynchronizaci(pDb, pIdPre, true);
    auto f = formular(pDb, e);
    f->Inicializace();
    f->exec();
    pStavSynchronizace = f->FStavSynchronizace;
    // Only a successful run clears the mark, and on the engine's id: if the synchronisation
    // inserted the record anew, the mark belongs to that row and not to the old pIdPre.
    if (pStavSynchronizace == TStavSynchronizace::ssSpustenaOk)
        TPrepravaClass::NastavKSynchronizaci(pDb, e.FIdPre, false);
    pIdPre = e.FIdPre;
    return true;
}

namespace {

// Shared body of the silent and the talking run. The form is created and initialised but exec is
// not called; it serves only as the carrier of Synchronizace and its results.
bool synchronizaceBezFormulare(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid, const QString& pIcol,
                               const TParametryPripojeni* pParametryPripojeni, TStavSynchronizace& pStav,
                               QString& pDuvod, bool pTicha) {
    // All results are reset before anything can fail, so a failed download can't leave the reason
    // or the wreck flags of the previous record for a bulk run to read. On that failure the state
    // stays ssNespustena and the reason is the engine's error.
    pDuvod.clear();
    NovePridaneVraky = false;
    NovePridaneOdpZVraku = false;
    pStav = TStavSynchronizace::ssNespustena;
    TPorovnaniZaznamuSepno e(pDb, pIdPre, pIdEvid, pIcol);
    // Set directly because NastavParametry is private and this is a free function. Null parameters
    // stay null.
    e.FParametryPripojeni.reset(pParametryPripojeni ? new TParametryPripojeni(*pParametryPripojeni) : nullptr);
    if (!e.PorovnaniSeSepnem()) {
        pDuvod = e.FError;
        return false;
    }
    auto f = formular(pDb, e);
    if (e.FParametryPripojeni) f->FParametryPripojeni = std::make_unique<TParametryPripojeni>(*e.FParametryPripojeni);
    f->Inicializace();
    // The modes are set between Inicializace and Synchronizace. A silent run sets
    // FTichaSynchronizace; the other one drops just the question before the start and keeps the
    // remaining messages.
    f->FTichaSynchronizace = pTicha;
    if (!pTicha) f->FDotazPredZahajenim = false;
    f->Synchronizace();
    // The id is taken over whatever the state, as the record may have been inserted even if the
    // run did not end well. The results must be read here, before the form and the engine are
    // freed.
    pIdPre = e.FIdPre;
    NovePridaneVraky = f->FNovePridaneVraky;
    NovePridaneOdpZVraku = f->FNovePridaneOdpZVraku;
    pStav = f->FStavSynchronizace;
    pDuvod = f->FDuvodNesynchronizace;
    return true;
}

}  // namespace

bool TPorovnaniZaznamuSepno::TichaSynchronizace(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid,
                                                const QString& pIcol, const TParametryPripojeni* pParametryPripojeni,
                                                TStavSynchronizace& pStavSynchronizace,
                                                QString& pDuvodNesynchronizace) {
    return synchronizaceBezFormulare(pDb, pIdPre, pIdEvid, pIcol, pParametryPripojeni, pStavSynchronizace,
                                     pDuvodNesynchronizace, true);
}

bool TPorovnaniZaznamuSepno::SynchronizaceBezFormulare(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid,
                                                       const QString& pIcol,
                                                       const TParametryPripojeni* pParametryPripojeni,
                                                       TStavSynchronizace& pStavSynchronizace,
                                                       QString& pDuvodNesynchronizace) {
    return synchronizaceBezFormulare(pDb, pIdPre, pIdEvid, pIcol, pParametryPripojeni, pStavSynchronizace,
                                     pDuvodNesynchronizace, false);
}

// Fills only the empty slots of gAkceSepnoSluzby, so a repeated call changes nothing. The lambdas
// capture nothing and adapt the slots' shorter signatures to the entry points above.
void TPorovnaniZaznamuSepno::Instaluj() {
    // What the caller installed already (its own comparison, a test double) stays.
    if (!gAkceSepnoSluzby.PorovnaniSFormularem)
        gAkceSepnoSluzby.PorovnaniSFormularem = [](db::Database* pDb, qint64 pIdPre, qint64 pIdEvid, const QString& pIcol,
                                               const TParametryPripojeni* pPripojeni, bool pShowIfProblem) {
        TStavSynchronizace s = TStavSynchronizace::ssNespustena;
        // The slot takes the id by value, so the entry point gets a local variable to write to. A
        // failed comparison reaches the caller through the returned state, not through the bool.
        qint64 id = pIdPre;
        PorovnaniSFormularem(pDb, id, pIdEvid, pIcol, s, pPripojeni, pShowIfProblem, TUcastnikPrepravy::upNil);
        return s;
    };
    if (!gAkceSepnoSluzby.PorovnaniPoAkci)
        gAkceSepnoSluzby.PorovnaniPoAkci = [](db::Database* pDb, qint64 pIdPre, qint64 pIdEvid, TDetailPrepravy* pDetail,
                                          const TParametryPripojeni* pPripojeni) {
        if (!pDetail) return false;
        TPrepravaStruct st;
        pDetail->GetDetailPrepravy(st);
        TStavSynchronizace s = TStavSynchronizace::ssNespustena;
        qint64 id = pIdPre;
        // A comparison of its own comes first because the answer needs it: for equal sides
        // PorovnaniPoAkci returns true with ssNespustena, which the test at the end would turn
        // into false. Here equal sides give true at once, without a window.
        TPorovnaniZaznamuSepno e(pDb, pIdPre, pIdEvid, QString(), st);
        e.FParametryPripojeni.reset(pPripojeni ? new TParametryPripojeni(*pPripojeni) : nullptr);
        if (!e.PorovnaniSeSepnem()) return false;
        if (e.JsouShodne()) return true;
        // Different: the warning and the form; they agree after its synchronisation.
        if (!PorovnaniPoAkci(pDb, id, pIdEvid, s, st, pPripojeni)) return false;
        // True only when the synchronisation in the form succeeded; closing the form without it
        // gives false.
        return s == TStavSynchronizace::ssSpustenaOk;
    };
    if (!gAkceSepnoSluzby.TichaSynchronizace)
        gAkceSepnoSluzby.TichaSynchronizace = [](db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni) {
        TPreprava h;
        // The slot brings only the record's id; the evident and the sheet number come from the
        // local header.
        h.Load(pDb, pIdPre);
        TStavSynchronizace s = TStavSynchronizace::ssNespustena;
        QString duvod;
        qint64 id = pIdPre;
        TichaSynchronizace(pDb, id, h.EVIDENT, h.ICOL, pPripojeni, s, duvod);
        // A silent run tells no failure of its writes; the user asked for it here.
        if (s == TStavSynchronizace::ssSpustenaChyba) RIdiro::DA_BoxWarn(duvod);
    };
}
