/*
 * Takes a SEPNO action from the register's current row to the exchange and back to a refreshed
 * list. ProvedAkciSepno settles whether the action runs on that row or over the marks, and both
 * ways end in ProvedJednuAkci, which handles a single transport. The operation objects come from
 * the caller's factory, so nothing here depends on the kind of action beyond the flags passed in.
 */
#include "uDAVudadSepnoAkce.h"

#include "ADBGrid20.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAVudad.h"
#include "fDAVudadHO.h"
#include "fDAVudadSmazaniZruseni.h"
#include "uDAVudad.h"
#include "uDAZaplatyDb.h"
#include "uDAVudadZaznamy.h"
#include "uVudadMapovani.h"
#include "uVudadOperace.h"

// If this is emptied, an action that may run over the marks does nothing while rows are marked.
std::function<bool(const TDAVudadVyber&, TVudadKomunikace*, bool&, bool&)> TVudadSepnoAkce::OnRozsah =
    &TfrmDAVudadHO::OpenForm_HromadnaSepnoAkce;

bool TVudadSepnoAkce::ZaznamVObdobi(const TPreprava& pPreprava, const QString& pKodFiltrDatum, const QDate& pOd,
                                    const QDate& pDo) {
    QDate d;
    if (pKodFiltrDatum == QLatin1String("Z"))
        d = pPreprava.DATUM_PREDANI;
    else if (pKodFiltrDatum == QLatin1String("U"))
        d = pPreprava.DATUM_PREVZETI;
    else
        return false;
    // Both ends belong to the period: for 1 to 31 March, 31 March passes and 1 April does not. A
    // missing date never passes.
    return d.isValid() && d >= pOd && d <= pDo;
}

bool TVudadSepnoAkce::OhlaseniProblemovehoPovoleno(const db::DataSet& pHlavicka) {
    // Both values must be 1 for the question to appear; any other row passes without asking. The
    // dataset must already stand on the row in question.
    if (pHlavicka.asInt64(QStringLiteral("ELP_STAV")) != 1 ||
        pHlavicka.asInt64(QStringLiteral("ELP_K_SYNCHRONIZACI")) != 1)
        return true;
    return RIdiro::DA_BoxQuestYesNo(QStringLiteral("Pokoušíte se ohlásit problémový záznam. Je doporučeno "
                                                   "překontrolovat možnou duplicitu v SEPNO před ohlášením. Přejete "
                                                   "si pokračovat v ohlášení?")) == RIdiro::IDYES;
}

bool TVudadSepnoAkce::ProvedJednuAkci(TVudadKomunikace& pAkce, bool pBezPotvrzeni, bool pResetPoNavazani) {
    db::Database* db = FOkno->Data()->DB();
    TPreprava p;
    p.Load(db, pAkce.FIdPre);
    TUcastnik odesilatel;
    odesilatel.Load(db, p.ODESILATEL);
    // A refusal returns before the run, so the follow-up of links is skipped as well.
    if (!TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(db, odesilatel.ZUJ, p.TypOdesilatele())) return false;
    pAkce.FAutomatickySpustit = pBezPotvrzeni;
    pAkce.Run();
    const bool vysledek = pAkce.FResultAkce;
    // The reset flag must stay last in this condition. The follow-up of links has to open for
    // every positive key, whatever the result of the run; with the flag in front it would open
    // only for the correction.
    if (pAkce.FIdPre > 0 && TfrmSmazaniZruseni::p_Open(pAkce.FIdPre, db) && pResetPoNavazani)
        FOkno->ResetPametiEditace();
    return vysledek;
}

void TVudadSepnoAkce::ProvedAkciSepno(const TVyroba& pVyroba, bool pOhlaseni, TStavVUREVTyp pStavRadku,
                                      bool pResetPoNavazani) {
    db::DataSet* h = FOkno->setHlavicka();
    if (!h || !h->active() || h->isEmpty()) return;
    if (h->asString(QStringLiteral("ELP_SPEC")) == QLatin1String("1")) return;  // a special record
    const qint64 aktualni = h->asInt64(QStringLiteral("ELP_ID"));
    if (pOhlaseni && !OhlaseniProblemovehoPovoleno(*h)) return;
    TDAVudad::InfoTestovaciRezim();
    // Made before the range is known because the dialog receives it. It is run only for the single
    // row; the marked rows get objects of their own.
    std::unique_ptr<TVudadKomunikace> akce = pVyroba(aktualni);
    bool spustit = true;
    bool zaOznacene = false;
    bool bezPotvrzeni = false;
    if (pStavRadku != TStavVUREVTyp::szNil) {
        TDAVudadVyber vyber;
        vyber.NactiZDatasetu(*h);
        // With no marks the dialog is skipped and the defaults lead to the single run.
        if (vyber.VybranoCelkem > 0) spustit = OnRozsah && OnRozsah(vyber, akce.get(), zaOznacene, bezPotvrzeni);
    }
    if (spustit && zaOznacene) {
        // Over the marked rows in the action's state; the header comes back to its row.
        TDAVudadVyber zpracovane;
        bool provedeno = false;
        int pocet = 0;
        h->disableControls();
        try {
            for (h->first(); !h->eof(); h->next()) {
                if (h->asString(QStringLiteral("VYBRANO")) != QLatin1String("1")) continue;
                if (TVudadStav::VurevStav(int(h->asInt64(QStringLiteral("ELP_STAV")))) != pStavRadku) continue;
                const qint64 id = h->asInt64(QStringLiteral("ELP_ID"));
                // Each marked record of an unknown outcome is asked about as the single
                // announce asks (the current row has been asked already); No leaves it out.
                if (pOhlaseni && id != aktualni && !OhlaseniProblemovehoPovoleno(*h)) continue;
                std::unique_ptr<TVudadKomunikace> jedna = pVyroba(id);
                if (ProvedJednuAkci(*jedna, bezPotvrzeni, pResetPoNavazani)) provedeno = true;
                zpracovane.Add(id);
                ++pocet;
            }
            // The count includes failed runs, but the question needs at least one success. Three
            // processed with one success asks about 3 records; three failures leave the marks
            // without asking.
            if (provedeno && zpracovane.IdPreprav && !zpracovane.IdPreprav->isEmpty() &&
                RIdiro::DA_BoxQuestYesNo(
                    QStringLiteral("Bylo zpracováno %1 záznamů, přejete si zrušit stávající označení?").arg(pocet)) ==
                    RIdiro::IDYES)
                zpracovane.ZrusOznaceni(FOkno->Data()->DB());
        } catch (...) {
            // Also on an exception the header returns to its row and the controls are enabled
            // again, to match disableControls; the exception then goes on to the caller.
            h->locate(QStringLiteral("ELP_ID"), aktualni);
            h->enableControls();
            throw;
        }
        h->locate(QStringLiteral("ELP_ID"), aktualni);
        h->enableControls();
    } else if (spustit) {
        ProvedJednuAkci(*akce, false, pResetPoNavazani);
    }
    // Reached also when the dialog was declined.
    FOkno->Refresh();
}
