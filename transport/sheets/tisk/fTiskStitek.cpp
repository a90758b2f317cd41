#include "fTiskStitek.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "DAapp.h"
#include "dTlmImgList.h"

std::function<int(TfrmTiskStitek&)> TfrmTiskStitek::OnExecModal;

TfrmTiskStitek::TfrmTiskStitek(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmTiskStitek"));
    setWindowTitle(QStringLiteral("Dotaz - tisk označení sběrového prostředku"));
    setFixedSize(420, 150);
    grpRozsah = new QGroupBox(QStringLiteral("Jak chcete vytisknout označení sběrových prostředků?"), this);
    grpRozsah->setObjectName(QStringLiteral("grpRozsah"));
    grpRozsah->setGeometry(8, 6, 404, 102);
    auto* l = new QVBoxLayout(grpRozsah);
    rbAktualni = new QRadioButton(QStringLiteral("Pouze pro kurzorem vybraný záznam"), grpRozsah);
    rbAktualni->setObjectName(QStringLiteral("rbAktualni"));
    rbOznacene = new QRadioButton(QStringLiteral("Hromadně za označené záznamy"), grpRozsah);
    rbOznacene->setObjectName(QStringLiteral("rbOznacene"));
    l->addWidget(rbAktualni);
    l->addWidget(rbOznacene);
    rbAktualni->setChecked(true);

    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    btnOk = new TABitBtn(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->SetImages(images);
    btnOk->SetImageIndex(43);
    btnStorno = new TABitBtn(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->SetImages(images);
    btnStorno->SetImageIndex(44);
    btnOk->setGeometry(420 - 2 * 95 - 12, 150 - 34, 90, 25);
    btnStorno->setGeometry(420 - 95 - 7, 150 - 34, 90, 25);
    for (TABitBtn* b : {btnOk, btnStorno}) {
        b->setAutoDefault(false);
        b->Loaded();
    }
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTiskStitek::keyPressEvent(QKeyEvent* pEvent) {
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

int TfrmTiskStitek::exec() {
    if (OnExecModal) {
        show();
        const int r = OnExecModal(*this);
        hide();
        return r;
    }
    return QDialog::exec();
}

bool TfrmTiskStitek::OpenForm(bool& pOznacene) {
    pOznacene = false;
    TfrmTiskStitek dialog(nullptr);
    DAapp::CenterOnMainForm(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    pOznacene = dialog.rbOznacene->isChecked();
    return true;
}
