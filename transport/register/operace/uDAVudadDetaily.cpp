/*
 * Inserts, edits, deletes and copies rows of the transport register and starts the comparisons of
 * subjects, all over the data sets and grids of the window FOkno. The editing methods share one
 * path: check that a row exists where one is needed, ask FEditace->KontrolaPredEditaci, open the
 * form, and hand its outcome with the grid and the row's key to PoEditaci. SmazDetail deletes
 * first and then tidies up empty loading places and the numbering in separate steps. KopieZaznamu
 * copies either the current transport or all marked ones. The methods move the cursors of shared
 * data sets, so keys needed later are read beforehand.
 */
#include "uDAVudadDetaily.h"

#include "ADBGrid20.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDADopravceU.h"
#include "fDAElpnoporovnaniSubjektu.h"
#include "fDAElpnoporovnaniSubjektuAll.h"
#include "fDANakladkaOdpU.h"
#include "fDAVudad.h"
#include "fDAVudadProblemoveSubjekty.h"
#include "fDAVudadU.h"
#include "TransactionGuard.h"
#include "uDAHromadnePorovnani.h"
#include "uDANakladkaOdpUlozeni.h"
#include "uDAVudad.h"
#include "uDAVudadEditace.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadMazani.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// The precondition for reading a field of the current row: a missing, closed or empty data set
// gives false, and the callers then return without a message.
bool maRadek(const db::DataSet* pSet) { return pSet && pSet->active() && !pSet->isEmpty(); }

// The loading-place and waste form over the window's transport, with the loading places
// pNakladky and the wastes pOdpady shown in pRezim; pEnableOk false: the form only shows.
TfrmDANakladkaOdpUParams parametryFormulare(TfrmDAVudad* pOkno, db::DataSet* pNakladky, db::DataSet* pOdpady,
                                            TRezimZObrazeni pRezim, bool pEnableOk = true) {
    // Starts from the parameters common to the window and replaces only the data sets, the display
    // mode and the OK permission.
    TfrmDANakladkaOdpUParams p = TVudadEditace::ParametryEditoruOdpadu(pOkno);
    p.SetNakladky = pNakladky;
    p.SetOdpady = pOdpady;
    p.RezimZobrazeni = pRezim;
    p.EnableOk = pEnableOk;
    return p;
}

// A missing date comes out as an invalid QDate, not as an error.
QDate datumPredani(TfrmDAVudad* pOkno) {
    return pOkno->setHlavicka()->value(QStringLiteral("ELP_DATUM_PREDANI")).toDate();
}

// What the form runs between the passes of "OK a nový": the window's refresh action pAkce.
std::function<void()> obnova(TfrmDAVudad* pOkno, const QString& pAkce) {
    // The action name is copied into the function, but the window is held by a plain pointer, so
    // the window must outlive it.
    return [pOkno, pAkce] { pOkno->Spust(pAkce); };
}

}  // namespace

void TVudadDetaily::OdpadNakladkaIns(bool pBezKontroly) {
    bool muze = true;
    // In the inserting methods only the return value counts. muze is needed as an argument but is
    // not passed to the form, unlike in the editing methods.
    if (!FEditace->KontrolaPredEditaci(true, pBezKontroly, muze, false)) return;
    db::DataSet* on = FOkno->Data()->setOdpNakl();
    TNewId nove;
    // The same data set serves as loading places and as wastes, because each of its rows carries
    // both a loading place and a waste.
    const bool ulozeno =
        TfrmDANakladkaOdpU::OpenFormInsert(parametryFormulare(FOkno, on, on, TRezimZObrazeni::rzOdpNakl), nove,
                                           obnova(FOkno, QStringLiteral("aRefrOdpNakl")));
    if (ulozeno) {
        // The refresh must come before the locate: a loading place created by the form can be
        // found in its own data set only after that set has been read again.
        FOkno->Refresh();
        if (nove.IdNak > 0 && FOkno->Data()->setNakladka())
            FOkno->Data()->setNakladka()->locate(QStringLiteral("ELN_ID"), nove.IdNak);
    }
    FEditace->PoEditaci(ulozeno, FOkno->grdOdpNakl, false, nove.IdOdp, QStringLiteral("ELO_ID"), on);
}

void TVudadDetaily::OdpadNakladkaUpd(bool pBezKontroly) {
    db::DataSet* on = FOkno->Data()->setOdpNakl();
    if (!maRadek(on)) return;
    bool muze = true;
    // Two outcomes have to be told apart: false ends the method, while true with muze false still
    // opens the form, but without the possibility to confirm.
    if (!FEditace->KontrolaPredEditaci(false, pBezKontroly, muze, true)) return;
    TfrmDANakladkaOdpUParams p = parametryFormulare(FOkno, on, on, TRezimZObrazeni::rzOdpNakl, muze);
    p.DateFrom = datumPredani(FOkno);
    TNewId nove;
    // The variable starts with the key of the edited row, and whatever it holds after the form
    // closes is the key PoEditaci receives.
    nove.IdOdp = on->asInt64(QStringLiteral("ELO_ID"));
    const bool ulozeno = TfrmDANakladkaOdpU::OpenFormEdit(p, nove, obnova(FOkno, QStringLiteral("aRefrOdpNakl")));
    FEditace->PoEditaci(ulozeno, FOkno->grdOdpNakl, false, nove.IdOdp, QStringLiteral("ELO_ID"), on);
}

void TVudadDetaily::NakladkaUpd(bool pBezKontroly) {
    db::DataSet* n = FOkno->Data()->setNakladka();
    if (!maRadek(n)) return;
    bool muze = true;
    if (!FEditace->KontrolaPredEditaci(false, pBezKontroly, muze, false)) return;
    // Loading places and wastes come from separate data sets here, and no refresh function is
    // passed to the form.
    TfrmDANakladkaOdpUParams p =
        parametryFormulare(FOkno, n, FOkno->Data()->setOdpady(), TRezimZObrazeni::rzNakl, muze);
    p.DateFrom = datumPredani(FOkno);
    TNewId nove;
    nove.IdNak = n->asInt64(QStringLiteral("ELN_ID"));
    const bool ulozeno = TfrmDANakladkaOdpU::OpenFormEdit(p, nove);
    FEditace->PoEditaci(ulozeno, FOkno->grdNakladka, false, nove.IdNak, QStringLiteral("ELN_ID"), n);
}

void TVudadDetaily::OdpadIns(bool pBezKontroly) {
    db::DataSet* n = FOkno->Data()->setNakladka();
    // A new waste needs a loading place to belong to, so without a current one nothing happens.
    if (!maRadek(n)) return;
    bool muze = true;
    if (!FEditace->KontrolaPredEditaci(true, pBezKontroly, muze, false)) return;
    db::DataSet* o = FOkno->Data()->setOdpady();
    TNewId nove;
    const bool ulozeno = TfrmDANakladkaOdpU::OpenFormInsert(parametryFormulare(FOkno, n, o, TRezimZObrazeni::rzOdp),
                                                            nove, obnova(FOkno, QStringLiteral("aRefrOdp")));
    FEditace->PoEditaci(ulozeno, FOkno->grdOdpady, false, nove.IdOdp, QStringLiteral("ELO_ID"), o);
}

void TVudadDetaily::OdpadUpd(bool pBezKontroly) {
    db::DataSet* o = FOkno->Data()->setOdpady();
    if (!maRadek(o)) return;
    bool muze = true;
    if (!FEditace->KontrolaPredEditaci(false, pBezKontroly, muze, true)) return;
    TNewId nove;
    nove.IdOdp = o->asInt64(QStringLiteral("ELO_ID"));
    // The form gets the current loading place along with the waste, and muze decides whether its
    // changes can be confirmed.
    const bool ulozeno = TfrmDANakladkaOdpU::OpenFormEdit(
        parametryFormulare(FOkno, FOkno->Data()->setNakladka(), o, TRezimZObrazeni::rzOdp, muze), nove,
        obnova(FOkno, QStringLiteral("aRefrOdp")));
    FEditace->PoEditaci(ulozeno, FOkno->grdOdpady, false, nove.IdOdp, QStringLiteral("ELO_ID"), o);
}

void TVudadDetaily::DopravceIns(bool pBezKontroly) {
    bool muze = true;
    if (!FEditace->KontrolaPredEditaci(true, pBezKontroly, muze, false)) return;
    TfrmDADopravceUParams p;
    p.Dataset = FOkno->setDopravci();
    p.SetHlavicka = FOkno->setHlavicka();
    p.PathPrn = FOkno->PathPrn;
    // Stays at -1 unless the form supplies the key of a new carrier.
    qint64 nove = -1;
    const bool ulozeno = TfrmDADopravceU::OpenFormInsert(p, nove);
    FEditace->PoEditaci(ulozeno, FOkno->grdDopravci, false, nove, QStringLiteral("ELD_ID"), FOkno->setDopravci());
}

void TVudadDetaily::DopravceUpd(bool pBezKontroly) {
    if (!maRadek(FOkno->setDopravci())) return;
    bool muze = true;
    if (!FEditace->KontrolaPredEditaci(false, pBezKontroly, muze, false)) return;
    TfrmDADopravceUParams p;
    p.Dataset = FOkno->setDopravci();
    p.SetHlavicka = FOkno->setHlavicka();
    p.PathPrn = FOkno->PathPrn;
    p.EnableOk = muze;
    const bool ulozeno = TfrmDADopravceU::OpenFormEdit(p);
    // No key and no data set are handed over, because this form returns no key.
    FEditace->PoEditaci(ulozeno, FOkno->grdDopravci, false, 0, QString(), nullptr);
}

// Works in two stages with separate error handling. The first deletes the row and commits; the
// second removes or renumbers what the deletion left behind. A failure in the second stage does
// not take the deletion back, and the return value speaks of the first stage only.
bool TVudadDetaily::SmazDetail(TDetail pDetail, bool pBezKontroly) {
    TVudadRegistrData* d = FOkno->Data();
    db::DataSet* set = nullptr;
    TADBGrid20* grid = nullptr;
    switch (pDetail) {
        case TDetail::dtNakladka:
            set = d->setNakladka();
            grid = FOkno->grdNakladka;
            break;
        case TDetail::dtOdpad:
            set = d->setOdpady();
            grid = FOkno->grdOdpady;
            break;
        case TDetail::dtOdpNakl:
            set = d->setOdpNakl();
            grid = FOkno->grdOdpNakl;
            break;
        case TDetail::dtDopravce:
            set = d->setDopravci();
            grid = FOkno->grdDopravci;
            break;
    }
    if (!maRadek(set)) return false;
    bool muze = true;
    if (!FEditace->KontrolaPredEditaci(true, pBezKontroly, muze, false)) return false;
    db::Database* db = d->DB();
    // Only chooses the wording of the question. The delete of the wastes below runs for every
    // loading place, whether or not the waste grid shows any.
    const bool sOdpady = pDetail == TDetail::dtNakladka && maRadek(d->setOdpady());
    const QString otazka =
        sOdpady ? QStringLiteral("Na vybraném místě nakládky jsou definovány odpady. Odstraněním místa nakládky dojde "
                                 "i k odstranění všech odpadů místa nakládky.\r\n\r\nPřejete si záznam smazat?")
                : QStringLiteral("Smazat záznam?");
    if (RIdiro::DA_BoxQuestYesNo(otazka) != RIdiro::IDYES) return false;
    // The keys are read before the delete, because afterwards the current row is gone and the
    // cursor may stand on another one. For a carrier the value stays -1 and is not used.
    qint64 nakladka = -1;
    if (pDetail == TDetail::dtOdpNakl || pDetail == TDetail::dtOdpad)
        nakladka = set->asInt64(QStringLiteral("ELO_NAKLADKA"));
    else if (pDetail == TDetail::dtNakladka)
        nakladka = set->asInt64(QStringLiteral("ELN_ID"));
    const qint64 idPre = d->IdPrepravy();
    db::Transaction* tr = db->defaultTransaction();
    bool smazano = false;
    try {
        db::TransactionGuard guard(tr);
        // The wastes go with their loading place, in the same transaction.
        if (pDetail == TDetail::dtNakladka)
            DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_ODPADY where ELO_NAKLADKA = :ID"), db,
                               {{QStringLiteral("ID"), nakladka}});
        set->remove();
        guard.commitRetaining();
        // Set after the commit, so a rolled back deletion returns false. The change for SEPNO is
        // likewise marked only when the deletion is final.
        smazano = true;
        FEditace->OznacZmenuProSepno(true, idPre);
    } catch (const std::exception& e) {
        if (tr->active()) tr->rollbackRetaining();
        TVudadMazani::ChybaMazani(QString::fromUtf8(e.what()));
    }
    // Asks the database and not the grid's data set, which has not been refreshed yet. No result
    // at all counts as no wastes.
    auto bezOdpadu = [db](qint64 pNakl) {
        auto odpady = TNakladkaClass::OdpadyNakladky(db, pNakl, false);
        return !odpady || odpady->isEmpty();
    };
    // Commits what the renumbering left in the open transaction; does nothing if none is active.
    auto potvrd = [tr] {
        if (tr->active()) tr->commitRetaining();
    };
    try {
        switch (pDetail) {
            case TDetail::dtOdpNakl:
                if (nakladka > 0) {
                    // In the joined grid an emptied loading place is removed without a question.
                    // If a place loses its only waste, it is deleted and the remaining places are
                    // renumbered; if it still has wastes, it stays and its wastes are renumbered.
                    if (bezOdpadu(nakladka)) {
                        db::TransactionGuard guard(tr);
                        TNakladkaClass::SmazatPrazdnouNakladku(db, nakladka);
                        guard.commitRetaining();
                    }
                    TNakladkaClass::PrecislovaniPoradiNakladek(db, idPre);
                    // The loading place that lost the waste is renumbered, not the one the
                    // loading-place grid happens to show.
                    if (!bezOdpadu(nakladka)) TPreOdpadClass::PrecislovaniPoradiOdpadu(db, nakladka);
                    potvrd();
                }
                break;
            case TDetail::dtNakladka:
                // The wastes of the place were deleted in the first stage, so only the order of
                // the remaining places needs repair.
                TNakladkaClass::PrecislovaniPoradiNakladek(db, idPre);
                potvrd();
                break;
            case TDetail::dtOdpad:
                // Unlike in the joined grid, the user decides here whether the emptied loading
                // place goes too.
                if (nakladka > 0 && bezOdpadu(nakladka)) {
                    TNakladka n;
                    TUcastnik u;
                    // The participant is loaded only to describe the place in the question. If the
                    // place cannot be loaded, the question is still asked, with the initial values
                    // of u.
                    if (n.Load(db, nakladka)) u.Load(db, n.ID_UCASTNIK);
                    if (RIdiro::DA_BoxQuestYesNo(
                            QStringLiteral("Na místě nakládky %1, %2, %3, %4 již nejsou evidovány žádné odpady, přejete "
                                           "si ho odstranit?")
                                .arg(u.Ico8(), u.IczIcp(), u.NAZEV, u.ZUJ)) == RIdiro::IDYES) {
                        // The place is deleted and committed first, so that the renumbering no
                        // longer counts it.
                        db::TransactionGuard guard(tr);
                        TNakladkaClass::SmazatPrazdnouNakladku(db, nakladka);
                        guard.commitRetaining();
                        TNakladkaClass::PrecislovaniPoradiNakladek(db, idPre);
                    }
                }
                if (maRadek(d->setNakladka()))
                    TPreOdpadClass::PrecislovaniPoradiOdpadu(db, d->setNakladka()->asInt64(QStringLiteral("ELN_ID")));
                potvrd();
                break;
            case TDetail::dtDopravce:
                break;
        }
    } catch (const std::exception& e) {
        // Undoes only the work since the last commit; the row deleted in the first stage stays
        // deleted.
        if (tr->active()) tr->rollbackRetaining();
        RIdiro::DA_BoxError(QStringLiteral("Při mazání záznamu došlo k chybě!\r\n") +
                            QString::fromUtf8(e.what()));
    }
    // Runs after success and failure alike, so that the grids show what the database really holds.
    FOkno->Refresh();
    RIdiro::DA_SafeSetFocus(grid);
    return smazano;
}

// Without pHromadne it copies the current transport and follows pInverzne; with it, it copies all
// marked transports and ignores pInverzne. An inverse copy lands in the opposite mode, a template
// from a transport or the other way round, which decides how the register is shown at the end.
void TVudadDetaily::KopieZaznamu(bool pInverzne, bool pHromadne) {
    db::DataSet* h = FOkno->setHlavicka();
    if (!maRadek(h)) return;
    // Keeps values preset by an earlier copy from entering this one.
    TfrmDAVudadU::ClearCopyPreset();
    const bool sablony = FOkno->RezimSablony();
    qint64 posledni = -1;
    int pocet = 0;
    bool inverzni = pInverzne;
    if (!pHromadne) {
        qint64 nove = -1;
        if (TfrmDAVudadU::OpenFormCopy(h, FOkno->IdSubEvid(), sablony, h->asInt64(QStringLiteral("ELP_ID")),
                                       pInverzne, nove, false)) {
            pocet = 1;
            posledni = nove;
        }
    } else {
        // A bulk run is inverse exactly when it starts from templates: the copies are then
        // transports, and the register leaves the template mode at the end. Started from
        // transports, it makes transports.
        inverzni = sablony;
        TDAVudadVyber vyber;
        vyber.NactiZDatasetu(*h);
        // The second test also protects the dereference of IdPreprav in the loop.
        if (vyber.VybranoCelkem == 0 || !vyber.IdPreprav) {
            RIdiro::DA_BoxWarn(QStringLiteral("Nejsou vybrány žádné záznamy."));
            RIdiro::DA_SafeSetFocus(FOkno->grdHlavicka);
            return;
        }
        // The loop moves the header's cursor from record to record, so the starting position is
        // kept for the way back.
        const qint64 aktualni = h->asInt64(QStringLiteral("ELP_ID"));
        TDAVudadVyber zkopirovane;
        // Used by both the normal and the exception path. The cursor returns before the controls
        // are enabled, so the grids do not follow the moves, and they are not left disabled when a
        // copy throws.
        auto konec = [&] {
            TfrmDAVudadU::ClearCopyPreset();
            h->locate(QStringLiteral("ELP_ID"), aktualni);
            h->enableControls();
        };
        h->disableControls();
        try {
            for (const qint64 id : *vyber.IdPreprav) {
                // A marked transport that the header data set does not contain is skipped; it is
                // neither counted nor unmarked.
                if (!h->locate(QStringLiteral("ELP_ID"), id)) continue;
                qint64 nove = -1;
                // Cancelling one copy ends the whole run, but finished copies stay. With five
                // marked and the third cancelled, pocet is 2.
                if (!TfrmDAVudadU::OpenFormCopy(h, FOkno->IdSubEvid(), sablony, id, sablony, nove, true)) break;
                if (nove > 0) posledni = nove;
                zkopirovane.Add(id);
                ++pocet;
            }
        } catch (...) {
            konec();
            throw;
        }
        konec();
        // Only the transports really copied lose their mark, so after an interrupted run the rest
        // remain marked for another try.
        if (pocet > 0 &&
            RIdiro::DA_BoxQuestYesNo(
                QStringLiteral("Úspěšně vygenerováno %1 záznamů, přejete si zrušit stávající označení?").arg(pocet)) ==
                RIdiro::IDYES)
            zkopirovane.ZrusOznaceni(FOkno->Data()->DB());
    }
    if (pocet > 0) {
        // The register switches to the mode where the copies are: an inverse copy of a transport
        // turns the template mode on. Otherwise a refresh is enough.
        if (inverzni)
            FOkno->NastavRezimSablony(!sablony);
        else
            FOkno->Refresh();
        // Possible only after the switch or refresh above, since the new row was not in the data
        // set before.
        if (posledni > 0) h->locate(QStringLiteral("ELP_ID"), posledni);
    }
    RIdiro::DA_SafeSetFocus(FOkno->grdHlavicka);
}

void TVudadDetaily::HromadnePorovnani() {
    THromadnePorovnaniParams p;
    p.Clear();
    p.IdEvid = FOkno->IdSubEvid();
    p.DB = FOkno->Data()->DB();
    // Both dates are the moment of the call; the comparison's own form sets the period.
    const QDate dnes = TVudadHodiny::Ted().date();
    p.DatumOd = dnes;
    p.DatumDo = dnes;
    p.DatumTyp = FOkno->Data()->KodFiltrDatum;
    TDAVudad::InfoTestovaciRezim();
    TDAHromadnePorovnani::HromadnePorovnani(p);
    FOkno->ResetPametiEditace();
    FOkno->Refresh();
}

void TVudadDetaily::PorovnaniSubjektu() {
    const qint64 id = FOkno->Data()->IdPrepravy();
    // Without a current transport there is nothing to compare.
    if (id <= 0) return;
    bool ovlivneni = false;
    // ovlivneni is required by the call but not evaluated; the register is refreshed in any case.
    TfrmDAElpnoporovnaniSubjektu::p_Kontrola(id, FOkno->Data()->DB(), TGeh::DatabaseDunsel(false), ovlivneni, true);
    FOkno->Refresh();
}

void TVudadDetaily::PorovnaniSubjektuHromadne() {
    // Covers the sub-register, period and template mode currently set in the window, not just the
    // current row.
    TfrmDAElpnoporovnaniSubjektuAll::p_Kontrola(FOkno->IdSubEvid(), FOkno->DatumOd(), FOkno->DatumDo(),
                                                FOkno->Data()->DB(), TGeh::DatabaseDunsel(false),
                                                FOkno->RezimSablony());
    FOkno->Refresh();
}

void TVudadDetaily::KontrolaZmenenychSubjektu() {
    TfrmDAVudadProblemoveSubjekty::p_Open(FOkno->Data()->DB(), FOkno->IdSubEvid(), false);
}
