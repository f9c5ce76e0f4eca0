#pragma once
// The five grids' columns as they were designed: headers, widths, hidden key
// columns, number cells and the merged order columns. The window fits the
// widths to its grids from these.
#include "app/screens/fkvq0118/DrillDown.h"

#include <vector>

namespace spread {
class SpreadModel;
}

namespace fkvq0118 {

// Empties the grid to one blank row and lays out its columns; each failing
// step is shown and the next one runs.
void layoutOrderGrid(spread::SpreadModel &grid);
void layoutDetailGrid(spread::SpreadModel &grid, DetailGrid kind);

// The shown columns that hold figures, which show whole whatever the fit.
std::vector<int> orderFigureColumns();
std::vector<int> detailFigureColumns(DetailGrid kind);

// A fabric row as tall as its wrapped fabric name needs; other rows keep the standard height.
void fitFabricRowHeight(spread::SpreadModel &grid, int row);

} // namespace fkvq0118
