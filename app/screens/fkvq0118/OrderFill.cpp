/*
 * Runs the order procedure on the screen's query object and streams its records through
 * OrderGridBuilder into the grid, one grid row per engine row, keeping each row's drill-down keys
 * in rowKeys at the matching index. writeOrderRow writes a row's cells and, for a shaded total
 * row, paints its band through paintTotalRow. Each stage runs as its own step, and grid redraw
 * stays off until the fill and the fault report are done.
 */
#include "app/screens/fkvq0118/OrderFill.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/ui/Services.h"

#include <algorithm>

namespace fkvq0118 {

using frame::step;

namespace {

constexpr int kCentred = 2;

} // namespace

void writeOrderRow(spread::SpreadModel &grid, int row, const OrderRow &orderRow, gridkit::CellFaults &faults)
{
    gridkit::writeListCells(grid, row, orderRow, faults);
    // A total row's band starts at its label, which is centred.
    if (const auto &shade = orderRow.shade)
        paintTotalRow(grid, row, shade->firstCol, shade->lastCol, shade->back, shade->fore.value_or(QColor()),
                      shade->firstCol);
}

void paintTotalRow(spread::SpreadModel &grid, int row, int firstCol, int lastCol, const QColor &back,
                   const QColor &fore, int labelCol)
{
    gridkit::shadeRowSpan(grid, row, firstCol, lastCol, back, fore);
    grid.setCol(labelCol);
    grid.setRow(row);
    grid.setTypeHAlign(kCentred);
}

OrderFillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions,
                              RowKeys &rowKeys)
{
    OrderFillOutcome outcome;
    // Cleared before the open, so a failed open leaves no keys from an earlier query.
    rowKeys.clear();
    if (!services::open(query, services::Statement(procedureCall(), procedureArguments(conditions))))
        return outcome;
    outcome.opened = true;

    {
        // Redraw stays off only for this block's scope and comes back before MClose.
        const gridkit::RedrawOff quiet(grid);
        bool empty = true;
        step([&] { empty = query.Eof(); });
        if (empty) {
            // An empty result leaves one blank row and no keys.
            step([&] { gridkit::emptyGrid(grid, 1); });
        } else {
            gridkit::CellFaults faults;
            OrderGridBuilder builder([&grid, &rowKeys, &faults](OrderRow &&row) {
                step([&] {
                    // New rows follow maxRows, which emptyGrid(grid, 0) sets to zero before the
                    // walk. The first row written is therefore row 1, and rowKeys[i] stays aligned
                    // with grid row i + 1.
                    const int at = grid.maxRows() + 1;
                    grid.setMaxRows(at);
                    rowKeys.push_back(takeKeys(row));
                    writeOrderRow(grid, at, row, faults);
                });
            });
            step([&] {
                gridkit::emptyGrid(grid, 0);
                // About one total line for every two data lines.
                rowKeys.reserve(size_t(std::max(query.RowCount(), 0)) * 3 / 2 + 1);
                services::forEachRecord(query, [&](data::clsDataModule &record) {
                    builder.add(services::fieldTexts(record, kOrderFieldCount));
                });
            });
            // finish emits the still-open subtotals and the order total through the same sink, so
            // they are appended and keyed like the data rows.
            step([&] { builder.finish(); });
            outcome.records = builder.recordCount();
            outcome.lastKeys = builder.lastKeys();
            gridkit::reportFigureFaults(grid, gridkit::firstOf(builder.firstBadNumber(), faults.refused),
                                        gridkit::firstOf(builder.firstUnshowable(), faults.unshowable));
        }
    }
    // Runs for both empty and filled results; a failed open has already returned without closing.
    step([&] { query.MClose(); });
    return outcome;
}

} // namespace fkvq0118
