// Fitting a grid on screen uses the grid's own width.
#include "app/grid/GridClear.h"

#include "platform/spread/Spread.h"
#include "testing/support/TestApplication.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GridKitFitView, FillsTheGridsWidth)
{
    qmtest::app();
    spread::Spread grid;
    grid.setMaxCols(3);
    // At 15 twips to a pixel, the grid is 400 pixels wide.
    grid.setWidthTwips(15 * 400);
    grid.setColWidth(1, 5);
    grid.setColWidth(2, 10);
    grid.setColWidth(3, 5);
    gridkit::sbSSColWidthFit(grid);
    // The three columns' expected share: the grid's width in pixels less 15 a column and 45,
    // scaled by 0.124999, less column 0's width and 2.
    const double target = (grid.widthTwips() - (3 * 15 + 45)) / 15.0 * 0.124999 - grid.colWidth(0) - 2;
    EXPECT_NEAR(grid.colWidth(1) + grid.colWidth(2) + grid.colWidth(3), target, 0.01);
    // Widths 5, 10 and 5 keep their ratio, so column 2 stays twice column 1.
    EXPECT_NEAR(grid.colWidth(2), 2 * grid.colWidth(1), 1e-3);
}

TEST(GridKitFitView, AFigureShowsWholeWhetherTheGridHasRoomForItOrScrolls)
{
    qmtest::app();
    const std::vector<double> layout = {10, 10, 4, 10};
    constexpr int figure[] = {3};
    struct Case {
        int pixels;
        bool room; // the others share what the figure leaves, and the grid is filled
    };
    // At 600 pixels the figure column and the others fit the grid. At 120 the figure's text alone
    // leaves too little room, so the columns overrun the width.
    for (const Case c : {Case{600, true}, Case{120, false}}) {
        spread::Spread grid;
        grid.setMaxCols(4);
        grid.setMaxRows(3);
        grid.setText(3, 0, QStringLiteral("중량"));
        grid.setText(3, 1, QStringLiteral("7.00"));
        grid.setText(3, 2, QStringLiteral("-1,234,567.89"));
        grid.setText(3, 3, QStringLiteral("12.50"));
        grid.setWidthTwips(15 * c.pixels);
        gridkit::fitFromLayout(grid, layout, figure);
        const double need = gridkit::textsWidth(grid, 3);
        EXPECT_GE(grid.colWidth(3), need) << c.pixels;
        // Columns 1 and 2 both have layout width 10, so equal widths mean the rest were scaled
        // alike.
        EXPECT_NEAR(grid.colWidth(2), grid.colWidth(1), 1e-3) << c.pixels << ": the others keep their proportions";
        const double shared = grid.colWidth(1) + grid.colWidth(2) + grid.colWidth(3) + grid.colWidth(4);
        const double target = (grid.widthTwips() - (4 * 15 + 45)) / 15.0 * 0.124999 - grid.colWidth(0) - 2;
        if (c.room)
            EXPECT_NEAR(shared, target, 0.01) << c.pixels;
        else
            EXPECT_GT(shared, target) << c.pixels << ": the grid scrolls";
    }
}
