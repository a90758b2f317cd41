/*
 * Fills the static hooks of the transport services and ties the named actions of a register window
 * to the code that carries them out. Instaluj sets hooks that belong to no window, while Pripoj is
 * given one window and stores a handler in it for each action name. A handler reads the current
 * transport, the database and the period from the window when it is triggered, not when it is
 * bound. Most handlers open a form or run an operation and then refresh the register so that it
 * shows the outcome. The editing handlers share one TVudadEditace and one TVudadDetaily per call
 * of Pripoj.
 */
#include "uDAVudadOperaceInstall.h"

#include <QAction>
#include <QPointer>
#include <memory>

#include "Db.h"
#include "fDAIcol.h"
#include "fDAKontrolaZrusStorno.h"
#include "fDATerminyZaz.h"
#include "fDAUpravaIntCisla.h"
#include "fDAVudad.h"
#include "fDAVudadL.h"
#include "fDAVudadSmazaniZruseni.h"
#include "fDAVudadSpusteniInfo.h"
#include "uDAVudadGenPripojeni.h"
#include "uDAVudadNastroje.h"
#include "uDAVudadTiskPripojeni.h"
#include "uDAHromadnePorovnani.h"
#include "uDAVudadGenEvid.h"
#include "uVudadTisk.h"
#include "fIdLL.h"
#include "fDAVudadGenEvid.h"
#include "fDAVudadParams.h"
#include "DAdbtlm.h"
#include "fDAZobrazeniOdpEvi.h"
#include "uDAVudadRegistr.h"
#include "RIdiro.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadDetaily.h"
#include "uDAVudadEditace.h"
#include "uDAVudadMazani.h"
#include "uDAVudadSepnoAkce.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "fDAAkceSepno.h"
#include "uKontrolaOdstavky.h"
#include "uStavSynchronizace.h"
#include "uVudadAkce.h"
#include "uVudadOperace.h"

// Every assignment here goes to a static member or to gVudadRegistr, so the hooks hold for
// whichever register window is open. None of the lambdas captures anything: what they need comes
// in as arguments.
void TVudadOperace::Instaluj() {
    VudadDokladyInstall();
    // The announce, the lists and the comparison after a call run in the SEPNO windows:
    // without them every exchange of the register ends with "Okno akcí SEPNO není k dispozici."
    TfrmDAAkceSepno::Instaluj();
    TfrmIdLL::Install();  // the waste editor picks identification sheets
    // The generation page of the module parameters lists the sender's handling codes as
    // the options form of the generation does.
    TfrmDAVudadParams::OnNaplnKomboNaklOdes = [](db::Database* pDb, qint64 pIdPartner, QComboBox* pCombo,
                                                 bool pParova) {
        DAdbtlm::TSubjekt partner;
        // The subject is cleared first and loaded only for a positive key. With pIdPartner 0 the
        // combo is therefore filled for an empty subject, not for leftover values.
        DAdbtlm::DA_SubjektClear(partner);
        if (pIdPartner > 0) DAdbtlm::DA_NactiSubjekt(pDb, partner, pIdPartner);
        TfrmDAVudadGenEvid::NaplnKomboNaklOdes(pDb, partner, pCombo, pParova);
    };
    // An adapter between two signatures: the hook's database argument is dropped and the message
    // is handed on by address. That address points to the caller's object and holds only for the
    // length of the call.
    TVudadGenerovaniEvidence::VseShodne = [](db::Database*, const TPreprava& pPreprava, const TUcastnik& pOdes,
                                             const TUcastnik& pPrij, const TSepnoZprava& pPolozka) {
        return TDAHromadnePorovnani::VseShodne(pPreprava, pOdes, pPrij, &pPolozka);
    };
    gVudadRegistr.VyberPrepravu = &TfrmDAVudadL::OpenForm;
    gVudadRegistr.SmazaniZruseni = &TfrmSmazaniZruseni::p_Open;
    // No overview of stock movements of its own: the open register's host's is used.
    TfrmSmazaniZruseni::PrehledSkladovyPohyb = nullptr;
}

void TVudadOperace::Pripoj(TfrmDAVudad* pOkno) {
    // The pointer turns null when the window is destroyed. Handlers copy it instead of pOkno,
    // because a form opened by a handler can run its own event loop, and the window may be gone
    // when the form returns.
    QPointer<TfrmDAVudad> okno(pOkno);
    TVudadGenPripojeni::Pripoj(pOkno);
    TVudadTiskPripojeni::Pripoj(pOkno);
    TVudadNastroje::Pripoj(pOkno);
    pOkno->SpustitKontroluOdstavek = [okno] {
        if (!okno) return;
        // The result comes through a callback, which therefore holds its own copy of the pointer
        // and tests it again. An outage passes its caption on; pZobrazit false passes an empty
        // string whatever pCaption holds.
        TOdstavky::SpustKontrolu(okno, okno->Data()->DB(), [okno](bool pZobrazit, const QString& pCaption) {
            if (okno) okno->ZobrazOdstavku(pZobrazit ? pCaption : QString());
        });
    };
    pOkno->NastavObsluhu(QStringLiteral("aOdstavky"), [] { TPnlOdstavka::OtevriStranku(); });
    pOkno->NastavObsluhu(QStringLiteral("aUpravitInterniCislo"), [okno] {
        const qint64 id = okno->Data()->IdPrepravy();
        // Without a current transport the form does not open, and the register is reread only when
        // the form returns true.
        if (id > 0 && TfrmDAUpravaInternihoCisla::OpenForm(id, okno->Data()->DB())) okno->Refresh();
    });
    pOkno->NastavObsluhu(QStringLiteral("aOsetreniTestDat"), [okno] {
        if (TfrmDAVudadSpusteniInfo::OpenForm()) okno->Refresh();
    });
    pOkno->NastavObsluhu(QStringLiteral("aVazbyZrusStor"), [okno] {
        TfrmDAKontrolaZrusStorno::p_Open(okno->IdSubEvid(), okno->setHlavicka());
        // The form's result is not looked at, so the register is reread however the form was left.
        okno->Refresh();
    });
    pOkno->NastavObsluhu(QStringLiteral("aSepnoSynchroNovy"), [okno] {
        const QString icol = TfrmDAIcol::p_SynchronizujDleIcol(okno->Data()->DB(), okno->IdSubEvid());
        // An empty IČOL means there is no record to go to, so neither the refresh nor the search
        // is done.
        if (icol.isEmpty() || !okno) return;
        okno->Refresh();
        // The search must follow the refresh, because it looks through the header rows just
        // reread. A miss is reported as a record outside the period: it is stored, but this list
        // does not show it.
        if (!okno->setHlavicka()->locate(QStringLiteral("ELP_ICOL"), icol))
            RIdiro::DA_BoxError(QStringLiteral("Datum zahájení popř. ukončení přepravy nespadá do nastaveného období. "
                                               "Záznam se uloží, ale v přehledu za dané období nebude zobrazen."));
    });
    pOkno->NastavObsluhu(QStringLiteral("aKontrolaTerminu"), [okno] {
        qint64 id = -1;
        // The order of the conditions matters. The form fills id by reference, id stays -1 when no
        // record was picked, and the window is tested only after the form has closed. The locate
        // is also the jump itself: when it finds the row the header already stands on it, and the
        // block below runs only for a miss.
        if (TfrmDATerminyZaz::OpenForm(okno->Data()->DB(), id, okno->TerminyEvidCallback, okno->IdSubEvid()) &&
            id > 0 && okno && !okno->setHlavicka()->locate(QStringLiteral("ELP_ID"), id)) {
            TPreprava p;
            // The row is not in the list, so its dates are read from the database. When the date
            // does lie in the period, something other than the period hides the record, and advice
            // to change the period would mislead; no warning is given then.
            p.Load(okno->Data()->DB(), id);
            if (!TVudadSepnoAkce::ZaznamVObdobi(p, okno->Data()->KodFiltrDatum, okno->DatumOd(), okno->DatumDo()))
                RIdiro::DA_BoxWarn(QStringLiteral("Nelze přepnout na tento záznam. Nastavte odpovídající období v "
                                                  "programu, aby bylo možné problematický záznam zobrazit."));
        }
        if (okno) okno->Refresh();
    });
    // The SEPNO actions: announce, correct and confirm also over the marks.
    struct TAkce {
        const char* jmeno;
        // Makes a fresh operation object for one transport key. A run over the marks calls it once
        // for each record taken, so no state passes from one record to the next.
        std::function<std::unique_ptr<TVudadKomunikace>(db::Database*, qint64)> vyroba;
        TStavVUREVTyp stavRadku;
        // True only for the correction: after it the edit memory is reset, provided the follow-up
        // of links returned true.
        bool reset;
    };
    const TAkce akce[] = {
        {"aSepnoOhlaseni", [](db::Database* d, qint64 id) { return std::make_unique<TOhlaseniPrepravy>(d, id); },
         TStavVUREVTyp::szNeohlaseno, false},
        {"aSepnoOprava", [](db::Database* d, qint64 id) { return std::make_unique<TOpravaPrepravy>(d, id); },
         TStavVUREVTyp::szOhlaseno, true},
        {"aSepnoPotvrzeni", [](db::Database* d, qint64 id) { return std::make_unique<TPotvrzeniPrepravy>(d, id); },
         TStavVUREVTyp::szOhlaseno, false},
        {"aSepnoZruseni", [](db::Database* d, qint64 id) { return std::make_unique<TZruseniPrepravy>(d, id); },
         TStavVUREVTyp::szNil, false},
        {"aSepnoStorno", [](db::Database* d, qint64 id) { return std::make_unique<TStornoPrepravy>(d, id); },
         TStavVUREVTyp::szNil, false},
    };
    for (const TAkce& a : akce) {
        const QString jmeno = QLatin1String(a.jmeno);
        // The table entry and the name are copied into the handler, since akce is a local array
        // that ends with Pripoj while the handler is called later.
        pOkno->NastavObsluhu(jmeno, [okno, a, jmeno] {
            if (!okno) return;
            // The announce alone also depends on its menu: a disabled pmOhlaseni stops it, whereas
            // a window without that menu does not.
            if (jmeno == QLatin1String("aSepnoOhlaseni") && okno->pmOhlaseni() && !okno->pmOhlaseni()->isEnabled())
                return;
            db::Database* d = okno->Data()->DB();
            // The factory still needs a database, which the one-argument TVyroba does not carry,
            // so the current one is bound in here.
            TVudadSepnoAkce(okno).ProvedAkciSepno([d, a](qint64 id) { return a.vyroba(d, id); },
                                                  jmeno == QLatin1String("aSepnoOhlaseni"), a.stavRadku, a.reset);
        });
    }
    // Shared ownership keeps both objects alive after Pripoj returns, for as long as a handler
    // holds them. The details object is given the same editing object as the header commands, so
    // the two work on one state.
    auto editace = std::make_shared<TVudadEditace>(pOkno);
    auto detaily = std::make_shared<TVudadDetaily>(pOkno, editace);
    pOkno->NastavObsluhu(QStringLiteral("aHlavickaIns"), [editace] { editace->NovaPreprava(); });
    pOkno->NastavObsluhu(QStringLiteral("aHlavickaUpd"), [editace] { editace->UpravitPrepravu(false); });
    pOkno->NastavObsluhu(QStringLiteral("aHlavickaUpdBezKon"), [editace] { editace->UpravitPrepravu(true); });
    pOkno->NastavObsluhu(QStringLiteral("aHlavickaDel"), [okno] { TVudadMazani::SmazPrepravu(okno); });
    // The details: loading places, wastes and carriers; each command also as its variant
    // "(bez kontroly)" (the name with "BezKon"), which skips the SEPNO check before it.
    for (const bool bezKontroly : {false, true}) {
        const QString pripona = bezKontroly ? QStringLiteral("BezKon") : QString();
        // This helper captures by reference and is used only within the current pass of the loop.
        // The handlers given to it outlive the pass and must capture by value. In the second pass
        // "aNaklIns" is bound as "aNaklInsBezKon", with bezKontroly true.
        auto nastav = [&](const char* pJmeno, std::function<void()> pObsluha) {
            pOkno->NastavObsluhu(QLatin1String(pJmeno) + pripona, std::move(pObsluha));
        };
        // A new loading place goes through the editing object; the other detail commands go
        // through the details object.
        nastav("aNaklIns", [editace, bezKontroly] { editace->NovaNakladka(false, bezKontroly); });
        nastav("aOdpNaklIns", [detaily, bezKontroly] { detaily->OdpadNakladkaIns(bezKontroly); });
        nastav("aOdpNaklUpd", [detaily, bezKontroly] { detaily->OdpadNakladkaUpd(bezKontroly); });
        nastav("aNaklUpd", [detaily, bezKontroly] { detaily->NakladkaUpd(bezKontroly); });
        nastav("aOdpIns", [detaily, bezKontroly] { detaily->OdpadIns(bezKontroly); });
        nastav("aOdpUpd", [detaily, bezKontroly] { detaily->OdpadUpd(bezKontroly); });
        nastav("aDopIns", [detaily, bezKontroly] { detaily->DopravceIns(bezKontroly); });
        nastav("aDopUpd", [detaily, bezKontroly] { detaily->DopravceUpd(bezKontroly); });
        const std::pair<const char*, TVudadDetaily::TDetail> mazani[] = {
            {"aNaklDel", TVudadDetaily::TDetail::dtNakladka},
            {"aOdpDel", TVudadDetaily::TDetail::dtOdpad},
            {"aOdpNaklDel", TVudadDetaily::TDetail::dtOdpNakl},
            {"aDopDel", TVudadDetaily::TDetail::dtDopravce},
        };
        // The four deletions differ only in the kind of detail, which is copied into each handler
        // because mazani ends with the pass. With the two passes this binds eight actions.
        for (const auto& [jmeno, detail] : mazani)
            nastav(jmeno, [detaily, detail, bezKontroly] { detaily->SmazDetail(detail, bezKontroly); });
    }
    // Copies: a record, a template from a record (or back), records from marked templates.
    pOkno->NastavObsluhu(QStringLiteral("aHlavickaCopy"), [detaily] { detaily->KopieZaznamu(false, false); });
    pOkno->NastavObsluhu(QStringLiteral("aSablonaZVurev"), [detaily] { detaily->KopieZaznamu(true, false); });
    pOkno->NastavObsluhu(QStringLiteral("aVurevZeSablony"), [detaily] { detaily->KopieZaznamu(true, false); });
    pOkno->NastavObsluhu(QStringLiteral("aVurevZeSablonyHrom"), [detaily] { detaily->KopieZaznamu(false, true); });
    pOkno->NastavObsluhu(QStringLiteral("aHromadnePorovnani"), [detaily] { detaily->HromadnePorovnani(); });
    pOkno->NastavObsluhu(QStringLiteral("aPorovnaniSubjektu"), [detaily] { detaily->PorovnaniSubjektu(); });
    pOkno->NastavObsluhu(QStringLiteral("aPorovnaniSubjektuHromadne"),
                         [detaily] { detaily->PorovnaniSubjektuHromadne(); });
    pOkno->NastavObsluhu(QStringLiteral("aKontrolaZmenenychSubjektu"),
                         [detaily] { detaily->KontrolaZmenenychSubjektu(); });
    // Moving a loading place up or down.
    for (const bool nahoru : {true, false}) {
        // One handler serves both directions; the captured flag tells them apart, true moving the
        // place up.
        pOkno->NastavObsluhu(nahoru ? QStringLiteral("aMoveUp") : QStringLiteral("aMoveDown"), [okno, nahoru] {
            db::DataSet* n = okno->Data()->setNakladka();
            if (!n || !n->active() || n->isEmpty()) return;
            TNakladkaClass::ZmenaPoradiNakladky(n->database(), n->asInt64(QStringLiteral("ELN_ID")), nahoru);
            // The order is changed through the database by the place's key, so the loading places
            // are reread by their own refresh action instead of refreshing the whole register.
            okno->Spust(QStringLiteral("aRefrNakladka"));
        });
    }
    pOkno->NastavObsluhu(QStringLiteral("aPorovnaniVurevSepno"), [okno] {
        TDAVudad::InfoTestovaciRezim();
        qint64 id = okno->Data()->IdPrepravy();
        TStavSynchronizace stav = TStavSynchronizace::ssNespustena;
        TPorovnaniZaznamuSepno::PorovnaniSFormularem(okno->Data()->DB(), id, okno->IdSubEvid(), QString(), stav, nullptr,
                                                     false, TUcastnikPrepravy::upNil);
        // The state starts as ssNespustena, so a comparison that never sets it ends here. Only
        // ssSpustenaOk leads on to the links, the reset of the edit memory and the refresh.
        if (stav != TStavSynchronizace::ssSpustenaOk || !okno) return;
        TfrmSmazaniZruseni::p_Open(id, okno->Data()->DB());
        okno->ResetPametiEditace();
        okno->Refresh();
    });
    pOkno->NastavObsluhu(QStringLiteral("aPrehledOdpevi"), [okno] {
        const qint64 id = okno->Data()->IdPrepravy();
        if (id <= 0) return;
        // Filled by the form. -1 means that no batch was chosen to go to.
        qint64 naDavku = -1;
        bool mazano = false;
        bool naVurev = false;
        TfrmDAZobrazeniOdpEvi::OpenForm(okno->Data()->DB(), id, naDavku, mazano, naVurev, 0, false, false);
        if (mazano && okno) okno->Refresh();
        // Independent of the refresh above, so both can happen after one visit, the refresh first.
        // The jump needs a chosen batch and a set hook: with naDavku 15 and PrejitNaOdpEvi set the
        // program goes to batch 15, with -1 it stays.
        if (naDavku > 0 && okno && okno->PrejitNaOdpEvi) okno->PrejitNaOdpEvi(naDavku);
    });
}
