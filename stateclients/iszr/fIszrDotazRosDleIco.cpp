/*
 * Runs a modal window with a single IČO field. Zeptej fills it, and done lets an accepted window
 * close only when p_Kontrola finds a number.
 */
#include "fIszrDotazRosDleIco.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "RIdiro.h"
#include "fIszrDialogs.h"

TfrmIszrDotazRosDleIco::TfrmIszrDotazRosDleIco(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Dotaz do systému základních registrů"));
    auto* form = new QFormLayout(this);
    edtIco = new QLineEdit(this);
    edtIco->setObjectName(QStringLiteral("edtIco"));
    // The limit also applies to setText, so a longer value passed to Zeptej is cut to 8
    // characters.
    edtIco->setMaxLength(8);
    form->addRow(QStringLiteral("IČO:"), edtIco);
    form->addRow(IszrDialogy::OkStornoButtons(this));
}

bool TfrmIszrDotazRosDleIco::p_Kontrola() {
    bool ok = false;
    // Only the success flag matters: empty text and "12a" fail. The number itself is dropped and
    // Zeptej returns the trimmed text, so "00012345" keeps its zeros.
    edtIco->text().trimmed().toLongLong(&ok);
    if (!ok) {
        RIdiro::DA_BoxInfo(QStringLiteral("IČO musí být číslo!"));
        edtIco->setFocus();
    }
    return ok;
}

void TfrmIszrDotazRosDleIco::done(int pResult) {
    if (pResult == QDialog::Accepted && !p_Kontrola()) return;
    QDialog::done(pResult);
}

void TfrmIszrDotazRosDleIco::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// pIco is written only after acceptance; a cancelled or headless call leaves it unchanged.
bool TfrmIszrDotazRosDleIco::Zeptej(QString& pIco) {
    if (RIdiro::DA_IsHeadless()) return false;
    TfrmIszrDotazRosDleIco dlg;
    dlg.edtIco->setText(pIco);
    if (dlg.exec() != QDialog::Accepted) return false;
    pIco = dlg.edtIco->text().trimmed();
    return true;
}
