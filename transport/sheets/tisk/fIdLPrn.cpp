#include "fIdLPrn.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "DAapp.h"
#include "dTlmImgList.h"

std::function<int(TfrmIdLPrn&)> TfrmIdLPrn::OnExecModal;

TfrmIdLPrn::TfrmIdLPrn(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmIdLPrn"));
    setWindowTitle(QStringLiteral("Tisk UN kódů podle kódu odpadu"));
    setFixedSize(330, 196);
    rgRozsah = new QGroupBox(QStringLiteral("Rozsah"), this);
    rgRozsah->setObjectName(QStringLiteral("rgRozsah"));
    rgRozsah->setGeometry(8, 6, 314, 148);
    auto* l = new QVBoxLayout(rgRozsah);
    const char* polozky[4] = {"Ze šablon", "Z vlastních identifikačních listů", "Ze všech identifikačních listů",
                              "Z označených identifikačních listů"};
    for (int i = 0; i < 4; ++i) {
        rbRozsah[i] = new QRadioButton(QString::fromUtf8(polozky[i]), rgRozsah);
        rbRozsah[i]->setObjectName(QStringLiteral("rbRozsah%1").arg(i));
        l->addWidget(rbRozsah[i]);
    }
    rbRozsah[0]->setChecked(true);

    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    btnOk = new TABitBtn(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->SetImages(images);
    btnOk->SetImageIndex(43);
    btnStorno = new TABitBtn(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->SetImages(images);
    btnStorno->SetImageIndex(44);
    btnOk->setGeometry(330 - 2 * 95 - 12, 196 - 34, 90, 25);
    btnStorno->setGeometry(330 - 95 - 7, 196 - 34, 90, 25);
    for (TABitBtn* b : {btnOk, btnStorno}) {
        b->setAutoDefault(false);
        b->Loaded();
    }
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmIdLPrn::Rozsah() const {
    for (int i = 0; i < 4; ++i)
        if (rbRozsah[i]->isChecked()) return i;
    return rzSablony;
}

void TfrmIdLPrn::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier && pEvent->key() == Qt::Key_F12) {
        btnOk->click();
        return;
    }
    if (pEvent->modifiers() == Qt::NoModifier && pEvent->key() == Qt::Key_Escape) {
        btnStorno->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

int TfrmIdLPrn::exec() {
    if (OnExecModal) {
        show();
        const int r = OnExecModal(*this);
        hide();
        return r;
    }
    return QDialog::exec();
}

bool TfrmIdLPrn::OpenForm(int& pRozsah) {
    TfrmIdLPrn dialog(nullptr);
    DAapp::CenterOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    pRozsah = dialog.Rozsah();
    return true;
}
