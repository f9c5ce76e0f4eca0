#pragma once
// The sample work order list on a grid: its columns, the query on the
// screen's query object with every row written as it comes, the closing rows
// and the header sort. No window here, so tests run it as the screen does.
#include "app/screens/fkvq0112/SampleList.h"
#include "app/screens/fkvq0112/SampleQuery.h"

#include <vector>

namespace data {
class clsDataModule;
}
namespace spread {
class SpreadModel;
}

namespace fkvq0112 {

// The 27 columns, their cells and the header; one blank row.
void layoutSampleGrid(spread::SpreadModel &grid);
// The columns that hold numbers.
std::vector<int> figureColumns();

struct FillOutcome {
    bool opened = false; // false: the query object has reported the failure; the screen closes
    int32_t records = 0;
};

// Empties the grid and fills it as every list fills: the records' rows, then
// "소계" and "년계" shaded; an empty result leaves one blank row before them,
// without a message. A quantity or year total that is no number, and a total
// beyond the largest double, are reported once each. Every row is then
// fitted to its texts.
FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions);

// A row as tall as its texts need, a wrapping column's text broken at its width.
void fitRowHeight(spread::SpreadModel &grid, int row);

// The header sort: the rows above the closing rows ordered by col, whole rows
// moved, the closing rows left at the end. Number columns compare as
// numbers, the others as text (dates are "YYYY/MM/DD", so text order is date
// order); empty cells go last.
void sortDataRows(spread::SpreadModel &grid, int col, bool descending);

// The rows at the end of the grid that are closing rows (0 or 2).
int closingRowCount(const spread::SpreadModel &grid);

} // namespace fkvq0112
