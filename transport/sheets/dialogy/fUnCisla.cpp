/*
 * Edits the UNCISLO field of a data set that its owner has already put into editing or inserting.
 * OpenForm checks that state and runs the dialog, showEvent copies the field into the edit, and
 * done writes the trimmed text back when the dialog ends as accepted. Nothing is posted here, so
 * the value stays in the open record until the caller posts or cancels it.
 */
#include "fUnCisla.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "ABitBtn.h"
#include "ADialog.h"
#include "DAapp.h"
#include "Db.h"
#include "uDelkaPole.h"

std::function<int(TfrmUnCisla&)> TfrmUnCisla::OnExecModal;

TfrmUnCisla::TfrmUnCisla(db::DataSet* pDataset, QWidget* pParent)
    : QDialog(pParent, PevnyDialog()), FDataset(pDataset) {
    setObjectName(QStringLiteral("frmUnCisla"));
    setWindowTitle(QStringLiteral("UN číslo"));
    setFixedSize(400, 120);

    lblText = new QLabel(
        QStringLiteral("Zde máte možnost zadat ručně UN čísla. Jedná se pouze o servisní funkci."), this);
    lblText->setGeometry(12, 10, 376, 34);
    lblText->setWordWrap(true);
    lblUnCislo = new QLabel(QStringLiteral("UN číslo"), this);
    lblUnCislo->setGeometry(12, 52, 70, 22);
    edtUnCislo = new QLineEdit(this);
    edtUnCislo->setObjectName(QStringLiteral("edtUnCislo"));
    edtUnCislo->setGeometry(86, 52, 180, 22);
    uAKomponenty::SetMaxLength(edtUnCislo, 20, QStringLiteral("IDLIST.UNCISLO"));
    // Pasted text follows the same rule as typed keys: digits and blanks only.
    edtUnCislo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), edtUnCislo));
    edtUnCislo->installEventFilter(this);
    lblUnCislo->setBuddy(edtUnCislo);

    PridejTlacitkaOkStorno(this, btnOk, btnStorno);
    setTabOrder(edtUnCislo, btnOk);
    setTabOrder(btnOk, btnStorno);
}

void TfrmUnCisla::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The cut to 20 matches the limit set on the edit. The validator does not hold back setText,
    // so a stored value with other characters is still shown.
    edtUnCislo->setText(FDataset ? FDataset->asString(QStringLiteral("UNCISLO")).left(20) : QString());
    edtUnCislo->setFocus();
}

bool TfrmUnCisla::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == edtUnCislo && pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        const QString t = k->text();
        // Control keys pass, as they carry no printable text. With "12" typed, "3" and a blank get
        // through, while "a" or "-" stops here.
        if (k->key() != Qt::Key_Backspace && !t.isEmpty() && t.at(0).isPrint() &&
            !(t.size() == 1 && (t.at(0).isDigit() || t.at(0) == QLatin1Char(' '))))
            return true;  // swallowed
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmUnCisla::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier && KlavesaTlacitkem(pEvent, btnOk, btnStorno)) return;
    QDialog::keyPressEvent(pEvent);
}

// Both accept and reject end in done, so after Storno the field keeps the value it had.
void TfrmUnCisla::done(int pResult) {
    if (pResult == QDialog::Accepted && FDataset)
        FDataset->setValue(QStringLiteral("UNCISLO"), edtUnCislo->text().trimmed());
    QDialog::done(pResult);
}

int TfrmUnCisla::exec() {
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmUnCisla::OpenForm(db::DataSet* pDataset) {
    // The order matters: each later test uses the pointer or the open data set that an earlier one
    // has checked.
    if (!pDataset || !pDataset->active() || !pDataset->findField(QStringLiteral("UNCISLO"))) return false;
    if (pDataset->state() != db::DataSetState::Edit && pDataset->state() != db::DataSetState::Insert)
        return false;
    TfrmUnCisla dialog(pDataset);
    DAapp::CenterOnMainForm(&dialog);
    return dialog.exec() == QDialog::Accepted;
}
