#include "platform/chart/ChartMarks.h"

#include "platform/vb/Format.h"

#include <cmath>

namespace chart {

QString shownFigure(double value, const QString &format)
{
    return vb::formatFigure(value, format).value_or(QString());
}

namespace {

// The parts that are there, a space between.
QString joined(const QString &first, const QString &second)
{
    return first.isEmpty() || second.isEmpty() ? first + second : first + u' ' + second;
}

} // namespace

QString markText(int style, double value, const QString &label, double total, const MarkFormats &formats)
{
    const QString valueText = shownFigure(value, formats.value);
    const QString share =
        std::isfinite(total) ? shownFigure(total == 0 ? 0.0 : value / total, formats.percent) : QString();
    // The total stands after its share alone: without one it would read as the point's own figure.
    const QString totalText = share.isEmpty() ? QString() : shownFigure(total, formats.value);
    const QString of = totalText.isEmpty() ? share : share + QStringLiteral(" / ") + totalText;
    switch (style) {
    case MarkPercent:
        return share;
    case MarkLabel:
        return label;
    case MarkLabelPercent:
        return joined(label, share);
    case MarkLabelValue:
        return joined(label, valueText);
    case MarkPercentTotal:
        return of;
    case MarkLabelPercentTotal:
        return joined(label, of);
    default:
        return valueText;
    }
}

} // namespace chart
