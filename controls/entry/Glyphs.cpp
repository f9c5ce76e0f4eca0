#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace QMOcx {

void drawMagnifier(QPainter &p, const QRectF &box, const QColor &rim, const QColor &glass)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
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
    case ArrowDirection::Up: tri << QPointF(b.left(), b.bottom()) << QPointF(b.center().x(), b.top()) << b.bottomRight(); break;
    case ArrowDirection::Down: tri << b.topLeft() << b.topRight() << QPointF(b.center().x(), b.bottom()); break;
    case ArrowDirection::Left: tri << b.topRight() << b.bottomRight() << QPointF(b.left(), b.center().y()); break;
    case ArrowDirection::Right: tri << b.topLeft() << b.bottomLeft() << QPointF(b.right(), b.center().y()); break;
    }
    p.drawPolygon(tri);
    p.restore();
}

} // namespace QMOcx
