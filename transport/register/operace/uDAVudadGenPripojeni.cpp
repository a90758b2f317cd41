/*
 * Connects two register actions to the generation of waste records. Each handler first calls
 * predejOkno, because the runs take the settings file, period and jump callback from the shared
 * gVudadGenRegistr, and refreshes the register after a successful run. The lambdas hold the window
 * through a QPointer, which turns null when the window is destroyed.
 */
#include "uDAVudadGenPripojeni.h"

#include <QPointer>

#include "fDAVudad.h"
#include "uDAVudadGenEvid.h"
#include "uDAVudadRegistrData.h"

namespace {

// What the runs read of the window: its settings file, its period and the jump to a batch.
void predejOkno(const QPointer<TfrmDAVudad>& pOkno) {
    gVudadGenRegistr.IniFile = pOkno->IniFile;
    gVudadGenRegistr.DatumOd = pOkno->DatumOd();
    gVudadGenRegistr.DatumDo = pOkno->DatumDo();
    gVudadGenRegistr.PrejitNaOdpEvi = [pOkno](qint64 pId) {
        return pOkno && pOkno->PrejitNaOdpEvi ? pOkno->PrejitNaOdpEvi(pId) : false;
    };
}

}  // namespace

void TVudadGenPripojeni::Pripoj(TfrmDAVudad* pOkno) {
    QPointer<TfrmDAVudad> okno(pOkno);
    const auto prepocet = [okno](qint64 pIdSub) {
        if (okno && okno->PrepocetSubjektu) okno->PrepocetSubjektu(pIdSub);
    };
    pOkno->NastavObsluhu(QStringLiteral("aGenEvidenceOlm"), [okno, prepocet] {
        const qint64 id = okno->Data()->IdPrepravy();
        if (id <= 0) return;
        predejOkno(okno);
        if (TVudadGenerovaniEvidence::GenerovatJednotlive(okno->Data()->DB(), id, okno->IdSubEvid(), prepocet)) {
            if (okno) okno->Refresh();
        } else if (gZobrazitDavky && okno) {
            // Reached when the single run returned false; aPrehledOdpevi then opens only if
            // gZobrazitDavky is set and the window still exists.
            okno->Spust(QStringLiteral("aPrehledOdpevi"));
        }
    });
    pOkno->NastavObsluhu(QStringLiteral("aGenEvidenceOlmHrom"), [okno, prepocet] {
        predejOkno(okno);
        if (TVudadGenerovaniEvidence::GenerovatHromadne(okno->Data()->DB(), okno->IdSubEvid(), prepocet) && okno)
            okno->Refresh();
    });
}
