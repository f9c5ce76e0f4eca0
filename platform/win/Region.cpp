/*
 * Masks a widget to an odd-even filled pixel polygon and schedules its repaint.
 */
#include "platform/win/Region.h"

#include <QWidget>

namespace win {

QRegion polygonRegion(const QPolygon &pixels)
{
    return QRegion(pixels, Qt::OddEvenFill);
}

void setWindowRegion(QWidget &window, const QPolygon &pixels)
{
    window.setMask(polygonRegion(pixels));
    window.update();
}

} // namespace win
