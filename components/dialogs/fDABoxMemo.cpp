/*
 * Shows a long plain text in a resizable modal window from which the user can copy it whole or
 * print it. OpenForm builds the window on the stack, fills the text edit and returns when the
 * window is closed; Install puts OpenForm into the box framework's handler, so callers need not
 * know this class. The print button goes through the action aTisk to the printer dialog and from
 * there to p_Print, which turns a failure into an error box and false. Copying ends in a balloon
 * hint, closed by a timer or by the next copy.
 */
#include "fDABoxMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "ABitBtn.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "DAerror.h"

namespace {

// A small hint window with a picture and a title that points at a spot of the screen
// and disappears by itself.
QWidget* showBalloon(QWidget* pParent, const QPoint& pTip, const QPixmap& pIcon, const QString& pTitle,
                     int pMs) {
    // The balloon belongs to pParent and deletes itself once closed, so a caller that keeps the
    // returned pointer needs one that notices the deletion, as the QPointer m_balloon does.
    auto* balloon = new QWidget(pParent, Qt::ToolTip | Qt::FramelessWindowHint);
    balloon->setObjectName(QStringLiteral("BalloonHint"));
    balloon->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(balloon);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* icon = new QLabel(balloon);
    icon->setPixmap(pIcon);
    auto* title = new QLabel(pTitle, balloon);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    layout->addWidget(icon);
    layout->addWidget(title);
    QPalette pal = balloon->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    balloon->setPalette(pal);
    balloon->setAutoFillBackground(true);
    // The size must be settled before the move, which centres the balloon over the tip with its
    // lower edge there: 200 by 30 pixels and a tip at (500, 400) give the corner (400, 370).
    balloon->adjustSize();
    balloon->move(pTip.x() - balloon->width() / 2, pTip.y() - balloon->height());
    balloon->show();
    // The balloon is also the timer's context object: when it is destroyed earlier, Qt drops the
    // pending call and the lambda never meets a dead pointer.
    QTimer::singleShot(pMs, balloon,
                       guard::wrap(balloon, DAlog::lcComponents(), [balloon] { balloon->close(); }));
    return balloon;
}

}  // namespace

TfrmDABoxMemo::TfrmDABoxMemo(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDABoxMemo"));
    setWindowTitle(QStringLiteral("Informace"));
    setSizeGripEnabled(true);
    setMinimumSize(400, 200);
    resize(784, 461);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    memText = new QTextEdit(this);
    memText->setObjectName(QStringLiteral("memText"));
    memText->setReadOnly(true);
    memText->setAcceptRichText(false);
    memText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memText, 1);

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFixedHeight(33);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(4, 4, 4, 4);
    btnCopyClip = new TABitBtn(QStringLiteral("Kopírovat do schránky"), pnlBottom);
    btnCopyClip->setObjectName(QStringLiteral("btnCopyClip"));
    aTisk = new QAction(QStringLiteral("Tisk"), this);
    aTisk->setObjectName(QStringLiteral("aTisk"));
    btnTisk = new TABitBtn(QStringLiteral("Tisk"), pnlBottom);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnZavrit = new TABitBtn(QStringLiteral("Zavřít"), pnlBottom);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    btnZavrit->setDefault(true);
    // In a QDialog an auto-default button takes over the default role when it gets the focus.
    // Switching that off keeps Enter on btnZavrit while another button has the focus.
    for (TABitBtn* b : {btnCopyClip, btnTisk, btnZavrit}) {
        b->setAutoDefault(false);
        b->Loaded();
    }
    btnZavrit->setDefault(true);
    bottom->addWidget(btnCopyClip);
    bottom->addWidget(btnTisk);
    bottom->addStretch(1);
    bottom->addWidget(btnZavrit);
    layout->addWidget(pnlBottom);

    guard::connect(DAlog::lcComponents(), btnCopyClip, &QPushButton::clicked, this,
                   &TfrmDABoxMemo::btnCopyClipClick);
    guard::connect(DAlog::lcComponents(), aTisk, &QAction::triggered, this, &TfrmDABoxMemo::aTiskExecute);
    guard::connect(DAlog::lcComponents(), btnTisk, &QPushButton::clicked, aTisk, &QAction::trigger);
    guard::connect(DAlog::lcComponents(), btnZavrit, &QPushButton::clicked, this,
                   [this]() { done(RIdiro::mrClose); });
}

void TfrmDABoxMemo::OpenForm(const QString& pText, const QString& pCaption) {
    TfrmDABoxMemo form(nullptr);
    if (!pCaption.isEmpty()) form.setWindowTitle(pCaption);
    // Set as plain text, so markup in pText appears as characters and is not interpreted.
    form.memText->setPlainText(pText);
    DAapp::CenterOnMainForm(&form);
    form.exec();
}

void TfrmDABoxMemo::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    RIdiro::DA_SafeSetFocus(btnZavrit);
}

// Qt holds back the resize event of a hidden widget until it is shown, so the resize() at the
// start of the constructor does not get here before memText exists. The exception is logged here
// because it must not pass through Qt's event dispatch.
void TfrmDABoxMemo::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    try {
        memText->viewport()->update();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Okno textu nelze překreslit"));
    }
}

// QTextEdit copies just its selection, so the whole text is selected first and the selection
// dropped afterwards; a part the user had marked does not stay marked.
void TfrmDABoxMemo::btnCopyClipClick() {
    memText->selectAll();
    memText->copy();
    QTextCursor c = memText->textCursor();
    c.clearSelection();
    memText->setTextCursor(c);
    if (m_balloon) m_balloon->close();
    // The tip lies 10 pixels above the middle of the button's upper edge: for a button 160 wide it
    // is (80, -10) in the button's own coordinates.
    const QPoint tip = btnCopyClip->mapToGlobal(QPoint(btnCopyClip->width() / 2, -10));
    const QPixmap icon = dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(216);
    m_balloon = showBalloon(this, tip, icon, QStringLiteral("Text byl uložen do schránky"), 3000);
}

void TfrmDABoxMemo::aTiskExecute() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    p_Print(printer);
}

bool TfrmDABoxMemo::p_Print(QPrinter& pPrinter) {
    try {
        pPrinter.setDocName(windowTitle());
        // 10 mm on every side; the printer keeps at least its unprintable border.
        if (!pPrinter.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter))
            pPrinter.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        memText->document()->print(&pPrinter);
        // QTextDocument::print() returns nothing, so a failure is read from the printer's state
        // afterwards and joins the error path below.
        if (pPrinter.printerState() == QPrinter::Error) throw DAerror::Exception(QStringLiteral("Chyba tisku."));
        return true;
    } catch (const std::exception&) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba tisku."));
        return false;
    }
}

void TfrmDABoxMemo::Install() {
    RIdiro::DA_BoxMemoHandler = [](const QString& pText, const QString& pCaption) { OpenForm(pText, pCaption); };
}
