/*
 * Runs a modal window that edits a person query in place. Zeptej loads the query with p_Nastav,
 * runs the window and reads the result back with p_Dotaz once the user has accepted. Two radio
 * buttons choose between birth date and document, and that choice decides which fields are checked
 * and returned. Acceptance by button or by key passes through done, where p_Kontrola can keep the
 * window open.
 */
#include "fIszrDotazRobDleUdaju.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "ADateEdit.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "fIszrDialogs.h"

TfrmIszrDotazRobDleUdaju::TfrmIszrDotazRobDleUdaju(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Dotaz do systému základních registrů"));
    auto* form = new QFormLayout(this);
    edtJmeno = new QLineEdit(this);
    edtJmeno->setObjectName(QStringLiteral("edtJmeno"));
    edtPrijmeni = new QLineEdit(this);
    edtPrijmeni->setObjectName(QStringLiteral("edtPrijmeni"));
    rbDatum = new QRadioButton(QStringLiteral("Datum narození:"), this);
    rbDatum->setObjectName(QStringLiteral("rbDatum"));
    edtDatum = new TADateEdit(this);
    edtDatum->setObjectName(QStringLiteral("edtDatum"));
    rbDoklad = new QRadioButton(QStringLiteral("Doklad:"), this);
    rbDoklad->setObjectName(QStringLiteral("rbDoklad"));
    rbDoklad->setChecked(true);
    cmbDokladDruh = new QComboBox(this);
    cmbDokladDruh->setObjectName(QStringLiteral("cmbDokladDruh"));
    // The item index is used directly as DokladDruh in p_Nastav and p_Dotaz, so the items must
    // stay in the order of the numbers 0 to 4.
    for (int druh = 0; druh < 5; ++druh) cmbDokladDruh->addItem(TServiceEgon::DokladNazev(druh) + u'\t');
    cmbDokladDruh->setCurrentIndex(0);
    edtDokladCislo = new QLineEdit(this);
    edtDokladCislo->setObjectName(QStringLiteral("edtDokladCislo"));
    form->addRow(QStringLiteral("Jméno:"), edtJmeno);
    form->addRow(QStringLiteral("Příjmení:"), edtPrijmeni);
    form->addRow(rbDatum, edtDatum);
    form->addRow(rbDoklad, cmbDokladDruh);
    form->addRow(QStringLiteral("Číslo dokladu:"), edtDokladCislo);
    form->addRow(IszrDialogy::OkStornoButtons(this));
    // A switch makes both buttons emit toggled; testing for on gives one p_RadioClick per switch.
    guard::connect(DAlog::lcStateClients(), rbDatum, &QRadioButton::toggled, this, [this](bool on) {
        if (on) p_RadioClick();
    });
    guard::connect(DAlog::lcStateClients(), rbDoklad, &QRadioButton::toggled, this, [this](bool on) {
        if (on) p_RadioClick();
    });
}

void TfrmIszrDotazRobDleUdaju::p_RadioClick() {
    edtDatum->setEnabled(rbDatum->isChecked());
    cmbDokladDruh->setEnabled(rbDoklad->isChecked());
    edtDokladCislo->setEnabled(rbDoklad->isChecked());
}

// The date branch needs a valid date as well as PodleData; otherwise the document branch is
// selected. A document kind outside 1 to 4, for example 7, selects item 0.
void TfrmIszrDotazRobDleUdaju::p_Nastav(const TOsobaDotaz& d) {
    edtJmeno->setText(d.Jmeno);
    edtPrijmeni->setText(d.Prijmeni);
    if (d.PodleData && d.DatumNarozeni.isValid()) {
        rbDatum->setChecked(true);
        edtDatum->SetDate(d.DatumNarozeni);
    } else {
        rbDoklad->setChecked(true);
        edtDokladCislo->setText(d.DokladCislo);
        cmbDokladDruh->setCurrentIndex(d.DokladDruh >= 1 && d.DokladDruh <= 4 ? d.DokladDruh : 0);
    }
}

// Only the fields of the chosen branch are filled; those of the other keep the defaults of a new
// TOsobaDotaz, even if the user typed something there.
TOsobaDotaz TfrmIszrDotazRobDleUdaju::p_Dotaz() const {
    TOsobaDotaz d;
    d.Jmeno = edtJmeno->text();
    d.Prijmeni = edtPrijmeni->text();
    d.PodleData = rbDatum->isChecked();
    if (d.PodleData) {
        d.DatumNarozeni = edtDatum->Date();
    } else {
        d.DokladCislo = edtDokladCislo->text();
        const int i = cmbDokladDruh->currentIndex();
        d.DokladDruh = (i >= 1 && i <= 4) ? i : 0;
    }
    return d;
}

// Stops at the first missing entry, shows one message and puts the focus there. The document kind
// is not tested, so item 0 is accepted.
bool TfrmIszrDotazRobDleUdaju::p_Kontrola() {
    auto refuse = [](const QString& text, QWidget* focus) {
        RIdiro::DA_BoxInfo(text);
        focus->setFocus();
        return false;
    };
    if (edtJmeno->text().trimmed().isEmpty()) return refuse(QStringLiteral("Jméno musí být vyplněno!"), edtJmeno);
    if (edtPrijmeni->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Příjmení musí být vyplněno!"), edtPrijmeni);
    if (rbDatum->isChecked()) {
        if (!edtDatum->Date().isValid()) return refuse(QStringLiteral("Datum narození musí být vyplněn!"), edtDatum);
    } else if (edtDokladCislo->text().trimmed().isEmpty()) {
        return refuse(QStringLiteral("Musí být vyplněno číslo dokladu!"), edtDokladCislo);
    }
    return true;
}

// Returning without the base call keeps the modal loop running. Storno and Escape arrive with
// Rejected and skip the check, so an incomplete form can still be cancelled.
void TfrmIszrDotazRobDleUdaju::done(int pResult) {
    if (pResult == QDialog::Accepted && !p_Kontrola()) return;
    QDialog::done(pResult);
}

void TfrmIszrDotazRobDleUdaju::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// On false, whether headless or cancelled, pDotaz is left as it was.
bool TfrmIszrDotazRobDleUdaju::Zeptej(TOsobaDotaz& pDotaz) {
    if (RIdiro::DA_IsHeadless()) return false;
    TfrmIszrDotazRobDleUdaju dlg;
    dlg.p_Nastav(pDotaz);
    if (dlg.exec() != QDialog::Accepted) return false;
    pDotaz = dlg.p_Dotaz();
    return true;
}
