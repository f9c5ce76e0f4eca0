#include "app/grid/GridClear.h"

#include "platform/spread/Spread.h"

namespace gridkit {

void sbSSColWidthFit(spread::Spread &grid)
{
    fitColumnWidths(grid, grid.widthTwips());
}

} // namespace gridkit
