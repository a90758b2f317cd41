#include "fRecordInfo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ActionGuard.h"
#include "DAapp.h"
#include "DAlog.h"
#include "dTlmImgList.h"

namespace {
TfrmRecordInfo* gOpen = nullptr;
}

TfrmRecordInfo::TfrmRecordInfo(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmRecordInfo"));
    setWindowTitle(QStringLiteral("Informace o záznamu"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(284, 156);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    auto* pic = new QLabel(this);
    pic->setGeometry(15, 16, 35, 35);
    pic->setPixmap(dTlmImgList::dmTlmImgList()->imgList48->GetBitmap(0).scaled(35, 35, Qt::KeepAspectRatio,
                                                                                Qt::SmoothTransformation));
    const char* captions[] = {"Uživatel:", "Čas:", "Program:", "Stav:"};
    QLabel** values[] = {&lblZMENIL, &lblDAT_ZMEN, &lblPROG_ZMEN, &lblINFO_ZMEN};
    const char* names[] = {"lblZMENIL", "lblDAT_ZMEN", "lblPROG_ZMEN", "lblINFO_ZMEN"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(captions[i]), this);
        l->move(68, 16 + 24 * i);
        *values[i] = new QLabel(this);
        (*values[i])->setObjectName(QString::fromLatin1(names[i]));
        (*values[i])->setGeometry(148, 16 + 24 * i, 284 - 148 - 8, l->sizeHint().height());
    }
    auto* bottom = new QWidget(this);
    bottom->setGeometry(0, 156 - 40, 284, 40);
    auto* ok = new QPushButton(QStringLiteral("Ok"), bottom);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    ok->setGeometry((284 - 75) / 2, 8, 75, 25);
    guard::connect(DAlog::lcComponents(), ok, &QPushButton::clicked, this, &QDialog::accept);
    DAapp::CenterOnMainForm(this);
}

TfrmRecordInfo* TfrmRecordInfo::OpenInstance() {
    return gOpen;
}

void TfrmRecordInfo::Show(const QString& pZMENIL, const QString& pDAT_ZMEN, const QString& pINFO_ZMEN,
                          const QString& pPROG_ZMEN) {
    if (gOpen) return;
    TfrmRecordInfo frm(nullptr);
    gOpen = &frm;
    struct TForget {
        ~TForget() { gOpen = nullptr; }
    } forget;
    frm.lblZMENIL->setText(pZMENIL);
    frm.lblDAT_ZMEN->setText(pDAT_ZMEN);
    frm.lblINFO_ZMEN->setText(pINFO_ZMEN);
    frm.lblPROG_ZMEN->setText(pPROG_ZMEN);
    frm.exec();
}

void TfrmRecordInfo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}
