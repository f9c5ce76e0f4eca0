#pragma once
// The shipment list's grid: its nine columns, the fill from a grouped
// statement run on the screen's query object, and the number look of the
// 오더량 column. No window here.
#include "app/services/Statement.h"

#include <cstdint>
#include <optional>

namespace data {
class clsDataModule;
}
namespace spread {
class SpreadModel;
}

namespace fkvq0308 {

// Nine columns, one header row; the level headers are written at each fill.
void layoutShipmentGrid(spread::SpreadModel &grid);

struct FillOutcome {
    bool opened = false;  // false: the statement failed and the query object said why
    int32_t groups = 0;   // rows before the total row
};

// Runs the statement and writes one row per group and the total row, with
// redraw off; a summed field that is no number is reported once.
FillOutcome showGroupGrid(data::clsDataModule &query, spread::SpreadModel &grid, const services::Statement &statement);

// How many of the customer's lots the count statement found; nothing when it failed.
std::optional<int32_t> countLots(data::clsDataModule &query, const services::Statement &statement);

// The level's column (grid column level + 2 for levels 1 to 5) as numbers with
// two decimals and separators, over the data rows.
void showOrderQuantities(spread::SpreadModel &grid, int col);

} // namespace fkvq0308
