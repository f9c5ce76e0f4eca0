#pragma once
// Window regions: the visible shape of a window as a polygon in pixels, filled
// with the alternate (odd-even) rule.
#include <QPolygon>
#include <QRegion>

class QWidget;

namespace win {

QRegion polygonRegion(const QPolygon &pixels);
void setWindowRegion(QWidget &window, const QPolygon &pixels);

} // namespace win
