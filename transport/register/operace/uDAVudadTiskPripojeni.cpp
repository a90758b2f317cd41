/*
 * Connects the register's print actions with the print classes, which get the window's datasets as
 * they stand when the action is triggered. What is printed thus follows the current rows and, for
 * wastes and loading places, the page showing in the window. The helpers turn that page into a
 * waste key or a loading place, and Pripoj binds the actions through one common wrapper.
 */
#include "uDAVudadTiskPripojeni.h"

#include <QPointer>
#include <QStackedWidget>

#include "ADBGrid20.h"
#include "Db.h"
#include "fDAVudad.h"
#include "uDAVudadRegistrData.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uVudadTiskCmr.h"
#include "uVudadTiskDodaciList.h"
#include "uVudadTiskOhlasovaciList.h"
#include "uVudadTiskPrepravniDoklad.h"
#include "uVudadTiskSeznamy.h"

namespace {

// The test to make before reading a value: a missing, closed or empty dataset all count as having
// no row.
bool maRadek(db::DataSet* pSet) { return pSet && pSet->active() && !pSet->isEmpty(); }

bool zobrazenaStranka(TfrmDAVudad* pOkno, QWidget* pStranka) {
    return pOkno->pcOdpPrepinac && pOkno->pcOdpPrepinac->currentWidget() == pStranka;
}

// The waste the register stands on: that of the page showing, 0 without one.
qint64 aktualniIdOdpadu(TfrmDAVudad* pOkno) {
    if (!maRadek(pOkno->setHlavicka())) return 0;
    // The two pages show wastes from different datasets, each with its own current row. On another
    // page the pointer is null, which maRadek turns into the result 0.
    db::DataSet* odpady = zobrazenaStranka(pOkno, pOkno->tsOdpVse)      ? pOkno->Data()->setOdpNakl()
                          : zobrazenaStranka(pOkno, pOkno->tsOdpZvlast) ? pOkno->Data()->setOdpady()
                                                                        : nullptr;
    return maRadek(odpady) ? odpady->value(QStringLiteral("ELO_ID")).toLongLong() : 0;
}

// A stationary sender's transport has one loading place: its note is the transport's.
bool stacionarni(TfrmDAVudad* pOkno) {
    // Without a header row the answer is false, so the type is never read from an empty dataset.
    return maRadek(pOkno->setHlavicka()) &&
           TTypOdesilateleClass::TypOdesilatele(pOkno->setHlavicka()->value(QStringLiteral("ELP_TYP_ODESILATELE"))) ==
               TTypOdesilatele::toStac;
}

void dodaciListNakladky(TfrmDAVudad* pOkno, bool pVsechny) {
    TVudadRegistrData* d = pOkno->Data();
    // Tested before the pages, because for a stationary sender neither the page showing nor
    // pVsechny matters.
    if (stacionarni(pOkno)) {
        TVudadTisk_DodaciList::Tisk(pOkno->setHlavicka(), pOkno->setDopravci(), false);
        return;
    }
    if (!pVsechny && zobrazenaStranka(pOkno, pOkno->tsOdpVse)) {
        if (!maRadek(d->setOdpNakl())) return;
        const QVariant nakladka = d->setOdpNakl()->value(QStringLiteral("ELO_NAKLADKA"));
        // On the joint page the user moves through setOdpNakl, so the loading places may stand on
        // another row and must be moved first. A row with ELO_NAKLADKA 7 moves them to ELN_ID 7;
        // if that place is not found, nothing is printed.
        if (!d->setNakladka()->locate(QStringLiteral("ELN_ID"), nakladka)) return;
    } else if (!pVsechny && !zobrazenaStranka(pOkno, pOkno->tsOdpZvlast)) {
        return;
    }
    TVudadTisk_DodaciListNakl::Tisk(pOkno->setHlavicka(), d->setNakladka(), pOkno->setDopravci(), d->setOdpady(),
                                    pVsechny);
}

}  // namespace

void TVudadTiskPripojeni::Pripoj(TfrmDAVudad* pOkno) {
    QPointer<TfrmDAVudad> okno(pOkno);
    // Wraps a print so that it runs only while the window exists and receives it as an argument.
    // The prints below therefore capture no window. The raw pointer is used only during the
    // binding; the stored handler keeps the guarded one.
    const auto obsluha = [pOkno, okno](const char* pAkce, std::function<void(TfrmDAVudad*)> pTisk) {
        pOkno->NastavObsluhu(QString::fromLatin1(pAkce), [okno, pTisk] {
            if (okno) pTisk(okno.data());
        });
    };
    obsluha("aTiskOhlasovaciList", [](TfrmDAVudad* o) {
        TVudadTisk_OhlasovaciList::Tisk(o->setHlavicka(), o->setDopravci(), static_cast<QWidget*>(o->grdNakladka),
                                        static_cast<QWidget*>(o->grdOdpady), QString());
    });
    obsluha("aTiskPrepravniDoklad",
            [](TfrmDAVudad* o) { TVudadTisk_PrepravniDoklad::Tisk(o->setHlavicka(), o->setDopravci(), false); });
    // The same print as the transport document above, told apart only by the last argument.
    obsluha("aTiskPrazdnyKontejner",
            [](TfrmDAVudad* o) { TVudadTisk_PrepravniDoklad::Tisk(o->setHlavicka(), o->setDopravci(), true); });
    obsluha("aTiskPrepravniDokladSarnik",
            [](TfrmDAVudad* o) { TVudadTisk_PrepravniDoklad::TiskSarnik(o->setHlavicka(), o->setDopravci(), false); });
    obsluha("aTiskDodaciList",
            [](TfrmDAVudad* o) { TVudadTisk_DodaciList::Tisk(o->setHlavicka(), o->setDopravci(), true); });
    obsluha("aTiskDodaciListNakl", [](TfrmDAVudad* o) { dodaciListNakladky(o, false); });
    obsluha("aTiskDodaciListNaklHrom", [](TfrmDAVudad* o) { dodaciListNakladky(o, true); });
    obsluha("aTiskSeznamPreListu", [](TfrmDAVudad* o) {
        TVudadTisk_SeznamPreListu::Tisk(o->setHlavicka(), o->IdSubEvid(), o->DatumOd(), o->DatumDo(), false);
    });
    obsluha("aTiskSeznamPreListuOdp", [](TfrmDAVudad* o) {
        TVudadTisk_SeznamPreListuOdp::Tisk(o->setHlavicka(), o->Data()->setNakladka(), o->Data()->setOdpady(),
                                           o->IdSubEvid(), o->DatumOd(), o->DatumDo(), false);
    });
    // The overview takes the register's own conditions with their parameters.
    obsluha("aTiskOdpPreNakl", [](TfrmDAVudad* o) {
        TVudadRegistrData* d = o->Data();
        TVudadTiskPodminka podminka;
        // The three parts are joined by spaces in this order, so each must be SQL text that can
        // follow the one before it. An empty part leaves just an extra space.
        podminka.Sql = QStringList{d->PodminkaData(), d->PodminkaRezimu(), d->FiltrSql}.join(QLatin1Char(' '));
        // The filter's text refers to its values by name, so names and values must travel with it.
        for (auto it = d->FiltrParams.cbegin(); it != d->FiltrParams.cend(); ++it)
            podminka.Params.append({it.key(), it.value()});
        TVudadTisk_PreOdpNakl::Tisk(o->setHlavicka(), o->IdSubEvid(), o->DatumOd(), o->DatumDo(), o->JeFiltrovano(),
                                    podminka);
    });
    const struct {
        const char* akce;
        TVurevTiskLang jazyk;
    } preshranicni[] = {{"aPrnPreshranicniPreprava", TVurevTiskLang::lngCz},
                        {"aPrnPreshranicniPrepravaEN", TVurevTiskLang::lngEn},
                        {"aPrnPreshranicniPrepravaDE", TVurevTiskLang::lngDe}};
    for (const auto& p : preshranicni) {
        // Copied out of the table, which ends with Pripoj, while the handler runs later.
        const TVurevTiskLang jazyk = p.jazyk;
        obsluha(p.akce, [jazyk](TfrmDAVudad* o) {
            if (!maRadek(o->setHlavicka())) return;
            TVudadTisk_PreshranicniPreprava::Tisk(o->Data()->DB(),
                                                  o->setHlavicka()->value(QStringLiteral("ELP_ID")).toLongLong(),
                                                  aktualniIdOdpadu(o), jazyk);
        });
    }
}
