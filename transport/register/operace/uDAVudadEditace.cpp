/*
 * Leads the register's transport and loading-place commands through one cycle around the modal
 * editors. KontrolaPredEditaci decides whether the command may go on and whether the editor may
 * save, and stores the transport as it was in FPreOld. After the editor closes, PoEditaci reloads
 * the register, finds the edited row again and lets OznacZmenuProSepno compare FPreOld with the
 * stored record. The check must therefore come before the editor, or the comparison works against
 * an older transport. NovaPreprava opens its editor without this check and starts the follow-up
 * commands itself.
 */
#include "uDAVudadEditace.h"

#include <QAction>
#include <QTabWidget>

#include "ADBGrid20.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAAkceSepno.h"
#include "fDAVudad.h"
#include "fDANakladkaOdpU.h"
#include "fDAVudadU.h"
#include "TransactionGuard.h"
#include "uDANakladkaOdpUlozeni.h"
#include "uDAVudadTridy.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uVudadAkce.h"

// pMuzeUlozit starts as true and turns false only for an edit whose synchronisation returns 1.
// When the method returns false, the caller must not open the editor, whatever pMuzeUlozit holds.
bool TVudadEditace::KontrolaPredEditaci(bool pInsert, bool pBezKontroly, bool& pMuzeUlozit, bool pEditaceOdpadu) {
    pMuzeUlozit = true;
    db::DataSet* h = FOkno->setHlavicka();
    if (!h || !h->active() || h->isEmpty()) return false;
    const qint64 id = h->asInt64(QStringLiteral("ELP_ID"));
    if (id != FOkno->FMemoryIdPre) {
        // A new transport: the warning and the agreement check come again.
        FOkno->ResetPametiEditace();
        FOkno->FMemoryUpozorneni = true;
        FOkno->FMemoryKontrolaShody = true;
        FOkno->FMemoryIdPre = id;
    }
    const TStavVUREVTyp stav = FOkno->AktualniStav();
    if (pBezKontroly && stav == TStavVUREVTyp::szOhlaseno) {
        // The flag is tested before the question, so a Yes silences it for further edits of the
        // same ELP_ID. A No leaves the flag set and the next attempt asks again.
        if (FOkno->FMemoryUpozorneni &&
            RIdiro::DA_BoxQuestYesNoWarn(
                QStringLiteral("Tato funkce nezajišťuje synchronizaci editovaného záznamu se SEPNO. Není zaručena "
                               "aktuálnost zobrazených dat ani úspěšnost odeslání provedených změn do SEPNO.\r\n\r\n"
                               "Přejete si přesto pokračovat?")) != RIdiro::IDYES)
            return false;
        FOkno->FMemoryUpozorneni = false;
    } else if (!(pEditaceOdpadu && !pInsert && stav == TStavVUREVTyp::szPotvrzeno)) {
        // Edits without check also come here unless the transport is announced. One case passes
        // both branches: editing waste of a confirmed transport (pEditaceOdpadu true, pInsert
        // false, szPotvrzeno) skips the synchronisation and keeps pMuzeUlozit true.
        const int r = SynchronizaceSepnoPredEditaci();
        FOkno->Refresh();
        // A result of 1 stops an insert, since a new detail has no read-only form, while an edit
        // goes on with saving barred. A result of 2 stops both.
        if (pInsert && r != 0) return false;
        if (r == 2) return false;
        pMuzeUlozit = r == 0;
    }
    // The id is read again because the refresh above may have changed the current row. Without a
    // transport the old snapshot is cleared, so that no later comparison uses values of a
    // different record.
    const qint64 aktualni = FOkno->Data()->IdPrepravy();
    if (aktualni > 0)
        FPreOld.LoadFromDB(FOkno->Data()->DB(), aktualni);
    else
        FPreOld.Clear();
    return true;
}

// A transport not yet announced is editable without running the comparison. Any result of Run
// other than rrTrue and rrFalse counts as stop.
int TVudadEditace::SynchronizaceSepnoPredEditaci() {
    if (FOkno->AktualniStav() == TStavVUREVTyp::szNeohlaseno) return 0;
    TInsertOrEfitPrepravy kontrola(FOkno->Data()->DB(), FOkno->Data()->IdPrepravy());
    switch (kontrola.Run()) {
        case TResultRun::rrTrue:
            return 0;
        case TResultRun::rrFalse:
            return 1;
        default:
            return 2;
    }
}

void TVudadEditace::PoEditaci(bool pUlozeno, QWidget* pGrid, bool pRefresh, qint64 pKlic, const QString& pKlicPole,
                              db::DataSet* pDataSet) {
    // pKlic is a transport id only when pDataSet is the header. NovaNakladka passes an ELN_ID, say
    // 57, with the loading-place set, so the id then comes from the current transport. It is taken
    // before the refresh can move the row.
    const qint64 idPre =
        pDataSet == FOkno->setHlavicka() && pKlic > 0 ? pKlic : FOkno->Data()->IdPrepravy();
    if (pUlozeno || pRefresh) {
        FOkno->Refresh();
        // Works after the refresh, because reloading may lose the position. An empty pKlicPole, as
        // UpravitPrepravu passes it, leaves the row where the refresh put it.
        if (pKlic > 0 && !pKlicPole.isEmpty() && pDataSet) pDataSet->locate(pKlicPole, pKlic);
    }
    OznacZmenuProSepno(pUlozeno, idPre);
    if (pGrid) RIdiro::DA_SafeSetFocus(pGrid);
}

bool TVudadEditace::OznacZmenuProSepno(bool pUlozeno, qint64 pIdPre) {
    db::Database* db = FOkno->Data()->DB();
    if (pUlozeno) {
        // The state is read from the database by id, so the decision does not depend on the row
        // the register shows now.
        const qint64 ulozeny = DIdedi::DA_SqlGetInt64(QStringLiteral("select ELP_STAV from ELP_PREPRAVA where ELP_ID = :ID"),
                                                      db, nullptr, 0, {{QStringLiteral("ID"), pIdPre}});
        if (TVudadStav::VurevStav(int(ulozeny)) == TStavVUREVTyp::szOhlaseno) {
            TPrepravaStruct nova;
            nova.LoadFromDB(db, FOkno->Data()->IdPrepravy());
            if (TDAVudad::ZmenaSepnoUdaju(FPreOld, nova)) {
                // The flag is committed before the refresh below, so the reloaded header already
                // carries it. An announced transport with no change in its SEPNO data is refreshed
                // without being marked.
                db::Transaction* tr = db->defaultTransaction();
                db::TransactionGuard guard(tr);
                DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_K_SYNCHRONIZACI = 1 where ELP_ID = :ID"),
                                   db, {{QStringLiteral("ID"), pIdPre}});
                guard.commitRetaining();
            }
            FOkno->Refresh();
        }
    }
    // Runs after a cancelled editor too, as it stands outside the test of pUlozeno.
    TDAAkceSepnoMemory::Inicializace();
    return true;
}

void TVudadEditace::NovaPreprava() {
    db::DataSet* h = FOkno->setHlavicka();
    qint64 nove = 0;
    TfrmDAVudadU::OpenFormInsert(h, FOkno->IdSubEvid(), FOkno->RezimSablony(), nove);
    FOkno->Refresh();
    // nove stays 0 unless the editor sets it. The new row must be current before the follow-ups,
    // because they work on the current header row.
    if (nove > 0 && h->locate(QStringLiteral("ELP_ID"), nove)) {
        // The follow-ups; each reads the enabled state the previous one left.
        auto muzeSpustit = [this](const QString& pAkce) {
            QAction* a = FOkno->Akce(pAkce);
            return a && a->isVisible() && a->isEnabled();
        };
        if (TTypOdesilateleClass::TypOdesilatele(int(h->asInt64(QStringLiteral("ELP_TYP_ODESILATELE")))) ==
                TTypOdesilatele::toStac &&
            muzeSpustit(QStringLiteral("aNaklIns"))) {
            // Called directly and not through Spust, so that pAutomaticky can be passed as true.
            FOkno->pcDetail->setCurrentWidget(FOkno->tsOdpady);
            NovaNakladka(true);
        }
        if (gVudadParams && gVudadParams->ZadavaniDopravceAutomaticky.Value() &&
            muzeSpustit(QStringLiteral("aDopIns"))) {
            FOkno->pcDetail->setCurrentWidget(FOkno->tsDopravci);
            FOkno->Spust(QStringLiteral("aDopIns"));
        }
        if (gVudadParams && gVudadParams->ZadavaniOdpadAutomaticky.Value() &&
            muzeSpustit(QStringLiteral("aOdpNaklIns"))) {
            FOkno->pcDetail->setCurrentWidget(FOkno->tsOdpady);
            FOkno->Spust(QStringLiteral("aOdpNaklIns"));
        }
    }
    RIdiro::DA_SafeSetFocus(FOkno->grdHlavicka);
}

void TVudadEditace::UpravitPrepravu(bool pBezKontroly) {
    db::DataSet* h = FOkno->setHlavicka();
    if (!h || !h->active() || h->isEmpty()) return;
    bool muzeUlozit = true;
    if (!KontrolaPredEditaci(false, pBezKontroly, muzeUlozit, false)) return;
    const qint64 id = FOkno->Data()->IdPrepravy();
    const bool ulozeno = TfrmDAVudadU::OpenFormEdit(h, FOkno->IdSubEvid(), FOkno->RezimSablony(), muzeUlozit);
    // A read-only editor saves nothing, yet !muzeUlozit still asks for the reload. The id serves
    // the marking only, as no key field is given.
    PoEditaci(ulozeno, FOkno->grdHlavicka, !muzeUlozit, id, QString(), h);
}

void TVudadEditace::NovaNakladka(bool pAutomaticky, bool pBezKontroly) {
    db::DataSet* h = FOkno->setHlavicka();
    db::DataSet* n = FOkno->Data()->setNakladka();
    if (!h || !h->active() || h->isEmpty() || !n) return;
    // Tested before KontrolaPredEditaci, so a refused second loading place costs no
    // synchronisation with SEPNO.
    if (TTypOdesilateleClass::TypOdesilatele(int(h->asInt64(QStringLiteral("ELP_TYP_ODESILATELE")))) ==
            TTypOdesilatele::toStac &&
        n->active() && !n->isEmpty()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Na VUREV s Typem odesílatele (1) Původce / stacionární zařízení nelze "
                                          "založit více míst nakládky."));
        return;
    }
    bool muzeUlozit = true;
    if (!KontrolaPredEditaci(true, pBezKontroly, muzeUlozit, false)) return;
    TfrmDANakladkaOdpUParams p = ParametryEditoruOdpadu(FOkno);
    p.SetNakladky = n;
    p.SetOdpady = FOkno->Data()->setOdpady();
    p.RezimZobrazeni = TRezimZObrazeni::rzNakl;
    p.AutomatickeZalozeni = pAutomaticky;
    TNewId nove;
    const bool ulozeno = TfrmDANakladkaOdpU::OpenFormInsert(p, nove);
    PoEditaci(ulozeno, FOkno->grdNakladka, false, nove.IdNak, QStringLiteral("ELN_ID"), n);
}

// The loading-place and waste sets and the display mode stay unset here; the caller adds them
// before opening the editor.
TfrmDANakladkaOdpUParams TVudadEditace::ParametryEditoruOdpadu(TfrmDAVudad* pOkno) {
    TfrmDANakladkaOdpUParams p;
    p.IdSubEvid = pOkno->IdSubEvid();
    p.SetHlavicka = pOkno->setHlavicka();
    p.VyberZPovolenychOdpadu = pOkno->VyberZPovolenychOdpadu;
    p.LovUpres = pOkno->LovUpres;
    p.LovElektroskupiny = pOkno->LovElektroskupiny;
    return p;
}
