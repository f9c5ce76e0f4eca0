#pragma once
// The notice's query and fill on the screen's query object and its two
// grids, without the window: the procedure's records through the list
// engine, each row written as it comes, the spans made as groups close, the
// grand total into the total grid.
#include "app/grid/BadNumber.h"
#include "app/screens/fkvq0107_1/NoticeQuery.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace data {
class clsDataModule;
}
namespace spread {
class SpreadModel;
}

namespace fkvq0107_1 {

struct FillOutcome {
    bool opened = false;  // false: the query object has reported the failure
    bool completed = false; // every record written with its closing rows and the total
    int64_t records = 0;  // result records read
    int64_t lines = 0;    // data and subtotal rows written
    std::optional<gridkit::BadNumber> firstBadNumber;
};

// Opens the procedure for the conditions on query.
bool openNotice(data::clsDataModule &query, const Conditions &conditions);

// Writes the open result into grid (emptied first, redraw off throughout) and
// its grand total into the one row of total; the result is left open. An
// error on the way is shown and ends the fill, leaving the rows written so
// far; a summed text that is no number is reported once.
FillOutcome fillNotice(data::clsDataModule &query, spread::SpreadModel &grid, spread::SpreadModel &total);

} // namespace fkvq0107_1
