/*
 * Works out where a pointer glide ends on a control and the pixel points leading there.
 */
#include "app/frame/uitools/GlidePath.h"

#include "platform/win/Twips.h"

#include <cmath>

namespace frame {

QPoint glideTarget(const QRectF &c)
{
    const double tpp = win::twipsPerPixel;
    return {int(std::floor((87 * c.width() / 100 + c.left()) / tpp)),
            int(std::floor((60 * c.height() / 100 + c.top()) / tpp))};
}

std::vector<QPoint> glidePath(QPoint from, QPoint to)
{
    // Steps are floored, so they can fall short or overshoot: 20 over 8 gives 2 a step, ending at
    // 16; minus 20 gives minus 3, ending at minus 24; the exact target then closes the gap.
    const int dx = int(std::floor(double(to.x() - from.x()) / kGlideSteps));
    const int dy = int(std::floor(double(to.y() - from.y()) / kGlideSteps));
    std::vector<QPoint> path;
    for (int k = 1; k <= kGlideSteps; ++k)
        path.emplace_back(from.x() + dx * k, from.y() + dy * k);
    path.push_back(to);
    return path;
}

} // namespace frame
