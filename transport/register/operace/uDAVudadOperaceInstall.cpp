#include "uDAVudadOperaceInstall.h"

#include <QPointer>

#include "Db.h"
#include "fDAIcol.h"
#include "fDAKontrolaZrusStorno.h"
#include "fDATerminyZaz.h"
#include "fDAUpravaIntCisla.h"
#include "fDAVudad.h"
#include "fDAVudadL.h"
#include "fDAVudadSmazaniZruseni.h"
#include "fDAVudadSpusteniInfo.h"
#include "fDAZobrazeniOdpEvi.h"
#include "uDAVudadRegistr.h"
#include "uKontrolaOdstavky.h"

void TVudadOperace::Instaluj() {
    gVudadRegistr.VyberPrepravu = &TfrmDAVudadL::OpenForm;
    gVudadRegistr.SmazaniZruseni = &TfrmSmazaniZruseni::p_Open;
    // The stock-movement overview of the open register's host, when it has one.
    TfrmSmazaniZruseni::PrehledSkladovyPohyb = nullptr;
}

void TVudadOperace::Pripoj(TfrmDAVudad* pOkno) {
    QPointer<TfrmDAVudad> okno(pOkno);
    pOkno->SpustitKontroluOdstavek = [okno] {
        if (!okno) return;
        TOdstavky::SpustKontrolu(okno, okno->Data()->DB(), [okno](bool pZobrazit, const QString& pCaption) {
            if (okno) okno->ZobrazOdstavku(pZobrazit ? pCaption : QString());
        });
    };
    pOkno->NastavObsluhu(QStringLiteral("aOdstavky"), [] { TPnlOdstavka::OtevriStranku(); });
    pOkno->NastavObsluhu(QStringLiteral("aUpravitInterniCislo"), [okno] {
        const qint64 id = okno->Data()->IdPrepravy();
        if (id > 0 && TfrmDAUpravaInternihoCisla::OpenForm(id, okno->Data()->DB())) okno->Refresh();
    });
    pOkno->NastavObsluhu(QStringLiteral("aOsetreniTestDat"), [okno] {
        if (TfrmDAVudadSpusteniInfo::OpenForm()) okno->Refresh();
    });
    pOkno->NastavObsluhu(QStringLiteral("aVazbyZrusStor"), [okno] {
        TfrmSmazaniZruseni::PrehledSkladovyPohyb = okno->PrehledSkladovyPohyb
                                                       ? std::function<void(qint64)>([okno](qint64 pId) {
                                                             if (okno && okno->PrehledSkladovyPohyb)
                                                                 okno->PrehledSkladovyPohyb(pId);
                                                         })
                                                       : nullptr;
        TfrmDAKontrolaZrusStorno::p_Open(okno->IdSubEvid(), okno->setHlavicka());
        okno->Refresh();
    });
    pOkno->NastavObsluhu(QStringLiteral("aSepnoSynchroNovy"), [okno] {
        const QString icol = TfrmDAIcol::p_SynchronizujDleIcol(okno->Data()->DB(), okno->IdSubEvid());
        if (icol.isEmpty() || !okno) return;
        okno->Refresh();
        okno->setHlavicka()->locate(QStringLiteral("ELP_ICOL"), icol);
    });
    pOkno->NastavObsluhu(QStringLiteral("aKontrolaTerminu"), [okno] {
        qint64 id = -1;
        if (TfrmDATerminyZaz::OpenForm(okno->Data()->DB(), id, okno->TerminyEvidCallback, okno->IdSubEvid()) &&
            id > 0 && okno)
            okno->Locate(id, true);
    });
    pOkno->NastavObsluhu(QStringLiteral("aPrehledOdpevi"), [okno] {
        const qint64 id = okno->Data()->IdPrepravy();
        if (id <= 0) return;
        qint64 naDavku = -1;
        bool mazano = false;
        bool naVurev = false;
        TfrmDAZobrazeniOdpEvi::OpenForm(okno->Data()->DB(), id, naDavku, mazano, naVurev, 0, false, false);
        if (mazano && okno) okno->Refresh();
        if (naDavku > 0 && okno && okno->PrejitNaOdpEvi) okno->PrejitNaOdpEvi(naDavku);
    });
}
