/*
 * Gates each SEPNO action on the state of the record and hands the accepted ones to the actions
 * window. Confirm, cancel, void and correct let the base Run go first and call OknoAkci only when
 * it gives rrTrue; any other result goes back unchanged. The check before saving replaces the base
 * Run and calls Kontroly itself, while the list download uses its own callback, OnOknoSeznamu.
 */
#include "uVudadAkce.h"

#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadRegistr.h"

namespace {

// The state check of an action: pJiz is the state the action leads to, pPozadovany the
// one it needs.
bool KontrolaStavu(const TVudadKomunikace& pAkce, TStavVUREVTyp pJiz, const char* pJizText,
                   TStavVUREVTyp pPozadovany, const char* pJinakText) {
    // The state is read once, so both comparisons and the message rest on the same value. A record
    // already in the target state is refused too, with its own text: for a confirm, szPotvrzeno
    // gives "již potvrzen", szOhlaseno passes and any other state gives "nelze potvrdit". FSilent
    // suppresses the box, not the refusal.
    const TStavVUREVTyp stav = pAkce.Stav();
    if (stav == pJiz) {
        if (!pAkce.FSilent) RIdiro::DA_BoxError(QString::fromUtf8(pJizText));
        return false;
    }
    if (stav == pPozadovany) return true;
    if (!pAkce.FSilent) RIdiro::DA_BoxError(QString::fromUtf8(pJinakText));
    return false;
}

}  // namespace

// --- Confirm ----------------------------------------------------------------------------

TPotvrzeniPrepravy::TPotvrzeniPrepravy(db::DataSet* pSetHlavicka) : TVudadKomunikace(pSetHlavicka) {}
TPotvrzeniPrepravy::TPotvrzeniPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, pIdPre, pPripojeni) {}

bool TPotvrzeniPrepravy::KontrolyAkce() {
    return KontrolaStavu(*this, TStavVUREVTyp::szPotvrzeno, "Přepravní list je již potvrzen.",
                         TStavVUREVTyp::szOhlaseno, "Přepravní list nelze potvrdit, protože není ve stavu ohlášen.");
}

TResultRun TPotvrzeniPrepravy::Run() {
    const TResultRun r = TVudadKomunikace::Run();
    return r != TResultRun::rrTrue ? r : OknoAkci();
}

// --- Cancel -----------------------------------------------------------------------------

TZruseniPrepravy::TZruseniPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, pIdPre, pPripojeni) {}

bool TZruseniPrepravy::KontrolyAkce() {
    return KontrolaStavu(*this, TStavVUREVTyp::szZruseno, "Přepravní list je již zrušen.", TStavVUREVTyp::szOhlaseno,
                         "Přepravní list nelze zrušit, protože není ve stavu ohlášen.");
}

TResultRun TZruseniPrepravy::Run() {
    const TResultRun r = TVudadKomunikace::Run();
    return r != TResultRun::rrTrue ? r : OknoAkci();
}

// --- Void -------------------------------------------------------------------------------

TStornoPrepravy::TStornoPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, pIdPre, pPripojeni) {}

// Void needs the confirmed state, where confirm and cancel need the announced one, so no state
// allows both a cancel and a void.
bool TStornoPrepravy::KontrolyAkce() {
    return KontrolaStavu(*this, TStavVUREVTyp::szStornovano, "Přepravní list je již stornován.",
                         TStavVUREVTyp::szPotvrzeno, "Přepravní list nelze stornovat, protože není ve stavu potvrzen.");
}

TResultRun TStornoPrepravy::Run() {
    const TResultRun r = TVudadKomunikace::Run();
    return r != TResultRun::rrTrue ? r : OknoAkci();
}

// --- Correct ----------------------------------------------------------------------------

TOpravaPrepravy::TOpravaPrepravy(db::DataSet* pSetHlavicka) : TVudadKomunikace(pSetHlavicka) {}
TOpravaPrepravy::TOpravaPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, pIdPre, pPripojeni) {}

bool TOpravaPrepravy::KontrolyAkce() {
    // The right is tested before the state, so a user without it gets this message whatever state
    // the record is in.
    if (TDAVudad::Zakaz(TVudadZakazy::zcOprava)) {
        Chyba(QStringLiteral("Nemáte práva k opravě dat v SEPNO."));
        return false;
    }
    // The announced state alone is not enough here: the result of KontrolaOdpaduNakladek decides.
    if (Stav() == TStavVUREVTyp::szOhlaseno) return KontrolaOdpaduNakladek(FDb, FIdPre, FSilent);
    Chyba(QStringLiteral("Přepravní list nelze opravit, protože není ve stavu ohlášen."));
    return false;
}

TResultRun TOpravaPrepravy::Run() {
    const TResultRun r = TVudadKomunikace::Run();
    return r != TResultRun::rrTrue ? r : OknoAkci();
}

// --- Check before saving local changes --------------------------------------------------

TInsertOrEfitPrepravy::TInsertOrEfitPrepravy(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, pIdPre, pPripojeni) {}

TResultRun TInsertOrEfitPrepravy::Run() {
    // This Run does not go through the base Run, so it clears what an earlier run left in these
    // fields itself.
    FNeniOpravneni = false;
    FError.clear();
    FKontrolaIcol = false;
    if (!Kontroly()) return TResultRun::rrAbort;
    const TStavVUREVTyp stav = Stav();
    // A record without a stored state and without an IČOL never went to SEPNO either.
    if (stav == TStavVUREVTyp::szNeohlaseno || (stav == TStavVUREVTyp::szNil && FIcol.isEmpty()))
        return TResultRun::rrTrue;
    if (stav == TStavVUREVTyp::szOhlaseno) {
        // VyberUctu is called only while MemoryKontrolaShody is on; a refused choice ends the
        // check before the window opens.
        if (TVudadRegistr::MemoryKontrolaShody() && !VyberUctu()) return TResultRun::rrAbort;
        // Only the abort is taken from the window's return value; whether the save may go on is
        // read from FResultAkce.
        if (OknoAkci() == TResultRun::rrAbort) return TResultRun::rrAbort;
        return FResultAkce ? TResultRun::rrTrue : TResultRun::rrFalse;
    }
    // Reached by every remaining state, and by szNil with an IČOL. A silent run gets the same
    // rrFalse without the box.
    if (!FSilent)
        RIdiro::DA_BoxWarn(QStringLiteral("Uložení změn nebude povoleno, protože VUREV %1 je ve stavu %2 a je třeba "
                                          "zajistit shodu údajů se SEPNO.")
                               .arg(FIcol, TVudadStav::VurevText(stav)));
    return TResultRun::rrFalse;
}

// --- List -------------------------------------------------------------------------------

std::function<bool(TSeznamPreprav*, bool)> TSeznamPreprav::OnOknoSeznamu;

// The list belongs to no single transport, so the base gets -1 in place of a record id.
TSeznamPreprav::TSeznamPreprav(db::Database* pDb, const THromadnePorovnaniParams& pParams,
                               const TParametryPripojeni* pPripojeni)
    : TVudadKomunikace(pDb, -1, pPripojeni), FParams(pParams) {}

TResultRun TSeznamPreprav::Run(bool pBezFormu) {
    const TResultRun r = TVudadKomunikace::Run();
    if (r != TResultRun::rrTrue) return r;
    // Emptied only once the base Run has passed, so a run refused there keeps the list of the
    // previous download.
    FseznamPreprav.clear();
    FBezFormu = pBezFormu;
    FResultAkce = false;
    // Calling an empty std::function throws, so an unset callback is reported as an error and ends
    // in rrAbort.
    if (!OnOknoSeznamu) {
        FError = QStringLiteral("Okno akcí SEPNO není k dispozici.");
        Chyba(FError);
        return TResultRun::rrAbort;
    }
    if (!OnOknoSeznamu(this, pBezFormu)) return TResultRun::rrAbort;
    return FResultAkce ? TResultRun::rrTrue : TResultRun::rrFalse;
}
