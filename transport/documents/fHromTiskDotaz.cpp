/*
 * Asks for confirmation before a bulk print and remembers the preview choice per user and program
 * in the database. The constructor loads the choice, done saves it, and OpenForm hands it to the
 * caller together with the answer.
 */
#include "fHromTiskDotaz.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"

namespace {
// Loading and saving must use this same pair of keys, otherwise the saved choice would not be
// found again.
const QString kSekce = QStringLiteral("VUREV");
const QString kNazev = QStringLiteral("TiskHromNahled");
}  // namespace

TfrmHromTiskDotaz::TfrmHromTiskDotaz(db::Database* pDB, int pPocet, QWidget* pParent) : QDialog(pParent), FDB(pDB) {
    setObjectName(QStringLiteral("frmHromTiskDotaz"));
    setWindowTitle(QStringLiteral("Dotaz"));
    auto* lay = new QVBoxLayout(this);
    lblText = new QLabel(QStringLiteral("Nyní se vytiskne %1x dodací list pro jednotlivá Místa nakládky.").arg(pPocet),
                         this);
    lay->addWidget(lblText);
    lay->addWidget(new QLabel(QStringLiteral("Chcete pokračovat?"), this));
    boxNahled = new QCheckBox(QStringLiteral("Zobrazovat náhled před tiskem"), this);
    lay->addWidget(boxNahled);
    auto* tl = new QHBoxLayout;
    btnAno = new QPushButton(QStringLiteral("Ano"), this);
    btnNe = new QPushButton(QStringLiteral("Ne"), this);
    tl->addStretch();
    tl->addWidget(btnAno);
    tl->addWidget(btnNe);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnAno, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnNe, &QPushButton::clicked, this, &QDialog::reject);  // also Esc
    // The preview is only a convenience: when its setting cannot be read, the error is logged, the
    // box is unticked and the question is still asked.
    try {
        boxNahled->setChecked(DAdbtlm::DA_ReadDbParamBool(FDB, TGeh::UserLogin(true), TGeh::KodProg(true), kSekce,
                                                          kNazev, false));
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Volbu náhledu hromadného tisku nelze načíst"));
        boxNahled->setChecked(false);
    }
}

void TfrmHromTiskDotaz::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // "Ne" gets the focus, so an unthinking Enter does not start the print run.
    RIdiro::DA_SafeSetFocus(btnNe);
}

// QDialog's accept and reject both end here, so the choice is saved after "Ano", "Ne" and Esc
// alike.
void TfrmHromTiskDotaz::done(int pResult) {
    DAdbtlm::DA_WriteDbParamBool(FDB, TGeh::UserLogin(true), TGeh::KodProg(true), kSekce, kNazev,
                                 boxNahled->isChecked());
    QDialog::done(pResult);
}

bool TfrmHromTiskDotaz::OpenForm(db::Database* pDB, int pPocet, bool& pNahled) {
    TfrmHromTiskDotaz f(pDB, pPocet);
    const bool ano = f.exec() == QDialog::Accepted;
    pNahled = f.boxNahled->isChecked();
    return ano;
}
