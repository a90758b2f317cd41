#include "uOknoNaObrazovku.h"

#include <cmath>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include "uAKomponenty.h"

namespace uOknoNaObrazovku {

namespace {

// The title bar and the frame the desktop adds around a window.
constexpr int cRamVyska = 28;

}  // namespace

QSize DA_NejvetsiOkno(const QWidget* pOkno) {
    QSize max = cNejvetsiOkno;
    const QScreen* s = pOkno ? pOkno->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    if (s) {
        const QRect r = s->availableGeometry();
        max = max.boundedTo(QSize(r.width(), r.height() - cRamVyska));
    }
    return max;
}

QScrollArea* DA_PosuvnaOblast(QWidget* pObsah, QWidget* pRodic) {
    auto* oblast = new QScrollArea(pRodic);
    oblast->setObjectName(pObsah->objectName().isEmpty() ? QStringLiteral("sbObsah")
                                                         : QStringLiteral("sb") + pObsah->objectName());
    oblast->setFrameShape(QFrame::NoFrame);
    oblast->setWidgetResizable(true);
    oblast->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    oblast->setWidget(pObsah);
    return oblast;
}

void DA_VelikostNaObrazovku(QWidget* pOkno, QScrollArea* pOblast) {
    if (!pOkno) return;
    if (pOkno->layout()) pOkno->layout()->activate();
    QSize chce = pOkno->sizeHint();
    if (pOblast && pOblast->widget()) {
        // The area asks for less than its content: the window asks for the whole content.
        const QSize obsah = pOblast->widget()->sizeHint().expandedTo(pOblast->widget()->minimumSizeHint());
        const int lista = pOblast->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pOblast);
        const QSize oblast = pOblast->sizeHint();
        chce.rwidth() += qMax(0, obsah.width() + lista - oblast.width());
        chce.rheight() += qMax(0, obsah.height() - oblast.height());
    }
    chce = chce.expandedTo(pOkno->minimumSize()).boundedTo(DA_NejvetsiOkno(pOkno));
    pOkno->resize(chce);
    // A window placed for its former size keeps its place as far as it stays on the screen.
    const QScreen* s = pOkno->isWindow() ? pOkno->screen() : nullptr;
    if (s && pOkno->testAttribute(Qt::WA_Moved)) {
        const QRect r = s->availableGeometry();
        QPoint p = pOkno->pos();
        p.setX(qBound(r.left(), p.x(), qMax(r.left(), r.right() + 1 - chce.width())));
        p.setY(qBound(r.top(), p.y(), qMax(r.top(), r.bottom() + 1 - cRamVyska - chce.height())));
        pOkno->move(p);
    }
}

void DA_SirkaPodleTextu(QWidget* pOkno) {
    if (!pOkno || !pOkno->isVisible()) return;
    const int nejvic = DA_NejvetsiOkno(pOkno).width();
    // What the edits lack for their texts: the most any of them lacks.
    const auto chybi = [pOkno] {
        // The layouts at the window's present width (a resize event of a window may come
        // later from the window system).
        if (QLayout* l = pOkno->layout()) {
            l->invalidate();
            l->activate();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        int nejvice = 0;
        for (const QLineEdit* e : pOkno->findChildren<QLineEdit*>()) {
            if (!e->isVisible() || e->text().isEmpty() || e->window() != pOkno) continue;
            if (qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) ||
                qobject_cast<const QComboBox*>(e->parentWidget()))
                continue;
            nejvice = qMax(nejvice, uAKomponenty::EditWidthForText(e, e->text()) + 1 - e->width());
        }
        return nejvice;
    };
    // The layouts share the added width among their columns: each round adds what is
    // lacking in the measure the last round's width came to the edits.
    int lack = chybi();
    double podil = 1.0;
    for (int kolo = 0; kolo < 6 && lack > 0 && pOkno->width() < nejvic; ++kolo) {
        const int pred = pOkno->width();
        const int nova = qMin(nejvic, pred + qMax(1, int(std::ceil(lack / podil))));
        pOkno->resize(nova, pOkno->height());
        const int dal = chybi();
        const int pridano = pOkno->width() - pred;
        if (pridano <= 0 || dal >= lack) break;
        podil = qBound(0.05, double(lack - dal) / pridano, 1.0);
        lack = dal;
    }
}

}  // namespace uOknoNaObrazovku
