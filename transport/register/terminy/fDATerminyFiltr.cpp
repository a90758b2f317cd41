/*
 * Builds the filter panel shared by both deadline dialogs and translates its boxes into the sets
 * that the evaluation takes. The owner assigns the two callbacks and calls NactiParametry before
 * its first load for display. A click on a kind or term box only notifies the owner, while a click
 * on the subject choice is also saved to the module parameters.
 */
#include "fDATerminyFiltr.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDAVudadParams.h"

TfrDATerminyFiltr::TfrDATerminyFiltr(QWidget* pParent) : QWidget(pParent) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* grpTyp = new QGroupBox(QStringLiteral("Typ kontroly"), this);
    auto* layTyp = new QVBoxLayout(grpTyp);
    chkOhlaseni = new QCheckBox(QStringLiteral("Ohlášení"), grpTyp);
    chkOprava = new QCheckBox(QStringLiteral("Oprava"), grpTyp);
    chkPotvrzeni = new QCheckBox(QStringLiteral("Potvrzení"), grpTyp);
    for (QCheckBox* c : {chkOhlaseni, chkOprava, chkPotvrzeni}) layTyp->addWidget(c);
    auto* grpTermin = new QGroupBox(QStringLiteral("Typ termínu"), this);
    auto* layTermin = new QVBoxLayout(grpTermin);
    chkBliziciSe = new QCheckBox(QStringLiteral("Blížící se"), grpTermin);
    chkVyprseny = new QCheckBox(QStringLiteral("Po termínu"), grpTermin);
    layTermin->addWidget(chkBliziciSe);
    layTermin->addWidget(chkVyprseny);
    auto* grpSub = new QGroupBox(QStringLiteral("Kontrola se vztahuje k subjektu"), this);
    auto* laySub = new QVBoxLayout(grpSub);
    rbEvident = new QRadioButton(QStringLiteral("evidenta"), grpSub);
    rbEvidentPartner = new QRadioButton(QStringLiteral("evidenta i partnera"), grpSub);
    laySub->addWidget(rbEvident);
    laySub->addWidget(rbEvidentPartner);
    auto* info = new QLabel(QStringLiteral("Kontrola na vyhledání a zobrazení VUREV, u kterých se blíží nebo již byla "
                                           "překročena legislativní lhůta pro ohlášení, odeslání opravy nebo potvrzení "
                                           "v systému SEPNO."),
                            this);
    info->setWordWrap(true);
    info->setMinimumWidth(220);
    lay->addWidget(grpTyp);
    lay->addWidget(grpTermin);
    lay->addWidget(grpSub);
    lay->addWidget(info, 1);
    // All five start checked: the silent first run in ProvedKontroluTerminu depends on it, as it
    // reads the filter before any parameters are loaded. The signal is clicked and not toggled, so
    // setChecked from code does not notify the owner.
    for (QCheckBox* c : {chkOhlaseni, chkOprava, chkPotvrzeni, chkBliziciSe, chkVyprseny}) {
        c->setChecked(true);
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::clicked, this, [this] {
            if (!FNacitani && OnZmenaFiltru) OnZmenaFiltru();
        });
    }
    rbEvident->setChecked(true);
    guard::connect(DAlog::lcTransport(), rbEvident, &QRadioButton::clicked, this,
                   &TfrDATerminyFiltr::zmenaSubjektu);
    guard::connect(DAlog::lcTransport(), rbEvidentPartner, &QRadioButton::clicked, this,
                   &TfrDATerminyFiltr::zmenaSubjektu);
}

void TfrDATerminyFiltr::NactiParametry() {
    // Without parameters the boxes stay as they are, after construction all checked with
    // "evidenta" selected.
    if (!gVudadParams) return;
    FNacitani = true;
    chkOhlaseni->setChecked(gVudadParams->LhutyKontrolyOhlaseni.Value());
    chkOprava->setChecked(gVudadParams->LhutyKontrolyOprava.Value());
    chkPotvrzeni->setChecked(gVudadParams->LhutyKontrolyPotvrzeni.Value());
    chkBliziciSe->setChecked(gVudadParams->LhutyTerminBlizi.Value());
    chkVyprseny->setChecked(gVudadParams->LhutyTerminVyprseny.Value());
    (gVudadParams->LhutyJenEvident.Value() ? rbEvident : rbEvidentPartner)->setChecked(true);
    FNacitani = false;
}

void TfrDATerminyFiltr::zmenaSubjektu() {
    // Clicking the option that is already selected also emits clicked, so the choice is then saved
    // and evaluated again.
    if (FNacitani) return;
    if (gVudadParams) {
        // Stored before the callback, because the owner's handler starts a new evaluation and
        // passes it no argument for this choice.
        gVudadParams->LhutyJenEvident.setValue(rbEvident->isChecked());
        gVudadParams->p_Save(TVudadParams::TParamTyp::tpAll, 0, QString());
    }
    if (OnZmenaSubjektu) OnZmenaSubjektu();
}

// With no box checked the set is empty; unlike an empty identifier list, it is passed on as it is.
TDruhyTerminu TfrDATerminyFiltr::Druhy() const {
    TDruhyTerminu d;
    if (chkOhlaseni->isChecked()) d.insert(TDruhTerminu::dtOhlaseni);
    if (chkOprava->isChecked()) d.insert(TDruhTerminu::dtOprava);
    if (chkPotvrzeni->isChecked()) d.insert(TDruhTerminu::dtPotvrzeni);
    return d;
}

bool TfrDATerminyFiltr::BliziciSe() const { return chkBliziciSe->isChecked(); }
bool TfrDATerminyFiltr::PoTerminu() const { return chkVyprseny->isChecked(); }

TStavyTerminu TfrDATerminyFiltr::Stavy() const {
    TStavyTerminu s;
    if (BliziciSe()) s.insert(TStavTerminu::stBliziSe);
    if (PoTerminu()) s.insert(TStavTerminu::stVyprsel);
    return s;
}

QStringList VudadTerminyBloky(const QList<qint64>& pId) {
    // Returns at least one chunk, so callers always get a complete statement and never an empty
    // "in ()". For example, 3200 identifiers give chunks of 1500, 1500 and 200.
    const auto bloky = RIdiro::DA_Int64ListToTextChunks(pId.isEmpty() ? QList<qint64>{0} : pId, 1500);
    return bloky ? *bloky : QStringList{QStringLiteral("0")};
}
