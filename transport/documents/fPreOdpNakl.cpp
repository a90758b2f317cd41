/*
 * Collects the options of the waste overview: which records it covers, one loading place or all,
 * and whether places start on separate pages. Picking a participant through VyberUcastnika fills
 * FUcastnik and the read-only fields and switches the form to one place. The place choice also
 * controls whether the separate-page box is shown, and OpenForm takes that into account when it
 * reads the result.
 */
#include "fPreOdpNakl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "fDAVudadUcastnik.h"

std::function<bool(db::Database*, const QString&, TUcastnik&)> TfrmPreOdpNakl::VyberUcastnika =
    &TfrmDAVudadUcastnik::Vyber;

TfrmPreOdpNakl::TfrmPreOdpNakl(db::Database* pDB, const QString& pVlastniSql, QWidget* pParent)
    : QDialog(pParent), FDB(pDB), FVlastniSql(pVlastniSql) {
    setObjectName(QStringLiteral("frmPreOdpNakl"));
    setWindowTitle(QStringLiteral("Zvolte způsob tisku"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Tisk přehledu odpadů za místo nakládky"), this));
    // Radio buttons exclude one another within their parent widget, so the two pairs need separate
    // group boxes; under one parent only one of the four could be checked.
    auto* grpVurev = new QGroupBox(QStringLiteral("Rozsah VUREV"), this);
    auto* layVurev = new QVBoxLayout(grpVurev);
    rbVurevVse = new QRadioButton(QStringLiteral("za všechny zobrazené VUREV"), grpVurev);
    rbVurevOzn = new QRadioButton(QStringLiteral("za označné VUREV (v rozsahu zobrazených)"), grpVurev);
    layVurev->addWidget(rbVurevVse);
    layVurev->addWidget(rbVurevOzn);
    lay->addWidget(grpVurev);
    auto* grpOdp = new QGroupBox(QStringLiteral("Rozsah míst nakládky"), this);
    auto* layOdp = new QGridLayout(grpOdp);
    rbOdpJedno = new QRadioButton(QStringLiteral("Odpady za jedno místo nakládky"), grpOdp);
    rbOdpVse = new QRadioButton(QStringLiteral("Odpady za všechna místa nakládek"), grpOdp);
    btnVyberU = new QToolButton(grpOdp);
    btnVyberU->setText(QStringLiteral("…"));
    btnVyberU->setToolTip(QStringLiteral("Výběr účastníka přepravy"));
    edtIco = new QLineEdit(grpOdp);
    edtIczIcp = new QLineEdit(grpOdp);
    edtZuj = new QLineEdit(grpOdp);
    edtNazev = new QLineEdit(grpOdp);
    for (QLineEdit* e : {edtIco, edtIczIcp, edtZuj, edtNazev}) e->setReadOnly(true);
    edtNazev->setMinimumWidth(260);
    layOdp->addWidget(rbOdpJedno, 0, 0, 1, 3);
    layOdp->addWidget(btnVyberU, 0, 3);
    layOdp->addWidget(edtIco, 1, 0);
    layOdp->addWidget(edtIczIcp, 1, 1);
    layOdp->addWidget(edtZuj, 1, 2);
    layOdp->addWidget(edtNazev, 2, 0, 1, 4);
    layOdp->addWidget(rbOdpVse, 3, 0, 1, 4);
    boxNaklSamStr = new QCheckBox(
        QStringLiteral("Tisknout místa nakládky na samostatnou stránku a číslovat stránky za místo nakládky"), grpOdp);
    layOdp->addWidget(boxNaklSamStr, 4, 0, 1, 4);
    lay->addWidget(grpOdp);
    auto* tl = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisknout"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    tl->addStretch();
    tl->addWidget(btnTisk);
    tl->addWidget(btnStorno);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnVyberU, &QToolButton::clicked, this,
                   &TfrmPreOdpNakl::btnVyberUClick);
    // A change of choice toggles both buttons, so NastavSamStr may run twice. That does no harm,
    // since it only derives the visibility from rbOdpVse.
    guard::connect(DAlog::lcTransport(), rbOdpJedno, &QRadioButton::toggled, this,
                   &TfrmPreOdpNakl::NastavSamStr);
    guard::connect(DAlog::lcTransport(), rbOdpVse, &QRadioButton::toggled, this,
                   &TfrmPreOdpNakl::NastavSamStr);

    FUcastnik.Clear();
    rbVurevVse->setChecked(true);
    rbOdpVse->setChecked(true);
    NastavSamStr();
}

// Hiding the box leaves its tick alone, so the tick is back when the user returns to all places.
void TfrmPreOdpNakl::NastavSamStr() { boxNaklSamStr->setVisible(rbOdpVse->isChecked()); }

void TfrmPreOdpNakl::btnVyberUClick() {
    // The list fills a local participant, so a cancelled selection leaves the earlier one and its
    // fields unchanged.
    TUcastnik u;
    if (!VyberUcastnika || !VyberUcastnika(FDB, FVlastniSql, u)) return;
    FUcastnik = u;
    // Set after the copy, which would otherwise overwrite the mark.
    FUcastnik.ID = 999999;  // chosen
    edtIco->setText(FUcastnik.Ico8());
    edtIczIcp->setText(FUcastnik.IczIcp());
    edtZuj->setText(FUcastnik.ZUJ);
    edtNazev->setText(FUcastnik.NAZEV);
    // Choosing a participant implies one loading place; the toggle also hides the separate-page
    // box.
    rbOdpJedno->setChecked(true);
}

bool TfrmPreOdpNakl::OpenForm(db::Database* pDB, const QString& pVlastniSql, bool& pVurevVse, bool& pOdpVse,
                              bool& pNaklSamStr, TUcastnik& pUcastnik) {
    TfrmPreOdpNakl f(pDB, pVlastniSql);
    // On cancel pNaklSamStr is not written and keeps the caller's value, so the result must be
    // tested first.
    if (f.exec() != QDialog::Accepted) {
        pVurevVse = false;
        pOdpVse = false;
        pUcastnik.Clear();
        return false;
    }
    pVurevVse = f.rbVurevVse->isChecked();
    pOdpVse = f.rbOdpVse->isChecked();
    // The form is already closed here, so isVisible would be false for the box in every case;
    // isHidden tells only whether NastavSamStr hid it. Example: the user ticks the box under all
    // places and then picks a participant; the box is still ticked but hidden, and the result is
    // false.
    pNaklSamStr = !f.boxNaklSamStr->isHidden() && f.boxNaklSamStr->isChecked();
    // Handed over whichever place option is checked. A participant picked before returning to all
    // places comes back too, so pOdpVse decides whether it applies.
    pUcastnik = f.FUcastnik;
    return true;
}
