#include "fDatumVyhotoveni.h"

#include <QKeyEvent>
#include <QLabel>

#include "ABitBtn.h"
#include "ADateEdit.h"
#include "DAapp.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "uAKomponenty.h"

std::function<int(TfrmDatumVyhotoveni&)> TfrmDatumVyhotoveni::OnExecModal;

TfrmDatumVyhotoveni::TfrmDatumVyhotoveni(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmDatumVyhotoveni"));
    setWindowTitle(QStringLiteral("Datum vyhotovení identifikačního listu NO"));
    setFixedSize(420, 120);

    lblText = new QLabel(
        QStringLiteral("Zadejte datum vyhotovení identifikačního listu NO, které se vytiskne"), this);
    lblText->setGeometry(12, 10, 396, 34);
    lblText->setWordWrap(true);
    lblDatum = new QLabel(QStringLiteral("Datum vyhotovení"), this);
    lblDatum->setGeometry(12, 52, 110, 22);
    edtDatum = new TADateEdit(this);
    edtDatum->setObjectName(QStringLiteral("edtDatum"));
    edtDatum->setGeometry(126, 52, 110, 22);
    edtDatum->Loaded();
    lblDatum->setBuddy(edtDatum);

    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    btnOk = new TABitBtn(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->SetImages(images);
    btnOk->SetImageIndex(43);
    btnStorno = new TABitBtn(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->SetImages(images);
    btnStorno->SetImageIndex(44);
    btnOk->setGeometry(420 - 2 * 95 - 12, 120 - 34, 90, 25);
    btnStorno->setGeometry(420 - 95 - 7, 120 - 34, 90, 25);
    for (TABitBtn* b : {btnOk, btnStorno}) {
        b->setAutoDefault(false);
        b->Loaded();
    }
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(edtDatum, btnOk);
    setTabOrder(btnOk, btnStorno);
}

void TfrmDatumVyhotoveni::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    edtDatum->SetDate(uAKomponenty::Today());
    edtDatum->setFocus();
}

void TfrmDatumVyhotoveni::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        btnOk->setFocus(Qt::OtherFocusReason);  // the date edit checks its text on leaving
        btnOk->click();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        btnStorno->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmDatumVyhotoveni::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        edtDatum->ValidateDate(false);
        if (!edtDatum->Date().isValid()) {
            RIdiro::DA_BoxWarn(QStringLiteral("Datum není správně zadáno!"));
            return;
        }
    }
    QDialog::done(pResult);
}

int TfrmDatumVyhotoveni::exec() {
    if (OnExecModal) {
        show();
        const int r = OnExecModal(*this);
        hide();
        return r;
    }
    return QDialog::exec();
}

bool TfrmDatumVyhotoveni::InputDatum(QDate& pDatum) {
    pDatum = QDate();
    TfrmDatumVyhotoveni dialog(nullptr);
    DAapp::CenterOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    pDatum = dialog.edtDatum->Date();
    return pDatum.isValid();
}
