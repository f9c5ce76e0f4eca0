#pragma once
// The left axis's ticks and the figures drawn at them, with no widget.
//
// The axis spans the range it is given. Figures all equal give it none: it
// then reaches from 0 to that figure (0 to 1 for 0), as the bars stand on 0.
// The ticks are spread evenly from end to end, as the charts' fixed ticks
// are, and each figure drawn reads its tick to within a hundredth of a step:
// five ticks in whole figures where they do, as for a span of a few hundred
// or more; otherwise the fewest decimals, and a count of ticks nearest five,
// that read them (0 to 1 in fifths, 0 to 3 in ones), where whole figures
// would repeat ("0, 0, 1, 1, 1").
#include <QString>

namespace chart {

struct ValueScale {
    double low = 0;
    double high = 1;
    int ticks = 5;
    int decimals = 0;

    // The figures' form as the charts' value axis takes it.
    QString labelFormat() const;
};

ValueScale valueScale(double low, double high);

} // namespace chart
