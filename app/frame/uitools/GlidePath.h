#pragma once
// The pointer glide onto a button, as points: where it ends and the steps on
// the way. Positions of the control are in twips within its form, the result
// in pixels.
#include <QPoint>
#include <QRectF>
#include <vector>

namespace frame {

inline constexpr int kGlideSteps = 8;

// The target in the form's client pixels: 87 % across and 60 % down the control.
QPoint glideTarget(const QRectF &controlTwips);

// The pointer positions from `from` to `to` in screen pixels: eight equal
// steps of whole pixels, then exactly the target.
std::vector<QPoint> glidePath(QPoint from, QPoint to);

} // namespace frame
