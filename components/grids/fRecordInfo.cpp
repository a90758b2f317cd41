/*
 * Builds a small window of four captioned read-only texts and runs it modally from the static
 * Show. The constructor lays out empty labels, and Show fills them, sizes the window to its texts
 * and waits in exec. At most one window is opened through Show at a time: gOpen is set before the
 * nested event loop starts and cleared when Show is left.
 */
#include "fRecordInfo.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ActionGuard.h"
#include "DAapp.h"
#include "DAlog.h"
#include "dTlmImgList.h"

namespace {
// Points at the local dialog inside Show, so it is valid only while that call runs and must never
// be deleted through this pointer.
TfrmRecordInfo* gOpen = nullptr;
}

TfrmRecordInfo::TfrmRecordInfo(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmRecordInfo"));
    setWindowTitle(QStringLiteral("Informace o záznamu"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The picture, the four captions with their values, the button below: the window as
    // large as its values ask (a login of forty characters, a state of two hundred
    // wrapped) and not resizable by the user.
    auto* lay = new QGridLayout(this);
    lay->setContentsMargins(15, 16, 15, 8);
    lay->setHorizontalSpacing(18);
    lay->setVerticalSpacing(8);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    auto* pic = new QLabel(this);
    pic->setFixedSize(35, 35);
    pic->setPixmap(dTlmImgList::dmTlmImgList()->imgList48->GetBitmap(0).scaled(35, 35, Qt::KeepAspectRatio,
                                                                                Qt::SmoothTransformation));
    lay->addWidget(pic, 0, 0, 4, 1, Qt::AlignTop);
    const char* captions[] = {"Uživatel:", "Čas:", "Program:", "Stav:"};
    // Goes by position with captions and names. The addresses let the loop assign the label
    // members themselves. A further row needs an entry in all three arrays, a higher loop count, a
    // larger row span for the picture and a lower row for the button.
    QLabel** values[] = {&lblZMENIL, &lblDAT_ZMEN, &lblPROG_ZMEN, &lblINFO_ZMEN};
    const char* names[] = {"lblZMENIL", "lblDAT_ZMEN", "lblPROG_ZMEN", "lblINFO_ZMEN"};
    for (int i = 0; i < 4; ++i) {
        lay->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i, 1);
        *values[i] = new QLabel(this);
        (*values[i])->setObjectName(QString::fromLatin1(names[i]));
        (*values[i])->setMinimumWidth(120);
        (*values[i])->setTextFormat(Qt::PlainText);
        // A state of a hundred characters and more wraps between words within 480 px.
        (*values[i])->setWordWrap(true);
        (*values[i])->setMaximumWidth(480);
        lay->addWidget(*values[i], i, 2);
    }
    lay->setColumnStretch(2, 1);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    ok->setMinimumWidth(75);
    lay->addWidget(ok, 4, 0, 1, 3, Qt::AlignHCenter);
    guard::connect(DAlog::lcComponents(), ok, &QPushButton::clicked, this, &QDialog::accept);
    DAapp::CenterOnMainForm(this);
}

TfrmRecordInfo* TfrmRecordInfo::OpenInstance() {
    return gOpen;
}

void TfrmRecordInfo::Show(const QString& pZMENIL, const QString& pDAT_ZMEN, const QString& pINFO_ZMEN,
                          const QString& pPROG_ZMEN) {
    // exec runs an event loop, so Show can be called again while a window is up; that second call
    // is dropped together with its values.
    if (gOpen) return;
    TfrmRecordInfo frm(nullptr);
    gOpen = &frm;
    // Clears the pointer however Show is left. Declared after frm, it is destroyed first, so
    // OpenInstance never returns a dialog already being destroyed.
    struct TForget {
        ~TForget() { gOpen = nullptr; }
    } forget;
    frm.lblZMENIL->setText(pZMENIL);
    frm.lblDAT_ZMEN->setText(pDAT_ZMEN);
    frm.lblINFO_ZMEN->setText(pINFO_ZMEN);
    frm.lblPROG_ZMEN->setText(pPROG_ZMEN);
    // The constructor centred the window with empty labels; the texts change its size, so it is
    // sized and centred again.
    frm.adjustSize();
    DAapp::CenterOnMainForm(&frm);
    frm.exec();
}

void TfrmRecordInfo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter arrives here too, and QDialog turns it into a click on the default button.
    QDialog::keyPressEvent(e);
}
