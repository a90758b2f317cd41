#include "LauncherArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace LauncherArt {

namespace {

// A transparent picture drawn in a 32 by 32 design grid, scaled to the size asked.
QPixmap drawn(int pWidth, int pHeight, qreal pGridW, qreal pGridH, void (*pDraw)(QPainter&)) {
    QPixmap pixmap(pWidth, pHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(pWidth / pGridW, pHeight / pGridH);
    pDraw(p);
    return pixmap;
}

void drawServer(QPainter& p) {
    // The tower.
    QLinearGradient body(4, 0, 22, 0);
    body.setColorAt(0, QColor(0xF2, 0xF4, 0xF7));
    body.setColorAt(1, QColor(0xB4, 0xBC, 0xC8));
    p.setPen(QPen(QColor(0x4E, 0x58, 0x66), 1.2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(5, 2.5, 17, 27), 2.5, 2.5);
    // Drive bays and the power light.
    p.setPen(QPen(QColor(0x6A, 0x74, 0x82), 1.0));
    p.setBrush(QColor(0xDD, 0xE2, 0xE8));
    p.drawRoundedRect(QRectF(8, 6, 11, 3.5), 1, 1);
    p.drawRoundedRect(QRectF(8, 11, 11, 3.5), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0xB3, 0x4A));
    p.drawEllipse(QPointF(10, 24.5), 1.4, 1.4);
    p.setBrush(QColor(0x8A, 0x93, 0xA0));
    p.drawRect(QRectF(13.5, 23.8, 5, 1.4));

    // The flame in front of it.
    QPainterPath flame;
    flame.moveTo(23, 31);
    flame.cubicTo(16.5, 31, 15, 25.5, 17.5, 21.5);
    flame.cubicTo(18.5, 24, 20, 24.5, 20.5, 24.5);
    flame.cubicTo(19, 19.5, 22, 15.5, 25.5, 13.5);
    flame.cubicTo(25, 17.5, 30.5, 20, 29.5, 25.5);
    flame.cubicTo(29, 29, 26.5, 31, 23, 31);
    QLinearGradient fire(0, 13, 0, 31);
    fire.setColorAt(0, QColor(0xFF, 0xC1, 0x2E));
    fire.setColorAt(0.55, QColor(0xF5, 0x7C, 0x1F));
    fire.setColorAt(1, QColor(0xD6, 0x36, 0x1E));
    p.setPen(QPen(QColor(0xA8, 0x2A, 0x12), 0.8));
    p.setBrush(fire);
    p.drawPath(flame);
    QPainterPath core;
    core.moveTo(23.2, 30);
    core.cubicTo(20.5, 30, 19.8, 27.5, 21.2, 25.5);
    core.cubicTo(22, 26.8, 23, 26.8, 23.2, 26.5);
    core.cubicTo(23, 24, 24.2, 22.5, 25.5, 21.5);
    core.cubicTo(25.5, 24, 27.5, 25, 26.8, 27.5);
    core.cubicTo(26.4, 29.2, 25, 30, 23.2, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE8, 0x8A));
    p.drawPath(core);
}

void drawDatabase(QPainter& p) {
    const QRectF top(5, 3, 22, 7);
    const qreal bottom = 27;
    QLinearGradient body(5, 0, 27, 0);
    body.setColorAt(0, QColor(0x2A, 0x5C, 0xB0));
    body.setColorAt(0.45, QColor(0x5B, 0x92, 0xE0));
    body.setColorAt(1, QColor(0x21, 0x4C, 0x98));
    QPainterPath shape;
    shape.moveTo(top.left(), top.center().y());
    shape.lineTo(top.left(), bottom);
    shape.arcTo(QRectF(top.left(), bottom - top.height() / 2, top.width(), top.height()), 180, 180);
    shape.lineTo(top.right(), top.center().y());
    shape.arcTo(top, 0, 180);
    p.setPen(QPen(QColor(0x17, 0x36, 0x73), 1.1));
    p.setBrush(body);
    p.drawPath(shape);
    // The bands between the discs.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC9, 0xDD, 0xFA, 200), 1.0));
    for (const qreal y : {11.5, 19.0})
        p.drawArc(QRectF(top.left(), y, top.width(), top.height()), 180 * 16, 180 * 16);
    // The lid.
    QLinearGradient lid(0, top.top(), 0, top.bottom());
    lid.setColorAt(0, QColor(0xB6, 0xD2, 0xFA));
    lid.setColorAt(1, QColor(0x7F, 0xAE, 0xEE));
    p.setPen(QPen(QColor(0x17, 0x36, 0x73), 1.1));
    p.setBrush(lid);
    p.drawEllipse(top);
}

void drawProduct(QPainter& p) {
    // A sheet of the proceedings with its folded corner.
    QPainterPath sheet;
    sheet.moveTo(5, 2.5);
    sheet.lineTo(19, 2.5);
    sheet.lineTo(25, 8.5);
    sheet.lineTo(25, 29.5);
    sheet.lineTo(5, 29.5);
    sheet.closeSubpath();
    QLinearGradient paper(0, 2, 0, 30);
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(0xE6, 0xEB, 0xF2));
    p.setPen(QPen(QColor(0x5A, 0x66, 0x78), 1.1));
    p.setBrush(paper);
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(19, 2.5);
    fold.lineTo(19, 8.5);
    fold.lineTo(25, 8.5);
    p.setBrush(QColor(0xD3, 0xDA, 0xE4));
    p.drawPath(fold);
    p.setPen(QPen(QColor(0x9A, 0xA6, 0xB6), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {8.0, 11.5, 15.0}) p.drawLine(QPointF(8, y), QPointF(y < 9 ? 16 : 22, y));

    // The air: a cloud with a breath of wind in front of the sheet.
    QPainterPath cloud;
    cloud.addEllipse(QRectF(12, 19, 9, 8));
    cloud.addEllipse(QRectF(17, 16, 10, 10));
    cloud.addEllipse(QRectF(23, 20, 7, 7));
    cloud.addRoundedRect(QRectF(13, 22.5, 16.5, 4.8), 2.4, 2.4);
    cloud = cloud.simplified();
    QLinearGradient sky(0, 16, 0, 28);
    sky.setColorAt(0, QColor(0x8E, 0xD6, 0xF2));
    sky.setColorAt(1, QColor(0x2E, 0x9C, 0xD0));
    p.setPen(QPen(QColor(0x1B, 0x6E, 0x9E), 0.9));
    p.setBrush(sky);
    p.drawPath(cloud);
    p.setPen(QPen(QColor(0x1B, 0x6E, 0x9E), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath wind;
    wind.moveTo(2, 23.5);
    wind.cubicTo(6, 23.5, 8, 22, 10.5, 22);
    wind.moveTo(3.5, 27);
    wind.lineTo(11, 27);
    p.drawPath(wind);
}

void drawEmblem(QPainter& p) {
    // A white tile with the maker's letter, underlined as the name is.
    QLinearGradient tile(0, 0, 0, 32);
    tile.setColorAt(0, Qt::white);
    tile.setColorAt(1, QColor(0xDC, 0xE6, 0xF5));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setBrush(cNavy);
    QPainterPath letter;
    letter.addRoundedRect(QRectF(7.5, 5.5, 17, 4.4), 1.2, 1.2);
    letter.addRoundedRect(QRectF(13.8, 5.5, 4.4, 17.5), 1.2, 1.2);
    p.drawPath(letter.simplified());
    p.setBrush(QColor(0xF0, 0x8A, 0x24));
    p.drawRoundedRect(QRectF(9.5, 26.2, 13, 2.2), 1.1, 1.1);
}

void drawLogo(QPainter& p) {
    QFont f;
    f.setFamilies({QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans")});
    f.setBold(true);
    f.setPixelSize(19);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 124, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TOLMARK"));
    p.setPen(QPen(QColor(0xF0, 0x8A, 0x24), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 27), QPointF(40, 27));
}

}  // namespace

QPixmap ServerIcon(int pSize) {
    return drawn(pSize, pSize, 32, 32, drawServer);
}

QPixmap DatabaseIcon(int pSize) {
    return drawn(pSize, pSize, 32, 32, drawDatabase);
}

QPixmap ProductIcon(int pSize) {
    return drawn(pSize, pSize, 32, 32, drawProduct);
}

QPixmap MakerEmblem(int pSize) {
    return drawn(pSize, pSize, 32, 32, drawEmblem);
}

QPixmap MakerLogo(int pWidth, int pHeight) {
    return drawn(pWidth, pHeight, 124, 30, drawLogo);
}

}  // namespace LauncherArt
