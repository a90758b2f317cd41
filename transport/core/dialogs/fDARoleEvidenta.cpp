#include "fDARoleEvidenta.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ActionGuard.h"
#include "DAlog.h"
#include "uAKomponenty.h"
#include "uDAVudadZaznamy.h"
#include "uOknoNaObrazovku.h"
#include "uGlobalEventHandler.h"

TfrmDARoleEvidenta::TfrmDARoleEvidenta(const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce, QWidget* pParent)
    : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Role evidenta"));
    auto* lay = new QGridLayout(this);
    auto* nadpis = new QLabel(
        TGeh::ProgIsOlm8()
            ? QStringLiteral("Odesílatel i příjemce mají shodné základní identifikační údaje (IČO, ZÚJ, Identifikátor). "
                             "Vyberte roli, ve které bude evident záznamu přepravy a zároveň případně i evident "
                             "záznamu v evidenci odpadů:")
            : QStringLiteral("Odesílatel i příjemce mají shodné základní identifikační údaje (IČO, ZÚJ, Identifikátor). "
                             "Vyberte roli, ve které bude evident záznamu přepravy a zároveň případně i skladové "
                             "místo navázaného skladového pohybu:"),
        this);
    nadpis->setWordWrap(true);
    lay->addWidget(nadpis, 0, 0, 1, 9);
    const QStringList popisky{QStringLiteral("IČO"),   QStringLiteral("ZÚJ"),  QStringLiteral("Identifikátor"),
                              QStringLiteral("Název"), QStringLiteral("Ulice"), QStringLiteral("Obec"),
                              QStringLiteral("PSČ"),   QStringLiteral("Telefon")};
    for (int i = 0; i < popisky.size(); ++i) lay->addWidget(new QLabel(popisky[i], this), 1, i + 1);
    auto radek = [&](const TUcastnik& u, int r, QList<QLineEdit*>& pEdity) {
        const QStringList hodnoty{u.Ico8(), u.ZUJ, u.IczIcp(), u.NAZEV, u.ULICE, u.OBEC, u.PSC, u.TEL};
        for (int i = 0; i < hodnoty.size(); ++i) {
            auto* e = new QLineEdit(hodnoty[i], this);
            e->setReadOnly(true);
            e->setCursorPosition(0);  // a long name shows its start
            // As wide as the value, the name and the address within bounds that keep
            // the dialog on the smallest screen.
            static const int nejvice[] = {0, 0, 0, 280, 200, 130, 0, 130};
            uAKomponenty::FitEditToText(e, i == 3 ? 160 : 70, nejvice[i]);
            lay->addWidget(e, r, i + 1);
            pEdity << e;
        }
    };
    rbOdesilatel = new QRadioButton(QStringLiteral("Odesílatel"), this);
    rbPrijemce = new QRadioButton(QStringLiteral("Příjemce"), this);
    rbOdesilatel->setChecked(true);
    lay->addWidget(rbOdesilatel, 2, 0);
    lay->addWidget(rbPrijemce, 3, 0);
    radek(pOdesilatel, 2, edtOdesilatel);
    radek(pPrijemce, 3, edtPrijemce);
    auto* tlacitka = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(btnOk);
    tlacitka->addWidget(btnStorno);
    lay->addLayout(tlacitka, 4, 0, 1, 9);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // As wide as the values ask, as high as the wrapped heading needs at that width.
    lay->activate();
    const int w = std::max(minimumSizeHint().width(),
                           std::min(sizeHint().width(), uOknoNaObrazovku::DA_NejvetsiOkno(this).width()));
    resize(w, std::max(lay->totalHeightForWidth(w), minimumSizeHint().height()));
}

TUcastnikPrepravy TfrmDARoleEvidenta::Role() const {
    return rbOdesilatel->isChecked() ? TUcastnikPrepravy::upOdesilatel : TUcastnikPrepravy::upPrijemce;
}

void TfrmDARoleEvidenta::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && pEvent->modifiers() == Qt::NoModifier) {
        btnOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmDARoleEvidenta::OpenForm(const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce, TUcastnikPrepravy& pRole) {
    TfrmDARoleEvidenta f(pOdesilatel, pPrijemce);
    if (f.exec() != QDialog::Accepted) return false;
    pRole = f.Role();
    return true;
}
