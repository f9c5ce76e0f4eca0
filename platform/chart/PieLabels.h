#pragma once
// Where the charts draw a pie slice's label and the room it has there, with
// no widget. A label runs level from the end of its slice's arm, away from
// the pie, and the charts cut it short with "..." at the side of the plot:
// a slice near the top or the bottom leaves its label far more room than one
// level with the pie's middle, and a smaller pie leaves every label more.
#include <QSizeF>

#include <vector>

namespace chart {

// A slice's label as the charts place it: the angle of the slice's middle, in
// degrees clockwise from twelve o'clock, and its arm's length in radii.
struct PieLabelArm {
    double middle = 0;
    double armFactor = 0;
};

// How wide a label may be, as the charts measure it, on a pie of radius in
// the middle of a plot of size plot.
double pieLabelRoom(const QSizeF &plot, double radius, const PieLabelArm &arm);

// The largest radius, at most largest, at which every label (widths[i] for
// arms[i]) has its room; never below smallest, where the labels that still
// lack room are the ones to give way.
double pieRadiusForLabels(const QSizeF &plot, const std::vector<PieLabelArm> &arms, const std::vector<double> &widths,
                          double smallest, double largest);

} // namespace chart
