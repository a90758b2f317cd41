#include "fDAZnackaVyber.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uDAVrak.h"
#include "uGlobalEventHandler.h"

std::function<void()> TfrmDAZnackaVyber::OnSynchronizace;

namespace {

QString zprava(const std::exception& e) {
    const auto* de = dynamic_cast<const DAerror::Exception*>(&e);
    return de ? de->message() : QString::fromUtf8(e.what());
}

void pridej(QListWidget* pList, const QString& pNazev, const QString& pKod) {
    auto* i = new QListWidgetItem(pNazev, pList);
    i->setData(Qt::UserRole, pKod);
}

}  // namespace

TfrmDAZnackaVyber::TfrmDAZnackaVyber(QWidget* pOwner, db::Database* pDb) : QDialog(pOwner), FDb(pDb) {
    setWindowTitle(QStringLiteral("Tovární značky"));
    setMinimumSize(460, 200);
    lblVse = new QLabel(QStringLiteral("Seznam všech povolených značek"), this);
    lblVyber = new QLabel(QStringLiteral("Vlastní výběr značek"), this);
    lstVse = new QListWidget(this);
    lstVyber = new QListWidget(this);
    for (QListWidget* l : {lstVse, lstVyber}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setSortingEnabled(true);
        l->installEventFilter(this);
    }
    FStred = new QWidget(this);
    auto* sl = new QVBoxLayout(FStred);
    sl->setContentsMargins(0, 0, 0, 0);
    btnPridej = new QPushButton(QStringLiteral("Přidat značku  >"), FStred);
    btnPridejVse = new QPushButton(QStringLiteral("Přidat všechny  >>"), FStred);
    btnNejcastejsi = new QPushButton(QStringLiteral("Přidat 15 nejčastějších  >"), FStred);
    btnOdeber = new QPushButton(QStringLiteral("<  Odebrat značku"), FStred);
    btnOdeberVse = new QPushButton(QStringLiteral("<<  Odebrat všechny"), FStred);
    for (QPushButton* b : {btnPridej, btnPridejVse, btnNejcastejsi, btnOdeber, btnOdeberVse})
        sl->addWidget(b);
    FStred->adjustSize();
    FDole = new QWidget(this);
    auto* dl = new QHBoxLayout(FDole);
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), FDole);
    btnStorno = new QPushButton(QStringLiteral("Storno"), FDole);
    dl->addStretch();
    dl->addWidget(btnOk);
    dl->addWidget(btnStorno);
    FDole->adjustSize();

    guard::connect(DAlog::lcTransport(), btnPridej, &QPushButton::clicked, this,
                   [this] { Presun(lstVse, lstVyber); });
    guard::connect(DAlog::lcTransport(), btnOdeber, &QPushButton::clicked, this,
                   [this] { Presun(lstVyber, lstVse); });
    guard::connect(DAlog::lcTransport(), btnPridejVse, &QPushButton::clicked, this,
                   [this] { PresunVse(lstVse, lstVyber); });
    guard::connect(DAlog::lcTransport(), btnOdeberVse, &QPushButton::clicked, this,
                   [this] { PresunVse(lstVyber, lstVse); });
    guard::connect(DAlog::lcTransport(), btnNejcastejsi, &QPushButton::clicked, this,
                   [this] { PridejNejcastejsi(); });
    guard::connect(DAlog::lcTransport(), lstVse, &QListWidget::itemDoubleClicked, this,
                   [this] { Presun(lstVse, lstVyber); });
    guard::connect(DAlog::lcTransport(), lstVyber, &QListWidget::itemDoubleClicked, this,
                   [this] { Presun(lstVyber, lstVse); });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 420);
    Nacti();
    Stav();
}

void TfrmDAZnackaVyber::Nacti() {
    try {
        db::Transaction* t = FDb->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
        db::Query q(t);
        q.setSql(
            QStringLiteral("select KOD, NAZEV, ZOBRAZ_LOKALNI from VRAK_ZNACKAMAISOH where ZOBRAZ = 1 and "
                           "KOD <> '<NEUVEDENA ZNACKA>' order by NAZEV"));
        q.execQuery();
        for (; !q.eof(); q.next())
            pridej(q.asInt64(QStringLiteral("ZOBRAZ_LOKALNI")) != 0 ? lstVyber : lstVse,
                   q.asString(QStringLiteral("NAZEV")), q.asString(QStringLiteral("KOD")));
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBox(QStringLiteral("Nepodařilo se načíst seznam značek!\r\n\r\n") + zprava(e),
                              QStringLiteral("Chyba"), RIdiro::MB_ICONINFORMATION);
    }
    FPuvodniVse = Polozky(lstVse);
    FPuvodniVyber = Polozky(lstVyber);
}

QStringList TfrmDAZnackaVyber::Polozky(const QListWidget* pList) {
    QStringList r;
    for (int i = 0; i < pList->count(); ++i)
        r << QStringLiteral("%1=%2").arg(pList->item(i)->text(),
                                         pList->item(i)->data(Qt::UserRole).toString());
    return r;
}

void TfrmDAZnackaVyber::Stav() {
    btnPridej->setEnabled(lstVse->count() > 0);
    btnPridejVse->setEnabled(lstVse->count() > 0);
    btnOdeber->setEnabled(lstVyber->count() > 0);
    btnOdeberVse->setEnabled(lstVyber->count() > 0);
}

void TfrmDAZnackaVyber::Presun(QListWidget* pZ, QListWidget* pDo) {
    int prvni = -1;
    for (int i = pZ->count() - 1; i >= 0; --i) {
        if (!pZ->item(i)->isSelected()) continue;
        QListWidgetItem* it = pZ->takeItem(i);
        it->setSelected(false);
        pDo->addItem(it);
        prvni = i;
    }
    if (prvni >= 0) {
        FZmeneno = true;
        pZ->clearSelection();
        if (pZ->count() > 0) {
            const int r = std::min(prvni, pZ->count() - 1);
            pZ->setCurrentRow(r);
            pZ->item(r)->setSelected(true);
        }
    }
    Stav();
}

void TfrmDAZnackaVyber::PresunVse(QListWidget* pZ, QListWidget* pDo) {
    if (pZ->count() == 0) return;
    while (pZ->count() > 0) pDo->addItem(pZ->takeItem(0));
    FZmeneno = true;
    Stav();
}

void TfrmDAZnackaVyber::PridejNejcastejsi() {
    if (TGeh::ProgIsOlm8() || TGeh::ProgIsOlm9()) {
        DAwait::DA_WaitShow(QStringLiteral("Probíhá synchronizace značek"), QString());
        try {
            if (OnSynchronizace)
                OnSynchronizace();
            else
                TDAVrak::SynchronizaceZnacek(true);
        } catch (const std::exception& e) {
            DAwait::DA_WaitClose();
            RIdiro::DA_BoxWarn(QStringLiteral("Chyba při synchronizaci číselníku značek!\r\n\r\n") +
                               zprava(e));
            return;
        }
        DAwait::DA_WaitClose();
    }
    db::Transaction* t = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral(
        "select first 15 KOD, NAZEV from VRAK_ZNACKAMAISOH order by CETNOST desc nulls last, NAZEV"));
    q.execQuery();
    for (; !q.eof(); q.next()) {
        const QString nazev = q.asString(QStringLiteral("NAZEV"));
        for (QListWidgetItem* i : lstVse->findItems(nazev, Qt::MatchExactly))
            delete lstVse->takeItem(lstVse->row(i));
        if (lstVyber->findItems(nazev, Qt::MatchExactly).isEmpty())
            pridej(lstVyber, nazev, q.asString(QStringLiteral("KOD")));
        FZmeneno = true;
    }
    Stav();
}

bool TfrmDAZnackaVyber::Uloz() {
    db::Transaction* t = FDb->defaultTransaction();
    try {
        db::TransactionGuard guard(t);
        db::Query q(t);
        q.setSql(
            QStringLiteral("update VRAK_ZNACKAMAISOH set ZOBRAZ_LOKALNI = :ZOBRAZ_LOKALNI where KOD = :KOD"));
        q.prepare();
        auto zapis = [&q](const QStringList& pTed, const QStringList& pPuvodne, int pHodnota) {
            for (const QString& p : pTed) {
                if (pPuvodne.contains(p)) continue;
                q.setParam(QStringLiteral("ZOBRAZ_LOKALNI"), pHodnota);
                q.setParam(QStringLiteral("KOD"), p.mid(p.lastIndexOf(QLatin1Char('=')) + 1));
                q.execQuery();
            }
        };
        zapis(Polozky(lstVse), FPuvodniVse, 0);
        zapis(Polozky(lstVyber), FPuvodniVyber, 1);
        guard.commitRetaining();
        FZmeneno = false;
        return true;
    } catch (const std::exception& e) {
        if (t->active()) t->rollbackRetaining();
        RIdiro::DA_MessageBox(QStringLiteral("Nepodařilo se uložit vybrané značky!\r\n\r\n") + zprava(e),
                              QStringLiteral("Chyba"), RIdiro::MB_ICONINFORMATION);
        return false;
    }
}

void TfrmDAZnackaVyber::done(int r) {
    if (FUzaviram) return QDialog::done(r);
    btnOk->setFocus();
    if (r == QDialog::Accepted) {
        Uloz();
    } else if (FZmeneno) {
        const int a =
            RIdiro::DA_MessageBox(QStringLiteral("Přejete si uložit změny?"), QStringLiteral("Dotaz"),
                                  RIdiro::MB_YESNOCANCEL | RIdiro::MB_ICONQUESTION);
        if (a == RIdiro::IDCANCEL) return;
        if (a == RIdiro::IDYES) Uloz();
    }
    FUzaviram = true;
    QDialog::done(r);
}

void TfrmDAZnackaVyber::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDAZnackaVyber::eventFilter(QObject* pObj, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(pEvent)->key();
        if (pObj == lstVse && (k == Qt::Key_Space || k == Qt::Key_Right)) {
            Presun(lstVse, lstVyber);
            return true;
        }
        if (pObj == lstVyber && (k == Qt::Key_Space || k == Qt::Key_Left)) {
            Presun(lstVyber, lstVse);
            return true;
        }
    }
    return QDialog::eventFilter(pObj, pEvent);
}

void TfrmDAZnackaVyber::Rozmisti() {
    const int w = width(), h = height();
    const int dole = FDole->sizeHint().height();
    FDole->setGeometry(0, h - dole, w, dole);
    const QSize s = FStred->sizeHint();
    const int sx = (w - s.width()) / 2;
    const int top = lblVse->sizeHint().height() + 10;
    const int spodek = h - dole - 5;
    FStred->setGeometry(sx, top + std::max(0, (spodek - top - s.height()) / 2), s.width(), s.height());
    lstVse->setGeometry(10, top, std::max(40, sx - 5 - 10), std::max(20, spodek - top));
    const int px = sx + s.width() + 5;
    lstVyber->setGeometry(px, top, std::max(40, w - 10 - px), std::max(20, spodek - top));
    lblVse->setGeometry(lstVse->x(), 5, lstVse->width(), lblVse->sizeHint().height());
    lblVyber->setGeometry(lstVyber->x(), 5, lstVyber->width(), lblVyber->sizeHint().height());
}

void TfrmDAZnackaVyber::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    Rozmisti();
}

void TfrmDAZnackaVyber::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    Rozmisti();
    if (lstVse->count() > 0) {
        lstVse->setCurrentRow(0);
        lstVse->item(0)->setSelected(true);
    }
}
