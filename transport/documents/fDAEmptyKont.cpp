/*
 * Runs a small modal dialog in which the user picks or types the wording for an empty container or
 * tank and ticks whether it is to be filled in automatically. OpenForm creates the form, runs it
 * and reads both answers from its widgets after it closes; nothing is stored here.
 */
#include "fDAEmptyKont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAlog.h"

TfrmDAEmptyKont::TfrmDAEmptyKont(const QString& pText, QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAEmptyKont"));
    setWindowTitle(QStringLiteral("Přepravní doklad"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Tisk přepravního dokladu pro"), this));
    cmbADRPrazdny = new QComboBox(this);
    cmbADRPrazdny->setEditable(true);
    cmbADRPrazdny->addItems({QStringLiteral("VYPRÁZDNĚNÝ NEVYČIŠTĚNÝ KONTEJNER"),
                             QStringLiteral("VYPRÁZDNĚNOU NEVYČIŠTĚNOU CISTERNU")});
    cmbADRPrazdny->setMinimumWidth(360);
    // The combo box is editable, so a pText outside the two offered wordings is still shown; a
    // fixed list would ignore it.
    cmbADRPrazdny->setCurrentText(pText);
    lay->addWidget(cmbADRPrazdny);
    chkADRPrazdnyPouzit = new QCheckBox(QStringLiteral("Automaticky dosazovat"), this);
    lay->addWidget(chkADRPrazdnyPouzit);
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDAEmptyKont::keyPressEvent(QKeyEvent* pEvent) {
    // Keys that KlavesaTlacitkem does not take go on to QDialog, which turns Esc into a cancel.
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDAEmptyKont::OpenForm(QString& pText, bool& pAuto) {
    TfrmDAEmptyKont f(pText);
    const bool ok = f.exec() == QDialog::Accepted;
    pText = f.cmbADRPrazdny->currentText();
    pAuto = f.chkADRPrazdnyPouzit->isChecked();
    return ok;
}
