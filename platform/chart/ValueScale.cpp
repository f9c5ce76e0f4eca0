#include "platform/chart/ValueScale.h"

#include <cmath>

namespace chart {

namespace {

// Nearest to five first: fewer leave the axis bare, more crowd it.
constexpr int kTickCounts[] = {5, 6, 4, 7, 3, 8, 9, 10, 11};
constexpr int kMostDecimals = 15;

// As the charts reckon a fixed tick, so that a figure is judged as it is drawn.
double tickAt(const ValueScale &scale, int index)
{
    return scale.low + (index * (scale.high - scale.low) / (scale.ticks - 1));
}

QString figure(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

bool readsItsTicks(const ValueScale &scale)
{
    const double step = (scale.high - scale.low) / (scale.ticks - 1);
    // A span near the largest double would run out of it at a later tick.
    if (!std::isfinite((scale.ticks - 1) * (scale.high - scale.low)))
        return false;
    for (int i = 0; i < scale.ticks; ++i) {
        const double tick = tickAt(scale, i);
        const QString text = figure(tick, scale.decimals);
        const double read = text.toDouble();
        // A tick a hair below 0 would read "-0".
        if (std::abs(read - tick) > step / 100 || (read == 0 && text.startsWith(u'-')))
            return false;
    }
    return true;
}

} // namespace

QString ValueScale::labelFormat() const
{
    return QStringLiteral("%.%1f").arg(decimals);
}

ValueScale valueScale(double low, double high)
{
    ValueScale scale;
    if (high > low) {
        scale.low = low;
        scale.high = high;
    } else if (low > 0) {
        scale.high = low;
    } else if (low < 0) {
        scale.low = low;
        scale.high = 0;
    }
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        scale.decimals = decimals;
        for (int ticks : kTickCounts) {
            scale.ticks = ticks;
            if (readsItsTicks(scale))
                return scale;
        }
    }
    // A span too narrow for any: five ticks in as many decimals as are drawn.
    scale.ticks = 5;
    return scale;
}

} // namespace chart
