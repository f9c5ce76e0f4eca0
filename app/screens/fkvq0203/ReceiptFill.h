#pragma once
// The query and fill of the yarn receipt list: the procedure call on the
// screen's query object, its rows through the subtotal engine, each row
// written into the grid. No window here, so tests and the benchmark run it as
// the screen does.
#include "app/screens/fkvq0203/ReceiptList.h"
#include "app/screens/fkvq0203/ReceiptQuery.h"

namespace data {
class clsDataModule;
}
namespace spread {
class SpreadModel;
}

namespace fkvq0203 {

struct FillOutcome {
    bool opened = false;  // false: the query object has reported the failure; the screen closes
    qint64 records = 0;
};

// Empties grid and fills it from rows 1 on; an empty result leaves one empty
// row. A summed field that is not a number is reported once.
FillOutcome queryAndFill(data::clsDataModule &query, spread::SpreadModel &grid, const Conditions &conditions);

} // namespace fkvq0203
