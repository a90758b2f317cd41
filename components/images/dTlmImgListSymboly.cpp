/*
 * Draws small symbols with QPainter calls and finds them by their index in the image list. A table
 * links an index and a name to a drawing function; Symbol looks up one row and Symboly hands out
 * the whole table. The drawing functions are put together from shared helpers for a sheet of
 * paper, an arrow badge, a horizontal arrow and stacked bars. Helpers leave their pen and brush
 * set in the painter, so what is drawn next has to set its own. Later shapes cover earlier ones,
 * which makes the order of calls part of the picture.
 */
#include "dTlmImgListSymboly.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace dTlmImgList {

namespace {

// The palette shared by all the symbols; outlines are mostly darker shades computed from these, so
// a changed colour carries its outline with it.
const QColor cObrys(85, 85, 85);
const QColor cPapir(255, 255, 255);
const QColor cRadek(160, 160, 160);
const QColor cModra(47, 111, 181);
const QColor cZelena(58, 154, 58);
const QColor cCervena(200, 50, 45);
const QColor cOranzova(224, 138, 30);
const QColor cFialova(123, 79, 176);
const QColor cZluta(245, 217, 10);

// Round joins and caps keep corners and line ends soft when the symbol is scaled up.
QPen pero(const QColor& pBarva, qreal pSirka = 1.0) {
    QPen p(pBarva, pSirka);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// A sheet of paper with a folded corner and lines of text.
void list(QPainter& p, const QRectF& r, const QColor& pPapir = cPapir) {
    // The fold takes a third of the shorter side: a sheet of 9 x 11 gets a fold of 3.
    const qreal ohyb = std::min(r.width(), r.height()) / 3.0;
    QPainterPath obrys;
    obrys.moveTo(r.topLeft());
    obrys.lineTo(r.right() - ohyb, r.top());
    obrys.lineTo(r.right(), r.top() + ohyb);
    obrys.lineTo(r.bottomRight());
    obrys.lineTo(r.bottomLeft());
    obrys.closeSubpath();
    p.setPen(pero(cObrys));
    p.setBrush(pPapir);
    p.drawPath(obrys);
    QPainterPath roh;
    roh.moveTo(r.right() - ohyb, r.top());
    roh.lineTo(r.right() - ohyb, r.top() + ohyb);
    roh.lineTo(r.right(), r.top() + ohyb);
    p.setBrush(Qt::NoBrush);
    p.drawPath(roh);
    p.setPen(pero(cRadek));
    // Lines start below the fold and stop 1.5 units short of the bottom edge. For a sheet at 5.5,
    // 4.5 of 9 x 11 they lie at 9.5 and 12; the next, 14.5, would pass the limit of 14.
    for (qreal y = r.top() + ohyb + 2; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// A round badge with a white arrow pointing up (pNahoru) or down.
void odznakSeSipkou(QPainter& p, const QPointF& pStred, qreal pPolomer, const QColor& pBarva, bool pNahoru) {
    p.setPen(pero(pBarva.darker(140)));
    p.setBrush(pBarva);
    p.drawEllipse(pStred, pPolomer, pPolomer);
    const qreal s = pPolomer * 0.6;
    // The y axis of the painter points down, so -1 puts the tip above the centre. With radius 7
    // around (8, 8) the arrow runs from 12.2 up to 3.8.
    const qreal smer = pNahoru ? -1 : 1;
    QPolygonF sipka;
    sipka << QPointF(pStred.x(), pStred.y() + smer * s) << QPointF(pStred.x() - s, pStred.y())
          << QPointF(pStred.x() - s * 0.4, pStred.y()) << QPointF(pStred.x() - s * 0.4, pStred.y() - smer * s)
          << QPointF(pStred.x() + s * 0.4, pStred.y() - smer * s) << QPointF(pStred.x() + s * 0.4, pStred.y())
          << QPointF(pStred.x() + s, pStred.y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(sipka);
}

// A horizontal arrow from pOd to pDo at the height y.
void vodorovnaSipka(QPainter& p, qreal pOd, qreal pDo, qreal y, const QColor& pBarva) {
    p.setPen(pero(pBarva, 1.4));
    p.drawLine(QPointF(pOd, y), QPointF(pDo, y));
    // The sign leads from the tip back along the shaft: an arrow from 2 to 14 has the base of its
    // head at 11, one from 14 to 2 at 5.
    const qreal smer = pDo > pOd ? -1 : 1;
    QPolygonF hrot;
    hrot << QPointF(pDo, y) << QPointF(pDo + smer * 3, y - 2.2) << QPointF(pDo + smer * 3, y + 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(pBarva);
    p.drawPolygon(hrot);
}

// Records of a register: stacked bars.
void zaznamy(QPainter& p, qreal x, qreal y, qreal sirka, int pPocet, const QColor& pBarva) {
    p.setPen(pero(pBarva.darker(150)));
    p.setBrush(pBarva);
    // A bar is 2 units high and the step is 3, which leaves a gap of 1; four bars from 1.5 end at
    // 12.5.
    for (int i = 0; i < pPocet; ++i) p.drawRoundedRect(QRectF(x, y + i * 3.0, sirka, 2.0), 0.8, 0.8);
}

void kopie(QPainter& p) {
    // The second sheet is opaque and hides the overlapped corner of the first, so it has to be
    // drawn last.
    list(p, QRectF(1.5, 0.5, 9, 11));
    list(p, QRectF(5.5, 4.5, 9, 11));
}

void zeSepno(QPainter& p) {
    list(p, QRectF(1.5, 0.5, 10, 13));
    // The badge reaches 11 + 4.5 plus half of its 1-unit outline, exactly the edge of the 16
    // units; a larger one would be cut off.
    odznakSeSipkou(p, QPointF(11, 11), 4.5, cModra, false);
}

void ohlaseni(QPainter& p) {
    list(p, QRectF(1.5, 0.5, 10, 13));
    odznakSeSipkou(p, QPointF(11, 11), 4.5, cZelena, true);
}

void filtr(QPainter& p) {
    QPolygonF nalevka;
    // The points go round the funnel clockwise from the top left; the neck is 3 units wide and its
    // lower end is slanted.
    nalevka << QPointF(1.5, 2.5) << QPointF(14.5, 2.5) << QPointF(9.5, 8.5) << QPointF(9.5, 14.5)
            << QPointF(6.5, 12.5) << QPointF(6.5, 8.5);
    p.setPen(pero(cModra.darker(150)));
    p.setBrush(cModra);
    p.drawPolygon(nalevka);
    p.setPen(pero(cModra.lighter(160)));
    p.drawLine(QPointF(3.5, 3.8), QPointF(12.5, 3.8));
}

void generovani(QPainter& p) {
    list(p, QRectF(0.5, 0.5, 8, 10));
    zaznamy(p, 9.5, 8.5, 6, 3, cZelena);
    // Drawn last, so that the tip at 10.5 lies over the bars, which begin at 9.5.
    vodorovnaSipka(p, 4, 10.5, 12.5, cOranzova);
}

void davky(QPainter& p) {
    zaznamy(p, 0.5, 1.5, 11, 4, cZelena);
    // A chain link over the corner: two rounded links at 45 degrees.
    p.save();
    // The links are drawn along the x axis of a turned system. They overlap by one unit around its
    // origin and so look joined; without the restore below, the shift and turn would stay in the
    // painter.
    p.translate(11.5, 11.5);
    p.rotate(-45);
    p.setPen(pero(cModra, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-4.5, -1.6, 5, 3.2), 1.6, 1.6);
    p.drawRoundedRect(QRectF(-0.5, -1.6, 5, 3.2), 1.6, 1.6);
    p.restore();
}

void porovnani(QPainter& p) {
    list(p, QRectF(0.5, 0.5, 7, 9));
    list(p, QRectF(8.5, 0.5, 7, 9));
    // The two arrows run in opposite directions, so their heads lie at opposite ends and do not
    // meet although the shafts are 3 units apart.
    vodorovnaSipka(p, 2, 14, 11.5, cModra);
    vodorovnaSipka(p, 14, 2, 14.5, cModra);
}

void hromadnePorovnani(QPainter& p) {
    // Three sheets, each moved by 3 to the right and 1 down over the one before.
    list(p, QRectF(0.5, 0.5, 7, 8));
    list(p, QRectF(3.5, 1.5, 7, 8));
    list(p, QRectF(6.5, 2.5, 7, 8));
    vodorovnaSipka(p, 2, 14, 12, cModra);
    vodorovnaSipka(p, 14, 2, 14.8, cModra);
}

void oznaceni(QPainter& p) {
    p.setPen(pero(cZluta.darker(170)));
    p.setBrush(cZluta);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setPen(pero(Qt::black, 2));
    QPolygonF fajfka;
    fajfka << QPointF(4.2, 8.2) << QPointF(7, 11) << QPointF(11.8, 4.8);
    // A polyline is not filled, so the yellow brush still set does not close the tick into a
    // triangle.
    p.drawPolyline(fajfka);
}

void terminy(QPainter& p) {
    p.setPen(pero(cObrys, 1.2));
    p.setBrush(cPapir);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    // Four ticks, one per quarter turn, from radius 5.2 to 6, inside the rim at 6.8.
    for (int i = 0; i < 4; ++i) {
        const qreal u = qDegreesToRadians(90.0 * i);
        p.drawLine(QPointF(8 + 5.2 * qCos(u), 8 + 5.2 * qSin(u)), QPointF(8 + 6 * qCos(u), 8 + 6 * qSin(u)));
    }
    p.setPen(pero(cObrys, 1.5));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.8));
    p.setPen(pero(cCervena, 1.5));
    p.drawLine(QPointF(8, 8), QPointF(11.5, 9.5));
}

void ohlaseno(QPainter& p) {
    odznakSeSipkou(p, QPointF(8, 8), 7, cModra, true);
}

void neniProSepno(QPainter& p) {
    // A grey sheet sets this apart from the white one of the other document symbols.
    list(p, QRectF(1.5, 0.5, 10, 13), QColor(235, 235, 235));
    p.setPen(pero(cCervena, 1.6));
    p.setBrush(cPapir);
    p.drawEllipse(QPointF(11, 11), 4, 4);
    // The ends are 2.8 from the centre in both axes, about 3.96 along the diagonal, so the stroke
    // just reaches the ring of radius 4.
    p.drawLine(QPointF(8.2, 13.8), QPointF(13.8, 8.2));
}

void specialni(QPainter& p) {
    QPolygonF hvezda;
    // Ten points, 36 degrees apart, alternate between the outer and the inner radius; -90 starts
    // at the top. The centre is at 8.6 because a five-pointed star reaches less far down than up:
    // it spans about 1.1 to 14.7.
    for (int i = 0; i < 10; ++i) {
        const qreal u = qDegreesToRadians(-90.0 + 36.0 * i);
        const qreal r = i % 2 == 0 ? 7.5 : 3.2;
        hvezda << QPointF(8 + r * qCos(u), 8.6 + r * qSin(u));
    }
    p.setPen(pero(cFialova.darker(150)));
    p.setBrush(cFialova);
    p.drawPolygon(hvezda);
}

void parametry(QPainter& p) {
    const QColor kov(110, 130, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(kov);
    // The teeth reach in to radius 4, under the disc of radius 5 drawn after them, which hides
    // their inner ends. The restore brings back the metal brush that the disc uses as well.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(8, 8);
        p.rotate(45.0 * i);
        p.drawRect(QRectF(-1.6, -7.5, 3.2, 3.5));
        p.restore();
    }
    p.setPen(pero(kov.darker(150)));
    p.drawEllipse(QPointF(8, 8), 5, 5);
    p.setBrush(cPapir);
    p.drawEllipse(QPointF(8, 8), 2, 2);
}

// Rows are filled by position and must follow the field order of TSymbol. An index may appear once
// only, as the search in Symbol stops at the first match.
const TSymbol cSymboly[] = {
    {3, "zaznam-kopie", kopie},
    {7, "sepno-stazeni", zeSepno},
    {10, "parametry", parametry},
    {12, "filtr", filtr},
    {93, "sepno-ohlaseni", ohlaseni},
    {95, "generovani", generovani},
    {110, "oznaceni-zaznamu", oznaceni},
    {220, "kontrola-terminu", terminy},
    {252, "stav-ohlaseno", ohlaseno},
    {258, "stav-neni-pro-sepno", neniProSepno},
    {262, "davky-s-vazbou", davky},
    {270, "porovnani", porovnani},
    {271, "hromadne-porovnani", hromadnePorovnani},
    {349, "stav-specialni", specialni},
};

}  // namespace

// The array is static: the pointer stays valid for the whole run and must not be freed.
const TSymbol* Symboly(int& pCount) {
    pCount = int(std::size(cSymboly));
    return cSymboly;
}

// Returns a null pointer for an index that has no drawn symbol, which callers must check.
const TSymbol* Symbol(int pIndex) {
    for (const TSymbol& s : cSymboly)
        if (s.index == pIndex) return &s;
    return nullptr;
}

}  // namespace dTlmImgList
