/*
 * Asks which sheets an overview should cover, with four radio buttons in a fixed-size dialog.
 * OpenForm builds the dialog on the stack, runs it through exec and reads the choice with Rozsah
 * after it was accepted. A button's index in rbRozsah is the scope value itself, so the captions,
 * the array and TRozsah have to change together.
 */
#include "fIdLPrn.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "ADialog.h"
#include "DAapp.h"

std::function<int(TfrmIdLPrn&)> TfrmIdLPrn::OnExecModal;

TfrmIdLPrn::TfrmIdLPrn(QWidget* pParent) : QDialog(pParent, PevnyDialog()) {
    setObjectName(QStringLiteral("frmIdLPrn"));
    setWindowTitle(QStringLiteral("Tisk UN kódů podle kódu odpadu"));
    setFixedSize(330, 196);
    rgRozsah = new QGroupBox(QStringLiteral("Rozsah"), this);
    rgRozsah->setObjectName(QStringLiteral("rgRozsah"));
    rgRozsah->setGeometry(8, 6, 314, 148);
    auto* l = new QVBoxLayout(rgRozsah);
    const char* polozky[4] = {"Ze šablon", "Z vlastních identifikačních listů",
                              "Ze všech identifikačních listů", "Z označených identifikačních listů"};
    for (int i = 0; i < 4; ++i) {
        rbRozsah[i] = new QRadioButton(QString::fromUtf8(polozky[i]), rgRozsah);
        rbRozsah[i]->setObjectName(QStringLiteral("rbRozsah%1").arg(i));
        l->addWidget(rbRozsah[i]);
    }
    rbRozsah[0]->setChecked(true);

    PridejTlacitkaOkStorno(this, btnOk, btnStorno);
}

int TfrmIdLPrn::Rozsah() const {
    for (int i = 0; i < 4; ++i)
        if (rbRozsah[i]->isChecked()) return i;
    return rzSablony;
}

void TfrmIdLPrn::keyPressEvent(QKeyEvent* pEvent) {
    // A key with a modifier goes straight to QDialog; that includes the keypad's Enter, which Qt
    // reports with KeypadModifier.
    if (pEvent->modifiers() == Qt::NoModifier && KlavesaTlacitkem(pEvent, btnOk, btnStorno)) return;
    QDialog::keyPressEvent(pEvent);
}

int TfrmIdLPrn::exec() {
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmIdLPrn::OpenForm(int& pRozsah) {
    TfrmIdLPrn dialog(nullptr);
    DAapp::CenterOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Reached after OK alone: a cancelled dialog leaves the caller's pRozsah as it was.
    pRozsah = dialog.Rozsah();
    return true;
}
