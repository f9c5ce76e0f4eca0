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
    sbSSColWidthFit(grid);
    widenToTexts(grid, figures);
}

} // namespace gridkit
