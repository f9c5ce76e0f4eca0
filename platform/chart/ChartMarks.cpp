#include "platform/chart/ChartMarks.h"

#include "platform/vb/Format.h"

namespace chart {

QString markText(int style, double value, const QString &label, double total, const MarkFormats &formats)
{
    const QString valueText = vb::Format(value, formats.value);
    const QString share = vb::Format(total == 0 ? 0.0 : value / total, formats.percent);
    const QString of = share + QStringLiteral(" / ") + vb::Format(total, formats.value);
    switch (style) {
    case MarkPercent:
        return share;
    case MarkLabel:
        return label;
    case MarkLabelPercent:
        return label + u' ' + share;
    case MarkLabelValue:
        return label + u' ' + valueText;
    case MarkPercentTotal:
        return of;
    case MarkLabelPercentTotal:
        return label + u' ' + of;
    default:
        return valueText;
    }
}

} // namespace chart
