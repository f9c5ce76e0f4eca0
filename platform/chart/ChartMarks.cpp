/*
 * Turns a chart point's value, label and total into the text of its value mark. partsOf splits a
 * mark by style code into a label, a figure and an optional total; textOf joins whichever parts
 * are not empty, with a space after the label and " / " before the total. markText returns that
 * text whole. markInRoom narrows each figure with spread::figureInRoom to the pixels left after
 * the parts before it, and keeps the label whole.
 */
#include "platform/chart/ChartMarks.h"

#include "platform/spread/CellFormat.h"
#include "platform/vb/Format.h"

#include <cmath>

namespace chart {

QString shownFigure(double value, const QString &format)
{
    return vb::formatFigure(value, format).value_or(QString());
}

namespace {

// What a mark shows: its label and a figure, which a share's total follows.
struct MarkParts {
    QString label;
    QString figure;
    QString total;
};

MarkParts partsOf(int style, double value, const QString &label, double total, const MarkFormats &formats)
{
    // A share exists only for a finite total, and a zero total gives a share of 0 instead of
    // dividing. For example, 1234.5 of 5000 is 0.2469, which the default "0.00%" shows as
    // "24.69%".
    const QString share =
        std::isfinite(total) ? shownFigure(total == 0 ? 0.0 : value / total, formats.percent) : QString();
    // The total stands after its share alone: without one it would read as the point's own figure.
    const QString ofShare = share.isEmpty() ? QString() : shownFigure(total, formats.value);
    switch (style) {
    case MarkPercent:
        return {{}, share, {}};
    case MarkLabel:
        return {label, {}, {}};
    case MarkLabelPercent:
        return {label, share, {}};
    case MarkLabelValue:
        return {label, shownFigure(value, formats.value), {}};
    case MarkPercentTotal:
        return {{}, share, ofShare};
    case MarkLabelPercentTotal:
        return {label, share, ofShare};
    default:
        return {{}, shownFigure(value, formats.value), {}};
    }
}

// The parts that are there, the separator set between them where both are.
QString joined(const QString &first, const QString &second, const QString &between)
{
    // For example, joined("", "24.69%", " ") gives "24.69%" with no leading separator.
    return first.isEmpty() || second.isEmpty() ? first + second : first + between + second;
}

const QString kBeforeTotal = QStringLiteral(" / ");

QString textOf(const MarkParts &parts)
{
    return joined(parts.label, joined(parts.figure, parts.total, kBeforeTotal), QStringLiteral(" "));
}

} // namespace

QString markText(int style, double value, const QString &label, double total, const MarkFormats &formats)
{
    return textOf(partsOf(style, value, label, total, formats));
}

QString markInRoom(int style, double value, const QString &label, double total, const MarkFormats &formats, double room,
                   const std::function<double(const QString &)> &width)
{
    MarkParts parts = partsOf(style, value, label, total, formats);
    const QString lead = parts.label.isEmpty() ? QString() : parts.label + u' ';
    // The figure gets what the label and its space leave. With one pixel per character and a room
    // of 8, the lead "면사 " takes 3, so the figure has 5 and comes back as "#####".
    parts.figure = spread::figureInRoom(parts.figure, room - width(lead), width);
    // The total keeps its room only while a figure is shown, and it is measured after the lead,
    // the figure and " / ". With a room of 12, "24.69%" and " / " take 9 and leave 3, which gives
    // "###".
    if (!parts.total.isEmpty())
        parts.total = parts.figure.isEmpty()
                          ? QString()
                          : spread::figureInRoom(parts.total, room - width(lead + parts.figure + kBeforeTotal), width);
    return textOf(parts);
}

} // namespace chart
