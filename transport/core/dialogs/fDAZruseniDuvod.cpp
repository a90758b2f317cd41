/*
 * Asks for the reason and the comment of a cancelled transport and returns them as TZruseniParams.
 * OpenForm runs the dialog modally; OK and F12 lead to accept, which closes it only when
 * p_Kontrola passes. Params then reads the controls, so it has to be called while the dialog
 * object still exists.
 */
#include "fDAZruseniDuvod.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDelkaPole.h"

TfrmDAZruseniDuvod::TfrmDAZruseniDuvod(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Zrušení přepravy"));
    auto* lay = new QVBoxLayout(this);
    auto* duvod = new QGroupBox(QStringLiteral("Důvod"), this);
    auto* layDuvod = new QVBoxLayout(duvod);
    rbNerealizovana = new QRadioButton(QStringLiteral("Přeprava nebyla realizována"), duvod);
    rbJiny = new QRadioButton(QStringLiteral("jiný důvod"), duvod);
    rbNerealizovana->setChecked(true);
    layDuvod->addWidget(rbNerealizovana);
    layDuvod->addWidget(rbJiny);
    lay->addWidget(duvod);
    auto* komentar = new QGroupBox(QStringLiteral("Komentář"), this);
    auto* layKomentar = new QVBoxLayout(komentar);
    mmKomentar = new QPlainTextEdit(komentar);
    mmKomentar->setMinimumSize(360, 100);
    uAKomponenty::SetMaxLength(mmKomentar, 1000, QStringLiteral("ELP_PREPRAVA.ELP_KOMENTAR_Z"));
    layKomentar->addWidget(mmKomentar);
    lay->addWidget(komentar);
    // Supplies btnOk and btnStorno, so it must come before the connections below that use them.
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &TfrmDAZruseniDuvod::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmDAZruseniDuvod::p_Kontrola() {
    if (!rbNerealizovana->isChecked() && !rbJiny->isChecked()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Uveďte důvod zrušení přepravy."));
        return false;
    }
    // A comment of spaces or line breaks alone counts as missing. The first reason needs no
    // comment.
    if (rbJiny->isChecked() && mmKomentar->toPlainText().trimmed().isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Není vyplněn komentář!\r\nJako důvod zrušení přepravy je zvolen "
                                           "\"Jiný důvod\".\r\nU tohoto důvodu je povinný komentář."));
        mmKomentar->setFocus();
        return false;
    }
    return true;
}

void TfrmDAZruseniDuvod::accept() {
    if (p_Kontrola()) QDialog::accept();
}

// The comment is passed on as typed; the trimming in p_Kontrola serves the test alone.
TZruseniParams TfrmDAZruseniDuvod::Params() const {
    TZruseniParams p;
    p.Nerealizovana = rbNerealizovana->isChecked();
    p.Jiny = rbJiny->isChecked();
    p.Komentar = mmKomentar->toPlainText();
    return p;
}

void TfrmDAZruseniDuvod::keyPressEvent(QKeyEvent* pEvent) {
    // F12 goes through the button's click, so it takes the same guarded path and checks as the
    // mouse; with a modifier it is left to the base class.
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        btnOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDAZruseniDuvod::OpenForm(TZruseniParams& pParams) {
    TfrmDAZruseniDuvod f;
    if (f.exec() != QDialog::Accepted) return false;
    pParams = f.Params();
    return true;
}
