/*
 * Sets up and fills the shipment grid. layoutShipmentGrid fixes nine columns, the rolls and weight
 * number types and the header row. showGroupGrid runs a grouped statement on the screen's query
 * object, writes its rows and a closing total row through the list engine, then closes the query.
 * countLots reads a single count the same way, and showOrderQuantities later restyles one level
 * column as numbers.
 */
#include "app/screens/fkvq0308/ShipmentFill.h"

#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/screens/fkvq0308/ShipmentList.h"
#include "app/screens/fkvq0308/Texts.h"
#include "app/services/RecordWalk.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"

namespace fkvq0308 {

using frame::step;

namespace {

// These widths cover grid columns 1 to 5; column 6 is a little narrower.
constexpr double kLevelWidth = 15.5;
constexpr double kLastLevelWidth = 15.33;
constexpr double kNumberWidth = 12;
// Room for the filter combos that stand over the level headers.
constexpr double kHeaderRowHeight = 16;

// Selects column col, rows row to row2, and leaves block mode on so the following cell-type
// setters apply to that block; the caller turns it off.
void columnBlock(spread::SpreadModel &grid, int col, int row = -1, int row2 = -1)
{
    grid.setBlockMode(true);
    grid.setCol(col);
    grid.setCol2(col);
    grid.setRow(row);
    grid.setRow2(row2);
}

// The bounds are symmetric: the weight column takes -99999999.9 to 99999999.9 with two decimals.
void floatColumn(spread::SpreadModel &grid, int col, int decimals, double max)
{
    columnBlock(grid, col);
    grid.setCellType(spread::CellFloat);
    grid.setTypeFloatDecimalPlaces(decimals);
    grid.setTypeFloatMin(-max);
    grid.setTypeFloatMax(max);
    grid.setTypeHAlign(spread::HAlignRight);
    grid.setBlockMode(false);
}

} // namespace

void layoutShipmentGrid(spread::SpreadModel &grid)
{
    step([&] {
        grid.setMaxRows(0);
        grid.setMaxCols(kFieldCount);
        grid.setColHeaderRows(1);
    });
    for (int col = 1; col <= 6; ++col)
        step([&] { grid.setColWidth(col, col == 6 ? kLastLevelWidth : kLevelWidth); });
    // Field k sits in grid column k + 1, so rolls, field 6, is headed in column 7 of header row 0.
    step([&] { grid.setText(fRolls + 1, 0, texts::rollsHeader); });
    step([&] { grid.setText(fWeight + 1, 0, texts::weightHeader); });
    step([&] { grid.setText(fCut + 1, 0, texts::cutHeader); });
    step([&] { floatColumn(grid, fRolls + 1, 0, 99999999); });
    step([&] { floatColumn(grid, fWeight + 1, 2, 99999999.9); });
    step([&] { grid.setColWidth(fWeight + 1, kNumberWidth); });
    step([&] {
        grid.setColWidth(fCut + 1, kNumberWidth);
        // setColHidden acts on the current column, hence setCol first.
        grid.setCol(fCut + 1);
        grid.setColHidden(true);
    });
    step([&] { grid.setRowHeight(0, kHeaderRowHeight); });
    step([&] { gridkit::emptyGrid(grid, 20); });
}

FillOutcome showGroupGrid(data::clsDataModule &query, spread::SpreadModel &grid, const services::Statement &statement)
{
    FillOutcome outcome;
    // On failure opened stays false and nothing is written to the grid.
    if (!services::open(query, statement))
        return outcome;
    outcome.opened = true;
    const gridkit::ListRules &rules = shipmentListRules();
    const gridkit::FillRun run =
        gridkit::fillList(grid, rules, services::recordFields(query, kFieldCount), gridkit::FillErrors::GoOn);
    if (run.records == 0) {
        // A period without shipments still shows its total, at 0.
        const gridkit::RedrawOff quiet(grid);
        step([&] { gridkit::ListFill(grid, rules).row(emptyTotalRow()); });
    }
    // Counts records only; the total row is not included.
    outcome.groups = int32_t(run.records);
    step([&] { query.MClose(); });
    return outcome;
}

std::optional<int32_t> countLots(data::clsDataModule &query, const services::Statement &statement)
{
    if (!services::open(query, statement))
        return std::nullopt;
    int32_t count = 0;
    step([&] {
        // An empty result leaves the count at 0.
        if (!query.Eof())
            count = query.GData(0).toInt();
    });
    step([&] { query.MClose(); });
    return count;
}

void showOrderQuantities(spread::SpreadModel &grid, int col)
{
    const gridkit::RedrawOff quiet(grid);
    // Covers rows 1 to the grid's last row, leaving header row 0 alone.
    columnBlock(grid, col, 1, grid.maxRows());
    grid.setCellType(spread::CellNumber);
    grid.setTypeNumberDecPlaces(2);
    grid.setTypeNumberDecimal(QStringLiteral("."));
    grid.setTypeNumberSeparator(QStringLiteral(","));
    grid.setTypeNumberShowSep(true);
    grid.setTypeHAlign(spread::HAlignRight);
    grid.setTypeVAlign(spread::VAlignCenter);
    grid.setBlockMode(false);
}

} // namespace fkvq0308
