/*
 * Asks whether labels are to be printed for the record under the cursor or for the marked ones.
 * OpenForm runs the dialog modally through exec and turns the state of the second radio button
 * into a bool; the constructor preselects the first one, so a plain OK means the current record.
 */
#include "fTiskStitek.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "ADialog.h"
#include "DAapp.h"

std::function<int(TfrmTiskStitek&)> TfrmTiskStitek::OnExecModal;

TfrmTiskStitek::TfrmTiskStitek(QWidget* pParent) : QDialog(pParent, PevnyDialog()) {
    setObjectName(QStringLiteral("frmTiskStitek"));
    setWindowTitle(QStringLiteral("Dotaz - tisk označení sběrového prostředku"));
    setFixedSize(420, 150);
    grpRozsah = new QGroupBox(QStringLiteral("Jak chcete vytisknout označení sběrových prostředků?"), this);
    grpRozsah->setObjectName(QStringLiteral("grpRozsah"));
    grpRozsah->setGeometry(8, 6, 404, 102);
    // Both buttons have the group box as parent, which makes them exclude each other: checking one
    // clears the other, and reading rbOznacene alone is enough.
    auto* l = new QVBoxLayout(grpRozsah);
    rbAktualni = new QRadioButton(QStringLiteral("Pouze pro kurzorem vybraný záznam"), grpRozsah);
    rbAktualni->setObjectName(QStringLiteral("rbAktualni"));
    rbOznacene = new QRadioButton(QStringLiteral("Hromadně za označené záznamy"), grpRozsah);
    rbOznacene->setObjectName(QStringLiteral("rbOznacene"));
    l->addWidget(rbAktualni);
    l->addWidget(rbOznacene);
    rbAktualni->setChecked(true);

    PridejTlacitkaOkStorno(this, btnOk, btnStorno);
}

void TfrmTiskStitek::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier && KlavesaTlacitkem(pEvent, btnOk, btnStorno)) return;
    QDialog::keyPressEvent(pEvent);
}

int TfrmTiskStitek::exec() {
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmTiskStitek::OpenForm(bool& pOznacene) {
    // Cleared before the dialog opens, so that a cancel returns false with pOznacene false
    // whatever the caller passed in.
    pOznacene = false;
    TfrmTiskStitek dialog(nullptr);
    DAapp::CenterOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    pOznacene = dialog.rbOznacene->isChecked();
    return true;
}
