// Column definitions reaching both grids: cell types, colours, hidden
// columns, header texts and spans, and the four arrangement modes.
#include "app/grid/tests/DemoSheet.h"

#include "app/grid/CellTypes.h"
#include "app/grid/ControlTag.h"
#include "app/grid/SheetMath.h"
#include "platform/spread/SpreadUnits.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace gridkit;
using sheettest::DemoSheet;
using spread::kHeader;

TEST(SheetColumns, CellTypesColoursAndHiddenColumns)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    demo.fill(3);
    struct Type {
        int col, code, cellType, decimals;
    };
    const Type types[] = {{3, 13, 13, 0}, {4, 130, 13, 0}, {5, 132, 13, 2}, {7, 137, 13, 0}, {9, 136, 13, 6},
                          {10, 1300, 13, 0}, {12, 5, 5, -1}, {13, 1, 1, -1}};
    for (const Type &t : types)
        sbSS_COL_SET(s, t.col, QStringLiteral("c"), 5, t.code, 1, 2, 0, false, t.col != 13, false, t.col == 12);
    sbSS_COL_APPLY(s);
    spread::Spread &grid = *s.grid;
    grid.setRow(2);
    for (const Type &t : types) {
        grid.setCol(t.col);
        EXPECT_EQ(grid.cellType(), t.cellType) << t.code;
        if (t.decimals >= 0) {
            EXPECT_EQ(grid.typeNumberDecPlaces(), t.decimals) << t.code;
            EXPECT_EQ(grid.typeNumberSeparator(), QStringLiteral(","));
            EXPECT_TRUE(grid.typeNegRed());
            EXPECT_EQ(grid.typeNumberMax(), 999999999999.0);
        }
        EXPECT_EQ(grid.backColor(), t.col == 13 ? kUnlockedBack : kLockedBack) << t.code;
    }
    grid.setCol(12);
    EXPECT_TRUE(grid.typeTextWordWrap());
    // The total grid takes the number settings but not the maximum.
    s.totalGrid->setCol(5);
    s.totalGrid->setRow(1);
    EXPECT_EQ(s.totalGrid->cellType(), 13);
    EXPECT_EQ(s.totalGrid->typeNumberDecPlaces(), 2);
    EXPECT_NE(s.totalGrid->typeNumberMax(), 999999999999.0);

    // A hidden column: every setting on the data grid, only the flag on the total grid.
    grid.setCol(1);
    EXPECT_TRUE(grid.colHidden());
    EXPECT_EQ(grid.cellType(), 5);
    s.totalGrid->setCol(1);
    EXPECT_TRUE(s.totalGrid->colHidden());
    EXPECT_NE(s.totalGrid->cellType(), 5);
    EXPECT_NE(s.totalGrid->backColor(), kLockedBack);

    // Without the lock colour back colours are left alone.
    s.lockColour = 0;
    grid.setCol(3);
    grid.setRow(-1);
    grid.setBackColor(0x123456);
    sbSS_COL_APPLY(s);
    grid.setCol(3);
    grid.setRow(2);
    EXPECT_EQ(grid.backColor(), 0x123456u);
}

TEST(SheetColumns, HeaderTextsAndSpans)
{
    DemoSheet demo;
    spread::Spread &grid = *demo.sheet.grid;
    EXPECT_EQ(grid.colHeaderRows(), 2);
    EXPECT_EQ(grid.cellText(6, kHeader), QStringLiteral("오더"));
    EXPECT_EQ(grid.cellText(6, kHeader + 1), QStringLiteral("오더량"));
    EXPECT_EQ(grid.cellText(3, kHeader + 1), QStringLiteral("바이어"));
    EXPECT_EQ(grid.rowHeight(kHeader), double(kRowUnit));
    int col, row, cols, rows;
    ASSERT_TRUE(grid.getCellSpan(7, kHeader, col, row, cols, rows));
    EXPECT_EQ(std::tuple(col, row, cols, rows), std::tuple(6, kHeader, 2, 1));
    // Groups that follow one another directly are each joined.
    ASSERT_TRUE(grid.getCellSpan(10, kHeader, col, row, cols, rows));
    EXPECT_EQ(std::tuple(col, cols), std::tuple(8, 3));
    ASSERT_TRUE(grid.getCellSpan(14, kHeader, col, row, cols, rows));
    EXPECT_EQ(std::tuple(col, cols), std::tuple(14, 4));
    ASSERT_TRUE(grid.getCellSpan(3, kHeader + 1, col, row, cols, rows));
    EXPECT_EQ(std::tuple(col, row, cols, rows), std::tuple(3, kHeader, 1, 2));
    EXPECT_FALSE(grid.getCellSpan(6, kHeader + 1, col, row, cols, rows));

    // One header row: the whole text, "|" included, a 21.077 row, no span.
    spread::Spread single;
    single.setMaxCols(2);
    SS_SHEET one;
    one.grid = &single;
    one.headerRows = 1;
    one.colCount = 2;
    one.headerText.assign(1, std::vector<QString>(3));
    one.width.assign(3, 0);
    one.cellType.assign(3, 0);
    one.hAlign = one.vAlign = one.merge = std::vector<int32_t>(3, 0);
    one.hidden = one.locked = one.border = one.wrap = std::vector<bool>(3, false);
    sbSS_COL_SET(one, 1, QStringLiteral("A|B"), 5, 5, 0, 2, 0, false, false, false, false);
    sbSS_COL_SET(one, 2, QStringLiteral("A|B"), 5, 5, 0, 2, 0, false, false, false, false);
    sbSS_HEAD_SET(one);
    EXPECT_EQ(single.cellText(1, kHeader), QStringLiteral("A|B"));
    EXPECT_EQ(single.rowHeight(kHeader), double(kSingleHeaderHeight));
    EXPECT_FALSE(single.getCellSpan(2, kHeader, col, row, cols, rows));
}

TEST(SheetColumns, ArrangementModes)
{
    DemoSheet demo;
    SS_SHEET &s = demo.sheet;
    demo.fill(30);
    spread::Spread &grid = *s.grid;
    int shown = 0;
    for (int i = 1; i <= 20; ++i)
        shown += s.hidden[size_t(i)] ? 0 : 1;

    // Mode 1: every figure at least as wide as its widest text (total
    // included), the other columns sharing what is left in proportion to
    // their defined widths, column 4 the pixels the others leave: drawn in
    // whole pixels, the shown columns fill the width to the pixel and never
    // run past it.
    const float available = availableWidth(grid.viewWidthTwips(), shown, grid.colWidth(0));
    EXPECT_EQ(tagOf(s.refButton), QStringLiteral("1"));
    const double unit = spread::kWidthUnitsPerPixel;
    int widened = 0;
    double perDefined = -1;
    double drawn = 0;
    for (int i = 1; i <= s.colCount; ++i) {
        if (s.hidden[size_t(i)])
            continue;
        drawn += std::lround(grid.colWidth(i) / unit);
        EXPECT_EQ(s.totalGrid->colWidth(i), grid.colWidth(i)) << i;
        if (i == 4)
            continue;
        double widest = 0;
        for (spread::Spread *g : {s.grid.data(), s.totalGrid.data()})
            for (int r = 0; r <= g->maxRows(); ++r) // the header too
                widest = std::max(widest, g->textWidth(g->cellText(i, r), i, r));
        const bool figure = isNumberCellCode(s.cellType[size_t(i)]);
        if (figure) {
            EXPECT_GE(grid.colWidth(i), widest - 1e-3) << i;
        }
        if (figure && std::abs(grid.colWidth(i) - widest) < 1e-3) {
            ++widened;
            continue;
        }
        const double ratio = grid.colWidth(i) / s.width[size_t(i)];
        if (perDefined < 0)
            perDefined = ratio;
        EXPECT_NEAR(ratio, perDefined, 1e-4) << i;
    }
    EXPECT_GT(widened, 0) << "the demo's figures fit their shares: nothing shows the growth";
    EXPECT_NEAR(grid.colWidth(4) / s.width[4], perDefined, 2 * unit / s.width[4]);
    EXPECT_LE(drawn, available / unit + 1e-3);
    EXPECT_GT(drawn, available / unit - 1);

    // Mode 3: the defined widths; mode 2: each column as wide as its widest text.
    setTag(s.refButton, QStringLiteral("3"));
    demo.define(QStringLiteral("001"));
    EXPECT_EQ(grid.colWidth(9), 10.0);
    EXPECT_EQ(grid.colWidth(4), 8.0);
    setTag(s.refButton, QStringLiteral("2"));
    demo.define(QStringLiteral("001"));
    EXPECT_EQ(grid.colWidth(4), grid.maxTextColWidth(4) + 0.5);
    EXPECT_EQ(grid.colWidth(6), std::max(grid.maxTextColWidth(6), s.totalGrid->maxTextColWidth(6)) + 0.5);

    // Mode 4: widths stay, the grids go back to the first column and the header heights are set.
    setTag(s.refButton, QStringLiteral("4"));
    grid.setColWidth(9, 17);
    grid.setLeftCol(5);
    grid.setRowHeight(kHeader, 30);
    demo.define(QStringLiteral("001"));
    EXPECT_EQ(grid.colWidth(9), 17.0);
    EXPECT_EQ(grid.leftCol(), 1);
    EXPECT_EQ(grid.rowHeight(kHeader), double(kRowUnit));

    // Row-height mode 1: data rows at the standard height.
    s.rowHeightMode = 1;
    grid.setRowHeight(3, 40);
    demo.define(QStringLiteral("001"));
    EXPECT_EQ(grid.rowHeight(3), double(kRowUnit));
}
