#include "FormFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>
#include <QTextEdit>
#include <QToolButton>
#include <QMetaObject>
#include <QRegularExpression>
#include <QMetaProperty>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "ATlmDbGrid.h"
#include "uDelkaPole.h"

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

// Whether a control is kept hidden: by itself or by a parent below pPo (a page of a
// stack that shows another page is not: the stack stands in its place).
bool skryty(const QWidget* pWidget, const QWidget* pPo) {
    for (const QWidget* w = pWidget; w && w != pPo; w = w->parentWidget()) {
        if (!w->isHidden()) continue;
        return !qobject_cast<const QStackedWidget*>(w->parentWidget());
    }
    return false;
}

// What a control holds beyond what it needs: a label, a button or a line edit beyond its
// usual width (a line edit's text included), a panel beyond what its layout asks.
// Lists, grids and memos give nothing.
int navicNezPotrebuje(const QWidget* pWidget) {
    if (qobject_cast<const QAbstractScrollArea*>(pWidget)) return 0;
    int potreba = pWidget->sizeHint().width();
    if (const auto* e = qobject_cast<const QLineEdit*>(pWidget))
        potreba = qMax(potreba, e->fontMetrics().horizontalAdvance(e->text()) + 12);
    else if (!qobject_cast<const QLabel*>(pWidget) && !qobject_cast<const QAbstractButton*>(pWidget) &&
             !jeKontejner(zakladQt(pWidget)))
        return 0;
    // A panel whose own read-only texts are cut needs all it has (its layout's hint
    // knows nothing of their texts).
    if (jeKontejner(zakladQt(pWidget)))
        for (const QLineEdit* e : pWidget->findChildren<const QLineEdit*>())
            if (e->isVisible() && e->isReadOnly() &&
                e->fontMetrics().horizontalAdvance(e->displayText()) + 12 > e->width())
                return 0;
    return potreba > 0 ? qMax(0, pWidget->width() - qMax(potreba, pWidget->minimumWidth())) : 0;
}

// The room a control's row (pSmer horizontal) or column (vertical) could give it: what
// no visible control of its parent covers beside it, above or below it (less the layout's
// spacing between them), in a row what the controls beside it hold beyond their needs,
// and so on for the parent in its own row or column, up to the window, which may be as
// wide and as high as the screen.
int volnoVeSmeru(const QWidget* pWidget, Qt::Orientation pSmer) {
    const bool radek = pSmer == Qt::Horizontal;
    const QWidget* rodic = pWidget->parentWidget();
    if (!rodic || pWidget->isWindow()) return 0;
    QRect vnitrek = rodic->contentsRect();
    int mezera = 0;
    if (const QLayout* l = rodic->layout()) {
        vnitrek = vnitrek.marginsRemoved(l->contentsMargins());
        const auto* g = qobject_cast<const QGridLayout*>(l);
        mezera = qMax(0, g ? (radek ? g->horizontalSpacing() : g->verticalSpacing()) : l->spacing());
    }
    // The extent along the direction and across it.
    const auto od = [radek](const QRect& r) { return radek ? r.left() : r.top(); };
    const auto po = [radek](const QRect& r) { return radek ? r.right() : r.bottom(); };
    const auto napricOd = [radek](const QRect& r) { return radek ? r.top() : r.left(); };
    const auto napricPo = [radek](const QRect& r) { return radek ? r.bottom() : r.right(); };
    const QRect g = pWidget->geometry();
    // The control itself (a helper of Qt's too, as a scroll area's viewport), then the
    // others beside it.
    QList<QPair<int, int>> useky{qMakePair(qMax(od(g), od(vnitrek)), qMin(po(g), po(vnitrek)))};
    int navic = 0;
    for (const QWidget* s : viditelneDeti(rodic)) {
        const QRect sg = s->geometry();
        if (s == pWidget || napricPo(sg) < napricOd(g) || napricOd(sg) > napricPo(g)) continue;
        useky << qMakePair(qMax(od(sg), od(vnitrek)), qMin(po(sg), po(vnitrek)));
        if (radek) navic += navicNezPotrebuje(s);
    }
    std::sort(useky.begin(), useky.end());
    int kryto = 0, mezer = 0, konec = od(vnitrek) - 1;
    bool prvni = true;
    for (const auto& u : useky) {
        if (u.second < u.first) continue;
        if (u.first > konec + 1 && !prvni) ++mezer;
        prvni = false;
        const int zacatek = qMax(u.first, konec + 1);
        if (u.second >= zacatek) {
            kryto += u.second - zacatek + 1;
            konec = u.second;
        }
    }
    const int delka = radek ? vnitrek.width() : vnitrek.height();
    const int tady = qMax(0, delka - kryto - mezer * mezera) + navic;
    // A window smaller than the screen may open larger.
    if (rodic->isWindow())
        return tady + qMax(0, radek ? kNejvetsiOkno.width() - rodic->width() : kNejvetsiOkno.height() - rodic->height());
    return tady + volnoVeSmeru(rodic, pSmer);
}

int volnoVRadku(const QWidget* pWidget) { return volnoVeSmeru(pWidget, Qt::Horizontal); }

// What a memo hides of its text at its size: the text's height with the document's
// margins less the viewport's; a plain memo that offers to scroll hides at least a pixel
// (it scrolls by lines, and a text exactly as high as its viewport still scrolls).
int skrytyText(const QAbstractScrollArea* pMemo) {
    const int ukazano = pMemo->viewport()->height();
    if (const auto* t = qobject_cast<const QTextEdit*>(pMemo)) return qCeil(t->document()->size().height()) - ukazano;
    const auto* p = static_cast<const QPlainTextEdit*>(pMemo);
    const QTextDocument* d = p->document();
    // The last block's rectangle holds the bottom margin.
    qreal v = d->documentMargin();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        if (b.isVisible()) v += d->documentLayout()->blockBoundingRect(b).height();
    const int skryto = qCeil(v) - ukazano;
    return p->verticalScrollBar()->maximum() > 0 ? qMax(1, skryto) : skryto;
}

// The texts of one control: labels, check boxes, buttons and group titles whole in
// their font, a line edit with a maximum length showing its first ten characters (or
// all of them), a memo three lines high, grid titles and the values of the rows shown whole.
void kontrolujTexty(const QWidget* pWidget, QStringList& pChyby) {
    const QFontMetrics fm(pWidget->font());
    const QString kdo = popis(pWidget);
    if (const auto* l = qobject_cast<const QLabel*>(pWidget)) {
        // A label whose buddy is hidden stands alone.
        if (const QWidget* b = l->buddy(); b && !l->text().trimmed().isEmpty() && skryty(b, b->window()))
            pChyby << QStringLiteral("%1: stojí bez svého pole (%2 je skryté)").arg(kdo, popis(b));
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
        // A text longer than the edit shows its start while the user is not in it: a
        // read-only one, and one a user may write in as it came with its record (a click
        // or Tab into it puts the cursor where the user wants it).
        const int text = fm.horizontalAdvance(e->displayText());
        if (!e->hasFocus() && e->cursorPosition() != 0 && text > obsah.width())
            pChyby << (e->isReadOnly() ? QStringLiteral("%1: ukazuje konec textu místo začátku").arg(kdo)
                                       : QStringLiteral("%1: ukazuje konec načteného textu místo začátku").arg(kdo));
        // A read-only text cut where its row or the window on the screen has the room
        // for it (a user cannot scroll it with the cursor keys without entering it).
        if (e->isReadOnly() && text > obsah.width()) {
            const int volno = volnoVRadku(e);
            if (text - obsah.width() <= volno)
                pChyby << QStringLiteral("%1: ukáže %2 px svého textu, ten potřebuje %3 px a jeho řádek a okno na "
                                         "obrazovce mají %4 px volných")
                              .arg(kdo).arg(obsah.width()).arg(text).arg(volno);
        }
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
        const auto* p = qobject_cast<const QPlainTextEdit*>(pWidget);
        const auto* t = qobject_cast<const QTextEdit*>(pWidget);
        const QTextDocument* d = p ? p->document() : t->document();
        // Three whole lines inside the document's margins above and below.
        const int potreba = 3 * fm.lineSpacing() + 2 * int(d->documentMargin());
        if (a->viewport()->height() < potreba)
            pChyby << QStringLiteral("%1: memo je vysoké %2 px, tři řádky potřebují %3 px")
                          .arg(kdo).arg(a->viewport()->height()).arg(potreba);
        // A memo that holds text is as wide as its text needs, up to 30 characters
        // (beyond them it wraps), where its row has the room.
        const QString text = p ? p->toPlainText() : t->toPlainText();
        if (text.trimmed().isEmpty()) return;
        // Its lines all shown where its column has the room for those it hides: blank
        // room above or below it, or the window's growth within the screen.
        const int skryto = skrytyText(a);
        const int volnoVyska = skryto > 0 ? volnoVeSmeru(pWidget, Qt::Vertical) : 0;
        if (skryto > 0 && skryto <= volnoVyska)
            pChyby << QStringLiteral("%1: memo skrývá %2 px svého textu, jeho sloupec a okno na obrazovce mají %3 px "
                                     "volných")
                          .arg(kdo).arg(skryto).arg(volnoVyska);
        const int ma = a->viewport()->width() - 2 * int(d->documentMargin());
        const int sirka = qMin(sirkaTextu(fm, text), 30 * fm.averageCharWidth());
        if (ma < sirka) {
            const int volno = volnoVRadku(pWidget);
            if (sirka - ma <= volno)
                pChyby << QStringLiteral("%1: memo ukáže řádek %2 px, jeho text potřebuje %3 px a jeho řádek má %4 px "
                                         "volných")
                              .arg(kdo).arg(ma).arg(sirka).arg(volno);
        }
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
        // titles and values need, or the grid shows blank room after its last column.
        const int prvni = qMax(0, t->rowAt(0));
        int posledni = t->rowAt(t->viewport()->height() - 1);
        if (posledni < 0) posledni = t->model()->rowCount() - 1;
        struct Sloupec {
            int index, potreba, oriznuto;
            QString priklad;
            int titulek = 0;  // what its title needs
        };
        QList<Sloupec> sloupce;
        int prebytek = 0;
        // The component set's grids keep room in every title for the arrow of a sort by
        // that column: no room to spare.
        const int sipka = t->inherits("TATlmDbGrid") ? SipkaWidth + 3 : 0;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
            const QString titulek = t->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            Sloupec s{i, qMax(sirkaTextu(hfm, titulek), sirkaTextu(gfm, titulek)) + 8 + sipka, 0, QString()};
            s.titulek = s.potreba;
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
        // The blank room after the last column (none where the columns scroll).
        prebytek += qMax(0, t->viewport()->width() - h->length());
        for (const Sloupec& s : sloupce) {
            const int ma = h->sectionSize(s.index);
            if (s.oriznuto > 0 && s.potreba - ma <= prebytek)
                pChyby << QStringLiteral("%1: sloupec \"%2\" ořezává hodnoty v %3 řádcích (\"%4\" potřebuje %5 px, má %6, "
                                         "ostatní sloupce a místo za posledním mají %7 px navíc)")
                              .arg(kdo, t->model()->headerData(s.index, Qt::Horizontal, Qt::DisplayRole).toString())
                              .arg(s.oriznuto)
                              .arg(s.priklad)
                              .arg(s.potreba)
                              .arg(ma)
                              .arg(prebytek);
        }
        // A cut column while another one is so wide that it could give the cut one what
        // it lacks and still be as wide as the cut one's values need (the wider gives
        // first): a short description cut beside a long name.
        for (const Sloupec& s : sloupce) {
            const int ma = h->sectionSize(s.index);
            if (s.oriznuto == 0) continue;
            const int chybi = s.potreba - ma;
            for (const Sloupec& o : sloupce) {
                const int oMa = h->sectionSize(o.index);
                if (o.index == s.index || oMa - chybi < qMax(s.potreba, o.titulek)) continue;
                pChyby << QStringLiteral("%1: sloupec \"%2\" ořezává hodnoty (\"%3\" potřebuje %4 px, má %5), sloupec "
                                         "\"%6\" má %7 px a dal by mu je")
                              .arg(kdo, t->model()->headerData(s.index, Qt::Horizontal, Qt::DisplayRole).toString(),
                                   s.priklad)
                              .arg(s.potreba)
                              .arg(ma)
                              .arg(t->model()->headerData(o.index, Qt::Horizontal, Qt::DisplayRole).toString())
                              .arg(oMa);
                break;
            }
        }
    }
}

bool jePopisek(QLayoutItem* pItem) {
    return pItem && qobject_cast<const QLabel*>(pItem->widget());
}

// The controls of a layout item, its own or those of its layout.
QList<const QWidget*> ovladaceVPolozce(QLayoutItem* pItem) {
    QList<const QWidget*> l;
    if (!pItem) return l;
    if (pItem->widget()) l << pItem->widget();
    if (const QLayout* s = pItem->layout())
        for (int i = 0; i < s->count(); ++i) l << ovladaceVPolozce(s->itemAt(i));
    return l;
}

// A visible label whose partners (the controls after it up to the next label or gap of
// its row) are all hidden.
void kontrolujPartnera(const QWidget* pRodic, const QLabel* pPopisek, const QList<QLayoutItem*>& pPartneri,
                       QStringList& pChyby) {
    QList<const QWidget*> ovladace;
    for (QLayoutItem* i : pPartneri) ovladace << ovladaceVPolozce(i);
    if (ovladace.isEmpty()) return;
    for (const QWidget* w : ovladace)
        if (!skryty(w, pRodic)) return;
    pChyby << QStringLiteral("%1: stojí bez svého pole (%2 je skryté)").arg(popis(pPopisek), popis(ovladace.first()));
}

// The labels of a layout and of the layouts inside it: each visible label with a hidden
// buddy, or whose row partner is hidden (a form row's field, the controls after it in a
// horizontal row or in the cells after it in a grid row), is told.
void kontrolujPopisky(const QWidget* pRodic, const QLayout* pLayout, QStringList& pChyby) {
    if (!pLayout) return;
    const auto viditelny = [pRodic](QLayoutItem* i) {
        return jePopisek(i) && !skryty(i->widget(), pRodic) && !static_cast<const QLabel*>(i->widget())->text().trimmed().isEmpty();
    };
    if (const auto* f = qobject_cast<const QFormLayout*>(pLayout)) {
        for (int r = 0; r < f->rowCount(); ++r) {
            QLayoutItem* l = f->itemAt(r, QFormLayout::LabelRole);
            if (viditelny(l)) kontrolujPartnera(pRodic, static_cast<const QLabel*>(l->widget()),
                                                {f->itemAt(r, QFormLayout::FieldRole)}, pChyby);
        }
    } else if (const auto* g = qobject_cast<const QGridLayout*>(pLayout)) {
        for (int i = 0; i < g->count(); ++i) {
            QLayoutItem* l = g->itemAt(i);
            if (!viditelny(l)) continue;
            int r, c, rs, cs;
            g->getItemPosition(i, &r, &c, &rs, &cs);
            QList<QLayoutItem*> partneri;
            for (int k = c + cs; k < g->columnCount(); ++k) {
                QLayoutItem* p = g->itemAtPosition(r, k);
                if (!p || jePopisek(p) || p->spacerItem()) break;
                if (partneri.contains(p)) continue;
                partneri << p;
                if (!ovladaceVPolozce(p).isEmpty()) {
                    bool vse = true;
                    for (const QWidget* w : ovladaceVPolozce(p)) vse = vse && skryty(w, pRodic);
                    if (!vse) break;
                }
            }
            kontrolujPartnera(pRodic, static_cast<const QLabel*>(l->widget()), partneri, pChyby);
        }
    } else if (const auto* b = qobject_cast<const QBoxLayout*>(pLayout);
               b && (b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft)) {
        for (int i = 0; i < b->count(); ++i) {
            if (!viditelny(b->itemAt(i))) continue;
            QList<QLayoutItem*> partneri;
            for (int k = i + 1; k < b->count(); ++k) {
                QLayoutItem* p = b->itemAt(k);
                if (jePopisek(p) || p->spacerItem()) break;
                partneri << p;
            }
            kontrolujPartnera(pRodic, static_cast<const QLabel*>(b->itemAt(i)->widget()), partneri, pChyby);
        }
    }
    for (int i = 0; i < pLayout->count(); ++i)
        if (const QLayout* s = pLayout->itemAt(i)->layout()) kontrolujPopisky(pRodic, s, pChyby);
}

void kontroluj(const QWidget* pWidget, QStringList& pChyby) {
    kontrolujTexty(pWidget, pChyby);
    const QString zaklad = zakladQt(pWidget);
    // A scroll area shows a part of its content: the content's own controls are
    // checked, and what it hides against the room the screen leaves its window.
    if (const auto* s = qobject_cast<const QScrollArea*>(pWidget)) {
        const QWidget* obsah = s->widget();
        if (!obsah || !obsah->isVisible()) return;
        // The content hidden in a direction in which the screen lets the window grow: the
        // window takes the room its content needs as far as the screen has it.
        const QSize skryto(obsah->width() - s->viewport()->width(), obsah->height() - s->viewport()->height());
        const QSize volno = kNejvetsiOkno - s->window()->size();
        if ((skryto.width() > 0 && volno.width() > 0) || (skryto.height() > 0 && volno.height() > 0))
            pChyby << QStringLiteral("%1 skrývá %2×%3 px svého obsahu, okno může na obrazovce narůst o %4×%5 px")
                          .arg(popis(s))
                          .arg(qMax(0, skryto.width()))
                          .arg(qMax(0, skryto.height()))
                          .arg(volno.width())
                          .arg(volno.height());
        kontroluj(obsah, pChyby);
        return;
    }
    if (qobject_cast<const QAbstractScrollArea*>(pWidget)) return;
    const auto* tabs = qobject_cast<const QTabWidget*>(pWidget);
    // The shown page of a tab widget lies in the widget's own stack (a helper of Qt's):
    // its controls are checked as any others.
    if (tabs && tabs->currentWidget() && tabs->currentWidget()->isVisible()) kontroluj(tabs->currentWidget(), pChyby);
    if (!tabs && !jeKontejner(zaklad)) return;
    kontrolujPopisky(pWidget, pWidget->layout(), pChyby);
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

// The widgets that show one of their pages: tab widgets and stacked widgets (not the
// stack inside a tab widget, whose tabs choose its page).
QTabWidget* jakoTaby(QWidget* pWidget) { return qobject_cast<QTabWidget*>(pWidget); }

bool jePrepinac(const QWidget* pWidget) {
    if (qobject_cast<const QTabWidget*>(pWidget)) return true;
    return qobject_cast<const QStackedWidget*>(pWidget) && !qobject_cast<const QTabWidget*>(pWidget->parentWidget());
}

int pocetStran(QWidget* pPrepinac) {
    if (QTabWidget* t = jakoTaby(pPrepinac)) return t->count();
    return static_cast<QStackedWidget*>(pPrepinac)->count();
}

int aktualniStrana(QWidget* pPrepinac) {
    if (QTabWidget* t = jakoTaby(pPrepinac)) return t->currentIndex();
    return static_cast<QStackedWidget*>(pPrepinac)->currentIndex();
}

void nastavStranu(QWidget* pPrepinac, int pStrana) {
    if (QTabWidget* t = jakoTaby(pPrepinac)) t->setCurrentIndex(pStrana);
    else static_cast<QStackedWidget*>(pPrepinac)->setCurrentIndex(pStrana);
}

// Whether a user can open the page: a tab shown and enabled (every page of a stack).
bool otevritelna(QWidget* pPrepinac, int pStrana) {
    if (QTabWidget* t = jakoTaby(pPrepinac)) return t->isTabVisible(pStrana) && t->isTabEnabled(pStrana);
    return true;
}

QString nazevStrany(QWidget* pPrepinac, int pStrana) {
    if (QTabWidget* t = jakoTaby(pPrepinac)) return bezAmpersandu(t->tabText(pStrana));
    const QWidget* w = static_cast<QStackedWidget*>(pPrepinac)->widget(pStrana);
    const QString jmeno = pPrepinac->objectName().isEmpty() ? QStringLiteral("stránky") : pPrepinac->objectName();
    return w && !w->objectName().isEmpty() ? w->objectName() : QStringLiteral("%1 %2").arg(jmeno).arg(pStrana + 1);
}

// The switch and page a widget lies on, nearest first, up to the window.
QList<QPair<QWidget*, int>> cestaKeStrane(QWidget* pWidget, const QWidget* pOkno) {
    QList<QPair<QWidget*, int>> cesta;
    for (QWidget* w = pWidget; w && w != pOkno; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        QWidget* prepinac = qobject_cast<QTabWidget*>(stack->parentWidget()) ? stack->parentWidget() : stack;
        cesta << qMakePair(prepinac, stack->indexOf(w));
    }
    return cesta;
}

}  // namespace

QStringList ChybyVsechStran(QWidget& pOkno, const std::function<void(const QString& pStrana)>& pStrana) {
    const auto zpracuj = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    QStringList chyby = Chyby(pOkno);
    if (pStrana) pStrana(QString());
    QList<QWidget*> prepinace;
    for (QWidget* w : pOkno.findChildren<QWidget*>())
        if (jePrepinac(w) && w->window() == &pOkno) prepinace << w;
    QList<int> puvodni;
    for (QWidget* p : prepinace) puvodni << aktualniStrana(p);
    const auto obnov = [&] {
        for (int i = prepinace.size(); i-- > 0;)
            if (aktualniStrana(prepinace[i]) != puvodni[i]) nastavStranu(prepinace[i], puvodni[i]);
    };
    QSet<QString> videne(chyby.cbegin(), chyby.cend());
    // The pages seen: those shown with the window as it stands, then with each visit.
    QSet<QPair<QWidget*, int>> navstivene;
    const auto oznacZobrazene = [&] {
        for (QWidget* p : prepinace)
            if (p->isVisible()) navstivene.insert(qMakePair(p, aktualniStrana(p)));
    };
    oznacZobrazene();
    for (QWidget* p : prepinace) {
        for (int i = 0; i < pocetStran(p); ++i) {
            if (navstivene.contains(qMakePair(p, i)) || !otevritelna(p, i)) continue;
            obnov();
            const auto cesta = cestaKeStrane(p, &pOkno);
            bool dosazitelna = true;
            for (int c = cesta.size(); c-- > 0;) {
                if (!otevritelna(cesta[c].first, cesta[c].second)) dosazitelna = false;
                nastavStranu(cesta[c].first, cesta[c].second);
            }
            nastavStranu(p, i);
            zpracuj();
            // A switch the window hides (or one on a page no user opens) is not seen.
            if (!dosazitelna || !p->isVisible()) break;
            oznacZobrazene();
            QStringList nazev;
            for (int c = cesta.size(); c-- > 0;) nazev << nazevStrany(cesta[c].first, cesta[c].second);
            nazev << nazevStrany(p, i);
            const QString strana = nazev.join(QStringLiteral(" / "));
            for (const QString& e : Chyby(pOkno))
                if (!videne.contains(e)) {
                    videne.insert(e);
                    chyby << QStringLiteral("strana \"%1\": %2").arg(strana, e);
                }
            if (pStrana) pStrana(strana);
        }
    }
    obnov();
    zpracuj();
    return chyby;
}

QString Nejdelsi(int pZnaku, bool pSlovo) {
    const QString zaklad = pSlovo ? QStringLiteral("MŠŽWĚQŮ")
                                  : QStringLiteral("Technické služby města Valašské Meziříčí, příspěvková organizace "
                                                   "Žďár nad Sázavou – Mšeno u Mělníka ");
    QString t;
    while (t.size() < pZnaku) t += zaklad;
    t.truncate(pZnaku);
    // No blank at the end: a stored value would lose it.
    if (!t.isEmpty() && t.back().isSpace()) t.back() = QLatin1Char('W');
    return t;
}

QStringList ChybyDelek(const QWidget& pOkno, const TDelkaSloupce& pDelka) {
    QStringList chyby;
    for (const QWidget* w : pOkno.findChildren<QWidget*>()) {
        const auto* e = qobject_cast<const QLineEdit*>(w);
        const auto* m = qobject_cast<const QPlainTextEdit*>(w);
        const auto* t = qobject_cast<const QTextEdit*>(w);
        if (!e && !m && !t) continue;
        if (e && (qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) ||
                  qobject_cast<const QComboBox*>(e->parentWidget())))
            continue;
        const QString sloupec = uAKomponenty::StoredColumn(w);
        const int limit = uAKomponenty::MaxLength(w);
        const bool piseSe = (e && !e->isReadOnly()) || (m && !m->isReadOnly()) || (t && !t->isReadOnly());
        if (sloupec.isEmpty()) {
            if ((m || t) && piseSe && limit == 0)
                chyby << QStringLiteral("%1: memo bere text libovolné délky a nenese sloupec, do kterého se ukládá")
                             .arg(popis(w));
            continue;
        }
        const int delka = pDelka(sloupec);
        if (delka == 0)
            chyby << QStringLiteral("%1: sloupec %2 v databázi není").arg(popis(w), sloupec);
        else if (delka > 0 && (limit == 0 || limit > delka))
            chyby << QStringLiteral("%1: bere %2, sloupec %3 jich má %4")
                         .arg(popis(w),
                              limit == 0 ? QStringLiteral("text libovolné délky")
                                         : QStringLiteral("%1 znaků").arg(limit),
                              sloupec)
                         .arg(delka);
    }
    return chyby;
}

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
    chyby.removeDuplicates();
    return chyby;
}

}  // namespace formfit
