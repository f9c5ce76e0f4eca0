#include "platform/chart/ChartPainting.h"

#include <QFontMetricsF>
#include <QPolygonF>

namespace chart {

void paintBar(QPainter &painter, const QRectF &front, const QColor &colour, bool outline, double depth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(outline ? QPen(colour.darker(170), 1) : Qt::NoPen);
    if (depth > 0) {
        const QPointF back(depth, -depth);
        const QPolygonF top{front.topLeft(), front.topLeft() + back, front.topRight() + back, front.topRight()};
        const QPolygonF side{front.topRight(), front.topRight() + back, front.bottomRight() + back,
                             front.bottomRight()};
        painter.setBrush(colour.lighter(125));
        painter.drawPolygon(top);
        painter.setBrush(colour.darker(140));
        painter.drawPolygon(side);
    }
    painter.setBrush(colour);
    painter.drawRect(front);
    painter.restore();
}

void paintMark(QPainter &painter, const QPointF &anchor, bool below, const QString &text, const MarksLook &look)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(look.font);
    const QFontMetricsF metrics(look.font);
    const QSizeF size(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    const double gap = look.arrowLength;
    const double top = below ? anchor.y() + gap : anchor.y() - gap - size.height();
    const QRectF box(anchor.x() - size.width() / 2, top, size.width(), size.height());
    if (look.arrowVisible && gap > 0) {
        painter.setPen(QPen(look.arrowColour, 1));
        painter.drawLine(anchor, QPointF(anchor.x(), below ? box.top() : box.bottom()));
    }
    painter.setPen(look.frameVisible ? QPen(Qt::black, 1) : Qt::NoPen);
    painter.setBrush(look.transparent ? Qt::NoBrush : QBrush(look.backColour));
    if (look.frameVisible || !look.transparent)
        painter.drawRect(box);
    painter.setPen(look.fontColour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void paintWallEdges(QPainter &painter, const QRectF &plot, const QColor &colour, double depth)
{
    if (depth <= 0)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF back(depth, -depth);
    painter.drawPolygon(QPolygonF{plot.bottomLeft(), plot.bottomLeft() + back, plot.bottomRight() + back,
                                  plot.bottomRight()});
    painter.drawPolygon(QPolygonF{plot.topLeft(), plot.topLeft() + back, plot.bottomLeft() + back,
                                  plot.bottomLeft()});
    painter.restore();
}

} // namespace chart
