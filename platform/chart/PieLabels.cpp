#include "platform/chart/PieLabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chart {

namespace {

// Between a slice and the start of its arm, as the charts draw it.
constexpr double kArmGap = 5;

double sinOfDegrees(double degrees)
{
    return std::sin(degrees * std::numbers::pi / 180);
}

// The angle the charts turn an arm's end to: reckoned in whole tenths of a
// degree, and turned aside from straight down, where a label would stand on
// its own arm.
double drawnArmAngle(double middle)
{
    int tenths = int(middle * 10.0) % 3600;
    if (tenths < 0)
        tenths += 3600;
    const double angle = tenths / 10.0;
    if (angle > 170 && angle < 180)
        return 170;
    if (angle > 180 && angle < 190)
        return 190;
    return angle;
}

} // namespace

double pieLabelRoom(const QSizeF &plot, double radius, const PieLabelArm &arm)
{
    const double armAngle = drawnArmAngle(arm.middle);
    const double armEnd = plot.width() / 2 + sinOfDegrees(arm.middle) * (radius + kArmGap) +
                          sinOfDegrees(armAngle) * radius * arm.armFactor;
    // On the right half the label starts at its arm's end; on the left it ends there.
    return armAngle < 180 ? plot.width() - armEnd : armEnd;
}

double pieRadiusForLabels(const QSizeF &plot, const std::vector<PieLabelArm> &arms, const std::vector<double> &widths,
                          double smallest, double largest)
{
    double radius = largest;
    for (size_t i = 0; i < arms.size() && i < widths.size(); ++i) {
        // The room shrinks evenly as the pie grows.
        const double atNone = pieLabelRoom(plot, 0, arms[i]);
        const double lostPerPixel = atNone - pieLabelRoom(plot, 1, arms[i]);
        if (lostPerPixel > 0)
            radius = std::min(radius, (atNone - widths[i]) / lostPerPixel);
    }
    return std::max(smallest, radius);
}

} // namespace chart
