/*
 * Edits the internal number of one transport in a modal dialog. The constructor loads the stored
 * number into the edit field, the optional button replaces it with a generated one, and accept()
 * writes whatever the field then holds. Until accept() runs the stored number does not change, so
 * cancelling discards a generated number too.
 */
#include "fDAUpravaIntCisla.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"

TfrmDAUpravaInternihoCisla::TfrmDAUpravaInternihoCisla(qint64 pIdPre, db::Database* pDB, QWidget* pParent)
    : QDialog(pParent), FIdPre(pIdPre), FDB(pDB) {
    setObjectName(QStringLiteral("frmDAUpravaInternihoCisla"));
    setWindowTitle(QStringLiteral("Úprava interního čísla"));
    auto* lay = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Interní číslo"), this));
    edtInterniCislo = new QLineEdit(this);
    // QLineEdit applies this limit to typed text and to setText() alike, so it also covers the
    // loaded and the generated number.
    edtInterniCislo->setMaxLength(16);
    edtInterniCislo->setMinimumWidth(180);
    radek->addWidget(edtInterniCislo);
    btnDosadit = new QToolButton(this);
    btnDosadit->setText(QStringLiteral("…"));
    btnDosadit->setToolTip(QStringLiteral("Dosadit interní číslo"));
    radek->addWidget(btnDosadit);
    lay->addLayout(radek);
    PridejRadekOkStorno(this, lay, btnOK, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnDosadit, &QToolButton::clicked, this,
                   &TfrmDAUpravaInternihoCisla::btnDosaditClick);
    guard::connect(DAlog::lcTransport(), btnOK, &QPushButton::clicked, this,
                   &TfrmDAUpravaInternihoCisla::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    // gVudadParams may be null; the button then stays hidden, as it does when the setting is off.
    btnDosadit->setVisible(gVudadParams && gVudadParams->DosazovaniInterniCislo.Value());
    TPreprava p;
    // If the transport cannot be loaded, the field simply stays empty.
    if (p.Load(FDB, FIdPre)) edtInterniCislo->setText(p.INTERNI_CISLO);
}

void TfrmDAUpravaInternihoCisla::btnDosaditClick() {
    const QString prefix = gVudadParams ? gVudadParams->DosazovaniInterniCisloPrefix.Value() : QString();
    // Whatever was typed before is overwritten.
    edtInterniCislo->setText(TDAVudad::InterniCiloNext(prefix, FDB));
}

void TfrmDAUpravaInternihoCisla::accept() {
    // The field is passed as it stands, without trimming or a check for empty text.
    TPrepravaClass::UpdateIntCislo(FDB, FIdPre, edtInterniCislo->text());
    QDialog::accept();
}

void TfrmDAUpravaInternihoCisla::keyPressEvent(QKeyEvent* pEvent) {
    // Keys not taken for the OK button go on to QDialog, which keeps Escape working as cancel.
    if (!KlavesaTlacitkem(pEvent, btnOK)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDAUpravaInternihoCisla::OpenForm(qint64 pIdPre, db::Database* pDB) {
    TfrmDAUpravaInternihoCisla f(pIdPre, pDB);
    return f.exec() == QDialog::Accepted;
}
