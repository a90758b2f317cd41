/*
 * Edits one SEPNO account in a modal window and stores it through TSepnoUcty. OpenFormInsert and
 * OpenFormEdit create the window, fill it with p_Priprav and run it; an id of -1 stands for a new
 * account. Both OK and the question on leaving save through p_Uloz, which sets FUlozeno, and that
 * flag, not the dialog result, is what callers get back.
 */
#include "fDASepnoLoginU.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"
#include "uSepnoUcty.h"

TfrmDASepnoLoginU::TfrmDASepnoLoginU(db::Database* pDb, QWidget* pParent)
    : QDialog(pParent), FDb(pDb ? pDb : TGeh::Database(false)) {
    setObjectName(QStringLiteral("frmDASepnoLoginU"));
    setWindowTitle(QStringLiteral("Přihlašovací údaje SEPNO"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    edtLogin = new QLineEdit(this);
    edtLogin->setObjectName(QStringLiteral("edtLogin"));
    edtLogin->setMaxLength(100);
    edtHeslo = new QLineEdit(this);
    edtHeslo->setObjectName(QStringLiteral("edtHeslo"));
    edtHeslo->setEchoMode(QLineEdit::Password);
    // Stored scrambled at three digits a character: a third of the column fits.
    edtHeslo->setMaxLength(TSepnoUcty::MaxDelkaHesla(FDb));
    edtPopis = new QLineEdit(this);
    edtPopis->setObjectName(QStringLiteral("edtPopis"));
    edtPopis->setMaxLength(40);
    for (QLineEdit* e : {edtLogin, edtHeslo, edtPopis}) e->setMinimumWidth(280);
    form->addRow(QStringLiteral("Login"), edtLogin);
    form->addRow(QStringLiteral("Heslo"), edtHeslo);
    form->addRow(QStringLiteral("Popis"), edtPopis);
    layout->addLayout(form);

    PridejRadekOkStorno(this, layout, btnOk, btnStorno);

    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &TfrmDASepnoLoginU::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &TfrmDASepnoLoginU::reject);
    // textEdited reports typing but not setText(), so filling the fields in p_Priprav doesn't
    // count as a change.
    for (QLineEdit* e : {edtLogin, edtHeslo, edtPopis})
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textEdited, this, [this] { FModified = true; });
}

void TfrmDASepnoLoginU::p_Priprav(const QString& pUserLogin, qint64 pId) {
    FUserLogin = pUserLogin;
    FId = pId;
    if (pId > 0) {
        QString login, heslo, popis;
        TSepnoUcty::NactiUcet(FDb, pId, login, heslo, popis);
        edtLogin->setText(login);
        edtHeslo->setText(heslo);
        edtPopis->setText(popis);
    } else {
        edtLogin->clear();
        edtHeslo->clear();
        edtLogin->setFocus();
    }
    // A freshly filled window counts as unchanged, so leaving it at once asks nothing.
    FModified = false;
}

bool TfrmDASepnoLoginU::p_Uloz() {
    // On failure both flags stay as they were, so the input is still treated as unsaved.
    if (!TSepnoUcty::UlozUcet(FDb, FUserLogin, edtLogin->text(), edtHeslo->text(), edtPopis->text(), FId)) return false;
    FUlozeno = true;
    FModified = false;
    return true;
}

void TfrmDASepnoLoginU::accept() {
    // A failed save keeps the window open with the input in place.
    if (p_Uloz()) QDialog::accept();
}

// With changes, Yes saves and closes as accepted, No discards them, and Cancel keeps the window
// open, as does a save that fails after Yes.
void TfrmDASepnoLoginU::reject() {
    if (FModified) {
        const int odpoved = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Uložit změny?"));
        if (odpoved == RIdiro::IDYES) {
            if (p_Uloz()) QDialog::accept();
            return;
        }
        if (odpoved != RIdiro::IDNO) return;
    }
    QDialog::reject();
}

void TfrmDASepnoLoginU::keyPressEvent(QKeyEvent* pEvent) {
    // The OK and Storno keys are tried first; what they don't use goes to QDialog.
    if (!KlavesaTlacitkem(pEvent, btnOk, btnStorno)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDASepnoLoginU::OpenFormInsert(db::DataSet* pDataset, const QString& pUserLogin, db::Database* pDb) {
    // The database is taken from the argument, then from the data set, and with neither the
    // constructor falls back to the one from TGeh.
    TfrmDASepnoLoginU f(pDb ? pDb : (pDataset ? pDataset->database() : nullptr));
    f.p_Priprav(pUserLogin, -1);
    f.exec();
    return f.FUlozeno;
}

bool TfrmDASepnoLoginU::OpenFormEdit(db::DataSet* pDataset, const QString& pUserLogin, db::Database* pDb) {
    // Editing needs a current row with a valid id; otherwise false is returned without opening the
    // window, and the caller has nothing to reload.
    if (!pDataset || !pDataset->active() || pDataset->isEmpty()) return false;
    const qint64 id = pDataset->asInt64(QStringLiteral("ID"));
    if (id <= 0) return false;
    TfrmDASepnoLoginU f(pDb ? pDb : pDataset->database());
    f.p_Priprav(pUserLogin, id);
    f.exec();
    return f.FUlozeno;
}
