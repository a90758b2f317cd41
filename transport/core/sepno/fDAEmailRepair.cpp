/*
 * Asks for a corrected e-mail address in a modal window. OpenForm puts the caller's address into
 * the field, runs the window and hands back the text and the check box. The overridden accept()
 * stands between the OK button and the closing, so an empty or malformed address keeps the window
 * open.
 */
#include "fDAEmailRepair.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAinet.h"
#include "DAlog.h"
#include "RIdiro.h"

TfrmDAEmailRepair::TfrmDAEmailRepair(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAEmailRepair"));
    setWindowTitle(QStringLiteral("Zadejte platnou e-mailovou adresu"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    edtEmail->setMinimumWidth(320);
    form->addRow(QStringLiteral("E-mail"), edtEmail);
    layout->addLayout(form);
    chkUlozit = new QCheckBox(QStringLiteral("uložit e-mail k subjektu"), this);
    chkUlozit->setObjectName(QStringLiteral("chkUlozit"));
    layout->addWidget(chkUlozit);
    PridejRadekOkStorno(this, layout, btnOk, btnStorno);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &TfrmDAEmailRepair::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// Closing with OK happens in the last line alone; a refused address returns before it, and the
// window stays open with the typed text for another try.
void TfrmDAEmailRepair::accept() {
    const QString email = edtEmail->text().trimmed();
    if (email.isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Zadejte e-mail."));
        return;
    }
    if (!DAinet::DA_IsValidEmail(email)) {
        RIdiro::DA_BoxError(QStringLiteral("E-mail nemá správný formát."));
        return;
    }
    QDialog::accept();
}

void TfrmDAEmailRepair::keyPressEvent(QKeyEvent* pEvent) {
    // F12 clicks the button instead of closing directly, so it meets the checks in accept() too.
    if (pEvent->key() == Qt::Key_F12) {
        btnOk->click();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDAEmailRepair::OpenForm(QString& pEmail, bool& pUlozit) {
    TfrmDAEmailRepair f;
    f.edtEmail->setText(pEmail);
    // The box starts clear at every opening, so storing the address takes a new tick each time.
    f.chkUlozit->setChecked(false);
    const bool ok = f.exec() == QDialog::Accepted;
    pEmail = f.edtEmail->text();
    pUlozit = f.chkUlozit->isChecked();
    return ok;
}
