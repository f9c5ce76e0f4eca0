#pragma once
// What the chart paints over the plot area itself: bars in their own colours
// (flat or with a top and a side face) and the value marks with their frame
// and arrow.
#include "platform/chart/Chart.h"

#include <QPainter>
#include <QRectF>
#include <vector>

namespace chart {

// A bar whose front face is front; depth > 0 adds the top and side faces.
void paintBar(QPainter &painter, const QRectF &front, const QColor &colour, bool outline, double depth);

// What a mark's box takes across beside its text.
inline constexpr double kMarkPadding = 6;

// Where a mark's text stands: above (or, for a negative value, below) anchor,
// moved as little as it takes to lie wholly inside bounds.
QRectF markBox(const QPointF &anchor, bool below, const QString &text, const MarksLook &look, const QRectF &bounds);

// The colour a mark's text is drawn in over the colours it lies on: the
// look's own where it reads against all of them, else black or white,
// whichever reads better.
QColor readableMarkColour(const MarksLook &look, const std::vector<QColor> &under);

// A mark's text in box, with its frame, back and arrow from anchor.
void paintMark(QPainter &painter, const QRectF &box, const QPointF &anchor, const QString &text, const MarksLook &look,
               const QColor &textColour);

// The dark edge of the bottom and left walls in the 3D view.
void paintWallEdges(QPainter &painter, const QRectF &plot, const QColor &colour, double depth);

} // namespace chart
