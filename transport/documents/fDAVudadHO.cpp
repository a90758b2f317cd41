/*
 * Asks whether a print or an action covers the current record or the marked ones, with one further
 * option in a check box. Both OpenForm methods go through otevri, and a null FAkce is what
 * switches the form to printing. For an action, accept compares the counts in FVyber with the type
 * of FAkce and warns about records that would be skipped.
 */
#include "fDAVudadHO.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uVudadAkce.h"
#include "uVudadOperace.h"

// FVyber is kept as a reference, so the selection must outlive the form. The count in the label is
// taken once, here.
TfrmDAVudadHO::TfrmDAVudadHO(const TDAVudadVyber& pVyber, TVudadKomunikace* pAkce, QWidget* pParent)
    : QDialog(pParent), FVyber(pVyber), FAkce(pAkce) {
    setObjectName(QStringLiteral("frmDAVudadHO"));
    setWindowTitle(QStringLiteral("Zvolte rozsah"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Rozsah VUREV"), this));
    rbAktualni = new QRadioButton(QStringLiteral("aktuální záznam"), this);
    rbOznacene = new QRadioButton(QStringLiteral("označené záznamy (%1)").arg(pVyber.VybranoCelkem), this);
    rbAktualni->setChecked(true);
    lay->addWidget(rbAktualni);
    lay->addWidget(rbOznacene);
    boxVolba1 = new QCheckBox(QStringLiteral("Automaticky provést (bez potvrzování)"), this);
    lay->addWidget(boxVolba1);
    auto* tl = new QHBoxLayout;
    btnPokr = new QPushButton(QStringLiteral("Pokračovat (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    tl->addStretch();
    tl->addWidget(btnPokr);
    tl->addWidget(btnStorno);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnPokr, &QPushButton::clicked, this, &TfrmDAVudadHO::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // The same check box has two meanings: in action mode it skips confirmations and starts
    // unticked, in print mode it asks for a preview and starts ticked.
    if (!FAkce) {
        setWindowTitle(QStringLiteral("Zvolte způsob tisku"));
        boxVolba1->setText(QStringLiteral("Zobrazovat náhled před tiskem"));
        boxVolba1->setChecked(true);
        btnPokr->setText(QStringLiteral("Tisknout (F12)"));
    }
}

// The type of the action decides which count fits. With 10 marked records, 4 of them in
// VybranoNeohlasenych and 6 in VybranoOhlasenych, TOhlaseniPrepravy gives 10 - 4 = 6,
// TOpravaPrepravy and TPotvrzeniPrepravy give 10 - 6 = 4. Other actions give 0 and so raise no
// warning.
int TfrmDAVudadHO::NesouhlasiciStav() const {
    if (!FAkce) return 0;
    if (dynamic_cast<TOhlaseniPrepravy*>(FAkce)) return FVyber.VybranoCelkem - FVyber.VybranoNeohlasenych;
    if (dynamic_cast<TOpravaPrepravy*>(FAkce) || dynamic_cast<TPotvrzeniPrepravy*>(FAkce))
        return FVyber.VybranoCelkem - FVyber.VybranoOhlasenych;
    return 0;
}

void TfrmDAVudadHO::accept() {
    // The current record alone is accepted without this check, as the counts describe the marked
    // records only. Declining the warning returns before QDialog::accept, so the form stays open
    // and the range can be changed.
    if (FAkce && rbOznacene->isChecked()) {
        const int n = std::abs(NesouhlasiciStav());
        if (n != 0 && RIdiro::DA_BoxQuestOkCancelWarn(QStringLiteral("Stav některých označených záznamů (%1) "
                                                                     "neodpovídá požadované akci, tyto záznamy "
                                                                     "budou přeskočeny.")
                                                          .arg(n)) != RIdiro::IDOK)
            return;
    }
    QDialog::accept();
}

void TfrmDAVudadHO::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnPokr)) QDialog::keyPressEvent(pEvent);
}

namespace {
bool otevri(const TDAVudadVyber& pVyber, TVudadKomunikace* pAkce, bool& pZaOznacene, bool& pVolba1) {
    TfrmDAVudadHO f(pVyber, pAkce);
    const bool ok = f.exec() == QDialog::Accepted;
    // Both answers are written on cancel too; the caller must test the result first.
    pZaOznacene = f.rbOznacene->isChecked();
    pVolba1 = f.boxVolba1->isChecked();
    return ok;
}
}  // namespace

bool TfrmDAVudadHO::OpenForm_HromadnyTisk(const TDAVudadVyber& pVyber, bool& pZaOznacene, bool& pVolba1) {
    return otevri(pVyber, nullptr, pZaOznacene, pVolba1);
}

bool TfrmDAVudadHO::OpenForm_HromadnaSepnoAkce(const TDAVudadVyber& pVyber, TVudadKomunikace* pAkce,
                                               bool& pZaOznacene, bool& pVolba1) {
    return otevri(pVyber, pAkce, pZaOznacene, pVolba1);
}
