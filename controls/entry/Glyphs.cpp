/*
 * Draws the library's small pictures with QPainter, each scaled from the box it is given so it
 * stays sharp at any size. Every drawing function saves and restores the painter, so the caller's
 * pen, brush and hints come back unchanged; calculatorIcon renders drawCalculator into a pixmap.
 */
#include "controls/entry/Glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPainterPath>
#include <QPolygonF>

namespace QMOcx {

void drawMagnifier(QPainter &p, const QRectF &box, const QColor &rim, const QColor &glass)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is laid out on the box's shorter side from its top-left corner. With a 20 by 20
    // box the radius is 6.4, the centre is (8, 8) and the handle runs from (12.8, 12.8) to (18,
    // 18).
    const double s = std::min(box.width(), box.height());
    const QPointF o = box.topLeft();
    const double r = s * 0.32;
    const QPointF c = o + QPointF(s * 0.40, s * 0.40);
    QPen handle(rim, s * 0.16, Qt::SolidLine, Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(c + QPointF(r * 0.75, r * 0.75), o + QPointF(s * 0.90, s * 0.90));
    p.setPen(QPen(rim, std::max(1.0, s * 0.10)));
    p.setBrush(glass);
    p.drawEllipse(c, r, r);
    p.restore();
}

void drawArrow(QPainter &p, const QRectF &box, ArrowDirection direction, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const QRectF b = box;
    QPolygonF tri;
    switch (direction) {
    // Each triangle fills the whole box, with its tip at the middle of the side it points to.
    case ArrowDirection::Up: tri << QPointF(b.left(), b.bottom()) << QPointF(b.center().x(), b.top()) << b.bottomRight(); break;
    case ArrowDirection::Down: tri << b.topLeft() << b.topRight() << QPointF(b.center().x(), b.bottom()); break;
    case ArrowDirection::Left: tri << b.topRight() << b.bottomRight() << QPointF(b.left(), b.center().y()); break;
    case ArrowDirection::Right: tri << b.topLeft() << b.bottomLeft() << QPointF(b.right(), b.center().y()); break;
    }
    p.drawPolygon(tri);
    p.restore();
}

void drawCalculator(QPainter &p, const QRectF &box, const QColor &body, const QColor &display)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(box.width(), box.height());
    // The body is 0.72 of the shorter side wide and 0.92 high, centred in the box; at s = 12 that
    // is 8.64 by 11.04.
    const QRectF b(box.center().x() - s * 0.36, box.center().y() - s * 0.46, s * 0.72, s * 0.92);
    p.setPen(QPen(body.darker(140), std::max(1.0, s * 0.06)));
    p.setBrush(body);
    p.drawRoundedRect(b, s * 0.08, s * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(display);
    p.drawRect(QRectF(b.left() + s * 0.1, b.top() + s * 0.1, b.width() - s * 0.2, s * 0.2));
    p.setBrush(body.darker(160));
    const double key = s * 0.12;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(b.left() + s * 0.1 + col * s * 0.19, b.top() + s * 0.4 + row * s * 0.16, key, key * 0.8));
    p.restore();
}

QIcon calculatorIcon()
{
    QPixmap pm(28, 28); // drawn at twice its size for sharp high-density screens
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // In logical pixels the pixmap is 14 by 14, so the 12 by 12 box leaves one pixel of margin on
    // every side.
    drawCalculator(p, QRectF(1, 1, 12, 12), QColor(0x6b, 0x7b, 0x8c), QColor(0xd8, 0xf0, 0xd0));
    return QIcon(pm);
}

} // namespace QMOcx
