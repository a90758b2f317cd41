/*
 * Asks for one date in a small modal dialog and hands it back only when it was confirmed and is
 * valid. InputDatum builds the dialog, runs it through exec() and reads the date edit afterwards.
 * Closing by button or key passes through done(), the one place where the date is checked, so code
 * that closes the dialog has to go that way.
 */
#include "fDatumVyhotoveni.h"

#include <QKeyEvent>
#include <QLabel>

#include "ABitBtn.h"
#include "ADateEdit.h"
#include "ADialog.h"
#include "DAapp.h"
#include "RIdiro.h"
#include "uAKomponenty.h"

std::function<int(TfrmDatumVyhotoveni&)> TfrmDatumVyhotoveni::OnExecModal;

TfrmDatumVyhotoveni::TfrmDatumVyhotoveni(QWidget* pParent) : QDialog(pParent, PevnyDialog()) {
    setObjectName(QStringLiteral("frmDatumVyhotoveni"));
    setWindowTitle(QStringLiteral("Datum vyhotovení identifikačního listu NO"));
    setFixedSize(420, 120);

    lblText = new QLabel(
        QStringLiteral("Zadejte datum vyhotovení identifikačního listu NO, které se vytiskne"), this);
    lblText->setGeometry(12, 10, 396, 34);
    lblText->setWordWrap(true);
    lblDatum = new QLabel(QStringLiteral("Datum vyhotovení"), this);
    lblDatum->setGeometry(12, 52, 114, 22);
    edtDatum = new TADateEdit(this);
    edtDatum->setObjectName(QStringLiteral("edtDatum"));
    edtDatum->setGeometry(126, 52, 110, 22);
    edtDatum->Loaded();
    lblDatum->setBuddy(edtDatum);

    PridejTlacitkaOkStorno(this, btnOk, btnStorno);
    setTabOrder(edtDatum, btnOk);
    setTabOrder(btnOk, btnStorno);
}

void TfrmDatumVyhotoveni::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Set on showing and not in the constructor, so a dialog shown again starts from today and not
    // from the date entered last.
    edtDatum->SetDate(uAKomponenty::Today());
    edtDatum->setFocus();
}

void TfrmDatumVyhotoveni::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier) {
        if (pEvent->key() == Qt::Key_F12)
            btnOk->setFocus(Qt::OtherFocusReason);  // the date edit checks its text on leaving
        if (KlavesaTlacitkem(pEvent, btnOk, btnStorno)) return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmDatumVyhotoveni::done(int pResult) {
    // Only a confirmation is checked; cancelling works with any text in the edit. Returning
    // without the base call keeps the dialog open after the warning, so the user can correct the
    // date.
    if (pResult == QDialog::Accepted) {
        edtDatum->ValidateDate(false);
        if (!edtDatum->Date().isValid()) {
            RIdiro::DA_BoxWarn(QStringLiteral("Datum není správně zadáno!"));
            return;
        }
    }
    QDialog::done(pResult);
}

int TfrmDatumVyhotoveni::exec() {
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmDatumVyhotoveni::InputDatum(QDate& pDatum) {
    pDatum = QDate();
    TfrmDatumVyhotoveni dialog(nullptr);
    DAapp::CenterOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    pDatum = dialog.edtDatum->Date();
    return pDatum.isValid();
}
