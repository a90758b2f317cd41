/*
 * Asks for a comparison operator and a text, and hands both back ready for the search. The last
 * input lives in two globals for as long as the program runs: OtevriVyhledavaciDialog stores it
 * after exec, and showEvent puts it into the next dialog. The buttons and the handled keys all end
 * in done, which decides whether the answer counts as confirmed.
 */
#include "fVyhledavani.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "dTlmImgList.h"

namespace fVyhledavani {
// Kept as typed, before upper-casing and the replacement of "*", so that the next dialog offers
// the user's own text. One value serves all columns.
QString LastSearchText;
int LastSearchOperator = 0;
}  // namespace fVyhledavani

TfrmVyhledavani::TfrmVyhledavani(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmVyhledavani"));
    setWindowTitle(QStringLiteral("Vyhledávání"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedWidth(409);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Vyhledávání ve sloupci"), this);
    QFont tf(QStringLiteral("Tahoma"));
    tf.setPixelSize(13);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    lblSloupec = new QLabel(this);
    lblSloupec->setObjectName(QStringLiteral("lblSloupec"));
    QFont bf = lblSloupec->font();
    bf.setBold(true);
    lblSloupec->setFont(bf);
    lblSloupec->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblSloupec);
    auto* row = new QHBoxLayout;
    cmbOperator = new QComboBox(this);
    cmbOperator->setObjectName(QStringLiteral("cmbOperator"));
    cmbOperator->setFixedWidth(95);
    edtHledanaHodnota = new QLineEdit(this);
    edtHledanaHodnota->setObjectName(QStringLiteral("edtHledanaHodnota"));
    edtHledanaHodnota->setAlignment(Qt::AlignCenter);
    row->addWidget(cmbOperator);
    row->addWidget(edtHledanaHodnota, 1);
    layout->addLayout(row);
    auto* info = new QFrame(this);
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(2, 0, 2, 0);
    auto* tip = new QLabel(info);
    tip->setPixmap(dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(216));
    infoRow->addWidget(tip);
    auto* napoveda =
        new QLabel(QStringLiteral("Pro posun na další vyhledaný výsledek použijte klávesovou zkratku CTRL+F3"), info);
    napoveda->setWordWrap(true);  // two lines rather than a dialog wider than its fixed width
    infoRow->addWidget(napoveda, 1);
    layout->addWidget(info);
    auto* buttons = new QHBoxLayout;
    btnOK = new TABitBtn(QStringLiteral("OK (F12)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnStorno = new TABitBtn(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    layout->addLayout(buttons);
    guard::connect(DAlog::lcComponents(), btnOK, &QPushButton::clicked, this,
                   [this]() { done(QDialog::Accepted); });
    guard::connect(DAlog::lcComponents(), btnStorno, &QPushButton::clicked, this,
                   [this]() { done(QDialog::Rejected); });
    // The order must match TOperatorVyhledavani, because the chosen index is cast to it: "Končí"
    // is index 2 and becomes ovKonci.
    for (const char* t : {"Obsahuje", "Začíná", "Končí", "Neobsahuje", "Nezačíná", "Nekončí"})
        cmbOperator->addItem(QString::fromUtf8(t));
    cmbOperator->setCurrentIndex(0);
    // Has to come after all widgets are in the layout: the wrapped hint's height depends on the
    // width of 409. The result is never below 146.
    setFixedHeight(qMax(146, layout->totalHeightForWidth(409)));
}

// Runs inside exec, so a value or operator set on the widgets before exec would be overwritten
// here.
void TfrmVyhledavani::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    edtHledanaHodnota->setText(fVyhledavani::LastSearchText);
    cmbOperator->setCurrentIndex(fVyhledavani::LastSearchOperator);
    edtHledanaHodnota->setFocus();
}

void TfrmVyhledavani::keyPressEvent(QKeyEvent* e) {
    // Keys are the form's first: F12 and Enter confirm, Escape cancels.
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Clicking the button rather than calling done sends the key through the same guarded
        // connection as the mouse.
        btnOK->click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        btnStorno->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmVyhledavani::done(int r) {
    // An empty value cannot be searched for: the dialog counts as cancelled.
    if (r == QDialog::Accepted && edtHledanaHodnota->text().isEmpty()) r = QDialog::Rejected;
    // exec returns the r passed on here, so the caller sees an empty confirmation as false. A text
    // of blanks only is not empty and stays accepted.
    QDialog::done(r);
}

bool TfrmVyhledavani::OtevriVyhledavaciDialog(const QString& pNazevSloupce, QString& pHodnota,
                                               TOperatorVyhledavani& pOperator) {
    pHodnota.clear();
    TfrmVyhledavani dlg(nullptr);
    dlg.lblSloupec->setText(pNazevSloupce.toUpper());
    const bool ok = dlg.exec() == QDialog::Accepted;
    // Stored after a cancel as well, so an abandoned input is offered again. The outputs are
    // likewise written in both cases; only the returned flag tells whether to use them.
    fVyhledavani::LastSearchText = dlg.edtHledanaHodnota->text();
    // A combo box without a selection reports -1; this becomes 0, the first operator, and keeps
    // the cast below within the enum.
    fVyhledavani::LastSearchOperator = std::max(0, dlg.cmbOperator->currentIndex());
    // For example "ab*c" becomes "AB[*]C".
    pHodnota = dlg.edtHledanaHodnota->text().toUpper().replace(QLatin1Char('*'), QStringLiteral("[*]"));
    pOperator = static_cast<TOperatorVyhledavani>(fVyhledavani::LastSearchOperator);
    return ok;
}
