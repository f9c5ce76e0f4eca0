#pragma once
// What the chart paints over the plot area itself: bars in their own colours
// (flat or with a top and a side face) and the value marks with their frame
// and arrow.
#include "platform/chart/Chart.h"

#include <QPainter>
#include <QRectF>

namespace chart {

// A bar whose front face is front; depth > 0 adds the top and side faces.
void paintBar(QPainter &painter, const QRectF &front, const QColor &colour, bool outline, double depth);

// A mark whose text stands above (or, for a negative value, below) anchor.
void paintMark(QPainter &painter, const QPointF &anchor, bool below, const QString &text, const MarksLook &look);

// The dark edge of the bottom and left walls in the 3D view.
void paintWallEdges(QPainter &painter, const QRectF &plot, const QColor &colour, double depth);

} // namespace chart
