/*
 * Clears blocks of cells in a grid and fits column widths to a width in twips. The shown columns
 * either scale in proportion to their widths into the room availableWidth leaves, or share that
 * room after the figure columns get what their longest texts measure. Widths can be saved and put
 * back, and the row-header column sized to its row numbers.
 */
#include "app/grid/GridClear.h"

#include "app/grid/SheetMath.h"
#include "platform/spread/SpreadModel.h"
#include "platform/spread/SpreadUnits.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <vector>

namespace gridkit {

void sbScreenClear(spread::SpreadModel &grid, int firstCol, int lastRow)
{
    // With block mode on, the text, colour and lock set below apply to the Col..Col2, Row..Row2
    // range. ProcessTab is set only after block mode ends.
    grid.setBlockMode(true);
    grid.setCol(firstCol);
    grid.setCol2(grid.maxCols());
    grid.setRow(1);
    grid.setRow2(lastRow);
    grid.setText(QString());
    grid.setBackColor(0xFFFFFF);
    grid.setLock(false);
    grid.setBlockMode(false);
    grid.setProcessTab(true);
}

void sbSSStatusClear(spread::SpreadModel &grid)
{
    grid.setRow(1);
    grid.setRow2(-1);
    // Col and Col2 are both 0, so only the status column is cleared.
    grid.setCol(0);
    grid.setCol2(0);
    grid.setBlockMode(true);
    grid.setText(QString());
    grid.setBlockMode(false);
}

void fitColumnWidths(spread::SpreadModel &grid, int widthTwips)
{
    // Single precision throughout, as the widths were always computed.
    float sum = 0;
    int shown = 0;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        grid.setCol(c);
        if (!grid.colHidden()) {
            sum += float(grid.colWidth(c));
            ++shown;
        }
    }
    const float target = availableWidth(widthTwips, shown, grid.colWidth(0)) - 2.0f;
    // A window shrunk to its title bar has no width to share out; the
    // columns stay as they are until it grows again.
    if (target <= 0 && sum != 0)
        return;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        grid.setCol(c);
        if (grid.colHidden())
            continue;
        // The error is raised at the first shown column. A grid with no shown column raises
        // nothing, since the loop sets no width.
        if (sum == 0)
            vb::raise(vb::errDivisionByZero);
        // Shown widths 10 and 30 (sum 40) into a target of 200 become 50 and 150.
        grid.setColWidth(c, float(grid.colWidth(c)) / sum * target);
    }
}

bool fitColumnWidthsAroundTexts(spread::SpreadModel &grid, int widthTwips, const FigureNeeds &needs)
{
    std::vector<int> cols;
    std::vector<float> weights;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        grid.setCol(c);
        if (grid.colHidden())
            continue;
        // cols and weights stay aligned index for index, as widths does after the share: widths[k]
        // goes to column cols[k].
        cols.push_back(c);
        weights.push_back(float(grid.colWidth(c)));
    }
    const float target = availableWidth(widthTwips, int(cols.size()), grid.colWidth(0)) - 2.0f;
    // Nothing to share out, or nothing to share it by: the plain fit's way.
    if (target <= 0 || std::all_of(weights.begin(), weights.end(), [](float w) { return w == 0; }))
        return false;
    const std::vector<float> widths = figuresFirstWidths(target, cols, weights, needs);
    if (widths.empty())
        return false;
    for (size_t k = 0; k < cols.size(); ++k)
        grid.setColWidth(cols[k], double(widths[k]));
    return true;
}

std::vector<double> columnWidths(const spread::SpreadModel &grid)
{
    std::vector<double> widths;
    // Index c-1 holds column c.
    for (int c = 1; c <= grid.maxCols(); ++c)
        widths.push_back(grid.colWidth(c));
    return widths;
}

void restoreColumnWidths(spread::SpreadModel &grid, const std::vector<double> &widths)
{
    // Only as many columns as both have are restored. Any further grid columns keep their widths.
    const int cols = std::min(grid.maxCols(), int(widths.size()));
    for (int c = 1; c <= cols; ++c)
        grid.setColWidth(c, widths[size_t(c - 1)]);
}

namespace {

// Rows whose text in col has the most characters: the widest there in all
// but freak fonts, so that a long list is measured a few cells at a time.
std::vector<int> longestTextRows(const spread::SpreadModel &grid, int col)
{
    constexpr size_t kMeasured = 8;
    std::vector<int> rows;
    qsizetype longest = 0;
    for (int r = 0; r <= grid.maxRows(); ++r) {
        const qsizetype n = grid.cellText(col, r).size();
        // Empty cells never count, and a longer text drops the rows kept so far. Lengths 5, 5, 7,
        // 7 give the two rows of 7, and ties past eight are not measured. No text at all gives no
        // rows, and so a need of 0.
        if (n == 0 || n < longest)
            continue;
        if (n > longest) {
            longest = n;
            rows.clear();
        }
        if (rows.size() < kMeasured)
            rows.push_back(r);
    }
    return rows;
}

} // namespace

double rowNumbersWidth(const spread::SpreadModel &grid)
{
    if (!grid.displayRowHeaders() || grid.rowHeaderDisplay() != spread::DisplayNumbers)
        return 0;
    // Two digits at least, so that the column does not jump at the tenth row.
    const int widest = std::max(grid.maxRows(), 10);
    // With maxRows 7 it measures "10"; with 250 it measures "250".
    return grid.textWidth(QString::number(widest), 0, std::min(grid.maxRows(), 1));
}

void fitRowHeader(spread::SpreadModel &grid)
{
    // Sets the width even when it is smaller than now, unlike widenRowHeader.
    if (const double width = rowNumbersWidth(grid); width > 0)
        grid.setColWidth(0, width);
}

void widenRowHeader(spread::SpreadModel &grid)
{
    if (const double width = rowNumbersWidth(grid); width > grid.colWidth(0))
        grid.setColWidth(0, width);
}

double textsWidth(const spread::SpreadModel &grid, int col, const spread::SpreadModel *alsoFrom)
{
    double need = 0;
    // alsoFrom may be null, and a grid without col adds nothing. The wider of both grids' needs
    // wins.
    for (const spread::SpreadModel *g : {&grid, alsoFrom})
        if (g && col <= g->maxCols())
            for (int r : longestTextRows(*g, col))
                need = std::max(need, g->textWidth(g->cellText(col, r), col, r));
    return need;
}

FigureNeeds::FigureNeeds(const spread::SpreadModel &grid, std::span<const int> figures,
                         const spread::SpreadModel *alsoFrom)
{
    // Columns outside 1..maxCols are dropped, so of() reports 0 for them.
    for (int col : figures)
        if (col >= 1 && col <= grid.maxCols())
            m_needs.emplace_back(col, textsWidth(grid, col, alsoFrom));
}

double FigureNeeds::of(int col) const
{
    // For a column listed twice, the first need is the one returned.
    for (const auto &[figure, need] : m_needs)
        if (figure == col)
            return need;
    return 0;
}

void FigureNeeds::widen(spread::SpreadModel &grid) const
{
    for (const auto &[col, need] : m_needs)
        if (col <= grid.maxCols() && need > grid.colWidth(col))
            grid.setColWidth(col, std::min(need, spread::kMaxColWidth));
}

std::vector<float> figuresFirstWidths(float available, std::span<const int> cols, const std::vector<float> &weights,
                                      const FigureNeeds &needs)
{
    std::vector<float> floors;
    // The floors line up with cols. A figure's floor is its need, capped as in widen, and any
    // other column's floor is 0.
    for (int col : cols)
        floors.push_back(float(std::min(needs.of(col), spread::kMaxColWidth)));
    return proportionalWidths(available, weights, floors);
}

} // namespace gridkit
