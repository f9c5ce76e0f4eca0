/*
 * Lays out, fills, fits and sorts the sample list on a SpreadModel, all driven by kColumns.
 * queryAndFill opens the query from the procedure call and the conditions' arguments. It hands the
 * records to fillList, fits every row's height and closes the query. sortDataRows orders only the
 * rows above the closing rows and refits the rows it moved.
 */
#include "app/screens/fkvq0112/SampleFill.h"

#include "app/frame/Step.h"
#include "app/grid/GridWrite.h"
#include "app/grid/ListFill.h"
#include "app/screens/fkvq0112/SampleColumns.h"
#include "app/screens/fkvq0112/Texts.h"
#include "app/services/RecordWalk.h"
#include "app/services/Statement.h"
#include "data/clsDataModule.h"
#include "platform/spread/SpreadModel.h"
#include "platform/spread/SpreadTypes.h"
#include "platform/spread/SpreadUnits.h"

#include <algorithm>

namespace fkvq0112 {

using frame::step;

namespace {

// Selects all of column col, including rows added later. The cell-type setters that follow apply
// to this block until block mode is turned off.
void columnBlock(spread::SpreadModel &grid, int col)
{
    grid.setBlockMode(true);
    grid.setCol(col);
    grid.setCol2(col);
    grid.setRow(-1); // rows the fill adds later as well
    grid.setRow2(-1);
}

void applyCellKind(spread::SpreadModel &grid, int col, CellKind kind)
{
    columnBlock(grid, col);
    switch (kind) {
    case CellKind::Text:
    case CellKind::Centred:
        grid.setCellType(spread::CellEdit);
        grid.setTypeHAlign(kind == CellKind::Centred ? spread::HAlignCenter : spread::HAlignLeft);
        break;
    case CellKind::MultiLine:
        // Text that wraps at the column's width, as the grid shows nothing
        // else in these cells.
        grid.setCellType(spread::CellStatic);
        grid.setTypeTextWordWrap(true);
        grid.setTypeHAlign(spread::HAlignLeft);
        break;
    case CellKind::Whole:
    case CellKind::OneDecimal:
        grid.setCellType(spread::CellNumber);
        // Whole cells show no separator and a maximum of 99999999. OneDecimal cells show one place
        // with separators, so 12345.6 appears as 12,345.6.
        grid.setTypeNumberDecimal(QStringLiteral("."));
        grid.setTypeNumberDecPlaces(kind == CellKind::OneDecimal ? 1 : 0);
        grid.setTypeNumberMax(kind == CellKind::OneDecimal ? 99999999.9 : 99999999);
        grid.setTypeNumberSeparator(QStringLiteral(","));
        grid.setTypeNumberShowSep(kind == CellKind::OneDecimal);
        grid.setTypeHAlign(spread::HAlignRight);
        break;
    }
    grid.setBlockMode(false);
}

bool isNumberColumn(int col)
{
    const CellKind kind = kColumns[size_t(col - 1)].kind;
    return kind == CellKind::Whole || kind == CellKind::OneDecimal;
}

} // namespace

// With kColumns as defined, this returns {21, 22, 23}: 도수, 콤보 and 편직량.
std::vector<int> figureColumns()
{
    std::vector<int> cols;
    for (int col = 1; col <= kColumnCount; ++col)
        if (isNumberColumn(col))
            cols.push_back(col);
    return cols;
}

void layoutSampleGrid(spread::SpreadModel &grid)
{
    step([&] {
        // The column count is set before the grid is emptied, so the loop below finds all 27
        // columns.
        grid.setMaxCols(kColumnCount);
        gridkit::emptyGrid(grid, 1);
    });
    for (int col = 1; col <= kColumnCount; ++col) {
        const ColumnDef &c = kColumns[size_t(col - 1)];
        step([&] { grid.setText(col, 0, QString::fromUtf16(c.header)); });
        step([&] { grid.setColWidth(col, c.width > 0 ? c.width : spread::kDefaultColWidth); });
        step([&] { applyCellKind(grid, col, c.kind); });
        // Hidden columns still get their header, width and cell type, so their values are typed
        // like the shown ones.
        if (!c.shown)
            step([&] {
                grid.setCol(col);
                grid.setColHidden(true);
            });
    }
    step([&] { grid.setRowHeight(0, kHeaderRowHeight); });
    // Row -1 sets the height for every data row; fitRowHeight later raises single rows.
    step([&] { grid.setRowHeight(-1, kDataRowHeight); });
}

void fitRowHeight(spread::SpreadModel &grid, int row)
{
    // Starts at one line, so a row of empty cells stays kDataRowHeight. A wrapped cell needing 3
    // lines makes it 31.5.
    int lines = 1;
    for (int col = 1; col <= kColumnCount; ++col) {
        QString text;
        // Cells that cannot be read or are empty do not count toward the height.
        if (!grid.getText(col, row, text) || text.isEmpty())
            continue;
        const bool wraps = kColumns[size_t(col - 1)].kind == CellKind::MultiLine;
        lines = std::max(lines, linesNeeded(text, grid.colWidth(col), wraps));
    }
    grid.setRowHeight(row, kDataRowHeight * lines);
}

FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions)
{
    FillOutcome outcome;
    // A failed open returns opened false before anything is written to the grid.
    if (!services::open(query, services::Statement(procedureCall(), procedureArguments(conditions))))
        return outcome;
    outcome.opened = true;

    const gridkit::FillRun run =
        gridkit::fillList(grid, sampleListRules(), services::recordFields(query, kFieldCount, columnPlacement()),
                          gridkit::FillErrors::GoOn);
    outcome.records = int32_t(run.records);
    {
        // The block limits quiet to the height loop, so every row is refitted without redrawing in
        // between.
        const gridkit::RedrawOff quiet(grid);
        for (int row = 1; row <= grid.maxRows(); ++row)
            step([&] { fitRowHeight(grid, row); });
    }
    step([&] { query.MClose(); });
    return outcome;
}

int closingRowCount(const spread::SpreadModel &grid)
{
    const int last = grid.maxRows();
    QString a, b;
    // Both closing rows are needed, in this order, as the last two rows. For example, with 10
    // rows, 소계 in row 9 and 년계 in row 10 gives 2; anything else gives 0.
    if (last >= 2 && grid.getText(cLabel, last - 1, a) && grid.getText(cLabel, last, b) && a == texts::subtotal
        && b == texts::yearTotal)
        return 2;
    return 0;
}

void sortDataRows(spread::SpreadModel &grid, int col, bool descending)
{
    const int lastData = grid.maxRows() - closingRowCount(grid);
    // Fewer than two data rows leave nothing to order, and a column outside the grid is ignored.
    if (lastData < 2 || col < 1 || col > grid.maxCols())
        return;
    // Sorts across all columns so whole rows move together, and rows after lastData keep their
    // place.
    grid.sort(1, 1, grid.maxCols(), lastData, spread::SortByRow, {col},
              {descending ? spread::SortOrderDescending : spread::SortOrderAscending});
    for (int row = 1; row <= lastData; ++row)
        fitRowHeight(grid, row);
}

} // namespace fkvq0112
