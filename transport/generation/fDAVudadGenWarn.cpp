/*
 * Warns that batches already exist and reports whether the user wants to see them. Both buttons
 * accept the dialog, so its result code cannot tell them apart; the answer travels in FUkazDavky,
 * which OpenForm reads after exec.
 */
#include "fDAVudadGenWarn.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"

TfrmDAVudadGenWarn::TfrmDAVudadGenWarn(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAVudadGenWarn"));
    setWindowTitle(QStringLiteral("Upozornění"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Z VUREV již byly generovány dávky odpadů."), this));
    auto* tl = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnUkazDavky = new QPushButton(QStringLiteral("Zobrazit záznamy"), this);
    btnOK->setDefault(true);
    tl->addStretch();
    tl->addWidget(btnOK);
    tl->addWidget(btnUkazDavky);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnOK, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnUkazDavky, &QPushButton::clicked, this, [this] {
        FUkazDavky = true;
        accept();
    });
}

void TfrmDAVudadGenWarn::keyPressEvent(QKeyEvent* pEvent) {
    // Esc and Enter close with OK.
    if (pEvent->key() == Qt::Key_Escape || pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        // Esc accepts instead of rejecting and leaves the flag false. Enter does the same unless
        // the records button has the focus; then QDialog handles the key and clicks that button,
        // which has become the default by being focused.
        if (pEvent->key() == Qt::Key_Escape || !btnUkazDavky->hasFocus()) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDAVudadGenWarn::OpenForm() {
    TfrmDAVudadGenWarn f;
    f.exec();
    return f.FUkazDavky;
}
