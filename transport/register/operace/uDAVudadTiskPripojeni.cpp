#include "uDAVudadTiskPripojeni.h"

#include <QPointer>

#include "ADBGrid20.h"
#include "fDAVudad.h"
#include "uVudadTiskOhlasovaciList.h"
#include "uVudadTiskPrepravniDoklad.h"

void TVudadTiskPripojeni::Pripoj(TfrmDAVudad* pOkno) {
    QPointer<TfrmDAVudad> okno(pOkno);
    pOkno->NastavObsluhu(QStringLiteral("aTiskOhlasovaciList"), [okno] {
        if (okno)
            TVudadTisk_OhlasovaciList::Tisk(okno->setHlavicka(), okno->setDopravci(),
                                            static_cast<QWidget*>(okno->grdNakladka),
                                            static_cast<QWidget*>(okno->grdOdpady), QString());
    });
    pOkno->NastavObsluhu(QStringLiteral("aTiskPrepravniDoklad"), [okno] {
        if (okno) TVudadTisk_PrepravniDoklad::Tisk(okno->setHlavicka(), okno->setDopravci(), false);
    });
    pOkno->NastavObsluhu(QStringLiteral("aTiskPrazdnyKontejner"), [okno] {
        if (okno) TVudadTisk_PrepravniDoklad::Tisk(okno->setHlavicka(), okno->setDopravci(), true);
    });
    pOkno->NastavObsluhu(QStringLiteral("aTiskPrepravniDokladSarnik"), [okno] {
        if (okno) TVudadTisk_PrepravniDoklad::TiskSarnik(okno->setHlavicka(), okno->setDopravci(), false);
    });
}
