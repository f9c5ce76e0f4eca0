/*
 * Pure arithmetic for the graph window's paging bar and value box: the window passes in its scroll
 * bar and chart state and applies what comes back. Page sizes and scroll ranges feed the bar,
 * pagingMove turns a button press into a new value or page size, and the cross-hair helpers turn
 * chart positions into texts and texts back into point numbers. Nothing is kept between calls.
 */
#include "app/grid/graph/GraphPaging.h"

#include "platform/chart/ChartMarks.h"
#include "platform/spread/CellFormat.h"
#include "platform/vb/Format.h"

#include <algorithm>
#include <cmath>

namespace gridkit {

// n is raised to at least 1, then capped at the points or 1,000: n = 0 with 40 points gives 1, and
// any n with 0 points gives 0.
int pageSizeFor(int n, int points)
{
    n = std::max(n, 1);
    return std::min(n, points > kMostPerPage ? kMostPerPage : points);
}

ScrollRange scrollRangeFor(int kind, int points, int perPage)
{
    if (kind == kKindPie)
        return {kPieTurnMaximum, kPieTurnStep, false};
    // The bar's maximum is the first point of the last full page: 40 points at 15 a page give 25.
    if (points > perPage)
        return {points - perPage, perPage, true};
    return {0, std::nullopt, true};
}

PagingMove pagingMove(int index, const PagingState &s)
{
    // The default leaves everything as it was and is not acted on. A pie steps 45 degrees a page,
    // other kinds one page of points.
    PagingMove m{s.value, s.perPage, false, false, false};
    const int step = s.pie ? kPieTurnStep : s.perPage;
    switch (index) {
    // First and last always act, even when the bar is already there, but never repeat.
    case 0:
        m.value = s.minimum;
        m.acted = true;
        break;
    case 1:
        // Page left stops at the minimum: value 10 with a step of 15 gives 0.
        if (s.value > s.minimum)
            m = {std::max(s.minimum, s.value - step), s.perPage, true, true, false};
        break;
    case 2:
        if (s.value > s.minimum)
            m = {s.value - 1, s.perPage, true, true, false};
        break;
    case 3:
        if (s.value < s.maximum)
            m = {s.value + 1, s.perPage, true, true, false};
        break;
    case 4:
        if (s.value < s.maximum)
            m = {std::min(s.maximum, s.value + step), s.perPage, true, true, false};
        break;
    case 5:
        m.value = s.maximum;
        m.acted = true;
        break;
    case 6:
        // One fewer is refused at 1 a page and one more at all points, so the size never leaves 1
        // to points.
        if (s.perPage >= 2)
            m = {s.value, pageSizeFor(s.perPage - 1, s.points), true, true, true};
        break;
    case 7:
        if (s.perPage < s.points)
            m = {s.value, pageSizeFor(s.perPage + 1, s.points), true, true, true};
        break;
    default:
        break;
    }
    return m;
}

QStringList pageLabels(int value, int maximum, int perPage, bool pie)
{
    return {QString::number(value + 1), QString::number(maximum + 1), pie ? QString() : QString::number(perPage)};
}

QString crossXText(double xValue)
{
    // Chart positions are 0-based, and the text numbers points from 1.
    return vb::Format(xValue + 1, QStringLiteral("#,##0"));
}

QString crossYText(double yValue)
{
    return vb::Format(yValue, QStringLiteral("###,###,##0"));
}

int crossNumber(const QString &text)
{
    // Commas are dropped and the figure is rounded: "1,234" gives 1234 and "12.6" gives 13. A text
    // that is no number gives 0.
    QString digits = text.trimmed();
    digits.remove(u',');
    bool ok = false;
    const double n = digits.toDouble(&ok);
    return ok ? int(std::lround(n)) : 0;
}

std::optional<CrossLabels> crossLabels(const QString &xText, const QString &yText, const std::vector<QString> &labels,
                                       const std::vector<double> &values, const CrossRoom &room)
{
    const int count = int(labels.size());
    int point = crossNumber(xText);
    QString x = xText, y = yText;
    // An X text out of range is clamped and rewritten: with 40 points "0" becomes 1 and "52"
    // becomes 40.
    if (point < 1) {
        point = 1;
        x = QStringLiteral("1");
    } else if (point > count) {
        point = count;
        x = QString::number(count);
    }
    if (point < 1)
        return std::nullopt;
    QString value = chart::shownFigure(values[size_t(point - 1)], QStringLiteral("#,###,###,##0.00"));
    const auto yLine = [](const QString &y, const QString &value) {
        return QStringLiteral("Y: ") + y + QStringLiteral(" (") + value + u')';
    };
    // The room left over is the most less the empty frame "Y:  ()". The narrower figure gets half
    // of it, and the wider one gets the rest after the narrower's actual width.
    if (room.width && room.width(yLine(y, value)) > room.most) {
        const double left = room.most - room.width(yLine({}, {}));
        const bool yNarrower = room.width(y) <= room.width(value);
        QString &narrow = yNarrower ? y : value;
        QString &wide = yNarrower ? value : y;
        narrow = spread::figureInRoom(narrow, left / 2, room.width);
        wide = spread::figureInRoom(wide, left - room.width(narrow), room.width);
    }
    // Both texts are padded to the same count of characters, so the two lines' brackets start at
    // the same column.
    const int width = int(std::max(x.size(), y.size()));
    x = x.leftJustified(width);
    y = y.leftJustified(width);
    CrossLabels out;
    out.point = point;
    out.xLine = QStringLiteral("X: ") + x + QStringLiteral(" (") + labels[size_t(point - 1)] + u')';
    out.yLine = yLine(y, value);
    return out;
}

int topRowShowing(int row, int topRow, int visibleRows)
{
    if (row < topRow)
        return row;
    // A row below the view goes to the bottom: row 30, top 1, 20 visible gives top 11.
    if (row > topRow + visibleRows - 1)
        return row - visibleRows + 1;
    return topRow;
}

int topRowForClick(int number, int rowCount, int visibleRows)
{
    // Near the end the last full page is shown instead: 40 rows, 20 visible, click at 30 gives top
    // 21, never below 1.
    if (rowCount - number < visibleRows)
        number = rowCount - visibleRows + 1;
    return std::max(1, number);
}

GraphPreset presetFor(int kind)
{
    switch (kind) {
    case kKindLine:
        return {false, false, std::nullopt, true};
    case kKindPie:
        return {true, true, 4, false};
    default:
        return {true, true, 0, true};
    }
}

} // namespace gridkit
