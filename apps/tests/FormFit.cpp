#include "FormFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QMetaObject>
#include <QRegularExpression>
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

// A text without the mnemonic ampersands, as drawn.
QString bezAmpersandu(QString pText) {
    pText.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    pText.remove(QLatin1Char('&'));
    pText.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return pText;
}

// The widest line of a text in a font.
int sirkaTextu(const QFontMetrics& pFm, const QString& pText) {
    int w = 0;
    for (const QString& radek : pText.split(QLatin1Char('\n'))) w = qMax(w, pFm.horizontalAdvance(radek));
    return w;
}

// The texts of one control: labels, check boxes, buttons and group titles whole in
// their font, a line edit with a maximum length showing its first ten characters (or
// all of them), a memo three lines high, grid titles and the values of the rows shown whole.
void kontrolujTexty(const QWidget* pWidget, QStringList& pChyby) {
    const QFontMetrics fm(pWidget->font());
    const QString kdo = popis(pWidget);
    if (const auto* l = qobject_cast<const QLabel*>(pWidget)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) return;
        const QRect r = l->contentsRect();
        const QString text = bezAmpersandu(l->text());
        if (l->wordWrap()) {
            const int potreba = l->heightForWidth(l->width());
            if (potreba > l->height())
                pChyby << QStringLiteral("%1: zalomený text potřebuje výšku %2, má %3").arg(kdo).arg(potreba).arg(l->height());
            // A single word longer than the label is cut even when wrapped.
            for (const QString& slovo : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(slovo) > r.width() - 2 * l->margin() - qMax(0, l->indent())) {
                    pChyby << QStringLiteral("%1: slovo \"%2\" je širší než popisek %3").arg(kdo, slovo).arg(r.width());
                    break;
                }
            return;
        }
        const int sirka = sirkaTextu(fm, text) + 2 * l->margin() + qMax(0, l->indent());
        const int vyska = fm.height() * int(text.count(QLatin1Char('\n')) + 1);
        if (sirka > r.width() || vyska > r.height() + 2)
            pChyby << QStringLiteral("%1: text %2×%3 se nevejde do %4×%5")
                          .arg(kdo).arg(sirka).arg(vyska).arg(r.width()).arg(r.height());
        return;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(pWidget)) {
        const QString text = bezAmpersandu(b->text());
        if (text.isEmpty()) return;
        if (const auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        int potreba = sirkaTextu(fm, text);
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            const QStyle::PixelMetric ind = qobject_cast<const QCheckBox*>(b) ? QStyle::PM_IndicatorWidth
                                                                               : QStyle::PM_ExclusiveIndicatorWidth;
            const QStyle::PixelMetric mezera = qobject_cast<const QCheckBox*>(b) ? QStyle::PM_CheckBoxLabelSpacing
                                                                                  : QStyle::PM_RadioButtonLabelSpacing;
            potreba += b->style()->pixelMetric(ind, nullptr, b) + b->style()->pixelMetric(mezera, nullptr, b);
        } else if (qobject_cast<const QPushButton*>(b)) {
            // The text and the icon inside the button's contents (the style's frame off).
            QStyleOptionButton o;
            o.initFrom(b);
            o.rect = b->rect();
            const QRect obsah = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            if (!b->icon().isNull()) potreba += b->iconSize().width() + 4;
            potreba += b->width() - obsah.width();
        } else {
            potreba += 6;
            if (!b->icon().isNull()) potreba += b->iconSize().width() + 4;
        }
        if (potreba > b->width())
            pChyby << QStringLiteral("%1: text potřebuje šířku %2, má %3").arg(kdo).arg(potreba).arg(b->width());
        return;
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(pWidget)) {
        const QString text = bezAmpersandu(g->title());
        if (text.isEmpty()) return;
        int potreba = fm.horizontalAdvance(text) + 8;
        if (g->isCheckable())
            potreba += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) +
                       g->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, g);
        if (potreba > g->width())
            pChyby << QStringLiteral("%1: nadpis potřebuje šířku %2, má %3").arg(kdo).arg(potreba).arg(g->width());
        return;
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(pWidget)) {
        // The edits inside spin boxes, combo boxes and date edits have no maximum of their own.
        if (qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<const QComboBox*>(e->parentWidget()))
            return;
        QStyleOptionFrame o;
        o.initFrom(e);
        o.rect = e->rect();
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const QRect obsah = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e)
                                .marginsRemoved(e->textMargins())
                                .adjusted(2, 0, -2, 0);  // the edit's own horizontal margin
        // A read-only text longer than the edit shows its start.
        if (e->isReadOnly() && !e->hasFocus() && e->cursorPosition() != 0 &&
            fm.horizontalAdvance(e->displayText()) > obsah.width())
            pChyby << QStringLiteral("%1: ukazuje konec textu místo začátku").arg(kdo);
        if (e->maxLength() >= 32767 || e->maxLength() <= 0) return;
        const int znaku = qMin(10, e->maxLength());
        const int potreba = fm.horizontalAdvance(QString(znaku, QLatin1Char('0')));
        if (potreba > obsah.width())
            pChyby << QStringLiteral("%1: ukáže jen %2 px z %3 znaků (potřebuje %4 px)")
                          .arg(kdo).arg(obsah.width()).arg(znaku).arg(potreba);
        return;
    }
    if (qobject_cast<const QPlainTextEdit*>(pWidget) || qobject_cast<const QTextEdit*>(pWidget)) {
        const auto* a = static_cast<const QAbstractScrollArea*>(pWidget);
        const int potreba = 3 * fm.lineSpacing();
        if (a->viewport()->height() < potreba)
            pChyby << QStringLiteral("%1: memo je vysoké %2 px, tři řádky potřebují %3 px")
                          .arg(kdo).arg(a->viewport()->height()).arg(potreba);
        return;
    }
    if (const auto* t = qobject_cast<const QTableView*>(pWidget)) {
        const QHeaderView* h = t->horizontalHeader();
        if (!h || !h->isVisible() || !t->model()) return;
        const QFontMetrics hfm(h->font());
        const QFontMetrics gfm(t->font());
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
            const QString text = t->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            // The attachments' column shows a paper clip for its title, not its name.
            if (text.isEmpty() || text == QLatin1String("c_Prilohy")) continue;
            // The title in the wider of the header's and the grid's font, 4 px margins.
            const int potreba = qMax(sirkaTextu(hfm, text), sirkaTextu(gfm, text)) + 8;
            if (potreba > h->sectionSize(i))
                pChyby << QStringLiteral("%1: nadpis sloupce \"%2\" potřebuje %3 px, má %4")
                              .arg(kdo, text).arg(potreba).arg(h->sectionSize(i));
        }
        // The values of the rows shown whole in their font, 2 px margins each side, where
        // the grid has the room: a column is cut while the others hold more than their
        // titles and values need.
        const int prvni = qMax(0, t->rowAt(0));
        int posledni = t->rowAt(t->viewport()->height() - 1);
        if (posledni < 0) posledni = t->model()->rowCount() - 1;
        struct Sloupec {
            int index, potreba, oriznuto;
            QString priklad;
        };
        QList<Sloupec> sloupce;
        int prebytek = 0;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
            const QString titulek = t->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            Sloupec s{i, qMax(sirkaTextu(hfm, titulek), sirkaTextu(gfm, titulek)) + 8, 0, QString()};
            int nejvic = 0;
            for (int r = prvni; r <= posledni; ++r) {
                const QModelIndex ix = t->model()->index(r, i);
                const QString hodnota = ix.data(Qt::DisplayRole).toString();
                if (hodnota.isEmpty()) continue;
                const QVariant pismo = ix.data(Qt::FontRole);
                const QFontMetrics vfm(pismo.canConvert<QFont>() ? pismo.value<QFont>() : t->font());
                const int potreba = sirkaTextu(vfm, hodnota) + 4;
                if (potreba > h->sectionSize(i)) ++s.oriznuto;
                if (potreba > nejvic) {
                    nejvic = potreba;
                    s.priklad = hodnota;
                }
            }
            s.potreba = qMax(s.potreba, nejvic);
            prebytek += qMax(0, h->sectionSize(i) - s.potreba);
            sloupce << s;
        }
        for (const Sloupec& s : sloupce) {
            const int ma = h->sectionSize(s.index);
            if (s.oriznuto > 0 && s.potreba - ma <= prebytek)
                pChyby << QStringLiteral("%1: sloupec \"%2\" ořezává hodnoty v %3 řádcích (\"%4\" potřebuje %5 px, má %6, "
                                         "ostatní sloupce mají %7 px navíc)")
                              .arg(kdo, t->model()->headerData(s.index, Qt::Horizontal, Qt::DisplayRole).toString())
                              .arg(s.oriznuto)
                              .arg(s.priklad)
                              .arg(s.potreba)
                              .arg(ma)
                              .arg(prebytek);
        }
    }
}

void kontroluj(const QWidget* pWidget, QStringList& pChyby) {
    kontrolujTexty(pWidget, pChyby);
    const QString zaklad = zakladQt(pWidget);
    // A scroll area shows a part of its content: the content's own controls are
    // checked, its size against the viewport is not.
    if (const auto* s = qobject_cast<const QScrollArea*>(pWidget)) {
        if (s->widget() && s->widget()->isVisible()) kontroluj(s->widget(), pChyby);
        return;
    }
    if (qobject_cast<const QAbstractScrollArea*>(pWidget)) return;
    const auto* tabs = qobject_cast<const QTabWidget*>(pWidget);
    // The shown page of a tab widget lies in the widget's own stack (a helper of Qt's):
    // its controls are checked as any others.
    if (tabs && tabs->currentWidget() && tabs->currentWidget()->isVisible()) kontroluj(tabs->currentWidget(), pChyby);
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
