/*
 * Pure arithmetic for a sheet: which header cells join into spans, the heights and widths that fit
 * whole rows and fill a grid, and the two-way mapping between the move bar's value of 1 to 10000
 * and the grid's top row. Every rounding goes through nearest, so conversions between twips, row
 * units and bar values round halves the same way. The move-bar functions share lastTopRow as their
 * upper limit, and headerSpans reads its texts only through textAt, which treats a column outside
 * a row as empty.
 */
#include "app/grid/SheetMath.h"

#include "platform/spread/SpreadUnits.h"
#include "platform/vb/Convert.h"

#include <algorithm>
#include <cmath>

namespace gridkit {

namespace {

int nearest(double value)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int(vb::roundHalfEven(value));
}

// A negative column or one past the row's end reads as the empty text; the row itself must exist.
// The static empty string lets a reference be returned that outlives the call.
const QString &textAt(const std::vector<std::vector<QString>> &texts, int row, int col)
{
    static const QString empty;
    if (col < 0 || size_t(col) >= texts[size_t(row)].size())
        return empty;
    return texts[size_t(row)][size_t(col)];
}

// Scans every header row, so a missing column still "holds" the empty text.
bool columnHolds(const std::vector<std::vector<QString>> &texts, int col, const QString &text)
{
    for (size_t k = 0; k < texts.size(); ++k)
        if (textAt(texts, int(k), col) == text)
            return true;
    return false;
}

} // namespace

std::vector<HeaderSpan> headerSpans(const std::vector<std::vector<QString>> &texts)
{
    std::vector<HeaderSpan> spans;
    const int rows = int(texts.size());
    // No rows or a single header row give no spans.
    if (rows < 2)
        return spans;
    // The column count comes from row 0, and columns run 0..colCount.
    const int colCount = int(texts[0].size()) - 1;
    // Sideways joins use every header row but the last, from column 1, so column 0 never joins
    // sideways.
    for (int k = 0; k + 1 < rows; ++k) {
        int start = 1;
        // c runs one past the last column so the final run is closed too; for texts A A B in
        // columns 1..3 a span starts at column 1, two wide, and B alone makes none.
        for (int c = 2; c <= colCount + 1; ++c) {
            if (c <= colCount && textAt(texts, k, c) == textAt(texts, k, c - 1))
                continue;
            if (c - start >= 2)
                spans.push_back({start, k, c - start, 1});
            start = c;
        }
    }
    for (int c = 0; c <= colCount; ++c) {
        int start = 0;
        // k runs to rows as the closing step of each run down the column.
        for (int k = 1; k <= rows; ++k) {
            if (k < rows && textAt(texts, k, c) == textAt(texts, k - 1, c))
                continue;
            const QString &text = textAt(texts, start, c);
            // The left side of column 0 and the right side of the last column
            // read as empty texts.
            const bool leftHolds = c == 0 ? text.isEmpty() : columnHolds(texts, c - 1, text);
            const bool rightHolds = c == colCount ? text.isEmpty() : columnHolds(texts, c + 1, text);
            // A vertical span needs two rows or more, and its text must be absent from both
            // neighbouring columns in every header row.
            if (k - start >= 2 && !leftHolds && !rightHolds)
                spans.push_back({c, start, 1, k - start});
            start = k;
        }
    }
    return spans;
}

int fitHeightTwips(int containerHeight, int belowHeight, int gridTop)
{
    const double perPixel = double(spread::kHeightUnitsPerPixel), unit = double(kRowUnit);
    // Free height after belowHeight, gridTop and a 195-twip margin, in pixels at 15 twips each,
    // then height units, then row units, rounded to whole rows.
    const int rows = nearest((double(containerHeight) - belowHeight - gridTop - 195) / 15 * perPixel / unit);
    // The whole rows are turned back into twips, so the result is always a whole number of
    // standard rows.
    return nearest(15 / perPixel * (rows * unit));
}

int viewRows(int heightTwips, int headerRows)
{
    // A single header row is about twice a standard row (21.077 against 10.22), so it counts as
    // two; the result can go negative for a small height.
    const int header = headerRows == 1 ? 2 : headerRows;
    return nearest(double(heightTwips) / 15 * double(spread::kHeightUnitsPerPixel) / double(kRowUnit)) - header;
}

float availableWidth(int widthTwips, int shownColumns, double col0Width)
{
    // Takes 15 twips for each shown column plus 45 off the width before the unit conversion; 3000
    // twips with 4 columns leaves 2895 twips, 193 pixels, then less col0Width.
    return (float(widthTwips) - float(15 * shownColumns + 45)) / 15.0f * spread::kWidthUnitsPerPixel - float(col0Width);
}

std::vector<float> proportionalWidths(float available, const std::vector<float> &weights,
                                      const std::vector<float> &floors)
{
    const size_t n = weights.size();
    std::vector<bool> atFloor(n, false);
    std::vector<float> widths(n, 0);
    // Passes repeat until no column newly falls below its floor, and a floored column stays
    // floored, so at most n + 1 passes run. With 100 available, weights 1, 1, 8 and floors 20, 0,
    // 0: the first pass gives 10, 10, 80; the first column takes 20, and the other 80 is shared 1
    // to 8 as 8.89 and 71.11.
    for (bool settled = false; !settled;) {
        float left = available, weight = 0;
        for (size_t i = 0; i < n; ++i) {
            if (atFloor[i])
                left -= floors[i];
            else
                weight += weights[i];
        }
        if (left < 0)
            return {};
        settled = true;
        for (size_t i = 0; i < n; ++i) {
            if (atFloor[i]) {
                widths[i] = floors[i];
                continue;
            }
            // Unfloored columns with no weight among them get 0.
            widths[i] = weight > 0 ? left * weights[i] / weight : 0;
            if (widths[i] < floors[i]) {
                atFloor[i] = true;
                settled = false;
            }
        }
    }
    return widths;
}

int lastTopRow(int rows, int visible)
{
    // With 100 rows and 20 visible the last top row is 81; fewer rows than a view give 1.
    return std::max(1, rows - visible + 1);
}

int clampTopRow(int topRow, int rows, int visible)
{
    return std::clamp(topRow, 1, lastTopRow(rows, visible));
}

int barValueOf(int topRow, int rows, int visible)
{
    // Top row 1 always gives the bar's first value.
    if (topRow == 1)
        return 1;
    // Rows per bar step: with 100 rows and 20 visible, 81 / 10000 = 0.0081, so top row 41 maps to
    // 5061.7, rounded to 5062.
    const double perValue = double(rows - (visible - 1)) / kBarMax;
    if (perValue <= 0)
        return 1;
    return std::clamp(nearest(topRow / perValue), 1, kBarMax);
}

int topRowOfBar(int barValue, int rows, int visible)
{
    if (barValue == 1)
        return 1;
    // The inverse, not clamped: 5062 × 0.0081 = 41.002 gives row 41.
    return nearest(double(rows - (visible - 1)) / kBarMax * barValue);
}

int barPageSize(int rows, int visible)
{
    // At most twice a view of rows fills the whole range; otherwise 100 rows and 20 visible give
    // 20 / 0.0081, which is 2469.
    if (rows - visible <= visible)
        return kBarMax;
    return std::max(1, nearest(visible / (double(rows - (visible - 1)) / kBarMax)));
}

int moveTarget(const QString &tag, int topRow, int rows, int visible)
{
    const QString t = tag.trimmed();
    if (t == u"TOP")
        return 1;
    // Page moves step visible − 1 rows, keeping one row of the old view in sight: from top 41 with
    // 20 visible, PUP gives 22 and PDN 60.
    if (t == u"PUP")
        return topRow - visible + 1;
    if (t == u"1UP")
        return topRow - 1;
    if (t == u"1DN")
        return topRow + 1;
    if (t == u"PDN")
        return topRow + visible - 1;
    if (t == u"END")
        return rows - visible + 1;
    return 0;
}

bool isRepeatTag(const QString &tag)
{
    const QString t = tag.trimmed();
    // TOP and END jump once; only the four stepping tags repeat.
    return t == u"PUP" || t == u"1UP" || t == u"1DN" || t == u"PDN";
}

int clampGoTo(double value, int rows, int visible)
{
    // With 100 rows and 20 visible, 500 gives 81, −3 gives 1 and 12.5 gives 12.
    const int last = lastTopRow(rows, visible);
    if (value > last)
        return last;
    if (value <= 0)
        return 1;
    return nearest(value);
}

} // namespace gridkit
