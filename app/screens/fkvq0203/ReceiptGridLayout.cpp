/*
 * Rebuilds the list grid's columns for one layout from columnsFor, then sets the frozen column,
 * the grid size, red negatives and the hidden columns.
 */
#include "app/screens/fkvq0203/ReceiptGridLayout.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/CellTypes.h"
#include "app/grid/GridClear.h"
#include "app/grid/GridWrite.h"
#include "app/screens/fkvq0203/ReceiptColumns.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"

namespace fkvq0203 {

using frame::step;

void layoutReceiptGrid(spread::SpreadModel &grid, Layout layout, std::vector<services::SS_FIELD> &columns,
                       int16_t &columnCount)
{
    // Clearing the definitions and the count first means the adds below start from an empty list
    // and a zero count on each call, so a layout switch does not append to the old columns.
    step([&] {
        gridkit::emptyGrid(grid, 1);
        columnCount = 0;
        columns.clear();
    });
    for (const ColumnDef &c : columnsFor(layout))
        services::sbSSColAdd(columns, grid, QString::fromLatin1(c.field), c.header, QString(QChar::fromLatin1(c.kind)),
                             QString(), int16_t(c.width), int16_t(c.length), int16_t(c.decimals), int16_t(c.flags),
                             columnCount);
    step([&] { grid.setColsFrozen(1); });
    step([&] {
        grid.setMaxCols(kFieldCount);
        grid.setMaxRows(1);
    });
    step([&] {
        grid.setBlockMode(true);
        grid.setCol(kFirstNumberCol);
        grid.setCol2(kLastNumberCol);
        grid.setRow(-1); // rows the fill adds later as well
        grid.setRow2(-1);
        grid.setTypeNegRed(true);
        grid.setBlockMode(false);
    });
    step([&] { gridkit::sbScreenClear(grid, 0, 1); });
    // Each column is hidden in its own step, so one failure still leaves the others hidden.
    for (int col : kHiddenColumns)
        step([&] { gridkit::sbSSCellHidden(grid, col); });
    // Hidden only under 사종별, where column 5 carries the style number; under 스타일별 it is shown.
    step([&] { gridkit::sbSSCellHidden(grid, cLabelOrYarn, !isColumn5Shown(layout)); });
}

} // namespace fkvq0203
