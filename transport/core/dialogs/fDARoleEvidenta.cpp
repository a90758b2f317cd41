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
    // The codes (IČO, ZÚJ, identifier, PSČ) and the telephone as wide as their values,
    // the name, the street and the municipality as wide as theirs and taking the room the
    // dialog has besides (within the bounds that keep it on the smallest screen).
    static const bool dlouhy[] = {false, false, false, true, true, true, false, false};
    static const int nejvice[] = {0, 0, 0, 520, 300, 220, 0, 160};
    auto radek = [&](const TUcastnik& u, int r, QList<QLineEdit*>& pEdity) {
        const QStringList hodnoty{u.Ico8(), u.ZUJ, u.IczIcp(), u.NAZEV, u.ULICE, u.OBEC, u.PSC, u.TEL};
        for (int i = 0; i < hodnoty.size(); ++i) {
            auto* e = new QLineEdit(hodnoty[i], this);
            e->setReadOnly(true);
            e->setCursorPosition(0);  // a long name shows its start
            uAKomponenty::FitEditToText(e, dlouhy[i] ? 120 : 40, nejvice[i]);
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
    // A code's column as wide as the wider of its two values (and its label).
    for (int i = 0; i < 8; ++i) {
        if (dlouhy[i]) {
            lay->setColumnStretch(i + 1, i == 3 ? 3 : 1);
            continue;
        }
        const int sirka = qMax(edtOdesilatel[i]->minimumWidth(), edtPrijemce[i]->minimumWidth());
        for (QLineEdit* e : {edtOdesilatel[i], edtPrijemce[i]}) e->setFixedWidth(sirka);
    }
    auto* tlacitka = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(btnOk);
    tlacitka->addWidget(btnStorno);
    lay->addLayout(tlacitka, 4, 0, 1, 9);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // As wide as the values ask (the heading wraps within them), as high as the wrapped
    // heading needs at that width.
    lay->activate();
    const int obrazovka = uOknoNaObrazovku::DA_NejvetsiOkno(this).width();
    // Values longer than the screen holds (a name of 255 characters, a municipality of
    // 60): the long texts give up width, the widest first and down to 120 px, so that the
    // window with its buttons stays on the screen; each shows the start of its text.
    for (int kolo = 0; kolo < 3; ++kolo) {
        const int navic = minimumSizeHint().width() - obrazovka;
        if (navic <= 0) break;
        int nejsirsi = -1, sirka = 0;
        for (int i = 0; i < 8; ++i) {
            const int s = qMax(edtOdesilatel[i]->minimumWidth(), edtPrijemce[i]->minimumWidth());
            if (dlouhy[i] && s > sirka) {
                nejsirsi = i;
                sirka = s;
            }
        }
        if (nejsirsi < 0 || sirka <= 120) break;
        const int nova = qMax(120, sirka - navic);
        for (QLineEdit* e : {edtOdesilatel[nejsirsi], edtPrijemce[nejsirsi]}) e->setMinimumWidth(qMin(e->minimumWidth(), nova));
        lay->invalidate();
        lay->activate();
    }
    const int w = std::min(std::max(minimumSizeHint().width(), 640), obrazovka);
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
