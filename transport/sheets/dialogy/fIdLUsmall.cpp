#include "fIdLUsmall.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ABitBtn.h"
#include "ADialog.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uAKomponenty.h"

std::function<int(TfrmIdLUsmall&)> TfrmIdLUsmall::OnExecModal;

TfrmIdLUsmall::TfrmIdLUsmall(db::Database* pDb, QWidget* pParent)
    : QDialog(pParent, PevnyDialog()), FDB(pDb) {
    setObjectName(QStringLiteral("frmIdLUsmall"));
    setWindowTitle(QStringLiteral("ILNO ze šablony"));
    setFixedSize(520, 130);

    auto* lblKod = new QLabel(QStringLiteral("Kód odpadu"), this);
    lblKod->setGeometry(12, 12, 90, 22);
    edtKodOdp = new QLineEdit(this);
    edtKodOdp->setObjectName(QStringLiteral("edtKodOdp"));
    edtKodOdp->setGeometry(106, 12, 80, 22);
    edtKodOdp->setMaxLength(6);
    edtKodOdp->installEventFilter(this);
    lblKod->setBuddy(edtKodOdp);
    btnKtl = new QToolButton(this);
    btnKtl->setObjectName(QStringLiteral("btnKtl"));
    btnKtl->setText(QStringLiteral("..."));
    btnKtl->setToolTip(QStringLiteral("Katalog odpadů"));
    btnKtl->setGeometry(188, 12, 26, 22);
    auto* lblKtg = new QLabel(QStringLiteral("Ktg."), this);
    lblKtg->setGeometry(230, 12, 30, 22);
    edtKtg = new QLineEdit(this);
    edtKtg->setObjectName(QStringLiteral("edtKtg"));
    edtKtg->setGeometry(264, 12, 30, 22);
    edtKtg->setMaxLength(1);
    lblKtg->setBuddy(edtKtg);
    auto* lblOdp = new QLabel(QStringLiteral("Název odpadu"), this);
    lblOdp->setGeometry(12, 44, 90, 22);
    edtOdp = new QLineEdit(this);
    edtOdp->setObjectName(QStringLiteral("edtOdp"));
    edtOdp->setGeometry(106, 44, 402, 22);
    edtOdp->setReadOnly(true);
    edtOdp->setFocusPolicy(Qt::ClickFocus);
    uAKomponenty::ApplyColorRule(edtKodOdp, false, true, true);
    uAKomponenty::ApplyColorRule(edtKtg, false, true, true);
    uAKomponenty::ApplyColorRule(edtOdp, true, true, false);

    PridejTlacitkaOkStorno(this, btnOk, btnStorno, QStringLiteral("Načíst ILNO ze šablony"));
    btnOk->setGeometry(520 - 95 - 170 - 10, 130 - 36, 170, 25);
    btnStorno->setGeometry(520 - 95 - 5, 130 - 36, 90, 25);
    guard::connect(DAlog::lcTransport(), btnKtl, &QToolButton::clicked, this, &TfrmIdLUsmall::p_LovKatalog);
    guard::connect(DAlog::lcTransport(), edtKodOdp, &QLineEdit::textEdited, this, [this] { p_KodZmenen(); });
    // One upper-case character.
    guard::connect(DAlog::lcTransport(), edtKtg, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) edtKtg->setText(t.toUpper());
    });
    setTabOrder(edtKodOdp, btnKtl);
    setTabOrder(btnKtl, edtKtg);
    setTabOrder(edtKtg, btnOk);
    setTabOrder(btnOk, btnStorno);
}

void TfrmIdLUsmall::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    edtKodOdp->setFocus();
}

void TfrmIdLUsmall::p_Kategorie(const QString& pKtg) {
    if (pKtg.trimmed().isEmpty()) {
        edtKtg->setEnabled(true);
        edtKtg->setFocus();
        return;
    }
    edtKtg->setText(pKtg.trimmed().toUpper());
    edtKtg->setEnabled(edtKtg->text() == QStringLiteral("O"));
}

void TfrmIdLUsmall::p_KodZmenen() {
    const QString kod = edtKodOdp->text().trimmed();
    if (kod.isEmpty() || !RIdiro::DA_IsKodOdpLength(kod)) return;
    QString nazev, ktg;
    if (!DAdbtlm::DA_GetNazevOdpadu(FDB, kod, nazev, QDate(), ktg)) {
        edtOdp->clear();
        return;
    }
    edtOdp->setText(nazev);
    p_Kategorie(ktg);
}

void TfrmIdLUsmall::p_LovKatalog() {
    QString kod = edtKodOdp->text().trimmed(), nazev, ktg;
    if (!DAdbtlm::DA_GetLovKatalogKod(FDB, kod, nazev, false, QDate(), false, ktg)) return;
    edtKodOdp->setText(kod);
    edtOdp->setText(nazev);
    p_Kategorie(ktg);
}

bool TfrmIdLUsmall::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pObject == edtKodOdp && pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (k->key() == Qt::Key_F9 && k->modifiers() == Qt::NoModifier) {
            p_LovKatalog();
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void TfrmIdLUsmall::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        const QString kod = edtKodOdp->text().trimmed();
        QString nazev, ktg;
        if (kod.isEmpty() || !DAdbtlm::DA_GetNazevOdpadu(FDB, kod, nazev, QDate(), ktg)) {
            RIdiro::DA_BoxWarn(QStringLiteral("Zadejte validní kód odpadu."));
            edtKodOdp->setFocus();
            return;
        }
        if (edtKtg->text().trimmed().toUpper() != QStringLiteral("N")) {
            RIdiro::DA_BoxWarn(QStringLiteral("Není vyplněn odpad s kategorií N."));
            if (edtKtg->isEnabled()) edtKtg->setFocus();
            return;
        }
    }
    QDialog::done(pResult);
}

int TfrmIdLUsmall::exec() {
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmIdLUsmall::OpenForm(db::Database* pDb, QString& pKod, QString& pKtg) {
    pKod.clear();
    pKtg.clear();
    TfrmIdLUsmall dialog(pDb);
    DAapp::CenterOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    pKod = dialog.edtKodOdp->text().trimmed();
    pKtg = dialog.edtKtg->text().trimmed().toUpper();
    return true;
}
