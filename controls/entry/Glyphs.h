#pragma once
// Small pictures the library draws itself instead of shipping bitmaps.
#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace QMOcx {

// A magnifying glass filling box, lens at the top left, handle to the bottom right.
void drawMagnifier(QPainter &p, const QRectF &box, const QColor &rim, const QColor &glass);
// A filled triangle pointing up or down (spin buttons, month arrows use left/right).
enum class ArrowDirection { Up, Down, Left, Right };
void drawArrow(QPainter &p, const QRectF &box, ArrowDirection direction, const QColor &color);
// A pocket calculator: a body, its display strip and three rows of keys.
void drawCalculator(QPainter &p, const QRectF &box, const QColor &body, const QColor &display);
// The calculator as the number box's button and the calculator window show it.
QIcon calculatorIcon();

} // namespace QMOcx
