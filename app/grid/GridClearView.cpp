#include "app/grid/GridClear.h"

#include "platform/spread/Spread.h"

namespace gridkit {

void sbSSColWidthFit(spread::Spread &grid)
{
    fitColumnWidths(grid, grid.widthTwips());
}

void fitFromLayout(spread::Spread &grid, const std::vector<double> &layout, std::span<const int> figures)
{
    restoreColumnWidths(grid, layout);
    // The row numbers first: the fit leaves room for them.
    widenRowHeader(grid);
    // A figure widened after a plain share pushes the last columns past the
    // grid's edge: the figures take their room first, and only where they
    // cannot all have it does the grid scroll.
    const FigureNeeds needs(grid, figures);
    if (!fitColumnWidthsAroundTexts(grid, grid.widthTwips(), needs))
        sbSSColWidthFit(grid);
    needs.widen(grid);
}

} // namespace gridkit
