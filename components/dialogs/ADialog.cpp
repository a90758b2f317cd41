/*
 * Builds the OK and Storno buttons that dialogs share and steers how a TADialog is shown, answered
 * and closed. Showing the dialog and the handler branch of ModalniBeh both go through
 * ZobrazeniJednou, so the set-up happens before an answer on either path. Closing passes through
 * done, which leaves the mark that OdpovedZavrenim reads to tell a real result from a stale one.
 */
#include "ADialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <iostream>

#include "ABitBtn.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "dTlmImgList.h"

Qt::WindowFlags PevnyDialog() {
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::CustomizeWindowHint;
}

void PridejOkStorno(QWidget* pOwner, QBoxLayout* pLayout, QPushButton*& pOk, QPushButton*& pStorno) {
    pOk = new QPushButton(QStringLiteral("OK (F12)"), pOwner);
    pStorno = new QPushButton(QStringLiteral("Storno"), pOwner);
    pOk->setAutoDefault(false);
    pStorno->setAutoDefault(false);
    pLayout->addWidget(pOk);
    pLayout->addWidget(pStorno);
}

void PridejRadekOkStorno(QWidget* pOwner, QBoxLayout* pLayout, QPushButton*& pOk, QPushButton*& pStorno,
                         bool pAutoDefault) {
    auto* radek = new QHBoxLayout();
    // The stretch takes up the free width, which pushes both buttons to the right end of the row.
    radek->addStretch(1);
    pOk = new QPushButton(QStringLiteral("OK (F12)"), pOwner);
    pOk->setObjectName(QStringLiteral("btnOk"));
    pStorno = new QPushButton(QStringLiteral("Storno"), pOwner);
    pStorno->setObjectName(QStringLiteral("btnStorno"));
    if (!pAutoDefault) {
        pOk->setAutoDefault(false);
        pStorno->setAutoDefault(false);
    }
    radek->addWidget(pOk);
    radek->addWidget(pStorno);
    pLayout->addLayout(radek);
}

// The places are reckoned once from the current size and no layout holds them, so size the dialog
// first. At 400 x 300 OK spans 198 to 288 and Storno 298 to 388, both with their top at 266.
void PridejTlacitkaOkStorno(QDialog* pDialog, TABitBtn*& pOk, TABitBtn*& pStorno, const QString& pOkText) {
    TImageList* images = dTlmImgList::dmTlmImgList()->imgList16;
    pOk = new TABitBtn(pOkText, pDialog);
    pOk->setObjectName(QStringLiteral("btnOk"));
    pOk->SetImages(images);
    pOk->SetImageIndex(43);
    pStorno = new TABitBtn(QStringLiteral("Storno"), pDialog);
    pStorno->setObjectName(QStringLiteral("btnStorno"));
    pStorno->SetImages(images);
    pStorno->SetImageIndex(44);
    const int w = pDialog->width(), h = pDialog->height();
    pOk->setGeometry(w - 2 * 95 - 12, h - 34, 90, 25);
    pStorno->setGeometry(w - 95 - 7, h - 34, 90, 25);
    for (TABitBtn* b : {pOk, pStorno}) {
        b->setAutoDefault(false);
        b->Loaded();
    }
    guard::connect(DAlog::lcComponents(), pOk, &QPushButton::clicked, pDialog, &QDialog::accept);
    guard::connect(DAlog::lcComponents(), pStorno, &QPushButton::clicked, pDialog, &QDialog::reject);
}

// F12 counts as taken even when pOk is disabled and the click has no effect. pOk must not be null;
// without pStorno, Esc stays with the caller.
bool KlavesaTlacitkem(const QKeyEvent* pEvent, QAbstractButton* pOk, QAbstractButton* pStorno) {
    if (pEvent->key() == Qt::Key_F12) {
        pOk->click();
        return true;
    }
    if (pStorno && pEvent->key() == Qt::Key_Escape) {
        pStorno->click();
        return true;
    }
    return false;
}

TADialog::TADialog(QWidget* pParent) : QDialog(pParent) {}

TADialog::~TADialog() = default;

bool TADialog::JeEnter(const QKeyEvent* pEvent) {
    return pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
}

void TADialog::ZobrazeniJednou() {
    if (fvZobrazeno) return;
    // Set before the call, so that a Zobrazeni which itself shows the dialog does not start a
    // second run.
    fvZobrazeno = true;
    Zobrazeni();
}

int TADialog::ModalniBeh(bool pHandler, const std::function<int()>& pOdpoved, const char* pBezDispleje,
                         const std::function<void()>& pNezobrazeno) {
    if (pHandler) {
        ZobrazeniJednou();
        // Follows the set-up so that the handler starts from Rejected whatever the set-up left as
        // the result.
        setResult(Rejected);
        return pOdpoved();
    }
    if (RIdiro::DA_IsHeadless()) {
        std::cerr << pBezDispleje << std::endl;
        if (pNezobrazeno) pNezobrazeno();
        return Rejected;
    }
    return QDialog::exec();
}

int TADialog::OdpovedZavrenim(const std::function<void()>& pHandler) {
    // Cleared first because an earlier closing would otherwise count for this handler; result()
    // alone cannot tell, as it keeps its last value.
    fvZavreno = false;
    pHandler();
    return fvZavreno ? result() : int(Rejected);
}

// pStorno may be empty, but pOk is called unchecked, and an empty std::function would throw.
bool TADialog::KlavesaOkStorno(const QKeyEvent* pEvent, const std::function<void()>& pOk,
                               const std::function<void()>& pStorno) {
    if (pEvent->key() == Qt::Key_F12) {
        pOk();
        return true;
    }
    if (pStorno && pEvent->key() == Qt::Key_Escape) {
        pStorno();
        return true;
    }
    return false;
}

void TADialog::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    ZobrazeniJednou();
}

// QDialog's accept and reject end here too, so the mark is set for them as well as for a direct
// call.
void TADialog::done(int pResult) {
    fvZavreno = true;
    QDialog::done(pResult);
}
