/*
 * Shows a small frameless window with two lines of text, a progress bar and a cancel button while
 * other work runs. Showing it disables the window that is active at that moment, and hiding or
 * destroying it enables that window again; fvDisabledWindow carries it from one to the other. A
 * click on the button is passed to FOnStorno, and the event filter keeps track of whether the
 * mouse is over the button.
 */
#include "fDAWait.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"

TfrmDAWait::TfrmDAWait(QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmDAWait"));
    setWindowTitle(QStringLiteral("Čekejte prosím"));
    // showEvent looks for the active window in order to disable it. If this window took the
    // activation itself, the caller's window could no longer be found there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    setPalette(pal);
    resize(397, 90);
    setMinimumSize(397, 90);
    setMaximumSize(489, 147);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pnlWait = new QFrame(this);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Without mouse tracking Qt sends move events only while a button is held down, and
    // eventFilter relies on them to notice that the pointer is over the panel.
    pnlWait->setMouseTracking(true);
    pnlWait->installEventFilter(this);
    outer->addWidget(pnlWait);

    auto* lay = new QVBoxLayout(pnlWait);
    lay->setContentsMargins(8, 10, 8, 10);
    lay->setSpacing(6);

    labStav1 = new QLabel(QStringLiteral("Probíhá probíhání ..."), pnlWait);
    labStav1->setObjectName(QStringLiteral("labStav1"));
    labStav1->setAlignment(Qt::AlignCenter);
    QFont f1(QStringLiteral("Tahoma"));
    f1.setPixelSize(13);
    labStav1->setFont(f1);
    QPalette p1 = labStav1->palette();
    p1.setColor(QPalette::WindowText, QColor(0, 0, 128));
    labStav1->setPalette(p1);
    lay->addWidget(labStav1);

    labStav2 = new QLabel(QStringLiteral("Podrobnější popis probíhání ...."), pnlWait);
    labStav2->setObjectName(QStringLiteral("labStav2"));
    labStav2->setAlignment(Qt::AlignCenter);
    QFont f2(QStringLiteral("Tahoma"));
    f2.setPixelSize(11);
    labStav2->setFont(f2);
    QPalette p2 = labStav2->palette();
    p2.setColor(QPalette::WindowText, Qt::black);
    labStav2->setPalette(p2);
    lay->addWidget(labStav2);

    pbWait = new QProgressBar(pnlWait);
    pbWait->setObjectName(QStringLiteral("pbWait"));
    pbWait->setRange(0, 200);
    pbWait->setValue(0);
    pbWait->setTextVisible(false);
    pbWait->setVisible(false);
    lay->addWidget(pbWait);
    lay->addStretch();

    btnStorno = new QToolButton(pnlWait);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setAutoRaise(true);
    btnStorno->setToolTip(QStringLiteral("Přerušit"));
    btnStorno->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    btnStorno->setIconSize(QSize(16, 16));
    // The button is outside the layout and is placed by hand: at a width of 397 its left edge is
    // 374. showEvent places it again from the panel's actual width.
    btnStorno->setGeometry(width() - 20 - 3, 3, 20, 20);
    btnStorno->setVisible(false);
    btnStorno->setMouseTracking(true);
    btnStorno->installEventFilter(this);
    guard::connect(DAlog::lcFramework(), btnStorno, &QToolButton::clicked, this,
                   [this] { btnStornoClick(); });

    // The main-form geometry starts as the window's own.
    fvMainFormRect = geometry();
    fvMouseOverStorno = false;
}

// Covers destruction without a preceding hide event, which would otherwise leave the other window
// disabled.
TfrmDAWait::~TfrmDAWait() {
    if (fvDisabledWindow) fvDisabledWindow->setEnabled(true);
}

// Only notifies the handler, if one is set; the window is not closed here.
void TfrmDAWait::btnStornoClick() {
    if (FOnStorno) FOnStorno(this);
}

void TfrmDAWait::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    btnStorno->move(pnlWait->width() - btnStorno->width() - 3, 3);
    // A window already held is kept, so a repeated show event cannot replace it and leave the
    // first one disabled.
    if (!fvDisabledWindow) {
        QWidget* active = QApplication::activeWindow();
        if (active && active != this) {
            active->setEnabled(false);
            fvDisabledWindow = active;
        }
    }
}

void TfrmDAWait::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (QWidget* w = fvDisabledWindow.data()) {
        // The field is cleared before the calls below, so a hide event arriving during them finds
        // nothing to restore. Enabling comes first because a disabled window cannot take the
        // focus.
        fvDisabledWindow = nullptr;
        w->setEnabled(true);
        w->activateWindow();
        w->setFocus();
    }
}

// Only observes: the events go on to the base class, so the button and the panel still handle
// them.
bool TfrmDAWait::eventFilter(QObject* o, QEvent* e) {
    if (o == btnStorno) {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) fvMouseOverStorno = true;
        if (e->type() == QEvent::Leave) fvMouseOverStorno = false;
    } else if (o == pnlWait && e->type() == QEvent::MouseMove) {
        fvMouseOverStorno = false;
    }
    return QWidget::eventFilter(o, e);
}
