#pragma once
// The query and fill of the daily shipment requirement notice: the procedure
// on the screen's query object, its rows through the list rules into the data
// grid (subtotal rows, spans, row heights) and the grand total into the total
// grid. No window here, so tests and the benchmark run it as the screen does.
#include "app/grid/BadNumber.h"
#include "data/BoundText.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace data {
class clsDataModule;
}
namespace spread {
class SpreadModel;
}

namespace fkvq0107 {

struct FillOutcome {
    bool opened = false;    // false: the query object has reported the failure
    bool rows = false;      // the result had rows
    bool completed = false; // every row written with its closing rows and the total
    int32_t records = 0;
    int32_t lines = 0;      // rows of the data grid, subtotal rows included
    // The first summed text that was no number; the fill reports it once.
    std::optional<gridkit::BadNumber> firstBadNumber;
};

// Runs the statement and, when it has rows, fills the data grid from row 1 on
// (emptied first) with its redraw off, and row 1 of the total grid. An error
// on the way is shown and ends the fill, leaving the rows written so far. An
// empty result writes nothing. The query object is closed afterwards.
// filling runs once the result is known to have rows, before the first is written.
FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, spread::SpreadModel &totalGrid,
                         const data::BoundText &statement, const std::function<void()> &filling = {});

} // namespace fkvq0107
