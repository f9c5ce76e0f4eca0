/*
 * Paints what lies over a chart's plot area: bars with an optional top and side face, the edges of
 * the 3D walls, and value marks. A mark is handled in three steps. markBox sizes and places the
 * mark's box, clamped into bounds. readableMarkColour picks a text colour that reads against the
 * mark's back, or against the colours under it when the back is transparent. paintMark draws the
 * arrow, frame, back and text into the box and colour it is handed. Every function that paints
 * saves the painter's state before changing it and restores it afterwards.
 */
#include "platform/chart/ChartPainting.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace chart {

void paintBar(QPainter &painter, const QRectF &front, const QColor &colour, bool outline, double depth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(outline ? QPen(colour.darker(170), 1) : Qt::NoPen);
    if (depth > 0) {
        // The face offset goes right and up, because screen y grows downward. With a depth of 4, a
        // top-left corner at (10,20) meets its back corner at (14,16).
        const QPointF back(depth, -depth);
        const QPolygonF top{front.topLeft(), front.topLeft() + back, front.topRight() + back, front.topRight()};
        const QPolygonF side{front.topRight(), front.topRight() + back, front.bottomRight() + back,
                             front.bottomRight()};
        painter.setBrush(colour.lighter(125));
        painter.drawPolygon(top);
        painter.setBrush(colour.darker(140));
        painter.drawPolygon(side);
    }
    // The front is painted last so that it covers the edges it shares with the top and side faces.
    painter.setBrush(colour);
    painter.drawRect(front);
    painter.restore();
}

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines reckon them.
double luminance(const QColor &colour)
{
    // These are the sRGB linearisation steps for a channel between 0 and 1.
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 for equal colours up to 21, which black against white gives as
    // (1+0.05)/(0+0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double worstContrast(const QColor &text, const std::vector<QColor> &under)
{
    // The worst ratio starts at 21, the highest possible, so an empty list of colours returns 21.
    double worst = 21;
    for (const QColor &back : under)
        worst = std::min(worst, contrast(text, back));
    return worst;
}

// Bold figures read at this ratio; the white marks on the blue wall reach about 3.3.
constexpr double kReadable = 3.0;

} // namespace

QRectF markBox(const QPointF &anchor, bool below, const QString &text, const MarksLook &look, const QRectF &bounds)
{
    const QFontMetricsF metrics(look.font);
    // The box is the text's advance plus kMarkPadding across, and the font's height plus 2 pixels
    // down.
    const QSizeF size(metrics.horizontalAdvance(text) + kMarkPadding, metrics.height() + 2);
    const double gap = look.arrowLength;
    // Below the anchor, the box starts one arrow length under it. Above the anchor, the box ends
    // one arrow length over it.
    const double top = below ? anchor.y() + gap : anchor.y() - gap - size.height();
    QRectF box(anchor.x() - size.width() / 2, top, size.width(), size.height());
    // Right and bottom first, so that a mark wider or higher than bounds keeps its start in sight.
    box.moveRight(std::min(box.right(), bounds.right()));
    box.moveLeft(std::max(box.left(), bounds.left()));
    box.moveBottom(std::min(box.bottom(), bounds.bottom()));
    // Top is clamped last, so a box taller than bounds keeps its top edge inside them.
    box.moveTop(std::max(box.top(), bounds.top()));
    return box;
}

QColor readableMarkColour(const MarksLook &look, const std::vector<QColor> &under)
{
    // An opaque mark only has its own back colour behind its text.
    const std::vector<QColor> backs = look.transparent ? under : std::vector<QColor>{look.backColour};
    // A transparent mark with nothing under it keeps the look's font colour.
    if (backs.empty() || worstContrast(look.fontColour, backs) >= kReadable)
        return look.fontColour;
    const QColor black(Qt::black), white(Qt::white);
    // When black and white read equally well, black is chosen.
    return worstContrast(black, backs) >= worstContrast(white, backs) ? black : white;
}

void paintMark(QPainter &painter, const QRectF &box, const QPointF &anchor, const QString &text, const MarksLook &look,
               const QColor &textColour)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(look.font);
    // The arrow runs straight up or down from the anchor to whichever box edge faces it, and it is
    // drawn only when the anchor lies outside the box.
    if (look.arrowVisible && !box.contains(anchor)) {
        painter.setPen(QPen(look.arrowColour, 1));
        painter.drawLine(anchor, QPointF(anchor.x(), anchor.y() < box.top() ? box.top() : box.bottom()));
    }
    painter.setPen(look.frameVisible ? QPen(Qt::black, 1) : Qt::NoPen);
    painter.setBrush(look.transparent ? Qt::NoBrush : QBrush(look.backColour));
    // The rectangle is drawn only when it would show, as a frame, as a filled back, or as both.
    if (look.frameVisible || !look.transparent)
        painter.drawRect(box);
    painter.setPen(textColour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void paintWallEdges(QPainter &painter, const QRectF &plot, const QColor &colour, double depth)
{
    // A flat chart has no wall edges to paint.
    if (depth <= 0)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF back(depth, -depth);
    // This is the strip along the bottom wall, from the plot's bottom edge to its offset copy.
    painter.drawPolygon(QPolygonF{plot.bottomLeft(), plot.bottomLeft() + back, plot.bottomRight() + back,
                                  plot.bottomRight()});
    // This is the strip along the left wall, from the plot's left edge to its offset copy.
    painter.drawPolygon(QPolygonF{plot.topLeft(), plot.topLeft() + back, plot.bottomLeft() + back,
                                  plot.bottomLeft()});
    painter.restore();
}

} // namespace chart
