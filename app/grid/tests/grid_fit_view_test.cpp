// Fitting a grid on screen uses the grid's own width.
#include "app/grid/GridClear.h"

#include "platform/spread/Spread.h"
#include "testing/support/TestApplication.h"

#include <gtest/gtest.h>

TEST(GridKitFitView, FillsTheGridsWidth)
{
    qmtest::app();
    spread::Spread grid;
    grid.setMaxCols(3);
    grid.setWidthTwips(15 * 400);
    grid.setColWidth(1, 5);
    grid.setColWidth(2, 10);
    grid.setColWidth(3, 5);
    gridkit::sbSSColWidthFit(grid);
    const double target = (grid.widthTwips() - (3 * 15 + 45)) / 15.0 * 0.124999 - grid.colWidth(0) - 2;
    EXPECT_NEAR(grid.colWidth(1) + grid.colWidth(2) + grid.colWidth(3), target, 0.01);
    EXPECT_NEAR(grid.colWidth(2), 2 * grid.colWidth(1), 1e-3);
}
