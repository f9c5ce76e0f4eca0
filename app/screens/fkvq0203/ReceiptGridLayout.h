#pragma once
// The list grid's columns for a layout: definitions, frozen code column,
// red negatives, hidden columns. Widths are fitted by the window.
#include "app/services/ColumnAdd.h"
#include "app/screens/fkvq0203/ReceiptList.h"

#include <vector>

namespace spread {
class SpreadModel;
}

namespace fkvq0203 {

// Empties the grid to one row and lays out its 17 columns; each failing step
// is shown and the next one runs.
void layoutReceiptGrid(spread::SpreadModel &grid, Layout layout, std::vector<services::SS_FIELD> &columns,
                       int16_t &columnCount);

} // namespace fkvq0203
