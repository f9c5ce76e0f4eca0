/*
 * Searches a grid for the find window in up to three passes, stopping at the first pass that finds
 * a shown cell. Each pass scans whole columns from left to right, and the checks leave the grid's
 * current column and row wherever the last one put them.
 */
#include "app/grid/FindSearch.h"

#include "platform/spread/SpreadModel.h"

#include <algorithm>

namespace gridkit {

namespace {

struct Pass {
    int firstCol, lastCol, rowAfter, rowEnd;
};

// Within a pass the leftmost column with a match wins, however far down its
// match lies; a first match in a hidden row leaves that column out.
std::optional<FoundCell> searchPass(spread::SpreadModel &grid, const Pass &pass, const QString &text, int flags)
{
    for (int col = pass.firstCol; col <= pass.lastCol; ++col) {
        grid.setCol(col);
        if (grid.colHidden())
            continue;
        const int row = grid.searchCol(col, pass.rowAfter, pass.rowEnd, text, flags);
        if (row == -1)
            continue;
        grid.setRow(row);
        if (!grid.rowHidden())
            return FoundCell{col, row};
    }
    return std::nullopt;
}

} // namespace

std::optional<FoundCell> findNext(spread::SpreadModel &grid, const QString &text, const FindOptions &options)
{
    const int flags = options.wholeText ? spread::SearchValueMatch : spread::SearchPartialMatch;
    const int active = grid.activeCol(), row = grid.activeRow(), cols = grid.maxCols();
    // Take the active cell at column 3, row 5, with 10 columns. The passes are columns 4..10
    // bounded by rows 4 and 5 (the rest of row 5), then columns 1..10 from row 5 to the last row,
    // then columns 1..10 from 0 to row 5. The column-only passes keep column 3 in all three.
    const Pass passes[] = {
        options.currentColumn ? Pass{active, active, row, row} : Pass{active + 1, cols, row - 1, row},
        options.currentColumn ? Pass{active, active, row, grid.maxRows()} : Pass{1, cols, row, grid.maxRows()},
        options.currentColumn ? Pass{active, active, 0, row} : Pass{1, cols, 0, row},
    };
    for (const Pass &pass : passes)
        if (auto found = searchPass(grid, pass, text, flags))
            return found;
    return std::nullopt;
}

int shownColumnNear(spread::SpreadModel &grid, int col)
{
    const auto shown = [&grid](int c) {
        grid.setCol(c);
        return !grid.colHidden();
    };
    const int cols = grid.maxCols();
    for (int c = std::max(col, 1); c <= cols; ++c)
        if (shown(c))
            return c;
    // A col past the last column starts this leftward search at the last one: col 12 of 10 starts
    // at 10.
    for (int c = std::min(col, cols + 1) - 1; c >= 1; --c)
        if (shown(c))
            return c;
    return col;
}

} // namespace gridkit
