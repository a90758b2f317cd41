#include "FormFit.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QMetaObject>
#include <QMetaProperty>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

namespace formfit {

namespace {

// The Qt class a widget is built on: the first class of its chain that Qt declares.
QString zakladQt(const QWidget* pWidget) {
    for (const QMetaObject* m = pWidget->metaObject(); m; m = m->superClass()) {
        const QString n = QString::fromLatin1(m->className());
        if (n.size() > 1 && n.at(0) == QLatin1Char('Q') && n.at(1).isUpper()) return n;
    }
    return QString();
}

// Widgets whose children are laid out by the program: their neighbours are checked.
bool jeKontejner(const QString& pZaklad) {
    static const QStringList kontejnery = {QStringLiteral("QWidget"),     QStringLiteral("QFrame"),
                                           QStringLiteral("QDialog"),     QStringLiteral("QGroupBox"),
                                           QStringLiteral("QMainWindow"), QStringLiteral("QStackedWidget"),
                                           QStringLiteral("QSplitter"),   QStringLiteral("QToolBox")};
    return kontejnery.contains(pZaklad);
}

// Children that are no control of the window's own.
bool pomocnik(const QWidget* pWidget) {
    const QString z = zakladQt(pWidget);
    return pWidget->isWindow() || z == QLatin1String("QSizeGrip") || z == QLatin1String("QRubberBand") ||
           z == QLatin1String("QFocusFrame") || z == QLatin1String("QSplitterHandle") ||
           pWidget->objectName().startsWith(QLatin1String("qt_"));
}

QString popis(const QWidget* pWidget) {
    QString t = QString::fromLatin1(pWidget->metaObject()->className());
    if (!pWidget->objectName().isEmpty()) t += QLatin1Char(' ') + pWidget->objectName();
    for (const char* vlastnost : {"text", "title"}) {
        const int i = pWidget->metaObject()->indexOfProperty(vlastnost);
        if (i < 0) continue;
        const QString text = pWidget->metaObject()->property(i).read(pWidget).toString();
        if (!text.isEmpty()) {
            t += QStringLiteral(" \"") + text.left(40) + QLatin1Char('"');
            break;
        }
    }
    return t;
}

QString obdelnik(const QRect& r) {
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QList<QWidget*> viditelneDeti(const QWidget* pRodic) {
    QList<QWidget*> l;
    for (QObject* o : pRodic->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isVisible() && !pomocnik(w)) l << w;
    }
    return l;
}

void kontroluj(const QWidget* pWidget, QStringList& pChyby) {
    const QString zaklad = zakladQt(pWidget);
    // A scroll area shows a part of its content: the content's own controls are
    // checked, its size against the viewport is not.
    if (const auto* s = qobject_cast<const QScrollArea*>(pWidget)) {
        if (s->widget() && s->widget()->isVisible()) kontroluj(s->widget(), pChyby);
        return;
    }
    if (qobject_cast<const QAbstractScrollArea*>(pWidget)) return;
    const bool tabs = qobject_cast<const QTabWidget*>(pWidget) != nullptr;
    if (!tabs && !jeKontejner(zaklad)) return;
    if (const QLayout* l = pWidget->layout()) {
        const QSize min = l->totalMinimumSize();
        const bool vyskaDleSirky = l->hasHeightForWidth();
        const int minVyska = vyskaDleSirky ? l->totalHeightForWidth(pWidget->width()) : min.height();
        if (pWidget->width() < min.width() || (minVyska > 0 && pWidget->height() < qMin(minVyska, min.height())))
            pChyby << QStringLiteral("%1 je menší %2×%3 než jeho obsah %4×%5")
                          .arg(popis(pWidget))
                          .arg(pWidget->width())
                          .arg(pWidget->height())
                          .arg(min.width())
                          .arg(qMin(minVyska, min.height()));
    }
    const QList<QWidget*> deti = viditelneDeti(pWidget);
    const QRect vnitrek(QPoint(0, 0), pWidget->size());
    for (int i = 0; i < deti.size(); ++i) {
        const QWidget* a = deti.at(i);
        const QRect g = a->geometry();
        if (g.width() <= 0 || g.height() <= 0)
            pChyby << QStringLiteral("%1 nemá místo %2").arg(popis(a), obdelnik(g));
        else if (!vnitrek.contains(g))
            pChyby << QStringLiteral("%1 %2 leží mimo %3 %4").arg(popis(a), obdelnik(g), popis(pWidget), obdelnik(vnitrek));
        // The tab bar of a tab widget lies over the frame of its pages by the style.
        if (!tabs)
            for (int j = i + 1; j < deti.size(); ++j) {
                const QWidget* b = deti.at(j);
                if (g.intersects(b->geometry()))
                    pChyby << QStringLiteral("%1 %2 překrývá %3 %4")
                                  .arg(popis(a), obdelnik(g), popis(b), obdelnik(b->geometry()));
            }
        kontroluj(a, pChyby);
    }
}

}  // namespace

QStringList Chyby(const QWidget& pOkno) {
    QStringList chyby;
    if (!pOkno.isVisible()) return {QStringLiteral("okno se neukázalo")};
    if (pOkno.width() > kNejvetsiOkno.width() || pOkno.height() > kNejvetsiOkno.height())
        chyby << QStringLiteral("okno se otvírá %1×%2, větší než %3×%4")
                     .arg(pOkno.width())
                     .arg(pOkno.height())
                     .arg(kNejvetsiOkno.width())
                     .arg(kNejvetsiOkno.height());
    kontroluj(&pOkno, chyby);
    return chyby;
}

}  // namespace formfit
