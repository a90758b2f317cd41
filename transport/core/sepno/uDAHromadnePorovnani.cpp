/*
 * Runs one bulk comparison from the settings check through the selection window to the result
 * window, and holds the two helpers that judge a row and give it an icon. The selection window
 * updates FParams in place, so the result window opens with what the user confirmed. VseShodne
 * looks at dates, participants and state only; wastes and carriers have no part in its verdict.
 */
#include "uDAHromadnePorovnani.h"

#include "fHromadnePorovnani.h"
#include "fHromadnePorovnaniVyber.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uParametryKomunikace.h"
#include "uSepnoZpravy.h"

int TDAHromadnePorovnani::ImgIndexStavuPorovnani(TStavHromPor pStav) {
    switch (pStav) {
        case TStavHromPor::shpSynchronizovany:
            return 272;
        case TStavHromPor::shpNesynchronizovany:
            return 273;
        case TStavHromPor::shpNenalezene:
            return 344;
        case TStavHromPor::shpNestazene:
            return 258;
        case TStavHromPor::shpJinyEvident:
            return 274;
        default:
            return -1;
    }
}

bool TDAHromadnePorovnani::VseShodne(const TPreprava& pPreDB, const TUcastnik& pOdes, const TUcastnik& pPrij,
                                     const TSepnoZprava* pPreWS) {
    // No SEPNO entry counts as different, so a caller may pass null.
    if (!pPreWS) return false;
    const TSepnoZprava& e = *pPreWS;
    if (!TPorovnaniDatumCas::ShodneDatumCas(e.Text(QStringLiteral("DatumOhlaseni")), pPreDB.DATCAS_OHLASENI)) return false;
    if (!TPorovnaniDatumCas::ShodneDatumCas(e.Text(QStringLiteral("DatumPosledniOpravy")), pPreDB.DATCAS_OPRAVY))
        return false;
    if (!TPorovnaniDatumCas::ShodneDatum(e.Text(QStringLiteral("DatumPredaniDopravci")), pPreDB.DATUM_PREDANI))
        return false;
    if (!TPorovnaniDatumCas::ShodneDatum(e.Text(QStringLiteral("DatumPrevzetiPrijemcem")), pPreDB.DATUM_PREVZETI))
        return false;
    // Texts are compared exactly, without trimming: a trailing space in a name is enough to make
    // the row differ, unlike in the pair comparison of the engine.
    if (e.Text(QStringLiteral("IcoOdesilatele")) != pOdes.Ico8() || e.Text(QStringLiteral("IczOdesilatele")) != pOdes.ICZ ||
        e.Text(QStringLiteral("IcpOdesilatele")) != pOdes.ICP || e.Text(QStringLiteral("NazevOdesilatele")) != pOdes.NAZEV ||
        e.Text(QStringLiteral("OdesilatelZuj")) != pOdes.ZUJ)
        return false;
    if (e.Text(QStringLiteral("IcoPrijemce")) != pPrij.Ico8() || e.Text(QStringLiteral("IczPrijemce")) != pPrij.ICZ ||
        e.Text(QStringLiteral("IcpPrijemce")) != pPrij.ICP || e.Text(QStringLiteral("NazevPrijemce")) != pPrij.NAZEV ||
        e.Text(QStringLiteral("PrijemceZuj")) != pPrij.ZUJ)
        return false;
    // The SEPNO state number is mapped to the local state before comparing; an entry without a
    // state is mapped as 0.
    return TVudadStav::SepnoToVurev(int(e.Int(QStringLiteral("StavPrepravyId")).value_or(0))) == pPreDB.STAV;
}

bool TDAHromadnePorovnani::Porovnani() {
    TParametryKomunikace k;
    if (!KontrolaParametryKomunikace(k, FParams.DB)) return false;
    // Cancelling ends here, before the result window is created.
    if (!TfrmHromadnePorovnaniVyber::OpenForm(FParams)) return false;
    TfrmHromadnePorovnani::OpenForm(FParams);
    return true;
}

void TDAHromadnePorovnani::HromadnePorovnani(const THromadnePorovnaniParams& pParams) {
    TDAHromadnePorovnani h(pParams);
    h.Porovnani();
}
