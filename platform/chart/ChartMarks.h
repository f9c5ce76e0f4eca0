#pragma once
// The text of a value mark, by the style codes the chart's callers pass. No
// widget here: the chart paints what these give.
#include <QString>
#include <functional>

namespace chart {

// Mark styles by their codes.
enum MarkStyle : int {
    MarkValue = 0,             // the value
    MarkPercent = 1,           // the share of the total
    MarkLabel = 2,             // the point's label
    MarkLabelPercent = 3,      // label and share
    MarkLabelValue = 4,        // label and value
    MarkPercentTotal = 6,      // share and total
    MarkLabelPercentTotal = 7, // label, share and total
};

struct MarkFormats {
    QString value = QStringLiteral("###,###,###,##0.00");
    QString percent = QStringLiteral("0.00%");
};

// A figure written with format as the lists write it: empty when it is beyond
// a double, where the format has no digits for it; a share is beyond one too
// when its percent is.
QString shownFigure(double value, const QString &format);

// The mark of one point. The share is value / total (0 when the total is 0),
// written with the percent format, which carries its own "%". An unknown
// style shows the value. A figure beyond a double, the value, the share or
// the total, is left out, as the lists leave it empty; the total goes with
// its share.
QString markText(int style, double value, const QString &label, double total, const MarkFormats &formats);

// The mark as it is drawn where it has room pixels across (width measures a
// text as drawn): the label, a text, whole; each figure as wide as what the
// parts before it leave lets it be, else filled with "#" as a grid's cell, so
// that no head of a figure reads as another one.
QString markInRoom(int style, double value, const QString &label, double total, const MarkFormats &formats, double room,
                   const std::function<double(const QString &)> &width);

} // namespace chart
